#include "layer/framework/timer.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

#include <utility>

Scheduler* Timer::Entry::on() const {
    if (id == 0) return nullptr;
    Host* host = Host::current();
    return host && host->scheduler().serial() == scheduler ? &host->scheduler() : nullptr;
}

void Timer::Entry::cancel() {
    if (Scheduler* s = on()) s->unscheduleScriptEntry(id);
    id = 0;
}

bool Timer::running() const {
    const Scheduler* s = m_entry->on();
    return s && s->isScheduled(m_entry->id);
}

void Timer::start(std::function<void()> fn, double seconds, bool once, bool paused) {
    cancel();
    Host* host = Host::current();
    if (!host) return;
    std::function<void()> callback = std::move(fn);
    if (once) {
        // The entry is gone once it fires: the handle says so before the callback runs, so that a
        // callback starting the timer again keeps its new entry.
        callback = [fn = std::move(callback), entry = std::weak_ptr<Entry>(m_entry)] {
            if (auto held = entry.lock()) held->id = 0;
            if (fn) fn();
        };
    }
    m_entry->id = host->scheduler().scheduleScriptFunc(std::move(callback), seconds, paused, once);
    m_entry->scheduler = host->scheduler().serial();
}

void Timer::rearm(double seconds) {
    if (Scheduler* s = m_entry->on()) s->rearm(m_entry->id, seconds);
}

void Timer::setPaused(bool paused) {
    if (Scheduler* s = m_entry->on()) s->setPaused(m_entry->id, paused);
}
