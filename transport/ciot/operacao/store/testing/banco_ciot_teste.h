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

class TBancoCIOTTeste : public ::testing::Test {
protected:
    explicit TBancoCIOTTeste(QString definicao) : kDefinicao(std::move(definicao)) {}

public:
    void SetUp() override {
        testsupport::RegistrarDefinicao(kDefinicao, banco.Params());
        conexao = std::make_unique<platform::db::Connection>(banco.Params());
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
};

}  // namespace transport::teste_operacao
