// The document list of the NF-e component: loading texts and files, signing an NF-e, an NFC-e
// (with its QR code) and a model-55 note printed as simplified type 2, validation against the
// official schema, signature verification (also by Debian's xmlsec1), saving, printing through a
// recording DANFE and mailing through a local SMTP server.

#include "dfe/nfe/core/notas_fiscais.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/danfe_gravador.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/smtp_sink.h"

namespace dfe::nfe {
namespace {

using testing::DANFEGravador;
using testing::PreencherNFCe;
using testing::PreencherNFe;

const char* kServicos =
    "[NFCe_SP_H]\n"
    "URL-QRCode_1.00=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode1\n"
    "URL-QRCode_2.00=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\n"
    "URL-ConsultaNFCe_2.00=https://www.homologacao.nfce.fazenda.sp.gov.br/consulta\n"
    "[NFe_SP_H]\n"
    "URL-QRCode_3.00=https://www.homologacao.nfe.fazenda.sp.gov.br/qrcode\n"
    "URL-ConsultaNFe_2.00=https://www.homologacao.nfe.fazenda.sp.gov.br/consulta\n";

// Created on first use and then shared, so the certificates used for signing and the CA file or
// folder used for trust come from the same authority.
dfe::testing::FabricaCertificados& Fabrica() {
    static dfe::testing::FabricaCertificados f;
    return f;
}

// Turns an action into a comparable text: the message of an EFxDFeException, or "(nada)" when
// nothing is thrown. Other exception types pass through and fail the test.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const EFxDFeException& e) {
        return e.Mensagem();
    }
    return QStringLiteral("(nada)");
}

// Cuts from the first "<tag" to its closing tag, both included, or gives an empty string when
// either is absent. The opening is matched by prefix so that attributes are allowed; a longer tag
// name with the same start would therefore match too if it came first. The 3 counts the "</" and
// ">" around the name.
QString Trecho(const QString& xml, const QString& tag) {
    const int i = xml.indexOf("<" + tag);
    const int f = xml.indexOf("</" + tag + ">", i);
    return i < 0 || f < 0 ? QString() : xml.mid(i, f + tag.size() + 3 - i);
}

class NotasFiscaisTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the configuration is touched, because the time-zone setting is global to
        // the process and TearDown has to put it back for the next test.
        anterior_ = platform::fxutil::TimeZoneConf::Global();
        ASSERT_TRUE(dir_.isValid());
        TConfiguracoesNFe& c = nfe_.Configuracoes();
        c.WebServices().Params = QString::fromLatin1(kServicos).split('\n');
        c.WebServices().TimeZoneModo = TTimeZoneModoDeteccao::tzPCN;
        c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
        // Saved documents go below the temporary folder and disappear with it.
        c.Arquivos().SetPathSalvar(dir_.filePath("salvar"));
        // The CSC and its identifier feed the NFC-e QR code; the identifier 1 shows up again in
        // the address the consumer-note test expects.
        c.Geral().SetIdCSC("1");
        c.Geral().SetCSC("CSC-TESTE");
        nfe_.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        nfe_.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        // Issued once per process and reused by each test's new component. The password given here
        // must stay equal to the one set in SetSenha below.
        static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
        nfe_.SSL().SetDadosPFX(pfx);
        nfe_.SSL().SetSenha("1234");
    }
    void TearDown() override { platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_); }

    // The returned reference points into the component's list. Tests keep it while adding further
    // notes, and take the texts they need before calling Clear.
    NotaFiscal& NovaNFe() {
        NotaFiscal& n = nfe_.NotasFiscais().Add();
        PreencherNFe(n.NFe());
        return n;
    }
    NotaFiscal& NovaNFCe() {
        NotaFiscal& n = nfe_.NotasFiscais().Add();
        PreencherNFCe(n.NFe());
        // Emptied so that a QR code found after signing can only have come from the signing
        // itself.
        n.NFe().infNFeSupl = TinfNFeSupl();
        return n;
    }

    // Debian's xmlsec1 on the document, trusting only the test CA.
    static bool XmlSecAceita(const QString& assinado, QString& saida) {
        const QString exe = QStandardPaths::findExecutable("xmlsec1");
        // A missing program counts as a refusal with its reason in saida, so the test fails
        // visibly instead of skipping the independent check.
        if (exe.isEmpty()) {
            saida = "xmlsec1 não instalado";
            return false;
        }
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("assinado.xml");
        dfe::testing::FabricaCertificados::Gravar(arquivo, assinado.toUtf8());
        QProcess p;
        // The signature refers to the note by "#" plus its Id. Without a DTD, xmlsec1 does not
        // know which attribute is an identifier, so it is told that Id of infNFe is one; otherwise
        // the reference could not be resolved.
        p.start(exe, {"--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe",
                      "--trusted-pem", Fabrica().CaFile(), arquivo});
        p.waitForFinished(60000);
        saida = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // The digest of the signature of a signed note.
    static QString Resumo(const QString& assinado) {
        const QString t = Trecho(assinado, "DigestValue");
        // Drops the 13 characters of "<DigestValue>" and the 14 of "</DigestValue>", which holds
        // while the tag carries no prefix or attributes. A text without a digest gives an empty
        // result.
        return t.mid(13, t.size() - 13 - 14);
    }
    // A processed document around a signed note; its protocol names `chave` and the digest
    // `digVal` (the note's own digest when null).
    static QString NfeProc(const QString& assinado, const QString& chave, const char* cStat,
                           const QString& digVal = QString()) {
        QString nfe = assinado;
        // An XML declaration may stand only at the very start of a document, so the note loses its
        // own before it is placed inside nfeProc. The rest of the signed text stays byte for byte,
        // as its signature requires.
        nfe.remove(QRegularExpression("^<\\?xml[^>]*\\?>"));
        return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + nfe +
               "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic>"
               "<chNFe>" +
               chave +
               "</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto><nProt>135260000000001"
               "</nProt><digVal>" +
               (digVal.isNull() ? Resumo(assinado) : digVal) + "</digVal><cStat>" + cStat +
               "</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>"
               "</nfeProc>";
    }

    // Declared before the component, so it is destroyed after it and the folder still exists while
    // the component goes away.
    QTemporaryDir dir_;
    TFxNFe nfe_;
    // The global time-zone setting found by SetUp, held for TearDown.
    platform::fxutil::TimeZoneConf anterior_;
};

