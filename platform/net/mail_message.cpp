/*
 * Turns a MailMessage into the bytes of one MIME message. ToMime runs Validate, writes the header
 * lines through the formatting helpers, and builds the content from the inside out: a text part,
 * or a plain and HTML pair, wrapped together with the attachments when there are some. Texts and
 * attachments travel as Base64, so their own line ends and dots cannot disturb the message
 * structure. Validation has to come first, because the header code narrows addresses to Latin-1
 * and takes the domain after the '@' without checking again.
 */
#include "platform/net/mail_message.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

namespace platform::net {

namespace {

constexpr const char* kCrlf = "\r\n";

[[noreturn]] void Invalid(const QString& message) {
    throw MailError(MailError::Kind::InvalidMessage, message);
}

// Control characters (CR and LF above all) would end a header line early.
QString WithoutControls(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        clean.append(c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(' ') : c);
    }
    // Also trims the ends and joins runs of blanks, so "Loja\r\nBcc: x" becomes the single line
    // "Loja Bcc: x".
    return clean.simplified();
}

// Text with "=?" counts as not plain even when it is ASCII: a mail reader could take it for an
// encoded word and show something else. An empty text is plain.
bool IsPlainAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            return false;
        }
    }
    return !text.contains(QLatin1String("=?"));
}

QByteArray Base64Lines(const QByteArray& data) {
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    // Room for the text and a CRLF per line: 100 bytes give 136 characters, cut into lines of 76
    // and 60, and 136 + 2 + 2 = 140 bytes are reserved. Empty data gives no line at all.
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        out.append(encoded.mid(i, 76)).append(kCrlf);
    }
    return out;
}

QByteArray CanonicalLines(const QString& text) {
    QString t = text;
    // CRLF has to be reduced before the lone CR; the other way round, each CRLF would turn into
    // two line breaks. The second step can then expand every LF without doubling a CR.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n'));
    t.replace(QChar('\n'), QLatin1String("\r\n"));
    return t.toUtf8();
}

QByteArray FormatAddress(const MailAddress& a) {
    const QString name = WithoutControls(a.name);
    const QByteArray address = a.address.trimmed().toLatin1();
    if (name.isEmpty()) {
        return address;
    }
    QByteArray shown;
    if (IsPlainAscii(name)) {
        QByteArray quoted = name.toLatin1();
        // Backslashes are doubled first, otherwise the ones added before the quotes would be
        // doubled as well. The name a"b is written as "a\"b".
        quoted.replace("\\", "\\\\").replace("\"", "\\\"");
        shown = "\"" + quoted + "\"";
    } else {
        return EncodeHeaderText(name) + "\r\n <" + address + ">";  // keeps lines short
    }
    return shown + " <" + address + ">";
}

QByteArray FormatAddressList(const QList<MailAddress>& list) {
    QByteArray out;
    for (const MailAddress& a : list) {
        if (!out.isEmpty()) {
            // The blank after the CRLF marks a continuation line, so the list remains one header
            // field however many addresses it has.
            out.append(",\r\n ");
        }
        out.append(FormatAddress(a));
    }
    return out;
}

QByteArray FormatDate(const QDateTime& date) {
    // The sign is kept apart from the digits because an offset such as -30 minutes has zero whole
    // hours and would lose it. For Brasília time, -10800 seconds give -180 minutes and then
    // "-0300". The C locale keeps the day and month names in English, as the mail format requires.
    const int offset = date.offsetFromUtc() / 60;
    const int absolute = offset < 0 ? -offset : offset;
    return QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
           (offset < 0 ? " -" : " +") + QByteArray::number(absolute / 60).rightJustified(2, '0') +
           QByteArray::number(absolute % 60).rightJustified(2, '0');
}

QByteArray TextPart(const QString& text, const char* subtype) {
    return QByteArray("Content-Type: text/") + subtype + "; charset=UTF-8\r\n" +
           "Content-Transfer-Encoding: base64\r\n\r\n" + Base64Lines(CanonicalLines(text));
}

