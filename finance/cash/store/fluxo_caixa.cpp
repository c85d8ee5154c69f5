/*
 * Builds the cash-flow projection from the open items due in a period. The window and the report
 * share one SQL text and differ in two slots: which bank movements count and whether card
 * receivables join the union. The database sums the items by date; the code here adds the weekday
 * and, for the window, the running balance. The window loaders fill a local table and hand it over
 * at the end, so a query that fails leaves the caller's previous rows in place.
 */
#include "finance/cash/store/fluxo_caixa.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"

#include <QLocale>

namespace finance {

using platform::base::Currency;
using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// The day sums of the open items due in the period, grouped by date in the database; the
// bank movements counted are chosen by the caller's condition.
const char* const kMovimentosFluxo =
    "with Movimentos (Data, ChequesReceber, Receber, ChequesPagar, Pagar) as (\r\n"
    "  select DT_VENCIMENTO, cast(0 as numeric(18,4)), cast(0 as numeric(18,4)), VALOR, "
    "cast(0 as numeric(18,4)) from TB_BANCO_MOVIMENTO\r\n"
    "  where SITUACAO = 'A' and %1 and DT_VENCIMENTO between :Inicio and :Fim\r\n"
    "  union all\r\n"
    "  select CHR_DTVENCIMENTO, CHR_VALOR, 0, 0, 0 from TBCHEQUERECEB\r\n"
    "  where CHR_SITUACAO = 'A' and CHR_DTVENCIMENTO between :Inicio and :Fim\r\n"
    "  union all\r\n"
    "  select REC_DTVENCIMENTO, 0, REC_VALOR, 0, 0 from TBCONTAR\r\n"
    "  where REC_SITUACAO = 'A' and REC_DTVENCIMENTO between :Inicio and :Fim\r\n"
    "%2"
    "  union all\r\n"
    "  select PAG_DTVENCIMENTO, 0, 0, 0, PAG_VALOR from TBCONTAP\r\n"
    "  where PAG_SITUACAO = 'A' and PAG_DTVENCIMENTO between :Inicio and :Fim\r\n"
    ")\r\n"
    "select Data, sum(ChequesReceber) as VL_CHEQUE_RECEBER, sum(Receber) as VL_RECEBER,\r\n"
    "  sum(ChequesPagar) as VL_CHEQUE_PAGAR, sum(Pagar) as VL_PAGAR,\r\n"
    "  sum(ChequesReceber + Receber - ChequesPagar - Pagar) as VL_DIFERENCA\r\n"
    "from Movimentos\r\n"
    "group by Data\r\n"
    "order by Data";

// Reads from the row on which the query stands, so it belongs inside a loop that has already
// tested Eof.
Currency Moeda(const Query& q, const char* campo) {
    return VariantParaMoeda(q.FieldByName(QString::fromLatin1(campo)).Value());
}

// Only text fields get a size. The 30 characters leave room for the longest weekday name,
// "segunda-feira", which has 13.
MemoryField Campo(const char* nome, FieldType tipo, const QString& rotulo,
                  const QString& formato = {}) {
    MemoryField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    f.displayName = rotulo;
    f.displayFormat = formato;
    if (tipo == FieldType::VarChar)
        f.size = 30;
    return f;
}

}  // namespace

// QDate numbers the days from 1 for Monday to 7 for Sunday, the same numbering that
// QLocale::dayName expects: 5 March 2030 gives 2 and so "terça-feira". An invalid date gives an
// empty text. The locale is built once and reused.
QString NomeDiaSemana(const QDate& Data) {
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return Data.isValid() ? brasil.dayName(Data.dayOfWeek(), QLocale::LongFormat) : QString();
}

void CarregarContasDisponiveis(MemoryTable& Destino, bool SomentePositivos,
                               const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    q.SetSQL(SomentePositivos
                 ? QStringLiteral("select CONTA, TIPO, SALDO from PROC_CAIXA_FLUXO_DISPONIVEL "
                                  "where SALDO > 0")
                 : QStringLiteral("select CONTA, TIPO, SALDO from PROC_CAIXA_FLUXO_DISPONIVEL"));
    q.Open();
    // The rows are copied into memory, so the query can be closed and the connection released when
    // the function returns.
    MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    const int saldo = t.FieldIndex(QStringLiteral("SALDO"));
    if (saldo >= 0)
        t.FieldDefRef(saldo).displayFormat = QStringLiteral("##,#0.00");
    // The caller's table changes only here, after the query has succeeded; First then puts it on
    // the first account.
    Destino = t;
    Destino.First();
}

