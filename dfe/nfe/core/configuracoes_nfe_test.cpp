/*
 * Tests the NF-e settings through their public interface: defaults, setter rules, saving and
 * loading, copying, and the folders built for documents, voidings and events. Preencher and
 * ConfereIgual work as a pair: one moves the settings away from their defaults, the other compares
 * two configurations, so a setting lost in a round trip or a copy shows as a difference. File and
 * folder tests work in temporary folders, and the configurations are made without an owning
 * component.
 */
#include "dfe/nfe/core/configuracoes_nfe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "platform/base/ini_file.h"

namespace dfe::nfe {
namespace {

using platform::base::TIniFile;

TEST(ConfiguracoesNFe, Defaults) {
    TConfiguracoesNFe c(nullptr);
    EXPECT_EQ(c.SessaoIni, "NFe");
    EXPECT_EQ(c.WebServices().ResourceName, "FxNFeServicos");
    // This path is derived from ResourceName when the file settings are created, so it also proves
    // that the name was set before that.
    EXPECT_EQ(c.Arquivos().IniServicos(), PastaPrograma() + "FxNFeServicos.ini");
    const TGeralConfNFe& g = c.Geral();
    EXPECT_EQ(g.ModeloDF(), TModeloDF::moNFe);
    EXPECT_EQ(g.ModeloDFCodigo(), 55);
    EXPECT_EQ(g.VersaoDF(), TVersaoDF::ve400);
    EXPECT_FALSE(g.AtualizarXMLCancelado);
    EXPECT_TRUE(g.IdCSC().isEmpty());
    EXPECT_TRUE(g.CSC().isEmpty());
    EXPECT_EQ(g.VersaoQRCode, TVersaoQrCode::veqr200);
    EXPECT_TRUE(g.CamposFatObrigatorios);
    EXPECT_EQ(g.ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtNunca);
    EXPECT_EQ(g.ForcarGerarTagRejeicao906, TForcarGeracaoTag::fgtNunca);
    EXPECT_EQ(g.GerargIBSCBSEgTribSN, TGerargIBSCBSEgTribSN::fggSomentegIBSCBS);
    const TArquivosConfNFe& a = c.Arquivos();
    EXPECT_FALSE(a.EmissaoPathNFe || a.SalvarEvento || a.SalvarApenasNFeProcessadas ||
                 a.NormatizarMunicipios);
    EXPECT_TRUE(a.PathNFe.isEmpty() && a.PathInu.isEmpty() && a.PathEvento.isEmpty() &&
                a.PathArquivoMunicipios.isEmpty());
}

TEST(ConfiguracoesNFe, SettersOfModelIdAndCode) {
    TConfiguracoesNFe c(nullptr);
    TGeralConfNFe& g = c.Geral();
    g.SetModeloDF(TModeloDF::moNFCe);
    EXPECT_EQ(g.ModeloDFCodigo(), 65);
    g.SetModeloDF(TModeloDF::moNFe);
    EXPECT_EQ(g.ModeloDFCodigo(), 55);

    // Covers padding, an id already six digits long, outer spaces, and a seven-digit id that must
    // not be cut.
    const std::pair<const char*, const char*> ids[] = {
        {"7", "000007"}, {"000001", "000001"}, {" 12 ", "000012"}, {"1234567", "1234567"}};
    for (const auto& [entrada, lido] : ids) {
        g.SetIdCSC(entrada);
        EXPECT_EQ(g.IdCSC(), lido) << entrada;
    }
    // A known id goes in first, so that each refusal below can be shown to leave it in place.
    g.SetIdCSC("5");
    for (const char* ruim : {"ABC", "1a", "-1", "1.5"}) {
        // Caught by hand because the message is checked too: it must quote the input as given.
        // "-1" and "1.5" are numbers, yet they are refused, since only the digits 0 to 9 count.
        try {
            g.SetIdCSC(ruim);
            ADD_FAILURE() << "accepted " << ruim;
        } catch (const EFxNFeException& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("IdCSC inválido: %1. Informe somente números.").arg(ruim));
        }
        EXPECT_EQ(g.IdCSC(), "000005") << ruim;  // the stored id stays
    }
    // Empty text is not an error like the values above; it is the way to remove the id.
    g.SetIdCSC("");
    EXPECT_TRUE(g.IdCSC().isEmpty());

