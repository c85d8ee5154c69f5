/*
 * Runs the tab that edits a quotation and the embedded tab that edits one of its items. Abrir
 * keeps the quotation as loaded in FOriginal and works on the copy FRascunho, from which
 * AtualizarItens rebuilds the grid's table. An item is edited as a copy too: AbrirEditorItem hands
 * it to the item tab, and ConfirmarItem reads it back with Ler, refuses a repeated product and
 * puts it at FIndiceEdicao. Nothing is stored until SalvarRascunho reads the header and passes
 * both original and draft to the repository.
 */
#include "purchasing/quotations/ui/frm_cotacao_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "products/search/store/busca_produto.h"
#include "purchasing/quotations/core/propostas_cotacao.h"
#include "purchasing/quotations/store/cotacao_firedac.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace purchasing {

using framework::TMensagemControl;
using platform::base::Currency;
namespace msg = mensagens_cadastro_cotacao;

namespace {

// A lookup table of CODIGO/DESCRICAO from two columns of a table.
platform::db::MemoryTable ComoLookup(const platform::db::MemoryTable& t, const char* chave,
                                     const std::function<QString(int)>& Texto) {
    platform::db::MemoryTable r;
    platform::db::MemoryField c;
    c.name = QStringLiteral("CODIGO");
    r.AddField(c);
    c.name = QStringLiteral("DESCRICAO");
    r.AddField(c);
    r.Open();
    // Texto gets the row number in t, not a value, so the caller can build the description from
    // several columns.
    for (int n = 0; n < t.RecordCount(); ++n)
        r.Append({t.ValueAt(n, Campo(t, chave)), Texto(n)});
    return r;
}

QDoubleSpinBox* Quantidade(QWidget* pai, const char* nome) {
    auto* e = new QDoubleSpinBox(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDecimals(3);
    // Zero can be entered here; Ler is what refuses it.
    e->setRange(0, 999999999);
    e->setGroupSeparatorShown(true);
    return e;
}

Currency ParaMoeda(double v) {
    return Currency::FromDoubleBankers(v);
}

QString Quantia(Currency c) {
    return FormatarQuantidadeCotacao(c.ToDouble());
}

}  // namespace

// ---- Item tab ----

TfrmCotacaoCadastroItem::TfrmCotacaoCadastroItem(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmCotacaoCadastroItem"));
    setWindowTitle(QString::fromUtf8("Item da cotação"));
    auto* grade = new QGridLayout(tbsDados);
    SeletorProduto = new products::TfraSeletorProduto(tbsDados);
    SeletorProduto->setObjectName(QStringLiteral("SeletorProduto"));
    SeletorProduto->DefinirCamposLista(QStringLiteral("PROD_IDPRODUTO"),
                                       QStringLiteral("PROD_LISTA"));
    // A code or barcode may be typed; the description is searched anywhere in the text.
    SeletorProduto->Combo->setEditable(true);
    // Without NoInsert, pressing Enter would add a typed barcode to the list as if it were a
    // product.
    SeletorProduto->Combo->setInsertPolicy(QComboBox::NoInsert);
    // The completer and the line edit exist only once the combo is editable, so setEditable has to
    // come before this and before the connect below.
    SeletorProduto->Combo->completer()->setFilterMode(Qt::MatchContains);
    SeletorProduto->Combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    auto* rotulo = new QLabel(
        QString::fromUtf8("Código do Produto, Código de Barras ou Descrição do Produto *"),
        tbsDados);
    rotulo->setBuddy(SeletorProduto->Combo);
    grade->addWidget(rotulo, 0, 0, 1, 4);
    grade->addWidget(SeletorProduto, 1, 0, 1, 4);
    ID_UNIDADE = new registrations::TLookupCodigo(tbsDados);
    ID_UNIDADE->setObjectName(QStringLiteral("ID_UNIDADE"));
    QT_PEDIDA = Quantidade(tbsDados, "QT_PEDIDA");
    QT_EMBALAGEM = Quantidade(tbsDados, "QT_EMBALAGEM");
    const char* rotulos[] = {"Unidade *", "Quantidade *", "Embalagem *"};
    QWidget* editores[] = {ID_UNIDADE, QT_PEDIDA, QT_EMBALAGEM};
    // The two arrays pair up by position, and n is also the grid column: labels in row 2, editors
    // right below in row 3.
    for (int n = 0; n < 3; ++n) {
        auto* r = new QLabel(QString::fromUtf8(rotulos[n]), tbsDados);
        r->setBuddy(editores[n]);
        grade->addWidget(r, 2, n);
        grade->addWidget(editores[n], 3, n);
    }
    OBSERVACAO = CampoTexto(tbsDados, "OBSERVACAO", 300);
    auto* ro = new QLabel(QString::fromUtf8("Observações"), tbsDados);
    ro->setBuddy(OBSERVACAO);
    grade->addWidget(ro, 4, 0, 1, 4);
    grade->addWidget(OBSERVACAO, 5, 0, 1, 4);
    // The empty row below the fields takes the spare height, keeping them together at the top.
    grade->setRowStretch(6, 1);
    AbrirRegistroCodigo(DadosItem, QStringLiteral("ID_PRODUTO"));
    // editingFinished comes on Enter and also on loss of focus, so ProdutoDigitado has to cope
    // with text that did not change.
    connect(SeletorProduto->Combo->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ProdutoDigitado(); });
}

