#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace finance {

// What differs between two draft-saving tables (card receivables, received cheques): the
// update (only while the row is still open) and the insert that returns the new key.
struct TGravacaoLancamento {
    QString SqlAlteracao;
    QString SqlInclusao;
    QString ParametroCodigo;  // the key's parameter in SqlAlteracao
    QString CampoCodigo;      // the key returned by SqlInclusao
    QString MsgNaoAberto;     // the update touched no open row
    QString MsgDuplicado;     // a unique key refused the row; empty lets the error through
    std::function<void(platform::db::Query&)> Vincular;              // binds the values
    std::function<void(platform::db::WriteTransaction&)> Confirmar;  // commits
    std::function<void()> LancarIndeterminada;  // the commit's outcome is unknown: throws
};

// Saves one draft in its own transaction: updates row Codigo (non-zero) or inserts and returns
// the new key. A failure rolls back; a lost commit calls LancarIndeterminada.
// Refuses a draft that misses fields: "Confira os campos obrigatórios." and one a line.
void ExigirCamposObrigatorios(const QStringList& Faltam);

qint64 GravarLancamentoNumaTransacao(const QString& Definicao, qint64 Codigo,
                                     const TGravacaoLancamento& Gravacao);

}  // namespace finance
