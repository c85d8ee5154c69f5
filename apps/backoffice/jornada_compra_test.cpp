// The purchase of the first day: a supplier of São Paulo registered in "Fornecedores", an
// incoming note of it typed in "Digitação de Notas Fiscais" with the item editor (product,
// "Quant. Dig." 10, unit value, CFOP, the totals) and its duplicate, the entry closed; then the
// product's stock in the product list, its history tabs and the "Estoque de Produtos" report,
// and the payable of the duplicate in "Contas a Pagar".
#include "apps/backoffice/jornada_backoffice.h"
#include "finance/payables/ui/frm_conta_p_manutencao.h"
#include "platform/base/valor_digitado.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "products/reports/ui/frm_rel_estoque_produto.h"
#include "purchasing/entries/ui/frm_nfentrada_cadastro.h"
#include "purchasing/entries/ui/frm_nfentrada_item_cadastro.h"
#include "purchasing/entries/ui/frm_nfentrada_manutencao.h"
#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"
#include "registrations/suppliers/ui/frm_fornecedor_manutencao.h"

#include <QDir>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>

namespace backoffice::teste {

namespace {

// How a grid paints a cell: its delegate's options, which may punctuate or format the value
// and colour the row (the model's text when the grid has no styled delegate).
QStyleOptionViewItem OpcaoDaCelula(const platform::ui::TGradeDados& g, const QModelIndex& indice) {
    // initStyleOption is protected in QStyledItemDelegate, and the using declaration makes its
    // name reachable here. The pointer &TAcesso::initStyleOption still has the base class's member
    // type, so it can be called on a delegate that is not a TAcesso, and the virtual call reaches
    // the grid's own override.
    struct TAcesso : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    QStyleOptionViewItem opcao;
    // Without a styled delegate just the text is filled in and the palette stays the default one,
    // so CorDaLinha then returns the default text colour.
    if (auto* d = qobject_cast<QStyledItemDelegate*>(g.Visao()->itemDelegateForIndex(indice)))
        (d->*(&TAcesso::initStyleOption))(&opcao, indice);
    else
        opcao.text = indice.data().toString();
    return opcao;
}

QString TextoDaCelula(const platform::ui::TGradeDados& g, const QModelIndex& indice) {
    return OpcaoDaCelula(g, indice).text;
}

// The colour of a row's text.
QColor CorDaLinha(const platform::ui::TGradeDados& g, int linha) {
    // Column 0 stands for the whole row, so this sees a colour which the delegate gives to that
    // column too.
    return OpcaoDaCelula(g, g.Visao()->model()->index(linha, 0)).palette.color(QPalette::Text);
}

// The texts a grid shows on a row, by column title.
QMap<QString, QString> LinhaDaGrade(const platform::ui::TGradeDados& g, int linha) {
    // The columns come from the model, so hidden ones are included and their order on screen does
    // not matter. When two columns share a title the later one wins. A title that does not exist
    // reads as an empty string through value(), which fails a comparison with real text.
    QMap<QString, QString> r;
    const QAbstractItemModel* m = g.Visao()->model();
    for (int c = 0; c < m->columnCount(); ++c)
        r.insert(m->headerData(c, Qt::Horizontal).toString(), TextoDaCelula(g, m->index(linha, c)));
    return r;
}

// The row of the grid whose column titled Titulo shows Texto (-1: none).
int LinhaCom(const platform::ui::TGradeDados& g, const QString& titulo, const QString& texto) {
    // The search compares painted text, so the caller passes the value as the grid formats it,
    // zeros and punctuation included. It returns the first match in model order. The number is
    // good only until the list reloads, which is why the test looks rows up again after each
    // action.
    const QAbstractItemModel* m = g.Visao()->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() != titulo)
            continue;
        for (int l = 0; l < m->rowCount(); ++l)
            if (TextoDaCelula(g, m->index(l, c)) == texto)
                return l;
    }
    return -1;
}

