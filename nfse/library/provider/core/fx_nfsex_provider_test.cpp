/*
 * Checks the provider base class through a small test provider, ProvedorBaseTeste, whose Glue
 * record shows what the base handed to its writers and readers. A test fills in the component's
 * configuration, creates the provider through Criar, which runs Configuracao and so CarregarURL,
 * and compares the parameter objects or returned texts with fixed values. Address tests draw on
 * one in-memory services table instead of the real one, and Cenario ties a city of that table to a
 * provider. Settings that Configuracao copies must be in place before Criar, while some tests
 * change the component afterwards on purpose, to show that the value is read at call time.
 */
#include "nfse/library/provider/core/fx_nfsex_provider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "nfse/library/provider/core/testing/provedor_base_teste.h"
#include "platform/fxutil/fuso_horario.h"

namespace nfse::library {
namespace {

using teste::ProvedorBaseTeste;

// The services table the address tests run on, one INI line per list entry. Two provider sections
// hold shared addresses, and the city sections are built to differ in one respect: a national
// city, a city with an address of its own, a city whose parameters contain a star, and a city with
// APIPropria. City 9999999 of the tests is deliberately absent. In Params, "|" separates entries
// and the first ":" separates name from value, so "Cidade:1" is read back as "Cidade=1".
const QStringList& Servicos() {
    // Built once and shared by the scenarios, hence the const reference. Changing an address here
    // changes the expectations in CarregarURL, which repeat these texts literally.
    static const QStringList linhas =
        QString(
            "[PadraoNacional]\n"
            "ProRecepcionar=https://nac.pro/dps\nHomRecepcionar=https://nac.hom/dps\n"
            "ProConsultarDFe=https://nac.pro/dfe\nHomConsultarDFe=https://nac.hom/dfe\n"
            "ProEnviarEvento=https://nac.pro/evento\nHomEnviarEvento=https://nac.hom/evento\n"
            "ProLinkURL=https://nac.pro/link\nHomLinkURL=https://nac.hom/link\n"
            "ProVersaoNT=009.1.01\nHomVersaoNT=0\n"
            "ProXMLNameSpace=http://www.sped.fazenda.gov.br/nfse\nParams=Nacional:1\n"
            "[Betha]\n"
            "ProRecepcionar=https://betha.pro/ws\nHomRecepcionar=https://betha.hom/ws\n"
            "ProNameSpace=http://betha/ns\nHomSoapAction=acao\n"
            "Params=ServicosPadraoNacional:ConsultarDFe,EnviarEvento,LinkNFSe|"
            "ServicosAPIPropria:EnviarEvento\n"
            "[1111111]\nNome=Cidade Nacional\nUF=SP\nProvedor=PadraoNacional\n"
            "ProRecepcionar=https://cidade.pro/propria\nParams=Cidade:1\n"
            "[2222222]\nNome=Cidade Betha\nUF=MG\nProvedor=Betha\nVersao=2.02\n"
            "ProRecepcionar=https://cidade.pro/propria\nProNameSpace=http://cidade/ns\n"
            "Params=CidadeBetha:x\n"
            "[3333333]\nNome=Cidade Estrela\nUF=PR\nProvedor=Betha\nVersao=2.02\n"
            "Params=*|Estrela:1\n"
            "[4444444]\nNome=Cidade API\nUF=RS\nProvedor=Betha\nVersao=1.01\n"
            "Params=APIPropria:\n")
            .split('\n');
    return linhas;
}

// A component configured for a city of the fixture table and a provider made for it.
struct Cenario {
    // The table, layout and city have to be set before Criar, because Configuracao resolves the
    // addresses while the provider is being created; setting them later would leave the provider
    // with those of an unconfigured component. A city of 0 skips the setter and keeps the
    // component's initial code.
    explicit Cenario(int cidade, TLayoutNFSe layout = TLayoutNFSe::lnfsProvedor) {
        c.Configuracoes().WebServices().Params = Servicos();
        c.Configuracoes().Geral().LayoutNFSe = layout;
        if (cidade)
            c.Configuracoes().Geral().SetCodigoMunicipio(cidade);
        p = TFxNFSeXProvider::Criar<ProvedorBaseTeste>(&c);
    }
    // Declared before the provider, so it is destroyed after it. The provider keeps a plain
    // pointer to this component and would otherwise outlive its owner.
    TFxNFSeX c;
    std::shared_ptr<ProvedorBaseTeste> p;
};

// The constructor itself must refuse a null owner, so the object is built directly rather than
// through Criar. FAIL guards against the case where nothing is raised, and the catch accepts only
// the library's exception type with the exact text.
TEST(ProvedorBase, CreateWithoutOwner) {
    try {
        ProvedorBaseTeste p(nullptr);
        FAIL();
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Componente FxNFSeX não informado");
    }
}

// No city is configured here, so what is checked comes from Configuracao's shared defaults and not
// from a section of the services table; CodIBGE is therefore "0". Signature mode and environment
// are set before Criar because they are expected to travel from the component into the provider's
// parameters.
TEST(ProvedorBase, DefaultsOfEveryAuthority) {
    TFxNFSeX c;
    c.Configuracoes().Geral().Assinaturas = TAssinaturas::taAssinar;
    c.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    auto p = TFxNFSeXProvider::Criar<ProvedorBaseTeste>(&c);
    const TConfigGeral& g = p->ConfigGeral();
    const TConfigMsgDados& m = p->ConfigMsgDados();
    const TConfigAssinar& a = p->ConfigAssinar();
    const TConfigSchemas& s = p->ConfigSchemas();
    // Each row pairs a label with a condition that is evaluated when the array is built. The array
    // must therefore stand before the setters at the end of the test: they change the same
    // objects, but the stored results keep describing the defaults. The label is what a failure
    // prints, since the condition alone would only read as false.
    const struct {
        const char* campo;
        bool ok;
    } casos[] = {
        {"UseCertificateHTTP", g.UseCertificateHTTP},
        {"UseAuthorizationHeader", !g.UseAuthorizationHeader},
        {"NumMaxRpsGerar", g.NumMaxRpsGerar == 1},
        {"NumMaxRpsEnviar", g.NumMaxRpsEnviar == 50},
        {"NumMinRpsEnviar", g.NumMinRpsEnviar == 1},
        {"ModoEnvio", g.ModoEnvio == TmodoEnvio::meAutomatico},
        {"Identificador", g.Identificador == "Id"},
        {"ConsultaSitLote", !g.ConsultaSitLote},
        {"ConsultaLote", g.ConsultaLote},
        {"ConsultaNFSe", g.ConsultaNFSe},
        {"QuebradeLinha", g.QuebradeLinha == ";"},
        {"Canc*",
         !g.CancPreencherMotivo && !g.CancPreencherSerieNfse && !g.CancPreencherCodVerificacao},
        {"FormatoArq*", g.FormatoArqEnvio == TFormatoArq::tfaXml &&
                            g.FormatoArqEvento == TFormatoArq::tfaXml &&
                            g.FormatoArqNota == TFormatoArq::tfaXml},
        {"ImprimirOptanteSN", g.ImprimirOptanteSN},
        {"RequerCertificado", g.Autenticacao().RequerCertificado && !g.Autenticacao().RequerLogin},
        {"ServicosDisponibilizados",
         !g.ServicosDisponibilizados().ObterDANFSE && !g.ServicosDisponibilizados().EnviarUnitario},
        {"Ambiente", g.Ambiente == dfe::TFxTipoAmbiente::taHomologacao},
        {"CodIBGE", g.CodIBGE == "0"},
        {"Layout untouched", g.Layout == TLayout::loABRASF},
        {"Prefixo", m.Prefixo.isEmpty() && m.PrefixoTS.isEmpty() && !m.UsarNumLoteConsLote},
        {"XmlRps", m.XmlRps.InfElemento == "InfRps" && m.XmlRps.DocElemento == "Rps"},
        {"LoteRps",
         m.LoteRps.InfElemento == "LoteRps" && m.LoteRps.DocElemento == "EnviarLoteRpsEnvio"},
        {"LoteRpsSincrono", m.LoteRpsSincrono.DocElemento == "EnviarLoteRpsSincronoEnvio"},
        {"ConsultarSituacao", m.ConsultarSituacao.DocElemento == "ConsultarSituacaoLoteRpsEnvio" &&
                                  m.ConsultarSituacao.InfElemento.isEmpty()},
        {"ConsultarLote", m.ConsultarLote.DocElemento == "ConsultarLoteRpsEnvio"},
        {"ConsultarNFSeRps", m.ConsultarNFSeRps.DocElemento == "ConsultarNfseRpsEnvio"},
        {"ConsultarNFSe", m.ConsultarNFSe.DocElemento == "ConsultarNfseEnvio"},
        {"ConsultarNFSePorChave", m.ConsultarNFSePorChave.DocElemento.isEmpty()},
        {"ConsultarNFSePorFaixa", m.ConsultarNFSePorFaixa.DocElemento == "ConsultarNfseFaixaEnvio"},
        {"ServicoPrestado",
         m.ConsultarNFSeServicoPrestado.DocElemento == "ConsultarNfseServicoPrestadoEnvio"},
        {"ServicoTomado",
         m.ConsultarNFSeServicoTomado.DocElemento == "ConsultarNfseServicoTomadoEnvio"},
        {"CancelarNFSe", m.CancelarNFSe.InfElemento == "InfPedidoCancelamento" &&
                             m.CancelarNFSe.DocElemento == "Pedido"},
        {"GerarNFSe", m.GerarNFSe.DocElemento == "GerarNfseEnvio"},
        {"SubstituirNFSe", m.SubstituirNFSe.InfElemento == "SubstituicaoNfse" &&
                               m.SubstituirNFSe.DocElemento == "SubstituirNfseEnvio"},
        {"EnviarEvento", m.EnviarEvento.DocElemento.isEmpty() && m.ObterDANFSE.xmlns.isEmpty()},
        {"Assinar flags", !a.Rps && !a.LoteRps && !a.CancelarNFSe && !a.EnviarEvento &&
                              !a.ObterDANFSE && !a.AssinaturaAdicional},
        {"IncluirURI", a.IncluirURI},
        {"Assinaturas", a.Assinaturas == TAssinaturas::taAssinar},
        {"IdSignatureValue", a.IdSignatureValue.isEmpty()},
        {"Schemas", s.Recepcionar == "nfse.xsd" && s.ObterDANFSE == "nfse.xsd" &&
                        s.Teste == "nfse.xsd" && s.ConsultarSeqRps == "nfse.xsd" && s.Validar},
        {"AtribVerLote", p->ConfigWebServices().AtribVerLote.isEmpty()},
    };
    // EXPECT rather than ASSERT, so one wrong default doesn't hide the remaining ones.
    for (const auto& caso : casos)
        EXPECT_TRUE(caso.ok) << caso.campo;

    // One schema name is spread over the individual services, replacing "nfse.xsd". Two distant
    // fields are sampled to show that it isn't limited to the sending services.
    p->SetNomeXSD("DPS_v1.01.xsd");
    EXPECT_EQ(p->ConfigSchemas().GerarNFSe, "DPS_v1.01.xsd");
    EXPECT_EQ(p->ConfigSchemas().ConsultarLinkNFSe, "DPS_v1.01.xsd");
    // The namespace goes to the messages and also becomes DefaultNameSpaceURI. XmlRps, ObterDANFSE
    // and ConsultarSeqRps are the samples, the last two being messages that have no document
    // element by default or lie far from the RPS group.
    p->SetXmlNameSpace("http://ns");
    EXPECT_EQ(p->ConfigMsgDados().XmlRps.xmlns, "http://ns");
    EXPECT_EQ(p->ConfigMsgDados().ObterDANFSE.xmlns, "http://ns");
    EXPECT_EQ(p->ConfigMsgDados().ConsultarSeqRps.xmlns, "http://ns");
    EXPECT_EQ(p->DefaultNameSpaceURI(), "http://ns");
}

// One row of the address test: the city and layout to configure, then the expected values. The
// prefixes pro and hom tell which environment's record a value is compared with. Rows are filled
// by position, so a new field must be added in the same place in every row.
struct CasoURL {
    const char* nome;
    int cidade;
    TLayoutNFSe layout;
    QString proRecepcionar, homRecepcionar, proConsultarDFe, proEnviarEvento, proLink, proVersaoNT,
        homVersaoNT, proNameSpace, homSoapAction;
    QStringList params;
};

TEST(ProvedorBase, CarregarURL) {
    const CasoURL casos[] = {
        {"national provider: its section replaces the city's addresses", 1111111,
         TLayoutNFSe::lnfsProvedor, "https://nac.pro/dps", "https://nac.hom/dps",
         "https://nac.pro/dfe", "https://nac.pro/evento", "https://nac.pro/link", "009.1.01", "0",
         "", "", QStringList{"Cidade=1", "Nacional=1"}},
        {"municipal provider keeps the city's own address", 2222222, TLayoutNFSe::lnfsProvedor,
         "https://cidade.pro/propria", "https://betha.hom/ws", "https://nac.pro/dfe",
         "https://cidade.pro/propria", "https://nac.pro/link", "009.1.01", "0", "http://cidade/ns",
         "acao",
         QStringList{"CidadeBetha=x", "ServicosPadraoNacional=ConsultarDFe,EnviarEvento,LinkNFSe",
                     "ServicosAPIPropria=EnviarEvento"}},
        {"a star in the city's parameters skips the national services", 3333333,
         TLayoutNFSe::lnfsProvedor, "https://betha.pro/ws", "https://betha.hom/ws",
         "https://betha.pro/ws", "https://betha.pro/ws", "", "", "", "http://betha/ns", "acao",
         QStringList{"*", "Estrela=1", "ServicosPadraoNacional=ConsultarDFe,EnviarEvento,LinkNFSe",
                     "ServicosAPIPropria=EnviarEvento"}},
        {"own interface", 4444444, TLayoutNFSe::lnfsProvedor, "https://betha.pro/ws",
         "https://betha.hom/ws", "https://nac.pro/dfe", "https://betha.pro/ws",
         "https://nac.pro/link", "009.1.01", "0", "http://betha/ns", "acao",
         QStringList{"APIPropria=", "ServicosPadraoNacional=ConsultarDFe,EnviarEvento,LinkNFSe",
                     "ServicosAPIPropria=EnviarEvento"}},
        {"a city without section under the national layout", 9999999,
         TLayoutNFSe::lnfsPadraoNacionalv101, "https://nac.pro/dps", "https://nac.hom/dps",
         "https://nac.pro/dfe", "https://nac.pro/evento", "https://nac.pro/link", "009.1.01", "0",
         "", "", QStringList{"Nacional=1"}},
    };
    // Every row gets a component and provider of its own, so addresses or parameters merged for
    // one city can't leak into the next. The trace adds the row's description to a failure, whose
    // line number would be the same for all rows.
    for (const CasoURL& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Cenario s(caso.cidade, caso.layout);
        const TConfigWebServices& ws = s.p->ConfigWebServices();
        EXPECT_EQ(ws.Producao().Recepcionar, caso.proRecepcionar);
        EXPECT_EQ(ws.Homologacao().Recepcionar, caso.homRecepcionar);
        EXPECT_EQ(ws.Producao().ConsultarDFe, caso.proConsultarDFe);
        EXPECT_EQ(ws.Producao().EnviarEvento, caso.proEnviarEvento);
        EXPECT_EQ(ws.Producao().LinkURL, caso.proLink);
        EXPECT_EQ(ws.Producao().VersaoNT, caso.proVersaoNT);
        EXPECT_EQ(ws.Homologacao().VersaoNT, caso.homVersaoNT);
        EXPECT_EQ(ws.Producao().NameSpace, caso.proNameSpace);
        EXPECT_EQ(ws.Homologacao().SoapAction, caso.homSoapAction);
        // The comparison covers order as well as content: the city's entries come first and the
        // provider's are appended, as in "Cidade=1" followed by "Nacional=1". The star remains in
        // the list as an entry without a value.
        EXPECT_EQ(s.p->ConfigGeral().Params().Itens(), caso.params);
    }
    // The national provider takes the national section's XML namespace when the city has none.
    EXPECT_EQ(Cenario(1111111).p->ConfigWebServices().Producao().XMLNameSpace,
              "http://www.sped.fazenda.gov.br/nfse");
}

// Gives each address field a value of its own, then asks for it by method, so two methods wired to
// the same field or swapped with each other are detected. Addresses are written straight into the
// provider's parameters, which makes the services table irrelevant here.
TEST(ProvedorBase, GetWebServiceURLForEveryMethod) {
    TFxNFSeX c;
    auto p = TFxNFSeXProvider::Criar<ProvedorBaseTeste>(&c);
    // Pointers to members let the same row write the field in both environments and identify it
    // when reading. Some method and field names differ, such as tmTeste with TesteEnvio and
    // tmConsultarNFSePorRps with ConsultarNFSeRps. A new method with an address needs a row here.
    const struct {
        TMetodo metodo;
        QString TWebserviceInfo::*campo;
    } casos[] = {
        {TMetodo::tmRecepcionar, &TWebserviceInfo::Recepcionar},
        {TMetodo::tmConsultarSituacao, &TWebserviceInfo::ConsultarSituacao},
        {TMetodo::tmConsultarLote, &TWebserviceInfo::ConsultarLote},
        {TMetodo::tmConsultarNFSePorRps, &TWebserviceInfo::ConsultarNFSeRps},
        {TMetodo::tmConsultarNFSe, &TWebserviceInfo::ConsultarNFSe},
        {TMetodo::tmConsultarNFSePorFaixa, &TWebserviceInfo::ConsultarNFSePorFaixa},
        {TMetodo::tmConsultarNFSeServicoPrestado, &TWebserviceInfo::ConsultarNFSeServicoPrestado},
        {TMetodo::tmConsultarNFSeServicoTomado, &TWebserviceInfo::ConsultarNFSeServicoTomado},
        {TMetodo::tmCancelarNFSe, &TWebserviceInfo::CancelarNFSe},
        {TMetodo::tmGerar, &TWebserviceInfo::GerarNFSe},
        {TMetodo::tmRecepcionarSincrono, &TWebserviceInfo::RecepcionarSincrono},
        {TMetodo::tmSubstituirNFSe, &TWebserviceInfo::SubstituirNFSe},
        {TMetodo::tmAbrirSessao, &TWebserviceInfo::AbrirSessao},
        {TMetodo::tmFecharSessao, &TWebserviceInfo::FecharSessao},
        {TMetodo::tmTeste, &TWebserviceInfo::TesteEnvio},
        {TMetodo::tmGerarToken, &TWebserviceInfo::GerarToken},
        {TMetodo::tmEnviarEvento, &TWebserviceInfo::EnviarEvento},
        {TMetodo::tmConsultarEvento, &TWebserviceInfo::ConsultarEvento},
        {TMetodo::tmConsultarDFe, &TWebserviceInfo::ConsultarDFe},
        {TMetodo::tmConsultarParam, &TWebserviceInfo::ConsultarParam},
        {TMetodo::tmConsultarSeqRps, &TWebserviceInfo::ConsultarSeqRps},
        {TMetodo::tmConsultarLinkNFSe, &TWebserviceInfo::ConsultarLinkNFSe},
        {TMetodo::tmConsultarNFSePorChave, &TWebserviceInfo::ConsultarNFSePorChave},
        {TMetodo::tmObterDANFSE, &TWebserviceInfo::ObterDANFSE},
    };
    // The row index becomes the address: row 0 gets "P0" and "H0", row 2 gets "P2" and "H2". The
    // counter must restart at 0 for each later pass, because the expected text is rebuilt from the
    // same row order.
    int n = 0;
    for (const auto& caso : casos) {
        p->ConfigWebServices().Producao().*(caso.campo) = QString("P%1").arg(n);
        p->ConfigWebServices().Homologacao().*(caso.campo) = QString("H%1").arg(n);
        ++n;
    }
    for (const auto ambiente :
         {dfe::TFxTipoAmbiente::taProducao, dfe::TFxTipoAmbiente::taHomologacao}) {
        // The environment is switched on the component after the provider was created, without
        // running Configuracao again. The result must still follow it, so GetWebServiceURL has to
        // read the component's current setting.
        c.Configuracoes().WebServices().Ambiente = ambiente;
        const QString letra = ambiente == dfe::TFxTipoAmbiente::taProducao ? "P" : "H";
        n = 0;
        for (const auto& caso : casos)
            EXPECT_EQ(p->GetWebServiceURL(caso.metodo), letra + QString::number(n++));
        // These two methods have no address field, so the result is empty in both environments
        // instead of some default address.
        EXPECT_TRUE(p->GetWebServiceURL(TMetodo::tmGerarLote).isEmpty());
        EXPECT_TRUE(p->GetWebServiceURL(TMetodo::tmTodos).isEmpty());
    }
}

// The Id builders return a whole attribute with a leading space, ready to be placed straight after
// a tag name. The cancellation Id joins its three parts without separators: "123", "45" and "6"
// give Canc_123456.
TEST(ProvedorBase, TextBuilders) {
    TFxNFSeX c;
    auto p = TFxNFSeXProvider::Criar<ProvedorBaseTeste>(&c);
    EXPECT_EQ(p->DefinirIDLote("15"), " Id=\"Lote_15\"");
    EXPECT_EQ(p->DefinirIDCancelamento("123", "45", "6"), " Id=\"Canc_123456\"");
    // No city is configured, so the versions and the namespace are filled in by hand. VersaoAtrib
    // feeds the versao attribute and VersaoDados the inner element.
    p->ConfigWebServices().VersaoAtrib = "2.02";
    p->ConfigWebServices().VersaoDados = "2.02";
    p->ConfigMsgDados().XmlRps.xmlns = "http://rps";
    // With an empty argument the header uses the namespace of the RPS message; a non-empty
    // argument takes precedence over it, as the next check shows.
    EXPECT_EQ(p->GerarCabecalho(""),
              "<cabecalho versao=\"2.02\" xmlns=\"http://rps\"><versaoDados>2.02</versaoDados>"
              "</cabecalho>");
    EXPECT_EQ(p->GerarCabecalho("http://outro"),
              "<cabecalho versao=\"2.02\" xmlns=\"http://outro\"><versaoDados>2.02</versaoDados>"
              "</cabecalho>");
    // Identificador supplies the attribute's name. Clearing it is how a provider turns Ids off:
    // both builders then return nothing at all, not an attribute without a name.
    p->ConfigGeral().Identificador.clear();
    EXPECT_TRUE(p->DefinirIDLote("15").isEmpty());
    EXPECT_TRUE(p->DefinirIDCancelamento("1", "2", "3").isEmpty());

    // Punctuation is dropped before the length decides the tag. "12.abc.345/0001-95" keeps its
    // letters and becomes 12ABC345000195, which has 14 characters and so gives Cnpj, while
    // 123.456.789-09 leaves 11 and gives Cpf. "./-" leaves nothing, and the result is empty rather
    // than an empty element.
    const struct {
        QString documento, prefixo, esperado;
    } casos[] = {
        {"123.456.789-09", "", "<Cpf>12345678909</Cpf>"},
        {"12.345.678/0001-95", "tc:", "<tc:Cnpj>12345678000195</tc:Cnpj>"},
        {"12.abc.345/0001-95", "", "<Cnpj>12ABC345000195</Cnpj>"},
        {"", "", ""},
        {"./-", "", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TFxNFSeXProvider::GetCpfCnpj(caso.documento, caso.prefixo), caso.esperado)
            << caso.documento.toStdString();
    EXPECT_EQ(TFxNFSeXProvider::GetInscMunic("123", "ns1:"),
              "<ns1:InscricaoMunicipal>123</ns1:InscricaoMunicipal>");
    EXPECT_TRUE(TFxNFSeXProvider::GetInscMunic("").isEmpty());
}

// The folder is put together from the schemas path, the provider's name and the layout version,
// here Betha and 2.02 from the city's section.
TEST(ProvedorBase, GetSchemaPath) {
    Cenario s(2222222);
    s.c.Configuracoes().Arquivos().SetPathSchemas("/opt/schemas");
    // Read back instead of repeating the literal, so the expectation uses the path in the form the
    // configuration returns it, with whatever ending it has.
    const QString base = s.c.Configuracoes().Arquivos().PathSchemas();
    EXPECT_EQ(s.p->GetSchemaPath(), base + "Betha/2.02/");
    // Switched after creation, which shows that the folder is chosen at each call. Only the
    // provider part changes; the version remains that of the city.
    s.c.Configuracoes().Geral().SetAPIPropria(true);
    EXPECT_EQ(s.p->GetSchemaPath(), base + "PadraoNacional/2.02/");
}

// Follows the component's settings into the objects made by the provider's factories. Distinct
// values are used for the credentials, so that two swapped fields can't pass. The later parts
// reuse the same provider, and the release counters therefore accumulate over the whole test.
TEST(ProvedorBase, WriterAndReaderGlue) {
    TFxNFSeX c;
    TGeralConfNFSe& g = c.Configuracoes().Geral();
    g.Emitente.CNPJ = "12345678000195";
    g.Emitente.WSUser = "usuario";
    g.Emitente.WSSenha = "senha";
    g.Emitente.WSChaveAcesso = "acesso";
    g.Emitente.WSChaveAutoriz = "autoriz";
    g.Emitente.WSFraseSecr = "frase";
    g.CNPJPrefeitura = "99";
    g.FormDiscriminacao = TFormatoDiscriminacao::fdJson;
    g.RetirarAcentos = false;
    g.IdentarXML = true;
    g.GerarTodasSecoes = true;
    g.FormatoAlerta = "%MSG%";
    c.Configuracoes().WebServices().QuebradeLinha = "\\n";
    c.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    auto p = TFxNFSeXProvider::Criar<ProvedorBaseTeste>(&c);
    TNFSe nfse;
    nfse.IdentificacaoRps.Numero = "42";

    // The component's time zone reaches the process-wide settings the writers read.
    const platform::fxutil::TimeZoneConf anterior = platform::fxutil::TimeZoneConf::Global();
    // Set after Criar, so the check below passes only if GerarXml itself transfers the zone before
    // the writer runs.
    c.Configuracoes().WebServices().TimeZoneModo = dfe::TTimeZoneModoDeteccao::tzManual;
    c.Configuracoes().WebServices().TimeZoneStr = "-04:00";
    QString xml, alertas;
    ASSERT_TRUE(p->GerarXml(nfse, xml, alertas));
    EXPECT_EQ(platform::fxutil::TimeZoneConf::Global().modo(),
              platform::fxutil::TimeZoneConf::Modo::tzManual);
    EXPECT_EQ(platform::fxutil::TimeZoneConf::Global().timeZoneStr(), "-04:00");
    // The zone settings belong to the whole process, so the earlier value is put back for the
    // tests that run after this one.
    platform::fxutil::TimeZoneConf::DefinirGlobal(anterior);
    EXPECT_TRUE(xml.contains("<DPS><nDPS>42</nDPS></DPS>")) << xml.toStdString();
    EXPECT_EQ(alertas, "aviso");
    // A reference to the live record, not a copy: it reflects what the latest call stored.
    const teste::RegistroGlue& r = p->Glue;
    EXPECT_EQ(r.ambiente, dfe::TFxTipoAmbiente::taHomologacao);
    EXPECT_EQ(r.cnpjEmitente, "12345678000195");
    EXPECT_EQ(r.usuario, "usuario");
    EXPECT_EQ(r.senha, "senha");
    EXPECT_EQ(r.chaveAcesso, "acesso");
    EXPECT_EQ(r.chaveAutoriz, "autoriz");
    EXPECT_EQ(r.frase, "frase");
    EXPECT_EQ(r.cnpjPrefeitura, "99");
    EXPECT_EQ(r.formato, TFormatoDiscriminacao::fdJson);
    EXPECT_EQ(r.quebraLinha, "\\n");
    EXPECT_FALSE(r.retirarAcentos);
    EXPECT_TRUE(r.identar);
    EXPECT_TRUE(r.iniParams);
    EXPECT_EQ(r.escritoresLiberados, 1);

    // When the writer produces plain text, that text is returned in place of the XML. This serves
    // authorities whose format isn't XML.
    p->Glue.conteudoTxt = "TEXTO";
    ASSERT_TRUE(p->GerarXml(nfse, xml, alertas));
    EXPECT_EQ(xml, "TEXTO");

    // The writer now raises, and the exception must reach the caller as it is. The count of 3
    // covers the two successful calls and this one.
    p->Glue.escritorFalha = true;
    EXPECT_THROW(p->GerarXml(nfse, xml, alertas), EFxNFSeException);
    EXPECT_EQ(p->Glue.escritoresLiberados, 3);  // freed when it raises too

    // A writer that doesn't supply GerarIni gets the base's refusal, whose text starts with the
    // writer's own class name. The flag checked afterwards shows that the setting was handed over
    // before the refusal.
    try {
        p->GerarIni(nfse);
        FAIL();
    } catch (const EFxNFSeException& e) {
        EXPECT_EQ(e.Mensagem(), "EscritorTeste.GerarIni, não implementado");
    }
    EXPECT_TRUE(p->Glue.gerarTodasSecoes);

    // Starts with a type other than the one the reader will report, so the later check proves that
    // LerXML assigned it.
    TtpXML tipo = TtpXML::txmlRPS;
    QString tratado;
    p->Glue.tipoLido = TtpXML::txmlEspelho;
    // The surrounding blanks are removed before reading, and the trimmed text is handed back to
    // the caller. As the reader supplies no name for the customer, the placeholder "Tomador Não
    // Identificado" is filled in; a name that was read is left alone.
    ASSERT_TRUE(p->LerXML("  <Nfse/>  ", nfse, tipo, tratado));
    EXPECT_EQ(tipo, TtpXML::txmlEspelho);
    EXPECT_EQ(tratado, "<Nfse/>");
    EXPECT_EQ(nfse.Tomador.RazaoSocial, "Tomador Não Identificado");
    p->Glue.razaoLida = "Cliente Ltda";
    p->LerXML("<Nfse/>", nfse, tipo, tratado);
    EXPECT_EQ(nfse.Tomador.RazaoSocial, "Cliente Ltda");
    EXPECT_TRUE(p->LerIni("[x]", nfse));
    EXPECT_EQ(nfse.Numero, "[x]");
    // Two calls of LerXML and one of LerIni, each with a reader of its own that is freed when the
    // call ends.
    EXPECT_EQ(p->Glue.leitoresLiberados, 3);
}

// ---- conversions ----

template <typename E>
struct Linha {
    E valor;
    QString codigo;
};

// Checks each pair in both directions, so a table fits only codes that convert back to the same
// value. Values without a code need separate checks. The type must be named at the call, because
// neither a braced list nor a lambda lets the compiler deduce it.
template <typename E>
void ConferirTabela(const std::vector<Linha<E>>& tabela, const std::function<QString(E)>& paraTexto,
                    const std::function<E(bool&, const QString&)>& deTexto) {
    for (const Linha<E>& l : tabela) {
        EXPECT_EQ(paraTexto(l.valor), l.codigo) << l.codigo.toStdString();
        // Starts as false, so the converter has to set it on success.
        bool ok = false;
        EXPECT_EQ(deTexto(ok, l.codigo), l.valor) << l.codigo.toStdString();
        EXPECT_TRUE(ok);
    }
}

// Pairs that convert both ways go through ConferirTabela; unknown, empty and one-way values follow
// individually. Several tables hold only samples, mostly the first and last codes or those out of
// sequence.
TEST(ProvedorBase, ConversionTables) {
    TFxNFSeX c;
    auto p = TFxNFSeXProvider::Criar<ProvedorBaseTeste>(&c);
    using namespace std::placeholders;
    ConferirTabela<TTipoDeducao>(
        {{TTipoDeducao::tdNenhum, "1"},
         {TTipoDeducao::tdMateriais, "2"},
         {TTipoDeducao::tdPercentual, "3"},
         {TTipoDeducao::tdValor, "4"},
         {TTipoDeducao::tdPercMateriais, "5"},
         {TTipoDeducao::tdVeiculacao, "6"},
         {TTipoDeducao::tdIntermediacao, "7"}},
        [&](TTipoDeducao t) { return p->TipoDeducaoToStr(t); },
        [&](bool& ok, const QString& s) { return p->StrToTipoDeducao(ok, s); });
    ConferirTabela<TnfseCondicaoPagamento>(
        {{TnfseCondicaoPagamento::cpAVista, "1"},
         {TnfseCondicaoPagamento::cpNaApresentacao, "2"},
         {TnfseCondicaoPagamento::cpAPrazo, "3"},
         {TnfseCondicaoPagamento::cpCartaoDebito, "4"},
         {TnfseCondicaoPagamento::cpCartaoCredito, "5"}},
        [&](TnfseCondicaoPagamento t) { return p->CondicaoPagToStr(t); },
        [&](bool& ok, const QString& s) { return p->StrToCondicaoPag(ok, s); });
    // The empty text is a valid code here: it stands for retNenhum and converts back with ok true.
    ConferirTabela<TnfseRegimeEspecialTributacao>(
        {{TnfseRegimeEspecialTributacao::retNenhum, ""},
         {TnfseRegimeEspecialTributacao::retMicroempresaMunicipal, "1"},
         {TnfseRegimeEspecialTributacao::retLucroReal, "7"},
         {TnfseRegimeEspecialTributacao::retOutros, "14"}},
        [&](TnfseRegimeEspecialTributacao t) { return p->RegimeEspecialTributacaoToStr(t); },
        [&](bool& ok, const QString& s) { return p->StrToRegimeEspecialTributacao(ok, s); });
    ConferirTabela<TtpDedRed>(
        {{TtpDedRed::drAlimentacao, "1"}, {TtpDedRed::drOutrasDeducoes, "99"}},
        [&](TtpDedRed t) { return p->tpDedRedToStr(t); },
        [&](bool& ok, const QString& s) { return p->StrTotpDedRed(ok, s); });
    ConferirTabela<TTipoTributacaoRPS>(
        {{TTipoTributacaoRPS::ttTribnoMun, "T"},
         {TTipoTributacaoRPS::ttExpServicos, "P"},
         {TTipoTributacaoRPS::ttTribforaMunSuspensa, "V"}},
        [&](TTipoTributacaoRPS t) { return p->TipoTributacaoRPSToStr(t); },
        [&](bool& ok, const QString& s) { return p->StrToTipoTributacaoRPS(ok, s); });
    ConferirTabela<TSituacaoTrib>(
        {{TSituacaoTrib::tsTributadaNoPrestador, "tp"}, {TSituacaoTrib::tsNaoTributada, "nt"}},
        [&](TSituacaoTrib t) { return p->SituacaoTribToStr(t); },
        [&](bool& ok, const QString& s) { return p->StrToSituacaoTrib(ok, s); });
    ConferirTabela<TTipoRPS>(
        {{TTipoRPS::trRPS, "1"}, {TTipoRPS::trNone, "0"}},
        [&](TTipoRPS t) { return p->TipoRPSToStr(t); },
        [&](bool& ok, const QString& s) { return p->StrToTipoRPS(ok, s); });

    // Starts as true so that the failure is visible. An unknown code still yields a value, here
    // sLoteNaoRecibo, and only ok tells it apart from a real one.
    bool ok = true;
    EXPECT_EQ(p->StrToSituacaoLoteRps(ok, "5"), TSituacaoLoteRps::sLoteNaoRecibo);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(p->SituacaoLoteRpsToStr(TSituacaoLoteRps::sLoteProcessadoAviso).isEmpty());
    // Lower case is accepted, although the codes are written in upper case.
    EXPECT_EQ(p->StrToTributacao(ok, "t"), TTributacao::ttTributavel);
    EXPECT_TRUE(ok);
    EXPECT_EQ(p->StrToRegimeEspecialTributacao(ok, ""), TnfseRegimeEspecialTributacao::retNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(p->StrToSimNao(ok, ""), TnfseSimNao::snNao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(p->SimNaoToStr(TnfseSimNao::snNao), "2");
    // "9" falls back to tdNenhum, the same value that the valid code "1" gives, so a caller must
    // look at ok. In the other direction tdSubEmpreitada has no code and gives an empty text,
    // which is why it is missing from the table above.
    EXPECT_EQ(p->StrToTipoDeducao(ok, "9"), TTipoDeducao::tdNenhum);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(p->TipoDeducaoToStr(TTipoDeducao::tdSubEmpreitada).isEmpty());
    EXPECT_EQ(p->StrToSimNaoOpc(ok, ""), TnfseSimNaoOpc::snoNenhum);
    EXPECT_EQ(p->DeducaoPorToStr(TDeducaoPor::dpPercentual), "Percentual");
    EXPECT_EQ(p->StrToDeducaoPor(ok, "valor"), TDeducaoPor::dpValor);
    EXPECT_EQ(p->StatusRPSToStr(TStatusRPS::srCancelado), "2");
    EXPECT_EQ(p->TipoPessoaToStr(TTipoPessoa::tpPJforaPais), "5");
    EXPECT_EQ(p->ExigibilidadeISSToStr(TnfseExigibilidadeISS::exiISSFixo), "8");
    EXPECT_EQ(p->SituacaoTributariaToStr(TnfseSituacaoTributaria::stNenhum), "");
    EXPECT_EQ(p->StrToSituacaoTributaria(ok, "3"), TnfseSituacaoTributaria::stSubstituicao);
    EXPECT_EQ(p->ResponsavelRetencaoToStr(TnfseResponsavelRetencao::rtIntermediario), "2");
    // Unlike the values that give an empty text, rtPrestador raises, so a caller must rule it out
    // before converting.
    try {
        p->ResponsavelRetencaoToStr(TnfseResponsavelRetencao::rtPrestador);
        FAIL();
    } catch (const dfe::EFxException& e) {
        EXPECT_EQ(e.Mensagem(), "Valor inválido para TnfseResponsavelRetencao: rtPrestador");
    }

    // Descriptions are compared literally, including accents, the code in front and spellings such
    // as "2 - Nao". Values that stand for nothing chosen, such as retNenhum and no0, give an empty
    // text.
    EXPECT_EQ(p->SituacaoLoteRpsToDescr(TSituacaoLoteRps::sLoteProcessadoErro),
              "Lote Processado com Erro");
    EXPECT_EQ(p->SimNaoDescricao(TnfseSimNao::snSim), "Sim");
    EXPECT_EQ(p->SimNaoDescricao(TnfseSimNao::snNao), "Não");
    EXPECT_EQ(p->RegimeEspecialTributacaoDescricao(
                  TnfseRegimeEspecialTributacao::retMicroempresarioIndividual),
              "5 - Microempresário Individual (MEI)");
    EXPECT_TRUE(
        p->RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao::retNenhum).isEmpty());
    EXPECT_EQ(p->ExigibilidadeISSDescricao(TnfseExigibilidadeISS::exiIsencao), "3 - Isenção");
    EXPECT_EQ(p->TributacaoDescricao(TTributacao::ttMEI), "M - Micro Empreendedor Individual(MEI)");
    EXPECT_EQ(p->ResponsavelRetencaoDescricao(TnfseResponsavelRetencao::rtIntermediario),
              "2 - Intermediário");
    EXPECT_EQ(p->SituacaoTributariaDescricao(TnfseSituacaoTributaria::stNormal), "2 - Nao");
    // The enumerator's number isn't the printed code: no114 is described under 104. The code must
    // therefore not be derived from the name.
    EXPECT_TRUE(p->NaturezaOperacaoDescricao(TnfseNaturezaOperacao::no114).startsWith("104 - "));
    EXPECT_EQ(p->NaturezaOperacaoDescricao(TnfseNaturezaOperacao::no1),
              "1 - Tributação no município");
    EXPECT_TRUE(p->NaturezaOperacaoDescricao(TnfseNaturezaOperacao::no0).isEmpty());
    EXPECT_EQ(p->NaturezaOperacaoDescricao(TnfseNaturezaOperacao::no991),
              "991 - Nota Fiscal de Serviços Avulsa (ISS pago antecipadamente pelo prestador)");
}

}  // namespace
}  // namespace nfse::library
