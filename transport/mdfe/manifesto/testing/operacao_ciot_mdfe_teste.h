#pragma once
// The confirmed CIOT operation the manifest's reuse tests start from.

#include "transport/ciot/operacao/core/operacao_ciot.h"

namespace transport::teste {

// A confirmed load operation from São Paulo (CEP 01001-000) to Rio de Janeiro (CEP 20040-002)
// of 12000 kg of NCM 10019900 for contractor 11.222.333/0001-81; each test gives its id, plate,
// dates and drivers.
inline TRascunhoCIOT OperacaoCIOTConfirmada() {
    TRascunhoCIOT o;
    o.Situacao = kSituacaoConfirmadoCIOT;
    o.Modalidade = kModalidadeLotacaoCIOT;
    o.NCM = "10019900";
    o.CEPOrigem = "01001-000";
    o.CEPDestino = "20040-002";
    o.Peso = *platform::base::Currency::Parse(QStringLiteral("12000"));
    o.MunicipioOrigem = 3550308;
    o.MunicipioDestino = 3304557;
    o.DocumentoContratante = "11.222.333/0001-81";
    return o;
}

}  // namespace transport::teste
