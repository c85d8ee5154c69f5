// The commission tabs offscreen at 1366x768: the current month, the per-item and per-person
// tabs side by side each found by its own predicate, and both layouts in PDF.
#include "serviceorders/reports/ui/frm_comissao_os_itens.h"

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/report/report_painter.h"
#include "platform/ui/editor_data.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

namespace serviceorders {
namespace {

// Runs the external pdftotext tool and reads its standard output, which the "-" argument selects.
// If the tool can't start or prints nothing, the result is an empty string: checks that a text is
// present then fail, but checks that a text is absent pass.
QString TextoPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Test data with one closed order dated today, so it falls in the tabs' default month. User 3
// earns on 100 + 20 + 30 = 150 and user 2 on 1000, which gives the 1150 the tests look for as the
// grand total.
class BancoComissao : public teste::BancoOSGeral {
public:
    BancoComissao()
        : BancoOSGeral(testsupport::BancoTeste::Modo::Embarcado, framework::kDefinicaoConexao) {
        // At a rate of 10, user 3's base of 150 gives 15,00 and user 2's 1000 gives 100,00,
        // together 115,00. The assertions depend on these amounts.
        Exec("update TBUSUARIO set USU_COMISSAOAV = 10 where USU_IDUSUARIO in (2, 3)");
        // Not technicians of the filter: an outside agent, a user without type, an inactive one.
        Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO) "
            "values (7, 'EXT', 'EXTERNO', 'O', 'S')");
        Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO) "
            "values (8, 'SEM', 'SEM TIPO', null, 'S')");
        Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO) "
            "values (9, 'INA', 'INATIVO', 'U', 'N')");
        // PECA goes only into the item table and VISITA only into the service table, so their
        // names show which kind of line a layout printed. AJUSTE goes into both and can't tell
        // them apart.
        Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (100, 'PECA')");
        Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (101, 'VISITA')");
        Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (102, 'AJUSTE')");
        // One date serves entry, registration and closing, so the order is inside the current
        // month whichever of the three is compared.
        const QString hoje = QDate::currentDate().toString(Qt::ISODate);
        Exec(
            "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, SITUACAO, "
            "APRAZO, DT_ENTRADA, DT_CADASTRO, DT_FECHAMENTO) values (1, 5, 2, 3, 'F', 'N', ?, ?, "
            "?)",
            {hoje, hoje, hoje});
        // The earner is the user on each line, not the order's technician: the order has
        // technician 3, yet its last service belongs to user 2. The table name is put into the
        // text because SQL can't bind it, while the values are bound. With a quantity of 1, unit
        // price and total are the same figure.
        for (const auto& [tabela, produto, usuario, total] :
             {std::tuple{"TB_OSGERAL_ITEM", 100, 3, "100"},
              std::tuple{"TB_OSGERAL_ITEM", 102, 3, "20"},
              std::tuple{"TB_OSGERAL_SERVICO", 101, 3, "30"},
              std::tuple{"TB_OSGERAL_SERVICO", 102, 2, "1000"}})
            Exec(QStringLiteral("insert into %1 (ID_OSGERAL, ID_PRODUTO, ID_USUARIO, QUANTIDADE, "
                                "VL_UNITARIO, VL_TOTAL) values (1, ?, ?, 1, ?, ?)")
                     .arg(QLatin1String(tabela)),
                 {produto, usuario, QString::fromLatin1(total), QString::fromLatin1(total)});
    }
};

// Each test runs with a session user whose code is 2, created in SetUp and ended in TearDown, over
// the BancoComissao data.
class ComissaoOSTabTest
    : public framework::teste::TesteComBanco<BancoComissao, framework::ServicoMensagensTest> {
protected:
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        framework::CriarUsuarioSessao();
        // Keeps the layout file inside the test's temporary folder.
        framework::UsuarioSessao().SetArquivoLayout(pasta_.filePath("layout.ini"));
        framework::UsuarioSessao().SetCodigo(2);
    }
    void TearDown() override {
        framework::EncerrarUsuarioSessao();
        framework::ServicoMensagensTest::TearDown();
    }
    // Generates the report through the tab's own click handler, expects no dialog, and returns the
    // PDF's text, or an empty string when no prepared report came out. Each call writes the same
    // file name, so the text is read before the next call replaces it.
    QString Pdf(TfrmComissaoOSItens& aba) {
        aba.GerarClick();
        EXPECT_TRUE(janelas_->Dialogos.isEmpty());
        if (!aba.Modelo() || !aba.Modelo()->Preparado)
            return QString();
        const QString arquivo = pasta_.filePath("comissao.pdf");
        platform::report::ExportPdf(*aba.Modelo()->Preparado, arquivo);
        return TextoPdf(arquivo);
    }
    // Deleted with its contents when the fixture is destroyed, taking the layout file and the PDF
    // with it.
    QTemporaryDir pasta_;
};

