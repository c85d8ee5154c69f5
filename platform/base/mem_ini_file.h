#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/base/erro.h"

namespace platform::base {

// An INI text that cannot be taken: neither INI text nor the name of an existing file.
class IniTextoInvalido : public EErro {
public:
    using EErro::EErro;
};

// An INI text held in memory, read with the rules of TIniFile: sections and keys compared
// without regard to case, the first section or key of a name winning when the text repeats
// one (the later block or key is ignored), ';' comments, blanks around names and values
// trimmed. Read-only: the services tables and INI forms are only ever read.
class TMemIniFile {
public:
    TMemIniFile() = default;
    explicit TMemIniFile(const QStringList& linhas) { SetStrings(linhas); }

    // Replaces the content by these lines.
    void SetStrings(const QStringList& linhas);
    void Clear();

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    // True when the section holds at least one key (as TIniFile answers).
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // The keys in text order; a repeated key is listed again, as TIniFile lists it.
    QStringList ReadSection(const QString& section) const;
    QStringList ReadSections() const;  // each name once, in text order

private:
    struct Secao {
        QString nome;
        QStringList chaves;               // as written, in text order (a repeated key too)
        QHash<QString, QString> valores;  // by lower-cased key
    };
    const Secao* Procurar(const QString& nome) const;

    std::vector<Secao> secoes_;
    QHash<QString, qsizetype> indice_;  // lower-cased section name -> position
};

// The INI content of a text that is INI text itself (it holds "[", "]" and "=") or the name of
// an INI file. Raises IniTextoInvalido "String INI informada não é válida." for a name that is
// empty, looks like XML or JSON, or is longer than 254 characters, and "Arquivo: <name> não
// encontrado." for a missing file. A file is read as UTF-8 (Windows-1252 when not valid UTF-8).
TMemIniFile CarregarIni(const QString& textoOuArquivo);

}  // namespace platform::base
