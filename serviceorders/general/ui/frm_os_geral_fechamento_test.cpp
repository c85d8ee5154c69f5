// The closing dialog offscreen at 1366x768 with a scripted message service: the order's data
// and the natures by description, the refusals before anything runs, No writing nothing, Yes
// closing the order, and a lost commit answer keeping "Confirmar" disabled.
#include "serviceorders/general/ui/frm_os_geral_fechamento.h"

#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/errors.h"
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace serviceorders {
namespace {

using teste::M;

// ZETA gets id 2 and ALFA id 3, so neither id order nor insertion order matches the order by
// description that the dialog must show.
class BancoDialogo : public teste::BancoOSGeral {
public:
    BancoDialogo()
        : BancoOSGeral(testsupport::BancoTeste::Modo::Embarcado, framework::kDefinicaoConexao) {
        Exec("insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO) values (2, 'ZETA')");
        Exec("insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO) values (3, 'ALFA')");
        // With "matching" on the key, the statement updates company 1 if its row exists and
        // inserts it otherwise.
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_VENDESEMESTOQUE) values (1, 'S') "
            "matching (EMP_IDEMPRESA)");
    }
};

// Each test starts with a newly included open order and a visible dialog already loaded with it.
class FechamentoDialogoTest
    : public framework::teste::TesteComBanco<BancoDialogo, framework::ServicoMensagensTest> {
protected:
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        // Confirmar reads ConfigINI, so the settings are pointed at a file in the test's own
        // temporary folder.
        framework::UsarArquivoConfigINI(pasta_.path() + "/config.ini");
        banco_->Limpar();
        // The closing test reads TBCAIXA without a filter, so entries from earlier tests must be
        // gone.
        banco_->Exec("delete from TBCAIXA");
        TRascunhoOSGeral o = NovoRascunhoOSGeral(teste::Momento(1, 9));
        o.Cliente = 5;
        o.Atendente = 2;
        o.Tecnico = 3;
        TServicoOSGeral s;
        s.Codigo = 20;
        s.Quantidade = M("1");
        s.ValorUnitario = M("1234.56");
        o.Servicos = {s};
        // The order goes in through the inclusion repository, one service of 1 x 1234.56, and the
        // id it returns is the one the dialog closes.
        ordem_ = TRepositorioInclusaoOSGeralFireDAC(banco_->Definicao()).Incluir(o, false);
        dialogo_ = std::make_unique<TfrmOSGeralFechamento>(nullptr, banco_->Definicao());
        // The unique_ptr owns the dialog; if closing also deleted it, the pointer would free it a
        // second time.
        dialogo_->setAttribute(Qt::WA_DeleteOnClose, false);
        dialogo_->resize(1366, 768);
        // Confirmar moves the focus only to a visible look-up, so the dialog has to be shown.
        dialogo_->show();
        dialogo_->Carregar(ordem_, QStringLiteral("CLIENTE LIVRE"), M("1234.56"));
    }
    // The commit hook outlives a single test, so it is cleared here even when an assertion ended
    // the test early.
    void TearDown() override {
        DefinirAntesDeConfirmarOSGeral({});
        dialogo_.reset();
        framework::ServicoMensagensTest::TearDown();
    }
    // Reads the state from the database rather than the dialog, so it shows what was really
    // written: "A" before the closing, "F" after it.
    QString Situacao() {
        return banco_->Scalar("select SITUACAO from TB_OSGERAL where ID_OSGERAL = ?", {ordem_})
            .toString();
    }
    // A description that is not in the list gives index -1, the same as choosing nothing.
    void EscolherNatureza(const QString& descricao) {
        dialogo_->lkNatureza->setCurrentIndex(dialogo_->lkNatureza->findText(descricao));
    }

    QTemporaryDir pasta_;
    int ordem_ = 0;
    std::unique_ptr<TfrmOSGeralFechamento> dialogo_;
};

