#pragma once
// The emission data module configured against the fake of the national service (test
// support): the provider record, the helpers of the module's tests, and the set-up.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "dfe/empresa/testing/banco_configuracao_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "nfse/emission/core/testing/confianca_emissao_teste.h"
#include "nfse/emission/core/testing/partes_emissao_teste.h"
#include "nfse/emission/store/autorizacao_repositorio.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/danfse/core/danfse_rl.h"
#include "nfse/library/danfse/core/testing/danfse_teste.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/testing/bancada_nacional.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "nfse/nfse_dm/store/configuracao_emissao_nfse.h"
#include "nfse/nfse_dm/store/nfse_emissao_fx.h"
#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"
#include "testsupport/banco_teste.h"
#include "testsupport/processo_filho.h"
#include "testsupport/relay_tcp.h"

namespace nfse::teste {

namespace lib = library;
using platform::base::Currency;

inline std::string Falha(const std::function<void()>& f) {
    return FalhaPorTipo(f, TipoFalha<platform::base::ERecusa>{"recusa: %1"},
                        TipoFalha<framework::EInvalidOpException>{"invalid: %1"},
                        TipoFalha<EAutorizacaoNFSeNaoGravada>{"not recorded: %1"},
                        TipoFalha<std::exception>{"other: %1"})
        .toStdString();
}

// The options of a mail sink speaking the TLS mode given with the test authority's certificate.
inline platform::net::testing::SmtpSinkOptions OpcoesSinkSmtp(
    const platform::net::testing::TestPki& pki, platform::net::testing::SmtpSinkOptions::Tls tls) {
    platform::net::testing::SmtpSinkOptions o;
    o.tls = tls;
    o.certFile = pki.ServerCertFile();
    o.keyFile = pki.ServerKeyFile();
    return o;
}

// The module's mail account pointed at the sink (one attempt of five seconds, trusting the test
// authority, implicit TLS or STARTTLS as the sink speaks), sent by the studio.
inline void ApontarEmailParaSink(TdmNFSeEmissaoFx& dm, const platform::net::testing::SmtpSink& sink,
                                 const platform::net::testing::TestPki& pki, bool implicito) {
    platform::net::SmtpSettings s = dm.Email().settings();
    s.host = QStringLiteral("127.0.0.1");
    s.port = sink.port();
    s.user = QStringLiteral("usuario");
    s.password = QStringLiteral("senha");
    s.ssl = implicito;
    s.tls = !s.ssl;
    s.caBundle = pki.CaFile();
    s.timeoutMs = 5000;
    s.attempts = 1;
    dm.Email().setSettings(s);
    dm.Email().message().from = {QStringLiteral("nfse@estudioluz.com.br"), Prestador().RazaoSocial};
}

// The national service's fake with the authority's signatures, and the module configured
// against it: the program folder holding the shipped schemas (PastaSchemas), the trust
// folder, the company's certificate and the provider's addresses pointed at the fake.
inline std::unique_ptr<lib::testing::ServicoNacionalFake> ConfigurarModuloNaBancada(
    TdmNFSeEmissaoFx& dm, const QString& PastaSchemas, const QTemporaryDir& programa,
    const QTemporaryDir& confianca) {
    lib::RegistrarProvedoresNFSe();
    const lib::teste::CertificadosBancada cert = lib::teste::CertificadosDaPki();
    auto srv = std::make_unique<lib::testing::ServicoNacionalFake>(
        cert.certServidor, cert.chaveServidor, cert.caClientes);
    srv->AtenderComoServico(&lib::teste::AssinarComoAutoridade);
    srv->AtenderEventos(&lib::teste::AssinarEventoComoAutoridade);
    // The program folder: its schemas as the programs ship them.
    EXPECT_TRUE(QFile::link(PastaSchemas, programa.filePath(QStringLiteral("SCHEMAS"))));
    CopiarAutoridadesDeTeste(confianca);
    TParametrosConfiguracaoNFSe p;
    p.DiretorioAplicacao = programa.path();
    p.CNPJPrestador = Prestador().CNPJ;
    p.RazaoSocialPrestador = Prestador().RazaoSocial;
    p.CodigoMunicipioPrestador = 3550308;
    p.CidadePrestador = Prestador().Cidade;
    p.Producao = true;
    p.ArquivoCA = cert.caServidor;
    p.PastaConfianca = confianca.path();
    p.TitularesAutoridade = QString::fromLatin1(lib::teste::kTitularAutoridadeTeste);
    dm.Configurar(p, Prestador());
    dfe::TDFeSSL& ssl = dm.FxNFSe1().SSL();
    ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    ssl.SetDadosPFX(cert.pfxCliente);
    ssl.SetSenha(cert.senhaCliente);
    auto provedor =
        std::dynamic_pointer_cast<lib::TFxNFSeProviderPadraoNacional>(dm.FxNFSe1().Provider());
    EXPECT_TRUE(provedor);
    if (provedor)
        for (lib::TWebserviceInfo* w : {&provedor->ConfigWebServices().Producao(),
                                        &provedor->ConfigWebServices().Homologacao()})
            for (QString* u : {&w->Recepcionar, &w->GerarNFSe, &w->ConsultarNFSeRps,
                               &w->ConsultarNFSePorChave, &w->ObterDANFSE, &w->EnviarEvento,
                               &w->ConsultarEvento, &w->ConsultarParam, &w->TesteEnvio})
                *u = srv->Url();
    return srv;
}

}  // namespace nfse::teste
