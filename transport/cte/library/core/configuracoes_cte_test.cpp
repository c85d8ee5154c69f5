/*
 * Tests the CT-e settings alone and through the helpers shared by the transport components:
 * default values, copying, INI storage and the folders they lead to. Preencher and ConfereIgual
 * work as a pair, one filling a configuration and the other comparing two, and both the copy and
 * the INI test pass them on to the helpers. The folder tests work below temporary directories,
 * because asking for a folder also creates it. A null component is a valid owner here and selects
 * the fallback names.
 */
#include "transport/cte/library/core/configuracoes_cte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/base/ini_file.h"
#include "transport/testing/configuracoes_transporte_teste.h"

namespace transport::cte {
namespace {

using dfe::TFxTipoEvento;
using dfe::TGerargIBSCBSEgTribSN;
using platform::base::TIniFile;

// A configuration without a component has to come up with usable values: model 57, layout version
// ve400, every CT-e switch off and every CT-e path empty.
TEST(ConfiguracoesCTe, Defaults) {
    teste::ConfereNomes<TConfiguracoesCTe>("CTe", "FxCTeServicos");
    TConfiguracoesCTe c(nullptr);
    const TGeralConfCTe& g = c.Geral();
    EXPECT_EQ(g.ModeloDF(), TModeloCTe::moCTe);
    EXPECT_EQ(g.ModeloDFCodigo(), 57);
    EXPECT_EQ(g.VersaoDF(), TVersaoCTe::ve400);
    EXPECT_EQ(g.GerargIBSCBSEgTribSN, TGerargIBSCBSEgTribSN::fggSomentegIBSCBS);
    const TArquivosConfCTe& a = c.Arquivos();
    EXPECT_FALSE(a.EmissaoPathCTe || a.SalvarEvento || a.SalvarApenasCTeProcessados ||
                 a.NormatizarMunicipios);
    EXPECT_TRUE(a.PathCTe.isEmpty() && a.PathInu.isEmpty() && a.PathEvento.isEmpty() &&
                a.PathArquivoMunicipios.isEmpty());
}

TEST(ConfiguracoesCTe, TheModelCodeFollowsTheModel) {
    TConfiguracoesCTe c(nullptr);
    // moCTeSimp has no number of its own and shares 57 with moCTe. The list ends with moCTe
    // because the last check of the test expects 57 to remain after the version changes.
    const std::pair<TModeloCTe, int> modelos[] = {{TModeloCTe::moCTeOS, 67},
                                                  {TModeloCTe::moGTVe, 64},
                                                  {TModeloCTe::moCTeSimp, 57},
                                                  {TModeloCTe::moCTe, 57}};
    for (const auto& [modelo, codigo] : modelos) {
        c.Geral().SetModeloDF(modelo);
        EXPECT_EQ(c.Geral().ModeloDF(), modelo);
        EXPECT_EQ(c.Geral().ModeloDFCodigo(), codigo);
    }
    c.Geral().SetVersaoDF(TVersaoCTe::ve300);
    EXPECT_EQ(c.Geral().VersaoDF(), TVersaoCTe::ve300);
    EXPECT_EQ(c.Geral().ModeloDFCodigo(), 57);
}

// Gives settings values other than their defaults, so that one lost in a copy or in the INI shows
// up as a difference. SalvarEvento, NormatizarMunicipios, PathEvento and PathArquivoMunicipios are
// not set here but by PreencherComuns; the INI test expects their values too.
void Preencher(TConfiguracoesCTe& c) {
    TGeralConfCTe& g = c.Geral();
    g.SetModeloDF(TModeloCTe::moCTeOS);
    g.SetVersaoDF(TVersaoCTe::ve300);
    g.GerargIBSCBSEgTribSN = TGerargIBSCBSEgTribSN::fggPelasRegrasNT;
    teste::PreencherComuns(c);
    TArquivosConfCTe& a = c.Arquivos();
    a.EmissaoPathCTe = true;
    a.SalvarApenasCTeProcessados = true;
    a.PathCTe = "/dados/cte";
    a.PathInu = "/dados/inu";
}

// A new CT-e setting needs a line here and in Preencher; otherwise neither the copy test nor the
// INI test notices when it is lost. ConfereComuns compares the settings shared with the other
// transport components.
void ConfereIgual(const TConfiguracoesCTe& a, const TConfiguracoesCTe& b) {
    EXPECT_EQ(a.Geral().ModeloDF(), b.Geral().ModeloDF());
    EXPECT_EQ(a.Geral().ModeloDFCodigo(), b.Geral().ModeloDFCodigo());
    EXPECT_EQ(a.Geral().VersaoDF(), b.Geral().VersaoDF());
    EXPECT_EQ(a.Geral().GerargIBSCBSEgTribSN, b.Geral().GerargIBSCBSEgTribSN);
    teste::ConfereComuns(a, b);
    const TArquivosConfCTe& x = a.Arquivos();
    const TArquivosConfCTe& y = b.Arquivos();
    EXPECT_EQ(x.EmissaoPathCTe, y.EmissaoPathCTe);
    EXPECT_EQ(x.SalvarApenasCTeProcessados, y.SalvarApenasCTeProcessados);
    EXPECT_EQ(x.PathCTe, y.PathCTe);
    EXPECT_EQ(x.PathInu, y.PathInu);
}

TEST(ConfiguracoesCTe, AssignCopiesEverySetting) {
    // The helper gets both functions: one fills the source, the other compares it with the copy.
    teste::ConferirCopia<TConfiguracoesCTe>(Preencher, ConfereIgual);
}

// Every CT-e key goes to the section "CTe" (the enumerations by ordinal) and reads back into a
// new configuration.
TEST(ConfiguracoesCTe, IniRoundTrip) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("cte.ini");
    TConfiguracoesCTe c(nullptr);
    Preencher(c);
    // The expected values are the raw INI texts: "2" is the ordinal of moCTeOS, not its code 67,
    // "1" stands for ve300, and switches are written as "1".
    teste::ConferirIdaEVolta<TConfiguracoesCTe>(c, arquivo, "CTe",
                                                {
                                                    {"ModeloDF", "2"},
                                                    {"VersaoDF", "1"},
                                                    {"GerargIBSCBSEgTribSN", "2"},
                                                    {"SalvarEvento", "1"},
                                                    {"SalvarApenasCTeProcessados", "1"},
                                                    {"EmissaoPathCTe", "1"},
                                                    {"NormatizarMunicipios", "1"},
                                                    {"PathCTe", "/dados/cte"},
                                                    {"PathInu", "/dados/inu"},
                                                    {"PathEvento", "/dados/evento"},
                                                    {"PathArquivoMunicipios", "/dados/municipios"},
                                                },
                                                ConfereIgual);
    // Opens the file the round trip has just written, so the other keys are present and only the
    // model is out of range.
    TIniFile ini(arquivo);

