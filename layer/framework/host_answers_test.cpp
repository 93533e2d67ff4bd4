/*
 * Calls the registered entries by name, as the host does, and checks the answer left in nID or the
 * effect on nodes, links and neighbours. The fixture loads global000, Commands and HostAnswers at
 * a chosen client version. Most checks are tables whose rows set up the host, trigger one entry
 * and compare the outcome, with values on both sides of each level or version limit.
 */
#include "layer/framework/host_answers.h"

#include "host/kit/widgets.h"
#include "layer/framework/commands.h"
#include "layer/framework/neighbours.h"
#include "tests/support/harness.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class HostAnswersTest : public LayerTest {
protected:
    // The version has to be set before the load, which takes it as loadAni minus 175; 400 lies
    // above the 360 that links need.
    void load(int clientVersion = 400) {
        host.settings().loadAni = 175 + clientVersion;
        loadModules({"global000", "Commands", "HostAnswers"});
    }
    // Calls a poll by name as the host does and gives what it left in nID.
    int64_t poll(const std::string& name) {
        // No poll answers -1, so finding it afterwards means that the entry wrote nothing.
        host.reCall().setnID(-1);
        call(name);
        return host.reCall().getnID();
    }
    ZUNode& root() { return *getRunningScene()->getUINode(); }
};

TEST_F(HostAnswersTest, EachPollAnswersByItsTable) {
    load();
    struct Case {
        const char* poll;
        std::function<void(Host&)> setUp;
        int64_t answer;
    };
    // These helpers return a set-up step that holds its value by copy, so the step can run later,
    // when its row's turn comes.
    const auto level = [](int lv) { return [lv](Host& h) { h.hero().setLevel(lv); }; };
    const auto mapKind = [](uint64_t bits) { return [bits](Host& h) { h.mapInfo().setMapKind(bits); }; };
    const auto platform = [](const char* text) { return [text](Host& h) { h.settings().platformType = text; }; };
    // Levels 19 and 20 lie on either side of the button's limit. The map rows cover each listed
    // kind, some unlisted ones, and a mix in which the listed kind decides.
    const Case cases[] = {
        {"GlobalFunction_IsShowAutoFightBtn", level(1), 0},
        {"GlobalFunction_IsShowAutoFightBtn", level(19), 0},
        {"GlobalFunction_IsShowAutoFightBtn", level(20), 1},
        {"GlobalFunction_IsShowAutoFightBtn", level(90), 1},
        {"Globalfunction_Change", mapKind(0), 2},
        {"Globalfunction_Change", mapKind(MAPTYPE_BATTLE_DISABLE), 2},
        {"Globalfunction_Change", mapKind(MAPTYPE_ARENA), 2},
        {"Globalfunction_Change", mapKind(MAPTYPE_NEWBIE_COPY), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_REHEARSE_MAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_BOSS_MAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_TRIBE_BOSS_MAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_COPYMAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_PVP_WAR_MAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_SYN_CAMPAIGN_WAR), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_YIQIDQFIELD_MAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_THROUGH_MAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_FATTY_MAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_DUEL), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_CALLBOSS_MAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_TRIBE_BOSS_MS_MAP), 1},
        {"Globalfunction_Change", mapKind(MAPTYPE_BATTLE_DISABLE | MAPTYPE_COPYMAP), 1},
        {"Globalfunction_IsCreateNpcDlg", [](Host&) {}, 1},
        {"Globalfunction_IsCreateNpcDlg",
         [](Host&) { getRunningScene()->getUINode()->addChild(ZUNode::node(), 0, kFunctionUnlockTipTag); }, 2},
        {"Globalfunction_IsCreateNpcDlg", [](Host& h) { h.setSceneRunning(false); }, 1},
        {"getPlatFormFlag", platform(""), 1},
        {"getPlatFormFlag", platform("ANDROID_UC"), 1},
        {"getPlatFormFlag", platform("ANDROID_CMP_91"), 2},
        {"getPlatFormFlag", platform("IMPORT_VORM"), 0},
        {"getPlatFormFlag", platform("IMPORT_VORM_CMP_X"), 2},  // both markers: the company wins
    };
    for (const Case& c : cases) {
        // Set again for each row because one row stops the scene itself, which must not reach the
        // rows after it.
        host.setSceneRunning(true);
        c.setUp(host);
        // The loop variable is a reference into the array, so the subtraction gives the row
        // number; a copy would make it meaningless.
        EXPECT_EQ(poll(c.poll), c.answer) << c.poll << " case " << (&c - cases);
        host.setSceneRunning(false);
    }
}

TEST_F(HostAnswersTest, EventsGiveNoAnswer) {
    load();
    // These entries are registered without answer(), so the -1 that poll put in must still be
    // there.
    for (const char* name : {"GlobalFunction_onFindRoadEnd", "Globalfunction_ClickUrlParser", "luaBattleEndRecall"})
        EXPECT_EQ(poll(name), -1) << name;
}

