/*
 * Drives the event registry, the detail window 9105, its ranking rows and the single-event notices
 * through built message bodies and button presses, then reads back windows, labels, sent requests
 * and shown messages. A test first gets an entry into the registry, by an unlock record and a
 * refresh or by a pushed record, then opens it by its key and feeds replies to the open window.
 * Reading sentNumbers() also empties it, so each expectation covers the requests since the
 * previous read, and a bare call throws away what an earlier step sent. host.messagesShown() is
 * emptied by an explicit clear() where a test needs a fresh start.
 */
#include "layer/event/event_fixture.h"
#include "tests/support/case_version.h"

#include "host/kit/widgets.h"
#include "host/sys/text.h"
#include "layer/framework/global_define.h"
#include "layer/framework/game_values.h"

namespace {

class Registry : public EventTest {
protected:
    // The host's unlock record of an open event key.
    void record(uint32_t key, uint8_t kind, uint32_t lineId, const std::string& tip, const std::string& name = "Sale") {
        // The key goes into usType and the kind into ucUpdateFlag. The record is handed over
        // without a separate key, so usType must equal the key whose gate is opened, and refresh()
        // has to follow before a test looks at the registry.
        UnlockInfo info;
        info.usType = key;
        info.ucUpdateFlag = kind;
        info.usData = lineId;
        info.szTip = tip;
        info.szName = name;
        info.nPhoto = 5010;
        map().setUnlocked(key, true);
        map().setUnlockInfo(info);
    }
    void refresh() {
        run([] { ActivityAll_updateTipData(); });
    }
    // An unknown key and an entry without lines both give an empty vector. Where the difference
    // matters, the tests ask the registry's count() or tipText() directly.
    std::vector<std::string> lines(int64_t key) {
        std::vector<std::string> out;
        if (const ActivityTipText* t = events().tipText(key))
            for (const auto& l : t->lines) out.push_back(l.szTip);
        return out;
    }
    // nullopt means either that there is no entry or that the entry has no time text.
    std::optional<std::string> time(int64_t key) {
        const ActivityTipText* t = events().tipText(key);
        return t ? t->szTime : std::nullopt;
    }
    // A part of today's events: rows of type, name, time and description.
    void today(bool last, const std::vector<std::tuple<uint32_t, std::string, std::string, std::string>>& rows) {
        // The body is a one-byte count, then for each row a 32-bit type and three strings. Whether
        // this is the last part travels outside the body.
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(rows.size()));
        for (const auto& [type, name, t, d] : rows) b.u32(type).str(name).str(t).str(d);
        todayPart(last, b);
    }
    // The list being collected: each entry's type, name and descriptions.
    std::vector<std::string> collected() {
        // Gives one string per entry in the order held, for example "5 A d1 d2" for type 5, name A
        // and two descriptions. The time text is left out, so a change of time alone does not show
        // here.
        std::vector<std::string> out;
        for (const ActivityData& a : events().m_queryDaga.records()) {
            std::string line = std::to_string(a.nEventType) + " " + a.szName;
            for (const std::string& d : a.descriptions) line += " " + d;
            out.push_back(line);
        }
        return out;
    }
};

// A tip is split at its first underscore: "Mon_half_price" becomes the time "Mon" and the line
// "half_price", whose own underscore stays. A tip without one, such as "all week", is all time
// text and still adds an empty line.
TEST_F(Registry, TheRefreshSplitsTheTipAndKeepsTheFirstTextOfALine) {
    EXPECT_TRUE(ActivityAll_getUpdateTipData().empty());
    EXPECT_FALSE(ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_EQUIPUP));
    EXPECT_EQ(ActivityAll_getActivetyType(10030), std::nullopt);
    record(10030, S_WONDERFULEVENT_TYPE_EQUIPUP, 3, "Mon_half_price");
    record(10031, S_WONDERFULEVENT_TYPE_LOGIN, 1, "all week");
    record(10032, S_WONDERFULEVENT_TYPE_LOGIN, 1, "");
    record(9999, S_WONDERFULEVENT_TYPE_LOGIN, 1, "x_y");  // outside 10000-10099: never read
    refresh();
    EXPECT_EQ(time(10030), "Mon");
    EXPECT_EQ(lines(10030), Texts{"half_price"});
    EXPECT_EQ(time(10031), "all week");
    EXPECT_EQ(lines(10031), Texts{""});
    EXPECT_EQ(time(10032), std::nullopt) << "no tip: no time text";
    EXPECT_EQ(ActivityAll_getUpdateTipData().count(9999), 0u);
    EXPECT_EQ(ActivityAll_getActivetyType(10030), S_WONDERFULEVENT_TYPE_EQUIPUP);

    record(10030, S_WONDERFULEVENT_TYPE_EQUIPUP, 3, "Tue_other", "");
    record(10031, S_WONDERFULEVENT_TYPE_LOGIN, 2, "Wed_second");
    refresh();
    EXPECT_EQ(lines(10030), Texts{"half_price"}) << "a known line keeps its text";
    EXPECT_EQ(time(10030), "Mon");
    EXPECT_EQ(ActivityAll_getUpdateTipData().at(10030).szName, "Sale") << "a record without a name keeps the old one";
    EXPECT_EQ(lines(10031), (Texts{"", "second"}));
    EXPECT_EQ(time(10031), "Wed");

    // Closing the gate and refreshing does not remove an entry; that takes the explicit delete by
    // key. ActivityAll_isUnlock() asks by kind, so after 10030 is deleted LOGIN still counts as
    // unlocked through 10031 and 10032.
    map().setUnlocked(10030, false);
    refresh();
    EXPECT_TRUE(ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_EQUIPUP)) << "a closed gate keeps its entry";
    run([] { ActivityAll_delUpdateTipDataWithType(10030); });
    EXPECT_FALSE(ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_EQUIPUP));
    EXPECT_TRUE(ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_LOGIN)) << "another key of the kind";
    run([] { ActivityAll_clearData(); });
    EXPECT_TRUE(ActivityAll_getUpdateTipData().empty());
}

