/*
 * Drives the reward hall through a test host and checks what the player would see and what is
 * sent. A case sets award records, level and flags on the host, opens the window, then reads the
 * list back as short strings and presses buttons by row index. The fixture does the loading and
 * reading, and small subclasses change just the client version to test both sides of a version
 * limit. Server messages are fed in as replies, so the order of setup, open, press and reply
 * within a case is part of what it tests. State lives in the host, so a case that opens the hall
 * repeatedly has to undo its awards itself.
 */
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/widgets.h"
#include "host/net/routing.h"
#include "layer/framework/game_values.h"
#include "layer/gift/gift.h"
#include "layer/gift/hall_module.h"
#include "tests/support/harness.h"
#include "tests/support/case_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Cases fill this by position: {64, 5044, 1, 0, 7, 900, 12} is type 64, picture 5044, state 1, no
// countdown, num 7, total 900, item 12. A new field belongs at the end, or the existing lists
// shift.
struct Award {
    uint32_t type;
    int32_t photo;
    uint8_t flag;
    uint32_t countdown = 0;
    int32_t num = 0, total = 0;
    uint32_t item = 0;
};

class RewardHallTest : public LayerTest {
protected:
    // Read from SetUp and not from a constructor, so the override of a subclass takes effect.
    virtual int version() const { return 400; }
    void SetUp() override {
        // The version is stored with an offset of 175, so 400 becomes 575. It is set before the
        // modules load.
        host.settings().loadAni = 175 + version();
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "TipWindows", "MainInterface", "ChargeFirst",
                     "DailyAttend", "CdkeyWnd", "friendGeneralize", "GetPrice"});
        // Level 10 lies below the first download step at 19, so cases about other rows see no
        // download row unless they raise the level.
        host.hero().setLevel(10);
    }
    void award(const Award& a) {
        // Unlocking and the record are separate on the host. A case can lock the type again
        // afterwards and leave its record in place.
        host.mapLayerState().setUnlocked(a.type, true);
        UnlockInfo r;
        r.usType = a.type;
        r.nPhoto = a.photo;
        r.byFlag = a.flag;
        r.dwTimeCountDown = a.countdown;
        r.nNum = a.num;
        r.nTotal = a.total;
        r.idItemType = a.item;
        host.mapLayerState().setUnlockInfo(r);
    }
    void open() {
        run([] {
            // The window must exist before init fills it; init alone keeps no rows.
            GetPrice::showGetPriceWnd();
            GetPrice::init();
        });
    }
    void downloadFlag(uint32_t flag) { subMessage(LuaData_USERINFO_SCALE_AWARD, BodyBuilder().u8(flag)); }
    std::shared_ptr<ZUListBox> list() const { return ZUTypeCast::as<ZUListBox>(node("11003-1")); }
    NodePtr row(int i) const {
        auto l = list();
        return l ? l->getItemAtIndex(i) : nullptr;
    }
    // A path without a slash comes back whole, since npos + 1 is 0.
    static std::string fileOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    std::shared_ptr<ZUButton> button(int i) const {
        NodePtr r = row(i);
        // The button sits inside the holder with tag 2, as its first child. A missing row, holder
        // or child gives null instead of a crash.
        NodePtr holder = r ? r->getChildByTag(2) : nullptr;
        return holder && !holder->getChildren().empty() ? ZUTypeCast::as<ZUButton>(holder->getChildren().front()) : nullptr;
    }
    // Each row as "<picture file> <button tag> <look>", the panels by their name key's text.
    Texts rows() const {
        Texts out;
        auto l = list();
        if (!l) return out;
        // An ordinary entry reads like "50361.png 62 3": dimmed picture, award type 62, grey look.
        // A row without a button shows -1 twice, and one without a picture starts with "-".
        for (int i = 0; i < l->itemCount(); ++i) {
            NodePtr r = l->getItemAtIndex(i);
            auto picture = ZUTypeCast::as<ZUImage>(r->getChildByTag(11));
            auto name = ZUTypeCast::as<ZULabel>(r->getChildByTag(12));
            std::string d = name && (name->getString() == L("str3455") || name->getString() == L("str3471"))
                                ? name->getString()
                                : (picture ? fileOf(picture->getFile()) : "-");
            auto b = button(i);
            d += " " + std::to_string(b ? b->getTag() : -1) + " " + std::to_string(b ? b->getButtonType() : -1);
            out.push_back(d);
        }
        return out;
    }
    // The texts of a row's labels, in tree order.
    Texts labels(int i) const {
        Texts out;
        // The function refers to itself by reference, which works because it is called only while
        // labels runs. A node comes before its children, so the name and progress texts precede
        // those of the reward content and the button.
        std::function<void(const NodePtr&)> walk = [&](const NodePtr& n) {
            if (auto l = ZUTypeCast::as<ZULabel>(n)) out.push_back(l->getString());
            for (const NodePtr& c : n->getChildren()) walk(c);
        };
        if (NodePtr r = row(i)) walk(r);
        return out;
    }
    // The first row showing the picture.
    int rowOf(const std::string& picture) const {
        // The space after the file name makes the match cover the whole name and not a mere
        // beginning.
        const Texts all = rows();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].rfind(picture + " ", 0) == 0) return static_cast<int>(i);
        return -1;
    }
    bool visible(const std::string& path) const {
        // A path that leads to no node counts as not visible.
        NodePtr n = node(path);
        return n && n->getIsVisible();
    }
    Texts pressRow(int i) {
        auto b = button(i);
        // A missing button returns a text that no sent message equals, so the comparison fails
        // with a readable reason.
        if (!b) return {"no button"};
        // The lambda holds its own pointer, so the button outlives a press that rebuilds the list
        // or closes the window.
        run([b] { b->click(); });
        return sentNumbers();
    }
};

