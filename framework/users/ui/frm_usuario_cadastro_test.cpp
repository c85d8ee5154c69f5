/*
 * Drives the user registration tab through its widgets against a test database, then reads the
 * results back through the store functions or plain SQL instead of trusting the editors. A modal
 * dialog blocks the call that opens it, so its answers are armed with QuandoModal before the click
 * or save that leads to it, and messages and prompts are inspected afterwards in janelas_. Tests
 * that need the rights tree hand over mapa_ before Abrir, because Abrir builds the tree. The first
 * administrator's dialog is the exception and runs with no menu at all.
 */
#include "framework/users/ui/frm_usuario_cadastro.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/testing/usuarios_teste.h"
#include "framework/users/store/usuarios.h"
#include "framework/users/ui/frm_usuario_senha.h"
#include "framework/users/ui/registro_usuarios.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

namespace framework {
namespace {

using platform::base::Currency;
using teste::kChaveTeste;

// Adds to the window fixture the answers to the password dialog, real mouse clicks on the rights
// tree and a sorted reader of the stored rights.
class FrmUsuarioCadastroTest : public teste::UsuariosJanelaTest {
protected:
    // Answers the first-password dialog that the save opens.
    static void EscolherSenha(const QString& senha) {
        // Must be armed before the save: the dialog runs inside Gravar, so a line placed after the
        // save would come too late to answer it.
        QuandoModal<TfrmUsuarioSenha>([senha](TfrmUsuarioSenha& d) {
            d.edSenhaNova->setText(senha);
            d.edRepete->setText(senha);
            d.btConfirma->click();
        });
    }
    // The same arming rule as EscolherSenha, for the path where the password is not chosen and the
    // save has to give up.
    static void CancelarSenha() {
        QuandoModal<TfrmUsuarioSenha>([](TfrmUsuarioSenha& d) { d.btCancela->click(); });
    }
    static void Clicar(QTreeWidget* arvore, QTreeWidgetItem* no) {
        // A fatal assertion leaves only this helper. A null node is reported and the click
        // skipped, but the calling test goes on with its next line.
        ASSERT_NE(no, nullptr);
        // visualItemRect gives viewport coordinates, and a node scrolled out or under a collapsed
        // parent has no usable point there. scrollToItem expands the parents and brings the node
        // into view first.
        arvore->scrollToItem(no);
        // The viewport receives the mouse events of an item view, so the click is sent there and
        // not to the tree widget itself.
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {},
                          arvore->visualItemRect(no).center());
    }
    static QTreeWidgetItem* Filho(QTreeWidgetItem* no, int i) {
        // A null parent is passed on, and child() also returns null for an index out of range, so
        // Clicar reports both cases.
        return no ? no->child(i) : nullptr;
    }
    static QList<TDireitoPerfilUsuario> Direitos(int codigo) {
        const auto d = ConsultarDireitos(codigo);
        QList<TDireitoPerfilUsuario> r;
        for (int i = 0; i < d->Count(); ++i)
            r.append({d->Items(i)->Menu(), d->Items(i)->Ativo(), d->Items(i)->Inserir(),
                      d->Items(i)->Alterar(), d->Items(i)->Excluir(), d->Items(i)->GerarArquivo()});
        // Sorting by menu name makes the result independent of the order of the store, so tests
        // can compare whole lists or pick an entry by index.
        std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.Menu < b.Menu; });
        return r;
    }
};

