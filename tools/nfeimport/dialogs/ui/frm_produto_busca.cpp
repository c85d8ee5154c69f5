/*
 * Searches products by a typed text and hands back the id and description of the one chosen. Enter
 * in the text field runs Pesquisar, which refills produtos_ from the database, and Exibir then
 * refreshes the grid and the label for an empty list. Confirming, by button or double click,
 * copies the current record into retorno_, and cancelling clears it. BuscarProduto wraps all this
 * in a modal call and writes the outcome into the caller's product.
 */
#include "tools/nfeimport/dialogs/ui/frm_produto_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "tools/nfeimport/dialogs/store/procura_produto.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tools::nfeimport {

namespace t = textos_produto_busca;

TfrmProdutoBusca::TfrmProdutoBusca(platform::db::Connection& conexao, QWidget* parent)
    : TfrmBasicaBranco(parent), conexao_(conexao) {
    setWindowTitle(t::kTitulo);
    lbDescTela->setText(t::kTitulo);
    btConfirma->setText(t::kSelecionar);
    resize(760, 480);

    auto* layout = new QVBoxLayout(pnCorpo);
    caixa_ = new QGroupBox(t::kCaixa, pnCorpo);
    auto* layoutCaixa = new QVBoxLayout(caixa_);
    busca_ = new QLineEdit(caixa_);
    busca_->setObjectName(QStringLiteral("edBusca"));
    layoutCaixa->addWidget(busca_);
    // What is typed turns into upper case, the cursor staying where it was.
    connect(busca_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // textEdited fires for the user's typing and not for setText, so the replacement below
        // does not call this again.
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto)
            return;
        // Read before setText, which moves the cursor to the end; without it, a letter typed in
        // the middle of a word would throw the cursor out of place.
        const int cursor = busca_->cursorPosition();
        busca_->setText(maiusculas);
        busca_->setCursorPosition(cursor);
    });
    layout->addWidget(caixa_);

    grade_ = new platform::ui::TGradeDados(produtos_, pnCorpo);
    grade_->setObjectName(QStringLiteral("dbgProdutos"));
    grade_->ExibirLinhaFiltro(false);
    grade_->PermitirOrdenacao(false);
    grade_->PermitirAgrupamento(false);
    layout->addWidget(grade_, 1);
    vazio_ = new QLabel(t::kVazio, pnCorpo);
    vazio_->setAlignment(Qt::AlignCenter);
    layout->addWidget(vazio_);
    connect(grade_, &platform::ui::TGradeDados::duploClique, this, [this] { btConfirmaClick(); });
    // No search has run yet, so this defines no columns and just shows the label for an empty
    // list.
    Exibir();
}

// On acceptance only the id and the description are written. On cancel the caller's product is
// cleared, so whatever it held before the call is not kept.
void TfrmProdutoBusca::BuscarProduto(platform::db::Connection& conexao, TProduto& produto,
                                     QWidget* parent) {
    TfrmProdutoBusca f(conexao, parent);
    if (f.exec() == QDialog::Accepted) {
        produto.IdProduto = f.Retorno().IdProduto;
        produto.Descricao = f.Retorno().Descricao;
    } else {
        LimparProduto(produto);
    }
}

// The text goes on as typed, even when empty; each search replaces the previous rows.
void TfrmProdutoBusca::Pesquisar() {
    ProcurarProdutos(conexao_, busca_->text(), produtos_);
    Exibir();
}

void TfrmProdutoBusca::Exibir() {
    // The columns are defined once, at the first search that opens the table; later searches find
    // them in place and only reload the rows.
    if (produtos_.Active() && grade_->Modelo()->columnCount() == 0)
        grade_->DefinirColunas(
            {{QStringLiteral("PROD_IDPRODUTO"), QStringLiteral("Código"), 70},
             {QStringLiteral("PROD_DESCRICAO"), QStringLiteral("Descrição da mercadoria"), 480},
             {QStringLiteral("PROD_VLUNITARIO"), QStringLiteral("Vlr.Unitário"), 110}});
    grade_->Recarregar();
    // The label shows both before the first search and after one that found nothing.
    vazio_->setVisible(!produtos_.Active() || produtos_.IsEmpty());
}

// Returning true marks the key as handled, so the base does not act on it too; other keys, and
// Enter in another control, go to the base.
bool TfrmProdutoBusca::FormKeyDown(QKeyEvent& tecla) {
    // Enter in the text field searches instead of moving on.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        focusWidget() == busca_) {
        Pesquisar();
        return true;
    }
    return TfrmBasicaBranco::FormKeyDown(tecla);
}

void TfrmProdutoBusca::btConfirmaClick() {
    // A double click gets here as well as the button. Returning before the base's confirm keeps
    // the dialog open, so the user can search again.
    if (!produtos_.Active() || produtos_.IsEmpty()) {
        framework::TMensagemControl::ShowErro(t::kNenhumSelecionado);
        return;
    }
    // Taken from the table's current record while the dialog is still open; BuscarProduto reads
    // the copy after exec returns.
    retorno_.IdProduto = produtos_.Value(QStringLiteral("PROD_IDPRODUTO")).toInt();
    retorno_.Descricao = produtos_.Value(QStringLiteral("PROD_DESCRICAO")).toString();
    TfrmBasicaBranco::btConfirmaClick();
}

void TfrmProdutoBusca::btCancelaClick() {
    // Wipes a choice left by an earlier confirm before the dialog closes.
    LimparProduto(retorno_);
    TfrmBasicaBranco::btCancelaClick();
}

}  // namespace tools::nfeimport
