/*
 * The constructor works in a fixed order: the database comes up, its parameters are registered
 * under a name, and then the rows products refer to are written. Code under test connects through
 * that name, while the helpers connect straight from the parameters. Each helper call that runs
 * SQL uses a connection of its own, so it shares no transaction with the code under test.
 */
#pragma once
// A fresh database for the product tests, reached through a connection definition of its
// own, with helpers that write and read products directly (test support, header only).

#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "testsupport/banco_teste.h"

#include <QVariant>

namespace products::teste {

using testsupport::RegistrarDefinicao;

class BancoProduto {
public:
    // Code under test reaches this database only when given the same definicao; the default is
    // kDefinicao.
    explicit BancoProduto(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = kDefinicao)
        : banco_(modo) {
        RegistrarDefinicao(definicao, banco_.Params());
        // The company row with a cost policy and the PIS/COFINS settings products point to.
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, "
            "EMP_REGIMETRIBUTARIO, EMP_ALIQPIS, EMP_ALIQCOFINS, EMP_ALIQSIMPLES, EMP_CUSTOFIXO, "
            "EMP_PERMPRODDESCREPETIDA, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO) values (1, "
            "'EMPRESA TESTE', 'N', 1.65, 7.6, 6, 20, 'N', 'RUA A', '10', 'SALA 1') matching "
            "(EMP_IDEMPRESA)");
        // Plain inserts, unlike the company row above, which is updated if it already exists.
        Exec("insert into TB_CONFIG_PIS (ID, DESCRICAO, CST) values (1, 'PIS', '01')");
        Exec("insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST) values (1, 'COFINS', '01')");
        Exec("insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST) values (2, 'COFINS 02', '02')");
    }
    inline static const QString kDefinicao = QStringLiteral("ProdutoTeste");

    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) {
        // The connection lives for this one call; the result is returned by value and outlives it.
        platform::db::Connection c(banco_.Params());
        return c.ExecScalar(sql, valores);
    }
    void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        c.ExecSQL(sql, valores);
    }
    // A product written directly, as another program would.
    int InserirProduto(const QString& descricao, const QString& pesado = QStringLiteral("N"),
                       const QString& ativo = QStringLiteral("S"),
                       const QString& desmembravel = QStringLiteral("N")) {
        // RDB$DATABASE holds a single row, so the select advances the generator exactly once.
        // Taking the code before the insert lets the method return it without reading the row
        // back.
        const int codigo = Scalar("select gen_id(GEN_PRODNORMAL_ID, 1) from RDB$DATABASE").toInt();
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_PESADO, PROD_ATIVO, "
            "PROD_DESMEMBRAVEL, PROD_IDDEPARTAMENTO, PROD_IDSECAO, PROD_IDMARCA, PROD_CODNCM, "
            "PROD_VLRCOMPRA, PROD_VLRUNITARIO) values (:C, :D, :P, :A, :M, 1, 1, 1, "
            "'1006.30.21', 10, 20)",
            {codigo, descricao, pesado, ativo, desmembravel});
        return codigo;
    }
    QVariant Coluna(int produto, const QString& coluna) {
        // A column name cannot be a bound parameter, so it is spliced into the text and must be a
        // plain column name; the product code stays bound.
        return Scalar(
            QStringLiteral("select %1 from TBPRODUTO where PROD_IDPRODUTO = :C").arg(coluna),
            {produto});
    }

private:
    // Initialised before the constructor body, which needs its parameters at once for the
    // registration and the inserts.
    testsupport::BancoTeste banco_;
};

}  // namespace products::teste
