#include "framework/startup/core/config_registro.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/format_settings.h"

namespace framework {

using platform::os::RegistryError;

void TConfigRegistro::IsolarPreferenciasDoPiloto(const QString& pasta) {
    QString caminho = pasta;
    while (caminho.endsWith(QLatin1Char('/')) || caminho.endsWith(QLatin1Char('\\'))) {
        caminho.chop(1);
    }
    const qsizetype barra =
        std::max(caminho.lastIndexOf(QLatin1Char('/')), caminho.lastIndexOf(QLatin1Char('\\')));
    const QString nome = caminho.mid(barra + 1);
    if (nome.isEmpty()) {
        throw std::invalid_argument("Informe a pasta do piloto.");
    }
    FChavePiloto = kChaveBase + QStringLiteral("\\Pilotos\\") + nome;
}

QString TConfigRegistro::LerTexto(const QString& nome) {
    RootKey = platform::os::HKEY_CURRENT_USER;
    QString valor;
    try {
        if (OpenKey(Chave(), true)) {
            valor = ReadString(nome);
        }
    } catch (const RegistryError&) {
        valor.clear();
    }
    CloseKey();
    return valor;
}

void TConfigRegistro::GravarTexto(const QString& nome, const QString& valor) {
    RootKey = platform::os::HKEY_CURRENT_USER;
    try {
        if (OpenKey(Chave(), true)) {
            WriteString(nome, valor);
        }
    } catch (const RegistryError&) {
        // Preferences are a convenience: a failed write is not reported.
    }
    CloseKey();
}

QString TConfigRegistro::UltimoUsuario() {
    return LerTexto(QStringLiteral("UltimoUsuario"));
}

void TConfigRegistro::SetUltimoUsuario(const QString& valor) {
    GravarTexto(QStringLiteral("UltimoUsuario"), valor);
}

int TConfigRegistro::UltimaEmpresa() {
    RootKey = platform::os::HKEY_CURRENT_USER;
    int valor = 0;
    try {
        if (OpenKey(Chave(), true)) {
            valor = ReadInteger(QStringLiteral("UltimaEmpresa"));
        }
    } catch (const RegistryError&) {
        valor = 0;  // missing, or stored with another type
    }
    CloseKey();
    return valor;
}

void TConfigRegistro::SetUltimaEmpresa(int valor) {
    RootKey = platform::os::HKEY_CURRENT_USER;
    try {
        if (OpenKey(Chave(), true)) {
            WriteInteger(QStringLiteral("UltimaEmpresa"), valor);
        }
    } catch (const RegistryError&) {
    }
    CloseKey();
}

void TConfigRegistro::SetDiretorioInstalacao(const QString& valor) {
    GravarTexto(QStringLiteral("DiretorioInstalacao"), valor);
}

void TConfigRegistro::SetVersaoAplicativo(const QString& valor) {
    GravarTexto(QStringLiteral("VersaoAplicativo"), valor);
}

void TConfigRegistro::SetCaminhoPadrao(const QString& valor) {
    GravarTexto(QStringLiteral("CaminhoPadrao"), valor);
}

void TConfigRegistro::ConfigurarComputadorPadraoBrasil() {
    RootKey = platform::os::HKEY_CURRENT_USER;
    try {
        if (!ModoPiloto() && OpenKey(kChaveInternacional, false)) {
            WriteString(QStringLiteral("sShortDate"), QStringLiteral("dd/MM/yyyy"));
            WriteString(QStringLiteral("sDecimal"), QStringLiteral(","));
            WriteString(QStringLiteral("sThousand"), QStringLiteral("."));
            WriteString(QStringLiteral("sMonDecimalSep"), QStringLiteral(","));
            WriteString(QStringLiteral("sMonThousandSep"), QStringLiteral("."));
            WriteString(QStringLiteral("sTimeFormat"), QStringLiteral("HH:mm:ss"));
            WriteString(QStringLiteral("sDate"), QStringLiteral("/"));
            WriteString(QStringLiteral("sTime"), QStringLiteral(":"));
        }
    } catch (const RegistryError&) {
    }
    CloseKey();

    // There are no Windows regional settings here for the program to follow, so its own
    // formats are set in every case: separators, short date, day and month names.
    const auto brasil = platform::base::TFormatSettings::Brazilian();
    platform::base::TFormatSettings& fs = platform::base::FormatSettings();
    fs.DecimalSeparator = brasil.DecimalSeparator;
    fs.ThousandSeparator = brasil.ThousandSeparator;
    fs.ShortDateFormat = brasil.ShortDateFormat;
    fs.ShortDayNames = brasil.ShortDayNames;
    fs.LongDayNames = brasil.LongDayNames;
    fs.ShortMonthNames = brasil.ShortMonthNames;
    fs.LongMonthNames = brasil.LongMonthNames;
}

TConfigRegistro& ConfigRegistro() {
    static TConfigRegistro registro;
    return registro;
}

}  // namespace framework
