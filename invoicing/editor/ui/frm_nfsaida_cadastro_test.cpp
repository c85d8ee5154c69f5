// The outgoing-note editor offscreen on a real database: what a new and a stored note offer,
// the header's rules of finality and payment, a client abroad, the natures of the series, a
// sales return's lines only through its origin key, and the save with its refusals.
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"

#include <gtest/gtest.h>
#include <QTest>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "dfe/util/core/dfe_util.h"
#include "framework/testing/servico_teste.h"
#include "invoicing/editor/ui/editor_linha_nfsaida.h"
#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/db/memory_table.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "testsupport/qt/telefone_janela.h"

#include <QCoreApplication>

namespace invoicing {
namespace {

using platform::base::Currency;
using platform::db::MemoryTable;

// Drives the outgoing-note window through its widgets against an embedded database and checks
// three places: what the widgets show, what the draft behind them holds, and what the tables keep.
// The fixture builds the database once, clears the stored notes before each test and replaces the
// clock and the search windows with functions. A test opens a window with Janela, picks a client
// with Cliente, adds a line either straight into the draft with Linha or through the item editor,
// and then reads the header with Cab. Dialogs are recorded in janelas_ and answered from a script
// prepared beforehand. Money is written as text that must parse, since the result is dereferenced.
Currency M(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// The day the window takes as today, so results do not depend on when the tests run. Typed dates
// are chosen around it: a duplicate due on 03/05/2026 falls one day before and is refused, one due
// on 04/06/2026 is accepted.
const QDate kHoje(2026, 5, 4);

// Holds the shared database and the helpers that act on the window. The helpers are static and
// take the window as an argument, so a test can use them from lambdas and keeps sole ownership of
// its window.
class FrmNFSaidaCadastro : public framework::ServicoMensagensTest {
protected:
    static void SetUpTestSuite() {
        // Built once for the suite, because the seed rows below are the same for each test. Rows
        // that a test adds to tables other than TBNFSAIDA are not removed by SetUp, which is why
        // later inserts use "matching" or delete their key first.
        banco_ = std::make_unique<teste::BancoNotas>(testsupport::BancoTeste::Modo::Embarcado,
                                                     framework::kDefinicaoConexao);
        auto& b = *banco_;
        // The company's state decides a note's destination: a client in SP gives 0, a client in EX
        // gives 2. It is also the state the fuel rule writes as place of consumption.
        b.Exec("update TBEMPRESA set EMP_UF = 'SP', EMP_REGIMETRIBUTARIO = 'S'");
        // Client 41 is the ordinary one: same state as the company, and a document without the
        // eleven digits of a CPF, so choosing it leaves the final-consumer box clear.
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF, "
            "CLI_SITUACAO) values (41, 'CLIENTE', '123', 'SP', 'L')");
        // State EX makes client 42 the one abroad, which opens the import and export tabs. Its
        // document is empty.
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF, "
            "CLI_SITUACAO) values (42, 'IMPORTADORA', '', 'EX', 'L')");
        // Client 43 carries a full CPF with its punctuation; choosing it on a new note ticks the
        // final-consumer box.
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF, "
            "CLI_SITUACAO) values (43, 'JOSE NINGUEM', '123.456.789-09', 'SP', 'L')");
        // Classification 000001 is named by product 31 and by the lines Linha writes. Its validity
        // starts on 2026-01-01, before the fixed today, so it is in force for the notes of these
        // tests.
        b.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', "
            "0.1, 0, 0.9)");
        // The unit price of 50 is the base of the totals expected further down: one unit shows
        // 50,00 and two show 100,00.
        b.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, CCLASSTRIB, "
            "PROD_ATIVO, PROD_IDCSTB, PROD_ICMS, PROD_BASEICMS, PROD_VLRUNITARIO) values (31, "
            "'CADEIRA', 'UN', '000001', 'S', '00', 18, 100, 50)");
        // The lines of these tests use CFOP 5102. "Update or insert" with "matching" leaves one
        // row per key whether or not the row was there, so the statement can be run again without
        // a duplicate key.
        b.Exec("update or insert into TBCFOP (CFOP_IDCFOP) values (5102) matching (CFOP_IDCFOP)");
        // The table name is joined into the text because SQL takes no parameter in the place of a
        // table name. Each table gets the same row with ID 1, situation 99 and zero rates.
        for (const char* t : {"TB_CONFIG_IPI", "TB_CONFIG_PIS", "TB_CONFIG_COFINS"})
            b.Exec(QStringLiteral("update or insert into ") + QString::fromLatin1(t) +
                   QStringLiteral(" (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '99', 0, 0) "
                                  "matching (ID)"));
        // The one payment form seeded here; the save test adds its payments without choosing a
        // form.
        b.Exec(
            "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (1, "
            "'DINHEIRO')");
    }
    static void TearDownTestSuite() { banco_.reset(); }

    void SetUp() override {
        ServicoMensagensTest::SetUp();
        // Tests insert notes with fixed numbers (1 to 3, 77, 900), which must be free. The list of
        // natures is also read from stored notes, so rows left by another test would change its
        // count and order.
        banco_->Exec("delete from TBNFSAIDA");
        TfrmNFSaidaCadastro::DefinirHoje([] { return kHoje; });
        // The client search is replaced by a function that returns 0, so that no test depends on a
        // search window. The tests choose clients through the combo instead.
        registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });
    }
    void TearDown() override {
        // These hooks are static and outlive the window. The return test installs a lambda that
        // holds references to its own local variables, so a hook left in place would point to
        // variables that no longer exist once that test has ended.
        TfrmNFSaidaCadastro::DefinirHoje({});
        TfrmNFSaidaCadastro::DefinirProcuraReferencia({});
        TfrmNFSaidaCadastro::DefinirEscolhaDevolucao({});
        TfrmNFSaidaCadastro::DefinirProcuraCupom({});
        ServicoMensagensTest::TearDown();
    }

    // Opens a note of series 1, new by default; Janela(false, 77) opens the stored note 77 of that
    // series. The window is shown because several tests check visibility, and a child of a window
    // never shown is not visible.
    static std::unique_ptr<TfrmNFSaidaCadastro> Janela(bool novo = true, int numero = 0) {
        auto j = std::make_unique<TfrmNFSaidaCadastro>(nullptr, novo, numero, 1);
        // The unique_ptr owns the window. With delete-on-close set, closing it would free it once
        // and the pointer would free it again.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->resize(1300, 720);
        j->show();
        return j;
    }
    // Asks the tab bar and not the page, since a page behind another tab is hidden although its
    // tab can be reached. A widget that is not a page has index -1 and reads as not visible.
    static bool AbaVisivel(TfrmNFSaidaCadastro& j, QWidget* aba) {
        return j.pgPrincipal->isTabVisible(j.pgPrincipal->indexOf(aba));
    }
    // Buttons are found by their "codigo" property and not by caption. A code that no button
    // carries clicks nothing and reports nothing, and a disabled button ignores click(), so the
    // expectations after the call must show that the choice took effect.
    static void Clicar(QButtonGroup* g, const char* codigo) {
        for (QAbstractButton* b : g->buttons())
            if (b->property("codigo").toString() == QLatin1String(codigo))
                b->click();
    }
    // Reads the draft's header and not the widget, so an expectation through it proves that the
    // widget's change was written to the note. A null column comes back as an empty string.
    static QString Cab(TfrmNFSaidaCadastro& j, const char* coluna) {
        return j.Edicao().Rascunho().FCabecalho.Value(QString::fromLatin1(coluna)).toString();
    }
    // Setting the index from code does not send activated, the signal of a user's choice, so the
    // selector's handler is called by hand afterwards. A failed ASSERT here leaves only this
    // helper: the test records the failure and goes on.
    static void Cliente(TfrmNFSaidaCadastro& j, int codigo) {
        const int i = j.SeletorCliente->Combo->findData(codigo);
        ASSERT_GE(i, 0) << codigo;
        j.SeletorCliente->Combo->setCurrentIndex(i);
        j.SeletorCliente->ComboAlterado();
    }
    // Writes a line directly into the draft, for tests that need a total but are not about the
    // item editor. IniciarItem opens the line and Post closes it. The unit value and the line
    // total get the same amount, so Linha(j, "100") makes a note of 100,00.
    static void Linha(TfrmNFSaidaCadastro& j, const char* valor) {
        TRascunhoNFSaidaFireDAC& r = j.Edicao().Rascunho();
        r.IniciarItem(5102);
        r.FItens.SetValue("NFSI_IDPRODUTO", 31);
        r.FItens.SetValue("NFSI_IDUNIDADE", QStringLiteral("UN"));
        r.FItens.SetValue("NFSI_VLRUNITARIO", QVariant::fromValue(M(valor)));
        r.FItens.SetValue("NFSI_VLRTOTAL", QVariant::fromValue(M(valor)));
        r.FItens.SetValue("CCLASSTRIB", QStringLiteral("000001"));
        r.FItens.Post();
        // The window does not go through its own add-line path here, so totals, grids and rules
        // are refreshed explicitly. The expectations on edTotalNota and lbContadorItens come after
        // this refresh.
        j.CalcularNotaFiscal();
        j.ExibirGrades();
        j.AplicarRegras();
    }

    // Inline static, so the class body is also its definition. The phone suite at the end derives
    // from this class and uses the same pointer, which TearDownTestSuite empties and
    // SetUpTestSuite fills again for that suite.
    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

