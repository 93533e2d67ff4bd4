#include "layer/framework/timer.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

#include <utility>

void Timer::start(std::function<void()> fn, double seconds, bool once, bool paused) {
    cancel();
    Host* host = Host::current();
    if (!host) return;
    std::function<void()> entry = std::move(fn);
    if (once) {
        // The entry is gone once it fires: the handle says so before the callback runs, so that a
        // callback starting the timer again keeps its new entry.
        entry = [fn = std::move(entry), id = std::weak_ptr<int>(m_id)] {
            if (auto held = id.lock()) *held = 0;
            if (fn) fn();
        };
    }
    *m_id = host->scheduler().scheduleScriptFunc(std::move(entry), seconds, paused, once);
}

void Timer::rearm(double seconds) {
    if (Host* host = Host::current(); host && *m_id != 0) host->scheduler().rearm(*m_id, seconds);
}

void Timer::setPaused(bool paused) {
    if (Host* host = Host::current(); host && *m_id != 0) host->scheduler().setPaused(*m_id, paused);
}

void Timer::cancel() {
    if (*m_id != 0)
        if (Host* host = Host::current()) host->scheduler().unscheduleScriptEntry(*m_id);
    *m_id = 0;
}