void TfrmCotacaoCadastroItem::Abrir(const TItemRascunhoCotacao& Item,
                                    const platform::db::MemoryTable& ProdutosLista,
                                    const platform::db::MemoryTable& Unidades) {
    // While set, the selector's callback and ProdutoDigitado do nothing, so filling the fields is
    // not taken for a choice by the user.
    FAtualizando = true;
    // Kept in a member because the selector receives its address below and goes on using it after
    // this call returns.
    Produtos = ProdutosLista;
    // Shown as code and description, so "UN" with "Unidade" reads "UN - Unidade". Only the shown
    // text is trimmed; CODIGO keeps the value as it is in the table.
    ID_UNIDADE->Carregar(ComoLookup(Unidades, "UNI_IDUNIDADE", [&Unidades](int n) {
        return Unidades.ValueAt(n, Campo(Unidades, "UNI_IDUNIDADE")).toString().trimmed() +
               QStringLiteral(" - ") +
               Unidades.ValueAt(n, Campo(Unidades, "UNI_DESCRICAO")).toString();
    }));
    FProdutoOriginal = Item.ProdutoOriginal;
    FProduto = Item.Produto;
    // A code of zero or below means no product yet and is bound as null.
    DadosItem.SetValue(QStringLiteral("ID_PRODUTO"),
                       Item.Produto > 0 ? QVariant(Item.Produto) : QVariant());
    // The first callback reloads Produtos from the database; the second handles a choice. Both
    // capture this tab, and the record and list must already be filled here.
    SeletorProduto->ConfigurarCatalogo(
        &DadosItem, QStringLiteral("ID_PRODUTO"), &Produtos,
        [this](QObject*) { CarregarProdutosCotacao(Produtos, FDefinicao); },
        [this](QObject*) {
            if (!FAtualizando)
                ProdutoEscolhido();
        });
    ExibirProduto();
    // The item's own unit is selected, which may differ from the product's usual one.
    ID_UNIDADE->Selecionar(Item.Unidade);
    QT_PEDIDA->setValue(Item.Quantidade.ToDouble());
    QT_EMBALAGEM->setValue(Item.Embalagem.ToDouble());
    OBSERVACAO->setText(Item.Observacao);
    DefinirTitulo(QString::fromUtf8("Item da cotação"), false);
    FAtualizando = false;
}

// Puts the selector back in step with the bound record. The former flag is restored rather than
// cleared, because Abrir calls this with FAtualizando already true and still has fields to fill.
void TfrmCotacaoCadastroItem::ExibirProduto() {
    const bool antes = FAtualizando;
    FAtualizando = true;
    SeletorProduto->AtualizarExibicao();
    // In an editable combo the typed text can stay although the current row has not changed, so it
    // is overwritten with that row's text; with no current row it becomes empty.
    SeletorProduto->Combo->setEditText(
        SeletorProduto->Combo->itemText(SeletorProduto->Combo->currentIndex()));
    FAtualizando = antes;
}

