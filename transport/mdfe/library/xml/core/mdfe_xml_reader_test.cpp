// The MDF-e reader: documents of every mode written by the writer read back and written again
// give the same text, the three roots give the same model, and the reader's edge cases.

#include <gtest/gtest.h>

#include <functional>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/fxutil/conversao.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_reader.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe {
namespace {

using teste::Momento;
using teste::PreencherDocumentos;
using teste::PreencherFechamento;
using teste::PreencherManifesto;
using teste::Quantidade;

// Escrever gives this same value to the writer each time, so two writings of one manifest can be
// compared as text.
const QString kCSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");

// Writes the model with a fixed CSRT and its number, and returns the text without surrounding
// white space. The tests compare these texts, so both sides must come from here.
QString Escrever(TMDFe& m) {
    TMDFeXmlWriter w(m);
    w.IdCSRT = 1;
    w.CSRT = kCSRT;
    w.GerarXml();
    return QString::fromUtf8(w.Document().Xml()).trimmed();
}

// The result of LerXml is ignored because a failure arrives as an exception, which ends the
// calling test as failed.
void Ler(const QString& xml, TMDFe& m) {
    TMDFeXmlReader r(&m);
    r.SetArquivo(xml);
    r.LerXml();
}

// Documents of the four modes with every group filled.
void Modo(TMDFe& m, TModalMDFe modal) {
    // The shared fillers must run first: the code below takes Items(0) of the municipalities and
    // of the CT-e list, which do not exist until PreencherDocumentos has added them.
    PreencherManifesto(m);
    PreencherDocumentos(m);
    PreencherFechamento(m);
    m.Ide().modal = modal;
    m.Ide().dhIniViagem = Momento(2026, 3, 3, 6, 0, 0);
    m.Ide().indCanalVerde = TIndicador::tiSim;
    // The ampersand in the address is deliberate test data: it cannot stand raw in XML text, so it
    // exercises the path through the writer and back through Ler_infMDFeSupl.
    m.infMDFeSupl().qrCodMDFe = QStringLiteral("https://qr.example/mdfe?chMDFe=1&tpAmb=2");
    TinfMunDescargaCollectionItem& mun = m.infDoc().infMunDescarga().Items(0);
    TinfCTeCollectionItem& cte = mun.infCTe().Items(0);
    cte.indReentrega = QStringLiteral("1");
    // Nests a cargo unit in a transport unit, with seal L1 outside and L2 inside, so that a seal
    // read at the wrong level would change the rewritten text.
    TinfUnidTranspCollectionItem& u = cte.infUnidTransp().New();
    u.tpUnidTransp = TUnidTransp::utRodoReboque;
    u.idUnidTransp = QStringLiteral("DEF4G56");
    u.lacUnidTransp().New().nLacre = QStringLiteral("L1");
    u.qtdRat = Quantidade(1500);
    TinfUnidCargaCollectionItem& c = u.infUnidCarga().New();
    c.tpUnidCarga = TUnidCarga::ucPallet;
    c.idUnidCarga = QStringLiteral("PAL1");
    c.lacUnidCarga().New().nLacre = QStringLiteral("L2");
    // The six texts follow the order Ler_peri uses: UN number first, then name, risk class,
    // packing group, total quantity and volumes.
    cte.peri().New() = {QStringLiteral("1203"), QStringLiteral("GASOLINA"), QStringLiteral("3"),
                        QStringLiteral("II"),   QStringLiteral("20 L"),     QStringLiteral("1")};
    // Each mode fills its own modal group, and some add a document detail of their own, so the
    // four runs together cover more of the reader than one could.
    switch (modal) {
        case TModalMDFe::moRodoviario: {
            Trodo& r = m.rodo();
            r.infANTT().RNTRC = QStringLiteral("12345678");
            TinfCIOTCollectionItem& ciot = r.infANTT().infCIOT().New();
            ciot.CIOT = QStringLiteral("123456789012");
            ciot.CNPJCPF = QStringLiteral("11222333000181");
            teste::ValePedagio(r.infANTT().valePed(), "12345678909", Quantidade(10000));
            TinfPagCollectionItem& p =
                teste::PagamentoAPrazo(r.infANTT().infPag(), TComp::tcFrete, Quantidade(500000));
            p.CNPJCPF = QStringLiteral("11222333000181");
            p.infBanc().PIX = QStringLiteral("pix@teste.com.br");
            // The trailer gets a plate, weights, body type and state, which take the reader
            // through the vehicle fields a second time, apart from the towing vehicle.
            TveicReboqueCollectionItem& rb = r.veicReboque().New();
            rb.placa = QStringLiteral("DEF4G56");
            rb.tara = 5000;
            rb.capKG = 30000;
            rb.tpCar = TTipoCarroceria::tcAberta;
            rb.UF = QStringLiteral("MG");
            r.lacRodo().New().nLacre = QStringLiteral("LR1");
            break;
        }
        case TModalMDFe::moAereo: {
            teste::PreencherAereo(m);
            // The flight day is set at midnight because a date alone is read back as midnight, as
            // the edge case with dVoo 2026-03-03 shows.
            m.aereo().dVoo = Momento(2026, 3, 3, 0, 0, 0);
            // The partial delivery goes on the same first CT-e that received the units and the
            // dangerous product above.
            teste::EntregaParcial(cte);
            break;
        }
        case TModalMDFe::moAquaviario: {
            teste::PreencherAquav(m, 1);
            // One carried manifest is added and qMDFe is set to 1, so the total agrees with the
            // list.
            mun.infMDFeTransp().New().chMDFe = teste::kChaveMDFe;
            m.tot().qMDFe = 1;
            break;
        }
        case TModalMDFe::moFerroviario: {
            teste::PreencherFerrov(m, "PREF123456");
            // Unlike the flight day, the train's moment has a clock time, 06:30, which has to
            // survive the reading.
            m.ferrov().dhTrem = Momento(2026, 3, 3, 6, 30, 0);
            break;
        }
    }
}

// GoogleTest builds a new fixture for every test, so fuso_ is in place before the body runs and is
// released after it. The tests compare moments and their written text, which must not vary with
// the machine.
class LeitorMDFe : public ::testing::Test {
protected:
    teste::FusoHorarioPCN fuso_;
};

// Comparing the two texts finds a field the reader drops or alters without listing the fields
// here, provided the writer puts that field in the text. A value the writer leaves out goes
// unnoticed, so a new field must also be filled in Modo.
TEST_F(LeitorMDFe, EveryModeReadBackAndWrittenAgainGivesTheSameText) {
    for (const TModalMDFe modal : {TModalMDFe::moRodoviario, TModalMDFe::moAereo,
                                   TModalMDFe::moAquaviario, TModalMDFe::moFerroviario}) {
        TMDFe original;
        Modo(original, modal);
        const QString xml = Escrever(original);
        TMDFe lido;
        Ler(xml, lido);
        // The texts are compared as std::string so that GoogleTest prints them readably when they
        // differ; the mode is added because the loop shares this line.
        EXPECT_EQ(Escrever(lido).toStdString(), xml.toStdString())
            << "modal " << ModalToStr(modal).toStdString();
        EXPECT_EQ(lido.infRespTec().idCSRT, 1);
        // A 20-byte digest makes 28 characters in Base64: six groups of three bytes and one of
        // two, each giving four characters.
        EXPECT_EQ(lido.infRespTec().hashCSRT.size(), 28);
    }
}

// Covers layout 1.00, where the model uses RNTRC and the toll voucher directly under rodo and
// where documents may be on paper. The test runs once per issuer type because the writer chooses
// the kind of paper document by it.
TEST_F(LeitorMDFe, ALayout100ManifestWithPaperDocumentsReadsBackTheSame) {
    for (const TTpEmitenteMDFe emitente :
         {TTpEmitenteMDFe::teTransportadora, TTpEmitenteMDFe::teTranspCargaPropria}) {
        TMDFe original;
        Modo(original, TModalMDFe::moRodoviario);
        original.infMDFe().versao = 1.0;
        original.Ide().tpEmit = emitente;
        original.rodo().RNTRC = QStringLiteral("12345678");
        teste::ValePedagio(original.rodo().valePed(), "11222333000181", {});
        // Both a paper CT and a paper NF go into the same municipality in both runs; the check on
        // the text below shows which of them each issuer type writes.
        TinfMunDescargaCollectionItem& mun = original.infDoc().infMunDescarga().Items(0);
        TinfCTCollectionItem& ct = mun.infCT().New();
        ct.nCT = QStringLiteral("778");
        ct.serie = 1;
        ct.dEmi = Momento(2026, 3, 1, 0, 0, 0);
        ct.vCarga = Quantidade(1500500);
        mun.infNFe().New().chNFe = teste::kChaveNFe;
        TinfNFCollectionItem& nf = mun.infNF().New();
        // The filler supplies the note's fields, among them a number, without which the reader
        // raises a conversion error. PIN is set apart from it.
        teste::PreencherNotaEmPapel(nf);
        nf.PIN = 12345;
        original.tot().qCT = 1;
        original.tot().qNF = 1;
        const QString xml = Escrever(original);
        // These checks stop the test if the paper documents never reached the text; otherwise two
        // texts lacking them would still be equal and prove nothing.
        ASSERT_TRUE(xml.contains(QStringLiteral("<qCT>1</qCT>")));
        ASSERT_TRUE(xml.contains(emitente == TTpEmitenteMDFe::teTransportadora
                                     ? QStringLiteral("<infCT>")
                                     : QStringLiteral("<infNF>")));
        TMDFe lido;
        Ler(xml, lido);
        EXPECT_EQ(Escrever(lido).toStdString(), xml.toStdString());
    }
}

// Writes the manifest bare, then with a protocol, then with the other spelling of the wrapper, and
// expects the same manifest from all three.
TEST_F(LeitorMDFe, TheSameDocumentBareOrWrappedGivesTheSameModel) {
    TMDFe original;
    Modo(original, TModalMDFe::moRodoviario);
    // The bare text must be taken before the protocol is filled, since the same model afterwards
    // writes itself inside mdfeProc.
    const QString bare = Escrever(original);
    // This is a reference into original, so the assignments below change the model that is written
    // next.
    dfe::TProcDFe& p = original.procMDFe();
    p.tpAmb = TFxTipoAmbiente::taHomologacao;
    p.verAplic = QStringLiteral("SVRS202603");
    // The Id is the prefix MDFe followed by the 44-digit key; dropping four characters leaves the
    // key alone.
    p.chDFe = original.infMDFe().Id.mid(4);
    p.dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5));
    p.nProt = QStringLiteral("935260000000001");
    p.digVal = QStringLiteral("abc=");
    p.cStat = QStringLiteral("100");
    p.xMotivo = QStringLiteral("Autorizado o uso do MDF-e");
    const QString proc = Escrever(original);
    ASSERT_TRUE(proc.contains(QStringLiteral("<mdfeProc ")));
    // The replacement changes the opening and the closing tag together, so the text remains well
    // formed under the other root name.
    QString maiusculo = proc;
    maiusculo.replace(QStringLiteral("mdfeProc"), QStringLiteral("MDFeProc"));

    for (const QString& xml : {bare, proc, maiusculo}) {
        TMDFe lido;
        Ler(xml, lido);
        const bool embrulhado = xml != bare;
        // The bare document has no protocol, so the number must be empty there; a value would mean
        // the reader had invented or kept one.
        EXPECT_EQ(lido.procMDFe().nProt, embrulhado ? p.nProt : QString());
        if (embrulhado) {
            EXPECT_EQ(lido.procMDFe().chDFe, p.chDFe);
            EXPECT_EQ(lido.procMDFe().dhRecbto, p.dhRecbto);
            EXPECT_EQ(lido.procMDFe().cStat, QStringLiteral("100"));
            EXPECT_EQ(lido.procMDFe().tpAmb, TFxTipoAmbiente::taHomologacao);
        }
        // Without a protocol number the model is written bare again, which lets all three readings
        // be compared with the same text.
        lido.procMDFe().nProt.clear();
        EXPECT_EQ(Escrever(lido).toStdString(), bare.toStdString());
    }
}

