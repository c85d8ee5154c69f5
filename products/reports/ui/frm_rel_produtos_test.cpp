#include "products/reports/ui/frm_rel_produtos.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "products/product/ui/janelas_produto_teste.h"
#include "products/reports/ui/frm_rel_curva_abc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

namespace products {
namespace {

using platform::base::Currency;

// A ranking read from memory, counting the calls.
class TConsultaCurvaABCMemoria : public IConsultaCurvaABC {
public:
    explicit TConsultaCurvaABCMemoria(int* chamadas, TFiltroCurvaABC* filtro)
        : FChamadas(chamadas), FFiltro(filtro) {}
    TDadosCurvaABC Consultar(const TFiltroCurvaABC& Filtro) override {
        ++*FChamadas;
        *FFiltro = Filtro;
        TDadosCurvaABC d{QStringLiteral("EMPRESA ABC"),
                         QStringLiteral("RUA A"),
                         QStringLiteral("10"),
                         QString(),
                         {}};
        d.Itens.append({QStringLiteral("A"), 7, QStringLiteral("REF-7"), QStringLiteral("CAFE"),
                        *Currency::Parse("3"), *Currency::Parse("1234,5"),
                        *Currency::Parse("80,5")});
        d.Itens.append({QStringLiteral("C"), 12, QString(), QStringLiteral("ACUCAR"),
                        *Currency::Parse("2,5"), *Currency::Parse("300"),
                        *Currency::Parse("19,5")});
        return d;
    }

private:
    int* FChamadas;
    TFiltroCurvaABC* FFiltro;
};

class RelatoriosProdutoJanelasTest : public teste::JanelasProdutoTest {
protected:
    QString Texto(const framework::TRelatorioPtr& r, const QString& nome) {
        const auto preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
        const QString pdf = pasta.filePath(nome + ".pdf");
        platform::report::ExportPdf(preparado, pdf);
        return platform::report::testing::PdfText(pdf);
    }
    static void Contem(const QString& texto, const QStringList& esperados) {
        for (const QString& e : esperados)
            EXPECT_TRUE(texto.contains(e)) << qPrintable(e) << "\n" << qPrintable(texto);
    }
    QTemporaryDir pasta;
};

// Runs the tab's generation and returns the text of the failure.
template <class T>
QString FalhaDaGeracao(T& aba) {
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
    aba.DefinirConsulta(std::make_unique<TConsultaCurvaABCMemoria>(&chamadas, &lido));
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba.windowTitle(), "Curva ABC");
    EXPECT_TRUE(aba.rbMesAno->isChecked());
    EXPECT_EQ(aba.cbMesInicio->count(), 12);
    EXPECT_EQ(aba.cbMesInicio->itemText(0), "janeiro");
    EXPECT_EQ(aba.cbMesFim->currentIndex(), hoje.month() - 1);
    EXPECT_EQ(aba.edAnoInicio->value(), hoje.year() - 1);
    EXPECT_EQ(aba.edAnoFim->value(), hoje.year());
    EXPECT_EQ(aba.edDataInicio->Data(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edDataFim->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    EXPECT_FALSE(aba.cbMesInicio->isHidden() && aba.cbMesInicio->parentWidget()->isHidden());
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
    aba.edDataFim->DefinirData(QDate(2024, 5, 2));
    EXPECT_EQ(FalhaDaGeracao(aba), QString());
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(lido.Inicio, QDate(2024, 5, 2));

    TConsultaCurvaABCMemoria consulta(&chamadas, &lido);
    const TFiltroCurvaABC filtro{QDate(2024, 1, 1), QDate(2024, 3, 31),
                                 TClassificacaoCurvaABC::abcPorValor};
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
    const QString seis = QStringLiteral("%1").arg(kit, 6, 10, QChar('0'));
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
    banco->Exec(
        "update TBPRODUTO set PROD_DTALTERAVENDA = :D, PROD_VLUNITARIO_ANT = 18 where "
        "PROD_IDPRODUTO = :P",
        {QDateTime(QDate::currentDate(), QTime(9, 30)), p});
    banco->Exec(
        "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE) values "
        "(gen_id(GEN_TBPROMOCAO_ID, 1), 'EM VIGOR', dateadd(3 day to current_date))");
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
    Contem(
        Texto(r, "precos"),
        {QString::fromUtf8("Produtos com preço de venda alterado entre %1 e %1").arg(hoje),
         QString::fromUtf8("Descrição do Produto"), "Código Barra", "Valor Anterior", "VALOR VENDA",
         "Alterado em", "PRECO MUDOU HOJE", "18,00", "15,75", hoje + " 09:30", "EMPRESA TESTE"});
}

}  // namespace
}  // namespace products
