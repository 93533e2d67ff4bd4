/*
 * Runs the log writer against real folders and reads the results back from disk. Each test builds
 * its own temporary tree and gives the resource folder to a host, since the writer finds the log
 * folder from that host's resource path. Refusals are silent, so they are shown by counting files
 * or by looking for what must not exist.
 */
#include "layer/framework/log_file.h"

#include "host/host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A resource folder of its own with the log folder beside it.
class LogFileTest : public ::testing::Test {
protected:
    LogFileTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / ("log_file_test_" + std::to_string(::getpid()) + "_" + info->name());
        // Clears what an earlier run with the same process id may have left, which would upset the
        // file counts.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "res");
        fs::create_directories(m_dir / kLogFolder);
        host.loadResourcePack((m_dir / "res").string());
    }
    ~LogFileTest() override { fs::remove_all(m_dir); }

    std::string logText(const std::string& name) const {
        std::ifstream in(m_dir / kLogFolder / name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Every file below the test folder, apart from the resource folder.
    size_t filesWritten() const {
        size_t n = 0;
        // Folders are not counted, so those the fixture makes leave the count at 0.
        for (const auto& e : fs::recursive_directory_iterator(m_dir))
            if (e.is_regular_file()) ++n;
        return n;
    }

    Host host;
    fs::path m_dir;
};

TEST_F(LogFileTest, AppendsOrRewritesOneLine) {
    luaLogFile("battle.log", "a", "round %d", 1);
    luaLogFile("battle.log", "a", "round %d", 2);
    EXPECT_EQ(logText("battle.log"), "round 1\nround 2\n");
    luaLogFile("battle.log", "w", "fresh");
    EXPECT_EQ(logText("battle.log"), "fresh\n");
    luaLogFile("battle.log", "ab", "%s lost %u", "Hero", 3u);
    EXPECT_EQ(logText("battle.log"), "fresh\nHero lost 3\n");
}

TEST_F(LogFileTest, ValuesAreWrittenAsText) {
    // The values hold format marks themselves; they would be expanded or lost if a filled-in value
    // were scanned again as a format.
    luaLogFile("chat.log", "a", "%s said %s", "100%s%n", "%d%d%d");
    EXPECT_EQ(logText("chat.log"), "100%s%n said %d%d%d\n");
}

TEST_F(LogFileTest, NamesThatLeaveTheFolderAreRefused) {
    fs::create_directories(m_dir / "res" / "x");
    for (const char* name : {"../escape.log", "..", ".", "", "a/b.log", "x/../../y.log", "a\\b.log", "..\\up.log",
                             "/tmp/abs.log", "name..log"}) {
        luaLogFile(name, "a", "line");
        luaLogFile(name, "w", "line");
    }
    // The explicit length keeps the NUL inside the name; built from the bare literal, the name
    // would be "a", which is accepted.
    luaLogFile(std::string("a\0b", 3), "a", "line");
    EXPECT_EQ(filesWritten(), 0u);
    EXPECT_FALSE(fs::exists(m_dir / "escape.log"));
    for (const char* name : {"plain.log", "x.y.z", "-dash", "sp ace"}) EXPECT_TRUE(isLogFileName(name)) << name;
}

TEST_F(LogFileTest, OnlyStandardModesWrite) {
    // "aa" and "ax" fail on an unknown second letter, "w+b+" on the repeated plus.
    for (const char* mode : {"r", "rb", "x", "", "aa", "w+b+", "ax"}) luaLogFile("m.log", mode, "line");
    EXPECT_EQ(filesWritten(), 0u);
    for (const char* mode : {"a+", "ab+", "a+b"}) luaLogFile("m.log", mode, "%s", mode);
    EXPECT_EQ(logText("m.log"), "a+\nab+\na+b\n");
    // The two bytes "X" and line feed replace "a+" of the first line, whose own line feed stays
    // and makes the empty second line.
    luaLogFile("m.log", "r+", "X");  // updates in place from the start
    EXPECT_EQ(logText("m.log"), "X\n\nab+\na+b\n");
}

TEST_F(LogFileTest, NothingWithoutTheLogFolder) {
    fs::remove_all(m_dir / kLogFolder);
    // Opening for append can create a file but not its folder, so the call ends at the failed
    // open.
    luaLogFile("battle.log", "a", "line");
    EXPECT_FALSE(fs::exists(m_dir / kLogFolder));
}

}  // namespace
