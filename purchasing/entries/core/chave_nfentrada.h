#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace purchasing {

// The parts of an NF-e access key (positions 1-2, 3-6, 7-20, 21-22, 23-25, 26-34).
struct TChaveNFe {
    QString Chave_UF, Chave_Emissao, Chave_CNPJ, Chave_Modelo, Chave_Serie, Chave_Numero;
};
TChaveNFe DecomporChaveNFe(const QString& Chave);

// The entry's data against its key: the supplier's document, the number, the series and the
// emission month ("yymm"); empty when they agree, otherwise the heading line followed by one
// line per difference ("<dado>: <NF-e> / <chave>").
QStringList DivergenciasChaveNFe(const TChaveNFe& Partes, const QString& DocumentoFornecedor,
                                 int Numero, const QString& Serie, const QDate& Emissao);

}  // namespace purchasing
