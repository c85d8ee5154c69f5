// The registration query, the DF-e distribution, the NFC-e key list and download, the CSC
// administration and the generic sender against a local HTTPS SOAP 1.2 fake; requests and
// answer fixtures against the official schemas where the packages hold them, element by
// element where they do not.

#include <gtest/gtest.h>
#include <zlib.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_webservice_dfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/net/testing/test_pki.h"

namespace dfe::nfe {
namespace {

using testing::Pki;

// Holds no surrounding spaces; users add the one before it, and the download test removes it
// together with that space.
const std::string kNs = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// Compresses in a single call, which works because the output buffer is sized for the worst case
// beforehand. The result is a complete gzip stream, as the docZip elements carry it in base64.
QByteArray Gzip(const QByteArray& dados) {
    z_stream z{};
    // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of the
    // zlib ones. The zeroed stream lets zlib use its default allocators.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound depends on the parameters set by deflateInit2, so it has to follow it.
    QByteArray saida(static_cast<int>(deflateBound(&z, static_cast<uLong>(dados.size()))), 0);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = static_cast<uInt>(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(saida.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer from the upper bound to the bytes really written; without this the base64
    // text would carry trailing zero bytes.
    saida.resize(static_cast<int>(z.total_out));
    deflateEnd(&z);
    return saida;
}

// Builds one entry of the distribution answer. The NSU is padded to 15 digits, so 6 becomes
// 000000000000006, the form the log check looks for.
std::string DocZip(int nsu, const std::string& schema, const QString& xml) {
    return "<docZip NSU=\"" +
           QStringLiteral("%1").arg(nsu, 15, 10, QLatin1Char('0')).toStdString() + "\" schema=\"" +
           schema + "\">" + Gzip(xml.toUtf8()).toBase64().toStdString() + "</docZip>";
}

// Builds the whole distribution answer. With no documents the loteDistDFeInt element is left out
// altogether rather than sent empty, and any status other than 137 gets the "found" reason text.
std::string RetDist(int cStat, const std::string& docs) {
    return "<retDistDFeInt " + kNs +
           " versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>1.7.6</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" +
           (cStat == 137 ? "Nenhum documento localizado" : "Documento(s) localizado(s)") +
           "</xMotivo><dhResp>2026-03-10T10:00:00-03:00</dhResp><ultNSU>000000000000010"
           "</ultNSU><maxNSU>000000000000020</maxNSU>" +
           (docs.empty() ? "" : "<loteDistDFeInt>" + docs + "</loteDistDFeInt>") +
           "</retDistDFeInt>";
}

// Gives the tests a component wired to the local fake server, plus builders for signed documents
// and events. The builders sign through the component itself, so the signatures checked later are
// real ones made with the test certificate setup. Every log line lands in log_, which lets a test
// prove both what is reported and what is kept out.
class ServicosDFe : public testing::ServicoNFeFake {
protected:
    void SetUp() override {
        // Each service gets its own path under the fake's address, so the path of a request shows
        // which section and version were looked up. Mato Grosso has a separate entry because its
        // registration query is tested with a different body.
        Preparar(QStringLiteral(
                     "[NFe_SP_H]\nNfeConsultaCadastro_4.00=%1/cad\nAdministrarCSCNFCe_1.00=%1/csc\n"
                     "[NFe_MT_H]\nNfeConsultaCadastro_4.00=%1/cadmt\n"
                     "[NFe_AN_H]\nNFeDistribuicaoDFe_1.01=%1/dist\n"
                     "[NFCe_SP_H]\nNFCeListagemChaves_1.00=%1/lst\nNFCeDownloadXML_1.00=%1/xml\n"
                     "URL-QRCode_2.00=https://qr.teste/qrcode\nURL-ConsultaNFCe_2.00=https://"
                     "qr.teste/consulta\n"),
                 dir_.filePath("salvar"));
        TConfiguracoesNFe& c = nfe_.Configuracoes();
        c.Arquivos().PathEvento = dir_.filePath("eventos");
        c.Arquivos().PathNFe = dir_.filePath("nfe");
        // Keeps requests and answers off the disk by default, so files found by a test come from
        // the document saving it exercises.
        c.Geral().Salvar = false;
        c.Geral().SetIdCSC("1");
        c.Geral().SetCSC("CSC-TESTE");
        nfe_.AplicarTimeZone();
        // tratar_ is read when the event fires, not when the handler is set, so a test can switch
        // it halfway through.
        nfe_.OnGerarLog = [this](const QString& l, bool& tratado) {
            log_ << l;
            tratado = tratar_;
        };
    }

    // The message inside the last request's body.
    QString Dados(const char* raiz) {
        // Looks only at the latest request, so it must be called before the next one goes out. The
        // cut runs from the opening tag to the end of the closing tag, and a missing root gives an
        // empty string.
        const QString c = QString::fromStdString(srv_->Pedidos().back().body);
        const int i = c.indexOf(QStringLiteral("<") + raiz);
        const QString fim = QStringLiteral("</") + raiz + ">";
        return i < 0 ? QString() : c.mid(i, c.indexOf(fim, i) + fim.size() - i);
    }
    // Searches subfolders as well, since saved files may be split by month, and sorts because the
    // iterator promises no order.
    static QStringList Arquivos(const QString& pasta) {
        QStringList r;
        QDirIterator it(pasta, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next();
        r.sort();
        return r;
    }
    // A file that cannot be opened reads as an empty string, which then fails the schema or
    // signature check of the caller.
    static QString Ler(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // A signed NF-e in its nfeProc.
    QString NfeProc(int modelo = 55) {
        // The document is built in the component's own list, which is emptied again below, so a
        // test starts its call without leftover documents.
        NotaFiscal& n = nfe_.NotasFiscais().Add();
        TGeralConfNFe& g = nfe_.Configuracoes().Geral();
        const TModeloDF anterior = g.ModeloDF();
        if (modelo == 65) {
            // The configured model must match the document while it is filled and signed; the
            // former value is put back right after signing.
            g.SetModeloDF(TModeloDF::moNFCe);
            testing::PreencherNFCe(n.NFe());
        } else {
            testing::PreencherNFe(n.NFe());
        }
        n.Assinar();
        g.SetModeloDF(anterior);
        QString nfe = n.XMLAssinado();
        // An XML declaration may stand only at the start of a document, so it has to go before the
        // signed NF-e is placed inside nfeProc.
        nfe.remove(QRegularExpression("^<\\?xml[^>]*\\?>"));
        // The key and the digest are copied before the list is cleared, because n refers to an
        // entry of that list. The digest then goes into digVal so that the protocol matches the
        // signed document.
        chave_ = n.NumID();
        const QString digest = n.NFe().signature.DigestValue;
        nfe_.NotasFiscais().Clear();
        return "<nfeProc " + QString::fromStdString(kNs) + " versao=\"4.00\">" + nfe +
               "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
               "<chNFe>" +
               chave_ +
               "</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto><nProt>135260000000001"
               "</nProt><digVal>" +
               digest +
               "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
               "</infProt></protNFe></nfeProc>";
    }
    // A signed event of the key with its result.
    QString ProcEvento(TFxTipoEvento tipo, const QString& chave, int seq, bool ns = true) {
        // Produces the event through the normal batch generator, then cuts the single event out
        // and signs it alone. The fields for a cancellation and for a correction letter are both
        // filled, so one helper serves either type.
        TEventoNFe lote;
        lote.Versao = "1.00";
        TInfEvento& ev = lote.Evento.New().InfEvento;
        ev.tpEvento = tipo;
        ev.chNFe = chave;
        ev.CNPJ = "11222333000181";
        ev.tpAmb = TFxTipoAmbiente::taHomologacao;
        ev.dhEvento = platform::base::DateTimeToTDateTime(QDate(2026, 3, 10), QTime(9, 0));
        ev.nSeqEvento = seq;
        ev.detEvento.nProt = "135260000000001";
        ev.detEvento.xJust = "ERRO NA EMISSAO DA NOTA";
        ev.detEvento.xCorrecao = "CORRIGIR O ENDERECO DO DESTINATARIO";
        ev.detEvento.SetxCondUso("");
        lote.GerarXml();
        const QString x = lote.XmlEnvio;
        // The cut ends after the last closing tag; 9 is the length of "</evento>".
        const int ini = x.indexOf("<evento ");
        QString assinado = nfe_.SSL().Assinar(x.mid(ini, x.lastIndexOf("</evento>") + 9 - ini),
                                              "evento", "infEvento");
        assinado.remove(QRegularExpression("^<\\?xml[^>]*\\?>"));
        // With ns false the wrapper carries no namespace of its own, for answers where an
        // enclosing element already declares it.
        return "<procEventoNFe " + (ns ? QString::fromStdString(kNs) + " " : QString()) +
               "versao=\"1.00\">" + assinado +
               "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
               "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo>"
               "<chNFe>" +
               chave + "</chNFe><tpEvento>" + lote.Evento.Items(0).InfEvento.TipoEvento() +
               "</tpEvento><nSeqEvento>" + QString::number(seq) +
               "</nSeqEvento><dhRegEvento>2026-03-10T09:00:00-03:00</dhRegEvento><nProt>"
               "135260000000777</nProt></infEvento></retEvento></procEventoNFe>";
    }

    QStringList log_;
    // Handed back as the "handled" flag of each log event.
    bool tratar_ = false;
    // Access key of the document NfeProc built last; a test copies it before building another.
    QString chave_;
};

// Builds a registration answer with the wanted number of records. The state registrations differ
// only in the last digit, 111111111110, 111111111111 and so on, and 259 is the one status that
// gets a rejection text.
std::string RetCad(int cStat, int registros) {
    std::string inf;
    for (int i = 0; i < registros; ++i)
        inf += "<infCad><IE>11111111111" + std::to_string(i) +
               "</IE><CNPJ>11222333000181</CNPJ><UF>SP</UF><cSit>1</cSit><indCredNFe>1"
               "</indCredNFe><indCredCTe>4</indCredCTe><xNome>EMPRESA TESTE</xNome></infCad>";
    return "<retConsCad " + kNs + " versao=\"2.00\"><infCons><verAplic>SP_NFE</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" +
           (cStat == 259 ? "Rejeicao: CNPJ da consulta nao cadastrado"
                         : "Consulta cadastro com uma ocorrencia") +
           "</xMotivo><UF>SP</UF><CNPJ>11222333000181</CNPJ><dhCons>2026-03-10T10:00:00-03:00"
           "</dhCons><cUF>35</cUF>" +
           inf + "</infCons></retConsCad>";
}

TEST_F(ServicosDFe, RegistrationQueryByOneIdentifierAndTheMatoGrossoBody) {
    TNFeConsultaCadastro& c = nfe_.WebServices().ConsultaCadastro();
    c.SetIE("111111111111");
    c.SetCNPJ("11222333000181");
    // Setting the CNPJ drops the state registration given before it, so the request names a single
    // identifier.
    EXPECT_TRUE(c.IE().isEmpty());
    // An empty identifier, on the other hand, does not displace the one already set.
    c.SetCPF("");
    EXPECT_EQ(c.CNPJ(), "11222333000181");
    // The fixture itself is checked against the schema, so the parser is not tested on an answer
    // the real service could not send.
    EXPECT_TRUE(Valida(QString::fromStdString(RetCad(112, 2)), "retConsCad_v2.00.xsd"));
    srv_->ResponderEnvelope(RetCad(112, 2));
    ASSERT_TRUE(c.Executar());
    EXPECT_EQ(c.cStat, 112);
    EXPECT_EQ(c.RetConsCad().InfCad.Count(), 2);
    EXPECT_EQ(c.UF, "SP");
    const QString pedido = Dados("ConsCad");
    // The whole text is compared, which also proves that the dropped state registration left no
    // empty element behind.
    EXPECT_EQ(pedido,
              "<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
              "<xServ>CONS-CAD</xServ><UF>SP</UF><CNPJ>11222333000181</CNPJ></infCons>"
              "</ConsCad>");
    EXPECT_TRUE(Valida(pedido, "consCad_v2.00.xsd"));
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/cad");
    EXPECT_NE(srv_->Pedidos().back().body.find("<nfeDadosMsg"), std::string::npos);

    // Mato Grosso: the body element consultaCadastro around the wrapped data; the next call
    // elsewhere has the configured body again.
    c.UF = "mt";
    // The state was given in lower case, yet the request must still find the Mato Grosso address.
    srv_->ResponderEnvelope(RetCad(111, 1));
    ASSERT_TRUE(c.Executar());
    std::string corpo = srv_->Pedidos().back().body;
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/cadmt");
    EXPECT_NE(corpo.find("<consultaCadastro"), std::string::npos) << corpo;
    // The data element stands here without attributes, directly around the query.
    EXPECT_NE(corpo.find("><nfeDadosMsg><ConsCad"), std::string::npos) << corpo;
    c.UF = "SP";
    srv_->ResponderEnvelope(RetCad(259, 0));
    // Called on the service object, a rejection shows as false with the reason in Msg(), not as an
    // exception.
    EXPECT_FALSE(c.Executar());
    EXPECT_EQ(c.Msg(), "Rejeicao: CNPJ da consulta nao cadastrado");
    corpo = srv_->Pedidos().back().body;
    // Guards against the special body sticking to the object after the state changes back.
    EXPECT_EQ(corpo.find("<consultaCadastro"), std::string::npos);
    EXPECT_NE(corpo.find("<nfeDadosMsg"), std::string::npos);
}

TEST_F(ServicosDFe, DistributionNamesSavesAndDecodesTheDocuments) {
    TArquivosConfNFe& a = nfe_.Configuracoes().Arquivos();
    // Together with the split by month, this files each document under its own date; the summaries
    // are dated January and February so that the folders can be told apart.
    a.EmissaoPathNFe = true;
    a.SetSepararPorMes(true);
    const QString proc = NfeProc();
    // A copy, so that the expected names stay tied to this document.
    const QString chave = chave_;
    const QString res = "<resNFe " + QString::fromStdString(kNs) + " versao=\"1.01\"><chNFe>" +
                        chave +
                        "</chNFe><CNPJ>11222333000181</CNPJ><xNome>EMPRESA TESTE</xNome><IE>"
                        "111111111111</IE><dhEmi>2026-01-15T10:00:00-03:00</dhEmi><tpNF>1</tpNF>"
                        "<vNF>100.00</vNF><digVal>vFL68WETQ+mvj1aJAMDx+oVi928=</digVal><dhRecbto>"
                        "2026-01-15T10:01:00-03:00</dhRecbto><nProt>135260000000001</nProt>"
                        "<cSitNFe>1</cSitNFe></resNFe>";
    const QString resEv = "<resEvento " + QString::fromStdString(kNs) +
                          " versao=\"1.01\"><cOrgao>35</cOrgao><CNPJ>11222333000181</CNPJ>"
                          "<chNFe>" +
                          chave +
                          "</chNFe><dhEvento>2026-02-20T10:00:00-03:00</dhEvento><tpEvento>110111"
                          "</tpEvento><nSeqEvento>1</nSeqEvento><xEvento>Cancelamento</xEvento>"
                          "<dhRecbto>2026-02-20T10:01:00-03:00</dhRecbto><nProt>135260000000002"
                          "</nProt></resEvento>";
    const QString procEv = ProcEvento(TFxTipoEvento::teCCe, chave, 1);
    // A summary whose key is no access key gets no name.
    QString resRuim = res;
    // Six characters take the place of the first six digits, so the length stays 44 and only the
    // content shows that this is no access key.
    resRuim.replace(chave, "../../" + chave.mid(6));
    EXPECT_TRUE(Valida(res, "resNFe_v1.01.xsd"));
    EXPECT_TRUE(Valida(resEv, "resEvento_v1.01.xsd"));
    EXPECT_TRUE(Valida(proc, "procNFe_v4.00.xsd"));
    EXPECT_TRUE(Valida(procEv, "procEventoNFe_v1.00.xsd"));
    // The order fixes the indexes used below: entries 0 to 3 get names, entry 4 is a CT-e and
    // entry 5 the summary with the bad key.
    const std::string docs =
        DocZip(1, "resNFe_v1.01.xsd", res) + DocZip(2, "resEvento_v1.01.xsd", resEv) +
        DocZip(3, "procNFe_v4.00.xsd", proc) + DocZip(4, "procEventoNFe_v1.00.xsd", procEv) +
        DocZip(5, "procCTe_v4.00.xsd",
               "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" "
               "versao=\"4.00\"><CTe/></cteProc>") +
        DocZip(6, "resNFe_v1.01.xsd", resRuim);
    const std::string resposta = RetDist(138, docs);
    EXPECT_TRUE(Valida(QString::fromStdString(resposta), "retDistDFeInt_v1.01.xsd"));

    // Events off: both summaries named and listed, only the NF-e documents written.
    srv_->ResponderEnvelope(resposta);
    // The formatted CNPJ and the short NSU test the normalising: the request must carry
    // 11222333000181 and 000000000000005.
    ASSERT_TRUE(nfe_.DistribuicaoDFePorUltNSU(35, "11.222.333/0001-81", "5"));
    TDistribuicaoDFe& d = nfe_.WebServices().DistribuicaoDFe();
    const QString pedido = Dados("distDFeInt");
    EXPECT_EQ(pedido,
              "<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2"
              "</tpAmb><cUFAutor>35</cUFAutor><CNPJ>11222333000181</CNPJ><distNSU><ultNSU>"
              "000000000000005</ultNSU></distNSU></distDFeInt>");
    EXPECT_TRUE(Valida(pedido, "distDFeInt_v1.01.xsd"));
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/dist");
    EXPECT_TRUE(QString::fromStdString(srv_->Pedidos().back().soapAction)
                    .contains("NFeDistribuicaoDFe/nfeDistDFeInteresse"));
    const TdocZipCollection& z = d.retDistDFeInt().docZip;
    ASSERT_EQ(z.Count(), 6);
    // Decoded contents are the documents sent.
    EXPECT_EQ(z[0].XML, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + res);
    EXPECT_EQ(z[1].XML, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + resEv);
    // Four of the six documents are listed, because those without a name are left out.
    ASSERT_EQ(d.ListaArqs.size(), 4) << d.ListaArqs.join("\n").toStdString();
    EXPECT_TRUE(d.ListaArqs[0].endsWith("/" + chave + "-resNFe.xml"));
    // Event names join the type, the key and the sequence in two digits, so event 110111 with
    // sequence 1 begins with 110111 and ends in 01.
    EXPECT_TRUE(d.ListaArqs[1].endsWith("/110111" + chave + "01-resEventoNFe.xml"));
    EXPECT_TRUE(d.ListaArqs[2].endsWith("/" + chave + "-nfe.xml"));
    EXPECT_TRUE(d.ListaArqs[3].endsWith("/110110" + chave + "01-procEventoNFe.xml"));
    // The folder follows each document's own date.
    EXPECT_TRUE(d.ListaArqs[0].contains("202601")) << d.ListaArqs[0].toStdString();
    EXPECT_TRUE(d.ListaArqs[1].contains("202602")) << d.ListaArqs[1].toStdString();
    EXPECT_TRUE(QFile::exists(d.ListaArqs[0]));
    // Being listed does not mean being written: with event saving off, the name is still worked
    // out but there is no file.
    EXPECT_FALSE(QFile::exists(d.ListaArqs[1]));
    EXPECT_TRUE(QFile::exists(d.ListaArqs[2]));
    EXPECT_FALSE(QFile::exists(d.ListaArqs[3]));
    EXPECT_TRUE(z[4].NomeArq.isEmpty());
    EXPECT_TRUE(z[5].NomeArq.isEmpty());
    // The skipped summary must leave a trace, and its NSU is the only handle on it that does not
    // rest on the bad key.
    EXPECT_TRUE(log_.join("\n").contains("NSU 000000000000006")) << log_.join("\n").toStdString();
    // Two files in all: neither the events nor the skipped documents may have left one.
    EXPECT_EQ(Arquivos(dir_.filePath("salvar")).size(), 2);
    EXPECT_TRUE(Valida(Ler(d.ListaArqs[2]), "procNFe_v4.00.xsd"));

    // Events on: all four written; the processed documents keep their signatures.
    a.SalvarEvento = true;
    a.EmissaoPathNFe = false;
    // No new answer was set, so the fake repeats the earlier one; only the saving options and the
    // kind of query differ.
    ASSERT_TRUE(nfe_.DistribuicaoDFePorNSU(35, "11222333000181", "3"));
    EXPECT_NE(Dados("distDFeInt").indexOf("<consNSU><NSU>000000000000003</NSU></consNSU>"), -1);
    ASSERT_EQ(d.ListaArqs.size(), 4);
    for (const QString& f : d.ListaArqs)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    // With EmissaoPathNFe off, the folder follows today's date instead of the event's February
    // date.
    EXPECT_TRUE(d.ListaArqs[1].contains(QDate::currentDate().toString("yyyyMM")));
    QString msg;
    // The signature is checked on the file read back from disk, since a change in the signed
    // content while saving would break it.
    EXPECT_TRUE(nfe_.SSL().VerificarAssinatura(Ler(d.ListaArqs[3]), msg, "infEvento"))
        << msg.toStdString();

    // By key; 137 without documents saves nothing.
    srv_->ResponderEnvelope(RetDist(137, ""));
    // 137 counts as success: finding nothing is a valid result.
    ASSERT_TRUE(nfe_.DistribuicaoDFePorChaveNFe(35, "11222333000181", chave));
    EXPECT_NE(Dados("distDFeInt").indexOf("<consChNFe><chNFe>" + chave + "</chNFe></consChNFe>"),
              -1);
    // The list belongs to the latest call, so the four names from before must be gone.
    EXPECT_TRUE(d.ListaArqs.isEmpty());
    EXPECT_EQ(d.retDistDFeInt().docZip.Count(), 0);

    // Another status fails with its reason.
    srv_->ResponderEnvelope(
        "<retDistDFeInt " + kNs +
        " versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>1</verAplic><cStat>656</cStat><xMotivo>"
        "Rejeicao: Consumo Indevido</xMotivo><dhResp>2026-03-10T10:00:00-03:00</dhResp>"
        "</retDistDFeInt>");
    // Through the component, the rejected status surfaces as an exception whose text is the
    // service's reason.
    EXPECT_EQ(Mensagem([&] { nfe_.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"); }),
              "Rejeicao: Consumo Indevido");
}

// Builds the key list answer. The keys are passed in as ready-made XML, and any status but 101
// gets the same neutral reason, which is why the failing 215 below reports "Consulta realizada".
std::string RetLista(int cStat, const std::string& chaves) {
    return "<retNFCeListagemChaves " + kNs +
           " versao=\"1.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><dhReq>2026-03-10T10:00:00"
           "-03:00</dhReq><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" +
           (cStat == 101 ? "Lista incompleta" : "Consulta realizada") + "</xMotivo>" + chaves +
           "<dhEmisUltNfce>2026-03-09T18:00:00-03:00</dhEmisUltNfce></retNFCeListagemChaves>";
}

// Adds a private schema folder to the service fixture, so a test can also delete a schema without
// touching the shared ones.
class ObterDFeTeste : public ServicosDFe {
protected:
    void SetUp() override {
        // Has to come first, as it sets up the component whose schema path is replaced at the end.
        ServicosDFe::SetUp();
        // Neither official package has these schemas: written here from the layout.
        QDir().mkpath(esquemas_.path());
        // Wraps a bare element definition in the schema header with the NF-e namespace as target,
        // so each call below lists only its own element.
        const auto gravar = [&](const char* nome, const std::string& corpo) {
            QFile f(esquemas_.filePath(nome));
            // A fatal assertion returns from the lambda alone, not from SetUp.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?><xs:schema xmlns:xs=\"http://www."
                     "w3.org/2001/XMLSchema\" xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                     "targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" "
                     "elementFormDefault=\"qualified\">" +
                     corpo + "</xs:schema>")
                        .c_str());
        };
        // dataHoraFinal is optional, which the query without an end date further down needs in
        // order to pass validation.
        gravar("nfceListagemChaves_v1.00.xsd",
               "<xs:element name=\"nfceListagemChaves\"><xs:complexType><xs:sequence>"
               "<xs:element name=\"tpAmb\" type=\"xs:string\"/><xs:element "
               "name=\"dataHoraInicial\" type=\"xs:string\"/><xs:element name=\"dataHoraFinal\" "
               "type=\"xs:string\" minOccurs=\"0\"/></xs:sequence><xs:attribute name=\"versao\" "
               "type=\"xs:string\" use=\"required\"/></xs:complexType></xs:element>");
        // The key must be exactly 44 digits, matching the full access key used by the download
        // test.
        gravar("nfceDownloadXML_v1.00.xsd",
               "<xs:element name=\"nfceDownloadXML\"><xs:complexType><xs:sequence>"
               "<xs:element name=\"tpAmb\" type=\"xs:string\"/><xs:element name=\"chNFCe\">"
               "<xs:simpleType><xs:restriction base=\"xs:string\"><xs:pattern value=\"[0-9]{44}"
               "\"/></xs:restriction></xs:simpleType></xs:element></xs:sequence><xs:attribute "
               "name=\"versao\" type=\"xs:string\" use=\"required\"/></xs:complexType>"
               "</xs:element>");
        // Set after both files are written; from here on the component looks for its schemas in
        // this folder only.
        nfe_.Configuracoes().Arquivos().SetPathSchemas(esquemas_.path());
    }
    // The folder and its files are removed when the fixture is destroyed.
    QTemporaryDir esquemas_;
};

TEST_F(ObterDFeTeste, KeyListDatesAndMissingSchema) {
    const TDateTime ini = platform::base::DateTimeToTDateTime(QDate(2026, 3, 9), QTime(8, 0));
    const TDateTime fim = platform::base::DateTimeToTDateTime(QDate(2026, 3, 9), QTime(18, 30));
    // Digits 21 and 22 of an access key hold the model, here 65 for an NFC-e.
    const std::string k1 = "35260311222333000181650010000000101123456788";
    // The second key element holds only a blank, and the result must contain one key, not two.
    srv_->ResponderEnvelope(RetLista(100, "<chNFCe>" + k1 + "</chNFCe><chNFCe> </chNFCe>"));
    ASSERT_TRUE(nfe_.ObterListaChaves(ini, fim));
    TNFeObterDFe& o = nfe_.WebServices().ObterDFe();
    // Times go out to the minute, without seconds or offset: 18:30 becomes 2026-03-09T18:30.
    EXPECT_EQ(Dados("nfceListagemChaves"),
              "<nfceListagemChaves xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
              "<tpAmb>2</tpAmb><dataHoraInicial>2026-03-09T08:00</dataHoraInicial>"
              "<dataHoraFinal>2026-03-09T18:30</dataHoraFinal></nfceListagemChaves>");
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/lst");
    EXPECT_EQ(o.retObterDFe().chNFCe, QStringList{QString::fromStdString(k1)});
    EXPECT_FALSE(o.retObterDFe().ListaIncompleta());
    EXPECT_NE(o.retObterDFe().dhEmisUltNfce, 0);
    srv_->ResponderEnvelope(RetLista(101, "<chNFCe>" + k1 + "</chNFCe>"));
    // An end of 0 means "no end", so the same call that is checked for date order accepts it.
    ASSERT_TRUE(nfe_.ObterListaChaves(ini, 0));
    // 101 is a success as well; the flag tells the caller that more keys remain to be fetched.
    EXPECT_TRUE(o.retObterDFe().ListaIncompleta());
    // Another status: the component reports the reason.
    srv_->ResponderEnvelope(RetLista(215, ""));
    EXPECT_EQ(Mensagem([&] { nfe_.ObterListaChaves(ini, fim); }), "Consulta realizada");

    // Refusals stop the call before anything goes out, even when the report is handled.
    tratar_ = true;
    // Compared at the end of the test, so one stray request from any of the refusals would show.
    const size_t antes = srv_->Pedidos().size();
    // The two dates are swapped, which puts the end ten and a half hours before the start.
    EXPECT_EQ(Mensagem([&] { nfe_.ObterListaChaves(fim, ini); }),
              "Obter DFe: a Data/Hora final nao pode ser anterior a Data/Hora inicial");
    EXPECT_EQ(Mensagem([&] { nfe_.ObterListaChaves(0, 0); }),
              "Obter DFe: informe a Data/Hora inicial para obter a lista de chaves");
    EXPECT_EQ(Mensagem([&] { nfe_.ObterDFe(TFxObterTipo::aotNenhum, QString(), ini, fim); }),
              "Obter DFe: informe o tipo da consulta (aotListaChaves ou aotDownloadXml)");
    // A key that gives no model counts as of the configured one.
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFCe);
    // With NFC-e configured, "123" gets past the model check and is stopped by its length. Under
    // the NF-e model the refusal would be about the model instead.
    EXPECT_EQ(Mensagem([&] { nfe_.ObterDownloadXml("123"); }),
              "Obter DFe: a chave de acesso deve ter 44 posicoes");
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFe);
    // This key has the right length but holds 55 where the model stands, so it is refused for its
    // model.
    EXPECT_EQ(
        Mensagem([&] { nfe_.ObterDownloadXml("35260311222333000181550010000000101123456788"); }),
        "A chave informada nao e de uma NFC-e (modelo 65)");
    // Removed only now, because the earlier calls in this test need the schema.
    QFile::remove(esquemas_.filePath("nfceListagemChaves_v1.00.xsd"));
    // The message must name both the file and the folder, so that a wrong schema path can be
    // spotted from it.
    EXPECT_EQ(Mensagem([&] { nfe_.ObterListaChaves(ini, fim); }),
              "Arquivo de Schema \"nfceListagemChaves_v1.00.xsd\" nao encontrado na pasta de "
              "Schemas: \r\n" +
                  nfe_.Configuracoes().Arquivos().PathSchemas());
    EXPECT_EQ(srv_->Pedidos().size(), antes);
}

TEST_F(ObterDFeTeste, DownloadOfAnNfceWithTwoEventsGivesThreeDocuments) {
    TArquivosConfNFe& a = nfe_.Configuracoes().Arquivos();
    a.SalvarEvento = true;
    const QString proc = NfeProc(65);
    const QString chave = chave_;
    // Both events are built without a namespace on the wrapper, because the answer's root declares
    // it for everything inside.
    const QString ev1 = ProcEvento(TFxTipoEvento::teCancelamento, chave, 1, false);
    const QString ev2 = ProcEvento(TFxTipoEvento::teCCe, chave, 2, false);
    QString semNs = proc;
    // Removes the namespace from every element of the document, the signed NFe included, so the
    // component has to restore it before the signature can be verified.
    semNs.replace(" " + QString::fromStdString(kNs), "");
    const std::string resposta =
        "<retNFCeDownloadXML " + kNs +
        " versao=\"1.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><dhReq>2026-03-10T10:00:00"
        "-03:00</dhReq><cStat>200</cStat><xMotivo>Download realizado</xMotivo><proc>" +
        semNs.toStdString() + ev1.toStdString() + ev2.toStdString() +
        "</proc></retNFCeDownloadXML>";
    srv_->ResponderEnvelope(resposta);
    ASSERT_TRUE(nfe_.ObterDownloadXml(chave));
    EXPECT_EQ(Dados("nfceDownloadXML"),
              "<nfceDownloadXML xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
              "<tpAmb>2</tpAmb><chNFCe>" +
                  chave + "</chNFCe></nfceDownloadXML>");
    TRetObterDFe& r = nfe_.WebServices().ObterDFe().retObterDFe();
    // One invoice and two events, in the order they stand in the answer.
    ASSERT_EQ(r.Documentos.Count(), 3);
    EXPECT_EQ(r.Documentos.Items(0).Tipo, TObterDFeTipoDocumento::tdNFCe);
    EXPECT_EQ(r.Documentos.Items(0).Chave, chave);
    EXPECT_EQ(r.Documentos.Items(1).tpEvento, TFxTipoEvento::teCancelamento);
    EXPECT_EQ(r.Documentos.Items(2).tpEvento, TFxTipoEvento::teCCe);
    // Compares addresses: the entry must point at the parsed event itself, not at a copy.
    EXPECT_EQ(r.Documentos.Items(2).Origem, &r.procEventoNFe.Items(1));
    EXPECT_EQ(r.procEventoNFe.Count(), 2);
    // The NFC-e keeps its signed bytes and takes the namespace.
    QString msg;
    // The signature was made with the namespace in place, and canonical XML includes it, so
    // without this attribute the check below would fail.
    EXPECT_TRUE(r.Documentos.Items(0).XML.startsWith("<NFe xmlns=\"http://www.portalfiscal."));
    EXPECT_TRUE(nfe_.SSL().VerificarAssinatura(r.Documentos.Items(0).XML, msg, "infNFe"))
        << msg.toStdString();
    EXPECT_TRUE(nfe_.SSL().VerificarAssinatura(r.Documentos.Items(1).XML, msg, "infEvento"))
        << msg.toStdString();
    const QStringList& l = nfe_.WebServices().ObterDFe().ListaArqs;
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].endsWith("/" + chave + "-nfe.xml"));
    // Same pattern as in the distribution: type, key and two-digit sequence, so the correction
    // letter with sequence 2 ends in 02.
    EXPECT_TRUE(l[1].endsWith("/110111" + chave + "01-ped-eve.xml"));
    EXPECT_TRUE(l[2].endsWith("/110110" + chave + "02-ped-eve.xml"));
    for (const QString& f : l)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    // The name is kept on the document as well as in the list, and the two must agree.
    EXPECT_EQ(r.Documentos.Items(1).NomeArq, l[1]);

    // Events off: only the NFC-e is saved.
    a.SalvarEvento = false;
    // The fake repeats the same answer, so the shorter list comes from the option alone.
    ASSERT_TRUE(nfe_.ObterDownloadXml(chave));
    ASSERT_EQ(nfe_.WebServices().ObterDFe().ListaArqs.size(), 1);
    EXPECT_TRUE(nfe_.WebServices().ObterDFe().ListaArqs[0].endsWith("-nfe.xml"));

    // An answer that is no XML is reported with the raw answer.
    srv_->ResponderEnvelope("sem xml");
    // The envelope is well formed but its content is plain text, so the failure arises when the
    // result is interpreted, not in the transfer.
    const QString msg2 = Mensagem([&] { nfe_.ObterDownloadXml(chave); });
    EXPECT_TRUE(msg2.startsWith("Nao foi possivel interpretar o retorno do servico Obter DFe\r\n"))
        << msg2.toStdString();
}

// Builds the CSC answer with the status number repeated in the reason, so a test can tell which
// answer a message came from. indOp stays 1 whatever operation was asked.
std::string RetCsc(int cStat, const std::string& dados) {
    return "<admCscNFCeResult><retAdmCscNFCe " + kNs +
           " versao=\"1.00\"><tpAmb>2</tpAmb><indOp>1</indOp><cStat>" + std::to_string(cStat) +
           "</cStat><xMotivo>Resultado " + std::to_string(cStat) + "</xMotivo>" + dados +
           "</retAdmCscNFCe></admCscNFCeResult>";
}

TEST_F(ServicosDFe, CscAdministrationNeverSavesNorLogsTheCodes) {
    TConfiguracoesNFe& c = nfe_.Configuracoes();
    // Both saving switches are on, since finding no files would prove nothing with saving turned
    // off.
    c.Geral().Salvar = true;
    c.WebServices().Salvar = true;
    // A long, distinctive value, so finding it in a log or message can only mean the code leaked
    // there.
    const std::string segredo = "AAAABBBBCCCCDDDD1111222233334444";
    srv_->ResponderEnvelope(RetCsc(150, "<dadosCsc><idCsc>000001</idCsc><codigoCsc>" + segredo +
                                            "</codigoCsc></dadosCsc><dadosCsc><idCsc>000002"
                                            "</idCsc><codigoCsc>EEEE</codigoCsc></dadosCsc>"));
    ASSERT_TRUE(nfe_.AdministrarCSC("11222333", TIndOperacao::ioConsultaCSC));
    TAdministrarCSCNFCe& s = nfe_.WebServices().AdministrarCSCNFCe();
    EXPECT_EQ(Dados("admCscNFCe"),
              "<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><tpAmb>2"
              "</tpAmb><indOp>1</indOp><raizCNPJ>11222333</raizCNPJ></admCscNFCe>");
    const std::string corpo = srv_->Pedidos().back().body;
    EXPECT_NE(corpo.find("nfeCabecMsg"), std::string::npos);
    EXPECT_NE(srv_->Pedidos().back().soapAction.find("CscNFCe/admCscNFCe"), std::string::npos);
    ASSERT_EQ(s.retAdmCSCNFCe().dadosCsc.Count(), 2);
    // The identifier arrives as 000001 and is held as the number 1; the revocation below tests the
    // way back to six digits.
    EXPECT_EQ(s.retAdmCSCNFCe().dadosCsc.Items(0).idCsc, 1);
    EXPECT_EQ(s.retAdmCSCNFCe().dadosCsc.Items(0).codigoCsc.toStdString(), segredo);

    // Revocation: idCsc as six digits.
    srv_->ResponderEnvelope(RetCsc(152, ""));
    ASSERT_TRUE(nfe_.AdministrarCSC("11222333", TIndOperacao::ioRevogaCSC, 1, "ABC"));
    EXPECT_EQ(Dados("admCscNFCe"),
              "<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><tpAmb>2"
              "</tpAmb><indOp>3</indOp><raizCNPJ>11222333</raizCNPJ><dadosCsc><idCsc>000001"
              "</idCsc><codigoCsc>ABC</codigoCsc></dadosCsc></admCscNFCe>");
    // With 150 and 152 above, these complete the four statuses that count as success.
    for (int st : {151, 153}) {
        srv_->ResponderEnvelope(RetCsc(st, ""));
        EXPECT_TRUE(nfe_.AdministrarCSC("11222333", TIndOperacao::ioNovoCSC)) << st;
    }
    // 149 and 154 lie directly outside the accepted range of 150 to 153, so an off-by-one in its
    // bounds would show here.
    for (int st : {149, 154, 290}) {
        srv_->ResponderEnvelope(RetCsc(st, ""));
        // Runs the service object directly to see the plain false; the component call further down
        // turns the same outcome into an exception.
        EXPECT_FALSE(s.Executar()) << st;
        EXPECT_EQ(s.Msg(), QStringLiteral("Resultado %1").arg(st));
    }
    // A failed transfer whose answer carries a code reports without it.
    srv_->ResponderEnvelope(RetCsc(150, "<dadosCsc><idCsc>000003</idCsc><codigoCsc>" + segredo +
                                            "</codigoCsc></dadosCsc>"),
                            500);
    // The answer came with HTTP status 500 and a body holding the code, so the error text must
    // give the status without quoting that body.
    const QString falha = Mensagem([&] { s.Executar(); });
    EXPECT_TRUE(falha.contains("Erro HTTP: 500")) << falha.toStdString();
    EXPECT_FALSE(falha.contains(QString::fromStdString(segredo)));
    // The component reports the reason.
    srv_->ResponderEnvelope(RetCsc(290, ""));
    EXPECT_EQ(Mensagem([&] { nfe_.AdministrarCSC("11222333", TIndOperacao::ioNovoCSC); }),
              "Resultado 290");
    // Covers the whole temporary folder, so a file written to an unexpected place would be found
    // too.
    EXPECT_TRUE(Arquivos(dir_.path()).isEmpty()) << Arquivos(dir_.path()).join(" ").toStdString();
    const QString log = log_.join("\n");
    EXPECT_FALSE(log.contains(QString::fromStdString(segredo)));
    EXPECT_FALSE(log.contains("ABC"));
    // Shows that the log was really written; without this, an empty log would satisfy the two
    // checks before it.
    EXPECT_TRUE(log.contains("Status Código: 150"));
}

TEST_F(ServicosDFe, GenericSenderHandsBackAnyBody) {
    TNFeEnvioWebService& e = nfe_.WebServices().EnvioWebService();
    // An element that no known service uses, to show that the content is passed on without a check
    // of its root.
    e.XMLEnvio = "<qualquer " + QString::fromStdString(kNs) + "><a>1</a></qualquer>";
    e.SoapActionEnvio = "http://www.portalfiscal.inf.br/nfe/wsdl/Qualquer/acao";
    e.Versao = "1.23";
    // No address: refused before anything goes out.
    EXPECT_EQ(Mensagem([&] { e.Executar(); }), "URL não definida para: TNFeEnvioWebService");
    EXPECT_TRUE(srv_->Pedidos().empty());
    e.URLEnvio = srv_->Url("/ws/qualquer");
    srv_->ResponderEnvelope("<retQualquer><cStat>999</cStat></retQualquer>");
    // Status 999 still gives true: the sender hands the answer back without judging its status.
    ASSERT_TRUE(e.Executar());
    EXPECT_TRUE(e.RetWS().contains("<cStat>999</cStat>")) << e.RetWS().toStdString();
    // Taken as a copy, so it stays valid whatever the server records afterwards.
    const auto p = srv_->Pedidos().back();
    EXPECT_EQ(p.path, "/ws/qualquer");
    EXPECT_NE(p.soapAction.find("wsdl/Qualquer/acao"), std::string::npos) << p.soapAction;
    EXPECT_NE(p.body.find("<a>1</a>"), std::string::npos);
    // The component must be idle again after the call, or it would look busy to its user.
    EXPECT_EQ(nfe_.Status(), TStatusFxNFe::stIdle);
    // The reverse of the first refusal: the address is now set and only the action is missing, so
    // the message must name the service.
    e.SoapActionEnvio.clear();
    EXPECT_EQ(Mensagem([&] { e.Executar(); }), "Servico não definido para: TNFeEnvioWebService");
}

}  // namespace
}  // namespace dfe::nfe
