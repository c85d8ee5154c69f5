// The dashboard window's actions on a real database: each click from a section and a page
// against the filter and section it leaves, the paging bounds, the cards' drill-down, the
// register and summary refusals, the complete spreadsheet and the title of a finance row.
#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/testing/central_gerencial_teste.h"
#include "analytics/dashboard/ui/frm_central_gerencial_resumo.h"
#include "analytics/dashboard/ui/modelo_detalhe_central.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "testsupport/janela_modal.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace analytics::teste {
namespace {

using F = TFormatoMedidaCentral;
using S = TSecaoCentral;

// One row of the click table. EachClickLeavesItsFilterAndSection selects the tab of Inicio, lets
// Preparar change the filters and a fresh page, shows that page, runs Clicar, waits for the read
// and only then compares the section with Final and runs Conferir. Checks placed in Clicar
// therefore see the window before the read ends, those in Conferir after it.
struct TCasoAcao {
    const char* Nome;
    // Serves both as the selected tab and as the section stamped on the page, so Preparar cannot
    // change the page's section.
    S Inicio;
    // Prepares the window's filters and the page shown before the click.
    std::function<void(TfrmCentralGerencial&, TPaginaCentral&)> Preparar;
    std::function<void(TfrmCentralGerencial&)> Clicar;
    // Equals Inicio when the click only narrows the list, and differs when it moves to another
    // section, as from customers to the sales history.
    S Final;
    std::function<void(TfrmCentralGerencial&)> Conferir;
};

// Key and label carry the same text. The key is what a chart click turns into a filter: Ponto("5")
// ends as Departamento 5 and Ponto("2025-03-07") as that date. The value is a fixed 10, since the
// click checks do not look at it.
TPontoCentral Ponto(const char* chave) {
    return {QString::fromLatin1(chave), QString::fromLatin1(chave), Currency::FromInt(10), {}};
}

// Row 0 of a page of the columns (text columns get the texts, the others the numbers).
void Linha(TPaginaCentral& p, const QVector<TColunaCentral>& colunas, const QStringList& textos,
           const QVector<int>& numeros) {
    // Both lists are indexed by column and not packed by type, so a caller leaves a placeholder
    // where a column takes its value from the other list. With kDocumentos, {"CP"} and {0, 1, 123,
    // 50} give Origem CP, Série 1, Documento 123 and Valor 50; the leading 0 is not read. A list
    // that is too short yields an empty text or 0.
    p.Detalhe.Colunas = colunas;
    TLinhaCentral l;
    for (int c = 0; c < colunas.size(); ++c) {
        TCelulaCentral celula;
        if (colunas[c].Formato == F::fmTexto)
            celula.Texto = textos.value(c);
        else
            celula.Numero = Currency::FromInt(numeros.value(c));
        l.Celulas << celula;
    }
    // Replaces any rows the page had, so row 0 is the only one and agrees with the total set next.
    p.Detalhe.Linhas = {l};
    p.Detalhe.TotalLinhas = 1;
}

// Shared by the sale and the return cases. The number lists passed with it must keep this column
// order, with an unused entry first for the text column.
const QVector<TColunaCentral> kDocumentos = {{QStringLiteral("Origem"), F::fmTexto},
                                             {QStringLiteral("Série"), F::fmInteiro},
                                             {QStringLiteral("Documento"), F::fmInteiro},
                                             {QStringLiteral("Valor"), F::fmMoeda}};

const TCasoAcao kCasos[] = {
    {"the daily chart of sales narrows the documents to the day", S::scVendas,
     [](TfrmCentralGerencial&, TPaginaCentral& p) {
         // Two points, so that a click on index 1 proves the clicked point is used and not just
         // the first: the result must be 7 March, not 6 March.
         p.Principal.Pontos = {Ponto("2025-03-06"), Ponto("2025-03-07")};
     },
     [](TfrmCentralGerencial& j) { EXPECT_TRUE(j.GraficoClick(false, 1)); }, S::scVendas,
     [](TfrmCentralGerencial& j) {
         EXPECT_EQ(j.FiltroSecao(S::scVendas).Dia, QDate(2025, 3, 7));
         // The label is rebuilt by AtualizarPaginacao from the stored filter, so the day appears
         // here as dd/MM/yyyy although the chart key was in ISO form.
         EXPECT_TRUE(j.Paginacao->text().contains(QStringLiteral(" • Dia: 07/03/2025")));
     }},
    {"Limpar recorte brings the whole period back and keeps the mode", S::scVendas,
     [](TfrmCentralGerencial& j, TPaginaCentral&) {
         // This is a reference to the filter kept by the window, so the assignments change the
         // window itself. Four of the five fields must be reset by the click; Modalidade must
         // survive it.
         TFiltroCentral& f = j.FiltroSecao(S::scVendas);
         f.Dia = QDate(2025, 3, 7);
         f.Vendedor = 3;
         f.Documento = 9;
         f.Origem = QStringLiteral("CP");
         f.Modalidade = TModalidadeCentral::mcDevolucoes;
     },
     [](TfrmCentralGerencial& j) { j.LimparClick(); }, S::scVendas,
     [](TfrmCentralGerencial& j) {
         const TFiltroCentral& f = j.FiltroSecao(S::scVendas);
         EXPECT_FALSE(f.Dia.isValid());
         // The empty values differ by field: -1 means no seller, because 0 could be a code, while
         // a document filter is empty at 0.
         EXPECT_EQ(f.Vendedor, -1);
         EXPECT_EQ(f.Documento, 0);
         EXPECT_TRUE(f.Origem.isEmpty());
         EXPECT_EQ(f.Modalidade, TModalidadeCentral::mcDevolucoes);
     }},
    {"the department chart of the overview filters the overview", S::scVisaoGeral,
     [](TfrmCentralGerencial&, TPaginaCentral& p) { p.Complementar.Pontos = {Ponto("5")}; },
     [](TfrmCentralGerencial& j) { EXPECT_TRUE(j.GraficoClick(true, 0)); }, S::scVisaoGeral,
     [](TfrmCentralGerencial& j) { EXPECT_EQ(j.FiltroSecao(S::scVisaoGeral).Departamento, 5); }},
    {"a product alert then opens its cut in that department", S::scVisaoGeral,
     [](TfrmCentralGerencial& j, TPaginaCentral& p) {
         // The department is set on the overview's filter, not on the one for products, so the
         // check below proves that the alert carries it across sections.
         j.FiltroSecao(S::scVisaoGeral).Departamento = 5;
         p.Alertas = {{QStringLiteral("Estoque baixo"), QStringLiteral("BAIXO"), 2, S::scProdutos}};
     },
     [](TfrmCentralGerencial& j) { j.AlertaClick(0); }, S::scProdutos,
     [](TfrmCentralGerencial& j) {
         EXPECT_EQ(j.FiltroSecao(S::scProdutos).Recorte, QStringLiteral("BAIXO"));
         EXPECT_EQ(j.FiltroSecao(S::scProdutos).Departamento, 5);
     }},
    {"a click outside the chart's points is not handled", S::scVisaoGeral,
     [](TfrmCentralGerencial&, TPaginaCentral& p) { p.Complementar.Pontos = {Ponto("5")}; },
     [](TfrmCentralGerencial& j) { EXPECT_FALSE(j.GraficoClick(true, 1)); }, S::scVisaoGeral,
     [](TfrmCentralGerencial& j) { EXPECT_EQ(j.FiltroSecao(S::scVisaoGeral).Departamento, -1); }},
    {"Abrir registro on a document lists its items", S::scVendas,
     [](TfrmCentralGerencial&, TPaginaCentral& p) {
         // The first number only fills the place of the text column Origem. Série 1, Documento 123
         // and Valor 50 follow in column order.
         Linha(p, kDocumentos, {QStringLiteral("CP")}, {0, 1, 123, 50});
     },
     [](TfrmCentralGerencial& j) { j.AbrirClick(); }, S::scVendas,
     [](TfrmCentralGerencial& j) {
         // Origin, series and number together select the document. The section stays on sales,
         // where a filter with a document lists that document's items.
         const TFiltroCentral& f = j.FiltroSecao(S::scVendas);
         EXPECT_EQ(f.Origem, QStringLiteral("CP"));
         EXPECT_EQ(f.Serie, 1);
         EXPECT_EQ(f.Documento, 123);
     }},
    {"Abrir registro on an item opens the product's sales history", S::scVendas,
     [](TfrmCentralGerencial& j, TPaginaCentral& p) {
         // A document already in the filter makes the sales grid an item list, so the same Abrir
         // registro click must now act on a product instead of a document.
         j.FiltroSecao(S::scVendas).Documento = 123;
         j.FiltroSecao(S::scVendas).Origem = QStringLiteral("CP");
         Linha(
             p,
             {{QStringLiteral("Produto"), F::fmInteiro}, {QStringLiteral("Descrição"), F::fmTexto}},
             {QString(), QStringLiteral("ARROZ")}, {77});
     },
     [](TfrmCentralGerencial& j) { j.AbrirClick(); }, S::scVendas,
     [](TfrmCentralGerencial& j) {
         // The history covers the product over all customers and documents, so the document and
         // origin that led to the item must be gone. Keeping Documento 123 would reduce the
         // history to that one sale.
         const TFiltroCentral& f = j.FiltroSecao(S::scVendas);
         EXPECT_EQ(f.Produto, 77);
         EXPECT_EQ(f.Cliente, -1);
         EXPECT_EQ(f.Documento, 0);
         EXPECT_TRUE(f.Origem.isEmpty());
         EXPECT_EQ(f.Modalidade, TModalidadeCentral::mcVendas);
     }},
    {"in returns mode Abrir registro on a return lists its returned items", S::scVendas,
     [](TfrmCentralGerencial& j, TPaginaCentral& p) {
         // The mode has to be in the filter before the page is filled, because icons and actions
         // are worked out from it.
         j.FiltroSecao(S::scVendas).Modalidade = TModalidadeCentral::mcDevolucoes;
         Linha(p, kDocumentos, {QStringLiteral("DV")}, {0, 0, 55, 10});
     },
     [](TfrmCentralGerencial& j) { j.AbrirClick(); }, S::scVendas,
     [](TfrmCentralGerencial& j) {
         const TFiltroCentral& f = j.FiltroSecao(S::scVendas);
         EXPECT_EQ(f.Documento, 55);
         EXPECT_EQ(f.Origem, QStringLiteral("DV"));
         // The mode must outlive the click: a switch back to sales would look for document 55
         // among the sales.
         EXPECT_EQ(f.Modalidade, TModalidadeCentral::mcDevolucoes);
     }},
    {"Abrir registro on a customer opens the customer's sales history", S::scClientes,
     [](TfrmCentralGerencial& j, TPaginaCentral& p) {
         // A leftover product on the customers filter, there to show that it is not copied into
         // the sales filter along with customer 9.
         j.FiltroSecao(S::scClientes).Produto = 4;
         Linha(p, {{QStringLiteral("Cliente"), F::fmInteiro}}, {}, {9});
     },
     [](TfrmCentralGerencial& j) { j.AbrirClick(); }, S::scVendas,
     [](TfrmCentralGerencial& j) {
         EXPECT_EQ(j.FiltroSecao(S::scVendas).Cliente, 9);
         EXPECT_EQ(j.FiltroSecao(S::scVendas).Produto, -1);
     }},
    {"the sellers chart of sales filters by seller", S::scVendas,
     [](TfrmCentralGerencial&, TPaginaCentral& p) { p.Complementar.Pontos = {Ponto("12")}; },
     [](TfrmCentralGerencial& j) { EXPECT_TRUE(j.GraficoClick(true, 0)); }, S::scVendas,
     [](TfrmCentralGerencial& j) { EXPECT_EQ(j.FiltroSecao(S::scVendas).Vendedor, 12); }},
    {"the complementary chart of cancellations filters by product", S::scVendas,
     [](TfrmCentralGerencial& j, TPaginaCentral& p) {
         // The click is the same GraficoClick(true, 0) as in the sellers case. The mode alone
         // decides the meaning of the key: 12 became a seller in sales mode, while 31 must become
         // a product here.
         j.FiltroSecao(S::scVendas).Modalidade = TModalidadeCentral::mcCancelamentos;
         p.Complementar.Pontos = {Ponto("31")};
     },
     [](TfrmCentralGerencial& j) { EXPECT_TRUE(j.GraficoClick(true, 0)); }, S::scVendas,
     [](TfrmCentralGerencial& j) { EXPECT_EQ(j.FiltroSecao(S::scVendas).Produto, 31); }},
    {"the overdue chart of finance lists that overdue band", S::scFinanceiro,
     [](TfrmCentralGerencial&, TPaginaCentral& p) { p.Complementar.Pontos = {Ponto("30")}; },
     [](TfrmCentralGerencial& j) { EXPECT_TRUE(j.GraficoClick(true, 0)); }, S::scFinanceiro,
     [](TfrmCentralGerencial& j) {
         // The key holds just the days, 30, and the cut is stored with its prefix as ATRASO30. In
         // the products case that follows, the key is the cut itself and is stored unchanged.
         EXPECT_EQ(j.FiltroSecao(S::scFinanceiro).Recorte, QStringLiteral("ATRASO30"));
     }},
    {"the stock chart of products narrows to its cut", S::scProdutos,
     [](TfrmCentralGerencial&, TPaginaCentral& p) { p.Complementar.Pontos = {Ponto("VENCE")}; },
     [](TfrmCentralGerencial& j) { EXPECT_TRUE(j.GraficoClick(true, 0)); }, S::scProdutos,
     [](TfrmCentralGerencial& j) {
         EXPECT_EQ(j.FiltroSecao(S::scProdutos).Recorte, QStringLiteral("VENCE"));
     }},
    {"a product action lists its cut from the first page", S::scProdutos,
     [](TfrmCentralGerencial& j, TPaginaCentral&) {
         // Offset 400 is page 3 at 200 rows a page. The click must return to 0, since the new cut
         // may have fewer than 400 rows and would then show an empty page.
         j.FiltroSecao(S::scProdutos).Deslocamento = 400;
     },
     [](TfrmCentralGerencial& j) { j.AcaoProdutoClick(1); }, S::scProdutos,
     [](TfrmCentralGerencial& j) {
         // Index 1 is the second entry of the actions panel, the one for products without sales.
         EXPECT_EQ(j.FiltroSecao(S::scProdutos).Recorte, QStringLiteral("PARADO"));
         EXPECT_EQ(j.FiltroSecao(S::scProdutos).Deslocamento, 0);
     }},
    {"the cancellations mode switches to sales", S::scVisaoGeral,
     [](TfrmCentralGerencial& j, TPaginaCentral&) {
         // The day and document are put into the sales filter while the overview is shown, so the
         // case also proves that changing the mode clears a narrowing left in a section that is
         // not on screen.
         j.FiltroSecao(S::scVendas).Dia = QDate(2025, 3, 2);
         j.FiltroSecao(S::scVendas).Documento = 8;
     },
     [](TfrmCentralGerencial& j) { j.ModalidadeClick(2); }, S::scVendas,
     [](TfrmCentralGerencial& j) {
         const TFiltroCentral& f = j.FiltroSecao(S::scVendas);
         EXPECT_EQ(f.Modalidade, TModalidadeCentral::mcCancelamentos);
         EXPECT_EQ(f.Documento, 0);
         EXPECT_FALSE(f.Dia.isValid());
         EXPECT_EQ(j.AcaoMovimentos->text(), QStringLiteral("Analisar: Cancelamentos"));
         // isVisibleTo asks whether the control would be visible if the window were, so the check
         // does not depend on the window being on the screen.
         EXPECT_FALSE(j.Comparar->isVisibleTo(&j));
     }},
    {"a returns summary of sales opens the returns", S::scVendas,
     [](TfrmCentralGerencial& j, TPaginaCentral& p) {
         j.FiltroSecao(S::scVendas).Produto = 3;
         // In sales the alert lines come from ResumosMovimentos and not from Alertas, so
         // AlertaClick(0) must take the first summary. The page has one of returns, worth 5, with
         // one document.
         p.ResumosMovimentos = {{TModalidadeCentral::mcDevolucoes, Currency::FromInt(5), 1}};
     },
     [](TfrmCentralGerencial& j) { j.AlertaClick(0); }, S::scVendas,
     [](TfrmCentralGerencial& j) {
         EXPECT_EQ(j.FiltroSecao(S::scVendas).Modalidade, TModalidadeCentral::mcDevolucoes);
         // The summary counts the whole period's returns, so the earlier product filter must not
         // narrow the list it opens.
         EXPECT_EQ(j.FiltroSecao(S::scVendas).Produto, -1);
     }},
    {"the ranking by quantity reads products again", S::scProdutos,
     [](TfrmCentralGerencial&, TPaginaCentral&) {},
     [](TfrmCentralGerencial& j) { j.RankingClick(1); }, S::scProdutos,
     [](TfrmCentralGerencial& j) {
         EXPECT_EQ(j.FiltroSecao(S::scProdutos).RankingProduto,
                   TRankingProdutoCentral::rpQuantidade);
         EXPECT_EQ(j.AcaoRanking->text(), QStringLiteral("Ranking: quantidade"));
     }},
    {"the inactivity window of customers", S::scClientes,
     [](TfrmCentralGerencial&, TPaginaCentral&) {},
     [](TfrmCentralGerencial& j) { j.InatividadeClick(90); }, S::scClientes,
     [](TfrmCentralGerencial& j) {
         // The same 90 must reach both the filter used by the query and the caption of the action.
         EXPECT_EQ(j.FiltroSecao(S::scClientes).DiasInatividade, 90);
         EXPECT_EQ(j.AcaoInatividade->text(), QStringLiteral("Inatividade: 90 dias"));
     }},
};

class CentralAcoesTest : public CentralGerencialTest {
protected:
    // Shows a page made by hand, without a query, so a test controls the exact rows and totals.
    // The page arrives by value, which lets the section be stamped on the copy.
    TfrmCentralGerencial& ComPagina(S Secao, TPaginaCentral Pagina) {
        TfrmCentralGerencial& j = Janela();
        Aba(j, Secao);
        // PreencherPagina picks its texts, panels and icons by the page's section, not by the
        // selected tab, so the two must agree.
        Pagina.Secao = Secao;
        j.PreencherPagina(Pagina);
        // The current row is set after the model is filled, and the actions are updated last, so
        // that they are worked out from the finished state.
        j.Detalhes->setCurrentIndex(j.ModeloDetalhe()->index(0, 0));
        j.AtualizarAcoes();
        return j;
    }
};

TEST_F(CentralAcoesTest, EachClickLeavesItsFilterAndSection) {
    for (const TCasoAcao& caso : kCasos) {
        SCOPED_TRACE(caso.Nome);
        TfrmCentralGerencial& j = Janela();
        // The tab comes first so that whatever the switch changes is over before Preparar sets its
        // filters.
        Aba(j, caso.Inicio);
        // A fresh page for each case keeps points, alerts and rows of the previous case out of
        // this one.
        TPaginaCentral p = Pagina(caso.Inicio);
        caso.Preparar(j, p);
        // Stamped after Preparar, which is free to replace the page's contents.
        p.Secao = caso.Inicio;
        j.PreencherPagina(p);
        j.Detalhes->setCurrentIndex(j.ModeloDetalhe()->index(0, 0));
        j.AtualizarAcoes();
        caso.Clicar(j);
        // A read that does not finish ends the whole test, so the remaining cases are not run. The
        // other checks only record a failure and go on to the next case.
        ASSERT_TRUE(Aguardar(j));
        EXPECT_EQ(j.SecaoAtual(), caso.Final);
        // A refusal shown as a message fails the case even when the filter happens to look right;
        // the message text is printed with the failure.
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();
        caso.Conferir(j);
        // The record of dialogs outlasts the case, so without this one unexpected message would
        // also fail each case after it.
        janelas_->Dialogos.clear();
    }
}

TEST_F(CentralAcoesTest, PagingIsOfferedWhileRowsRemainAndNeverGoesBelowZero) {
    // 200 rows of a total of 450 stand for a full first page with more to come.
    TfrmCentralGerencial& j = ComPagina(
        S::scVisaoGeral, Pagina(S::scVisaoGeral, {{QStringLiteral("P"), F::fmInteiro}}, 200, 450));
    EXPECT_TRUE(j.AcaoProxima->isEnabled());
    EXPECT_FALSE(j.AcaoAnterior->isEnabled());
    j.ProximaClick();
    // Checked before the wait: the offset moves by one page of 200 at the click, not when the rows
    // arrive.
    EXPECT_EQ(j.FiltroSecao(S::scVisaoGeral).Deslocamento, 200);
    // The read started by the click has to end here, or its result could replace the last page
    // filled by hand below.
    ASSERT_TRUE(Aguardar(j));
    // The offset goes in before the page is filled because the page number in the label is
    // computed from it: 400 / 200 + 1 = 3. With 50 rows the list ends exactly at 450, so there is
    // no next page.
    j.FiltroSecao(S::scVisaoGeral).Deslocamento = 400;
    TPaginaCentral ultima = Pagina(S::scVisaoGeral, {{QStringLiteral("P"), F::fmInteiro}}, 50, 450);
    j.PreencherPagina(ultima);
    j.AtualizarAcoes();
    EXPECT_FALSE(j.AcaoProxima->isEnabled());
    EXPECT_TRUE(j.AcaoAnterior->isEnabled());
    EXPECT_TRUE(j.Paginacao->text().contains(QStringLiteral("50 de 450 registro(s) • Página 3")));
    // An offset smaller than one page: going back 200 from 100 would give -100, and it must stop
    // at 0.
    j.FiltroSecao(S::scVisaoGeral).Deslocamento = 100;
    j.AnteriorClick();
    EXPECT_EQ(j.FiltroSecao(S::scVisaoGeral).Deslocamento, 0);
    ASSERT_TRUE(Aguardar(j));
}

TEST_F(CentralAcoesTest, EachCardListsTheRecordsOfItsIndicator) {
    for (S secao : {S::scVisaoGeral, S::scVendas, S::scProdutos, S::scClientes, S::scFinanceiro})
        for (int cartao = 0; cartao < 4; ++cartao) {
            SCOPED_TRACE(testing::Message() << int(secao) << " card " << cartao);
            TfrmCentralGerencial& j = ComPagina(secao, Pagina(secao));
            // Copied before the click, because the click changes the window's own filter.
            TFiltroCentral esperado = j.FiltroSecao(secao);
            esperado.Periodo = {j.FiltroSecao(secao).Periodo};
            // The expected section and filter come from the core rule with all permissions, so
            // this test checks that the window follows that rule, not that the rule picks the
            // right records. A change to the rule needs its own test.
            const S destino = PrepararDetalheIndicador(Todas(), secao, cartao, esperado);
            j.CartaoClick(cartao);
            ASSERT_TRUE(Aguardar(j));
            EXPECT_EQ(j.SecaoAtual(), destino);
            // A card may lead to another section, so the filter compared is that of the
            // destination and not of the section clicked.
            const TFiltroCentral& f = j.FiltroSecao(destino);
            EXPECT_EQ(f.Recorte, esperado.Recorte);
            EXPECT_EQ(f.Modalidade, esperado.Modalidade);
            EXPECT_EQ(f.Origem, esperado.Origem);
            EXPECT_EQ(f.Deslocamento, 0);
            EXPECT_TRUE(j.TemDados()) << Mensagens().join('\n').toStdString();
            janelas_->Dialogos.clear();
        }
}

TEST_F(CentralAcoesTest, TheRegisterNeedsTheEditRightAndTheHistoryStaysAvailable) {
    // The user may open the product register but has no right to edit it.
    EntrarCom({QStringLiteral("btnCadProduto")});
    TPaginaCentral p = Pagina(S::scProdutos, {{QStringLiteral("Código"), F::fmInteiro}}, 1);
    TfrmCentralGerencial& j = ComPagina(S::scProdutos, p);
    // The action stays enabled for this user; the refusal comes at the click, as a message that
    // explains it.
    EXPECT_TRUE(j.AcaoCadastro->isEnabled());
    EXPECT_EQ(j.AcaoCadastro->toolTip(), QStringLiteral("Abrir cadastro de produto"));
    EXPECT_EQ(j.AcaoAbrir->text(), QStringLiteral("Histórico de vendas"));
    j.CadastroClick();
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral(
                               "Abrir cadastro / O acesso à ficha exige a permissão de edição do "
                               "cadastro. O histórico de vendas permanece disponível.")});
    EXPECT_TRUE(j.AcaoAbrir->isEnabled());
}

