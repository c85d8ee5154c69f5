// The item reports of a purchase entry on a real database, read back with pdftotext: the
// gondola labels two to a row, the pricing report with the entry's block, the cost with its
// charges and the suggested price (30 % on 10.00 gives 13.00), an item of quantity 0 with
// empty unit values, and an entry without items refused.
#include "purchasing/entries/ui/relatorios_itens_nfentrada.h"

#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace purchasing {
namespace {

// Takes the parsed value without checking it, so it is meant for valid literals only.
platform::base::Currency D(const char* v) {
    return *platform::base::Currency::Parse(QString::fromLatin1(v));
}

// Runs the whole path from layout and data to a PDF and back to text, so that formats and print
// conditions are tested too. The temporary folder disappears on return, after the text has been
// read.
QString Texto(const framework::TRelatorioPtr& r) {
    const platform::report::PreparedReport p =
        platform::report::PrepareReport(r->Definicao, r->Dados);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("relatorio.pdf");
    platform::report::ExportPdf(p, pdf);
    return platform::report::testing::PdfText(pdf);
}

// Uses EXPECT, so one run reports every missing text, each followed by the full page for
// comparison.
void Contem(const QString& texto, std::initializer_list<const char*> esperados) {
    for (const char* e : esperados)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << qPrintable(texto);
}

// Entry 7 has three items, an odd number that leaves half a label row empty, and entry 8 has none.
// The tests read this data and do not change it.
class ItensNFEntradaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Company 1 is the one the pricing report selects. The matching clause makes the statement
        // work whether or not that row already exists.
        b.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
            "EMP_NUMERO, EMP_COMPLEMENTO) values (1, 'MERCADO EXEMPLO LTDA', 'RUA DAS FLORES', "
            "'120', 'SALA 2') matching (EMP_IDEMPRESA)");
        b.Fornecedor(3, QStringLiteral("DISTRIBUIDORA ALFA"));
        const struct {
            int codigo;
            // The price here goes to PROD_VLRUNITARIO, the current sale price; what was paid comes
            // from the entry's items below.
            const char *descricao, *margem, *preco, *unidade;
        } produtos[] = {{11, "FEIJAO PRETO 1KG", "30", "12.90", "UN"},
                        {12, "OLEO DE SOJA 900ML", "25", "1234.5", "CX"},
                        {13, "SAL REFINADO", "10", "2.5", "KG"}};
        for (const auto& p : produtos) {
            b.Produto(p.codigo, QString::fromUtf8(p.descricao));
            b.Exec(
                "update TBPRODUTO set PROD_VLRMARGEM = ?, PROD_VLRUNITARIO = ?, PROD_IDUNIDADE "
                "= ? where PROD_IDPRODUTO = ?",
                {teste::M(p.margem), teste::M(p.preco), QString::fromLatin1(p.unidade), p.codigo});
        }
        b.Nota(7, "55", 3, "N", "161");
        // Ten units at 10.00, 100.00 in total and without charges, so the cost equals the unit
        // price.
        b.Item(7, 1, 11, "10", "10", "100");
        // 5 units at 8.00 with 10.00 of IPI, 5.00 of ST and 2.50 of other charges in total.
        b.Item(7, 2, 12, "5", "8", "40");
        b.Exec(
            "update TBNFENTRADAITEM set NFEI_VLRIPI = 10, NFEI_VLRICMSST = 5, NFEI_VLROUTRAS = "
            "2.5 where NFEI_IDNFENTRADA = 7 and NFEI_IDNFENTRADAITEM = 2");
        // A quantity of 0 that still carries 3.00 of IPI: the charge cannot be spread over units,
        // which is the case the null check below covers.
        b.Item(7, 3, 13, "0", "0", "0");
        b.Exec("update TBNFENTRADAITEM set NFEI_VLRIPI = 3 where NFEI_IDNFENTRADAITEM = 3");
        // The header totals are set by hand to agree with the items: IPI 10 + 3 = 13 and ST 5.
        b.Exec(
            "update TBNFENTRADA set NFE_VLRIPI = 13, NFE_VLRICMSST = 5, NFE_VLRFRETE = 4, "
            "NFE_VLRDESCONTO = 1, NFE_SERIE = '2' where NFE_IDNFENTRADA = 7");
        b.Nota(8, "55", 3);
    }
    teste::BancoCompras b;
};

TEST_F(ItensNFEntradaTest, GondolaLabelsTwoToARow) {
    TdmRelatoriosItensNFEntrada dm(b.Definicao());
    const framework::TRelatorioPtr r = dm.Carregar(7, TRelatorioItensNFEntrada::riEtiquetaGondola);
    EXPECT_EQ(r->Definicao.name, "rpEtiquetaGondola");
    // The report names this dataset DBBuscaItens, but the lookup key is in upper case.
    const auto dados = r->Dados.datasets.value(QStringLiteral("DBBUSCAITENS"));
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->RowCount(), 2) << "three labels on two rows";
    const QString t = Texto(r);
    // 1234.5 must come out as R$ 1.234,50, which shows that the number format reaches a field
    // embedded in a longer text.
    Contem(t, {"FEIJAO PRETO 1KG", "R$ 12,90", "OLEO DE SOJA 900ML", "R$ 1.234,50", "CX",
               "SAL REFINADO", "R$ 2,50", "KG", "11", "12", "13"});
    // The first row holds the first two items side by side.
    const qsizetype feijao = t.indexOf("FEIJAO"), oleo = t.indexOf("OLEO"),
                    sal = t.indexOf("SAL REFINADO");
    EXPECT_TRUE(feijao >= 0 && oleo > feijao && sal > oleo) << qPrintable(t);
}

