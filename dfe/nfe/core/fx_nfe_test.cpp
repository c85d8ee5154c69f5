// The NF-e component: its links and status, the status-code and schema rules, the NFC-e QR code
// in its three versions (hashes recomputed with OpenSSL, the version-3 signature checked with
// the certificate's public key) and the contingency key.

#include "dfe/nfe/core/fx_nfe.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>

#include <QDate>
#include <QTemporaryDir>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/testing/danfe_gravador.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"

namespace dfe::nfe {
namespace {

using testing::C;
using testing::DANFEGravador;
using testing::Dia;

// The services table of the tests: QR-code and consultation addresses of a fake authority.
const char* kServicos =
    "[NFCe_SP_H]\n"
    "URL-QRCode_1.00=https://nfce.sp.teste/qrcode\n"
    "URL-QRCode_2.00=https://nfce.sp.teste/qrcode?p=\n"
    "URL-QRCode_3.00=https://nfce.sp.teste/qr3\n"
    "URL-ConsultaNFCe_2.00=https://nfce.sp.teste/consulta\n"
    "[NFCe_RS_H]\n"
    "URL-QRCode_1.00=https://nfce.rs.teste/qrcode?modo=1\n"
    "URL-QRCode_2.00=https://nfce.rs.teste/qrcode\n"
    "URL-QRCode_3.00=https://nfce.rs.teste/qr3?p=\n"
    "[NFCe_PR_H]\n"
    "URL-QRCode_2.00=https://nfce.pr.teste/qrcode?p=\n"
    "[NFe_SP_H]\n"
    "URL-QRCode_3.00=https://nfe.sp.teste/qr3\n"
    "URL-ConsultaNFe_3.00=https://nfe.sp.teste/consulta\n";

// A function-local static builds the factory on the first call and keeps it for the whole test
// program, so the tests share one instance.
dfe::testing::FabricaCertificados& Fabrica() {
    static dfe::testing::FabricaCertificados f;
    return f;
}

// Recomputes the hash directly with OpenSSL, apart from the component under test. The result is 40
// hexadecimal digits in upper case, and the case matters because the QR-code tests compare whole
// strings.
QString Sha1Hex(const QByteArray& dados) {
    unsigned char d[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(dados.constData()),
         static_cast<size_t>(dados.size()), d);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(d), SHA_DIGEST_LENGTH).toHex().toUpper());
}

// Gives each test a fresh component with a fake services table, a temporary save folder and a
// generated certificate. Members are destroyed in reverse order, so the component goes before the
// folder it may write to.
class ComponenteNFe : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the first assertion: googletest runs TearDown even when SetUp stops on a
        // fatal failure, and TearDown would otherwise install a zone configuration that was never
        // read.
        anterior_ = platform::fxutil::TimeZoneConf::Global();
        ASSERT_TRUE(dir_.isValid());
        TConfiguracoesNFe& c = nfe_.Configuracoes();
        // The table is handed over as one entry per line, in the INI form of section and
        // key=value. Lookups in these tests are answered from it, so an expected address must
        // match a row of kServicos.
        c.WebServices().Params = QString::fromLatin1(kServicos).split('\n');
        c.WebServices().TimeZoneModo = TTimeZoneModoDeteccao::tzPCN;
        // The path names the older schema folder only. The file-name test expects most files from
        // the sibling folder NFe-PL010b, which the component has to find by itself starting from
        // here.
        c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
        c.Arquivos().SetPathSalvar(dir_.path());
        nfe_.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        nfe_.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        // The static makes the certificate once per process, not once per test. It also outlives
        // every fixture, so the pointer kept in cert_ stays valid.
        static const dfe::testing::CertificadoGerado cert = Fabrica().Gerar({}, "1234");
        cert_ = &cert;
        nfe_.SSL().SetDadosPFX(cert.pfx);
        nfe_.SSL().SetSenha("1234");
        // Comes after the detection mode is set. The version-1 QR-code text carries the offset
        // -03:00, so its expected value depends on the zone in force.
        nfe_.AplicarTimeZone();
    }
    // The zone configuration is global to the process; without this step a test would leave its
    // own setting to whichever test runs next.
    void TearDown() override { platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_); }

    QTemporaryDir dir_;
    TFxNFe nfe_;
    // Not owned. The version-3 test needs its PEM text to verify a signature with the public key.
    const dfe::testing::CertificadoGerado* cert_ = nullptr;
    platform::fxutil::TimeZoneConf anterior_;
};

