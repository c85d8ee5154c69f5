/*
 * Runs the edit screen of a quote on an in-memory draft, from loading to saving. Abrir loads the
 * quote into FOriginal, copies it to FRascunho and fills the widgets from that copy. Changes to
 * items, discount or plan go into the draft first, and then the grid, totals and instalments are
 * redrawn from it. The customer, seller, validity, note, plan and plate stay in their own controls
 * or members until Ler merges them into a copy of the draft. SalvarRascunho hands FOriginal and
 * that copy to GravarOrcamento. Abrir has to run before the other actions, because it creates the
 * item columns and loads the lists they use.
 */
#include "sales/quotes/ui/frm_orcamento_cadastro.h"

#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/vehicles/ui/frm_carro_busca.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"
#include "sales/quotes/store/gravacao_orcamento_firedac.h"
#include "sales/quotes/store/orcamento_firedac.h"
#include "sales/quotes/ui/frm_orcamento_imprimir.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace sales {

using platform::base::Currency;
using platform::db::FieldType;

namespace {

// These four hooks belong to the process, not to one form, so setting one changes the behaviour of
// every open quote screen. An empty gBuscaVeiculo or gImpressao selects the regular dialog; the
// other two are handed on as they are.
std::function<bool()> gConfirmacaoSupervisor;
std::function<bool(QString&)> gBuscaVeiculo;
std::function<void(int)> gExibicaoLimite;
std::function<void(int)> gImpressao;

// ",#0.00": thousands with ".", two decimals after ",".
QString Dinheiro(Currency c) {
    QString t = c.ToString(2, QLatin1Char(','));
    const bool negativo = t.startsWith(QLatin1Char('-'));
    // The sign is taken off before grouping, otherwise -123,00 would count the minus as a digit
    // position and become -.123,00.
    if (negativo)
        t.remove(0, 1);
    // Works leftwards from three digits before the comma. With 1234567,89 the comma is at 7, so
    // dots go in at 4 and then at 1, giving 1.234.567,89. With 123,45 the start is 0 and nothing
    // is inserted, so no dot can lead the number.
    for (int i = t.indexOf(QLatin1Char(',')) - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char('.'));
    return negativo ? QStringLiteral("-") + t : t;
}

Currency Valor(const QString& texto) {
    // Text that cannot be read as an amount counts as Currency(), so the discount field passes
    // that on to DefinirDesconto instead of reporting the text.
    return platform::base::LerValorDigitado(texto).value_or(Currency());
}

TItemPedido ParaEditorOrcamento(const TItemOrcamento& i) {
    TItemPedido p = ItemParaEditor(i);
    // A quote's grade line carries only its code and quantity, while the editor's line also needs
    // the product, which is taken from the item that owns it.
    for (const TGradeOrcamento& g : i.Grades)
        p.Grade.append({g.Codigo, i.Produto, g.Quantidade});
    return p;
}

TItemOrcamento DoEditorOrcamento(const TItemPedido& p) {
    // Fields are laid over a fresh quote item. The product of each grade line is dropped on the
    // way back because the item already holds it.
    TItemOrcamento i = ItemDoEditor(p, NovoItemOrcamento());
    for (const TGradeItemPedido& g : p.Grade)
        i.Grades.append({g.Codigo, g.Quantidade});
    return i;
}

}  // namespace

TRegrasItemDocumento RegrasItemOrcamento(const QString& Definicao) {
    TRegrasItemDocumento r;
    r.PermiteFracao = FracaoPesadoBalanca;
    // Definicao is captured by value, so the rule can still be called after this function's
    // argument is gone. A refusal reaches the editor as the DbError thrown by the check, not as a
    // return value.
    r.ValidarSaldo = [Definicao](int Produto, Currency Quantidade) {
        ValidarSaldoItemOrcamento(Produto, Quantidade, Definicao);
    };
    r.QuantidadeMaxima = Currency::FromInt(99999);
    return r;
}

