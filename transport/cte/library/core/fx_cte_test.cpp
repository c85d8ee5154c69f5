// The CT-e component: the endpoint lookups over a fixture table (redirections, the 3.00
// fallback, the lookup errors, the server of each emission form, the schema alignment), the
// shipped table "FxCTeServicos" (sections, redirections, addresses), the QR-code and
// consultation addresses (the contingency signature checked with the certificate's public
// key), the schema identification and naming, the status codes and the status event.

#include "transport/cte/library/core/fx_cte.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "transport/testing/certificados_transporte_teste.h"
#include "transport/testing/status_componente_teste.h"

namespace transport::cte {
namespace {

using dfe::EFxDFeException;
using dfe::TFxTipoAmbiente;
using dfe::TFxTipoEmissao;

// A table shaped like the shipped one, aimed at the local fake authority.
const char* kServicos =
    "; fixture\n"
    "[CTe_MG_P]\n"
    "URL-QRCode=https://127.0.0.1/mg/qrcode\n"
    "URL-ConsultaCTe=https://127.0.0.1/mg/consulta\n"
    "CTeConsultaCadastro_3.00=https://127.0.0.1/mg/cadastro\n"
    "CTeRecepcao_3.00=https://127.0.0.1/mg/recepcao3\n"
    "CTeStatusServico_3.00=https://127.0.0.1/mg/status3\n"
    "CTeStatusServico_4.00=https://127.0.0.1/mg/status4\n"
    "CTeRecepcaoSinc_3.00=\n"
    "CTeRecepcaoSinc_4.00=https://127.0.0.1/mg/sinc4\n"
    "CTeRecepcaoSimp_4.00=https://127.0.0.1/mg/simp4\n"
    "[CTe_SVRS_P]\n"
    "URL-QRCode=https://127.0.0.1/svrs/qrcode?modo=1\n"
    "CTeConsultaCadastro_3.00=https://127.0.0.1/svrs/cadastro\n"
    "CTeRecepcaoOS_4.00=https://127.0.0.1/svrs/os4\n"
    "CTeStatusServico_4.00=https://127.0.0.1/svrs/status4\n"
    "RecepcaoEvento_4.00=https://127.0.0.1/svrs/evento4\n"
    "[CTe_SVRS_H]\n"
    "CTeStatusServico_4.00=https://127.0.0.1/svrs-h/status4\n"
    "[CTe_BA_P]\n"
    "Usar=CTe_SVRS_P\n"
    "CTeConsultaCadastro_3.00=\n"
    "[CTe_AM_P]\n"
    "Usar=CTe_SVRS_P\n"
    "CTeConsultaCadastro_3.00=https://127.0.0.1/am/cadastro\n"
    "[CTe_RS_P]\n"
    "Usar=CTe_SVRS_P\n"
    "[CTeSimp_MG_P]\n"
    "Usar=CTe_MG_P\n"
    "[CTeOS_BA_P]\n"
    "Usar=CTe_BA_P\n"
    "[CTe_SVC-RS_P]\n"
    "CTeStatusServico_4.00=https://127.0.0.1/svcrs/status4\n"
    "[CTe_SVC-SP_P]\n"
    "CTeStatusServico_4.00=https://127.0.0.1/svcsp/status4\n"
    "[CTe_AN_P]\n"
    "CTeDistribuicaoDFe_1.00=https://127.0.0.1/an/dist\n"
    "[CTe_MT_P]\n"
    "CTeRecepcaoGTVe_4.00=https://127.0.0.1/mt/gtve4\n"
    "[CTe_AC_P]\n"
    "Usar=CTe_RO_P\n"
    "[CTe_RO_P]\n"
    "Usar=CTe_AC_P\n"
    "[CTe_PA_P]\n"
    "Usar=CTe_XX_P\n";

// The folder holds real schema files, and the lookups align their version with what they find
// there, so a change of its contents can change the versions these tests expect.
QString PastaSchemas() {
    return bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/CTe-PL400-RTC");
}

// GoogleTest builds a new fixture for each test, so a test may change the model, state,
// environment or emission form of "cte_" without restoring them for the next one.
class ComponenteCTe : public ::testing::Test {
protected:
    void SetUp() override {
        TConfiguracoesCTe& c = cte_.Configuracoes();
        // The table is handed over as a list of lines. The lookups of this fixture then answer
        // from these lines, which is why the expected addresses are the local ones and not those
        // of the authorities.
        c.WebServices().Params = QString::fromLatin1(kServicos).split('\n');
        c.WebServices().SetUF(QStringLiteral("MG"));
        c.WebServices().Ambiente = TFxTipoAmbiente::taProducao;
        // A lookup also needs a schema folder with files in it: with an empty one it raises
        // instead of answering, as the test of the empty folder shows.
        c.Arquivos().SetPathSchemas(PastaSchemas());
    }
    // The component's lookup; the error text when it raises.
    QString Url(TLayOutCTe layout, double* versao = nullptr) {
        // The lookup writes into locals, so the caller's version keeps its old value when the
        // lookup raises.
        double v = 0;
        QString url;
        try {
            cte_.LerServicoDeParams(layout, v, url);
        } catch (const EFxDFeException& e) {
            // The prefix lets one text stand for both outcomes: a test compares an address or
            // "ERRO " plus the message with the same call, and a failure can't be mistaken for an
            // address.
            return QStringLiteral("ERRO ") + e.Mensagem();
        }
        if (versao)
            *versao = v;
        return url;
    }
    TFxCTe cte_;
};

// Each row goes through the whole lookup: the model gives the prefix, the state or the emission
// form gives the server, the configured environment the letter, and the key is then sought by
// service and version. Example: CTeOS, BA and normal emission start at "CTeOS_BA_P" and follow two
// redirections to the address in "CTe_SVRS_P".
TEST_F(ComponenteCTe, ComponentLookupFollowsModelServerEmissionFormAndVersion) {
    struct Caso {
        TModeloCTe modelo;
        TVersaoCTe versao;
        const char* uf;
        TFxTipoEmissao forma;
        TLayOutCTe layout;
        // Either the address or "ERRO " plus the full message of the exception.
        const char* esperado;
        // The version after the lookup, which can differ from the one in the key found. 0 marks a
        // row that expects an error, whose version is not checked.
        double versaoFinal;
    };
    const std::vector<Caso> casos = {
        // Own endpoint in 4.00; the empty 3.00 key without redirection fails.
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "MG", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeRecepcaoSinc, "https://127.0.0.1/mg/sinc4", 4.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve300, "MG", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeRecepcaoSinc,
         "ERRO URL para o serviço \"CTeRecepcaoSinc\" não encontrada na sessão \"CTe_MG_P\" no "
         "arquivo \"FxCTeServicos\"",
         0},
        // No 4.00 key: the 3.00 address; the 4.00 document schema keeps the version at 4.00.
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "MG", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeRecepcao, "https://127.0.0.1/mg/recepcao3", 4.00},
        // The simplified CT-e names its own sections, which redirect to the CT-e's.
        {TModeloCTe::moCTeSimp, TVersaoCTe::ve400, "MG", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeRecepcaoSimp, "https://127.0.0.1/mg/simp4", 4.00},
        {TModeloCTe::moCTeSimp, TVersaoCTe::ve400, "BA", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeRecepcaoSimp,
         "ERRO Sessão \"CTeSimp_BA_P\", não encontrada no arquivo \"FxCTeServicos\"", 0},
        // CTeOS_BA_P -> CTe_BA_P -> CTe_SVRS_P.
        {TModeloCTe::moCTeOS, TVersaoCTe::ve400, "BA", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeRecepcaoOS, "https://127.0.0.1/svrs/os4", 4.00},
        // Registration: RS continues in SVRS, AM has its own, BA's empty key redirects.
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "RS", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeCadastro, "https://127.0.0.1/svrs/cadastro", 3.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "AM", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeCadastro, "https://127.0.0.1/am/cadastro", 3.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "BA", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeCadastro, "https://127.0.0.1/svrs/cadastro", 3.00},
        // Contingency servers by emission form.
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "MG", TFxTipoEmissao::teSVCRS,
         TLayOutCTe::LayCTeStatusServico, "https://127.0.0.1/svcrs/status4", 4.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "MG", TFxTipoEmissao::teSVCSP,
         TLayOutCTe::LayCTeStatusServico, "https://127.0.0.1/svcsp/status4", 4.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "MG", TFxTipoEmissao::teSVCAN,
         TLayOutCTe::LayCTeStatusServico,
         "ERRO Sessão \"CTe_SVC-AN_P\", não encontrada no arquivo \"FxCTeServicos\"", 0},
        // EPEC: PE, SP, MS and MT go to SVC-RS, every other state to SVC-SP.
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "SP", TFxTipoEmissao::teDPEC,
         TLayOutCTe::LayCTeStatusServico, "https://127.0.0.1/svcrs/status4", 4.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "PE", TFxTipoEmissao::teDPEC,
         TLayOutCTe::LayCTeStatusServico, "https://127.0.0.1/svcrs/status4", 4.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "MS", TFxTipoEmissao::teDPEC,
         TLayOutCTe::LayCTeStatusServico, "https://127.0.0.1/svcrs/status4", 4.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "MT", TFxTipoEmissao::teDPEC,
         TLayOutCTe::LayCTeStatusServico, "https://127.0.0.1/svcrs/status4", 4.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "MG", TFxTipoEmissao::teDPEC,
         TLayOutCTe::LayCTeStatusServico, "https://127.0.0.1/svcsp/status4", 4.00},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "DF", TFxTipoEmissao::teDPEC,
         TLayOutCTe::LayCTeStatusServico, "https://127.0.0.1/svcsp/status4", 4.00},
        // Distribution exists only in 1.00 (no distribution schema in the CT-e folder).
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "MG", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeDistDFeInt,
         "ERRO URL para o serviço \"CTeDistribuicaoDFe\" não encontrada na sessão \"CTe_MG_P\" "
         "no arquivo \"FxCTeServicos\"",
         0},
        // The three lookup errors.
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "AC", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeStatusServico,
         "ERRO Redirecionamento circular detectado: Sessão \"CTe_AC_P\" no arquivo "
         "\"FxCTeServicos\"",
         0},
        {TModeloCTe::moCTe, TVersaoCTe::ve400, "PA", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeStatusServico,
         "ERRO Sessão \"CTe_XX_P\", não encontrada no arquivo \"FxCTeServicos\"", 0},
        {TModeloCTe::moCTe, TVersaoCTe::ve300, "MT", TFxTipoEmissao::teNormal,
         TLayOutCTe::LayCTeRecepcaoGTVe,
         "ERRO URL para o serviço \"CTeRecepcaoGTVe\" não encontrada na sessão \"CTe_MT_P\" no "
         "arquivo \"FxCTeServicos\"",
         0},
    };
    // The rows share one component. Each sets the model, version, emission form and state anew, so
    // their order doesn't matter; the environment stays at production from SetUp.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + LayOutCTeToServico(c.layout).toStdString());
        auto& conf = cte_.Configuracoes();
        conf.Geral().SetModeloDF(c.modelo);
        conf.Geral().SetVersaoDF(c.versao);
        conf.Geral().FormaEmissao = c.forma;
        conf.WebServices().SetUF(QString::fromLatin1(c.uf));
        // A value no row expects: if the lookup raised, it would stay at -1 and a row with an
        // expected version would fail on it too.
        double versao = -1;
        // The expected messages hold accented letters in UTF-8; read as Latin-1 each such letter
        // would become two characters and the comparison would fail.
        EXPECT_EQ(Url(c.layout, &versao), QString::fromUtf8(c.esperado));
        if (c.versaoFinal > 0) {
            EXPECT_DOUBLE_EQ(versao, c.versaoFinal);
        }
    }
}

