/*
 * Drives the customer groups' list and register tabs as a user would, through actions, buttons and
 * keys, against a test database. The fixture installs a recorder in place of the real dialogs: a
 * test sets the answer first, triggers the command, then reads the recorded title or message.
 * Results are checked on the screen and, for writes, in the table by direct SQL. The later tests
 * place the list inside the main tabbed window to cover the rules on tabs already open, opening
 * from the menu and the tab limit.
 */
#include "registrations/customergroups/ui/frm_cliente_grupo.h"
#include "framework/cadastro/core/versao_lista_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/grade_dados.h"

#include "framework/session/store/usuario.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace registrations {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
using A = TAcaoCadastroSimples;
using Janela = TfrmClienteGrupoManutencaoAba;
using Controle = framework::TControleGravacaoCadastro<TDadosClienteGrupo>;

class ClienteGrupoJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // The recorder is shared by the whole process, so it must be in place before a window can
        // show a dialog.
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override {
        // The window goes first, while the database and the recorder it uses still exist. The
        // recorder is then removed so that it does not stay installed after this test.
        janela.reset();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    Janela& Abrir(TPermissoesCadastroSimples permissoes, bool exportar = true) {
        janela.reset(Janela::AbrirJanela<Janela>(nullptr, permissoes, exportar));
        // janela owns the window. If closing also deleted it, a successful close() would leave
        // janela with a pointer it deletes a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        return *janela;
    }
    // The cast to a reference throws std::bad_cast if the window holds another kind of controller.
    Controle& ControleDe(Janela& j) { return dynamic_cast<Controle&>(*j.ControleCadastro()); }
    // Gives null while no register tab is shown, so tests also use it to see whether a tab is
    // open.
    TfrmClienteGrupoCadastroAba* Aba(Janela& j) {
        return dynamic_cast<TfrmClienteGrupoCadastroAba*>(j.CadastroExibido());
    }
    QStringList Titulos() const {
        QStringList r;
        for (const auto& d : exibidor->Dialogos)
            r << d.Titulo;
        return r;
    }
    // Tests compare this count with an earlier one, so they do not depend on how many rows the
    // table starts with.
    int Linhas() { return banco->Scalar("select count(*) from TB_CLIENTE_GRUPO").toInt(); }

    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<Janela> janela;
};

TEST_F(ClienteGrupoJanelaTest, WithoutTheInsertRightNewIsOffAndTheFlowRefuses) {
    Janela& j = Abrir({A::csEditar, A::csExcluir}, false);
    EXPECT_EQ(j.windowTitle(), "Grupos de clientes");
    EXPECT_FALSE(j.cad_Novo->isEnabled());
    for (QAction* exportar : {j.cad_ExpExcel, j.cad_ExpCSV, j.cad_ExpHTML, j.cad_ExpXML}) {
        EXPECT_FALSE(exportar->isEnabled()) << "no export without the export right";
    }
    // The action is disabled, so the command is called directly to show that the controller
    // refuses by itself. The check on Iniciar below does the same for the flow underneath.
    j.ControleCadastro()->NovoClick();
    EXPECT_EQ(j.CadastroExibido(), nullptr);
    EXPECT_FALSE(ControleDe(j).Fluxo()->Iniciar(A::csIncluir, TDadosClienteGrupo{}));

    // With every right New is on; edit and delete stay off on an empty list.
    janela.reset();
    // The first window is gone, so j must not be used from here on; the checks go through k.
    Janela& k = Abrir(TPermissoesCadastroSimples::Todas());
    EXPECT_TRUE(k.cad_Novo->isEnabled());
    // Compared with the list itself, so the check holds whether or not the table has rows.
    EXPECT_EQ(k.cad_Editar->isEnabled(), !k.Lista.IsEmpty());
}