void TfrmCotacaoCadastroItem::ProdutoEscolhido() {
    const int codigo = SeletorProduto->CodigoAtual();
    // Choosing the same product again keeps a unit changed by hand. With product 7 in unit "CX",
    // picking 7 leaves "CX", while picking 9 takes the unit of 9.
    if (codigo <= 0 || codigo == FProduto)
        return;
    const int linha = Produtos.Find({QStringLiteral("PROD_IDPRODUTO")}, {codigo});
    if (linha < 0)
        return;
    FProduto = codigo;
    ID_UNIDADE->Selecionar(Produtos.ValueAt(linha, Campo(Produtos, "PROD_IDUNIDADE")));
    // An empty text clears a note left by an earlier failed search.
    ExibirMensagem(QString());
}

void TfrmCotacaoCadastroItem::ProdutoDigitado() {
    if (FAtualizando)
        return;
    const QString texto = SeletorProduto->Combo->currentText().trimmed();
    // The shown text of the current product is no new text.
    if (texto.isEmpty() ||
        (SeletorProduto->Combo->currentIndex() >= 0 &&
         texto == SeletorProduto->Combo->itemText(SeletorProduto->Combo->currentIndex())))
        return;
    // A description picked from the list.
    int codigo = 0;
    // MatchFixedString compares the whole text without regard to case. A description match wins,
    // and the database is searched only when there is none.
    const int indice = SeletorProduto->Combo->findText(texto, Qt::MatchFixedString);
    if (indice >= 0) {
        codigo = SeletorProduto->Combo->itemData(indice).toInt();
    } else {
        // The product's code or one of its barcodes, among the active products.
        products::TCriteriosBuscaProduto criterios;
        criterios.CodigoOuBarras = texto;
        criterios.SomenteAtivos = true;
        // The first result that is also in Produtos is taken; others are passed over, since the
        // selector's list has no row for them.
        for (const products::TProdutoBusca& p :
             products::TConsultaBuscaProdutoFireDAC(FDefinicao).Buscar(criterios))
            if (Produtos.Find({QStringLiteral("PROD_IDPRODUTO")}, {p.Codigo}) >= 0) {
                codigo = p.Codigo;
                break;
            }
    }
    if (codigo <= 0) {
        // Brings back the text of the product the item still has, so the unknown text does not
        // look accepted.
        ExibirProduto();
        ExibirMensagem(products::kProdutoIndisponivelItem);
        return;
    }
    // The record is written before the display is refreshed. ExibirProduto mutes the selector's
    // callback, so ProdutoEscolhido is called by hand; FProduto still holds the old code there,
    // which lets it see the change and take the new unit.
    DadosItem.SetValue(QStringLiteral("ID_PRODUTO"), codigo);
    ExibirProduto();
    ProdutoEscolhido();
}

// Reads the fields without changing the tab, so a refused item can be corrected and read again.
// ProdutoOriginal goes back as Abrir received it, even when the product was changed.
TItemRascunhoCotacao TfrmCotacaoCadastroItem::Ler() const {
    TItemRascunhoCotacao i;
    i.ProdutoOriginal = FProdutoOriginal;
    i.Produto = SeletorProduto->CodigoAtual();
    i.Unidade = ID_UNIDADE->Codigo().toString().trimmed();
    i.Quantidade = ParaMoeda(QT_PEDIDA->value());
    i.Embalagem = ParaMoeda(QT_EMBALAGEM->value());
    i.Observacao = OBSERVACAO->text();
    // The amounts are checked after conversion to Currency, so the test applies to the values that
    // would be kept.
    if (i.Produto <= 0 || i.Unidade.isEmpty() || i.Quantidade <= Currency() ||
        i.Embalagem <= Currency())
        throw framework::EArgumentException(msg::kConfiraItem);
    return i;
}

void TfrmCotacaoCadastroItem::AtualizarAoAtivarAba() {
    try {
        SeletorProduto->AtualizarLista();
    } catch (const std::exception& e) {
        // A failed refresh becomes a note in the message line, and the tab stays open with what
        // was typed.
        ExibirMensagem(msg::kAtualizarProdutos + platform::db::ErrorText(e));
    }
}

// ---- Quotation tab ----