TEST_F(ItensNFEntradaTest, PricingWithCostMarginAndSuggestedPrice) {
    TdmRelatoriosItensNFEntrada dm(b.Definicao());
    const framework::TRelatorioPtr r = dm.Carregar(7, TRelatorioItensNFEntrada::riPrecificacao);
    EXPECT_EQ(r->Definicao.name, "rpPrecificacao");
    const QString t = Texto(r);
    // The entry's number is not its code 7: the nine-digit mask pads 70 to 000000070. The file
    // name variable is expected on the page as well.
    Contem(t, {"RELATÓRIO PARA PRECIFICAÇÃO",
               "MERCADO EXEMPLO LTDA",
               "RUA DAS FLORES, 120 SALA 2",
               "Nota Fiscal",
               "000000070",
               "Série",
               "Fornecedor",
               "3 - DISTRIBUIDORA ALFA",
               "Chegada",
               "02/03/2027",
               "Valor Mercadoria R$",
               "161,00",
               "IPI R$",
               "13,00",
               "ST R$",
               "Frete R$",
               "4,00",
               "Desconto R$",
               "1,00",
               "Total Nota R$",
               "Código",
               "Descrição do Produto",
               "Custo R$",
               "Item",
               "Preço Venda R$",
               "Margem %",
               "Vl.Suges.",
               "Vl. Atual",
               "PrecificacaoNotaEntrada",
               "Página 1 de 1"});
    // Item 1: cost 10.00, margin 30 % → 13.00, current 12.90.
    Contem(t, {"10,00", "30,00", "13,00", "12,90"});
    // Item 2: per unit 8.00 + 2.00 IPI + 1.00 ST + 0.50 other = 11.50; 25 % → 14.375.
    Contem(t, {"11,50", "2,00", "25,00", "1.234,50"});
    // The page text cannot tell a null from a zero or say which column a number belongs to, so
    // these values are checked in the dataset.
    const auto dados = r->Dados.datasets.value(QStringLiteral("DBBUSCAITENS"));
    ASSERT_TRUE(dados);
    ASSERT_EQ(dados->RowCount(), 3);
    // Positions are looked up by name, so the test does not depend on the column order.
    const int ipi = int(dados->Fields().indexOf("VLR_IPI"));
    const int sugestao = int(dados->Fields().indexOf("CALC_VLSUGESTAO"));
    // Item 3 has quantity 0: its unit values are empty and count as 0.
    EXPECT_TRUE(dados->Value(2, ipi).isNull());
    // Any margin on a cost of 0 stays 0, and the field holds a Currency zero rather than a null.
    EXPECT_EQ(dados->Value(2, sugestao).value<platform::base::Currency>(), D("0"));
    EXPECT_EQ(dados->Value(0, sugestao).value<platform::base::Currency>(), D("13"));
}

// Entry 8 exists without items, while 0 and 999 were never created; both kinds of report must
// answer all three with the same message.
TEST_F(ItensNFEntradaTest, AnEntryWithoutItemsIsRefused) {
    TdmRelatoriosItensNFEntrada dm(b.Definicao());
    for (auto tipo :
         {TRelatorioItensNFEntrada::riEtiquetaGondola, TRelatorioItensNFEntrada::riPrecificacao})
        for (int nota : {8, 0, 999}) {
            // Reaching ADD_FAILURE means that nothing was thrown. It records the entry and lets
            // the remaining combinations run.
            try {
                dm.Carregar(nota, tipo);
                ADD_FAILURE() << nota;
            } catch (const platform::base::EErro& e) {
                EXPECT_EQ(e.Mensagem(), kMsgItensNaoLocalizados);
            }
        }
    TfrmPreviaItensNFEntrada aba;
    aba.Configurar(7, TRelatorioItensNFEntrada::riPrecificacao, b.Definicao());
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Precificação da Nota de Entrada"));
    // Generating the preview goes through CriarRelatorio, so this also proves that the entry, kind
    // and connection given to Configurar reach the loader.
    aba.GerarPrevia();
    ASSERT_TRUE(aba.Modelo());
    EXPECT_EQ(aba.Modelo()->Definicao.name, "rpPrecificacao");
    // Configuring the same tab again changes its title at once, without a new preview.
    aba.Configurar(7, TRelatorioItensNFEntrada::riEtiquetaGondola, b.Definicao());
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Etiqueta de gôndola"));
}

}  // namespace
}  // namespace purchasing
