/*
 * Exercises TConfiguracoes as part of a TFxDFe component: defaults, values the setters correct,
 * INI files, folder building, copying and error reporting. A settings group keeps its own value
 * and forwards many of them to the facade behind SSL(), so the tests often check both sides.
 * Reading an INI file and Assign must reach the facade as well, not just the groups. The CA bundle
 * is followed one step further, into the HTTP back-end and a request to a local server.
 */
#include "dfe/config/core/configuracoes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/security/core/dfe_ssl.h"
#include "platform/base/ini_file.h"
#include "platform/net/testing/http_fake.h"
#include "platform/net/testing/test_pki.h"

namespace dfe {
namespace {

TEST(TConfiguracoes, DefaultsAndUF) {
    TFxDFe dfe;
    auto& c = dfe.Configuracoes();
    EXPECT_EQ(c.Arquivos().PathSalvar(), PastaPrograma() + "Docs/");
    EXPECT_EQ(c.Arquivos().PathSchemas(), PastaPrograma() + "Schemas/");
    EXPECT_EQ(c.Arquivos().IniServicos(), PastaPrograma() + "FxServicos.ini");
    EXPECT_EQ(c.WebServices().UF(), "SP");
    EXPECT_EQ(c.WebServices().UFCodigo(), 35);
    EXPECT_EQ(c.WebServices().AmbienteCodigo(), 2);
    EXPECT_EQ(c.Geral().FormaEmissaoCodigo(), 1);
    // Lower case is accepted, and an unknown code is ignored without an exception, so the UF is
    // still SP after both calls.
    c.WebServices().SetUF("sp");
    c.WebServices().SetUF("XX");
    EXPECT_EQ(c.WebServices().UF(), "SP");
    c.WebServices().SetUF("RS");
    EXPECT_EQ(c.WebServices().UFCodigo(), 43);
    // Values that are too low are replaced, not refused: 0 attempts become 5 and an interval of 10
    // becomes 1000.
    c.WebServices().SetTentativas(0);
    c.WebServices().SetIntervaloTentativas(10);
    EXPECT_EQ(c.WebServices().Tentativas(), 5);
    EXPECT_EQ(c.WebServices().IntervaloTentativas(), 1000u);
}

TEST(TConfiguracoes, LibraryChoicesAndForwarding) {
    TFxDFe dfe;
    auto& g = dfe.Configuracoes().Geral();
    // One SSLLib choice sets the separate crypt and HTTP libraries. Reading it back works the
    // other way round, from the parts: once the HTTP library alone is changed below, the mix
    // matches no named choice and SSLLib() gives libCustom.
    g.SetSSLLib(TSSLLib::libWinCrypt);
    EXPECT_EQ(dfe.SSL().SSLCryptLib(), TSSLCryptLib::cryWinCrypt);
    EXPECT_EQ(dfe.SSL().SSLHttpLib(), TSSLHttpLib::httpWinHttp);
    EXPECT_EQ(g.SSLLib(), TSSLLib::libWinCrypt);
    g.SetSSLHttpLib(TSSLHttpLib::httpIndy);
    EXPECT_EQ(g.SSLLib(), TSSLLib::libCustom);
    // A choice the facade refuses is not stored.
    EXPECT_THROW(g.SetSSLXmlSignLib(TSSLXmlSignLib::xsMsXml), EFxDFeException);
    EXPECT_EQ(g.SSLXmlSignLib(), TSSLXmlSignLib::xsLibXml2);
    EXPECT_THROW(g.SetSSLLib(TSSLLib::libCapicom), EFxDFeException);

    auto& cert = dfe.Configuracoes().Certificados();
    cert.SetArquivoPFX("/tmp/a.pfx");
    // Set after the PFX file on purpose: the facade drops its file path when it receives the
    // serial number. Spaces are removed inside the number too, and letters become upper case, so "
    // ab 12 cd " is stored as AB12CD.
    cert.SetNumeroSerie(" ab 12 cd ");
    // The facade makes the sources exclusive; the group keeps what it was given.
    EXPECT_EQ(cert.ArquivoPFX(), "/tmp/a.pfx");
    EXPECT_EQ(cert.NumeroSerie(), "AB12CD");
    EXPECT_EQ(dfe.SSL().NumeroSerie(), "AB12CD");
    EXPECT_TRUE(dfe.SSL().ArquivoPFX().isEmpty());
    cert.SetSenha("segredo");
    EXPECT_EQ(dfe.SSL().Senha(), "segredo");
    // The facade has to see these values as soon as the setters return; no request or other step
    // comes between.
    dfe.Configuracoes().WebServices().SetProxyHost("proxy");
    dfe.Configuracoes().WebServices().SetTimeOut(1234);
    EXPECT_EQ(dfe.SSL().ProxyHost, "proxy");
    EXPECT_EQ(dfe.SSL().TimeOut, 1234);
}

TEST(TArquivosConf, GetPathLevelsAndDaySwitches) {
    QTemporaryDir dir;
    TFxDFe dfe;
    auto& a = dfe.Configuracoes().Arquivos();
    a.SetPathSalvar(dir.path());
    a.SepararPorCNPJ = true;
    a.SepararPorModelo = true;
    a.SetSepararPorMes(true);
    // The empty first argument makes GetPath start from PathSalvar. The CNPJ loses its punctuation
    // (11.222.333/0001-81 gives 11222333000181), then come the model and the month, 202503 for 10
    // March 2025. GetPath also creates the folder, as the next check shows.
    const QString path = a.GetPath("", "", "11.222.333/0001-81", "",
                                   QDateTime(QDate(2025, 3, 10), QTime(0, 0)), "NFe");
    EXPECT_EQ(path, dir.path() + "/11222333000181/NFe/202503");
    EXPECT_TRUE(QDir(path).exists());
    // The two switches are tied so that a day level does not stand without a month level: day on
    // turns month on, and month off turns day off.
    a.SetSepararPorDia(true);
    EXPECT_TRUE(a.SepararPorMes());
    a.SetSepararPorMes(false);
    EXPECT_FALSE(a.SepararPorDia());
    // Levels taken from outside data cannot climb out of the folder.
    a.OrdenacaoPath = {TTagOrdenacaoPath::opModelo};
    // The slash is removed from "../x", which leaves the single folder name "..x" below dir. The
    // empty CNPJ and the null date add no level.
    EXPECT_EQ(a.GetPath(dir.path(), "", "", "", QDateTime(), "../x"), dir.path() + "/..x");
}

class ConfigIni : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath("config.ini"); }
    QTemporaryDir dir_;
};

