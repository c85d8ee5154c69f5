/*
 * Drives the customer list window and its embedded edit card through their own widgets, then
 * compares captions, messages and enabled states with what the database holds. Rows are inserted
 * before the list is opened or refreshed, and a dialog's answer is queued before the action that
 * raises it, since the click runs straight through the question. Dialogs pile up in a shared
 * recorder, so tests clear it before counting or indexing again. Lost replies are simulated by
 * swapping the static persistence factory while the window is already open, after which further
 * blocks, marks and cards meet the fault.
 */
#include "registrations/customers/ui/frm_cliente_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/core/fluxo_gravacao_ficha_cliente.h"
#include "registrations/customers/store/persistencia_ficha_cliente.h"
#include "registrations/customers/testing/janelas_clientes_teste.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace registrations {
namespace {

using framework::TPermissoesCadastroSimples;
using A = framework::TAcaoCadastroSimples;

using FrmClienteManutencaoTest = teste::JanelasClientesTest;
using teste::TPersistenciaSemResposta;

TEST_F(FrmClienteManutencaoTest, ListColumnsSearchFieldsMenuAndFirearms) {
    const int maria = Cliente("MARIA", "52998224725");
    // The quick search below types 33334444, this number without its leading 31, so the match has
    // to work inside the phone and not just from its start.
    banco->Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (:C, '3133334444', "
        "'R')",
        {maria});
    // The order matters: the first pass needs a database without the company row, and the row
    // inserted in the second pass is not taken back inside the loop.
    for (const bool armas : {false, true}) {
        SCOPED_TRACE(armas);
        if (armas)
            banco->Exec(
                "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_COMERCIALIZA_ARMAS_FOGO) values (1, "
                "'S')");
        auto& j = Abrir();
        EXPECT_EQ(j.windowTitle(), "Clientes");
        EXPECT_EQ(j.edBusca->placeholderText(), "Buscar por código, nome ou CPF/CNPJ");
        auto* cabecalho = j.gridDados->Visao()->model();
        QStringList titulos;
        for (int c = 0; c < cabecalho->columnCount(); ++c)
            titulos << cabecalho->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos, QStringList({"Código", "Nome ou razão social", "Nome fantasia",
                                        "CPF/CNPJ", "Situação"}));
        QStringList campos;
        // The searchable fields are not the grid columns: TELEFONES and MESANIVERSARIO can be
        // searched without a column of their own, while the "Situação" column has no search field.
        for (int i = 0; i < j.Busca()->Count(); ++i)
            campos << j.Busca()->Campo(i).Nome;
        EXPECT_EQ(campos, QStringList({"CLI_IDCLIENTE", "CLI_RAZAOSOCIAL", "CLI_NOMEFANTASIA",
                                       "CLI_CNPJCPF", "TELEFONES", "MESANIVERSARIO"}));
        EXPECT_EQ(j.cad_Excluir->text(), "Bloquear cliente");
        QStringList utilitarios;
        // Separators and hidden actions are skipped, so the list holds what a user would see in
        // the menu; an action that exists but is hidden counts as absent.
        for (QAction* a : j.men_Utilitario->actions())
            if (!a->isSeparator() && a->isVisible())
                utilitarios << a->text();
        EXPECT_TRUE(utilitarios.contains("Clonar cliente"));
        EXPECT_TRUE(utilitarios.contains("Marcar para sincronização"));
        EXPECT_EQ(utilitarios.contains("Relação de armamentos"), armas);
        // The phones are searched locally by the quick search.
        j.edBusca->setText("33334444");
        j.btBusca->click();
        EXPECT_EQ(j.Lista.RecordCount(), 1);
        // Clearing the search brings back the full list before the customer is selected by code.
        j.btLimparBusca->click();
        Selecionar(maria);
        j.cad_Editar->trigger();
        ASSERT_NE(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
        auto* ed = j.Editor();
        // The same company flag that shows the menu entry also decides whether this tab of the
        // card is visible, so both are checked in each pass.
        EXPECT_EQ(ed->pgCliente->isTabVisible(ed->pgCliente->indexOf(ed->tbsClubeTiro)), armas);
        // Nothing was changed, so cancelling closes the card at once: Editor() must already be
        // null when the click returns, with no pass through the event loop.
        ed->btCancela->click();
        EXPECT_EQ(j.Editor(), nullptr);
    }
}

// Cloning only fills a card in memory. The row count is taken before the first question and
// compared both with the card open and after it is cancelled, so a row inserted early would show.
TEST_F(FrmClienteManutencaoTest, CloneAsksAndCreatesNothingUntilSaved) {
    const int origem = Cliente("ORIGEM", "52998224725");
    auto& j = Abrir();
    Selecionar(origem);
    const int antes = banco->Scalar("select count(*) from TBCLIENTE").toInt();
    exibidor->ResponderDialogo(framework::mrNo);
    j.cad_Clonar->trigger();
    // The size is asserted, not just expected, because the next lines index the first dialog.
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Clientes");
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem, "Criar uma ficha a partir do cliente selecionado?");
    EXPECT_EQ(exibidor->Dialogos[0].BotaoDefault, framework::MB_DEFBUTTON2);
    EXPECT_EQ(j.Editor(), nullptr);
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Clonar->trigger();
    ASSERT_NE(j.Editor(), nullptr);
    // The clone does not keep the name ORIGEM: the card opens with a fixed marker text in its
    // place and presents itself as a new customer.
    EXPECT_EQ(j.Editor()->edRazaoSocial->text(), "REGISTRO CLONADO");
    EXPECT_EQ(j.Editor()->lbDescTela->text().contains("Novo cliente"), true);
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIENTE").toInt(), antes);
    // While a card is open the clone action is off, so a second card cannot be started over the
    // first.
    EXPECT_FALSE(j.cad_Clonar->isEnabled());
    j.Editor()->btCancela->click();
    EXPECT_EQ(banco->Scalar("select count(*) from TBCLIENTE").toInt(), antes);
}

