/*
 * Builds the data of two reports on payable titles read from VWCONTAP: the title list, with
 * interest, discount and total worked out per row, and the list of reversals. In each case a free
 * function checks the filters, calls the query interface and throws when no row comes back, while
 * the database class trusts that those checks were made. The title list takes its SQL and
 * parameters from MontarConsultaRelacaoTitulosPagar and passes each row through
 * CalcularValoresRelacaoTitulosPagar. Both reports read their shared columns through
 * LerColunasComuns. The remaining functions serve the filter screen with option lists and lookups
 * of customers and suppliers.
 */
#include "finance/reports/store/relacao_titulos_pagar.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/reports/store/empresa_relatorio.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace finance {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

namespace {

// Drops the time of day; a value that gives no valid moment becomes a null date.
QDate Data(const QVariant& v) {
    const QDateTime d = VariantParaData(v);
    return d.isValid() ? d.date() : QDate();
}

// Pads both numbers to two digits: 3 of 12 gives "03/12", while 100 keeps its three digits.
QString Parcelas(int Numero, int Quantidade) {
    return QStringLiteral("%1/%2")
        .arg(Numero, 2, 10, QLatin1Char('0'))
        .arg(Quantidade, 2, 10, QLatin1Char('0'));
}

// The VWCONTAP columns the list and the reversals read alike: code, supplier, dates of issue
// and due, history, nature, document and its type, instalment and value.
TLinhaRelacaoTitulosPagar LerColunasComuns(const std::function<QVariant(const char*)>& v) {
    // Every column named here must be in the caller's result. The reversals select all columns,
    // but the title list names its own, so a column added here has to be added to
    // MontarConsultaRelacaoTitulosPagar too.
    TLinhaRelacaoTitulosPagar l;
    l.Codigo = v("PAG_IDPAGAR").toLongLong();
    l.Fornecedor = v("PAG_IDFORNECEDOR").toInt();
    l.NomeFornecedor = VariantParaTexto(v("PAG_FORRAZAOSOCIAL"));
    l.Emissao = Data(v("PAG_DTEMISSAO"));
    l.Vencimento = Data(v("PAG_DTVENCIMENTO"));
    l.Historico = VariantParaTexto(v("PAG_HISTORICO"));
    l.Natureza = VariantParaTexto(v("PAG_NTLDESCRICAO"));
    l.Documento = VariantParaTexto(v("PAG_NUMDOCUMENTO"));
    l.TipoDocumento = VariantParaTexto(v("PAG_TIPODOCUMENTO"));
    l.Parcela = v("PAG_PARCNUMERO").toInt();
    l.TotalParcelas = v("PAG_PARCQUANTIDADE").toInt();
    l.ValorOriginal = VariantParaMoeda(v("PAG_VALOR"));
    return l;
}

// The party (customer or supplier) whose code or CNPJ/CPF is Texto: the query's first row,
// code then name.
bool LocalizarParte(const QString& Definicao, const QString& Selecao, const QString& Texto,
                    int& Codigo, QString& Nome) {
    bool ok = false;
    // Fails for text with punctuation and for numbers beyond the int range, such as a 14-digit
    // CNPJ.
    const int numero = Texto.toInt(&ok);
    Connection c(Definicao);
    Query q(c);
    q.SetSQL(Selecao);
    // The text is tried as code and as document at once. When it is no int, -1 stands in as a code
    // meant to match nobody, which leaves the document to decide.
    q.ParamByName("Codigo").SetAsInteger(ok ? numero : -1);
    q.ParamByName("Documento").SetValue(Texto);
    q.Open();
    const bool achou = !q.Eof();
    // Codigo and Nome stay untouched when nothing is found.
    if (achou) {
        Codigo = q.Fields(0).Value().toInt();
        Nome = VariantParaTexto(q.Fields(1).Value());
    }
    q.Close();
    return achou;
}

}  // namespace