TEST_F(RewardHallTest, OpensWithItsPartsWhereGuidesFindThem) {
    // Two awards with different types, so that the button paths at the end each have one row to
    // find.
    award({25, 5022, 1, 0, 2, 7});
    award({62, 5036, 1});
    open();
    EXPECT_EQ(stackTags(), std::vector<int>{11003});
    EXPECT_EQ(titlePicture(11003), "1.6/wenzi/new00890.png") << "the window's title";
    EXPECT_TRUE(visible("11003-1"));
    EXPECT_FALSE(visible("11003-3"));
    EXPECT_FALSE(visible("11003-4"));
    EXPECT_FALSE(visible("11003-5"));
    EXPECT_FALSE(visible("11003-6"));
    auto tabs = ZUTypeCast::as<ZUMultiPage>(node("11003-2"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->pageCount(), 3);
    EXPECT_EQ(tabs->getTitleAtPage(1), RES("2.0/name/new01023.png"));
    // The rows' buttons under their award types, where the guides look for them.
    EXPECT_NE(ZUTypeCast::as<ZUButton>(node("11003-1-1-2-62")), nullptr);
    // The path reads from the window down: window 11003, list 1, the row's tag 1, the holder's tag
    // 2, then the award type 25.
    EXPECT_NE(ZUTypeCast::as<ZUButton>(node("11003-1-1-2-25")), nullptr);
    // Each opener call builds a window of its own.
    open();
    EXPECT_EQ(stackTags(), (std::vector<int>{11003, 11003}));
}

TEST(RewardHallDownload, EntryByEditionFlagAndLevel) {
    struct Case {
        int edition, flag, level;
        std::optional<hall::DownloadStep> step;
    };
    using S = hall::DownloadStep;
    // The outcome pairs the row's state with the button tag. Edition 1 has two stages: flag 0
    // waits at level 19 and can be claimed from 20, flag 1 does the same at 29 and 30. Editions 0
    // and 2 have only the second stage, under flag 0. Each limit is tested on both sides, and
    // flags -1 and 2 give nothing at any edition listed.
    const Case cases[] = {
        {1, 0, 18, {}},           {1, 0, 19, S{2, 19000}}, {1, 0, 20, S{1, 19001}}, {1, 1, 28, {}},
        {1, 1, 29, S{2, 29000}},  {1, 1, 30, S{1, 29001}}, {0, 0, 28, {}},          {0, 0, 29, S{2, 29000}},
        {2, 0, 30, S{1, 29001}},  {0, 1, 40, {}},          {2, 1, 40, {}},          {1, -1, 40, {}},
        {0, -1, 40, {}},          {1, 2, 40, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hall::downloadStepFor(c.edition, c.flag, c.level), c.step) << c.edition << " " << c.flag << " " << c.level;
}

TEST_F(RewardHallTest, NoDownloadRowBeforeTheFirstFlagReport) {
    // Level 40 is past every step, so the missing row can only come from the missing report.
    host.hero().setLevel(40);
    open();
    // The gift code row is there without any award set. Its entry has no award type, hence the tag
    // 0.
    EXPECT_EQ(rows(), Texts{"5061.png 0 1"});
    downloadFlag(1);
    run([] { GetPriceRefreshForC(); });
    EXPECT_EQ(rows(), Texts{"5061.png 0 1"}) << "flag 1 gives this edition no row";
}

TEST_F(RewardHallTest, DownloadRowsClaimOrTell) {
    // One level short of the claim, so the row is dim, stands below the gift code and carries the
    // waiting tag 29000.
    host.hero().setLevel(29);
    downloadFlag(0);  // the report rebuilds nothing while the hall is closed
    open();
    ASSERT_EQ(rows(), (Texts{"5061.png 0 1", "50101.png 29000 3"}));
    EXPECT_EQ(labels(1), (Texts{L("str30006"), L("str30021"), L("str30354")}));
    ASSERT_TRUE(button(1));
    EXPECT_EQ(button(1)->getTitle(), L("str30043"));
    // A waiting step sends nothing; its press only shows the message.
    EXPECT_EQ(pressRow(1), Texts{});
    EXPECT_EQ(takeMessages(), Texts{L("str3080")});
    // The same press now picks the other wording, because the name contains IOS.
    host.settings().appName = "game IOS";
    pressRow(1);
    EXPECT_EQ(takeMessages(), Texts{L("str9216")});

    host.hero().setLevel(30);
    downloadFlag(0);  // the report rebuilds the open hall
    // At level 30 the same award turns bright, moves above the gift code and changes its tag to
    // 29001.
    ASSERT_EQ(rows(), (Texts{"5010.png 29001 1", "5061.png 0 1"}));
    EXPECT_EQ(labels(0)[1], "0 / 1");
    ASSERT_TRUE(button(0));
    EXPECT_EQ(button(0)->getTitle(), L("str30040"));
    // The claim names stage 2 in its byte.
    EXPECT_EQ(pressRow(0), Texts{"1006 u16:114 u8:2 u32:9"});

    // The first stage's tags (the traditional-Chinese edition's).
    run([] { hall::module()->sendDownloadAward(19001); });
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:114 u8:1 u32:9"});
    run([] { hall::module()->sendDownloadAward(19000); });
    EXPECT_EQ(takeMessages(), Texts{L("str9215")});
    host.settings().appName = "layerhost";
    run([] { hall::module()->sendDownloadAward(19000); });
    // Tag 5 is unknown: the single message expected below belongs to the call before it.
    run([] { hall::module()->sendDownloadAward(5); });
    EXPECT_EQ(takeMessages(), Texts{L("str3079")});
    EXPECT_EQ(sentNumbers(), Texts{});
}

TEST_F(RewardHallTest, BrightRowsByTheirPriorityThenDimRowsByTheirs) {
    // The awards are set in an order unlike the expected one, so a list that merely kept the order
    // of setting would fail. The numbers in the notes are priorities, the higher one standing
    // further up within its group.
    award({208, 5052, 2, 30});   // dim stamina 17
    award({62, 5036, 2});        // dim online 18
    award({64, 5044, 1});        // bright arena 20
    award({1, 5045, 1, 0, 1, 1});  // bright daily salary 21
    award({249, 5070, 1});       // bright level gift 22
    award({51, 5013, 0});        // bright daily 4
    award({209, 5013, 0});       // the same picture and state: gathering order kept
    award({206, 0, 1});          // picture 0: no row
    award({207, 5054, 7});       // a state outside 0 to 3: no row
    award({25, 5022, 1});
    host.mapLayerState().setUnlocked(25, false);  // locked: no row
    open();
    // The gift code falls between priority 20 and 4 of the bright rows, and the dim rows follow
    // with 18 before 17. Award 209 stands before 51 although it was set later.
    EXPECT_EQ(rows(), (Texts{"5070.png 249 1", "5045.png 1 1", "5044.png 64 1", "5061.png 0 1", "5013.png 209 1",
                             "5013.png 51 1", "50361.png 62 3", "50521.png 208 3"}));
}

TEST_F(RewardHallTest, WithoutAMapLayerOnlyTheGiftCodeRow) {
    // Set before the map layer is removed, so the award would show if the hall did not depend on
    // that layer.
    award({64, 5044, 1});
    host.setMapLayerPresent(false);
    open();
    EXPECT_EQ(rows(), Texts{"5061.png 0 1"});
}

TEST_F(RewardHallTest, MonthCardPanelOnTopUntilItsClaimIsAnswered) {
    award({64, 5044, 1});
    // A last byte of 1 makes the month card claimable, 0 takes it away again. This one arrives
    // before the window is opened.
    reply(1622, BodyBuilder().u16(38).u8(1));
    open();
    ASSERT_EQ(rows(), (Texts{L("str3455") + " 0 1", "5044.png 64 1", "5061.png 0 1"}));
    EXPECT_EQ(labels(0), (Texts{L("str3455"), "0 / 1", L("str9188"), L("str3456")}));
    ASSERT_TRUE(button(0));
    EXPECT_EQ(button(0)->getTitle(), L("str30040"));
    EXPECT_EQ(pressRow(0), Texts{"1622 u16:38"});
    // The press only asks. The panel goes when the answer arrives, which rebuilds the open list
    // without a further call.
    EXPECT_EQ(rows().size(), 3u) << "the press leaves the panel";
    reply(1622, BodyBuilder().u16(38).u8(0));
    EXPECT_EQ(rows(), (Texts{"5044.png 64 1", "5061.png 0 1"}));
}

// 354 is the last version without the invitation panel, and 355 below is the first with it.
class RewardHallAt354 : public RewardHallTest {
protected:
    int version() const override { return 354; }
};

TEST_F(RewardHallAt354, NoInvitationPanel) {
    award({51, 5013, 0});
    // The panel's unlock is given here too, so the version alone keeps it out.
    host.mapLayerState().setUnlocked(268, true);
    open();
    EXPECT_EQ(rows(), (Texts{"5061.png 0 1", "5013.png 51 1"}));
}

class RewardHallAt355 : public RewardHallTest {
protected:
    int version() const override { return 355; }
};

TEST_F(RewardHallAt355, InvitationPanelAboveTheGiftCode) {
    award({64, 5044, 1});
    award({51, 5013, 0});
    host.mapLayerState().setUnlocked(268, true);
    open();
    // The panel stands under the bright arena award but above the gift code, with tag 0 because it
    // has no award type.
    EXPECT_EQ(rows(), (Texts{"5044.png 64 1", L("str3471") + " 0 1", "5061.png 0 1", "5013.png 51 1"}));
    EXPECT_EQ(labels(1), (Texts{L("str3471"), L("str3472"), L("str30125")}));
    ASSERT_TRUE(button(1));
    EXPECT_EQ(button(1)->getTitle(), L("str3473"));
    EXPECT_EQ(pressRow(1), Texts{"1622 u16:39"});
    // The press sends its request and leaves the hall open.
    EXPECT_EQ(stackTags(), std::vector<int>{11003});
    // Locking alone changes no row; the refresh after it rebuilds the list without the panel.
    host.mapLayerState().setUnlocked(268, false);
    run([] { GetPriceRefreshForC(); });
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(RewardHallTest, RowTextsAndRewardContent) {
    // The level enters two expected texts: the salary of 30 * 2000 + 5000 + 2 * 20000 = 105000 and
    // the level gift's "30 / 40".
    host.hero().setLevel(30);
    struct Case {
        Award a;
        Texts labels;
    };
    // Each case lists the row's texts in full, so a label too many fails as well. Type 206 has no
    // countdown value, so its money is 0 and only the 5 stamina show; type 62 waits with a
    // countdown of 0 and shows just its name.
    const Case cases[] = {
        {{1, 5045, 1, 0, 1, 2}, {L("str30000"), "0 / 1", L("str30120"), "105000"}},
        {{214, 5066, 1, 0, 0, 0, 1}, {L("str3284"), "0 / 1", L("str30120"), "500000", L("str30123"), "50000"}},
        {{214, 5066, 2, 0, 0, 0, 2}, {L("str3284"), "0 / 1", L("str30120"), "300000", L("str30123"), "30000"}},
        {{206, 5054, 1, 0, 3, 5, 5}, {L("str30008"), "3 / 5", L("str30122"), "5"}},
        {{206, 5054, 3, 0, 3, 5, 5}, {L("str30008"), L("str30022"), L("str30122"), "5"}},
        {{64, 5044, 1, 0, 7, 900, 12}, {L("str30003"), "0 / 1  " + L("str30020") + "12", L("str30120"), "900", L("str30121"), "7"}},
        {{25, 5022, 2, 0, 3, 7}, {L("str30002"), "3 / 7     " + L("str30023"), L("str30028")}},
        {{211, 5059, 2, 0, 0, 4}, {L("str30004"), L("str30026") + "4" + L("str30027"), L("str30029")}},
        {{62, 5036, 2, 0}, {L("str30001")}},
        {{208, 5052, 1, 0, 0, 0, 15}, {L("str30044"), "0 / 1", L("str30122"), "15"}},
        {{249, 5070, 2, 0, 0, 40}, {L("str36524"), "30 / 40"}},
        {{213, 5046, 0}, {L("str30096"), L("str30039"), L("str30124"), "20"}},
    };
    for (const Case& c : cases) {
        award(c.a);
        open();
        const int photo = c.a.photo;
        // A dimmed picture has a 1 added to its number: 5022 in state 2 is looked up as 50221.png,
        // in state 1 as 5022.png.
        const Texts got = labels(rowOf(std::to_string(photo) + (c.a.flag <= 1 ? "" : "1") + ".png"));
        EXPECT_EQ(got, c.labels) << c.a.photo << " state " << int(c.a.flag);
        // Closing the window and locking the type leaves the next case a single window and only
        // its own award.
        run([] { POP_TOP_CTRL(); });
        host.mapLayerState().setUnlocked(c.a.type, false);
    }
}

TEST_F(RewardHallTest, WaitingOnlineAndStaminaRowsCountDown) {
    award({62, 5036, 2, 90});
    open();
    ASSERT_EQ(rows(), (Texts{"5061.png 0 1", "50361.png 62 3"}));
    ASSERT_TRUE(row(1));
    // The countdown answers to the progress text's tag, 13, which shows that it took that place.
    auto countdown = ZUTypeCast::as<CountDownNode>(row(1)->getChildByTag(13));
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->getDisplayType(), DisplayTimeType_Hour_Minute_Second);
    EXPECT_EQ(countdown->getCurTime(), 90);
}

TEST_F(RewardHallTest, PressesGoToTheDispatcherExceptTheirOwn) {
    // Each award stands for one kind of press, so the list covers the plain dispatcher way, the
    // direct claim and the button without a tag.
    award({25, 5022, 2, 0, 3, 7});  // dim seven-day: untagged
    award({211, 5059, 2, 0, 0, 4});  // dim sign-in: keeps its type
    award({213, 5046, 1});           // claimable guild gift: claimed directly
    award({1, 5045, 1, 0, 1, 1});    // daily salary: the dispatcher claims kind 1
    open();
    ASSERT_EQ(rows(), (Texts{"5045.png 1 1", "5046.png 213 1", "5061.png 0 1", "50221.png 0 3", "50591.png 211 3"}));
    EXPECT_EQ(pressRow(0), Texts{"1006 u16:105 u8:1"});
    EXPECT_EQ(pressRow(1), Texts{"1006 u16:124"});
    // Without its tag the dim seven-day button sends nothing, and the next check shows that it
    // opens nothing either.
    EXPECT_EQ(pressRow(3), Texts{});
    EXPECT_EQ(stackTags(), std::vector<int>{11003});
    EXPECT_EQ(pressRow(4), Texts{"1622 u16:11"});
    // Pressed last, because it takes the hall away and the rows could not be read afterwards.
    pressRow(2);
    EXPECT_EQ(stackTags(), std::vector<int>{4431}) << "the gift code takes the hall off";
}

TEST_F(RewardHallTest, ListSwitchShowsOneListAtATime) {
    open();
    // Kind 7 stands for an unlisted kind and is expected to show the achievement list, as 3 does.
    // Ending on 1 brings the award list back for the steps below.
    for (int kind : {2, 3, 7, 1}) {
        run([kind] { GetPrice::chooseTitleButton(kind); });
        const int shown = kind == 7 ? 3 : kind;
        EXPECT_EQ(visible("11003-1"), shown == 1) << kind;
        EXPECT_EQ(visible("11003-3"), shown == 2) << kind;
        EXPECT_EQ(visible("11003-4"), shown == 3) << kind;
    }
    // A rebuild while the title list is shown renews the hidden award list only.
    award({64, 5044, 1});
    run([] { GetPrice::chooseTitleButton(2); });
    run([] { GetPriceRefreshForC(); });
    EXPECT_FALSE(visible("11003-1"));
    EXPECT_TRUE(visible("11003-3"));
    // The rows are read from list 11003-1 although it is hidden, which shows that the rebuild
    // reached it without bringing it to the front.
    EXPECT_EQ(rows(), (Texts{"5044.png 64 1", "5061.png 0 1"}));
}

TEST_F(RewardHallTest, AwardPageRebuildsOnlyWhenNewlyChosen) {
    award({64, 5044, 1});
    open();
    // A rebuild is recognised by a new row node. Holding the old one keeps it alive, so its
    // address cannot be reused and make a new row look unchanged.
    NodePtr first = row(0);
    page("11003-2", 0);
    EXPECT_NE(row(0), first) << "the first choice after the load rebuilds";
    first = row(0);
    page("11003-2", 0);
    EXPECT_EQ(row(0), first) << "the page handled last: no rebuild";
    // The close resets the page handled last to page 0, so choosing page 0 after the next opening
    // is no change.
    run([] { POP_TOP_CTRL(); });
    sentNumbers();
    open();
    first = row(0);
    page("11003-2", 0);
    EXPECT_EQ(row(0), first) << "page 0 counts as handled after a close";
    EXPECT_TRUE(visible("11003-1"));
}

TEST_F(RewardHallTest, ARebuildWithoutTheWindowKeepsNoRows) {
    award({64, 5044, 1});
    // Both calls run with no window to fill. If either kept rows, the opening below would show
    // more than the arena award and the gift code.
    run([] { GetPrice::init(); });
    EXPECT_EQ(stackTags(), std::vector<int>{});
    run([] { GetPriceRefreshForC(); });
    open();
    EXPECT_EQ(rows().size(), 2u);
}

// The tabs ask for the title and achievement views; each page's list shows with its reply; the close
// ends both views.
TEST_F(RewardHallTest, TabsAndCloseCallThePages) {
    open();
    // Drops what the opening sent, so the checks below see only the tab's request.
    sentNumbers();
    page("11003-2", 1);
    EXPECT_EQ(takeSentNumbers(), Texts{"1802 u16:1"});
    // The waiting indicator stays up until the reply, and the old list remains visible for as
    // long.
    EXPECT_TRUE(indicatorShown());
    EXPECT_TRUE(visible("11003-1")) << "a page's list shows with its reply";
    reply(1802, BodyBuilder().u16(1));
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(visible("11003-3"));
    EXPECT_FALSE(visible("11003-1"));
    page("11003-2", 2);
    EXPECT_EQ(takeSentNumbers(), Texts{"1801 u16:1"});
    reply(1801, BodyBuilder().u16(1));
    EXPECT_TRUE(visible("11003-4"));
    EXPECT_FALSE(visible("11003-3"));
    run([] { POP_TOP_CTRL(); });
    // The close sends an end for both views, title first, with 2 where the request had 1.
    EXPECT_EQ(takeSentNumbers(), (Texts{"1802 u16:2", "1801 u16:2"}));
    EXPECT_FALSE(indicatorShown());
}

// The title and achievement pages stay from client version 340; below it the awards come back.
class RewardHallAtVersion : public RewardHallTest, public ::testing::WithParamInterface<VersionGateCase> {
protected:
    // The parameter feeds SetUp through this override, so each version loads its modules anew.
    int version() const override { return GetParam().version; }
};
TEST_P(RewardHallAtVersion, ThePagesFromVersion340) {
    open();
    // Below the limit a tab must jump back to page 0 and send nothing; from the limit on it stays
    // and sends its request.
    for (int tab : {1, 2}) {
        page("11003-2", tab);
        ASSERT_TRUE(ZUTypeCast::as<ZUMultiPage>(node("11003-2")));
        EXPECT_EQ(ZUTypeCast::as<ZUMultiPage>(node("11003-2"))->selectedPageIndex(), GetParam().open ? tab : 0) << tab;
        EXPECT_EQ(sentNumbers().empty(), !GetParam().open) << tab;
        // Returns to the awards, so that each tab is chosen from the same starting page.
        if (GetParam().open) page("11003-2", 0);
    }
}
// The version just under the limit, the limit itself and the one above it.
INSTANTIATE_TEST_SUITE_P(Versions, RewardHallAtVersion,
                         ::testing::Values(VersionGateCase{339, false}, VersionGateCase{340, true}, VersionGateCase{341, true}));

class RewardHallAt339 : public RewardHallTest {
protected:
    int version() const override { return 339; }
};

TEST_F(RewardHallAt339, TitleAndAchievementPagesBringTheAwardsBack) {
    open();
    for (int tab : {1, 2}) {
        page("11003-2", tab);
        ASSERT_TRUE(ZUTypeCast::as<ZUMultiPage>(node("11003-2")));
        EXPECT_EQ(ZUTypeCast::as<ZUMultiPage>(node("11003-2"))->selectedPageIndex(), 0) << tab;
        // Beyond the page index, the award list itself must be on screen.
        EXPECT_TRUE(visible("11003-1")) << tab;
        EXPECT_EQ(sentNumbers(), Texts{}) << tab;
    }
}

}  // namespace
