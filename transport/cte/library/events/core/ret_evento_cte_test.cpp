// The readers of CT-e event texts: the authority's reply, the processed event (request,
// signature and results) and the bare request, read by TRetEventoCTe and loaded into the batch;
// the answer fixtures validate against the official schemas. Every 4.00 request the writer
// makes reads back into an entry that writes the same request.

#include "transport/cte/library/events/core/ret_evento_cte.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "transport/cte/library/events/core/env_evento_cte.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/cte_eventos_exemplo.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/evento_esquema_teste.h"
#include "transport/testing/retorno_evento_teste.h"

namespace transport::cte {
namespace {

using E = dfe::TFxTipoEvento;

const QString kNs = QString::fromLatin1(kCTeNamespace);

// The arguments are constants, so each call gives the same key and a test can rebuild an expected
// Id or chCTe by calling it again.
QString Chave() {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 57, 12345678, 1,
                                       10, QDate(2026, 3, 2));
}

// One result of the authority's reply.
QString Resultado(const QString& tipo, int cStat, const QString& nProt, int seq = 1) {
    // The Id is made from the protocol number: nProt 135260000000008 gives ID135260000000008,
    // which the assertions count on. Only type, status, protocol and sequence vary; xEvento stays
    // "Cancelamento" even when the type is 110110.
    return "<infEvento Id=\"ID" + nProt +
           "\"><tpAmb>2</tpAmb><verAplic>SP-CTe-2026</verAplic>"
           "<cOrgao>35</cOrgao><cStat>" +
           QString::number(cStat) +
           "</cStat><xMotivo>Evento registrado e vinculado a CT-e</xMotivo><chCTe>" + Chave() +
           "</chCTe><tpEvento>" + tipo + "</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>" +
           QString::number(seq) +
           "</nSeqEvento><dhRegEvento>2026-03-10T10:00:05-03:00</dhRegEvento><nProt>" + nProt +
           "</nProt></infEvento>";
}

// Wraps any number of results in one reply, so the same helper serves the single form that
// validates and the double form that only the reader takes.
QString Resposta(const QString& corpo) {
    return "<retEventoCTe xmlns=\"" + kNs + "\" versao=\"4.00\">" + corpo + "</retEventoCTe>";
}

// A 4.00 batch's new entry: the issuer's event of that type on the key, on 2026-03-10 10:00.
TInfEvento& NovoEvento(TEventoCTe& lote, E tipo, int nSeqEvento) {
    // The version is set on the batch, not on the entry. The reference returned points into the
    // batch, so the caller can go on filling the entry before GerarXml, and the batch must outlive
    // it.
    lote.Versao = "4.00";
    TInfEvento& ev = lote.Evento.New().InfEvento;
    ev.tpEvento = tipo;
    ev.chCTe = Chave();
    ev.CNPJ = "11222333000181";
    ev.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    ev.dhEvento = platform::base::DateTimeToTDateTime(QDate(2026, 3, 10), QTime(10, 0));
    ev.nSeqEvento = nSeqEvento;
    return ev;
}

// googletest builds a new fixture object for each test, so no test sees what another did with
// these members.
class LeituraEventoCTeTest : public ::testing::Test {
protected:
    // A signed cancellation request of the writer.
    QString PedidoAssinado(E tipo = E::teCancelamento) {
        TEventoCTe lote;
        TInfEvento& ev = NovoEvento(lote, tipo, 1);
        ev.SetcOrgao(35);
        ev.detEvento.nProt = "135260000000001";
        ev.detEvento.xJust = "ERRO NA EMISSAO DO CT-E";
        // Filled although a cancellation does not write it: the processed text made from this
        // request still validates against the cancellation's layout.
        ev.detEvento.infCorrecao.New() = {"rem", "xNome", "NOVO NOME LTDA", 3};
        lote.GerarXml();
        QString assinado = assinatura_.Assinar(lote.XmlEnvio, "eventoCTe", "infEvento");
        // The XML declaration may stand only at the start of a document, and Processado puts this
        // text inside another element. The cut begins two characters after the position of "?>",
        // which is just past the declaration.
        if (assinado.startsWith("<?xml"))
            assinado = assinado.mid(assinado.indexOf("?>") + 2).trimmed();
        return assinado;
    }
    // The inner retEventoCTe names no namespace and takes the one declared on procEventoCTe. With
    // comResposta false the result is a processed event holding the request alone.
    QString Processado(const QString& pedido, bool comResposta = true) {
        return "<procEventoCTe xmlns=\"" + kNs + "\" versao=\"4.00\">" + pedido +
               (comResposta ? "<retEventoCTe versao=\"4.00\">" +
                                  Resultado("110111", 135, "135260000000009") + "</retEventoCTe>"
                            : QString()) +
               "</procEventoCTe>";
    }

