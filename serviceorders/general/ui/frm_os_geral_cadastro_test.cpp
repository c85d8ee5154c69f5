// The general order editor offscreen at 1366x768 over the embedded database with a scripted
// message service: its tabs, the removal questions, the object and delivery flow, the price
// columns, the supervisor, the catalogue reload, and an order typed and saved that reads back
// equal.
#include "serviceorders/general/ui/frm_os_geral_cadastro.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/customers/ui/frm_cliente_objeto.h"
#include "serviceorders/general/store/caches_ficha_os_geral.h"
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"
#include "serviceorders/general/store/leitura_os_geral_firedac.h"
#include "serviceorders/general/store/transacao_os_geral.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro_objeto.h"
#include "serviceorders/general/ui/grade_edicao_os_geral.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace serviceorders {
namespace {

using platform::db::MemoryTable;
using teste::M;
namespace m = mensagens_cadastro_os_geral;

// The clock of the tests. The expected entry dates come from it.
const QDateTime kAgora(QDate(2026, 4, 6), QTime(10, 15));

// Adds to the base data the rows that the tests below name by key.
class BancoEditor : public teste::BancoOSGeral {
public:
    BancoEditor()
        : BancoOSGeral(testsupport::BancoTeste::Modo::Embarcado, framework::kDefinicaoConexao) {
        // A limit of 10 % for the session user. It is what refuses a discount of 3.01 on 30.00.
        Exec("update TBUSUARIO set USU_DESCONTOMAXIMO = 10 where USU_IDUSUARIO = 2");
        Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values "
            "(7, 'CLIENTE SEM OBJETO', 'L')");
        // The observation that choosing object 1 is expected to bring into the row.
        Exec(
            "update TB_CLIENTE_OBJETO set OBSERVACAO = 'LIGA COM RUIDO' where "
            "ID_CLIENTE_OBJETO = 1");
        // A product at 1.50 by the piece, so 20 of them make 30.00.
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO, "
            "PROD_IDSITTRIBUTARIA, PROD_VLRUNITARIO, PROD_IDUNIDADE) values (100, 'PARAFUSO', "
            "'S', 'T', 1.5, 'PC')");
        // The S in PROD_IDSITTRIBUTARIA places the row in the services catalogue as well. The
        // products catalogue thus counts 100 and 102.
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO, "
            "PROD_IDSITTRIBUTARIA, PROD_VLRUNITARIO, PROD_IDUNIDADE) values (102, 'INSTALACAO', "
            "'S', 'S', 80, 'UN')");
        // A plan of two installments, so generating the billing with it must give two rows.
        Exec(
            "insert into TBPARCELAMENTO (PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_QUANTPARCELAS, "
            "PRC_INTERVALO, PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA) values (7, '2X', 2, 30, "
            "'N', 'S')");
        Exec(
            "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (1, 'BANCO "
            "UM', 'B1')");
        Exec("insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO) values (1, 'CARTAO UM')");
        Exec("insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA) values (1)");
        // The vehicle that the displacement test types by its plate. It names carrier 1, inserted
        // just before.
        Exec(
            "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA) values ('ABC1234', "
            "1)");
    }
};