QVector<TOpcaoRelacaoTitulos> ListarOpcoesRelacaoTitulos(const QString& Definicao, int Tipo,
                                                         const QString& Estado) {
    // Tipo is the index into this array, so the order is part of the contract: natures of type D,
    // natures of type C, banks, states, the cities of one state, the company's own state. Each
    // query returns a code and a text; those without a code select 0 so that one loop reads them
    // all.
    static const char* const consultas[] = {
        "select NTL_IDNATLANCAMENTO, NTL_DESCRICAO from TBNATLANCAMENTO\r\n"
        "where NTL_TIPO = 'D' and NTL_IDNATLANCAMENTO > 0 and trim(NTL_DESCRICAO) <> ''\r\n"
        "order by NTL_TIPO_DESPESA, NTL_DESCRICAO",
        "select NTL_IDNATLANCAMENTO, NTL_DESCRICAO from TBNATLANCAMENTO\r\n"
        "where NTL_TIPO = 'C' and NTL_IDNATLANCAMENTO > 0 and trim(NTL_DESCRICAO) <> ''\r\n"
        "order by NTL_DESCRICAO",
        "select BAN_IDBANCO, BAN_DESCRICAO from TBBANCO order by BAN_DESCRICAO",
        "select 0, UF_IDUF from TBUF order by UF_IDUF",
        "select 0, CID_DESCRICAO from TBCIDADE where CID_UF = :UF order by CID_DESCRICAO collate "
        "PT_BR",
        "select 0, EMP_UF from TBEMPRESA where EMP_IDEMPRESA = 1"};
    // The upper bound goes with the array above; a query added there must raise it.
    if (Tipo < 0 || Tipo > 5)
        throw std::invalid_argument("unknown kind of report filter options");
    Connection c(framework::DefinicaoOuPadrao(Definicao));
    Query q(c);
    q.SetSQL(QString::fromUtf8(consultas[Tipo]));
    // Only the city query has the :UF parameter.
    if (Tipo == 4)
        q.ParamByName("UF").SetValue(Estado);
    q.Open();
    QVector<TOpcaoRelacaoTitulos> r;
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).Value().toInt(), VariantParaTexto(q.Fields(1).Value()).trimmed()});
    q.Close();
    return r;
}

bool LocalizarClienteRelacaoTitulos(const QString& Definicao, const QString& Texto, int& Codigo,
                                    QString& Nome) {
    // A number may be the code of one customer and the document of another. The case expression
    // sorts the code match first, and "first 1" then keeps it.
    return LocalizarParte(
        framework::DefinicaoOuPadrao(Definicao),
        QStringLiteral("select first 1 CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE\r\n"
                       "where CLI_IDCLIENTE = :Codigo or CLI_CNPJCPF = :Documento\r\n"
                       "order by case when CLI_IDCLIENTE = :Codigo then 0 else 1 end, "
                       "CLI_IDCLIENTE"),
        Texto.trimmed(), Codigo, Nome);
}

Currency CalcularJurosRelacaoTitulos(const QString& TipoJuro, const QString& Periodicidade,
                                     const QDate& Referencia, const QDateTime& Quitacao,
                                     const QDate& Vencimento, Currency Taxa, Currency Valor) {
    // No interest without a positive value, both dates and a rate, nor up to and including the due
    // date itself.
    if (Valor <= Currency() || !Vencimento.isValid() || !Referencia.isValid() ||
        !(Referencia > Vencimento) || Taxa == Currency())
        return {};
    const QDateTime inicio(Vencimento, QTime(0, 0));
    // The count stops at the settlement when there is one, otherwise at midnight of the reference
    // day.
    const QDateTime fim = Quitacao.isValid() ? Quitacao : QDateTime(Referencia, QTime(0, 0));
    // Calendar time: the day count of the dates plus the time of day, whatever the zone.
    const auto ms = [](const QDateTime& d) {
        return d.date().toJulianDay() * 86400000LL + d.time().msecsSinceStartOfDay();
    };
    // A settlement before the due date would give a negative span, which is held at zero.
    const qint64 decorrido = std::max<qint64>(0, ms(fim) - ms(inicio));
    const double dias = double(decorrido) / 86400000.0;
    // "M" counts whole average months of 30.4375 days (365.25 / 12): 60 days give 1.97, so 1, and
    // 61 days give 2.004, so 2. Anything else counts whole days.
    qint64 periodos = Periodicidade.trimmed() == QLatin1String("M")
                          ? qint64(std::floor(dias / 30.4375))
                          : qint64(std::floor(dias));
    // An overdue title is charged at least one period: 10 days late at a monthly rate is 0.33,
    // floored to 0 and raised to 1.
    if (periodos < 1)
        periodos = 1;
    const QString tipo = TipoJuro.trimmed();
    // With "P" the rate is a percentage compounded over the periods. The cap of 1000000 keeps the
    // conversion to int within range.
    if (tipo == QLatin1String("P"))
        return CalcularJurosCompostos(int(std::min<qint64>(periodos, 1000000)), Valor, Taxa);
    // With "V" the rate is an amount of money per period, whatever the title's value: 2.50 over 3
    // periods gives 7.50. Other types bear no interest.
    if (tipo == QLatin1String("V"))
        return Taxa * periodos;
    return {};
}

