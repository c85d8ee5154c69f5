// The cargo insurance tabs offscreen over a real database: the endorsements wait for the
// insurer's fields, CNPJ and policy are locked while endorsements exist, a save replaces the
// endorsements of the previous CNPJ and policy, deleting asks nothing.
#include "transport/mdfe/manifesto/ui/frm_mdfe_seguros.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/relay_tcp.h"
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/mdfe/manifesto/testing/tela_mdfe_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace transport {
namespace {

// The insurers of manifest 1 on the definition, the button clicked: the editor it shows.
TfrmMDFeSegurosCadastro* EditorAberto(TfrmMDFeSeguros& lista, const QString& definicao,
                                      QPushButton* TfrmMDFeSeguros::*botao) {
    // The list is a local variable of the test, so Qt must not delete it when it closes.
    lista.setAttribute(Qt::WA_DeleteOnClose, false);
    lista.Abrir(1, 1, definicao);
    (lista.*botao)->click();
    // The click runs its command before returning, so the editor is already in place. The cast
    // gives null when none opened, which the callers assert against.
    return qobject_cast<TfrmMDFeSegurosCadastro*>(lista.Editor());
}

// Tests start with manifest 1, series 1, and add the insurers they need themselves.
class SegurosMDFeTelaTest : public teste::TelaMDFeTest {
protected:
    void SetUp() override {
        TelaMDFeTest::SetUp();
        banco.Manifesto(1, 1);
    }
    TfrmMDFeSegurosCadastro* Editor(TfrmMDFeSeguros& lista) {
        return qobject_cast<TfrmMDFeSegurosCadastro*>(lista.Editor());
    }
};

// Follows a new insurer from an empty editor to the saved rows, checking which field takes the
// focus while something is missing.
TEST_F(SegurosMDFeTelaTest, AnEndorsementWaitsForTheInsurersFieldsInOrder) {
    TfrmMDFeSeguros lista;
    AbrirAba(lista, 1, 1, banco.Definicao());
    EXPECT_EQ(lista.lbDescTela->text(), "Seguros da carga");
    EXPECT_FALSE(lista.btConfirma->isVisible());
    EXPECT_EQ(lista.btCancela->text(), "Retornar");
    EXPECT_FALSE(lista.btAlterar->isEnabled());
    EXPECT_FALSE(lista.btExcluir->isEnabled());
    lista.btIncluir->click();
    TfrmMDFeSegurosCadastro* e = Editor(lista);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(lista.EditorAtivo(), e);
    EXPECT_FALSE(lista.btIncluir->isVisible()) << "the editor shows in place of the list";
    EXPECT_EQ(e->lbDescTela->text(), "Seguro da carga");
    EXPECT_TRUE(e->btConfirma->isVisible());
    EXPECT_EQ(lista.focusWidget(), e->cbResponsavel);

    // What the step fills in, and the widget that must take the focus when "Incluir" is clicked
    // afterwards.
    struct Passo {
        std::function<void()> preencher;
        QWidget* foco;
    };
    // The steps add up: earlier values stay, so the first missing field moves from responsible to
    // name, CNPJ, number and policy. The first step fills nothing.
    const QList<Passo> passos = {
        {[] {}, e->cbResponsavel},
        {[&] { e->cbResponsavel->setCurrentIndex(0); }, e->edNome},
        {[&] { e->edNome->setText("SEGURADORA BOA"); }, e->edCNPJ},
        {[&] { e->edCNPJ->setText("11222333000181"); }, e->edAverbacao},
        {[&] { e->edAverbacao->setText("AV-1"); }, e->edApolice},
    };
    for (const Passo& p : passos) {
        p.preencher();
        e->btIncluirAverbacao->click();
        EXPECT_EQ(lista.focusWidget(), p.foco) << p.foco->objectName().toStdString();
        // A refused click must move the focus without adding a row.
        EXPECT_TRUE(e->Averbacoes().IsEmpty());
    }
    // AV-1 is still in its editor from the last step, so the policy is the one value left to fill.
    e->edApolice->setText("AP-9");
    e->btIncluirAverbacao->click();
    ASSERT_EQ(e->Averbacoes().RecordCount(), 1);
    EXPECT_TRUE(e->edAverbacao->text().isEmpty());
    EXPECT_FALSE(e->edCNPJ->isEnabled());
    EXPECT_FALSE(e->edApolice->isEnabled());
    // Removing the sole number frees the key fields again. AV-1 must then be absent from the
    // database, where AV-2 alone is expected.
    e->btExcluirAverbacao->click();
    EXPECT_TRUE(e->edCNPJ->isEnabled());
    e->edAverbacao->setText("AV-2");
    e->btIncluirAverbacao->click();
    e->btConfirma->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << UltimoAviso().toStdString();
    EXPECT_EQ(lista.Editor(), nullptr);
    // The expected text is the parts in order: responsible 0, the name, the CNPJ without its mask,
    // policy AP-9 and number AV-2. A second joined row would lengthen the list and fail the
    // comparison.
    EXPECT_EQ(banco
                  .Scalar("select list(S.ID_RESPONSAVEL || S.NOME || S.CNPJ || S.APOLICE || "
                          "A.NAVER) from TBMDFE_SEGUROS S join TBMDFE_SEGUROS_AVERBACAO A on "
                          "A.ID_MDFE = S.ID_MDFE and A.CNPJ = S.CNPJ and A.APOLICE = S.APOLICE")
                  .toString(),
              "0SEGURADORA BOA11222333000181AP-9AV-2");
    EXPECT_EQ(lista.Seguros().RecordCount(), 1) << "reloaded";
    // The reload made the saved row current, which is what enables "Alterar".
    EXPECT_TRUE(lista.btAlterar->isEnabled());
}

// Changes the policy of an insurer that already has an endorsement, then deletes it, checking both
// tables after each operation.
TEST_F(SegurosMDFeTelaTest, ChangingReplacesTheEndorsementsAndDeletingAsksNothing) {
    banco.Exec(
        "insert into TBMDFE_SEGUROS (ID_MDFE, ID_SERIE, ID_RESPONSAVEL, ID_CNPJCPF, NOME, CNPJ, "
        "APOLICE) values (1, 1, 1, '12345678000195', 'ANTIGA', '11222333000181', 'AP1')");
    banco.Exec("insert into TBMDFE_SEGUROS_AVERBACAO values (1, 1, '11222333000181', 'AP1', 'V1')");
    TfrmMDFeSeguros lista;
    // No row is selected by hand: loading makes the first one current, so "Alterar" has a row to
    // work on.
    TfrmMDFeSegurosCadastro* e =
        EditorAberto(lista, banco.Definicao(), &TfrmMDFeSeguros::btAlterar);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->edNome->text(), "ANTIGA");
    EXPECT_EQ(e->cbResponsavel->currentText(),
              QString::fromUtf8("Contratante do serviço de transporte"));
    EXPECT_FALSE(e->edApolice->isEnabled()) << "its endorsements hold the policy";
    // A blank name is the validation notice; the editor stays.
    e->edNome->clear();
    e->btConfirma->click();
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, framework::kTituloValidacaoCadastro);
    EXPECT_EQ(UltimoAviso(), mensagens_telas_mdfe::kInformeSeguro);
    EXPECT_EQ(lista.Editor(), e);
    // The endorsements removed, the policy changes; the save replaces the previous ones.
    e->edNome->setText("NOVA");
    e->btExcluirAverbacao->click();
    e->edApolice->setText("AP2");
    e->edAverbacao->setText("V2");
    e->btIncluirAverbacao->click();
    e->btConfirma->click();
    EXPECT_EQ(lista.Editor(), nullptr);
    // AP2V2 alone shows that V1, stored under the previous policy AP1, went away instead of
    // staying beside the new row.
    EXPECT_EQ(
        banco.Scalar("select list(APOLICE || NAVER) from TBMDFE_SEGUROS_AVERBACAO").toString(),
        "AP2V2");
    EXPECT_EQ(banco.Scalar("select list(NOME || APOLICE) from TBMDFE_SEGUROS").toString(),
              "NOVAAP2");

    // The count is compared, not tested for zero, because the blank-name refusal above already
    // left a dialog in the list.
    const int dialogos = exibidor->Dialogos.size();
    lista.btExcluir->click();
    EXPECT_EQ(exibidor->Dialogos.size(), dialogos) << "no question";
    EXPECT_EQ(banco.Contar("TBMDFE_SEGUROS", 1, 1), 0);
    EXPECT_EQ(banco.Contar("TBMDFE_SEGUROS_AVERBACAO", 1, 1), 0);
    EXPECT_TRUE(lista.Seguros().IsEmpty());
}

