#pragma once

// The common ground of the NF-e web-service tests: a test PKI (server and client certificate),
// a local HTTPS SOAP 1.2 fake and a component pointed at it in homologation, with the official
// schemas, OpenSSL and libxml2, the client certificate and the fake's CA.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/net/testing/test_pki.h"

namespace dfe::nfe::testing {

struct PkiServico {
    platform::net::testing::TestPki servidor;
    dfe::testing::FabricaCertificados clientes;
    // Valid for years back, as the example notes carry fixed emission dates.
    dfe::testing::CertificadoGerado cliente = clientes.Gerar(ValidoDesde(-3650), "senha123");

    static dfe::testing::PedidoCertificado ValidoDesde(long dias) {
        dfe::testing::PedidoCertificado p;
        p.inicioDias = dias;
        return p;
    }
};

inline PkiServico& Pki() {
    static PkiServico a;
    return a;
}

// Points a component at a local fake in homologation with the test PKI: the web-service table,
// the official 4.00 schemas, OpenSSL and libxml2, the client certificate `pfx` and the fake's
// CA file, the files saved under `pastaSalvar`.
inline void ApontarNFeParaFake(TFxNFe& nfe, const QStringList& rotas, const QByteArray& pfx,
                               const QString& caServidor, const QString& pastaSalvar) {
    TConfiguracoesNFe& c = nfe.Configuracoes();
    c.WebServices().Params = rotas;
    c.WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
    c.WebServices().TimeZoneModo = TTimeZoneModoDeteccao::tzPCN;
    c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
    c.Arquivos().SetPathSalvar(pastaSalvar);
    c.Geral().Salvar = false;
    nfe.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    nfe.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    nfe.SSL().SetDadosPFX(pfx);
    nfe.SSL().SetSenha("senha123");
    // Documents from outside are trusted as the test authority's (the installation's own
    // trust folder), as an office trusts ICP-Brasil's.
    nfe.SSL().Confianca().SetPastaAdicional(Pki().clientes.Pasta());
    nfe.SSL().TimeOut = 10000;
    RegistrarHttpCurl(nfe.SSL());
    dynamic_cast<TDFeHttpCurl&>(nfe.SSL().SSLHttpClass()).ArquivoCA = caServidor;
}

class ServicoNFeFake : public ::testing::Test {
protected:
    // Starts the fake and points the component at it; `rotas` is the web-service table with %1
    // for the fake's base URL.
    void Preparar(const QString& rotas, const QString& pastaSalvar = QString()) {
        anterior_ = platform::fxutil::TimeZoneConf::Global();
        srv_ = std::make_unique<dfe::testing::SoapFake>(Pki().servidor.ServerCertFile(),
                                                        Pki().servidor.ServerKeyFile(),
                                                        Pki().clientes.CaFile());
        ApontarNFeParaFake(nfe_, rotas.arg(srv_->Url("/ws")).split('\n'), Pki().cliente.pfx,
                           Pki().servidor.CaFile(),
                           pastaSalvar.isEmpty() ? dir_.path() : pastaSalvar);
    }
    void TearDown() override { platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_); }

    // The XML against a schema of the PL010b package; a failure shows the error and the first
    // `mostrar` characters of the XML (all of it when negative).
    ::testing::AssertionResult Valida(const QString& xml, const char* schema, int mostrar = -1) {
        QString erro;
        if (nfe_.SSL().Validar(xml, bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe-PL010b/" + schema, erro))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << erro.toStdString() << "\n"
                                             << xml.left(mostrar).toStdString();
    }
    // The message of the exception the call raises, "(nada)" when it raises none.
    static QString Mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const EFxDFeException& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(nada)");
    }

    QTemporaryDir dir_;
    std::unique_ptr<dfe::testing::SoapFake> srv_;
    TFxNFe nfe_;
    platform::fxutil::TimeZoneConf anterior_;
};

}  // namespace dfe::nfe::testing
