/*
 * Turns a colour text into a 32-bit Windows colour and lists the known names. Both functions read
 * the same table, so a name that is listed can also be read back. CorDeTexto tries the names
 * first, then hexadecimal, then decimal.
 */
#include "tools/utilities/shortcuts/core/cor_texto.h"

#include <array>

namespace tools::shortcuts {

namespace {

// The table's declared size must match its entries. A missing one would be zero-filled with a null
// nome, which compares equal to empty text, so a blank text would read as colour 0.
struct TNomeCor {
    const char* nome;
    std::uint32_t cor;
};

// The high byte FF marks an index instead of a colour: Sistema(15) gives 0xFF00000F.
constexpr std::uint32_t Sistema(std::uint32_t indice) {
    return 0xFF000000u | indice;
}

// The colour names: the fixed colours, then the system colours by their Windows index.
constexpr std::array<TNomeCor, 52> kCores{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", Sistema(10)},
    {"clActiveCaption", Sistema(2)},
    {"clAppWorkSpace", Sistema(12)},
    {"clBackground", Sistema(1)},
    {"clBtnFace", Sistema(15)},
    {"clBtnHighlight", Sistema(20)},
    {"clBtnShadow", Sistema(16)},
    {"clBtnText", Sistema(18)},
    {"clCaptionText", Sistema(9)},
    {"clDefault", kCorPadrao},
    {"clGradientActiveCaption", Sistema(27)},
    {"clGradientInactiveCaption", Sistema(28)},
    {"clGrayText", Sistema(17)},
    {"clHighlight", Sistema(13)},
    {"clHighlightText", Sistema(14)},
    {"clHotLight", Sistema(26)},
    {"clInactiveBorder", Sistema(11)},
    {"clInactiveCaption", Sistema(3)},
    {"clInactiveCaptionText", Sistema(19)},
    {"clInfoBk", Sistema(24)},
    {"clInfoText", Sistema(23)},
    {"clMenu", Sistema(4)},
    {"clMenuBar", Sistema(30)},
    {"clMenuHighlight", Sistema(29)},
    {"clMenuText", Sistema(7)},
    {"clNone", kCorNenhuma},
    {"clScrollBar", Sistema(0)},
    {"cl3DDkShadow", Sistema(21)},
    {"cl3DLight", Sistema(22)},
    {"clWindow", Sistema(5)},
    {"clWindowFrame", Sistema(6)},
    {"clWindowText", Sistema(8)},
}};

}  // namespace

std::optional<std::uint32_t> CorDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    for (const TNomeCor& c : kCores) {
        if (t.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0) {
            return c.cor;
        }
    }
    // Numbers as the colour texts are written: decimal of 32 bits (negative ones are the
    // same bits), or up to eight hexadecimal digits after "$" or "0x".
    QString hexa;
    if (t.startsWith(QLatin1Char('$'))) {
        hexa = t.mid(1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        hexa = t.mid(2);
    }
    bool ok = false;
    // Null means no prefix was found, while a bare "$" leaves a text that is empty but not null
    // and is refused here. The length limit also refuses nine digits with a leading zero, which
    // toUInt would accept.
    if (!hexa.isNull()) {
        if (hexa.isEmpty() || hexa.size() > 8) {
            return std::nullopt;
        }
        const uint valor = hexa.toUInt(&ok, 16);
        return ok ? std::optional<std::uint32_t>(valor) : std::nullopt;
    }
    // Read as signed, so "-16777201" becomes 0xFF00000F by keeping its bits, while a decimal above
    // 2147483647 gives nothing. Empty text fails here too.
    const int valor = t.toInt(&ok, 10);
    return ok ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(valor)) : std::nullopt;
}

const QStringList& NomesCores() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QStringList nomes = [] {
        QStringList l;
        for (const TNomeCor& c : kCores) {
            l << QLatin1String(c.nome);
        }
        return l;
    }();
    return nomes;
}

}  // namespace tools::shortcuts
