/*
 * Checks when the search dialog lets the user confirm, and where the seletor base class places a
 * filter panel. A small subclass loads named rows and opens the protected confirm handler to the
 * tests. They focus or filter rows in the grid, then read the button, the empty-grid text and the
 * dialog result.
 */
#include "framework/forms/ui/frm_basica_busca.h"

#include "framework/testing/servico_teste.h"
#include "platform/ui/grade_dados.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace framework {
namespace {

using platform::db::FieldType;
using platform::db::MakeField;
using platform::db::MemoryField;

class TBuscaTeste : public TfrmBasicaBusca {
public:
    void Carregar(const QStringList& nomes) {
        // A test may load twice, so the table is cleared and its fields defined again before it is
        // opened.
        Dados.Clear();
        Dados.AddField(MakeField(QStringLiteral("CODIGO"), FieldType::Integer));
        Dados.AddField(MakeField(QStringLiteral("NOME"), FieldType::VarChar, 40));
        Dados.Open();
        // Codes count from 1 in list order: ANA gets 1 and BRUNO 2.
        int codigo = 0;
        for (const auto& n : nomes)
            Dados.Append({++codigo, n});
        Dados.First();
        gridDados->DefinirColunas({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                                   {QStringLiteral("NOME"), QStringLiteral("Nome"), 200}});
        DadosAlterados();
    }
    void Confirmar() { btConfirmaClick(); }
};

class BuscaTest : public ServicoMensagensTest {};

TEST_F(BuscaTest, ConfirmIsAvailableOnlyOnASelectedRecord) {
    TBuscaTeste busca;
    EXPECT_EQ(busca.windowTitle(), QStringLiteral("Busca"));
    EXPECT_EQ(busca.lbDescTela->text(), QStringLiteral("Procurar por..."));
    EXPECT_TRUE(busca.imgIconeBusca->isHidden());
    busca.show();
    busca.Carregar({});
    EXPECT_FALSE(busca.btConfirma->isEnabled());
    EXPECT_TRUE(busca.lbGradeVazia->isVisible());
    busca.Confirmar();
    EXPECT_EQ(busca.result(), 0);
    // The result 0 equals QDialog::Rejected, so only the visible window proves that the dialog was
    // not closed.
    EXPECT_TRUE(busca.isVisible());

    busca.Carregar({QStringLiteral("ANA"), QStringLiteral("BRUNO")});
    busca.gridDados->Visao()->setCurrentIndex(busca.gridDados->Modelo()->index(1, 1));
    EXPECT_TRUE(busca.TemRegistroSelecionado());
    EXPECT_TRUE(busca.btConfirma->isEnabled());
    EXPECT_FALSE(busca.lbGradeVazia->isVisible());
    // Focusing grid row 1 also moved the table to its second record.
    EXPECT_EQ(busca.Dados.Value(QStringLiteral("NOME")).toString(), QStringLiteral("BRUNO"));

    // A filter that hides every row leaves nothing to confirm.
    busca.gridDados->CaixaFiltro(1)->setText(QStringLiteral("Z*"));
    busca.DadosAlterados();
    EXPECT_FALSE(busca.TemRegistroSelecionado());
    EXPECT_FALSE(busca.btConfirma->isEnabled());
    // Dados still holds two records here; the text follows the rows left by the filter.
    EXPECT_TRUE(busca.lbGradeVazia->isVisible());
    busca.gridDados->CaixaFiltro(1)->clear();
    busca.DadosAlterados();
    busca.gridDados->Visao()->setCurrentIndex(busca.gridDados->Modelo()->index(0, 1));
    busca.Confirmar();
    EXPECT_EQ(busca.result(), int(QDialog::Accepted));
}

TEST_F(BuscaTest, DoubleClickOnARowConfirms) {
    TBuscaTeste busca;
    busca.show();
    busca.Carregar({QStringLiteral("ANA")});
    busca.gridDados->Visao()->setCurrentIndex(busca.gridDados->Modelo()->index(0, 0));
    // The signal is emitted directly in place of a real mouse double click.
    emit busca.gridDados->duploClique();
    EXPECT_EQ(busca.result(), int(QDialog::Accepted));
}

struct CasoPainel {
    int LarguraPainel;
    int EsquerdaEsperada;
};

class PainelFiltrosTest : public ::testing::TestWithParam<CasoPainel> {};

TEST_P(PainelFiltrosTest, PanelHangsUnderTheButtonsRightEdge) {
    QWidget janela;
    janela.resize(400, 300);
    auto* botao = new QPushButton(&janela);
    botao->setGeometry(100, 20, 80, 25);  // bottom-right corner at (180, 45)
    auto* painel = new QWidget(&janela);
    painel->resize(GetParam().LarguraPainel, 100);
    // Hidden first, so the visibility check below shows that the call itself opened the panel.
    painel->hide();
    // The window must be shown, because isVisible is false for a child of a hidden parent.
    janela.show();
    TfrmBasicaSeletor::MostrarPainelFiltros(painel, botao);
    // The left edge is the button's right edge less the panel's width: 180 - 100 = 80. A width of
    // 300 would give -120 and is held at 2. The top is the button's bottom, 20 + 25 = 45.
    EXPECT_EQ(painel->pos(), QPoint(GetParam().EsquerdaEsperada, 45));
    EXPECT_TRUE(painel->isVisible());
}

// Width 178 lands exactly on the smallest left position, 180 - 178 = 2, and 300 goes past it.
INSTANTIATE_TEST_SUITE_P(Larguras, PainelFiltrosTest,
                         ::testing::Values(CasoPainel{100, 80}, CasoPainel{178, 2},
                                           CasoPainel{300, 2}));

}  // namespace
}  // namespace framework