// Pushed records have a different range from the refresh: 10100 is dropped, yet 9999, which the
// refresh passes over, is kept.
TEST_F(Registry, PushedRecordsAboveTheLastKeyLeaveNothing) {
    push(10100, S_WONDERFULEVENT_TYPE_LOGIN, "gone");
    push(9999, S_WONDERFULEVENT_TYPE_SALARY, "kept");
    EXPECT_EQ(ActivityAll_getUpdateTipData().count(10100), 0u);
    EXPECT_EQ(events().tipText(10100), nullptr);
    EXPECT_FALSE(ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_LOGIN));
    EXPECT_EQ(ActivityAll_getActivetyType(9999), S_WONDERFULEVENT_TYPE_SALARY);

    push(10040, S_WONDERFULEVENT_TYPE_AREARANK, "Arena", 4, "May", "first");
    push(10040, S_WONDERFULEVENT_TYPE_PVP_WIN, "Arena 2", 4, "June", "other");
    push(10040, S_WONDERFULEVENT_TYPE_PVP_WIN, "Arena 2", 5, "June", "second");
    const UnlockInfo& e = ActivityAll_getUpdateTipData().at(10040);
    EXPECT_EQ(e.szName, "Arena 2");
    EXPECT_EQ(e.ucUpdateFlag, S_WONDERFULEVENT_TYPE_PVP_WIN);
    EXPECT_EQ(e.byFlag, S_WONDERFULEVENT_TYPE_PVP_WIN) << "the flag is the kind";
    EXPECT_EQ(e.usType, 10040u);
    EXPECT_EQ(lines(10040), (Texts{"first", "second"}));
    EXPECT_EQ(time(10040), "June") << "a pushed time text stands whole";
    // The entry changed its kind from AREARANK to PVP_WIN, and no other entry has the old kind, so
    // the lookup by kind no longer finds it.
    EXPECT_FALSE(ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_AREARANK));
}

TEST_F(Registry, ACutRecordChangesNothing) {
    // The body ends after the key and two numbers, before the name. A record that stops there is
    // refused whole and does not create an entry under its key.
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, BodyBuilder().u16(10040).u16(1).u32(0));
    EXPECT_TRUE(ActivityAll_getUpdateTipData().empty());
    // Onto an entry held whole, the cut record changes none of it.
    push(10041, S_WONDERFULEVENT_TYPE_AREARANK, "Arena", 4, "May", "first");
    // This has to be a copy. A reference would show the entry after the cut record as well, and
    // the comparisons below would compare it with itself.
    const UnlockInfo held = ActivityAll_getUpdateTipData().at(10041);
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, BodyBuilder().u16(10041).u16(2).u32(7));
    ASSERT_EQ(ActivityAll_getUpdateTipData().count(10041), 1u);
    const UnlockInfo& after = ActivityAll_getUpdateTipData().at(10041);
    EXPECT_EQ(after.szName, held.szName);
    EXPECT_EQ(after.ucUpdateFlag, held.ucUpdateFlag);
    EXPECT_EQ(after.byFlag, held.byFlag);
    EXPECT_EQ(lines(10041), Texts{"first"});
    EXPECT_EQ(time(10041), "May");
    run([] { ActivityAll_clearData(); });
    // This body reaches past the name and the number behind it and lacks just the closing texts.
    // That is enough for the record to be accepted, with one empty line.
    subMessage(LuaData_USERINFO_OPERATING_ACTIVITIES, BodyBuilder().u16(10040).u16(1).u32(0).u8(5).str("A").u32(9));
    EXPECT_EQ(ActivityAll_getUpdateTipData().at(10040).szName, "A") << "absent trailing texts are empty";
    EXPECT_EQ(lines(10040), Texts{""});
}

TEST_F(Registry, TodaysEventsAreMergedByTypeAndHandedToTheListAtTheLastPart) {
    // Type 5 arrives in both parts. The later part replaces its name and time, B and t2, while the
    // descriptions add up to d1 and d2. Type 6 comes once and is carried over unchanged. No window
    // opens until the part marked as last has been read.
    today(false, {{5, "A", "t1", "d1"}, {6, "C", "t3", "d3"}});
    EXPECT_EQ(stackTags(), std::vector<int>{});
    today(true, {{5, "B", "t2", "d2"}});
    ASSERT_EQ(stackTags(), std::vector<int>{4302});
    const auto& list = *layerModule<NewActivityWnd>()->m_allActivityDataList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].nEventType, 5u);
    EXPECT_EQ(list[0].szName, "B");
    EXPECT_EQ(list[0].szTime, "t2");
    EXPECT_EQ(list[0].descriptions, (Texts{"d1", "d2"}));
    EXPECT_EQ(list[1].descriptions, Texts{"d3"});
    EXPECT_TRUE(events().m_queryDaga.empty()) << "the next reply starts afresh";
}

