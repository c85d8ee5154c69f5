// The MDF-e web services against a local HTTPS SOAP fake that asks for the client certificate:
// every request validated against its official schema, the reception's compressed message
// (gzip with its fixed header, Base64 on one line) decoded, validated and its signature
// verified, the answers read into the protocol and the processed manifest, the refusals before
// anything is sent, the situation query with its events, the events, the query of open
// manifests and the distribution.

#include "transport/mdfe/library/core/mdfe_webservice.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/compactacao.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/erro.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/mdfe_consulta.h"
#include "transport/mdfe/library/core/mdfe_env_evento.h"
#include "transport/mdfe/library/core/mdfe_webservices.h"
#include "transport/mdfe/library/core/testing/mdfe_componente_teste.h"
#include "transport/testing/mensagem_compactada_teste.h"
#include "transport/testing/soap_teste.h"

namespace transport::mdfe {
namespace {

// Fiscal namespace that the canned answers declare and that the expected SOAPAction and wsdl
// addresses are built from by appending "/wsdl/...".
const std::string kNs = "http://www.portalfiscal.inf.br/mdfe";

// Service addresses as INI text. The Usar lines send the sections of SP and MG to the shared SVRS
// one, so a single block of test-environment addresses serves both states. The production alias
// names a section with no addresses here. The path after each %1 (/sta, /sinc, /sit and so on) is
// what the tests pass to Rotas, so the two must change together.
const char* kParams =
    "[MDFe_SP_H]\nUsar=MDFe_SVRS_H\n[MDFe_MG_H]\nUsar=MDFe_SVRS_H\n[MDFe_SP_P]\n"
    "Usar=MDFe_SVRS_P\n[MDFe_SVRS_H]\n"
    "URL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode\n"
    "MDFeStatusServico_3.00=%1/sta\nMDFeRecepcaoSinc_3.00=%1/sinc\n"
    "MDFeRetRecepcao_3.00=%1/ret\nMDFeConsultaProtocolo_3.00=%1/sit\n"
    "RecepcaoEvento_3.00=%1/eve\nMDFeConsNaoEnc_3.00=%1/naoenc\nMDFeDistDFeInt_1.00=%1/dist\n";

// Local clock time with a fixed offset written as text. Two calls can differ by a second, so a
// protocol built twice is not equal as a whole. That is why the sending test compares only the
// first 60 characters: the opening tags up to the end of the Id take 58, well before dhRecbto.
std::string Agora() {
    return QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss-03:00").toStdString();
}

// Builds the protocol that goes inside an answer. It declares no namespace and takes that of the
// element around it. Status and digest are parameters so that a test can make the protocol
// disagree with the answer or with the manifest; the protocol number is fixed, and many assertions
// compare against it.
std::string Protocolo(const std::string& chave, int cStat, const std::string& digest,
                      const char* motivo = "Autorizado o uso do MDF-e") {
    return "<protMDFe versao=\"3.00\"><infProt Id=\"MDFe935270000000001\"><tpAmb>2</tpAmb>"
           "<verAplic>RS20270101</verAplic><chMDFe>" +
           chave + "</chMDFe><dhRecbto>" + Agora() +
           "</dhRecbto><nProt>935270000000001</nProt><digVal>" + digest + "</digVal><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo></infProt></protMDFe>";
}

// The status given here is that of the answer alone. The protocol in prot carries its own, which
// lets a test put a refusal (204) inside an answer that says 100.
std::string RetMDFe(int cStat, const char* motivo, const std::string& prot) {
    return "<retMDFe xmlns=\"" + kNs +
           "\" versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>RS20270101</verAplic>"
           "<cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo>" + prot +
           "</retMDFe>";
}

// The situation answer (verAplic RS, cUF 35) with its status, reason and content.
std::string Situacao(int cStat, const char* motivo, const std::string& conteudo) {
    return "<retConsSitMDFe xmlns=\"" + kNs +
           "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo><cUF>35</cUF>" +
           conteudo + "</retConsSitMDFe>";
}

// A processed event of the test issuer for a manifest, up to its sequence (1): the kind, the
// key and the current time.
std::string InicioProcEvento(const char* tipo, const std::string& chave) {
    // The text stops inside infEvento, with infEvento, eventoMDFe and procEventoMDFe still open.
    // The caller adds the detail, if it wants one, closes the first two, appends retEventoMDFe and
    // closes the last. The Id is "ID", the six digits of the kind, the 44 of the key and the
    // sequence "01".
    return "<procEventoMDFe versao=\"3.00\"><eventoMDFe versao=\"3.00\"><infEvento Id=\"ID" +
           std::string(tipo) + chave +
           "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chMDFe>" + chave +
           "</chMDFe><dhEvento>" + Agora() + "</dhEvento><tpEvento>" + tipo +
           "</tpEvento><nSeqEvento>1</nSeqEvento>";
}

// Wraps an answer in the result element of the operation. The wrapper has a wsdl namespace of its
// own, so the answer inside has to declare the fiscal one itself, as the callers' texts do.
std::string Resultado(const char* elemento, const std::string& conteudo) {
    return std::string("<") + elemento + " xmlns=\"" + kNs + "/wsdl/x\">" + conteudo + "</" +
           elemento + ">";
}

// One compressed document of a distribution answer.
std::string DocZip(const char* nsu, const char* schema, const QString& xml) {
    // Compresses the UTF-8 bytes with the same library function family the component relies on and
    // puts them in as Base64 text. The schema attribute is free text here, so a test chooses what
    // the document claims to be.
    return std::string("<docZip NSU=\"") + nsu + "\" schema=\"" + schema + "\">" +
           QString::fromLatin1(dfe::util::CompactarGZipBase64(xml.toUtf8())).toStdString() +
           "</docZip>";
}

// A distribution answer that found the documents (docZip elements), up to the NSU given.
std::string Distribuicao(const char* ultNSU, const std::string& documentos) {
    // ultNSU and maxNSU receive the same value, so the answer says that nothing is left to fetch
    // after these documents.
    return "<retDistDFeInt xmlns=\"" + kNs +
           "\" versao=\"1.00\"><tpAmb>2</tpAmb><verAplic>RS</verAplic><cStat>138</cStat>"
           "<xMotivo>Documento localizado</xMotivo><dhResp>" +
           Agora() + "</dhResp><ultNSU>" + ultNSU + "</ultNSU><maxNSU>" + ultNSU +
           "</maxNSU><loteDistDFeInt>" + documentos + "</loteDistDFeInt></retDistDFeInt>";
}

// A valid key of another state (31) for the event tests.
QString ChaveMG() {
    // 34 fixed digits plus "1" and the eight digits 12345678 give the 43 that the check digit is
    // computed from; the digit then makes it 44. Changing the length of either part would make
    // left(43) cut or come up short, and the key would no longer be valid.
    const QString base = "3127011122233300018158001000000077" + QString("1%1").arg(12345678);
    int dv = 0;
    dfe::util::CalcularDigitoChaveAcesso(base.left(43), dv);
    return base.left(43) + QString::number(dv);
}

// Fixture of all the tests below. The base class owns the fake server (srv_), the component
// (comp_) and the records of log lines, states and waits that the tests read (log_, estados_,
// esperas_).
class SoapMDFe : public ::transport::teste::SoapTeste<TFxMDFe, TStatusFxMDFe> {
protected:
    // The component is prepared with the addresses first and the folders are set on it afterwards.
    // Manifests, events and general files go to separate folders under the temporary one, so a
    // test can list a single folder and see exactly what was filed there.
    void SetUp() override {
        PrepararComponente(QString::fromLatin1(kParams), "MDFE/3.0");
        auto& a = mdfe_.Configuracoes().Arquivos();
        a.PathMDFe = dir_.path() + "/mdfe";
        a.PathEvento = dir_.path() + "/evento";
        a.SetPathSalvar(dir_.path() + "/salvar");
        // Adds the test PKI's client folder to the certificates accepted for signatures. Manifests
        // signed in these tests can then be verified, while one signed under another authority
        // still fails, which the last test depends on.
        mdfe_.SSL().Confianca().SetPastaAdicional(
            ::transport::teste::PkiSoapTransporte().clientes.Pasta());
    }
    // Adds a valid manifest to the component and signs it. The result is a reference into the
    // component's own list, so a test that calls Manifestos().Clear() copies the key or the text
    // it still needs beforehand.
    TManifesto& Manifesto() {
        TManifesto& m = mdfe_.Manifestos().Add();
        teste::PreencherManifestoValido(m.MDFe());
        m.Assinar();
        return m;
    }
    std::string Chave(TManifesto& m) const { return m.NumID().toStdString(); }
    // Reads the digest from the signature held in the model, so it has a value only once the
    // manifest has been signed.
    std::string Digest(TManifesto& m) const {
        return m.MDFe().signature().DigestValue.toStdString();
    }
    // Runs f and returns the message of the exception it raises. An empty result means that
    // neither of the two exception types was thrown; another type passes through and fails the
    // test. Tests that expect a refusal compare the text or check that it is not empty.
    QString Mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const dfe::EFxException& e) {
            return e.Mensagem();
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return QString();
    }

