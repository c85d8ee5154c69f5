// The conference of the authorised NFS-e against what the RPS recorded: a signed NFS-e of the
// national layout (valid against the shipped NFSe_v1.01.xsd) around a DPS the writer wrote,
// changed case by case; the event-city lines; a DOCTYPE document and a text that is not XML.

#include "nfse/emission/core/conferencia_rtc.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "bo_caminhos.h"
#include "nfse/emission/core/testing/partes_emissao_teste.h"
#include "nfse/library/national/core/testing/escritor_nacional_teste.h"
#include "nfse/library/testing/servico_nacional_fake.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"

namespace nfse {
namespace {

namespace lib = library;
using platform::base::Currency;
using teste::M;

// One signer shared by all tests, built on the first call and kept until the program ends, so the
// certificate is generated once. The factory is declared first because the initialiser of the
// signer uses it, and the password given to Gerar must be the one given to SetSenha.
dfe::TDFeSSL& Assinador() {
    static dfe::testing::FabricaCertificados fabrica;
    static const std::unique_ptr<dfe::TDFeSSL> ssl = [] {
        auto s = std::make_unique<dfe::TDFeSSL>();
        s->SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        s->SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        s->SetDadosPFX(fabrica.Gerar({}, "1234").pfx);
        s->SetSenha("1234");
        return s;
    }();
    return *ssl;
}

// The IBS/CBS block the authority adds to infNFSe: base 1 000.00, IBS UF 10.00, IBS of the
// city 0.00, CBS 90.00.
const char* const kIBSCBSNFSe =
    "<IBSCBS><cLocalidadeIncid>3550308</cLocalidadeIncid>"
    "<xLocalidadeIncid>Sao Paulo</xLocalidadeIncid><valores><vBC>1000.00</vBC>"
    "<uf><pIBSUF>1.00</pIBSUF><pAliqEfetUF>1.00</pAliqEfetUF></uf>"
    "<mun><pIBSMun>0.00</pIBSMun><pAliqEfetMun>0.00</pAliqEfetMun></mun>"
    "<fed><pCBS>9.00</pCBS><pAliqEfetCBS>9.00</pAliqEfetCBS></fed></valores>"
    "<totCIBS><vTotNF>1000.00</vTotNF><gIBS><vIBSTot>10.00</vIBSTot>"
    "<gIBSUFTot><vIBSUF>10.00</vIBSUF></gIBSUFTot><gIBSMunTot><vIBSMun>0.00</vIBSMun>"
    "</gIBSMunTot></gIBS><gCBS><vCBS>90.00</vCBS></gCBS></totCIBS></IBSCBS>";

// Builds a signed note and the records that match it exactly, so an unchanged comparison yields an
// empty text and each case shows only what it altered. Cases edit the XML as plain text without
// signing it again, which works because the comparison reads elements and does not check
// signatures.
class ConferenciaRTC : public lib::teste::EscritorNacional {
protected:
    // The order matters: the DPS is written and signed, wrapped into a note, given the authority's
    // IBS/CBS block, and only then is the note signed.
    void SetUp() override {
        teste::PreencherTomadorPaulista(nfse.Tomador);
        nfse.Servico.Valores.ValorServicos = M("1000");
        // These values must agree with gravada_ below: the class, the CST, the operation code and
        // the two indicators are what the writer puts into the DPS.
        lib::TIBSCBSDPS& ibs = nfse.IBSCBS;
        ibs.finNFSe = lib::TfinNFSe::fnfsRegular;
        ibs.indFinal = lib::TindFinal::ifNao;
        ibs.cIndOp = QStringLiteral("100301");
        ibs.indDest = lib::TindDest::idTomadorAdquirenteDestinatarioIguais;
        ibs.valores.trib.gIBSCBS.CST = lib::TCSTIBSCBS::cst000;
        ibs.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
        const QString dps =
            Assinador().Assinar(Gerar(), QStringLiteral("DPS"), QStringLiteral("infDPS"));
        std::string chave;
        QString nota = QString::fromUtf8(
            lib::testing::ServicoNacionalFake::MontarNfse(dps.toUtf8(), 7, chave));
        // Placed just before the DPS element, the block becomes a child of infNFSe, where the
        // amounts are looked up. It goes in before the outer signature, since a later change to
        // infNFSe would invalidate that signature.
        nota.insert(nota.indexOf(QStringLiteral("<DPS")), QString::fromLatin1(kIBSCBSNFSe));
        xml_ = Assinador().Assinar(nota, QStringLiteral("NFSe"), QStringLiteral("infNFSe"));
        // Filled by position, in the order of the fields of TRTCGravadaNFSe. The first five are
        // all strings, so a reordering there would still compile and would mix up the values.
        gravada_ = {QStringLiteral("000001"),
                    QStringLiteral("000"),
                    QStringLiteral("100301"),
                    QStringLiteral("0"),
                    QStringLiteral("0"),
                    M("1000"),
                    M("10"),
                    M("0"),
                    M("90")};
    }
    // The defaults, an empty city and a base of -1, switch off both optional comparisons and leave
    // the texts and the IBS/CBS amounts.
    QString Conferir(const QString& xml, const QString& evento = QString(),
                     Currency baseISSQN = -Currency::FromInt(1)) {
        return CompararRTCXML(xml, gravada_, evento, baseISSQN);
    }
    // Replaces every occurrence in a copy, leaving xml_ as it was. The expectation guards against
    // a fragment that is no longer in the note: the replacement would then do nothing and the case
    // would test the unchanged XML.
    QString Trocar(const QString& de, const QString& para) const {
        EXPECT_TRUE(xml_.contains(de)) << de.toStdString();
        return QString(xml_).replace(de, para);
    }

