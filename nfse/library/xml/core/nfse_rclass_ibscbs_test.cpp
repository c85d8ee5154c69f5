/*
 * Tests how TNFSeRClass turns the IBSCBS groups of a DPS and of an NFS-e, and a list of linked
 * payments, into the note model. The two large texts are first placed inside full documents and
 * checked against the XSD schemas, so the expectations rest on input the published layout accepts.
 * A shared fixture owns the note, the municipality table, the reader and the parsed document; a
 * test loads a text, finds the group element and hands it to one reader method together with the
 * structure to fill. Short hand-written fragments then cover absent fields, derived values and
 * codes that must raise an exception.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/xml/core/xml_document.h"
#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/nfse_rclass.h"
#include "nfse/library/xml/core/testing/assinante_teste.h"
#include "nfse/library/xml/core/testing/dps_minima_teste.h"

namespace nfse::library {
namespace {

using platform::base::Currency;

// Opens the reader to the tests: FpVersaoNT becomes public so a case can choose the rules in
// force, and the LerIni override is a stub because the tests call the group readers directly.
class Leitor : public TNFSeRClass {
public:
    using TNFSeRClass::FpVersaoNT;
    using TNFSeRClass::TNFSeRClass;
    bool LerIni() override { return false; }
};

// Expected amounts pass through Currency, so 12.34 is compared as a rounded fixed amount and not
// as a binary double.
Currency Valor(double v) {
    return Currency::FromDoubleBankers(v);
}

// Goes into a document that must pass schema validation, so element order and text lengths matter
// when editing it. Repeated elements hold different data to expose mix-ups: the two references are
// all 1s and all 2s, and one documentos carries a dFeNacional with a supplier while the other
// carries a docOutro without one. The addresses give no UF, which leaves it for the reader to
// derive.
const char* const kGrupoDps =
    "<IBSCBS><finNFSe>0</finNFSe><indFinal>1</indFinal><cIndOp>100301</cIndOp><tpOper>2</tpOper>"
    "<gRefNFSe><refNFSe>11111111111111111111111111111111111111111111111111</refNFSe>"
    "<refNFSe>22222222222222222222222222222222222222222222222222</refNFSe></gRefNFSe>"
    "<tpEnteGov>4</tpEnteGov><indDest>1</indDest><dest><CPF>12345678909</CPF>"
    "<xNome>Destinatario</xNome><end><endNac><cMun>4106902</cMun><CEP>80010000</CEP></endNac>"
    "<xLgr>Rua D</xLgr><nro>7</nro><xCpl>Apto 1</xCpl><xBairro>Batel</xBairro></end>"
    "<fone>4133334444</fone><email>d@x.com.br</email></dest><imovel>"
    "<inscImobFisc>55</inscImobFisc><end><CEP>01001000</CEP><xLgr>Rua I</xLgr><nro>8</nro>"
    "<xBairro>Se</xBairro></end></imovel><valores><gReeRepRes><documentos><dFeNacional>"
    "<tipoChaveDFe>2</tipoChaveDFe><xTipoChaveDFe>NF-e</xTipoChaveDFe>"
    "<chaveDFe>35260112345678000195550010000000011000000010</chaveDFe></dFeNacional>"
    "<fornec><CNPJ>11222333000181</CNPJ><xNome>Fornecedor</xNome></fornec>"
    "<dtEmiDoc>2026-01-10</dtEmiDoc><dtCompDoc>2026-01-11</dtCompDoc>"
    "<tpReeRepRes>99</tpReeRepRes><xTpReeRepRes>Outros</xTpReeRepRes>"
    "<vlrReeRepRes>12.34</vlrReeRepRes></documentos><documentos><docOutro><nDoc>R1</nDoc>"
    "<xDoc>Recibo</xDoc></docOutro><dtEmiDoc>2026-01-12</dtEmiDoc><dtCompDoc>2026-01-12"
    "</dtCompDoc><tpReeRepRes>01</tpReeRepRes><vlrReeRepRes>1.00</vlrReeRepRes></documentos>"
    "</gReeRepRes><trib><gIBSCBS><CST>200</CST><cClassTrib>200001</cClassTrib>"
    "<cCredPres>03</cCredPres><gTribRegular><CSTReg>000</CSTReg><cClassTribReg>000001"
    "</cClassTribReg></gTribRegular><gDif><pDifUF>1.50</pDifUF><pDifMun>2.00</pDifMun>"
    "<pDifCBS>3.25</pDifCBS></gDif></gIBSCBS></trib></valores></IBSCBS>";

struct LeitorIbsCbs : ::testing::Test {
    // The reader works on the fixture's own note and table through pointers, so whatever it stores
    // or looks up outside its arguments is also under the test's control.
    LeitorIbsCbs() {
        r.NFSe = &nfse;
        r.IniParams = &municipios;
    }
    // The group element of a text holding one.
    const dfe::TFxXmlNode* Grupo(const QString& xml) {
        // Walks down one level at a time until it stands on IBSCBS: DPS, infDPS, IBSCBS for a
        // declaration, or no step at all when the root is already the group. A path that breaks
        // off gives null. The node belongs to doc, so it must be used before another text is
        // loaded.
        doc.LoadFromXml(xml);
        const dfe::TFxXmlNode* no = doc.Root();
        while (no && no->LocalName() != QLatin1String("IBSCBS")) {
            const dfe::TFxXmlNode* proximo = nullptr;
            // The first name found among the direct children wins. Inside infNFSe this picks the
            // note's own IBSCBS, since the one of the embedded DPS lies deeper.
            for (const char* nome : {"infDPS", "infNFSe", "IBSCBS"})
                if (!proximo)
                    proximo = no->Childrens().FindAnyNs(QString::fromUtf8(nome));
            no = proximo;
        }
        return no;
    }
    // Declared ahead of r because the reader's initializer takes its address.
    teste::ProvedorTeste provedor;
    // The one municipality known to the tests. The expected "Curitiba" and "PR" of addresses
    // holding only the code 4106902 come from here.
    platform::base::TMemIniFile municipios{QStringList{"[4106902]", "Nome=Curitiba", "UF=PR"}};
    TNFSe nfse;
    Leitor r{&provedor};
    dfe::TFxXmlDocument doc;
};

TEST_F(LeitorIbsCbs, TheDpsGroupOfAValidDocumentReadFieldByField) {
    // The minimal declaration supplies everything around the group, which makes the schema check
    // cover the group in its real position.
    const QString dps = teste::DpsMinima(QStringLiteral("1"), QString::fromUtf8(kGrupoDps));
    dfe::TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    QString erro;
    // A fatal assertion: field checks on a text the schema rejects would prove nothing about real
    // documents.
    ASSERT_TRUE(ssl.Validar(dps, bo_caminhos::NFSE_SCHEMAS_DIR() + "/DPS_v1.01.xsd", erro))
        << erro.toStdString();

    // Preset to a value other than the expected one, so fnfsRegular below can only come from
    // reading the 0 in the text.
    nfse.IBSCBS.finNFSe = TfinNFSe::fnfsDebito;
    r.LerXmlIBSCBSDPS(Grupo(dps), nfse.IBSCBS);
    const TIBSCBSDPS& g = nfse.IBSCBS;
    EXPECT_EQ(g.finNFSe, TfinNFSe::fnfsRegular);
    EXPECT_EQ(g.indFinal, TindFinal::ifSim);
    EXPECT_EQ(g.cIndOp, "100301");
    EXPECT_EQ(g.tpOper, TtpOperGovNFSe::togRecebimentoPag);
    ASSERT_EQ(g.gRefNFSe.Count(), 2);
    // Checking the second reference proves both that the list keeps document order and that an
    // item does not repeat the first.
    EXPECT_EQ(g.gRefNFSe[1].refNFSe, QString(50, QLatin1Char('2')));
    EXPECT_EQ(g.tpEnteGov, dfe::TtpEnteGov::tcgMunicipios);
    EXPECT_EQ(g.indDest, TindDest::idTomadorAdquirenteIguais);
    EXPECT_EQ(g.dest.CNPJCPF, "12345678909");
    EXPECT_EQ(g.dest.xNome, "Destinatario");
    EXPECT_EQ(g.dest.ender.endNac.cMun, 4106902);
    EXPECT_EQ(g.dest.ender.endNac.CEP, "80010000");
    EXPECT_EQ(g.dest.ender.xLgr + "|" + g.dest.ender.nro + "|" + g.dest.ender.xCpl + "|" +
                  g.dest.ender.xBairro,
              "Rua D|7|Apto 1|Batel");
    // No UF stands in the text: both this one and that of endNac are derived from cMun 4106902
    // through the municipality table.
    EXPECT_EQ(g.dest.ender.UF, "PR");
    EXPECT_EQ(g.dest.ender.endNac.UF, "PR");
    EXPECT_EQ(g.dest.ender.DescricaoMunicipio, "Curitiba");
    EXPECT_EQ(g.dest.fone + "|" + g.dest.email, "4133334444|d@x.com.br");
    EXPECT_EQ(g.imovel.inscImobFisc, "55");
    EXPECT_EQ(g.imovel.ender.CEP + "|" + g.imovel.ender.xLgr + "|" + g.imovel.ender.nro,
              "01001000|Rua I|8");
    const TdocumentosCollection& docs = g.valores.gReeRepRes.documentos;
    // Fatal, because the indexed checks that follow need both items to exist.
    ASSERT_EQ(docs.Count(), 2);
    EXPECT_EQ(docs[0].dFeNacional.tipoChaveDFe, TtipoChaveDFe::tcNFe);
    EXPECT_EQ(docs[0].dFeNacional.xtipoChaveDFe, "NF-e");
    EXPECT_EQ(docs[0].dFeNacional.ChaveDFe.size(), 44);
    EXPECT_EQ(docs[0].fornec.CNPJCPF, "11222333000181");
    EXPECT_EQ(docs[0].fornec.xNome, "Fornecedor");
    // The text holds a bare date, so the expected value is that day at midnight, with a default
    // QTime giving no time part.
    EXPECT_EQ(docs[0].dtEmiDoc, platform::base::DateTimeToTDateTime(QDate(2026, 1, 10), QTime()));
    EXPECT_EQ(docs[0].dtCompDoc, platform::base::DateTimeToTDateTime(QDate(2026, 1, 11), QTime()));
    EXPECT_EQ(docs[0].tpReeRepRes, TtpReeRepRes::trrr99);
    EXPECT_EQ(docs[0].xTpReeRepRes, "Outros");
    EXPECT_EQ(docs[0].vlrReeRepRes, Valor(12.34));
    EXPECT_EQ(docs[1].docOutro.nDoc + "|" + docs[1].docOutro.xDoc, "R1|Recibo");
    // The codes "99" and "01" map to differently named enumerators; the leading zero is part of
    // the code text.
    EXPECT_EQ(docs[1].tpReeRepRes, TtpReeRepRes::trrr01);
    const TgIBSCBS& c = g.valores.trib.gIBSCBS;
    EXPECT_EQ(c.CST, TCSTIBSCBS::cst200);
    EXPECT_EQ(c.cClassTrib, "200001");
    EXPECT_EQ(c.cCredPres, TcCredPres::cp03);
    EXPECT_EQ(c.gTribRegular.CSTReg, TCSTIBSCBS::cst000);
    EXPECT_EQ(c.gTribRegular.cClassTribReg, "000001");
    EXPECT_EQ(c.gDif.pDifUF, Valor(1.5));
    EXPECT_EQ(c.gDif.pDifMun, Valor(2));
    EXPECT_EQ(c.gDif.pDifCBS, Valor(3.25));
}

TEST_F(LeitorIbsCbs, DpsEdgeCases) {
    // Under a note finNFSe is not read; absent indFinal gives ifNao; absent indDest stays.
    r.FpVersaoNT = TVersaoNTPadraoNacional::ntPN009v101;
    // A value set beforehand and missing from the text shows whether the reader keeps it or resets
    // it.
    nfse.IBSCBS.indDest = TindDest::idTomadorAdquirenteIguais;
    // Deliberately at odds with Curitiba's PR: a UF already present must survive, while the
    // municipality's name is still looked up from the code.
    nfse.IBSCBS.dest.ender.UF = QStringLiteral("SC");
    r.LerXmlIBSCBSDPS(
        Grupo("<IBSCBS><finNFSe>1</finNFSe><cIndOp>1</cIndOp><dest><xNome>X</xNome><end><endNac>"
              "<cMun>4106902</cMun></endNac></end></dest><valores/></IBSCBS>"),
        nfse.IBSCBS);
    // The text says 1, yet the field keeps the value of a fresh note, because this FpVersaoNT
    // makes the reader pass over the element.
    EXPECT_EQ(nfse.IBSCBS.finNFSe, TfinNFSe::fnfsRegular);
    EXPECT_EQ(nfse.IBSCBS.indFinal, TindFinal::ifNao);
    EXPECT_EQ(nfse.IBSCBS.indDest, TindDest::idTomadorAdquirenteIguais);
    EXPECT_EQ(nfse.IBSCBS.dest.ender.UF, "SC");  // kept
    EXPECT_EQ(nfse.IBSCBS.dest.ender.DescricaoMunicipio, "Curitiba");

    // Reused for both foreign addresses, so the second reading must replace the 639 left by the
    // first with 0 when the country code is unknown.
    Tender e;
    r.LerXmlEnderecoDestinatario(Grupo("<IBSCBS><endExt><cPais>AR</cPais></endExt></IBSCBS>"), e);
    EXPECT_EQ(e.endExt.cPais, 639);  // the central bank's code of Argentina
    // A foreign address has no municipality code to look up, so the description stays empty.
    EXPECT_EQ(e.DescricaoMunicipio, "");
    r.LerXmlEnderecoDestinatario(Grupo("<IBSCBS><endExt><cPais>ZZ</cPais></endExt></IBSCBS>"), e);
    EXPECT_EQ(e.endExt.cPais, 0);

    // Strict codes end the reading with their messages.
    struct Caso {
        const char* grupo;
        const char* mensagem;
    };
    // The first case has a code outside the table. In the second tipoChaveDFe is absent, so the
    // empty text itself is converted and the message ends right after the colon and space.
    const Caso casos[] = {
        {"<IBSCBS><finNFSe>7</finNFSe></IBSCBS>", "Valor string inválido para TfinNFSe: 7"},
        {"<IBSCBS><valores><gReeRepRes><documentos><dFeNacional><chaveDFe>1</chaveDFe>"
         "</dFeNacional></documentos></gReeRepRes></valores></IBSCBS>",
         "Valor string inválido para TtipoChaveDFe: "},
    };
    // Needed before the loop: under the version set above finNFSe is skipped, and the 7 of the
    // first case would raise nothing.
    r.FpVersaoNT = TVersaoNTPadraoNacional::ntPNNenhuma;
    for (const Caso& c : casos) {
        // Each case gets a fresh note, so fields filled before one exception cannot influence the
        // next case.
        TNFSe outra;
        r.NFSe = &outra;
        try {
            r.LerXmlIBSCBSDPS(Grupo(QString::fromUtf8(c.grupo)), outra.IBSCBS);
            // Records the missing exception without leaving the test, so the remaining cases still
            // run.
            ADD_FAILURE() << c.grupo;
        } catch (const dfe::EFxException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
}

TEST_F(LeitorIbsCbs, TheNfseGroupReadFieldByField) {
    // Wrapped in NFSe and infNFSe with the namespace on the root; the wrapper is cut off again
    // below before the group enters the full note.
    const QString grupo =
        "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\"><infNFSe><IBSCBS>"
        "<cLocalidadeIncid>4106902</cLocalidadeIncid><xLocalidadeIncid>Curitiba"
        "</xLocalidadeIncid><pRedutor>10.00</pRedutor><valores><vBC>100.00</vBC>"
        "<vCalcReeRepRes>7.00</vCalcReeRepRes><uf><pIBSUF>0.10</pIBSUF>"
        "<pRedAliqUF>5.00</pRedAliqUF><pAliqEfetUF>0.09</pAliqEfetUF></uf><mun><pIBSMun>0.05"
        "</pIBSMun><pAliqEfetMun>0.05</pAliqEfetMun></mun><fed><pCBS>0.90</pCBS><pAliqEfetCBS>"
        "0.90</pAliqEfetCBS></fed></valores><totCIBS><vTotNF>101.05</vTotNF><gIBS><vIBSTot>0.15"
        "</vIBSTot><gIBSCredPres><pCredPresIBS>1.00</pCredPresIBS><vCredPresIBS>0.01"
        "</vCredPresIBS></gIBSCredPres><gIBSUFTot><vDifUF>0.01</vDifUF><vIBSUF>0.09</vIBSUF>"
        "</gIBSUFTot><gIBSMunTot><vDifMun>0.00</vDifMun><vIBSMun>0.05</vIBSMun></gIBSMunTot>"
        "</gIBS><gCBS><gCBSCredPres><pCredPresCBS>2.00</pCredPresCBS><vCredPresCBS>0.02"
        "</vCredPresCBS></gCBSCredPres><vDifCBS>0.03</vDifCBS><vCBS>0.90</vCBS></gCBS>"
        "<gTribRegular><pAliqEfeRegIBSUF>0.10</pAliqEfeRegIBSUF><vTribRegIBSUF>0.10"
        "</vTribRegIBSUF><pAliqEfeRegIBSMun>0.05</pAliqEfeRegIBSMun><vTribRegIBSMun>0.05"
        "</vTribRegIBSMun><pAliqEfeRegCBS>0.90</pAliqEfeRegCBS><vTribRegCBS>0.90</vTribRegCBS>"
        "</gTribRegular><gTribCompraGov><pIBSUF>0.10</pIBSUF><vIBSUF>0.10</vIBSUF><pIBSMun>0.05"
        "</pIBSMun><vIBSMun>0.05</vIBSMun><pCBS>0.50</pCBS><vCBS>0.50</vCBS>"
        "</gTribCompraGov></totCIBS></IBSCBS></infNFSe></NFSe>";
    // Inside an NFS-e of the published layout, signed as the authority signs it.
    QString nota = QStringLiteral(
        "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infNFSe "
        "Id=\"NFS35503082212345678000195000000000004226010000000011\"><xLocEmi>Sao Paulo"
        "</xLocEmi><xLocPrestacao>Sao Paulo</xLocPrestacao><nNFSe>42</nNFSe><xTribNac>"
        "Analise</xTribNac><verAplic>SefinNac</verAplic><ambGer>2</ambGer><tpEmis>1</tpEmis>"
        "<cStat>100</cStat><dhProc>2026-01-15T10:00:05-03:00</dhProc><nDFSe>7</nDFSe><emit>"
        "<CNPJ>12345678000195</CNPJ><xNome>Prestadora</xNome><enderNac><xLgr>Rua P</xLgr>"
        "<nro>10</nro><xBairro>Centro</xBairro><cMun>3550308</cMun><UF>SP</UF><CEP>01001000"
        "</CEP></enderNac></emit><valores><vLiq>100.00</vLiq></valores>%IBSCBS%%DPS%</infNFSe>"
        "</NFSe>");
    // Keeps what lies between the infNFSe tags: the first section drops everything up to the
    // opening tag, the second everything from the closing one. The remaining IBSCBS has no
    // namespace declaration and takes that of the note's root.
    const QString semNs = QString(grupo)
                              .section(QStringLiteral("<infNFSe>"), 1)
                              .section(QStringLiteral("</infNFSe>"), 0, 0);
    QString dps = teste::DpsMinima(QStringLiteral("1"), QString());
    // The embedded declaration likewise inherits the namespace from the note instead of declaring
    // it a second time.
    dps.replace(QStringLiteral(" xmlns=\"http://www.sped.fazenda.gov.br/nfse\""), QString());
    nota.replace("%IBSCBS%", semNs).replace("%DPS%", dps);
    {
        dfe::testing::FabricaCertificados fabrica;
        dfe::TDFeSSL ssl;
        teste::PrepararAssinante(ssl, fabrica.Gerar({}, "1234").pfx);
        // The signed text serves the schema check alone; the reading further down uses the
        // unsigned nota.
        const QString assinada =
            ssl.Assinar(nota, QStringLiteral("NFSe"), QStringLiteral("infNFSe"));
        QString erro;
        ASSERT_TRUE(
            ssl.Validar(assinada, bo_caminhos::NFSE_SCHEMAS_DIR() + "/NFSe_v1.01.xsd", erro))
            << erro.toStdString() << "\n"
            << assinada.toStdString();
    }
    // One structure serves all three readings of this test, so the later ones also show what
    // happens to values left by the earlier ones.
    TIBSCBSNfse& n = nfse.infNFSe.IBSCBS;
    r.LerXmlIBSCBSNFSe(Grupo(nota), n);
    EXPECT_EQ(n.cLocalidadeIncid, 4106902);
    EXPECT_EQ(n.xLocalidadeIncid, "Curitiba");
    // Derived from cLocalidadeIncid through the municipality table, as the group carries the code
    // and the name but no UF.
    EXPECT_EQ(n.UFLocalidadeIncid, "PR");
    EXPECT_EQ(n.pRedutor, Valor(10));
    EXPECT_EQ(n.valores.vBC, Valor(100));
    EXPECT_EQ(n.valores.vCalcReeRepRes, Valor(7));
    EXPECT_EQ(n.valores.uf.pRedAliqUF, Valor(5));
    EXPECT_EQ(n.valores.uf.pAliqEfetUF, Valor(0.09));
    EXPECT_EQ(n.valores.mun.pIBSMun, Valor(0.05));
    EXPECT_EQ(n.valores.fed.pAliqEfetCBS, Valor(0.9));
    EXPECT_EQ(n.totCIBS.vTotNF, Valor(101.05));
    EXPECT_EQ(n.totCIBS.gIBS.vIBSTot, Valor(0.15));
    EXPECT_EQ(n.totCIBS.gIBS.gIBSCredPres.vCredPresIBS, Valor(0.01));
    EXPECT_EQ(n.totCIBS.gIBS.gIBSUFTot.vIBSUF, Valor(0.09));
    EXPECT_EQ(n.totCIBS.gIBS.gIBSMunTot.vIBSMun, Valor(0.05));
    EXPECT_EQ(n.totCIBS.gCBS.gCBSCredPres.pCredPresCBS, Valor(2));
    EXPECT_EQ(n.totCIBS.gCBS.vDifCBS, Valor(0.03));
    EXPECT_EQ(n.totCIBS.gCBS.vCBS, Valor(0.9));
    EXPECT_EQ(n.totCIBS.gTribRegular.vTribRegIBSUF, Valor(0.1));
    EXPECT_EQ(n.totCIBS.gTribCompraGov.vCBS, Valor(0.5));

    // The note's adjustment gives the reimbursement value when that is absent.
    r.LerXmlIBSCBSNFSe(Grupo("<IBSCBS><valores><vCalcAjusteBCIBSCBS>10.00</vCalcAjusteBCIBSCBS>"
                             "<vCalcAjusteBCLocImoveis>4.00</vCalcAjusteBCLocImoveis></valores>"
                             "</IBSCBS>"),
                       n);
    // The first reading left 7.00 here. This text has no vCalcReeRepRes, so the 10.00 of
    // vCalcAjusteBCIBSCBS takes its place.
    EXPECT_EQ(n.valores.vCalcReeRepRes, Valor(10));
    EXPECT_EQ(n.valores.vCalcAjusteBCLocImoveis, Valor(4));
    r.LerXmlIBSCBSNFSe(Grupo("<IBSCBS><xLocalidadeIncid>X</xLocalidadeIncid></IBSCBS>"), n);
    // An absent code resets the 4106902 of the first reading to 0, and with no code to look up the
    // old "PR" is cleared too.
    EXPECT_EQ(n.cLocalidadeIncid, 0);
    EXPECT_EQ(n.UFLocalidadeIncid, "");
}

// The list is read from its own root element, so the fixture's search for IBSCBS is not used.
// Number and transaction are attributes of pgto, the other data child elements.
TEST_F(LeitorIbsCbs, LinkedPaymentsOfAMunicipalLayout) {
    TgPgtoVinc g;
    doc.LoadFromXml(QStringLiteral(
        "<gPgtoVinc><pgto nPag=\"1\" idTransacao=\"T1\"><tpMeioPgto>17</tpMeioPgto>"
        "<CNPJReceb>12345678000195</CNPJReceb><CNPJBasePSP>12345678</CNPJBasePSP></pgto>"
        "<pgto nPag=\"2\"/></gPgtoVinc>"));
    r.LerXmlgPgtoVinc(doc.Root(), g);
    ASSERT_EQ(g.pgto.Count(), 2);
    EXPECT_EQ(g.pgto[0].nPag, 1);
    EXPECT_EQ(g.pgto[0].idTransacao + "|" + g.pgto[0].tpMeioPgto + "|" + g.pgto[0].CNPJReceb + "|" +
                  g.pgto[0].CNPJBasePSP,
              "T1|17|12345678000195|12345678");
    // A payment with nothing but its number still becomes an item, so idTransacao and the child
    // elements are optional.
    EXPECT_EQ(g.pgto[1].nPag, 2);
    doc.LoadFromXml(QStringLiteral("<gPgtoVinc><pgto idTransacao=\"T9\"/></gPgtoVinc>"));
    // The number is the required part: this payment has a transaction but no nPag, and the reading
    // ends with an exception.
    EXPECT_THROW(r.LerXmlgPgtoVinc(doc.Root(), g), dfe::EFxException);
}

}  // namespace
}  // namespace nfse::library
