#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace finance {

// A column value as a moment: null gives no date (an invalid moment); a DATE column reads as
// its midnight. The date checks of the title screens and the readers of the title rows use it.
QDateTime VariantParaData(const QVariant& Valor);
// A column value as money: null gives 0; NUMERIC columns already arrive as Currency.
platform::base::Currency VariantParaMoeda(const QVariant& Valor);
// A column value as text without the blanks a CHAR column pads it with.
QString VariantParaTexto(const QVariant& Valor);
// A whole day into a named parameter, null when there is no date.
void DefinirDataOuNulo(platform::db::Query& Consulta, const QString& Parametro,
                       const QDateTime& Data);

// Runs the query with its named parameters on a connection of its own, fetches every row and
// replaces the table's data with them, the cursor on the first row. The table is left as it
// was when the query fails.
void CarregarConsultaEmTabela(platform::db::MemoryTable& Destino, const QString& SQL,
                              const QVariantMap& Parametros = {});

// One batch of a title list in key order: the rows of "select * from <Visao>" under the
// condition (with its named parameters) whose key column is above Marco, at most Limite (0: all).
// The key's order lets the server walk the primary key and stop after the batch. Marco moves to
// the batch's last key; true when the batch is full, so more rows may follow.
bool CarregarLoteEmOrdemDeChave(platform::db::MemoryTable& Lote, const QString& Visao,
                                const QString& Chave, const QString& Condicao,
                                const QVariantMap& Parametros, int Limite, qint64& Marco);

// Runs one statement whose only parameter is :CODIGO in a write transaction of its own on the
// connection definition and commits; returns the rows it touched. A failure rolls back and goes
// on to the caller.
int ExecutarComCodigoNumaTransacao(const QString& Definicao, const QString& SQL, qint64 Codigo);

// The draft of a title tab: the columns of the table ("select * from <Tabela> where 1 = 0")
// without required or read-only marks, money shown ",#0.00", the calculated fields calc_VlrJuros,
// calc_VlrDescontos and calc_VlrTotal, and one empty row, current.
void PrepararRascunhoTitulo(platform::db::MemoryTable& Rascunho, const QString& Tabela);

// The steps of one title write that differ between the receivables and the payables; the
// transaction around them is GravarTituloNumaTransacao's.
struct TPassosGravacaoTitulo {
    // "select * from <table> where <key> = :Codigo": the locked re-read and the read-back.
    QString SelecaoPorCodigo;
    // The stored row (read with lock) still equals the version the edit started from.
    std::function<bool(const platform::db::Query& Linha)> OriginalConfere;
    // Writes (exactly one row or an error) and returns the code of the row written.
    std::function<qint64(platform::db::Query& Consulta)> Escrever;
    // The row read back (perhaps none) confirms the write: empty, else the error text.
    std::function<QString(const platform::db::Query& Linha)> ReleituraConfere;
};

// One write of a title in one transaction on a transactional connection: for an edit or a
// removal the stored row re-read with lock (a row locked elsewhere refuses at once) and
// compared with the original ("O título foi alterado. ..."), the write, the row read back
// before the commit. A commit whose outcome is unknown is ccIndeterminada with "Confirme o
// título na lista antes de repetir. "; any other failure rolls back and is ccRejeitada.
framework::TConfirmacaoCadastro GravarTituloNumaTransacao(
    const QString& Definicao, framework::TAcaoCadastroSimples Acao, qint64 CodigoOriginal,
    const TPassosGravacaoTitulo& Passos,
    const std::function<void(platform::db::WriteTransaction&)>& Confirmar, QString& Mensagem);

}  // namespace finance