TEST_F(ComponenteNFe, DanfeIsLinkedWithoutOwnershipAndUnlinkedWhenEitherGoesAway) {
    // Held by a unique_ptr so that the test can choose the moment of destruction, further down.
    auto danfe = std::make_unique<DANFEGravador>();
    nfe_.SetDANFE(danfe.get());
    // Linking works in both directions: SetDANFE stores the pointer in the component and also sets
    // the back-link in the print component.
    EXPECT_EQ(danfe->FxNFe(), &nfe_);
    // A new document takes the DANFE's print type.
    danfe->SetTipoDANFE(TFxTipoImpressao::tiPaisagem);
    EXPECT_EQ(nfe_.NotasFiscais().Add().NFe().Ide.tpImp, TFxTipoImpressao::tiPaisagem);

    DANFEGravador outro;
    nfe_.SetDANFE(&outro);
    // Replacing the link must clear the old back-link, or the first print component would still
    // refer to a component that no longer knows it.
    EXPECT_EQ(danfe->FxNFe(), nullptr);
    EXPECT_EQ(outro.FxNFe(), &nfe_);
    nfe_.SetDANFE(danfe.get());
    // The dying print component has to tell the component through Notification. Otherwise DANFE()
    // would return a dangling pointer instead of null, and the print call below would use it
    // instead of throwing.
    danfe.reset();  // the DANFE goes away first
    EXPECT_EQ(nfe_.DANFE(), nullptr);
    EXPECT_THROW(nfe_.ImprimirEvento(), EFxNFeException);

    // A component that goes away first clears the back-link.
    DANFEGravador sobrevivente;
    {
        // The inner block ends the component's life while the print component is still alive, the
        // reverse of the case above.
        TFxNFe temporario;
        temporario.SetDANFE(&sobrevivente);
    }
    EXPECT_EQ(sobrevivente.FxNFe(), nullptr);
}

TEST_F(ComponenteNFe, StatusChangeFiresOncePerChangeAndMailLeavesItIdleOnFailure) {
    // Records the status as the handler sees it, which shows that the new value is already stored
    // when OnStatusChange fires.
    std::vector<TStatusFxNFe> vistos;
    nfe_.OnStatusChange = [&](TFxNFe& c) { vistos.push_back(c.Status()); };
    nfe_.SetStatus(TStatusFxNFe::stNFeConsulta);
    // Setting the value already held must not fire the handler, so three calls leave two entries.
    nfe_.SetStatus(TStatusFxNFe::stNFeConsulta);
    nfe_.SetStatus(TStatusFxNFe::stIdle);
    EXPECT_EQ(vistos,
              (std::vector<TStatusFxNFe>{TStatusFxNFe::stNFeConsulta, TStatusFxNFe::stIdle}));
    // Emptied so that the last comparison covers the mail attempt alone: one change to stNFeEmail
    // and one back to stIdle, although the send throws.
    vistos.clear();
    // No mail component: the send fails and the status still returns to idle.
    EXPECT_THROW(nfe_.EnviarEmail("a@b.com", "assunto"), EFxDFeException);
    EXPECT_EQ(nfe_.Status(), TStatusFxNFe::stIdle);
    EXPECT_EQ(vistos, (std::vector<TStatusFxNFe>{TStatusFxNFe::stNFeEmail, TStatusFxNFe::stIdle}));
}

