// The scheduler of timer callbacks, on a clock that only moves when the host advances it: tests and
// scenarios call advance(), so every run is repeatable. Also the host's one random generator.
//
// The clock counts whole microseconds; seconds given to it are rounded to the nearest
// microsecond, so ten steps of 0.1 s are exactly one second and a step always moves the clock
// the same way, however far it has run. One step goes at most kMaxStep seconds and costs time
// in proportion to the timers that fall due in it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <utility>

class Scheduler {
public:
    // One frame of the stand-in's clock: entries with interval 0 fire once a frame.
    static constexpr double kFrame = 1.0 / 60.0;
    // The longest step advance() takes: one day of the clock.
    static constexpr double kMaxStep = 86400.0;

    // Schedules fn every `interval` seconds (once when `once`); returns the entry id (never 0).
    // A paused entry does not fire until resumed.
    int scheduleScriptFunc(std::function<void()> fn, double interval, bool paused = false, bool once = false);
    void unscheduleScriptEntry(int id);
    // Re-arms a repeating entry with a new interval: it next fires that interval from now (also
    // when called from inside the entry). False, and nothing changed, when there is no such entry.
    bool rearm(int id, double interval);
    void setPaused(int id, bool paused);
    bool isScheduled(int id) const { return m_entries.count(id) != 0; }
    // This scheduler's number, never given to another in the process: an entry id means
    // something only on the scheduler that gave it.
    uint64_t serial() const { return m_serial; }
    size_t entryCount() const { return m_entries.size(); }

    double now() const { return static_cast<double>(m_now) / kTicksPerSecond; }

    // ---- the device's local wall clock, which runs with the scheduler clock
    struct LocalTime {
        int year = 0, month = 0, day = 0;  // month 1-12, day 1-31
        int hour = 0, minute = 0, second = 0;
    };
    // Sets the local time it is now, in seconds since 1970-01-01 00:00 of the local zone.
    void setLocalTime(int64_t localSeconds) { m_localAtZero = localSeconds - m_now / kTicksPerSecond; }
    int64_t localSeconds() const { return m_localAtZero + m_now / kTicksPerSecond; }
    LocalTime localTime() const;
    // The device's time zone, in seconds east of UTC (0 until set); a local time set with
    // setLocalTime stays as it is when the zone changes.
    void setTimeZone(int64_t offsetSeconds) { m_zone = offsetSeconds; }
    int64_t timeZone() const { return m_zone; }
    // The local date and time of a moment given in seconds since 1970-01-01 00:00 UTC.
    LocalTime localTimeOf(int64_t utcSeconds) const { return civil(utcSeconds + m_zone); }
    // A count of seconds since 1970-01-01 00:00 as a calendar date and time of day.
    static LocalTime civil(int64_t seconds);
    // Moves the clock on by `seconds`, firing every entry that falls due, in time order (a
    // negative step is none). A step above kMaxStep, or no number, is refused: the clock stays,
    // nothing fires, the refusal is traced and the answer is false.
    bool advance(double seconds);
    // Moves the clock on by whole frames, one at a time: a per-frame entry (interval 0) fires once
    // in each.
    void advanceFrames(int frames);

    // ---- chance
    void seed(uint32_t s) { m_rng.seed(s); }
    // A whole number from lo to hi, both included: the oldest of the values handed in by
    // handDraws while any is left, else one from the seeded generator.
    int64_t random(int64_t lo, int64_t hi);
    // The values of the next draws, in order, after any still waiting: a test or a scenario
    // chooses what the layer draws. A handed value outside the draw's range is taken as the
    // nearest end of it, and the host trace says so.
    void handDraws(std::initializer_list<int64_t> values) { m_handed.insert(m_handed.end(), values); }
    // Handed values not drawn yet.
    size_t handedDraws() const { return m_handed.size(); }

private:
    using Ticks = int64_t;
    // A tick is a sixty-millionth of a second: a frame and a microsecond are both whole numbers of
    // ticks, so that frame steps add up exactly however they are taken.
    static constexpr Ticks kTicksPerSecond = 60'000'000;
    // Seconds to the clock's unit, from 0 up to a cap far beyond any timer (about 30 years), so
    // that a due time never overflows.
    static Ticks toTicks(double seconds);

    struct Entry {
        std::function<void()> fn;
        Ticks interval;
        Ticks due;
        bool paused;
        bool once;
    };
    std::map<int, Entry> m_entries;
    std::set<std::pair<Ticks, int>> m_queue;  // (due, id) of the entries not paused
    Ticks m_now = 0;
    int64_t m_localAtZero = 1798761600;  // 2027-01-01 00:00 when the clock starts
    int64_t m_zone = 0;
    int m_nextId = 1;
    uint64_t m_serial = nextSerial();
    static uint64_t nextSerial();
    std::mt19937 m_rng{20261231u};
    std::deque<int64_t> m_handed;
};
