// The CT-e reader's conventions, case by case on documents written by hand: absent elements,
// guarded codes, lists emptied or appended, fallback and strict codes, and the values that
// change on the way in.

#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "transport/cte/library/xml/core/cte_xml_reader.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/cte_leitura_teste.h"

namespace transport::cte {
namespace {

using teste::Documento;
using teste::Ide;
using teste::Ler;
using teste::V;
using C = dfe::TCSTIcms;

// One row of the table: ide and grupos make up the document, antes prepares the model before the
// reading, and confere checks it afterwards. erro is the exact message expected, empty for
// success, and leituras is how often the same text is read into the same model. The last two have
// defaults, so most rows leave them out.
struct Caso {
    const char* nome;
    QString ide;
    QString grupos;
    std::function<void(TCTe&)> antes;
    std::function<void(const TCTe&)> confere;
    const char* erro = "";
    int leituras = 1;
};

// The arguments are the CT-e type and the model, so this is type 0 of model 57. Cases about ide
// itself pass further elements as a third argument or write the whole group by hand.
const QString kIde = Ide("0", "57");
const QString kIdeOS = Ide("0", "67");
const QString kNorm = QStringLiteral("<infCTeNorm>%1</infCTeNorm>");
// The loop calls antes without testing it, and an empty std::function would throw, so a row with
// nothing to prepare needs this instead of nullptr.
const auto nada = [](TCTe&) {};

// The content goes through QLatin1String, so it must stay plain ASCII; an accented letter in a
// UTF-8 source would arrive as two characters.
QString Norm(const char* conteudo) {
    return kNorm.arg(QLatin1String(conteudo));
}
// Fills the inner template first and then places the result in infCTeNorm, which gives the two
// levels the reader expects around a modal.
QString Modal(const char* modal) {
    return kNorm.arg(
        QStringLiteral("<infModal versaoModal=\"4.00\">%1</infModal>").arg(QLatin1String(modal)));
}
QString Icms(const char* grupos) {
    return QStringLiteral("<imp><ICMS>%1</ICMS></imp>").arg(QLatin1String(grupos));
}

// Runs each row on a model of its own, so that rows cannot influence each other. The checks live
// in lambdas: a failed ASSERT leaves only its lambda, and the loop goes on to the next row.
TEST(LeituraCTeConvencoes, EachRuleOnItsCase) {
    const Caso casos[] = {
        {"absent groups keep the model", kIde, QString(),
         [](TCTe& c) {
             // Values from three different groups are set, none of which is in the document, so
             // that clearing any of them on the way in would show.
             c.rem().xNome = "ANTES";
             c.infCTeNorm().rodo().RNTRC = "12345678";
             c.Compl().xObs = "OBS";
         },
         [](const TCTe& c) {
             EXPECT_EQ(c.rem().xNome, "ANTES");
             EXPECT_EQ(c.infCTeNorm().rodo().RNTRC, "12345678");
             EXPECT_EQ(c.Compl().xObs, "OBS");
         }},
        {"absent elements of a present group overwrite", kIde,
         "<compl><xCaracAd>A</xCaracAd></compl><vPrest><vTPrest>10</vTPrest></vPrest>",
         [](TCTe& c) {
             // Both groups will be present but without these members, the opposite of the row
             // above. Only xCaracAd and vTPrest are in the text.
             c.Compl().xObs = "OBS";
             c.vPrest().vRec = V("5");
             c.vPrest().Comp().New().xNome = "X";
         },
         [](const TCTe& c) {
             EXPECT_EQ(c.Compl().xCaracAd, "A");
             // A present group is rewritten whole: the missing text becomes empty, the missing
             // value 0, and the component list loses its old item.
             EXPECT_EQ(c.Compl().xObs, "");
             EXPECT_EQ(c.vPrest().vRec, V("0"));
             EXPECT_TRUE(c.vPrest().Comp().IsEmpty());
         }},
        {"guarded codes kept when absent", kIde, "<toma><xNome>T</xNome></toma>",
         [](TCTe& c) {
             // Values set beforehand for codes that the reader converts only when their element is
             // there; toma is present in the text but has no indIEToma.
             c.ide().retira = TRetira::rtNao;
             c.ide().procEmi = dfe::TFxProcessoEmissao::peAvulsaFisco;
             c.ide().indIEToma = dfe::TindIEDest::inNaoContribuinte;
         },
         [](const TCTe& c) {
             EXPECT_EQ(c.ide().retira, TRetira::rtNao);
             EXPECT_EQ(c.ide().procEmi, dfe::TFxProcessoEmissao::peAvulsaFisco);
             EXPECT_EQ(c.ide().indIEToma, dfe::TindIEDest::inNaoContribuinte);
         }},
        {"an unknown retira code falls back", Ide("0", "57", "<retira>7</retira>"), QString(),
         [](TCTe& c) { c.ide().retira = TRetira::rtNao; },
         [](const TCTe& c) { EXPECT_EQ(c.ide().retira, TRetira::rtSim); }},
        {"lists emptied and filled", kIde, "<autXML><CPF>12345678909</CPF></autXML>",
         [](TCTe& c) {
             // Three old entries against one in the document: a reader that appended would end
             // with four, and one that emptied nothing but overwrote would keep three.
             for (int i = 0; i < 3; ++i)
                 c.autXML().New().CNPJCPF = "1";
         },
         [](const TCTe& c) {
             // Guards the index below, because a wrong count would make the access invalid.
             ASSERT_EQ(c.autXML().Count(), 1);
             EXPECT_EQ(c.autXML()[0].CNPJCPF, "12345678909");
         }},
        {"reading twice repeats the five appended lists", kIdeOS,
         "<compl><fluxo><pass><xPass>A</xPass></pass></fluxo><ObsCont xCampo=\"C\"><xTexto>T"
         "</xTexto></ObsCont><ObsFisco><xTexto>F</xTexto></ObsFisco></compl>"
         "<infCTeNorm><seg><respSeg>4</respSeg></seg><infGTVe><chCTe>K</chCTe><Comp><tpComp>1"
         "</tpComp></Comp></infGTVe><infDocRef><nDoc>000123</nDoc></infDocRef></infCTeNorm>",
         nada,
         [](const TCTe& c) {
             // The row reads its text twice, so the lists that are not emptied hold two items from
             // one element. These are pass, ObsCont, ObsFisco, seg and infGTVe.
             EXPECT_EQ(c.Compl().fluxo().pass().Count(), 2);
             EXPECT_EQ(c.Compl().ObsCont().Count(), 2);
             EXPECT_EQ(c.Compl().ObsFisco().Count(), 2);
             // The element has no xCampo attribute, which reads as empty and does not raise.
             EXPECT_EQ(c.Compl().ObsFisco()[1].xCampo, "");
             EXPECT_EQ(c.infCTeNorm().seg().Count(), 2);
             ASSERT_EQ(c.infCTeNorm().infGTVe().Count(), 2);
             // The outer list is repeated but each item has its own components, so the count
             // inside stays at one.
             EXPECT_EQ(c.infCTeNorm().infGTVe()[1].Comp().Count(), 1);
             // The counterexample in the same reading: infDocRef is emptied each time and holds
             // one item after two readings. Its number is text, so the leading zeros of 000123
             // survive.
             ASSERT_EQ(c.infCTeNorm().infDocRef().Count(), 1);
             EXPECT_EQ(c.infCTeNorm().infDocRef()[0].nDoc, "000123");
         },
         "", 2},
        {"TCSTIcms 99 raises after SituTrib was set", kIde,
         Icms("<ICMS00><CST>99</CST><vBC>1</vBC></ICMS00>"), nada,
         [](const TCTe& c) { EXPECT_EQ(c.imp().ICMS().SituTrib, C::cst00); },
         "Valor string inválido para TCSTIcms: 99"},
        {"ICMS00 without CST", kIde, Icms("<ICMS00><vBC>1</vBC></ICMS00>"), nada,
         [](const TCTe& c) {
             // A missing CST is accepted as cstVazio, unlike the code 99 of the row above, and the
             // group's presence alone is enough to set SituTrib.
             EXPECT_EQ(c.imp().ICMS().ICMS00().CST, C::cstVazio);
             EXPECT_EQ(c.imp().ICMS().SituTrib, C::cst00);
         }},
        {"TModeloNF 55", kIde, Norm("<infDoc><infNF><mod>55</mod></infNF></infDoc>"), nada, nullptr,
         "Valor string inválido para TModeloNF: 55"},
        {"TUnidTransp empty", kIde,
         Norm("<infDoc><infNFe><chave>K</chave><infUnidTransp><idUnidTransp>A</idUnidTransp>"
              "</infUnidTransp></infNFe></infDoc>"),
         nada, nullptr, "Valor string inválido para TUnidTransp: "},
        {"TTipoRodado empty", kIde,
         Modal("<rodo><veic><cInt>007</cInt><tpCar>00</tpCar></veic></rodo>"), nada, nullptr,
         "Valor string inválido para TTipoRodado: "},
        {"TTipoNavegacao 2", kIde, Modal("<aquav><tpNav>2</tpNav></aquav>"), nada, nullptr,
         "Valor string inválido para TTipoNavegacao: 2"},
        {"TclassDuto 9", kIde, Modal("<duto><classDuto>9</classDuto></duto>"), nada, nullptr,
         "Valor string inválido para TclassDuto: 9"},
        {"an aquav without tpNav keeps it; an unknown direc falls back", kIde,
         Modal("<aquav><direc>X</direc></aquav>"),
         [](TCTe& c) {
             // Both codes start from a value other than the one expected of a fallback, so that
             // keeping and falling back can be told apart.
             c.infCTeNorm().aquav().tpNav = dfe::TTipoNavegacao::tnCabotagem;
             c.infCTeNorm().aquav().direc = TDirecao::drSul;
         },
         [](const TCTe& c) {
             // The two codes follow different rules: a missing tpNav leaves the model's value,
             // while the unknown direc X replaces drSul with drNorte. A tpNav that is present but
             // unknown raises, as the TTipoNavegacao row shows.
             EXPECT_EQ(c.infCTeNorm().aquav().tpNav, dfe::TTipoNavegacao::tnCabotagem);
             EXPECT_EQ(c.infCTeNorm().aquav().direc, TDirecao::drNorte);
         }},
        {"cUnid 01 is the second unit", kIde,
         Norm("<infCarga><infQ><cUnid>01</cUnid><qCarga>1</qCarga></infQ></infCarga>"), nada,
         [](const TCTe& c) {
             // Counting starts at zero, so 01 is position 1. The unit is taken by position, and
             // only a number outside the list is converted by its text.
             EXPECT_EQ(c.infCTeNorm().infCarga().infQ()[0].cUnid, dfe::TUnidMed::uKG);
         }},
        {"a cUnid that is no number", kIde,
         Norm("<infCarga><infQ><cUnid>KG</cUnid></infQ></infCarga>"), nada, nullptr,
         "conversão: 'KG' não é um valor inteiro válido"},
        {"indGlobalizado 1", Ide("0", "57", "<indGlobalizado>1</indGlobalizado>"), QString(), nada,
         [](const TCTe& c) { EXPECT_EQ(c.ide().indGlobalizado, dfe::TIndicador::tiSim); }},
        {"indGlobalizado absent", kIde, QString(),
         [](TCTe& c) { c.ide().indGlobalizado = dfe::TIndicador::tiSim; },
         [](const TCTe& c) { EXPECT_EQ(c.ide().indGlobalizado, dfe::TIndicador::tiNao); }},
        {"toma3 then toma4: both end as toma4's code",
         Ide("0", "57",
             "<toma3><toma>0</toma></toma3><toma4><toma>4</toma><CPF>12345678909</CPF>"
             "<enderToma><CEP>09876000</CEP></enderToma></toma4>"),
         QString(), nada,
         [](const TCTe& c) {
             // The text has toma3 with code 0 and toma4 with code 4. Reading toma4 also sets the
             // code of toma03, so the two never disagree and the 0 is lost.
             EXPECT_EQ(c.ide().toma03().Toma, TTomador::tmOutros);
             EXPECT_EQ(c.ide().toma4().toma, TTomador::tmOutros);
             EXPECT_EQ(c.ide().toma4().CNPJCPF, "12345678909");
             // The postal code is held as a whole number: 09876000 loses its leading zero and
             // becomes 9876000.
             EXPECT_EQ(c.ide().toma4().enderToma().CEP, 9876000);
         }},
        {"a bare toma reads like toma3", Ide("0", "57", "<toma><toma>1</toma></toma>"), QString(),
         nada, [](const TCTe& c) { EXPECT_EQ(c.ide().toma03().Toma, TTomador::tmExpedidor); }},
        {"tomaTerceiro reads like toma4",
         Ide("0", "57", "<tomaTerceiro><toma>4</toma><xNome>T</xNome></tomaTerceiro>"), QString(),
         nada,
         [](const TCTe& c) {
             // The other element name fills the same members as toma4, including the code copied
             // to toma03.
             EXPECT_EQ(c.ide().toma4().xNome, "T");
             EXPECT_EQ(c.ide().toma03().Toma, TTomador::tmOutros);
         }},
        {"a taker group without its code", Ide("0", "57", "<toma3/>"), QString(),
         [](TCTe& c) { c.ide().toma03().Toma = TTomador::tmOutros; },
         [](const TCTe& c) { EXPECT_EQ(c.ide().toma03().Toma, TTomador::tmRemetente); }},
        {"the older taker group reads like toma3",
         Ide("0", "57", "<toma03><toma>3</toma></toma03>"), QString(), nada,
         [](const TCTe& c) { EXPECT_EQ(c.ide().toma03().Toma, TTomador::tmDestinatario); }},
        {"Entrega groups set TipoData and TipoHora", kIde,
         "<compl><Entrega><semData><tpPer>0</tpPer></semData><noInter><tpHor>4</tpHor><hIni>"
         "08:00:00</hIni><hFim>12:30:00</hFim></noInter></Entrega></compl>",
         nada,
         [](const TCTe& c) {
             const TEntrega& e = c.Compl().Entrega();
             // The kind of period and of time comes from which group is present, here semData and
             // noInter.
             EXPECT_EQ(e.TipoData, TTipoDataPeriodo::tdSemData);
             EXPECT_EQ(e.TipoHora, TTipoHorarioIntervalo::thNoIntervalo);
             // Times are held as fractions of a day, so 12:30 is 12.5 hours out of 24.
             EXPECT_DOUBLE_EQ(e.noInter().hFim, 12.5 / 24);
         }},
        {"comData with tpPer 2", kIde,
         "<compl><Entrega><comData><tpPer>2</tpPer><dProg>2026-03-05</dProg></comData>"
         "</Entrega></compl>",
         nada,
         [](const TCTe& c) {
             // TipoData follows the element, which is comData, and stays tdNaData although tpPer
             // is 2. The code itself is kept inside comData as tdAteData.
             EXPECT_EQ(c.Compl().Entrega().TipoData, TTipoDataPeriodo::tdNaData);
             EXPECT_EQ(c.Compl().Entrega().comData().tpPer, TTipoDataPeriodo::tdAteData);
             // No time group is in the text, which gives thNaoInformado.
             EXPECT_EQ(c.Compl().Entrega().TipoHora, TTipoHorarioIntervalo::thNaoInformado);
             EXPECT_EQ(c.Compl().Entrega().comData().dProg, teste::Dia(2026, 3, 5));
         }},
        {"a CPF issuer and a CEP with a leading zero", kIde,
         "<emit><CPF>12345678909</CPF><enderEmit><CEP>09876000</CEP></enderEmit></emit>"
         "<dest><CNPJ> </CNPJ><CPF>98765432100</CPF></dest>",
         nada,
         [](const TCTe& c) {
             // An issuer identified by CPF has it stored in the member CNPJ; there is no separate
             // one to look in.
             EXPECT_EQ(c.Emit().CNPJ, "12345678909");
             EXPECT_EQ(c.Emit().enderEmit().CEP, 9876000);
             EXPECT_EQ(c.Emit().tpRegimeIBSCBS, dfe::TtpRegimeIBSCBS::trNenhum);
             // The recipient has a CNPJ element holding only a space, which counts as absent, so
             // the CPF after it is used.
             EXPECT_EQ(c.dest().CNPJCPF, "98765432100");
         }},
        {"vBC with either decimal mark", kIde,
         Icms("<ICMS00><CST>00</CST><vBC>1.234,56</vBC><pICMS>abc</pICMS></ICMS00>"
              "<ICMS90><CST>90</CST><vBC>1,234.56</vBC></ICMS90>"),
         nada,
         [](const TCTe& c) {
             // In both 1.234,56 and 1,234.56 the last mark is the decimal one and the other groups
             // thousands, so both give 1234.56.
             EXPECT_EQ(c.imp().ICMS().ICMS00().vBC, V("1234.56"));
             // Text that is no number reads as 0 in a value, whereas in a whole number read by
             // NumStr, such as cUnid, it raises.
             EXPECT_EQ(c.imp().ICMS().ICMS00().pICMS, V("0"));
             EXPECT_EQ(c.imp().ICMS().ICMS90().vBC, V("1234.56"));
             // Both groups were filled, and ICMS90 is read after ICMS00, so it decides the
             // situation.
             EXPECT_EQ(c.imp().ICMS().SituTrib, C::cst90);
         }},
        {"ICMS45 with CST 45 leaves SituTrib", kIde, Icms("<ICMS45><CST>45</CST></ICMS45>"),
         [](TCTe& c) { c.imp().ICMS().SituTrib = C::cst20; },
         [](const TCTe& c) {
             // The code is stored in its group but is not among those that decide SituTrib, so the
             // cst20 set beforehand stays.
             EXPECT_EQ(c.imp().ICMS().ICMS45().CST, C::cst45);
             EXPECT_EQ(c.imp().ICMS().SituTrib, C::cst20);
         }},
        {"ICMS45 with CST 41 sets it", kIde, Icms("<ICMS45><CST>41</CST></ICMS45>"), nada,
         [](const TCTe& c) { EXPECT_EQ(c.imp().ICMS().SituTrib, C::cst41); }},
        {"vTotDFe of a simplified CT-e of type 5 comes from total", Ide("5", "57"),
         "<imp><vTotDFe>10.00</vTotDFe></imp><total><vTPrest>1</vTPrest><vTotDFe>20.00"
         "</vTotDFe></total>",
         nada, [](const TCTe& c) { EXPECT_DOUBLE_EQ(c.imp().vTotDFe, 20.0); }},
        {"vTotDFe of a simplified CT-e of type 6 stays as imp has it", Ide("6", "57"),
         "<imp><vTotDFe>10.00</vTotDFe></imp><total><vTPrest>1</vTPrest><vTotDFe>20.00"
         "</vTotDFe></total>",
         nada, [](const TCTe& c) { EXPECT_DOUBLE_EQ(c.imp().vTotDFe, 10.0); }},
        {"chave before chNFe", Ide("5", "57"),
         "<det><infNFe><chNFe>B</chNFe></infNFe><infNFe><chave>A</chave><chNFe>B</chNFe>"
         "</infNFe><infDocAnt><chCTe>K1</chCTe><infNFeTranspParcial><chNFe>P1</chNFe>"
         "</infNFeTranspParcial><infNFeTranspParcial><chNFe>P2</chNFe></infNFeTranspParcial>"
         "</infDocAnt><infDocAnt><chCTe>K2</chCTe><infNFeTranspParcial><chNFe>P3</chNFe>"
         "</infNFeTranspParcial></infDocAnt></det>",
         nada,
         [](const TCTe& c) {
             const TdetCollectionItem& d = c.det()[0];
             // The first note has only chNFe, which is used in place of the missing key; the
             // second has both, and chave wins.
             EXPECT_EQ(d.infNFe()[0].chave, "B");
             EXPECT_EQ(d.infNFe()[1].chave, "A");
             // Two earlier documents with two and one partial notes: P2 must be the second of the
             // first document and P3 the first of the second, which shows that the notes do not
             // run together.
             ASSERT_EQ(d.infdocAnt().Count(), 2);
             EXPECT_EQ(d.infdocAnt()[0].infNFeTranspParcial()[1].chNFe, "P2");
             EXPECT_EQ(d.infdocAnt()[1].infNFeTranspParcial()[0].chNFe, "P3");
         }},
        {"seals land in their own cargo unit", kIde,
         Norm("<infDoc><infNF><mod>01</mod><nDoc>1</nDoc></infNF><infNF><mod>04</mod><nDoc>2"
              "</nDoc><infUnidTransp><tpUnidTransp>1</tpUnidTransp><infUnidCarga>"
              "<tpUnidCarga>1</tpUnidCarga><lacUnidCarga><nLacre>S1</nLacre></lacUnidCarga>"
              "<lacUnidCarga><nLacre>S2</nLacre></lacUnidCarga></infUnidCarga>"
              "</infUnidTransp><infUnidCarga><tpUnidCarga>2</tpUnidCarga></infUnidCarga>"
              "</infNF></infDoc>"),
         nada,
         [](const TCTe& c) {
             const TInfNFCollection& nf = c.infCTeNorm().infDoc().infNF();
             ASSERT_EQ(nf.Count(), 2);
             // The first invoice has no units, so finding one here would mean that units of the
             // second had landed in the wrong document.
             EXPECT_TRUE(nf[0].infUnidTransp().IsEmpty());
             EXPECT_EQ(nf[1].modelo, TModeloNF::moNFProdutor);
             // This unit is nested in the transport unit and holds both seals, S1 and S2.
             const auto& carga = nf[1].infUnidTransp()[0].infUnidCarga();
             ASSERT_EQ(carga.Count(), 1);
             ASSERT_EQ(carga[0].lacUnidCarga().Count(), 2);
             EXPECT_EQ(carga[0].lacUnidCarga()[1].nLacre, "S2");
             // The unit directly under the invoice is kept apart. A search through all levels
             // would find two here.
             EXPECT_EQ(nf[1].infUnidCarga().Count(), 1);
         }},
        {"a natCarga with prefixed cInfManu", kIde,
         Modal("<aereo><nMinu>1</nMinu><natCarga xmlns:c=\"http://www.portalfiscal.inf.br/cte\">"
               "<c:cInfManu>01</c:cInfManu><cInfManu>02</cInfManu></natCarga>"
               "<tarifa><vTar>0.123456</vTar></tarifa></aereo>"),
         nada,
         [](const TCTe& c) {
             const TAereo& a = c.infCTeNorm().aereo();
             // Two elements share the local name cInfManu, one of them with a prefix, and only one
             // item may result; matching by local name alone would give two.
             ASSERT_EQ(a.natCarga().cinfManu().Count(), 1);
             EXPECT_EQ(a.natCarga().cinfManu()[0].nInfManu, TpInfManu::imAPCDEA);
         }},
        {"vTar 0.123456 keeps four decimals", kIde, Modal("<duto><vTar>0.123456</vTar></duto>"),
         nada,
         [](const TCTe& c) {
             // The value is held with four decimal places, so 0.123456 is rounded to 0.1235 on the
             // way in.
             EXPECT_EQ(c.infCTeNorm().duto().vTar, V("0.1235"));
             // An absent classDuto is accepted as tcdNenhum, although an unknown one, such as 9,
             // raises.
             EXPECT_EQ(c.infCTeNorm().duto().classDuto, TclassDuto::tcdNenhum);
         }},
        {"a ferrov without trafMut keeps ferroEnv", kIde,
         Modal("<ferrov><tpTraf>1</tpTraf><ferroEnv><CNPJ>1</CNPJ></ferroEnv></ferrov>"),
         [](TCTe& c) { c.infCTeNorm().ferrov().ferroEnv().New().CNPJ = "ANTES"; },
         [](const TCTe& c) {
             // Without trafMut the ferroEnv elements are not read at all: the list is neither
             // emptied nor filled, and the CNPJ from before the reading is still there.
             ASSERT_EQ(c.infCTeNorm().ferrov().ferroEnv().Count(), 1);
             EXPECT_EQ(c.infCTeNorm().ferrov().ferroEnv()[0].CNPJ, "ANTES");
         }},
        {"a veic cInt of 007", kIde,
         Modal("<rodo><lota>1</lota><veic><cInt>007</cInt><tpRod>01</tpRod><tpCar>00</tpCar>"
               "</veic></rodo>"),
         nada,
         [](const TCTe& c) {
             // The vehicle's internal code passes through a number before it is stored as text, so
             // 007 becomes 7. Compare nDoc above, which keeps its zeros.
             EXPECT_EQ(c.infCTeNorm().rodo().veic()[0].cInt, "7");
             EXPECT_EQ(c.infCTeNorm().rodo().lota, TLotacao::ltSim);
         }},
        {"an ide without tpImp", "<ide><CFOP>1</CFOP><mod>57</mod><serie>1</serie></ide>",
         QString(), nada, nullptr, "Valor string inválido para TFxTipoImpressao: "},
        {"an ide without mod", "<ide><CFOP>1</CFOP><serie>1</serie></ide>", QString(), nada,
         nullptr, "conversão: '' não é um valor inteiro válido"},
        {"an infCTeNorm without infDoc keeps the notes; an empty one empties them", kIde,
         Norm("<refCTeCanc>X</refCTeCanc>"),
         [](TCTe& c) { c.infCTeNorm().infDoc().infNFe().New().chave = "ANTES"; },
         [](const TCTe& c) { EXPECT_EQ(c.infCTeNorm().infDoc().infNFe().Count(), 1); }},
        {"an empty infDoc", kIde, Norm("<infDoc/>"),
         [](TCTe& c) {
             // One item in each of the four lists, so that a list missed by the clearing would
             // show. The row before covers the other side, where infDoc is absent and the note
             // stays.
             c.infCTeNorm().infDoc().infNFe().New();
             c.infCTeNorm().infDoc().infNF().New();
             c.infCTeNorm().infDoc().infOutros().New();
             c.infCTeNorm().infDoc().infDCe().New();
         },
         [](const TCTe& c) {
             const TInfDoc& d = c.infCTeNorm().infDoc();
             EXPECT_TRUE(d.infNFe().IsEmpty() && d.infNF().IsEmpty() && d.infOutros().IsEmpty() &&
                         d.infDCe().IsEmpty());
         }},
        {"one idDocAnt with paper and electronic documents", kIde,
         Norm("<docAnt><emiDocAnt><CNPJ>46377222000129</CNPJ><idDocAnt><idDocAntPap><tpDoc>07"
              "</tpDoc><nDoc>1</nDoc></idDocAntPap><idDocAntEle><chCTe>K</chCTe></idDocAntEle>"
              "</idDocAnt></emiDocAnt></docAnt>"),
         nada,
         [](const TCTe& c) {
             const auto& e = c.infCTeNorm().docAnt().emiDocAnt()[0];
             // The paper document and the electronic one come from the same idDocAnt and must
             // share one item instead of making two.
             ASSERT_EQ(e.idDocAnt().Count(), 1);
             EXPECT_EQ(e.idDocAnt()[0].idDocAntPap().Count(), 1);
             EXPECT_EQ(e.idDocAnt()[0].idDocAntEle()[0].chCTe, "K");
         }},
        {"a cobr without fat keeps it and fills dup", kIde,
         Norm("<cobr><dup><nDup>1</nDup><vDup>5</vDup></dup></cobr>"),
         [](TCTe& c) { c.infCTeNorm().cobr().fat().nFat = "ANTES"; },
         [](const TCTe& c) {
             // fat is absent and keeps its number, while dup is filled from the text in the same
             // reading.
             EXPECT_EQ(c.infCTeNorm().cobr().fat().nFat, "ANTES");
             EXPECT_EQ(c.infCTeNorm().cobr().dup()[0].vDup, V("5"));
         }},
        {"an imp without ICMS", kIde, "<imp><infAdFisco>A</infAdFisco></imp>",
         [](TCTe& c) {
             // Sets one value inside the ICMS group and two directly in imp, because the two
             // levels behave differently when imp is present without ICMS.
             c.imp().ICMS().SituTrib = C::cst60;
             c.imp().vTotTrib = V("9");
             c.imp().vTotDFe = 9;
         },
         [](const TCTe& c) {
             // The situation survives because its group is absent, but the totals belong to imp
             // itself, which is present, and fall to 0.
             EXPECT_EQ(c.imp().ICMS().SituTrib, C::cst60);
             EXPECT_EQ(c.imp().vTotTrib, V("0"));
             EXPECT_EQ(c.imp().vTotDFe, 0.0);
             EXPECT_EQ(c.imp().infAdFisco, "A");
         }},
        {"the simplified CT-e's infModal reads no ferrov", Ide("5", "57"),
         "<infModal versaoModal=\"4.00\"><ferrov><fluxo>F</fluxo></ferrov><rodo><RNTRC>1"
         "</RNTRC><occ><nOcc>3</nOcc></occ></rodo></infModal>",
         nada,
         [](const TCTe& c) {
             // The ferrov in the text must leave no trace in the normal content either, which is
             // where a CT-e would keep it.
             EXPECT_EQ(c.infCTeNorm().ferrov().fluxo, "");
             // The modal of the simplified CT-e is stored in the infModal of the model and not in
             // infCTeNorm.
             EXPECT_EQ(c.infModal().rodo().RNTRC, "1");
             EXPECT_EQ(c.infModal().rodo().occ()[0].nOcc, 3);
             EXPECT_EQ(c.infModal().rodo().lota, TLotacao::ltNao);
             EXPECT_TRUE(c.infModal().rodo().veic().IsEmpty());
         }},
        {"a GTV-e with tpEspecie 9", Ide("4", "64"),
         "<detGTV><infEspecie><tpEspecie>9</tpEspecie><vEspecie>10.5</vEspecie></infEspecie>"
         "</detGTV>",
         nada,
         [](const TCTe& c) {
             // The unknown species 9 falls back to teNumerario without an error, and the value
             // beside it is still read.
             EXPECT_EQ(c.detGTV().infEspecie()[0].tpEspecie, TEspecie::teNumerario);
             EXPECT_DOUBLE_EQ(c.detGTV().infEspecie()[0].vEspecie, 10.5);
         }},
    };
    for (const Caso& k : casos) {
        // Puts the row's name into each failure message, since all rows fail from the same few
        // lines.
        SCOPED_TRACE(k.nome);
        TCTe c;
        k.antes(c);
        const QString xml = Documento(k.grupos, k.ide);
        QString erro;
        // Only the result of the last reading is compared; Ler returns the error message, or an
        // empty text when the reading succeeds.
        for (int i = 0; i < k.leituras; ++i)
            erro = Ler(c, xml);
        // Compared before the model is checked, and without stopping, so a failing row reports
        // both.
        EXPECT_EQ(erro.toStdString(), k.erro);
        // Runs after an expected error too, because what was read before the failure stays in the
        // model; the TCSTIcms row depends on that. Rows that only expect a message pass nullptr.
        if (k.confere)
            k.confere(c);
    }
}

TEST(LeituraCTeConvencoes, ComplementedKeysByLayoutVersion) {
    // The same two keys are read under both layouts, so that only the version explains the
    // difference.
    const QString grupos = QStringLiteral(
        "<infCteComp><chCTe>A</chCTe></infCteComp><infCteComp><chCTe>B</chCTe></infCteComp>");
    TCTe v3;
    // The layout version is the last argument. At 3.00 only the first key is taken, and the list
    // used by later layouts must stay empty.
    ASSERT_EQ(Ler(v3, Documento(grupos, Ide("1", "57"), "CTe", "3.00")), "");
    EXPECT_EQ(v3.infCteComp().chave, "A");
    EXPECT_TRUE(v3.infCteComp10().IsEmpty());
    TCTe v4;
    // Without a version argument the document is in a layout above 3.00, so both keys go to the
    // list and the single key stays empty.
    ASSERT_EQ(Ler(v4, Documento(grupos, Ide("1", "57"))), "");
    ASSERT_EQ(v4.infCteComp10().Count(), 2);
    EXPECT_EQ(v4.infCteComp10()[1].chCTe, "B");
    EXPECT_EQ(v4.infCteComp().chave, "");
}

// What the writer writes and the reader leaves out: the exemptions of the ICMS groups and the
// modal's version, which the writer takes from the layout again.
TEST(LeituraCTeConvencoes, WrittenButNotRead) {
    teste::FusoHorarioPCN fuso;
    TCTe original;
    teste::PreencherCTe(original);
    // The writer picks the ICMS group by SituTrib, so it has to match the object filled below.
    original.imp().ICMS().SituTrib = C::cst20;
    TCST20& s = original.imp().ICMS().ICMS20();
    s.CST = C::cst20;
    s.vBC = V("100");
    s.pICMS = V("12");
    s.vICMS = V("12");
    // These two members are the ones under test: they are written in the ICMS20 group but are not
    // in the reader's table for it.
    s.vICMSDeson = 3.5;
    s.cBenef = "SP123456";
    TCTeXmlWriter w(original);
    w.GerarXml();
    QString xml = QString::fromUtf8(w.Document().Xml());
    // Confirms first that the writer does produce both elements. The same text is removed from the
    // expected document further down, so its exact form, with 3.50 and in this order, matters
    // there as well.
    ASSERT_TRUE(xml.contains("<vICMSDeson>3.50</vICMSDeson><cBenef>SP123456</cBenef>"));
    // Puts in a version that the writer would not produce, so that a reader which kept it would
    // give itself away in the second document.
    xml.replace("versaoModal=\"4.00\"", "versaoModal=\"9.99\"");
    TCTe lido;
    ASSERT_EQ(Ler(lido, xml), "");
    // A new model was read into, so 0 and empty mean that the elements were passed over without an
    // error.
    EXPECT_EQ(lido.imp().ICMS().ICMS20().vICMSDeson, 0.0);
    EXPECT_EQ(lido.imp().ICMS().ICMS20().cBenef, "");
    TCTeXmlWriter w2(lido);
    w2.GerarXml();
    // The expected text is the one that was read, less the two exemption elements and with the
    // modal's version back at 4.00.
    QString esperado = xml;
    esperado.remove("<vICMSDeson>3.50</vICMSDeson><cBenef>SP123456</cBenef>");
    esperado.replace("versaoModal=\"9.99\"", "versaoModal=\"4.00\"");
    // Comparing the whole text also shows that everything else in the document survives a reading
    // and a second writing unchanged.
    EXPECT_EQ(QString::fromUtf8(w2.Document().Xml()).toStdString(), esperado.toStdString());
}

}  // namespace
}  // namespace transport::cte
