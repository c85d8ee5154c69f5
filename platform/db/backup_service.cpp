/*
 * Runs Firebird's backup, restore and online validation through the services API and turns the
 * service's output into lines and findings. The three public operations differ in the start block
 * they fill; RunService attaches to the service manager, starts the action and queries its output
 * until ReadServiceReply says the service has ended. Backup and restore pass lines to the caller
 * as they arrive, while validation gathers them and then hands them to ReadValidationOutput. Both
 * readers work on plain data and need no server.
 */
#include "platform/db/backup_service.h"

#include "platform/base/text_encoding.h"
#include "platform/db/fb_client.h"

#include <QHash>
#include <QRegularExpression>

namespace platform::db {

using detail::Status;
using Firebird::FbException;
using Firebird::IXpbBuilder;

namespace {

// Owns one parameter-block builder and the status its calls report to. status_ must stay declared
// before builder_, because the constructor already passes it to getXpbBuilder while initializing
// builder_.
class Xpb {
public:
    explicit Xpb(unsigned kind)
        : builder_(detail::Util()->getXpbBuilder(&status_, kind, nullptr, 0)) {}
    ~Xpb() { builder_->dispose(); }
    Xpb(const Xpb&) = delete;
    Xpb& operator=(const Xpb&) = delete;
    IXpbBuilder* operator->() { return builder_; }
    Firebird::ThrowStatusWrapper* St() { return status_.get(); }
    // Copies the block out, as the builder's own buffer goes away with dispose(); the result may
    // outlive this object.
    QByteArray Bytes() {
        return QByteArray(reinterpret_cast<const char*>(builder_->getBuffer(&status_)),
                          static_cast<int>(builder_->getBufferLength(&status_)));
    }

private:
    Status status_;
    IXpbBuilder* builder_;
};

// A server "srv" with port 0 gives "srv/3050:service_mgr"; an embedded connection names the
// manager without a host.
QString ServiceAddress(const ConnectionParams& p) {
    if (p.Embedded())
        return QStringLiteral("service_mgr");
    return QStringLiteral("%1/%2:service_mgr").arg(p.server).arg(p.port > 0 ? p.port : 3050);
}

// Bytes that are not valid UTF-8 are read as Latin-1, which has a character for each byte, so a
// line in a single-byte character set still yields text.
QString DecodeLine(const char* data, int length) {
    const QByteArray bytes(data, length);
    return base::IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

// Attaches to the service manager, starts the action built by `fill` and reads its output
// until the service ends; the service's failure comes as the query's error.
void RunService(const ConnectionParams& params, const QString& what,
                const std::function<void(Xpb&)>& fill,
                const std::function<void(const QString&)>& onLine) {
    // Both blocks are built before the attach, so an error while filling them occurs with no
    // provider or service held.
    const QByteArray attachSpb = detail::Guarded([&] {
        Xpb x(IXpbBuilder::SPB_ATTACH);
        if (!params.user.isEmpty())
            x->insertString(x.St(), isc_spb_user_name, params.user.toUtf8().constData());
        if (!params.password.isEmpty())
            x->insertString(x.St(), isc_spb_password, params.password.toUtf8().constData());
        // As for the attachments: the embedded engine never reaches a server, and a TCP
        // address never the local engine.
        if (!params.Embedded())
            x->insertString(x.St(), isc_spb_config, "Providers=Remote");
        return x.Bytes();
    });
    const QByteArray startSpb = detail::Guarded([&] {
        Xpb x(IXpbBuilder::SPB_START);
        fill(x);
        return x.Bytes();
    });
    const QByteArray address = ServiceAddress(params).toUtf8();
    Status status;
    // The dispatcher's reference is released once: right after the attach, or in the catch when
    // the attach threw. The null set below tells the catch which case it has.
    Firebird::IProvider* provider = detail::Master()->getDispatcher();
    detail::Ref<Firebird::IService> service;
    try {
        service.reset(provider->attachServiceManager(
            status.get(), address.constData(), attachSpb.size(),
            reinterpret_cast<const unsigned char*>(attachSpb.data())));
        provider->release();
        provider = nullptr;
        service->start(status.get(), startSpb.size(),
                       reinterpret_cast<const unsigned char*>(startSpb.data()));
        const unsigned char items[] = {isc_info_svc_line};
        // The reply's lengths are 16-bit: a buffer of 64 KiB or more reads as truncated.
        QByteArray buffer(32 * 1024, '\0');
        bool running = true;
        while (running) {
            service->query(status.get(), 0, nullptr, sizeof(items), items,
                           static_cast<unsigned>(buffer.size()),
                           reinterpret_cast<unsigned char*>(buffer.data()));
            // The buffer is reused without clearing, so the parser has to stop at the end marker,
            // before bytes left from a longer reply.
            const ServiceReply reply = ReadServiceReply(buffer);
            if (onLine)
                for (const QString& line : reply.lines)
                    onLine(line);
            running = !reply.ended;
        }
        // A successful detach already releases the interface, so the Ref must then give up its
        // pointer or it would be released twice.
        service->detach(status.get());
        service.release();
    } catch (const FbException& e) {
        if (provider != nullptr)
            provider->release();
        detail::RaiseStatus(e.getStatus(), what);
    }
}

}  // namespace

// Walks the reply as tagged items until the end marker, the end of the buffer or an item it can't
// read, keeping the lines read so far. With no lines and nothing pending the reply counts as
// ended, so an answer of just the end marker stops RunService's loop; lines without an empty one
// ask for another query.
ServiceReply ReadServiceReply(const QByteArray& buffer) {
    ServiceReply reply;
    const char* p = buffer.constData();
    const char* end = p + buffer.size();
    bool emptyLine = false;
    bool pending = false;
    while (p < end && *p != isc_info_end) {
        const char tag = *p++;
        if (tag == isc_info_svc_line) {
            // Both length bytes must be there before they are read. They are widened as unsigned:
            // 0x2C 0x01 gives 44 + 256 = 300, and a byte of 0x80 or more does not turn negative.
            if (end - p < 2)
                break;
            // A two-byte length, low byte first.
            const int length = static_cast<unsigned char>(p[0]) |
                               (static_cast<int>(static_cast<unsigned char>(p[1])) << 8);
            p += 2;
            if (length > end - p)
                break;
            if (length == 0)
                emptyLine = true;
            else
                reply.lines.append(DecodeLine(p, length));
            p += length;
        } else if (tag == isc_info_truncated || tag == isc_info_data_not_ready ||
                   tag == isc_info_svc_timeout) {
            // Outweighs an empty line in the same reply, whichever comes first.
            pending = true;
        } else {
            break;
        }
    }
    // An empty line alone means the service has ended; followed by "not ready" it only means
    // that the service, still running, had no line at that moment.
    reply.ended = !pending && (emptyLine || reply.lines.isEmpty());
    return reply;
}

void BackupDatabase(const ConnectionParams& params, const QString& backupFile,
                    const std::function<void(const QString& line)>& onLine) {
    RunService(
        params,
        QString("Não foi possível fazer o backup do banco de dados \"%1\".").arg(params.database),
        [&](Xpb& x) {
            // The action tag has to open a start block; its arguments follow.
            x->insertTag(x.St(), isc_action_svc_backup);
            x->insertString(x.St(), isc_spb_dbname, params.database.toUtf8().constData());
            x->insertString(x.St(), isc_spb_bkp_file, backupFile.toUtf8().constData());
            x->insertTag(x.St(), isc_spb_verbose);
        },
        onLine);
}

void RestoreDatabase(const ConnectionParams& params, const QString& backupFile,
                     const std::function<void(const QString& line)>& onLine) {
    RunService(
        params, QString("Não foi possível restaurar o backup \"%1\".").arg(backupFile),
        [&](Xpb& x) {
            x->insertTag(x.St(), isc_action_svc_restore);
            x->insertString(x.St(), isc_spb_bkp_file, backupFile.toUtf8().constData());
            x->insertString(x.St(), isc_spb_dbname, params.database.toUtf8().constData());
            // Makes the restore refuse an existing database instead of replacing it.
            x->insertInt(x.St(), isc_spb_options, isc_spb_res_create);
            x->insertTag(x.St(), isc_spb_verbose);
        },
        onLine);
}

// Reads the lines in one pass, remembering the current table's index names, because a fault
// message gives only the number. A name must therefore come before the faults that refer to it.
ValidationFindings ReadValidationOutput(const QStringList& lines) {
    // "Relation 128 (TB_RPS)" opens a table; "Index 2 (IX_TB_RPS_ID_NFSE)" names its index
    // number 2; "Error: Index 2 is corrupt on page 1098 level 0 ..." and "Warning: Index 2 ..."
    // speak of that number; any other "Error:" line is a fault of the table itself.
    static const QRegularExpression relacao(QStringLiteral("\\bRelation \\d+ \\([^)]*\\)\\s*$"));
    static const QRegularExpression indice(QStringLiteral("\\bIndex (\\d+) \\(([^)]+)\\)\\s*$"));
    static const QRegularExpression falha(QStringLiteral("\\b(Error|Warning): (.*)$"));
    static const QRegularExpression falhaIndice(QStringLiteral("^Index (\\d+)\\b"));
    ValidationFindings findings;
    findings.lines = lines;
    QHash<QString, QString> indexNames;
    for (const QString& line : lines) {
        // Index numbers start over in each table, so the previous table's names are dropped. A
        // closing "Relation 128 (TB_RPS) : 1 ERRORS found" does not match, as the pattern wants
        // the parenthesis at the end of the line.
        if (relacao.match(line).hasMatch())
            indexNames.clear();
        const auto m = indice.match(line);
        // A fault line that happens to end like an index heading must still be counted as a fault.
        if (m.hasMatch() && !falha.match(line).hasMatch()) {
            indexNames.insert(m.captured(1), m.captured(2).trimmed());
            continue;
        }
        const auto f = falha.match(line);
        if (!f.hasMatch())
            continue;
        const auto fi = falhaIndice.match(f.captured(2));
        // For an index a warning counts as much as an error; a warning about anything else is
        // passed over.
        if (fi.hasMatch()) {
            const QString name = indexNames.value(fi.captured(1));
            const QString key = name.isEmpty() ? QStringLiteral("?") : name;
            // Without a name there is no index to report, so the line itself is kept and Clean()
            // still turns false.
            if (name.isEmpty())
                findings.otherErrors.append(line.trimmed());
            else if (!findings.damagedIndexes.contains(key))
                findings.damagedIndexes.append(key);
        } else if (f.captured(1) == QLatin1String("Error")) {
            findings.otherErrors.append(line.trimmed());
        }
    }
    return findings;
}

ValidationFindings ValidateDatabase(const ConnectionParams& params) {
    QStringList lines;
    RunService(
        params, QString("Não foi possível verificar o banco de dados \"%1\".").arg(params.database),
        [&](Xpb& x) {
            x->insertTag(x.St(), isc_action_svc_validate);
            x->insertString(x.St(), isc_spb_dbname, params.ResolvedDatabase().toUtf8().constData());
        },
        [&](const QString& line) { lines.append(line); });
    return ReadValidationOutput(lines);
}

}  // namespace platform::db