    // Another name for the base's component, so settings made through mdfe_ are those the base and
    // the fake see.
    TFxMDFe& mdfe_ = comp_;
};

// ---- status ----

TEST_F(SoapMDFe, StatusInOperationSetsTheWaitFromTheMeanTime) {
    const std::string ret =
        "<retConsStatServMDFe xmlns=\"" + kNs +
        "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS20270101</verAplic><cStat>107</cStat>"
        "<xMotivo>Servico em Operacao</xMotivo><cUF>35</cUF><dhRecbto>" +
        Agora() + "</dhRecbto><tMed>3</tMed></retConsStatServMDFe>";
    // Each route pairs a path with the list of answers it gives, one for each request in order.
    Rotas({{"/sta", {Resultado("mdfeStatusServicoMDFResult", ret)}}});
    mdfe_.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
    TMDFeStatusServico& s = mdfe_.WebServices().StatusServico();
    ASSERT_TRUE(s.Executar()) << s.Msg().toStdString();
    EXPECT_EQ(s.cStat, 107);
    EXPECT_EQ(s.TMed, 3);
    // The mean time arrives in seconds and the wait is kept in milliseconds: tMed 3 becomes 3000.
    // The adjustment is switched on by AjustaAguardaConsultaRet above.
    EXPECT_EQ(mdfe_.Configuracoes().WebServices().AguardarConsultaRet, 3000u);
    EXPECT_TRUE(Valida(QString::fromStdString(ret), "retConsStatServMDFe_v3.00.xsd"));
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    // The action is searched for inside the header instead of compared with it, so quotes or other
    // text around it do not matter.
    EXPECT_NE(pedidos[0].soapAction.find(kNs + "/wsdl/MDFeStatusServico/mdfeStatusServicoMDF"),
              std::string::npos)
        << pedidos[0].soapAction;
    // The header is matched as one string, which fixes the namespace of the service, the order of
    // the two fields and the absence of white space between them.
    EXPECT_NE(pedidos[0].body.find("<mdfeCabecMsg xmlns=\"" + kNs +
                                   "/wsdl/MDFeStatusServico\"><cUF>35</cUF><versaoDados>3.00"
                                   "</versaoDados></mdfeCabecMsg>"),
              std::string::npos)
        << pedidos[0].body;
    EXPECT_TRUE(
        Valida(Elemento(pedidos[0].body, "consStatServMDFe"), "consStatServMDFe_v3.00.xsd"));
    // The whole list is compared, so an extra change of state or a missing return to idle fails
    // here as well.
    EXPECT_EQ(estados_, (std::vector<TStatusFxMDFe>{TStatusFxMDFe::stMDFeStatusServico,
                                                    TStatusFxMDFe::stMDFeIdle}));
    for (const QString& l : log_)
        EXPECT_FALSE(l.contains("senha123"));
}

// ---- sending ----

TEST_F(SoapMDFe, AuthorisedManifestBecomesOneProcessedDocumentWhoseSignatureHolds) {
    // The answer below needs the key and digest of this very manifest, so it can only be built
    // after signing.
    TManifesto& m = Manifesto();
    const std::string ret =
        RetMDFe(100, "Autorizado o uso do MDF-e", Protocolo(Chave(m), 100, Digest(m)));
    Rotas({{"/sinc", {Resultado("mdfeRecepcaoResult", ret)}}});
    ASSERT_TRUE(mdfe_.Enviar(QStringLiteral("202701011030"), false, false));

    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);  // synchronous even when asked otherwise; nothing polled
    EXPECT_NE(pedidos[0].soapAction.find(kNs + "/wsdl/MDFeRecepcaoSinc/mdfeRecepcao"),
              std::string::npos);
    QString enviado;
    // The body holds the manifest compressed, so it is unpacked before the schema and signature
    // checks. An assertion that stops the test is used because the rest has no meaning without the
    // text.
    ASSERT_TRUE(Descompactado(pedidos[0].body, "mdfeDadosMsg", enviado));
    EXPECT_TRUE(Valida(enviado, "mdfe_v3.00.xsd"));
    // Verified on the text that reached the server: a change made to the signed element by
    // compressing, encoding or wrapping would alter its digest and show up here.
    QString erro;
    EXPECT_TRUE(mdfe_.SSL().VerificarAssinatura(enviado, erro, "infMDFe")) << erro.toStdString();
    // The component's own uncompressed copy has to be the text the server unpacked, character for
    // character.
    EXPECT_EQ(enviado, mdfe_.WebServices().Enviar().MsgUnZip());
    EXPECT_TRUE(Valida(QString::fromStdString(ret), "retMDFe_v3.00.xsd"));

