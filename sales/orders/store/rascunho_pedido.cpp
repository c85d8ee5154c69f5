/*
 * Keeps an order in memory while it is edited and hands it over for saving. The draft loads a
 * stored or new order into a header table and an items table, keeps the order as first read beside
 * them, and rebuilds the edited order from the tables when it totals or saves. Grade lines do not
 * fit the items table, so they live in a map keyed by item code. The item editor works on a copy
 * of one item; its Ler checks the copy, and ConfirmarItem puts the result into the draft. In both
 * classes Abrir comes before the other calls.
 */
#include "sales/orders/store/rascunho_pedido.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "sales/orders/store/gravacao_pedido_firedac.h"
#include "sales/orders/store/pedido_firedac.h"

namespace sales {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::FieldType;
using platform::db::MemoryField;
namespace msg = mensagens_editor_pedido;

namespace {

// Stores the amount in the variant as a Currency; C below reads back that same type, so amounts go
// through the tables without passing through floating point.
QVariant V(Currency c) {
    return QVariant::fromValue(c);
}

// A null cell reads as zero.
Currency C(const QVariant& v) {
    return v.isNull() ? Currency() : v.value<Currency>();
}

// Codes below 1 mean "none" and are stored as null. Reading such a cell with toInt gives 0 again,
// so the round trip loses nothing.
QVariant Positivo(int v) {
    return v < 1 ? QVariant() : QVariant(v);
}

void Campo(platform::db::MemoryTable& t, const char* nome, FieldType tipo, int tamanho = 0) {
    MemoryField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    f.size = tamanho;
    t.AddField(f);
}

}  // namespace

TRascunhoPedido::TRascunhoPedido(const QString& Definicao) : FDefinicao(Definicao) {}

// A code below 1 starts a new order for the user. The products have to be loaded before the item
// rows are written, because EscreverItem takes each description from that list.
void TRascunhoPedido::Abrir(int Codigo, int Usuario, const QDateTime& Agora) {
    FOriginal = Codigo < 1 ? NovoPedido(Usuario, Agora) : CarregarPedido(Codigo, FDefinicao);
    FGrades.clear();
    for (const TItemPedido& i : FOriginal.Itens)
        FGrades.insert(i.Codigo, i.Grade);
    // Items added later are numbered -1, -2 and so on, which keeps them apart from stored items
    // with positive codes until the order is saved.
    FProximoTemporario = 0;
    FCodigoGravado = 0;
    FSalvarHabilitado = true;
    // The version is read first: a change during the load makes the list reload later.
    FVersaoProdutos = products::VersaoCadastroProdutos();
    CarregarListasPedido(Vendedores, Terceiros, Produtos, FDefinicao);

    Cabecalho = platform::db::MemoryTable();
    Campo(Cabecalho, "ID_PEDIDO", FieldType::Integer);
    Campo(Cabecalho, "ID_CLIENTE", FieldType::Integer);
    Campo(Cabecalho, "ID_USUARIO", FieldType::Integer);
    Campo(Cabecalho, "ID_TERCEIRO", FieldType::Integer);
    Campo(Cabecalho, "DT_CADASTRO", FieldType::Timestamp);
    Campo(Cabecalho, "OBSERVACAO", FieldType::TextBlob);
    Cabecalho.Open();
    // The values go in by position, so they must follow the order of the Campo calls above.
    Cabecalho.Append({FOriginal.Codigo, Positivo(FOriginal.Cliente), Positivo(FOriginal.Vendedor),
                      Positivo(FOriginal.Terceiro),
                      FOriginal.Cadastro.isValid() ? QVariant(FOriginal.Cadastro) : QVariant(),
                      FOriginal.Observacao});

    Itens = platform::db::MemoryTable();
    Campo(Itens, "ID_PEDIDOITEM", FieldType::Integer);
    Campo(Itens, "ID_PRODUTO", FieldType::Integer);
    Campo(Itens, "ID_UNIDADE", FieldType::VarChar, 3);
    Campo(Itens, "DESCRICAO_COMPLEMENTAR", FieldType::TextBlob);
    Campo(Itens, "IMPOSTO_TIPO", FieldType::VarChar, 1);
    Campo(Itens, "TIPO_DESCONTO", FieldType::VarChar, 1);
    for (const char* c :
         {"QT_PEDIDA", "VL_UNITARIO", "VL_DESCONTO", "IMPOSTO_ALIQUOTA", "TAXA_DESCONTO"})
        Campo(Itens, c, FieldType::Numeric);
    Campo(Itens, "CANCELADO", FieldType::VarChar, 1);
    // The two calc_ columns are derived by EscreverItem for display. ItemDoRegistro does not read
    // them back, so changing them alone does not change the order.
    Campo(Itens, "calc_VlrTotal", FieldType::Numeric);
    Campo(Itens, "calc_Descricao", FieldType::VarChar);
    Itens.FieldDefRef(QStringLiteral("ID_PRODUTO")).displayFormat = QStringLiteral("000000");
    // Money always with its two decimals: 199,90, not 199,9.
    for (const char* c : {"VL_UNITARIO", "VL_DESCONTO", "calc_VlrTotal"})
        Itens.FieldDefRef(QLatin1String(c)).displayFormat = QStringLiteral(",#0.00");
    Itens.Open();
    for (const TItemPedido& i : FOriginal.Itens) {
        Itens.Append();
        EscreverItem(i);
    }
    Itens.First();
}

// Writes to the current row, so the caller must first position the table with Append, Locate or
// MoveTo. The grade lines are not written here; ConfirmarItem stores them in FGrades.
void TRascunhoPedido::EscreverItem(const TItemPedido& i) {
    Itens.SetValue("ID_PEDIDOITEM", i.Codigo);
    Itens.SetValue("ID_PRODUTO", Positivo(i.Produto));
    Itens.SetValue("ID_UNIDADE", i.Unidade);
    Itens.SetValue("DESCRICAO_COMPLEMENTAR", i.Complemento);
    Itens.SetValue("IMPOSTO_TIPO", i.Imposto);
    Itens.SetValue("TIPO_DESCONTO", i.TipoDesconto);
    Itens.SetValue("QT_PEDIDA", V(i.Quantidade));
    Itens.SetValue("VL_UNITARIO", V(i.ValorUnitario));
    Itens.SetValue("VL_DESCONTO", V(i.Desconto));
    Itens.SetValue("IMPOSTO_ALIQUOTA", V(i.Aliquota));
    Itens.SetValue("TAXA_DESCONTO", V(i.TaxaDesconto));
    Itens.SetValue("CANCELADO", i.Cancelado ? QStringLiteral("S") : QStringLiteral("N"));
    Itens.SetValue("calc_VlrTotal", V(TotalItemPedido(i)));
    // A product that is not in the list, for instance one deactivated since the order was made,
    // gets a null description, and the item itself is kept.
    const int produto = Produtos.Find({QStringLiteral("PROD_IDPRODUTO")}, {i.Produto});
    Itens.SetValue(
        "calc_Descricao",
        produto < 0
            ? QVariant()
            : Produtos.ValueAt(produto, Produtos.FieldIndex(QStringLiteral("PROD_DESCRICAO"))));
}

void TRascunhoPedido::RecarregarVendedores() {
    CarregarListaVendedoresPedido(Vendedores, FDefinicao);
}

// The version is stored only after the load succeeded, so after a failure the list still counts as
// out of date. Item rows already written keep their calc_Descricao until they are written again.
void TRascunhoPedido::RecarregarProdutos() {
    const std::uint64_t versao = products::VersaoCadastroProdutos();
    CarregarListaProdutosPedido(Produtos, FDefinicao);
    FVersaoProdutos = versao;
}

bool TRascunhoPedido::ProdutosDesatualizados() const {
    return products::VersaoCadastroProdutos() != FVersaoProdutos;
}

// Reads by row number without moving the table's current row. An item with no entry in FGrades
// gets an empty grade list.
TItemPedido TRascunhoPedido::ItemDoRegistro(int Registro) const {
    const auto v = [&](const char* campo) {
        return Itens.ValueAt(Registro, Itens.FieldIndex(QString::fromLatin1(campo)));
    };
    TItemPedido i;
    i.Codigo = v("ID_PEDIDOITEM").toInt();
    i.Produto = v("ID_PRODUTO").toInt();
    i.Unidade = v("ID_UNIDADE").toString();
    i.Complemento = v("DESCRICAO_COMPLEMENTAR").toString();
    i.Imposto = v("IMPOSTO_TIPO").toString();
    i.TipoDesconto = v("TIPO_DESCONTO").toString();
    i.Quantidade = C(v("QT_PEDIDA"));
    i.ValorUnitario = C(v("VL_UNITARIO"));
    i.Desconto = C(v("VL_DESCONTO"));
    i.Aliquota = C(v("IMPOSTO_ALIQUOTA"));
    i.TaxaDesconto = C(v("TAXA_DESCONTO"));
    i.Cancelado = v("CANCELADO").toString() == QLatin1String("S");
    i.Grade = FGrades.value(i.Codigo);
    return i;
}

TItemPedido TRascunhoPedido::ItemDaLinha(int Linha) const {
    return ItemDoRegistro(Linha);
}

// Builds a new order from header row 0 and the item rows in table order, cancelled ones included.
// FOriginal is not involved, so the result reflects the edits.
TDadosPedido TRascunhoPedido::Ler() const {
    TDadosPedido p;
    const auto h = [&](const char* campo) {
        return Cabecalho.ValueAt(0, Cabecalho.FieldIndex(QString::fromLatin1(campo)));
    };
    p.Codigo = h("ID_PEDIDO").toInt();
    p.Cliente = h("ID_CLIENTE").toInt();
    p.Vendedor = h("ID_USUARIO").toInt();
    p.Terceiro = h("ID_TERCEIRO").toInt();
    p.Cadastro = h("DT_CADASTRO").toDateTime();
    p.Observacao = h("OBSERVACAO").toString();
    for (int n = 0; n < Itens.RecordCount(); ++n)
        p.Itens.append(ItemDoRegistro(n));
    return p;
}

Currency TRascunhoPedido::Total() const {
    return TotalPedido(Ler());
}

// Code 0 marks a new item. The first one becomes -1 and gets a new row; confirming it again with
// -1 finds that row and overwrites it.
void TRascunhoPedido::ConfirmarItem(const TItemPedido& Item) {
    TItemPedido i = Item;
    if (i.Codigo != 0) {
        // Locate also makes the found row current, which EscreverItem below depends on.
        if (!Itens.Locate({QStringLiteral("ID_PEDIDOITEM")}, {i.Codigo}))
            throw DbError(msg::kItemFora);
    } else {
        i.Codigo = --FProximoTemporario;
        Itens.Append();
    }
    EscreverItem(i);
    // The key is the final code, after a new item got its temporary number. An insert under an
    // existing key replaces the previous grade lines.
    FGrades.insert(i.Codigo, i.Grade);
}

// The row is kept and only its flag changes, so a second call restores the item. A row number
// outside the table does nothing.
void TRascunhoPedido::AlternarCancelamento(int Linha) {
    if (!Itens.MoveTo(Linha))
        return;
    TItemPedido i = ItemDoRegistro(Linha);
    i.Cancelado = !i.Cancelado;
    EscreverItem(i);
}

// False means that nothing was written, because saving is blocked or the supervisor did not
// confirm; incomplete data and failures throw. The data is checked before the customer is looked
// up in the database.
bool TRascunhoPedido::Salvar(const std::function<bool()>& ConfirmarSupervisor) {
    if (!FSalvarHabilitado)
        return false;
    const TDadosPedido pedido = Ler();
    const QString faltando = ValidarPedido(pedido);
    if (!faltando.isEmpty())
        throw framework::EArgumentException(kConfiraDadosPedido + faltando);
    // ConfirmarSupervisor is called only for a customer who is not released, and must then hold a
    // callable function.
    if (!ClienteLiberado(pedido.Cliente, FDefinicao) && !ConfirmarSupervisor())
        return false;
    try {
        FCodigoGravado = GravarPedido(*CriarRepositorioPedido(FDefinicao), FOriginal, pedido);
    } catch (const EGravacaoPedidoIndeterminada&) {
        // Here it is unknown whether the order was written, and a second attempt could store it
        // twice. Saving stays blocked until Abrir runs again; other errors leave it enabled for
        // another try.
        FSalvarHabilitado = false;
        throw;
    }
    return true;
}

TRegrasItemDocumento RegrasItemPedido(const QString& Definicao) {
    TRegrasItemDocumento r;
    r.PermiteFracao = [](const platform::db::MemoryTable& Produtos, int Linha) {
        return Produtos.ValueAt(Linha, Produtos.FieldIndex(QStringLiteral("PROD_PESADO")))
                   .toString() == QLatin1String("S");
    };
    // The definition is captured by value because the rules outlive this call.
    r.ValidarSaldo = [Definicao](int Produto, Currency Quantidade) {
        ValidarSaldoItemPedido(Produto, Quantidade, Definicao);
    };
    return r;
}

TEdicaoItemPedido::TEdicaoItemPedido(const QString& Definicao)
    : FDefinicao(Definicao), FRegras(RegrasItemPedido(Definicao)) {}

// Produtos is kept as a pointer, so the table must outlive the edit. It may be null:
// SelecionarProduto then does nothing and Ler skips the check on fractions.
void TEdicaoItemPedido::Abrir(const TItemPedido& Item, const platform::db::MemoryTable* Produtos,
                              bool PodeAlterarPreco) {
    FItem = Item;
    FProdutos = Produtos;
    FPodeAlterarPreco = PodeAlterarPreco;
    Grade = platform::db::MemoryTable();
    if (FItem.Produto > 0) {
        CarregarGradeProdutoPedido(Grade, FItem.Produto, FDefinicao);
        // The grade table comes with QT_VENDA at zero, so the item's own quantities are laid over
        // it. Lines whose grade the product no longer has find no row and are passed over.
        for (const TGradeItemPedido& g : FItem.Grade) {
            const int n = Grade.Find({QStringLiteral("ID_GRADE")}, {g.Codigo});
            if (n >= 0) {
                Grade.MoveTo(n);
                Grade.SetValue("QT_VENDA", V(g.Quantidade));
            }
        }
    }
}

void TEdicaoItemPedido::SelecionarProduto(int Produto) {
    // Choosing the same product again changes nothing, which preserves a price or grade quantities
    // already entered.
    if (Produto <= 0 || Produto == FItem.Produto || !FProdutos)
        return;
    const int n = FProdutos->Find({QStringLiteral("PROD_IDPRODUTO")}, {Produto});
    if (n < 0)
        return;
    const auto v = [&](const char* campo) {
        return FProdutos->ValueAt(n, FProdutos->FieldIndex(QString::fromLatin1(campo)));
    };
    FItem.Produto = Produto;
    FItem.ValorUnitario = C(v("PROD_VLRUNITARIO"));
    FItem.Unidade = v("PROD_IDUNIDADE").toString();
    FItem.Imposto = v("PROD_IDSITTRIBUTARIA").toString();
    FItem.Aliquota = C(v("PROD_ICMS"));
    FItem.Grade.clear();
    CarregarGradeProdutoPedido(Grade, Produto, FDefinicao);
    // With a visible grade the quantity starts at zero and is then summed from the grade lines;
    // otherwise it starts at one. Discount type and rate stay, and Recalcular applies them to the
    // new price.
    FItem.Quantidade = GradeVisivel() ? Currency() : Currency::FromInt(1);
    Recalcular();
}

void TEdicaoItemPedido::DefinirQuantidade(Currency Quantidade) {
    if (!QuantidadeHabilitada())
        return;
    FItem.Quantidade = Quantidade;
    Recalcular();
}

void TEdicaoItemPedido::DefinirValorUnitario(Currency Valor) {
    if (!FPodeAlterarPreco)
        return;
    FItem.ValorUnitario = Valor;
    Recalcular();
}

void TEdicaoItemPedido::DefinirDesconto(const QString& Tipo, Currency Taxa) {
    FItem.TipoDesconto = Tipo;
    FItem.TaxaDesconto = Taxa;
    Recalcular();
}

void TEdicaoItemPedido::DefinirComplemento(const QString& Texto) {
    FItem.Complemento = Texto;
}

// The item's quantity follows the grade: with 3 and 2 entered it is 5, and setting the 3 to 0
// makes it 2. Rows at or below zero do not count, since LinhasGrade leaves them out.
void TEdicaoItemPedido::DefinirQuantidadeGrade(qint64 CodigoGrade, Currency Quantidade) {
    const int n = Grade.Find({QStringLiteral("ID_GRADE")}, {CodigoGrade});
    if (n < 0)
        return;
    Grade.MoveTo(n);
    Grade.SetValue("QT_VENDA", V(Quantidade));
    Currency soma;
    for (const TGradeItemPedido& g : LinhasGrade())
        soma += g.Quantidade;
    FItem.Quantidade = soma;
    Recalcular();
}

// The discount amount is derived from the item, so each change to quantity, price, or discount
// type or rate has to end here, or the amount would belong to the old values.
void TEdicaoItemPedido::Recalcular() {
    FItem.Desconto = DescontoItemPedido(FItem);
}

QList<TGradeItemPedido> TEdicaoItemPedido::LinhasGrade() const {
    QList<TGradeItemPedido> linhas;
    // The table is not active when the editor was opened on an item without a product; there are
    // no grade lines then.
    if (!Grade.Active())
        return linhas;
    const int id = Grade.FieldIndex(QStringLiteral("ID_GRADE"));
    const int produto = Grade.FieldIndex(QStringLiteral("ID_PRODUTO"));
    const int qt = Grade.FieldIndex(QStringLiteral("QT_VENDA"));
    for (int n = 0; n < Grade.RecordCount(); ++n) {
        const Currency q = C(Grade.ValueAt(n, qt));
        if (q > Currency())
            linhas.append(
                {Grade.ValueAt(n, id).toLongLong(), Grade.ValueAt(n, produto).toInt(), q});
    }
    return linhas;
}

// Throws at the first rule broken and works on a copy, so the edit can go on after a failure. The
// stock check comes last because it queries the database.
TItemPedido TEdicaoItemPedido::Ler() const {
    TItemPedido i = FItem;
    if (i.Produto < 1)
        throw DbError(msg::kInformeProduto);
    // A maximum of zero or less means no limit.
    if (FRegras.QuantidadeMaxima > Currency() && i.Quantidade > FRegras.QuantidadeMaxima)
        throw DbError(msg::kQuantidadeInvalida);
    if (i.Quantidade <= Currency() || TotalItemPedido(i) <= Currency())
        throw DbError(msg::kQuantidadeTotal);
    // A quantity of 2.5 truncates to 2 and differs, so the product must allow fractions; 3 is
    // unchanged and skips the lookup. A product not found in the list is not refused here.
    if (i.Quantidade.Truncate(0) != i.Quantidade && FProdutos && FRegras.PermiteFracao) {
        const int n = FProdutos->Find({QStringLiteral("PROD_IDPRODUTO")}, {i.Produto});
        if (n >= 0 && !FRegras.PermiteFracao(*FProdutos, n))
            throw DbError(msg::kFracionada);
    }
    if (FRegras.ValidarSaldo)
        FRegras.ValidarSaldo(i.Produto, i.Quantidade);
    // The lines come from the grade table, not from the item as opened, so grades set back to zero
    // drop out.
    i.Grade = LinhasGrade();
    return i;
}

}  // namespace sales
