/*
 * Presses the reward button at chosen client versions and checks the popup or the hall that
 * results. Most tests set up unlock records with member(), call show(), and then read the button
 * nodes back for their order, captions, faces, rings and positions. Tests that loop over cases
 * close the popup and reset the records between rounds, because both outlive a single show(). The
 * download gift is checked twice: its choice by edition, stage and level as a plain function, and
 * its notices and claims through the popup or a direct call.
 */
#include "layer/hud/reward_popup.h"

#include "host/kit/widgets.h"
#include "layer/framework/game_values.h"
#include "layer/hud/dispatcher_fixture.h"
#include "layer/hud/download_gift.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using Tags = std::vector<int>;

// Node paths are tags joined by "-", read from the outer node inwards.
constexpr const char* kRewardButton = "5918-5932-1010";
constexpr const char* kPopup = "5918-5932-1010-5914";

// The reward popup as client version 328 of this build's edition (CLIENT_TYPE 0) shows it.
class RewardPopup : public HudActionsAt<328> {
protected:
    void SetUp() override {
        HudActionsAt<328>::SetUp();
        host.resources().addVirtualFile("MainInterfaceImg/5061.png");  // the gift code's
        build();
        forget();
    }
    // A record of a reward-group member (open or not), whose images the pack then has.
    void member(int64_t type, int32_t photo, uint8_t byFlag = 0, bool isOpen = true, uint32_t idItemType = 0) {
        map().setUnlocked(static_cast<uint32_t>(type), isOpen);
        record(type, photo, byFlag, 0, idItemType);
        host.resources().addVirtualFile("MainInterfaceImg/" + std::to_string(photo) + ".png");
        // The second file is the alternative face, the icon number with a 1 after it, which byFlag
        // 2 and 3 ask for.
        host.resources().addVirtualFile("MainInterfaceImg/" + std::to_string(photo) + "1.png");
    }
    void show() { run([] { showTopBtn(); }); }
    NodePtr popup() const { return node(kPopup); }
    // Null when there is no popup, no child of that tag, or a child of another class, so the tests
    // assert on it before use.
    std::shared_ptr<BtnMainInterface> button(int tag) const {
        return std::dynamic_pointer_cast<BtnMainInterface>(node(std::string(kPopup) + "-" + std::to_string(tag)));
    }
    // Keeps the order in which the buttons were attached. The last one is the download gift if
    // there is one, else the gift code.
    std::vector<std::shared_ptr<BtnMainInterface>> buttons() const {
        std::vector<std::shared_ptr<BtnMainInterface>> out;
        if (auto p = popup())
            for (const auto& c : p->getChildren())
                if (auto b = std::dynamic_pointer_cast<BtnMainInterface>(c)) out.push_back(b);
        return out;
    }
    Tags tags() const {
        Tags out;
        for (const auto& b : buttons()) out.push_back(b->getTag());
        return out;
    }
    // The labels come in the order they were hung, a claim caption before a state caption.
    static Calls captionsOf(const NodePtr& b) {
        Calls out;
        if (b)
            for (const auto& c : b->getChildren())
                if (auto label = ZUTypeCast::castNodeToLabel(c)) out.push_back(label->getString());
        return out;
    }
    // Does nothing when no popup is up, so it can also follow a press that has already taken the
    // popup away.
    void closePopup() {
        if (auto p = popup()) run([p] { p->removeFromParentAndCleanup(); });
    }
};