// A new note to a person (a CPF) starts as a sale to a final consumer once the client is
// chosen; a client with a CNPJ leaves the box, and a box cleared by hand stays cleared.
TEST_F(FrmNFSaidaCadastro, ANewNoteToAPersonIsASaleToAFinalConsumer) {
    auto j = Janela();
    EXPECT_FALSE(j->chkConsumidorFinal->isChecked());
    Cliente(*j, 41);
    EXPECT_FALSE(j->chkConsumidorFinal->isChecked());
    EXPECT_EQ(Cab(*j, "NFS_CONSUMIDORFINAL"), QStringLiteral("0"));
    // The tick must come from the change of client, not from the opening of the window: client 41
    // has just left the same box clear and the header at "0".
    Cliente(*j, 43);
    EXPECT_TRUE(j->chkConsumidorFinal->isChecked());
    EXPECT_EQ(Cab(*j, "NFS_CONSUMIDORFINAL"), QStringLiteral("1"));
    // A real click, which toggles the ticked box and runs its handler. The header going back to
    // "0" shows that the user can overrule what the client's CPF set.
    j->chkConsumidorFinal->click();
    EXPECT_EQ(Cab(*j, "NFS_CONSUMIDORFINAL"), QStringLiteral("0"));
    Cliente(*j, 41);
    EXPECT_FALSE(j->chkConsumidorFinal->isChecked());
    EXPECT_EQ(Cab(*j, "NFS_CONSUMIDORFINAL"), QStringLiteral("0"));
}
TEST_F(FrmNFSaidaCadastro, ANewNoteFollowsItsFinalityAndPaymentRules) {
    // Three notes with two distinct natures, dated 1, 2 and 3 January by their number. The list
    // must hold each nature once and put VENDA first, which alphabetical order would not do; VENDA
    // is both the more frequent nature and the one of the latest note.
    for (const auto& [numero, natureza] :
         {std::pair{1, "VENDA"}, std::pair{2, "REMESSA"}, std::pair{3, "VENDA"}})
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_TIPO, NFS_NATUREZAOPERACAO, "
            "NFS_DTEMISSAO) values (1, :N, 'S', :T, :D)",
            {numero, QString::fromLatin1(natureza), QDate(2026, 1, numero).toString(Qt::ISODate)});
    auto j = Janela();
    EXPECT_EQ(j->lbDescTela->text(), QString::fromUtf8("Adicionar nota de saída"));
    EXPECT_FALSE(j->lbCodigo->isVisibleTo(j.get()));
    EXPECT_FALSE(j->edSerie->isReadOnly());
    EXPECT_TRUE(j->edNumero->isReadOnly());
    EXPECT_TRUE(j->btConfirma->isEnabled());
    ASSERT_EQ(j->cbNatureza->count(), 2);
    EXPECT_EQ(j->cbNatureza->itemText(0), QStringLiteral("VENDA"));
    EXPECT_EQ(j->cbNatureza->itemText(1), QStringLiteral("REMESSA"));
    // A new note starts as a normal cash sale: "Pagamento" shows, the credit tabs do not.
    EXPECT_TRUE(AbaVisivel(*j, j->tbsPagamento));
    EXPECT_FALSE(AbaVisivel(*j, j->tbsCobranca));
    EXPECT_FALSE(AbaVisivel(*j, j->tbsImportacao));
    EXPECT_EQ(j->lbContadorItens->text(), QStringLiteral("Nenhum item digitado"));

    // Finality C must uncheck the cash flag and write "N" to the header, not merely disable the
    // box. The way back to "N" is checked too, because the flag, the payment tab and the coupon
    // tab have to return without another click from the user.
    Clicar(j->rgFinalidade, "C");
    EXPECT_EQ(Cab(*j, "NFS_FINALIDADE"), QStringLiteral("C"));
    EXPECT_FALSE(j->chkAPrazo->isEnabled());
    EXPECT_FALSE(j->chkInserirCaixa->isEnabled());
    EXPECT_FALSE(j->chkInserirCaixa->isChecked());
    EXPECT_EQ(Cab(*j, "NFS_GERA_FINANCEIRO"), QStringLiteral("N"));
    EXPECT_FALSE(AbaVisivel(*j, j->tbsPagamento));
    EXPECT_FALSE(AbaVisivel(*j, j->tbsCupons));
    Clicar(j->rgFinalidade, "N");
    EXPECT_TRUE(j->chkInserirCaixa->isChecked());
    EXPECT_EQ(Cab(*j, "NFS_GERA_FINANCEIRO"), QStringLiteral("S"));
    EXPECT_TRUE(AbaVisivel(*j, j->tbsPagamento));
    EXPECT_TRUE(AbaVisivel(*j, j->tbsCupons));

    // The two flags exclude each other.
    EXPECT_FALSE(j->chkAPrazo->isEnabled());
    // The cash flag is ticked at this point, so this click clears it, and only then does the
    // credit box open. The order matters: a click on the still disabled credit box would do
    // nothing.
    j->chkInserirCaixa->click();
    EXPECT_TRUE(j->chkAPrazo->isEnabled());
    j->chkAPrazo->click();
    EXPECT_EQ(Cab(*j, "NFS_APRAZO"), QStringLiteral("S"));
    EXPECT_EQ(Cab(*j, "NFS_GERA_FINANCEIRO"), QStringLiteral("N"));
    EXPECT_FALSE(j->chkInserirCaixa->isEnabled());
    for (QWidget* aba : {j->tbsCobranca, j->tbsCartao, j->tbsCheque})
        EXPECT_TRUE(AbaVisivel(*j, aba));

    // SVC opens the contingency fields with their labels; back to normal clears them.
    Clicar(j->rgTipoEmissao, "S");
    EXPECT_TRUE(j->edContingenciaJustificativa->isEnabled());
    EXPECT_EQ(j->lbContingenciaJustificativa->text(),
              QString::fromUtf8("Justificativa da contingência"));
    j->edContingenciaJustificativa->setText(QStringLiteral("QUEDA DO SERVICO"));
    // setText does not send editingFinished, which a user causes by leaving the field or pressing
    // Enter, so it is sent by hand. The header receives the text only after it.
    emit j->edContingenciaJustificativa->editingFinished();
    EXPECT_EQ(Cab(*j, "NFS_NFE_SCAN_JUSTIF"), QStringLiteral("QUEDA DO SERVICO"));
    Clicar(j->rgTipoEmissao, "N");
    EXPECT_TRUE(Cab(*j, "NFS_NFE_SCAN_JUSTIF").isEmpty());
    EXPECT_FALSE(j->edContingenciaJustificativa->isEnabled());

    // A client abroad: import and export data, destination "Exterior"; a client of the
    // company's state: "Interna".
    Cliente(*j, 42);
    // The value is compared in the header and as the combo's text, which shows that the chosen
    // client moves both. Going back to client 41 must then hide the import tab again and not leave
    // it open from the previous client.
    EXPECT_EQ(Cab(*j, "NFS_DESTINO").toInt(), 2);
    EXPECT_EQ(j->cbDestino->currentText(), QStringLiteral("Exterior"));
    EXPECT_TRUE(AbaVisivel(*j, j->tbsImportacao));
    EXPECT_TRUE(AbaVisivel(*j, j->tbsExportacao));
    Cliente(*j, 41);
    EXPECT_EQ(Cab(*j, "NFS_DESTINO").toInt(), 0);
    EXPECT_FALSE(AbaVisivel(*j, j->tbsImportacao));

    // Duplicates over what the note leaves, with the plan chosen.
    Linha(*j, "100");
    EXPECT_EQ(j->edTotalNota->text(), QStringLiteral("100,00"));
    EXPECT_EQ(j->lbContadorItens->text(), QStringLiteral("1 de 1 item(s)"));
    // No instalment plan has been chosen, so the button answers with a request for it. The line of
    // 100 was added first so that there is an amount to divide.
    j->btGerarDuplicatas->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Informe o tipo de parcelamento."));
}

