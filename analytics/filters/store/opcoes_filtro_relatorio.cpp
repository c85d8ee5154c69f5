/*
 * Loads the choices for the report filters as pairs of code and description. The filter type
 * selects one SQL statement, and Ler runs it on a connection created for that call and collects
 * the rows. Products go through ListarProdutosFiltroRelatorio, which can also be called directly,
 * and are then converted to the common option type.
 */
#include "analytics/filters/store/opcoes_filtro_relatorio.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

namespace {

// The rows of a query of code and description.
template <class T>
QVector<T> Ler(const QString& Definicao, const QString& sql, const QVariantList& valores = {}) {
    // The connection is declared before the query that refers to it, so it is destroyed after it.
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::Query q(*conexao);
    q.Open(sql, valores);
    QVector<T> r;
    while (!q.Eof()) {
        // Fields are read by position, so each statement must select the code first and the
        // description second, and T must accept them in that order. No rows gives an empty vector.
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
        q.Next();
    }
    return r;
}

}  // namespace

QVector<TOpcaoFiltroVendasProduto> ListarOpcoesFiltroVendasProduto(const QString& Definicao,
                                                                   TTipoFiltroVendasProduto Tipo,
                                                                   int Departamento) {
    using T = TOpcaoFiltroVendasProduto;
    switch (Tipo) {
        case TTipoFiltroVendasProduto::fvpDepartamento:
            return Ler<T>(Definicao, QStringLiteral("select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from "
                                                    "TBDEPARTAMENTO order by DEP_DESCRICAO"));
        case TTipoFiltroVendasProduto::fvpSecao:
            // Sections depend on a department. A negative number means an empty list without
            // touching the database, while 0 is still queried; the other filter types ignore this
            // argument.
            if (Departamento < 0)
                return {};
            return Ler<T>(
                Definicao,
                QStringLiteral("select SEC_IDSECAO, SEC_DESCRICAO from TBSECAO where "
                               "SEC_IDDEPARTAMENTO = :Departamento order by SEC_DESCRICAO"),
                {Departamento});
        case TTipoFiltroVendasProduto::fvpMarca:
            return Ler<T>(Definicao,
                          QStringLiteral("select MAR_IDMARCA, MAR_DESCRICAO from TBMARCA "
                                         "order by MAR_DESCRICAO"));
        case TTipoFiltroVendasProduto::fvpFinalizadora:
            return Ler<T>(Definicao, QStringLiteral("select FIN_IDFINALIZADORA, FIN_DESCRICAO from "
                                                    "TBFINALIZADORA order by FIN_DESCRICAO"));
        case TTipoFiltroVendasProduto::fvpCliente:
            return Ler<T>(Definicao, QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from "
                                                    "TBCLIENTE order by CLI_RAZAOSOCIAL"));
        case TTipoFiltroVendasProduto::fvpProduto: {
            // The product list has its own element type, so code and description are copied over
            // in the order the query returned.
            QVector<T> r;
            for (const TProdutoFiltroRelatorio& p : ListarProdutosFiltroRelatorio(Definicao))
                r.append({p.Codigo, p.Descricao});
            return r;
        }
        case TTipoFiltroVendasProduto::fvpVendedor:
            // Lists active users whose type is not 'O'. In SQL a null type fails the <> test as
            // well, so such users are left out.
            return Ler<T>(Definicao,
                          QStringLiteral("select USU_IDUSUARIO, USU_NOME from TBUSUARIO "
                                         "where USU_ATIVO = 'S' and USU_TIPO <> 'O' order "
                                         "by USU_NOME"));
    }
    return {};
}

QVector<TProdutoFiltroRelatorio> ListarProdutosFiltroRelatorio(const QString& Definicao) {
    // The code is the second sort key, so products with equal descriptions keep a fixed order: of
    // two named alike, code 7 comes before code 12.
    return Ler<TProdutoFiltroRelatorio>(
        Definicao, QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO from VW_PRODUTO_BUSCA "
                                  "where PROD_ATIVO = 'S' order by PROD_DESCRICAO, "
                                  "PROD_IDPRODUTO"));
}

}  // namespace analytics