// The two validity checks have to come before the comparison. An invalid QDate sorts below any
// valid one, so a missing start would pass the last test and a missing end would be reported as an
// inverted period. Equal dates pass and mean a period of one day.
void ValidarPeriodoFluxoCaixa(const QDate& Inicio, const QDate& Fim) {
    if (!Inicio.isValid())
        throw platform::base::EErro(kMsgFluxoSemInicio);
    if (!Fim.isValid())
        throw platform::base::EErro(kMsgFluxoSemFim);
    if (Inicio > Fim)
        throw platform::base::EErro(kMsgFluxoPeriodoInvertido);
}

// Fills the shared SQL with the window's choices: bank movements whose ID_OPERACAO is 'CHQ', plus
// one more union branch that adds open card items to the Receber column. The period is checked
// before a connection is created.
void CarregarFluxoCaixa(MemoryTable& Destino, const QDate& Inicio, const QDate& Fim,
                        Currency Abertura, const QString& Definicao) {
    ValidarPeriodoFluxoCaixa(Inicio, Fim);
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    // The window: the pending written cheques of the accounts and the card receivables.
    q.SetSQL(QString::fromLatin1(kMovimentosFluxo)
                 .arg(QStringLiteral("ID_OPERACAO = 'CHQ'"),
                      QStringLiteral("  union all\r\n"
                                     "  select CTC_DTVENCIMENTO, 0, CTC_VALOR, 0, 0 from "
                                     "TBCARTAOCONTROLE\r\n"
                                     "  where CTC_SITUACAO = 'A' and CTC_DTVENCIMENTO between "
                                     ":Inicio and :Fim\r\n")));
    // Both names recur in each branch of the union, the card branch included, and are set once by
    // name.
    q.ParamByName("Inicio").SetValue(Inicio);
    q.ParamByName("Fim").SetValue(Fim);
    q.Open();
    const QString dinheiro = QStringLiteral("##,#0.00");
    MemoryTable t;
    // The order of these fields is the order of the values in the Append call below, which matches
    // them by position; a field added here needs its value at the same place there.
    t.AddField(Campo("DATA", FieldType::Date, QStringLiteral("Data Vencimento")));
    t.AddField(Campo("DIA", FieldType::VarChar, QStringLiteral("Dia da Semana")));
    t.AddField(Campo("VL_CHEQUE_RECEBER", FieldType::Numeric, QStringLiteral("Cheques a Receber"),
                     dinheiro));
    t.AddField(
        Campo("VL_RECEBER", FieldType::Numeric, QStringLiteral("Contas a Receber"), dinheiro));
    t.AddField(
        Campo("VL_CHEQUE_PAGAR", FieldType::Numeric, QStringLiteral("Cheques a Pagar"), dinheiro));
    t.AddField(Campo("VL_PAGAR", FieldType::Numeric, QStringLiteral("Contas a pagar"), dinheiro));
    t.AddField(Campo("VL_DIFERENCA", FieldType::Numeric, QStringLiteral("Saldo"), dinheiro));
    t.AddField(
        Campo("SaldoAcumulado", FieldType::Numeric, QStringLiteral("Saldo Acumulado"), dinheiro));
    // Opened before the rows are read, so a period without movements still yields an active table
    // with its columns and no rows.
    t.Open();
    // Starts from the opening balance and takes in each day's difference before the row is
    // written, so a row shows the balance at the end of its day. From 400, differences of -300,
    // -30, 80 and 160 give 100, 70, 150 and 310. The query's order by Data is what makes this sum
    // chronological.
    Currency acumulado = Abertura;
    for (; !q.Eof(); q.Next()) {
        const QDate data = q.FieldByName(QStringLiteral("DATA")).Value().toDate();
        const Currency diferenca = Moeda(q, "VL_DIFERENCA");
        acumulado += diferenca;
        t.Append({data, NomeDiaSemana(data), QVariant::fromValue(Moeda(q, "VL_CHEQUE_RECEBER")),
                  QVariant::fromValue(Moeda(q, "VL_RECEBER")),
                  QVariant::fromValue(Moeda(q, "VL_CHEQUE_PAGAR")),
                  QVariant::fromValue(Moeda(q, "VL_PAGAR")), QVariant::fromValue(diferenca),
                  QVariant::fromValue(acumulado)});
    }
    q.Close();
    t.First();
    Destino = t;
    Destino.First();
}

