// The transport and cargo unit tabs offscreen over a real database: titles by mode, a unit
// needs a linked document, an identification with seals cannot change, an NF-e's cargo needs a
// numeric identifier, the first transport unit is preselected, deletions ask nothing and every
// list is reloaded after a change.
#include "transport/mdfe/manifesto/ui/frm_mdfe_unidades.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/mdfe/manifesto/testing/tela_mdfe_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace transport {
namespace {

namespace msg = mensagens_telas_mdfe;

// Both tests with screens start from these two manifests, and manifest 1 gets its documents only
// through Nota, so each test decides how many entries the document combo box offers.
class UnidadesMDFeTelaTest : public teste::TelaMDFeTest {
protected:
    // The base set-up runs before any row is written through banco. Manifest 1 gets its unloading
    // place here because Nota files its documents under the same "SP" and 3550308 pair.
    void SetUp() override {
        TelaMDFeTest::SetUp();
        banco.Manifesto(1, 1, "A", "", 1);  // NF-e
        banco.Descarregamento(1, 1, "SP", 3550308);
        banco.Manifesto(2, 1, "A", "", 0);  // CT-e, without documents
    }
    // The key is built from n, so a test can name the same document again with teste::Chave(n,
    // "55").
    void Nota(int n) { banco.Documento(1, 1, "TBMDFE_NFE", teste::Chave(n, "55"), "SP", 3550308); }
};

// One unit is followed from creation through change to removal. Each stage works on what the
// previous one stored, so the blocks cannot be reordered or run separately.
TEST_F(UnidadesMDFeTelaTest, TransportUnitsOfTheLinkedDocuments) {
    TfrmMDFeUnidadeTransporte semDocumentos;
    // The list lives on the stack. With WA_DeleteOnClose set, closing it would make Qt delete an
    // object that the scope also destroys.
    semDocumentos.setAttribute(Qt::WA_DeleteOnClose, false);
    semDocumentos.Abrir(2, 1, TTipoDocumentoMDFe::mdCTe, banco.Definicao());
    EXPECT_EQ(semDocumentos.windowTitle(), "Unidades de transporte");
    EXPECT_EQ(semDocumentos.lbDescTela->text(), "Unidades de transporte do CT-e");
    EXPECT_EQ(semDocumentos.btCancela->text(), "Voltar");
    EXPECT_EQ(semDocumentos.btCancela->toolTip(), "Voltar ao manifesto");
    // With no document to pick, the notice comes instead of an editor, hence the null Editor()
    // below.
    semDocumentos.btIncluir->click();
    EXPECT_EQ(UltimoAviso(), msg::kSelecioneDocumento);
    EXPECT_EQ(semDocumentos.Editor(), nullptr);

    Nota(1);
    Nota(2);
    TfrmMDFeUnidadeTransporte lista;
    AbrirAba(lista, 1, 1, TTipoDocumentoMDFe::mdNFe, banco.Definicao());
    EXPECT_EQ(lista.lbDescTela->text(), "Unidades de transporte da NF-e");
    ASSERT_EQ(lista.cbDocumento->count(), 2);
    EXPECT_EQ(lista.cbDocumento->itemText(0), teste::Chave(1, "55"));
    // The second document is picked on purpose: the stored key checked further down is that of
    // document 2, which proves the unit goes to the selected document and not merely to the first
    // one.
    lista.cbDocumento->setCurrentIndex(1);
    lista.btIncluir->click();
    auto* e = qobject_cast<TfrmMDFeUnidadeTransporteCadastro*>(lista.Editor());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->lbDescTela->text(), "Unidade de transporte");
    EXPECT_EQ(e->cbTipo->itemText(0), QString::fromUtf8("Rodoviário tração"));
    EXPECT_EQ(e->cbTipo->count(), 7);
    EXPECT_TRUE(e->edQuantidade->text().isEmpty());
    EXPECT_EQ(lista.focusWidget(), e->cbTipo);
    EXPECT_TRUE(e->btConfirma->isVisible());
    // Nothing has been filled in yet. The refusal leaves the editor open, and the same pointer is
    // used to type the values that follow.
    e->btConfirma->click();
    EXPECT_EQ(UltimoAviso(), msg::kInformeUnidade);
    e->cbTipo->setCurrentIndex(1);
    // The surrounding spaces test the trimming: " REB-01 " and " L1 " are expected in the database
    // as "REB-01" and "L1". The quantity is typed with a decimal comma, "2,5", and stored as 2.50.
    e->edIdentificacao->setText(" REB-01 ");
    e->edQuantidade->setText("2,5");
    e->edLacre->setText(" L1 ");
    e->btIncluirLacre->click();
    EXPECT_FALSE(e->edIdentificacao->isEnabled()) << "seals hold the identification";
    // A successful save closes the editor, so e must not be used after this click; it is fetched
    // again once "Alterar" opens another one.
    e->btConfirma->click();
    EXPECT_EQ(lista.Editor(), nullptr);
    // The join matches seal and unit on both key and identification, so a seal saved under another
    // unit would give no row. Type 1 is the combo box index chosen above.
    EXPECT_EQ(banco
                  .Scalar("select list(U.ID_CHAVE || ':' || U.ID_IDENTIFICACAO || ':' || "
                          "U.ID_TIPO || ':' || U.QUANTIDADE || ':' || L.ID_LACRE) from "
                          "TBMDFE_NFE_UNIDTRANS U join TBMDFE_NFE_UNIDTRANS_LACRE L on L.ID_CHAVE "
                          "= U.ID_CHAVE and L.ID_IDENTIFICACAO = U.ID_IDENTIFICACAO")
                  .toString(),
              teste::Chave(2, "55") + ":REB-01:1:2.50:L1");
    ASSERT_EQ(lista.Unidades().RecordCount(), 1) << "reloaded";

