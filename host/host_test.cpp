#include "host/host.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Tally {
    int count = 0;
};

// A facility whose making asks for the one below it, down to Link<0>: forty facilities made while
// the first is being made.
template <int N>
struct Link {
    Link() {
        if constexpr (N > 0) below = &Host::current()->facility<Link<N - 1>>();
        Host::current()->facility<Tally>().count += 1;
    }
    const void* below = nullptr;
};

template <int... N>
bool allOf(Host& host, std::integer_sequence<int, N...>) {
    return ((host.facility<Link<N + 1>>().below == &host.facility<Link<N>>()) && ...);
}

struct Leaving {
    ~Leaving() {
        if (Host* host = Host::current()) host->facility<Tally>().count += 10;
    }
};

// A facility that keeps the one it asked for as it was made (and would read it as it goes).
bool g_keptGone = false, g_keeperSawKeptGone = false;
struct Kept {
    ~Kept() { g_keptGone = true; }
};
struct Keeper {
    Kept& kept = Host::current()->facility<Kept>();
    ~Keeper() { g_keeperSawKeptGone = g_keptGone; }
};

// Facilities that ask for another as they go, of their own host (the one current as they were
// made) or of the current one. The last one asked for is made anew as the host goes; it notes the
// host current as it goes, and asks for a Tally.
enum class Asks { Own, Current };
Host& asked(Asks how, Host* own) { return how == Asks::Own ? *own : *Host::current(); }
const Host* g_currentAsLastWent = nullptr;
template <Asks How>
struct Last {
    Host* own = Host::current();
    ~Last() {
        g_currentAsLastWent = Host::current();
        asked(How, own).facility<Tally>().count += 1;
    }
};
template <Asks How>
struct AsksForLast {
    Host* own = Host::current();
    ~AsksForLast() { asked(How, own).facility<Last<How>>(); }
};

// A facility that goes before the one made before it, which asks for it as it goes: the one asked
// for is made anew, since the first has gone. Each counts the ones made and gone.
int g_earlierMade = 0, g_earlierGone = 0;
struct Earlier {
    Earlier() { ++g_earlierMade; }
    ~Earlier() { ++g_earlierGone; }
};
struct AsksForEarlierAsItGoes {
    ~AsksForEarlierAsItGoes() { Host::current()->facility<Earlier>(); }
};

// A log that facilities write to as they go, made after them: each of them makes it anew.
int g_logMade = 0, g_logGone = 0;
struct GoingLog {
    GoingLog() { ++g_logMade; }
    ~GoingLog() { ++g_logGone; }
};
template <int N>
struct WritesToTheLogAsItGoes {
    ~WritesToTheLogAsItGoes() { Host::current()->facility<GoingLog>(); }
};

// Facilities whose goings make each other anew, each telling on stderr how many were made so far
// in the process (the count read by the death test, in its child).
int g_made = 0;
struct Counted {
    Counted() { std::fprintf(stderr, "made %d\n", ++g_made); }
};
struct AsksForItself : Counted {
    ~AsksForItself() { Host::current()->facility<AsksForItself>(); }
};
struct Pong;
struct Ping : Counted {
    ~Ping() { Host::current()->facility<Pong>(); }
};
struct Pong : Counted {
    ~Pong() { Host::current()->facility<Ping>(); }
};
template <int N>
struct Ring : Counted {
    ~Ring() { Host::current()->facility<Ring<(N + 1) % 3>>(); }
};

}  // namespace

// A facility is its host's: a host made where one stood before, or beside another, finds none but
// what it made itself.
TEST(HostFacilities, AHostFindsOnlyWhatItMade) {
    std::optional<Host> host;
    host.emplace();
    host->facility<Tally>().count = 3;
    host.reset();
    host.emplace();
    EXPECT_EQ(host->facility<Tally>().count, 0);
    host->facility<Tally>().count = 4;
    Host beside;
    EXPECT_EQ(beside.facility<Tally>().count, 0);
    beside.facility<Tally>().count = 5;
    EXPECT_EQ(host->facility<Tally>().count, 4);
    EXPECT_EQ(&host->facility<Tally>(), &host->facility<Tally>());
}

