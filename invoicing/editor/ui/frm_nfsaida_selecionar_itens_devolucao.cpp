/*
 * Lets the user tick lines of an origin document and set how much of each to return. Carregar
 * copies the origin lines and builds one grid row per line, so row i always stands for FOrigem[i];
 * the other methods depend on that match. Edits to a tick or a quantity reach AtualizarTotal
 * through itemChanged, with FCarregando silencing changes made by the code itself. Confirming
 * reads the grid again, stops at the first refused line and only then publishes the selection that
 * Selecionar hands to its caller.
 */
#include "invoicing/editor/ui/frm_nfsaida_selecionar_itens_devolucao.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/valor_digitado.h"

namespace invoicing {

using framework::TMensagemControl;

namespace {

// Cells are read-only unless the caller adds the editable flag, which Carregar does for the
// quantity column alone.
QTableWidgetItem* Celula(const QString& texto, bool numero) {
    auto* c = new QTableWidgetItem(texto);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (numero)
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

QString Quantidade4(Currency q) {
    return q.ToString(4);
}

}  // namespace

TfrmNFSaidaSelecionarItensDevolucao::TfrmNFSaidaSelecionarItensDevolucao(QWidget* parent)
    : framework::TfrmBasicaSeletor(parent) {
    setObjectName(QStringLiteral("frmNFSaidaSelecionarItensDevolucao"));
    setWindowTitle(kTituloItensDevolucao);
    lbDescTela->setText(QStringLiteral("Selecionar produtos para devolução"));
    SetTudoMaisculo(false);
    // A widget holds a single layout, so one already set on pnCorpo by the base form is reused and
    // a new one is made only when there is none to reuse.
    auto* layout = qobject_cast<QVBoxLayout*>(pnCorpo->layout());
    if (!layout) {
        layout = new QVBoxLayout(pnCorpo);
        layout->setContentsMargins(4, 4, 4, 4);
    }
    lbInstrucao = new QLabel(QStringLiteral("Marque os itens e informe a quantidade dentro do "
                                            "saldo. Confira CFOP e tributos na ficha antes de "
                                            "gravar."),
                             pnCorpo);
    lbInstrucao->setObjectName(QStringLiteral("lbInstrucao"));
    lbInstrucao->setWordWrap(true);
    lbOrigem = new QLabel(pnCorpo);
    lbOrigem->setObjectName(QStringLiteral("lbOrigem"));
    // kColunas closes the TColuna enum and so equals the number of columns, 9. The header labels
    // and the widths below follow the enum's order and must change with it.
    grdItens = new QTableWidget(0, kColunas, pnCorpo);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setHorizontalHeaderLabels(
        {QStringLiteral("Devolver"), QStringLiteral("Item"), QStringLiteral("Produto"),
         QStringLiteral("Un."), QStringLiteral("Qtd. original"), QStringLiteral("Saldo disponível"),
         QStringLiteral("Qtd. a devolver"), QStringLiteral("Valor unitário"),
         QStringLiteral("Total a devolver")});
    grdItens->verticalHeader()->hide();
    grdItens->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdItens->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers open an editor just on cells flagged editable, so typing over a description
    // or a balance does nothing.
    grdItens->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::DoubleClicked);
    const int larguras[kColunas] = {70, 50, 260, 40, 100, 120, 110, 100, 120};
    for (int c = 0; c < kColunas; ++c)
        grdItens->setColumnWidth(c, larguras[c]);
    layout->addWidget(lbInstrucao);
    layout->addWidget(lbOrigem);
    layout->addWidget(grdItens, 1);
    // itemChanged also fires for changes made in code. During a load the row is incomplete, its
    // total cell being created last, and AtualizarTotal would use a null item; FCarregando
    // prevents that.
    connect(grdItens, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* c) {
        if (!FCarregando && (c->column() == cMarcado || c->column() == cQuantidade))
            AtualizarTotal(c->row());
    });
    resize(1000, 460);
}

void TfrmNFSaidaSelecionarItensDevolucao::Carregar(const QString& Chave,
                                                   const std::vector<TItemOrigemDevolucao>& Itens) {
    // Loading starts over: the origin is copied, so the caller's vector need not outlive the
    // window, and an earlier selection is dropped.
    FOrigem = Itens;
    FSelecionados.clear();
    // In the 44-digit access key the state (2 digits), year and month (4) and CNPJ (14) come
    // before the model, which therefore sits at offset 20. "65" there is an NFC-e; anything else,
    // a shorter key included, is labelled NF-e.
    lbOrigem->setText((Chave.mid(20, 2) == QLatin1String("65") ? QStringLiteral("NFC-e")
                                                               : QStringLiteral("NF-e")) +
                      QStringLiteral(" de origem  ") + Chave);
    FCarregando = true;
    grdItens->setRowCount(int(FOrigem.size()));
    for (int i = 0; i < int(FOrigem.size()); ++i) {
        const TItemOrigemDevolucao& o = FOrigem[std::size_t(i)];
        const Currency saldo = SaldoItemOrigem(o);
        auto* marcado = new QTableWidgetItem();
        marcado->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        marcado->setCheckState(Qt::Unchecked);
        grdItens->setItem(i, cMarcado, marcado);
        grdItens->setItem(i, cNumero, Celula(QString::number(o.Numero), true));
        grdItens->setItem(i, cDescricao, Celula(o.Descricao, false));
        grdItens->setItem(i, cUnidade, Celula(o.Unidade, false));
        grdItens->setItem(i, cOriginal, Celula(Quantidade4(o.Quantidade), true));
        grdItens->setItem(i, cSaldo, Celula(Quantidade4(saldo), true));
        // The quantity starts as the whole balance, so ticking a line is enough to return all that
        // is left of it. With 10 sold and a balance of 4, the cell opens with 4.
        auto* quantidade = Celula(Quantidade4(saldo), true);
        quantidade->setFlags(quantidade->flags() | Qt::ItemIsEditable);
        grdItens->setItem(i, cQuantidade, quantidade);
        grdItens->setItem(i, cUnitario,
                          Celula(Currency::FromDoubleBankers(o.Unitario).ToString(4), true));
        // The total starts blank because no line is ticked yet, the same state AtualizarTotal
        // gives to an unticked line.
        grdItens->setItem(i, cTotal, Celula(QString(), true));
    }
    FCarregando = false;
    if (!FOrigem.empty())
        grdItens->setCurrentCell(0, cMarcado);
}