TEST_F(FrmNFSaidaCadastro, AStoredEmittedNoteOpensReadOnly) {
    // Situation "E" is what closes this note. It has one line of product 31 and a 44-digit key,
    // both needed by the checks on the counter and on the key's display.
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
        "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_DTSAIDA, "
        "NFS_NFE_CHAVE) values (1, 77, 'E', 'S', 'N', '55', 41, '2026-05-02', '2026-05-02', "
        "'35260511222333000181550010000000771123456780')");
    banco_->Exec(
        "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, "
        "NFSI_IDCFOP) values (1, 77, 1, 31, 'UN', 1, 10, 10, 5102)");
    auto j = Janela(false, 77);
    EXPECT_EQ(j->lbDescTela->text(), QString::fromUtf8("Editar nota de saída"));
    // The situation's letter appears in brackets in the title, so "[E]" here comes from
    // NFS_SITUACAO.
    EXPECT_EQ(j->windowTitle(), QString::fromUtf8("Emissão de Nota Fiscal - [E]"));
    EXPECT_TRUE(j->lbCodigo->isVisibleTo(j.get()));
    EXPECT_EQ(j->lbCodigo->text(), QStringLiteral("77"));
    EXPECT_TRUE(j->edSerie->isReadOnly());
    EXPECT_TRUE(j->edNumero->isReadOnly());
    EXPECT_FALSE(j->btConfirma->isEnabled());
    EXPECT_FALSE(j->grpNota->isEnabled());
    EXPECT_FALSE(j->grpTipoEmissao->isEnabled());
    EXPECT_FALSE(j->btNovoItem->isEnabled());
    EXPECT_FALSE(j->btRemoverItem->isEnabled());
    // Editing a line stays enabled while adding and removing are closed, so this button must not
    // be locked together with its neighbours.
    EXPECT_TRUE(j->btEditarItem->isEnabled());
    // The rows below the grids have their own editors, so closing the note's groups is not enough;
    // each editor is checked and named in the failure message.
    for (TEditorLinhaNFSaida* l :
         {j->edlDuplicatas, j->edlCheques, j->edlReferenciadas, j->edlAdicoes, j->edlAutorizados})
        EXPECT_FALSE(l->isEnabled()) << l->objectName().toStdString();
    // The stored key has no spaces; the field shows its 44 digits as eleven groups of four.
    EXPECT_EQ(j->edChave->text(),
              QStringLiteral("3526 0511 2223 3300 0181 5500 1000 0000 7711 2345 6780"));
    EXPECT_EQ(j->lbContadorItens->text(), QStringLiteral("1 de 1 item(s)"));
    // Note 78 does not exist. The constructor throws, so a caller gets no window at all instead of
    // an empty note under that number.
    EXPECT_THROW(TfrmNFSaidaCadastro(nullptr, false, 78, 1), platform::db::DbError);
}

// A sales return refuses the new-line button, takes its lines through the origin key and keeps
// the key while lines hold it.
TEST_F(FrmNFSaidaCadastro, AReturnTakesItsLinesOnlyThroughTheOriginKey) {
    // Declared outside the block because the insert and the reference lambda below use it until
    // the end of the test.
    QString origem;
    {
        // The first 43 digits are kept and the last one is computed by the library, so the key is
        // valid whatever digit the literal ends with.
        const QString c43 = QStringLiteral("35260511222333000181550010000009001123456781").left(43);
        int digito = 0;
        ASSERT_TRUE(dfe::util::CalcularDigitoChaveAcesso(c43, digito));
        origem = c43 + QString::number(digito);
    }
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
        "NFS_IDTIPODOCUMENTO, NFS_NFE_CHAVE, NFS_IDCLIENTE, NFS_DTEMISSAO) values (1, 900, 'E', "
        "'S', '55', :K, 41, '2026-05-01')",
        {origem});
    // The origin line has ten units at 10, worth 100. The return takes two of them, so the new
    // note must total 20 and not the origin's 100.
    banco_->Exec(
        "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, "
        "NFSI_IDCFOP) values (1, 900, 1, 31, 'UN', 10, 10, 100, 5102)");
    auto j = Janela();
    Cliente(*j, 41);
    // Type E and finality D together make the note a sales return. From here the new-line button
    // no longer opens the item editor but answers with a dialog pointing to the referenced notes.
    Clicar(j->rgTipo, "E");
    Clicar(j->rgFinalidade, "D");
    j->btNovoItem->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Itens da devolução"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8(
                  "Inclua os produtos escolhendo a nota de origem em Notas Referenciadas."));

    QString modelo;
    bool devolucao = false;
    // Takes the place of the search for the origin note and records what it was asked for, so the
    // test can see that the form searched for model 55 with the return flag set. The result names
    // note 900 of series 1, the one stored above.
    TfrmNFSaidaCadastro::DefinirProcuraReferencia([&](const QString& m, bool d, bool, bool) {
        modelo = m;
        devolucao = d;
        return TfrmNFSaidaCadastro::TReferenciaEscolhida{origem, QStringLiteral("SP"), 900, 1};
    });
    // Takes the place of the window that chooses the origin's lines. It accepts two of the ten
    // units of the first line, worth 20; returning true means the choice was confirmed. The line
    // keeps its origin in l.Origem.
    TfrmNFSaidaCadastro::DefinirEscolhaDevolucao([](const QString&, const auto& i, auto& s) {
        TItemSelecionadoDevolucao l;
        l.Origem = i[0];
        l.Quantidade = M("2");
        l.TotalProdutos = M("20");
        s.push_back(l);
        return true;
    });
    // One click runs both replacements in turn: the search gives the key, the choice gives the
    // lines. Afterwards the products tab is in front and the draft holds the single returned line.
    j->btAdicionarReferencia->click();
    EXPECT_EQ(modelo, QStringLiteral("55"));
    EXPECT_TRUE(devolucao);
    EXPECT_EQ(j->pgPrincipal->currentWidget(), j->tbsProdutos);
    EXPECT_EQ(j->Edicao().Rascunho().FItens.RecordCount(), 1);
    EXPECT_EQ(j->edTotalNota->text(), QStringLiteral("20,00"));

    janelas_->Dialogos.clear();
    // The returned line still depends on this key, so the removal is refused with a dialog and the
    // reference remains. The dialog list was cleared first so that the count of one belongs to
    // this click.
    j->btRemoverReferencia->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QStringLiteral("Nota de origem"));
    EXPECT_EQ(
        j->Edicao().Rascunho().ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas).RecordCount(),
        1);
}

