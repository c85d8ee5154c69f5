#include "transport/mdfe/library/core/configuracoes_mdfe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/base/ini_file.h"
#include "transport/testing/configuracoes_transporte_teste.h"

namespace transport::mdfe {
namespace {

using dfe::TFxTipoEvento;
using platform::base::TIniFile;

TEST(ConfiguracoesMDFe, Defaults) {
    teste::ConfereNomes<TConfiguracoesMDFe>("MDFe", "FxMDFeServicos");
    TConfiguracoesMDFe c(nullptr);
    EXPECT_EQ(c.Geral().VersaoDF, TVersaoMDFe::ve300);
    const TArquivosConfMDFe& a = c.Arquivos();
    EXPECT_FALSE(a.EmissaoPathMDFe);
    EXPECT_FALSE(a.SalvarEvento);
    EXPECT_FALSE(a.SalvarApenasMDFeProcessados);
    EXPECT_FALSE(a.NormatizarMunicipios);
    EXPECT_TRUE(a.PathMDFe.isEmpty());
    EXPECT_TRUE(a.PathEvento.isEmpty());
    EXPECT_TRUE(a.PathArquivoMunicipios.isEmpty());
}

void Preencher(TConfiguracoesMDFe& c) {
    c.Geral().VersaoDF = TVersaoMDFe::ve100;
    teste::PreencherComuns(c);
    TArquivosConfMDFe& a = c.Arquivos();
    a.EmissaoPathMDFe = true;
    a.SalvarApenasMDFeProcessados = true;
    a.PathMDFe = "/dados/mdfe";
}

void ConfereIgual(const TConfiguracoesMDFe& a, const TConfiguracoesMDFe& b) {
    EXPECT_EQ(a.Geral().VersaoDF, b.Geral().VersaoDF);
    teste::ConfereComuns(a, b);
    const TArquivosConfMDFe& x = a.Arquivos();
    const TArquivosConfMDFe& y = b.Arquivos();
    EXPECT_EQ(x.EmissaoPathMDFe, y.EmissaoPathMDFe);
    EXPECT_EQ(x.SalvarApenasMDFeProcessados, y.SalvarApenasMDFeProcessados);
    EXPECT_EQ(x.PathMDFe, y.PathMDFe);
}

TEST(ConfiguracoesMDFe, AssignCopiesEverySetting) {
    teste::ConferirCopia<TConfiguracoesMDFe>(Preencher, ConfereIgual);
}

// Every MDF-e key goes to the section "MDFe" (the version by ordinal) and reads back into a new
// configuration.
TEST(ConfiguracoesMDFe, IniRoundTrip) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("mdfe.ini");
    TConfiguracoesMDFe c(nullptr);
    Preencher(c);
    teste::ConferirIdaEVolta<TConfiguracoesMDFe>(c, arquivo, "MDFe",
                                                 {
                                                     {"VersaoDF", "0"},
                                                     {"SalvarEvento", "1"},
                                                     {"SalvarApenasMDFeProcessados", "1"},
                                                     {"EmissaoPathMDFe", "1"},
                                                     {"NormatizarMunicipios", "1"},
                                                     {"PathMDFe", "/dados/mdfe"},
                                                     {"PathEvento", "/dados/evento"},
                                                     {"PathArquivoMunicipios", "/dados/municipios"},
                                                 },
                                                 ConfereIgual);
    TIniFile ini(arquivo);

