/*
 * Saves a consignment draft, new or changed, with its items. Gravar hands GravarDocumento three
 * steps: compare the stored document with the copy the user loaded, write the header, then write
 * the items under the code the header step returned. The comparison locks the header row and
 * refuses the save if the header or the item list differs from the loaded copy, so one session
 * does not overwrite another's work unseen. New consignments get their number from the highest
 * stored one, under a lock on the company row. The steps report refusals by throwing DbError.
 */
#include "sales/consignments/store/gravacao_condicional_firedac.h"

#include "sales/documents/store/gravacao_documento_venda.h"

#include <QHash>

namespace sales {

using namespace gravacao_documento;
namespace msg = mensagens_condicional;

namespace {

// Empty until DefinirAntesDeConfirmarCondicional sets it. It is shared by every repository in the
// process and passed along with each save.
std::function<void()> gAntesDeConfirmar;

// Gives a null column the same invalid date that an unfilled draft field has, so the two compare
// as equal.
QDateTime Momento(const Query& q, const char* campo) {
    return q.FieldByName(campo).IsNull() ? QDateTime() : q.FieldByName(campo).AsDateTime();
}

// The stored header, locked, must be open and hold what was loaded.
void TravarEConferirCabecalho(Query& q, const TRascunhoCondicional& o) {
    // The row is locked before it is compared, so the values checked cannot be changed by another
    // transaction between this check and the update. The lambda answers whether the row still
    // equals the loaded copy; the two messages tell a consignment that is no longer open from one
    // that was changed.
    TravarCabecalhoAberto(
        q,
        QStringLiteral(
            "select SITUACAO, ID_CLIENTE, ID_USUARIO, ID_TERCEIRO, DT_CADASTRO, DT_VALIDADE, "
            "OBSERVACOES\r\n"
            "from TB_CONDICIONAL where ID_CONDICIONAL = :Codigo with lock"),
        o.Codigo, "SITUACAO", msg::kAbertaAlterar,
        [&o](const Query& q) {
            // A null in the table and a draft value below 1 both mean none and are brought to 0
            // before comparing. Without that, a stored null against a loaded -1 would look like a
            // change.
            const int terceiro = q.FieldByName("ID_TERCEIRO").IsNull()
                                     ? 0
                                     : q.FieldByName("ID_TERCEIRO").AsInteger();
            return q.FieldByName("ID_CLIENTE").AsInteger() == o.Cliente &&
                   q.FieldByName("ID_USUARIO").AsInteger() == o.Vendedor &&
                   terceiro == (o.Terceiro < 1 ? 0 : o.Terceiro) &&
                   Momento(q, "DT_CADASTRO") == o.Cadastro &&
                   Momento(q, "DT_VALIDADE") == o.Validade &&
                   q.FieldByName("OBSERVACOES").AsString() == o.Observacoes;
        },
        msg::kMudou);
}

// The stored items, read once, compared with the loaded ones: a loaded item gone, of another
// product or with another returned flag names its number; an item another session added
// refuses the save as a whole.
void ConferirItens(Query& q, const TRascunhoCondicional& o) {
    struct TGravado {
        int produto = 0;
        bool devolvido = false;
    };
    // Keyed by item number, so each loaded item is looked up directly instead of with a select of
    // its own.
    QHash<int, TGravado> gravados;
    LerLinhas(q,
              QStringLiteral("select ID_CONDICIONAL_ITEM, ID_PRODUTO, DEVOLVIDO from "
                             "TB_CONDICIONAL_ITEM where ID_CONDICIONAL = :Codigo"),
              o.Codigo, [&gravados](const Query& q) {
                  gravados.insert(q.FieldByName("ID_CONDICIONAL_ITEM").AsInteger(),
                                  {q.FieldByName("ID_PRODUTO").AsInteger(),
                                   q.FieldByName("DEVOLVIDO").AsString() == QLatin1String("S")});
              });
    // Counts the loaded items that should exist in the table, to find additions by another
    // session: with 1 and 2 loaded and 1, 2 and 3 stored, both pass the loop but 2 differs from 3
    // and the save is refused.
    int carregados = 0;
    for (const TItemCondicional& i : o.Itens) {
        // An item without a number was not yet stored and has nothing to be compared with.
        if (i.Codigo < 1)
            continue;
        ++carregados;
        auto g = gravados.constFind(i.Codigo);
        if (g == gravados.constEnd() || g->produto != i.Produto || g->devolvido != i.Devolvido)
            throw DbError(msg::kItemAlterado.arg(i.Codigo));
    }
    if (carregados != gravados.size())
        throw DbError(msg::kMudou);
}

// Fills the parameters that the update and the insert have in common. Both statements must keep
// these six names; the remaining parameters are set by the caller.
void AtribuirCabecalho(Query& q, const TRascunhoCondicional& r) {
    q.ParamByName("Vendedor").SetAsInteger(r.Vendedor);
    q.ParamByName("Cliente").SetAsInteger(r.Cliente);
    // Stored as null rather than 0 or -1, matching what the header comparison reads back as none.
    if (r.Terceiro < 1)
        q.ParamByName("Terceiro").Clear();
    else
        q.ParamByName("Terceiro").SetAsInteger(r.Terceiro);
    q.ParamByName("Cadastro").SetAsDateTime(r.Cadastro);
    q.ParamByName("Validade").SetAsDateTime(r.Validade);
    q.ParamByName("Observacoes").SetAsString(r.Observacoes);
}

// Code 0 means a new consignment, which is numbered and inserted; other codes update the existing
// row. The code returned is the one the items are then written under.
int GravarCabecalho(Query& q, const TRascunhoCondicional& r, int Usuario) {
    if (r.Codigo != 0) {
        q.SetSQL(QStringLiteral(
            "update TB_CONDICIONAL set ID_USUARIO = :Vendedor, ID_CLIENTE = :Cliente,\r\n"
            "  ID_TERCEIRO = :Terceiro, DT_CADASTRO = :Cadastro, DT_VALIDADE = :Validade,\r\n"
            "  OBSERVACOES = :Observacoes, ID_USUARIO_ALTERACAO = :Usuario,\r\n"
            "  DT_ALTERACAO = current_timestamp\r\n"
            "where ID_CONDICIONAL = :Codigo and SITUACAO = 'A'"));
        AtribuirCabecalho(q, r);
        q.ParamByName("Usuario").SetAsInteger(Usuario);
        q.ParamByName("Codigo").SetAsInteger(r.Codigo);
        q.ExecSQL();
        // The where clause demands situation 'A' again, so a consignment that is missing or not
        // open updates no row and ends as an error instead of a silent no-op.
        if (q.RowsAffected() != 1)
            throw DbError(msg::kAbertaAlterar);
        return r.Codigo;
    }
    // The company row serialises the numbering among workstations (no wait: the second one
    // fails at once and is rolled back).
    q.SetSQL(
        QStringLiteral("select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA = 1 with lock"));
    q.Open();
    // Noted before closing, as the result is needed after the query has been closed for reuse.
    const bool empresa = !q.Eof();
    q.Close();
    if (!empresa)
        throw DbError(msg::kEmpresaIndisponivel);
    // Must run after the company row is locked, or two workstations could read the same maximum. A
    // highest code of 41 gives 42; an empty table gives 1.
    q.Open(QStringLiteral("select coalesce(max(ID_CONDICIONAL), 0) + 1 from TB_CONDICIONAL"));
    const int codigo = q.Fields(0).AsInteger();
    q.Close();
    // A new consignment starts open, with situation 'A', the state the later update and comparison
    // require.
    q.SetSQL(QStringLiteral(
        "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_USUARIO, ID_CLIENTE, ID_TERCEIRO,\r\n"
        "  DT_CADASTRO, DT_VALIDADE, OBSERVACOES, SITUACAO, SINCRONIZADO)\r\n"
        "values (:Codigo, :Vendedor, :Cliente, :Terceiro, :Cadastro, :Validade, :Observacoes, "
        "'A', 'N')"));
    q.ParamByName("Codigo").SetAsInteger(codigo);
    AtribuirCabecalho(q, r);
    q.ExecSQL();
    return codigo;
}

// A stored item only gets its returned flag.
const TTabelasItens kTabelasItens{
    QStringLiteral("select coalesce(max(ID_CONDICIONAL_ITEM), 0) + 1 from "
                   "TB_CONDICIONAL_ITEM where ID_CONDICIONAL = ?"),
    QStringLiteral(
        "update TB_CONDICIONAL_ITEM set DEVOLVIDO = :Devolvido\r\n"
        "where ID_CONDICIONAL = :Codigo and ID_CONDICIONAL_ITEM = :Item and ID_PRODUTO = "
        ":Produto"),
    QStringLiteral(
        "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
        "UNIDADE,\r\n"
        "  IMPOSTO_ALIQUOTA, IMPOSTO_TIPO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, "
        "DEVOLVIDO,\r\n"
        "  TIPO_DESCONTO, TAXA_DESCONTO)\r\n"
        "values (:Codigo, :Item, :Produto, :Unidade, :Aliquota, :TipoImposto, :Quantidade, "
        ":Preco,\r\n"
        "  :Desconto, :Devolvido, :TipoDesconto, :TaxaDesconto)"),
    QStringLiteral("insert into TB_CONDICIONAL_ITEM_GRADE (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, "
                   "ID_PRODUTO,\r\n"
                   "  ID_GRADE, QUANTIDADE)\r\n"
                   "values (:Codigo, :Item, :Produto, :Grade, :Quantidade)"),
    msg::kItemAlterado};

void GravarItensCondicional(platform::db::Connection& c, int Codigo,
                            const TRascunhoCondicional& r) {
    using I = TItemCondicional;
    // Ties SQL parameter names to item fields. The first list serves the update, where just the
    // returned flag changes; the second serves the insert. The names must match the markers in
    // kTabelasItens, so a new item column needs a change in the insert text and here. Codigo, Item
    // and Produto are not listed, being the keys of the row.
    GravarItens<I>(c, Codigo, r.Itens, kTabelasItens,
                   {{{"Devolvido", &I::Devolvido}},
                    {{"Unidade", &I::Unidade},
                     {"Aliquota", &I::Aliquota},
                     {"TipoImposto", &I::TipoImposto},
                     {"Quantidade", &I::Quantidade},
                     {"Preco", &I::Preco},
                     {"Desconto", &I::Desconto},
                     {"Devolvido", &I::Devolvido},
                     {"TipoDesconto", &I::TipoDesconto},
                     {"TaxaDesconto", &I::TaxaDesconto}}});
}

}  // namespace

TRepositorioCondicional::TRepositorioCondicional(const QString& Definicao)
    : definicao_(Definicao) {}

int TRepositorioCondicional::Gravar(const TRascunhoCondicional& Original,
                                    const TRascunhoCondicional& Rascunho, int Usuario) {
    return GravarDocumento<EGravacaoCondicionalIndeterminada>(
        definicao_, Rascunho.Codigo,
        {[&](Query& q) {
             // The loaded copy is the one compared: a draft of another consignment is refused.
             if (Original.Codigo != Rascunho.Codigo)
                 throw DbError(msg::kMudou);
             // Header before items: the item list is then compared while this transaction already
             // holds the header row.
             TravarEConferirCabecalho(q, Original);
             ConferirItens(q, Original);
         },
         [&](platform::db::Connection&, Query& q) { return GravarCabecalho(q, Rascunho, Usuario); },
         [&](platform::db::Connection& c, int codigo) {
             GravarItensCondicional(c, codigo, Rascunho);
         }},
        gAntesDeConfirmar, [](int codigo) { return msg::kGravacaoIndeterminada.arg(codigo); });
}

std::shared_ptr<IRepositorioCondicional> CriarRepositorioCondicional(const QString& Definicao) {
    return std::make_shared<TRepositorioCondicional>(Definicao);
}

// Replaces the step for later saves of all repositories; an empty function removes it.
void DefinirAntesDeConfirmarCondicional(std::function<void()> Passo) {
    gAntesDeConfirmar = std::move(Passo);
}

}  // namespace sales
