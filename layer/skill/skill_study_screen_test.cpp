// The practice-skill study window: the list in parts, the pages, the study and its result.
#include "layer/skill/skill_study_screen.h"

#include "host/game/state.h"
#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sent = std::vector<std::string>;

// The members stand in the order part() writes them. level, last and canStudy each go out as one
// byte, so a test value has to stay below 256.
struct Entry {
    uint32_t photo, type;
    std::string name;
    uint32_t level, last, canStudy;
    std::optional<std::string> describe;
};

class SkillStudy : public LayerTest {
protected:
    // Later expectations rest on these values: id 1001 ends the query and heads every part, and
    // experience 350 after the text "Insight" gives the label "Insight:350".
    SkillStudy() {
        host.text().set("str8040", "Insight");
        host.text().set("str8038", "Lv %d");
        loadModules({"global000", "Commands", "SkillStudyScreen"});
        host.hero().setID(1001);
        host.hero().setExperience(350);
    }
    // Builds one list reply: the sub-action, the hero's id, a count byte, then the entries.
    // Sub-action 3 means more parts follow, 4 marks the last one. The count is taken from the
    // entries themselves, so a body whose count and content disagree has to be built by hand.
    static BodyBuilder part(uint32_t sub, const std::vector<Entry>& entries) {
        BodyBuilder b;
        b.u16(sub).u32(1001).u8(static_cast<uint32_t>(entries.size()));
        for (const Entry& e : entries) {
            b.u32(e.photo).u32(e.type).str(e.name).u8(e.level).u8(e.last).u8(e.canStudy);
            if (e.describe) b.str(*e.describe);  // absent: the body ends (the last entry)
        }
        return b;
    }
    // The photo number equals the type and the level is 4, which is the level the study request is
    // expected to carry after a press on the arrow.
    static Entry entry(uint32_t type, uint32_t canStudy = 1) {
        return {type, type, "*3Skill " + std::to_string(type), 4, 10, canStudy, "about " + std::to_string(type)};
    }
    // Ids run from 6001, so the entry in place n has the id 6000 + n: entries(13) ends with 6013.
    std::vector<Entry> entries(int n) {
        std::vector<Entry> out;
        for (int i = 1; i <= n; ++i) out.push_back(entry(static_cast<uint32_t>(6000 + i)));
        return out;
    }
    SkillStudyScreen& study() { return *layer->module<SkillStudyScreen>(); }
    // The index counts over the whole list and does not restart on a new page. It appears twice,
    // once for the cell and once for the arrow inside it: arrow(2, 13) looks for
    // "8009-800901-1-2-13-13".
    std::shared_ptr<ZUButton> arrow(int page, int index) {
        const std::string i = std::to_string(index);
        return ZUTypeCast::castNodeToButton(node("8009-800901-1-" + std::to_string(page) + "-" + i + "-" + i));
    }
};

TEST_F(SkillStudy, TheQueryCarriesTheHerosIdAndTheStudyTheSkillAndItsLevel) {
    host.call([] { sendOpenMsg_SkillStudyScreen(); });
    EXPECT_TRUE(indicatorShown());
    host.call([] { sendStudySkill_SkillStudyScreen(6001, 4); });
    // Without a level no request goes out, which is why two messages are expected after three
    // calls.
    host.call([] { sendStudySkill_SkillStudyScreen(6001, std::nullopt); });
    EXPECT_EQ(takeSent(), (Sent{"_MSG_SKILLSTUDY u16:MSG_PRACTICE_MAGIC_QUERY u32:1001",
                                "_MSG_SKILLSTUDY u16:SCRIPT_MAGICS_STUDY u32:6001 u32:4"}));
}

