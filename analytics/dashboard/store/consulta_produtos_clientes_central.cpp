/*
 * Builds the products page and the customers page of the dashboard. Both first reduce the sales
 * history up to today into working tables, then run their cards, charts and detail on those tables
 * through one TLeituraCentral, so the heavy history read is not repeated for each statement. The
 * tables must be emptied and filled before the first statement that reads them. Sales of the
 * filter's period are picked out of the history with :Inicio and :FimExclusivo, while inactivity
 * is measured back from the reference day. The cards and the detail's cuts repeat the same
 * conditions and have to change together.
 */
#include "analytics/dashboard/store/consulta_produtos_clientes_central.h"

#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/store/leitura_central.h"
#include "analytics/dashboard/store/sql_vendas_central.h"
#include "platform/base/format_settings.h"
#include "platform/db/query.h"
#include "platform/report/display_format.h"

namespace analytics {

namespace {

using F = TFormatoMedidaCentral;

// Replaces the whole page and stamps it with today's date and time, so nothing from an earlier
// read remains. It has to run before the page receives any content.
void Carimbar(TPaginaCentral& Pagina) {
    Pagina = TPaginaCentral();
    Pagina.Referencia = QDate::currentDate();
    Pagina.AtualizadoEm = QDateTime::currentDateTime();
}

// The base without its closing line break, ready for a further table after a comma.
QString Aberto(QString Texto) {
    // Relies on the text ending in exactly one line break: ")\n" becomes "),\n".
    Texto.chop(1);
    return Texto + QStringLiteral(",\n");
}

// The last day that still counts as inactive. With 90 days and a reference of 31 March 2026 it is
// 31 December 2025; the comparisons use "<=", so a last sale on that very day is inactive and one
// on 1 January is not.
const char* const kLimiteInatividade =
    "dateadd(-cast(:Inatividade as integer) day to cast(:Referencia as date))";

// Puts the limit expression in place of each {L}; the resulting statement then needs :Inatividade
// and :Referencia.
QString ComLimite(const char* texto) {
    return QString::fromUtf8(texto).replace(QStringLiteral("{L}"),
                                            QString::fromLatin1(kLimiteInatividade));
}

// Each product's last sale in the history and its period's sums, once per page into the
// read's working table (every active product too, sold or not). For the cards alone only
// whether a product sold after the inactivity limit counts: then the sales of the inactivity
// window alone are read, the last sale is the window's (none: no sale after the limit) and the
// sums are left at zero.
QString SQLVendidoProdutos(bool SoJanela) {
    QString base = SQLHistoricoVendasCentral();
    // The window starts the day after the limit: with 90 days and a reference of 31 March 2026 it
    // reads from 1 January. Any sale found there proves the product active, and none leaves ULTIMA
    // null, which SQLProdutos also takes as not sold. The text replaced is the start date written
    // by SQLHistoricoVendasCentral, so the two literals must stay equal.
    if (SoJanela)
        base = SubstituirContado(base, QStringLiteral(">= date '1900-01-01'"),
                                 QStringLiteral(">= dateadd(1 - cast(:Inatividade as integer) day "
                                                "to cast(:Referencia as date))"),
                                 3);
    // The added rows with a null date give each active product a line even without sales. They do
    // not disturb the figures: max ignores the null, and a null date fails the period test, so the
    // sums add 0. A product that was not sold ends as its code, null, 0 and 0. The full form takes
    // the last sale from the whole history but sums only the period.
    return QStringLiteral(
               "insert into TMP_CENTRAL_PRODUTO (PRODUTO, ULTIMA, QUANTIDADE, VALOR)\n") +
           Aberto(SQLItensSemNomesCentral(base)) +
           QStringLiteral(
               "HistoricoProdutos (PRODUTO, EMISSAO, QUANTIDADE, VALOR) as (\n"
               "  select PRODUTO, EMISSAO, QUANTIDADE, VALOR from Movimento\n"
               "  union all\n"
               "  select PROD_IDPRODUTO, cast(null as timestamp), 0, 0 from TBPRODUTO where "
               "PROD_ATIVO = 'S'\n"
               ")\n") +
           (SoJanela ? QStringLiteral("select PRODUTO, max(cast(EMISSAO as date)), 0, 0\n")
                     : QStringLiteral("select PRODUTO, max(cast(EMISSAO as date)), "
                                      "sum(iif(EMISSAO >= :Inicio and EMISSAO < :FimExclusivo, "
                                      "QUANTIDADE, 0)), sum(iif(EMISSAO >= :Inicio and EMISSAO "
                                      "< :FimExclusivo, VALOR, 0))\n")) +
           QStringLiteral("from HistoricoProdutos group by PRODUTO");
}

// The products of the page from the working table filled by SQLVendidoProdutos.
QString SQLProdutos() {
    // The "where" on PROD_ATIVO drops sold products that are inactive or have no record, in spite
    // of the left join. Department -1 means all and -2 means products without one; a negative
    // brand or product means all. Stock is entries less exits. VENCIMENTO is the earliest expiry
    // on an entry not cancelled, from the reference day to 30 days on. BAIXO needs a minimum above
    // zero: stock 5 with minimum 5 is low, with minimum 0 it is not. PARADO needs stock, a
    // registration no later than the limit, and no sale after it.
    return ComLimite(
        "with Vendido (PRODUTO, ULTIMA, QUANTIDADE, VALOR) as (\n"
        "  select PRODUTO, ULTIMA, QUANTIDADE, VALOR from TMP_CENTRAL_PRODUTO\n"
        "),\n"
        "Produtos (CODIGO, DESCRICAO, UNIDADE, ESTOQUE, CUSTO, MINIMO, CADASTRO, ULTIMA, "
        "QUANTIDADE, VALOR, VENCIMENTO) as (\n"
        "  select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_IDUNIDADE, "
        "coalesce(P.PROD_QTENTRADAS, 0) - coalesce(P.PROD_QTSAIDAS, 0), P.PROD_VLRCOMPRA, "
        "coalesce(P.PROD_ESTMINIMO, 0), P.PROD_DTCADASTRO, V.ULTIMA, "
        "coalesce(V.QUANTIDADE, 0), coalesce(V.VALOR, 0),\n"
        "    (select min(EI.NFEI_DTVENCIMENTO) from TBNFENTRADAITEM EI inner join "
        "TBNFENTRADA E on E.NFE_IDNFENTRADA = EI.NFEI_IDNFENTRADA where EI.NFEI_IDPRODUTO = "
        "P.PROD_IDPRODUTO and E.NFE_CANCELADO = 'N' and EI.NFEI_DTVENCIMENTO between "
        "cast(:Referencia as date) and dateadd(30 day to cast(:Referencia as date)))\n"
        "  from Vendido V\n"
        "  left join TBPRODUTO P on P.PROD_IDPRODUTO = V.PRODUTO\n"
        "  where P.PROD_ATIVO = 'S'\n"
        "    and (cast(:Departamento as integer) = -1 or coalesce(P.PROD_IDDEPARTAMENTO, "
        "-2) = :Departamento)\n"
        "    and (cast(:Marca as integer) < 0 or P.PROD_IDMARCA = :Marca)\n"
        "    and (cast(:Produto as integer) < 0 or P.PROD_IDPRODUTO = :Produto)\n"
        "),\n"
        "Classificados (CODIGO, DESCRICAO, UNIDADE, ESTOQUE, CUSTO, MINIMO, CADASTRO, "
        "ULTIMA, QUANTIDADE, VALOR, VENCIMENTO, BAIXO, PARADO, VENCE) as (\n"
        "  select CODIGO, DESCRICAO, UNIDADE, ESTOQUE, CUSTO, MINIMO, CADASTRO, ULTIMA, "
        "QUANTIDADE, VALOR, VENCIMENTO,\n"
        "    iif(ESTOQUE <= MINIMO and MINIMO > 0, 1, 0),\n"
        "    iif(ESTOQUE > 0 and cast(CADASTRO as date) <= {L} and (ULTIMA is null or "
        "ULTIMA <= {L}), 1, 0),\n"
        "    iif(ESTOQUE > 0 and VENCIMENTO is not null, 1, 0)\n"
        "  from Produtos\n"
        ")\n");
}

// Card and chart values are Currency, so counts are converted too.
Currency Inteiro(qint64 n) {
    return Currency::FromInt(n);
}

}  // namespace

// Widens the period's sales statement to the whole history. The lower bound becomes 1900 and the
// upper one the day after the reference, exclusive, so sales made at any hour of the reference day
// are included, whatever period the filter has.
QString SQLHistoricoVendasCentral() {
    QString t = SubstituirContado(SQLItensVendasCentral(), QStringLiteral(">= :Inicio"),
                                  QStringLiteral(">= date '1900-01-01'"), 3);
    return SubstituirContado(t, QStringLiteral("< :FimExclusivo"),
                             QStringLiteral("< dateadd(1 day to cast(:Referencia as date))"), 3);
}

// Fills the working table, reads the four cards in one statement and, unless only the summary is
// wanted, goes on to the ranking, the action chart and the detail.
void LerProdutosCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                        TPaginaCentral& Pagina) {
    Carimbar(Pagina);
    const int janela = DiasInatividadeCentral(Filtro.DiasInatividade);
    TLeituraCentral leitura(Definicao, Filtro);
    // Emptied before the insert, so that rows of an earlier read are not counted again.
    leitura.Executar(QStringLiteral("delete from TMP_CENTRAL_PRODUTO"));
    leitura.Executar(SQLVendidoProdutos(Filtro.SomenteResumo));
    const QString p = SQLProdutos();
    // Stock times cost is summed in double precision and turned into Currency once, so rounding
    // falls on the total and not on each product. PARADO, BAIXO and VENCE are 0 or 1, so their
    // sums are counts of products, and one product can be in more than one.
    leitura.Abrir(
        p + QStringLiteral("select coalesce(sum(cast(ESTOQUE as double precision) * CUSTO), 0), "
                           "coalesce(sum(PARADO), 0), coalesce(sum(BAIXO), 0), "
                           "coalesce(sum(VENCE), 0) from Classificados"));
    platform::db::Query& q = leitura.Consulta();
    const Currency estoque = Currency::FromDoubleBankers(q.Fields(0).AsFloat());
    const qint64 parado = q.Fields(1).AsLargeInt();
    const qint64 baixo = q.Fields(2).AsLargeInt();
    const qint64 vence = q.Fields(3).AsLargeInt();
    q.Close();
    TIndicadorCentral* cards = Pagina.Indicadores;
    CriarIndicadorCentral(cards[0], QStringLiteral("Estoque a custo atual"), F::fmMoeda, estoque,
                          QStringLiteral("Produtos ativos; saldo atual"));
    CriarIndicadorCentral(
        cards[1], QString::fromUtf8("Sem venda há %1 dias").arg(janela), F::fmInteiro,
        Inteiro(parado),
        QString::fromUtf8("Com estoque e cadastro há pelo menos %1 dias").arg(janela));
    CriarIndicadorCentral(cards[2], QStringLiteral("Estoque baixo"), F::fmInteiro, Inteiro(baixo),
                          QStringLiteral("Saldo menor ou igual ao mínimo cadastrado"));
    CriarIndicadorCentral(cards[3], QString::fromUtf8("Vencimento em até 30 dias"), F::fmInteiro,
                          Inteiro(vence),
                          QString::fromUtf8("Registro na entrada; conferir estoque físico"));
    // The read must end here for a summary: the working table was then filled with quantities and
    // values of zero, and with last sales from the window alone, which the ranking and the detail
    // cannot use.
    if (Filtro.SomenteResumo)
        return;

    const bool quantidade = Filtro.RankingProduto == TRankingProdutoCentral::rpQuantidade;
    const QString m = quantidade ? QStringLiteral("QUANTIDADE") : QStringLiteral("VALOR");
    // The argument fills all three places of %1, so the same column filters, ranks and is shown.
    // Products with zero are left out, and equal values are ordered by code to keep the result
    // stable.
    Pagina.Principal = leitura.Grafico(
        p + QStringLiteral("select first 10 DESCRICAO || ' (' || coalesce(UNIDADE, '?') || ')', "
                           "CODIGO, %1 from Classificados where %1 <> 0 order by %1 desc, CODIGO")
                .arg(m),
        quantidade ? QStringLiteral("Produtos mais vendidos (quantidade por unidade)")
                   : QStringLiteral("Produtos mais vendidos (valor)"),
        true, false);
    // Quantities may have fractions, so this ranking is shown with the decimal format.
    if (quantidade)
        Pagina.Principal.Formato = F::fmDecimal;
    // Where to act: the three counts of the cards, not read again.
    Pagina.Complementar.Titulo = QStringLiteral("Onde agir (quantidade de produtos)");
    Pagina.Complementar.Horizontal = true;
    // The keys are the same codes that the detail accepts below as cuts, and also the names of the
    // flag columns in Classificados.
    Pagina.Complementar.Pontos = {
        {QStringLiteral("BAIXO"), QStringLiteral("Estoque baixo"), Inteiro(baixo), Currency()},
        {QStringLiteral("PARADO"), QStringLiteral("Sem venda na janela"), Inteiro(parado),
         Currency()},
        {QStringLiteral("VENCE"), QString::fromUtf8("Vencimento próximo"), Inteiro(vence),
         Currency()}};
    Pagina.Complementar.Formato = F::fmInteiro;

    QString corte;
    // The cut becomes a column name, which cannot be a statement parameter, so only these three
    // exact names enter the text. Any other value leaves the detail without a condition.
    if (Filtro.Recorte == QLatin1String("BAIXO") || Filtro.Recorte == QLatin1String("PARADO") ||
        Filtro.Recorte == QLatin1String("VENCE"))
        corte = QStringLiteral(" where %1 = 1").arg(Filtro.Recorte);
    // With stock 60, 30 sold and :Dias at 30, the coverage is 60 * 30 / 30 = 60 days and the daily
    // average is 1. Without sales the coverage is null, which also avoids dividing by zero. The
    // first situation that fits wins: negative stock, no stock, low stock, and otherwise
    // 'Acompanhar'. The ten formats follow the order of the columns.
    Pagina.Detalhe = leitura.Detalhe(
        p +
            QString::fromUtf8(
                " /* RESULTADO */ select CODIGO as \"Código\", DESCRICAO as \"Produto\", UNIDADE "
                "as \"Unidade\", ESTOQUE as \"Estoque atual\", QUANTIDADE as \"Vendido no "
                "período\", iif(QUANTIDADE > 0, cast(ESTOQUE * cast(:Dias as integer) / "
                "QUANTIDADE as numeric(18, 2)), null) as \"Cobertura (dias)\", ULTIMA as \"Última "
                "venda\", VENCIMENTO as \"Vencimento na entrada\", cast(QUANTIDADE / "
                "cast(:Dias as integer) as numeric(18, 4)) as \"Média diária\", trim(iif(ESTOQUE < "
                "0, "
                "'Estoque negativo', iif(ESTOQUE = 0, 'Sem estoque', iif(BAIXO = 1, 'Estoque "
                "baixo', 'Acompanhar')))) as \"Situação\" from Classificados") +
            corte + QStringLiteral(" order by DESCRICAO, CODIGO"),
        QString::fromUtf8("Reposição e cobertura estimada"), {},
        {F::fmInteiro, F::fmTexto, F::fmTexto, F::fmDecimal, F::fmDecimal, F::fmDecimal, F::fmData,
         F::fmData, F::fmDecimal, F::fmTexto});
    Pagina.Contexto = QString::fromUtf8("Inatividade: %1 dias. ").arg(janela) +
                      QString::fromUtf8(
                          "Estoque atual e histórico comercial até hoje. Cobertura estimada em "
                          "dias corridos; sem vendas = sem base. Vencimento na entrada não "
                          "comprova saldo por lote.");
}