TEST_F(FrmUsuarioCadastroTest, TheFirstAdministratorIsCreatedThroughTheDialog) {
    // This row is in the table, yet the next line expects no registered user: the check does not
    // simply count rows.
    banco_->InserirUsuario("KOVRAL", "");
    ASSERT_FALSE(ExisteUsuarioCadastrado());
    // The expectations below run inside the modal dialog. Were the handler never called they would
    // be skipped silently, so this flag proves that it ran to its end.
    bool verificado = false;
    QuandoModal<TfrmUsuarioCadastro>([&verificado](TfrmUsuarioCadastro& j) {
        EXPECT_TRUE(j.PrimeiroAdministrador());
        EXPECT_FALSE(j.rgTipo->isEnabled());
        EXPECT_FALSE(j.gbxDireitos->isEnabled());
        EXPECT_EQ(j.trvMenusSistema->topLevelItemCount(), 0);
        EXPECT_EQ(j.windowTitle(), QString::fromUtf8("Cadastro de Usuário"));
        EXPECT_EQ(j.lbDescTela->text(), QString::fromUtf8("Usuário"));
        EXPECT_FALSE(j.lbCodigo->isVisibleTo(&j));
        EXPECT_EQ(j.edHistorico->text(), "HISTORICO PADRAO");
        EXPECT_EQ(j.cbNatureza->currentData().toInt(), 1);
        const QPoint centro = j.screen()->availableGeometry().center();
        // Allows a few pixels in total for rounding and window frames: an offset of 2 across and 2
        // down gives 4 and still passes.
        EXPECT_LE((j.frameGeometry().center() - centro).manhattanLength(), 4);

        // Without the required fields nothing is asked.
        j.btConfirma->click();
        EXPECT_TRUE(j.isVisible());
        // Cancelling the password keeps the dialog open with nothing written.
        j.edApelido->setText("ADMIN");
        j.edNome->setText("ADMINISTRADOR DO SISTEMA");
        // Each arming answers one password dialog, so the cancelled attempt and the successful one
        // below are armed separately, right before their clicks.
        CancelarSenha();
        j.btConfirma->click();
        EXPECT_TRUE(j.isVisible());
        EXPECT_FALSE(ExisteUsuarioCadastrado());

        EscolherSenha("1234");
        j.btConfirma->click();
        verificado = true;
    });
    EXPECT_TRUE(CadastrarPrimeiroAdministrador(nullptr, nullptr));
    EXPECT_TRUE(verificado);
    // One message for three confirmations: the missing fields gave the warning, while the
    // cancelled password and the final save gave none.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, kTituloValidacaoCadastro);
    EXPECT_TRUE(janelas_->Dialogos[0].Mensagem.contains("Nome do usuário"));

    EXPECT_TRUE(ExisteUsuarioCadastrado());
    const int codigo =
        banco_->Scalar("select USU_IDUSUARIO from TBUSUARIO where USU_APELIDO = 'ADMIN'").toInt();
    ASSERT_GT(codigo, 0);
    // The type group was disabled in the dialog, so the M comes from the registration itself and
    // not from a choice made here.
    EXPECT_EQ(banco_->Scalar("select USU_TIPO from TBUSUARIO where USU_IDUSUARIO = :ID", {codigo})
                  .toString()
                  .trimmed(),
              "M");
    // The password is stored scrambled. The dialog was given no key, so reading it back with
    // kChaveTeste also checks the default key.
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, SenhaGravada(codigo), kChaveTeste), "1234");
    EXPECT_TRUE(Direitos(codigo).isEmpty());
}

TEST_F(FrmUsuarioCadastroTest, CancellingTheFirstAdministratorLeavesNoUser) {
    QuandoModal<TfrmUsuarioCadastro>([](TfrmUsuarioCadastro& j) {
        j.edApelido->setText("ADMIN");
        j.edNome->setText("ADMINISTRADOR");
        j.btCancela->click();
    });
    EXPECT_FALSE(CadastrarPrimeiroAdministrador(nullptr, nullptr));
    EXPECT_FALSE(ExisteUsuarioCadastrado());
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
}

