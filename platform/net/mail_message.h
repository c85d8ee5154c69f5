#pragma once

#include "platform/base/erro.h"

// An e-mail message and its MIME form (RFC 5322 headers, RFC 2045-2047 and 2231 encodings):
// UTF-8 text and subject, optional HTML with a plain alternative, attachments from files or from
// memory. Addresses and names are checked so that no header can be injected.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <stdexcept>

namespace platform::net {

class MailError : public platform::base::EErro {
public:
    enum class Kind {
        InvalidMessage,  // bad address, no recipient, unreadable attachment
        LoginRefused,    // the server refused the user or the password
        Unreachable,     // server not found or connection refused
        Timeout,         // the time-out ran out
        Tls,             // secure connection failed, not offered, or certificate not trusted
        Rejected,        // the server refused the sender, a recipient or the message
        Transport,       // any other failure
    };
    MailError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct MailAddress {
    QString address;
    QString name;
};

struct MailAttachment {
    QString fileName;  // name shown to the recipient
    QByteArray content;
    QByteArray mimeType;  // empty = guessed from the file name
};

struct MailMessage {
    MailAddress from;
    QList<MailAddress> to;
    QList<MailAddress> cc;
    QList<MailAddress> bcc;  // envelope only, never in the headers
    QList<MailAddress> replyTo;
    QString subject;
    QString body;
    QString altBody;  // plain alternative of an HTML body
    bool isHtml = false;
    bool requestReadReceipt = false;  // Disposition-Notification-To the sender
    QList<MailAttachment> attachments;

    // Reads the file now; raises MailError (InvalidMessage) when it cannot be read. The shown
    // name is the file's own name unless `shownName` is given.
    void AttachFile(const QString& path, const QString& shownName = {});

    // Raises MailError (InvalidMessage) for a missing sender or recipient or a malformed
    // address or name.
    void Validate() const;

    // The whole message with CRLF line ends. `date` and `boundarySeed` make the output
    // reproducible in tests; by default the current time and a random seed are used.
    QByteArray ToMime(const QDateTime& date = {}, const QByteArray& boundarySeed = {}) const;
};

// "=?UTF-8?B?...?=" words for a header text that is not plain ASCII, the text itself otherwise.
QByteArray EncodeHeaderText(const QString& text);

// Mime type for a file name by its extension ("application/octet-stream" when unknown).
QByteArray GuessMimeType(const QString& fileName);

// Whether the text is a plausible single mailbox address (local@domain, no blanks or controls).
bool IsValidMailAddress(const QString& address);

}  // namespace platform::net
