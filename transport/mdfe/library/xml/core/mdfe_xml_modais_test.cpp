// The air, waterway and rail groups: hand-written golden fragments of both layouts, their edge
// cases, and whole manifests of each mode against the official schemas of layout 3.00a.

#include <gtest/gtest.h>

#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_escrita_teste.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_esquema.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe {
namespace {

using teste::Compactar;
using teste::LerTestdata;
using teste::Momento;
using teste::PreencherAereo;
using teste::PreencherAquav;
using teste::PreencherDocumentos;
using teste::PreencherFechamento;
using teste::PreencherFerrov;
using teste::PreencherManifesto;
using teste::Quantidade;
using teste::Trecho;

// Checks the air, waterway and rail groups at two levels: as text against golden files or literal
// fragments, and as whole manifests against the schemas. A test fills mdfe_ with the Preencher
// helpers, calls Gerar() for the XML and then compares the alert list of escritor_, which shows
// what the writer objected to. The derived fixture adds the closing data and the schema checker
// that the whole-manifest tests need.
class GruposModais : public teste::EscritaManifesto {
protected:
    // The file is decoded as UTF-8 before compacting, because the fragments hold accented text. A
    // std::string is returned so that EXPECT_EQ can print both sides when they differ.
    static std::string Golden(const char* nome) {
        return Compactar(QString::fromUtf8(LerTestdata(QString::fromLatin1(nome)))).toStdString();
    }
};

// Generates twice from one model, first without and then with dVoo, so that the date is the only
// difference.
TEST_F(GruposModais, AnAirGroupEndsWithTheFlightDateOnlyWhenItIsSet) {
    PreencherAereo(mdfe_);
    const QString semData = Gerar();
    // The fragment runs from the opening to the closing infModal tag, which also proves that aereo
    // is its only child and that nothing follows cAerDes.
    EXPECT_TRUE(semData.contains(QStringLiteral(
        "<infModal versaoModal=\"3.00\"><aereo><nac>PR</nac><matr>ABC123</matr>"
        "<nVoo>AB1234</nVoo><cAerEmb>SBGR</cAerEmb><cAerDes>SBCT</cAerDes></aereo></infModal>")))
        << semData.toStdString();
    EXPECT_FALSE(semData.contains(QStringLiteral("<rodo>")));
    mdfe_.aereo().dVoo = Momento(2026, 3, 3, 0, 0, 0);
    EXPECT_TRUE(
        Gerar().contains(QStringLiteral("<cAerDes>SBCT</cAerDes><dVoo>2026-03-03</dVoo></aereo>")));
    EXPECT_TRUE(escritor_.ListaDeAlertas().isEmpty())
        << escritor_.ListaDeAlertas().join('\n').toStdString();
}

TEST_F(GruposModais, WaterwayGroupsOfBothLayoutsAreTheGoldenFragments) {
    // Six is one more than the five loading terminals the writer accepts, so this run covers the
    // golden text and the count alert together.
    PreencherAquav(mdfe_, 6);
    EXPECT_EQ(Trecho(Gerar(), QStringLiteral("aquav")).toStdString(), Golden("aquav_300.xml"));
    EXPECT_EQ(escritor_.ListaDeAlertas(),
              QStringList{QStringLiteral("TAG:%TAGNIVEL% ID:#12/infTermCarreg() - Número de "
                                         "ocorrências maior que o máximo permitido - Máximo 5.")});

    // With the loading terminals gone and no navigation type, infTermDescarreg must come straight
    // after prtTrans. A leftover tpNav or infTermCarreg would break the match.
    mdfe_.aquav().infTermCarreg().Clear();
    mdfe_.aquav().tpNav = TTipoNavegacao::tnNenhum;
    EXPECT_TRUE(
        Gerar().contains(QStringLiteral("<prtTrans>Porto de Itajai</prtTrans><infTermDescarreg>")));

    // The 1.00 case uses a manifest and a writer of its own, so nothing set on the fixture's 3.00
    // manifest can leak into the older golden fragment.
    TMDFe velho;
    PreencherManifesto(velho);
    velho.infMDFe().versao = 1.0;
    PreencherAquav(velho, 1);
    TMDFeXmlWriter escritor(velho);
    escritor.GerarXml();
    EXPECT_EQ(
        Trecho(QString::fromUtf8(escritor.Document().Xml()), QStringLiteral("aquav")).toStdString(),
        Golden("aquav_100.xml"));
    EXPECT_TRUE(escritor.ListaDeAlertas().isEmpty())
        << escritor.ListaDeAlertas().join('\n').toStdString();
}

// Covers the rail group in four steps on one model: the golden text, a prefix that is too long,
// the release time in 3.00 and the same time in 1.00.
TEST_F(GruposModais, TheRailGroupIsTheGoldenFragment) {
    PreencherFerrov(mdfe_, "PREF123456");
    EXPECT_EQ(Trecho(Gerar(), QStringLiteral("ferrov")).toStdString(), Golden("ferrov_300.xml"));
    EXPECT_TRUE(escritor_.ListaDeAlertas().isEmpty())
        << escritor_.ListaDeAlertas().join('\n').toStdString();
    // Past the schema's 10 characters the prefix is reported.
    mdfe_.ferrov().xPref = QStringLiteral("PREF1234567");
    // Eleven characters against a maximum of ten. Only the alert is compared here, not the XML.
    Gerar();
    EXPECT_EQ(escritor_.ListaDeAlertas(),
              QStringList{QStringLiteral("TAG:%TAGNIVEL% ID:#03/xPref(Prefixo do Trem) - Tamanho "
                                         "maior que o máximo permitido [PREF1234567].")});
    // Back to a prefix that fits, since the next fragment expects PREF123456.
    mdfe_.ferrov().xPref = QStringLiteral("PREF123456");

    // A release time carries the state's offset in 3.00 and none in 1.00, where the wagons
    // have no weights.
    mdfe_.ferrov().dhTrem = Momento(2026, 3, 3, 6, 30, 0);
    EXPECT_TRUE(Gerar().contains(QStringLiteral(
        "<xPref>PREF123456</xPref><dhTrem>2026-03-03T06:30:00-03:00</dhTrem><xOri>")));
    // Only the version changes, so the differences from the previous XML come from the layout: the
    // offset goes and the wagon starts at serie.
    mdfe_.infMDFe().versao = 1.0;
    const QString velho = Gerar();
    EXPECT_TRUE(velho.contains(QStringLiteral("<dhTrem>2026-03-03T06:30:00</dhTrem>")));
    EXPECT_TRUE(velho.contains(
        QStringLiteral("<vag><serie>123</serie><nVag>45678</nVag><nSeq>1</nSeq><TU>60.000</TU>")));
    EXPECT_FALSE(velho.contains(QStringLiteral("pesoBC")));
}

// ---- official schemas ----

class GruposModaisEsquema : public GruposModais {
protected:
    // The base SetUp runs first, and the closing data is then added to the manifest it leaves.
    void SetUp() override {
        GruposModais::SetUp();
        PreencherFechamento(mdfe_);
    }
    // The signed manifest against the document schema and its modal group alone against the
    // modal's schema.
    void ValidaManifesto(const char* modal, const char* esquemaModal,
                         const QStringList& alertas = {}) {
        const QString xml = Gerar();
        // An assertion, so a manifest with unexpected alerts stops here and does not go on to
        // produce schema errors that follow from the same cause.
        ASSERT_EQ(escritor_.ListaDeAlertas(), alertas)
            << escritor_.ListaDeAlertas().join('\n').toStdString();
        // Only the document check uses the signed text; the modal group is cut from the unsigned
        // XML below.
        EXPECT_TRUE(esquema_.Valida(esquema_.Assinar(xml), "mdfe_v3.00.xsd"));
        const QString grupo = teste::EsquemaMDFe::Sozinho(xml, QString::fromLatin1(modal));
        // An empty result would mean the group was not found in the XML, so there would be nothing
        // to validate.
        ASSERT_FALSE(grupo.isEmpty());
        EXPECT_TRUE(esquema_.Valida(grupo, esquemaModal));
    }