class CadastroOSGeralTest
    : public framework::teste::TesteComBanco<BancoEditor, framework::ServicoMensagensTest> {
protected:
    // Each test starts from a cleaned database with user 2 in session. The form's static hooks are
    // replaced, so the clock is fixed and no supervisor, delivery or receipt window has to be
    // answered.
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        banco_->Limpar();
        framework::CriarUsuarioSessao();
        // The layout file goes to a temporary folder, so a run doesn't write to the user's own
        // layout.
        framework::UsuarioSessao().SetArquivoLayout(pasta_.filePath("layout.ini"));
        framework::UsuarioSessao().SetCodigo(2);
        TfrmOSGeralCadastro::DefinirRelogio([] { return kAgora; });
        // The calls are counted, so a test can also show that nobody was asked.
        TfrmOSGeralCadastro::DefinirConfirmacaoSupervisor([this] {
            ++supervisor_;
            return autoriza_;
        });
        // 0 stands for nobody confirmed; another value is the code of the user who delivers.
        TfrmOSGeralCadastro::DefinirConfirmacaoEntrega([this](QWidget*) { return entrega_; });
        TfrmOSGeralCadastro::DefinirExibicaoRecibo(
            [this](int o, int b) { recibo_ = QStringLiteral("%1/%2").arg(o).arg(b); });
    }
    // The form goes first, while the session and the hooks it uses still exist. The hooks are
    // static and hold this fixture, so they must be emptied before it disappears.
    void TearDown() override {
        aba_.reset();
        TfrmOSGeralCadastro::DefinirRelogio({});
        TfrmOSGeralCadastro::DefinirConfirmacaoSupervisor({});
        TfrmOSGeralCadastro::DefinirConfirmacaoEntrega({});
        TfrmOSGeralCadastro::DefinirExibicaoRecibo({});
        framework::EncerrarUsuarioSessao();
        framework::ServicoMensagensTest::TearDown();
    }
    // Opens the form as a user would see it. The previous form is destroyed when the new one takes
    // its place, so references from an earlier call must not be used afterwards.
    TfrmOSGeralCadastro& Abrir(int codigo = 0) {
        aba_ = std::make_unique<TfrmOSGeralCadastro>();
        // The unique_ptr owns the form. With delete on close set, closing it would free it a
        // second time.
        aba_->setAttribute(Qt::WA_DeleteOnClose, false);
        aba_->resize(1366, 768);
        aba_->Carregar(codigo);
        aba_->show();
        QApplication::processEvents();
        return *aba_;
    }
    // The head's customer chosen in the selector, the technician and attendant in their combos.
    void Cabecalho(int cliente, int tecnico) {
        // A failed ASSERT here leaves only this helper, and the calling test goes on.
        TfrmOSGeralCadastro& a = *aba_;
        QComboBox* combo = a.SeletorCliente->Combo;
        const int indice = combo->findData(cliente);
        ASSERT_GE(indice, 0) << cliente;
        combo->setCurrentIndex(indice);
        // Shows that the choice reached the table through the selector, which the tab rules need.
        ASSERT_EQ(a.Cabecalho.Value("ID_CLIENTE").toInt(), cliente);
        // The blank entry has key 0, so passing 0 leaves the order without a technician.
        a.cbTecnico->setCurrentIndex(a.cbTecnico->findData(tecnico));
    }
    QStringList AbasVisiveis() {
        QStringList v;
        for (int i = 0; i < aba_->pgOrdem->count(); ++i)
            if (aba_->pgOrdem->isTabVisible(i))
                v << aba_->pgOrdem->tabText(i);
        return v;
    }
    // Empty while no dialog has been shown.
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }

    QTemporaryDir pasta_;
    std::unique_ptr<TfrmOSGeralCadastro> aba_;
    // How many times the supervisor was asked.
    int supervisor_ = 0;
    bool autoriza_ = false;
    int entrega_ = 0;
    // The last receipt requested, as order/item; empty if there was none.
    QString recibo_;
};

// Follows the tabs from one to eight as the head is filled: new order, customer, technician,
// credit.
TEST_F(CadastroOSGeralTest, TabsFollowTheHeadAndFocusStartsOnTheFirstField) {
    TfrmOSGeralCadastro& a = Abrir();
    QStringList todas;
    for (int i = 0; i < a.pgOrdem->count(); ++i)
        todas << a.pgOrdem->tabText(i);
    EXPECT_EQ(todas,
              QStringList({QString::fromUtf8("&1  Ordem de Serviço"), "&2  Objetos", " &3  Itens",
                           QString::fromUtf8("&4  Serviços"), QString::fromUtf8("Cobrança"),
                           QString::fromUtf8("Parcelamento em Cartão"), "Parcelamento em Cheque",
                           "Deslocamento"}));
    // Without customer and technician only the head can be filled.
    EXPECT_EQ(AbasVisiveis(), QStringList({QString::fromUtf8("&1  Ordem de Serviço")}));
    EXPECT_FALSE(a.lbCodigo->isVisible());
    EXPECT_EQ(a.Cabecalho.Value("ID_USUARIO").toInt(), 2) << "the session user attends";
    EXPECT_EQ(a.cbAtendente->currentText(), "U2");
    EXPECT_EQ(a.edEntrada->dateTime(), kAgora);

    Cabecalho(5, 0);
    EXPECT_EQ(AbasVisiveis().size(), 1) << "a customer alone";
    Cabecalho(5, 3);
    EXPECT_EQ(AbasVisiveis(),
              QStringList({QString::fromUtf8("&1  Ordem de Serviço"), "&2  Objetos", " &3  Itens",
                           QString::fromUtf8("&4  Serviços"), "Deslocamento"}));
    // Credit adds the three payment tabs to the five already visible.
    a.NFS_APRAZO->setChecked(true);
    EXPECT_EQ(AbasVisiveis().size(), 8);
    EXPECT_EQ(a.Cabecalho.Value("APRAZO").toString(), "S");

    a.FocarCampos();
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    // The focus may rest on the line edit inside the date editor, so a descendant counts too.
    EXPECT_TRUE(foco == a.edEntrada || a.edEntrada->isAncestorOf(foco));
}