TEST_F(RewardPopup, HangsUnderTheRewardButtonWithTheGroupTheGiftCodeAndNoDownloadYet) {
    // SIGN_IN is recorded first but comes out second below, because the popup follows the order of
    // topBtnChildType() and not that of the records.
    member(UNLOCK_TYPE_SIGN_IN, 5070);
    member(UNLOCK_TYPE_FRIENDS_GIFT, 5071, 0, false);  // closed, yet shown: every member is looked at
    member(UNLOCK_TYPE_VIP_GIFT, 0);                   // no icon
    hero().setLevel(40);                               // no graded-gift reply yet: no download entry
    auto pointer = ZUNode::node();
    ASSERT_TRUE(node(kRewardButton));
    // Stands for the guide engine's pointer, which carries this tag on the reward button.
    node(kRewardButton)->addChild(pointer, 0, 1000);
    show();

    ASSERT_TRUE(node(kRewardButton));
    EXPECT_EQ(node(kRewardButton)->getChildByTag(1000), nullptr) << "the guide pointer goes";
    auto p = std::dynamic_pointer_cast<FrameWindow>(popup());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getZOrder(), 1000);
    ASSERT_TRUE(node(kRewardButton));
    EXPECT_EQ(node(kRewardButton)->getZOrder(), 1000) << "drawn over the rest of the top bar";
    EXPECT_FALSE(p->getCloseButtonVisibled());
    EXPECT_TRUE(p->getAutoCloseOnTouchSpace());
    EXPECT_EQ(p->getAnchorPoint(), (ZUPoint{0.5, 1}));
    // Table order, then the gift code, whose tag stays unset.
    EXPECT_EQ(tags(), (Tags{static_cast<int>(UNLOCK_TYPE_FRIENDS_GIFT), static_cast<int>(UNLOCK_TYPE_SIGN_IN), 0}));
    EXPECT_EQ(captionsOf(buttons().back()), Calls{L("str20101")});

    // A group press goes to the dispatcher, which takes the popup away first.
    takeSentNumbers();
    press(std::string(kPopup) + "-" + std::to_string(UNLOCK_TYPE_SIGN_IN));
    EXPECT_EQ(takeSentNumbers(), Calls{"1622 u16:11"}) << "the sign-in list is asked";
    EXPECT_EQ(popup(), nullptr);
}

// 329 is the first version past kLastHallVersion, which makes it the edge of the hall branch.
class RewardHall : public HudActionsAt<329> {};

TEST_F(RewardHall, FromVersion329TheRewardHallOpensInsteadOfThePopup) {
    build();
    forget();
    // showTopBtn() hands over to this module, so it has to be loaded before the call.
    loadModules({"GetPrice"});
    run([] { showTopBtn(); });
    EXPECT_EQ(stackTags(), std::vector<int>{11003});
    auto awards = ZUTypeCast::as<ZUListBox>(node("11003-1"));
    ASSERT_TRUE(awards);
    EXPECT_EQ(awards->itemCount(), 1) << "filled: the gift-code row";
    EXPECT_EQ(node(kPopup), nullptr);
}

TEST_F(RewardPopup, WithoutTheRewardButtonNothingHappens) {
    ASSERT_TRUE(node("5918"));
    // Taking away the whole top bar makes the lookup of the reward button fail while the main
    // screen itself stays.
    node("5918")->removeChildByTag(hud::TAG_TOP_BAR);
    forget();
    // Taken after the bar is gone, so that a difference later on can come from show() alone.
    const Tags mainScreen = tagsAt("5918");
    show();
    EXPECT_EQ(tagsAt("5918"), mainScreen) << "nothing is put on the main screen";
    EXPECT_EQ(node("5914"), nullptr) << "nor on the UI root";
    EXPECT_EQ(stackTags(), Tags{});
}

