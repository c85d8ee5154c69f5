#pragma once
// The frame of a CIOT screen test (test support, header only): a database of the connection's
// definition and the messages recorded instead of shown.

#include <gtest/gtest.h>

#include <memory>

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

namespace transport::teste {

class TelaBancoCIOTTeste : public ::testing::Test {
public:
    void SetUp() override {
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco.Params());
        conexao = std::make_unique<platform::db::Connection>(banco.Params());
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    testsupport::BancoTeste banco;
    std::unique_ptr<platform::db::Connection> conexao;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

}  // namespace transport::teste
