// The analysis centre's list offscreen on a fixture database: the entry without a dataset
// right, the models by right, roles, an unusable definition, saving through the editor,
// personal copies, favourites, archive, closing with the editor open and the properties
// dialog.
#include "analytics/analyses/ui/frm_central_analises_manutencao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "analytics/analyses/core/definicao_json.h"
#include "analytics/analyses/store/repositorio_visoes_analise.h"
#include "analytics/analyses/ui/frm_central_analises_exploracao.h"
#include "analytics/analyses/ui/frm_central_analises_propriedades.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

namespace analytics {
namespace {

// The name under which the suite registers the fixture database. Repositories and windows receive
// this name instead of connection parameters.
const QString kDefinicao = QStringLiteral("AnalisesManutencaoJanela");

QString U(const char* t) {
    return QString::fromUtf8(t);
}

// Full rights in company 1, from which each test switches off what it wants missing. The default
// user 1 is the one the windows log in as and the owner of three of the four suite views; user 2
// owns the shared one.
TPermissoesAnalise Todas(qint32 usuario = 1) {
    TPermissoesAnalise p;
    p.Usuario = usuario;
    p.Empresa = 1;
    p.Criar = p.Editar = p.Arquivar = p.Compartilhar = p.Exportar = true;
    p.Vendas = p.Estoque = p.Clientes = p.Financeiro = p.Custos = true;
    return p;
}

// The database rows are created once and shared by the whole suite, while the window and the
// dialog recorder are new for each test. A test that changes a shared row therefore has to undo it
// or work on a row of its own, as the archive test does.
class ManutencaoAnalisesTest : public framework::teste::TesteComBanco<testsupport::BancoTeste> {
protected:
    static void SetUpTestSuite() {
        // The base set-up runs first because the lines below already use banco_.
        TesteComBanco::SetUpTestSuite();
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        // With "matching" on the key, the statement works whether or not the company row already
        // exists.
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'MERCADO MODELO LTDA') matching (EMP_IDEMPRESA)");
        // User 1 is the one logged in and user 2 the colleague. The properties dialog test finds
        // the colleague by the full name written here, "Usuário 2", not by the short "USU2".
        for (int i = 1; i <= 2; ++i) {
            Exec(
                "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_ATIVO) "
                "values (?, ?, ?, 'S')",
                {i, QStringLiteral("USU%1").arg(i), QStringLiteral("Usuário %1").arg(i)});
        }
        // User 2's view is shared by its owner with user 1 under role "C", which the list then
        // shows as "Consultar". The sharing call has to run with user 2's rights, hence Todas(2).
        propria_ = Salvar(1, U("Vendas de março"));
        compartilhada_ = Salvar(2, QStringLiteral("Compartilhada"));
        TRepositorioVisoesAnalise(kDefinicao, Todas(2))
            .Compartilhar(1, QStringLiteral("C"), compartilhada_);
        // Ninety characters, so that any prefix added by a copy goes over the length a copy's name
        // is cut to.
        longa_ = Salvar(1, QString(90, u'L'));
        // A stored definition this version cannot use.
        platform::db::Connection c(banco_->Params());
        // gen_id advances the generator, so this hand-written row takes an ID that later saves
        // drawing on the same generator will not get again.
        antiga_ = c.ExecScalar("select gen_id(GEN_CA_VISAO, 1) from RDB$DATABASE").toLongLong();
        TDefinicaoAnalise d = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
        // Only the dataset name is altered in an otherwise valid default definition, so an unknown
        // dataset is the single reason for the view to be unusable. The list's status text is
        // expected to quote this name.
        d.Conjunto = QStringLiteral("XPTO");
        c.ExecSQL(
            "insert into TB_CA_VISAO (ID, EMPRESA, PROPRIETARIO, NOME, TIPO, REVISAO) values (?, "
            "1, 1, 'Antiga', 'V', 1)",
            {antiga_});
        // The revision row repeats the ID and the revision number 1 of the row above; the two
        // together form one stored view.
        c.ExecSQL(
            "insert into TB_CA_REVISAO (VISAO, REVISAO, AUTOR, OPERACAO, NOME, FORMATO, "
            "CATALOGO, DEFINICAO) values (?, 1, 1, ?, 'Antiga', 1, 1, ?)",
            {antiga_, NovaOperacaoAnalise(), SerializarDefinicaoAnalise(d)});
    }
    static void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        c.ExecSQL(sql, valores);
    }
    // Saves through the real repository with the owner's own rights and returns the ID it
    // assigned. The check is non-fatal because a function with a return value cannot use ASSERT,
    // so after a failed save the tests that use the ID fail as well.
    static qint64 Salvar(qint32 dono, const QString& nome) {
        TVisaoAnalise v;
        v.Empresa = 1;
        v.Proprietario = dono;
        v.Nome = nome;
        v.Definicao = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
        const TResultadoGravacaoAnalise r =
            TRepositorioVisoesAnalise(kDefinicao, Todas(dono)).Salvar(v, NovaOperacaoAnalise());
        EXPECT_EQ(r.Estado, TEstadoGravacaoAnalise::egConfirmada) << r.Mensagem.toStdString();
        return r.Visao.Id;
    }

