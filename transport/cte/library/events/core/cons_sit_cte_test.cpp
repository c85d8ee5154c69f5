// The situation query of a CT-e: the request consSitCTe (validated against the official
// schema) and the reply retConsSitCTe with its protocol, cancellation and processed events.

#include "transport/cte/library/events/core/cons_sit_cte.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/evento_esquema_teste.h"

namespace transport::cte {
namespace {

// Only the outer elements declare this namespace; the protocol, the cancellation and the event
// results pasted inside them inherit it, so those fragments are not complete documents by
// themselves.
const QString kNs = QString::fromLatin1(kCTeNamespace);

// The request, the protocol, the events and the expected values are all built from this one call.
// Its arguments must stay constant: a value that changed between two calls would make the expected
// and the produced texts differ.
QString Chave() {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 57, 12345678, 1,
                                       10, QDate(2026, 3, 2));
}

// The status goes in as a number but the reader keeps it as text, which is why the tests compare
// it with "100". It is the protocol's own status and may differ from the one the surrounding reply
// carries, as in the cancelled case: 101 outside, 100 inside.
QString Protocolo(int cStat) {
    return "<protCTe versao=\"4.00\"><infProt Id=\"ID135260000012345\"><tpAmb>2</tpAmb><verAplic>"
           "SP-CTe-2026</verAplic><chCTe>" +
           Chave() +
           "</chCTe><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto><nProt>135260000012345</nProt>"
           "<digVal>vFL68WETQ+mvj1aJAMDx+oVi928=</digVal><cStat>" +
           QString::number(cStat) +
           "</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo><infFisco><cMsg>12</cMsg><xMsg>"
           "Mensagem do fisco</xMsg></infFisco></infProt></protCTe>";
}

const QString kCCe = QStringLiteral(
    "<evCCeCTe><descEvento>Carta de Correcao</descEvento><infCorrecao><grupoAlterado>rem"
    "</grupoAlterado><campoAlterado>xNome</campoAlterado><valorAlterado>NOVO</valorAlterado>"
    "</infCorrecao></evCCeCTe>");
const QString kCanc = QStringLiteral(
    "<evCancCTe><descEvento>Cancelamento</descEvento><nProt>135260000012345</nProt><xJust>ERRO "
    "NA EMISSAO DO CT-E</xJust></evCancCTe>");

// The body lands after cUF, so callers must pass its parts in the order of the layout: protocol,
// then cancellation, then events. The version only changes the attribute; nothing else in the text
// adapts to it.
QString Resposta(int cStat, const QString& corpo, const QString& versao = "4.00") {
    return "<retConsSitCTe xmlns=\"" + kNs + "\" versao=\"" + versao +
           "\"><tpAmb>2</tpAmb><verAplic>SP-CTe-2026</verAplic><cStat>" + QString::number(cStat) +
           "</cStat><xMotivo>Situacao</xMotivo><cUF>35</cUF>" + corpo + "</retConsSitCTe>";
}

class SituacaoCTeTest : public ::testing::Test {
protected:
    // A processed event as the authority keeps it: the signed request and its result.
    QString ProcEvento(const char* codigo, const QString& grupo, const char* nProt) {
        const QString k = Chave();
        // The Id is "ID", the six-digit type, the 44-character key and a three-digit sequence, 2 +
        // 6 + 44 + 3 = 55 characters. It has to agree with tpEvento, chCTe and nSeqEvento written
        // further on.
        QString evento = "<eventoCTe xmlns=\"" + kNs + "\" versao=\"4.00\"><infEvento Id=\"ID" +
                         QString::fromLatin1(codigo) + k +
                         "001\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>"
                         "<chCTe>" +
                         k + "</chCTe><dhEvento>2026-03-10T10:00:00-03:00</dhEvento><tpEvento>" +
                         codigo + "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento " +
                         "versaoEvento=\"4.00\">" + grupo + "</detEvento></infEvento></eventoCTe>";
        // Signing comes before the wrapping, while the event is still a document by itself; the
        // text signed here must not be edited afterwards apart from dropping what stands before
        // its root.
        evento = esquema_.Assinar(evento, "eventoCTe", "infEvento");
        // An XML declaration is allowed only at the very start of a document, so one left here
        // would make the reply malformed once the event is pasted into it. The cut falls two
        // characters after the start of "?>", just past it.
        if (evento.startsWith("<?xml"))
            evento = evento.mid(evento.indexOf("?>") + 2).trimmed();
        const QString inner =
            "<procEventoCTe versao=\"4.00\">" + evento +
            "<retEventoCTe versao=\"4.00\"><infEvento Id=\"ID" + nProt +
            "\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>135</cStat>"
            "<xMotivo>Evento registrado</xMotivo><chCTe>" +
            k + "</chCTe><tpEvento>" + codigo +
            "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-03-10T10:00:05-03:00"
            "</dhRegEvento><nProt>" +
            nProt + "</nProt></infEvento></retEventoCTe></procEventoCTe>";
        // The layout's reply wraps each processed event in an element of the same name.
        return aninhado_ ? "<procEventoCTe versao=\"4.00\">" + inner + "</procEventoCTe>" : inner;
    }
    // The reply's schema demands the processed events' elements from the event schemas: the
    // three entry points of the package together.
    ::testing::AssertionResult ValidaResposta(const QString& xml) {
        // The schema files are included by full path because the combining schema lives in the
        // temporary directory, where a relative name would not find them.
        const QString pasta = bo_caminhos::DFE_SCHEMAS_DIR() + "/CTe-PL400/";
        QFile f(dir_.filePath("retConsSitCTe_eventos.xsd"));
        if (!f.open(QIODevice::WriteOnly))
            return ::testing::AssertionFailure() << "temporary schema";
        // An include is only accepted when both schemas share the target namespace, hence the same
        // constant as in the messages.
        QString xsd =
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"" + kNs +
            "\" elementFormDefault=\"qualified\">";
        for (const char* e : {"retConsSitCTe_v4.00.xsd", "procEventoCTe_v4.00.xsd"})
            xsd += "<xs:include schemaLocation=\"" + pasta + e + "\"/>";
        f.write((xsd + "</xs:schema>").toUtf8());
        // Closing flushes the buffered text; the validation opens the file by name and could
        // otherwise see it incomplete.
        f.close();
        return esquema_.ValidaArquivo(xml, f.fileName());
    }

