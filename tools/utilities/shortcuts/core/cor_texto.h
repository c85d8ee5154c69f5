#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace tools::shortcuts {

// A colour as other programs store it: a colour name ("clBtnFace", any letter case), a
// decimal number or a hexadecimal one ("$00BBGGRR" or "0x..."). The value is a Windows colour
// (red in the low byte, or 0xFF000000 + a system colour index); nothing when the text is
// neither a name nor a number.
std::optional<std::uint32_t> CorDeTexto(const QString& texto);

// The colour names, in the order the colour lists show them.
const QStringList& NomesCores();

// "Use the control's own colour" and "no colour": neither paints anything.
inline constexpr std::uint32_t kCorPadrao = 0x20000000;
inline constexpr std::uint32_t kCorNenhuma = 0x1FFFFFFF;

}  // namespace tools::shortcuts