    teste::EsquemaMDFe esquema_;
};

// Nests a ULD inside an aircraft unit of the first CTe and adds a dangerous goods entry and a
// partial delivery, so the document part is exercised along with the air group.
TEST_F(GruposModaisEsquema, AnAirManifestWithPartialDeliveryIsValid) {
    PreencherAereo(mdfe_);
    mdfe_.aereo().dVoo = Momento(2026, 3, 3, 0, 0, 0);
    PreencherDocumentos(mdfe_);
    TinfCTeCollectionItem& c = mdfe_.infDoc().infMunDescarga().Items(0).infCTe().Items(0);
    TinfUnidTranspCollectionItem& aviao = c.infUnidTransp().New();
    aviao.tpUnidTransp = TUnidTransp::utAeronave;
    aviao.idUnidTransp = QStringLiteral("PRABC");
    TinfUnidCargaCollectionItem& uld = aviao.infUnidCarga().New();
    uld.tpUnidCarga = TUnidCarga::ucULD;
    uld.idUnidCarga = QStringLiteral("ULD01");
    TPeriCollectionItem& p = c.peri().New();
    p.nONU = QStringLiteral("1203");
    p.qTotProd = QStringLiteral("20 L");
    teste::EntregaParcial(c);
    ValidaManifesto("aereo", "mdfeModalAereo_v3.00.xsd");
}

TEST_F(GruposModaisEsquema, AWaterwayManifestCarryingAnotherManifestIsValid) {
    // Two terminals stay under the limit of five, which is why ValidaManifesto can use its default
    // of no alerts.
    PreencherAquav(mdfe_, 2);
    PreencherDocumentos(mdfe_);
    mdfe_.infDoc().infMunDescarga().Items(0).infMDFeTransp().New().chMDFe = teste::kChaveMDFe;
    // Set by hand to match the one manifest added above.
    mdfe_.tot().qMDFe = 1;
    ValidaManifesto("aquav", "mdfeModalAquaviario_v3.00.xsd");
}

// Sets the release time so that the optional dhTrem, with its offset, is present when the schemas
// are applied.
TEST_F(GruposModaisEsquema, ARailManifestIsValid) {
    // The schema takes a prefix of up to 10 characters, as the writer does.
    PreencherFerrov(mdfe_, "PREF123456");
    mdfe_.ferrov().dhTrem = Momento(2026, 3, 3, 6, 30, 0);
    // Gives the second wagon its weights, two tags the writer treats as required in 3.00.
    mdfe_.ferrov().vag().Items(1).pesoBC = Quantidade(11000);
    mdfe_.ferrov().vag().Items(1).pesoR = Quantidade(9000);
    PreencherDocumentos(mdfe_);
    ValidaManifesto("ferrov", "mdfeModalFerroviario_v3.00.xsd");
}

}  // namespace
}  // namespace transport::mdfe
