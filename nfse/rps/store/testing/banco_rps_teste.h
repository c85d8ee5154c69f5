#pragma once
// A database of its own for the RPS tests (a copy of the dbinit template), with helpers that
// write RPS rows directly (test support).

#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace nfse::teste {

class BancoRPS {
public:
    explicit BancoRPS(testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : banco_(modo) {}
    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    void Exec(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco_.Params());
        c.ExecSQL(sql, v);
    }
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco_.Params());
        return c.ExecScalar(sql, v);
    }
    // A draft RPS (no NFS-e, no reservation) under the next key of GEN_TB_RPS_ID.
    int NovoRPS() {
        const int id = Scalar(QStringLiteral("select next value for GEN_TB_RPS_ID from "
                                             "RDB$DATABASE"))
                           .toInt();
        Exec(QStringLiteral("insert into TB_RPS (ID_RPS, DTHR_CADASTRO, NFSE_IND_DEST) values "
                            "(:ID, CURRENT_TIMESTAMP, '0')"),
             {id});
        return id;
    }
    // A draft RPS with the columns set as `AColunas` says ("ID_NFSE = :N, ..."), its parameters
    // bound in order to `AValores`.
    int NovoRPS(const QString& AColunas, QVariantList AValores = {}) {
        const int id = NovoRPS();
        AValores << id;
        Exec(QStringLiteral("update TB_RPS set %1 where ID_RPS = :ID").arg(AColunas), AValores);
        return id;
    }
    // An issued RPS (NFS-e 3) for export whose taker abroad fills its ten columns.
    int NovoRPSTomadorExterior() {
        return NovoRPS(
            QStringLiteral("ID_NFSE = 3, NFSE_COMEX_EXPORTACAO = 'S', NFSE_TOM_EXT_PAIS = '249', "
                           "NFSE_TOM_EXT_NIF = 'NIF1', NFSE_TOM_EXT_NOME = 'ACME INC', "
                           "NFSE_TOM_EXT_POSTAL = '10001', NFSE_TOM_EXT_CIDADE = 'NEW YORK', "
                           "NFSE_TOM_EXT_REGIAO = 'NY', NFSE_TOM_EXT_LOGRADOURO = '5TH AVE', "
                           "NFSE_TOM_EXT_NUMERO = '1', NFSE_TOM_EXT_COMPLEMENTO = 'APT 2', "
                           "NFSE_TOM_EXT_BAIRRO = 'MANHATTAN'"));
    }
    // A text blob of UTF8 read back whole, whatever the connection's character set.
    QString TextoUTF8(const QString& tabela, const QString& coluna, const QString& chave,
                      int valor) {
        const QVariant v = Scalar(QStringLiteral("select cast(%1 as blob sub_type binary) from "
                                                 "%2 where %3 = :V")
                                      .arg(coluna, tabela, chave),
                                  {valor});
        return v.isNull() ? QString() : QString::fromUtf8(v.toByteArray());
    }

private:
    testsupport::BancoTeste banco_;
};

}  // namespace nfse::teste
