// The guild hub hands the guild member list, part by part, to the battle team's invite window.
#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/team/team.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One record of a member list reply, in the order part() writes it. The two numbers travel as u16
// and u8 but are held as uint32_t to suit the builder.
struct Member {
    uint32_t id;
    std::string name;
    uint32_t level, online;
};

class SocietyHubTest : public LayerTest {
protected:
    // The hero's id is set before any reply comes, so that a record with id 500 counts as his own.
    // Turning to page 2 sends the request for the list, and taking it here leaves the sent record
    // empty for the tests.
    void SetUp() override {
        startLayer();  // the hub comes with the pack's module list
        host.hero().setID(500);
        host.call([] { BattleTeam5::showInviteFriendsWnd(); });
        page("7028-1-5", 2);
        EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:80"});
    }
    // The sub number is 80 for a part with more to come and 86 for the last. Each record ends in a
    // u32 that no test looks at, but without it the next record would be read from the wrong
    // place.
    static BodyBuilder part(uint32_t sub, const std::vector<Member>& members) {
        BodyBuilder b;
        b.u16(sub).u8(static_cast<uint32_t>(members.size()));
        for (const Member& m : members) b.u32(m.id).str(m.name).u16(m.level).u8(m.online).u32(1200);
        return b;
    }
    // A missing list gives "no list" and a row without its label gives "?", so neither can pass
    // for an empty list.
    Texts names() const {
        Texts out;
        auto list = ZUTypeCast::castNodeToListBox(node("7028-1-5-2-2"));
        if (!list) return {"no list"};
        for (int i = 0; i < list->itemCount(); ++i) {
            auto label = ZUTypeCast::castNodeToLabel(list->getItemAtIndex(i)->getChildByTag(2));
            out.push_back(label ? label->getString() : "?");
        }
        return out;
    }
};

TEST_F(SocietyHubTest, PartsGatherAndTheLastShowsThem) {
    host.call([] { openWaitWnd(); });
    reply(_MSG_TRIBE, part(80, {{9, "On", 11, 1}, {500, "Me", 50, 1}}));
    EXPECT_EQ(names(), Texts{}) << "a part is only held";
    EXPECT_TRUE(indicatorShown()) << "the hub closes no indicator for the member list";
    reply(_MSG_TRIBE, part(86, {{7, "Off", 9, 0}}));
    EXPECT_EQ(names(), (Texts{"On", "Off"})) << "the hero is not listed, offline members are";
    EXPECT_EQ(takeSentNumbers(), Texts{});
}

TEST_F(SocietyHubTest, BadRepliesAreDroppedOrCut) {
    reply(_MSG_TRIBE, BodyBuilder().u16(86));  // no count
    EXPECT_EQ(names(), Texts{});
    reply(_MSG_TRIBE, BodyBuilder().u16(6).u8(1).u32(3).str("Guild"));  // not the member list
    EXPECT_EQ(names(), Texts{});
    BodyBuilder over;
    // The count says 200, but the body holds one whole record and a second that ends after its
    // level.
    over.u16(86).u8(200).u32(9).str("On").u16(11).u8(1).u32(0).u32(10).str("Half").u16(3);
    reply(_MSG_TRIBE, over);
    EXPECT_EQ(names(), Texts{"On"}) << "a count above the body keeps the whole records only";
    // Onto the list that now shows a member, the cut and the foreign replies change nothing.
    reply(_MSG_TRIBE, BodyBuilder().u16(86));
    EXPECT_EQ(names(), Texts{"On"}) << "no count";
    // This record lacks its online byte and the closing u32. The name already shown must stay, so
    // a last part without one whole record does not clear the list.
    reply(_MSG_TRIBE, BodyBuilder().u16(86).u8(1).u32(12).str("Cut").u16(11));
    EXPECT_EQ(names(), Texts{"On"}) << "a last part cut in its only record";
    reply(_MSG_TRIBE, BodyBuilder().u16(6).u8(1).u32(3).str("Guild"));
    EXPECT_EQ(names(), Texts{"On"}) << "not the member list";
}

}  // namespace