TEST_F(FechamentoDialogoTest, ShowsTheOrderAndTheNaturesByDescription) {
    EXPECT_EQ(dialogo_->lbOrdem->text(), QString::asprintf("OS número: %.6d", ordem_));
    // This is the second load, after the one in SetUp. The three natures expected below, not six,
    // show that the list is cleared before it is filled.
    dialogo_->Carregar(123, QStringLiteral("CLIENTE LIVRE"), M("1234.56"));
    EXPECT_EQ(dialogo_->lbOrdem->text(), "OS número: 000123");
    EXPECT_EQ(dialogo_->lbCliente->text(), "Razão social: CLIENTE LIVRE");
    EXPECT_EQ(dialogo_->lbValor->text(), "Valor: R$ 1.234,56");
    EXPECT_EQ(dialogo_->gbDados->title(), "Dados da Ordem de Serviço");
    EXPECT_EQ(dialogo_->btConfirma->text(), "Confirmar");
    QStringList naturezas;
    for (int i = 0; i < dialogo_->lkNatureza->count(); ++i)
        naturezas << dialogo_->lkNatureza->itemText(i);
    EXPECT_EQ(naturezas, QStringList({"ALFA", "NATUREZA PADRAO", "ZETA"}));
    EXPECT_EQ(dialogo_->lkNatureza->currentIndex(), -1);
    EXPECT_TRUE(dialogo_->btConfirma->isVisible());
    // Keyboard first: the look-up takes the focus.
    dialogo_->FocarCampos();
    EXPECT_EQ(dialogo_->focusWidget(), dialogo_->lkNatureza);
}

TEST_F(FechamentoDialogoTest, NothingRunsWithoutTheRightOrANature) {
    EscolherNatureza("ALFA");
    // A nature is chosen, so only the missing right can refuse; the empty dialog list shows that
    // it does so before the question.
    EXPECT_FALSE(dialogo_->Confirmar(false));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());

    dialogo_->lkNatureza->setCurrentIndex(-1);
    // The focus is put elsewhere first, so finding it on the look-up afterwards proves that
    // Confirmar moved it.
    dialogo_->btCancela->setFocus();
    try {
        dialogo_->Confirmar(true);
        ADD_FAILURE() << "confirmed without a nature";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), "Selecione a natureza do lançamento.");
    }
    EXPECT_EQ(dialogo_->focusWidget(), dialogo_->lkNatureza);
    // Through the button the message becomes the validation warning.
    dialogo_->btConfirma->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.contains("Selecione a natureza do lançamento."));
    EXPECT_EQ(Situacao(), "A");
}

TEST_F(FechamentoDialogoTest, NoWritesNothingAndYesClosesTheOrder) {
    EscolherNatureza("ZETA");
    // The prepared answer serves one question only, which is why the next Confirmar runs
    // unanswered.
    janelas_->ResponderDialogo(framework::mrNo);
    EXPECT_FALSE(dialogo_->Confirmar(true));
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Fechamento");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, "Deseja efetuar o fechamento desta ordem?");
    EXPECT_EQ(Situacao(), "A");
    // Unanswered, the question defaults to No.
    EXPECT_FALSE(dialogo_->Confirmar(true));
    EXPECT_EQ(Situacao(), "A");

    janelas_->ResponderDialogo(framework::mrYes);
    EXPECT_TRUE(dialogo_->Confirmar(true));
    EXPECT_EQ(Situacao(), "F");
    // The cash entry carries the order's total, 1234.56, under nature 1, while ZETA, the nature
    // chosen in the dialog, has id 2.
    EXPECT_EQ(banco_
                  ->Scalar("select CXA_IDNATLANCAMENTO || ':' || cast(CXA_VALOR as "
                           "numeric(18,2)) from TBCAIXA")
                  .toString(),
              "1:1234.56");
}

TEST_F(FechamentoDialogoTest, ALostCommitAnswerKeepsConfirmarDisabled) {
    EscolherNatureza("ALFA");
    // The hook makes the closing fail with a connection loss marked as happening during the
    // commit, the case where nobody can tell whether the order was closed.
    DefinirAntesDeConfirmarOSGeral([] {
        platform::db::ConnectionLostError e(QStringLiteral("conexão perdida"));
        e.SetDuringCommit(true);
        throw e;
    });
    janelas_->ResponderDialogo(framework::mrYes);
    EXPECT_FALSE(dialogo_->Confirmar(true));
    EXPECT_TRUE(dialogo_->ResultadoIndeterminado());
    EXPECT_FALSE(dialogo_->btConfirma->isEnabled());
    // At least two dialogs are expected: the question answered Yes and then the warning, whose
    // text ends with the message of the original error.
    ASSERT_GE(janelas_->Dialogos.size(), 2);
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.contains(
        QString::asprintf("Não foi possível confirmar o fechamento da OS %d. Confira a situação "
                          "antes de repetir. conexão perdida",
                          ordem_)));
    // With the hook gone and another Yes ready, only the dialog's own flag can refuse the second
    // attempt. The unchanged dialog count shows that it returns before asking.
    DefinirAntesDeConfirmarOSGeral({});
    const int perguntas = janelas_->Dialogos.size();
    janelas_->ResponderDialogo(framework::mrYes);
    EXPECT_FALSE(dialogo_->Confirmar(true));
    EXPECT_EQ(janelas_->Dialogos.size(), perguntas);
}

}  // namespace
}  // namespace serviceorders
