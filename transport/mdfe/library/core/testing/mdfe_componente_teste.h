#pragma once

// Fixtures of the MDF-e component tests: test certificates made once per run (the issuer's
// CNPJ, another company's, and one of an authority nobody trusts), a component configured for
// Sao Paulo homologation with the official 3.00a schemas and a QR-code address, and a road
// manifest filled in code that the schemas accept.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"
#include "transport/testing/certificados_transporte_teste.h"
#include "transport/testing/componente_lista_teste.h"

namespace transport::mdfe::teste {

inline const dfe::testing::CertificadoGerado& CertificadoOutraEmpresa() {
    static const dfe::testing::CertificadoGerado c = [] {
        dfe::testing::PedidoCertificado p;
        p.commonName = "OUTRA EMPRESA LTDA:11444777000161";
        return transport::teste::FabricaTransporte().Gerar(p, "1234");
    }();
    return c;
}

// The issuer's CNPJ, issued by an authority outside the trust store.
inline const dfe::testing::CertificadoGerado& CertificadoSemCadeia() {
    static dfe::testing::FabricaCertificados outra;
    static const dfe::testing::CertificadoGerado c = outra.Gerar({}, "1234");
    return c;
}

inline const char* kServicosTeste =
    "[MDFe_SP_H]\n"
    "Usar=MDFe_SVRS_H\n"
    "[MDFe_SVRS_H]\n"
    "URL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode\n"
    "URL-ConsultaMDFe=https://dfe-portal.svrs.rs.gov.br/mdfe/consulta\n";

// A road manifest of the issuer that validates once signed, issued now (the certificates are
// valid from yesterday on).
inline void PreencherManifestoValido(TMDFe& m) {
    PreencherManifesto(m);
    PreencherDocumentos(m);
    m.Ide().cMDF = 10293847;
    const QDateTime agora = QDateTime::currentDateTime();
    m.Ide().dhEmi = platform::base::DateTimeToTDateTime(
        agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
}

class ComponenteMDFe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        transport::teste::ConfigurarComponenteLista(
            mdfe_, QString::fromLatin1(kServicosTeste).split('\n'),
            dfe::TFxTipoAmbiente::taHomologacao, bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0");
        mdfe_.Configuracoes().Arquivos().PathMDFe = dir_.path();
        mdfe_.SSL().Confianca().SetPastaAdicional(transport::teste::FabricaTransporte().Pasta());
        Certificado(transport::teste::CertificadoCNPJTransporte());
    }
    void Certificado(const dfe::testing::CertificadoGerado& cert) {
        mdfe_.SSL().DescarregarCertificado();
        mdfe_.SSL().SetDadosPFX(cert.pfx);
        mdfe_.SSL().SetSenha("1234");
    }
    TManifesto& Novo() {
        TManifesto& item = mdfe_.Manifestos().Add();
        PreencherManifestoValido(item.MDFe());
        return item;
    }

    FusoHorarioPCN fuso_;
    QTemporaryDir dir_;
    TFxMDFe mdfe_;
};

}  // namespace transport::mdfe::teste