TEST_F(CentralAcoesTest, TheSummaryAtTheTabLimitShowsTheLimitAndOpensNothing) {
    // The main window is filled with 12 tabs, the limit at which the summary must be refused.
    framework::TfrmPrincipalAbas principal;
    for (int i = 0; i < 12; ++i) {
        auto* aba = new QWidget();
        aba->setWindowTitle(QStringLiteral("Aba %1").arg(i));
        principal.AdicionarAba(aba);
    }
    TfrmCentralGerencial& j = ComPagina(S::scVisaoGeral, Pagina(S::scVisaoGeral));
    // Rules out that nothing opens merely because the action is disabled.
    ASSERT_TRUE(j.AcaoPDF->isEnabled());
    j.PDFClick();
    // Must stop the test on failure, since the next line reads entry 0 of the list.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QStringLiteral("Limite de abas abertas"));
    // The tab count alone would miss a summary created but not added as a tab, so the children are
    // searched too.
    EXPECT_TRUE(principal.findChildren<TfrmCentralGerencialResumo*>().isEmpty());
    EXPECT_EQ(principal.Abas().size(), 12);
}

TEST_F(CentralAcoesTest, TheSummaryOpensWithThePageShown) {
    TfrmCentralGerencial& j = ComPagina(S::scVisaoGeral, Pagina(S::scVisaoGeral));
    j.PDFClick();
    // This test creates no tabbed main window, so the summary is looked for among the
    // application's top-level widgets.
    TfrmCentralGerencialResumo* resumo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<TfrmCentralGerencialResumo*>(w))
            resumo = r;
    ASSERT_NE(resumo, nullptr);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << Mensagens().join('\n').toStdString();
    // The test takes the summary down itself; left alive, it would still be among the top-level
    // widgets when later tests search them.
    delete resumo;
}

