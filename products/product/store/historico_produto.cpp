/*
 * Runs the queries behind a product's history views and the period report of stock entries and
 * exits, copying the rows into memory so that results outlive the query. A history view goes from
 * its number to a fixed statement, has its parameters bound and fills the caller's table; the
 * caller's connection is then closed, also when the query fails. The report opens a connection per
 * call and builds its statement from fixed fragments plus the filters that are set. Its period and
 * ordering are checked by a separate function in front of the interface, so a direct call to
 * Consultar skips those checks.
 */
#include "products/product/store/historico_produto.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace products {

using platform::db::Connection;
using platform::db::Query;

namespace {

// The inner join leaves out a movement whose type is not registered. Both ends of the period are
// included, and the movement key settles the order within one date.
const char* const kMovimentos =
    "select E.EST_IDESTOQUE, E.EST_IDPRODUTO, E.EST_DATA, E.EST_IDTIPOMOVIMENTO, "
    "T.TPM_DESCRICAO, T.TPM_TIPO, E.EST_QUANTIDADE, E.EST_USUARIO, E.EST_DTLANCAMENTO, "
    "E.EST_TERMINAL, E.EST_OBSERVACAO\r\n"
    "from TBESTOQUE E\r\n"
    "inner join TBTIPOMOVIMENTO T on T.TPM_IDTIPOMOVIMENTO = E.EST_IDTIPOMOVIMENTO\r\n"
    "where E.EST_IDPRODUTO = :PROD_IDPRODUTO and E.EST_DATA between :DTINI and :DTFIM\r\n"
    "order by E.EST_DATA, E.EST_IDESTOQUE";

// Gives one row per note: two items of the product with quantities 2 and 3 appear as 5. The note's
// values are those of the whole note, so they are grouped and not summed. Cancelled notes are
// listed too, with their flag, and a column added to the select must also enter the group by.
const char* const kCompras =
    "select ITEM.NFEI_IDPRODUTO, sum(ITEM.NFEI_QUANTIDADE) as NFEI_QUANTIDADE, "
    "NF.NFE_IDNFENTRADA, NF.NFE_CANCELADO, NF.NFE_SITUACAO, NF.NFE_NUMERO, "
    "NF.NFE_FORRAZAOSOCIAL, NF.NFE_FORCNPJCPF, NF.NFE_DTEMISSAO, NF.NFE_VLRPRODUTO, "
    "NF.NFE_VLRNOTAFISCAL\r\n"
    "from VWNFENTRADA NF\r\n"
    "inner join TBNFENTRADAITEM ITEM on ITEM.NFEI_IDNFENTRADA = NF.NFE_IDNFENTRADA\r\n"
    "where NF.NFE_IDTIPODOCUMENTO in ('01', '55') and ITEM.NFEI_IDPRODUTO = :PROD_IDPRODUTO\r\n"
    "and NF.NFE_DTEMISSAO between :DTINI and :DTFIM\r\n"
    "group by ITEM.NFEI_IDPRODUTO, NF.NFE_IDNFENTRADA, NF.NFE_CANCELADO, NF.NFE_SITUACAO, "
    "NF.NFE_NUMERO, NF.NFE_FORRAZAOSOCIAL, NF.NFE_FORCNPJCPF, NF.NFE_DTEMISSAO, "
    "NF.NFE_VLRPRODUTO, NF.NFE_VLRNOTAFISCAL\r\n"
    "order by NF.NFE_DTEMISSAO, NF.NFE_IDNFENTRADA";

// Sales, coupons and outgoing notes; a coupon is listed once per item of the product (the
// rows carry no payment column), still only when it has a payment line.
const char* const kVendas =
    "select cast(0 as integer) as CUF_IDCPFISCAL, cast('0' as varchar(10)) as CUF_ECF, "
    "cast(V.VEN_SITUACAO as varchar(1)) as CUF_CANCELADO, V.VEN_IDVENDA as CUF_COOCUPOM, "
    "cast(V.VEN_DATA as date) as CUF_DTEMISSAO, V.VEN_IDCLIENTE as CUF_IDCLIENTE, "
    "cast(C.CLI_RAZAOSOCIAL as varchar(100)) as CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, "
    "cast(0 as numeric(18, 4)) as CUF_VLRDESCONTO, cast(0 as numeric(18, 4)) as "
    "CUF_VLRACRESCIMO, cast((select sum(I2.VENI_QUANTIDADE * I2.VENI_VLRVENDA) from "
    "TBVENDAITEM I2 where I2.VENI_IDVENDA = V.VEN_IDVENDA and I2.VENI_CANCELADO = 'N') as "
    "numeric(18, 4)) as CUF_VLRTOTAL, I.VENI_IDPRODUTO as CFI_IDPRODUTO\r\n"
    "from TBVENDAITEM I\r\n"
    "inner join TBVENDA V on V.VEN_IDVENDA = I.VENI_IDVENDA\r\n"
    "left join TBCLIENTE C on C.CLI_IDCLIENTE = V.VEN_IDCLIENTE\r\n"
    "where I.VENI_IDPRODUTO = :PROD_IDPRODUTO and I.VENI_CANCELADO = 'N'\r\n"
    "and cast(V.VEN_DATA as date) between :DTINI and :DTFIM\r\n"
    "union all\r\n"
    "select CF.CUF_IDCPFISCAL, cast(CF.CUF_ECF as varchar(10)), cast(CF.CUF_CANCELADO as "
    "varchar(1)), CF.CUF_COOCUPOM, cast(CF.CUF_DTEMISSAO as date), CF.CUF_IDCLIENTE, "
    "cast(C.CLI_RAZAOSOCIAL as varchar(100)), C.CLI_CNPJCPF, cast(CF.CUF_VLRDESCONTO as "
    "numeric(18, 4)), cast(CF.CUF_VLRACRESCIMO as numeric(18, 4)), cast((select "
    "sum(I2.CFI_VLRTOTAL) from TBCUPOMFISCALITEM I2 where I2.CFI_IDCPFISCAL = "
    "CF.CUF_IDCPFISCAL and I2.CFI_CANCELADO = 'N') as numeric(18, 4)), I.CFI_IDPRODUTO\r\n"
    "from TBCUPOMFISCALITEM I\r\n"
    "inner join TBCUPOMFISCAL CF on CF.CUF_IDCPFISCAL = I.CFI_IDCPFISCAL\r\n"
    "left join TBCLIENTE C on C.CLI_IDCLIENTE = CF.CUF_IDCLIENTE\r\n"
    "where I.CFI_IDPRODUTO = :PROD_IDPRODUTO and I.CFI_CANCELADO = 'N'\r\n"
    "and cast(CF.CUF_DTEMISSAO as date) between :DTINI and :DTFIM\r\n"
    "and exists (select 1 from TBCUPOMFISCALFINALIZADORA FF where FF.CFF_IDCPFISCAL = "
    "CF.CUF_IDCPFISCAL)\r\n"
    "union all\r\n"
    "select NI.NFSI_IDNFSAIDA, cast(NI.NFSI_SERIE as varchar(10)), cast('N' as varchar(1)), "
    "NI.NFSI_IDNFSAIDA, cast(NS.NFS_DTEMISSAO as date), NS.NFS_IDCLIENTE, cast('NFE: ' || "
    "C.CLI_RAZAOSOCIAL as varchar(100)), C.CLI_CNPJCPF, cast(NI.NFSI_VLRDESCONTO as "
    "numeric(18, 4)), cast(0 as numeric(18, 4)), cast((select sum(I2.NFSI_VLRTOTAL) from "
    "TBNFSAIDAITEM I2 where I2.NFSI_IDNFSAIDA = NS.NFS_IDNFSAIDA and I2.NFSI_SERIE = "
    "NS.NFS_SERIE) as numeric(18, 4)), NI.NFSI_IDPRODUTO\r\n"
    "from TBNFSAIDAITEM NI\r\n"
    "inner join TBNFSAIDA NS on NS.NFS_IDNFSAIDA = NI.NFSI_IDNFSAIDA and NS.NFS_SERIE = "
    "NI.NFSI_SERIE\r\n"
    "inner join TBCLIENTE C on C.CLI_IDCLIENTE = NS.NFS_IDCLIENTE\r\n"
    "where NI.NFSI_IDPRODUTO = :PROD_IDPRODUTO and NS.NFS_SITUACAO = 'E'\r\n"
    "and cast(NS.NFS_DTEMISSAO as date) between :DTINI and :DTFIM\r\n"
    "order by 5, 4";

// Values the movement at one average price taken from the product's whole history, not just the
// period. Sales already represented by a valid coupon stay out of the sale average, so they do not
// count twice. The first row is the balance before the period, then comes one row per movement
// with the running balance: at price 10, a balance of 5, an entry of 3 and an exit of 2 give 5, 8,
// 6 and values 50, 80, 60. A product without a matching section, or a price not above zero,
// returns no rows.
const char* const kMovimentoValorizado =
    "execute block (PRODUTO integer = :PRODUTO, INICIO date = :INICIO, FIM date = :FIM, "
    "TIPO char(1) = :TIPO)\r\n"
    "returns (VL_CUSTO_MEDIO numeric(18, 2), VL_VENDA_MEDIO numeric(18, 2), DATA_REFERENCIA "
    "date, OPERACAO_TIPO char(1), OPERACAO_DESCRICAO varchar(50), QT_ENTRADA numeric(18, 2), "
    "QT_SAIDA numeric(18, 2), QT_SALDOATUAL numeric(18, 2), VL_TOTALENTRADA numeric(18, 2), "
    "VL_TOTALSAIDA numeric(18, 2), VL_TOTALSALDO numeric(18, 2))\r\n"
    "as\r\n"
    "declare variable PRECO numeric(18, 2);\r\n"
    "declare variable SALDO numeric(18, 4);\r\n"
    "declare variable QUANTIDADE numeric(18, 4);\r\n"
    "declare variable ENTRADA numeric(18, 4);\r\n"
    "declare variable SAIDA numeric(18, 4);\r\n"
    "declare variable TP char(1);\r\n"
    "begin\r\n"
    "  if (not exists (select 1 from TBPRODUTO P inner join TBSECAO S on "
    "S.SEC_IDDEPARTAMENTO = P.PROD_IDDEPARTAMENTO and S.SEC_IDSECAO = P.PROD_IDSECAO where "
    "P.PROD_IDPRODUTO = :PRODUTO)) then exit;\r\n"
    "  select coalesce(avg(I.NFEI_VLRUNITARIO), 0) from TBNFENTRADAITEM I\r\n"
    "    inner join TBNFENTRADA N on N.NFE_IDNFENTRADA = I.NFEI_IDNFENTRADA\r\n"
    "    inner join TBCFOP CF on CF.CFOP_IDCFOP = I.NFEI_IDCFOP\r\n"
    "    where I.NFEI_IDPRODUTO = :PRODUTO and N.NFE_CANCELADO = 'N' and CF.CFOP_TIPO = 'E'\r\n"
    "    into :VL_CUSTO_MEDIO;\r\n"
    "  select coalesce(avg(X.VALOR), 0) from (\r\n"
    "    select CI.CFI_VLRUNITARIO as VALOR from TBCUPOMFISCALITEM CI\r\n"
    "      inner join TBCUPOMFISCAL CP on CP.CUF_IDCPFISCAL = CI.CFI_IDCPFISCAL\r\n"
    "      where CI.CFI_IDPRODUTO = :PRODUTO and CI.CFI_CANCELADO = 'N' and CP.CUF_CANCELADO = "
    "'N'\r\n"
    "    union all\r\n"
    "    select VI.VENI_VLRVENDA from TBVENDAITEM VI\r\n"
    "      inner join TBVENDA V on V.VEN_IDVENDA = VI.VENI_IDVENDA\r\n"
    "      where VI.VENI_IDPRODUTO = :PRODUTO and VI.VENI_CANCELADO = 'N' and V.VEN_SITUACAO = "
    "'F'\r\n"
    "      and not exists (select 1 from TBNFSAIDA NS where NS.NFS_MODULO_ORIGEM = 'VENDA' and "
    "NS.NFS_IDORIGEM = V.VEN_IDVENDA and (\r\n"
    "        exists (select 1 from TBCUPOMFISCAL C1 where C1.DFE_CHAVE = NS.NFS_REF_CHAVE and "
    "C1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I1 where "
    "I1.CFI_IDCPFISCAL = C1.CUF_IDCPFISCAL and I1.CFI_CANCELADO = 'N'))\r\n"
    "        or (NS.NFS_REF_ECF > 0 and NS.NFS_REF_COO > 0 and exists (select 1 from "
    "TBCUPOMFISCAL C2 where C2.CUF_ECF = NS.NFS_REF_ECF and C2.CUF_COOCUPOM = NS.NFS_REF_COO "
    "and C2.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I2 where "
    "I2.CFI_IDCPFISCAL = C2.CUF_IDCPFISCAL and I2.CFI_CANCELADO = 'N')) and (select count(*) "
    "from TBCUPOMFISCAL C3 where C3.CUF_ECF = NS.NFS_REF_ECF and C3.CUF_COOCUPOM = "
    "NS.NFS_REF_COO) = 1)))\r\n"
    "  ) X into :VL_VENDA_MEDIO;\r\n"
    // Only the average that values the movement must exist: a product bought and not yet
    // sold still shows its movement at the purchase average.
    "  PRECO = iif(TIPO = 'C', VL_CUSTO_MEDIO, VL_VENDA_MEDIO);\r\n"
    "  if (PRECO <= 0) then exit;\r\n"
    "  select coalesce(sum(case EST_TIPO when 'E' then EST_QUANTIDADE when 'S' then "
    "-EST_QUANTIDADE else 0 end), 0) from TBESTOQUE where EST_IDPRODUTO = :PRODUTO and "
    "EST_DATA < :INICIO into :SALDO;\r\n"
    "  DATA_REFERENCIA = null;\r\n"
    "  OPERACAO_TIPO = null;\r\n"
    "  OPERACAO_DESCRICAO = '*** SALDO ANTERIOR ***';\r\n"
    "  QT_ENTRADA = 0;\r\n"
    "  QT_SAIDA = 0;\r\n"
    "  QT_SALDOATUAL = SALDO;\r\n"
    "  VL_TOTALENTRADA = 0;\r\n"
    "  VL_TOTALSAIDA = 0;\r\n"
    "  VL_TOTALSALDO = SALDO * PRECO;\r\n"
    "  suspend;\r\n"
    "  for select E.EST_DATA, E.EST_TIPO, T.TPM_DESCRICAO, E.EST_QUANTIDADE from TBESTOQUE E\r\n"
    "    left join TBTIPOMOVIMENTO T on T.TPM_IDTIPOMOVIMENTO = E.EST_IDTIPOMOVIMENTO\r\n"
    "    where E.EST_IDPRODUTO = :PRODUTO and E.EST_DATA between :INICIO and :FIM\r\n"
    "    order by E.EST_DATA, E.EST_IDESTOQUE\r\n"
    "    into :DATA_REFERENCIA, :TP, :OPERACAO_DESCRICAO, :QUANTIDADE do\r\n"
    "  begin\r\n"
    "    OPERACAO_TIPO = TP;\r\n"
    "    ENTRADA = iif(TP = 'E', QUANTIDADE, 0);\r\n"
    "    SAIDA = iif(TP = 'E', 0, QUANTIDADE);\r\n"
    "    SALDO = SALDO + ENTRADA - SAIDA;\r\n"
    "    QT_ENTRADA = ENTRADA;\r\n"
    "    QT_SAIDA = SAIDA;\r\n"
    "    QT_SALDOATUAL = SALDO;\r\n"
    "    VL_TOTALENTRADA = ENTRADA * PRECO;\r\n"
    "    VL_TOTALSAIDA = SAIDA * PRECO;\r\n"
    "    VL_TOTALSALDO = SALDO * PRECO;\r\n"
    "    suspend;\r\n"
    "  end\r\n"
    "end";

// The left joins keep serial numbers that have no purchase or sale note yet; their note columns
// come back null. A sale note is found by number and series together, since both identify it.
const char* const kNumerosSerie =
    "select S.NUMERO_SERIE, S.ID_NFCOMPRA, E.NFE_NUMERO, E.NFE_DTEMISSAO, N.NFS_IDNFSAIDA, "
    "N.NFS_SERIE, N.NFS_DTEMISSAO\r\n"
    "from TBPRODUTO_NUMSERIE S\r\n"
    "left join TBNFENTRADA E on E.NFE_IDNFENTRADA = S.ID_NFCOMPRA\r\n"
    "left join TBNFSAIDA N on N.NFS_SERIE = S.ID_NFVENDA_SERIE and N.NFS_IDNFSAIDA = "
    "S.ID_NFVENDA\r\n"
    "where S.ID_PRODUTO = :PROD_IDPRODUTO\r\n"
    "order by S.NUMERO_SERIE";

// Takes no period: it shows the quantities as they stand in the table. The key in the ordering
// keeps rows of equal colour and size in a fixed order.
const char* const kGrade =
    "select COR, TAMANHO, QT_ENTRADAS, QT_SAIDAS, QT_ESTOQUE from TB_PRODUTO_GRADE where "
    "ID_PRODUTO = :idProduto order by COR, TAMANHO, ID_GRADE";

}  // namespace

