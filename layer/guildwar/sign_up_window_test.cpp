// The guild-war sign-up window 4230 and the explanation pop-up 4225.
#include "host/game/state.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/text_functions.h"
#include "layer/guildwar/guildwar.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SignUpTest : public LayerTest {
protected:
    void SetUp() override { startLayer(); }
    void info(uint32_t count, uint32_t flag, uint32_t clan, bool withNames = true) {
        BodyBuilder b;
        b.u16(55).u16(count).u8(flag).u32(9001).u8(clan);
        if (withNames) b.str("Ann").str("Tigers");
        reply(_MSG_TRIBE, b);
    }
    std::shared_ptr<ZUButton> signButton() { return ZUTypeCast::castNodeToButton(node("4230-7")); }
};

TEST_F(SignUpTest, TheSignUpButtonFollowsThePostAndTheFlag) {
    struct Case {
        int post;
        uint32_t flag;
        bool grey;
        std::string title;
        Texts sent;
        Texts messages;
    };
    const std::vector<Case> cases{
        {4, 0, true, "str3175", {}, {}},
        {4, 1, true, "str3227", {}, {}},
        {1, 3, true, "str3227", {}, {}},
        {3, 0, false, "str3175", {"1176 u16:16"}, {}},
        {0, 0, false, "str3175", {"1176 u16:16"}, {}},
        {1, 2, true, "str3175", {}, {"str3228"}},
    };
    for (const Case& c : cases) {
        host.hero().setRank(c.post);
        info(5, c.flag, 1);
        auto b = signButton();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getButtonType() == ZUButton::EnumBtnTypeAsh, c.grey) << c.post << "/" << c.flag;
        EXPECT_EQ(b->getTitle(), L(c.title)) << c.post << "/" << c.flag;
        takeSentNumbers();
        press("4230-7");
        EXPECT_EQ(sentNumbers(), c.sent) << c.post << "/" << c.flag;
        Texts shown;
        for (const std::string& k : c.messages) shown.push_back(L(k));
        EXPECT_EQ(takeMessages(), shown);
        run([] { REMOVE_CTRL_BY_TAG(4230); });
    }
    // A refresh after signing up takes the action away.
    host.hero().setRank(3);
    info(5, 0, 1);
    info(6, 1, 1);
    EXPECT_EQ(signButton()->getTitle(), L("str3227"));
    press("4230-7");
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(SignUpTest, RefreshesInPlaceWithOneCountLineAndOneFigure) {
    run([] { clickto_onApplyBtnClick(); });
    EXPECT_EQ(takeSentNumbers(), Texts{"1613 u16:55"});
    EXPECT_TRUE(indicatorShown());
    info(0, 0, 2);
    EXPECT_FALSE(indicatorShown());
    info(7, 3, 2);
    info(8, 2, 0, false);  // no leader, names absent
    EXPECT_EQ(stackTags(), std::vector<int>{4230});
    EXPECT_EQ(text("4230-3-11"), formatText(L("str3178"), 8));
    EXPECT_EQ(node("4230-1")->getChildrenByTag(899).size(), 1u);  // profession 0 still stands as 111010
    EXPECT_EQ(text("4230-1-899"), "lookface/111010");
    EXPECT_TRUE(node("4230-1-899-2"));  // the wings behind it
    EXPECT_FALSE(node("4230-1-13")->getIsVisible());
    EXPECT_TRUE(node("4230-1-15")->getIsVisible());
    info(9, 3, 6);
    EXPECT_EQ(text("4230-3-11"), formatText(L("str3179"), 9));
    EXPECT_TRUE(node("4230-1-13")->getIsVisible());
    EXPECT_EQ(ZUTypeCast::as<ZUTextBox>(node("4230-1-13"))->getText(), L("str3233") + "Tigers" + L("str3234") + "Ann");
    EXPECT_EQ(node("4230-1-899"), nullptr);  // profession 6: no figure
    // Cut short: nothing changes.
    BodyBuilder cut;
    cut.u16(55).u16(1).u8(0);
    reply(_MSG_TRIBE, cut);
    EXPECT_EQ(text("4230-3-11"), formatText(L("str3179"), 9));
}