TEST_F(ClienteGrupoJanelaTest, CreatesEditsAndDeletesThroughTheTabs) {
    const int antes = Linhas();
    Janela& j = Abrir(TPermissoesCadastroSimples::Todas());

    // A blank description is refused with the validation warning and writes nothing.
    j.cad_Novo->trigger();
    ASSERT_NE(Aba(j), nullptr);
    EXPECT_FALSE(j.cad_Novo->isEnabled());
    EXPECT_EQ(Aba(j)->lbDescTela->text(), QString::fromUtf8("Novo cadastro — Grupos de clientes"));
    Aba(j)->btConfirma->click();
    // value() gives an empty string when the dialog is missing, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(Titulos().value(0), QString::fromUtf8("Validação do cadastro"));
    EXPECT_EQ(Linhas(), antes);

    // The list refuses to close while the tab is open.
    EXPECT_FALSE(j.close());
    EXPECT_EQ(Titulos().value(1), "Fechamento bloqueado");

    Aba(j)->edDescricao->setText(QString::fromUtf8("ATACADO SÃO PAULO"));
    Aba(j)->edObservacao->setPlainText("linha 1\nlinha 2");
    // The version is kept under the title set in DefinicaoClienteGrupo; a change to that title has
    // to be made here as well.
    const auto versaoAntes = framework::VersaoListaCadastro("Grupos de clientes");
    Aba(j)->btConfirma->click();
    EXPECT_EQ(j.CadastroExibido(), nullptr);
    EXPECT_EQ(Linhas(), antes + 1);
    EXPECT_GT(framework::VersaoListaCadastro("Grupos de clientes"), versaoAntes)
        << "a confirmed write makes the registry's selectors reload";
    EXPECT_TRUE(j.cad_Novo->isEnabled());
    // After the save the list stands on the new row, which is how the test learns the generated
    // code.
    const QString codigo = j.Lista.Value("CODIGO").toString();
    EXPECT_EQ(j.Lista.Value("DESCRICAO").toString(), QString::fromUtf8("ATACADO SÃO PAULO"));
    EXPECT_EQ(
        banco->Scalar("select OBSERVACAO from TB_CLIENTE_GRUPO where ID = ?", {codigo}).toString(),
        "linha 1\nlinha 2");

    // Edit the record the list is positioned on.
    j.cad_Editar->trigger();
    ASSERT_NE(Aba(j), nullptr);
    EXPECT_EQ(Aba(j)->edCodigo->text(), codigo);
    EXPECT_TRUE(Aba(j)->lbCodigo->isVisibleTo(Aba(j)));
    Aba(j)->edDescricao->setText("VAREJO");
    Aba(j)->btConfirma->click();
    EXPECT_EQ(j.CadastroExibido(), nullptr);
    EXPECT_EQ(
        banco->Scalar("select DESCRICAO from TB_CLIENTE_GRUPO where ID = ?", {codigo}).toString(),
        "VAREJO");

    // Delete: "No" keeps the row, "Yes" removes it.
    ASSERT_TRUE(j.Lista.Locate({"CODIGO"}, {codigo}));
    // The answer has to be set before the trigger, because the question is asked and answered
    // inside that call.
    exibidor->ResponderDialogo(framework::mrNo);
    j.cad_Excluir->trigger();
    EXPECT_EQ(Linhas(), antes + 1);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Confirma a exclusão de VAREJO?"));
    // Edit and delete act on the list's current row, so the position is set again before the
    // second attempt.
    ASSERT_TRUE(j.Lista.Locate({"CODIGO"}, {codigo}));
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    EXPECT_EQ(Linhas(), antes);
    EXPECT_FALSE(j.Lista.Locate({"CODIGO"}, {codigo}));
    EXPECT_TRUE(j.close());
}

TEST_F(ClienteGrupoJanelaTest, InsertAndF12RunTheCommandsOnlyFromTheList) {
    banco->Exec("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (7, 'ATACADO')");
    Janela& j = Abrir(TPermissoesCadastroSimples::Todas());
    j.show();
    // Keyboard shortcuts depend on the active window and the focused widget, so both are set
    // before the first key is sent.
    QApplication::setActiveWindow(&j);
    j.gridDados->Visao()->setFocus();
    QTest::keyClick(j.gridDados->Visao(), Qt::Key_F12);
    ASSERT_NE(Aba(j), nullptr);
    EXPECT_EQ(Aba(j)->edCodigo->text(), "7");
    // Insert inside the tab does not start a new record over it.
    auto* aberta = Aba(j);
    QTest::keyClick(Aba(j)->edDescricao, Qt::Key_Insert);
    EXPECT_EQ(Aba(j), aberta);
    // Escape ends the tab. The same Insert key, now sent to the list, opens a blank record.
    QTest::keyClick(Aba(j)->edDescricao, Qt::Key_Escape);
    EXPECT_EQ(j.CadastroExibido(), nullptr);
    QTest::keyClick(j.gridDados->Visao(), Qt::Key_Insert);
    ASSERT_NE(Aba(j), nullptr);
    EXPECT_TRUE(Aba(j)->edCodigo->text().isEmpty());
}