TEST_F(NotasFiscaisTest, SignedNFeValidatesVerifiesAndIsSaved) {
    NotaFiscal& n = NovaNFe();
    n.Assinar();
    const QString xml = n.XMLAssinado();
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns="));
    // Signing leaves both texts equal, so a save or a stream written from XMLOriginal carries the
    // signature.
    EXPECT_EQ(n.XMLOriginal(), xml);
    // The model is brought up to date as well as the text: the reference, digest and certificate
    // can be read from it without loading the XML again.
    EXPECT_EQ(n.NFe().signature.URI, "#" + n.NFe().infNFe.ID);
    EXPECT_FALSE(n.NFe().signature.DigestValue.isEmpty());
    EXPECT_FALSE(n.NFe().signature.X509Certificate.isEmpty());
    // A model-55 note with an ordinary print type gets no supplement; the simplified type 2 case
    // is tested further down.
    EXPECT_TRUE(n.NFe().infNFeSupl.qrCode.isEmpty());
    EXPECT_NO_THROW(n.Validar());
    EXPECT_TRUE(n.VerificarAssinatura()) << n.ErroValidacao.toStdString();
    QString saida;
    EXPECT_TRUE(XmlSecAceita(xml, saida)) << saida.toStdString();
    // Saved under its key in the document folder.
    const QString arquivo = n.CalcularNomeArquivoCompleto();
    EXPECT_TRUE(arquivo.endsWith("/" + n.NumID() + "-nfe.xml")) << arquivo.toStdString();
    // Nothing here calls a save method: with saving left on, Assinar itself wrote the file.
    ASSERT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares the signed element alone, the part whose bytes must survive in the file.
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(Trecho(xml, "infNFe")));
}

