/*
 * Reads the choices and small facts the order editor needs, each public function on a connection
 * it opens and drops itself. The list functions pass fixed statements to one helper, which reads a
 * result whole into a local table before it replaces the caller's, so the lists stay usable once
 * the connection is gone. The single-record functions bind the key as a parameter and treat a
 * missing row as a normal answer, not an error. Database errors are not caught here and reach the
 * caller.
 */
#include "serviceorders/general/store/catalogos_os_geral.h"

#include "platform/db/query.h"

#include <memory>

namespace serviceorders {

using platform::base::Currency;
using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// A user whose USU_TIPO is null is left out too, because in SQL a comparison with null is not
// true.
const QString kUsuarios = QStringLiteral(
    "select USU_IDUSUARIO, USU_NOME, USU_APELIDO from TBUSUARIO where USU_ATIVO = 'S' and "
    "USU_TIPO <> 'O' order by USU_NOME");
const QString kUnidades =
    QStringLiteral("select UNI_IDUNIDADE, UNI_DESCRICAO from TBUNIDADE order by UNI_IDUNIDADE");
const QString kProdutos = QStringLiteral(
    "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from VW_PRODUTO_BUSCA where "
    "PROD_ATIVO = 'S'");
// There is no filter on PROD_ATIVO here, unlike the products above, so which services are offered
// depends on the view alone.
const QString kServicos =
    QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from VW_SERVICO_BUSCA");
const QString kCartoes = QStringLiteral("select CRT_IDCARTAO, CRT_DESCRICAO from TBCARTAO");
const QString kBancos =
    QStringLiteral("select BAN_IDBANCO, BAN_APELIDO from TBBANCO order by BAN_DESCRICAO");
const QString kVeiculos = QStringLiteral("select TCAR_PLACA from TBTRANSPCARRO");
const QString kCondicoes = QStringLiteral(
    "select PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_QUANTPARCELAS, PRC_INTERVALO, "
    "PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA from TBPARCELAMENTO order by PRC_DESCRICAO");

// The common step: the query read whole, the target's fields recreated from the query's.
void Preencher(Query& q, const QString& sql, MemoryTable& destino) {
    // The result goes into the local table first. If Open or CopyFrom throws, the target has not
    // been touched and keeps its old fields and rows.
    q.Open(sql);
    MemoryTable t;
    t.CopyFrom(q);
    // Closing here lets the caller use the same Query for its next statement.
    q.Close();
    destino.Close();
    destino = t;
    // The user of the list starts on the first row, wherever the copy left the position.
    destino.First();
}

}  // namespace

void CarregarListasOrdemServicoGeral(TCatalogosOSGeral Catalogos, const QString& Definicao) {
    // The connection is declared before the query, so it is destroyed after it, also when an
    // exception leaves the function.
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    // The order matters on failure: if the services fail, users, units and products are already
    // new, while services, cards, banks and vehicles keep what they had.
    Preencher(q, kUsuarios, Catalogos.Usuarios);
    Preencher(q, kUnidades, Catalogos.Unidades);
    Preencher(q, kProdutos, Catalogos.Produtos);
    Preencher(q, kServicos, Catalogos.Servicos);
    Preencher(q, kCartoes, Catalogos.Cartoes);
    Preencher(q, kBancos, Catalogos.Bancos);
    Preencher(q, kVeiculos, Catalogos.Veiculos);
}

void CarregarProdutosEServicos(MemoryTable& Produtos, MemoryTable& Servicos,
                               const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    // One query on one connection serves both lists, one after the other.
    Query q(*conexao);
    Preencher(q, kProdutos, Produtos);
    Preencher(q, kServicos, Servicos);
}

void CarregarCondicoesParcelamento(MemoryTable& Destino, const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    Preencher(q, kCondicoes, Destino);
}

bool LerUnidadePrecoProduto(int Produto, QString& Unidade, Currency& Preco,
                            const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(QStringLiteral("select PROD_IDUNIDADE, PROD_VLRUNITARIO from TBPRODUTO where "
                          "PROD_IDPRODUTO = :PRODUTO"),
           {Produto});
    // Both output arguments are still untouched here, so the caller keeps its own values when the
    // product is not found.
    if (q.Eof())
        return false;
    Unidade = q.FieldByName(QStringLiteral("PROD_IDUNIDADE")).AsString();
    Preco = q.FieldByName(QStringLiteral("PROD_VLRUNITARIO")).AsCurrency();
    q.Close();
    return true;
}

bool ClienteComRestricao(int Cliente, const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(QStringLiteral("select CLI_SITUACAO from TBCLIENTE where CLI_IDCLIENTE = :CLIENTE"),
           {Cliente});
    // Eof is tested first, so no field is read without a row. An unknown customer therefore gives
    // false, and a found one gives true for a situation such as "S".
    const bool restrito =
        !q.Eof() && q.FieldByName(QStringLiteral("CLI_SITUACAO")).AsString() != QStringLiteral("L");
    q.Close();
    return restrito;
}

Currency DescontoMaximoUsuario(int Usuario, const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(
        QStringLiteral("select USU_DESCONTOMAXIMO from TBUSUARIO where USU_IDUSUARIO = :USUARIO"),
        {Usuario});
    // The value is copied out before the query closes, and an unknown user gets 0, the same as no
    // discount allowed.
    const Currency maximo =
        q.Eof() ? Currency() : q.FieldByName(QStringLiteral("USU_DESCONTOMAXIMO")).AsCurrency();
    q.Close();
    return maximo;
}

}  // namespace serviceorders
