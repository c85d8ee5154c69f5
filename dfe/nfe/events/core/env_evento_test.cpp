// The event batch: the request envEvento with a hand-written golden detail for every event
// type the writer knows, the Id, author, offset, accent and limit rules, the file names and the
// descriptions of the event model.

#include "dfe/nfe/events/core/env_evento.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/testing/fuso_horario_pcn.h"

namespace dfe::nfe {
namespace {

using E = TFxTipoEvento;

// Day d of March 2026 at h:00, with no offset attached. The writer adds the offset later from a
// state, so Momento(10, 10) can come out as 10:00:00-03:00 or 10:00:00-04:00; the hour itself is
// not shifted.
TDateTime Momento(int d, int h) {
    return platform::base::DateTimeToTDateTime(QDate(2026, 3, d), QTime(h, 0));
}

// The defaults give the key of an ordinary company issuer in state 35. Tests change the series and
// document together to get a key issued by a person (series 920, a CPF padded with zeros to 14
// digits), or the model to 65. The other arguments are fixed, so equal calls return the same key
// and expected texts can be built by calling this again.
QString Chave(int serie = 1, int modelo = 55, const char* doc = "11222333000181") {
    return util::GerarChaveAcesso(35, QString::fromLatin1(doc), serie, -1, modelo, 12345678, 1, 10,
                                  QDate(2026, 3, 2));
}

// GoogleTest builds a new fixture for each TEST_F, so the batch, its alerts and its options start
// fresh every time. Inside one test they persist between runs of GerarXml, which is why tests with
// several runs clear the events and set the options again.
class EventoNFeTest : public ::testing::Test {
protected:
    // The 12 shows up in idLote and as the prefix of the batch-named files, and the version in the
    // versao attributes and verEvento, so changing either value breaks the golden texts.
    void SetUp() override {
        lote_.idLote = 12;
        lote_.Versao = "1.00";
    }

    // Appends an event that is complete except for its detail; the sequence 1 becomes the "01" at
    // the end of the Id. The returned reference points into the collection, so it must not be used
    // after Clear(). Tests finish filling one event before adding the next, and so do not depend
    // on references surviving a later New().
    TInfEvento& Novo(E tipo, const QString& chave = Chave()) {
        TInfEvento& ev = lote_.Evento.New().InfEvento;
        ev.tpEvento = tipo;
        ev.chNFe = chave;
        ev.CNPJ = "11222333000181";
        ev.SetcOrgao(35);
        ev.tpAmb = TFxTipoAmbiente::taHomologacao;
        ev.dhEvento = Momento(10, 10);
        ev.nSeqEvento = 1;
        return ev;
    }
    // Cuts out the detEvento number n, counted from 0 in document order, tags included. n must be
    // lower than the number of details in the text. Events written without a detEvento do not
    // count, so n is not necessarily the index in the batch.
    static QString Detalhe(const QString& xml, int n = 0) {
        int ini = -1;
        // Starting one character after the last hit moves the search to the next element. The
        // pattern has no closing bracket because a versao attribute follows the name, and it
        // cannot match the end tag, which begins with "</".
        for (int i = 0; i <= n; ++i)
            ini = xml.indexOf("<detEvento", ini + 1);
        const int fim = xml.indexOf("</detEvento>", ini);
        // The 12 is the length of "</detEvento>", so the end tag is part of the result. A text
        // with no detail gives an empty string, which then fails the comparison instead of reading
        // out of range.
        return ini < 0 || fim < 0 ? QString() : xml.mid(ini, fim + 12 - ini);
    }