TEST_F(FrmUsuarioCadastroTest, RightsTickedInTheTreeAreStoredAndKeptEntriesSurvive) {
    const int admin = Usuario("ADMIN", "1", "M");
    const int joao = Usuario("JOAO", "2", "U");
    // These two entries have different fates: the first has a node that is unticked below, the
    // second must come back unchanged after the save.
    banco_->Direito(joao, "btnCadCliente", "S", "S", "N", "N", "N");
    banco_->Direito(joao, "dxBarSubItem1", "S", "N", "N", "N", "N");
    Entrar(admin);

    TfrmUsuarioCadastro j;
    j.DefinirMapaMenu(&mapa_);
    j.Abrir(joao, false);
    // The tree needs a real size and a shown window before nodes have rectangles that can be
    // clicked.
    j.resize(1000, 900);
    j.show();
    EXPECT_EQ(j.lbCodigo->text(), QString::number(joao));
    EXPECT_TRUE(j.lbCodigo->isVisibleTo(&j));
    EXPECT_EQ(j.edApelido->text(), "JOAO");
    EXPECT_TRUE(j.rbTipos.at(1)->isChecked());  // "U" Usuário
    ASSERT_EQ(j.trvMenusSistema->topLevelItemCount(), 3);
    QTreeWidgetItem* cliente = j.NoDoMenu("btnCadCliente");
    QTreeWidgetItem* fornecedor = j.NoDoMenu("btnCadFornecedor");
    QTreeWidgetItem* relatorio = j.NoDoMenu("btnRelCliente");
    ASSERT_TRUE(cliente && fornecedor && relatorio);
    EXPECT_TRUE(TfrmUsuarioCadastro::Marcado(cliente));
    // The children follow the order insert, change, delete, generate file. The stored S, S, N, N,
    // N therefore ticks the command and child 0, and leaves child 1 clear.
    EXPECT_TRUE(TfrmUsuarioCadastro::Marcado(cliente->child(0)));
    EXPECT_FALSE(TfrmUsuarioCadastro::Marcado(cliente->child(1)));
    EXPECT_EQ(cliente->child(3)->text(0), "Gerar arquivos");
    // A report has no separate rights, only the tick on the command itself.
    EXPECT_EQ(relatorio->childCount(), 0);

    // A right checks its command; a checked command unchecks with its rights; a group
    // click changes nothing.
    Clicar(j.trvMenusSistema, Filho(fornecedor, 2));
    EXPECT_TRUE(TfrmUsuarioCadastro::Marcado(fornecedor));
    EXPECT_TRUE(TfrmUsuarioCadastro::Marcado(fornecedor->child(2)));
    EXPECT_FALSE(TfrmUsuarioCadastro::Marcado(fornecedor->child(0)));
    Clicar(j.trvMenusSistema, cliente);
    EXPECT_FALSE(TfrmUsuarioCadastro::Marcado(cliente));
    EXPECT_FALSE(TfrmUsuarioCadastro::Marcado(cliente->child(0)));
    Clicar(j.trvMenusSistema, relatorio);
    Clicar(j.trvMenusSistema, j.trvMenusSistema->topLevelItem(0));
    // An invalid check state means that the group has no check box at all, which differs from
    // having an unticked one.
    EXPECT_FALSE(j.trvMenusSistema->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_TRUE(j.AlterouDireitos());

    j.edNome->setText("JOAO DA SILVA");
    j.edComissaoAV->setValue(2.5);
    j.rbTipos.at(3)->setChecked(true);  // "V" Vendedor
    ASSERT_TRUE(j.Gravar());
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());

    // Four tree commands plus the kept entry give five rows. btnCadCliente stays as a row with all
    // rights off instead of being removed, and btnCentralGerencial, never touched, gets such a row
    // too. Clicking child 2 of the supplier gives its active and delete rights.
    const QList<TDireitoPerfilUsuario> esperado = {
        {"btnCadCliente", false, false, false, false, false},
        {"btnCadFornecedor", true, false, false, true, false},
        {"btnCentralGerencial", false, false, false, false, false},
        {"btnRelCliente", true, false, false, false, false},
        {"dxBarSubItem1", true, false, false, false, false},
    };
    EXPECT_EQ(Direitos(joao), esperado);
    TPerfilUsuario perfil;
    CarregarPerfilUsuario(joao, perfil);
    EXPECT_EQ(perfil.Nome, "JOAO DA SILVA");
    EXPECT_EQ(perfil.Tipo, "V");
    // Currency keeps four decimals in its raw integer, so 2.5 is 2.5 x 10000 = 25000.
    EXPECT_EQ(perfil.ComissaoVista, Currency::FromRaw(25000));
    // The default history that the first administrator's dialog shows must not slip into an
    // existing user.
    EXPECT_EQ(perfil.Historico, "");
}

TEST_F(FrmUsuarioCadastroTest, SavingWithoutTouchingTheTreeLeavesTheRightsAlone) {
    const int admin = Usuario("ADMIN", "1", "M");
    const int joao = Usuario("JOAO", "2", "U");
    Entrar(admin);
    TfrmUsuarioCadastro j;
    j.DefinirMapaMenu(&mapa_);
    j.Abrir(joao, false);
    // Stored after the tab was opened: a rewrite of the rights would drop it.
    banco_->Direito(joao, "btnOutro", "S", "S", "S", "S", "S");
    j.edNome->setText("OUTRO NOME");
    ASSERT_TRUE(j.Gravar());
    EXPECT_FALSE(j.AlterouDireitos());
    // The late row is the only one: with AlterouDireitos false, not even the unticked commands of
    // the tree were written.
    EXPECT_EQ(Direitos(joao),
              (QList<TDireitoPerfilUsuario>{{"btnOutro", true, true, true, true, true}}));
}

