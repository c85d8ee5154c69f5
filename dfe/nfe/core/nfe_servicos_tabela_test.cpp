// The service and SOAP action the NF-e services take by layout version, against the local
// fake: the 4.00 names, the older names before 4.00 (in the 3.10 header too), and Bahia's own
// 3.10 names for an NF-e of normal emission.

#include <gtest/gtest.h>

#include <string>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/servico_fake.h"

namespace dfe::nfe {
namespace {

const std::string kWsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/";

class NomesDosServicos : public testing::ServicoNFeFake {
protected:
    void SetUp() override {
        Preparar(QStringLiteral(
            "[NFe_SP_H]\nNfeConsultaProtocolo_4.00=%1/sit4\nNfeConsultaProtocolo_3.10=%1/sit3\n"
            "NfeInutilizacao_4.00=%1/inu4\nNfeInutilizacao_3.10=%1/inu3\n"
            "[NFe_BA_H]\nNfeInutilizacao_4.00=%1/inuba4\nNfeInutilizacao_3.10=%1/inuba3\n"));
        // The fake's answer carries no result: each call fails after its request went out.
        nfe_.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
        srv_->ResponderEnvelope("<semResultado/>");
    }
    // The service and action of the last request; the header's service under 3.10.
    void Conferir(const char* caso, const std::string& caminho, const std::string& servico,
                  const std::string& acao, bool cabecalho) {
        ASSERT_FALSE(srv_->Pedidos().empty()) << caso;
        const auto p = srv_->Pedidos().back();
        EXPECT_EQ(p.path, caminho) << caso;
        EXPECT_EQ(p.soapAction, "\"" + kWsdl + acao + "\"") << caso;
        const std::string cab = "<nfeCabecMsg xmlns=\"" + kWsdl + servico + "\">";
        EXPECT_EQ(p.body.find(cab) != std::string::npos, cabecalho) << caso << "\n" << p.body;
        EXPECT_NE(p.body.find("<nfeDadosMsg xmlns=\"" + kWsdl + servico + "\">"), std::string::npos)
            << caso;
    }
};

TEST_F(NomesDosServicos, ProtocolQueryAndVoidingByLayoutVersionAndState) {
    struct Caso {
        const char* nome;
        const char* uf;
        TVersaoDF versao;
        TFxTipoEmissao emissao;
        const char *caminhoSit, *servicoSit, *acaoSit;
        const char *caminhoInu, *servicoInu, *acaoInu;
    } casos[] = {
        {"4.00", "SP", TVersaoDF::ve400, TFxTipoEmissao::teNormal, "/ws/sit4",
         "NFeConsultaProtocolo4", "NFeConsultaProtocolo4/nfeConsultaNF", "/ws/inu4",
         "NFeInutilizacao4", "NFeInutilizacao4/nfeInutilizacaoNF"},
        {"4.00 BA", "BA", TVersaoDF::ve400, TFxTipoEmissao::teNormal, "/ws/sit4",
         "NFeConsultaProtocolo4", "NFeConsultaProtocolo4/nfeConsultaNF", "/ws/inuba4",
         "NFeInutilizacao4", "NFeInutilizacao4/nfeInutilizacaoNF"},
        {"3.10", "SP", TVersaoDF::ve310, TFxTipoEmissao::teNormal, "/ws/sit3", "NfeConsulta2",
         "NfeConsulta2", "/ws/inu3", "NfeInutilizacao2", "NfeInutilizacao2"},
        {"3.10 BA", "BA", TVersaoDF::ve310, TFxTipoEmissao::teNormal, "/ws/sit3", "NfeConsulta",
         "NfeConsulta", "/ws/inuba3", "NfeInutilizacao", "NfeInutilizacao/NfeInutilizacao"},
        {"3.10 BA contingência", "BA", TVersaoDF::ve310, TFxTipoEmissao::teContingencia, "/ws/sit3",
         "NfeConsulta2", "NfeConsulta2", "/ws/inuba3", "NfeInutilizacao2", "NfeInutilizacao2"},
    };
    for (const Caso& c : casos) {
        TConfiguracoesNFe& conf = nfe_.Configuracoes();
        conf.Geral().SetVersaoDF(c.versao);
        conf.Geral().FormaEmissao = c.emissao;
        conf.WebServices().SetUF(c.uf);
        const bool cabecalho = c.versao != TVersaoDF::ve400;

        // The query goes to the section of the key's state (SP).
        TNFeConsulta& sit = nfe_.WebServices().Consulta();
        sit.SetNFeChave("35260311222333000181550010000000011000000019");
        EXPECT_FALSE(sit.Executar()) << c.nome;
        Conferir(c.nome, c.caminhoSit, c.servicoSit, c.acaoSit, cabecalho);

        // The voiding goes to the configured state's section.
        try {
            nfe_.WebServices().Inutiliza("11222333000181", "NUMERACAO PULADA NO SISTEMA", 26, 55, 1,
                                         1, 10);
        } catch (const std::exception&) {
        }
        Conferir(c.nome, c.caminhoInu, c.servicoInu, c.acaoInu, cabecalho);
    }
}

}  // namespace
}  // namespace dfe::nfe