TEST_F(NotasFiscaisTest, ConsumerNoteGetsItsQrCodeOutsideTheUntouchedSignedPart) {
    // The document model is a setting of the component, separate from the model written in the
    // note, so both have to say NFC-e.
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFCe);
    NotaFiscal& n = NovaNFCe();
    n.Assinar();
    const QString xml = n.XMLAssinado();
    const QString& qr = n.NFe().infNFeSupl.qrCode;
    // The fields after the key are QR version 2, environment 2 and CSC identifier 1. The hash that
    // follows depends on the CSC and is not compared here.
    EXPECT_TRUE(qr.startsWith(
        "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + n.NumID() + "|2|2|1|"))
        << qr.toStdString();
    EXPECT_EQ(n.NFe().infNFeSupl.urlChave,
              "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
    EXPECT_TRUE(xml.contains("<infNFeSupl><qrCode>")) << xml.toStdString();
    EXPECT_EQ(n.XMLOriginal(), xml);
    EXPECT_NO_THROW(n.Validar()) << n.ErroValidacaoCompleto.toStdString();
    // The supplement is added beside infNFe, outside the element the signature covers, so the
    // digest still matches after the QR code is in place.
    EXPECT_TRUE(n.VerificarAssinatura()) << n.ErroValidacao.toStdString();
    QString saida;
    EXPECT_TRUE(XmlSecAceita(xml, saida)) << saida.toStdString();

    // Signing again leaves one supplement.
    n.Assinar();
    EXPECT_EQ(n.XMLAssinado().count("<infNFeSupl>"), 1);

    // The supplement is written alone, to the bytes a whole writing of the note gives it.
    const auto suplemento = [](const QString& x) {
        const qsizetype ini = x.indexOf("<infNFeSupl>");
        const qsizetype fim = x.indexOf("</infNFeSupl>");
        // The 13 is the length of "</infNFeSupl>", so the closing tag is part of the comparison.
        return ini < 0 || fim < ini ? QString() : x.mid(ini, fim + 13 - ini);
    };
    // Copied before GerarXML writes the whole note anew from the model, so that the two
    // supplements compared come from separate writings.
    const QString assinado = n.XMLAssinado();
    EXPECT_FALSE(suplemento(assinado).isEmpty());
    EXPECT_EQ(suplemento(assinado).toStdString(), suplemento(n.GerarXML()).toStdString());

    // Before layout 4.00 there is no consultation address.
    NotaFiscal& antiga = NovaNFCe();
    antiga.NFe().infNFe.Versao = 3.10;
    nfe_.Configuracoes().Arquivos().Salvar = false;
    // Whether this old-layout note can be signed to the end does not matter here. The exception is
    // swallowed because the checks below look just at the supplement fields left in the model.
    try {
        antiga.Assinar();
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(antiga.NFe().infNFeSupl.qrCode.isEmpty());
    EXPECT_TRUE(antiga.NFe().infNFeSupl.urlChave.isEmpty());
}

TEST_F(NotasFiscaisTest, SimplifiedType2NFeGetsAVersion3QrCode) {
    NotaFiscal& n = NovaNFe();
    n.NFe().Ide.tpImp = TFxTipoImpressao::tiSimplificadoTipo2;
    n.Assinar();
    // The version 3 code carries the key, the version and environment 2, with no CSC identifier or
    // hash behind them, so the full text can be compared.
    EXPECT_EQ(n.NFe().infNFeSupl.qrCode,
              "https://www.homologacao.nfe.fazenda.sp.gov.br/qrcode?p=" + n.NumID() + "|3|2");
    EXPECT_EQ(n.NFe().infNFeSupl.urlChave,
              "https://www.homologacao.nfe.fazenda.sp.gov.br/consulta");
    // PL_010b lists print types 0 to 5 only: the authority's schema refuses type 6.
    QString saida;
    EXPECT_TRUE(XmlSecAceita(n.XMLAssinado(), saida)) << saida.toStdString();
}

TEST_F(NotasFiscaisTest, CertificateOfAnotherIssuerIsRefused) {
    // Pairs of certificate and issuer. The length of the issuer's number picks the wording: 14
    // digits are reported as CNPJ and 11 as CPF, whichever kind the certificate holds. Two CNPJs
    // match when their first eight digits agree, as 11222333000181 and 11222333000262 do.
    struct Caso {
        std::string cn;  // a CPF certificate carries the CPF in its other-name field
        QString emitente;
        QString mensagem;  // empty: accepted
    } casos[] = {
        {"EMPRESA TESTE LTDA:11222333000181", "11222333000181", ""},
        {"EMPRESA TESTE LTDA:11222333000181", "11222333000262", ""},  // same root
        {"EMPRESA TESTE LTDA:11222333000181", "12345678000195",
         "O CNPJ do Documento é diferente do CNPJ do Certificado Digital"},
        {"EMPRESA TESTE LTDA:11222333000181", "12345678909",
         "O CPF do Documento é diferente do CPF do Certificado Digital"},
        {"FULANO DE TAL", "12345678909", ""},
        {"FULANO DE TAL", "98765432100",
         "O CPF do Documento é diferente do CPF do Certificado Digital"},
        {"FULANO DE TAL", "11222333000181",
         "O CNPJ do Documento é diferente do CNPJ do Certificado Digital"},
    };
    for (const Caso& c : casos) {
        // A new component for each pair, so that no certificate or note is carried over from the
        // previous one. It has no schema folder, as signing does not need the schemas.
        TFxNFe outro;
        outro.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        outro.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        // For the personal certificate the number is not in the common name. It is the last eleven
        // digits of the other-name field, after eight digits of birth date: 01011990 followed by
        // 12345678909.
        dfe::testing::PedidoCertificado p;
        p.commonName = c.cn;
        if (c.cn == "FULANO DE TAL")
            p.outroNomeCPF = "0101199012345678909";
        outro.SSL().SetDadosPFX(Fabrica().Gerar(p, "1").pfx);
        outro.SSL().SetSenha("1");
        outro.Configuracoes().Arquivos().Salvar = false;
        NotaFiscal& n = outro.NotasFiscais().Add();
        PreencherNFe(n.NFe());
        // Set after the example data has been filled in, which would otherwise overwrite it.
        n.NFe().Emit.CNPJCPF = c.emitente;
        const QString msg = Mensagem([&] { n.Assinar(); });
        if (c.mensagem.isEmpty())
            EXPECT_EQ(msg, "(nada)") << c.cn << " " << c.emitente.toStdString();
        else
            EXPECT_EQ(msg, c.mensagem) << c.cn << " " << c.emitente.toStdString();
    }
}

TEST_F(NotasFiscaisTest, ValidationMessagesFollowTheSchemaSwitch) {
    NotaFiscal& n = NovaNFe();
    n.Assinar();
    QString quebrado = n.XMLAssinado();
    // An empty natOp breaks the schema rule. The search text must match the example note exactly;
    // if it were not found, the text would stay valid and the expected failure would not occur.
    quebrado.replace("<natOp>VENDA DE MERCADORIA</natOp>", "<natOp></natOp>");
    // Replaces the text while the item may still hold the tree from signing. Validar has to notice
    // that the tree no longer stands for this text and check the new one.
    n.SetXMLAssinado(quebrado);
    n.Alertas = "ALERTA 1";
    nfe_.Configuracoes().Geral().ExibirErroSchema = true;
    const QString completo = Mensagem([&] { n.Validar(); });
    // The short message names the note by its number, 10 in the example data, and appends the
    // alerts on a line of their own. The schema's details go into ErroValidacaoCompleto.
    EXPECT_EQ(n.ErroValidacao, "Falha na validação dos dados da nota: 10\r\nALERTA 1");
    EXPECT_EQ(completo, n.ErroValidacaoCompleto);
    EXPECT_TRUE(completo.startsWith(n.ErroValidacao + "\r\n"));
    EXPECT_TRUE(completo.contains("natOp")) << completo.toStdString();
    EXPECT_EQ(n.XMLAssinado(), quebrado);  // a failed validation keeps the text

    // The switch decides which of the two texts the exception carries: the complete one when on,
    // the short one when off.
    nfe_.Configuracoes().Geral().ExibirErroSchema = false;
    EXPECT_EQ(Mensagem([&] { n.Validar(); }), n.ErroValidacao);

    // Well-formed XML without an NFe element has nothing to validate, which is reported as its own
    // reason instead of a schema error.
    n.SetXMLAssinado("<?xml version=\"1.0\"?><outro/>");
    Mensagem([&] { n.Validar(); });
    EXPECT_EQ(n.ErroValidacaoCompleto, n.ErroValidacao + "\r\nNFe não encontrada no XML");
    // Signature verification answers false where Validar throws. It reuses ErroValidacao for its
    // message, and there the alerts are not appended.
    EXPECT_FALSE(n.VerificarAssinatura());
    EXPECT_EQ(n.ErroValidacao,
              "Falha na validação da assinatura da nota: 10\r\nNFe não encontrada no XML");
}

// Signing takes the writer's tree as it stands, without writing its text first; the bytes
// must be those of signing the text (a before-signing hook that changes nothing sends the
// signature through the text), also over the first signature, and validation must answer
// as the text's does.
struct CasoAssinatura {
    // Becomes part of the test's name through the generator below, so it may hold letters, digits
    // and underscores but no spaces.
    const char* nome;
    bool nfce;
    // Changes the filled example note before the first signing.
    std::function<void(TNFe&)> ajustar;
};

class AssinaturaSemTexto : public NotasFiscaisTest,
                           public ::testing::WithParamInterface<CasoAssinatura> {};

TEST_P(AssinaturaSemTexto, GivesTheBytesAndTheValidationOfTheWrittenText) {
    NotaFiscal& n = GetParam().nfce ? NovaNFCe() : NovaNFe();
    GetParam().ajustar(n.NFe());
    const auto assinar = [&] {
        const QString erro = Mensagem([&] { n.Assinar(); });
        // A refused signing is turned into text too, with the message and XMLOriginal, so a case
        // that cannot be signed is still compared between the two routes.
        return erro == "(nada)" ? n.XMLAssinado() : "erro: " + erro + " " + n.XMLOriginal();
    };
    // Joins the thrown message and the stored one, so a difference in either shows up.
    const auto validar = [&] { return Mensagem([&] { n.Validar(); }) + n.ErroValidacaoCompleto; };
    // The order matters: the first signing starts from an unsigned note, the second runs over an
    // existing signature, and the hook is installed only afterwards so that neither of them takes
    // the route through the text.
    const QString primeira = assinar();
    const QString validacao = validar();
    const QString segunda = assinar();
    nfe_.SSL().AntesDeAssinar = [](QString&, const QString&, const QString&, const QString&,
                                   const QString&, const QString&) {};
    const QString peloTexto = assinar();
    EXPECT_EQ(primeira.toStdString(), peloTexto.toStdString());
    EXPECT_EQ(segunda.toStdString(), peloTexto.toStdString());
    // By now the note was signed through the text, so this validation is the reference for the one
    // made after the first signing.
    EXPECT_EQ(validacao.toStdString(), validar().toStdString());
}

// The cases reach the places where a tree and its written text could part ways: the QR supplement,
// escaped characters, line breaks, a document the schema refuses because natOp is empty, and
// character 1, which XML 1.0 does not allow.
INSTANTIATE_TEST_SUITE_P(
    Casos, AssinaturaSemTexto,
    ::testing::Values(
        CasoAssinatura{"NFe", false, [](TNFe&) {}},
        CasoAssinatura{"NFCeWithQrCode", true, [](TNFe&) {}},
        CasoAssinatura{"TextsToEscapeAndLineBreaks", false,
                       [](TNFe& n) {
                           // Mixes a lone line feed with a carriage return plus line feed, since
                           // XML parsers normalise line ends when a text is read back and a tree
                           // built in memory has not been through that step.
                           n.InfAdic.infCpl =
                               QString::fromUtf8("A & B <C> \"D\" ação\nLINHA 2\r\nLINHA 3");
                           n.Det.Items(0).Prod.xProd = "CAMISETA & BONE";
                       }},
        CasoAssinatura{"RefusedBySchema", false, [](TNFe& n) { n.Ide.natOp.clear(); }},
        CasoAssinatura{"ControlCharacter", false,
                       [](TNFe& n) { n.InfAdic.infCpl = QString("A") + QChar(1) + "B"; }}),
    [](const ::testing::TestParamInfo<CasoAssinatura>& i) { return std::string(i.param.nome); });

TEST_F(NotasFiscaisTest, ListVerificationChecksEveryNoteAfterAFailure) {
    QString erros;
    // An empty list counts as a failure, with its own message, rather than as nothing to object
    // to.
    EXPECT_FALSE(nfe_.NotasFiscais().VerificarAssinatura(erros));
    EXPECT_EQ(erros, "Nenhuma NFe carregada");
    nfe_.Configuracoes().Arquivos().Salvar = false;
    for (int i = 0; i < 3; ++i) {
        NotaFiscal& n = NovaNFe();
        n.NFe().Ide.nNF = 10 + i;
    }
    nfe_.NotasFiscais().Assinar();
    for (int i : {0, 2}) {
        NotaFiscal& n = nfe_.NotasFiscais().Items(i);
        // Edits the signed text and leaves the model alone, so the digest of notes 10 and 12 no
        // longer matches while note 11 stays intact.
        n.SetXMLAssinado(QString(n.XMLAssinado()).replace("CAMISETA", "CAMISA"));
    }
    EXPECT_FALSE(nfe_.NotasFiscais().VerificarAssinatura(erros));
    // The message left by the empty-list call is gone: erros starts afresh on each run and then
    // gathers one entry per failed note.
    EXPECT_TRUE(erros.startsWith("Falha na validação da assinatura da nota: 10\r\n"));
    EXPECT_TRUE(erros.contains("Falha na validação da assinatura da nota: 12\r\n"));
    EXPECT_FALSE(erros.contains("nota: 11"));
    EXPECT_TRUE(nfe_.NotasFiscais().Items(1).VerificarAssinatura());
}

TEST_F(NotasFiscaisTest, LoadingTextsAndFiles) {
    nfe_.Configuracoes().Arquivos().Salvar = false;
    NotaFiscal& a = NovaNFe();
    a.Assinar();
    NotaFiscal& b = NovaNFe();
    b.NFe().Ide.nNF = 11;
    b.Assinar();
    // Built before Clear, which removes the notes a and b refer to. Status 100 makes the first
    // document confirmed and 101 the second cancelled.
    const QString procA = NfeProc(a.XMLAssinado(), a.NumID(), "100");
    const QString procB = NfeProc(b.XMLAssinado(), b.NumID(), "101");
    const QString nfeA = QString(a.XMLAssinado()).remove(QRegularExpression("^<\\?xml[^>]*\\?>"));
    const QString nfeB = QString(b.XMLAssinado()).remove(QRegularExpression("^<\\?xml[^>]*\\?>"));

    TNotasFiscais& lista = nfe_.NotasFiscais();
    lista.Clear();
    // Two processed documents back to back, with a byte-order mark and a declaration.
    EXPECT_TRUE(lista.LoadFromString(QChar(0xFEFF) +
                                     QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                                     procA + "\r\n" + procB));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Items(0).NFe().Ide.nNF, 10);
    EXPECT_TRUE(lista.Items(0).Confirmada());
    EXPECT_EQ(lista.Items(0).Msg(), "Autorizado o uso da NF-e");
    EXPECT_TRUE(lista.Items(1).Cancelada());
    // The whole processed document is kept as the signed text, protocol included, and the
    // signature is still found and verified inside the wrapper.
    EXPECT_TRUE(lista.Items(0).XMLAssinado().contains("<protNFe"));
    EXPECT_TRUE(lista.Items(0).VerificarAssinatura()) << lista.Items(0).ErroValidacao.toStdString();

    // Two bare notes; a signed one loaded with generation keeps its text.
    lista.Clear();
    EXPECT_TRUE(lista.LoadFromString(nfeA + nfeB, true));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Items(1).NFe().Ide.nNF, 11);
    // Ends with the exact loaded bytes, with only a declaration put in front. Writing the note
    // again from the model could alter them and break the signature.
    EXPECT_TRUE(lista.Items(1).XMLOriginal().endsWith(nfeB));
    EXPECT_TRUE(lista.Items(1).VerificarAssinatura());

    // Nothing to load: false unless items were there already.
    EXPECT_TRUE(lista.LoadFromString("<outro/>"));
    lista.Clear();
    EXPECT_FALSE(lista.LoadFromString("<NFe><infNFe/>"));
    EXPECT_EQ(lista.Count(), 0);

    // A file without declaration reads as UTF-8; one declared ISO-8859-1 as Latin-1.
    QString semAssinatura = nfeA;
    // The signature is taken out because the issuer's name is changed next. The accented letters
    // exist in both encodings but have different bytes in each.
    semAssinatura.remove(QRegularExpression("<Signature.*</Signature>"));
    semAssinatura.replace("EMPRESA TESTE LTDA", "AÇÚCAR &amp; CIA");
    const QString utf8 = dir_.filePath("utf8.xml");
    const QString latin = dir_.filePath("latin.xml");
    dfe::testing::FabricaCertificados::Gravar(utf8, semAssinatura.toUtf8());
    dfe::testing::FabricaCertificados::Gravar(
        latin,
        QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + semAssinatura.toLatin1());
    for (const QString& arquivo : {utf8, latin}) {
        lista.Clear();
        ASSERT_TRUE(lista.LoadFromFile(arquivo)) << arquivo.toStdString();
        EXPECT_EQ(lista.Items(0).NFe().Emit.xNome, "AÇÚCAR & CIA") << arquivo.toStdString();
        EXPECT_EQ(lista.Items(0).NomeArq, arquivo);
        // The kept text is declared UTF-8 even when it came from the Latin-1 file; a declaration
        // left as ISO-8859-1 would contradict the bytes written later.
        EXPECT_TRUE(lista.Items(0).XMLOriginal().startsWith(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe"));
    }
    // Streams carry the UTF-8 bytes.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    lista.Items(0).GravarStream(stream);
    // C3 87 and C3 9A are the UTF-8 bytes of the two accented letters. The literal is split
    // because the C and A that follow are hexadecimal digits and would be read as part of the last
    // escape.
    EXPECT_TRUE(
        stream.data().contains("A\xC3\x87\xC3\x9A"
                               "CAR &amp; CIA"));
    lista.Clear();
    // The stream is not rewound between writing and reading, so the two calls have to agree on the
    // position without the caller's help.
    EXPECT_TRUE(lista.LoadFromStream(stream));
    EXPECT_EQ(lista.Items(0).NFe().Emit.xNome, "AÇÚCAR & CIA");

    EXPECT_EQ(Mensagem([&] { lista.LoadFromFile(dir_.filePath("nada.xml")); }),
              "Arquivo: " + dir_.filePath("nada.xml") + " não encontrado.");
}

TEST_F(NotasFiscaisTest, ExternalCheckKeepsAProtocolOnlyAsTheNotesOwn) {
    nfe_.Configuracoes().Arquivos().Salvar = false;
    // A certificate valid at the example's emission date, from an authority the installation
    // trusts.
    static const QByteArray pfx = [] {
        dfe::testing::PedidoCertificado p;
        // Validity starts 3650 days back, about ten years, because the external check compares the
        // certificate with the note's emission date and not with today.
        p.inicioDias = -3650;
        return Fabrica().Gerar(p, "1234").pfx;
    }();
    // Replaces the certificate from SetUp. The password set there still applies, which is why this
    // one is also issued with "1234".
    nfe_.SSL().SetDadosPFX(pfx);
    nfe_.SSL().Confianca().SetPastaAdicional(Fabrica().Pasta());
    NotaFiscal& n = NovaNFe();
    n.Assinar();
    const QString assinado = n.XMLAssinado();
    const QString chave = n.NumID();
    const QString digest = Resumo(assinado);
    ASSERT_FALSE(digest.isEmpty());
    // A key of the same length that differs just in its first two digits.
    const QString outraChave = "43" + chave.mid(2);
    // Key and digest are varied separately and together, so that neither match alone is enough.
    // The last case passes an empty string, which is not null, so NfeProc writes an empty digVal
    // instead of filling in the note's own digest.
    const struct {
        const char* nome;
        QString chave, digVal;
        bool aceito;
    } kCasos[] = {
        {"o proprio", chave, digest, true},
        {"outra chave e outro resumo", outraChave, "b3V0cm8=", false},
        {"outra chave", outraChave, digest, false},
        {"outro resumo", chave, "b3V0cm8=", false},
        {"sem resumo", chave, "", false},
    };
    TNotasFiscais& lista = nfe_.NotasFiscais();
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        lista.Clear();
        ASSERT_TRUE(lista.LoadFromString(NfeProc(assinado, c.chave, "100", c.digVal)));
        ASSERT_EQ(lista.Count(), 1);
        QString erros;
        EXPECT_EQ(lista.VerificarAssinaturaExterna(erros), c.aceito) << erros.toStdString();
        EXPECT_EQ(erros, c.aceito ? QString()
                                  : QString("Falha na validação da assinatura da nota: 10\r\n"
                                            "O protocolo do XML não pertence a esta NF-e (chave "
                                            "ou resumo diferentes)\r\n"));
        // The note's own check says the same; its signature alone still verifies.
        EXPECT_EQ(lista.Items(0).VerificarAssinaturaExterna(), c.aceito);
        // The protocol lies outside the signed infNFe, so a foreign one leaves the signature
        // intact. That is why the external check has to compare key and digest itself.
        EXPECT_TRUE(lista.Items(0).VerificarAssinatura());
    }
    // A bare note claims no protocol, and passes.
    lista.Clear();
    ASSERT_TRUE(lista.LoadFromString(assinado));
    QString erros;
    EXPECT_TRUE(lista.VerificarAssinaturaExterna(erros)) << erros.toStdString();
}

TEST_F(NotasFiscaisTest, SavingRules) {
    TArquivosConfNFe& arq = nfe_.Configuracoes().Arquivos();
    arq.SalvarApenasNFeProcessadas = true;
    NotaFiscal& n = NovaNFe();
    n.Assinar();
    // A note that was just signed has no protocol yet, so with this switch on the automatic save
    // leaves it out. The explicit GravarXML below still writes it.
    EXPECT_FALSE(QFile::exists(n.CalcularNomeArquivoCompleto()));  // signing saved nothing

    // A name with a folder ignores the given folder; a bare name goes into the given one.
    const QString outra = dir_.filePath("outra/x.xml");
    EXPECT_EQ(n.CalcularNomeArquivoCompleto(outra, dir_.filePath("ignorada")), outra);
    EXPECT_EQ(n.CalcularNomeArquivoCompleto("x.xml", dir_.path()), dir_.filePath("x.xml"));
    QDir().mkpath(dir_.filePath("g"));
    // An empty name falls back to the key plus "-nfe.xml" inside the given folder, and NomeArq
    // then holds the full path.
    ASSERT_TRUE(n.GravarXML("", dir_.filePath("g")));
    EXPECT_EQ(n.NomeArq, dir_.filePath("g/" + n.NumID() + "-nfe.xml"));
    EXPECT_TRUE(QFile::exists(n.NomeArq));

    // No key, or an Id that is not a key (a loaded file may carry anything), gives no name.
    for (const QString& id : {QString(), QStringLiteral("NFe12/../../../../etc/passwd"),
                              QStringLiteral("NFe") + QString(43, '1')}) {
        // The Ids tried are an empty one, one that begins with digits but goes on with path
        // characters, and 43 ones, a digit short of the 44 of a key. Length and characters are
        // both checked before a file name is built.
        n.NFe().infNFe.ID = id;
        EXPECT_EQ(Mensagem([&] { n.CalcularNomeArquivoCompleto(); }),
                  "ID Inválido. Impossível Salvar XML")
            << id.toStdString();
    }

    // The list's text layout: nothing for an empty list.
    TFxNFe vazio;
    EXPECT_FALSE(vazio.NotasFiscais().GravarTXT(dir_.filePath("n.txt")));
    EXPECT_TRUE(nfe_.NotasFiscais().GravarTXT(dir_.filePath("n.txt")));
    QFile txt(dir_.filePath("n.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // The list holds one note and GerarTXT returns an empty text, so the header with the count is
    // the whole file. The unusable Id left by the loop above does not matter here.
    EXPECT_EQ(txt.readAll(), "NOTA FISCAL|1");
}

TEST_F(NotasFiscaisTest, PrintingGoesThroughTheLinkedDanfe) {
    nfe_.Configuracoes().Arquivos().Salvar = false;
    NotaFiscal& a = NovaNFe();
    NotaFiscal& b = NovaNFe();
    EXPECT_EQ(Mensagem([&] { a.Imprimir(); }), "Componente DANFe não associado.");
    EXPECT_EQ(Mensagem([&] { nfe_.NotasFiscais().Imprimir(); }), "Componente DANFE não associado.");
    // The component named in the message follows the configured document model, not the note,
    // which is still an NF-e here.
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFCe);
    EXPECT_EQ(Mensagem([&] { a.ImprimirPDF(); }), "Componente DANFCe não associado.");
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFe);

    DANFEGravador danfe;
    nfe_.SetDANFE(&danfe);
    a.Imprimir();
    b.ImprimirPDF();
    // Printing a single note tells the report which item to show: b is the second in the list, so
    // index 1. With an offset of 1 below, the same note gives 2.
    EXPECT_EQ(danfe.IndiceNaUltimaChamada, 1);
    danfe.Deslocamento = 1;  // a report class that counts from 1
    b.ImprimirPDF();
    EXPECT_EQ(danfe.IndiceNaUltimaChamada, 2);
    QBuffer pdf;
    pdf.open(QIODevice::ReadWrite);
    // Old content in the stream must be gone afterwards; the comparison below is with the complete
    // PDF text.
    pdf.write("lixo");
    EXPECT_TRUE(a.ImprimirPDF(pdf));
    EXPECT_EQ(pdf.data(), "%PDF-1.4\n");
    TNotasFiscais& l = nfe_.NotasFiscais();
    l.Imprimir();
    l.ImprimirCancelado();
    l.ImprimirResumido();
    l.ImprimirPDF();
    l.ImprimirPDF(pdf);
    l.ImprimirResumidoPDF();
    l.ImprimirResumidoPDF(pdf);
    nfe_.ImprimirEvento();
    nfe_.ImprimirEventoPDF();
    nfe_.ImprimirInutilizacao();
    nfe_.ImprimirInutilizacaoPDF();
    // The recorded calls show that each method reaches its own report routine in order, with the
    // single note, the list or the stream variant kept apart. The event and void-number prints of
    // the component pass through the same object.
    EXPECT_EQ(
        danfe.Chamadas,
        (QStringList{"ImprimirDANFE(nota)", "ImprimirDANFEPDF(nota)", "ImprimirDANFEPDF(nota)",
                     "ImprimirDANFEPDF(stream)(nota)", "ImprimirDANFE(lista)",
                     "ImprimirDANFECancelado(lista)", "ImprimirDANFEResumido(lista)",
                     "ImprimirDANFEPDF(lista)", "ImprimirDANFEPDF(stream)(lista)",
                     "ImprimirDANFEResumidoPDF(lista)", "ImprimirDANFEResumidoPDF(stream)(lista)",
                     "ImprimirEVENTO(lista)", "ImprimirEVENTOPDF(lista)",
                     "ImprimirINUTILIZACAO(lista)", "ImprimirINUTILIZACAOPDF(lista)"}));
}

TEST_F(NotasFiscaisTest, MailCarriesTheXmlUnderItsKeyAndThePdf) {
    nfe_.Configuracoes().Arquivos().Salvar = false;
    NotaFiscal& n = NovaNFe();
    n.Assinar();
    EXPECT_EQ(Mensagem([&] { n.EnviarEmail("cliente@example.com", "NF-e"); }),
              "Componente DIZeVavi não associado");

    platform::net::testing::SmtpSink sink({});
    platform::net::SmtpSettings s;
    s.port = sink.port();
    s.timeoutMs = 5000;
    // One attempt, so the failing send at the end is reported without retries.
    s.attempts = 1;
    platform::net::SmtpMailer mail(s);
    mail.message().from = {"nfe@empresa.com.br", "Empresa"};
    nfe_.MAIL = &mail;
    DANFEGravador danfe;
    // The recorder writes its PDF here, where the test can check whether the file remains.
    danfe.PastaPDF = dir_.path();
    nfe_.SetDANFE(&danfe);

    // The last argument says the saved PDF is not to be kept after sending.
    n.EnviarEmail("cliente@example.com", "NF-e", {"Segue a nota."}, true, {}, {}, {}, false);
    ASSERT_EQ(sink.sessions().size(), 1);
    const QByteArray dados = sink.sessions().at(0).data;
    // The XML is attached under the note's key even though saving to disk is off.
    EXPECT_TRUE(dados.contains(n.NumID().toLatin1() + "-nfe.xml"));
    EXPECT_TRUE(dados.contains("danfe-1.pdf"));
    EXPECT_FALSE(QFile::exists(danfe.ArquivoPDF));  // removed unless kept
    EXPECT_EQ(nfe_.Status(), TStatusFxNFe::stIdle);

    n.EnviarEmail("cliente@example.com", "NF-e", {}, true, {}, {}, {}, true);
    // The previous send removed its PDF, so a file found now was made and kept by this one.
    EXPECT_TRUE(QFile::exists(danfe.ArquivoPDF));

    // A failed send still removes the PDF and leaves the status idle.
    s.port = 1;
    mail.setSettings(s);
    EXPECT_THROW(n.EnviarEmail("cliente@example.com", "NF-e", {}, true, {}, {}, {}, false),
                 std::exception);
    EXPECT_FALSE(QFile::exists(danfe.ArquivoPDF));
    EXPECT_EQ(nfe_.Status(), TStatusFxNFe::stIdle);
    // The mailer is local to this test while the component lives in the fixture and outlives it,
    // so the pointer is cleared before the mailer goes away.
    nfe_.MAIL = nullptr;
}

}  // namespace
}  // namespace dfe::nfe