    teste::AssinaturaEvento assinatura_;
    teste::FusoHorarioPCN fuso_;
};

TEST_F(LeituraEventoCTeTest, ReplyWithTwoResults) {
    // The two results differ in type, status, protocol and sequence, so a mix-up between them
    // would show in the assertions below.
    const QString xml = Resposta(Resultado("110111", 136, "135260000000008") +
                                 Resultado("110110", 135, "135260000000009", 2));
    // The layout's reply holds one result: that form validates; the reader takes every one.
    EXPECT_TRUE(assinatura_.Valida(Resposta(Resultado("110111", 135, "135260000000009")),
                                   "CTe-PL400", "retEventoCTe_v4.00.xsd"));
    TRetEventoCTe r;
    r.XmlRetorno = xml;
    ASSERT_TRUE(r.LerXml());
    ASSERT_EQ(r.retEvento.Count(), 2);
    // The first result says 136 and the second 135, so 135 at the level of the reply shows that
    // the last result read sets it.
    EXPECT_EQ(r.cStat, 135);
    EXPECT_EQ(r.tpAmb, dfe::TFxTipoAmbiente::taHomologacao);
    EXPECT_EQ(r.xMotivo, "Evento registrado e vinculado a CT-e");
    const TRetInfEvento& a = r.retEvento.Items(0).RetInfEvento;
    EXPECT_EQ(a.Id, "ID135260000000008");
    EXPECT_EQ(a.cStat, 136);
    EXPECT_EQ(a.tpEvento, E::teCancelamento);
    EXPECT_EQ(a.chCTe, Chave());
    EXPECT_EQ(a.verAplic, "SP-CTe-2026");
    EXPECT_EQ(a.cOrgao, 35);
    EXPECT_EQ(a.xEvento, "Cancelamento");
    EXPECT_EQ(a.nProt, "135260000000008");
    EXPECT_EQ(platform::base::TDateTimeToDateTime(a.dhRegEvento),
              QDateTime(QDate(2026, 3, 10), QTime(10, 0, 5)));
    // Each result also keeps its own piece of the text; the protocol number proves that it is the
    // piece of this result and not of the other.
    EXPECT_TRUE(a.XML.startsWith("<infEvento"));
    EXPECT_TRUE(a.XML.contains("<nProt>135260000000008</nProt>"));
    EXPECT_EQ(r.retEvento.Items(1).RetInfEvento.tpEvento, E::teCCe);
    EXPECT_EQ(r.retEvento.Items(1).RetInfEvento.nSeqEvento, 2);
    // Elements are found by their local name: a prefixed reply reads the same.
    QString prefixado = Resposta(Resultado("110111", 135, "135260000000009"));
    // The order of the replacements matters. The first turns "</nProt>" into "<c:/nProt>", the
    // second repairs it to "</c:nProt>", and the third binds the prefix c to the namespace that
    // was the default one.
    prefixado.replace("<", "<c:").replace("<c:/", "</c:").replace("xmlns=", "xmlns:c=");
    TRetEventoCTe p;
    p.XmlRetorno = prefixado;
    ASSERT_TRUE(p.LerXml());
    ASSERT_EQ(p.retEvento.Count(), 1);
    EXPECT_EQ(p.retEvento.Items(0).RetInfEvento.nProt, "135260000000009");
    EXPECT_EQ(p.cStat, 135);
    // A reply holds no event.
    EXPECT_TRUE(r.InfEvento.chCTe.isEmpty());
    EXPECT_EQ(r.InfEvento.tpEvento, E::teNaoMapeado);
}

TEST_F(LeituraEventoCTeTest, ProcessedEventGivesRequestSignatureAndResult) {
    // The renaming below relies on replace being case-sensitive: "eventoCTe xmlns" is found in the
    // request's tag but not in "procEventoCTe xmlns", whose E is a capital, so the outer element
    // keeps its name.
    const QString proc = Processado(PedidoAssinado());
    EXPECT_TRUE(assinatura_.Valida(proc, "CTe-PL400", "procEventoCTe_v4.00.xsd"));
    // The signed request renamed "evento" is no longer the layout's document: it is not read.
    teste::ConferirPedidoRenomeadoRecusado<TRetEventoCTe>(
        QString(proc)
            .replace("eventoCTe xmlns", "evento xmlns")
            .replace("</eventoCTe>", "</evento>"));
    TRetEventoCTe r;
    // The expected Id is "ID", the type code 110111, the key and the sequence number 1 written as
    // 001. The macro stops the test when the helper fails; a fatal failure inside a helper would
    // otherwise end only the helper.
    ASSERT_NO_FATAL_FAILURE(teste::LerRetornoProcessado(
        r, proc, "4.00", "ID110111" + Chave() + "001", E::teCancelamento));
    EXPECT_EQ(r.InfEvento.CNPJ, "11222333000181");
    EXPECT_EQ(r.InfEvento.chCTe, Chave());
    EXPECT_EQ(r.InfEvento.nSeqEvento, 1);
    EXPECT_EQ(r.InfEvento.versaoEvento, "4.00");
    EXPECT_EQ(r.InfEvento.detEvento.nProt, "135260000000001");
    EXPECT_EQ(r.InfEvento.detEvento.xJust, "ERRO NA EMISSAO DO CT-E");
    EXPECT_EQ(r.InfEvento.detEvento.descEvento, "Cancelamento");
    ASSERT_EQ(r.retEvento.Count(), 1);
    EXPECT_EQ(r.cStat, 135);

    // Into the batch: the entry with the result, the signature and the text.
    TEventoCTe lote;
    // Loads the same text into a batch and so has to run before Items(0) is taken.
    ASSERT_NO_FATAL_FAILURE(teste::ConferirLoteProcessado(lote, proc, 35));
    const TInfEventoCollectionItem& e = lote.Evento.Items(0);
    EXPECT_EQ(e.InfEvento.tpAmb, dfe::TFxTipoAmbiente::taHomologacao);
    EXPECT_EQ(platform::base::TDateTimeToDateTime(e.InfEvento.dhEvento),
              QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    EXPECT_EQ(e.RetInfEvento.nProt, "135260000000009");
    EXPECT_EQ(e.RetInfEvento.cStat, 135);
    // The signature refers to the signed element by "#" followed by its Id, so this also ties the
    // signature to the right infEvento.
    EXPECT_EQ(e.signature.URI, "#ID110111" + Chave() + "001");

    // Without the answer: the event and no result.
    TEventoCTe outro;
    ASSERT_TRUE(outro.LerXMLFromString(Processado(PedidoAssinado(), false)));
    EXPECT_EQ(outro.Evento.Items(0).InfEvento.detEvento.nProt, "135260000000001");
    // With no reply in the text the status stays at 0, the value of an entry that has no result.
    EXPECT_EQ(outro.Evento.Items(0).RetInfEvento.cStat, 0);
}

// What the writer writes reads back into an entry that writes it again (the multimodal and EPEC
// requests carry fields the reading leaves out).
TEST_F(LeituraEventoCTeTest, EveryRequestReadsBackIntoTheSameRequest) {
    // A type added to the writer is covered only once it is listed here.
    const E tipos[] = {E::teCCe,
                       E::teCancelamento,
                       E::tePrestDesacordo,
                       E::teGTV,
                       E::teComprEntrega,
                       E::teCancComprEntrega,
                       E::teInsucessoEntregaCTe,
                       E::teCancInsucessoEntregaCTe,
                       E::teVinculoPgto,
                       E::teCancVinculoPgto,
                       E::teSolicApropCredPres,
                       E::teSolicEstornoApropCredPres};
    for (const E tipo : tipos) {
        // Adds the number of the type to each failure message; without it a failed comparison
        // would not tell which pass of the loop it came from.
        SCOPED_TRACE(static_cast<int>(tipo));
        TEventoCTe lote;
        TInfEvento& ev = NovoEvento(lote, tipo, 2);
        TDetEvento& d = ev.detEvento;
        // The same full set of values goes in for each type, and the writer takes those its type
        // uses. A field that is written but not read back therefore makes the two texts differ.
        d.nProt = "135260000000001";
        d.xOBS = "SERVICO NAO PRESTADO CONFORME CONTRATO";
        d.UF = "SP";
        d.dhEntrega = d.dhHashEntrega = d.dhTentativaEntrega = d.dhHashTentativaEntrega =
            ev.dhEvento;
        d.nDoc = "12345678909";
        d.xNome = "JOAO DA SILVA";
        // The longitude uses six decimal places, the precision the reader's tcDe6 entries name, so
        // rounding on the way back would change the second text.
        d.latitude = -23.55052;
        d.longitude = -46.633308;
        d.hashEntrega = d.hashTentativaEntrega = "vFL68WETQ+mvj1aJAMDx+oVi928=";
        d.nProtCE = d.nProtIE = d.nProtVincPgto = d.nProtApropCredPres = "135260000000003";
        d.nTentativa = 3;
        d.tpMotivo = TtpMotivo::tmOutro;
        d.xJustMotivo = "DESTINATARIO AUSENTE NO ENDERECO INFORMADO";
        d.infEntrega.New().chNFe = Chave();
        d.infCorrecao.New() = {"rem", "xNome", "NOVO NOME", 12};
        teste::GTVDeExemplo(d.infGTV.New());
        // The 2 and "TX1" are nPag and idTransacao, which the request writes as attributes; this
        // case exercises the reader's fallback from child element to attribute.
        d.pgto = {"17", "11222333000181", "60746948", 2, "TX1"};
        d.vBCCredPres = 10;
        d.cCredPres = dfe::TcCredPres::cp05;
        // The amounts agree with the base of 10 set above: 2.5 percent of it is 0.25, and 1
        // percent in the next group is 0.1.
        d.gIBSCredPres = {2.5, 0.25};
        d.gCBSCredPres = {1, 0.1};
        d.SetDecPag(true);
        d.idEvento = "ID211110";
        d.vCredPresIBS = 1.5;
        d.vCredPresCBS = 2.5;
        lote.GerarXml();

        // A fresh batch, so that what it writes can come only from the text read and the version
        // set here, not from values left in the first one.
        TEventoCTe lido;
        lido.Versao = "4.00";
        ASSERT_TRUE(lido.LerXMLFromString(lote.XmlEnvio));
        lido.GerarXml();
        // Compares the whole text, so element order and number formatting count too. The
        // std::string form lets googletest print both sides readably when they differ.
        EXPECT_EQ(lido.XmlEnvio.toStdString(), lote.XmlEnvio.toStdString());
    }
}

TEST_F(LeituraEventoCTeTest, BatchLoadingRules) {
    const QString pedido = PedidoAssinado();
    TEventoCTe lote;
    // A byte-order mark before the text.
    ASSERT_TRUE(lote.LerXMLFromString(QChar(0xFEFF) + pedido));
    EXPECT_EQ(lote.Evento.Items(0).InfEvento.chCTe, Chave());

    // An unparsable text still appends an entry holding it, and the answer is false.
    EXPECT_FALSE(lote.LerXMLFromString("<eventoCTe><infEvento>"));
    ASSERT_EQ(lote.Evento.Count(), 2);
    EXPECT_EQ(lote.Evento.Items(1).XML, "<eventoCTe><infEvento>");
    // An empty text follows the same rule as a broken one: the answer is false, yet the count goes
    // from 2 to 3.
    EXPECT_FALSE(lote.LerXMLFromString(""));
    EXPECT_EQ(lote.Evento.Count(), 3);

    // The same file twice gives two entries; its byte-order mark is dropped; a missing file raises.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("evento.xml");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These three bytes are the UTF-8 form of U+FEFF, the mark put before the string at the start
    // of this test.
    f.write("\xEF\xBB\xBF" + pedido.toUtf8());
    // Closing flushes the buffered bytes, so that the reading by path below finds the complete
    // file.
    f.close();
    TEventoCTe outro;
    EXPECT_TRUE(outro.LerXML(arquivo));
    EXPECT_TRUE(outro.LerXML(arquivo));
    ASSERT_EQ(outro.Evento.Count(), 2);
    EXPECT_EQ(outro.Evento.Items(1).InfEvento.detEvento.xJust, "ERRO NA EMISSAO DO CT-E");
    const QString falta = dir.filePath("falta.xml");
    // A call that returns normally reaches ADD_FAILURE; the message is then checked in full, path
    // included.
    try {
        outro.LerXML(falta);
        ADD_FAILURE() << "no exception";
    } catch (const EventoException& e) {
        EXPECT_EQ(e.Mensagem(), "Arquivo: " + falta + " não encontrado.");
    }

    // Any declaration text read gives the fixed one.
    const QString credito =
        "<eventoCTe xmlns=\"" + kNs + "\" versao=\"4.00\"><infEvento Id=\"ID211110" + Chave() +
        "001\"><cOrgao>35</cOrgao><tpAmb>1</tpAmb><CNPJ>11222333000181</CNPJ><chCTe>" + Chave() +
        "</chCTe><dhEvento>2026-03-10T10:00:00-03:00</dhEvento><tpEvento>211110</tpEvento>"
        "<nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"4.00\"><evApropriaCredPres>"
        "<descEvento>Apropriacao Credito Presumido</descEvento><vBCCredPres>10.00</vBCCredPres>"
        "<cCredPres>01</cCredPres><xDecPag>qualquer texto</xDecPag></evApropriaCredPres>"
        "</detEvento></infEvento></eventoCTe>";
    ASSERT_TRUE(outro.LerXMLFromString(credito));
    // Index 2, because the two readings of the file above already hold entries 0 and 1.
    const TDetEvento& d = outro.Evento.Items(2).InfEvento.detEvento;
    EXPECT_TRUE(d.DecPag());
    EXPECT_EQ(d.xDecPag(), kXDecPagCTe);
    EXPECT_EQ(d.cCredPres, dfe::TcCredPres::cp01);
    EXPECT_DOUBLE_EQ(d.vBCCredPres, 10);
}

TEST_F(LeituraEventoCTeTest, ReadingConventions) {
    // Stops right after the opening tpEvento tag; ler adds the type code, the group and the
    // closing tags. The author is given as a CPF on purpose, for the first case below.
    const QString cabeca = "<eventoCTe xmlns=\"" + kNs +
                           "\" versao=\"4.00\"><infEvento Id=\"X\"><cOrgao>35</cOrgao><tpAmb>2"
                           "</tpAmb><CPF>12345678909</CPF><chCTe>" +
                           Chave() +
                           "</chCTe><dhEvento>2026-03-10T10:00:00-03:00</dhEvento><tpEvento>";
    // Takes r from the caller, who can inspect it after a failure or read into the same object
    // twice.
    const auto ler = [&](const QString& tipo, const QString& grupo, TRetEventoCTe& r) {
        r.XmlRetorno = cabeca + tipo + "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento " +
                       "versaoEvento=\"4.00\">" + grupo + "</detEvento></infEvento></eventoCTe>";
        return r.LerXml();
    };
    {
        // xObs fills xOBS; the author's CPF fills CNPJ.
        TRetEventoCTe r;
        ASSERT_TRUE(ler("610110",
                        "<evPrestDesacordo><descEvento>x</descEvento><xObs>SERVICO EM "
                        "DESACORDO</xObs></evPrestDesacordo>",
                        r));
        EXPECT_EQ(r.InfEvento.detEvento.xOBS, "SERVICO EM DESACORDO");
        EXPECT_EQ(r.InfEvento.CNPJ, "12345678909");
    }
    {
        // An unknown code: not mapped, its group not read.
        TRetEventoCTe r;
        // The group is a well-formed cancellation, so only the unknown code keeps nProt empty.
        // versaoEvento is still read, as it stands on detEvento and not inside the group.
        ASSERT_TRUE(ler("999999", "<evCancCTe><nProt>135260000000001</nProt></evCancCTe>", r));
        EXPECT_EQ(r.InfEvento.tpEvento, E::teNaoMapeado);
        EXPECT_TRUE(r.InfEvento.detEvento.nProt.isEmpty());
        EXPECT_EQ(r.InfEvento.versaoEvento, "4.00");
    }
    {
        // An MDF-e group without modal: false, the fields read before it kept.
        TRetEventoCTe r;
        EXPECT_FALSE(ler("310610",
                         "<evCTeAutorizadoMDFe><descEvento>MDF-e Autorizado</descEvento><nProt>"
                         "135260000000001</nProt><MDFe><chMDFe>1</chMDFe></MDFe>"
                         "</evCTeAutorizadoMDFe>",
                         r));
        // Type, key and protocol are all read before the MDFe group is reached, which is why they
        // survive the failure.
        EXPECT_EQ(r.InfEvento.tpEvento, E::teMDFeAutorizado2);
        EXPECT_EQ(r.InfEvento.detEvento.nProt, "135260000000001");
        EXPECT_EQ(r.InfEvento.chCTe, Chave());
    }
    {
        // A correction letter's items and a GTV's parts, read twice: the lists double.
        TRetEventoCTe r;
        const QString gtv =
            "<evGTV><descEvento>Informacoes da GTV</descEvento><infGTV><nDoc>1</nDoc><id>2</id>"
            "<dEmi>2026-03-09</dEmi><nDV>3</nDV><qCarga>1.5000</qCarga><infEspecie><tpEspecie>2"
            "</tpEspecie><vEspecie>9.99</vEspecie></infEspecie><infEspecie><tpEspecie>9"
            "</tpEspecie></infEspecie><rem><CPF>12345678909</CPF><UF>SP</UF><xNome>A</xNome>"
            "</rem><dest><CNPJ>11222333000181</CNPJ><IE>ISENTO</IE><UF>RJ</UF><xNome>B</xNome>"
            "</dest><placa>ABC1234</placa></infGTV></evGTV>";
        ASSERT_TRUE(ler("110170", gtv, r));
        ASSERT_TRUE(ler("110170", gtv, r));
        const TDetEvento& d = r.InfEvento.detEvento;
        // One infGTV per reading gives two items. Each item still has two infEspecie, because the
        // second reading fills a new item rather than the first.
        ASSERT_EQ(d.infGTV.Count(), 2);
        const TInfGTVCollectionItem& g = d.infGTV.Items(0);
        EXPECT_EQ(g.nDV, 3);
        EXPECT_EQ(g.qCarga, Currency::FromDoubleBankers(1.5));
        EXPECT_EQ(g.dEmi, platform::base::DateToTDateTime(QDate(2026, 3, 9)));
        ASSERT_EQ(g.infEspecie.Count(), 2);
        EXPECT_EQ(g.infEspecie.Items(0).tpEspecie, TEspecie::teCheque);
        EXPECT_EQ(g.infEspecie.Items(0).vEspecie, Currency::FromDoubleBankers(9.99));
        // "9" is read as teNumerario instead of ending the reading, and the missing vEspecie does
        // no harm either.
        EXPECT_EQ(g.infEspecie.Items(1).tpEspecie, TEspecie::teNumerario);
        EXPECT_EQ(g.rem.CNPJCPF, "12345678909");
        EXPECT_EQ(g.dest.IE, "ISENTO");
        EXPECT_EQ(g.dest.UF, "RJ");
        EXPECT_EQ(g.placa, "ABC1234");
    }
    {
        // A root of another name reads nothing and is true; a DOCTYPE or broken text is false.
        TRetEventoCTe r;
        r.XmlRetorno = "<resEvento><infEvento><cStat>135</cStat></infEvento></resEvento>";
        EXPECT_TRUE(r.LerXml());
        // The text does contain a cStat of 135, so 0 proves that nothing under the foreign root
        // was looked at.
        EXPECT_EQ(r.cStat, 0);
        EXPECT_EQ(r.retEvento.Count(), 0);
        // Two of these are well-formed and fail for their content: tpAmb 7 is not a known
        // environment, and a procEventoCTe without a request inside is refused.
        for (const char* ruim : {"", "<retEventoCTe>",
                                 "<retEventoCTe><infEvento><tpAmb>7</tpAmb>"
                                 "</infEvento></retEventoCTe>",
                                 "<!DOCTYPE r [<!ENTITY x \"y\">]><retEventoCTe/>",
                                 "<procEventoCTe versao=\"4.00\"/>"}) {
            // A new object for each text, so no case can lean on what an earlier one left behind;
            // the text itself is printed on failure.
            TRetEventoCTe q;
            q.XmlRetorno = QString::fromLatin1(ruim);
            EXPECT_FALSE(q.LerXml()) << ruim;
        }
    }
}

}  // namespace
}  // namespace transport::cte
