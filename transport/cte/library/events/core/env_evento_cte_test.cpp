// The CT-e event request: a hand-written golden eventoCTe for every type of the dispatch table,
// each 4.00 request signed and checked against the official schemas (the request and its detail
// group), the 3.00 and 2.00 forms, and the identifier, author, offset, item and limit rules.

#include "transport/cte/library/events/core/env_evento_cte.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/cte_eventos_exemplo.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/escrita_evento_teste.h"
#include "transport/testing/evento_esquema_teste.h"

namespace transport::cte {
namespace {

using E = dfe::TFxTipoEvento;

// Builds a wall-clock time in March 2026 with no offset of its own. The writer adds the offset for
// the state: Momento(10, 8, 5) comes out as 2026-03-10T08:05:00-03:00 for SP and with -04:00 for
// AM.
TDateTime Momento(int dia, int hora, int minuto = 0) {
    return platform::base::DateTimeToTDateTime(QDate(2026, 3, dia), QTime(hora, minuto));
}

// The defaults give the SP key that Cabeca expects, dated March 2026, model 57, number 10. Tests
// vary only the state, the issuer's document or the emission type, because the header rules read
// these back out of the key.
QString Chave(int uf = 35, const char* doc = "11222333000181", int tpEmis = 1) {
    return dfe::util::GerarChaveAcesso(uf, QString::fromLatin1(doc), 1, -1, 57, 12345678, tpEmis,
                                       10, QDate(2026, 3, 2));
}

// A model 55 key for the delivered invoices. It differs from the CT-e key in model, random code
// and number, so a golden text would show the two being swapped.
QString ChaveNFe() {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 55, 87654321, 1,
                                       55, QDate(2026, 3, 1));
}

// Fills the hash field of both the delivery proof and the delivery failure. Their golden groups
// spell the same text out literally, so a change here has to be made there too.
const QString kHash = QStringLiteral("vFL68WETQ+mvj1aJAMDx+oVi928=");

// Holds the batch under test, lote_, set to 4.00 with alerts formatted as tag, bar, message. The
// base receives pointers to the key and author members because each document names them
// differently. The author is given with punctuation while Cabeca expects bare digits, so every
// golden comparison also checks that the CNPJ is stripped.
class EventoCTeTest : public teste::EscritaEventoTeste<TEventoCTe, TInfEvento> {
protected:
    EventoCTeTest()
        : EscritaEventoTeste("4.00", "%TAG%|%MSG%", &TInfEvento::chCTe, &TInfEvento::CNPJ,
                             "11.222.333/0001-81", Momento(10, 10)) {
        // FileNames relies on this number: it is the "12" in names such as 12-cce.xml.
        lote_.idLote = 12;
    }

