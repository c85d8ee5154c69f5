/*
 * Gives the note tests a seeded database and short helpers to fill and query it. The constructor
 * registers the database under a definition name, so code that connects by that name and the
 * helpers that connect by parameters reach the same data. Each helper call opens its own
 * connection, so only stored rows carry over between calls.
 */
#pragma once

// A database of its own for the outgoing-note tests, reached through a connection definition of
// its name, with the company row numbering series 1.
#include <QDate>
#include <functional>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "testsupport/banco_teste.h"

namespace invoicing::teste {

using testsupport::RegistrarDefinicao;

class BancoNotas {
public:
    explicit BancoNotas(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = QStringLiteral("NotasTeste"))
        : banco_(modo), definicao_(definicao) {
        RegistrarDefinicao(definicao_, banco_.Params());
        // Matching on the key lets this run over an existing row, which then goes back to series 1
        // with 0 as its last number.
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF, EMP_NFSERIE, "
            "EMP_NFE_ULTEMITIDA) values (1, '11.222.333/0001-81', '1', 0) matching "
            "(EMP_IDEMPRESA)");
    }
    const QString& Definicao() const { return definicao_; }
    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    void Exec(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco_.Params());
        c.ExecSQL(sql, v);
    }
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco_.Params());
        return c.ExecScalar(sql, v);
    }
    // An empty `origem` and an `idOrigem` of 0 are stored as null, so the default call makes a
    // note without an origin.
    void Nota(int serie, int numero, const char* situacao = "A", const char* origem = "",
              int idOrigem = 0) {
        Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_MODULO_ORIGEM, "
            "NFS_IDORIGEM, NFS_DTEMISSAO) values (:S, :N, :SIT, :O, :I, '2026-03-02')",
            {serie, numero, QString::fromLatin1(situacao),
             *origem ? QVariant(QString::fromLatin1(origem)) : QVariant(),
             idOrigem ? QVariant(idOrigem) : QVariant()});
    }
    int Numero(int serie, bool avancar = false, int ano = 0) {
        auto c = framework::CriarConexaoTransacional(definicao_);
        c->StartTransaction(c->DefaultTransactionOptions());
        const int ano0 = ano ? ano : QDate::currentDate().year();
        const int n = ObterNumeroNFSaida(*c, serie, ano0, avancar);
        // Undoes what the call wrote in this transaction, so asking with `avancar` does not shift
        // later numbers.
        c->Rollback();
        return n;
    }

private:
    testsupport::BancoTeste banco_;
    QString definicao_;
};

// Gives the message of an EErro raised by `f`, or an empty string when `f` returns normally; other
// exceptions pass through.
inline QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::base::EErro& e) {
        return e.Mensagem();
    }
    return QString();
}

}  // namespace invoicing::teste
