/*
 * Feeds guide codes, raw records and dispatcher messages to the guide starters and checks what
 * they leave behind: the active guide types, the pointers, the nodes on screen and the requests
 * sent. The table-driven tests free the guides before each case, because the engine, the bag and
 * the hero live on through the whole test. Tests on order send several codes in a row, with a
 * frame between them where the loop must first take up a guide. The client version is fixed before
 * the fixture sets itself up.
 */
#include "layer/guide/guide_point_fixture.h"

#include "host/game/table_parser.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/tips.h"
#include "layer/guide/guide_paths.h"
#include "layer/hud/hud.h"

#include <functional>
#include <string>
#include <vector>

namespace gp = guide_path;
namespace gc = guide_code;

namespace {

constexpr uint32_t kWarriorWeapon = 100000105u;  // the starting weapon of profession 1

class GuideStartTest : public PointerGuideTest {
protected:
    // The escort guide's time limit on the main screen.
    bool escortLimit() {
        // Without a main screen there can be no limit, so the answer is false instead of a null
        // access.
        auto main = GameScene::getMainInterface();
        return main && main->getChildByTag(gp::kEscortLimitTag);
    }
};

// Each code's conditions met and not met: the guides it leaves active, in type order.
TEST_F(GuideStartTest, EachCodeStartsItsGuideWhenItsConditionsHold) {
    // One code with its preparation and the guide types expected afterwards; an empty list means
    // that the code must start nothing.
    struct Case {
        const char* name;
        int code;
        std::function<void()> setUp;
        std::vector<int> active;
    };
    auto none = [] {};
    // The trailing 1 is the weapon's worn position. The case with the weapon still in the bag
    // passes 0 there and must fail the inlay check.
    auto weaponWornAndRuby = [this] {
        putInBag(1, kWarriorWeapon, 0, 1);
        putInBag(2, kRuby, 7);
    };
    const Case cases[] = {
        {"instance chest", gc::GUIDE_TYPE_CHALLENGE_COPY, none, {GUIDE_TYPE_Award}},
        {"stamina", gc::GUIDE_TYPE_BUY_POWER, none, {GUIDE_TYPE_Strength}},
        {"arena", gc::GUIDE_TYPE_AREAN, none, {GUIDE_TYPE_Challenge}},
        {"money tree", gc::GUIDE_TYPE_MONEY_TREE, none, {GUIDE_TYPE_Tree}},
        {"arena gift", gc::GUIDE_TYPE_AREAN_AWARD, none, {GUIDE_TYPE_Sports}},
        {"strengthen", gc::GUIDE_TYPE_EQUIP_STRENGTHEN, none, {GUIDE_TYPE_Strong}},
        {"general-slaying", gc::GUIDE_TYPE_CUTWILL, none, {GUIDE_TYPE_Cut}},
        {"partner", gc::GUIDE_TYPE_RECRUITPARTNER, none, {GUIDE_TYPE_BlowRecruit}},
        {"mount", gc::GUIDE_TYPE_HORSE_SYS, none, {GUIDE_TYPE_Horse}},
        {"boss general", gc::GUIDE_TYPE_CALLBOSS, none, {GUIDE_TYPE_Mojiang}},
        {"titles", gc::GUIDE_TYPE_ACHIEVE, none, {GUIDE_TYPE_Title}},
        {"treasure hunt", gc::GUIDE_TYPE_CHIBI_TREASURE, none, {GUIDE_TYPE_Hunt}},
        {"porcelain", gc::GUIDE_TYPE_CELADON_EX, none, {GUIDE_TYPE_Knock}},
        {"boats", gc::GUIDE_TYPE_BORROW_ARROW_EX, none, {GUIDE_TYPE_Ship}},
        {"dungeon skill", gc::GUIDE_TYPE_LEARN_SKILL, none, {GUIDE_TYPE_CSkill}},
        {"inlay: weapon worn, ruby in the bag", gc::GUIDE_TYPE_GEM_INLAY, weaponWornAndRuby, {GUIDE_TYPE_Inlay}},
        {"inlay: weapon still in the bag", gc::GUIDE_TYPE_GEM_INLAY,
         [this] {
             putInBag(1, kWarriorWeapon, 0, 0);
             putInBag(2, kRuby, 7);
         },
         {}},
        {"inlay: no ruby", gc::GUIDE_TYPE_GEM_INLAY, [this] { putInBag(1, kWarriorWeapon, 0, 1); }, {}},
        {"inlay: another profession's weapon", gc::GUIDE_TYPE_GEM_INLAY,
         [&] {
             // The weapon of profession 1 stays worn while the hero becomes profession 2, whose
             // weapon is 100000205. The lookup finds none, so the ruby alone is not enough.
             weaponWornAndRuby();
             hero().setProfession(2);
         },
         {}},
        {"mark: a stone in the bag", gc::GUIDE_TYPE_RUNE_STONE, [this] { putInBag(3, kRuneStones[5], 2); },
         {GUIDE_TYPE_Mark}},
        {"mark: no stone", gc::GUIDE_TYPE_RUNE_STONE, none, {}},
        {"looted escort", gc::GUIDE_TYPE_LOOT_ESCORT, none, {GUIDE_TYPE_Escort}},
        {"newbie ingots", gc::GUIDE_TYPE_NEWBIE_EMONEY, none, {}},
        {"first recharge gift", gc::GUIDE_TYPE_FIRST_RECHARGE_GIFT, none, {}},
        {"2006", 2006, none, {}},
        {"online gift", gc::GUIDE_TYPE_ADDUP_ONLINE_GIFT, none, {}},
        {"seven-day gift", gc::GUIDE_TYPE_SEVEN_GIFT, none, {}},
        {"2015", 2015, none, {}},
        {"2016", 2016, none, {}},
        {"2018", 2018, none, {}},
        {"auto battle", gc::GUIDE_TYPE_AUTO_BATTLE, none, {}},
        {"official seal", gc::GUIDE_TYPE_guanyin, none, {}},
        {"below the table", 1999, none, {}},
        {"above the table", 2030, none, {}},
        {"negative", -1, none, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guides, bag, profession and battle state would carry over from the case before. They are
        // reset ahead of setUp because a setUp may change them again, as the one with another
        // profession does.
        run([] { GuidePoint_FreeAllData(); });
        host.bag().clear();
        hero().setProfession(1);
        hero().setBatter(false);
        c.setUp();
        code(c.code);
        EXPECT_EQ(activeTypes(), c.active);
        // The loop must run exactly when a guide is active, so codes with only a side effect, such
        // as auto battle, must not leave it running.
        EXPECT_EQ(loopRunning(), !c.active.empty());
    }
}

// A client of the version given, from its start.
template <int Version>
class ClientOfVersion : public GuideStartTest {
protected:
    void SetUp() override {
        // Has to precede the base SetUp, so that the client comes up with this version already in
        // its settings.
        host.settings().loadAni = Version + kClientVersionOffset;
        GuideStartTest::SetUp();
    }
};
using Version327 = ClientOfVersion<327>;
using Version328 = ClientOfVersion<kEscortGuideVersion>;

TEST_F(Version327, TheLootEscortGuideNeedsVersion328) {
    // 327 is the last version below the limit; together with the 328 test this pins the comparison
    // on both sides.
    code(gc::GUIDE_TYPE_LOOT_ESCORT);
    EXPECT_TRUE(activeTypes().empty());
    EXPECT_FALSE(escortLimit());  // not even its time limit
}

TEST_F(Version328, TheLootEscortGuideStartsWithItsTimeLimit) {
    code(gc::GUIDE_TYPE_LOOT_ESCORT);
    EXPECT_EQ(activeTypes(), std::vector<int>{GUIDE_TYPE_Escort});
    EXPECT_TRUE(escortLimit());
}

TEST_F(GuideStartTest, TheDungeonSkillGuidePointsAtTheSkillsBattleButton) {
    // The slot is optional because slot 0 and no slot are different results: a skill at position 1
    // stores 0, an unknown skill stores nothing.
    struct Case {
        int position;  // in the skill table; 0: no such skill
        std::optional<int> slot;
        const char* path;
    };
    // The slot is the position minus one. Slots 1 to 5 have a button, so positions 1 and 7 with
    // slots 0 and 6 fall just outside and give a step without a path.
    const Case cases[] = {
        {2, 1, "5002"}, {5, 4, "5005"}, {6, 5, "5006-5006"}, {1, 0, "<none>"}, {7, 6, "<none>"}, {0, std::nullopt, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        run([] { GuidePoint_FreeAllData(); });
        // Put back to false so that each case proves the code sets it, even for a skill that isn't
        // found.
        engine().m_stopAIForSkill = false;
        // Each case gets a key of its own, 702 for position 2. Key 700 is left out of the table
        // below, which makes position 0 the unknown skill.
        const uint32_t key = 700 + static_cast<uint32_t>(c.position);
        if (c.position) TableParser::getSingleton()->setMagicType(key, {key, c.position});
        code(gc::GUIDE_TYPE_LEARN_SKILL, key);
        EXPECT_TRUE(engine().m_stopAIForSkill);
        // The unknown skill runs last, after a case that stored slot 6, and must still end with no
        // slot.
        EXPECT_EQ(engine().m_skillPosition, c.slot);
        EXPECT_EQ(pathsOf(GUIDE_TYPE_CSkill), std::vector<std::string>{c.path});
    }
}

TEST_F(GuideStartTest, TheRuneStoneFirstFoundInTheListedOrderIsTheMarkGuidesCell) {
    // The stone later in the list goes into the bag first, so a search by bag order would pick
    // cell 30 and fail.
    putInBag(1, kRuneStones[4], 30);
    putInBag(2, kRuneStones[2], 20);
    code(gc::GUIDE_TYPE_RUNE_STONE);
    // Index 1 is the guide's second step, the one that points at the stone's cell.
    EXPECT_EQ(pathsOf(GUIDE_TYPE_Mark)[1], GuidePoint_bagCellPath(20));
}

TEST_F(GuideStartTest, TheInlayGuideShowsTheBottomBarOnlyWhenNoOtherGuideRuns) {
    loadModules({"MainInterface"});
    putInBag(1, kWarriorWeapon, 0, 1);
    putInBag(2, kRuby, 7);
    NodePtr bar = control(gp::kBottomBar);
    // Hidden first and asserted hidden, so that a visible bar afterwards can only come from the
    // code.
    run([] { MainInterface_hideBtn(true); });
    ASSERT_FALSE(bar->getIsVisible());
    code(gc::GUIDE_TYPE_GEM_INLAY);
    EXPECT_TRUE(bar->getIsVisible());

    run([] { GuidePoint_FreeAllData(); });
    // Hidden again because the first half brought it up. This time the arena guide is already
    // active when the inlay code arrives, so the bar must stay down.
    run([] { MainInterface_hideBtn(true); });
    code(gc::GUIDE_TYPE_AREAN);
    code(gc::GUIDE_TYPE_GEM_INLAY);
    EXPECT_FALSE(bar->getIsVisible());
    EXPECT_EQ(activeTypes(), (std::vector<int>{GUIDE_TYPE_Challenge, GUIDE_TYPE_Inlay}));
}

TEST_F(GuideStartTest, AQueuedCodeWaitsAndAnExclusiveCodeDropsTheCurrentGuide) {
    const std::string challenge(gp::kChallengeButton);
    // The buttons must be on screen before the guides run, or there would be nothing for a pointer
    // to stand on.
    control(challenge);
    control(gp::kWorldActivityButton);
    code(gc::GUIDE_TYPE_AREAN);
    // Lets the loop take up the arena guide, so that it is the current one when the next code
    // arrives.
    frame();
    code(gc::GUIDE_TYPE_EQUIP_STRENGTHEN);
    // The strengthen guide was added but waits: the current type is still the arena's.
    EXPECT_EQ(isDelGuide2(), GUIDE_TYPE_Challenge);

    code(gc::GUIDE_TYPE_CALLBOSS);
    EXPECT_EQ(activeTypes(), std::vector<int>{GUIDE_TYPE_Mojiang});
    EXPECT_TRUE(pointerAt(challenge));  // its pointer stays where it was
    run([] { GlobalFunction_luaRemoveTip(kConfirmSlotTag); });
    // The boss guide's own pointer is expected only after the loop has had a frame; clearing the
    // old guides doesn't move it there.
    frame();
    EXPECT_TRUE(pointerAt(gp::kWorldActivityButton));
}

TEST_F(GuideStartTest, TheTitleGuideStopsTheAutomaticWalk) {
    // Compared with the count before, so stops made during set-up don't matter.
    const int before = hero().walkStops();
    code(gc::GUIDE_TYPE_ACHIEVE);
    EXPECT_EQ(hero().walkStops(), before + 1);
}

TEST_F(GuideStartTest, ACodeArrivingTwice) {
    code(gc::GUIDE_TYPE_HORSE_SYS);
    code(gc::GUIDE_TYPE_HORSE_SYS);
    // The mount code clears before it queues, so the second arrival replaces the first and both
    // the active list and the queue hold one entry.
    EXPECT_EQ(activeTypes(), std::vector<int>{GUIDE_TYPE_Horse});
    EXPECT_EQ(engine().m_guidetable, std::vector<int>{GUIDE_TYPE_Horse});
    EXPECT_TRUE(loopRunning());

    run([] { GuidePoint_FreeAllData(); });
    code(gc::GUIDE_TYPE_AREAN);
    // Moves the arena guide off its first step; otherwise the step 0 checked below would prove
    // nothing about the restart.
    GuidePoint_LuaAddCount(GUIDE_TYPE_Challenge, 0);
    code(gc::GUIDE_TYPE_AREAN);
    EXPECT_EQ(stepOf(GUIDE_TYPE_Challenge), 0);  // started again
    // One end must be enough: if the second arrival had queued a copy, a guide would still be
    // active and the loop running.
    GuidePoint_EndGuide(GUIDE_TYPE_Challenge);
    EXPECT_TRUE(activeTypes().empty());
    EXPECT_FALSE(loopRunning());
}

TEST_F(GuideStartTest, ThePartnerCodeClearsEverythingFirst) {
    const std::string strengthen(gp::kStrengthenButton), role(gp::kRoleWindow);
    // These two pointers are placed directly and not by a guide, so the checks at the end show
    // that they go too, not only the guide list.
    GuidePoint_createRightGuideNode(control(strengthen));
    GuidePoint_createRightGuideNode(control(role));
    // Level and gift are prepared for the gifts guide that is added below, one more thing the
    // partner code has to clear.
    hero().setLevel(35);
    const std::string heroButton(gp::kHeroButton);
    control(heroButton);
    putInBag(9, kLevelGifts[2], 3);
    run([] { GuidePoint_AddGiftsGuide(); });
    code(gc::GUIDE_TYPE_AREAN);
    code(gc::GUIDE_TYPE_RECRUITPARTNER);
    EXPECT_EQ(activeTypes(), std::vector<int>{GUIDE_TYPE_BlowRecruit});
    EXPECT_TRUE(GuidePoint_isOpenTime());
    EXPECT_FALSE(node(heroButton + "-2000"));
    EXPECT_FALSE(pointerAt(strengthen));
    EXPECT_FALSE(pointerAt(role));
}

TEST_F(GuideStartTest, ACutRecordStartsNothing) {
    // Three cut forms: the code without its id, half a code, and no field at all. The leading 16
    // bits only name the kind of record.
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_GUIDE_BEGIN).u32(gc::GUIDE_TYPE_AREAN));
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_GUIDE_BEGIN).u16(gc::GUIDE_TYPE_AREAN));
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_GUIDE_BEGIN));
    EXPECT_TRUE(activeTypes().empty());
    // A longer record is read for its two fields.
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_GUIDE_BEGIN).u32(gc::GUIDE_TYPE_AREAN).u32(0).u32(99));
    // The extra 99 after the id is left unread and doesn't count as an error.
    EXPECT_EQ(activeTypes(), std::vector<int>{GUIDE_TYPE_Challenge});
}