// "Novo" opens the item editor in the note's place; the product fills the line, "Salvar" posts
// it and starts the next, "Cancelar" closes the editor and the note shows the line and totals.
TEST_F(FrmNFSaidaCadastro, TheItemEditorAddsLinesInTheNotesPlace) {
    auto j = Janela();
    Cliente(*j, 41);
    j->btNovoItem->click();
    // EditorAtivo gives the item editor while one is open and the note window itself otherwise, as
    // the end of this test shows. If the cast fails, the last dialog is printed, since a refusal
    // there would explain why no editor opened.
    auto* item = dynamic_cast<TfrmNFSaidaItemCadastro*>(j->EditorAtivo());
    ASSERT_NE(item, nullptr) << (janelas_->Dialogos.isEmpty()
                                     ? std::string()
                                     : janelas_->Dialogos.last().Mensagem.toStdString());
    EXPECT_FALSE(j->pgPrincipal->isVisible());
    EXPECT_EQ(item->lbDescTela->text(), QStringLiteral("Adicionar item"));
    // The save stops silently while the editor is open.
    EXPECT_FALSE(j->Gravar().has_value());
    const int i = item->SeletorProduto->Combo->findData(31);
    ASSERT_GE(i, 0);
    item->SeletorProduto->Combo->setCurrentIndex(i);
    item->SeletorProduto->ComboAlterado();
    EXPECT_EQ(item->Campo(QStringLiteral("NFSI_VLRTOTAL"))->text(), QStringLiteral("50,00"));
    // CST 40 closes and clears the own ICMS.
    item->cbCST->setCurrentIndex(item->cbCST->findData(QStringLiteral("40")));
    // Setting the combo's index from code does not send activated, so it is sent by hand to run
    // the rule that closes the ICMS fields.
    emit item->cbCST->activated(item->cbCST->currentIndex());
    EXPECT_FALSE(item->Campo(QStringLiteral("NFSI_VLRALIQUOTA"))->isEnabled());
    EXPECT_EQ(item->Campo(QStringLiteral("NFSI_VLRICMS"))->text(), QStringLiteral("0,00"));
    // A refused typed rate stays out of the line.
    QLineEdit* quantidade = item->Campo(QStringLiteral("NFSI_QUANTIDADE"));
    quantidade->setText(QStringLiteral("2"));
    emit quantidade->editingFinished();
    EXPECT_EQ(item->Campo(QStringLiteral("NFSI_VLRTOTAL"))->text(), QStringLiteral("100,00"));
    item->btConfirma->click();
    // Two records: the posted line and the blank one started for the next product. The blank one
    // has no value, so the note's total stays at 100,00.
    EXPECT_EQ(j->Edicao().Rascunho().FItens.RecordCount(), 2);
    EXPECT_EQ(j->edTotalNota->text(), QStringLiteral("100,00"));
    item->btCancela->click();
    // Runs the events that the closing editor left in the queue. The note is checked only after
    // they have been handled.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(j->EditorAtivo(), j.get());
    EXPECT_TRUE(j->pgPrincipal->isVisible());
    // Cancelling drops the line that was started and keeps the one already posted, so the count
    // goes from two back to one.
    EXPECT_EQ(j->Edicao().Rascunho().FItens.RecordCount(), 1);
    EXPECT_EQ(j->lbContadorItens->text(), QStringLiteral("1 de 1 item(s)"));
    EXPECT_EQ(j->edTotalNota->text(), QStringLiteral("100,00"));
}

// The save's refusals go to the validation dialog and keep the note open; a good note is
// stored once and handed to the list.
TEST_F(FrmNFSaidaCadastro, TheSaveRefusesThenStoresTheNoteOnce) {
    auto j = Janela();
    // Stays zero until the callback receives the number of a stored note, so it tells a refused
    // save from a successful one.
    int gravada = 0;
    j->DefinirAoGravar([&](int n) { gravada = n; });
    j->btConfirma->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QString::fromUtf8("Informe o cliente da Nota de Saída."));
    Cliente(*j, 41);
    j->cbNatureza->setEditText(QStringLiteral("venda"));
    // The nature is typed in lower case, and the header takes it in capitals when the combo's
    // field is left.
    emit j->cbNatureza->lineEdit()->editingFinished();
    EXPECT_EQ(Cab(*j, "NFS_NATUREZAOPERACAO"), QStringLiteral("VENDA"));
    Linha(*j, "100");
    // Paying 90 of 100 leaves a difference of 10, and the value field is refilled with that
    // remainder. The second click on the add button can therefore pay the rest without anything
    // being typed.
    j->edValorPagamento->setText(QStringLiteral("90,00"));
    j->btAdicionarPagamento->click();
    EXPECT_EQ(j->lbDiferenca->text(), QStringLiteral("10,00"));
    EXPECT_EQ(j->edValorPagamento->text(), QStringLiteral("10,00"));
    janelas_->Dialogos.clear();
    j->btConfirma->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(
        janelas_->Dialogos.last().Mensagem,
        QString::fromUtf8("Valor do pagamento diverge do valor total da nota, favor conferir."));
    EXPECT_EQ(gravada, 0);
    j->btAdicionarPagamento->click();
    EXPECT_EQ(j->lbDiferenca->text(), QStringLiteral("0,00"));
    // With a difference of zero the same button now stores the note. It is disabled afterwards, so
    // a second click cannot store it again.
    j->btConfirma->click();
    EXPECT_GT(gravada, 0);
    EXPECT_TRUE(j->HouveCadastro());
    EXPECT_FALSE(j->btConfirma->isEnabled());
    // The amounts of 90 and 10 were added in two steps but end as a single row in the payment
    // table.
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDAPAGAMENTO").toInt(), 1);
}

// Types the editors of a grid's row and posts it with "Gravar".
void Digitar(TEditorLinhaNFSaida& e, const std::vector<std::pair<const char*, const char*>>& v) {
    for (const auto& [coluna, texto] : v) {
        QWidget* w = e.Editor(QString::fromLatin1(coluna));
        // A combo that is not editable has no text field, so its entry is chosen by the visible
        // text. A text not in the list gives index -1 and leaves the combo without a choice.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
            combo->setCurrentIndex(combo->findText(QString::fromUtf8(texto)));
            continue;
        }
        QLineEdit* ed = e.Texto(QString::fromLatin1(coluna));
        ed->setText(QString::fromUtf8(texto));
        // setText sends textChanged but not textEdited, which Qt reserves for the user's typing.
        // It is sent by hand because the checks made while typing depend on it, as the access key
        // test below shows.
        emit ed->textEdited(ed->text());
    }
}

// A valid access key of that CNPJ, model 55.
QString ChaveDe(const QString& cnpj, int numero) {
    const QString c43 = QStringLiteral("352605") + cnpj + QStringLiteral("55001") +
                        QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) +
                        QStringLiteral("112345678");
    int digito = 0;
    EXPECT_TRUE(dfe::util::CalcularDigitoChaveAcesso(c43, digito));
    return c43 + QString::number(digito);
}