TEST_F(ComponenteNFe, StatusCodesAndAuthorisationRule) {
    for (int c : {100, 120, 150}) {
        EXPECT_TRUE(TFxNFe::CstatConfirmada(c)) << c;
        EXPECT_TRUE(TFxNFe::CstatProcessado(c)) << c;
    }
    for (int c : {101, 135, 151, 155})
        EXPECT_TRUE(TFxNFe::CstatCancelada(c)) << c;
    // These codes must fail both tests. CstatProcessado is left out of the check, so nothing is
    // settled here about its answer for codes such as 110 or 301.
    for (int c : {0, 103, 104, 105, 110, 204, 301}) {
        EXPECT_FALSE(TFxNFe::CstatConfirmada(c) || TFxNFe::CstatCancelada(c)) << c;
    }
    // In these rows the state changes the answer only for model moNFCe in layout 3.10: code 13
    // gives false and 35 gives true. With layout 4.00 the same state 13 gives true, and for moNFe
    // the layout alone decides.
    struct Caso {
        TVersaoDF versao;
        TModeloDF modelo;
        int uf;
        bool esperado;
    } casos[] = {
        {TVersaoDF::ve200, TModeloDF::moNFe, 35, false},
        {TVersaoDF::ve300, TModeloDF::moNFe, 35, false},
        {TVersaoDF::ve310, TModeloDF::moNFe, 13, true},
        {TVersaoDF::ve400, TModeloDF::moNFe, 35, true},
        {TVersaoDF::ve310, TModeloDF::moNFCe, 13, false},
        {TVersaoDF::ve310, TModeloDF::moNFCe, 35, true},
        {TVersaoDF::ve400, TModeloDF::moNFCe, 13, true},
        {TVersaoDF::ve200, TModeloDF::moNFCe, 35, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TFxNFe::EhAutorizacao(c.versao, c.modelo, c.uf), c.esperado)
            << static_cast<int>(c.versao) << " " << static_cast<int>(c.modelo) << " " << c.uf;
}

TEST_F(ComponenteNFe, SchemaIdentificationAndFileNames) {
    // The blanks around the event code are deliberate: identification has to trim the text of
    // tpEvento before comparing it.
    const auto evento = [](const char* tipo) {
        return QStringLiteral(
                   "<envEvento><evento><infEvento Id=\"x\"><tpEvento> %1 "
                   "</tpEvento></infEvento></evento></envEvento>")
            .arg(QLatin1String(tipo));
    };
    EXPECT_EQ(TFxNFe::IdentificaSchema("<NFe><infNFe Id=\"a\"/></NFe>"), TSchemaNFe::schNfe);
    EXPECT_EQ(TFxNFe::IdentificaSchema("<cancNFe><infCanc/></cancNFe>"), TSchemaNFe::schcancNFe);
    EXPECT_EQ(TFxNFe::IdentificaSchema("<inutNFe><infInut/></inutNFe>"), TSchemaNFe::schInutNFe);
    EXPECT_EQ(TFxNFe::IdentificaSchema(evento("110111")), TSchemaNFe::schEnvEventoCancNFe);
    for (const char* t : {"210200", "210210", "210220", "210240"})
        EXPECT_EQ(TFxNFe::IdentificaSchema(evento(t)), TSchemaNFe::schEnvConfRecebto) << t;
    EXPECT_EQ(TFxNFe::IdentificaSchema(evento("110140")), TSchemaNFe::schEnvEPEC);
    // An event code outside the known ones falls back to the correction-letter schema, while an
    // unknown root element, next line, falls back to the document schema.
    EXPECT_EQ(TFxNFe::IdentificaSchema(evento("999999")), TSchemaNFe::schEnvCCe);
    EXPECT_EQ(TFxNFe::IdentificaSchema("<qualquer/>"), TSchemaNFe::schNfe);

    const QString base = bo_caminhos::DFE_SCHEMAS_DIR();
    // The newer package holds the document and the queries; the older one what only it has.
    EXPECT_EQ(nfe_.GerarNomeArqSchema(TLayOut::LayNfeAutorizacao, 4.00),
              base + "/NFe-PL010b/nfe_v4.00.xsd");
    EXPECT_EQ(nfe_.GerarNomeArqSchema(TLayOut::LayNfeConsulta, 4.00),
              base + "/NFe-PL010b/consSitNFe_v4.00.xsd");
    EXPECT_EQ(nfe_.GerarNomeArqSchema(TLayOut::LayNfeStatusServico, 3.10),
              base + "/NFe-PL010b/consStatServ_v3.10.xsd");
    // A layout that only names an address has no schema, and the answer is an empty name, not an
    // error.
    EXPECT_TRUE(nfe_.GerarNomeArqSchema(TLayOut::LayNFeURLQRCode, 4.00).isEmpty());
    EXPECT_EQ(nfe_.GerarNomeArqSchemaEvento(TSchemaNFe::schEnvCCe, 1.00),
              base + "/NFe-PL010b/e110110_v1.00.xsd");
    EXPECT_EQ(nfe_.GerarNomeArqSchemaEvento(TSchemaNFe::schEnvEPEC, 1.00),
              base + "/NFe-PL010b/e110140NFe_v1.00.xsd");
    EXPECT_EQ(nfe_.GerarNomeArqSchemaEvento(TSchemaNFe::schPagIntegLibCredPresAdq, 1.00),
              base + "/NFe/4.00/e112110_v1.00.xsd");
    // Version 0 also yields an empty name, even for an event whose file exists in version 1.00.
    EXPECT_TRUE(nfe_.GerarNomeArqSchemaEvento(TSchemaNFe::schEnvCCe, 0).isEmpty());
    // The configured model selects between the NFe and NFCe files of the EPEC event, so the same
    // call as above now gives another name. The change stays for the rest of the test, hence its
    // place after the NF-e cases.
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFCe);
    EXPECT_EQ(nfe_.GerarNomeArqSchemaEvento(TSchemaNFe::schEnvEPEC, 1.00),
              base + "/NFe-PL010b/e110140NFCe_v1.00.xsd");
    EXPECT_EQ(nfe_.GetNomeModeloDFe(), "NFCe");
    EXPECT_EQ(nfe_.GetNameSpaceURI(), "http://www.portalfiscal.inf.br/nfe");
}

