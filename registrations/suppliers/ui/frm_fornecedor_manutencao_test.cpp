/*
 * Drives the supplier list window, its embedded edit tab and the supplier selector through their
 * real widgets, with a test database behind them. The fixture creates rows, opens windows, records
 * dialogs in exibidor and supplies answers and web responses in advance, so a reply has to be set
 * before the click that needs it. Values not yet saved are checked in the editor's session, saved
 * ones in the database. Two tests swap the session for one that loses the confirmation, to cover
 * outcomes that cannot be known.
 */
#include "registrations/suppliers/ui/frm_fornecedor_manutencao.h"

#include "registrations/suppliers/testing/janelas_fornecedores_teste.h"
#include "registrations/suppliers/ui/frm_cep_busca.h"
#include "registrations/suppliers/ui/frm_fornecedor_busca.h"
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
#include <QToolButton>

namespace registrations {
namespace {

using FrmFornecedorManutencaoTest = teste::JanelasFornecedoresTest;

// Both are bare digits, 11 for the CPF and 14 for the CNPJ, the form in which the session keeps
// them; the masked forms appear just in what the widgets show.
const QString kCPF = QStringLiteral("52998224725");
const QString kCNPJ = QStringLiteral("11222333000181");

// Follows one window through display, search, a successful save and a refused one, so the later
// steps depend on the earlier ones having left the search empty and no tab open.
TEST_F(FrmFornecedorManutencaoTest, ListColumnsSearchFieldsAndASaveThroughTheTab) {
    const int loja = Fornecedor("LOJA DE PECAS", kCPF);
    Telefone(loja, "3133334444");
    auto& j = Abrir();
    EXPECT_EQ(j.windowTitle(), "Fornecedores");
    EXPECT_EQ(j.edBusca->placeholderText(), "Buscar por código, razão social ou CNPJ/CPF");
    auto* modelo = j.gridDados->Visao()->model();
    QStringList titulos;
    for (int c = 0; c < modelo->columnCount(); ++c)
        titulos << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Código", "Razão social", "Nome fantasia", "CNPJ/CPF",
                                    "Telefone", "Contato", "Endereço", "Número"}));
    // The search order differs from the column order: the document comes before the trade name,
    // because fields are listed as Abrir declares them.
    QStringList campos;
    for (int i = 0; i < j.Busca()->Count(); ++i)
        campos << j.Busca()->Campo(i).Nome;
    EXPECT_EQ(campos, QStringList({"FOR_IDFORNECEDOR", "FOR_RAZAOSOCIAL", "FOR_CNPJCPF",
                                   "FOR_NOMEFANTASIA", "FOR_ENDERECO"}));
    // Locate makes the supplier the current record, and the Value call below reads from that
    // record.
    ASSERT_TRUE(j.Lista.Locate({"FOR_IDFORNECEDOR"}, {loja}));
    EXPECT_EQ(j.Lista.Value("FOR_FONE").toString(), "3133334444");
    // The grid punctuates the document; the search by its digits still finds it.
    const int linhaLoja = j.gridDados->Modelo()->LinhaDaPosicao(j.Lista.RecNo());
    // Rows are translated from the record position because the grid's order need not be the
    // table's. Index 3 is the CNPJ/CPF column.
    EXPECT_EQ(j.gridDados->Modelo()->Texto(linhaLoja, 3), "529.982.247-25");
    j.edBusca->setText(kCPF);
    j.btBusca->click();
    ASSERT_EQ(j.gridDados->Modelo()->rowCount(), 1);
    EXPECT_EQ(j.gridDados->Modelo()->Texto(0, 1), "LOJA DE PECAS");
    // Empties the search again; otherwise the supplier added next would be tested against a list
    // still filtered by the CPF.
    j.edBusca->clear();
    j.btBusca->click();

    // A new supplier typed and saved: the list shows it and selectors see a new version.
    const auto versao = VersaoListaFornecedores();
    // The version was read just before, so the check after the save can demand a rise of exactly
    // one rather than some rise.
    j.cad_Novo->trigger();
    ASSERT_NE(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    auto* ed = j.Editor();
    EXPECT_TRUE(j.lbStatusMensagem->text().isEmpty());
    EXPECT_FALSE(j.cad_Novo->isEnabled()) << "one tab at a time";
    // Every field in view on a 1366x768 screen.
    EXPECT_LE(ed->sizeHint().width(), 1366);
    // 768 less 150 leaves 618 pixels of height for the tab.
    EXPECT_LE(ed->sizeHint().height(), 768 - 150) << "below the main window's bars";
    // Typed in lower case on purpose: the checks below expect upper case both in the list and in
    // the database.
    Digitar(ed->edtRazaoSocial, "distribuidora nova");
    ed->btConfirma->click();
    EXPECT_EQ(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(VersaoListaFornecedores(), versao + 1);
    // After the save the list stands on the new supplier, which is how its code becomes known
    // here.
    const int novo = j.CodigoSelecionado();
    EXPECT_EQ(j.Lista.Value("FOR_RAZAOSOCIAL").toString(), "DISTRIBUIDORA NOVA");
    EXPECT_EQ(Coluna(novo, "FOR_RAZAOSOCIAL").toString(), "DISTRIBUIDORA NOVA");

    // Without a legal name the tab stays open with the validation warning.
    j.cad_Novo->trigger();
    ASSERT_NE(j.Editor(), nullptr);
    // Earlier dialogs are dropped so that the count of one below refers to this save.
    exibidor->Dialogos.clear();
    j.Editor()->btConfirma->click();
    ASSERT_NE(j.Editor(), nullptr);
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_TRUE(Mensagens()[0].contains("Razão social")) << Mensagens()[0].toStdString();
    j.Editor()->btCancela->click();
    EXPECT_EQ(j.Editor(), nullptr);
}

// Switching between person and company changes the labels in both cases, but what happens to the
// typed documents depends on whether the supplier already exists.
TEST_F(FrmFornecedorManutencaoTest, PersonTypeSwitchesLabelsAndClearsOnlyAnExistingSupplier) {
    // A new supplier keeps what was typed.
    auto& j = Abrir();
    j.NovoClick();
    ASSERT_NE(j.Editor(), nullptr);
    auto* ed = j.Editor();
    EXPECT_EQ(ed->Rotulo("FOR_CNPJCPF"), "CPF *");
    EXPECT_EQ(ed->Rotulo("FOR_INSCESTRG"), "Identidade (RG) *");
    Digitar(ed->edtCNPJCPF, kCPF);
    Digitar(ed->edtInscricao, "mg123");
    EXPECT_EQ(ed->Sessao().Valor("FOR_CNPJCPF").toString(), kCPF);
    // The number stays a CPF although the label now says CNPJ, which shows that the switch does
    // not check or clear anything on a new supplier.
    ed->chkPessoaJuridica->setChecked(true);
    EXPECT_EQ(ed->Rotulo("FOR_CNPJCPF"), "CNPJ *");
    EXPECT_EQ(ed->Rotulo("FOR_INSCESTRG"), "Insc.Estadual *");
    EXPECT_EQ(ed->Sessao().Valor("FOR_TPPESSOA").toString(), "J");
    EXPECT_EQ(ed->Sessao().Valor("FOR_CNPJCPF").toString(), kCPF);
    EXPECT_EQ(ed->Sessao().Valor("FOR_INSCESTRG").toString(), "MG123");
    ed->btCancela->click();

    // An existing supplier loses its documents on either switch.
    const int f = Fornecedor("COM DOCUMENTOS", kCNPJ, "MG", "0623079040081", "J");
    // The supplier was created after the window opened, so the list has to be reloaded before it
    // can be edited.
    j.RecarregarLista(f);
    auto& e = Editar(f);
    EXPECT_TRUE(e.chkPessoaJuridica->isChecked());
    EXPECT_EQ(e.Rotulo("FOR_CNPJCPF"), "CNPJ *");
    EXPECT_EQ(e.edtCNPJCPF->text(), "11.222.333/0001-81");
    // Loading a company ticks the box as well. That change must not count as the user's switch, or
    // opening a supplier would wipe its documents.
    EXPECT_EQ(e.Sessao().Valor("FOR_CNPJCPF").toString(), kCNPJ) << "loading clears nothing";
    e.chkPessoaJuridica->setChecked(false);
    EXPECT_EQ(e.Rotulo("FOR_CNPJCPF"), "CPF *");
    // The session value becomes null, not an empty text, and the editor is emptied along with it.
    EXPECT_TRUE(e.Sessao().Valor("FOR_CNPJCPF").isNull());
    EXPECT_TRUE(e.Sessao().Valor("FOR_INSCESTRG").isNull());
    EXPECT_TRUE(e.edtInscricao->text().isEmpty());
    Digitar(e.edtCNPJCPF, "529.982.247-25");
    EXPECT_EQ(e.Sessao().Valor("FOR_CNPJCPF").toString(), kCPF) << "stored without the mask";
    e.btCancela->click();
}

// Covers two address rules: the city belongs to the chosen state, and the postal code is reduced
// to digits when its editor is left.
TEST_F(FrmFornecedorManutencaoTest, StateChangeReloadsCitiesAndCepEditorKeepsDigits) {
    const int f = Fornecedor("MINEIRO");
    auto& e = Editar(f);
    EXPECT_EQ(e.cbCidade->currentText(), "Belo Horizonte");
    EXPECT_GE(e.cbCidade->findText("Uberlândia"), 0);
    // Moving from MG to SP has to drop the city, since Belo Horizonte is not in the new state's
    // list; findText gives -1 for a missing entry, hence the comparisons with zero.
    e.cbUF->setCurrentIndex(e.cbUF->findData("SP"));
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDUF").toString(), "SP");
    EXPECT_TRUE(e.Sessao().Valor("FOR_ENDCIDADE").isNull());
    EXPECT_GE(e.cbCidade->findText("São Paulo"), 0);
    EXPECT_LT(e.cbCidade->findText("Uberlândia"), 0);
    EXPECT_TRUE(e.cbCidade->currentText().isEmpty());

    // Accepted forms become the 8 digits; six digits stay and the save refuses them.
    const struct {
        // The order matters: the six-digit case is last, so its value is still in the editor when
        // the save is attempted after the loop.
        const char* digitado;
        const char* guardado;
    } casos[] = {{"01001-000", "01001000"},
                 {"01.001-000", "01001000"},
                 {"01001000", "01001000"},
                 {"010010", "010010"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        Digitar(e.edtCEP, c.digitado);
        // Emitted by hand to stand for leaving the field. The reduction hangs on this signal: the
        // next test types "30160-011" without it and finds the hyphen kept.
        emit e.edtCEP->editingFinished();
        EXPECT_EQ(e.edtCEP->text(), c.guardado);
        EXPECT_EQ(e.Sessao().Valor("FOR_ENDCEP").toString(), c.guardado);
    }
    exibidor->Dialogos.clear();
    e.btConfirma->click();
    // The refused save leaves the tab open with the values still in it.
    ASSERT_NE(janela->Editor(), nullptr);
    EXPECT_EQ(Mensagens(), QStringList({"CEP informado inválido."}));
    e.btCancela->click();
}

// The first four cases fail for different reasons and must each give one dialog and leave the
// address alone; the last part is the successful lookup.
TEST_F(FrmFornecedorManutencaoTest, PostalCodeButtonFillsTheAddressOrSaysWhyNot) {
    const int f = Fornecedor("BUSCA CEP");
    auto& e = Editar(f);
    const struct {
        const char* caso;
        bool internet;
        const char* cep;
        int status;
        const char* corpo;
        const char* titulo;
        const char* mensagem;
    } casos[] = {
        {"no internet", false, "30160011", 200, teste::kEnderecoCEP, "Não foi possível concluir",
         "Computador sem conexão com a internet. Não foi possível consultar o CEP."},
        {"empty", true, "", 200, teste::kEnderecoCEP, "Não foi possível concluir",
         "Informe o número do CEP para continuar."},
        {"not found", true, "30160011", 200, "{\"erro\": true}", "CEP",
         "Nenhum endereço encontrado para o CEP informado!"},
        {"service error", true, "30160011", 500, "falha", "Erro", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        exibidor->Dialogos.clear();
        internet = c.internet;
        Responder(c.status, c.corpo);
        Digitar(e.edtCEP, c.cep);
        // The requests made so far are counted first, because the list keeps growing across the
        // cases.
        const auto pedidos = Pedidos().size();
        e.btnConsultarCep->click();
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(exibidor->Dialogos[0].Titulo, c.titulo);
        // The service error case has no expected text, so just its title is checked.
        if (c.mensagem) {
            EXPECT_EQ(Mensagens()[0], c.mensagem);
        }
        // A request goes out when there is a connection and a code: none for "no internet" and
        // "empty", one each for "not found" and "service error".
        EXPECT_EQ(Pedidos().size(), pedidos + (c.internet && *c.cep ? 1 : 0));
        EXPECT_TRUE(e.Sessao().Valor("FOR_ENDERECO").isNull());
    }
    // Found: state, street, district and city filled, the postal code as typed.
    exibidor->Dialogos.clear();
    Responder(200, teste::kEnderecoCEP);
    // The state is set to SP first, so that finding MG afterwards proves the lookup replaced it.
    e.cbUF->setCurrentIndex(e.cbUF->findData("SP"));
    Digitar(e.edtCEP, "30160-011");
    e.btnConsultarCep->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDUF").toString(), "MG");
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDERECO").toString(), "RUA DA BAHIA");
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDBAIRRO").toString(), "CENTRO");
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDCIDADE").toString(), "BELO HORIZONTE");
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDCEP").toString(), "30160-011");
    EXPECT_EQ(e.cbUF->currentText(), "MG");
    // The city appears in upper case here, while the state's list spells it "Belo Horizonte": the
    // combo shows the stored value.
    EXPECT_EQ(e.cbCidade->currentText(), "BELO HORIZONTE");
    // A wait notice must have appeared, and none may be left on screen once the lookup is over.
    EXPECT_FALSE(exibidor->EsperasExibidas.isEmpty());
    EXPECT_FALSE(exibidor->EsperaVisivel);
    e.btCancela->click();
}

// The search works in the other direction, from a street to its postal code, so the code is part
// of what gets filled.
TEST_F(FrmFornecedorManutencaoTest, StreetSearchFillsTheAddressWithItsPostalCode) {
    const int f = Fornecedor("BUSCA RUA");
    auto& e = Editar(f);
    Responder(200, teste::kPracaDaSe);
    // The choice is prepared before the click, because a modal dialog holds the click until it is
    // closed.
    EscolherPracaDaSe();
    e.btnBuscarLogradouro->click();
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDCEP").toString(), "01001000");
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDUF").toString(), "SP");
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDERECO").toString(), "PRACA DA SE");
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDBAIRRO").toString(), "SE");
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDCIDADE").toString(), "SAO PAULO");
    EXPECT_EQ(e.edtCEP->text(), "01001000");

    // Cancelled: nothing changes.
    testsupport::QuandoModal<TfrmCEPBusca>([](TfrmCEPBusca& d) { d.btCancela->click(); });
    // The earlier address is the reference: a cancelled search must leave it as the first one
    // filled it.
    e.btnBuscarLogradouro->click();
    EXPECT_EQ(e.Sessao().Valor("FOR_ENDERECO").toString(), "PRACA DA SE");
    e.btCancela->click();
}

TEST_F(FrmFornecedorManutencaoTest, PhonesAskWithTheUserNameAndContactButtonsOpen) {
    // The user's name opens the deletion question checked below.
    IniciarUsuario("COMPRADOR");
    const int f = Fornecedor("COM FONE");
    Telefone(f, "3133334444");
    auto& e = Editar(f);
    ASSERT_EQ(e.grdTelefones->rowCount(), 1);
    // The deletion applies to the selected phone, so a cell has to be current first.
    e.grdTelefones->setCurrentCell(0, 0);
    // Refusing comes first, while there is still a phone to keep; the same button is then
    // confirmed. The second button being the default means a hasty Enter does not delete.
    exibidor->ResponderDialogo(framework::mrNo);
    e.btnExcluirTelefone->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Excluir");
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              "COMPRADOR, deseja realmente excluir o Telefone selecionado?");
    EXPECT_EQ(exibidor->Dialogos[0].BotaoDefault, framework::MB_DEFBUTTON2);
    EXPECT_EQ(e.Sessao().QuantidadeTelefones(), 1);
    exibidor->ResponderDialogo(framework::mrYes);
    e.btnExcluirTelefone->click();
    EXPECT_EQ(e.Sessao().QuantidadeTelefones(), 0);
    EXPECT_EQ(e.grdTelefones->rowCount(), 0);

    // Entering the empty grid starts a phone; one left empty is dropped at the save.
    QFocusEvent foco(QEvent::FocusIn);
    // The event is sent straight to the grid, so the test does not depend on the window really
    // holding the keyboard focus.
    QApplication::sendEvent(e.grdTelefones, &foco);
    EXPECT_EQ(e.grdTelefones->rowCount(), 1);
    // The e-mail and the site go to the launcher, in lower case; empty ones open nothing.
    e.btnEnviarEmail->click();
    Digitar(e.Editor("FOR_EMAIL"), "Compras@Loja.com.br");
    Digitar(e.Editor("FOR_WEBSITE"), "WWW.LOJA.COM.BR");
    e.btnEnviarEmail->click();
    e.btnAbrirSite->click();
    // Three clicks give two entries, since the first one found the e-mail still empty.
    EXPECT_EQ(contatos, QStringList({"mailto:compras@loja.com.br", "web:www.loja.com.br"}));
    e.btConfirma->click();
    EXPECT_EQ(janela->Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    // The grid had one blank phone row when the save ran, and still no row may reach the phone
    // table.
    EXPECT_EQ(
        banco->Scalar("select count(*) from TBFORFONE where FORF_IDFORNECEDOR = :F", {f}).toInt(),
        0);
    EXPECT_EQ(Coluna(f, "FOR_EMAIL").toString(), "compras@loja.com.br");
}

// One supplier is deleted normally and a second through a session that loses the answer, so the
// two outcomes can be compared in the same window.
TEST_F(FrmFornecedorManutencaoTest, AnUnconfirmedDeletionBlocksTheListUntilRefreshed) {
    const int confirmado = Fornecedor("EXCLUIDO");
    Telefone(confirmado, "3133330000");
    const int pendente = Fornecedor("PENDENTE");
    auto& j = Abrir();
    ASSERT_TRUE(j.Lista.Locate({"FOR_IDFORNECEDOR"}, {confirmado}));
    j.gridDados->Recarregar();
    // With No as the answer the row must still be in the database; the same command is then
    // repeated with Yes.
    exibidor->ResponderDialogo(framework::mrNo);
    j.ExcluirClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem, "Excluir o fornecedor e seus telefones?");
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Fornecedores");
    EXPECT_EQ(exibidor->Dialogos[0].BotaoDefault, framework::MB_DEFBUTTON2);
    EXPECT_TRUE(Coluna(confirmado, "FOR_IDFORNECEDOR").isValid());
    exibidor->ResponderDialogo(framework::mrYes);
    j.ExcluirClick();
    EXPECT_TRUE(Coluna(confirmado, "FOR_IDFORNECEDOR").isNull());
    EXPECT_EQ(j.Lista.Find({"FOR_IDFORNECEDOR"}, {confirmado}), -1);

    // This session is made to lose the reply although the deletion does take effect, as the check
    // after the refresh shows. The window cannot tell that from a failure.
    TfrmFornecedorManutencao::DefinirFabricaSessao([] {
        return std::make_unique<teste::TSessaoFornecedorSemResposta>(framework::kDefinicaoConexao);
    });
    ASSERT_TRUE(j.Lista.Locate({"FOR_IDFORNECEDOR"}, {pendente}));
    j.gridDados->Recarregar();
    exibidor->Dialogos.clear();
    exibidor->ResponderDialogo(framework::mrYes);
    j.ExcluirClick();
    EXPECT_TRUE(j.ExclusaoIndeterminada());
    EXPECT_EQ(j.lbStatusMensagem->text(), "A exclusão segue sem confirmação. Atualize a lista.");
    // The first dialog is the question, the second the message about the lost connection.
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_TRUE(exibidor->Dialogos[1].Mensagem.contains("conexão perdida"));
    EXPECT_FALSE(j.cad_Novo->isEnabled());
    EXPECT_FALSE(j.cad_Editar->isEnabled());
    EXPECT_FALSE(j.cad_Excluir->isEnabled());
    // The handlers are called directly, past the disabled actions, to show that they refuse on
    // their own too.
    j.NovoClick();
    EXPECT_EQ(j.Editor(), nullptr) << "no tab while the deletion is pending";
    exibidor->Dialogos.clear();
    j.ExcluirClick();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << "no second deletion";

    // Reloading replaces the doubt with the real rows, which is why it lifts the block.
    j.AtualizarClick();
    EXPECT_FALSE(j.ExclusaoIndeterminada());
    EXPECT_EQ(j.lbStatusMensagem->text(),
              "Lista atualizada. Confira o registro antes de tentar excluir novamente.");
    EXPECT_TRUE(j.cad_Novo->isEnabled());
    EXPECT_EQ(j.Lista.Find({"FOR_IDFORNECEDOR"}, {pendente}), -1) << "the commit went through";
    // The advice to check the record lasts for one refresh; the next one clears it.
    j.AtualizarClick();
    EXPECT_TRUE(j.lbStatusMensagem->text().isEmpty());
}

// Here it is the save whose reply is lost. Saving again could create the supplier twice, so the
// tab offers nothing but closing.
TEST_F(FrmFornecedorManutencaoTest, AnUnconfirmedSaveOnlyLetsTheTabClose) {
    TfrmFornecedorManutencao::DefinirFabricaSessao([] {
        return std::make_unique<teste::TSessaoFornecedorSemResposta>(framework::kDefinicaoConexao);
    });
    auto& j = Abrir();
    j.NovoClick();
    ASSERT_NE(j.Editor(), nullptr);
    auto* ed = j.Editor();
    Digitar(ed->edtRazaoSocial, "SEM RESPOSTA");
    ed->btConfirma->click();
    // The same editor must still be there, not a fresh one, because it holds the undecided state.
    ASSERT_EQ(j.Editor(), ed);
    EXPECT_TRUE(ed->ResultadoIndeterminado());
    EXPECT_FALSE(ed->btConfirma->isEnabled());
    EXPECT_EQ(ed->btCancela->text(), "Encerrar sem confirmar");
    EXPECT_TRUE(ed->lblMensagem->text().contains(mensagens_fornecedor::kCoincidem))
        << ed->lblMensagem->text().toStdString();
    // Counted after the first attempt, so a row which that attempt may have written is already
    // included.
    const int antes = banco->Scalar("select count(*) from TBFORNECEDOR").toInt();
    // Called directly because the button is disabled; it must return false and leave the count as
    // it was.
    EXPECT_FALSE(ed->Salvar()) << "never written a second time";
    EXPECT_EQ(banco->Scalar("select count(*) from TBFORNECEDOR").toInt(), antes);
    ed->btCancela->click();
    EXPECT_EQ(j.Editor(), nullptr);
}

// Links three parts: a record that refers to a supplier, the selector bound to it and the list
// window, which know of each other's changes through the list version.
TEST_F(FrmFornecedorManutencaoTest, SelectorReloadsAfterASaveAndOpensTheRegister) {
    platform::db::MemoryTable nota;
    platform::db::MemoryField campo;
    campo.name = "NOTA_FORNECEDOR";
    campo.type = platform::db::FieldType::Integer;
    nota.AddField(campo);
    nota.Open();
    // The one row starts with a null supplier, so the code found at the end can have come just
    // from the search.
    nota.Append({QVariant()});
    TfraSeletorFornecedor seletor;
    seletor.ConfigurarFornecedor(&nota, "NOTA_FORNECEDOR");
    const int antes = seletor.Lista.RecordCount();
    EXPECT_FALSE(seletor.ListaDesatualizada());
    EXPECT_EQ(seletor.btBuscar->toolTip(), "Buscar fornecedor");
    EXPECT_EQ(seletor.btEditar->toolTip(), "Editar fornecedor");
    EXPECT_EQ(seletor.btAdicionar->toolTip(), "Adicionar fornecedor");

    auto& j = Abrir();
    j.NovoClick();
    ASSERT_NE(j.Editor(), nullptr);
    Digitar(j.Editor()->edtRazaoSocial, "APARECE NO SELETOR");
    j.Editor()->btConfirma->click();
    ASSERT_EQ(j.Editor(), nullptr) << Mensagens().join(" | ").toStdString();
    const int novo = j.CodigoSelecionado();
    // The save raised the version, but the selector keeps its old rows until AtualizarLista is
    // called.
    EXPECT_TRUE(seletor.ListaDesatualizada());
    seletor.AtualizarLista();
    EXPECT_EQ(seletor.Lista.RecordCount(), antes + 1);
    EXPECT_GE(seletor.Lista.Find({"FOR_IDFORNECEDOR"}, {novo}), 0);
    EXPECT_EQ(seletor.Lista.FieldIndex("FOR_CNPJCPF"), 2);

    // The search answers the field.
    TfraSeletorFornecedor::DefinirPesquisa([novo] { return novo; });
    // The search was replaced by a function that returns the new code, so no window opens and the
    // code goes straight into the bound field.
    seletor.BuscarClick();
    EXPECT_EQ(nota.Value("NOTA_FORNECEDOR").toInt(), novo);
    // The replacement belongs to the class, not to this selector, and would otherwise still be in
    // place for later tests.
    TfraSeletorFornecedor::DefinirPesquisa({});
}

// Uses a user with limited rights on the supplier menu: one request is refused with a null window,
// the other opens the tab.
TEST_F(FrmFornecedorManutencaoTest, OpeningFromASelectorNeedsTheRights) {
    const int f = Fornecedor("PELO SELETOR");
    const int usuario = banco->InserirUsuario("SELETOR", "x", "U");
    banco->Direito(usuario, kMenuFornecedores, "S", "N", "S", "N", "N");
    IniciarSessaoDe(usuario);
    QWidget dono;
    // Code 0 asks for a new supplier, which these rights do not allow; passing the existing code f
    // below succeeds with the same user.
    EXPECT_EQ(TfrmFornecedorManutencao::AbrirPeloSeletor(&dono, 0), nullptr)
        << "a new supplier needs the insert right";
    auto* aberta = TfrmFornecedorManutencao::AbrirPeloSeletor(&dono, f);
    ASSERT_NE(aberta, nullptr);
    ASSERT_NE(aberta->Editor(), nullptr);
    EXPECT_EQ(aberta->Editor()->edtRazaoSocial->text(), "PELO SELETOR");
    aberta->Editor()->btCancela->click();
    delete aberta;
}

}  // namespace
}  // namespace registrations