// Reads the typed quantity as a number only; whether it fits the balance is checked by the
// callers. When the text cannot be read it returns false and leaves the output argument as it was.
bool TfrmNFSaidaSelecionarItensDevolucao::Quantidade(int linha, Currency& quantidade) const {
    const QString texto = grdItens->item(linha, cQuantidade)->text().trimmed();
    const auto q = platform::base::LerValorDigitado(texto);
    if (!q)
        return false;
    quantidade = *q;
    return true;
}

// Shows a total only for a ticked line whose quantity can be read and is valid for its origin
// line; in other cases the cell goes blank, without a message while the user is still typing. The
// amount goes through the same SelecionarItemDevolucao that confirmation uses, so both work from
// the same shares.
void TfrmNFSaidaSelecionarItensDevolucao::AtualizarTotal(int linha) {
    if (linha < 0 || linha >= int(FOrigem.size()))
        return;
    const TItemOrigemDevolucao& o = FOrigem[std::size_t(linha)];
    QString total;
    Currency q;
    // The order counts: q is filled by Quantidade, so the validity check must come after it and is
    // skipped when the reading fails.
    if (grdItens->item(linha, cMarcado)->checkState() == Qt::Checked && Quantidade(linha, q) &&
        QuantidadeDevolucaoValida(o, q)) {
        TItemSelecionadoDevolucao s;
        SelecionarItemDevolucao(o, s, q);
        total = TotalItemSelecionado(s).ToString(2);
    }
    // Writing the total raises itemChanged again. The flag ends as false rather than restored, so
    // calling this method from inside Carregar would lift the guard too early.
    FCarregando = true;
    grdItens->item(linha, cTotal)->setText(total);
    FCarregando = false;
}

void TfrmNFSaidaSelecionarItensDevolucao::btConfirmaClick() {
    // A quantity still being typed counts.
    // A quantity still being typed counts: leaving its cell commits it.
    if (grdItens->currentColumn() == cQuantidade)
        grdItens->setCurrentCell(grdItens->currentRow(), cMarcado);
    // Lines are gathered locally, so a refusal halfway leaves FSelecionados without a partial
    // choice.
    std::vector<TItemSelecionadoDevolucao> escolhidos;
    for (int i = 0; i < grdItens->rowCount() && i < int(FOrigem.size()); ++i) {
        if (grdItens->item(i, cMarcado)->checkState() != Qt::Checked)
            continue;
        const TItemOrigemDevolucao& o = FOrigem[std::size_t(i)];
        Currency q;
        TItemSelecionadoDevolucao s;
        try {
            if (!Quantidade(i, q))
                throw EDevolucao(
                    QStringLiteral("Informe a quantidade a devolver do item %1.").arg(o.Numero));
            SelecionarItemDevolucao(o, s, q);
        } catch (const platform::base::EErro& e) {
            // An EErro from this line shows its message, puts the cursor on the quantity to
            // correct and keeps the window open; later lines are not examined.
            TMensagemControl::ShowAviso(kTituloItensDevolucao, e.Mensagem());
            grdItens->setCurrentCell(i, cQuantidade);
            return;
        }
        escolhidos.push_back(s);
    }
    if (escolhidos.empty()) {
        TMensagemControl::ShowAviso(kTituloItensDevolucao,
                                    QStringLiteral("Marque pelo menos um produto para devolver."));
        return;
    }
    // Stored before the base class confirms, since Selecionar reads it as soon as the window
    // returns accepted.
    FSelecionados = std::move(escolhidos);
    framework::TfrmBasicaSeletor::btConfirmaClick();
}

bool TfrmNFSaidaSelecionarItensDevolucao::Selecionar(
    QWidget* Owner, const QString& Chave, const std::vector<TItemOrigemDevolucao>& Itens,
    std::vector<TItemSelecionadoDevolucao>& Selecionados,
    const std::function<int(TfrmNFSaidaSelecionarItensDevolucao&)>& exibir) {
    // Cleared first, so a cancelled window leaves the caller with an empty list and not with the
    // content passed in.
    Selecionados.clear();
    TfrmNFSaidaSelecionarItensDevolucao janela(Owner);
    janela.Carregar(Chave, Itens);
    const int r = exibir ? exibir(janela) : janela.exec();
    if (r != QDialog::Accepted)
        return false;
    Selecionados = janela.FSelecionados;
    return true;
}

}  // namespace invoicing
