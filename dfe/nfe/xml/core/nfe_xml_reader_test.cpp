// The NF-e reader over small hand-written documents: the roots and the protocol, prefixes and
// namespaces, the version branches of 2.00, 3.10 and 4.00, the defaults of absent elements,
// the ICMS group names, the other item taxes, the groups after the items, the supplier files'
// encodings, broken input, and a seeded mutation run that must end without a crash.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "dfe/nfe/xml/core/nfe_xml_reader.h"
#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"

namespace dfe::nfe {
namespace {

using platform::base::DateTimeToTDateTime;
using platform::base::DateToTDateTime;

// The result of Parse is dereferenced at once, so a literal passed here must be text that Parse
// accepts. Expected amounts are written in the decimal comma form, as in C("1,80").
Currency C(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// The 44 digits agree with the fixtures: 35 is the cUF, 2405 the year and month of dhEmi,
// 11222333000181 the CNPJ of kEmit, 55 the mod, 001 the serie, 000000001 the nNF, 1 the tpEmis,
// 12345678 the cNF and 0 the cDV. kProt repeats the same digits in chNFe, and the nfeProc case
// compares them, so the two must change together.
const char* kChave = "35240511222333000181550010000000011123456780";

// Builds the ide group that fits the first digit of versao. A 2.x document has dEmi, dSaiEnt and
// hSaiEnt as separate elements; other versions get dhEmi together with idDest, indFinal and
// indPres. The version cases of the table test depend on these differences.
QString Ide(const QString& versao) {
    if (versao.startsWith(QLatin1String("2")))
        return QStringLiteral(
            "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><indPag>1</indPag>"
            "<mod>55</mod><serie>1</serie><nNF>1</nNF><dEmi>2010-05-10</dEmi><dSaiEnt>2010-05-11"
            "</dSaiEnt><hSaiEnt>08:15:30</hSaiEnt><tpNF>1</tpNF><cMunFG>3550308</cMunFG><tpImp>1"
            "</tpImp><tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><procEmi>0"
            "</procEmi><verProc>X</verProc></ide>");
    // For "3.10" the first slot becomes indPag 2 and the second stays empty; for "4.00" the first
    // is empty and the second becomes indIntermed 1. An element that a version lacks is therefore
    // left out altogether, not written empty.
    return QStringLiteral(
               "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp>%1<mod>55</mod><serie>1"
               "</serie><nNF>1</nNF><dhEmi>2024-05-10T14:30:00-03:00</dhEmi><tpNF>1</tpNF><idDest>2"
               "</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>0</"
               "cDV><tpAmb>2"
               "</tpAmb><finNFe>1</finNFe><indFinal>1</indFinal><indPres>2</indPres>%2<procEmi>0"
               "</procEmi><verProc>X</verProc></ide>")
        .arg(versao.startsWith(QLatin1String("3")) ? QStringLiteral("<indPag>2</indPag>")
                                                   : QString(),
             versao.startsWith(QLatin1String("4")) ? QStringLiteral("<indIntermed>1</indIntermed>")
                                                   : QString());
}

// The ampersand of xNome is escaped twice. The XML parser removes one layer and leaves "&amp;" in
// the text, so a test can tell whether the reader decodes the name a second time.
const char* kEmit =
    "<emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA &amp;amp; FILHOS</xNome><enderEmit><xLgr>"
    "RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun>"
    "<UF>SP</UF><CEP>01001000</CEP></enderEmit><IE>111111111119</IE><CRT>3</CRT></emit>";

// The empty CNPJ before the filled CPF makes the reader pass over an element that is there but has
// no text. The address has no cPais or xPais, which the case about the Brazil defaults needs.
const char* kDest =
    "<dest><CNPJ></CNPJ><CPF>12345678909</CPF><xNome>JOSE &amp;amp; MARIA</xNome><enderDest>"
    "<xLgr>RUA B</xLgr><nro>2</nro><xBairro>BAIRRO</xBairro><cMun>3304557</cMun><xMun>RIO</xMun>"
    "<UF>RJ</UF></enderDest><indIEDest>9</indIEDest><IM>55</IM></dest>";

// The number formats are mixed on purpose: qCom has a decimal comma, vProd has a thousands point
// and a decimal comma, and vUnCom has a decimal point with ten places. The item case expects 1,5
// and 1234,56 and the full 10.1234567891 from them.
const char* kDet =
    "<det nItem=\"1\"><prod><cProd>1</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO</xProd><NCM>"
    "22021000</NCM><CFOP>6102</CFOP><uCom>UN</uCom><qCom>1,5</qCom><vUnCom>10.1234567891"
    "</vUnCom><vProd>1.234,56</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1"
    "</qTrib><vUnTrib>10</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0"
    "</orig><CST>00</CST><modBC>3</modBC><vBC>10.00</vBC><pICMS>18.00</pICMS><vICMS>1.80</vICMS>"
    "</ICMS00></ICMS></imposto></det>";

// A document of the version with the given body after the parties (items and closing groups).
QString Nota(const QString& versao, const QString& corpo, const QString& dest = kDest) {
    // All six values go into one arg call, which fills the markers in a single pass, so a percent
    // sign inside an inserted body is not taken for a marker. An empty dest leaves the whole group
    // out, because the text carries its own tags.
    return QStringLiteral(
               "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" "
               "versao=\"%2\">%3%4%5%6</infNFe></NFe>")
        .arg(QString::fromLatin1(kChave), versao, Ide(versao), QString::fromLatin1(kEmit), dest,
             corpo);
}
// Without an argument the document has exactly one item, kDet. A caller that passes a body
// replaces that item, so it has to add kDet again if its checks need one.
QString Nota4(const QString& corpo = kDet) {
    return Nota(QStringLiteral("4.00"), corpo);
}
// Makes a 4.00 note with one item whose taxes are the given XML, with optional extra children
// placed in prod right after indTot. An empty imposto gives an empty element, not an absent one.
QString ComImposto(const QString& imposto, const QString& prod = QString()) {
    QString det = QString::fromLatin1(kDet);
    // The greedy pattern is enough because kDet holds one imposto element and no line break. With
    // two items in the text it would swallow everything from the first opening tag to the last
    // closing tag.
    det.replace(QRegularExpression(QStringLiteral("<imposto>.*</imposto>")),
                "<imposto>" + imposto + "</imposto>");
    if (!prod.isEmpty())
        det.replace(QStringLiteral("<indTot>1</indTot>"), "<indTot>1</indTot>" + prod);
    return Nota4(det);
}

// The protocol declares no namespace of its own, so it takes whatever the wrapper around it
// declares. Its tpAmb is written exactly as the error test searches for it when it removes that
// element.
const char* kProt =
    "<protNFe versao=\"4.00\"><infProt Id=\"ID1\"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
    "<chNFe>35240511222333000181550010000000011123456780</chNFe><dhRecbto>"
    "2024-05-10T14:31:02-03:00</dhRecbto><nProt>135240000000001</nProt><digVal>abc=</digVal>"
    "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";

// An ASSERT in a helper returns from the helper only, so after a false result the caller still
// runs its checks on n. An exception is not caught here either: it ends the calling test, and the
// later cases of its table do not run.
void Ler(TNFe& n, const QString& xml) {
    TNFeXmlReader r(&n);
    r.SetArquivo(xml);
    ASSERT_TRUE(r.LerXml());
}

// One row of the table test. The document is built by a function when its row is reached, and
// preparar, if set, changes the model before the read so that conferir can tell a written field
// from an untouched one.
struct Caso {
    const char* nome;
    std::function<QString()> xml;
    std::function<void(const TNFe&)> conferir;
    // A row that gives no fourth value gets an empty function, and calling an empty std::function
    // throws. The loop therefore tests it before the call.
    std::function<void(TNFe&)> preparar = nullptr;
};

// A model whose fields differ from what an absent element reads, so that a skipped field shows.
void Marcar(TNFe& n) {
    n.Ide.tpNFDebito = TtpNFDebito::tdTransferenciaCreditoCooperativa;
    n.Ide.indIntermed = TindIntermed::iiOperacaoComIntermediador;
    n.Ide.idDest = TDestinoOperacao::doExterior;
    n.Ide.indFinal = TConsumidorFinal::cfConsumidorFinal;
    n.Ide.indPres = TPresencaComprador::pcOutros;
    n.Dest.indIEDest = TindIEDest::inIsento;
    n.Dest.IM = "MARCA";
    n.Dest.idEstrangeiro = "MARCA";
    // One payment is already in the list, so the count tells three outcomes apart: 1 means the
    // list was left alone, 0 that it was cleared, and 2 after a document with two payments that it
    // was cleared before they were added.
    n.pag.New().xPag = "MARCA";
    // The change is marked apart from the list because the two behave differently: a 4.00 note
    // without pag empties the list but leaves this 7 in place.
    n.pag.vTroco = C("7");
    n.Total.ISSQNtot.cRegTrib = TRegTribISSQN::RTISSSociedadeProfissionais;
}

// Every row starts from a fresh TNFe, so no row depends on another. An ASSERT inside a conferir
// function leaves that function only, and the loop goes on with the next row.
TEST(LeitorNFe, ReadsTheTableOfDocuments) {
    const QString dEmi = "2024-05-10T14:30:00";
    const std::vector<Caso> casos = {
        {"nfeProc with protocol and document",
         [] {
             return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                    Nota4() + QString::fromLatin1(kProt) + "</nfeProc>";
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.procNFe.nProt, "135240000000001");
             EXPECT_EQ(n.procNFe.cStat, "100");
             EXPECT_EQ(n.procNFe.tpAmb, TFxTipoAmbiente::taHomologacao);
             EXPECT_EQ(n.procNFe.chDFe, QString::fromLatin1(kChave));
             // The protocol says 14:31:02-03:00, and the expected value has the same clock time
             // with no offset applied.
             EXPECT_EQ(n.procNFe.dhRecbto, QDateTime(QDate(2024, 5, 10), QTime(14, 31, 2)));
             EXPECT_EQ(n.infNFe.ID, "NFe" + QString::fromLatin1(kChave));
             EXPECT_EQ(n.Det.Count(), 1);
         }},
        {"procNFe root reads alike",
         [] { return "<procNFe>" + Nota4() + QString::fromLatin1(kProt) + "</procNFe>"; },
         [](const TNFe& n) {
             EXPECT_EQ(n.procNFe.digVal, "abc=");
             EXPECT_EQ(n.Ide.nNF, 1);
         }},
        {"bare NFe keeps the protocol of the model", [] { return Nota4(); },
         [](const TNFe& n) { EXPECT_EQ(n.procNFe.nProt, "MARCA"); },
         [](TNFe& n) { n.procNFe.nProt = "MARCA"; }},
        {"another wrapper is the document element",
         [] {
             // Renaming the root also drops the namespace declaration, and infNFe becomes a direct
             // child of an element the reader has no name for. The issuer must still be read from
             // there.
             QString x = Nota4();
             x.replace("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">", "<Envelope>");
             x.replace("</NFe>", "</Envelope>");
             return x;
         },
         [](const TNFe& n) { EXPECT_EQ(n.Emit.CNPJCPF, "11222333000181"); }},
        {"nfeProc without NFe reads only the protocol",
         [] { return "<nfeProc>" + QString::fromLatin1(kProt) + "</nfeProc>"; },
         [](const TNFe& n) {
             // A wrapper that holds only the protocol is accepted and leaves the note's fields
             // empty. A document with an NFe but no infNFe is an error instead, as the broken
             // input test shows.
             EXPECT_EQ(n.procNFe.nProt, "135240000000001");
             EXPECT_TRUE(n.infNFe.ID.isEmpty());
             EXPECT_EQ(n.Det.Count(), 0);
         }},
        {"declared prefixes are found",
         [] {
             QString x = Nota4();
             // The pattern catches the first letter of opening and closing tags, so <cUF> becomes
             // <nfe:cUF> and </cUF> becomes </nfe:cUF>. Attributes such as nItem and versao keep
             // their plain names, since no "<" stands before them.
             x.replace(QRegularExpression(QStringLiteral("<(/?)([A-Za-z])")),
                       QStringLiteral("<\\1nfe:\\2"));
             // This must follow the prefixing, because it looks for the root under its new name.
             // Without it the prefix would be used but never declared.
             x.replace("<nfe:NFe xmlns=", "<nfe:NFe xmlns:nfe=");
             return x;
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.infNFe.ID, "NFe" + QString::fromLatin1(kChave));
             EXPECT_EQ(n.Ide.natOp, "VENDA");
             EXPECT_EQ(n.Dest.xNome, "JOSE & MARIA");
             // ASSERT instead of EXPECT keeps Items(0) from being asked of an empty list. The
             // other list checks in this table that go on to index an item do the same where the
             // count is in question.
             ASSERT_EQ(n.Det.Count(), 1);
             EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.vICMS, C("1,80"));
         }},
        {"no namespace reads alike",
         [] {
             QString x = Nota4();
             // The search text starts with a space, so removing the attribute leaves a clean <NFe>
             // tag.
             x.replace(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "");
             return x;
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.natOp, "VENDA");
             EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.vICMS, C("1,80"));
         }},
        {"versao with a comma",
         [] {
             QString x = Nota4();
             x.replace("versao=\"4.00\"", "versao=\"4,00\"");
             return x;
         },
         [](const TNFe& n) {
             EXPECT_DOUBLE_EQ(n.infNFe.Versao, 4.0);
             // Besides the number itself, this shows that "4,00" takes the 4.00 branch, since the
             // 3.10 case leaves indIntermed as it was.
             EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiOperacaoComIntermediador);
         }},
        {"cNF of zeros keeps its code",
         [] {
             QString x = Nota4();
             // Eight zeros come back as -2, not as 0, so code that uses cNF cannot test for 0 to
             // recognise this document.
             x.replace("<cNF>12345678</cNF>", "<cNF>00000000</cNF>");
             return x;
         },
         [](const TNFe& n) { EXPECT_EQ(n.Ide.cNF, -2); }},
        {"dhEmi with offset", [] { return Nota4(); },
         [dEmi](const TNFe& n) {
             EXPECT_EQ(n.Ide.dEmi, DateTimeToTDateTime(QDate(2024, 5, 10), QTime(14, 30)));
         }},
        {"dhEmi with Z gives the same clock time",
         [] {
             QString x = Nota4();
             // A conversion between zones would set the two forms three hours apart. Both must
             // give 14:30, because the reader keeps the clock time as written.
             x.replace("2024-05-10T14:30:00-03:00", "2024-05-10T14:30:00Z");
             return x;
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.dEmi, DateTimeToTDateTime(QDate(2024, 5, 10), QTime(14, 30)));
         }},
        {"4.00 reads no indPag and the 4.00 fields", [] { return Nota4(); },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.indPag, TIndicadorPagamento::ipNenhum);
             // The document has no such element, yet the value set by Marcar is gone: in 4.00 an
             // absent element resets the field. The 3.10 case expects the same mark to survive.
             EXPECT_EQ(n.Ide.tpNFDebito, TtpNFDebito::tdNenhum);
             EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiOperacaoComIntermediador);
             EXPECT_EQ(n.Dest.indIEDest, TindIEDest::inNaoContribuinte);
             EXPECT_EQ(n.Dest.IM, "55");
         },
         Marcar},
        {"3.10 skips the 4.00 fields", [] { return Nota(QStringLiteral("3.10"), kDet); },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.indPag, TIndicadorPagamento::ipOutras);
             EXPECT_EQ(n.Ide.dEmi, DateTimeToTDateTime(QDate(2024, 5, 10), QTime(14, 30)));
             EXPECT_EQ(n.Ide.idDest, TDestinoOperacao::doInterestadual);
             EXPECT_EQ(n.Ide.indFinal, TConsumidorFinal::cfConsumidorFinal);
             EXPECT_EQ(n.Ide.indPres, TPresencaComprador::pcInternet);
             // In 3.10 the field is not touched at all, so the mark stays. If the reader looked
             // for the element and found nothing, tdNenhum would stand here as it does in 4.00.
             EXPECT_EQ(n.Ide.tpNFDebito, TtpNFDebito::tdTransferenciaCreditoCooperativa);
             EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiOperacaoComIntermediador);
             EXPECT_EQ(n.pag.Count(), 0);  // 3.x payments are cleared, then read
         },
         Marcar},
        {"2.00 reads dEmi, dSaiEnt and hSaiEnt and skips the rest",
         [] { return Nota(QStringLiteral("2.00"), kDet); },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.dEmi, DateToTDateTime(QDate(2010, 5, 10)));
             EXPECT_EQ(n.Ide.dSaiEnt, DateToTDateTime(QDate(2010, 5, 11)));
             // The time is a fraction of a day: 8 h 15 min 30 s is 29730 seconds, and 29730 /
             // 86400 is about 0.344097. The tolerance of 1e-9 day is under a tenth of a
             // millisecond.
             EXPECT_NEAR(n.Ide.hSaiEnt, (8 * 3600 + 15 * 60 + 30) / 86400.0, 1e-9);
             EXPECT_EQ(n.Ide.idDest, TDestinoOperacao::doExterior);
             EXPECT_EQ(n.Ide.indPres, TPresencaComprador::pcOutros);
             // kDest does carry indIEDest 9 and IM 55 in this document too. The marks survive
             // because the version skips these elements, not because they are absent.
             EXPECT_EQ(n.Dest.indIEDest, TindIEDest::inIsento);
             EXPECT_EQ(n.Dest.IM, "MARCA");
             EXPECT_EQ(n.Dest.idEstrangeiro, "MARCA");
             EXPECT_EQ(n.pag.Count(), 1);  // before 3.00 the payments are not touched
             EXPECT_EQ(n.pag.vTroco, C("7"));
         },
         Marcar},
        {"no dest: only indIEDest", [] { return Nota(QStringLiteral("4.00"), kDet, QString()); },
         [](const TNFe& n) {
             // The dest group is left out altogether, but this one field still gets a value, while
             // the name set beforehand is not cleared.
             EXPECT_EQ(n.Dest.indIEDest, TindIEDest::inNaoContribuinte);
             EXPECT_EQ(n.Dest.xNome, "MARCA");
         },
         [](TNFe& n) { n.Dest.xNome = "MARCA"; }},
        {"addresses default to Brazil, places do not",
         [] {
             return Nota4(QStringLiteral("<entrega><CNPJ>11222333000181</CNPJ><xNome>A &amp;amp; "
                                         "B</xNome><xLgr>R</xLgr><cMun>1</cMun></entrega>") +
                          kDet);
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Dest.EnderDest.cPais, 1058);
             EXPECT_EQ(n.Dest.EnderDest.xPais, "BRASIL");
             EXPECT_EQ(n.Emit.EnderEmit.cPais, 1058);
             // The delivery place has no cPais either, but it stays at 0 where the two addresses
             // get 1058. The default belongs to the address groups and must not spread to the
             // places.
             EXPECT_EQ(n.Entrega.cPais, 0);
             EXPECT_TRUE(n.Entrega.xPais.isEmpty());
             EXPECT_EQ(n.Entrega.xNome, "A & B");
         },
         [](TNFe& n) {
             // Clearing both fields first proves that 1058 and BRASIL are written by the read,
             // whatever values a new TNFe starts with.
             n.Dest.EnderDest.cPais = 0;
             n.Dest.EnderDest.xPais.clear();
         }},
        {"names decoded for dest, not for the issuer", [] { return Nota4(); },
         [](const TNFe& n) {
             EXPECT_EQ(n.Dest.xNome, "JOSE & MARIA");
             // Both names had the same double escaping in the document. For dest the reader
             // decodes once more and gives "&"; for the issuer it keeps the "&amp;" that the
             // parser left.
             EXPECT_EQ(n.Emit.xNome, "EMPRESA &amp; FILHOS");
             EXPECT_EQ(n.Dest.CNPJCPF, "12345678909");
         }},
        {"references: refNFP mod and refNF without mod",
         [] {
             QString x = Nota4();
             // The references go in before procEmi, so they become children of ide. Each NFref
             // holds a single reference of a different kind, which lets their mod handling be
             // compared side by side.
             x.replace("<procEmi>",
                       "<NFref><refNFP><cUF>35</cUF><AAMM>2401</AAMM><CPF>12345678909</CPF><IE>"
                       "ISENTO</IE><mod>04</mod><serie>0</serie><nNF>5</nNF></refNFP></NFref>"
                       "<NFref><refNF><cUF>35</cUF><AAMM>2401</AAMM><CNPJ>11222333000181</CNPJ>"
                       "<serie>1</serie><nNF>9</nNF></refNF></NFref><procEmi>");
             return x;
         },
         [](const TNFe& n) {
             ASSERT_EQ(n.Ide.NFref.Count(), 2);
             // The text "04" loses its leading zero although the field holds text. In refNF the
             // field is a number, and an absent mod gives 0 there.
             EXPECT_EQ(n.Ide.NFref.Items(0).RefNFP.modelo, "4");
             EXPECT_EQ(n.Ide.NFref.Items(0).RefNFP.CNPJCPF, "12345678909");
             EXPECT_EQ(n.Ide.NFref.Items(1).RefNF.modelo, 0);
             EXPECT_EQ(n.Ide.NFref.Items(1).RefNF.nNF, 9);
         }},
        {"item numbers and decimals",
         [] {
             // Four copies of the same item differ only in nItem, with the expected numbers 5, 7,
             // 3 and 4. The fallback is the position counted from 1, not the previous number plus
             // one, which would have given 8 and 9.
             QString d5 = QString::fromLatin1(kDet), d7 = d5, d9 = d5, dx = d5;
             d5.replace("nItem=\"1\"", "nItem=\"5\"");
             d7.replace("nItem=\"1\"", "nItem=\"7\"");
             d9.replace("nItem=\"1\"", "");
             dx.replace("nItem=\"1\"", "nItem=\"x\"");
             return Nota4(d5 + d7 + d9 + dx);
         },
         [](const TNFe& n) {
             ASSERT_EQ(n.Det.Count(), 4);
             EXPECT_EQ(n.Det.Items(0).Prod.nItem, 5);
             EXPECT_EQ(n.Det.Items(1).Prod.nItem, 7);
             EXPECT_EQ(n.Det.Items(2).Prod.nItem, 3);  // missing: the position
             EXPECT_EQ(n.Det.Items(3).Prod.nItem, 4);  // not a number: the position
             const TProd& p = n.Det.Items(0).Prod;
             // The unit price is compared as a double and keeps its ten decimals, while quantity
             // and total are Currency. Reading the price through Currency would lose digits, as
             // the forDia quantity further down shows.
             EXPECT_DOUBLE_EQ(p.vUnCom, 10.1234567891);
             EXPECT_EQ(p.qCom, C("1,5"));
             EXPECT_EQ(p.vProd, C("1234,56"));
         }},
        {"ICMS00 leaves the Simples code and the ST enumerations empty", [] { return Nota4(); },
         [](const TNFe& n) {
             const TICMS& i = n.Det.Items(0).Imposto.ICMS;
             EXPECT_EQ(i.CST, TCSTIcms::cst00);
             EXPECT_EQ(i.CSOSN, TCSOSNIcms::csosnVazio);
             // ICMS00 has no ST fields, and these two enumerations are compared by their number,
             // 255. Absence is not marked alike everywhere in the group: indDeduzDeson reads
             // tieNenhum and CSOSN reads csosnVazio.
             EXPECT_EQ(static_cast<int>(i.modBCST), 255);
             EXPECT_EQ(static_cast<int>(i.motDesICMS), 255);
             EXPECT_EQ(i.modBC, TDeterminacaoBaseIcms::dbiValorOperacao);
             EXPECT_EQ(i.indDeduzDeson, TIndicadorEx::tieNenhum);
         }},
        {"IPI preset and PIS variants",
         [] {
             // The IPI group has cEnq but neither of its subgroups, so the CST expected below
             // cannot come from the XML. PISNT carries a vBC that the reader must ignore.
             return ComImposto(
                 "<IPI><cEnq>999</cEnq></IPI><PIS><PISNT><CST>07</CST><vBC>5.00</vBC></PISNT></PIS>"
                 "<COFINS>"
                 "<COFINSQtde><CST>03</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.5000"
                 "</vAliqProd><vCOFINS>1.00</vCOFINS></COFINSQtde></COFINS>");
         },
         [](const TNFe& n) {
             const TImposto& i = n.Det.Items(0).Imposto;
             EXPECT_EQ(i.IPI.CST, TCstIpi::ipi03);  // an exit note with neither subgroup
             EXPECT_EQ(i.IPI.cEnq, "999");
             EXPECT_EQ(i.PIS.CST, TCSTPis::pis07);
             EXPECT_EQ(i.PIS.vBC, Currency());  // PISNT gives only the CST
             EXPECT_EQ(i.COFINS.CST, TCSTCofins::cof03);
             EXPECT_EQ(i.COFINS.qBCProd, C("2"));
             EXPECT_EQ(i.COFINS.vCOFINS, C("1"));
         }},
        {"IPINT 53 whatever the direction",
         [] { return ComImposto("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"); },
         [](const TNFe& n) { EXPECT_EQ(n.Det.Items(0).Imposto.IPI.CST, TCstIpi::ipi53); }},
        {"comb: UFCons, UFcons, pMixGN and qMixGN",
         [] {
             // The two state elements differ only in the case of one letter, so names have to be
             // matched with case. SP belongs to comb itself and RJ to its ICMSCons, although
             // UFcons stands directly under comb here.
             return ComImposto(
                 "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>",
                 "<comb><cProdANP>210203001</cProdANP><pMixGN>0.3000</pMixGN><descANP>GLP"
                 "</descANP><UFCons>SP</UFCons><UFcons>RJ</UFcons></comb>");
         },
         [](const TNFe& n) {
             const TComb& c = n.Det.Items(0).Prod.comb;
             // The same field is also filled from qMixGN when only that element is there: a later
             // row reads 0.5 into it.
             EXPECT_EQ(c.pMixGN, C("0,3"));
             EXPECT_EQ(c.UFcons, "SP");
             EXPECT_EQ(c.ICMSCons.UFcons, "RJ");
             EXPECT_EQ(c.cProdANP, 210203001);
             EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.CST, TCSTIcms::cst60);
         }},
        {"comb with UFCons and no ICMSCons",
         [] { return ComImposto("", "<comb><cProdANP>1</cProdANP><UFCons>SP</UFCons></comb>"); },
         [](const TNFe& n) {
             EXPECT_EQ(n.Det.Items(0).Prod.comb.UFcons, "SP");
             // UFCons alone must not fill the state of ICMSCons as well, which a search that
             // ignores case would do.
             EXPECT_TRUE(n.Det.Items(0).Prod.comb.ICMSCons.UFcons.isEmpty());
         }},
        {"3.10: ICMS60 stays cst60 and med carries its batch",
         [] {
             QString det = QString::fromLatin1(kDet);
             // The tax group is exchanged inside the item, and the med batch is then put after
             // indTot. ComImposto cannot be used here, because it builds a 4.00 note.
             det.replace(QRegularExpression(QStringLiteral("<ICMS00>.*</ICMS00>")),
                         "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>");
             det.replace("<indTot>1</indTot>",
                         "<indTot>1</indTot><med><nLote>L1</nLote><qLote>2.500</qLote><dFab>"
                         "2024-01-01</dFab><dVal>2025-01-01</dVal><vPMC>9.90</vPMC></med>");
             return Nota(QStringLiteral("3.10"), det);
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.CST, TCSTIcms::cst60);
             ASSERT_EQ(n.Det.Items(0).Prod.med.Count(), 1);
             const TMedCollectionItem& m = n.Det.Items(0).Prod.med.Items(0);
             EXPECT_EQ(m.nLote, "L1");
             EXPECT_EQ(m.qLote, C("2,5"));
             EXPECT_EQ(m.dVal, DateToTDateTime(QDate(2025, 1, 1)));
             EXPECT_EQ(m.vPMC, C("9,9"));
         }},
        {"comb with qMixGN only",
         [] { return ComImposto("", "<comb><cProdANP>1</cProdANP><qMixGN>0.5</qMixGN></comb>"); },
         [](const TNFe& n) { EXPECT_EQ(n.Det.Items(0).Prod.comb.pMixGN, C("0,5")); }},
        {"ISSQN without indIncentivo keeps the item's value",
         [] {
             // The group leaves out indIncentivo, which is allowed. A value that is present but
             // unknown, such as 7, is an error in the broken input test.
             return ComImposto(
                 "<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN><cMunFG>"
                 "3550308</cMunFG><cListServ>14.01</cListServ><cSitTrib>N</cSitTrib></ISSQN>");
         },
         [](const TNFe& n) {
             const TISSQN& s = n.Det.Items(0).Imposto.ISSQN;
             // The expected value is taken from a new TISSQN instead of a fixed name, so this
             // check follows the default of the type if that changes.
             EXPECT_EQ(s.indIncentivo, TISSQN().indIncentivo);
             EXPECT_EQ(s.cSitTrib, TISSQNcSitTrib::ISSQNcSitTribNORMAL);
             EXPECT_EQ(s.vISSQN, C("5"));
         }},
        {"payments of 4.00 with change and card",
         [] {
             // In 4.00 there is one pag that holds a detPag for each payment, with vTroco beside
             // them. The 3.10 form further down repeats pag itself.
             return Nota4(QString::fromLatin1(kDet) +
                          "<pag><detPag><tPag>01</tPag><vPag>10.00</vPag></detPag><detPag><tPag>03"
                          "</tPag><vPag>5.00</vPag><card><tpIntegra>2</tpIntegra><tBand>02"
                          "</tBand><cAut>77</cAut></card></detPag><vTroco>5.00</vTroco></pag>");
         },
         [](const TNFe& n) {
             ASSERT_EQ(n.pag.Count(), 2);
             EXPECT_EQ(n.pag.vTroco, C("5"));
             // The first payment has no card group, and its tpIntegra reads as not informed. The
             // second has one, so the card fields must stay with their own payment.
             EXPECT_EQ(n.pag.Items(0).tpIntegra, TtpIntegra::tiNaoInformado);
             EXPECT_EQ(n.pag.Items(1).tBand, TBandeiraCartao::bcMasterCard);
             EXPECT_EQ(n.pag.Items(1).cAut, "77");
         },
         Marcar},
        {"4.00 without pag empties the list and keeps the change", [] { return Nota4(); },
         [](const TNFe& n) {
             EXPECT_EQ(n.pag.Count(), 0);
             // The list is emptied even though pag is absent, but the change is not reset. A model
             // used for a second read can therefore carry over the vTroco of the first.
             EXPECT_EQ(n.pag.vTroco, C("7"));
         },
         Marcar},
        {"3.10 payments directly under infNFe",
         [] {
             // Each pag is a payment of its own here. The count of 2 checked below also shows that
             // the marked payment was removed, or there would be 3.
             return Nota(QStringLiteral("3.10"),
                         QString::fromLatin1(kDet) +
                             "<pag><tPag>01</tPag><vPag>1.00</vPag></pag><pag><tPag>04</tPag>"
                             "<vPag>2.00</vPag></pag>");
         },
         [](const TNFe& n) {
             ASSERT_EQ(n.pag.Count(), 2);
             EXPECT_EQ(n.pag.Items(0).indPag, TIndicadorPagamento::ipNenhum);
             EXPECT_EQ(n.pag.Items(1).tPag, TTipoPagamento::fpCartaoDebito);
         },
         Marcar},
        {"ISSQNtot cRegTrib absent in 4.00, skipped in 2.00",
         [] {
             return Nota4(QString::fromLatin1(kDet) +
                          "<total><ISSQNtot><vServ>10.00</vServ></ISSQNtot><vNFTot>1234.5</vNFTot>"
                          "</total>");
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, TRegTribISSQN::RTISSNenhum);
             EXPECT_EQ(n.Total.ISSQNtot.vServ, C("10"));
             EXPECT_DOUBLE_EQ(n.Total.vNFTot, 1234.5);
         },
         Marcar},
        {"ISSQNtot of 2.00 keeps cRegTrib",
         [] {
             return Nota(QStringLiteral("2.00"),
                         QString::fromLatin1(kDet) +
                             "<total><ISSQNtot><vServ>10.00</vServ><cRegTrib>1</cRegTrib>"
                             "</ISSQNtot></total>");
         },
         [](const TNFe& n) {
             // The document does contain cRegTrib, and the value set beforehand still stays, since
             // 2.00 does not read the element.
             EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, TRegTribISSQN::RTISSSociedadeProfissionais);
         },
         Marcar},
        {"cobr without fat, transporta decoded, obsCont without xCampo, forDia",
         [] {
             return Nota4(
                 QString::fromLatin1(kDet) +
                 "<transp><modFrete>1</modFrete><transporta><CNPJ>1</CNPJ><xNome>T &amp;amp; T"
                 "</xNome></transporta></transp><cobr><dup><nDup>001</nDup><dVenc>2024-06-01"
                 "</dVenc><vDup>9.99</vDup></dup></cobr><infAdic><obsCont><xTexto>SEM CAMPO"
                 "</xTexto></obsCont></infAdic><cana><safra>2024</safra><forDia dia=\"5\"><qtde>"
                 "1.2345678901</qtde></forDia><forDia><qtde>2</qtde></forDia></cana>");
         },
         [](const TNFe& n) {
             ASSERT_EQ(n.Cobr.Dup.Count(), 1);
             // The instalment is read although cobr has no fat group before it, so the reader must
             // not make dup depend on fat.
             EXPECT_EQ(n.Cobr.Dup.Items(0).dVenc, DateToTDateTime(QDate(2024, 6, 1)));
             EXPECT_EQ(n.Cobr.Dup.Items(0).vDup, C("9,99"));
             EXPECT_EQ(n.Transp.Transporta.xNome, "T & T");
             EXPECT_EQ(n.Transp.modFrete, TModalidadeFrete::mfContaDestinatario);
             ASSERT_EQ(n.InfAdic.obsCont.Count(), 1);
             // An observation without its xCampo attribute is kept as an item with an empty name
             // and is not dropped or refused.
             EXPECT_TRUE(n.InfAdic.obsCont.Items(0).xCampo.isEmpty());
             EXPECT_EQ(n.InfAdic.obsCont.Items(0).xTexto, "SEM CAMPO");
             ASSERT_EQ(n.cana.fordia.Count(), 2);
             EXPECT_EQ(n.cana.fordia.Items(0).dia, 5);
             // Currency holds four decimals, and 1.2345678901 is rounded to 1,2346; cutting it off
             // would give 1,2345.
             EXPECT_EQ(n.cana.fordia.Items(0).qtde, C("1,2346"));
             EXPECT_EQ(n.cana.fordia.Items(1).dia, 0);  // no day reads 0
         }},
        {"qrCode markers that arrived as text are removed",
         [] {
             QString x = Nota4();
             // The markers are escaped, so the parser delivers them as ordinary text and the
             // reader itself has to strip them. With a real CDATA section the parser would have
             // removed them already. The group is placed after infNFe, as its sibling.
             x.replace("</infNFe>",
                       "</infNFe><infNFeSupl><qrCode>&lt;![CDATA[https://q?p=1]]&gt;"
                       "</qrCode><urlChave>https://u</urlChave></infNFeSupl>");
             return x;
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.infNFeSupl.qrCode, "https://q?p=1");
             EXPECT_EQ(n.infNFeSupl.urlChave, "https://u");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe n;
        // The marks must be set before the read; set afterwards they would overwrite what the
        // checks are meant to see.
        if (c.preparar)
            c.preparar(n);
        Ler(n, c.xml());
        c.conferir(n);
    }
}

