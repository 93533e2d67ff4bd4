// Replies cut short, whichever reader meets the cut: each leaves the one trace line the host gives
// a short reply (or sub-message) and changes nothing on screen, in every subsystem that reads it.
// Lists short of their count, cut nowhere, leave the same line and draw what they hold.
#include "host/game/state.h"
#include "host/kit/navigation.h"
#include "layer/friend/friend.h"
#include "layer/guild/guild.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// A reply, the window it is for and the one trace line it leaves.
struct Case {
    const char* what;
    std::function<void()> before;  // puts up the window the reply is for
    uint16_t type;
    BodyBuilder body;
    const char* trace;
};

class CutReplies : public LayerTest {
protected:
    void SetUp() override {
        host.hero().setID(7);
        host.hero().setLevel(40);
        startLayer();
    }
    // Puts up the case's window, gives its reply and checks its trace at once; then `screen`
    // checks what the reply left on screen, given the stack as it was before the reply.
    void check(const Case& c, const std::function<void(const std::vector<int>&)>& screen) {
        SCOPED_TRACE(c.what);
        if (c.before) c.before();
        const std::vector<int> stack = stackTags();
        host.traceLog().clear();
        reply(c.type, c.body);
        EXPECT_EQ(host.traceLog(), std::vector<std::string>{c.trace});
        screen(stack);
        run([] { removeAllWindwoController(); });
    }
};

TEST_F(CutReplies, EachIsTracedOnceAndOpensNothing) {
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
    for (const Case& c : cases) check(c, [this](const std::vector<int>& stack) { EXPECT_EQ(stackTags(), stack); });
}

// A list whose body ends between its records before the count is met: nothing is cut, so the
// records it holds are drawn as whole lists are, and the reply is traced once as short.
TEST_F(CutReplies, AListShortOfItsCountDrawsWhatItHoldsAndIsTracedOnce) {
    struct Drawn {
        Case reply;
        std::function<std::string()> drawn;  // what the window shows of the list
        std::string want;
    };
    // The children of a node with a tag, and the text at a path ("-" when nothing stands there).
    const auto count = [this](const char* path, int tag) {
        int n = 0;
        if (NodePtr at = node(path))
            for (const NodePtr& c : at->getChildren()) n += c->getTag() == tag;
        return std::to_string(n);
    };
    const auto label = [this](const std::string& path) { return node(path) ? text(path) : std::string("-"); };
    // Whether cells 1 to n stand below a path ("yes yes no").
    const auto cells = [this](const std::string& path, int n) {
        std::string out;
        for (int i = 1; i <= n; ++i) out += std::string(i > 1 ? " " : "") + (node(path + std::to_string(i)) ? "yes" : "no");
        return out;
    };
    const auto guild = [this] {
        host.hero().setIdTribe(77);
        host.hero().setRank(1);
        run([] { open_SocietyScreen(); });
    };
    const auto arena = [this] {
        reply(1530, BodyBuilder().u16(14).u8(0));  // the fight history opens the arena window
        tick(1);
    };
    const auto member = [](BodyBuilder& b, uint32_t id, const char* name) {
        b.u32(id).str(name).u16(30).u8(4).u32(9).u8(1).u32(2).u32(150).str("online");
    };
    const auto player = [](BodyBuilder& b, uint32_t id, const char* name) {
        b.u32(id).str(name).u16(40).u32(10).str("award").u32(1035);
    };
    const auto offer = [](BodyBuilder& b, uint32_t type) { b.u32(type).u32(100).u32(50).str("V").u32(10).u8(0).u8(0).u8(0); };
    BodyBuilder members, players, offers;
    members.u16(12).u32(77).u8(3);
    member(members, 7, "Ann");
    member(members, 8, "Bo");
    players.u16(13).u8(3);
    player(players, 2000001, "Bo");
    player(players, 2000002, "Cy");
    offers.u8(5).u8(1).u8(3);
    offer(offers, 11);
    offer(offers, 12);
    const std::vector<Drawn> cases = {
        {{"the guild members, two of three", guild, 1613, members, "reply type 1613 sub-action 12: short (72 bytes)"},
         [=] { return label("8012-801201-0-2-1001-2-1") + " " + label("8012-801201-0-2-1001-3-1"); },
         "Bo -"},
        {{"the arena's opponents, two of three", arena, 1530, players, "reply type 1530 sub-action 13: short (53 bytes)"},
         [=] { return count("1012-3-21", 101); },
         "2"},
        {{"the special offers, two of three", nullptr, 1508, offers, "reply type 1508 sub-action 5: short (47 bytes)"},
         [=] { return cells("9100-1-0-1-1-", 3); },
         "yes yes no"},
    };
    for (const Drawn& c : cases) check(c.reply, [&c](const std::vector<int>&) { EXPECT_EQ(c.drawn(), c.want); });
}

// The furnace's open menu opens its window even when cut (the slots stay as they were), and the cut
// is traced like the others.
TEST_F(CutReplies, AFurnaceOfTwoSlotsWithNoneIsTracedAndKeepsNoSlot) {
    reply(1821, BodyBuilder().u16(17).u32(2));
    EXPECT_EQ(host.traceLog(), std::vector<std::string>{"sub-message 3310: short (4 bytes)"});
    EXPECT_EQ(stackTags(), std::vector<int>{9004});
}

}  // namespace