// The rows of the billing, reference, import and authorised-document grids are typed in the
// editors below each grid, checked by the note before they are posted.
TEST_F(FrmNFSaidaCadastro, GridRowsAreTypedAndCheckedBelowTheirGrids) {
    // The cheque's bank is picked in the list by its BAN_APELIDO text, while the row stores the
    // identifier 1.
    banco_->Exec(
        "update or insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (1, "
        "'BANCO DO BRASIL', 'BB') matching (BAN_IDBANCO)");
    auto j = Janela();
    // Client 42 is chosen because the import rows at the end need a client abroad. The cash flag
    // must be cleared before the credit box can be ticked.
    Cliente(*j, 42);
    Linha(*j, "100");
    j->chkInserirCaixa->click();
    j->chkAPrazo->click();
    TRascunhoNFSaidaFireDAC& r = j->Edicao().Rascunho();

    // Duplicates: a due date before the emission and a value of zero are refused, the typed
    // row stays in the editors; a good row is posted and summed.
    MemoryTable& duplicatas = r.ObterDetalhe(TDetalheNFSaida::dnDuplicatas);
    // Incluir prepares the editors for a new row; nothing reaches the draft's table until btGravar
    // accepts it.
    j->edlDuplicatas->Incluir();
    Digitar(*j->edlDuplicatas,
            {{"NUMERO_DOCUMENTO", "NF1/01"}, {"DT_VENCIMENTO", "03/05/2026"}, {"VALOR", "60,00"}});
    j->edlDuplicatas->btGravar->click();
    EXPECT_EQ(j->edlDuplicatas->lbAviso->text(),
              QString::fromUtf8("Erro, data não pode ser menor que a data da emissão"));
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QString::fromUtf8("Erro, data não pode ser menor que a data da emissão"));
    EXPECT_TRUE(duplicatas.IsEmpty());
    EXPECT_EQ(j->edlDuplicatas->Texto("NUMERO_DOCUMENTO")->text(), QStringLiteral("NF1/01"));
    // Only the two wrong values are typed again. The document number is still in the editor from
    // the refused attempt, so the user loses nothing by a refusal.
    Digitar(*j->edlDuplicatas, {{"DT_VENCIMENTO", "04/06/2026"}, {"VALOR", "0"}});
    j->edlDuplicatas->btGravar->click();
    EXPECT_EQ(j->edlDuplicatas->lbAviso->text(), QString::fromUtf8("Erro, valor não é válido."));
    Digitar(*j->edlDuplicatas, {{"VALOR", "60,00"}});
    j->edlDuplicatas->btGravar->click();
    ASSERT_EQ(duplicatas.RecordCount(), 1);
    EXPECT_EQ(j->lbTotalDuplicatas->text(), QStringLiteral("60,00"));
    // The editors are emptied after a row is posted, so the next row does not start with the
    // previous document's number.
    EXPECT_TRUE(j->edlDuplicatas->Texto("NUMERO_DOCUMENTO")->text().isEmpty());
    // The focused row shows in the editors and is changed there.
    j->edlDuplicatas->Exibir(0);
    EXPECT_EQ(j->edlDuplicatas->Texto("VALOR")->text(), QStringLiteral("60,00"));
    Digitar(*j->edlDuplicatas, {{"VALOR", "100,00"}});
    j->edlDuplicatas->btGravar->click();
    EXPECT_EQ(duplicatas.RecordCount(), 1);
    EXPECT_EQ(j->lbTotalDuplicatas->text(), QStringLiteral("100,00"));

    // Cheques are typed (bank from its list) and removed.
    MemoryTable& cheques = r.ObterDetalhe(TDetalheNFSaida::dnCheques);
    EXPECT_FALSE(j->btRemoverCheque->isEnabled());
    j->edlCheques->Incluir();
    // The date 01/05/2026 lies before the fixed today and the cheque is refused. Correcting only
    // the date to 01/07/2026 is enough for the row to be posted.
    Digitar(*j->edlCheques, {{"CHR_IDBANCO", "BB"},
                             {"CHR_AGENCIA", "0001"},
                             {"CHR_CONTA", "12345"},
                             {"CHR_NUMCHEQUE", "000101"},
                             {"CHR_DTVENCIMENTO", "01/05/2026"},
                             {"CHR_VALOR", "20,00"}});
    j->edlCheques->btGravar->click();
    EXPECT_TRUE(cheques.IsEmpty());
    Digitar(*j->edlCheques, {{"CHR_DTVENCIMENTO", "01/07/2026"}});
    j->edlCheques->btGravar->click();
    ASSERT_EQ(cheques.RecordCount(), 1) << j->edlCheques->lbAviso->text().toStdString();
    EXPECT_EQ(cheques.Value("CHR_IDBANCO").toInt(), 1);
    // A posted cheque of 20 is counted at once in the amounts paid by instalment.
    EXPECT_EQ(j->Edicao().PagamentoParcelado().Cheque, M("20"));
    ASSERT_TRUE(j->btRemoverCheque->isEnabled());
    j->btRemoverCheque->click();
    EXPECT_TRUE(cheques.IsEmpty());

    // A typed key is checked while it is typed and again when it is posted.
    const QString outra = ChaveDe(QStringLiteral("11444777000161"), 5);
    // Same 43 digits with the check digit raised by one; modulo 10 turns a 9 into 0, so the digit
    // always differs from the right one and stays a single digit.
    const QString errada = outra.left(43) + QString::number((outra.right(1).toInt() + 1) % 10);
    j->edlReferenciadas->Incluir();
    // The pointer from constData() belongs to a temporary that lives until the end of this full
    // statement, so it is valid during the call to Digitar. Storing the list in a variable first
    // would leave it pointing to freed memory.
    Digitar(*j->edlReferenciadas, {{"CHAVE", errada.toLatin1().constData()}});
    EXPECT_EQ(j->edlReferenciadas->lbAviso->text(),
              QString::fromUtf8(
                  "Chave de acesso inválida. Confira a composição e o dígito verificador."));
    j->edlReferenciadas->btGravar->click();
    MemoryTable& nfe = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
    EXPECT_TRUE(nfe.IsEmpty());
    Digitar(*j->edlReferenciadas, {{"CHAVE", outra.toLatin1().constData()}});
    // The notice goes away as soon as a valid key is typed, before btGravar is clicked.
    EXPECT_TRUE(j->edlReferenciadas->lbAviso->text().isEmpty());
    j->edlReferenciadas->btGravar->click();
    ASSERT_EQ(nfe.RecordCount(), 1);
    EXPECT_EQ(nfe.Value("CHAVE").toString(), outra);

    // Import additions of a client abroad, removed with "Remover Adição" after the question.
    ASSERT_TRUE(AbaVisivel(*j, j->tbsImportacao));
    MemoryTable& adicoes = r.ObterDetalhe(TDetalheNFSaida::dnAdicoesDI);
    j->edlAdicoes->Incluir();
    Digitar(*j->edlAdicoes,
            {{"NUMERO_ADICAO", "1"}, {"SEQUENCIAL", "1"}, {"CODIGO_FABRICANTE", "fab"}});
    j->edlAdicoes->btGravar->click();
    ASSERT_EQ(adicoes.RecordCount(), 1)
        << j->edlAdicoes->lbAviso->text().toStdString() << j->edlAdicoes->isEnabled()
        << j->edlAdicoes->btGravar->isEnabled() << j->tbsImportacao->isEnabled();
    // The manufacturer's code was typed as "fab" and is stored in capitals. The note's series is
    // filled in although no editor was given it.
    EXPECT_EQ(adicoes.Value("CODIGO_FABRICANTE").toString(), QStringLiteral("FAB"));
    EXPECT_EQ(adicoes.Value("NF_SERIE").toInt(), 1);
    j->btRemoverAdicao->click();  // answered No by default
    EXPECT_EQ(adicoes.RecordCount(), 1);
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, QStringLiteral("Excluir"));
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.endsWith(
        QStringLiteral(", deseja realmente excluir o Registro selecionado?")));
    // Queues the answer for the next question. Without a queued answer the dialog takes its
    // default, No, as the first attempt showed.
    janelas_->ResponderDialogo(framework::mrYes);
    j->btRemoverAdicao->click();
    EXPECT_TRUE(adicoes.IsEmpty());

    // Authorised CPF/CNPJ: added as digits, a wrong check digit refused, removed.
    MemoryTable& autorizados = r.ObterDetalhe(TDetalheNFSaida::dnDocumentosAutorizados);
    EXPECT_EQ(j->edlAutorizados->btIncluir->text(), QStringLiteral("Incluir pessoa autorizada"));
    EXPECT_FALSE(j->btRemoverAutorizado->isEnabled());
    j->edlAutorizados->Incluir();
    // Only the last two digits, the check digits, differ between the refused document and the
    // accepted one. The stored value loses its dots and dash.
    Digitar(*j->edlAutorizados, {{"CPF_CNPJ", "111.444.777-00"}});
    j->edlAutorizados->btGravar->click();
    EXPECT_TRUE(autorizados.IsEmpty());
    EXPECT_FALSE(j->edlAutorizados->lbAviso->text().isEmpty());
    Digitar(*j->edlAutorizados, {{"CPF_CNPJ", "111.444.777-35"}});
    j->edlAutorizados->btGravar->click();
    ASSERT_EQ(autorizados.RecordCount(), 1);
    EXPECT_EQ(autorizados.Value("CPF_CNPJ").toString(), QStringLiteral("11144477735"));
    j->btRemoverAutorizado->click();
    EXPECT_TRUE(autorizados.IsEmpty());

    // "Salvar" writes a row typed and not written yet first: a refused one stops the save, a
    // good one is kept before the note's own checks.
    j->edlDuplicatas->Incluir();
    Digitar(*j->edlDuplicatas,
            {{"NUMERO_DOCUMENTO", "NF1/02"}, {"DT_VENCIMENTO", "04/07/2026"}, {"VALOR", "0"}});
    j->btConfirma->click();
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, QString::fromUtf8("Erro, valor não é válido."));
    EXPECT_EQ(duplicatas.RecordCount(), 1);
    // The pending row becomes valid and is posted before the note is checked. The duplicates then
    // add up to 105,00 against a note of 100,00, so the save is refused for the difference, but
    // the row remains in the draft.
    Digitar(*j->edlDuplicatas, {{"VALOR", "5,00"}});
    j->btConfirma->click();
    EXPECT_EQ(duplicatas.RecordCount(), 2);
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.endsWith(QString::fromUtf8(
        ", esta nota fiscal esta marcada a prazo e existe divergência do total das parcelas.")))
        << janelas_->Dialogos.last().Mensagem.toStdString();
}

