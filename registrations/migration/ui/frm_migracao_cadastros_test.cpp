/*
 * Drives the migration window through its own widgets, with real xlsx files in a temporary folder,
 * a session database and a message displayer that records each dialog. A test usually puts a path
 * in arquivo, clicks btnArquivo, then btnValidar and, where it imports, btConfirma. It then
 * compares the labels, the summary, the error list, the recorded dialogs and the table contents.
 * The order matters: a kind change drops the chosen file, and an answer to a dialog must be queued
 * before the click that opens it.
 */
#include "registrations/migration/ui/frm_migracao_cadastros.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "registrations/migration/core/planilha_excel.h"
#include "registrations/migration/store/repositorio_migracao.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// QString, which these macros open when Qt is built inside one. With it, a failed comparison
// prints the text in quotes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace registrations {
namespace {

using T = TMigracaoTipo;

// The window with its file dialogs answered by the test.
class MigracaoTeste : public TfrmMigracaoCadastros {
public:
    using TfrmMigracaoCadastros::TfrmMigracaoCadastros;
    // Path that both dialogs hand back; leaving it empty plays the user cancelling.
    QString arquivo;
    // File name the window suggested when it last asked where to save the template.
    QString proposto;

protected:
    bool EscolherArquivo(QString& a) override {
        a = arquivo;
        return !a.isEmpty();
    }
    // The suggestion is recorded before the answer is worked out, so it is kept even for a
    // cancelled dialog.
    bool EscolherDestinoModelo(const QString& p, QString& a) override {
        proposto = p;
        a = arquivo;
        return !a.isEmpty();
    }
};

class MigracaoJanelaTest : public ::testing::Test {
protected:
    // The recording displayer is installed before the window is built, so a dialog raised from
    // then on is recorded instead of waiting for a user. Configurar comes last because it needs
    // both the window and its dependencies.
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        janela = std::make_unique<MigracaoTeste>();
        dependencias = ComporMigracaoCadastros(framework::kDefinicaoConexao, false);
        janela->Configurar("ANA", dependencias);
    }
    // The window goes first, while the displayer and the database still exist. The displayer is
    // held statically by TMensagemControl, so it is removed here to keep it from outliving this
    // test.
    void TearDown() override {
        janela.reset();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    QString Arquivo(T tipo, const QVector<QStringList>& linhas, const QString& nome,
                    const QStringList& cabecalho = {}) {
        TPlanilhaMigracao p;
        p.AdicionarLinha({"INSTRUCOES", InstrucoesModeloMigracao(tipo)});
        p.AdicionarLinha({"VERSAO_MODELO", "2"});
        const QStringList colunas =
            cabecalho.isEmpty() ? ColunasModeloMigracao(tipo).split(';') : cabecalho;
        p.AdicionarLinha(colunas);
        for (const QStringList& l : linhas)
            p.AdicionarLinha(l);
        const QString caminho = pasta.filePath(nome);
        SalvarPlanilhaXlsx(caminho, LegendaMigracao(tipo), &p, int(colunas.size()));
        return caminho;
    }
    // Selects by the enum value stored as item data, not by position, so reordering the combo does
    // not break the tests. The window's reaction runs inside this call, as for a choice made by
    // the user.
    void Tipo(T tipo) { janela->cbTipo->setCurrentIndex(janela->cbTipo->findData(int(tipo))); }
    // Blank lines are dropped, so the indexes used by the tests count only the lines that have
    // text.
    QStringList Resumo() const {
        return janela->memResumo->toPlainText().split('\n', Qt::SkipEmptyParts);
    }
    // Values are matched to the client columns by position, with the name at index 2 and the
    // document at index 4. A change in the order of ColunasModeloMigracao for clients must be
    // repeated here.
    static QStringList Cliente(const QString& nome, const QString& documento) {
        return {"", "F", nome, "", documento, "",   "9", "", "", "",
                "", "",  "",   "", "BH",      "MG", "",  "", "", ""};
    }

    // Members are destroyed in reverse order: the dependencies go before the database, and the
    // folder with its files goes last.
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<MigracaoTeste> janela;
    TDependenciasMigracao dependencias;
};

TEST_F(MigracaoJanelaTest, OpeningTwiceShowsTheSameWindow) {
    framework::TfrmPrincipalAbas principal;
    auto* a = TfrmMigracaoCadastros::Abrir(&principal, "ANA", dependencias);
    auto* b = TfrmMigracaoCadastros::Abrir(&principal, "ANA", dependencias);
    // Checked first because two null results would also compare equal below.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 1);
    EXPECT_EQ(a->btConfirma->text(), "Importar");
    EXPECT_EQ(a->btCancela->text(), "Fechar");
    EXPECT_FALSE(a->btConfirma->isEnabled());
    EXPECT_FALSE(a->btnValidar->isEnabled());
    EXPECT_EQ(a->lblArquivo->text(), "Nenhum arquivo selecionado");
}

TEST_F(MigracaoJanelaTest, AKindChangeClearsTheFileAndTheStockOptionIsForProductsOnly) {
    // The test never shows the window, so isVisible would be false in either case; isHidden tells
    // whether the box itself was hidden.
    EXPECT_TRUE(janela->ckAtualizarEstoque->isHidden());
    janela->arquivo = Arquivo(T::mtClientes, {Cliente("ANA", "52998224725")}, "c.xlsx");
    janela->btnArquivo->click();
    // The label has only the file name; the full path is in the tooltip.
    EXPECT_EQ(janela->lblArquivo->text(), "c.xlsx");
    EXPECT_EQ(janela->lblArquivo->toolTip(), janela->arquivo);
    EXPECT_TRUE(janela->btnValidar->isEnabled());
    janela->btnValidar->click();
    // value(0) gives a default entry when no dialog was recorded, so building the failure text
    // cannot go out of range.
    ASSERT_TRUE(janela->Validado()) << exibidor->Dialogos.value(0).Mensagem.toStdString();
    EXPECT_TRUE(janela->btConfirma->isEnabled());

    // The kind change must undo the whole state built above: path, validation, summary and both
    // buttons.
    Tipo(T::mtProdutos);
    EXPECT_FALSE(janela->Validado());
    EXPECT_TRUE(janela->Arquivo().isEmpty());
    EXPECT_FALSE(janela->btConfirma->isEnabled());
    EXPECT_FALSE(janela->btnValidar->isEnabled());
    EXPECT_TRUE(janela->memResumo->toPlainText().isEmpty());
    EXPECT_FALSE(janela->ckAtualizarEstoque->isHidden());
    // Checked on purpose, so that moving on to suppliers proves the option is cleared as well as
    // hidden.
    janela->ckAtualizarEstoque->setChecked(true);
    Tipo(T::mtFornecedores);
    EXPECT_TRUE(janela->ckAtualizarEstoque->isHidden());
    EXPECT_FALSE(janela->ckAtualizarEstoque->isChecked());
}

TEST_F(MigracaoJanelaTest, TheTemplateWithAndWithoutTheCurrentRegistrations) {
    banco->Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
        "CLI_SITUACAO, CLI_VLRLIMITE, CLI_ENDUF) values (1, 'ATUAL', '52998224725', 'F', 'L', "
        "150.5, 'MG')");
    // The same steps run without and then with the stored client; SCOPED_TRACE names the failing
    // round.
    for (const bool atual : {false, true}) {
        SCOPED_TRACE(atual);
        janela->ckGerarCadastroAtual->setChecked(atual);
        janela->arquivo = pasta.filePath(atual ? "com.xlsx" : "sem.xlsx");
        janela->btnModelo->click();
        EXPECT_EQ(janela->proposto, "Modelo_CLIENTES.xlsx");
        const auto lida = LerPlanilhaXlsx(janela->arquivo);
        int preenchidas = 0;
        // Only rows with content count: instructions, version and header make 3, and the stored
        // client makes 4.
        for (int i = 0; i < lida->GetQuantidade(); ++i)
            preenchidas += LinhaVazia(lida->GetLinha(i)) ? 0 : 1;
        // An assertion that stops the test, because the rows are read by index below.
        ASSERT_EQ(preenchidas, atual ? 4 : 3);
        EXPECT_EQ(lida->GetLinha(0).value(0), "INSTRUCOES");
        EXPECT_EQ(lida->GetLinha(1).mid(0, 2), (QStringList{"VERSAO_MODELO", "2"}));
        EXPECT_EQ(lida->GetLinha(2).join(';'), ColunasModeloMigracao(T::mtClientes));
        if (atual) {
            EXPECT_EQ(lida->GetLinha(3).value(2), "ATUAL");
            // The 150.5 in the database must appear in the sheet with a decimal comma.
            EXPECT_EQ(lida->GetLinha(3).value(16), "150,5");
            EXPECT_EQ(lida->GetLinha(3).value(18), "S");
        }
    }
    // A cancelled dialog writes nothing.
    janela->arquivo.clear();
    janela->btnModelo->click();
    // Dialogos is not cleared in this test, so this also shows that the two templates above were
    // written without a message.
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());
}