// Over the parts collected so far: a part cut short adds nothing, a call without a stream (last or
// not) changes nothing and opens nothing, and a last part of none hands over what came before.
TEST_F(Registry, WithoutAStreamTheListBeingCollectedStaysAndALastPartOfNoneHandsItOver) {
    today(false, {{5, "A", "t1", "d1"}, {6, "C", "t3", "d3"}});
    const std::vector<std::string> held{"5 A d1", "6 C d3"};
    ASSERT_EQ(collected(), held);
    // The count promises two rows, but the second ends after two of its four type bytes. The first
    // row is complete and would have renamed type 5 to X. It is not merged either, so a part
    // counts as a whole or not at all.
    todayPart(false, BodyBuilder().u8(2).u32(5).str("X").str("t9").str("d9").u16(9));
    EXPECT_EQ(collected(), held) << "a part cut in its second type";
    for (const bool last : {false, true}) {
        run([last] { ActivityAll_recvQueryData(nullptr, last); });
        EXPECT_EQ(collected(), held) << "without a stream, last " << last;
        EXPECT_EQ(stackTags(), std::vector<int>{});
    }
    // Merging goes on from the held entries after the refused calls: B joins the A entry and d2
    // follows d1. The last part then has a count of zero and serves just to hand the list over.
    today(false, {{5, "B", "t2", "d2"}});
    today(true, {});
    ASSERT_EQ(stackTags(), std::vector<int>{4302});
    const auto& list = *layerModule<NewActivityWnd>()->m_allActivityDataList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].szName, "B");
    EXPECT_EQ(list[0].descriptions, (Texts{"d1", "d2"}));
    EXPECT_EQ(list[1].nEventType, 6u);
    EXPECT_EQ(list[1].descriptions, Texts{"d3"});
    EXPECT_TRUE(events().m_queryDaga.empty());
}

class Detail : public EventTest {
protected:
    // Titles of the visible buttons, in the order they were added to the window. Without a window
    // the result is empty too, the same as for a window without buttons, so a case expecting no
    // titles does not prove that 9105 opened.
    std::vector<std::string> buttonTitles() {
        std::vector<std::string> out;
        if (auto wnd = node("9105"))
            for (const auto& c : wnd->getChildren())
                if (auto b = std::dynamic_pointer_cast<ZUButton>(c); b && b->getIsVisible()) out.push_back(b->getTitle());
        return out;
    }
    // Unlike buttonTitles(), this includes hidden buttons, so an index into it can differ from an
    // index into the titles when one is hidden.
    std::vector<std::shared_ptr<ZUButton>> buttons() {
        std::vector<std::shared_ptr<ZUButton>> out;
        if (auto wnd = node("9105"))
            for (const auto& c : wnd->getChildren())
                if (auto b = std::dynamic_pointer_cast<ZUButton>(c)) out.push_back(b);
        return out;
    }
};

// Opening any of these entries first sends the report "1006 u16:1001 u16:215". A forwarded kind
// then sends its own 1625 request and leaves the stack empty, while the ranking sends 1625, opens
// 9105 and shows the busy indicator until an answer comes.
TEST_F(Detail, ForwardedKindsOpenNoWindowAndTheHorseRankingSendsByte48Only) {
    push(10065, S_WONDERFULEVENT_TYPE_TOTALRMB);
    openDetail(10065);
    EXPECT_EQ(sentNumbers(), (Texts{"1006 u16:1001 u16:215", "1625 u16:1 u8:" + std::to_string(S_WONDERFULEVENT_TYPE_TOTALRMB)}));
    EXPECT_EQ(stackTags(), std::vector<int>{});

    push(10048, S_WONDERFULEVENT_TYPE_WINGRANK);
    openDetail(10048);
    EXPECT_EQ(stackTags(), std::vector<int>{9105});
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(sentNumbers(), (Texts{"1006 u16:1001 u16:215", "1625 u16:1 u8:48"}));

    // Window 9105 still stands from the call before. Opening the same entry again repeats the
    // report but not the ranking request, so a second tap does not ask the server twice.
    openDetail(10048);
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1001 u16:215"}) << "open already: the report alone";
    openDetail(10065);
    EXPECT_EQ(sentNumbers(), (Texts{"1006 u16:1001 u16:215", "1625 u16:1 u8:" + std::to_string(S_WONDERFULEVENT_TYPE_TOTALRMB)}))
        << "forwarded also while 9105 is open";
}