// Goes from sale items to documents, from documents to one row per customer, and reads the cards,
// the ranking and the detail from those rows. Only the identification chart goes back to the
// period's sales, because it also needs the sales without a customer.
void LerClientesCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                        TPaginaCentral& Pagina) {
    Carimbar(Pagina);
    const int janela = DiasInatividadeCentral(Filtro.DiasInatividade);
    TLeituraCentral leitura(Definicao, Filtro);
    // The history's documents of customers, then each identified customer's figures, once
    // per page into the read's working tables (a document's items share its date and
    // customer); the page's statements read the customers with their names.
    leitura.Executar(QStringLiteral("delete from TMP_CENTRAL_DOCUMENTO"));
    // Both tables are emptied first and then filled in order, since the customers' figures are
    // computed from the documents.
    leitura.Executar(QStringLiteral("delete from TMP_CENTRAL_CLIENTE"));
    // Aberto leaves the text ready for another table; here no table follows, so chopped(2) takes
    // its ",\n" off again before the select. Items are grouped into one row per document, and
    // sales without a customer code above zero are left out.
    leitura.Executar(
        QStringLiteral("insert into TMP_CENTRAL_DOCUMENTO (CLIENTE, ORIGEM, SERIE, DOCUMENTO, "
                       "EMISSAO, VALOR)\n") +
        Aberto(SQLItensSemNomesCentral(SQLHistoricoVendasCentral())).chopped(2) +
        QStringLiteral("\nselect CLIENTE, ORIGEM, SERIE, DOCUMENTO, max(EMISSAO), sum(VALOR) from "
                       "Movimento where CLIENTE > 0 group by CLIENTE, ORIGEM, SERIE, DOCUMENTO"));
    // Documents are first added up by day, so DIAS_COMPRA counts days and not documents: two
    // purchases on 2 March and one on 9 March give 2 for March. Customers without a record in
    // TBCLIENTE are dropped. The first and last dates cover the whole history, the value and the
    // days only the period. VALOR_ULTIMA is the value of the latest single document, not of the
    // whole last day.
    leitura.Executar(QStringLiteral(
        "insert into TMP_CENTRAL_CLIENTE (CLIENTE, PRIMEIRA, ULTIMA, VALOR, DIAS_COMPRA, "
        "VALOR_ULTIMA)\n"
        "with DiasCliente (CLIENTE, DIA, VALOR) as (\n"
        "  select D.CLIENTE, cast(D.EMISSAO as date), sum(D.VALOR) from TMP_CENTRAL_DOCUMENTO D "
        "where exists (select 1 from TBCLIENTE CL where CL.CLI_IDCLIENTE = D.CLIENTE) group by "
        "D.CLIENTE, cast(D.EMISSAO as date)\n"
        "),\n"
        "Figuras (CLIENTE, PRIMEIRA, ULTIMA, VALOR, DIAS_COMPRA) as (\n"
        "  select CLIENTE, min(DIA), max(DIA), coalesce(sum(iif(DIA >= :Inicio and DIA < "
        ":FimExclusivo, VALOR, 0)), 0), sum(iif(DIA >= :Inicio and DIA < :FimExclusivo, 1, 0))\n"
        "  from DiasCliente group by CLIENTE\n"
        "),\n"
        // The latest document of each customer, ranked once. Every customer with figures has
        // one, so the inner join (by hash) keeps the same customers an outer join would, which
        // would rank the documents again for each customer.
        "UltimaCompra (CLIENTE, VALOR) as (\n"
        "  select CLIENTE, VALOR from (select CLIENTE, VALOR, row_number() over (partition by "
        "CLIENTE order by EMISSAO desc, ORIGEM desc, SERIE desc, DOCUMENTO desc) as ORDEM from "
        "TMP_CENTRAL_DOCUMENTO) where ORDEM = 1\n"
        ")\n"
        "select K.CLIENTE, K.PRIMEIRA, K.ULTIMA, K.VALOR, K.DIAS_COMPRA, U.VALOR from Figuras K "
        "inner join UltimaCompra U on U.CLIENTE = K.CLIENTE"));
    // Common table put in front of the statements for the cards, the ranking and the detail. A
    // customer whose record has no name is shown as 'Sem identificação'.
    const QString c = QStringLiteral(
        "with Clientes (CLIENTE, CLIENTE_NOME, PRIMEIRA, ULTIMA, VALOR, DIAS_COMPRA, "
        "VALOR_ULTIMA) as (\n"
        "  select K.CLIENTE, coalesce(CL.CLI_RAZAOSOCIAL, 'Sem identificação'), K.PRIMEIRA, "
        "K.ULTIMA, K.VALOR, K.DIAS_COMPRA, K.VALOR_ULTIMA from TMP_CENTRAL_CLIENTE K inner join "
        "TBCLIENTE CL on CL.CLI_IDCLIENTE = K.CLIENTE\n"
        ")\n");
    // The cards overlap, as each tests its own condition. A customer is new when the first
    // purchase in the history falls in the period. Inactivity looks only at the last purchase, so
    // customers who bought nothing in the period are counted there too.
    leitura.Abrir(c +
                  ComLimite("select coalesce(sum(iif(DIAS_COMPRA > 0, 1, 0)), 0), "
                            "coalesce(sum(iif(PRIMEIRA >= :Inicio and PRIMEIRA < :FimExclusivo, 1, "
                            "0)), 0), coalesce(sum(iif(DIAS_COMPRA >= 2, 1, 0)), 0), "
                            "coalesce(sum(iif(ULTIMA <= {L}, 1, 0)), 0) from Clientes"));
    platform::db::Query& q = leitura.Consulta();
    const qint64 compraram = q.Fields(0).AsLargeInt();
    const qint64 novos = q.Fields(1).AsLargeInt();
    const qint64 recorrentes = q.Fields(2).AsLargeInt();
    const qint64 inativos = q.Fields(3).AsLargeInt();
    q.Close();
    TIndicadorCentral* cards = Pagina.Indicadores;
    CriarIndicadorCentral(cards[0], QStringLiteral("Clientes que compraram"), F::fmInteiro,
                          Inteiro(compraram), {});
    CriarIndicadorCentral(cards[1], QString::fromUtf8("Primeira compra no período"), F::fmInteiro,
                          Inteiro(novos), QString::fromUtf8("Primeira no histórico disponível"));
    CriarIndicadorCentral(cards[2], QStringLiteral("Compraram em 2 ou mais dias"), F::fmInteiro,
                          Inteiro(recorrentes), {});
    CriarIndicadorCentral(cards[3], QString::fromUtf8("Sem compra há %1 dias").arg(janela),
                          F::fmInteiro, Inteiro(inativos),
                          QString::fromUtf8("Referência: posição atual"));

    // The filter is on purchase days and not on value, so a customer who bought in the period
    // stays eligible even if the value nets to zero.
    Pagina.Principal = leitura.Grafico(
        c + QStringLiteral("select first 10 CLIENTE_NOME, CLIENTE, VALOR from Clientes where "
                           "DIAS_COMPRA > 0 order by VALOR desc, CLIENTE"),
        QStringLiteral("Clientes com maior valor de compra"), true, false);
    // Identification over the period only: both sums from one statement, each customer's
    // identification looked up once.
    QString periodo = SQLItensSemNomesCentral(SQLItensVendasCentral());
    // Drops the last line break so that PorCliente can follow after a comma in the same "with".
    periodo.chop(1);
    // A sale whose customer has no record finds a null CLI_IDCLIENTE; the test "> 0" is then not
    // true, so its value goes to the unidentified sum. The two sums together therefore cover the
    // whole value of the period.
    leitura.Abrir(periodo +
                  QStringLiteral(",\n"
                                 "PorCliente (CLIENTE, VALOR) as (select CLIENTE, sum(VALOR) from "
                                 "Movimento group by CLIENTE)\n"
                                 "select coalesce(sum(iif(CL.CLI_IDCLIENTE > 0, X.VALOR, 0)), 0), "
                                 "coalesce(sum(iif(CL.CLI_IDCLIENTE > 0, 0, X.VALOR)), 0) from "
                                 "PorCliente X left join TBCLIENTE CL on CL.CLI_IDCLIENTE = "
                                 "X.CLIENTE"));
    Pagina.Complementar.Titulo = QString::fromUtf8("Identificação das vendas (valor)");
    Pagina.Complementar.Horizontal = true;
    // Both values are taken while the query is still open; it is closed right after.
    Pagina.Complementar.Pontos = {
        {QStringLiteral("IDENTIFICADO"), QString::fromUtf8("Com identificação"),
         leitura.Consulta().Fields(0).AsCurrency(), Currency()},
        {QStringLiteral("ANONIMO"), QString::fromUtf8("Sem identificação"),
         leitura.Consulta().Fields(1).AsCurrency(), Currency()}};
    leitura.Consulta().Close();
    if (Pagina.Complementar.Pontos.size() == 2) {
        const Currency identificado = Pagina.Complementar.Pontos[0].Valor;
        const Currency total = identificado + Pagina.Complementar.Pontos[1].Valor;
        // With no positive total there is no share to compute and the division is avoided.
        // Otherwise 750 identified out of 1000 gives 750 * 100 / 1000 = 75, shown as "75,0%" with
        // the Brazilian decimal comma.
        if (total <= Currency())
            Pagina.Complementar.Titulo = QString::fromUtf8("Identificação das vendas: sem base");
        else
            Pagina.Complementar.Titulo =
                QStringLiteral("Vendas identificadas: %1% do valor")
                    .arg(platform::report::FormatFloat(
                        QStringLiteral("0.0"), (identificado * qint64(100)) / total,
                        platform::base::TFormatSettings::Brazilian()));
    }

    // By default the detail lists those who bought in the period. Each cut replaces this condition
    // instead of adding to it, so INATIVOS can list customers without purchases in the period. The
    // four conditions are those of the cards, so the rows match the card's count; an unknown cut
    // keeps the default.
    QString corte = QStringLiteral(" where DIAS_COMPRA > 0");
    if (Filtro.Recorte == QLatin1String("INATIVOS"))
        corte = ComLimite(" where ULTIMA <= {L}");
    else if (Filtro.Recorte == QLatin1String("NOVOS"))
        corte = QStringLiteral(" where PRIMEIRA >= :Inicio and PRIMEIRA < :FimExclusivo");
    else if (Filtro.Recorte == QLatin1String("RECORRENTES"))
        corte = QStringLiteral(" where DIAS_COMPRA >= 2");
    // Days without purchase run from the last purchase in the history to the reference day, not to
    // the end of the period. Equal values are ordered by customer code. The eight formats follow
    // the order of the selected columns.
    Pagina.Detalhe = leitura.Detalhe(
        c +
            QString::fromUtf8(
                " /* RESULTADO */ select K.CLIENTE as \"Código\", K.CLIENTE_NOME as \"Cliente\", "
                "K.PRIMEIRA as \"Primeira compra\", K.ULTIMA as \"Última compra\", "
                "datediff(day from K.ULTIMA to cast(:Referencia as date)) as \"Dias sem compra\", "
                "K.DIAS_COMPRA as \"Dias de compra no período\", K.VALOR as \"Valor no "
                "período\", K.VALOR_ULTIMA as \"Valor da última compra\" from Clientes K") +
            corte + QStringLiteral(" order by K.VALOR desc, K.CLIENTE"),
        QStringLiteral("Clientes para acompanhar"), {},
        {F::fmInteiro, F::fmTexto, F::fmData, F::fmData, F::fmInteiro, F::fmInteiro, F::fmMoeda,
         F::fmMoeda});
    Pagina.Contexto = QString::fromUtf8("Inatividade: %1 dias. ").arg(janela) +
                      QString::fromUtf8(
                          "Compras identificadas no histórico disponível até hoje. Primeira "
                          "compra não é data de cadastro. Inatividade apurada na posição atual.");
}

}  // namespace analytics