void TfrmOrcamentoCadastro::DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar) {
    gConfirmacaoSupervisor = std::move(Confirmar);
}
void TfrmOrcamentoCadastro::DefinirBuscaVeiculo(std::function<bool(QString&)> Buscar) {
    gBuscaVeiculo = std::move(Buscar);
}
void TfrmOrcamentoCadastro::DefinirExibicaoLimite(std::function<void(int)> Exibir) {
    gExibicaoLimite = std::move(Exibir);
}
void TfrmOrcamentoCadastro::DefinirImpressao(std::function<void(int)> Imprimir) {
    gImpressao = std::move(Imprimir);
}

// Builds and wires the widgets without reading the database. The combos, the item columns and the
// draft's values come with Abrir.
TfrmOrcamentoCadastro::TfrmOrcamentoCadastro(QWidget* parent, const QString& Definicao)
    : TfrmDocumentoVendaCadastro(parent, QStringLiteral("frmOrcamentoCadastro")),
      FDefinicao(Definicao) {
    auto* raiz = Raiz();
    auto* dados = new QGroupBox(QString::fromUtf8("Dados do orçamento"), tbsDados);
    auto* grade = new QGridLayout(dados);
    auto* linhaCliente = LinhaCliente(dados, &btCredito);
    grade->addWidget(new QLabel(QStringLiteral("Cliente :"), dados), 0, 0);
    grade->addLayout(linhaCliente, 0, 1, 1, 3);
    lbCadastro = Criar<QLabel>("lbCadastro", dados);
    grade->addWidget(new QLabel(QStringLiteral("Cadastro :"), dados), 1, 0);
    grade->addWidget(lbCadastro, 1, 1);
    edValidade = Criar<platform::ui::TEditorData>("edValidade", dados);
    edValidade->setCalendarPopup(true);
    edValidade->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    grade->addWidget(new QLabel(QStringLiteral("Validade :"), dados), 1, 2);
    grade->addWidget(edValidade, 1, 3);
    cbVendedor = Criar<QComboBox>("cbVendedor", dados);
    grade->addWidget(new QLabel(QStringLiteral("Vendedor :"), dados), 2, 0);
    grade->addWidget(cbVendedor, 2, 1);
    cbParcelamento = Criar<QComboBox>("cbParcelamento", dados);
    grade->addWidget(new QLabel(QStringLiteral("Tipo:"), dados), 2, 2);
    grade->addWidget(cbParcelamento, 2, 3);
    edObservacao = Criar<QPlainTextEdit>("edObservacao", dados);
    edObservacao->setMaximumHeight(46);
    grade->addWidget(new QLabel(QString::fromUtf8("Observação :"), dados), 3, 0);
    grade->addWidget(edObservacao, 3, 1, 1, 3);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    raiz->addWidget(dados);

    grpCarro = new QGroupBox(QStringLiteral("Carro"), tbsDados);
    auto* cl = new QHBoxLayout(grpCarro);
    cl->addWidget(new QLabel(QStringLiteral("Placa :"), grpCarro));
    edPlaca = Criar<QLineEdit>("edPlaca", grpCarro);
    edPlaca->setMaxLength(8);
    edPlaca->setMaximumWidth(100);
    cl->addWidget(edPlaca);
    btBuscarCarro = Criar<QToolButton>("btBuscarCarro", grpCarro);
    btBuscarCarro->setText(QStringLiteral("..."));
    btBuscarCarro->setToolTip(QString::fromUtf8("Buscar veículo pela placa"));
    cl->addWidget(btBuscarCarro);
    lbCarro = Criar<QLabel>("lbCarro", QStringLiteral("..."), grpCarro);
    cl->addWidget(lbCarro, 1);
    raiz->addWidget(grpCarro);

    auto* itens = new QGroupBox(QString::fromUtf8("Itens do orçamento"), tbsDados);
    // The grid shows the Itens member itself, which is why ExibirItens can refill that table and
    // merely ask the grid to reload.
    grdItens = Criar<platform::ui::TGradeDados>("grdItens", Itens, itens);
    btIncluirProduto =
        Criar<QPushButton>("btIncluirProduto", QStringLiteral("Incluir produto"), itens);
    btRemoverItem = Criar<QPushButton>("btRemoverItem", QStringLiteral("Remover item"), itens);
    btImprimir = Criar<QPushButton>("btImprimir", QStringLiteral("Imprimir"), itens);
    GradeEBotoes(itens, grdItens, 120, {btIncluirProduto, btRemoverItem})->addWidget(btImprimir);

    auto* rodape = new QHBoxLayout;
    auto* totais = new QGroupBox(QStringLiteral("Totais"), tbsDados);
    auto* tl = new QFormLayout(totais);
    lbSubTotal = AdicionarLinha<QLabel>(tl, QStringLiteral("SubTotal"), "lbSubTotal", totais);
    edTotalDesconto =
        AdicionarLinha<QLineEdit>(tl, QStringLiteral("Total Desconto"), "edTotalDesconto", totais);
    lbValorTotal =
        AdicionarLinha<QLabel>(tl, QStringLiteral("Valor total"), "lbValorTotal", totais);
    rodape->addWidget(totais);
    auto* parcelas = new QGroupBox(QStringLiteral("Parcelas"), tbsDados);
    auto* pl = new QVBoxLayout(parcelas);
    grdParcelas = Criar<QTableWidget>("grdParcelas", parcelas);
    grdParcelas->setColumnCount(3);
    grdParcelas->setHorizontalHeaderLabels(
        {QStringLiteral("Parcela"), QStringLiteral("Vencimento"), QStringLiteral("Valor")});
    grdParcelas->horizontalHeader()->setStretchLastSection(true);
    grdParcelas->verticalHeader()->hide();
    grdParcelas->setMaximumHeight(110);
    pl->addWidget(grdParcelas);
    auto* vp = new QHBoxLayout;
    vp->addStretch();
    vp->addWidget(new QLabel(QStringLiteral("Valor Parcelado"), parcelas));
    lbValorParcelado = Criar<QLabel>("lbValorParcelado", parcelas);
    vp->addWidget(lbValorParcelado);
    pl->addLayout(vp);
    rodape->addWidget(parcelas, 1);
    raiz->addLayout(rodape);
    FGrupos = {dados, grpCarro, itens, totais, parcelas};

    LimitarObservacao(edObservacao, kLimiteObservacaoOrcamento, true);
    connect(btCredito, &QToolButton::clicked, this, [this] { CreditoClick(); });
    connect(btIncluirProduto, &QPushButton::clicked, this, [this] { IncluirProdutoClick(); });
    connect(btRemoverItem, &QPushButton::clicked, this, [this] { RemoverItemClick(); });
    connect(btImprimir, &QPushButton::clicked, this, [this] {
        // Printing works from the stored number alone, so a quote never saved has nothing to print
        // and edits still on the screen are not passed along.
        if (FRascunho.Codigo < 1)
            return;
        if (gImpressao)
            gImpressao(FRascunho.Codigo);
        else
            TfrmOrcamentoImprimir::Exibir(FRascunho.Codigo);
    });
    connect(btBuscarCarro, &QToolButton::clicked, this, [this] { BuscarVeiculoClick(); });
    connect(edPlaca, &QLineEdit::editingFinished, this, [this] { ValidarPlaca(); });
    connect(edTotalDesconto, &QLineEdit::editingFinished, this,
            [this] { DefinirDesconto(Valor(edTotalDesconto->text())); });
    // Clearing and filling the combo in Abrir also emits this signal. Without the guard, the
    // stored instalments would be replaced by newly calculated ones while the quote is being
    // opened.
    connect(cbParcelamento, &QComboBox::currentIndexChanged, this, [this] {
        if (!FAtualizando)
            RegenerarParcelas();
    });
    // setItem emits cellChanged too. Without the guard, LerParcelas would run while ExibirParcelas
    // is still filling a row, when its date cell may not exist yet.
    connect(grdParcelas, &QTableWidget::cellChanged, this, [this](int, int) {
        if (!FAtualizando)
            LerParcelas();
    });
    ConfigurarAcoes([this] { SalvarRascunho(); }, [this] { close(); });
}