using DetailAt334 = EventTestAt<334>;
// 334 is the last version refused. The refusal replaces the request for the boats and the window,
// but the report of the entry has gone out by then.
TEST_F(DetailAt334, BorrowedArrowsAreRefusedBelow335) {
    push(10060, S_WONDERFULEVENT_TYPE_BORROW_ARROWS);
    openDetail(10060);
    EXPECT_EQ(host.messagesShown(), Texts{L("str9236")});
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1001 u16:215"});
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(Detail, TheTextListsNameTimeAndLines) {
    // One text holds both headings, split at the underscore. The second half goes in front of the
    // time and the first in front of the lines, which gives "Time:all May", then "Details:", then
    // "first" and "second", joined by underscores.
    host.text().set("str6287", "Details:_Time:");
    host.text().set("str6288", "Event");
    push(10040, S_WONDERFULEVENT_TYPE_LOGIN, "Login week", 1, "all May", "first");
    push(10040, S_WONDERFULEVENT_TYPE_LOGIN, "Login week", 2, "all May", "second");
    openDetail(10040);
    auto list = ZUTypeCast::castNodeToListBox(node("9105-4"));
    ASSERT_NE(list, nullptr);
    // Name, time and lines share a single list item, with the title at tag 1 and the body at tag
    // 2. Ranking rows come after it, which is why Rankings::rows() starts at index 1.
    ASSERT_EQ(list->itemCount(), 1);
    auto item = list->getItemAtIndex(0);
    auto title = std::dynamic_pointer_cast<ParsedNode>(item->getChildByTag(1));
    auto body = std::dynamic_pointer_cast<ParsedNode>(item->getChildByTag(2));
    ASSERT_TRUE(title && body);
    EXPECT_EQ(title->getText(), "*6Event: Login week");
    EXPECT_EQ(body->getText(), "Time:all May_Details:_first_second_");
}

TEST_F(Detail, ButtonsFollowTheKind) {
    struct Case {
        uint8_t kind;
        Texts titles;
    } cases[] = {
        {S_WONDERFULEVENT_TYPE_LOGIN, {L("str6289")}},
        {S_WONDERFULEVENT_TYPE_REGRESSION, {L("str0287")}},
        {S_WONDERFULEVENT_TYPE_ACTIVE_AWARD, {L("str6193")}},
        {S_WONDERFULEVENT_TYPE_PRICERANK, {}},
        {S_WONDERFULEVENT_TYPE_EVERY_QUEST, {}},
        {S_WONDERFULEVENT_TYPE_SYN_WAR, {}},
        {S_WONDERFULEVENT_TYPE_DOUBLE_HIT, {}},
        {S_WONDERFULEVENT_TYPE_PVP_WIN, {L("str6289"), L("str6193")}},
        {WONDERFULEVENT_TYPE_RECHARGEGIFE, {L("str6289"), L("str6193")}},
    };
    // The key stays 10050 and each push gives it another kind. The window must be removed first,
    // because openDetail() does not build a new one while 9105 stands, and the buttons of the
    // previous kind would be read again.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        run([] { REMOVE_CTRL_BY_TAG(9105); });
        push(10050, c.kind);
        openDetail(10050);
        EXPECT_EQ(buttonTitles(), c.titles);
        // Go-to and claim both carry the event key as their tag, so a tag path cannot tell them
        // apart.
        for (const auto& b : buttons()) EXPECT_EQ(b->getTag(), 10050);
    }
    // These are the buttons of the last case of the loop, which therefore has to be a kind with
    // two buttons. A case added behind it with one button or none would fail the size check here.
    const auto pair = buttons();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_LT(pair[0]->getPosition().x, pair[1]->getPosition().x) << "go-to left, claim right";
    sentNumbers();
    press("9105-10050");  // the first of the key's buttons: the go-to (payment)
    EXPECT_EQ(payCalls(), Texts{"ShowPlatformPayWnd"});
    EXPECT_EQ(stackTags(), std::vector<int>{});
}

TEST_F(Detail, TheClaimsSendTheirRequests) {
    push(10002, S_WONDERFULEVENT_TYPE_ACTIVE_AWARD);
    openDetail(10002);
    // Drops the requests sent by opening, so the next read holds the claim's request alone.
    sentNumbers();
    press("9105-10002");
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "the claim closes the window";
    EXPECT_EQ(sentNumbers(), Texts{"1625 u16:6 u8:" + std::to_string(S_WONDERFULEVENT_TYPE_ACTIVE_AWARD)});

    push(10099, WONDERFULEVENT_TYPE_RECHARGEGIFE);
    openDetail(10099);
    sentNumbers();
    // The claim is taken by its index. The path "9105-10099" would reach the go-to, which has the
    // same tag and was added first.
    buttons().at(1)->click();
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:48"});
    EXPECT_EQ(stackTags(), std::vector<int>{9105}) << "the first-recharge claim leaves it open";
}

// The go-to and the claim take the detail window from under a window another module pushed over it.
TEST_F(Detail, GoToAndClaimCloseTheDetailUnderAWindowOverIt) {
    push(10002, S_WONDERFULEVENT_TYPE_ACTIVE_AWARD);
    push(10050, S_WONDERFULEVENT_TYPE_PVP_WIN);
    for (const char* path : {"9105-10002", "9105-10050"}) {
        SCOPED_TRACE(path);
        // Cuts off "9105-" and leaves the key: "9105-10002" gives 10002. One path thus names both
        // the entry to open and the button to press.
        openDetail(std::stoi(std::string(path).substr(5)));
        pushWindowOf(4000);
        press(path);
        EXPECT_EQ(stackTags(), std::vector<int>{4000});
        // Clears window 4000 away, so the next path starts with an empty stack.
        run([] { removeAllWindwoController(); });
        sentNumbers();
    }
}

