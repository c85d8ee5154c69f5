#pragma once

// The test authority of a run of the transport tests and the certificate it issues by default
// (the e-CNPJ of 11222333000181, password "1234"), each made once: key generation is slow.

#include "dfe/security/core/testing/certificados_teste.h"

namespace transport::teste {

inline dfe::testing::FabricaCertificados& FabricaTransporte() {
    static dfe::testing::FabricaCertificados f;
    return f;
}

inline const dfe::testing::CertificadoGerado& CertificadoCNPJTransporte() {
    static const dfe::testing::CertificadoGerado c = FabricaTransporte().Gerar({}, "1234");
    return c;
}

}  // namespace transport::teste
