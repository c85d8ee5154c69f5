// The cash book offscreen on a real database: the last 30 days with their captions and the
// debits in red, the import's right, the entry tab's type switch, an edit keeping its nature,
// and the NFC-e import dialog with its refusal and its success.
#include "finance/cashbook/ui/frm_caixa_manutencao.h"

#include "finance/cashbook/ui/frm_caixa_importar_nfce.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "registrations/registries/ui/editores_registro.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace finance {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
using platform::base::Currency;

// Each test gets a new database, session user and message display from SetUp. Windows are held in
// locals of the test body, so they are destroyed before TearDown ends the session they were opened
// under.
class CaixaJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This check comes before anything is created. TearDown still runs after a skip, and the
        // null banco tells it that there is nothing to undo.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // The fixture keeps the same shared display it installs here, so a test can queue answers
        // and read the recorded Dialogos instead of waiting on real message boxes.
        framework::TMensagemControl::DefinirExibidor(exibidor);
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        const int usuario = banco->InserirUsuario(QStringLiteral("CAIXA1"), QStringLiteral("x"),
                                                  QStringLiteral("M"));
        framework::CriarUsuarioSessao();
        // The layout file lives in the temporary folder and is set before the session starts,
        // which keeps window layouts of the machine's user out of the tests.
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        // One credit nature and two debit ones. ALUGUEL is in group A and TARIFAS in group F, so
        // the debit list must show ALUGUEL first although its code is the higher.
        for (const auto& [codigo, descricao, tipo, despesa] :
             {std::tuple{20, "VENDAS", "C", ""}, std::tuple{21, "TARIFAS", "D", "F"},
              std::tuple{22, "ALUGUEL", "D", "A"}})
            banco->Exec(
                "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
                "NTL_TIPO_DESPESA) values (?, ?, ?, ?)",
                {codigo, QString::fromLatin1(descricao), QString::fromLatin1(tipo),
                 QString::fromLatin1(despesa)});
    }
    void TearDown() override {
        if (!banco)
            return;
        // An exception while ending the session is swallowed so that the two resets below still
        // run; otherwise the display and the environment variable would leak into the next test.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // Writes the entry straight to the table, bypassing the window. The amount is passed positive
    // for debits too, as the type alone carries the sign. The text must be one that
    // Currency::Parse accepts, because the result is dereferenced unchecked.
    void Lancamento(int codigo, const QDate& dia, const char* tipo, const char* valor, int natureza,
                    const char* historico) {
        banco->Exec(
            "insert into TBCAIXA (CXA_IDCAIXA, CXA_TIPO, CXA_IDNATLANCAMENTO, CXA_DTEMISSAO, "
            "CXA_DTCADASTRO, CXA_VALOR, CXA_HISTORICO, CXA_ORIGEM_MODULO) values (?, ?, ?, ?, "
            "current_timestamp, ?, ?, 'MANUAL')",
            {codigo, QString::fromLatin1(tipo), natureza, dia,
             QVariant::fromValue(*Currency::Parse(QString::fromLatin1(valor))),
             QString::fromLatin1(historico)});
    }
    std::unique_ptr<TfrmCaixaManutencao> Abrir(
        TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        std::unique_ptr<TfrmCaixaManutencao> j(
            TfrmCaixaManutencao::AbrirJanela<TfrmCaixaManutencao>(nullptr, p, true));
        // The returned unique_ptr owns the window. With delete-on-close left on, closing it would
        // free the window and the pointer would free it a second time.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    // Returns the captions in display order, the empty first choice included, so a comparison
    // checks content and sorting together.
    static QStringList Itens(const QComboBox& c) {
        QStringList r;
        for (int i = 0; i < c.count(); ++i)
            r << c.itemText(i);
        return r;
    }
    // Declared first and therefore destroyed last, so the folder outlives the database and the
    // display.
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

// The period counts both ends: today minus 29 up to today makes 30 days. The entry at minus 30 is
// one day too old, so two of the three are listed.
TEST_F(CaixaJanelaTest, TheLast30DaysWithDebitsInRed) {
    const QDate hoje = QDate::currentDate();
    Lancamento(1, hoje.addDays(-30), "C", "1", 20, "FORA");
    Lancamento(2, hoje.addDays(-29), "C", "10", 20, "PRIMEIRO DIA");
    Lancamento(3, hoje, "D", "50", 21, "TARIFA");
    auto j = Abrir();
    EXPECT_EQ(j->edDataIni->Data(), hoje.addDays(-29));
    EXPECT_EQ(j->edDataFim->Data(), hoje);
    ASSERT_EQ(j->Lista.RecordCount(), 2);
    auto* modelo = j->gridDados->Modelo();
    QStringList titulos;
    for (int c = 0; c < modelo->columnCount(); ++c)
        titulos << modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{"Natureza", QString::fromUtf8("Emissão"), "Cadastro",
                                    "Valor R$", QString::fromUtf8("Histórico")}));
    // Comparing the two conditions with each other tests both directions: the debit row must be
    // red and the credit row must not be.
    for (int r = 0; r < modelo->rowCount(); ++r) {
        const QString historico = modelo->index(r, 4).data().toString();
        const QColor cor = modelo->index(r, 0).data(Qt::ForegroundRole).value<QColor>();
        EXPECT_EQ(cor == QColor(Qt::red), historico == QLatin1String("TARIFA"))
            << historico.toStdString();
    }
    // The debit was stored as 50 and is shown as -50,00, so the sign is added for display. The
    // expected order also fixes the older entry first.
    QStringList valores;
    for (int r = 0; r < modelo->rowCount(); ++r)
        valores << modelo->index(r, 3).data().toString();
    EXPECT_EQ(valores, (QStringList{"10,00", "-50,00"}));
    EXPECT_TRUE(j->cad_ImportarNFCe->isEnabled());
    EXPECT_EQ(j->cad_ImportarNFCe->text(), QStringLiteral("Importar NFC-e"));

    // The same window opened with the edit and delete rights only: without the right to include
    // entries, the import is disabled.
    auto semIncluir = Abrir({TAcaoCadastroSimples::csEditar, TAcaoCadastroSimples::csExcluir});
    EXPECT_FALSE(semIncluir->cad_ImportarNFCe->isEnabled());
}

