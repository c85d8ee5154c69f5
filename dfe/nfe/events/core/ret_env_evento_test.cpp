// The event reader: every event type written by the batch writer reads back into the same
// event (written again, the same request), the processed event, the single evento with its
// signature, the batch answer with its pending keys, the protocol query's combined file, and
// the texts it refuses.

#include "dfe/nfe/events/core/ret_env_evento.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include <QRegularExpression>

#include "dfe/nfe/events/core/env_evento.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/testing/fuso_horario_pcn.h"

namespace dfe::nfe {
namespace {

using E = TFxTipoEvento;

// Gives day d of March 2026 at h o'clock sharp, with no minutes or seconds; Momento(9, 15) is 9
// March 2026, 15:00. The day and hour must be valid, as nothing here checks them.
TDateTime Momento(int d, int h) {
    return platform::base::DateTimeToTDateTime(QDate(2026, 3, d), QTime(h, 0));
}

// The arguments are fixed, so repeated calls give the same key. The tests rely on this: they
// splice the key into hand-written texts and expected ids and compare the results as plain
// strings.
QString Chave() {
    return util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55, 12345678, 1, 10,
                                  QDate(2026, 3, 2));
}

// Holds the attribute alone, without a space on either side. Whoever builds a start tag with it
// adds the separating spaces.
const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

// Google Test builds a new fixture for each test, so no reader or batch state passes from one test
// to the next. What the tests share is the way a request text is produced and the time zone helper
// that is alive around them.
class RetEventoTest : public ::testing::Test {
protected:
    // Writes a batch holding just this event. The batch number and version are constants, so two
    // calls with equal events give equal texts, which is what lets a test compare whole requests.
    // The event is assigned into the batch's own item, so whatever GerarXml does there leaves the
    // caller's event as it was.
    static QString Escrever(const TInfEvento& ev) {
        TEventoNFe lote;
        lote.idLote = 12;
        lote.Versao = "1.00";
        lote.Evento.New().InfEvento = ev;
        lote.GerarXml();
        return lote.XmlEnvio;
    }