TEST_F(ComponenteNFe, QrCodeVersionFollowsLayoutAndSetting) {
    // Layout 4.00 lifts the lowest setting to veqr100 and keeps veqr300, while layout 3.10 brings
    // even veqr200 down to veqr000.
    EXPECT_EQ(TFxNFe::AjustarVersaoQRCode(TVersaoQrCode::veqr000, TVersaoDF::ve400),
              TVersaoQrCode::veqr100);
    EXPECT_EQ(TFxNFe::AjustarVersaoQRCode(TVersaoQrCode::veqr300, TVersaoDF::ve400),
              TVersaoQrCode::veqr300);
    EXPECT_EQ(TFxNFe::AjustarVersaoQRCode(TVersaoQrCode::veqr200, TVersaoDF::ve310),
              TVersaoQrCode::veqr000);
}

// A consumer note for the QR code: key of the state, issue type 1 or 9 (offline contingency).
TNFe NotaQR(int cUF, int tpEmis, int modelo = 65) {
    TNFe n;
    n.infNFe.Versao = 4.0;
    n.Ide.cUF = cUF;
    n.Ide.modelo = modelo;
    n.Ide.tpAmb = TFxTipoAmbiente::taHomologacao;
    // Half a day added to the date gives noon, seen as 12:00:00 in the version-1 text. The offline
    // texts use only the day, "07".
    n.Ide.dEmi = Dia(2026, 3, 7) + 0.5;
    // The ID is the access key behind the three letters "NFe", which is why the tests take the key
    // with mid(3).
    n.infNFe.ID = "NFe" + util::GerarChaveAcesso(cUF, "11222333000181", 1, -1, modelo, 12345678,
                                                 tpEmis, 99, QDate(2026, 3, 7));
    // Punctuated on purpose: the QR-code text must hold the digits alone, 12345678909.
    n.Dest.CNPJCPF = "123.456.789-09";
    n.Total.ICMSTot.vNF = C("1234,5");
    n.Total.ICMSTot.vICMS = C("12,34");
    // The QR code carries the hexadecimal form of these characters themselves, not of the bytes
    // they encode in Base64: "aB+/Zz09" becomes 61422B2F5A7A3039.
    n.signature.DigestValue = "aB+/Zz09";
    return n;
}

