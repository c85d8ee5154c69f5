#pragma once
// The consignment list's query and its operations on stored consignments: closing several,
// cancelling one and the stock check of an export.

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

#include <QDateTime>
#include <QVector>
#include <functional>

namespace sales {

enum class TSituacaoFiltroCondicional { sfcTodas, sfcAbertas, sfcFechadas, sfcCanceladas };

struct TFiltrosManutencaoCondicional {
    QDateTime Inicio;  // invalid: not set
    QDateTime Fim;
    int Cliente = 0;  // 0 or less: any customer
    TSituacaoFiltroCondicional Situacao = TSituacaoFiltroCondicional::sfcAbertas;
};

// Every column of VW_CONDICIONAL: entered from the start day to the end of the last day (both
// given), of the customer, by situation ("Fechados": "F", "N" and "P"), by number.
void ConsultarCondicionais(platform::db::MemoryTable& Tabela,
                           const TFiltrosManutencaoCondicional& Filtros,
                           const QString& Definicao = framework::kDefinicaoConexao);
// One batch of the list in key order: at most Limite consignments (all when 0) after the key
// Marco, which moves to the batch's last key. True when the batch is full, so more may follow.
bool CarregarLoteCondicionais(platform::db::MemoryTable& Lote,
                              const TFiltrosManutencaoCondicional& Filtros, int Limite, int& Marco,
                              const QString& Definicao = framework::kDefinicaoConexao);
inline constexpr int kLoteListaCondicionais = 1000;

// Closes every consignment of the list in one transaction, each only while open ("A
// condicional %d precisa estar aberta para ser fechada.": nothing is closed).
void FecharCondicionais(const QVector<int>& Codigos,
                        const QString& Definicao = framework::kDefinicaoConexao);

// Cancels an open consignment ("Não foi possível localizar a condicional para cancelamento."
// when absent, "A condicional precisa estar aberta para ser cancelada." when no longer open).
void CancelarCondicional(int Codigo, const QString& Definicao = framework::kDefinicaoConexao);

// Inside the export's transaction: the kept items of the consignment (Codigo) or of the
// marked ones (Marcacao) by product; unless the company sells without stock, the first product
// whose balance is unknown or below the quantity raises DbError "Este produto não possui saldo
// em estoque: ...".
void ValidarSaldoCondicional(platform::db::Connection& Conexao, const QVariant& Codigo,
                             const QVariant& Marcacao);

// The export of an open consignment to a sales order, in one transaction: the consignment
// re-read with lock must still be open ("Esta Condicional encontra-se Fechada, ..." or "Este
// Condicional encontra-se Cancelada, ..."), the stock check, then PR_CONDICIONAL_EXPORTAR_PEDIDO
// (an open order of the kept items; the consignment "P"). Answers the order's number. A failed
// commit raises DbError "Confira se a exportação foi gravada antes de repetir a operação." CR LF
// + the error.
int ExportarCondicionalParaPedido(int Codigo, int Usuario,
                                  const QString& Definicao = framework::kDefinicaoConexao);

// The note an export to a note made.
struct TNotaExportacaoCondicional {
    int Serie = 0;
    int Numero = 0;
};

// "REF. CONDICIONAL: " + the numbers joined by ", " + ".".
QString ListaExportacaoCondicional(const QVector<int>& Codigos);

// The export of open consignments of one customer to one outgoing note, in one transaction:
// the focused consignment (Codigo) and each of Codigos re-read with lock (no wait) must still
// be open, without coupon and of the focused one's customer ("A exportação para mais de uma
// Condicional é permitida apenas para o mesmo Cliente!"), each marked with one new marking,
// the stock check of the marked ones, then PR_NFSAIDA_IMPORTAR_CONDICIONAL (one open note of
// their kept items with the list text; each one "N" with the note). Any refusal writes nothing.
// A failed commit raises DbError "Confira se a exportação foi gravada antes de repetir a
// operação." CR LF + the error.
TNotaExportacaoCondicional ExportarCondicionaisParaNotaFiscal(
    int Codigo, int Usuario, const QVector<int>& Codigos,
    const QString& Definicao = framework::kDefinicaoConexao);

// A step run right before each commit of these operations (none by default).
void DefinirAntesDeConfirmarManutencaoCondicional(std::function<void()> Passo);

namespace mensagens_condicional {
inline const QString kSelecioneCondicional = QStringLiteral("Favor selecionar uma Condicional.");
inline const QString kFecharAberta =
    QStringLiteral("A condicional %1 precisa estar aberta para ser fechada.");
inline const QString kFechamentoIndeterminado =
    QString::fromUtf8("Confira a situação das condicionais antes de repetir o fechamento.");
inline const QString kCancelarNaoLocalizada =
    QString::fromUtf8("Não foi possível localizar a condicional para cancelamento.");
inline const QString kCancelarAberta =
    QStringLiteral("A condicional precisa estar aberta para ser cancelada.");
inline const QString kCancelamentoIndeterminado =
    QString::fromUtf8("Confira a situação da condicional antes de repetir o cancelamento.");
inline const QString kSemSaldo = QString::fromUtf8(
    "Este produto não possui saldo em estoque:\r\n\r\nPRODUTO: %1\r\nQUANTIDADE SOLICITADA: "
    "%2\r\nESTOQUE: %3");
inline const QString kExportacaoFechada =
    QString::fromUtf8("Esta Condicional encontra-se Fechada, impossível efetuar a Exportação.");
inline const QString kExportacaoCancelada =
    QString::fromUtf8("Este Condicional encontra-se Cancelada, impossível efetuar a Exportação.");
inline const QString kExportacaoNaoLocalizada =
    QString::fromUtf8("A condicional %1 não foi localizada.");
inline const QString kExportacaoMesmoCliente = QString::fromUtf8(
    "A exportação para mais de uma Condicional é permitida apenas para o mesmo Cliente!");
inline const QString kExportacaoCupom =
    QString::fromUtf8("Condicional já foi emitida no ECF, não é possível gerar a nota fiscal.");
inline const QString kErroMarcacao =
    QString::fromUtf8("Erro ao gerar identificador para marcação!");
inline const QString kExportacaoIndeterminada =
    QString::fromUtf8("Confira se a exportação foi gravada antes de repetir a operação.");
}  // namespace mensagens_condicional

}  // namespace sales
