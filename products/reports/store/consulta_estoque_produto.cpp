/*
 * Builds and runs the select behind the stock report. ModeloEstoque settles which of three sources
 * is read: the colour and size grid, the pre-sale view or the product view. SQL wraps the source
 * as E, adds the filters and the order, and collects the values to bind; Consultar runs it and
 * reads just the columns that source has. Both derive the layout from the same filters, so a
 * column added to or dropped from a source must be changed in both.
 */
#include "products/reports/store/consulta_estoque_produto.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace products {

using platform::base::Currency;
using platform::db::Query;

namespace {

// The situation's condition on the balance SALDO of the source.
QString CondicaoSituacao(TSituacaoEstoque s) {
    // Each text starts with " and", which works because every source ends in "where 1 = 1".
    // seTodos adds nothing and gets the empty string at the end.
    switch (s) {
        case TSituacaoEstoque::seNegativo:
            return QStringLiteral(" and E.SALDO < 0");
        case TSituacaoEstoque::sePositivo:
            return QStringLiteral(" and E.SALDO > 0");
        case TSituacaoEstoque::seZerado:
            return QStringLiteral(" and E.SALDO = 0");
        case TSituacaoEstoque::seAbaixoMinimo:
            // A minimum of 0 counts as not set, and a balance equal to the minimum is included:
            // minimum 5 with balance 5 is listed, minimum 0 with balance -2 is not.
            return QStringLiteral(" and E.PROD_ESTMINIMO > 0 and E.SALDO <= E.PROD_ESTMINIMO");
        case TSituacaoEstoque::seAcimaMaximo:
            // Without the test above 0, each product with no maximum and a balance of 0 or more
            // would be listed.
            return QStringLiteral(" and E.PROD_ESTMAXIMO > 0 and E.SALDO >= E.PROD_ESTMAXIMO");
        case TSituacaoEstoque::sePreVenda:
            // Only the pre-sale view has these columns. ModeloEstoque tests this situation before
            // the format, so the condition never meets another source.
            return QStringLiteral(
                " and E.PROD_QUANT_PEDIDOS + E.PROD_QUANT_CONDICIONAL + E.PROD_QUANT_ORCAMENTO > "
                "0");
        case TSituacaoEstoque::seTodos:
            break;
    }
    return QString();
}

// A null date becomes an invalid QDateTime, which the report line takes as never; otherwise the
// time is dropped and midnight is used.
QDateTime DataOuNula(const platform::db::Field& f) {
    return f.IsNull() ? QDateTime() : QDateTime(f.AsDate(), QTime(0, 0));
}

}  // namespace