    // Chooses between the doubled procEventoCTe element and a single one. The framework builds a
    // new fixture for each test, so a test that sets it to false does not affect the others.
    bool aninhado_ = true;
    QTemporaryDir dir_;
    teste::AssinaturaEvento esquema_;
};

TEST_F(SituacaoCTeTest, Request) {
    TConsSitCTe c;
    c.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    c.chCTe = Chave();
    c.Versao = "4.00";
    const QString xml = c.GerarXML();
    // The comparison is on the whole text, so the order of the elements, the missing XML
    // declaration and the absence of white space are all part of what is checked.
    EXPECT_EQ(xml,
              "<consSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"
              "<tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chCTe>" +
                  Chave() + "</chCTe></consSitCTe>");
    EXPECT_TRUE(esquema_.Valida(xml, "CTe-PL400", "consSitCTe_v4.00.xsd"));
    EXPECT_EQ(c.ObterNomeArquivo(), Chave() + "-ped-sit.xml");

    // A prefixed key is written as given; the file name keeps the key's characters only.
    c.chCTe = "CTe" + Chave();
    EXPECT_TRUE(c.GerarXML().contains("<chCTe>CTe" + Chave() + "</chCTe>"));
    EXPECT_EQ(c.ObterNomeArquivo(), Chave() + "-ped-sit.xml");
    // The slashes and dots vanish and the letters come out in capitals, so a key holding path
    // parts cannot lead the file name into another directory.
    c.chCTe = "35/../../etc";
    EXPECT_EQ(c.ObterNomeArquivo(), "35ETC-ped-sit.xml");
}

TEST_F(SituacaoCTeTest, AuthorisedWithCorrectionLetter) {
    const QString xml =
        Resposta(100, Protocolo(100) + ProcEvento("110110", kCCe, "135260000000010"));
    EXPECT_TRUE(ValidaResposta(xml));
    TRetConsSitCTe r("4.00");
    r.XmlRetorno = xml;
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, "4.00");
    EXPECT_EQ(r.tpAmb, dfe::TFxTipoAmbiente::taHomologacao);
    EXPECT_EQ(r.cStat, 100);
    EXPECT_EQ(r.cUF, 35);
    EXPECT_EQ(r.verAplic, "SP-CTe-2026");
    EXPECT_EQ(r.protCTe.nProt, "135260000012345");
    EXPECT_EQ(r.protCTe.chDFe, Chave());
    EXPECT_EQ(r.protCTe.cStat, "100");
    EXPECT_EQ(r.protCTe.digVal, "vFL68WETQ+mvj1aJAMDx+oVi928=");
    // The expected moment is built from the clock time written in the reply, 10:31:05, without its
    // -03:00 offset.
    EXPECT_EQ(r.protCTe.dhRecbto, QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5)));
    EXPECT_EQ(r.protCTe.cMsg, "12");
    EXPECT_EQ(r.protCTe.xMsg, "Mensagem do fisco");
    EXPECT_TRUE(r.XMLprotCTe.startsWith("<protCTe"));
    // Zero is the state of a cancellation that was not read: this reply has no infCanc.
    EXPECT_EQ(r.retCancCTe.cStat, 0);
    // The doubled element must count as one event, not two. The check is an ASSERT because the
    // lines below access item 0.
    ASSERT_EQ(r.procEventoCTe.Count(), 1);
    const TRetEventoCTe& e = r.procEventoCTe.Items(0).RetEventoCTe;
    EXPECT_EQ(e.InfEvento.tpEvento, dfe::TFxTipoEvento::teCCe);
    ASSERT_EQ(e.InfEvento.detEvento.infCorrecao.Count(), 1);
    EXPECT_EQ(e.InfEvento.detEvento.infCorrecao.Items(0).valorAlterado, "NOVO");
    EXPECT_EQ(e.retEvento.Items(0).RetInfEvento.nProt, "135260000000010");
    EXPECT_TRUE(e.XML.startsWith("<procEventoCTe"));
    EXPECT_EQ(e.versao, "4.00");
    EXPECT_EQ(QString::fromUtf8(e.XML), e.XmlRetorno);

    // Every reading replaces the events.
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.procEventoCTe.Count(), 1);

    // A processed event put straight under the reply reads the same.
    aninhado_ = false;
    // The same reader object is used again, so this also shows that the count does not grow from
    // the earlier readings.
    r.XmlRetorno = Resposta(100, Protocolo(100) + ProcEvento("110110", kCCe, "135260000000010"));
    ASSERT_TRUE(r.LerXml());
    ASSERT_EQ(r.procEventoCTe.Count(), 1);
    EXPECT_EQ(r.procEventoCTe.Items(0).RetEventoCTe.InfEvento.tpEvento, dfe::TFxTipoEvento::teCCe);
    EXPECT_EQ(r.procEventoCTe.Items(0).RetEventoCTe.retEvento.Count(), 1);
}

