// A value taken from the running layer and kept for getters that are called too often for a
// lookup by name. The value is the layer's: it is kept in the layer (Layer::keepCached) under the
// address of its LayerCache, so it is found only while that layer is the current one and goes
// with it. The LayerCache object itself, which may be a static, holds nothing.
#pragma once

#include "layer/framework/layer.h"

#include <utility>

template <class T>
class LayerCache {
public:
    // The value kept for the current layer, or null.
    const T* find() const {
        const Layer* l = Layer::current();
        return l ? l->cached<T>(this) : nullptr;
    }
    void set(const Layer* layer, T value) const {
        if (layer) layer->keepCached(this, std::move(value));
    }
    // The layer keeps no value for this cache any more.
    void forget(const Layer* layer) const {
        if (layer) layer->keepCached(this, {});
    }
};

// The running layer's instance of module M, kept in `cache` once found; null when M is not loaded.
template <class M>
M* cachedModule(const LayerCache<M*>& cache) {
    if (M* const* cached = cache.find()) return *cached;
    Layer* layer = Layer::current();
    M* m = layer ? layer->module<M>() : nullptr;
    if (m) cache.set(layer, m);
    return m;
}
