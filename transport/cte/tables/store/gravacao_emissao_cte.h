#pragma once

#include "transport/cte/tables/core/registros_cte.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

// The writers that move a CT-e through its situations (TB_CTE). Each opens its own
// transactional connection on "DtmConn_Firebird", writes in one transaction, guards every
// update by the row's situation and key, and reports a lost commit answer with its own message.
// Refusals (a row changed, gone or in another situation, a company parameter missing) are
// platform::base::ERecusa; failures of the database are platform::db::DbError.
namespace transport {

// Number and series of a CT-e.
struct TIdentificacaoCTe {
    int Numero = 0;
    int Serie = 0;
};

// A new open CT-e under the next number of the company's series (company row locked).
TIdentificacaoCTe CriarCTe(const QString& Usuario, const QDateTime& Emissao);
// A copy of the CT-e (header open and without key, children and own debits; no events) under
// the next number of the company's series; gives the copy's number and series.
TIdentificacaoCTe ClonarCTe(int Numero, int Serie);
// Deletes an open CT-e without key (its child rows go with it).
void ExcluirCTe(int Numero, int Serie);

// The three guarded updates around a send.
enum class TComandoEmissaoCTe {
    // Key and signed XML of an open row without key.
    ceChave = 0,
    // "E" with key, authorised XML and protocol, on an open or authorised row of that key.
    ceAutorizacao = 1,
    // The situation a status code gives, with its protocol fields, on an open row.
    ceSituacao = 2
};
// The statement of a kind on the connection, its parameters bound (XML empty for kind 2).
std::unique_ptr<platform::db::Query> CriarComandoEmissaoCTe(platform::db::Connection& Conexao,
                                                            TComandoEmissaoCTe Tipo, int Numero,
                                                            int Serie, const QString& Chave,
                                                            const TRetornoEmissaoCTe& Retorno,
                                                            const QString& XML);
void ExecutarComandoEmissaoCTe(TComandoEmissaoCTe Tipo, int Numero, int Serie, const QString& Chave,
                               const TRetornoEmissaoCTe& Retorno, const QString& XML);
void GravarChaveCTe(int Numero, int Serie, const QString& Chave, const QString& XMLAssinado);
void GravarAutorizacaoCTe(int Numero, int Serie, const QString& Chave,
                          const TRetornoEmissaoCTe& Retorno, const QString& XMLAutorizado);
void GravarSituacaoCTe(int Numero, int Serie, const TRetornoEmissaoCTe& Retorno);

// An authorised file taken from outside: its bytes are stored as they came.
void ImportarAutorizacaoCTe(int Numero, int Serie, const QString& Chave,
                            const TRetornoEmissaoCTe& Retorno, const QByteArray& Arquivo);

using TTransmissaoCTe = std::function<TResultadoTransmissaoCTe()>;
// Re-sends the stored signed XML with the CT-e row locked from its check to the commit of the
// authorisation, so that no other workstation sends or changes it meanwhile.
void ReenviarCTeBloqueado(int Numero, int Serie, const QString& Chave, const QString& XML,
                          const TTransmissaoCTe& Transmitir);

// The situation query run under the discard's lock.
using TConsultaSituacaoCTe = std::function<TSituacaoConsultadaCTe()>;
// Discards the key of an open CT-e whose send the authority refused and does not know (217),
// with the row locked across the query: records the query as a "CONS" event with the old
// signed XML and empties the key, the XML and the protocol fields, so that the CT-e can be
// corrected and sent under a new key.
void DescartarChaveCTeBloqueado(int Numero, int Serie, const QString& Chave, const QString& XML,
                                const TConsultaSituacaoCTe& Consultar);

}  // namespace transport