TEST_F(Detail, EveryGoToRowAsATable) {
    loadModules({"cornucopia", "knock", "MoneyTree", "itunesPayWindow", "Hunter", "TreasureHunt", "LotteryBoat"});
    struct Case {
        uint8_t kind;
        uint32_t gate;  // 0: none
        Texts sent;
        // Rows that leave out the last two fields expect no payment call and an empty window stack
        // after the press.
        Texts pay = {};
        int opens = 0;  // the window the go-to leaves standing
    } cases[] = {
        {S_WONDERFULEVENT_TYPE_PERRMB_PERCENT, 0, {}, {"ShowPlatformPayWnd"}},
        {S_WONDERFULEVENT_TYPE_RECHARGE_TERM, 0, {}, {"ShowPlatformPayWnd"}},
        {S_WONDERFULEVENT_TYPE_PERCENT, 0, {}, {}, 7032},  // the store window
        {S_WONDERFULEVENT_TYPE_SALARY, UNLOCK_TYPE_TYPE8, {"1804 u16:45"}},  // the daily-task list
        {S_WONDERFULEVENT_TYPE_AREARANK, UNLOCK_TYPE_AREAN, {"1530 u16:12"}},  // the arena asks its data
        {S_WONDERFULEVENT_TYPE_HUNT_EMONEY, UNLOCK_TYPE_TYPE4, {}, {}, 6004},  // the fate hunter
        {S_WONDERFULEVENT_TYPE_BUYTIMELIMIT, UNLOCK_TYPE_VIP_PERFERENCE_SHOP,
         {"1006 u16:1001 u16:202", "1508 u8:1 u8:1"}},  // the special-offer mall asks its level goods
        {S_WONDERFULEVENT_TYPE_RMB_KNOCK, UNLOCK_TYPE_CELADON,
         {"1006 u16:1001 u16:108", "1182 u16:9", "1615 u8:10 u8:20", "1182 u16:25"}, {}, 9005},  // the vase board
        {S_WONDERFULEVENT_TYPE_TREASURE, UNLOCK_TYPE_TRIBE,
         {"1006 u16:1001 u16:107", "1182 u16:17", "1615 u8:2 u32:9"}},  // the treasure hunt asks its record and prizes
        {S_WONDERFULEVENT_TYPE_COPY_GIFT, UNLOCK_TYPE_HERO_COPY, {"1814 u16:1"}},  // the challenge hub's counters
        {S_WONDERFULEVENT_TYPE_WORLD_BOSS, UNLOCK_TYPE_TYPE12, {"1006 u16:75"}},
        {S_WONDERFULEVENT_TYPE_ESCORT, UNLOCK_TYPE_ESCORT_TYPE, {"1006 u16:75"}},
        {S_WONDERFULEVENT_TYPE_MONEY_TREE, UNLOCK_TYPE_WOLRD_BOSS, {"1706 u16:76"}, {}, 9002},
        {S_WONDERFULEVENT_TYPE_CONNUCOPIA, UNLOCK_TYPE_TYPE9, {"1006 u16:1001 u16:9", "1706 u16:76"}, {}, 9002},
        {S_WONDERFULEVENT_TYPE_ACTIVITY, 0, {"1615 u8:2 u32:6"}, {}, 11004},  // the wing shop
        {S_WONDERFULEVENT_TYPE_MORALETRAIN_FREE_TIMES, UNLOCK_TYPE_MORALE_TRAIN, {"1613 u16:35 u16:1"}},
        {S_WONDERFULEVENT_TYPE_TRIBE_LEVEL, UNLOCK_TYPE_TRIBE, {"1613 u16:6"}, {}, 8012},  // the guild window on the guild list
        {S_WONDERFULEVENT_TYPE_PVP_WIN, 0, {"1627 u16:1"}},  // the warlords' contest asks its status
        {S_WONDERFULEVENT_TYPE_GRASS_LEV2, UNLOCK_TYPE_BORROW_ARROW_EX, {"1805 u16:2"}},  // the boats ask their data
        {S_WONDERFULEVENT_TYPE_REGRESSION, 0, {}},  // no row: only the window closes
    };
    // A row with a gate runs twice, first locked and then open; a row without one runs once. All
    // rows reuse the key 10050, so a row's push replaces the kind of the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        push(10050, c.kind);
        if (c.gate) map().setUnlocked(c.gate, false);
        // Opens the entry, then empties the requests, payment calls and messages before pressing.
        // What is read afterwards comes from the go-to and not from the opening. The stack check
        // covers both runs: 9105 has to be gone even when the gate refuses.
        auto goTo = [this](std::vector<int> standing) {
            openDetail(10050);
            sentNumbers();
            ZUPay::getSingleton()->clearCalls();
            host.messagesShown().clear();
            press("9105-10050");
            EXPECT_EQ(stackTags(), standing);
        };
        // The locked run comes first and expects the notice and no request. The gate is then
        // opened for the second run, where the notice must not appear.
        if (c.gate) {
            goTo({});
            EXPECT_EQ(host.messagesShown(), Texts{L("str6291")}) << "locked";
            EXPECT_EQ(sentNumbers(), Texts{});
            map().setUnlocked(c.gate, true);
        }
        goTo(c.opens ? std::vector<int>{c.opens} : std::vector<int>{});
        EXPECT_EQ(sentNumbers(), c.sent);
        EXPECT_EQ(payCalls(), c.pay);
        EXPECT_EQ(host.messagesShown(), Texts{});
        // Takes away the window the go-to left, as the next row compares the whole stack.
        if (c.opens) run([] { POP_TOP_CTRL(); });
    }
}