TEST_F(ComissaoOSTabTest, BothFormsAndTheirLayouts) {
    TfrmComissaoOSItens itens;
    // The form lives on the stack, so Qt must not delete it when it closes.
    itens.setAttribute(Qt::WA_DeleteOnClose, false);
    itens.resize(1366, 768);
    const QDate h = QDate::currentDate();
    EXPECT_EQ(itens.edDataIni->Data(), QDate(h.year(), h.month(), 1));
    EXPECT_EQ(itens.windowTitle(), QString::fromUtf8("Comissão de OS por Item"));
    // The technicians are the sales reports' commission earners: active, typed, not agents.
    QStringList tecnicos;
    for (int i = 0; i < itens.cbTecnico->count(); ++i)
        tecnicos << itens.cbTecnico->itemText(i);
    // The blank first row stands for no technician chosen.
    EXPECT_EQ(tecnicos.first(), QString());
    for (const char* nome : {"USUARIO 2", "USUARIO 3"})
        EXPECT_TRUE(tecnicos.contains(nome)) << nome;
    for (const char* nome : {"EXTERNO", "SEM TIPO", "INATIVO"})
        EXPECT_FALSE(tecnicos.contains(nome)) << nome;
    // With no technician chosen, both people are printed: 150,00 and 15,00 for user 3, and
    // 1.150,00 and 115,00 in the grand total.
    QString t = Pdf(itens);
    for (const char* c : {"RELATORIO DE COMISSÃO POR ITEM", "Nome", "OS", "DT Fech",
                          "Descrição do Produto/Serviço", "Objeto", "Cliente", "Valor Base",
                          "Comissão", "USUARIO 3", "150,00", "15,00", "TOTAL GERAL R$", "1.150,00",
                          "115,00", "CLIENTE LIVRE", h.toString("dd.MM.yyyy").toUtf8().constData()})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
    EXPECT_EQ(itens.Modelo()->Dados.variables.value("NomeArquivo"), "ComissaoOsGeralItens");
    // Position 2 restricts the report to services, which the title also states.
    itens.edtTipoRelatorio->setCurrentIndex(2);
    EXPECT_TRUE(itens.Titulo().endsWith(QString::fromUtf8(" Sobre serviços.")));
    // Selects by the user code stored in the row, so the test doesn't depend on the order of the
    // names. User 3's services leave only VISITA: PECA is an item, and the other service line is
    // user 2's.
    itens.cbTecnico->setCurrentIndex(itens.cbTecnico->findData(3));
    t = Pdf(itens);
    EXPECT_TRUE(t.contains("VISITA"));
    EXPECT_FALSE(t.contains("PECA"));
    EXPECT_FALSE(t.contains("USUARIO 2"));

    TfrmComissaoOSItens total;
    total.setAttribute(Qt::WA_DeleteOnClose, false);
    // The same class serves both reports; this switch changes the window title, the layout and the
    // file name checked below.
    total.DefinirTotalPorTecnico(true);
    EXPECT_EQ(total.windowTitle(), QString::fromUtf8("Comissão total de ordem de serviço"));
    t = Pdf(total);
    for (const char* c :
         {"RELATÓRIO DE COMISSÃO TOTAL", "Nome do Colaborador", "Valor Base", "Comissão",
          "USUARIO 2", "1.000,00", "100,00", "USUARIO 3", "150,00", "15,00", "1.150,00", "115,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c << "\n" << t.toStdString();
    EXPECT_EQ(total.Modelo()->Dados.variables.value("NomeArquivo"), "ComissaoOsGeralTotal");
}

// Opens the per-person tab first, so that the second call meets an open tab of the same class in
// the other mode and has to create its own.
TEST_F(ComissaoOSTabTest, PerItemAndPerPersonTabsSideBySide) {
    // Works whether or not the right already has a row, since matching compares user and menu.
    banco_->Exec(
        "update or insert into TBUSUARIODIREITO (USD_IDUSUARIO, USD_MENU, USD_ATIVO) "
        "values (2, 'btnOrdemServicos', 'S') matching (USD_IDUSUARIO, USD_MENU)");
    // The user code is set again after each change to the rights table, here and before the
    // refusal check below.
    framework::UsuarioSessao().SetCodigo(2);
    // Turns off the question about an already open tab for this test; it is turned on again below
    // because the setting outlives the form.
    framework::DefinirPerguntaAbaAberta(false);
    // QPointer becomes null if the tab is destroyed elsewhere, so the deletes below can't hit a
    // dead object.
    QPointer<TfrmComissaoOSItens> total =
        TfrmComissaoOSItens::AbrirTotal(nullptr, framework::UsuarioSessao());
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->TotalPorTecnico());
    QPointer<TfrmComissaoOSItens> item =
        TfrmComissaoOSItens::AbrirComissao(nullptr, framework::UsuarioSessao(), false);
    ASSERT_NE(item, nullptr) << "the per-person tab is not the wanted one";
    EXPECT_NE(item.data(), total.data());
    EXPECT_FALSE(item->TotalPorTecnico());
    delete item.data();
    delete total.data();
    framework::DefinirPerguntaAbaAberta(true);
    // With the row gone, opening must return null instead of a tab.
    banco_->Exec("delete from TBUSUARIODIREITO where USD_IDUSUARIO = 2");
    framework::UsuarioSessao().SetCodigo(2);
    EXPECT_EQ(TfrmComissaoOSItens::AbrirTotal(nullptr, framework::UsuarioSessao()), nullptr)
        << "refused without the right";
}

}  // namespace
}  // namespace serviceorders
