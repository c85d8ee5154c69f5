/*
 * Pins the INI text that TConfiguracoes writes, character by character, and what it takes from
 * such a file when reading. Preencher fills the settings, GravarIni writes them into a temporary
 * folder, and the text is compared with an expected literal. Encrypted values differ from write to
 * write, so they are masked first. SessaoIni and ChaveCryptINI are set before writing or reading,
 * since they decide whether the component's section and the secrets take part.
 */
#include "dfe/config/core/configuracoes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "platform/base/ini_file.h"

// The settings file other installations already hold: the keys, their sections, their order
// and the text of each value stay exactly as written so far.

namespace dfe {
namespace {

using platform::base::TIniFile;

// Opened without QIODevice::Text, so line ends are compared as they are on disk. A file that
// cannot be opened records a failure and yields empty text; the test itself goes on.
QString Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// The encrypted values change at each write (random salt): they are checked to decrypt and
// then shown as "<cifrado>".
QString SemCifrados(QString texto, const TConfiguracoes& c) {
    // MultilineOption makes ^ and $ match at each line. The .+ demands at least one character, so
    // a bare "Senha=" stays unmasked and would differ from the expected text.
    static const QRegularExpression segredo(QStringLiteral("^(Senha|CSRT|CSC)=(.+)$"),
                                            QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = segredo.globalMatch(texto);
    // Checked before the replacement discards the cipher text. c must hold the ChaveCryptINI used
    // for writing, and the secrets must not be empty, because an empty result counts as a failure
    // here.
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_FALSE(c.DecifrarSegredo(m.captured(2)).isEmpty()) << m.captured(1).toStdString();
    }
    texto.replace(segredo, QStringLiteral("\\1=<cifrado>"));
    return texto;
}

void Preencher(TConfiguracoes& c) {
    c.Geral().SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    c.Geral().FormaEmissao = TFxTipoEmissao::teContingencia;
    c.Geral().Salvar = false;
    c.Geral().FormatoAlerta = "%TAG% - %MSG%";
    c.Geral().IdentarXML = true;
    c.Geral().ValidarDigest = false;
    auto& ws = c.WebServices();
    ws.SetUF("MG");
    ws.TimeZoneModo = TTimeZoneModoDeteccao::tzManual;
    ws.TimeZoneStr = "-03:00";
    ws.SetProxyHost("proxy.local");
    ws.SetProxyPort("3128");
    ws.SetProxyUser("usuario");
    ws.SetProxyPass("senha-proxy");
    ws.Ambiente = TFxTipoAmbiente::taProducao;
    ws.Salvar = true;
    ws.SetTimeOut(9000);
    ws.SetTimeOutPorThread(true);
    ws.Visualizar = true;
    ws.AjustaAguardaConsultaRet = true;
    ws.AguardarConsultaRet = 2500;
    ws.SetIntervaloTentativas(4000);
    ws.SetTentativas(7);
    ws.SetSSLType(TSSLType::LT_TLSv1_1);
    ws.SetArquivoCA(" /etc/ca.pem ");
    ws.QuebradeLinha = ";";
    auto& cert = c.Certificados();
    cert.SetURLPFX("https://127.0.0.1/a.pfx");
    cert.SetArquivoPFX("/certs/a.pfx");
    cert.SetDadosPFX("PFX");
    cert.SetSenha("senha-certificado");
    cert.SetNumeroSerie("ab 12");
    cert.VerificarValidade = false;
    cert.SetPastaCertificados("/certs");
    cert.SetModuloPKCS11("/lib/p11.so");
    cert.SetPastaConfianca("/confianca");
    auto& a = c.Arquivos();
    a.SetPathSalvar("/docs");
    a.SetPathSchemas("/schemas/");
    a.SetIniServicos("/srv.ini");
    a.Salvar = false;
    a.AdicionarLiteral = true;
    a.SepararPorCNPJ = true;
    a.SepararPorIE = true;
    a.SepararPorModelo = true;
    a.SetSepararPorAno(true);
    // Turning the day level on turns the month level on too: SetSepararPorMes is not called here,
    // yet kCompleto has SepararPorMes=1.
    a.SetSepararPorDia(true);
    a.DownloadDFe.PathDownload = "/down";
    a.DownloadDFe.SepararPorNome = true;
    c.RespTec().IdCSRT = 3;
    c.RespTec().CSRT = "csrt-secreto";
}

// Enum settings are stored as numbers, for example Ambiente=0 for taProducao and FormaEmissao=1
// for teContingencia. Lines that Preencher does not set, such as ExibirErroSchema=1 and
// RetirarAcentos=1, pin the defaults. Senha occurs under [DFe] and under [Proxy], so a lookup
// needs the section as well as the key.
const char* const kCompleto =
    "[DFe]\n"
    "SSLCryptLib=0\n"
    "SSLHttpLib=3\n"
    "SSLXmlSignLib=0\n"
    "UF=MG\n"
    "TimeZone.Modo=2\n"
    "TimeZone.Str=-03:00\n"
    "URLPFX=https://127.0.0.1/a.pfx\n"
    "ArquivoPFX=/certs/a.pfx\n"
    "DadosPFX=UEZY\n"
    "Senha=<cifrado>\n"
    "NumeroSerie=AB12\n"
    "VerificarValidade=0\n"
    "PastaCertificados=/certs\n"
    "ModuloPKCS11=/lib/p11.so\n"
    "PastaConfianca=/confianca\n"
    "\n"
    "[Sessao]\n"
    "FormaEmissao=1\n"
    "SalvarGer=0\n"
    "ExibirErroSchema=1\n"
    "FormatoAlerta=%TAG% - %MSG%\n"
    "RetirarAcentos=1\n"
    "RetirarEspacos=1\n"
    "IdentarXML=1\n"
    "ValidarDigest=0\n"
    "Ambiente=0\n"
    "SalvarWS=1\n"
    "Timeout=9000\n"
    "TimeoutPorThread=1\n"
    "Visualizar=1\n"
    "AjustaAguardaConsultaRet=1\n"
    "AguardarConsultaRet=2500\n"
    "IntervaloTentativas=4000\n"
    "Tentativas=7\n"
    "SSLType=4\n"
    "ArquivoCA=/etc/ca.pem\n"
    "QuebradeLinha=;\n"
    "PathSalvar=/docs/\n"
    "PathSchemas=/schemas/\n"
    "IniServicos=/srv.ini\n"
    "SalvarArq=0\n"
    "AdicionarLiteral=1\n"
    "SepararPorCNPJ=1\n"
    "SepararPorIE=1\n"
    "SepararPorModelo=1\n"
    "SepararPorAno=1\n"
    "SepararPorMes=1\n"
    "SepararPorDia=1\n"
    "Download.PathDownload=/down\n"
    "Download.SepararPorNome=1\n"
    "IdCSRT=3\n"
    "CSRT=<cifrado>\n"
    // The proxy section comes last: the general group opened the component's section first.
    "\n"
    "[Proxy]\n"
    "Servidor=proxy.local\n"
    "Porta=3128\n"
    "Usuario=usuario\n"
    "Senha=<cifrado>\n";

// GoogleTest builds a new fixture for each test, so each starts with an empty folder, which
// QTemporaryDir deletes afterwards.
class ConfiguracoesIni : public ::testing::Test {
protected:
    QString Arquivo(const char* nome = "dfe.ini") const { return dir_.filePath(nome); }
    QTemporaryDir dir_;
};

// Three files must come out equal: the one written from c, the one written after reading it back,
// and the one written from an assigned copy. The second catches a key that is written but not
// read, as long as its value differs from the default.
TEST_F(ConfiguracoesIni, EveryKeyInItsSectionAndOrder) {
    TConfiguracoes c(nullptr);
    c.SessaoIni = "Sessao";
    c.ChaveCryptINI = "chave-da-instalacao";
    Preencher(c);
    {
        // The writer lives in a block of its own, so it is destroyed before Conteudo opens the
        // file.
        TIniFile ini(Arquivo());
        c.GravarIni(ini);
    }
    EXPECT_EQ(SemCifrados(Conteudo(Arquivo()), c).toStdString(), std::string(kCompleto));

    // Read back into fresh settings and written again: the same file.
    TConfiguracoes lida(nullptr);
    lida.SessaoIni = "Sessao";
    lida.ChaveCryptINI = "chave-da-instalacao";
    {
        const TIniFile ini(Arquivo());
        lida.LerIni(ini);
    }
    {
        TIniFile ini(Arquivo("de-novo.ini"));
        lida.GravarIni(ini);
    }
    // Each write draws a new salt and nonce, so the files can only be compared masked; lida's own
    // key shows that the secrets still decrypt.
    EXPECT_EQ(SemCifrados(Conteudo(Arquivo("de-novo.ini")), lida).toStdString(),
              std::string(kCompleto));

    // A copy writes the same file too.
    TConfiguracoes copia(nullptr);
    copia.SessaoIni = "Sessao";
    copia.ChaveCryptINI = "chave-da-instalacao";
    copia.Assign(c);
    {
        TIniFile ini(Arquivo("copia.ini"));
        copia.GravarIni(ini);
    }
    EXPECT_EQ(SemCifrados(Conteudo(Arquivo("copia.ini")), copia).toStdString(),
              std::string(kCompleto));
}

// Without a section of its own only the shared sections are written, and without the
// installation's key no secret at all.
TEST_F(ConfiguracoesIni, WithoutSectionNorKey) {
    TConfiguracoes c(nullptr);
    Preencher(c);
    {
        TIniFile ini(Arquivo());
        c.GravarIni(ini);
    }
    // Compared without SemCifrados, since no encrypted value may appear. The whole [Sessao] block
    // and both Senha lines are gone; DadosPFX stays because it is written as Base64 and does not
    // depend on the key.
    EXPECT_EQ(Conteudo(Arquivo()).toStdString(), std::string("[DFe]\n"
                                                             "SSLCryptLib=0\n"
                                                             "SSLHttpLib=3\n"
                                                             "SSLXmlSignLib=0\n"
                                                             "UF=MG\n"
                                                             "TimeZone.Modo=2\n"
                                                             "TimeZone.Str=-03:00\n"
                                                             "URLPFX=https://127.0.0.1/a.pfx\n"
                                                             "ArquivoPFX=/certs/a.pfx\n"
                                                             "DadosPFX=UEZY\n"
                                                             "NumeroSerie=AB12\n"
                                                             "VerificarValidade=0\n"
                                                             "PastaCertificados=/certs\n"
                                                             "ModuloPKCS11=/lib/p11.so\n"
                                                             "PastaConfianca=/confianca\n"
                                                             "\n"
                                                             "[Proxy]\n"
                                                             "Servidor=proxy.local\n"
                                                             "Porta=3128\n"
                                                             "Usuario=usuario\n"));
}

// A file that holds only some keys changes only those settings; the secrets and the
// certificate data are read whether present or not (absent: empty); values out of range
// leave the setting as it was.
TEST_F(ConfiguracoesIni, MissingKeysKeepTheSettings) {
    {
        TIniFile ini(Arquivo());
        ini.WriteString("DFe", "UF", "BA");
        // This 9 and the 99 further down lie outside their enums, so SSLHttpLib stays 3 and
        // FormaEmissao stays 1.
        ini.WriteString("DFe", "SSLHttpLib", "9");
        ini.WriteString("DFe", "NumeroSerie", " cd 34 ");
        ini.WriteString("Proxy", "Porta", "8080");
        ini.WriteString("Sessao", "FormaEmissao", "99");
        ini.WriteString("Sessao", "IdentarXML", "0");
        // These numbers are corrected, not ignored: 0 attempts become 5, an interval of -5 becomes
        // 1000 and a wait of -1 becomes 0. The 7, 4000 and 2500 from Preencher are not kept.
        ini.WriteString("Sessao", "Tentativas", "0");
        ini.WriteString("Sessao", "IntervaloTentativas", "-5");
        ini.WriteString("Sessao", "AguardarConsultaRet", "-1");
        ini.WriteString("Sessao", "SepararPorMes", "0");
        ini.WriteString("Sessao", "PathSalvar", "/outra");
        ini.WriteString("Sessao", "IdCSRT", "8");
    }
    TConfiguracoes c(nullptr);
    c.SessaoIni = "Sessao";
    c.ChaveCryptINI = "chave-da-instalacao";
    // Filled before reading, so that a key missing from the file has a chosen value to keep.
    Preencher(c);
    {
        const TIniFile ini(Arquivo());
        c.LerIni(ini);
    }
    {
        TIniFile ini(Arquivo("depois.ini"));
        c.GravarIni(ini);
    }
    QString esperado = QString::fromUtf8(kCompleto);
    // Pairs of old and new lines. QString::replace changes each occurrence, so the value belongs
    // to the search text: "Tentativas=7" does not hit IntervaloTentativas=4000. SSLHttpLib,
    // FormaEmissao and SepararPorMes are not listed because their lines must come out unchanged.
    const std::pair<const char*, const char*> trocas[] = {
        {"UF=MG\n", "UF=BA\n"},
        {"DadosPFX=UEZY\n", "DadosPFX=\n"},
        {"NumeroSerie=AB12\n", "NumeroSerie=CD34\n"},
        {"Porta=3128\n", "Porta=8080\n"},
        {"IdentarXML=1\n", "IdentarXML=0\n"},
        {"Tentativas=7\n", "Tentativas=5\n"},
        {"IntervaloTentativas=4000\n", "IntervaloTentativas=1000\n"},
        {"AguardarConsultaRet=2500\n", "AguardarConsultaRet=0\n"},
        {"PathSalvar=/docs/\n", "PathSalvar=/outra/\n"},
        {"IdCSRT=3\n", "IdCSRT=8\n"},
    };
    for (const auto& [de, para] : trocas)
        esperado.replace(QString::fromUtf8(de), QString::fromUtf8(para));
    // The secrets were not in the file: they read as empty, and an empty secret is written
    // encrypted as well.
    EXPECT_TRUE(c.WebServices().ProxyPass().isEmpty());
    EXPECT_TRUE(c.Certificados().Senha().isEmpty());
    EXPECT_TRUE(c.RespTec().CSRT.isEmpty());
    QString escrito = Conteudo(Arquivo("depois.ini"));
    // SemCifrados would report these secrets, as they decrypt to empty. The .+ still proves that
    // cipher text was written: an empty value gives 1 + 16 + 12 + 0 + 16 = 45 bytes, or 60 Base64
    // characters.
    static const QRegularExpression segredo(QStringLiteral("^(Senha|CSRT)=(.+)$"),
                                            QRegularExpression::MultilineOption);
    escrito.replace(segredo, QStringLiteral("\\1=<cifrado>"));
    EXPECT_EQ(escrito.toStdString(), esperado.toStdString());
    // The day switch read as it was (on) after the month switch (off) turns both on again.
    EXPECT_TRUE(c.Arquivos().SepararPorMes());
    EXPECT_TRUE(c.Arquivos().SepararPorDia());
}

}  // namespace
}  // namespace dfe