    // A model outside the enumeration keeps the current one, and its code with it.
    ini.WriteString("CTe", "ModeloDF", "9");
    TConfiguracoesCTe outra(nullptr);
    // The starting model is not the default one, so falling back to moCTe would be noticed as well
    // as taking over the 9.
    outra.Geral().SetModeloDF(TModeloCTe::moGTVe);
    outra.LerIni(ini);
    EXPECT_EQ(outra.Geral().ModeloDF(), TModeloCTe::moGTVe);
    EXPECT_EQ(outra.Geral().ModeloDFCodigo(), 64);
}

// Removes trailing and doubled separators, so the comparisons do not depend on whether a folder is
// returned with a final slash.
QString Limpo(const QString& p) {
    return QDir::cleanPath(p);
}

TEST(ConfiguracoesCTe, DocumentFolderPerModel) {
    QTemporaryDir dir;
    // This component calls its model "CTeOS", which tells its name apart from the "CTe" used
    // without a component. It is declared before the configuration that points to it and so is
    // destroyed after it.
    teste::DonoConfiguracoesTeste dono("CTeOS");
    TConfiguracoesCTe comDono(&dono);
    TConfiguracoesCTe semDono(nullptr);
    for (TConfiguracoesCTe* c : {&comDono, &semDono}) {
        c->Arquivos().PathCTe = dir.filePath("cte");
        c->Arquivos().AdicionarLiteral = true;
        c->Arquivos().SepararPorModelo = true;
    }
    // Passes no date and no issuer; the levels for those are off in both configurations, so only
    // the model changes the folder.
    const auto pasta = [&](TConfiguracoesCTe& c, int modelo) {
        return Limpo(c.Arquivos().GetPathCTe(QDateTime(), "", "", modelo));
    };
    // The model name is both the model level and the literal (not repeated).
    EXPECT_EQ(pasta(semDono, 57), Limpo(dir.filePath("cte/CTe")));
    EXPECT_EQ(pasta(semDono, 64), Limpo(dir.filePath("cte/GTVe")));
    EXPECT_EQ(pasta(semDono, 67), Limpo(dir.filePath("cte/CTeOS")));
    EXPECT_EQ(pasta(semDono, 0), Limpo(dir.filePath("cte/CTe")));
    EXPECT_EQ(pasta(comDono, 0), Limpo(dir.filePath("cte/CTeOS")));
    // Another number has no name: the component's model name fills the model level.
    EXPECT_EQ(pasta(comDono, 55), Limpo(dir.filePath("cte/CTeOS")));
    // With neither a model name nor a component there is nothing to put in either level, and the
    // base folder itself comes back.
    EXPECT_EQ(pasta(semDono, 55), Limpo(dir.filePath("cte")));
    // Nothing in the test makes this folder; it exists because GetPathCTe was asked for it above.
    EXPECT_TRUE(QDir(dir.filePath("cte/GTVe")).exists());

    // Issuer and month levels from the given date.
    TConfiguracoesCTe c(nullptr);
    c.Arquivos().PathCTe = dir.filePath("sep");
    c.Arquivos().SepararPorCNPJ = true;
    c.Arquivos().SetSepararPorMes(true);
    const QDateTime emissao(QDate(2026, 3, 9), QTime(8, 0));
    // The punctuation of the CNPJ does not reach the folder name, and 9 March 2026 gives the level
    // "202603".
    EXPECT_EQ(Limpo(c.Arquivos().GetPathCTe(emissao, "11.222.333/0001-81", "", 57)),
              Limpo(dir.filePath("sep/11222333000181/202603")));

    // No base folder: the save folder.
    TConfiguracoesCTe base(nullptr);
    base.Arquivos().SetPathSalvar(dir.filePath("docs"));
    // Called with the defaults alone and with no separation switched on, so no level is added to
    // the save folder.
    EXPECT_EQ(Limpo(base.Arquivos().GetPathCTe()), Limpo(dir.filePath("docs")));
}

// Uses one configuration with a year level and no literal, and a second with the literal and no
// year level, so that each kind of level is seen on its own.
TEST(ConfiguracoesCTe, VoidingAndEventFolders) {
    QTemporaryDir dir;
    TConfiguracoesCTe c(nullptr);
    TArquivosConfCTe& a = c.Arquivos();
    a.PathInu = dir.filePath("inu");
    a.PathEvento = dir.filePath("evento");
    // Only the year is separated, so a date in December 2025 gives "2025" without a month.
    a.SetSepararPorAno(true);
    const QDateTime data(QDate(2025, 12, 1), QTime(9, 0));

    // Without the literal: the dated event folder itself, created.
    EXPECT_EQ(Limpo(a.GetPathInu(data)), Limpo(dir.filePath("inu/2025")));
    // The event type is passed but leaves no level here, since AdicionarLiteral is off.
    const QString evento = a.GetPathEvento(TFxTipoEvento::teCancelamento, "", "", data);
    EXPECT_EQ(Limpo(evento), Limpo(dir.filePath("evento/2025")));
    EXPECT_TRUE(QDir(evento).exists());

    // With it: "Inu" and "Evento", and a sub-folder per event type created on the spot.
    TConfiguracoesCTe l(nullptr);
    TArquivosConfCTe& b = l.Arquivos();
    // New base folders, so the existence checks below cannot be met by folders created earlier in
    // the test.
    b.PathInu = dir.filePath("inu2");
    b.PathEvento = dir.filePath("ev2");
    b.AdicionarLiteral = true;
    EXPECT_EQ(Limpo(b.GetPathInu()), Limpo(dir.filePath("inu2/Inu")));
    const QString cancelamento = b.GetPathEvento(TFxTipoEvento::teCancelamento);
    EXPECT_EQ(Limpo(cancelamento), Limpo(dir.filePath("ev2/Evento/Cancelamento")));
    EXPECT_TRUE(QDir(cancelamento).exists());
    // The level comes from a short name of the type, not from its event text: teCCe gives "CCe",
    // although DescEvento calls it "Carta de Correcao".
    const QString cce = b.GetPathEvento(TFxTipoEvento::teCCe);
    EXPECT_EQ(Limpo(cce), Limpo(dir.filePath("ev2/Evento/CCe")));
    EXPECT_TRUE(QDir(cce).exists());
}

}  // namespace
}  // namespace transport::cte