// Prepares one row in each of five tables, then runs each removal twice: first refused, then
// confirmed.
TEST_F(CadastroOSGeralTest, RemovalQuestionsDefaultToNo) {
    TfrmOSGeralCadastro& a = Abrir();
    Cabecalho(5, 3);
    a.NFS_APRAZO->setChecked(true);
    a.pgOrdem->setCurrentWidget(a.tbsItens);
    a.grdItens->Visao()->setFocus();
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    // The key goes to the view itself, so the grid's own key handling is tested and not just its
    // append method.
    QApplication::sendEvent(a.grdItens->Visao(), &insert);
    ASSERT_EQ(a.DadosProdutos.RecordCount(), 1) << "Insert appends a row";
    a.grdItens->Digitar(0, "ID_PRODUTO", 100);
    a.grdItens->Postar();
    // The row is put directly into the table, because the object form is not the subject here.
    a.DadosObjetos.Append({0, 1});
    a.DadosObjetos.Post();
    a.grdObjetos->Recarregar();
    a.IncluirCartaoClick();
    a.IncluirChequeClick();
    a.grdDuplicatas->Incluir();
    a.grdDuplicatas->Postar();
    // Each case holds the action, the table it must shorten, and the exact question and title. The
    // object question begins with the nickname of the session user.
    const struct {
        std::function<void()> acao;
        MemoryTable* tabela;
        const char *mensagem, *titulo;
    } casos[] = {
        {[&] { a.RemoverItemClick(); }, &a.DadosProdutos, "Deseja remover o item selecionado?",
         "Remover"},
        {[&] { a.ExcluirDuplicataClick(); }, &a.DadosDuplicatas,
         "Deseja realmente excluir o registro selecionado?", "Excluir registro"},
        {[&] { a.ExcluirCartaoClick(); }, &a.DadosCartoes,
         "Deseja realmente excluir o registro selecionado?", "Excluir registro"},
        {[&] { a.ExcluirChequeClick(); }, &a.DadosCheques,
         "Deseja realmente excluir o registro selecionado?", "Excluir registro"},
        {[&] { a.RemoverObjetoClick(); }, &a.DadosObjetos,
         "U2, deseja realmente excluir o registro selecionado?", "Excluir"},
    };
    // A scripted answer serves one dialog. After the Yes of one case, the next case again gets the
    // default No, which is what the first half of each round checks.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        c.acao();
        EXPECT_EQ(UltimaMensagem(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(janelas_->Dialogos.last().Titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(janelas_->Respostas.last(), framework::mrNo);
        EXPECT_EQ(c.tabela->RecordCount(), 1) << "No keeps the row";
        janelas_->ResponderDialogo(framework::mrYes);
        c.acao();
        EXPECT_EQ(c.tabela->RecordCount(), 0);
    }
}

// Follows one object from insertion to receipt: refusal without a customer, editing, delivery,
// saving and printing after the order is opened again.
TEST_F(CadastroOSGeralTest, ObjectAndDeliveryFlow) {
    TfrmOSGeralCadastro& a = Abrir();
    // The direct call throws, while the button's click shows the same refusal as a message.
    EXPECT_THROW(a.IncluirObjetoClick(), platform::db::DbError);
    a.btItemNovo->click();
    EXPECT_EQ(UltimaMensagem(), m::kPrimeiroCliente) << "refused without a customer";
    EXPECT_EQ(a.DadosObjetos.RecordCount(), 0);
    EXPECT_EQ(a.EditorAtivo(), &a);

    Cabecalho(5, 3);
    a.btItemNovo->click();
    TfrmOSGeralCadastroObjeto* f = a.EditorObjeto();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(a.EditorAtivo(), f);
    // The order's own button panel is hidden while the object form is open and returns when it
    // closes.
    EXPECT_FALSE(a.pnBotton->isVisible());
    EXPECT_EQ(f->DT_ENTRADA->Data(), kAgora.date());
    EXPECT_EQ(f->ObjetosCatalogo.RecordCount(), 3);
    a.IncluirObjetoClick();  // a second form is not opened
    EXPECT_EQ(a.EditorObjeto(), f);

    // A problem of blanks is refused, the form stays.
    f->OBJ_PROBLEMA->setPlainText(QStringLiteral("   "));
    // The value is written to the row and the notice given by hand, standing in for a choice in
    // the selector.
    a.DadosObjetos.SetValue("ID_CLIENTE_OBJETO", 1);
    f->SelecaoAlterada();
    EXPECT_EQ(a.DadosObjetos.Value("OBSERVACAO").toString(), "LIGA COM RUIDO");
    // Typing passes through the memo's handler, so the row receives the text in upper case.
    f->OBSERVACAO->setPlainText(QStringLiteral("troca de tela"));
    EXPECT_EQ(a.DadosObjetos.Value("OBSERVACAO").toString(), "TROCA DE TELA") << "upper case";
    f->SelecaoAlterada();  // the same object again: the observation typed stays
    EXPECT_EQ(a.DadosObjetos.Value("OBSERVACAO").toString(), "TROCA DE TELA");
    f->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), m::kInformeObjetoProblema);
    EXPECT_EQ(a.EditorObjeto(), f);
    f->OBJ_PROBLEMA->setPlainText(QStringLiteral("nao liga"));
    f->btConfirma->click();
    QApplication::processEvents();
    EXPECT_EQ(a.EditorObjeto(), nullptr);
    EXPECT_TRUE(a.pnBotton->isVisible());
    ASSERT_EQ(a.DadosObjetos.RecordCount(), 1);
    // Nobody typed this description; it was copied from the object catalogue when the form was
    // confirmed.
    EXPECT_EQ(a.DadosObjetos.Value("BUSCADESCRICAO").toString(), "OBJETO 1");
    EXPECT_EQ(a.DadosObjetos.Value("PROBLEMA").toString(), "NAO LIGA");
    // The order has no number before it is saved, so its rows carry 0.
    EXPECT_EQ(a.DadosObjetos.Value("ID_OSGERAL").toInt(), 0);
    EXPECT_TRUE(a.btItemAlterar->isEnabled());
    EXPECT_FALSE(a.btObjetoRecibo->isEnabled());

    // Delivery: no user confirmed does nothing; No to the question keeps the form.
    entrega_ = 0;
    // With nobody confirmed, the delivery form must not open.
    a.EntregarObjetoClick();
    EXPECT_EQ(a.EditorEntrega(), nullptr);
    entrega_ = 3;
    // Now user 3 confirms and becomes the fixed person responsible for the delivery.
    a.EntregarObjetoClick();
    TfrmOSGeralCadastroObjetoEntrega* e = a.EditorEntrega();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->ID_USUARIO->isEnabled());
    EXPECT_EQ(e->ID_USUARIO->currentText(), "USUARIO 3");
    e->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), m::kConfirmarEntrega);
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Entrega");
    // The question was not scripted, so it gets No and the delivery form must still be there.
    EXPECT_EQ(janelas_->Respostas.last(), framework::mrNo);
    EXPECT_EQ(a.EditorEntrega(), e);
    // The receipt of a delivery not yet posted nor saved is refused.
    e->btCancela->click();
    QApplication::processEvents();
    // The delivery form writes the date into the row when it opens, so this proves that cancelling
    // restores the row.
    EXPECT_TRUE(a.DadosObjetos.Value("DT_ENTREGA").isNull()) << "cancel leaves it pending";
    a.EntregarObjetoClick();
    e = a.EditorEntrega();
    ASSERT_NE(e, nullptr);
    janelas_->ResponderDialogo(framework::mrYes);
    e->btConfirma->click();
    QApplication::processEvents();
    EXPECT_EQ(a.EditorEntrega(), nullptr);
    EXPECT_EQ(a.DadosObjetos.Value("ID_USUARIO_ENTREGA").toInt(), 3);
    EXPECT_FALSE(a.btItemAlterar->isEnabled()) << "a delivered object is not edited";
    // Written as try and catch because the message matters as well as the exception type.
    try {
        a.EmitirReciboClick();
        ADD_FAILURE() << "the receipt of an unsaved order";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), m::kSalveEntrega);
    }
    EXPECT_TRUE(recibo_.isEmpty());

    int codigo = 0;
    // The receipt needs a saved delivery, so the order is saved and opened again before it is
    // requested.
    ASSERT_TRUE(a.Salvar(true, codigo));
    Abrir(codigo);
    EXPECT_TRUE(aba_->btObjetoRecibo->isEnabled());
    aba_->EmitirReciboClick();
    // The order's number followed by item 1, its only object.
    EXPECT_EQ(recibo_, QStringLiteral("%1/1").arg(codigo));
    EXPECT_EQ(aba_->DadosObjetos.Value("BUSCADESCRICAO").toString(), "OBJETO 1");
}