    TEventoNFe lote_;
    // No test refers to this member by name; it only has to exist for as long as the fixture does.
    platform::fxutil::testing::FusoHorarioPCN fuso_;
};

TEST_F(EventoNFeTest, GoldenCancellationRequest) {
    // The key goes in with the "NFe" prefix on purpose. The Id must be built from the bare 44
    // digits, while the chNFe element shows the key exactly as it is held.
    TInfEvento& ev = Novo(E::teCancelamento, "NFe" + Chave());
    ev.detEvento.nProt = "135260000000001";
    ev.detEvento.xJust = "ERRO NA EMISSAO DA NOTA";
    // The run returns true even though this key raises alerts: bad data is reported in the list
    // and does not stop the writing.
    ASSERT_TRUE(lote_.GerarXml());
    const QString k = Chave();
    // Comparing the whole text also fixes what a search would miss: the order of the elements, the
    // namespace repeated on evento, and the absence of line breaks between tags.
    EXPECT_EQ(lote_.XmlEnvio,
              "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>12"
              "</idLote><evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
              "<infEvento Id=\"ID110111" +
                  k +
                  "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>NFe" +
                  k +
                  "</chNFe><dhEvento>2026-03-10T10:00:00-03:00</dhEvento><tpEvento>110111"
                  "</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento "
                  "versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>135260000000001"
                  "</nProt><xJust>ERRO NA EMISSAO DA NOTA</xJust></detEvento></infEvento>"
                  "</evento></envEvento>");
    // The run writes the Id back into the entry, so callers can read it after GerarXml without
    // parsing the XML.
    EXPECT_EQ(lote_.Evento.Items(0).InfEvento.id, "ID110111" + k + "01");
    // "ID" (2) + event type 110111 (6) + key (44) + two-digit sequence (2) = 54. With the "NFe"
    // prefix left in, it would be 57.
    EXPECT_EQ(lote_.Evento.Items(0).InfEvento.id.size(), 54);
    // The key as held is "NFe" + 44: a size alert, and the key check.
    EXPECT_TRUE(lote_.ListaDeAlertas().join("\n").contains("chNFe"))
        << lote_.ListaDeAlertas().join("\n").toStdString();
}

// One golden detail per event type of the dispatch table.
TEST_F(EventoNFeTest, GoldenDetailOfEveryEventType) {
    const QString k = Chave();
    // Head expected where the author is the issuer's side. The cases that use it set cOrgaoAutor
    // and verAplic but not tpAutor, and still expect tpAutor 1.
    const QString autorA =
        "<cOrgaoAutor>35</cOrgaoAutor><tpAutor>1</tpAutor><verAplic>BO 1.0</verAplic>";
    // One row per event type. preencher sees only the detail, since the common fields come from
    // Novo, and esperado leaves out the detEvento tags, which the loop adds.
    struct Caso {
        E tipo;
        std::function<void(TDetEvento&)> preencher;
        QString esperado;  // inside detEvento
    };
    // Fills the head shared by a family of events. It serves alone as the filler where nothing
    // else is needed, which also shows the values written without being set: indQuitacao 1 and
    // indAceitacao 0. Other rows call it first and then add their groups. Its values must stay in
    // step with cabB.
    const auto ibscbs = [](TDetEvento& d) {
        d.cOrgaoAutor = 91;
        d.tpAutor = TTipoAutor::taEmpresaDestinataria;
        d.verAplic = "BO 1.0";
    };
    const QString cabB =
        "<cOrgaoAutor>91</cOrgaoAutor><tpAutor>2</tpAutor><verAplic>BO 1.0"
        "</verAplic>";
    // Some fillers capture ibscbs by reference, so the table must be used while this function's
    // locals are alive, as the loop below does.
    const std::vector<Caso> casos = {
        {E::teCCe,
         [](TDetEvento& d) {
             // Two normalizations in one text: the double space shrinks to a single one and the
             // line break becomes ";", giving "CORRIGIR O NUMERO;DO ENDERECO".
             d.xCorrecao = "CORRIGIR O  NUMERO\nDO ENDERECO";
             // Passing an empty text loads the standard conditions, kXCondUsoCCe. Without this
             // call xCondUso stays empty.
             d.SetxCondUso("");
         },
         "<descEvento>Carta de Correcao</descEvento><xCorrecao>CORRIGIR O NUMERO;DO ENDERECO"
         "</xCorrecao><xCondUso>" +
             kXCondUsoCCe + "</xCondUso>"},
        {E::teCancelamento,
         [](TDetEvento& d) {
             d.nProt = "135260000000001";
             d.xJust = "ERRO NA EMISSAO DA NOTA";
         },
         "<descEvento>Cancelamento</descEvento><nProt>135260000000001</nProt><xJust>ERRO NA "
         "EMISSAO DA NOTA</xJust>"},
        {E::teManifDestConfirmacao, [](TDetEvento&) {},
         "<descEvento>Confirmacao da Operacao</descEvento>"},
        {E::teManifDestCiencia, [](TDetEvento&) {}, "<descEvento>Ciencia da Operacao</descEvento>"},
        {E::teManifDestDesconhecimento, [](TDetEvento&) {},
         "<descEvento>Desconhecimento da Operacao</descEvento>"},
        {E::teManifDestOperNaoRealizada, [](TDetEvento& d) { d.xJust = "MERCADORIA NAO ENTREGUE"; },
         "<descEvento>Operacao nao Realizada</descEvento><xJust>MERCADORIA NAO ENTREGUE</xJust>"},
        {E::teEPECNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.dhEmi = Momento(10, 9);
             d.tpNF = TTipoNFe::tnSaida;
             d.IE = "111111111119";
             d.dest.UF = "SP";
             // Punctuation is dropped before the element is chosen: the 14 digits left,
             // 12345678000195, make it a CNPJ.
             d.dest.CNPJCPF = "12.345.678/0001-95";
             d.dest.IE = "ISENTO";
             d.vNF = Currency::FromInt(100);
             // vST is left unset and still comes out as 0.00. With a recipient present, the three
             // totals sit inside dest, after its IE.
             d.vICMS = Currency::FromInt(18);
         },
         "<descEvento>EPEC</descEvento>" + autorA +
             "<dhEmi>2026-03-10T09:00:00-03:00</dhEmi><tpNF>1</tpNF><IE>111111111119</IE><dest>"
             "<UF>SP</UF><CNPJ>12345678000195</CNPJ><IE>ISENTO</IE><vNF>100.00</vNF><vICMS>18.00"
             "</vICMS><vST>0.00</vST></dest>"},
        {E::tePedProrrog1,
         [](TDetEvento& d) {
             d.nProt = "135260000000001";
             auto& i = d.itemPedido.New();
             // numItem becomes an attribute of itemPedido, not a child element, while the quantity
             // is written with two decimals.
             i.numItem = 1;
             i.qtdeItem = Currency::FromInt(2);
         },
         "<descEvento>Pedido de Prorrogacao</descEvento><nProt>135260000000001</nProt>"
         "<itemPedido numItem=\"1\"><qtdeItem>2.00</qtdeItem></itemPedido>"},
        {E::teCanPedProrrog2,
         [k](TDetEvento& d) {
             // Built like an event Id: "ID", a six-digit type, the key and a two-digit sequence.
             // It refers to another event and is written back unchanged.
             d.idPedidoCancelado = "ID111501" + k + "01";
             d.nProt = "135260000000002";
         },
         "<descEvento>Cancelamento de Pedido de Prorrogacao</descEvento><idPedidoCancelado>"
         "ID111501" +
             k + "01</idPedidoCancelado><nProt>135260000000002</nProt>"},
        {E::teCancSubst,
         [k](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.nProt = "135260000000001";
             d.xJust = "SUBSTITUIDA POR OUTRA NFC-E";
             d.chNFeRef = k;
         },
         "<descEvento>Cancelamento por substituicao</descEvento>" + autorA +
             "<nProt>135260000000001</nProt><xJust>SUBSTITUIDA POR OUTRA NFC-E</xJust><chNFeRef>" +
             k + "</chNFeRef>"},
        {E::teComprEntregaNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.dhEntrega = Momento(9, 15);
             d.nDoc = "123456789";
             d.xNome = "FULANO";
             // Coordinates keep their sign and always take six decimals here, so -23.5 becomes
             // -23.500000.
             d.latGPS = -23.5;
             d.longGPS = -46.6;
             d.hashComprovante = "aGFzaGNvbXByb3ZhbnRlMTIzND0=";
             d.dhHashComprovante = Momento(9, 16);
         },
         "<descEvento>Comprovante de Entrega da NF-e</descEvento>" + autorA +
             "<dhEntrega>2026-03-09T15:00:00-03:00</dhEntrega><nDoc>123456789</nDoc><xNome>FULANO"
             "</xNome><latGPS>-23.500000</latGPS><longGPS>-46.600000</longGPS><hashComprovante>"
             "aGFzaGNvbXByb3ZhbnRlMTIzND0=</hashComprovante><dhHashComprovante>"
             "2026-03-09T16:00:00-03:00</dhHashComprovante>"},
        {E::teCancComprEntregaNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.nProtEvento = "135260000000003";
         },
         "<descEvento>Cancelamento Comprovante de Entrega da NF-e</descEvento>" + autorA +
             "<nProtEvento>135260000000003</nProtEvento>"},
        {E::teAtorInteressadoNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.autXML.New().CNPJCPF = "12345678000195";
             // Permission (1) brings the xCondUso text along; a refusal (0) ends the detail right
             // after tpAutorizacao. The text keeps its accents although the loop turned
             // RetirarAcentos on, because this event type switches that option off during the run.
             d.tpAutorizacao = TAutorizacao::taPermite;
         },
         "<descEvento>Ator interessado na NF-e</descEvento>" + autorA +
             "<autXML><CNPJ>12345678000195</CNPJ></autXML><tpAutorizacao>1</tpAutorizacao>"
             "<xCondUso>O emitente ou destinatário da NF-e, declara que permite o transportador "
             "declarado no campo CNPJ/CPF deste evento a autorizar os transportadores "
             "subcontratados ou redespachados a terem acesso ao download da NF-e</xCondUso>"},
        {E::teInsucessoEntregaNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             // The state in the detail decides the offset of its moments. The event belongs to
             // cOrgao 35, yet 8:00 is written as 08:00:00-04:00 because of "AM". The hour stays as
             // given.
             d.UF = "AM";
             d.dhTentativaEntrega = Momento(9, 8);
             // Padded to three digits, so 2 becomes 002. A value of zero leaves the element out.
             d.nTentativa = 2;
             // This reason is written as 4 and is the one that lets xJustMotivo through; with
             // tmRecusa the text is dropped even when filled in.
             d.tpMotivo = TtpMotivo::tmOutro;
             d.xJustMotivo = "DESTINATARIO MUDOU DE ENDERECO";
             d.hashTentativaEntrega = "YWJjZGVmZ2hpamtsbW5vcHFyc3Q=";
             d.dhHashTentativaEntrega = Momento(9, 9);
         },
         "<descEvento>Insucesso na Entrega da NF-e</descEvento><cOrgaoAutor>35</cOrgaoAutor>"
         "<verAplic>BO 1.0</verAplic><dhTentativaEntrega>2026-03-09T08:00:00-04:00"
         "</dhTentativaEntrega><nTentativa>002</nTentativa><tpMotivo>4</tpMotivo><xJustMotivo>"
         "DESTINATARIO MUDOU DE "
         "ENDERECO</xJustMotivo><hashTentativaEntrega>YWJjZGVmZ2hpamtsbW5vcHFyc3Q="
         "</hashTentativaEntrega><dhHashTentativaEntrega>2026-03-09T09:00:00-04:00"
         "</dhHashTentativaEntrega>"},
        {E::teCancInsucessoEntregaNFe,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.nProtEvento = "135260000000004";
         },
         "<descEvento>Cancelamento Insucesso na Entrega da NF-e</descEvento><cOrgaoAutor>35"
         "</cOrgaoAutor><verAplic>BO 1.0</verAplic><nProtEvento>135260000000004</nProtEvento>"},
        {E::teConcFinanceira,
         [](TDetEvento& d) {
             // This event has the shortest head: verAplic alone, without cOrgaoAutor or tpAutor.
             d.verAplic = "BO 1.0";
             auto& p = d.detPag.New();
             p.indPag = TIndicadorPagamento::ipPrazo;
             p.tPag = TTipoPagamento::fpCartaoCredito;
             p.vPag = Currency::FromInt(50);
             // Only the date part is written, 2026-03-09, with neither time nor offset, unlike the
             // dh fields.
             p.dPag = Momento(9, 0);
             p.CNPJPag = "12345678000195";
             p.UFPag = "SP";
             p.tBand = TBandeiraCartao::bcMasterCard;
             p.cAut = "A1";
         },
         "<descEvento>ECONF</descEvento><verAplic>BO 1.0</verAplic><detPag><indPag>1</indPag>"
         "<tPag>03</tPag><vPag>50.00</vPag><dPag>2026-03-09</dPag><CNPJPag>12345678000195"
         "</CNPJPag><UFPag>SP</UFPag><tBand>02</tBand><cAut>A1</cAut></detPag>"},
        {E::teCancConcFinanceira,
         [](TDetEvento& d) {
             d.verAplic = "BO 1.0";
             d.nProtEvento = "135260000000005";
         },
         "<descEvento>Cancelamento Conciliação Financeira</descEvento><verAplic>BO 1.0"
         "</verAplic><nProtEvento>135260000000005</nProtEvento>"},
        {E::teCancGenerico,
         [](TDetEvento& d) {
             d.cOrgaoAutor = 35;
             d.verAplic = "BO 1.0";
             d.tpEventoAut = "110130";
             d.nProtEvento = "135260000000006";
         },
         "<descEvento>Cancelamento de Evento</descEvento><cOrgaoAutor>35</cOrgaoAutor><tpAutor>1"
         "</tpAutor><verAplic>BO "
         "1.0</verAplic><tpEventoAut>110130</tpEventoAut><nProtEvento>135260000000006"
         "</nProtEvento>"},
        {E::tePagIntegLibCredPresAdq, ibscbs,
         "<descEvento>Informação de efetivo pagamento integral para liberar crédito presumido do "
         "adquirente</descEvento>" +
             cabB + "<indQuitacao>1</indQuitacao>"},
        {E::teImporALCZFM,
         [&](TDetEvento& d) {
             ibscbs(d);
             // The collection gConsumoZFM() and the field gConsumo both produce elements named
             // gConsumo, with different stock fields inside. Filling the wrong one for an event
             // type therefore cannot be told from the element name alone.
             auto& g = d.gConsumoZFM().New();
             g.nItem = 1;
             g.vIBS = 1.5;
             g.vCBS = 2.25;
             // Stock quantities take four decimals (3.0000), while tax values in the same group
             // take two (1.50).
             g.gControleEstoque.qtde = 3;
             g.gControleEstoque.unidade = "UN";
         },
         "<descEvento>Importação em ALC/ZFM não convertida em isenção</descEvento>" + cabB +
             "<gConsumo nItem=\"1\"><vIBS>1.50</vIBS><vCBS>2.25</vCBS><gControleEstoque><qtde>"
             "3.0000</qtde><unidade>UN</unidade></gControleEstoque></gConsumo>"},
        {E::tePerecPerdaRouboFurtoTranspContratFornec,
         [&](TDetEvento& d) {
             ibscbs(d);
             // The supplier's version of gPerecimento. Its stock group carries a vIBS and vCBS of
             // its own besides those of the item, so the test uses different numbers (1 and 2
             // outside, 0.50 and 0.75 inside) to catch a mix-up.
             auto& g = d.gPerecimentoForn().New();
             g.nItem = 2;
             g.vIBS = 1;
             g.vCBS = 2;
             g.gControleEstoque.qPerecimento = 1;
             g.gControleEstoque.uPerecimento = "KG";
             g.gControleEstoque.vIBS = 0.5;
             g.gControleEstoque.vCBS = 0.75;
         },
         "<descEvento>Perecimento, perda, roubo ou furto durante o transporte contratado pelo "
         "fornecedor</descEvento>" +
             cabB +
             "<gPerecimento nItem=\"2\"><vIBS>1.00</vIBS><vCBS>2.00</vCBS><gControleEstoque>"
             "<qPerecimento>1.0000</qPerecimento><uPerecimento>KG</uPerecimento><vIBS>0.50"
             "</vIBS><vCBS>0.75</vCBS></gControleEstoque></gPerecimento>"},
        {E::teFornecNaoRealizPagAntec,
         [&](TDetEvento& d) {
             ibscbs(d);
             auto& g = d.gItemNaoFornecido().New();
             g.nItem = 1;
             g.vIBS = 1;
             g.vCBS = 1;
             g.gControleEstoque.qNaoFornecida = 4;
             g.gControleEstoque.uNaoFornecida = "CX";
         },
         "<descEvento>Fornecimento não realizado com pagamento antecipado</descEvento>" + cabB +
             "<gItemNaoFornecido nItem=\"1\"><vIBS>1.00</vIBS><vCBS>1.00</vCBS><gControleEstoque>"
             "<qNaoFornecida>4.0000</qNaoFornecida><uNaoFornecida>CX</uNaoFornecida>"
             "</gControleEstoque></gItemNaoFornecido>"},
        {E::teSolicApropCredPres,
         [&](TDetEvento& d) {
             ibscbs(d);
             auto& g = d.gCredPres.New();
             g.nItem = 1;
             g.vBCCredPres = 100;
             // One code held on the item is written twice, as the first child of both gIBS and
             // gCBS. vBCCredPres also changes name on the way out and becomes vBC.
             g.cCredPres = TcCredPres::cp01;
             g.gIBSCredPres.pCredPres = 1;
             g.gIBSCredPres.vCredPres = 1;
             g.gCBSCredPres.pCredPres = 2;
             g.gCBSCredPres.vCredPres = 2;
         },
         "<descEvento>Solicitação de Apropriação de crédito presumido</descEvento>" + cabB +
             "<gCredPres nItem=\"1\"><vBC>100.00</vBC><gIBS><cCredPres>01</cCredPres>"
             "<pCredPres>1.00</pCredPres><vCredPres>1.00</vCredPres></gIBS><gCBS><cCredPres>01"
             "</cCredPres><pCredPres>2.00</pCredPres><vCredPres>2.00</vCredPres></gCBS>"
             "</gCredPres>"},
        {E::teDestItemConsPessoal,
         [&](TDetEvento& d) {
             ibscbs(d);
             auto& g = d.gConsumo.New();
             g.nItem = 3;
             g.vIBS = 1;
             g.vCBS = 1;
             g.gControleEstoque.qConsumo = 1;
             g.gControleEstoque.uConsumo = "UN";
             g.DFeReferenciado.chaveAcesso = Chave();
             // The same 3 goes to two places: nItem above is the attribute of gConsumo, and this
             // one becomes the nItemDFeRef element. Give them different values when debugging a
             // swap.
             g.DFeReferenciado.nItem = 3;
         },
         "<descEvento>Destinação de item para consumo pessoal</descEvento>" + cabB +
             "<gConsumo nItem=\"3\"><vIBS>1.00</vIBS><vCBS>1.00</vCBS><gControleEstoque>"
             "<qConsumo>1.0000</qConsumo><uConsumo>UN</uConsumo></gControleEstoque>"
             "<DFeReferenciado><chaveAcesso>" +
             k + "</chaveAcesso><nItemDFeRef>3</nItemDFeRef></DFeReferenciado></gConsumo>"},
        {E::tePerecPerdaRouboFurtoTranspContratAqu,
         [&](TDetEvento& d) {
             ibscbs(d);
             // The buyer's version of gPerecimento. vIBS and vCBS are not set and still appear as
             // 0.00, and the stock group holds only the quantity and the unit.
             auto& g = d.gPerecimento.New();
             g.nItem = 1;
             g.gControleEstoque.qPerecimento = 2;
             g.gControleEstoque.uPerecimento = "UN";
         },
         "<descEvento>Perecimento, perda, roubo ou furto durante o transporte contratado pelo "
         "adquirente</descEvento>" +
             cabB +
             "<gPerecimento nItem=\"1\"><vIBS>0.00</vIBS><vCBS>0.00</vCBS><gControleEstoque>"
             "<qPerecimento>2.0000</qPerecimento><uPerecimento>UN</uPerecimento>"
             "</gControleEstoque></gPerecimento>"},
        {E::teAceiteDebitoApuracaoNotaCredito,
         [&](TDetEvento& d) {
             ibscbs(d);
             // Acceptance is written as 1. The two credit transfer events further down leave the
             // field unset and expect 0, so an unset answer is still sent.
             d.indAceitacao = TIndAceitacao::iaAceite;
         },
         "<descEvento>Aceite de débito na apuração por emissão de nota de crédito</descEvento>" +
             cabB + "<indAceitacao>1</indAceitacao>"},
        {E::teImobilizacaoItem,
         [&](TDetEvento& d) {
             ibscbs(d);
             auto& g = d.gImobilizacao.New();
             g.nItem = 1;
             g.vIBS = 3;
             g.vCBS = 4;
             g.gControleEstoque.qImobilizado = 1;
             g.gControleEstoque.uImobilizado = "UN";
         },
         "<descEvento>Imobilização de Item</descEvento>" + cabB +
             "<gImobilizacao nItem=\"1\"><vIBS>3.00</vIBS><vCBS>4.00</vCBS><gControleEstoque>"
             "<qImobilizado>1.0000</qImobilizado><uImobilizado>UN</uImobilizado>"
             "</gControleEstoque></gImobilizacao>"},
        {E::teSolicApropCredCombustivel,
         [&](TDetEvento& d) {
             ibscbs(d);
             auto& g = d.gConsumoComb.New();
             g.nItem = 1;
             g.vIBS = 1;
             g.vCBS = 1;
             g.gControleEstoque.qComb = 50;
             g.gControleEstoque.uComb = "LT";
         },
         "<descEvento>Solicitação de Apropriação de Crédito de Combustível</descEvento>" + cabB +
             "<gConsumoComb nItem=\"1\"><vIBS>1.00</vIBS><vCBS>1.00</vCBS><gControleEstoque>"
             "<qComb>50.0000</qComb><uComb>LT</uComb></gControleEstoque></gConsumoComb>"},
        {E::teSolicApropCredBensServicos,
         [&](TDetEvento& d) {
             ibscbs(d);
             // Unlike the other item groups of this family, this one has no gControleEstoque, only
             // the two credit values.
             auto& g = d.gCredito.New();
             g.nItem = 1;
             g.vCredIBS = 5;
             g.vCredCBS = 6;
         },
         "<descEvento>Solicitação de Apropriação de Crédito para bens e serviços que dependem de "
         "atividade do adquirente</descEvento>" +
             cabB +
             "<gCredito nItem=\"1\"><vCredIBS>5.00</vCredIBS><vCredCBS>6.00</vCredCBS>"
             "</gCredito>"},
        {E::teManifPedTransfCredIBSSucessao, ibscbs,
         "<descEvento>Manifestação sobre Pedido de Transferência de Crédito de IBS em Operação "
         "de Sucessão</descEvento>" +
             cabB + "<indAceitacao>0</indAceitacao>"},
        {E::teManifPedTransfCredCBSSucessao, ibscbs,
         "<descEvento>Manifestação sobre Pedido de Transferência de Crédito de CBS em Operação "
         "de Sucessão</descEvento>" +
             cabB + "<indAceitacao>0</indAceitacao>"},
        {E::teAtualizacaoDataPrevisaoEntrega,
         [&](TDetEvento& d) {
             ibscbs(d);
             // A date without time or offset, so the hour passed here does not reach the XML.
             d.dPrevEntrega = Momento(20, 0);
         },
         "<descEvento>Atualização da Data de Previsão de Entrega</descEvento>" + cabB +
             "<dPrevEntrega>2026-03-20</dPrevEntrega>"},
        {E::teVinculoPgto,
         [&](TDetEvento& d) {
             ibscbs(d);
             d.nProt = "135260000000001";
             // idTransacao becomes an attribute of gPgto and the remaining fields its children.
             // CNPJReceb loses its punctuation, just as the EPEC recipient does.
             d.pgto.idTransacao = "TX1";
             d.pgto.tpMeioPgto = "17";
             d.pgto.CNPJReceb = "12.345.678/0001-95";
             d.pgto.CNPJBasePSP = "12345678";
         },
         "<descEvento>Vinculacao Pagamento</descEvento><cOrgaoAutor>91</cOrgaoAutor><tpAutor>2"
         "</tpAutor><verAplic>BO 1.0</verAplic><nProt>135260000000001</nProt><gPgto "
         "idTransacao=\"TX1\"><tpMeioPgto>17</tpMeioPgto><CNPJReceb>12345678000195</CNPJReceb>"
         "<CNPJBasePSP>12345678</CNPJBasePSP></gPgto>"},
    };
    for (const Caso& c : casos) {
        // With the earlier events gone, detail 0 is the one of this row.
        lote_.Evento.Clear();
        // Set again for every row, since the interested party event leaves it off. Even with the
        // option on, the accented descriptions in descEvento are expected in full.
        lote_.Opcoes().RetirarAcentos = true;
        TInfEvento& ev = Novo(c.tipo);
        c.preencher(ev.detEvento);
        lote_.GerarXml();
        // The type code is added to the failure message because all rows share this one assertion.
        EXPECT_EQ(Detalhe(lote_.XmlEnvio),
                  "<detEvento versao=\"1.00\">" + c.esperado + "</detEvento>")
            << ev.TipoEvento().toStdString();
    }
}