    // 3.00 is stored as 1; a version outside the enumeration keeps the current one.
    TConfiguracoesMDFe padrao(nullptr);
    padrao.GravarIni(ini);
    EXPECT_EQ(ini.ReadString("MDFe", "VersaoDF", "<ausente>"), "1");
    TConfiguracoesMDFe outra(nullptr);
    outra.Geral().VersaoDF = TVersaoMDFe::ve100;
    outra.LerIni(ini);
    EXPECT_EQ(outra.Geral().VersaoDF, TVersaoMDFe::ve300);
    ini.WriteString("MDFe", "VersaoDF", "7");
    outra.LerIni(ini);
    EXPECT_EQ(outra.Geral().VersaoDF, TVersaoMDFe::ve300);
}

QString Limpo(const QString& p) {
    return QDir::cleanPath(p);
}

// The settings the issuing module applies: by CNPJ, model and month, with the literal.
void ComoOModuloDeEmissao(TArquivosConfMDFe& a, const QString& base) {
    a.PathMDFe = base + "/mdfe";
    a.PathEvento = base + "/evento";
    a.SepararPorCNPJ = true;
    a.SepararPorModelo = true;
    a.SetSepararPorMes(true);
    a.AdicionarLiteral = true;
}

// The file settings of an MDF-e component set as the issuing module sets them, in a folder of
// their own.
struct PastasDoModulo {
    PastasDoModulo() { ComoOModuloDeEmissao(a, dir.path()); }
    QTemporaryDir dir;
    teste::DonoConfiguracoesTeste dono{"MDFe"};
    TConfiguracoesMDFe c{&dono};
    TArquivosConfMDFe& a = c.Arquivos();
};

TEST(ConfiguracoesMDFe, ManifestAndEventFoldersOfTheIssuingModule) {
    PastasDoModulo m;
    const QTemporaryDir& dir = m.dir;
    TArquivosConfMDFe& a = m.a;
    const QDateTime emissao(QDate(2026, 3, 9), QTime(8, 0));
    const QString cnpj = "11.222.333/0001-81";

    const QString manifestos = a.GetPathMDFe(emissao, cnpj);
    EXPECT_EQ(Limpo(manifestos), Limpo(dir.filePath("mdfe/11222333000181/MDFe/202603/MDFe")));
    EXPECT_TRUE(QDir(manifestos).exists());

    const QString encerramento = a.GetPathEvento(TFxTipoEvento::teEncerramento, cnpj, "", emissao);
    EXPECT_EQ(Limpo(encerramento),
              Limpo(dir.filePath("evento/11222333000181/MDFe/202603/Evento/Encerramento")));
    EXPECT_TRUE(QDir(encerramento).exists());
    EXPECT_EQ(Limpo(a.GetPathEvento(TFxTipoEvento::teCancelamento, cnpj, "", emissao)),
              Limpo(dir.filePath("evento/11222333000181/MDFe/202603/Evento/Cancelamento")));

    // Without the literal: the dated folder, no event-name folder. (A fresh configuration: the
    // core fixes the segment order, literal included, at the first folder it names.)
    TConfiguracoesMDFe sem(&m.dono);
    ComoOModuloDeEmissao(sem.Arquivos(), dir.path());
    sem.Arquivos().AdicionarLiteral = false;
    const QString semLiteral =
        sem.Arquivos().GetPathEvento(TFxTipoEvento::teEncerramento, cnpj, "", emissao);
    EXPECT_EQ(Limpo(semLiteral), Limpo(dir.filePath("evento/11222333000181/MDFe/202603")));
    EXPECT_TRUE(QDir(semLiteral).exists());
}

// The dated folder follows the manifest's issue date only with EmissaoPathMDFe on; off, it is
// the current month's (the date the manifest list hands in).
TEST(ConfiguracoesMDFe, EmissaoPathMDFeChoosesTheMonth) {
    PastasDoModulo m;
    const QTemporaryDir& dir = m.dir;
    TArquivosConfMDFe& a = m.a;
    const QDate hoje = QDate::currentDate();
    const QDateTime mesPassado(hoje.addMonths(-1), QTime(10, 0));
    const auto pasta = [&] {
        return Limpo(a.GetPathMDFe(a.EmissaoPathMDFe ? mesPassado : QDateTime(), "11222333000181"));
    };
    const auto esperada = [&](const QDate& mes) {
        return Limpo(dir.filePath("mdfe/11222333000181/MDFe/" + mes.toString("yyyyMM") + "/MDFe"));
    };
    a.EmissaoPathMDFe = true;
    EXPECT_EQ(pasta(), esperada(mesPassado.date()));
    a.EmissaoPathMDFe = false;
    EXPECT_EQ(pasta(), esperada(QDate::currentDate()));
}

}  // namespace
}  // namespace transport::mdfe