    // A new recorder for each test means Dialogos starts empty, so the tests can check exact
    // counts and index 0.
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
    }
    // The QPointer is null when the entry was refused or the window is already gone, and deleting
    // null does nothing. The window goes before the recorder is removed, so a message raised
    // during its destruction still reaches the recorder.
    void TearDown() override {
        delete janela_.data();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // Returns null when the entry refuses the user, which is why the resize is guarded and callers
    // assert the result first.
    TfrmCentralAnalisesManutencao* Abrir(const TPermissoesAnalise& p = Todas()) {
        janela_ = TfrmCentralAnalisesManutencao::AbrirPeloMenu(nullptr, p, kDefinicao);
        if (janela_) {
            janela_->resize(1366, 768);
        }
        return janela_;
    }
    // Moves the list's cursor to the view, then refreshes the grid and calls RegistroAlterado so
    // that actions and status text follow the new row. It returns true only when Selecionado()
    // agrees with the ID, so a cursor and item list out of step fail here instead of in a later
    // check.
    bool Selecionar(qint64 id) {
        if (!janela_->Lista.Locate({QStringLiteral("ID")}, {id})) {
            return false;
        }
        janela_->gridDados->Recarregar();
        janela_->RegistroAlterado();
        return janela_->Selecionado() != nullptr && janela_->Selecionado()->Visao.Id == id;
    }
    // Reads the row the cursor is on, so Selecionar has to come first.
    QString Linha(const char* campo) const {
        return janela_->Lista.Value(QString::fromLatin1(campo)).toString();
    }

    // Filled once in SetUpTestSuite and only read by the tests.
    inline static qint64 propria_ = 0, compartilhada_ = 0, longa_ = 0, antiga_ = 0;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    QPointer<TfrmCentralAnalisesManutencao> janela_;
};

TEST_F(ManutencaoAnalisesTest, WithoutADatasetRightThereIsNoTab) {
    TPermissoesAnalise p = Todas();
    // The right to costs and the command rights stay on, so the refusal shows that none of them
    // stands in for a dataset right.
    p.Vendas = p.Estoque = p.Clientes = p.Financeiro = false;
    EXPECT_EQ(Abrir(p), nullptr);
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Titulo, U("Central de Análises"));
    EXPECT_EQ(exibidor_->Dialogos[0].Mensagem,
              U("Você não tem acesso aos dados necessários para consultar análises."));
}