TEST_F(Detail, TheGoToRefusalsAndTheMall) {
    push(10030, S_WONDERFULEVENT_TYPE_EQUIPUP);
    openDetail(10030);
    press("9105-10030");
    EXPECT_EQ(stackTags(), std::vector<int>{12014}) << "10030 is the mall whatever its kind";
    run([] { POP_TOP_CTRL(); });

    // With this gate open, the lock notice str6291 cannot take the place of the map refusals
    // tested below.
    map().setUnlocked(UNLOCK_TYPE_HERO_COPY, true);
    host.mapInfo().setMapID(1080455);
    push(10083, S_WONDERFULEVENT_TYPE_COPYDOUBLEEXP);
    openDetail(10083);
    host.messagesShown().clear();
    press("9105-10083");
    EXPECT_EQ(host.messagesShown(), Texts{L("str20047")}) << "the prison map";
    // The same entry works once the hero is on another map, which ties the refusal to the map and
    // not to the event.
    host.mapInfo().setMapID(1010100);
    // walkStops() is a running count, so the test compares the difference: the go-to stops the
    // hero's walk exactly once.
    const int stops = hero().walkStops();
    openDetail(10083);
    host.traceLog().clear();
    sentNumbers();
    press("9105-10083");
    EXPECT_EQ(sentNumbers(), Texts{"1814 u16:1"});
    EXPECT_EQ(hero().walkStops() - stops, 1);

    // Here the map id stays at the accepted 1010100 and only the kind of the map changes. The
    // refusal follows from the kind and has a text of its own.
    host.mapInfo().setMapKind(MAPTYPE_SYN_CAMPAIGN_WAR);
    push(10011, S_WONDERFULEVENT_TYPE_COPY_GIFT);
    openDetail(10011);
    host.messagesShown().clear();
    press("9105-10011");
    EXPECT_EQ(host.messagesShown(), Texts{L("str3266")});
}

using DetailAt325 = EventTestAt<325>;
TEST_F(DetailAt325, TheWingRankingIsClosedUpTo325AndTheHuntBelow335) {
    pressEntryOf(10068, S_WONDERFULEVENT_TYPE_WINGRANK);
    EXPECT_EQ(host.messagesShown(), Texts{L("str6301")});
    // The gate is opened so that the version, and not the lock, decides. The same constant is also
    // the number in the highlight report expected next.
    map().setUnlocked(UNLOCK_TYPE_CHIBI_TREASURE, true);
    // Nothing is cleared between the two presses, yet the expectations name the hunt's report and
    // notice alone. pressEntryOf() leaves just the traces of its own press.
    pressEntryOf(10056, S_WONDERFULEVENT_TYPE_RMB_XUNBAO);
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1001 u16:" + std::to_string(UNLOCK_TYPE_CHIBI_TREASURE)});
    EXPECT_EQ(host.messagesShown(), Texts{L("str9236")});
}

// The event detail's version gates: the wing ranking up to 325 and the hunt and the borrowed arrows
// below 335 show a notice in place of what they ask.
struct DetailGateCase {
    // The two "Sent" fields hold what follows the highlight report, not the report itself, which
    // goes out at every version in the table. An empty "Shown" field means that no notice may
    // appear.
    int version;
    Texts wingShown, huntSent, huntShown, arrowsSent, arrowsShown;
};
// GoogleTest prints a parameter through this operator, so a failing case reads "client 334"
// instead of a dump of bytes.
std::ostream& operator<<(std::ostream& os, const DetailGateCase& c) { return os << "client " << c.version; }

using DetailAtVersion = AtCaseVersion<Detail, DetailGateCase>;
TEST_P(DetailAtVersion, EachEntryWaitsForItsVersion) {
    const DetailGateCase& c = GetParam();
    loadModules({"LotteryBoat"});
    pressEntryOf(10068, S_WONDERFULEVENT_TYPE_WINGRANK);
    EXPECT_EQ(host.messagesShown(), c.wingShown);
    map().setUnlocked(UNLOCK_TYPE_CHIBI_TREASURE, true);
    pressEntryOf(10056, S_WONDERFULEVENT_TYPE_RMB_XUNBAO);
    Texts hunt{"1006 u16:1001 u16:" + std::to_string(UNLOCK_TYPE_CHIBI_TREASURE)};
    // The report always comes first; the version's own requests are put behind it. At 334 the list
    // ends with the report, at 335 "1182 u16:26" follows.
    hunt.insert(hunt.end(), c.huntSent.begin(), c.huntSent.end());
    EXPECT_EQ(sentNumbers(), hunt);
    EXPECT_EQ(host.messagesShown(), c.huntShown);
    // The arrows are opened by openDetail(), which does not clear messages as pressEntryOf() does.
    // A window or notice left by the hunt would otherwise count into the last expectations.
    run([] { removeAllWindwoController(); });
    host.messagesShown().clear();
    push(10060, S_WONDERFULEVENT_TYPE_BORROW_ARROWS);
    openDetail(10060);
    Texts arrows{"1006 u16:1001 u16:215"};
    arrows.insert(arrows.end(), c.arrowsSent.begin(), c.arrowsSent.end());
    EXPECT_EQ(sentNumbers(), arrows);
    EXPECT_EQ(host.messagesShown(), c.arrowsShown);
}
// The table holds the bare key, while the tests above compare with L("str9236"). The two agree as
// long as L() gives this key back unchanged.
const Texts kRefused{"str9236"};
// The versions stand on both sides of each limit: 325 and 326 for the wing ranking, 334 and 335
// for the hunt and the arrows. Moving a limit by one version makes a case fail.
INSTANTIATE_TEST_SUITE_P(Versions, DetailAtVersion,
                         ::testing::Values(DetailGateCase{325, {"str6301"}, {}, kRefused, {}, kRefused},
                                           DetailGateCase{326, {}, {}, kRefused, {}, kRefused},
                                           DetailGateCase{327, {}, {}, kRefused, {}, kRefused},
                                           DetailGateCase{334, {}, {}, kRefused, {}, kRefused},
                                           DetailGateCase{335, {}, {"1182 u16:26"}, {}, {"1805 u16:2"}, {}},
                                           DetailGateCase{336, {}, {"1182 u16:26"}, {}, {"1805 u16:2"}, {}}));

