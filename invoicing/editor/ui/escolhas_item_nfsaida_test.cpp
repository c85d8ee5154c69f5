// The item editor's two choosers offscreen, keyboard first, over a real database: the serial
// numbers still in stock ticked with the space bar, and the firearm search with its text used
// as typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "framework/testing/servico_teste.h"
#include "invoicing/editor/ui/frm_arma_busca.h"
#include "invoicing/editor/ui/frm_nfsaida_numero_serie.h"
#include "invoicing/editor/ui/frm_nfsaida_procura_nota_referenciada.h"
#include "invoicing/editor/ui/frm_nfsaida_procurar_cupom.h"
#include "invoicing/editor/ui/frm_nfsaida_selecionar_itens_devolucao.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {
namespace {

// One embedded database is filled once and shared by the tests below, which expect exact lists and
// counts. A row added here for one test can change the result of another.
class EscolhasItemNFSaida : public framework::ServicoMensagensTest {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>(testsupport::BancoTeste::Modo::Embarcado,
                                                     QStringLiteral("DtmConn_Firebird"));
        auto& b = *banco_;
        // Product 1 has the serial numbers in stock and product 2 the firearms. Product 2 gets no
        // row in TBPRODUTO_NUMSERIE, and the empty list of the first test depends on that.
        b.Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (1, 'TV')");
        b.Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (2, 'PISTOLA')");
        b.Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_DTEMISSAO, "
            "NFE_CANCELADO) values (10, 555, '2026-02-10', 'N')");
        // Purchase 11 differs from 10 by being cancelled, which is what keeps serial number D out
        // of the list.
        b.Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_DTEMISSAO, "
            "NFE_CANCELADO) values (11, 556, '2026-02-11', 'S')");
        // In stock (B, A), sold, and from a cancelled purchase.
        for (const char* s :
             {"(1, 'B', 10, null)", "(1, 'A', 10, null)", "(1, 'C', 10, 77)", "(1, 'D', 11, null)"})
            b.Exec(QStringLiteral("insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, "
                                  "ID_NFCOMPRA, ID_NFVENDA) values ") +
                   QString::fromLatin1(s));
        // Free (12 restricted, 123, 512 restricted), and 1200 bound to note 9.
        for (const char* a : {"1, '12', '1', null", "2, '123', '0', null", "3, '512', '1', null",
                              "5, '1200', '0', 9"})
            b.Exec(QStringLiteral("insert into TBPRODUTO_NUMSERIE_ARMA (NFEI_IDNFENTRADA, "
                                  "NFEI_IDNFENTRADAITEM, NSERIE, TPARMA, NFS_IDNFSAIDA, "
                                  "ID_PRODUTO, CANO, DESCRICAO) values (10, ") +
                   QString::fromLatin1(a) + QStringLiteral(", 2, 'CANO ', 'PISTOLA .40')"));
        // Coupons of ECF 1: COO 10, 11 and 12 in May 2026 (12 of customer 7), COO 9 in April.
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_ENDERECO, CLI_ENDNUMERO, "
            "CLI_SITUACAO) values (7, 'ANA PAULA', 'RUA A', '10', 'L')");
        // The values are id, COO, date, customer and amount; ECF 1 is added to each row below. COO
        // 9 of 30 April falls one day before the month searched, which tests the edge of the
        // period.
        for (const char* c :
             {"1, 10, '2026-05-02 10:00', null, 100", "2, 11, '2026-05-03 10:00', null, 50",
              "3, 12, '2026-05-04 10:00', 7, 30", "4, 9, '2026-04-30 10:00', null, 70"})
            b.Exec(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_COOCUPOM, "
                                  "CUF_DTEMISSAO, CUF_IDCLIENTE, CUF_VLRPRODUTOS, CUF_ECF) "
                                  "values (") +
                   QString::fromLatin1(c) + QStringLiteral(", 1)"));
        // An emitted NF-e of the company of January 2025.
        b.Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_IDTIPODOCUMENTO, "
            "NFS_NFE_CHAVE, NFS_DTEMISSAO, NFS_IDCLIENTE, NFS_VLRNOTAFISCAL) values (1, 321, 'E', "
            "'55', :K, '2025-01-10 10:00', 7, 80)",
            {kChaveAntiga});
    }
    // Destroys the database when the suite ends instead of leaving it to the end of the process.
    static void TearDownTestSuite() { banco_.reset(); }

    // A full key of 44 digits: state 35, year and month 2501, issuer 11222333000181, model 55,
    // series 001, number 000000321, then emission type, code and check digit. Number and series
    // match the note inserted with it.
    inline static const QString kChaveAntiga =
        QStringLiteral("35250111222333000181550010000003211123456780");

    void SetUp() override {
        // Widgets cannot be created without a QApplication, so the test is skipped, not failed,
        // and the base setup is not reached.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        ServicoMensagensTest::SetUp();
    }

    // Returns the texts in the order of the list, unsorted, so a comparison also checks the order
    // shown.
    static QStringList Linhas(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }

    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