// Writes settings with one component and reads them with two others, one holding the same key and
// one holding a different key.
TEST_F(ConfigIni, RoundTripWithEncryptedSecrets) {
    TFxDFe origem;
    auto& c = origem.Configuracoes();
    c.SessaoIni = "NFe";
    c.ChaveCryptINI = "chave-da-instalacao";
    c.WebServices().SetUF("MG");
    c.WebServices().Ambiente = TFxTipoAmbiente::taProducao;
    c.WebServices().SetProxyHost("proxy.local");
    c.WebServices().SetProxyPass("senha-proxy");
    c.WebServices().SetTentativas(7);
    c.Certificados().SetNumeroSerie("ABC123");
    c.Certificados().SetSenha("senha-certificado");
    c.RespTec().IdCSRT = 2;
    c.RespTec().CSRT = "csrt-secreto";
    c.Geral().IdentarXML = true;
    // Only the day switch is set; the reader below must still end up with the month switch on.
    c.Arquivos().SetSepararPorDia(true);
    {
        platform::base::TIniFile ini(Path());
        c.GravarIni(ini);
    }
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The raw bytes of the file are searched, so a secret would be found under whatever key or
    // section it was written.
    for (const char* secret : {"senha-proxy", "senha-certificado", "csrt-secreto"})
        EXPECT_FALSE(text.contains(secret)) << secret;
    // Encrypted values are Base64 text themselves, so a password that was merely encoded would
    // look much the same; this check tells the two apart.
    EXPECT_FALSE(text.contains(QByteArray("senha-proxy").toBase64()));

    TFxDFe destino;
    auto& d = destino.Configuracoes();
    d.SessaoIni = "NFe";
    d.ChaveCryptINI = "chave-da-instalacao";
    platform::base::TIniFile ini(Path());
    d.LerIni(ini);
    EXPECT_EQ(d.WebServices().UF(), "MG");
    EXPECT_EQ(d.WebServices().Ambiente, TFxTipoAmbiente::taProducao);
    EXPECT_EQ(d.WebServices().ProxyPass(), "senha-proxy");
    EXPECT_EQ(d.WebServices().Tentativas(), 7);
    EXPECT_EQ(d.Certificados().Senha(), "senha-certificado");
    // The password read from the file has to arrive in the facade too, not only in the settings
    // group.
    EXPECT_EQ(destino.SSL().Senha(), "senha-certificado");
    EXPECT_EQ(d.RespTec().CSRT, "csrt-secreto");
    EXPECT_EQ(d.RespTec().IdCSRT, 2);
    EXPECT_TRUE(d.Geral().IdentarXML);
    EXPECT_TRUE(d.Arquivos().SepararPorMes());

    // Another key cannot read the secrets.
    TFxDFe outro;
    // The section matches, so only the key differs. Decryption then fails its tag check, and
    // LerIni leaves the password empty without raising an exception.
    outro.Configuracoes().SessaoIni = "NFe";
    outro.Configuracoes().ChaveCryptINI = "outra";
    outro.Configuracoes().LerIni(ini);
    EXPECT_TRUE(outro.Configuracoes().Certificados().Senha().isEmpty());
}

