/*
 * Runs three receivables reports: bank slips issued, bank charges on settled titles, and customer
 * payments. Each has a query class that opens its own Connection from FDefinicao, reads the
 * company header first and then fills a list of rows, and a free function that callers go through.
 * The free function checks the dates, runs the query through the interface and throws when the
 * list comes back empty, so the query classes themselves neither validate nor complain. No state
 * is kept between calls beyond the connection definition.
 */
#include "finance/reports/store/relatorios_receber.h"

#include "finance/reports/store/empresa_relatorio.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace finance {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

namespace {

// Takes the base struct, so each report's data object can be passed directly and gets its header
// filled in place, whichever rows it carries.
void LerEmpresa(Connection& c, TEmpresaRelatorio& e) {
    LerEmpresaRelatorio(c, e.RazaoSocial, e.Endereco, e.Numero, e.Complemento);
}

// Both dates typed and in order (whole days compared).
void VerificarDatas(const QDate& Inicio, const QDate& Fim) {
    // Validity comes before the order test because an invalid QDate sorts below valid ones: an
    // empty start would otherwise pass Inicio > Fim unnoticed.
    if (!Inicio.isValid())
        throw framework::EArgumentException(QStringLiteral("Informe a data inicial."));
    if (!Fim.isValid())
        throw framework::EArgumentException(QStringLiteral("Informe a data final."));
    // Equal dates pass, so a period of one day is accepted.
    if (Inicio > Fim)
        throw framework::EArgumentException(
            QString::fromUtf8("A data final deve ser igual ou posterior à inicial."));
}

// Turns a typed null into a plain empty QVariant, so a database null reaches the report in one
// form; other values pass unchanged.
QVariant Nulo(const QVariant& v) {
    return v.isNull() ? QVariant() : v;
}

}  // namespace

// ---- Bank slips issued ----

TConsultaBoletosEmitidosFireDAC::TConsultaBoletosEmitidosFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// Customers come sorted by name, with the code breaking ties so that customers sharing a name keep
// a steady order.
QVector<TClienteBoleto> TConsultaBoletosEmitidosFireDAC::ListarClientes() {
    Connection c(FDefinicao);
    Query q(c);
    q.SetSQL(QStringLiteral(
        "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_ENDERECO || ', ' || CLI_ENDNUMERO as "
        "ENDERECO, CLI_CNPJCPF from TBCLIENTE order by CLI_RAZAOSOCIAL, CLI_IDCLIENTE"));
    q.Open();
    QVector<TClienteBoleto> r;
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).Value().toInt(), VariantParaTexto(q.Fields(1).Value()),
                  VariantParaTexto(q.Fields(2).Value()), VariantParaTexto(q.Fields(3).Value())});
    q.Close();
    return r;
}

// One SQL text serves all filter combinations: integer flags switch each condition off. The joins
// are inner, so a title needs both a customer and the user who issued its slip to appear; a title
// with no issuing user is left out even without a period.
TDadosBoletosEmitidos TConsultaBoletosEmitidosFireDAC::Consultar(const TFiltroBoletosEmitidos& f) {
    TDadosBoletosEmitidos d;
    Connection c(FDefinicao);
    LerEmpresa(c, d);
    Query q(c);
    // The issue moment compared as a date: a one-day period holds the whole day.
    q.SetSQL(QStringLiteral(
        "select R.REC_IDRECEBER, C.CLI_RAZAOSOCIAL, R.REC_DTEMISSAOBOLETO, R.REC_DTVENCIMENTO, "
        "U.USU_NOME, R.REC_VALOR from TBCONTAR R join TBCLIENTE C on C.CLI_IDCLIENTE = "
        "R.REC_IDCLIENTE join TBUSUARIO U on U.USU_IDUSUARIO = R.REC_USUARIO_EMISSAOBOLETO where "
        "(:UsarPeriodo = 0 or cast(R.REC_DTEMISSAOBOLETO as date) between :Inicio and :Fim) and "
        "(:TodosClientes = 1 or R.REC_IDCLIENTE = :Cliente) order by R.REC_DTEMISSAOBOLETO"));
    q.ParamByName("UsarPeriodo").SetAsInteger(f.UsarPeriodo ? 1 : 0);
    // With UsarPeriodo at 0 the first condition is already true, so the dates are bound as null
    // and do not affect the result.
    q.ParamByName("Inicio").SetValue(f.UsarPeriodo ? QVariant(f.Inicio) : QVariant());
    q.ParamByName("Fim").SetValue(f.UsarPeriodo ? QVariant(f.Fim) : QVariant());
    q.ParamByName("TodosClientes").SetAsInteger(f.Cliente == 0 ? 1 : 0);
    q.ParamByName("Cliente").SetAsInteger(f.Cliente);
    q.Open();
    for (; !q.Eof(); q.Next())
        d.Itens.append({q.Fields(0).Value().toLongLong(), VariantParaTexto(q.Fields(1).Value()),
                        Nulo(q.Fields(2).Value()), Nulo(q.Fields(3).Value()),
                        VariantParaTexto(q.Fields(4).Value()), Nulo(q.Fields(5).Value())});
    q.Close();
    return d;
}

