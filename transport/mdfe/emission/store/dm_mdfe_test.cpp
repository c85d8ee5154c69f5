// The MDF-e issuing module on a real database and against a local HTTPS SOAP fake of the MDF-e
// web services: stored manifests filled into the document, signed and validated against the
// shipped schemas, the refusals before signing, the progress texts, the transmission with its
// answers and the re-send of a stored signed XML.
#include "transport/mdfe/emission/store/dm_mdfe.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/base/erro.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/net/decompression.h"
#include "platform/net/smtp_mailer.h"
#include "testsupport/relay_tcp.h"
#include "transport/mdfe/emission/core/regras_emissao_mdfe.h"
#include "transport/mdfe/emission/store/retornos_mdfe.h"
#include "transport/mdfe/emission/store/testing/soap_mdfe_teste.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/core/mdfe_webservice.h"
#include "transport/mdfe/library/core/mdfe_webservices.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/testing/erro_transporte_teste.h"
#include "transport/testing/soap_teste.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

namespace transport {
namespace {

using namespace mdfe;
namespace msg = mensagens_emissao_mdfe;
namespace soap_mdfe = ::transport::teste::soap_mdfe;
using namespace soap_mdfe;

// With SP in production served by SVRS as well.
const QString kParams =
    kServicos +
    "[MDFe_SP_P]\nUsar=MDFe_SVRS_P\n[MDFe_SVRS_P]\nURL-QRCode=https://dfe-portal.svrs.rs.gov.br/"
    "mdfe/qrCode\nMDFeRecepcaoSinc_3.00=%1/sinc\nMDFeConsultaProtocolo_3.00=%1/sit\n";

// Runs f and gives the message of the EErro it throws. An empty string means that nothing was
// thrown, which is how the tests below state that a check passes.
QString Erro(const std::function<void()>& f) {
    return ::transport::teste::Erro<platform::base::EErro>(f);
}

// Each test drives dm_ directly, or the free functions that create a module of their own through
// the factory set here. Both kinds of module are pointed at the same fake, folder and time-out, so
// a test sees all requests in srv_.
class EmissaoMDFeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // SAO PAULO is where the manifests load, CURITIBA is their unloading place, and LONDRINA
        // is there for the tests that add a second place.
        soap_mdfe::PrepararBase(banco, {{3550308, "SAO PAULO", "SP"},
                                        {4106902, "CURITIBA", "PR"},
                                        {4113700, "LONDRINA", "PR"}});
        // The hook runs at each configuration and passes the current timeOut_, so a test that
        // changes the time-out sees it from the next PrepararAutorizacao on.
        dm_.AposConfigurar = [this](TFxMDFe& c) { Apontar(c); };
        DefinirFabricaModuloMDFe([this] {
            auto m = std::make_unique<TdMDFe>();
            m->AposConfigurar = [this](TFxMDFe& c) { Apontar(c); };
            return m;
        });
    }
    void TearDown() override {
        // The factory and the commit hook are global and the factory holds this fixture, so both
        // are cleared before the fixture goes away.
        DefinirFabricaModuloMDFe({});
        DefinirAntesDeConfirmarRetornoMDFe({});
        // srv_ is still null in a test that configured no component. Opening the gate frees a
        // request handler that a failed test may have left waiting, which would otherwise keep the
        // fake from ending.
        if (srv_)
            srv_->gate().Release();
    }
    void Ambiente(const QString& valor) { soap_mdfe::Ambiente(banco, valor); }
    // The component talks to the fake, with the test certificate, the official schemas and a
    // temporary folder.
    void Apontar(TFxMDFe& c) { soap_mdfe::Apontar(c, srv_, dir_.path(), kParams, timeOut_); }
    void Rotas(std::map<std::string, std::vector<std::string>> rotas) {
        soap_mdfe::Rotas(*srv_, std::move(rotas));
    }
    // The manifest as the fake received it.
    QString Recebido(size_t i) { return soap_mdfe::Recebido(srv_->Pedidos().at(i).body); }

    // A road manifest that validates: a carrier's (emitter 0, two CT-e, one CIOT) or an own
    // cargo's (emitter 1, two NF-e).
    void Manifesto(int numero, int emitente = 0) {
        // The driver's name and the additional text are stored with blanks around them, so the
        // filling has something to trim: the document is expected to hold "JOSE DA SILVA" and
        // "Entregar de dia".
        InserirManifesto(
            banco, numero,
            {emitente, {}, QStringLiteral(" JOSE DA SILVA "), QStringLiteral(" Entregar de dia ")});
    }
    static QString Chave(int n, const char* modelo) { return ::transport::teste::Chave(n, modelo); }
    // The authorisation answer of the manifest prepared last.
    std::string Autorizacao(const TDocumentoAssinadoMDFe& d) {
        // The component compares the digest of the answer with that of the signed manifest, so the
        // fake has to return the real one. It is read from item 0, which means that d must come
        // from the latest preparation.
        const QString digest = dm_.FxMDFe().Manifestos().Items(0).MDFe().signature().DigestValue;
        return Resultado("mdfeRecepcaoResult", RetMDFe(100, "Autorizado o uso do MDF-e",
                                                       Protocolo(d.Chave, 100, digest)));
    }
    TRegistrarMDFe Registrar() {
        // Adapts the argument order: the flow hands over the answer, the situation and then the
        // key, while RegistrarProtocoloMDFe takes the key first and the answer last.
        return [](int n, int s, const TRetornoMDFe& r, const QString& situacao,
                  const QString& chave) { RegistrarProtocoloMDFe(n, s, chave, situacao, r); };
    }
    // An authorised manifest, recorded "E".
    TRetornoAutorizacaoMDFe Autorizado(int numero) {
        // The route is set after preparing because the answer needs the key and the digest of this
        // very preparation. The key is stored before the sending, in the order that the real flow
        // follows.
        const TDocumentoAssinadoMDFe d = dm_.PrepararAutorizacao(numero, 1);
        GravarChaveMDFe(numero, 1, d.Chave, d.XML);
        Rotas({{"/sinc", {Autorizacao(d)}}});
        return ConcluirAutorizacaoMDFe(
            numero, 1, d.Chave, [&] { return dm_.TransmitirAutorizacao(); }, Registrar());
    }
    // The last event request the fake received, and whether it and its detail validate.
    QString UltimoEvento() {
        const QString corpo = QString::fromStdString(srv_->Pedidos().back().body);
        const qsizetype i = corpo.indexOf("<eventoMDFe");
        // The 13 is the length of "</eventoMDFe>", so the cut includes the closing tag.
        return corpo.mid(i, corpo.indexOf("</eventoMDFe>") + 13 - i);
    }
    ::testing::AssertionResult EventoValido(const QString& evento, const char* detalhe) {
        // Two validations are needed: the event as a whole against the envelope's schema, and its
        // detail element against the schema named after that element.
        const QString pasta = bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0/";
        QString erro;
        if (!dm_.FxMDFe().SSL().Validar(evento, pasta + "eventoMDFe_v3.00.xsd", erro))
            return ::testing::AssertionFailure() << erro.toStdString();
        const QString tag = QString::fromLatin1(detalhe);
        const qsizetype i = evento.indexOf("<" + tag);
        const qsizetype f = evento.indexOf("</" + tag + ">");
        if (i < 0 || f < 0)
            return ::testing::AssertionFailure() << "no " << detalhe;
        // Cuts the detail with its closing tag, which is the tag name plus three characters: 12
        // for "evEncMDFe".
        QString det = evento.mid(i, f + tag.size() + 3 - i);
        // The namespace is declared on an ancestor that the cut leaves behind, so it is written
        // into the opening tag, right after the name. For "evEncMDFe" that is position 10.
        det.insert(tag.size() + 1, " xmlns=\"" + QString::fromStdString(kNs) + "\"");
        if (!dm_.FxMDFe().SSL().Validar(det, pasta + tag + "_v3.00.xsd", erro))
            return ::testing::AssertionFailure() << erro.toStdString() << det.toStdString();
        return ::testing::AssertionSuccess();
    }
    QVariant Coluna(int numero, const char* coluna) {
        // The column name is put into the text because SQL takes no parameter for an identifier;
        // the number is bound. The series is fixed at 1, the one used by these tests.
        return banco.Scalar(
            QStringLiteral("select %1 from TBMDFE where ID_MDFE = ? and ID_SERIE = 1")
                .arg(QString::fromLatin1(coluna)),
            {numero});
    }
    TMDFe& Gerado(int numero) {
        // Clearing makes the new manifest item 0 and also removes an incomplete one that a refused
        // filling left behind. It ends the life of the previous document too, so a reference
        // returned earlier must not be used after the next call.
        dm_.FxMDFe().Manifestos().Clear();
        dm_.GerarMDFE(numero, 1);
        return dm_.FxMDFe().Manifestos().Items(0).MDFe();
    }

    ::transport::teste::BancoMDFe banco;
    ::transport::mdfe::teste::FusoHorarioPCN fuso_;
    QTemporaryDir dir_;
    std::unique_ptr<dfe::testing::SoapFake> srv_;
    int timeOut_ = 10000;
    // Declared last and so destroyed first, while the fake, the folder and the database it was
    // pointed at still exist.
    TdMDFe dm_;
};