// Checks first the parts each request chooses for its section, without the table, and then that
// those parts lead to an address in it.
TEST_F(ComponenteCTe, EachRequestNamesItsSection) {
    using S = TFxCTe::TSecaoServico;
    // Writes a section the way the table names it, followed by the version with two decimals, such
    // as "CTe_MG_P 4.00", so one comparison covers all four fields.
    auto texto = [](const S& s) {
        return QStringLiteral("%1_%2_%3 %4")
            .arg(s.modelo, s.uf, s.ambiente == TFxTipoAmbiente::taProducao ? "P" : "H")
            .arg(s.versao, 0, 'f', 2);
    };
    auto& conf = cte_.Configuracoes();
    // The configured state is neither that of the documents nor that of the keys (31 is MG, 29 is
    // BA). A "PR" in a result therefore shows that the state came from the configuration.
    conf.WebServices().SetUF(QStringLiteral("PR"));
    TCTe simp;
    simp.ide().cUF = 31;
    simp.ide().modelo = 57;
    // The simplified CT-e has the same model number 57 as the ordinary one, so this type is what
    // turns the prefix into "CTeSimp".
    simp.ide().tpCTe = TTipoCTe::tcCTeSimp;
    simp.infCTe().versao = 4.00;
    TCTe os;
    os.ide().cUF = 29;
    os.ide().modelo = 67;
    // Differs on purpose from the configured production, to show which requests take the
    // environment from the document.
    os.ide().tpAmb = TFxTipoAmbiente::taHomologacao;
    os.infCTe().versao = 3.00;
    // In the 44-digit key the first two digits are the state and digits 21 and 22 the model: here
    // 31 and 57. The next two keys carry 29 with 64 and 29 with 99.
    const QString chaveMG = QStringLiteral("31260112345678000195570010000000011000000010");
    const QString chaveBA64 = QStringLiteral("29260112345678000195640010000000011000000010");
    const QString chaveX = QStringLiteral("29260112345678000195990010000000011000000010");
    EXPECT_EQ(texto(cte_.SecaoEnvio(&simp)), "CTeSimp_MG_P 4.00");
    // Model 67, state 29 and version 3.00 come from the document, but the environment doesn't: the
    // document says homologation and the section is still the production one of the configuration.
    EXPECT_EQ(texto(cte_.SecaoEnvio(&os)), "CTeOS_BA_P 3.00");
    EXPECT_EQ(texto(cte_.SecaoEnvio(nullptr)), "CTe_PR_P 4.00");
    EXPECT_EQ(texto(cte_.SecaoConsulta(chaveMG, nullptr)), "CTe_MG_P 4.00");
    // The sources are mixed here. The key gives GTVe (64) and BA (29), the document gives only the
    // environment H, and the version is the configured 4.00, not the 3.00 of the document.
    EXPECT_EQ(texto(cte_.SecaoConsulta(chaveBA64, &os)), "GTVe_BA_H 4.00");
    // A key with an unknown model number, here 99, falls back to the prefix "CTe" and raises
    // nothing.
    EXPECT_EQ(texto(cte_.SecaoConsulta(chaveX, nullptr)), "CTe_BA_P 4.00");
    // An event takes its environment from the argument; model and state come from the key, as in
    // the query.
    EXPECT_EQ(texto(cte_.SecaoEvento(chaveBA64, TFxTipoAmbiente::taProducao,
                                     dfe::TFxTipoEvento::teCancelamento)),
              "GTVe_BA_P 4.00");
    // The key is of MG, yet the section is that of SVRS: for this event type the server no longer
    // depends on the state of the key. The environment argument still decides between P and H, as
    // the next check shows.
    EXPECT_EQ(texto(cte_.SecaoEvento(chaveMG, TFxTipoAmbiente::taProducao,
                                     dfe::TFxTipoEvento::teSolicApropCredPres)),
              "CTe_SVRS_P 4.00");
    EXPECT_EQ(texto(cte_.SecaoEvento(chaveMG, TFxTipoAmbiente::taHomologacao,
                                     dfe::TFxTipoEvento::teSolicEstornoApropCredPres)),
              "CTe_SVRS_H 4.00");
    EXPECT_EQ(texto(cte_.SecaoInutilizacao(64)), "GTVe_PR_P 4.00");
    EXPECT_EQ(texto(cte_.SecaoInutilizacao(67)), "CTeOS_PR_P 4.00");
    // The message is compared as well as the type, so the exception is caught by hand; ADD_FAILURE
    // makes the test fail if nothing is raised.
    try {
        cte_.SecaoInutilizacao(99);
        ADD_FAILURE();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Modelo Inválido: 99");
    }
    EXPECT_EQ(texto(cte_.SecaoCadastro(QString())), "CTe_PR_P 4.00");
    EXPECT_EQ(texto(cte_.SecaoCadastro("AM")), "CTe_AM_P 4.00");
    // The section asks for 4.00 like the others. The 1.00 of the distribution appears only when
    // the table is read, as the last check of this test shows.
    EXPECT_EQ(texto(cte_.SecaoDistribuicao()), "CTe_AN_P 4.00");
    // The contingency servers replace the state for sending, queries and events.
    conf.Geral().FormaEmissao = TFxTipoEmissao::teSVCRS;
    // Only the server part changes from MG to SVC-RS; the model prefix and the version still come
    // from the document.
    EXPECT_EQ(texto(cte_.SecaoEnvio(&simp)), "CTeSimp_SVC-RS_P 4.00");
    EXPECT_EQ(texto(cte_.SecaoConsulta(chaveMG, nullptr)), "CTe_SVC-RS_P 4.00");
    conf.Geral().FormaEmissao = TFxTipoEmissao::teSVCSP;
    EXPECT_EQ(
        texto(cte_.SecaoEvento(chaveMG, TFxTipoAmbiente::taProducao, dfe::TFxTipoEvento::teCCe)),
        "CTe_SVC-SP_P 4.00");
    // Needed for the checks below: in contingency the simplified CT-e would ask for
    // "CTeSimp_SVC-RS_P", a section the fixture table doesn't have.
    conf.Geral().FormaEmissao = TFxTipoEmissao::teNormal;

    // The sections resolve in the table: the simplified CT-e of MG, the event to SVRS, the
    // registration of AM, the distribution at 1.00.
    auto resolver = [&](const S& s, const char* servico) {
        // The version goes in as the one asked for and comes back as the one found, so the lookup
        // gets a copy and the section stays unchanged.
        double versao = s.versao;
        QString url;
        cte_.LerServicoDeParams(s.modelo, s.uf, s.ambiente, QString::fromLatin1(servico), versao,
                                url);
        return url + QStringLiteral(" ") + QString::number(versao, 'f', 2);
    };
    // "CTeSimp_MG_P" holds nothing but a redirection, so the address is read from the key
    // "CTeRecepcaoSimp_4.00" of "CTe_MG_P".
    EXPECT_EQ(resolver(cte_.SecaoEnvio(&simp), "CTeRecepcaoSimp"),
              "https://127.0.0.1/mg/simp4 4.00");
    EXPECT_EQ(resolver(cte_.SecaoEvento(chaveMG, TFxTipoAmbiente::taProducao,
                                        dfe::TFxTipoEvento::teSolicApropCredPres),
                       "RecepcaoEvento"),
              "https://127.0.0.1/svrs/evento4 4.00");
    // The request asks for 4.00, but the section of AM holds the registration only under 3.00, and
    // that is the version handed back.
    EXPECT_EQ(resolver(cte_.SecaoCadastro("AM"), "CTeConsultaCadastro"),
              "https://127.0.0.1/am/cadastro 3.00");
    EXPECT_EQ(resolver(cte_.SecaoDistribuicao(), "CTeDistribuicaoDFe"),
              "https://127.0.0.1/an/dist 1.00");
}

