#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/general/core/impressao_os_geral.h"

namespace serviceorders {

// One general order for printing, on a connection of its own on the definition given: the head
// with its customer, technician, phones (residential "R", mobile "C", commercial "L", each the
// first by number) and totals; the company row 1; the product then service lines; the objects
// with their register rows.
class TConsultaImpressaoOSGeralFireDAC : public IConsultaImpressaoOSGeral {
public:
    explicit TConsultaImpressaoOSGeralFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(int Codigo, TDadosImpressaoOSGeral& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace serviceorders