// Valores receives one value per marker, in the order the markers appear in the text, so the
// caller passes it empty.
QString TConsultaRelatorioEstoqueProdutoFireDAC::SQL(const TFiltrosEstoqueProduto& f,
                                                     QVariantList& Valores) {
    const TModeloEstoque modelo = ModeloEstoque(f);
    QString sql;
    // Each source as a derived table E with the same names, so the conditions are shared.
    if (modelo == TModeloEstoque::Grade) {
        // One row per colour and size. SALDO is the balance of that row, while the minimum and
        // maximum are those of the whole product.
        sql = QStringLiteral(
            "select E.* from (select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_IDUNIDADE, "
            "P.PROD_ESTMINIMO, P.PROD_ESTMAXIMO, G.COR, G.TAMANHO, G.QT_ESTOQUE as SALDO, "
            "P.PROD_ATIVO, P.PROD_IDMARCA, P.PROD_IDDEPARTAMENTO, P.PROD_IDSECAO from "
            "TB_PRODUTO_GRADE G inner join TBPRODUTO P on P.PROD_IDPRODUTO = G.ID_PRODUTO) E "
            "where 1 = 1");
    } else if (modelo == TModeloEstoque::PreVenda) {
        sql = QStringLiteral(
            "select E.* from (select V.PROD_IDPRODUTO, V.PROD_DESCRICAO, V.PROD_ESTOQUE as SALDO, "
            "V.PROD_QUANT_PEDIDOS, V.PROD_QUANT_CONDICIONAL, V.PROD_QUANT_ORCAMENTO, "
            "V.PRD_QUANT_CALCULADA, V.PROD_IDMARCA, V.PROD_IDDEPARTAMENTO, V.PROD_IDSECAO from "
            "VW_ESTOQUE_PREVENDA V) E where 1 = 1");
    } else {
        // Here the balance is computed: 12 in and 5 out give 7.
        sql = QStringLiteral(
            "select E.* from (select V.PROD_IDPRODUTO, V.PROD_DESCRICAO, V.PROD_REFERENCIA, "
            "V.PROD_IDUNIDADE, V.PROD_DEPARTAMENTO, V.PROD_SECAO, V.PROD_QTENTRADAS, "
            "V.PROD_QTSAIDAS, V.PROD_QTENTRADAS - V.PROD_QTSAIDAS as SALDO, V.PROD_ESTMINIMO, "
            "V.PROD_ESTMAXIMO, V.PROD_VLRCOMPRA, V.PROD_VLRUNITARIO, V.PROD_ULTIMACOMPRA, "
            "V.PROD_ULTIMAVENDA, V.PROD_UTILIZA3DECIMAIS, V.PROD_ATIVO, V.PROD_IDMARCA, "
            "V.PROD_IDDEPARTAMENTO, V.PROD_IDSECAO from VWPRODUTO V) E where 1 = 1");
    }
    sql += CondicaoSituacao(f.Situacao);
    // The pre-sale view has no active flag.
    if (f.SomenteAtivos && modelo != TModeloEstoque::PreVenda)
        sql += QStringLiteral(" and E.PROD_ATIVO = 'S'");
    // Condition and value sit side by side and are added together, which keeps text and values in
    // step. With Marca 0, Departamento 3 and Secao 7, two conditions are added and Valores gets 3
    // and 7.
    const struct {
        int valor;
        const char* condicao;
    } opcionais[] = {{f.Marca, " and E.PROD_IDMARCA = :MARCA"},
                     {f.Departamento, " and E.PROD_IDDEPARTAMENTO = :DEPARTAMENTO"},
                     {f.Secao, " and E.PROD_IDSECAO = :SECAO"}};
    for (const auto& o : opcionais)
        if (o.valor > 0) {
            sql += QString::fromLatin1(o.condicao);
            Valores.append(o.valor);
        }
    // PROD_VLRUNITARIO exists only in the product view; the grid does not use this order and the
    // pre-sale branch skips it when sorting by value.
    const QString ordem = f.Ordem == TOrdemEstoque::oeCodigo  ? QStringLiteral("E.PROD_IDPRODUTO")
                          : f.Ordem == TOrdemEstoque::oeValor ? QStringLiteral("E.PROD_VLRUNITARIO")
                                                              : QStringLiteral("E.PROD_DESCRICAO");
    // Ordem has no effect on the grid. The product view sorts by department and section first,
    // whether or not Agrupar is set, and adds their codes after the names so that two departments
    // of the same name do not mix.
    if (modelo == TModeloEstoque::Grade)
        sql += QStringLiteral(" order by E.PROD_DESCRICAO, E.COR, E.TAMANHO, E.PROD_IDPRODUTO");
    else if (modelo == TModeloEstoque::PreVenda) {
        // By sale value the pre-sale lines come as the view gives them.
        if (f.Ordem != TOrdemEstoque::oeValor)
            sql += QStringLiteral(" order by ") + ordem;
    } else
        sql += QStringLiteral(
                   " order by E.PROD_DEPARTAMENTO, E.PROD_IDDEPARTAMENTO, E.PROD_SECAO, "
                   "E.PROD_IDSECAO, ") +
               ordem;
    return sql;
}