    // A member rather than a local, so that it exists before the test body starts and lasts until
    // it ends: times are written into a text and read back from it while the same object is in
    // place.
    platform::fxutil::testing::FusoHorarioPCN fuso_;
};

// The check goes in a circle: fill an event, write it, read it, write what was read, compare the
// two texts. A field the reader drops or puts in the wrong place changes the second text, so no
// list of expected values per type is needed. It can only notice fields that the writer puts into
// the text, so a new field needs a case that fills it.
TEST_F(RetEventoTest, EveryEventTypeReadsBackIntoTheSameRequest) {
    const QString k = Chave();
    // Fills the author fields that many of the cases below have in common. Those lambdas capture
    // it by reference, so it must outlive the list of cases; both are locals of this test.
    const auto autor = [](TDetEvento& d) {
        d.cOrgaoAutor = 91;
        d.tpAutor = TTipoAutor::taEmpresaDestinataria;
        d.verAplic = "BO 1.0";
    };
    // A case supplies only the type and its detail group. The header fields are the same for all
    // types, apart from cOrgao, and are set in the loop.
    struct Caso {
        E tipo;
        std::function<void(TDetEvento&)> preencher;
    };
    const std::vector<Caso> casos = {
        {E::teCCe,
         [](TDetEvento& d) {
             d.xCorrecao = "CORRIGIR O NUMERO DO ENDERECO";
             d.SetxCondUso("");
         }},
        {E::teCancelamento,
         [](TDetEvento& d) {
             d.nProt = "135260000000001";
             d.xJust = "ERRO NA EMISSAO DA NOTA";
         }},
        {E::teManifDestCiencia, [](TDetEvento&) {}},
        {E::teManifDestOperNaoRealizada,
         [](TDetEvento& d) { d.xJust = "MERCADORIA NAO ENTREGUE"; }},
        {E::teEPECNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.dhEmi = Momento(10, 9);
             d.tpNF = TTipoNFe::tnSaida;
             d.IE = "111111111119";
             d.dest.UF = "SP";
             d.dest.CNPJCPF = "12345678000195";
             d.dest.IE = "ISENTO";
             d.vNF = Currency::FromInt(100);
             d.vICMS = Currency::FromInt(18);
             d.vST = Currency::FromInt(2);
         }},
        {E::tePedProrrog1,
         [](TDetEvento& d) {
             d.nProt = "135260000000001";
             // Two items with different quantities: item 1 gets 2 and item 2 gets 3. An item lost,
             // merged or swapped in reading would change the text written again.
             for (int i = 1; i <= 2; ++i) {
                 auto& it = d.itemPedido.New();
                 it.numItem = i;
                 it.qtdeItem = Currency::FromInt(i + 1);
             }
         }},
        {E::teCanPedProrrog2,
         [k](TDetEvento& d) {
             // Has the same form as an event's own id: "ID", the six-digit event type, the access
             // key and a two-digit sequence number.
             d.idPedidoCancelado = "ID111501" + k + "01";
             d.nProt = "135260000000002";
         }},
        {E::teCancSubst,
         [k](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.nProt = "135260000000001";
             d.xJust = "SUBSTITUIDA POR OUTRA NFC-E";
             d.chNFeRef = k;
         }},
        {E::teComprEntregaNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.dhEntrega = Momento(9, 15);
             d.nDoc = "123456789";
             d.xNome = "FULANO";
             // One coordinate has a single decimal and the other has six, and both are negative.
             // Whatever number of decimals the writer uses, the value read back must format to the
             // same digits, sign included.
             d.latGPS = -23.5;
             d.longGPS = -46.612345;
             d.hashComprovante = "aGFzaGNvbXByb3ZhbnRlMTIzND0=";
             d.dhHashComprovante = Momento(9, 16);
         }},
        {E::teAtorInteressadoNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.autXML.New().CNPJCPF = "12345678000195";
             d.tpAutorizacao = TAutorizacao::taPermite;
         }},
        {E::teInsucessoEntregaNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.UF = "SP";
             d.dhTentativaEntrega = Momento(9, 8);
             d.nTentativa = 2;
             d.tpMotivo = TtpMotivo::tmOutro;
             d.xJustMotivo = "DESTINATARIO MUDOU DE ENDERECO";
             d.hashTentativaEntrega = "YWJjZGVmZ2hpamtsbW5vcHFyc3Q=";
             d.dhHashTentativaEntrega = Momento(9, 9);
         }},
        {E::teConcFinanceira,
         [](TDetEvento& d) {
             d.verAplic = "BO 1.0";
             auto& p = d.detPag.New();
             p.indPag = TIndicadorPagamento::ipPrazo;
             p.tPag = TTipoPagamento::fpCartaoCredito;
             p.vPag = Currency::FromInt(50);
             // Hour 0 makes this a whole day with no time part, so nothing is lost if only the
             // date is written.
             p.dPag = Momento(9, 0);
             p.CNPJPag = "12345678000195";
             p.UFPag = "SP";
             p.tBand = TBandeiraCartao::bcMasterCard;
             p.cAut = "A1";
         }},
        {E::teCancGenerico,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.tpEventoAut = "110130";
             d.nProtEvento = "135260000000006";
         }},
        {E::teImporALCZFM,
         [&](TDetEvento& d) {
             autor(d);
             // This list is reached through a call, as are gPerecimentoForn() and
             // gItemNaoFornecido() below, while lists such as gCredPres are plain fields. The call
             // has to hand out the list inside the detail, not a copy, or the new item would never
             // reach the written text.
             auto& g = d.gConsumoZFM().New();
             g.nItem = 4;
             g.vIBS = 1.5;
             g.vCBS = 2.25;
             g.gControleEstoque.qtde = 3;
             g.gControleEstoque.unidade = "UN";
         }},
        {E::tePerecPerdaRouboFurtoTranspContratFornec,
         [&](TDetEvento& d) {
             autor(d);
             auto& g = d.gPerecimentoForn().New();
             g.nItem = 2;
             g.vIBS = 1;
             g.vCBS = 2;
             g.gControleEstoque.qPerecimento = 1;
             g.gControleEstoque.uPerecimento = "KG";
             // vIBS and vCBS occur both in the item (1 and 2) and in its stock group (0.5 and
             // 0.75). With four different values, a reader that takes one level for the other is
             // caught.
             g.gControleEstoque.vIBS = 0.5;
             g.gControleEstoque.vCBS = 0.75;
         }},
        {E::teFornecNaoRealizPagAntec,
         [&](TDetEvento& d) {
             autor(d);
             auto& g = d.gItemNaoFornecido().New();
             g.nItem = 1;
             g.vIBS = 1;
             g.vCBS = 1;
             g.gControleEstoque.qNaoFornecida = 4;
             g.gControleEstoque.uNaoFornecida = "CX";
         }},
        {E::teSolicApropCredPres,
         [&](TDetEvento& d) {
             autor(d);
             auto& g = d.gCredPres.New();
             g.nItem = 1;
             g.vBCCredPres = 100;
             g.cCredPres = TcCredPres::cp01;
             // The IBS group holds ones and the CBS group twos, so exchanging the two groups,
             // whose fields have the same names, would show.
             g.gIBSCredPres.pCredPres = 1;
             g.gIBSCredPres.vCredPres = 1;
             g.gCBSCredPres.pCredPres = 2;
             g.gCBSCredPres.vCredPres = 2;
         }},
        {E::teDestItemConsPessoal,
         [&](TDetEvento& d) {
             autor(d);
             auto& g = d.gConsumo.New();
             g.nItem = 3;
             g.vIBS = 1;
             g.vCBS = 1;
             g.gControleEstoque.qConsumo = 1;
             g.gControleEstoque.uConsumo = "UN";
             g.DFeReferenciado.chaveAcesso = k;
             // Differs from the item's own nItem of 3, because the element name repeats inside the
             // referenced document and the two must not be confused.
             g.DFeReferenciado.nItem = 7;
         }},
        {E::teAceiteDebitoApuracaoNotaCredito,
         [&](TDetEvento& d) {
             autor(d);
             d.indAceitacao = TIndAceitacao::iaAceite;
         }},
        {E::teImobilizacaoItem,
         [&](TDetEvento& d) {
             autor(d);
             auto& g = d.gImobilizacao.New();
             g.nItem = 1;
             g.vIBS = 3;
             g.vCBS = 4;
             g.gControleEstoque.qImobilizado = 1;
             g.gControleEstoque.uImobilizado = "UN";
         }},
        {E::teSolicApropCredCombustivel,
         [&](TDetEvento& d) {
             autor(d);
             auto& g = d.gConsumoComb.New();
             g.nItem = 1;
             g.vIBS = 1;
             g.vCBS = 1;
             g.gControleEstoque.qComb = 50;
             g.gControleEstoque.uComb = "LT";
         }},
        {E::teSolicApropCredBensServicos,
         [&](TDetEvento& d) {
             autor(d);
             auto& g = d.gCredito.New();
             g.nItem = 1;
             g.vCredIBS = 5;
             g.vCredCBS = 6;
         }},
        {E::teAtualizacaoDataPrevisaoEntrega,
         [&](TDetEvento& d) {
             autor(d);
             // A whole day again: 20 March 2026 at midnight.
             d.dPrevEntrega = Momento(20, 0);
         }},
        {E::teVinculoPgto,
         [&](TDetEvento& d) {
             autor(d);
             d.nProt = "135260000000001";
             d.pgto.idTransacao = "TX1";
             d.pgto.tpMeioPgto = "17";
             d.pgto.CNPJReceb = "12345678000195";
             // The first eight digits of the CNPJ above, the part that identifies the company
             // without branch and check digits.
             d.pgto.CNPJBasePSP = "12345678";
         }},
    };
    for (const Caso& c : casos) {
        TInfEvento ev;
        ev.tpEvento = c.tipo;
        ev.chNFe = k;
        ev.CNPJ = "11222333000181";
        // The EPEC case has 91 in the event header while its detail names 35 as the author's body,
        // so that type also shows that the two codes are kept apart.
        ev.SetcOrgao(c.tipo == E::teEPECNFe ? 91 : 35);
        ev.tpAmb = TFxTipoAmbiente::taHomologacao;
        ev.dhEvento = Momento(10, 10);
        // Two rather than one, so that the sequence seen in the id can be told from a constant 01.
        ev.nSeqEvento = 2;
        c.preencher(ev.detEvento);
        const QString escrito = Escrever(ev);
        // The checks below run for each type from the same source lines; the trace adds the event
        // type to a failure message so that the failing case can be found.
        SCOPED_TRACE(ev.TipoEvento().toStdString());

        TRetEventoNFe r;
        r.XmlRetorno = escrito;
        // A failure here ends the whole test, not just this turn, so the types later in the list
        // are not tried.
        ASSERT_TRUE(r.LerXml());
        EXPECT_EQ(r.versao, "1.00");
        EXPECT_EQ(r.InfEvento.tpEvento, c.tipo);
        // The event was filled without an id, so this one was composed on writing: for a
        // cancellation it is "ID110111", the key and "02", the sequence padded to two digits.
        EXPECT_EQ(r.InfEvento.id, "ID" + ev.TipoEvento() + k + "02");
        EXPECT_EQ(r.InfEvento.detEvento.versao, "1.00");
        // None of the cases sets descEvento, so it must have been supplied on the way through
        // writing and reading.
        EXPECT_FALSE(r.InfEvento.detEvento.descEvento.isEmpty());
        // The event goes back to the writer exactly as it was read, with nothing filled in by
        // hand, so this one comparison covers the header and the detail group together.
        EXPECT_EQ(Escrever(r.InfEvento), escrito);
    }
}