TEST_F(EventoNFeTest, IdAuthorOffsetAndVersionRules) {
    // Sequence 0 gives "00"; an empty version takes the event's.
    TInfEvento& a = Novo(E::teManifDestCiencia);
    // The sequence is padded to two digits, so 0 gives an Id ending in "00" and the event is still
    // written.
    a.nSeqEvento = 0;
    a.versaoEvento = "1.00";
    lote_.Versao.clear();
    lote_.GerarXml();
    EXPECT_TRUE(a.id.endsWith("00"));
    EXPECT_TRUE(lote_.XmlEnvio.contains("<verEvento>1.00</verEvento>"));
    // Restored because SetUp runs once per test, not before each part of it.
    lote_.Versao = "1.00";

    // The author becomes a CPF only when three things meet: series 920, a type such as teCCe, and
    // a document padded with three zeros, so 00012345678909 turns into 12345678909. A recipient
    // event, or series 1, keeps all 14 digits as a CNPJ. An empty CNPJ is taken from the key
    // first, and then the same rule applies.
    struct Caso {
        QString cnpj;
        int serie;
        E tipo;
        QString esperado;
    } casos[] = {
        {"", 1, E::teCCe, "<CNPJ>11222333000181</CNPJ>"},
        {"00012345678909", 920, E::teCCe, "<CPF>12345678909</CPF>"},
        {"00012345678909", 920, E::teManifDestCiencia, "<CNPJ>00012345678909</CNPJ>"},
        {"00012345678909", 1, E::teCCe, "<CNPJ>00012345678909</CNPJ>"},
        {"", 920, E::teCCe, "<CPF>12345678909</CPF>"},
    };
    for (const Caso& c : casos) {
        lote_.Evento.Clear();
        TInfEvento& ev =
            Novo(c.tipo, Chave(c.serie, 55, c.serie == 920 ? "00012345678909" : "11222333000181"));
        // Replaces the value set by Novo; the key built above holds the document that an empty
        // value falls back to.
        ev.CNPJ = c.cnpj;
        ev.detEvento.xCorrecao = "CORRECAO QUALQUER";
        lote_.GerarXml();
        EXPECT_TRUE(lote_.XmlEnvio.contains(c.esperado))
            << c.cnpj.toStdString() << " " << c.serie << "\n"
            << lote_.XmlEnvio.toStdString();
    }

    // cOrgao 0 takes the key's state; 91 the offset of "DF"; a state's own offset.
    lote_.Evento.Clear();
    // The key's first two digits, 13, supply both the cOrgao element and the state whose offset,
    // -04:00, is used.
    TInfEvento& zero =
        Novo(E::teManifDestCiencia, util::GerarChaveAcesso(13, "11222333000181", 1, -1, 55,
                                                           12345678, 1, 10, QDate(2026, 3, 2)));
    zero.SetcOrgao(0);
    TInfEvento& an = Novo(E::teManifDestCiencia);
    // 91 is not a state code, so the offset cannot come from it directly. Both events hold the
    // same hour, and since the first one is written with -04:00, the -03:00 found below can only
    // belong to this one.
    an.SetcOrgao(91);
    lote_.GerarXml();
    EXPECT_TRUE(lote_.XmlEnvio.contains("<cOrgao>13</cOrgao><tpAmb>2</tpAmb>"));
    EXPECT_TRUE(lote_.XmlEnvio.contains("<dhEvento>2026-03-10T10:00:00-04:00</dhEvento>"));
    EXPECT_TRUE(lote_.XmlEnvio.contains("<cOrgao>91</cOrgao>"));
    EXPECT_TRUE(lote_.XmlEnvio.contains("<dhEvento>2026-03-10T10:00:00-03:00</dhEvento>"));
}