TEST_F(MigracaoJanelaTest, ErrorsAndAHeaderMismatchAreShownWhereTheyBelong) {
    janela->arquivo = Arquivo(
        T::mtClientes, {Cliente("BOA", "52998224725"), Cliente("", "12345678900")}, "erros.xlsx");
    janela->btnArquivo->click();
    janela->btnValidar->click();
    EXPECT_FALSE(janela->Validado());
    EXPECT_FALSE(janela->btConfirma->isEnabled());
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              "A planilha contem erros. Consulte a lista de validacao.");
    ASSERT_GT(janela->tbErros.RecordCount(), 0);
    janela->tbErros.First();
    EXPECT_EQ(janela->tbErros.Value("LINHA").toInt(), 5);
    EXPECT_EQ(janela->tbErros.Value("TIPO").toString(), "ERRO");
    const QStringList resumo = Resumo();
    ASSERT_GE(resumo.size(), 4);
    EXPECT_EQ(resumo[0], "Arquivo: erros.xlsx");
    EXPECT_EQ(resumo[1], "Registros lidos: 2");
    // The total is compared with the list instead of a fixed number, since one row may yield
    // several errors.
    EXPECT_EQ(resumo[2],
              QStringLiteral("Erros bloqueantes: %1").arg(janela->tbErros.RecordCount()));
    EXPECT_EQ(resumo.last(), "Corrija os erros e selecione novamente o arquivo.");

    // A header of another kind: the header's text in the box, an empty list.
    exibidor->Dialogos.clear();
    // The combo is still on clients, so a products header cannot match.
    janela->arquivo = Arquivo(T::mtProdutos, {}, "cabecalho.xlsx");
    janela->btnArquivo->click();
    janela->btnValidar->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_FALSE(exibidor->Dialogos[0].Mensagem.isEmpty());
    EXPECT_NE(exibidor->Dialogos[0].Mensagem,
              "A planilha contem erros. Consulte a lista de validacao.");
    // The list held the errors of the previous file, so zero proves that validating again empties
    // it.
    EXPECT_EQ(janela->tbErros.RecordCount(), 0);
    EXPECT_FALSE(janela->Validado());

    // A file gone since it was chosen.
    exibidor->Dialogos.clear();
    // Loading the path directly skips the dialog; the missing file is reported only when
    // validation runs.
    janela->CarregarArquivo(pasta.filePath("sumiu.xlsx"));
    janela->btnValidar->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem, "O arquivo selecionado nao foi encontrado.");
}