TEST_F(SkillStudy, PartsCollectInArrivalOrderAndTheIndicatorClosesWithTheLastPart) {
    host.call([] { sendOpenMsg_SkillStudyScreen(); });
    reply(1161, part(3, {entry(6001), entry(6002)}));
    EXPECT_EQ(stackTags(), std::vector<int>{8009}) << "the first part opens the window";
    EXPECT_EQ(titlePicture(8009), "img/titile45.png") << "the window's title";
    EXPECT_TRUE(indicatorShown());
    EXPECT_FALSE(node("8009-800901-1")) << "no pages before the last part";
    EXPECT_EQ(text("8009-800902-1"), "Insight:350");
    // A later part appends to the list already held; its own entries do not replace 6001 and 6002.
    reply(1161, part(3, {entry(6003)}));
    reply(1161, part(4, {entry(6004)}));
    EXPECT_FALSE(indicatorShown());
    ASSERT_TRUE(study().m_skillList);
    std::vector<uint32_t> types;
    for (const auto& e : *study().m_skillList) types.push_back(e.idType);
    EXPECT_EQ(types, (std::vector<uint32_t>{6001, 6002, 6003, 6004}));
    // Entry 6004 came alone in the third part, yet its place is 4, since places follow the joined
    // list.
    EXPECT_TRUE(arrow(1, 4));
    EXPECT_EQ(text("8009-800901-1-1-2-0"), "") << "icon frame";
}

TEST_F(SkillStudy, ThirteenEntriesGiveTwoPagesAndTheThirteenthIsTaggedThirteen) {
    // A single part with sub-action 4 is enough to open the window and build the pages; no query
    // has to come before it.
    reply(1161, part(4, entries(13)));
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("8009-800901-1"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 2);
    ASSERT_TRUE(node("8009-800901-1-1"));
    EXPECT_EQ(node("8009-800901-1-1")->getChildrenCount(), 12u);
    ASSERT_TRUE(node("8009-800901-1-2"));
    EXPECT_EQ(node("8009-800901-1-2")->getChildrenCount(), 1u);
    EXPECT_TRUE(arrow(2, 13));
    EXPECT_TRUE(arrow(1, 1)) << "the practice guide's step 4: 8009-800901-1-1-1-1";
}

// A page holds twelve entries, so the page count is the entry count divided by 12 and rounded up:
// 12 gives 1, 24 gives 2 without an empty third page, and 25 gives 3 with one entry on the last.
TEST_F(SkillStudy, TwelveEntriesFillAPageAndTwentyFourTwo) {
    struct Case {
        size_t entries;
        int pages;
        size_t onLast;  // entries on the last page
    };
    for (const Case c : {Case{12, 1, 12}, Case{24, 2, 12}, Case{25, 3, 1}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.entries);
        reply(1161, part(4, entries(static_cast<int>(c.entries))));
        auto box = ZUTypeCast::castNodeToPageScrollBox(node("8009-800901-1"));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->getPageCount(), c.pages);
        const std::string last = "8009-800901-1-" + std::to_string(c.pages);
        ASSERT_TRUE(node(last));
        EXPECT_EQ(node(last)->getChildrenCount(), c.onLast);
        EXPECT_TRUE(arrow(c.pages, static_cast<int>(c.entries))) << "the last entry, in its page's last place";
        // Closing the window drops its list, so the next case counts its own entries alone.
        host.call([] { removeAllWindwoController(); });
    }
}

TEST_F(SkillStudy, AListWithoutEntriesShowsTheWindowAndNoPage) {
    // An empty part still counts as a part: the first one opens the window, and the last one
    // builds the scroll box, here with zero pages.
    reply(1161, part(3, {}));
    reply(1161, part(4, {}));
    EXPECT_EQ(stackTags(), std::vector<int>{8009});
    EXPECT_TRUE(node("8009-800902-1"));
    ASSERT_TRUE(ZUTypeCast::castNodeToPageScrollBox(node("8009-800901-1")));
    EXPECT_EQ(ZUTypeCast::castNodeToPageScrollBox(node("8009-800901-1"))->getPageCount(), 0);
}

