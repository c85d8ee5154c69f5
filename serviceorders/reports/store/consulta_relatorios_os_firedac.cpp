/*
 * Runs the database queries behind three service order reports: the order listing, the product and
 * service lines, and the objects. A Consultar call clears the result, opens its own connection
 * from FDefinicao, reads the company header, runs one SELECT and copies the rows in the order the
 * SQL returns them. The SQL text and its value list are built from matching pieces, a period part,
 * the shared conditions and then any extra ones; both must be joined in the same order, since the
 * values carry no names. Nothing but the connection definition is kept between calls.
 */
#include "serviceorders/reports/store/consulta_relatorios_os_firedac.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "platform/db/query.h"

#include <memory>

namespace serviceorders {

using platform::db::Query;

namespace {

// Works through the connection q already holds, so it can run before q has a statement open, and
// copies four header fields into the report's own company type.
void LerEmpresa(Query& q, TEmpresaRelatorioOS& e) {
    const framework::TCabecalhoEmpresaRelatorio empresa =
        framework::LerCabecalhoEmpresa(q.ConnectionRef());
    e.RazaoSocial = empresa.RazaoSocial;
    e.Endereco = empresa.Endereco;
    e.Numero = empresa.Numero;
    e.Complemento = empresa.Complemento;
}

// Keeps a NULL column as an invalid QVariant, so a report can tell a missing date or amount from a
// real one; an order without a closing date arrives with a null Fechamento.
QVariant V(Query& q, const char* c) {
    const auto& f = q.FieldByName(QString::fromLatin1(c));
    return f.IsNull() ? QVariant() : f.Value();
}
QString T(Query& q, const char* c) {
    return q.FieldByName(QString::fromLatin1(c)).AsString();
}
int I(Query& q, const char* c) {
    return q.FieldByName(QString::fromLatin1(c)).AsInteger();
}

// The conditions the three reports share, over the order O; the values in the statement's
// order.
const QString kCondicoes = QStringLiteral(
    "  and (:TODASSITUACOES = 1 or O.SITUACAO = :SITUACAO)\r\n"
    "  and (:TODOSPAGAMENTOS = 1 or O.APRAZO = :PAGAMENTO)\r\n"
    "  and (:TODOSCLIENTES = 1 or O.ID_CLIENTE = :CLIENTE)\r\n"
    "  and (:TODOSATENDENTES = 1 or O.ID_USUARIO = :ATENDENTE)\r\n"
    "  and (:TODOSTECNICOS = 1 or O.ID_TECNICO = :TECNICO)\r\n");

// Yields ten values, a switch and a value for each of the five conditions in kCondicoes, and must
// follow any change of order there. A switch of 1 makes its condition true whatever the value; an
// empty code or an id of 0 sets it. With Cliente = 6 and no other restriction the switches are 1,
// 1, 0, 1, 1, so only O.ID_CLIENTE = 6 is tested.
QVariantList ValoresCondicoes(const TFiltroListagemOS& f) {
    const QString s = CodigoSituacaoOS(f.Situacao), p = CodigoPagamentoOS(f.Pagamento);
    return {s.isEmpty() ? 1 : 0,    s,         p.isEmpty() ? 1 : 0,      p,
            f.Cliente == 0 ? 1 : 0, f.Cliente, f.Atendente == 0 ? 1 : 0, f.Atendente,
            f.Tecnico == 0 ? 1 : 0, f.Tecnico};
}

// The period over an order's date (0 entry, 1 registration, 2 closing), both days included.
const QString kPeriodoOrdem = QStringLiteral(
    "where ((:P1 = 0 and cast(O.DT_ENTRADA as date) between :I1 and :F1)\r\n"
    "    or (:P2 = 1 and cast(O.DT_CADASTRO as date) between :I2 and :F2)\r\n"
    "    or (:P3 = 2 and cast(O.DT_FECHAMENTO as date) between :I3 and :F3))\r\n");

// Repeats the period number and the two dates for the three branches of kPeriodoOrdem, nine values
// in all. A branch can hold only when its constant equals Periodo: with Periodo = 2 the tests 2 =
// 0 and 2 = 1 fail and DT_FECHAMENTO decides. A NULL date never satisfies between, so orders
// without a closing date drop out there, and a Periodo outside 0 to 2 selects no order.
QVariantList ValoresPeriodo(const TFiltroListagemOS& f) {
    const QDate i = platform::base::TDateTimeToDate(f.Inicio);
    const QDate d = platform::base::TDateTimeToDate(f.Fim);
    return {f.Periodo, i, d, f.Periodo, i, d, f.Periodo, i, d};
}

}  // namespace

TConsultaListagemOSFireDAC::TConsultaListagemOSFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

void TConsultaListagemOSFireDAC::Consultar(const TFiltroListagemOS& F, TDadosListagemOS& Dados) {
    // Clearing first keeps rows of an earlier call out of the result, since the loop below only
    // appends.
    Dados = TDadosListagemOS();
    // Declared before q, which refers to it, so that q is destroyed first when the method ends or
    // throws.
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*c);
    LerEmpresa(q, Dados.Empresa);
    // Products and services are summed in separate subselects; joining both tables to the order
    // would multiply rows and inflate the sums, two items and three services giving six rows. The
    // inner join drops orders whose customer is not found, while the left joins keep orders
    // without an attendant or technician and give them an empty name.
    q.Open(QStringLiteral(
               "select O.ID_OSGERAL, C.CLI_RAZAOSOCIAL, O.DT_ENTRADA, O.DT_CADASTRO, "
               "O.DT_FECHAMENTO, coalesce(A.USU_NOME, '') as USUARIONOME, coalesce(T.USU_NOME, "
               "'') as TECNICONOME, cast(case O.SITUACAO when 'A' then 'Aberto' when 'E' then "
               "'Entregue' when 'F' then 'Fechado' when 'C' then 'Cancelado' end as varchar(9)) "
               "as SITUACAO_DESCR, "
               "cast(coalesce((select sum(I.VL_TOTAL) from TB_OSGERAL_ITEM I where I.ID_OSGERAL "
               "= O.ID_OSGERAL), 0) as numeric(18, 4)) as VL_TTITEM, "
               "cast(coalesce((select sum(S.VL_TOTAL) from TB_OSGERAL_SERVICO S where "
               "S.ID_OSGERAL = O.ID_OSGERAL), 0) as numeric(18, 4)) as VL_TTSERVICO\r\n"
               "from TB_OSGERAL O join TBCLIENTE C on C.CLI_IDCLIENTE = O.ID_CLIENTE\r\n"
               "left join TBUSUARIO A on A.USU_IDUSUARIO = O.ID_USUARIO\r\n"
               "left join TBUSUARIO T on T.USU_IDUSUARIO = O.ID_TECNICO\r\n") +
               kPeriodoOrdem + kCondicoes +
               QStringLiteral("order by C.CLI_RAZAOSOCIAL, O.ID_OSGERAL"),
           ValoresPeriodo(F) + ValoresCondicoes(F));
    for (; !q.Eof(); q.Next()) {
        TItemListagemOS i;
        i.Ordem = I(q, "ID_OSGERAL");
        i.Cliente = T(q, "CLI_RAZAOSOCIAL");
        i.Situacao = T(q, "SITUACAO_DESCR");
        i.Atendente = T(q, "USUARIONOME");
        i.Tecnico = T(q, "TECNICONOME");
        i.Entrada = V(q, "DT_ENTRADA");
        i.Cadastro = V(q, "DT_CADASTRO");
        i.Fechamento = V(q, "DT_FECHAMENTO");
        // Read as currency without a null test, because coalesce in the SQL turns the sum of an
        // order with no lines into 0.
        i.ValorProdutos = q.FieldByName(QStringLiteral("VL_TTITEM")).AsCurrency();
        i.ValorServicos = q.FieldByName(QStringLiteral("VL_TTSERVICO")).AsCurrency();
        Dados.Itens.append(i);
    }
}

