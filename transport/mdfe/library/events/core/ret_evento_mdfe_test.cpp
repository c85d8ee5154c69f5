// The MDF-e event answers: the processed event assembled from a signed request and the
// authority's answer (validated against the official schema and read back), the answer with
// several results, an event outside the writer's table, hostile texts, and the situation and
// non-closed queries with their answers.

#include "transport/mdfe/library/events/core/ret_evento_mdfe.h"

#include <gtest/gtest.h>

#include <QDate>

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "transport/mdfe/library/events/core/cons_sit_mdfe.h"
#include "transport/mdfe/library/events/core/env_evento_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/evento_esquema_teste.h"
#include "transport/testing/retorno_evento_teste.h"

namespace transport::mdfe {
namespace {

using E = dfe::TFxTipoEvento;

const QString kNs = QString::fromLatin1(kNameSpaceMDFe);
const QString kPacote = QStringLiteral("MDFE/3.0");

// All arguments are constant, so the request, the answers and the expected values can each call it
// and still mean the same key.
QString Chave() {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 58, 12345678, 1,
                                       10, QDate(2026, 3, 2));
}

// One infEvento of an answer. It declares no namespace and takes it from the element it is placed
// in. The reason text and xEvento are the same for every call, even with another code or status,
// so tests should not draw on them to tell results apart.
QString Resultado(const char* codigo, int cStat, const char* nProt) {
    // Each arg call replaces the lowest markers left: nProt fills both %1 places, the Id and the
    // protocol, then cStat fills %2, and the last call fills %3 and %4 together.
    return QStringLiteral(
               "<infEvento Id=\"ID%1\"><tpAmb>2</tpAmb><verAplic>SVRS-MDFe</verAplic>"
               "<cOrgao>35</cOrgao><cStat>%2</cStat><xMotivo>Evento registrado e "
               "vinculado a MDF-e</xMotivo><chMDFe>%3</chMDFe><tpEvento>%4</tpEvento>"
               "<xEvento>Encerramento</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>"
               "2026-03-10T10:00:05-03:00</dhRegEvento><nProt>%1</nProt></infEvento>")
        .arg(QLatin1String(nProt))
        .arg(cStat)
        .arg(Chave(), QLatin1String(codigo));
}

// Builds a real signed closing with the writer and joins it to a hand-made result, so the reader
// is tested on the text the library itself produces. The signing helper also validates and
// verifies the texts.
class RespostaEventoMDFeTest : public ::testing::Test {
protected:
    // A signed closing request of the writer.
    QString Encerramento() {
        TEventoMDFe lote;
        lote.Versao = "3.00";
        TInfEvento& ev = lote.Evento.New().InfEvento;
        ev.tpEvento = E::teEncerramento;
        ev.chMDFe = Chave();
        ev.CNPJCPF = "11222333000181";
        ev.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        ev.dhEvento = platform::base::DateTimeToTDateTime(QDate(2026, 3, 10), QTime(10, 0));
        // Set explicitly because a new event starts at sequence 0.
        ev.nSeqEvento = 1;
        ev.detEvento.nProt = "958260000000001";
        ev.detEvento.dtEnc = platform::base::DateToTDateTime(QDate(2026, 3, 10));
        ev.detEvento.cUF = 41;
        ev.detEvento.cMun = 4106902;
        // Not the default, so reading it back proves that the element was found.
        ev.detEvento.indEncPorTerceiro = dfe::TIndicador::tiSim;
        // Fills XmlEnvio, which the signing step takes next; the signature refers to infEvento.
        lote.GerarXml();
        return assinatura_.Assinar(lote.XmlEnvio, "eventoMDFe", "infEvento");
    }
    // The result's protocol ends in 09 and the one in the request's detail in 01, which lets the
    // tests tell which of the two a field was read from.
    QString Processado() {
        return MontarProcEventoMDFe("3.00", Encerramento(),
                                    Resultado("110112", 135, "958260000000009"));
    }

