/*
 * Reads a profession request and applies it once the value is checked.
 */
#include "host/game/profession.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"

void answerProfessionChange(Host& host, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    request.readByte();
    const uint32_t profession = request.readInt();
    // Tested after both reads, since a cut request yields no usable id.
    if (request.isShort() || profession < 1 || profession > 5) return;
    host.hero().setProfession(static_cast<int>(profession));
}