    // Changing it: its values shown, the identification locked until the seals go.
    lista.btAlterar->click();
    e = qobject_cast<TfrmMDFeUnidadeTransporteCadastro*>(lista.Editor());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->edIdentificacao->text(), "REB-01");
    // The quantity comes back with two decimals, so the "2,5" typed earlier is now shown as
    // "2,50".
    EXPECT_EQ(e->edQuantidade->text(), "2,50");
    EXPECT_EQ(e->cbTipo->currentIndex(), 1);
    EXPECT_FALSE(e->edIdentificacao->isEnabled());
    // This was the only seal, so removing it frees the identification and makes the rename below
    // possible.
    e->btExcluirLacre->click();
    EXPECT_TRUE(e->edIdentificacao->isEnabled());
    e->edIdentificacao->setText("REB-02");
    e->btConfirma->click();
    // Only "REB-02" is listed, which shows that the rename replaced the stored unit instead of
    // adding a second one beside "REB-01".
    EXPECT_EQ(banco.Scalar("select list(ID_IDENTIFICACAO) from TBMDFE_NFE_UNIDTRANS").toString(),
              "REB-02");
    EXPECT_EQ(banco.Contar("TBMDFE_NFE_UNIDTRANS_LACRE", 1, 1), 0);

    // Earlier notices are already counted in Dialogos, so the check compares with the count taken
    // before the click and not with zero.
    const int dialogos = exibidor->Dialogos.size();
    lista.btExcluir->click();
    EXPECT_EQ(exibidor->Dialogos.size(), dialogos) << "no question";
    EXPECT_EQ(banco.Contar("TBMDFE_NFE_UNIDTRANS", 1, 1), 0);
    EXPECT_TRUE(lista.Unidades().IsEmpty());
    EXPECT_FALSE(lista.btAlterar->isEnabled());
}

