#include "host/game/state.h"
#include "host/host.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "host/net/transport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The profession change as the layer sends it (sub-action 135, u8 0, u32 profession), the busy
// indicator up before it; a cut request when `cut`.
void sendChange(Host& host, uint32_t profession, bool cut = false) {
    host.call([&] {
        auto s = ZUDataTransStream::streamWithCommand(1006);
        s->writeShort(135);
        s->writeByte(0);
        if (cut) {
            s->writeShort(profession);
        } else {
            s->writeInt(profession);
        }
        ZUActivityIndicator::show();
        ZUDataTransThread::getSingleton()->transData(s);
    });
}

TEST(ProfessionAnswer, TheIndicatorGoesAndTheHeroTakesAKnownProfession) {
    struct Case {
        uint32_t sent;
        bool cut;
        int after;
    };
    const Case cases[] = {{4, false, 4}, {5, false, 5}, {0, false, 1}, {6, false, 1}, {3, true, 1}};
    for (const Case& c : cases) {
        Host host;
        host.hero().setProfession(1);
        sendChange(host, c.sent, c.cut);
        EXPECT_FALSE(host.indicator().shown) << c.sent;
        EXPECT_EQ(host.hero().getProfessionID(), c.after) << c.sent;
    }
}

}  // namespace