Currency CalcularDescontoRelacaoTitulos(const QString& TipoDesconto, const QDate& Vencimento,
                                        const QDate& Limite, Currency Desconto, Currency Valor) {
    // The discount needs a limit date, and one that does not fall after the due date when there is
    // a due date.
    if (Valor <= Currency() || !Limite.isValid() || (Vencimento.isValid() && Limite > Vencimento))
        return {};
    // "P" takes a percentage of the value: 5 on 200.00 gives 200.00 * 5 / 100 = 10.00, rounded to
    // four decimals. For other types the figure is already the amount.
    if (TipoDesconto.trimmed() == QLatin1String("P"))
        return (Valor * Desconto / Currency::FromInt(100)).RoundHalfEven(4);
    return Desconto;
}

void CalcularValoresRelacaoTitulosPagar(TLinhaRelacaoTitulosPagar& l,
                                        const TCondicoesFinanceirasTitulosPagar& c,
                                        const QDate& Hoje) {
    const QString situacao = c.Situacao.trimmed();
    // The situation decides what the informed figures mean. Under "A" they are terms, a rate or an
    // amount per period, from which interest and discount are computed; under "L" they are the
    // final amounts and are taken as they stand.
    if (situacao == QLatin1String("A")) {
        l.Juros = CalcularJurosRelacaoTitulos(c.TipoJuro, c.PeriodicidadeJuro, Hoje, l.Quitacao,
                                              l.Vencimento, c.JurosInformados, l.ValorOriginal);
        l.Desconto = CalcularDescontoRelacaoTitulos(
            c.TipoDesconto, l.Vencimento, c.ValidadeDesconto, c.DescontoInformado, l.ValorOriginal);
    } else if (situacao == QLatin1String("L")) {
        l.Juros = c.JurosInformados;
        l.Desconto = c.DescontoInformado;
    } else {
        // Any other situation shows zero in all three, including the total, so it must return
        // before the sum below.
        l.Juros = l.Desconto = l.ValorTotal = Currency();
        return;
    }
    // For example, 100.00 with 3.00 interest and 5.00 discount totals 98.00. ValorOriginal is left
    // unchanged.
    l.ValorTotal = l.ValorOriginal + l.Juros - l.Desconto;
}