    TMDFeRecepcao& env = mdfe_.WebServices().Enviar();
    EXPECT_EQ(env.cStat(), 100);
    EXPECT_EQ(env.Protocolo(), "935270000000001");
    EXPECT_TRUE(m.Confirmado());
    EXPECT_EQ(m.MDFe().procMDFe().nProt, "935270000000001");
    const QString proc = m.XMLOriginal();
    // The count is case sensitive, so "<mdfeProc" and "<protMDFe" are not taken for a second
    // "<MDFe". One of each shows that the manifest was joined with its protocol once and not
    // nested.
    EXPECT_EQ(proc.count("<MDFe"), 1);
    EXPECT_EQ(proc.count("<protMDFe"), 1);
    EXPECT_TRUE(Valida(proc, "procMDFe_v3.00.xsd"));
    // Joining the protocol puts a new root around the signed manifest. The signature must still
    // hold from inside it.
    EXPECT_TRUE(m.VerificarAssinatura()) << m.ErroValidacao.toStdString();
    // The protocol as the authority sent it.
    EXPECT_TRUE(
        proc.contains(QString::fromStdString(Protocolo(Chave(m), 100, Digest(m))).left(60)));

    // A query of the stored processed manifest gives one mdfeProc again.
    const QString armazenado = proc;
    // The text was copied first because the list is emptied here. From this point the manifest is
    // reached through Items(0), no longer through m.
    mdfe_.Manifestos().Clear();
    ASSERT_TRUE(mdfe_.Manifestos().LoadFromString(armazenado));
    const std::string sit =
        "<retConsSitMDFe xmlns=\"" + kNs +
        "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS20270101</verAplic><cStat>100</cStat>"
        "<xMotivo>Autorizado o uso do MDF-e</xMotivo><cUF>35</cUF>" +
        Protocolo(Chave(mdfe_.Manifestos().Items(0)), 100, Digest(mdfe_.Manifestos().Items(0))) +
        "</retConsSitMDFe>";
    Rotas({{"/sit", {Resultado("mdfeConsultaMDFResult", sit)}}});
    ASSERT_TRUE(mdfe_.Consultar());
    EXPECT_TRUE(Valida(QString::fromStdString(sit), "retConsSitMDFe_v3.00.xsd"));
    // The newest request is the query, whatever the server recorded before it.
    const auto p2 = srv_->Pedidos();
    EXPECT_TRUE(Valida(Elemento(p2.back().body, "consSitMDFe"), "consSitMDFe_v3.00.xsd"));
    // The text loaded was already a processed document with a protocol. The query must replace
    // that protocol and keep a single root, so each count stays at one.
    const QString depois = mdfe_.Manifestos().Items(0).XMLOriginal();
    EXPECT_EQ(depois.count("<mdfeProc"), 1);
    EXPECT_EQ(depois.count("<protMDFe"), 1);
    EXPECT_TRUE(Valida(depois, "procMDFe_v3.00.xsd"));
}

TEST_F(SoapMDFe, RefusalsLeaveTheManifestAsItWas) {
    TManifesto& m = Manifesto();
    // Reference text for the refusals: a refused answer must not join a protocol to the manifest,
    // so the original has to remain identical.
    const QString antes = m.XMLOriginal();
    // Protocol 204 (duplicate) inside an answer 100 is no success.
    Rotas({{"/sinc",
            {Resultado("mdfeRecepcaoResult",
                       RetMDFe(100, "Lote processado",
                               Protocolo(Chave(m), 204, Digest(m), "Duplicidade de MDF-e")))}}});
    // Envia reports the refusal by raising it. Both the message and the status come from the
    // protocol (204), not from the answer around it (100).
    const QString msg = Mensagem([&] { mdfe_.WebServices().Envia("1", true); });
    EXPECT_EQ(msg, "Duplicidade de MDF-e");
    EXPECT_EQ(mdfe_.WebServices().Enviar().cStat(), 204);
    EXPECT_EQ(m.XMLOriginal(), antes);

    // A digest other than the manifest's.
    Rotas({{"/sinc",
            {Resultado("mdfeRecepcaoResult",
                       RetMDFe(100, "Autorizado", Protocolo(Chave(m), 100, "outro=")))}}});
    // The status is 100 inside and outside, so the digest is the only thing that can cause this
    // refusal.
    EXPECT_EQ(Mensagem([&] { mdfe_.WebServices().Envia("1", true); }),
              "DigestValue do documento " + m.NumID() + " não confere.");
    EXPECT_EQ(m.XMLOriginal(), antes);
    EXPECT_FALSE(m.Confirmado());
    // Number of requests so far. The refusals from here on are decided locally, and the count is
    // compared again to show that nothing reached the server.
    const size_t enviados = srv_->Pedidos().size();

    // Another environment, two manifests, none: nothing goes out.
    mdfe_.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    // The manifest was filled for the test environment while the component is now set to
    // production. The mismatch is found before anything is sent.
    EXPECT_EQ(Mensagem([&] { mdfe_.WebServices().Envia("1", true); }),
              "Ambiente do XML (tpAmb) é diferente do configurado no Componente "
              "(Configuracoes.WebServices.Ambiente)");
    // Restored at once, otherwise the next refusals could come from the environment and hide the
    // check on the number of manifests.
    mdfe_.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    // The first manifest is still in the list, so this one makes two, against a limit of one. It
    // is left unsigned on purpose for the check below.
    TManifesto& segundo = mdfe_.Manifestos().Add();
    teste::PreencherManifestoValido(segundo.MDFe());
    EXPECT_EQ(Mensagem([&] { mdfe_.Enviar("1"); }),
              "ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade "
              "atual: 2");
    // An empty original shows that the count is checked before signing starts.
    EXPECT_TRUE(segundo.XMLOriginal().isEmpty());  // nothing signed
    mdfe_.Manifestos().Clear();
    EXPECT_EQ(Mensagem([&] { mdfe_.Enviar("1"); }), "ERRO: Nenhum MDF-e adicionado ao Lote");
    EXPECT_EQ(srv_->Pedidos().size(), enviados);

    // A message above 2,048 Kbytes as sent.
    TManifesto& grande = mdfe_.Manifestos().Add();
    grande.MDFe().Ide().cUF = 35;
    QString ruido;
    // The limit applies to the message as sent, after compression, so the text must not compress
    // well. Each number carries 64 random bits, that is 8 bytes, so 400,000 of them cannot shrink
    // much below 3,200,000 bytes, and Base64 makes that larger still. The limit of 2048 Kbytes is
    // 2,097,152 bytes. A repeated character of the same length would shrink far below it and be
    // let through.
    for (int i = 0; i < 400000; ++i)
        ruido += QString::number(QRandomGenerator::global()->generate64(), 36);
    grande.SetXMLOriginal("<MDFe><infMDFe>" + ruido + "</infMDFe><Signature></Signature></MDFe>");
    // The message ends with the size found, which varies with the random text, so only its
    // beginning is compared.
    const QString limite = Mensagem([&] { mdfe_.WebServices().Envia("1", true); });
    EXPECT_TRUE(
        limite.startsWith("Tamanho do XML de Dados superior a 2048 Kbytes. Tamanho atual: "))
        << limite.toStdString();
    EXPECT_EQ(srv_->Pedidos().size(), enviados);
}

// ---- situation ----