TEST_F(ConfigIni, WithoutKeyNothingSecretIsWritten) {
    TFxDFe origem;
    auto& c = origem.Configuracoes();
    // Three secrets are set, but no ChaveCryptINI, so there is nothing to encrypt them with and
    // their keys must be left out.
    c.WebServices().SetProxyPass("senha-proxy");
    c.Certificados().SetSenha("senha-certificado");
    c.RespTec().CSRT = "csrt";
    {
        platform::base::TIniFile ini(Path());
        c.GravarIni(ini);
    }
    platform::base::TIniFile ini(Path());
    EXPECT_FALSE(ini.ValueExists("DFe", "Senha"));
    EXPECT_FALSE(ini.ValueExists("Proxy", "Senha"));
    // An empty SessaoIni writes only the DFe and Proxy sections.
    EXPECT_EQ(ini.ReadSections(), QStringList({"DFe", "Proxy"}));

    // The file has no NFe section, so reading with that SessaoIni finds no IdentarXML key and the
    // value set beforehand has to survive.
    TFxDFe destino;
    destino.Configuracoes().SessaoIni = "NFe";
    destino.Configuracoes().Geral().IdentarXML = true;
    destino.Configuracoes().LerIni(ini);
    EXPECT_TRUE(destino.Configuracoes().Geral().IdentarXML);
}

// The second argument of LerIni decides what an invalid Ambiente does: with true, the 7 raises a
// conversion exception; with false, the same file is read without one.
TEST_F(ConfigIni, InvalidAmbienteRaisesWhenValidated) {
    {
        platform::base::TIniFile ini(Path());
        ini.WriteInteger("NFe", "Ambiente", 7);
        ini.WriteString("DFe", "UF", "zz");
    }
    TFxDFe dfe;
    dfe.Configuracoes().SessaoIni = "NFe";
    platform::base::TIniFile ini(Path());
    try {
        dfe.Configuracoes().LerIni(ini, true);
        // Reached only when LerIni raised nothing. An exception of another type is not caught here
        // and fails the test as well.
        FAIL();
    } catch (const EFxConversaoEnumeradoException& e) {
        EXPECT_EQ(e.Mensagem(), "7 não é valor válido para TFxTipoAmbiente");
    }
    // "zz" is no known UF, so the default SP remains.
    EXPECT_EQ(dfe.Configuracoes().WebServices().UF(), "SP");
    EXPECT_NO_THROW(dfe.Configuracoes().LerIni(ini, false));
}

// No ChaveCryptINI is set on either side: Assign copies in memory, so CSRT arrives without being
// encrypted. The PFX path is checked on b's facade, which shows that copying forwards values as
// the setters do.
TEST(TConfiguracoes, AssignCopiesEveryGroup) {
    TFxDFe a, b;
    a.Configuracoes().Geral().IdentarXML = true;
    a.Configuracoes().WebServices().SetUF("BA");
    a.Configuracoes().Certificados().SetArquivoPFX("/x.pfx");
    a.Configuracoes().RespTec().CSRT = "c";
    b.Configuracoes().Assign(a.Configuracoes());
    EXPECT_TRUE(b.Configuracoes().Geral().IdentarXML);
    EXPECT_EQ(b.Configuracoes().WebServices().UFCodigo(), 29);
    EXPECT_EQ(b.SSL().ArquivoPFX(), "/x.pfx");
    EXPECT_EQ(b.Configuracoes().RespTec().CSRT, "c");
}

