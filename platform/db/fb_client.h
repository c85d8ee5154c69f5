#pragma once

// Internal to platform/db: access to the Firebird client library, status handling, the
// mapping of Firebird errors to the layer's exceptions and the text conversion of the
// connection character set.

#include "platform/db/errors.h"

#include <firebird/Interface.h>

#include <QByteArray>
#include <QString>
#include <utility>

namespace platform::db::detail {

// The client library's master interface. The first call also prepares the lock folder of
// the embedded engine (FIREBIRD_LOCK) and the configuration that lets several programs open
// one database file at the same time (FIREBIRD), which must be set before any attachment.
Firebird::IMaster* Master();
Firebird::IUtil* Util();
// Folder used for the embedded engine's lock files.
QString EmbeddedLockFolder();

// A status object for one call sequence of one thread; failing calls throw FbException.
class Status {
public:
    Status() : wrapper_(Master()->getStatus()) {}
    ~Status() { wrapper_.dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    Firebird::ThrowStatusWrapper* operator&() { return &wrapper_; }
    Firebird::ThrowStatusWrapper* get() { return &wrapper_; }

private:
    Firebird::ThrowStatusWrapper wrapper_;
};

// Turns a failed status into the matching DbError subclass and throws it. `context` is
// put in front of Firebird's text when given.
[[noreturn]] void RaiseStatus(Firebird::IStatus* status, const QString& context = {});

// Runs `f`, translating Firebird exceptions into the layer's exceptions.
template <typename F>
auto Guarded(F&& f, const QString& context = {}) -> decltype(f()) {
    try {
        return std::forward<F>(f)();
    } catch (const Firebird::FbException& e) {
        RaiseStatus(e.getStatus(), context);
    }
}

// Text conversion for the connection character set. ISO8859_1 (and NONE) take Latin-1
// bytes; UTF8 takes UTF-8. `what` names the parameter or column for the error message.
class TextCodec {
public:
    explicit TextCodec(const QString& charset = "ISO8859_1");
    bool Utf8() const { return utf8_; }
    QString CharsetName() const { return charset_; }
    // Raises TextEncodingError when the text holds characters the charset cannot hold.
    QByteArray Encode(const QString& text, const QString& what) const;
    QString Decode(const char* data, int length) const;
    QString Decode(const QByteArray& bytes) const {
        return Decode(bytes.constData(), bytes.size());
    }

private:
    QString charset_;
    bool utf8_ = false;
};

// Releases a reference-counted Firebird interface on scope exit.
template <typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : p_(p) {}
    ~Ref() { reset(); }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    void reset(T* p = nullptr) {
        if (p_)
            p_->release();
        p_ = p;
    }
    T* release() { return std::exchange(p_, nullptr); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace platform::db::detail