TEST_F(FrmUsuarioCadastroTest, MarkAllAndCopyRights) {
    const int admin = Usuario("ADMIN", "1", "M");
    const int modelo = Usuario("MODELO", "2", "U");
    banco_->Direito(modelo, "btnCadFornecedor", "S", "N", "S", "N", "S");
    Entrar(admin);
    TfrmUsuarioCadastro j;
    j.DefinirMapaMenu(&mapa_);
    j.Abrir(0, false);
    EXPECT_EQ(j.lbDescTela->text(), QString::fromUtf8("Usuário"));
    EXPECT_FALSE(j.lbCodigo->isVisibleTo(&j));
    EXPECT_TRUE(j.rbTipos.at(1)->isChecked());

    j.btnMarcarTudo->click();
    for (const char* menu : {"btnCadCliente", "btnCadFornecedor", "btnRelCliente"}) {
        QTreeWidgetItem* no = j.NoDoMenu(menu);
        ASSERT_NE(no, nullptr);
        EXPECT_TRUE(TfrmUsuarioCadastro::Marcado(no)) << menu;
        // btnRelCliente has no children, so for it this loop runs zero times and only the command
        // is checked.
        for (int i = 0; i < no->childCount(); ++i)
            EXPECT_TRUE(TfrmUsuarioCadastro::Marcado(no->child(i)));
    }
    j.btnDesmarcarTudo->click();
    EXPECT_FALSE(TfrmUsuarioCadastro::Marcado(j.NoDoMenu("btnCadCliente")->child(3)));

    try {
        // Code 0 stands for a new user and has no stored rights to copy, so it must raise instead
        // of clearing the tree.
        j.CopiarDireitosDe(0);
        ADD_FAILURE() << "code 0 accepted";
    } catch (const EArgumentException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), kCodigoUsuarioInvalido);
    }
    // The typed answer is queued before the click because the prompt opens and closes within it.
    janelas_->DigitarEntrada(QString::number(modelo));
    j.btnCopiarDireitos->click();
    ASSERT_EQ(janelas_->Entradas.size(), 1);
    EXPECT_EQ(janelas_->Entradas[0].Configuracao.Titulo,
              QString::fromUtf8("Copiar direitos usuário"));
    QTreeWidgetItem* fornecedor = j.NoDoMenu("btnCadFornecedor");
    // The model's S, N, S, N, S reads as active, no insert, change, no delete, generate file, so
    // children 1 and 3 are ticked and child 0 is not.
    EXPECT_TRUE(TfrmUsuarioCadastro::Marcado(fornecedor));
    EXPECT_FALSE(TfrmUsuarioCadastro::Marcado(fornecedor->child(0)));
    EXPECT_TRUE(TfrmUsuarioCadastro::Marcado(fornecedor->child(1)));
    EXPECT_TRUE(TfrmUsuarioCadastro::Marcado(fornecedor->child(3)));
    EXPECT_TRUE(j.AlterouDireitos());

    // The copied rights are stored with the new user.
    j.edApelido->setText("NOVO");
    j.edNome->setText("NOVO USUARIO");
    EscolherSenha("55");
    ASSERT_TRUE(j.Gravar());
    // The tab was opened with code 0, and the save must leave the new user's key in it for the
    // caller to use.
    ASSERT_GT(j.Codigo(), 0);
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, SenhaGravada(j.Codigo()), kChaveTeste), "55");
    const auto direitos = Direitos(j.Codigo());
    // One row for each command in the tree, as the new user had no earlier entries to keep.
    // Sorted, btnCadFornecedor comes second, after btnCadCliente.
    ASSERT_EQ(direitos.size(), 4);
    EXPECT_EQ(direitos[1],
              (TDireitoPerfilUsuario{"btnCadFornecedor", true, false, true, false, true}));
}

TEST_F(FrmUsuarioCadastroTest, OnlyAMasterSavesAndADuplicateNicknameIsRefused) {
    const int comum = Usuario("COMUM", "1", "U");
    const int outro = Usuario("OUTRO", "2", "U");
    Entrar(comum);
    TfrmUsuarioCadastro j;
    j.DefinirMapaMenu(&mapa_);
    // Opening is allowed to a common user; the refusal comes only with the save.
    j.Abrir(outro, false);
    EXPECT_FALSE(j.GravarComAviso());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_TRUE(janelas_->Dialogos[0].Mensagem.contains(
        QString::fromUtf8("Somente o usuário master pode alterar o cadastro de usuários.")));

    // The same tab stays open while the session changes, so the next save shows that the master
    // check looks at the session at that moment.
    EncerrarUsuarioSessao();
    Entrar(Usuario("ADMIN", "3", "M"));
    // Past the master check, the save now stops at the nickname, which belongs to the other user.
    // The row read at the end must still hold the old one.
    j.edApelido->setText("COMUM");
    EXPECT_FALSE(j.GravarComAviso());
    ASSERT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_TRUE(
        janelas_->Dialogos[1].Mensagem.contains(QString::fromUtf8("Apelido já cadastrado.")));
    EXPECT_EQ(banco_->Scalar("select USU_APELIDO from TBUSUARIO where USU_IDUSUARIO = :ID", {outro})
                  .toString(),
              "OUTRO");
}

// A tab opened without the main window's menu cannot build the rights tree.
TEST_F(FrmUsuarioCadastroTest, WithoutTheMainWindowTheTreeCannotBeBuilt) {
    // DefinirMapaMenu is left out on purpose. With false as second argument the tree is required,
    // unlike in the first administrator's dialog, which opens without a menu.
    TfrmUsuarioCadastro j;
    try {
        j.Abrir(0, false);
        ADD_FAILURE() << "opened without a menu";
    } catch (const EInvalidOpException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), kMenuPrincipalNaoEncontrado);
    }
}

}  // namespace
}  // namespace framework
