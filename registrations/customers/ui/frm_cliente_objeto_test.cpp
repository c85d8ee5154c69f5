/*
 * Tests the customer object's windows with real widgets on a test database. One case follows a new
 * object from a host form's selector through the list and its editor, then back into the
 * selector's own list. The other prints the report, compares the text of the prepared pages and
 * looks for the row in the exported PDF. Both start from the object table that the fixture has
 * emptied.
 */
#include "registrations/customers/ui/frm_cliente_objeto.h"

#include "framework/shell/ui/frm_principal_abas.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/testing/janelas_clientes_teste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace registrations {
namespace {

class ObjetoClienteJanelaTest : public teste::JanelasClientesTest {
protected:
    // The base goes first because banco is used right after it. The object table is emptied since
    // the selector test counts rows, and the company row is there for the report's header.
    void SetUp() override {
        teste::JanelasClientesTest::SetUp();
        banco->Exec("delete from TB_CLIENTE_OBJETO");
        banco->Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO) "
            "values (1, 'ASSISTENCIA TECNICA', 'RUA C', '3')");
    }
    // The report window owns its own query object, so it goes before the base takes the test
    // environment down.
    void TearDown() override {
        rel.reset();
        teste::JanelasClientesTest::TearDown();
    }
    std::unique_ptr<TfrmClienteObjetoRelatorio> rel;
};

TEST_F(ObjetoClienteJanelaTest, AddingFromASelectorOpensANewObjectOfTheHostsCustomer) {
    const int c = Cliente("DONO DO OBJETO");
    const int usuario = banco->InserirUsuario("OBJETOS", "x", "U");
    // The rights matter: IncluirParaCliente hands the customer over only when the list's New
    // action is enabled.
    banco->Direito(usuario, kMenuObjetos, "S", "S", "S", "S", "S");
    QTemporaryDir pasta;
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    framework::IniciarUsuarioSessao(usuario);
    framework::TfrmPrincipalAbas principal;
    principal.resize(1366, 768);
    principal.show();

    // The host: a one-row table with the object's field, the selector over it.
    platform::db::MemoryTable host;
    platform::db::MemoryField f;
    f.name = "ID_CLIENTE_OBJETO";
    f.type = platform::db::FieldType::Integer;
    host.AddField(f);
    host.Open();
    host.Append({QVariant()});
    TfraSeletorObjetoCliente seletor(&principal);
    seletor.Configurar(&host, "ID_CLIENTE_OBJETO",
                       [c](platform::db::MemoryTable& t) {
                           platform::db::Connection conexao(framework::kDefinicaoConexao);
                           CarregarObjetosCliente(conexao, t, c);
                       },
                       {});
    seletor.FClienteInicial = c;
    EXPECT_EQ(seletor.btAdicionar->toolTip(), "Adicionar objeto");
    seletor.AdicionarClick();
    TfrmClienteObjetoManutencaoAba* lista = nullptr;
    for (QWidget* aba : principal.Abas())
        if (auto* l = qobject_cast<TfrmClienteObjetoManutencaoAba*>(aba))
            lista = l;
    ASSERT_NE(lista, nullptr) << Mensagens().join(" | ").toStdString();
    auto* editor = lista->findChild<TfrmClienteObjetoCadastroAba*>();
    ASSERT_NE(editor, nullptr);
    // Nothing in the test fills this field, so the customer must have come through
    // FClienteInicial.
    EXPECT_EQ(editor->DadosCliente.Value("ID_CLIENTE").toInt(), c);
    EXPECT_TRUE(editor->rbAtivoSim->isChecked());
    EXPECT_EQ(lista->FClienteInicial, 0) << "used once";

    // Saved, the object is listed with its customer's name and offered to the selector.
    editor->edDescricao->setText("NOTEBOOK");
    // Read before the click, so the save can be shown to raise the version by exactly one.
    const auto versao = VersaoListaObjetosCliente();
    editor->btConfirma->click();
    // A closed editor means the save went through; if it did not, the messages shown help explain
    // why.
    ASSERT_EQ(lista->findChild<TfrmClienteObjetoCadastroAba*>(), nullptr)
        << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(VersaoListaObjetosCliente(), versao + 1);
    ASSERT_TRUE(lista->Lista.Locate({"DESCRICAO"}, {"NOTEBOOK"}));
    EXPECT_EQ(lista->Lista.Value("CLIENTE_NOME").toString().trimmed(), "DONO DO OBJETO");
    EXPECT_EQ(lista->Lista.Value("ATIVO_DESCR").toString().trimmed(), "Sim");
    // The selector sees that the version moved on, but its rows are reloaded only by
    // AtualizarLista; then it holds the one object just saved.
    EXPECT_TRUE(seletor.ListaDesatualizada());
    seletor.AtualizarLista();
    EXPECT_EQ(seletor.Lista.RecordCount(), 1);
}

TEST_F(ObjetoClienteJanelaTest, TheReportPrintsItsCaptionsAndExportsToPdf) {
    const int c = Cliente("CLIENTE RELATORIO");
    // Dated today so that the row falls within the period, which the expected title shows as today
    // to today.
    banco->Exec(
        "insert into TB_CLIENTE_OBJETO (ID_CLIENTE_OBJETO, DESCRICAO, ID_CLIENTE, DT_CADASTRO, "
        "ATIVO, MODELO, NU_SERIE) values (7, 'MICROONDAS', :C, current_date, 'S', 'MX', 'S123')",
        {c});
    rel = std::make_unique<TfrmClienteObjetoRelatorio>();
    EXPECT_EQ(rel->cbSituacao->currentText(), "Todos");
    EXPECT_EQ(rel->cbOrdem->currentText(), "Código");
    EXPECT_EQ(rel->cbCliente->currentText(), "Todos os clientes");
    rel->chkPeriodo->setChecked(true);
    rel->SetPodeExportar(true);
    rel->resize(1366, 768);
    rel->show();
    rel->GerarClick();
    // A failure while printing would show up as a dialog, so this is checked before the pages.
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join(" | ").toStdString();
    ASSERT_TRUE(rel->Modelo() && rel->Modelo()->Preparado);
    const auto& r = *rel->Modelo()->Preparado;
    QStringList t;
    // With receives the page total, so the footer is compared in its final form, "Página 1 de 1".
    for (int p = 0; p < r.PageCount(); ++p)
        for (const auto& item : r.Page(p).items)
            t << item.text.With(r.PageCount());
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    for (const QString& esperado :
         {QString::fromUtf8("RELATÓRIO DE OBJETOS"),
          QString::fromUtf8("Situação: Todos, cadastro entre %1 e %1").arg(hoje),
          QStringLiteral("ID"), QString::fromUtf8("Descrição do Objeto"), QStringLiteral("Modelo"),
          QString::fromUtf8("Série"), QStringLiteral("Cadastro"), QStringLiteral("Ativo"),
          QString::fromUtf8("Cliente/Razão Social"), QStringLiteral("MICROONDAS"),
          QStringLiteral("S123"), QStringLiteral("Sim"), QStringLiteral("CLIENTE RELATORIO"),
          QStringLiteral("RelObjetos"), QString::fromUtf8("Página 1 de 1")})
        EXPECT_TRUE(t.contains(esperado)) << esperado.toStdString();
    QTemporaryDir pasta;
    // The file is read back to prove that the row itself was exported, not just a page.
    ASSERT_TRUE(rel->ExportarPDF(pasta.filePath("objetos.pdf")));
    EXPECT_TRUE(
        platform::report::testing::PdfText(pasta.filePath("objetos.pdf")).contains("MICROONDAS"));
}

}  // namespace
}  // namespace registrations
