// The quest hub's replies and the main screen's quest buttons with their walks.
#include "layer/quest/task.h"

#include "layer/dungeon/dungeon.h"
#include "layer/quest/quest_fixture.h"

#include <string>
#include <vector>

namespace {

// Returns the live module itself, so the tests below read and clear its public fields directly.
// What one reply leaves there is still held when the next reply or loop case runs, unless
// something clears it.
Task& hub() { return *layerModule<Task>(); }

// Keeps the order of the records, because the merge tests check where a quest stands as well as
// whether it is held.
std::vector<uint32_t> idsOf(const QuestList& list) {
    std::vector<uint32_t> out;
    for (const auto& q : list.records()) out.push_back(q.idQuest);
    return out;
}

// Reads the quick list through the accessor function rather than the hub's field, and keeps the
// list order, which decides the button each quest gets.
std::vector<uint32_t> quickIds() {
    std::vector<uint32_t> out;
    for (const auto& e : *Task_getM_TaskCurQuestQuickListFun()) out.push_back(e.idQuest);
    return out;
}

// ---- the hub

using HubTest = QuestTest;

// Sends two parts that overlap in quest 20. A merge by id must replace that record where it stands
// and append quest 30, so the ids read 10, 20, 30 and not 10, 20, 20, 30.
TEST_F(HubTest, ListPartsMergeInPlaceByIdAndEndPartsToo) {
    struct Case {
        uint32_t sub;
        bool accepted;
    };
    // The closing sub-actions 35, 41 and 36 run through the same checks as 22, 40 and 23, because
    // a closing part carries records of its own that must be merged before the page is drawn.
    for (const Case c : {Case{22, false}, Case{40, false}, Case{35, false}, Case{41, false}, Case{23, true}, Case{36, true}}) {
        SCOPED_TRACE(c.sub);
        // Both lists are emptied for each case. The cases send the same ids, so records left from
        // the previous one would satisfy the checks even if this sub-action merged nothing.
        hub().m_TaskAlreadyAcceptPage.clear();
        hub().m_TaskCanAcceptPage.clear();
        ListQuest a{.id = 10, .name = "A"}, b{.id = 20, .name = "B"}, c2{.id = 30, .name = "C"};
        reply(_MSG_ACTQUEST, listPart(c.sub, {a, b}));
        ListQuest bAgain{.id = 20, .name = "B2", .status = 3};
        reply(_MSG_ACTQUEST, listPart(c.sub, {bAgain, c2}));
        const auto& list = c.accepted ? hub().m_TaskAlreadyAcceptPage : hub().m_TaskCanAcceptPage;
        EXPECT_EQ(idsOf(list), (std::vector<uint32_t>{10, 20, 30}));
        // Position 1 is where quest 20 first came. Its name and status must both come from the
        // second part, which shows that the whole record is replaced.
        EXPECT_EQ(list.records()[1].szQuestName, "B2");
        EXPECT_EQ(list.records()[1].ucQuestStatus, 3);
        EXPECT_FALSE(indicatorShown());
    }
    // The last accepted case is 36. Its second part carried quests 20 and 30, so the count is 2
    // although the list holds three quests.
    EXPECT_EQ(hub().m_taskNum, 2) << "the records of the last accepted part";
}

TEST_F(HubTest, AQuickListInPartsHoldsEveryPartInOrderAnd44AloneEmptiesIt) {
    reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
    reply(_MSG_ACTQUEST, quickPart(42, {{.id = 1}, {.id = 2}}));
    reply(_MSG_ACTQUEST, quickPart(42, {{.id = 3}}));
    reply(_MSG_ACTQUEST, quickPart(43, {{.id = 4}}));
    EXPECT_EQ(quickIds(), (std::vector<uint32_t>{1, 2, 3, 4}));
    reply(_MSG_ACTQUEST, quickPart(42, {{.id = 5}}));  // no 44 before it: appended
    EXPECT_EQ(quickIds(), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    // Taken before the 44 is sent: that reply drops the held entries but draws nothing, so the
    // button keeps the old caption until a later part redraws it.
    const std::string captionBefore = text("5918-5932-1007-99");
    reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
    EXPECT_TRUE(Task_getM_TaskCurQuestQuickListFun()->empty());
    EXPECT_EQ(text("5918-5932-1007-99"), captionBefore) << "the main screen is not touched";
}

TEST_F(HubTest, AQuickListOfThousandsOfOneQuestPartsHoldsEachQuestOnceWhereItFirstCame) {
    reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
    // 2,000 parts of one quest naming quests 1 to 500 in turn: the last part of each quest stands
    // where the quest first came.
    for (uint32_t i = 0; i < 2000; ++i)
        reply(_MSG_ACTQUEST, quickPart(i + 1 < 2000 ? 42 : 43, {{.id = 1 + i % 500, .name = "Q" + std::to_string(i)}}));
    const QuickQuestList& list = *Task_getM_TaskCurQuestQuickListFun();
    ASSERT_EQ(list.size(), 500u);
    // Samples six positions from 0 to 495. Quest 1 + k is last named at i = 1500 + k, so at k = 99
    // the entry is quest 100 with the name "Q1599".
    for (uint32_t k = 0; k < 500; k += 99) {
        EXPECT_EQ(list[k].idQuest, 1 + k);
        EXPECT_EQ(list[k].szQuestName, "Q" + std::to_string(1500 + k));
    }
    EXPECT_EQ(text("5918-5932-1007-99"), L("str9170") + "Q1500(0/0)");
    // 44 starts a new list: quest 500 comes first now, and a part naming it again replaces it.
    reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
    // In the dropped list quest 500 stood at position 499. After 44 it must be placed afresh at
    // position 0, so a position remembered from the old list would put the later "Again" entry in
    // the wrong place.
    reply(_MSG_ACTQUEST, quickPart(42, {{.id = 500, .name = "New"}}));
    reply(_MSG_ACTQUEST, quickPart(42, {{.id = 7, .name = "Seven"}}));
    reply(_MSG_ACTQUEST, quickPart(43, {{.id = 500, .name = "Again"}}));
    EXPECT_EQ(quickIds(), (std::vector<uint32_t>{500, 7}));
    EXPECT_EQ(text("5918-5932-1007-99"), L("str9170") + "Again(0/0)");
}

TEST_F(HubTest, AQuestTheClosingPartNamesTwiceShowsOnceWithItsLastEntry) {
    // Status 5 adds no suffix to a caption and status 3 adds str9138, so the expected captions
    // below differ by more than the name.
    const QuickEntry first{.id = 9001, .status = 5, .name = "Wolf"}, second{.id = 9002, .status = 5, .name = "Tea"};
    const QuickEntry report{.id = 9003, .status = 3, .name = "Report"}, again{.id = 9003, .status = 3, .name = "Report again"};
    struct Case {
        const char* what;
        std::vector<std::vector<QuickEntry>> parts;  // 42 each, the last one 43
    };
    // Quest 9003 comes twice within one part in each case. The cases differ in whether the list is
    // empty, holds other quests, or already holds 9003 when that part arrives.
    const Case cases[] = {
        {"new to the list, in the only part", {{first, second, report, again}}},
        {"new to the list, in the closing part", {{first, second}, {report, again}}},
        {"held, and twice in the closing part", {{first, second, {.id = 9003, .name = "Old"}}, {report, again}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
        // Every part but the last goes out as 42 and the last as 43, the reply that writes the
        // buttons. A case with a single part therefore sends just a 43.
        for (size_t i = 0; i < c.parts.size(); ++i) reply(_MSG_ACTQUEST, quickPart(i + 1 < c.parts.size() ? 42 : 43, c.parts[i]));
        EXPECT_EQ(quickIds(), (std::vector<uint32_t>{9001, 9002, 9003}));
        EXPECT_EQ(caption(1005), L("str9170") + "Tea");
        EXPECT_EQ(caption(1006), L("str9170") + "Report again(" + L("str9138") + ")");
        // The first case receives four entries but three distinct quests. A duplicate kept in the
        // list would have taken this fourth button.
        EXPECT_FALSE(buttonShown(1008)) << "no fourth quest";
    }
}

// Two replies work together here: 52 leaves the id of its last quest in m_nTempQuest, and the next
// quick part looks for that id and sets the sweep count to need minus cur, not below zero. With 2
// of 5 the count is 3; with 7 of 5 it is 0 and not -2.
TEST_F(HubTest, TheLastChangedQuestSetsTheSweepCountFromItsQuickEntry) {
    struct Case {
        uint8_t cur, need;
        int64_t sweeps;
    };
    for (const Case c : {Case{2, 5, 3}, Case{5, 5, 0}, Case{7, 5, 0}}) {
        SCOPED_TRACE(c.cur);
        // Cleared for each case because the last two both expect 0, and a value left from the case
        // before would hide a count that was never set.
        CopyQuest_setNeedCopySweepInfo(std::nullopt);
        reply(_MSG_ACTQUEST, BodyBuilder().u16(52).u8(2).u32(100).u8(2).u32(200).u8(2));
        EXPECT_EQ(hub().m_nTempQuest, 200u);
        reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
        // Quest 100 comes first and would give 9 sweeps, so the expected counts also prove that
        // the entry is matched by id and not by position.
        reply(_MSG_ACTQUEST, quickPart(43, {{.id = 100, .cur = 0, .need = 9}, {.id = 200, .cur = c.cur, .need = c.need}}));
        EXPECT_EQ(CopyQuest_getNeedCopySweepInfo(), c.sweeps);
        // The remembered id is used up by the match, so a later quick part does not set the count
        // again from the same state change.
        EXPECT_EQ(hub().m_nTempQuest, std::nullopt);
    }
    EXPECT_EQ(CActQuestMgr::getSingleton()->questStatus(200), 2u);
}

TEST_F(HubTest, EveryFlagGroupGoesToTheQuestManagerAsTenParameters) {
    BodyBuilder flags;
    flags.u16(51).u8(2);
    for (uint32_t group : {1u, 2u}) {
        flags.u32(7).u32(group);
        // Each parameter encodes its group and its place, for example 210 for parameter 10 of
        // group 2, so a shifted or mixed-up read shows in the trace.
        for (uint32_t p = 1; p <= 10; ++p) flags.u32(group * 100 + p);
    }
    reply(_MSG_ACTQUEST, flags);
    const auto calls = traced("quests AddQverFlag");
    // Two groups of ten parameters make twenty calls. Each call carries the type, the group, the
    // parameter's place counted from 1, its value, and a flag that is true for reply 51 and false
    // for 53.
    ASSERT_EQ(calls.size(), 20u);
    EXPECT_EQ(calls.front(), "quests AddQverFlag(7, 1, 1, 101, true)");
    EXPECT_EQ(calls[9], "quests AddQverFlag(7, 1, 10, 110, true)");
    EXPECT_EQ(calls.back(), "quests AddQverFlag(7, 2, 10, 210, true)");
    host.traceLog().clear();
    BodyBuilder shown;
    shown.u16(53).u8(1).u32(8).u32(3);
    for (uint32_t p = 1; p <= 10; ++p) shown.u32(p);
    reply(_MSG_ACTQUEST, shown);
    EXPECT_EQ(traced("quests AddQverFlag").back(), "quests AddQverFlag(8, 3, 10, 10, false)");
    // A group cut short is not handed on.
    host.traceLog().clear();
    // One of the ten parameters is present. Not even that one may reach the manager: a group is
    // read whole before it is handed on.
    reply(_MSG_ACTQUEST, BodyBuilder().u16(53).u8(1).u32(8).u32(3).u32(1));
    EXPECT_TRUE(traced("quests").empty());
}

TEST_F(HubTest, EffectsNextQuestAndIgnoredReplies) {
    reply(_MSG_ACTQUEST, BodyBuilder().u16(33));
    reply(_MSG_ACTQUEST, BodyBuilder().u16(34));
    EXPECT_EQ(traced("effect "), (std::vector<std::string>{"effect createShowedEffect(1007, 1007, 240, 250)",
                                                          "effect createShowedEffect(1008, 1008, 240, 250)"}));
    // The image must exist before reply 50 arrives, whose icon field is 9.
    host.resources().addVirtualFile("instance/9.png");
    reply(_MSG_ACTQUEST, BodyBuilder().u16(50).str("Dragon").u32(35).u32(9));
    EXPECT_EQ(text("5918-5932-1007-99"), L("str9169") + "Dragon" + L("str6196"));
    EXPECT_EQ(hub().stNextQuest.nLev, 35);
    reply(_MSG_ACTQUEST, BodyBuilder().u16(50));  // an absent name: the two texts alone
    EXPECT_EQ(text("5918-5932-1007-99"), L("str9169") + L("str6196"));
    const size_t before = Task_getM_TaskCurQuestQuickListFun()->size();
    // 38, 45 and 46 are left out of this list because the hub does pass those on. The two extra
    // numbers give each body some content that a wrongly chosen reader could consume.
    for (uint32_t sub : {27u, 28u, 29u, 30u, 32u, 37u, 47u, 48u, 49u, 54u, 999u})
        reply(_MSG_ACTQUEST, BodyBuilder().u16(sub).u32(1).u32(2));
    EXPECT_EQ(Task_getM_TaskCurQuestQuickListFun()->size(), before);
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(HubTest, RepliesCutShortChangeNothing) {
    reply(_MSG_ACTQUEST, listPart(23, {{.id = 1}}));
    ASSERT_EQ(hub().m_TaskAlreadyAcceptPage.size(), 1u);
    // A list part announcing three quests that holds one whole and one cut.
    std::vector<uint8_t> cut = listPart(23, {{.id = 2}, {.id = 3}}).bytes();
    // Cuts into the last quest, so quest 2 stays whole and quest 3 is incomplete.
    cut.resize(cut.size() - 5);
    // Byte 4 is the record count, after the 16-bit sub-action, the page and the page count. It now
    // promises three records, more than the body holds.
    cut[4] = 3;
    host.deliverReply(_MSG_ACTQUEST, cut);
    // Records read whole before the cut are kept: quest 2 joins the list, while the incomplete
    // quest 3 and the promised third record add nothing.
    EXPECT_EQ(idsOf(hub().m_TaskAlreadyAcceptPage), (std::vector<uint32_t>{1, 2}));
    host.deliverReply(_MSG_ACTQUEST, {});
    // The one id byte present is 1, the low byte of a held quest's id. Quest 1 would vanish if the
    // partial id were taken as a number.
    host.deliverReply(_MSG_ACTQUEST, {7, 0, 1});  // the give-up reply without its whole id
    EXPECT_EQ(idsOf(hub().m_TaskAlreadyAcceptPage), (std::vector<uint32_t>{1, 2}));
    std::vector<uint8_t> quick = quickPart(43, {{.id = 9}}).bytes();
    // An entry cut this way is dropped, in contrast to an entry whose body ends exactly before its
    // notice, which AnEntryWhoseNoticeIsAbsentIsKeptWithAnEmptyNotice covers.
    quick.resize(quick.size() - 3);
    host.deliverReply(_MSG_ACTQUEST, quick);
    EXPECT_TRUE(Task_getM_TaskCurQuestQuickListFun()->empty());
}

// ---- the quest buttons

using QuickButtonsTest = QuestTest;

TEST_F(QuickButtonsTest, CaptionsCarryTheKindTheNameAndTheStateSuffix) {
    struct Case {
        QuickEntry entry;
        std::string caption;
    };
    // Type 3 or 2 picks the prefix str9172 or str9171 even when questType is 1; otherwise
    // questType 1 gives str9169 and 0 gives str9170. The status picks the suffix on its own: 2 the
    // count, 3, 1 and 0 a text each, and 5 nothing.
    const Case cases[] = {
        {{.status = 2, .questType = 1, .cur = 2, .need = 5, .name = "Wolf"}, L("str9169") + "Wolf(2/5)"},
        {{.status = 3, .questType = 0, .name = "Tea"}, L("str9170") + "Tea(" + L("str9138") + ")"},
        {{.status = 1, .name = "Tea"}, L("str9170") + "Tea(" + L("str9139") + ")"},
        {{.status = 0, .name = "Far"}, L("str9170") + "Far(" + L("str6237") + ")"},
        {{.status = 5, .name = "Done"}, L("str9170") + "Done"},
        {{.status = 5, .questType = 1, .type = 3, .name = "Cave"}, L("str9172") + "Cave"},
        {{.status = 5, .questType = 1, .type = 2, .name = "Cave"}, L("str9171") + "Cave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QuickEntry second = c.entry;
        second.id = 2;  // a quest of its own: a quick list holds each quest once
        // The default entry takes the main task button, which moves the entry under test to button
        // 1005.
        quickList({QuickEntry{}, second});
        EXPECT_EQ(caption(1005), c.caption);
        auto button = ZUTypeCast::castNodeToButton(node("5918-5932-1005"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->getTitleColor(), c.entry.status == 0 ? color_red : color_white);
    }
}

TEST_F(QuickButtonsTest, TheFirstFourEntriesShowAndTheLeftOverButtonsHide) {
    // Entries fill the buttons in the order 1007, 1005, 1006, 1008. Two entries therefore leave
    // 1006 and 1008 without a quest, and those must hide.
    quickList({{.id = 1, .name = "A", .photo = 5}, {.id = 2, .name = "B"}});
    EXPECT_EQ(text("5918-5932-1007-99"), L("str9170") + "A(0/0)");
    EXPECT_TRUE(buttonShown(1005));
    EXPECT_FALSE(buttonShown(1006));
    EXPECT_FALSE(buttonShown(1008));
    quickList({{.id = 1, .name = "A"}, {.id = 2, .name = "B"}, {.id = 3, .name = "C"}, {.id = 4, .name = "D"},
               {.id = 5, .name = "E"}, {.id = 6, .name = "F"}});
    EXPECT_EQ(caption(1008), L("str9170") + "D(0/0)");
    EXPECT_TRUE(buttonShown(1006) && buttonShown(1008));
    quickList({});  // an empty list: the main task button keeps its caption
    EXPECT_EQ(text("5918-5932-1007-99"), L("str9170") + "A(0/0)");
    EXPECT_FALSE(buttonShown(1005) || buttonShown(1006) || buttonShown(1008));
}

TEST_F(QuickButtonsTest, ATouchWalksOnThisMapGroupOrOpensTheWorldMapOrTheInstanceWindow) {
    host.resources().addVirtualFile("worldMap/WorldMap.png");
    reply(_MSG_MAPWORLD_INFO, BodyBuilder().u16(4).u8(1).u32(1020100).u32(900100).str("East").u16(1).u16(1));
    // One entry per button, in list order: a quest that goes to its NPC, a step on another map
    // group, an instance quest in progress, and an instance quest with status 1.
    quickList({{.id = 1, .status = 1, .map = 1010100, .npc = 20001},
               {.id = 2, .status = 2, .map = 1020100, .x = 5, .y = 6, .copy = 77},
               {.id = 3, .status = 2, .type = 3, .map = 1030100, .copy = 88},
               {.id = 4, .status = 1, .type = 3, .map = 1010100, .npc = 20004}});
    struct Case {
        int tag;
        std::vector<std::string> walk;
        std::vector<int> stack;
    };
    // Status 1 walks to the entry's NPC, even for the type 3 quest on 1008. Status 2 walks to a
    // place, so 1005 passes kNoNpc with copy 77; its map is in another group, so the target is
    // set, the world map 2020 opens and no walk starts yet. 1006 shows nothing here because the
    // instance module is not loaded until after the loop.
    const Case cases[] = {
        {1007, {"hero setAutoFindRoad(1010100, 30, 40, 0, 20001, 0)", "hero doNextFindRoad()"}, {}},
        {1005, {"hero setAutoFindRoad(1020100, 5, 6, 0, 1, 77)"}, {2020}},
        {1006, {}, {}},
        {1008, {"hero setAutoFindRoad(1010100, 30, 40, 0, 20004, 0)", "hero doNextFindRoad()"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        removeAllWindwoController();
        host.traceLog().clear();
        takeSent();
        Task_onMainInterfaceBtnClick(c.tag);
        EXPECT_EQ(walks(), c.walk);
        EXPECT_EQ(stackTags(), c.stack);
    }
    // The in-progress instance quest went to the instance window and asked the token counts.
    loadModules({"GameCopyController"});
    // Demon stage 88 of group 1030100 is cached.
    reply(_MSG_INSTANCE, BodyBuilder().u16(11).u32(1030100).u8(3).str("Demon").u8(1)
                             .u32(88).str("Stage").u32(1).u8(0).u8(1).u16(1).u32(1));
    // Drops whatever was sent while the module loaded and the stage was cached, so that the single
    // request counted below belongs to the touch.
    takeSent();
    Task_onMainInterfaceBtnClick(1006);
    EXPECT_EQ(stackTags(), std::vector<int>{2023}) << "the demon window aimed at stage 88";
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1170);
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{52, 0})) << "and the token counts asked";
    takeSent();
    // The index counts entries from 1: button 1006 stands for the third entry.
    EXPECT_EQ(hub().m_TaskFindRoadIndex, 3);
}

TEST_F(QuickButtonsTest, GatesOfATouchAndWhatItKeeps) {
    quickList({{.id = 1, .status = 0, .message = "Not yet"}, {.id = 2, .status = 2, .cur = 2, .need = 5}});
    Task_onMainInterfaceBtnClick(1006);  // no third entry
    Task_onMainInterfaceBtnClick(1007);
    // The first touch finds no entry and stays silent. The second meets status 0, which shows the
    // entry's own message and does not walk.
    EXPECT_EQ(host.messagesShown(), (std::vector<std::string>{"Not yet"}));
    EXPECT_TRUE(walks().empty());
    Task_onMainInterfaceBtnClick(1005);
    // A touch sets the sweep count as well, from the entry's progress: 5 needed less 2 done.
    EXPECT_EQ(CopyQuest_getNeedCopySweepInfo(), 3);
    // The next main quest at level 35 and the hero at 33: 1007 refuses, 1005 walks to entry 1.
    quickList({{.id = 1, .status = 1, .npc = 21}, {.id = 2, .status = 1, .npc = 22}});
    // Once a next main quest is held it takes button 1007, and the quick entries move along by
    // one. Button 1005 then means entry 1 with NPC 21, where it meant entry 2 before.
    reply(_MSG_ACTQUEST, BodyBuilder().u16(50).str("Next").u32(35).u32(1));
    hero().setLevel(33);
    host.messagesShown().clear();
    host.traceLog().clear();
    Task_onMainInterfaceBtnClick(1007);
    EXPECT_EQ(host.messagesShown(), (std::vector<std::string>{L("str6197") + "35" + L("str6198")}));
    Task_onMainInterfaceBtnClick(1005);
    EXPECT_EQ(walks().front(), "hero setAutoFindRoad(1010100, 30, 40, 0, 21, 0)");
    EXPECT_EQ(hub().m_TaskFindRoadIndex, 1);
    // Goes through the name registered for scripts. Besides resetting the index it turns the
    // hero's auto work off, which the last trace line shows.
    call("Task_clearAutoFindRoadIndex");
    EXPECT_EQ(hub().m_TaskFindRoadIndex, 0);
    EXPECT_EQ(walks().back(), "hero setAutoWork(false)");
}

TEST_F(QuickButtonsTest, AnEntryWhoseNoticeIsAbsentIsKeptWithAnEmptyNotice) {
    reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
    // Reply 43, two entries; the body ends after the second's icon, before its notice.
    BodyBuilder body;
    body.u16(43).u8(2);
    body.u32(1).u16(1).u8(1).u8(1).u8(0).u8(0).u8(0).u32(1010100).u16(30).u16(40).u32(0).u32(20001).str("Main").u32(5).str("");
    // Ends after the icon with no notice string at all, while the first entry carries an empty
    // one. Both must end up as entries with an empty notice.
    body.u32(2).u16(1).u8(0).u8(0).u8(0).u8(0).u8(0).u32(1010100).u16(30).u16(40).u32(0).u32(20002).str("Side").u32(5);
    reply(_MSG_ACTQUEST, body);
    ASSERT_EQ(quickIds(), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(Task_getM_TaskCurQuestQuickListFun()->back().szMessage, "");
    host.messagesShown().clear();
    Task_onMainInterfaceBtnClick(1005);
    EXPECT_EQ(host.messagesShown(), (std::vector<std::string>{""}));
}

TEST_F(QuickButtonsTest, TheGuidePointerHidesBelowLevel30Only) {
    auto pointer = ZUNode::node();
    ASSERT_TRUE(node("5918-5932-1007"));
    // Tag 1000 under the main task button is how the hub finds the pointer, so the added node
    // stands in the pointer's place.
    node("5918-5932-1007")->addChild(pointer, 0, 1000);
    quickList({{.map = 1090100}});
    // Level 30 is tried first: once a touch at 29 has hidden the pointer, a later touch at 30
    // could no longer show that it leaves the pointer alone.
    hero().setLevel(30);
    Task_onMainInterfaceBtnClick(1007);
    EXPECT_TRUE(pointer->getIsVisible());
    hero().setLevel(29);
    Task_onMainInterfaceBtnClick(1007);
    EXPECT_FALSE(pointer->getIsVisible());
}

TEST_F(QuickButtonsTest, TheLastQuickPartAlsoHidesThePointerAndWalksAHeroBelowLevel30) {
    auto pointer = ZUNode::node();
    ASSERT_TRUE(node("5918-5932-1007"));
    node("5918-5932-1007")->addChild(pointer, 0, 1000);
    // Set before the part is sent, because the level is checked when the reply is handled.
    hero().setLevel(29);
    host.traceLog().clear();
    reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
    // Reply 43, one entry: quest 1, status 1, map 1010100 at (3, 4), NPC 705.
    reply(_MSG_ACTQUEST, BodyBuilder().u16(43).u8(1).u32(1).u16(1).u8(1).u8(1).u8(0).u8(0).u8(0).u32(1010100).u16(3).u16(4)
                             .u32(0).u32(705).str("Main").u32(5).str(""));
    // Looks the pointer up again by path, so the test also fails if writing the buttons removed it
    // instead of hiding it.
    ASSERT_TRUE(node("5918-5932-1007-1000"));
    EXPECT_FALSE(node("5918-5932-1007-1000")->getIsVisible());
    EXPECT_EQ(walks(), (std::vector<std::string>{"hero setAutoFindRoad(1010100, 3, 4, 0, 705, 0)", "hero doNextFindRoad()"}));
}

TEST_F(QuickButtonsTest, AQuickPartWalksAHeroBelowLevel30ToTheFirstQuestOnThisMapGroup) {
    struct Case {
        const char* name;
        int level;
        uint32_t map;
        int openWindow;
        bool walks;
    };
    // The first case is the one that walks, and each other case changes one condition that must
    // stop it. Level 30 is the first level without the walk, and 1010105 shows that the entry's
    // map must equal the group's rounded number 1010100; a map merely inside the group is not
    // enough.
    for (const Case& c : {Case{"level 29", 29, 1010100, 0, true}, Case{"level 30", 30, 1010100, 0, false},
                          Case{"other group", 10, 1020100, 0, false}, Case{"map not rounded", 10, 1010105, 0, false},
                          Case{"welcome open", 10, 1010100, 4424, false},
                          Case{"notices open", 10, 1010100, 7002, false}}) {
        SCOPED_TRACE(c.name);
        removeAllWindwoController();
        // 0 stands for no window. 4424 and 7002 each hold the walk back while they are open.
        if (c.openWindow) openWindow(c.openWindow);
        hero().setLevel(c.level);
        host.traceLog().clear();
        reply(_MSG_ACTQUEST, BodyBuilder().u16(44));
        // A 42 is enough to start the walk; no closing 43 is needed. The entry names NPC 9, yet
        // status 2 walks to the place, so the expected trace has 1 in the NPC field.
        reply(_MSG_ACTQUEST, quickPart(42, {{.status = 2, .map = c.map, .npc = 9}}));
        const std::vector<std::string> walked{"hero setAutoFindRoad(1010100, 30, 40, 0, 1, 0)", "hero doNextFindRoad()"};
        EXPECT_EQ(walks(), c.walks ? walked : std::vector<std::string>{});
    }
}

}  // namespace