TEST_F(ClienteGrupoJanelaTest, ExportsTheListAndRefusesAnotherExtension) {
    // The semicolon in the description is also the CSV separator, which forces the export to quote
    // the value.
    banco->Exec("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (7, 'ATACADO; SUL')");
    Janela& j = Abrir(TPermissoesCadastroSimples::Todas());
    // Column 1 is the description. The pattern is in lower case and the row in capitals, so the
    // row is exported only if the filter ignores case.
    j.gridDados->Modelo()->DefinirFiltro(1, "atac*");
    QTemporaryDir pasta;
    EXPECT_FALSE(j.ExportarPara("csv", pasta.filePath("grupos.txt")));
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Informe um arquivo com a extensão .csv."));
    EXPECT_FALSE(QFile::exists(pasta.filePath("grupos.txt")));
    ASSERT_TRUE(j.ExportarPara("csv", pasta.filePath("grupos.csv")));
    QFile f(pasta.filePath("grupos.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The code is exported as the grid shows it, 7 padded to 0007, and the description stands in
    // quotes because it contains the separator.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QString::fromUtf8("Código;Descrição\r\n0007;\"ATACADO; SUL\"\r\n"));
    // The capital letters show that the extension check ignores case.
    ASSERT_TRUE(j.ExportarPara("xlsx", pasta.filePath("grupos.XLSX")));

    // The web page and the XML hold the filtered row, escaped.
    ASSERT_TRUE(j.ExportarPara("html", pasta.filePath("grupos.html")));
    ASSERT_TRUE(j.ExportarPara("xml", pasta.filePath("grupos.xml")));
    for (const char* nome : {"grupos.html", "grupos.xml"}) {
        QFile exportado(pasta.filePath(nome));
        ASSERT_TRUE(exportado.open(QIODevice::ReadOnly)) << nome;
        const QString texto = QString::fromUtf8(exportado.readAll());
        EXPECT_TRUE(texto.contains("ATACADO; SUL")) << nome;
        EXPECT_TRUE(texto.contains("0007")) << nome;
    }
}

TEST_F(ClienteGrupoJanelaTest, TheSearchBoxFiltersByCodeOrDescription) {
    banco->Exec("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (7, 'ATACADO SUL')");
    // The 7 in this description belongs to row 8, so a search for 7 has one row to find by code
    // and another by text.
    banco->Exec("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (8, 'VAREJO 7')");
    Janela& j = Abrir(TPermissoesCadastroSimples::Todas());
    // Reads the first column from the grid's model, so it returns only the rows the filter lets
    // through, in their padded form.
    auto codigos = [&j] {
        QStringList r;
        for (int i = 0; i < j.gridDados->Modelo()->rowCount(); ++i)
            r << j.gridDados->Modelo()->Texto(i, 0);
        return r;
    };
    ASSERT_TRUE(j.pnBusca->isVisibleTo(&j));
    j.edBusca->setText("atacado");
    j.btBusca->click();
    EXPECT_EQ(codigos(), (QStringList{"0007"}));
    // The list's current row follows the filter, and its value is the plain number, not the padded
    // text.
    EXPECT_EQ(j.Lista.Value("CODIGO").toInt(), 7);
    // A number matches the code exactly or a description that contains it.
    j.edBusca->setText("7");
    j.btBusca->click();
    // Row 7 matches by its code and row 8 by the text "VAREJO 7".
    EXPECT_EQ(codigos(), (QStringList{"0007", "0008"}));
    j.btLimparBusca->click();
    EXPECT_EQ(codigos().size(), j.Lista.TotalRecordCount());
}

TEST_F(ClienteGrupoJanelaTest, AnOpenTabIsOfferedBeforeASecondOne) {
    framework::TfrmPrincipalAbas principal;
    auto* primeira =
        Janela::AbrirJanela<Janela>(&principal, TPermissoesCadastroSimples::Todas(), false);
    ASSERT_EQ(principal.QuantidadeAbasTrabalho(), 1);
    exibidor->ResponderDialogo(framework::mrYes);
    // Yes means going to the tab already open, so the caller is told not to open another one.
    EXPECT_FALSE(framework::PodeAbrirNovaAbaFocando(Janela::staticMetaObject));
    EXPECT_EQ(exibidor->Dialogos.last().Estruturada.has_value()
                  ? exibidor->Dialogos.last().Estruturada->Descricao
                  : exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("A aba “%1” já está aberta.").arg(primeira->windowTitle()));
    // No means the user wants a second tab, so the answer is true.
    exibidor->ResponderDialogo(framework::mrNo);
    EXPECT_TRUE(framework::PodeAbrirNovaAbaFocando(Janela::staticMetaObject));
    // With the question turned off, a new tab is allowed at once, and the unchanged number of
    // dialogs shows that nothing was asked.
    framework::DefinirPerguntaAbaAberta(false);
    const int perguntas = int(exibidor->Dialogos.size());
    EXPECT_TRUE(framework::PodeAbrirNovaAbaFocando(Janela::staticMetaObject));
    EXPECT_EQ(exibidor->Dialogos.size(), perguntas);
    // The setting is not held by this test's objects, so it is turned on again for the tests that
    // follow.
    framework::DefinirPerguntaAbaAberta(true);
}

TEST_F(ClienteGrupoJanelaTest, OpensOnARecordOrANewOneFromTheMenu) {
    banco->Exec("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (7, 'ATACADO')");
    // A master user in session: the menu rights allow everything.
    const int chefe = banco->InserirUsuario("CHEFE", "00", "M");
    framework::CriarUsuarioSessao();
    // Puts the layout file in the test database's folder, away from any real one.
    framework::UsuarioSessao().SetArquivoLayout(banco->Pasta() + QStringLiteral("/layout.ini"));
    framework::IniciarUsuarioSessao(chefe);
    // Ends the session on every way out, including a failed ASSERT, which returns early. The
    // pointer only has to be non-null for the deleter to run and is never dereferenced. It is
    // declared before principal, so the main window is destroyed while the session still exists.
    const std::unique_ptr<void, void (*)(void*)> encerrar(
        this, [](void*) { framework::EncerrarUsuarioSessao(); });
    framework::TfrmPrincipalAbas principal;
    const QString menu = QStringLiteral("btnCadClienteGrupo");

    // A record the list holds: its edit tab over a new list.
    Janela* j = Janela::AbrirRegistroPeloMenu<Janela>(&principal, menu, 7);
    ASSERT_NE(j, nullptr);
    ASSERT_NE(Aba(*j), nullptr);
    EXPECT_EQ(Aba(*j)->edDescricao->text(), "ATACADO");
    Aba(*j)->btCancela->click();
    ASSERT_EQ(Aba(*j), nullptr);

    // Unknown record: the warning, and no new tab stays (the open one is not offered: it
    // does not list the row).
    const int abas = principal.QuantidadeAbasTrabalho();
    EXPECT_EQ(Janela::AbrirRegistroPeloMenu<Janela>(&principal, menu, 99), nullptr);
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Cadastro");
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("O registro selecionado não está disponível."));
    // Qt carries out a deleteLater only when its event is delivered, so pending deletions are run
    // here before the tabs are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), abas);

    // Null key: a new record, here in the open tab the user chooses to use.
    exibidor->ResponderDialogo(framework::mrYes);
    // The key is null and the user answers Yes, so the call returns the window already open, now
    // showing a blank record.
    EXPECT_EQ(Janela::AbrirRegistroPeloMenu<Janela>(&principal, menu, QVariant()), j);
    ASSERT_NE(Aba(*j), nullptr);
    EXPECT_TRUE(Aba(*j)->edDescricao->text().isEmpty());
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), abas);

    // No owner: nothing opens.
    EXPECT_EQ(Janela::AbrirRegistroPeloMenu<Janela>(nullptr, menu, 7), nullptr);
}

TEST_F(ClienteGrupoJanelaTest, TheTwelveTabLimitRefusesANewListSilently) {
    framework::TfrmPrincipalAbas principal;
    // Eleven tabs come first so that the twelfth can be shown to be accepted; the thirteenth is
    // the one refused.
    for (int i = 0; i < 11; ++i)
        Janela::AbrirJanela<Janela>(&principal, TPermissoesCadastroSimples::Todas(), false);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 11);
    Janela::AbrirJanela<Janela>(&principal, TPermissoesCadastroSimples::Todas(), false);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 12);
    // The refusal reaches the caller as EAbort, while the user is told through the dialog whose
    // title is checked below.
    EXPECT_THROW(
        Janela::AbrirJanela<Janela>(&principal, TPermissoesCadastroSimples::Todas(), false),
        framework::EAbort);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 12);
    EXPECT_EQ(Titulos().last(), "Limite de abas abertas");
}

}  // namespace
}  // namespace registrations