TEST_F(ComponenteNFe, QrCodeOfTheThreeVersions) {
    TGeralConfNFe& g = nfe_.Configuracoes().Geral();
    // The leading zeros matter: version 1 writes the identifier as configured, 000001, while
    // version 2 writes it as the number 1.
    g.SetIdCSC("000001");
    // The code enters the hash input only. The expected addresses never contain it.
    g.SetCSC("CSC-SEGREDO-TESTE");
    const QString digestHexa = QString::fromLatin1(QByteArray("aB+/Zz09").toHex().toUpper());
    struct Caso {
        TVersaoQrCode config;
        int cUF;
        int tpEmis;
        int modelo;
        QString esperado;  // before the hash; %1 the key
        bool minusculo;
    };
    const QString data = "2026-03-07T12:00:00-03:00";
    const QString dataHexa = QString::fromLatin1(data.toLatin1().toHex().toUpper());
    // The order of the fields is part of the contract, since the hash is taken over this very
    // text. It stops after "cIdToken=" because the identifier is appended in the comparison below.
    // The lower-case form suits SP; the RS row swaps both hexadecimal texts for upper case.
    const QString entradaV1 =
        "chNFe=%1&nVersao=100&tpAmb=2&cDest=12345678909&dhEmi=" + dataHexa.toLower() +
        "&vNF=1234.50&vICMS=12.34&digVal=" + digestHexa.toLower() + "&cIdToken=";
    // Issue type 9 adds day, total and digest to the version-2 text, so key|2|2| grows to
    // key|2|2|07|1234.50|digest|. The model 55 row sets veqr000 and still expects version 3,
    // because that model ignores the setting.
    const std::vector<Caso> casos = {
        // Version 1, a URL with "?" gets "&"; SP writes its hexadecimal texts in lower case.
        {TVersaoQrCode::veqr000, 35, 1, 65, "https://nfce.sp.teste/qrcode?" + entradaV1, true},
        {TVersaoQrCode::veqr100, 43, 1, 65,
         "https://nfce.rs.teste/qrcode?modo=1&" + QString(entradaV1)
                                                      .replace(dataHexa.toLower(), dataHexa)
                                                      .replace(digestHexa.toLower(), digestHexa),
         false},
        // Version 2: the table URL already ends in "?p=" (SP) or has none (RS).
        {TVersaoQrCode::veqr200, 35, 1, 65, "https://nfce.sp.teste/qrcode?p=%1|2|2|", true},
        {TVersaoQrCode::veqr200, 43, 1, 65, "https://nfce.rs.teste/qrcode?p=%1|2|2|", false},
        {TVersaoQrCode::veqr200, 41, 9, 65,
         "https://nfce.pr.teste/qrcode?p=%1|2|2|07|1234.50|" + digestHexa.toLower() + "|", true},
        {TVersaoQrCode::veqr200, 43, 9, 65,
         "https://nfce.rs.teste/qrcode?p=%1|2|2|07|1234.50|" + digestHexa + "|", false},
        // Version 3 and every model 55: no CSC.
        {TVersaoQrCode::veqr300, 35, 1, 65, "https://nfce.sp.teste/qr3?p=%1|3|2", false},
        {TVersaoQrCode::veqr300, 43, 1, 65, "https://nfce.rs.teste/qr3?p=%1|3|2", false},
        {TVersaoQrCode::veqr000, 35, 1, 55, "https://nfe.sp.teste/qr3?p=%1|3|2", false},
    };
    for (const Caso& c : casos) {
        g.VersaoQRCode = c.config;
        const TNFe n = NotaQR(c.cUF, c.tpEmis, c.modelo);
        const QString chave = n.infNFe.ID.mid(3);
        const QString qr = nfe_.GetURLQRCode(n);
        const QString inicio = QString(c.esperado).replace("%1", chave);
        SCOPED_TRACE(qr.toStdString());
        // Relies on the enumerators rising with the version. The model test is needed because the
        // model 55 row also has a low setting, yet carries no hash.
        if (c.config <= TVersaoQrCode::veqr100 && c.modelo == 65) {
            // The version-1 hash starts at "chNFe=", leaving out the address and whatever
            // parameters it already had, such as modo=1 for RS. The identifier and then the
            // security code follow directly, with no separator.
            const QString entrada = inicio.mid(inicio.indexOf("chNFe="));
            EXPECT_EQ(qr, inicio + "000001&cHashQRCode=" +
                              Sha1Hex((entrada + "000001CSC-SEGREDO-TESTE").toLatin1()));
        } else if (c.config == TVersaoQrCode::veqr200) {
            // Skips the three characters of "?p=" so that the hash input starts at the key. It
            // ends with the identifier 1 and the security code, joined without a bar.
            const QString parte = inicio.mid(inicio.indexOf("?p=") + 3);
            EXPECT_EQ(qr, inicio + "1|" + Sha1Hex((parte + "1CSC-SEGREDO-TESTE").toLatin1()));
        } else {
            // Online version 3 ends after the environment, with neither hash nor signature, so the
            // whole address can be compared.
            EXPECT_EQ(qr, inicio);
        }
    }

    // Version 3 in offline contingency: recipient and signature with the certificate's key.
    g.VersaoQRCode = TVersaoQrCode::veqr300;
    TNFe n = NotaQR(35, 9);
    const QString chave = n.infNFe.ID.mid(3);
    QString qr = nfe_.GetURLQRCode(n);
    // After key, version and environment come the day, the total, the recipient type and its
    // document. Type 2 goes with the CPF used here.
    const QString parte = chave + "|3|2|07|1234.50|2|12345678909";
    // Fatal on failure, because the signature check below makes sense only if the text before the
    // last bar is the expected one.
    ASSERT_TRUE(qr.startsWith("https://nfce.sp.teste/qr3?p=" + parte + "|")) << qr.toStdString();
    // The signature covers the text without the bar that precedes it, and is read as everything
    // after the last bar.
    EXPECT_TRUE(dfe::testing::AssinaturaSha1Confere(cert_->pem, parte.toLatin1(),
                                                    qr.mid(qr.lastIndexOf('|') + 1).toLatin1()));
    // With no CNPJ or CPF the foreign identifier takes over: the type becomes 3 and the
    // surrounding blanks are removed.
    n.Dest.CNPJCPF.clear();
    n.Dest.idEstrangeiro = " AB12345 ";
    qr = nfe_.GetURLQRCode(n);
    EXPECT_TRUE(qr.contains(chave + "|3|2|07|1234.50|3|AB12345|")) << qr.toStdString();
}