// A unit removed by another user while the list shows it: "Alterar" and "Excluir" clicked on it
// are the list's validation notices, no editor is left open and the list shows what is stored.
TEST_F(UnidadesMDFeTelaTest, AUnitRemovedMeanwhileIsAValidationNoticeOfTheList) {
    Nota(1);
    // The unit is written straight to the store, because this test is about the list and needs no
    // editor to create it.
    GravarUnidadeTransporteMDFe(
        1, 1, TTipoDocumentoMDFe::mdNFe, "",
        {teste::Chave(1, "55"), "CAM", 0, *platform::base::Currency::Parse("1"), {}},
        banco.Definicao());
    TfrmMDFeUnidadeTransporte lista;
    AbrirAba(lista, 1, 1, TTipoDocumentoMDFe::mdNFe, banco.Definicao());
    ASSERT_EQ(lista.Unidades().RecordCount(), 1);
    // The row is deleted behind the list's back. Its memory table still holds the unit, so both
    // buttons still have a row to act on.
    banco.Exec("delete from TBMDFE_NFE_UNIDTRANS");
    // "Alterar" has to come first: its refusal leaves "Excluir" usable, whereas the refused
    // removal reloads the list, which then is empty and disables the button. Each button has its
    // own notice text.
    const struct {
        QPushButton* botao;
        QString aviso;
    } casos[] = {{lista.btAlterar, msg::kTransporteNaoEncontrado},
                 {lista.btExcluir, mensagens_mdfe::kUnidadeNaoEncontrada}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao->text().toStdString());
        // Clearing the record makes the count of one below refer to this click alone.
        exibidor->Dialogos.clear();
        // A disabled button ignores the mouse, so the single dialog asserted next also shows that
        // the button was still enabled.
        QTest::mouseClick(c.botao, Qt::LeftButton);
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
        EXPECT_EQ(UltimoAviso(), c.aviso);
        EXPECT_EQ(lista.Editor(), nullptr);
    }
    EXPECT_TRUE(lista.Unidades().IsEmpty()) << "listed again after the refused removal";
    EXPECT_FALSE(lista.btExcluir->isEnabled());
}

// Two transport units, "CAM" and "REB", hang on the same document, so the cargo lists can differ
// only by transport unit. The cargo is created under "CAM", and "REB" stays empty for the
// comparison near the end.
TEST_F(UnidadesMDFeTelaTest, CargoUnitsOfATransportUnit) {
    Nota(1);
    const QString chave = teste::Chave(1, "55");
    GravarUnidadeTransporteMDFe(1, 1, TTipoDocumentoMDFe::mdNFe, "",
                                {chave, "CAM", 0, *platform::base::Currency::Parse("1"), {}},
                                banco.Definicao());
    GravarUnidadeTransporteMDFe(1, 1, TTipoDocumentoMDFe::mdNFe, "",
                                {chave, "REB", 1, *platform::base::Currency::Parse("1"), {}},
                                banco.Definicao());
    TfrmMDFeUnidadeCarga lista;
    AbrirAba(lista, 1, 1, TTipoDocumentoMDFe::mdNFe, banco.Definicao());
    EXPECT_EQ(lista.windowTitle(), "Unidades de carga");
    EXPECT_EQ(lista.lbDescTela->text(), "Unidades de carga da NF-e");
    ASSERT_EQ(lista.cbTransporte->count(), 2);
    EXPECT_EQ(lista.cbTransporte->currentIndex(), 0) << "the first preselected";
    // The entry joins identification and document key, the two values that together tell one
    // transport unit from another.
    EXPECT_EQ(lista.cbTransporte->currentText(), "CAM | " + chave);
    EXPECT_TRUE(lista.Cargas().Active());

    lista.btIncluir->click();
    auto* e = qobject_cast<TfrmMDFeUnidadeCargaCadastro*>(lista.Editor());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->lbDescTela->text(), "Unidade de carga");
    EXPECT_EQ(e->cbTipo->itemText(0), QString::fromUtf8("Contêiner"));
    e->cbTipo->setCurrentIndex(2);
    // The letter in "A1" is what gets refused. The editor stays open as the same object, and the
    // retry with "11" keeps the type and quantity already entered.
    e->edIdentificacao->setText("A1");
    e->edQuantidade->setText("3");
    e->btConfirma->click();
    EXPECT_EQ(UltimoAviso(), mensagens_mdfe::kIdentificadorNumerico);
    EXPECT_EQ(lista.Editor(), e);
    e->edIdentificacao->setText("11");
    e->edLacre->setText("S");
    e->btIncluirLacre->click();
    e->btConfirma->click();
    EXPECT_EQ(lista.Editor(), nullptr);
    ASSERT_EQ(lista.Cargas().RecordCount(), 1) << "reloaded";
    // ID_IDENTIFICACAO holds the owning transport unit, "CAM", while ID_IDENTIFICADOR holds the
    // cargo's own number, "11"; the last part is the type index 2.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_IDENTIFICACAO || ':' || ID_IDENTIFICADOR || ':' || "
                          "ID_TIPO) from TBMDFE_NFE_CARGTRANS")
                  .toString(),
              "CAM:11:2");

    lista.btAlterar->click();
    e = qobject_cast<TfrmMDFeUnidadeCargaCadastro*>(lista.Editor());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->edIdentificacao->text(), "11");
    EXPECT_EQ(e->Lacres().RecordCount(), 1);
    EXPECT_FALSE(e->edIdentificacao->isEnabled());
    // Leaving through the cancel button closes the editor, and the cargo stays stored for the
    // steps below.
    e->btCancela->click();
    EXPECT_EQ(lista.Editor(), nullptr);

    // Another transport unit: its own (empty) cargo list.
    lista.cbTransporte->setCurrentIndex(1);
    EXPECT_TRUE(lista.Cargas().IsEmpty());
    // Going back to "CAM" lists its cargo again, which gives "Excluir" a row to remove.
    lista.cbTransporte->setCurrentIndex(0);
    const int dialogos = exibidor->Dialogos.size();
    lista.btExcluir->click();
    EXPECT_EQ(exibidor->Dialogos.size(), dialogos) << "no question";
    EXPECT_TRUE(lista.Cargas().IsEmpty());
    // The seal "S" was saved with the cargo and has to disappear along with it.
    EXPECT_EQ(banco.Contar("TBMDFE_NFE_CARGTRANS_LACRE", 1, 1), 0);

    // Without a transport unit there is nothing to add to.
    lista.cbTransporte->setCurrentIndex(-1);
    lista.btIncluir->click();
    EXPECT_EQ(UltimoAviso(), msg::kSelecioneTransporte);
    EXPECT_EQ(lista.focusWidget(), lista.cbTransporte);
}

