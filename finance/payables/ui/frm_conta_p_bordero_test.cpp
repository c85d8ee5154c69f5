// The payment batch windows offscreen on a real database: the editor's search (a period with
// only its start searches every date), linking that skips and counts, removal, the save that
// reloads the list on the batch, and the commands by the batch's state.
#include "finance/payables/ui/frm_conta_p_bordero.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace finance {
namespace {

using framework::TPermissoesCadastroSimples;
using platform::base::Currency;

// The fixture gives a test its own database, logged-in user, dialog recorder and batch window. The
// tests call the window's slots directly and read back its tables, its actions and the stored
// rows.
class BorderoJanelasTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The environment belongs to the whole process, so TearDown removes the key again.
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        usuario = banco->InserirUsuario("TESOURARIA", "x", "U");
        framework::CriarUsuarioSessao();
        // The layout goes to the temporary folder, set before the session starts, so a layout
        // saved by another run cannot influence this one.
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'EMPRESA') matching (EMP_IDEMPRESA)");
        banco->Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF) "
            "values (1, 'ATACADO', '11222333000181')");
        // All four titles use this one timestamp as their base. The value is the code times ten,
        // so title 3 is worth 30.
        const QDateTime agora = QDateTime::currentDateTime();
        // 1, 2, 3 registered now; 4 two months ago; 3 already in batch 50.
        for (auto [codigo, cadastro] : {std::pair{1, agora}, std::pair{2, agora},
                                        std::pair{3, agora}, std::pair{4, agora.addMonths(-2)}})
            banco->Exec(
                "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_SITUACAO, "
                "PAG_NUMDOCUMENTO, PAG_DTVENCIMENTO, PAG_VALOR, PAG_DTCADASTRO) values (?, 1, 'A', "
                "?, '2027-03-10', ?, ?)",
                {codigo, QStringLiteral("NF-%1").arg(codigo),
                 QVariant::fromValue(Currency::FromInt(codigo * 10)), cadastro});
        // Batch 50 is stored closed. It gives the list a row that can be reopened and printed but
        // not edited, and it makes 51 the next number.
        banco->Exec(
            "insert into TBCONTAP_BORDERO (ID_TBCONTAP_BORDERO, DT_HORA, ID_USUARIO, "
            "FECHADO) values (50, current_timestamp, ?, 'S')",
            {usuario});
        banco->Exec(
            "insert into TBCONTAP_BORDERO_ITENS (ID_TBCONTAP_BORDERO, PAG_IDPAGAR) values "
            "(50, 3)");
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp. The database is then null and there is nothing
        // to undo.
        if (!banco)
            return;
        // The window is destroyed while the session and the database still exist. The preview
        // handler is static and may hold a reference to a local variable of the finished test, so
        // it is cleared too.
        janela.reset();
        TfrmContaPBorderoManutencao::DefinirPrevia({});
        try {
            // A failure to end the session is swallowed so that the dialog recorder and the key
            // are still removed.
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    void Abrir() {
        janela.reset(TfrmContaPBorderoManutencao::AbrirJanela<TfrmContaPBorderoManutencao>(
            nullptr, TPermissoesCadastroSimples::Todas(), true));
        // The unique_ptr owns the window. With delete-on-close left active, closing it would
        // destroy it a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1366, 768);
        QCoreApplication::processEvents();
    }
    // Selects rows by title code, so a test does not depend on the order of the grid. The previous
    // selection is dropped first, and codes not shown are silently ignored.
    static void Marcar(platform::ui::TGradeDados* grade, platform::db::MemoryTable& t,
                       const QList<qint64>& codigos) {
        auto* selecao = grade->Visao()->selectionModel();
        selecao->clearSelection();
        const int campo = t.FieldIndex("PAG_IDPAGAR");
        for (int linha = 0; linha < grade->Modelo()->rowCount(); ++linha) {
            // A row of the view need not have the same position in the table, so it is translated
            // before the code is read. A negative position has no record behind it.
            const int p = grade->Modelo()->PosicaoTabela(linha);
            if (p >= 0 && codigos.contains(t.ValueAt(p, campo).toLongLong()))
                selecao->select(grade->Modelo()->index(linha, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // Returns an empty string when no dialog was shown, so a comparison fails instead of reading
    // an empty list.
    QString Ultimo() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }
    int usuario = 0;
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<TfrmContaPBorderoManutencao> janela;
};

// One long scenario in which each stage needs the one before: batch 51 is created with titles 1
// and 2, reduced to title 2, closed, reopened and deleted.
TEST_F(BorderoJanelasTest, ANewBatchLinksSkipsAndSavesThenFollowsItsState) {
    int previa = 0;
    TfrmContaPBorderoManutencao::DefinirPrevia([&previa](int c) { previa = c; });
    Abrir();
    EXPECT_EQ(janela->windowTitle(), QString::fromUtf8("Borderôs de Contas a Pagar"));
    ASSERT_EQ(janela->Lista.RecordCount(), 1) << "batch 50";
    EXPECT_FALSE(janela->cad_Editar->isEnabled()) << "closed";
    EXPECT_TRUE(janela->cad_Reabertura->isEnabled());
    EXPECT_TRUE(janela->cad_Imprimir->isEnabled());
    EXPECT_FALSE(janela->cad_Fechamento->isEnabled());

    janela->NovoClick();
    TfrmContaPBorderoCadastro* editor = janela->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->lbDescTela->text(), QString::fromUtf8("Novo borderô"));
    // This month's registrations: 1, 2 and 3 (3 already in batch 50).
    EXPECT_EQ(editor->Titulos.RecordCount(), 3);
    EXPECT_TRUE(editor->btEnviarSelecionados->isEnabled());
    // Without a marked row the focused one goes.
    editor->btEnviarSelecionadosClick();
    EXPECT_EQ(editor->LerRascunho().Titulos, (QVector<std::int64_t>{1}));
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());
    // Title 1 is already in the draft and title 3 belongs to batch 50. Two are therefore counted
    // as skipped and only title 2 is added.
    Marcar(editor->gridTitulos, editor->Titulos, {1, 2, 3});
    editor->btEnviarSelecionadosClick();
    EXPECT_EQ(Ultimo(),
              QString::fromUtf8("2 título(s) já selecionados ou vinculados a um borderô."));
    EXPECT_EQ(editor->LerRascunho().Titulos, (QVector<std::int64_t>{1, 2}));
    // All three listed titles are now in the draft or in batch 50, so the count is three and
    // nothing is added.
    editor->btSelecionarTudoClick();
    editor->btEnviarSelecionadosClick();
    EXPECT_EQ(Ultimo(),
              QString::fromUtf8("3 título(s) já selecionados ou vinculados a um borderô."));
    // Only the start of the period: every date, title 4 too.
    editor->edDataFim->Limpar();
    editor->btProcuraClick();
    EXPECT_EQ(editor->Titulos.RecordCount(), 4);
    // The end before the start is refused.
    editor->edDataFim->DefinirData(editor->edDataIni->Data().addDays(-1));
    // The end is set one day before the start, the smallest interval that must be refused.
    editor->btProcuraClick();
    EXPECT_EQ(Ultimo(), QString::fromUtf8("A data inicial deve ser menor ou igual à final."));

    editor->btConfirma->click();
    // Pending events are run before the editor pointer is expected to be null.
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->Editor(), nullptr);
    ASSERT_EQ(janela->BorderoFocado(), 51) << "the highest plus one, the list on it";
    // Titles 1 and 2 were linked. The skipped ones must not have left rows of their own.
    EXPECT_EQ(banco
                  ->Scalar("select count(*) from TBCONTAP_BORDERO_ITENS where "
                           "ID_TBCONTAP_BORDERO = 51")
                  .toInt(),
              2);
    EXPECT_TRUE(janela->cad_Editar->isEnabled());
    EXPECT_TRUE(janela->cad_Excluir->isEnabled());
    EXPECT_TRUE(janela->cad_Fechamento->isEnabled());
    EXPECT_FALSE(janela->cad_Reabertura->isEnabled());
    EXPECT_FALSE(janela->cad_Imprimir->isEnabled());

    // Editing: one item removed (confirmed), saved.
    janela->EditarClick();
    editor = janela->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->lbDescTela->text(), QString::fromUtf8("Borderô 51"));
    ASSERT_EQ(editor->Itens.RecordCount(), 2);
    // The removal works on the current record. Position 0 holds title 1, so title 2 is the one
    // left.
    editor->Itens.MoveTo(0);
    // The answer is queued before the click, because the recorder must have it ready when the
    // question comes up.
    exibidor->ResponderDialogo(framework::mrYes);
    editor->btRetirarClick();
    EXPECT_EQ(editor->LerRascunho().Titulos, (QVector<std::int64_t>{2}));
    editor->btConfirma->click();
    QCoreApplication::processEvents();
    // The query joins the codes into one text, so "2" proves both which title stayed and that it
    // is the only one.
    EXPECT_EQ(banco
                  ->Scalar("select list(PAG_IDPAGAR) from TBCONTAP_BORDERO_ITENS where "
                           "ID_TBCONTAP_BORDERO = 51")
                  .toString(),
              "2");

    // Closed: no edit or deletion, reopening and the preview.
    exibidor->ResponderDialogo(framework::mrYes);
    janela->cad_Fechamento->trigger();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, QString::fromUtf8("Fechar o borderô 51?"));
    EXPECT_EQ(janela->BorderoFocado(), 51);
    EXPECT_FALSE(janela->cad_Editar->isEnabled());
    EXPECT_FALSE(janela->cad_Excluir->isEnabled());
    EXPECT_TRUE(janela->cad_Reabertura->isEnabled());
    janela->cad_Imprimir->trigger();
    // The handler received the code of the focused batch, which shows that closing left the list
    // on 51.
    EXPECT_EQ(previa, 51);
    // Reopened and deleted: its title is free again.
    exibidor->ResponderDialogo(framework::mrYes);
    // Reopening has to come first, since deletion was just seen to be disabled for the closed
    // batch.
    janela->cad_Reabertura->trigger();
    exibidor->ResponderDialogo(framework::mrYes);
    janela->ExcluirClick();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Excluir o borderô 51 e liberar seus títulos?"));
    EXPECT_EQ(
        banco->Scalar("select count(*) from TBCONTAP_BORDERO_ITENS where PAG_IDPAGAR = 2").toInt(),
        0);
    // Only batch 50 from SetUp remains.
    EXPECT_EQ(janela->Lista.RecordCount(), 1);
}

}  // namespace
}  // namespace finance
