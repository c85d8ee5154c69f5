/*
 * Edits one consignment in a tab and keeps every change in memory until it is saved. Abrir fills
 * the draft FRascunho and keeps a copy of it in FOriginal; the item handlers change the draft
 * first and then redraw the grid from it, while the header fields are read back only by
 * LerRascunho. SalvarRascunho checks the customer's restriction and the credit limit before it
 * hands both copies to the store. The scan field has its own key handling, reached through the
 * tab's key preview or through the event filter.
 */
#include "sales/consignments/ui/frm_condicional_cadastro.h"

#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data_hora.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "sales/consignments/store/condicional_firedac.h"
#include "sales/consignments/store/gravacao_condicional_firedac.h"
#include "sales/consignments/store/operacoes_condicional_firedac.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/store/transacao_documento.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sales {

using platform::base::Currency;
using platform::db::FieldType;

namespace {

// One for all tabs, set by DefinirConfirmacaoSupervisor and used when a restricted customer has to
// be released on saving. It is empty until set.
std::function<bool()> gConfirmacaoSupervisor;

// Kept rows in blue, returned ones in maroon.
const QColor kCorEfetivado(0, 0, 255);
const QColor kCorDevolvido(128, 0, 0);

// The order is shared by position with the header labels, the texts in ExibirLinha and the column
// count of grdItens, and the right-aligned range runs from cQuantidade to cTotal. A new column has
// to be entered at the same place in all of them.
enum Coluna {
    cItem,
    cCodigo,
    cDescricao,
    cUnidade,
    cQuantidade,
    cUnitario,
    cDesconto,
    cTotal,
    cDevolvido
};

TItemPedido ParaEditorCondicional(const TItemCondicional& i) {
    TItemPedido p = ItemParaEditor(i);
    p.Unidade = i.Unidade;
    return p;
}

// Builds on a new item, so the result carries what the shared conversion and the lines below take
// from the editor, and defaults for the rest.
TItemCondicional DoEditorCondicional(const TItemPedido& p) {
    TItemCondicional i = ItemDoEditor(p, NovoItemCondicional());
    i.Unidade = p.Unidade.trimmed();
    i.TipoImposto = p.Imposto;
    i.Aliquota = p.Aliquota;
    // Grid entries without quantity are dropped: quantities 2, 0 and 1 give two entries in the
    // item.
    for (const TGradeItemPedido& g : p.Grade)
        if (g.Quantidade > Currency())
            i.Grades.append({g.Codigo, g.Quantidade});
    return i;
}

QString Dinheiro(Currency c) {
    return FormatarQuantidadeDocumento(c);
}

}  // namespace

// Sets only the rule on fractional quantities and leaves the others at their defaults.
// IncluirItemClick hands it to the item editor.
TRegrasItemDocumento RegrasItemCondicional() {
    TRegrasItemDocumento r;
    r.PermiteFracao = FracaoPesadoBalanca;
    return r;
}

