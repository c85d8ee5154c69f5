#include "platform/db/fb_client.h"

#include <QDir>
#include <QStringDecoder>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace platform::db::detail {

namespace {

bool SafeOwnDirectory(const QByteArray& path) {
    struct stat st {};
    if (lstat(path.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    if ((st.st_mode & 077) != 0 && chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

// A folder of our own, 0700, for the embedded engine's lock files: the same name for every
// program of the user, so that two programs opening one file share their locks.
QString PrepareLockFolder() {
    QByteArray base = qgetenv("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !SafeOwnDirectory(base))
        base = QDir::tempPath().toLocal8Bit();
    QByteArray folder = base + "/bo-firebird-" + QByteArray::number(geteuid());
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        folder.clear();
    if (folder.isEmpty() || !SafeOwnDirectory(folder)) {
        // Someone else holds the name: use a private folder of this process.
        QByteArray tmpl = base + "/bo-firebird-XXXXXX";
        if (char* made = mkdtemp(tmpl.data()))
            folder = made;
        else
            folder.clear();
    }
    return QString::fromLocal8Bit(folder);
}

QString& LockFolderStore() {
    static QString folder;
    return folder;
}

bool HasCode(const intptr_t* v, std::initializer_list<intptr_t> codes) {
    while (v && *v != isc_arg_end) {
        const intptr_t kind = v[0];
        if (kind == isc_arg_gds) {
            for (intptr_t c : codes)
                if (v[1] == c)
                    return true;
            v += 2;
        } else if (kind == isc_arg_cstring) {
            v += 3;
        } else {
            v += 2;
        }
    }
    return false;
}

QString DecodeMessage(const char* text) {
    QByteArray bytes(text);
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    QString s = decoder(bytes);
    if (decoder.hasError())
        s = QString::fromLatin1(bytes);
    return s;
}

}  // namespace

Firebird::IMaster* Master() {
    static Firebird::IMaster* master = [] {
        QString& folder = LockFolderStore();
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
            folder = PrepareLockFolder();
            if (!folder.isEmpty())
                qputenv("FIREBIRD_LOCK", folder.toLocal8Bit());
        } else {
            folder = qEnvironmentVariable("FIREBIRD_LOCK");
        }
        return Firebird::fb_get_master_interface();
    }();
    return master;
}

Firebird::IUtil* Util() {
    static Firebird::IUtil* util = Master()->getUtilInterface();
    return util;
}

QString EmbeddedLockFolder() {
    Master();
    return LockFolderStore();
}

void RaiseStatus(Firebird::IStatus* status, const QString& context) {
    const intptr_t* v = status->getErrors();
    long gds = (v && v[0] == isc_arg_gds) ? static_cast<long>(v[1]) : 0;
    int sqlCode = v ? static_cast<int>(isc_sqlcode(v)) : 0;
    char buffer[2048];
    Util()->formatStatus(buffer, sizeof buffer, status);
    QString message = DecodeMessage(buffer).trimmed();
    if (!context.isEmpty())
        message = context + "\n" + message;

    if (HasCode(v, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_shutdown,
                    isc_att_shutdown, isc_conn_lost, isc_lost_db_connection}))
        throw ConnectionLostError(message, gds, sqlCode);
    if (HasCode(v, {isc_cancelled}))
        throw OperationCancelledError(message, gds, sqlCode);
    if (HasCode(v, {isc_lock_conflict, isc_update_conflict, isc_deadlock, isc_lock_timeout}))
        throw LockConflictError(message, gds, sqlCode);
    if (HasCode(v, {isc_unique_key_violation, isc_no_dup}))
        throw UniqueViolationError(message, gds, sqlCode);
    if (HasCode(v, {isc_foreign_key}))
        throw ForeignKeyViolationError(message, gds, sqlCode);
    throw DbError(message, gds, sqlCode);
}

TextCodec::TextCodec(const QString& charset) : charset_(charset.trimmed().toUpper()) {
    if (charset_.isEmpty())
        charset_ = "ISO8859_1";
    utf8_ = charset_ == "UTF8" || charset_ == "UNICODE_FSS" || charset_ == "UTF-8";
}

QByteArray TextCodec::Encode(const QString& text, const QString& what) const {
    if (utf8_)
        return text.toUtf8();
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            throw TextEncodingError(
                QString("O texto informado em %1 contém caracteres não aceitos pelo banco de "
                        "dados (%2).")
                    .arg(what, charset_));
    }
    return text.toLatin1();
}

QString TextCodec::Decode(const char* data, int length) const {
    return utf8_ ? QString::fromUtf8(data, length) : QString::fromLatin1(data, length);
}

}  // namespace platform::db::detail
