#include "host/sys/scheduler.h"

#include "host/host.h"

#include <algorithm>

int Scheduler::scheduleScriptFunc(std::function<void()> fn, double interval, bool paused, bool once) {
    const int id = m_nextId++;
    const double step = std::max(interval, kFrame);
    m_entries[id] = Entry{std::move(fn), step, m_now + step, paused, once};
    return id;
}

void Scheduler::unscheduleScriptEntry(int id) { m_entries.erase(id); }

void Scheduler::setPaused(int id, bool paused) {
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return;
    if (it->second.paused && !paused) it->second.due = m_now + it->second.interval;
    it->second.paused = paused;
}

void Scheduler::advance(double seconds) {
    const double target = m_now + std::max(0.0, seconds);
    // A small tolerance, so that ten ticks of 0.1 s reach an entry due at 1.0 s.
    constexpr double kEps = 1e-9;
    for (;;) {
        int nextId = 0;
        double nextDue = 0;
        for (const auto& [id, e] : m_entries) {
            if (e.paused || e.due > target + kEps) continue;
            if (!nextId || e.due < nextDue) {
                nextId = id;
                nextDue = e.due;
            }
        }
        if (!nextId) break;
        m_now = std::max(m_now, nextDue);
        auto it = m_entries.find(nextId);
        auto fn = it->second.fn;  // the entry may cancel itself while it runs
        if (it->second.once) {
            m_entries.erase(it);
        } else {
            it->second.due += it->second.interval;
        }
        Host* host = Host::current();
        if (host) {
            host->call(fn);
        } else {
            fn();
        }
    }
    m_now = target;
}

void Scheduler::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) advance(kFrame);
}

int64_t Scheduler::random(int64_t lo, int64_t hi) {
    if (hi < lo) std::swap(lo, hi);
    std::uniform_int_distribution<int64_t> d(lo, hi);
    return d(m_rng);
}

Scheduler::LocalTime Scheduler::localTime() const {
    // Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
    const int64_t secs = localSeconds();
    int64_t days = secs / 86400;
    int64_t rest = secs % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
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
