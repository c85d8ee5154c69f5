/*
 * Reads and checks the data of three cash reports: the movement of a period, the accounting book
 * of a month and the till entries of a day. The free functions validate the input, hand it to a
 * query interface and reject a result without entries. The classes behind the interfaces open a
 * connection per call and read the company header before the rows. Movement and accounting share
 * one reader and differ in sort order and, for forecasts, in the view; only accounting adds a
 * previous balance. Calling a class directly skips the checks.
 */
#include "finance/reports/store/relatorios_caixa.h"

#include "finance/reports/store/empresa_relatorio.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace finance {

using platform::db::Connection;
using platform::db::Query;
namespace msg = mensagens_relatorio_caixa;

namespace {

bool Informada(const QDateTime& d) {
    return d.isValid() && d.date().isValid();
}

void LerEmpresa(Connection& c, TEmpresaRelatorio& d) {
    LerEmpresaRelatorio(c, d.RazaoSocial, d.Endereco, d.Numero, d.Complemento);
}

// The entries of the source between the two days, in the given order (both names are fixed
// texts of this file, never input).
void LerMovimentos(Connection& c, const QString& Origem, const QString& Ordem,
                   const TPeriodoRelatorioCaixa& p, TDadosRelatorioCaixa& d) {
    Query q(c);
    // A view name and a sort list cannot be bound as SQL parameters, so they go into the text; the
    // two days stay bound.
    q.SetSQL(QStringLiteral("select CXA_NATDESCRICAO, CXA_DTEMISSAO, CXA_DTVENCIMENTO, "
                            "CXA_ORIGEM, CXA_VALOR, CXA_HISTORICO\r\nfrom %1\r\nwhere "
                            "CXA_DTEMISSAO between :Inicio and :Fim\r\norder by %2")
                 .arg(Origem, Ordem));
    q.ParamByName("Inicio").SetAsDate(p.Inicio.date());
    q.ParamByName("Fim").SetAsDate(p.Fim.date());
    q.Open();
    for (; !q.Eof(); q.Next()) {
        TMovimentoRelatorioCaixa m;
        m.Natureza = q.Fields(0).AsString();
        const QDate emissao = q.Fields(1).AsDate();
        // Without a valid date Emissao stays an invalid QDateTime; otherwise it is midnight of
        // that day.
        if (emissao.isValid())
            m.Emissao = QDateTime(emissao, QTime(0, 0));
        // Left unset on null, so the QVariant itself tells "no due date" from a date.
        if (!q.Fields(2).IsNull())
            m.Vencimento = q.Fields(2).AsDate();
        m.Origem = q.Fields(3).AsString();
        m.Valor = q.Fields(4).AsCurrency();
        m.Historico = q.Fields(5).AsString();
        d.Movimentos.append(m);
    }
    q.Close();
}

}  // namespace

TConsultaRelatorioCaixaFireDAC::TConsultaRelatorioCaixaFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

TDadosRelatorioCaixa TConsultaRelatorioCaixaFireDAC::ConsultarMovimentos(
    const TFiltroRelatorioCaixa& f) {
    TDadosRelatorioCaixa d;
    Connection c(FDefinicao);
    LerEmpresa(c, d);
    LerMovimentos(c,
                  f.IncluirPrevisao ? QStringLiteral("VWCAIXAPREVISAO") : QStringLiteral("VWCAIXA"),
                  QStringLiteral("CXA_NATDESCRICAO, CXA_DTEMISSAO"), f.Periodo, d);
    return d;
}

TDadosRelatorioCaixa TConsultaRelatorioCaixaFireDAC::ConsultarContabil(
    const TPeriodoRelatorioCaixa& p) {
    TDadosRelatorioCaixa d;
    Connection c(FDefinicao);
    LerEmpresa(c, d);
    LerMovimentos(c, QStringLiteral("VWCAIXA"), QStringLiteral("CXA_DTEMISSAO"), p, d);
    // An empty period skips the balance query and leaves SaldoAnterior at its default;
    // ConsultarRelatorioCaixaContabil then rejects the result.
    if (d.Movimentos.isEmpty())
        return d;
    Query q(c);
    // The strict "<" complements the inclusive "between" of the entries: for March 2024 the
    // balance runs through 29 February and the entries start on 1 March, so no entry counts twice.
    q.SetSQL(QStringLiteral(
        "select sum(CXA_VALOR) as CXA_VLRSALDOANT from VWCAIXA where CXA_DTEMISSAO < :Inicio"));
    q.ParamByName("Inicio").SetAsDate(p.Inicio.date());
    q.Open();
    d.SaldoAnterior = q.Eof() ? platform::base::Currency() : q.Fields(0).AsCurrency();
    q.Close();
    return d;
}

void ExigirMovimentosCaixa(const TDadosRelatorioCaixa& Dados) {
    if (Dados.Movimentos.isEmpty())
        throw framework::EInvalidOpException(msg::kSemMovimento);
}