TfrmCondicionalCadastroAba::TfrmCondicionalCadastroAba(QWidget* parent, const QString& Definicao)
    : TfrmDocumentoVendaCadastro(parent, QStringLiteral("frmCondicionalCadastroAba")),
      FDefinicao(Definicao) {
    auto* dados = new QGroupBox(QStringLiteral("Dados do pedido"), tbsDados);
    auto* fl = new QFormLayout(dados);
    SeletorCliente = Criar<registrations::TfraSeletorCliente>("SeletorCliente", dados);
    fl->addRow(QStringLiteral("Cliente* :"), SeletorCliente);
    auto* linha = new QHBoxLayout;
    lbCadastro = Criar<QLabel>("lbCadastro", dados);
    linha->addWidget(lbCadastro);
    linha->addWidget(new QLabel(QStringLiteral("Vencimento*:"), dados));
    edValidade = Criar<platform::ui::TEditorDataHora>("edValidade", dados);
    edValidade->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
    edValidade->setCalendarPopup(true);
    linha->addWidget(edValidade);
    linha->addStretch();
    fl->addRow(QStringLiteral("Cadastro* :"), linha);
    auto* pessoas = new QHBoxLayout;
    cbVendedor = Criar<QComboBox>("cbVendedor", dados);
    pessoas->addWidget(cbVendedor, 1);
    pessoas->addWidget(new QLabel(QStringLiteral("Terceiro:"), dados));
    cbTerceiro = Criar<QComboBox>("cbTerceiro", dados);
    pessoas->addWidget(cbTerceiro, 1);
    fl->addRow(QStringLiteral("Vendedor* :"), pessoas);
    Raiz()->addWidget(dados);

    auto* itens = new QGroupBox(QStringLiteral("Itens do pedido"), tbsDados);
    auto* il = new QHBoxLayout(itens);
    grdItens = Criar<QTableWidget>("grdItens", 0, 9, itens);
    grdItens->setHorizontalHeaderLabels(
        {QStringLiteral("Item"), QString::fromUtf8("Código"), QStringLiteral("Item"),
         QStringLiteral("Unid."), QStringLiteral("Quant."), QString::fromUtf8("Vlr.Unitário"),
         QStringLiteral("Vlr.Desconto"), QStringLiteral("Total"), QStringLiteral("Devolvido")});
    grdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItens->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItens->verticalHeader()->hide();
    grdItens->horizontalHeader()->setSectionResizeMode(cDescricao, QHeaderView::Stretch);
    grdItens->setMinimumHeight(150);
    il->addWidget(grdItens, 1);
    auto* botoes = new QVBoxLayout;
    btDevolver = Criar<QPushButton>("btDevolver", QStringLiteral("Devolver ou efetivar"), itens);
    btIncluirItem = Criar<QPushButton>("btIncluirItem", QStringLiteral("Incluir item"), itens);
    btAnterior = new QPushButton(QStringLiteral("Anterior"), itens);
    btProximo = new QPushButton(QString::fromUtf8("Próximo"), itens);
    for (QPushButton* b : {btDevolver, btIncluirItem, btAnterior, btProximo})
        botoes->addWidget(b);
    botoes->addStretch();
    il->addLayout(botoes);
    Raiz()->addWidget(itens, 1);

    auto* rodape = new QHBoxLayout;
    auto* retorno =
        new QGroupBox(QString::fromUtf8("Retorno/Informe o Código da Mercadoria"), tbsDados);
    auto* rl = new QVBoxLayout(retorno);
    edConciliacao = Criar<QLineEdit>("edConciliacao", retorno);
    rl->addWidget(edConciliacao);
    rodape->addWidget(retorno, 2);
    auto* total = new QGroupBox(QStringLiteral("Valor Total R$"), tbsDados);
    auto* tl = new QVBoxLayout(total);
    lbValorTotal = Criar<QLabel>("lbValorTotal", total);
    lbValorTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tl->addWidget(lbValorTotal);
    rodape->addWidget(total, 1);
    Raiz()->addLayout(rodape);
    auto* obs = new QGroupBox(QString::fromUtf8("Observações"), tbsDados);
    auto* ol = new QVBoxLayout(obs);
    edObservacoes = Criar<QPlainTextEdit>("edObservacoes", obs);
    edObservacoes->setMaximumHeight(50);
    ol->addWidget(edObservacoes);
    Raiz()->addWidget(obs);
    FGrupos = {dados, itens, retorno, total, obs};

    LimitarObservacao(edObservacoes, kLimiteObservacoesCondicional, false);
    // Keys that reach the field without passing through FormKeyDown are caught by this filter, so
    // the upper case and the Enter key work either way.
    edConciliacao->installEventFilter(this);
    connect(btDevolver, &QPushButton::clicked, this, [this] { DevolverClick(); });
    connect(btIncluirItem, &QPushButton::clicked, this, [this] { IncluirItemClick(); });
    connect(btAnterior, &QPushButton::clicked, this, [this] { AnteriorClick(); });
    connect(btProximo, &QPushButton::clicked, this, [this] { ProximoClick(); });
    // The "Devolvido" box is the grid's one editable cell.
    connect(grdItens, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* c) {
        // ExibirLinha writes texts, colours and check states, and these writes raise this same
        // signal. Without the test on FExibindo, drawing a row would be taken for a user's click
        // and start another drawing.
        if (FExibindo || c->column() != cDevolvido || c->row() >= FRascunho.Itens.size())
            return;
        FRascunho.Itens[c->row()].Devolvido = c->checkState() == Qt::Checked;
        // The whole row is drawn again because its colour depends on the box.
        ExibirLinha(c->row());
        AtualizarTotal();
    });
    ConfigurarAcoes([this] { SalvarRascunho(); }, [this] { close(); });
}

void TfrmCondicionalCadastroAba::DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar) {
    gConfirmacaoSupervisor = std::move(Confirmar);
}

