/*
 * Exercises the NFS-e settings through a test component that counts lookups and selections, fed
 * with a small services table held in memory or, in one test, with the shipped one. Setting a city
 * code is the trigger: it looks the city up, fills name, state, version and own-interface flag,
 * and has the component select a provider. Since the setter acts at once, whatever steers the
 * lookup, such as the layout, has to be set before the code. Two table-driven suites cover the
 * lookup and the document folders; separate tests cover defaults, Assign and the INI file. The
 * folder and INI tests work in temporary directories, so they leave nothing behind and do not
 * depend on one another.
 */
#include "nfse/library/config/core/configuracoes_nfse.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "dfe/config/core/ini_segredo.h"
#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "platform/base/ini_file.h"

namespace nfse::library {
namespace {

using platform::base::TIniFile;
using teste::ComponenteTeste;

// The key that writer and reader share in the INI tests. A value encrypted under another key has
// to stay unreadable with this one.
const QByteArray kChave = QByteArrayLiteral("chave-da-instalacao");

// A services table with one city for each rule of the lookup.
const QStringList& Servicos() {
    // Static, because the function returns a reference that must outlive the call. The text is
    // split at CRLF into one element per INI line, so a new entry needs its line break or it
    // merges with its neighbour.
    static const QStringList linhas =
        QString(
            "; fixture\r\n"
            "[PadraoNacional]\r\nVersao=1.01\r\nParams=ServicosPadraoNacional:ConsultarDFe\r\n"
            "[Betha]\r\nVersao=2.02\r\nParams=Betha:1\r\n"
            "[WebISS]\r\nParams=APIPropria:\r\n"
            "[1111111]\r\nNome=Cidade Nacional\r\nUF=SP\r\nProvedor=PadraoNacional\r\n"
            "[2222222]\r\nNome=Cidade Estrelas\r\nUF=MG\r\nProvedor=Betha\r\nVersao=***\r\n"
            "[2222223]\r\nNome=Cidade Betha\r\nUF=MG\r\nProvedor=betha\r\n"
            "[2222224]\r\nNome=Cidade Betha 204\r\nUF=MG\r\nProvedor=Betha\r\nVersao=2.04\r\n"
            "[3333331]\r\nNome=Cidade API 204\r\nUF=PR\r\nProvedor=Betha\r\nVersao=2.04\r\n"
            "Params=APIPropria:\r\n"
            "[3333332]\r\nNome=Cidade API 101\r\nUF=PR\r\nProvedor=Betha\r\nVersao=1.01\r\n"
            "Params=APIPropria:\r\n"
            "[5555551]\r\nNome=Cidade Asterisco\r\nUF=SC\r\nProvedor=WebISS\r\nParams=*\r\n"
            "[5555552]\r\nNome=Cidade Sem Asterisco\r\nUF=SC\r\nProvedor=WebISS\r\n"
            "[6666661]\r\nNome=Cidade Abaco\r\nUF=BA\r\nProvedor=Abaco\r\nVersao=2.01\r\n"
            "[6666662]\r\nNome=Cidade Abaco Estrelas\r\nUF=BA\r\nProvedor=Abaco\r\nVersao=***\r\n"
            "[4444441]\r\nNome=Cidade Sem Provedor\r\nUF=RS\r\n"
            "[4444442]\r\nNome=Cidade Desconhecida\r\nUF=RS\r\nProvedor=Inexistente\r\n")
            .split(QStringLiteral("\r\n"));
    // Provider sections and city sections share one table: a city names its provider, and the
    // provider's section supplies the version or Params that the city leaves out. Abaco has no
    // section on purpose, which leaves the city's own values as the only source.
    return linhas;
}

// One lookup: the code and layout that go in, and the state expected afterwards. Rows with an
// error fill the state too, because a failed lookup still leaves name, version and flag in a
// defined condition.
struct CasoCidade {
    const char* nome;
    int codigo;
    TLayoutNFSe layout;
    QString xMunicipio, xUF, xProvedor;
    TnfseProvedor provedor;
    TVersaoNFSe versao;  // the version set before the lookup is ve203
    bool apiPropria;
    QString erro;  // empty: no exception
};

// Message for a city that has a section but names no provider. It carries the city's name, unlike
// the message for an unknown code or an unknown provider name, which gives only the number.
const QString kSemProvedor =
    "CodIBGE/Município: [4444441/Cidade Sem Provedor] não está associado a nenhum Provedor.";

// Adds nothing to the googletest base: the test body builds a new component for each row, so no
// provider or counter carries over between rows.
class CidadeTeste : public ::testing::TestWithParam<CasoCidade> {};

// Seeds the settings with values the lookup has to replace or deliberately keep, sets the code,
// then compares the whole resulting state. The layout is assigned before the code because the
// setter runs the lookup immediately.
TEST_P(CidadeTeste, LookupSettlesTheProvider) {
    const CasoCidade& c = GetParam();
    ComponenteTeste comp(Servicos());
    TGeralConfNFSe& g = comp.Configuracoes().Geral();
    g.LayoutNFSe = c.layout;
    // The seed tells a kept version from a computed one. City 2222222 has "***" and ends with
    // ve203, although its provider's section says 2.02; city 5555551 finds no version in either
    // section and ends with ve100, not the seed.
    g.SetVersao(TVersaoNFSe::ve203);
    // Starts from the opposite of the expected flag, so a lookup that forgot to write it would
    // fail in each row, those expecting false included.
    g.SetAPIPropria(!c.apiPropria);
    if (c.erro.isEmpty()) {
        g.SetCodigoMunicipio(c.codigo);
        EXPECT_EQ(comp.Selecoes, 1);
    } else {
        // A try block instead of EXPECT_THROW, because the message is compared as well as the
        // type.
        try {
            g.SetCodigoMunicipio(c.codigo);
            // ADD_FAILURE does not leave the test, so the state checks below still run and show
            // what the lookup did instead of throwing.
            ADD_FAILURE() << "no exception";
        } catch (const EFxNFSeException& e) {
            EXPECT_EQ(e.Mensagem(), c.erro);
        }
        // An error has to come before the selection: the component must not have been asked to
        // select anything.
        EXPECT_EQ(comp.Selecoes, 0);
    }
    // The code is stored before the lookup, so it stays even when the lookup throws: after the
    // error for 9999999 the settings still hold 9999999.
    EXPECT_EQ(g.CodigoMunicipio(), c.codigo);
    EXPECT_EQ(g.xMunicipio(), c.xMunicipio);
    EXPECT_EQ(g.xUF(), c.xUF);
    // The name is kept as the table spells it: "betha" stays in lower case for city 2222223 while
    // the enumerated provider resolves to proBetha.
    EXPECT_EQ(g.xProvedor(), c.xProvedor);
    EXPECT_EQ(g.Provedor, c.provedor);
    EXPECT_EQ(g.Versao(), c.versao);
    EXPECT_EQ(g.APIPropria(), c.apiPropria);
    // Reads a city other than most rows' own, which shows that the parsed table as a whole stays
    // available, after a failed lookup too.
    EXPECT_EQ(g.PIniParams().ReadString("1111111", "UF", ""), "SP");
}

// Short names that keep the rows below readable; the two national ones differ in the version they
// force, ve101 and ve100.
constexpr auto kProvedor = TLayoutNFSe::lnfsProvedor;
constexpr auto kNacional101 = TLayoutNFSe::lnfsPadraoNacionalv101;
constexpr auto kNacional1 = TLayoutNFSe::lnfsPadraoNacionalv1;
using P = TnfseProvedor;
using V = TVersaoNFSe;

// Neighbouring rows differ in one rule. Cities 3333331 and 3333332 both carry APIPropria, yet the
// flag holds with version 1.01 and not with 2.04. Cities 5555551 and 5555552 share a provider
// whose section has APIPropria: "Params=*" blocks that inheritance, a missing Params allows it.
// Under a national layout the provider and version are forced, but name, state and Params still
// come from the table, so 5555552 keeps its flag with ve100. The last argument turns nome into the
// test name, which must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabela, CidadeTeste,
    ::testing::Values(
        // The provider section gives 1.01 to a national city without Versao.
        CasoCidade{"NacionalSemVersao",
                   1111111,
                   kProvedor,
                   "Cidade Nacional",
                   "SP",
                   "PadraoNacional",
                   P::proPadraoNacional,
                   V::ve101,
                   false,
                   {}},
        CasoCidade{"Estrelas",
                   2222222,
                   kProvedor,
                   "Cidade Estrelas",
                   "MG",
                   "Betha",
                   P::proBetha,
                   V::ve203,
                   false,
                   {}},
        CasoCidade{"VersaoDoProvedor",
                   2222223,
                   kProvedor,
                   "Cidade Betha",
                   "MG",
                   "betha",
                   P::proBetha,
                   V::ve202,
                   false,
                   {}},
        CasoCidade{"VersaoDaCidade",
                   2222224,
                   kProvedor,
                   "Cidade Betha 204",
                   "MG",
                   "Betha",
                   P::proBetha,
                   V::ve204,
                   false,
                   {}},
        CasoCidade{"APIPropria204",
                   3333331,
                   kProvedor,
                   "Cidade API 204",
                   "PR",
                   "Betha",
                   P::proBetha,
                   V::ve204,
                   false,
                   {}},
        CasoCidade{"APIPropria101",
                   3333332,
                   kProvedor,
                   "Cidade API 101",
                   "PR",
                   "Betha",
                   P::proBetha,
                   V::ve101,
                   true,
                   {}},
        CasoCidade{"AsteriscoSemParamsDoProvedor",
                   5555551,
                   kProvedor,
                   "Cidade Asterisco",
                   "SC",
                   "WebISS",
                   P::proWebISS,
                   V::ve100,
                   false,
                   {}},
        CasoCidade{"ParamsDoProvedor",
                   5555552,
                   kProvedor,
                   "Cidade Sem Asterisco",
                   "SC",
                   "WebISS",
                   P::proWebISS,
                   V::ve100,
                   true,
                   {}},
        // No provider section: the city's version, "***" keeping the earlier one.
        CasoCidade{"SemSecaoDoProvedor",
                   6666661,
                   kProvedor,
                   "Cidade Abaco",
                   "BA",
                   "Abaco",
                   P::proAbaco,
                   V::ve201,
                   false,
                   {}},
        CasoCidade{"SemSecaoEstrelas",
                   6666662,
                   kProvedor,
                   "Cidade Abaco Estrelas",
                   "BA",
                   "Abaco",
                   P::proAbaco,
                   V::ve203,
                   false,
                   {}},
        // The national layout overrides the table, also for a code the table lacks.
        CasoCidade{"NacionalSobrepoe",
                   2222224,
                   kNacional101,
                   "Cidade Betha 204",
                   "MG",
                   "PadraoNacional",
                   P::proPadraoNacional,
                   V::ve101,
                   false,
                   {}},
        CasoCidade{"NacionalV1",
                   5555552,
                   kNacional1,
                   "Cidade Sem Asterisco",
                   "SC",
                   "PadraoNacional",
                   P::proPadraoNacional,
                   V::ve100,
                   true,
                   {}},
        CasoCidade{"NacionalCodigoDesconhecido",
                   9999999,
                   kNacional101,
                   "",
                   "",
                   "PadraoNacional",
                   P::proPadraoNacional,
                   V::ve101,
                   false,
                   {}},
        CasoCidade{"NacionalCidadeSemProvedor",
                   4444441,
                   kNacional101,
                   "Cidade Sem Provedor",
                   "RS",
                   "PadraoNacional",
                   P::proPadraoNacional,
                   V::ve101,
                   false,
                   {}},
        CasoCidade{"SemProvedor", 4444441, kProvedor, "Cidade Sem Provedor", "RS", "", P::proNenhum,
                   V::ve100, false, kSemProvedor},
        CasoCidade{"ProvedorDesconhecido", 4444442, kProvedor, "Cidade Desconhecida", "RS",
                   "Inexistente", P::proNenhum, V::ve100, false,
                   "Código do Município [4444442] não Encontrado."},
        CasoCidade{"CodigoDesconhecido", 9999999, kProvedor, "", "", "", P::proNenhum, V::ve100,
                   false, "Código do Município [9999999] não Encontrado."}),
    [](const auto& info) { return std::string(info.param.nome); });

// Zero means no city: the setter stores it and stops. Provider and layout therefore remain those
// of the last real city, and code using them cannot infer from a zero code that no provider is
// selected.
TEST(ConfiguracoesNFSe, CodeZeroRunsNoLookup) {
    ComponenteTeste comp(Servicos());
    TGeralConfNFSe& g = comp.Configuracoes().Geral();
    g.SetCodigoMunicipio(1111111);
    // Keeps the provider itself for the comparison, so building a second one of the same kind
    // would also fail the test.
    const auto provedor = comp.Provider();
    g.SetCodigoMunicipio(0);
    EXPECT_EQ(g.CodigoMunicipio(), 0);
    // Still the one read made for 1111111, so the zero did not even consult the table.
    EXPECT_EQ(comp.LeiturasCidades, 1);
    EXPECT_EQ(comp.Provider(), provedor);
    EXPECT_EQ(g.Provedor, TnfseProvedor::proPadraoNacional);
    EXPECT_EQ(g.Layout(), TLayout::loPadraoNacional);
}

// A failed lookup selects nothing: the provider of the earlier city stays.
TEST(ConfiguracoesNFSe, FailedLookupKeepsTheEarlierProvider) {
    ComponenteTeste comp(Servicos());
    TGeralConfNFSe& g = comp.Configuracoes().Geral();
    g.SetCodigoMunicipio(2222223);
    const auto provedor = comp.Provider();
    // Without this check the comparison below would also pass when both sides were null.
    ASSERT_TRUE(provedor);
    EXPECT_THROW(g.SetCodigoMunicipio(4444441), EFxNFSeException);
    EXPECT_EQ(comp.Provider(), provedor);
    // The one selection belongs to city 2222223; the failed lookup adds none.
    EXPECT_EQ(comp.Selecoes, 1);
    // loProprio came with the first city's provider and is not put back to the default loABRASF by
    // the failure.
    EXPECT_EQ(g.Layout(), TLayout::loProprio);
}

// With a null owner there is nobody to supply a table or select a provider. The code is stored all
// the same, and the lookup returns without throwing and without filling the city's name.
TEST(ConfiguracoesNFSe, WithoutNFSeOwnerTheLookupDoesNothing) {
    TConfiguracoesNFSe c(nullptr);
    c.Geral().SetCodigoMunicipio(3550308);
    EXPECT_EQ(c.Geral().CodigoMunicipio(), 3550308);
    EXPECT_TRUE(c.Geral().xMunicipio().isEmpty());
    EXPECT_EQ(c.Geral().Provedor, TnfseProvedor::proNenhum);
}

// The table shipped with the program, as this system configures the component.
TEST(ConfiguracoesNFSe, ShippedTableUnderTheNationalLayout) {
    ComponenteTeste comp;
    TConfiguracoesNFSe& c = comp.Configuracoes();
    EXPECT_EQ(c.SessaoIni, "NFSe");
    EXPECT_EQ(c.WebServices().ResourceName, "FxNFSeXServicos");
    // With nothing configured, the services file is expected in the program's folder under the
    // same name as the resource, plus ".ini".
    EXPECT_EQ(c.Arquivos().IniServicos(), dfe::PastaPrograma() + "FxNFSeXServicos.ini");
    // Must precede the code: under the default layout this lookup would throw, as the second half
    // of the test shows for another city.
    c.Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv101;
    c.Geral().SetCodigoMunicipio(3550308);
    EXPECT_EQ(c.Geral().xMunicipio(), QStringLiteral("São Paulo"));
    EXPECT_EQ(c.Geral().xUF(), "SP");
    EXPECT_EQ(c.Geral().Provedor, TnfseProvedor::proPadraoNacional);
    EXPECT_EQ(c.Geral().Versao(), TVersaoNFSe::ve101);
    EXPECT_FALSE(c.Geral().APIPropria());
    EXPECT_EQ(c.Geral().Layout(), TLayout::loPadraoNacional);
    // Without the national layout no city of the table names a provider.
    c.Geral().LayoutNFSe = TLayoutNFSe::lnfsProvedor;
    // LayoutNFSe is a plain field, so changing it back alters nothing until the next code is set.
    // The city's name in the expected message proves that its section was found and only the
    // provider is absent.
    try {
        c.Geral().SetCodigoMunicipio(3304557);
        ADD_FAILURE() << "no exception";
    } catch (const EFxNFSeException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("CodIBGE/Município: [3304557/Rio de Janeiro] não "
                                               "está associado a nenhum Provedor."));
    }
}

