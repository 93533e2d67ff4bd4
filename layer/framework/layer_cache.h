// A value taken from the running layer and kept for getters that are called too often for a
// lookup by name or by type. The value belongs to one layer: it is found only while that layer is
// the current one, and the module that filled it forgets it when its layer goes (from the
// module's destructor), so a later layer at the same address never sees it.
#pragma once

#include "layer/framework/layer.h"

#include <utility>

template <class T>
class LayerCache {
public:
    // The value kept for the current layer, or null.
    const T* find() const {
        const Layer* l = Layer::current();
        return l && l == m_layer ? &m_value : nullptr;
    }
    void set(const Layer* layer, T value) {
        m_layer = layer;
        m_value = std::move(value);
    }
    void forget(const Layer* layer) {
        if (m_layer == layer) m_layer = nullptr;
    }

private:
    const Layer* m_layer = nullptr;
    T m_value{};
};

// The running layer's instance of module M, kept in `cache` once found; null when M is not loaded.
// M's destructor must forget its layer in the cache.
template <class M>
M* cachedModule(LayerCache<M*>& cache) {
    if (M* const* cached = cache.find()) return *cached;
    Layer* layer = Layer::current();
    M* m = layer ? layer->module<M>() : nullptr;
    if (m) cache.set(layer, m);
    return m;
}