    teste::AssinaturaEvento assinatura_;
    teste::FusoHorarioPCN fuso_;
};

// Follows one closing through the whole cycle: written, signed, assembled, validated, read back,
// loaded into a request list and written again.
TEST_F(RespostaEventoMDFeTest, ProcessedEventValidatesAndReadsBack) {
    const QString proc = Processado();
    // infEvento has to follow eventoMDFe directly, and eventoMDFe must not repeat the namespace
    // that the root already declares.
    EXPECT_TRUE(proc.startsWith("<procEventoMDFe versao=\"3.00\" xmlns=\"" + kNs +
                                "\"><eventoMDFe versao=\"3.00\"><infEvento Id=\"ID110112"))
        << proc.toStdString();
    EXPECT_FALSE(proc.contains('\n'));
    EXPECT_TRUE(assinatura_.Valida(proc, kPacote, "procEventoMDFe_v3.00.xsd"));
    // Shows that moving infEvento under the new root did not alter what was signed.
    EXPECT_TRUE(assinatura_.Verifica(proc, "infEvento"));
    // The name keeps the digits of the Id, so only the letters ID disappear.
    EXPECT_EQ(NomeArquivoProcEventoMDFe("ID110112" + Chave() + "01"),
              "110112" + Chave() + "01-procEventoMDFe.xml");

    // The signed request renamed "evento" is no longer the layout's document: it is not read.
    teste::ConferirPedidoRenomeadoRecusado<TRetEventoMDFe>(
        QString(proc).replace("<eventoMDFe ", "<evento ").replace("</eventoMDFe>", "</evento>"));
    TRetEventoMDFe r;
    // Stops the test when the helper fails fatally, since the lines below read what it left in r.
    ASSERT_NO_FATAL_FAILURE(teste::LerRetornoProcessado(
        r, proc, "3.00", "ID110112" + Chave() + "01", E::teEncerramento));
    EXPECT_EQ(r.InfEvento.CNPJCPF, "11222333000181");
    EXPECT_EQ(r.InfEvento.versaoEvento, "3.00");
    EXPECT_EQ(r.InfEvento.tpAmb, dfe::TFxTipoAmbiente::taHomologacao);
    const TDetEvento& d = r.InfEvento.detEvento;
    EXPECT_EQ(d.descEvento, "Encerramento");
    // The protocol named in the closing request; the result further down carries its own, ending
    // in 09.
    EXPECT_EQ(d.nProt, "958260000000001");
    EXPECT_EQ(d.dtEnc, platform::base::DateToTDateTime(QDate(2026, 3, 10)));
    EXPECT_EQ(d.cUF, 41);
    EXPECT_EQ(d.cMun, 4106902);
    EXPECT_EQ(d.indEncPorTerceiro, dfe::TIndicador::tiSim);
    // An assertion and not an expectation, because Items(0) needs the entry to exist.
    ASSERT_EQ(r.retEvento.Count(), 1);
    const TRetInfEvento& res = r.retEvento.Items(0).RetInfEvento;
    EXPECT_EQ(res.cStat, 135);
    EXPECT_EQ(res.nProt, "958260000000009");
    EXPECT_EQ(res.chMDFe, Chave());
    EXPECT_EQ(res.tpEvento, E::teEncerramento);
    EXPECT_EQ(res.xEvento, "Encerramento");
    EXPECT_TRUE(res.XML.startsWith("<infEvento"));
    // The reader also takes over the status of the result, so a caller need not open the list.
    EXPECT_EQ(r.cStat, 135);

    // Into the request list: the event, its signature and the first result.
    TEventoMDFe lote;
    // The helper loads the processed text into the list, and the checks below need the entry it
    // adds.
    ASSERT_NO_FATAL_FAILURE(teste::ConferirLoteProcessado(lote, proc, 35));
    const TInfEventoCollectionItem& e = lote.Evento.Items(0);
    EXPECT_EQ(e.RetInfEvento.nProt, "958260000000009");
    EXPECT_FALSE(e.signature.DigestValue.isEmpty());
    // Written again, the entry gives the request it was read from.
    lote.Versao = "3.00";
    lote.GerarXml();
    // Compares only the part from the opening of infEvento up to its closing tag. The roots
    // differ, and the newly written request has no signature, so whole texts would never match.
    EXPECT_TRUE(proc.contains(lote.XmlEnvio.mid(
        lote.XmlEnvio.indexOf("<infEvento"),
        lote.XmlEnvio.indexOf("</infEvento>") - lote.XmlEnvio.indexOf("<infEvento"))));
}

TEST_F(RespostaEventoMDFeTest, AnswerResultsAndKindsOutsideTheTable) {
    TRetEventoMDFe r;
    const QString uma = "<retEventoMDFe xmlns=\"" + kNs + "\" versao=\"3.00\">" +
                        Resultado("110112", 135, "958260000000009") + "</retEventoMDFe>";
    // Only the answer with one result goes through the schema; the one with two is just read.
    EXPECT_TRUE(assinatura_.Valida(uma, kPacote, "retEventoMDFe_v3.00.xsd"));
    r.XmlRetorno = "<retEventoMDFe xmlns=\"" + kNs + "\" versao=\"3.00\">" +
                   Resultado("110112", 135, "958260000000009") +
                   Resultado("110112", 631, "958260000000010") + "</retEventoMDFe>";
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.retEvento.Count(), 2);
    // With several results the overall status is that of the last one, 631, not the first 135.
    EXPECT_EQ(r.cStat, 631);
    // A bare answer holds no request part, so the event keeps its empty defaults.
    EXPECT_TRUE(r.InfEvento.chMDFe.isEmpty());