TEST_F(EventoNFeTest, AccentsLimitsAndOptionalGroups) {
    // The interested party switches accents off for the rest of the batch.
    TInfEvento& ator = Novo(E::teAtorInteressadoNFe);
    ator.detEvento.autXML.New().CNPJCPF = "12345678000195";
    // An 11-digit document beside the 14-digit one. Two entries in the group are expected to leave
    // an alert that names autXML.
    ator.detEvento.autXML.New().CNPJCPF = "12345678909";
    ator.detEvento.tpAutorizacao = TAutorizacao::taNaoPermite;
    TInfEvento& cce = Novo(E::teCCe);
    cce.detEvento.xCorrecao = "CORREÇÃO DO ENDEREÇO";
    cce.detEvento.SetxCondUso("Condição");
    lote_.GerarXml();
    EXPECT_TRUE(lote_.XmlEnvio.contains("<xCorrecao>CORREÇÃO DO ENDEREÇO</xCorrecao>"));
    EXPECT_TRUE(Detalhe(lote_.XmlEnvio).contains("<tpAutorizacao>0</tpAutorizacao></detEvento>"));
    EXPECT_TRUE(lote_.ListaDeAlertas().join("\n").contains("autXML"));
    // The change outlives the run, so a caller that wants accents removed from the next batch has
    // to turn the option on again, as is done below.
    EXPECT_FALSE(lote_.Opcoes().RetirarAcentos);

    // 21 events are all written, with one alert.
    lote_.Evento.Clear();
    lote_.Opcoes().RetirarAcentos = true;
    for (int i = 0; i < 21; ++i)
        Novo(E::teManifDestCiencia).nSeqEvento = i + 1;
    lote_.GerarXml();
    // The trailing space matches the start tag with its attributes, so each event counts once and
    // end tags are not counted.
    EXPECT_EQ(lote_.XmlEnvio.count("<evento "), 21);
    // One alert for the whole batch, not one for every event above the limit.
    EXPECT_EQ(lote_.ListaDeAlertas().filter("Máximo 20").size(), 1);

    // An EPEC of model 65 without recipient; unknown recognition without justification.
    lote_.Evento.Clear();
    // With no recipient filled in, the dest element is left out and the totals follow IE directly
    // instead of sitting inside it.
    TInfEvento& epec = Novo(E::teEPECNFe, Chave(1, 65));
    epec.detEvento.IE = "111111111119";
    epec.detEvento.vNF = Currency::FromInt(10);
    TInfEvento& desc = Novo(E::teManifDestDesconhecimento);
    TInfEvento& naoReal = Novo(E::teManifDestOperNaoRealizada);
    TInfEvento& insucesso = Novo(E::teInsucessoEntregaNFe);
    insucesso.detEvento.tpMotivo = TtpMotivo::tmRecusa;
    insucesso.detEvento.xJustMotivo = "NAO DEVE APARECER NO PEDIDO";
    // The last event has a type for which no detEvento is written: verEvento is followed at once
    // by the end of infEvento. That leaves four details, numbered 0 to 3, for five events.
    TInfEvento& vinc = Novo(E::teCancVinculoPgto);
    lote_.GerarXml();
    (void)desc;
    (void)naoReal;
    (void)vinc;
    EXPECT_TRUE(Detalhe(lote_.XmlEnvio, 0).contains("<IE>111111111119</IE><vNF>10.00</vNF>"));
    EXPECT_FALSE(Detalhe(lote_.XmlEnvio, 0).contains("<dest>"));
    EXPECT_EQ(Detalhe(lote_.XmlEnvio, 1),
              "<detEvento versao=\"1.00\"><descEvento>Desconhecimento da Operacao</descEvento>"
              "</detEvento>");
    // Here the justification is mandatory, so the empty element is written and an alert is raised.
    // The unknown-operation event before it has no xJust at all.
    EXPECT_TRUE(Detalhe(lote_.XmlEnvio, 2).contains("<xJust></xJust>"));
    const QString ins = Detalhe(lote_.XmlEnvio, 3);
    EXPECT_FALSE(ins.contains("xJustMotivo"));
    EXPECT_FALSE(ins.contains("dhHashTentativaEntrega"));  // no moment, no 1899 date
    EXPECT_FALSE(ins.contains("nTentativa"));
    EXPECT_TRUE(
        lote_.XmlEnvio.endsWith("<verEvento>1.00</verEvento></infEvento></evento>"
                                "</envEvento>"));
    // The filter would also match xJustMotivo, so a count of 1 proves more than the missing
    // justification: neither the unknown-operation event nor the dropped reason text adds an
    // alert.
    const QStringList alertas = lote_.ListaDeAlertas().filter("xJust");
    EXPECT_EQ(alertas.size(), 1) << lote_.ListaDeAlertas().join("\n").toStdString();
}

