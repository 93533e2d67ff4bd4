// The liveness page (page 1 of the daily window) and the nobility page (page 2).
#include "layer/quest/liveness_page.h"

#include "host/kit/item_tip.h"
#include "layer/quest/daily_window.h"
#include "layer/quest/quest_fixture.h"

#include <string>
#include <vector>

namespace {

// One activity record as the tests send it. The defaults describe an unlocked activity in
// progress, 5 points and 1 of 3 times done, so a test names just the fields it is about.
struct Activity {
    uint32_t id = 300;
    std::string name = "Boss";
    int32_t points = 5;
    int32_t done = 1;
    int32_t most = 3;
    uint8_t unlocked = 1;
};

class LivenessTest : public QuestTest {
protected:
    // The daily window has to be open before a liveness reply can draw into it. Whatever was sent
    // while it opened is dropped at the end, so a later takeSent holds what the test itself
    // caused.
    void SetUp() override {
        QuestTest::SetUp();
        loadModules({"Kits"});  // the event hub's second handler of _MSG_ACTIVE
        reply(_MSG_ACTQUEST, BodyBuilder().u16(46).u8(1).str(""));  // the daily window opens
        ASSERT_EQ(stackTags(), std::vector<int>{4409});
        takeSent();
    }
    NewTaskForDay5& liveness() { return *layerModule<NewTaskForDay5>(); }
    // Builds a liveness reply in wire order: sub-action, liveness today, claimed bits, count, then
    // the records, each ending in a fixed unlock level of 10. Sub 0 is a part to be continued and
    // sub 1 the end part. Passing count announces a number that differs from the records that
    // follow.
    static BodyBuilder part(uint32_t sub, uint32_t today, uint32_t flags, const std::vector<Activity>& list,
                            std::optional<uint32_t> count = std::nullopt) {
        BodyBuilder b;
        b.u16(sub).u32(today).u32(flags).u8(count.value_or(static_cast<uint32_t>(list.size())));
        for (const Activity& a : list) b.u32(a.id).str(a.name).u32(a.points).u32(a.done).u32(a.most).u8(a.unlocked).u16(10);
        return b;
    }
    // The path runs through window 4409, its page control 1, page 1, the content root 1, the chest
    // panel 3 and the list 10. Null until an end part has drawn the page.
    std::shared_ptr<ZUListBox> chests() const { return ZUTypeCast::castNodeToListBox(node("4409-1-1-1-3-10")); }
    std::shared_ptr<ZUListBox> activities() const { return ZUTypeCast::castNodeToListBox(node("4409-1-1-1-2-6")); }
    NodePtr chestRow(int n) const {
        auto list = chests();
        return list ? list->getItemAtIndex(n - 1) : nullptr;
    }
    // The claim button changes its tag with its state: 1000+n while chest n can be claimed, 6
    // otherwise. Both are tried, so chest 3 is looked up as 1003 and then as 6, and the caller
    // reads the state from the tag it gets.
    std::shared_ptr<ZUButton> claim(int n) const {
        NodePtr row = chestRow(n);
        if (!row) return nullptr;
        auto b = ZUTypeCast::castNodeToButton(row->getChildByTag(1000 + n));
        return b ? b : ZUTypeCast::castNodeToButton(row->getChildByTag(6));
    }
    // The cell of record i (from 1).
    NodePtr cell(int i) const {
        // Two records share a row, so records 1 and 2 are in row 0 and record 9 is in row (9-1)/2
        // = 4. Record 10 would fall in row 4 as well, where the missing tag 10 gives null.
        auto list = activities();
        NodePtr holder = list ? list->getItemAtIndex((i - 1) / 2) : nullptr;
        return holder ? holder->getChildByTag(i) : nullptr;
    }
    // The text of the label with this tag inside cell i, 3 for the name and 4 for the counts. A
    // missing label reads as an empty string, so a comparison with real text fails instead of
    // crashing.
    std::string cellText(int i, int tag) const {
        auto l = ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlistAndParent("10000-" + std::to_string(tag), cell(i)));
        return l ? l->getString() : "";
    }
};

