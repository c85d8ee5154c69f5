// The linked-documents tab offscreen over a real database: it holds the manifest locked while
// open, refuses a bad key before the session, shows the database's refusal of a repeated key,
// drops everything when closed without "Salvar" and commits on it.
#include "transport/mdfe/manifesto/ui/frm_mdfe_documentos_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/relay_tcp.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"
#include "transport/mdfe/manifesto/store/sessao_documentos_mdfe.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/mdfe/manifesto/testing/tela_mdfe_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace transport {
namespace {

namespace tela = mensagens_documentos_tela_mdfe;

// Starts each test from manifest 1/1 with two unloading places, SP and RJ. With two, the tab
// preselects none, so a test that includes a key has to call Escolher first.
class DocumentosMDFeTelaTest : public teste::TelaMDFeTest {
protected:
    void SetUp() override {
        // The base goes first because it creates the application, which must exist before a test
        // builds its first widget.
        TelaMDFeTest::SetUp();
        banco.Manifesto(1, 1);
        banco.Descarregamento(1, 1, "SP", 3550308);
        banco.Descarregamento(1, 1, "RJ", 3304557);
        CarregarDescarregamentosMDFe(municipios, 1, 1, banco.Definicao());
    }
    void Escolher(TfrmMDFeDocumentosCadastro& aba, int ibge) {
        // findData gives -1 for a code that is not listed, which leaves no municipality chosen.
        aba.edMunicipio->setCurrentIndex(aba.edMunicipio->findData(ibge));
    }
    // Counts the whole table from outside the tab's session, so it sees committed links only.
    int Vinculos() { return banco.Scalar("select count(*) from TBMDFE_CTE").toInt(); }

    platform::db::MemoryTable municipios;
};

TEST_F(DocumentosMDFeTelaTest, ItsCaptionsAndAManifestThatCannotChange) {
    TfrmMDFeDocumentosCadastro aba;
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(aba.windowTitle(), "Documentos vinculados");
    EXPECT_EQ(aba.btIncluir->text(), "Incluir");
    EXPECT_EQ(aba.btIncluir->toolTip(), "Vincular a chave ao manifesto");
    EXPECT_EQ(aba.btExcluir->toolTip(), QString::fromUtf8("Remover o vínculo selecionado"));
    EXPECT_EQ(aba.edChave->maxLength(), 44);
    EXPECT_EQ(aba.edMunicipio->Titulos(), QStringList({QString::fromUtf8("Município"), "UF"}));
    const QStringList rotulos = [&] {
        QStringList r;
        for (const QLabel* l : aba.findChildren<QLabel*>())
            r << l->text();
        return r;
    }();
    EXPECT_TRUE(rotulos.contains(QString::fromUtf8("Município de descarregamento *")));
    EXPECT_TRUE(rotulos.contains("Chave de acesso *"));
    const auto* modelo = aba.grdDocumentos->Modelo();
    EXPECT_EQ(modelo->headerData(0, Qt::Horizontal).toString(), "Chave de acesso");
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(),
              QString::fromUtf8("Município de descarregamento"));
    EXPECT_EQ(modelo->headerData(2, Qt::Horizontal).toString(), "UF");

    // Manifest 2 carries a status and a key of its own, which puts it beyond change. The tab has
    // to pass the session's refusal on to the caller.
    banco.Manifesto(2, 1, "A", teste::Chave(2, "58"));
    try {
        aba.Abrir(2, 1, municipios, TTipoDocumentoMDFe::mdCTe, banco.Definicao());
        ADD_FAILURE() << "opened";
    } catch (const platform::base::ERecusa& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_mdfe::kSomenteEmAberto);
    }
    // The same tab is used again after the refusal, then opened twice on manifest 1. The second
    // opening succeeds only because Abrir ends the first session, and with it the lock, before
    // starting another.
    aba.Abrir(1, 1, municipios, TTipoDocumentoMDFe::mdNFe, banco.Definicao());
    EXPECT_EQ(aba.lbDescTela->text(), "Vincular NF-e");
    aba.Abrir(1, 1, municipios, TTipoDocumentoMDFe::mdCTe, banco.Definicao());
    EXPECT_EQ(aba.lbDescTela->text(), "Vincular CT-e");
    EXPECT_EQ(aba.edMunicipio->count(), 2);
    EXPECT_EQ(aba.edMunicipio->currentIndex(), -1) << "two places: the user chooses";

    // At 1366x768 the buttons are in view and the focus starts on the first field.
    aba.resize(1366, 768);
    aba.show();
    // focusWidget, checked below, gives the child that last asked for the focus, so the check does
    // not depend on the window being active.
    aba.FocarCampos();
    EXPECT_TRUE(aba.btConfirma->isVisible());
    EXPECT_TRUE(aba.btIncluir->isVisible());
    // The button's lower edge, in the tab's coordinates, must lie within the 768 pixels of height.
    EXPECT_LE(aba.btConfirma->mapTo(&aba, QPoint(0, aba.btConfirma->height())).y(), 768);
    EXPECT_EQ(aba.focusWidget(), aba.edMunicipio);
}

