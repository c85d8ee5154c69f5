/*
 * Checks the butcher reports from stored rows to printed text. One test saves a routine in a test
 * database, queries it, fills both reports, exports them to PDF and looks for the expected wording
 * and numbers in the extracted text. The same data then serves the refusals of the queries and the
 * filters of the preview tab, so the later steps depend on the rows inserted first.
 */
#include "products/butcher/ui/relatorios_rotina_acougue.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "products/butcher/store/repositorio_rotina_acougue.h"
#include "products/product/testing/banco_produto_teste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

namespace products {
namespace {

using platform::base::Currency;

// The fixture's database, the repository, the queries and the preview are all given this name,
// which is how they reach the same data.
const QString kDefinicaoRelatorioRotina = QStringLiteral("RelatorioRotinaTeste");

class BancoRelatorioRotina : public teste::BancoProduto {
public:
    BancoRelatorioRotina()
        : BancoProduto(testsupport::BancoTeste::Modo::Embarcado, kDefinicaoRelatorioRotina) {}
};

// Supplies the database through banco_ and the helpers that turn a filled report into searchable
// text.
class RelatoriosRotinaTest : public framework::teste::TesteComBanco<BancoRelatorioRotina> {
protected:
    // Qt needs an application object before fonts, painting or widgets are used.
    void SetUp() override { platform::report::testing::EnsureApplication(); }
    // Runs the whole print path, so a token that doesn't match its data shows up as missing text.
    // The name becomes the PDF's file name and should differ between reports of one test.
    QString Texto(const framework::TRelatorioPtr& r, const QString& nome) {
        const auto preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
        const QString pdf = pasta.filePath(nome + ".pdf");
        platform::report::ExportPdf(preparado, pdf);
        return platform::report::testing::PdfText(pdf);
    }
    // Looks for substrings, so it proves that a text is printed but not where or how often. EXPECT
    // lets the loop go on and show all the missing texts in one run.
    static void Contem(const QString& texto, const QStringList& esperados) {
        for (const QString& e : esperados)
            EXPECT_TRUE(texto.contains(e)) << qPrintable(e) << "\n" << qPrintable(texto);
    }
    // The directory and the PDFs in it are deleted when the fixture is destroyed.
    QTemporaryDir pasta;
};

TEST_F(RelatoriosRotinaTest, TheAnalyticReportHasTheFactorsAndTheSyntheticOneWholeDays) {
    const int boi = banco_->InserirProduto("QUARTO TRASEIRO", "S", "S", "S");
    const int alcatra = banco_->InserirProduto("ALCATRA", "S");
    const int patinho = banco_->InserirProduto("PATINHO", "S");
    // Gives the two cuts different prices, 40 here against 20 for the other, so that the share by
    // value differs from the share by weight.
    banco_->Exec("update TBPRODUTO set PROD_VLRUNITARIO = 40 where PROD_IDPRODUTO = :P", {patinho});
    TRotinaAcougue r = NovaRotinaAcougue(QDateTime(QDate(2025, 6, 10), QTime(0, 0)));
    r.Produto = boi;
    r.PesoTotal = Currency::FromInt(100);
    r.CustoTotal = Currency::FromInt(1000);
    r.Execucao = QDateTime(QDate(2025, 6, 11), QTime(0, 0));
    // The cuts weigh 60 + 35 = 95 out of 100, which leaves 5 as the loss counted in the synthetic
    // report.
    r.Cortes = {{alcatra, Currency::FromInt(60)}, {patinho, Currency::FromInt(35)}};
    const int codigo = TRepositorioRotinaAcougue(kDefinicaoRelatorioRotina).Gravar({}, r);
    // A routine registered late on the next day stays out of a one-day period.
    banco_->Exec(
        "insert into TB_PRODUTO_DESMEMBRAVEL (ID_PRODUTO_DESMEMBRAVEL, DT_CADASTRO, ID_PRODUTO, "
        "QUANT_TOTAL, QUANT_PERCA) values (90, '2025-06-11 00:00:00', :P, 7, 1)",
        {boi});
    // Registered in the last minute of the day, this one must count, which shows that the final
    // date covers its whole day.
    banco_->Exec(
        "insert into TB_PRODUTO_DESMEMBRAVEL (ID_PRODUTO_DESMEMBRAVEL, DT_CADASTRO, ID_PRODUTO, "
        "QUANT_TOTAL, QUANT_PERCA) values (91, '2025-06-10 23:59:00', :P, 20, 2)",
        {boi});

    TConsultaRelatoriosRotinaAcougueFireDAC consulta(kDefinicaoRelatorioRotina);
    const TDadosRotinaAnalitica d = ConsultarRotinaAnalitica(consulta, codigo);
    // 60 x 20 + 35 x 40 = 2,600 of gross revenue against 1,000 of cost.
    EXPECT_EQ(d.Receita.Receita, Currency::FromInt(1600));
    // The 1,600 of revenue is 160 % of the 1,000 of cost.
    EXPECT_EQ(d.Receita.Percentual, Currency::FromInt(160));
    ASSERT_EQ(d.Itens.size(), 2);
    const auto analitico = TdmRelatoriosRotinaAcougue().CarregarAnalitico(d);
    EXPECT_EQ(analitico->Dados.variables.value("Titulo"), QStringLiteral("Rotina: %1").arg(codigo));
    EXPECT_EQ(analitico->Dados.variables.value("NomeArquivo"),
              QString::fromUtf8("Rotina de açougue %1").arg(codigo));
    // The cost is shared out by sale value: 1,200 of 2,600 is 46,15 %, which takes 461,54 of the
    // 1,000 and, over 60 kg, gives 7,69 per kg. The other cut gets 538,46 over 35 kg, or 15,38. By
    // weight the first share is 60 / 95 = 63,16 %. The 100,00 % comes from the totals.
    Contem(Texto(analitico, "analitico"),
           {QString::fromUtf8("ROTINA DE AÇOUGUE - RELATORIO ANALÍTICO"),
            "Produto a ser desmembrado",
            "QUARTO TRASEIRO",
            "100,000",
            "10,00",
            "1.000,00",
            "11/06/2025",
            "Produtos resultantes",
            "CUSTO CALC.",
            "FATOR % R$",
            "FATOR % KG",
            "ALCATRA",
            "7,69",
            "461,54",
            "1.200,00",
            "46,15 %",
            "63,16 %",
            "PATINHO",
            "15,38",
            "100,00 %",
            "RESUMO",
            "Custo de compra........:",
            "Total para venda.......:",
            "2.600,00",
            "Receita calculada......:",
            "1.600,00",
            "Receita %..............:",
            "160,00 %",
            QString::fromUtf8("Página 1 de 1")});

    // The period selects by registration date, so the routine counts although it was executed on
    // the 11th.
    TPeriodoRotinaAcougue dia{QDate(2025, 6, 10), QDate(2025, 6, 10),
                              TDataRelatorioRotinaAcougue::drCadastro};
    const TDadosRotinaSintetica s = ConsultarRotinasSinteticas(consulta, dia);
    // Both routines are of the same product and must merge into one item. The assertion also
    // guards the access to Itens[0] below.
    ASSERT_EQ(s.Itens.size(), 1);
    EXPECT_EQ(s.Itens[0].Quantidade, 120);  // the routine and number 91, not number 90
    // 5 from the saved routine and 2 from number 91.
    EXPECT_EQ(s.Itens[0].Perda, 7);
    const auto sintetico = TdmRelatoriosRotinaAcougue().CarregarSintetico(s, dia.Inicio, dia.Fim);
    EXPECT_EQ(sintetico->Dados.variables.value("Titulo"),
              QString::fromUtf8("Período de 10/06/2025 a 10/06/2025"));
    // The percentage is 100 x 7 / 120 = 5,83.
    Contem(
        Texto(sintetico, "sintetico"),
        {QString::fromUtf8("ROTINA DE AÇOUGUE - RELATÓRIO SINTÉTICO"), "Perda %", "QUARTO TRASEIRO",
         "120,000", "7,000", "5,83", QString::fromUtf8("Rotina de açougue - sintético")});

    // The checks of the period and of the routine number, in order.
    const auto falha = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(falha([&] {
                  ConsultarRotinasSinteticas(consulta, {QDate(), QDate(2025, 6, 1)});
              }),
              "Informe as datas inicial e final.");
    EXPECT_EQ(falha([&] {
                  ConsultarRotinasSinteticas(consulta, {QDate(2025, 6, 2), QDate(2025, 6, 1)});
              }),
              QString::fromUtf8("A data final deve ser igual ou posterior à data inicial."));
    // The period is valid here, but no routine was registered in 2020.
    EXPECT_EQ(falha([&] {
                  ConsultarRotinasSinteticas(consulta, {QDate(2020, 1, 1), QDate(2020, 1, 1)});
              }),
              QString::fromUtf8("Nenhuma rotina encontrada no período."));
    // Zero is refused as not being a saved routine, while 999 gets as far as the search and isn't
    // found.
    EXPECT_EQ(falha([&] { ConsultarRotinaAnalitica(consulta, 0); }),
              "Selecione uma rotina gravada.");
    EXPECT_EQ(falha([&] { ConsultarRotinaAnalitica(consulta, 999); }),
              QString::fromUtf8("Rotina não encontrada."));

    // The preview's filters: the period enabled only for the synthetic report.
    TfrmPreviaRotinaAcougue aba;
    // Replaces the default query made by the constructor with one on the test database.
    aba.DefinirConsulta(
        std::make_shared<TConsultaRelatoriosRotinaAcougueFireDAC>(kDefinicaoRelatorioRotina));
    aba.DefinirCodigo(codigo);
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Rotina de açougue %1").arg(codigo));
    EXPECT_FALSE(aba.ckSintetico->isChecked());
    EXPECT_FALSE(aba.edDataInicial->isEnabled());
    EXPECT_EQ(aba.cbTipoData->currentText(), "Cadastro");
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba.edDataInicial->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edDataFinal->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // Ticking the box emits the signal that runs AlterarSintetico, so this covers the connection
    // as well as the method.
    aba.ckSintetico->setChecked(true);
    EXPECT_TRUE(aba.edDataInicial->isEnabled());
    EXPECT_TRUE(aba.cbTipoData->isEnabled());
}

}  // namespace
}  // namespace products
