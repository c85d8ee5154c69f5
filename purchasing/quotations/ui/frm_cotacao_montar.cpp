/*
 * Turns the purchase suggestion for a number of months into a new quotation. Abrir loads the units
 * and then the suggestion into cdsCotacao, which holds the truth; the grid is a drawing of it, and
 * each grid row is tied to a record index because sorting moves the rows. An edited cell goes
 * through AlterarLinha, which checks it, writes the record and redraws the row. Moving in the grid
 * makes LinhaAtual load the item's purchase and sale history. SalvarRascunho reads only the table.
 * FCarregando silences the editor and grid signals while the code itself changes them.
 */
#include "purchasing/quotations/ui/frm_cotacao_montar.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "purchasing/quotations/core/propostas_cotacao.h"
#include "purchasing/quotations/core/rascunho_cotacao.h"
#include "purchasing/quotations/store/cotacao_firedac.h"
#include "purchasing/quotations/ui/grade_editavel_cotacao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace purchasing {

using framework::TMensagemControl;
using platform::base::Currency;
namespace msg = mensagens_montagem_cotacao;

namespace {

// The columns of gridSugestao, in the order of the titles given to Grade in the constructor. A
// column added or moved in one place has to follow in the other, or values land under the wrong
// title.
enum Coluna {
    cCodigo,
    cDescricao,
    cEstoque,
    cMinimo,
    cMaximo,
    cPedido,
    cUnidade,
    cEmbalagem,
    cTotal
};

// Starts without rows and takes its column count from the titles. Only one whole row can be
// selected at a time.
QTableWidget* Grade(QWidget* pai, const char* nome, const QStringList& titulos) {
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// A cell; numbers sort by their value.
QTableWidgetItem* Celula(const QString& texto, bool editavel = false, bool numero = false,
                         double valor = 0) {
    auto* c = new TCelulaCotacao(texto, numero ? QVariant(valor) : QVariant());
    // Cells are read-only unless asked otherwise. In the suggestion grid only the order, the unit
    // and the package are opened for typing.
    if (!editavel)
        c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    if (numero)
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

// Text that can't be read as a number becomes -1. AlterarLinha refuses that value for the order as
// well as for the package, so bad text gets the same message as a bad number.
double Numero(const QString& texto) {
    const auto v = platform::base::LerValorDigitado(texto);
    return v ? v->ToDouble() : -1;
}

int Campo(const platform::db::MemoryTable& t, const char* nome) {
    return t.FieldIndex(QLatin1String(nome));
}

}  // namespace

// Builds the whole tab without touching the database; loading waits for Abrir. The signals are
// connected last, so setting the starting month count to 1 here doesn't set off a load.
TfrmCotacaoMontar::TfrmCotacaoMontar(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmCotacaoMontar"));
    setWindowTitle(QString::fromUtf8("Montar cotação"));
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* topo = new QHBoxLayout;
    edtMesesAnalise = new QSpinBox(tbsDados);
    edtMesesAnalise->setObjectName(QStringLiteral("edtMesesAnalise"));
    // The editor lets 0 to 99 through while DefinirMeses takes 1 to 12. A typed 13 therefore
    // reaches the message instead of being cut off by the editor.
    edtMesesAnalise->setRange(0, 99);
    edtMesesAnalise->setValue(1);
    auto* rotulo = new QLabel(QString::fromUtf8("Quantidade de meses à analisar :"), tbsDados);
    rotulo->setBuddy(edtMesesAnalise);
    topo->addWidget(rotulo);
    topo->addWidget(edtMesesAnalise);
    topo->addStretch(1);
    lblTotalItens = new QLabel(tbsDados);
    lblTotalItens->setObjectName(QStringLiteral("lblTotalItens"));
    topo->addWidget(lblTotalItens);
    raiz->addLayout(topo);
    gridSugestao = Grade(
        tbsDados, "gridSugestao",
        {QString::fromUtf8("Código"), QString::fromUtf8("Descrição"), QStringLiteral("Estoque"),
         QString::fromUtf8("Mínimo"), QString::fromUtf8("Máximo"), QStringLiteral("Pedido"),
         QStringLiteral("Unidade"), QStringLiteral("Embalagem"), QStringLiteral("Total pedido")});
    // Once the user sorts, a grid row number no longer equals a record number, so code that starts
    // from a row has to go through RegistroDaLinha.
    OrdenarPeloCabecalho(gridSugestao);
    gridSugestao->horizontalHeader()->setSectionResizeMode(cDescricao, QHeaderView::Stretch);
    gridSugestao->setMinimumHeight(150);
    raiz->addWidget(gridSugestao, 2);
    gbxUltimasCompras =
        new QGroupBox(QString::fromUtf8("Informações sobre o item selecionado"), tbsDados);
    gbxUltimasCompras->setObjectName(QStringLiteral("gbxUltimasCompras"));
    auto* lh = new QVBoxLayout(gbxUltimasCompras);
    lblEstoque = new QLabel(gbxUltimasCompras);
    lblEstoque->setObjectName(QStringLiteral("lblEstoque"));
    lh->addWidget(lblEstoque);
    pgHistorico = new QTabWidget(gbxUltimasCompras);
    gridUltimasCompras = Grade(
        pgHistorico, "gridUltimasCompras",
        {QStringLiteral("Entrada"), QStringLiteral("Fornecedor"), QStringLiteral("Quantidade"),
         QStringLiteral("Unid."), QStringLiteral("Embalagem"), QStringLiteral("Valor")});
    gridUltimasVendas = Grade(pgHistorico, "gridUltimasVendas",
                              {QString::fromUtf8("Emissão"), QStringLiteral("Quantidade"),
                               QString::fromUtf8("Valor unitário")});
    for (QTableWidget* g : {gridUltimasCompras, gridUltimasVendas}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setMinimumHeight(90);
    }
    pgHistorico->addTab(gridUltimasCompras, QString::fromUtf8("Últimas compras"));
    pgHistorico->addTab(gridUltimasVendas, QString::fromUtf8("Últimas vendas"));
    lh->addWidget(pgHistorico);
    raiz->addWidget(gbxUltimasCompras, 1);

    // DefinirMeses writes to this editor too. Without the flag its own change would come back here
    // and load the suggestion again.
    connect(edtMesesAnalise, &QSpinBox::valueChanged, this, [this](int v) {
        if (!FCarregando)
            DefinirMeses(v);
    });
    connect(gridSugestao, &QTableWidget::currentCellChanged, this, [this] {
        if (!FCarregando)
            LinhaAtual();
    });
    // A change in any one cell sends the row's three editable values together, since AlterarLinha
    // checks and stores them as a set.
    connect(gridSugestao, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (FCarregando)
            return;
        const int l = item->row();
        try {
            AlterarLinha(l, Numero(gridSugestao->item(l, cPedido)->text()),
                         Numero(gridSugestao->item(l, cEmbalagem)->text()),
                         gridSugestao->item(l, cUnidade)->text());
        } catch (const platform::db::DbError& e) {
            // AlterarLinha checks before it writes, so the record still has the last accepted
            // values and redrawing the row puts them back over the refused text.
            ExibirLinha(l);
            AvisarValidacao(e.Mensagem());
            gridSugestao->setCurrentCell(l, item->column());
        }
    });
    ConfigurarAcoes([this] { SalvarRascunho(); }, [this] { close(); });
}

// Starts the tab over with an empty table and grid. If loading the suggestion fails, the exception
// goes on to the caller and no rows from an earlier opening remain.
void TfrmCotacaoMontar::Abrir() {
    CopiarConsultaParaTabela(
        Unidades,
        QStringLiteral("select UNI_IDUNIDADE, UNI_DESCRICAO from TBUNIDADE order by "
                       "UNI_IDUNIDADE"),
        {}, FDefinicao);
    pgHistorico->setCurrentIndex(0);
    DefinirTitulo(QString::fromUtf8("Montar cotação"), false);
    cdsCotacao = platform::db::MemoryTable();
    gridSugestao->setRowCount(0);
    FMeses = edtMesesAnalise->value();
    CarregarSugestao(FMeses);
}

// Returns false and changes nothing when the count is outside 1 to 12. With 3 in force, typing 13
// shows the message, puts the editor back to 3 and keeps the list. An accepted count reloads the
// suggestion, which discards the quantities typed so far.
bool TfrmCotacaoMontar::DefinirMeses(int Meses) {
    if (Meses < 1 || Meses > 12) {
        ExibirMensagem(msg::kMesesInvalidos);
        FCarregando = true;
        edtMesesAnalise->setValue(FMeses);
        FCarregando = false;
        return false;
    }
    // The old message is cleared before the load, because CarregarSugestao may set one of its own
    // for an empty result and that one has to stay.
    ExibirMensagem(QString());
    FMeses = Meses;
    {
        FCarregando = true;
        edtMesesAnalise->setValue(Meses);
        FCarregando = false;
    }
    // The units are loaded by Abrir, so before it the count is only remembered. Abrir then takes
    // it from the editor and does the first load.
    if (Unidades.Active())
        CarregarSugestao(Meses);
    return true;
}

void TfrmCotacaoMontar::CarregarSugestao(int Meses) {
    FCarregando = true;
    try {
        // The suggestion is read into a local table first. If the query fails, the current table
        // and grid are still whole and still match each other.
        platform::db::MemoryTable t;
        CarregarSugestaoCotacao(Meses, t, FDefinicao);
        cdsCotacao = t;
        gridSugestao->setRowCount(0);
        gridSugestao->horizontalHeader()->setSortIndicatorShown(false);
        for (int n = 0; n < cdsCotacao.RecordCount(); ++n) {
            gridSugestao->insertRow(n);
            // Row and record share the same number here, as the rows are added in table order;
            // they part only when the grid is sorted.
            ExibirRegistro(n, n);
        }
    } catch (...) {
        // A failed load has to clear the flag too, or the month editor and the grid would ignore
        // the user from then on.
        FCarregando = false;
        throw;
    }
    FCarregando = false;
    if (cdsCotacao.RecordCount() == 0)
        ExibirMensagem(msg::kNenhumaMercadoria);
    if (gridSugestao->rowCount() > 0)
        gridSugestao->setCurrentCell(0, cPedido);
    // An empty suggestion has no current cell to change, so no signal comes. This direct call is
    // what updates the item count and empties the item panel.
    LinhaAtual();
}

void TfrmCotacaoMontar::ExibirLinha(int Linha) {
    const int registro = RegistroDaLinha(gridSugestao, Linha);
    if (registro >= 0)
        ExibirRegistro(Linha, registro);
}

void TfrmCotacaoMontar::ExibirRegistro(int Linha, int Registro) {
    // The earlier state is kept and not simply set to false at the end. CarregarSugestao calls
    // this for each record with the flag already on, and clearing it after the first row would let
    // the handlers run during the rest of the load.
    const bool antes = FCarregando;
    FCarregando = true;
    const auto v = [&](const char* c) {
        return cdsCotacao.ValueAt(Registro, Campo(cdsCotacao, c));
    };
    const double pedido = v("QT_PEDIDO").value<Currency>().ToDouble();
    const double embalagem = NumeroCotacao(v("QT_EMBALAGEM"));
    // The code is padded with zeros to eight digits, so 42 shows as 00000042.
    gridSugestao->setItem(
        Linha, cCodigo,
        Celula(QStringLiteral("%1").arg(v("CODIGO").toInt(), 8, 10, QLatin1Char('0'))));
    DefinirRegistroDaLinha(gridSugestao, Linha, Registro);
    gridSugestao->setItem(Linha, cDescricao, Celula(v("DESCRICAO").toString()));
    gridSugestao->setItem(Linha, cEstoque,
                          Celula(FormatarQuantidadeCotacao(NumeroCotacao(v("QT_ESTOQUE"))), false,
                                 true, NumeroCotacao(v("QT_ESTOQUE"))));
    gridSugestao->setItem(Linha, cMinimo,
                          Celula(FormatarQuantidadeCotacao(NumeroCotacao(v("QT_MINIMO"))), false,
                                 true, NumeroCotacao(v("QT_MINIMO"))));
    gridSugestao->setItem(Linha, cMaximo,
                          Celula(FormatarQuantidadeCotacao(NumeroCotacao(v("QT_MAXIMO"))), false,
                                 true, NumeroCotacao(v("QT_MAXIMO"))));
    gridSugestao->setItem(Linha, cPedido,
                          Celula(FormatarQuantidadeCotacao(pedido), true, true, pedido));
    gridSugestao->setItem(Linha, cUnidade, Celula(v("UNIDADE").toString().trimmed(), true));
    gridSugestao->setItem(Linha, cEmbalagem,
                          Celula(FormatarQuantidadeCotacao(embalagem), true, true, embalagem));
    // The total is worked out for display and isn't stored: an order of 3 in packages of 12 shows
    // 36. It stays right because each accepted edit redraws the whole row.
    gridSugestao->setItem(
        Linha, cTotal,
        Celula(FormatarQuantidadeCotacao(pedido * embalagem), false, true, pedido * embalagem));
    FCarregando = antes;
}

// Makes all its checks before opening the record, so a refusal by exception leaves the table as it
// was. An order of 0 is valid and means that the item stays out of the quotation, while the
// package has to be above 0.
void TfrmCotacaoMontar::AlterarLinha(int Linha, double Pedido, double Embalagem,
                                     const QString& Unidade) {
    if (Pedido < 0) {
        gridSugestao->setFocus();
        throw platform::db::DbError(msg::kPedidoNegativo);
    }
    if (Unidade.trimmed().isEmpty())
        throw platform::db::DbError(msg::kUnidade);
    if (Embalagem <= 0)
        throw platform::db::DbError(msg::kEmbalagem);
    const int registro = RegistroDaLinha(gridSugestao, Linha);
    if (registro < 0)
        return;
    cdsCotacao.MoveTo(registro);
    cdsCotacao.Edit();
    cdsCotacao.SetValue(QStringLiteral("QT_PEDIDO"),
                        QVariant::fromValue(Currency::FromDoubleBankers(Pedido)));
    cdsCotacao.SetValue(QStringLiteral("QT_EMBALAGEM"),
                        QVariant::fromValue(Currency::FromDoubleBankers(Embalagem)));
    // The unit is stored without outer spaces and in capitals, so " cx " becomes CX.
    cdsCotacao.SetValue(QStringLiteral("UNIDADE"), Unidade.trimmed().toUpper());
    cdsCotacao.Post();
    // Replaces the typed text with the formatted values and the new total. ExibirRegistro holds
    // the flag while it does so, which keeps these cell changes from calling this method again.
    ExibirLinha(Linha);
}

void TfrmCotacaoMontar::LinhaAtual() {
    lblTotalItens->setText(QStringLiteral("Total de itens: %1").arg(cdsCotacao.RecordCount()));
    // This is a record number despite its name. After sorting, the first grid row may well be
    // record 7, and the reads below need the 7.
    const int linha = RegistroDaLinha(gridSugestao, gridSugestao->currentRow());
    // Both histories are emptied before the check that may return early, so an item's purchases
    // and sales don't stay on screen when no item is selected.
    gridUltimasCompras->setRowCount(0);
    gridUltimasVendas->setRowCount(0);
    if (linha < 0 || linha >= cdsCotacao.RecordCount()) {
        gbxUltimasCompras->setTitle(QStringLiteral("Nenhum item selecionado"));
        lblEstoque->clear();
        qryUltimasCompras.Close();
        qryUltimasVendas.Close();
        return;
    }
    const auto v = [&](const char* c) { return cdsCotacao.ValueAt(linha, Campo(cdsCotacao, c)); };
    const int codigo = v("CODIGO").toInt();
    gbxUltimasCompras->setTitle(QString::fromUtf8("Informações sobre o item selecionado [%1 %2]")
                                    .arg(codigo, 8, 10, QLatin1Char('0'))
                                    .arg(v("DESCRICAO").toString()));
    lblEstoque->setText(QString::fromUtf8("Estoque: %1   Mínimo: %2   Máximo: %3")
                            .arg(FormatarQuantidadeCotacao(NumeroCotacao(v("QT_ESTOQUE"))),
                                 FormatarQuantidadeCotacao(NumeroCotacao(v("QT_MINIMO"))),
                                 FormatarQuantidadeCotacao(NumeroCotacao(v("QT_MAXIMO")))));
    CarregarHistoricoCotacao(codigo, qryUltimasCompras, qryUltimasVendas, FDefinicao);
    const auto c = [](const platform::db::MemoryTable& t, int n, const char* campo) {
        return t.ValueAt(n, Campo(t, campo));
    };
    for (int n = 0; n < qryUltimasCompras.RecordCount(); ++n) {
        gridUltimasCompras->insertRow(n);
        // The texts follow the order of the grid's titles, as the loop below uses one index for
        // both.
        const QString textos[] = {
            c(qryUltimasCompras, n, "DT_ENTRADA").toDate().toString(QStringLiteral("dd/MM/yyyy")),
            c(qryUltimasCompras, n, "RAZAO_SOCIAL").toString(),
            FormatarQuantidadeCotacao(NumeroCotacao(c(qryUltimasCompras, n, "QT_DIGITADA"))),
            c(qryUltimasCompras, n, "ID_UNIDADE").toString(),
            FormatarQuantidadeCotacao(NumeroCotacao(c(qryUltimasCompras, n, "QT_EMBALAGEM"))),
            QLocale(QLocale::Portuguese, QLocale::Brazil)
                .toString(NumeroCotacao(c(qryUltimasCompras, n, "VL_DIGITADO")), 'f', 2)};
        // The quantity, the package and the value are columns 2, 4 and 5 and align to the right;
        // the unit between them is text.
        for (int k = 0; k < 6; ++k)
            gridUltimasCompras->setItem(n, k, Celula(textos[k], false, k == 2 || k >= 4));
    }
    for (int n = 0; n < qryUltimasVendas.RecordCount(); ++n) {
        gridUltimasVendas->insertRow(n);
        const QString textos[] = {
            c(qryUltimasVendas, n, "DT_EMISSAO").toDate().toString(QStringLiteral("dd/MM/yyyy")),
            FormatarQuantidadeCotacao(NumeroCotacao(c(qryUltimasVendas, n, "QT_VENDIDA"))),
            QLocale(QLocale::Portuguese, QLocale::Brazil)
                .toString(NumeroCotacao(c(qryUltimasVendas, n, "VL_UNITARIO")), 'f', 2)};
        for (int k = 0; k < 3; ++k)
            gridUltimasVendas->setItem(n, k, Celula(textos[k], false, k > 0));
    }
}

// Returns true only when the quotation has been stored. The items follow the table's order,
// however the grid is sorted at the time.
bool TfrmCotacaoMontar::SalvarRascunho() {
    if (!SalvarHabilitado() || !cdsCotacao.Active())
        return false;
    TRascunhoCotacao r;
    for (int n = 0; n < cdsCotacao.RecordCount(); ++n) {
        const auto v = [&](const char* c) { return cdsCotacao.ValueAt(n, Campo(cdsCotacao, c)); };
        const Currency pedido = v("QT_PEDIDO").value<Currency>();
        // Records without an order are left out. Orders of 0, 5 and 2 give a quotation of two
        // items.
        if (pedido <= Currency())
            continue;
        TItemRascunhoCotacao i;
        i.Produto = v("CODIGO").toInt();
        i.Unidade = v("UNIDADE").toString().trimmed();
        i.Quantidade = pedido;
        i.Embalagem = Currency::FromDoubleBankers(NumeroCotacao(v("QT_EMBALAGEM")));
        r.Itens.append(i);
    }
    // Checked before the question, so the user isn't asked to confirm a quotation that has no
    // items.
    if (r.Itens.isEmpty()) {
        AvisarValidacao(msg::kDigiteQuantidade);
        return false;
    }
    if (TMensagemControl::ShowConfirmacao(msg::kCriar) != framework::mrYes)
        return false;
    r.Cadastro = QDate::currentDate();
    r.Descricao = msg::kDescricaoAutomatica;
    try {
        // The code is assigned only when the call returns. After an exception FCodigoGravado keeps
        // its earlier value, and the draft can be built again from the untouched table.
        FCodigoGravado = GravarCotacao(*CriarRepositorioCotacao(FDefinicao), {}, r);
        return true;
    } catch (const EGravacaoCotacaoIndeterminada& e) {
        // This failure marks the tab and shows an error, whereas a refused argument below is only
        // a validation notice. Other exceptions aren't caught here and go on to the caller.
        MarcarIndeterminado(e.Mensagem());
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    } catch (const framework::EArgumentException& e) {
        AvisarValidacao(e.Mensagem());
        return false;
    }
}

}  // namespace purchasing
