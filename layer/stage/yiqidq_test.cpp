/*
 * Drives the tower-rush window from the wire inwards: a record is written as a message body,
 * handed in as a server reply and checked through tag paths, sent requests and messages. Most
 * tests change a few fields of a default record and show it again, often in the window already
 * open, so they also cover refreshing in place. Helpers reduce the four floor cards to one letter
 * each. The rankings flag and the claim mark are also reached through the module's global
 * functions.
 */
#include "layer/stage/yiqidq.h"

#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/stage/stage.h"
#include "layer/stage/stage_fixture.h"
#include "tests/support/harness.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The tower-rush record's fields by name, in wire order.
struct Record {
    // The defaults describe a plain running climb: the second card is current, attempts are left,
    // and both ranks are in range and unclaimed. A test states just the fields it is about.
    int32_t curLev = 2, giftLev = 30, gift = 100010105, giftNum = 7, now = 120, day = 40, week = 300, times = 3;
    // Each pair is a floor number and its picture id.
    std::array<std::array<int32_t, 2>, 4> floors{{{21, 601}, {22, 602}, {23, 603}, {24, 604}}};
    // Each triple is an id, the bar's full value and its filled value; the third fighter is an
    // empty place.
    std::array<std::array<int32_t, 3>, 4> fighters{{{111010, 100, 50}, {10001, 80, 80}, {0, 0, 0}, {10002, 60, 30}}};
    int32_t overmark = 0, dayRank = 3, dayFlag = 0, weekRank = 8, weekFlag = 0;

    BodyBuilder body() const {
        BodyBuilder b;
        // The sub-action comes first; the dispatcher uses it to pick the record out of the other
        // _MSG_THROUGH replies.
        b.u16(10);
        // The cast keeps the bits, so a rank of -4 is read back as -4.
        auto i32 = [&b](int32_t v) { b.u32(static_cast<uint32_t>(v)); };
        for (int32_t v : {curLev, giftLev, gift, giftNum, now, day, week, times}) i32(v);
        for (const auto& f : floors) i32(f[0]), i32(f[1]);
        for (const auto& f : fighters) i32(f[0]), i32(f[1]), i32(f[2]);
        // Together with the three lines above this makes 33 fields, which must stay in the order
        // readYiqidqEvent reads them.
        for (int32_t v : {overmark, dayRank, dayFlag, weekRank, weekFlag}) i32(v);
        return b;
    }
};

class YiqidqTest : public StageTest {
protected:
    void SetUp() override {
        host.settings().loadAni = 400 + 175;
        // "Through" is needed besides the window's own modules, since the replies reach the window
        // by way of its dispatcher.
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "Through", "yiqidq", "yiqidq1",
                     "yiqidqrank", "RankInterface"});
        host.hero().setID(1);
        host.hero().setLevel(50);
    }
    // Drops the requests sent so far, so that a later check sees just what its own presses sent.
    void show(const Record& r = {}) {
        reply(_MSG_THROUGH, r.body());
        takeSent();
    }
    std::shared_ptr<ZUButton> button(const std::string& path) const { return ZUTypeCast::castNodeToButton(node(path)); }
    std::shared_ptr<ZUImage> image(const std::string& path) const { return ZUTypeCast::castNodeToImage(node(path)); }
    // A floor card's state: C current, P passed, L locked, - caption only.
    std::string cards() const {
        std::string out;
        for (int tag = 9; tag <= 12; ++tag) {
            const std::string card = "12005-2-" + std::to_string(tag);
            auto b = button(card);
            if (!b) return "?";
            // Passed is tested first because such a card also has a picture and would otherwise
            // count as current.
            if (node(card + "-2") && node(card + "-3") && node(card + "-1"))
                out += 'P';
            else if (b->getBackgroundImage() == RES("instance/ins00248.pn") && !node(card + "-1"))
                out += 'L';
            else if (node(card + "-1"))
                out += 'C';
            else
                out += b->hasClickHandler() ? '?' : '-';
        }
        return out;
    }
};