// Follows the setter through its three outcomes: without a provider the value is stored unchecked,
// a supported version is stored and passed on, and an unsupported one becomes ve100.
TEST(ConfiguracoesNFSe, VersionSetterAsksTheProvider) {
    ComponenteTeste comp(Servicos());
    TGeralConfNFSe& g = comp.Configuracoes().Geral();
    g.SetVersao(TVersaoNFSe::ve302);  // no provider: stored as given
    EXPECT_EQ(g.Versao(), TVersaoNFSe::ve302);
    g.SetCodigoMunicipio(2222223);
    ASSERT_TRUE(comp.Provedor());
    g.SetVersao(TVersaoNFSe::ve204);
    EXPECT_EQ(g.Versao(), TVersaoNFSe::ve204);
    g.SetVersao(TVersaoNFSe::ve302);  // not supported
    EXPECT_EQ(g.Versao(), TVersaoNFSe::ve100);
    // The provider hears of the version actually stored, so the rejected ve302 arrives as ve100.
    // The list has just the two setter calls made after the selection: neither the earlier ve302
    // nor the 2.02 found by the lookup appears in it.
    EXPECT_EQ(comp.Provedor()->VersoesAlteradas,
              (std::vector<TVersaoNFSe>{TVersaoNFSe::ve204, TVersaoNFSe::ve100}));
}