TEST_F(DocumentosMDFeTelaTest, WhileOpenTheManifestIsLockedAndNothingIsKeptWithoutSaving) {
    {
        // The enclosing block ends the tab's life, and its destructor ends the session. The checks
        // after the block therefore see the database without it.
        TfrmMDFeDocumentosCadastro aba;
        aba.setAttribute(Qt::WA_DeleteOnClose, false);
        aba.Abrir(1, 1, municipios, TTipoDocumentoMDFe::mdCTe, banco.Definicao());
        aba.show();
        // A key of 43 characters is refused by the tab itself.
        Escolher(aba, 3550308);
        // One character short of 44, with a municipality chosen, so the length is the only reason
        // to refuse.
        aba.edChave->setText(teste::Chave(1).left(43));
        aba.btIncluir->click();
        EXPECT_EQ(UltimoAviso(), tela::kInformeChave);
        EXPECT_EQ(aba.focusWidget(), aba.edChave);
        EXPECT_EQ(aba.Sessao()->Lista().RecordCount(), 0);
        // No municipality chosen.
        aba.edMunicipio->setCurrentIndex(-1);
        aba.edChave->setText(teste::Chave(1));
        aba.btIncluir->click();
        EXPECT_EQ(UltimoAviso(), tela::kInformeMunicipio);

        Escolher(aba, 3550308);
        aba.edChave->setText(teste::Chave(1));
        aba.btIncluir->click();
        // The steps below build on this row, so the test stops here if the inclusion failed.
        ASSERT_EQ(aba.Sessao()->Lista().RecordCount(), 1);
        EXPECT_TRUE(aba.edChave->text().isEmpty());
        EXPECT_EQ(aba.grdDocumentos->Modelo()->rowCount(), 1);
        // ExibirLista makes the first row current, which is what enables the removal.
        EXPECT_TRUE(aba.btExcluir->isEnabled());

        // The same key again: the database's refusal, and the tab goes on.
        const int avisos = exibidor->Dialogos.size();
        aba.edChave->setText(teste::Chave(1));
        aba.btIncluir->click();
        // The earlier refusals are recorded too, so the count is compared with the one taken just
        // before the click.
        ASSERT_EQ(exibidor->Dialogos.size(), avisos + 1);
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, framework::kTituloValidacaoCadastro);
        EXPECT_FALSE(UltimoAviso().isEmpty());
        // A key for the other place goes in after the refusal, showing that the failed inclusion
        // did not end the session or lose the first key.
        Escolher(aba, 3304557);
        aba.edChave->setText(teste::Chave(2));
        aba.btIncluir->click();
        EXPECT_EQ(aba.Sessao()->Lista().RecordCount(), 2);

        // Meanwhile every other write to that manifest fails at once.
        EXPECT_THROW(ExcluirMDFeEmAberto(1, 1, banco.Definicao()), platform::db::LockConflictError);
        // A session for the other document type conflicts as well: the lock covers the manifest,
        // not one kind of link.
        EXPECT_THROW(TSessaoDocumentosMDFe(1, 1, TTipoDocumentoMDFe::mdNFe, banco.Definicao()),
                     platform::db::LockConflictError);
        EXPECT_EQ(Vinculos(), 0) << "not committed";

        // A removal is seen at once.
        aba.btExcluir->click();
        // The refill left the first row current, so the click removes that one and two become one.
        EXPECT_EQ(aba.Sessao()->Lista().RecordCount(), 1);
    }
    // Closed without "Salvar": the table as it was, the manifest free again.
    EXPECT_EQ(Vinculos(), 0);
    // This write would raise a lock conflict, as the removal above did, if the session still held
    // the manifest.
    GravarSeguroMDFe(1, 1, "", "", {0, "", "SEG", "11222333000181", "A", {}}, banco.Definicao());
}

