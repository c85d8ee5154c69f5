// The register base and the quick registers offscreen on a fresh embedded database: titles,
// a failed save staying open with its message, an "OPERATION ABORTED" failure kept silent, a
// new register that is not quick offering a fresh record and returning the last key, and a
// department registered from the section register filling the section's department.
#include "tools/nfeimport/dialogs/ui/frm_cadastros_rapidos.h"

#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tools::nfeimport {
namespace {

using purchasing::teste::BancoCompras;

// A register whose save fails with the given text.
class TfrmCadastroFalho : public TfrmBasicaCadastro {
public:
    // Quick and new: a successful save would close this dialog, so finding it still visible shows
    // that the failure was handled.
    explicit TfrmCadastroFalho(const QString& erro)
        : TfrmBasicaCadastro(QStringLiteral("Cadastro de Teste"), nullptr, true, true),
          erro_(erro) {}
    // Counts the calls of NovoRegistro, to tell the record offered on opening from one offered
    // after a save.
    int novos = 0;

protected:
    // Throws on each call, so no key is ever returned.
    int Gravar() override { throw platform::db::DbError(erro_); }
    void NovoRegistro() override { ++novos; }

private:
    QString erro_;
};

// One database serves the whole suite while each test gets its own connection. Rows saved by one
// test stay for the later ones, so the checks look records up by the returned key instead of
// counting rows.
class FrmCadastrosRapidosTest : public framework::ServicoMensagensTest {
public:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(QStringLiteral("CadastrosRapidosUi"));
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // The base goes first because it prepares the message service, whose dialogs the tests read
    // through janelas_.
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        conexao_ = std::make_unique<platform::db::Connection>(banco_->Params());
        conexao_->Open();
    }
    // The connection closes before the base is torn down, and well before TearDownTestSuite
    // deletes the database it points to.
    void TearDown() override {
        conexao_.reset();
        framework::ServicoMensagensTest::TearDown();
    }
    static BancoCompras* banco_;
    std::unique_ptr<platform::db::Connection> conexao_;
};
BancoCompras* FrmCadastrosRapidosTest::banco_ = nullptr;

TEST_F(FrmCadastrosRapidosTest, AQuickRegisterWithoutDescriptionStaysOpen) {
    TfrmDepartamentoCadastro f(*conexao_, nullptr, true, true);
    f.show();
    // Runs the pending events, so the focus set while opening has settled before it is checked.
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Cadastro de Departamento [Novo Cadastro]"));
    EXPECT_EQ(f.lbObrigatorios->text(), QString::fromUtf8("* Campos obrigatórios"));
    EXPECT_EQ(QApplication::focusWidget(), f.edDescricao);
    f.btConfirma->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos.at(0).Mensagem,
              QString::fromUtf8("O preenchimento do campo \"Descrição\" é obrigatório!"));
    // A refused save leaves neither a key nor a trace of a registration.
    EXPECT_TRUE(f.Retorno().isNull());
    EXPECT_FALSE(f.HouveCadastro());

    // Then saved: closed with its key.
    QTest::keyClicks(f.edDescricao, QStringLiteral("ROUPAS"));
    f.btConfirma->click();
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The lookup goes through the returned key, which proves that Retorno names the row just
    // written.
    EXPECT_EQ(banco_->Texto("select DEP_DESCRICAO from TBDEPARTAMENTO where DEP_IDDEPARTAMENTO = ?",
                            {f.Retorno().toInt()}),
              QStringLiteral("ROUPAS"));
}

