// Subscribes a module's handlers to the host's sub-messages from one table of {id, handler}: each
// delivery calls the handler on the loaded module, and nothing when the module is gone.
#pragma once

#include "host/net/message_center.h"
#include "layer/framework/layer.h"

#include <cstddef>
#include <cstdint>
#include <utility>

template <class M, size_t N>
void subscribeEach(const std::pair<uint32_t, void (M::*)()> (&subs)[N]) {
    LuaData* data = LuaData::getSingleton();
    if (!data) return;
    for (const auto& sub : subs)
        data->luaSetSelectorOnRecvData([fn = sub.second] {
            if (M* m = layerModule<M>()) (m->*fn)();
        }, sub.first);
}