TEST_F(MigracaoJanelaTest, TheOptionRevalidatesAndAnImportNeedsANewValidation) {
    // Drawing the id from the generator advances it, so a later draw from it cannot repeat this
    // id.
    banco->Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
        "CLI_SITUACAO, CLI_ENDUF) values (gen_id(GEN_TBCLIENTE_ID, 1), 'ANTIGA', '52998224725', "
        "'F', 'L', 'MG')");
    // Toggling before a validation does nothing.
    janela->ckAtualizarCadastros->setChecked(true);
    janela->ckAtualizarCadastros->setChecked(false);
    EXPECT_TRUE(janela->memResumo->toPlainText().isEmpty());

    // The first document is the stored 52998224725 with punctuation; the forecast below shows that
    // both forms are taken as the same client.
    janela->arquivo = Arquivo(T::mtClientes,
                              {Cliente("ANTIGA", "529.982.247-25"), Cliente("NOVA", "11144477735")},
                              "clientes.xlsx");
    janela->btnArquivo->click();
    janela->btnValidar->click();
    ASSERT_TRUE(janela->Validado()) << exibidor->Dialogos.value(0).Mensagem.toStdString();
    EXPECT_EQ(Resumo().last(), "Previsao: 1 novos, 0 atualizacoes e 1 ignorados.");
    // No click on btnValidar follows: the toggle itself validates again and moves the existing
    // client from ignored to updated.
    janela->ckAtualizarCadastros->setChecked(true);
    EXPECT_TRUE(janela->Validado());
    EXPECT_EQ(Resumo().last(), "Previsao: 1 novos, 1 atualizacoes e 0 ignorados.");

    // Queued before the click because the confirmation opens while the click is being handled.
    exibidor->ResponderDialogo(framework::mrYes);
    janela->btConfirma->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Confirmar importacao");
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem, "Confirma a importacao dos registros validados?");
    EXPECT_EQ(exibidor->Dialogos[1].Titulo, "Migracao");
    EXPECT_EQ(exibidor->Dialogos[1].Mensagem, "Importacao concluida com sucesso.");
    // A finished import uses up the validation, so the same data cannot be confirmed twice in a
    // row.
    EXPECT_FALSE(janela->Validado());
    EXPECT_FALSE(janela->btConfirma->isEnabled());
    const QStringList resumo = Resumo();
    ASSERT_GE(resumo.size(), 3);
    // Counted from the end, since the import result closes the summary. The 2 imported are 1 new
    // plus 1 updated.
    EXPECT_EQ(resumo[resumo.size() - 3], "Registros importados: 2");
    EXPECT_EQ(resumo[resumo.size() - 2], "Novos: 1; atualizados: 1; ignorados: 0.");
    EXPECT_EQ(resumo.last(), QString::fromUtf8("Importação concluída com sucesso."));
    // One row existed and one was added; the update did not duplicate the first.
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIENTE").toInt(), 2);

    // Validated again, every row is an existing registration.
    janela->btnValidar->click();
    // The file and the update option are both kept after an import, so the two rows now count as
    // updates.
    EXPECT_EQ(Resumo().last(), "Previsao: 0 novos, 2 atualizacoes e 0 ignorados.");
}