// The CFOPs offered to the lines follow the note's type and destination, reach the item editor
// and are read again when the tab is reactivated; the carrier comes from its selector; coupons
// are carried in under the wait window.
TEST_F(FrmNFSaidaCadastro, TheListsFollowTheNoteAndReachTheItemEditor) {
    // The two codes differ in CFOP_OPERACAO, D and F. With the destination of client 41 the note
    // offers the first one, and with destination 1 the second one, never both.
    for (const auto& [cfop, operacao, descricao] :
         {std::tuple{5102, "D", "VENDA"}, std::tuple{6108, "F", "VENDA FORA"}})
        banco_->Exec(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_TIPO, CFOP_OPERACAO, "
            "CFOP_DESCRESUMIDA) values (:C, 'S', :O, :D) matching (CFOP_IDCFOP)",
            {cfop, QString::fromLatin1(operacao), QString::fromLatin1(descricao)});
    // Code 6109 must be missing at first, because the test inserts it later to prove that the
    // lists are read again.
    banco_->Exec("delete from TBCFOP where CFOP_IDCFOP = 6109");
    banco_->Exec(
        "update or insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL) values "
        "(5, 'TRANSPORTES RAPIDOS') matching (TRA_IDTRANSPORTADORA)");
    const auto codigos = [](const std::vector<TOpcaoNFSaida>& l) {
        QList<int> r;
        for (const TOpcaoNFSaida& o : l)
            r << o.Codigo.toInt();
        return r;
    };
    auto j = Janela();
    Cliente(*j, 41);
    EXPECT_TRUE(codigos(j->CFOPs()).contains(5102));
    EXPECT_FALSE(codigos(j->CFOPs()).contains(6108));
    j->cbDestino->setCurrentIndex(1);
    // Activated is sent by hand, since the index set from code would not run the handler that
    // reloads the CFOP list for the new destination.
    emit j->cbDestino->activated(1);
    EXPECT_FALSE(codigos(j->CFOPs()).contains(5102));
    EXPECT_TRUE(codigos(j->CFOPs()).contains(6108));

    const int t = j->SeletorTransportadora->Combo->findData(5);
    ASSERT_GE(t, 0);
    j->SeletorTransportadora->Combo->setCurrentIndex(t);
    j->SeletorTransportadora->ComboAlterado();
    EXPECT_EQ(Cab(*j, "NFS_IDTRANSPORTADORA").toInt(), 5);

    j->btNovoItem->click();
    auto* item = dynamic_cast<TfrmNFSaidaItemCadastro*>(j->EditorAtivo());
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->CompletadorCFOP(), nullptr);
    // Asks the completer for its model on each call instead of keeping it, so the result is right
    // even if a refresh replaces the model.
    const auto oferecidos = [item] {
        QStringList r;
        QAbstractItemModel* m = item->CompletadorCFOP()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, 0).data().toString();
        return r;
    };
    EXPECT_TRUE(oferecidos().contains(QStringLiteral("6108 - VENDA FORA")));
    banco_->Exec(
        "insert into TBCFOP (CFOP_IDCFOP, CFOP_TIPO, CFOP_OPERACAO, CFOP_DESCRESUMIDA) values "
        "(6109, 'S', 'F', 'VENDA DE PRODUCAO')");
    // The row was inserted while the item editor was open. One call must refresh the note's list
    // and also pass it on to the open editor's completer.
    j->AtualizarAoAtivarAba();
    EXPECT_TRUE(codigos(j->CFOPs()).contains(6109));
    EXPECT_TRUE(oferecidos().contains(QStringLiteral("6109 - VENDA DE PRODUCAO")));
    // Closing the editor discards its started line. The count of one at the end of the test is
    // therefore the coupon's item alone.
    item->btCancela->click();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // A coupon's items come in under the wait window, which closes afterwards.
    banco_->Exec("delete from TBCUPOMFISCAL where CUF_IDCPFISCAL = 601");
    banco_->Exec(
        "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_DTEMISSAO, "
        "CUF_VLRPRODUTOS, CUF_VLRDESCONTO) values (601, 1, 20, '2026-05-01 10:00', 50, 0)");
    banco_->Exec(
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFI_IDUNIDADE, "
        "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (601, 1, 31, 'UN', 1, 50, 50)");
    // Takes the place of the coupon search and returns the coupon stored above, identified by its
    // ID, ECF and COO.
    TfrmNFSaidaCadastro::DefinirProcuraCupom([] {
        TCupomReferencia c;
        c.ID = 601;
        c.ECF = 1;
        c.COO = 20;
        return std::vector<TCupomReferencia>{c};
    });
    ASSERT_TRUE(j->btAdicionarCupom->isEnabled());
    j->btAdicionarCupom->click();
    // The wait window has already closed when click() returns, so the test reads its recorded
    // states: the first carries the message, the last a progress of 1 for the one coupon.
    ASSERT_FALSE(janelas_->EsperasExibidas.isEmpty());
    EXPECT_EQ(janelas_->EsperasExibidas.first().Mensagem,
              QStringLiteral("Aguarde, adicionando cupom(s) selecionado(s)..."));
    EXPECT_EQ(janelas_->EsperasExibidas.last().Progresso, 1);
    EXPECT_FALSE(janelas_->EsperaVisivel);
    EXPECT_EQ(j->Edicao().Rascunho().FItens.RecordCount(), 1);
}

// The product is typed in the item editor's selector: a text that finds nothing is refused and
// the line keeps no product; a code takes the product.
TEST_F(FrmNFSaidaCadastro, TheItemEditorTakesATypedProduct) {
    auto j = Janela();
    Cliente(*j, 41);
    j->btNovoItem->click();
    auto* item = dynamic_cast<TfrmNFSaidaItemCadastro*>(j->EditorAtivo());
    ASSERT_NE(item, nullptr);
    QLineEdit* texto = item->SeletorProduto->Combo->lineEdit();
    ASSERT_NE(texto, nullptr);
    texto->setText(QStringLiteral("NADA PARECIDO"));
    emit texto->editingFinished();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QString::fromUtf8("Código do Produto não encontrado!"));
    // The refused text must not leave a partial or earlier product in the line. An empty text is
    // refused too, with a message of its own.
    EXPECT_TRUE(j->Edicao().Rascunho().FItens.Value("NFSI_IDPRODUTO").isNull());
    texto->setText(QString());
    emit texto->editingFinished();
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QString::fromUtf8("Informe o Código do produto!"));
    texto->setText(QStringLiteral("31"));
    emit texto->editingFinished();
    EXPECT_EQ(j->Edicao().Rascunho().FItens.Value("NFSI_IDPRODUTO").toInt(), 31);
    EXPECT_EQ(item->Campo(QStringLiteral("NFSI_VLRTOTAL"))->text(), QStringLiteral("50,00"));
    // After the code 31 is accepted the field shows the text of the list's entry, so the user sees
    // which product the code stands for.
    EXPECT_EQ(texto->text(),
              item->SeletorProduto->Combo->itemText(item->SeletorProduto->Combo->currentIndex()));
}