TEST_F(ManutencaoAnalisesTest, OnlyStockStartsAStockViewAndClosingWaitsForTheEditor) {
    TPermissoesAnalise p = Todas();
    p.Vendas = p.Clientes = p.Financeiro = false;
    TfrmCentralAnalisesManutencao* j = Abrir(p);
    ASSERT_NE(j, nullptr);
    // "Central de Análises" has 19 characters; comparing only those leaves room for whatever
    // follows in the title.
    EXPECT_EQ(j->windowTitle().left(19), U("Central de Análises"));
    EXPECT_FALSE(j->ModeloVendas->isEnabled());
    EXPECT_TRUE(j->ModeloEstoque->isEnabled());
    EXPECT_FALSE(j->ModeloClientes->isEnabled());
    EXPECT_FALSE(j->ModeloFinanceiro->isEnabled());
    EXPECT_EQ(j->cad_Novo->text(), U("Nova visão"));
    // The delete button is worded as archiving because ExcluirClick simply forwards to
    // ArquivarClick.
    EXPECT_EQ(j->cad_Excluir->statusTip(),
              U("Inicia o arquivamento da visão selecionada na biblioteca."));
    j->NovoClick();
    ASSERT_NE(j->Editor(), nullptr);
    const TVisaoAnalise nova = j->Editor()->Ler();
    // With sales, customers and finance switched off, a view from scratch has to start on the one
    // dataset still permitted.
    EXPECT_EQ(nova.Definicao.Conjunto, QStringLiteral("ESTOQUE"));
    EXPECT_EQ(nova.Pasta, U("Minhas visões"));
    EXPECT_EQ(nova.Proprietario, 1);
    EXPECT_FALSE(j->AcaoAbrir->isEnabled());
    // Closing is refused while the editor is open.
    EXPECT_FALSE(j->PodeFechar());
    EXPECT_EQ(j->OrientacaoFechamento(),
              U("Salve ou cancele a edição da visão na aba indicada antes de fechar."));
    // Ending the edit leaves Editor() null at once, and with it the reason to refuse closing goes
    // away.
    j->EncerrarEdicao();
    EXPECT_EQ(j->Editor(), nullptr);
    EXPECT_EQ(j->lbStatusMensagem->text(), U("Edição encerrada."));
    EXPECT_TRUE(j->PodeFechar());
}

TEST_F(ManutencaoAnalisesTest, RolesAndAnUnusableDefinitionDecideTheCommands) {
    TfrmCentralAnalisesManutencao* j = Abrir();
    ASSERT_NE(j, nullptr);
    // User 1 holds every general right here, yet editing, archiving and sharing stay off: the role
    // on the single view limits them further.
    ASSERT_TRUE(Selecionar(compartilhada_));
    EXPECT_EQ(Linha("PAPEL"), QStringLiteral("Consultar"));
    EXPECT_EQ(Linha("SITUACAO"), U("Disponível"));
    EXPECT_EQ(Linha("CONJUNTO"), QStringLiteral("Vendas comerciais"));
    EXPECT_TRUE(j->AcaoAbrir->isEnabled());
    EXPECT_FALSE(j->cad_Editar->isEnabled());
    EXPECT_FALSE(j->cad_Excluir->isEnabled());
    EXPECT_FALSE(j->AcaoCompartilhar->isEnabled());
    EXPECT_EQ(j->lbStatusMensagem->text(),
              U("Selecione Abrir para consultar ou Editar para alterar a definição."));

    // Commands that need a usable definition are off, while favourite and history, which do not
    // depend on it, stay available.
    ASSERT_TRUE(Selecionar(antiga_));
    EXPECT_EQ(Linha("SITUACAO"), U("Indisponível"));
    EXPECT_EQ(Linha("CONJUNTO"), U("Indisponível"));
    EXPECT_FALSE(j->AcaoAbrir->isEnabled());
    EXPECT_FALSE(j->cad_Editar->isEnabled());
    EXPECT_FALSE(j->AcaoDuplicar->isEnabled());
    EXPECT_TRUE(j->AcaoFavoritar->isEnabled());
    EXPECT_TRUE(j->AcaoHistorico->isEnabled());
    EXPECT_EQ(j->lbStatusMensagem->text(),
              U("Visão indisponível nesta versão. Histórico preservado. Conjunto desconhecido: "
                "XPTO."));
    // Toggled twice so that the shared row ends as it began. The view is located again after each
    // click, so the check does not depend on where the command leaves the cursor.
    j->FavoritarClick();
    ASSERT_TRUE(Selecionar(antiga_));
    EXPECT_EQ(Linha("FAVORITA"), QStringLiteral("Sim"));
    j->FavoritarClick();
    ASSERT_TRUE(Selecionar(antiga_));
    EXPECT_EQ(Linha("FAVORITA"), U("Não"));

    // An own view: every command, and it runs in the exploration window.
    ASSERT_TRUE(Selecionar(propria_));
    EXPECT_EQ(Linha("PAPEL"), U("Proprietário"));
    EXPECT_TRUE(j->cad_Editar->isEnabled());
    EXPECT_TRUE(j->cad_Excluir->isEnabled());
    EXPECT_TRUE(j->AcaoCompartilhar->isEnabled());
    j->AbrirClick();
    // The list offers no accessor for the exploration window, so it is looked up among the
    // top-level widgets. It is deleted by hand below, since TearDown only deletes the list.
    QPointer<TfrmCentralAnalisesExploracao> exploracao;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* e = qobject_cast<TfrmCentralAnalisesExploracao*>(w)) {
            exploracao = e;
        }
    }
    ASSERT_TRUE(exploracao);
    EXPECT_EQ(exploracao->lbTitulo->text(), U("Vendas de março"));
    delete exploracao.data();
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());
}

