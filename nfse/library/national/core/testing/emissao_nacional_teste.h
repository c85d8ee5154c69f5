#pragma once

// The national provider's test bench: a component configured as the issuing module configures
// it (national provider, layout 1.01, production, the shipped schemas), its certificate of the
// test PKI for signing and for the client side of TLS, the fake national service answering as
// the service does (its NFS-e signed by a test authority), and one DPS with accented text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/transport/core/dfe_http_curl.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/testing/escritor_nacional_teste.h"
#include "nfse/library/testing/servico_nacional_fake.h"
#include "nfse/library/transport/core/testing/transporte_fake.h"

namespace nfse::library::teste {

// The national authority's signature over an NFS-e (infNFSe).
inline dfe::TDFeSSL& Autoridade() {
    static dfe::testing::FabricaCertificados fabrica;
    static const std::unique_ptr<dfe::TDFeSSL> ssl = [] {
        auto s = std::make_unique<dfe::TDFeSSL>();
        s->SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        s->SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        dfe::testing::PedidoCertificado p;
        p.commonName = "RECEITA FEDERAL NFSE TESTE";
        s->SetDadosPFX(fabrica.Gerar(p, "1234").pfx);
        s->SetSenha("1234");
        return s;
    }();
    return *ssl;
}

inline QByteArray AssinarComoAutoridade(const QByteArray& nfse) {
    return Autoridade()
        .Assinar(QString::fromUtf8(nfse), QStringLiteral("NFSe"), QStringLiteral("infNFSe"))
        .toUtf8();
}

class EmissaoNacional : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        platform::fxutil::TimeZoneConf tz;
        tz.setModo(platform::fxutil::TimeZoneConf::Modo::tzManual);
        tz.setTimeZoneStr(QStringLiteral("-03:00"));
        platform::fxutil::TimeZoneConf::DefinirGlobal(tz);
        srv_ = std::make_unique<testing::ServicoNacionalFake>(
            testing::Pki().servidor.ServerCertFile(), testing::Pki().servidor.ServerKeyFile(),
            testing::Pki().clientes.CaFile());
        srv_->AtenderComoServico(&AssinarComoAutoridade);

        RegistrarProvedoresNFSe();
        TConfiguracoesNFSe& c = c_.Configuracoes();
        c.Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv101;
        c.Geral().SetCodigoMunicipio(3550308);
        c.Geral().RetirarAcentos = false;
        c.WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
        c.Arquivos().SetPathSalvar(dir_.filePath("salvar"));
        c.Arquivos().SetPathSchemas(bo_caminhos::NFSE_SCHEMAS_PROGRAMA() + QStringLiteral("/"));
        c.Arquivos().Salvar = true;
        c.Geral().Salvar = false;
        c.WebServices().Salvar = false;
        c.Certificados().SetDadosPFX(testing::Pki().cliente.pfx);
        c.Certificados().SetSenha("senha123");
        dfe::TDFeSSL& ssl = c_.SSL();
        ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        ssl.SetDadosPFX(testing::Pki().cliente.pfx);
        ssl.SetSenha("senha123");
        ssl.TimeOut = 10000;
        dfe::RegistrarHttpCurl(ssl);
        dynamic_cast<dfe::TDFeHttpCurl&>(ssl.SSLHttpClass()).ArquivoCA =
            testing::Pki().servidor.CaFile();
        Selecionar(TVersaoNFSe::ve101);
    }
    void TearDown() override {
        platform::fxutil::TimeZoneConf::DefinirGlobal(platform::fxutil::TimeZoneConf());
    }
    // The provider of the version, pointed at the fake in both environments.
    void Selecionar(TVersaoNFSe versao) {
        c_.SetProvedor(TnfseProvedor::proPadraoNacional, versao, false);
        p_ = std::dynamic_pointer_cast<TFxNFSeProviderPadraoNacional>(c_.Provider());
        ASSERT_TRUE(p_);
        for (TWebserviceInfo* w :
             {&p_->ConfigWebServices().Producao(), &p_->ConfigWebServices().Homologacao()}) {
            for (QString* u :
                 {&w->Recepcionar, &w->GerarNFSe, &w->ConsultarNFSeRps, &w->ConsultarNFSePorChave,
                  &w->ObterDANFSE, &w->EnviarEvento, &w->TesteEnvio})
                *u = srv_->Url();
        }
    }
    TNotaFiscal& Nota(const QString& numero = QStringLiteral("42")) {
        TNotaFiscal& n = c_.NotasFiscais().New();
        Preencher(n.NFSe());
        n.NFSe().IdentificacaoRps.Numero = numero;
        n.NFSe().Servico.Discriminacao = QStringLiteral("Manutenção de software e instalação");
        return n;
    }
    TNFSeEmiteResponse& Emitir() {
        c_.Emitir(QString(), TmodoEnvio::meAutomatico, false);
        return c_.WebService().Emite();
    }
    static QString Codigos(const TNFSeEventoCollection& l) {
        QStringList r;
        for (int i = 0; i < l.Count(); ++i)
            r << l.Items(i).Codigo + QLatin1Char('|') + l.Items(i).Descricao;
        return r.join(QLatin1Char('\n'));
    }
    static QByteArray Ler(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }

    QTemporaryDir dir_;
    std::unique_ptr<testing::ServicoNacionalFake> srv_;
    TFxNFSeX c_;
    std::shared_ptr<TFxNFSeProviderPadraoNacional> p_;
};

}  // namespace nfse::library::teste
