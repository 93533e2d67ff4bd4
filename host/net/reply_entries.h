// Replies that no handler of the layer reads: for these (message type, first field) pairs the host
// reads the first field itself and calls a function of the layer by name, handing it the rest of
// the body (the stream positioned past the first field). The message-centre handlers of the type,
// when it has any, get the whole reply as well. The layer registers the functions with
// Host::registerEntry as its modules load; a name not registered is traced and nothing runs.
#pragma once

#include <cstdint>
#include <span>

struct ReplyEntryRoute {
    uint32_t type;       // message type
    uint32_t subAction;  // value of the first field
    uint8_t width;       // bytes of the first field: 1 or 2
    const char* entry;   // the function the host calls
};

// The default table; later subsystems add their rows here.
std::span<const ReplyEntryRoute> defaultReplyEntryRoutes();
