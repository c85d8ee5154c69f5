#pragma once

// The mail component: sends a MailMessage through an SMTP server over libcurl, with implicit
// TLS (smtps) or STARTTLS, authentication and a time-out. The password is never logged nor put
// in an error message. A password is never sent over an unencrypted connection: with neither
// implicit TLS nor STARTTLS asked for, a configured password makes STARTTLS mandatory.

#include "platform/net/mail_message.h"

#include <QString>

namespace platform::net {

struct SmtpSettings {
    QString host = QStringLiteral("127.0.0.1");
    int port = 25;
    QString user;
    QString password;
    bool ssl = false;       // implicit TLS from the first byte (usually port 465)
    bool tls = false;       // STARTTLS required (usually port 587)
    int timeoutMs = 30000;  // whole send, attempts included
    int attempts = 3;       // tries when the server cannot be reached
    QString caBundle;       // empty = the system's CA store
    QString heloName;       // name given in EHLO; empty = libcurl's default
};

class SmtpMailer {
public:
    explicit SmtpMailer(SmtpSettings settings = {});

    const SmtpSettings& settings() const { return settings_; }
    void setSettings(const SmtpSettings& settings) { settings_ = settings; }

    // The message being composed; Clear() starts a new one (the settings stay).
    MailMessage& message() { return message_; }
    void Clear() { message_ = MailMessage{}; }

    void AddAddress(const QString& address, const QString& name = {});
    void AddCC(const QString& address, const QString& name = {});
    void AddBCC(const QString& address, const QString& name = {});
    void AddReplyTo(const QString& address, const QString& name = {});
    void AddAttachment(const QString& path, const QString& shownName = {});
    void AddAttachment(const QByteArray& content, const QString& fileName,
                       const QByteArray& mimeType = {});

    // Sends the current message; raises MailError with a Portuguese message on failure.
    void Send() const;
    static void Send(const SmtpSettings& settings, const MailMessage& message);

private:
    SmtpSettings settings_;
    MailMessage message_;
};

// Name the mail calls of the fiscal components use for this component.
using TDIZeVavi = SmtpMailer;

}  // namespace platform::net