// The ICMS group names and the refinement of the CST by the group's name.
TEST(LeitorNFe, ICMSGroupsAndTheirSituation) {
    // An empty cst or csosn means that the element is not written at all, and the two expected
    // fields are compared in every row.
    struct G {
        const char* grupo;
        const char* cst;
        const char* csosn;
        TCSTIcms esperadoCST;
        TCSOSNIcms esperadoCSOSN;
    };
    // The group name changes only some codes: in ICMSPart 10 and 90 become cstPart10 and
    // cstPart90, while 20 stays the plain cst20. ICMSST does the same for 41 and 60, and
    // ICMSPrevistoPagtoAntecip sets its value from the name alone, with no CST in the XML.
    const G casos[] = {
        {"ICMS00", "00", "", TCSTIcms::cst00, TCSOSNIcms::csosnVazio},
        {"ICMS60", "60", "", TCSTIcms::cst60, TCSOSNIcms::csosnVazio},
        {"ICMSSN102", "", "102", TCSTIcms::cstVazio, TCSOSNIcms::csosn102},
        {"ICMSSN102", "", "400", TCSTIcms::cstVazio, TCSOSNIcms::csosn400},
        {"ICMSSN900", "", "900", TCSTIcms::cstVazio, TCSOSNIcms::csosn900},
        {"ICMSPart", "10", "", TCSTIcms::cstPart10, TCSOSNIcms::csosnVazio},
        {"ICMSPart", "90", "", TCSTIcms::cstPart90, TCSOSNIcms::csosnVazio},
        {"ICMSPart", "20", "", TCSTIcms::cst20, TCSOSNIcms::csosnVazio},
        {"ICMSST", "41", "", TCSTIcms::cstRep41, TCSOSNIcms::csosnVazio},
        {"ICMSST", "60", "", TCSTIcms::cstRep60, TCSOSNIcms::csosnVazio},
        {"ICMSPrevistoPagtoAntecip", "", "", TCSTIcms::cstICMSPrevisto, TCSOSNIcms::csosnVazio},
        {"ICMSX", "00", "", TCSTIcms::cstVazio, TCSOSNIcms::csosnVazio},  // not a group name
    };
    for (const G& g : casos) {
        // The std::string in the middle is needed, since two char pointers cannot be joined with a
        // plus sign.
        SCOPED_TRACE(g.grupo + std::string(" ") + g.cst + g.csosn);
        QString corpo = QStringLiteral("<ICMS><%1><orig>2</orig>").arg(g.grupo);
        if (*g.cst)
            corpo += QStringLiteral("<CST>%1</CST>").arg(g.cst);
        if (*g.csosn)
            corpo += QStringLiteral("<CSOSN>%1</CSOSN>").arg(g.csosn);
        corpo += QStringLiteral(
                     "<vICMSPrevisto>3.21</vICMSPrevisto><pRedAdRem>0</pRedAdRem>"
                     "<motRedAdRem>9</motRedAdRem></%1></ICMS>")
                     .arg(g.grupo);
        TNFe n;
        Ler(n, ComImposto(corpo));
        const TICMS& i = n.Det.Items(0).Imposto.ICMS;
        EXPECT_EQ(i.CST, g.esperadoCST);
        EXPECT_EQ(i.CSOSN, g.esperadoCSOSN);
        // An unknown group name raises no error; the reader skips the content, so there is nothing
        // to compare in that row beyond the two empty codes above.
        if (QLatin1String(g.grupo) != QLatin1String("ICMSX")) {
            EXPECT_EQ(i.orig, TOrigemMercadoria::oeEstrangeiraAdquiridaBrasil);
            EXPECT_EQ(i.vICMSPrevisto, C("3,21"));
            EXPECT_EQ(i.motRedAdRem, TICMS().motRedAdRem);  // pRedAdRem 0: not read
        }
    }
}

