/*
 * Loads key=value secrets from a file into a hash and answers lookups from it, with environment
 * variables taking precedence. Load checks type and permissions before it reads any content, then
 * parses line by line and gives up with an exception at the first malformed line. Keys are
 * lower-cased both when stored and when looked up, and the two must stay in step. The file is read
 * once, in Load, while Value consults the environment at each call.
 */
#include "platform/os/installation_secrets.h"

#include <sys/stat.h>

#include <QFile>
#include <QStringList>

#include "platform/os/user_folders.h"

namespace platform::os {

SecretsError::SecretsError(const QString& message) : EErro(message) {}

QString DefaultSecretsPath() {
    const QString overridden = qEnvironmentVariable("BACKOFFICE_SECRETS_FILE");
    return overridden.isEmpty() ? UserConfigFolder() + QStringLiteral("/secrets.conf") : overridden;
}

InstallationSecrets InstallationSecrets::Load(const QString& path) {
    InstallationSecrets secrets;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        // Only a file that does not exist counts as having no secrets; another stat error, such as
        // a denied folder, is reported.
        if (errno == ENOENT) {
            return secrets;
        }
        throw SecretsError(
            QStringLiteral("Não foi possível ler o arquivo de segredos \"%1\".").arg(path));
    }
    if (!S_ISREG(info.st_mode)) {
        throw SecretsError(
            QStringLiteral("O arquivo de segredos \"%1\" não é um arquivo comum.").arg(path));
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        throw SecretsError(
            QStringLiteral("O arquivo de segredos \"%1\" pode ser lido por outros usuários. "
                           "Restrinja o acesso ao dono (chmod 600 \"%1\").")
                .arg(path));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw SecretsError(
            QStringLiteral("Não foi possível ler o arquivo de segredos \"%1\".").arg(path));
    }
    // Blank lines are kept by the split, so i + 1 is the real line number in the file. The
    // trimming below also drops the carriage return of CRLF files.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) ||
            line.startsWith(QLatin1Char(';'))) {
            continue;
        }
        // Only the first '=' separates, so "k=a=b" gives the value "a=b". A line starting with '='
        // has equals at 0 and is refused like one without any.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = equals > 0 ? line.left(equals).trimmed() : QString();
        if (key.isEmpty()) {
            throw SecretsError(
                QStringLiteral("Linha %1 do arquivo de segredos \"%2\" não está no formato "
                               "chave=valor.")
                    .arg(i + 1)
                    .arg(path));
        }
        // A repeated key replaces the earlier value, so the last line wins. "k=" is accepted and
        // stored as an empty value.
        secrets.values_.insert(key.toLower(), line.mid(equals + 1).trimmed());
    }
    return secrets;
}

QString InstallationSecrets::Value(const QString& key, const QString& environmentVariable) const {
    if (!environmentVariable.isEmpty()) {
        const QString fromEnvironment =
            qEnvironmentVariable(environmentVariable.toUtf8().constData());
        if (!fromEnvironment.isEmpty()) {
            return fromEnvironment;
        }
    }
    return values_.value(key.toLower());
}

// Looks only at the keys read from the file; one supplied just by the environment answers false. A
// key with an empty value answers true, which Value alone cannot tell from a missing one.
bool InstallationSecrets::Contains(const QString& key) const {
    return values_.contains(key.toLower());
}

}  // namespace platform::os
