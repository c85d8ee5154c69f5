// The purchase entry editor offscreen on a real database: the totals with the ICMS base and
// the freight share, the header rules per model, the access key filling the header and its
// refusals, the item editor shown in the window's place (F12, Esc), the duplicate generator,
// the pre-save checks, a stored new entry and an indeterminate save disabling "Salvar".
#include "purchasing/entries/ui/frm_nfentrada_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "purchasing/entries/ui/frm_nfentrada_item_cadastro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;

// Literals use a dot as the decimal mark ("79.2"), unlike the comma in the texts the window shows.
// The text must be a valid amount, because the parse result is dereferenced directly.
Currency C(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// Draft cells hold QVariant, so an amount is wrapped as a Currency rather than as text; Cab
// unwraps the same type.
QVariant M(const char* v) {
    return QVariant::fromValue(C(v));
}

// Reads a header amount from the draft, not from a field on screen. A null column counts as zero,
// so an expected "0" matches both a column left unset and one calculated as zero.
Currency Cab(TfrmNFEntradaCadastro& j, const char* coluna) {
    const QVariant v = j.Rascunho().Cabecalho().Value(0, QString::fromLatin1(coluna));
    return v.isNull() ? Currency() : v.value<Currency>();
}

// setText alone does not emit editingFinished, the signal Qt sends when the user leaves a field,
// so it is emitted by hand. No focus is needed this way.
void Digitar(QLineEdit* ed, const QString& texto) {
    ed->setText(texto);
    emit ed->editingFinished();
}

// Sends the key straight to the given widget and returns after it was handled. Neither focus nor
// an active window matters here, unlike the QTest key clicks used in the item editor test.
void Tecla(QWidget* w, int tecla) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The tests rely on this key carrying the CNPJ of supplier 1, model 55, series 1 and number 123.
// Changing it means changing the supplier set up below and the numbers expected from it.
const QString kChave = QStringLiteral("35270312345678000195550010000001231123456781");

// One database serves the whole suite, so a stored entry stays there for the tests that run later.
// GoogleTest builds a new fixture object for each test, so the message recorder and the saved id
// start afresh.
class FrmNFEntradaCadastroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = new teste::BancoCompras(QStringLiteral("CadastroJanelaTeste"));
        banco->Fornecedor(1, "ACME", "NSSS");
        // The CNPJ is stored with its punctuation while the access key has digits alone, so the
        // key test also covers matching the two forms. Supplier and company are both in SP, which
        // matters to the item editor: it loads its CFOP list by the two states, and the tests pick
        // 1102 from it.
        banco->Exec(
            "update TBFORNECEDOR set FOR_CNPJCPF = '12.345.678/0001-95', FOR_ENDUF = "
            "'SP' where FOR_IDFORNECEDOR = 1");
        // Matching on the id makes this work whether or not the database already has company 1.
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_UF, "
            "EMP_REGIMETRIBUTARIO) values (1, 'LOJA', 'SP', 'N') matching (EMP_IDEMPRESA)");
        banco->Produto(10, "CAMISETA");
    }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    // The message display and the repository factory are set on classes, not on a window, so they
    // outlast a test. Setting both here keeps recorded dialogs or a replaced repository of one
    // test out of the next, even when that one stopped at a failed assertion.
    void SetUp() override {
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        TfrmNFEntradaCadastro::DefinirCriacaoRepositorio({});
    }
    std::unique_ptr<TfrmNFEntradaCadastro> Janela(int nota = 0) {
        // Note 0 opens a new entry and another id opens a stored one. The user name "ANA" is the
        // one expected at the start of several messages.
        auto j = std::make_unique<TfrmNFEntradaCadastro>(nullptr, nota, "ANA", banco->Definicao());
        // The unique_ptr owns the window. With delete-on-close left on, closing it would free it
        // and the pointer would then free it a second time.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->DefinirAoGravar([this](int n) { gravada = n; });
        j->resize(1300, 720);
        // The window must be shown, since isVisible is false for any child of a hidden window and
        // the tests check which part is visible.
        j->show();
        return j;
    }
    // An item of total `total` (gross) and discount, ICMS `aliquota` over `base`%.
    static void Item(TfrmNFEntradaCadastro& j, const char* total, const char* desconto,
                     const char* aliquota, const char* base = "100") {
        auto& r = j.Rascunho();
        // The row goes straight into the draft, past the item editor, so none of the editor's
        // checks or recalculations run. The two zeros stand where the editor passes the company's
        // PIS and COFINS values.
        const int n = r.IncluirItem(Currency(), Currency());
        r.Itens().SetValue(n, "NFEI_IDPRODUTO", 10);
        r.Itens().SetValue(n, "NFEI_IDCFOP", 1102);
        r.Itens().SetValue(n, "NFEI_IDUNIDADE", "UN");
        r.Itens().SetValue(n, "NFEI_VLRTOTAL", M(total));
        r.Itens().SetValue(n, "NFEI_VLRDESCONTO", M(desconto));
        r.Itens().SetValue(n, "NFEI_VLRALIQUOTA", M(aliquota));
        r.Itens().SetValue(n, "NFEI_BASEICMS", M(base));
    }
    static teste::BancoCompras* banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    // Id handed over by the window's save callback; it stays 0 as long as nothing was saved.
    int gravada = 0;
};
teste::BancoCompras* FrmNFEntradaCadastroTest::banco = nullptr;

