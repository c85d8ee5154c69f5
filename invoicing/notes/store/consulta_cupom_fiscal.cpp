/*
 * Reads point-of-sale coupons for three uses: a filtered search, the list of customers to filter
 * by, and the items of a chosen coupon. The search builds its SQL text and its parameter list side
 * by side, so every added condition must append its values in the same order as its names. The
 * search and the customer list open a connection per call and return plain copies, while the item
 * query is handed back still open.
 */
#include "invoicing/notes/store/consulta_cupom_fiscal.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace invoicing {

TConsultaCupomFiscalFireDAC::TConsultaCupomFiscalFireDAC(const QString& definicaoConexao)
    : FDefinicaoConexao(definicaoConexao) {}

std::vector<TCupomFiscalConsulta> TConsultaCupomFiscalFireDAC::Buscar(const TFiltroCupomFiscal& f) {
    QString sql = QStringLiteral(
        "select DFE_NUMERO, CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, cast(CUF_DTEMISSAO as date) as "
        "EMISSAO, CUF_CLIRAZAOSOCIAL, CUF_VLRPRODUTOS + CUF_VLRACRESCIMO - CUF_VLRDESCONTO as "
        "VALOR_PRODUTOS from VW_CUPOMFISCAL where CUF_CANCELADO = 'N' and cast(CUF_DTEMISSAO as "
        "date) between :INICIO and :FIM");
    // Both ends count: with 1 to 31 March a coupon issued on the 31st at 23:59 is found, since the
    // time is cast away on both sides.
    QVariantList valores = {f.Inicio.date(), f.Fim.date()};
    if (!f.TextoRapido.isEmpty()) {
        bool ok = false;
        const int codigo = f.TextoRapido.toInt(&ok);
        sql += QStringLiteral(
            " and (DFE_NUMERO = :CODIGO_RAPIDO or CUF_COOCUPOM = :CODIGO_RAPIDO or CUF_IDCLIENTE "
            "= :CODIGO_RAPIDO or CUF_CLIRAZAOSOCIAL containing cast(:TEXTO_RAPIDO as "
            "varchar(255)))");
        // One value per distinct name, though :CODIGO_RAPIDO occurs three times. Text that is no
        // integer, such as "MARIA", sends -1 as the number, leaving the name to match; "123" is
        // tried both as a number and as part of a name.
        valores << (ok ? codigo : -1) << f.TextoRapido;
    }
    if (f.Cliente > 0) {
        sql += QStringLiteral(" and CUF_IDCLIENTE = :CLIENTE");
        valores << f.Cliente;
    }
    // For example, 10 and 20 give that range, 0 and 20 everything up to 20, and 10 with 0
    // everything from 10 on. Two zeros add no condition.
    if (f.COOInicial < f.COOFinal) {
        sql += QStringLiteral(" and CUF_COOCUPOM between :COOINICIAL and :COOFINAL");
        valores << f.COOInicial << f.COOFinal;
    } else if (f.COOInicial > 0 && f.COOFinal == 0) {
        sql += QStringLiteral(" and CUF_COOCUPOM >= :COOINICIAL");
        valores << f.COOInicial;
    }
    sql += f.Ordem == TOrdemCupomFiscal::ocCOO ? QStringLiteral(" order by CUF_COOCUPOM")
                                               : QStringLiteral(" order by CUF_DTEMISSAO");
    platform::db::Connection conexao(FDefinicaoConexao);
    platform::db::TransactionOptions leitura;
    leitura.readOnly = true;
    conexao.StartTransaction(leitura);
    std::vector<TCupomFiscalConsulta> cupons;
    {
        // The inner block ends the query's life before the commit below.
        platform::db::Query q(conexao);
        q.Open(sql, valores);
        for (; !q.Eof(); q.Next()) {
            TCupomFiscalConsulta c;
            c.NumeroDocumento = q.Fields(0).AsInteger();
            c.Referencia.ID = q.Fields(1).AsLargeInt();
            c.Referencia.ECF = q.Fields(2).AsInteger();
            c.Referencia.COO = q.Fields(3).AsInteger();
            c.Emissao = QDateTime(q.Fields(4).AsDate(), QTime(0, 0));
            c.RazaoSocial = q.Fields(5).AsString();
            c.ValorProdutos = q.Fields(6).AsCurrency();
            cupons.push_back(c);
        }
    }
    conexao.Commit();
    return cupons;
}

std::vector<TClienteCupomFiscal> TConsultaCupomFiscalFireDAC::ListarClientes() {
    platform::db::Connection conexao(FDefinicaoConexao);
    platform::db::Query q(conexao);
    q.Open(
        QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_ENDERECO, CLI_EMPENDNUMERO "
                       "from TBCLIENTE where CLI_SITUACAO = 'L' order by CLI_RAZAOSOCIAL"));
    std::vector<TClienteCupomFiscal> clientes;
    // Fields are read by position, so the select list must keep the member order of
    // TClienteCupomFiscal.
    for (; !q.Eof(); q.Next())
        clientes.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                            q.Fields(3).AsString()});
    return clientes;
}

// The returned object carries the connection along with the query, so the rows stay readable after
// this function ends. The coupon's totals repeat on every item row. The left join keeps an item
// whose product is not registered, with a null classification.
framework::TConsultaComConexao AbrirItensCupom(qint64 cupom, const QString& definicao) {
    framework::TConsultaComConexao c(framework::CriarConexaoFireDAC(definicao));
    c->Open(QStringLiteral(
                "select I.CFI_IDITEM, I.CFI_IDPRODUTO, I.CFI_IDUNIDADE, I.CFI_QUANTIDADE, "
                "I.CFI_VLRUNITARIO, I.CFI_VLRDESCONTO, P.CCLASSTRIB, C.CUF_VLRPRODUTOS, "
                "C.CUF_VLRDESCONTO, (select sum(D.CFI_VLRDESCONTO) from VW_CUPOMFISCAL_ITEM D "
                "where D.CFI_CUPOMIDCPFISCAL = C.CUF_IDCPFISCAL) as DESCONTO_ITENS from "
                "VW_CUPOMFISCAL_ITEM I join VW_CUPOMFISCAL C on C.CUF_IDCPFISCAL = "
                "I.CFI_CUPOMIDCPFISCAL left join TBPRODUTO P on P.PROD_IDPRODUTO = "
                "I.CFI_IDPRODUTO where I.CFI_CUPOMIDCPFISCAL = :Cupom and I.CFI_CANCELADO = 'N' "
                "order by I.CFI_IDITEM"),
            {cupom});
    return c;
}

}  // namespace invoicing