class Rankings : public EventTest {
protected:
    // The replies add to an open detail window and do not open one, so every test here starts with
    // 9105 standing on a ranking entry.
    void SetUp() override {
        EventTest::SetUp();
        push(10051, S_WONDERFULEVENT_TYPE_RECHARGE_RANK);
        openDetail(10051);
    }
    // Builds a reply of a one-byte count and rows of rank, name and amount; rank 5 becomes "P5"
    // with 500. The player's own total follows the rows only when given, so leaving it out also
    // changes the length of the body.
    void recharge(int action, const std::vector<uint32_t>& ranks, std::optional<uint32_t> own = std::nullopt) {
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(ranks.size()));
        for (uint32_t r : ranks) b.u32(r).str("P" + std::to_string(r)).u32(r * 100);
        if (own) b.u32(*own);
        ZUDataTransStream s(0, b.bytes());
        run([&] { ActivityAll_recvRankRechargeData(s, action); });
    }
    // Each row after the event text: its first column and its colour.
    std::vector<std::pair<std::string, ZUColor>> rows() {
        std::vector<std::pair<std::string, ZUColor>> out;
        auto list = ZUTypeCast::castNodeToListBox(node("9105-4"));
        for (int i = 1; list && i < list->itemCount(); ++i) {
            auto label = ZUTypeCast::castNodeToLabel(list->getItemAtIndex(i)->getChildByTag(1));
            out.push_back({label ? label->getString() : "", label ? label->getColor() : ZUColor{}});
        }
        return out;
    }
    // Removing the window first is what empties the list, since opening the entry while 9105
    // stands would leave the old rows in place.
    void clearRows() {
        run([] { REMOVE_CTRL_BY_TAG(9105); });
        openDetail(10051);
    }
};

// For actions 13 and 14 the first gap among the top three places is filled with red rows, and only
// once. Rank 5 alone gets 1, 2 and 3 in front. Ranks 2 and 4 get 1, after which the gap at 3
// stays. Action 15 fills nothing. Real rows are orange, yellow and purple for places 1 to 3 and
// blue below.
TEST_F(Rankings, EmptyTopPlacesAreFilledOnceForRechargeAndSpending) {
    struct Case {
        int action;
        std::vector<uint32_t> ranks;
        std::vector<std::pair<std::string, ZUColor>> expected;
    } cases[] = {
        {13, {5}, {{L("str0304"), color_green}, {"1", color_red}, {"2", color_red}, {"3", color_red}, {"5", color_blue}}},
        {13, {1, 3, 4}, {{L("str0304"), color_green}, {"1", color_orange}, {"2", color_red}, {"3", color_purple}, {"4", color_blue}}},
        {14, {2, 4}, {{L("str0304"), color_green}, {"1", color_red}, {"2", color_yellow}, {"4", color_blue}}},
        {15, {2, 4}, {{L("str0304"), color_green}, {"2", color_yellow}, {"4", color_blue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        clearRows();
        recharge(c.action, c.ranks, c.action == 15 ? std::nullopt : std::optional<uint32_t>(700));
        EXPECT_EQ(rows(), c.expected);
    }
    // The window still shows the last case, action 15, and the two checks on the column heading
    // and the absent own total rely on that. Item 0 is the event text, so item 1 is the heading
    // row.
    auto list = ZUTypeCast::castNodeToListBox(node("9105-4"));
    ASSERT_TRUE(list);
    NodePtr row = list->getItemAtIndex(1);
    ASSERT_TRUE(row);
    auto guild = ZUTypeCast::castNodeToLabel(row->getChildByTag(3));
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->getString(), L("str9310"));
    EXPECT_EQ(node("9105-998"), nullptr) << "no own total for the honour ranking";
    clearRows();
    host.text().set("str6293", "mine %d");
    recharge(13, {1}, 700);
    EXPECT_EQ(text("9105-998"), "mine 700");
}

TEST_F(Rankings, WingAndArmyRowsTakeTheirColourFromThePosition) {
    // A wing row carries a name and two numbers but no rank. The places "1" and "2" and their
    // colours come from the order of the rows in the reply.
    BodyBuilder wing;
    wing.u8(2).str("Ann").u32(50101).u16(3).str("Bo").u32(50101).u16(2);
    ZUDataTransStream s(0, wing.bytes());
    run([&] { ActivityAll_recvRankWingData(s); });
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, ZUColor>>{{L("str0304"), color_green}, {"1", color_orange}, {"2", color_yellow}}));

    // Starts from a fresh window, so the three items expected below are the event text and what
    // the army reply added, without the wing rows.
    clearRows();
    ZUDataTransStream army(0, BodyBuilder().u16(3).u32(900).u8(1).str("Red").u32(800).bytes());
    run([&] { ActivityAll_recvArmyGroupData(army); });
    auto list = ZUTypeCast::castNodeToListBox(node("9105-4"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->itemCount(), 3);
    NodePtr row = list->getItemAtIndex(1);
    ASSERT_TRUE(row);
    auto guild = ZUTypeCast::castNodeToLabel(row->getChildByTag(4));
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->getString(), L("str3165")) << "no guild: whatever the rank";
}