// Three users: an ordinary one without the price right, an ordinary one with it, and a master
// without it. Only the first finds the price columns locked.
TEST_F(CadastroOSGeralTest, PriceColumnsFollowThePriceRight) {
    for (const auto& [tipo, altera, editavel] :
         {std::tuple{"U", "N", false}, std::tuple{"U", "S", true}, std::tuple{"M", "N", true}}) {
        banco_->Exec(
            "update TBUSUARIO set USU_TIPO = ?, USU_ALTPRECOVENDA = ? where "
            "USU_IDUSUARIO = 2",
            {QString::fromLatin1(tipo), QString::fromLatin1(altera)});
        // Setting the same code again makes the session take the rights just changed in the table.
        framework::UsuarioSessao().SetCodigo(2);
        TfrmOSGeralCadastro& a = Abrir();
        for (TGradeEdicaoOSGeral* g : {a.grdItens, a.grdServicos}) {
            const int c = g->Modelo()->IndiceColuna("VL_UNITARIO");
            EXPECT_EQ(g->Modelo()->Colunas()[c].SomenteLeitura, !editavel) << tipo << altera;
        }
    }
    // Leaves the user as an ordinary one without the price right, and renews the session to match.
    banco_->Exec(
        "update TBUSUARIO set USU_TIPO = 'U', USU_ALTPRECOVENDA = 'N' where "
        "USU_IDUSUARIO = 2");
    framework::UsuarioSessao().SetCodigo(2);
}