TConsultaItensOSFireDAC::TConsultaItensOSFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

// Independent of period and conditions; it takes its own connection, so it may be called before or
// after Consultar.
QList<TProdutoFiltroItensOS> TConsultaItensOSFireDAC::ListarProdutos() {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*c);
    q.Open(QStringLiteral(
        "select PROD_IDPRODUTO, PROD_DESCRICAO from VW_PRODUTO_BUSCA order by PROD_DESCRICAO"));
    QList<TProdutoFiltroItensOS> r;
    for (; !q.Eof(); q.Next())
        r.append({I(q, "PROD_IDPRODUTO"), T(q, "PROD_DESCRICAO")});
    return r;
}

// Rows are lines, not orders: an order with two products and one service comes back three times,
// and an order with no lines not at all.
void TConsultaItensOSFireDAC::Consultar(const TFiltroItensOS& F, TDadosItensOS& Dados) {
    Dados = TDadosItensOS();
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*c);
    LerEmpresa(q, Dados.Empresa);
    const QString tipo = F.Tipo == TTipoItensOS::tiProdutos   ? QStringLiteral("P")
                         : F.Tipo == TTipoItensOS::tiServicos ? QStringLiteral("S")
                                                              : QString();
    // The union tags product lines with P and service lines with S, so one test on L.TIPO can pick
    // a kind. Union all keeps identical lines, which a plain union would merge. The four extra
    // values come last, as their conditions do: services of product 101 give 0, S, 0, 101.
    q.Open(QStringLiteral(
               "select L.ID_OSGERAL, L.ID_PRODUTO, L.ID_UNIDADE, L.QUANTIDADE, L.VL_UNITARIO, "
               "L.VL_TOTAL, P.PROD_DESCRICAO, O.ID_CLIENTE, C.CLI_RAZAOSOCIAL, "
               "cast(case O.SITUACAO when 'A' then 'ABERTA' when 'F' then 'FECHADA' when 'C' "
               "then 'CANCELADA' end as varchar(9)) as SITUACAO_DESCR, "
               "cast(case O.APRAZO when 'S' then 'A PRAZO' when 'N' then 'A VISTA' end as "
               "varchar(7)) as STATUS_DESCR\r\n"
               "from (select ID_OSGERAL, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO, "
               "VL_TOTAL, cast('P' as char(1)) as TIPO from TB_OSGERAL_ITEM union all select "
               "ID_OSGERAL, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO, VL_TOTAL, "
               "cast('S' as char(1)) from TB_OSGERAL_SERVICO) L\r\n"
               "join TB_OSGERAL O on O.ID_OSGERAL = L.ID_OSGERAL\r\n"
               "join TBPRODUTO P on P.PROD_IDPRODUTO = L.ID_PRODUTO\r\n"
               "join TBCLIENTE C on C.CLI_IDCLIENTE = O.ID_CLIENTE\r\n") +
               kPeriodoOrdem + kCondicoes +
               QStringLiteral("  and (:TODOSTIPOS = 1 or L.TIPO = :TIPO)\r\n"
                              "  and (:TODOSPRODUTOS = 1 or L.ID_PRODUTO = :PRODUTO)\r\n"
                              "order by P.PROD_DESCRICAO, L.ID_OSGERAL"),
           ValoresPeriodo(F) + ValoresCondicoes(F) +
               QVariantList{tipo.isEmpty() ? 1 : 0, tipo, F.Produto == 0 ? 1 : 0, F.Produto});
    for (; !q.Eof(); q.Next()) {
        TItemItensOS i;
        i.Produto = I(q, "ID_PRODUTO");
        i.Descricao = T(q, "PROD_DESCRICAO");
        i.Unidade = T(q, "ID_UNIDADE");
        // Quantity and amounts stay variants with NULL preserved, unlike the currency sums of the
        // listing.
        i.Quantidade = V(q, "QUANTIDADE");
        i.ValorUnitario = V(q, "VL_UNITARIO");
        i.ValorTotal = V(q, "VL_TOTAL");
        i.Cliente = I(q, "ID_CLIENTE");
        i.RazaoSocial = T(q, "CLI_RAZAOSOCIAL");
        i.Ordem = I(q, "ID_OSGERAL");
        i.Situacao = T(q, "SITUACAO_DESCR");
        i.Pagamento = T(q, "STATUS_DESCR");
        Dados.Itens.append(i);
    }
}