TEST_F(ComponenteCTe, DistributionAndEnvironmentAndVersionText) {
    // The national distribution: a 4.00 request resolves to 1.00.
    double versao = 4.00;
    QString url;
    // This overload takes the parts of the section from its arguments, so the configured state MG
    // plays no part and "CTe_AN_P" is read.
    cte_.LerServicoDeParams(QStringLiteral("CTe"), QStringLiteral("AN"),
                            TFxTipoAmbiente::taProducao, QStringLiteral("CTeDistribuicaoDFe"),
                            versao, url);
    EXPECT_EQ(url, "https://127.0.0.1/an/dist");
    EXPECT_DOUBLE_EQ(versao, 1.00);
    // Homologation reads the H section.
    cte_.Configuracoes().WebServices().SetUF(QStringLiteral("RS"));
    cte_.Configuracoes().WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
    // The table has "CTe_RS_P" and "CTe_SVRS_H" but no "CTe_RS_H". The lookup raises rather than
    // turn to the production section, which would send test documents to the real service.
    EXPECT_EQ(Url(TLayOutCTe::LayCTeStatusServico),
              "ERRO Sessão \"CTe_RS_H\", não encontrada no arquivo \"FxCTeServicos\"");
    // MG is needed again because its section has the status service under both 3.00 and 4.00; the
    // section RS redirects to has it only under 4.00.
    cte_.Configuracoes().WebServices().SetUF(QStringLiteral("MG"));
    cte_.Configuracoes().WebServices().Ambiente = TFxTipoAmbiente::taProducao;
    EXPECT_EQ(cte_.LerVersaoDeParams(TLayOutCTe::LayCTeStatusServico), "4.00");
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
    // The 3.00 status schema is not in the 4.00 folder, so the table's version stays.
    EXPECT_EQ(cte_.LerVersaoDeParams(TLayOutCTe::LayCTeStatusServico), "3.00");
}