TEST_F(SoapMDFe, CancelledManifestTakesTheEventProtocolAndKeepsItsText) {
    TManifesto& m = Manifesto();
    const QString antes = m.XMLOriginal();
    // A cancellation with its answer. Its protocol ends in 99 and the authorisation's in 01, so
    // the assertions can tell which of the two was taken.
    const std::string evento =
        InicioProcEvento("110111", Chave(m)) +
        "<detEvento "
        "versaoEvento=\"3.00\"><evCancMDFe><descEvento>Cancelamento</descEvento><nProt>"
        "935270000000001</nProt><xJust>Erro de digitacao</xJust></evCancMDFe></detEvento>"
        "</infEvento></eventoMDFe><retEventoMDFe versao=\"3.00\"><infEvento><tpAmb>2</tpAmb>"
        "<verAplic>RS</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado"
        "</xMotivo><chMDFe>" +
        Chave(m) +
        "</chMDFe><tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>1"
        "</nSeqEvento><dhRegEvento>" +
        Agora() +
        "</dhRegEvento><nProt>935270000000099</nProt></infEvento></retEventoMDFe>"
        "</procEventoMDFe>";
    // The answer says cancelled (101) while the protocol inside still says authorised (100), and
    // the event follows it. The component has to combine the three.
    const std::string sit = Situacao(101, "Cancelamento de MDF-e homologado",
                                     Protocolo(Chave(m), 100, Digest(m)) + evento);
    Rotas({{"/sit", {Resultado("mdfeConsultaMDFResult", sit)}}});
    mdfe_.Configuracoes().Arquivos().Salvar = true;
    mdfe_.Configuracoes().Arquivos().SalvarEvento = true;
    // With an empty key the query is made for the manifest that is loaded.
    ASSERT_TRUE(mdfe_.Consultar(QString(), true));
    TMDFeConsulta& c = mdfe_.WebServices().Consulta();
    EXPECT_EQ(c.cStat(), 101);
    EXPECT_EQ(c.Protocolo(), "935270000000099");
    EXPECT_EQ(m.cStat(), 101);
    EXPECT_TRUE(m.Cancelado());
    // The cancellation changes the state of the manifest, not its stored text.
    EXPECT_EQ(m.XMLOriginal(), antes);

    // A closing event with an authorised status gives the closing protocol; a forged Id names
    // no file.
    std::string fechamento = evento;
    // Turns the copy of the cancellation into a closing event by exchanging the kind and the
    // protocol number everywhere. Each search starts again from the beginning, and the loop ends
    // because no replacement contains the text searched for.
    for (const auto& [de, para] : std::vector<std::pair<std::string, std::string>>{
             {"110111", "110112"}, {"935270000000099", "935270000000077"}})
        for (size_t p = fechamento.find(de); p != std::string::npos; p = fechamento.find(de))
            fechamento.replace(p, de.size(), para);
    std::string forjado = fechamento;
    // Replaces the six characters that open the first Id, which is that of infEvento, and leaves
    // the digits after them. The Id then reads ID../../110112 and so on, which as a file name
    // would lead out of the events folder.
    forjado.replace(forjado.find("Id=\"ID"), 6, "Id=\"ID../../");
    const std::string sit132 = Situacao(132, "Encerramento de MDF-e homologado",
                                        Protocolo(Chave(m), 100, Digest(m)) + forjado);
    Rotas({{"/sit", {Resultado("mdfeConsultaMDFResult", sit132)}}});
    // Listed before the second query. Event saving is still on, so an equal list afterwards shows
    // that the forged Id created no file in the folder.
    const QStringList eventosAntes = Salvos(dir_.path() + "/evento");
    const QString chave = m.NumID();
    mdfe_.Manifestos().Clear();
    // No manifest is loaded now, so the key is given. The result is found only in the query
    // object, and the query adds no manifest to the list.
    ASSERT_TRUE(mdfe_.Consultar(chave, true));
    EXPECT_EQ(mdfe_.Manifestos().Count(), 0);
    EXPECT_EQ(c.cStat(), 132);
    // The closing event's protocol wins over the authorisation's, as the cancellation's did above.
    EXPECT_EQ(c.Protocolo(), "935270000000077");
    EXPECT_EQ(Salvos(dir_.path() + "/evento"), eventosAntes);
    // A malformed key is refused when it is set, before any request is made.
    EXPECT_EQ(Mensagem([&] { c.SetMDFeChave("123"); }), "Chave \"123\" inválida.");
}

TEST_F(SoapMDFe, AnAuthorisedManifestWithEventsIsFiledWithThemAndAForeignDigestIsRefused) {
    TManifesto& m = Manifesto();
    // An event of kind 110114, neither a cancellation nor a closing. It has no detail: infEvento
    // is closed right after the common start.
    const std::string condutor =
        InicioProcEvento("110114", Chave(m)) +
        "</infEvento>"
        "</eventoMDFe><retEventoMDFe versao=\"3.00\"><infEvento><tpAmb>2</tpAmb><cStat>135"
        "</cStat><xMotivo>Evento registrado</xMotivo><chMDFe>" +
        Chave(m) + "</chMDFe><tpEvento>110114</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>" +
        Agora() +
        "</dhRegEvento><nProt>935270000000055</nProt></infEvento></retEventoMDFe>"
        "</procEventoMDFe>";
    // Same answer with a digest chosen by the caller, so the two queries below differ in nothing
    // but that value.
    const auto sit = [&](const std::string& digest) {
        return Resultado("mdfeConsultaMDFResult",
                         Situacao(100, "Autorizado o uso do MDF-e",
                                  Protocolo(Chave(m), 100, digest) + condutor));
    };
    // The first query gets the real digest, the second one whose first four characters are
    // overwritten. The length stays the same, so only the content can give it away.
    Rotas({{"/sit", {sit(Digest(m)), sit("AAAA" + Digest(m).substr(4))}}});
    mdfe_.Configuracoes().Arquivos().Salvar = true;
    ASSERT_TRUE(mdfe_.Consultar(QString(), false));
    TMDFeConsulta& c = mdfe_.WebServices().Consulta();
    // An event of another kind leaves the authorisation standing for the situation.
    EXPECT_EQ(c.Protocolo(), "935270000000001");
    EXPECT_TRUE(m.Confirmado());
    // RetMDFeDFe gathers the manifest and its events in one document: first procMDFe with the
    // manifest, then procEventoMDFe with the events, all inside MDFeDFe. The three assertions
    // check the start, the seam between the two and the end.
    EXPECT_TRUE(c.RetMDFeDFe().startsWith("<MDFeDFe><procMDFe versao=\"3.00\"><MDFe xmlns"))
        << c.RetMDFeDFe().toStdString();
    EXPECT_TRUE(
        c.RetMDFeDFe().contains("</procMDFe><procEventoMDFe versao=\"3.00\"><procEventoMDFe"));
    EXPECT_TRUE(c.RetMDFeDFe().endsWith("</procEventoMDFe></MDFeDFe>"));
    // The gathered document is filed in the manifests' folder under the key.
    EXPECT_TRUE(Salvos(dir_.path() + "/mdfe").contains(m.NumID() + "-MDFeDFe.xml"))
        << Salvos(dir_.path() + "/mdfe").join(' ').toStdString();

    // A protocol whose digest is not the manifest's is refused.
    mdfe_.Configuracoes().Geral().ValidarDigest = true;
    // Uses up the second answer of the route. The refusal leaves Consultar as an exception.
    EXPECT_EQ(Mensagem([&] { mdfe_.Consultar(QString(), false); }),
              "DigestValue do documento " + m.NumID() + " não confere.");
}

