#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/promotions/core/impressao_promocao.h"

namespace products {

// Reads a promotion for printing on its own connection: the header with the company row 1
// (left-joined, so a missing company leaves the header lines empty) and the lines in the
// order the view returns them.
class TConsultaImpressaoPromocaoFireDAC : public IConsultaImpressaoPromocao {
public:
    explicit TConsultaImpressaoPromocaoFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosImpressaoPromocao Consultar(int Codigo) override;

private:
    QString FDefinicao;
};

}  // namespace products