TEST_F(ManutencaoAnalisesTest, SavingThroughTheEditorAndPersonalCopies) {
    TfrmCentralAnalisesManutencao* j = Abrir();
    ASSERT_NE(j, nullptr);
    // Model 0 is the sales one, recognised by the name it proposes.
    j->ModeloClick(0);
    ASSERT_NE(j->Editor(), nullptr);
    EXPECT_EQ(j->Editor()->edNome->text(), QStringLiteral("Vendas por vendedor"));
    // A rejected save keeps the editor with the notice.
    j->Editor()->edNome->clear();
    j->SalvarEdicao();
    ASSERT_NE(j->Editor(), nullptr);
    ASSERT_FALSE(exibidor_->Dialogos.isEmpty());
    EXPECT_EQ(exibidor_->Dialogos.last().Titulo, U("Validação do cadastro"));
    j->Editor()->edNome->setText(QStringLiteral("Nova por vendedor"));
    j->SalvarEdicao();
    EXPECT_EQ(j->Editor(), nullptr);
    // After the save the list has been reloaded with the cursor on the new view, and a first save
    // gives revision 1.
    ASSERT_NE(j->Selecionado(), nullptr);
    EXPECT_EQ(j->Selecionado()->Visao.Nome, QStringLiteral("Nova por vendedor"));
    EXPECT_EQ(j->lbStatusMensagem->text(), U("Visão salva. Revisão 1."));

    // A copy of a 90-character name is cut to 90.
    ASSERT_TRUE(Selecionar(longa_));
    j->DuplicarClick();
    ASSERT_NE(j->Editor(), nullptr);
    // ID 0 marks the copy as not yet stored. The prefix "Cópia · " has 8 characters, so 8 + 90 =
    // 98 is cut to 90 and 82 of the L's remain.
    const TVisaoAnalise copia = j->Editor()->Ler();
    EXPECT_EQ(copia.Id, 0);
    EXPECT_EQ(copia.Nome.size(), 90);
    EXPECT_TRUE(copia.Nome.startsWith(U("Cópia · LLL")));
    // The preview refuses what does not validate, as a list of pending items.
    j->Editor()->lsMedidas->clearSelection();
    const auto antes = exibidor_->Dialogos.size();
    j->PreviaClick();
    EXPECT_GT(exibidor_->Dialogos.size(), antes);
    j->EncerrarEdicao();
}

TEST_F(ManutencaoAnalisesTest, ArchiveAsksWithNoAsTheDefault) {
    // Saved before the window opens so that the first load already lists it, and separate from the
    // suite's views because archiving takes it out of the list.
    const qint64 id = Salvar(1, QStringLiteral("Para arquivar"));
    TfrmCentralAnalisesManutencao* j = Abrir();
    ASSERT_NE(j, nullptr);
    ASSERT_TRUE(Selecionar(id));
    // The answer is set before the click because the command asks and continues within the same
    // call. After No the row must still be found; after Yes it must be gone.
    exibidor_->ResponderDialogo(framework::mrNo);
    j->ArquivarClick();
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Titulo, U("Arquivar visão"));
    EXPECT_EQ(exibidor_->Dialogos[0].Mensagem,
              U("Arquivar a visão “Para arquivar”? As revisões serão preservadas."));
    EXPECT_EQ(exibidor_->Dialogos[0].BotaoDefault, 1);
    EXPECT_TRUE(Selecionar(id));
    exibidor_->ResponderDialogo(framework::mrYes);
    j->ArquivarClick();
    EXPECT_EQ(j->lbStatusMensagem->text(), U("Visão arquivada. Histórico preservado."));
    EXPECT_FALSE(j->Lista.Locate({QStringLiteral("ID")}, {id}));
}