// The same lookup as in the table of cases, with another schema folder, to show that the final
// version depends on the schema files and not only on the key that was found.
TEST_F(ComponenteCTe, VersionFollowsTheSchemaFolderAndAnEmptyFolderFails) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // Only a 3.00 document schema: a 4.00 reception found at its 3.00 key stays at 3.00.
    QFile f(pasta.path() + "/cte_v3.00.xsd");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    cte_.Configuracoes().Arquivos().SetPathSchemas(pasta.path());
    double versao = 0;
    EXPECT_EQ(Url(TLayOutCTe::LayCTeRecepcao, &versao), "https://127.0.0.1/mg/recepcao3");
    // With the full schema folder the same request ends at 4.00; here no 4.00 document schema can
    // raise the version, so the 3.00 of the key stays.
    EXPECT_DOUBLE_EQ(versao, 3.00);
    QTemporaryDir vazia;
    cte_.Configuracoes().Arquivos().SetPathSchemas(vazia.path());
    // The message ends with the path of the folder, which is new at each run, so only its
    // beginning is compared.
    EXPECT_TRUE(Url(TLayOutCTe::LayCTeStatusServico)
                    .startsWith("ERRO Nenhum arquivo de Schema encontrado na pasta: "));
}

TEST_F(ComponenteCTe, QrCodeAndConsultationAddresses) {
    const QString chave = QStringLiteral("31260112345678000195570010000000011000000010");
    // Normal emission: key and environment, no signature; a base without "?" gets one.
    EXPECT_EQ(cte_.GetURLQRCode(31, TFxTipoAmbiente::taProducao, TFxTipoEmissao::teNormal,
                                "CTe" + chave, 4.00),
              "https://127.0.0.1/mg/qrcode?chCTe=" + chave + "&tpAmb=1");
    // A base holding "?" gets the parameters directly (BA continues in SVRS).
    EXPECT_EQ(
        cte_.GetURLQRCode(29, TFxTipoAmbiente::taProducao, TFxTipoEmissao::teSVCRS, chave, 4.00),
        "https://127.0.0.1/svrs/qrcode?modo=1chCTe=" + chave + "&tpAmb=1");
    EXPECT_EQ(cte_.GetURLConsulta(31, TFxTipoAmbiente::taProducao, 4.00),
              "https://127.0.0.1/mg/consulta");
    // The fixture has no homologation section for MG, so the lookup raises instead of giving the
    // production page.
    EXPECT_THROW(cte_.GetURLConsulta(31, TFxTipoAmbiente::taHomologacao, 4.00), EFxDFeException);

    // From a document: its state, environment and Id.
    TCTe doc;
    doc.ide().cUF = 31;
    doc.ide().tpAmb = TFxTipoAmbiente::taProducao;
    doc.ide().tpEmis = TFxTipoEmissao::teNormal;
    doc.infCTe().Id = "CTe" + chave;
    // The overload for a document gives the same address as the one for separate values, with
    // state 31, production and normal emission read from "ide" and the key from the Id.
    EXPECT_EQ(cte_.GetURLQRCode(doc), "https://127.0.0.1/mg/qrcode?chCTe=" + chave + "&tpAmb=1");
}

