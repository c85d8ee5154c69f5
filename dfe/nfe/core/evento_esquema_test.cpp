// Event requests against the official schemas: each batch, signed at test time, validates
// against envEvento_v1.00.xsd, the event's own request schema where the packages hold one, and
// its detail schema as the component's lookup finds it (the newer package first). The batch's
// stream and e-mail go through the component.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "bo_caminhos.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/danfe_gravador.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/smtp_sink.h"

namespace dfe::nfe {
namespace {

using E = TFxTipoEvento;

// Each event in a table is filled in, generated, signed and validated in that order, and a second
// test sends one batch through the component's stream and mail paths. The fixture gives each test
// a fresh component with schemas, certificate and time zone set, and puts the process-wide time
// zone back afterwards. The table's functions supply only what is particular to an event; the loop
// sets the common fields before them and the author type after them. XmlEnvio exists only once the
// batch is generated, so whatever affects the text has to be set earlier.
dfe::testing::FabricaCertificados& Fabrica() {
    static dfe::testing::FabricaCertificados f;
    return f;
}

// Gives day d of March 2026 at h o'clock: Momento(10, 9) is 10 March at 09:00. The value carries
// no time zone, which is why the fixture fixes one. Fixed dates keep the requests the same on each
// run.
TDateTime Momento(int d, int h) {
    return platform::base::DateTimeToTDateTime(QDate(2026, 3, d), QTime(h, 0));
}

// The arguments are constants apart from the model, so two calls with the same model have to give
// the same key. The mail test relies on this when it builds the expected attachment name with a
// second call.
QString Chave(int modelo = 55) {
    return util::GerarChaveAcesso(35, "11222333000181", 1, -1, modelo, 12345678, 1, 10,
                                  QDate(2026, 3, 2));
}

class EventoEsquema : public ::testing::Test {
protected:
    void SetUp() override {
        // The time zone settings are global to the process, so they are saved before
        // AplicarTimeZone puts this component's choice in force. In the other order TearDown would
        // restore the test's own setting and leak it into later tests.
        anterior_ = platform::fxutil::TimeZoneConf::Global();
        nfe_.Configuracoes().WebServices().TimeZoneModo = TTimeZoneModoDeteccao::tzPCN;
        nfe_.AplicarTimeZone();
        // This folder is where the component's schema lookup starts. The test's direct path to the
        // envelope schema is built separately, from another package.
        nfe_.Configuracoes().Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() +
                                                       "/NFe/4.00");
        nfe_.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        nfe_.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        // Being static, the certificate is generated for the first test and reused by the others,
        // although each of them has its own component.
        static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
        nfe_.SSL().SetDadosPFX(pfx);
        nfe_.SSL().SetSenha("1234");
    }
    void TearDown() override { platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_); }

    ::testing::AssertionResult Valida(const QString& xml, const QString& arquivo) {
        // Returning an AssertionResult instead of a bool makes a failed EXPECT_TRUE print the
        // schema path, the validator's message and the whole XML.
        QString erro;
        if (nfe_.SSL().Validar(xml, arquivo, erro))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << arquivo.toStdString() << ": " << erro.toStdString() << "\n"
               << xml.toStdString();
    }

    TFxNFe nfe_;
    // Holds the settings found by SetUp until TearDown gives them back.
    platform::fxutil::TimeZoneConf anterior_;
};