// Writes freight and items into the draft, runs the calculation and compares four header totals
// per case. The last part repeats it with an IPI amount, once with the flag off and once with it
// on.
TEST_F(FrmNFEntradaCadastroTest, TotalsWithTheIcmsBaseAndItsShares) {
    // In the first case freight 40 is split by item total, 10 to the item of 100 and 30 to the one
    // of 300, so the base is 110 + 330 = 440 and 18% of it is 79.2. In the third case the first
    // item has no rate, so its 110 stays out: the base is 330 and the ICMS 59.4, while the note is
    // still 440.
    const struct {
        const char* nome;
        QVector<QVector<const char*>> itens;  // total, discount, rate, base %
        const char* frete;
        const char* base;
        const char* icms;
        const char* desconto;
        const char* nota;
    } casos[] = {
        {"freight shared by two items",
         {{"100", "0", "18", "100"}, {"300", "0", "18", "100"}},
         "40",
         "440",
         "79.2",
         "0",
         "440"},
        {"item discounts in the header and the note",
         {{"100", "10", "0", "100"}, {"300", "30", "0", "100"}},
         "0",
         "0",
         "0",
         "40",
         "360"},
        {"no share without a rate",
         {{"100", "0", "0", "100"}, {"300", "0", "18", "100"}},
         "40",
         "330",
         "59.4",
         "0",
         "440"},
        {"half base and freight", {{"100", "0", "10", "50"}}, "20", "60", "6", "0", "120"},
        {"items summing to zero", {{"0", "0", "18", "100"}}, "10", "0", "0", "0", "10"},
    };
    // With half base, (100 + 20) × 50% gives 60 and 10% of that is 6. When the items sum to zero
    // there is nothing to split the freight by, so the base stays 0 and the note is the freight
    // alone, 10.
    for (const auto& c : casos) {
        auto j = Janela();
        j->Rascunho().Cabecalho().SetValue(0, "NFE_VLRFRETE", M(c.frete));
        for (const auto& i : c.itens)
            Item(*j, i[0], i[1], i[2], i[3]);
        j->CalcularNotaFiscal();
        EXPECT_EQ(Cab(*j, "NFE_VLRBASEICMS"), C(c.base)) << c.nome;
        EXPECT_EQ(Cab(*j, "NFE_VLRICMS"), C(c.icms)) << c.nome;
        // Discounts of 10 and 30 add up to 40 in the header and lower the note from 400 to 360.
        EXPECT_EQ(Cab(*j, "NFE_VLRDESCONTO"), C(c.desconto)) << c.nome;
        EXPECT_EQ(Cab(*j, "NFE_VLRNOTAFISCAL"), C(c.nota)) << c.nome;
        // Calculating again must give the same figures, which fails if a total is added to what
        // the header already holds instead of being built anew.
        j->CalcularNotaFiscal();
        EXPECT_EQ(Cab(*j, "NFE_VLRNOTAFISCAL"), C(c.nota)) << c.nome << ": a second calculation";
        EXPECT_EQ(Cab(*j, "NFE_VLRBASEICMS"), C(c.base)) << c.nome << ": a second calculation";
    }
    // The IPI enters the base by the header's IPI flag.
    auto j = Janela();
    Item(*j, "100", "0", "10");
    j->Rascunho().Itens().SetValue(0, "NFEI_VLRIPI", M("10"));
    j->Rascunho().Cabecalho().SetValue(0, "NFE_BSICMSIPI", "N");
    j->CalcularNotaFiscal();
    EXPECT_EQ(Cab(*j, "NFE_VLRBASEICMS"), C("100"));
    // The same item of 100 with IPI 10 now gives a base of 110 instead of 100; nothing but the
    // flag changed.
    j->Rascunho().Cabecalho().SetValue(0, "NFE_BSICMSIPI", "S");
    j->CalcularNotaFiscal();
    EXPECT_EQ(Cab(*j, "NFE_VLRBASEICMS"), C("110"));
    // The calculation also refreshes the fields on screen, with a comma and two decimals.
    EXPECT_EQ(j->edIPI->text(), "10,00");
}

