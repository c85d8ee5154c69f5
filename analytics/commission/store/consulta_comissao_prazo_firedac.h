#pragma once

#include "analytics/commission/core/consultar_comissao_prazo.h"

#include <QString>

namespace analytics {

// The statement over PR_COMISSAO_CONTAR (:Emissao, :Inicio, :Fim, :TodosVendedores,
// :Vendedor): per seller and settlement date, and in the analytic form per note, the
// instalments' shares of their sales (VALOR / PARCELAS) and the commission at the seller's
// term rate, in floating point.
QString SQLComissaoPrazo(bool Analitico);

// Reads "Comissão a Prazo" on a connection of its own for each call; without the company row
// the header stays empty.
class TConsultaComissaoPrazoFireDAC : public IConsultaComissaoPrazo {
public:
    explicit TConsultaComissaoPrazoFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    void Consultar(const TFiltroComissaoPrazo& Filtro, TDadosComissaoPrazo& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