// Checks the signature with the certificate's public key instead of comparing it with a fixed
// text, since the certificate is generated and its signatures can't be known beforehand.
TEST_F(ComponenteCTe, ContingencyQrCodeIsSignedWithTheCertificate) {
    static const dfe::testing::CertificadoGerado cert =
        teste::FabricaTransporte().Gerar({}, "1234");
    cte_.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    cte_.SSL().SetDadosPFX(cert.pfx);
    // Must be the password the certificate was generated with above, or the PFX can't be opened
    // and nothing is signed.
    cte_.SSL().SetSenha("1234");
    const QString chave = QStringLiteral("31260112345678000195570010000000011000000010");
    // These three emission forms add the signature. The normal and SVC-RS forms of the previous
    // test give addresses without one.
    for (TFxTipoEmissao tipo :
         {TFxTipoEmissao::teContingencia, TFxTipoEmissao::teDPEC, TFxTipoEmissao::teFSDA}) {
        const QString url =
            cte_.GetURLQRCode(31, TFxTipoAmbiente::taProducao, tipo, "CTe" + chave, 4.00);
        const QString inicio = "https://127.0.0.1/mg/qrcode?chCTe=" + chave + "&tpAmb=1&sign=";
        // Stops the test on a mismatch, because what follows takes everything after this prefix to
        // be the signature.
        ASSERT_TRUE(url.startsWith(inicio)) << url.toStdString();
        // What is signed is the bare 44-digit key, without the "CTe" prefix passed in and without
        // the rest of the address.
        EXPECT_TRUE(dfe::testing::AssinaturaSha1Confere(cert.pem, chave.toLatin1(),
                                                        url.mid(inicio.size()).toLatin1()));
        // Another text does not verify with the signature.
        EXPECT_FALSE(dfe::testing::AssinaturaSha1Confere(cert.pem, chave.left(43).toLatin1(),
                                                         url.mid(inicio.size()).toLatin1()));
    }
}

