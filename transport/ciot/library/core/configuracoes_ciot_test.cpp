#include "transport/ciot/library/core/configuracoes_ciot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/ini_file.h"

namespace transport::ciot {
namespace {

using platform::base::TIniFile;

const QByteArray kChave = QByteArrayLiteral("chave-da-instalacao");

void Preencher(TConfiguracoesCIOT& c) {
    TGeralConfCIOT& g = c.Geral();
    g.Integradora = TCIOTIntegradora::iANTT;
    g.Usuario = QStringLiteral("usuario.frete");
    g.Senha = QStringLiteral("s3nh@-secreta");
    g.CNPJEmitente = QStringLiteral("11222333000181");
    g.HashIntegrador = QStringLiteral("hash-do-integrador-77");
    g.Salvar = false;  // a key of the core's group
    c.Arquivos().EmissaoPathCIOT = true;
    c.Arquivos().PathCIOT = QStringLiteral("/dados/ciot");
}

QString Texto(const QString& arquivo) {
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

TEST(ConfiguracoesCIOT, Defaults) {
    TConfiguracoesCIOT c(nullptr);
    EXPECT_EQ(c.SessaoIni, "CIOT");
    EXPECT_EQ(c.WebServices().ResourceName, "FxCIOTServicos");
    EXPECT_EQ(c.Arquivos().IniServicos(), dfe::PastaPrograma() + "FxCIOTServicos.ini");
    const TGeralConfCIOT& g = c.Geral();
    EXPECT_EQ(g.Integradora, TCIOTIntegradora::ieFrete);
    EXPECT_EQ(g.VersaoDF, TVersaoCIOT::ve500);
    EXPECT_TRUE(g.Usuario.isEmpty() && g.Senha.isEmpty() && g.CNPJEmitente.isEmpty() &&
                g.HashIntegrador.isEmpty());
    EXPECT_FALSE(c.Arquivos().EmissaoPathCIOT);
    EXPECT_TRUE(c.Arquivos().PathCIOT.isEmpty());
}

// The integrator and its credentials stay with the target; the rest is copied.
TEST(ConfiguracoesCIOT, AssignKeepsTheIntegratorAndItsCredentials) {
    TConfiguracoesCIOT fonte(nullptr);
    Preencher(fonte);
    fonte.WebServices().SetTimeOut(30000);
    fonte.Certificados().SetNumeroSerie("ab 12");
    fonte.RespTec().IdCSRT = 7;
    TConfiguracoesCIOT copia(nullptr);
    copia.Assign(fonte);
    const TGeralConfCIOT& g = copia.Geral();
    EXPECT_EQ(g.Integradora, TCIOTIntegradora::ieFrete);
    EXPECT_TRUE(g.Usuario.isEmpty() && g.Senha.isEmpty() && g.CNPJEmitente.isEmpty() &&
                g.HashIntegrador.isEmpty());
    EXPECT_EQ(g.VersaoDF, TVersaoCIOT::ve500);
    EXPECT_FALSE(g.Salvar);
    EXPECT_EQ(copia.WebServices().TimeOut(), 30000);
    EXPECT_EQ(copia.Certificados().NumeroSerie(), "AB12");
    EXPECT_TRUE(copia.Arquivos().EmissaoPathCIOT);
    EXPECT_EQ(copia.Arquivos().PathCIOT, "/dados/ciot");
    EXPECT_EQ(copia.RespTec().IdCSRT, 0);  // the technician's settings are not copied
}

TEST(ConfiguracoesCIOT, IniRoundTripWithTheKey) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("ciot.ini");
    TConfiguracoesCIOT c(nullptr);
    c.ChaveCryptINI = kChave;
    Preencher(c);
    {
        TIniFile ini(arquivo);
        c.GravarIni(ini);
    }
    TIniFile ini(arquivo);
    const std::pair<const char*, const char*> chaves[] = {
        {"Integradora", "4"},         {"VersaoDF", "0"},
        {"Usuario", "usuario.frete"}, {"CNPJEmitente", "11222333000181"},
        {"EmissaoPathCIOT", "1"},     {"PathCIOT", "/dados/ciot"},
    };
    for (const auto& [chave, valor] : chaves)
        EXPECT_EQ(ini.ReadString("CIOT", chave, "<ausente>"), valor) << chave;
    EXPECT_TRUE(ini.ValueExists("CIOT", "Senha"));
    EXPECT_TRUE(ini.ValueExists("CIOT", "HashIntegrador"));
    const QString texto = Texto(arquivo);
    EXPECT_FALSE(texto.contains("s3nh@-secreta"));
    EXPECT_FALSE(texto.contains("hash-do-integrador-77"));
    EXPECT_FALSE(texto.contains(QString::fromLatin1(QByteArray("s3nh@-secreta").toBase64())));

    TConfiguracoesCIOT lida(nullptr);
    lida.ChaveCryptINI = kChave;
    lida.LerIni(ini);
    const TGeralConfCIOT& g = lida.Geral();
    EXPECT_EQ(g.Integradora, TCIOTIntegradora::iANTT);
    EXPECT_EQ(g.VersaoDF, TVersaoCIOT::ve500);
    EXPECT_EQ(g.Usuario, "usuario.frete");
    EXPECT_EQ(g.Senha, "s3nh@-secreta");
    EXPECT_EQ(g.CNPJEmitente, "11222333000181");
    EXPECT_EQ(g.HashIntegrador, "hash-do-integrador-77");
    EXPECT_FALSE(g.Salvar);
    EXPECT_TRUE(lida.Arquivos().EmissaoPathCIOT);
    EXPECT_EQ(lida.Arquivos().PathCIOT, "/dados/ciot");

    // Another installation's key cannot read the secrets: they keep their values.
    TConfiguracoesCIOT outra(nullptr);
    outra.ChaveCryptINI = QByteArrayLiteral("outra-chave");
    outra.Geral().Senha = QStringLiteral("atual");
    outra.LerIni(ini);
    EXPECT_EQ(outra.Geral().Senha, "atual");
    EXPECT_TRUE(outra.Geral().HashIntegrador.isEmpty());
    EXPECT_EQ(outra.Geral().Usuario, "usuario.frete");
}

TEST(ConfiguracoesCIOT, WithoutTheKeyNoSecretIsWritten) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("ciot.ini");
    TConfiguracoesCIOT c(nullptr);
    Preencher(c);
    {
        TIniFile ini(arquivo);
        c.GravarIni(ini);
    }
    TIniFile ini(arquivo);
    EXPECT_FALSE(ini.ValueExists("CIOT", "Senha"));
    EXPECT_FALSE(ini.ValueExists("CIOT", "HashIntegrador"));
    EXPECT_EQ(ini.ReadString("CIOT", "Usuario", ""), "usuario.frete");
    const QString texto = Texto(arquivo);
    EXPECT_FALSE(texto.contains("s3nh@-secreta"));
    EXPECT_FALSE(texto.contains("hash-do-integrador-77"));