TEST_F(FrmCadastrosRapidosTest, ANewRegisterThatIsNotQuickOffersAFreshRecord) {
    // Not quick but new: the combination in which the dialog stays open after a save.
    TfrmMarcaCadastro f(*conexao_, nullptr, false, true);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Cadastro de Marca [Novo Cadastro]"));
    int ultima = 0;
    for (const char* marca : {"MARCA UM", "MARCA DOIS"}) {
        // Typed without clearing first: if the field still held MARCA UM, the second save would
        // store both texts joined.
        QTest::keyClicks(f.edDescricao, QString::fromLatin1(marca));
        f.btConfirma->click();
        QApplication::processEvents();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.edDescricao->text().isEmpty());
        // Retorno follows the latest save, so the key has to grow from 0 to the first brand and
        // again to the second.
        EXPECT_GT(f.Retorno().toInt(), ultima);
        ultima = f.Retorno().toInt();
    }
    EXPECT_EQ(banco_->Texto("select MAR_DESCRICAO from TBMARCA where MAR_IDMARCA = ?", {ultima}),
              QStringLiteral("MARCA DOIS"));
    // Cancelling after two saves undoes nothing: the last key and HouveCadastro remain.
    f.btCancela->click();
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Retorno().toInt(), ultima);
    EXPECT_TRUE(f.HouveCadastro());

    // Not a new record: an alteration, nothing to confirm.
    TfrmMarcaCadastro alteracao(*conexao_, nullptr, false, false);
    alteracao.show();
    QApplication::processEvents();
    EXPECT_EQ(alteracao.windowTitle(), QString::fromUtf8("Cadastro de Marca [Alteração]"));
    EXPECT_FALSE(alteracao.btConfirma->isEnabled());
}

TEST_F(FrmCadastrosRapidosTest, FailedSavesStayOpenAndAnAbortIsSilent) {
    // The second text is in mixed case, so the match with "OPERATION ABORTED" has to ignore case.
    for (const char* erro : {"Falha de gravação", "Operation aborted by user"}) {
        SCOPED_TRACE(erro);
        // The recorded dialogs last for the whole test; without this the message of the first
        // round would fail the emptiness check of the second.
        janelas_->Dialogos.clear();
        TfrmCadastroFalho f(QString::fromLatin1(erro));
        f.show();
        QApplication::processEvents();
        f.btConfirma->click();
        QApplication::processEvents();
        EXPECT_TRUE(f.isVisible());
        // The single call comes from opening the dialog: a failed save must not empty what was
        // typed.
        EXPECT_EQ(f.novos, 1);
        if (QString::fromLatin1(erro).startsWith(QStringLiteral("Operation"))) {
            EXPECT_TRUE(janelas_->Dialogos.isEmpty());
        } else {
            ASSERT_EQ(janelas_->Dialogos.size(), 1);
            EXPECT_EQ(janelas_->Dialogos.at(0).Mensagem, QString::fromLatin1(erro));
        }
    }
}

TEST_F(FrmCadastrosRapidosTest, ADepartmentRegisteredFromTheSectionFillsIt) {
    TfrmSecaoCadastro f(*conexao_, nullptr, true, true);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Cadastro de Seção [Novo Cadastro]"));
    EXPECT_EQ(f.btNovoDepartamento->toolTip(),
              QStringLiteral("Clique para cadastrar um novo departamento"));
    // Without department the section is refused.
    QTest::keyClicks(f.edDescricao, QStringLiteral("CAMISAS"));
    // Makes sure no department is chosen, even though the shared database may hold some from other
    // tests.
    f.SelecionarDepartamento(0);
    f.btConfirma->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    // Only the last message matters here.
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QString::fromUtf8("O preenchimento do campo \"Departamento\" é obrigatório!"));

    // Queued before the click because the click blocks inside the nested dialog's exec. The lambda
    // runs in that inner event loop, where the department dialog is the active modal widget;
    // queued afterwards, it would never get its turn.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TfrmDepartamentoCadastro*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Cadastro de Departamento [Novo Cadastro]"));
        d->edDescricao->setText(QStringLiteral("MODA PRAIA"));
        // A quick register closes on this save, which ends exec and lets the outer click return.
        d->btConfirma->click();
    });
    f.btNovoDepartamento->click();
    QApplication::processEvents();
    // By now the section has reloaded its combo and selected the key handed back by the nested
    // dialog.
    const int departamento = f.Departamento();
    ASSERT_GT(departamento, 0);
    EXPECT_EQ(f.cbDepartamento->currentText(), QStringLiteral("MODA PRAIA"));
    // The description typed before the refusal is still there, so choosing a department is enough
    // for the save to pass.
    f.btConfirma->click();
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    // The department is brand new, so its first section gets number 1; the lookup below uses both
    // department and section number.
    EXPECT_EQ(f.Retorno().toInt(), 1);
    EXPECT_EQ(banco_->Texto("select SEC_DESCRICAO from TBSECAO where SEC_IDDEPARTAMENTO = ? and "
                            "SEC_IDSECAO = 1",
                            {departamento}),
              QStringLiteral("CAMISAS"));
}

}  // namespace
}  // namespace tools::nfeimport