// The manifest changes after the editor is open, so the refusal has to come from the save itself,
// and the typed values must survive it.
TEST_F(SegurosMDFeTelaTest, AManifestThatStoppedBeingOpenIsRefusedWithTheEditorKept) {
    TfrmMDFeSeguros lista;
    TfrmMDFeSegurosCadastro* e =
        EditorAberto(lista, banco.Definicao(), &TfrmMDFeSeguros::btIncluir);
    ASSERT_NE(e, nullptr);
    e->cbResponsavel->setCurrentIndex(0);
    e->edNome->setText("SEG");
    e->edCNPJ->setText("11222333000181");
    e->edApolice->setText("AP");
    // Written straight to the database, so the open tab knows nothing of the change until it
    // saves.
    banco.Exec("update TBMDFE set XML_CHAVE = ?", {teste::Chave(1, "58")});
    e->btConfirma->click();
    EXPECT_EQ(UltimoAviso(), mensagens_mdfe::kSomenteEmAberto);
    EXPECT_EQ(lista.Editor(), e);
    EXPECT_EQ(e->edNome->text(), "SEG");
    EXPECT_EQ(banco.Contar("TBMDFE_SEGUROS", 1, 1), 0);
}

using SegurosMDFeServidorTest = teste::TelaMDFeServidorTest;