void TfrmOrcamentoCadastro::Abrir(int Codigo) {
    FAtualizando = true;
    // A Codigo below 1 starts a new quote for the session's user dated today. Any other number
    // must be an open quote, and the loading error goes to the caller.
    FOriginal = Codigo < 1
                    ? NovoOrcamento(framework::UsuarioSessao().Codigo(), QDate::currentDate())
                    : CarregarOrcamento(Codigo, FDefinicao);
    // From here on only FRascunho is edited. FOriginal keeps the state as loaded, which the save
    // needs next to the edited draft.
    FRascunho = FOriginal;
    FCodigoGravado = 0;
    // This is the one place that allows saving again after a save with an unknown outcome has
    // blocked it.
    FSalvarHabilitado = true;
    CarregarProdutosVersao([this] {
        CarregarListaVendedoresPedido(Vendedores, FDefinicao);
        CarregarListaProdutosPedido(Produtos, FDefinicao);
    });
    CarregarCondicoesParcelamento(CondicoesParcelamento, FDefinicao);

    // The customer lives in Cabecalho from now on; Ler and CreditoClick read it there, not from
    // FRascunho.
    AbrirCabecalhoCliente(Cabecalho, "ORC_IDORCAMENTO", "ORC_IDCLIENTE", FRascunho.Codigo,
                          FRascunho.Cliente);
    lbCadastro->setText(FRascunho.Cadastro.toString(QStringLiteral("dd/MM/yyyy")));
    edValidade->setDate(FRascunho.Validade.isValid() ? FRascunho.Validade : QDate::currentDate());
    PreencherVendedores();
    cbParcelamento->clear();
    // The blank entry with id 0 stands for no plan, and RegenerarParcelas produces no instalments
    // for it.
    cbParcelamento->addItem(QString(), 0);
    for (int n = 0; n < CondicoesParcelamento.RecordCount(); ++n)
        cbParcelamento->addItem(
            CondicoesParcelamento
                .ValueAt(n, CondicoesParcelamento.FieldIndex(QStringLiteral("PRC_DESCRICAO")))
                .toString(),
            CondicoesParcelamento.ValueAt(
                n, CondicoesParcelamento.FieldIndex(QStringLiteral("PRC_IDPARCELAMENTO"))));
    const int plano = cbParcelamento->findData(FRascunho.Parcelamento);
    // A stored plan that is no longer in the list falls back to the blank entry. The instalments
    // already stored are still shown, since the guard keeps this selection from regenerating them.
    cbParcelamento->setCurrentIndex(plano < 0 ? 0 : plano);
    edObservacao->setPlainText(FRascunho.Observacao);

    // Starting from a new table lets Abrir run again on the same form without declaring the
    // columns twice. Their order here must match the values ExibirItens appends.
    Itens = platform::db::MemoryTable();
    CampoMemoria(Itens, "ORCI_IDPRODUTO", FieldType::Integer);
    CampoMemoria(Itens, "calc_Descricao", FieldType::VarChar);
    CampoMemoria(Itens, "ORCI_QUANTIDADE", FieldType::Numeric);
    CampoMemoria(Itens, "ORCI_VLRUNITARIO", FieldType::Numeric);
    CampoMemoria(Itens, "ORCI_VLRDESCONTO", FieldType::Numeric);
    CampoMemoria(Itens, "calc_Vlrtotal", FieldType::Numeric);
    CampoMemoria(Itens, "CANCELADO", FieldType::VarChar, 1);
    Itens.FieldDefRef(QStringLiteral("ORCI_IDPRODUTO")).displayFormat = QStringLiteral("000000");
    // Money always with its two decimals: 199,90, not 199,9.
    for (const char* c : {"ORCI_VLRUNITARIO", "ORCI_VLRDESCONTO", "calc_Vlrtotal"})
        Itens.FieldDefRef(QLatin1String(c)).displayFormat = QStringLiteral(",#0.00");
    Itens.Open();
    grdItens->DefinirColunas(
        {{QStringLiteral("ORCI_IDPRODUTO"), QString::fromUtf8("Código"), 70},
         {QStringLiteral("calc_Descricao"), QStringLiteral("Produto"), 240},
         {QStringLiteral("ORCI_QUANTIDADE"), QStringLiteral("Quantidade"), 90},
         {QStringLiteral("ORCI_VLRUNITARIO"), QString::fromUtf8("Vlr.Unitário"), 90},
         {QStringLiteral("ORCI_VLRDESCONTO"), QStringLiteral("Vlr.Desconto"), 90},
         {QStringLiteral("calc_Vlrtotal"), QStringLiteral("Total"), 90},
         {QStringLiteral("CANCELADO"), QStringLiteral("Cancelado"), 70}});

    grpCarro->setVisible(EmpresaUtilizaOS(FDefinicao));
    edPlaca->setText(FRascunho.Placa);
    // The stored plate stays even when it is no longer registered.
    FPlacaAceita = FRascunho.Placa;
    FCarroAceito = QStringLiteral("...");
    lbCarro->setText(FCarroAceito);
    FAtualizando = false;
    // Has to come after FPlacaAceita is set: if the plate is not found, the user sees the message,
    // but the field returns to the stored plate with "..." as its description.
    if (!FRascunho.Placa.isEmpty())
        ValidarPlaca();
    btImprimir->setEnabled(FRascunho.Codigo > 0);
    DefinirTitulo(QString::fromUtf8("Orçamento"), FRascunho.Codigo > 0);
    ExibirItens();
    ExibirParcelas();
}