TEST_F(EscolhasItemNFSaida, SerialNumbersInStockAreTickedWithTheKeyboard) {
    // Starts with an old value to show that the choice replaces the list and does not add to it.
    QStringList numeros{QStringLiteral("velho")};
    // The last argument drives the window in the user's place. What it returns is taken as the
    // outcome, so ending with `j.result()` reports what the F12 key really did.
    const bool ok = TfrmNFSaidaNumeroSerie::Selecionar(
        nullptr, 1, numeros, nullptr, [&](TfrmNFSaidaNumeroSerie& j) {
            EXPECT_EQ(j.windowTitle(), QStringLiteral("Escolher números de série"));
            EXPECT_EQ(j.lbDescTela->text(), QStringLiteral("Números de Série"));
            // Each line is the serial number padded to 50, the purchase number 555 filled to nine
            // digits, and the purchase date. B was inserted before A, so the expected order also
            // shows that the list is sorted.
            const QString a = QStringLiteral("A").leftJustified(50) + "  000000555  10/02/2026";
            const QString b = QStringLiteral("B").leftJustified(50) + "  000000555  10/02/2026";
            EXPECT_EQ(Linhas(j.clbNumeroSerie), QStringList({a, b}));
            EXPECT_TRUE(j.btConfirma->isEnabled());
            j.show();
            j.clbNumeroSerie->setFocus();
            // Nothing ticked: refused, the window stays.
            QTest::keyClick(&j, Qt::Key_F12);
            EXPECT_EQ(janelas_->Dialogos.value(0).Mensagem, kSelecioneNumeroSerie);
            // The result is still 0, so F12 with nothing ticked did not close the window as
            // accepted.
            EXPECT_EQ(j.result(), 0);
            // B, then A, ticked with the space bar: they come back in list order.
            QTest::keyClick(j.clbNumeroSerie, Qt::Key_Down);
            QTest::keyClick(j.clbNumeroSerie, Qt::Key_Space);
            // The ticks are made from the bottom up, so the A, B expected at the end cannot come
            // from the order of ticking.
            QTest::keyClick(j.clbNumeroSerie, Qt::Key_Up);
            QTest::keyClick(j.clbNumeroSerie, Qt::Key_Space);
            QTest::keyClick(&j, Qt::Key_F12);
            return j.result();
        });
    EXPECT_TRUE(ok);
    EXPECT_EQ(numeros, QStringList({"A", "B"}));

    // A product without free numbers: an empty list and no confirmation.
    EXPECT_FALSE(TfrmNFSaidaNumeroSerie::Selecionar(nullptr, 2, numeros, nullptr,
                                                    [](TfrmNFSaidaNumeroSerie& j) {
                                                        EXPECT_EQ(j.clbNumeroSerie->count(), 0);
                                                        EXPECT_FALSE(j.btConfirma->isEnabled());
                                                        return 0;
                                                    }));
    // The A and B left by the first call are gone, so a selection that is not confirmed still
    // empties the caller's list.
    EXPECT_TRUE(numeros.isEmpty());
}

TEST_F(EscolhasItemNFSaida, AnUnreadableListIsShownAndNothingChosen) {
    // A connection name that is not defined makes the load itself fail.
    TConsultaNumerosSerieFireDAC semBanco(QStringLiteral("DefinicaoInexistente"));
    QStringList numeros;
    bool exibida = false;
    // The callback would accept the window by returning 1. The false result together with
    // `exibida` staying false shows that the failure came before the window was offered.
    EXPECT_FALSE(TfrmNFSaidaNumeroSerie::Selecionar(nullptr, 1, numeros, &semBanco,
                                                    [&](TfrmNFSaidaNumeroSerie&) {
                                                        exibida = true;
                                                        return 1;
                                                    }));
    EXPECT_FALSE(exibida);
    // Asserted before the message is read, so that a missing dialog stops the test here. Just the
    // start of the message is compared, since the rest is the text of the database error.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_TRUE(janelas_->Dialogos.value(0).Mensagem.startsWith(
        QStringLiteral("Não foi possível carregar os números de série: ")))
        << janelas_->Dialogos.value(0).Mensagem.toStdString();
}