// Making a facility may make others, as many as it asks for; one that asks for another as the
// facilities go gets one made anew.
TEST(HostFacilities, AFacilityMayAskForOthersAsItIsMadeAndAsItGoes) {
    Host host;
    host.facility<Link<40>>();
    EXPECT_EQ(host.facility<Tally>().count, 41);
    EXPECT_TRUE(allOf(host, std::make_integer_sequence<int, 40>{}));
    EXPECT_EQ(host.facility<Link<0>>().below, nullptr);
    {
        Host going;
        going.facility<Leaving>();
    }
    EXPECT_EQ(host.facility<Tally>().count, 41) << "the host that went made its own";
}

// The facilities go newest first: one that asked for another as it was made goes before it.
TEST(HostFacilities, AFacilityGoesBeforeTheOneItAskedForAsItWasMade) {
    g_keptGone = g_keeperSawKeptGone = false;  // whatever a run before this one left
    {
        Host host;
        host.facility<Keeper>();
    }
    EXPECT_TRUE(g_keptGone);
    EXPECT_FALSE(g_keeperSawKeptGone);
}

// A facility that has gone is not found by one that asks for it later as the host goes: it is made
// anew, and goes in its turn.
TEST(HostFacilities, AFacilityThatWentIsMadeAnewForOneThatAsksForItLaterAsTheHostGoes) {
    g_earlierMade = g_earlierGone = 0;
    {
        Host host;
        host.facility<AsksForEarlierAsItGoes>();
        host.facility<Earlier>();  // newer: goes first
        ASSERT_EQ(g_earlierMade, 1);
    }
    EXPECT_EQ(g_earlierMade, 2) << "made anew for the one that asked for it after it went";
    EXPECT_EQ(g_earlierGone, 2);
}

// A facility that facilities write to as they go is made anew for each of them that goes after it
// went, as often as it is asked, and the teardown ends: three that write to a log made after them
// make it three times more.
TEST(HostFacilities, AFacilityAskedForByManyAsTheyGoIsMadeAnewForEachAndTheTeardownEnds) {
    for (const int askers : {2, 3}) {
        SCOPED_TRACE(std::to_string(askers) + " facilities write to the log as they go");
        g_logMade = g_logGone = 0;
        {
            Host host;
            host.facility<WritesToTheLogAsItGoes<0>>();
            host.facility<WritesToTheLogAsItGoes<1>>();
            if (askers == 3) host.facility<WritesToTheLogAsItGoes<2>>();
            host.facility<GoingLog>();
            ASSERT_EQ(g_logMade, 1);
        }
        EXPECT_EQ(g_logMade, 1 + askers);
        EXPECT_EQ(g_logGone, 1 + askers);
    }
}

