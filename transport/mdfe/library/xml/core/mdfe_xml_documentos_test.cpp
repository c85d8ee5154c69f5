// The documents carried by unloading municipality: hand-written golden fragments of both
// layouts, the lists chosen by the issuer type and the later-loading flag, keys and counts.

#include <gtest/gtest.h>

#include "dfe/xml/core/xml_document.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_escrita_teste.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe {
namespace {

using teste::Compactar;
using teste::kChaveCTe1;
using teste::kChaveCTe2;
using teste::kChaveMDFe;
using teste::kChaveNFe;
using teste::LerTestdata;
using teste::Momento;
using teste::PreencherManifesto;
using teste::Quantidade;
using teste::Trecho;

// Helpers that add to the manifest held by the base fixture. Municipio and Unidade return the item
// stored in the list, so a test goes on filling it in place.
class DocumentosPorMunicipio : public teste::EscritaManifesto {
protected:
    // Generates the document again on each call, so a test can change the manifest between two
    // calls and compare the results. Alerts have to be read after this call, since generating is
    // what raises them.
    QString InfDoc() { return Trecho(Gerar(), QStringLiteral("infDoc")); }
    TinfMunDescargaCollectionItem& Municipio(int cMun, const char* nome) {
        TinfMunDescargaCollectionItem& m = mdfe_.infDoc().infMunDescarga().New();
        m.cMunDescarga = cMun;
        // Names passed here have to be plain ASCII: fromLatin1 would read an accented letter from
        // a UTF-8 source as two characters.
        m.xMunDescarga = QString::fromLatin1(nome);
        return m;
    }
    static TinfUnidTranspCollectionItem& Unidade(TinfUnidTranspCTeCollection& lista,
                                                 TUnidTransp tipo, const char* id) {
        TinfUnidTranspCollectionItem& u = lista.New();
        u.tpUnidTransp = tipo;
        u.idUnidTransp = QString::fromLatin1(id);
        return u;
    }
    static QString Golden(const char* nome) {
        // Only the golden file goes through Compactar; the generated text is compared exactly as
        // the writer produced it.
        return Compactar(QString::fromUtf8(LerTestdata(QString::fromLatin1(nome))));
    }
};

TEST_F(DocumentosPorMunicipio, Layout300IsTheGoldenFragment) {
    // The air modal is needed for the partial delivery group to appear in the fragment.
    mdfe_.Ide().modal = TModalMDFe::moAereo;
    mdfe_.aereo() = {QStringLiteral("PR"), QStringLiteral("ABC123"), QStringLiteral("AB1234"),
                     QStringLiteral("SBGR"), QStringLiteral("SBCT")};
    TinfMunDescargaCollectionItem& m = Municipio(4106902, "Curitiba");
    TinfCTeCollectionItem& c1 = m.infCTe().New();
    // This key has the "CTe" prefix of a document Id, while the second CT-e has bare digits, so
    // both accepted forms are covered.
    c1.chCTe = QStringLiteral("CTe") + kChaveCTe1;
    // Exactly 36 characters, the only length the field allows.
    c1.SegCodBarra = QStringLiteral("123456789012345678901234567890123456");
    c1.indReentrega = QStringLiteral("1");
    TinfUnidTranspCollectionItem& aviao =
        Unidade(c1.infUnidTransp(), TUnidTransp::utAeronave, "PTABC");
    aviao.lacUnidTransp().New().nLacre = QStringLiteral("LT01");
    TinfUnidCargaCollectionItem& uld = aviao.infUnidCarga().New();
    uld.tpUnidCarga = TUnidCarga::ucULD;
    uld.idUnidCarga = QStringLiteral("ULD01");
    uld.lacUnidCarga().New().nLacre = QStringLiteral("LC01");
    // The values follow the order in which the fields are written: UN number, shipping name, risk
    // class, packing group, total quantity, and volumes.
    c1.peri().New() = {QStringLiteral("1203"), QStringLiteral("GASOLINA"),
                       QStringLiteral("3"),    QStringLiteral("II"),
                       QStringLiteral("20 L"), QStringLiteral("1 tambor")};
    teste::EntregaParcial(c1);
    TinfCTeCollectionItem& c2 = m.infCTe().New();
    c2.chCTe = kChaveCTe2;
    // Quantidade takes thousandths, so 2500 stands for 2.5.
    Unidade(c2.infUnidTransp(), TUnidTransp::utAeronave, "PTABC").qtdRat = Quantidade(2500);
    // The issuer is a carrier, so this NF-e has to be left out, and without an alert: the only one
    // expected below is about the paper CT.
    m.infNFe().New().chNFe = kChaveNFe;
    TinfMunDescargaCollectionItem& rio = Municipio(3304557, "Rio de Janeiro");
    // Paper CTs don't exist in layout 3.00, so this municipality ends up with only its code and
    // name, plus one alert.
    rio.infCT().New().nCT = QStringLiteral("1");

    EXPECT_EQ(InfDoc().toStdString(), Golden("infdoc_300.xml").toStdString());
    EXPECT_EQ(escritor_.ListaDeAlertas(),
              QStringList{QStringLiteral("TAG:%TAGNIVEL% ID:#048/infCT() - Conteúdo inválido.")});
}

TEST_F(DocumentosPorMunicipio, Layout100IsTheGoldenFragment) {
    // The version alone switches the writer to the older layout.
    mdfe_.infMDFe().versao = 1.0;
    TinfMunDescargaCollectionItem& m = Municipio(4106902, "Curitiba");
    TinfCTeCollectionItem& c = m.infCTe().New();
    c.chCTe = kChaveCTe1;
    c.SegCodBarra = QStringLiteral("123456789012345678901234567890123456");
    // The re-delivery flag, the dangerous goods, the partial service mark and the partial notes
    // are filled in although layout 1.00 has none of them; the empty alert list below shows that
    // they are dropped quietly.
    c.indReentrega = QStringLiteral("1");
    Unidade(c.infUnidTransp(), TUnidTransp::utRodoTracao, "ABC1D23").qtdRat = Quantidade(1250);
    c.peri().New().nONU = QStringLiteral("1203");
    c.indPrestacaoParcial = TIndicadorEx::tieSim;
    c.infNFePrestParcial().New().chNFe = kChaveNFe;
    TinfCTCollectionItem& ct = m.infCT().New();
    ct.nCT = QStringLiteral("778");
    ct.serie = 1;
    ct.subser = 2;
    ct.dEmi = Momento(2026, 3, 1, 0, 0, 0);
    // In thousandths, so this is 1500.50, written with two decimals.
    ct.vCarga = Quantidade(1500500);
    Unidade(ct.infUnidTransp(), TUnidTransp::utRodoReboque, "DEF4G56");

    EXPECT_EQ(InfDoc().toStdString(), Golden("infdoc_100.xml").toStdString());
    // On failure the alerts themselves are printed, as the bare condition would not tell which one
    // was raised.
    EXPECT_TRUE(escritor_.ListaDeAlertas().isEmpty())
        << escritor_.ListaDeAlertas().join('\n').toStdString();
}

// The elements a municipality holds after its code and name, by issuer type, later loading and
// modal; every list is filled in each case.
TEST_F(DocumentosPorMunicipio, TheIssuerTypeAndLaterLoadingChooseTheLists) {
    // Each row gives the issuer type, the later-loading flag, the modal and the version, then the
    // expected element names in document order. The first row expects infCTe twice because two
    // CT-e are added; an empty text means that no list is written.
    const struct {
        TTpEmitenteMDFe tpEmit;
        TIndicador posterior;
        TModalMDFe modal;
        double versao;
        const char* esperado;
    } casos[] = {
        {TTpEmitenteMDFe::teTransportadora, TIndicador::tiNao, TModalMDFe::moRodoviario, 1.0,
         "infCTe infCTe infCT"},
        {TTpEmitenteMDFe::teTransportadora, TIndicador::tiSim, TModalMDFe::moRodoviario, 1.0, ""},
        {TTpEmitenteMDFe::teTranspCTeGlobalizado, TIndicador::tiNao, TModalMDFe::moRodoviario, 1.0,
         "infNFe infNF"},
        {TTpEmitenteMDFe::teTranspCargaPropria, TIndicador::tiNao, TModalMDFe::moRodoviario, 1.0,
         "infNFe infNF"},
        {TTpEmitenteMDFe::teTranspCargaPropria, TIndicador::tiSim, TModalMDFe::moAquaviario, 1.0,
         "infMDFeTransp"},
        {TTpEmitenteMDFe::teTransportadora, TIndicador::tiNao, TModalMDFe::moAquaviario, 3.0,
         "infCTe infCTe infMDFeTransp"},
        {TTpEmitenteMDFe::teTranspCargaPropria, TIndicador::tiNao, TModalMDFe::moAquaviario, 3.0,
         "infNFe infMDFeTransp"},
    };
    // Each case has its own manifest and writer instead of the fixture's, so neither items nor
    // alerts pass from one row to the next.
    for (const auto& k : casos) {
        TMDFe m;
        PreencherManifesto(m);
        m.infMDFe().versao = k.versao;
        m.Ide().tpEmit = k.tpEmit;
        m.Ide().indCarregaPosterior = k.posterior;
        m.Ide().modal = k.modal;
        TinfMunDescargaCollectionItem& mun = m.infDoc().infMunDescarga().New();
        mun.cMunDescarga = 4106902;
        mun.xMunDescarga = QStringLiteral("Curitiba");
        // Every list gets at least one document, so a name missing from the result was left out by
        // the rules and not for lack of data.
        mun.infCTe().New().chCTe = kChaveCTe1;
        mun.infCTe().New().chCTe = kChaveCTe2;
        mun.infCT().New().nCT = QStringLiteral("1");
        mun.infNFe().New().chNFe = kChaveNFe;
        mun.infNF().New().CNPJ = QStringLiteral("11222333000181");
        mun.infMDFeTransp().New().chMDFe = kChaveMDFe;
        TMDFeXmlWriter w(m);
        w.GerarXml();
        dfe::TFxXmlDocument doc;
        // The generated bytes are parsed again, so the check covers the document as written and
        // not the writer's own tree.
        doc.LoadFromXml(QString::fromUtf8(w.Document().Xml()));
        const dfe::TFxXmlNode* no = doc.Root()
                                        ->Childrens()
                                        .Find(QStringLiteral("infMDFe"))
                                        ->Childrens()
                                        .Find(QStringLiteral("infDoc"))
                                        ->Childrens()
                                        .Find(QStringLiteral("infMunDescarga"));
        ASSERT_NE(no, nullptr);
        QStringList nomes;
        // Starts at 2 to skip cMunDescarga and xMunDescarga, which come before the lists.
        for (int i = 2; i < no->Childrens().Count(); ++i)
            nomes << no->Childrens().ItemAt(i)->Name();
        // All rows fail on the same line, so the message names the issuer type, the flag and the
        // version of the row.
        EXPECT_EQ(nomes.join(' ').toStdString(), k.esperado)
            << "tpEmit " << static_cast<int>(k.tpEmit) << " posterior "
            << static_cast<int>(k.posterior) << " versao " << k.versao;
    }
}

TEST_F(DocumentosPorMunicipio, PartialDeliveryIsWrittenOnlyForAir) {
    TinfCTeCollectionItem& c = Municipio(4106902, "Curitiba").infCTe().New();
    c.chCTe = kChaveCTe1;
    c.infEntregaParcial().qtdTotal = Quantidade(10000);
    c.infEntregaParcial().qtdParcial = Quantidade(4000);
    // Quantities are filled in, but the modal isn't air yet, so the group must not appear.
    EXPECT_FALSE(InfDoc().contains(QStringLiteral("infEntregaParcial")));
    mdfe_.Ide().modal = TModalMDFe::moAereo;
    // 10000 and 4000 thousandths become 10.0000 and 4.0000, with the four decimals of these
    // fields.
    EXPECT_TRUE(InfDoc().contains(QStringLiteral(
        "<infEntregaParcial><qtdTotal>10.0000</qtdTotal><qtdParcial>4.0000</qtdParcial>")));
    // The modal is still air; with both quantities at zero the group disappears again.
    c.infEntregaParcial().qtdTotal = Quantidade(0);
    c.infEntregaParcial().qtdParcial = Quantidade(0);
    EXPECT_FALSE(InfDoc().contains(QStringLiteral("infEntregaParcial")));
}

TEST_F(DocumentosPorMunicipio, BadKeysAndMunicipalitiesAndLongListsBecomeAlerts) {
    // A code of the right length that is not a valid municipality, so only the validity check can
    // object to it.
    TinfMunDescargaCollectionItem& m = Municipio(1234567, "Lugar Nenhum");
    TinfCTeCollectionItem& c = m.infCTe().New();
    // Replaces the last of the 44 digits, the check digit, with 0. The key is wrong only as long
    // as the real check digit of kChaveCTe1 isn't 0 itself, which matters if that constant is
    // changed.
    c.chCTe = kChaveCTe1.left(43) + QLatin1Char('0');
    TinfUnidCargaCollectionItem& carga =
        Unidade(c.infUnidTransp(), TUnidTransp::utRodoTracao, "ABC1D23").infUnidCarga().New();
    carga.idUnidCarga = QStringLiteral("C1");
    // One seal more than the 990 allowed.
    for (int i = 0; i < 991; ++i)
        carga.lacUnidCarga().New().nLacre = QString::number(i);
    const QString xml = InfDoc();
    // All 991 seals are written: going over the maximum raises an alert and cuts nothing.
    EXPECT_EQ(xml.count(QStringLiteral("<lacUnidCarga>")), 991);
    EXPECT_TRUE(xml.contains(QStringLiteral("<chCTe>") + kChaveCTe1.left(43) +
                             QStringLiteral("0</chCTe>")));
    // The alerts come in the order in which the document is generated: the municipality, then the
    // CT-e key, then the seals deep inside it. Moving a check in the writer changes this list.
    EXPECT_EQ(escritor_.ListaDeAlertas(),
              (QStringList{
                  QStringLiteral("TAG:%TAGNIVEL% ID:#045/cMunDescarga(Código IBGE do município) - "
                                 "Conteúdo inválido."),
                  QStringLiteral("TAG:%TAGNIVEL% ID:#049/chCTe(Chave de acesso do CT-e "
                                 "referenciado) - Conteúdo inválido."),
                  QStringLiteral("TAG:%TAGNIVEL% ID:#059/lacUnidCarga() - Número de ocorrências "
                                 "maior que o máximo permitido - Máximo 990."),
              }));
}

TEST_F(DocumentosPorMunicipio, APaperNoteIsWrittenAsHeldOnlyInLayout100) {
    mdfe_.infMDFe().versao = 1.0;
    // Paper notes are considered only for an issuer that carries its own cargo; with a carrier the
    // list would be ignored.
    mdfe_.Ide().tpEmit = TTpEmitenteMDFe::teTranspCargaPropria;
    TinfNFCollectionItem& nf = Municipio(4106902, "Curitiba").infNF().New();
    teste::PreencherNotaEmPapel(nf);
    // The closing tag right after vNF shows that neither an empty PIN nor a transport unit is
    // written.
    EXPECT_TRUE(InfDoc().contains(QStringLiteral(
        "<infNF><CNPJ>11222333000181</CNPJ><UF>SP</UF><nNF>4321</nNF><serie>3</serie>"
        "<dEmi>2026-02-28</dEmi><vNF>99.99</vNF></infNF>")));
    // nf is the item in the list, so the next generation sees the new value without adding a note.
    nf.PIN = 12345;
    EXPECT_TRUE(InfDoc().contains(QStringLiteral("<vNF>99.99</vNF><PIN>12345</PIN></infNF>")));

    // Layout 3.00 has no paper note: nothing is written and one alert names the list.
    nf.PIN = 0;
    // Adds a copy, so the list holds two notes and the single alert below is shown to be one per
    // list, not one per note. The value is copied after New() has grown the list that nf belongs
    // to, so this counts on existing items keeping their address.
    mdfe_.infDoc().infMunDescarga().Items(0).infNF().New() = nf;
    mdfe_.infMDFe().versao = 3.0;
    // The municipality stays, with its code and name, although nothing it holds can be written.
    EXPECT_EQ(InfDoc().toStdString(),
              "<infDoc><infMunDescarga><cMunDescarga>4106902</cMunDescarga>"
              "<xMunDescarga>Curitiba</xMunDescarga></infMunDescarga>"
              "</infDoc>");
    EXPECT_EQ(escritor_.ListaDeAlertas(),
              QStringList{QStringLiteral("TAG:%TAGNIVEL% ID:#048/infNF() - Conteúdo inválido.")});
}

}  // namespace
}  // namespace transport::mdfe