// Goes from the tables to the filled document without signing or sending. The same manifest 7 is
// altered step by step, so each block depends on the rows left by the blocks before it.
TEST_F(EmissaoMDFeTest, AStoredManifestFillsTheDocument) {
    Manifesto(7);
    {
        // The reference lives in this block alone, because each later Gerado replaces the
        // document.
        const TMDFe& m = Gerado(7);
        EXPECT_EQ(m.Ide().nMDF, 7);
        EXPECT_NE(m.Ide().cMDF, 0) << "the writer drew the code";
        EXPECT_NE(m.Ide().cMDF, m.Ide().nMDF);
        EXPECT_EQ(m.Ide().cUF, 35);
        EXPECT_EQ(m.Ide().tpAmb, TFxTipoAmbiente::taHomologacao);
        EXPECT_EQ(m.Ide().tpEmit, TTpEmitenteMDFe::teTransportadora);
        EXPECT_EQ(m.Ide().tpTransp, TTransportadorMDFe::ttNenhum);
        EXPECT_EQ(m.Ide().modelo, "58");
        EXPECT_EQ(m.Ide().verProc, "1.0");
        // The states as sent, without the blanks of their columns.
        EXPECT_EQ(m.Ide().UFIni, "SP");
        EXPECT_EQ(m.Ide().UFFim, "PR");
        EXPECT_EQ(m.Ide().infMunCarrega().Items(0).xMunCarrega, "SAO PAULO");
        EXPECT_EQ(m.Emit().CNPJCPF, "11222333000181");
        EXPECT_EQ(m.Emit().IE, "110042490114");
        EXPECT_EQ(m.Emit().enderEmit().cMun, 3550308);
        EXPECT_EQ(m.Emit().enderEmit().CEP, 1001000);
        EXPECT_EQ(m.Emit().enderEmit().fone, "1133334444");
        const Trodo& r = m.rodo();
        EXPECT_EQ(r.infANTT().RNTRC, "12345678");
        EXPECT_EQ(r.veicTracao().placa, "ABC1D23");
        EXPECT_EQ(r.veicTracao().tara, 8001) << "half away from zero";
        EXPECT_EQ(r.veicTracao().tpRod, TTipoRodado::trTruck);
        EXPECT_EQ(r.veicTracao().tpCar, TTipoCarroceria::tcFechada);
        EXPECT_EQ(r.veicTracao().condutor().Items(0).CPF, "12345678909");
        EXPECT_EQ(r.veicTracao().condutor().Items(0).xNome, "JOSE DA SILVA");
        EXPECT_EQ(r.infANTT().infCIOT().Items(0).CNPJCPF, "11222333000181");
        EXPECT_EQ(m.infDoc().infMunDescarga().Items(0).xMunDescarga, "CURITIBA");
        EXPECT_EQ(m.tot().qCTe, 2);
        EXPECT_EQ(r.infANTT().infPag().Count(), 0) << "two documents: no payment group";
        EXPECT_EQ(m.prodPred().NCM, "87089990");
        EXPECT_EQ(m.prodPred().tpCarga, TCarga::tcCargaGeral);
        EXPECT_EQ(m.prodPred().infLocalCarrega().CEP, 1001000);
        EXPECT_EQ(m.prodPred().infLocalDescarrega().CEP, 80010000);
        EXPECT_EQ(m.infAdic().infCpl, "Entregar de dia");
    }

    // The rest of the groups, each stored case as a row.
    banco.Exec("update TBMDFE set EMI_N_PROP = 'S', ID_TIPO_TRANSPORTADOR = 1 where ID_MDFE = 7");
    // EMI_N_PROP is "S" but the owner's state registration has not been stored yet, so the filling
    // refuses instead of writing an incomplete owner.
    EXPECT_EQ(Erro([&] { Gerado(7); }), msg::kIEProprietario);
    // The values are stored with their punctuation and blanks to show what the document keeps:
    // "12.345" becomes "12345" and "1234-5678" becomes "12345678".
    banco.Exec(
        "update TBMDFE set EMI_N_PROP_IE = '12.345', EMI_N_PROP_CPF_CNPJ = '12.ABC.345/01DE-35', "
        "EMI_N_PROP_RNTRC = '1234-5678', EMI_N_PROP_RZSOCIAL = ' DONO ', EMI_N_PROP_UF = 'SP', "
        "EMI_N_PROP_TIPO = 1 where ID_MDFE = 7");
    {
        const TMDFe& m = Gerado(7);
        EXPECT_EQ(m.Ide().tpTransp, TTransportadorMDFe::ttTAC);
        const Tprop& p = m.rodo().veicTracao().prop();
        EXPECT_EQ(p.IE, "12345");
        EXPECT_EQ(p.CNPJCPF, "12ABC34501DE35") << "the alphanumeric CNPJ keeps its letters";
        EXPECT_EQ(p.RNTRC, "12345678");
        EXPECT_EQ(p.xNome, "DONO");
        EXPECT_EQ(p.tpProp, TtpProp::tpTACIndependente);
    }
    // The owner's data stay in place here and just the carrier type is emptied: a null column
    // gives "none" and not the first type of the list.
    banco.Exec("update TBMDFE set ID_TIPO_TRANSPORTADOR = null where ID_MDFE = 7");
    EXPECT_EQ(Gerado(7).Ide().tpTransp, TTransportadorMDFe::ttNenhum);
    // The owner's columns still hold their values and the carrier type is now 2, yet with
    // EMI_N_PROP at "N" neither of them may reach the document.
    banco.Exec("update TBMDFE set EMI_N_PROP = 'N', ID_TIPO_TRANSPORTADOR = 2 where ID_MDFE = 7");
    EXPECT_EQ(Gerado(7).Ide().tpTransp, TTransportadorMDFe::ttNenhum);
    EXPECT_EQ(Gerado(7).rodo().veicTracao().prop().IE, "");

    // Trailer body type, a second place with three CT-e, seals, insurers, downloaders.
    banco.Exec(
        "insert into TBMDFE_REBOQUE (ID_MDFE, ID_SERIE, PLACA, ID_TIPO_RODADO, UF, TARA, CAPKG) "
        "values (7, 1, 'def-5678', 3, 'SP', 5000.4, 30000)");
    banco.Descarregamento(7, 1, "PR", 4113700);
    // Adds keys 705, 706 and 707 to the second place. With the two CT-e of the first place, the
    // total qCTe checked below is 5.
    for (int d = 5; d <= 7; ++d)
        banco.Documento(7, 1, "TBMDFE_CTE", Chave(700 + d, "57"), "PR", 4113700);
    // The transport unit, its seal and its cargo unit form a chain: all of them hang on CT-e 705,
    // and the seal and the cargo unit find their transport unit by the identification DEF5678.
    banco.Exec(
        "insert into TBMDFE_CTE_UNIDTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_TIPO, "
        "ID_IDENTIFICACAO, QUANTIDADE) values (7, 1, ?, 1, 'DEF5678', 1)",
        {Chave(705, "57")});
    banco.Exec(
        "insert into TBMDFE_CTE_UNIDTRANS_LACRE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, "
        "ID_LACRE) values (7, 1, ?, 'DEF5678', 'L9')",
        {Chave(705, "57")});
    banco.Exec(
        "insert into TBMDFE_CTE_CARGTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, "
        "ID_IDENTIFICADOR, ID_TIPO, QUANTIDADE) values (7, 1, ?, 'DEF5678', 'C1', 2, 3)",
        {Chave(705, "57")});
    // Inserted as L2 and then L1, while the document is expected to list L1 first, so the order
    // comes from the reading and not from the insertion.
    for (const char* l : {"L2", "L1"})
        banco.Exec("insert into TBMDFE_LACRE (ID_MDFE, ID_SERIE, LACRE) values (7, 1, ?)",
                   {QString::fromLatin1(l)});
    banco.Exec(
        "insert into TBMDFE_SEGUROS (ID_MDFE, ID_SERIE, ID_RESPONSAVEL, ID_CNPJCPF, NOME, CNPJ, "
        "APOLICE) values (7, 1, 1, '123.456.789-09', ' SEGURA ', '11222333000181', 'AP1')");
    // The endorsement refers to its insurance by CNPJ and policy, and has to match both to appear
    // under it.
    banco.Exec(
        "insert into TBMDFE_SEGUROS_AVERBACAO (ID_MDFE, ID_SERIE, CNPJ, APOLICE, NAVER) values "
        "(7, 1, '11222333000181', 'AP1', 'AV1')");
    banco.Exec(
        "insert into TBMDFE_AUT_DOWNLOAD (ID_MDFE, ID_SERIE, N_DOC) values (7, 1, '12345678909')");
    // The supplier's number has 13 digits on purpose: the document keeps "1122233300018", so the
    // filling takes the separator out but neither pads nor rejects the number.
    banco.Exec(
        "insert into TBMDFE_VALEPEDAGIO (ID_MDFE, ID_SERIE, CNPJFORN, CNPJPG, NCOMPRA, VALOR) "
        "values (7, 1, '11222333-00018', '', ' 99 ', 12.5)");
    {
        const TMDFe& m = Gerado(7);
        ASSERT_EQ(m.rodo().veicReboque().Count(), 1);
        const TveicReboqueCollectionItem& r = m.rodo().veicReboque().Items(0);
        EXPECT_EQ(r.tpCar, TTipoCarroceria::tcGraneleira) << "a body type, not a wheel type";
        EXPECT_EQ(r.placa, "DEF5678");
        EXPECT_EQ(r.tara, 5000);
        EXPECT_EQ(m.tot().qCTe, 5);
        const TinfMunDescargaCollectionItem& l = m.infDoc().infMunDescarga().Items(1);
        EXPECT_EQ(l.xMunDescarga, "LONDRINA");
        // The CT-e with the unit is looked up by its key, so the test does not rely on the order
        // in which the documents of a place are read.
        int comUnidade = -1;
        for (int i = 0; i < l.infCTe().Count(); ++i)
            if (l.infCTe().Items(i).chCTe == Chave(705, "57"))
                comUnidade = i;
        // An assertion that stops the test, since an index of -1 would otherwise be used on the
        // collection below.
        ASSERT_GE(comUnidade, 0);
        const TinfUnidTranspCollectionItem& u =
            l.infCTe().Items(comUnidade).infUnidTransp().Items(0);
        EXPECT_EQ(u.tpUnidTransp, TUnidTransp::utRodoReboque);
        EXPECT_EQ(u.lacUnidTransp().Items(0).nLacre, "L9");
        EXPECT_EQ(u.infUnidCarga().Items(0).idUnidCarga, "C1");
        EXPECT_EQ(u.infUnidCarga().Items(0).tpUnidCarga, TUnidCarga::ucPallet);
        EXPECT_EQ(m.lacres().Items(0).nLacre, "L1");
        EXPECT_EQ(m.lacres().Items(1).nLacre, "L2");
        EXPECT_EQ(m.seg().Items(0).respSeg, TRspSegMDFe::rsTomadorServico);
        EXPECT_EQ(m.seg().Items(0).CNPJCPF, "12345678909");
        EXPECT_EQ(m.seg().Items(0).CNPJ, "11222333000181");
        EXPECT_EQ(m.seg().Items(0).xSeg, "SEGURA");
        EXPECT_EQ(m.seg().Items(0).aver().Items(0).nAver, "AV1");
        EXPECT_EQ(m.autXML().Items(0).CNPJCPF, "12345678909");
        EXPECT_EQ(m.rodo().infANTT().valePed().disp().Items(0).nCompra, "99");
        EXPECT_EQ(m.rodo().infANTT().valePed().disp().Items(0).CNPJForn, "1122233300018");
    }

    // One document in a road manifest: the payment group with the cargo value and the last
    // contractor; an air manifest never has one.
    banco.Exec(
        "delete from TBMDFE_LOCAL_DESCARREGAMENTO where ID_MDFE = 7 and ID_CIDADES_IBGE = 4113700");
    // With LONDRINA gone and key 72 deleted, a single CT-e is left in the document, which is the
    // case that brings the payment group.
    banco.Exec("delete from TBMDFE_CTE where ID_MDFE = 7 and ID_CHAVE = ?", {Chave(72, "57")});
    // Two contractors are needed to tell which one is used: the payment is expected to name
    // Items(1), the later one.
    for (const char* c : {"11222333000181", "12ABC34501DE35"})
        banco.Exec("insert into TBMDFE_CONTRATANTES (ID_MDFE, ID_SERIE, CNPJ) values (7, 1, ?)",
                   {QString::fromLatin1(c)});
    {
        const TMDFe& m = Gerado(7);
        ASSERT_EQ(m.rodo().infANTT().infPag().Count(), 1);
        const TinfPagCollectionItem& p = m.rodo().infANTT().infPag().Items(0);
        // Both the contract value and its one freight component repeat the cargo value of the
        // totals, so the amounts of the group agree with each other.
        EXPECT_EQ(p.vContrato, m.tot().vCarga);
        EXPECT_EQ(p.CNPJCPF, m.rodo().infANTT().infContratante().Items(1).CNPJCPF);
        EXPECT_EQ(p.infBanc().codBanco, "001");
        EXPECT_EQ(p.infBanc().codAgencia, "1234");
        EXPECT_EQ(p.Comp().Items(0).tpComp, TComp::tcFrete);
        EXPECT_EQ(p.Comp().Items(0).vComp, m.tot().vCarga);
    }
    banco.Exec("update TBMDFE set ID_MODALIDADE = 1 where ID_MDFE = 7");
    EXPECT_EQ(Gerado(7).rodo().infANTT().infPag().Count(), 0);

    // A lotação CEP without digits names its column; a missing manifest is refused.
    banco.Exec("update TBMDFE set PRODPRED_CEP_DESC = 'X-Y' where ID_MDFE = 7");
    EXPECT_EQ(Erro([&] { Gerado(7); }), msg::kCEPSemDigitos.arg("PRODPRED_CEP_DESC"));
    EXPECT_EQ(Erro([&] { Gerado(99); }), msg::kNaoEncontrado);

    // An own cargo's manifest carries its NF-e.
    Manifesto(8, 1);
    const TMDFe& n = Gerado(8);
    EXPECT_EQ(n.Ide().tpEmit, TTpEmitenteMDFe::teTranspCargaPropria);
    EXPECT_EQ(n.tot().qNFe, 2);
    EXPECT_EQ(n.tot().qCTe, 0);
    EXPECT_EQ(n.rodo().infANTT().RNTRC, "") << "only a carrier's RNTRC";
}

