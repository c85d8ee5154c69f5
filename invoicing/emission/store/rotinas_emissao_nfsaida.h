#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/emission/core/fluxo_emissao_nfsaida.h"
#include "platform/base/currency.h"

namespace platform::db {
class Connection;
}

// The database routines behind the emission flow's steps: the send's pre-conditions, the
// recording of an attempt and of its answer, the authorisation with the closing of the note
// (stock, firearms, last sale date, cash book, receivables) in one transaction, the denial, the
// cancellation with its reversals, the events, the pending lot and the recovered XML. Each
// routine opens its own connection on the definition given; the writers use one "nowait"
// transaction, roll back on any refusal (platform::db::DbError with the system's text) and raise
// EGravacaoNFSaidaIndeterminada when the commit's answer is lost.
namespace invoicing {

// ---- reads ----
void LerPreCondicoesEmissao(const TIdentidadeNFSaida& nota, TPreCondicoesEmissaoNFSaida& r,
                            const QString& definicao = framework::kDefinicaoConexao);
// "A nota selecionada não foi encontrada.", "Somente notas abertas e sem protocolo podem ser
// enviadas." or "O lote %1 aguarda confirmação. ..." when the note may not be sent.
void VerificarDisponibilidadeEnvio(const TIdentidadeNFSaida& nota,
                                   const QString& definicao = framework::kDefinicaoConexao);
void ValidarDisponibilidadeEnvio(const QString& situacao, const QString& lote, int status,
                                 bool possuiStatus, const QString& protocolo);
bool ExigeEstoqueEmissao(const QString& definicao = framework::kDefinicaoConexao);
void ValidarEstoqueNFSaida(const TIdentidadeNFSaida& nota,
                           const QString& definicao = framework::kDefinicaoConexao);
void LerDocumentoEmitente(QString& documento,
                          const QString& definicao = framework::kDefinicaoConexao);
// The pending lot of an open note still awaiting its first answer, only after a 217 for its key.
void LerLotePendenteNFSaida(const TIdentidadeNFSaida& nota, int status, const QString& chave,
                            QString& lote, const QString& definicao = framework::kDefinicaoConexao);

// ---- writes ----
void GravarRetornoFiscal(platform::db::Connection& conexao, const TIdentidadeNFSaida& nota,
                         const QString& motivo, int status, int codigoNumerico, const QString& xml,
                         const QDateTime& recebidoEm, const QString& protocolo,
                         const QString& chave, const QString& lote);
void GravarRetornoNFSaida(const TIdentidadeNFSaida& nota, const QString& lote, const QString& chave,
                          const QString& motivo, int status, int codigoNumerico, const QString& xml,
                          const QDateTime& recebidoEm, const QString& protocolo,
                          const QString& definicao = framework::kDefinicaoConexao);
// The authorisation and the closing in one transaction.
void GravarAutorizacaoNFSaida(const TAutorizacaoNFSaida& autorizacao, const QString& usuario,
                              const QString& terminal,
                              const QString& definicao = framework::kDefinicaoConexao);
// Closes an open note once: firearms, stock (in production, outside sale notes), last sale
// date, the cash entry and, for a note on credit, its receivables, cards and cheques.
void FecharNFSaida(platform::db::Connection& conexao, const TIdentidadeNFSaida& nota,
                   bool lancarCaixa, const QString& terminal, const QString& usuario);
void LancarCaixaNFSaida(platform::db::Connection& conexao, const TIdentidadeNFSaida& nota,
                        const QString& tipo, platform::base::Currency valor);
bool RegistrarRejeicaoLote(const TIdentidadeNFSaida& nota, const QString& lote, int status,
                           const QString& motivo,
                           const QString& definicao = framework::kDefinicaoConexao);
bool GravarStatusLote(platform::db::Connection& conexao, const TIdentidadeNFSaida& nota,
                      const QString& motivo, int status, const QString& lote);
// The stored XML of the pending lot goes to `transmitir` while the row stays locked, so two
// workstations never send the same lot again.
void ReenviarLotePendenteNFSaida(const TIdentidadeNFSaida& nota, const QString& chave,
                                 const QString& lote, TRespostaTransmissaoNFSaida& resposta,
                                 bool& gravouRejeicao, const TTransmitirXMLNFSaida& transmitir,
                                 const QString& definicao = framework::kDefinicaoConexao);
void RegistrarDenegacaoNFSaida(const TIdentidadeNFSaida& nota,
                               const QString& definicao = framework::kDefinicaoConexao);
// `valorEstorno` empty: the note's own cash entry is reversed (its total when it went to the
// cash book).
void RegistrarCancelamentoNFSaida(const TIdentidadeNFSaida& nota, const QString& usuario,
                                  const QString& terminal,
                                  const TRetornoCancelamentoNFSaida& evento,
                                  std::optional<platform::base::Currency> valorEstorno,
                                  const QString& xml, const QDateTime& recebidoEm,
                                  const QString& protocolo,
                                  const QString& definicao = framework::kDefinicaoConexao);
void InserirEventoNFe(platform::db::Connection& conexao, const TIdentidadeNFSaida& nota,
                      const QString& tipo, const QString& descricao, const QString& xml,
                      const QString& observacao, const QString& motivo, int status,
                      const QString& protocolo, const QDateTime& dataProtocolo, const QString& lote,
                      const QDateTime& dataEvento, int sequencia);
void RegistrarEventoNFSaida(const TIdentidadeNFSaida& nota, const QString& tipo,
                            const QString& descricao, const QString& xml, const QString& observacao,
                            const QString& motivo, int status, const QString& protocolo,
                            const QDateTime& dataProtocolo, const QString& lote,
                            const QDateTime& dataEvento, int sequencia,
                            const QString& definicao = framework::kDefinicaoConexao);
void AtualizarXMLNFSaida(const TIdentidadeNFSaida& nota, const QString& chave,
                         const QByteArray& xml,
                         const QString& definicao = framework::kDefinicaoConexao);

// Test hook: runs right before each writer's commit (to cut the link in tests).
void DefinirAntesDeConfirmarEmissaoNFSaida(std::function<void()> passo);

}  // namespace invoicing