    // Adds an event to lote_ and returns a reference into it, so the reference must not be used
    // once lote_.Evento has been cleared.
    TInfEvento& Novo(E tipo, const QString& chave = Chave()) { return NovoNaChave(tipo, chave); }
    // The request up to detEvento's start tag, as the tables say for an event of SP.
    static QString Cabeca(const char* codigo, const QString& versao = "4.00",
                          const QString& seq = "001") {
        // The same key goes into the Id and into chCTe, so this header fits only events that use
        // the default key, author and time. seq feeds the Id alone: the Id ends in "001" (or "01"
        // for 3.00) while nSeqEvento stays an unpadded 1.
        const QString k = Chave();
        return "<eventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"" + versao +
               "\"><infEvento Id=\"ID" + codigo + k + seq +
               "\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chCTe>" + k +
               "</chCTe><dhEvento>2026-03-10T10:00:00-03:00</dhEvento><tpEvento>" + codigo +
               "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"" + versao + "\">";
    }
    // Closes the elements Cabeca opened. There is no Signature element, because the golden
    // comparison is made on the text before it is signed.
    static QString Fim() { return QStringLiteral("</detEvento></infEvento></eventoCTe>"); }
};

// One event type: how its detail is filled, the golden detail group, its schema.
struct CasoTipo {
    E tipo;
    const char* codigo;
    // Sets only the fields of its own type, on top of whatever the detail already holds.
    // DetailRules depends on this when it runs several of these on one event.
    std::function<void(TDetEvento&)> preencher;
    // A QString rather than a literal, because the delivery groups insert an NF-e key computed at
    // run time and the appropriation group holds non-ASCII dashes.
    QString grupo;
    // Names the detail group's root element, so that the group can be checked against its own
    // schema apart from the request.
    const char* elemento;
    const char* esquema;  // null: no official schema
    // The schema package that holds both the request's and the group's schema; null together with
    // esquema.
    const char* pacote;
};

// The order is part of the contract: other tests pick rows by position, 2 for the EPEC, 6 for the
// GTV and 9 for the delivery failure. Add new types at the end, or adjust those indexes. The rows
// match the entries of DetalheDoEventoCTe that the request writer writes.
std::vector<CasoTipo> Casos() {
    // The lambdas capture this by value, since they run after Casos has returned and its locals
    // are gone.
    const QString nfe = ChaveNFe();
    return {
        {E::teCCe, "110110",
         [](TDetEvento& d) {
             // Item number 0 means the correction names no item, so nroItemAlterado is left out of
             // the first infCorrecao.
             d.infCorrecao.New() = {"rem", "xNome", "NOVO NOME LTDA", 0};
             // Item number 7 is written in two digits, as 07.
             d.infCorrecao.New() = {"infNF", "nDoc", "123", 7};
         },
         "<evCCeCTe><descEvento>Carta de Correcao</descEvento><infCorrecao><grupoAlterado>rem"
         "</grupoAlterado><campoAlterado>xNome</campoAlterado><valorAlterado>NOVO NOME LTDA"
         "</valorAlterado></infCorrecao><infCorrecao><grupoAlterado>infNF</grupoAlterado>"
         "<campoAlterado>nDoc</campoAlterado><valorAlterado>123</valorAlterado><nroItemAlterado>"
         "07</nroItemAlterado></infCorrecao><xCondUso>A Carta de Correcao e disciplinada pelo "
         "Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de carta de correcao, "
         "para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a "
         "prestacao de servico de transporte, desde que o erro nao esteja relacionado com: I - as "
         "variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, "
         "diferenca de preco, quantidade, valor da prestacao;II - a correcao de dados cadastrais "
         "que implique mudanca do emitente, tomador, remetente ou do destinatario;III - a data de "
         "emissao ou de saida.</xCondUso></evCCeCTe>",
         "evCCeCTe", "evCCeCTe_v4.00.xsd", "CTe-PL400"},
        {E::teCancelamento, "110111",
         [](TDetEvento& d) {
             d.nProt = "135260000000001";
             d.xJust = "ERRO NA EMISSAO DO CT-E";
         },
         "<evCancCTe><descEvento>Cancelamento</descEvento><nProt>135260000000001</nProt><xJust>"
         "ERRO NA EMISSAO DO CT-E</xJust></evCancCTe>",
         "evCancCTe", "evCancCTe_v4.00.xsd", "CTe-PL400"},
        {E::teEPEC, "110113", [](TDetEvento& d) { teste::EPECDeExemplo(d); },
         "<evEPECCTe><descEvento>EPEC</descEvento><xJust>FALHA NA COMUNICACAO COM A SEFAZ"
         "</xJust><vICMS>12.50</vICMS><vICMSST>0.00</vICMSST><vTPrest>100.00</vTPrest><vCarga>"
         "5000.00</vCarga><toma4><toma>3</toma><UF>SP</UF><CNPJ>11222333000181</CNPJ><IE>"
         "110042490114</IE></toma4><modal>01</modal><UFIni>SP</UFIni><UFFim>PR</UFFim><tpCTe>0"
         "</tpCTe><dhEmi>2026-03-10T09:30:00-03:00</dhEmi></evEPECCTe>",
         "evEPECCTe", "evEPECCTe_v4.00.xsd", "CTe-PL400"},
        {E::teMultiModal, "110160",
         [](TDetEvento& d) {
             d.xRegistro = "REGISTRO DO MULTIMODAL 12345";
             d.nDoc = "12345";
         },
         "<evRegMultimodal><descEvento>Registro Multimodal</descEvento><xRegistro>REGISTRO DO "
         "MULTIMODAL 12345</xRegistro><nDoc>12345</nDoc></evRegMultimodal>",
         "evRegMultimodal", "evRegMultimodal_v4.00.xsd", "CTe-PL400"},
        {E::tePrestDesacordo, "610110",
         [](TDetEvento& d) { d.xOBS = "SERVICO NAO PRESTADO CONFORME CONTRATO"; },
         "<evPrestDesacordo><descEvento>Prestacao do Servico em Desacordo</descEvento>"
         "<indDesacordoOper>1</indDesacordoOper><xObs>SERVICO NAO PRESTADO CONFORME CONTRATO"
         "</xObs></evPrestDesacordo>",
         "evPrestDesacordo", "evPrestDesacordo_v4.00.xsd", "CTe-PL400"},
        {E::teCancPrestDesacordo, "610111", [](TDetEvento& d) { d.nProt = "135260000000002"; },
         "<evCancPrestDesacordo><descEvento>Cancelamento Prestacao do Servico em Desacordo"
         "</descEvento><nProtEvPrestDes>135260000000002</nProtEvPrestDes></evCancPrestDesacordo>",
         "evCancPrestDesacordo", "evCancPrestDesacordo_v4.00.xsd", "CTe-PL400"},
        {E::teGTV, "110170", [](TDetEvento& d) { teste::GTVDeExemplo(d.infGTV.New()); },
         "<evGTV><descEvento>Informacoes da GTV</descEvento><infGTV><nDoc>12345678901234567890"
         "</nDoc><id>ABCDEFGHIJ1234567890</id><serie>001</serie><dEmi>2026-03-09</dEmi><nDV>5"
         "</nDV><qCarga>12.5000</qCarga><infEspecie><tpEspecie>1</tpEspecie><vEspecie>1000.00"
         "</vEspecie></infEspecie><rem><CNPJ>11222333000181</CNPJ><IE>110042490114</IE><UF>SP"
         "</UF><xNome>BANCO REMETENTE</xNome></rem><dest><CPF>12345678909</CPF><UF>PR</UF>"
         "<xNome>AGENCIA DESTINO</xNome></dest><placa>ABC1D23</placa><UF>SP</UF><RNTRC>12345678"
         "</RNTRC></infGTV></evGTV>",
         "evGTV", "evGTV_v4.00.xsd", "CTe-PL400"},
        {E::teComprEntrega, "110180",
         [nfe](TDetEvento& d) {
             // The detail's own state sets the offset of the delivery times: AM gives -04:00 here,
             // while dhEvento in the same request keeps -03:00 from the SP header.
             d.UF = "AM";
             d.nProt = "135260000000001";
             d.dhEntrega = Momento(10, 8);
             d.nDoc = "12345678909";
             d.xNome = "JOAO DA SILVA";
             // Coordinates are written with six decimals, which these values already fill; the
             // delivery failure case covers the padding.
             d.latitude = -3.119028;
             d.longitude = -60.021731;
             d.hashEntrega = kHash;
             d.dhHashEntrega = Momento(10, 8, 5);
             d.infEntrega.New().chNFe = nfe;
         },
         "<evCECTe><descEvento>Comprovante de Entrega do CT-e</descEvento><nProt>135260000000001"
         "</nProt><dhEntrega>2026-03-10T08:00:00-04:00</dhEntrega><nDoc>12345678909</nDoc>"
         "<xNome>JOAO DA SILVA</xNome><latitude>-3.119028</latitude><longitude>-60.021731"
         "</longitude><hashEntrega>vFL68WETQ+mvj1aJAMDx+oVi928=</hashEntrega><dhHashEntrega>"
         "2026-03-10T08:05:00-04:00</dhHashEntrega><infEntrega><chNFe>" +
             nfe + "</chNFe></infEntrega></evCECTe>",
         "evCECTe", "evCECTe_v4.00.xsd", "CTe-PL400"},
        {E::teCancComprEntrega, "110181",
         [](TDetEvento& d) {
             // Two protocols take part in a reversal: nProt belongs to the CT-e and nProtCE to the
             // delivery proof being undone. The distinct last digits expose a mix-up.
             d.nProt = "135260000000001";
             d.nProtCE = "135260000000003";
         },
         "<evCancCECTe><descEvento>Cancelamento do Comprovante de Entrega do CT-e</descEvento>"
         "<nProt>135260000000001</nProt><nProtCE>135260000000003</nProtCE></evCancCECTe>",
         "evCancCECTe", "evCancCECTe_v4.00.xsd", "CTe-PL400"},
        {E::teInsucessoEntregaCTe, "110190",
         [nfe](TDetEvento& d) {
             d.UF = "SP";
             d.nProt = "135260000000001";
             d.dhTentativaEntrega = Momento(10, 8);
             // The attempt number is padded to three digits, so 2 becomes 002.
             d.nTentativa = 2;
             // Written as 4. It is the reason that lets xJustMotivo through; DetailRules shows the
             // text being dropped for a refusal.
             d.tpMotivo = TtpMotivo::tmOutro;
             d.xJustMotivo = "DESTINATARIO AUSENTE NO ENDERECO INFORMADO";
             // Has five decimals on purpose: the golden text expects the sixth to be filled, as
             // -23.550520.
             d.latitude = -23.55052;
             d.longitude = -46.633308;
             d.hashTentativaEntrega = kHash;
             d.dhHashTentativaEntrega = Momento(10, 8, 5);
             d.infEntrega.New().chNFe = nfe;
         },
         "<evIECTe><descEvento>Insucesso na Entrega do CT-e</descEvento><nProt>135260000000001"
         "</nProt><dhTentativaEntrega>2026-03-10T08:00:00-03:00</dhTentativaEntrega><nTentativa>"
         "002</nTentativa><tpMotivo>4</tpMotivo><xJustMotivo>DESTINATARIO AUSENTE NO ENDERECO "
         "INFORMADO</xJustMotivo><latitude>-23.550520</latitude><longitude>-46.633308</longitude>"
         "<hashTentativaEntrega>vFL68WETQ+mvj1aJAMDx+oVi928=</hashTentativaEntrega>"
         "<dhHashTentativaEntrega>2026-03-10T08:05:00-03:00</dhHashTentativaEntrega><infEntrega>"
         "<chNFe>" +
             nfe + "</chNFe></infEntrega></evIECTe>",
         "evIECTe", "evIECTe_v4.00.xsd", "CTe-PL400"},
        {E::teCancInsucessoEntregaCTe, "110191",
         [](TDetEvento& d) {
             d.nProt = "135260000000001";
             d.nProtIE = "135260000000005";
         },
         "<evCancIECTe><descEvento>Cancelamento do Insucesso de Entrega do CT-e</descEvento>"
         "<nProt>135260000000001</nProt><nProtIE>135260000000005</nProtIE></evCancIECTe>",
         "evCancIECTe", "evCancIECTe_v4.00.xsd", "CTe-PL400"},
        {E::teVinculoPgto, "110300",
         [](TDetEvento& d) {
             d.nProt = "135260000000001";
             // nPag and idTransacao become attributes of the pgto element, whereas the other
             // payment fields become child elements.
             d.pgto.nPag = 1;
             d.pgto.idTransacao = "TX2026031000001";
             d.pgto.tpMeioPgto = "03";
             d.pgto.CNPJReceb = "11.222.333/0001-81";
             // Only the eight-digit root of a CNPJ, given with dots; it is written as bare digits,
             // like the full CNPJ above it.
             d.pgto.CNPJBasePSP = "60.746.948";
         },
         "<evVincPgto><descEvento>Vinculacao do Pagamento</descEvento><nProt>135260000000001"
         "</nProt><pgto nPag=\"1\" idTransacao=\"TX2026031000001\"><tpMeioPgto>03</tpMeioPgto>"
         "<CNPJReceb>11222333000181</CNPJReceb><CNPJBasePSP>60746948</CNPJBasePSP></pgto>"
         "</evVincPgto>",
         "evVincPgto", "evVincPgto_v4.00.xsd", "CTe-PL400-RTC"},
        {E::teCancVinculoPgto, "110301",
         [](TDetEvento& d) {
             d.nProt = "135260000000001";
             d.nProtVincPgto = "135260000000006";
         },
         "<evCancVincPgto><descEvento>Cancelamento da vinculacao do pagamento</descEvento><nProt>"
         "135260000000001</nProt><nProtVincPgto>135260000000006</nProtVincPgto></evCancVincPgto>",
         "evCancVincPgto", "evCancVincPgto_v4.00.xsd", "CTe-PL400-RTC"},
        {E::teSolicApropCredPres, "211110",
         [](TDetEvento& d) {
             d.vBCCredPres = 1000;
             d.cCredPres = dfe::TcCredPres::cp03;
             // The rate takes four decimals and the amount two, so {1.5, 15} gives 1.5000 and
             // 15.00.
             d.gIBSCredPres = {1.5, 15};
             // With a rate of 0 the whole gCBSCredPres group is absent from the golden text, even
             // though the amount is 10.
             d.gCBSCredPres = {0, 10};
             // Turns the fixed declaration on; the text itself cannot be set from outside.
             d.SetDecPag(true);
         },
         QString::fromUtf8(
             "<evApropriaCredPres><descEvento>Apropriacao Credito Presumido</descEvento>"
             "<vBCCredPres>1000.00</vBCCredPres><cCredPres>03</cCredPres><gIBSCredPres>"
             "<pCredPres>1.5000</pCredPres><vCredPres>15.00</vCredPres></gIBSCredPres><xDecPag>"
             "Declaro, para fins de apropriacao do credito presumido solicitado, relativo a "
             "operacao registrada no documento fiscal eletronico a que se refere este evento: I "
             "\u2013 ja ter efetuado o pagamento integral do valor da prestacao do servico ao "
             "transportador, nos termos do art. 126, paragrafo 5o, II, da Lei Complementar no "
             "214, de 16 de janeiro de 2025; II \u2013 estar ciente de que a prestacao de "
             "declaracao falsa sujeita-me as penalidades administrativas e sancoes penais "
             "previstas na legislacao, sem prejuizo do estorno do credito indevidamente "
             "apropriado com os acrescimos legais.</xDecPag></evApropriaCredPres>"),
         "evApropriaCredPres", nullptr, nullptr},
        {E::teSolicEstornoApropCredPres, "211111",
         [](TDetEvento& d) {
             d.nProt = "135260000000001";
             d.nProtApropCredPres = "135260000000007";
             // This text has 54 characters: "ID", a six-digit code, 43 key digits and "001". That
             // is one above the limit of 53, so it raises the length alert the golden test
             // expects, and it is still written in full.
             d.idEvento = "ID2111103526031122233300018157001000000010112345678001";
             // vCredPresCBS is left at its default to show that a zero amount is still written, as
             // 0.00.
             d.vCredPresIBS = 15;
         },
         "<evEstornoApropCredPres><descEvento>Estorno da Apropriacao do Credito Presumido"
         "</descEvento><nProt>135260000000001</nProt><nProtApropCredPres>135260000000007"
         "</nProtApropCredPres><idEvento>ID2111103526031122233300018157001000000010112345678001"
         "</idEvento><vCredPresIBS>15.00</vCredPresIBS><vCredPresCBS>0.00</vCredPresCBS>"
         "</evEstornoApropCredPres>",
         "evEstornoApropCredPres", nullptr, nullptr},
    };
}

// Compares the unsigned text with the golden one first, then signs that same text and validates
// it. A wrong element order therefore shows up as a text difference before it shows up as a schema
// error.
TEST_F(EventoCTeTest, GoldenRequestOfEveryTypeValidatesSigned) {
    teste::AssinaturaEvento assinatura;
    for (const CasoTipo& c : Casos()) {
        SCOPED_TRACE(c.codigo);
        // The assertions below read item 0 and the whole alert list, so the batch has to hold
        // nothing but this case's event at this point.
        const QString xml = GerarUnico(c.tipo, Chave(), c.preencher);
        EXPECT_EQ(xml.toStdString(), (Cabeca(c.codigo) + c.grupo + Fim()).toStdString());
        // The reversal's idEvento is bounded at 53 characters, shorter than an event's Id.
        const QStringList esperados =
            c.tipo == E::teSolicEstornoApropCredPres
                ? QStringList{"idEvento|Tamanho maior que o máximo permitido "
                              "[ID2111103526031122233300018157001000000010112345678001]"}
                : QStringList{};
        // Compares the full list rather than searching it, so an unexpected extra alert fails the
        // case too.
        EXPECT_EQ(lote_.ListaDeAlertas(), esperados)
            << lote_.ListaDeAlertas().join('\n').toStdString();
        // 2 for "ID", 6 for the event code, 44 for the key and 3 for the sequence.
        EXPECT_EQ(lote_.Evento.Items(0).InfEvento.Id.size(), 55);
        // The two presumed-credit events carry no schema, so for them the golden text is the whole
        // check.
        if (!c.esquema)
            continue;
        // Two schemas apply: the signed eventoCTe is checked against the request schema, and the
        // detail group against the schema of its own type.
        assinatura.ConferirAssinado(xml, "eventoCTe", c.pacote, "eventoCTe_v4.00.xsd", c.elemento,
                                    QString::fromLatin1(kCTeNamespace), c.esquema);
    }
}

TEST_F(EventoCTeTest, OlderVersionsTakeTheirIdentifierAndEpecForms) {
    // 3.00: the sequence in two digits, 54 characters, the same EPEC as 4.00.
    lote_.Versao = "3.00";
    // The fields are filled by hand here because the expected group is spelled out below; the
    // version must already be set when Gerar runs.
    TInfEvento& ev = Novo(E::teCancelamento);
    ev.detEvento.nProt = "135260000000001";
    ev.detEvento.xJust = "ERRO NA EMISSAO DO CT-E";
    EXPECT_EQ(Gerar(), Cabeca("110111", "3.00", "01") +
                           "<evCancCTe><descEvento>Cancelamento</descEvento><nProt>"
                           "135260000000001</nProt><xJust>ERRO NA EMISSAO DO CT-E</xJust>"
                           "</evCancCTe>" +
                           Fim());
    // One character less than in 4.00: 2 + 6 + 44 + 2.
    EXPECT_EQ(lote_.Evento.Items(0).InfEvento.Id.size(), 54);
    EXPECT_TRUE(lote_.Evento.Items(0).InfEvento.Id.endsWith("01"));
    EXPECT_TRUE(lote_.ListaDeAlertas().isEmpty());

    // 2.00: toma04, neither tpCTe nor dhEmi.
    lote_.Evento.Clear();
    // The earlier cancellation has been cleared, so ev no longer refers to a live event; the EPEC
    // below is added as a new one.
    lote_.Versao = "2.00";
    // Row 2 is the EPEC. It also fills tpCTe and dhEmi, so their absence below is decided by the
    // version and not by missing data.
    Casos()[2].preencher(Novo(E::teEPEC).detEvento);
    const QString xml = Gerar();
    EXPECT_TRUE(
        xml.contains("<toma04><toma>3</toma><UF>SP</UF><CNPJ>11222333000181</CNPJ><IE>"
                     "110042490114</IE></toma04><modal>01</modal><UFIni>SP</UFIni><UFFim>"
                     "PR</UFFim></evEPECCTe>"))
        << xml.toStdString();
    // Searches the whole request, which is possible because no other element of it has tpCTe or
    // dhEmi in its name.
    EXPECT_FALSE(xml.contains("tpCTe"));
    EXPECT_FALSE(xml.contains("dhEmi"));
    // The enum form of the version has to agree with the text set in Versao.
    EXPECT_EQ(lote_.VersaoDF, TVersaoCTe::ve200);
}

// One event is carried through every block, so each block starts from what the previous one left:
// the state code 90, for instance, stays in force until it is set back to 35 near the end.
TEST_F(EventoCTeTest, HeaderRules) {
    // A CPF issuer (a key of the special regime, type 3) and no CNPJ: the CPF from the key.
    TInfEvento& ev = Novo(E::teCancelamento, Chave(35, "12345678909", 3));
    // An empty author is what makes the writer fall back to the document inside the key.
    ev.CNPJ.clear();
    EXPECT_TRUE(Gerar().contains("<CPF>12345678909</CPF>"));
    // The CPF taken from the key must also pass the check for its own kind of document, not the
    // one for a CNPJ.
    EXPECT_FALSE(lote_.ListaDeAlertas().contains("CPF|Conteúdo inválido"));

    // cOrgao 0 reads the key's state, and the offset follows it (AM is -04:00).
    ev.chCTe = Chave(13);
    // Restored so that the empty author of the previous block does not affect the offset checks.
    ev.CNPJ = "11222333000181";
    // Clears any stored code, so that cOrgao() has to take "13" from the start of the new key.
    ev.SetcOrgao(0);
    QString xml = Gerar();
    EXPECT_TRUE(xml.contains("<cOrgao>13</cOrgao>"));
    EXPECT_TRUE(xml.contains("<dhEvento>2026-03-10T10:00:00-04:00</dhEvento>"));
    // The national environment counts as DF.
    ev.SetcOrgao(90);
    EXPECT_TRUE(Gerar().contains("<cOrgao>90</cOrgao>"));
    // The key still belongs to state 13, which gave -04:00 just above. Getting -03:00 now shows
    // that the offset follows cOrgao() and not the key.
    EXPECT_TRUE(lote_.XmlEnvio.contains("<dhEvento>2026-03-10T10:00:00-03:00</dhEvento>"));

    // A short identifier, a bad key and a bad author are alerts; the request is still written.
    ev.chCTe = "3526031122233300018157001";
    // The same root and branch as the usual author but with check digits 00 instead of 81, so only
    // the digit check can reject it.
    ev.CNPJ = "11222333000100";
    xml = Gerar();
    // The cut key has 25 characters, which makes the Id 2 + 6 + 25 + 3 = 36 long instead of 55.
    EXPECT_TRUE(lote_.ListaDeAlertas().contains("ID|ID de Evento inválido"));
    EXPECT_TRUE(lote_.ListaDeAlertas().contains("chCTe|Chave de CT-e inválida"));
    EXPECT_TRUE(lote_.ListaDeAlertas().contains("CNPJ|Conteúdo inválido"));
    EXPECT_TRUE(xml.contains("<chCTe>3526031122233300018157001</chCTe>"));

    // The key's prefix is dropped from the identifier only.
    ev.chCTe = "CTe" + Chave();
    ev.CNPJ = "11222333000181";
    // The code must be explicit here. With 0 stored, cOrgao() would look at "CT", the first two
    // characters of the prefixed key, and return 0.
    ev.SetcOrgao(35);
    Gerar();
    // Generating stores the identifier back in the event, so it can be read from ev afterwards.
    EXPECT_EQ(ev.Id, "ID110111" + Chave() + "001");
}

// Runs several types through one event by changing tpEvento. Details filled for earlier types stay
// in place, since the writer takes only the group that belongs to the current type.
TEST_F(EventoCTeTest, DetailRules) {
    // A correction letter without items still carries its description and condition of use.
    TInfEvento& ev = Novo(E::teCCe);
    // The setter discards its argument, so this text must show up neither in the request nor in
    // xCondUso().
    ev.detEvento.SetxCondUso("outro texto");
    QString xml = Gerar();
    EXPECT_TRUE(
        xml.contains("<evCCeCTe><descEvento>Carta de Correcao</descEvento><xCondUso>A "
                     "Carta de Correcao e disciplinada"));
    EXPECT_EQ(ev.detEvento.xCondUso(), kXCondUsoCTe);
    EXPECT_EQ(kXCondUsoCTe.size(), 572);

    // 991 items: one alert, every item written.
    for (int i = 0; i < 991; ++i)
        ev.detEvento.infCorrecao.New() = {"ide", "cfop", "5353", 0};
    // The loop has added 991 items, one more than the 990 allowed.
    xml = Gerar();
    EXPECT_EQ(xml.count("<infCorrecao>"), 991);
    // Counts the exact message, so the excess must be reported once for the list and not once for
    // each item.
    EXPECT_EQ(lote_.ListaDeAlertas().count(
                  "infCorrecao|Número de ocorrências maior que o máximo permitido - Máximo 990"),
              1);
    // All the items have number 0, and this confirms that the element is then left out everywhere.
    EXPECT_FALSE(xml.contains("nroItemAlterado"));

    // A type outside the table: detEvento with its version and no group.
    ev.tpEvento = E::teMDFeAutorizado2;
    // teMDFeAutorizado2 has a row in the detail table, but one marked as not written by the
    // request writer. The 991 corrections still held by the event must not leak into this request
    // either.
    EXPECT_TRUE(Gerar().contains("<detEvento versaoEvento=\"4.00\"></detEvento>"));

    // The delivery failure: no justification unless the reason is "other"; 2001 keys alert.
    ev.tpEvento = E::teInsucessoEntregaCTe;
    TDetEvento& d = ev.detEvento;
    // Row 9 is the delivery failure. It adds one infEntrega itself, which with the 2000 added
    // below makes 2001, one above the limit.
    Casos()[9].preencher(d);
    // Written as 2. The justification filled in by the row is still in memory, so only the reason
    // code can keep it out of the request.
    d.tpMotivo = TtpMotivo::tmRecusa;
    // A zero date counts as not informed, so its element is dropped rather than written with an
    // empty or epoch date.
    d.dhHashTentativaEntrega = 0;
    for (int i = 0; i < 2000; ++i)
        d.infEntrega.New().chNFe = ChaveNFe();
    xml = Gerar();
    // latitude following tpMotivo directly proves that nothing, not even an empty xJustMotivo,
    // stands between them.
    EXPECT_TRUE(xml.contains("<tpMotivo>2</tpMotivo><latitude>"));
    EXPECT_FALSE(xml.contains("xJustMotivo"));
    EXPECT_FALSE(xml.contains("dhHashTentativaEntrega"));
    EXPECT_EQ(xml.count("<infEntrega>"), 2001);
    EXPECT_TRUE(lote_.ListaDeAlertas().contains(
        "infEntrega|Número de ocorrências maior que o máximo permitido - Máximo 2000"));

    // The EPEC taker: "ISENTO" among blanks is written trimmed.
    ev.tpEvento = E::teEPEC;
    // Row 2 refills the detail for the EPEC; the state it sets replaces the one left by the
    // delivery failure.
    Casos()[2].preencher(d);
    d.IE = "  ISENTO ";
    EXPECT_TRUE(Gerar().contains("<IE>ISENTO</IE></toma4>"));

    // A GTV item with no series has no serie element; an empty nDoc is still written.
    ev.tpEvento = E::teGTV;
    // Row 6 appends the first GTV item to a list no earlier step has touched, which is why
    // Items(0) is the right one below.
    Casos()[6].preencher(d);
    d.infGTV.Items(0).serie.clear();
    d.infGTV.Items(0).nDoc.clear();
    xml = Gerar();
    // dEmi follows id directly, so serie is gone, while the required nDoc stays as an empty
    // element and is reported by an alert.
    EXPECT_TRUE(xml.contains("<infGTV><nDoc></nDoc><id>ABCDEFGHIJ1234567890</id><dEmi>"));
    EXPECT_TRUE(lote_.ListaDeAlertas().contains("nDoc|Nenhum valor informado"));
}

TEST_F(EventoCTeTest, EmptyBatchRaisesAndKeepsTheLastRequest) {
    // A marker value: if GerarXml cleared or assigned XmlEnvio before failing, the last assertion
    // would notice.
    lote_.XmlEnvio = "anterior";
    EXPECT_THROW(lote_.GerarXml(), std::out_of_range);
    EXPECT_EQ(lote_.XmlEnvio, "anterior");
}

TEST_F(EventoCTeTest, FileNames) {
    // A single EPEC event serves every row below, because ObterNomeArquivo takes the type as an
    // argument and does not read tpEvento from the event.
    Novo(E::teEPEC);
    const QString k = Chave();
    // The names come in two families: those built from the batch number (12) and those built from
    // the CT-e key of the event.
    const std::pair<E, QString> casos[] = {
        {E::teCCe, "12-cce.xml"},
        {E::teCancelamento, "12-can-eve.xml"},
        {E::teCancSubst, "12-can-eve.xml"},
        {E::teManifDestConfirmacao, "12-man-des.xml"},
        {E::teManifDestCiencia, "12-man-des.xml"},
        {E::teManifDestDesconhecimento, "12-man-des.xml"},
        {E::teManifDestOperNaoRealizada, "12-man-des.xml"},
        {E::teEPEC, k + "-ped-epec.xml"},
        {E::tePedProrrog1, k + "-ped-prorr.xml"},
        {E::tePedProrrog2, k + "-ped-prorr.xml"},
        {E::teCanPedProrrog1, k + "-can-prorr.xml"},
        {E::teCanPedProrrog2, k + "-can-prorr.xml"},
        {E::teComprEntregaCTe, k + "-comp-entr.xml"},
        {E::teCancComprEntregaCTe, k + "-can-entr.xml"},
    };
    for (const auto& [tipo, nome] : casos)
        EXPECT_EQ(lote_.ObterNomeArquivo(tipo), nome);
    // Written as try and catch because EXPECT_THROW checks the exception's type but not its
    // message.
    try {
        // The GTV has a detail group and a schema but no file name, so support for a type in one
        // place does not imply it in the other.
        lote_.ObterNomeArquivo(E::teGTV);
        ADD_FAILURE() << "no exception";
    } catch (const EventoException& e) {
        EXPECT_EQ(e.Mensagem(), "Obter nome do arquivo de Evento não Implementado!");
    }
    // A key that would leave the folder never becomes a name.
    lote_.Evento.Items(0).InfEvento.chCTe = "../../x";
    EXPECT_THROW(lote_.ObterNomeArquivo(E::teEPEC), EventoException);
}

TEST_F(EventoCTeTest, EventTextsOfTheCodeTables) {
    TInfEvento ev;
    EXPECT_EQ(ev.nSeqEvento, 0);
    EXPECT_EQ(ev.cOrgao(), 0);
    ev.chCTe = Chave();
    EXPECT_EQ(ev.cOrgao(), 35);
    // 41 differs from the key's 35, so the next check shows that a stored code wins over the key.
    ev.SetcOrgao(41);
    EXPECT_EQ(ev.cOrgao(), 41);
    ev.tpEvento = E::teCancelamento;
    EXPECT_EQ(ev.DescEvento(), "Cancelamento");
    EXPECT_EQ(ev.TipoEvento(), "110111");
    // The two descriptions treat an unmapped type differently: the one meant for the XML is empty,
    // while the display text still says something.
    ev.tpEvento = E::teNaoMapeado;
    EXPECT_EQ(ev.DescEvento(), "");
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(E::teNaoMapeado), "Não Definido");
    EXPECT_EQ(TInfEvento::DescricaoTipoEvento(E::teCancelamento), "CANCELAMENTO DO CT-e");
    TDetEvento d;
    EXPECT_TRUE(d.xDecPag().isEmpty());
    d.SetDecPag(true);
    EXPECT_EQ(d.xDecPag(), kXDecPagCTe);
    // size() counts UTF-16 units, so each en dash counts as one although it takes three bytes in
    // the UTF-8 source.
    EXPECT_EQ(kXDecPagCTe.size(), 572);
    // Switching the flag off must empty the text again, since xDecPag() is derived from the flag
    // and not stored.
    d.SetDecPag(false);
    EXPECT_TRUE(d.xDecPag().isEmpty());
}

}  // namespace
}  // namespace transport::cte