TDadosBoletosEmitidos ConsultarBoletosEmitidos(IConsultaBoletosEmitidos& Consulta,
                                               const TFiltroBoletosEmitidos& Filtro) {
    // Without the period the dates are not looked at, so they may be left invalid in the filter.
    if (Filtro.UsarPeriodo)
        VerificarDatas(Filtro.Inicio, Filtro.Fim);
    TDadosBoletosEmitidos d = Consulta.Consultar(Filtro);
    if (d.Itens.isEmpty())
        throw platform::base::EErro(kMsgNenhumBoletoEmitido);
    return d;
}

// ---- Bank charges ----

TConsultaTarifasTitulosFireDAC::TConsultaTarifasTitulosFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// Gives one row per paying bank. The left join keeps titles settled without a bank, which gather
// in a row with a null code. Only charges above zero count, so each group has at least one title
// and the average never divides by zero: charges of 30.00 over 12 titles give 2.50. The received
// amount adds interest and takes off the discount: 100.00 + 5.00 - 2.00 = 103.00.
TDadosTarifasTitulos TConsultaTarifasTitulosFireDAC::Consultar(const QDate& Inicio,
                                                               const QDate& Fim) {
    TDadosTarifasTitulos d;
    Connection c(FDefinicao);
    LerEmpresa(c, d);
    Query q(c);
    // The bank-slip return stamps the settlement with the bank's credit day (midnight), so the
    // end day's credits fall inside "between" the two dates.
    q.SetSQL(QStringLiteral(
        "select R.REC_IDBANCOPAGTO as BancoCodigo, B.BAN_APELIDO as BancoNome, "
        "count(R.REC_IDRECEBER) as Quantidade, sum((R.REC_VALOR + R.REC_VLRJURO) - "
        "R.REC_VLRDESCONTO) as TotalRecebido, sum(R.REC_DESPESA_COBRANCA) as TotalDespesas, "
        "sum(R.REC_DESPESA_COBRANCA) / count(R.REC_IDRECEBER) as TarifaMedia from TBCONTAR R "
        "left join TBBANCO B on B.BAN_IDBANCO = R.REC_IDBANCOPAGTO where "
        "R.REC_DESPESA_COBRANCA > 0 and R.REC_DTQUITACAO between :Inicio and :Fim group by "
        "R.REC_IDBANCOPAGTO, B.BAN_APELIDO"));
    q.ParamByName("Inicio").SetValue(Inicio);
    q.ParamByName("Fim").SetValue(Fim);
    q.Open();
    for (; !q.Eof(); q.Next())
        d.Itens.append({Nulo(q.Fields(0).Value()), VariantParaTexto(q.Fields(1).Value()),
                        q.Fields(2).Value().toLongLong(), VariantParaMoeda(q.Fields(3).Value()),
                        VariantParaMoeda(q.Fields(4).Value()),
                        VariantParaMoeda(q.Fields(5).Value())});
    q.Close();
    return d;
}

TDadosTarifasTitulos ConsultarTarifasTitulos(IConsultaTarifasTitulos& Consulta, const QDate& Inicio,
                                             const QDate& Fim) {
    // This report has no switch for the period, so both dates are required.
    VerificarDatas(Inicio, Fim);
    TDadosTarifasTitulos d = Consulta.Consultar(Inicio, Fim);
    if (d.Itens.isEmpty())
        throw platform::base::EErro(kMsgSemMovimentoPeriodo);
    return d;
}

// ---- Customer payments ----