TConsultaSQLRelacao MontarConsultaRelacaoTitulosPagar(const TFiltrosRelacaoTitulosPagar& f,
                                                      const QDate& Hoje) {
    TConsultaSQLRelacao r;
    // The "where 1 = 1" lets each filter below simply append its own "and". Every clause is added
    // together with its parameters, since Consultar binds by name whatever is in Parametros; the
    // two must stay paired.
    QStringList sql{QStringLiteral(
        "select PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_FORRAZAOSOCIAL, PAG_DTEMISSAO, "
        "PAG_DTVENCIMENTO,\r\n"
        "  PAG_DTPAGAMENTO, PAG_DTQUITACAO, PAG_NTLDESCRICAO, PAG_HISTORICO, PAG_NUMDOCUMENTO, "
        "PAG_TIPODOCUMENTO,\r\n"
        "  PAG_PARCNUMERO, PAG_PARCQUANTIDADE, PAG_IDBANCOEMISSAO, PAG_IDBANCOPAGTO, PAG_VALOR,\r\n"
        "  PAG_SITUACAO, PAG_TPJURO, PAG_TPTAXAJURO, PAG_TPDESCONTO, PAG_VLRJURO, "
        "PAG_VLRDESCONTO,\r\n"
        "  PAG_DTVENCDESCONTO\r\n"
        "from VWCONTAP\r\n"
        "where 1 = 1")};
    using S = TSituacaoRelacaoTitulosPagar;
    if (f.Situacao != S::spTodas) {
        sql << QStringLiteral("and PAG_SITUACAO = :Situacao");
        // Everything but spLiquidadas asks for "A", overdue titles included.
        r.Parametros.append({QStringLiteral("Situacao"), f.Situacao == S::spLiquidadas
                                                             ? QStringLiteral("L")
                                                             : QStringLiteral("A")});
        // A title due today already counts as overdue here, though it bears no interest until
        // tomorrow.
        if (f.Situacao == S::spVencidas) {
            sql << QStringLiteral("and PAG_DTVENCIMENTO <= :Hoje");
            r.Parametros.append({QStringLiteral("Hoje"), Hoje});
        }
    }
    if (f.Inicio.isValid() && f.Fim.isValid()) {
        // Indexed by the numeric value of TipoData, so the order must follow that enum. The column
        // name comes from this fixed list, while the dates travel as parameters.
        static const char* const colunas[] = {"PAG_DTCADASTRO", "PAG_DTEMISSAO", "PAG_DTVENCIMENTO",
                                              "PAG_DTPAGAMENTO"};
        sql << QStringLiteral("and %1 >= :Inicio and %1 < :FimExclusivo")
                   .arg(QLatin1String(colunas[int(f.TipoData)]));
        r.Parametros.append({QStringLiteral("Inicio"), QDateTime(f.Inicio, QTime(0, 0))});
        // The end is midnight of the following day, excluded, so moments during the last day are
        // kept: with Fim on 31 January, a record from 15:00 that day is below 1 February 00:00.
        r.Parametros.append(
            {QStringLiteral("FimExclusivo"), QDateTime(f.Fim.addDays(1), QTime(0, 0))});
    }
    // Zero or a negative code means no filter; the same holds for nature and bank.
    if (f.Fornecedor > 0) {
        sql << QStringLiteral("and PAG_IDFORNECEDOR = :Fornecedor");
        r.Parametros.append({QStringLiteral("Fornecedor"), f.Fornecedor});
    }
    if (f.Natureza > 0) {
        sql << QStringLiteral("and PAG_IDNATLANCAMENTO = :Natureza");
        r.Parametros.append({QStringLiteral("Natureza"), f.Natureza});
    }
    if (f.BancoEmissao > 0) {
        sql << QStringLiteral("and PAG_IDBANCOEMISSAO = :Banco");
        r.Parametros.append({QStringLiteral("Banco"), f.BancoEmissao});
    }
    if (!f.TipoDocumento.isEmpty()) {
        sql << QStringLiteral("and PAG_TIPODOCUMENTO = :TipoDocumento");
        r.Parametros.append({QStringLiteral("TipoDocumento"), f.TipoDocumento});
    }
    // Indexed by the numeric value of Ordem, so the two orders must agree.
    static const char* const ordens[] = {"PAG_IDPAGAR", "PAG_DTEMISSAO", "PAG_DTVENCIMENTO",
                                         "PAG_FORRAZAOSOCIAL"};
    // The analytic format sorts by nature first, so titles of one nature come out together, and
    // the chosen order applies within each.
    sql << QStringLiteral("order by ") +
               (f.Formato == TFormatoRelacaoTitulosPagar::fpAnalitico
                    ? QStringLiteral("PAG_NTLDESCRICAO, ")
                    : QString()) +
               QLatin1String(ordens[int(f.Ordem)]);
    r.SQL = sql.join(QStringLiteral("\r\n"));
    return r;
}

TConsultaRelacaoTitulosPagarFireDAC::TConsultaRelacaoTitulosPagarFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