    QString xml_;
    TRTCGravadaNFSe gravada_;
};

// The ground the other cases stand on: the note is valid against the schema and agrees with the
// records before anything is changed.
TEST_F(ConferenciaRTC, TheFixtureIsASignedNationalNfse) {
    QString erro;
    EXPECT_TRUE(
        Assinador().Validar(xml_, bo_caminhos::NFSE_SCHEMAS_DIR() + "/NFSe_v1.01.xsd", erro))
        << erro.toStdString() << "\n"
        << xml_.toStdString();
    // Later cases cut and move this fragment by its literal text, so a change in how the writer
    // lays it out shows up here first.
    EXPECT_TRUE(xml_.contains(QStringLiteral("<gIBSCBS><CST>000</CST>"))) << xml_.toStdString();
    EXPECT_EQ(Conferir(xml_).toStdString(), "");
}

// Covers the tolerance, the two places of the class and CST, blank and missing values, unreadable
// numbers, the calculator's version and documents that do not load. The expected texts are
// complete, line endings included, so the order of the lines is checked too.
TEST_F(ConferenciaRTC, EachDivergenceInTheOrderOfTheSteps) {
    const QString ibsUF = QStringLiteral("<vIBSUF>10.00</vIBSUF>");
    // Removing the vBC of 1000.00 touches only the IBS/CBS base, as the ISSQN one is 100.00. The
    // DOCTYPE row first strips the XML declaration, because a declaration is only allowed at the
    // very start and would make the document fail for another reason.
    const struct {
        const char* nome;
        QString xml;
        // Changes the recorded side of a case; left empty, the records stay as SetUp made them.
        std::function<void(TRTCGravadaNFSe&)> gravar;
        const char* esperado;
    } casos[] = {
        {"ibs_uf_within_half_a_cent", Trocar(ibsUF, "<vIBSUF>10.004</vIBSUF>"), {}, ""},
        {"ibs_uf_beyond_half_a_cent",
         Trocar(ibsUF, "<vIBSUF>10.006</vIBSUF>"),
         {},
         "IBS UF: gravado 10,00; retornado 10,01.\r\n"},
        {"classification_and_cst_directly_under_trib",
         Trocar("<gIBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib>",
                "<CST>000</CST><cClassTrib>000002</cClassTrib><gIBSCBS>"),
         {},
         "Classificacao: gravado 000001; retornado 000002.\r\n"},
        {"an_empty_recorded_indicator_is_not_compared",
         Trocar("<cIndOp>100301</cIndOp>", "<cIndOp>999999</cIndOp>"),
         [](TRTCGravadaNFSe& g) { g.IndicadorOperacao = QStringLiteral("  "); }, ""},
        {"a_missing_indicator_and_a_different_one", Trocar("<cIndOp>100301</cIndOp>", ""),
         [](TRTCGravadaNFSe& g) { g.IndicadorFinal = QStringLiteral("1"); },
         "Indicador de operacao: ausente em DPS retornada.\r\n"
         "Indicador de consumo pessoal: gravado 1; retornado 0.\r\n"},
        {"a_missing_cst", Trocar("<CST>000</CST>", ""), {}, "CST: ausente na DPS retornada.\r\n"},
        {"numbers_absent_and_not_numbers",
         Trocar("<vCBS>90.00</vCBS>", "<vCBS>noventa</vCBS>").replace("<vBC>1000.00</vBC>", ""),
         {},
         "Base: ausente no XML retornado.\r\nCBS: valor invalido no XML retornado.\r\n"},
        {"the_base_of_each_amount_and_the_calculator",
         Trocar("<vIBSMun>0.00</vIBSMun>", "<vIBSMun>2.50</vIBSMun>")
             .replace("</xLocIncid>", "</xLocIncid><verCalcIBSCBS>1.2.0</verCalcIBSCBS>"),
         [](TRTCGravadaNFSe& g) { g.Base = M("999.99"); },
         "Base: gravado 999,99; retornado 1000,00.\r\n"
         "IBS municipio: gravado 0,00; retornado 2,50.\r\n"
         "Calculadora IBS/CBS da SEFIN: 1.2.0\r\n"},
        {"the_calculator_alone_says_nothing",
         Trocar("</xLocIncid>", "</xLocIncid><verCalcIBSCBS>1.2.0</verCalcIBSCBS>"),
         {},
         ""},
        {"not_xml",
         QStringLiteral("isto nao e XML"),
         {},
         "Nao foi possivel comparar a RTC do XML retornado: XML de NFS-e invalido.\r\n"},
        {"a_doctype",
         QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE NFSe [<!ENTITY x \"y\">]>") +
             QString(xml_).remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>"))),
         {},
         "Nao foi possivel comparar a RTC do XML retornado: XML de NFS-e invalido.\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh copy for each row, so a change to the records does not reach the next one.
        TRTCGravadaNFSe g = gravada_;
        // Calling an empty std::function would throw std::bad_function_call.
        if (c.gravar)
            c.gravar(g);
        // Calls the function directly because Conferir would use gravada_ and not the altered
        // copy.
        EXPECT_EQ(CompararRTCXML(c.xml, g, QString(), -Currency::FromInt(1)).toStdString(),
                  c.esperado);
    }
    // The ISSQN base, when compared: the NFS-e's infNFSe/valores/vBC (100.00 in the fixture).
    EXPECT_EQ(Conferir(xml_, QString(), M("100")).toStdString(), "");
    // Zero is not the "do not compare" value: a recorded 0,00 against 100.00 must give a line.
    EXPECT_EQ(Conferir(xml_, QString(), Currency()).toStdString(),
              "Base ISSQN: gravado 0,00; retornado 100,00.\r\n");
}

// Walks through both branches of the city comparison. The amounts still match in every row, so the
// expected texts hold city lines only.
TEST_F(ConferenciaRTC, TheEventsCityOfIncidence) {
    // The fixture's service is 010101 in São Paulo with ISSQN in São Paulo.
    const QString evento = Trocar("<cTribNac>010101</cTribNac>", "<cTribNac>171001</cTribNac>");
    // Starts from the note with service code 171001 and sets the place, the ISSQN city and the
    // IBS/CBS city independently. All three begin as 3550308, so the tags are part of each search
    // text to hit only the intended element. An empty third argument removes its element
    // altogether.
    const auto incidencia = [&](const QString& local, const QString& issqn, const QString& ibscbs) {
        return QString(evento)
            .replace("<cLocPrestacao>3550308</cLocPrestacao>",
                     "<cLocPrestacao>" + local + "</cLocPrestacao>")
            .replace("<cLocIncid>3550308</cLocIncid>", "<cLocIncid>" + issqn + "</cLocIncid>")
            .replace("<cLocalidadeIncid>3550308</cLocalidadeIncid>",
                     ibscbs.isEmpty() ? QString()
                                      : "<cLocalidadeIncid>" + ibscbs + "</cLocalidadeIncid>");
    };
    // The first four rows take the branch of the 1710 codes. The last two take the other one: xml_
    // keeps the code 010101, and the final row has the right code but no ISSQN city.
    const struct {
        const char* nome;
        QString xml;
        const char* municipioEvento;
        const char* esperado;
    } casos[] = {
        {"everything_in_the_event_city", incidencia("3550308", "3550308", "3550308"), "3550308",
         ""},
        {"issqn_at_the_place_not_the_event", incidencia("3304557", "3304557", "3550308"), "3550308",
         "Evento em 3550308; ISSQN retornado em 3304557, local da prestacao informado na "
         "DPS.\r\n"},
        {"issqn_elsewhere_and_ibscbs_missing", incidencia("3304557", "4106902", ""), "3550308",
         "Local da prestacao na DPS: 3304557; municipio de ISSQN retornado: 4106902.\r\n"
         "Municipio de incidencia do IBS/CBS: ausente em NFS-e autorizada.\r\n"
         "Evento em 3550308; ISSQN retornado em 4106902.\r\n"},
        {"ibscbs_in_another_city", incidencia("3550308", "3550308", "4106902"), "3550308",
         "Municipio de incidencia do IBS/CBS: gravado 3550308; retornado 4106902.\r\n"},
        {"another_code_compares_the_issqn_city", xml_, "4106902",
         "Municipio de incidencia do ISSQN: gravado 4106902; retornado 3550308.\r\n"},
        {"no_place_compares_the_issqn_city",
         QString(evento).replace("<cLocIncid>3550308</cLocIncid>", ""), "3550308",
         "Municipio de incidencia do ISSQN: ausente em NFS-e autorizada.\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Conferir(c.xml, QString::fromLatin1(c.municipioEvento)).toStdString(),
                  c.esperado);
    }
}

}  // namespace
}  // namespace nfse
