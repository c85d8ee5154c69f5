#pragma once

// A database of its own for the NF-e configuration tests, reached through a connection
// definition of its name, and the installation key the tests use.
#include <QByteArray>

#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "testsupport/banco_teste.h"

namespace dfe::testing {

inline const QByteArray kChave =
    QByteArray("chave-de-teste-da-instalacao-com-54-caracteres-0123456").left(54);

using testsupport::RegistrarDefinicao;

class BancoConfiguracao {
public:
    explicit BancoConfiguracao(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = QStringLiteral("ConfigNFeTeste"))
        : banco_(modo), definicao_(definicao) {
        RegistrarDefinicao(definicao_, banco_.Params());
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

private:
    testsupport::BancoTeste banco_;
    QString definicao_;
};

}  // namespace dfe::testing
