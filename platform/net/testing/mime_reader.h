/*
 * Takes a received message apart so that tests can compare its headers, bodies and attachments.
 * ReadMime splits headers from content at the first blank line and calls itself on the text
 * between multipart boundaries, so the tree of parts mirrors the nesting. Header values stay
 * encoded as received; DecodeHeader is a separate step for the encoded words in them.
 */
#pragma once

// Test-only reader of the MIME messages the mail tests receive: headers (unfolded, names in
// lower case), decoded bodies and nested multipart parts.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

namespace platform::net::testing {

// One node of the message tree, with either a body or parts. For a multipart node, text before the
// first boundary and after the closing one is dropped.
struct MimePart {
    QMap<QByteArray, QByteArray> headers;  // first value of each header
    QList<QByteArray> headerNames;         // every header line's name, in order
    QByteArray body;                       // decoded when Base64
    QList<MimePart> parts;

    // Names are stored in lower case, so the lookup ignores case; a missing header gives an empty
    // array.
    QByteArray Header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

inline MimePart ReadMime(const QByteArray& raw) {
    MimePart part;
    // Without a blank line the whole input counts as headers and the body stays empty.
    qsizetype split = raw.indexOf("\r\n\r\n");
    const QByteArray head = split >= 0 ? raw.left(split) : raw;
    const QByteArray rest = split >= 0 ? raw.mid(split + 4) : QByteArray();
    QByteArray unfolded = head;
    // Joins continued header lines before the split below: "a;\r\n b" becomes "a; b". Otherwise
    // the second half would be read as a line of its own and lost.
    unfolded.replace("\r\n ", " ").replace("\r\n\t", " ");
    for (const QByteArray& line : unfolded.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype colon = l.indexOf(':');
        if (colon > 0) {
            const QByteArray name = l.left(colon).trimmed().toLower();
            part.headerNames.append(name);
            // A repeated header keeps its first value here, while headerNames lists each
            // occurrence.
            if (!part.headers.contains(name)) {
                part.headers.insert(name, l.mid(colon + 1).trimmed());
            }
        }
    }
    const QByteArray type = part.Header("Content-Type");
    // Only a quoted boundary is recognised; a multipart without one is read as a single body.
    const QRegularExpression boundaryRe(QStringLiteral("boundary=\"([^\"]+)\""));
    const auto match = boundaryRe.match(QString::fromLatin1(type));
    if (type.startsWith("multipart/") && match.hasMatch()) {
        const QByteArray boundary = "--" + match.captured(1).toLatin1();
        const QList<QByteArray> chunks = rest.split('\n');
        QByteArray current;
        bool inside = false;
        for (const QByteArray& chunk : chunks) {
            const QByteArray line = chunk.endsWith('\r') ? chunk.chopped(1) : chunk;
            // For the boundary b1, "--b1" ends the current part and starts the next, and "--b1--"
            // ends the last one. inside is false before the first and after the closing line,
            // which keeps the text there out of the parts.
            if (line == boundary || line == boundary + "--") {
                if (inside) {
                    part.parts.append(ReadMime(current.chopped(2)));  // CRLF before boundary
                }
                current.clear();
                inside = line == boundary;
                continue;
            }
            if (inside) {
                current.append(line).append("\r\n");
            }
        }
    } else if (part.Header("Content-Transfer-Encoding").toLower() == "base64") {
        QByteArray compact = rest;
        compact.replace("\r\n", "");
        part.body = QByteArray::fromBase64(compact);
    } else {
        part.body = rest;
    }
    return part;
}

// Decodes "=?UTF-8?B?...?=" words (and plain text between them).
inline QString DecodeHeader(const QByteArray& value) {
    // The blank space after a word is part of the match only if another encoded word follows. Two
    // neighbouring words therefore join without a gap, while a space before plain text is kept.
    const QRegularExpression word(
        QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=(\\s+(?==\\?UTF-8\\?B\\?))?"));
    QByteArray out;
    qsizetype position = 0;
    const QString text = QString::fromLatin1(value);
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out.append(text.mid(position, m.capturedStart() - position).toLatin1());
        out.append(QByteArray::fromBase64(m.captured(1).toLatin1()));
        position = m.capturedEnd();
    }
    out.append(text.mid(position).toLatin1());
    // UTF-8 is decoded once over all collected bytes, so a character whose bytes are split between
    // two words still comes out whole.
    return QString::fromUtf8(out);
}

}  // namespace platform::net::testing
