/*
 * Drives the IBPT table tab and its editor through their actions and widgets, against a session
 * database, and checks both what the screen shows and what the table holds. The fixture seeds two
 * rows and a validity line and installs a displayer that answers dialogs and records dialogs,
 * waits and notifications. Two virtual methods of the tab are replaced: one can supply a
 * repository that loses the commit's answer, the other runs a function given by the test as the
 * import. A test opens a tab, positions its list, sets the dialog answer where one is needed and
 * triggers an action; the work is done when the trigger returns, so the checks follow directly.
 */
#include "tax/ibpt/ui/frm_ibpt.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/errors.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tax {
namespace {

namespace m = mensagens_ibpt;

// A repository whose commit's answer is lost: the commit is asked for, then the link fails.
class RepositorioSemConfirmacao : public TRepositorioCadastroIBPT {
public:
    using TRepositorioCadastroIBPT::TRepositorioCadastroIBPT;

protected:
    // The order matters: the change is already in the database when the exception leaves, so the
    // caller gets a DbError for a write that took effect. Throwing before the commit would test an
    // ordinary failure instead.
    void Confirmar(platform::db::WriteTransaction& Transacao) override {
        Transacao.Commit();
        throw platform::db::DbError(QStringLiteral("connection lost"));
    }
};

// The tab with its update replaced: Importar runs the given step instead of the download.
class AbaTeste : public TfrmIBPTManutencaoAba {
public:
    // Must be assigned before an import is started, since calling an empty std::function throws
    // bad_function_call. An exception thrown by the function passes on to the tab's own import
    // code.
    std::function<void(const TEtapaAtualizacaoIBPT&)> Importacao;
    bool PerderConfirmacao = false;

protected:
    std::unique_ptr<TRepositorioCadastroIBPT> CriarRepositorio(
        platform::db::Connection& Conexao) override {
        if (PerderConfirmacao)
            return std::make_unique<RepositorioSemConfirmacao>(Conexao);
        return TfrmIBPTManutencaoAba::CriarRepositorio(Conexao);
    }
    void ExecutarAtualizacao(const TEtapaAtualizacaoIBPT& Etapa) override { Importacao(Etapa); }
};

class TelaIBPTTest : public ::testing::Test {
protected:
    // The default locale and the message displayer are global to the process, so both are set
    // before a tab is opened and put back in TearDown. The fixture keeps its own shared pointer to
    // the displayer to read what was recorded.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The CEST is stored as bare digits, and CFOP_SAI_DE is the column shown in cbCFOP[1]; the
        // edit test relies on both.
        banco->Exec(
            "insert into TB_IBPT (CODIGO, TABELA, EX, DESCRICAO, ALI_NACIONAL, CEST, "
            "CFOP_SAI_DE) values ('22.03.00.0.0', 0, '', 'Cerveja', 13.45, '0302100', 5102)");
        banco->Exec(
            "insert into TB_IBPT (CODIGO, TABELA, EX, DESCRICAO) values "
            "('84.71.30.1.2', 0, '02', 'Maquinas')");
        // An update, not an insert: it counts on the new database already holding the row with ID
        // 1.
        banco->Exec(
            "update TB_IBPT_TABELA set VIGENCIA_INICIO = '2027-01-01', VIGENCIA_FIM = "
            "'2027-03-31', VERSAO = '26.1.K', FONTE = 'IBPT', CHAVE = 'ABC' where ID = 1");
    }
    void TearDown() override {
        framework::TMensagemControl::DefinirExibidor(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    std::unique_ptr<AbaTeste> Abrir(
        framework::TPermissoesCadastroSimples p = framework::TPermissoesCadastroSimples::Todas(),
        bool perderConfirmacao = false) {
        auto j = std::make_unique<AbaTeste>();
        // Set before the tab opens, so that the choice is in place whenever the tab asks for its
        // repository.
        j->PerderConfirmacao = perderConfirmacao;
        j->Abrir(p, true);
        return j;
    }
    // Looks only at CODIGO, not at the table or the exception, which is enough while the codes in
    // a test are distinct. A false result means the list holds no such row, so callers assert on
    // it.
    static bool Posicionar(TfrmIBPTManutencaoAba& j, const QString& ncm) {
        return j.Lista.Locate({QStringLiteral("CODIGO")}, {ncm});
    }
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(TelaIBPTTest, ListsTheRowsWithTheValidityAndWritesANewRow) {
    auto j = Abrir();
    EXPECT_EQ(j->windowTitle().left(11), QStringLiteral("Tabela IBPT"));
    EXPECT_EQ(j->Lista.RecordCount(), 2);
    EXPECT_EQ(j->lbVigencia->text(),
              QString::fromUtf8(
                  "Vigência de 01/01/2027 a 31/03/2027   Versão 26.1.K   Fonte IBPT   Chave ABC"));
    EXPECT_TRUE(j->cad_ImportarIBPT->isEnabled());
    EXPECT_TRUE(j->cad_Novo->isEnabled());

    j->cad_Novo->trigger();
    TfrmIBPTCadastroAba* aba = j->Editor();
    ASSERT_NE(aba, nullptr);
    EXPECT_TRUE(aba->edNCM->isEnabled());
    EXPECT_TRUE(aba->ckAtivo->isChecked()) << "a new row starts active";
    // Confirming the empty form must leave the same editor open, with a message that names the
    // missing field.
    aba->btConfirma->click();
    EXPECT_EQ(j->Editor(), aba) << "NCM and description required";
    EXPECT_TRUE(aba->lblMensagem->text().contains(QString::fromUtf8("Código NCM")))
        << aba->lblMensagem->text().toStdString();

    // Eight digits fill the mask from the left: 01, 01, 21, 0 and 0 give 01.01.21.0.0, the form in
    // which the code is also stored.
    aba->edNCM->setText("01012100");
    EXPECT_EQ(aba->edNCM->text(), "01.01.21.0.0") << "the mask keeps its dots";
    aba->edExcecao->setText(" 01 ");
    aba->edCEST->setText("0100100");
    aba->edDescricao->setPlainText(QString::fromUtf8("Cavalos reprodutores"));
    aba->edNacional->setValue(4.2051);
    aba->ckIncideFCP->setChecked(true);
    const int i = aba->cbCFOP[0]->findData(5102);
    // findData gives -1 for a value that is not in the list, so this check must pass before the
    // index is used.
    ASSERT_GT(i, 0) << "output CFOPs offered for the final consumer";
    aba->cbCFOP[0]->setCurrentIndex(i);
    EXPECT_LT(aba->cbCFOP[4]->findData(5102), 0) << "no output CFOP among the inputs";
    EXPECT_GT(aba->cbCFOP[7]->findData(5102), 0) << "returns offer every CFOP";
    aba->btConfirma->click();
    // The streamed text is evaluated only if the check fails, that is, while the editor is still
    // open; aba is not read once the editor has closed.
    EXPECT_EQ(j->Editor(), nullptr) << aba->lblMensagem->text().toStdString();
    EXPECT_TRUE(j->lbStatusMensagem->text().startsWith(QString::fromUtf8("Gravação confirmada.")))
        << j->lbStatusMensagem->text().toStdString();
    EXPECT_EQ(j->Lista.Value("CODIGO").toString(), "01.01.21.0.0") << "positioned on the row";
    // One string covers the whole row: the exception trimmed to 01, the CEST without its mask,
    // 4.2051 times 10000 as 42051, S for both check boxes and 5102 in the first CFOP. The coalesce
    // accepts either null or 0 for a CFOP left unchosen.
    EXPECT_EQ(banco
                  ->Scalar("select EX || '|' || CEST || '|' || cast(ALI_NACIONAL * 10000 as "
                           "integer) || '|' || ATIVO || INCIDE_FCP || '|' || CFOP_SAI_CF || '|' "
                           "|| coalesce(CFOP_SAI_DE, 0) from TB_IBPT where CODIGO = "
                           "'01.01.21.0.0'")
                  .toString(),
              "01|0100100|42051|SS|5102|0");
}

TEST_F(TelaIBPTTest, EditKeepsTheKeyAndRefusesARowChangedMeanwhile) {
    auto j = Abrir();
    ASSERT_TRUE(Posicionar(*j, "22.03.00.0.0"));
    j->cad_Editar->trigger();
    TfrmIBPTCadastroAba* aba = j->Editor();
    ASSERT_NE(aba, nullptr);
    EXPECT_FALSE(aba->edNCM->isEnabled());
    EXPECT_FALSE(aba->edExcecao->isEnabled());
    EXPECT_EQ(aba->edCEST->text(), "03.021.00");
    EXPECT_EQ(aba->cbCFOP[1]->currentData().toInt(), 5102);
    EXPECT_EQ(aba->cbCFOP[0]->currentText(), QString()) << "no CFOP shown for 0";
    EXPECT_DOUBLE_EQ(aba->edNacional->value(), 13.45);

    j->cad_Novo->trigger();
    EXPECT_EQ(j->Editor(), aba) << "one editor at a time";

    // Changes a column the user does not touch in the editor. The save is still refused, so the
    // comparison with the loaded row is not limited to the edited fields.
    banco->Exec("update TB_IBPT set ALI_ESTADUAL = 18 where CODIGO = '22.03.00.0.0'");
    aba->edDescricao->setPlainText("Cerveja de malte");
    aba->btConfirma->click();
    EXPECT_EQ(j->Editor(), aba);
    EXPECT_EQ(aba->lblMensagem->text(), m::kAlterado);
    aba->btCancela->click();
    EXPECT_EQ(j->Editor(), nullptr);

    // Refreshing and opening the row again takes in the other change, and the same edit is then
    // accepted. The 18 in the final check shows that the save did not overwrite it.
    j->cad_Atualizar->trigger();
    ASSERT_TRUE(Posicionar(*j, "22.03.00.0.0"));
    j->cad_Editar->trigger();
    aba = j->Editor();
    ASSERT_NE(aba, nullptr);
    aba->edDescricao->setPlainText("Cerveja de malte");
    // An emptied CEST must be stored as null, which the query below turns into the word null.
    aba->edCEST->clear();
    aba->btConfirma->click();
    EXPECT_EQ(j->Editor(), nullptr) << aba->lblMensagem->text().toStdString();
    EXPECT_EQ(banco
                  ->Scalar("select cast(DESCRICAO as varchar(40)) || '|' || coalesce(CEST, "
                           "'null') || '|' || cast(ALI_ESTADUAL as integer) from TB_IBPT "
                           "where CODIGO = '22.03.00.0.0'")
                  .toString(),
              "Cerveja de malte|null|18");
}

TEST_F(TelaIBPTTest, DeleteIsConfirmedAndALostConfirmationLocksTheActions) {
    {
        auto j = Abrir();
        ASSERT_TRUE(Posicionar(*j, "84.71.30.1.2"));
        // The answer has to be given before the trigger, because the dialog is opened and answered
        // inside it.
        exibidor->ResponderDialogo(framework::mrNo);
        j->cad_Excluir->trigger();
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(exibidor->Dialogos[0].Titulo, QStringLiteral("Tabela IBPT"));
        EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
                  QString::fromUtf8("Confirma a exclusão do registro 84.71.30.1.2?"));
        EXPECT_EQ(banco->Scalar("select count(*) from TB_IBPT").toInt(), 2);
        exibidor->ResponderDialogo(framework::mrYes);
        j->cad_Excluir->trigger();
        EXPECT_EQ(banco->Scalar("select count(*) from TB_IBPT").toInt(), 1);
        EXPECT_TRUE(
            j->lbStatusMensagem->text().startsWith(QString::fromUtf8("Exclusão confirmada.")));
        EXPECT_EQ(j->Lista.RecordCount(), 1);
    }
    // Each commit of this tab loses its answer, for the delete and for the later save alike. The
    // only row left is 22.03.00.0.0.
    auto j = Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
    ASSERT_TRUE(Posicionar(*j, "22.03.00.0.0"));
    exibidor->ResponderDialogo(framework::mrYes);
    j->cad_Excluir->trigger();
    // The outcome is neither success nor failure, so the tab blocks new, edit and delete until a
    // refresh shows the real state.
    EXPECT_TRUE(j->ExclusaoIndeterminada());
    EXPECT_EQ(j->lbStatusMensagem->text(), m::kConfirmacaoIndisponivel);
    EXPECT_FALSE(j->cad_Editar->isEnabled());
    EXPECT_FALSE(j->cad_Excluir->isEnabled());
    EXPECT_FALSE(j->cad_Novo->isEnabled());
    // The delete went through although its answer was lost; the next refresh shows it.
    banco->Exec(
        "insert into TB_IBPT (CODIGO, TABELA, EX, DESCRICAO) values ('22.03.00.0.0', 0, "
        "'', 'Cerveja')");
    j->cad_Atualizar->trigger();
    EXPECT_FALSE(j->ExclusaoIndeterminada());
    EXPECT_TRUE(j->cad_Novo->isEnabled());

    // A lost confirmation of a save: Salvar and the body disabled, the cancel button renamed.
    ASSERT_TRUE(Posicionar(*j, "22.03.00.0.0"));
    j->cad_Editar->trigger();
    TfrmIBPTCadastroAba* aba = j->Editor();
    ASSERT_NE(aba, nullptr);
    aba->edDescricao->setPlainText("Outra");
    aba->btConfirma->click();
    EXPECT_EQ(j->Editor(), aba);
    EXPECT_FALSE(aba->btConfirma->isEnabled());
    EXPECT_EQ(aba->btCancela->text(), QStringLiteral("Encerrar sem confirmar"));
    EXPECT_EQ(aba->lblMensagem->text(), m::kConfirmacaoIndisponivel);
}

TEST_F(TelaIBPTTest, ImportRunsOnceInTheProgramWithItsWaitAndNotification) {
    auto j = Abrir();
    auto outra = Abrir();
    // Shared by both tabs: the outer trigger and the two nested ones must add up to a single call.
    int chamadas = 0;
    outra->Importacao = [&](const TEtapaAtualizacaoIBPT&) { ++chamadas; };
    j->Importacao = [&](const TEtapaAtualizacaoIBPT& Etapa) {
        ++chamadas;
        // These checks run inside the import, the only moment at which the running state can be
        // seen, as the flags are cleared before the outer trigger returns.
        EXPECT_TRUE(TfrmIBPTManutencaoAba::ImportacaoEmAndamento());
        EXPECT_FALSE(j->PodeFechar());
        outra->cad_ImportarIBPT->trigger();  // a second tab does nothing meanwhile
        j->cad_ImportarIBPT->trigger();
        j->cad_Novo->trigger();
        EXPECT_EQ(j->Editor(), nullptr);
        Etapa(QString::fromUtf8("Gravação"), m::kAtualizandoBanco);
        TCargaIBPT carga;
        carga.Inicio = QDate(2027, 4, 1);
        carga.Fim = QDate(2027, 6, 30);
        carga.Chave = "K2";
        carga.Versao = "26.2.A";
        carga.Fonte = "IBPT";
        carga.Linhas.append({{"22.03.00.0.0", "", 0},
                             "Cerveja",
                             Currency::FromInt(14),
                             Currency::FromInt(16),
                             Currency::FromInt(18),
                             Currency()});
        // Writes the load to the test database, so the tab's refresh after the import finds the
        // new validity. A failed ASSERT here leaves only the lambda, not the test.
        ASSERT_TRUE(TPersistenciaCargaIBPT(banco->Params()).Persistir(carga));
    };
    j->cad_ImportarIBPT->trigger();
    EXPECT_EQ(chamadas, 1);
    EXPECT_FALSE(TfrmIBPTManutencaoAba::ImportacaoEmAndamento());
    EXPECT_FALSE(j->Importando());
    EXPECT_FALSE(exibidor->EsperaVisivel);
    ASSERT_FALSE(exibidor->EsperasExibidas.isEmpty());
    EXPECT_EQ(exibidor->EsperasExibidas.first().Mensagem, m::kAguardeAtualizando);
    bool etapa = false;
    // The step reported through Etapa may appear anywhere among the recorded waits, so the whole
    // list is searched.
    for (const auto& e : exibidor->EsperasExibidas)
        etapa = etapa || e.Mensagem == m::kAtualizandoBanco;
    EXPECT_TRUE(etapa);
    ASSERT_EQ(exibidor->Notificacoes.size(), 1);
    EXPECT_EQ(exibidor->Notificacoes[0].Chave, "ibpt.atualizacao");
    EXPECT_EQ(exibidor->Notificacoes[0].Titulo, QString::fromUtf8("Atualização IBPT"));
    EXPECT_EQ(exibidor->Notificacoes[0].Texto, m::kSucesso);
    EXPECT_EQ(exibidor->Notificacoes[0].DuracaoMs, 4000u);
    EXPECT_TRUE(j->lbVigencia->text().startsWith(QString::fromUtf8("Vigência de 01/04/2027")))
        << j->lbVigencia->text().toStdString();
    ASSERT_TRUE(Posicionar(*j, "84.71.30.1.2"));
    // The load held only 22.03.00.0.0; the seeded row it lacks is kept but made inactive.
    EXPECT_EQ(j->Lista.Value("ATIVO").toString().trimmed(), "N") << "absent from the file";

    // A failure reaches the user; the flags are cleared and nothing is notified.
    j->Importacao = [](const TEtapaAtualizacaoIBPT&) {
        throw EAtualizacaoIBPT(m::kDownloadFalhou);
    };
    // Only the dialogs are cleared. The notification count stays at 1 from the successful import,
    // which proves that the failure added none.
    exibidor->Dialogos.clear();
    j->cad_ImportarIBPT->trigger();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_TRUE(exibidor->Dialogos[0].Mensagem.contains(m::kDownloadFalhou));
    EXPECT_EQ(exibidor->Notificacoes.size(), 1);
    EXPECT_FALSE(TfrmIBPTManutencaoAba::ImportacaoEmAndamento());
    EXPECT_FALSE(exibidor->EsperaVisivel);
}

TEST_F(TelaIBPTTest, WithoutTheEditRightThereIsNoImportNorEdit) {
    auto j = Abrir({framework::TAcaoCadastroSimples::csIncluir});
    EXPECT_FALSE(j->cad_ImportarIBPT->isEnabled());
    int chamadas = 0;
    j->Importacao = [&](const TEtapaAtualizacaoIBPT&) { ++chamadas; };
    // Calls the handlers directly, past the disabled state of the actions, to show that they check
    // the right themselves.
    j->ImportarClick();
    EXPECT_EQ(chamadas, 0);
    j->EditarClick();
    EXPECT_EQ(j->Editor(), nullptr);
    // Without a validity row the refresh must still work and show the fallback text.
    banco->Exec("delete from TB_IBPT_TABELA");
    j->cad_Atualizar->trigger();
    EXPECT_EQ(j->lbVigencia->text(), QString::fromUtf8("Vigência da tabela indisponível."));
}

}  // namespace
}  // namespace tax
