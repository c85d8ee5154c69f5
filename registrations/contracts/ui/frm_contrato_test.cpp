/*
 * Drives the contract windows against a test database, clicking the real actions and checking
 * dialogs, stored rows and report text. The tests cover saving and the deletion question, the
 * report's figures and its PDF export, and the report title. Each test creates the window it needs
 * in a fixture member, which TearDown releases.
 */
#include "registrations/contracts/ui/frm_contrato.h"

#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/testing/janelas_clientes_teste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace registrations {
namespace {

using platform::base::Currency;

// Adds the contract windows and a clean set of contract data to the customers' window fixture,
// which supplies the database, the dialog recorder and the Cliente helper.
class ContratoJanelaTest : public teste::JanelasClientesTest {
protected:
    // The base runs first because banco is used right after it. Service orders and contracts are
    // emptied so that the row counts and totals below depend on each test's own data, and the
    // company row fills the report heading.
    void SetUp() override {
        teste::JanelasClientesTest::SetUp();
        banco->Exec("delete from TB_OSGERAL");
        banco->Exec("delete from TB_CONTRATO");
        banco->Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO) "
            "values (1, 'OFICINA CENTRAL', 'RUA B', '20')");
    }
    // The windows go before the base fixture is torn down, since they were opened on top of what
    // it set up.
    void TearDown() override {
        lista.reset();
        rel.reset();
        teste::JanelasClientesTest::TearDown();
    }
    // Gives null when no edit tab exists, which the tests use to tell whether a confirmation
    // closed it.
    TfrmContratoCadastroAba* Editor() const { return lista->findChild<TfrmContratoCadastroAba*>(); }
    // Collects the text of each item on each page. The page count is passed in because a text such
    // as "Página 1 de 1" can be completed only once the total is known.
    static QStringList Textos(const platform::report::PreparedReport& r) {
        QStringList t;
        for (int p = 0; p < r.PageCount(); ++p)
            for (const auto& item : r.Page(p).items)
                t << item.text.With(r.PageCount());
        return t;
    }
    std::unique_ptr<TfrmContratoManutencaoAba> lista;
    std::unique_ptr<TfrmRelContrato> rel;
};