// Customer 6 is restricted, so saving an order for it depends on the supervisor's answer.
TEST_F(CadastroOSGeralTest, ARestrictedCustomerNeedsASupervisor) {
    TfrmOSGeralCadastro& a = Abrir();
    Cabecalho(6, 3);
    int codigo = -1;
    autoriza_ = false;
    // Refused: the supervisor was asked once, the warning was shown and no order was stored.
    EXPECT_FALSE(a.Salvar(true, codigo));
    EXPECT_EQ(supervisor_, 1);
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Supervisor");
    EXPECT_EQ(UltimaMensagem(), m::kClienteRestricao);
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_OSGERAL").toInt(), 0);
    const int mensagens = janelas_->Dialogos.size();
    autoriza_ = true;
    EXPECT_TRUE(a.Salvar(true, codigo));
    // With the authorization the second attempt shows one more dialog and the order is stored.
    EXPECT_EQ(janelas_->Dialogos.size(), mensagens + 1);
    EXPECT_EQ(
        banco_->Scalar("select ID_CLIENTE from TB_OSGERAL where ID_OSGERAL = ?", {codigo}).toInt(),
        6);
    // A free customer asks nobody; no right stores nothing.
    Abrir();
    Cabecalho(5, 3);
    EXPECT_FALSE(aba_->Salvar(false, codigo));
    EXPECT_TRUE(aba_->Salvar(true, codigo));
    // Still the two requests of customer 6. Neither save for customer 5 asked for the supervisor.
    EXPECT_EQ(supervisor_, 2);
}

// Activating the tab reads the products again only if the version number has moved.
TEST_F(CadastroOSGeralTest, CataloguesReloadWhenTheProductVersionMoves) {
    TfrmOSGeralCadastro& a = Abrir();
    EXPECT_EQ(a.ProdutosCatalogo.RecordCount(), 2);
    // Plain SQL does not move the version, so the new row stays unseen at the next activation.
    banco_->Exec(
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO, "
        "PROD_IDSITTRIBUTARIA) values (103, 'REVISAO', 'S', 'S')");
    a.AtualizarAoAtivarAba();
    EXPECT_EQ(a.ProdutosCatalogo.RecordCount(), 2) << "same version: nothing read";
    products::IncrementarVersaoCadastroProdutos();
    a.AtualizarAoAtivarAba();
    // Product 103 has the S mark and so appears in both catalogues: products go from 2 to 3 and
    // services from 1 to 2.
    EXPECT_EQ(a.ProdutosCatalogo.RecordCount(), 3);
    EXPECT_EQ(a.ServicosCatalogo.RecordCount(), 2);
    // Removed by hand so that the row does not stay in the database for the tests that follow.
    banco_->Exec("delete from TBPRODUTO where PROD_IDPRODUTO = 103");
}

