/*
 * Fills the sales, returns and cancellations pages of the dashboard and the selectors shown with
 * each section. Each reader clears the page, then runs its statements one after another on the
 * single query of a TLeituraCentral, which carries the filter. The statements extend a shared base
 * that ends in the item rows called Movimento: they group these by document, day, product or
 * seller before counting or listing. The cards come from the totals, and the charts and lists from
 * further statements. The selectors depend on the page's section, which has to be set after a
 * reader has cleared the page.
 */
#include "analytics/dashboard/store/consulta_vendas_central.h"

#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/store/leitura_central.h"
#include "analytics/dashboard/store/sql_vendas_central.h"
#include "platform/base/format_settings.h"
#include "platform/db/query.h"
#include "platform/report/display_format.h"

namespace analytics {

namespace {

using F = TFormatoMedidaCentral;

// Replaces the whole page, so nothing of an earlier read survives in a part that this read skips.
// It also wipes what the caller had put there, such as Secao, which CarregarSeletoresCentral needs
// later.
void Carimbar(TPaginaCentral& Pagina) {
    Pagina = TPaginaCentral();
    Pagina.Referencia = QDate::currentDate();
    Pagina.AtualizadoEm = QDateTime::currentDateTime();
}

// Sums over the rows LerDias reads. Documentos counts documents, not items, and is the divisor of
// the average ticket.
struct TTotaisVendas {
    Currency Valor;
    qint64 Documentos = 0;
    Currency Desconto;
};

// The period's documents, each day's sums and count: the totals and the daily chart from one
// statement (a document's items share its date).
QString SQLDiasVendas() {
    QString t = SQLItensSemNomesCentral(SQLItensVendasCentral());
    // Cuts the last character of the base so that the text added next, starting with a comma,
    // continues its list of common table expressions.
    t.chop(1);
    // Two groupings in a row: first one row per document, then one per day. Without the first,
    // count(*) would count items; a document with three items of 10 has to give one document of
    // 30. min(EMISSAO) picks a single date for each document.
    return t + QStringLiteral(
                   ",\n"
                   "DocumentosDia (EMISSAO, VALOR, DESCONTO) as (\n"
                   "  select min(EMISSAO), sum(VALOR), sum(DESCONTO) from Movimento group by "
                   "ORIGEM, SERIE, DOCUMENTO\n"
                   ")\n"
                   "select cast(EMISSAO as date), sum(VALOR), count(*), sum(DESCONTO) from "
                   "DocumentosDia group by cast(EMISSAO as date)");
}

// Reads the period's totals and adds each day's sum to the point at (day - Inicio).
TTotaisVendas LerDias(TLeituraCentral& Leitura, const QDate& Inicio, QVector<TPontoCentral>& Pontos,
                      bool Anterior) {
    // Built once and reused for both periods: the text is the same, and only the filter held by
    // Leitura differs.
    static const QString sql = SQLDiasVendas();
    TTotaisVendas t;
    Leitura.Abrir(sql);
    platform::db::Query& q = Leitura.Consulta();
    for (; !q.Eof(); q.Next()) {
        const Currency valor = q.Fields(1).AsCurrency();
        // The totals are added before the range check below, so a day without a point on the chart
        // still counts in the cards.
        t.Valor += valor;
        t.Documentos += q.Fields(2).AsLargeInt();
        t.Desconto += q.Fields(3).AsCurrency();
        // The position is the distance from the start of the period being read: with a start on 1
        // March, 4 March goes to point 3. The previous period is read with its own start, so its
        // first day lands on point 0 as well and the two lines overlap day by day.
        const qint64 i = Inicio.daysTo(q.Fields(0).AsDate());
        if (i < 0 || i >= Pontos.size())
            continue;
        (Anterior ? Pontos[i].Anterior : Pontos[i].Valor) += valor;
    }
    // Leitura has one query for all its statements, so it is closed before the next one is opened.
    q.Close();
    return t;
}

// The card's variation against the previous figure, and its observation.
void Comparar(TIndicadorCentral& Indicador, Currency Atual, Currency Anterior) {
    const TRazaoCentral v = VariacaoCentral(Atual, Anterior);
    Indicador.VariacaoDisponivel = v.Disponivel;
    Indicador.Variacao = v.Percentual;
    Indicador.Observacao = v.Disponivel ? platform::report::FormatFloat(
                                              QStringLiteral("+0.0%;-0.0%;0.0%"), v.Percentual,
                                              platform::base::TFormatSettings::Brazilian())
                                        : QString::fromUtf8("Sem base de comparação");
}

// The filter of the previous period (a chosen day moves back with it).
TFiltroCentral FiltroAnterior(const TFiltroCentral& Filtro) {
    TFiltroCentral f = Filtro;
    f.Periodo = PeriodoAnteriorCentral(Filtro.Periodo);
    if (f.Dia.isValid())
        f.Dia = f.Dia.addDays(-DiasPeriodoCentral(Filtro.Periodo));
    return f;
}

// Final select for the items of one document, added to the full base, which has the product names.
// Grouping by code alone joins repeated lines of a product into one row; max() is there to give
// name and unit a single value. The left join keeps products without a TBPRODUTO row.
const char* const kSelecaoItensDocumento =
    " /* RESULTADO */ select M.PRODUTO as \"Código\", max(M.PRODUTO_NOME) as \"Produto\", "
    "max(P.PROD_IDUNIDADE) as \"Unidade\", sum(M.QUANTIDADE) as \"Quantidade\", sum(M.VALOR) "
    "as \"Valor vendido\", sum(M.DESCONTO) as \"Desconto\" from Movimento M left join TBPRODUTO "
    "P on P.PROD_IDPRODUTO = M.PRODUTO group by M.PRODUTO order by 1";

}  // namespace

// Reads the totals and the daily chart first, then the previous period if asked for, and last the
// second chart and the list. Visao chooses departments and products for these two; otherwise they
// show sellers and documents. The order matters, since the product shares use the total read at
// the start.
void LerVendasCentral(const QString& Definicao, const TFiltroCentral& Filtro, bool Visao,
                      TPaginaCentral& Pagina) {
    Carimbar(Pagina);
    TLeituraCentral leitura(Definicao, Filtro);
    // One point per day of the period, the first on the start date.
    TGraficoCentral& principal = Pagina.Principal;
    principal.Titulo = QString::fromUtf8("Evolução das vendas");
    principal.Comparar = Filtro.Comparar;
    principal.Horizontal = false;
    const int dias = DiasPeriodoCentral(Filtro.Periodo);
    // The points are created before reading, since LerDias only adds to existing ones. Days
    // without sales return no row and so stay on the chart as zero.
    for (int i = 0; i < dias; ++i) {
        const QDate d = Filtro.Periodo.Inicio.addDays(i);
        principal.Pontos.append({d.toString(QStringLiteral("yyyy-MM-dd")),
                                 d.toString(QStringLiteral("dd/MM")), Currency(), Currency()});
    }
    const TTotaisVendas atual = LerDias(leitura, Filtro.Periodo.Inicio, principal.Pontos, false);
    const Currency ticket = TicketMedioCentral(atual.Valor, atual.Documentos);
    TIndicadorCentral* cards = Pagina.Indicadores;
    CriarIndicadorCentral(cards[0], QStringLiteral("Vendas do período"), F::fmMoeda, atual.Valor,
                          {});
    CriarIndicadorCentral(cards[1], QString::fromUtf8("Operações realizadas"), F::fmInteiro,
                          Currency::FromInt(atual.Documentos), {});
    CriarIndicadorCentral(cards[2], QString::fromUtf8("Ticket médio"), F::fmMoeda, ticket, {});
    CriarIndicadorCentral(cards[3], QStringLiteral("Descontos dos itens"), F::fmMoeda,
                          atual.Desconto, QStringLiteral("Valores registrados nos itens"));
    // The same reader is reused with the filter swapped. It has to be put back before going on, or
    // the chart and list below would show the previous period. The discounts card is not compared
    // and keeps its own observation.
    if (Filtro.Comparar) {
        const TFiltroCentral anterior = FiltroAnterior(Filtro);
        leitura.Filtro() = anterior;
        const TTotaisVendas antes =
            LerDias(leitura, anterior.Periodo.Inicio, principal.Pontos, true);
        leitura.Filtro() = Filtro;
        Comparar(cards[0], atual.Valor, antes.Valor);
        Comparar(cards[1], Currency::FromInt(atual.Documentos),
                 Currency::FromInt(antes.Documentos));
        Comparar(cards[2], ticket, TicketMedioCentral(antes.Valor, antes.Documentos));
    }

    // The charts and lists group the items first and look the names up per group.
    QString leve = SQLItensSemNomesCentral(SQLItensVendasCentral());
    leve.chop(1);
    if (Visao) {
        // The columns are label, key and value. A product without a department, or without a row
        // in TBPRODUTO, goes under the key -2, the code the department selector offers as 'Sem
        // departamento'. Grouping by label and key keeps two departments of the same name apart,
        // and the key settles ties in value.
        Pagina.Complementar = leitura.Grafico(
            leve + QStringLiteral(
                       ",\n"
                       "PorProduto (PRODUTO, VALOR) as (select PRODUTO, sum(VALOR) from Movimento "
                       "group by PRODUTO)\n"
                       "select coalesce(DP.DEP_DESCRICAO, 'Sem departamento'), "
                       "coalesce(P.PROD_IDDEPARTAMENTO, -2), sum(X.VALOR) from PorProduto X left "
                       "join TBPRODUTO P on P.PROD_IDPRODUTO = X.PRODUTO left join TBDEPARTAMENTO "
                       "DP on DP.DEP_IDDEPARTAMENTO = P.PROD_IDDEPARTAMENTO group by 1, 2 order by "
                       "3 desc, 2"),
            QStringLiteral("Vendas por departamento"), true, false);
        // The share column is selected as null only to reserve its place: the loop below fills it.
        // The number and order of the columns must match the six formats at the end of the call.
        Pagina.Detalhe = leitura.Detalhe(
            leve + QString::fromUtf8(
                       ",\n"
                       "PorProduto (PRODUTO, VALOR, QUANTIDADE) as (select PRODUTO, sum(VALOR), "
                       "sum(QUANTIDADE) from Movimento group by PRODUTO)\n"
                       " /* RESULTADO */ select X.PRODUTO as \"Código\", "
                       "coalesce(P.PROD_DESCRICAO, 'Produto sem cadastro') as \"Produto\", X.VALOR "
                       "as \"Valor vendido\", X.QUANTIDADE as \"Quantidade\", P.PROD_IDUNIDADE as "
                       "\"Unidade\", cast(null as numeric(18, 4)) as \"Participação (%)\" from "
                       "PorProduto X left join TBPRODUTO P on P.PROD_IDPRODUTO = X.PRODUTO order "
                       "by 3 desc, 1"),
            QStringLiteral("Produtos em destaque"), {},
            {F::fmInteiro, F::fmTexto, F::fmMoeda, F::fmDecimal, F::fmTexto, F::fmPercentual});
        // Each product's share of the period's sales; none without sales.
        for (TLinhaCentral& l : Pagina.Detalhe.Linhas) {
            // Cells are found by position: 2 is the value sold and 5 the share, so moving a column
            // in the select means changing these too. The divisor is the total of the whole
            // period, not the sum of the listed rows: a product with 15 out of 60 gets a quarter.
            const TRazaoCentral p = ParticipacaoCentral(l.Celulas[2].Numero, atual.Valor);
            l.Celulas[5].Nulo = !p.Disponivel;
            l.Celulas[5].Numero = p.Percentual;
        }
    } else {
        // Sales without a seller are gathered under the key -2, matching the 'Sem vendedor' option
        // of the selector. The items are summed per seller first, so the user table is joined once
        // per seller and not per item.
        Pagina.Complementar = leitura.Grafico(
            leve + QStringLiteral(
                       ",\n"
                       "PorVendedor (VENDEDOR, VALOR) as (select VENDEDOR, sum(VALOR) from "
                       "Movimento group by VENDEDOR)\n"
                       "select coalesce(U.USU_APELIDO, 'Sem vendedor'), coalesce(X.VENDEDOR, -2), "
                       "sum(X.VALOR) from PorVendedor X left join TBUSUARIO U on U.USU_IDUSUARIO = "
                       "X.VENDEDOR group by 1, 2 order by 3 desc, 2"),
            QStringLiteral("Vendas por vendedor"), true, false);
        // A chosen document replaces the list of documents by its items. The base is used whole
        // here, because a select follows directly and not another table expression.
        if (Filtro.Documento > 0) {
            Pagina.Detalhe = leitura.Detalhe(
                SQLItensVendasCentral() + QString::fromUtf8(kSelecaoItensDocumento),
                QStringLiteral("Itens do documento selecionado"), QStringLiteral("Valor vendido"),
                {F::fmInteiro, F::fmTexto, F::fmTexto, F::fmDecimal, F::fmMoeda, F::fmMoeda});
        } else {
            // Brings the items down to one row per document before joining the names; max() yields
            // one customer and one seller for each. The discount cut is applied to the document's
            // sum, so a single discounted item is enough to list it. Cards and charts are read
            // without this condition. The newest come first, and the document key fixes the order
            // of equal dates.
            Pagina.Detalhe = leitura.Detalhe(
                leve +
                    QString::fromUtf8(
                        ",\n"
                        "Documentos (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, VENDEDOR, VALOR, "
                        "DESCONTO) as (select ORIGEM, SERIE, DOCUMENTO, min(EMISSAO), "
                        "max(CLIENTE), max(VENDEDOR), sum(VALOR), sum(DESCONTO) from Movimento "
                        "group by ORIGEM, SERIE, DOCUMENTO)\n"
                        " /* RESULTADO */ select D.ORIGEM as \"Origem\", D.SERIE as \"Série\", "
                        "D.DOCUMENTO as \"Documento\", cast(D.EMISSAO as date) as \"Data\", "
                        "coalesce(CL.CLI_RAZAOSOCIAL, 'Sem identificação') as \"Cliente\", "
                        "coalesce(U.USU_APELIDO, 'Sem vendedor') as \"Vendedor\", D.VALOR as "
                        "\"Valor vendido\", D.DESCONTO as \"Desconto\" from Documentos D left join "
                        "TBCLIENTE CL on CL.CLI_IDCLIENTE = D.CLIENTE left join TBUSUARIO U on "
                        "U.USU_IDUSUARIO = D.VENDEDOR") +
                    (Filtro.Recorte == QLatin1String("DESCONTOS")
                         ? QStringLiteral(" where D.DESCONTO > 0")
                         : QString()) +
                    QStringLiteral(" order by D.EMISSAO desc, D.ORIGEM, D.SERIE, D.DOCUMENTO"),
                QStringLiteral("Documentos do período"), QStringLiteral("Valor vendido"),
                {F::fmTexto, F::fmInteiro, F::fmInteiro, F::fmData, F::fmTexto, F::fmTexto,
                 F::fmMoeda, F::fmMoeda});
        }
    }

    QString contexto = QString::fromUtf8(
        "Venda finalizada, cupom não cancelado e nota de venda independente. Devoluções são "
        "consultadas separadamente.");
    if (Filtro.Recorte == QLatin1String("DESCONTOS"))
        contexto += QString::fromUtf8(
            " Lista: documentos com desconto nos itens. Indicadores representam todo o recorte "
            "comercial.");
    if (Filtro.Dia.isValid())
        contexto += QString::fromUtf8(" Dia selecionado: ") +
                    Filtro.Dia.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.');
    if (Filtro.Produto >= 0)
        contexto += QStringLiteral(" Produto: %1.").arg(Filtro.Produto);
    if (Filtro.Cliente >= 0)
        contexto += QStringLiteral(" Cliente: %1.").arg(Filtro.Cliente);
    // Assigns instead of appending: with a document chosen, its description takes the place of all
    // the sentences gathered above.
    if (Filtro.Documento > 0)
        contexto = QString::fromUtf8(
                       "Documento %1 %2, série %3. Valores dos itens válidos. Limpar recorte "
                       "retorna à relação de documentos.")
                       .arg(Filtro.Origem)
                       .arg(Filtro.Documento)
                       .arg(Filtro.Serie);
    Pagina.Contexto = contexto;
}

// Serves two pages with one set of statements, since both bases give item rows named Movimento.
// Any modality other than returns is read as cancellations. The cards and the context are filled
// first, and the charts and the list only for the full page.
void LerMovimentosCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                          TPaginaCentral& Pagina) {
    Carimbar(Pagina);
    TLeituraCentral leitura(Definicao, Filtro);
    const bool devolucoes = Filtro.Modalidade == TModalidadeCentral::mcDevolucoes;
    QString base = devolucoes ? SQLDevolucoesCentral() : SQLCancelamentosCentral();
    const QString titulo = devolucoes ? QString::fromUtf8("Devoluções no período")
                                      : QString::fromUtf8("Operações canceladas");
    base.chop(1);
    // Adds one row per document to the base. The cards, the daily chart and the document list
    // start from it, so they agree on what counts as one occurrence.
    const QString ocorrencias =
        base + QStringLiteral(
                   ",\n"
                   "Ocorrencias (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE_NOME, VENDEDOR_NOME, "
                   "VALOR) as (\n"
                   "  select ORIGEM, SERIE, DOCUMENTO, min(EMISSAO), max(CLIENTE_NOME), "
                   "max(VENDEDOR_NOME), sum(VALOR) from Movimento group by ORIGEM, SERIE, "
                   "DOCUMENTO\n"
                   ")\n");
    // An aggregate without group by returns exactly one row even when nothing matches, so the
    // fields can be read without testing Eof. In that case sum() is null, and coalesce turns it
    // into 0.
    leitura.Abrir(ocorrencias +
                  QStringLiteral("select coalesce(sum(VALOR), 0), count(*) from Ocorrencias"));
    const Currency valor = leitura.Consulta().Fields(0).AsCurrency();
    const qint64 documentos = leitura.Consulta().Fields(1).AsLargeInt();
    leitura.Consulta().Close();
    TIndicadorCentral* cards = Pagina.Indicadores;
    CriarIndicadorCentral(cards[0], titulo, F::fmMoeda, valor, {});
    CriarIndicadorCentral(cards[1], QStringLiteral("Documentos"), F::fmInteiro,
                          Currency::FromInt(documentos), {});
    // Without documents the average is shown as zero, which avoids dividing by zero; 90 over 3
    // documents gives 30.
    CriarIndicadorCentral(cards[2], QString::fromUtf8("Média por documento"), F::fmMoeda,
                          documentos == 0 ? Currency() : valor / documentos, {});
    // A fixed zero, not a reading: it tells the user that these amounts are not taken off the
    // sales.
    CriarIndicadorCentral(cards[3], QStringLiteral("Valor deduzido das vendas"), F::fmMoeda,
                          Currency(), QStringLiteral("Consulta separada do faturamento"));
    Pagina.Contexto =
        devolucoes
            ? QString::fromUtf8(
                  "Devoluções comerciais fechadas e notas de entrada emitidas com finalidade de "
                  "devolução, sem duplicar o vínculo registrado. Não deduzidas das vendas.")
            : QString::fromUtf8(
                  "Documentos cancelados emitidos no período selecionado. A data é a emissão "
                  "original. Inclui os itens registrados nos documentos cancelados, como o "
                  "relatório de estornos; não reconstrói o valor antes de estornos parciais.");
    // The summary ends here with cards and context; the charts and the list stay empty as Carimbar
    // left them.
    if (Filtro.SomenteResumo)
        return;
    // Puts a line end back after the cut above, as here a select follows the base and not a
    // further table expression.
    const QString itens = base + QLatin1Char('\n');
    // The date serves as both label and key. Unlike the sales chart, days without occurrences get
    // no point, since the points come from the rows alone.
    Pagina.Principal = leitura.Grafico(
        ocorrencias + QStringLiteral("select cast(EMISSAO as date) as DIA, cast(EMISSAO as date) "
                                     "as CHAVE, sum(VALOR) from Ocorrencias group by 1, 2 order "
                                     "by 1"),
        titulo + QStringLiteral(" por dia"), false, false);
    // The ten products with the highest value, taken from the items because the rows per document
    // no longer hold the product. The grouping includes the name, so a code that appears under two
    // names gives two points.
    Pagina.Complementar = leitura.Grafico(
        itens + QStringLiteral("select first 10 PRODUTO_NOME, PRODUTO, sum(VALOR) from Movimento "
                               "group by PRODUTO_NOME, PRODUTO order by 3 desc, 2"),
        QStringLiteral("Produtos envolvidos (valor)"), true, false);
    // As on the sales page, a chosen document shows its items, summed per product; otherwise the
    // occurrences are listed with the newest first.
    if (Filtro.Documento > 0) {
        Pagina.Detalhe = leitura.Detalhe(
            itens + QString::fromUtf8(
                        " /* RESULTADO */ select PRODUTO as \"Código\", max(PRODUTO_NOME) as "
                        "\"Produto\", sum(QUANTIDADE) as \"Quantidade\", sum(VALOR) as \"Valor\" "
                        "from Movimento group by PRODUTO order by 1"),
            QStringLiteral("Itens do documento selecionado"), QStringLiteral("Valor"),
            {F::fmInteiro, F::fmTexto, F::fmDecimal, F::fmMoeda});
    } else {
        Pagina.Detalhe = leitura.Detalhe(
            ocorrencias +
                QString::fromUtf8(
                    " /* RESULTADO */ select ORIGEM as \"Origem\", SERIE as \"Série\", DOCUMENTO "
                    "as \"Documento\", cast(EMISSAO as date) as \"Data\", CLIENTE_NOME as "
                    "\"Cliente\", VENDEDOR_NOME as \"Vendedor\", VALOR as \"Valor\" from "
                    "Ocorrencias order by EMISSAO desc, ORIGEM, SERIE, DOCUMENTO"),
            titulo, QStringLiteral("Valor"),
            {F::fmTexto, F::fmInteiro, F::fmInteiro, F::fmData, F::fmTexto, F::fmTexto,
             F::fmMoeda});
    }
}