TEST_F(MigracaoJanelaTest, AFailedImportAddsItsRowToTheList) {
    // Validation still passes without this movement type; only the import needs it, which makes
    // the failure happen at that later stage.
    banco->Exec("delete from TBTIPOMOVIMENTO where TPM_IDTIPOMOVIMENTO = 1");
    // The kind is set before the file is chosen, because changing it afterwards would clear the
    // file.
    Tipo(T::mtProdutos);
    const QStringList produto{"",      "ORIG", "SUCO", "",  "UN", "BEBIDAS", "SUCOS",
                              "MARCA", "1",    "2",    "5", "0",  "",        "22021000",
                              "",      "T",    "18",   "S", ""};
    janela->arquivo = Arquivo(T::mtProdutos, {produto}, "produtos.xlsx");
    janela->btnArquivo->click();
    janela->btnValidar->click();
    ASSERT_TRUE(janela->Validado()) << exibidor->Dialogos.value(0).Mensagem.toStdString()
                                    << janela->memResumo->toPlainText().toStdString();
    exibidor->ResponderDialogo(framework::mrYes);
    janela->btConfirma->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(exibidor->Dialogos[1].Titulo, QString::fromUtf8("Resultado da importação"));
    const QString mensagem = QString::fromUtf8(
        "O tipo padrão de movimento 1 (E) precisa estar cadastrado corretamente.");
    EXPECT_EQ(exibidor->Dialogos[1].Mensagem, mensagem);
    ASSERT_EQ(janela->tbErros.RecordCount(), 1);
    janela->tbErros.First();
    EXPECT_EQ(janela->tbErros.Value("LINHA").toInt(), 4);
    EXPECT_EQ(janela->tbErros.Value("CAMPO").toString(), "IMPORTACAO");
    EXPECT_EQ(janela->tbErros.Value("TIPO").toString(), "ERRO");
    EXPECT_EQ(janela->tbErros.Value("MENSAGEM").toString(), mensagem);
    EXPECT_EQ(Resumo().last(), mensagem);
    EXPECT_FALSE(janela->btConfirma->isEnabled());
    // The failure must leave no product behind.
    EXPECT_EQ(banco->Scalar("select count(*) from TBPRODUTO").toInt(), 0);
}

}  // namespace
}  // namespace registrations
