/*
 * Pins the exact text of the NF-e settings file and what loading does with a partial one. A filled
 * configuration is saved, the file is read as raw text, encrypted values are masked, and the
 * result is compared with one expected text, so a renamed, moved or added key fails the test. The
 * same text must come out again after a load and after a copy. The second test loads a file with
 * just three keys over a filled configuration and checks which settings change.
 */
#include "dfe/nfe/core/configuracoes_nfe.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/base/ini_file.h"

// The NF-e settings file as installations hold it: the NF-e keys sit in the section "NFe"
// after the core's keys of the same group, in this order and with these texts.

namespace dfe::nfe {
namespace {

using platform::base::TIniFile;

// Reads the file without TIniFile, so section order, key order and value texts are compared as
// they are on disk. A failed open is reported but does not stop the test.
QString Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// Replaces encrypted values with a fixed mark so that the expected text needs no cipher text. The
// match is per line and anchored, which leaves "IdCSC=" and "IdCSRT=" alone. It needs at least one
// character after "=", so an empty value stays unmasked and fails the comparison.
QString SemCifrados(QString texto) {
    static const QRegularExpression segredo(QStringLiteral("^(Senha|CSRT|CSC)=(.+)$"),
                                            QRegularExpression::MultilineOption);
    return texto.replace(segredo, QStringLiteral("\\1=<cifrado>"));
}

// Gives the NF-e settings values that differ from their defaults, except
// SalvarApenasNFeProcessadas, which stays off. The three core paths are set too, because
// IniServicos would otherwise depend on the program's folder.
void Preencher(TConfiguracoesNFe& c) {
    c.Arquivos().SetPathSalvar("/docs");
    c.Arquivos().SetPathSchemas("/schemas");
    c.Arquivos().SetIniServicos("/srv.ini");
    TGeralConfNFe& g = c.Geral();
    g.SetModeloDF(TModeloDF::moNFCe);
    g.SetVersaoDF(TVersaoDF::ve310);
    g.AtualizarXMLCancelado = true;
    g.SetIdCSC("2");
    g.SetCSC("SEGREDO-DO-CSC-123");
    g.VersaoQRCode = TVersaoQrCode::veqr300;
    g.CamposFatObrigatorios = false;
    g.ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSomenteHomologacao;
    g.ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtSempre;
    g.GerargIBSCBSEgTribSN = TGerargIBSCBSEgTribSN::fggPelasRegrasNT;
    TArquivosConfNFe& a = c.Arquivos();
    a.EmissaoPathNFe = true;
    a.SalvarEvento = true;
    a.NormatizarMunicipios = true;
    a.PathNFe = "/dados/nfe";
    a.PathInu = "/dados/inu";
    a.PathEvento = "/dados/evento";
    a.PathArquivoMunicipios = "/dados/municipios.txt";
}

// Values appear in their stored form: id "2" as "000002", the model as 1 and not 65, "/docs" with
// a closing slash. Senha and CSRT carry the mask although Preencher does not set them, so what is
// written for them is not empty.
const char* const kArquivoNFe =
    "[DFe]\n"
    "SSLCryptLib=0\n"
    "SSLHttpLib=0\n"
    "SSLXmlSignLib=0\n"
    "UF=SP\n"
    "TimeZone.Modo=0\n"
    "TimeZone.Str=\n"
    "URLPFX=\n"
    "ArquivoPFX=\n"
    "DadosPFX=\n"
    "Senha=<cifrado>\n"
    "NumeroSerie=\n"
    "VerificarValidade=1\n"
    "PastaCertificados=\n"
    "ModuloPKCS11=\n"
    "PastaConfianca=\n"
    "\n"
    "[NFe]\n"
    "FormaEmissao=0\n"
    "SalvarGer=1\n"
    "ExibirErroSchema=1\n"
    "FormatoAlerta=TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.\n"
    "RetirarAcentos=1\n"
    "RetirarEspacos=1\n"
    "IdentarXML=0\n"
    "ValidarDigest=1\n"
    "IdCSC=000002\n"
    "CSC=<cifrado>\n"
    "ModeloDF=1\n"
    "VersaoDF=2\n"
    "AtualizarXMLCancelado=1\n"
    "VersaoQRCode=3\n"
    "CamposFatObrigatorios=0\n"
    "TagNT2018005=2\n"
    "ForcarGerarTagRejeicao906=3\n"
    "GerargIBSCBSEgTribSN=2\n"
    "Ambiente=1\n"
    "SalvarWS=0\n"
    "Timeout=5000\n"
    "TimeoutPorThread=0\n"
    "Visualizar=0\n"
    "AjustaAguardaConsultaRet=0\n"
    "AguardarConsultaRet=0\n"
    "IntervaloTentativas=1000\n"
    "Tentativas=5\n"
    "SSLType=5\n"
    "ArquivoCA=\n"
    "QuebradeLinha=|\n"
    "PathSalvar=/docs/\n"
    "PathSchemas=/schemas/\n"
    "IniServicos=/srv.ini\n"
    "SalvarArq=1\n"
    "AdicionarLiteral=0\n"
    "SepararPorCNPJ=0\n"
    "SepararPorIE=0\n"
    "SepararPorModelo=0\n"
    "SepararPorAno=0\n"
    "SepararPorMes=0\n"
    "SepararPorDia=0\n"
    "Download.PathDownload=\n"
    "Download.SepararPorNome=0\n"
    "SalvarEvento=1\n"
    "SalvarApenasNFeProcessadas=0\n"
    "EmissaoPathNFe=1\n"
    "NormatizarMunicipios=1\n"
    "PathNFe=/dados/nfe\n"
    "PathInu=/dados/inu\n"
    "PathEvento=/dados/evento\n"
    "PathArquivoMunicipios=/dados/municipios.txt\n"
    "IdCSRT=0\n"
    "CSRT=<cifrado>\n"
    "\n"
    "[Proxy]\n"
    "Servidor=\n"
    "Porta=\n"
    "Usuario=\n"
    "Senha=<cifrado>\n";

TEST(ConfiguracoesNFeIni, EveryKeyInItsSectionAndOrder) {
    QTemporaryDir dir;
    TConfiguracoesNFe c(nullptr);
    c.ChaveCryptINI = "chave-da-instalacao";
    Preencher(c);
    {
        // The block ends the life of the INI object before the file is opened again as text, so
        // the test sees what was really saved.
        TIniFile ini(dir.filePath("nfe.ini"));
        c.GravarIni(ini);
    }
    EXPECT_EQ(SemCifrados(Conteudo(dir.filePath("nfe.ini"))).toStdString(),
              std::string(kArquivoNFe));

    // Read back and written again, or copied and written: the same file.
    TConfiguracoesNFe lida(nullptr);
    lida.ChaveCryptINI = "chave-da-instalacao";
    {
        const TIniFile ini(dir.filePath("nfe.ini"));
        lida.LerIni(ini);
    }
    // The mask hides the code in the text comparison, so its value is checked directly here and
    // for the copy.
    EXPECT_EQ(lida.Geral().CSC(), "SEGREDO-DO-CSC-123");
    TConfiguracoesNFe copia(nullptr);
    copia.ChaveCryptINI = "chave-da-instalacao";
    copia.Assign(c);
    EXPECT_EQ(copia.Geral().CSC(), "SEGREDO-DO-CSC-123");
    // Each configuration writes to a fresh folder, so no key can be left over from the first file.
    for (const auto* outra : {&lida, &copia}) {
        QTemporaryDir outroDir;
        {
            TIniFile ini(outroDir.filePath("nfe.ini"));
            outra->GravarIni(ini);
        }
        EXPECT_EQ(SemCifrados(Conteudo(outroDir.filePath("nfe.ini"))).toStdString(),
                  std::string(kArquivoNFe));
    }
}

// Missing NF-e keys keep the settings; the security code is read only when present.
TEST(ConfiguracoesNFeIni, MissingKeysKeepTheSettings) {
    QTemporaryDir dir;
    {
        TIniFile ini(dir.filePath("nfe.ini"));
        // One valid value, one outside its type and one path; the other keys are missing on
        // purpose.
        ini.WriteString("NFe", "ModeloDF", "0");
        ini.WriteString("NFe", "VersaoDF", "7");
        ini.WriteString("NFe", "PathInu", "/outro/inu");
    }
    TConfiguracoesNFe c(nullptr);
    c.ChaveCryptINI = "chave-da-instalacao";
    Preencher(c);
    {
        const TIniFile ini(dir.filePath("nfe.ini"));
        c.LerIni(ini);
    }
    // Preencher had set model 65. Reading "0" selects moNFe, and the code follows to 55 because
    // the entry loads through SetModeloDF.
    EXPECT_EQ(c.Geral().ModeloDFCodigo(), 55);
    // "7" is outside the four values the entry allows, so the version set before loading stays.
    EXPECT_EQ(c.Geral().VersaoDF(), TVersaoDF::ve310);
    EXPECT_EQ(c.Geral().CSC(), "SEGREDO-DO-CSC-123");
    EXPECT_EQ(c.Geral().IdCSC(), "000002");
    EXPECT_EQ(c.Arquivos().PathInu, "/outro/inu");
    EXPECT_EQ(c.Arquivos().PathNFe, "/dados/nfe");
    EXPECT_TRUE(c.Arquivos().SalvarEvento);
}

}  // namespace
}  // namespace dfe::nfe