// Walks one window through the four outcomes of a block: declined, refused by a lock, confirmed,
// and sent without a reply. Only the last leaves the window in its undetermined state, and only a
// refresh takes it out again.
TEST_F(FrmClienteManutencaoTest, BlockConfirmedRefusedAndUnconfirmed) {
    const int alvo = Cliente("ALVO");
    auto& j = Abrir();
    Selecionar(alvo);

    // "No" blocks nothing.
    exibidor->ResponderDialogo(framework::mrNo);
    j.cad_Excluir->trigger();
    EXPECT_EQ(Mensagens().value(0), "Bloquear o cliente selecionado?");
    EXPECT_EQ(Coluna(alvo, "CLI_SITUACAO").toString(), "L");

    // A row another workstation holds: refused with the warning, nothing written.
    {
        // A second connection with the same parameters plays the other workstation. Its update is
        // left uncommitted, so the row stays held while the window tries to block the same
        // customer.
        platform::db::Connection outra(banco->Params());
        platform::db::WriteTransaction t(outra);
        t.Start();
        outra.ExecSQL("update TBCLIENTE set CLI_EMAIL = 'x' where CLI_IDCLIENTE = :C", {alvo});
        exibidor->Dialogos.clear();
        exibidor->ResponderDialogo(framework::mrYes);
        j.cad_Excluir->trigger();
        // Two dialogs are expected: the question at index 0, answered yes, and the warning at
        // index 1.
        ASSERT_EQ(exibidor->Dialogos.size(), 2);
        EXPECT_EQ(exibidor->Dialogos[1].Titulo, "Clientes");
        EXPECT_FALSE(exibidor->Dialogos[1].Mensagem.isEmpty());
        // The hold must end here; otherwise the confirmed block further down would meet the same
        // refusal.
        t.Rollback();
    }
    EXPECT_EQ(Coluna(alvo, "CLI_SITUACAO").toString(), "L");
    // A refusal is a known result, with nothing written, so it must not be treated like a lost
    // reply that switches the actions off.
    EXPECT_FALSE(j.ExclusaoIndeterminada());

    // Confirmed: the row stays, with "B", and remains in the list.
    const auto versao = VersaoListaClientes();
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    EXPECT_EQ(Coluna(alvo, "CLI_SITUACAO").toString(), "B");
    EXPECT_TRUE(j.Estado().startsWith("Bloqueio confirmado.")) << j.Estado().toStdString();
    // Blocking changes the status and deletes nothing, so the reloaded list can still stand on the
    // same customer, now showing "B".
    EXPECT_EQ(j.CodigoSelecionado(), alvo);
    EXPECT_EQ(j.Lista.Value("CLI_SITUACAO").toString(), "B");
    EXPECT_EQ(VersaoListaClientes(), versao) << "a block does not raise the list version";

    // Unconfirmed: New, Edit and Delete stay off until "Atualizar".
    const int outro = Cliente("OUTRO");
    TfrmClienteManutencao::DefinirFabricaPersistencia([](int usuario) {
        return std::make_shared<TPersistenciaSemResposta>(framework::kDefinicaoConexao, usuario);
    });
    // OUTRO was inserted after the list was loaded, so a refresh is needed before it can be
    // selected.
    j.AtualizarClick();
    Selecionar(outro);
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Excluir->trigger();
    EXPECT_TRUE(j.ExclusaoIndeterminada());
    // The status is a fixed sentence followed by the text of the error, here "conexão perdida";
    // hence the comparison by prefix.
    EXPECT_TRUE(j.Estado().startsWith(
        "Bloqueio sem confirmação. Atualize a lista para conferir. conexão perdida"))
        << j.Estado().toStdString();
    for (QAction* a : {j.cad_Novo, j.cad_Editar, j.cad_Excluir})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // Called directly, not through the disabled action, to show that the method itself refuses to
    // open a card in this state.
    j.AbrirFicha(0);
    EXPECT_EQ(j.Editor(), nullptr) << "no card opens while the block is unconfirmed";
    j.cad_Atualizar->trigger();
    // The refresh after an unconfirmed block has its own wording, which sends the user back to the
    // customer's status before another attempt.
    EXPECT_EQ(j.Estado(),
              "Lista atualizada. Confira o cliente antes de tentar bloquear novamente.");
    EXPECT_FALSE(j.ExclusaoIndeterminada());
    for (QAction* a : {j.cad_Novo, j.cad_Editar, j.cad_Excluir})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

// The mark touches every customer regardless of selection, which is why nothing is selected here
// and both rows are read back.
TEST_F(FrmClienteManutencaoTest, SynchronisationAsksMarksEveryoneAndAnUnconfirmedMarkSticks) {
    const int a = Cliente("A");
    const int b = Cliente("B");
    auto& j = Abrir();
    exibidor->ResponderDialogo(framework::mrNo);
    j.cad_Sincronizar->trigger();
    EXPECT_EQ(Mensagens().value(0), "Marcar todos os clientes para sincronização com o PDV?");
    // "S" is the value the rows start with, so finding it after a "no" shows the mark was not
    // written; a completed mark turns it into "N".
    EXPECT_EQ(Coluna(a, "CLI_SINCRONIZADO").toString(), "S");
    exibidor->Dialogos.clear();
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Sincronizar->trigger();
    // Index 1, because the list was cleared just before: 0 is the question and 1 the result.
    EXPECT_EQ(Mensagens().value(1), "Clientes marcados para sincronização.");
    EXPECT_EQ(Coluna(a, "CLI_SINCRONIZADO").toString(), "N");
    EXPECT_EQ(Coluna(b, "CLI_SINCRONIZADO").toString(), "N");

    TfrmClienteManutencao::DefinirFabricaPersistencia([](int usuario) {
        return std::make_shared<TPersistenciaSemResposta>(framework::kDefinicaoConexao, usuario);
    });
    exibidor->Dialogos.clear();
    exibidor->ResponderDialogo(framework::mrYes);
    j.cad_Sincronizar->trigger();
    EXPECT_EQ(Mensagens().value(1),
              "Sincronização sem confirmação. Confira os dados antes de repetir. conexão perdida");
    EXPECT_FALSE(j.cad_Sincronizar->isEnabled());
    // Unlike an unconfirmed block, which a refresh releases, this state survives the refresh.
    j.AtualizarClick();
    EXPECT_FALSE(j.cad_Sincronizar->isEnabled()) << "off for the life of the window";
}

TEST_F(FrmClienteManutencaoTest, PurchasesOfTheChosenMonth) {
    const int c = Cliente("COMPRADOR");
    // The combo box names a month without a year, so the sales are dated in the current year.
    const int ano = QDate::currentDate().year();
    banco->Exec(
        "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME) values (70, 'V', "
        "'VENDEDOR')");
    int id = 0;
    // Gives sales 1 and 2 in March, on days 6 and 7, and sale 3 in April, on day 8, since the day
    // is 5 + id. The counts expected below are therefore 2 for March, 1 for April and 0 for
    // January.
    for (const auto& [mes, valor] : QList<std::pair<int, int>>{{3, 10}, {3, 20}, {4, 7}}) {
        ++id;
        banco->Exec(
            "insert into TBVENDA (VEN_IDVENDA, VEN_IDCLIENTE, VEN_IDUSUARIO, VEN_DATA, "
            "VEN_SITUACAO) values (:I, :C, 70, :D, 'F')",
            {id, c, QDateTime(QDate(ano, mes, 5 + id), QTime(10, 0))});
        banco->Exec(
            "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_VLRTOTAL) values "
            "(:I, 1, :V)",
            {id, valor});
    }
    auto& j = Abrir();
    Selecionar(c);
    j.pgPaginas->setCurrentWidget(j.tbsDetalhes);
    // Combo positions start at 0 for January, so the index is the month minus one and "Março" sits
    // at 2.
    EXPECT_EQ(j.cbMes->currentIndex(), QDate::currentDate().month() - 1);
    EXPECT_EQ(j.cbMes->itemText(2), "Março");
    // When the test runs in March the index is already 2 and the combo signals no change; the
    // purchases must then have been loaded by an earlier step.
    j.cbMes->setCurrentIndex(2);
    ASSERT_TRUE(j.Compras.Active());
    EXPECT_EQ(j.Compras.RecordCount(), 2);
    // Value() reads the current record, so the table is placed on one first. Both March sales have
    // the same seller, so their order does not matter.
    j.Compras.First();
    EXPECT_EQ(j.Compras.Value("VEN_USUNOME").toString(), "VENDEDOR");
    j.cbMes->setCurrentIndex(3);
    EXPECT_EQ(j.Compras.RecordCount(), 1);
    // A month without sales is an ordinary empty result: the table simply holds no records.
    j.cbMes->setCurrentIndex(0);
    EXPECT_EQ(j.Compras.RecordCount(), 0);
}

// Runs one open card through combinations of three inputs. The cases follow each other on the same
// widgets, so each also checks the switch from the state the previous one left.
TEST_F(FrmClienteManutencaoTest, PersonTypeRuralProducerAndTaxpayerDecideFieldsCaptionsAndMasks) {
    const int c = Cliente("PESSOA");
    // Both values are stored up front because some cases disable their editors; the end of the
    // loop checks that disabling an editor does not erase its value.
    banco->Exec(
        "update TBCLIENTE set CLI_PAI = 'JOSE', CLI_NOMEFANTASIA = 'LOJA' where "
        "CLI_IDCLIENTE = :C",
        {c});
    auto& j = Abrir();
    Selecionar(c);
    j.cad_Editar->trigger();
    TfrmClienteCadastro* e = j.Editor();
    ASSERT_NE(e, nullptr);
    struct Caso {
        bool juridica, produtor;
        const char* indicador;
        bool fantasia, contribuinte, inscricao, pai;
        const char *nome, *documento, *rotuloInscricao, *mascara;
    };
    // The taxpayer combo is enabled for a company or a rural producer. The registration field is
    // always open for a plain person, where it holds the identity number; otherwise it opens only
    // with indicator "1". So a producer with "9" has it off, the same producer with "1" has it on,
    // and a company with "2" has it off again.
    const Caso casos[] = {
        {false, false, "9", false, false, true, true, "Nome do Cliente", "CPF", "Identidade (RG)",
         "999.999.999-99;_"},
        {false, true, "9", false, true, false, true, "Nome do Cliente", "CPF", "Insc. Estadual",
         "999.999.999-99;_"},
        {false, true, "1", false, true, true, true, "Nome do Cliente", "CPF", "Insc. Estadual",
         "999.999.999-99;_"},
        {true, false, "1", true, true, true, false, "Razão Social", "CNPJ", "Insc. Estadual",
         "99.999.999/9999-99;_"},
        {true, false, "2", true, true, false, false, "Razão Social", "CNPJ", "Insc. Estadual",
         "99.999.999/9999-99;_"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.juridica << k.produtor << k.indicador);
        e->chkPessoaJuridica->setChecked(k.juridica);
        e->chkProdutorRural->setChecked(k.produtor);
        // The entry is found by its stored data, not by caption or position. Setting it from code
        // also works while the combo is disabled, as in the first case.
        e->cbContribuinte->setCurrentIndex(e->cbContribuinte->findData(QString(k.indicador)));
        EXPECT_EQ(e->edNomeFantasia->isEnabled(), k.fantasia);
        EXPECT_EQ(e->cbContribuinte->isEnabled(), k.contribuinte);
        EXPECT_EQ(e->edInscricao->isEnabled(), k.inscricao);
        EXPECT_EQ(e->Editor("CLI_PAI")->isEnabled(), k.pai);
        // This editor follows the same rule as CLI_PAI: open for a person, closed for a company.
        EXPECT_EQ(e->Editor("CLI_EMPENDCEP")->isEnabled(), k.pai);
        EXPECT_EQ(e->Rotulo("CLI_RAZAOSOCIAL"), k.nome);
        EXPECT_EQ(e->Rotulo("CLI_CNPJCPF"), k.documento);
        EXPECT_EQ(e->Rotulo("CLI_INSCESTRG"), k.rotuloInscricao);
        EXPECT_EQ(e->Rotulo("CLI_CONJUGE"), k.juridica ? "Contato" : "Cônjuge");
        EXPECT_EQ(e->Rotulo("CLI_DTNASCCONJUGE"), k.juridica ? "Abertura" : "Nascimento");
        // In a Qt mask each 9 demands a digit and the character after the semicolon stands for
        // blanks. The person's mask takes 11 digits and the company's 14.
        EXPECT_EQ(e->edCNPJCPF->inputMask(), k.mascara);
        // Nothing is cleared by a switch.
        EXPECT_EQ(e->Persistencia().Valor("CLI_PAI").toString(), "JOSE");
        EXPECT_EQ(e->Persistencia().Valor("CLI_NOMEFANTASIA").toString(), "LOJA");
        // The person type reaches the persistence as soon as the box is switched, without waiting
        // for a save.
        EXPECT_EQ(e->Persistencia().Valor("CLI_TPPESSOA").toString(), k.juridica ? "J" : "F");
    }
}

TEST_F(FrmClienteManutencaoTest, BillingPostalCodeIsNormalisedOrRefused) {
    auto& j = Abrir();
    j.cad_Novo->trigger();
    TfrmClienteCadastro* e = j.Editor();
    ASSERT_NE(e, nullptr);
    struct Caso {
        const char* digitado;
        bool aceito;
        const char* editor;
    };
    // Dots, hyphens and outer spaces are dropped before judging, so "30.130-010" becomes 30130010.
    // A short code such as "3013" passes unchanged, but nine digits, as in "30130-0101", or
    // letters are refused.
    for (const Caso& k :
         {Caso{"30130-010", true, "30130010"}, Caso{"30.130-010", true, "30130010"},
          Caso{" 30130010 ", true, "30130010"}, Caso{"3013", true, "3013"},
          Caso{"30130-0101", false, "30130-0101"}, Caso{"ABCDEFGHIJ", false, "ABCDEFGHIJ"}}) {
        SCOPED_TRACE(k.digitado);
        e->edCEP->setText(k.digitado);
        EXPECT_EQ(e->NormalizarCEP(), k.aceito);
        // On refusal the editor keeps exactly what was typed, hyphen included, so the user can
        // correct it.
        EXPECT_EQ(e->edCEP->text(), QString(k.editor));
        if (!k.aceito) {
            EXPECT_EQ(e->lblMensagem->text(), "CEP informado inválido.");
        }
    }
}

// Follows a new card through a refused, then a confirmed save, and finally an edit whose save gets
// no reply. The version number is taken before the refused attempt, so the later "+ 1" also shows
// that the refusal did not raise it.
TEST_F(FrmClienteManutencaoTest, AConfirmedSaveRaisesTheVersionAndFindsTheCustomerAgain) {
    Cliente("ANTIGO");
    auto& j = Abrir();
    j.cad_Novo->trigger();
    TfrmClienteCadastro* e = j.Editor();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->lbDescTela->text().contains("Novo cliente"));
    // A blank name is refused by the validation and the tab stays open.
    const auto versao = VersaoListaClientes();
    e->btConfirma->click();
    EXPECT_NE(j.Editor(), nullptr);
    // value(0) yields an empty entry if no dialog was shown, so the test fails on the title
    // instead of reading past the end.
    EXPECT_EQ(exibidor->Dialogos.value(0).Titulo, "Validação do cadastro");
    Digitar(e->edRazaoSocial, "maria da silva");
    EXPECT_EQ(e->edRazaoSocial->text(), "MARIA DA SILVA");
    // The phone is typed in the blank last row, which then gets a blank row below it.
    ASSERT_EQ(e->grdTelefones->rowCount(), 1);
    // Setting the item's text makes the grid signal a change just as typing does, and that is what
    // adds the next blank row.
    e->grdTelefones->item(0, 0)->setText("31999998888");
    ASSERT_EQ(e->grdTelefones->rowCount(), 2);
    e->grdTelefones->item(0, 1)->setText("C");
    e->AdicionarHistoricoClick();
    QTest::keyClicks(e->edHistorico, "primeira visita");
    e->btConfirma->click();
    ASSERT_EQ(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(VersaoListaClientes(), versao + 1);
    EXPECT_TRUE(j.Estado().startsWith("Gravação confirmada.")) << j.Estado().toStdString();
    EXPECT_EQ(j.Lista.Value("CLI_RAZAOSOCIAL").toString(), "MARIA DA SILVA");
    // The code is unknown until the row is saved; it is read from the list's selection, which must
    // have moved to the new customer and not stayed on ANTIGO.
    const int codigo = j.CodigoSelecionado();
    EXPECT_EQ(banco->Scalar("select CLIF_FONE from TBCLIFONE where CLIF_IDCLIENTE = :C", {codigo})
                  .toString()
                  .trimmed(),
              "31999998888");
    EXPECT_EQ(banco
                  ->Scalar("select CLIH_DESCRICAO from TBCLIHISTORICO where CLIH_IDCLIENTE = :C",
                           {codigo})
                  .toString()
                  .trimmed(),
              "PRIMEIRA VISITA");

    // An unconfirmed save keeps the tab open with only "Encerrar sem confirmar".
    TfrmClienteManutencao::DefinirFabricaPersistencia([](int usuario) {
        // The factory is consulted when a card is opened, so the swap has to come before the edit
        // below.
        return std::make_shared<TPersistenciaSemResposta>(framework::kDefinicaoConexao, usuario);
    });
    j.cad_Editar->trigger();
    ASSERT_NE(j.Editor(), nullptr);
    // A real change gives the save something to send.
    Digitar(j.Editor()->Editor("CLI_ENDBAIRRO"), "CENTRO");
    j.Editor()->btConfirma->click();
    ASSERT_NE(j.Editor(), nullptr);
    EXPECT_TRUE(j.Editor()->lblMensagem->text().startsWith(
        "Gravação sem confirmação. Confira os dados antes de repetir. "));
    // With confirm off the same save cannot be sent twice while its outcome is unknown; the only
    // way on is to close the card and look at the data.
    EXPECT_FALSE(j.Editor()->btConfirma->isEnabled());
    EXPECT_EQ(j.Editor()->btCancela->text(), "Encerrar sem confirmar");
    // An unconfirmed save does not count as a change of the list, so the version stays where the
    // confirmed one left it.
    EXPECT_EQ(VersaoListaClientes(), versao + 1);
    j.Editor()->btCancela->click();
    EXPECT_EQ(j.Editor(), nullptr);
}

TEST_F(FrmClienteManutencaoTest, ContactButtonsOpenMailAndWebTargets) {
    auto& j = Abrir();
    j.cad_Novo->trigger();
    TfrmClienteCadastro* e = j.Editor();
    ASSERT_NE(e, nullptr);
    // The two buttons differ on empty fields: mail still opens a bare "mailto:" target, while the
    // site button does nothing.
    e->btnAbrirEmail->click();
    e->btnAbrirSite->click();
    EXPECT_EQ(contatos, QStringList({"mailto:"})) << "an empty site opens nothing";
    // The outer spaces and capitals are deliberate: the target must come out trimmed and in lower
    // case.
    Digitar(e->Editor("CLI_EMAIL"), " Loja@Exemplo.com.br ");
    Digitar(e->Editor("CLI_WEBSITE"), "www.exemplo.com.br");
    e->btnAbrirEmail->click();
    e->btnAbrirSite->click();
    Digitar(e->Editor("CLI_WEBSITE"), "HTTP://exemplo.com.br");
    e->btnAbrirSite->click();
    EXPECT_EQ(contatos, QStringList({"mailto:", "mailto:loja@exemplo.com.br",
                                     "https://www.exemplo.com.br", "http://exemplo.com.br"}));
}

TEST_F(FrmClienteManutencaoTest, OpeningFromASelectorNeedsTheRights) {
    const int c = Cliente("SELECIONADO");
    const int usuario = banco->InserirUsuario("COMUM", "x", "U");
    // The first flag is access, the second insert and the third edit. This user can open and edit
    // but not insert, so code 0 is refused while an existing code opens its card.
    banco->Direito(usuario, kMenuClientes, "S", "N", "S", "N", "N");
    QTemporaryDir pasta;
    framework::CriarUsuarioSessao();
    // The layout path is set between creating and starting the session, so the session already
    // points into the temporary folder when it starts.
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    framework::IniciarUsuarioSessao(usuario);
    QWidget dono;
    EXPECT_EQ(TfrmClienteManutencao::AbrirPeloSeletor(&dono, 0), nullptr)
        << "a new customer needs the insert right";
    auto* aberta = TfrmClienteManutencao::AbrirPeloSeletor(&dono, c);
    ASSERT_NE(aberta, nullptr);
    ASSERT_NE(aberta->Editor(), nullptr);
    EXPECT_EQ(aberta->Editor()->edRazaoSocial->text(), "SELECIONADO");
    aberta->Editor()->btCancela->click();
    // The selector reuses a list that is already open, so this window must go before the call with
    // the changed rights is tried.
    delete aberta;

    // Access is withdrawn while the other rights are granted, which shows that insert and edit
    // count for nothing without it. The session is ended and built again so that it starts with
    // the new rights.
    banco->Direito(usuario, kMenuClientes, "N", "S", "S", "S", "S");
    framework::EncerrarUsuarioSessao();
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    framework::IniciarUsuarioSessao(usuario);
    EXPECT_EQ(TfrmClienteManutencao::AbrirPeloSeletor(&dono, c), nullptr) << "no access";
}

TEST_F(FrmClienteManutencaoTest, PhonesAndFirearmsAreTypedInTheBlankRowAndThePhotoIsShown) {
    // The firearms part of the card depends on this company flag, so it has to be set before the
    // window opens.
    banco->Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_COMERCIALIZA_ARMAS_FOGO) values (1, 'S')");
    const int c = Cliente("COM FOTO");
    QTemporaryDir pasta;
    QImage imagem(40, 50, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    const QString png = pasta.filePath("foto.png");
    ASSERT_TRUE(imagem.save(png));
    const QString texto = pasta.filePath("foto.txt");
    {
        // The inner block closes the file, which flushes its contents before the card tries to
        // read it.
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not an image");
    }

    auto& j = Abrir();
    j.resize(1366, 768);
    Selecionar(c);
    j.cad_Editar->trigger();
    TfrmClienteCadastro* e = j.Editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->imgFoto->pixmap().isNull(), true);
    // Only the blank rows: removing one asks nothing and removes nothing.
    ASSERT_EQ(e->grdTelefones->rowCount(), 1);
    ASSERT_EQ(e->grdArmas->rowCount(), 1);
    // The current cell is put on the blank row so that the remove button has a target; being
    // blank, it is neither asked about nor taken away.
    e->grdTelefones->setCurrentCell(0, 0);
    e->btnRemoverTelefone->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());

    // A type typed by its description or its code is stored as the code and shown described.
    e->grdTelefones->item(0, 1)->setText("celular");
    ASSERT_EQ(e->grdTelefones->rowCount(), 2) << "the type alone starts the row";
    EXPECT_EQ(e->grdTelefones->item(0, 1)->text(), "Celular");
    e->grdTelefones->item(0, 0)->setText("31988887777");
    e->grdTelefones->item(1, 0)->setText("3133221100");
    e->grdTelefones->item(1, 1)->setText("R");
    EXPECT_EQ(e->grdTelefones->item(1, 1)->text(), "Residencial");
    // Two filled rows plus the blank one that always follows them.
    ASSERT_EQ(e->grdTelefones->rowCount(), 3);
    e->grdArmas->item(0, 0)->setText("pistola");
    e->grdArmas->item(0, 1)->setText(".380");
    ASSERT_EQ(e->grdArmas->rowCount(), 2);

    // The failed load reports through both the return value and a dialog. It is also the first
    // dialog of the test, since removing the blank row asked nothing.
    EXPECT_FALSE(e->CarregarFoto(texto));
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem, "O arquivo escolhido não é uma imagem.");
    ASSERT_TRUE(e->CarregarFoto(png));
    EXPECT_FALSE(e->imgFoto->pixmap().isNull());
    e->btConfirma->click();
    ASSERT_EQ(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    // Phones are joined in text order, so 3133221100 comes before 31988887777. The result shows
    // the codes R and C in place of the descriptions on screen, and no entry for the blank row.
    EXPECT_EQ(banco
                  ->Scalar("select list(trim(CLIF_FONE) || '/' || CLIF_TIPO, ' ') from (select "
                           "CLIF_FONE, CLIF_TIPO from TBCLIFONE where CLIF_IDCLIENTE = :C order "
                           "by CLIF_FONE)",
                           {c})
                  .toString(),
              "3133221100/R 31988887777/C");
    // The kind was typed as "pistola" and is stored in capitals.
    EXPECT_EQ(
        banco->Scalar("select ARMA || ' ' || CALIBRE from TBCLIARMA where ID_CLIENTE = :C", {c})
            .toString(),
        "PISTOLA .380");
    EXPECT_FALSE(Coluna(c, "CLI_FOTO").toByteArray().isEmpty());

    // Opened again the photo is shown; cleared and saved, it is gone.
    j.cad_Editar->trigger();
    e = j.Editor();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->imgFoto->pixmap().isNull());
    QStringList tipos;
    for (int l = 0; l < e->grdTelefones->rowCount(); ++l)
        tipos << e->grdTelefones->item(l, 1)->text();
    // Sorting frees the check from the order in which phones are loaded; the empty text belongs to
    // the blank row and sorts first.
    tipos.sort();
    EXPECT_EQ(tipos, QStringList({"", "Celular", "Residencial"}));
    e->btnLimparFoto->click();
    EXPECT_TRUE(e->imgFoto->pixmap().isNull());
    e->btConfirma->click();
    ASSERT_EQ(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    // Clearing the photo only empties the card until it is saved; the save then stores null, not
    // an empty value.
    EXPECT_TRUE(Coluna(c, "CLI_FOTO").isNull());
}

}  // namespace
}  // namespace registrations