TEST_F(SkillStudy, OnlyFlagOneLightsAnArrow) {
    struct Case {
        uint32_t listFlag;
        uint32_t resultFlag;  // 16 bits in a result
        bool lit;
    };
    // The last row tells a full comparison from a narrowed one: 257 is 0x0101, so its low byte is
    // 1, and a flag cut to eight bits would light the arrow.
    const Case cases[] = {{1, 1, true}, {0, 0, false}, {2, 2, false}, {1, 257, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resultFlag);
        reply(1161, part(4, {entry(6001, c.listFlag)}));
        auto a = arrow(1, 1);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->getIsTouchEnabled(), c.listFlag == 1);
        EXPECT_EQ(a->getBackgroundImage(), RES(c.listFlag == 1 ? "img/skillarrow.png" : "img/skillarrowgray.png"));
        // A result holds the new name, the old id, the new id, the level, a 16-bit flag, the photo
        // and the description, then a count of id and flag pairs. Here both ids are 6001 and no
        // pairs follow, so the flag is what decides the arrow.
        reply(1161, BodyBuilder().u16(2).str("").u32(6001).u32(6001).u8(5).u16(c.resultFlag).u32(6001).str("").u8(0));
        // The result rebuilds the page, so the button has to be looked up again; the pointer taken
        // before still holds the old one.
        a = arrow(1, 1);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->getIsTouchEnabled(), c.lit);
        // tryPress answers with an empty value when the press goes through, so empty has to agree
        // with a lit arrow.
        EXPECT_EQ(tryPress("8009-800901-1-1-1-1").empty(), c.lit);
        host.call([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    }
}

TEST_F(SkillStudy, AResultTakesTheOldIdsEntryAndItsPairsAndClosesTheIndicator) {
    // 6002 starts unable to be studied and 6003 able, so the two pairs in the result have
    // something to turn round in each direction.
    reply(1161, part(4, {entry(6001), entry(6002, 0), entry(6003)}));
    press("8009-800901-1-1-1-1");
    EXPECT_EQ(takeSent(), Sent{"_MSG_SKILLSTUDY u16:SCRIPT_MAGICS_STUDY u32:6001 u32:4"});
    EXPECT_TRUE(indicatorShown());
    // The result has no field for experience. The hero's value is changed before the reply
    // arrives, and the label can show 300 only if the window reads the hero again.
    host.hero().setExperience(300);
    // The entry is found by the old id 6001 and takes the new id 6011. The two pairs after it then
    // set the flags of other entries: 6002 to 1 and 6003 to 0.
    reply(1161, BodyBuilder()
                    .u16(2).str("*3Skill 6001+").u32(6001).u32(6011).u8(5).u16(0).u32(77).str("new about")
                    .u8(2).u32(6002).u16(1).u32(6003).u16(0));
    EXPECT_FALSE(indicatorShown());
    const auto& list = *study().m_skillList;
    EXPECT_EQ(list[0].idType, 6011u);
    EXPECT_EQ(list[0].szName, "*3Skill 6001+");
    EXPECT_EQ(list[0].ucLevel, 5);
    EXPECT_EQ(list[0].nPhoto, 77u);
    EXPECT_EQ(list[0].szDescribe, "new about");
    EXPECT_EQ(list[1].ucCanStudy, 1);
    EXPECT_EQ(list[2].ucCanStudy, 0);
    EXPECT_EQ(text("8009-800902-1"), "Insight:300");
    EXPECT_TRUE(arrow(1, 2)->getIsTouchEnabled()) << "the page shown is rebuilt";
    EXPECT_FALSE(arrow(1, 3)->getIsTouchEnabled());
    // The arrow lies inside its cell and both take presses: the arrow's touch area is scaled up to
    // 1.5, while the cell's is cut to 0.65 and keeps its full height.
    EXPECT_DOUBLE_EQ(arrow(1, 2)->getTouchRectScale(), 1.5);
    auto cell = ZUTypeCast::castNodeToButton(node("8009-800901-1-1-2"));
    ASSERT_TRUE(cell);
    EXPECT_DOUBLE_EQ(cell->getTouchRectScale(), 0.65);
    EXPECT_DOUBLE_EQ(cell->getTouchRectScaleY(), 1);
}

TEST_F(SkillStudy, AResultWithoutANameOrADescriptionKeepsTheOldOnes) {
    reply(1161, part(4, {entry(6001)}));
    reply(1161, BodyBuilder().u16(2).u16(0xFFFF));  // cut at once: nothing changes
    EXPECT_EQ((*study().m_skillList)[0].idType, 6001u);
    BodyBuilder r;
    r.u16(2).str("").u32(999).u32(1000).u8(1).u16(1).u32(1).str("").u8(0);  // old id matches nothing
    reply(1161, r);
    EXPECT_EQ((*study().m_skillList)[0].idType, 6001u);
    EXPECT_EQ((*study().m_skillList)[0].szName, "*3Skill 6001");
}