TfrmCotacaoCadastro::TfrmCotacaoCadastro(QWidget* parent, const QString& Definicao)
    : TfrmAbaComEditor(parent, QStringLiteral("frmCotacaoCadastro"), QString::fromUtf8("Cotação")),
      FDefinicao(Definicao) {
    // Must come first: it creates FDados, the parent of both groups below.
    auto* corpo = MontarPartes(pnEditorItem, QStringLiteral("pnEditorItem"));
    auto* dados = new QGroupBox(QString::fromUtf8("Dados da cotação"), FDados);
    auto* grade = new QGridLayout(dados);
    DT_CADASTRO = new platform::ui::TEditorData(dados);
    DT_CADASTRO->setObjectName(QStringLiteral("DT_CADASTRO"));
    DESCRICAO = CampoTexto(dados, "DESCRICAO", 100);
    OBSERVACAO = CampoObservacao(dados, 300);
    const char* rotulos[] = {"Cadastro :", "Descrição :", "Observação :"};
    QWidget* editores[] = {DT_CADASTRO, DESCRICAO, OBSERVACAO};
    for (int n = 0; n < 3; ++n) {
        auto* r = new QLabel(QString::fromUtf8(rotulos[n]), dados);
        r->setBuddy(editores[n]);
        // Aligned to the top so that the remark's label sits beside the memo's first line.
        grade->addWidget(r, n, 0, Qt::AlignTop);
        grade->addWidget(editores[n], n, 1);
    }
    corpo->addWidget(dados);

    auto* itens = new QGroupBox(QStringLiteral("Itens do pedido"), FDados);
    auto* li = new QVBoxLayout(itens);
    auto* botoes = new QHBoxLayout;
    btItemNovo = BotaoLinha(itens, botoes, "btItemNovo", "Incluir item");
    btItemAlterar = BotaoLinha(itens, botoes, "btItemAlterar", "Editar item");
    btItemDelete = BotaoLinha(itens, botoes, "btItemDelete", "Remover item");
    btItemImportar = BotaoLinha(itens, botoes, "btItemImportar", "Importar itens");
    btItemImportar->setToolTip(
        QString::fromUtf8("Inclui na cotação os produtos conforme o estoque mínimo."));
    botoes->addStretch(1);
    li->addLayout(botoes);
    // Fields are declared before Open, and their order is the order of the values AtualizarItens
    // appends. ID_PRODUTO is in the table but is not given a grid column.
    const auto campo = [this](const char* nome, platform::db::FieldType tipo) {
        platform::db::MemoryField f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        Itens.AddField(f);
    };
    campo("ID_PRODUTO", platform::db::FieldType::Integer);
    campo("PROD_DESCRICAO", platform::db::FieldType::VarChar);
    campo("QT_PEDIDA", platform::db::FieldType::Numeric);
    campo("ID_UNIDADE", platform::db::FieldType::VarChar);
    campo("QT_EMBALAGEM", platform::db::FieldType::Numeric);
    Itens.Open();
    gridItens = new platform::ui::TGradeDados(Itens, itens);
    gridItens->setObjectName(QStringLiteral("gridItens"));
    // The quantities as "0.###" shows them; sorted by value.
    gridItens->Modelo()->DefinirTextoCampo([this](int, int Indice, const QVariant& Valor) {
        if (Indice == Itens.FieldIndex(QStringLiteral("QT_PEDIDA")) ||
            Indice == Itens.FieldIndex(QStringLiteral("QT_EMBALAGEM")))
            return Quantia(Valor.value<Currency>());
        return QString();
    });
    gridItens->DefinirColunas(
        {{QStringLiteral("PROD_DESCRICAO"), QString::fromUtf8("Descrição do Produto"), 300},
         {QStringLiteral("QT_PEDIDA"), QStringLiteral("Quantidade"), 100},
         {QStringLiteral("ID_UNIDADE"), QStringLiteral("Unidade"), 80},
         {QStringLiteral("QT_EMBALAGEM"), QStringLiteral("Embalagem"), 100}});
    // Section 0 is the description, which takes the width the other columns leave.
    gridItens->Visao()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    gridItens->setMinimumSize(600, 160);
    li->addWidget(gridItens);
    corpo->addWidget(itens, 1);

    AoClicar(btItemNovo, &TfrmCotacaoCadastro::btItemNovoClick);
    AoClicar(btItemAlterar, &TfrmCotacaoCadastro::btItemAlterarClick);
    AoClicar(btItemDelete, &TfrmCotacaoCadastro::btItemDeleteClick);
    AoClicar(btItemImportar, &TfrmCotacaoCadastro::btItemImportarClick);
    // AoClicar serves only buttons, so the double click goes through Executar itself to get the
    // same error handling.
    connect(gridItens, &platform::ui::TGradeDados::duploClique, this,
            [this] { Executar([this] { btItemAlterarClick(); }); });
    connect(gridItens, &platform::ui::TGradeDados::registroFocado, this, [this] {
        const bool linha = ItemAtual() >= 0;
        btItemAlterar->setEnabled(linha);
        btItemDelete->setEnabled(linha);
    });
    // SalvarRascunho's result is dropped here; callers that need the outcome call it directly or
    // read CodigoGravado.
    ConfigurarAcoes([this] { SalvarRascunho(); }, [this] { close(); });
}