// The flag is pushed by its setter and not pulled when a provider is selected. Code that selects a
// city after setting the flag has to set it again for the new provider to see it.
TEST(ConfiguracoesNFSe, TabServicosExtReachesTheProvider) {
    ComponenteTeste comp(Servicos());
    TArquivosConfNFSe& a = comp.Configuracoes().Arquivos();
    a.SetTabServicosExt(true);  // no provider yet
    EXPECT_TRUE(a.TabServicosExt());
    comp.Configuracoes().Geral().SetCodigoMunicipio(1111111);
    ASSERT_TRUE(comp.Provedor());
    EXPECT_FALSE(comp.Provedor()->ConfigGeral().TabServicosExt);
    // The stored flag is already true here, so the setter must copy it to the provider even when
    // the value does not change.
    a.SetTabServicosExt(true);
    EXPECT_TRUE(comp.Provedor()->ConfigGeral().TabServicosExt);
    a.SetTabServicosExt(false);
    EXPECT_FALSE(comp.Provedor()->ConfigGeral().TabServicosExt);
}

// The first read computes the default path and stores it, the second returns the stored one; both
// must agree. A path set afterwards has to win over the stored default.
TEST(ConfiguracoesNFSe, IniTabServicosReadTwice) {
    TConfiguracoesNFSe c(nullptr);
    const QString esperado = dfe::PastaPrograma() + "TabServicos.ini";
    EXPECT_EQ(c.Arquivos().IniTabServicos(), esperado);
    EXPECT_EQ(c.Arquivos().IniTabServicos(), esperado);
    c.Arquivos().SetIniTabServicos("/outro/Tab.ini");
    EXPECT_EQ(c.Arquivos().IniTabServicos(), "/outro/Tab.ini");
}

