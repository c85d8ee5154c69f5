/*
 * Loads an open quote for editing as one in-memory draft, and answers the smaller questions asked
 * around it: the instalment conditions, the balance for one item and whether the company uses
 * workshop orders. Each function that takes a connection definition opens its own connection,
 * copies what it needs and closes it before returning. The functions do not write to the database.
 * Conditions are loaded as a table first, and a chosen row of it is then turned into a plan
 * without going back to the database.
 */
#include "sales/quotes/store/orcamento_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace sales {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::MemoryTable;
using platform::db::Query;
namespace msg = mensagens_orcamento;

// Builds the draft from four selects in a fixed order: the items must be in place before the
// grades, which are attached to them. Throws DbError when the quote is missing or not open; the
// two cases share one message.
TRascunhoOrcamento CarregarOrcamento(int Codigo, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    TRascunhoOrcamento o;
    {
        // One snapshot for the header, the items, the grades and the instalments.
        platform::db::TransactionOptions opcoes;
        // Under a snapshot the four selects see the same committed state, so a quote saved by
        // someone else in between cannot mix old items with new instalments.
        opcoes.isolation = platform::db::Isolation::Snapshot;
        opcoes.readOnly = true;
        conexao->StartTransaction(opcoes);
        Query q(*conexao);
        q.Open(QStringLiteral("select * from TBORCAMENTO where ORC_IDORCAMENTO = ? and "
                              "ORC_SITUACAO = 'A'"),
               {Codigo});
        // The cursor, the transaction and the connection are ended by hand here, in that order,
        // before the throw.
        if (q.Eof()) {
            q.Close();
            conexao->Rollback();
            conexao->Close();
            throw DbError(msg::kAbertoEditar);
        }
        o.Codigo = Codigo;
        o.Cliente = q.FieldByName("ORC_IDCLIENTE").AsInteger();
        o.Vendedor = q.FieldByName("ORC_IDUSUARIO").AsInteger();
        o.Parcelamento = q.FieldByName("ORC_IDPARCELAMENTO").AsInteger();
        o.Cadastro = q.FieldByName("ORC_DTCADASTRO").AsDate();
        o.Validade = q.FieldByName("ORC_DTVALIDADE").AsDate();
        o.Placa = q.FieldByName("ORC_PLACA").AsString().trimmed();
        o.Observacao = q.FieldByName("ORC_OBSERVACAO").AsString();
        o.TipoDesconto = q.FieldByName("ORC_TPDESCONTO").AsString();
        o.Desconto = q.FieldByName("ORC_VLRDESCONTO").AsCurrency();
        q.Close();

        // Cancelled items are loaded too and marked by Cancelado, so code that totals the draft
        // must look at that flag.
        q.Open(QStringLiteral("select * from TBORCAMENTOITEM where ORCI_IDORCAMENTO = ? "
                              "order by ORCI_IDITEM"),
               {Codigo});
        while (!q.Eof()) {
            TItemOrcamento i;
            i.Codigo = q.FieldByName("ORCI_IDITEM").AsInteger();
            i.Produto = q.FieldByName("ORCI_IDPRODUTO").AsInteger();
            i.Quantidade = q.FieldByName("ORCI_QUANTIDADE").AsCurrency();
            i.Preco = q.FieldByName("ORCI_VLRUNITARIO").AsCurrency();
            i.TipoDesconto = q.FieldByName("ORCI_TPDESCONTO").AsString();
            i.Desconto = q.FieldByName("ORCI_VLRDESCONTO").AsCurrency();
            i.TaxaDesconto = q.FieldByName("ORCI_TAXADESCONTO").AsCurrency();
            i.Cancelado = q.FieldByName("CANCELADO").AsString() == QLatin1String("S");
            o.Itens.append(i);
            q.Next();
        }
        q.Close();

        // The grade rows merged into the items, both in item-number order.
        q.Open(QStringLiteral("select ID_ORCAMENTO_ITEM, ID_GRADE, QUANTIDADE from "
                              "TBORCAMENTOITEM_GRADE\r\n"
                              "where ID_ORCAMENTO = ? order by ID_ORCAMENTO_ITEM, ID_GRADE"),
               {Codigo});
        // One pass over two sorted lists. With items 1 and 3 and grade rows for 1, 2 and 3: row 1
        // is attached, row 2 moves on to item 3 and is then skipped as lower, row 3 is attached.
        // This depends on both selects sorting by item number.
        int n = 0;
        while (!q.Eof() && n < o.Itens.size()) {
            const int item = q.FieldByName("ID_ORCAMENTO_ITEM").AsInteger();
            if (item == o.Itens[n].Codigo) {
                o.Itens[n].Grades.append({q.FieldByName("ID_GRADE").AsLargeInt(),
                                          q.FieldByName("QUANTIDADE").AsCurrency()});
                // The item index stays, because the next grade row may belong to the same item.
                q.Next();
            } else if (item < o.Itens[n].Codigo) {
                // A grade row whose item is not in the list is passed over.
                q.Next();
            } else {
                // This item has no more grade rows; the same row is compared with the next item.
                ++n;
            }
        }
        q.Close();

        q.Open(QStringLiteral("select ORCP_VALOR, ORCP_DTVENCIMENTO from TBORCAMENTOPARCELA\r\n"
                              "where ORCP_IDORCAMENTO = ? order by ORCP_IDPARCELA"),
               {Codigo});
        while (!q.Eof()) {
            o.Parcelas.append({q.FieldByName("ORCP_VALOR").AsCurrency(),
                               q.FieldByName("ORCP_DTVENCIMENTO").AsDate()});
            q.Next();
        }
        q.Close();
        conexao->Commit();
    }
    conexao->Close();
    return o;
}

