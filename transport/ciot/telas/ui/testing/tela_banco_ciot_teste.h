#pragma once
// The frame of a CIOT screen test (test support, header only): a database of the connection's
// definition and the messages recorded instead of shown; the operation tab embedded as the
// main window and the list embed it.

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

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

// A new operation tab embedded in a 1366x768 window, which the window owns.
inline TfrmCIOTCadastro* EmbutirCadastroCIOT(std::unique_ptr<QWidget>& tela) {
    tela = std::make_unique<QWidget>();
    tela->resize(1366, 768);
    auto* l = new QVBoxLayout(tela.get());
    l->setContentsMargins(0, 0, 0, 0);
    auto* janela = new TfrmCIOTCadastro(tela.get());
    l->addWidget(janela);
    return janela;
}

}  // namespace transport::teste