namespace {

void AdicionarSeletorCentral(TLeituraCentral& Leitura, TPaginaCentral& Pagina,
                             TCampoFiltroCentral Campo, const QString& Titulo, const QString& SQL,
                             const QVector<TOpcaoCentral>& Extras = {}) {
    TSeletorCentral s;
    s.Titulo = Titulo;
    s.Campo = Campo;
    // These two fields hold text, so their 'no choice' is an empty string; the others hold numeric
    // codes and use -1, which leaves -2 free for the 'Sem ...' options.
    const bool texto =
        Campo == TCampoFiltroCentral::cfOrigem || Campo == TCampoFiltroCentral::cfRecorte;
    s.Opcoes.append({texto ? QString() : QStringLiteral("-1"), QStringLiteral("Todos")});
    if (!SQL.isEmpty()) {
        Leitura.Abrir(SQL);
        // Codes become text whatever their column type, trimmed so that padding does not become
        // part of the value sent back as a filter.
        for (platform::db::Query& q = Leitura.Consulta(); !q.Eof(); q.Next())
            s.Opcoes.append({q.Fields(0).AsString().trimmed(), q.Fields(1).AsString()});
        Leitura.Consulta().Close();
    }
    s.Opcoes += Extras;
    Pagina.Seletores.append(s);
}

}  // namespace