// Built without an owner, so the values are those of the member initialisers, untouched by any
// component or lookup. The INI round trip relies on them: it writes the opposite of these switches
// to prove that they were really read.
TEST(ConfiguracoesNFSe, Defaults) {
    TConfiguracoesNFSe c(nullptr);
    const TGeralConfNFSe& g = c.Geral();
    EXPECT_EQ(g.CodigoMunicipio(), 0);
    EXPECT_EQ(g.Provedor, TnfseProvedor::proNenhum);
    EXPECT_EQ(g.Versao(), TVersaoNFSe::ve100);
    EXPECT_TRUE(g.ConsultaLoteAposEnvio && g.ConsultaAposCancelar && g.MontarPathSchema);
    EXPECT_EQ(g.Layout(), TLayout::loABRASF);
    EXPECT_EQ(g.LayoutNFSe, TLayoutNFSe::lnfsProvedor);
    EXPECT_EQ(g.Assinaturas, TAssinaturas::taConfigProvedor);
    EXPECT_EQ(g.FormDiscriminacao, TFormatoDiscriminacao::fdNenhum);
    EXPECT_FALSE(g.APIPropria() || g.GerarTodasSecoes || g.Documentar);
    const TArquivosConfNFSe& a = c.Arquivos();
    EXPECT_FALSE(a.EmissaoPathNFSe || a.NomeLongoNFSe || a.TabServicosExt());
    EXPECT_TRUE(a.PathGer.isEmpty() && a.PathRPS.isEmpty() && a.PathNFSe.isEmpty() &&
                a.PathCan.isEmpty());
}

