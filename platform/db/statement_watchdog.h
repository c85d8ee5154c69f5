#pragma once

// Internal to platform/db: Firebird 3 has no statement time-out, so a watchdog thread
// cancels a statement that runs longer than asked (IAttachment::cancelOperation).

#include <firebird/Interface.h>

#include <QtGlobal>

namespace platform::db::detail {

class StatementWatchdog {
public:
    static StatementWatchdog& Instance();

    // Cancels the attachment's running statement once `ms` milliseconds pass; returns a
    // token for Disarm.
    quint64 Arm(Firebird::IAttachment* attachment, int ms);
    // Forgets the token; true when the cancel was already fired. After Disarm returns the
    // watchdog no longer touches the attachment.
    bool Disarm(quint64 token);

private:
    StatementWatchdog() = default;
};

// Arms the watchdog for one call sequence (nothing when ms <= 0).
class WatchdogScope {
public:
    WatchdogScope(Firebird::IAttachment* attachment, int ms);
    ~WatchdogScope();
    // Disarms; true when the cancel fired.
    bool Finish();

private:
    Firebird::IAttachment* attachment_;
    quint64 token_ = 0;
};

}  // namespace platform::db::detail