void TfrmOrcamentoCadastro::PreencherVendedores() {
    // An empty combo takes the draft's seller. A refill keeps the seller now selected, because
    // that choice is not written to FRascunho and would otherwise be lost when the list is
    // reloaded.
    PreencherCombo(
        cbVendedor, Vendedores, "USU_IDUSUARIO", "USU_APELIDO",
        cbVendedor->count() > 0 ? cbVendedor->currentData() : Positivo(FRascunho.Vendedor));
}

// Rebuilds the table with one row per draft item, in draft order and with cancelled items
// included. RemoverItemClick relies on this when it uses the row number as an index into
// FRascunho.Itens.
void TfrmOrcamentoCadastro::ExibirItens() {
    const int linha = Itens.RecNo();
    Itens.Close();
    Itens.Open();
    Currency bruto, desconto;
    for (const TItemOrcamento& i : FRascunho.Itens) {
        const int p = Produtos.Find({QStringLiteral("PROD_IDPRODUTO")}, {i.Produto});
        // A product missing from the loaded list still gets its row, with an empty description.
        Itens.Append(
            {i.Produto,
             p < 0 ? QVariant()
                   : Produtos.ValueAt(p, Produtos.FieldIndex(QStringLiteral("PROD_DESCRICAO"))),
             QVariant::fromValue(i.Quantidade), QVariant::fromValue(i.Preco),
             QVariant::fromValue(i.Desconto), QVariant::fromValue(i.Total()),
             i.Cancelado ? QStringLiteral("S") : QStringLiteral("N")});
        // Cancelled items stay visible but count in no total. An active item of 100,00 with 10,00
        // discount beside a cancelled one of 50,00 gives a subtotal of 100,00 and a total of
        // 90,00.
        if (!i.Cancelado) {
            bruto += i.ValorBruto();
            desconto += i.Desconto;
        }
    }
    // Keeps the user on the same row after a redraw and goes to the first one when that row cannot
    // be restored.
    if (!Itens.MoveTo(linha))
        Itens.First();
    grdItens->Recarregar();
    lbSubTotal->setText(Dinheiro(bruto));
    // Setting the text from code does not emit editingFinished, so this does not lead back into
    // DefinirDesconto.
    edTotalDesconto->setText(Dinheiro(desconto));
    lbValorTotal->setText(Dinheiro(bruto - desconto));
    btRemoverItem->setEnabled(!Itens.IsEmpty());
}

