/*
 * Saves a quote draft, new or stored, by handing GravarDocumento the steps that are special to
 * quotes: a conflict check, the header write and the write of the lines. The check compares the
 * database with the draft as loaded, while the writes take their values from the edited draft. The
 * header step yields the quote's number, which the items and instalments then use as their key, so
 * it has to come before them. A step refuses the save by throwing DbError. One step shared by the
 * whole file can be set to run before the commit.
 */
#include "sales/quotes/store/gravacao_orcamento_firedac.h"

#include "sales/documents/store/gravacao_documento_venda.h"
#include "sales/quotes/store/orcamento_firedac.h"

#include <QHash>

namespace sales {

using namespace gravacao_documento;
namespace msg = mensagens_orcamento;

namespace {

// Shared by all repositories and read at each Gravar, so a step set later also applies to
// repositories that already exist.
std::function<void()> gAntesDeConfirmar;

// Binds the nine parameters that the insert and the update have in common, so both statements must
// keep the same names. The update's extra :Codigo is bound by GravarCabecalho.
void AtribuirCabecalho(Query& q, const TRascunhoOrcamento& o) {
    q.ParamByName("Cliente").SetAsInteger(o.Cliente);
    q.ParamByName("Vendedor").SetAsInteger(o.Vendedor);
    q.ParamByName("Cadastro").SetAsDate(o.Cadastro);
    q.ParamByName("Validade").SetAsDate(o.Validade);
    // Normalised before the test for empty, so a plate that normalises to nothing is stored as
    // null and not as an empty text.
    const QString placa = NormalizarPlacaOrcamento(o.Placa);
    if (placa.isEmpty())
        q.ParamByName("Placa").Clear();
    else
        q.ParamByName("Placa").SetAsString(placa);
    if (o.Observacao.isEmpty())
        q.ParamByName("Observacao").Clear();
    else
        q.ParamByName("Observacao").SetAsString(o.Observacao);
    q.ParamByName("TipoDesconto").SetAsString(o.TipoDesconto);
    q.ParamByName("Desconto").SetAsCurrency(o.Desconto);
    // 0 or less means no payment condition and goes in as null, so no row points to a condition
    // numbered 0.
    if (o.Parcelamento > 0)
        q.ParamByName("Parcelamento").SetAsInteger(o.Parcelamento);
    else
        q.ParamByName("Parcelamento").Clear();
}

// The stored header, locked, must be open and hold what was loaded.
void TravarEConferirCabecalho(Query& q, const TRascunhoOrcamento& o) {
    // The lock keeps other writers off the row until this transaction ends, so what is compared
    // here cannot change before the update. A quote that is not open gives kAbertoGravar, a
    // differing one kMudou.
    TravarCabecalhoAberto(
        q,
        QStringLiteral("select ORC_SITUACAO, ORC_IDCLIENTE, ORC_IDUSUARIO, ORC_IDPARCELAMENTO, "
                       "ORC_DTCADASTRO,\r\n"
                       "  ORC_DTVALIDADE, ORC_PLACA, ORC_OBSERVACAO, ORC_TPDESCONTO, "
                       "ORC_VLRDESCONTO\r\n"
                       "from TBORCAMENTO where ORC_IDORCAMENTO = :Codigo with lock"),
        o.Codigo, "ORC_SITUACAO", msg::kAbertoGravar,
        [&o](const Query& q) {
            // Covers the same nine columns the update writes. A column added to the update but not
            // here would let this save silently overwrite another session's change to it.
            return q.FieldByName("ORC_IDCLIENTE").AsInteger() == o.Cliente &&
                   q.FieldByName("ORC_IDUSUARIO").AsInteger() == o.Vendedor &&
                   q.FieldByName("ORC_IDPARCELAMENTO").AsInteger() == o.Parcelamento &&
                   q.FieldByName("ORC_DTCADASTRO").AsDate() == o.Cadastro &&
                   q.FieldByName("ORC_DTVALIDADE").AsDate() == o.Validade &&
                   q.FieldByName("ORC_PLACA").AsString().trimmed() == o.Placa &&
                   q.FieldByName("ORC_OBSERVACAO").AsString() == o.Observacao &&
                   SemBrancosFinais(q.FieldByName("ORC_TPDESCONTO").AsString()) ==
                       SemBrancosFinais(o.TipoDesconto) &&
                   q.FieldByName("ORC_VLRDESCONTO").AsCurrency() == o.Desconto;
        },
        msg::kMudou);
}

// The stored items and instalments, read once, compared with the loaded ones. A loaded item
// gone or of another product names its number; any other difference (a flag, a discount, an
// item added or an instalment changed by another session) refuses the save as a whole.
void ConferirItensEParcelas(Query& q, const TRascunhoOrcamento& o) {
    // Holds the two columns an update of a stored item writes, plus the product, which must stay
    // the same. Quantity and price are not compared, as a save leaves them alone on stored items.
    struct TGravado {
        int produto = 0;
        bool cancelado = false;
        Currency desconto;
    };
    // Keyed by item number, so the order of the items in the draft does not matter.
    QHash<int, TGravado> gravados;
    LerLinhas(q,
              QStringLiteral("select ORCI_IDITEM, ORCI_IDPRODUTO, CANCELADO, ORCI_VLRDESCONTO "
                             "from TBORCAMENTOITEM\r\n"
                             "where ORCI_IDORCAMENTO = :Codigo"),
              o.Codigo, [&gravados](const Query& q) {
                  gravados.insert(q.FieldByName("ORCI_IDITEM").AsInteger(),
                                  {q.FieldByName("ORCI_IDPRODUTO").AsInteger(),
                                   q.FieldByName("CANCELADO").AsString() == QLatin1String("S"),
                                   q.FieldByName("ORCI_VLRDESCONTO").AsCurrency()});
              });
    // Only noted in the loop, not thrown at once, so that a missing item further on still gets its
    // own message. With item 1's flag changed and item 2 deleted, the error names item 2.
    bool mudou = false;
    int carregados = 0;
    for (const TItemOrcamento& i : o.Itens) {
        // A number below 1 marks an item not stored yet, which has nothing to be compared with.
        if (i.Codigo < 1)
            continue;
        ++carregados;
        auto g = gravados.constFind(i.Codigo);
        if (g == gravados.constEnd() || g->produto != i.Produto)
            throw DbError(msg::kItemFora.arg(i.Codigo));
        mudou = mudou || g->cancelado != i.Cancelado || g->desconto != i.Desconto;
    }
    // Each loaded item was found above, so a differing count points to stored items the draft does
    // not know: 2 loaded against 3 stored means one was added meanwhile.
    if (mudou || carregados != gravados.size())
        throw DbError(msg::kMudou);

    // Compared by position, which works because GravarParcelas numbers the instalments in list
    // order and this query reads them back by that number.
    QList<TParcelaOrcamento> parcelas;
    LerLinhas(q,
              QStringLiteral("select ORCP_VALOR, ORCP_DTVENCIMENTO from TBORCAMENTOPARCELA\r\n"
                             "where ORCP_IDORCAMENTO = :Codigo order by ORCP_IDPARCELA"),
              o.Codigo, [&parcelas](const Query& q) {
                  parcelas.append({q.FieldByName("ORCP_VALOR").AsCurrency(),
                                   q.FieldByName("ORCP_DTVENCIMENTO").AsDate()});
              });
    // The sizes are compared first, so the loop cannot index past the end of o.Parcelas.
    bool iguais = parcelas.size() == o.Parcelas.size();
    for (int n = 0; iguais && n < parcelas.size(); ++n)
        iguais = parcelas[n].Valor == o.Parcelas[n].Valor &&
                 parcelas[n].Vencimento == o.Parcelas[n].Vencimento;
    if (!iguais)
        throw DbError(msg::kMudou);
}

int GravarCabecalho(Query& q, const TRascunhoOrcamento& o) {
    // Both statements return the quote's number, which is why they are run with Open and share the
    // reading below. The update also asks for situation 'A', so a quote that is not open matches
    // no row.
    if (o.Codigo != 0)
        q.SetSQL(QStringLiteral(
            "update TBORCAMENTO set ORC_IDCLIENTE = :Cliente, ORC_IDUSUARIO = :Vendedor,\r\n"
            "  ORC_DTCADASTRO = :Cadastro, ORC_DTVALIDADE = :Validade, ORC_PLACA = :Placa,\r\n"
            "  ORC_OBSERVACAO = :Observacao, ORC_TPDESCONTO = :TipoDesconto, ORC_VLRDESCONTO = "
            ":Desconto,\r\n"
            "  ORC_IDPARCELAMENTO = :Parcelamento\r\n"
            "where ORC_IDORCAMENTO = :Codigo and ORC_SITUACAO = 'A'\r\n"
            "returning ORC_IDORCAMENTO"));
    else
        q.SetSQL(QStringLiteral(
            "insert into TBORCAMENTO (ORC_IDCLIENTE, ORC_IDUSUARIO, ORC_DTCADASTRO, "
            "ORC_DTVALIDADE,\r\n"
            "  ORC_PLACA, ORC_OBSERVACAO, ORC_TPDESCONTO, ORC_VLRDESCONTO, ORC_IDPARCELAMENTO, "
            "ORC_SITUACAO)\r\n"
            "values (:Cliente, :Vendedor, :Cadastro, :Validade, :Placa, :Observacao, "
            ":TipoDesconto, :Desconto, :Parcelamento, 'A')\r\n"
            "returning ORC_IDORCAMENTO"));
    AtribuirCabecalho(q, o);
    if (o.Codigo != 0)
        q.ParamByName("Codigo").SetAsInteger(o.Codigo);
    q.Open();
    // No row and a null number both become 0, which is refused below before any line is written
    // under a false key.
    const int codigo = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    if (codigo < 1)
        throw DbError(msg::kAbertoGravar);
    return codigo;
}

// A stored item gets its cancelled flag and its discount.
const TTabelasItens kTabelasItens{
    QStringLiteral("select coalesce(max(ORCI_IDITEM), 0) + 1 from TBORCAMENTOITEM "
                   "where ORCI_IDORCAMENTO = ?"),
    QStringLiteral(
        "update TBORCAMENTOITEM set CANCELADO = :Cancelado, ORCI_VLRDESCONTO = :Desconto\r\n"
        "where ORCI_IDORCAMENTO = :Codigo and ORCI_IDITEM = :Item and ORCI_IDPRODUTO = "
        ":Produto"),
    QStringLiteral(
        "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
        "ORCI_QUANTIDADE,\r\n"
        "  ORCI_VLRUNITARIO, ORCI_TPDESCONTO, ORCI_VLRDESCONTO, CANCELADO, "
        "ORCI_TAXADESCONTO)\r\n"
        "values (:Codigo, :Item, :Produto, :Quantidade, :Preco, :TipoDesconto, :Desconto, "
        ":Cancelado, :TaxaDesconto)"),
    QStringLiteral(
        "insert into TBORCAMENTOITEM_GRADE (ID_ORCAMENTO, ID_ORCAMENTO_ITEM, ID_PRODUTO, "
        "ID_GRADE, QUANTIDADE)\r\n"
        "values (:Codigo, :Item, :Produto, :Grade, :Quantidade)"),
    msg::kItemFora};

void GravarItensOrcamento(platform::db::Connection& c, int Codigo, const TRascunhoOrcamento& o) {
    using I = TItemOrcamento;
    // The first list feeds the update of stored items, the second the insert of new ones. Each
    // name must match a placeholder in kTabelasItens. Quantity and price are missing from the
    // first list, so edits to them on a stored item are not written.
    GravarItens<I>(c, Codigo, o.Itens, kTabelasItens,
                   {{{"Cancelado", &I::Cancelado}, {"Desconto", &I::Desconto}},
                    {{"Quantidade", &I::Quantidade},
                     {"Preco", &I::Preco},
                     {"TipoDesconto", &I::TipoDesconto},
                     {"Desconto", &I::Desconto},
                     {"Cancelado", &I::Cancelado},
                     {"TaxaDesconto", &I::TaxaDesconto}}});
}

void GravarParcelas(platform::db::Connection& c, int Codigo, const TRascunhoOrcamento& o) {
    Query q(c);
    // Deleting all rows first means that going from three instalments to two leaves no third one
    // behind. Codigo is the number the header step returned, because o.Codigo is still 0 for a new
    // quote.
    q.SetSQL(QStringLiteral("delete from TBORCAMENTOPARCELA where ORCP_IDORCAMENTO = :Codigo"));
    q.ParamByName("Codigo").SetAsInteger(Codigo);
    q.ExecSQL();
    q.SetSQL(QStringLiteral(
        "insert into TBORCAMENTOPARCELA (ORCP_IDORCAMENTO, ORCP_IDPARCELA, ORCP_VALOR, "
        "ORCP_DTVENCIMENTO)\r\n"
        "values (:Codigo, :Parcela, :Valor, :Vencimento)"));
    for (int n = 0; n < o.Parcelas.size(); ++n) {
        q.ParamByName("Codigo").SetAsInteger(Codigo);
        // Numbers start at 1 and follow the list, the order in which ConferirItensEParcelas reads
        // them back.
        q.ParamByName("Parcela").SetAsInteger(n + 1);
        q.ParamByName("Valor").SetAsCurrency(o.Parcelas[n].Valor);
        q.ParamByName("Vencimento").SetAsDate(o.Parcelas[n].Vencimento);
        q.ExecSQL();
    }
}

}  // namespace

TRepositorioOrcamento::TRepositorioOrcamento(const QString& Definicao) : definicao_(Definicao) {}

int TRepositorioOrcamento::Gravar(const TRascunhoOrcamento& Original,
                                  const TRascunhoOrcamento& Orcamento) {
    // The lambdas hold both drafts by reference, so they must not outlive this call. Original goes
    // only to the check and Orcamento only to the writes; comparing the edited draft instead would
    // refuse every real edit.
    return GravarDocumento<EGravacaoOrcamentoIndeterminada>(
        definicao_, Orcamento.Codigo,
        {[&](Query& q) {
             // The loaded copy is the one compared: a draft of another quote is refused.
             if (Original.Codigo != Orcamento.Codigo)
                 throw DbError(msg::kMudou);
             TravarEConferirCabecalho(q, Original);
             ConferirItensEParcelas(q, Original);
         },
         [&](platform::db::Connection&, Query& q) { return GravarCabecalho(q, Orcamento); },
         [&](platform::db::Connection& c, int codigo) {
             GravarItensOrcamento(c, codigo, Orcamento);
             GravarParcelas(c, codigo, Orcamento);
         }},
        gAntesDeConfirmar, [](int codigo) { return msg::kGravacaoIndeterminada.arg(codigo); });
}

std::shared_ptr<IRepositorioOrcamento> CriarRepositorioOrcamento(const QString& Definicao) {
    // Only the connection definition is stored here, so creating a repository opens nothing.
    return std::make_shared<TRepositorioOrcamento>(Definicao);
}

void DefinirAntesDeConfirmarOrcamento(std::function<void()> Passo) {
    // Replaces the step set before; an empty function takes it away again.
    gAntesDeConfirmar = std::move(Passo);
}

}  // namespace sales