TDadosRelacaoTitulosPagar TConsultaRelacaoTitulosPagarFireDAC::Consultar(
    const TFiltrosRelacaoTitulosPagar& Filtros) {
    TDadosRelacaoTitulosPagar d;
    Connection c(FDefinicao);
    // The result is ignored: without a company row the list still comes out, with the header texts
    // unfilled. The reversals report refuses instead.
    LerEmpresaRelatorio(c, d.Empresa, d.Endereco, d.Numero, d.Complemento);
    // Read once, so the overdue filter and the interest of every row use the same day even if the
    // query runs past midnight.
    const QDate hoje = HojeTitulos();
    const TConsultaSQLRelacao consulta = MontarConsultaRelacaoTitulosPagar(Filtros, hoje);
    Query q(c);
    q.SetSQL(consulta.SQL);
    for (const auto& [nome, valor] : consulta.Parametros)
        q.ParamByName(nome).SetValue(valor);
    q.Open();
    const auto v = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).Value(); };
    for (; !q.Eof(); q.Next()) {
        TLinhaRelacaoTitulosPagar l = LerColunasComuns(v);
        l.Pagamento = Data(v("PAG_DTPAGAMENTO"));
        l.Quitacao = VariantParaData(v("PAG_DTQUITACAO"));
        l.BancoEmissao = v("PAG_IDBANCOEMISSAO").toInt();
        l.BancoPagamento = v("PAG_IDBANCOPAGTO").toInt();
        // These terms serve the calculation alone and are not kept in the row.
        TCondicoesFinanceirasTitulosPagar cond;
        cond.Situacao = VariantParaTexto(v("PAG_SITUACAO"));
        cond.TipoJuro = VariantParaTexto(v("PAG_TPJURO"));
        cond.PeriodicidadeJuro = VariantParaTexto(v("PAG_TPTAXAJURO"));
        cond.TipoDesconto = VariantParaTexto(v("PAG_TPDESCONTO"));
        cond.JurosInformados = VariantParaMoeda(v("PAG_VLRJURO"));
        cond.DescontoInformado = VariantParaMoeda(v("PAG_VLRDESCONTO"));
        cond.ValidadeDesconto = Data(v("PAG_DTVENCDESCONTO"));
        // Has to come after Quitacao, Vencimento and ValorOriginal are filled, because the
        // calculation reads them from the row.
        CalcularValoresRelacaoTitulosPagar(l, cond, hoje);
        d.Titulos.append(l);
    }
    q.Close();
    return d;
}

QStringList TConsultaRelacaoTitulosPagarFireDAC::ListarTiposDocumento() {
    Connection c(FDefinicao);
    Query q(c);
    q.SetSQL(QStringLiteral(
        "select distinct PAG_TIPODOCUMENTO from VWCONTAP where PAG_TIPODOCUMENTO is not null "
        "order by PAG_TIPODOCUMENTO"));
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << VariantParaTexto(q.Fields(0).Value());
    q.Close();
    return r;
}

bool TConsultaRelacaoTitulosPagarFireDAC::LocalizarFornecedor(const QString& Texto, int& Codigo,
                                                              QString& Nome) {
    // LocalizarParte reads the result by position, so the select must give the code first and the
    // name second.
    return LocalizarParte(FDefinicao,
                          QStringLiteral("select first 1 FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL\r\n"
                                         "from TBFORNECEDOR\r\n"
                                         "where FOR_IDFORNECEDOR = :Codigo or FOR_CNPJCPF = "
                                         ":Documento\r\n"
                                         "order by FOR_IDFORNECEDOR"),
                          Texto, Codigo, Nome);
}

// The filters are taken by value because they are adjusted here before the query sees them.
TDadosRelacaoTitulosPagar ConsultarRelacaoTitulosPagar(IConsultaRelacaoTitulosPagar& Consulta,
                                                       TFiltrosRelacaoTitulosPagar f) {
    // Trimmed first, so a document type made of blanks counts as no filter in the test further
    // down.
    f.TipoDocumento = f.TipoDocumento.trimmed();
    // This format overrides the chosen order, so that the titles of one supplier come out next to
    // each other.
    if (f.Formato == TFormatoRelacaoTitulosPagar::fpPorFornecedor)
        f.Ordem = TOrdemRelacaoTitulosPagar::opFornecedor;
    // True when exactly one of the dates is given; none at all is allowed.
    if (f.Inicio.isValid() != f.Fim.isValid())
        throw framework::EArgumentException(kMsgInformeDatasPeriodoPagar);
    if (f.Inicio.isValid() && f.Inicio > f.Fim)
        throw framework::EArgumentException(kMsgDataInicialAnteriorPagar);
    // Refuses a request that would read the whole view. A period, a situation other than spTodas,
    // or any one of the other filters is enough to pass.
    if (!f.Inicio.isValid() && f.Situacao == TSituacaoRelacaoTitulosPagar::spTodas &&
        f.Fornecedor <= 0 && f.Natureza <= 0 && f.BancoEmissao <= 0 && f.TipoDocumento.isEmpty())
        throw framework::EArgumentException(kMsgInformeUmFiltroPagar);
    TDadosRelacaoTitulosPagar d = Consulta.Consultar(f);
    if (d.Titulos.isEmpty())
        throw framework::EInvalidOpException(kMsgNenhumTituloPagar);
    return d;
}

// ---- Reversals ----

TConsultaEstornosPagarFireDAC::TConsultaEstornosPagarFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