// Unlike the flow, these queries do not filter on the situation, so settled titles appear beside
// open ones. The id as second sort key keeps several titles of one customer or supplier in a fixed
// order.
void CarregarDetalhesFluxo(MemoryTable& Receber, MemoryTable& Pagar, const QDate& Dia) {
    const QVariantMap dia{{QStringLiteral("DATA"), Dia}};
    CarregarConsultaEmTabela(
        Receber,
        QStringLiteral("select C.CLI_RAZAOSOCIAL, R.REC_DTVENCIMENTO, R.REC_NUMDOCUMENTO, "
                       "R.REC_VALOR\r\nfrom TBCONTAR R\r\njoin TBCLIENTE C on R.REC_IDCLIENTE = "
                       "C.CLI_IDCLIENTE\r\nwhere R.REC_DTVENCIMENTO = :DATA\r\norder by "
                       "C.CLI_RAZAOSOCIAL, R.REC_IDRECEBER"),
        dia);
    CarregarConsultaEmTabela(
        Pagar,
        QStringLiteral("select F.FOR_RAZAOSOCIAL, P.PAG_DTVENCIMENTO, P.PAG_NUMDOCUMENTO, "
                       "P.PAG_VALOR\r\nfrom TBCONTAP P\r\njoin TBFORNECEDOR F on "
                       "P.PAG_IDFORNECEDOR = F.FOR_IDFORNECEDOR\r\nwhere P.PAG_DTVENCIMENTO = "
                       ":DATA\r\norder by F.FOR_RAZAOSOCIAL, P.PAG_IDPAGAR"),
        dia);
    // Picks the amount columns by type, so one loop serves REC_VALOR and PAG_VALOR.
    for (MemoryTable* t : {&Receber, &Pagar})
        for (int i = 0; i < t->FieldCount(); ++i)
            if (t->FieldDef(i).type == FieldType::Numeric)
                t->FieldDefRef(i).displayFormat = QStringLiteral("##,#0.00");
}

// The definition is resolved once here; Consultar then opens a new connection from it on each
// call.
TConsultaRelatorioFluxoFireDAC::TConsultaRelatorioFluxoFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// Does not check the period itself; ConsultarFluxoCaixa does that before calling. The bank
// condition is wider than the window's: with a written cheque of 30 and a debit of 70 due on one
// day, ChequesPagar is 100 here and 30 in the window.
TDadosRelatorioFluxo TConsultaRelatorioFluxoFireDAC::Consultar(const QDate& Inicio,
                                                               const QDate& Fim) {
    TDadosRelatorioFluxo d;
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*conexao);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO\r\n"
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Without a company row the four texts stay empty and the days are still read. The fields are
    // taken by position, so they follow the order of the select.
    if (!q.Eof()) {
        d.Empresa = q.Fields(0).AsString();
        d.Endereco = q.Fields(1).AsString();
        d.Numero = q.Fields(2).AsString();
        d.Complemento = q.Fields(3).AsString();
    }
    // The same query object runs the second statement, so the first result is closed before its
    // SQL is replaced.
    q.Close();
    // Only the open debits (written cheques and debits) lower the projection: an open deposit
    // or credit is money coming in, never a cheque to pay.
    q.SetSQL(
        QString::fromLatin1(kMovimentosFluxo).arg(QStringLiteral("TP_OPERACAO = 'D'"), QString()));
    q.ParamByName("Inicio").SetValue(Inicio);
    q.ParamByName("Fim").SetValue(Fim);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // A fresh record per row. No running balance is kept here, because the opening balances
        // are unknown to this query; the report adds it when it builds its data.
        TDiaRelatorioFluxo dia;
        dia.Data = q.FieldByName(QStringLiteral("DATA")).Value().toDate();
        dia.ChequesReceber = Moeda(q, "VL_CHEQUE_RECEBER");
        dia.Receber = Moeda(q, "VL_RECEBER");
        dia.ChequesPagar = Moeda(q, "VL_CHEQUE_PAGAR");
        dia.Pagar = Moeda(q, "VL_PAGAR");
        dia.Diferenca = Moeda(q, "VL_DIFERENCA");
        d.Dias.append(dia);
    }
    q.Close();
    return d;
}

// Works on the interface, so a caller can supply another source of days. The period is refused
// before the source is touched, and one message covers a missing start, a missing end and inverted
// dates. An empty day list is an error here, while the window's loader accepts it.
TDadosRelatorioFluxo ConsultarFluxoCaixa(IConsultaRelatorioFluxo& Consulta, const QDate& Inicio,
                                         const QDate& Fim) {
    if (!Inicio.isValid() || !Fim.isValid() || Inicio > Fim)
        throw framework::EArgumentException(kMsgFluxoPeriodoInvalido);
    TDadosRelatorioFluxo d = Consulta.Consultar(Inicio, Fim);
    if (d.Dias.isEmpty())
        throw framework::EInvalidOpException(kMsgFluxoSemMovimento);
    return d;
}

}  // namespace finance