// "Vincular NF-e" takes only an NF-e's key with its right check digit: a CT-e's key or a key
// mistyped is refused by name when it is added, not by the authority when the manifest goes.
TEST_F(DocumentosMDFeTelaTest, AKeyOfAnotherModelOrWithAWrongCheckDigitIsRefusedWhenAdded) {
    TfrmMDFeDocumentosCadastro aba;
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.Abrir(1, 1, municipios, TTipoDocumentoMDFe::mdNFe, banco.Definicao());
    aba.show();
    // An active window lets setFocus below give the key field the real keyboard focus.
    QApplication::setActiveWindow(&aba);
    Escolher(aba, 3550308);
    const QString nfe = teste::Chave(7, "55");
    QString trocada = nfe;
    // Replaces the check digit by the next one, wrapping at ten: 3 becomes 4 and 9 becomes 0. The
    // result is still a digit and never the right one, so nothing but the check digit is wrong.
    trocada[43] = QChar('0' + (nfe.back().digitValue() + 1) % 10);
    const struct {
        QString chave;
        QString aviso;
    } casos[] = {
        {teste::Chave(7, "57"),
         QString::fromUtf8("A chave de acesso %1 é de um documento modelo 57 (CT-e), não de uma "
                           "NF-e (modelo 55).")
             .arg(teste::Chave(7, "57"))},
        {trocada, QString::fromUtf8("A chave de acesso %1 não confere: o dígito verificador "
                                    "deveria ser %2. Confira a chave digitada.")
                      .arg(trocada, nfe.right(1))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave.toStdString());
        // A refused key stays in the field, which is limited to 44 characters, so the next one
        // would not fit without clearing.
        aba.edChave->clear();
        aba.edChave->setFocus();
        // Typed key by key, so the text passes through the field's length limit and completer as a
        // user's would.
        QTest::keyClicks(aba.edChave, c.chave);
        QTest::mouseClick(aba.btIncluir, Qt::LeftButton);
        EXPECT_EQ(UltimoAviso(), c.aviso);
        EXPECT_EQ(aba.Sessao()->Lista().RecordCount(), 0);
    }
    aba.edChave->clear();
    // The unaltered key goes in through the same tab, so the two refusals left the session usable.
    QTest::keyClicks(aba.edChave, nfe);
    QTest::mouseClick(aba.btIncluir, Qt::LeftButton);
    EXPECT_EQ(aba.Sessao()->Lista().RecordCount(), 1);
}

TEST_F(DocumentosMDFeTelaTest, SaveCommitsEveryInclusionAndRemoval) {
    // A link saved before the tab opens gives the session something to remove, so one save covers
    // both a removal and an inclusion.
    banco.Documento(1, 1, "TBMDFE_CTE", teste::Chave(9), "RJ", 3304557);
    TfrmMDFeDocumentosCadastro aba;
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.Abrir(1, 1, municipios, TTipoDocumentoMDFe::mdCTe, banco.Definicao());
    ASSERT_EQ(aba.Sessao()->Lista().RecordCount(), 1);
    EXPECT_EQ(aba.Sessao()->Lista().Value("lookCidade").toString().isNull(), false);
    // The only row is current after opening, so this removes key 9 without selecting it first.
    aba.btExcluir->click();
    Escolher(aba, 3550308);
    aba.edChave->setText(teste::Chave(3));
    EXPECT_EQ(aba.edChave->text().toStdString(), teste::Chave(3).toStdString());
    aba.btIncluir->click();
    aba.btConfirma->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << UltimoAviso().toStdString();
    // list joins the values of all rows, so a surviving key 9 would show up here too. The one
    // expected row is key 3, then N for ID_IND_REENTREGA, then SP and 3550308.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_CHAVE || ID_IND_REENTREGA || ID_CIDADES_UF || "
                          "ID_CIDADES_IBGE) from TBMDFE_CTE")
                  .toString(),
              teste::Chave(3) + "NSP3550308");
    // The lock ended with the commit.
    ExcluirMDFeEmAberto(1, 1, banco.Definicao());
}

// A commit whose answer never arrives: "Salvar" and the panel disabled, the error shown.
using DocumentosMDFeServidorTest = teste::TelaMDFeServidorTest;

TEST_F(DocumentosMDFeServidorTest, ALostCommitDisablesTheTab) {
    // The fixture gives no database here. Preparation uses the object's own definition, while the
    // tab opens through the relay's, so the cut falls on the tab's link.
    teste::BancoMDFeViaRelay banco("DocumentosServidor", "DocumentosRelay");
    testsupport::RelayTcp& relay = banco.relay;
    banco.Manifesto(1, 1);
    banco.Descarregamento(1, 1, "SP", 3550308);
    platform::db::MemoryTable municipios;
    CarregarDescarregamentosMDFe(municipios, 1, 1, banco.Definicao());
    TfrmMDFeDocumentosCadastro aba;
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.Abrir(1, 1, municipios, TTipoDocumentoMDFe::mdCTe, "DocumentosRelay");
    // No municipality is chosen by hand: the manifest has a single unloading place, which Abrir
    // preselects.
    aba.edChave->setText(teste::Chave(1));
    aba.btIncluir->click();
    // Armed only after the inclusion, so the link is still whole until the save. Cortou then
    // confirms that the cut really took place.
    relay.Armar();
    aba.btConfirma->click();
    EXPECT_TRUE(relay.Cortou());
    // Confirmar disables both and rethrows, so the tab is not closed and can still be examined
    // here.
    EXPECT_FALSE(aba.btConfirma->isEnabled());
    EXPECT_FALSE(aba.pnDocumentos->isEnabled());
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(UltimoAviso(), mensagens_documentos_mdfe::kGravacaoNaoConfirmada);
    // The body's locals are destroyed before TearDown runs, so the display is withdrawn while the
    // tab and the cut link still exist.
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace transport