QStringList LinhaDaTabela(const QTableWidget& t, int linha) {
    QStringList r;
    // A cell without an item gives an empty string, so the positions in the list still match the
    // columns.
    for (int c = 0; c < t.columnCount(); ++c)
        r << (t.item(linha, c) ? t.item(linha, c)->text() : QString());
    return r;
}

// A key pressed where the keyboard focus is.
void Tecla(int tecla) {
    // The key goes to the focused widget, as it would from a keyboard, so the tests also cover how
    // a key travels from a field to its form. The assertion returns from this function only; the
    // calling test carries on after a failure here.
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, Qt::Key(tecla));
    QApplication::processEvents();
}

}  // namespace

// One long journey in which each part uses what the earlier ones left: the supplier's code, the
// entry's code, the due date of the duplicate and the stock expected after the purchase. An ASSERT
// ends the journey where later steps would have nothing to work on, while an EXPECT records the
// failure and goes on.
void JornadaBackoffice::CompraEEstoque() {
    ASSERT_GT(produto_, 0) << "the product of the sale";
    const QString codigoProduto = QString::number(produto_);
    // The product list shows the code with six digits, so product 12 is looked up as "000012". The
    // item editor and the note's item table use the plain "12" of codigoProduto.
    const QString codigoNaLista = QStringLiteral("%1").arg(produto_, 6, 10, QChar('0'));
    // An open tab of the class is closed first, so that the menu opens it afresh.
    const auto fecharAbas = [this](const QMetaObject& classe) {
        // The tabs are gathered before any is closed, because closing one changes the tree being
        // searched. QPointer turns null if a widget is destroyed along with another, and such
        // entries are skipped. Comparing the meta-object matches the exact class, not classes
        // derived from it.
        QList<QPointer<QWidget>> abertas;
        for (QWidget* w : principal_->findChildren<QWidget*>())
            if (w->metaObject() == &classe)
                abertas << w;
        for (const QPointer<QWidget>& w : abertas)
            if (w)
                FecharAba(w);
    };

    // The product's stock as the product list shows it before the purchase.
    fecharAbas(products::TfrmProdutoManutencao::staticMetaObject);
    auto* produtos = AbrirMenu<products::TfrmProdutoManutencao>(QStringLiteral("btnCadProduto"));
    ASSERT_NE(produtos, nullptr);
    int linha = LinhaCom(*produtos->gridDados, QString::fromUtf8("Código"), codigoNaLista);
    ASSERT_GE(linha, 0) << "the product is listed";
    // The stock is read from the screen rather than assumed, so the test does not depend on what
    // earlier steps sold. If the list shows 5, the figure expected after the purchase is 15.
    const QString estoqueAntes = LinhaDaGrade(*produtos->gridDados, linha).value("Est.Atual");
    const auto estoqueLido = platform::base::LerValorDigitado(estoqueAntes);
    ASSERT_TRUE(estoqueLido.has_value()) << qPrintable(estoqueAntes);
    const platform::base::Currency estoqueEsperado =
        *estoqueLido + *platform::base::Currency::Parse("10");
    FecharAba(produtos);
    // The recorded dialogs are emptied between parts, so each later check on their number or
    // absence concerns its own part alone.
    janelas_->Dialogos.clear();

    // The supplier from "Fornecedores": a company of São Paulo with its CNPJ and IE.
    fecharAbas(registrations::TfrmFornecedorManutencao::staticMetaObject);
    auto* fornecedores =
        AbrirMenu<registrations::TfrmFornecedorManutencao>(QStringLiteral("btnCadFornecedor"));
    ASSERT_NE(fornecedores, nullptr);
    EXPECT_TRUE(fornecedores->windowTitle().startsWith("Fornecedores"));
    fornecedores->cad_Novo->trigger();
    QApplication::processEvents();
    registrations::TfrmFornecedorCadastro* f = fornecedores->Editor();
    ASSERT_NE(f, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(f->cbUF->currentData().toString(), "SP") << "the company's state by default";
    Digitar(f->edtRazaoSocial, "moinho paulista ltda");
    EXPECT_EQ(f->edtRazaoSocial->text(), "MOINHO PAULISTA LTDA");
    // The box is ticked with the space bar, as a user would, and before the number is typed, since
    // ticking it is what turns the field's label into "CNPJ *".
    f->chkPessoaJuridica->setFocus();
    QTest::keyClick(f->chkPessoaJuridica, Qt::Key_Space);
    EXPECT_TRUE(f->chkPessoaJuridica->isChecked());
    EXPECT_EQ(f->Rotulo("FOR_CNPJCPF"), "CNPJ *");
    Digitar(f->edtCNPJCPF, "60070884000182");
    Digitar(f->edtInscricao, "148112087015");
    Escolher(f->cbUF, "SP");
    EscolherTexto(f->cbCidade, QString::fromUtf8("São Paulo"));
    Digitar(f->edtCEP, "01001000");
    f->btConfirma->click();
    QApplication::processEvents();
    // A null Editor() means that the confirmation was accepted and the form closed. If it stayed
    // open, the recorded messages are printed to tell why.
    ASSERT_EQ(fornecedores->Editor(), nullptr) << qPrintable(Mensagens());
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());
    // After the save the list stands on the new supplier. Its code is kept for the row lookup, the
    // query on the table and the choice of supplier in the note.
    const int fornecedor = fornecedores->CodigoSelecionado();
    ASSERT_GT(fornecedor, 0);
    linha = LinhaCom(*fornecedores->gridDados, QString::fromUtf8("Código"),
                     QString::number(fornecedor));
    ASSERT_GE(linha, 0);
    {
        const auto l = LinhaDaGrade(*fornecedores->gridDados, linha);
        EXPECT_EQ(l.value(QString::fromUtf8("Razão social")), "MOINHO PAULISTA LTDA");
        EXPECT_EQ(l.value("CNPJ/CPF"), "60.070.884/0001-82");
    }
    // Read straight from the table, to check what was stored and not just what the form showed.
    // Joining both columns tests them at once: in standard SQL a null in either makes the whole
    // result null, which does not equal the expected text.
    EXPECT_EQ(Valor("select FOR_INSCESTRG || '/' || FOR_ENDUF from TBFORNECEDOR where "
                    "FOR_IDFORNECEDOR = ?",
                    {fornecedor})
                  .toString(),
              "148112087015/SP");
    FecharAba(fornecedores);
    janelas_->Dialogos.clear();

    // The incoming note from "Digitação de Notas Fiscais": its header typed, on credit.
    fecharAbas(purchasing::TfrmNFEntradaManutencao::staticMetaObject);
    auto* entradas =
        AbrirMenu<purchasing::TfrmNFEntradaManutencao>(QStringLiteral("btnMovNFEntrada"));
    ASSERT_NE(entradas, nullptr);
    EXPECT_TRUE(entradas->windowTitle().startsWith(
        QString::fromUtf8("Manutenção da Digitação de Notas Fiscais")));
    entradas->cad_Novo->trigger();
    QApplication::processEvents();
    purchasing::TfrmNFEntradaCadastro* nota = entradas->Editor();
    ASSERT_NE(nota, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(nota->lbDescTela->text(), "Nova Nota Fiscal de Entrada");
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    // Only the digits are typed; the field supplies the slashes. Leaving the emission field also
    // fills the entry date, which is why edEntrada is checked without having been typed.
    Digitar(nota->edEmissao, QDate::currentDate().toString("ddMMyyyy"));
    EXPECT_EQ(nota->edEmissao->text(), hoje);
    EXPECT_EQ(nota->edEntrada->text(), hoje) << "the entry takes the emission date";
    Escolher(nota->cbFornecedor, fornecedor);
    EXPECT_EQ(nota->cbFornecedor->currentText(),
              QStringLiteral("%1 - MOINHO PAULISTA LTDA 60.070.884/0001-82").arg(fornecedor));
    Escolher(nota->cbModelo, "55");
    Digitar(nota->edSerie, "1");
    Digitar(nota->edNumero, "4521");
    nota->cbNatureza->setFocus();
    // The nature of the operation is typed as text, and the same words are expected in the list's
    // column once the entry is saved.
    QTest::keyClicks(nota->cbNatureza, "COMPRA PARA COMERCIALIZACAO");
    nota->chkAPrazo->setFocus();
    // Ticking the credit box brings up the duplicates tab, which the later step needs for
    // generating the instalment.
    QTest::keyClick(nota->chkAPrazo, Qt::Key_Space);
    EXPECT_TRUE(nota->chkAPrazo->isChecked());
    EXPECT_TRUE(nota->pgPaginas->isTabVisible(nota->pgPaginas->indexOf(nota->tbsDuplicatas)));

    // The goods: the item editor takes the window's place.
    nota->pgPaginas->setCurrentWidget(nota->tbsMercadorias);
    // While the item editor is open the note's pages are hidden, and they must be visible again
    // once it is left. EditorDetalhe() returns null when no item is being edited.
    nota->btAdicionarItem->click();
    QApplication::processEvents();
    purchasing::TfrmNFEntradaItemCadastro* item = nota->EditorDetalhe();
    ASSERT_NE(item, nullptr) << qPrintable(Mensagens());
    EXPECT_FALSE(nota->pgPaginas->isVisible());
    EXPECT_EQ(item->lbDescTela->text(), "Adicionar item");
    EXPECT_LE(item->minimumSizeHint().width(), nota->width()) << "no sideways scrolling";
    Digitar(item->SeletorProduto->Combo->lineEdit(), codigoProduto);
    EXPECT_EQ(item->lbProdutoDescricao->text(), "BOLO DE FUBA") << qPrintable(Mensagens());
    // The unit value typed first stays when the quantity follows; the total then sets it.
    Digitar(item->edValorUnitario, "8");
    EXPECT_EQ(item->edValorUnitario->text(), "8,0000");
    Digitar(item->edQuantDigitada, "10");
    EXPECT_EQ(item->edQuantDigitada->text(), "10,0000");
    EXPECT_EQ(item->edQuantidade->text(), "10,0000");
    EXPECT_EQ(item->edValorUnitario->text(), "8,0000") << "the quantity keeps the unit value";
    // Typing the total makes the unit value follow from it: 80,00 / 10 gives 8,0000, the value
    // already there. No tax has been typed yet, so the unit value with taxes is the same.
    Digitar(item->edValorTotal, "80,00");
    EXPECT_EQ(item->edValorTotal->text(), "80,00");
    EXPECT_EQ(item->edValorUnitario->text(), "8,0000");
    EXPECT_EQ(item->edUnitarioMaisImpostos->text(), "8,0000");
    // The CFOP chosen by typing its code in the list.
    item->cbCFOP->setFocus();
    QTest::keyClicks(item->cbCFOP, "1102");
    EXPECT_EQ(item->cbCFOP->currentData().toString(), "1102")
        << qPrintable(item->cbCFOP->currentText());
    // The ICMS rate typed and F12 pressed in it: the item is confirmed with that rate, and the
    // next one starts; Esc then leaves that one, not the note.
    item->edAliquotaICMS->setFocus();
    // Selecting the old content makes "18" replace it instead of being added to it. F12 is pressed
    // with the focus still in this field, so the confirmation has to take in a value that the user
    // has not left yet.
    item->edAliquotaICMS->selectAll();
    QTest::keyClicks(item->edAliquotaICMS, "18");
    Tecla(Qt::Key_F12);
    EXPECT_TRUE(item->ConfirmouRascunho()) << qPrintable(Mensagens() + item->lblMensagem->text());
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());
    // The same editor object is reused for the next item, so the pointer stays good for the steps
    // below; its product box must be empty again.
    ASSERT_EQ(nota->EditorDetalhe(), item) << "the next item starts at once";
    EXPECT_EQ(item->SeletorProduto->Combo->currentText(), "");
    // Esc over a quantity typed in that next item asks first; No keeps the item, Yes leaves it
    // and the note stays.
    item->edQuantDigitada->setFocus();
    QTest::keyClicks(item->edQuantDigitada, "5");
    Tecla(Qt::Key_Escape);
    ASSERT_EQ(nota->EditorDetalhe(), item) << "Esc kept the typed item";
    ASSERT_EQ(janelas_->Dialogos.size(), 1) << qPrintable(Mensagens());
    EXPECT_EQ(janelas_->Dialogos.first().Mensagem, framework::kDescartarDigitacao);
    janelas_->Dialogos.clear();
    // The answer has to be set before the key is pressed, because the dialog opens and is answered
    // while the key is being handled.
    janelas_->ResponderDialogo(framework::mrYes);
    Tecla(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(janelas_->Dialogos.size(), 1) << qPrintable(Mensagens());
    janelas_->Dialogos.clear();
    EXPECT_EQ(nota->EditorDetalhe(), nullptr);
    ASSERT_EQ(entradas->Editor(), nota) << "Esc closed the item editor only";
    EXPECT_TRUE(nota->pgPaginas->isVisible());
    ASSERT_EQ(nota->grdItens->rowCount(), 1);
    // The last column is the ICMS rate, which proves that the 18 typed just before F12 reached the
    // item.
    EXPECT_EQ(LinhaDaTabela(*nota->grdItens, 0),
              (QStringList{codigoProduto, "BOLO DE FUBA", "1102", "10,0000", "8,0000", "80,00",
                           "18,00"}));
    EXPECT_EQ(nota->lbContadorItens->text(), "1 de 1 item(s)");
    EXPECT_EQ(nota->edProdutos->text(), "80,00");
    EXPECT_EQ(nota->edBaseICMS->text(), "80,00");
    // 18% of the base of 80,00 is 14,40. The note's total stays at 80,00, so this tax is not added
    // on top of the goods.
    EXPECT_EQ(nota->edICMS->text(), "14,40");
    EXPECT_EQ(nota->edTotalNota->text(), "80,00");

    // One duplicate of the whole note in 30 days.
    nota->pgPaginas->setCurrentWidget(nota->tbsDuplicatas);
    EXPECT_EQ(nota->lbTotalNotaDuplicatas->text(), "80,00");
    Digitar(nota->edParcelas, "1");
    Digitar(nota->edIntervalo, "30");
    // Yes is prepared in case the generation asks something. Whether it does is not checked, and
    // the recorded dialogs are cleared afterwards.
    janelas_->ResponderDialogo(framework::mrYes);
    nota->btGerarDuplicatas->click();
    QApplication::processEvents();
    ASSERT_EQ(nota->grdDuplicatas->rowCount(), 1) << qPrintable(Mensagens());
    const QStringList duplicata = LinhaDaTabela(*nota->grdDuplicatas, 0);
    EXPECT_EQ(duplicata.value(2), "80,00");
    // A text that does not parse gives an invalid QDate, which sorts before any real date and so
    // fails the first comparison. The accepted range is 30 to 32 days: a due date on a Saturday
    // may move two days, to Monday. The date is kept to compare with the payable.
    const QDate vencimento = QDate::fromString(duplicata.value(1), "dd/MM/yyyy");
    EXPECT_GE(vencimento, QDate::currentDate().addDays(30));
    EXPECT_LE(vencimento, QDate::currentDate().addDays(32)) << "moved off a weekend at most";
    EXPECT_EQ(nota->lbTotalDuplicatas->text(), "80,00");
    janelas_->Dialogos.clear();

    // Esc over the typed entry asks first, and No (the default) keeps it.
    nota->edParcelas->setFocus();
    Tecla(Qt::Key_Escape);
    ASSERT_EQ(entradas->Editor(), nota) << "Esc kept the typed entry";
    ASSERT_EQ(janelas_->Dialogos.size(), 1) << qPrintable(Mensagens());
    EXPECT_EQ(janelas_->Dialogos.first().Mensagem, framework::kDescartarDigitacao);
    EXPECT_EQ(janelas_->Respostas.last(), framework::mrNo);
    janelas_->Dialogos.clear();
    // F12 saves the entry; the list shows it open.
    Tecla(Qt::Key_F12);
    ASSERT_EQ(entradas->Editor(), nullptr) << qPrintable(Mensagens());
    // The list is left on the entry just saved. Its code, not the typed number 4521, identifies it
    // from here on: in the list, in the stock movement and in the payable's document.
    const int entrada = entradas->NotaFocada();
    ASSERT_GT(entrada, 0);
    linha = LinhaCom(*entradas->gridDados, QString::fromUtf8("Código"), QString::number(entrada));
    ASSERT_GE(linha, 0);
    {
        const auto l = LinhaDaGrade(*entradas->gridDados, linha);
        // The same number is shown in three ways: nine digits here, six in the product's purchases
        // ("004521") and without padding in the payable's history.
        EXPECT_EQ(l.value(QString::fromUtf8("Número")), "000004521");
        EXPECT_EQ(l.value("Fornecedor"), "MOINHO PAULISTA LTDA");
        EXPECT_EQ(l.value("Produtos"), "80,00");
        EXPECT_EQ(l.value("Total"), "80,00");
        EXPECT_EQ(l.value(QString::fromUtf8("Situação")), "A");
        EXPECT_EQ(l.value(QString::fromUtf8("Natureza da Operação")),
                  "COMPRA PARA COMERCIALIZACAO");
        EXPECT_EQ(l.value("CNPJ/CPF"), "60.070.884/0001-82");
    }
    // The actions follow the state of the focused entry. An open one, "A", can be closed but not
    // returned; once closed, "F", this is reversed and deleting is disabled as well.
    EXPECT_TRUE(entradas->btnFecharNota->isEnabled());
    EXPECT_FALSE(entradas->btnRetornarNota->isEnabled());
    ASSERT_EQ(entradas->qryBuscaItens.RecordCount(), 1) << "the items of the focused entry";
    {
        const auto l = LinhaDaGrade(*entradas->gridItens, 0);
        EXPECT_EQ(l.value(QString::fromUtf8("Descrição")), "BOLO DE FUBA");
        EXPECT_EQ(l.value("Quantidade"), "10");
        EXPECT_EQ(l.value(QString::fromUtf8("Unitário")), "8,0000");
        EXPECT_EQ(l.value("Total"), "80,00");
    }

    // Closed: the question (No by default), then the closing's message; the duplicates go to
    // the payables without a question by default.
    janelas_->Dialogos.clear();
    // One answer is prepared, for the question; the second dialog is just the message of success.
    // Both are recorded, in that order.
    janelas_->ResponderDialogo(framework::mrYes);
    entradas->btnFecharNota->trigger();
    QApplication::processEvents();
    ASSERT_EQ(janelas_->Dialogos.size(), 2) << qPrintable(Mensagens());
    EXPECT_EQ(janelas_->Dialogos.first().Mensagem,
              "Deseja realmente efetuar o fechamento da Nota Fiscal selecionada?");
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Fechamento");
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, "Nota fiscal fechada com sucesso.");
    EXPECT_EQ(entradas->NotaFocada(), entrada);
    linha = LinhaCom(*entradas->gridDados, QString::fromUtf8("Código"), QString::number(entrada));
    ASSERT_GE(linha, 0) << "the closed entry is listed";
    EXPECT_EQ(LinhaDaGrade(*entradas->gridDados, linha).value(QString::fromUtf8("Situação")), "F");
    EXPECT_EQ(CorDaLinha(*entradas->gridDados, linha), QColor(0x15, 0x4F, 0xA8))
        << "the closed style of the legend";
    EXPECT_FALSE(entradas->btnFecharNota->isEnabled());
    EXPECT_TRUE(entradas->btnRetornarNota->isEnabled());
    EXPECT_FALSE(entradas->cad_Excluir->isEnabled());
    FecharAba(entradas);
    janelas_->Dialogos.clear();

    // The stock in the product list, its "Estoque" and "Movimentação da Mercadoria" tabs.
    produtos = AbrirMenu<products::TfrmProdutoManutencao>(QStringLiteral("btnCadProduto"));
    ASSERT_NE(produtos, nullptr);
    linha = LinhaCom(*produtos->gridDados, QString::fromUtf8("Código"), codigoNaLista);
    ASSERT_GE(linha, 0);
    const auto depois = LinhaDaGrade(*produtos->gridDados, linha);
    const QString estoqueDepois = depois.value("Est.Atual");
    EXPECT_EQ(depois.value("Valor Compra"), "8,00") << "the cost of the purchase";
    EXPECT_EQ(depois.value(QString::fromUtf8("Última Compra")), hoje);
    // The amounts are compared as values, so the list's formatting has no influence. A text that
    // cannot be read gives an empty optional, which is never equal to the expected amount.
    EXPECT_EQ(platform::base::LerValorDigitado(estoqueDepois), estoqueEsperado)
        << qPrintable(estoqueAntes + " + 10 = " + estoqueDepois);
    // The history tabs show the product on which the list stands, so the record is located before
    // the page is changed.
    ASSERT_TRUE(produtos->Lista.Locate({"PROD_IDPRODUTO"}, {produto_}));
    produtos->pgProdutos->setCurrentIndex(1);
    QApplication::processEvents();
    // The labels are counted from 0 but the pages and the grid names from 1: page 1 goes with
    // label 0 and "gridHistorico1", page 4 with label 3 and "gridHistorico4".
    EXPECT_EQ(produtos->lbDescricaoHistorico[0]->text(), "BOLO DE FUBA");
    EXPECT_EQ(produtos->lbEstoqueAtual->text(), estoqueEsperado.ToString(2, QLatin1Char(',')));
    auto* estoque = produtos->findChild<platform::ui::TGradeDados*>("gridHistorico1");
    ASSERT_NE(estoque, nullptr);
    // The text carries the entry's code in nine digits, such as 000000007 for entry 7, so the row
    // found belongs to this purchase and not to another movement of the product.
    const QString documento = QStringLiteral("FECHAMENTO DA NOTA FISCAL DE ENTRADA LANC.: %1")
                                  .arg(entrada, 9, 10, QChar('0'));
    linha = LinhaCom(*estoque, QString::fromUtf8("Observação"), documento);
    ASSERT_GE(linha, 0) << "the entry's movement in the stock tab";
    {
        const auto l = LinhaDaGrade(*estoque, linha);
        EXPECT_EQ(l.value("Tipo"), "Entrada");
        EXPECT_EQ(l.value("Quantidade"), "10");
        EXPECT_EQ(l.value("Data"), hoje);
        EXPECT_EQ(l.value(QString::fromUtf8("Responsável")), "CHEFE");
        const QString lancamento = l.value(QString::fromUtf8("Lançamento"));
        // Sixteen characters are the ten of the date, a space and five for the time. The time
        // itself varies from run to run, so just its length is checked.
        EXPECT_TRUE(lancamento.startsWith(hoje + " ") && lancamento.size() == 16)
            << qPrintable(lancamento);
    }
    // "Últimas Compras": the note of the supplier.
    produtos->pgProdutos->setCurrentIndex(2);
    QApplication::processEvents();
    auto* compras = produtos->findChild<platform::ui::TGradeDados*>("gridHistorico2");
    ASSERT_NE(compras, nullptr);
    linha = LinhaCom(*compras, "Fornecedor", "MOINHO PAULISTA LTDA");
    ASSERT_GE(linha, 0) << "the purchase among the last ones";
    {
        const auto l = LinhaDaGrade(*compras, linha);
        EXPECT_EQ(l.value("Nota de compra"), "004521");
        EXPECT_EQ(l.value("CPF/CNPJ"), "60.070.884/0001-82");
        EXPECT_EQ(l.value(QString::fromUtf8("Emissão")), hoje);
        EXPECT_EQ(l.value("Quantidade"), "10");
        EXPECT_EQ(l.value("Valor Produtos"), "80,00");
        EXPECT_EQ(l.value("Valor Nota Fiscal"), "80,00");
    }
    // "Movimentação da Mercadoria": the balance before and the entry, valued at its cost.
    produtos->pgProdutos->setCurrentIndex(4);
    QApplication::processEvents();
    EXPECT_EQ(produtos->lbDescricaoHistorico[3]->text(), "BOLO DE FUBA");
    auto* movimento = produtos->findChild<platform::ui::TGradeDados*>("gridHistorico4");
    ASSERT_NE(movimento, nullptr);
    ASSERT_GE(movimento->Visao()->model()->rowCount(), 2) << "the balance before and the entry";
    linha = LinhaCom(*movimento, "Quant. Entradas", "10");
    ASSERT_GE(linha, 0) << "the entry in the movement";
    {
        const auto l = LinhaDaGrade(*movimento, linha);
        EXPECT_EQ(l.value("Data"), hoje);
        EXPECT_EQ(l.value("Tipo"), "E");
        EXPECT_EQ(l.value("Valor Entradas"), "80,00");
    }
    EXPECT_EQ(produtos->edCustoMedio->text(), "8,00");
    FecharAba(produtos);
    janelas_->Dialogos.clear();

    // "Estoque de Produtos" from the reports menu: the product with its stock.
    fecharAbas(products::TfrmRelEstoqueProduto::staticMetaObject);
    auto* relatorio =
        AbrirMenu<products::TfrmRelEstoqueProduto>(QStringLiteral("btnRelProdutoEstoque"));
    ASSERT_NE(relatorio, nullptr);
    relatorio->btGerar->click();
    QApplication::processEvents();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());
    // The PDF goes to the folder of the test's database, and the check reads the text extracted
    // from that file.
    const QString pdf = QDir(banco_.Pasta()).filePath("estoque.pdf");
    ASSERT_TRUE(relatorio->ExportarPDF(pdf)) << qPrintable(Mensagens());
    const QString impresso = platform::report::testing::PdfText(pdf);
    QString linhaProduto;
    // The spaces between the printed columns are reduced to one, so the stock can be checked as
    // the end of the line. The space put before the expected figure stops 15,00 from matching
    // 115,00. If the product is not printed, the line stays empty and the check fails.
    for (const QString& l : impresso.split('\n'))
        if (l.contains("BOLO DE FUBA"))
            linhaProduto = l.simplified();
    EXPECT_TRUE(linhaProduto.endsWith(" " + estoqueEsperado.ToString(2, QLatin1Char(','))))
        << qPrintable(impresso);
    FecharAba(relatorio);
    janelas_->Dialogos.clear();

    // The payable of the duplicate in "Contas a Pagar".
    fecharAbas(finance::TfrmContaPManutencao::staticMetaObject);
    auto* pagar = AbrirMenu<finance::TfrmContaPManutencao>(QStringLiteral("btnFinPagar"));
    ASSERT_NE(pagar, nullptr);
    // The supplier was registered in this journey, so its name is enough to find the payable that
    // the closing created.
    linha = LinhaCom(*pagar->gridDados, QString::fromUtf8("Razão Social"), "MOINHO PAULISTA LTDA");
    ASSERT_GE(linha, 0) << "the duplicate's payable is listed";
    {
        const auto l = LinhaDaGrade(*pagar->gridDados, linha);
        EXPECT_EQ(l.value("Valor R$"), "80,00");
        EXPECT_EQ(l.value("Total"), "80,00");
        EXPECT_EQ(l.value("Vencimento"), vencimento.toString("dd/MM/yyyy"));
        EXPECT_EQ(l.value("CNPJ/CPf"), "60.070.884/0001-82");
        EXPECT_EQ(l.value(QString::fromUtf8("Histórico")), "NF ENTRADA N: 4521");
        EXPECT_EQ(l.value("Parcelas"), "01/01");
        EXPECT_EQ(l.value(QString::fromUtf8("Emissão")), hoje);
        // The document joins the entry's code in nine digits and the instalment: entry 7 gives
        // "NF000000007/01". The history above uses the supplier's note number instead.
        EXPECT_EQ(l.value("Documento"), QStringLiteral("NF%1/01").arg(entrada, 9, 10, QChar('0')))
            << "numbered by the entry";
    }
    FecharAba(pagar);
    janelas_->Dialogos.clear();
}

}  // namespace backoffice::teste
