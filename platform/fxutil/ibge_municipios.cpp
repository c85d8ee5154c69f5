/*
 * Loads the municipality table from semicolon-separated text and answers lookups by code and by
 * name. A shared request first resolves the folder to a path, then returns the table cached under
 * that path or reads, parses and caches it. Both indexes hold positions in one list, and names
 * pass through the same normalisation when indexed and when searched. Failures to open or parse
 * are thrown as ErroTabelaMunicipios, while a lookup that finds nothing returns an empty result or
 * 0.
 */
#include "platform/fxutil/ibge_municipios.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <mutex>

#include "platform/fxutil/texto.h"

namespace platform::fxutil {

namespace {

constexpr const char* kRecurso = ":/fxutil/FxIBGE.txt";

// The program's folder is asked for only when a QCoreApplication exists, because Qt needs the
// instance to know it. Without one, an empty folder leads straight to the built-in resource.
QString CaminhoDaTabela(const QString& pasta) {
    QString base = pasta;
    if (base.isEmpty() && QCoreApplication::instance() != nullptr) {
        base = QCoreApplication::applicationDirPath();
    }
    if (!base.isEmpty()) {
        const QFileInfo arquivo{QDir(base), QLatin1String(TabelaMunicipios::kNomeArquivo)};
        if (arquivo.isFile()) {
            return arquivo.absoluteFilePath();
        }
    }
    return QLatin1String(kRecurso);
}

}  // namespace

QString TabelaMunicipios::ChaveNome(const QString& nome) {
    return NormalizarTexto(nome);
}

std::shared_ptr<const TabelaMunicipios> TabelaMunicipios::Compartilhada(const QString& pasta) {
    static std::mutex trava;
    static std::map<QString, std::shared_ptr<const TabelaMunicipios>> tabelas;
    QString caminho = CaminhoDaTabela(pasta);
    // The lock is held while the file is read, so threads asking for the same table at once load
    // it only once. If loading throws, nothing is stored and the next call tries again. A table
    // already cached does not see later edits to its file.
    std::lock_guard<std::mutex> guarda(trava);
    auto it = tabelas.find(caminho);
    if (it != tabelas.end()) {
        return it->second;
    }
    auto tabela = std::make_shared<const TabelaMunicipios>(LerArquivo(caminho));
    tabelas.emplace(caminho, tabela);
    return tabela;
}

TabelaMunicipios TabelaMunicipios::LerArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw ErroTabelaMunicipios(
            QStringLiteral("Não foi possível abrir a tabela de municípios %1: %2")
                .arg(caminho, arquivo.errorString())
                .toStdString());
    }
    return Ler(arquivo.readAll());
}

TabelaMunicipios TabelaMunicipios::Ler(const QByteArray& conteudo) {
    TabelaMunicipios t;
    const QStringList linhas = QString::fromUtf8(conteudo).split(QChar('\n'));
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        QString linha = linhas[n].trimmed();
        // Only the very first line may be a header; the same text further down is an error.
        // Trimming has already removed the "\r" of Windows line ends.
        if (linha.isEmpty() || (n == 0 && linha.startsWith(QLatin1String("codigo")))) {
            continue;
        }
        QStringList campos = linha.split(QChar(';'));
        bool ok = false;
        int codigo = campos.value(0).trimmed().toInt(&ok);
        // The range demands exactly seven digits. One bad line rejects the whole table, and the
        // number reported counts blank lines and the header.
        if (campos.size() != 3 || !ok || codigo < 1000000 || codigo > 9999999) {
            throw ErroTabelaMunicipios(QStringLiteral("Tabela de municípios inválida na linha %1.")
                                           .arg(n + 1)
                                           .toStdString());
        }
        Municipio m{codigo, campos[1].trimmed(), campos[2].trimmed()};
        qsizetype i = t.municipios_.size();
        t.municipios_.append(m);
        // A repeated code makes this index point to the later line, while the list and the name
        // index keep both.
        t.porCodigo_.insert(codigo, i);
        t.porNome_.insert(ChaveNome(m.nome), i);
    }
    return t;
}

std::optional<Municipio> TabelaMunicipios::PorCodigo(int codigo) const {
    auto it = porCodigo_.constFind(codigo);
    if (it == porCodigo_.cend()) {
        return std::nullopt;
    }
    return municipios_[*it];
}

QList<Municipio> TabelaMunicipios::PorNome(const QString& nome, const QString& uf) const {
    QList<qsizetype> indices = porNome_.values(ChaveNome(nome));
    // QMultiHash returns the values of a key most recent first; sorting the positions restores
    // file order, which decides what CodigoPorNome takes as the first match.
    std::sort(indices.begin(), indices.end());
    QList<Municipio> r;
    QString sigla = uf.trimmed().toUpper();
    for (qsizetype i : indices) {
        if (sigla.isEmpty() || municipios_[i].uf == sigla) {
            r.append(municipios_[i]);
        }
    }
    return r;
}

// With an empty uf the search covers all states, so a shared name gives the code of whichever
// comes first in the file.
int TabelaMunicipios::CodigoPorNome(const QString& nome, const QString& uf) const {
    QList<Municipio> r = PorNome(nome, uf);
    return r.isEmpty() ? 0 : r.first().codigo;
}

}  // namespace platform::fxutil