TEST_F(EventoEsquema, SignedRequestsValidateAgainstTheOfficialSchemas) {
    const QString k = Chave();
    // One row is one event type. A null env skips the check against a request schema of its own;
    // the envelope and detail checks still run.
    struct Caso {
        E tipo;
        const char* env;  // the event's own request schema, when a package holds one
        // Runs after the loop has set the common fields, so a row may replace them, as the
        // substitution cancellation does with the key.
        std::function<void(TInfEvento&)> preencher;
    };
    const auto autor = [](TDetEvento& d) {
        d.cOrgaoAutor = 35;
        d.verAplic = "BO 1.0";
    };
    // The author types each IBS/CBS schema admits.
    const auto ibscbs = [](TDetEvento& d) {
        // The author type itself is not set here: the loop adds it later for the events that need
        // one, by ranges of the event type.
        d.cOrgaoAutor = 35;
        d.verAplic = "BO 1.0";
    };
    // Lambdas that capture by reference use the two helpers above, which live as long as the
    // table, and they are called only inside this test.
    const std::vector<Caso> casos = {
        {E::teCCe, "envCCe",
         [](TInfEvento& e) {
             e.detEvento.xCorrecao = "CORRIGIR O NUMERO DO ENDERECO";
             e.detEvento.SetxCondUso("");
         }},
        {E::teCancelamento, "envEventoCancNFe",
         [](TInfEvento& e) {
             e.detEvento.nProt = "135260000000001";
             e.detEvento.xJust = "ERRO NA EMISSAO DA NOTA";
         }},
        {E::teManifDestConfirmacao, "envConfRecebto", [](TInfEvento&) {}},
        {E::teManifDestCiencia, "envConfRecebto", [](TInfEvento&) {}},
        {E::teManifDestDesconhecimento, "envConfRecebto", [](TInfEvento&) {}},
        {E::teManifDestOperNaoRealizada, "envConfRecebto",
         [](TInfEvento& e) { e.detEvento.xJust = "MERCADORIA NAO ENTREGUE"; }},
        {E::teEPECNFe, "envEPEC",
         [&](TInfEvento& e) {
             autor(e.detEvento);
             e.detEvento.dhEmi = Momento(10, 9);
             e.detEvento.tpNF = TTipoNFe::tnSaida;
             e.detEvento.IE = "111111111119";
             e.detEvento.dest.UF = "SP";
             e.detEvento.dest.CNPJCPF = "12345678000195";
             e.detEvento.vNF = Currency::FromInt(100);
         }},
        {E::tePedProrrog1, nullptr,
         [](TInfEvento& e) {
             e.detEvento.nProt = "135260000000001";
             // New() adds an item to the list and hands it back; the reference matters, because
             // filling a copy would leave the item in the list empty.
             auto& i = e.detEvento.itemPedido.New();
             i.numItem = 1;
             i.qtdeItem = Currency::FromInt(2);
         }},
        {E::teCanPedProrrog1, nullptr,
         [k](TInfEvento& e) {
             // The cancellation points at the earlier request by that event's Id: "ID", its type
             // 111500, the 44-digit key and the sequence 01, 54 characters in all.
             e.detEvento.idPedidoCancelado = "ID111500" + k + "01";
             e.detEvento.nProt = "135260000000002";
         }},
        {E::teCancSubst, "envEventoCancSubst",
         [&](TInfEvento& e) {
             // Replaces the model 55 key set by the loop, because this event concerns an NFC-e,
             // model 65. The reference key below comes from the same call and is therefore equal
             // to this one; the schema looks at the form of each and does not compare them.
             e.chNFe = Chave(65);
             autor(e.detEvento);
             e.detEvento.nProt = "135260000000001";
             e.detEvento.xJust = "SUBSTITUIDA POR OUTRA NFC-E";
             e.detEvento.chNFeRef = Chave(65);
         }},
        {E::teComprEntregaNFe, "envEventoEntregaNFe",
         [&](TInfEvento& e) {
             autor(e.detEvento);
             e.detEvento.dhEntrega = Momento(9, 15);
             e.detEvento.nDoc = "123456789";
             e.detEvento.xNome = "FULANO";
             e.detEvento.hashComprovante = "aGFzaGNvbXByb3ZhbnRlMTIzND0=";
             e.detEvento.dhHashComprovante = Momento(9, 16);
         }},
        {E::teCancComprEntregaNFe, "envEventoCancEntregaNFe",
         [&](TInfEvento& e) {
             autor(e.detEvento);
             e.detEvento.nProtEvento = "135260000000003";
         }},
        {E::teAtorInteressadoNFe, "envEventoAtorInteressado",
         [&](TInfEvento& e) {
             autor(e.detEvento);
             e.detEvento.autXML.New().CNPJCPF = "12345678000195";
             e.detEvento.tpAutorizacao = TAutorizacao::taPermite;
         }},
        {E::teInsucessoEntregaNFe, "envEventoInsucessoNFe",
         [&](TInfEvento& e) {
             autor(e.detEvento);
             e.detEvento.UF = "SP";
             e.detEvento.dhTentativaEntrega = Momento(9, 8);
             e.detEvento.nTentativa = 2;
             e.detEvento.tpMotivo = TtpMotivo::tmRecusa;
             e.detEvento.hashTentativaEntrega = "YWJjZGVmZ2hpamtsbW5vcHFyc3Q=";
             e.detEvento.dhHashTentativaEntrega = Momento(9, 9);
         }},
        {E::teCancInsucessoEntregaNFe, "envEventoCancInsucessoNFe",
         [&](TInfEvento& e) {
             autor(e.detEvento);
             e.detEvento.nProtEvento = "135260000000004";
         }},
        {E::teConcFinanceira, "envEventoEConf",
         [](TInfEvento& e) {
             e.detEvento.verAplic = "BO 1.0";
             auto& p = e.detEvento.detPag.New();
             p.tPag = TTipoPagamento::fpPagamentoInstantaneo;
             p.vPag = Currency::FromInt(50);
             // Hour 0 gives midnight, which leaves a plain date for a field that needs no time.
             p.dPag = Momento(9, 0);
         }},
        {E::teCancConcFinanceira, "envEventoCancEConf",
         [](TInfEvento& e) {
             e.detEvento.verAplic = "BO 1.0";
             e.detEvento.nProtEvento = "135260000000005";
         }},
        {E::teCancGenerico, nullptr,
         [&](TInfEvento& e) {
             autor(e.detEvento);
             // A generic cancellation has to say which type of event it cancels, here 110130,
             // besides giving that event's protocol.
             e.detEvento.tpEventoAut = "110130";
             e.detEvento.nProtEvento = "135260000000006";
         }},
        {E::tePagIntegLibCredPresAdq, nullptr, [&](TInfEvento& e) { ibscbs(e.detEvento); }},
        {E::teImporALCZFM, nullptr,
         [&](TInfEvento& e) {
             ibscbs(e.detEvento);
             auto& g = e.detEvento.gConsumoZFM().New();
             g.nItem = 1;
             g.vIBS = 1;
             g.gControleEstoque.qtde = 1;
             g.gControleEstoque.unidade = "UN";
         }},
        {E::tePerecPerdaRouboFurtoTranspContratFornec, nullptr,
         [&](TInfEvento& e) {
             ibscbs(e.detEvento);
             auto& g = e.detEvento.gPerecimentoForn().New();
             g.nItem = 1;
             g.gControleEstoque.qPerecimento = 1;
             g.gControleEstoque.uPerecimento = "UN";
         }},
        {E::teFornecNaoRealizPagAntec, nullptr,
         [&](TInfEvento& e) {
             ibscbs(e.detEvento);
             auto& g = e.detEvento.gItemNaoFornecido().New();
             g.nItem = 1;
             g.gControleEstoque.qNaoFornecida = 1;
             g.gControleEstoque.uNaoFornecida = "UN";
         }},
        {E::teSolicApropCredPres, nullptr,
         [&](TInfEvento& e) {
             ibscbs(e.detEvento);
             auto& g = e.detEvento.gCredPres.New();
             g.nItem = 1;
             g.vBCCredPres = 100;
             g.cCredPres = TcCredPres::cp01;
         }},
        {E::teDestItemConsPessoal, nullptr,
         [&](TInfEvento& e) {
             ibscbs(e.detEvento);
             auto& g = e.detEvento.gConsumo.New();
             g.nItem = 1;
             g.gControleEstoque.qConsumo = 1;
             g.gControleEstoque.uConsumo = "UN";
             // The consumed item refers to an item of another document, so it needs both a key and
             // an item number of its own, apart from the nItem set above.
             g.DFeReferenciado.chaveAcesso = Chave();
             g.DFeReferenciado.nItem = 1;
         }},
        {E::tePerecPerdaRouboFurtoTranspContratAqu, nullptr,
         [&](TInfEvento& e) {
             ibscbs(e.detEvento);
             auto& g = e.detEvento.gPerecimento.New();
             g.nItem = 1;
             g.gControleEstoque.qPerecimento = 1;
             g.gControleEstoque.uPerecimento = "UN";
         }},
        {E::teAceiteDebitoApuracaoNotaCredito, nullptr,
         [&](TInfEvento& e) { ibscbs(e.detEvento); }},
        {E::teImobilizacaoItem, nullptr,
         [&](TInfEvento& e) {
             ibscbs(e.detEvento);
             auto& g = e.detEvento.gImobilizacao.New();
             g.nItem = 1;
             g.gControleEstoque.qImobilizado = 1;
             g.gControleEstoque.uImobilizado = "UN";
         }},
        {E::teSolicApropCredCombustivel, nullptr,
         [&](TInfEvento& e) {
             ibscbs(e.detEvento);
             auto& g = e.detEvento.gConsumoComb.New();
             g.nItem = 1;
             g.gControleEstoque.qComb = 1;
             g.gControleEstoque.uComb = "LT";
         }},
        {E::teSolicApropCredBensServicos, nullptr,
         [&](TInfEvento& e) {
             ibscbs(e.detEvento);
             e.detEvento.gCredito.New().nItem = 1;
         }},
        {E::teManifPedTransfCredIBSSucessao, nullptr, [&](TInfEvento& e) { ibscbs(e.detEvento); }},
        {E::teManifPedTransfCredCBSSucessao, nullptr, [&](TInfEvento& e) { ibscbs(e.detEvento); }},
    };
    // The envelope schema is taken from this folder directly, while the other two schemas are
    // found through the component's lookup.
    const QString base = bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe-PL010b/";
    for (const Caso& c : casos) {
        // A new batch for each row keeps fields filled for one event out of the next.
        TEventoNFe lote;
        lote.idLote = 1;
        lote.Versao = "1.00";
        TInfEvento& ev = lote.Evento.New().InfEvento;
        ev.tpEvento = c.tipo;
        ev.chNFe = k;
        ev.CNPJ = "11222333000181";
        // The comparison uses the order of the enum: the types from tePagIntegLibCredPresAdq on go
        // to agency 91, the national environment, and the earlier ones to 35. A type inserted in
        // the enum must land on the right side of that limit, here and in the accent option below.
        ev.SetcOrgao(c.tipo >= E::tePagIntegLibCredPresAdq ? 91 : 35);
        ev.tpAmb = TFxTipoAmbiente::taHomologacao;
        ev.dhEvento = Momento(10, 10);
        ev.nSeqEvento = 1;
        c.preencher(ev);
        // This range also depends on the enum's order. The author type is set after preencher and
        // before GerarXml, so it reaches the XML and wins over whatever a row put there.
        if (c.tipo >= E::teDestItemConsPessoal && c.tipo <= E::teSolicApropCredBensServicos)
            ev.detEvento.tpAutor = TTipoAutor::taEmpresaDestinataria;
        if (c.tipo == E::teManifPedTransfCredIBSSucessao ||
            c.tipo == E::teManifPedTransfCredCBSSucessao)
            ev.detEvento.tpAutor = TTipoAutor::taEmpresaSucessora;
        // The IBS/CBS events keep their accents, so the schema sees the descriptions as they are
        // written. The option belongs to this batch alone and has to be set before the XML is
        // generated.
        if (c.tipo >= E::tePagIntegLibCredPresAdq)
            lote.Opcoes().RetirarAcentos = false;
        lote.GerarXml();
        SCOPED_TRACE(ev.TipoEvento().toStdString());
        // The signature goes inside evento, around infEvento, and not on the envEvento root. The
        // batch holds one event, so one signature completes it.
        const QString assinado = nfe_.SSL().Assinar(lote.XmlEnvio, QStringLiteral("evento"),
                                                    QStringLiteral("infEvento"));
        EXPECT_TRUE(Valida(assinado, base + "envEvento_v1.00.xsd"));
        if (c.env) {
            QString arquivo;
            double v = 1.00;
            nfe_.LocalizarSchema(QString::fromLatin1(c.env), v, arquivo);
            // An empty path means the lookup found no schema. The assertion ends the whole test,
            // so the rows after this one are not tried.
            ASSERT_FALSE(arquivo.isEmpty()) << c.env;
            EXPECT_TRUE(Valida(assinado, arquivo));
        }
        QString detalhe;
        double v = 1.00;
        // The detail schema is named after the event code: the correction letter, 110110, gives
        // "e110110". EPEC alone takes the extra suffix NFe.
        nfe_.LocalizarSchema(
            "e" + ev.TipoEvento() + (c.tipo == E::teEPECNFe ? QStringLiteral("NFe") : QString()), v,
            detalhe);
        ASSERT_FALSE(detalhe.isEmpty());
        // detEvento inherits its namespace from the elements around it. Cut out as plain text it
        // would lose that and match nothing in the schema, so the extraction is given the
        // namespace to declare.
        EXPECT_TRUE(Valida(util::ExtrairGrupoComNamespace(assinado, "detEvento",
                                                          "http://www.portalfiscal.inf.br/nfe"),
                           detalhe));
    }
}