TEST_F(RetEventoTest, ProcessedEventSingleEventAndCombinedFile) {
    const QString k = Chave();
    TInfEvento ev;
    ev.tpEvento = E::teCancelamento;
    ev.chNFe = k;
    ev.CNPJ = "11222333000181";
    ev.tpAmb = TFxTipoAmbiente::taHomologacao;
    ev.dhEvento = Momento(10, 10);
    ev.nSeqEvento = 1;
    ev.detEvento.nProt = "135260000000001";
    ev.detEvento.xJust = "ERRO NA EMISSAO DA NOTA";
    QString evento = Escrever(ev);
    // Drops the batch header in front of the event. The space in the search text makes it match a
    // start tag that carries attributes.
    evento = evento.mid(evento.indexOf("<evento "));
    // Removes the 12 characters of the batch's closing tag. This works only because the text ends
    // exactly there; a trailing line break would leave a piece of the tag behind.
    evento.chop(QStringLiteral("</envEvento>").size());
    // The reference URI is "#" followed by the id of the event's infEvento, here type 110111 and
    // sequence 01, matching the event built above.
    const QString assinatura =
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference "
        "URI=\"#ID110111" +
        k +
        "01\"><DigestValue>ZGlnZXN0</DigestValue></Reference></SignedInfo><SignatureValue>"
        "c2lnbmF0dXJl</SignatureValue><KeyInfo><X509Data><X509Certificate>Y2VydA=="
        "</X509Certificate></X509Data></KeyInfo></Signature>";
    // Placed just before the closing tag, so Signature becomes a child of evento that follows
    // infEvento, not a part of infEvento.
    evento.insert(evento.lastIndexOf("</evento>"), assinatura);
    // The result's element is called infEvento just like the event's own, so the reader has to
    // tell them apart by the element around them.
    const QString ret =
        "<retEvento versao=\"1.00\"><infEvento Id=\"ID135260000000888\"><tpAmb>2</tpAmb><verAplic>"
        "SP</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo>"
        "<chNFe>" +
        k +
        "</chNFe><tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>1"
        "</nSeqEvento><CPFDest>12345678909</CPFDest><dhRegEvento>2026-03-10T10:01:00-03:00"
        "</dhRegEvento><nProt>135260000000888</nProt></infEvento></retEvento>";
    const QString proc =
        "<procEventoNFe versao=\"1.00\" " + kNs + ">" + evento + ret + "</procEventoNFe>";

    // A single evento: the event and the signature of its root.
    {
        TRetEventoNFe r;
        r.XmlRetorno = evento;
        ASSERT_TRUE(r.LerXml());
        EXPECT_EQ(r.InfEvento.detEvento.xJust, "ERRO NA EMISSAO DA NOTA");
        EXPECT_EQ(r.InfEvento.detEvento.nProt, "135260000000001");
        EXPECT_EQ(r.InfEvento.CNPJ, "11222333000181");
        EXPECT_EQ(r.signature.DigestValue, "ZGlnZXN0");
        EXPECT_EQ(r.signature.X509Certificate, "Y2VydA==");
        // The text has no retEvento, so the result list stays empty although an infEvento was
        // read.
        EXPECT_EQ(r.retEvento.Count(), 0);
    }
    // The processed event and the combined file (its events directly or nested under the
    // root) give the event, its signature and its result.
    const QString combinado =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe "
        "versao=\"4.00\"><NFe/></procNFe>" +
        proc + "</NFeDFe>";
    // One procEventoNFe inside another, where the outer one has no evento of its own. The reader
    // must go down to the inner one and still report a single result.
    const QString aninhado =
        "<NFeDFe><procEventoNFe versao=\"1.00\">" + proc + "</procEventoNFe></NFeDFe>";
    for (const QString& texto : {proc, combinado, aninhado}) {
        TRetEventoNFe r;
        r.XmlRetorno = texto;
        ASSERT_TRUE(r.LerXml());
        // In the combined file the note carries version 4.00, so this also shows that the version
        // is taken from the event and not from the first versao in the text.
        EXPECT_EQ(r.versao, "1.00");
        EXPECT_EQ(r.InfEvento.tpEvento, E::teCancelamento);
        EXPECT_EQ(r.InfEvento.id, "ID110111" + k + "01");
        // The signature sits inside evento, not under the root.
        EXPECT_TRUE(r.signature.SignatureValue.isEmpty());
        ASSERT_EQ(r.retEvento.Count(), 1);
        const TRetInfEvento& res = r.retEvento.Items(0);
        EXPECT_EQ(res.Id, "ID135260000000888");
        EXPECT_EQ(res.cStat, 135);
        EXPECT_EQ(res.nProt, "135260000000888");
        // The text has CPFDest with 11 digits and no CNPJDest; either kind of document number ends
        // up in this one field.
        EXPECT_EQ(res.CNPJDest, "12345678909");
        EXPECT_EQ(res.tpEvento, E::teCancelamento);
        // Shows only that a time was read; the exact instant is not compared.
        EXPECT_NE(res.dhRegEvento, 0);
        EXPECT_TRUE(QString::fromUtf8(res.XML).startsWith("<infEvento"));
    }
}