// Loses the connection around the commit, so the save cannot tell whether it was written, and
// expects the editor to stay open but locked.
TEST_F(SegurosMDFeServidorTest, AnIndeterminateSaveLocksTheEditor) {
    teste::BancoMDFeViaRelay banco("SegurosServidor", "SegurosRelay");
    testsupport::RelayTcp& relay = banco.relay;
    banco.Manifesto(1, 1);
    TfrmMDFeSeguros lista;
    // The list is opened on the relay's definition, so the relay can cut its connection.
    auto* e = EditorAberto(lista, "SegurosRelay", &TfrmMDFeSeguros::btIncluir);
    ASSERT_NE(e, nullptr);
    e->cbResponsavel->setCurrentIndex(0);
    e->edNome->setText("SEG");
    e->edCNPJ->setText("11222333000181");
    e->edApolice->setText("AP");
    // Arming the relay in this hook, not earlier, lets the tab load and the save reach its
    // confirmation before the connection is cut.
    DefinirAntesDeConfirmarOperacoesMDFe([&relay] { relay.Armar(); });
    e->btConfirma->click();
    // The hook holds a reference to the local relay, so it is cleared before that goes out of
    // scope.
    DefinirAntesDeConfirmarOperacoesMDFe({});
    // Confirms that the cut really took place, so the locked state below is not put down to
    // another failure.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_FALSE(e->btConfirma->isEnabled());
    EXPECT_FALSE(e->gbSeguradora->isEnabled());
    EXPECT_FALSE(e->gbAverbacoes->isEnabled());
    EXPECT_EQ(lista.Editor(), e);
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(UltimoAviso(), mensagens_mdfe::kOperacaoIndeterminada);
    // Detaches the message displayer at the end, so later messages no longer go to the one used
    // here.
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace transport
