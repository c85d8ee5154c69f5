/*
 * Exercises the product report tabs through their widgets: a test sets the filters, reads back the
 * criteria or title, and checks both a generation that succeeds and one that is refused. The
 * printed output is checked separately, by running the query and Carregar directly, then exporting
 * the result to PDF and searching its text. Rows are inserted in the test database through banco,
 * except for the ABC ranking, which comes from an in-memory query that counts its calls. Default
 * periods are compared with the current date, while most rows carry fixed past dates so that the
 * expected lines are known.
 */
#include "products/reports/ui/frm_rel_produtos.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "products/product/testing/janelas_produto_teste.h"
#include "products/reports/ui/frm_rel_curva_abc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace products {
namespace {

using platform::base::Currency;

// A ranking read from memory, counting the calls.
class TConsultaCurvaABCMemoria : public IConsultaCurvaABC {
public:
    // The test hands the query over to the tab as a unique_ptr, so the results are written to
    // variables of the caller instead of members. Both must outlive the query: in the test they
    // are declared before the tab and so are destroyed after it.
    explicit TConsultaCurvaABCMemoria(int* chamadas, TFiltroCurvaABC* filtro)
        : FChamadas(chamadas), FFiltro(filtro) {}
    // The filter is recorded but does not select rows: the same two come back for any period.
    // FFiltro keeps the filter of the latest call only.
    TDadosCurvaABC Consultar(const TFiltroCurvaABC& Filtro) override {
        ++*FChamadas;
        *FFiltro = Filtro;
        TDadosCurvaABC d{QStringLiteral("EMPRESA ABC"),
                         QStringLiteral("RUA A"),
                         QStringLiteral("10"),
                         QString(),
                         {}};
        // The amounts are chosen for the totals checked later: 1234,5 + 300 prints as 1.534,50 in
        // the summary. The strings use a decimal comma, and the result of Parse is dereferenced
        // unchecked, so each literal must be parseable.
        d.Itens.append({QStringLiteral("A"), 7, QStringLiteral("REF-7"), QStringLiteral("CAFE"),
                        *Currency::Parse("3"), *Currency::Parse("1234,5"),
                        *Currency::Parse("80,5")});
        d.Itens.append({QStringLiteral("C"), 12, QString(), QStringLiteral("ACUCAR"),
                        *Currency::Parse("2,5"), *Currency::Parse("300"),
                        *Currency::Parse("19,5")});
        return d;
    }

private:
    // Not owned: these point at locals of the test.
    int* FChamadas;
    TFiltroCurvaABC* FFiltro;
};

// Adds to the product window fixture a route from a loaded report to its printed text. GoogleTest
// builds a new fixture for each test, so each one has its own folder for PDFs.
class RelatoriosProdutoJanelasTest : public teste::JanelasProdutoTest {
protected:
    // Goes through preparation, PDF export and text extraction, so the checks see values as
    // formatted on the page and not the raw data. The name becomes the file name, and a second
    // export under the same name would replace the first.
    QString Texto(const framework::TRelatorioPtr& r, const QString& nome) {
        const auto preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
        const QString pdf = pasta.filePath(nome + ".pdf");
        platform::report::ExportPdf(preparado, pdf);
        return platform::report::testing::PdfText(pdf);
    }
    // Looks for substrings only, in any order and any number of times, so "2,5" would also match
    // inside "12,50". Tests that need an absence or a count examine the text themselves. EXPECT
    // lets every missing string be reported, each with the whole text.
    static void Contem(const QString& texto, const QStringList& esperados) {
        for (const QString& e : esperados)
            EXPECT_TRUE(texto.contains(e)) << qPrintable(e) << "\n" << qPrintable(texto);
    }
    // A stock movement of the product (the trigger keeps its entries and exits).
    static void Movimentar(int produto, const QDate& data, const char* tipo, double quantidade) {
        // The quantity is given as a positive number for both kinds, and the letter sets the
        // direction: "E" for an entry, "S" for an exit. The values are listed in the order of the
        // named parameters.
        banco->Exec(
            "insert into TBESTOQUE (EST_IDPRODUTO, EST_DATA, EST_TIPO, EST_QUANTIDADE) values "
            "(:P, :D, :T, :Q)",
            {produto, data, QString::fromLatin1(tipo), quantidade});
    }
    QTemporaryDir pasta;
};

// Runs the tab's generation and returns the text of the failure.
template <class T>
QString FalhaDaGeracao(T& aba) {
    // An empty result means that the generation went through, which is why callers compare with
    // QString(). The message is decoded as UTF-8 so that accented texts compare equal. Anything
    // not derived from std::exception escapes and fails the test.
    try {
        aba.GerarPrevia();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

TEST_F(RelatoriosProdutoJanelasTest, TheAbcTabTakesMonthsOrDatesAndPrintsTheRanking) {
    int chamadas = 0;
    TFiltroCurvaABC lido;
    TfrmRelCurvaABC aba;
    // Replaces the tab's query before any generation, so the call counter covers every query this
    // tab makes.
    aba.DefinirConsulta(std::make_unique<TConsultaCurvaABCMemoria>(&chamadas, &lido));
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba.windowTitle(), "Curva ABC");
    EXPECT_TRUE(aba.rbMesAno->isChecked());
    EXPECT_EQ(aba.cbMesInicio->count(), 12);
    EXPECT_EQ(aba.cbMesInicio->itemText(0), "janeiro");
    // Combo indexes start at 0 and QDate months at 1: March is month 3 and index 2.
    EXPECT_EQ(aba.cbMesFim->currentIndex(), hoje.month() - 1);
    EXPECT_EQ(aba.edAnoInicio->value(), hoje.year() - 1);
    EXPECT_EQ(aba.edAnoFim->value(), hoje.year());
    EXPECT_EQ(aba.edDataInicio->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edDataFim->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_FALSE(aba.cbMesInicio->isHidden() && aba.cbMesInicio->parentWidget()->isHidden());
    // The tab is never shown here, so isVisible would be false for every field. isHidden tells
    // which group was switched off, and it is asked of the parent because the container is hidden,
    // not each field.
    EXPECT_TRUE(aba.edDataInicio->parentWidget()->isHidden());
    aba.rbData->setChecked(true);
    EXPECT_TRUE(aba.cbMesInicio->parentWidget()->isHidden());
    EXPECT_FALSE(aba.edDataInicio->parentWidget()->isHidden());

    // Month mode: January to March of one year; 1899 is refused before any query.
    aba.rbMesAno->setChecked(true);
    aba.cbMesInicio->setCurrentIndex(0);
    aba.cbMesFim->setCurrentIndex(2);
    aba.edAnoInicio->setValue(2024);
    aba.edAnoFim->setValue(2024);
    aba.cbClassificar->setCurrentIndex(1);
    // The chosen months are widened to whole days: index 0 gives the first of January, and index 2
    // gives the last day of March, the 31st.
    EXPECT_EQ(aba.Filtro().Inicio, QDate(2024, 1, 1));
    EXPECT_EQ(aba.Filtro().Fim, QDate(2024, 3, 31));
    EXPECT_EQ(aba.Filtro().Classificacao, TClassificacaoCurvaABC::abcPorQuantidade);
    aba.edAnoInicio->setValue(1899);
    EXPECT_EQ(FalhaDaGeracao(aba), mensagens_relatorio::kInformeAno);
    EXPECT_EQ(chamadas, 0);
    // Date mode: the end before the start is refused, also before the query.
    aba.rbData->setChecked(true);
    aba.edDataInicio->DefinirData(QDate(2024, 5, 2));
    aba.edDataFim->DefinirData(QDate(2024, 5, 1));
    EXPECT_EQ(FalhaDaGeracao(aba), mensagens_relatorio::kFinalAntes);
    EXPECT_EQ(chamadas, 0);
    // Start and end on the same day form a valid one-day period. This is the first generation to
    // reach the query, so the counter goes from 0 to 1, and the date typed in the tab arrives in
    // lido.
    aba.edDataFim->DefinirData(QDate(2024, 5, 2));
    EXPECT_EQ(FalhaDaGeracao(aba), QString());
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(lido.Inicio, QDate(2024, 5, 2));

    // A second instance is needed because the first now belongs to the tab. It shares the counter
    // and filter variables, so the counter checks have to come before this point.
    TConsultaCurvaABCMemoria consulta(&chamadas, &lido);
    const TFiltroCurvaABC filtro{QDate(2024, 1, 1), QDate(2024, 3, 31),
                                 TClassificacaoCurvaABC::abcPorValor};
    // The same filter goes to the query and to Carregar. The in-memory rows carry no dates, so the
    // period in the printed title can come only from the filter passed here.
    const auto r = TdmRelatoriosCurvaABC().Carregar(consulta.Consultar(filtro), filtro);
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "RelCurvaABC");
    Contem(Texto(r, "abc"),
           {"EMPRESA ABC", "RUA A 10",
            QString::fromUtf8("CURVA ABC - Análise do período de "
                              "01/01/2024 a 31/03/2024"),
            "PRODUTO", "VALOR ACUM.", "QTD. ACUM.", "000007", "REF-7", "CAFE", "80,50", "1.234,50",
            "2,5", "RESUMO", "Venda Acumulada :", "1.534,50",
            "Total de Itens no MIX :", QString::fromUtf8("Página 1 de 1"), "RelCurvaABC"});
}

TEST_F(RelatoriosProdutoJanelasTest, TheKitReportsShowTheComponentsSaleTotalAndTheDifference) {
    const int kit = Produto("CESTA DE TESTE");
    banco->Exec(
        "update TBPRODUTO set PROD_PERMITE_KIT = 'S', PROD_VLRUNITARIO = 10 where PROD_IDPRODUTO "
        "= :P",
        {kit});
    // The loop value is both the part number and its price. With one unit of each, the components
    // total 1 + 2 + 3 = 6,00, and the kit sold at 10,00 leaves a difference of 4,00.
    for (int venda : {1, 2, 3}) {
        const int c = Produto(QStringLiteral("PARTE %1 DA CESTA").arg(venda));
        banco->Exec("update TBPRODUTO set PROD_VLRUNITARIO = :V where PROD_IDPRODUTO = :P",
                    {venda, c});
        banco->Exec(
            "insert into TB_PRODUTO_KIT (ID_PRODUTO, ID_PRODUTO_KIT, QUANTIDADE) values (:K, :C, "
            "1)",
            {kit, c});
    }
    TfrmRelProdutoKits aba;
    EXPECT_EQ(aba.windowTitle(), "Kits de produtos");
    EXPECT_FALSE(aba.ckDetalhar->isChecked());
    EXPECT_EQ(FalhaDaGeracao(aba), QString());
    // Pads the code with zeros to six digits, as the report prints it: 42 would become 000042.
    const QString seis = QStringLiteral("%1").arg(kit, 6, 10, QChar('0'));
    // Both layouts must show the kit and its totals. Only the analytic one may name the parts,
    // which the last check of the loop tests in both directions.
    for (const bool analitico : {false, true}) {
        const auto r = TdmRelatoriosKits().Carregar(
            TConsultaRelatorioKitsFireDAC().Consultar(analitico), analitico);
        EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "Kits de produtos");
        EXPECT_EQ(r->Dados.variables.value("Titulo"),
                  analitico ? QString::fromUtf8("Analítico") : QString::fromUtf8("Sintético"));
        const QString texto = Texto(r, analitico ? "analitico" : "sintetico");
        Contem(texto, {analitico ? QString::fromUtf8("RELAÇÃO DE KIT DE PRODUTOS - ANALÍTICO")
                                 : QString::fromUtf8("RELAÇÃO DE KIT DE PRODUTOS - SINTÉTICO"),
                       "Valor p/Venda", "Quant.Itens", "Totas Itens KIT*", "Dif.Venda x Kit", seis,
                       "CESTA DE TESTE", "10,00", "6,00", "4,00"});
        EXPECT_EQ(texto.contains("PARTE 2 DA CESTA"), analitico) << qPrintable(texto);
    }
}

TEST_F(RelatoriosProdutoJanelasTest, ChangedPricesPrintThePromotionInForceForThePeriod) {
    const int p = Produto("PRECO MUDOU HOJE");
    // The time of day matters: the change at 09:30 must fall within a period that starts and ends
    // today, so the last day counts in full. The time is also expected in print.
    banco->Exec(
        "update TBPRODUTO set PROD_DTALTERAVENDA = :D, PROD_VLUNITARIO_ANT = 18 where "
        "PROD_IDPRODUTO = :P",
        {QDateTime(QDate::currentDate(), QTime(9, 30)), p});
    // gen_id with 1 advances the generator and returns the new id; the next insert uses 0 to read
    // that id again without advancing. The two statements must stay together in this order, or the
    // item would point at another promotion.
    banco->Exec(
        "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE) values "
        "(gen_id(GEN_TBPROMOCAO_ID, 1), 'EM VIGOR', dateadd(3 day to current_date))");
    // The report is expected to show 15,75 as the sale price, the promotional value and not the
    // product's own, because the promotion is still valid for three days.
    banco->Exec(
        "insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, PRMI_VLRPROMOCIONAL) "
        "values (gen_id(GEN_TBPROMOCAO_ID, 0), :P, 15.75)",
        {p});
    TfrmRelProdutoPrecoAlterado aba;
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Produtos com Preço Alterado"));
    EXPECT_EQ(aba.edDataInicial->Data(), QDate::currentDate());
    EXPECT_EQ(aba.edDataFinal->Data(), QDate::currentDate());
    EXPECT_EQ(FalhaDaGeracao(aba), QString());
    aba.edDataFinal->Limpar();
    EXPECT_EQ(FalhaDaGeracao(aba), mensagens_relatorio::kInformeFinal);

    const TPeriodoPrecoAlterado periodo{QDate::currentDate(), QDate::currentDate()};
    const auto r =
        TdmRelPrecoAlterado().Carregar(TConsultaPrecoAlteradoFireDAC().Consultar(periodo), periodo);
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "RelProdutoPrecoAlterado");
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    // The title pattern uses %1 twice, and one arg call fills both places with today's date.
    Contem(
        Texto(r, "precos"),
        {QString::fromUtf8("Produtos com preço de venda alterado entre %1 e %1").arg(hoje),
         QString::fromUtf8("Descrição do Produto"), "Código Barra", "Valor Anterior", "VALOR VENDA",
         "Alterado em", "PRECO MUDOU HOJE", "18,00", "15,75", hoje + " 09:30", "EMPRESA TESTE"});
}