QString SQLHistoricoProduto(int Visao) {
    // The position in this array is the view number, so the order must follow
    // TVisaoHistoricoProduto: 3 gives kMovimentoValorizado. A new view needs its text here, a
    // higher limit below and a case in ConsultarHistoricoProduto.
    static const char* const textos[] = {kMovimentos,          kCompras,      kVendas,
                                         kMovimentoValorizado, kNumerosSerie, kGrade};
    // Checked before the array is indexed, so a number such as -1 or 6 ends in an exception and
    // not in a read outside it.
    if (Visao < 0 || Visao > 5)
        throw framework::EArgumentException(
            QStringLiteral("Visão de histórico %1 inexistente.").arg(Visao));
    return QString::fromUtf8(textos[Visao]);
}

void ConsultarHistoricoProduto(Connection& Conexao, platform::db::MemoryTable& Destino, int Visao,
                               int Produto, const QString& Tipo, const QDate& Inicio,
                               const QDate& Fim) {
    // Resolved before the try, so an invalid view number throws without running a query and
    // without closing the caller's connection.
    const QString sql = SQLHistoricoProduto(Visao);
    try {
        Query q(Conexao);
        q.SetSQL(sql);
        // The cast is always to a declared view, because SQLHistoricoProduto has already refused
        // any other number.
        switch (TVisaoHistoricoProduto(Visao)) {
            case TVisaoHistoricoProduto::vhMovimentos:
            case TVisaoHistoricoProduto::vhCompras:
            case TVisaoHistoricoProduto::vhVendas:
                // These three statements use the same parameter names, so they share one binding.
                // The sales text repeats each name in all three parts of its union, yet each is
                // set once.
                q.ParamByName("PROD_IDPRODUTO").SetValue(Produto);
                q.ParamByName("DTINI").SetValue(Inicio);
                q.ParamByName("DTFIM").SetValue(Fim);
                break;
            case TVisaoHistoricoProduto::vhMovimentoValorizado:
                // Bound by position, so the list must keep the order in which the block declares
                // its parameters: product, start, end, type. The type is cut to one character to
                // fit the declared char(1).
                q.SetParamValues({Produto, Inicio, Fim, Tipo.left(1)});
                break;
            case TVisaoHistoricoProduto::vhNumerosSerie:
                q.ParamByName("PROD_IDPRODUTO").SetValue(Produto);
                break;
            case TVisaoHistoricoProduto::vhGrade:
                q.ParamByName("idProduto").SetValue(Produto);
                break;
        }
        q.Open();
        // Copied before the query and the connection close, so Destino does not depend on either
        // afterwards.
        Destino.CopyFrom(q);
        q.Close();
    } catch (...) {
        // An error takes the same way out as success: the connection is closed, then the original
        // exception goes on.
        Conexao.Close();
        throw;
    }
    Conexao.Close();
}

