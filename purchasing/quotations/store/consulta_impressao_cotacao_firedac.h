#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "purchasing/quotations/core/dados_impressao_cotacao.h"

namespace purchasing {

// The three reads of the quotation prints, each on plain connections of its own: the header
// (no row: code 0 and nothing else read), the products asked, the winners of
// PR_COTACAO_APURACAO, and for the map the typed offers (cheapest first within a product),
// the last three purchases of each offered product, the ties, and the products and
// suppliers without prices.
class TConsultaImpressaoCotacaoFireDAC : public IConsultaImpressaoCotacao,
                                         public IConsultaApuracaoCotacao,
                                         public IConsultaMapaCotacao {
public:
    explicit TConsultaImpressaoCotacaoFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(int Codigo, TDadosImpressaoCotacao& Dados) override;
    void ConsultarApuracao(int Codigo, TDadosApuracaoCotacao& Dados) override;
    void ConsultarMapa(int Codigo, TDadosMapaCotacao& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace purchasing