TEST_F(YiqidqTest, TheRecordOpensTheWindowAndASecondRefreshesItInPlace) {
    // Real words here show that the floor number stands between the two texts.
    host.text().set("str21118", "Floor ");
    host.text().set("str21119", "!");
    show();
    ASSERT_EQ(stackTags(), std::vector<int>{12005});
    const std::pair<const char*, std::string> shown[] = {
        {"12005-1", L("strke000062")}, {"12005-28", L("strke000063")}, {"12005-4", L("str21064")},
        {"12005-2-13-14", L("str21067")}, {"12005-2-13-16", L("str21068")}, {"12005-2-13-17", L("str21069")},
        {"12005-2-13-18", L("str21070")}, {"12005-2-13-20", L("str21071")}, {"12005-2-13-22", L("str21072")},
        {"12005-2-13-15", "30"}, {"12005-2-13-19", "120"}, {"12005-2-13-21", "40"}, {"12005-2-13-23", "300"},
        {"12005-5", "3"}, {"12005-26", "8"}, {"12005-29", "3"}, {"12005-2-9-909", "Floor 21!"},
        {"12005-2-12-912", "Floor 24!"}, {"12005-2-15151-1", L("str21151")}, {"12005-7", L("str21065")},
        {"12005-8", L("str21066")}};
    for (const auto& [path, want] : shown) EXPECT_EQ(text(path), want) << path;
    ASSERT_TRUE(node("12005-25"));
    EXPECT_EQ(node("12005-25")->getScaleX(), 1.3);

    // The second record changes floors, first fighter, gift and attempts at once, and must reach
    // the same window.
    Record next;
    next.floors = {{{31, 601}, {32, 602}, {33, 603}, {34, 604}}};
    next.fighters[0] = {121010, 10, 10};
    next.gift = 0;
    next.times = 9;
    show(next);
    EXPECT_EQ(stackTags(), std::vector<int>{12005});
    EXPECT_EQ(text("12005-2-9-909"), "Floor 31!");
    EXPECT_EQ(text("12005-5"), "9");
    ASSERT_TRUE(node("12005-2"));
    // Counting the children under one tag shows that the old panel was removed and not just
    // covered; the same goes for the caption below.
    EXPECT_EQ(node("12005-2")->getChildrenByTag(15151).size(), 1u);
    ASSERT_TRUE(node("12005-2-9"));
    EXPECT_EQ(node("12005-2-9")->getChildrenByTag(909).size(), 1u);
    // The first fighter's id 121010 stands for face 311001.
    EXPECT_EQ(image("12005-2-15151-2-1")->getFile(), RES("faceicon/311001.jpg"));
    EXPECT_EQ(node("12005-2-13-24-1"), nullptr) << "the old gift is gone";
    ASSERT_TRUE(button("12005-2-13-24"));
    EXPECT_FALSE(button("12005-2-13-24")->hasClickHandler());
}

TEST_F(YiqidqTest, ARecordCutShortOpensNothing) {
    BodyBuilder cut;
    cut.u16(10);
    // One field short of 33, the nearest miss there is.
    for (int i = 0; i < 32; ++i) cut.u32(1);
    reply(_MSG_THROUGH, cut);
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_FALSE(indicatorShown());
    // Now the same short body meets an open window, which must not take over any of its values.
    show();
    reply(_MSG_THROUGH, cut);
    EXPECT_EQ(text("12005-5"), "3") << "the open window keeps its figures";
}

