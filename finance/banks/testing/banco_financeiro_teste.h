/*
 * Gives bank tests a database of their own and fills it with known rows. The constructor registers
 * the database's connection parameters under a definition name, so code that takes a name reaches
 * the same data as the helpers here. Each read or write opens a short-lived connection from those
 * parameters, so no statement shares a connection or a transaction with another.
 */
#pragma once
// A fresh database for the bank tests, reached through a connection definition of its own,
// with banks, accounts and movements written directly (test support, header only).

#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "testsupport/banco_teste.h"

#include <QDate>
#include <QVariant>

namespace finance::teste {

using testsupport::RegistrarDefinicao;

class BancoFinanceiro {
public:
    explicit BancoFinanceiro(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = QStringLiteral("BancosTeste"))
        : banco_(modo), definicao_(definicao) {
        RegistrarDefinicao(definicao_, banco_.Params());
    }
    const QString& Definicao() const { return definicao_; }
    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        return c.ExecScalar(sql, valores);
    }
    void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        c.ExecSQL(sql, valores);
    }
    // The description is derived from the nickname: Banco(1, "SUL") stores "BANCO SUL" and "SUL".
    void Banco(int codigo, const QString& apelido) {
        Exec("insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (?, ?, ?)",
             {codigo, QStringLiteral("BANCO ") + apelido, apelido});
    }
    // Accounts created with the defaults share the same agency and number; pass both when a test
    // must tell them apart.
    void Conta(int codigo, int banco, const QString& agencia = QStringLiteral("0001"),
               const QString& numero = QStringLiteral("12345-6")) {
        Exec(
            "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, TIPO, AGENCIA, NUMERO) "
            "values (?, ?, 'C', ?, ?)",
            {codigo, banco, agencia, numero});
    }
    // A movement due on the day; reconciled on that day when asked.
    void Movimento(int codigo, int conta, const QDate& vencimento, const char* tipo,
                   const char* valor, bool conciliado = false) {
        // The launch date equals the due date. Any type not starting with 'C' becomes operation
        // CHQ, and codigo 7 yields DOC7 and HIST 7. The value must parse, because the result is
        // dereferenced unchecked.
        Exec(
            "insert into TB_BANCO_MOVIMENTO (ID_BANCO_MOVIMENTO, ID_CONTA, DT_LANCAMENTO, "
            "DT_VENCIMENTO, DT_CONCILIACAO, ID_OPERACAO, TP_OPERACAO, DOCUMENTO, HISTORICO, "
            "VALOR, SITUACAO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {codigo, conta, vencimento, vencimento, conciliado ? QVariant(vencimento) : QVariant(),
             QString::fromLatin1(tipo[0] == 'C' ? "DEP" : "CHQ"), QString::fromLatin1(tipo),
             QStringLiteral("DOC%1").arg(codigo), QStringLiteral("HIST %1").arg(codigo),
             QVariant::fromValue(*platform::base::Currency::Parse(QString::fromLatin1(valor))),
             QString::fromLatin1(conciliado ? "C" : "A")});
    }

private:
    // Declared before definicao_ and so built first; the constructor body needs its parameters for
    // the registration.
    testsupport::BancoTeste banco_;
    QString definicao_;
};

}  // namespace finance::teste