// The item editor's other tabs: the CEST search, the revenue nature required by the PIS
// situation, the LPG rule of the fuels, the monophasic panel following the classification, the
// firearm search and a product's grade making the quantity.
TEST_F(FrmNFSaidaCadastro, TheItemEditorsTabsFollowTheLine) {
    auto& b = *banco_;
    b.Exec(
        "update or insert into TB_CODIGO_ANP (ID_CODIGO_ANP, DESCRICAO) values (210203001, "
        "'GLP') matching (ID_CODIGO_ANP)");
    // The CST column holds a list, "04,06", and the nature must be offered for a line whose
    // situation is just one of the two.
    b.Exec(
        "update or insert into TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA, TABELA, CODIGO, "
        "DESCRICAO, CST) values (1, '4.3.10', '101', 'PRODUTOS', '04,06') matching "
        "(ID_NATUREZA)");
    b.Exec(
        "update or insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
        "CCLASSTRIB, PROD_ATIVO, PROD_IDCSTB, PROD_VLRUNITARIO) values (36, 'CAMISA', 'UN', "
        "'000001', 'S', '00', 40) matching (PROD_IDPRODUTO)");
    // Two variants of one product, same colour and different sizes; the grade part at the end
    // gives each its own quantity.
    b.Exec(
        "update or insert into TB_PRODUTO_GRADE (ID_GRADE, ID_PRODUTO, COR, TAMANHO) values "
        "(70, 36, 'AZUL', 'M') matching (ID_GRADE)");
    b.Exec(
        "update or insert into TB_PRODUTO_GRADE (ID_GRADE, ID_PRODUTO, COR, TAMANHO) values "
        "(71, 36, 'AZUL', 'G') matching (ID_GRADE)");
    auto j = Janela();
    Cliente(*j, 41);
    j->btNovoItem->click();
    auto* item = dynamic_cast<TfrmNFSaidaItemCadastro*>(j->EditorAtivo());
    ASSERT_NE(item, nullptr);
    // A reference to the draft's lines, positioned on the line being edited. The test writes some
    // columns through it directly; the editor does not notice that, so each such write is followed
    // by item->Exibir().
    MemoryTable& linha = j->Edicao().Rascunho().FItens;
    const auto produto = [item](int codigo) {
        const int i = item->SeletorProduto->Combo->findData(codigo);
        ASSERT_GE(i, 0) << codigo;
        item->SeletorProduto->Combo->setCurrentIndex(i);
        item->SeletorProduto->ComboAlterado();
    };
    produto(31);
    const auto aba = [item](QWidget* w) {
        return item->pgImpostos->isTabVisible(item->pgImpostos->indexOf(w));
    };
    EXPECT_FALSE(aba(item->tbsGrade));
    EXPECT_FALSE(aba(item->tbsArma));  // the company sells no firearms
    EXPECT_TRUE(aba(item->tbsCombustiveis));
    EXPECT_TRUE(aba(item->tbsTributacaoDif));
    // CST 00 has no relieved ICMS: its reason is closed; the order reference is typed.
    EXPECT_EQ(item->cbMotivoDesoneracao->count(), 12);
    EXPECT_EQ(item->cbMotivoDesoneracao->itemText(1), QString::fromUtf8("Táxi"));
    EXPECT_FALSE(item->cbMotivoDesoneracao->isEnabled());
    QLineEdit* pedido = item->CampoTextoItem(QStringLiteral("NFS_PEDIDO_NUMERO"));
    pedido->setText(QStringLiteral("pd-1"));
    emit pedido->editingFinished();
    EXPECT_EQ(linha.Value("NFS_PEDIDO_NUMERO").toString(), QStringLiteral("PD-1"));

    // CEST from its search, shown with its mask.
    TfrmNFSaidaItemCadastro::DefinirBuscaCEST([] { return QStringLiteral("28.038.00"); });
    item->btCEST->click();
    TfrmNFSaidaItemCadastro::DefinirBuscaCEST({});
    EXPECT_EQ(linha.Value("NFSI_CEST").toString(), QStringLiteral("2803800"));
    EXPECT_EQ(item->edCEST->text(), QStringLiteral("28.038.00"));

    // The revenue nature: listed and required for situation 04, closed otherwise.
    linha.SetValue("NFSI_PIS_SITUACAO", QStringLiteral("04"));
    item->Exibir();
    EXPECT_EQ(item->lbNaturezaPIS->text(), QStringLiteral("Natureza da Receita*"));
    // A leading entry plus the one nature that fits the situation. Nothing is chosen yet, so the
    // asterisk in the label and the refusal below express the same rule.
    ASSERT_EQ(item->cbNaturezaPIS->count(), 2);
    EXPECT_EQ(item->cbNaturezaPIS->itemText(1), QStringLiteral("4.3.10 - 101 - PRODUTOS"));
    item->btConfirma->click();
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Informe a Natureza da Receita do PIS."));
    item->cbNaturezaPIS->setCurrentIndex(1);
    emit item->cbNaturezaPIS->activated(1);
    EXPECT_EQ(linha.Value("NFSI_PIS_IDNATUREZA_RECEITA").toInt(), 1);
    linha.SetValue("NFSI_PIS_SITUACAO", QStringLiteral("99"));
    item->Exibir();
    EXPECT_EQ(item->lbNaturezaPIS->text(), QStringLiteral("Natureza da Receita"));
    EXPECT_FALSE(item->cbNaturezaPIS->isEnabled());

    // LPG: consumed in the company's state, by the kilogram, 100 % LPG.
    const int glp = item->cbANP->findData(QStringLiteral("210203001"));
    ASSERT_GE(glp, 0);
    // Choosing the fuel fills three columns nobody typed: state of consumption SP from the
    // company, taxable unit KG and 100 as the LPG percentage.
    item->cbANP->setCurrentIndex(glp);
    emit item->cbANP->activated(glp);
    EXPECT_EQ(linha.Value("NFSI_COMB_UFCONSUMO").toString(), QStringLiteral("SP"));
    EXPECT_EQ(linha.Value("NFSI_TRIB_UNID").toString(), QStringLiteral("KG"));
    EXPECT_EQ(item->CampoTextoItem(QStringLiteral("NFSI_TRIB_UNID"))->text(), QStringLiteral("KG"));
    EXPECT_EQ(linha.Value("NFSI_GAS_PGLP").value<Currency>(), M("100"));

    // The monophasic panel follows the classification; a changed quantity unticks the
    // confirmation of the withheld values.
    EXPECT_FALSE(aba(item->tbsRTCGLP));
    // The two classifications show the same tab in opposite ways: 620006 offers the confirmation
    // box and hides the result, 620001 shows the result and hides the box. Going back to 000001
    // hides the tab.
    linha.SetValue("CCLASSTRIB", QStringLiteral("620006"));
    item->Exibir();
    EXPECT_TRUE(aba(item->tbsRTCGLP));
    EXPECT_EQ(item->grpMono->title(), QStringLiteral("Valores monofasicos cobrados anteriormente"));
    EXPECT_TRUE(item->lbResultadoMono->isHidden());
    EXPECT_FALSE(item->chkConfirmaMono->isHidden());
    item->chkConfirmaMono->click();
    EXPECT_TRUE(item->Edicao().ConfirmacaoMono());
    QLineEdit* retido = item->Campo(QStringLiteral("RTC_MONO_IBS_RET"));
    EXPECT_TRUE(retido->text().isEmpty());  // not informed yet, unlike zero
    // Typing a zero is an entry in its own right: the column changes from empty to zero and the
    // confirmation given before is withdrawn, because it applied to the values as they stood.
    retido->setText(QStringLiteral("0"));
    emit retido->editingFinished();
    EXPECT_EQ(linha.Value("RTC_MONO_IBS_RET").value<Currency>(), Currency());
    EXPECT_FALSE(item->Edicao().ConfirmacaoMono());
    EXPECT_FALSE(item->chkConfirmaMono->isChecked());
    linha.SetValue("CCLASSTRIB", QStringLiteral("620001"));
    item->Exibir();
    EXPECT_EQ(item->grpMono->title(), QStringLiteral("GLP - tributacao monofasica propria"));
    EXPECT_FALSE(item->lbResultadoMono->isHidden());
    EXPECT_TRUE(item->chkConfirmaMono->isHidden());
    EXPECT_FALSE(item->lbResultadoMono->text().isEmpty());
    linha.SetValue("CCLASSTRIB", QStringLiteral("000001"));
    item->Exibir();
    EXPECT_FALSE(aba(item->tbsRTCGLP));
    QLineEdit* quantidade = item->Campo(QStringLiteral("NFSI_QUANTIDADE"));

    // The firearm search fills the line's firearm.
    TfrmNFSaidaItemCadastro::DefinirBuscaArma([](int p, TSerieArmamento& a) {
        EXPECT_EQ(p, 31);
        a.Tipo = 1;
        a.NumeroSerie = QStringLiteral("ABC123");
        a.Cano = QStringLiteral("C1");
        a.Descricao = QStringLiteral("PISTOLA");
        return true;
    });
    item->btArmaBusca->click();
    TfrmNFSaidaItemCadastro::DefinirBuscaArma({});
    EXPECT_EQ(linha.Value("NFSI_ARMA_SERIE").toString(), QStringLiteral("ABC123"));
    EXPECT_EQ(item->cbArmaTipo->currentText(), QStringLiteral("Uso Restrito"));
    EXPECT_EQ(item->CampoTextoItem(QStringLiteral("NFSI_ARMA_DESCR"))->text(),
              QStringLiteral("PISTOLA"));

    // A product with a grade: the tab shows, each variant starts with 1, the quantity is the
    // grid's sum and is not typed.
    produto(36);
    EXPECT_TRUE(aba(item->tbsGrade));
    EXPECT_FALSE(quantidade->isEnabled());
    TfrmNFSaidaItemCadastro::DefinirEscolhaGrade([](int p) {
        EXPECT_EQ(p, 36);
        return std::vector<TVarianteGrade>{{70, QStringLiteral("AZUL"), QStringLiteral("M")},
                                           {71, QStringLiteral("AZUL"), QStringLiteral("G")}};
    });
    item->btGradeAdd->click();
    TfrmNFSaidaItemCadastro::DefinirEscolhaGrade({});
    EXPECT_EQ(item->grdGrade->Modelo()->rowCount(), 2)
        << (janelas_->Dialogos.isEmpty() ? std::string()
                                         : janelas_->Dialogos.last().Mensagem.toStdString());
    // Two variants at 1 each make 2. Raising one of them to 3 gives 3 + 1 = 4, in the line's
    // quantity and in the grid's footer alike.
    EXPECT_EQ(linha.Value("NFSI_QUANTIDADE").value<Currency>(), M("2"));
    item->grdGrade->Recarregar();
    item->edGradeQuantidade->setText(QStringLiteral("3"));
    emit item->edGradeQuantidade->editingFinished();
    EXPECT_EQ(linha.Value("NFSI_QUANTIDADE").value<Currency>(), M("4"));
    EXPECT_EQ(item->grdGrade->TextoRodape(2), QStringLiteral("4,00"));
}

}  // namespace
}  // namespace invoicing