TEST_F(RetEventoTest, BatchAnswerPendingKeysAndRefusedTexts) {
    const QString k = Chave();
    // Builds one result. The argument is inserted inside infEvento after the sequence number, so
    // pending keys belong to that result; an empty argument gives a result without any.
    const auto resultado = [&](const QString& pend) {
        return "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>AN</verAplic>"
               "<cOrgao>91</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chNFe>" +
               k + "</chNFe><tpEvento>210210</tpEvento><nSeqEvento>1</nSeqEvento>" + pend +
               "</infEvento></retEvento>";
    };
    TRetEventoNFe r;
    r.XmlRetorno = "<retEnvEvento " + kNs +
                   " versao=\"1.00\"><idLote>9000000000001</idLote><tpAmb>2</tpAmb>"
                   "<verAplic>AN</verAplic><cOrgao>91</cOrgao><cStat>128</cStat><xMotivo>Lote "
                   "processado</xMotivo>" +
                   resultado("") +
                   resultado("<chNFePend>" + k + "</chNFePend><chNFePend>" + k + "</chNFePend>") +
                   "</retEnvEvento>";
    ASSERT_TRUE(r.LerXml());
    // Far above 2147483647, the largest 32-bit signed value, so the batch number must be read and
    // held in 64 bits.
    EXPECT_EQ(r.idLote, 9000000000001);
    EXPECT_EQ(r.cStat, 128);
    EXPECT_EQ(r.cOrgao, 91);
    EXPECT_EQ(r.tpAmb, TFxTipoAmbiente::taHomologacao);
    // A batch answer has results but no evento. The reader's own event keeps its unmapped type,
    // even though the results below have a type.
    EXPECT_EQ(r.InfEvento.tpEvento, E::teNaoMapeado);
    ASSERT_EQ(r.retEvento.Count(), 2);
    EXPECT_EQ(r.retEvento.Items(0).chNFePend.Count(), 0);
    // The same key was given twice and both entries are kept: the list does not merge duplicates.
    // The first result's list stays empty, so keys do not spill over between results.
    ASSERT_EQ(r.retEvento.Items(1).chNFePend.Count(), 2);
    EXPECT_EQ(r.retEvento.Items(1).chNFePend.Items(1).ChavePend, k);
    EXPECT_EQ(r.retEvento.Items(0).tpEvento, E::teManifDestCiencia);

    // The second text has a complete cStat but its root is never closed. Finding usable values is
    // not enough; the text must be well formed to the end.
    for (const QString& ruim : {QString(), QStringLiteral("<retEnvEvento><cStat>1</cStat>")}) {
        TRetEventoNFe x;
        x.XmlRetorno = ruim;
        EXPECT_FALSE(x.LerXml()) << ruim.toStdString();
    }
}

