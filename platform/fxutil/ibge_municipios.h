#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

namespace platform::fxutil {

class ErroTabelaMunicipios : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Municipio {
    int codigo = 0;  // 7-digit IBGE code
    QString nome;    // with accents, as IBGE writes it
    QString uf;
};

// The IBGE municipality table ("codigo_ibge;nome;uf", UTF-8, one municipality a line), indexed
// by code and by name. Names are compared without accents, case or repeated blanks.
class TabelaMunicipios {
public:
    static constexpr const char* kNomeArquivo = "FxIBGE.txt";

    // The shared table: the file FxIBGE.txt of the folder (or, with no folder, of the program's
    // folder) when there is one, else the table built into the program. Each file is read and
    // indexed once per process.
    static std::shared_ptr<const TabelaMunicipios> Compartilhada(const QString& pasta = {});
    static TabelaMunicipios LerArquivo(const QString& caminho);
    static TabelaMunicipios Ler(const QByteArray& conteudo);

    std::optional<Municipio> PorCodigo(int codigo) const;
    // Every municipality of that name, in the file's order; with a state, only those of it.
    QList<Municipio> PorNome(const QString& nome, const QString& uf = {}) const;
    // The code of the first municipality of that name and state; 0 when none.
    int CodigoPorNome(const QString& nome, const QString& uf) const;
    const QList<Municipio>& Todos() const { return municipios_; }

    // The name as it is compared: base letters, upper case, single blanks, trimmed.
    static QString ChaveNome(const QString& nome);

private:
    QList<Municipio> municipios_;
    QHash<int, qsizetype> porCodigo_;
    QMultiHash<QString, qsizetype> porNome_;
};

}  // namespace platform::fxutil
