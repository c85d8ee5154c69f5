#pragma once
// A fresh database for the manifest tests, reached through a connection definition of its own,
// with manifests and their rows written directly (test support).

#include "dfe/util/core/dfe_util.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <QString>
#include <QVariant>

namespace transport::teste {

// Access keys (44 characters, with their check digit) that the tests link.
inline QString Chave(int n, const char* modelo = "57") {
    const QString base = QStringLiteral("35270112345678000195") + QLatin1String(modelo) +
                         QStringLiteral("001") + QStringLiteral("%1").arg(n, 18, 10, QChar('0'));
    int digito = 0;
    dfe::util::CalcularDigitoChaveAcesso(base, digito);
    return base + QString::number(digito);
}

class BancoMDFe {
public:
    explicit BancoMDFe(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = QStringLiteral("MDFeTeste"))
        : banco_(modo), definicao_(definicao) {
        testsupport::RegistrarDefinicao(definicao_, banco_.Params());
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
    int Contar(const QString& tabela, int numero, int serie) {
        return Scalar(QStringLiteral("select count(*) from %1 where ID_MDFE = ? and ID_SERIE = ?")
                          .arg(tabela),
                      {numero, serie})
            .toInt();
    }
    // A manifest header: open without key unless told otherwise; emitter 0 (CT-e) or 1 (NF-e).
    void Manifesto(int numero, int serie, const QString& situacao = QStringLiteral("A"),
                   const QString& chave = QString(), int emitente = 0) {
        Exec(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, XML_CHAVE, "
            "ID_TIPO_EMITENTE, VEICULO_PLACA, XML_STRING, XML_PROTOCOLO, XML_STATUS_CODIGO) "
            "values (?, ?, '2026-12-01 08:00', ?, ?, ?, 'ABC1234', ?, ?, ?)",
            {numero, serie, situacao, chave.isEmpty() ? QVariant() : QVariant(chave), emitente,
             chave.isEmpty() ? QVariant() : QVariant(QByteArray("<MDFe/>")),
             chave.isEmpty() ? QVariant() : QVariant(QStringLiteral("135270000000001")),
             chave.isEmpty() ? QVariant() : QVariant(100)});
    }
    void Descarregamento(int numero, int serie, const QString& uf, int ibge) {
        Exec(
            "insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF, "
            "ID_CIDADES_IBGE) values (?, ?, ?, ?)",
            {numero, serie, uf, ibge});
    }
    void Documento(int numero, int serie, const QString& tabela, const QString& chave,
                   const QString& uf, int ibge) {
        Exec(QStringLiteral("insert into %1 (ID_MDFE, ID_SERIE, ID_CHAVE, ID_CIDADES_UF, "
                            "ID_CIDADES_IBGE) values (?, ?, ?, ?, ?)")
                 .arg(tabela),
             {numero, serie, chave, uf, ibge});
    }
    // The environment (homologation) and the CIOT configuration 1 of company 1 (ANTT), unless
    // there are rows already.
    void ConfiguracaoCIOT() {
        if (Scalar("select count(*) from TB_NFELETRONICA_CFG").toInt() == 0)
            Exec(
                "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE) values "
                "(1, 'H')");
        if (Scalar("select count(*) from TBCIOT_CONFIG").toInt() == 0)
            Exec(
                "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) values "
                "(1, 1, 'ANTT', 'H', 'S')");
    }
    void Ciot(int numero, int serie, const QString& ciot) {
        Exec(
            "insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ) values (?, ?, ?, "
            "'12345678000195')",
            {numero, serie, ciot});
    }

private:
    testsupport::BancoTeste banco_;
    QString definicao_;
};

// The base on the tests' Firebird server (its own definition Definicao) and the definition
// DefinicaoRelay reaching it through a relay that can lose a commit's answer.
class BancoMDFeViaRelay : public BancoMDFe {
public:
    BancoMDFeViaRelay(const QString& definicao, const QString& definicaoRelay)
        : BancoMDFe(testsupport::BancoTeste::Modo::Servidor, definicao), relay(Params().port) {
        platform::db::ConnectionParams via = Params();
        via.port = relay.Porta();
        testsupport::RegistrarDefinicao(definicaoRelay, via);
    }

    testsupport::RelayTcp relay;
};

}  // namespace transport::teste