// The search runs on showing; "12%" lists the numbers starting with 12, "12" only 12; a bound
// firearm is never listed; the chosen row comes back whole.
TEST_F(EscolhasItemNFSaida, FirearmsAreSearchedAsTyped) {
    // Starts with an old number, so the checks at the end show that the chosen row has overwritten
    // it.
    TSerieArmamento serie;
    serie.NumeroSerie = QStringLiteral("velho");
    const bool ok = TfrmArmaBusca::Selecionar(2, serie, nullptr, [&](TfrmArmaBusca& j) {
        // Walks the window's own result table and moves its cursor. The texts are sorted, so these
        // comparisons check which rows were found and not their order.
        const auto series = [&j] {
            QStringList l;
            for (bool ha = j.Dados.First(); ha; ha = j.Dados.Next())
                l << j.Dados.Value("NSERIE").toString() + "=" + j.Dados.Value("TPARMA").toString();
            l.sort();
            return l.join(' ');
        };
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Procurar número de série"));
        EXPECT_EQ(j.edtTermoProcura->placeholderText(), QStringLiteral("Número de série"));
        j.show();
        // 123 comes before 12 because whole texts are sorted and the character 3 precedes the
        // equals sign. Number 1200 is missing as it is bound to note 9.
        EXPECT_EQ(series(), "123=0 - Uso Permitido 12=1 - Uso Restrito 512=1 - Uso Restrito");
        j.edtTermoProcura->setFocus();
        QTest::keyClicks(j.edtTermoProcura, QStringLiteral("12%"));
        QTest::keyClick(j.edtTermoProcura, Qt::Key_Return);
        // 512 contains 12 but does not start with it. 1200 does start with it and stays out
        // because it is bound to a note.
        EXPECT_EQ(series().toStdString(), "123=0 - Uso Permitido 12=1 - Uso Restrito")
            << j.edtTermoProcura->text().toStdString();
        // Return in the search field must search without confirming the window, so the result is
        // still 0.
        EXPECT_EQ(j.result(), 0);
        j.edtTermoProcura->setText(QStringLiteral("12"));
        j.btProcura->click();
        EXPECT_EQ(series(), "12=1 - Uso Restrito");
        j.edtTermoProcura->setText(QStringLiteral("999"));
        j.btProcura->click();
        EXPECT_EQ(j.Dados.RecordCount(), 0);
        // With no row found there is nothing to choose, and the confirmation is disabled.
        EXPECT_FALSE(j.btConfirma->isEnabled());
        j.btLimparBusca->click();
        EXPECT_TRUE(j.edtTermoProcura->text().isEmpty());
        // Clearing also searches again, which brings back the three free numbers without another
        // click.
        EXPECT_EQ(j.Dados.RecordCount(), 3);
        j.edtTermoProcura->setText(QStringLiteral("12"));
        j.btProcura->click();
        QTest::keyClick(&j, Qt::Key_F12);
        return j.result();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(serie.NumeroSerie, "12");
    EXPECT_EQ(serie.Tipo, 1);
    // The column is stored with a blank at its end, so the comparison trims it and does not depend
    // on whether the blank survives.
    EXPECT_EQ(serie.Cano.trimmed(), "CANO");
    EXPECT_EQ(serie.Descricao, "PISTOLA .40");
}

}  // namespace
}  // namespace invoicing

