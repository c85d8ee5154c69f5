#pragma once
// Test support shared by the session, login and supervisor tests: a fresh database with
// config.ini and the connection definition pointing at it, and users written directly.

#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "testsupport/banco_teste.h"

#include <QTemporaryDir>
#include <QVariant>
#include <memory>

namespace framework::teste {

// A fixed scrambler key for the tests (not the key of any installation).
inline const QString kChaveTeste =
    QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789-çabcdefghijklmnop");

class BancoSessao {
public:
    // On the test server (Modo::Servidor) for the tests that cut the link.
    explicit BancoSessao(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : banco_(modo), config_(pasta_.filePath("config.ini")) {
        const auto& p = banco_.Params();
        config_.AcessoBanco().SetServidor(p.server);
        config_.AcessoBanco().SetPorta(p.port);
        config_.AcessoBanco().SetCaminho(p.database);
        qputenv("BACKOFFICE_DB_USER", p.user.toUtf8());
        qputenv("BACKOFFICE_DB_PASSWORD", p.password.toUtf8());
        dtm_ = std::make_unique<TDtmConn>(config_);
    }
    ~BancoSessao() {
        dtm_.reset();
        qunsetenv("BACKOFFICE_DB_USER");
        qunsetenv("BACKOFFICE_DB_PASSWORD");
    }

    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    TConfigINI& Config() { return config_; }
    TDtmConn& Dtm() { return *dtm_; }
    QString Pasta() const { return pasta_.path(); }

    // Runs one statement on a connection of its own (committed).
    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        return c.ExecScalar(sql, valores);
    }
    void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        c.ExecSQL(sql, valores);
    }
    // A user with the stored password (already scrambled); returns its code.
    int InserirUsuario(const QString& apelido, const QString& senhaArmazenada,
                       const QString& tipo = QStringLiteral("U"),
                       const QString& ativo = QStringLiteral("S")) {
        const int codigo =
            Scalar("select next value for GEN_TBUSUARIO_ID from RDB$DATABASE").toInt();
        Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
            "USU_SENHA) values (:ID, :APELIDO, :NOME, :TIPO, :ATIVO, :SENHA)",
            {codigo, apelido, QStringLiteral("NOME ") + apelido, tipo, ativo, senhaArmazenada});
        return codigo;
    }
    void Direito(int usuario, const QString& menu, const QString& ativo, const QString& inserir,
                 const QString& alterar, const QString& excluir, const QString& imprimir) {
        Exec("execute procedure SP_TBUSUARIODIREITO_INSERIR(:U, :M, :A, :I, :L, :E, :P)",
             {usuario, menu, ativo, inserir, alterar, excluir, imprimir});
    }

private:
    testsupport::BancoTeste banco_;
    QTemporaryDir pasta_;
    TConfigINI config_;
    std::unique_ptr<TDtmConn> dtm_;
};

}  // namespace framework::teste