namespace invoicing {
namespace {

// Esc in the item editor closes that editor only. Over a typed value it asks first, No by
// default: No keeps the editor and the value, Yes discards the line; untyped, it closes at once.
TEST_F(FrmNFSaidaCadastro, EscAsksBeforeDiscardingATypedItemAndClosesOnlyTheItemEditor) {
    auto j = Janela();
    Cliente(*j, 41);
    // Used twice, before and after the discard. It returns a pointer, so it can only use EXPECT,
    // and the callers repeat the check with ASSERT before they use the editor.
    const auto abrirItem = [&] {
        j->btNovoItem->click();
        auto* item = dynamic_cast<TfrmNFSaidaItemCadastro*>(j->EditorAtivo());
        EXPECT_NE(item, nullptr);
        return item;
    };
    auto* item = abrirItem();
    ASSERT_NE(item, nullptr);
    item->SeletorProduto->Combo->setCurrentIndex(item->SeletorProduto->Combo->findData(31));
    item->SeletorProduto->ComboAlterado();
    QLineEdit* quantidade = item->Campo(QStringLiteral("NFSI_QUANTIDADE"));
    // Real key events are sent here because the question depends on something having been typed.
    // Selecting the whole text first makes "3" replace the quantity instead of being added to it.
    quantidade->setFocus();
    quantidade->selectAll();
    QTest::keyClicks(quantidade, "3");

    janelas_->Dialogos.clear();
    QTest::keyClick(quantidade, Qt::Key_Escape);  // the script is empty: the default, No
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QStringLiteral("Adicionar item"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, framework::kDescartarDigitacao);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(quantidade->text(), QStringLiteral("3"));

    // Only now is Yes queued, so the same key on the same field gives the other result: the item
    // editor closes and its line leaves the draft, while the note stays open.
    janelas_->ResponderDialogo(framework::mrYes);
    QTest::keyClick(quantidade, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(j->isVisible()) << "the note editor stays";
    EXPECT_TRUE(j->pgPrincipal->isVisible());
    EXPECT_EQ(j->lbContadorItens->text(), QStringLiteral("Nenhum item digitado"));

    // Nothing typed: Esc closes without a question.
    item = abrirItem();
    ASSERT_NE(item, nullptr);
    janelas_->Dialogos.clear();
    // The key goes to the editor itself and not to a field. The dialog list was cleared just
    // before, so an empty list proves that no question was asked.
    QTest::keyClick(item, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << janelas_->Dialogos.value(0).Mensagem.toStdString();
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(j->isVisible());
}

// The phones of the delivery and withdrawal places keep a mobile's nine digits after the area
// code, typed in their tab, shown five and four and taken into the note.
struct CasoTelefoneNota {
    testsupport::TCasoTelefoneJanela caso;
    const char* coluna;
};

// GoogleTest finds this function through the namespace of the type and uses it in messages, which
// then name the column instead of dumping the structure's bytes.
void PrintTo(const CasoTelefoneNota& c, std::ostream* os) {
    *os << c.coluna;
}

// Inherits the fixture's database setup and helpers; the static suite functions run for this suite
// as well, so it gets a freshly built database.
class TelefoneNotaTest : public FrmNFSaidaCadastro,
                         public ::testing::WithParamInterface<CasoTelefoneNota> {};

// The loop climbs from the field to the window. A page's parent is the stack inside the tab
// widget, so the tab widget is the page's grandparent, and each one met on the way is switched to
// that page. This also works for tabs nested in tabs.
TEST_P(TelefoneNotaTest, APhoneFieldKeepsANineDigitMobile) {
    const CasoTelefoneNota& c = GetParam();
    auto j = Janela();
    auto* campo = j->findChild<QLineEdit*>(QStringLiteral("ed") + QString::fromLatin1(c.coluna));
    ASSERT_NE(campo, nullptr) << c.coluna;
    // The tabs that hold the field brought to the front, as the user does.
    for (QWidget* w = campo; w; w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(
                w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            abas->setCurrentWidget(w);
    EXPECT_TRUE(campo->isVisible());
    // Keyboard input and focus need an active window, and activation arrives asynchronously, so
    // the test waits for it before typing.
    j->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(j.get()));
    const QString numero = QString::fromLatin1(c.caso.numero);
    testsupport::EsperarCelularDigitado(*campo, numero);
    // Return finishes the edit, after which the number is in the header. Only its end is compared:
    // 987654321 becomes 98765.4321, five digits and four, and the form of the area code is left
    // open.
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_TRUE(Cab(*j, c.coluna).endsWith(QStringLiteral("98765.4321")))
        << qPrintable(Cab(*j, c.coluna));
}

// Both fields get the same number, so a difference in the result can only come from the field.
// Another phone column is covered by one more case here, provided its widget follows the "ed"
// naming.
INSTANTIATE_TEST_SUITE_P(
    Janelas, TelefoneNotaTest,
    ::testing::Values(CasoTelefoneNota{{"nota fiscal", "11987654321"}, "ENTREGA_FONE"},
                      CasoTelefoneNota{{"nota fiscal", "11987654321"}, "RETIRADA_FONE"}));

}  // namespace
}  // namespace invoicing
