#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/general/core/recibo_entrega_objeto.h"

namespace serviceorders {

// The delivered object of an order with its register row, the delivery user, the order's
// customer and the company row 1 (left-joined), on a connection of its own.
class TConsultaReciboEntregaObjetoFireDAC : public IConsultaReciboEntregaObjeto {
public:
    explicit TConsultaReciboEntregaObjetoFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(const TSelecaoReciboEntregaObjeto& Selecao,
                   TDadosReciboEntregaObjeto& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace serviceorders