TDadosEstornosPagar TConsultaEstornosPagarFireDAC::Consultar(const TPeriodoEstornosPagar& p) {
    TDadosEstornosPagar d;
    Connection c(FDefinicao);
    if (!LerEmpresaRelatorio(c, d.Empresa, d.Endereco, d.Numero, d.Complemento))
        throw framework::EInvalidOpException(kMsgEmpresaNaoEncontrada);
    // TipoData and Ordem index these arrays directly and must lie in 0 to 4, which
    // ConsultarEstornosPagar checks before calling. The registration date is cast to a plain day
    // so that "between" takes in the whole end day.
    static const char* const referencias[] = {"cast(PAG_DTCADASTRO as date)", "PAG_DTEMISSAO",
                                              "PAG_DTVENCIMENTO", "PAG_DTPAGAMENTO",
                                              "PAG_DTESTORNO"};
    static const char* const ordens[] = {"PAG_IDPAGAR", "PAG_DTEMISSAO", "PAG_DTVENCIMENTO",
                                         "PAG_DTESTORNO", "PAG_FORRAZAOSOCIAL"};
    QString sql = QStringLiteral("select * from VWCONTAP where PAG_DTESTORNO is not null");
    const bool periodo = p.Inicio.isValid() && p.Fim.isValid();
    // The reversal moment is a timestamp: the end day is taken whole.
    if (periodo)
        sql += p.TipoData == 4 ? QStringLiteral(
                                     " and PAG_DTESTORNO >= :DT_INICIAL and PAG_DTESTORNO < "
                                     ":DT_FINAL")
                               : QStringLiteral(" and %1 between :DT_INICIAL and :DT_FINAL")
                                     .arg(QLatin1String(referencias[p.TipoData]));
    sql += QStringLiteral(" order by ") + QLatin1String(ordens[p.Ordem]);
    Query q(c);
    q.SetSQL(sql);
    // The two parameters exist in the SQL only when the period was added to it.
    if (periodo) {
        q.ParamByName("DT_INICIAL").SetValue(p.Inicio);
        // For the reversal moment the end moves one day on to go with the "<" in the SQL: an end
        // of 10 March becomes below 11 March. The other dates use "between", which already
        // includes the end.
        q.ParamByName("DT_FINAL").SetValue(p.TipoData == 4 ? p.Fim.addDays(1) : p.Fim);
    }
    q.Open();
    const auto v = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).Value(); };
    for (; !q.Eof(); q.Next()) {
        const TLinhaRelacaoTitulosPagar l = LerColunasComuns(v);
        TItemEstornosPagar i;
        i.Codigo = l.Codigo;
        i.CodigoFornecedor = l.Fornecedor;
        i.Fornecedor = l.NomeFornecedor;
        i.Emissao = l.Emissao;
        i.Vencimento = l.Vencimento;
        // The value is the original one; no interest or discount is worked out for reversals.
        i.Valor = l.ValorOriginal;
        i.TipoDocumento = l.TipoDocumento;
        i.Documento = l.Documento;
        i.Natureza = l.Natureza;
        i.Parcelas = Parcelas(l.Parcela, l.TotalParcelas);
        i.Historico = l.Historico;
        i.EstornadoEm = VariantParaData(v("PAG_DTESTORNO"));
        i.Operador = VariantParaTexto(v("PAG_USUARIO_ESTORNO"));
        d.Itens.append(i);
    }
    q.Close();
    return d;
}

TDadosEstornosPagar ConsultarEstornosPagar(IConsultaEstornosPagar& Consulta,
                                           const TPeriodoEstornosPagar& p) {
    if (p.Inicio.isValid() != p.Fim.isValid())
        throw framework::EArgumentException(kMsgInformeDuasDatasEstornos);
    // Equal dates pass and give a single day.
    if (p.Inicio.isValid() && p.Fim < p.Inicio)
        throw framework::EArgumentException(
            QString::fromUtf8("A data final deve ser igual ou posterior à inicial."));
    // The limits match the five entries of each array in Consultar; extending an array means
    // raising its limit here.
    if (p.TipoData < 0 || p.TipoData > 4 || p.Ordem < 0 || p.Ordem > 4)
        throw framework::EArgumentException(kMsgSelecioneReferenciaOrdem);
    TDadosEstornosPagar d = Consulta.Consultar(p);
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(kMsgNenhumEstornoPagar);
    return d;
}

}  // namespace finance
