#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "transport/ciot/canais/core/acesso_canal_ciot.h"
#include "transport/ciot/canais/core/contrato_canais_ciot.h"
#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/operacao/core/regras_declaracao_ciot.h"

namespace transport::ciot {
class TFxCIOT;
}

// The channel "ANTT": declares, cancels and closes operations directly at the ANTT's CIOT
// service, in homologation only, through the CIOT document library. The request is built (and
// every rule checked) while the attempt is prepared, before anything is reserved; the ANTT's
// JSON reply is read strictly and proves only what it states.

namespace transport {

class TCanalCIOTANTT : public ICanalCIOT {
public:
    explicit TCanalCIOTANTT(TAcessoCanalCIOT acesso);
    std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT& tentativa) override;
    TRetornoCIOT Consultar(const TTentativaCIOT& tentativa) override;

private:
    TAcessoCanalCIOT acesso_;
};

class TTransmissaoANTT : public TTransmissaoComponenteCIOT {
public:
    TTransmissaoANTT(const TTentativaCIOT& tentativa, const TAcessoCanalCIOT& acesso);
    TRetornoCIOT Transmitir() override;

private:
    TAcaoEnvioCIOT FAcao;
};

void ConferirTentativaANTT(const TTentativaCIOT& tentativa);
// Configures the component for the ANTT and checks the certificate's CNPJ.
void ConfigurarANTT(ciot::TFxCIOT& fx, const TTentativaCIOT& tentativa,
                    const TAcessoCanalCIOT& acesso);
void ValidarComposicaoDeclaracaoANTT(const TTentativaCIOT& tentativa,
                                     const TValidadorDocumentoCIOT& validador);
void MontarDeclaracaoANTT(ciot::TFxCIOT& fx, const TTentativaCIOT& tentativa);
void MontarEventoANTT(ciot::TFxCIOT& fx, const TTentativaCIOT& tentativa);
TRetornoCIOT EnviarANTT(ciot::TFxCIOT& fx, bool consulta, TAcaoEnvioCIOT acao);
TRetornoCIOT InterpretarRetornoANTT(const QString& resposta, bool consulta, TAcaoEnvioCIOT acao);
// "1 - Granel sólido - HML" ... "12 - Granel pressurizada - HML".
QStringList ListarTiposCargaCIOT();

}  // namespace transport
