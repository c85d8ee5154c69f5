/*
 * Turns a section of an INI file into a Qt style sheet. The object holds only the path, and each
 * call opens the file again. FolhaDeEstilo asks Escolher for the name, and Escolher asks Nomes, so
 * an unreadable file raises ESkinCarregamento before any rule is read.
 */
#include "tools/utilities/pricecheck/core/pacote_skin.h"

#include "platform/base/ini_file.h"

#include <QFile>
#include <QFileInfo>

namespace tools::pricecheck {

TPacoteSkin::TPacoteSkin(QString arquivo) : arquivo_(std::move(arquivo)) {}

QStringList TPacoteSkin::Nomes() const {
    // The INI reader takes a missing or unreadable file as empty: the file is tried first.
    QFile f(arquivo_);
    if (!QFileInfo(arquivo_).isFile() || !f.open(QIODevice::ReadOnly)) {
        throw ESkinCarregamento(arquivo_);
    }
    f.close();
    QStringList nomes;
    const platform::base::TIniFile ini(arquivo_);
    for (const QString& secao : ini.ReadSections()) {
        if (ini.SectionExists(secao)) {
            nomes << secao;
        }
    }
    if (nomes.isEmpty()) {
        throw ESkinCarregamento(arquivo_);
    }
    return nomes;
}

QString TPacoteSkin::Escolher(const QString& nome) const {
    for (const QString& n : Nomes()) {
        if (n.compare(nome, Qt::CaseInsensitive) == 0) {
            return n;
        }
    }
    // The default is returned without looking whether the file has it; FolhaDeEstilo finds out
    // when it reads no rule.
    return SkinPadrao();
}

QString TPacoteSkin::FolhaDeEstilo(const QString& nome) const {
    const QString skin = Escolher(nome);
    const platform::base::TIniFile ini(arquivo_);
    QString folha;
    for (const QString& seletor : ini.ReadSection(skin)) {
        folha += QStringLiteral("%1 { %2 }\n").arg(seletor, ini.ReadString(skin, seletor, {}));
    }
    // Covers both a section that is absent and one without keys.
    if (folha.isEmpty()) {
        throw ESkinCarregamento(
            QStringLiteral("Não foi possível carregar o skin \"%1\" do arquivo %2.")
                .arg(skin, arquivo_));
    }
    return folha;
}

}  // namespace tools::pricecheck