namespace invoicing {
namespace {

// The return chooser starts unticked with each quantity at its balance; a quantity beyond the
// balance leaves the total empty and refuses the confirmation; the ticked lines come back with
// their shares of the origin's values.
TEST_F(EscolhasItemNFSaida, TheReturnChooserKeepsEachLineWithinItsBalance) {
    TItemOrigemDevolucao a;
    a.Numero = 1;
    a.Produto = 31;
    a.Descricao = QStringLiteral("CAMISA");
    a.Unidade = QStringLiteral("UN");
    a.Quantidade = Currency::FromInt(10);
    a.JaDevolvida = Currency::FromInt(4);
    a.Unitario = 20;
    a.Desconto = Currency::FromInt(10);
    TItemOrigemDevolucao b = a;
    b.Numero = 2;
    b.Descricao = QStringLiteral("CALÇA");
    b.JaDevolvida = Currency();
    // The digits at index 20 and 21 are 65, the model of an NFC-e, which is what the window's
    // label is expected to say.
    const QString chave = QStringLiteral("3526051122233300018165001000000005112345678") + "0";
    std::vector<TItemSelecionadoDevolucao> escolhidos;
    const bool ok = TfrmNFSaidaSelecionarItensDevolucao::Selecionar(
        nullptr, chave, {a, b}, escolhidos, [&](TfrmNFSaidaSelecionarItensDevolucao& j) {
            using T = TfrmNFSaidaSelecionarItensDevolucao;
            QTableWidget* g = j.grdItens;
            EXPECT_EQ(j.windowTitle(), QStringLiteral("Itens da devolução"));
            EXPECT_EQ(j.lbOrigem->text(), QStringLiteral("NFC-e de origem  ") + chave);
            // The quantities are filled in from the start, so the tick alone decides whether a
            // line is returned.
            EXPECT_EQ(g->item(0, T::cMarcado)->checkState(), Qt::Unchecked);
            EXPECT_EQ(g->item(0, T::cSaldo)->text(), "6,0000");
            EXPECT_EQ(g->item(0, T::cQuantidade)->text(), "6,0000");
            EXPECT_EQ(g->item(1, T::cQuantidade)->text(), "10,0000");
            j.show();
            g->setFocus();
            QTest::keyClick(&j, Qt::Key_F12);
            EXPECT_EQ(janelas_->Dialogos.value(0).Mensagem,
                      QStringLiteral("Marque pelo menos um produto para devolver."));
            // Line 1 ticked with the space bar; 7 is beyond its balance of 6.
            g->setCurrentCell(0, T::cMarcado);
            QTest::keyClick(g, Qt::Key_Space);
            EXPECT_EQ(g->item(0, T::cMarcado)->checkState(), Qt::Checked);
            // 6 of 10 at 20.00 less 6/10 of the discount of 10.00.
            EXPECT_EQ(g->item(0, T::cTotal)->text().toStdString(), "114,00");
            g->item(0, T::cQuantidade)->setText(QStringLiteral("7"));
            // The total is emptied, not worked out for 7 units, so an impossible quantity shows no
            // amount.
            EXPECT_TRUE(g->item(0, T::cTotal)->text().isEmpty());
            QTest::keyClick(&j, Qt::Key_F12);
            // A second dialog and a result of 0 show that F12 was refused while a ticked line is
            // beyond its balance.
            EXPECT_EQ(janelas_->Dialogos.size(), 2);
            EXPECT_EQ(j.result(), 0);
            g->item(0, T::cQuantidade)->setText(QStringLiteral("3,0000"));
            // 3 of 10 at 20.00 less 3/10 of the discount of 10.00.
            EXPECT_EQ(g->item(0, T::cTotal)->text(), "57,00");
            QTest::keyClick(&j, Qt::Key_F12);
            return j.result();
        });
    ASSERT_TRUE(ok);
    ASSERT_EQ(escolhidos.size(), 1u);
    EXPECT_EQ(escolhidos[0].Origem.Numero, 1);
    EXPECT_EQ(escolhidos[0].Quantidade, Currency::FromInt(3));
    // The discount follows the quantity: 3 of 10 units take 3/10 of 10.00, which is 3.00.
    EXPECT_EQ(escolhidos[0].Desconto, Currency::FromInt(3));
}

}  // namespace
}  // namespace invoicing

