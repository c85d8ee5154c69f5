#pragma once

// The surroundings of the emission module with the stateful fake of the authority: the fake
// started at its first use, the modules pointed at it, and what it found faulty in the
// requests checked at the end of every test.

#include "transport/cte/emission/store/testing/ambiente_emissao_cte_teste.h"
#include "transport/cte/emission/store/testing/autoridade_cte_fake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace transport::teste {

class AmbienteAutoridadeCTe : public AmbienteEmissaoCTe {
protected:
    void TearDown() override {
        if (autoridade) {
            const std::vector<std::string> falhas = autoridade->Falhas();
            EXPECT_TRUE(falhas.empty()) << (falhas.empty() ? std::string() : falhas.front());
        }
        AmbienteEmissaoCTe::TearDown();
    }
    // A valid open CT-e (number 1) and the saved configuration; the test is skipped without
    // the tools that check the requests.
    void PrepararEnvio() {
        if (!AutoridadeCTeFake::FerramentasDisponiveis())
            GTEST_SKIP() << "xmllint and xmlsec1 are needed";
        InserirCTeValido();
        GravarConfiguracao();
    }
    AutoridadeCTeFake& Fake() {
        if (!autoridade)
            autoridade = std::make_unique<AutoridadeCTeFake>();
        return *autoridade;
    }
    // A new module on the program folder, pointed at the fake once it runs.
    std::unique_ptr<TdCTe> NovoModulo() {
        std::unique_ptr<TdCTe> m = AmbienteEmissaoCTe::NovoModulo();
        if (autoridade)
            m->FxCTe().Configuracoes().WebServices().Params = autoridade->Rotas();
        return m;
    }
    // The module of the test pointed at the fake.
    TdCTe& M() {
        TdCTe& m = Modulo();
        m.FxCTe().Configuracoes().WebServices().Params = Fake().Rotas();
        return m;
    }
    // A column of the CT-e of series 1, trimmed.
    QString Col(int n, const char* coluna) {
        return banco.Coluna(n, 1, QString::fromLatin1(coluna)).toString().trimmed();
    }

    std::unique_ptr<AutoridadeCTeFake> autoridade;
};

}  // namespace transport::teste