// Takes a carrier's and an own cargo's manifest through the whole preparation and then checks how
// the stored settings reach the component. The second half calls ConfigurarMDFeFx directly, so it
// can try values without storing them.
TEST_F(EmissaoMDFeTest, PreparedManifestsOfBothEmitterTypesValidateAndVerify) {
    Manifesto(1, 0);
    Manifesto(2, 1);
    for (int numero : {1, 2}) {
        SCOPED_TRACE(numero);
        const TDocumentoAssinadoMDFe d = dm_.PrepararAutorizacao(numero, 1);
        EXPECT_EQ(d.Chave.size(), 44);
        EXPECT_FALSE(d.Chave.startsWith("MDFe"));
        // The number takes nine digits of the key from position 25, after state (2), year and
        // month (4), CNPJ (14), model (2) and series (3). Manifest 1 shows there as "000000001".
        EXPECT_EQ(d.Chave.mid(25, 9), QStringLiteral("%1").arg(numero, 9, 10, QChar('0')));
        EXPECT_TRUE(d.XML.contains("<Signature"));
        TManifesto& m = dm_.FxMDFe().Manifestos().Items(0);
        EXPECT_TRUE(m.VerificarAssinatura()) << m.ErroValidacao.toStdString();
        QString erro;
        // The signed text is checked again here, apart from the validation inside
        // PrepararAutorizacao, so the test would notice if that step stopped validating.
        EXPECT_TRUE(dm_.FxMDFe().SSL().Validar(
            d.XML, bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0/mdfe_v3.00.xsd", erro))
            << erro.toStdString();
        // The road group has a schema of its own, so it is cut out and validated separately.
        const QString rodo = ::transport::mdfe::teste::Trecho(d.XML, "rodo");
        // Five is the length of "<rodo": the namespace goes right behind the name, because the
        // declaration on the root is lost when the group is cut out.
        EXPECT_TRUE(dm_.FxMDFe().SSL().Validar(
            rodo.left(5) + " xmlns=\"" + QString::fromStdString(kNs) + "\"" + rodo.mid(5),
            bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0/mdfeModalRodoviario_v3.00.xsd", erro))
            << erro.toStdString();
        // The list has a check of its own that gathers the errors of its items, and it has to
        // agree with the item's check above.
        QString erros;
        EXPECT_TRUE(dm_.FxMDFe().Manifestos().VerificarAssinatura(erros)) << erros.toStdString();
    }
    // The module's DAMDFE is linked and carries its print settings.
    EXPECT_EQ(dm_.FxMDFeDAMDFeRL().FxMDFe(), &dm_.FxMDFe());
    EXPECT_EQ(dm_.FxMDFe().DAMDFE(), &dm_.FxMDFeDAMDFeRL());
    EXPECT_TRUE(dm_.FxMDFeDAMDFeRL().MostraSetup);
    EXPECT_TRUE(dm_.FxMDFeDAMDFeRL().TemDadoExtra(TDadosExtrasMDFe::deRelacaoDFe));
    EXPECT_TRUE(dm_.FxMDFeDAMDFeRL().PathPDF().contains("DOCUMENTOS/PDF"));
    // "P" is production, in the stored row and with blanks around it; anything else is
    // homologation.
    Ambiente("P");
    // A changed row has no effect until the module is configured again; after that, both the web
    // services and a newly filled document carry production.
    dm_.Configurar();
    EXPECT_EQ(dm_.FxMDFe().Configuracoes().WebServices().Ambiente, TFxTipoAmbiente::taProducao);
    EXPECT_EQ(Gerado(1).Ide().tpAmb, TFxTipoAmbiente::taProducao);
    // Just " P " is expected to select production. The lower-case "p" shows that the comparison
    // respects case.
    for (const char* valor : {" P ", "", "H", "p", "X"}) {
        TParametrosMDFeFx p;
        p.NFe.pastaExecutavel = dir_.path();
        p.NFe.pastaDocumentos = dir_.path() + "/DOCUMENTOS";
        p.NFe.configuracao = dfe::TConfiguracaoNFe{};
        p.NFe.configuracao->TipoAmbiente = QString::fromLatin1(valor);
        // A new component for each value, so an environment set by the previous round cannot hide
        // a value that was not applied.
        TFxMDFe c;
        TFxMDFeDAMDFeClass d;
        platform::net::SmtpMailer email;
        ConfigurarMDFeFx(c, d, email, p);
        EXPECT_EQ(c.Configuracoes().WebServices().Ambiente,
                  QString::fromLatin1(valor).trimmed() == "P" ? TFxTipoAmbiente::taProducao
                                                              : TFxTipoAmbiente::taHomologacao)
            << valor;
        EXPECT_TRUE(d.PathPDF().startsWith(dir_.path() + "/DOCUMENTOS/PDF"))
            << d.PathPDF().toStdString();
        EXPECT_EQ(c.Configuracoes().Arquivos().PathSchemas(), dir_.path() + "/SCHEMAS/MDFE/3.0/");
        EXPECT_EQ(c.Configuracoes().WebServices().TimeOut(), 18000);
        EXPECT_EQ(c.Configuracoes().WebServices().Tentativas(), 10);
        d.SetFxMDFe(nullptr);
    }
    EXPECT_TRUE(QDir(dir_.path() + "/DOCUMENTOS/ARQUIVOS").exists());
    EXPECT_TRUE(QDir(dir_.path() + "/DOCUMENTOS/TMP").exists());

    // The state of the web services is the trimmed column, set on the same component each
    // time: a value that is no state (empty, lower case) keeps what it held.
    TFxMDFe c;
    TFxMDFeDAMDFeClass d;
    platform::net::SmtpMailer email;
    // The order of the rows matters: the empty value and "pr" expect the "RS" that the first row
    // left in the component, and "PR" shows that a valid state still replaces it.
    for (const auto& [valor, uf] : {std::pair{" RS ", "RS"}, std::pair{"", "RS"},
                                    std::pair{"pr", "RS"}, std::pair{"PR", "PR"}}) {
        TParametrosMDFeFx p;
        p.NFe.pastaExecutavel = dir_.path();
        p.NFe.pastaDocumentos = dir_.path() + "/DOCUMENTOS";
        p.NFe.configuracao = dfe::TConfiguracaoNFe{};
        p.NFe.configuracao->UFDestino = QString::fromLatin1(valor);
        ConfigurarMDFeFx(c, d, email, p);
        EXPECT_EQ(c.Configuracoes().WebServices().UF(), QString::fromLatin1(uf)) << valor;
    }
    d.SetFxMDFe(nullptr);
}

// Each case damages one thing in an otherwise complete manifest and expects the message of that
// check alone. The last part does the same for a CIOT linked to a managed operation.
TEST_F(EmissaoMDFeTest, APreparationIsRefusedBeforeSigning) {
    struct Caso {
        const char* nome;
        std::function<void()> ajuste;
        QString mensagem;
    };
    // Several cases rely on the order of the checks. Changing the emitter code to 1, for instance,
    // leaves the CT-e in place but no NF-e, so the refusal comes from the document check before
    // the CIOT is looked at.
    const Caso casos[] = {
        {"sem descarregamento", [&] { banco.Exec("delete from TBMDFE_LOCAL_DESCARREGAMENTO"); },
         msg::kSemDescarregamento},
        {"último local sem CT-e", [&] { banco.Descarregamento(1, 1, "PR", 4113700); },
         msg::kSemCTe},
        {"NF-e sem documento", [&] { banco.Exec("update TBMDFE set ID_TIPO_EMITENTE = 1"); },
         msg::kSemNFe},
        {"CIOT obrigatório", [&] { banco.Exec("delete from TBMDFE_CIOT"); }, msg::kCIOTObrigatorio},
        {"CIOT da linha 2",
         [&] {
             banco.Exec(
                 "insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ) values (1, 1, "
                 "'12345678901', '11222333000181')");
         },
         msg::kCIOTLinha.arg(2).arg("Informe o código CIOT com 12 dígitos.", msg::kOrientacaoCIOT)},
        {"CPF do CIOT inválido", [&] { banco.Exec("update TBMDFE_CIOT set CNPJ = '12345678900'"); },
         msg::kCIOTLinha.arg(1).arg("CPF inválido", msg::kOrientacaoCIOT)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts again from a new manifest 1, so the damage done by one case does not reach the
        // next.
        banco.Exec("delete from TBMDFE");
        Manifesto(1, 0);
        c.ajuste();
        EXPECT_EQ(Erro([&] { dm_.PrepararAutorizacao(1, 1); }), c.mensagem);
        // The refused manifest is still in the list, because it is added before the checks, and
        // its empty digest shows that the signing was not reached.
        EXPECT_TRUE(dm_.FxMDFe().Manifestos().Items(0).MDFe().signature().DigestValue.isEmpty());
    }

    // A managed link whose operation is no longer available.
    banco.Exec("delete from TBMDFE");
    Manifesto(1, 0);
    banco.Exec(
        "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) values (1, 1, "
        "'ANTT', 'H', 'S')");
    // The operation repeats the CIOT and the generator of the manifest's line, so the line itself
    // passes the CIOT check. Just the cancelled situation of the operation is left to cause the
    // refusal.
    banco.Exec(
        "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE, SITUACAO, MDFE_ORIGEM, "
        "SERIE_ORIGEM, CIOT, DOC_GERADOR) values (10, 1, 'LOTACAO', 'CANCELADO', 1, 1, "
        "'123456789012', '11222333000181')");
    // The link is what brings the operation into the check; without it the line would be judged by
    // its number and document alone.
    banco.Exec("update TBMDFE_CIOT set ID_OPERACAO_CIOT = 10");
    EXPECT_EQ(Erro([&] { dm_.PrepararAutorizacao(1, 1); }),
              "O CIOT integrado 123456789012 está indisponível. Confira a situação da operação em "
              "Transporte → CIOT.");
}

// Works on documents built in memory, without database or component: first when a CIOT is
// required, then whether the generated text carries the lines of the document.
TEST(RegrasEmissaoMDFe, TheCIOTRequirementAndTheGeneratedText) {
    struct Caso {
        TTpEmitenteMDFe emitente;
        TTransportadorMDFe transportador;
        TModalMDFe modal;
        bool obrigatorio;
    };
    // The third and fourth rows differ in the carrier type alone, which is what makes the CIOT
    // required for an own cargo. The last row differs from the first in the modal alone, and an
    // air manifest needs none.
    const Caso casos[] = {
        {TTpEmitenteMDFe::teTransportadora, TTransportadorMDFe::ttNenhum, TModalMDFe::moRodoviario,
         true},
        {TTpEmitenteMDFe::teTranspCTeGlobalizado, TTransportadorMDFe::ttNenhum,
         TModalMDFe::moRodoviario, true},
        {TTpEmitenteMDFe::teTranspCargaPropria, TTransportadorMDFe::ttNenhum,
         TModalMDFe::moRodoviario, false},
        {TTpEmitenteMDFe::teTranspCargaPropria, TTransportadorMDFe::ttTAC, TModalMDFe::moRodoviario,
         true},
        {TTpEmitenteMDFe::teTransportadora, TTransportadorMDFe::ttNenhum, TModalMDFe::moAereo,
         false},
    };
    for (const Caso& c : casos) {
        TMDFe m;
        m.Ide().tpEmit = c.emitente;
        m.Ide().tpTransp = c.transportador;
        m.Ide().modal = c.modal;
        EXPECT_EQ(CIOTObrigatorioMDFe(m), c.obrigatorio);
        // The documents have no CIOT line, so a required one is refused. Where none is required
        // the empty text passes, since there is no line to look for in it.
        EXPECT_EQ(Erro([&] { ConferirCIOTDocumentoMDFe(m, QString()); }),
                  c.obrigatorio ? msg::kCIOTObrigatorio : QString());
    }

    // A generated text that lacks a line, or carries the document under the other element.
    TMDFe m;
    // One line has a 14-digit CNPJ and the other an 11-digit CPF, so the text has to use a
    // different element for each of them.
    m.rodo().infANTT().infCIOT().New() = {QStringLiteral("123456789012"),
                                          QStringLiteral("11222333000181")};
    m.rodo().infANTT().infCIOT().New() = {QStringLiteral("210987654321"),
                                          QStringLiteral("12345678909")};
    const QString ns = QString::fromStdString(kNs);
    // Builds just the path from the root down to infANTT, in the MDF-e namespace, around the lines
    // under test.
    const auto xml = [&](const QString& antt) {
        return "<MDFe xmlns=\"" + ns + "\"><infMDFe><infModal><rodo><infANTT>" + antt +
               "</infANTT></rodo></infModal></infMDFe></MDFe>";
    };
    const QString l1 = "<infCIOT><CIOT>123456789012</CIOT><CNPJ>11222333000181</CNPJ></infCIOT>";
    const QString l2 = "<infCIOT><CIOT>210987654321</CIOT><CPF>12345678909</CPF></infCIOT>";
    // Another element before the lines does not disturb the search.
    EXPECT_EQ(Erro([&] { ConferirCIOTDocumentoMDFe(m, xml("<RNTRC>12345678</RNTRC>" + l1 + l2)); }),
              QString());
    EXPECT_EQ(Erro([&] { ConferirCIOTDocumentoMDFe(m, xml(l1)); }), msg::kCIOTForaDoXML);
    // The digits are all there, but 11 digits belong under CPF. A line counts as present only when
    // its document stands in the right element.
    EXPECT_EQ(Erro([&] {
                  ConferirCIOTDocumentoMDFe(
                      m, xml(l1 + "<infCIOT><CIOT>210987654321</CIOT><CNPJ>12345678909</CNPJ>"
                                  "</infCIOT>"));
              }),
              msg::kCIOTForaDoXML);
    // A text that cannot be parsed gives the same refusal as a missing line, not an error of the
    // XML reader.
    EXPECT_EQ(Erro([&] { ConferirCIOTDocumentoMDFe(m, "<quebrado"); }), msg::kCIOTForaDoXML);
}

// Checks the texts and code lists that the sending and the screens share, without a component.
TEST(RegistrosEmissaoMDFe, ProgressTextsAndCodeLists) {
    using S = TStatusFxMDFe;
    struct Caso {
        S status;
        const char* texto;
    };
    // The last three states have no text of their own and stand for those that must not change
    // what the wait window shows.
    const Caso casos[] = {
        {S::stMDFeStatusServico, "Verificando Status do servico..."},
        {S::stMDFeRecepcao, "Enviando dados do MDF-e..."},
        {S::stMDFeRetRecepcao, "Recebendo dados do MDF-e..."},
        {S::stMDFeConsulta, "Consultando MDF-e..."},
        {S::stMDFeRecibo, "Consultando recibo do lote..."},
        {S::stMDFeEmail, "Enviando MDF-e por e-mail..."},
        {S::stMDFeEvento, "Enviando evento..."},
        {S::stMDFeIdle, ""},
        {S::stMDFeDistDFeInt, ""},
        {S::stMDFeEnvioWebService, ""},
    };
    for (const Caso& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(TextoProgressoMDFe(c.status, TFxTipoAmbiente::taProducao),
                  t.isEmpty() ? QString() : QString::fromUtf8("Ambiente de Produção\r\n") + t);
        EXPECT_EQ(TextoProgressoMDFe(c.status, TFxTipoAmbiente::taHomologacao),
                  t.isEmpty() ? QString() : QString::fromUtf8("Ambiente de Homologação\r\n") + t);
    }
    // The cargo types are numbered from 0, so the twelfth and last of them is found at 11.
    EXPECT_EQ(TiposCargaMDFe().Textos().size(), 12);
    EXPECT_EQ(TiposCargaMDFe().Texto(11), "Granel pressurizada");
    // The position and the code sent differ by one: position 0 is written as "01".
    EXPECT_EQ(CargaToStr(static_cast<TCarga>(0)), "01") << "ID 0 is the first cargo type";
    // Components are looked up by their code and not by their position, so 99 is a valid entry
    // although the list is much shorter.
    EXPECT_EQ(TiposComponenteMDFe().Texto(99), "Outros");
    EXPECT_EQ(TiposComponenteMDFe().Texto(1), QString::fromUtf8("Vale Pedágio"));
    EXPECT_EQ(TiposComponenteMDFe().Texto(3),
              QString::fromUtf8("Despesas (bancárias, meios de pagamento, outras)"));
}

// Goes through the outcomes of a transmission in turn: authorised, refused, answered for another
// key, answered with a wrong digest and not answered. Each one prepares the manifest again,
// because the transmission uses what the list holds.
TEST_F(EmissaoMDFeTest, TheTransmissionAnswersAuthorisedRefusedOrUnknown) {
    Manifesto(1);
    QStringList progresso;
    dm_.AoProgresso = [&](const QString& t) { progresso << t; };
    const TDocumentoAssinadoMDFe d = dm_.PrepararAutorizacao(1, 1);
    TManifesto& m = dm_.FxMDFe().Manifestos().Items(0);
    const QString digest = m.MDFe().signature().DigestValue;
    Rotas({{"/sinc",
            {Resultado("mdfeRecepcaoResult", RetMDFe(100, "Autorizado o uso do MDF-e",
                                                     Protocolo(d.Chave, 100, digest)))}}});
    const TRetornoAutorizacaoMDFe r = dm_.TransmitirAutorizacao();
    EXPECT_EQ(r.Chave, d.Chave);
    EXPECT_EQ(r.Protocolo.Codigo, 100);
    EXPECT_EQ(r.Protocolo.Protocolo, "935270000000001");
    EXPECT_GT(r.Protocolo.DataRecebimento, 0);
    // The processed text holds the protocol once, so attaching it neither failed nor happened
    // twice.
    EXPECT_EQ(r.Protocolo.XML.count("<protMDFe"), 1);
    // The comparison starts at the root element, which leaves out anything that stands before it
    // in the signed text.
    EXPECT_EQ(Recebido(0), d.XML.mid(d.XML.indexOf("<MDFe"))) << "the stored signed bytes";
    EXPECT_TRUE(progresso.contains(
        QString::fromUtf8("Ambiente de Homologação\r\nEnviando dados do MDF-e...")));

    // A refusal the authority answered is a return.
    dm_.PrepararAutorizacao(1, 1);
    Rotas({{"/sinc",
            {Resultado("mdfeRecepcaoResult", RetMDFe(204, "Rejeicao: Duplicidade de MDF-e"))}}});
    // The status 204 is neither 0 nor a processing, so TransmitirAutorizacao returns it with the
    // reason, and without a protocol number.
    const TRetornoAutorizacaoMDFe recusa = dm_.TransmitirAutorizacao();
    EXPECT_EQ(recusa.Protocolo.Codigo, 204);
    EXPECT_EQ(recusa.Protocolo.Motivo, "Rejeicao: Duplicidade de MDF-e");
    EXPECT_TRUE(recusa.Protocolo.Protocolo.isEmpty());

    // An answer for another key is returned as it came (the flow tells it apart).
    const TDocumentoAssinadoMDFe d2 = dm_.PrepararAutorizacao(1, 1);
    ASSERT_NE(d2.Chave, d.Chave) << "every preparation draws its code";
    Rotas({{"/sinc",
            {Resultado("mdfeRecepcaoResult", RetMDFe(100, "Autorizado o uso do MDF-e",
                                                     Protocolo(d.Chave, 100, digest)))}}});
    const TRetornoAutorizacaoMDFe outra = dm_.TransmitirAutorizacao();
    // The returned key is the one in the protocol, not the one of the manifest in the list. That
    // difference is what lets the caller notice the mix-up.
    EXPECT_EQ(outra.Chave, d.Chave);
    // A protocol for another key is not attached, so the manifest's text stays as it was signed.
    EXPECT_EQ(outra.Protocolo.XML.count("<protMDFe"), 0);

    // An authorisation whose digest is another's, and no answer in time, raise.
    const TDocumentoAssinadoMDFe d3 = dm_.PrepararAutorizacao(1, 1);
    Rotas({{"/sinc",
            {Resultado("mdfeRecepcaoResult",
                       RetMDFe(100, "Autorizado", Protocolo(d3.Chave, 100, "outro=")))}}});
    // The status 100 counts as a processing, so the failure is not turned into a refusal: the
    // manifest may be authorised, and the caller must not treat it as free to send.
    EXPECT_THROW(dm_.TransmitirAutorizacao(), std::exception);
    // The fake holds the request until the gate opens, so the client runs into its own time-out
    // instead of getting an error from the server.
    srv_->Responder([this](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    // Has to be set before the preparation, because the time-out reaches the component when
    // PrepararAutorizacao configures it.
    timeOut_ = 300;
    dm_.PrepararAutorizacao(1, 1);
    EXPECT_THROW(dm_.TransmitirAutorizacao(), dfe::EFxDFeExceptionTimeOut);
    srv_->gate().Release();
}

// Walks through the checks of RetransmitirXmlAssinado in their order, each time with a text that
// passes the earlier ones. The component stays configured from the one preparation at the start.
TEST_F(EmissaoMDFeTest, AStoredSignedXMLIsSentAgainUnchangedOnlyWhenTheAuthorityDoesNotKnowIt) {
    Manifesto(1);
    const TDocumentoAssinadoMDFe d = dm_.PrepararAutorizacao(1, 1);
    const size_t antes = srv_->Pedidos().size();
    const auto reenviar = [&](const QString& chave, const QString& xml) {
        return Erro([&] { dm_.RetransmitirXmlAssinado(chave, xml); });
    };
    EXPECT_EQ(reenviar(d.Chave, "<MDFe><quebrado"), msg::kXMLNaoCarregado);
    // A well-formed key of another manifest: the text itself is fine, but it does not belong to
    // the key that was asked for.
    EXPECT_EQ(reenviar(Chave(5, "58"), d.XML), msg::kChaveOuAmbiente);
    // Changes the component and not the text, so the stored manifest is now of the wrong
    // environment. It is put back before the next case.
    dm_.FxMDFe().Configuracoes().WebServices().Ambiente = TFxTipoAmbiente::taProducao;
    EXPECT_EQ(reenviar(d.Chave, d.XML), msg::kChaveOuAmbiente);
    dm_.FxMDFe().Configuracoes().WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
    // Cutting at the signature and closing the root again keeps the text loadable, so the refusal
    // comes from the missing signature and not from the parsing.
    QString semAssinatura = d.XML;
    semAssinatura.truncate(semAssinatura.indexOf("<Signature"));
    semAssinatura += "</MDFe>";
    EXPECT_EQ(reenviar(d.Chave, semAssinatura), msg::kSemAssinatura);
    QString alterado = d.XML;
    // One letter changes and the length stays the same: the text loads and still has a signature,
    // but the digest does not match any more.
    alterado.replace("<xProd>PECAS</xProd>", "<xProd>PECAZ</xProd>");
    // Makes sure that the replacement found its text; without a change the next check would be
    // testing the valid manifest.
    ASSERT_NE(alterado, d.XML);
    EXPECT_EQ(reenviar(d.Chave, alterado), msg::kAssinaturaInvalida);
    EXPECT_EQ(srv_->Pedidos().size(), antes) << "nothing asked yet";

    // The authority knows it: refused after the query.
    Rotas({{"/sit",
            {Resultado("mdfeConsultaMDFResult", RetConsSit(100, "Autorizado o uso do MDF-e"))}}});
    // The query answers 100, so the text is not sent again even though it passed every local
    // check.
    EXPECT_EQ(reenviar(d.Chave, d.XML), msg::kSituacaoMudou);

    // 217: the same bytes go out.
    Rotas(
        {{"/sit",
          {Resultado("mdfeConsultaMDFResult",
                     RetConsSit(217, "Rejeicao: MDF-e nao consta na base de dados da SEFAZ"))}},
         {"/sinc",
          {Resultado(
              "mdfeRecepcaoResult",
              RetMDFe(100, "Autorizado o uso do MDF-e",
                      Protocolo(
                          d.Chave, 100,
                          dm_.FxMDFe().Manifestos().Items(0).MDFe().signature().DigestValue)))}}});
    // Counted again because the refused attempt above already made a query.
    const size_t n = srv_->Pedidos().size();
    const TRetornoAutorizacaoMDFe r = dm_.RetransmitirXmlAssinado(d.Chave, d.XML);
    EXPECT_EQ(r.Protocolo.Codigo, 100);
    // Exactly two more requests, the query and then the sending, which is why the manifest is read
    // at n + 1.
    ASSERT_EQ(srv_->Pedidos().size(), n + 2);
    EXPECT_EQ(Recebido(n + 1), d.XML.mid(d.XML.indexOf("<MDFe")));
}

// Runs the whole flow, with database and fake, through its three outcomes and looks at what each
// one leaves in the row: an authorisation, a time-out and a refusal.
TEST_F(EmissaoMDFeTest, TheSendStoresTheKeyFirstAndRecordsOnlyAnAuthorisation) {
    Manifesto(1);
    const TRetornoAutorizacaoMDFe r = Autorizado(1);
    // An authorisation moves the situation from "A" to "E" and fills the key, the protocol, the
    // status and the processed text.
    EXPECT_EQ(Coluna(1, "ID_SITUACAO").toString(), "E");
    EXPECT_EQ(Coluna(1, "XML_CHAVE").toString(), r.Chave);
    EXPECT_EQ(Coluna(1, "XML_PROTOCOLO").toString(), "935270000000001");
    EXPECT_EQ(Coluna(1, "XML_STATUS_CODIGO").toInt(), 100);
    EXPECT_EQ(QString::fromUtf8(Coluna(1, "XML_STRING_PROTOCOLO").toByteArray()).count("<protMDFe"),
              1);
    EXPECT_TRUE(Coluna(1, "XML_STRING").toByteArray().contains("<Signature"));
    // A second writer of the key finds a manifest that has one.
    EXPECT_EQ(Erro([&] { GravarChaveMDFe(1, 1, r.Chave, "<MDFe/>"); }),
              mensagens_autorizacao_mdfe::kChaveJaGravada);

    // A time-out: the manifest stays open with its key and signed XML; the message names the key.
    Manifesto(2);
    Rotas({{"/sinc", {RetMDFe(100, "nunca")}}});
    // Replaces the prepared answer with a handler that waits at the gate, so the sending ends in a
    // time-out.
    srv_->Responder([this](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    timeOut_ = 300;
    // Taken out of the preparation step, since each preparation draws a new key and the message
    // has to name this one.
    QString chave;
    try {
        TEnvioMDFeEmPassos envio(
            [&] {
                const TDocumentoAssinadoMDFe d = dm_.PrepararAutorizacao(2, 1);
                chave = d.Chave;
                return d;
            },
            [](int n, int s, const QString& k, const QString& x) { GravarChaveMDFe(n, s, k, x); },
            [&] { return dm_.TransmitirAutorizacao(); }, Registrar());
        AutorizarMDFe(2, 1, envio);
        // Reaching this line means that the time-out was not reported at all.
        ADD_FAILURE();
    } catch (const EAutorizacaoIndeterminadaMDFe& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            QString::fromUtf8("Consulte a chave %1 antes de tentar enviar novamente.").arg(chave)))
            << e.Mensagem().toStdString();
    }
    // The waiting handler is let go and the normal time-out restored, so the refusal below is
    // answered by the fake.
    srv_->gate().Release();
    timeOut_ = 10000;
    // The key and the signed text were stored before the sending, so they survive the time-out.
    // They are what a later query or re-send works with.
    EXPECT_EQ(Coluna(2, "ID_SITUACAO").toString(), "A");
    EXPECT_EQ(Coluna(2, "XML_CHAVE").toString(), chave);
    EXPECT_FALSE(Coluna(2, "XML_STRING").toByteArray().isEmpty());

    // 204: the refusal text, nothing recorded.
    Manifesto(3);
    Rotas({{"/sinc",
            {Resultado("mdfeRecepcaoResult", RetMDFe(204, "Rejeicao: Duplicidade de MDF-e"))}}});
    try {
        TEnvioMDFeEmPassos envio(
            [&] { return dm_.PrepararAutorizacao(3, 1); },
            [](int n, int s, const QString& k, const QString& x) { GravarChaveMDFe(n, s, k, x); },
            [&] { return dm_.TransmitirAutorizacao(); }, Registrar());
        AutorizarMDFe(3, 1, envio);
        ADD_FAILURE();
    } catch (const EAutorizacaoIndeterminadaMDFe&) {
        // The indeterminate kind asks the user to query the key. A refusal has a known outcome, so
        // it must arrive as the plain kind.
        ADD_FAILURE() << "a refusal is known";
    } catch (const EAutorizacaoMDFe& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Retorno do envio do MDF-e: 204 - Rejeicao: "
                                                  "Duplicidade de MDF-e"));
    }
    // The manifest stays open after the refusal and can be corrected and sent again.
    EXPECT_EQ(Coluna(3, "ID_SITUACAO").toString(), "A");
    EXPECT_TRUE(Coluna(3, "XML_PROTOCOLO").isNull());
    // Recording finds no row.
    EXPECT_EQ(Erro([&] { RegistrarProtocoloMDFe(99, 1, chave, "E", {}); }),
              mensagens_autorizacao_mdfe::kNaoLocalizado);
}

// Covers what ReenviarMDFeFireDAC adds around the retransmission: it compares the given text with
// the stored one and keeps the row locked while the authority is being asked.
TEST_F(EmissaoMDFeTest, TheReSendChecksTheStoredBytesAndHoldsTheRowLocked) {
    Manifesto(1);
    const TDocumentoAssinadoMDFe d = dm_.PrepararAutorizacao(1, 1);
    GravarChaveMDFe(1, 1, d.Chave, d.XML);
    int transmissoes = 0;
    QString diferente = d.XML;
    // Changes one character just before the end and keeps the length, so only a comparison of the
    // whole text can tell the two apart. The condition makes sure that the character really
    // differs.
    diferente[diferente.size() - 2] =
        QLatin1Char(diferente.at(diferente.size() - 2) == 'e' ? 'f' : 'e');
    EXPECT_EQ(Erro([&] {
                  ReenviarMDFeFireDAC(1, 1, d.Chave, diferente, [&] {
                      ++transmissoes;
                      return TRetornoAutorizacaoMDFe{};
                  });
              }),
              mensagens_autorizacao_mdfe::kDadosMudaram);
    // The comparison comes before the callable, so nothing is sent for a text that differs from
    // the stored one.
    EXPECT_EQ(transmissoes, 0);

    // While it transmits, another connection's write of the manifest fails at once.
    Rotas({{"/sit",
            {Resultado("mdfeConsultaMDFResult",
                       RetConsSit(217, "Rejeicao: MDF-e nao consta na base de dados da SEFAZ"))}},
           {"/sinc", {Autorizacao(d)}}});
    bool bloqueado = false;
    // The callable runs inside the transaction of the re-send, which makes it the place to try a
    // write from outside.
    const TRetornoAutorizacaoMDFe r = ReenviarMDFeFireDAC(1, 1, d.Chave, d.XML, [&] {
        // It has to be a separate connection, because the one that holds the lock would not
        // conflict with itself.
        auto outra = framework::CriarConexaoTransacional();
        platform::db::WriteTransaction t(*outra);
        t.Start();
        try {
            outra->ExecSQL("update TBMDFE set VEICULO_TARA = 1 where ID_MDFE = 1");
        } catch (const platform::db::LockConflictError&) {
            // Reached only when the write is turned away by the lock; a write that succeeded would
            // leave the flag false.
            bloqueado = true;
        }
        // Ends the second transaction before the real sending, so it cannot stand in the way of
        // the recording.
        t.Rollback();
        return RetransmitirMDFeAssinado(d.Chave, d.XML);
    });
    EXPECT_TRUE(bloqueado);
    EXPECT_EQ(r.Protocolo.Codigo, 100);
    EXPECT_EQ(Coluna(1, "ID_SITUACAO").toString(), "E");
    EXPECT_EQ(Coluna(1, "XML_PROTOCOLO").toString(), "935270000000001");
}

// Covers the moment when the authority has authorised but the answer to the commit is lost. The
// user must then get the protocol and the key, because the program cannot know whether the row was
// written.
TEST(EmissaoMDFeServidorTest, LostCommitsOfTheRecordingsAreReportedWithProtocolAndKey) {
    // The cut is made on a TCP connection, so the test needs a server and cannot run on the
    // embedded database.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    ::transport::teste::BancoMDFe servidor(testsupport::BancoTeste::Modo::Servidor, "MDFeRetorno");
    const QString chave = ::transport::teste::Chave(1, "58");
    servidor.Exec(
        "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, XML_CHAVE, "
        "XML_STRING) values (1, 1, '2027-01-01 08:00', 'A', ?, ?)",
        {chave, QByteArray("<MDFe>assinado</MDFe>")});
    // The relay stands between the recording and the server. The test's own statements go straight
    // to the server and are not affected by the cut.
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams via = servidor.Params();
    via.port = relay.Porta();
    // The recording functions find their connection by this name, so registering it with the port
    // of the relay is enough to lead them through it.
    testsupport::RegistrarDefinicao("MDFeRetornoRelay", via);
    TRetornoAutorizacaoMDFe autorizado;
    autorizado.Chave = chave;
    autorizado.Protocolo.Codigo = 100;
    autorizado.Protocolo.Protocolo = "935270000000001";
    // The hook runs right before the commit: everything up to that point goes through, and the
    // link is cut only for the commit itself.
    DefinirAntesDeConfirmarRetornoMDFe([&relay] { relay.Armar(); });
    // The send: recording after 100 through a lost commit.
    try {
        // The answer is ready-made, so no web service takes part and the failure can come from the
        // recording alone.
        ConcluirAutorizacaoMDFe(
            1, 1, chave, [&] { return autorizado; },
            [](int n, int s, const TRetornoMDFe& r, const QString& sit, const QString& k) {
                RegistrarProtocoloMDFe(n, s, k, sit, r, "MDFeRetornoRelay");
            });
        ADD_FAILURE();
    } catch (const EAutorizacaoIndeterminadaMDFe& e) {
        EXPECT_EQ(e.Mensagem(),
                  mensagens_autorizacao_mdfe::kAutorizouSemGravar.arg(
                      "935270000000001", chave, mensagens_autorizacao_mdfe::kNaoConfirmada));
    }
    // Proves that the error came from the cut link and not from an earlier failure with a similar
    // message.
    EXPECT_TRUE(relay.Cortou());
    // The re-send: recorded in its transaction, commit lost; the row is unchanged.
    testsupport::RelayTcp relay2(servidor.Params().port);
    via.port = relay2.Porta();
    testsupport::RegistrarDefinicao("MDFeRetornoRelay", via);
    // Puts the row back to its state before the recording, whether or not the first commit reached
    // the server.
    servidor.Exec(
        "update TBMDFE set ID_SITUACAO = 'A', XML_PROTOCOLO = null, XML_STRING_PROTOCOLO = null");
    DefinirAntesDeConfirmarRetornoMDFe([&relay2] { relay2.Armar(); });
    try {
        ReenviarMDFeFireDAC(
            1, 1, chave, "<MDFe>assinado</MDFe>", [&] { return autorizado; }, "MDFeRetornoRelay");
        ADD_FAILURE();
    } catch (const EAutorizacaoIndeterminadaMDFe& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            QString::fromUtf8("Confira o protocolo 935270000000001 e consulte a chave %1.")
                .arg(chave)))
            << e.Mensagem().toStdString();
    }
    // The hook refers to relay2, a local of this test, and there is no fixture here to clear it
    // afterwards.
    DefinirAntesDeConfirmarRetornoMDFe({});
    EXPECT_TRUE(relay2.Cortou());
}

// Follows a situation query from the stored text to the recorded row, for a manifest that was
// closed at the authority while the database still has it as authorised.
TEST_F(EmissaoMDFeTest, TheSituationQueryOfAnAuthorisedXMLGivesOneProcessedDocumentToRecord) {
    Manifesto(1);
    const TRetornoAutorizacaoMDFe r = Autorizado(1);
    const QString autorizado = QString::fromUtf8(Coluna(1, "XML_STRING_PROTOCOLO").toByteArray());
    const QString assinado = QString::fromUtf8(Coluna(1, "XML_STRING").toByteArray());
    // With both texts stored, the query uses the processed one, which already carries the
    // protocol.
    ASSERT_EQ(XMLConsultaMDFe(autorizado, assinado), autorizado);
    // The answer has the status 132 of a closed manifest around the protocol of its authorisation
    // with 100, so the two codes must not be confused.
    const std::string sit =
        "<retConsSitMDFe xmlns=\"" + kNs +
        "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS20270101</verAplic><cStat>132</cStat>"
        "<xMotivo>Encerramento de MDF-e homologado</xMotivo><cUF>35</cUF>" +
        Protocolo(r.Chave, 100, dm_.FxMDFe().Manifestos().Items(0).MDFe().signature().DigestValue) +
        "</retConsSitMDFe>";
    QString erro;
    // Validates the fake's own answer, so the test does not rest on a reply that the authority's
    // schema would not allow.
    EXPECT_TRUE(dm_.FxMDFe().SSL().Validar(
        QString::fromStdString(sit),
        bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0/retConsSitMDFe_v3.00.xsd", erro))
        << erro.toStdString();
    Rotas({{"/sit", {Resultado("mdfeConsultaMDFResult", sit)}}});
    const TRespostaConsultaMDFe resposta = ConsultarSituacaoMDFe(autorizado);
    EXPECT_EQ(resposta.Chave, r.Chave);
    EXPECT_EQ(resposta.Retorno.Codigo, 132);
    const TResultadoConsultaMDFe decisao =
        AvaliarConsultaMDFe(resposta, "E", r.Chave, assinado, autorizado);
    // The manifest is "E" here and closed there, so the decision is to record again, now with the
    // situation "F".
    EXPECT_EQ(decisao.Acao, TAcaoConsultaMDFe::acmGravarProtocolo);
    EXPECT_EQ(decisao.Situacao, "F");
    // The text that was queried already had its protocol. Joining it with the answer must give one
    // processed document with one protocol, not a nested or doubled one.
    EXPECT_EQ(decisao.Retorno.XML.count("<mdfeProc"), 1);
    EXPECT_EQ(decisao.Retorno.XML.count("<protMDFe"), 1);
    RegistrarProtocoloMDFe(1, 1, decisao.Chave, decisao.Situacao, decisao.Retorno);
    EXPECT_EQ(Coluna(1, "ID_SITUACAO").toString(), "F");
    // A text that cannot be read is refused with a message of its own.
    EXPECT_EQ(Erro([&] { ConsultarSituacaoMDFe("<nada"); }),
              mensagens_autorizacao_mdfe::kXMLConsulta);
}

// Sends events through modules made by the factory and checks the request, the answer and the
// rows. The situation is set back to "E" between the steps, because an accepted event moves the
// manifest out of it.
TEST_F(EmissaoMDFeTest, CancellationAndClosingEventsAreSentCheckedAndRecorded) {
    namespace m = mensagens_autorizacao_mdfe;
    Manifesto(1);
    // The final state is made different from the state of the unloading place, so the check on cUF
    // below shows which of them the closing uses.
    banco.Exec("update TBMDFE set ID_UF_FINAL = 'SC' where ID_MDFE = 1");
    const TRetornoAutorizacaoMDFe r = Autorizado(1);
    const QString autorizado = QString::fromUtf8(Coluna(1, "XML_STRING_PROTOCOLO").toByteArray());
    // Answers for the authorised key with a chosen status and event type: 110112 is the closing
    // and 110111 the cancellation. The euro sign in the reason is there to follow a character
    // outside Latin-1 into the database.
    const auto resposta = [&](int cStat, const char* tipo = "110112") {
        return Resultado(
            "mdfeRecepcaoEventoResult",
            "<retEventoMDFe xmlns=\"" + kNs +
                "\" versao=\"3.00\"><infEvento Id=\"ID935270000000055\"><tpAmb>2</tpAmb>"
                "<verAplic>RS</verAplic><cOrgao>35</cOrgao><cStat>" +
                std::to_string(cStat) +
                "</cStat><xMotivo>Evento registrado e vinculado a MDF-e €</xMotivo><chMDFe>" +
                r.Chave.toStdString() + "</chMDFe><tpEvento>" + tipo +
                "</tpEvento><xEvento>Encerramento</xEvento><nSeqEvento>1</nSeqEvento>"
                "<dhRegEvento>" +
                Agora() +
                "</dhRegEvento><nProt>935270000000055</nProt></infEvento>"
                "</retEventoMDFe>");
    };
    TPedidoEventoMDFe p;
    p.Numero = 1;
    p.Serie = 1;
    p.Tipo = TTipoEventoMDFe::emEncerramento;
    p.Chave = r.Chave;
    p.Protocolo = "935270000000001";
    p.XML = autorizado;
    const auto gravar = [](int n, int s, TTipoEventoMDFe t, const TRetornoEventoMDFe& ret) {
        GravarEventoMDFe(n, s, t, ret);
    };
    const auto eventos = [&] { return banco.Scalar("select count(*) from TBMDFE_EVENTO").toInt(); };

    // A status other than 135 writes nothing.
    Rotas({{"/eve", {resposta(631)}}});
    // The status 631 is refused with its code and reason in the message, and the euro sign arrives
    // there unharmed.
    EXPECT_EQ(Erro([&] {
                  ExecutarEventoMDFe(
                      p, [](const auto& x) { return EnviarEventoMDFe(x); }, gravar);
              }),
              m::kEventoRejeitado.arg(631).arg(
                  QString::fromUtf8("Evento registrado e vinculado a MDF-e €")));
    EXPECT_EQ(eventos(), 0);
    EXPECT_EQ(Coluna(1, "ID_SITUACAO").toString(), "E");

    // The closing: municipality and state of the first unloading place, not the final state.
    const size_t antes = srv_->Pedidos().size();
    Rotas({{"/eve", {resposta(135)}}});
    ExecutarEventoMDFe(
        p, [](const auto& x) { return EnviarEventoMDFe(x); }, gravar);
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), antes + 1);
    const QString corpo = QString::fromStdString(pedidos.back().body);
    const QString evento =
        corpo.mid(corpo.indexOf("<eventoMDFe"),
                  corpo.indexOf("</eventoMDFe>") + 13 - corpo.indexOf("<eventoMDFe"));
    QString erro;
    EXPECT_TRUE(dm_.FxMDFe().SSL().Validar(
        evento, bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0/eventoMDFe_v3.00.xsd", erro))
        << erro.toStdString();
    EXPECT_TRUE(EventoValido(evento, "evEncMDFe"));
    // 4106902 is CURITIBA, the first unloading place.
    EXPECT_TRUE(evento.contains("<cMun>4106902</cMun>"));
    // 41 is the code of PR, although the row now says SC as the final state.
    EXPECT_TRUE(evento.contains("<cUF>41</cUF>"));
    EXPECT_EQ(Coluna(1, "ID_SITUACAO").toString(), "F");
    // Both the event number and the sequence start at 0 for a manifest without events.
    EXPECT_EQ(banco
                  .Scalar("select ID_MDFE_EVENTO || '/' || ID_SEQUENCIA || '/' || TIPO || '/' || "
                          "NUMERO_PROTOCOLO from TBMDFE_EVENTO")
                  .toString(),
              "0/0/ENC/935270000000055");
    // The stored XML keeps the euro sign as a character reference, so it does not depend on the
    // character set of the column.
    EXPECT_TRUE(banco.Scalar("select XML from TBMDFE_EVENTO").toString().contains("&#8364;"));

    // The same event again: the manifest is no longer "E".
    EXPECT_EQ(Erro([&] {
                  ExecutarEventoMDFe(
                      p, [](const auto& x) { return EnviarEventoMDFe(x); }, gravar);
              }),
              m::kEventoAceitoSemGravar.arg("935270000000055", m::kNaoAutorizadoLocal));
    EXPECT_EQ(eventos(), 1);

    // A cancellation of the manifest authorised again, then a second closing: numbered per type.
    banco.Exec("update TBMDFE set ID_SITUACAO = 'E'");
    TPedidoEventoMDFe c = p;
    c.Tipo = TTipoEventoMDFe::emCancelamento;
    c.Justificativa = "Carga devolvida ao remetente";
    Rotas({{"/eve", {resposta(135, "110111")}}});
    ExecutarEventoMDFe(
        c, [](const auto& x) { return EnviarEventoMDFe(x); }, gravar);
    EXPECT_TRUE(EventoValido(UltimoEvento(), "evCancMDFe"));
    EXPECT_TRUE(UltimoEvento().contains("<xJust>Carga devolvida ao remetente</xJust>"));
    EXPECT_EQ(Coluna(1, "ID_SITUACAO").toString(), "C");
    EXPECT_EQ(Coluna(1, "XML_XMOTIVO").toString(), "101 - MDF-e cancelado");
    EXPECT_EQ(Coluna(1, "XML_CANC_PROTOCOLO").toString(), "935270000000055");
    banco.Exec("update TBMDFE set ID_SITUACAO = 'E'");
    Rotas({{"/eve", {resposta(135)}}});
    ExecutarEventoMDFe(
        p, [](const auto& x) { return EnviarEventoMDFe(x); }, gravar);
    // The event number runs on over all types, 0, 1 and 2, while the sequence counts within one
    // type: the second closing is 1 and the cancellation starts at 0.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_MDFE_EVENTO || ':' || TIPO || ':' || ID_SEQUENCIA, ' ') "
                          "from (select * from TBMDFE_EVENTO order by ID_MDFE_EVENTO)")
                  .toString(),
              "0:ENC:0 1:CANC:0 2:ENC:1");
    EXPECT_EQ(banco.Scalar("select OBSERVACAO from TBMDFE_EVENTO where TIPO = 'CANC'").toString(),
              "Carga devolvida ao remetente");

    // An answer without result, a time-out, an XML without unloading place.
    banco.Exec("update TBMDFE set ID_SITUACAO = 'E'");
    // The answer arrives but holds no infEvento, so there is neither an acceptance nor a refusal
    // to read.
    Rotas({{"/eve",
            {Resultado("mdfeRecepcaoEventoResult",
                       "<retEventoMDFe xmlns=\"" + kNs + "\" versao=\"3.00\"/>")}}});
    try {
        EnviarEventoMDFe(p);
        ADD_FAILURE();
    } catch (const EEventoFiscalIndeterminadoMDFe& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            QString::fromUtf8("Não foi possível confirmar o retorno do evento do MDF-e.")))
            << e.Mensagem().toStdString();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    srv_->Responder([this](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    timeOut_ = 300;
    // The module that EnviarEventoMDFe uses is configured with the short time-out, and the error
    // of the component has to come through as it is.
    try {
        EnviarEventoMDFe(p);
        ADD_FAILURE();
    } catch (const EEventoFiscalMDFe&) {
        ADD_FAILURE() << "a component error is no event refusal";
    } catch (const std::exception&) {
    }
    srv_->gate().Release();
    // Counted after the time-out, so the two refusals below can be shown to have sent nothing.
    const size_t semEnvio = srv_->Pedidos().size();
    TPedidoEventoMDFe semDescarga = p;
    const QString inicio = "<infMunDescarga>";
    // Removes the first unloading place with its closing tag, which is 17 characters long. The
    // rest of the XML stays readable, so it is the missing municipality that causes the refusal.
    semDescarga.XML.remove(
        semDescarga.XML.indexOf(inicio),
        semDescarga.XML.indexOf("</infMunDescarga>") + 17 - semDescarga.XML.indexOf(inicio));
    EXPECT_EQ(Erro([&] { EnviarEventoMDFe(semDescarga); }), m::kSemMunicipioDescarga);
    // A request without XML is refused earlier, with the message about the text and not the one
    // about the municipality.
    EXPECT_EQ(Erro([&] { EnviarEventoMDFe(TPedidoEventoMDFe{}); }), m::kXMLEvento);
    EXPECT_EQ(srv_->Pedidos().size(), semEnvio);
    // Two closings and one cancellation were recorded; the failed attempts added no row.
    EXPECT_EQ(eventos(), 3);
}

}  // namespace
}  // namespace transport
