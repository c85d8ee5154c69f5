#include "framework/startup/core/config_registro.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "platform/base/format_settings.h"

namespace {

using framework::TConfigRegistro;
using platform::base::FormatSettings;
using platform::base::TFormatSettings;
using platform::os::TRegistry;

class ConfigRegistroTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = qgetenv("BACKOFFICE_REGISTRY_DIR");
        qputenv("BACKOFFICE_REGISTRY_DIR", dir_.path().toUtf8());
        formats_ = FormatSettings();
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        FormatSettings().ThousandSeparator = QLatin1Char(',');
        FormatSettings().ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    }
    void TearDown() override {
        FormatSettings() = formats_;
        previous_.isNull() ? qunsetenv("BACKOFFICE_REGISTRY_DIR")
                           : qputenv("BACKOFFICE_REGISTRY_DIR", previous_);
    }
    static void CreateKey(const QString& path) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(path, true));
    }
    static QString Read(const QString& key, const QString& name) {
        TRegistry reg;
        return reg.OpenKeyReadOnly(key) ? reg.ReadString(name) : QStringLiteral("<sem chave>");
    }
    static void ExpectBrazilianFormats() {
        const TFormatSettings& fs = FormatSettings();
        EXPECT_EQ(fs.DecimalSeparator, QLatin1Char(','));
        EXPECT_EQ(fs.ThousandSeparator, QLatin1Char('.'));
        EXPECT_EQ(fs.ShortDateFormat, QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(fs.ShortDayNames[0], QStringLiteral("Dom"));
        EXPECT_EQ(fs.LongDayNames[6], QStringLiteral("Sábado"));
        EXPECT_EQ(fs.ShortMonthNames[8], QStringLiteral("Set"));
        EXPECT_EQ(fs.LongMonthNames[2], QStringLiteral("Março"));
    }

    QTemporaryDir dir_;
    QByteArray previous_;
    TFormatSettings formats_;
};

TEST_F(ConfigRegistroTest, ReadsAndWritesThePreferencesUnderTheBaseKey) {
    TConfigRegistro registro;
    EXPECT_EQ(registro.UltimoUsuario(), "");
    EXPECT_EQ(registro.UltimaEmpresa(), 0);
    registro.SetUltimoUsuario("maria");
    registro.SetUltimaEmpresa(2);
    registro.SetDiretorioInstalacao("/opt/backoffice/");
    registro.SetVersaoAplicativo("2024.05.31.125");
    registro.SetCaminhoPadrao("/opt/backoffice/backoffice");
    EXPECT_FALSE(registro.HasOpenKey());  // no key is held between accesses

    TConfigRegistro outro;
    EXPECT_EQ(outro.UltimoUsuario(), "maria");
    EXPECT_EQ(outro.UltimaEmpresa(), 2);
    const QString base = TConfigRegistro::kChaveBase;
    EXPECT_EQ(base, "\\SOFTWARE\\Morlan\\Davudezoz Ovodivire");
    EXPECT_EQ(Read(base, "DiretorioInstalacao"), "/opt/backoffice/");
    EXPECT_EQ(Read(base, "VersaoAplicativo"), "2024.05.31.125");
    EXPECT_EQ(Read(base, "CaminhoPadrao"), "/opt/backoffice/backoffice");
}

TEST_F(ConfigRegistroTest, CompanyStoredAsTextReadsAsZero) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(TConfigRegistro::kChaveBase, true));
    reg.WriteString("UltimaEmpresa", "3");
    EXPECT_EQ(TConfigRegistro().UltimaEmpresa(), 0);
}

TEST_F(ConfigRegistroTest, PilotModeKeepsItsOwnValuesAndLeavesRegionalSettings) {
    CreateKey(TConfigRegistro::kChaveInternacional);
    TConfigRegistro normal;
    normal.SetUltimoUsuario("ANA");

    TConfigRegistro piloto;
    piloto.IsolarPreferenciasDoPiloto("/opt/sistemas/Teste/");
    EXPECT_EQ(piloto.Chave(), "\\SOFTWARE\\Morlan\\Davudezoz Ovodivire\\Pilotos\\Teste");
    EXPECT_EQ(piloto.UltimoUsuario(), "");
    piloto.SetUltimoUsuario("PILOTO");
    piloto.ConfigurarComputadorPadraoBrasil();

    EXPECT_EQ(normal.UltimoUsuario(), "ANA");
    EXPECT_EQ(Read(TConfigRegistro::kChaveBase + "\\Pilotos\\Teste", "UltimoUsuario"), "PILOTO");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(TConfigRegistro::kChaveInternacional));
    EXPECT_TRUE(reg.GetValueNames().isEmpty());
    ExpectBrazilianFormats();
}

TEST_F(ConfigRegistroTest, WritesRegionalSettingsOnlyIntoAnExistingKey) {
    TConfigRegistro registro;
    registro.ConfigurarComputadorPadraoBrasil();
    EXPECT_FALSE(TRegistry().KeyExists(TConfigRegistro::kChaveInternacional));
    EXPECT_FALSE(TRegistry().KeyExists("\\Control Panel"));
    ExpectBrazilianFormats();

    CreateKey(TConfigRegistro::kChaveInternacional);
    registro.ConfigurarComputadorPadraoBrasil();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(TConfigRegistro::kChaveInternacional));
    EXPECT_EQ(reg.GetValueNames(),
              (QStringList{"sShortDate", "sDecimal", "sThousand", "sMonDecimalSep",
                           "sMonThousandSep", "sTimeFormat", "sDate", "sTime"}));
    EXPECT_EQ(reg.ReadString("sShortDate"), "dd/MM/yyyy");
    EXPECT_EQ(reg.ReadString("sMonThousandSep"), ".");
    EXPECT_EQ(reg.ReadString("sTimeFormat"), "HH:mm:ss");
    EXPECT_FALSE(registro.HasOpenKey());
}

TEST_F(ConfigRegistroTest, PilotFolderNeedsAName) {
    for (const char* pasta : {"", "/", "\\\\"}) {
        TConfigRegistro registro;
        try {
            registro.IsolarPreferenciasDoPiloto(QString::fromUtf8(pasta));
            ADD_FAILURE() << "accepted " << pasta;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Informe a pasta do piloto.");
        }
        EXPECT_FALSE(registro.ModoPiloto());
    }
    TConfigRegistro registro;
    registro.IsolarPreferenciasDoPiloto("C:\\Sistemas\\Filial 2\\");
    EXPECT_TRUE(registro.Chave().endsWith("\\Pilotos\\Filial 2"));
    EXPECT_EQ(&framework::ConfigRegistro(), &framework::ConfigRegistro());
}

}  // namespace