class CentralFinanceiroTest : public CentralAcoesTest {
protected:
    // This hides the base function of the same name, so the base setup is called explicitly, and
    // first, because the inserts need the connection it prepares.
    static void SetUpTestSuite() {
        CentralAcoesTest::SetUpTestSuite();
        // 250 open titles exceed one page of 200, so a complete export must hold more than the
        // screen shows. Due dates run from 20 days ago to 19 days ahead: title 40 gives 0 - 20 and
        // title 39 gives 39 - 20. Being relative to today, they include overdue and future titles
        // on whatever day the tests run.
        for (int i = 1; i <= 250; ++i)
            banco_->Exec(
                "insert into TBCONTAR (REC_IDRECEBER, REC_SITUACAO, REC_NUMDOCUMENTO, "
                "REC_DTVENCIMENTO, REC_VALOR, REC_VALOR_AMORTIZADO) values (:C, 'A', :D, :V, :X, "
                "0)",
                {i, QStringLiteral("R%1").arg(i), QDate::currentDate().addDays(i % 40 - 20),
                 10.0 + i});
    }
    // Unlike ComPagina, this fills the window through a real query on the inserted titles. The
    // checks are EXPECT because ASSERT can only be used in functions that return void.
    TfrmCentralGerencial& Financeiro() {
        TfrmCentralGerencial& j = Janela();
        Aba(j, S::scFinanceiro);
        j.AtualizarClick();
        EXPECT_TRUE(Aguardar(j));
        EXPECT_TRUE(j.TemDados()) << Mensagens().join('\n').toStdString();
        return j;
    }
};