void TfrmCotacaoCadastro::Abrir(int Codigo) {
    // Any code below 1 starts an empty quotation; otherwise the stored one is loaded into
    // FOriginal.
    if (Codigo < 1) {
        FOriginal = {};
        FOriginal.Cadastro = QDate::currentDate();
    } else {
        CarregarRascunhoCotacao(Codigo, FOriginal, FDefinicao);
    }
    FRascunho = FOriginal;
    // Reset so that CodigoGravado does not report a save made before this opening.
    FCodigoGravado = 0;
    // Has to precede AtualizarItens, which looks up the descriptions in Produtos.
    CarregarTabelasApoioCotacao(Produtos, Unidades, FDefinicao);
    DT_CADASTRO->DefinirData(FRascunho.Cadastro);
    DESCRICAO->setText(FRascunho.Descricao);
    OBSERVACAO->setPlainText(FRascunho.Observacao);
    lbCodigo->setText(QString::number(FRascunho.Codigo));
    DefinirTitulo(QString::fromUtf8("Cotação"), FRascunho.Codigo > 0);
    AtualizarItens();
}

// Gives the zero-based draft index of the current row, or -1 when the table is closed, has no
// current row or points past the draft. With three items, 0 to 2 are valid; once the last is
// removed from the draft, a table still at 2 gives -1.
int TfrmCotacaoCadastro::ItemAtual() const {
    const int n = Itens.Active() ? Itens.RecNo() : -1;
    return n >= 0 && n < FRascunho.Itens.size() ? n : -1;
}

void TfrmCotacaoCadastro::AtualizarItens() {
    // The grid's rows are the draft's items in order: a row's table position is the item's
    // index whatever order the grid shows them in.
    const int atual = Itens.RecNo();
    Itens.Close();
    Itens.Open();
    for (const TItemRascunhoCotacao& i : FRascunho.Itens) {
        const int p = Produtos.Find({QStringLiteral("PROD_IDPRODUTO")}, {i.Produto});
        Itens.Append({i.Produto,
                      p >= 0 ? Produtos.ValueAt(p, Campo(Produtos, "PROD_DESCRICAO")).toString()
                             : QString::number(i.Produto),
                      QVariant::fromValue(i.Quantidade), i.Unidade,
                      QVariant::fromValue(i.Embalagem)});
    }
    // Stays on the same position where possible. Removing the last of three items leaves position
    // 2 without a row, so the first becomes current.
    if (!Itens.MoveTo(atual))
        Itens.First();
    gridItens->Recarregar();
    // Set here as well, so the buttons suit the rebuilt rows without depending on the grid's focus
    // signal.
    const bool linha = ItemAtual() >= 0;
    btItemAlterar->setEnabled(linha);
    btItemDelete->setEnabled(linha);
}

void TfrmCotacaoCadastro::AbrirEditorItem(int Indice) {
    // One editor at a time: a second would overwrite FEditor and FIndiceEdicao while the first is
    // still open.
    if (FEditor)
        return;
    TItemRascunhoCotacao item;
    // A negative index means a new item, which starts with quantity 1, package 1 and unit "UN".
    if (Indice < 0) {
        item.Quantidade = Currency::FromInt(1);
        item.Embalagem = Currency::FromInt(1);
        item.Unidade = QStringLiteral("UN");
    } else {
        // A copy is edited, so cancelling leaves the draft as it was.
        item = FRascunho.Itens.at(Indice);
    }
    // ConfirmarItem uses this index later. It holds because the data part, with its remove and
    // import buttons, is hidden while the editor shows.
    FIndiceEdicao = Indice;
    auto* editor = NovoEditor<TfrmCotacaoCadastroItem>(FDefinicao);
    editor->Abrir(item, Produtos, Unidades);
    MostrarEditor(
        editor, [this] { ConfirmarItem(); }, [this] { FecharEditorItem(); });
}