// One window goes through all the steps, so each step starts from the state the previous one left.
// Moving a block changes the issuer, model or supplier that the next one depends on.
TEST_F(FrmNFEntradaCadastroTest, HeaderRulesKeyAndProtocol) {
    auto j = Janela();
    EXPECT_EQ(j->lbDescTela->text(), "Nova Nota Fiscal de Entrada");
    EXPECT_FALSE(j->pgPaginas->isTabVisible(2)) << "cash purchase: no duplicates tab";
    j->chkAPrazo->setChecked(true);
    EXPECT_TRUE(j->pgPaginas->isTabVisible(2));
    EXPECT_FALSE(j->chkCancelado->isEnabled()) << "supplier-issued";
    j->rbProprio->setChecked(true);
    EXPECT_TRUE(j->chkCancelado->isEnabled());
    EXPECT_EQ(j->cbModelo->count(), 3) << "own issue: types 01 and 02";
    // Own issue offers types 01 and 02, so going back to third parties is what makes model 55
    // selectable further down.
    j->rbTerceiros->setChecked(true);

    // Model 02: entry date closed, final number open; the supplier is not needed for items.
    j->cbModelo->setCurrentIndex(j->cbModelo->findData("02"));
    EXPECT_FALSE(j->edEntrada->isEnabled());
    EXPECT_TRUE(j->edNumeroFim->isEnabled());
    EXPECT_FALSE(j->edFrete->isEnabled());
    j->AdicionarItemClick();
    ASSERT_NE(j->EditorDetalhe(), nullptr);
    EXPECT_FALSE(j->pgPaginas->isVisible());
    EXPECT_EQ(j->EditorAtivo(), j->EditorDetalhe());
    // The key goes to the main window, not to the editor, so this also checks that the window
    // passes it on to the active editor.
    Tecla(j.get(), Qt::Key_Escape);
    // Pending events are run first, so that a closing left in the event queue is done before the
    // editor is expected to be gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(j->EditorDetalhe(), nullptr);
    EXPECT_TRUE(j->pgPaginas->isVisible());
    EXPECT_EQ(j->Rascunho().Itens().RowCount(), 0) << "Esc cancelled the new item";

    // Model 55 without a supplier: the information instead of the editor.
    j->cbModelo->setCurrentIndex(j->cbModelo->findData("55"));
    EXPECT_TRUE(j->edEntrada->isEnabled());
    EXPECT_TRUE(j->edFrete->isEnabled());
    j->AdicionarItemClick();
    EXPECT_EQ(j->EditorDetalhe(), nullptr);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Informe primeiro o fornecedor.");
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Nota Fiscal de Entrada");

    // The key: too short refused; a whole key fills supplier, model, number and series.
    Digitar(j->edChave, "3527");
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(
        QString::fromUtf8("A Chave de acesso digitada é inválida.")));
    Digitar(j->edChave, kChave);
    EXPECT_EQ(j->Rascunho().Cabecalho().Value(0, "NFE_IDFORNECEDOR").toInt(), 1);
    EXPECT_EQ(j->Rascunho().Cabecalho().Value(0, "NFE_NUMERO").toInt(), 123);
    // Series and number are expected without leading zeros, and the combo below must follow the
    // supplier written to the draft.
    EXPECT_EQ(j->Rascunho().Cabecalho().Value(0, "NFE_SERIE").toString(), "1");
    EXPECT_EQ(j->cbFornecedor->currentData().toInt(), 1);
    Digitar(j->edProtocolo, "123");
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(
        QString::fromUtf8("A número do protocolo digitado é inválido.")));
    // Fifteen digits are accepted where the three above were refused.
    Digitar(j->edProtocolo, "135270000012345");
    EXPECT_EQ(j->Rascunho().Cabecalho().Value(0, "NFE_PROTOCOLO").toString(), "135270000012345");
    // Model 55 to 01 clears key and protocol.
    j->cbModelo->setCurrentIndex(j->cbModelo->findData("01"));
    // Both columns must be null, not just blank, and the field on screen must be emptied as well.
    EXPECT_TRUE(j->Rascunho().Cabecalho().Value(0, "NFE_CHAVE").isNull());
    EXPECT_TRUE(j->Rascunho().Cabecalho().Value(0, "NFE_PROTOCOLO").isNull());
    EXPECT_TRUE(j->edChave->text().isEmpty());

    // With a supplier the item editor opens; F12 confirms through it. The supplier's flags
    // were copied into the header before it opened.
    j->AdicionarItemClick();
    ASSERT_NE(j->EditorDetalhe(), nullptr);
    EXPECT_EQ(j->Rascunho().Cabecalho().Value(0, "NFE_BSICMSIPI").toString(), "N");
    TfrmNFEntradaItemCadastro* e = j->EditorDetalhe();
    // An empty result means the product was found and loaded; otherwise it would be the error
    // text.
    EXPECT_EQ(e->ProdutoDigitado("10"), "");
    // Loading a product does not fill the CFOP, which is required, so it has to be chosen before
    // F12 can confirm.
    e->cbCFOP->setCurrentIndex(e->cbCFOP->findData("1102"));
    Digitar(e->edValorTotal, "100");
    Tecla(j.get(), Qt::Key_F12);
    EXPECT_TRUE(e->ConfirmouRascunho());
    // F12 confirmed the item and began a blank one in the same editor. Esc drops that second one,
    // which is why a single row is left.
    Tecla(j.get(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(j->EditorDetalhe(), nullptr);
    EXPECT_EQ(j->Rascunho().Itens().RowCount(), 1);
    EXPECT_EQ(Cab(*j, "NFE_VLRPRODUTO"), C("100")) << "the totals after a confirmed item";
    EXPECT_EQ(j->grdItens->rowCount(), 1);
    EXPECT_EQ(j->lbContadorItens->text(), "1 de 1 item(s)");
    EXPECT_FALSE(j->cbFornecedor->isEnabled()) << "the entry has items";
    // Cancelled: no new items.
    j->chkCancelado->setEnabled(true);
    j->chkCancelado->setChecked(true);
    EXPECT_FALSE(j->btAdicionarItem->isEnabled());
    EXPECT_FALSE(j->btEditarItem->isEnabled());
}

// Uses one draft from the generator to the stored entry: the duplicates generated first are the
// ones compared with the total later. Each check before saving is reached by correcting what the
// previous one refused.
TEST_F(FrmNFEntradaCadastroTest, DuplicatesGeneratorAndPreSaveChecks) {
    // A Friday: the first due date (Sunday the 7th) moves to Monday.
    TfrmNFEntradaCadastro::DefinirHoje([] { return QDate(2027, 3, 5); });
    auto j = Janela();
    j->chkAPrazo->setChecked(true);
    j->GerarDuplicatasClick();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "ANA, Nota Fiscal sem lançamentos.");
    // The total is written by hand, so the generator can be tried before the entry has any item.
    j->Rascunho().Cabecalho().SetValue(0, "NFE_VLRNOTAFISCAL", M("100"));
    j->edParcelas->setText("0");
    j->GerarDuplicatasClick();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, QString::fromUtf8("ANA, Informe o número de "
                                                                    "parcelas."));
    j->edParcelas->setText("3");
    j->edIntervalo->setText("2");
    exibidor->ResponderDialogo(framework::mrNo);
    j->GerarDuplicatasClick();
    EXPECT_EQ(j->grdDuplicatas->rowCount(), 0) << "No keeps the duplicates";
    exibidor->ResponderDialogo(framework::mrYes);
    j->GerarDuplicatasClick();
    ASSERT_EQ(j->grdDuplicatas->rowCount(), 3);
    // Friday the 5th plus 2 days is Sunday the 7th, moved to Monday the 8th, and the following
    // dates count from there: the 10th and the 12th. 100 split in three gives 33.33 twice and the
    // last one takes the rest, 33.34.
    const QStringList esperadas[] = {{"NF000000000/01", "08/03/2027", "33,33"},
                                     {"NF000000000/02", "10/03/2027", "33,33"},
                                     {"NF000000000/03", "12/03/2027", "33,34"}};
    for (int n = 0; n < 3; ++n)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(j->grdDuplicatas->item(n, c)->text(), esperadas[n][c]) << n << "," << c;
    EXPECT_EQ(j->lbTotalDuplicatas->text(), "100,00");
    // A Sunday moves to Monday and the next dates count from it.
    TfrmNFEntradaCadastro::DefinirHoje([] { return QDate(2027, 3, 6); });
    j->edParcelas->setText("2");
    j->edIntervalo->setText("1");
    // Generating again replaces the three duplicates instead of adding to them: two rows are
    // counted further down.
    exibidor->ResponderDialogo(framework::mrYes);
    j->GerarDuplicatasClick();
    EXPECT_EQ(j->grdDuplicatas->item(0, 1)->text(), "08/03/2027");
    EXPECT_EQ(j->grdDuplicatas->item(1, 1)->text(), "09/03/2027");
    // The replaced date belongs to the class and would outlast this test, so it is given back
    // here.
    TfrmNFEntradaCadastro::DefinirHoje({});

    // The header checks come first.
    j->Rascunho().Cabecalho().SetValue(0, "NFE_VLRNOTAFISCAL", M("0"));
    // The header is still incomplete at this point, which raises the argument exception; the later
    // refusals raise the operation one.
    EXPECT_THROW(j->Gravar(), EArgumentoNFEntrada);
    auto& cab = j->Rascunho().Cabecalho();
    cab.SetValue(0, "NFE_IDFORNECEDOR", 1);
    cab.SetValue(0, "NFE_IDTIPODOCUMENTO", "55");
    // Every field is now filled, but the number is 124 while the key carries 123, so the key check
    // is the one that must refuse.
    cab.SetValue(0, "NFE_NUMERO", 124);
    cab.SetValue(0, "NFE_SERIE", "1");
    cab.SetValue(0, "NFE_DTEMISSAO", QDate(2027, 3, 1));
    cab.SetValue(0, "NFE_DTENTRADA", QDate(2027, 3, 2));
    cab.SetValue(0, "NFE_NATUREZAOPERACAO", "COMPRA");
    cab.SetValue(0, "NFE_CHAVE", kChave);
    Item(*j, "100", "0", "0");
    // Puts the item's total of 100 in the header in place of the zero set above, which also makes
    // it agree with the two duplicates of 50.
    j->CalcularNotaFiscal();
    // The exception is caught by hand because its message is checked too; the added failure covers
    // a save that raises nothing.
    try {
        j->Gravar();
        ADD_FAILURE() << "a key of another number was taken";
    } catch (const EOperacaoNFEntrada& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8("Chave NFe digitada inválida!\n")))
            << e.what();
    }
    cab.SetValue(0, "NFE_NUMERO", 123);
    // The duplicates (2 × 50) agree with the note: no question. A divergence asks; No stops.
    j->Rascunho().Duplicatas().SetValue(1, "VALOR", M("40"));
    exibidor->ResponderDialogo(framework::mrNo);
    EXPECT_EQ(j->Gravar(), 0);
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Financeiro");
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains("Valor Total Nota Fiscal: 100,00"));
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains("Valor Total Duplicatas: 90,00"));
    j->Rascunho().Duplicatas().SetValue(1, "VALOR", M("50"));
    // A cash entry drops its duplicates; a credit one without them is refused.
    j->chkAPrazo->setChecked(false);
    j->chkAPrazo->setChecked(true);
    j->LimparDuplicatasClick();  // default No
    EXPECT_EQ(j->Rascunho().Duplicatas().RowCount(), 2);
    exibidor->ResponderDialogo(framework::mrYes);
    j->LimparDuplicatasClick();
    EXPECT_EQ(j->Rascunho().Duplicatas().RowCount(), 0);
    try {
        j->Gravar();
        ADD_FAILURE() << "a credit entry without duplicates";
    } catch (const EOperacaoNFEntrada& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("ANA, esta nota fiscal esta marcada \"a "
                                                  "prazo\" mas não possui nenhuma duplicata."));
    }
    j->chkAPrazo->setChecked(false);
    // This save goes through the button, so the callback that fills the saved id is covered as
    // well; the rows are then read back from the database by that id.
    j->btConfirma->click();
    ASSERT_GT(gravada, 0);
    EXPECT_EQ(
        banco->Inteiro("select NFE_NUMERO from TBNFENTRADA where NFE_IDNFENTRADA = ?", {gravada}),
        123);
    EXPECT_EQ(banco->Inteiro("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = ?",
                             {gravada}),
              1);

    // The stored entry opens for editing with its items.
    auto edicao = Janela(gravada);
    EXPECT_EQ(edicao->lbDescTela->text(), "Editar Nota Fiscal de Entrada");
    EXPECT_EQ(edicao->grdItens->rowCount(), 1);
    EXPECT_EQ(edicao->edNumero->text(), "123");
}