TEST_F(CentralFinanceiroTest, TheCompleteSpreadsheetIsWrittenAndTheFirstPageShownAgain) {
    TfrmCentralGerencial& j = Financeiro();
    // Sets the starting point: the page holds 200 rows while 50 more exist only in the database.
    ASSERT_EQ(j.Dados().Detalhe.Linhas.size(), 200);
    ASSERT_EQ(j.Dados().Detalhe.TotalLinhas, 250);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Central.xlsx"));
    // The answer to the file dialog must be arranged before ExcelClick, because the modal dialog
    // holds that call until it is closed.
    testsupport::QuandoModal<QFileDialog>([&arquivo](QFileDialog& d) {
        EXPECT_EQ(d.defaultSuffix(), QStringLiteral("xlsx"));
        EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("Planilha Excel (*.xlsx)")});
        d.selectFile(arquivo);
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(&d, "accept");
    });
    j.ExcelClick();
    // ExcelClick returns while the complete query is still running. The chosen path is kept
    // meanwhile and must be empty again once the file is written.
    EXPECT_EQ(j.ArquivoExportacao(), arquivo);
    EXPECT_EQ(j.Estado->text(), QStringLiteral("Consultando todos os registros para exportar..."));
    EXPECT_TRUE(j.EmLeitura());
    ASSERT_TRUE(Aguardar(j));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();
    // Only the existence and a size above zero are checked; the cells are not read back.
    EXPECT_TRUE(QFileInfo(arquivo).size() > 0);
    EXPECT_TRUE(j.Estado->text().endsWith(QStringLiteral(" • Excel completo exportado.")))
        << j.Estado->text().toStdString();
    // The export read all 250 titles, yet the page shown must be the first 200 again and not the
    // complete result.
    EXPECT_EQ(j.Dados().Detalhe.Linhas.size(), 200);
    EXPECT_EQ(j.ModeloDetalhe()->rowCount(), 200);
    EXPECT_EQ(j.FiltroSecao(S::scFinanceiro).Deslocamento, 0);
    // If the complete-detail request stayed in the filter, later reads would ask for the whole
    // list instead of a page.
    EXPECT_FALSE(j.FiltroSecao(S::scFinanceiro).DetalheCompleto);
    EXPECT_TRUE(j.ArquivoExportacao().isEmpty());
    EXPECT_TRUE(j.AcaoExcel->isEnabled());
}