void TfrmOrcamentoCadastro::ExibirParcelas() {
    // The flag is cleared at the end whatever it was before, so a caller that still needs the
    // guard must not call this in the middle of its own guarded work.
    FAtualizando = true;
    grdParcelas->setRowCount(FRascunho.Parcelas.size());
    Currency soma;
    for (int n = 0; n < FRascunho.Parcelas.size(); ++n) {
        const TParcelaOrcamento& p = FRascunho.Parcelas[n];
        auto* numero = new QTableWidgetItem(QString::number(n + 1));
        // Number and amount are locked because LerParcelas reads back only the date column; an
        // edit to them would be lost.
        numero->setFlags(numero->flags() & ~Qt::ItemIsEditable);
        grdParcelas->setItem(n, 0, numero);
        grdParcelas->setItem(
            n, 1, new QTableWidgetItem(p.Vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
        auto* valor = new QTableWidgetItem(Dinheiro(p.Valor));
        valor->setFlags(valor->flags() & ~Qt::ItemIsEditable);
        grdParcelas->setItem(n, 2, valor);
        soma += p.Valor;
    }
    lbValorParcelado->setText(Dinheiro(soma));
    FAtualizando = false;
}

void TfrmOrcamentoCadastro::LerParcelas() {
    // Only the due dates can be changed; a date that is not one keeps the one before.
    for (int n = 0; n < FRascunho.Parcelas.size() && n < grdParcelas->rowCount(); ++n) {
        // The date must exist in the calendar: 31/02/2025 is invalid and leaves the draft's date
        // alone.
        const QDate d = QDate::fromString(grdParcelas->item(n, 1)->text().trimmed(),
                                          QStringLiteral("dd/MM/yyyy"));
        if (d.isValid())
            FRascunho.Parcelas[n].Vencimento = d;
    }
    // Redrawing puts the kept date back in place of refused text.
    ExibirParcelas();
}

void TfrmOrcamentoCadastro::RegenerarParcelas() {
    const int plano = cbParcelamento->currentData().toInt();
    const int linha = CondicoesParcelamento.Find({QStringLiteral("PRC_IDPARCELAMENTO")}, {plano});
    const Currency total = FRascunho.Total();
    // Clearing first means that no plan, an unknown plan or a total that is not positive leaves
    // the quote without instalments. Due dates changed by hand are also lost, since the new ones
    // count from today. Callers must have updated FRascunho.Itens beforehand, as the total comes
    // from there.
    FRascunho.Parcelas.clear();
    if (plano > 0 && linha >= 0 && total > Currency())
        FRascunho.Parcelas = CalcularParcelasOrcamento(
            PlanoDaCondicao(CondicoesParcelamento, linha), QDate::currentDate(), total);
    ExibirParcelas();
}

bool TfrmOrcamentoCadastro::DefinirDesconto(Currency Desconto) {
    // The spreading works on a copy, so a refused discount leaves the draft as it was, and
    // ExibirItens then puts the previous total back in the field.
    QList<TItemOrcamento> itens = FRascunho.Itens;
    try {
        DistribuirDescontoOrcamento(itens, ArredondarValorOrcamento, Desconto);
    } catch (const framework::EArgumentException& e) {
        edTotalDesconto->setToolTip(e.Mensagem());
        ExibirMensagem(e.Mensagem());
        ExibirItens();
        return false;
    }
    edTotalDesconto->setToolTip(QString());
    FRascunho.Itens = itens;
    ExibirItens();
    RegenerarParcelas();
    return true;
}

void TfrmOrcamentoCadastro::RemoverItemClick() {
    const int linha = Itens.RecNo();
    // Covers an empty grid or one without a current row, where there is no item to index.
    if (linha < 0 || linha >= FRascunho.Itens.size())
        return;
    const bool cancelado = FRascunho.Itens[linha].Cancelado;
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Item do orçamento"),
            cancelado ? QStringLiteral("Deseja reativar o item cancelado?")
                      : QStringLiteral("Deseja cancelar o item selecionado?"),
            1) != framework::mrYes)
        return;
    QList<TItemOrcamento> itens = FRascunho.Itens;
    itens[linha].Cancelado = !cancelado;
    // The discount is summed over the items active before the change, the base over those active
    // after it. With A at 100,00 less 6,00 and B at 50,00 less 4,00, cancelling B gives a discount
    // of 10,00 and a base of 100,00, so A is asked to carry all 10,00. An item being reactivated
    // does not add its old discount.
    Currency desconto, base;
    for (const TItemOrcamento& i : FRascunho.Itens)
        if (!i.Cancelado)
            desconto += i.Desconto;
    for (const TItemOrcamento& i : itens)
        if (!i.Cancelado)
            base += ArredondarValorOrcamento(i.ValorBruto());
    // With no active value left, for instance after cancelling the last active item, there is
    // nothing to carry a discount, so it is dropped.
    if (base <= Currency())
        desconto = Currency();
    try {
        DistribuirDescontoOrcamento(itens, ArredondarValorOrcamento, desconto);
    } catch (const framework::EArgumentException& e) {
        framework::TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    FRascunho.Itens = itens;
    ExibirItens();
    RegenerarParcelas();
}

void TfrmOrcamentoCadastro::IncluirProdutoClick() {
    AbrirEditorItem();
}

void TfrmOrcamentoCadastro::RecarregarProdutos() {
    // Reloads the same table object whose address AbrirEditorItem gives to the item editor.
    CarregarProdutosVersao([this] { CarregarListaProdutosPedido(Produtos, FDefinicao); });
}

void TfrmOrcamentoCadastro::RecarregarVendedores() {
    CarregarListaVendedoresPedido(Vendedores, FDefinicao);
    PreencherVendedores();
}

void TfrmOrcamentoCadastro::AbrirEditorItem() {
    AbrirEditorNoLugar(
        FDefinicao, ParaEditorOrcamento(NovoItemOrcamento()), &Produtos,
        [this](const TItemPedido& i) {
            // The item is appended with its own discount and the others keep theirs; nothing is
            // spread again. The append comes first because both the totals and the instalments are
            // calculated from the draft's items.
            FRascunho.Itens.append(DoEditorOrcamento(i));
            ExibirItens();
            RegenerarParcelas();
        },
        [this](TfrmPedidoEditorItem& e) {
            e.DefinirDocumento(QString::fromUtf8("Item do orçamento"),
                               RegrasItemOrcamento(FDefinicao));
        });
}

bool TfrmOrcamentoCadastro::GrupoVisivel(QWidget* Grupo) const {
    // Only the vehicle group depends on the company's setting; the others may always be shown.
    return Grupo != grpCarro || EmpresaUtilizaOS(FDefinicao);
}

// FPlacaAceita and FCarroAceito hold the last accepted plate and its description. Ler saves the
// plate from there, so text that was refused or not yet checked does not enter the draft to be
// saved.
bool TfrmOrcamentoCadastro::ValidarPlaca() {
    const QString placa = NormalizarPlacaOrcamento(edPlaca->text());
    // An empty plate is a valid choice and removes the vehicle from the quote without a query.
    if (placa.isEmpty()) {
        FPlacaAceita.clear();
        FCarroAceito = QStringLiteral("...");
        lbCarro->setText(FCarroAceito);
        edPlaca->setToolTip(QString());
        return true;
    }
    // The old description is taken away before the query, so it does not stand beside a different
    // plate if the query throws.
    lbCarro->setText(QStringLiteral("..."));
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const QVariant descricao = conexao->ExecScalar(
        QStringLiteral("select CARRO_DESCRICAO from PR_CARRO_DESCRICAO_CON(?)"), {placa});
    conexao->Close();
    // A null answer counts as not registered, so a plate is accepted only together with a
    // description.
    if (descricao.isNull()) {
        // Refused: the plate accepted before stays.
        edPlaca->setToolTip(kPlacaNaoCadastrada);
        ExibirMensagem(kPlacaNaoCadastrada);
        edPlaca->setText(FPlacaAceita);
        lbCarro->setText(FCarroAceito);
        return false;
    }
    edPlaca->setToolTip(QString());
    edPlaca->setText(placa);
    FPlacaAceita = placa;
    FCarroAceito = descricao.toString();
    lbCarro->setText(FCarroAceito);
    return true;
}

void TfrmOrcamentoCadastro::BuscarVeiculoClick() {
    QString placa;
    const bool escolhida = gBuscaVeiculo ? gBuscaVeiculo(placa)
                                         : registrations::TfrmCarroBusca::SelecionarPlaca(
                                               this, FDefinicao, placa, true);
    if (!escolhida)
        return;
    edPlaca->setText(placa);
    // setText does not emit editingFinished, so the chosen plate must be checked here to become
    // the accepted one.
    ValidarPlaca();
    edPlaca->setFocus();
}

void TfrmOrcamentoCadastro::CreditoClick() {
    ExibirLimite(Cabecalho.Value("ORC_IDCLIENTE").toInt(), gExibicaoLimite);
}

TRascunhoOrcamento TfrmOrcamentoCadastro::Ler() {
    // Items, instalments and number come from the draft; the fields below replace its header
    // values as loaded. FRascunho itself is not changed.
    TRascunhoOrcamento o = FRascunho;
    o.Cliente = Cabecalho.Value("ORC_IDCLIENTE").toInt();
    o.Vendedor = cbVendedor->currentData().toInt();
    o.Validade = edValidade->date();
    o.Observacao = edObservacao->toPlainText();
    o.Parcelamento = cbParcelamento->currentData().toInt();
    o.Placa = NormalizarPlacaOrcamento(FPlacaAceita);
    return o;
}

bool TfrmOrcamentoCadastro::SalvarRascunho() {
    if (!SalvarHabilitado() || !FSalvarHabilitado)
        return false;
    // Must run before Ler, which copies the instalments from the draft and not from the grid.
    LerParcelas();
    const TRascunhoOrcamento o = Ler();
    try {
        // The supervisor is asked only when a customer is set and not cleared for sale. If
        // authorisation is not given, the method ends before anything is written. A draft without
        // a customer skips this check.
        if (o.Cliente > 0 && !ClienteLiberado(o.Cliente, FDefinicao) &&
            !LiberarClienteRestrito(kMsgClienteRestricaoOrcamento, gConfirmacaoSupervisor, true))
            return false;
        FCodigoGravado = GravarOrcamento(*CriarRepositorioOrcamento(FDefinicao), FOriginal, o);
        return true;
    } catch (const EGravacaoOrcamentoIndeterminada& e) {
        // It is unknown whether the quote was stored, and saving again could store it twice, so
        // further saves are blocked until the quote is opened again.
        FSalvarHabilitado = false;
        return FalhaIndeterminada(e.Mensagem());
    } catch (const framework::EArgumentException& e) {
        // Saving stays enabled after a refused value, so the user can correct it and try again.
        // Exceptions other than the two caught here go on to the caller.
        AvisarValidacao(e.Mensagem());
        return false;
    }
}

}  // namespace sales