QByteArray AttachmentPart(const MailAttachment& a) {
    // Drops any directory in the name, so the recipient sees only the last component. The type is
    // guessed from this shown name, and only when the attachment brings none.
    const QString name = WithoutControls(QFileInfo(a.fileName).fileName());
    const QByteArray type = a.mimeType.isEmpty() ? GuessMimeType(name) : a.mimeType;
    QByteArray disposition;
    QByteArray typeName;
    if (IsPlainAscii(name)) {
        QByteArray quoted = name.toLatin1();
        quoted.replace("\\", "_").replace("\"", "_");
        typeName = "\"" + quoted + "\"";
        disposition = "filename=\"" + quoted + "\"";
    } else {
        typeName = "\"" + EncodeHeaderText(name).replace("\r\n ", "") + "\"";
        // The extended form carries the charset and percent-encoded UTF-8: relatório.txt becomes
        // relat%C3%B3rio.txt.
        disposition = "filename*=UTF-8''" + name.toUtf8().toPercentEncoding();
    }
    return "Content-Type: " + type + "; name=" + typeName + kCrlf +
           "Content-Transfer-Encoding: base64\r\n" + "Content-Disposition: attachment; " +
           disposition + kCrlf + kCrlf + Base64Lines(a.content);
}

QByteArray Multipart(const char* subtype, const QByteArray& boundary,
                     const QList<QByteArray>& parts) {
    QByteArray out = QByteArray("Content-Type: multipart/") + subtype + "; boundary=\"" + boundary +
                     "\"\r\n\r\n";
    for (const QByteArray& part : parts) {
        // Each part brings its own headers and blank line. The CRLF after it belongs to the next
        // delimiter, not to the part.
        out.append("--" + boundary + kCrlf).append(part).append(kCrlf);
    }
    out.append("--" + boundary + "--" + kCrlf);
    return out;
}

}  // namespace

MailError::MailError(Kind kind, const QString& message) : EErro(message), kind_(kind) {}

bool IsValidMailAddress(const QString& address) {
    const QString a = address.trimmed();
    const qsizetype at = a.indexOf(QChar('@'));
    // Exactly one '@' is allowed, with 1 to 64 characters before it and at most 254 in the whole
    // address.
    if (at <= 0 || at != a.lastIndexOf(QChar('@')) || at > 64 || a.size() > 254) {
        return false;
    }
    for (const QChar c : a) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F ||
            QStringLiteral("<>()[],;:\\\"").contains(c)) {
            return false;
        }
    }
    const QString domain = a.mid(at + 1);
    if (domain.isEmpty() || domain.startsWith(QChar('.')) || domain.endsWith(QChar('.')) ||
        domain.contains(QLatin1String(".."))) {
        return false;
    }
    for (const QChar c : domain) {
        // Non-ASCII characters were refused by the loop above, so only ASCII letters and digits
        // pass as such here.
        if (!c.isLetterOrNumber() && c != QChar('-') && c != QChar('.')) {
            return false;
        }
    }
    return true;
}

QByteArray EncodeHeaderText(const QString& text) {
    if (IsPlainAscii(text)) {
        return text.toLatin1();
    }
    // Each encoded word holds at most 39 bytes (52 Base64 characters, 64 with the markers, so
    // that "Subject: " and a word stay within 76 columns), cut between characters so that every
    // word decodes on its own (RFC 2047, 2 and 5).
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (!chunk.isEmpty()) {
            if (!out.isEmpty()) {
                // Readers drop the blank between two neighbouring encoded words, so this fold adds
                // no space to the decoded text.
                out.append("\r\n ");
            }
            out.append("=?UTF-8?B?" + chunk.toBase64() + "?=");
            chunk.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        // A character outside the basic plane takes two UTF-16 units; both are converted together,
        // as half a pair has no UTF-8 form.
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            length = 2;
        }
        const QByteArray bytes = text.mid(i, length).toUtf8();
        i += length - 1;
        // With 38 bytes waiting, a two-byte "ç" would make 40, so the word is closed at 38 and "ç"
        // opens the next one.
        if (chunk.size() + bytes.size() > 39) {
            flush();
        }
        chunk.append(bytes);
    }
    flush();
    return out;
}

QByteArray GuessMimeType(const QString& fileName) {
    static const QList<QPair<QString, QByteArray>> types = {
        {"pdf", "application/pdf"},
        {"xml", "application/xml"},
        {"zip", "application/zip"},
        {"txt", "text/plain"},
        {"htm", "text/html"},
        {"html", "text/html"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},
        {"csv", "text/csv"},
        {"json", "application/json"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    };
    // Only the text after the last dot counts, in lower case: "NOTA.PDF" gives "pdf".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto& [extension, type] : types) {
        if (extension == suffix) {
            return type;
        }
    }
    return "application/octet-stream";
}

