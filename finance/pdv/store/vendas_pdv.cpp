/*
 * Reads point-of-sale data: coupons, items sold, totals per product and per payment method, till
 * movements and the NFC-e listing. Most functions hand their SQL to Carregar, which copies the
 * rows into the caller's table and closes the caller's connection, so the table is then used
 * without it. ConsultarRelacaoNFCe instead opens its own connection and joins three queries into
 * one structure. Periods on the coupon's issue time run from midnight of the first day up to, but
 * not including, midnight after the last; till days and stored procedures take plain dates.
 */
#include "finance/pdv/store/vendas_pdv.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"

#include <map>

namespace finance {

using platform::db::Connection;
using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// Midnight at the start of the day, used as the limit when a column holds date and time.
QDateTime Dia(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// Runs the query into the table and closes the connection on every path.
template <class F>
bool Carregar(Connection& c, MemoryTable& Destino, F&& Preparar) {
    // Stays false when the query gives no rows, which is how callers learn that there is nothing
    // to show.
    bool algum = false;
    try {
        Query q(c);
        Preparar(q);
        q.Open();
        // The old contents go only after the query has opened, so an SQL error leaves the caller's
        // table as it was.
        Destino.Close();
        Destino.CopyFrom(q);
        q.Close();
        algum = !Destino.IsEmpty();
    } catch (...) {
        // The query object is already destroyed here, so the connection can be closed. A second
        // failure while closing is swallowed, so the caller receives the original error.
        try {
            c.Close();
        } catch (...) {
        }
        throw;
    }
    // Outside the try block, so a failure to close after a successful read does reach the caller.
    c.Close();
    return algum;
}

}  // namespace

// Null and any model other than 59 and 65 count as an ordinary coupon.
QString DescreverModeloDFE(const QVariant& Modelo) {
    if (!Modelo.isNull()) {
        if (Modelo.toInt() == 59)
            return QStringLiteral("CF-e");
        if (Modelo.toInt() == 65)
            return QStringLiteral("NFC-e");
    }
    return QStringLiteral("Cupom");
}

QString DescreverTipoCaixaPDV(const QVariant& Tipo) {
    if (Tipo.isNull())
        return {};
    // Trimmed so that a value padded with blanks still matches. Null gives an empty text, while an
    // empty or unknown code gives "Desconhecido".
    const QString t = Tipo.toString().trimmed();
    if (t == QLatin1String("E"))
        return QStringLiteral("Entrada");
    if (t == QLatin1String("S"))
        return QString::fromUtf8("Saída");
    return QStringLiteral("Desconhecido");
}

// Takes the end date before the start date, the reverse of the other period functions here. Both
// are QDate, so swapped arguments compile and are only noticed by the check below.
void CarregarCuponsPDV(Connection& Conexao, const QDate& Fim, const QDate& Inicio,
                       MemoryTable& Destino) {
    // Refused before the connection or the table is touched. Equal dates are valid and mean one
    // day.
    if (!Inicio.isValid() || !Fim.isValid() || Inicio > Fim)
        throw framework::EArgumentException(mensagens_pdv::kPeriodoEmissao);
    Carregar(Conexao, Destino, [&](Query& q) {
        q.SetSQL(QStringLiteral(
            "SELECT CUF_IDCPFISCAL, CUF_ECF, CUF_CANCELADO, CUF_COOCUPOM, CUF_DTEMISSAO, "
            "CUF_IDCLIENTE, CUF_CLIRAZAOSOCIAL, CUF_CLICNPJCPF, CUF_VLRDESCONTO, "
            "CUF_VLRACRESCIMO, CUF_VLRPRODUTOS, CUF_VLRTOTAL, CUF_VENDEDOR, DFE_MODELO, "
            "DFE_NUMERO, DFE_SERIE, DFE_CHAVE, DFE_STATUS, DFE_STATUS_MSG, DFE_PROTOCOLO, "
            "DFE_DTHRPROTOCOLO\r\nFROM VW_CUPOMFISCAL\r\nWHERE CUF_DTEMISSAO >= :INICIO AND "
            "CUF_DTEMISSAO < :FIM\r\nORDER BY CUF_DTEMISSAO, CUF_ECF"));
        q.ParamByName("INICIO").SetAsDateTime(Dia(Inicio));
        // With 31 March as the last day the limit is 1 April 00:00, so a coupon issued on the 31st
        // at 23:59:59 is still included.
        q.ParamByName("FIM").SetAsDateTime(Dia(Fim.addDays(1)));
    });
}

// Cancelled coupons and items are listed too, each with its flag, so a caller that adds up the
// values must leave them out itself. An inverted period is not refused; it matches nothing and
// gives false.
bool ConsultarItensVendidos(Connection& Conexao, const QDate& Inicio, const QDate& Fim,
                            MemoryTable& Destino) {
    return Carregar(Conexao, Destino, [&](Query& q) {
        q.SetSQL(QStringLiteral(
            "SELECT TBCUPOMFISCAL.CUF_DTEMISSAO, TBCUPOMFISCAL.CUF_ECF, "
            "TBCUPOMFISCAL.CUF_COOCUPOM, I.CFI_IDITEM, P.PROD_DESCRICAO, I.CFI_SITTRIBUTARIA, "
            "I.CFI_QUANTIDADE, I.CFI_VLRUNITARIO, I.CFI_VLRTOTAL, I.CFI_VLRACRESCIMO, "
            "I.CFI_VLRDESCONTO, I.CFI_IDCPFISCAL, TBCUPOMFISCAL.CUF_CANCELADO, I.CFI_CANCELADO, "
            "I.CFI_IDPRODUTO\r\nFROM TBCUPOMFISCALITEM I\r\nINNER JOIN TBCUPOMFISCAL ON "
            "TBCUPOMFISCAL.CUF_IDCPFISCAL = I.CFI_IDCPFISCAL\r\nINNER JOIN TBPRODUTO P ON "
            "P.PROD_IDPRODUTO = I.CFI_IDPRODUTO\r\nWHERE TBCUPOMFISCAL.CUF_DTEMISSAO >= "
            ":DTINICIAL AND TBCUPOMFISCAL.CUF_DTEMISSAO < :DTFINAL\r\nORDER BY "
            "TBCUPOMFISCAL.CUF_DTEMISSAO DESC, TBCUPOMFISCAL.CUF_ECF, "
            "TBCUPOMFISCAL.CUF_COOCUPOM, I.CFI_IDITEM"));
        q.ParamByName("DTINICIAL").SetAsDateTime(Dia(Inicio));
        q.ParamByName("DTFINAL").SetAsDateTime(Dia(Fim.addDays(1)));
    });
}

bool ConsultarAcumuladoProduto(Connection& Conexao, const QDate& Inicio, const QDate& Fim,
                               MemoryTable& Destino) {
    return Carregar(Conexao, Destino, [&](Query& q) {
        q.SetSQL(QStringLiteral(
            "select CFI_IDPRODUTO, CFI_PRODUTO, CFI_VLRTOTAL from SP_ACUMULADO_PRODUTO("
            ":DT_INICIAL, :DT_FINAL)"));
        // The procedure receives the days as they are; no day is added to the end as in the
        // queries above.
        q.ParamByName("DT_INICIAL").SetAsDate(Inicio);
        q.ParamByName("DT_FINAL").SetAsDate(Fim);
    });
}

bool ConsultarAcumuladoFinalizadora(Connection& Conexao, const QDate& Inicio, const QDate& Fim,
                                    MemoryTable& Destino) {
    return Carregar(Conexao, Destino, [&](Query& q) {
        q.SetSQL(
            QStringLiteral("select CFF_IDFINALIZADORA, CFF_FINALIZADORA, CFF_VALOR from "
                           "SP_ACUMULADO_FINALIZADORA(:DT_INICIAL, :DT_FINAL)"));
        q.ParamByName("DT_INICIAL").SetAsDate(Inicio);
        q.ParamByName("DT_FINAL").SetAsDate(Fim);
    });
}

// Returns a list instead of filling a table, so it repeats the closing rules of Carregar: the
// connection is closed on success and on failure, and the first error is the one rethrown.
QVector<int> ListarCaixasPDV(Connection& Conexao) {
    QVector<int> r;
    try {
        Query q(Conexao);
        q.Open(QStringLiteral("SELECT DISTINCT CXP_ECF FROM TBCAIXAPDV ORDER BY CXP_ECF"));
        for (; !q.Eof(); q.Next())
            if (!q.Fields(0).IsNull())
                r.append(q.Fields(0).AsInteger());
        q.Close();
    } catch (...) {
        try {
            Conexao.Close();
        } catch (...) {
        }
        throw;
    }
    Conexao.Close();
    return r;
}

// Fills the two tables by separate loads, each ending with the connection closed. If the second
// fails, Movimentos already holds the new day while Resumo may not. The parameter Dia hides the
// helper function of the same name within this body.
void CarregarCaixaPDV(Connection& Conexao, int Terminal, const QDate& Dia, MemoryTable& Movimentos,
                      MemoryTable& Resumo) {
    Carregar(Conexao, Movimentos, [&](Query& q) {
        q.SetSQL(QStringLiteral(
            "SELECT CXA.CXP_IDCAIXAPDV, CXA.CXP_TIPO, CXA.CXP_ECF, FIN.FIN_DESCRICAO, "
            "CXA.CXP_DATA, CXA.CXP_VALOR, CXA.CXP_OBSERVACAO\r\nFROM TBCAIXAPDV CXA\r\nINNER "
            "JOIN TBFINALIZADORA FIN ON FIN.FIN_IDFINALIZADORA = CXA.CXP_IDFINALIZADORA\r\n"
            "WHERE CXA.CXP_DATA = :CXP_DATA AND CXA.CXP_ECF = :CXP_ECF\r\nORDER BY "
            "CXA.CXP_IDCAIXAPDV"));
        q.ParamByName("CXP_DATA").SetAsDate(Dia);
        q.ParamByName("CXP_ECF").SetAsInteger(Terminal);
    });
    // Adds up entries only: receipts of 100 and 50 and a withdrawal of 30 in one payment method
    // give 150, not 120. Grouping by the code as well keeps two methods with the same description
    // apart.
    Carregar(Conexao, Resumo, [&](Query& q) {
        q.SetSQL(QStringLiteral(
            "SELECT FIN.FIN_DESCRICAO AS CXA_FINALIZADORA, SUM(CXA.CXP_VALOR) AS CXA_VALOR\r\n"
            "FROM TBCAIXAPDV CXA\r\nINNER JOIN TBFINALIZADORA FIN ON FIN.FIN_IDFINALIZADORA = "
            "CXA.CXP_IDFINALIZADORA\r\nWHERE CXA.CXP_DATA = :CXP_DATA AND CXA.CXP_ECF = "
            ":CXP_ECF AND CXA.CXP_TIPO = 'E'\r\nGROUP BY CXA.CXP_IDFINALIZADORA, "
            "FIN.FIN_DESCRICAO\r\nORDER BY CXA.CXP_IDFINALIZADORA"));
        q.ParamByName("CXP_DATA").SetAsDate(Dia);
        q.ParamByName("CXP_ECF").SetAsInteger(Terminal);
    });
}

TDadosRelacaoNFCe ConsultarRelacaoNFCe(const QString& Definicao, const QDate& Inicio,
                                       const QDate& Fim) {
    TDadosRelacaoNFCe d;
    // A local connection, released on every exit, exceptions included; the query is declared after
    // it and so is destroyed first.
    Connection c(framework::DefinicaoOuPadrao(Definicao));
    Query q(c);
    q.SetSQL(QStringLiteral(
        "SELECT CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_ECF, CUF_VLRTOTAL, DFE_SERIE, DFE_NUMERO, "
        "DFE_CHAVE, CUF_CLIRAZAOSOCIAL\r\nFROM VW_CUPOMFISCAL\r\nWHERE DFE_MODELO = 65 AND "
        "CUF_CANCELADO = 'N'\r\n  AND CUF_DTEMISSAO >= :I AND CUF_DTEMISSAO < :F\r\nORDER BY "
        "CUF_DTEMISSAO, CUF_ECF"));
    q.ParamByName("I").SetAsDateTime(Dia(Inicio));
    q.ParamByName("F").SetAsDateTime(Dia(Fim.addDays(1)));
    q.Open();
    // Maps a coupon's code to its index in d.Notas. An index stays valid while the list grows,
    // whereas a pointer could be left dangling by an append.
    std::map<qint64, int> posicao;
    for (; !q.Eof(); q.Next()) {
        TNFCeRelacao n;
        n.Codigo = q.Fields(0).AsLargeInt();
        n.Emissao = q.Fields(1).AsDateTime();
        n.Terminal = q.Fields(2).AsInteger();
        n.Total = q.Fields(3).AsCurrency();
        n.Serie = q.Fields(4).AsInteger();
        n.Numero = q.Fields(5).AsLargeInt();
        n.Chave = q.Fields(6).AsString();
        n.Cliente = q.Fields(7).AsString();
        // Taken before the append, so the current size is the index the note is about to get: 0
        // for the first.
        posicao[n.Codigo] = int(d.Notas.size());
        d.Notas.append(n);
    }
    q.Close();
    // With no notes in the period the call ends here, before payments and company are read.
    if (d.Notas.isEmpty())
        throw framework::EInvalidOpException(mensagens_pdv::kSemNFCe);
    // The amount paid is what was handed over less the change: 50 with 8 of change counts as 42,
    // and null change counts as zero. The left join keeps a payment whose method is not
    // registered.
    q.SetSQL(QStringLiteral(
        "SELECT CP.CFF_IDCPFISCAL, FIN.FIN_DESCRICAO, CP.CFF_VALOR - coalesce(CP.CFF_TROCO, 0) "
        "AS VL_PAGO\r\nFROM TBCUPOMFISCALFINALIZADORA CP\r\nINNER JOIN TBCUPOMFISCAL CF ON "
        "CF.CUF_IDCPFISCAL = CP.CFF_IDCPFISCAL\r\nLEFT JOIN TBFINALIZADORA FIN ON "
        "FIN.FIN_IDFINALIZADORA = CP.CFF_IDFINALIZADORA\r\nWHERE CF.DFE_MODELO = 65 AND "
        "CF.CUF_CANCELADO = 'N'\r\n  AND CF.CUF_DTEMISSAO >= :I AND CF.CUF_DTEMISSAO < :F\r\n"
        "ORDER BY CP.CFF_IDCPFISCAL, CP.CFF_ITEM"));
    q.ParamByName("I").SetAsDateTime(Dia(Inicio));
    q.ParamByName("F").SetAsDateTime(Dia(Fim.addDays(1)));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const auto p = posicao.find(q.Fields(0).AsLargeInt());
        // A payment is attached only if its coupon came in the first read; one issued between the
        // two queries is passed over.
        if (p != posicao.end())
            d.Notas[p->second].Pagamentos.append(
                {q.Fields(1).AsString(), q.Fields(2).AsCurrency()});
    }
    q.Close();
    q.SetSQL(QStringLiteral(
        "select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO from TBEMPRESA where "
        "EMP_IDEMPRESA = 1"));
    q.Open();
    // Without a company of code 1 the header fields keep their initial values and the listing is
    // still returned.
    if (!q.Eof()) {
        d.RazaoSocial = VariantParaTexto(q.Fields(0).Value());
        d.Endereco = VariantParaTexto(q.Fields(1).Value());
        d.Numero = VariantParaTexto(q.Fields(2).Value());
        d.Complemento = VariantParaTexto(q.Fields(3).Value());
    }
    q.Close();
    return d;
}

}  // namespace finance
