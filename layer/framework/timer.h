// A scheduler entry a module or a window owns: started, re-armed and cancelled through this
// handle instead of an entry id kept by hand. A Screen can own a timer (Screen::every, after):
// it is then cancelled when the Screen's window closes. A timer is cancelled when it goes, so
// that no entry outlives the member that stood for it.
//
//     Timer m_countDown;
//     m_countDown.start(on<&Furnace::onTick>(), 1.0);       // every second, until cancelled
//     m_screen.after<&Furnace::onTimeUp>(m_countDown, 5);   // once, cancelled with the window
//
// A one-shot timer is no longer running once it has fired. Starting a running timer cancels its
// entry first, so one handle never stands for two entries. The entries live on the running
// host's scheduler; without a host nothing is scheduled. A timer acts only on the scheduler its
// entry was made on: one whose host or scheduler has gone meanwhile is simply no longer running.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class Scheduler;

class Timer {
public:
    Timer() = default;
    ~Timer() { cancel(); }
    // A copy would stand for the same entry, and its owner keeps a share of the handle: a timer
    // stays where it was made.
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Runs fn every `seconds` (0: once a frame), or once after `seconds` when `once`; a paused
    // timer does not fire until resumed.
    void start(std::function<void()> fn, double seconds, bool once = false, bool paused = false);
    // The same entry at a new interval from now; nothing when not running.
    void rearm(double seconds);
    void setPaused(bool paused);
    void cancel() { m_entry->cancel(); }
    bool running() const;

    // The entry a timer stands for, shared with the Screen that owns the timer and with the
    // entry's own wrapper (which clears it when a one-shot entry fires).
    struct Entry {
        int id = 0;              // 0: none
        uint64_t scheduler = 0;  // the serial of the scheduler that gave the id
        // The running host's scheduler when it is the one that gave the id, else null.
        Scheduler* on() const;
        void cancel();
    };

private:
    friend class Screen;
    std::shared_ptr<Entry> m_entry = std::make_shared<Entry>();
};