TDadosEstoqueProduto TConsultaRelatorioEstoqueProdutoFireDAC::Consultar(
    const TFiltrosEstoqueProduto& f) {
    const TModeloEstoque modelo = ModeloEstoque(f);
    QVariantList valores;
    const QString sql = SQL(f, valores);
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const framework::TCabecalhoEmpresaRelatorio e = framework::LerCabecalhoEmpresa(*conexao);
    // Filled by position, so the order must match the fields of TDadosEstoqueProduto.
    TDadosEstoqueProduto d{e.RazaoSocial, e.Endereco, e.Numero, e.Complemento, {}};
    Query q(*conexao);
    q.Open(sql, valores);
    // Both helpers hold a reference to q and read its current row, so their results change with
    // each Next.
    const auto texto = [&q](const char* campo) {
        return q.FieldByName(QString::fromLatin1(campo)).AsString();
    };
    const auto numero = [&q](const char* campo) {
        return q.FieldByName(QString::fromLatin1(campo)).AsFloat();
    };
    while (!q.Eof()) {
        // A new line for each row: fields that the source lacks keep their zero or empty defaults.
        TLinhaEstoqueProduto l;
        l.Codigo = q.FieldByName(QStringLiteral("PROD_IDPRODUTO")).AsInteger();
        l.Descricao = texto("PROD_DESCRICAO");
        l.Saldo = numero("SALDO");
        // The pre-sale view is selected without unit, minimum or maximum, so these are read only
        // in the other branch.
        if (modelo == TModeloEstoque::PreVenda) {
            l.QuantidadePedidos = numero("PROD_QUANT_PEDIDOS");
            l.QuantidadeCondicionais = numero("PROD_QUANT_CONDICIONAL");
            l.QuantidadeOrcamentos = numero("PROD_QUANT_ORCAMENTO");
            // The projected stock comes ready from the view and is not recomputed from the three
            // quantities.
            l.EstoqueProjetado = numero("PRD_QUANT_CALCULADA");
        } else {
            l.Unidade = texto("PROD_IDUNIDADE").trimmed();
            l.EstoqueMinimo = numero("PROD_ESTMINIMO");
            l.EstoqueMaximo = numero("PROD_ESTMAXIMO");
            if (modelo == TModeloEstoque::Grade) {
                l.Cor = texto("COR");
                l.Tamanho = texto("TAMANHO");
            } else {
                l.Referencia = texto("PROD_REFERENCIA");
                l.Departamento = texto("PROD_DEPARTAMENTO");
                l.Secao = texto("PROD_SECAO");
                l.Entradas = numero("PROD_QTENTRADAS");
                l.Saidas = numero("PROD_QTSAIDAS");
                l.ValorCompra = q.FieldByName(QStringLiteral("PROD_VLRCOMPRA")).AsCurrency();
                l.ValorVenda = q.FieldByName(QStringLiteral("PROD_VLRUNITARIO")).AsCurrency();
                // The stock values on the exact balance.
                const Currency saldo = q.FieldByName(QStringLiteral("SALDO")).AsCurrency();
                // Uses the Currency balance rather than l.Saldo, which is a double and could bring
                // binary rounding into money. A negative balance gives a negative total: -2 at
                // 10.00 is -20.00.
                l.TotalCompra = saldo * l.ValorCompra;
                l.TotalVenda = saldo * l.ValorVenda;
                l.UltimaCompra = DataOuNula(q.FieldByName(QStringLiteral("PROD_ULTIMACOMPRA")));
                l.UltimaVenda = DataOuNula(q.FieldByName(QStringLiteral("PROD_ULTIMAVENDA")));
                l.UsaTresDecimais = texto("PROD_UTILIZA3DECIMAIS") == QLatin1String("S");
            }
        }
        d.Linhas.append(l);
        q.Next();
    }
    // Tested after the loop, once the query has run; the exception then destroys the query before
    // the connection, in reverse order of declaration.
    if (d.Linhas.isEmpty())
        throw framework::EInvalidOpException(mensagens_estoque::kNenhumProduto);
    return d;
}

TOpcoesListagemProduto TConsultaRelatorioEstoqueProdutoFireDAC::ConsultarOpcoes() {
    // Hands over to the product listing's query with the same connection definition, so the
    // options come from the database that the report reads.
    return TConsultaListagemProdutoFireDAC(FDefinicao).ConsultarOpcoes();
}

}  // namespace products
