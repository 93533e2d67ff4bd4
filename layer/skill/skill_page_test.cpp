// The skill page of the role window: fetching, filling, the stage and colour of a level, the right
// panel's costs and the level-up, the update reply, and replies cut short.
#include "layer/skill/skill_page_module.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"
#include "tests/support/main_screen_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Skills = std::vector<std::pair<uint32_t, uint32_t>>;  // (type, level)
using Sent = std::vector<std::string>;

// Plays the server and the player against the skill page: type and study records go into the
// tables, the tab is opened, skill lists arrive as message bodies, and buttons are pressed by tag
// path. The tables must be ready before a list arrives, because the fill that follows it looks the
// skills up and passes over those without records. Results are read from the page's nodes, from
// the public state of SkillNode1 and from the requests sent. That state belongs to the module and
// not to the window, so tests that loop over cases release it before they open the tab again.
constexpr uint32_t kHero = 1001;

// Gives the hero a known id, name and level and empties both skill tables, so the page finds just
// the records that a test adds.
class SkillPage : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        for (const char* key : {"str8145", "str5016", "str9134", "str9135", "str9136", "str9137", "str6271", "str0354", "str0460"})
            host.text().set(key, std::string("<") + key + ">");
        loadModules({"SharedDialogs", "GuidePoint", "SkillNode1", "SkillNode2"});
        hero().setID(kHero);
        hero().setName("Ann");
        hero().setLevel(30);
        tables().magicTypes().clear();
        tables().magicStudies().clear();
    }
    TableParser& tables() { return *TableParser::getSingleton(); }
    // A skill level with its type record and the study record of reaching it.
    void skillLevel(uint32_t type, uint32_t level, uint32_t money = 100, uint32_t godexp = 10, int32_t needLevel = 1) {
        // Skill ids join type and level: type 101 at level 5 is 101005, and its level-up target is
        // 101006.
        const uint32_t id = type * 1000 + level;
        MagicTypeRecord t;
        t.id = id;
        t.level = static_cast<int32_t>(level);
        t.name = "S" + std::to_string(type);
        t.description = "*1about " + std::to_string(id);
        t.faction_photo = type;
        tables().setMagicType(id, t);
        // The study record under an id holds the price of reaching that level, so a test that
        // prices the step from 5 to 6 passes the costs with level 6.
        tables().setMagicStudy(id, MagicStudyRecord{id, money, godexp, needLevel});
    }
    void partner(uint32_t id, bool fighter, int level = 20) {
        PartnerInfo p;
        p.nID = id;
        p.strName = "P" + std::to_string(id);
        p.usLevel = level;
        hero().addPartner(p);
        // A place in the formation makes a partner a fighting one. Without it he still belongs to
        // the hero but gets no page and no request.
        if (fighter) map().formationInfo().place(id);
    }
    void openTab() { run([] { SkillNode1_showMainInterfaceSkill(); }); }
    // List and update share this layout and differ in the sub-action. A skill takes 5 bytes after
    // the 7 of sub-action, owner and count, so a body with {101, 5} alone is 12 bytes long.
    static BodyBuilder body(uint32_t sub, uint32_t owner, const Skills& skills) {
        BodyBuilder b;
        b.u16(sub).u32(owner).u8(static_cast<uint32_t>(skills.size()));
        for (const auto& [type, level] : skills) b.u32(type).u8(level);
        return b;
    }
    void skillList(uint32_t owner, const Skills& skills) { reply(1818, body(0, owner, skills)); }
    void update(uint32_t owner, const Skills& skills) { reply(1818, body(1, owner, skills)); }
    SkillNode1& page() { return *layer->module<SkillNode1>(); }
    std::string cell(int pageIndex, int k) const { return "2011-1-2-17-" + std::to_string(pageIndex) + "-" + std::to_string(3 + k); }
    // The tag of cell k's button (retagged when filled).
    int buttonTag(int pageIndex, int k) const {
        NodePtr c = node(cell(pageIndex, k));
        if (!c) return -1;
        // Looks for the child by kind, since filling changes the button's tag and a fixed path
        // would miss it. A cell that is not there and a cell without a button both give -1.
        for (const auto& child : c->getChildren())
            if (ZUTypeCast::castNodeToButton(child)) return child->getTag();
        return -1;
    }
    std::string costText() const { return text("2011-1-3-8-22"); }
    static std::string stage(int s, int place) { return std::to_string(s) + "<str8145>" + std::to_string(place) + "<str5016>"; }
};

