// The harness check itself: a throw the host contains fails the test it happens in, whichever
// way the layer's code was entered and whatever the test checks after it, unless the test said it
// means to provoke one.
#include "host/host.h"
#include "host/net/message_center.h"
#include "host/sys/scheduler.h"
#include "tests/support/contained.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

[[noreturn]] void fail() { throw std::runtime_error("planted"); }

// Each way control enters layer code, with a throw planted there, and the line the host writes.
struct Entry {
    const char* name;
    void (*enter)(Host&);
    const char* line;
};

const Entry kEntries[] = {
    {"reply handler",
     [](Host& host) {
         ZUMessageCenter::getSingleton()->luaRegistCommand([] { fail(); }, 1151);
         host.deliverReply(1151, {1, 0});
     },
     "reply type 1151 handler failed: planted"},
    {"sub-message subscriber",
     [](Host& host) {
         LuaData::getSingleton()->luaSetSelectorOnRecvData([] { fail(); }, 77);
         host.deliverSubMessage(77, {});
     },
     "sub-message 77 handler failed: planted"},
    {"call by name",
     [](Host& host) {
         host.registerEntry("plantedEntry", std::function<void()>([] { fail(); }));
         host.callEntry("plantedEntry");
     },
     "layer error: planted"},
    {"work the host deferred",
     [](Host& host) { host.call([&host] { host.defer([] { fail(); }); }); },
     "layer error: planted"},
    {"a timer",
     [](Host& host) {
         host.scheduler().scheduleScriptFunc([] { fail(); }, 1.0, false, true);
         host.scheduler().advance(1.0);
     },
     "layer error: planted"},
};

TEST(ContainedCheck, AContainedThrowFailsTheTestWhereverItWasEntered) {
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.name);
        static const Entry* current;
        current = &e;
        EXPECT_NONFATAL_FAILURE(
            {
                Host host;
                current->enter(host);
                // The host went on: what the test reads afterwards looks whole.
                EXPECT_TRUE(host.traceLog().size() >= 1);
            },
            (std::string("contained failure: ") + e.line).c_str());
    }
}

TEST(ContainedCheck, AnAnnouncedThrowIsKeptAndAnAnnouncementWithoutOneFails) {
    for (const Entry& e : kEntries) {
        Host host;
        ExpectContained thrown;
        e.enter(host);
        EXPECT_EQ(thrown.lines(), std::vector<std::string>{e.line}) << e.name;
    }
    EXPECT_NONFATAL_FAILURE({ ExpectContained nothing; }, "a contained failure was expected; none came");
}

// ---- a test that takes the check away
// Tests that the check below runs in a test program of their own: they are registered only there
// (the variable names them), so that the run they are part of is not this one.
constexpr const char* kProbesVariable = "LAYER_TESTS_OBSERVER_PROBES";

class Probe : public ::testing::Test {
public:
    explicit Probe(void (*body)()) : m_body(body) {}
    void TestBody() override { m_body(); }

private:
    void (*m_body)();
};

const bool kProbesRegistered = [] {
    if (!std::getenv(kProbesVariable)) return false;
    const std::pair<const char*, void (*)()> probes[] = {
        {"SetsNoObserver", [] { setContainedObserver(nullptr); }},
        {"ClearsTheAbortSwitch", [] { setAbortOnContained(false); }},
        {"LeavesTheAbortSwitchOn", [] { setAbortOnContained(true); }},
        {"SwitchesItOnAndOff", [] {
             setAbortOnContained(true);
             setAbortOnContained(false);
         }},
        {"TakesItAndPutsItBack", [] { setContainedObserver(setContainedObserver(nullptr)); }},
        {"ThrowsAfterThem", [] {
             Host host;
             host.call([] { fail(); });
         }},
    };
    for (const auto& probe : probes) {
        void (*body)() = probe.second;
        ::testing::RegisterTest("ObserverProbe", probe.first, nullptr, nullptr, __FILE__, __LINE__,
                                [body]() -> ::testing::Test* { return new Probe(body); });
    }
    return true;
}();

// The probes run in a test program of their own, and what it printed and its exit status.
struct ProbeRun {
    std::string out;
    int status = -1;
};
ProbeRun runProbes() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The probes run whole whatever shard of the tests this process is.
    const std::string command = std::string("env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX ") + kProbesVariable +
                                "=1 '" + self + "' --gtest_filter='ObserverProbe.*' 2>&1";
    ProbeRun run;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), p)) run.out.append(buffer.data(), n);
    const int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ContainedCheck, ATestThatTakesTheObserverAwayFailsAndTheTestsAfterItAreStillChecked) {
    const ProbeRun run = runProbes();
    EXPECT_EQ(run.status, 1) << run.out;
    struct Outcome {
        const char* test;
        const char* failure;  // null: it passes
    } outcomes[] = {
        {"ObserverProbe.SetsNoObserver", "the test took the contained-failure observer away"},
        {"ObserverProbe.ClearsTheAbortSwitch", nullptr},
        {"ObserverProbe.LeavesTheAbortSwitchOn", "the test took the contained-failure observer away"},
        {"ObserverProbe.SwitchesItOnAndOff", nullptr},
        {"ObserverProbe.TakesItAndPutsItBack", nullptr},
        {"ObserverProbe.ThrowsAfterThem", "contained failure: layer error: planted"},
    };
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.test);
        const std::string begun = std::string("[ RUN      ] ") + o.test + "\n";
        const size_t from = run.out.find(begun);
        ASSERT_NE(from, std::string::npos) << run.out;
        const std::string verdict = std::string(o.failure ? "[  FAILED  ] " : "[       OK ] ") + o.test;
        const size_t to = run.out.find(verdict, from);
        ASSERT_NE(to, std::string::npos) << run.out;
        const std::string own = run.out.substr(from, to - from);
        if (o.failure) {
            EXPECT_NE(own.find(o.failure), std::string::npos) << own;
        } else {
            EXPECT_EQ(own.find("Failure"), std::string::npos) << own;
        }
    }
    EXPECT_NE(run.out.find("3 FAILED TESTS"), std::string::npos) << run.out;
}

}  // namespace