TEST_F(GuideStartTest, TheAutoBattleCodeLeavesTheMarkForTheNextBattle) {
    // Checked first, so that the true below is known to come from the code.
    EXPECT_FALSE(GuidePoint_getAutoFightGuide());
    code(gc::GUIDE_TYPE_AUTO_BATTLE);
    EXPECT_TRUE(GuidePoint_getAutoFightGuide());
}

TEST_F(GuideStartTest, TheGuideMessagesOfTheDispatcher) {
    // The stream is a temporary in each call below. It lives until the end of the full expression,
    // so the raw pointer from get() is valid for the whole call but must not be kept.
    auto stream = [](const BodyBuilder& b) { return std::make_shared<ZUDataTransStream>(_MSG_USER_GUID, b.bytes()); };
    struct Case {
        const char* name;
        std::function<void()> send;
        std::vector<int> active;
    };
    // The cut gift box has the right flag and lacks only the 16-bit place, so it fails on length
    // alone. The two skills differ in the last digit, and only the listed one starts a guide.
    const Case cases[] = {
        {"gift box", [&] { GuidePoint_setStepInfo(stream(BodyBuilder().u8(OPEN_GIFTBOX).u16(5)).get()); }, {GUIDE_TYPE_NewPlayer}},
        {"another flag", [&] { GuidePoint_setStepInfo(stream(BodyBuilder().u8(1).u16(5)).get()); }, {}},
        {"cut gift box", [&] { GuidePoint_setStepInfo(stream(BodyBuilder().u8(OPEN_GIFTBOX)).get()); }, {}},
        {"no stream", [] { GuidePoint_setStepInfo(nullptr); }, {}},
        {"a first skill", [&] { GuidePoint_setStepSkillInfo(stream(BodyBuilder().u32(103007001u)).get()); }, {GUIDE_TYPE_Skill}},
        {"another skill", [&] { GuidePoint_setStepSkillInfo(stream(BodyBuilder().u32(103007002u)).get()); }, {}},
        {"no skill", [] { GuidePoint_setStepSkillInfo(nullptr); }, {}},
        {"salary opens", [] { GuidePoint_setAutoInfo(UNLOCK_TYPE_TYPE1); }, {GUIDE_TYPE_Salary}},
        {"function 1000", [] { GuidePoint_setAutoInfo(1000); }, {GUIDE_TYPE_Challenge}},
        {"strengthen opens", [] { GuidePoint_setAutoInfo(UNLOCK_TYPE_EQUIP_STRENGTHEN); }, {}},
        {"seven-day gift opens", [] { GuidePoint_setAutoInfo(UNLOCK_TYPE_SEVEN_GIFT); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Freed before each send, or the guide of an earlier message would show up in a case that
        // expects none.
        run([] { GuidePoint_FreeAllData(); });
        run(c.send);
        EXPECT_EQ(activeTypes(), c.active);
    }
}

TEST_F(GuideStartTest, TheOfficialSealEnvelopeOpensTheSealPanel) {
    loadModules({"GameCopyController"});
    // This map belongs to group 1010100, the group of the stage cached below, so the story window
    // has something to show.
    host.mapInfo().setMapID(1010105);
    // One main-story stage of group 1010100 cached.
    reply(_MSG_INSTANCE, BodyBuilder().u16(11).u32(1010100).u8(1).str("Chapter").u8(1)
                             .u32(501).str("Stage").u32(1).u8(0).u8(1).u16(1).u32(1));
    const std::string envelope = std::to_string(gp::kEnvelopeTag);
    hero().setBatter(true);
    code(gc::GUIDE_TYPE_guanyin);
    ASSERT_TRUE(node(envelope));
    EXPECT_EQ(node(envelope)->getZOrder(), -1);  // behind the battle's own nodes
    press(envelope);
    // The envelope is gone as soon as it is pressed, before the dialog has been answered.
    EXPECT_FALSE(node(envelope));
    const std::string dialog = std::to_string(kConfirmSlotTag);
    EXPECT_EQ(text(dialog), L("str21166"));
    // Showing the dialog sends nothing; the request goes out only with the press on its button
    // below.
    EXPECT_TRUE(takeSent().empty());
    press(dialog + "-1");
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_INSTANCE u16:ACTION_OPEN_CHOP"});
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{2023}) << "the main-story window of the hero's map group";
    // Removed so that the second half starts without the story window.
    run([] { removeWindowCtrlByTag(2023); });

    // Out of battle it goes in at the usual order; with a dialog already up its press shows nothing.
    hero().setBatter(false);
    // The first half's request left the indicator up, so it is closed before the envelope is tried
    // again.
    ZUActivityIndicator::close();
    code(gc::GUIDE_TYPE_guanyin);
    ASSERT_TRUE(node(envelope));
    EXPECT_EQ(node(envelope)->getZOrder(), 0);
    run([] { luashowConfirmationWindow("busy", WIN_YES); });
    press(envelope);
    EXPECT_FALSE(node(envelope));
    // The earlier dialog keeps its text, while the envelope has been used up by the press.
    EXPECT_EQ(text(dialog), "busy");
}

}  // namespace