TEST_F(EventoNFeTest, FileNames) {
    // Two naming schemes: corrections, cancellations and recipient events use the batch number,
    // the others the key of the event.
    struct Caso {
        E tipo;
        QString nome;
    } casos[] = {
        {E::teCCe, "12-cce.xml"},
        {E::teCancelamento, "12-can-eve.xml"},
        {E::teCancSubst, "12-can-eve.xml"},
        {E::teManifDestConfirmacao, "12-man-des.xml"},
        {E::teManifDestOperNaoRealizada, "12-man-des.xml"},
        {E::teEPECNFe, Chave() + "-ped-epec.xml"},
        {E::tePedProrrog2, Chave() + "-ped-prorr.xml"},
        {E::teCanPedProrrog1, Chave() + "-can-prorr.xml"},
        {E::teComprEntregaNFe, Chave() + "-comp-entr.xml"},
        {E::teCancComprEntregaNFe, Chave() + "-can-entr.xml"},
        {E::teAtorInteressadoNFe, Chave() + "-ator-inter.xml"},
    };
    Novo(E::teCCe);
    // The name follows the type passed in, not the type of the event in the batch, which is a
    // correction letter throughout.
    for (const Caso& c : casos)
        EXPECT_EQ(lote_.ObterNomeArquivo(c.tipo), c.nome);
    EXPECT_THROW(lote_.ObterNomeArquivo(E::teEncerramento), EventoException);
    // The key becomes part of a file name, so a text with path characters raises an exception
    // instead of ending up in the path.
    lote_.Evento.Items(0).InfEvento.chNFe = "../../etc";
    EXPECT_THROW(lote_.ObterNomeArquivo(E::teEPECNFe), EventoException);
    lote_.Evento.Clear();
    // With an empty batch there is no event to take the key from, which is an error for the
    // key-based names.
    EXPECT_THROW(lote_.ObterNomeArquivo(E::teEPECNFe), EventoException);
}