// Only stores the definition; nothing is connected until one of the two queries is called.
TConsultaMovimentoFireDAC::TConsultaMovimentoFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

// Loads the four filter lists one after the other through a single connection and a single query
// object.
TOpcoesMovimento TConsultaMovimentoFireDAC::ConsultarOpcoes() {
    // Declared before the query that uses it, so that the query is destroyed first and the
    // connection last.
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    TOpcoesMovimento opcoes;
    Query q(*conexao);
    // Each statement passed here must select an integer code first and a text second. The query is
    // closed at the end because the next list reopens the same object.
    const auto ler = [&q](const QString& sql, QVector<TOpcaoMovimento>& destino) {
        q.Open(sql);
        while (!q.Eof()) {
            destino.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
            q.Next();
        }
        q.Close();
    };
    // The code in the ordering gives products with the same description a fixed order.
    ler(QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO from TBPRODUTO order by "
                       "PROD_DESCRICAO, PROD_IDPRODUTO"),
        opcoes.Produtos);
    ler(QStringLiteral("select MAR_IDMARCA, MAR_DESCRICAO from TBMARCA order by MAR_DESCRICAO"),
        opcoes.Marcas);
    ler(QStringLiteral("select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from TBDEPARTAMENTO order by "
                       "DEP_DESCRICAO"),
        opcoes.Departamentos);
    ler(QStringLiteral("select SEC_IDSECAO, SEC_DESCRICAO from TBSECAO order by SEC_DESCRICAO"),
        opcoes.Secoes);
    return opcoes;
}