TEST_F(Rankings, CutRepliesAddNoRowOfTheirs) {
    // The count says 30, but the body ends after the first name, before its amount. The heading
    // row is there all the same, so it does not depend on any row being read.
    ZUDataTransStream s(0, BodyBuilder().u8(30).u32(1).str("A").bytes());
    run([&] { ActivityAll_recvRankRechargeData(s, 13); });
    EXPECT_EQ(rows().size(), 1u) << "only the title row";
    run([] { REMOVE_CTRL_BY_TAG(9105); });
    // This reply is complete, with no rows and an own total of 5, but it arrives after the window
    // was closed. It must be dropped without opening 9105 again.
    ZUDataTransStream late(0, BodyBuilder().u8(0).u32(5).bytes());
    run([&] { ActivityAll_recvRankRechargeData(late, 13); });
    EXPECT_EQ(node("9105"), nullptr);
}

// The participation record, as the server sends it through the event-award handler.
TEST_F(Rankings, OwnProgressByKind) {
    host.text().set("str9306", "%d of %d");
    // The kind inside the record decides how it is shown, not the kind of the open entry, which is
    // a recharge ranking here. For this kind both numbers go into the text, and the line is added
    // at the end of the list.
    reply(1625, BodyBuilder().u16(7).u32(S_WONDERFULEVENT_TYPE_SOUL_EMONEY).u32(3).u32(10));  // the participation record
    auto list = ZUTypeCast::castNodeToListBox(node("9105-4"));
    auto line = ZUTypeCast::as<ZUTextBox>(list->getItemAtIndex(list->itemCount() - 1));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getText(), "3 of 10");
    reply(1625, BodyBuilder().u16(7).u32(S_WONDERFULEVENT_TYPE_LOGIN).u32(3).u32(10));  // the participation record
    EXPECT_EQ(list->itemCount(), 2) << "other kinds add nothing";
    host.text().set("strdov00007", "term %d");
    // This kind writes to the label 999 of the window and not to the list. Only the first number
    // is shown, so 4 and 0 give "term 4".
    reply(1625, BodyBuilder().u16(7).u32(S_WONDERFULEVENT_TYPE_RECHARGE_TERM).u32(4).u32(0));  // the participation record
    EXPECT_EQ(text("9105-999"), "term 4");
}

class Notices : public EventTest {};

TEST_F(Notices, TheNewServerClaimClosesAndTheOthersReportTheirEntry) {
    run([] { ActivityAll_showNewSeverWnd(); });
    EXPECT_EQ(stackTags(), std::vector<int>{6015});
    EXPECT_EQ(sentNumbers(), Texts{}) << "no highlight report";
    // Both notices use the tag 6015. While the first one stands the second is turned away before
    // its highlight report is sent; after the claim has closed the window, the same call opens it
    // and reports.
    run([] { ActivityAll_showReturnGiftWnd(); });
    EXPECT_EQ(sentNumbers(), Texts{}) << "6015 open: not even the report";
    press("6015-" + std::to_string(UNLOCK_TYPE_FIRSTRUSHED_GIFT));
    EXPECT_EQ(sentNumbers(), Texts{"1622 u16:48"});
    EXPECT_EQ(stackTags(), std::vector<int>{});
    run([] { ActivityAll_showReturnGiftWnd(); });
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1001 u16:" + std::to_string(UNLOCK_TYPE_RECHARGE_RETURN)});
    EXPECT_EQ(text("6015-1-9"), L("str9199"));
    // Closes 6015 with its own button. The stack check after the next notice expects 9108 alone
    // and so also proves that this close worked.
    press("6015-1-2");
    run([] { ActivityAll_ShowShanksWnd(); });
    EXPECT_EQ(sentNumbers(), Texts{"1006 u16:1001 u16:" + std::to_string(UNLOCK_TYPE_THANKSGIVINGDAY)});
    EXPECT_EQ(stackTags(), std::vector<int>{9108});
    EXPECT_EQ(text("9108-1-8"), L("str20078"));
}

// The two bodies that must show nothing come before the valid one. Once the notice stands, its
// node would be found whatever the reply. The first body is complete with another sub-action; the
// second has sub-action 7 but lacks the last number.
TEST_F(Notices, TheBossReEntryNoticeShowsForSubAction7Only) {
    reply(1813, BodyBuilder().u16(8).u8(1).u32(60));
    EXPECT_EQ(node("888889"), nullptr);
    reply(1813, BodyBuilder().u16(7).u8(1));
    EXPECT_EQ(node("888889"), nullptr) << "cut";
    reply(1813, BodyBuilder().u16(7).u8(1).u32(60));
    EXPECT_EQ(text("888889"), L("str9221"));
}

}  // namespace
