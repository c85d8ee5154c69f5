/*
 * Produces the receivables list and the totals received per day, both headed by the company's
 * data. For the list, the free function normalises and checks the filters, the query class runs a
 * statement built from them, and each row becomes a line whose interest, discount and total are
 * calculated here, not in SQL. The customers' phones are added afterwards on request. The daily
 * totals are summed by the database instead. Callers should enter through the two free functions
 * at the level of the interfaces, because the query classes do not repeat their checks.
 */
#include "finance/reports/store/relacao_titulos_receber.h"

#include "finance/reports/store/empresa_relatorio.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QHash>
#include <QStringList>

namespace finance {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

namespace {

// A template because the two reports have unrelated data structs that share only these four header
// fields.
template <class TDados>
void LerEmpresa(Connection& c, TDados& d) {
    LerEmpresaRelatorio(c, d.Empresa, d.Endereco, d.Numero, d.Complemento);
}

// Drops the time of day; a value that gives no valid moment becomes an invalid date, which the
// calculations and the lines take as "none".
QDate Data(const QVariant& v) {
    const QDateTime d = VariantParaData(v);
    return d.isValid() ? d.date() : QDate();
}

}  // namespace

// Needs the line's due date, settlement moment, original value and remaining value already filled,
// and writes only Juros, Desconto and ValorTotal. "L" takes the stored amounts, "A" calculates
// them as of Referencia, and any other situation leaves the three at zero.
void CalcularValoresRelacaoTitulosReceber(TLinhaRelacaoTitulosReceber& l,
                                          const TCondicoesFinanceirasRelacaoTitulos& c,
                                          const QDate& Referencia) {
    // Cleared first because the last branch returns early: a title neither open nor settled must
    // show zeros, not what the line held before.
    l.Juros = l.Desconto = l.ValorTotal = Currency();
    const QString situacao = c.Situacao.trimmed();
    if (situacao == QLatin1String("L")) {
        l.Juros = c.JurosInformados;
        l.Desconto = c.DescontoInformado;
    } else if (situacao == QLatin1String("A")) {
        // For an open title JurosInformados is the rate, and interest runs on what is still owed.
        // With 100 of original value, 40 amortised and 1% a day compound, two days late give 60 ×
        // 1.0201 − 60 = 1.206.
        l.Juros = CalcularJurosRelacaoTitulos(c.TipoJuro, c.PeriodicidadeJuro, Referencia,
                                              l.Quitacao, l.Vencimento, c.JurosInformados,
                                              l.ValorOriginal - c.Amortizado);
        // The shared discount function does not compare the discount date with the reference date,
        // so it is done here; the last day itself still counts. The percentage applies to the full
        // original value, so 5% of 100 is 5 even after 40 were amortised.
        if (c.ValidadeDesconto.isValid() && !(Referencia > c.ValidadeDesconto))
            l.Desconto =
                CalcularDescontoRelacaoTitulos(c.TipoDesconto, l.Vencimento, c.ValidadeDesconto,
                                               c.DescontoInformado, l.ValorOriginal);
    } else {
        return;
    }
    // For example, a settled title of 100 with 20 remaining, 5 of interest and 2 of discount gives
    // 100 − 20 + 5 − 2 = 83. Rounding happens once, on the final sum.
    l.ValorTotal =
        (l.ValorOriginal - c.Amortizado - l.ValorRestante + l.Juros - l.Desconto).RoundHalfEven(4);
}

// Only builds text and parameters, without touching the database. Each filter in use adds its
// clause together with its parameter, so the two lists must stay in step.
TConsultaSQLRelacao MontarConsultaRelacaoTitulosReceber(const TFiltrosRelacaoTitulosReceber& f,
                                                        const QDate& Hoje) {
    TConsultaSQLRelacao r;
    // Consultar reads these columns by position, so their order must match its list of names. The
    // "where 1 = 1" lets every optional clause begin with "and".
    QStringList sql{QStringLiteral(
        "select REC_IDRECEBER, REC_IDCLIENTE, REC_CLIRAZAOSOCIAL, REC_DTEMISSAO, "
        "REC_DTVENCIMENTO, REC_DTRECEBIMENTO, REC_DTQUITACAO, REC_DTESTORNO, REC_NTLDESCRICAO, "
        "REC_HISTORICO, REC_NUMDOCUMENTO, REC_TIPODOCUMENTO, REC_PARCNUMERO, "
        "REC_PARCQUANTIDADE, REC_IDBANCOEMISSAO, REC_IDBANCOPAGTO, REC_VALOR, "
        "REC_VALOR_RESTANTE, REC_SITUACAO, REC_TPJURO, REC_TPTAXAJURO, REC_TPDESCONTO, "
        "REC_VLRJURO, REC_VLRDESCONTO, REC_VALOR_AMORTIZADO, REC_DTVENCDESCONTO from VWCONTAR "
        "where 1 = 1")};
    using S = TSituacaoRelacaoTitulosReceber;
    if (f.SomenteEstornos)
        sql << QStringLiteral("and REC_DTESTORNO is not null");
    if (f.Situacao != S::srTodas) {
        // Overdue titles are open ones with a further condition, so both use "A".
        sql << QStringLiteral("and REC_SITUACAO = :Situacao");
        r.Parametros.append({QStringLiteral("Situacao"), f.Situacao == S::srLiquidadas
                                                             ? QStringLiteral("L")
                                                             : QStringLiteral("A")});
        if (f.Situacao == S::srVencidas) {
            // A title due today already counts as overdue.
            sql << QStringLiteral("and REC_DTVENCIMENTO <= :Hoje");
            r.Parametros.append({QStringLiteral("Hoje"), Hoje});
        }
    }
    if (f.Inicio.isValid() && f.Fim.isValid()) {
        // Indexed by the value of TipoData, so the order here must follow that enum.
        static const char* const colunas[] = {"REC_DTCADASTRO", "REC_DTEMISSAO", "REC_DTVENCIMENTO",
                                              "REC_DTRECEBIMENTO"};
        // The end is exclusive and set to the next midnight: for 1 to 31 March the bounds are 1
        // March 00:00 and 1 April 00:00, so a moment at 23:50 on the 31st is included.
        sql << QStringLiteral("and %1 >= :Inicio and %1 < :FimExclusivo")
                   .arg(QLatin1String(colunas[int(f.TipoData)]));
        r.Parametros.append({QStringLiteral("Inicio"), QDateTime(f.Inicio, QTime(0, 0))});
        r.Parametros.append(
            {QStringLiteral("FimExclusivo"), QDateTime(f.Fim.addDays(1), QTime(0, 0))});
    }
    if (f.Cliente > 0) {
        sql << QStringLiteral("and REC_IDCLIENTE = :Cliente");
        r.Parametros.append({QStringLiteral("Cliente"), f.Cliente});
    }
    if (f.Natureza > 0) {
        sql << QStringLiteral("and REC_IDNATLANCAMENTO = :Natureza");
        r.Parametros.append({QStringLiteral("Natureza"), f.Natureza});
    }
    if (f.BancoEmissao > 0) {
        sql << QStringLiteral("and REC_IDBANCOEMISSAO = :Banco");
        r.Parametros.append({QStringLiteral("Banco"), f.BancoEmissao});
    }
    // An exact comparison; the blanks around the city are removed beforehand by
    // ConsultarRelacaoTitulosReceber.
    if (!f.Cidade.isEmpty()) {
        sql << QStringLiteral("and CLI_ENDCIDADE = :Cidade");
        r.Parametros.append({QStringLiteral("Cidade"), f.Cidade});
    }
    // Also indexed by an enum, Ordem. Column names cannot be parameters, so they come from this
    // fixed list and not from text in the filters.
    static const char* const ordens[] = {"REC_IDRECEBER", "REC_DTEMISSAO", "REC_DTVENCIMENTO",
                                         "REC_CLIRAZAOSOCIAL"};
    // The analytic format and the reversals are sorted by nature first, which keeps the titles of
    // one nature together; the chosen order applies within each.
    sql << QStringLiteral("order by ") +
               (f.Formato == TFormatoRelacaoTitulosReceber::frAnalitico || f.SomenteEstornos
                    ? QStringLiteral("REC_NTLDESCRICAO, ")
                    : QString()) +
               QLatin1String(ordens[int(f.Ordem)]);
    r.SQL = sql.join(QStringLiteral("\r\n"));
    return r;
}

TConsultaRelacaoTitulosReceberFireDAC::TConsultaRelacaoTitulosReceberFireDAC(
    const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// Reads company, titles and phones on one connection opened for this call.
TDadosRelacaoTitulosReceber TConsultaRelacaoTitulosReceberFireDAC::Consultar(
    const TFiltrosRelacaoTitulosReceber& f) {
    TDadosRelacaoTitulosReceber d;
    // Counts the phone queries of this call alone.
    FConsultasTelefone = 0;
    // Taken once, so the overdue filter and the interest of every line use the same day even if
    // midnight passes during the reading.
    const QDate hoje = HojeTitulos();
    Connection c(FDefinicao);
    LerEmpresa(c, d);
    const TConsultaSQLRelacao consulta = MontarConsultaRelacaoTitulosReceber(f, hoje);
    Query q(c);
    q.SetSQL(consulta.SQL);
    for (const auto& [nome, valor] : consulta.Parametros)
        q.ParamByName(nome).SetValue(valor);
    q.Open();
    // The columns by position, looked up once.
    QHash<QString, int> col;
    // The position is the size of the map before each insertion: 0 for the first name, 1 for the
    // second. The list must therefore repeat the select list in the same order.
    for (const char* nome : {"REC_IDRECEBER",        "REC_IDCLIENTE",      "REC_CLIRAZAOSOCIAL",
                             "REC_DTEMISSAO",        "REC_DTVENCIMENTO",   "REC_DTRECEBIMENTO",
                             "REC_DTQUITACAO",       "REC_DTESTORNO",      "REC_NTLDESCRICAO",
                             "REC_HISTORICO",        "REC_NUMDOCUMENTO",   "REC_TIPODOCUMENTO",
                             "REC_PARCNUMERO",       "REC_PARCQUANTIDADE", "REC_IDBANCOEMISSAO",
                             "REC_IDBANCOPAGTO",     "REC_VALOR",          "REC_VALOR_RESTANTE",
                             "REC_SITUACAO",         "REC_TPJURO",         "REC_TPTAXAJURO",
                             "REC_TPDESCONTO",       "REC_VLRJURO",        "REC_VLRDESCONTO",
                             "REC_VALOR_AMORTIZADO", "REC_DTVENCDESCONTO"})
        col.insert(QLatin1String(nome), int(col.size()));
    // A name absent from the map would give 0, the position of the title's code, so a new column
    // has to be added to the list above as well as to the statement.
    const auto v = [&q, &col](const char* nome) {
        return q.Fields(col.value(QLatin1String(nome))).Value();
    };
    for (; !q.Eof(); q.Next()) {
        TLinhaRelacaoTitulosReceber l;
        l.Codigo = v("REC_IDRECEBER").toLongLong();
        l.Cliente = v("REC_IDCLIENTE").toInt();
        l.NomeCliente = VariantParaTexto(v("REC_CLIRAZAOSOCIAL"));
        l.Emissao = Data(v("REC_DTEMISSAO"));
        l.Vencimento = Data(v("REC_DTVENCIMENTO"));
        l.Recebimento = Data(v("REC_DTRECEBIMENTO"));
        // Keeps the time of day, unlike the dates around it, because interest periods are counted
        // up to this moment.
        l.Quitacao = VariantParaData(v("REC_DTQUITACAO"));
        l.Estorno = VariantParaData(v("REC_DTESTORNO"));
        l.Natureza = VariantParaTexto(v("REC_NTLDESCRICAO"));
        l.Historico = VariantParaTexto(v("REC_HISTORICO"));
        l.Documento = VariantParaTexto(v("REC_NUMDOCUMENTO"));
        l.TipoDocumento = VariantParaTexto(v("REC_TIPODOCUMENTO"));
        l.Parcela = v("REC_PARCNUMERO").toInt();
        l.TotalParcelas = v("REC_PARCQUANTIDADE").toInt();
        l.BancoEmissao = v("REC_IDBANCOEMISSAO").toInt();
        l.BancoPagamento = v("REC_IDBANCOPAGTO").toInt();
        l.ValorOriginal = VariantParaMoeda(v("REC_VALOR"));
        l.ValorRestante = VariantParaMoeda(v("REC_VALOR_RESTANTE"));
        // Needed only for the calculation; these values do not go into the line themselves.
        TCondicoesFinanceirasRelacaoTitulos cond;
        cond.Situacao = VariantParaTexto(v("REC_SITUACAO"));
        cond.TipoJuro = VariantParaTexto(v("REC_TPJURO"));
        cond.PeriodicidadeJuro = VariantParaTexto(v("REC_TPTAXAJURO"));
        cond.TipoDesconto = VariantParaTexto(v("REC_TPDESCONTO"));
        cond.JurosInformados = VariantParaMoeda(v("REC_VLRJURO"));
        cond.DescontoInformado = VariantParaMoeda(v("REC_VLRDESCONTO"));
        cond.Amortizado = VariantParaMoeda(v("REC_VALOR_AMORTIZADO"));
        cond.ValidadeDesconto = Data(v("REC_DTVENCDESCONTO"));
        // Comes last because it reads the dates and values just stored in the line.
        CalcularValoresRelacaoTitulosReceber(l, cond, hoje);
        d.Titulos.append(std::move(l));
    }
    // The title query is finished with before the phone query opens on the same connection.
    q.Close();
    if (f.IncluirTelefones) {
        // Each customer's phones once per call, also when he has none.
        QHash<int, QVector<TTelefoneRelacaoTitulosReceber>> cache;
        Query fones(c);
        fones.SetSQL(QStringLiteral(
            "select T.TPF_DESCRICAO, F.CLIF_FONE from TBCLIFONE F join TBTIPOFONE "
            "T on T.TPF_IDTIPOFONE = F.CLIF_TIPO where F.CLIF_IDCLIENTE = :Cliente"));
        for (TLinhaRelacaoTitulosReceber& l : d.Titulos) {
            // Three titles of one customer cost a single query: the first stores the list, the
            // other two find it. An empty list is stored too, so a customer without phones is not
            // asked for again.
            auto it = cache.find(l.Cliente);
            if (it == cache.end()) {
                QVector<TTelefoneRelacaoTitulosReceber> lista;
                fones.ParamByName("Cliente").SetAsInteger(l.Cliente);
                fones.Open();
                for (; !fones.Eof(); fones.Next())
                    lista.append({VariantParaTexto(fones.Fields(0).Value()),
                                  VariantParaTexto(fones.Fields(1).Value())});
                fones.Close();
                ++FConsultasTelefone;
                // Leaves the iterator on the new entry, so the line below works for both a found
                // and a newly read customer.
                it = cache.insert(l.Cliente, lista);
            }
            l.Telefones = *it;
        }
    }
    return d;
}

// Works on its own copy of the filters, in a fixed order: normalise, check, query. An empty result
// is returned as it is, with no exception raised here.
TDadosRelacaoTitulosReceber ConsultarRelacaoTitulosReceber(IConsultaRelacaoTitulosReceber& Consulta,
                                                           TFiltrosRelacaoTitulosReceber f) {
    f.Cidade = f.Cidade.trimmed();
    // This format does not use nature, bank, city or phones. They are cleared before the checks,
    // so a request with nothing but a nature is refused here as having no filter.
    if (f.Formato == TFormatoRelacaoTitulosReceber::frPorCliente) {
        f.Ordem = TOrdemRelacaoTitulosReceber::orCliente;
        f.Natureza = f.BancoEmissao = 0;
        f.Cidade.clear();
        f.IncluirTelefones = false;
    }
    // True when exactly one of the dates is given. Past this point a valid start implies a valid
    // end, on which the next comparison relies.
    if (f.Inicio.isValid() != f.Fim.isValid())
        throw framework::EArgumentException(kMsgInformeDatasPeriodoPagar);
    if (f.Inicio.isValid() && f.Inicio > f.Fim)
        throw framework::EArgumentException(kMsgDataInicialAnteriorPagar);
    // Avoids listing the whole table by accident; asking for reversals only is restriction enough
    // by itself.
    if (!f.SomenteEstornos && !f.Inicio.isValid() &&
        f.Situacao == TSituacaoRelacaoTitulosReceber::srTodas && f.Cliente < 1 && f.Natureza < 1 &&
        f.BancoEmissao < 1 && f.Cidade.isEmpty())
        throw framework::EArgumentException(kMsgInformeUmFiltroPagar);
    return Consulta.Consultar(f);
}

TConsultaTotaisRecebidosPorDiaFireDAC::TConsultaTotaisRecebidosPorDiaFireDAC(
    const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// Selects by settlement moment but groups by receipt date, so a listed day may fall outside the
// period when the two differ. A title of 100 with 40 amortised, 3 of interest and 1 of discount
// adds 62 to its day.
TDadosTotaisRecebidosPorDia TConsultaTotaisRecebidosPorDiaFireDAC::Consultar(const QDate& Inicio,
                                                                             const QDate& Fim) {
    TDadosTotaisRecebidosPorDia d;
    Connection c(FDefinicao);
    LerEmpresa(c, d);
    Query q(c);
    // What came in at settlement: the amortised part came in on another day.
    q.SetSQL(QStringLiteral(
        "select REC_DTRECEBIMENTO, sum(coalesce(REC_VALOR, 0) - coalesce(REC_VALOR_AMORTIZADO, "
        "0) + coalesce(REC_VLRJURO, 0) - coalesce(REC_VLRDESCONTO, 0) - "
        "coalesce(REC_VALOR_RESTANTE, 0)) as VL_RECEBIDO from TBCONTAR where REC_SITUACAO = 'L' "
        "and REC_DTQUITACAO >= :Inicio and REC_DTQUITACAO < :FimExclusivo group by "
        "REC_DTRECEBIMENTO order by REC_DTRECEBIMENTO"));
    // The end day counts whole, through an exclusive bound at the next midnight.
    q.ParamByName("Inicio").SetValue(QDateTime(Inicio, QTime(0, 0)));
    q.ParamByName("FimExclusivo").SetValue(QDateTime(Fim.addDays(1), QTime(0, 0)));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // Settled titles without a receipt date form one group with a null date; it is kept,
        // marked by the false flag, so its amount is not lost from the totals.
        const QDate dia = Data(q.Fields(0).Value());
        d.Dias.append({dia, dia.isValid(), VariantParaMoeda(q.Fields(1).Value())});
    }
    q.Close();
    return d;
}

// Unlike the title list, both dates are required here, since the period is the only filter. The
// same day twice is accepted and gives that single day.
TDadosTotaisRecebidosPorDia ConsultarTotaisRecebidosPorDia(IConsultaTotaisRecebidosPorDia& Consulta,
                                                           const QDate& Inicio, const QDate& Fim) {
    if (!Inicio.isValid() || !Fim.isValid())
        throw framework::EArgumentException(QString::fromUtf8("Informe as datas inicial e final."));
    if (Inicio > Fim)
        throw framework::EArgumentException(kMsgDataInicialAnteriorPagar);
    return Consulta.Consultar(Inicio, Fim);
}

}  // namespace finance
