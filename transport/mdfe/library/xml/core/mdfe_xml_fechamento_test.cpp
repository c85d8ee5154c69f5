// The groups after the documents carried: a hand-written golden fragment, the insurance forms by
// responsible party and issuer type, the full-load places, the counts, the technician's digest
// and what layout 1.00 leaves out.

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_escrita_teste.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe {
namespace {

using teste::Compactar;
using teste::LerTestdata;
using teste::PreencherDocumentos;
using teste::PreencherFechamento;
using teste::Trecho;

// Sample code from which the golden test recomputes the digest. It must not show up in the XML.
const QString kCSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");

// Every test starts from a manifest with documents, then fills only the closing groups it is
// about. Comparing the slice returned by Fechamento() keeps the expected text free of the
// identification, issuer and document groups.
class GruposDeFechamento : public teste::EscritaManifesto {
protected:
    void SetUp() override {
        EscritaManifesto::SetUp();
        PreencherDocumentos(mdfe_);
    }
    // From the first group after infDoc to the end of infMDFe.
    QString Fechamento() {
        // Each call generates the document again, so a test can change mdfe_ or escritor_ and call
        // it once more to see the effect.
        const QString xml = Gerar();
        // The 9 is the length of the closing tag, so the slice starts just after it. This relies
        // on infDoc being written, which the documents filled in SetUp() provide.
        const qsizetype ini = xml.indexOf(QStringLiteral("</infDoc>")) + 9;
        return xml.mid(ini, xml.indexOf(QStringLiteral("</infMDFe>")) - ini);
    }
    // Skips the four characters in front of the key in Id, leaving the 44 of the access key.
    QString Chave() const { return mdfe_.infMDFe().Id.mid(4); }
};

// Covers the closing groups together in 3.00, including the digest, and demands that no alert is
// raised. The paper counts are filled on purpose, to prove that the layout and not the data keeps
// them out.
TEST_F(GruposDeFechamento, Layout300IsTheGoldenFragment) {
    PreencherFechamento(mdfe_);
    mdfe_.tot().qNFe = 3;
    mdfe_.tot().qCT = 2;  // no such count in 3.00
    mdfe_.tot().qNF = 2;
    escritor_.IdCSRT = 1;
    escritor_.CSRT = kCSRT;
    const QString xml = Fechamento();
    // The digest depends on the key, so a key of the wrong length stops the test here and not in a
    // puzzling hash mismatch.
    ASSERT_EQ(Chave().size(), 44);
    // The digest computed here, apart from the core's routine.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash((kCSRT + Chave()).toUtf8(), QCryptographicHash::Sha1).toBase64());
    // SHA-1 gives 20 bytes, which Base64 turns into 28 characters, padding included.
    ASSERT_EQ(hash.size(), 28);
    QString esperado =
        Compactar(QString::fromUtf8(LerTestdata(QStringLiteral("fechamento_300.xml"))));
    // The golden file holds the word HASH where the digest belongs, because the digest changes
    // with the key. Matching the angle brackets too limits the replacement to an element whose
    // whole text is that word.
    esperado.replace(QStringLiteral(">HASH<"), QLatin1Char('>') + hash + QLatin1Char('<'));
    EXPECT_EQ(xml.toStdString(), esperado.toStdString());
    EXPECT_TRUE(escritor_.ListaDeAlertas().isEmpty())
        << escritor_.ListaDeAlertas().join('\n').toStdString();
    // The security code itself appears nowhere.
    EXPECT_FALSE(Gerar().contains(kCSRT));
}

// The same data as in the golden test, but in 1.00: insurance, product and technician vanish
// without being cleared from the model. The paper counts appear, and qNF follows qCT directly
// because qNFe is zero and drops out.
TEST_F(GruposDeFechamento, Layout100LeavesOutInsuranceProductAndTechnician) {
    PreencherFechamento(mdfe_);
    mdfe_.infMDFe().versao = 1.0;
    mdfe_.tot().qCT = 2;
    mdfe_.tot().qNF = 4;
    // Id and code are both set, so the missing technician group is due to the layout and not to
    // missing data.
    escritor_.IdCSRT = 1;
    escritor_.CSRT = kCSRT;
    EXPECT_EQ(Fechamento().toStdString(),
              "<tot><qCTe>1</qCTe><qCT>2</qCT><qNF>4</qNF><vCarga>1000.00</vCarga>"
              "<cUnid>01</cUnid><qCarga>1000.0000</qCarga></tot>"
              "<lacres><nLacre>LM01</nLacre></lacres><lacres><nLacre>LM02</nLacre></lacres>"
              "<autXML><CNPJ>11222333000181</CNPJ></autXML><autXML><CPF>12345678909</CPF>"
              "</autXML><infAdic><infAdFisco>Fisco</infAdFisco>"
              "<infCpl>Entregar em horario comercial</infCpl></infAdic>");
}

// One insurance entry alone, by issuer type and responsible party.
TEST_F(GruposDeFechamento, TheInsuranceFormFollowsTheResponsiblePartyAndIssuerType) {
    // The entry: the responsible party's group, then the insurer's when it is written.
    const auto seg = [](const std::string& infResp, const std::string& infSeg) {
        return "<seg><infResp>" + infResp + "</infResp>" + infSeg + "</seg>";
    };
    const std::string seguradora = "<infSeg><xSeg>SEG</xSeg><CNPJ>11222333000181</CNPJ></infSeg>";
    // doc goes to the responsible party's CNPJCPF and cnpj to the insurer. The first row fills doc
    // although the issuer is responsible, to show that it is ignored. The own-cargo rows try name
    // and CNPJ apart and then together, and only the pair writes infSeg.
    const struct {
        TTpEmitenteMDFe tpEmit;
        TRspSegMDFe resp;
        const char *doc, *xSeg, *cnpj;
        std::string esperado;
        const char* alerta;  // the alerts of the entry, one a line
    } casos[] = {
        {TTpEmitenteMDFe::teTransportadora, TRspSegMDFe::rsEmitente, "11222333000181", "SEG",
         "11222333000181", seg("<respSeg>1</respSeg>", seguradora), nullptr},
        {TTpEmitenteMDFe::teTransportadora, TRspSegMDFe::rsTomadorServico, "11222333000181", "SEG",
         "11222333000181", seg("<respSeg>2</respSeg><CNPJ>11222333000181</CNPJ>", seguradora),
         nullptr},
        {TTpEmitenteMDFe::teTranspCTeGlobalizado, TRspSegMDFe::rsTomadorServico, "", "SEG",
         "11222333000181", seg("<respSeg>2</respSeg>", seguradora), nullptr},
        {TTpEmitenteMDFe::teTranspCargaPropria, TRspSegMDFe::rsEmitente, "", "", "11222333000181",
         seg("<respSeg>1</respSeg>", ""), nullptr},
        {TTpEmitenteMDFe::teTranspCargaPropria, TRspSegMDFe::rsEmitente, "", "SEG", "",
         seg("<respSeg>1</respSeg>", ""), nullptr},
        {TTpEmitenteMDFe::teTranspCargaPropria, TRspSegMDFe::rsEmitente, "", "SEG",
         "11222333000181", seg("<respSeg>1</respSeg>", seguradora), nullptr},
        {TTpEmitenteMDFe::teTransportadora, TRspSegMDFe::rsEmitente, "", "", "",
         seg("<respSeg>1</respSeg>", "<infSeg><xSeg></xSeg><CNPJ>00000000000000</CNPJ></infSeg>"),
         "TAG:%TAGNIVEL% ID:#130/xSeg(Nome da Seguradora) - Nenhum valor informado.\n"
         "TAG:%TAGNIVEL% ID:#131/CNPJ(CNPJ) - Conteúdo inválido."},
    };
    for (const auto& k : casos) {
        // The manifest is shared by all the rows, so the previous entry has to go before the next
        // is added.
        mdfe_.seg().Clear();
        mdfe_.Ide().tpEmit = k.tpEmit;
        TSegCollectionItem& s = mdfe_.seg().New();
        s.respSeg = k.resp;
        s.CNPJCPF = QString::fromLatin1(k.doc);
        s.xSeg = QString::fromLatin1(k.xSeg);
        s.CNPJ = QString::fromLatin1(k.cnpj);
        const QString xml = Fechamento();
        // No product is filled in this test, so everything before the totals is the insurance
        // entry.
        EXPECT_EQ(xml.left(xml.indexOf(QStringLiteral("<tot>"))).toStdString(), k.esperado);
        QStringList alertas;
        // The insurance fields use ids from #120 to #132, so dropping the alerts with ids starting
        // in #0 loses none of theirs.
        for (const QString& a : escritor_.ListaDeAlertas())
            if (!a.contains(QStringLiteral("ID:#0")))  // the documents' own
                alertas << a;
        // A null alerta stands for no alerts; it is turned into an empty text because a string
        // cannot be compared with a null pointer.
        EXPECT_EQ(alertas.join('\n').toStdString(), k.alerta ? k.alerta : "") << k.esperado;
    }
}

// Runs three states of one product: no place, one coordinate of the unloading place, and no
// description. In the last the place is still filled, which shows that the description overrules
// it.
TEST_F(GruposDeFechamento, ThePlacesOfAFullLoadAreWrittenOnlyWhenOneIsFilled) {
    TprodPred& p = mdfe_.prodPred();
    p.tpCarga = TCarga::tcGranelSolido;
    p.xProd = QStringLiteral("Soja");
    EXPECT_TRUE(Fechamento().startsWith(
        QStringLiteral("<prodPred><tpCarga>01</tpCarga><xProd>Soja</xProd></prodPred><tot>")));
    // A single coordinate must bring the whole infLotacao group: an empty loading place, and an
    // unloading place whose latitude is written as zero.
    p.infLocalDescarrega().longitude = -48.2;
    EXPECT_TRUE(Fechamento().startsWith(QStringLiteral(
        "<prodPred><tpCarga>01</tpCarga><xProd>Soja</xProd><infLotacao><infLocalCarrega></"
        "infLocalCarrega>"
        "<infLocalDescarrega><latitude>0.000000</latitude><longitude>-48.200000</longitude>"
        "</infLocalDescarrega></infLotacao></prodPred>")));
    // Without a product description there is no product group at all.
    p.xProd.clear();
    EXPECT_TRUE(Fechamento().startsWith(QStringLiteral("<tot>")));
}

TEST_F(GruposDeFechamento, CountsAndOptionalGroupsFollowTheirData) {
    Ttot& t = mdfe_.tot();
    // A zero count must disappear, so the totals are expected to begin with qNFe.
    t.qCTe = 0;
    t.qNFe = 3;
    // One more than the limit of 10: all eleven are still written, and the excess shows only as
    // one alert.
    for (int i = 0; i < 11; ++i)
        mdfe_.autXML().New().CNPJCPF = QStringLiteral("11222333000181");
    // Only spaces, so the field is left out while the group survives through infCpl.
    mdfe_.infAdic().infAdFisco = QStringLiteral("   ");
    mdfe_.infAdic().infCpl = QStringLiteral("Nota");
    mdfe_.infRespTec().CNPJ = QStringLiteral("11222333000181");
    mdfe_.infRespTec().xContato = QStringLiteral("Suporte");
    mdfe_.infRespTec().email = QStringLiteral("a@b.com.br");
    mdfe_.infRespTec().fone = QStringLiteral("1133334444");
    // The code is set but its id is 0, so the technician group must end at the phone, without a
    // digest.
    escritor_.IdCSRT = 0;
    escritor_.CSRT = kCSRT;
    const QString xml = Fechamento();
    EXPECT_TRUE(xml.startsWith(QStringLiteral(
        "<tot><qNFe>3</qNFe><vCarga>1000.00</vCarga><cUnid>01</cUnid><qCarga>1000.0000</qCarga>"
        "</tot><autXML>")));
    EXPECT_EQ(xml.count(QStringLiteral("<autXML>")), 11);
    EXPECT_TRUE(xml.endsWith(QStringLiteral(
        "</autXML><infAdic><infCpl>Nota</infCpl></infAdic><infRespTec><CNPJ>11222333000181"
        "</CNPJ><xContato>Suporte</xContato><email>a@b.com.br</email><fone>1133334444</fone>"
        "</infRespTec>")));
    // The whole list is compared, so the blank additional information and the missing digest are
    // shown to raise no alert of their own.
    EXPECT_EQ(escritor_.ListaDeAlertas(),
              QStringList{QStringLiteral("TAG:%TAGNIVEL% ID:#304/autXML() - Número de "
                                         "ocorrências maior que o máximo permitido - Máximo 10.")});

    // A code id without the code writes no digest either; an invalid CNPJ is reported.
    escritor_.IdCSRT = 1;
    escritor_.CSRT.clear();
    // The last check digit is changed from 1 to 0, which breaks the CNPJ. The test looks for this
    // alert among others, as the eleven authorised parties still raise theirs.
    mdfe_.infRespTec().CNPJ = QStringLiteral("11222333000180");
    EXPECT_FALSE(Fechamento().contains(QStringLiteral("CSRT")));
    EXPECT_TRUE(escritor_.ListaDeAlertas().contains(
        QStringLiteral("TAG:%TAGNIVEL% ID:#311/CNPJ(CNPJ(MF)) - Conteúdo inválido.")));
}

// The limit alert comes once per list, not once per element in excess, and nothing is cut from the
// output.
TEST_F(GruposDeFechamento, AnEntryWithManyEndorsementsAndManySealsCountsOnce) {
    TSegCollectionItem& s = mdfe_.seg().New();
    s.xSeg = QStringLiteral("SEG");
    s.CNPJ = QStringLiteral("11222333000181");
    // Runs from 0 to 990, one above the limit for both lists. The number 0 is written like the
    // others, since it is the text "0" and not an empty one.
    for (int i = 0; i < 991; ++i) {
        s.aver().New().nAver = QString::number(i);
        mdfe_.lacres().New().nLacre = QString::number(i);
    }
    s.aver().New();  // an empty endorsement is left out
    const QString xml = Fechamento();
    EXPECT_EQ(xml.count(QStringLiteral("<nAver>")), 991);
    EXPECT_EQ(xml.count(QStringLiteral("<lacres>")), 991);
    // Alerts keep the order of generation: the endorsements sit inside the insurance entry, which
    // is written before the seals. The list alert for seals carries #076, not the #060 of the
    // field inside.
    EXPECT_EQ(escritor_.ListaDeAlertas(),
              (QStringList{QStringLiteral("TAG:%TAGNIVEL% ID:#/nAver() - Número de ocorrências "
                                          "maior que o máximo permitido - Máximo 990."),
                           QStringLiteral("TAG:%TAGNIVEL% ID:#076/lacres() - Número de "
                                          "ocorrências maior que o máximo permitido - Máximo "
                                          "990.")}));
}

}  // namespace
}  // namespace transport::mdfe