void TfrmCotacaoCadastro::ConfirmarItem() {
    if (!FEditor)
        return;
    TItemRascunhoCotacao item;
    try {
        item = EditorItem()->Ler();
    } catch (const framework::EArgumentException& e) {
        // The warning appears in the item tab, which stays open with the typed values.
        FEditor->AvisarValidacao(e.Mensagem());
        return;
    }
    // The edited item is skipped so that it does not clash with itself. Editing index 1 to product
    // 7 is refused if index 3 already has 7; for a new item the index is -1, so the check covers
    // the whole draft.
    for (int n = 0; n < FRascunho.Itens.size(); ++n)
        if (n != FIndiceEdicao && FRascunho.Itens[n].Produto == item.Produto) {
            FEditor->AvisarValidacao(msg::kProdutoNaCotacao);
            return;
        }
    if (FIndiceEdicao < 0)
        FRascunho.Itens.append(item);
    else
        FRascunho.Itens[FIndiceEdicao] = item;
    AtualizarItens();
    // AtualizarItens went back to the row that was current before. A new item is the last one, so
    // the table moves there and the grid is reloaded to show it.
    if (FIndiceEdicao < 0) {
        Itens.MoveTo(Itens.RecordCount() - 1);
        gridItens->Recarregar();
    }
    FecharEditorItem();
}

void TfrmCotacaoCadastro::FecharEditorItem() {
    FecharEditor();
}

void TfrmCotacaoCadastro::btItemNovoClick() {
    AbrirEditorItem(-1);
}

void TfrmCotacaoCadastro::btItemAlterarClick() {
    const int linha = ItemAtual();
    // Checked here too, because a double click does not depend on the Edit button being enabled.
    if (linha < 0)
        return;
    AbrirEditorItem(linha);
}

void TfrmCotacaoCadastro::btItemDeleteClick() {
    const int linha = ItemAtual();
    if (linha < 0)
        return;
    // The second button is the default, so a stray Enter does not trigger the first.
    if (TMensagemControl::ShowConfirmacao(msg::kRemoverItem, framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    // Only the draft changes; the stored quotation keeps the item until the save.
    FRascunho.Itens.removeAt(linha);
    AtualizarItens();
}

void TfrmCotacaoCadastro::btItemImportarClick() {
    if (TMensagemControl::ShowConfirmacao(msg::kImportar) != framework::mrYes)
        return;
    QList<TItemRascunhoCotacao> candidatos;
    ItensAbaixoDoMinimo(candidatos, FDefinicao);
    if (candidatos.isEmpty()) {
        TMensagemControl::ShowAviso(QStringLiteral("Importar"), msg::kSemItensMinimo);
        return;
    }
    // Products already in the draft keep their quantity and unit. The draft is searched again for
    // each candidate, including those just added: with 5 in the draft and candidates 5, 8 and 8, a
    // single 8 is appended.
    for (const TItemRascunhoCotacao& c : candidatos) {
        bool presente = false;
        for (const TItemRascunhoCotacao& i : FRascunho.Itens)
            presente = presente || i.Produto == c.Produto;
        if (!presente)
            FRascunho.Itens.append(c);
    }
    AtualizarItens();
}

// Header edits reach the draft only through this call, unlike item changes, which are written at
// once. Until then Rascunho returns the earlier header.
void TfrmCotacaoCadastro::LerCabecalho() {
    FRascunho.Cadastro = DT_CADASTRO->Data();
    FRascunho.Descricao = DESCRICAO->text();
    FRascunho.Observacao = OBSERVACAO->toPlainText();
}

bool TfrmCotacaoCadastro::SalvarRascunho() {
    if (!SalvarHabilitado())
        return false;
    LerCabecalho();
    // Gravar turns an undetermined save or a refused draft into false; other exceptions go on to
    // the caller. FCodigoGravado is assigned only if GravarCotacao returns, so a failure leaves it
    // unchanged.
    return Gravar<EGravacaoCotacaoIndeterminada>([this] {
        FCodigoGravado = GravarCotacao(*CriarRepositorioCotacao(FDefinicao), FOriginal, FRascunho);
    });
}

void TfrmCotacaoCadastro::AtualizarAoAtivarAba() {
    // Only an open item editor has a product list to refresh here; without one, nothing is
    // reloaded.
    if (FEditor)
        FEditor->AtualizarAoAtivarAba();
}

}  // namespace purchasing