// Follows the way from a text to a schema file: first the schema is identified from the document,
// event or modal text, then its name and the version are turned into a file of the schema folder.
TEST_F(ComponenteCTe, SchemaIdentificationAndNames) {
    struct Caso {
        TModeloCTe modelo;
        const char* xml;
        TSchemaCTe esperado;
    };
    // The texts are fragments with unclosed elements, so identification looks for markers in the
    // text and needs no well-formed XML. For an event the type number decides, with spaces around
    // it ignored; an unknown number gives schErro.
    const std::vector<Caso> casos = {
        {TModeloCTe::moCTe, "<CTe><infCte Id=\"x\">", TSchemaCTe::schCTe},
        {TModeloCTe::moGTVe, "<GTVe><infCte>", TSchemaCTe::schGTVe},
        {TModeloCTe::moCTeOS, "<CTeOS><infCte>", TSchemaCTe::schCTeOS},
        {TModeloCTe::moCTeSimp, "<CTeSimp><infCte>", TSchemaCTe::schCTeSimp},
        {TModeloCTe::moCTe, "<inutCTe><infInut>", TSchemaCTe::schInutCTe},
        {TModeloCTe::moCTe, "<eventoCTe><infEvento><tpEvento> 110111 </tpEvento>",
         TSchemaCTe::schEventoCTe},
        {TModeloCTe::moCTe, "<eventoCTe><infEvento><tpEvento>110110</tpEvento>",
         TSchemaCTe::schEventoCTe},
        {TModeloCTe::moCTe, "<eventoCTe><infEvento><tpEvento>610110</tpEvento>",
         TSchemaCTe::schEventoCTe},
        // The delivery-failure event has no schema of its own here.
        {TModeloCTe::moCTe, "<eventoCTe><infEvento><tpEvento>110190</tpEvento>",
         TSchemaCTe::schErro},
        {TModeloCTe::moCTe, "<eventoCTe><infEvento><tpEvento>999999</tpEvento>",
         TSchemaCTe::schErro},
        {TModeloCTe::moCTe, "<consStatServCTe/>", TSchemaCTe::schErro},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.xml);
        // The four document rows all contain "infCte", so the configured model is what tells their
        // schemas apart.
        cte_.Configuracoes().Geral().SetModeloDF(c.modelo);
        EXPECT_EQ(cte_.IdentificaSchema(QString::fromLatin1(c.xml)), c.esperado);
    }
    // The longer name must win over its beginning: "rodoOS" is not to be taken for "rodo". The
    // versaoModal attribute has no effect on the result, and spaces before the modal element are
    // allowed.
    const std::vector<std::pair<const char*, TSchemaCTe>> modais = {
        {"<infModal versaoModal=\"4.00\"><rodo><RNTRC>1</RNTRC></rodo></infModal>",
         TSchemaCTe::schcteModalRodoviario},
        {"<infModal versaoModal=\"4.00\"> <rodoOS><TAF>1</TAF></rodoOS></infModal>",
         TSchemaCTe::schcteModalRodoviarioOS},
        {"<infModal><aereo/><aereo></aereo></infModal>", TSchemaCTe::schcteModalAereo},
        {"<infModal><aquav></aquav></infModal>", TSchemaCTe::schcteModalAquaviario},
        {"<infModal><duto></duto></infModal>", TSchemaCTe::schcteModalDutoviario},
        {"<infModal><ferrov></ferrov></infModal>", TSchemaCTe::schcteModalFerroviario},
        {"<infModal><multimodal></multimodal></infModal>", TSchemaCTe::schcteMultiModal},
        // A modal element after infModal closes is not the modal.
        {"<infModal></infModal><rodo>", TSchemaCTe::schErro},
        {"<CTe/>", TSchemaCTe::schErro},
    };
    for (const auto& [xml, esperado] : modais)
        EXPECT_EQ(TFxCTe::IdentificaSchemaModal(QString::fromLatin1(xml)), esperado) << xml;

    // File names: found in the folder without regard to case.
    cte_.Configuracoes().Geral().SetModeloDF(TModeloCTe::moCTe);
    EXPECT_TRUE(cte_.GerarNomeArqSchema(TLayOutCTe::LayCTeRecepcao, 4.00)
                    .endsWith("/CTe-PL400-RTC/cte_v4.00.xsd"));
    EXPECT_TRUE(cte_.GerarNomeArqSchema(TLayOutCTe::LayCTeStatusServico, 4.00)
                    .endsWith("/consStatServCTe_v4.00.xsd"));
    // The QR-code page is an address to print and not a request with a message, so it has no
    // schema and the name is empty rather than an error.
    EXPECT_EQ(cte_.GerarNomeArqSchema(TLayOutCTe::LayCTeURLQRCode, 4.00), QString());
    const QString rodo = QStringLiteral("<infModal><rodo></rodo></infModal>");
    // The name must belong to a file that is really in the folder, not merely be well put
    // together.
    EXPECT_TRUE(QFile::exists(cte_.GerarNomeArqSchemaModal(rodo, 4.00)));
    EXPECT_TRUE(cte_.GerarNomeArqSchemaModal(rodo, 4.00).endsWith("/cteModalRodoviario_v4.00.xsd"));
    EXPECT_EQ(cte_.GerarNomeArqSchemaModal(rodo, 0), QString());
    EXPECT_TRUE(QFile::exists(cte_.GerarNomeArqSchemaEvento(TSchemaCTe::schevCancCTe, 4.00)));
    EXPECT_EQ(cte_.GerarNomeArqSchemaEvento(TSchemaCTe::schevCancCTe, 0), QString());
    // The schema base name can't be derived from the service name: the receipt query
    // "CTeRetRecepcao" uses "consReciCTe", so the pairs need a mapping.
    EXPECT_EQ(cte_.ObterSchemaDoServico("CTeRetRecepcao"), "consReciCTe");
    EXPECT_EQ(cte_.ObterSchemaDoServico("RecepcaoEvento"), "EventoCTe");
    EXPECT_EQ(cte_.ObterSchemaDoServico("URL-QRCode"), QString());
}

