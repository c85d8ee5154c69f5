#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace platform::base {

// An exclusive advisory lock (flock) on a side lock file, held for the life of the object.
// flock() locks belong to the open file, so two objects in one process exclude each other
// too. Error() is the errno when the lock could not be taken (0 when held).
class SideFileLock {
public:
    SideFileLock(const QString& lockPath, unsigned createMode);
    ~SideFileLock();
    SideFileLock(const SideFileLock&) = delete;
    SideFileLock& operator=(const SideFileLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    int Error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// Writes the bytes to a temporary file beside the target, flushes it and renames it over
// the target, so that a reader sees the old or the new file, never a half-written one.
// With a mode the new file gets it; without one an existing file keeps its mode and owner
// (a new file gets 0666 less the umask). Returns 0 or the errno of the failed step; the
// temporary file never stays behind.
int ReplaceFileAtomically(const QString& path, const QByteArray& data,
                          std::optional<unsigned> mode = std::nullopt);

// The no-replace counterpart: writes the bytes to the temporary file (which must lie in the
// target's folder), flushes it and links it to the target without replacing one, so the
// target holds a complete file or none and an existing target fails with EEXIST, untouched.
// `afterOpen` runs once the temporary file is open; what it throws goes on. Returns 0 or the
// errno of the failed step; the temporary never stays behind.
int WriteNewFileAtomically(const QString& path, const QByteArray& data, const QString& temporary,
                           const std::function<void()>& afterOpen = {});

// Moves a file to a new name on the same file system without replacing one: an existing
// target fails with EEXIST and both files stay as they were. Where the file system has no
// such rename, a hard link and the removal of the old name do the same. Returns 0 or the
// errno of the failed step.
int MoveFileNoReplace(const QString& from, const QString& to);

}  // namespace platform::base
