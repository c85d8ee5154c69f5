#include "platform/db/fb_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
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

// A folder of our own, 0700, named `name` under the user's runtime folder (the temporary
// folder without one): the same name for every program of the user, so that two programs
// opening one file share it.
QByteArray PrepareOwnFolder(const QByteArray& name) {
    QByteArray base = qgetenv("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !SafeOwnDirectory(base))
        base = QDir::tempPath().toLocal8Bit();
    QByteArray folder = base + "/" + name;
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        folder.clear();
    if (folder.isEmpty() || !SafeOwnDirectory(folder)) {
        // Someone else holds the name: use a private folder of this process.
        QByteArray tmpl = base + "/" + name + "-XXXXXX";
        if (char* made = mkdtemp(tmpl.data()))
            folder = made;
        else
            folder.clear();
    }
    return folder;
}

QString PrepareLockFolder() {
    return QString::fromLocal8Bit(PrepareOwnFolder("bo-firebird-" + QByteArray::number(geteuid())));
}

// First line of the configuration the programs write, so that a program started by another
// (which passes FIREBIRD on) recognises it and leaves it as it is.
constexpr char kOwnConfigMark[] = "# backoffice: embedded engine shared between programs";

bool IsOwnConfigRoot(const QByteArray& root) {
    QFile conf(QString::fromLocal8Bit(root) + "/firebird.conf");
    if (!conf.open(QIODevice::ReadOnly))
        return false;
    return conf.readLine().trimmed() == kOwnConfigMark;
}

// The Firebird installation the client library belongs to: FIREBIRD when the user names one,
// else the folder beside the library that holds firebird.conf (<libdir>/firebird/3.0 on
// Debian, the parent of lib/ in Firebird's own layout).
QByteArray InstallationRoot() {
    const QByteArray named = qgetenv("FIREBIRD");
    if (!named.isEmpty())
        return named;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Firebird::fb_get_master_interface), &info) == 0 ||
        info.dli_fname == nullptr)
        return {};
    const QString libDir = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
    for (const QString& candidate : {libDir + "/firebird/3.0", libDir + "/.."}) {
        if (QFileInfo::exists(candidate + "/firebird.conf"))
            return QDir(candidate).canonicalPath().toLocal8Bit();
    }
    return {};
}

// Puts `content` at `path` through a temporary file of this process, so that programs
// starting together never read half a file; a file already holding it is left as it is.
bool WriteWhole(const QByteArray& path, const QByteArray& content) {
    QFile existente(QString::fromLocal8Bit(path));
    if (existente.open(QIODevice::ReadOnly) && existente.readAll() == content)
        return true;
    existente.close();
    const QByteArray temp = path + "." + QByteArray::number(getpid());
    FILE* f = std::fopen(temp.constData(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(content.constData(), 1, content.size(), f) ==
                         static_cast<size_t>(content.size());
    if (std::fclose(f) != 0 || !written || std::rename(temp.constData(), path.constData()) != 0) {
        std::remove(temp.constData());
        return false;
    }
    return true;
}

bool LinkWhole(const QByteArray& target, const QByteArray& path) {
    char current[4096];
    const ssize_t n = readlink(path.constData(), current, sizeof current);
    if (n >= 0 && QByteArray(current, static_cast<int>(n)) == target)
        return true;
    const QByteArray temp = path + "." + QByteArray::number(getpid());
    std::remove(temp.constData());
    if (symlink(target.constData(), temp.constData()) != 0)
        return false;
    if (std::rename(temp.constData(), path.constData()) != 0) {
        std::remove(temp.constData());
        return false;
    }
    return true;
}

// A copy of `source` at `path` (through a temporary file), unless one of the same size and time
// is there already.
bool CopyWhole(const QString& source, const QString& path) {
    const QFileInfo from(source), to(path);
    if (to.exists() && !to.isSymLink() && to.size() == from.size() &&
        to.lastModified() == from.lastModified())
        return true;
    const QString temp = path + "." + QString::number(getpid());
    QFile::remove(temp);
    if (!QFile::copy(source, temp))
        return false;
    QFile copy(temp);
    if (!copy.open(QIODevice::ReadWrite) ||
        !copy.setFileTime(from.lastModified(), QFileDevice::FileModificationTime)) {
        QFile::remove(temp);
        return false;
    }
    copy.close();
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) !=
        0) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

// Every entry of `source` linked from `target`, except the library files when `copyLibraries`:
// the engine refuses a character-set module whose symbols it finds under another path than
// the one it loaded, so those are real files in the mirror.
bool Mirror(const QByteArray& source, const QByteArray& target, bool copyLibraries) {
    const QDir from(QString::fromLocal8Bit(source));
    for (const QFileInfo& entry : from.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                     QDir::Hidden | QDir::System)) {
        const QByteArray name = QFile::encodeName(entry.fileName());
        if (copyLibraries && entry.isFile() && entry.fileName().endsWith(".so")) {
            if (!CopyWhole(entry.absoluteFilePath(), QString::fromLocal8Bit(target + "/" + name)))
                return false;
        } else if (!LinkWhole(source + "/" + name, target + "/" + name)) {
            return false;
        }
    }
    return true;
}

// In its default (Super) mode the embedded engine opens a database file for its process
// alone, so that a second program of the suite could not open the file the first one holds.
// A configuration root of our own runs it in SuperClassic mode, where every process opens
// the file and they share their locks through the common lock folder; the rest of the
// installation's configuration is read as it is (its firebird.conf included after our line,
// its other files linked, its character-set modules copied). Returns the root for FIREBIRD,
// or empty to keep the engine's default.
QByteArray PrepareSharedConfigRoot() {
    const QByteArray named = qgetenv("FIREBIRD");
    if (!named.isEmpty() && IsOwnConfigRoot(named))
        return named;
    const QByteArray installation = InstallationRoot();
    if (installation.isEmpty())
        return {};
    const QByteArray root =
        PrepareOwnFolder("bo-firebird-" + QByteArray::number(geteuid()) + "-conf");
    if (root.isEmpty())
        return {};
    const QDir source(QString::fromLocal8Bit(installation));
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                       QDir::Hidden | QDir::System)) {
        const QByteArray name = QFile::encodeName(entry.fileName());
        if (name == "firebird.conf")
            continue;
        bool done;
        if (name == "intl" && entry.isDir()) {
            const QByteArray intl = root + "/intl";
            QFileInfo existing(QString::fromLocal8Bit(intl));
            if (existing.isSymLink())
                std::remove(intl.constData());
            done = (mkdir(intl.constData(), 0700) == 0 || errno == EEXIST) &&
                   Mirror(installation + "/intl", intl, true);
        } else {
            done = LinkWhole(installation + "/" + name, root + "/" + name);
        }
        if (!done)
            return {};
    }
    // The first value of a setting holds, so ours comes before the installation's file.
    QByteArray conf = QByteArray(kOwnConfigMark) + "\nServerMode = SuperClassic\n";
    if (QFileInfo::exists(QString::fromLocal8Bit(installation) + "/firebird.conf"))
        conf += "include " + installation + "/firebird.conf\n";
    if (!WriteWhole(root + "/firebird.conf", conf))
        return {};
    return root;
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
        const QByteArray root = PrepareSharedConfigRoot();
        if (!root.isEmpty())
            qputenv("FIREBIRD", root);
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
