/*
 * Checks the unlock gate, the search that decides which button takes a ring, and the list groups.
 * The ring tests plant buttons at chosen tag paths below the main interface, so that the search is
 * tested apart from the real bars. The gate and list tests change the unlock state of the map
 * layer and then rebuild. Several tests take the map layer or the main screen data away, because
 * the functions must then answer with null, false or an absent list.
 */
#include "layer/hud/main_screen_fixture.h"

#include "layer/framework/text_functions.h"
#include "layer/friend/friend.h"
#include "layer/gift/gift.h"

namespace {

class UnlockGate : public MainScreenTest {};

TEST_F(UnlockGate, AsksTheMapLayerAndIsClosedWithoutOne) {
    open(UNLOCK_TYPE_MAIL, 5020);
    EXPECT_TRUE(luaIsUnlock(UNLOCK_TYPE_MAIL));
    EXPECT_FALSE(luaIsUnlock(std::nullopt));
    // A missing or negative type is turned down before the map layer is asked.
    EXPECT_FALSE(luaIsUnlock(-1));
    EXPECT_FALSE(luaIsUnlock(UNLOCK_TYPE_FRIEND));
    ASSERT_NE(luaGetUnlockInfoWithType(UNLOCK_TYPE_MAIL), nullptr);
    EXPECT_EQ(luaGetUnlockInfoWithType(UNLOCK_TYPE_MAIL)->nPhoto, 5020);
    EXPECT_EQ(luaGetUnlockInfoWithType(std::nullopt), nullptr);

    host.setMapLayerPresent(false);
    EXPECT_FALSE(luaIsUnlock(UNLOCK_TYPE_MAIL));
    EXPECT_EQ(luaGetUnlockInfoWithType(UNLOCK_TYPE_MAIL), nullptr);
    EXPECT_EQ(getMainInterface(), nullptr);
    // Building without a map layer must be harmless and leave no interface node.
    build();
    EXPECT_EQ(node("5918"), nullptr);
}

// ---- rings

class Rings : public MainScreenTest {
protected:
    // A main-screen button tagged `tag` at the path (below the main interface) of its parent.
    std::shared_ptr<BtnMainInterface> plant(const std::string& parentPath, int tag) {
        NodePtr parent = getMainInterface();
        std::string walked;
        for (const std::string& step : Split(parentPath, "-")) {
            NodePtr next = parent->getChildByTag(std::stoi(step));
            // Steps that are missing are filled in with plain nodes and existing ones are reused,
            // so several buttons can be planted under one parent.
            if (!next) {
                next = ZUNode::node();
                parent->addChild(next, 0, std::stoi(step));
            }
            parent = next;
        }
        auto b = BtnMainInterface::getMainInterfaceButton(5002);
        // The tag is what the ring search compares; the photo 5002 is the same for all planted
        // buttons.
        parent->addChild(b, 0, tag);
        return b;
    }
};

TEST_F(Rings, TheFirstButtonOfTheSearchOrderTakesTheRing) {
    // The search order: lower row, upper row, top bar, left bar, second top row, reward popup,
    // activity popup. Each case plants the type in two places; only the earlier one lights.
    const std::vector<std::string> order = {"5933-1", "5933-2", "5932", "5936-12-1", "5900", "5932-1010-5914",
                                            "5932-10111-5999"};
    run([&] {
        // Seven paths make six neighbouring pairs, and together these fix the whole order. Each
        // pair has its own type, 100 to 105, so buttons left from earlier pairs cannot be found
        // instead.
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            const int type = 100 + static_cast<int>(i);
            auto first = plant(order[i], type);
            auto later = plant(order[i + 1], type);
            setLightEfficiency(type, true);
            EXPECT_TRUE(first->getApertureVisible()) << order[i];
            EXPECT_FALSE(later->getApertureVisible()) << order[i + 1];
        }
        // The last path is never the earlier one of a pair, so it is checked by itself.
        auto last = plant(order.back(), 199);
        setLightEfficiency(199, true);
        EXPECT_TRUE(last->getApertureVisible());
    });
}

TEST_F(Rings, TypeNineteenOnTheTopBarShowsTheAnimationInsteadOfTheRing) {
    run([&] {
        auto b = plant("5932", 19);
        b->addChild(ZUNode::node(), 0, 1000);  // a pointer a guide left there
        // Starts with the plain ring on and one foreign child, to show that both are gone once the
        // animation is in: exactly one child is left.
        b->setApertureVisible(true);
        setLightEfficiency(19, true);
        EXPECT_FALSE(b->getApertureVisible());
        ASSERT_EQ(b->getChildrenCount(), 1u);
        auto ani = ZUTypeCast::castNodeToAnimationNode(b->getChildren()[0]);
        ASSERT_NE(ani, nullptr);
        EXPECT_EQ(ani->getGroup(), 1044);
        setLightEfficiency(19, false);
        // Switching off removes the animation and puts nothing in its place.
        EXPECT_EQ(b->getChildrenCount(), 0u);
    });
}

TEST_F(Rings, UnreadFriendMailKeepsTheFriendsRingLit) {
    loadModules({"NewFriends"});
    run([&] {
        auto b = plant("5933-2", UNLOCK_TYPE_FRIEND);
        NewFriend_setMailScreenNum(2);
        // The request is to switch the ring off, but two unread mails turn it into switching on.
        // With the count at 0 the same request is carried out.
        setLightEfficiency(UNLOCK_TYPE_FRIEND, false);
        EXPECT_TRUE(b->getApertureVisible());
        NewFriend_setMailScreenNum(0);
        setLightEfficiency(UNLOCK_TYPE_FRIEND, false);
        EXPECT_FALSE(b->getApertureVisible());
    });
}