    g.SetCSC("  A1B2C3D4-E5F6  ");
    EXPECT_EQ(g.CSC(), "A1B2C3D4-E5F6");
}

// Gives each NF-e setting a value other than its default. With a default value, a key that was
// never written or read would go unnoticed. A new setting belongs here and in ConfereIgual.
void Preencher(TConfiguracoesNFe& c) {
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
    a.SalvarApenasNFeProcessadas = true;
    a.NormatizarMunicipios = true;
    a.PathNFe = "/dados/nfe";
    a.PathInu = "/dados/inu";
    a.PathEvento = "/dados/evento";
    a.PathArquivoMunicipios = "/dados/municipios.txt";
}

// Compares the NF-e settings only; core settings such as the UF need their own check. The checks
// do not stop at the first difference, so one run reports each field that differs.
void ConfereIgual(const TConfiguracoesNFe& a, const TConfiguracoesNFe& b) {
    const TGeralConfNFe& g = a.Geral();
    const TGeralConfNFe& h = b.Geral();
    EXPECT_EQ(g.ModeloDF(), h.ModeloDF());
    EXPECT_EQ(g.ModeloDFCodigo(), h.ModeloDFCodigo());
    EXPECT_EQ(g.VersaoDF(), h.VersaoDF());
    EXPECT_EQ(g.AtualizarXMLCancelado, h.AtualizarXMLCancelado);
    EXPECT_EQ(g.IdCSC(), h.IdCSC());
    EXPECT_EQ(g.CSC(), h.CSC());
    EXPECT_EQ(g.VersaoQRCode, h.VersaoQRCode);
    EXPECT_EQ(g.CamposFatObrigatorios, h.CamposFatObrigatorios);
    EXPECT_EQ(g.ForcarGerarTagRejeicao938, h.ForcarGerarTagRejeicao938);
    EXPECT_EQ(g.ForcarGerarTagRejeicao906, h.ForcarGerarTagRejeicao906);
    EXPECT_EQ(g.GerargIBSCBSEgTribSN, h.GerargIBSCBSEgTribSN);
    const TArquivosConfNFe& x = a.Arquivos();
    const TArquivosConfNFe& y = b.Arquivos();
    EXPECT_EQ(x.EmissaoPathNFe, y.EmissaoPathNFe);
    EXPECT_EQ(x.SalvarEvento, y.SalvarEvento);
    EXPECT_EQ(x.SalvarApenasNFeProcessadas, y.SalvarApenasNFeProcessadas);
    EXPECT_EQ(x.NormatizarMunicipios, y.NormatizarMunicipios);
    EXPECT_EQ(x.PathNFe, y.PathNFe);
    EXPECT_EQ(x.PathInu, y.PathInu);
    EXPECT_EQ(x.PathEvento, y.PathEvento);
    EXPECT_EQ(x.PathArquivoMunicipios, y.PathArquivoMunicipios);
}

// Reads the raw text, so a search finds the security code anywhere in the file, not just under its
// own key.
QString Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// Every NF-e key goes to the section "NFe" and reads back; the security code is written only
// encrypted, never readable in the file.
TEST(ConfiguracoesNFe, IniRoundTripOfEveryKey) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("nfe.ini");
    TConfiguracoesNFe c(nullptr);
    c.ChaveCryptINI = "chave-da-instalacao";
    Preencher(c);
    {
        // This object is gone before the file is opened again below, so the later reads come from
        // what was saved.
        TIniFile ini(arquivo);
        c.GravarIni(ini);
    }
    TIniFile ini(arquivo);
    // Enum settings are stored as small numbers, not as their codes: moNFCe is 1 here, not 65. The
    // key TagNT2018005 holds ForcarGerarTagRejeicao938, so its name cannot be guessed from the
    // field. CSC is left out because its stored text is encrypted; it is checked separately below.
    const std::pair<const char*, const char*> chaves[] = {
        {"IdCSC", "000002"},
        {"ModeloDF", "1"},
        {"VersaoDF", "2"},
        {"AtualizarXMLCancelado", "1"},
        {"VersaoQRCode", "3"},
        {"CamposFatObrigatorios", "0"},
        {"TagNT2018005", "2"},
        {"ForcarGerarTagRejeicao906", "3"},
        {"GerargIBSCBSEgTribSN", "2"},
        {"SalvarEvento", "1"},
        {"SalvarApenasNFeProcessadas", "1"},
        {"EmissaoPathNFe", "1"},
        {"NormatizarMunicipios", "1"},
        {"PathNFe", "/dados/nfe"},
        {"PathInu", "/dados/inu"},
        {"PathEvento", "/dados/evento"},
        {"PathArquivoMunicipios", "/dados/municipios.txt"},
    };
    // The "<ausente>" default tells a missing key from one stored empty.
    for (const auto& [chave, valor] : chaves)
        EXPECT_EQ(ini.ReadString("NFe", chave, "<ausente>"), valor) << chave;
    // Stops the test if the key is missing, since the checks that follow are about its value.
    ASSERT_TRUE(ini.ValueExists("NFe", "CSC"));
    EXPECT_FALSE(ini.ReadString("NFe", "CSC", "").isEmpty());
    // The plain code must not appear anywhere in the file, whatever the key or section.
    EXPECT_FALSE(Conteudo(arquivo).contains("SEGREDO-DO-CSC-123"));