TEST_F(ComponenteCTe, ModelStatusCodesAndStatusEvent) {
    const std::vector<std::pair<TModeloCTe, const char*>> modelos = {
        {TModeloCTe::moCTe, "CTe"},
        {TModeloCTe::moGTVe, "GTVe"},
        {TModeloCTe::moCTeOS, "CTeOS"},
        {TModeloCTe::moCTeSimp, "CTeSimp"}};
    for (const auto& [modelo, prefixo] : modelos) {
        cte_.Configuracoes().Geral().SetModeloDF(modelo);
        EXPECT_EQ(cte_.GetNomeModeloDFe(), prefixo);
    }
    EXPECT_EQ(cte_.GetNameSpaceURI(), "http://www.portalfiscal.inf.br/cte");
    // Runs through every code up to three digits, so a code wrongly added to one of the sets fails
    // here as surely as a missing one.
    for (int c = 0; c < 1000; ++c) {
        EXPECT_EQ(TFxCTe::cStatConfirmado(c), c == 100 || c == 150) << c;
        EXPECT_EQ(TFxCTe::cStatProcessado(c), c == 100 || c == 150) << c;
        EXPECT_EQ(TFxCTe::cStatCancelado(c), c == 101 || c == 151 || c == 155) << c;
    }
    std::vector<TStatusFxCTe> vistos;
    teste::ConferirStatusPorMudanca(cte_, vistos, TStatusFxCTe::stCTeIdle,
                                    TStatusFxCTe::stCTeConsulta);
}

// ---- the shipped table ----

struct Secao {
    QString nome;
    // True when the line directly above the section is a comment with some text after the
    // semicolon.
    bool comentada = false;
    // Kept as a list in file order, so a key written twice stays visible and isn't overwritten.
    QList<QPair<QString, QString>> chaves;
};

// A small reader of its own, so the shipped table is checked without relying on the lookup code it
// serves. Lines before the first section are ignored.
std::vector<Secao> LerTabela(const QByteArray& texto) {
    std::vector<Secao> secoes;
    QString anterior;
    for (const QByteArray& bruta : texto.split('\n')) {
        // Trimming also removes the CR that stays at the end after splitting at LF.
        const QString linha = QString::fromLatin1(bruta).trimmed();
        if (linha.startsWith('[')) {
            Secao s;
            // Drops the two brackets: "[CTe_MG_P]" has 10 characters, so 8 are taken from position
            // 1, giving "CTe_MG_P".
            s.nome = linha.mid(1, linha.size() - 2);
            s.comentada = anterior.startsWith(';') && anterior.size() > 2;
            secoes.push_back(s);
        } else if (!linha.isEmpty() && !linha.startsWith(';') && !secoes.empty()) {
            // Splits at the first "=" only, so an address with "=" in its query part stays whole.
            const int igual = linha.indexOf('=');
            secoes.back().chaves.append({linha.left(igual), linha.mid(igual + 1)});
        }
        // Set for blank lines too, so an empty line between the comment and its section makes the
        // section count as uncommented.
        anterior = linha;
    }
    return secoes;
}