// ---- Assign ----

TEST(ConfiguracoesNFSe, AssignOfACityRunsTheLookupInTheCopy) {
    // Two components, each with its own table and provider, so what the copy selects can only come
    // from its own lookup.
    ComponenteTeste fonte(Servicos()), copia(Servicos());
    TGeralConfNFSe& g = fonte.Configuracoes().Geral();
    g.SetCodigoMunicipio(3333332);
    g.CNPJPrefeitura = "46395000000139";
    g.Emitente.WSSenha = "senha";
    g.Emitente.DadosEmitente.Bairro = "Centro";
    g.GerarTodasSecoes = true;
    fonte.Configuracoes().Arquivos().PathNFSe = "/nfse";
    fonte.Configuracoes().Arquivos().SetTabServicosExt(true);
    // This path is the exception in Assign: the copy keeps its own, as the EXPECT_NE near the end
    // checks.
    fonte.Configuracoes().Arquivos().SetIniTabServicos("/fonte/Tab.ini");
    fonte.Configuracoes().WebServices().SetTimeOut(12345);
    copia.Configuracoes().Assign(fonte.Configuracoes());
    const TGeralConfNFSe& c = copia.Configuracoes().Geral();
    EXPECT_EQ(c.CodigoMunicipio(), 3333332);
    // One Assign causes exactly one selection, so the code is not applied twice along the way.
    EXPECT_EQ(copia.Selecoes, 1);
    EXPECT_EQ(c.Provedor, TnfseProvedor::proBetha);
    EXPECT_EQ(c.xMunicipio(), "Cidade API 101");
    EXPECT_TRUE(c.APIPropria());
    EXPECT_EQ(c.CNPJPrefeitura, "46395000000139");
    EXPECT_EQ(c.Emitente.WSSenha, "senha");
    EXPECT_EQ(c.Emitente.DadosEmitente.Bairro, "Centro");
    EXPECT_TRUE(c.GerarTodasSecoes);
    // Layout has no public setter; the value follows from the provider that the copy selected for
    // itself.
    EXPECT_EQ(c.Layout(), TLayout::loProprio);
    const TArquivosConfNFSe& a = copia.Configuracoes().Arquivos();
    EXPECT_EQ(a.PathNFSe, "/nfse");
    EXPECT_TRUE(a.TabServicosExt());
    EXPECT_NE(a.IniTabServicos(), "/fonte/Tab.ini");
    EXPECT_EQ(copia.Configuracoes().WebServices().TimeOut(), 12345);
}

// A source without a city overwrites the copy's code with zero but triggers no lookup. Code and
// provider then disagree: 0 beside proPadraoNacional, which the copy had selected before.
TEST(ConfiguracoesNFSe, AssignOfCityZeroKeepsTheCopysProvider) {
    ComponenteTeste fonte(Servicos()), copia(Servicos());
    fonte.Configuracoes().Geral().CNPJPrefeitura = "1";
    copia.Configuracoes().Geral().SetCodigoMunicipio(1111111);
    const auto provedor = copia.Provider();
    copia.Configuracoes().Assign(fonte.Configuracoes());
    const TGeralConfNFSe& c = copia.Configuracoes().Geral();
    EXPECT_EQ(c.CodigoMunicipio(), 0);
    EXPECT_EQ(copia.Provider(), provedor);
    EXPECT_EQ(copia.Selecoes, 1);
    EXPECT_EQ(c.Provedor, TnfseProvedor::proPadraoNacional);
    // The other general settings are copied whether or not the source has a city.
    EXPECT_EQ(c.CNPJPrefeitura, "1");
}

// ---- folders ----

enum class Operacao { NFSe, RPS, Can, Evento, Ger };

// One folder request: which switches and base folders are set, and the path expected below the
// temporary directory.
struct CasoPasta {
    const char* nome;
    Operacao op;
    bool propria;          // the operation's own folder is set
    bool literal;          // AdicionarLiteral
    bool geral;            // PathGer is set
    const char* esperado;  // below the temporary folder
};

class PastaTeste : public ::testing::TestWithParam<CasoPasta> {};

// Calls the getters without date or CNPJ, so the rows concern only the choice of base folder and
// literal. The separation by CNPJ and month has its own test.
TEST_P(PastaTeste, FolderOfEachKind) {
    const CasoPasta& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TConfiguracoesNFSe conf(nullptr);
    TArquivosConfNFSe& a = conf.Arquivos();
    // The last resort: used when neither the kind's own folder nor PathGer is set, as in the row
    // RPSSalvar, which ends in "salvar/NFSe/Recibos".
    a.SetPathSalvar(dir.filePath("salvar"));
    a.AdicionarLiteral = c.literal;
    if (c.geral)
        a.PathGer = dir.filePath("ger");
    // Sets the three own folders together, so a getter that picked another kind's folder would
    // return a visibly different path. Events have none of their own and follow PathNFSe.
    if (c.propria) {
        a.PathNFSe = dir.filePath("nfse");
        a.PathRPS = dir.filePath("rps");
        a.PathCan = dir.filePath("can");
    }
    QString pasta;
    switch (c.op) {
        case Operacao::NFSe:
            pasta = a.GetPathNFSe();
            break;
        case Operacao::RPS:
            pasta = a.GetPathRPS();
            break;
        case Operacao::Can:
            pasta = a.GetPathCan();
            break;
        case Operacao::Evento:
            pasta = a.GetPathEvento();
            break;
        case Operacao::Ger:
            pasta = a.GetPathGer();
            break;
    }
    // Both sides are normalised, so a trailing or doubled separator makes no difference.
    EXPECT_EQ(QDir::cleanPath(pasta), QDir::cleanPath(dir.filePath(c.esperado)));
    // Asking for the path has the side effect of creating the folder; callers can write to it at
    // once.
    EXPECT_TRUE(QDir(pasta).exists());
}