TEST_F(YiqidqTest, ClaimButtonsFollowTheRankRangesAndFlags) {
    struct Case {
        int32_t weekRank, weekFlag, dayRank, dayFlag;
        std::string weekShown, dayShown;
        int weekType, dayType;
        const char *weekTitle, *dayTitle;
        Texts sent;
    };
    const int on = ZUButton::EnumBtnType9Atlas, ash = ZUButton::EnumBtnTypeAsh;
    // Week and day ranks 100 and 50 are the last that count, and 101 and 51 the first that do not.
    // Then come ranks of 0 and below, both awards claimed, and one claimed beside one open, which
    // shows that the buttons do not share a flag.
    const Case cases[] = {
        {100, 0, 50, 0, "100", "50", on, on, "str9300", "str9300", {"1185 u16:29", "1185 u16:28"}},
        {101, 0, 51, 0, "0", "0", ash, ash, "str9300", "str9300", {}},
        {0, 0, -4, 0, "0", "0", ash, ash, "str9300", "str9300", {}},
        {5, 1, 2, 1, "5", "2", ash, ash, "str0541", "str0541", {}},
        {5, 0, 2, 1, "5", "2", on, ash, "str9300", "str0541", {"1185 u16:29"}},
    };
    for (const Case& c : cases) {
        Record r;
        r.weekRank = c.weekRank;
        r.weekFlag = c.weekFlag;
        r.dayRank = c.dayRank;
        r.dayFlag = c.dayFlag;
        show(r);
        SCOPED_TRACE(c.weekShown + "/" + c.dayShown);
        EXPECT_EQ(text("12005-26"), c.weekShown);
        EXPECT_EQ(text("12005-29"), c.dayShown);
        ASSERT_TRUE(button("12005-27"));
        EXPECT_EQ(button("12005-27")->getButtonType(), c.weekType);
        ASSERT_TRUE(button("12005-30"));
        EXPECT_EQ(button("12005-30")->getButtonType(), c.dayType);
        EXPECT_EQ(button("12005-27")->getTitle(), L(c.weekTitle));
        EXPECT_EQ(button("12005-30")->getTitle(), L(c.dayTitle));
        // Grey buttons are pressed as well, since their handlers stay set and must refuse by
        // themselves.
        press("12005-27");
        // Reading the requests also takes them away, so the week's are put aside before the day's
        // button is pressed.
        Texts sent = sentNumbers();
        press("12005-30");
        for (std::string& r : sentNumbers()) sent.push_back(std::move(r));
        EXPECT_EQ(sent, c.sent);
    }
}

TEST_F(YiqidqTest, AClaimRepliedGreysOnlyItsButton) {
    show();
    // A claim reply for the day; the week's button is checked too, because both are set again by
    // the same call.
    reply(_MSG_THROUGH, BodyBuilder().u16(28).u32(3).u32(100).u32(0).u32(0).u32(0).u32(0));
    ASSERT_TRUE(button("12005-30"));
    EXPECT_EQ(button("12005-30")->getTitle(), L("str0541"));
    EXPECT_EQ(button("12005-30")->getButtonType(), ZUButton::EnumBtnTypeAsh);
    ASSERT_TRUE(button("12005-27"));
    EXPECT_EQ(button("12005-27")->getTitle(), L("str9300"));
    EXPECT_EQ(button("12005-27")->getButtonType(), ZUButton::EnumBtnType9Atlas);
    press("12005-30");
    EXPECT_EQ(sentNumbers(), Texts{}) << "a claimed award is not asked again";
    // Answers the dialog 888889 that the claim reply put up.
    press("888889-1");
    reply(_MSG_THROUGH, BodyBuilder().u16(29).u32(8).u32(100).u32(0).u32(0).u32(0).u32(0));
    ASSERT_TRUE(button("12005-27"));
    EXPECT_EQ(button("12005-27")->getTitle(), L("str0541"));
    // With the window closed only the flag changes; the next record sets the flags again.
    press("888889-1");
    run([] { removeWindowCtrlByTag(12005); });
    run([] { yiqidq_setAwardflag(2); });
    show();
    ASSERT_TRUE(button("12005-30"));
    EXPECT_EQ(button("12005-30")->getTitle(), L("str9300"));
}

