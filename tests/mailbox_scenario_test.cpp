// resources/scenarios/mailbox.scn, played by the scenario player on the resource pack, whose module
// list names the friends and mail modules.
#include "app/scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(MailboxScenario, WalksTheRoadOfOneRequestAndReadsAMail) {
    const fs::path pack = LAYER_DEFAULT_RESOURCES;
    std::ostringstream out;
    int status = -1;
    {
        Scenario scenario(out, pack.string());
        std::ifstream script(pack / "scenarios/mailbox.scn");
        ASSERT_TRUE(script);
        status = scenario.play(script);
    }
    EXPECT_EQ(status, Scenario::kPassed) << out.str();
    EXPECT_NE(out.str().find("passed:"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("sent: _MSG_MAILBOX u16:MAILACTION_QUERY_INFO u32:501"), std::string::npos);
}

}  // namespace