// With an own folder, AdicionarLiteral decides on the kind's literal: "nfse/Notas" or just "nfse".
// In the fallback the switch governs only the general "NFSe" level and the kind's literal stays:
// "ger/NFSe/Notas" with it, "ger/Notas" without it. That keeps the kinds apart when they share one
// general folder.
INSTANTIATE_TEST_SUITE_P(
    Tabela, PastaTeste,
    ::testing::Values(
        CasoPasta{"NFSePropria", Operacao::NFSe, true, true, true, "nfse/Notas"},
        CasoPasta{"NFSeSemLiteral", Operacao::NFSe, true, false, true, "nfse"},
        CasoPasta{"NFSeGeral", Operacao::NFSe, false, true, true, "ger/NFSe/Notas"},
        CasoPasta{"NFSeGeralSemLiteral", Operacao::NFSe, false, false, true, "ger/Notas"},
        CasoPasta{"RPSPropria", Operacao::RPS, true, true, false, "rps/Recibos"},
        CasoPasta{"RPSSalvar", Operacao::RPS, false, true, false, "salvar/NFSe/Recibos"},
        CasoPasta{"CanPropria", Operacao::Can, true, true, true, "can/Can"},
        CasoPasta{"CanGeral", Operacao::Can, false, false, true, "ger/Can"},
        CasoPasta{"EventoNaPastaNFSe", Operacao::Evento, true, true, true, "nfse/Eventos"},
        CasoPasta{"EventoGeral", Operacao::Evento, false, true, true, "ger/NFSe/Eventos"},
        CasoPasta{"Ger", Operacao::Ger, false, true, true, "ger/NFSe"},
        CasoPasta{"GerSalvar", Operacao::Ger, false, false, false, "salvar"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Fixes the order of the levels below the own folder: CNPJ, then year and month, then the literal.
// "12.345.678/0001-95" and March 2026 give "12345678000195/202603/Eventos".
TEST(ConfiguracoesNFSe, EventFolderByCnpjAndMonth) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TConfiguracoesNFSe conf(nullptr);
    TArquivosConfNFSe& a = conf.Arquivos();
    a.PathNFSe = dir.filePath("NFSE");
    a.SepararPorCNPJ = true;
    a.SetSepararPorMes(true);
    a.AdicionarLiteral = true;
    // An explicit date, so the expected "202603" does not depend on the day the test runs.
    const QDateTime marco(QDate(2026, 3, 15), QTime(10, 0));
    const QString pasta = a.GetPathEvento(marco, "12.345.678/0001-95");
    EXPECT_EQ(QDir::cleanPath(pasta), dir.filePath("NFSE/12345678000195/202603/Eventos"));
    EXPECT_TRUE(QDir(pasta).exists());
}

// ---- INI ----

QString Texto(const QString& arquivo) {
    QFile f(arquivo);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns a QString.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// Gives each setting it touches a value other than its default, so one lost on the way through the
// file shows up in ExpectIguais.
void Preencher(TConfiguracoesNFSe& c) {
    TGeralConfNFSe& g = c.Geral();
    // Comes first because the lookup overwrites the own-interface flag: city 1111111 yields false,
    // and the later SetAPIPropria(true) has to stand.
    g.SetCodigoMunicipio(1111111);
    g.CNPJPrefeitura = "46395000000139";
    g.ConsultaLoteAposEnvio = false;
    g.ConsultaAposCancelar = false;
    g.MontarPathSchema = false;
    // Set after the code, so it is stored without influencing the provider already selected.
    g.LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv1;
    g.Assinaturas = TAssinaturas::taNaoAssinar;
    g.FormDiscriminacao = TFormatoDiscriminacao::fdJson;
    g.SetAPIPropria(true);
    g.GerarTodasSecoes = true;
    g.Documentar = true;
    TEmitenteConfNFSe& e = g.Emitente;
    // Filled by position, so the values depend on the declaration order of the issuer's fields; a
    // member inserted there shifts those after it. The texts all differ, which lets the comparison
    // notice two swapped fields.
    e = {"11222333000181",
         "12345",
         "IMOB-9",
         "Servicos LTDA",
         "usuario.ws",
         "s3nh@-ws",
         "frase secreta",
         "chave-acesso-1",
         "chave-autoriz-2",
         {"Fantasia", "110042490114", "Rua A", "10", "01001000", "Se", "Sala 1", "Sao Paulo", "SP",
          "3550308", "1133334444", "fiscal@exemplo.com.br"}};
    TArquivosConfNFSe& a = c.Arquivos();
    a.EmissaoPathNFSe = true;
    a.PathGer = "/dados/ger";
    a.PathRPS = "/dados/rps";
    a.PathNFSe = "/dados/nfse";
    a.PathCan = "/dados/can";
    a.NomeLongoNFSe = true;
    a.SetTabServicosExt(true);
}

// Compares the settings that travel through the INI file, plus Provedor and xMunicipio, which the
// reader derives again from the city code. A new setting needs a line here and a value in
// Preencher, or the round trip passes without covering it.
void ExpectIguais(const TConfiguracoesNFSe& x, const TConfiguracoesNFSe& y) {
    const TGeralConfNFSe& a = x.Geral();
    const TGeralConfNFSe& b = y.Geral();
    EXPECT_EQ(a.CodigoMunicipio(), b.CodigoMunicipio());
    EXPECT_EQ(a.CNPJPrefeitura, b.CNPJPrefeitura);
    EXPECT_EQ(a.ConsultaLoteAposEnvio, b.ConsultaLoteAposEnvio);
    EXPECT_EQ(a.ConsultaAposCancelar, b.ConsultaAposCancelar);
    EXPECT_EQ(a.MontarPathSchema, b.MontarPathSchema);
    EXPECT_EQ(a.LayoutNFSe, b.LayoutNFSe);
    EXPECT_EQ(a.Assinaturas, b.Assinaturas);
    EXPECT_EQ(a.FormDiscriminacao, b.FormDiscriminacao);
    EXPECT_EQ(a.APIPropria(), b.APIPropria());
    EXPECT_EQ(a.GerarTodasSecoes, b.GerarTodasSecoes);
    EXPECT_EQ(a.Documentar, b.Documentar);
    EXPECT_EQ(a.Provedor, b.Provedor);
    EXPECT_EQ(a.xMunicipio(), b.xMunicipio());
    // Pointers to members let one loop compare the fields of both objects; the same is done below
    // for the address data.
    const QString TEmitenteConfNFSe::*textos[] = {&TEmitenteConfNFSe::CNPJ,
                                                  &TEmitenteConfNFSe::InscMun,
                                                  &TEmitenteConfNFSe::CodigoImobiliario,
                                                  &TEmitenteConfNFSe::RazSocial,
                                                  &TEmitenteConfNFSe::WSUser,
                                                  &TEmitenteConfNFSe::WSSenha,
                                                  &TEmitenteConfNFSe::WSFraseSecr,
                                                  &TEmitenteConfNFSe::WSChaveAcesso,
                                                  &TEmitenteConfNFSe::WSChaveAutoriz};
    for (const auto t : textos)
        EXPECT_EQ(a.Emitente.*t, b.Emitente.*t);
    const QString TDadosEmitente::*dados[] = {
        &TDadosEmitente::NomeFantasia, &TDadosEmitente::InscricaoEstadual,
        &TDadosEmitente::Endereco,     &TDadosEmitente::Numero,
        &TDadosEmitente::CEP,          &TDadosEmitente::Bairro,
        &TDadosEmitente::Complemento,  &TDadosEmitente::Municipio,
        &TDadosEmitente::UF,           &TDadosEmitente::CodigoMunicipio,
        &TDadosEmitente::Telefone,     &TDadosEmitente::Email};
    for (const auto d : dados)
        EXPECT_EQ(a.Emitente.DadosEmitente.*d, b.Emitente.DadosEmitente.*d);
    const TArquivosConfNFSe& p = x.Arquivos();
    const TArquivosConfNFSe& q = y.Arquivos();
    EXPECT_EQ(p.EmissaoPathNFSe, q.EmissaoPathNFSe);
    // Compared as one list, so a failure prints the four folders together and a mix-up between
    // them is easy to spot.
    EXPECT_EQ(QStringList({p.PathGer, p.PathRPS, p.PathNFSe, p.PathCan}),
              QStringList({q.PathGer, q.PathRPS, q.PathNFSe, q.PathCan}));
    EXPECT_EQ(p.NomeLongoNFSe, q.NomeLongoNFSe);
    EXPECT_EQ(p.TabServicosExt(), q.TabServicosExt());
}

// The INI keys whose values may appear in the file only in protected form.
const char* const kSegredos[] = {"Emitente.WSSenha", "Emitente.WSFraseSecr",
                                 "Emitente.WSChaveAcesso", "Emitente.WSChaveAutoriz"};

// Writes filled settings, inspects the raw text for leaked credentials, then reads the file into a
// fresh component and expects the same settings back.
TEST(ConfiguracoesNFSeIni, RoundTripKeepsSecretsOutOfTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivo = dir.filePath("nfse.ini");
    ComponenteTeste fonte(Servicos());
    fonte.Configuracoes().ChaveCryptINI = kChave;
    Preencher(fonte.Configuracoes());
    {
        // Lives in its own block, so the writer is gone before the file is opened again for
        // reading.
        TIniFile ini(arquivo);
        fonte.Configuracoes().GravarIni(ini);
    }
    const QString texto = Texto(arquivo);
    for (const char* s : {"s3nh@-ws", "frase secreta", "chave-acesso-1", "chave-autoriz-2"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(s))) << s;
    // The user name is not among the secrets and stays readable.
    EXPECT_TRUE(texto.contains("Emitente.WSUser=usuario.ws"));
    // The layout is written as its number: 1 is lnfsPadraoNacionalv1, and a later test reads 2 as
    // lnfsPadraoNacionalv101. Reordering the enumeration would change the meaning of existing
    // files.
    EXPECT_TRUE(texto.contains("LayoutNFSe=1"));
    // The key is spelled PathRps while the field is PathRPS; contains is case-sensitive here, so
    // the test pins the spelling used in the file.
    EXPECT_TRUE(texto.contains("PathRps=/dados/rps"));
    const TIniFile ini(arquivo);
    // Absence of the clear text is not enough, since a credential dropped altogether would pass
    // that check; the stored value must also be recognised as protected.
    for (const char* k : kSegredos)
        EXPECT_TRUE(dfe::EhSegredoINI(ini.ReadString("NFSe", k, ""))) << k;

    // The reader starts from defaults and needs the same key before LerIni, otherwise the
    // credentials could not be recovered.
    ComponenteTeste lido(Servicos());
    lido.Configuracoes().ChaveCryptINI = kChave;
    lido.Configuracoes().LerIni(ini);
    ExpectIguais(fonte.Configuracoes(), lido.Configuracoes());
    EXPECT_EQ(lido.Configuracoes().Geral().Provedor, TnfseProvedor::proPadraoNacional);
}

// Secrets written in clear by an older version read as they are; a protected value that this
// installation's key cannot read is not taken as the secret; without a key nothing secret is
// written and a value in clear is removed from the file.
TEST(ConfiguracoesNFSeIni, PlainOlderValuesAndForeignKeys) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivo = dir.filePath("nfse.ini");
    {
        TIniFile ini(arquivo);
        // Written directly, bypassing GravarIni, to place a credential in clear in the file.
        ini.WriteString("NFSe", "Emitente.WSSenha", "senha antiga");
        ini.WriteString("NFSe", "Emitente.WSFraseSecr",
                        dfe::CifrarSegredoINI("de outra instalacao", "outra-chave"));
        // Present but empty, in contrast to Emitente.WSChaveAutoriz, which is not written at all.
        ini.WriteString("NFSe", "Emitente.WSChaveAcesso", "");
    }
    ComponenteTeste comp(Servicos());
    TConfiguracoesNFSe& c = comp.Configuracoes();
    c.ChaveCryptINI = kChave;
    // Values already in memory reveal what the read does: an unreadable secret and a missing key
    // leave "atual" in place, while an empty entry clears it.
    c.Geral().Emitente.WSFraseSecr = "atual";
    c.Geral().Emitente.WSChaveAcesso = "atual";
    c.Geral().Emitente.WSChaveAutoriz = "atual";
    {
        const TIniFile ini(arquivo);
        c.LerIni(ini);
    }
    EXPECT_EQ(c.Geral().Emitente.WSSenha, "senha antiga");
    EXPECT_EQ(c.Geral().Emitente.WSFraseSecr, "atual");
    EXPECT_TRUE(c.Geral().Emitente.WSChaveAcesso.isEmpty());
    EXPECT_EQ(c.Geral().Emitente.WSChaveAutoriz, "atual");

    // From here on there is no key. GravarIni then has to remove the clear password from the file
    // and must not write WSChaveAutoriz, although memory still holds a value for it.
    c.ChaveCryptINI.clear();
    {
        TIniFile ini(arquivo);
        c.GravarIni(ini);
    }
    const QString texto = Texto(arquivo);
    EXPECT_FALSE(texto.contains("senha antiga"));
    EXPECT_FALSE(texto.contains("Emitente.WSSenha"));
    EXPECT_FALSE(texto.contains("Emitente.WSChaveAutoriz"));
    EXPECT_TRUE(texto.contains("Emitente.WSFraseSecr="));  // protected: left for its key
    // Recognition depends on the protected form: neither an ordinary phrase nor a bare run of
    // letters passes for it, so clear values are not mistaken for encrypted ones.
    EXPECT_FALSE(dfe::EhSegredoINI("senha antiga"));
    EXPECT_FALSE(dfe::EhSegredoINI("QUJD"));
}

// The city code is read first, so its lookup runs under the layout in force before the read.
TEST(ConfiguracoesNFSeIni, LayoutReadAfterTheCity) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivo = dir.filePath("nfse.ini");
    {
        TIniFile ini(arquivo);
        // The three entries pull in different directions: city 2222223 leads to Betha, layout 2
        // asks for the national provider, and the flag contradicts the false that the lookup gives
        // for this city.
        ini.WriteString("NFSe", "CodigoMunicipio", "2222223");
        ini.WriteString("NFSe", "LayoutNFSe", "2");
        ini.WriteString("NFSe", "APIPropria", "1");
    }
    ComponenteTeste comp(Servicos());
    TConfiguracoesNFSe& c = comp.Configuracoes();
    {
        const TIniFile ini(arquivo);
        c.LerIni(ini);
    }
    // The lookup ran while the layout was still lnfsProvedor, so the city's own provider and its
    // 2.02 were chosen, although the layout now in memory is the national one.
    EXPECT_EQ(c.Geral().Provedor, TnfseProvedor::proBetha);
    EXPECT_EQ(c.Geral().Versao(), TVersaoNFSe::ve202);
    EXPECT_EQ(c.Geral().LayoutNFSe, TLayoutNFSe::lnfsPadraoNacionalv101);
    EXPECT_TRUE(c.Geral().APIPropria());  // read after the lookup
    // Setting the same code again repeats the lookup, this time under the layout that was read. A
    // caller that wants the file's layout to decide the provider has to do this after LerIni.
    c.Geral().SetCodigoMunicipio(2222223);
    EXPECT_EQ(c.Geral().Provedor, TnfseProvedor::proPadraoNacional);
    EXPECT_EQ(c.Geral().Versao(), TVersaoNFSe::ve101);
}

}  // namespace
}  // namespace nfse::library