// A small manifest of the given mode, version, identification children, modal content and
// supplement, for the edge cases.
QString Minimo(const QString& versao, const QString& ide, const QString& modal,
               const QString& depois = QString()) {
    // Builds the text from fixed pieces: ide lands between tpEmit and tpEmis, modal inside
    // infModal, and depois after infMDFe, where the supplement belongs. Some cases remove or
    // extend parts by exact text, such as <tpAmb>2</tpAmb>, so a change here must be matched there
    // or their replacement finds nothing.
    return QStringLiteral(
               "<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe "
               "Id=\"MDFe35260311222333000181580010000045671000001230\" versao=\"") +
           versao + QStringLiteral("\"><ide><cUF>35</cUF><tpAmb>2</tpAmb><tpEmit>2</tpEmit>") +
           ide + QStringLiteral("<tpEmis>1</tpEmis><procEmi>0</procEmi></ide><infModal>") + modal +
           QStringLiteral("</infModal></infMDFe>") + depois + QStringLiteral("</MDFe>");
}

// Two cases cut this text by length: mid(6) drops the opening <rodo> and chopped(7) drops the
// closing </rodo>, so that they can insert children. It must keep starting and ending with exactly
// those tags.
const QString kRodo = QStringLiteral(
    "<rodo><veicTracao><placa>ABC1D23</placa><tpRod>01</tpRod><tpCar>02</tpCar></veicTracao>"
    "</rodo>");

