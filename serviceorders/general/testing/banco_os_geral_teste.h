/*
 * Sets up a database with fixed customers, users and customer objects, and registers it under a
 * definition name so that the code under test can open it by that name. The helper's own
 * statements use the connection parameters directly, on a new connection for each call. Estado
 * turns the order tables into one comparable text. Triggers on the detail tables record deletions,
 * which reveals rows that were deleted and written again with the same contents.
 */
#pragma once
// A fresh database for the general order tests, reached through a connection definition of its
// own, with customers, users and customer objects written directly, and a trace of the detail
// rows deleted (test support).

#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "serviceorders/general/core/rascunho_os_geral.h"
#include "testsupport/banco_teste.h"

#include <QStringList>
#include <QVariant>
#include <ostream>

// Declared in the global namespace, where QString lives, so that GoogleTest finds it by
// argument-dependent lookup and prints readable text in failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace serviceorders::teste {

// The text must be a valid amount, because the parse result is dereferenced directly.
inline platform::base::Currency M(const char* t) {
    return *platform::base::Currency::Parse(QString::fromLatin1(t));
}

// A moment of 2026 in April, with milliseconds.
inline TDateTime Momento(int dia, int hora, int minuto = 0, int ms = 0) {
    // The milliseconds are added to the time alone: past midnight the time wraps around and the
    // day stays the same.
    return platform::base::DateTimeToTDateTime(QDate(2026, 4, dia),
                                               QTime(hora, minuto).addMSecs(ms));
}

// The order table must stay first and the others must keep the TB_OSGERAL_ prefix: the constructor
// skips the first entry and cuts 11 characters off the rest to name the triggers.
inline const QStringList kTabelasOSGeral = {
    QStringLiteral("TB_OSGERAL"),          QStringLiteral("TB_OSGERAL_ITEM"),
    QStringLiteral("TB_OSGERAL_SERVICO"),  QStringLiteral("TB_OSGERAL_OBJETO"),
    QStringLiteral("TB_OSGERAL_COBRANCA"), QStringLiteral("TB_OSGERAL_CARTAO"),
    QStringLiteral("TB_OSGERAL_CHEQUE"),   QStringLiteral("TB_OSGERAL_DESLOCAMENTO")};

class BancoOSGeral {
public:
    explicit BancoOSGeral(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = QStringLiteral("OSGeralTeste"))
        : banco_(modo), definicao_(definicao) {
        // Ties the name to this database's parameters, so writers given Definicao() reach the same
        // data as Exec and Scalar.
        testsupport::RegistrarDefinicao(definicao_, banco_.Params());
        Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values (5, "
            "'CLIENTE LIVRE', 'L')");
        Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values (6, "
            "'CLIENTE BLOQUEADO', 'B')");
        for (int u : {2, 3})
            Exec(
                "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO) values "
                "(?, ?, ?, 'U')",
                {u, QStringLiteral("U%1").arg(u), QStringLiteral("USUARIO %1").arg(u)});
        // All three objects belong to customer 5, the one in situation L.
        for (int o : {1, 2, 3})
            Exec(
                "insert into TB_CLIENTE_OBJETO (ID_CLIENTE_OBJETO, DESCRICAO, ID_CLIENTE, "
                "DT_CADASTRO) values (?, ?, 5, '2026-01-01')",
                {o, QStringLiteral("OBJETO %1").arg(o)});
        // Every detail row deleted leaves its table's name here.
        Exec("create table TESTE_EXCLUSOES (TABELA varchar(31))");
        // For TB_OSGERAL_ITEM the trigger is TESTE_EXC_ITEM and inserts the full table name. It
        // fires once per deleted row, so two deleted items leave two entries.
        for (const QString& t : kTabelasOSGeral.mid(1))
            Exec(QStringLiteral("create trigger TESTE_EXC_%1 for %2 after delete as begin insert "
                                "into TESTE_EXCLUSOES values ('%2'); end")
                     .arg(t.mid(11), t));
    }
    const QString& Definicao() const { return definicao_; }
    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    // The connection lasts for this call only, so it reads what the writers have committed and not
    // their open work.
    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        return c.ExecScalar(sql, valores);
    }
    void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        c.ExecSQL(sql, valores);
    }
    // The trace is emptied second, because detail rows deleted along with an order would add
    // entries to it.
    void Limpar() {
        Exec("delete from TB_OSGERAL");
        Exec("delete from TESTE_EXCLUSOES");
    }
    // Every row of the order tables as text, table by table in key order.
    QString Estado() {
        platform::db::Connection c(banco_.Params());
        platform::db::Query q(c);
        QStringList linhas;
        // Each row becomes the table name, a colon and its values joined by bars. Null is written
        // as ~ so that it differs from empty text, and sorting by the first two columns keeps the
        // text stable.
        for (const QString& t : kTabelasOSGeral) {
            q.Open(QStringLiteral("select * from %1 order by 1, 2").arg(t));
            for (; !q.Eof(); q.Next()) {
                QStringList v;
                for (int i = 0; i < q.FieldCount(); ++i)
                    v << (q.Fields(i).IsNull() ? QStringLiteral("~") : q.Fields(i).AsString());
                linhas << t + QChar(':') + v.join(QChar('|'));
            }
            q.Close();
        }
        return linhas.join(QChar('\n'));
    }
    // Sorted by name, so the result does not depend on the order of deletion; a table appears once
    // for each row deleted from it.
    QString Exclusoes() {
        return Scalar(
                   "select list(TABELA, ' ') from (select TABELA from TESTE_EXCLUSOES order "
                   "by TABELA)")
            .toString();
    }

private:
    testsupport::BancoTeste banco_;
    QString definicao_;
};

}  // namespace serviceorders::teste
