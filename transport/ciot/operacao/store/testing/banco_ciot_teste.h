#pragma once
// The frame of a CIOT store test (test support, header only): a database registered under the
// test's definition, with a connection of the test's own for seeding and reading rows.

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

namespace transport::teste_operacao {

// A channel configuration row of TBCIOT_CONFIG; a null QVariant writes NULL.
struct TLinhaConfiguracaoCIOT {
    qint64 Id = 0;
    QString Canal;
    QString Conta;
    QVariant Credencial = {};
    QString Ativa = QStringLiteral("S");
    QVariant Matriz = {};
    QVariant Integrador = {};
    int Empresa = 1;
};

class TBancoCIOTTeste : public ::testing::Test {
protected:
    // `gerador`, when named, starts at `inicio` so that the rows the code adds take keys above
    // the ones the test writes.
    explicit TBancoCIOTTeste(QString definicao, QString gerador = {}, int inicio = 1000)
        : kDefinicao(std::move(definicao)), gerador_(std::move(gerador)), inicio_(inicio) {}

public:
    void SetUp() override {
        testsupport::RegistrarDefinicao(kDefinicao, banco.Params());
        conexao = std::make_unique<platform::db::Connection>(banco.Params());
        if (!gerador_.isEmpty())
            Exec(QStringLiteral("set generator %1 to %2").arg(gerador_).arg(inicio_));
    }
    // Company 1, the one every configuration row belongs to unless it names another.
    void InserirEmpresa(const QString& razaoSocial, const QString& cnpj) {
        Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF) values (1, ?, "
            "?)",
            {razaoSocial, cnpj});
    }
    // A configuration of the homologation environment.
    void InserirConfiguracao(const TLinhaConfiguracaoCIOT& c) {
        Exec(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
            "REF_CREDENCIAL, ATIVA, MATRIZ_UNIDADE, IDENTIFICADOR_INTEGRADOR) values (?, ?, ?, "
            "'H', ?, ?, ?, ?, ?)",
            {c.Id, c.Empresa, c.Canal, c.Conta, c.Credencial, c.Ativa, c.Matriz, c.Integrador});
    }
    void Exec(const QString& sql, const QVariantList& valores = {}) {
        conexao->ExecSQL(sql, valores);
    }
    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) {
        return conexao->ExecScalar(sql, valores);
    }

    const QString kDefinicao;
    testsupport::BancoTeste banco;
    std::unique_ptr<platform::db::Connection> conexao;

private:
    QString gerador_;
    int inicio_;
};

}  // namespace transport::teste_operacao
