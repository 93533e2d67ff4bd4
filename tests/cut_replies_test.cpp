// Replies cut short, whichever reader meets the cut: each leaves the one trace line the host gives
// a short reply (or sub-message) and changes nothing on screen, in every subsystem that reads it.
#include "host/game/state.h"
#include "host/kit/navigation.h"
#include "layer/friend/friend.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

class CutReplies : public LayerTest {
protected:
    void SetUp() override {
        host.hero().setID(7);
        host.hero().setLevel(40);
        startLayer();
    }
};

TEST_F(CutReplies, EachIsTracedOnceAndOpensNothing) {
    struct Case {
        const char* what;
        std::function<void()> before;  // puts up the window the reply is for
        uint16_t type;
        BodyBuilder body;
        const char* trace;
    };
    const auto mailbox = [this] { run([] { open_MailScreen(); }); };
    const auto strengthen = [this] {
        // One role's list with one piece, then the end of the lists: window 8008 opens.
        reply(1521, BodyBuilder().u16(82).u32(7).u8(1).u32(11).u32(5).str("Sword").u16(3).str("a").str("b").str("c").u8(1).u8(1));
        reply(1521, BodyBuilder().u16(90));
    };
    const std::vector<Case> cases = {
        // the guild hub hands these on as sub-messages; their readers read the posted body itself
        {"the guild-war sign-up information", nullptr, 1613, BodyBuilder().u16(55).u16(12).u8(0),
         "sub-message 2301: short (3 bytes)"},
        {"the guilds signed up", nullptr, 1613, BodyBuilder().u16(56).u8(1).u16(1), "sub-message 2302: short (3 bytes)"},
        {"the guild-boss times, one of two", nullptr, 1613, BodyBuilder().u16(41).u8(1).u8(2).u32(1200).str("12:00").u8(1),
         "sub-message 2201: short (14 bytes)"},
        {"the guild statue", nullptr, 1620, BodyBuilder().u16(4).u16(3), "reply type 1620 sub-action 4: short (4 bytes)"},
        // a count or a record cut where a check of the bytes left once dropped it unread
        {"an activity prompt without a body", nullptr, 1006, BodyBuilder().u16(1004), "sub-message 303: short (0 bytes)"},
        {"the VIP information without a body", nullptr, 1006, BodyBuilder().u16(1003), "sub-message 3501: short (0 bytes)"},
        {"a master list with half a count", nullptr, 1827, BodyBuilder().u16(9).u8(1),
         "reply type 1827 sub-action 9: short (3 bytes)"},
        {"a mail cut in its id", mailbox, 1500, BodyBuilder().u16(1002).u8(1).u8(2).u8(3),
         "reply type 1500 sub-action 1002: short (5 bytes)"},
        {"a mail list whose second entry is cut in its id", mailbox, 1500,
         BodyBuilder().u16(1001).u32(2).u8(2).u32(31).str("Bo").str("Hi").u8(0).u32(0).u16(0).str("now").u8(0).u8(32).u8(0),
         "reply type 1500 sub-action 1001: short (34 bytes)"},
        {"an award pop-up with one of two currencies", nullptr, 1622, BodyBuilder().u16(29).u8(2).u32(1).u32(5),
         "reply type 1622 sub-action 29: short (11 bytes)"},
        {"the first-charge gifts without a count", nullptr, 1622, BodyBuilder().u16(2),
         "reply type 1622 sub-action 2: short (2 bytes)"},
        {"a warlords ranking with one of two rows", nullptr, 1627, BodyBuilder().u16(3).u8(2).u32(1).str("Ann").u32(9).u32(2).u32(7),
         "reply type 1627 sub-action 3: short (24 bytes)"},
        {"a strengthened piece cut in its id", strengthen, 1521, BodyBuilder().u16(81).u32(7).u8(1).u16(11),
         "reply type 1521 sub-action 81: short (9 bytes)"},
        {"a player card cut before the name", nullptr, 1303, BodyBuilder().u16(10).u32(40).u32(9),
         "reply type 1303 sub-action 10: short (10 bytes)"},
        {"a partner's details cut in the face", nullptr, 1303, BodyBuilder().u16(15).u8(1),
         "reply type 1303 sub-action 15: short (3 bytes)"},
        // lists read whole whose body ends before the count is met
        {"a wheel draw with one of two currencies", nullptr, 1622, BodyBuilder().u16(44).u8(2).u32(1).u32(5),
         "reply type 1622 sub-action 44: short (11 bytes)"},
        {"a wheel part with one of two slots", nullptr, 1622, BodyBuilder().u16(43).u8(0).u32(1).u32(2).u8(2).u16(0).u32(5).u32(1),
         "reply type 1622 sub-action 43: short (22 bytes)"},
        {"a sworn oath of two members with none", nullptr, 1613, BodyBuilder().u16(78).u16(2).u8(1),
         "reply type 1613 sub-action 78: short (5 bytes)"},
        {"a daily-use list of two tasks with none", nullptr, 1006, BodyBuilder().u16(1191).u16(2).u8(1),
         "sub-message 2906: short (3 bytes)"},
        {"a world-cup stage of two matches with none", nullptr, 1625, BodyBuilder().u16(8).u32(1).u8(2),
         "reply type 1625 sub-action 8: short (7 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) c.before();
        const std::vector<int> stack = stackTags();
        host.traceLog().clear();
        reply(c.type, c.body);
        EXPECT_EQ(host.traceLog(), std::vector<std::string>{c.trace});
        EXPECT_EQ(stackTags(), stack);
        run([] { removeAllWindwoController(); });
    }
}

// The furnace's open menu opens its window even when cut (the slots stay as they were), and the cut
// is traced like the others.
TEST_F(CutReplies, AFurnaceOfTwoSlotsWithNoneIsTracedAndKeepsNoSlot) {
    reply(1821, BodyBuilder().u16(17).u32(2));
    EXPECT_EQ(host.traceLog(), std::vector<std::string>{"sub-message 3310: short (4 bytes)"});
    EXPECT_EQ(stackTags(), std::vector<int>{9004});
}

}  // namespace