    // The authority's closing: identification, sequence and result, no detail.
    const QString fisco =
        "<procEventoMDFe xmlns=\"" + kNs +
        "\" versao=\"3.00\"><eventoMDFe versao=\"3.00\">"
        "<infEvento Id=\"ID310112" +
        Chave() +
        "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>"
        "11222333000181</CNPJ><chMDFe>" +
        Chave() +
        "</chMDFe><dhEvento>"
        "2026-03-12T08:00:00-03:00</dhEvento><tpEvento>310112</tpEvento><nSeqEvento>1"
        "</nSeqEvento><detEvento versaoEvento=\"3.00\"><evEncFiscoMDFe><descEvento>Encerramento "
        "Fisco</descEvento><nProt>958260000000001</nProt></evEncFiscoMDFe></detEvento>"
        "</infEvento></eventoMDFe><retEventoMDFe versao=\"3.00\">" +
        Resultado("310112", 135, "958260000000011") + "</retEventoMDFe></procEventoMDFe>";
    // A second reader, because reading appends to the lists and r already holds two results.
    TRetEventoMDFe f;
    f.XmlRetorno = fisco;
    ASSERT_TRUE(f.LerXml());
    EXPECT_EQ(f.InfEvento.tpEvento, E::teEncerramentoFisco);
    EXPECT_EQ(f.InfEvento.nSeqEvento, 1);
    // The text does contain a protocol and a description, but evEncFiscoMDFe belongs to no row of
    // the group table, so the detail is skipped and only the identification is read.
    EXPECT_TRUE(f.InfEvento.detEvento.nProt.isEmpty());
    EXPECT_TRUE(f.InfEvento.detEvento.descEvento.isEmpty());
    EXPECT_EQ(f.retEvento.Items(0).RetInfEvento.tpEvento, E::teEncerramentoFisco);
}

