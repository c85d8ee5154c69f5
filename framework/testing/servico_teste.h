#pragma once

// Fixture of the tests that drive the message service: fresh test windows, a fake clock and
// a clean service state around each test.
#include <gtest/gtest.h>

#include <memory>

#include "framework/messages/core/execucao_principal.h"
#include "framework/testing/exibidor_teste.h"
#include "framework/messages/core/mensagem_control.h"

namespace framework {

class ServicoMensagensTest : public ::testing::Test {
protected:
    void SetUp() override {
        TMensagemControl::Encerrar();
        DefinirAplicacaoTerminando(false);
        janelas_ = std::make_shared<TExibidorTeste>();
        TMensagemControl::DefinirExibidor(janelas_);
        TMensagemControl::SetRelogio([this] { return agora_; });
    }
    void TearDown() override {
        DefinirAplicacaoTerminando(false);
        TMensagemControl::Encerrar();
        TMensagemControl::SetRelogio({});
        TMensagemControl::DefinirExibidor(nullptr);
    }

    std::shared_ptr<TExibidorTeste> janelas_;
    std::uint64_t agora_ = 1000000;
};

}  // namespace framework