    TConfiguracoesNFe lida(nullptr);
    lida.ChaveCryptINI = "chave-da-instalacao";
    lida.LerIni(ini);
    ConfereIgual(lida, c);

    // Another installation's key cannot read the code: it reads as empty.
    TConfiguracoesNFe outra(nullptr);
    outra.ChaveCryptINI = "outra-chave";
    // A code is set before loading, so the empty result shows that the load replaced it, not that
    // it was never there.
    outra.Geral().SetCSC("ANTES");
    outra.LerIni(ini);
    EXPECT_TRUE(outra.Geral().CSC().isEmpty());
    // The id is stored as plain text, so it loads whatever the installation's key is.
    EXPECT_EQ(outra.Geral().IdCSC(), "000002");
}

TEST(ConfiguracoesNFe, WithoutTheKeyTheCodeIsNotWritten) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("nfe.ini");
    {
        TIniFile ini(arquivo);
        // An old value is planted first: saving without a key must delete it, not merely skip the
        // write.
        ini.WriteString("NFe", "CSC", "resto-antigo");
        // ChaveCryptINI stays unset here; that alone sends the CSC entry to its deleting branch,
        // although a code is filled in.
        TConfiguracoesNFe c(nullptr);
        Preencher(c);
        c.GravarIni(ini);
    }
    TIniFile ini(arquivo);
    EXPECT_FALSE(ini.ValueExists("NFe", "CSC"));
    EXPECT_FALSE(Conteudo(arquivo).contains("SEGREDO-DO-CSC-123"));
    // Just the code is held back; the other settings are still saved.
    EXPECT_EQ(ini.ReadString("NFe", "IdCSC", ""), "000002");
}

// An id that is not a number, found in the file, leaves the id empty; loading does not fail.
TEST(ConfiguracoesNFe, NonNumericIdInTheFileLoadsAsEmpty) {
    QTemporaryDir dir;
    TIniFile ini(dir.filePath("nfe.ini"));
    ini.WriteString("NFe", "IdCSC", "ABC");
    ini.WriteString("NFe", "ModeloDF", "9");  // outside the type: kept
    TConfiguracoesNFe c(nullptr);
    // Starts with a valid id, so the empty id after loading must come from the bad value in the
    // file.
    c.Geral().SetIdCSC("3");
    EXPECT_NO_THROW(c.LerIni(ini));
    EXPECT_TRUE(c.Geral().IdCSC().isEmpty());
    EXPECT_EQ(c.Geral().ModeloDF(), TModeloDF::moNFe);

    // The same configuration takes a good id on the next load, so a refused one leaves nothing
    // behind: "15" becomes "000015".
    ini.WriteString("NFe", "IdCSC", "15");
    c.LerIni(ini);
    EXPECT_EQ(c.Geral().IdCSC(), "000015");
}

// No installation key is set on either side, yet the code must arrive: the copy takes it from the
// source object, not through the encrypted file form.
TEST(ConfiguracoesNFe, AssignCopiesEverySetting) {
    TConfiguracoesNFe fonte(nullptr);
    Preencher(fonte);
    // The UF belongs to the core settings, so this shows that Assign reaches the base groups as
    // well as the NF-e ones.
    fonte.WebServices().SetUF("RS");
    TConfiguracoesNFe copia(nullptr);
    copia.Assign(fonte);
    ConfereIgual(copia, fonte);
    EXPECT_EQ(copia.WebServices().UF(), "RS");
}