TEST_F(HostAnswersTest, WalkEndShowsTheTaskHintUpToLevel27) {
    load();
    // 5918-5932-1007-2-1 below the UI root
    NodePtr parent = getRunningScene()->getUINodePtr();
    // Each new node becomes the parent of the next, so the chain matches kTaskHintPath and parent
    // ends on the innermost node, the hint.
    for (int tag : {5918, 5932, 1007, 2, 1}) {
        auto n = ZUNode::node();
        parent->addChild(n, 0, tag);
        parent = n;
    }
    NodePtr hint = parent;
    // 28 comes first and must leave the hint hidden; 27 is the last level that shows it.
    for (int level : {28, 27, 1}) {
        // Hidden before each call, so that a hint shown for one level cannot pass for the result
        // of the next.
        hint->setIsVisible(false);
        host.hero().setLevel(level);
        call("GlobalFunction_onFindRoadEnd");
        EXPECT_EQ(hint->getIsVisible(), level <= 27) << "level " << level;
    }
    root().removeAllChildrenWithCleanup();
    call("GlobalFunction_onFindRoadEnd");  // no hint node: nothing to show
}

TEST_F(HostAnswersTest, LinksOpenOnlyAsWebAddresses) {
    load(360);
    struct Case {
        const char* link;
        bool opened;
    };
    // The refused rows cover other schemes, a scheme with nothing after it, a leading blank and a
    // near miss, "httpx". The capital-letter row must open, and with its spelling unchanged.
    const Case cases[] = {
        {"http://game.example.com/notice", true},
        {"https://game.example.com/pay?x=1", true},
        {"HTTPS://GAME.EXAMPLE.COM", true},
        {"http://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://files.example.com", false},
        {"tel:123", false},
        {"market://details?id=x", false},
        {" http://game.example.com", false},
        {"httpx://game.example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        TextParser::getSingleton()->setStrLink(c.link);
        // The list of opened links grows from row to row, so only the difference counts: one more
        // for an opened link, none for a refused one.
        const size_t before = TextParser::getSingleton()->urlsOpened().size();
        call("Globalfunction_ClickUrlParser");
        const auto& opened = TextParser::getSingleton()->urlsOpened();
        // An ASSERT rather than an EXPECT, since back() below needs a list that is not empty.
        ASSERT_EQ(opened.size(), before + (c.opened ? 1 : 0)) << c.link;
        if (c.opened) {
            EXPECT_EQ(opened.back(), c.link);
        }
    }
}

TEST_F(HostAnswersTest, LinksStayShutBelowVersion360) {
    // One below the limit: even a link that would open at 360 is ignored.
    load(359);
    TextParser::getSingleton()->setStrLink("https://game.example.com");
    call("Globalfunction_ClickUrlParser");
    EXPECT_TRUE(TextParser::getSingleton()->urlsOpened().empty());
}

TEST_F(HostAnswersTest, BattleEndRunsItsStepsInOrder) {
    load();
    struct Case {
        std::optional<int> mapOpenType;
        bool unlockTipWaits;
        std::vector<std::string> steps;
    };
    // The area map and the report appear in every row. The tip joins them for types 1 and 0, but
    // not without a type, for type 3, or while an unlock tip waits.
    const Case cases[] = {
        {std::nullopt, false, {"areaMap", "report"}},
        {1, false, {"areaMap", "newMapTip", "report"}},
        {0, false, {"areaMap", "newMapTip", "report"}},
        {3, false, {"areaMap", "report"}},
        {1, true, {"areaMap", "report"}},
    };
    for (const Case& c : cases) {
        // The list is new for each row and the neighbours capture it by reference, so they are
        // defined again inside the loop.
        std::vector<std::string> steps;
        host.call([&] {
            neighbours::define(neighbours::callShowAreaMap, std::function<void()>([&] { steps.push_back("areaMap"); }));
            neighbours::define(neighbours::getNewMapOpenType,
                               std::function<std::optional<int>()>([&] { return c.mapOpenType; }));
            neighbours::define(neighbours::getIsShowNewFunAnimation, std::function<bool()>([&] { return c.unlockTipWaits; }));
            neighbours::define(neighbours::show_NewMapOpenTip, std::function<void()>([&] { steps.push_back("newMapTip"); }));
            neighbours::define(neighbours::AfterBattleReport, std::function<void()>([&] { steps.push_back("report"); }));
        });
        call("luaBattleEndRecall");
        EXPECT_EQ(steps, c.steps) << "case " << (&c - cases);
    }
}

TEST_F(HostAnswersTest, BattleEndWithoutTheNeighboursDoesNothing) {
    load();
    call("luaBattleEndRecall");
    // An empty trace shows that undefined neighbours are passed over without a message.
    EXPECT_EQ(host.traceLog(), std::vector<std::string>{});
}

}  // namespace
