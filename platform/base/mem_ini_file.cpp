/*
 * Parses INI lines into sections held in memory and answers lookups from them, and loads such an
 * object from a text or a file. SetStrings fills a vector that keeps text order and a hash from
 * lower-cased section name to position; the read methods reach a section through Procurar and then
 * its values by lower-cased key. CarregarIni decides whether its argument is content or a file
 * name, decodes a file's bytes and hands the split lines to the constructor.
 */
#include "platform/base/mem_ini_file.h"

#include <QFile>
#include <QFileInfo>

#include "platform/base/ini_linha.h"
#include "platform/base/text_encoding.h"

namespace platform::base {

using ini_linha::Kind;

void TMemIniFile::Clear() {
    secoes_.clear();
    indice_.clear();
}

void TMemIniFile::SetStrings(const QStringList& linhas) {
    Clear();
    Secao* atual = nullptr;  // none before the first section and inside a repeated one
    for (const QString& texto : linhas) {
        const ini_linha::Line l = ini_linha::Parse(texto);
        if (l.kind == Kind::Section) {
            const QString chave = l.name.toLower();
            if (indice_.contains(chave)) {
                atual = nullptr;
            } else {
                // The index stores a position and not a pointer, because push_back may move the
                // sections in memory. For the same reason atual is taken again right after the
                // push.
                indice_.insert(chave, static_cast<qsizetype>(secoes_.size()));
                secoes_.push_back({l.name, {}, {}});
                atual = &secoes_.back();
            }
        } else if (l.kind == Kind::Key && atual) {
            const QString chave = l.name.toLower();
            atual->chaves.append(l.name);
            // QHash::insert would overwrite, so this test is what lets the first value win: after
            // "Nome=a" and "nome=b", chaves lists both spellings and valores holds "a" under
            // "nome".
            if (!atual->valores.contains(chave))
                atual->valores.insert(chave, l.value);
        }
    }
}

const TMemIniFile::Secao* TMemIniFile::Procurar(const QString& nome) const {
    const auto it = indice_.constFind(nome.trimmed().toLower());
    return it == indice_.constEnd() ? nullptr : &secoes_[static_cast<size_t>(*it)];
}

QString TMemIniFile::ReadString(const QString& section, const QString& key,
                                const QString& def) const {
    const Secao* s = Procurar(section);
    if (!s)
        return def;
    const auto it = s->valores.constFind(key.trimmed().toLower());
    return it == s->valores.constEnd() ? def : *it;
}

int TMemIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    // A missing key reaches the parser as a null string, so it ends in def by the same path as a
    // text the parser gives no number for.
    return ini_linha::ParseInteger(ReadString(section, key, QString())).value_or(def);
}

bool TMemIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    const auto v = ini_linha::ParseInteger(ReadString(section, key, QString()));
    return v ? *v != 0 : def;
}

bool TMemIniFile::SectionExists(const QString& section) const {
    const Secao* s = Procurar(section);
    return s && !s->chaves.isEmpty();
}

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const {
    const Secao* s = Procurar(section);
    return s && s->valores.contains(key.trimmed().toLower());
}

QStringList TMemIniFile::ReadSection(const QString& section) const {
    const Secao* s = Procurar(section);
    return s ? s->chaves : QStringList();
}

QStringList TMemIniFile::ReadSections() const {
    QStringList nomes;
    for (const Secao& s : secoes_)
        nomes.append(s.nome);
    return nomes;
}

namespace {

QStringList Linhas(QString texto) {
    // CRLF has to go first: replacing the lone CR before it would turn each "\r\n" into two line
    // feeds and add blank lines.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto.split(QLatin1Char('\n'));
}

bool PareceJson(const QString& t) {
    return (t.startsWith(QLatin1Char('{')) && t.endsWith(QLatin1Char('}'))) ||
           (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')));
}

}  // namespace

TMemIniFile CarregarIni(const QString& textoOuArquivo) {
    if (textoOuArquivo.contains(QLatin1Char('[')) && textoOuArquivo.contains(QLatin1Char(']')) &&
        textoOuArquivo.contains(QLatin1Char('=')))
        return TMemIniFile(Linhas(textoOuArquivo));
    const QString nome = textoOuArquivo.trimmed();
    // These checks run before the disk is touched. A JSON array such as "[1]" gets this far
    // because it has no "=".
    if (nome.isEmpty() || (nome.contains(QLatin1Char('<')) && nome.contains(QLatin1Char('>'))) ||
        PareceJson(nome) || nome.size() > 254)
        throw IniTextoInvalido(QStringLiteral("String INI informada não é válida."));
    QFile f(nome);
    // The isFile test turns a folder away with the same message as a missing file; a file that
    // exists but cannot be opened gets it too.
    if (!QFileInfo(nome).isFile() || !f.open(QIODevice::ReadOnly))
        throw IniTextoInvalido(QStringLiteral("Arquivo: %1 não encontrado.").arg(nome));
    const QByteArray bytes = f.readAll();
    // Validity is tested on the raw bytes: in "S\xe3o" the byte E3 opens a three-byte UTF-8
    // sequence that "o" breaks, so the text is decoded as Windows-1252 and gives "São".
    return TMemIniFile(
        Linhas(IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes)));
}

}  // namespace platform::base