TEST_F(RelatoriosProdutoJanelasTest, TheExpiryReportListsBatchesOfProductsWithStockOnly) {
    const QDate hoje = QDate::currentDate();
    const int comEstoque = Produto("LEITE COM ESTOQUE");
    const int semEstoque = Produto("IOGURTE SEM ESTOQUE");
    // Only this product receives stock. The other one has a batch inside the period as well, so
    // its absence from the result shows that stock is what decides.
    Movimentar(comEstoque, hoje, "E", 5);
    const int nota = 7001;
    banco->Exec("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_DTENTRADA) values (:N, :D)",
                {nota, QDate(2020, 3, 1)});
    // Numbers the items so that two otherwise equal batches have distinct keys. Of the five rows,
    // March keeps two: the pair of the 10th merged into one and the batch of the 12th. The one of
    // the 11th has no stock, and the last expires in April.
    int item = 0;
    // Two equal batches of one product print once; a later batch and an out-of-period one.
    for (const auto& [produto, vencimento] :
         {std::pair{comEstoque, QDate(2020, 3, 10)}, std::pair{comEstoque, QDate(2020, 3, 10)},
          std::pair{comEstoque, QDate(2020, 3, 12)}, std::pair{semEstoque, QDate(2020, 3, 11)},
          std::pair{comEstoque, QDate(2020, 4, 30)}})
        banco->Exec(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_DTVENCIMENTO) values (:N, :I, :P, :V)",
            {nota, ++item, produto, vencimento});
    TfrmRelProdutoVencimento aba;
    // Day 1 is Monday in Qt, so the default period runs from the Monday to the Sunday of the week
    // that contains today.
    EXPECT_EQ(aba.edDataInicial->Data().dayOfWeek(), 1);
    EXPECT_EQ(aba.edDataInicial->Data().daysTo(aba.edDataFinal->Data()), 6);
    EXPECT_LE(aba.edDataInicial->Data(), hoje);
    EXPECT_GE(aba.edDataFinal->Data(), hoje);
    aba.edDataInicial->DefinirData(QDate(1990, 1, 1));
    aba.edDataFinal->DefinirData(QDate(1990, 1, 31));
    EXPECT_EQ(FalhaDaGeracao(aba), kNenhumVencimento);
    aba.edDataInicial->Limpar();
    EXPECT_EQ(FalhaDaGeracao(aba), mensagens_relatorio::kInformeInicial);

    const TPeriodoVencimento periodo{QDate(2020, 3, 1), QDate(2020, 3, 31)};
    const TDadosVencimento d = TConsultaVencimentoFireDAC().Consultar(periodo);
    // ASSERT stops the test here when the count is wrong, since the lines below index both items.
    ASSERT_EQ(d.Itens.size(), 2);
    EXPECT_EQ(d.Itens[0].Vencimento.date(), QDate(2020, 3, 10));
    // Days are counted from today to the expiry, so a batch already expired has a negative number.
    EXPECT_EQ(d.Itens[0].Dias, hoje.daysTo(QDate(2020, 3, 10)));
    EXPECT_LT(d.Itens[0].Dias, 0);
    EXPECT_EQ(d.Itens[1].Vencimento.date(), QDate(2020, 3, 12));
    const auto r = TdmRelVencimento().Carregar(d, periodo);
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "RelProdutosVencidos");
    Contem(Texto(r, "vencimento"),
           {QString::fromUtf8("RELATÓRIO - PRODUTOS VENCIDOS E A VENCER"),
            QString::fromUtf8("Período de 01/03/2020 a 31/03/2020"), "Dias para Vencer",
            "Data Entrada", "LEITE COM ESTOQUE", "10/03/2020", "12/03/2020", "01/03/2020",
            QString::number(hoje.daysTo(QDate(2020, 3, 12)))});
}

