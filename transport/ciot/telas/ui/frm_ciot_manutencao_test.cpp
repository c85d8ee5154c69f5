// The CIOT operations list offscreen at 1366x768 over the composition root's repositories on a
// real database, a scripted channel and an evidence store in a temporary folder: its columns,
// hints and buttons, the button state of each row, the operation tab opened and saved from it,
// the result query, the user's own settlement of a pending cancellation, and the event dialog.
#include "transport/ciot/telas/ui/frm_ciot_manutencao.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include "platform/ui/grade_dados.h"
#include "testsupport/janela_modal.h"
#include "transport/ciot/envio/core/declaracao_ciot.h"
#include "transport/ciot/telas/ui/editor_valor_ciot.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"
#include "transport/ciot/telas/ui/frm_ciot_evento_cadastro.h"
#include "transport/ciot/telas/ui/testing/telas_ciot_teste.h"

namespace transport {
namespace {

using namespace teste;
using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;

// Registered while static objects are initialised, before the tests start. The pointer exists just
// to make that call happen; gtest owns the environment and deletes it.
const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("transport_tests"));

// Tests store their operations first and open the window afterwards, because the list is loaded on
// opening. The helpers that read rows or buttons use the window in lista, so AbrirLista must come
// before them.
class CIOTManutencaoTest : public TelasCIOTTeste {
public:
    void TearDown() override {
        // The window goes before the base fixture's teardown, since it holds services taken from
        // that fixture.
        lista.reset();
        TelasCIOTTeste::TearDown();
    }
    TfrmCIOTManutencao& AbrirLista(
        TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        // A second call in the same test replaces the earlier window, so references and action
        // pointers taken from the old one are no longer valid.
        lista = std::make_unique<TfrmCIOTManutencao>();
        // The unique_ptr owns the window; deletion on close would leave it with a dangling pointer
        // and a second delete.
        lista->setAttribute(Qt::WA_DeleteOnClose, false);
        // Goes past Abrir, which would compose a fresh set of services, so that the window works
        // on the fixture's own.
        lista->AbrirComDependencias(p, dependencias);
        lista->resize(1366, 768);
        lista->show();
        // Keyboard input in the tests relies on an active window, and the pending events let it
        // finish showing and laying out before anything is measured.
        QApplication::setActiveWindow(lista.get());
        QApplication::processEvents();
        return *lista;
    }
    // A stored draft of the complete data, moved to the situation with its code.
    qint64 Operacao(const char* situacao = "RASCUNHO", const QString& modalidade = {}) {
        TRascunhoCIOT r = Completo();
        if (!modalidade.isEmpty())
            r.Modalidade = modalidade;
        const TRascunhoCIOTGravado g =
            GravarRascunhoCIOT(*dependencias.Gravacao, r, usuarios.completo, true);
        if (QByteArray(situacao) != "RASCUNHO") {
            // Written straight to the table, which gives a confirmed or cancelled row without
            // going through a channel. Rows moved this way share the same code, so tests tell them
            // apart by id.
            conexao->ExecSQL(
                "update TBCIOT_OPERACAO set SITUACAO = ?, CIOT = '123456789012', VERIFICADOR = "
                "'1234' where ID_OPERACAO = ?",
                {QString::fromLatin1(situacao), qint64(g.Id)});
        }
        return g.Id;
    }
    bool Selecionar(qint64 id) {
        // Follows the same steps as the window's own Recarregar but without listing again: a
        // change made in the database after the opening is not seen here. The result says whether
        // the row was found.
        const bool ok =
            lista->Lista.Locate({QStringLiteral("ID_OPERACAO")}, {QVariant::fromValue(id)});
        lista->gridDados->Recarregar();
        lista->AtualizarAcoes();
        return ok;
    }
    // The enabled state of Novo, Abrir ficha and the five CIOT buttons, as "1"/"0".
    QString Botoes() const {
        // Example: "1110000" means that Novo, Abrir ficha and Declarar are enabled and the other
        // four are not.
        QString s;
        for (QAction* a :
             {lista->cad_Novo, lista->cad_Editar, lista->btnDeclarar, lista->btnConsultar,
              lista->btnEncerrarTentativa, lista->btnCancelarCIOT, lista->btnEncerrarCIOT})
            s += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // Reads the dataset's current record, so the result depends on the row last selected or left
    // current by a command.
    QString Celula(const char* campo) const {
        return lista->Lista.Value(QLatin1String(campo)).toString().trimmed();
    }

    std::unique_ptr<TfrmCIOTManutencao> lista;
};

TEST_F(CIOTManutencaoTest, ColunasDicasEBotoesEmVista) {
    Operacao();
    TfrmCIOTManutencao& l = AbrirLista();
    EXPECT_EQ(l.windowTitle(), QString::fromUtf8("Operações de Transporte (CIOT)"));
    QStringList titulos;
    // The titles are taken from the grid's model, which also checks the order of the columns given
    // in the constructor.
    auto* m = l.gridDados->Modelo();
    for (int c = 0; c < m->columnCount(); ++c)
        titulos.append(m->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(titulos, QStringList({QString::fromUtf8("Operação"), "Modalidade", "Canal",
                                    "Ambiente", QString::fromUtf8("Situação"), "Tentativa", "CIOT",
                                    "MDF-e de origem", QString::fromUtf8("Série")}));
    // Accepts the search hint in either place: the placeholder if there is one, the tooltip
    // otherwise.
    EXPECT_EQ(l.edBusca->placeholderText().isEmpty() ? l.edBusca->toolTip()
                                                     : l.edBusca->placeholderText(),
              QString::fromUtf8("Buscar por CIOT, situação ou canal"));
    EXPECT_EQ(l.cad_Editar->text(), "Abrir ficha");
    EXPECT_EQ(l.cad_Editar->statusTip(),
              QString::fromUtf8("Abre a ficha da operação de transporte selecionada."));
    const std::pair<QAction*, const char*> dicas[] = {
        {l.btnDeclarar, "Envia a declaração da operação de transporte à ANTT."},
        {l.btnConsultar, "Confere o resultado da tentativa pendente de declaração do CIOT."},
        {l.btnEncerrarTentativa, "Encerra a tentativa pendente conferida no portal da operadora."},
        {l.btnCancelarCIOT, "Solicita o cancelamento do CIOT confirmado."},
        {l.btnEncerrarCIOT, "Solicita o encerramento da operação de transporte concluída."},
    };
    QStringList textos;
    for (const auto& [a, dica] : dicas) {
        textos.append(a->text());
        EXPECT_EQ(a->statusTip(), QString::fromUtf8(dica)) << a->text().toStdString();
        // An enabled command's hint is its name; a disabled one's also says why.
        if (a->isEnabled()) {
            EXPECT_EQ(a->toolTip(), a->text());
        } else {
            EXPECT_TRUE(a->toolTip().startsWith(a->text() + QStringLiteral(": ")))
                << a->toolTip().toStdString();
            // The 2 is the length of ": ", so this fails when the separator is there with no
            // reason after it.
            EXPECT_GT(a->toolTip().size(), a->text().size() + 2);
        }
    }
    EXPECT_EQ(textos, QStringList({"Declarar CIOT", "Consultar retorno", "Encerrar tentativa",
                                   "Cancelar CIOT", "Encerrar CIOT"}));
    // Never deleted, one row at a time, nothing exported.
    EXPECT_FALSE(l.cad_Excluir->isVisible());
    EXPECT_FALSE(l.cad_MarcarTudo->isVisible());
    // The list was opened with every right, so a disabled delete shows that AbrirComDependencias
    // took that right away.
    EXPECT_FALSE(l.cad_Excluir->isEnabled());
    EXPECT_FALSE(l.men_Exportar->menuAction()->isEnabled());
    // The toolbar's order and every visible button in view at 1366 pixels.
    QStringList ordem;
    for (QAction* a : l.BarraFerramenta->actions()) {
        if (a->isVisible() && !a->isSeparator()) {
            ordem.append(a->text());
            QWidget* w = l.BarraFerramenta->widgetForAction(a);
            // Fatal, unlike the checks around it, because the widget is dereferenced on the next
            // lines.
            ASSERT_NE(w, nullptr) << a->text().toStdString();
            EXPECT_TRUE(w->isVisible()) << a->text().toStdString();
            // The button's right edge is mapped to the window's coordinates. A button pushed into
            // the toolbar's overflow would already fail the visibility check above.
            EXPECT_LE(w->mapTo(&l, QPoint(w->width(), 0)).x(), 1366) << a->text().toStdString();
        }
    }
    // The base's actions come first and the five CIOT ones last, as the constructor adds them to
    // the end of the bar. The hidden delete and mark-all actions are left out.
    EXPECT_EQ(ordem, QStringList({"Fechar", "Agrupar", "Contrair grupo", "Expandir grupos", "Novo",
                                  "Abrir ficha", "Atualizar", "Exportar", "Declarar CIOT",
                                  "Consultar retorno", "Encerrar tentativa", "Cancelar CIOT",
                                  "Encerrar CIOT"}));
    // The search filters the list by code, situation or channel.
    QTest::keyClicks(l.edBusca, "rascunho");
    // Return applies the search. The lower-case text still finds the draft, whose situation is
    // stored as RASCUNHO.
    QTest::keyClick(l.edBusca, Qt::Key_Return);
    EXPECT_EQ(l.Lista.RecordCount(), 1);
    // Without clearing, the next word would be typed after the first and the search would be for
    // "rascunhoefrete".
    l.edBusca->clear();
    QTest::keyClicks(l.edBusca, "efrete");
    QTest::keyClick(l.edBusca, Qt::Key_Return);
    EXPECT_EQ(l.Lista.RecordCount(), 0);
}

// Without the operators' addresses nothing reaches a channel: the list says so and where they
// are set; with them it says nothing.
TEST_F(CIOTManutencaoTest, AListaDizQuandoOsEnderecosDasOperadorasFaltam) {
    // Changed before the opening, because the notice is worked out from the path inside
    // AbrirComDependencias.
    dependencias.ArquivoServicos.clear();
    AbrirLista();
    EXPECT_EQ(
        lista->lbStatusMensagem->text(),
        QString::fromUtf8("Endereços das operadoras de CIOT não configurados nesta estação: "
                          "informe o arquivo em config.ini, seção [CIOT], chave ArquivoServicos."));
    EXPECT_TRUE(lista->lbStatusMensagem->isVisible());
    dependencias.ArquivoServicos = QStringLiteral("/opt/backoffice/CIOTServicos.ini");
    // A new window is needed: the one already open made its copy of the services with the empty
    // path.
    AbrirLista();
    EXPECT_TRUE(lista->lbStatusMensagem->text().isEmpty());
}

// Builds one row for each rule that decides the buttons, then goes through the rows twice, first
// with every right and then without the right to edit.
TEST_F(CIOTManutencaoTest, EstadoDosBotoesPorLinhaEDireitos) {
    const qint64 rascunho = Operacao();
    const qint64 confirmada = Operacao("CONFIRMADO");
    const qint64 cancelada = Operacao("CANCELADO");
    const qint64 tac = Operacao();
    // Apart from the modality this row equals the first draft, so the difference between "1110000"
    // and "1100000" comes from the modality alone.
    conexao->ExecSQL("update TBCIOT_OPERACAO set MODALIDADE = 'TAC_AGREGADO' where ID_OPERACAO = ?",
                     {tac});
    // A pending declaration: reserved by a transmission without an answer.
    const qint64 pendente = Operacao();
    {
        // Read back from the repository so that the save below updates the stored operation
        // instead of creating another.
        TRascunhoCIOT r = dependencias.Operacoes->Buscar(pendente);
        TDadosDeclaracaoCIOT d;
        d.CanalExibido = "ANTT";
        d.ANTT.ConfirmouPagamento = true;
        TRascunhoCIOTGravado g;
        // The callback answers yes to whatever the flow asks, so the declaration goes as far as
        // the channel.
        GravarEDeclararCIOT(
            *dependencias.Gravacao, dependencias.Envios(), r, {usuarios.completo, true, true}, d,
            [](const QString&) { return true; }, g);
        // The reservation is what makes the attempt pending. If it is missing, the cases below
        // mean nothing, hence the fatal check.
        ASSERT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 1);
    }
    AbrirLista();
    struct Caso {
        qint64 id;
        const char* botoes;  // Novo, ficha, declarar, consultar, tentativa, cancelar, encerrar
    };
    // The confirmed row trades declaring for cancelling and closing. The pending one is still a
    // draft, yet its attempt replaces declaring with the query and the settlement.
    const Caso casos[] = {
        {rascunho, "1110000"}, {confirmada, "1100011"}, {cancelada, "1100000"},
        {tac, "1100000"},      {pendente, "1101100"},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(Selecionar(c.id));
        EXPECT_EQ(Botoes(), c.botoes) << c.id;
    }
    // The pending operation is the last case of the loop, so its row is still the current one.
    EXPECT_EQ(Celula("ESTADO_TENTATIVA"), "A_CONFERIR");
    // "Declarar CIOT" disabled says why in its hint.
    const std::pair<qint64, const char*> dicas[] = {
        {rascunho, "Declarar CIOT"},
        {confirmada,
         "Declarar CIOT: Só uma operação na situação RASCUNHO permite este comando; esta está "
         "CONFIRMADO."},
        {tac,
         "Declarar CIOT: A modalidade TAC_AGREGADO não é declarada por esta lista; só Lotação e "
         "Fracionada."},
        {pendente,
         "Declarar CIOT: A operação tem uma tentativa pendente: use \"Consultar retorno\" ou "
         "\"Encerrar tentativa\" antes."},
    };
    for (const auto& [id, dica] : dicas) {
        ASSERT_TRUE(Selecionar(id));
        EXPECT_EQ(lista->btnDeclarar->toolTip(), QString::fromUtf8(dica)) << id;
    }

    // Without the edit right the rules do not matter.
    AbrirLista({TAcaoCadastroSimples::csIncluir});
    // The same five rows now give one result: Novo depends on the right to include, and everything
    // else needs the right to edit.
    for (const Caso& c : casos) {
        ASSERT_TRUE(Selecionar(c.id));
        EXPECT_EQ(Botoes(), "1000000") << c.id;
        EXPECT_EQ(lista->btnDeclarar->toolTip(),
                  QString::fromUtf8("Declarar CIOT: Seu usuário não tem o direito de alterar "
                                    "operações de CIOT."));
    }
    // The commands check again where they run.
    lista->ConsultarClick();
    lista->EditarClick();
    EXPECT_EQ(lista->Ficha(), nullptr);
    // A refused command stays silent: no tab opens and no message is shown.
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());
}

TEST_F(CIOTManutencaoTest, FichaAbertaPelaListaEGravadaNaMesmaOperacao) {
    // Two operations, so that coming back to the right row can be told from merely landing on the
    // first.
    const qint64 outra = Operacao();
    const qint64 id = Operacao();
    TfrmCIOTManutencao& l = AbrirLista();
    ASSERT_TRUE(Selecionar(outra));

    // "Novo": an empty draft; cancelling it comes back to the list.
    l.cad_Novo->trigger();
    ASSERT_NE(l.Ficha(), nullptr);
    // A draft that has not been stored has no id yet, which is why closing it makes FecharFicha
    // skip the reload.
    EXPECT_EQ(l.Ficha()->Operacao(), 0);
    EXPECT_FALSE(l.btnDeclarar->isEnabled());
    // "Declarar CIOT" with a tab open does nothing.
    l.DeclararClick();
    // The tab is the same after the refused command, and its id is still 0: the selected row's
    // operation was not loaded over it.
    TfrmCIOTCadastro* aberta = l.Ficha();
    EXPECT_EQ(aberta->Operacao(), 0);
    aberta->btCancela->click();
    EXPECT_EQ(l.Ficha(), nullptr);

    // A double click opens the row's operation; a save closes it on the same operation.
    ASSERT_TRUE(Selecionar(id));
    // Emits the grid's signal in place of a mouse double click, which would depend on where the
    // row is drawn.
    emit l.gridDados->duploClique();
    ASSERT_NE(l.Ficha(), nullptr);
    EXPECT_EQ(l.Ficha()->Operacao(), id);
    EXPECT_EQ(l.Ficha()->edPlaca->text(), "ABC1D23");
    l.Ficha()->edPlaca->setText("XYZ9K88");
    // F12 confirms the tab from the keyboard. The save callback given in AbrirFicha then stores
    // the draft and closes the tab, so a null Ficha below means that the save was accepted.
    QTest::keyClick(l.Ficha(), Qt::Key_F12);
    EXPECT_EQ(l.Ficha(), nullptr) << Mensagens().join('\n').toStdString();
    EXPECT_EQ(l.lbStatusMensagem->text(), QString::fromUtf8("Operação gravada."));
    EXPECT_EQ(l.OperacaoAtual(), id);
    // Asks the database and not the form, since the tab is already closed and the list has no
    // column for the plate.
    EXPECT_EQ(conexao
                  ->ExecScalar("select PLACA from TBCIOT_VEICULO where ID_OPERACAO = ? and "
                               "TIPO_UNIDADE = 'TRACAO'",
                               {id})
                  .toString()
                  .trimmed(),
              "XYZ9K88");

    // "Declarar CIOT" opens the tab on its declaration page.
    l.btnDeclarar->trigger();
    ASSERT_NE(l.Ficha(), nullptr);
    EXPECT_EQ(l.Ficha()->pgCIOT->currentWidget(), l.Ficha()->tbsDeclaracao);
    EXPECT_EQ(l.Ficha()->btDeclararANTT->text(), QString::fromUtf8("Declarar em homologação"));
    l.Ficha()->btCancela->click();

    // "Abrir ficha" as well.
    l.cad_Editar->trigger();
    ASSERT_NE(l.Ficha(), nullptr);
    // The page left open by the declaration does not carry over, because a new form is created for
    // each opening.
    EXPECT_EQ(l.Ficha()->pgCIOT->currentWidget(), l.Ficha()->tbsIdentificacao);
    l.Ficha()->btCancela->click();
    EXPECT_EQ(l.OperacaoAtual(), id);
}

// Follows one operation through its life: a declaration without an answer, its confirmation by
// query, a cancellation without an answer and the user's settlement of it.
TEST_F(CIOTManutencaoTest, ConsultarRetornoEEncerrarTentativa) {
    // A declaration without an answer, settled by the operator's query; another draft beside
    // it, the grid sorted by situation.
    const qint64 id = Operacao();
    Operacao();
    TfrmCIOTManutencao& l = AbrirLista();
    // Column 4, counting from 0, is SITUACAO. Sorting by it is what makes the row move when the
    // situation changes.
    ASSERT_TRUE(l.gridDados->Ordenar(4));
    ASSERT_TRUE(Selecionar(id));
    l.btnDeclarar->trigger();
    ASSERT_NE(l.Ficha(), nullptr);
    Pagamento(*l.Ficha());
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    exibidor->ResponderDialogo(framework::mrYes);
    l.Ficha()->btDeclararANTT->click();
    // The button turned off shows that the attempt was reserved although no answer came.
    ASSERT_FALSE(l.Ficha()->btDeclararANTT->isEnabled());
    l.Ficha()->btCancela->click();
    EXPECT_EQ(l.OperacaoAtual(), id);
    EXPECT_EQ(Celula("ESTADO_TENTATIVA"), "A_CONFERIR");
    // Emptied so that the next checks count the dialogs of the next command alone.
    exibidor->Dialogos.clear();

    // The operator unreachable: the outcome in the status bar, still pending, the row kept.
    l.btnConsultar->trigger();
    // A query without a result is not an error: the outcome arrives as a return value and goes to
    // the status bar, not through the exception's dialog.
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join('\n').toStdString();
    EXPECT_FALSE(l.lbStatusMensagem->text().isEmpty());
    EXPECT_EQ(canal->log.count("consultar"), 1);
    EXPECT_EQ(Celula("ESTADO_TENTATIVA"), "A_CONFERIR");
    EXPECT_EQ(l.OperacaoAtual(), id);
    EXPECT_TRUE(l.btnConsultar->isEnabled());
    exibidor->Dialogos.clear();

    canal->consulta = Confirma;
    // Taken before the command, to prove below that the row moved in the view.
    const int linhaAntes = l.gridDados->Visao()->currentIndex().row();
    l.btnConsultar->trigger();
    EXPECT_EQ(Mensagens(), QStringList({"Aviso ao transportador: " + kAviso}));
    // "CONFIRMADO" sorts before "RASCUNHO": the row moved and stays the current one.
    EXPECT_EQ(l.OperacaoAtual(), id);
    const int linha = l.gridDados->Visao()->currentIndex().row();
    EXPECT_NE(linha, linhaAntes);
    // The view's row and the dataset's record differ once the grid is sorted. PosicaoTabela
    // translates the first into the second, and both must point to the same operation.
    EXPECT_EQ(l.gridDados->Modelo()->PosicaoTabela(linha), l.Lista.RecNo());
    EXPECT_EQ(Celula("SITUACAO"), "CONFIRMADO");
    EXPECT_EQ(Celula("CIOT"), "123456789012");
    EXPECT_TRUE(Celula("ESTADO_TENTATIVA").isEmpty());
    EXPECT_FALSE(l.lbStatusMensagem->text().isEmpty());
    EXPECT_EQ(Botoes(), "1100011");

    // A cancellation left without an answer; the operator's portal shows it registered.
    exibidor->Dialogos.clear();
    // From here the channel gives no answer to a sending, which leaves the cancellation pending.
    canal->resposta = nullptr;
    // Must be set up before the trigger: the dialog blocks inside it, and the function runs while
    // the dialog is open.
    testsupport::QuandoModal<TfrmCIOTEventoCadastro>([](TfrmCIOTEventoCadastro& d) {
        d.edMotivo->setFocus();
        QTest::keyClicks(d.edMotivo, "Carga desistida pelo contratante");
        d.btConfirma->click();
    });
    l.btnCancelarCIOT->trigger();
    EXPECT_EQ(l.OperacaoAtual(), id);
    ASSERT_EQ(Celula("ESTADO_TENTATIVA"), "A_CONFERIR") << Mensagens().join('\n').toStdString();
    // The operation is still CONFIRMADO, but the pending attempt takes away cancelling and closing
    // until it is settled.
    EXPECT_EQ(Botoes(), "1101100");
    // Checks what reached the channel, so the reason is followed from the dialog through the
    // sending flow.
    EXPECT_EQ(canal->preparada.Acao, TAcaoEnvioCIOT::aeCancelar);
    EXPECT_EQ(canal->preparada.Motivo, "Carga desistida pelo contratante");

    // Cancel (the default) decides nothing.
    exibidor->Dialogos.clear();
    // No answer is queued this time, so the dialog takes its default button.
    l.btnEncerrarTentativa->trigger();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              "O portal da operadora mostra o cancelamento do CIOT 123456789012 registrado?");
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "CIOT");
    EXPECT_EQ(Celula("ESTADO_TENTATIVA"), "A_CONFERIR");
    // Yes: registered, the row shows the cancellation.
    exibidor->ResponderDialogo(framework::mrYes);
    l.btnEncerrarTentativa->trigger();
    EXPECT_EQ(l.OperacaoAtual(), id);
    EXPECT_EQ(Celula("SITUACAO"), "CANCELADO");
    EXPECT_TRUE(Celula("ESTADO_TENTATIVA").isEmpty());
    EXPECT_EQ(Botoes(), "1100000");
    EXPECT_FALSE(l.lbStatusMensagem->text().isEmpty());
    // Settling the attempt also releases its reservation, without which the operation would still
    // count as pending.
    EXPECT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 0);
}