TConsultaObjetosOSFireDAC::TConsultaObjetosOSFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

void TConsultaObjetosOSFireDAC::Consultar(const TFiltroObjetosOS& F, TDadosObjetosOS& Dados) {
    Dados = TDadosObjetosOS();
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*c);
    LerEmpresa(q, Dados.Empresa);
    const QDate i = platform::base::TDateTimeToDate(F.Inicio);
    const QDate d = platform::base::TDateTimeToDate(F.Fim);
    // Has its own period text because the numbers select other dates here: 0 is registration, 1
    // closing and 2 the delivery date in B, the object's row, not a date of the order. The values
    // keep the shape of ValoresPeriodo, number, start and end three times, followed by the shared
    // conditions, which still apply to the order O.
    q.Open(QStringLiteral(
               "select B.ID_CLIENTE_OBJETO, B.DT_ENTREGA, B.PROBLEMA, B.OBSERVACAO_ENTREGA, "
               "CO.DESCRICAO, CO.NU_SERIE, CO.MODELO, CO.IDENTIFICADOR, O.ID_OSGERAL, "
               "O.DT_CADASTRO\r\n"
               "from TB_OSGERAL_OBJETO B\r\n"
               "join TB_CLIENTE_OBJETO CO on CO.ID_CLIENTE_OBJETO = B.ID_CLIENTE_OBJETO\r\n"
               "join TB_OSGERAL O on O.ID_OSGERAL = B.ID_OSGERAL\r\n"
               "where ((:P1 = 0 and cast(O.DT_CADASTRO as date) between :I1 and :F1)\r\n"
               "    or (:P2 = 1 and cast(O.DT_FECHAMENTO as date) between :I2 and :F2)\r\n"
               "    or (:P3 = 2 and cast(B.DT_ENTREGA as date) between :I3 and :F3))\r\n") +
               kCondicoes + QStringLiteral("order by CO.DESCRICAO, O.ID_OSGERAL"),
           QVariantList{F.Periodo, i, d, F.Periodo, i, d, F.Periodo, i, d} + ValoresCondicoes(F));
    for (; !q.Eof(); q.Next()) {
        TItemObjetosOS o;
        o.Codigo = I(q, "ID_CLIENTE_OBJETO");
        o.Ordem = I(q, "ID_OSGERAL");
        o.Descricao = T(q, "DESCRICAO");
        o.Serie = T(q, "NU_SERIE");
        o.Modelo = T(q, "MODELO");
        o.Identificador = T(q, "IDENTIFICADOR");
        o.Cadastro = V(q, "DT_CADASTRO");
        o.Entrega = V(q, "DT_ENTREGA");
        o.Problema = T(q, "PROBLEMA");
        o.ObservacaoEntrega = T(q, "OBSERVACAO_ENTREGA");
        Dados.Itens.append(o);
    }
}

}  // namespace serviceorders
