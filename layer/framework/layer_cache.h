// A value taken from the running layer and kept for getters that are called too often for a
// lookup by name. The value is the layer's: it is kept in the layer (Layer::keepCached) under the
// number of its LayerCache, so it is found only while that layer is the current one and goes with
// it. The LayerCache object itself, which may be a static, holds nothing but its number, given
// once for the process when it is made (host/sys/names.h: no "last answer" in a static). A module
// needs no cache: Layer::module and layerModule find it at its class's number.
#pragma once

#include "layer/framework/layer.h"

#include <cstddef>
#include <utility>

class LayerCacheNumber {
protected:
    LayerCacheNumber() : m_number(s_count++) {}
    const size_t m_number;

private:
    static inline size_t s_count = 0;
};

template <class T>
class LayerCache : private LayerCacheNumber {
public:
    // The value kept for the current layer, or null.
    const T* find() const {
        const Layer* l = Layer::current();
        return l ? l->cached<T>(m_number) : nullptr;
    }
    void set(const Layer* layer, T value) const {
        if (layer) layer->keepCached(m_number, std::move(value));
    }
    // The layer keeps no value for this cache any more.
    void forget(const Layer* layer) const {
        if (layer) layer->keepCached(m_number, {});
    }
};
