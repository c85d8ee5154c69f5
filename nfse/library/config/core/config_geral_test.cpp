#include "nfse/library/config/core/config_geral.h"

#include <gtest/gtest.h>

#include "dfe/base/core/dfe_exception.h"
#include "nfse/library/config/core/config_webservices.h"
#include "platform/base/mem_ini_file.h"

namespace nfse::library {
namespace {

using platform::base::TMemIniFile;

TEST(ConfigParams, ItemsWithoutValueAndValueLists) {
    TFxNFSeXConfigParams p;
    p.SetAsString("APIPropria:|ServicosPadraoNacional:ConsultarEvento,ConsultarDFe");
    EXPECT_TRUE(p.TemParametro("APIPropria"));
    EXPECT_TRUE(p.TemParametro("  apipropria "));
    EXPECT_TRUE(p.ValorParametro("APIPropria").isEmpty());
    EXPECT_TRUE(p.ParamTemValor("ServicosPadraoNacional", "consultardfe"));
    EXPECT_FALSE(p.ParamTemValor("ServicosPadraoNacional", "ObterDANFSE"));
    EXPECT_FALSE(p.TemParametro("Servicos"));
    EXPECT_EQ(p.AsString(), "APIPropria:|ServicosPadraoNacional:ConsultarEvento,ConsultarDFe");
}

// The list is never cleared: the city's items come first and win; the same text again adds
// nothing; ":" inside a value comes back as "=".
TEST(ConfigParams, AppendsAndNeverClears) {
    TFxNFSeXConfigParams p;
    p.SetAsString("  Ambiente:cidade|SoCidade  ");
    EXPECT_EQ(p.AsString(), "Ambiente:cidade|SoCidade");
    p.SetAsString("Ambiente:provedor|URL:https://h/x");
    EXPECT_EQ(p.Itens(),
              (QStringList{"Ambiente=cidade", "SoCidade", "Ambiente=provedor", "URL=https=//h/x"}));
    EXPECT_EQ(p.ValorParametro("Ambiente"), "cidade");
    EXPECT_EQ(p.ValorParametro("URL"), "https=//h/x");
    EXPECT_TRUE(p.TemParametro("SoCidade"));
    p.SetAsString("Ambiente:provedor|URL:https://h/x");
    EXPECT_EQ(p.Itens().size(), 4);
    p.SetAsString("");
    EXPECT_EQ(p.Itens().size(), 4);
    EXPECT_TRUE(p.AsString().isEmpty());
}

TEST(ConfigParams, LoadParamsReadsTheSectionKey) {
    const TMemIniFile ini(QStringList{"[Cidade]", "Params=A:1|B", "[Vazia]", "x=1"});
    TConfigGeral g;
    g.LoadParams(ini, "cidade");
    g.LoadParams(ini, "Vazia");  // absent: empty text, adds nothing
    EXPECT_EQ(g.Params().Itens(), (QStringList{"A=1", "B"}));
    EXPECT_TRUE(g.Params().AsString().isEmpty());
}

TEST(ConfigWebServices, OnlyRecepcionarGivesEveryAddress) {
    const TMemIniFile ini(QStringList{"[P]", "ProRecepcionar=https://p/rec",
                                      "HomRecepcionar=https://h/rec",
                                      "HomConsultarLote=https://h/lote"});
    TConfigWebServices ws;
    ws.Producao().LinkURL = "antes";
    ws.LoadUrlProducao(ini, "P");
    ws.LoadUrlHomologacao(ini, "P");
    ws.LoadLinkUrlProducao(ini, "P");  // absent: overwritten with empty
    const TWebserviceInfo& p = ws.Producao();
    const QString TWebserviceInfo::*enderecos[] = {
        &TWebserviceInfo::Recepcionar,
        &TWebserviceInfo::ConsultarSituacao,
        &TWebserviceInfo::ConsultarLote,
        &TWebserviceInfo::ConsultarNFSeRps,
        &TWebserviceInfo::ConsultarNFSe,
        &TWebserviceInfo::ConsultarLinkNFSe,
        &TWebserviceInfo::CancelarNFSe,
        &TWebserviceInfo::GerarNFSe,
        &TWebserviceInfo::RecepcionarSincrono,
        &TWebserviceInfo::SubstituirNFSe,
        &TWebserviceInfo::AbrirSessao,
        &TWebserviceInfo::FecharSessao,
        &TWebserviceInfo::GerarToken,
        &TWebserviceInfo::EnviarEvento,
        &TWebserviceInfo::ConsultarEvento,
        &TWebserviceInfo::ConsultarDFe,
        &TWebserviceInfo::ConsultarParam,
        &TWebserviceInfo::ObterDANFSE,
        &TWebserviceInfo::ConsultarNFSePorChave,
        &TWebserviceInfo::ConsultarNFSePorFaixa,
        &TWebserviceInfo::ConsultarNFSeServicoPrestado,
        &TWebserviceInfo::ConsultarNFSeServicoTomado,
        &TWebserviceInfo::TesteEnvio,
        &TWebserviceInfo::ConsultarSeqRps,
    };
    for (const auto campo : enderecos)
        EXPECT_EQ(p.*campo, "https://p/rec");
    EXPECT_TRUE(p.LinkURL.isEmpty());
    EXPECT_TRUE(p.SoapAction.isEmpty() && p.VersaoNT.isEmpty() && p.NameSpace.isEmpty());
    EXPECT_EQ(ws.Homologacao().ConsultarLote, "https://h/lote");
    EXPECT_EQ(ws.Homologacao().CancelarNFSe, "https://h/rec");
}

TEST(ConfigWebServices, SingleKeyLoaders) {
    const TMemIniFile ini(QStringList{"[S]", "ProLinkURL=pl", "HomLinkURL=hl", "ProNameSpace=pn",
                                      "HomNameSpace=hn", "ProXMLNameSpace=px", "HomXMLNameSpace=hx",
                                      "ProSoapAction=ps", "HomSoapAction=hs", "ProVersaoNT=0",
                                      "HomVersaoNT=009.1.02"});
    TConfigWebServices ws;
    ws.LoadLinkUrlProducao(ini, "S");
    ws.LoadLinkUrlHomologacao(ini, "S");
    ws.LoadNameSpaceProducao(ini, "S");
    ws.LoadNameSpaceHomologacao(ini, "S");
    ws.LoadXMLNameSpaceProducao(ini, "S");
    ws.LoadXMLNameSpaceHomologacao(ini, "S");
    ws.LoadSoapActionProducao(ini, "S");
    ws.LoadSoapActionHomologacao(ini, "S");
    ws.LoadVersaoNTProducao(ini, "S");
    ws.LoadVersaoNTHomologacao(ini, "S");
    const TWebserviceInfo& p = ws.Producao();
    const TWebserviceInfo& h = ws.Homologacao();
    EXPECT_EQ(QStringList({p.LinkURL, p.NameSpace, p.XMLNameSpace, p.SoapAction, p.VersaoNT}),
              QStringList({"pl", "pn", "px", "ps", "0"}));
    EXPECT_EQ(QStringList({h.LinkURL, h.NameSpace, h.XMLNameSpace, h.SoapAction, h.VersaoNT}),
              QStringList({"hl", "hn", "hx", "hs", "009.1.02"}));
}

// The seven national services come from the section "PadraoNacional" whatever the caller's
// section; a name not written exactly raises and loads nothing.
TEST(ConfigWebServices, NationalInterfaceAddresses) {
    const TMemIniFile ini(QStringList{
        "[PadraoNacional]", "ProConsultarNFSeRps=p-rps", "HomConsultarNFSeRps=h-rps",
        "ProConsultarNFSePorChave=p-chave", "ProEnviarEvento=p-evento",
        "ProConsultarEvento=p-cons-evento", "ProConsultarDFe=p-dfe", "ProConsultarParam=p-param",
        "ProObterDANFSE=p-danfse", "[Cidade]", "ProConsultarNFSeRps=errado"});
    struct Caso {
        const char* servico;
        QString TWebserviceInfo::*campo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"ConsultarNFSeRPS", &TWebserviceInfo::ConsultarNFSeRps, "p-rps"},
        {"ConsultarNFSePorChave", &TWebserviceInfo::ConsultarNFSePorChave, "p-chave"},
        {"EnviarEvento", &TWebserviceInfo::EnviarEvento, "p-evento"},
        {"ConsultarEvento", &TWebserviceInfo::ConsultarEvento, "p-cons-evento"},
        {"ConsultarDFe", &TWebserviceInfo::ConsultarDFe, "p-dfe"},
        {"ConsultarParam", &TWebserviceInfo::ConsultarParam, "p-param"},
        {"ObterDANFSE", &TWebserviceInfo::ObterDANFSE, "p-danfse"},
    };
    TConfigWebServices ws;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.servico);
        ws.LoadUrlProducaoAPIPadraoNacional(ini, c.servico);
        EXPECT_EQ(ws.Producao().*(c.campo), c.esperado);
    }
    ws.LoadUrlHomologacaoAPIPadraoNacional(ini, "ConsultarNFSeRPS");
    EXPECT_EQ(ws.Homologacao().ConsultarNFSeRps, "h-rps");

    TConfigWebServices outro;
    try {
        outro.LoadUrlProducaoAPIPadraoNacional(ini, "ConsultarNFSeRps");
        ADD_FAILURE() << "no exception";
    } catch (const dfe::EFxException& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Valor string inválido para TServicoAPIPadraoNacional: ConsultarNFSeRps");
    }
    EXPECT_TRUE(outro.Producao().ConsultarNFSeRps.isEmpty());
}

}  // namespace
}  // namespace nfse::library