TEST_F(CentralFinanceiroTest, ACloseDuringTheSpreadsheetInterruptsItAndClosesTheWindow) {
    auto* janela = new TfrmCentralGerencial();
    // The window is on the heap and deletes itself when it closes, so there is no delete in this
    // test and janela must not be used after the wait below.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->Configurar(std::make_shared<TConsultaCentralFireDAC>(framework::kDefinicaoConexao),
                       Todas());
    janela->show();
    // QPointer turns null when the window is destroyed, which makes it both the guard in the timer
    // and the sign that the window is gone.
    QPointer<TfrmCentralGerencial> vigia(janela);
    Aba(*janela, S::scFinanceiro);
    janela->AtualizarClick();
    ASSERT_TRUE(Aguardar(*janela));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Interrompida.xlsx"));
    testsupport::QuandoModal<QFileDialog>([&arquivo](QFileDialog& d) {
        d.selectFile(arquivo);
        QMetaObject::invokeMethod(&d, "accept");
    });
    // The close arrives while the export's progress lets the messages through.
    bool fechou = false;
    // With interval 0 the timer fires on each pass of the event loop, so it can catch the short
    // writing phase.
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&vigia, &fechou] {
        // The pointer is tested before the label is read, and fechou limits the test to one close
        // request. The text belongs to the writing phase, which follows the query.
        if (vigia && !fechou &&
            vigia->Estado->text().startsWith(QStringLiteral("Exportando Excel completo"))) {
            fechou = true;
            // The first close is refused, because the export is still running inside the window.
            // The window has to remember the request and close by itself after the interruption.
            EXPECT_FALSE(vigia->close());
        }
    });
    relogio.start(0);
    janela->ExcelClick();
    // Runs the event loop until the window is destroyed, for at most 30 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&vigia] { return vigia.isNull(); }, 30000));
    relogio.stop();
    // Without this the test could pass with an export that was never caught in progress.
    EXPECT_TRUE(fechou);
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    // The folder must hold no file at all, so a partial file under another name fails too.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();
}