TEST_F(SignUpTest, TheBracketButtonAsksAndOpensAndTheExplanationsShowTheirTexts) {
    info(1, 0, 1);
    press("4230-6");
    EXPECT_EQ(sentNumbers(), Texts{"1176 u16:15"});
    EXPECT_EQ(stackTags(), (std::vector<int>{4230, 4223}));
    run([] { REMOVE_CTRL_BY_TAG(4223); });
    sentNumbers();
    press("4230-2-8");
    EXPECT_EQ(ZUTypeCast::as<ZUTextBox>(node("4225-2-3"))->getText(), L("str3231") + L("str3358"));
    run([] { armyGroupFight5_showArmyGroupFight5Wnd(0); });  // open already: the text stays
    EXPECT_EQ(ZUTypeCast::as<ZUTextBox>(node("4225-2-3"))->getText(), L("str3231") + L("str3358"));
    touchOutside(4225);
    EXPECT_EQ(stackTags(), std::vector<int>{4230});
    press("4230-5");
    EXPECT_EQ(ZUTypeCast::as<ZUTextBox>(node("4225-2-3"))->getText(), L("str3232"));
}

}  // namespace

namespace {

class SignedUpListTest : public LayerTest {
protected:
    void SetUp() override {
        host.hero().setIdTribe(507);
        startLayer();
    }
    void listOf(uint32_t first, uint32_t count) {
        BodyBuilder b;
        b.u16(56).u8(count);
        for (uint32_t i = first; i < first + count; ++i)
            b.u16(i).u32(500 + i).str("Guild " + std::to_string(i)).u16(3).u32(900 + i).u8(12).u8(30);
        reply(_MSG_TRIBE, b);
    }
    int rows() {
        auto list = ZUTypeCast::castNodeToListBox(node("4222-1"));
        return list ? list->itemCount() : -1;
    }
    void scroll() {
        run([this] { ZUTypeCast::castNodeToListBox(node("4222-1"))->scrollToEnd(); });
    }
};

TEST_F(SignedUpListTest, TenRowsAtATimeTheOwnGuildLineAndTheMenu) {
    run([] { armyGroupFight2_showArmyGroupFight2Wnd(); });
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:56"});
    run([] { armyGroupFight2_showArmyGroupFight2Wnd(); });  // open already: nothing
    EXPECT_EQ(sentNumbers(), Texts{});
    listOf(1, 25);
    EXPECT_EQ(rows(), 10);
    EXPECT_EQ(text("4222-8"), L("str3303") + "7");
    EXPECT_EQ(text("4222-1-501-4"), "12/30");
    EXPECT_EQ(text("4222-1-501-5"), "901");
    scroll();
    EXPECT_EQ(rows(), 20);
    listOf(26, 3);  // while rows stand: kept for the scrolls
    EXPECT_EQ(rows(), 20);
    scroll();
    scroll();
    EXPECT_EQ(rows(), 28);
    scroll();
    EXPECT_EQ(rows(), 28);

    select("4222-1", 2);
    EXPECT_EQ(text("9990-1"), L("str6096"));
    press("9990-1");
    EXPECT_EQ(takeSentNumbers(), (Texts{"1613 u16:57 u32:503", "1613 u16:58 u32:503"}));
    EXPECT_TRUE(indicatorShown());
    run([] { CloseWaitWnd(); });
    select("4222-1", 0);
    press("9990-0");
    EXPECT_EQ(sentNumbers(), Texts{"1613 u16:9 u32:501"});
}

TEST_F(SignedUpListTest, AnEmptyListSaysTheOwnGuildIsNotInIt) {
    run([] { armyGroupFight2_showArmyGroupFight2Wnd(); });
    sentNumbers();
    listOf(1, 0);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(text("4222-8"), L("str3304"));
}

}  // namespace