TEST_F(YiqidqTest, FloorCardsByCurrentFloorAndOvermark) {
    // With overmark 1 the current floor does not matter, not even 0. Without it 7 is capped to the
    // same picture as 3, and 0 or less leaves bare captions. An overmark of 2 has no effect.
    const struct {
        int32_t overmark, curLev;
        const char* want;
    } cases[] = {{1, 1, "PPPC"}, {1, 0, "PPPC"}, {0, 1, "CLLL"}, {0, 2, "PCLL"}, {0, 3, "PPCL"}, {0, 7, "PPCL"},
                 {0, 0, "----"}, {2, -1, "----"}};
    for (const auto& c : cases) {
        Record r;
        r.overmark = c.overmark;
        r.curLev = c.curLev;
        show(r);
        EXPECT_EQ(cards(), c.want) << c.overmark << "/" << c.curLev;
    }
    Record r;
    r.curLev = 2;
    show(r);
    // With the second floor current, card 9 is passed and card 11 locked, so each press gives its
    // own message.
    press("12005-2-9");
    press("12005-2-11");
    EXPECT_EQ(takeMessages(), (Texts{L("str21076"), L("str21077")}));
    // A card whose floor picture is missing is left as the last refresh made it.
    r.floors[3] = {99, 9999};
    r.curLev = 3;
    show(r);
    EXPECT_EQ(cards(), "PPCL");
    r.curLev = 1;
    show(r);
    EXPECT_EQ(cards(), "CLLL");
    r.overmark = 1;
    show(r);
    // The record now makes card 12 the current one, but its look and its caption 24 date from the
    // last refresh that had a picture.
    EXPECT_EQ(cards(), "PPPL") << "card 12 keeps its locked look";
    EXPECT_EQ(text("12005-2-12-912"), L("str21118") + "24" + L("str21119"));
}

TEST_F(YiqidqTest, StartingAClimbChecksTheAttemptsBeforeTheTeam) {
    // The rows pair being in a team with having attempts. Without attempts no question may come
    // up, as its answer could cost the player the team for nothing.
    const struct {
        bool inTeam;
        int32_t times;
        int answer;  // -1: no question expected
        Texts sent;
        Texts messages;
        bool stays;
    } cases[] = {
        {false, 3, -1, {"1185 u16:13"}, {}, false},
        {false, 0, -1, {}, {"str21144"}, true},
        {true, 3, 1, {"1023 u16:1", "1185 u16:13"}, {}, false},
        {true, 3, 0, {}, {}, true},
        {true, 0, -1, {}, {"str21144"}, true},  // no attempt: the player keeps his team
    };
    // Both ways to start must behave alike: the start button, and card 10, the current floor of
    // the default record.
    for (const char* start : {"12005-8", "12005-2-10"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(start) + (c.inTeam ? " team " : " alone ") + std::to_string(c.times));
            host.hero().setTeamMember(c.inTeam);
            Record r;
            r.times = c.times;
            show(r);
            takeMessages();
            press(start);
            if (c.answer >= 0) {
                EXPECT_EQ(text("888889"), L("str21201"));
                press("888889-" + std::to_string(c.answer));
            } else {
                EXPECT_EQ(node("888889"), nullptr);
            }
            // In a team the leave request has to come before the entry.
            EXPECT_EQ(sentNumbers(), c.sent);
            Texts messages;
            for (const std::string& key : c.messages) messages.push_back(L(key));
            EXPECT_EQ(takeMessages(), messages);
            // The window is gone after a start and stays open after a refusal or a "no".
            EXPECT_EQ(stackTags(), c.stays ? std::vector<int>{12005} : std::vector<int>{});
        }
    }
}

TEST_F(YiqidqTest, TheAttemptsRunningOutWhileAskedKeepTheTeam) {
    host.hero().setTeamLeader(true);
    show();
    press("12005-8");
    Record none;
    none.times = 0;
    // The record arrives between question and answer; the handler must go by the attempts at the
    // time of the answer. Saying yes then sends neither the leave nor the entry.
    show(none);
    press("888889-1");
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str21144")});
}