// Facilities whose goings make each other anew in a loop would make each other for ever: the
// process stops, naming one of them and the loop, as soon as a going asks for a facility whose own
// going led to it, and not a round later (the count of facilities made, which the child writes as
// it makes them, is the last line before the message; an alarm bounds the child should they go
// on). Facilities made before the host went count: one asking for itself stops at its first going;
// a pair once the one that went first is asked for by the other made anew (made 3); three in a
// ring once the first is asked for again, by the third made anew after the second (made 6).
TEST(HostFacilitiesDeathTest, GoingsThatMakeEachOtherAnewInALoopStopTheProcessAtOnceNamingOne) {
    EXPECT_DEATH(
        {
            ::alarm(10);
            g_made = 0;
            Host host;
            host.facility<AsksForItself>();
        },
        "made 1\nhost: the facility \\(anonymous namespace\\)::AsksForItself is asked for anew as its host goes, by a going "
        "its own going led to \\(\\(anonymous namespace\\)::AsksForItself goes and asks for \\(anonymous "
        "namespace\\)::AsksForItself\\); facilities whose goings make each other anew would go on for ever");
    EXPECT_DEATH(
        {
            ::alarm(10);
            g_made = 0;
            Host host;
            host.facility<Ping>();
            host.facility<Pong>();
        },
        "made 3\nhost: the facility \\(anonymous namespace\\)::Ping is asked for anew as its host goes, by a going its own "
        "going led to \\(\\(anonymous namespace\\)::Ping goes and asks for \\(anonymous namespace\\)::Pong goes and "
        "asks for \\(anonymous namespace\\)::Ping\\)");
    EXPECT_DEATH(
        {
            ::alarm(10);
            g_made = 0;
            Host host;
            host.facility<Ring<0>>();
            host.facility<Ring<1>>();
            host.facility<Ring<2>>();
        },
        "made 6\nhost: the facility \\(anonymous namespace\\)::Ring<0> is asked for anew as its host goes");
}

// A host lets its facilities go while it is whole and current, until none is left: what one asks
// for as it goes is made anew in that host and goes in its turn. Another host standing, made
// before it or after it, keeps its facilities and stays current.
TEST(HostFacilities, WhatAFacilityAsksForAsItGoesGoesWithItsHost) {
    const Host* const before = Host::current();
    struct Case {
        const char* name;
        void (*give)(Host&);
        bool goingIsNewest;
    } cases[] = {
        {"asks the current host, the host going is the newest", [](Host& h) { h.facility<AsksForLast<Asks::Current>>(); }, true},
        {"asks the current host, another was made after it", [](Host& h) { h.facility<AsksForLast<Asks::Current>>(); }, false},
        {"asks its own host, another was made after it", [](Host& h) { h.facility<AsksForLast<Asks::Own>>(); }, false},
        {"asks its own host, the host going is the newest", [](Host& h) { h.facility<AsksForLast<Asks::Own>>(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_currentAsLastWent = nullptr;
        std::optional<Host> other, going;
        if (c.goingIsNewest) other.emplace();
        going.emplace();
        c.give(*going);
        if (!c.goingIsNewest) other.emplace();
        const Host* const goingAt = &*going;
        going.reset();
        EXPECT_EQ(g_currentAsLastWent, goingAt) << "the last one went in its host, while that was current";
        EXPECT_EQ(Host::current(), &*other);
        EXPECT_EQ(other->facility<Tally>().count, 0);
        other.reset();
        EXPECT_EQ(Host::current(), before);
    }
}

// The abort switch of the fuzzers takes the place of the observer that stands and, switched off,
// gives back the one that stood before it was first switched on, whatever that was.
TEST(ContainedObserverSwitch, SwitchedOffItGivesBackTheObserverThatStoodBefore) {
    const ContainedObserver other = [](const std::string&) {};
    struct Case {
        ContainedObserver before;
        std::vector<bool> switches;
        const char* standing;  // after each switch: the aborting one, the one before, or none
    } const cases[] = {
        {other, {true, false}, "aborting before"},
        {nullptr, {true, false}, "aborting before"},
        {other, {true, true, false}, "aborting aborting before"},
        {other, {false}, "before"},
        {other, {true, false, false}, "aborting before before"},
    };
    const ContainedObserver kept = setContainedObserver(nullptr);
    for (const Case& c : cases) {
        setContainedObserver(c.before);
        std::string seen;
        for (bool on : c.switches) {
            setAbortOnContained(on);
            const ContainedObserver standing = setContainedObserver(nullptr);
            setContainedObserver(standing);
            seen += std::string(seen.empty() ? "" : " ") + (standing == c.before ? "before" : standing ? "aborting" : "none");
        }
        EXPECT_EQ(seen, c.standing) << (c.before ? "another observer" : "none") << " before, " << c.switches.size() << " switches";
    }
    setContainedObserver(kept);
}