TEST_F(CaixaJanelaTest, TheEntryTabTypeSwitchAndAnEditKeepingItsNature) {
    const QDate hoje = QDate::currentDate();
    Lancamento(7, hoje, "D", "50", 21, "TARIFA");
    auto j = Abrir();
    j->cad_Novo->trigger();
    TfrmCaixaCadastro* aba = j->Cadastro();
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->rgTipo->Valor(), QStringLiteral("C"));
    EXPECT_EQ(Itens(*aba->edNatureza), (QStringList{"", "NATUREZA PADRAO", "VENDAS"}));
    // Index 1 is NATUREZA PADRAO, a credit nature, so the switch to debit below has a real choice
    // to drop.
    aba->edNatureza->setCurrentIndex(1);
    aba->rgTipo->Botao("D")->click();
    EXPECT_EQ(aba->edNatureza->currentIndex(), 0) << "the credit nature is dropped";
    EXPECT_EQ(Itens(*aba->edNatureza), (QStringList{"", "ALUGUEL", "TARIFAS"}))
        << "debit natures by expense group";
    EXPECT_EQ(aba->edHistorico->maxLength(), 100);
    // In the debit list index 1 is ALUGUEL, code 22, which is where the "D22" in the stored row
    // comes from.
    aba->edNatureza->setCurrentIndex(1);
    aba->edValor->setText("12,34");
    aba->edHistorico->setText("  ALUGUEL DE MARCO ");
    aba->btConfirma->click();
    // A successful save closes the tab, so Cadastro() returns null. If the save was refused, the
    // last dialog's text is printed to show why.
    ASSERT_EQ(j->Cadastro(), nullptr)
        << (exibidor->Dialogos.isEmpty() ? "" : exibidor->Dialogos.last().Mensagem.toStdString());
    // Joins the new row into one string: type D and nature 22, the amount with its four stored
    // decimals, and the history without the blanks typed around it. Entry 7 is left out because it
    // was there before.
    EXPECT_EQ(banco
                  ->Scalar("select CXA_TIPO || CXA_IDNATLANCAMENTO || '|' || CXA_VALOR || '|' "
                           "|| CXA_HISTORICO from TBCAIXA where CXA_IDCAIXA <> 7")
                  .toString(),
              QStringLiteral("D22|12.3400|ALUGUEL DE MARCO"));
    EXPECT_EQ(j->Lista.RecordCount(), 2);

    // Editing works on the list's current row, so the list is first moved to entry 7.
    ASSERT_TRUE(j->Lista.Locate({"CXA_IDCAIXA"}, {7}));
    j->cad_Editar->trigger();
    aba = j->Cadastro();
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->rgTipo->Valor(), QStringLiteral("D"));
    EXPECT_EQ(aba->edNatureza->currentText(), QStringLiteral("TARIFAS"));
    EXPECT_EQ(aba->edValor->Valor(), *Currency::Parse("50")) << "the amount shows positive";
    // An empty history must be refused: the tab stays open and the message names the field.
    aba->edHistorico->clear();
    aba->btConfirma->click();
    ASSERT_NE(j->Cadastro(), nullptr) << "refused";
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(QString::fromUtf8("Histórico")));
}

