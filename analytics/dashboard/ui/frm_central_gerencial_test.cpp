// The dashboard window's opening and reading cycle on a real database: the tabs of the user's
// sections, the state of the actions while reading, with data and after a filter change, a
// failing read, a close during a read and a refused period.
#include "analytics/dashboard/testing/central_gerencial_teste.h"
#include "analytics/dashboard/ui/leitura_central_thread.h"
#include "analytics/dashboard/ui/modelo_detalhe_central.h"
#include "platform/ui/editor_data.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTableView>

namespace analytics::teste {
namespace {

// Two rights that lead to the finance section and to no other; the first test expects a single tab
// from them.
const QStringList kFinanceiro = {QStringLiteral("btnFinReceber"), QStringLiteral("btnFinPagar")};

TEST_F(CentralGerencialTest, AFinanceOnlyUserGetsOneTabWithTheCurrentPosition) {
    EntrarCom(kFinanceiro);
    // The window deletes itself after closing, so it is held by a QPointer, which turns null at
    // that moment. The last line of the test waits for this.
    QPointer<TfrmCentralGerencial> j =
        TfrmCentralGerencial::AbrirPeloMenu(nullptr, framework::UsuarioSessao());
    ASSERT_TRUE(j);
    ASSERT_TRUE(Aguardar(*j)) << "the first read did not end";
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();
    ASSERT_EQ(j->SecoesAbas->count(), 1);
    EXPECT_EQ(j->SecoesAbas->tabText(0), QStringLiteral("Financeiro"));
    // Finance shows a position and not a period: the date fields are hidden and the first label
    // carries today's date in their place.
    EXPECT_TRUE(j->Inicio->isHidden());
    EXPECT_TRUE(j->Fim->isHidden());
    EXPECT_TRUE(j->RotuloFim->isHidden());
    EXPECT_EQ(j->RotuloInicio->text(),
              QStringLiteral("Posição atual em ") +
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(j->TemDados());
    EXPECT_EQ(j->Dados().Secao, TSecaoCentral::scFinanceiro);
    EXPECT_TRUE(j->Estado->text().startsWith(QStringLiteral("Atualizado em ")));
    // Without the export right the exports stay off.
    EXPECT_FALSE(j->AcaoExcel->isEnabled());
    EXPECT_FALSE(j->AcaoPDF->isEnabled());
    j->close();
    EXPECT_TRUE(QTest::qWaitFor([&j] { return j.isNull(); }, 5000));
}

TEST_F(CentralGerencialTest, WithoutAnySectionRightTheWindowDoesNotOpen) {
    // A right that exists but opens none of the sections, which differs from a user with no rights
    // at all.
    EntrarCom({QStringLiteral("btnCadProduto")});
    EXPECT_EQ(TfrmCentralGerencial::AbrirPeloMenu(nullptr, framework::UsuarioSessao()), nullptr);
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Central Gerencial / Você não tem acesso aos relatórios e "
                                         "cadastros necessários para consultar a Central.")});
    // A null result alone would not show that no window was left behind, so the top-level windows
    // are searched too.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfrmCentralGerencial*>(w), nullptr);
}

TEST_F(CentralGerencialTest, OverviewAndFinanceRightsGiveTwoTabsAndTheSecondReadsFinance) {
    // The permissions are given directly, without a user's rights, so the tabs depend on this set
    // alone.
    TPermissoesCentral p;
    p.Consultar << TSecaoCentral::scVisaoGeral << TSecaoCentral::scFinanceiro;
    TfrmCentralGerencial& j = Janela(p);
    ASSERT_EQ(j.SecoesAbas->count(), 2);
    EXPECT_EQ(j.SecoesAbas->tabText(0), QStringLiteral("Visão geral"));
    EXPECT_EQ(j.SecoesAbas->tabText(1), QStringLiteral("Financeiro"));
    EXPECT_EQ(j.SecoesImagem(0), 75 + 59);
    EXPECT_EQ(j.SecoesImagem(1), 133 + 59);
    // An index after the last tab or before the first gives -1.
    EXPECT_EQ(j.SecoesImagem(2), -1);
    EXPECT_EQ(j.SecoesImagem(-1), -1);
    // Changing the tab starts the read by itself, without AtualizarClick. The locked state is
    // checked before Aguardar, while the read is still under way.
    j.SecoesAbas->setCurrentIndex(1);
    EXPECT_TRUE(j.EmLeitura());
    EXPECT_FALSE(j.SecoesAbas->isEnabled());
    EXPECT_FALSE(j.AcaoAtualizar->isEnabled());
    ASSERT_TRUE(Aguardar(j));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('\n').toStdString();
    EXPECT_EQ(j.Dados().Secao, TSecaoCentral::scFinanceiro);
    EXPECT_TRUE(j.SecoesAbas->isEnabled());
    EXPECT_TRUE(j.Inicio->isHidden());
}