TConsultaRelatorioPagamentosReceberFireDAC::TConsultaRelatorioPagamentosReceberFireDAC(
    const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// Builds one of two selects, day totals or single payments. Both name their date EMISSAO and their
// amount VLR_PAGO and share the same period parameters, so binding and reading below serve either
// form.
TDadosRelatorioPagamentosReceber TConsultaRelatorioPagamentosReceberFireDAC::Consultar(
    const TFiltrosRelatorioPagamentosReceber& f) {
    TDadosRelatorioPagamentosReceber d;
    Connection c(FDefinicao);
    LerEmpresa(c, d);
    Query q(c);
    // The grouped form has no customer condition and ignores f.Cliente; ConsultarPagamentosReceber
    // sets it to 0 beforehand.
    if (f.AgruparPorDia) {
        q.SetSQL(QStringLiteral(
            "select cast(P.DTHORA_EMISSAO as date) as EMISSAO, sum(P.VLR_PAGO) as VLR_PAGO from "
            "TBCONTAR_PAGAMENTO P where P.DTHORA_EMISSAO >= :Inicio and P.DTHORA_EMISSAO < "
            ":FimExclusivo group by cast(P.DTHORA_EMISSAO as date) order by EMISSAO"));
    } else {
        // Payment types other than 'L' and 'A' yield a null description. The left joins keep
        // payments whose customer or user is not found, and the payment id at the end of the
        // ordering settles ties.
        q.SetSQL(QString::fromUtf8(
                     "select P.DTHORA_EMISSAO as EMISSAO, P.ID_CLIENTE, C.CLI_RAZAOSOCIAL, "
                     "U.USU_APELIDO, case P.ID_TIPO_PAGAMENTO when 'L' then 'LIQUIDAÇÃO' when 'A' "
                     "then 'AMORTIZAÇÃO' end as TIPO_PAGAMENTO, P.HISTORICO, P.VLR_PAGO from "
                     "TBCONTAR_PAGAMENTO P left join TBCLIENTE C on C.CLI_IDCLIENTE = P.ID_CLIENTE "
                     "left join TBUSUARIO U on U.USU_IDUSUARIO = P.ID_USUARIO where "
                     "P.DTHORA_EMISSAO >= :Inicio and P.DTHORA_EMISSAO < :FimExclusivo") +
                 (f.Cliente > 0 ? QStringLiteral(" and P.ID_CLIENTE = :Cliente") : QString()) +
                 QStringLiteral(
                     " order by P.DTHORA_EMISSAO, C.CLI_RAZAOSOCIAL, P.ID_TBCONTAR_PAGAMENTO"));
        // The :Cliente parameter exists only when its condition was added to the text, so this
        // test must stay the same as the one above.
        if (f.Cliente > 0)
            q.ParamByName("Cliente").SetAsInteger(f.Cliente);
    }
    // The period is half open: for 1 to 31 March the bounds are 1 March 00:00 and 1 April 00:00,
    // so a payment at 23:59:59 on the 31st is included and one at midnight on 1 April is not.
    q.ParamByName("Inicio").SetValue(QDateTime(f.Inicio, QTime(0, 0)));
    q.ParamByName("FimExclusivo").SetValue(QDateTime(f.Fim.addDays(1), QTime(0, 0)));
    q.Open();
    // Fields are read by name because the two selects return different columns in different
    // positions.
    const auto v = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).Value(); };
    for (; !q.Eof(); q.Next()) {
        TLinhaRelatorioPagamentosReceber l;
        l.Emissao = VariantParaData(v("EMISSAO"));
        l.Valor = VariantParaMoeda(v("VLR_PAGO"));
        // The grouped select does not return these columns, so per-day lines keep the default
        // customer 0 and empty texts.
        if (!f.AgruparPorDia) {
            l.Cliente = v("ID_CLIENTE").toInt();
            l.NomeCliente = VariantParaTexto(v("CLI_RAZAOSOCIAL"));
            l.Operador = VariantParaTexto(v("USU_APELIDO"));
            l.Tipo = VariantParaTexto(v("TIPO_PAGAMENTO"));
            l.Historico = VariantParaTexto(v("HISTORICO"));
        }
        d.Pagamentos.append(l);
    }
    q.Close();
    return d;
}

// The minimum over an empty table is a single null, which ends up here as an invalid QDate.
QDate TConsultaRelatorioPagamentosReceberFireDAC::PrimeiraEmissao() {
    Connection c(FDefinicao);
    const QVariant v = c.ExecScalar(QStringLiteral(
        "select min(cast(DTHORA_EMISSAO as date)) as EMISSAO from TBCONTAR_PAGAMENTO"));
    const QDateTime d = VariantParaData(v);
    return d.isValid() ? d.date() : QDate();
}

TDadosRelatorioPagamentosReceber ConsultarPagamentosReceber(
    IConsultaRelatorioPagamentosReceber& Consulta, TFiltrosRelatorioPagamentosReceber f) {
    if (!f.Inicio.isValid() || !f.Fim.isValid())
        throw framework::EArgumentException(kMsgInformeDatasInicialFinal);
    if (f.Inicio > f.Fim)
        throw framework::EArgumentException(
            QString::fromUtf8("A data inicial deve ser anterior ou igual à final."));
    // The filter is taken by value, so dropping the customer here leaves the caller's copy as it
    // was.
    if (f.AgruparPorDia)
        f.Cliente = 0;
    TDadosRelatorioPagamentosReceber d = Consulta.Consultar(f);
    // An empty result raises EInvalidOpException here, while the other two reports raise EErro;
    // callers that catch by type must tell them apart.
    if (d.Pagamentos.isEmpty())
        throw framework::EInvalidOpException(kMsgNenhumPagamento);
    return d;
}

}  // namespace finance