TEST_F(ManutencaoAnalisesTest, ThePropertiesDialogSharesAndCopiesARevision) {
    auto repo = std::make_shared<TRepositorioVisoesAnalise>(kDefinicao, Todas());
    // Another owner's view: no sharing page, the copy still possible.
    TfrmCentralAnalisesPropriedades outra;
    // The dialog is driven directly on the repository, without the list. User 1 opens a view of
    // user 2, so the sharing page is hidden and the history page becomes the current one.
    outra.Configurar(repo->Carregar(compartilhada_), repo, false, Todas());
    EXPECT_EQ(outra.windowTitle(), U("Propriedades · Compartilhada"));
    EXPECT_FALSE(outra.Paginas->isTabVisible(outra.Paginas->indexOf(outra.tabAcesso)));
    EXPECT_EQ(outra.Paginas->currentWidget(), outra.tabHistorico);
    ASSERT_EQ(outra.lsRevisoes->count(), 1);
    EXPECT_TRUE(outra.lsRevisoes->item(0)->text().startsWith(U("Revisão 1 · ")));
    // Only the start and the end of the line are compared; the part between them is left out of
    // the check.
    EXPECT_TRUE(outra.lsRevisoes->item(0)->text().endsWith(U(" · usuário 2 · Compartilhada")));
    // The counts come from the default sales definition the fixture saved, so a change to that
    // default has to be followed here.
    EXPECT_TRUE(outra.edResumoRevisao->toPlainText().contains(
        U("Conjunto: Vendas comerciais\n1 agrupamentos, 3 medidas, 0 fórmulas e 0 filtros.")));
    ASSERT_TRUE(outra.btCopiarRevisao->isEnabled());
    outra.btCopiarRevisao->click();
    EXPECT_EQ(outra.result(), QDialog::Accepted);
    // The copy belongs to the user who makes it, 1, not to the view's owner, 2, and has ID 0
    // because it is not stored yet.
    EXPECT_EQ(outra.Copia().Id, 0);
    EXPECT_EQ(outra.Copia().Proprietario, 1);
    EXPECT_EQ(outra.Copia().Nome, U("Cópia · Compartilhada"));

    // The owner shares with a colleague.
    TfrmCentralAnalisesPropriedades propria;
    propria.Configurar(repo->Carregar(propria_), repo, false, Todas());
    ASSERT_TRUE(propria.Paginas->isTabVisible(propria.Paginas->indexOf(propria.tabAcesso)));
    EXPECT_EQ(propria.Paginas->currentWidget(), propria.tabAcesso);
    ASSERT_GE(propria.cbUsuario->count(), 1);
    const int colega = propria.cbUsuario->findText(U("Usuário 2 · sem acesso"));
    ASSERT_GE(colega, 0);
    propria.cbUsuario->setCurrentIndex(colega);
    // Index 0 matches "sem acesso" and index 1 "consultar". Applying rebuilds the user's label, so
    // the second lookup uses the new text. The share stays in the suite's database afterwards.
    EXPECT_EQ(propria.cbPapel->currentIndex(), 0);
    propria.cbPapel->setCurrentIndex(1);
    propria.btAplicarAcesso->click();
    EXPECT_EQ(propria.lbOrientacao->text(),
              U("Acesso atualizado. Os direitos sobre os dados continuam sendo verificados para "
                "cada usuário."));
    EXPECT_GE(propria.cbUsuario->findText(U("Usuário 2 · consultar")), 0);
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());
}