void MailMessage::AttachFile(const QString& path, const QString& shownName) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Invalid(QStringLiteral("Não foi possível ler o anexo \"%1\".").arg(path));
    }
    // Nothing is appended until the file has been opened, so a failed open leaves the list
    // unchanged. The MIME type stays empty, to be guessed from the shown name in AttachmentPart.
    MailAttachment attachment;
    attachment.fileName = shownName.isEmpty() ? QFileInfo(path).fileName() : shownName;
    attachment.content = file.readAll();
    attachments.append(attachment);
}

void MailMessage::Validate() const {
    if (from.address.trimmed().isEmpty()) {
        Invalid(QStringLiteral("Informe o endereço de e-mail do remetente."));
    }
    // A blind recipient alone is enough; a reply address does not count as a recipient.
    if (to.isEmpty() && cc.isEmpty() && bcc.isEmpty()) {
        Invalid(QStringLiteral("Informe ao menos um destinatário do e-mail."));
    }
    auto check = [](const MailAddress& a) {
        if (!IsValidMailAddress(a.address)) {
            Invalid(QStringLiteral("Endereço de e-mail inválido: \"%1\".")
                        .arg(WithoutControls(a.address)));
        }
    };
    check(from);
    for (const auto* list : {&to, &cc, &bcc, &replyTo}) {
        for (const MailAddress& a : *list) {
            check(a);
        }
    }
}

QByteArray MailMessage::ToMime(const QDateTime& date, const QByteArray& boundarySeed) const {
    Validate();
    QByteArray seed = boundarySeed;
    if (seed.isEmpty()) {
        quint32 words[3];
        QRandomGenerator::system()->fillRange(words);
        // Twelve random bytes become 24 hexadecimal digits, which are valid in both a boundary and
        // a Message-ID.
        seed = QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
    }
    const QDateTime when = date.isValid() ? date : QDateTime::currentDateTime();
    const QByteArray domain = from.address.trimmed().section(QChar('@'), 1).toLatin1();

    QByteArray head;
    head.append("Date: " + FormatDate(when) + kCrlf);
    head.append("From: " + FormatAddress(from) + kCrlf);
    if (!to.isEmpty()) {
        head.append("To: " + FormatAddressList(to) + kCrlf);
    }
    if (!cc.isEmpty()) {
        head.append("Cc: " + FormatAddressList(cc) + kCrlf);
    }
    if (!replyTo.isEmpty()) {
        head.append("Reply-To: " + FormatAddressList(replyTo) + kCrlf);
    }
    if (requestReadReceipt) {
        head.append("Disposition-Notification-To: <" + from.address.trimmed().toLatin1() + ">" +
                    kCrlf);
    }
    head.append("Subject: " + EncodeHeaderText(WithoutControls(subject)) + kCrlf);
    head.append("Message-ID: <" + seed + "." + QByteArray::number(when.toMSecsSinceEpoch()) + "@" +
                domain + ">" + kCrlf);
    head.append("MIME-Version: 1.0\r\n");

    QByteArray content;
    if (isHtml) {
        const QString plain = altBody.isEmpty() ? body : altBody;
        // The plain text goes first because the parts of an alternative run from the simplest to
        // the preferred one, and readers show the last they can handle.
        content = Multipart("alternative", "=_alt_" + seed,
                            {TextPart(plain, "plain"), TextPart(body, "html")});
    } else {
        content = TextPart(body, "plain");
    }
    if (!attachments.isEmpty()) {
        QList<QByteArray> parts{content};
        for (const MailAttachment& a : attachments) {
            parts.append(AttachmentPart(a));
        }
        // The earlier content becomes the first part. The prefixes _mix_ and _alt_ keep the two
        // boundaries distinct, so an inner delimiter does not end the outer level.
        content = Multipart("mixed", "=_mix_" + seed, parts);
    }
    // `content` opens with its own Content-Type lines, which continue the header block; the blank
    // line that ends the headers comes from there, so `head` must not end with one.
    return head + content;
}

}  // namespace platform::net