TEST_F(RelatoriosProdutoJanelasTest, TheProductListJoinsTheBrandAndThePisCofinsModeIgnoresFilters) {
    const int marcado = Produto("ZZLISTA COM MARCA");
    const int semMarca = Produto("ZZLISTA SEM MARCA");
    // Without a brand this product must be missing from the normal list even when no brand is
    // filtered, yet present in the PIS/COFINS list. Its PIS flag and the other product's COFINS
    // flag make the two rows distinguishable there.
    banco->Exec(
        "update TBPRODUTO set PROD_IDMARCA = null, PROD_INCIDEPIS = 'S' where PROD_IDPRODUTO = :P",
        {semMarca});
    banco->Exec(
        "update TBPRODUTO set PROD_ESTMINIMO = 2, PROD_ESTMAXIMO = 9, PROD_INCIDECOFINS = 'S' "
        "where PROD_IDPRODUTO = :P",
        {marcado});
    Movimentar(marcado, QDate::currentDate(), "E", 3);
    TfrmRelProduto aba;
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Relatório de Produtos"));
    EXPECT_EQ(aba.cbOrdem->currentIndex(), 1);
    EXPECT_TRUE(aba.ckAtivos->isChecked());
    EXPECT_EQ(aba.cbMarca->itemText(0), "Todas as marcas");
    EXPECT_EQ(aba.cbSecao->itemText(0), QString::fromUtf8("Todas as seções"));
    // Index 0 is the entry for all brands and findText returns -1 when nothing matches, so at
    // least 1 means a real brand was found.
    ASSERT_GE(aba.cbMarca->findText("ACME"), 1);

    // The surrounding spaces are deliberate: the title checked below shows the text trimmed, and
    // the query still finds the product by its prefix.
    aba.edDescricao->setText("  ZZLISTA ");
    for (const bool comMarca : {false, true}) {
        aba.cbMarca->setCurrentIndex(comMarca ? aba.cbMarca->findText("ACME") : 0);
        const TDadosListagemProduto d =
            TConsultaListagemProdutoFireDAC().Consultar(aba.Criterios());
        ASSERT_EQ(d.Linhas.size(), 1) << comMarca;
        EXPECT_EQ(d.Linhas[0].Codigo, marcado);
        EXPECT_EQ(d.Linhas[0].Marca, "ACME");
        EXPECT_EQ(d.Linhas[0].Estoque, Currency::FromInt(3));
    }
    // The last pass of the loop left ACME selected, so the title has both the brand and the
    // description.
    EXPECT_EQ(aba.Titulo(), QString::fromUtf8("Marca: ACME, Descrição iniciada por: ZZLISTA"));
    const auto r = TdmRelatoriosListagemProduto().Carregar(
        TConsultaListagemProdutoFireDAC().Consultar(aba.Criterios()), false, aba.Titulo());
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "RelProduto");
    Contem(Texto(r, "produtos"),
           {QString::fromUtf8("RELATÓRIO DE PRODUTOS"), "Marca: ACME", "ZZLISTA COM MARCA", "3,000",
            "2,000", "9,000", "10,00", "20,00", "TOTAIS :"});

    // PIS/COFINS: the brand, description and other filters are disabled and ignored.
    aba.ckPisCofins->setChecked(true);
    EXPECT_FALSE(aba.cbMarca->isEnabled());
    EXPECT_FALSE(aba.edDescricao->isEnabled());
    EXPECT_TRUE(aba.ckAtivos->isEnabled());
    const TCriteriosListagemProduto c = aba.Criterios();
    // ACME and a description were chosen earlier, yet the criteria come back without them. The
    // query therefore never receives the filters that this mode ignores.
    EXPECT_EQ(c.Marca, 0);
    EXPECT_TRUE(c.Descricao.isEmpty());
    const TDadosListagemProduto d = TConsultaListagemProdutoFireDAC().Consultar(c);
    // With the description filter gone, the list may hold other products too, so only the two
    // created here are kept. Their order is that of the query.
    QStringList lidos;
    for (const TLinhaListagemProduto& l : d.Linhas)
        if (l.Codigo == marcado || l.Codigo == semMarca)
            lidos << l.Descricao + ' ' + l.IncidePis + ' ' + l.IncideCofins;
    EXPECT_EQ(lidos, (QStringList{"ZZLISTA COM MARCA NAO SIM", "ZZLISTA SEM MARCA SIM NAO"}));
    const auto pis = TdmRelatoriosListagemProduto().Carregar(d, true, aba.Titulo());
    EXPECT_EQ(pis->Dados.variables.value("NomeArquivo"), "ProdutosExclusaoPISCOFINS");
    Contem(Texto(pis, "piscofins"),
           {QString::fromUtf8("Relatório de Produtos para Exclusão de Pis/Cofins"), "PIS", "COFINS",
            "ZZLISTA SEM MARCA", "SIM", "NAO"});

    // An order outside the accepted values must be refused by the query itself, without a tab in
    // between. Only EArgumentException is caught, so another exception type would fail the test.
    TCriteriosListagemProduto errada;
    errada.Ordem = 3;
    try {
        TConsultaListagemProdutoFireDAC().Consultar(errada);
        ADD_FAILURE() << "an order of 3";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kSelecioneOrdenacao);
    }
}

