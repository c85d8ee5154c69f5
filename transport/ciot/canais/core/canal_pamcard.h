#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "transport/ciot/canais/core/acesso_canal_ciot.h"
#include "transport/ciot/canais/core/contrato_canais_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"

namespace transport::ciot {
class TFxCIOT;
}

// The channel "PAMCARD": declares, cancels and closes operations through the Pamcard operator,
// in homologation only, through the CIOT document library. No answer to a request is trusted:
// every outcome is confirmed only by a query of the contract's trip by its client reference, and
// an event is sent only for the very contract the confirmed declaration created and that is
// still open.

namespace transport {

using TEnvioPedidoPamcard = std::function<QString(ciot::TFxCIOT& fx)>;

struct TRetornoConsultaPamcard {
    QString Codigo;
    QString Referencia;
    QString IdViagem;
    QString DigitoViagem;
    QString CIOT;
    QString Protocolo;
    QString ProtocoloCancelamento;
    QString ProtocoloEncerramento;
    TDateTime DataCancelamento = 0;
    TDateTime DataEncerramento = 0;
};

class TCanalCIOTPamcard : public ICanalCIOT {
public:
    TCanalCIOTPamcard(TEnvioPedidoPamcard enviar, TAcessoCanalCIOT acesso);
    std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT& tentativa) override;
    TRetornoCIOT Consultar(const TTentativaCIOT& tentativa) override;

private:
    TEnvioPedidoPamcard FEnviar;
    TAcessoCanalCIOT acesso_;
};

class TTransmissaoPamcard : public TTransmissaoComponenteCIOT {
public:
    TTransmissaoPamcard(const TTentativaCIOT& tentativa, TEnvioPedidoPamcard enviar,
                        const TAcessoCanalCIOT& acesso);
    TRetornoCIOT Transmitir() override;

private:
    TTentativaCIOT FTentativa;
    TEnvioPedidoPamcard FEnviar;
    TAcessoCanalCIOT acesso_;
};

void ConfigurarPamcard(ciot::TFxCIOT& fx, const QString& ambiente, const QString& credencial,
                       const TAcessoCanalCIOT& acesso);
QString EnviarPedidoPamcard(ciot::TFxCIOT& fx);
bool ChaveConsultaPamcardValida(const QString& matriz, const QString& unidade,
                                const QString& referencia);
void MontarConsultaPamcard(ciot::TFxCIOT& fx, const QString& matriz, const QString& unidade,
                           const QString& referencia);
TRetornoConsultaPamcard InterpretarConsultaPamcard(const QString& resposta,
                                                   const QString& referencia);
TRetornoConsultaPamcard ConsultarViagemPamcard(const TTentativaCIOT& tentativa,
                                               const QString& referencia,
                                               const TEnvioPedidoPamcard& enviar,
                                               const TAcessoCanalCIOT& acesso);
TRetornoConsultaPamcard ReciboEsperadoPamcard(const TTentativaCIOT& tentativa);
TRetornoCIOT ConsultarDeclaracaoPamcard(const TTentativaCIOT& tentativa,
                                        const TEnvioPedidoPamcard& enviar,
                                        const TAcessoCanalCIOT& acesso);
TRetornoCIOT ConsultarEventoPamcard(const TTentativaCIOT& tentativa,
                                    const TEnvioPedidoPamcard& enviar,
                                    const TAcessoCanalCIOT& acesso);
void MontarEventoPamcard(ciot::TFxCIOT& fx, const QString& matriz, const QString& unidade,
                         Currency pesoFinal, const QString& motivo, TAcaoEnvioCIOT acao,
                         const TRetornoConsultaPamcard& consulta);
void MontarDeclaracaoPamcard(ciot::TFxCIOT& fx, const TRascunhoCIOT& operacao,
                             const TComplementosPamcardCIOT& complementos);
// The evidence of a confirmed declaration and of a confirmed event.
QString EvidenciaDeclaracaoPamcard(const TRetornoConsultaPamcard& consulta);
QString EvidenciaEventoPamcard(TAcaoEnvioCIOT acao, const TRetornoConsultaPamcard& consulta,
                               const QString& protocolo, TDateTime data);

}  // namespace transport
