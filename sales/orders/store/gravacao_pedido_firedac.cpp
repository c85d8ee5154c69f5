/*
 * Saves an order by handing GravarDocumento three steps that share one connection. For a stored
 * order, the first step locks the row, updates the header against the loaded values and compares
 * the stored items with Original. The second yields the order number, inserting the header when
 * the number is 0, and the third writes the items under that number. Original is what the editor
 * loaded and Pedido what it wants stored, so a difference between Original and the database means
 * someone else changed the order, and the DbError thrown for it must leave the transaction
 * uncommitted.
 */
#include "sales/orders/store/gravacao_pedido_firedac.h"

#include "sales/documents/store/gravacao_documento_venda.h"
#include "sales/orders/store/pedido_firedac.h"

#include <QHash>
#include <QSet>

namespace sales {

using namespace gravacao_documento;
namespace msg = mensagens_pedido;

namespace {

// Shared by every repository in the process and handed to each save; an empty function means no
// step.
std::function<void()> gAntesDeConfirmar;

// A stored item row with its grade rows, as read inside the saving transaction.
struct TItemGravado {
    TItemPedido item;
    // Keyed by ID_GRADE, so the product of a grade row has to be compared separately.
    QHash<qint64, TGradeItemPedido> grade;
};

// Compares the columns that GravarItensPedido writes, except the item number, which the caller has
// already matched, and the grade lines, which it checks afterwards. Trailing blanks are ignored
// because a fixed-width column returns padded text: "UN " and "UN" are the same unit. A new item
// column must be added here too, or a change to it by another user goes unnoticed.
bool MesmoItem(const TItemPedido& a, const TItemPedido& b) {
    return a.Produto == b.Produto && SemBrancosFinais(a.Unidade) == SemBrancosFinais(b.Unidade) &&
           a.Quantidade == b.Quantidade && a.ValorUnitario == b.ValorUnitario &&
           a.Desconto == b.Desconto && a.Cancelado == b.Cancelado &&
           SemBrancosFinais(a.TipoDesconto) == SemBrancosFinais(b.TipoDesconto) &&
           a.TaxaDesconto == b.TaxaDesconto &&
           SemBrancosFinais(a.Imposto) == SemBrancosFinais(b.Imposto) && a.Aliquota == b.Aliquota &&
           SemBrancosFinais(a.Complemento) == SemBrancosFinais(b.Complemento);
}

// The lock lasts until the transaction ends, so the header and items checked after it cannot be
// changed by another save that locks the order first. This must therefore run before the other
// checks.
void TravarPedidoAberto(Query& q, int Codigo) {
    TravarCabecalhoAberto(
        q, QStringLiteral("select SITUACAO from TB_PEDIDO where ID_PEDIDO = :Codigo with lock"),
        Codigo, "SITUACAO", msg::kPrecisaEstarAberto);
}

// Fills the parameters common to the insert and the update; both statements must keep these names.
void AtribuirCabecalho(Query& q, const TDadosPedido& p) {
    q.ParamByName("Cliente").SetAsInteger(p.Cliente);
    q.ParamByName("Vendedor").SetAsInteger(p.Vendedor);
    // No third party is held as 0 in memory and as null in the table; AtualizarCabecalho maps it
    // back with coalesce when it compares.
    if (p.Terceiro >= 1)
        q.ParamByName("Terceiro").SetAsInteger(p.Terceiro);
    else
        q.ParamByName("Terceiro").Clear();
    q.ParamByName("Cadastro").SetAsDateTime(p.Cadastro);
    // An empty note is stored as null, which is why the update needs its own test for an empty
    // original.
    if (p.Observacao.isEmpty())
        q.ParamByName("Observacao").Clear();
    else
        q.ParamByName("Observacao").SetAsString(p.Observacao);
}

int InserirCabecalho(platform::db::Connection& c, Query& q, const TDadosPedido& p) {
    // The number is drawn before the insert because the item rows need it as well. Generators
    // stand outside transactions, so a save that fails later leaves a gap in the numbering.
    const int codigo = int(c.GenId(QStringLiteral("SEQ_PEDIDO_ID")));
    q.SetSQL(QStringLiteral(
        "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, ID_TERCEIRO,\r\n"
        "  DT_CADASTRO, OBSERVACAO, SINCRONIZADO)\r\n"
        "values (:Codigo, 'A', :Cliente, :Vendedor, :Terceiro, :Cadastro, :Observacao, 'N')"));
    q.ParamByName("Codigo").SetAsInteger(codigo);
    AtribuirCabecalho(q, p);
    q.ExecSQL();
    return codigo;
}

// Optimistic check and write in one statement: the new values come from p, and the where clause
// demands that the row still holds those of o. "is not distinct from" makes two nulls equal, which
// "=" would not. For a null note loaded as an empty string that comparison still fails, since null
// and '' are distinct, so the last condition accepts it when ObservacaoVazia is 1.
void AtualizarCabecalho(Query& q, const TDadosPedido& o, const TDadosPedido& p) {
    q.SetSQL(QStringLiteral(
        "update TB_PEDIDO set ID_CLIENTE = :Cliente, ID_USUARIO = :Vendedor,\r\n"
        "  ID_TERCEIRO = :Terceiro, DT_CADASTRO = :Cadastro, OBSERVACAO = :Observacao,\r\n"
        "  SINCRONIZADO = 'N'\r\n"
        "where ID_PEDIDO = :Codigo and ID_CLIENTE = :ClienteOriginal\r\n"
        "  and ID_USUARIO = :VendedorOriginal and coalesce(ID_TERCEIRO, 0) = :TerceiroOriginal\r\n"
        "  and DT_CADASTRO is not distinct from cast(:CadastroOriginal as timestamp)\r\n"
        "  and (OBSERVACAO is not distinct from cast(:ObservacaoOriginal as varchar(250))\r\n"
        "       or (OBSERVACAO is null and :ObservacaoVazia = 1))"));
    q.ParamByName("Codigo").SetAsInteger(p.Codigo);
    AtribuirCabecalho(q, p);
    q.ParamByName("ClienteOriginal").SetAsInteger(o.Cliente);
    q.ParamByName("VendedorOriginal").SetAsInteger(o.Vendedor);
    q.ParamByName("TerceiroOriginal").SetAsInteger(o.Terceiro < 1 ? 0 : o.Terceiro);
    q.ParamByName("CadastroOriginal").SetAsDateTime(o.Cadastro);
    q.ParamByName("ObservacaoOriginal").SetAsString(o.Observacao);
    q.ParamByName("ObservacaoVazia").SetAsInteger(o.Observacao.isEmpty() ? 1 : 0);
    q.ExecSQL();
    // Zero rows means that at least one header value no longer matches what was loaded.
    if (q.RowsAffected() != 1)
        throw DbError(msg::kCabecalhoAlterado);
}

// Reads the stored items and grade rows of the order once and compares them with Original.
void ConferirItensPedido(Query& q, const TDadosPedido& o) {
    QHash<int, TItemGravado> gravados;
    // The coalesce calls turn null into '' or 0, so a null column compares equal to an empty or
    // zero value in the loaded item.
    q.SetSQL(QStringLiteral(
        "select ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE, QT_PEDIDA, VL_UNITARIO, VL_DESCONTO,\r\n"
        "  CANCELADO, coalesce(TIPO_DESCONTO, '') TIPO_DESCONTO,\r\n"
        "  coalesce(TAXA_DESCONTO, 0) TAXA_DESCONTO, coalesce(IMPOSTO_TIPO, '') IMPOSTO_TIPO,\r\n"
        "  coalesce(IMPOSTO_ALIQUOTA, 0) IMPOSTO_ALIQUOTA,\r\n"
        "  coalesce(DESCRICAO_COMPLEMENTAR, '') DESCRICAO_COMPLEMENTAR\r\n"
        "from TB_PEDIDOITEM where ID_PEDIDO = :Codigo"));
    q.ParamByName("Codigo").SetAsInteger(o.Codigo);
    q.Open();
    while (!q.Eof()) {
        TItemGravado g;
        g.item.Codigo = q.FieldByName("ID_PEDIDOITEM").AsInteger();
        g.item.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
        g.item.Unidade = q.FieldByName("ID_UNIDADE").AsString();
        g.item.Quantidade = q.FieldByName("QT_PEDIDA").AsCurrency();
        g.item.ValorUnitario = q.FieldByName("VL_UNITARIO").AsCurrency();
        g.item.Desconto = q.FieldByName("VL_DESCONTO").AsCurrency();
        g.item.Cancelado = q.FieldByName("CANCELADO").AsString() == QLatin1String("S");
        g.item.TipoDesconto = q.FieldByName("TIPO_DESCONTO").AsString();
        g.item.TaxaDesconto = q.FieldByName("TAXA_DESCONTO").AsCurrency();
        g.item.Imposto = q.FieldByName("IMPOSTO_TIPO").AsString();
        g.item.Aliquota = q.FieldByName("IMPOSTO_ALIQUOTA").AsCurrency();
        g.item.Complemento = q.FieldByName("DESCRICAO_COMPLEMENTAR").AsString();
        gravados.insert(g.item.Codigo, g);
        q.Next();
    }
    q.Close();
    // Catches rows added or removed. With loaded items 1 and 2, a stored item 9 makes three
    // against two. Once the counts agree, the lookup of each loaded number below finds any that
    // was replaced.
    if (gravados.size() != o.Itens.size())
        throw DbError(msg::kItensAlterados);

    q.SetSQL(
        QStringLiteral("select ID_PEDIDO_ITEM, ID_GRADE, ID_PRODUTO, QUANTIDADE\r\n"
                       "from TB_PEDIDOITEM_GRADE where ID_PEDIDO = :Codigo"));
    q.ParamByName("Codigo").SetAsInteger(o.Codigo);
    q.Open();
    while (!q.Eof()) {
        // A grade row of an item number that has no item row cannot be stored (foreign key).
        auto it = gravados.find(q.FieldByName("ID_PEDIDO_ITEM").AsInteger());
        if (it != gravados.end()) {
            TGradeItemPedido g;
            g.Codigo = q.FieldByName("ID_GRADE").AsLargeInt();
            g.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
            g.Quantidade = q.FieldByName("QUANTIDADE").AsCurrency();
            it->grade.insert(g.Codigo, g);
        }
        q.Next();
    }
    q.Close();

    for (const TItemPedido& i : o.Itens) {
        auto it = gravados.constFind(i.Codigo);
        if (it == gravados.constEnd() || !MesmoItem(it->item, i))
            throw DbError(msg::kItemAlterado.arg(i.Codigo));
        bool mesmaGrade = it->grade.size() == i.Grade.size();
        QSet<qint64> vistas;
        for (int n = 0; mesmaGrade && n < i.Grade.size(); ++n) {
            const TGradeItemPedido& g = i.Grade[n];
            auto gr = it->grade.constFind(g.Codigo);
            mesmaGrade = gr != it->grade.constEnd() && !vistas.contains(g.Codigo) &&
                         gr->Produto == g.Produto && gr->Quantidade == g.Quantidade;
            vistas.insert(g.Codigo);
        }
        if (!mesmaGrade)
            throw DbError(msg::kGradeAlterada.arg(i.Codigo));
    }
}

void GravarItensPedido(platform::db::Connection& c, int Codigo, const TDadosPedido& o,
                       const TDadosPedido& p) {
    // Starts from the loaded items, not from those being saved, so a new item does not take the
    // number of one removed in this same save. With 1, 2 and 5 loaded, the next new item gets 6.
    int maior = 0;
    for (const TItemPedido& i : o.Itens)
        maior = qMax(maior, i.Codigo);

    Query item(c), apagar(c), grade(c);
    // One statement serves edited and new items: a row with the same order and item number is
    // updated, otherwise one is inserted.
    item.SetSQL(QStringLiteral(
        "update or insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE,\r\n"
        "  IMPOSTO_TIPO, IMPOSTO_ALIQUOTA, QT_PEDIDA, DESCRICAO_COMPLEMENTAR, VL_UNITARIO,\r\n"
        "  VL_DESCONTO, CANCELADO, TIPO_DESCONTO, TAXA_DESCONTO)\r\n"
        "values (:Pedido, :Item, :Produto, :Unidade, :Imposto, :Aliquota, :Quantidade,\r\n"
        "  :Complemento, :Unitario, :Desconto, :Cancelado, :TipoDesconto, :TaxaDesconto)\r\n"
        "matching (ID_PEDIDO, ID_PEDIDOITEM)"));
    apagar.SetSQL(QStringLiteral(
        "delete from TB_PEDIDOITEM_GRADE where ID_PEDIDO = :Pedido and ID_PEDIDO_ITEM = :Item"));
    grade.SetSQL(QStringLiteral(
        "insert into TB_PEDIDOITEM_GRADE (ID_PEDIDO, ID_PEDIDO_ITEM, ID_PRODUTO, ID_GRADE, "
        "QUANTIDADE)\r\n"
        "values (:Codigo, :Item, :Produto, :Grade, :Quantidade)"));

    QSet<int> escritos;
    for (const TItemPedido& i : p.Itens) {
        int numero = i.Codigo;
        // A number below 1 marks a new item.
        if (numero < 1)
            numero = maior + 1;
        maior = qMax(maior, numero);
        // Without this test the second item would silently overwrite the first through "update or
        // insert". Items numbered 1, -1 and 2 fail here: the -1 becomes 2, and then the explicit 2
        // repeats it.
        if (escritos.contains(numero))
            throw DbError(msg::kItemDuplicado.arg(numero));
        escritos.insert(numero);

        item.ParamByName("Pedido").SetAsInteger(Codigo);
        item.ParamByName("Item").SetAsInteger(numero);
        item.ParamByName("Produto").SetAsInteger(i.Produto);
        using I = TItemPedido;
        Atribuir<I>(item, i,
                    {{"Unidade", &I::Unidade},
                     {"Imposto", &I::Imposto},
                     {"Aliquota", &I::Aliquota},
                     {"Quantidade", &I::Quantidade},
                     {"Complemento", &I::Complemento},
                     {"Unitario", &I::ValorUnitario},
                     {"Desconto", &I::Desconto},
                     {"Cancelado", &I::Cancelado},
                     {"TipoDesconto", &I::TipoDesconto},
                     {"TaxaDesconto", &I::TaxaDesconto}});
        // The item row goes first because its grade rows refer to it.
        item.ExecSQL();

        // Grade lines are replaced as a whole, so a line dropped in the editor disappears without
        // being compared one by one.
        apagar.ParamByName("Pedido").SetAsInteger(Codigo);
        apagar.ParamByName("Item").SetAsInteger(numero);
        apagar.ExecSQL();
        InserirGrades(grade, Codigo, numero, i.Grade,
                      [](const TGradeItemPedido& g) { return g.Produto; });
    }

    Query remover(c);
    remover.SetSQL(QStringLiteral(
        "delete from TB_PEDIDOITEM where ID_PEDIDO = :Pedido and ID_PEDIDOITEM = :Item"));
    // Deletes the loaded items whose number was not written above. Their grade rows go first
    // because they refer to the item row. A cancelled item that is still in the order was written,
    // so it stays.
    for (const TItemPedido& i : o.Itens) {
        if (escritos.contains(i.Codigo))
            continue;
        apagar.ParamByName("Pedido").SetAsInteger(Codigo);
        apagar.ParamByName("Item").SetAsInteger(i.Codigo);
        apagar.ExecSQL();
        remover.ParamByName("Pedido").SetAsInteger(Codigo);
        remover.ParamByName("Item").SetAsInteger(i.Codigo);
        remover.ExecSQL();
    }
}

}  // namespace

TRepositorioPedido::TRepositorioPedido(const QString& Definicao) : definicao_(Definicao) {}

int TRepositorioPedido::Gravar(const TDadosPedido& Original, const TDadosPedido& Pedido) {
    // The steps capture the arguments by reference, so they are valid only during this call.
    return GravarDocumento<EGravacaoPedidoIndeterminada>(
        definicao_, Pedido.Codigo,
        {[&](Query& q) {
             TravarPedidoAberto(q, Pedido.Codigo);
             // The header update precedes the item comparison; when the items conflict, the update
             // already made has to be undone by the rollback.
             AtualizarCabecalho(q, Original, Pedido);
             ConferirItensPedido(q, Original);
         },
         [&](platform::db::Connection& c, Query& q) {
             return Pedido.Codigo == 0 ? InserirCabecalho(c, q, Pedido) : Pedido.Codigo;
         },
         [&](platform::db::Connection& c, int codigo) {
             GravarItensPedido(c, codigo, Original, Pedido);
         }},
        gAntesDeConfirmar, [](int) { return msg::kGravacaoIndeterminada; });
}

std::shared_ptr<IRepositorioPedido> CriarRepositorioPedido(const QString& Definicao) {
    return std::make_shared<TRepositorioPedido>(Definicao);
}

// The step stays in force for later saves until it is replaced; passing an empty function removes
// it.
void DefinirAntesDeConfirmarPedido(std::function<void()> Passo) {
    gAntesDeConfirmar = std::move(Passo);
}

}  // namespace sales
