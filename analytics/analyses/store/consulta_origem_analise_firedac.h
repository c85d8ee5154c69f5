#pragma once

#include <QString>

#include "analytics/analyses/core/origem_analise.h"

namespace analytics {

// The header statement of a kind of source document (one row by its key: :Codigo, :Serie,
// :Custos), and the item statement of the kinds with items ("CP", "VD", "NF"; empty for the
// others).
QString SQLCabecalhoOrigemAnalise(int Tipo);
QString SQLItensOrigemAnalise(int Tipo);

// Reads a source document as it is now, in one read-only snapshot: the header fields in a
// fixed order, formatted with the Brazilian separators, and at most 5000 items (a document
// with more is refused whole). The cost shows only when Custos.
class TConsultaOrigemAnaliseFireDAC : public IConsultaOrigemAnalise {
public:
    explicit TConsultaOrigemAnaliseFireDAC(const QString& Conexao) : FConexao(Conexao) {}
    void Executar(const TChaveDocumentoAnalise& Chave, bool Custos,
                  TDocumentoOrigemAnalise& Documento,
                  const TCancelamentoAnalise& Cancelado) override;

private:
    QString FConexao;
};

}  // namespace analytics