TEST(TabelaServicosCTe, ShippedTableHasEverySectionRedirectionAndHttpsAddress) {
    QFile f(QStringLiteral(":/FxCTeServicos"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_TRUE(texto.startsWith(';'));
    EXPECT_EQ(texto.count("\r\n"), texto.count('\n'));  // CR LF throughout
    for (char ch : texto)
        ASSERT_TRUE(static_cast<unsigned char>(ch) < 128);
    const std::vector<Secao> secoes = LerTabela(texto);
    // 4 models × 30 servers (27 states, SVRS and the two SVC) × 2 environments make 240, plus the
    // two national sections.
    EXPECT_EQ(secoes.size(), 242u);
    // Holds pointers into "secoes", which is const here and so never moves its elements. The names
    // are stored in upper case for lookups without regard to case.
    QHash<QString, const Secao*> porNome;
    for (const Secao& s : secoes)
        porNome.insert(s.nome.toUpper(), &s);
    // A repeated name, even one differing only in case, would replace the earlier entry and leave
    // fewer than 242.
    EXPECT_EQ(porNome.size(), 242);
    const QStringList ufs = QStringLiteral(
                                "AC AL AP AM BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RS "
                                "RR SC SE SP TO")
                                .split(' ');
    QStringList servidores = ufs;
    servidores << "SVRS"
               << "SVC-RS"
               << "SVC-SP";
    for (const char* modelo : {"CTe", "CTeOS", "GTVe", "CTeSimp"})
        for (const QString& s : servidores)
            for (const char* amb : {"P", "H"})
                EXPECT_TRUE(
                    porNome.contains(QStringLiteral("%1_%2_%3").arg(modelo, s, amb).toUpper()))
                    << modelo << s.toStdString() << amb;
    EXPECT_TRUE(porNome.contains("CTE_AN_P"));
    EXPECT_TRUE(porNome.contains("CTE_AN_H"));
    // A service key is the service name, an underscore and a version with one digit before the
    // point and two after it, such as "CTeStatusServico_4.00".
    const QRegularExpression chaveServico(QStringLiteral("^[A-Za-z]+_\\d\\.\\d\\d$"));
    for (const Secao& s : secoes) {
        SCOPED_TRACE(s.nome.toStdString());
        EXPECT_TRUE(s.comentada);  // each section names its authority
        for (const auto& [chave, valor] : s.chaves) {
            if (chave == "Usar") {
                // A redirection to a section that doesn't exist would show up only when a user of
                // that state calls the service, so each target is checked here.
                EXPECT_TRUE(porNome.contains(valor.toUpper())) << valor.toStdString();
                continue;
            }
            EXPECT_TRUE(chave == "URL-QRCode" || chave == "URL-ConsultaCTe" ||
                        chaveServico.match(chave).hasMatch())
                << chave.toStdString();
            // A QR-code page is only printed, never fetched: two states publish theirs over
            // http.
            if (!valor.isEmpty()) {
                EXPECT_TRUE(valor.startsWith("https://") ||
                            (chave == "URL-QRCode" && valor.startsWith("http://")))
                    << valor.toStdString();
            }
        }
    }
    // The redirections of the Part: through SP, through SVRS, the other models to CTe.
    auto usar = [&](const char* nome) {
        // The name must be one of the table: for an unknown one the hash gives a null pointer,
        // which is dereferenced here.
        for (const auto& [chave, valor] : porNome.value(QString(nome).toUpper())->chaves)
            if (chave == "Usar")
                return valor;
        // Empty means the section has no redirection and stands on its own, as the check for MG,
        // SP and the others expects.
        return QString();
    };
    for (const char* uf : {"AP", "PE", "RR"})
        EXPECT_EQ(usar(QStringLiteral("CTe_%1_H").arg(uf).toLatin1()), QStringLiteral("CTe_SP_H"));
    for (const char* uf : {"AC", "BA", "RS", "TO"})
        EXPECT_EQ(usar(QStringLiteral("CTe_%1_P").arg(uf).toLatin1()),
                  QStringLiteral("CTe_SVRS_P"));
    for (const char* uf : {"MG", "MS", "MT", "PR", "SP", "SVRS", "SVC-RS", "SVC-SP"})
        EXPECT_EQ(usar(QStringLiteral("CTe_%1_P").arg(uf).toLatin1()), QString()) << uf;
    // The other models redirect to the CT-e section of the same server and environment, and that
    // one may redirect again: "CTeOS_BA_P" goes on through "CTe_BA_P" to "CTe_SVRS_P".
    EXPECT_EQ(usar("CTeOS_BA_P"), "CTe_BA_P");
    EXPECT_EQ(usar("GTVe_SVC-SP_H"), "CTe_SVC-SP_H");
    EXPECT_EQ(usar("CTeSimp_MG_H"), "CTe_MG_H");
}

// No table lines are set here, so the component reads the shipped table by its resource name; this
// ties the default configuration, the table and the schema folder together.
TEST(TabelaServicosCTe, ShippedTableServesTheComponent) {
    TFxCTe cte;
    auto& c = cte.Configuracoes();
    EXPECT_EQ(c.WebServices().ResourceName, "FxCTeServicos");
    c.Arquivos().SetPathSchemas(PastaSchemas());
    c.WebServices().Ambiente = TFxTipoAmbiente::taProducao;
    c.WebServices().SetUF(QStringLiteral("BA"));
    c.Geral().SetModeloDF(TModeloCTe::moCTeOS);
    double versao = 0;
    QString url;
    // Takes two redirections, from the CT-e OS section of BA to its CT-e section and on to SVRS,
    // where the address stands.
    cte.LerServicoDeParams(TLayOutCTe::LayCTeRecepcaoOS, versao, url);
    EXPECT_EQ(url, "https://cte.svrs.rs.gov.br/ws/CTeRecepcaoOSV4/CTeRecepcaoOSV4.asmx");
    EXPECT_DOUBLE_EQ(versao, 4.00);
    c.WebServices().SetUF(QStringLiteral("MG"));
    c.Geral().SetModeloDF(TModeloCTe::moCTe);
    cte.LerServicoDeParams(TLayOutCTe::LayCTeRecepcaoSinc, versao, url);
    EXPECT_EQ(url, "https://cte.fazenda.mg.gov.br/cte/services/CTeRecepcaoSincV4");
    c.Geral().SetVersaoDF(TVersaoCTe::ve300);
    // The synchronous reception of MG has an address for 4.00 but none for 3.00, and the lookup
    // doesn't move up to the newer version.
    EXPECT_THROW(cte.LerServicoDeParams(TLayOutCTe::LayCTeRecepcaoSinc, versao, url),
                 EFxDFeException);
    // The version is read as well as written by the lookup, so it is set again before this call
    // and must then come back as 1.00.
    versao = 4.00;
    cte.LerServicoDeParams(QStringLiteral("CTe"), QStringLiteral("AN"), TFxTipoAmbiente::taProducao,
                           QStringLiteral("CTeDistribuicaoDFe"), versao, url);
    EXPECT_EQ(url, "https://www1.cte.fazenda.gov.br/CTeDistribuicaoDFe/CTeDistribuicaoDFe.asmx");
    EXPECT_DOUBLE_EQ(versao, 1.00);
    // AP is served by SP; the QR-code page of the homologation CT-e OS of MG is its own.
    EXPECT_EQ(cte.GetURLQRCode(16, TFxTipoAmbiente::taHomologacao, TFxTipoEmissao::teNormal,
                               QString(44, '1'), 4.00),
              "https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" +
                  QString(44, '1') + "&tpAmb=2");
}

}  // namespace
}  // namespace transport::cte