TEST_F(ComponenteNFe, QrCodeOfVersionsOneAndTwoNeedsTheSecurityCode) {
    TGeralConfNFe& g = nfe_.Configuracoes().Geral();
    const QString msg =
        "CSC não informado: configure o IdCSC e o CSC da NFC-e para gerar o QR-Code.";
    // Both versions hash the security code, so each must refuse a note when either the code or its
    // identifier is empty.
    for (TVersaoQrCode v : {TVersaoQrCode::veqr100, TVersaoQrCode::veqr200}) {
        g.VersaoQRCode = v;
        g.SetCSC("");
        g.SetIdCSC("1");
        // A try block instead of EXPECT_THROW, because the exact message shown to the user is
        // compared too.
        try {
            nfe_.GetURLQRCode(NotaQR(35, 1));
            ADD_FAILURE() << "sem CSC";
        } catch (const EFxNFeException& e) {
            EXPECT_EQ(e.Mensagem(), msg);
        }
        g.SetCSC("ABC");
        g.SetIdCSC("");
        EXPECT_THROW(nfe_.GetURLQRCode(NotaQR(35, 1)), EFxNFeException);
    }
    // The loop leaves the identifier empty, so this passes only if version 3 does without it.
    g.VersaoQRCode = TVersaoQrCode::veqr300;
    EXPECT_NO_THROW(nfe_.GetURLQRCode(NotaQR(35, 1)));
}

TEST_F(ComponenteNFe, ConsultationAddressFollowsTheModel) {
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFCe);
    // The layout version 4.00 passed in is not the version of the key that answers: the table has
    // this address only under 2.00, and the one for model 55 only under 3.00.
    EXPECT_EQ(nfe_.GetURLConsultaNFCe(35, TFxTipoAmbiente::taHomologacao, 4.00),
              "https://nfce.sp.teste/consulta");
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFe);
    nfe_.Configuracoes().Geral().VersaoQRCode = TVersaoQrCode::veqr300;
    EXPECT_EQ(nfe_.GetURLConsultaNFCe(35, TFxTipoAmbiente::taHomologacao, 4.00),
              "https://nfe.sp.teste/consulta");
    // A state the table lacks fails with the lookup error.
    EXPECT_THROW(nfe_.GetURLConsultaNFCe(21, TFxTipoAmbiente::taHomologacao, 4.00),
                 EFxDFeException);
}