TEST_F(ContratoJanelaTest, ANewContractIsSavedListedAndItsDeletionNamesCodeAndCustomer) {
    const int cliente = Cliente("JOSE CONTRATANTE");
    lista.reset(framework::TfrmBasicaManutencao::AbrirJanela<TfrmContratoManutencaoAba>(
        nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
    // The unique_ptr owns the window, so Qt must not delete it on close as well.
    lista->setAttribute(Qt::WA_DeleteOnClose, false);
    lista->resize(1366, 768);
    QStringList titulos;
    for (int c = 0; c < lista->gridDados->Modelo()->columnCount(); ++c)
        titulos << lista->gridDados->Modelo()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Código", "Cliente", "Ativo", "Início", "Fim", "Valor"}));
    EXPECT_EQ(lista->edBusca->placeholderText(), "Buscar por código ou cliente");

    lista->cad_Novo->trigger();
    TfrmContratoCadastroAba* e = Editor();
    ASSERT_NE(e, nullptr);
    // A new contract starts today, has no end date and is active.
    EXPECT_EQ(e->edInicio->Data(), QDate::currentDate());
    EXPECT_TRUE(e->edFim->Vazio());
    EXPECT_TRUE(e->chkAtivo->isChecked());
    // No customer has been chosen yet, so this first confirmation must fail validation and name
    // that field.
    e->btConfirma->click();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Validação do cadastro");
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(QString::fromUtf8("• Cliente")));
    ASSERT_NE(Editor(), nullptr) << "the tab stays open";

    // Sets the customer in the selector's data directly instead of going through the search
    // window.
    e->DadosCliente.SetValue("ID_CLIENTE", cliente);
    e->edValor->setText("1.250,50");
    e->btConfirma->click();
    ASSERT_EQ(Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    ASSERT_EQ(lista->Lista.RecordCount(), 1);
    lista->Lista.First();
    EXPECT_EQ(lista->Lista.Value("CLIENTE_NOME").toString().trimmed(), "JOSE CONTRATANTE");
    EXPECT_EQ(lista->Lista.Value("ATIVO_DESCR").toString().trimmed(), "Sim");
    EXPECT_TRUE(lista->Lista.Value("DT_FINAL").isNull());
    // Currency keeps four decimals as an integer, so 1250.50 is 1250.50 x 10000 = 12505000 in raw
    // form.
    EXPECT_EQ(banco->Scalar("select VALOR_CONTRATO from TB_CONTRATO").value<Currency>(),
              Currency::FromRaw(12505000));

    exibidor->Dialogos.clear();
    // The answer is queued before the action is triggered, because the question is asked during
    // the trigger. Answering no must leave the row in place, as the final count checks.
    exibidor->ResponderDialogo(framework::mrNo);
    lista->gridDados->Recarregar();
    lista->cad_Excluir->trigger();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Confirma a exclusão de contrato 1 - JOSE CONTRATANTE?"));
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CONTRATO").toInt(), 1);
}

// Uses one contract of 1000 whose customer has a service order with 120 in items and 300 in
// services. The row balance is therefore 700,00 (1000 - 300) and the final balance 580,00 (1000 -
// 120 - 300). The second customer has no contract and serves the empty case at the end.
TEST_F(ContratoJanelaTest, TheReportShowsTotalsSaldoAndTheSummaryAndExportsToPdf) {
    const int cliente = Cliente("MARIA RELATORIO");
    const int outro = Cliente("SEM CONTRATO");
    banco->Exec(
        "insert into TB_CONTRATO (ID_CONTRATO, ID_CLIENTE, DT_CADASTRO, DT_INICIO, ATIVO, "
        "VALOR_CONTRATO) values (5, :C, '2026-01-02 10:00:00', '2026-01-02', 'S', 1000)",
        {cliente});
    banco->Exec(
        "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, SITUACAO, DT_ENTRADA) values (1, :C, "
        "'A', '2026-02-01 09:00:00')",
        {cliente});
    banco->Exec(
        "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, VL_TOTAL) values (1, 1, 120)");
    banco->Exec(
        "insert into TB_OSGERAL_SERVICO (ID_OSGERAL, ID_PRODUTO, VL_TOTAL) values (1, 2, 300)");
    rel = std::make_unique<TfrmRelContrato>();
    EXPECT_EQ(rel->cbCliente->currentText(), "Todos os clientes");
    EXPECT_EQ(rel->cbSituacao->currentText(), "Todos");
    EXPECT_EQ(rel->cbPeriodo->currentText(), "Cadastro");
    EXPECT_EQ(rel->cbOrdem->currentText(), "Cliente");
    EXPECT_EQ(rel->edInicio->Data(), QDate::currentDate());
    rel->SetPodeExportar(true);
    rel->resize(1366, 768);
    rel->show();
    rel->GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join(" | ").toStdString();
    ASSERT_TRUE(rel->Modelo() && rel->Modelo()->Preparado);
    // The period is unchecked, so the title names the situation alone.
    EXPECT_EQ(rel->Modelo()->Dados.variables.value("Titulo"), QString::fromUtf8("Situação: Todos"));
    const QStringList t = Textos(*rel->Modelo()->Preparado);
    for (const char* c : {"RELAÇÃO DE CONTRATOS",
                          "Situação: Todos",
                          "ID",
                          "Cliente/Razão Social",
                          "Cadastro",
                          "Início",
                          "Termino",
                          "Ativo",
                          "Vlr Contrato",
                          "Produtos",
                          "Serviços",
                          "Saldo",
                          "MARIA RELATORIO",
                          "02/01/2026",
                          "Sim",
                          "1.000,00",
                          "120,00",
                          "300,00",
                          "700,00",
                          "RESUMO",
                          "Total dos Contratos......:",
                          "Venda de mercadorias.....:",
                          "Serviços prestados.......:",
                          "SALDO FINAL..............:",
                          "580,00",
                          "RelContratos",
                          "Página 1 de 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
    QTemporaryDir pasta;
    ASSERT_TRUE(rel->ExportarPDF(pasta.filePath("contratos.pdf")));
    EXPECT_TRUE(platform::report::testing::PdfText(pasta.filePath("contratos.pdf"))
                    .contains("MARIA RELATORIO"));

    // Generating again for the customer without contracts must give one dialog, the first of this
    // test, since none had appeared up to here.
    rel->cbCliente->setCurrentIndex(rel->cbCliente->findData(outro));
    rel->GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Nenhum registro encontrado para os critérios informados."));
}

// The title is built by the report tab shared with the customer objects' report: the contract's
// names the chosen period kind.
TEST_F(ContratoJanelaTest, TheReportTitleNamesTheSituationAndTheChosenPeriod) {
    rel = std::make_unique<TfrmRelContrato>();
    rel->cbSituacao->setCurrentIndex(1);
    EXPECT_EQ(rel->Titulo(), QString::fromUtf8("Situação: Vencidos"));
    rel->chkPeriodo->setChecked(true);
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    const char* periodos[] = {"Cadastro", "Início", "Término", "Entrada da OS"};
    // The indexes follow the order of the combo's items. %2 appears twice because both period
    // dates start as today, and one arg call replaces both places.
    for (int p = 0; p < 4; ++p) {
        rel->cbPeriodo->setCurrentIndex(p);
        EXPECT_EQ(rel->Titulo(), QString::fromUtf8("Situação: Vencidos, %1 entre %2 e %2")
                                     .arg(QString::fromUtf8(periodos[p]), hoje))
            << periodos[p];
    }
}

}  // namespace
}  // namespace registrations
