#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "transport/mdfe/emission/core/autorizacao_mdfe.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

// The database writes of the MDF-e authorisation, its situation query and its events, each on a
// transactional connection of its own (read committed, no wait); and the steps that talk to the
// authority through an issuing module of their own.

namespace transport {

class TdMDFe;

// Runs a one-row update of TBMDFE (its first two parameters the number and series) in its own
// transaction: another count of rows raises ERecusa Mensagem; with TravarCIOT the linked CIOT
// operations are locked and their pendencies checked; a failed commit raises DbError "Não foi
// possível confirmar a gravação. Consulte a situação do MDF-e antes de repetir a operação.".
void ExecutarAtualizacaoMDFe(platform::db::Connection& Conexao, const QString& Sql,
                             const QVariantList& Valores, int Numero, int Serie, bool TravarCIOT,
                             const QString& Mensagem);

// The key and signed XML of an open manifest without key (one writer only).
void GravarChaveMDFe(int Numero, int Serie, const QString& Chave, const QString& XML,
                     const QString& Definicao = framework::kDefinicaoConexao);
// Situation, key and the answer's protocol data.
void RegistrarProtocoloMDFe(int Numero, int Serie, const QString& Chave, const QString& Situacao,
                            const TRetornoMDFe& Retorno,
                            const QString& Definicao = framework::kDefinicaoConexao);
// A cancellation found by a query.
void RegistrarCancelamentoMDFe(int Numero, int Serie, const TRetornoMDFe& Retorno,
                               const QString& Definicao = framework::kDefinicaoConexao);
// What a situation query decided, recorded: the protocol with its situation, or the
// cancellation found (a cancellation already recorded here, Situacao "C", keeps its own event
// protocol and XML: the query's answer carries no cancellation event to replace them with).
void RegistrarConsultaMDFe(int Numero, int Serie, const QString& Situacao,
                           const TResultadoConsultaMDFe& Resultado,
                           const QString& Definicao = framework::kDefinicaoConexao);
// Re-sends the stored signed XML with the manifest's row locked from the check to the commit.
TRetornoAutorizacaoMDFe ReenviarMDFeFireDAC(
    int Numero, int Serie, const QString& Chave, const QString& XML,
    const TTransmitirMDFe& Transmitir, const QString& Definicao = framework::kDefinicaoConexao);
// An accepted cancellation or closing: the manifest's new situation and one TBMDFE_EVENTO row,
// in one transaction.
void GravarEventoMDFe(int Numero, int Serie, TTipoEventoMDFe Tipo,
                      const TRetornoEventoMDFe& Retorno,
                      const QString& Definicao = framework::kDefinicaoConexao);

// The issuing modules these steps create (configured by the callee); the tests point them at
// their fakes. By default a plain TdMDFe.
std::unique_ptr<TdMDFe> CriarModuloMDFe();
void DefinirFabricaModuloMDFe(std::function<std::unique_ptr<TdMDFe>()> Fabrica);

// The situation of the manifest whose XML is given, read into the answer.
TRespostaConsultaMDFe ConsultarSituacaoMDFe(const QString& XML);
// The transmit step of a re-send.
TRetornoAutorizacaoMDFe RetransmitirMDFeAssinado(const QString& Chave, const QString& XML);
// The send step of a cancellation or closing.
TRetornoEventoMDFe EnviarEventoMDFe(const TPedidoEventoMDFe& Pedido,
                                    const QString& Definicao = framework::kDefinicaoConexao);

// Tests: runs right before the commit of these writes (a relay is armed there); empty by
// default.
void DefinirAntesDeConfirmarRetornoMDFe(std::function<void()> Passo);

}  // namespace transport