TEST_F(YiqidqTest, BuyOneKeyRankingAndRules) {
    show();
    press("12005-6");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:11 u8:10"});
    press("12005-7");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:12 u8:0"});
    press("12005-3");
    // Only the request goes out here, and the tower-rush window stays on the stack.
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:18"});
    EXPECT_EQ(stackTags(), std::vector<int>{12005});
    press("12005-25");
    EXPECT_EQ(text("12005-1000-11"), L("str21075"));
    // At 0 attempts the one-key climb is refused locally with its own message.
    Record none;
    none.times = 0;
    show(none);
    press("12005-7");
    EXPECT_EQ(sentNumbers(), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str21169")});
    press("12005-6");
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:11 u8:10"}) << "buying is never refused";
}

TEST_F(YiqidqTest, TheGiftShowsItsIconCountAndTip) {
    show();
    // The picture comes from the item table's icon for the gift's id, not from the id itself.
    EXPECT_EQ(image("12005-2-13-24-1")->getFile(), RES("item/1005.jpg"));
    EXPECT_EQ(text("12005-2-13-24-2"), "7 ");
    press("12005-2-13-24");
    auto tip = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getItemType(), 100010105u);
}

TEST_F(YiqidqTest, FightersPortraitsAndCappedLifeBars) {
    const struct {
        int32_t first;
        const char* face;
    } faces[] = {{111010, "311004"}, {121010, "311001"}, {131010, "311002"},
                 {141010, "311003"}, {151010, "311005"}, {999, "311004"}};
    // The id 999 is not in the table and falls back to the same face as 111010.
    for (const auto& f : faces) {
        Record r;
        r.fighters[0] = {f.first, 10, 5};
        show(r);
        EXPECT_EQ(image("12005-2-15151-2-1")->getFile(), RES(std::string("faceicon/") + f.face + ".jpg")) << f.first;
    }
    EXPECT_EQ(image("12005-2-15151-3-1")->getFile(), RES("faceicon/10001.jpg")) << "others show their own id";
    EXPECT_EQ(image("12005-2-15151-4-1")->getFile(), RES("friends/new00807.jpg"));

    // 60 with 240 filled stops at the whole width and 60 with -30 at nothing. A full value of 0
    // gives no bar at all, while 40 with 0 filled still gives a bar, with an empty fill.
    const struct {
        int32_t life, filled;
        double part;  // of the back's width; -1: no bar
    } bars[] = {{100, 50, 0.5}, {80, 80, 1}, {60, 240, 1}, {60, -30, 0}, {0, 30, -1}, {40, 0, 0}};
    for (const auto& b : bars) {
        Record r;
        // The second fighter is used, whose frame has tag 3 in the panel.
        r.fighters[1] = {10001, b.life, b.filled};
        show(r);
        NodePtr back = node("12005-2-15151-3-2");
        SCOPED_TRACE(std::to_string(b.life) + "/" + std::to_string(b.filled));
        if (b.part < 0) {
            EXPECT_EQ(back, nullptr);
            continue;
        }
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<ZUImage>(back)->getFile(), RES("blood/new00716.png"));
        auto fill = image("12005-2-15151-3-2-1");
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->getFile(), RES("blood/new00712.png"));
        // The fill is cut, not scaled, so its visible rectangle is measured: part of the back's
        // width at the full height.
        EXPECT_DOUBLE_EQ(fill->getRealRect().size.width, back->getContentSize().width * b.part);
        EXPECT_DOUBLE_EQ(fill->getRealRect().size.height, back->getContentSize().height);
    }
}

TEST_F(YiqidqTest, TheRankingsPageFlag) {
    // Follows the flag through its three states: 0 at the start, 1 after the rankings were asked
    // for, and nothing after the window has been opened and removed.
    EXPECT_EQ(yiqi_return_open(), 0);
    run([] { yiqidq_ranking(); });
    EXPECT_EQ(sentNumbers(), Texts{"1151 u8:4"});
    EXPECT_EQ(yiqi_return_open(), 1);
    show();
    run([] { removeWindowCtrlByTag(12005); });
    EXPECT_EQ(yiqi_return_open(), std::nullopt);
    run([] { yiqidq_data(); });
    EXPECT_EQ(sentNumbers(), Texts{"1185 u16:10"});
}

}  // namespace