// ---- events ----

TEST_F(SoapMDFe, EventRegisteredFilesTheProcessedEvent) {
    TManifesto& m = Manifesto();
    // Set by hand, as if the manifest had been authorised. The event below is given no protocol
    // number, so finding this one in the request shows where it came from.
    m.MDFe().procMDFe().nProt = "935270000000001";
    const auto resposta = [](const std::string& chave, int cStat) {
        return "<retEventoMDFe xmlns=\"" + kNs +
               "\" versao=\"3.00\"><infEvento Id=\"ID935270000000055\"><tpAmb>2</tpAmb>"
               "<verAplic>RS</verAplic><cOrgao>35</cOrgao><cStat>" +
               std::to_string(cStat) +
               "</cStat><xMotivo>Evento registrado e vinculado a MDF-e</xMotivo><chMDFe>" + chave +
               "</chMDFe><tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento>"
               "<nSeqEvento>1</nSeqEvento><dhRegEvento>" +
               Agora() +
               "</dhRegEvento><nProt>935270000000055</nProt></infEvento>"
               "</retEventoMDFe>";
    };
    const std::string ret = resposta(Chave(m), 135);
    Rotas({{"/eve", {Resultado("mdfeRecepcaoEventoResult", ret)}}});
    mdfe_.Configuracoes().Arquivos().SalvarEvento = true;
    // Only the key, kind, time and justification are filled in. The protocol number and the
    // issuer's CNPJ, both checked in the request further down, have to be supplied by the
    // component.
    TInfEvento& ev = mdfe_.EventoMDFe().Evento.New().InfEvento;
    ev.chMDFe = m.NumID();
    ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
    ev.dhEvento = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
    ev.detEvento.xJust = "Erro de digitacao no manifesto";
    ASSERT_TRUE(mdfe_.EnviarEvento(7)) << log_.join('\n').toStdString();
    EXPECT_TRUE(Valida(QString::fromStdString(ret), "retEventoMDFe_v3.00.xsd"));
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    const QString pedido = Elemento(pedidos[0].body, "eventoMDFe");
    EXPECT_TRUE(Valida(pedido, "eventoMDFe_v3.00.xsd"));
    EXPECT_TRUE(pedido.contains("<nProt>935270000000001</nProt>"));  // the manifest's
    EXPECT_TRUE(pedido.contains("<CNPJ>11222333000181</CNPJ>"));
    // The result of the event is written back into the same item that held the request.
    const TRetInfEvento& r = mdfe_.EventoMDFe().Evento.Items(0).RetInfEvento;
    EXPECT_EQ(r.cStat, 135);
    EXPECT_EQ(r.nProt, "935270000000055");
    // Stops the test when no name was recorded, since the file is opened below.
    ASSERT_FALSE(r.NomeArquivo.isEmpty());
    EXPECT_TRUE(QFile::exists(r.NomeArquivo));
    // The file takes the digits of the event's Id, so events of different kinds for the same
    // manifest do not share a name.
    EXPECT_TRUE(r.NomeArquivo.endsWith(
        dfe::util::ExtrairChaveDoId(mdfe_.EventoMDFe().Evento.Items(0).InfEvento.Id) +
        "-procEventoMDFe.xml"));
    // Read back from disk, because the schema must hold for the file itself: the request and its
    // answer joined under one root.
    QFile f(r.NomeArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Valida(QString::fromUtf8(f.readAll()), "procEventoMDFe_v3.00.xsd"));

    // An unknown key among loaded manifests.
    mdfe_.EventoMDFe().Evento.Items(0).InfEvento.chMDFe = ChaveMG();
    // The event already sent is reused with another key. Manifests are loaded and none has that
    // key, so the event is refused by name of the key.
    EXPECT_EQ(Mensagem([&] { mdfe_.EnviarEvento(8); }),
              "Não existe MDFe com a chave [" + ChaveMG() + "] carregado");
}

TEST_F(SoapMDFe, AnEventRequestGoesOneEventAtATime) {
    mdfe_.EventoMDFe().Evento.Clear();
    EXPECT_EQ(Mensagem([&] { mdfe_.EnviarEvento(1); }), "ERRO: Nenhum Evento adicionado ao Lote");
    // Both events are empty. The message is still about their number, so the count is checked
    // before the contents.
    mdfe_.EventoMDFe().Evento.New();
    mdfe_.EventoMDFe().Evento.New();
    EXPECT_EQ(Mensagem([&] { mdfe_.EnviarEvento(1); }),
              "ERRO: Conjunto de Eventos transmitidos (máximo de 1) excedido. Quantidade atual: 2");
    EXPECT_TRUE(srv_->Pedidos().empty());
}

TEST_F(SoapMDFe, EventRequestCarriesTheKeysStateAndTheFirstPayment) {
    // The authority answers with a rejection (573), which is enough here: the test is about the
    // request, and the request has been sent by then.
    Rotas({{"/eve",
            {Resultado("mdfeRecepcaoEventoResult",
                       "<retEventoMDFe xmlns=\"" + kNs +
                           "\" versao=\"3.00\"><infEvento><tpAmb>2</tpAmb><verAplic>RS"
                           "</verAplic><cOrgao>31</cOrgao><cStat>573</cStat><xMotivo>Rejeicao"
                           "</xMotivo></infEvento></retEventoMDFe>")}}});
    TInfEvento& ev = mdfe_.EventoMDFe().Evento.New().InfEvento;
    // No manifest is loaded in this test, so an event may name any key; the refusal of an unknown
    // key applies when manifests are present.
    ev.chMDFe = ChaveMG();
    ev.CNPJCPF = "11222333000181";
    // Contradicts the key on purpose. The key begins with 31, and the request must carry 31, not
    // the 35 given here.
    ev.SetcOrgao(35);
    ev.tpEvento = dfe::TFxTipoEvento::teAlteracaoPagtoServMDFe;
    ev.dhEvento = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
    ev.detEvento.nProt = "931270000000001";
    // A justification is not part of a payment event. It is filled in to show that a detail of
    // another kind stays out of the request.
    ev.detEvento.xJust = "nao vai";
    // Two payments are given and the request must hold only the first, which the distinct payer
    // names make visible.
    for (const char* nome : {"PRIMEIRO PAGADOR", "SEGUNDO PAGADOR"})
        teste::PagamentoAVista(ev.detEvento.infPag, nome, Currency::FromRaw(1000000));
    // The rejection ends in an exception. Only its presence is checked; the status is read from
    // the service at the end.
    EXPECT_FALSE(Mensagem([&] { mdfe_.EnviarEvento(9); }).isEmpty());
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    const QString pedido = Elemento(pedidos[0].body, "eventoMDFe");
    EXPECT_TRUE(Valida(pedido, "eventoMDFe_v3.00.xsd"));
    EXPECT_TRUE(pedido.contains("<cOrgao>31</cOrgao>")) << pedido.toStdString();
    EXPECT_TRUE(pedido.contains("PRIMEIRO PAGADOR"));
    EXPECT_FALSE(pedido.contains("SEGUNDO PAGADOR"));
    EXPECT_FALSE(pedido.contains("nao vai"));  // a detail of another kind
    EXPECT_EQ(mdfe_.WebServices().EnvEvento().cStat(), 573);
}