// The log handler decides through its second parameter whether the error counts as handled. While
// it stays false GerarException throws; once it is true the call returns normally. The line is
// logged in both cases.
TEST(TFxDFe, GerarExceptionAndLog) {
    TFxDFe dfe;
    QStringList linhas;
    bool tratar = false;
    dfe.OnGerarLog = [&](const QString& l, bool& t) {
        linhas << l;
        t = tratar;
    };
    EFxException inner("interno");
    // With an empty message the log line holds only the inner exception's text; with a message,
    // both appear, joined by a CR LF.
    EXPECT_THROW(dfe.GerarException("", &inner), EFxDFeException);
    EXPECT_EQ(linhas.last(), "ERRO: interno");
    tratar = true;
    EXPECT_NO_THROW(dfe.GerarException("falhou", &inner));
    EXPECT_EQ(linhas.last(), "ERRO: falhou\r\ninterno");
}

// ---- CA bundle of the web services ----

TEST_F(ConfigIni, ArquivoCARoundTripAndForwarding) {
    TFxDFe origem;
    auto& c = origem.Configuracoes();
    c.SessaoIni = "NFe";
    c.Geral().SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
    c.WebServices().SetArquivoCA(" /etc/fx/icp-brasil.pem ");
    EXPECT_EQ(c.WebServices().ArquivoCA(), "/etc/fx/icp-brasil.pem");
    EXPECT_EQ(origem.SSL().ArquivoCA(), "/etc/fx/icp-brasil.pem");
    {
        platform::base::TIniFile ini(Path());
        c.GravarIni(ini);
    }
    platform::base::TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString("NFe", "ArquivoCA", ""), "/etc/fx/icp-brasil.pem");

    TFxDFe destino;
    destino.Configuracoes().SessaoIni = "NFe";
    destino.Configuracoes().LerIni(ini);
    EXPECT_EQ(destino.Configuracoes().WebServices().ArquivoCA(), "/etc/fx/icp-brasil.pem");
    // destino never chose an HTTP library itself, so the back-end comes from what LerIni read. The
    // cast to a reference throws std::bad_cast if another class was created.
    auto& http = dynamic_cast<TDFeHttpCurl&>(destino.SSL().SSLHttpClass());
    EXPECT_EQ(http.ArquivoCA, "/etc/fx/icp-brasil.pem");

    // A key that is absent keeps the value; assigning copies it.
    platform::base::TIniFile vazio(dir_.filePath("vazio.ini"));
    // Nothing was written to vazio.ini, so none of the keys is found.
    destino.Configuracoes().LerIni(vazio);
    EXPECT_EQ(destino.Configuracoes().WebServices().ArquivoCA(), "/etc/fx/icp-brasil.pem");
    TFxDFe outro;
    outro.Configuracoes().Assign(destino.Configuracoes());
    EXPECT_EQ(outro.SSL().ArquivoCA(), "/etc/fx/icp-brasil.pem");
}

TEST(TWebServicesConf, ArquivoCAReachesEveryNewHttpBackEnd) {
    TFxDFe dfe;
    auto& ws = dfe.Configuracoes().WebServices();
    ws.SetArquivoCA("/ca/a.pem");
    // Made after the setting: receives it when created.
    dfe.Configuracoes().Geral().SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
    auto* http = dynamic_cast<TDFeHttpCurl*>(&dfe.SSL().SSLHttpClass());
    // ASSERT stops the test here, because the lines below dereference the pointer.
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(http->ArquivoCA, "/ca/a.pem");
    // Changed afterwards: forwarded at once, and the send thread's copy carries it.
    ws.SetArquivoCA("/ca/b.pem");
    EXPECT_EQ(http->ArquivoCA, "/ca/b.pem");
    auto copia = http->NovaInstancia(&dfe.SSL());
    EXPECT_EQ(dynamic_cast<TDFeHttpCurl&>(*copia).ArquivoCA, "/ca/b.pem");
    // A back-end put in from outside gets the setting too.
    RegistrarHttpCurl(dfe.SSL());
    // Fetched from the facade again, since http was obtained before RegistrarHttpCurl put in its
    // back-end.
    EXPECT_EQ(dynamic_cast<TDFeHttpCurl&>(dfe.SSL().SSLHttpClass()).ArquivoCA, "/ca/b.pem");
    // Cleared: the back-end's default bundle.
    ws.SetArquivoCA("");
    // An empty setting does not reach the back-end as an empty path; it is replaced by
    // ArquivoCAPadrao().
    EXPECT_EQ(dynamic_cast<TDFeHttpCurl&>(dfe.SSL().SSLHttpClass()).ArquivoCA,
              TDFeHttpCurl::ArquivoCAPadrao());
}

