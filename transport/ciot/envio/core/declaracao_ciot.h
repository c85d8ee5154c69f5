#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/operacao/core/gravacao_ciot.h"

// The entry operations of CIOT sending that the screens call: declaring a draft, cancelling or
// closing a confirmed CIOT, settling a reserved attempt by the local receipt or the channel's
// query, ending by the user's own check an attempt no query can settle, and the rules that
// tell which action is available. Outcomes, uncertain ones included, come back as TRetornoCIOT;
// refusals are exceptions with the system's texts.

namespace transport {

struct TPermissaoDeclaracaoCIOT {
    int Usuario = 0;
    bool PodeGravar = false;  // insert right on a new record, otherwise the edit right
    bool PodeEnviar = false;  // edit right of the CIOT module
};

struct TPermissaoEventoCIOT {
    int Usuario = 0;
    bool PodeEnviar = false;
};

// The screen's question "Confirma o envio desta operação para " + channel + " em
// homologação?"; the channel text is "a ANTT", "a eFrete" or "a Pamcard".
using TConfirmarEnvioCIOT = std::function<bool(const QString& nomeCanal)>;

// Saves the draft (its id and revision handed back at once in `gravado`, also when the
// declaration fails afterwards), then declares it through the channel of its configuration.
TRetornoCIOT GravarEDeclararCIOT(
    IGravacaoRascunhoCIOT& gravacao, const TDependenciasEnvioCIOT& servicos,
    const TRascunhoCIOT& rascunho, const TPermissaoDeclaracaoCIOT& permissao,
    const TDadosDeclaracaoCIOT& dados, const TConfirmarEnvioCIOT& confirmar,
    TRascunhoCIOTGravado& gravado, const std::function<TDateTime()>& agora = {});

// Cancels or closes the confirmed CIOT of the operation at the revision the user reviewed.
TRetornoCIOT EnviarEventoCIOT(const TDependenciasEnvioCIOT& servicos, int revisao,
                              const TPermissaoEventoCIOT& permissao, std::int64_t operacao,
                              TAcaoEnvioCIOT acao, const QString& motivo, Currency pesoFinal,
                              const std::function<TDateTime()>& agora = {});

// "Consultar retorno": the local receipt, else the channel's query; the reservation stays
// until an outcome is proved.
TRetornoCIOT ConsultarRetornoCIOT(const TDependenciasEnvioCIOT& servicos, std::int64_t operacao,
                                  int usuario, bool podeEnviar);

// Ending a reserved attempt that no query settles, without ever transmitting it again. The
// screen is asked either whether to release an attempt the operator's query did not find
// (peLiberar: deNaoRegistrado releases it) or what the operator's portal shows for an ANTT or
// e-Frete cancellation or closing (pePortal: registered or not). deCancelar writes nothing.
enum class TPerguntaEncerramentoCIOT { peLiberar, pePortal };
enum class TDecisaoEncerramentoCIOT { deCancelar, deRegistrado, deNaoRegistrado };
using TDecidirEncerramentoCIOT = std::function<TDecisaoEncerramentoCIOT(
    TPerguntaEncerramentoCIOT pergunta, const TTentativaCIOT& tentativa, const QString& mensagem)>;
TRetornoCIOT EncerrarTentativaCIOT(const TDependenciasEnvioCIOT& servicos, std::int64_t operacao,
                                   int usuario, bool podeEnviar,
                                   const TDecidirEncerramentoCIOT& decidir);

// The local receipt of the attempt, when the store holds one (true); EConferenciaCIOTPendente
// when it belongs to another attempt or proves nothing.
bool LerReciboLocalCIOT(IEvidenciaCIOT& evidencia, const TTentativaCIOT& tentativa,
                        TRetornoCIOT& retorno, QString& referenciaRecibo);

bool ModalidadeDeclaravelCIOT(const QString& modalidade);
bool ANTTEmHomologacaoCIOT(const QString& canal, const QString& ambiente);
// Enables "Declarar CIOT", "Cancelar CIOT" and "Encerrar CIOT".
bool AcaoCIOTDisponivel(TAcaoEnvioCIOT acao, const QString& canal, const QString& ambiente,
                        bool tentativaPendente, const QString& credencial, const QString& situacao,
                        const QString& modalidade);
bool AcaoANTTDisponivel(TAcaoEnvioCIOT acao, const QString& canal, const QString& ambiente,
                        bool tentativaPendente, const QString& credencial, const QString& situacao,
                        const QString& modalidade);
// A closing of this channel and modality sends the final weight.
bool ExigePesoFinalCIOT(const QString& canal, const QString& modalidade);

}  // namespace transport