TEST_F(SoapMDFe, BatchReceiptIsPolledUntilProcessed) {
    TManifesto& m = Manifesto();
    // Answer to a receipt query. The status is that of the batch, and prot is empty while there is
    // no protocol to give.
    const auto recibo = [&](int cStat, const std::string& prot) {
        return Resultado("mdfeRetRecepcaoResult",
                         "<retConsReciMDFe xmlns=\"" + kNs +
                             "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS</verAplic>"
                             "<nRec>351000000000001</nRec><cStat>" +
                             std::to_string(cStat) +
                             "</cStat><xMotivo>Lote</xMotivo><cUF>35</cUF>" + prot +
                             "</retConsReciMDFe>");
    };
    // 105 means the batch is still being processed, so the component has to ask again; the second
    // answer is 104, processed, with the protocol.
    Rotas({{"/ret", {recibo(105, ""), recibo(104, Protocolo(Chave(m), 100, Digest(m)))}}});
    mdfe_.Configuracoes().WebServices().AguardarConsultaRet = 500;
    TMDFeRetRecepcao& r = mdfe_.WebServices().Retorno();
    // The receipt number is set directly, so the polling is tested without sending a batch first.
    r.SetRecibo("351000000000001");
    ASSERT_TRUE(r.Executar()) << r.Msg().toStdString();
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_TRUE(Valida(Elemento(pedidos[0].body, "consReciMDFe"), "consReciMDFe_v3.00.xsd"));
    // The waits are recorded by the test: the configured 500 comes first and 1000 second.
    // Comparing the whole list also shows that no third wait took place.
    EXPECT_EQ(esperas_, (std::vector<unsigned>{500, 1000}));
    EXPECT_EQ(r.Protocolo, "935270000000001");
    // The protocol reaches the loaded manifest through its key, and the stored text becomes the
    // processed document, as with a synchronous answer.
    EXPECT_TRUE(m.Confirmado());
    EXPECT_TRUE(Valida(m.XMLOriginal(), "procMDFe_v3.00.xsd"));
    EXPECT_EQ(mdfe_.Status(), TStatusFxMDFe::stMDFeIdle);
}

TEST_F(SoapMDFe, AProcessedBatchWithARefusedManifestSaysWhichAndTheSingleQueryLeavesIt) {
    TManifesto& m = Manifesto();
    // The batch is processed (104) but the protocol refuses the manifest (609). Both levels matter
    // here, since the two services below report different ones.
    const std::string recusa = Resultado(
        "mdfeRetRecepcaoResult",
        "<retConsReciMDFe xmlns=\"" + kNs +
            "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS</verAplic>"
            "<nRec>351000000000001</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo>"
            "<cUF>35</cUF><cMsg>7</cMsg><xMsg>Aviso</xMsg>" +
            Protocolo(Chave(m), 609, Digest(m), "Rejeicao: Duplicidade de MDF-e") +
            "</retConsReciMDFe>");
    // The same answer twice: one for the polling service and one for the single query of the
    // receipt.
    Rotas({{"/ret", {recusa, recusa}}});
    TMDFeRetRecepcao& r = mdfe_.WebServices().Retorno();
    r.SetRecibo("351000000000001");
    // A processed batch is not a success when its manifest is refused. The call returns false
    // without raising, and the explanation is left in Msg.
    EXPECT_FALSE(r.Executar());
    // The refusal's text, then the manifests left unconfirmed.
    EXPECT_EQ(r.Msg(), "Rejeicao: Duplicidade de MDF-e" +
                           QString::fromUtf8("Manifesto(s) não confirmado(s):\r\n") +
                           QString::number(m.MDFe().Ide().nMDF) +
                           "->609-Rejeicao: Duplicidade de MDF-e\r\n");
    // The polling service ends with the refusal's status in place of the batch's 104, and keeps
    // the key of the refused manifest.
    EXPECT_EQ(r.cStat(), 609);
    EXPECT_EQ(r.ChaveMDFe, QString::fromStdString(Chave(m)));
    EXPECT_FALSE(m.Confirmado());
    EXPECT_EQ(mdfe_.Status(), TStatusFxMDFe::stMDFeIdle);

    // One query of the receipt reads the answer and its protocols; the manifest stays as it is.
    TMDFeRecibo& q = mdfe_.WebServices().Recibo();
    // The single query uses the same receipt but keeps the batch's own status, 104, and succeeds.
    // The refusal is then read from the list of protocols.
    q.SetRecibo("351000000000001");
    EXPECT_TRUE(q.Executar());
    EXPECT_EQ(q.cStat(), 104);
    EXPECT_EQ(q.cMsg(), 7);
    EXPECT_EQ(q.xMsg(), "Aviso");
    ASSERT_EQ(q.MDFeRetorno().ProtDFe.Count(), 1);
    EXPECT_EQ(q.MDFeRetorno().ProtDFe.Items(0).cStat, 609);
    // Still the status that the polling left in the manifest.
    EXPECT_EQ(m.cStat(), 609);
}

TEST_F(SoapMDFe, CancellationWithoutProtocolQueriesTheSituation) {
    TManifesto& m = Manifesto();
    const std::string sit =
        Situacao(100, "Autorizado o uso do MDF-e", Protocolo(Chave(m), 100, Digest(m)));
    const std::string eve =
        "<retEventoMDFe xmlns=\"" + kNs +
        "\" versao=\"3.00\"><infEvento><tpAmb>2</tpAmb><verAplic>RS</verAplic><cOrgao>35"
        "</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chMDFe>" +
        Chave(m) +
        "</chMDFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
        "<dhRegEvento>" +
        Agora() + "</dhRegEvento><nProt>935270000000056</nProt></infEvento></retEventoMDFe>";
    // Both services are prepared because the manifest has no protocol number yet and a
    // cancellation needs one. The situation query supplies it before the event is sent.
    Rotas({{"/sit", {Resultado("mdfeConsultaMDFResult", sit)}},
           {"/eve", {Resultado("mdfeRecepcaoEventoResult", eve)}}});
    ASSERT_TRUE(mdfe_.Cancelamento("Manifesto emitido com erro", 3));
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    // The order matters: the query must come first, as its answer fills the nProt checked in the
    // event below.
    EXPECT_NE(pedidos[0].path.find("/sit"), std::string::npos);
    const QString pedido = Elemento(pedidos[1].body, "eventoMDFe");
    EXPECT_TRUE(Valida(pedido, "eventoMDFe_v3.00.xsd"));
    EXPECT_TRUE(pedido.contains("<nProt>935270000000001</nProt>"));
    EXPECT_TRUE(pedido.contains("<xJust>Manifesto emitido com erro</xJust>"));
    // The number of the cancellation itself, different from that of the authorisation it cancels.
    EXPECT_EQ(mdfe_.EventoMDFe().Evento.Items(0).RetInfEvento.nProt, "935270000000056");
    mdfe_.Manifestos().Clear();
    EXPECT_EQ(Mensagem([&] { mdfe_.Cancelamento("x"); }), "ERRO: Nenhum MDF-e Informado!");
}

