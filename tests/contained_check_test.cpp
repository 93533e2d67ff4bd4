// The harness check itself: a throw the host contains fails the test it happens in, whichever
// way the layer's code was entered and whatever the test checks after it, unless the test said it
// means to provoke one.
#include "host/host.h"
#include "host/net/message_center.h"
#include "host/sys/scheduler.h"
#include "tests/support/contained.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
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

}  // namespace