TEST_F(SkillStudy, ATappedCellShowsItsDescriptionWhenItHasOne) {
    std::vector<Entry> list{entry(6001), entry(6002)};
    // Only the last entry may lack its description: the body simply ends there. Missing from an
    // earlier entry, the bytes of the next one would be read in its place.
    list[1].describe.reset();
    reply(1161, part(4, list));
    // This path stops at the cell; the arrow's path has one more tag.
    press("8009-800901-1-1-2");
    EXPECT_FALSE(node("8009-800903")) << "no description, nothing shown";
    press("8009-800901-1-1-1");
    EXPECT_EQ(text("8009-800903-1"), "about 6001");
    auto box = ZUTypeCast::castNodeToTextbox(node("8009-800903-1"));
    EXPECT_TRUE(box && box->getParserDelegate());
}

TEST_F(SkillStudy, ACutEntryIsLeftOutAndACutLastPartStillEndsTheWait) {
    host.call([] { sendOpenMsg_SkillStudyScreen(); });
    BodyBuilder cutHead;
    // The missing count makes the part unusable, and its sub-action 3 says more is to come, so the
    // indicator stays.
    cutHead.u16(3).u32(1001);  // no count
    reply(1161, cutHead);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "nothing of the part is taken";
    EXPECT_TRUE(indicatorShown());
    BodyBuilder cut;
    // The count claims three entries. The first is whole, the second stops after its photo number
    // 2, and the third is absent, so one entry is kept.
    cut.u16(4).u32(1001).u8(3).u32(1).u32(6001).str("a").u8(1).u8(1).u8(1).str("d").u32(2);
    reply(1161, cut);
    EXPECT_FALSE(indicatorShown());
    ASSERT_TRUE(study().m_skillList);
    EXPECT_EQ(study().m_skillList->size(), 1u) << "the entry cut inside its type is left out";
    host.call([] { getCurentSceneNavigationController()->removeAllWindowControllers(); });
    host.call([] { sendOpenMsg_SkillStudyScreen(); });
    // Sub-action 4 alone ends the wait, even though the count is missing and no window opens.
    reply(1161, BodyBuilder().u16(4).u32(1001));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{});
    reply(1161, BodyBuilder().u16(9));  // another sub-action
    reply(1161, BodyBuilder().u8(3));   // no whole sub-action
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(SkillStudy, ClosingForgetsTheListAndClosesThroughTheSharedCloseBody) {
    int sharedCloses = 0;
    // Puts a counter in place of the shared close body, so the test can see that closing the
    // window runs it exactly once.
    host.call([&] { neighbours::define(neighbours::onClickClose, std::function<void()>([&] { ++sharedCloses; })); });
    reply(1161, part(4, {entry(6001)}));
    host.call([] { getCurentSceneNavigationController()->popWindowController(); });
    EXPECT_FALSE(study().m_skillList);
    EXPECT_FALSE(study().m_screen.isOpen());
    EXPECT_EQ(sharedCloses, 1);
    reply(1161, part(4, {entry(6002)}));
    EXPECT_EQ(study().m_skillList->size(), 1u) << "the next opening starts from an empty list";
}

TEST_F(SkillStudy, ThePracticeGuideIsLedToTheArrowThenTheCloseAndEndsWithTheWindow) {
    loadModules({"BeginnerGuide"});
    // The guide's id has to be set before initStep, which is called by name and takes no argument.
    host.reCall().setnID(236);  // GUIDE_TYPE_BOOK
    call("initStep");
    reply(1161, part(4, {entry(6001)}));
    EXPECT_EQ(getRestartGuideFlag(236), false) << "set at the push";
    // Opening the window has already set the flag to false. Turning it back to true lets the next
    // check show that the study sets it a second time.
    setRestartGuideFlag(236, true);
    press("8009-800901-1-1-1-1");
    EXPECT_EQ(getRestartGuideFlag(236), false) << "set again after the study";
    // Drops the study request, so the next check sees just what closing the window sends.
    takeSent();
    host.call([] { getCurentSceneNavigationController()->popWindowController(); });
    EXPECT_EQ(takeSent(), Sent{"_MSG_USERINFO u16:USERINFO_GUIDE_BEGIN u32:236"}) << "the guide ends";
    EXPECT_FALSE(isGuideCanStart(236));
}

}  // namespace