    TConfiguracoesCIOT lida(nullptr);
    lida.Geral().Senha = QStringLiteral("atual");
    lida.LerIni(ini);
    EXPECT_EQ(lida.Geral().Senha, "atual");
    EXPECT_EQ(lida.Geral().Integradora, TCIOTIntegradora::iANTT);
}

TEST(ConfiguracoesCIOT, MissingOrOutOfRangeKeysKeepTheCurrentValues) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("ciot.ini");
    {
        TIniFile ini(arquivo);
        ini.WriteString("CIOT", "Outra", "1");
    }
    TConfiguracoesCIOT c(nullptr);
    c.ChaveCryptINI = kChave;
    Preencher(c);
    TIniFile ini(arquivo);
    c.LerIni(ini);
    const TGeralConfCIOT& g = c.Geral();
    EXPECT_EQ(g.Integradora, TCIOTIntegradora::iANTT);
    EXPECT_EQ(g.Usuario, "usuario.frete");
    EXPECT_EQ(g.Senha, "s3nh@-secreta");
    EXPECT_EQ(g.CNPJEmitente, "11222333000181");
    EXPECT_EQ(g.HashIntegrador, "hash-do-integrador-77");
    EXPECT_TRUE(c.Arquivos().EmissaoPathCIOT);
    EXPECT_EQ(c.Arquivos().PathCIOT, "/dados/ciot");

    for (const char* fora : {"5", "-1", "99"}) {
        ini.WriteString("CIOT", "Integradora", fora);
        ini.WriteString("CIOT", "VersaoDF", "1");
        TConfiguracoesCIOT d(nullptr);
        d.Geral().Integradora = TCIOTIntegradora::iPamcard;
        d.LerIni(ini);
        EXPECT_EQ(d.Geral().Integradora, TCIOTIntegradora::iPamcard) << fora;
        EXPECT_EQ(d.Geral().VersaoDF, TVersaoCIOT::ve500) << fora;
    }
    ini.WriteString("CIOT", "Integradora", "3");
    TConfiguracoesCIOT e(nullptr);
    e.LerIni(ini);
    EXPECT_EQ(e.Geral().Integradora, TCIOTIntegradora::iPamcard);
}

QString Limpo(const QString& p) {
    return QDir::cleanPath(p);
}

TEST(ConfiguracoesCIOT, CiotFolder) {
    QTemporaryDir dir;
    // PathCIOT empty: below the saving folder.
    TConfiguracoesCIOT base(nullptr);
    base.Arquivos().SetPathSalvar(dir.filePath("docs"));
    EXPECT_EQ(Limpo(base.Arquivos().GetPathCIOT()), Limpo(dir.filePath("docs")));
    base.Arquivos().AdicionarLiteral = true;
    const QString comLiteral = base.Arquivos().GetPathCIOT();
    EXPECT_EQ(Limpo(comLiteral), Limpo(dir.filePath("docs/CIOT")));
    EXPECT_TRUE(QDir(comLiteral).exists());

    // PathCIOT set: the issuer, model and month levels below it.
    TConfiguracoesCIOT c(nullptr);
    TArquivosConfCIOT& a = c.Arquivos();
    a.SetPathSalvar(dir.filePath("docs"));
    a.PathCIOT = dir.filePath("ciot");
    a.SepararPorCNPJ = true;
    a.SepararPorModelo = true;
    a.SetSepararPorMes(true);
    const platform::base::TDateTime data =
        platform::base::DateTimeToTDateTime(QDate(2026, 3, 9), QTime(8, 0));
    const QString pasta = a.GetPathCIOT(data, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(Limpo(pasta), Limpo(dir.filePath("ciot/11222333000181/CIOT/202603")));
    EXPECT_TRUE(QDir(pasta).exists());
}

}  // namespace
}  // namespace transport::ciot