void ConsultarRelatorioCaixa(IConsultaRelatorioCaixa& Consulta, const TFiltroRelatorioCaixa& f,
                             TDadosRelatorioCaixa& Dados) {
    if (!Informada(f.Periodo.Inicio))
        throw framework::EArgumentException(msg::kSemDataInicial);
    if (!Informada(f.Periodo.Fim))
        throw framework::EArgumentException(msg::kSemDataFinal);
    // Only the days are compared, so a start at 18:00 and an end at 08:00 of the same day pass as
    // a one-day period.
    if (f.Periodo.Inicio.date() > f.Periodo.Fim.date())
        throw framework::EArgumentException(msg::kInicioAposFim);
    // Dados is replaced before the check for entries: a rejected date leaves the caller's object
    // untouched, an empty result leaves it with the header only.
    Dados = Consulta.ConsultarMovimentos(f);
    ExigirMovimentosCaixa(Dados);
}

void ConsultarRelatorioCaixaContabil(IConsultaRelatorioCaixa& Consulta, int Ano, int Mes,
                                     TDadosRelatorioCaixa& Dados) {
    if (Ano < 1 || Ano > 9999)
        throw framework::EArgumentException(msg::kAnoInvalido);
    if (Mes < 1 || Mes > 12)
        throw framework::EArgumentException(msg::kMesInvalido);
    const QDate inicio(Ano, Mes, 1);
    TPeriodoRelatorioCaixa p;
    p.Inicio = QDateTime(inicio, QTime(0, 0));
    // The first day plus the month's length less one gives the last day: 1 February 2024 + 29 - 1
    // = 29 February.
    p.Fim = QDateTime(inicio.addDays(inicio.daysInMonth() - 1), QTime(0, 0));
    Dados = Consulta.ConsultarContabil(p);
    ExigirMovimentosCaixa(Dados);
}

TConsultaRelatorioCaixaPDVFireDAC::TConsultaRelatorioCaixaPDVFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

TDadosRelatorioCaixaPDV TConsultaRelatorioCaixaPDVFireDAC::Consultar(
    const QDateTime& DataReferencia) {
    TDadosRelatorioCaixaPDV d;
    Connection c(FDefinicao);
    LerEmpresa(c, d);
    Query q(c);
    q.SetSQL(QStringLiteral(
        "select CXA.CXP_ECF, FIN.FIN_DESCRICAO, CXA.CXP_VALOR, CXA.CXP_OBSERVACAO\r\nfrom "
        "TBCAIXAPDV CXA\r\ninner join TBFINALIZADORA FIN on FIN.FIN_IDFINALIZADORA = "
        "CXA.CXP_IDFINALIZADORA\r\nwhere CXA.CXP_DATA = :DataReferencia\r\norder by "
        "CXA.CXP_ECF, CXA.CXP_IDCAIXAPDV"));
    q.ParamByName("DataReferencia").SetAsDate(DataReferencia.date());
    q.Open();
    for (; !q.Eof(); q.Next())
        d.Movimentos.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(),
                             q.Fields(2).AsCurrency(), q.Fields(3).AsString()});
    q.Close();
    // The same query object is reused once closed, with the day bound again for the new text.
    // Grouping by the method's id as well as its description keeps apart two methods that share a
    // description. Entries of 50.00 and -20.00 for one terminal and method give two movements but
    // one summary line of 30.00.
    q.SetSQL(QStringLiteral(
        "select CXA.CXP_ECF, FIN.FIN_DESCRICAO, sum(CXA.CXP_VALOR) as CXP_VALOR\r\nfrom "
        "TBCAIXAPDV CXA\r\ninner join TBFINALIZADORA FIN on FIN.FIN_IDFINALIZADORA = "
        "CXA.CXP_IDFINALIZADORA\r\nwhere CXA.CXP_DATA = :DataReferencia\r\ngroup by "
        "CXA.CXP_ECF, CXA.CXP_IDFINALIZADORA, FIN.FIN_DESCRICAO\r\norder by CXA.CXP_ECF, "
        "CXA.CXP_IDFINALIZADORA"));
    q.ParamByName("DataReferencia").SetAsDate(DataReferencia.date());
    q.Open();
    for (; !q.Eof(); q.Next())
        d.Resumo.append(
            {q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsCurrency()});
    q.Close();
    return d;
}

void ConsultarRelatorioCaixaPDV(IConsultaRelatorioCaixaPDV& Consulta,
                                TDadosRelatorioCaixaPDV& Dados, const QDateTime& Dia) {
    if (!Informada(Dia))
        throw framework::EArgumentException(msg::kSemDataReferencia);
    Dados = Consulta.Consultar(Dia);
    // Checking the movements is enough, as the summary is drawn from the same join and the same
    // day.
    if (Dados.Movimentos.isEmpty())
        throw framework::EInvalidOpException(msg::kSemLancamentoDia);
}

}  // namespace finance