// Parts of 4, 3 and 2 records make 9 activities, which need 5 rows with the right half of the last
// one empty. Each part brings its own liveness total, and the one that stays is the last, 45 after
// 1 and 2.
TEST_F(LivenessTest, PartsGatherInOrderAndTheEndPartDrawsTwoCellsARow) {
    reply(_MSG_ACTIVE, part(0, 1, 0, {{.name = "A"}, {.name = "B"}, {.name = "C"}, {.name = "D"}}));
    reply(_MSG_ACTIVE, part(0, 2, 0, {{.name = "E"}, {.name = "F"}, {.name = "G"}}));
    EXPECT_FALSE(node("4409-1-1-1")) << "drawn on the end part only";
    reply(_MSG_ACTIVE, part(1, 45, 0, {{.name = "H"}, {.name = "I"}}));
    ASSERT_TRUE(activities());
    EXPECT_EQ(activities()->itemCount(), 5);
    EXPECT_EQ(cellText(1, 3), "A");
    EXPECT_EQ(cellText(9, 3), "I");
    // The tenth cell would be the right half of the fifth row.
    EXPECT_FALSE(cell(10));
    EXPECT_EQ(cellText(1, 4), "5 points 1/3");
    EXPECT_EQ(liveness().m_dwTodayActive, 45u);
    EXPECT_TRUE(node("4409-1-1-1-3-8")) << "the liveness digits";
}

// A chest is in one of three states. Claimable: tag 1000+n, visible and active. Claimed: tag 6,
// visible, grey and retitled. Out of reach: tag 6, hidden, with the caption at tag 100 in its
// place.
TEST_F(LivenessTest, ChestStatesComeFromTheLivenessAndTheClaimedBits) {
    struct Case {
        uint32_t today, flags;
        std::vector<int> claimable, claimed;
    };
    // 44 and 45 sit on either side of chest 2's threshold, which shows that reaching the number
    // exactly is enough. Claimed bits count from bit 0 for chest 1, so 0b10000001 means chests 1
    // and 8. A claimed chest is not claimable, however high the liveness is.
    for (const Case& c : {Case{44, 0, {1}, {}}, Case{45, 0, {1, 2}, {}}, Case{300, 1, {2, 3, 4, 5, 6, 7, 8}, {1}},
                          Case{300, 0b10000001, {2, 3, 4, 5, 6, 7}, {1, 8}}}) {
        SCOPED_TRACE(c.today);
        // The window stays open between cases, so each end part also has to replace the states
        // that the previous case drew.
        reply(_MSG_ACTIVE, part(1, c.today, c.flags, {}));
        ASSERT_TRUE(chests());
        ASSERT_EQ(chests()->itemCount(), 8);
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(n);
            const bool claimable = std::count(c.claimable.begin(), c.claimable.end(), n) > 0;
            const bool claimed = std::count(c.claimed.begin(), c.claimed.end(), n) > 0;
            auto b = claim(n);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->getTag(), claimable ? 1000 + n : 6);
            EXPECT_EQ(b->getIsVisible(), claimable || claimed);
            EXPECT_EQ(b->getButtonType(), claimed ? ZUButton::EnumBtnTypeAsh : ZUButton::EnumBtnType9Atlas);
            if (claimed) {
                EXPECT_EQ(b->getTitle(), L("str3462"));
            }
            if (!claimable && !claimed) {
                EXPECT_EQ(textBelow(chestRow(n), "100"), L("str3484"));
            }
        }
        // Chest 2 shows its threshold while it is out of reach, at 44, and an empty text from 45
        // on.
        EXPECT_EQ(textBelow(chestRow(2), "101"), c.today < 45 ? "45" : "");
    }
}

// The click sends the request and leaves the button as it was; the reply is what turns it grey.
// With 80 liveness chest 3 is in reach, since its threshold is 70, the number the notice shows.
TEST_F(LivenessTest, AClaimSendsTheChestAndTheReplyGreysItsButton) {
    reply(_MSG_ACTIVE, part(1, 80, 0, {}));
    auto b = claim(3);
    // The same button pointer is checked before and after the reply, so the claim has to change
    // the existing button and not draw a new row.
    run([b] { b->click(); });
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTIVE u16:ACTION_ACTIVE_GETAWARD u8:3"}));
    EXPECT_EQ(b->getButtonType(), ZUButton::EnumBtnType9Atlas) << "active until the reply";
    reply(_MSG_ACTIVE, BodyBuilder().u16(2).u32(3));
    EXPECT_EQ(b->getButtonType(), ZUButton::EnumBtnTypeAsh);
    EXPECT_EQ(b->getTitle(), L("str3462"));
    EXPECT_EQ(host.messagesShown().back(), "Chest claimed: 70 liveness");
    host.messagesShown().clear();
    // 0, 9 and the largest 32-bit value name no chest row. Chest 5 has a row, but at 80 liveness
    // its button is not active. None of them may produce a notice.
    for (uint32_t chest : {0u, 5u, 9u, 4294967295u}) reply(_MSG_ACTIVE, BodyBuilder().u16(2).u32(chest));
    EXPECT_TRUE(host.messagesShown().empty()) << "no row or no active button: no notice";
}