// The server is trusted only through the configured bundle.
TEST(TWebServicesConf, ServerIsVerifiedAgainstTheConfiguredBundle) {
    platform::net::testing::TestPki pki;
    // The server presents a certificate from pki, so only a client that is given pki's CA file can
    // verify it.
    platform::net::testing::HttpFake servidor(pki.ServerCertFile(), pki.ServerKeyFile());
    servidor.server().Post("/ws", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<ok/>", "text/xml");
    });
    servidor.Start();

    // Each call uses a new component, so neither the bundle nor the error code of one request can
    // influence the next.
    const auto enviar = [&](const QString& arquivoCA) {
        TFxDFe dfe;
        dfe.SSL().UseCertificateHTTP = false;
        dfe.SSL().TimeOut = 10000;
        dfe.Configuracoes().Geral().SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
        dfe.Configuracoes().WebServices().SetArquivoCA(arquivoCA);
        QByteArray resposta;
        // The exception is swallowed because the caller judges a failure by the empty response and
        // the error code, which is read afterwards.
        try {
            resposta = dfe.SSL().HTTPPost("<a/>", servidor.Url("/ws"));
        } catch (const EFxDFeException&) {
        }
        return std::make_pair(resposta, dfe.SSL().InternalErrorCode());
    };
    const auto [aceita, codigoAceita] = enviar(pki.CaFile());
    EXPECT_EQ(aceita, "<ok/>");
    EXPECT_EQ(codigoAceita, 0);
    // A second PKI with a CA of its own, which did not issue the server's certificate. The server
    // and the request are otherwise the same, so the bundle alone explains the refusal.
    platform::net::testing::TestPki outra("Outra CA");
    const auto [recusada, codigoRecusada] = enviar(outra.CaFile());
    EXPECT_TRUE(recusada.isEmpty());
    EXPECT_EQ(codigoRecusada, 12045);
}

}  // namespace
// The certificate folder and token module are settings like the sources: forwarded to the
// facade, copied and kept in the INI file.
TEST(TCertificadosConf, CertificateFolderAndTokenModuleReachTheFacade) {
    TFxDFe dfe;
    TCertificadosConf& c = dfe.Configuracoes().Certificados();
    // The surrounding spaces are trimmed before the path is forwarded.
    c.SetPastaCertificados(" /dados/certificados ");
    c.SetModuloPKCS11("/usr/lib/softhsm/libsofthsm2.so");
    EXPECT_EQ(dfe.SSL().PastaCertificados, "/dados/certificados");
    EXPECT_EQ(dfe.SSL().ModuloPKCS11, "/usr/lib/softhsm/libsofthsm2.so");

    QTemporaryDir dir;
    {
        platform::base::TIniFile ini(dir.filePath("dfe.ini"));
        // Neither SessaoIni nor a key is set on the writer or the reader. Both values survive all
        // the same, because they belong to the shared DFe section and are not encrypted.
        dfe.Configuracoes().GravarIni(ini);
    }
    TFxDFe lido;
    const platform::base::TIniFile ini(dir.filePath("dfe.ini"));
    lido.Configuracoes().LerIni(ini);
    EXPECT_EQ(lido.Configuracoes().Certificados().PastaCertificados(), "/dados/certificados");
    EXPECT_EQ(lido.SSL().ModuloPKCS11, "/usr/lib/softhsm/libsofthsm2.so");

    TFxDFe copia;
    // Assign has to update copia's facade as well as its settings group, so one value is checked
    // on each side.
    copia.Configuracoes().Assign(dfe.Configuracoes());
    EXPECT_EQ(copia.SSL().PastaCertificados, "/dados/certificados");
    EXPECT_EQ(copia.Configuracoes().Certificados().ModuloPKCS11(),
              "/usr/lib/softhsm/libsofthsm2.so");
}

}  // namespace dfe