TEST_F(SkillPage, EachPartnerIsFetchedOncePerOpeningOnAnyPagingPath) {
    partner(501, true);
    partner(502, false);
    partner(503, true);
    partner(504, true);
    openTab();
    EXPECT_EQ(takeSent(), Sent{"_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_QUERY_MAGIC u32:1001"}) << "the hero on the first showing";
    EXPECT_EQ(stackTags(), std::vector<int>{2011});
    EXPECT_TRUE(indicatorShown());
    skillList(kHero, {});
    EXPECT_FALSE(indicatorShown());
    auto box = page().m_pPage.get();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 3) << "the pages of the three fighting partners, none for the hero yet";

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const std::string next = "2011-1-2-10013", previous = "2011-1-2-10012";
    // A multiset keeps repeats, so a partner asked twice would make the comparison fail where a
    // set would hide it.
    std::multiset<std::string> asked;
    auto collect = [&] {
        for (const auto& s : takeSent()) asked.insert(s);
        ZUActivityIndicator::close();
    };
    // From index 0 the walk goes 1, 2, 1, 0, 1, 2, by swipe and by button; the last two presses
    // find no further page and leave it at 2.
    const Step steps[] = {
        {"swipe on", [&] { run([&] { box->scroll(1); }); }},
        {"next", [&] { press(next); }},
        {"back", [&] { press(previous); }},
        {"back", [&] { press(previous); }},
        {"next", [&] { press(next); }},
        {"swipe on", [&] { run([&] { box->scroll(1); }); }},
        {"next at the last page", [&] { press(next); }},
        {"next at the last page", [&] { press(next); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        collect();
    }
    EXPECT_EQ(asked, (std::multiset<std::string>{"_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_QUERY_MAGIC u32:501",
                                                  "_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_QUERY_MAGIC u32:503",
                                                  "_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_QUERY_MAGIC u32:504"}))
        << "each fighting partner once, the resting one never";
    EXPECT_EQ(box->getPageIndex(), 2);
}

TEST_F(SkillPage, WithoutFightingPartnersOnlyThePageOfTheHeroIsThereAndNextDoesNothing) {
    partner(502, false);
    skillLevel(101, 5);
    openTab();
    takeSent();
    skillList(kHero, {{101, 5}});
    auto box = page().m_pPage.get();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 1);
    press("2011-1-2-10013");
    EXPECT_EQ(takeSent(), Sent{});
    EXPECT_EQ(box->getPageIndex(), 0);
}

TEST_F(SkillPage, SixCellsAtMostAndSkillsWithoutAStudyRecordArePassedOver) {
    for (uint32_t type = 101; type <= 109; ++type) skillLevel(type, 5);
    tables().setMagicStudy(102005, MagicStudyRecord{});  // a study record of id 0: no study
    openTab();
    Skills skills;
    for (uint32_t type = 101; type <= 109; ++type) skills.push_back({type, 5});
    skillList(kHero, skills);
    // Type 102 is passed over without using up a cell, yet the tags keep the places in the
    // received list: cell 2 holds the third skill and is tagged 1 x 1000 + 3. Six cells reach as
    // far as type 107, so 108 and 109 stay unshown.
    const std::vector<int> tags{buttonTag(0, 1), buttonTag(0, 2), buttonTag(0, 3), buttonTag(0, 4), buttonTag(0, 5), buttonTag(0, 6)};
    EXPECT_EQ(tags, (std::vector<int>{1001, 1003, 1004, 1005, 1006, 1007})) << "record 1, the skill's place in it";
    for (int k = 1; k <= 6; ++k) {
        ASSERT_TRUE(node(cell(0, k)));
        EXPECT_TRUE(node(cell(0, k))->getIsVisible()) << k;
    }
    EXPECT_EQ(text(cell(0, 2) + "-17"), "S103");
    EXPECT_EQ(text("2011-1-2-17-0-3"), "Ann");
    EXPECT_EQ(page().m_skillCurTag, 1001) << "the first shown skill is selected";
    EXPECT_EQ(page().m_skillLevelUpTag, 101006u);
}

