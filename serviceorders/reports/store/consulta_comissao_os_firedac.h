#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/reports/core/comissao_os.h"

namespace serviceorders {

// The commission of general orders from PR_COMISSAO_OS_ITENS (per item, with the order's
// customer and its object of the lowest code) or PR_COMISSAO_OS_TOTAL (per person), on a
// connection of its own.
class TConsultaComissaoOSFireDAC : public IConsultaComissaoOS {
public:
    explicit TConsultaComissaoOSFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(const TFiltroComissaoOS& Filtro, TDadosComissaoOS& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace serviceorders