TEST_F(CentralFinanceiroTest, ARowOpensItsTitleWithTheUsersOwnRights) {
    TfrmCentralGerencial& j = Financeiro();
    j.Detalhes->setCurrentIndex(j.ModeloDetalhe()->index(0, 0));
    // Without a session the title cannot be opened.
    EXPECT_THROW(j.AbrirClick(), EOperacaoCentral);
    // Access to receivables and payables, without an edit right, which is what the check on the
    // edit button relies on.
    EntrarCom({QStringLiteral("btnFinReceber"), QStringLiteral("btnFinPagar")});
    const TLinhaCentral& linha = j.Dados().Detalhe.Linhas[0];
    // The row must be a receivable, since the search below is for the receivables window; a
    // payable would open something else.
    ASSERT_EQ(linha.Celulas[1].Texto, QStringLiteral("Receber"));
    // The code is copied out before the click, so the comparison does not depend on the page
    // remaining unchanged.
    const qint64 codigo = qint64(linha.Celulas[0].Numero.ToDouble());
    j.AbrirClick();
    finance::TfrmContaRManutencao* lista = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<finance::TfrmContaRManutencao*>(w))
            lista = l;
    ASSERT_NE(lista, nullptr) << Mensagens().join('\n').toStdString();
    // Opening the window is not enough: it must stand on the title of the row clicked.
    EXPECT_EQ(lista->Lista.Value(QStringLiteral("REC_IDRECEBER")).toLongLong(), codigo);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();
    // A missing edit button and a disabled one are both accepted; only an enabled one fails.
    EXPECT_FALSE(lista->cad_Editar && lista->cad_Editar->isEnabled());
    delete lista;
}

TEST_F(CentralFinanceiroTest, ATitleOutsideTheListSaysSoAndLeavesTheListOpen) {
    EntrarCom({QStringLiteral("btnFinReceber"), QStringLiteral("btnFinPagar")});
    TPaginaCentral p = Pagina(S::scFinanceiro);
    // Code 999999 is far above the ids 1 to 250 inserted for this suite, so the list that opens
    // cannot stand on it. The empty text fills the place of the numeric first column.
    Linha(p, {{QStringLiteral("Código"), F::fmInteiro}, {QStringLiteral("Tipo"), F::fmTexto}},
          {QString(), QStringLiteral("Receber")}, {999999});
    TfrmCentralGerencial& j = ComPagina(S::scFinanceiro, p);
    j.AbrirClick();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral(
                               "Consulta do título / O título não está no recorte inicial da "
                               "manutenção. Use os filtros para consultar o código selecionado.")});
    finance::TfrmContaRManutencao* lista = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<finance::TfrmContaRManutencao*>(w))
            lista = l;
    // The list must open in spite of the message, so that the user can search for the title with
    // its filters.
    ASSERT_NE(lista, nullptr);
    delete lista;
}

}  // namespace
}  // namespace analytics::teste