TEST_F(CentralGerencialTest, AFilterChangeTurnsOffPagingExportAndOpeningUntilTheNextRead) {
    TfrmCentralGerencial& j = Janela();
    // The page is made by hand, so the state does not depend on the database's contents. With 200
    // rows out of 450 there is a next page but no previous one.
    TPaginaCentral pagina =
        Pagina(TSecaoCentral::scVisaoGeral,
               {{QStringLiteral("Produto"), TFormatoMedidaCentral::fmInteiro}}, 200, 450);
    TSeletorCentral vendedor;
    vendedor.Titulo = QStringLiteral("Vendedor");
    vendedor.Campo = TCampoFiltroCentral::cfVendedor;
    // The option values are texts; choosing the second one must arrive in the section's filter as
    // the number 7.
    vendedor.Opcoes = {{QStringLiteral("-1"), QStringLiteral("Todos")},
                       {QStringLiteral("7"), QStringLiteral("ANA")}};
    pagina.Seletores = {vendedor};
    j.PreencherPagina(pagina);
    j.AtualizarAcoes();
    EXPECT_EQ(j.Filtro[0]->currentText(), QStringLiteral("Todos"));
    EXPECT_TRUE(j.AcaoProxima->isEnabled());
    EXPECT_FALSE(j.AcaoAnterior->isEnabled());
    EXPECT_TRUE(j.AcaoExcel->isEnabled());
    EXPECT_TRUE(j.AcaoPDF->isEnabled());
    EXPECT_TRUE(j.AcaoAbrir->isEnabled());
    EXPECT_EQ(j.AcaoAbrir->text(), QStringLiteral("Histórico de vendas"));
    EXPECT_TRUE(j.AvisoFiltros->isHidden());

    // A combo's choice enters the filter at once, but the page on screen no longer matches it.
    // TemDados turns false, and the actions that work on the page go off with it.
    j.Filtro[0]->setCurrentIndex(1);
    EXPECT_EQ(j.FiltroSecao(TSecaoCentral::scVisaoGeral).Vendedor, 7);
    EXPECT_FALSE(j.TemDados());
    for (QAction* a :
         {j.AcaoProxima, j.AcaoAnterior, j.AcaoExcel, j.AcaoPDF, j.AcaoAbrir, j.AcaoCadastro})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(j.AvisoFiltros->isHidden());
    EXPECT_EQ(j.Estado->text(),
              QStringLiteral("Filtros alterados. Clique em Atualizar para aplicar."));
    // The dates and the check box take effect only at the next read.
    j.Comparar->setChecked(true);
    EXPECT_FALSE(j.FiltroSecao(TSecaoCentral::scVisaoGeral).Comparar);
    // This read runs against the database and replaces the page made by hand; its end removes the
    // notice and makes the data count as current again.
    j.AtualizarClick();
    EXPECT_TRUE(j.FiltroSecao(TSecaoCentral::scVisaoGeral).Comparar);
    ASSERT_TRUE(Aguardar(j));
    EXPECT_TRUE(j.TemDados());
    EXPECT_TRUE(j.AvisoFiltros->isHidden());
}

TEST_F(CentralGerencialTest, AFailingReadAfterAGoodOneKeepsTheCardsAndTheGrid) {
    // The window gets a connection definition that does not exist, so its reads fail. The good
    // page before that is put in by PreencherPagina, which needs no connection.
    TfrmCentralGerencial& j = Janela(Todas(), QStringLiteral("DefinicaoCentralInexistente"));
    TPaginaCentral pagina =
        Pagina(TSecaoCentral::scVisaoGeral,
               {{QStringLiteral("Produto"), TFormatoMedidaCentral::fmInteiro}}, 3);
    pagina.Indicadores[0].Valor = Currency::FromInt(1234);
    j.PreencherPagina(pagina);
    // The shown text is kept for comparison after the failure; 1234 appears as R$ 1.234,00.
    const QString valor = j.Valor[0]->text();
    EXPECT_EQ(valor, QStringLiteral("R$ 1.234,00"));
    j.AtualizarClick();
    ASSERT_TRUE(j.EmLeitura());
    ASSERT_TRUE(Aguardar(j));
    EXPECT_EQ(j.Estado->text(),
              QStringLiteral("Falha na atualização. Os dados visíveis não foram atualizados."));
    // Exactly one dialog, of the error type: a failure must not be reported twice.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Tipo, framework::TTipoMensagem::tmErro);
    // The old values and the three rows stay visible, yet TemDados is false: what is on screen no
    // longer counts as current. Updating stays possible for another try.
    EXPECT_EQ(j.Valor[0]->text(), valor);
    EXPECT_EQ(j.ModeloDetalhe()->rowCount(), 3);
    EXPECT_FALSE(j.TemDados());
    EXPECT_TRUE(j.AcaoAtualizar->isEnabled());
}