namespace invoicing {
namespace {

// The coupon search opens on the current month by COO; a COO range ending below its start is
// refused and an open end accepted; several coupons are chosen at once.
TEST_F(EscolhasItemNFSaida, CouponSearchFiltersAndChoosesSeveral) {
    // Keeps the order of the table, so the comparisons also check the sorting by COO.
    const auto coos = [](TfrmNFSaidaProcurarCupom& j) {
        QStringList l;
        for (bool ha = j.Dados.First(); ha; ha = j.Dados.Next())
            l << j.Dados.Value("CUF_COOCUPOM").toString();
        return l.join(' ');
    };
    // The date stands for today and keeps the test independent of the clock. 4 May 2026 opens the
    // period from 1 to 31 May, which leaves out COO 9 of 30 April.
    TfrmNFSaidaProcurarCupom j(nullptr, QDate(2026, 5, 4));
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Procurar cupom fiscal"));
    EXPECT_EQ(coos(j), "10 11 12");
    EXPECT_EQ(j.lbResumoFiltro->text(), QStringLiteral("Período: 01/05/2026 a 31/05/2026   |   "
                                                       "Ordem: COO"));
    j.btFiltrosClick();
    EXPECT_TRUE(j.pnFiltros->isVisible());
    // A start of 11 with an end of 5 has to be refused when applied, not while it is typed.
    j.edtCOOInicial->setText(QStringLiteral("11"));
    j.edtCOOFinal->setText(QStringLiteral("5"));
    j.btAplicarClick();
    EXPECT_EQ(janelas_->Dialogos.value(0).Mensagem,
              QStringLiteral("O COO inicial não pode ser maior que o COO final."));
    EXPECT_TRUE(j.pnFiltros->isVisible());
    // The applied filter still has its initial 0, not the 11 typed in the panel, so a refusal
    // changes nothing in the search.
    EXPECT_EQ(j.FiltroAplicado().COOInicial, 0);
    // An end of 0 means no upper limit, so 11 to 0 is accepted although 0 is below 11.
    j.edtCOOFinal->setText(QStringLiteral("0"));
    // The filters add up: the range from 11 leaves COO 11 and 12, and customer 7 has just COO 12.
    j.cbCliente->setCurrentIndex(j.cbCliente->findData(7));
    j.btAplicarClick();
    EXPECT_FALSE(j.pnFiltros->isVisible());
    EXPECT_EQ(coos(j), "12");
    EXPECT_EQ(j.lbResumoFiltro->text(),
              QStringLiteral("Período: 01/05/2026 a 31/05/2026   |   Cliente ANA PAULA   |   "
                             "COO 11 a 0   |   Ordem: COO"));
    j.btFiltrosClick();
    // Clearing alone is not taken as a search here; the filters are applied next. The month stays
    // in force, since COO 9 does not return.
    j.btLimparFiltrosClick();
    j.btAplicarClick();
    EXPECT_EQ(coos(j), "10 11 12");
    // Nothing selected: refused; all selected: every coupon comes back.
    j.gridDados->Visao()->clearSelection();
    QTest::keyClick(&j, Qt::Key_F12);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Selecione ao menos um cupom fiscal."));
    j.btSelecionarTudoClick();
    QTest::keyClick(&j, Qt::Key_F12);
    EXPECT_EQ(j.result(), QDialog::Accepted);
    QStringList escolhidos;
    // Each coupon is written as id, ECF and COO, so 2:1:11 is the coupon of id 2. The texts are
    // sorted below because the order of selection is not part of the test.
    for (const TCupomReferencia& c : j.CuponsSelecionados())
        escolhidos << QStringLiteral("%1:%2:%3").arg(c.ID).arg(c.ECF).arg(c.COO);
    escolhidos.sort();
    EXPECT_EQ(escolhidos.join(' '), "1:1:10 2:1:11 3:1:12");
}

}  // namespace
}  // namespace invoicing

