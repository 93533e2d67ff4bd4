// Requests that the stand-in host answers itself. The real host and server answer them with a reply
// that no handler of the layer reads (the host keeps the state the reply carries and tells the
// layer by calling its functions by name). Without an answer the busy indicator such a request
// shows would stay up, and the harness and layerhost take no touch while it is up.
//
// The answer runs when the call that sent the request has returned, as a reply would arrive after
// it: it gets the request's body past its first field.
#pragma once

#include "host/net/stream.h"

#include <cstdint>
#include <span>

class Host;

struct RequestAnswer {
    uint32_t type;      // message type
    uint32_t first;     // value of the first field
    uint8_t width;      // bytes of the first field: 1 or 2
    void (*answer)(Host& host, ZUDataTransStream& request);
    const char* name;   // the first field's name, for the trace
};

// The default table; later subsystems add their rows here.
std::span<const RequestAnswer> defaultRequestAnswers();

// The row that answers a request of this type and body; null when none does.
const RequestAnswer* findRequestAnswer(uint16_t type, const std::vector<uint8_t>& body);
