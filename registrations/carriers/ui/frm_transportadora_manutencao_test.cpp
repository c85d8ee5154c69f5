/*
 * Drives the carrier list, its edit tab and the search dialog as a user would, against a test
 * database. The inherited fixture supplies the database, the Internet switch, the postal-code
 * replies and a recorder that answers dialogs, while this one inserts carriers and opens them for
 * editing. Answers and replies have to be prepared before the click that uses them. Checks look at
 * three places: the widgets, the session's values not yet saved, and the stored rows.
 */
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"

#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/suppliers/testing/janelas_fornecedores_teste.h"
#include "registrations/suppliers/ui/frm_cep_busca.h"
#include "testsupport/janela_modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace registrations {
namespace {

class JanelasTransportadorasTest : public teste::JanelasFornecedoresTest {
protected:
    // The list goes first, while the inherited fixture its windows rely on is still up. The
    // session factory belongs to the class, not to the window, so one left set would reach the
    // next test.
    void TearDown() override {
        lista.reset();
        TfrmTransportadoraManutencao::DefinirFabricaSessao({});
        teste::JanelasFornecedoresTest::TearDown();
    }
    // Inserts a carrier directly, past the edit tab and its checks. State and city are fixed to MG
    // and Belo Horizonte, which the state-change test counts on. Without a document the
    // registration is left null too.
    static int Transportadora(const QString& nome, const QVariant& documento = {},
                              const QString& pessoa = "F") {
        // Taking the code from the generator keeps it from clashing with other carriers numbered
        // the same way.
        const int codigo =
            banco->Scalar("select gen_id(GEN_TBTRANSPORTADORA_ID, 1) from RDB$DATABASE").toInt();
        banco->Exec(
            "insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL, TRA_CNPJCPF, "
            "TRA_INSCESTRG, TRA_TPPESSOA, TRA_ENDUF, TRA_ENDCIDADE) values (:C, :N, :D, :I, :P, "
            "'MG', 'Belo Horizonte')",
            {codigo, nome, documento, documento.isNull() ? QVariant() : QVariant("0623079040081"),
             pessoa});
        return codigo;
    }
    // Opens the tab for a carrier, or for a new one when the code is 0. The list is created on the
    // first call and reused afterwards. The reference is good just until the tab is saved or
    // cancelled, when the list lets go of its editor.
    TfrmTransportadoraCadastro& Editar(int codigo) {
        if (!lista) {
            lista.reset(framework::TfrmBasicaManutencao::AbrirJanela<TfrmTransportadoraManutencao>(
                nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
            // The unique_ptr owns the window; if closing also deleted it, it would be freed twice.
            lista->setAttribute(Qt::WA_DeleteOnClose, false);
        }
        // The row may have been inserted after the list was loaded, and EditarClick works on the
        // selected one, so the reload fetches it and selects it.
        lista->RecarregarLista(codigo);
        if (codigo == 0)
            lista->NovoClick();
        else
            lista->EditarClick();
        // A googletest ASSERT needs a function returning void, so this one can just record the
        // failure, along with the messages shown.
        EXPECT_NE(lista->Editor(), nullptr) << Mensagens().join(" | ").toStdString();
        return *lista->Editor();
    }
    std::unique_ptr<TfrmTransportadoraManutencao> lista;
};

TEST_F(JanelasTransportadorasTest, ListAndANewCarrierWithAVehicleSaved) {
    const int t = Transportadora("TRANSPORTES LISTADOS", "11222333000181", "J");
    auto& e = Editar(t);
    auto* modelo = lista->gridDados->Visao()->model();
    QStringList titulos;
    for (int c = 0; c < modelo->columnCount(); ++c)
        titulos << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos,
              QStringList({"Código", "Razão Social", "CNPJ / CPF", "Fone", "Cidade", "UF"}));
    EXPECT_EQ(lista->windowTitle(), "Transportadoras");
    // The tab has to fit a 1366 by 768 screen with 150 pixels of height set aside, so it may ask
    // for 618 at most.
    EXPECT_LE(e.sizeHint().width(), 1366);
    EXPECT_LE(e.sizeHint().height(), 768 - 150);
    e.btCancela->click();

    // Read before the save, so that the check below sees exactly one increase.
    const auto versao = VersaoListaTransportadoras();
    auto& n = Editar(0);
    Digitar(n.edtRazaoSocial, "nova transportadora");
    Digitar(n.edtFone, "3133334444");
    // The event is sent straight to the grid, so the test does not depend on the window really
    // getting the focus.
    QFocusEvent foco(QEvent::FocusIn);
    QApplication::sendEvent(n.grdVeiculos, &foco);
    ASSERT_EQ(n.grdVeiculos->rowCount(), 1) << "entering the empty grid starts a vehicle";
    // Typed in lower case on purpose: the stored plate below is expected in capitals.
    n.grdVeiculos->item(0, 0)->setText("abc1d23");
    n.btConfirma->click();
    ASSERT_EQ(lista->Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(VersaoListaTransportadoras(), versao + 1);
    // After the save the list stands on the new carrier, which is how the test learns the
    // generated code.
    const int novo = lista->CodigoSelecionado();
    EXPECT_EQ(banco
                  ->Scalar("select TRA_FONE from TBTRANSPORTADORA where TRA_IDTRANSPORTADORA "
                           "= :T",
                           {novo})
                  .toString(),
              "3133334444");
    // The state was never typed, so this also checks that a new vehicle starts with MG.
    EXPECT_EQ(banco
                  ->Scalar("select TCAR_PLACA || '/' || TCAR_UF from TBTRANSPCARRO where "
                           "TCAR_IDTRANSPORTADORA = :T",
                           {novo})
                  .toString(),
              "ABC1D23/MG");
}

// Changing the person type treats the document in two ways: a new carrier keeps what was typed, a
// stored one loses both document and registration.
TEST_F(JanelasTransportadorasTest, PersonTypeAndStateChangeAsForSuppliers) {
    auto& n = Editar(0);
    EXPECT_EQ(n.Rotulo("TRA_CNPJCPF"), "CPF *");
    // Eleven digits, a natural person's document. They are still in the session after the switch
    // to a company.
    Digitar(n.edtCNPJCPF, "52998224725");
    n.chkPessoaJuridica->setChecked(true);
    EXPECT_EQ(n.Rotulo("TRA_CNPJCPF"), "CNPJ *");
    EXPECT_EQ(n.Rotulo("TRA_INSCESTRG"), "Insc.Estadual *");
    EXPECT_EQ(n.Sessao().Valor("TRA_TPPESSOA").toString(), "J");
    EXPECT_EQ(n.Sessao().Valor("TRA_CNPJCPF").toString(), "52998224725") << "a new carrier";
    n.btCancela->click();

    const int t = Transportadora("COM DOCUMENTO", "11222333000181", "J");
    auto& e = Editar(t);
    EXPECT_TRUE(e.chkPessoaJuridica->isChecked());
    // The stored 14 digits come back through the company mask, so the punctuation is display only.
    EXPECT_EQ(e.edtCNPJCPF->text(), "11.222.333/0001-81");
    e.chkPessoaJuridica->setChecked(false);
    EXPECT_EQ(e.Rotulo("TRA_INSCESTRG"), "Identidade (RG) *");
    EXPECT_TRUE(e.Sessao().Valor("TRA_CNPJCPF").isNull());
    EXPECT_TRUE(e.Sessao().Valor("TRA_INSCESTRG").isNull());

    EXPECT_EQ(e.cbCidade->currentText(), "Belo Horizonte");
    // Choosing another state empties the city and swaps the list of cities. findText gives -1 for
    // a missing entry, hence the comparisons with 0.
    e.cbUF->setCurrentIndex(e.cbUF->findData("SP"));
    EXPECT_TRUE(e.Sessao().Valor("TRA_ENDCIDADE").isNull());
    EXPECT_GE(e.cbCidade->findText("São Paulo"), 0);
    EXPECT_LT(e.cbCidade->findText("Belo Horizonte"), 0);
    e.btCancela->click();
}

// The two lookups differ in one point: the postal-code query leaves the typed code alone, while
// the street search writes the code it found.
TEST_F(JanelasTransportadorasTest, AddressButtonsFillTheAddressAndOnlyTheStreetSearchTheCode) {
    const int t = Transportadora("ENDERECADA");
    auto& e = Editar(t);
    // The list passes a lookup to the tab, so the button is enabled here, unlike in a tab opened
    // without one.
    EXPECT_TRUE(e.btnConsultarCep->isEnabled());
    internet = false;
    e.btnConsultarCep->click();
    // Stops the test if no dialog came up, before the first message is read.
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(Mensagens()[0],
              "Computador não está conectado a internet, não é possivel efetuar a consulta.");
    internet = true;
    // Forgets the refusal, so the check after the query counts new messages only.
    exibidor->Dialogos.clear();
    Responder(200, teste::kEnderecoCEP);
    Digitar(e.edtCEP, "30160-011");
    e.btnConsultarCep->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(e.Sessao().Valor("TRA_ENDERECO").toString(), "RUA DA BAHIA");
    EXPECT_EQ(e.Sessao().Valor("TRA_ENDBAIRRO").toString(), "CENTRO");
    EXPECT_EQ(e.Sessao().Valor("TRA_ENDCIDADE").toString(), "BELO HORIZONTE");
    EXPECT_EQ(e.Sessao().Valor("TRA_ENDCEP").toString(), "30160-011") << "the typed code stays";

    // Both the reply and the choice are set up first, because the search runs within the click.
    // Afterwards 30160-011 has become 01001000 and the state has gone from MG to SP.
    Responder(200, teste::kPracaDaSe);
    EscolherPracaDaSe();
    e.btnBuscarLogradouro->click();
    EXPECT_EQ(e.Sessao().Valor("TRA_ENDCEP").toString(), "01001000");
    EXPECT_EQ(e.Sessao().Valor("TRA_ENDUF").toString(), "SP");
    EXPECT_EQ(e.Sessao().Valor("TRA_ENDERECO").toString(), "PRACA DA SE");
    EXPECT_EQ(e.edtCEP->text(), "01001000");
    e.btCancela->click();
}

TEST_F(JanelasTransportadorasTest, DeletingAVehicleAsksWithTheUserName) {
    // The name is needed because the question below begins with it.
    IniciarUsuario("MOTORISTA");
    const int t = Transportadora("COM CARRO");
    banco->Exec(
        "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_UF) values "
        "('CAR1234', :T, 'MG')",
        {t});
    auto& e = Editar(t);
    ASSERT_EQ(e.grdVeiculos->rowCount(), 1);
    // Deletion applies to the current row, so one has to be chosen.
    e.grdVeiculos->setCurrentCell(0, 0);
    exibidor->ResponderDialogo(framework::mrNo);
    e.btnExcluirCarro->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Excluir");
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              "MOTORISTA, deseja realmente excluir o registro selecionado?");
    // Answering no leaves the vehicle in the session. After the yes below the grid is empty, and
    // the table is checked once the tab has been confirmed.
    EXPECT_EQ(e.Sessao().QuantidadeVeiculos(), 1);
    exibidor->ResponderDialogo(framework::mrYes);
    e.btnExcluirCarro->click();
    EXPECT_EQ(e.grdVeiculos->rowCount(), 0);
    e.btConfirma->click();
    EXPECT_EQ(lista->Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(
        banco->Scalar("select count(*) from TBTRANSPCARRO where TCAR_IDTRANSPORTADORA = :T", {t})
            .toInt(),
        0);

    // Deleting the carrier asks first.
    exibidor->Dialogos.clear();
    exibidor->ResponderDialogo(framework::mrYes);
    // Selects the carrier again, since ExcluirClick acts on the selected row.
    lista->RecarregarLista(t);
    lista->ExcluirClick();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem, "Excluir a transportadora e seus veículos?");
    // A query without rows gives a null value, which here means that the carrier is gone.
    EXPECT_TRUE(banco
                    ->Scalar("select TRA_IDTRANSPORTADORA from TBTRANSPORTADORA where "
                             "TRA_IDTRANSPORTADORA = :T",
                             {t})
                    .isNull());
}

TEST_F(JanelasTransportadorasTest, AnUnconfirmedDeletionBlocksTheListUntilRefreshed) {
    const int t = Transportadora("SEM RESPOSTA");
    // Opened and cancelled just to create the list and leave it on this carrier.
    Editar(t).btCancela->click();
    // Replaced after the edit tab is closed, so the session whose answer gets lost is the one used
    // for the deletion.
    TfrmTransportadoraManutencao::DefinirFabricaSessao([] {
        return std::make_unique<teste::TSessaoSemResposta<TTransportadoraSessaoFireDAC>>(
            framework::kDefinicaoConexao);
    });
    exibidor->Dialogos.clear();
    exibidor->ResponderDialogo(framework::mrYes);
    lista->ExcluirClick();
    EXPECT_TRUE(lista->ExclusaoIndeterminada());
    EXPECT_EQ(lista->lbStatusMensagem->text(),
              "A exclusão segue sem confirmação. Atualize a lista.");
    // The first dialog is the question, the second the error. The count is asserted so that index
    // 1 exists.
    ASSERT_EQ(exibidor->Dialogos.size(), 2) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(exibidor->Dialogos[1].Titulo, "Transportadoras");
    EXPECT_TRUE(exibidor->Dialogos[1].Mensagem.contains("conexão perdida"));
    // While the result is unknown, neither a new carrier nor another deletion can be started.
    EXPECT_FALSE(lista->cad_Novo->isEnabled());
    EXPECT_FALSE(lista->cad_Excluir->isEnabled());

    // Refreshing lifts the block, because the reloaded rows show what really happened. Find
    // returning -1 below means the carrier was deleted although the answer was lost, which is why
    // the state was unknown and not failed.
    lista->AtualizarClick();
    EXPECT_FALSE(lista->ExclusaoIndeterminada());
    EXPECT_EQ(lista->lbStatusMensagem->text(),
              "Lista atualizada. Confira o registro antes de tentar excluir novamente.");
    EXPECT_EQ(lista->Lista.Find({"TRA_IDTRANSPORTADORA"}, {t}), -1) << "the commit went through";
}

TEST_F(JanelasTransportadorasTest, TheSearchFiltersWhileTypingWithoutAskingAgain) {
    const int a = Transportadora("RAPIDO NORTE");
    const int b = Transportadora("RAPIDO SUL");
    Transportadora("LENTO");
    TfrmTransportadoraBusca busca;
    busca.Carregar();
    // Counted instead of assumed to be three, as the table may hold other carriers.
    const int todas = busca.Dados.RecordCount();
    // With the table emptied, a search that queried again would find nothing, so the two matches
    // below can come from memory alone.
    banco->Exec("delete from TBTRANSPORTADORA");
    busca.edtBusca->setText("rapido");
    ASSERT_EQ(busca.Dados.RecordCount(), 2) << "filtered in memory";
    QStringList codigos;
    // The order of the matches is not part of the check; column 0 of the rows is the code.
    for (int i = 0; i < busca.Dados.RecordCount(); ++i)
        codigos << busca.Dados.ValueAt(i, 0).toString();
    EXPECT_TRUE(codigos.contains(QString::number(a)) && codigos.contains(QString::number(b)));
    // The code matches as a whole number and none of the three names inserted here holds a digit,
    // so a single row is left.
    busca.edtBusca->setText(QString::number(b));
    ASSERT_EQ(busca.Dados.RecordCount(), 1);
    // Clearing the box brings back the full count, although the rows no longer exist in the
    // database.
    busca.edtBusca->setText("");
    EXPECT_EQ(busca.Dados.RecordCount(), todas);
    busca.edtBusca->setText("nenhuma assim");
    EXPECT_EQ(busca.Dados.RecordCount(), 0);
    EXPECT_EQ(busca.lbGradeVazia->text(), "Nenhuma transportadora encontrada");
}

}  // namespace
}  // namespace registrations