// A number below 1 starts a new consignment for the session's user; any other is loaded. The tab
// can be opened again for another one, since the draft, the copy and the saved number are all set
// anew here.
void TfrmCondicionalCadastroAba::Abrir(int Codigo) {
    FRascunho = Codigo < 1 ? NovoCondicional(framework::UsuarioSessao().Codigo(),
                                             QDateTime::currentDateTime())
                           : CarregarCondicional(Codigo, FDefinicao);
    // Copied before any control is filled, so that saving can pass on the state as it was loaded
    // next to the edited one.
    FOriginal = FRascunho;
    FCodigoGravado = 0;
    AbrirCabecalhoCliente(Cabecalho, "ID_CONDICIONAL", "ID_CLIENTE", FRascunho.Codigo,
                          FRascunho.Cliente);
    // Has to come before the combos and the grid are filled: PreencherVendedores reads Vendedores,
    // and each grid row looks up its description in Produtos.
    CarregarProdutosVersao(
        [this] { CarregarListasCondicional(Vendedores, Terceiros, Produtos, FDefinicao); });
    lbCadastro->setText(FRascunho.Cadastro.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    edValidade->setDateTime(FRascunho.Validade);
    PreencherVendedores();
    PreencherCombo(cbTerceiro, Terceiros, "USU_IDUSUARIO", "USU_APELIDO",
                   Positivo(FRascunho.Terceiro));
    edObservacoes->setPlainText(FRascunho.Observacoes);
    ExibirItens();
    if (grdItens->rowCount() > 0)
        grdItens->setCurrentCell(0, cDevolvido);
    DefinirTitulo(QStringLiteral("Condicional"), FRascunho.Codigo > 0);
}

void TfrmCondicionalCadastroAba::PreencherVendedores() {
    PreencherCombo(cbVendedor, Vendedores, "USU_IDUSUARIO", "USU_APELIDO",
                   Positivo(FRascunho.Vendedor));
}

// Searches the loaded product list from the start at each call. A product that is not in the list,
// or a list without the two columns, gives an empty text, so the row is still shown with its code.
QString TfrmCondicionalCadastroAba::Descricao(int Produto) const {
    const int c = Produtos.FieldIndex(QStringLiteral("PROD_IDPRODUTO"));
    const int d = Produtos.FieldIndex(QStringLiteral("PROD_DESCRICAO"));
    for (int n = 0; c >= 0 && d >= 0 && n < Produtos.RecordCount(); ++n)
        if (Produtos.ValueAt(n, c).toInt() == Produto)
            return Produtos.ValueAt(n, d).toString();
    return QString();
}

// Draws item n of the draft into row n, which must already exist in the grid. Cells are created
// the first time and reused afterwards.
void TfrmCondicionalCadastroAba::ExibirLinha(int n) {
    const TItemCondicional& i = FRascunho.Itens[n];
    // The earlier value is put back at the end instead of false, because ExibirItens calls this
    // with the flag already set and relies on it until its own loop is over.
    const bool exibindo = FExibindo;
    FExibindo = true;
    // An item without a number of its own shows a blank first cell. Product 123 appears as 000123;
    // a code of more than six digits is shown in full. The last text is empty because that column
    // holds only the box.
    const QStringList textos{i.Codigo > 0 ? QString::number(i.Codigo) : QString(),
                             QStringLiteral("%1").arg(i.Produto, 6, 10, QLatin1Char('0')),
                             Descricao(i.Produto),
                             i.Unidade,
                             i.Quantidade.ToString(3, QLatin1Char(',')),
                             Dinheiro(i.Preco),
                             Dinheiro(i.Desconto),
                             Dinheiro(TotalItemCondicional(i)),
                             QString()};
    for (int c = 0; c < textos.size(); ++c) {
        QTableWidgetItem* celula = grdItens->item(n, c);
        if (!celula) {
            celula = new QTableWidgetItem;
            grdItens->setItem(n, c, celula);
        }
        celula->setText(textos[c]);
        celula->setForeground(i.Devolvido ? kCorDevolvido : kCorEfetivado);
        if (c == cDevolvido) {
            // Without the editable flag no text can be typed into the cell; only its box reacts.
            celula->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            celula->setCheckState(i.Devolvido ? Qt::Checked : Qt::Unchecked);
        } else {
            celula->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        if (c >= cQuantidade && c <= cTotal)
            celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    FExibindo = exibindo;
}

// Rebuilds the grid after items were loaded or added. The row count is set first, as ExibirLinha
// does not add rows.
void TfrmCondicionalCadastroAba::ExibirItens() {
    FExibindo = true;
    grdItens->setRowCount(FRascunho.Itens.size());
    for (int n = 0; n < FRascunho.Itens.size(); ++n)
        ExibirLinha(n);
    FExibindo = false;
    AtualizarTotal();
}

void TfrmCondicionalCadastroAba::AtualizarTotal() {
    lbValorTotal->setText(Dinheiro(TotalCondicional(FRascunho)));
    btDevolver->setEnabled(!FRascunho.Itens.isEmpty());
}

// Brings the header controls into the draft and answers a copy of it. The items need no reading,
// because the handlers of the grid, the buttons and the scan field write them to the draft at
// once.
TRascunhoCondicional TfrmCondicionalCadastroAba::LerRascunho() {
    Cabecalho.First();
    FRascunho.Cliente = Cabecalho.Value("ID_CLIENTE").toInt();
    FRascunho.Vendedor = cbVendedor->currentData().toInt();
    // No third party chosen, shown by null data in the combo, is stored as 0.
    FRascunho.Terceiro = cbTerceiro->currentData().isNull() ? 0 : cbTerceiro->currentData().toInt();
    FRascunho.Validade = edValidade->dateTime();
    FRascunho.Observacoes = edObservacoes->toPlainText();
    return FRascunho;
}

void TfrmCondicionalCadastroAba::DevolverClick() {
    const int n = grdItens->currentRow();
    if (n < 0 || n >= FRascunho.Itens.size())
        return;
    FRascunho.Itens[n].Devolvido = !FRascunho.Itens[n].Devolvido;
    ExibirLinha(n);
    AtualizarTotal();
    // Moves on to the next row and from the last back to the first, so repeated clicks go through
    // the list: with 3 rows, 0, 1, 2, then 0 again.
    grdItens->setCurrentCell(n + 1 < grdItens->rowCount() ? n + 1 : 0, cDevolvido);
}

// Stops at the first row instead of wrapping. Without a current row currentRow() is -1, and both
// this and ProximoClick then land on row 0.
void TfrmCondicionalCadastroAba::AnteriorClick() {
    if (grdItens->rowCount() > 0)
        grdItens->setCurrentCell(qMax(0, grdItens->currentRow() - 1), cDevolvido);
}

void TfrmCondicionalCadastroAba::ProximoClick() {
    if (grdItens->rowCount() > 0)
        grdItens->setCurrentCell(qMin(grdItens->rowCount() - 1, grdItens->currentRow() + 1),
                                 cDevolvido);
}

void TfrmCondicionalCadastroAba::IncluirItemClick() {
    // Receives the item from the editor and appends it to the draft. The full redraw is needed
    // because the grid gains a row.
    const auto incluir = [this](const TItemPedido& i) {
        FRascunho.Itens.append(DoEditorCondicional(i));
        ExibirItens();
    };
    AbrirEditorNoLugar(
        FDefinicao, ParaEditorCondicional(NovoItemCondicional()), &Produtos, incluir,
        [](TfrmPedidoEditorItem& e) {
            e.DefinirDocumento(QStringLiteral("Item da condicional"), RegrasItemCondicional());
        },
        [](TfrmPedidoEditorItem& e) { e.edComplemento->setEnabled(false); });
}

// Marks every kept row of the scanned product as returned, whatever its quantity; a product on
// rows 1 and 3 marks both. An unknown code and a product that is not in this consignment raise
// EErro before anything changes, and TeclaConciliacao shows the message.
void TfrmCondicionalCadastroAba::Conciliar(const QString& Texto) {
    const QString codigo = Texto.trimmed();
    if (codigo.isEmpty())
        return;
    // Selecting the text lets the next scan overwrite a code that was refused.
    const auto selecionar = [this] {
        edConciliacao->setFocus();
        edConciliacao->selectAll();
    };
    const int produto = LocalizarProdutoPorCodigo(codigo, FDefinicao);
    if (produto == 0) {
        selecionar();
        throw platform::base::EErro(kMsgCodigoNaoLocalizadoProdutos.arg(codigo));
    }
    bool achou = false;
    // Rows already returned count as found too, so scanning the same product twice changes nothing
    // and raises no error.
    for (const TItemCondicional& i : FRascunho.Itens)
        achou = achou || i.Produto == produto;
    if (!achou) {
        selecionar();
        throw platform::base::EErro(kMsgCodigoNaoLocalizadoCondicional.arg(codigo));
    }
    tbsDados->setEnabled(false);
    for (int n = 0; n < FRascunho.Itens.size(); ++n)
        if (FRascunho.Itens[n].Produto == produto && !FRascunho.Itens[n].Devolvido) {
            FRascunho.Itens[n].Devolvido = true;
            ExibirLinha(n);
        }
    tbsDados->setEnabled(true);
    AtualizarTotal();
    edConciliacao->clear();
    // Must follow the enabling above: disabling tbsDados takes the focus from the scan field
    // inside it, and a disabled field cannot get it back.
    selecionar();
}

// Answers true when the key is used up here and false when the line edit should still handle it.
// Enter is used up even when the search fails, since the error has already been shown.
bool TfrmCondicionalCadastroAba::TeclaConciliacao(QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
        try {
            Conciliar(edConciliacao->text());
        } catch (const platform::base::EErro& e) {
            framework::TMensagemControl::ShowErro(e.Mensagem());
        }
        return true;
    }
    // Tested before the text, because Backspace carries a control character that is no letter or
    // digit and would be swallowed at the end.
    if (tecla.key() == Qt::Key_Backspace)
        return false;
    const QString t = tecla.text();
    if (t.size() == 1 && t[0].isLetterOrNumber()) {
        // Typed in upper case.
        const QString maiuscula = t.toUpper();
        // A typed "a" is inserted as "A" and the key is used up, or the field would add the small
        // letter as well. "A" and "7" are unchanged by toUpper and go on to the field as they are.
        if (maiuscula != t) {
            edConciliacao->insert(maiuscula);
            return true;
        }
        return false;
    }
    // Navigation keys of the line edit pass; every other key is swallowed.
    return !(tecla.key() == Qt::Key_Left || tecla.key() == Qt::Key_Right ||
             tecla.key() == Qt::Key_Home || tecla.key() == Qt::Key_End ||
             tecla.key() == Qt::Key_Delete || tecla.key() == Qt::Key_Tab ||
             tecla.key() == Qt::Key_Backtab || tecla.key() == Qt::Key_Escape);
}

bool TfrmCondicionalCadastroAba::FormKeyDown(QKeyEvent& tecla) {
    // While the scan field has the focus the tab's own keys are off.
    if (edConciliacao->hasFocus()) {
        // Remembers the event so that eventFilter, which meets the same object if the key goes on
        // to the field, does not process it a second time.
        FTeclaTratada = &tecla;
        return TeclaConciliacao(tecla);
    }
    return framework::TfrmBasicaCadastroAba::FormKeyDown(tecla);
}

bool TfrmCondicionalCadastroAba::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edConciliacao && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Already seen by the tab's key preview.
        if (FTeclaTratada == tecla) {
            // The preview has already let this key through, so it goes straight to the field. The
            // pointer is used for one comparison and cleared, as a later event can have the same
            // address.
            FTeclaTratada = nullptr;
            return false;
        }
        return TeclaConciliacao(*tecla);
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(objeto, evento);
}

// Renews the product list alone; the draft and the rows already drawn are not touched.
void TfrmCondicionalCadastroAba::RecarregarProdutos() {
    CarregarProdutosVersao([this] { CarregarListaProdutosCondicional(Produtos, FDefinicao); });
}

void TfrmCondicionalCadastroAba::RecarregarVendedores() {
    // The choice on screen goes into the draft first, because PreencherVendedores selects from the
    // draft; otherwise a seller picked since opening would be replaced by the earlier one.
    FRascunho.Vendedor = cbVendedor->currentData().toInt();
    CarregarListaVendedoresPedido(Vendedores, FDefinicao);
    PreencherVendedores();
}

// True only when the consignment was stored. False means that saving is disabled or the restricted
// customer was not released; an exceeded limit and other errors reach the caller as exceptions.
bool TfrmCondicionalCadastroAba::SalvarRascunho() {
    if (!SalvarHabilitado())
        return false;
    const TRascunhoCondicional r = LerRascunho();
    // With no customer chosen there is no restriction to look up. The supervisor is asked only for
    // a customer that is not released, and a refusal ends here with the draft kept as it is.
    if (r.Cliente > 0 && !ClienteCondicionalLiberado(r.Cliente, FDefinicao)) {
        if (!LiberarClienteRestrito(kMsgClienteRestricaoCondicional, gConfirmacaoSupervisor, true))
            return false;
    }
    // Comes before the save, so an exceeded limit writes nothing. The number is passed along so
    // that the stored value of this same consignment is not added to its new total.
    ValidarLimiteCreditoCondicional(r.Cliente, r.Codigo, TotalCondicional(r), FDefinicao);
    try {
        // FCodigoGravado is assigned only when the store returns normally, so after a failed first
        // attempt it still has the 0 set by Abrir.
        FCodigoGravado = GravarCondicional(*CriarRepositorioCondicional(FDefinicao), FOriginal, r,
                                           framework::UsuarioSessao().Codigo());
        return true;
    } catch (const EGravacaoCondicionalIndeterminada& e) {
        // Only this exception is turned into an answer here, because it leaves open whether the
        // consignment was stored.
        return FalhaIndeterminada(e.Mensagem());
    }
}

}  // namespace sales