TEST(RegrasTelasMDFe, TheChecksOfTheInsuranceAndUnitTabs) {
    using C = TCampoSeguroMDFe;
    struct Caso {
        bool responsavel;
        const char *nome, *cnpj, *averbacao, *apolice;
        C falta;
    };
    // The rows follow the order in which missing fields are reported. In the fourth both the
    // endorsement and the policy are blank and Averbacao is expected, so it is tested first. A
    // single space counts as blank.
    for (const Caso& c : std::initializer_list<Caso>{{false, "N", "1", "A", "P", C::Responsavel},
                                                     {true, " ", "1", "A", "P", C::Nome},
                                                     {true, "N", "", "A", "P", C::CNPJ},
                                                     {true, "N", "1", " ", "", C::Averbacao},
                                                     {true, "N", "1", "A", " ", C::Apolice},
                                                     {true, "N", "1", "A", "P", C::Nenhum}})
        EXPECT_EQ(FaltaParaAverbacao(c.responsavel, c.nome, c.cnpj, c.averbacao, c.apolice),
                  c.falta);
    EXPECT_TRUE(SeguroCompleto(true, "N", "1", "P"));
    EXPECT_FALSE(SeguroCompleto(true, "N", "1", "  "));
    // Letters are kept and turned into capitals, and only the separators go; a text made of
    // separators alone becomes empty.
    EXPECT_EQ(DocumentoSemMascara("12.abc.345/0001-95"), "12ABC345000195");
    EXPECT_EQ(DocumentoSemMascara("../-"), "");
    EXPECT_TRUE(UnidadeCompleta(0, "X", "0,5"));
    // Index -1 means no type picked, whereas 0 is a valid type.
    EXPECT_FALSE(UnidadeCompleta(-1, "X", "1"));
    EXPECT_FALSE(UnidadeCompleta(0, " ", "1"));
    EXPECT_FALSE(UnidadeCompleta(0, "X", ""));
    // The dot is read as a thousands separator and the comma as the decimal one; the text written
    // back has no thousands separator.
    EXPECT_EQ(QuantidadeUnidade("1.234,56")->ToString(2), "1234,56");
    EXPECT_EQ(TabelaDocumentoMDFe(TTipoDocumentoMDFe::mdNFe), "TBMDFE_NFE");
    EXPECT_EQ(TipoDocumentoDoEmitente(0), TTipoDocumentoMDFe::mdCTe);
    EXPECT_EQ(TipoDocumentoDoEmitente(1), TTipoDocumentoMDFe::mdNFe);
    // A second argument of spaces counts as empty and leaves the manifest changeable. Any real
    // content there blocks it, and so does "E" even when that argument is empty.
    EXPECT_TRUE(MDFeAlteravel("A", "  "));
    EXPECT_FALSE(MDFeAlteravel("A", "3527"));
    EXPECT_FALSE(MDFeAlteravel("E", ""));
}

}  // namespace
}  // namespace transport