// Drops closing and doubled slashes, so two paths are compared by location and not by spelling. It
// works on the text only and does not touch the disk.
QString Limpo(const QString& p) {
    return QDir::cleanPath(p);
}

TEST(ConfiguracoesNFe, DocumentFolders) {
    QTemporaryDir dir;
    {
        // No base folder and no separation: the save folder itself.
        TConfiguracoesNFe c(nullptr);
        c.Arquivos().SetPathSalvar(dir.filePath("docs"));
        EXPECT_EQ(Limpo(c.Arquivos().GetPathNFe()), Limpo(dir.filePath("docs")));
        // Asking for the path is enough to create the folder; the test never makes it.
        EXPECT_TRUE(QDir(dir.filePath("docs")).exists());
    }
    {
        // The model as literal: "NFCe" for 65, "NFe" for 55 and, without a component, for 0;
        // any other model adds nothing.
        TConfiguracoesNFe c(nullptr);
        c.Arquivos().PathNFe = dir.filePath("nfe");
        c.Arquivos().AdicionarLiteral = true;
        EXPECT_TRUE(c.Arquivos().GetPathNFe(QDateTime(), "", "", 65).endsWith("/NFCe"));
        EXPECT_TRUE(QDir(dir.filePath("nfe/NFCe")).exists());
        EXPECT_TRUE(c.Arquivos().GetPathNFe(QDateTime(), "", "", 55).endsWith("/NFe"));
        EXPECT_TRUE(c.Arquivos().GetPathNFe().endsWith("/NFe"));
        EXPECT_EQ(Limpo(c.Arquivos().GetPathNFe(QDateTime(), "", "", 57)),
                  Limpo(dir.filePath("nfe")));
    }
    {
        // Issuer, model and month levels in the configured order, from the given date.
        TConfiguracoesNFe c(nullptr);
        TArquivosConfNFe& a = c.Arquivos();
        a.PathNFe = dir.filePath("sep");
        a.SepararPorCNPJ = true;
        a.SepararPorModelo = true;
        a.SetSepararPorMes(true);
        const QDateTime emissao(QDate(2025, 11, 3), QTime(10, 0));
        // The levels come out as issuer, model, month: the CNPJ is reduced to its 14 digits, since
        // its own slash would split the level in two, 65 gives "NFCe", and 3 November 2025 gives
        // "202511". AdicionarLiteral is off, so "NFCe" appears once, as the model level.
        EXPECT_EQ(Limpo(a.GetPathNFe(emissao, "11.222.333/0001-81", "", 65)),
                  Limpo(dir.filePath("sep/11222333000181/NFCe/202511")));
    }
}

TEST(ConfiguracoesNFe, VoidingAndEventFolders) {
    QTemporaryDir dir;
    TConfiguracoesNFe c(nullptr);
    TArquivosConfNFe& a = c.Arquivos();
    a.PathInu = dir.filePath("inu");
    a.PathEvento = dir.filePath("evento");
    a.AdicionarLiteral = true;
    // No date separation is on, so the current date used for voidings does not show and the
    // expected path is fixed.
    EXPECT_EQ(Limpo(a.GetPathInu()), Limpo(dir.filePath("inu/Inu")));
    const QString cancelamento = a.GetPathEvento(TFxTipoEvento::teCancelamento);
    EXPECT_EQ(Limpo(cancelamento), Limpo(dir.filePath("evento/Evento/Cancelamento")));
    // The last level is added by GetPathEvento itself after the base path is built, so its
    // creation is checked on its own.
    EXPECT_TRUE(QDir(cancelamento).exists());
    EXPECT_TRUE(Limpo(a.GetPathEvento(TFxTipoEvento::teCCe)).endsWith("/Evento/CCe"));

    // With literals off, both "Evento" and the event name disappear, and events of different types
    // share the base folder.
    TConfiguracoesNFe semLiteral(nullptr);
    semLiteral.Arquivos().PathEvento = dir.filePath("ev2");
    EXPECT_EQ(Limpo(semLiteral.Arquivos().GetPathEvento(TFxTipoEvento::teCancelamento)),
              Limpo(dir.filePath("ev2")));
}

}  // namespace
}  // namespace dfe::nfe
