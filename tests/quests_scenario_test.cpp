// The quest buttons of resources/scenarios/quests.scn when the server sends the quick list's
// closing part again: the quest it names is listed once, so the fourth button stays hidden.
#include "app/scenario.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Plays an in-memory script that sets up a hero and map, starts the quick list, sends two quests
// and then the closing part twice, and reads the button texts back. The expectations are script
// lines, so the test judges them through the status playText returns.
TEST(QuestsScenario, AClosingPartSentTwiceListsItsQuestOnce) {
    // Kept in one string so both sendings are identical, quest id 9003 included.
    const std::string closing =
        "reply _MSG_ACTQUEST u16:ACTQUEST_QUICK_QUEST_BYLABEL_END u8:1 u32:9003 u16:10 u8:3 u8:0 u8:0 u8:0 u8:0 "
        "u32:1010100 u16:5 u16:6 u32:0 u32:20003 str:\"Report\" u32:1 str:\"\"\n";
    // Quest 9002 carries the bytes 2 and 5, shown as "(2/5)". A second entry for 9003 would need
    // the button 1008.
    const std::string script =
        "version 400\n"
        "hero level=40 vip=3 id=7 name=\"Ann\" profession=2\n"
        "map kind=MAPTYPE_BATTLE_DISABLE id=1010105\n"
        "unlock UNLOCK_TYPE_EVERYDAYE_TASK photo=5015\n"
        "call delUnlockBtn\n"
        "reply _MSG_ACTQUEST u16:ACTQUEST_QUICK_QUEST_UPDATA\n"
        "reply _MSG_ACTQUEST u16:ACTQUEST_QUICK_QUEST_BYLABEL u8:1 u32:9001 u16:10 u8:1 u8:1 u8:0 u8:0 u8:0 u32:1010100 "
        "u16:30 u16:40 u32:0 u32:20001 str:\"Meet the elder\" u32:1 str:\"\"\n"
        "reply _MSG_ACTQUEST u16:ACTQUEST_QUICK_QUEST_BYLABEL u8:1 u32:9002 u16:10 u8:2 u8:0 u8:0 u8:2 u8:5 u32:1020100 "
        "u16:12 u16:14 u32:0 u32:20002 str:\"Wolves\" u32:1 str:\"\"\n" +
        closing + closing +
        "expect-text 5918-5932-1007-99 \"str9169Meet the elder(str9139)\"\n"
        "expect-text 5918-5932-1005 \"str9170Wolves(2/5)\"\n"
        "expect-text 5918-5932-1006 \"str9170Report(str9138)\"\n"
        "expect-node 5918-5932-1008 hidden\n";
    std::ostringstream out;
    Scenario scenario(out, LAYER_DEFAULT_RESOURCES);
    EXPECT_EQ(scenario.playText(script), Scenario::kPassed) << out.str();
}

}  // namespace