TEST_F(SkillPage, TheSkillGuidesCellIsTheFirstShownSkillOfItsFifthPlace) {
    // The hero's first four skills have no study record: the guide's path names the fifth.
    for (uint32_t type = 101; type <= 105; ++type) skillLevel(type, 1);
    for (uint32_t type = 101; type <= 104; ++type) tables().magicStudies().set(type * 1000 + 1, MagicStudyRecord{});
    openTab();
    EXPECT_EQ(text("2011-1-3-9"), "str6087") << "the level-up button's title until a selection";
    skillList(kHero, {{101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}});
    // Page 0, cell 1 (tag 3 + 1), and in it the button of record 1, skill 5. The four skills
    // passed over bring the fifth into the first cell without changing its number.
    auto button = ZUTypeCast::castNodeToButton(node("2011-1-2-17-0-4-1005"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(ZUTypeCast::castNodeToButton(node("2011-1-3-9")));
}

// The hero's record is stored and counts as record 1 although nothing of it can be shown, so the
// partner's button is 2 x 1000 + 1 and his page keeps index 1. The partner's first cell is not
// selected in the hero's place.
TEST_F(SkillPage, AnOwnerWithoutShownSkillsBuildsNoHeroPageAndTheFirstPartnerKeepsIndexOne) {
    partner(501, true);
    skillLevel(201, 3);
    openTab();
    skillList(kHero, {{101, 1}});  // no table records
    skillList(501, {{201, 3}});
    EXPECT_FALSE(node("2011-1-2-17-0")) << "no page 0";
    EXPECT_EQ(buttonTag(1, 1), 2001);
    EXPECT_EQ(text("2011-1-2-17-1-3"), "P501");
    EXPECT_FALSE(page().m_skillCurTag) << "nothing selected";
    EXPECT_EQ(page().m_skillOwnerIndex, (std::map<int, uint32_t>{{0, kHero}, {1, 501}}));
}

// A second list for a known owner is dropped whole, without merging or replacing; stored levels
// change through the update message instead.
TEST_F(SkillPage, ARepeatedOwnerIsDropped) {
    skillLevel(101, 5);
    skillLevel(102, 7);
    openTab();
    skillList(kHero, {{101, 5}});
    skillList(kHero, {{102, 7}});
    ASSERT_EQ(page().m_stAllMagicInfo.size(), 1u);
    EXPECT_EQ(page().m_stAllMagicInfo[0].Data.size(), 1u);
    EXPECT_EQ(page().m_stAllMagicInfo[0].Data[0].nMagicType, 101u);
    EXPECT_EQ(text(cell(0, 1) + "-16"), "S101");
}

TEST_F(SkillPage, StageAndColourOfALevel) {
    struct Case {
        uint32_t level;
        std::string cellStage;
        ZUColor colour;
        std::optional<int> effect;  // the level effect's animation group
        std::string panelStage;      // the right panel (its record: the level itself, none above it)
    };
    // A cell's stage is (level - 1) / 20 + 1, with places 1 to 20: level 101 gives stage 6, place
    // 1, and 161 gives stage 9, place 1. The panel stops at stage 8, which begins at level 141, so
    // there 161 is place 161 - 140 = 21.
    const Case cases[] = {
        {20, stage(1, 20), {255, 255, 255, 255}, std::nullopt, "<str9134>" + stage(1, 20)},
        {21, stage(2, 1), {0, 255, 0, 255}, 1012, "<str9134>" + stage(2, 1)},
        {101, stage(6, 1), {255, 240, 160, 255}, 1030, "<str9134>" + stage(6, 1)},
        {161, stage(9, 1), {255, 240, 160, 255}, 1030, "<str9134>" + stage(8, 21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The stored list must go before the tab opens again, or the new one would be dropped as a
        // repeat of the hero's.
        layer->module<SkillNode1>()->releaseControl();
        host.call([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
        tables().magicTypes().clear();
        skillLevel(101, c.level);
        // The level above gets a study record but no type record, so the panel shows the level
        // itself: for 20 it reads stage 1, place 20, and not stage 2, place 1.
        tables().setMagicStudy(101000 + c.level + 1, MagicStudyRecord{101000 + c.level + 1, 1, 1, 1});
        openTab();
        skillList(kHero, {{101, c.level}});
        auto label = ZUTypeCast::castNodeToLabel(node(cell(0, 1) + "-22"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getString(), c.cellStage);
        EXPECT_EQ(label->getColor(), c.colour);
        ASSERT_TRUE(ZUTypeCast::castNodeToLabel(node(cell(0, 1) + "-16")));
        EXPECT_EQ(ZUTypeCast::castNodeToLabel(node(cell(0, 1) + "-16"))->getColor(), c.colour);
        auto effect = ZUTypeCast::castNodeToAnimationNode(node(cell(0, 1) + "-10-9990"));
        EXPECT_EQ(effect ? std::optional<int>(effect->getGroup()) : std::nullopt, c.effect);
        EXPECT_EQ(text("2011-1-3-12-10"), c.panelStage);
    }
}

TEST_F(SkillPage, TheCostLinesMarkWhatIsShortAndTheButtonShowsIt) {
    struct Case {
        const char* what;
        uint32_t money, godexp;
        int32_t needLevel;
        std::string lines;
        bool lit;
    };
    // The hero has 5000 money, 40 honour and level 30. A need equal to what he has is met, one
    // above it puts "*2" before that line, and a single short line greys the button. In the last
    // case the money line is empty but its "_" remains, while the level line is gone together with
    // its separator.
    const Case cases[] = {
        {"all met, money exactly enough", 5000, 40, 30, "<str9135>5000_<str9136>40_<str9137>30", true},
        {"money short", 5001, 40, 30, "*2<str9135>5001_<str9136>40_<str9137>30", false},
        {"honour and level short", 100, 41, 31, "<str9135>100_*2<str9136>41_*2<str9137>31", false},
        {"no money asked", 0, 40, 0, "_<str9136>40", true},
    };
    hero().heroInfo().dwMoney = 5000;
    hero().heroInfo().dwBattleHonor = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        skillLevel(101, 5);
        skillLevel(101, 6, c.money, c.godexp, c.needLevel);
        layer->module<SkillNode1>()->releaseControl();
        host.call([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
        openTab();
        skillList(kHero, {{101, 5}});
        EXPECT_EQ(costText(), c.lines);
        auto button = ZUTypeCast::castNodeToButton(node("2011-1-3-9"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->getTitleImage(), RES(c.lit ? "img/new00198.png" : "img/new00199.png"));
        EXPECT_EQ(button->getButtonType(), c.lit ? ZUButton::EnumBtnType9Atlas : ZUButton::EnumBtnTypeAsh);
        EXPECT_TRUE(node("2011-1-3-5-1")) << "the hero's battle honour in digits";
    }
}

// Money is checked before honour, and the first shortage ends the touch with its prompt, so
// nothing is sent. The hero's level does not stop the touch: at level 3 with 10 needed the request
// still goes out.
TEST_F(SkillPage, TheLevelUpAsksForMoneyThenHonourThenSends) {
    struct Case {
        const char* what;
        uint32_t money, honour;
        int level;
        std::string prompt;  // the point prompt's text, "" none
        Sent sent;
    };
    const Sent send{"_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_LEVEL_UP_OK u32:1001 u32:101006"};
    const Case cases[] = {
        {"both short: the money prompt only", 99, 9, 30, "<str0354>", {}},
        {"honour short", 100, 9, 30, "<str0460>", {}},
        {"equal money and honour suffice", 100, 10, 30, "", send},
        {"level short: the grey button still sends", 100, 10, 3, "", send},
    };
    skillLevel(101, 5);
    skillLevel(101, 6, 100, 10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero().heroInfo().dwMoney = c.money;
        hero().heroInfo().dwBattleHonor = c.honour;
        hero().setLevel(c.level);
        layer->module<SkillNode1>()->releaseControl();
        host.call([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
        // The prompt hangs on the scene's UI node and not on the role window, so it is removed
        // separately. Left there, the money prompt of the first case would keep the honour prompt
        // of the second from showing.
        getRunningScene()->getUINode()->removeChildByTag(788889);
        openTab();
        skillList(kHero, {{101, 5}});
        takeSent();
        press("2011-1-3-9");
        EXPECT_EQ(takeSent(), c.sent);
        EXPECT_EQ(text("788889"), c.prompt);
        EXPECT_EQ(indicatorShown(), !c.sent.empty());
        ZUActivityIndicator::close();
    }
}

// Level 25 is the last with records, since nothing exists for 101026. Unlike the grey button of a
// hero whose level is too low, this one sends nothing, and it shows no prompt either.
TEST_F(SkillPage, AtTheHighestLevelTheButtonIsGreyAndDoesNothing) {
    skillLevel(101, 25);
    openTab();
    skillList(kHero, {{101, 25}});
    EXPECT_EQ(costText(), "");
    EXPECT_EQ(text("2011-1-3-8-12000"), "<str6271>");
    auto button = ZUTypeCast::castNodeToButton(node("2011-1-3-9"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getTitleImage(), RES("img/new00199.png"));
    EXPECT_EQ(button->getButtonType(), ZUButton::EnumBtnTypeAsh);
    takeSent();
    press("2011-1-3-9");
    EXPECT_EQ(takeSent(), Sent{});
    EXPECT_FALSE(node("788889"));
}

TEST_F(SkillPage, AnUpdateRaisesTheStoredLevelAndMovesTheSelectionOn) {
    hero().heroInfo().dwMoney = 1000;
    hero().heroInfo().dwBattleHonor = 100;
    skillLevel(101, 5);
    skillLevel(101, 6);
    // Level 7 must exist: after the update to 6 it is the next target, and without it 6 would
    // count as the highest level and the second press would send nothing.
    skillLevel(101, 7);
    skillLevel(102, 2);
    openTab();
    skillList(kHero, {{101, 5}, {102, 2}});
    takeSent();
    press(cell(0, 1) + "-1001");
    press("2011-1-3-9");
    EXPECT_EQ(takeSent(), Sent{"_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_LEVEL_UP_OK u32:1001 u32:101006"});
    // Only stored types are changed: 101 goes to 6, 102 is not mentioned and stays at 2, and 999
    // is not added, so the record still has two skills.
    update(kHero, {{101, 6}, {999, 4}});  // a type never received is ignored
    EXPECT_FALSE(indicatorShown());
    const stMagicInfo1& record = page().m_stAllMagicInfo[0];
    ASSERT_EQ(record.Data.size(), 2u);
    EXPECT_EQ(record.Data[0].ucLevel, 6);
    EXPECT_EQ(record.Data[1].ucLevel, 2);
    EXPECT_EQ(text(cell(0, 1) + "-22"), stage(1, 6)) << "the selected cell shows the new level";
    EXPECT_EQ(page().m_skillLevelUpTag, 101007u) << "the target moves on";
    EXPECT_EQ(page().m_skillIdOwner, kHero);
    press("2011-1-3-9");
    EXPECT_EQ(takeSent(), Sent{"_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_LEVEL_UP_OK u32:1001 u32:101007"});
}

// The fill selects the hero's first skill while page 1 is on show. Taking the owner from the page
// shown would pair partner 501 with the hero's target 101006, so the owner must follow the
// selected cell.
TEST_F(SkillPage, AFillWhileAPartnersPageShowsLeavesTheLevelUpWithTheHero) {
    partner(501, true);
    skillLevel(101, 5);
    skillLevel(101, 6);
    skillLevel(201, 3);
    skillLevel(201, 4);
    hero().heroInfo().dwMoney = 1000;
    hero().heroInfo().dwBattleHonor = 100;
    openTab();
    skillList(kHero, {{101, 5}});
    press("2011-1-2-10013");  // page 1, asks partner 501
    ZUActivityIndicator::close();
    skillList(501, {{201, 3}});  // the host fills again: the hero's first skill is selected again
    EXPECT_EQ(page().m_pPage.get()->getPageIndex(), 1);
    EXPECT_EQ(page().m_skillCurTag, 1001);
    EXPECT_EQ(page().m_skillIdOwner, kHero) << "the owner of the selected skill, not of the page shown";
    press(cell(1, 1) + "-2001");
    EXPECT_EQ(page().m_skillIdOwner, 501u);
    // Selecting a cell moves the effect: it now lies on icon frame 9 + 1 = 10 of page 1 and is
    // gone from page 0.
    EXPECT_TRUE(node(cell(1, 1) + "-10-2013")) << "the selection effect on the page shown";
    EXPECT_FALSE(node(cell(0, 1) + "-10-2013"));
}

// The first reply counts two skills but the second lacks its level byte. The whole reply is
// dropped, the complete first skill with it, yet the indicator still goes away. The owner is not
// remembered either, so the full list that follows is accepted and not taken for a repeat.
TEST_F(SkillPage, ACutReplyChangesNothing) {
    skillLevel(101, 5);
    openTab();
    reply(1818, BodyBuilder().u16(0).u32(kHero).u8(2).u32(101).u8(5).u32(102));  // the second skill cut
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(page().m_stAllMagicInfo.empty());
    skillList(kHero, {{101, 5}});
    reply(1818, BodyBuilder().u16(1).u32(kHero).u8(1).u32(101));  // an update cut
    EXPECT_EQ(page().m_stAllMagicInfo[0].Data[0].ucLevel, 5);
    reply(1818, BodyBuilder().u16(0).u32(kHero));
    reply(1818, BodyBuilder().u16(1));
    EXPECT_EQ(page().m_stAllMagicInfo.size(), 1u);
}

TEST_F(SkillPage, ReleasingForgetsEverythingButThePageWidthAndTheNextOpeningAsksAgain) {
    partner(501, true);
    openTab();
    skillList(kHero, {});
    press("2011-1-2-10013");
    ZUActivityIndicator::close();
    run([] { getCurentSceneNavigationController()->popWindowController(); });  // the host releases the page
    EXPECT_TRUE(page().m_stAllMagicInfo.empty());
    EXPECT_TRUE(page().m_skillTmpMagicTable.empty());
    EXPECT_FALSE(SkillNode1_m_pBaseNode());
    EXPECT_GT(page().m_skillNodeSizeWidth, 0);
    // A daily task window removes 2011 itself: it forgets the node fields, then the data.
    openTab();
    skillList(kHero, {});
    EXPECT_TRUE(SkillNode1_m_pPage());
    SkillNode1_forgetNodes();
    EXPECT_FALSE(SkillNode1_m_pBaseNode());
    EXPECT_FALSE(SkillNode1_m_pDragNode());
    EXPECT_FALSE(SkillNode1_m_pPage());
    SkillNode1_wndClose();
    EXPECT_TRUE(page().m_stAllMagicInfo.empty());
    run([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    // Drops the requests of the first two openings, so that the pair below belongs to the third:
    // the hero at the opening and 501 at next, although both were asked before.
    takeSent();
    openTab();
    skillList(kHero, {});
    press("2011-1-2-10013");
    EXPECT_EQ(takeSent(), (Sent{"_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_QUERY_MAGIC u32:1001",
                                "_MSG_MAGICINFO u16:SCRIPT_MAGICTYPE_QUERY_MAGIC u32:501"}));
}

TEST_F(SkillPage, TheSkillGuideMovesOnAtTheSelectionAndTheLevelUp) {
    skillLevel(101, 5);
    skillLevel(101, 6);
    guide_point::startGuide(GUIDE_TYPE_Skill, GuidePoint_createSkill());
    guide_point::record(GUIDE_TYPE_Skill)->num = 1;  // the main screen's skill button is behind
    openTab();
    skillList(kHero, {{101, 5}});
    // No cell was touched: the selection that the fill makes is enough to take the guide from 1 to
    // 2.
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_Skill)->num, 2) << "the cell was selected";
    press("2011-1-3-9");
    EXPECT_EQ(guide_point::record(GUIDE_TYPE_Skill)->num, 3) << "the level-up";
}

}  // namespace

namespace {

// A node and everything below it, one node a line: kind, tag, z-order, place, size, shown, text.
std::string tree(const ZUNode& n, int depth = 0) {
    const ZUPoint p = n.getPosition();
    const ZUSize s = n.getContentSize();
    // Two spaces a level put the depth into the text, so a node that moves to another depth shows
    // up even when its own values stay the same.
    std::string out = std::string(static_cast<size_t>(depth) * 2, ' ') + nodeKindName(n.kind()) + " " +
                      std::to_string(n.getTag()) + " z" + std::to_string(n.getZOrder()) + " " + std::to_string(p.x) + "," +
                      std::to_string(p.y) + " " + std::to_string(s.width) + "x" + std::to_string(s.height) +
                      (n.getIsVisible() ? "" : " hidden") + " " + n.displayText() + "\n";
    for (const auto& c : n.getChildren()) out += tree(*c, depth + 1);
    return out;
}

}  // namespace

// The host fills the page after every list: a fill that shows the same skills again leaves the
// page as it was, the icon and effect of a cell the same nodes (the first cell, selected, also
// carries the selection's animation).
TEST_F(SkillPage, AFillOfTheSameSkillsLeavesThePageAsItWas) {
    skillLevel(101, 10);
    skillLevel(102, 30);
    openTab();
    skillList(kHero, {{101, 10}, {102, 30}});
    // Cell 2 is watched because the selection puts its own animation on cell 1. Its frame is 9 + 2
    // = 11, and level 30, in stage 2, is high enough to have a level effect.
    const NodePtr icon = node(cell(0, 2) + "-11-2000"), effect = node(cell(0, 2) + "-11-9990");
    ASSERT_TRUE(icon);
    ASSERT_TRUE(effect);
    ASSERT_TRUE(ZUTypeCast::castNodeToAnimationNode(effect));
    EXPECT_EQ(ZUTypeCast::castNodeToAnimationNode(effect)->getGroup(), 1012);
    const std::string before = tree(*node("2011-1-2-17"));

    // The repeated list is dropped as data, but the page is filled again from what is stored.
    skillList(kHero, {{101, 10}, {102, 30}});
    EXPECT_EQ(tree(*node("2011-1-2-17")), before);
    // The tree text cannot tell a node from an equal new one, so the pointers are compared as
    // well.
    EXPECT_EQ(node(cell(0, 2) + "-11-2000"), icon);
    EXPECT_EQ(node(cell(0, 2) + "-11-9990"), effect);
    ASSERT_TRUE(node(cell(0, 2) + "-11"));
    EXPECT_EQ(node(cell(0, 2) + "-11")->getChildrenCount(), 2u);
    EXPECT_EQ(text(cell(0, 2) + "-23"), stage(2, 10));
}