TEST_F(SituacaoCTeTest, CancelledAndNotFound) {
    // A 4.00 cancelled CT-e: the protocol and the cancellation event.
    const QString canc = ProcEvento("110111", kCanc, "135260000000011");
    const QString xml400 = Resposta(101, Protocolo(100) + canc);
    // Only the 4.00 text is validated, since the combined schema includes 4.00 files; the 3.00
    // reply below is only read.
    EXPECT_TRUE(ValidaResposta(xml400));

    // The older layouts carry the cancellation in infCanc as well.
    const QString infCanc =
        "<infCanc Id=\"ID135260000000011\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101"
        "</cStat><xMotivo>Cancelamento homologado</xMotivo><cUF>35</cUF><chCTe>" +
        Chave() +
        "</chCTe><dhRecbto>2026-03-10T10:00:05-03:00</dhRecbto><nProt>135260000000011</nProt>"
        "</infCanc>";
    TRetConsSitCTe r("3.00");
    // The cancellation appears twice, as infCanc and as an event. The first fills retCancCTe and
    // the second enters the event list; neither suppresses the other.
    r.XmlRetorno = Resposta(101, Protocolo(100) + infCanc + canc, "3.00");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.protCTe.nProt, "135260000012345");
    EXPECT_EQ(r.retCancCTe.cStat, 101);
    EXPECT_EQ(r.retCancCTe.nProt, "135260000000011");
    EXPECT_EQ(r.retCancCTe.cUF, 35);
    EXPECT_EQ(r.retCancCTe.chCTe, Chave());
    EXPECT_EQ(r.retCancCTe.dhRecbto, QDateTime(QDate(2026, 3, 10), QTime(10, 0, 5)));
    ASSERT_EQ(r.procEventoCTe.Count(), 1);
    EXPECT_EQ(r.procEventoCTe.Items(0).RetEventoCTe.InfEvento.tpEvento,
              dfe::TFxTipoEvento::teCancelamento);

    // 217: neither protocol nor cancellation, but every event.
    const QString xml217 =
        Resposta(217, Protocolo(100) + ProcEvento("110110", kCCe, "135260000000010") + canc);
    EXPECT_TRUE(ValidaResposta(xml217));
    // A new reader is needed here: the empty protocol expected below would prove nothing on an
    // object that had already read one. The text does hold a protocol, so it is the status 217
    // that keeps it out.
    TRetConsSitCTe n("4.00");
    n.XmlRetorno = xml217;
    ASSERT_TRUE(n.LerXml());
    EXPECT_EQ(n.cStat, 217);
    EXPECT_TRUE(n.protCTe.nProt.isEmpty());
    EXPECT_TRUE(n.XMLprotCTe.isEmpty());
    EXPECT_EQ(n.retCancCTe.cStat, 0);
    EXPECT_EQ(n.procEventoCTe.Count(), 2);
}

TEST_F(SituacaoCTeTest, UnreadableAnswersAreFalse) {
    // In order: no text, a tag cut short, text without markup, a document type declaration before
    // an otherwise expected root, and a complete reply whose environment code is neither 1 nor 2.
    // The last one shows that well-formed XML alone is not enough.
    for (const QString& ruim :
         {QString(), QStringLiteral("<retConsSitCTe"), QStringLiteral("texto"),
          QStringLiteral("<!DOCTYPE r [<!ENTITY x \"y\">]><retConsSitCTe/>"),
          Resposta(100, QString()).replace("<tpAmb>2</tpAmb>", "<tpAmb>9</tpAmb>")}) {
        TRetConsSitCTe r("4.00");
        r.XmlRetorno = ruim;
        EXPECT_FALSE(r.LerXml()) << ruim.toStdString();
    }
}

}  // namespace
}  // namespace transport::cte
