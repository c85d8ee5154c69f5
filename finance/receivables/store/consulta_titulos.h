#pragma once

#include "finance/receivables/core/calculos_titulo.h"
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

// "select * from <Visao>", under the condition (with its named parameters) when there is one,
// into the table as CarregarConsultaEmTabela loads it.
void CarregarVisaoEmTabela(platform::db::MemoryTable& Destino, const QString& Visao,
                           const QString& Condicao, const QVariantMap& Parametros);

// The lists a title editor or list picks from, each when asked for: the document types
// (every column of TB_TIPO_DOCUMENTO) and the banks (code, short name, name; by name).
void CarregarDocumentosEBancos(platform::db::MemoryTable* Documentos,
                               platform::db::MemoryTable* Bancos);

// Opens the title of the code with "select * from <table> where <key> = :Codigo" on a
// connection of its own and hands its row to Ler; DbError "O título não foi encontrado." when
// there is none.
void AbrirTituloPorCodigo(const QString& SelecaoPorCodigo, qint64 Codigo,
                          const std::function<void(const platform::db::Query& Linha)>& Ler);
// Whether the query, its parameters bound by Parametros, finds a row (on a connection of its
// own).
bool ConsultaTemLinha(const QString& Selecao,
                      const std::function<void(platform::db::Query& Consulta)>& Parametros);

// The insert of a title (its statement and parameters set) run for the code its "returning"
// column gives; DbError "O banco não retornou o código do título." when none comes back.
qint64 InserirTituloRetornandoCodigo(platform::db::Query& Consulta, const QString& ColunaCodigo);
// The update or removal of one title (its statement and parameters set) run; DbError "O banco
// não confirmou a alteração do título." unless exactly one row was touched.
void ExecutarNumTitulo(platform::db::Query& Consulta);

// One row's figures for the calculated columns of a title list.
struct TColunasCalculadasLinha {
    TCamposCalculadosTitulo Campos;
    int Parcela = 0;
    int Parcelas = 0;
};
// The calculated columns of a title list for every row, added when missing: calc_VlrJuros,
// calc_VlrDescontos and calc_VlrTotal (money, ",#0.00") and the instalment column ColunaParcela
// ("01/03"). Calcular gives the figures of the row at a position; the current row is kept.
void CalcularColunasListaTitulos(platform::db::MemoryTable& Lista, const QString& ColunaParcela,
                                 const std::function<TColunasCalculadasLinha(int Linha)>& Calcular);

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