// Runs the dialog by itself, with no list and no services: first what it shows for each action and
// what "Voltar" returns, then the values of a confirmed one.
TEST_F(CIOTManutencaoTest, DialogoDoEvento) {
    struct Caso {
        TAcaoEnvioCIOT acao;
        bool peso;
        QList<TManifestoVinculadoCIOT> vinculos;
        const char* titulo;
        const char* botao;
        bool motivo;
        bool pesoVisivel;
        QString manifestos;
    };
    // The first case asks for a cancellation with the weight required and expects it hidden; the
    // last closes without a weight, so neither editor is in view.
    const Caso casos[] = {
        {TAcaoEnvioCIOT::aeCancelar,
         true,
         {},
         "Cancelar CIOT 123456789012",
         "Cancelar CIOT",
         true,
         false,
         "Nenhum MDF-e vinculado."},
        {TAcaoEnvioCIOT::aeEncerrar,
         true,
         {{7, 1, "E"}},
         "Encerrar CIOT 123456789012",
         "Encerrar CIOT",
         false,
         true,
         QString::fromUtf8("MDF-e 7 / série 1 — situação E")},
        {TAcaoEnvioCIOT::aeEncerrar,
         false,
         {{7, 1, "E"}, {8, 2, "F"}},
         "Encerrar CIOT 123456789012",
         "Encerrar CIOT",
         false,
         false,
         QString::fromUtf8("MDF-e 7 / série 1 — situação E\nMDF-e 8 / série 2 — situação F")},
    };
    for (const Caso& c : casos) {
        // Starts from values that are not empty, so the checks after "Voltar" prove that Confirmar
        // cleared them.
        QString motivo = "x";
        platform::base::Currency peso = Valor("9");
        // The case is captured by reference, which holds because Confirmar returns only after the
        // dialog has closed, within the same turn of the loop.
        testsupport::QuandoModal<TfrmCIOTEventoCadastro>([&c](TfrmCIOTEventoCadastro& d) {
            EXPECT_EQ(d.windowTitle(), "Evento do CIOT");
            EXPECT_EQ(d.lbDescTela->text(), c.titulo);
            EXPECT_EQ(d.btConfirma->text(), c.botao);
            EXPECT_EQ(d.btCancela->text(), "Voltar");
            EXPECT_EQ(d.edMotivo->isVisible(), c.motivo);
            EXPECT_EQ(d.edPeso->isVisible(), c.pesoVisivel);
            EXPECT_EQ(d.edManifestos->toPlainText(), c.manifestos);
            EXPECT_TRUE(d.edManifestos->isReadOnly());
            d.btCancela->click();
        });
        EXPECT_FALSE(TfrmCIOTEventoCadastro::Confirmar(nullptr, c.acao, "123456789012", c.peso,
                                                       c.vinculos, motivo, peso));
        EXPECT_TRUE(motivo.isEmpty());
        EXPECT_EQ(peso, platform::base::Currency());
    }
    // Confirmed: the reason as typed (two lines, at most 500 characters) and the weight.
    QString motivo;
    platform::base::Currency peso;
    testsupport::QuandoModal<TfrmCIOTEventoCadastro>([](TfrmCIOTEventoCadastro& d) {
        d.edMotivo->setFocus();
        QTest::keyClicks(d.edMotivo, "Viagem");
        QTest::keyClick(d.edMotivo, Qt::Key_Return);
        QTest::keyClicks(d.edMotivo, "desfeita");
        // Return in the memo broke the line; had it confirmed the dialog, the window would no
        // longer be visible here.
        EXPECT_TRUE(d.isVisible());
        d.btConfirma->click();
    });
    EXPECT_TRUE(TfrmCIOTEventoCadastro::Confirmar(nullptr, TAcaoEnvioCIOT::aeCancelar, "1", false,
                                                  {}, motivo, peso));
    EXPECT_EQ(motivo, "Viagem\ndesfeita");
    testsupport::QuandoModal<TfrmCIOTEventoCadastro>([](TfrmCIOTEventoCadastro& d) {
        // Set by code and not typed, yet the limit applies: the handler listens to textChanged, so
        // 520 characters are down to 500 by the next line.
        d.edMotivo->setPlainText(QString(520, QLatin1Char('a')));
        EXPECT_EQ(d.edMotivo->toPlainText().size(), 500);
        d.edPeso->setFocus();
        // Selects the initial zero so that the typed figure replaces it instead of being added to
        // it.
        d.edPeso->selectAll();
        QTest::keyClicks(d.edPeso, "12345,5");
        EXPECT_EQ(d.edPeso->value(), 12345.5);
        // The comma is the decimal mark and the dot groups thousands, with two decimals filled in:
        // 12345.5 is shown as 12.345,50.
        EXPECT_EQ(d.edPeso->textFromValue(12345.5), "12.345,50");
        d.btConfirma->click();
    });
    EXPECT_TRUE(TfrmCIOTEventoCadastro::Confirmar(nullptr, TAcaoEnvioCIOT::aeEncerrar, "1", true,
                                                  {}, motivo, peso));
    // The typed weight comes back as a Currency with the same value, so the conversion from double
    // changed nothing.
    EXPECT_EQ(peso, Valor("12345,5"));
}

}  // namespace
}  // namespace transport