// Reads the heading from company 1 and then the totals per product. Without that company the
// report stops before any movement is read.
TDadosMovimento TConsultaMovimentoFireDAC::Consultar(const TPeriodoMovimento& Periodo) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    TDadosMovimento dados;
    Query q(*conexao);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO "
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Tested before the fields are read, since an empty result has no current row to take them
    // from.
    if (q.Eof())
        throw platform::base::EErro(kEmpresaNaoEncontrada);
    dados.RazaoSocial = q.Fields(0).AsString();
    dados.Endereco = q.Fields(1).AsString();
    dados.Numero = q.Fields(2).AsString();
    dados.Complemento = q.Fields(3).AsString();
    q.Close();

    // Fixed conditions, each only when its filter is set; the values are bound.
    QString filtros;
    // Only the dates are passed, so the times in the period have no effect. The list holds one
    // value per parameter name, in the order in which the names first appear in the statement,
    // although both halves of the union repeat them.
    QVariantList valores{Periodo.Inicio.date(), Periodo.Fim.date()};
    // Text and value of a filter are added in the same step, so the order of this array keeps the
    // two in line; a new filter must bring both.
    const struct {
        int valor;
        const char* condicao;
    } opcionais[] = {{Periodo.Produto, " and P.PROD_IDPRODUTO = :PRODUTO"},
                     {Periodo.Marca, " and P.PROD_IDMARCA = :MARCA"},
                     {Periodo.Departamento, " and P.PROD_IDDEPARTAMENTO = :DEPARTAMENTO"},
                     {Periodo.Secao, " and P.PROD_IDSECAO = :SECAO"}};
    for (const auto& o : opcionais) {
        // Zero or less means no filter. With brand 7 and section 2 only, two conditions are added
        // and the values become start, end, 7, 2.
        if (o.valor > 0) {
            filtros += QString::fromLatin1(o.condicao);
            valores.append(o.valor);
        }
    }
    // Template for one half of the union: %1 and %2 are the entry and exit expressions, of which
    // one is the quantity and the other a zero, and %3 is the movement type. The zero is cast to a
    // numeric so that it has a declared decimal type in the union.
    const QString parte = QStringLiteral(
        "select P.PROD_IDPRODUTO as PRODUTO, P.PROD_DESCRICAO as DESCRICAO, %1 as ENTRADAS, %2 "
        "as SAIDAS from TBESTOQUE E inner join TBPRODUTO P on P.PROD_IDPRODUTO = "
        "E.EST_IDPRODUTO where E.EST_TIPO = '%3' and E.EST_DATA between :dt_inicial and "
        ":dt_final");
    // Exits and entries are selected separately, with the same filters, and then summed: a product
    // with entries of 10 and exits of 4 becomes one row holding both. A product without movement
    // in the period does not appear.
    const QString sql =
        QStringLiteral(
            "select PRODUTO, DESCRICAO, sum(ENTRADAS) as ENTRADAS, sum(SAIDAS) as SAIDAS "
            "from (\r\n") +
        parte.arg("cast(0 as numeric(18, 4))", "E.EST_QUANTIDADE", "S") + filtros +
        QStringLiteral("\r\nunion all\r\n") +
        parte.arg("E.EST_QUANTIDADE", "cast(0 as numeric(18, 4))", "E") + filtros +
        QStringLiteral("\r\n) group by PRODUTO, DESCRICAO order by ") +
        (Periodo.Ordem != 0 ? QStringLiteral("DESCRICAO, PRODUTO") : QStringLiteral("PRODUTO"));
    q.Open(sql, valores);
    while (!q.Eof()) {
        // Filled by position, so the selected columns must keep the field order of TItemMovimento:
        // code, description, entries, exits.
        dados.Itens.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(),
                            q.Fields(2).AsCurrency(), q.Fields(3).AsCurrency()});
        q.Next();
    }
    q.Close();
    return dados;
}

// The first failed check stops the call before the query runs. Dados is assigned only after
// Consultar returns, so on any error it keeps its previous content.
void ConsultarMovimentoValidado(IConsultaMovimento& Consulta, const TPeriodoMovimento& Periodo,
                                TDadosMovimento& Dados) {
    using framework::EArgumentException;
    if (!Periodo.Inicio.isValid())
        throw EArgumentException(QStringLiteral("Informe a data inicial."));
    if (!Periodo.Fim.isValid())
        throw EArgumentException(QStringLiteral("Informe a data final."));
    // Compares dates without times, just as Consultar uses them: 18:00 to 08:00 on the same day is
    // accepted and covers that whole day.
    if (Periodo.Inicio.date() > Periodo.Fim.date())
        throw EArgumentException(
            QStringLiteral("A data final deve ser igual ou posterior à inicial."));
    // Allows only 0 and 1. Consultar itself would take any value other than 0 as ordering by
    // description.
    if (Periodo.Ordem < 0 || Periodo.Ordem >= 2)
        throw EArgumentException(QStringLiteral("Selecione a ordenação."));
    Dados = Consulta.Consultar(Periodo);
}

}  // namespace products
