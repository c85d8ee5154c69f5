// The purchase suggestion report over a real database: months outside 1 to 12 refused before
// any query, the histories read only when asked (with both boxes off a failing history
// procedure is never run), and the report read back with pdftotext (a product never bought
// with an empty last-purchase date, the histories under their product).
#include "purchasing/quotations/ui/frm_sugestao_compra.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "purchasing/quotations/store/consulta_sugestao_compra_firedac.h"
#include "purchasing/quotations/testing/banco_cotacao_teste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

namespace purchasing {
namespace {

// Counts the calls and leaves the data untouched, so the test can tell whether the period check
// let a filter through to the query.
class ConsultaContada : public IConsultaSugestaoCompra {
public:
    void Consultar(const TFiltroSugestaoCompra&, TDadosSugestaoCompra&) override { ++chamadas; }
    int chamadas = 0;
};

TEST(SugestaoCompraPeriodoTest, MonthsOutsideOneToTwelveAreRefusedBeforeAnyQuery) {
    ConsultaContada consulta;
    TDadosSugestaoCompra d;
    // Takes the values just outside both limits, 0 and 13, and a negative one.
    for (int meses : {0, 13, -1}) {
        TFiltroSugestaoCompra f;
        f.Meses = meses;
        try {
            ValidarPeriodoSugestaoCompra(consulta, f, d);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << meses;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), mensagens_sugestao_compra::kPeriodo);
        }
    }
    EXPECT_EQ(consulta.chamadas, 0);
    // The limits themselves are accepted. The counter goes on from 0, so one query for each of the
    // two values gives 2.
    for (int meses : {1, 12}) {
        TFiltroSugestaoCompra f;
        f.Meses = meses;
        ValidarPeriodoSugestaoCompra(consulta, f, d);
    }
    EXPECT_EQ(consulta.chamadas, 2);
}

// Fills a database with two products below their minimum stock, only one of which has a purchase
// and a sale, and offers Pdf to turn a filter into the text of the printed report.
class RelatorioSugestaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QDate hoje = QDate::currentDate();
        banco.ProdutoCotacao(20, "BISCOITO", "10", "40", "CX");
        banco.ProdutoCotacao(21, "AZEITE", "6", "12");
        banco.Fornecedor(1, "ATACADO NORTE");
        // These movements are dated from today so that they stay inside a one-month analysis
        // whenever the test runs. Going out with no earlier entry, they leave the stocks at -3 and
        // -1, the figures expected in the print.
        banco.Movimento(20, "S", "3", hoje.addDays(-5));
        banco.Movimento(21, "S", "1", hoje.addDays(-5));
        banco.Nota(1, "55", 1);
        // The histories use fixed dates instead, because the expected text names them: 20/02/2027
        // for the purchase and 01/03/2027 for the sale.
        banco.Exec("update TBNFENTRADA set NFE_SITUACAO = 'F', NFE_DTENTRADA = '2027-02-20'");
        banco.Item(1, 1, 20, "2", "18.5", "37");
        // Gives the item the unit and package size that the purchase line prints: 2 CX 12 18,50 is
        // quantity 2, unit CX, package of 12 and value 18.5.
        banco.Exec("update TBNFENTRADAITEM set NFEI_QUANTEMBALAGEM = 12, NFEI_IDUNIDADE = 'CX'");
        banco.Exec(
            "update TBPRODUTO set PROD_ULTIMACOMPRA = '2027-02-20' where PROD_IDPRODUTO "
            "= 20");
        banco.Exec(
            "insert into TBVENDA (VEN_IDVENDA, VEN_DATA, VEN_SITUACAO) values (1, "
            "'2027-03-01 10:00', 'F')");
        banco.Exec(
            "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, "
            "VENI_QUANTIDADE, VENI_VLRVENDA) values (1, 1, 20, 4, 3.25)");
    }
    // Follows the whole path of the report: checked query, loader, prepared pages, PDF file, and
    // the text read back from that file.
    QString Pdf(const TFiltroSugestaoCompra& f) {
        TConsultaSugestaoCompraFireDAC consulta(banco.Definicao());
        TDadosSugestaoCompra d;
        ValidarPeriodoSugestaoCompra(consulta, f, d);
        TdmRelatorioSugestaoCompra dm;
        const framework::TRelatorioPtr r = dm.Carregar(d, f);
        EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), QString::fromUtf8("Sugestão de compra"));
        const QString arquivo = pasta.filePath("sugestao.pdf");
        platform::report::ExportPdf(platform::report::PrepareReport(r->Definicao, r->Dados),
                                    arquivo);
        QString t = platform::report::testing::PdfText(arquivo);
        // Runs of spaces and tabs depend on the column layout, so they shrink to one space. Line
        // breaks are kept, because an expected text uses one to mark the end of a row.
        t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        return t;
    }
    teste::BancoCotacao banco;
    QTemporaryDir pasta;
};