TEST_F(ComponenteNFe, ContingencyKey) {
    TNFe n;
    // On an outgoing note the first two digits come from the recipient's city: 4314902 gives 43.
    n.Ide.tpNF = TTipoNFe::tnSaida;
    n.Ide.tpEmis = TFxTipoEmissao::teContingencia;
    n.Ide.dEmi = Dia(2026, 3, 5);
    n.Dest.EnderDest.UF = "RS";
    n.Dest.EnderDest.cMun = 4314902;
    n.Emit.EnderEmit.cMun = 3550308;
    n.Dest.CNPJCPF = "12345678909";
    n.Total.ICMSTot.vNF = C("1234,565");  // ties to even: 123456 cents
    // Any ICMS gives the flag "1" after the total. The ICMS-ST is still unset here, so the next
    // flag is "2"; the second key sets vST and gets "1".
    n.Total.ICMSTot.vICMS = C("10");
    // Repeats the check-digit rule independently of the component. The weights run from 2 to 9 and
    // start again, counted from the right.
    const auto esperado = [](const QString& corpo35) {
        static const char* pesos = "43298765432987654329876543298765432";
        int soma = 0;
        for (int i = 0; i < 35; ++i)
            soma += (corpo35.at(i).unicode() - '0') * (pesos[i] - '0');
        // The first key below sums to 495, remainder 0, so its digit is 0. The second sums to 233,
        // remainder 2, so its digit is 9.
        const int resto = soma % 11;
        return corpo35 + QString::number(resto < 2 ? 0 : 11 - resto);
    };
    const QString chave = nfe_.GerarChaveContingencia(n);
    EXPECT_EQ(chave, esperado("43"
                              "2"
                              "00012345678909"
                              "00000000123456"
                              "1"
                              "2"
                              "05"));
    // The body is 2 + 1 + 14 + 14 + 1 + 1 + 2 = 35 digits, and the check digit makes 36.
    EXPECT_EQ(chave.size(), 36);

    // Abroad: "99", 14 zeros; an entry takes the issuer's city; other issue types write "0".
    n.Dest.EnderDest.UF = "EX";
    // This issue type writes "7" in third place. The recipient still has a city and a CPF, but the
    // state "EX" overrides both.
    n.Ide.tpEmis = TFxTipoEmissao::teSVCRS;
    n.Total.ICMSTot.vST = C("1");
    EXPECT_EQ(nfe_.GerarChaveContingencia(n), esperado("99"
                                                       "7"
                                                       "00000000000000"
                                                       "00000000123456"
                                                       "1"
                                                       "1"
                                                       "05"));
    n.Dest.EnderDest.UF = "RS";
    // For an entry the issuer's city 3550308 gives 35, although the recipient is in RS again; the
    // normal issue type adds the "0".
    n.Ide.tpNF = TTipoNFe::tnEntrada;
    n.Ide.tpEmis = TFxTipoEmissao::teNormal;
    EXPECT_TRUE(nfe_.GerarChaveContingencia(n).startsWith("350"));

    bool ok = false;
    // Remainders 0 and 1 give 0: "1" then 34 zeros sums to 4 (remainder 4); "3" to 12
    // (remainder 1).
    EXPECT_EQ(TFxNFe::DigitoChaveContingencia("3" + QString(34, '0'), ok), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TFxNFe::DigitoChaveContingencia("1" + QString(34, '0'), ok), 7);
    // A sum of 0 leaves remainder 0, the other case in which 11 minus the remainder would not fit
    // in one digit.
    EXPECT_EQ(TFxNFe::DigitoChaveContingencia(QString(35, '0'), ok), 0);
    // The returned digit is ignored: with a text of the wrong length only ok has a meaning, so
    // callers must look at it first.
    TFxNFe::DigitoChaveContingencia("123", ok);
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace dfe::nfe
