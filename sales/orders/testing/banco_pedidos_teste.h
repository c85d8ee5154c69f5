/*
 * Creates the database, registers its parameters under a definition name and fills it through
 * helpers that each open a connection of their own. Tests hand Definicao() to the code being
 * tested, which then reaches the same database by name, and read the stored result back with
 * Scalar.
 */
#pragma once
// A fresh database for the order tests, reached through a connection definition of its own,
// with customers, users, products, grades and orders written directly (test support).

#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "testsupport/banco_teste.h"

#include <QVariant>

namespace sales::teste {

// The text must parse as an amount, with a dot for the decimals as in "3.33", because the result
// is dereferenced without a check.
inline platform::base::Currency M(const char* t) {
    return *platform::base::Currency::Parse(QString::fromLatin1(t));
}

using testsupport::RegistrarDefinicao;

class BancoPedidos {
public:
    // A test that needs a second definition or a server database passes its own name and mode.
    // Company 1 is written with an update or insert, so it does not matter whether the new
    // database already has that row.
    explicit BancoPedidos(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = QStringLiteral("PedidosTeste"))
        : banco_(modo), definicao_(definicao) {
        RegistrarDefinicao(definicao_, banco_.Params());
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'LOJA TESTE') matching (EMP_IDEMPRESA)");
    }
    const QString& Definicao() const { return definicao_; }
    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    QString Pasta() const { return banco_.Pasta(); }
    // A new connection per call reads what other sessions have committed by then, not an older
    // snapshot.
    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        return c.ExecScalar(sql, valores);
    }
    void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        c.ExecSQL(sql, valores);
    }
    // An empty document is stored as null, not as an empty string. The order tests use situations
    // "B" and "S" for customers that need the supervisor.
    void Cliente(int codigo, const QString& nome, const QString& situacao = QStringLiteral("L"),
                 const QString& documento = QString()) {
        Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF) "
            "values (?, ?, ?, ?)",
            {codigo, nome, situacao, documento.isEmpty() ? QVariant() : QVariant(documento)});
    }
    // The full name derives from the nickname: "SETE" is stored with the name "NOME SETE".
    void Usuario(int codigo, const QString& apelido, const QString& tipo = QStringLiteral("U")) {
        Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO) values (?, "
            "?, ?, ?)",
            {codigo, apelido, QStringLiteral("NOME ") + apelido, tipo});
    }
    // A product with its price and stock balance (entries; no exits).
    void Produto(int codigo, const QString& descricao, const char* preco = "10",
                 const char* estoque = "100") {
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_QTENTRADAS) values (?, ?, ?, ?)",
            {codigo, descricao, QVariant::fromValue(M(preco)), QVariant::fromValue(M(estoque))});
    }
    // Rows sharing a product give it several grades, as 101, 102 and 103 do for product 12, and
    // the item editor then takes the quantity per grade.
    void Grade(qint64 codigo, int produto, const QString& cor, const QString& tamanho) {
        Exec(
            "insert into TB_PRODUTO_GRADE (ID_GRADE, ID_PRODUTO, COR, TAMANHO) values (?, ?, ?, "
            "?)",
            {codigo, produto, cor, tamanho});
    }

private:
    testsupport::BancoTeste banco_;
    QString definicao_;
};

}  // namespace sales::teste