// Stored events read back into the batch for printing and mailing.
TEST_F(RetEventoTest, StoredEventsAreAppendedToTheBatch) {
    const QString k = Chave();
    TInfEvento ev;
    ev.tpEvento = E::teCancelamento;
    ev.chNFe = k;
    ev.CNPJ = "11222333000181";
    ev.tpAmb = TFxTipoAmbiente::taHomologacao;
    ev.dhEvento = Momento(10, 10);
    ev.nSeqEvento = 1;
    ev.detEvento.nProt = "135260000000001";
    ev.detEvento.xJust = "ERRO NA EMISSAO DA NOTA";
    QString evento = Escrever(ev);
    evento = evento.mid(evento.indexOf("<evento "));
    evento.chop(QStringLiteral("</envEvento>").size());
    // Fuller than the signature of the test above, with its canonicalization, methods and
    // transforms, since this one is not only read but also written out again by GerarXml.
    const QString assinatura =
        "<Signature "
        "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"#ID110111" +
        k +
        "01\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-"
        "signature\"/><Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
        "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
        "<DigestValue>ZGlnZXN0</DigestValue></Reference></SignedInfo><SignatureValue>"
        "c2lnbmF0dXJl</SignatureValue><KeyInfo><X509Data><X509Certificate>Y2VydA=="
        "</X509Certificate></X509Data></KeyInfo></Signature>";
    QString assinado = evento;
    assinado.insert(assinado.lastIndexOf("</evento>"), assinatura);
    const QString ret =
        "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35"
        "</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chNFe>" +
        k +
        "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>"
        "2026-03-10T10:01:00-03:00</dhRegEvento><nProt>135260000000888</nProt><chNFePend>" +
        k + "</chNFePend></infEvento></retEvento>";
    const QString proc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe versao=\"1.00\" " + kNs + ">" +
        assinado + ret + "</procEventoNFe>";

    // One batch serves the whole test and every successful read appends one item, so the indexes
    // below depend on the order of the steps: 0 processed event, 1 signed evento, 2 correction
    // letter, 3 interested party, 4 batch answer, 5 the processed event again. Adding or moving a
    // read shifts them all.
    TEventoNFe lote;
    // A processed cancellation: the event, its detail and the authority's result.
    ASSERT_TRUE(lote.LerXMLFromString(proc));
    ASSERT_EQ(lote.Evento.Count(), 1);
    // A reference into the list, used only until the next read appends to it.
    const TInfEventoCollectionItem& a = lote.Evento.Items(0);
    EXPECT_EQ(a.XML, proc);
    EXPECT_EQ(a.InfEvento.tpEvento, E::teCancelamento);
    EXPECT_EQ(a.InfEvento.detEvento.nProt, "135260000000001");
    EXPECT_EQ(a.InfEvento.detEvento.xJust, "ERRO NA EMISSAO DA NOTA");
    // The batch keeps less than TRetEventoNFe does. The detail's version stays empty here, and so
    // does the list of pending keys below, although the text holds one chNFePend.
    EXPECT_TRUE(a.InfEvento.detEvento.versao.isEmpty());
    EXPECT_EQ(a.RetInfEvento.cStat, 135);
    EXPECT_EQ(a.RetInfEvento.nProt, "135260000000888");
    EXPECT_NE(a.RetInfEvento.dhRegEvento, 0);
    EXPECT_EQ(a.RetInfEvento.chNFePend.Count(), 0);
    // The signature of a processed event lies inside evento, below the root, and is not taken
    // over; the single evento read next has it directly under the root.
    EXPECT_TRUE(a.signature.URI.isEmpty());

    // A single evento with its signature: regenerated, the signature follows infEvento.
    ASSERT_TRUE(lote.LerXMLFromString(assinado));
    ASSERT_EQ(lote.Evento.Count(), 2);
    EXPECT_EQ(lote.Evento.Items(1).signature.DigestValue, "ZGlnZXN0");
    lote.Versao = "1.00";
    lote.GerarXml();
    const QString x = lote.XmlEnvio;
    // The search resumes one character past the first hit and so finds the second event, the
    // signed one. The check that follows starts from there, so the unsigned first event cannot
    // affect it.
    const int segundo = x.indexOf("<evento ", x.indexOf("<evento ") + 1);
    EXPECT_NE(x.indexOf("</infEvento><Signature", segundo), -1) << x.toStdString();

    // A correction letter without xCondUso holds the legal text; three autXML give one.
    TInfEvento cce = ev;
    cce.tpEvento = E::teCCe;
    cce.detEvento.xCorrecao = "CORRIGIR O ENDERECO";
    QString semCondicoes = Escrever(cce);
    // Takes out the element together with its content, so the reader meets a letter that lacks it
    // altogether. The dot does not match a line break, so the pattern relies on the element being
    // written on one line.
    semCondicoes.remove(QRegularExpression("<xCondUso>.*</xCondUso>"));
    ASSERT_TRUE(lote.LerXMLFromString(semCondicoes));
    EXPECT_EQ(lote.Evento.Items(2).InfEvento.detEvento.xCondUso(), kXCondUsoCCe);
    // Pins the length of the legal text, so that a character lost or added in the constant is
    // noticed.
    EXPECT_EQ(kXCondUsoCCe.size(), 525);
    TInfEvento ator = ev;
    ator.tpEvento = E::teAtorInteressadoNFe;
    // Two numbers of 14 digits and one of 11, so both CNPJ and CPF occur among the three.
    for (const char* d : {"12345678000195", "11222333000181", "12345678909"})
        ator.detEvento.autXML.New().CNPJCPF = d;
    ASSERT_TRUE(lote.LerXMLFromString(Escrever(ator)));
    EXPECT_EQ(lote.Evento.Items(3).InfEvento.detEvento.autXML.Count(), 1);

    // A batch answer with two results: the first; no key, so no authority code.
    const QString resposta = "<retEnvEvento " + kNs +
                             " versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><cStat>128"
                             "</cStat>" +
                             ret + QString(ret).replace("135260000000888", "135260000000999") +
                             "</retEnvEvento>";
    ASSERT_TRUE(lote.LerXMLFromString(resposta));
    // The two results differ only in their protocol number, ending in 888 and 999, so this value
    // tells which of them was taken.
    EXPECT_EQ(lote.Evento.Items(4).RetInfEvento.nProt, "135260000000888");
    EXPECT_EQ(lote.Evento.Items(4).InfEvento.cOrgao(), 0);
    EXPECT_EQ(lote.Evento.Items(4).InfEvento.tpEvento, E::teNaoMapeado);

    // Read twice, appended twice; empty, broken or foreign texts append nothing.
    ASSERT_TRUE(lote.LerXMLFromString(proc));
    EXPECT_EQ(lote.Evento.Count(), 6);
    EXPECT_EQ(lote.Evento.Items(5).RetInfEvento.nProt, lote.Evento.Items(0).RetInfEvento.nProt);
    // The last text is well formed but has a root that is none of the known event texts, and it is
    // refused just like the broken ones.
    for (const QString& t : {QString(), QStringLiteral("<procEventoNFe><evento>"),
                             QStringLiteral("<outraCoisa><a>1</a></outraCoisa>")})
        EXPECT_FALSE(lote.LerXMLFromString(t)) << t.toStdString();
    // Still six: a refused text leaves no half-filled item behind.
    EXPECT_EQ(lote.Evento.Count(), 6);

    // From files: UTF-8 with or without byte-order mark, ISO-8859-1 when declared.
    QTemporaryDir dir;
    // The copies above left ev a cancellation. The accented letter takes one byte in ISO-8859-1
    // and two in UTF-8, so decoding a file with the wrong encoding would alter xJust.
    const QString texto = Escrever(ev).replace("ERRO NA EMISSAO DA NOTA",
                                               QString::fromUtf8("EMISSÃO INDEVIDA DA NOTA"));
    // The file object is destroyed on return, which closes the file, so its content is complete
    // before a reader opens it. The lambda returns a value, so it uses EXPECT_TRUE: the ASSERT
    // macros work only in functions returning void.
    const auto gravar = [&](const char* nome, const QByteArray& bytes) {
        QFile f(dir.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(nome);
    };
    const QByteArray utf8 = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + texto).toUtf8();
    QString latin = texto;
    // The three bytes in front of b.xml are the UTF-8 byte-order mark. In c.xml the declaration
    // and the bytes must agree, as the declaration is what announces ISO-8859-1.
    const QStringList arquivos = {
        gravar("a.xml", utf8), gravar("b.xml", "\xEF\xBB\xBF" + utf8),
        gravar("c.xml", ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + latin).toLatin1())};
    // A new batch, so its count starts at zero and the three files alone account for the final
    // three items.
    TEventoNFe deArquivo;
    for (const QString& f : arquivos) {
        ASSERT_TRUE(deArquivo.LerXML(f)) << f.toStdString();
        // The item just appended is the last one, whichever file is being read.
        EXPECT_EQ(deArquivo.Evento.Items(deArquivo.Evento.Count() - 1).InfEvento.detEvento.xJust,
                  QString::fromUtf8("EMISSÃO INDEVIDA DA NOTA"));
    }
    // A missing file raises an exception, unlike a broken text, which gives false; the count
    // afterwards shows that nothing was appended.
    EXPECT_THROW(deArquivo.LerXML(dir.filePath("nao-existe.xml")), EventoException);
    EXPECT_EQ(deArquivo.Evento.Count(), 3);
}

}  // namespace
}  // namespace dfe::nfe
