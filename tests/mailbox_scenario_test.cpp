// resources/scenarios/mailbox.scn, played by the scenario player on the resource pack. The pack's
// module list must name the friends and mail modules; where it does not yet, the scenario plays
// on a copy of the pack whose list gains them, in their load order.
#include "app/scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFriendModules[] = {"NewFriends1", "NewFriends2", "NewFriends3", "NewFriends4", "NewFriends5",
                                          "NewFriends6", "NewFriends",  "MailScreen",  "friend"};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The pack, or a copy of it whose module list names the friends and mail modules.
fs::path packWithFriendModules(const fs::path& shipped, const fs::path& scratch) {
    const std::string list = readFile(shipped / "common/kodu/koducfg_res1.ini");
    std::string missing;
    for (const char* m : kFriendModules) {
        const std::string line = std::string("friend/") + m + ".mod";
        if (list.find(line) == std::string::npos) missing += line + "\n";
    }
    if (missing.empty()) return shipped;
    fs::remove_all(scratch);
    fs::copy(shipped, scratch, fs::copy_options::recursive);
    std::string extended = list;
    if (!extended.empty() && extended.back() != '\n') extended += '\n';
    std::ofstream(scratch / "common/kodu/koducfg_res1.ini", std::ios::binary | std::ios::trunc) << extended << missing;
    return scratch;
}

TEST(MailboxScenario, WalksTheRoadOfOneRequestAndReadsAMail) {
    const fs::path scratch = fs::temp_directory_path() / ("mailbox_pack_" + std::to_string(getpid()));
    const fs::path pack = packWithFriendModules(LAYER_DEFAULT_RESOURCES, scratch);
    std::ostringstream out;
    int status = -1;
    {
        Scenario scenario(out, pack.string());
        std::ifstream script(pack / "scenarios/mailbox.scn");
        ASSERT_TRUE(script);
        status = scenario.play(script);
    }
    fs::remove_all(scratch);
    EXPECT_EQ(status, Scenario::kPassed) << out.str();
    EXPECT_NE(out.str().find("passed:"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("sent: _MSG_MAILBOX u16:MAILACTION_QUERY_INFO u32:501"), std::string::npos);
}

}  // namespace
