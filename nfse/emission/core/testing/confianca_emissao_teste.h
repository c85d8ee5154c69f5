#pragma once
// The office's trust of the test authorities in the emission tests, and their fixture (test
// support).

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "nfse/library/national/core/testing/bancada_nacional.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "nfse/library/webservice/core/testing/transporte_fake.h"

namespace nfse::teste {

// The certificates of the test authorities of the companies and of the national one copied
// into the trust folder, so that the office trusts them as it trusts ICP-Brasil.
inline void CopiarAutoridadesDeTeste(const QTemporaryDir& AConfianca) {
    for (const auto& [origem, nome] :
         {std::pair{library::testing::Pki().clientes.CaFile(), "empresas.pem"},
          std::pair{library::teste::FabricaAutoridadeNacional().CaFile(), "nacional.pem"}})
        ASSERT_TRUE(QFile::copy(origem, AConfianca.filePath(QString::fromLatin1(nome))));
}

// The national provider's fixture with the office trusting the test authorities.
class EmissaoConfiada : public library::teste::EmissaoNacional {
protected:
    void SetUp() override {
        EmissaoNacional::SetUp();
        ASSERT_NO_FATAL_FAILURE(CopiarAutoridadesDeTeste(confianca_));
        c_.SSL().Confianca().SetPastaAdicional(confianca_.path());
    }

    QTemporaryDir confianca_;
};

}  // namespace nfse::teste