namespace invoicing {
namespace {

// A key typed in groups finds a note of any period; the orientation says so; the note comes back
// with its key, number and series.
TEST_F(EscolhasItemNFSaida, AReferencedNoteIsFoundByItsKeyInAnyPeriod) {
    using T = TfrmNFSaidaProcuraNotaReferenciada;
    const T::TResultado r =
        T::ProcurarNotaReferenciada("55", false, false, false, nullptr, [&](T& j) {
            j.show();
            // The stored note is of January 2025 and does not appear on opening, so the row found
            // below comes from the key that was typed.
            EXPECT_EQ(j.Dados.RecordCount(), 0);
            EXPECT_TRUE(j.rbPropria->isChecked());
            QString grupos;
            // Splits the 44 digits into eleven groups of four, each followed by a blank, as in
            // 3525 0111. The search has to drop the blanks before it can recognise a key.
            for (int i = 0; i < 44; i += 4)
                grupos += kChaveAntiga.mid(i, 4) + QLatin1Char(' ');
            j.edtTermoProcura->setText(grupos);
            QTest::keyClick(j.edtTermoProcura, Qt::Key_Return);
            EXPECT_EQ(j.Dados.RecordCount(), 1);
            EXPECT_EQ(
                j.lbOrientacao->text(),
                QStringLiteral("Qualquer período para a chave informada   |   Emissão própria"));
            // The number alone stays within the period.
            j.edtTermoProcura->setText(QStringLiteral("321"));
            j.btProcura->click();
            EXPECT_EQ(j.Dados.RecordCount(), 0);
            EXPECT_EQ(janelas_->Dialogos.value(0).Mensagem,
                      QStringLiteral("Nenhuma nota encontrada nessas condições."));
            // Neither a plain number nor a key of 44 digits, so the text is refused with an
            // explanation instead of being searched.
            j.edtTermoProcura->setText(QStringLiteral("12.3"));
            j.btProcura->click();
            EXPECT_EQ(janelas_->Dialogos.value(1).Mensagem,
                      QStringLiteral("Informe o número ou a chave de acesso completa de 44 "
                                     "dígitos."));
            // The key without blanks finds the note again, giving F12 a row to confirm after the
            // two searches that brought none.
            j.edtTermoProcura->setText(kChaveAntiga);
            j.btProcura->click();
            QTest::keyClick(&j, Qt::Key_F12);
            return j.result();
        });
    EXPECT_EQ(r.Chave, kChaveAntiga);
    EXPECT_EQ(r.Numero, 321);
    EXPECT_EQ(r.Serie, 1);
}

// Return mode reads a CPF typed with dots and a hyphen, or a name; a paper note searches notes
// issued by others; a supplier return cannot choose the company's own notes.
TEST_F(EscolhasItemNFSaida, TheReferencedNoteSearchReadsTheQuickTextByMode) {
    using T = TfrmNFSaidaProcuraNotaReferenciada;
    // The second argument opens the return mode, as the title below shows. The fourth, used
    // further down for `fornecedor`, opens the return to a supplier.
    T devolucao("55", true, false, false);
    devolucao.show();
    EXPECT_EQ(devolucao.windowTitle(), QStringLiteral("Procurar NF-e ou NFC-e para devolução"));
    EXPECT_TRUE(
        devolucao.lbOrientacao->text().endsWith(QStringLiteral("   |   NF-e e NFC-e próprias")))
        << devolucao.lbOrientacao->text().toStdString();
    devolucao.edtTermoProcura->setText(QStringLiteral("123.456.789-09"));
    devolucao.btProcura->click();
    // Dots and hyphen are dropped, so the eleven digits reach the filter as the customer's
    // document.
    EXPECT_EQ(devolucao.UltimoFiltro().DocumentoCliente, "12345678909");
    devolucao.edtTermoProcura->setText(QStringLiteral("ana paula"));
    devolucao.btProcura->click();
    // A text of letters becomes the customer's name in the case it was typed. The document of the
    // previous search must be empty again, or both conditions would apply together.
    EXPECT_EQ(devolucao.UltimoFiltro().NomeCliente, "ana paula");
    EXPECT_TRUE(devolucao.UltimoFiltro().DocumentoCliente.isEmpty());
    // In this mode too the text fits none of the accepted forms, but the message also offers the
    // customer's name and document.
    devolucao.edtTermoProcura->setText(QStringLiteral("12.3"));
    devolucao.btProcura->click();
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Informe o nome do cliente, CPF/CNPJ, número da nota ou chave "
                             "completa de 44 dígitos."));

    // Model 01 starts on notes issued by others and locks the choice, so the company's own notes
    // cannot be selected.
    T papel("01", false, false, false);
    EXPECT_TRUE(papel.rbTerceiros->isChecked());
    EXPECT_FALSE(papel.rbPropria->isEnabled());
    papel.show();
    // Read after the window is shown, this checks the type actually applied to the search and not
    // just the button.
    EXPECT_EQ(papel.TipoEmissaoAplicado(), "T");
    // The model is 55, as in the first window, so the locked choice comes from the supplier return
    // and not from the model.
    T fornecedor("55", false, false, true);
    EXPECT_TRUE(fornecedor.rbTerceiros->isChecked());
    EXPECT_FALSE(fornecedor.rbPropria->isEnabled());
    EXPECT_EQ(fornecedor.windowTitle(),
              QStringLiteral("Procurar NF-e de compra para devolução ao fornecedor"));
    // A period ending before it starts is refused and the applied one stays.
    fornecedor.show();
    fornecedor.btFiltrosClick();
    // The period from 10 May to 1 May is typed in full first and judged on applying. The panel
    // stays open so that the dates can be corrected.
    fornecedor.edtDataInicial->setDate(QDate(2026, 5, 10));
    fornecedor.edtDataFinal->setDate(QDate(2026, 5, 1));
    fornecedor.btAplicarClick();
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, QStringLiteral("Informe um período válido."));
    EXPECT_TRUE(fornecedor.pnFiltros->isVisible());
}

}  // namespace
}  // namespace invoicing