// A save whose commit answer is lost: the editor waits on "Conferir", the tab may not close,
// Conferir finds the revision; a second lost save is forgotten by "Encerrar sem confirmar".
TEST_F(ManutencaoAnalisesTest, ALostCommitIsCheckedOrForgotten) {
    // The test cuts a network link between client and server, so it needs a server reached over
    // TCP.
    if (!testsupport::BancoTeste::ServidorDisponivel()) {
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    }
    // A database of its own, without the suite's rows, which is why user 1 is inserted again.
    testsupport::BancoTeste servidor(testsupport::BancoTeste::Modo::Servidor);
    {
        platform::db::Connection c(servidor.Params());
        c.ExecSQL(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_ATIVO) values (1, 'USU1', "
            "'S')");
    }
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams via = servidor.Params();
    // Only the port differs, so the window's traffic passes through the relay while the insert
    // above went straight to the server.
    via.port = relay.Porta();
    testsupport::RegistrarDefinicao(QStringLiteral("AnalisesListaRelay"), via);
    // The fixture's Abrir is tied to kDefinicao, so the window is opened directly but still kept
    // in janela_ for TearDown to delete.
    janela_ = TfrmCentralAnalisesManutencao::AbrirPeloMenu(nullptr, Todas(),
                                                           QStringLiteral("AnalisesListaRelay"));
    ASSERT_TRUE(janela_);
    TfrmCentralAnalisesManutencao* j = janela_;
    // The hook arms the relay just before the commit, so the link breaks with the outcome unknown
    // to the client. It is cleared right after the save so that later calls run undisturbed. An
    // ASSERT inside the lambda leaves only the lambda, hence the repeated checks after each call.
    const auto salvarPerdida = [&](const QString& nome) {
        j->NovoClick();
        ASSERT_NE(j->Editor(), nullptr);
        j->Editor()->edNome->setText(nome);
        DefinirAntesDeConfirmarVisaoAnalise([&relay] { relay.Armar(); });
        j->SalvarEdicao();
        DefinirAntesDeConfirmarVisaoAnalise({});
        ASSERT_TRUE(relay.Cortou());
    };
    salvarPerdida(QStringLiteral("Perdida"));
    ASSERT_NE(j->Editor(), nullptr);
    EXPECT_TRUE(j->Gravacao()->Pendente());
    EXPECT_EQ(j->Editor()->btConfirma->text(), QStringLiteral("Conferir"));
    EXPECT_EQ(j->Editor()->btCancela->text(), QStringLiteral("Encerrar sem confirmar"));
    EXPECT_FALSE(j->PodeFechar());
    EXPECT_EQ(j->OrientacaoFechamento(),
              U("Use Conferir para consultar a gravação ou Encerrar sem confirmar antes de "
                "fechar."));
    // With a save pending, the same command looks for the stored revision instead of saving again;
    // finding revision 1 shows that the commit had reached the database.
    j->SalvarEdicao();  // "Conferir"
    EXPECT_EQ(j->Editor(), nullptr);
    EXPECT_EQ(j->lbStatusMensagem->text(), U("Gravação localizada na revisão 1."));
    ASSERT_NE(j->Selecionado(), nullptr);
    EXPECT_EQ(j->Selecionado()->Visao.Nome, QStringLiteral("Perdida"));

    salvarPerdida(QStringLiteral("Esquecida"));
    ASSERT_TRUE(j->Gravacao()->Pendente());
    // Leaving without confirming also clears the pending state, so closing and new edits are no
    // longer held back.
    j->EncerrarEdicao();  // "Encerrar sem confirmar"
    EXPECT_EQ(j->Editor(), nullptr);
    EXPECT_FALSE(j->Gravacao()->Pendente());
    EXPECT_EQ(j->lbStatusMensagem->text(), U("Edição encerrada."));
}

TEST_F(ManutencaoAnalisesTest, ClosingTheTabWithTheEditorOpenIsRefused) {
    TfrmCentralAnalisesManutencao* j = Abrir();
    ASSERT_NE(j, nullptr);
    // A panel uses its own dataset name, "PAINEL", rather than one of the four business datasets.
    j->NovoPainelClick();
    ASSERT_NE(j->Editor(), nullptr);
    EXPECT_EQ(j->Editor()->Ler().Nome, QStringLiteral("Meu painel"));
    EXPECT_EQ(j->Editor()->Ler().Definicao.Conjunto, QStringLiteral("PAINEL"));
    // Goes through the real close path, not just PodeFechar: close() must return false, the window
    // must survive, and the user must see the guidance text.
    EXPECT_FALSE(j->close());
    EXPECT_TRUE(janela_);
    ASSERT_FALSE(exibidor_->Dialogos.isEmpty());
    EXPECT_TRUE(exibidor_->Dialogos.last().Mensagem.contains(
        U("Salve ou cancele a edição da visão na aba indicada antes de fechar.")))
        << exibidor_->Dialogos.last().Mensagem.toStdString();
    j->EncerrarEdicao();
}

}  // namespace
}  // namespace analytics