TEST_F(RelatoriosProdutoJanelasTest, TheMovementReportSumsEntriesAndExitsOfThePeriod) {
    const int p = Produto("ZZMOVIDO NO PERIODO");
    // June holds 10,5 in and 2,25 out. The exit of 100 on 1 July lies one day past the period, and
    // would turn the exits into 102,25 if it were counted.
    Movimentar(p, QDate(2021, 6, 2), "E", 10.5);
    Movimentar(p, QDate(2021, 6, 3), "S", 2.25);
    Movimentar(p, QDate(2021, 7, 1), "S", 100);
    TfrmRelProdutoMovimento aba;
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba.edDataInicial->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edDataFinal->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_EQ(aba.cbProduto->itemText(0), "Todos os produtos");
    // The entries begin with the product code, so the search text is built from the id just
    // created.
    const int indice = aba.cbProduto->findText(QStringLiteral("%1 - ZZMOVIDO NO PERIODO").arg(p));
    ASSERT_GE(indice, 1);
    EXPECT_EQ(aba.cbOrdem->currentIndex(), 1);
    aba.edDataInicial->DefinirData(QDate(2021, 6, 1));
    aba.edDataFinal->DefinirData(QDate(2021, 6, 30));
    aba.cbProduto->setCurrentIndex(indice);
    EXPECT_EQ(
        aba.Titulo(),
        QStringLiteral("Período de 01/06/2021 a 30/06/2021; Produto: %1 - ZZMOVIDO NO PERIODO")
            .arg(p));
    EXPECT_EQ(FalhaDaGeracao(aba), QString());
    TDadosMovimento d;
    TConsultaMovimentoFireDAC consulta(framework::kDefinicaoConexao);
    // The rows come back through the last argument. The period is read from the tab, so this query
    // uses the same dates and product as the generation above.
    ConsultarMovimentoValidado(consulta, aba.Periodo(), d);
    ASSERT_EQ(d.Itens.size(), 1);
    const auto r = TdmRelMovimento().Carregar(d, aba.Titulo());
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "RelProdutoMovimento");
    Contem(Texto(r, "movimento"),
           {"PRODUTOS - MOVIMENTO", QString::fromUtf8("Descrição do Produto"), "Entradas", "Saidas",
            "ZZMOVIDO NO PERIODO", "10,5000", "2,2500", "TOTAIS :"});
    // The product is still selected; only the dates change. A period without movements ends in a
    // message instead of an empty report.
    aba.edDataInicial->DefinirData(QDate(1990, 1, 1));
    aba.edDataFinal->DefinirData(QDate(1990, 1, 2));
    EXPECT_EQ(FalhaDaGeracao(aba),
              QString::fromUtf8("Nenhuma movimentação encontrada para os filtros informados."));
}