TEST(EventoModelo, GettersDescriptionsAndConditionsText) {
    TInfEvento ev;
    ev.chNFe = "35260311222333000181550010000000101123456788";
    // Nothing has been set yet, so the getter reads the first two digits of the key. A value set
    // explicitly wins over them, and setting 0 returns to the key.
    EXPECT_EQ(ev.cOrgao(), 35);
    ev.SetcOrgao(91);
    EXPECT_EQ(ev.cOrgao(), 91);
    ev.SetcOrgao(0);
    ev.chNFe = "NFe35260311222333000181550010000000101123456788";
    // The getter does not strip the prefix: the first two characters are now "NF", which is no
    // number, so the result is 0.
    EXPECT_EQ(ev.cOrgao(), 0);

    TDetEvento d;
    EXPECT_TRUE(d.xCondUso().isEmpty());
    d.SetxCondUso("");
    // The length guards the standard text against an accidental edit; the comparison with the
    // constant alone would still pass if the constant itself changed.
    EXPECT_EQ(d.xCondUso().size(), 525);
    EXPECT_EQ(d.xCondUso(), kXCondUsoCCe);
    d.SetxCondUso("abc");
    EXPECT_EQ(d.xCondUso(), "abc");

    // codigo is the type code sent in the XML, desc the text of descEvento, and impressa the
    // wording for printing, which may differ or be "Não Definido". A null codigo skips the code
    // check for that row.
    struct Caso {
        E tipo;
        const char* codigo;
        const char* desc;
        const char* impressa;
    } casos[] = {
        {E::teCCe, "110110", "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
        {E::teCancelamento, "110111", "Cancelamento", "CANCELAMENTO DE NF-e"},
        {E::teAtualizacaoDataPrevisaoEntrega, "112150",
         "Atualização da Data de Previsão de Entrega", "Não Definido"},
        {E::teCancGenerico, "110001", "Cancelamento de Evento", "Evento de Cancelamento"},
        {E::teNaoMapeado, "-99999", "", "Não Definido"},
        {E::teMDFeCancelado2, "310611", "MDF-e Cancelado", "MDF-e Cancelado"},
        {E::teSolicEstornoApropCredPres, nullptr, "", "Não Definido"},
        {E::teConcFinanceira, "110750", "ECONF", "ECONF"},
    };
    for (const Caso& c : casos) {
        ev.tpEvento = c.tipo;
        if (c.codigo) {
            EXPECT_EQ(ev.TipoEvento(), c.codigo);
        }
        EXPECT_EQ(ev.DescEvento(), QString::fromUtf8(c.desc));
        EXPECT_EQ(TInfEvento::DescricaoTipoEvento(c.tipo), QString::fromUtf8(c.impressa));
    }

    // Copies share nothing.
    TInfEventoCollection lista;
    // The changed value sits two collections deep, so a copy that shared the inner list would let
    // the "2" written below show up in the original.
    lista.New().InfEvento.detEvento.autXML.New().CNPJCPF = "1";
    TInfEventoCollection copia = lista;
    copia.Items(0).InfEvento.detEvento.autXML.Items(0).CNPJCPF = "2";
    EXPECT_EQ(lista.Items(0).InfEvento.detEvento.autXML.Items(0).CNPJCPF, "1");
    TautXMLCollection outra;
    outra.New().CNPJCPF = "3";
    // The setter copies too: the later change to outra must not reach the detail, which still
    // holds "3".
    d.SetautXML(outra);
    outra.Items(0).CNPJCPF = "4";
    EXPECT_EQ(d.autXML.Items(0).CNPJCPF, "3");
}

}  // namespace
}  // namespace dfe::nfe
