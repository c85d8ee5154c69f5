// The item, tax, total and closing groups of the NF-e writer, group by group, from the
// layout's tables: what each writes, when it writes nothing, and the alerts it raises.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <QDate>
#include <QRegularExpression>
#include <functional>

#include "dfe/nfe/xml/core/nfe_xml_writer.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/testing/fuso_horario_pcn.h"

namespace dfe::nfe {
namespace {

using platform::base::DateToTDateTime;

// Turns a literal into a Currency for the test data. The decimal mark is a comma: "1,5" is the
// amount that the IPI group later writes as 1.5000. The parse result is dereferenced without a
// check, so pass only text that Currency::Parse accepts.
Currency C(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Shared base of the tests. A test builds a small document with Documento, changes only the fields
// its case is about, runs Escrever, and compares the exact text of one group or one alert.
// Expected strings therefore pin tag order, number of decimals and which zero values are written.
class GruposNFe : public ::testing::Test {
protected:
    // A document of the given layout and model with one empty item.
    static TDetCollectionItem& Documento(TNFe& n, double versao = 4.0, int modelo = 55) {
        // The layout version lives in the document, not in the writer, so a test can change it
        // between two runs and write the same data under another layout.
        n.infNFe.Versao = versao;
        n.Ide.cUF = 35;
        n.Ide.cNF = 12345678;
        n.Ide.modelo = modelo;
        n.Ide.serie = 1;
        n.Ide.nNF = 1;
        // A TDateTime counts days, so adding 0.5 gives noon of that date, half a day away from
        // either midnight.
        n.Ide.dEmi = DateToTDateTime(QDate(2026, 3, 2)) + 0.5;
        n.Ide.tpAmb = TFxTipoAmbiente::taProducao;
        n.Emit.CNPJCPF = "11222333000181";
        n.Emit.IE = "111111111119";
        n.Emit.CRT = TCRT::crtRegimeNormal;
        // The returned reference points to an item inside n.Det. It is valid only while n lives,
        // and changes made through it are changes to the document that gets written.
        TDetCollectionItem& d = n.Det.New();
        d.Prod.nItem = 1;
        d.Prod.CFOP = "5102";
        return d;
    }

    // Runs the writer; the alerts come as "Id|tag|message|description".
    struct Saida {
        QString xml;
        QStringList alertas;
        // The first element named tag (with its content), or empty.
        QString Grupo(const QString& tag) const {
            // The character class after the name accepts only a space or ">", so asking for PIS
            // does not find PISST, and imposto does not find impostoDevol. The lazy match ends at
            // the first closing tag of that name. The dot does not match a line break, so the
            // element has to be on one line. No match gives an empty string, which is why the
            // tests use "" for a group that must be absent.
            const QRegularExpression re(QStringLiteral("<%1[ >].*?</%1>").arg(tag));
            return re.match(xml).captured(0);
        }
        // Compares whole lines, so identifier, tag, message and description must all match
        // exactly. Tests that need to count alerts use filter on the list instead.
        bool Alerta(const QString& linha) const { return alertas.contains(linha); }
    };
    // Takes the document by non-const reference because a run can change it: the tests find the
    // default cEnq and the "SEM GTIN" text back in the model afterwards. Running the same document
    // twice therefore starts the second run from what the first one left.
    static Saida Escrever(TNFe& n, const std::function<void(TNFeXmlWriter&)>& ajustar = {}) {
        TNFeXmlWriter w(n);
        // The model is copied from the document before ajustar runs. A callback that changes
        // n.Ide.modelo changes only the document and leaves this setting as it was; a test that
        // wants both in step passes the model to Documento.
        w.ModeloDF = n.Ide.modelo == 65 ? TModeloDF::moNFCe : TModeloDF::moNFe;
        // The bars split each alert into the four parts that Alerta and the filter calls expect.
        // Changing this format breaks the alert checks of the tests that go through Escrever.
        w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%|%DESCRICAO%";
        if (ajustar)
            ajustar(w);
        // Options have to be in place before this call, and the XML and the alerts are read only
        // after it.
        w.GerarXml();
        return {QString::fromUtf8(w.Document().Xml()), w.ListaDeAlertas()};
    }

    // A member of the fixture, so it exists before the test body starts and lasts until the test
    // ends. Google Test builds a new fixture for each test, so nothing of it is shared between
    // them.
    platform::fxutil::testing::FusoHorarioPCN fuso_;
};

// Common start of the too-many-occurrences alert. It ends in a space so that a test can append the
// limit and the description directly, as in kMaximo + "4|Quantidade de Documento Fiscal".
const QString kMaximo =
    QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");

// Which tax groups an item writes, by purpose, credit and debit type and service items.
TEST_F(GruposNFe, TaxFrameSelection) {
    // The function of a case runs on an item whose tax groups are already filled, so a case states
    // only what differs from a regular sale. An empty grupos means that no listed tax group may
    // appear.
    struct Caso {
        const char* nome;
        std::function<void(TNFe&, TDetCollectionItem&)> ajustar;
        const char* grupos;  // the children of imposto, in order
    };
    const Caso casos[] = {
        {"regular", [](TNFe&, TDetCollectionItem&) {}, "ICMS IPI II PIS PISST COFINS COFINSST"},
        {"credit note, fine and interest",
         [](TNFe& n, TDetCollectionItem&) {
             // The purpose and the credit type decide together. With the same purpose, fine and
             // interest suppresses all the listed groups, while the return type of the next case
             // keeps the full set.
             n.Ide.finNFe = TFinalidadeNFe::fnCredito;
             n.Ide.tpNFCredito = TtpNFCredito::tcMultaJuros;
         },
         ""},
        {"credit note, return",
         [](TNFe& n, TDetCollectionItem&) {
             n.Ide.finNFe = TFinalidadeNFe::fnCredito;
             n.Ide.tpNFCredito = TtpNFCredito::tcRetorno;
         },
         "ICMS IPI II PIS PISST COFINS COFINSST"},
        {"debit note, cancellation",
         [](TNFe& n, TDetCollectionItem&) {
             // Debit notes follow the same pattern: cancellation writes none of the groups, and
             // stock loss, under the same purpose, writes them all.
             n.Ide.finNFe = TFinalidadeNFe::fnDebito;
             n.Ide.tpNFDebito = TtpNFDebito::tdAnulacao;
         },
         ""},
        {"debit note, stock loss",
         [](TNFe& n, TDetCollectionItem&) {
             n.Ide.finNFe = TFinalidadeNFe::fnDebito;
             n.Ide.tpNFDebito = TtpNFDebito::tdPerdaEmEstoque;
         },
         "ICMS IPI II PIS PISST COFINS COFINSST"},
        {"debit note, advance payment, other CST",
         [](TNFe& n, TDetCollectionItem&) {
             // An advance payment keeps IPI, PIS and COFINS but loses two groups. ICMS is missing
             // because the item keeps CST 41 from the loop, and II is missing although the CFOP is
             // 3102.
             n.Ide.finNFe = TFinalidadeNFe::fnDebito;
             n.Ide.tpNFDebito = TtpNFDebito::tdPagamentoAntecipado;
         },
         "IPI PIS PISST COFINS COFINSST"},
        {"debit note, advance payment, expected ICMS",
         [](TNFe& n, TDetCollectionItem& d) {
             n.Ide.finNFe = TFinalidadeNFe::fnDebito;
             n.Ide.tpNFDebito = TtpNFDebito::tdPagamentoAntecipado;
             // Replaces the CST 41 set by the loop. That alone brings ICMS back for an advance
             // payment; II stays out.
             d.Imposto.ICMS.CST = TCSTIcms::cstICMSPrevisto;
         },
         "ICMS IPI PIS PISST COFINS COFINSST"},
        {"government purchase receipt",
         [](TNFe& n, TDetCollectionItem&) {
             // Here the purpose of the note is left untouched, so the type of government operation
             // by itself is enough to drop the listed groups.
             n.Ide.gCompraGov.tpOperGov = TtpOperGov::togRecebimentoPag;
         },
         ""},
        {"service item by list code",
         [](TNFe&, TDetCollectionItem& d) { d.Imposto.ISSQN.cListServ = "14.01"; },
         "IPI ISSQN PIS PISST COFINS COFINSST"},
        {"partition of the destination state",
         [](TNFe&, TDetCollectionItem& d) { d.Imposto.ICMSUFDest.pICMSInterPart = C("100"); },
         "ICMS IPI II PIS PISST COFINS COFINSST ICMSUFDest"},
    };
    for (const Caso& c : casos) {
        TNFe n;
        TDetCollectionItem& d = Documento(n);
        d.Prod.CFOP = "3102";  // II even with zeros
        d.Imposto.ICMS.CST = TCSTIcms::cst41;
        d.Imposto.IPI.CST = TCstIpi::ipi53;
        d.Imposto.PIS.CST = TCSTPis::pis07;
        // Base and rate are filled because they open the group; a value without them writes
        // nothing, as PisStAndCofinsStGroups shows. The same holds for COFINSST below.
        d.Imposto.PISST.vBc = C("10");
        d.Imposto.PISST.pPis = C("1");
        d.Imposto.COFINS.CST = TCSTCofins::cof07;
        d.Imposto.COFINSST.vBC = C("10");
        d.Imposto.COFINSST.pCOFINS = C("1");
        // Runs after the common values so that a case can override them, as the expected ICMS case
        // does with the CST. Moved further up, its change would be overwritten.
        c.ajustar(n, d);
        const Saida s = Escrever(n);
        // Empty when the item has no imposto element. The loop then finds nothing, and the joined
        // list is "", the expectation of the suppressed cases.
        QString imposto = s.Grupo("imposto");
        QStringList filhos;
        // The ">" right after the name keeps inner tags such as PISAliq or IPITrib from counting
        // as groups, and keeps ICMS apart from ICMSUFDest.
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("<(ICMS|IPI|II|ISSQN|PIS|PISST|COFINS|COFINSST|"
                                              "ICMSUFDest)>"))
                .globalMatch(imposto);
        while (it.hasNext()) {
            const QString tag = it.next().captured(1);
            filhos << tag;
            const int fim = imposto.indexOf("</" + tag + ">");
            // Cuts the text so that it starts at the closing tag of the group just found. From
            // "<ICMS>...</ICMS><IPI>..." the rest is "</ICMS><IPI>...", and the next match is IPI,
            // because a closing tag does not fit the pattern.
            imposto = imposto.mid(fim);  // skip the group's own children
            // The old iterator still walks the uncut text, so a new search has to start on the
            // shortened one. Without it, the skipped content would be searched after all.
            it = QRegularExpression(QStringLiteral("<(ICMS|IPI|II|ISSQN|PIS|PISST|COFINS|"
                                                   "COFINSST|ICMSUFDest)>"))
                     .globalMatch(imposto);
        }
        // Joining with spaces checks presence, absence and order in one comparison. The case name
        // and the whole XML are printed on failure.
        EXPECT_EQ(filhos.join(' '), c.grupos) << c.nome << "\n" << s.xml.toStdString();
    }
}

TEST_F(GruposNFe, IpiGroup) {
    struct Caso {
        const char* nome;
        // The callback gets the writer as well as the tax, since some cases depend on an option,
        // and the document, since others depend on layout, model or print type.
        std::function<void(TNFe&, TIPI&, TNFeXmlWriter&)> ajustar;
        const char* esperado;  // empty: no IPI
    };
    const Caso casos[] = {
        {"non-taxed with the default option",
         [](TNFe&, TIPI& i, TNFeXmlWriter&) { i.CST = TCstIpi::ipi53; },
         "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"},
        {"non-taxed without the option",
         [](TNFe&, TIPI& i, TNFeXmlWriter& w) {
             // Same CST as the case before, with only the option turned off, so the difference
             // between the group and nothing comes from GerarTagIPIparaNaoTributado.
             i.CST = TCstIpi::ipi53;
             w.Opcoes().GerarTagIPIparaNaoTributado = false;
         },
         ""},
        {"taxed by rate, 4.00 without clEnq",
         [](TNFe&, TIPI& i, TNFeXmlWriter&) {
             // clEnq is filled but must not appear in layout 4.00. cEnq is left blank, so the
             // writer supplies 999.
             i.CST = TCstIpi::ipi50;
             i.clEnq = "ABC";
             i.vBC = C("100");
             i.pIPI = C("10");
             i.vIPI = C("10");
         },
         "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>10.0000</pIPI>"
         "<vIPI>10.00</vIPI></IPITrib></IPI>"},
        {"taxed by rate, 3.10 with clEnq",
         [](TNFe& n, TIPI& i, TNFeXmlWriter&) {
             // Setting the version here works because it is done before GerarXml. Under 3.10 clEnq
             // is written, and the item's own cEnq of 101 is kept instead of the default 999.
             n.infNFe.Versao = 3.1;
             i.CST = TCstIpi::ipi50;
             i.clEnq = "ABC";
             i.cEnq = "101";
             i.vBC = C("100");
             i.pIPI = C("10");
             i.vIPI = C("10");
         },
         "<IPI><clEnq>ABC</clEnq><cEnq>101</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC>"
         "<pIPI>10.0000</pIPI><vIPI>10.00</vIPI></IPITrib></IPI>"},
        {"taxed, every value zero and no framework",
         [](TNFe&, TIPI& i, TNFeXmlWriter&) { i.CST = TCstIpi::ipi00; }, ""},
        {"both forms: the unit form wins",
         [](TNFe&, TIPI& i, TNFeXmlWriter&) {
             // The amounts fit the unit form: 3 units at 1,5 give 4,5. Base 100 and rate 10 are
             // left out of the XML, and the clash is reported by alert O07.
             i.CST = TCstIpi::ipi99;
             i.vBC = C("100");
             i.pIPI = C("10");
             i.qUnid = C("3");
             i.vUnid = C("1,5");
             i.vIPI = C("4,5");
         },
         "<IPI><cEnq>999</cEnq><IPITrib><CST>99</CST><qUnid>3.0000</qUnid><vUnid>1.5000</vUnid>"
         "<vIPI>4.50</vIPI></IPITrib></IPI>"},
        {"NFC-e",
         [](TNFe& n, TIPI& i, TNFeXmlWriter&) {
             // The value is not zero, so an item with nothing to declare cannot explain the empty
             // result. Only the document's model changes here, as the writer's ModeloDF was set
             // before the callback ran.
             n.Ide.modelo = 65;
             i.CST = TCstIpi::ipi50;
             i.vIPI = C("1");
         },
         ""},
        {"simplified print type 2",
         [](TNFe& n, TIPI& i, TNFeXmlWriter&) {
             // The model stays 55. The print type alone is enough to leave the group out, again
             // with a value that is not zero.
             n.Ide.tpImp = TFxTipoImpressao::tiSimplificadoTipo2;
             i.CST = TCstIpi::ipi50;
             i.vIPI = C("1");
         },
         ""},
    };
    for (const Caso& c : casos) {
        TNFe n;
        TDetCollectionItem& d = Documento(n);
        // The lambda captures n and d by reference, so each case edits the very document the
        // writer was built on, just before it is written.
        const Saida s = Escrever(n, [&](TNFeXmlWriter& w) { c.ajustar(n, d.Imposto.IPI, w); });
        EXPECT_EQ(s.Grupo("IPI"), c.esperado) << c.nome;
        // When the default 999 is written, it must also be stored in the model, so that the
        // document in memory agrees with its XML.
        if (QString(c.esperado).contains("<cEnq>999</cEnq>")) {
            EXPECT_EQ(n.Det.Items(0).Imposto.IPI.cEnq, "999") << c.nome;
        }
        // The alert is expected exactly for the case whose name starts with "both". The case names
        // are therefore part of the test: renaming that one, or starting another with the same
        // word, changes the expectation.
        EXPECT_EQ(s.Alerta("O07|IPITrib|As TAG <vBC> e <pIPI> não podem ser informadas em "
                           "conjunto com as TAG <qUnid> e <vUnid>|IPI Tributável"),
                  QString(c.nome).startsWith("both"))
            << c.nome;
    }
}

TEST_F(GruposNFe, ImportTaxByCfop) {
    // The first pair spells out its type so that the element type of the list can be deduced; the
    // second one, in bare braces, is then converted to it.
    for (const auto& [cfop, esperado] :
         {std::pair<const char*, const char*>{"3102",
                                              "<II><vBC>0.00</vBC><vDespAdu>0.00"
                                              "</vDespAdu><vII>0.00</vII><vIOF>0.00"
                                              "</vIOF></II>"},
          {"5102", ""}}) {
        TNFe n;
        Documento(n).Prod.CFOP = cfop;
        // Neither item has import tax values. With CFOP 3102 the group is still written, all
        // zeros, and with 5102 it is left out, so here the CFOP decides and not the amounts.
        EXPECT_EQ(Escrever(n).Grupo("II"), esperado) << cfop;
    }
}

// PIS and COFINS share their shape: the children by CST, the NFC-e exception and the alert of
// an item carrying both forms.
TEST_F(GruposNFe, PisAndCofinsGroups) {
    // One case drives both taxes with matching codes, so a difference between the PIS and COFINS
    // groups shows up as a failure of one of the two comparisons.
    struct Caso {
        TCSTPis pis;
        TCSTCofins cofins;
        int modelo;
        // Which of the two ways of stating the tax is filled: base and rate, or quantity and
        // amount per unit. Setting both is the conflict that must raise the alerts.
        bool aliquota, quantidade;
        const char* pisEsperado;
        const char* cofinsEsperado;
    };
    // CST 01 with zero amounts is written in model 55 and left out in 65, while 07 is written in
    // 65 too. CST 99 has both forms filled and keeps the quantity one. With the empty CST nothing
    // is written even though base, rate and value are filled.
    const Caso casos[] = {
        {TCSTPis::pis01, TCSTCofins::cof01, 55, false, false,
         "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS>"
         "</PISAliq></PIS>",
         "<COFINS><COFINSAliq><CST>01</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS><vCOFINS>0.00"
         "</vCOFINS></COFINSAliq></COFINS>"},
        {TCSTPis::pis01, TCSTCofins::cof01, 65, false, false, "", ""},
        {TCSTPis::pis07, TCSTCofins::cof07, 65, false, false,
         "<PIS><PISNT><CST>07</CST></PISNT></PIS>",
         "<COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>"},
        {TCSTPis::pis03, TCSTCofins::cof03, 55, false, true,
         "<PIS><PISQtde><CST>03</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.5000</vAliqProd>"
         "<vPIS>1.00</vPIS></PISQtde></PIS>",
         "<COFINS><COFINSQtde><CST>03</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.5000"
         "</vAliqProd><vCOFINS>1.00</vCOFINS></COFINSQtde></COFINS>"},
        {TCSTPis::pis99, TCSTCofins::cof99, 55, true, true,
         "<PIS><PISOutr><CST>99</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.5000</vAliqProd>"
         "<vPIS>1.00</vPIS></PISOutr></PIS>",
         "<COFINS><COFINSOutr><CST>99</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.5000"
         "</vAliqProd><vCOFINS>1.00</vCOFINS></COFINSOutr></COFINS>"},
        {TCSTPis::pis49, TCSTCofins::cof49, 55, true, false,
         "<PIS><PISOutr><CST>49</CST><vBC>100.00</vBC><pPIS>1.0000</pPIS><vPIS>1.00</vPIS>"
         "</PISOutr></PIS>",
         "<COFINS><COFINSOutr><CST>49</CST><vBC>100.00</vBC><pCOFINS>1.0000</pCOFINS><vCOFINS>"
         "1.00</vCOFINS></COFINSOutr></COFINS>"},
        {TCSTPis::pisVazio, TCSTCofins::cofVazio, 55, true, false, "", ""},
    };
    for (const Caso& c : casos) {
        TNFe n;
        // The model goes in through Documento, so Escrever derives a matching ModeloDF for the
        // model 65 cases.
        TDetCollectionItem& d = Documento(n, 4.0, c.modelo);
        d.Imposto.PIS.CST = c.pis;
        d.Imposto.COFINS.CST = c.cofins;
        if (c.aliquota) {
            d.Imposto.PIS.vBC = d.Imposto.COFINS.vBC = C("100");
            d.Imposto.PIS.pPIS = d.Imposto.COFINS.pCOFINS = C("1");
        }
        if (c.quantidade) {
            d.Imposto.PIS.qBCProd = d.Imposto.COFINS.qBCProd = C("2");
            d.Imposto.PIS.vAliqProd = d.Imposto.COFINS.vAliqProd = C("0,5");
        }
        // Both forms give the same value with these numbers: 1 percent of 100 is 1, and 2 units at
        // 0,5 are also 1. So one expected value serves either form.
        if (c.aliquota || c.quantidade)
            d.Imposto.PIS.vPIS = d.Imposto.COFINS.vCOFINS = C("1");
        const Saida s = Escrever(n);
        const std::string nome = CSTPisToStr(c.pis).toStdString() + "/" + std::to_string(c.modelo);
        EXPECT_EQ(s.Grupo("PIS"), c.pisEsperado) << nome;
        EXPECT_EQ(s.Grupo("COFINS"), c.cofinsEsperado) << nome;
        const bool ambas = c.aliquota && c.quantidade;
        // Compared with a flag instead of only looking for the alert, so the cases with a single
        // form also prove that it is not raised.
        EXPECT_EQ(s.Alerta("Q05|PISOutr|As TAG <vBC> e <pPIS> não podem ser informadas em "
                           "conjunto com as TAG <qBCProd> e <vAliqProd>|Grupo PIS outras "
                           "operações"),
                  ambas)
            << nome;
        // The COFINS alert carries the PIS group's description, as the layout has it.
        EXPECT_EQ(s.Alerta("S05|COFINSOutr|As TAG <vBC> e <pCOFINS> não podem ser informadas "
                           "em conjunto com as TAG <qBCProd> e <vAliqProd>|Grupo PIS outras "
                           "operações"),
                  ambas)
            << nome;
    }
}

TEST_F(GruposNFe, PisStAndCofinsStGroups) {
    // The value has its own flag because it must not open the group by itself: the first case
    // fills only vPIS and vCOFINS and expects nothing.
    struct Caso {
        const char* nome;
        double versao;
        bool aliquota, quantidade, valor;
        TIndSomaPISST soma;
        const char* pis;
        const char* cofins;
    };
    const Caso casos[] = {
        {"only the value", 4.0, false, false, true, TIndSomaPISST::ispNenhum, "", ""},
        {"rate form with the sum indicator", 4.0, true, false, true, TIndSomaPISST::ispPISSTCompoe,
         "<PISST><vBC>10.00</vBC><pPIS>1.0000</pPIS><vPIS>0.10</vPIS><indSomaPISST>1"
         "</indSomaPISST></PISST>",
         "<COFINSST><vBC>10.00</vBC><pCOFINS>1.0000</pCOFINS><vCOFINS>0.10</vCOFINS>"
         "<indSomaCOFINSST>1</indSomaCOFINSST></COFINSST>"},
        {"rate form without the sum indicator", 4.0, true, false, true, TIndSomaPISST::ispNenhum,
         "<PISST><vBC>10.00</vBC><pPIS>1.0000</pPIS><vPIS>0.10</vPIS></PISST>",
         "<COFINSST><vBC>10.00</vBC><pCOFINS>1.0000</pCOFINS><vCOFINS>0.10</vCOFINS></COFINSST>"},
        {"both forms, 3.10", 3.1, true, true, true, TIndSomaPISST::ispPISSTCompoe,
         "<PISST><qBCProd>5.0000</qBCProd><vAliqProd>0.0200</vAliqProd><vPIS>0.10</vPIS></PISST>",
         "<COFINSST><qBCProd>5.0000</qBCProd><vAliqProd>0.0200</vAliqProd><vCOFINS>0.10"
         "</vCOFINS></COFINSST>"},
    };
    for (const Caso& c : casos) {
        TNFe n;
        TDetCollectionItem& d = Documento(n, c.versao);
        TPISST& p = d.Imposto.PISST;
        TCOFINSST& f = d.Imposto.COFINSST;
        if (c.aliquota) {
            // 1 percent of 10 is 0,10, and 5 units at 0,02 are 0,10 as well, so the value set
            // below fits both forms.
            p.vBc = f.vBC = C("10");
            p.pPis = f.pCOFINS = C("1");
        }
        if (c.quantidade) {
            p.qBCProd = f.qBCProd = C("5");
            p.vAliqProd = f.vAliqProd = C("0,02");
        }
        if (c.valor)
            p.vPIS = f.vCOFINS = C("0,1");
        p.indSomaPISST = c.soma;
        // The two taxes use separate enums for the sum indicator, so the COFINS one is derived
        // from the case's PIS one. The 3.10 case sets both and expects neither in the XML: that
        // layout leaves the indicators out.
        f.indSomaCOFINSST = c.soma == TIndSomaPISST::ispNenhum
                                ? TIndSomaCOFINSST::iscNenhum
                                : TIndSomaCOFINSST::iscCOFINSSTCompoe;
        const Saida s = Escrever(n);
        EXPECT_EQ(s.Grupo("PISST"), c.pis) << c.nome;
        EXPECT_EQ(s.Grupo("COFINSST"), c.cofins) << c.nome;
        const bool ambas = c.aliquota && c.quantidade;
        EXPECT_EQ(s.Alerta("R01|PISST|As TAG <vBC> e <pPIS> não podem ser informadas em conjunto "
                           "com as TAG <qBCProd> e <vAliqProd>|Grupo PIS outras operações"),
                  ambas)
            << c.nome;
        // The COFINS alert has its own description here, whereas the PIS one above shares the text
        // used for PISOutr.
        EXPECT_EQ(s.Alerta("T01|COFINSST|As TAG <vBC> e <pCOFINS> não podem ser informadas em "
                           "conjunto com as TAG <qBCProd> e <vAliqProd>|Grupo de COFINS "
                           "Substituição Tributária"),
                  ambas)
            << c.nome;
    }
}

TEST_F(GruposNFe, ServiceTaxByLayout) {
    // A null esperado marks a case that looks only at the alerts. alertaLista tells whether the
    // service code must be reported, which here happens for 99.99 with the list check turned on.
    struct Caso {
        double versao;
        const char* lista;
        bool validarLista;
        const char* esperado;
        bool alertaLista;
    };
    // Layouts 3.10 and 4.00 give the same group. In 2.00 the rate has two decimals instead of
    // four, and cSitTrib stands in place of indISS and indIncentivo.
    const Caso casos[] = {
        {4.0, "14.01", false,
         "<ISSQN><vBC>0.00</vBC><vAliq>0.0000</vAliq><vISSQN>0.00</vISSQN><cMunFG>0000000"
         "</cMunFG><cListServ>14.01</cListServ><indISS>1</indISS><indIncentivo>2</indIncentivo>"
         "</ISSQN>",
         false},
        {4.0, "99.99", true, nullptr, true},
        {4.0, "14.01", true, nullptr, false},
        {3.1, "14.01", false,
         "<ISSQN><vBC>0.00</vBC><vAliq>0.0000</vAliq><vISSQN>0.00</vISSQN><cMunFG>0000000"
         "</cMunFG><cListServ>14.01</cListServ><indISS>1</indISS><indIncentivo>2</indIncentivo>"
         "</ISSQN>",
         false},
        {2.0, "1401", false,
         "<ISSQN><vBC>0.00</vBC><vAliq>0.00</vAliq><vISSQN>0.00</vISSQN><cMunFG>0000000"
         "</cMunFG><cListServ>1401</cListServ><cSitTrib>N</cSitTrib></ISSQN>",
         false},
    };
    for (const Caso& c : casos) {
        TNFe n;
        TDetCollectionItem& d = Documento(n, c.versao);
        TISSQN& s = d.Imposto.ISSQN;
        s.cListServ = c.lista;
        s.indIncentivo = TindIncentivo::iiNao;
        // Filled only for the layout that writes the field, the 2.00 case here.
        if (c.versao < 3.0)
            s.cSitTrib = TISSQNcSitTrib::ISSQNcSitTribNORMAL;
        const Saida r = Escrever(
            n, [&](TNFeXmlWriter& w) { w.Opcoes().ValidarListaServicos = c.validarLista; });
        // Skips the comparison for the alert-only cases, whose expected text is a null pointer.
        if (c.esperado) {
            EXPECT_EQ(r.Grupo("ISSQN"), c.esperado) << c.versao << " " << c.lista;
        }
        // The municipality is not filled in these cases. It is written as seven zeros and reported
        // each time, whether or not the list check is on.
        EXPECT_TRUE(r.Alerta("U05|cMunFG|Conteúdo inválido|Código do Município FG"));
        EXPECT_EQ(r.Alerta("U06|cListServ|Conteúdo inválido|Lista Prestação de Serviços"),
                  c.alertaLista)
            << c.versao << " " << c.lista;
    }
}

TEST_F(GruposNFe, DestinationStatePartitionReturnedTaxObservationsAndPresumedCredits) {
    for (const double versao : {3.1, 4.0}) {
        TNFe n;
        TDetCollectionItem& d = Documento(n, versao);
        TICMSUFDest& u = d.Imposto.ICMSUFDest;
        // Both bases are filled under both layouts, but the FCP base may be written only from
        // 4.00; fcp below holds that difference.
        u.vBCUFDest = u.vBCFCPUFDest = C("100");
        u.pFCPUFDest = C("2");
        u.pICMSUFDest = C("18");
        u.pICMSInter = C("12");
        // The figures fit together: the rates differ by 18 - 12 = 6 points, which on a base of 100
        // is 6, and a share of 100 percent leaves all of it to the destination state. The FCP is 2
        // percent of 100, so 2.
        u.pICMSInterPart = C("100");
        u.vFCPUFDest = C("2");
        u.vICMSUFDest = C("6");
        // The percentage alone opens impostoDevol. The returned IPI value is not set and is
        // written as 0.00.
        d.pDevol = C("100");
        // Longer than the field allows. The writer reports it with VA03 but does not cut it: the
        // expected obsItem below has all 25 characters.
        d.obsCont.xCampo = QString(25, QLatin1Char('c'));
        d.obsCont.xTexto = "TEXTO";
        d.obsFisco.xCampo = "SO O CAMPO";  // no text: no obsFisco
        // One more than the limit of 4. Under 4.00 all five are written and the excess is only
        // reported; under 3.10 the group is not written and there is no alert.
        for (int i = 0; i < 5; ++i) {
            TCredPresumidoCollectionItem& c = d.Prod.CredPresumido.New();
            c.cCredPresumido = "SP123456";
            c.pCredPresumido = 1.5;
            c.vCredPresumido = 2;
        }
        const Saida s = Escrever(n);
        const QString fcp = versao >= 4.0 ? "<vBCFCPUFDest>100.00</vBCFCPUFDest>" : "";
        EXPECT_EQ(s.Grupo("ICMSUFDest"),
                  "<ICMSUFDest><vBCUFDest>100.00</vBCUFDest>" + fcp +
                      "<pFCPUFDest>2.0000</pFCPUFDest><pICMSUFDest>18.0000</pICMSUFDest>"
                      "<pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart>"
                      "<vFCPUFDest>2.00</vFCPUFDest><vICMSUFDest>6.00</vICMSUFDest>"
                      "<vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>")
            << versao;
        EXPECT_EQ(s.Grupo("impostoDevol"),
                  "<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>0.00</vIPIDevol></IPI>"
                  "</impostoDevol>");
        EXPECT_EQ(s.Grupo("obsItem"), "<obsItem><obsCont xCampo=\"" + QString(25, 'c') +
                                          "\"><xTexto>TEXTO</xTexto></obsCont></obsItem>");
        EXPECT_TRUE(
            s.Alerta("VA03|xCampo|Tamanho maior que o máximo permitido|Identificação do "
                     "Campo"));
        EXPECT_EQ(s.xml.count("<gCred>"), versao >= 4.0 ? 5 : 0);
        // filter keeps the lines that contain the text, so its size also shows that the alert
        // comes once for the item and not once for each surplus entry.
        EXPECT_EQ(
            s.alertas.filter("I05g|gCred|" + kMaximo + "4|Quantidade de Documento Fiscal").size(),
            versao >= 4.0 ? 1 : 0);
        if (versao >= 4.0) {
            EXPECT_EQ(s.Grupo("gCred"),
                      "<gCred><cCredPresumido>SP123456</cCredPresumido><pCredPresumido>1.5000"
                      "</pCredPresumido><vCredPresumido>2.00</vCredPresumido></gCred>");
        }
    }
}

// The product: "SEM GTIN" by issue day, the GTIN check, the homologation name, CEST by layout.
TEST_F(GruposNFe, ProductCodesNamesAndLayoutBranches) {
    struct Caso {
        const char* nome;
        double versao;
        QDate emissao;
        int modelo;
        const char* cEAN;
        const char* cEANEsperado;
        bool alertaGTIN;
    };
    // The day limit is strict: an empty code becomes "SEM GTIN" on 2 December 2018 but stays empty
    // on the 1st. Layout 3.10 leaves it empty even for a 2026 date.
    const Caso casos[] = {
        {"after 1 December 2018", 4.0, QDate(2018, 12, 2), 55, "", "SEM GTIN", false},
        {"on 1 December 2018", 4.0, QDate(2018, 12, 1), 55, "", "", false},
        {"layout 3.10", 3.1, QDate(2026, 3, 2), 55, "", "", false},
        {"wrong check digit", 4.0, QDate(2026, 3, 2), 55, "7891234567890", "7891234567890", true},
        {"right check digit", 4.0, QDate(2026, 3, 2), 65, "7891234567895", "7891234567895", false},
    };
    for (const Caso& c : casos) {
        TNFe n;
        TDetCollectionItem& d = Documento(n, c.versao, c.modelo);
        // Replaces the date set by Documento, since the first two cases differ only in the issue
        // day. Noon again, to stay clear of midnight.
        n.Ide.dEmi = DateToTDateTime(c.emissao) + 0.5;
        n.Ide.tpAmb = TFxTipoAmbiente::taHomologacao;
        // The check digit of 789123456789 is worked out with weights 1 and 3 from the left: 36
        // from the odd places plus 3 x 33 = 99 from the even ones is 135, and 5 more reach 140. So
        // the code ending in 5 is right and the one ending in 0 is reported.
        d.Prod.cEAN = c.cEAN;
        d.Prod.xProd = "PRODUTO UM";
        // Stored with dots and expected without them, as 0100300.
        d.Prod.CEST = "01.003.00";
        d.Prod.vUnCom = 1.5;
        // A second item is needed to show that the replacement name stops at the first one:
        // PRODUTO DOIS has to survive in all the cases.
        TDetCollectionItem& segundo = n.Det.New();
        segundo.Prod.nItem = 2;
        segundo.Prod.xProd = "PRODUTO DOIS";
        const Saida s = Escrever(n);
        EXPECT_TRUE(s.xml.contains(QStringLiteral("<cEAN>%1</cEAN>").arg(c.cEANEsperado)))
            << c.nome << "\n"
            << s.xml.toStdString();
        // The text written is also stored in the item, so "SEM GTIN" replaces the empty code in
        // the model. A wrong code is kept as it is and only reported.
        EXPECT_EQ(n.Det.Items(0).Prod.cEAN, c.cEANEsperado) << c.nome;
        EXPECT_EQ(s.Alerta("I03|cEAN|Conteúdo inválido|Código de Barra do Item"), c.alertaGTIN)
            << c.nome;
        // An empty cEAN still gets its tag, but must not raise the alert for a missing value.
        EXPECT_FALSE(s.alertas.filter("|cEAN|Nenhum valor").size()) << c.nome;
        // The homologation name goes only to the first item of an NFC-e.
        EXPECT_EQ(s.xml.contains("<xProd>NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM "
                                 "VALOR FISCAL</xProd>"),
                  c.modelo == 65)
            << c.nome;
        EXPECT_TRUE(s.xml.contains("<xProd>PRODUTO DOIS</xProd>"));
        EXPECT_TRUE(s.xml.contains(c.versao >= 4.0 ? "<CEST>0100300</CEST><cBenef>"
                                                   : "<CEST>0100300</CEST><CFOP>") ||
                    s.xml.contains("<CEST>0100300</CEST><CFOP>"))
            << c.nome;
        EXPECT_TRUE(s.xml.contains(c.versao >= 2.0 ? "<vUnCom>1.5000000000</vUnCom>"
                                                   : "<vUnCom>1.5000</vUnCom>"));
    }
}

TEST_F(GruposNFe, ProductSpecificGroups) {
    {
        // A vehicle without chassis writes nothing.
        TNFe n;
        TDetCollectionItem& d = Documento(n);
        d.Prod.veicProd.xCor = "BRANCO";
        d.Prod.veicProd.anoFab = 2026;
        EXPECT_FALSE(Escrever(n).xml.contains("veicProd"));
    }
    {
        // Medicines: one per item from 4.00.
        TNFe n;
        TDetCollectionItem& d = Documento(n);
        // Two entries where 4.00 allows one: both are written and K01 reports the excess. The
        // batch is filled to show that this layout leaves it out.
        for (int i = 0; i < 2; ++i) {
            TMedCollectionItem& m = d.Prod.med.New();
            m.cProdANVISA = "1234567890123";
            m.vPMC = C("10");
            m.nLote = "NAO SAI EM 4.00";
        }
        const Saida s = Escrever(n);
        EXPECT_EQ(s.xml.count("<med><cProdANVISA>1234567890123</cProdANVISA><vPMC>10.00</vPMC>"
                              "</med>"),
                  2);
        EXPECT_TRUE(s.Alerta("K01|med|" + kMaximo + "1|Numero do item"));
    }
    {
        // Liquefied gas: a share of exactly 100 with two decimals; 45.5 with four.
        TNFe n;
        TDetCollectionItem& d = Documento(n);
        TComb& c = d.Prod.comb;
        c.cProdANP = 210203001;
        c.descANP = "GLP";
        c.pGLP = C("100");
        c.pGNn = C("45,5");
        // A zero share is still written, with four decimals, inside a group that the other fields
        // have opened.
        c.pGNi = C("0");
        // Not a Brazilian state. The writer puts it in the XML unchanged and reports it with L120.
        c.UFcons = "XX";
        EXPECT_EQ(Escrever(n).Grupo("comb"),
                  "<comb><cProdANP>210203001</cProdANP><descANP>GLP</descANP><pGLP>100.00</pGLP>"
                  "<pGNn>45.5000</pGNn><pGNi>0.0000</pGNi><UFCons>XX</UFCons></comb>");
        EXPECT_TRUE(Escrever(n).Alerta("L120|UFcons|Conteúdo inválido|Sigla da UF de consumo"));
    }
    {
        // Fuel in layout 2.00 with ICMS values: the old branch.
        TNFe n;
        // This document has version 1.10. The same kind of ICMS base in a 2.0 document no longer
        // opens ICMSComb, as the last fuel case in ItemNumbersImportExportAndFuelOf200 shows.
        TDetCollectionItem& d = Documento(n, 1.10);
        TComb& c = d.Prod.comb;
        c.cProdANP = 320102001;
        c.pMixGN = C("1");
        c.UFcons = "SP";
        c.ICMS.vBCICMS = C("100");
        c.ICMS.vICMS = C("18");
        // Naming the state is enough to open ICMSCons, with its unset amounts as zeros. RJ is the
        // state written there; the SP set on the fuel itself does not appear in this branch.
        c.ICMSCons.UFcons = "RJ";
        EXPECT_EQ(Escrever(n).Grupo("comb"),
                  "<comb><cProdANP>320102001</cProdANP><pMixGN>1.0000</pMixGN><ICMSComb>"
                  "<vBCICMS>100.00</vBCICMS><vICMS>18.00</vICMS><vBCICMSST>0.00</vBCICMSST>"
                  "<vICMSST>0.00</vICMSST></ICMSComb><ICMSCons><vBCICMSSTCons>0.00"
                  "</vBCICMSSTCons><vICMSSTCons>0.00</vICMSSTCons><UFCons>RJ</UFCons></ICMSCons>"
                  "</comb>");
    }
    {
        // Product identification with only the automotive flag.
        TNFe n;
        // One indicator is enough to open the group, and the unset fields leave no empty tags
        // behind.
        Documento(n).Prod.identProd.indAutomotor = TIndicadorEx::tieSim;
        EXPECT_EQ(Escrever(n).Grupo("identProd"),
                  "<identProd><indAutomotor>1</indAutomotor></identProd>");
    }
}

TEST_F(GruposNFe, TotalsByLayoutAndOpeningRules) {
    {
        // A document with no totals filled still gets the complete ICMSTot, zeros included, while
        // ISSQNtot, retTrib and the monophase amounts stay out.
        TNFe n;
        Documento(n);
        EXPECT_EQ(Escrever(n).Grupo("total"),
                  "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00"
                  "</vICMSDeson><vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00"
                  "</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>0.00</vProd><vFrete>0.00</vFrete>"
                  "<vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
                  "<vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>"
                  "0.00</vOutro><vNF>0.00</vNF></ICMSTot></total>");
    }
    // The versions stand on either side of the point where vFCPUFDest begins: 3.0 leaves it out
    // and 3.1 writes it. vFCP and vICMSMono are filled as well, to show that neither layout writes
    // them.
    for (const double versao : {3.0, 3.1}) {
        TNFe n;
        Documento(n, versao);
        n.Total.ICMSTot.vFCPUFDest = C("1");
        n.Total.ICMSTot.vFCP = C("1");
        n.Total.ICMSTot.vICMSMono = C("1");
        const QString total = Escrever(n).Grupo("total");
        EXPECT_EQ(total.contains("<vICMSDeson>0.00</vICMSDeson><vFCPUFDest>1.00</vFCPUFDest>"),
                  versao >= 3.1);
        EXPECT_FALSE(total.contains("<vFCP>") || total.contains("vICMSMono") ||
                     total.contains("vIPIDevol") || total.contains("vFCPST"));
    }
    // iss and ret are the expected groups, empty for none. The alerts listed must be present;
    // others are not looked at.
    struct Caso {
        double versao;
        std::function<void(TTotal&)> ajustar;
        const char* iss;
        const char* ret;
        QStringList alertas;
    };
    // In 4.00 a service total without its date writes an empty dCompet and reports it, while 3.0
    // writes neither. A deduction alone does not open ISSQNtot. A negative retention does not open
    // retTrib, though it is written once another value has opened it.
    const Caso casos[] = {
        {4.0,
         [](TTotal& t) {
             t.ISSQNtot.vServ = C("100");
             t.ISSQNtot.cRegTrib = TRegTribISSQN::RTISSSociedadeProfissionais;
         },
         "<ISSQNtot><vServ>100.00</vServ><dCompet></dCompet><cRegTrib>3</cRegTrib></ISSQNtot>",
         "",
         {"W22a|dCompet|Nenhum valor informado|Data da Prestação do Serviço"}},
        {3.0,
         [](TTotal& t) { t.ISSQNtot.vServ = C("100"); },
         "<ISSQNtot><vServ>100.00</vServ></ISSQNtot>",
         "",
         {}},
        {4.0, [](TTotal& t) { t.ISSQNtot.vDeducao = C("5"); }, "", "", {}},
        {4.0,
         [](TTotal& t) {
             t.retTrib.vBCIRRF = C("50");
             t.retTrib.vRetPIS = C("-1");  // opened by another value: written
         },
         "",
         "<retTrib><vRetPIS>-1.00</vRetPIS><vBCIRRF>50.00</vBCIRRF></retTrib>",
         {}},
        {4.0, [](TTotal& t) { t.retTrib.vRetPIS = C("-1"); }, "", "", {}},
    };
    for (const Caso& c : casos) {
        TNFe n;
        Documento(n, c.versao);
        c.ajustar(n.Total);
        const Saida s = Escrever(n);
        EXPECT_EQ(s.Grupo("ISSQNtot"), c.iss);
        EXPECT_EQ(s.Grupo("retTrib"), c.ret);
        for (const QString& a : c.alertas)
            EXPECT_TRUE(s.Alerta(a)) << a.toStdString();
    }
    // The tax reform totals only follow an item group written in the same run.
    {
        TNFe n;
        TDetCollectionItem& d = Documento(n);
        // The total is filled before both runs, so the only thing that changes between them is the
        // item's own group.
        n.Total.IBSCBSTot.vBCIBSCBS = C("100");
        EXPECT_FALSE(Escrever(n).xml.contains("IBSCBSTot"));
        // The CST and the classification code give the item its group. The total then follows
        // ICMSTot directly.
        d.Imposto.IBSCBS.CST = TCSTIBSCBS::cst000;
        d.Imposto.IBSCBS.cClassTrib = "000001";
        EXPECT_TRUE(Escrever(n).xml.contains("</ICMSTot><IBSCBSTot><vBCIBSCBS>100.00"));
    }
    TNFe n;
    Documento(n);
    n.Total.vProdLiqTot = 1234.5;
    n.Total.vNFTot = 1234.5;
    const QString total = Escrever(n).Grupo("total");
    // The two amounts frame the totals: vProdLiqTot comes before ICMSTot and vNFTot after it, so
    // startsWith and endsWith fix both places.
    EXPECT_TRUE(total.startsWith("<total><vProdLiqTot>1234.50</vProdLiqTot><ICMSTot>"));
    EXPECT_TRUE(total.endsWith("</ICMSTot><vNFTot>1234.50</vNFTot></total>"));
}

TEST_F(GruposNFe, TransportGroups) {
    {
        // An untouched transport group still writes modFrete, with 0 as its default.
        TNFe n;
        Documento(n);
        EXPECT_EQ(Escrever(n).Grupo("transp"), "<transp><modFrete>0</modFrete></transp>");
    }
    TNFe n;
    Documento(n);
    TTransp& t = n.Transp;
    t.modFrete = TModalidadeFrete::mfContaDestinatario;
    t.Transporta.UF = "XX";
    t.Transporta.IE = "ISENTO";
    // The municipality alone opens retTransp. The unset amounts come out as zeros, and the missing
    // CFOP as an empty tag with alert X16.
    t.retTransp.cMunFG = 3550308;
    t.veicTransp.placa = "ABC1D23";
    t.veicTransp.UF = "SP";
    // One more trailer than the limit of 5. All six are written, and a single alert reports the
    // excess.
    for (int i = 0; i < 6; ++i)
        t.Reboque.New().placa = QStringLiteral("REB%1A00").arg(i);
    t.vagao = "VG1";
    // The volume has nothing but seals. Its unset quantity is written as 0, and each seal gets a
    // lacres element of its own.
    TVolCollectionItem& v = t.Vol.New();
    v.Lacres.New().nLacre = "1";
    v.Lacres.New().nLacre = "2";
    const Saida s = Escrever(n);
    EXPECT_EQ(s.Grupo("transporta"), "<transporta><IE>ISENTO</IE><UF>XX</UF></transporta>");
    EXPECT_TRUE(s.Alerta("X10|UF|Conteúdo inválido|Sigla da UF"));
    EXPECT_EQ(s.Grupo("retTransp"),
              "<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>0.00</pICMSRet>"
              "<vICMSRet>0.00</vICMSRet><CFOP></CFOP><cMunFG>3550308</cMunFG></retTransp>");
    EXPECT_TRUE(s.Alerta("X16|CFOP|Nenhum valor informado|CFOP"));
    EXPECT_EQ(s.xml.count("<reboque>"), 6);
    EXPECT_EQ(s.alertas.filter("X22|reboque|" + kMaximo + "5|Reboque").size(), 1);
    EXPECT_TRUE(
        s.xml.contains("</reboque><vagao>VG1</vagao><vol><qVol>0</qVol><lacres><nLacre>1"
                       "</nLacre></lacres><lacres><nLacre>2</nLacre></lacres></vol>"));
}

TEST_F(GruposNFe, BillingByLayoutAndOption) {
    // fat tells whether the invoice part is filled; an instalment with only its amount is added in
    // all the cases.
    struct Caso {
        double versao;
        bool obrigatorios;
        bool fat;
        const char* esperado;
    };
    // The option decides whether unset invoice amounts are written as zeros or left out. In 4.00
    // the missing number and due date of the instalment leave empty tags; in 3.10 they leave none.
    const Caso casos[] = {
        {4.0, true, true,
         "<cobr><fat><nFat>1</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc><vLiq>0.00</vLiq></fat>"
         "<dup><nDup></nDup><dVenc></dVenc><vDup>10.00</vDup></dup></cobr>"},
        {4.0, false, true,
         "<cobr><fat><nFat>1</nFat></fat><dup><nDup></nDup><dVenc></dVenc><vDup>10.00</vDup>"
         "</dup></cobr>"},
        {3.1, true, false, "<cobr><dup><vDup>10.00</vDup></dup></cobr>"},
    };
    for (const Caso& c : casos) {
        TNFe n;
        Documento(n, c.versao);
        if (c.fat)
            n.Cobr.Fat.nFat = "1";
        n.Cobr.Dup.New().vDup = C("10");
        const Saida s = Escrever(
            n, [&](TNFeXmlWriter& w) { w.Opcoes().CamposFatObrigatorios = c.obrigatorios; });
        EXPECT_EQ(s.Grupo("cobr"), c.esperado) << c.versao << c.obrigatorios;
    }
}

TEST_F(GruposNFe, PaymentEntriesCardsAndIntermediary) {
    TNFe n;
    Documento(n);
    // Only the amount is set, and the entry comes out with payment type 01, so this pins the
    // model's default.
    TpagCollectionItem& nova = n.pag.New();  // fresh from the model
    nova.vPag = C("1");
    TpagCollectionItem& semCard = n.pag.New();
    semCard.tPag = TTipoPagamento::fpCartaoCredito;
    semCard.tBand = TBandeiraCartao::bcVisa;  // no integration type: no card
    semCard.cAut = "X";
    // Written outside the card group, so it appears although this entry has no card. It also calls
    // for UFPag, which is missing and comes out as an empty tag with alert YA03d.
    semCard.CNPJPag = "11222333000181";
    TpagCollectionItem& card = n.pag.New();
    card.tPag = TTipoPagamento::fpCartaoDebito;
    // The integration type is what opens card; the brand and authorisation code of the entry
    // before were dropped for lack of it.
    card.tpIntegra = TtpIntegra::tiPagIntegrado;
    card.CNPJ = "11222333000181";
    card.CNPJReceb = "11222333000181";
    card.idTermPag = "T1";
    // The identifier alone opens infIntermed. The missing CNPJ is then written as an empty tag and
    // reported with YB02.
    n.infIntermed.idCadIntTran = "LOJA1";
    const Saida s = Escrever(n);
    EXPECT_EQ(s.Grupo("pag"),
              "<pag><detPag><tPag>01</tPag><vPag>1.00</vPag></detPag><detPag><tPag>03</tPag>"
              "<vPag>0.00</vPag><CNPJPag>11222333000181</CNPJPag><UFPag></UFPag></detPag>"
              "<detPag><tPag>04</tPag><vPag>0.00</vPag><card><tpIntegra>1</tpIntegra><CNPJ>"
              "11222333000181</CNPJ><CNPJReceb>11222333000181</CNPJReceb><idTermPag>T1"
              "</idTermPag></card></detPag></pag>");
    EXPECT_TRUE(
        s.Alerta("YA03d|UFPag|Nenhum valor informado|UF do CNPJ do estabelecimento onde "
                 "o pagamento foi processado/transacionado/recebido"));
    EXPECT_EQ(s.Grupo("infIntermed"),
              "<infIntermed><CNPJ></CNPJ><idCadIntTran>LOJA1</idCadIntTran></infIntermed>");
    EXPECT_TRUE(s.Alerta("YB02|CNPJ|Nenhum valor informado|CNPJ do Intermediador da Transação"));
    // With the three entries above this makes 103, past the limit of 100. The alert has an empty
    // description, so its line ends in a bar.
    for (int i = 0; i < 100; ++i)
        n.pag.New();
    EXPECT_TRUE(Escrever(n).Alerta("YA01|pag|" + kMaximo + "100|"));
    n.infNFe.Versao = 3.1;
    n.Ide.modelo = 65;
    EXPECT_FALSE(Escrever(n).xml.contains("infIntermed"));
}

TEST_F(GruposNFe, AdditionalInformationExportPurchaseAndSugarCane) {
    {
        TNFe n;
        Documento(n);
        // Text made only of spaces counts as empty, so the group is not opened. The dispatch place
        // by itself does not open exporta either.
        n.InfAdic.infAdFisco = "   ";
        n.InfAdic.infCpl = " ";
        n.exporta.xLocDespacho = "SO O DESPACHO";
        EXPECT_FALSE(Escrever(n).xml.contains("<infAdic>"));
        EXPECT_FALSE(Escrever(n).xml.contains("<exporta>"));
    }
    TNFe n;
    Documento(n);
    // Eleven notes against a limit of 10: all are written, with one alert for the excess. The
    // first has a name that is too long and the others have none, so one loop covers both ZO5
    // alerts.
    for (int i = 0; i < 11; ++i) {
        TobsContCollectionItem& o = n.InfAdic.obsCont.New();
        o.xCampo = i == 0 ? QString(25, QLatin1Char('x')) : QString();
        o.xTexto = "T";
    }
    // Left without a name on purpose: the attribute is written empty and ZO8 reports it.
    TobsFiscoCollectionItem& f = n.InfAdic.obsFisco.New();
    f.xTexto = "F";
    TprocRefCollectionItem& p = n.InfAdic.procRef.New();
    p.nProc = "123";
    p.indProc = TIndicadorProcesso::ipSEFAZ;
    n.exporta.UFSaidaPais = "SP";
    n.exporta.xLocExporta = "SANTOS";
    n.compra.xPed = "P1";
    // The harvest and one day are filled; the unset totals are still written, quantities with ten
    // decimals and amounts with two.
    n.cana.safra = "2026";
    TForDiaCollectionItem& dia = n.cana.fordia.New();
    dia.dia = 5;
    dia.qtde = C("1");
    const Saida s = Escrever(n);
    // The space after the name counts the elements that carry an attribute.
    EXPECT_EQ(s.xml.count("<obsCont "), 11);
    EXPECT_TRUE(s.xml.contains("<obsCont xCampo=\"" + QString(25, 'x') + "\">"));
    EXPECT_EQ(s.alertas.filter("Z04|obsCont|" + kMaximo + "10|").size(), 1);
    EXPECT_TRUE(
        s.Alerta("ZO5|xCampo|Tamanho maior que o máximo permitido|Identificação do "
                 "Campo"));
    EXPECT_TRUE(s.Alerta("ZO5|xCampo|Nenhum valor informado|Identificação do Campo"));
    EXPECT_TRUE(s.Alerta("ZO8|xCampo|Nenhum valor informado|Identificação do Campo"));
    EXPECT_TRUE(
        s.xml.contains("<obsFisco xCampo=\"\"><xTexto>F</xTexto></obsFisco><procRef>"
                       "<nProc>123</nProc><indProc>0</indProc></procRef></infAdic>"));
    EXPECT_EQ(s.Grupo("exporta"),
              "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>SANTOS</xLocExporta></exporta>");
    EXPECT_EQ(s.Grupo("compra"), "<compra><xPed>P1</xPed></compra>");
    EXPECT_EQ(s.Grupo("cana"),
              "<cana><safra>2026</safra><forDia dia=\"5\"><qtde>1.0000000000</qtde></forDia>"
              "<qTotMes>0.0000000000</qTotMes><qTotAnt>0.0000000000</qTotAnt><qTotGer>"
              "0.0000000000</qTotGer><vFor>0.00</vFor><vTotDed>0.00</vTotDed><vLiqFor>0.00"
              "</vLiqFor></cana>");

    // Before 3.10 the export group has its older tags.
    TNFe antigo;
    Documento(antigo, 3.0);
    antigo.exporta.UFembarq = "SP";
    antigo.exporta.xLocEmbarq = "SANTOS";
    // Filled to show that the older layout ignores it: only UFEmbarq and xLocEmbarq may appear.
    antigo.exporta.UFSaidaPais = "RJ";
    EXPECT_EQ(Escrever(antigo).Grupo("exporta"),
              "<exporta><UFEmbarq>SP</UFEmbarq><xLocEmbarq>SANTOS</xLocEmbarq></exporta>");
}

TEST_F(GruposNFe, TechnicalContactWithAndWithoutCsrt) {
    // Computes the expected hash apart from the writer: SHA-1 over the Latin-1 bytes, then Base64
    // of the raw digest and not of its hexadecimal text.
    const auto hash = [](const QString& texto) {
        const QByteArray dados = texto.toLatin1();
        unsigned char digest[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(dados.constData()),
             static_cast<size_t>(dados.size()), digest);
        // Room to spare: 20 digest bytes become 28 Base64 characters, and EVP_EncodeBlock adds a
        // terminating zero that its returned length does not count.
        unsigned char b64[64];
        const int k = EVP_EncodeBlock(b64, digest, SHA_DIGEST_LENGTH);
        return QString::fromLatin1(reinterpret_cast<const char*>(b64), k);
    };
    const QString csrt = "CSRT-SECRETO-123";
    QStringList hashes;
    // Two note numbers give two access keys, which the comparison after the loop needs.
    for (const int nNF : {1, 2}) {
        TNFe n;
        Documento(n);
        n.Ide.nNF = nNF;
        // The punctuation of the CNPJ is removed in the XML, while the phone number keeps its own
        // as typed.
        n.infRespTec.CNPJ = "11.222.333/0001-81";
        n.infRespTec.xContato = "FULANO";
        n.infRespTec.email = "a@example.com";
        n.infRespTec.fone = "(11) 3333-4444";
        const Saida sem = Escrever(n);
        EXPECT_EQ(sem.Grupo("infRespTec"),
                  "<infRespTec><CNPJ>11222333000181</CNPJ><xContato>FULANO</xContato><email>"
                  "a@example.com</email><fone>(11) 3333-4444</fone></infRespTec>");
        // Built here and not through Escrever because the test needs pChaveNFe, which Saida does
        // not carry.
        TNFeXmlWriter w(n);
        // Written with two digits, as 01.
        w.IdCSRT = 1;
        w.CSRT = csrt;
        w.GerarXml();
        const QString xml = QString::fromUtf8(w.Document().Xml());
        // The secret comes first and the key after it. The key is read only after GerarXml has
        // run.
        const QString esperado = hash(csrt + w.pChaveNFe);
        EXPECT_TRUE(xml.contains("</fone><idCSRT>01</idCSRT><hashCSRT>" + esperado +
                                 "</hashCSRT></infRespTec>"))
            << xml.toStdString();
        // The secret goes into the hash alone; its plain text must not reach the document.
        EXPECT_FALSE(xml.contains(csrt));
        hashes << esperado;
        // Layout 3.10 never carries the technical contact.
        n.infNFe.Versao = 3.1;
        EXPECT_FALSE(Escrever(n).xml.contains("infRespTec"));
    }
    EXPECT_NE(hashes[0], hashes[1]);  // the hash follows the key
}

// Item numbers as stored, the import declarations by transport, export details without the
// export sub-group, and fuel of layout 2.00 whose old ICMS values no longer count.
TEST_F(GruposNFe, ItemNumbersImportExportAndFuelOf200) {
    {
        TNFe n;
        // The numbers 1, 2 and 5 leave a gap on purpose. The third item has to be written as 5,
        // its stored number, and not as 3, its position.
        Documento(n).Prod.nItem = 1;
        n.Det.New().Prod.nItem = 2;
        n.Det.New().Prod.nItem = 5;
        const Saida s = Escrever(n);
        EXPECT_TRUE(s.xml.contains("<det nItem=\"1\">"));
        EXPECT_TRUE(s.xml.contains("<det nItem=\"5\">"));
        EXPECT_FALSE(s.xml.contains("<det nItem=\"3\">"));
    }
    for (const auto& [via, afrmm] : {std::pair<TTipoViaTransp, const char*>{
                                         TTipoViaTransp::tvMaritima, "<vAFRMM>0.00</vAFRMM>"},
                                     {TTipoViaTransp::tvRodoviaria, ""}}) {
        TNFe n;
        TDICollectionItem& di = Documento(n).Prod.DI.New();
        di.nDi = "1";
        di.UFDesemb = "SP";
        di.tpViaTransp = via;
        // vAFRMM is expected between two neighbouring tags, so the road case, with nothing in
        // between, also proves that the tag is absent. By sea it is written even when zero.
        const QString esperado = QStringLiteral("<tpViaTransp>%1</tpViaTransp>%2<tpIntermedio>")
                                     .arg(TipoViaTranspToStr(via), afrmm);
        EXPECT_TRUE(Escrever(n).Grupo("DI").contains(esperado)) << Escrever(n).xml.toStdString();
    }
    {
        TNFe n;
        TDetCollectionItem& d = Documento(n);
        // With only the drawback number the entry has no exportInd; the second entry, with a key
        // and a quantity, gets one.
        d.Prod.detExport.New().nDraw = "20261234567";
        TdetExportCollectionItem& e = d.Prod.detExport.New();
        // The "NFe" prefix is dropped, and only the 44 digits are written. They do not form an
        // acceptable key, so I54 reports them, yet they stay in the XML. The missing nRE becomes
        // an empty tag.
        e.chNFe = "NFe" + QString(44, QLatin1Char('1'));
        e.qExport = C("1");
        const Saida s = Escrever(n);
        EXPECT_TRUE(s.xml.contains("<detExport><nDraw>20261234567</nDraw></detExport>"));
        EXPECT_TRUE(s.xml.contains("<detExport><exportInd><nRE></nRE><chNFe>" +
                                   QString(44, QLatin1Char('1')) +
                                   "</chNFe><qExport>1.0000</qExport></exportInd></detExport>"));
        EXPECT_TRUE(
            s.Alerta("I54|chNFe|Conteúdo inválido|Chave de acesso das NF-e "
                     "referenciadas"));
    }
    {
        TNFe n;
        TComb& c = Documento(n, 2.0).Prod.comb;
        c.cProdANP = 320102001;
        c.UFcons = "SP";
        // In a 2.0 document this base has no effect: no ICMSComb is written, and the state stands
        // directly under comb.
        c.ICMS.vBCICMS = C("100");
        EXPECT_EQ(Escrever(n).Grupo("comb"),
                  "<comb><cProdANP>320102001</cProdANP><UFCons>SP</UFCons></comb>");
    }
}

// The linked payments of the tax reform stand between the intermediary and the additional
// information.
TEST_F(GruposNFe, LinkedPaymentsFollowTheIntermediary) {
    TNFe n;
    Documento(n);
    n.infIntermed.CNPJ = "11222333000181";
    n.infIntermed.idCadIntTran = "LOJA1";
    TpgtoCollectionItem& p = n.pgtoVinc.pgto.New();
    // The number and the transaction identifier become attributes of gPgto; the other fields
    // become its children.
    p.nPag = 1;
    p.idTransacao = "T1";
    p.tpMeioPgto = "17";
    p.CNPJReceb = "11222333000181";
    p.CNPJBasePSP = "12345678";
    // Gives the document an infAdic group, so that there is something after the linked payments to
    // check the order against.
    n.InfAdic.infCpl = "OBS";
    // One unbroken string from the end of pag to the end of infAdic, so nothing may stand between
    // the groups. The pag element is there although the test adds no payment.
    EXPECT_TRUE(Escrever(n).xml.contains(
        "</pag><infIntermed><CNPJ>11222333000181</CNPJ><idCadIntTran>LOJA1</idCadIntTran>"
        "</infIntermed><gPgtoVinc><gPgto nPag=\"1\" idTransacao=\"T1\"><tpMeioPgto>17"
        "</tpMeioPgto><CNPJReceb>11222333000181</CNPJReceb><CNPJBasePSP>12345678</CNPJBasePSP>"
        "</gPgto></gPgtoVinc><infAdic><infCpl>OBS</infCpl></infAdic>"));
}

}  // namespace
}  // namespace dfe::nfe
