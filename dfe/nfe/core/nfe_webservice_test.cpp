// The NF-e service frame and the service status against a local HTTPS SOAP 1.2 fake that asks
// for the client certificate; the request and the answer fixture validate against the official
// schemas; the shipped services table.

#include "dfe/nfe/core/nfe_webservice.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/transport/core/dfe_http_curl.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/net/testing/test_pki.h"

namespace dfe::nfe {
namespace {

using platform::net::testing::TestPki;

struct Ambiente {
    TestPki servidor;
    TestPki outroServidor{"Outra CA"};
    dfe::testing::FabricaCertificados clientes;
    dfe::testing::CertificadoGerado cliente = clientes.Gerar({}, "senha123");
};
Ambiente& Pki() {
    static Ambiente a;
    return a;
}

std::string RetStatus(int cStat, const char* motivo, int tMed = 1, const char* obs = nullptr) {
    return "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
           "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T10:20:30-03:00</dhRecbto><tMed>" +
           std::to_string(tMed) + "</tMed>" +
           (obs ? std::string("<xObs>") + obs + "</xObs>" : std::string()) + "</retConsStatServ>";
}

class NFeWebServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        srv_ = std::make_unique<dfe::testing::SoapFake>(Pki().servidor.ServerCertFile(),
                                                        Pki().servidor.ServerKeyFile(),
                                                        Pki().clientes.CaFile());
        Tabela(srv_->Url("/ws"));
        TConfiguracoesNFe& c = nfe_.Configuracoes();
        c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
        c.Arquivos().SetPathSalvar(dir_.path());
        c.WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
        nfe_.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        nfe_.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        nfe_.SSL().SetDadosPFX(Pki().cliente.pfx);
        nfe_.SSL().SetSenha("senha123");
        nfe_.SSL().TimeOut = 10000;
        RegistrarHttpCurl(nfe_.SSL());
        dynamic_cast<TDFeHttpCurl&>(nfe_.SSL().SSLHttpClass()).ArquivoCA = Pki().servidor.CaFile();
        nfe_.OnGerarLog = [this](const QString& linha, bool& tratado) {
            log_ << linha;
            tratado = tratar_;
        };
        nfe_.OnStatusChange = [this](TFxNFe& c) { estados_.push_back(c.Status()); };
    }
    void Tabela(const QString& base) {
        nfe_.Configuracoes().WebServices().Params =
            QStringLiteral(
                "[NFe_SP_H]\nNfeStatusServico_4.00=%1/sp4\nNfeStatusServico_3.10=%1/"
                "sp3\n[NFe_BA_H]\nNfeStatusServico_3.10=%1/ba3\n")
                .arg(base)
                .split('\n');
        nfe_.LerParamsIni(false);
    }
    ::testing::AssertionResult Valida(const QString& xml, const char* schema) {
        QString erro;
        if (nfe_.SSL().Validar(xml, bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe-PL010b/" + schema, erro))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << erro.toStdString() << "\n" << xml.toStdString();
    }
    static QString Dados(const std::string& corpo) {
        const QString c = QString::fromStdString(corpo);
        const int i = c.indexOf("<consStatServ");
        return c.mid(i, c.indexOf("</consStatServ>") + 15 - i);
    }

    QTemporaryDir dir_;
    std::unique_ptr<dfe::testing::SoapFake> srv_;
    TFxNFe nfe_;
    QStringList log_;
    bool tratar_ = false;
    std::vector<TStatusFxNFe> estados_;
};

TEST_F(NFeWebServiceTest, StatusOfLayout400GoesWithoutHeaderAndReportsInOperation) {
    srv_->ResponderEnvelope(
        RetStatus(107, "Servi\xC3\xA7o em Opera\xC3\xA7\xC3\xA3o", 3, "Tudo certo"));
    nfe_.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
    TNFeStatusServico& st = nfe_.WebServices().StatusServico();
    ASSERT_TRUE(st.Executar());
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].path, "/ws/sp4");
    EXPECT_EQ(pedidos[0].body.find("Header"), std::string::npos);
    EXPECT_EQ(pedidos[0].soapAction,
              "\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF\"");
    const QString dados = Dados(pedidos[0].body);
    EXPECT_EQ(dados,
              "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
              "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
    EXPECT_TRUE(Valida(dados, "consStatServ_v4.00.xsd"));
    EXPECT_TRUE(Valida(QString::fromStdString(RetStatus(107, "Servico em Operacao", 3, "x")),
                       "retConsStatServ_v4.00.xsd"));
    EXPECT_EQ(st.cStat, 107);
    EXPECT_EQ(st.TMed, 3);
    EXPECT_EQ(st.cUF, 35);
    EXPECT_EQ(st.versao, "4.00");
    EXPECT_EQ(st.Msg(), "Serviço em Operação\r\nTudo certo");
    EXPECT_EQ(nfe_.Configuracoes().WebServices().AguardarConsultaRet, 3000u);
    EXPECT_EQ(estados_,
              (std::vector<TStatusFxNFe>{TStatusFxNFe::stNFeStatusServico, TStatusFxNFe::stIdle}));
    EXPECT_TRUE(
        log_.join("\n").contains("Status Código: 107\r\nStatus Descrição: Serviço em "
                                 "Operação\r\nUF: SP\r\nRecebimento: 10/03/2026 "
                                 "10:20:30\r\n"));

    // Any other status is a negative answer, not a failure.
    srv_->ResponderEnvelope(RetStatus(108, "Servico Paralisado Momentaneamente"));
    EXPECT_FALSE(st.Executar());
    EXPECT_EQ(st.cStat, 108);
    EXPECT_TRUE(st.Msg().startsWith("Servico Paralisado Momentaneamente"));
}

TEST_F(NFeWebServiceTest, LayoutsBefore400CarryTheHeaderAndTheOlderServices) {
    TGeralConfNFe& g = nfe_.Configuracoes().Geral();
    g.SetVersaoDF(TVersaoDF::ve310);
    srv_->ResponderEnvelope(RetStatus(107, "Servico em Operacao"));
    struct Caso {
        QString uf;
        TFxTipoEmissao emissao;
        std::string caminho, servico, acao;
    } casos[] = {
        {"SP", TFxTipoEmissao::teNormal, "/ws/sp3", "NfeStatusServico2", "NfeStatusServico2"},
        {"BA", TFxTipoEmissao::teNormal, "/ws/ba3", "NfeStatusServico",
         "NfeStatusServico/NfeStatusServicoNF"},
        {"BA", TFxTipoEmissao::teContingencia, "/ws/ba3", "NfeStatusServico2", "NfeStatusServico2"},
    };
    for (const Caso& c : casos) {
        nfe_.Configuracoes().WebServices().SetUF(c.uf);
        g.FormaEmissao = c.emissao;
        ASSERT_TRUE(nfe_.WebServices().StatusServico().Executar());
        const auto p = srv_->Pedidos().back();
        const std::string ns = "http://www.portalfiscal.inf.br/nfe/wsdl/";
        EXPECT_EQ(p.path, c.caminho);
        EXPECT_EQ(p.soapAction, "\"" + ns + c.acao + "\"");
        const std::string uf = c.uf == "SP" ? "35" : "29";
        EXPECT_NE(p.body.find("<soap12:Header><nfeCabecMsg xmlns=\"" + ns + c.servico +
                              "\"><versaoDados>3.10</versaoDados><cUF>" + uf +
                              "</cUF></nfeCabecMsg></soap12:Header>"),
                  std::string::npos)
            << p.body;
        EXPECT_TRUE(Valida(Dados(p.body), "consStatServ_v3.10.xsd"));
    }
}

TEST_F(NFeWebServiceTest, TransportFailuresAreReportedNeverSuccess) {
    TNFeStatusServico& st = nfe_.WebServices().StatusServico();
    const auto falha = [&](const char* caso) {
        estados_.clear();
        try {
            st.Executar();
            ADD_FAILURE() << caso << ": aceito";
        } catch (const EFxDFeException&) {
        }
        EXPECT_EQ(nfe_.Status(), TStatusFxNFe::stIdle) << caso;
    };
    srv_->ResponderEnvelope("<erro>Falha interna</erro>", 500);
    falha("HTTP 500");
    EXPECT_TRUE(log_.join("\n").contains("ERRO: ")) << log_.join("\n").toStdString();
    srv_->Responder([](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    falha("corpo vazio");
    srv_->Responder([](const httplib::Request&, httplib::Response& res) {
        res.set_content("<soap:Envelope><soap:Body><nfeResultMsg>", "application/soap+xml");
    });
    falha("resposta malformada");
    srv_->ResponderEnvelope("<retConsStatServ><cStat>107</cStat>");
    falha("resultado malformado");
    srv_->Responder([&](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    nfe_.SSL().TimeOut = 300;
    falha("tempo esgotado");
    srv_->gate().Release();
    nfe_.SSL().TimeOut = 10000;

    // A server of another authority is refused before anything is sent.
    auto outro = std::make_unique<dfe::testing::SoapFake>(Pki().outroServidor.ServerCertFile(),
                                                          Pki().outroServidor.ServerKeyFile(),
                                                          Pki().clientes.CaFile());
    outro->ResponderEnvelope(RetStatus(107, "Servico em Operacao"));
    Tabela(outro->Url("/ws"));
    falha("certificado do servidor");
    EXPECT_TRUE(outro->Pedidos().empty());

    // A handled report returns false.
    tratar_ = true;
    EXPECT_FALSE(st.Executar());
}

TEST(TabelaServicosNFe, ShippedTableNamesItsAuthoritiesAndUsesHttps) {
    QFile f(":/FxNFeServicos");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n');
    QSet<QString> secoes;
    QStringList usar;
    QString anterior;
    for (const QString& bruta : linhas) {
        const QString l = bruta.trimmed();
        if (l.startsWith('[')) {
            EXPECT_TRUE(anterior.startsWith(';')) << l.toStdString() << " sem autoridade";
            secoes << l.mid(1, l.size() - 2);
        } else if (l.startsWith("Usar=")) {
            usar << l.mid(5);
        } else if (!l.isEmpty() && !l.startsWith(';')) {
            const QString valor = l.mid(l.indexOf('=') + 1);
            EXPECT_TRUE(valor.startsWith("https://")) << l.toStdString();
        }
        if (!l.isEmpty())
            anterior = l;
    }
    for (const QString& u : usar)
        EXPECT_TRUE(secoes.contains(u)) << u.toStdString();
    EXPECT_TRUE(secoes.contains("NFe_SP_P") && secoes.contains("NFe_SVRS_H"));

    // The component reads it; a state left out fails with the lookup error.
    TFxNFe nfe;
    nfe.Configuracoes().Arquivos().SetIniServicos(QString());
    nfe.Configuracoes().Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
    nfe.Configuracoes().WebServices().SetUF("SC");
    double v = 0;
    QString url, servico, acao;
    nfe.LerServicoDeParams(TLayOut::LayNfeStatusServico, v, url, servico, acao);
    EXPECT_EQ(url,
              "https://nfe-homologacao.svrs.rs.gov.br/ws/NfeStatusServico/"
              "NfeStatusServico4.asmx");
    nfe.Configuracoes().WebServices().SetUF("MG");
    try {
        nfe.LerServicoDeParams(TLayOut::LayNfeStatusServico, v, url, servico, acao);
        ADD_FAILURE() << "MG sem seção";
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Sessão \"NFe_MG_H\", não encontrada no arquivo \"FxNFeServicos\"");
    }
}

}  // namespace
}  // namespace dfe::nfe