TEST_F(Rings, AnyRingTurnedOffEndsTheNewFunctionMark) {
    run([&] {
        plant("5933-1", UNLOCK_TYPE_WING);
        plant("5933-1", UNLOCK_TYPE_HORSE);
        setNewFunctionType(UNLOCK_TYPE_WING, true);
        EXPECT_EQ(getFunctionTipType(), UNLOCK_TYPE_WING);
        // The mark names WING, yet switching off the ring of HORSE ends it.
        setLightEfficiency(UNLOCK_TYPE_HORSE, false);
        EXPECT_EQ(getFunctionTipType(), kNoFunctionTipType);

        // Without a show flag the type is remembered and at once forgotten, its ring off.
        setNewFunctionType(UNLOCK_TYPE_HORSE);
        EXPECT_EQ(getFunctionTipType(), kNoFunctionTipType);
        // A type without a button keeps the mark (nothing was turned off).
        setNewFunctionType(UNLOCK_TYPE_SEED);
        EXPECT_EQ(getFunctionTipType(), UNLOCK_TYPE_SEED);
    });
}

TEST_F(Rings, WithoutABarButtonTheListGroupButtonIsLit) {
    run([&] {
        // Tag 1004 is 1001 plus site 3.
        auto group = plant("5933", 1004);  // the practice group's button (site 3)
        auto line = plant("5933-5914", UNLOCK_TYPE_BOOK);
        // BOOK stands only in the list under 5914, which is not one of the button paths, so the
        // search falls through to its group and lights both the group's button and the line.
        setLightEfficiency(UNLOCK_TYPE_BOOK, true);
        EXPECT_TRUE(group->getApertureVisible());
        EXPECT_TRUE(line->getApertureVisible());
        EXPECT_EQ(getInWhichSite(UNLOCK_TYPE_HERO_COPY), 2);
        EXPECT_EQ(getInWhichSite(UNLOCK_TYPE_WING), 0);
    });
}

// ---- list groups

TEST_F(UnlockGate, ListGroupsHoldTheOpenMembersInTableOrder) {
    // Absent until updateUnlockBtns has run for the first time.
    EXPECT_FALSE(getGongNengBtn().has_value());
    // LIBRARY is opened before GOOD_LUCK but expected after it, as the table lists them.
    open(UNLOCK_TYPE_LIBRARY, 0);
    open(UNLOCK_TYPE_GOOD_LUCK, 0);
    open(UNLOCK_TYPE_NORMAL_WORK, 0);
    map().setUnlocked(UNLOCK_TYPE_SEED, false);
    run([] { updateUnlockBtns(); });
    ASSERT_TRUE(getGongNengBtn().has_value());
    ASSERT_EQ(getGongNengBtn()->size(), 2u);
    EXPECT_EQ((*getGongNengBtn())[0].usType, UNLOCK_TYPE_GOOD_LUCK);
    EXPECT_EQ((*getGongNengBtn())[1].usType, UNLOCK_TYPE_LIBRARY);
    ASSERT_TRUE(getTiaoZhanBtn().has_value());
    EXPECT_TRUE(getTiaoZhanBtn()->empty());  // empty, not absent
    ASSERT_TRUE(getSheJiaoBtn().has_value());
    EXPECT_EQ((*getSheJiaoBtn())[0].usType, UNLOCK_TYPE_NORMAL_WORK);

    // Through the script call the list comes back as its length, 2, and the types joined by an
    // underscore.
    call("getGongNengBtn");
    EXPECT_EQ(host.reCall().getnID(), 2);
    EXPECT_EQ(host.reCall().getText(), std::to_string(UNLOCK_TYPE_GOOD_LUCK) + "_" + std::to_string(UNLOCK_TYPE_LIBRARY));

    run([] { freeMainScreenData(); });
    EXPECT_FALSE(getGongNengBtn().has_value());
}

TEST_F(UnlockGate, DelUnlockBtnDropsTheButtonAndRefreshesTheAwardWindow) {
    loadModules({"GetPrice"});
    open(UNLOCK_TYPE_TYPE9, 5031);
    open(UNLOCK_TYPE_ARENA_GIFT, 5044, 1);
    build();
    run([] {
        GetPrice::showGetPriceWnd();
        GetPrice::init();
    });
    // Gives -1 when the list box is missing, so a window that is not up cannot be mistaken for an
    // empty list.
    auto awards = [this] {
        auto list = ZUTypeCast::as<ZUListBox>(node("11003-1"));
        return list ? list->itemCount() : -1;
    };
    ASSERT_EQ(awards(), 2) << "the arena award and the gift code";
    ASSERT_NE(node("5918-5932-" + std::to_string(UNLOCK_TYPE_TYPE9)), nullptr);
    map().setUnlocked(UNLOCK_TYPE_TYPE9, false);
    map().setUnlocked(UNLOCK_TYPE_ARENA_GIFT, false);
    // Both functions are locked, but only TYPE9 is named as deleted. The arena award can therefore
    // vanish only through the refresh of the award window.
    map().setDelType(UNLOCK_TYPE_TYPE9);
    call("delUnlockBtn");
    EXPECT_EQ(node("5918-5932-" + std::to_string(UNLOCK_TYPE_TYPE9)), nullptr);
    EXPECT_EQ(awards(), 1) << "the hall is rebuilt";

    map().setUnlocked(UNLOCK_TYPE_ARENA_GIFT, true);
    run([] { GetPriceRefreshForC(); });
    ASSERT_EQ(awards(), 2);
    host.setMapLayerPresent(false);
    // The bars are skipped without a map layer, but the award window is still refreshed. The arena
    // gift then counts as locked, which leaves the gift code.
    call("delUnlockBtn");
    EXPECT_EQ(awards(), 1) << "rebuilt without a map layer";
}

}  // namespace