TEST_F(RespostaEventoMDFeTest, HostileTextsGiveFalseAndAddNoEvent) {
    // Each text fails for its own reason: nothing to read, elements left open, a document type
    // declaration, an environment value that is refused, and a processed event without its
    // request.
    const QString ruins[] = {
        QString(),
        QStringLiteral("<retEventoMDFe><infEvento>"),
        QStringLiteral("<!DOCTYPE r [<!ENTITY x \"y\">]><retEventoMDFe>&x;</retEventoMDFe>"),
        "<retEventoMDFe xmlns=\"" + kNs + "\" versao=\"3.00\">" +
            Resultado("110112", 135, "958260000000009").replace("<tpAmb>2", "<tpAmb>5") +
            "</retEventoMDFe>",
        // A processed event that lost its request is a broken archive, not an empty event.
        "<procEventoMDFe xmlns=\"" + kNs + "\" versao=\"3.00\"><retEventoMDFe versao=\"3.00\">" +
            Resultado("110112", 135, "958260000000009") + "</retEventoMDFe></procEventoMDFe>",
    };
    // Starts with one valid event, so the final count shows both that no failed load added an
    // entry and that none removed the existing one.
    TEventoMDFe lote;
    ASSERT_TRUE(lote.LerXMLFromString(Processado()));
    for (const QString& t : ruins) {
        // A new reader for each text, so nothing carries over from the one before.
        TRetEventoMDFe r;
        r.XmlRetorno = t;
        EXPECT_FALSE(r.LerXml()) << t.toStdString();
        EXPECT_FALSE(lote.LerXMLFromString(t));
    }
    EXPECT_EQ(lote.Evento.Count(), 1);
    // A root of another name reads nothing and is true.
    TRetEventoMDFe outro;
    outro.XmlRetorno = "<resEvento><cStat>135</cStat></resEvento>";
    EXPECT_TRUE(outro.LerXml());
    // The cStat of 135 in the text is not picked up: the status stays at its initial 0.
    EXPECT_EQ(outro.cStat, 0);
}

// ---- queries ----

QString Protocolo() {
    // Declares no namespace and relies on the root that Situacao puts around it. Its status is
    // fixed at 100 and does not follow the cStat passed to Situacao.
    return "<protMDFe versao=\"3.00\"><infProt Id=\"MDFe958260000012345\"><tpAmb>2</tpAmb>"
           "<verAplic>SVRS-MDFe</verAplic><chMDFe>" +
           Chave() +
           "</chMDFe><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto><nProt>958260000012345"
           "</nProt><digVal>vFL68WETQ+mvj1aJAMDx+oVi928=</digVal><cStat>100</cStat><xMotivo>"
           "Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe>";
}

// The events go between the protocol and procInfraSA, the order the schema check accepts. The root
// name is a parameter so that the same content can also stand as retMDFe.
QString Situacao(int cStat, const QString& eventos, const char* raiz = "retConsSitMDFe") {
    // The markers are filled before the other parts are appended, so text in the protocol or the
    // events cannot be mistaken for a marker.
    return QStringLiteral(
               "<%1 xmlns=\"%2\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>SVRS-MDFe"
               "</verAplic><cStat>%3</cStat><xMotivo>Situacao</xMotivo><cUF>35</cUF>")
               .arg(QLatin1String(raiz), kNs)
               .arg(cStat) +
           Protocolo() + eventos +
           "<procInfraSA><nProtDTe>123456789012345</nProtDTe><dhProt>2026-03-02T10:40:00-03:00"
           "</dhProt></procInfraSA></" +
           QLatin1String(raiz) + ">";
}

