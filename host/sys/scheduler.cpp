/*
 * Keeps script callbacks in m_entries by id, with a queue of (due, id) pairs for those not paused,
 * and fires them as advance() moves m_now. Each change to an entry's due time or pause state must
 * change the queue with it, since advance() looks up each queued id without a test. Entries due at
 * the same tick fire in id order. The random draws and calendar conversion stand apart from the
 * queue.
 */
#include "host/sys/scheduler.h"

#include "host/host.h"

#include <algorithm>
#include <cmath>
#include <sstream>

Scheduler::Ticks Scheduler::toTicks(double seconds) {
    constexpr double kCap = 1e9;  // seconds
    // The negated test also turns NaN into 0, which a plain `seconds <= 0` would let through.
    if (!(seconds > 0)) return 0;
    return static_cast<Ticks>(std::llround(std::min(seconds, kCap) * kTicksPerSecond));
}

uint64_t Scheduler::nextSerial() {
    static uint64_t made = 0;  // schedulers are made on the one thread
    return ++made;
}

int Scheduler::scheduleScriptFunc(std::function<void()> fn, double interval, bool paused, bool once) {
    const int id = m_nextId++;
    // A step is at least one frame, 1,000,000 ticks; with a step of 0 the loop in advance() would
    // never get past a repeating entry.
    const Ticks step = std::max(toTicks(interval), toTicks(kFrame));
    m_entries[id] = Entry{std::move(fn), step, m_now + step, paused, once};
    if (!paused) m_queue.emplace(m_now + step, id);
    return id;
}

void Scheduler::unscheduleScriptEntry(int id) {
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return;
    // The queue is searched by the exact pair, so the stored due time is needed before the entry
    // goes.
    if (!it->second.paused) m_queue.erase({it->second.due, id});
    m_entries.erase(it);
}

bool Scheduler::rearm(int id, double interval) {
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return false;
    Entry& e = it->second;
    if (!e.paused) m_queue.erase({e.due, id});
    e.interval = std::max(toTicks(interval), toTicks(kFrame));
    e.due = m_now + e.interval;
    if (!e.paused) m_queue.emplace(e.due, id);
    return true;
}

void Scheduler::setPaused(int id, bool paused) {
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return;
    Entry& e = it->second;
    if (e.paused == paused) return;
    if (paused) {
        m_queue.erase({e.due, id});
    } else {
        // A resumed entry waits a full interval again; what was left at the pause is not kept.
        e.due = m_now + e.interval;
        m_queue.emplace(e.due, id);
    }
    e.paused = paused;
}

bool Scheduler::advance(double seconds) {
    if (std::isnan(seconds) || seconds > kMaxStep) {
        std::ostringstream what;
        what << "scheduler: a step of " << seconds << " s refused (at most " << kMaxStep << " s at a time)";
        hostTrace(what.str());
        return false;
    }
    const Ticks target = m_now + toTicks(seconds);
    while (!m_queue.empty() && m_queue.begin()->first <= target) {
        const auto [due, id] = *m_queue.begin();
        m_queue.erase(m_queue.begin());
        // The clock stands at the due time during the callback, so a rearm inside it counts from
        // there, not from the step's end.
        m_now = std::max(m_now, due);
        auto it = m_entries.find(id);
        auto fn = it->second.fn;  // the entry may cancel itself while it runs
        if (it->second.once) {
            m_entries.erase(it);
        } else {
            // Queued again before the call, so the callback can pause, cancel or rearm its own
            // entry.
            it->second.due += it->second.interval;
            m_queue.emplace(it->second.due, id);
        }
        Host* host = Host::current();
        if (host) {
            host->call(fn);
        } else {
            fn();
        }
    }
    m_now = target;
    return true;
}

void Scheduler::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) advance(kFrame);
}

int64_t Scheduler::random(int64_t lo, int64_t hi) {
    if (hi < lo) std::swap(lo, hi);
    if (!m_handed.empty()) {
        const int64_t handed = m_handed.front();
        m_handed.pop_front();
        const int64_t drawn = std::clamp(handed, lo, hi);
        if (drawn != handed) {
            std::ostringstream what;
            what << "scheduler: handed draw " << handed << " is outside " << lo << " to " << hi << ", taken as " << drawn;
            hostTrace(what.str());
        }
        return drawn;
    }
    std::uniform_int_distribution<int64_t> d(lo, hi);
    return d(m_rng);
}

Scheduler::LocalTime Scheduler::localTime() const { return civil(localSeconds()); }

Scheduler::LocalTime Scheduler::civil(int64_t secs) {
    // Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
    int64_t days = secs / 86400;
    int64_t rest = secs % 86400;
    // Division rounds toward zero, so -1 gives day 0 and rest -1, corrected to day -1 and 86399:
    // 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Counts days from 0000-03-01, which puts the leap day at the end of a year. Day 0 becomes
    // 719468: era 4, yoe 369, doy 306, mp 10, hence 1970-01-01.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    LocalTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}