TEST_F(CentralGerencialTest, ACloseDuringAReadWaitsForItAndShowsNeitherResultNorError) {
    // Created on the heap with WA_DeleteOnClose, because the test needs a window that destroys
    // itself. After the wait below j may no longer be used; vigia tells whether the window is
    // gone.
    auto* j = new TfrmCentralGerencial();
    j->setAttribute(Qt::WA_DeleteOnClose);
    j->Configurar(std::make_shared<TConsultaCentralFireDAC>(QStringLiteral("SemDefinicao")),
                  Todas());
    j->show();
    QPointer<TfrmCentralGerencial> vigia(j);
    j->AtualizarClick();
    ASSERT_TRUE(j->EmLeitura());
    // During a read close() is refused but remembered. No second close() follows: the window has
    // to close on its own when the read ends, here within 30 seconds.
    EXPECT_FALSE(j->close());
    EXPECT_TRUE(j->FechamentoSolicitado());
    EXPECT_EQ(j->Estado->text(),
              QStringLiteral("Aguardando o encerramento da leitura para fechar a Central..."));
    EXPECT_TRUE(QTest::qWaitFor([&vigia] { return vigia.isNull(); }, 30000));
    // The read has no valid definition and ends in an error, which must not open a dialog for a
    // window that is closing.
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << Mensagens().join('\n').toStdString();
}

TEST_F(CentralGerencialTest, AnInvalidPeriodWarnsAndStartsNothing) {
    TfrmCentralGerencial& j = Janela();
    // The end lies nine days before the start. The period is checked before a thread is started,
    // so EmLeitura is already false right after the click.
    j.Inicio->DefinirData(QDate(2025, 3, 10));
    j.Fim->DefinirData(QDate(2025, 3, 1));
    j.AtualizarClick();
    EXPECT_FALSE(j.EmLeitura());
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral(
                               "Central Gerencial / A data final deve ser igual ou posterior à "
                               "inicial.")});
    EXPECT_TRUE(j.AcaoAtualizar->isEnabled());
}

TEST_F(CentralGerencialTest, EscapeDoesNotHideTheTabsContent) {
    TfrmCentralGerencial& j = Janela();
    j.show();
    // The key is sent once the window is really on screen; otherwise the final check of isVisible
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_TRUE(j.isVisible());
}

// The thread's own result: the page, or the error text of a refused read.
TEST_F(CentralGerencialTest, TheReaderThreadLeavesThePageOrTheErrorText) {
    TFiltroCentral f;
    f.Periodo = {QDate(2025, 3, 1), QDate(2025, 3, 31)};
    TPermissoesCentral p;
    p.Consultar << TSecaoCentral::scFinanceiro;
    // The thread runs here without a window. Its result and error are read after wait() has
    // returned, when the thread no longer writes them.
    TLeituraCentralThread boa(
        std::make_shared<TConsultaCentralFireDAC>(framework::kDefinicaoConexao), f,
        TSecaoCentral::scFinanceiro, p);
    boa.start();
    ASSERT_TRUE(boa.wait(30000));
    EXPECT_FALSE(boa.Falhou()) << boa.Erro().toStdString();
    EXPECT_EQ(boa.Resultado().Secao, TSecaoCentral::scFinanceiro);
    // Connection and filter are the same as before, but scVendas is not among the permitted
    // sections. The permission is thus the one difference, and the refusal must come from it.
    TLeituraCentralThread recusada(
        std::make_shared<TConsultaCentralFireDAC>(framework::kDefinicaoConexao), f,
        TSecaoCentral::scVendas, p);
    recusada.start();
    ASSERT_TRUE(recusada.wait(30000));
    EXPECT_TRUE(recusada.Falhou());
    EXPECT_FALSE(recusada.Erro().isEmpty());
}

}  // namespace
}  // namespace analytics::teste
