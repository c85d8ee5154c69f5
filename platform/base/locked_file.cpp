/*
 * Takes an exclusive lock on a side file, and puts files under their final name only once they are
 * complete. Both writers fill and flush a newly created temporary, then publish it: one by a
 * rename that replaces the target, the other by a link or rename that refuses to. None of the file
 * functions takes the lock, so callers that must take turns have to hold it around the call.
 */
#include "platform/base/locked_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <cerrno>

namespace platform::base {

// Waits until the lock is free. Afterwards either fd_ is open and error_ is 0, or fd_ is -1 and
// error_ holds the errno.
SideFileLock::SideFileLock(const QString& lockPath, unsigned createMode) {
    const QByteArray path = QFile::encodeName(lockPath);
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, createMode);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    // A signal can interrupt the wait with EINTR, which is no failure, so the call is repeated.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error_ = errno;
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
}

// The lock file stays on disk. Removing it would let another process lock a new file of the same
// name while the old one is still held.
SideFileLock::~SideFileLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing releases the lock
    }
}

namespace {

// write may take fewer bytes than asked, so p and left advance by n until nothing remains. On
// false, errno still holds the reason.
bool WriteAll(int fd, const QByteArray& data) {
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

int ReplaceFileAtomically(const QString& path, const QByteArray& data,
                          std::optional<unsigned> mode) {
    const QByteArray target = QFile::encodeName(path);
    struct stat st {};
    const bool exists = ::stat(target.constData(), &st) == 0;
    // Created with 0666 so that a new file gets the umask's mode, as any new file does.
    static std::atomic<unsigned> counter{0};
    // Process id and counter keep concurrent temporaries apart; O_EXCL fails on a leftover of the
    // same name instead of writing into it.
    const QByteArray temp =
        target + ".tmp." + QByteArray::number(::getpid()) + "." + QByteArray::number(counter++);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    int err = 0;
    // Keeps the errno of the first failed step, so it must run directly after the call it judges.
    auto step = [&err](bool ok) {
        if (!ok && err == 0) {
            err = errno;
        }
        return ok;
    };
    if (mode) {
        step(::fchmod(fd, *mode) == 0);
    } else if (exists) {
        step(::fchmod(fd, st.st_mode & 07777) == 0);
        // Keeps the owner when an administrator rewrites a user's file; failure is harmless.
        [[maybe_unused]] const int ignored = ::fchown(fd, st.st_uid, st.st_gid);
    }
    // The flush comes before the rename so that, after a crash, the target name does not lead to
    // unwritten data.
    err == 0 && step(WriteAll(fd, data)) && step(::fsync(fd) == 0);
    if (::close(fd) != 0 && err == 0) {
        err = errno;
    }
    if (err == 0 && ::rename(temp.constData(), target.constData()) != 0) {
        err = errno;
    }
    if (err != 0) {
        ::unlink(temp.constData());
    }
    return err;
}

int WriteNewFileAtomically(const QString& path, const QByteArray& data, const QString& temporary,
                           const std::function<void()>& afterOpen) {
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = QFile::encodeName(temporary);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    if (afterOpen) {
        // No object owns the descriptor or the temporary, so both are released by hand before the
        // exception goes on.
        try {
            afterOpen();
        } catch (...) {
            ::close(fd);
            ::unlink(temp.constData());
            throw;
        }
    }
    int err = 0;
    if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
        err = errno;
    }
    if (::close(fd) != 0 && err == 0) {
        err = errno;
    }
    // link itself refuses an existing target, leaving no gap between check and creation. On
    // success both names lead to one file, and the unlink below drops only the temporary name.
    if (err == 0 && ::link(temp.constData(), target.constData()) != 0) {
        err = errno;
        // File systems without hard links: a rename that refuses to replace.
        if (err == EPERM || err == ENOTSUP) {
            err = ::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(),
                              RENAME_NOREPLACE) == 0
                      ? 0
                      : errno;
        }
    }
    ::unlink(temp.constData());
    return err;
}

int MoveFileNoReplace(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return 0;
    }
    const int err = errno;
    // These three codes mean the no-replace rename is not supported; others, such as EEXIST, are
    // final.
    if (err != EINVAL && err != ENOSYS && err != ENOTSUP) {
        return err;
    }
    if (::link(source.constData(), target.constData()) != 0) {
        return errno;
    }
    if (::unlink(source.constData()) != 0) {
        // Saved before the undo can change errno. Removing the new name leaves the file under its
        // old one.
        const int failed = errno;
        ::unlink(target.constData());
        return failed;
    }
    return 0;
}

}  // namespace platform::base