// Runs the import twice in one dialog, first refused and then accepted, and checks that the list
// behind it picks up the new entry.
TEST_F(CaixaJanelaTest, TheNFCeImportDialog) {
    const QDate hoje = QDate::currentDate();
    // One receipt of today that is not cancelled; its total of 42.5 is the amount expected in the
    // cash book at the end.
    banco->Exec(
        "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_CANCELADO, CUF_DTEMISSAO, CUF_VLRTOTAL) "
        "values (1, 'N', ?, 42.5)",
        {QDateTime(hoje, QTime(9, 0))});
    auto j = Abrir();
    ASSERT_EQ(j->Lista.RecordCount(), 0);
    // Without a nature: refused, the dialog stays; then the credit nature: imported.
    exibidor->ResponderDialogo(framework::mrYes);
    // Answers are queued before the dialog opens and used in order, one Yes and Ok pair for each
    // click on Importar: the first pair ends in the refusal, the second in the success message.
    exibidor->ResponderDialogo(framework::mrOk);
    exibidor->ResponderDialogo(framework::mrYes);
    exibidor->ResponderDialogo(framework::mrOk);
    bool visto = false;
    // The handler must be registered before the trigger, because the trigger does not return until
    // the modal dialog closes. An ASSERT in here leaves only the lambda, not the test.
    testsupport::QuandoModal<TfrmCaixaImportarNFCe>([&](TfrmCaixaImportarNFCe& d) {
        visto = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Importar NFC-e"));
        EXPECT_EQ(d.btConfirma->text(), QStringLiteral("Importar"));
        EXPECT_EQ(d.edInicio->Data(), hoje);
        EXPECT_EQ(Itens(*d.edNatureza), (QStringList{"", "NATUREZA PADRAO", "VENDAS"}));
        d.btConfirma->click();
        EXPECT_TRUE(d.isVisible());
        // Guards the calls to last() below, which need a list that is not empty.
        ASSERT_GE(exibidor->Dialogos.size(), 2);
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, QStringLiteral("Importar NFC-e"));
        EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains("Natureza"));
        d.edNatureza->setCurrentIndex(d.edNatureza->findText("VENDAS"));
        d.btConfirma->click();
    });
    j->cad_ImportarNFCe->trigger();
    // Without this check the test could miss that the dialog never opened, since the expectations
    // inside the handler would simply not run.
    EXPECT_TRUE(visto);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, mensagens_importacao_nfce::kEfetuado);
    ASSERT_EQ(j->Lista.RecordCount(), 1) << "the list reloads";
    EXPECT_EQ(j->Lista.Value("CXA_VALOR").value<Currency>(), *Currency::Parse("42.5"));
}

}  // namespace
}  // namespace finance