// Compares the two query requests as exact text and validates them; the author's document decides
// between CPF and CNPJ in the second.
TEST_F(RespostaEventoMDFeTest, QueryRequests) {
    TConsSitMDFe s;
    s.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    s.chMDFe = Chave();
    s.Versao = "3.00";
    EXPECT_EQ(s.GerarXML(), "<consSitMDFe xmlns=\"" + kNs +
                                "\" versao=\"3.00\"><tpAmb>2</tpAmb><xServ>CONSULTAR</xServ>"
                                "<chMDFe>" +
                                Chave() + "</chMDFe></consSitMDFe>");
    EXPECT_TRUE(assinatura_.Valida(s.GerarXML(), kPacote, "consSitMDFe_v3.00.xsd"));
    EXPECT_EQ(s.ObterNomeArquivo(), Chave() + "-ped-sit.xml");

    TConsMDFeNaoEnc n;
    n.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    n.Versao = "3.00";
    n.CNPJCPF = "12345678909";
    EXPECT_EQ(n.GerarXML(), "<consMDFeNaoEnc xmlns=\"" + kNs +
                                "\" versao=\"3.00\"><tpAmb>2</tpAmb><xServ>CONSULTAR NÃO "
                                "ENCERRADOS</xServ><CPF>12345678909</CPF></consMDFeNaoEnc>");
    EXPECT_TRUE(assinatura_.Valida(n.GerarXML(), kPacote, "consMDFeNaoEnc_v3.00.xsd"));
    // The same object is used again with another author: 11 digits gave CPF, and these 14 give
    // CNPJ with the punctuation removed.
    n.CNPJCPF = "11.222.333/0001-81";
    EXPECT_TRUE(n.GerarXML().contains("<CNPJ>11222333000181</CNPJ></consMDFeNaoEnc>"));
    EXPECT_TRUE(assinatura_.Valida(n.GerarXML(), kPacote, "consMDFeNaoEnc_v3.00.xsd"));
}

// Reads situation answers with three events, then a wrapped event next to a bare one, then an
// answer whose procInfraSA lies inside the protocol, and last the texts that must be refused.
TEST_F(RespostaEventoMDFeTest, SituationAnswer) {
    // The layout wraps each processed event in an element of the same name (a bare one
    // reads as well, below).
    const QString ev = Processado();
    const QString envolto = "<procEventoMDFe versao=\"3.00\">" + ev + "</procEventoMDFe>";
    const QString tres = envolto + envolto + envolto;
    // The content is the same for all three statuses. With 100 and 132 the protocol and
    // procInfraSA are filled; with 217 they stay empty although the text has them.
    for (const int cStat : {100, 132, 217}) {
        SCOPED_TRACE(cStat);
        const QString xml = Situacao(cStat, tres);
        EXPECT_TRUE(assinatura_.Valida(xml, kPacote, "retConsSitMDFe_v3.00.xsd"));
        TRetConsSitMDFe r("3.00");
        r.XmlRetorno = xml;
        ASSERT_TRUE(r.LerXml());
        EXPECT_EQ(r.cStat, cStat);
        EXPECT_EQ(r.cUF, 35);
        EXPECT_EQ(r.verAplic, "SVRS-MDFe");
        const bool preenche = cStat != 217;
        EXPECT_EQ(r.protMDFe.nProt, preenche ? "958260000012345" : "");
        EXPECT_EQ(r.protMDFe.chDFe, preenche ? Chave() : "");
        // Compares two booleans, so for 217 the kept protocol text must not start with the
        // element.
        EXPECT_EQ(r.XMLprotMDFe.startsWith("<protMDFe"), preenche);
        EXPECT_EQ(r.procInfraSA.nProtDTe, preenche ? "123456789012345" : "");
        // The events are read whatever the status, 217 included.
        ASSERT_EQ(r.procEventoMDFe.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            const TRetEventoMDFe& e = r.procEventoMDFe.Items(i).RetEventoMDFe;
            EXPECT_EQ(e.InfEvento.tpEvento, E::teEncerramento);
            EXPECT_EQ(e.retEvento.Count(), 1);
            EXPECT_TRUE(e.XML.startsWith("<procEventoMDFe"));
            EXPECT_EQ(e.versao, "3.00");
        }
    }
    {
        TRetConsSitMDFe r("3.00");
        // One wrapped event followed by one without the wrapper. Both must count, and the
        // municipality checked below comes from the bare one.
        r.XmlRetorno = Situacao(100, envolto + ev);
        ASSERT_TRUE(r.LerXml());
        ASSERT_EQ(r.procEventoMDFe.Count(), 2);
        EXPECT_EQ(r.procEventoMDFe.Items(1).RetEventoMDFe.InfEvento.detEvento.cMun, 4106902);
    }
    // The protocol's own procInfraSA, and the synchronous reception's answer renamed.
    QString dentro = Situacao(100, QString(), "retMDFe");
    // Puts a procInfraSA with the value 999 inside the protocol. The outer one is removed next, so
    // 999 can only come from the inner place.
    dentro.replace("</infProt></protMDFe>",
                   "</infProt><procInfraSA><nProtDTe>999</nProtDTe></procInfraSA></protMDFe>");
    // The search includes 1234 to skip the inner element just inserted. The 14 added is the length
    // of the closing procInfraSA tag, so the cut takes in that tag and ends right before the
    // closing root.
    dentro.remove(dentro.indexOf("<procInfraSA><nProtDTe>1234"),
                  dentro.indexOf("</procInfraSA></retMDFe>") + 14 -
                      dentro.indexOf("<procInfraSA><nProtDTe>1234"));
    TRetConsSitMDFe r("3.00");
    r.XmlRetorno = dentro;
    ASSERT_TRUE(r.LerXml()) << dentro.toStdString();
    EXPECT_EQ(r.protMDFe.nProt, "958260000012345");
    EXPECT_EQ(r.procInfraSA.nProtDTe, "999");
    EXPECT_EQ(r.procEventoMDFe.Count(), 0);

    // An empty text, an unclosed root and a refused environment value; the replacement changes
    // tpAmb in the root and in the protocol alike.
    for (const QString& ruim : {QString(), QStringLiteral("<retConsSitMDFe>"),
                                Situacao(100, QString()).replace("<tpAmb>2", "<tpAmb>3")}) {
        TRetConsSitMDFe q("3.00");
        q.XmlRetorno = ruim;
        EXPECT_FALSE(q.LerXml());
    }
}

