/*
 * Tests the message builder by reading its output back: ToMime writes the bytes, ReadMime splits
 * them into headers and parts, and DecodeHeader undoes the encoded words, so most checks compare
 * what a recipient would see. Some look at the raw bytes instead, for line lengths and for the
 * blind recipient. BaseMessage gives a valid message, and each test that uses it alters only the
 * fields it is about.
 */
#include "platform/net/mail_message.h"

#include "platform/net/testing/mime_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace platform::net {
namespace {

using testing::DecodeHeader;
using testing::MimePart;
using testing::ReadMime;

// Has accents in the name and subject to force encoding, and a body with bare LF ends and a line
// holding a single dot, which plain SMTP text would treat specially.
MailMessage BaseMessage() {
    MailMessage m;
    m.from = {"nfe@empresa.com.br", "Comércio São João Ltda"};
    m.to = {{"cliente@exemplo.com.br", ""}};
    m.subject = "Nota Fiscal eletrônica: Comércio São João Ltda";
    m.body = "Prezado cliente,\nsegue a nota.\n.\nAtenciosamente";
    return m;
}

TEST(EncodeHeaderTextTest, AsciiStaysAndUtf8BecomesShortDecodableWords) {
    EXPECT_EQ(EncodeHeaderText("Vencimento do certificado"), "Vencimento do certificado");

    // Mixes one-byte and two-byte characters, so that word limits fall at varying places, and ends
    // with a four-byte one that takes a surrogate pair.
    const QString longSubject = QString("Ação çã ").repeated(30) + QString::fromUtf8("😀 fim");
    const QByteArray encoded = EncodeHeaderText(longSubject);
    for (const QByteArray& word : encoded.split('\n')) {
        const QByteArray w = word.trimmed();
        // 75 characters is the limit RFC 2047 sets for one encoded word. The trim above removes
        // the CR and the blank of the fold, which are not part of the word.
        EXPECT_LE(w.size(), 75);
        EXPECT_TRUE(w.startsWith("=?UTF-8?B?") && w.endsWith("?="));
        // Each word alone is valid UTF-8: no character is cut in two.
        const QByteArray bytes = QByteArray::fromBase64(w.mid(10, w.size() - 12));
        // Decoding puts a replacement character where a sequence is broken, so a word with half a
        // character would not convert back to the same bytes.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
    }
    EXPECT_EQ(DecodeHeader(encoded), longSubject);
    // Text that looks like an encoded word is encoded too, so it reads back as typed.
    EXPECT_EQ(DecodeHeader(EncodeHeaderText("=?x?=")), "=?x?=");
}

TEST(MailAddressTest, PlausibleAddressesOnly) {
    // x@localhost is in the list because a domain needs no dot.
    for (const char* good : {"a@b.com", "joao.silva+nfe@empresa.com.br", "x@localhost"}) {
        EXPECT_TRUE(IsValidMailAddress(good)) << good;
    }
    for (const char* bad : {"", "semarroba", "@b.com", "a@", "a@@b.com", "a b@c.com", "a@b..com",
                            "a@.b.com", "a@b.com\r\nBcc: x@y.com", "a<b>@c.com", "joão@b.com"}) {
        EXPECT_FALSE(IsValidMailAddress(bad)) << bad;
    }
}

TEST(MailMessageTest, PlainMessageHasUtf8HeadersBodyAndNoBcc) {
    MailMessage m = BaseMessage();
    m.cc = {{"transportadora@exemplo.com", ""}};
    m.bcc = {{"arquivo@empresa.com.br", ""}};
    m.replyTo = {{"resposta@empresa.com.br", ""}};
    // A fixed date, zone and seed make the output the same on every run, whatever the machine's
    // own time zone.
    const QDateTime date(QDate(2024, 3, 5), QTime(14, 7, 9), QTimeZone("America/Sao_Paulo"));
    const QByteArray raw = m.ToMime(date, "seed");
    const MimePart mail = ReadMime(raw);

    EXPECT_EQ(mail.Header("Date"), "Tue, 05 Mar 2024 14:07:09 -0300");
    EXPECT_EQ(DecodeHeader(mail.Header("Subject")), m.subject);
    EXPECT_EQ(DecodeHeader(mail.Header("From")), "Comércio São João Ltda <nfe@empresa.com.br>");
    EXPECT_EQ(mail.Header("To"), "cliente@exemplo.com.br");
    EXPECT_EQ(mail.Header("Cc"), "transportadora@exemplo.com");
    EXPECT_EQ(mail.Header("Reply-To"), "resposta@empresa.com.br");
    EXPECT_FALSE(mail.headers.contains("bcc"));
    // Searches the whole output, since the address must not turn up in another header either.
    EXPECT_FALSE(raw.contains("arquivo@empresa.com.br"));
    EXPECT_FALSE(mail.headers.contains("disposition-notification-to"));
    EXPECT_TRUE(mail.Header("Message-ID").endsWith("@empresa.com.br>"));
    EXPECT_EQ(mail.Header("Content-Type"), "text/plain; charset=UTF-8");
    // The LF ends of the body come back as CRLF, and the line with the single dot arrives
    // unchanged.
    EXPECT_EQ(mail.body, "Prezado cliente,\r\nsegue a nota.\r\n.\r\nAtenciosamente");
    // Splitting at LF leaves the CR on each line, so the limit of 78 counts it too.
    for (const QByteArray& line : raw.split('\n')) {
        EXPECT_LE(line.size(), 78);
    }
}

TEST(MailMessageTest, HtmlWithAttachmentsFromFileAndMemory) {
    QTemporaryDir dir;
    const QString pdfPath = QDir(dir.path()).filePath("DANFE 123.pdf");
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    const QByteArray pdfBytes("%PDF-1.4\n\x00\x01\x02\xFF binary", 24);
    pdf.write(pdfBytes);
    pdf.close();

    MailMessage m = BaseMessage();
    m.isHtml = true;
    m.body = "<p>Olá <b>cliente</b></p>";
    m.altBody = "Olá cliente";
    m.requestReadReceipt = true;
    // The empty type makes the builder guess application/xml from the extension, which is checked
    // further down.
    m.attachments.append(
        {"35240112345678000199550010000012341000012345-nfe.xml", "<nfeProc/>", {}});
    m.AttachFile(pdfPath);
    m.attachments.append({"relatório.txt", "conteúdo", "text/plain"});

    const MimePart mail = ReadMime(m.ToMime({}, "seed"));
    EXPECT_EQ(mail.Header("Disposition-Notification-To"), "<nfe@empresa.com.br>");
    ASSERT_TRUE(mail.Header("Content-Type").startsWith("multipart/mixed"));
    // The plain and HTML pair counts as one part, followed by the three attachments in the order
    // they were added.
    ASSERT_EQ(mail.parts.size(), 4);

    const MimePart& alternative = mail.parts[0];
    ASSERT_EQ(alternative.parts.size(), 2);
    EXPECT_EQ(alternative.parts[0].Header("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(QString::fromUtf8(alternative.parts[0].body), "Olá cliente");
    EXPECT_EQ(alternative.parts[1].Header("Content-Type"), "text/html; charset=UTF-8");
    EXPECT_EQ(QString::fromUtf8(alternative.parts[1].body), m.body);

    EXPECT_EQ(mail.parts[1].Header("Content-Type"),
              "application/xml; name=\"35240112345678000199550010000012341000012345-nfe.xml\"");
    EXPECT_EQ(mail.parts[1].body, "<nfeProc/>");
    // The name comes from the path given to AttachFile, without its directory; being ASCII, it
    // uses the quoted form.
    EXPECT_EQ(mail.parts[2].Header("Content-Disposition"),
              "attachment; filename=\"DANFE 123.pdf\"");
    EXPECT_EQ(mail.parts[2].body, pdfBytes);
    EXPECT_EQ(mail.parts[3].Header("Content-Disposition"),
              "attachment; filename*=UTF-8''relat%C3%B3rio.txt");
    EXPECT_EQ(QString::fromUtf8(mail.parts[3].body), "conteúdo");
}

TEST(MailMessageTest, NoHeaderCanBeInjectedAndBadInputIsRefused) {
    MailMessage m = BaseMessage();
    // Names and subjects are cleaned rather than refused: the line break becomes a blank, and the
    // would-be header remains as text within the field.
    m.from.name = "Loja\r\nBcc: vitima@exemplo.com";
    m.subject = "Assunto\r\nX-Injetado: sim";
    const MimePart mail = ReadMime(m.ToMime());
    EXPECT_FALSE(mail.headers.contains("bcc"));
    EXPECT_FALSE(mail.headers.contains("x-injetado"));

    auto kindOf = [](const MailMessage& message) {
        try {
            message.ToMime();
        } catch (const MailError& e) {
            return e.kind();
        }
        // Reached only when nothing was thrown. Transport differs from the kind expected below, so
        // a message accepted by mistake fails the comparison.
        return MailError::Kind::Transport;
    };
    MailMessage injected = BaseMessage();
    // Unlike a name, an address with a line break is refused outright, since changing it could
    // direct the mail to someone else.
    injected.to = {{"a@b.com\r\nBcc: c@d.com", ""}};
    EXPECT_EQ(kindOf(injected), MailError::Kind::InvalidMessage);
    MailMessage noRecipient = BaseMessage();
    noRecipient.to.clear();
    EXPECT_EQ(kindOf(noRecipient), MailError::Kind::InvalidMessage);
    MailMessage noSender = BaseMessage();
    noSender.from = {};
    EXPECT_EQ(kindOf(noSender), MailError::Kind::InvalidMessage);

    MailMessage missingFile = BaseMessage();
    try {
        // The file is read during this call, so the error comes here and not later from ToMime.
        missingFile.AttachFile("/nonexistent/anexo.pdf");
        ADD_FAILURE() << "missing file accepted";
    } catch (const MailError& e) {
        EXPECT_EQ(e.kind(), MailError::Kind::InvalidMessage);
        EXPECT_TRUE(e.Mensagem().contains("anexo.pdf"));
    }
}

}  // namespace
}  // namespace platform::net