// Pagina.Secao must already be set, as it decides which selectors are added. They are appended to
// those present, so a second call on the same page would repeat them.
void CarregarSeletoresCentral(const QString& Definicao, const TFiltroCentral& Filtro,
                              TPaginaCentral& Pagina) {
    TLeituraCentral leitura(Definicao, Filtro);
    leitura.Abrir(QStringLiteral("select EMP_RAZAOSOCIAL from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Without a company row the page gets a fixed text instead of a name.
    Pagina.Empresa = leitura.Consulta().Eof() ? QString::fromUtf8("Empresa não informada")
                                              : leitura.Consulta().Fields(0).AsString();
    leitura.Consulta().Close();
    using C = TCampoFiltroCentral;
    // Turns pairs of code and description into options. The codes are plain ASCII, while the
    // descriptions carry accents and are therefore read as UTF-8.
    auto opcoes = [](std::initializer_list<std::pair<const char*, const char*>> l) {
        QVector<TOpcaoCentral> r;
        for (const auto& [codigo, descricao] : l)
            r.append({QString::fromLatin1(codigo), QString::fromUtf8(descricao)});
        return r;
    };
    switch (Pagina.Secao) {
        case TSecaoCentral::scVisaoGeral:
        case TSecaoCentral::scVendas:
            AdicionarSeletorCentral(leitura, Pagina, C::cfVendedor, QStringLiteral("Vendedor"),
                                    QStringLiteral("select USU_IDUSUARIO, USU_APELIDO from "
                                                   "TBUSUARIO"),
                                    opcoes({{"-2", "Sem vendedor"}}));
            AdicionarSeletorCentral(leitura, Pagina, C::cfDepartamento,
                                    QStringLiteral("Departamento"),
                                    QStringLiteral("select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from "
                                                   "TBDEPARTAMENTO"),
                                    opcoes({{"-2", "Sem departamento"}}));
            // The origins on offer depend on the modality: returns have their own two codes, valid
            // only in the sales section. The overview gets the sales origins even if the filter
            // holds the returns modality.
            AdicionarSeletorCentral(
                leitura, Pagina, C::cfOrigem, QStringLiteral("Origem"), {},
                Pagina.Secao == TSecaoCentral::scVendas &&
                        Filtro.Modalidade == TModalidadeCentral::mcDevolucoes
                    ? opcoes({{"DV", "Devolução comercial"}, {"ND", "Nota de devolução"}})
                    : opcoes({{"VD", "Vendas antigas (retaguarda)"},
                              {"CP", "Cupom / NFC-e"},
                              {"NF", "Nota de venda independente"}}));
            break;
        case TSecaoCentral::scProdutos:
            AdicionarSeletorCentral(leitura, Pagina, C::cfDepartamento,
                                    QStringLiteral("Departamento"),
                                    QStringLiteral("select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from "
                                                   "TBDEPARTAMENTO order by DEP_DESCRICAO"));
            AdicionarSeletorCentral(leitura, Pagina, C::cfMarca, QStringLiteral("Marca"),
                                    QStringLiteral("select MAR_IDMARCA, MAR_DESCRICAO from "
                                                   "TBMARCA order by MAR_DESCRICAO"));
            // The codes are the values Filtro.Recorte receives, and BAIXO and PARADO are also
            // point keys of the products page's second chart. Changing one here means changing it
            // wherever it is compared.
            AdicionarSeletorCentral(leitura, Pagina, C::cfRecorte, QString::fromUtf8("Situação"),
                                    {},
                                    opcoes({{"BAIXO", "Estoque baixo"},
                                            {"PARADO", "Sem venda na janela selecionada"},
                                            {"VENCE", "Vencimento em até 30 dias"}}));
            break;
        case TSecaoCentral::scClientes:
            AdicionarSeletorCentral(leitura, Pagina, C::cfGrupoCliente,
                                    QStringLiteral("Grupo de clientes"),
                                    QStringLiteral("select ID, DESCRICAO from TB_CLIENTE_GRUPO "
                                                   "order by DESCRICAO"));
            AdicionarSeletorCentral(leitura, Pagina, C::cfVendedor, QStringLiteral("Vendedor"),
                                    QStringLiteral("select USU_IDUSUARIO, USU_APELIDO from "
                                                   "TBUSUARIO order by USU_APELIDO"));
            AdicionarSeletorCentral(leitura, Pagina, C::cfRecorte, QString::fromUtf8("Situação"),
                                    {},
                                    opcoes({{"INATIVOS", "Sem compra na janela selecionada"},
                                            {"NOVOS", "Primeira compra no período"},
                                            {"RECORRENTES", "Compraram em 2 ou mais dias"}}));
            break;
        case TSecaoCentral::scFinanceiro:
            // The three delay bands meet without overlapping: a title 7 days late belongs to
            // ATRASO1, one 8 days late to ATRASO2, and from 31 days on to ATRASO3.
            AdicionarSeletorCentral(leitura, Pagina, C::cfRecorte, QString::fromUtf8("Títulos"), {},
                                    opcoes({{"RECEBER", "A receber"},
                                            {"PAGAR", "A pagar"},
                                            {"RECEBER_VENCIDO", "A receber vencido"},
                                            {"PAGAR_VENCIDO", "A pagar vencido"},
                                            {"RECEBER_7", "A receber nos próximos 7 dias"},
                                            {"PAGAR_7", "A pagar nos próximos 7 dias"},
                                            {"ATRASO1", "A receber: 1 a 7 dias de atraso"},
                                            {"ATRASO2", "A receber: 8 a 30 dias de atraso"},
                                            {"ATRASO3", "A receber: acima de 30 dias"}}));
            break;
    }
}

}  // namespace analytics
