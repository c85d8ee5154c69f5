#pragma once

// The national provider's bench, free of any test framework so that the issue benchmark shares
// it: a component configured as the issuing module configures it (national provider, layout
// 1.01, production, the shipped schemas, accents kept), its certificate for signing and for the
// client side of TLS, the fake national service answering as the service does (its NFS-e
// signed by a test authority), the provider pointed at the fake, and a DPS with accented text.

#include <QFile>
#include <QString>

#include <memory>

#include "bo_caminhos.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/testing/dps_exemplo.h"
#include "nfse/library/testing/servico_nacional_fake.h"
#include "platform/fxutil/fuso_horario.h"

namespace nfse::library::teste {

// The test authority that certifies the national authority's signer (a reader trusts what it
// signs by adding its folder).
inline dfe::testing::FabricaCertificados& FabricaAutoridadeNacional() {
    static dfe::testing::FabricaCertificados fabrica("AC TESTE NFSE NACIONAL");
    return fabrica;
}

// The CNPJ of the test authority's signer, pinned as a holder of the national environment by
// the benches that trust its NFS-e.
inline constexpr const char* kTitularAutoridadeTeste = "00394460005887";

// The national authority's signer.
inline dfe::TDFeSSL& AutoridadeNacional() {
    static const std::unique_ptr<dfe::TDFeSSL> ssl = [] {
        dfe::testing::FabricaCertificados& fabrica = FabricaAutoridadeNacional();
        auto s = std::make_unique<dfe::TDFeSSL>();
        s->SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        s->SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        dfe::testing::PedidoCertificado p;
        p.commonName = std::string("RECEITA FEDERAL NFSE TESTE:") + kTitularAutoridadeTeste;
        p.inicioDias = -3650;
        s->SetDadosPFX(fabrica.Gerar(p, "1234").pfx);
        s->SetSenha("1234");
        return s;
    }();
    return *ssl;
}

// The national authority's signature over an NFS-e (infNFSe).
inline QByteArray AssinarComoAutoridade(const QByteArray& nfse) {
    return AutoridadeNacional()
        .Assinar(QString::fromUtf8(nfse), QStringLiteral("NFSe"), QStringLiteral("infNFSe"))
        .toUtf8();
}

// And over an event it registered (infEvento).
inline QByteArray AssinarEventoComoAutoridade(const QByteArray& evento) {
    return AutoridadeNacional()
        .Assinar(QString::fromUtf8(evento), QStringLiteral("evento"), QStringLiteral("infEvento"))
        .toUtf8();
}

struct CertificadosBancada {
    QString certServidor, chaveServidor, caServidor;  // the fake's side
    QString caClientes;                               // the authority the fake accepts
    QByteArray pfxCliente, senhaCliente;              // the company's certificate
};

class BancadaNacional {
public:
    BancadaNacional(const CertificadosBancada& cert, const QString& pastaSalvar) {
        platform::fxutil::TimeZoneConf tz;
        tz.setModo(platform::fxutil::TimeZoneConf::Modo::tzManual);
        tz.setTimeZoneStr(QStringLiteral("-03:00"));
        platform::fxutil::TimeZoneConf::DefinirGlobal(tz);
        srv = std::make_unique<testing::ServicoNacionalFake>(cert.certServidor, cert.chaveServidor,
                                                             cert.caClientes);
        srv->AtenderComoServico(&AssinarComoAutoridade);
        srv->AtenderEventos(&AssinarEventoComoAutoridade);

        RegistrarProvedoresNFSe();
        TConfiguracoesNFSe& cf = c.Configuracoes();
        cf.Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv101;
        cf.Geral().SetCodigoMunicipio(3550308);
        cf.Geral().RetirarAcentos = false;
        cf.Geral().TitularesAutoridade = {QString::fromLatin1(kTitularAutoridadeTeste)};
        cf.WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
        cf.Arquivos().SetPathSalvar(pastaSalvar);
        cf.Arquivos().SetPathSchemas(bo_caminhos::NFSE_SCHEMAS_PROGRAMA() + QStringLiteral("/"));
        cf.Arquivos().Salvar = true;
        cf.Geral().Salvar = false;
        cf.WebServices().Salvar = false;
        cf.Certificados().SetDadosPFX(cert.pfxCliente);
        cf.Certificados().SetSenha(cert.senhaCliente);
        dfe::TDFeSSL& ssl = c.SSL();
        ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        ssl.SetDadosPFX(cert.pfxCliente);
        ssl.SetSenha(cert.senhaCliente);
        ssl.TimeOut = 10000;
        dfe::RegistrarHttpCurl(ssl);
        dynamic_cast<dfe::TDFeHttpCurl&>(ssl.SSLHttpClass()).ArquivoCA = cert.caServidor;
        Selecionar(TVersaoNFSe::ve101);
    }
    ~BancadaNacional() {
        platform::fxutil::TimeZoneConf::DefinirGlobal(platform::fxutil::TimeZoneConf());
    }
    BancadaNacional(const BancadaNacional&) = delete;
    BancadaNacional& operator=(const BancadaNacional&) = delete;

    // The provider of the version (null when the factory gives another), pointed at the fake
    // in both environments.
    void Selecionar(TVersaoNFSe versao) {
        c.SetProvedor(TnfseProvedor::proPadraoNacional, versao, false);
        p = std::dynamic_pointer_cast<TFxNFSeProviderPadraoNacional>(c.Provider());
        if (!p)
            return;
        for (TWebserviceInfo* w :
             {&p->ConfigWebServices().Producao(), &p->ConfigWebServices().Homologacao()}) {
            for (QString* u :
                 {&w->Recepcionar, &w->GerarNFSe, &w->ConsultarNFSeRps, &w->ConsultarNFSePorChave,
                  &w->ObterDANFSE, &w->EnviarEvento, &w->ConsultarEvento, &w->ConsultarDFe,
                  &w->ConsultarParam, &w->TesteEnvio})
                *u = srv->Url();
        }
    }
    TNotaFiscal& Nota(const QString& numero = QStringLiteral("42")) {
        TNotaFiscal& n = c.NotasFiscais().New();
        Preencher(n.NFSe());
        n.NFSe().IdentificacaoRps.Numero = numero;
        n.NFSe().Servico.Discriminacao = QStringLiteral("Manutenção de software e instalação");
        return n;
    }
    TNFSeEmiteResponse& Emitir() {
        c.Emitir(QString(), TmodoEnvio::meAutomatico, false);
        return c.WebService().Emite();
    }

    std::unique_ptr<testing::ServicoNacionalFake> srv;
    TFxNFSeX c;
    std::shared_ptr<TFxNFSeProviderPadraoNacional> p;
};

}  // namespace nfse::library::teste