TEST_F(RewardPopup, CaptionsFollowTheClaimAndStateTables) {
    // A non-zero idItemType has a second use: it marks the expected caption as literal text such
    // as "7/30" and not as a string key.
    struct Case {
        int64_t type;
        int32_t photo;
        uint8_t byFlag;
        const char* image;
        Calls captions;
        uint32_t idItemType = 0;
    };
    // UNLOCK_TYPE_MOODS_GIFT has no member row in the caption tables, so its cases test the match
    // by icon. Icons 5090 and 5091 have no row either, so their cases test the match by member.
    // Icons 5054 and 5059 come up under two flags each to show the tables switching.
    const Case cases[] = {
        {UNLOCK_TYPE_MOODS_GIFT, 5052, 1, "MainInterfaceImg/5052.png", {"str0482"}},
        // marked: the claim caption; the state table gives none
        {UNLOCK_TYPE_MOODS_GIFT, 5001, 0, "MainInterfaceImg/5001.png", {"str3044"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5032, 2, "MainInterfaceImg/50321.png", {"str3044"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5022, 2, "MainInterfaceImg/50221.png", {"str6208"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5029, 1, "MainInterfaceImg/5029.png", {"str3074"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5054, 2, "MainInterfaceImg/50541.png", {"7/30"}, 7},
        {UNLOCK_TYPE_MOODS_GIFT, 5055, 3, "MainInterfaceImg/50551.png", {"str6208"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5054, 1, "MainInterfaceImg/5054.png", {"str3076"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5059, 0, "MainInterfaceImg/5059.png", {"str3130"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5059, 1, "MainInterfaceImg/5059.png", {"str3125"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5057, 0, "MainInterfaceImg/5057.png", {"str3129"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5046, 1, "MainInterfaceImg/5046.png", {"str30096"}},
        {UNLOCK_TYPE_ACHIEVE_AWARD, 5090, 1, "MainInterfaceImg/5090.png", {"str20076"}},
        {UNLOCK_TYPE_ACHIEVE_AWARD, 5090, 2, "MainInterfaceImg/50901.png", {"str3129"}},
        {UNLOCK_TYPE_SOCIATY_WAR_AWARD, 5091, 0, "MainInterfaceImg/5091.png", {"str3284"}},
        {UNLOCK_TYPE_SOCIATY_WAR_AWARD, 5091, 1, "MainInterfaceImg/5091.png", {"str3284"}},
        {UNLOCK_TYPE_MOODS_GIFT, 5092, 0, "MainInterfaceImg/5092.png", {}},  // in no table
        {UNLOCK_TYPE_MOODS_GIFT, 5092, 2, "MainInterfaceImg/50921.png", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("photo " + std::to_string(c.photo) + " byFlag " + std::to_string(c.byFlag));
        member(c.type, c.photo, c.byFlag, true, c.idItemType);
        show();
        auto b = button(static_cast<int>(c.type));
        ASSERT_NE(b, nullptr);
        Calls expected;
        for (const auto& key : c.captions) expected.push_back(c.idItemType ? key : L(key));
        EXPECT_EQ(captionsOf(b), expected);
        EXPECT_EQ(b->getBackgroundImage(), c.image);
        closePopup();
        // Closing the member and setting its icon to 0 keeps its button out of the next case,
        // which may use another type.
        map().setUnlocked(static_cast<uint32_t>(c.type), false);
        record(c.type, 0);
    }
}

TEST_F(RewardPopup, RingsAndPressesOfTheEntries) {
    // byFlag 1 makes the gift due, which lights the ring and replaces the press handler.
    member(UNLOCK_TYPE_TRIBE_GIFT, 5080, 1);
    member(UNLOCK_TYPE_VIP_GIFT, 5059, 0);  // lit although nothing is due
    member(UNLOCK_TYPE_SIGN_IN, 5081, 0);
    map().setUnlocked(UNLOCK_TYPE_SIGN_IN, true);
    show();
    ASSERT_TRUE(button(UNLOCK_TYPE_TRIBE_GIFT));
    EXPECT_TRUE(button(UNLOCK_TYPE_TRIBE_GIFT)->getApertureVisible());
    ASSERT_TRUE(button(UNLOCK_TYPE_VIP_GIFT));
    EXPECT_TRUE(button(UNLOCK_TYPE_VIP_GIFT)->getApertureVisible());
    ASSERT_TRUE(button(UNLOCK_TYPE_SIGN_IN));
    EXPECT_FALSE(button(UNLOCK_TYPE_SIGN_IN)->getApertureVisible());

    // A due guild gift is claimed at once, past the dispatcher.
    press(std::string(kPopup) + "-" + std::to_string(UNLOCK_TYPE_TRIBE_GIFT));
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_GET_ARMY_GIFT"});
    EXPECT_TRUE(indicatorShown());
    ZUActivityIndicator::close();

    // The gift-code entry hands over to the gift screens, which take the popup away.
    loadModules({"CdkeyWnd"});
    // Clears the first popup away, so that buttons() below reads the one from the second show().
    closePopup();
    forget();
    show();
    auto giftCode = buttons().back();
    ASSERT_EQ(giftCode->getTag(), 0);
    // Clicked through the pointer, since the gift-code button was given no tag for a path to name.
    run([giftCode] { giftCode->click(); });
    EXPECT_NE(node("4431"), nullptr) << "the gift-code window opens";
    EXPECT_EQ(popup(), nullptr);
}

// A record's count-down past the int range reaches its button as the largest int, not wrapped
// below 0 (no count-down at all).
TEST_F(RewardPopup, ACountDownPastTheIntRangeIsTheLargestInt) {
    // 2147483648 is one past the largest int and 4294967295 the largest 32-bit value; wrapped,
    // they would be -2147483648 and -1.
    for (uint32_t seconds : {2147483648u, 4294967295u}) {
        SCOPED_TRACE(seconds);
        member(UNLOCK_TYPE_SIGN_IN, 5070);
        countDown(UNLOCK_TYPE_SIGN_IN, seconds);
        show();
        ASSERT_TRUE(button(UNLOCK_TYPE_SIGN_IN));
        EXPECT_EQ(button(UNLOCK_TYPE_SIGN_IN)->getSeconds(), 2147483647);
        closePopup();
    }
}

TEST_F(RewardPopup, ARingIsLookedForOnTheSecondTopRowFirst) {
    member(UNLOCK_TYPE_RECHARGE_GIFT, 5035, 1);
    build();  // the recharge gift also stands in the second top row
    ASSERT_NE(node("5918-5900-" + std::to_string(UNLOCK_TYPE_RECHARGE_GIFT)), nullptr);
    // Puts the ring out after build(), so a ring seen later was lit by the popup's own
    // setLightEfficiency() call.
    run([] { setLightEfficiency(UNLOCK_TYPE_RECHARGE_GIFT, false); });
    show();
    EXPECT_TRUE(ringOn("5918-5900-" + std::to_string(UNLOCK_TYPE_RECHARGE_GIFT)));
    ASSERT_TRUE(button(UNLOCK_TYPE_RECHARGE_GIFT));
    EXPECT_FALSE(button(UNLOCK_TYPE_RECHARGE_GIFT)->getApertureVisible());
}

// Buttons of the stand-in have no size, so a button's x is SX(20) + 15 per earlier button of its
// row and the rows stand at SY(25) (alone), else SY(20), SY(35), SY(50) from the bottom.
TEST_F(RewardPopup, RowsOfFiveFollowTheCountedEntries) {
    struct Case {
        int open;    // open members with records
        int closed;  // members with records that are not open: buttons, but not counted
        std::vector<double> ys;
        ZUSize size;
    };
    const std::vector<double> five25(5, 25.0);
    // Seven sizeless buttons in one row are 10 + 7 * 15 + 20 = 135 wide. The heights come from
    // layoutHeight() plus 30: 10 + 30 = 40 for one row, 60 + 30 = 90 for two and 80 + 30 = 110 for
    // three.
    const Case cases[] = {
        {4, 0, five25, {105, 40}},                                       // n = 5: one row
        {2, 4, {25, 25, 25, 25, 25, 25, 25}, {135, 40}},                 // n = 3 for 7 buttons
        {5, 0, {35, 35, 35, 35, 35, 20}, {105, 90}},                     // n = 6: five over one
        {10, 0, {50, 50, 50, 50, 50, 35, 35, 35, 35, 35, 20}, {105, 110}},  // n = 11: five, five, one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open, " + std::to_string(c.closed) + " closed");
        const auto group = topBtnChildType();
        // The first members are the open ones and the rest are closed. Icons from 5100 up are in
        // no caption table, so captions play no part here.
        for (int i = 0; i < c.open + c.closed; ++i) member(group[static_cast<size_t>(i)], 5100 + i, 0, i < c.open);
        show();
        auto bs = buttons();
        ASSERT_EQ(bs.size(), c.ys.size());
        std::vector<double> ys;
        for (const auto& b : bs) ys.push_back(b->getPosition().y);
        EXPECT_EQ(ys, c.ys);
        EXPECT_EQ(bs[0]->getPosition().x, 20);
        EXPECT_EQ(bs[1]->getPosition().x, 35);
        EXPECT_EQ(popup()->getContentSize(), c.size);
        closePopup();
        // The whole group is reset, so each case counts up from the gift code alone.
        for (int64_t type : group) {
            map().setUnlocked(static_cast<uint32_t>(type), false);
            record(type, 0);
        }
    }
}

TEST(DownloadEntry, ByEditionStageAndLevel) {
    using hud::DownloadEntry;
    struct Case {
        int clientType, stage, level;
        std::optional<DownloadEntry> entry;
    };
    // The tag holds the stage and whether it is due: 19000 and 19001 for the first, 29000 and
    // 29001 for the second. The last field is the byFlag, 2 before the gift is due and 1 once it
    // is.
    const DownloadEntry firstNotDue{19000, 5010, 2};
    const DownloadEntry firstDue{19001, 5010, 1};
    const DownloadEntry secondNotDue{29000, 5010, 2};
    const DownloadEntry secondDue{29001, 5010, 1};
    // The entry appears one level before it falls due: for client type 1 at stage 0, level 18
    // gives nothing, 19 the entry that is not yet due and 20 the due one. Client types 0 and 2 get
    // the second gift already at stage 0, and stage -1 gives none.
    const Case cases[] = {
        {1, 0, 18, std::nullopt}, {1, 0, 19, firstNotDue},   {1, 0, 20, firstDue},      {1, 1, 28, std::nullopt},
        {1, 1, 29, secondNotDue}, {1, 1, 30, secondDue},     {1, 2, 50, std::nullopt},  {1, 3, 50, std::nullopt},
        {1, -1, 50, std::nullopt}, {0, 0, 25, std::nullopt}, {0, 0, 29, secondNotDue},  {0, 0, 40, secondDue},
        {0, 1, 40, std::nullopt}, {2, 0, 30, secondDue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hud::downloadEntryFor(c.clientType, c.stage, c.level), c.entry)
            << c.clientType << " " << c.stage << " " << c.level;
}

TEST_F(RewardPopup, ANotYetDueStageSaysWhenItWillBe) {
    // Stage 0 stands for a graded-gift reply that has come in; without one there would be no
    // download entry.
    screen().downloadInfoFlg = 0;
    // One level short of 30, where this edition's gift falls due.
    hero().setLevel(29);
    const struct {
        const char* appName;
        const char* notice;
    } cases[] = {{"IOS_APPSTORE", "str9216"}, {"ANDROID_X", "str3080"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appName);
        host.settings().appName = c.appName;
        show();
        auto entry = buttons().back();
        ASSERT_EQ(entry->getTag(), 29000);
        // byFlag 2 picks the alternative face, 5010 with a 1 after it.
        EXPECT_EQ(entry->getBackgroundImage(), "MainInterfaceImg/50101.png");
        EXPECT_EQ(captionsOf(entry), Calls{L("str3081")});
        EXPECT_FALSE(entry->getApertureVisible());
        forget();
        // The press gives a notice by app name, sends nothing and takes the popup away, so the
        // next round can show a new one.
        press(std::string(kPopup) + "-" + std::to_string(29000));
        EXPECT_EQ(messages(), Calls{L(c.notice)});
        EXPECT_EQ(takeSent(), Calls{});
        EXPECT_EQ(popup(), nullptr);
    }
    // The first stage's notices (the traditional-Chinese edition's).
    const struct {
        const char* appName;
        const char* notice;
    } first[] = {{"IOS_APPSTORE", "str9215"}, {"ANDROID_X", "str3079"}};
    for (const auto& c : first) {
        host.settings().appName = c.appName;
        forget();
        // Called directly, because at CLIENT_TYPE 0 the popup never holds the first stage's tag.
        run([] { sendDownloadAward(19000); });
        EXPECT_EQ(messages(), Calls{L(c.notice)}) << c.appName;
        EXPECT_EQ(takeSent(), Calls{});
    }
}

TEST_F(RewardPopup, ADueStageIsClaimedWithItsStageAndGiftGroup) {
    screen().downloadInfoFlg = 0;
    hero().setLevel(30);
    show();
    auto entry = button(29001);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->getApertureVisible());
    EXPECT_EQ(entry->getBackgroundImage(), "MainInterfaceImg/5010.png");
    // From the claim table's row for icon 5010, as byFlag is now 1.
    EXPECT_EQ(captionsOf(entry), Calls{L("str3083")});
    press(std::string(kPopup) + "-" + std::to_string(29001));
    // The u8 is the stage: 2 for tag 29001 here, 1 for tag 19001 further down.
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_SCALE_AWARD u8:2 u32:9"});
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(popup(), nullptr);
    // Until the server's graded-gift reply, the claimed stage stays due.
    ZUActivityIndicator::close();
    // The claim leaves downloadInfoFlg as it was, so a new popup works out the same entry again.
    show();
    EXPECT_NE(button(29001), nullptr);
    closePopup();
    // The first stage's claim (the traditional-Chinese edition's).
    run([] { sendDownloadAward(19001); });
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_SCALE_AWARD u8:1 u32:9"});
}

TEST_F(RewardPopup, OtherEditionsStartTheGiftAtLevel29AndHaveNoSecondStage) {
    screen().downloadInfoFlg = 0;
    // Past level 19, where client type 1 would already have an entry, but short of 29. The single
    // tag 0 is the gift code's.
    hero().setLevel(25);
    show();
    EXPECT_EQ(tags(), Tags{0});
    closePopup();
    // At stage 1 this edition has nothing left to offer, however high the level.
    screen().downloadInfoFlg = 1;
    hero().setLevel(60);
    show();
    EXPECT_EQ(tags(), Tags{0});
}

}  // namespace