// The limit is inclusive: 100 records are read, and 101 are refused together, not cut down to the
// first 100.
TEST_F(LivenessTest, APartAnnouncingMoreThan100ActivitiesIsNotRead) {
    reply(_MSG_ACTIVE, part(1, 30, 0, std::vector<Activity>(100)));
    EXPECT_EQ(liveness().m_NewTaskForDay5_dayKitList->size(), 100u);
    // Closing and reopening the window clears the list and the page drawn by the first half.
    // Otherwise the 100 records would still be held and the check that nothing is drawn would find
    // the old page.
    removeWindowCtrlByTag(4409);
    reply(_MSG_ACTQUEST, BodyBuilder().u16(46).u8(1).str(""));
    reply(_MSG_ACTIVE, part(1, 60, 3, std::vector<Activity>(101)));
    // The list is held but empty, which differs from having no list: getFlg is true for it.
    EXPECT_TRUE(liveness().m_NewTaskForDay5_dayKitList->empty());
    EXPECT_EQ(liveness().m_dwTodayActive, 60u) << "the totals are stored";
    EXPECT_FALSE(node("4409-1-1-1")) << "nothing drawn";
}

// The five records cover the cases of a cell: finished beyond its maximum, locked, a maximum of 0,
// open with a shortcut, and an id without an icon.
TEST_F(LivenessTest, ActivityColoursAndShortcuts) {
    // Set before the reply, because the cell takes its icon from the unlock record while the page
    // is being drawn.
    map().setUnlockInfo(UnlockInfo{.usType = UNLOCK_TYPE_TYPE6, .nPhoto = 5017});  // its icon from its record
    reply(_MSG_ACTIVE, part(1, 10, 0,
                           {{.id = 12, .done = 7, .most = 5}, {.id = 12, .unlocked = 0}, {.id = 12, .done = 0, .most = 0},
                            {.id = UNLOCK_TYPE_TYPE6, .done = 0, .most = 2}, {.id = 9999}}));
    // 7 done of 5 is shown as 5/5, and the counts turn green because the activity is finished.
    EXPECT_EQ(cellText(1, 4), "5 points 5/5");
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlistAndParent("10000-4", cell(1))));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlistAndParent("10000-4", cell(1)))->getColor(), color_green);
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlistAndParent("10000-3", cell(2))));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(ZUFunction::getUiNodeByIdlistAndParent("10000-3", cell(2)))->getColor(), color_red);
    ASSERT_TRUE(cell(5));
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(cell(5)->getChildByTag(2)));
    EXPECT_EQ(ZUTypeCast::castNodeToButton(cell(5)->getChildByTag(2))->getTitleImage(), RES("MainInterfaceImg/5010.png"))
        << "no icon: the first image and no shortcut";
    // The icon button of a cell with a shortcut is found under the record's number i, while the
    // iconless cell 5 keeps it under tag 2. A failed ASSERT leaves just this lambda, so the
    // remaining touches still run.
    auto touch = [&](int i) {
        ASSERT_TRUE(cell(i));
        auto b = ZUTypeCast::castNodeToButton(cell(i)->getChildByTag(i));
        ASSERT_TRUE(b) << i;
        run([b] { b->click(); });
    };
    // A finished activity answers with a message and goes nowhere. Record 3, with 0 of 0, gets the
    // same message because 0 done already meets a maximum of 0; the locked record 2 gets a
    // different one.
    touch(1);
    EXPECT_EQ(host.messagesShown().back(), L("str0343"));
    touch(2);
    EXPECT_EQ(host.messagesShown().back(), L("str3159"));
    touch(3);
    EXPECT_EQ(host.messagesShown().back(), L("str0343"));
    EXPECT_EQ(stackTags(), std::vector<int>{4409});
    // Drops what was sent so far, so the next check sees the requests of the fourth shortcut
    // alone.
    takeSentNumbers();
    touch(4);
    EXPECT_EQ(takeSentNumbers(), (std::vector<std::string>{"1530 u16:12"})) << "the arena asks its rank";
    EXPECT_TRUE(stackTags().empty());
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(liveness().m_NewTaskForDay5_dayKitList, std::nullopt) << "the close reset the page";
}