TEST_F(SoapMDFe, BrokenAnswersUntrustedServersAndTimeOutsAreFailures) {
    TMDFeConsulta& con = mdfe_.WebServices().Consulta();
    con.SetMDFeChave(teste::kChaveMDFe);
    // retConsSitMDFe is opened and never closed, so the envelope is not well-formed XML.
    srv_->ResponderEnvelope("<mdfeConsultaMDFResult><retConsSitMDFe></mdfeConsultaMDFResult>");
    EXPECT_THROW(con.Executar(), dfe::EFxDFeException);
    srv_->ResponderEnvelope("");
    EXPECT_THROW(con.Executar(), dfe::EFxDFeException);
    // Nothing read from a broken answer may remain as a status.
    EXPECT_EQ(con.cStat(), 0);

    // A server the configured CA bundle does not vouch for is never talked to.
    Http().ArquivoCA = ::transport::teste::PkiSoapTransporte().clientes.CaFile();
    // The bundle set above is that of the client certificates, which did not issue the server's.
    // An answer is ready, yet the connection must fail before it can be read.
    srv_->ResponderEnvelope("<mdfeConsultaMDFResult/>");
    EXPECT_THROW(con.Executar(), dfe::EFxDFeException);
    // Put back so that the next failure can only come from the waiting time.
    Http().ArquivoCA = ::transport::teste::PkiSoapTransporte().servidor.CaFile();

    // The handler blocks on the gate and sends nothing, so the client gets no answer within its
    // limit.
    srv_->Responder([this](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    mdfe_.SSL().TimeOut = 300;
    // The more specific exception type is required here, so a caller can tell a time-out from the
    // other failures.
    EXPECT_THROW(con.Executar(), dfe::EFxDFeExceptionTimeOut);
    // After a failure the component must be idle again, otherwise it would look busy to whoever
    // watches its state.
    EXPECT_EQ(mdfe_.Status(), TStatusFxMDFe::stMDFeIdle);
    // The failures are logged too, so the log is searched at the end. BEGIN is how a PEM block
    // opens: no certificate or key in that form may appear.
    for (const QString& l : log_) {
        EXPECT_FALSE(l.contains("senha123"));
        EXPECT_FALSE(l.contains("BEGIN"));
    }
}

TEST_F(SoapMDFe, DistributedEventsAreNamedByTheirIdAndSummariesAreNotSaved) {
    const QString chave = teste::kChaveMDFe;
    // A processed closing event with only a few fields. Its Id is what the file name is made from.
    const QString evento =
        "<procEventoMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
        "<eventoMDFe versao=\"3.00\"><infEvento Id=\"ID110112" +
        chave + "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chMDFe>" +
        chave +
        "</chMDFe><dhEvento>2026-03-03T10:00:00-03:00</dhEvento><tpEvento>110112</tpEvento>"
        "<nSeqEvento>1</nSeqEvento></infEvento></eventoMDFe><retEventoMDFe versao=\"3.00\">"
        "<infEvento><cStat>135</cStat></infEvento></retEventoMDFe></procEventoMDFe>";
    // A summary holds only the key of the manifest. Although saving is on, it must produce no
    // file.
    const QString resumo = "<resMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><chMDFe>" +
                           chave + "</chMDFe></resMDFe>";
    const std::string ret = Distribuicao(
        "000000000000002", DocZip("000000000000001", "procEventoMDFe_v3.00.xsd", evento) +
                               DocZip("000000000000002", "resMDFe_v1.00.xsd", resumo));
    Rotas({{"/dist", {Resultado("mdfeDistDFeInteresseResult", ret)}}});
    mdfe_.Configuracoes().Arquivos().Salvar = true;
    mdfe_.Configuracoes().Arquivos().SalvarEvento = true;
    ASSERT_TRUE(mdfe_.DistribuicaoDFePorNSU("11222333000181", "1"));
    TDistribuicaoDFe& d = mdfe_.WebServices().DistribuicaoDFe();
    // Two documents came and one is listed, under the digits of its Id.
    EXPECT_EQ(d.ListaArqs(), QStringList{"110112" + chave + "01-procEventoMDFe.xml"});
    // The folder is compared with the list, so a file saved without being listed, or listed
    // without being saved, fails here.
    EXPECT_EQ(Salvos(dir_.path() + "/salvar").filter("-procEventoMDFe.xml"), d.ListaArqs());
    const auto pedidos = srv_->Pedidos();
    EXPECT_TRUE(
        Valida(Elemento(pedidos[0].body, "distDFeInt"), "distDFeInt_v1.00.xsd", "MDFe-DistDFe"));
    // The operation's element holds the request's group once.
    EXPECT_NE(pedidos[0].body.find("<mdfeDistDFeInteresse xmlns=\"" + kNs +
                                   "/wsdl/MDFeDistribuicaoDFe\"><mdfeDadosMsg><distDFeInt"),
              std::string::npos)
        << pedidos[0].body;
    // The number was given as "1" and goes out with leading zeros, 15 digits in all.
    EXPECT_NE(pedidos[0].body.find("<consNSU><NSU>000000000000001</NSU></consNSU>"),
              std::string::npos);
}

TEST_F(SoapMDFe, GenericSenderUsesItsActionAsServiceAndKeepsTheBody) {
    Rotas({{"/livre", {"<qualquerResult>ok</qualquerResult>"}}});
    TMDFeEnvioWebService& w = mdfe_.WebServices().EnvioWebService();
    // The address is set directly on the service: this path is not among the parameters at the
    // top.
    w.URLEnvio = srv_->Url("/ws/livre");
    w.SoapActionEnvio = QString::fromStdString(kNs + "/wsdl/Livre/livre");
    w.XMLEnvio = "<consStatServMDFe/>";
    ASSERT_TRUE(w.Executar());
    EXPECT_TRUE(w.RetWS().contains("<qualquerResult>ok</qualquerResult>"));
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_NE(pedidos[0].soapAction.find(kNs + "/wsdl/Livre/livre"), std::string::npos);
    // The text goes inside the envelope as given, with nothing added to it.
    EXPECT_NE(pedidos[0].body.find("<consStatServMDFe/>"), std::string::npos);
    // A free request belongs to no known service, so there is no layout version to report.
    EXPECT_TRUE(w.Versao().isEmpty());
}

// ---- open manifests and distribution ----

TEST_F(SoapMDFe, OpenManifestsAreListed) {
    const std::string abertos =
        "<retConsMDFeNaoEnc xmlns=\"" + kNs +
        "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS</verAplic><cStat>111</cStat>"
        "<xMotivo>Consulta realizada</xMotivo><cUF>35</cUF><infMDFe><chMDFe>" +
        teste::kChaveMDFe.toStdString() +
        "</chMDFe><nProt>935260000000001</nProt></infMDFe></retConsMDFeNaoEnc>";
    const std::string nenhum =
        "<retConsMDFeNaoEnc xmlns=\"" + kNs +
        "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>RS</verAplic><cStat>112</cStat>"
        "<xMotivo>Nenhum MDF-e nao encerrado</xMotivo><cUF>35</cUF></retConsMDFeNaoEnc>";
    // Two answers for the same path: the first query finds an open manifest, the second finds
    // none.
    Rotas({{"/naoenc",
            {Resultado("mdfeConsNaoEncResult", abertos),
             Resultado("mdfeConsNaoEncResult", nenhum)}}});
    // The CNPJ is given with punctuation; the request must carry the digits alone, 11222333000181.
    ASSERT_TRUE(mdfe_.ConsultarMDFeNaoEnc("11.222.333/0001-81"));
    TMDFeConsultaMDFeNaoEnc& s = mdfe_.WebServices().ConsMDFeNaoEnc();
    EXPECT_EQ(s.cStat, 111);
    ASSERT_EQ(s.InfMDFe().Count(), 1);
    EXPECT_EQ(s.InfMDFe().Items(0).chMDFe, teste::kChaveMDFe);
    EXPECT_TRUE(Valida(QString::fromStdString(abertos), "retConsMDFeNaoEnc_v3.00.xsd"));
    const auto pedidos = srv_->Pedidos();
    EXPECT_TRUE(Valida(Elemento(pedidos[0].body, "consMDFeNaoEnc"), "consMDFeNaoEnc_v3.00.xsd"));
    EXPECT_NE(pedidos[0].body.find("<CNPJ>11222333000181</CNPJ>"), std::string::npos);
    // Runs on the same service object. The count of zero below shows that the manifest listed by
    // the first query was cleared and not kept beside the new answer.
    ASSERT_TRUE(mdfe_.ConsultarMDFeNaoEnc("11222333000181"));
    EXPECT_EQ(s.cStat, 112);
    EXPECT_EQ(s.InfMDFe().Count(), 0);
}

TEST_F(SoapMDFe, DistributedManifestIsKeptOnlyWhenItsSignaturePasses) {
    TManifesto& m = Manifesto();
    // The document to be kept: the manifest as signed, with a protocol that has its key and its
    // digest.
    const QString proc = "<mdfeProc xmlns=\"" + QString::fromStdString(kNs) +
                         "\" versao=\"3.00\">" + ElementoMDFe(m.XMLAssinado()) +
                         QString::fromStdString(Protocolo(Chave(m), 100, Digest(m))) +
                         "</mdfeProc>";
    // The same manifest re-signed by a certificate of another authority.
    dfe::testing::FabricaCertificados outra;
    // A second signer with its own certificate, separate from the component's, so that the
    // component's settings stay untouched.
    dfe::TDFeSSL ssl;
    ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    ssl.SetDadosPFX(outra.Gerar({}, "1234").pfx);
    ssl.SetSenha("1234");
    // The old signature is removed before signing again. The signed content does not change, so
    // the key and the digest in the protocol still match and the certificate's authority is the
    // only difference from the first document.
    QString semAssinatura = ElementoMDFe(m.XMLAssinado());
    semAssinatura.remove(QRegularExpression("<Signature.*</Signature>"));
    const QString reassinado =
        "<mdfeProc xmlns=\"" + QString::fromStdString(kNs) + "\" versao=\"3.00\">" +
        ElementoMDFe(ssl.Assinar(semAssinatura, "MDFe", "infMDFe")) +
        QString::fromStdString(Protocolo(Chave(m), 100, Digest(m))) + "</mdfeProc>";
    // The manifest as signed, under a made-up protocol of another key and another digest.
    const std::string outraChave = "43" + Chave(m).substr(2);
    // The reverse case: the signature is good, but the protocol names a key with another state in
    // its first two digits and a digest that is not the manifest's. The signature alone must not
    // be enough to keep the document.
    const QString alheio = "<mdfeProc xmlns=\"" + QString::fromStdString(kNs) +
                           "\" versao=\"3.00\">" + ElementoMDFe(m.XMLAssinado()) +
                           QString::fromStdString(Protocolo(outraChave, 100, "b3V0cm8=")) +
                           "</mdfeProc>";
    const std::string ret = Distribuicao(
        "000000000000003", DocZip("000000000000001", "procMDFe_v3.00.xsd", proc) +
                               DocZip("000000000000002", "procMDFe_v3.00.xsd", reassinado) +
                               DocZip("000000000000003", "procMDFe_v3.00.xsd", alheio));
    Rotas({{"/dist", {Resultado("mdfeDistDFeInteresseResult", ret)}}});
    mdfe_.Configuracoes().Arquivos().Salvar = true;
    // Copied before the list is emptied. The three documents are already built, so they no longer
    // depend on m.
    const QString chave = m.NumID();
    mdfe_.Manifestos().Clear();
    // Refused documents do not make the call fail: it succeeds, and the refusals are found in the
    // log.
    ASSERT_TRUE(mdfe_.DistribuicaoDFePorUltNSU("11222333000181", "0"))
        << log_.join('\n').toStdString();
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_TRUE(
        Valida(Elemento(pedidos[0].body, "distDFeInt"), "distDFeInt_v1.00.xsd", "MDFe-DistDFe"));
    TDistribuicaoDFe& d = mdfe_.WebServices().DistribuicaoDFe();
    // One of the three remains, in the list as on disk.
    EXPECT_EQ(d.ListaArqs(), QStringList{chave + "-mdfe.xml"});
    EXPECT_EQ(Salvos(dir_.path() + "/salvar").filter("-mdfe.xml"),
              QStringList{chave + "-mdfe.xml"});
    EXPECT_TRUE(log_.join('\n').contains("Documento distribuído recusado"));
    EXPECT_TRUE(log_.join('\n').contains(
        "O protocolo do XML não pertence a este MDF-e (chave ou resumo diferentes)"))
        << log_.join('\n').toStdString();
    // The query by key is refused without contacting the service.
    EXPECT_EQ(Mensagem([&] { mdfe_.DistribuicaoDFePorChaveMDFe("11222333000181", chave); }),
              "Aguardando a SEFAZ implementar esse recurso já existente para a NF-e.");
    // The earlier request is still the only one, so the refusal was decided locally.
    EXPECT_EQ(srv_->Pedidos().size(), 1u);

    // A malformed answer ends in the core's error, nothing listed.
    Rotas({{"/dist", {Resultado("mdfeDistDFeInteresseResult", "<retDistDFeInt><cStat>")}}});
    // The result is cut off inside cStat. The text of the error is left open; what matters is that
    // one is raised.
    EXPECT_FALSE(Mensagem([&] { mdfe_.DistribuicaoDFePorNSU("11222333000181", "1"); }).isEmpty());
    for (const QString& l : log_)
        EXPECT_FALSE(l.contains("senha123"));
}

}  // namespace
}  // namespace transport::mdfe