// Types a complete order through the grids, with a refusal at several steps, saves it and compares
// what is read back with what the form held.
TEST_F(CadastroOSGeralTest, AnOrderTypedAndSavedReadsBackEqual) {
    TfrmOSGeralCadastro& a = Abrir();
    Cabecalho(5, 3);
    a.NFS_APRAZO->setChecked(true);
    a.edObservacao->setPlainText(QStringLiteral("URGENTE"));

    a.pgOrdem->setCurrentWidget(a.tbsItens);
    a.grdItens->Incluir();
    // A new item takes the technician of the head, who is user 3.
    EXPECT_EQ(a.DadosProdutos.Value("ID_USUARIO").toInt(), 3);
    ASSERT_TRUE(a.grdItens->Digitar(0, "ID_PRODUTO", 100));
    EXPECT_EQ(a.DadosProdutos.Value("ID_UNIDADE").toString(), "PC") << "the product's unit";
    EXPECT_EQ(a.DadosProdutos.Value("VL_UNITARIO").value<Currency>(), M("1.5"));
    a.grdItens->Digitar(0, "QUANTIDADE", QStringLiteral("20"));
    a.grdItens->Digitar(0, "TAXA_DESCONTO", QStringLiteral("3,01"));
    // 20 pieces at 1.50 make 30.00, and 10 % of that is 3.00. The amount 3.01 is accepted in the
    // cell and refused only when the row is posted.
    EXPECT_THROW(a.grdItens->Postar(), platform::db::DbError) << "above 10 % of 30.00";
    // P changes the discount from an amount to a rate. The rate of 10 typed next is exactly the
    // limit, so 30.00 less 3.00 gives 27.00.
    a.grdItens->Digitar(0, "TIPO_DESCONTO", QStringLiteral("P"));
    EXPECT_EQ(a.grdItens->Modelo()->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Taxa Desconto");
    a.grdItens->Digitar(0, "TAXA_DESCONTO", QStringLiteral("10"));
    a.grdItens->Postar();
    EXPECT_EQ(a.grdItens->Rodape("VL_TOTAL"), "27,00");

    a.pgOrdem->setCurrentWidget(a.tbsServicos);
    a.grdServicos->Incluir();
    a.grdServicos->Digitar(0, "ID_PRODUTO", 102);
    a.grdServicos->Postar();
    // One unit of service 102, as the quantity was left as the grid set it.
    EXPECT_EQ(a.grdServicos->Rodape("VL_TOTAL"), "80,00");

    a.pgOrdem->setCurrentWidget(a.tbsDeslocamento);
    a.grdDeslocamentos->Incluir();
    a.grdDeslocamentos->Digitar(0, "CAR_PLACA", QStringLiteral("ABC1234"));
    a.grdDeslocamentos->Digitar(0, "DT_INICIO", QStringLiteral("06/04/2026 08:00"));
    a.grdDeslocamentos->Digitar(0, "DT_FIM", QStringLiteral("06/04/2026 10:30"));
    a.grdDeslocamentos->Digitar(0, "KM_INICIO", QStringLiteral("100"));
    a.grdDeslocamentos->Digitar(0, "KM_FIM", QStringLiteral("0"));
    // A final reading of 0 is below the initial 100, so the row can't be posted.
    EXPECT_THROW(a.grdDeslocamentos->Postar(), platform::db::DbError);
    a.grdDeslocamentos->Digitar(0, "KM_FIM", QStringLiteral("142"));
    a.grdDeslocamentos->Postar();
    // 142 less 100 gives 42 driven.
    EXPECT_EQ(a.DadosDeslocamentos.Value("PERCORRIDA").toInt(), 42);
    // From 08:00 to 10:30 is two and a half hours, and the field keeps the 2 whole hours.
    EXPECT_EQ(a.DadosDeslocamentos.Value("TEMPO_OS").toInt(), 2);

    // 107.00: a card of 7.00, a cheque of 50.00 and one installment of 50.00.
    a.pgOrdem->setCurrentWidget(a.tbsCobranca);
    EXPECT_TRUE(a.btnDuplicataGerar->isEnabled());
    // Without a payment plan the button explains itself and creates nothing.
    a.btnDuplicataGerar->click();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Informe o tipo de parcelamento."));
    EXPECT_EQ(a.DadosDuplicatas.RecordCount(), 0);
    a.cbParcelamento->setCurrentIndex(a.cbParcelamento->findData(7));
    a.btnDuplicataGerar->click();
    ASSERT_EQ(a.DadosDuplicatas.RecordCount(), 2);
    // The two installments of plan 7 share the order's total: 27.00 of items and 80.00 of
    // services.
    EXPECT_EQ(a.grdDuplicatas->Rodape("VALOR"), "107,00");
    // The second installment is removed and the first is typed again as 50.00, which leaves 57.00
    // for the card and the cheque.
    a.DadosDuplicatas.MoveTo(1);
    a.DadosDuplicatas.Delete();
    a.grdDuplicatas->Recarregar();
    a.grdDuplicatas->Digitar(0, "VALOR", QStringLiteral("50"));
    a.grdDuplicatas->Digitar(0, "VALOR_BASE_COMISSAO", QStringLiteral("50"));
    a.grdDuplicatas->Postar();
    a.IncluirCartaoClick();
    a.grdCartoes->Digitar(0, "ID_CARTAO", 1);
    a.grdCartoes->Digitar(0, "NU_NSU", QStringLiteral("123456"));
    // The refused text does not replace the 123456 typed before it.
    EXPECT_FALSE(a.grdCartoes->Digitar(0, "NU_NSU", QString(31, QChar('9'))))
        << "longer than the column";
    a.grdCartoes->Digitar(0, "VL_PARCELA", QStringLiteral("7"));
    a.grdCartoes->Postar();
    a.IncluirChequeClick();
    a.grdCheques->Digitar(0, "CHR_IDBANCO", 1);
    a.grdCheques->Digitar(0, "CHR_AGENCIA", QStringLiteral("0001"));
    a.grdCheques->Digitar(0, "CHR_NUMCHEQUE", QStringLiteral("850"));
    EXPECT_FALSE(a.grdCheques->Digitar(0, "CHR_VALOR", QStringLiteral("0")));
    EXPECT_FALSE(a.grdCheques->Digitar(0, "CHR_VALOR", QStringLiteral("-5")));
    // Zero and a negative value were both refused, so the cheque keeps the 0.01 it started with.
    EXPECT_EQ(a.DadosCheques.Value("CHR_VALOR").value<Currency>(), M("0.01"));
    a.grdCheques->Digitar(0, "CHR_VALOR", QStringLiteral("49,99"));
    a.grdCheques->Postar();

    int codigo = 0;
    // 50.00 of installment, 7.00 of card and 49.99 of cheque make 106.99 against a total of
    // 107.00, and the save must refuse the difference.
    EXPECT_THROW(a.Salvar(true, codigo), platform::db::DbError) << "0.01 short";
    a.grdCheques->Digitar(0, "CHR_VALOR", QStringLiteral("50"));
    a.grdCheques->Postar();

    // An object.
    a.IncluirObjetoClick();
    a.DadosObjetos.SetValue("ID_CLIENTE_OBJETO", 2);
    a.EditorObjeto()->OBJ_PROBLEMA->setPlainText(QStringLiteral("RISCO"));
    a.EditorObjeto()->btConfirma->click();
    QApplication::processEvents();

    ASSERT_TRUE(a.Salvar(true, codigo));
    EXPECT_GT(codigo, 0);
    // The expected order is built from the form's own tables, so the comparison covers the fields
    // that were typed and those that were calculated.
    TRascunhoOSGeral esperado;
    LerCachesOSGeral({a.Cabecalho, a.DadosProdutos, a.DadosServicos, a.DadosObjetos,
                      a.DadosDuplicatas, a.DadosCartoes, a.DadosCheques, a.DadosDeslocamentos},
                     esperado);
    // The tables were filled as a new order, so the number given by the save is put in by hand.
    esperado.Codigo = codigo;
    // A new order's document numbers are made again with the number it gets.
    ASSERT_EQ(esperado.Duplicatas.size(), 1);
    EXPECT_EQ(esperado.Duplicatas[0].Numero, "OS000000000/01");
    // The number is padded to nine digits, so order 12 would give OS000000012/01.
    esperado.Duplicatas[0].Numero = QStringLiteral("OS%1/01").arg(codigo, 9, 10, QChar('0'));
    TRascunhoOSGeral lido;
    LerOSGeral(banco_->Definicao(), codigo, lido);
    // The sizes are checked one by one so that a failure names the list, which the single
    // comparison further down can't do.
    EXPECT_EQ(lido.Produtos.size(), 1);
    EXPECT_EQ(lido.Servicos.size(), 1);
    EXPECT_EQ(lido.Objetos.size(), 1);
    EXPECT_EQ(lido.Duplicatas.size(), 1);
    EXPECT_EQ(lido.Cartoes.size(), 1);
    EXPECT_EQ(lido.Cheques.size(), 1);
    EXPECT_EQ(lido.Deslocamentos.size(), 1);
    EXPECT_EQ(lido.Observacao, "URGENTE");
    EXPECT_EQ(lido.Produtos.value(0).Total, M("27"));
    EXPECT_EQ(lido.Produtos.value(0).Desconto, M("3"));
    EXPECT_TRUE(RascunhosOSGeralIguais(lido, esperado));

    // Opened again, it reads as it was saved and saves again unchanged.
    Abrir(codigo);
    EXPECT_TRUE(aba_->lbCodigo->isVisible());
    EXPECT_EQ(AbasVisiveis().size(), 8);
    // The draft the form keeps as its original must equal what was read directly from the
    // database.
    EXPECT_TRUE(RascunhosOSGeralIguais(aba_->Original(), lido));
    int outro = 0;
    EXPECT_TRUE(aba_->Salvar(true, outro));
    // Saving an open order keeps its code, so no second order is created.
    EXPECT_EQ(outro, codigo);
}

// The items' "..." fills a whole line (the grid's new-line values, the product's unit and price)
// and adds no other; a line typed in the grid gets its unit and its total as it is typed.
TEST_F(CadastroOSGeralTest, ItemsFromTheSearchAndTypedInTheGridGetUnitAndTotal) {
    TfrmOSGeralCadastro& a = Abrir();
    Cabecalho(5, 3);
    a.pgOrdem->setCurrentWidget(a.tbsItens);
    QApplication::processEvents();
    // The search window is replaced by a function that returns product 100 at once.
    products::TfraAcoesProdutoGrade::DefinirPesquisa(
        [](QWidget*, products::TTipoProdutoBusca) { return 100; });
    QTest::mouseClick(a.AcoesItem->btBuscar, Qt::LeftButton);
    // The replacement is static, so it is removed right after its single use.
    products::TfraAcoesProdutoGrade::DefinirPesquisa({});
    ASSERT_EQ(a.DadosProdutos.RecordCount(), 1);
    EXPECT_EQ(a.DadosProdutos.Value("ID_PRODUTO").toInt(), 100);
    EXPECT_EQ(a.DadosProdutos.Value("ID_UNIDADE").toString(), "PC");
    EXPECT_EQ(a.DadosProdutos.Value("ID_USUARIO").toInt(), 3);
    // The grid's new line starts with a quantity of 1, so the total equals the price of 1.50.
    EXPECT_EQ(a.DadosProdutos.Value("VL_TOTAL").value<Currency>(), M("1.5"));
    EXPECT_EQ(a.grdItens->Modelo()->rowCount(), 1);
    a.grdItens->Postar();
    EXPECT_EQ(a.grdItens->Rodape("VL_TOTAL"), "1,50");

    // A line typed: Insert on the grid, the product chosen in its cell, the quantity typed.
    QTableView* v = a.grdItens->Visao();
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Insert);
    ASSERT_EQ(a.grdItens->Modelo()->rowCount(), 2);
    // The index is asked for anew each time, because the model may be reloaded between the steps
    // and an old index would no longer be valid.
    const auto celula = [&](const char* campo) {
        return a.grdItens->Modelo()->index(1, a.grdItens->Modelo()->IndiceColuna(campo));
    };
    v->setCurrentIndex(celula("ID_PRODUTO"));
    v->edit(celula("ID_PRODUTO"));
    // The cell's editor is created inside the viewport when editing starts, so it is looked up
    // there.
    auto* produto = v->viewport()->findChild<QComboBox*>();
    ASSERT_NE(produto, nullptr);
    produto->setCurrentIndex(produto->findData(100));
    // Tab closes the editor and hands the choice to the row, and only then are the unit and price
    // fetched.
    QTest::keyClick(produto, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(a.DadosProdutos.Value("ID_UNIDADE").toString(), "PC");
    v->setCurrentIndex(celula("QUANTIDADE"));
    v->edit(celula("QUANTIDADE"));
    auto* quantidade = v->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(quantidade, nullptr);
    quantidade->selectAll();
    QTest::keyClicks(quantidade, "3");
    QTest::keyClick(quantidade, Qt::Key_Enter);
    QApplication::processEvents();
    // 3 pieces at 1.50, calculated when the quantity was entered and before the row is posted.
    EXPECT_EQ(celula("VL_TOTAL").data().toString(), "4,50");
    EXPECT_EQ(celula("ID_UNIDADE").data().toString(), "PC");
    a.grdItens->Postar();
    // The searched line of 1.50 and the typed one of 4.50.
    EXPECT_EQ(a.grdItens->Rodape("VL_TOTAL"), "6,00");
}

TEST_F(CadastroOSGeralTest, UntickingCreditDropsBillingAndCardsKeepsCheques) {
    TfrmOSGeralCadastro& a = Abrir();
    Cabecalho(5, 3);
    a.NFS_APRAZO->setChecked(true);
    a.grdDuplicatas->Incluir();
    a.grdDuplicatas->Postar();
    a.IncluirCartaoClick();
    a.IncluirChequeClick();
    a.grdCheques->Postar();
    // Changing the box runs the head's handler, which empties the installments and the cards.
    a.NFS_APRAZO->setChecked(false);
    EXPECT_EQ(a.DadosDuplicatas.RecordCount(), 0);
    EXPECT_EQ(a.DadosCartoes.RecordCount(), 0);
    // The cheque row remains in its table although its tab is now hidden.
    EXPECT_EQ(a.DadosCheques.RecordCount(), 1);
    // Eight tabs less the three payment ones.
    EXPECT_EQ(AbasVisiveis().size(), 5);
}

// Cuts the connection during the commit. The program can't tell then whether the order was stored,
// so the form must refuse to save again, as a second attempt could store the order twice.
TEST(CadastroOSGeralServidorTest, SaveStaysDisabledAfterALostCommit) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // The customers' list reads the program's definition; the order goes through the relay.
    teste::BancoOSGeral banco(testsupport::BancoTeste::Modo::Servidor,
                              framework::kDefinicaoConexao);
    // The relay stands between the form and the server, and the second definition registered below
    // differs from the first only in its port.
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    testsupport::RegistrarDefinicao(QStringLiteral("OSGeralEditorRelay"), via);
    // This test does not use the fixture, so the message service and the session are set up here
    // and undone at the end.
    auto janelas = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(janelas);
    QTemporaryDir pasta;
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    framework::UsuarioSessao().SetCodigo(2);
    {
        // The inner block destroys the form before the session is closed.
        TfrmOSGeralCadastro a(nullptr, QStringLiteral("OSGeralEditorRelay"));
        a.resize(1366, 768);
        a.Carregar(0);
        // The head is filled directly in the table, since the combos are not under test here.
        a.Cabecalho.Edit();
        a.Cabecalho.SetValue("ID_CLIENTE", 5);
        a.Cabecalho.SetValue("ID_TECNICO", 3);
        // The hook runs just before the commit and arms the relay, so the cut comes after the
        // order's rows were sent.
        DefinirAntesDeConfirmarOSGeral([&relay] { relay.Armar(); });
        int codigo = 0;
        EXPECT_FALSE(a.Salvar(true, codigo));
        // Emptied at once because it holds a reference to the local relay.
        DefinirAntesDeConfirmarOSGeral({});
        EXPECT_TRUE(relay.Cortou());
        // The form is locked as a whole: the button is disabled, and a direct call to Salvar is
        // refused too.
        EXPECT_TRUE(a.Bloqueado());
        EXPECT_FALSE(a.btConfirma->isEnabled());
        EXPECT_FALSE(a.Salvar(true, codigo)) << "no second attempt";
    }
    framework::EncerrarUsuarioSessao();
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace serviceorders