TEST_F(RelatoriosProdutoJanelasTest, TheMarginReportPrintsEachProductsMarginOfOneDepartment) {
    const int p = Produto("ZZMARGEM QUARENTA");
    const int gratis = Produto("ZZMARGEM SEM PRECO");
    // Both products get a replacement cost of 12 and the same department, so they differ only in
    // the sale price set next.
    banco->Exec(
        "update TBPRODUTO set PROD_IDDEPARTAMENTO = 2, PROD_IDSECAO = 2, "
        "PROD_VLRUNITARIO_MAIS_IMPOSTOS = 12 where PROD_IDPRODUTO in (:A, :B)",
        {p, gratis});
    // The margin is divided by the sale price, so a price of zero has no margin. The product stays
    // in the list with a null value.
    banco->Exec("update TBPRODUTO set PROD_VLRUNITARIO = 0 where PROD_IDPRODUTO = :P", {gratis});
    TfrmRelProdutoMargemContribuicao aba;
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Margem de Contribuição"));
    EXPECT_EQ(aba.cbDepartamento->currentText(), QString());
    const int outro = aba.cbDepartamento->findText("OUTRO");
    ASSERT_GE(outro, 1);
    EXPECT_LT(aba.cbDepartamento->findText("GERAL"), outro);  // by description
    aba.cbDepartamento->setCurrentIndex(outro);
    EXPECT_EQ(FalhaDaGeracao(aba), QString());

    // The 2 is the department id written to both products above, the same department the tab
    // offers as OUTRO.
    const TDadosMargemContribuicao d = TConsultaMargemContribuicaoFireDAC().Consultar(2);
    ASSERT_EQ(d.Itens.size(), 2);
    EXPECT_EQ(d.Itens[0].Codigo, p);
    EXPECT_EQ(d.Itens[0].Reposicao.value<Currency>(), Currency::FromInt(12));
    EXPECT_EQ(d.Itens[0].Margem.value<Currency>(), Currency::FromInt(40));  // (20 - 12) / 20
    EXPECT_TRUE(d.Itens[1].Margem.isNull());
    const auto r = TdmRelatorioMargemContribuicao().Carregar(d, "OUTRO");
    EXPECT_EQ(r->Dados.variables.value("Titulo"), "Departamento: OUTRO");
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "ProdutoMargemContribuicao");
    const QString texto = Texto(r, "margem");
    Contem(texto,
           {QString::fromUtf8("Relatório de Margem de Contribuição das Mercadorias "
                              "Cadastradas"),
            QString::fromUtf8("Descrição da mercadoria"), QString::fromUtf8("Custo de reposição"),
            "Margem de contrib.", "ZZMARGEM QUARENTA", "40,00 %", "12,00", "20,00"});
    // Two products are printed but only one percentage: the null margin must leave its cell
    // without a "%" sign.
    EXPECT_EQ(texto.count(" %"), 1) << qPrintable(texto);
    // A department that yields no rows makes the query throw, so Carregar is not reached with an
    // empty list.
    EXPECT_THROW(TConsultaMargemContribuicaoFireDAC().Consultar(999),
                 framework::EInvalidOpException);
}

}  // namespace
}  // namespace products
