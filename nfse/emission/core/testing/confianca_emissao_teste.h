#pragma once
// The office's trust of the test authorities in the emission tests (test support).

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "nfse/library/national/core/testing/bancada_nacional.h"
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

}  // namespace nfse::teste