TEST_F(RelatorioSugestaoTest, ProductsAloneOrWithTheirHistories) {
    TFiltroSugestaoCompra f;
    f.Meses = 1;
    QString t = Pdf(f);
    // The line break right after "-1 6 12" proves that AZEITE, which has no purchase, prints
    // nothing in the last-purchase column, while BISCOITO ends with its date.
    for (const char* texto :
         {"MERCADO MODELO LTDA", "Sugestão de Compra - Período de análise: 1 mês(es)",
          "Descrição da mercadoria Estoque Mínimo Máximo Ult.Compra", "00000021 AZEITE -1 6 12\n",
          "00000020 BISCOITO -3 10 40 20/02/2027", "Sugestão de compra Página 1 de 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(texto))) << texto << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("3 últimas compras")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("3 Últimas vendas")));

    f.MostrarCompras = true;
    f.MostrarVendas = true;
    t = Pdf(f);
    for (const char* texto : {"3 últimas compras", "Dt.Compra Fornecedor Quantidade Valor",
                              "20/02/2027 000001 ATACADO NORTE 2 CX 12 18,50", "3 Últimas vendas",
                              "Data Quantidade Valor", "01/03/2027 4 3,25"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(texto))) << texto << "\n" << t.toStdString();
}

// The replaced procedures keep their parameters and columns but cast the text 'nao' to a date,
// which fails only when they run. A preview that succeeds therefore shows that neither was called.
TEST_F(RelatorioSugestaoTest, WithBothBoxesOffNoHistoryProcedureRuns) {
    // Histories that fail whenever they are run.
    for (const char* sql :
         {"alter procedure PR_PRODUTO_ULTIMAS3COMPRAS (PRODUTO integer) returns (DT_ENTRADA "
          "date, ID_FORNECEDOR integer, RAZAO_SOCIAL varchar(60), ID_UNIDADE varchar(3), "
          "QT_DIGITADA numeric(18, 4), QT_EMBALAGEM numeric(18, 4), VL_DIGITADO numeric(18, 4)) "
          "as begin DT_ENTRADA = cast('nao' as date); suspend; end",
          "alter procedure PR_PRODUTO_ULTIMAS3VENDAS (PRODUTO integer) returns (DT_EMISSAO date, "
          "QT_VENDIDA numeric(18, 4), VL_UNITARIO numeric(18, 4)) as begin DT_EMISSAO = "
          "cast('nao' as date); suspend; end"})
        banco.Exec(QString::fromLatin1(sql));
    TfrmSugestaoCompra aba;
    // The tab lives on the stack, so Qt must not delete it when it closes.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.DefinirConsulta(std::make_shared<TConsultaSugestaoCompraFireDAC>(banco.Definicao()));
    EXPECT_EQ(aba.edMeses->minimum(), 1);
    EXPECT_EQ(aba.edMeses->maximum(), 12);
    EXPECT_EQ(aba.edMeses->value(), 1);
    aba.GerarPrevia();
    ASSERT_TRUE(aba.Modelo());
    ASSERT_TRUE(aba.Modelo()->Dados.datasets.value("ULTIMAS3COMPRAS"));
    EXPECT_EQ(aba.Modelo()->Dados.datasets.value("MERCADORIAS")->RowCount(), 2);
    // The purchases dataset is still present with the box off, just without rows, while both
    // suggested products are listed.
    EXPECT_EQ(aba.Modelo()->Dados.datasets.value("ULTIMAS3COMPRAS")->RowCount(), 0);
    // Each box is ticked alone, so each failure comes from its own procedure. This also proves
    // that the replaced procedures do fail, without which the first preview would prove nothing.
    aba.ckCompras->setChecked(true);
    EXPECT_ANY_THROW(aba.GerarPrevia());
    aba.ckCompras->setChecked(false);
    aba.ckVendas->setChecked(true);
    EXPECT_ANY_THROW(aba.GerarPrevia());
}

}  // namespace
}  // namespace purchasing