// Uses real key clicks on a focused field, so the typed text is still uncommitted when F12 or Esc
// arrives. The keys must commit or discard it in the right item.
TEST_F(FrmNFEntradaCadastroTest, KeysPressedOverAFieldStillBeingTypedInTheItemEditor) {
    auto j = Janela();
    j->activateWindow();
    // Focus changes take effect in the active window, and the fields below need real focus.
    QApplication::setActiveWindow(j.get());
    // Without a supplier the window shows a message instead of opening the item editor.
    j->Rascunho().Cabecalho().SetValue(0, "NFE_IDFORNECEDOR", 1);
    j->AdicionarItemClick();
    TfrmNFEntradaItemCadastro* e = j->EditorDetalhe();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ProdutoDigitado("10"), "");
    e->cbCFOP->setCurrentIndex(e->cbCFOP->findData("1102"));
    // This reference belongs to the window's draft, so it stays usable after the item editor is
    // closed and opened again.
    auto& itens = j->Rascunho().Itens();
    // F12 over a total still being typed confirms the item with it, not the next one.
    e->edValorTotal->setFocus();
    // Selecting everything makes the typed digits replace the formatted amount instead of being
    // added to it.
    e->edValorTotal->selectAll();
    QTest::keyClicks(e->edValorTotal, "100");
    QTest::keyClick(e->edValorTotal, Qt::Key_F12);
    EXPECT_TRUE(e->ConfirmouRascunho())
        << (exibidor->Dialogos.isEmpty() ? "" : qPrintable(exibidor->Dialogos.last().Mensagem));
    ASSERT_EQ(itens.RowCount(), 2) << "the item and the next one";
    EXPECT_EQ(itens.Value(0, "NFEI_VLRTOTAL").value<Currency>(), C("100"));
    EXPECT_EQ(itens.Value(1, "NFEI_VLRTOTAL").value<Currency>(), Currency());
    // Esc over a quantity typed in the next item, its discarding confirmed: the next item goes
    // and nothing typed reaches the draft.
    exibidor->Dialogos.clear();
    e->edQuantDigitada->setFocus();
    e->edQuantDigitada->selectAll();
    QTest::keyClicks(e->edQuantDigitada, "5");
    exibidor->ResponderDialogo(framework::mrYes);
    QTest::keyClick(e->edQuantDigitada, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(exibidor->Dialogos.size(), 1) << "the discarding asked";
    EXPECT_EQ(j->EditorDetalhe(), nullptr);
    ASSERT_EQ(itens.RowCount(), 1);
    // The test did not type a quantity for this item, so 1 is what it had before. A 5 here would
    // mean the text typed for the discarded item had reached the wrong row.
    EXPECT_EQ(itens.Value(0, "NFEI_QUANTDIGITADA").value<Currency>(), C("1"));
    EXPECT_EQ(itens.Value(0, "NFEI_VLRTOTAL").value<Currency>(), C("100"));

    // Editing that item: a total typed and then cancelled with Esc leaves it as it was.
    j->EditarItemClick();
    e = j->EditorDetalhe();
    ASSERT_NE(e, nullptr);
    e->edValorTotal->setFocus();
    e->edValorTotal->selectAll();
    QTest::keyClicks(e->edValorTotal, "70");
    exibidor->ResponderDialogo(framework::mrYes);
    QTest::keyClick(e->edValorTotal, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(j->EditorDetalhe(), nullptr);
    EXPECT_EQ(itens.Value(0, "NFEI_VLRTOTAL").value<Currency>(), C("100"));
}

// Stands in for the real repository and fails as when the outcome of the commit is unknown: the
// entry may or may not be stored.
class RepositorioIndeterminado : public IRepositorioGravacaoNFEntrada {
public:
    int Gravar() override {
        throw EGravacaoNFEntradaIndeterminada(
            QString::fromUtf8("Não foi possível confirmar a gravação da nota."));
    }
};

TEST_F(FrmNFEntradaCadastroTest, AnIndeterminateSaveDisablesSalvar) {
    TfrmNFEntradaCadastro::DefinirCriacaoRepositorio(
        [](const TRascunhoNFEntradaFireDAC&, const TRascunhoNFEntradaFireDAC&, const QString&) {
            return std::make_unique<RepositorioIndeterminado>();
        });
    auto j = Janela();
    // The header and the item must pass the checks before saving, otherwise the replaced
    // repository would not be reached.
    auto& cab = j->Rascunho().Cabecalho();
    cab.SetValue(0, "NFE_IDFORNECEDOR", 1);
    cab.SetValue(0, "NFE_NUMERO", 9);
    cab.SetValue(0, "NFE_DTEMISSAO", QDate(2027, 3, 1));
    cab.SetValue(0, "NFE_DTENTRADA", QDate(2027, 3, 1));
    cab.SetValue(0, "NFE_NATUREZAOPERACAO", "COMPRA");
    Item(*j, "10", "0", "0");
    j->btConfirma->click();
    // After an unknown outcome a second click could store the same entry twice, so the button must
    // stay off. The callback must not run either, since there is no confirmed id to report.
    EXPECT_FALSE(j->btConfirma->isEnabled());
    EXPECT_EQ(j->lblMensagem->text(), QString::fromUtf8("Não foi possível confirmar a gravação da "
                                                        "nota."));
    EXPECT_EQ(gravada, 0);
    TfrmNFEntradaCadastro::DefinirCriacaoRepositorio({});
}

}  // namespace
}  // namespace purchasing