// One row of the edge-case table. A null erro means the reading must succeed, and an empty one
// accepts any message that is not empty. antes prepares the model before the reading; conferir
// inspects it afterwards, whether or not the reading failed.
struct CasoLeitura {
    const char* nome;
    QString xml;
    const char* erro;  // the start of the message raised, or null
    std::function<void(TMDFe&)> antes;
    std::function<void(const TMDFe&)> conferir;
};

TEST_F(LeitorMDFe, EdgeCasesOfTheReader) {
    const auto nada = [](TMDFe&) {};
    const auto semConferir = [](const TMDFe&) {};
    // The same voucher is placed under infANTT in one case and directly under rodo in another, to
    // show that the two places are read by different rules.
    const QString dispPagador = QStringLiteral(
        "<disp><CNPJForn>11222333000181</CNPJForn><CPFPg>12345678909</CPFPg>"
        "<vValePed>1.00</vValePed></disp>");
    const CasoLeitura casos[] = {
        {"mdfeProc without protMDFe",
         QStringLiteral(
             "<mdfeProc versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/mdfe\">") +
             Minimo("3.00", "<modal>1</modal>", kRodo) + QStringLiteral("</mdfeProc>"),
         nullptr, nada,
         [](const TMDFe& m) {
             // A wrapper without its protocol is not an error: the protocol stays empty and the
             // manifest inside is still read.
             EXPECT_TRUE(m.procMDFe().nProt.isEmpty());
             EXPECT_EQ(m.Ide().cUF, 35);
             EXPECT_EQ(m.rodo().veicTracao().placa, QStringLiteral("ABC1D23"));
         }},
        {"modal 2 with a stray rodo",
         Minimo("3.00", "<modal>2</modal>",
                kRodo + QStringLiteral("<aereo><nac>PR</nac><dVoo>2026-03-03</dVoo></aereo>")),
         nullptr, nada,
         [](const TMDFe& m) {
             // The modal code decides which group is read, not the elements present, so the rodo
             // that comes first in infModal leaves no plate in the model.
             EXPECT_EQ(m.Ide().modal, TModalMDFe::moAereo);
             EXPECT_EQ(m.aereo().nac, QStringLiteral("PR"));
             EXPECT_EQ(m.aereo().dVoo, Momento(2026, 3, 3, 0, 0, 0));
             EXPECT_TRUE(m.rodo().veicTracao().placa.isEmpty());
         }},
        {"indCanalVerde under 3.00",
         Minimo("3.00", "<modal>1</modal><indCanalVerde>1</indCanalVerde>", kRodo), nullptr, nada,
         [](const TMDFe& m) { EXPECT_EQ(m.Ide().indCanalVerde, TIndicador::tiSim); }},
        {"indCanalVerde under 1.00",
         Minimo("1.00", "<modal>1</modal><indCanalVerde>1</indCanalVerde>", kRodo), nullptr, nada,
         [](const TMDFe& m) { EXPECT_EQ(m.Ide().indCanalVerde, TIndicador::tiNao); }},
        {"missing tpAmb",
         Minimo("3.00", "<modal>1</modal>", kRodo)
             .replace(QStringLiteral("<tpAmb>2</tpAmb>"), QString()),
         "Valor string inválido para TFxTipoAmbiente: ", nada,
         [](const TMDFe& m) {
             EXPECT_EQ(m.infMDFe().versao, 3.0);  // read before the failure
             // cUF comes before the missing tpAmb and is already stored when the strict table
             // raises its error, so a failed reading leaves a partly filled model.
             EXPECT_EQ(m.Ide().cUF, 35);
         }},
        {"missing tpEmit",
         Minimo("3.00", "<modal>1</modal>", kRodo)
             .replace(QStringLiteral("<tpEmit>2</tpEmit>"), QString()),
         nullptr, nada,
         [](const TMDFe& m) { EXPECT_EQ(m.Ide().tpEmit, TTpEmitenteMDFe::teTransportadora); }},
        {"missing tpNav", Minimo("3.00", "<modal>3</modal>", "<aquav><irin>I1</irin></aquav>"),
         nullptr, [](TMDFe& m) { m.aquav().tpNav = TTipoNavegacao::tnCabotagem; },
         [](const TMDFe& m) {
             // The model starts with tnCabotagem; the absent tpNav must leave that value alone
             // while the rest of the group is read.
             EXPECT_EQ(m.aquav().irin, QStringLiteral("I1"));
             EXPECT_EQ(m.aquav().tpNav, TTipoNavegacao::tnCabotagem);
         }},
        {"CPFPg in infANTT",
         Minimo("3.00", "<modal>1</modal>",
                QStringLiteral("<rodo><infANTT><valePed>") + dispPagador +
                    QStringLiteral("</valePed></infANTT>") + kRodo.mid(6)),
         nullptr, nada,
         [](const TMDFe& m) {
             // Under infANTT the payer's CPF goes into CNPJPg when the voucher has no CNPJPg
             // element.
             ASSERT_EQ(m.rodo().infANTT().valePed().disp().Count(), 1);
             EXPECT_EQ(m.rodo().infANTT().valePed().disp().Items(0).CNPJPg,
                       QStringLiteral("12345678909"));
         }},
        {"CPFPg under rodo",
         Minimo("1.00", "<modal>1</modal>",
                kRodo.chopped(7) + QStringLiteral("<valePed>") + dispPagador +
                    QStringLiteral("</valePed></rodo>")),
         nullptr, nada,
         [](const TMDFe& m) {
             // Directly under rodo the same voucher yields just its supplier among the fields
             // checked: CPFPg does not reach CNPJPg, and vValePed stays zero although the text
             // says 1.00.
             ASSERT_EQ(m.rodo().valePed().disp().Count(), 1);
             EXPECT_EQ(m.rodo().valePed().disp().Items(0).CNPJForn,
                       QStringLiteral("11222333000181"));
             EXPECT_TRUE(m.rodo().valePed().disp().Items(0).CNPJPg.isEmpty());
             EXPECT_TRUE(m.rodo().valePed().disp().Items(0).vValePed.IsZero());
         }},
        {"versao with a comma", Minimo("3,00", "<modal>1</modal>", kRodo), nullptr, nada,
         [](const TMDFe& m) { EXPECT_EQ(m.infMDFe().versao, 3.0); }},
        {"CDATA qrCodMDFe",
         Minimo("3.00", "<modal>1</modal>", kRodo,
                "<infMDFeSupl><qrCodMDFe><![CDATA[https://qr.example/a?b=1&c=2]]></qrCodMDFe>"
                "</infMDFeSupl>"),
         nullptr, nada,
         [](const TMDFe& m) {
             // Inside CDATA the ampersand is written raw, and the model must receive the address
             // without the marks around it.
             EXPECT_EQ(m.infMDFeSupl().qrCodMDFe, QStringLiteral("https://qr.example/a?b=1&c=2"));
         }},
        {"a prefixed document",
         Minimo("3.00", "<modal>1</modal>", kRodo)
             .replace(QRegularExpression(QStringLiteral("<(/?)([A-Za-z])")),
                      QStringLiteral("<\\1m:\\2"))
             .replace(QStringLiteral("xmlns="), QStringLiteral("xmlns:m=")),
         "Arquivo xml incorreto.", nada, semConferir},
        {"a DOCTYPE",
         QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE MDFe [<!ENTITY x \"y\">]>") +
             Minimo("3.00", "<modal>1</modal>", kRodo),
         dfe::kMensagemDTDRecusado, nada, semConferir},
        {"10,000 nested elements",
         QStringLiteral("<MDFe>") + QStringLiteral("<a>").repeated(10000) +
             QStringLiteral("</a>").repeated(10000) + QStringLiteral("</MDFe>"),
         "Documento XML recusado: os elementos aninhados passam da profundidade que a leitura "
         "admite (linha 1: ",
         nada, semConferir},
        {"a malformed text", QStringLiteral("<MDFe><infMDFe></MDFe>"), "", nada, semConferir},
        {"an empty text", QString(), "Arquivo xml da MDFe não carregado.", nada, semConferir},
        {"a paper note without a number",
         Minimo("1.00", "<modal>1</modal>", kRodo)
             .replace(QStringLiteral("</infMDFe>"),
                      QStringLiteral("<infDoc><infMunDescarga><cMunDescarga>4106902"
                                     "</cMunDescarga><infNF><CNPJ>1</CNPJ></infNF>"
                                     "</infMunDescarga></infDoc></infMDFe>")),
         "'' não é um valor inteiro válido", nada,
         [](const TMDFe& m) { EXPECT_EQ(m.rodo().veicTracao().placa, QStringLiteral("ABC1D23")); }},
    };
    // Each row gets a new model and reader, so nothing read in one case can help or spoil the
    // next.
    for (const CasoLeitura& k : casos) {
        SCOPED_TRACE(k.nome);
        TMDFe m;
        // Has to run before the reading, since its purpose is to leave values that the reading
        // should keep or replace.
        k.antes(m);
        TMDFeXmlReader r(&m);
        r.SetArquivo(k.xml);
        QString erro;
        bool falhou = false;
        // Two unrelated ways of carrying a message are brought to one QString here: the platform's
        // error gives it directly, and the standard one holds bytes read as UTF-8. Another type of
        // exception escapes and fails the test.
        try {
            EXPECT_TRUE(r.LerXml());
        } catch (const platform::base::EErro& e) {
            falhou = true;
            erro = e.Mensagem();
        } catch (const std::runtime_error& e) {
            falhou = true;
            erro = QString::fromUtf8(e.what());
        }
        // Checks both directions: an expected error that does not come fails, and so does an
        // unexpected one, whose message is printed.
        EXPECT_EQ(falhou, k.erro != nullptr) << erro.toStdString();
        if (k.erro) {
            // Only the start is compared, because some messages go on with details such as a
            // position. For the malformed text the expected start is empty and matches everything,
            // so the next check is the one that asks for a message.
            EXPECT_TRUE(erro.startsWith(QString::fromUtf8(k.erro))) << erro.toStdString();
            EXPECT_FALSE(erro.isEmpty());
        }
        // Runs after failures too. The paper note without a number, for instance, still expects
        // plate ABC1D23, which proves that the modal is read before the documents.
        k.conferir(m);
    }
}

// A reader may be built without a model, and the refusal comes from LerXml, not from the
// constructor or SetArquivo.
TEST_F(LeitorMDFe, AReaderWithoutADestinationRefusesToRead) {
    TMDFeXmlReader r(nullptr);
    // The text is not empty, so the error cannot be the one raised for a document that was not
    // loaded.
    r.SetArquivo(QStringLiteral("<MDFe/>"));
    try {
        r.LerXml();
        // Reached only when LerXml returns normally; without it the test would pass with no
        // exception at all.
        ADD_FAILURE() << "no error";
    } catch (const dfe::EFxException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Destino não informado, informe a classe [TMDFe] de destino."));
    }
}

}  // namespace
}  // namespace transport::mdfe