TEST_F(EventoEsquema, BatchStreamAndMail) {
    // This is the component's own batch, taken by reference, because GravarStream and
    // EnviarEmailEvento work on it and accept no batch as an argument.
    TEventoNFe& lote = nfe_.EventoNFe();
    lote.idLote = 7;
    lote.Versao = "1.00";
    TInfEvento& ev = lote.Evento.New().InfEvento;
    ev.tpEvento = E::teCCe;
    ev.chNFe = Chave();
    ev.dhEvento = Momento(10, 10);
    ev.nSeqEvento = 1;
    // The accented text makes the byte comparison below sensitive to the encoding: the stream must
    // hold UTF-8.
    ev.detEvento.xCorrecao = "CORREÇÃO DO ENDEREÇO";
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // Leaves eight bytes in the buffer and the position after them. The equality below then shows
    // that GravarStream replaces the old content and does not append to it.
    stream.write("anterior");
    EXPECT_TRUE(nfe_.GravarStream(stream));
    // The test does not call GerarXml, so the text in XmlEnvio is the work of GravarStream. The
    // check that follows rules out two empty texts being equal.
    EXPECT_EQ(stream.data(), lote.XmlEnvio.toUtf8());
    EXPECT_TRUE(stream.data().startsWith("<envEvento"));

    EXPECT_THROW(nfe_.EnviarEmailEvento("a@b.com", "CC-e"), EFxNFeException);  // no DANFE
    QTemporaryDir dir;
    // This DANFE records the calls it receives and writes its PDF to the temporary folder, which
    // is deleted when the test ends.
    testing::DANFEGravador danfe;
    danfe.PastaPDF = dir.path();
    nfe_.SetDANFE(&danfe);
    // The mail goes to an SMTP server inside the test, on the port it reports, and what it
    // received can be read from its sessions. The five-second limit keeps a broken exchange from
    // hanging the test.
    platform::net::testing::SmtpSink sink({});
    platform::net::SmtpSettings s;
    s.port = sink.port();
    s.timeoutMs = 5000;
    platform::net::SmtpMailer mail(s);
    mail.message().from = {"nfe@empresa.com.br", "Empresa"};
    nfe_.MAIL = &mail;
    nfe_.EnviarEmailEvento("cliente@example.com", "CC-e", {"Segue a carta."});
    ASSERT_EQ(sink.sessions().size(), 1);
    const QByteArray dados = sink.sessions().at(0).data;
    // The attachment is named after the event's Id without the "ID" prefix: type 110110, key and
    // sequence 01, followed by the suffix of a processed event.
    EXPECT_TRUE(dados.contains("110110" + Chave().toLatin1() + "01-procEventoNFe.xml"));
    EXPECT_TRUE(dados.contains("danfe-1.pdf"));
    // The exact list shows that the PDF was asked for once, and that the failed attempt before the
    // DANFE was set left no call behind.
    EXPECT_EQ(danfe.Chamadas, QStringList{"ImprimirEVENTOPDF(lista)"});
    // The mailer is local to this test and is destroyed before the component, so the pointer to it
    // is cleared first.
    nfe_.MAIL = nullptr;
}

}  // namespace
}  // namespace dfe::nfe