// Supplier files: ISO-8859-1 declared with accented names, UTF-8 with a byte-order mark.
TEST(LeitorNFe, SupplierFilesReadWithTheirEncoding) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The accented letters of this name have the same byte in ISO-8859-1 and ISO-8859-15, so
    // toLatin1 can produce the bytes for both declarations below. A name with a character that
    // differs between the two would need its own encoder.
    const QString nome = QStringLiteral("JOÃO DA CONCEIÇÃO ÁGUA");
    struct Arquivo {
        const char* nome;
        QByteArray bytes;
    };
    QString corpo = Nota4();
    corpo.replace("JOSE &amp;amp; MARIA", nome);
    // The file without a declaration or byte-order mark relies on UTF-8, the default of XML.
    const Arquivo arquivos[] = {
        {"latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n" + corpo.toLatin1()},
        {"bom.xml", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + corpo.toUtf8()},
        {"sem-declaracao.xml", corpo.toUtf8()},
        {"latin9.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n" + corpo.toLatin1()},
    };
    for (const Arquivo& a : arquivos) {
        SCOPED_TRACE(a.nome);
        const QString caminho = dir.filePath(QString::fromLatin1(a.nome));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a.bytes);
        // Closing writes the buffered bytes to disk. Without it the load by path could find an
        // empty or partial file, and the reopening for the second way would fail.
        f.close();
        // Each file is loaded twice, first by its path and then from an open device, and both ways
        // must give the same name.
        for (int via = 0; via < 2; ++via) {
            TNFe n;
            TNFeXmlReader r(&n);
            if (via == 0) {
                ASSERT_TRUE(r.CarregarArquivo(caminho));
            } else {
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                ASSERT_TRUE(r.CarregarArquivo(f));
                f.close();
            }
            ASSERT_TRUE(r.LerXml());
            EXPECT_EQ(n.Dest.xNome, nome);
        }
        // The text decoded, handed on under its declaration.
        TNFe n;
        TNFeXmlReader r(&n);
        // A QString is already decoded, yet its text may still declare ISO-8859-1. The declared
        // encoding must not be applied again, or the accents would not survive.
        r.SetArquivo(dfe::DecodificarXML(a.bytes));
        ASSERT_TRUE(r.LerXml());
        EXPECT_EQ(n.Dest.xNome, nome);
    }
}