// This shortcut leads to page 0 of the same window. The window therefore stays open, yet the
// liveness list is dropped as it is on a close, and coming back to page 1 asks for it again.
TEST_F(LivenessTest, TheDailyQuestShortcutStaysAndDropsTheList) {
    reply(_MSG_ACTIVE, part(1, 10, 0, {{.id = UNLOCK_TYPE_TYPE8, .done = 0, .most = 1}}));
    host.resources().addVirtualFile("MainInterfaceImg/77.png");
    map().setUnlockInfo(UnlockInfo{.usType = UNLOCK_TYPE_TYPE8, .nPhoto = 77});
    // An end part without records adds nothing to the held list but draws the page again. Cell 1
    // is therefore still there, this time with the icon.
    reply(_MSG_ACTIVE, part(1, 10, 0, {}));  // drawn again, now with the icon of its record
    ASSERT_TRUE(cell(1));
    auto b = ZUTypeCast::castNodeToButton(cell(1)->getChildByTag(1));
    ASSERT_TRUE(b);
    run([b] { b->click(); });
    EXPECT_EQ(stackTags(), std::vector<int>{4409});
    ASSERT_TRUE(ZUTypeCast::castNodeToMultiPage(node("4409-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(node("4409-1"))->selectedPageIndex(), 0);
    EXPECT_EQ(liveness().m_NewTaskForDay5_dayKitList, std::nullopt);
    takeSent();
    // With no list held, turning to the page sends the request again.
    page("4409-1", 1);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_ACTIVE u16:ACTION_ACTIVE_SHOW"}));
}

// The step is held at both ends: down at 0 stays at 0, and nine presses of up stop at 7. Each step
// moves the list by 50, so 7 steps give 350, even though this list has no rows.
TEST_F(LivenessTest, TheArrowsStepTheListBetween0And7Rows) {
    page("4409-1", 1);
    reply(_MSG_ACTIVE, part(1, 10, 0, {}));
    press("4409-1-1-1-2-5");
    EXPECT_EQ(activities()->getOffset(), (ZUPoint{0, 0}));
    for (int i = 0; i < 9; ++i) press("4409-1-1-1-2-4");
    EXPECT_EQ(liveness().Value, 7);
    EXPECT_EQ(activities()->getOffset(), (ZUPoint{0, 350}));
}

TEST_F(LivenessTest, ASlotTipMatchesItsLabel) {
    reply(_MSG_ACTIVE, part(1, 10, 0, {}));
    // Slot buttons are numbered 10n+slot, so 32 is the second slot of chest 3, and its label has
    // tag 8.
    auto money = ZUTypeCast::castNodeToButton(chestRow(3)->getChildByTag(32));
    ASSERT_TRUE(money);
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(money->getChildByTag(8)));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(money->getChildByTag(8))->getString(), "12" + L("str0285"));
    run([money] { money->click(); });
    auto item = std::dynamic_pointer_cast<ItemTipWindow>(node("888888"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getTipKind(), 1);
    // The label gives the amount in units of 10,000 and the tip gives it in full: 12 on the label
    // is 120000 in the tip.
    EXPECT_EQ(item->getAmount(), 120000u);
}

// ---- nobility

struct Tier {
    uint32_t id;
    int32_t stars = 1;
    int32_t need = 0;
    std::string name = "Tier";
    std::vector<uint32_t> attrs = {4920, 4210, 4570, 4580, 4110, 1};
};

class NobilityTest : public LivenessTest {
protected:
    // Builds a nobility reply in wire order: sub-action, current tier id, total liveness, count,
    // then the tiers. Each attribute's value is made from its type as type % 100 + 1, so 4920 gets
    // 21 and 4210 gets 11.
    static BodyBuilder tiers(uint32_t sub, uint32_t current, uint32_t total, const std::vector<Tier>& list,
                             std::optional<uint32_t> count = std::nullopt) {
        BodyBuilder b;
        b.u16(sub).u32(current).u32(total).u8(count.value_or(static_cast<uint32_t>(list.size())));
        for (const Tier& t : list) {
            b.u32(t.id).u32(t.stars).u32(t.need).str(t.name);
            for (uint32_t a : t.attrs) b.u32(a).u32(a % 100 + 1);
        }
        return b;
    }
    std::string nobility(const std::string& path) const { return "4409-1-2-" + path; }
    std::shared_ptr<ZUListBox> tierList() const { return ZUTypeCast::castNodeToListBox(node(nobility("1-2-7"))); }
    // The name on the list entry at a 0-based position, or an empty string when the list or the
    // entry is missing.
    std::string tierName(int position) const {
        auto list = tierList();
        NodePtr row = list ? list->getItemAtIndex(position) : nullptr;
        auto l = row ? ZUTypeCast::castNodeToLabel(row->getChildByTag(3)) : nullptr;
        return l ? l->getString() : "";
    }
};

// The tiers arrive as 30, 10, 20 and are shown as 10, 20, 30. The end part here is empty: it
// brings no tier, yet it is what sorts and draws those gathered before.
TEST_F(NobilityTest, TiersAreListedByIdAndTheCurrentOneIsSelected) {
    reply(_MSG_NOBILITY, tiers(0, 20, 50, {{.id = 30, .name = "C"}, {.id = 10, .name = "A"}, {.id = 20, .name = "B"}}));
    EXPECT_FALSE(tierList()) << "built on the last part";
    reply(_MSG_NOBILITY, tiers(1, 20, 50, {}));
    ASSERT_TRUE(tierList());
    EXPECT_EQ((std::vector<std::string>{tierName(0), tierName(1), tierName(2)}), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(text(nobility("1-3-10")), "B");
    EXPECT_EQ(text(nobility("1-9")), L("str3478") + "50");
    ASSERT_TRUE(node(nobility("1-4-18")));
    EXPECT_FALSE(node(nobility("1-4-18"))->getIsVisible()) << "the current tier: no promotion";
}

// With a total of 50, the tier needing 40 is in reach and the one needing 60 is not. The current
// id changes from 999999 to 5 to 20, which takes the promote button through its grey, active and
// hidden states.
TEST_F(NobilityTest, ReachableTiersGlowUnreachableOnesAreCoveredAndPromoteSendsTheSelectedTier) {
    page("4409-1", 2);
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_NOBILITY u16:ACTION_NOBILITYDATA_BEGIN"}));
    reply(_MSG_NOBILITY, tiers(1, 999999, 50, {{.id = 10}, {.id = 20, .need = 40}, {.id = 30, .need = 60}}));
    EXPECT_EQ(text(nobility("1-4-17")), "0") << "an id above 999900: the first tier is selected";
    ASSERT_TRUE(tierList()->getItemAtIndex(2));
    EXPECT_TRUE(tierList()->getItemAtIndex(2)->getChildByTag(889)) << "needs 60 of 50";
    ASSERT_TRUE(tierList()->getItemAtIndex(1));
    EXPECT_FALSE(tierList()->getItemAtIndex(1)->getChildByTag(889));
    select(nobility("1-2-7"), 2);
    auto promote = ZUTypeCast::castNodeToButton(node(nobility("1-4-18")));
    ASSERT_TRUE(promote);
    EXPECT_EQ(promote->getButtonType(), ZUButton::EnumBtnTypeAsh);
    press(nobility("1-4-18"));
    EXPECT_TRUE(takeSent().empty()) << "a greyed promote does nothing";
    // Makes 5 the current id. Until now it was 999999, above the id of each listed tier, so no
    // tier in reach could have been promoted to. This reply also hides the button, and the next
    // selection shows it again.
    reply(_MSG_NOBILITY, BodyBuilder().u16(2).u32(5));
    select(nobility("1-2-7"), 1);
    EXPECT_EQ(promote->getButtonType(), ZUButton::EnumBtnType9Atlas);
    press(nobility("1-4-18"));
    EXPECT_EQ(takeSent(), (std::vector<std::string>{"_MSG_NOBILITY u16:ACTION_NOBILITYDATA_PROMOTION u32:20"}));
    ZUActivityIndicator::close();
    reply(_MSG_NOBILITY, BodyBuilder().u16(2).u32(20));
    EXPECT_FALSE(promote->getIsVisible());
}

// Attributes 4 and 5, counted from 0, share the third row. The left one has a name; the right one
// is type 1, which has none, so its label is a single space and its icon is hidden.
TEST_F(NobilityTest, SixAttributesFillThreeRowsAndANamelessOneShowsABlank) {
    reply(_MSG_NOBILITY, tiers(1, 0, 50, {{.id = 10}}));
    auto attrs = ZUTypeCast::castNodeToListBox(node(nobility("1-3-13")));
    ASSERT_TRUE(attrs);
    ASSERT_EQ(attrs->itemCount(), 3);
    NodePtr third = attrs->getItemAtIndex(2);
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(third->getChildByTag(2)));
    EXPECT_NE(ZUTypeCast::castNodeToLabel(third->getChildByTag(2))->getString(), " ");
    ASSERT_TRUE(ZUTypeCast::castNodeToLabel(third->getChildByTag(3)));
    EXPECT_EQ(ZUTypeCast::castNodeToLabel(third->getChildByTag(3))->getString(), " ");
    ASSERT_TRUE(third->getChildByTag(4));
    EXPECT_TRUE(third->getChildByTag(4)->getIsVisible());
    ASSERT_TRUE(third->getChildByTag(5));
    EXPECT_FALSE(third->getChildByTag(5)->getIsVisible());
}

// 100 is the largest count that is still read, and the end part lists all of them.
TEST_F(NobilityTest, APartOf100TiersIsReadWhole) {
    std::vector<Tier> hundred;
    for (uint32_t id = 1; id <= 100; ++id) hundred.push_back({.id = id});
    reply(_MSG_NOBILITY, tiers(1, 7, 88, hundred));
    ASSERT_TRUE(tierList());
    EXPECT_EQ(tierList()->itemCount(), 100);
}

// Pages 1 and 2 are built from replies, so each gets its end part before its captions are read.
// The expected captions are the string keys themselves.
TEST_F(NobilityTest, ThePagesCarryTheirCaptions) {
    // The tabs: daily quest, liveness, nobility, shortcuts.
    const char* const tabs[] = {"2.5/interface/new01203.png", "active/new00787.png", "2.5/interface/new01204.png", "2.5/interface/new01200.png"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tabPicture("4409-1", i), tabs[i]) << "tab " << i;
    const std::pair<const char*, const char*> daily[] = {{"4409-1-0-100-1-10000-1", "str21004"},
                                                         {"4409-1-0-100-1-10000-3", "str9155"},
                                                         {"4409-1-0-100-1-10000-6", "str21005"},
                                                         {"4409-1-0-100-2-4", "str3162"}};
    for (const auto& [path, caption] : daily) EXPECT_EQ(text(path), caption) << path;
    reply(_MSG_ACTIVE, part(1, 10, 0, {}));
    EXPECT_EQ(text("4409-1-1-1-3-7"), "str3481") << "the liveness page";
    reply(_MSG_NOBILITY, tiers(1, 7, 88, {{.id = 1}}));
    const std::pair<std::string, const char*> tiersPage[] = {{nobility("1-2-6"), "str3483"},  {nobility("1-3-12"), "str3476"},
                                                             {nobility("1-4-14"), "str3477"}, {nobility("1-4-16"), "str3480"},
                                                             {nobility("1-4-18"), "str3479"}};
    for (const auto& [path, caption] : tiersPage) EXPECT_EQ(text(path), caption) << path;
    // The shortcuts, two cells a row, each with its text box.
    std::vector<std::string> shortcuts;
    // Fifteen shortcuts at two a row need 8 rows, the last one half filled. Children are walked in
    // order, so the comparison checks the order of the shortcuts as well as their texts.
    for (int row = 0; row < 8; ++row) {
        NodePtr cells = node("4409-1-3-99-" + std::to_string(row));
        ASSERT_TRUE(cells) << row;
        for (const NodePtr& cell : cells->getChildren())
            for (const NodePtr& c : cell->getChildren())
                if (c->kind() == NodeKind::TextBox) shortcuts.push_back(c->displayText());
    }
    EXPECT_EQ(shortcuts, (std::vector<std::string>{"str3144", "str3145", "str3146", "str3147", "str3148", "str3149", "str3150", "str3151",
                                "str3152", "str3153", "str3154", "str3155", "str3156", "str3157", "str3158"}));
}

// One tier over the limit drops the whole part. Unlike the liveness list, which is then held
// empty, the tier list stays unset here, so a later visit to the page can still ask for it.
TEST_F(NobilityTest, APartAnnouncingMoreThan100TiersIsNotReadButItsTotalsAreKept) {
    std::vector<Tier> over;
    for (uint32_t id = 1; id <= 101; ++id) over.push_back({.id = id});
    reply(_MSG_NOBILITY, tiers(1, 7, 88, over));
    EXPECT_FALSE(tierList());
    auto& daily = *layerModule<NewTaskForDay>();
    EXPECT_EQ(daily.m_idCurBility, 7u);
    EXPECT_EQ(daily.m_nTotalActive, 88);
    EXPECT_EQ(daily.m_NewTaskForDay_JuwWeiList, std::nullopt);
}

}  // namespace
