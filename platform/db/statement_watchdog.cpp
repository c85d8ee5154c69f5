/*
 * Keeps a table of deadlines and one background thread that cancels the operation of an attachment
 * whose deadline has passed. Arm adds an entry and wakes the thread, which sleeps until the
 * nearest deadline not yet fired; Disarm removes the entry and tells whether it fired.
 * WatchdogScope pairs the two calls over a scope. One mutex guards the whole table.
 */
#include "platform/db/statement_watchdog.h"

#include "platform/db/fb_client.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace platform::db::detail {

namespace {

using Clock = std::chrono::steady_clock;

struct Entry {
    Firebird::IAttachment* attachment;
    Clock::time_point deadline;
    // A fired entry stays in the map so that Disarm can report it; the flag also stops a second
    // cancel.
    bool fired = false;
};

struct State {
    std::mutex mutex;
    std::condition_variable wake;
    std::map<quint64, Entry> entries;
    // Starts at 1 because WatchdogScope uses token 0 for "not armed".
    quint64 next = 1;
    bool started = false;

    // Holds the mutex except while waiting. Every wake-up scans all entries again, so a spurious
    // one does no harm.
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            auto soonest = Clock::time_point::max();
            const auto now = Clock::now();
            for (auto& [token, e] : entries) {
                if (e.fired)
                    continue;
                if (e.deadline <= now) {
                    // Cancelled under the lock, so Disarm cannot return meanwhile and the
                    // attachment stays valid.
                    e.fired = true;
                    Status status;
                    try {
                        e.attachment->cancelOperation(status.get(), fb_cancel_raise);
                    } catch (const Firebird::FbException&) {
                        // Nothing running any more, or the link is gone.
                    }
                } else if (e.deadline < soonest) {
                    soonest = e.deadline;
                }
            }
            if (soonest == Clock::time_point::max())
                wake.wait(lock);
            else
                wake.wait_until(lock, soonest);
        }
    }
};

State& TheState() {
    // Never deleted, so the detached thread does not meet a destroyed mutex during static
    // destruction.
    static State* state = new State;  // the thread runs until the process ends
    return *state;
}

}  // namespace

StatementWatchdog& StatementWatchdog::Instance() {
    static StatementWatchdog instance;
    return instance;
}

quint64 StatementWatchdog::Arm(Firebird::IAttachment* attachment, int ms) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.started) {
        std::thread([&s] { s.Run(); }).detach();
        s.started = true;
    }
    const quint64 token = s.next++;
    s.entries[token] = Entry{attachment, Clock::now() + std::chrono::milliseconds(ms)};
    // The new deadline may come before the one the thread is sleeping towards.
    s.wake.notify_all();
    return token;
}

bool StatementWatchdog::Disarm(quint64 token) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(token);
    if (it == s.entries.end())
        return false;
    const bool fired = it->second.fired;
    s.entries.erase(it);
    return fired;
}

WatchdogScope::WatchdogScope(Firebird::IAttachment* attachment, int ms) : attachment_(attachment) {
    if (ms > 0 && attachment)
        token_ = StatementWatchdog::Instance().Arm(attachment, ms);
}

WatchdogScope::~WatchdogScope() {
    Finish();
}

bool WatchdogScope::Finish() {
    if (!token_)
        return false;
    const bool fired = StatementWatchdog::Instance().Disarm(token_);
    // Makes the destructor's call do nothing after an explicit Finish.
    token_ = 0;
    return fired;
}

}  // namespace platform::db::detail