// Broken input gives the reader's or the XML layer's error, never a file or network read.
TEST(LeitorNFe, BrokenInputRaisesItsError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file exists and can be read, so an entity that was resolved would bring its text into
    // natOp, where the check after each case looks for it.
    const QString segredo = dir.filePath(QStringLiteral("segredo.txt"));
    {
        QFile f(segredo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SEGREDO");
    }
    // The text is taken by value because replace changes the string in place. This leaves n4
    // intact for the other rows.
    const auto trocar = [](QString x, const QString& de, const QString& para) {
        return x.replace(de, para);
    };
    struct Erro {
        const char* nome;
        QString xml;
        QString mensagem;  // the start of the message
    };
    const QString n4 = Nota4();
    // An empty expected message accepts any text that is not empty. The cut of seven characters
    // takes the closing NFe tag and the last character of the one before it. In the row without Id
    // the attribute is renamed, so the XML stays well formed and only the reader can object.
    const Erro casos[] = {
        {"empty", QString(), "Arquivo xml da Nfe não carregado."},
        {"not well formed", n4.left(n4.size() - 7), QString()},
        {"no infNFe", "<NFe><ide/></NFe>", "Arquivo xml incorreto."},
        {"no Id", trocar(n4, "Id=\"NFe", "Xd=\""), "Não encontrei o atributo: Id"},
        {"no versao", trocar(n4, "versao=\"4.00\"", ""), "Não encontrei o atributo: versao"},
        {"bad versao", trocar(n4, "versao=\"4.00\"", "versao=\"quatro\""), "'quatro'"},
        {"unparsable date", trocar(n4, "2024-05-10T14:30:00-03:00", "2024-13-45T99:00:00"),
         QString()},
        {"ide without tpAmb", trocar(n4, "<tpAmb>2</tpAmb>", ""),
         "Valor string inválido para TFxTipoAmbiente: "},
        {"code outside an exact-match table", trocar(n4, "<orig>0</orig>", "<orig>X</orig>"),
         "Valor string inválido para TOrigemMercadoria: X"},
        {"ISSQN with a bad incentive",
         ComImposto("<ISSQN><vBC>1</vBC><indIncentivo>7</indIncentivo></ISSQN>"),
         "Valor string inválido para TindIncentivo: 7"},
        {"infProt without tpAmb",
         "<nfeProc>" + n4 + trocar(QString::fromLatin1(kProt), "<tpAmb>2</tpAmb>", "") +
             "</nfeProc>",
         "A tag <tpAmb> está ausente no grupo <infProt> do XML carregado."},
        {"DTD with an external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE NFe [<!ENTITY s SYSTEM \"file://" + segredo + "\">]>" +
             trocar(n4, "<natOp>VENDA</natOp>", "<natOp>&s;</natOp>"),
         QString::fromUtf8(kMensagemDTDRecusado)},
        {"external DTD over the network",
         "<?xml version=\"1.0\"?><!DOCTYPE NFe SYSTEM \"http://127.0.0.1:9/nfe.dtd\">" + n4,
         QString::fromUtf8(kMensagemDTDRecusado)},
        {"bad forDia day",
         Nota4(QString::fromLatin1(kDet) +
               "<cana><forDia dia=\"x\"><qtde>1</qtde></forDia></cana>"),
         "'x'"},
    };
    for (const Erro& e : casos) {
        SCOPED_TRACE(e.nome);
        TNFe n;
        TNFeXmlReader r(&n);
        // This call stands outside the try, so every error, even for the empty text, has to come
        // from LerXml.
        r.SetArquivo(e.xml);
        try {
            r.LerXml();
            // Reached only if the read raised nothing. The failure is recorded and the loop goes
            // on to the remaining rows.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& ex) {
            const QString msg = QString::fromUtf8(ex.what());
            EXPECT_FALSE(msg.isEmpty());
            if (!e.mensagem.isEmpty()) {
                EXPECT_TRUE(msg.startsWith(e.mensagem)) << msg.toStdString();
            }
        }
        // The check runs whether or not an error was raised, since ide may have been filled before
        // the read stopped.
        EXPECT_NE(n.Ide.natOp, "SEGREDO");
    }
    // No model bound.
    TNFeXmlReader semModelo(nullptr);
    // The document is a good one, so the error can come only from the null model. The constructor
    // accepts null, and the read is what refuses it.
    semModelo.SetArquivo(n4);
    try {
        semModelo.LerXml();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& ex) {
        EXPECT_EQ(QString::fromUtf8(ex.what()),
                  "Destino não informado, informe a classe [TNFe] de destino.");
    }
    // A failure leaves the groups read before it in the model.
    TNFe parcial;
    TNFeXmlReader r(&parcial);
    r.SetArquivo(trocar(n4, "<orig>0</orig>", "<orig>X</orig>"));
    EXPECT_ANY_THROW(r.LerXml());
    // The issuer comes before the items in the document, so it is already in the model when the
    // bad orig of the item raises the error. Nothing is rolled back: a caller that catches the
    // error must not take the model for unchanged.
    EXPECT_EQ(parcial.Emit.CNPJCPF, "11222333000181");
}

// Byte flips and truncations of the fixtures: every run ends with a model or an error.
TEST(LeitorNFe, MutatedDocumentsNeverCrash) {
    const QByteArray fontes[] = {
        Nota4().toUtf8(),
        ("<nfeProc>" + Nota4() + QString::fromLatin1(kProt) + "</nfeProc>").toUtf8(),
        Nota(QStringLiteral("2.00"), kDet).toUtf8(),
    };
    // The fixed seed repeats the same run each time with a given standard library, so a failure
    // can be reproduced. The distribution's algorithm is left to the library, so another one may
    // give other positions.
    std::mt19937 gerador(20240510u);
    int lidos = 0, erros = 0;
    for (const QByteArray& fonte : fontes) {
        for (int i = 0; i < 400; ++i) {
            QByteArray b = fonte;
            std::uniform_int_distribution<int> pos(0, static_cast<int>(b.size()) - 1);
            // Every fourth run cuts the text, which makes 100 of the 400 for each source. The new
            // length is at most one less than the old, so at least one byte is lost, and a length
            // of 0 tests empty input.
            if (i % 4 == 0) {
                b.truncate(pos(gerador));
            } else {
                // Between one and five bytes are overwritten; i = 7 gives 1 + 7 % 5 = 3. The same
                // position can be drawn twice and a new byte can equal the old one, so some runs
                // may change less than that.
                const int trocas = 1 + i % 5;
                for (int k = 0; k < trocas; ++k)
                    b[pos(gerador)] = static_cast<char>(gerador() & 0xFF);
            }
            TNFe n;
            TNFeXmlReader r(&n);
            // Byte sequences that are not valid UTF-8 become replacement characters here, so the
            // reader always receives a well-formed QString.
            r.SetArquivo(QString::fromUtf8(b));
            try {
                r.LerXml();
                // A run counts as read when no exception was raised; the returned value is not
                // looked at. An exception of a type outside std::exception would leave the loop
                // and fail the test.
                ++lidos;
            } catch (const std::exception&) {
                ++erros;
            }
        }
    }
    // Of the 1200 runs at least one must succeed and at least one must fail. Otherwise the
    // mutations would be too harsh or too mild to exercise both outcomes.
    EXPECT_GT(lidos, 0);
    EXPECT_GT(erros, 0);
}

}  // namespace
}  // namespace dfe::nfe
