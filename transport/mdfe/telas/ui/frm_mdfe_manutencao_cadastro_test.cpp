// "Novo" and "Editar" of the MDF-e list offscreen at 1366x768: the edit tab embedded over the
// list, its save and cancel closing it, the list listed again on the saved manifest, a failing
// save leaving the tab open, the rights checked where each command runs.
#include "framework/testing/servico_teste.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/mdfe/telas/core/regras_cadastro_mdfe.h"
#include "transport/mdfe/telas/testing/telas_mdfe_teste.h"
#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"
#include "transport/testing/ultima_mensagem_teste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace transport {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;

class MDFeListaCadastroTest : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        platform::report::testing::EnsureApplication();
        banco.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_UF, EMP_MDFE_SERIE, "
            "EMP_IND_ATIV) values (1, 'SP', 1, '1') matching (EMP_IDEMPRESA)");
    }
    std::unique_ptr<TfrmMDFeManutencao> Lista(
        TPermissoesCadastroSimples p = ::transport::teste::kTodasPermissoesMDFe) {
        return ::transport::teste::AbrirListaMDFe(p, banco.Definicao());
    }
    static TfrmMDFeCadastro* Ficha(TfrmMDFeManutencao& lista) {
        return qobject_cast<TfrmMDFeCadastro*>(lista.CadastroExibido());
    }
    static void Preencher(TfrmMDFeCadastro& f) {
        ::transport::teste::PreencherCadastroMDFe(f, QStringLiteral("ABC1234"),
                                                  QStringLiteral("52998224725"));
    }
    QString Ultima() const { return teste::TextoUltimaMensagem(*janelas_); }

    teste::BancoMDFe banco;
};

TEST_F(MDFeListaCadastroTest, NewAndEditEmbedTheTabAndListAgainOnTheSavedManifest) {
    auto lista = Lista();
    ASSERT_TRUE(lista->cad_Novo->isEnabled());
    EXPECT_FALSE(lista->cad_Editar->isEnabled()) << "no manifest yet";
    lista->cad_Novo->trigger();
    TfrmMDFeCadastro* f = Ficha(*lista);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(lista->cad_Novo->isEnabled()) << "the list is off while the tab is shown";
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->btConfirma->isVisible());
    // Cancel closes it without a save.
    f->btCancela->click();
    QApplication::processEvents();
    EXPECT_EQ(lista->CadastroExibido(), nullptr);
    EXPECT_EQ(banco.Scalar("select count(*) from TBMDFE").toInt(), 0);

    // A failing save leaves the tab open with the notice; a good one lists again.
    lista->cad_Novo->trigger();
    f = Ficha(*lista);
    ASSERT_NE(f, nullptr);
    f->btConfirma->click();
    EXPECT_EQ(Ficha(*lista), f);
    EXPECT_TRUE(Ultima().startsWith("Informe o local de carregamento.")) << Ultima().toStdString();
    Preencher(*f);
    f->btConfirma->click();
    QApplication::processEvents();
    EXPECT_EQ(lista->CadastroExibido(), nullptr) << Ultima().toStdString();
    ASSERT_EQ(lista->Lista.RecordCount(), 1);
    EXPECT_EQ(lista->Lista.Value("ID_MDFE").toInt(), 1);
    EXPECT_TRUE(lista->cad_Editar->isEnabled());

    // "Editar" opens the stored manifest; a trailer editor open refuses the cancel.
    lista->cad_Editar->trigger();
    f = Ficha(*lista);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lbCodigo->text(), "1");
    EXPECT_EQ(f->edPlaca->text(), "ABC1234");
    f->btIncluirReboque->click();
    ASSERT_NE(f->EditorReboque(), nullptr);
    f->btCancela->click();
    EXPECT_EQ(Ficha(*lista), f) << "closing refused while the trailer editor is open";
    EXPECT_EQ(Ultima(), textos_cadastro_mdfe::kFecharComReboque);
    f->EditorReboque()->btCancela->click();
    f->edProduto->setText("PECAS");
    f->btConfirma->click();
    QApplication::processEvents();
    EXPECT_EQ(lista->CadastroExibido(), nullptr);
    EXPECT_EQ(banco.Scalar("select PRODPRED_XPROD from TBMDFE").toString(), "PECAS");
}

// A save refused by the manifest's rules, by F12 in the tab over the list, is the tab's
// validation notice (not an error of the list) and the tab stays with the focus in it.
TEST_F(MDFeListaCadastroTest, ASaveRefusedByItsRulesIsTheTabsValidationNotice) {
    auto lista = Lista();
    lista->resize(1366, 768);
    lista->show();
    lista->cad_Novo->trigger();
    TfrmMDFeCadastro* f = Ficha(*lista);
    ASSERT_NE(f, nullptr);
    f->edProduto->setFocus();
    QTest::keyClick(f->edProduto, Qt::Key_F12);
    QApplication::processEvents();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(teste::TituloUltimaMensagem(*janelas_), framework::kTituloValidacaoCadastro);
    EXPECT_TRUE(Ultima().startsWith("Informe o local de carregamento.")) << Ultima().toStdString();
    EXPECT_EQ(Ficha(*lista), f);
    EXPECT_TRUE(f->btConfirma->isEnabled());
    EXPECT_EQ(banco.Scalar("select count(*) from TBMDFE").toInt(), 0);
}

TEST_F(MDFeListaCadastroTest, RightsAndTheManifestsStateAreCheckedWhereTheCommandsRun) {
    banco.Manifesto(1, 1, "E", teste::Chave(1, "58"));
    banco.Exec("update TBMDFE set DATAHORA_EMISSAO = current_timestamp");
    auto lista = Lista({TAcaoCadastroSimples::csEditar});
    ASSERT_EQ(lista->Lista.RecordCount(), 1);
    EXPECT_FALSE(lista->cad_Novo->isEnabled()) << "no insert right";
    lista->NovoClick();
    EXPECT_EQ(lista->CadastroExibido(), nullptr);
    EXPECT_FALSE(lista->cad_Editar->isEnabled()) << "an authorised manifest";
    lista->EditarClick();
    EXPECT_EQ(lista->CadastroExibido(), nullptr);

    banco.Exec("update TBMDFE set ID_SITUACAO = 'A', XML_CHAVE = null");
    lista->Listar();
    EXPECT_TRUE(lista->cad_Editar->isEnabled());
    lista->EditarClick();
    EXPECT_NE(Ficha(*lista), nullptr);
}

}  // namespace
}  // namespace transport