void CarregarCondicoesParcelamento(MemoryTable& Destino, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    MemoryTable t;
    {
        Query q(*conexao);
        q.Open(QStringLiteral(
            "select PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_INTERVALO, PRC_QUANTPARCELAS,\r\n"
            "  PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA, PRC_JUROS\r\n"
            "from TBPARCELAMENTO\r\n"
            "order by PRC_DESCRICAO"));
        // Copied to a local table first, so Destino keeps its old content if the read fails.
        t.CopyFrom(q);
        q.Close();
    }
    conexao->Close();
    Destino = t;
    Destino.First();
}

// Linha is a row index into the table filled by CarregarCondicoesParcelamento; the column names
// below must match that select.
TPlanoParcelamentoOrcamento PlanoDaCondicao(const MemoryTable& Condicoes, int Linha) {
    const auto v = [&](const char* campo) {
        return Condicoes.ValueAt(Linha, Condicoes.FieldIndex(QString::fromLatin1(campo)));
    };
    TPlanoParcelamentoOrcamento p;
    p.Intervalo = v("PRC_INTERVALO").toInt();
    p.Parcelas = v("PRC_QUANTPARCELAS").toInt();
    // Null interest becomes zero. The two flags below are true for exactly "S", so null or other
    // text counts as no.
    const QVariant juros = v("PRC_JUROS");
    p.Juros = juros.isNull() ? Currency() : juros.value<Currency>();
    p.PrimeiraAVista = v("PRC_PRIMEIRAAVISTA").toString() == QLatin1String("S");
    p.DiferencaPrimeiraParcela = v("PRC_DIFERENCA1PARCELA").toString() == QLatin1String("S");
    return p;
}

// Checks one item against the current balance, with no lock, so the answer may change before the
// quote is exported.
void ValidarSaldoItemOrcamento(int Produto, Currency Quantidade, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    bool achou = false, passa = true;
    {
        Query q(*conexao);
        // The cross join puts the balance and the company's settings in one row. No row is
        // therefore reported as a product not found, although a missing company 1 would give the
        // same result.
        q.Open(QStringLiteral("select P.PROD_QTENTRADAS - P.PROD_QTSAIDAS as SALDO,\r\n"
                              "  E.EMP_VENDESEMESTOQUE_PREVENDA, E.EMP_VENDESEMESTOQUE\r\n"
                              "from TBPRODUTO P cross join TBEMPRESA E\r\n"
                              "where P.PROD_IDPRODUTO = ? and E.EMP_IDEMPRESA = 1"),
               {Produto});
        achou = !q.Eof();
        // The balance counts when the first setting is "N" and the second is not "S"; in other
        // cases, including a null first setting, the item passes. When it counts, a null balance
        // fails and a balance equal to the quantity passes: 10 for 10 is accepted.
        if (achou &&
            q.FieldByName("EMP_VENDESEMESTOQUE_PREVENDA").AsString() == QLatin1String("N") &&
            q.FieldByName("EMP_VENDESEMESTOQUE").AsString() != QLatin1String("S")) {
            const platform::db::Field& saldo = q.FieldByName("SALDO");
            passa = !saldo.IsNull() && saldo.AsCurrency() >= Quantidade;
        }
        q.Close();
    }
    conexao->Close();
    // The errors are raised after the connection is closed, which is why the results were kept in
    // two flags.
    if (!achou)
        throw DbError(msg::kProdutoNaoLocalizado);
    if (!passa)
        throw DbError(msg::kSemSaldo);
}

bool EmpresaUtilizaOS(const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    const QVariant v = conexao->ExecScalar(
        QStringLiteral("select EMP_UTILIZAOS from TBEMPRESA where EMP_IDEMPRESA = 1"), {});
    conexao->Close();
    // The value 2 alone means yes; null or a missing company row converts to 0 and answers false.
    return v.toInt() == 2;
}

}  // namespace sales