TEST_F(RespostaEventoMDFeTest, NonClosedAnswer) {
    // Both entries have the same key and differ only in the protocol, so a reader that merged them
    // by key would fail the count.
    const QString xml =
        "<retConsMDFeNaoEnc xmlns=\"" + kNs +
        "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>SVRS-MDFe</verAplic><cStat>111</cStat>"
        "<xMotivo>Consulta nao encerrados localizou MDF-e</xMotivo><cUF>35</cUF><infMDFe><chMDFe>" +
        Chave() + "</chMDFe><nProt>958260000012345</nProt></infMDFe><infMDFe><chMDFe>" + Chave() +
        "</chMDFe><nProt>958260000012346</nProt></infMDFe></retConsMDFeNaoEnc>";
    EXPECT_TRUE(assinatura_.Valida(xml, kPacote, "retConsMDFeNaoEnc_v3.00.xsd"));
    TRetConsMDFeNaoEnc r;
    r.XmlRetorno = xml;
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.cStat, 111);
    EXPECT_EQ(r.versao, "3.00");
    ASSERT_EQ(r.InfMDFe.Count(), 2);
    EXPECT_EQ(r.InfMDFe.Items(1).nProt, "958260000012346");
    // Reading the same object twice still gives two entries: this reader starts its list afresh,
    // whereas TRetEventoMDFe appends.
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.InfMDFe.Count(), 2);
    // The last text is a changed copy, because replace alters the string it is called on and xml
    // is const.
    for (const QString& ruim :
         {QString(), QStringLiteral("<a"), QString(xml).replace("<tpAmb>2", "<tpAmb>x")}) {
        TRetConsMDFeNaoEnc q;
        q.XmlRetorno = ruim;
        EXPECT_FALSE(q.LerXml());
    }
}

}  // namespace
}  // namespace transport::mdfe
