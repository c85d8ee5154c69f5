#pragma once

#include <QString>
#include <optional>

// How one line of an INI text reads, shared by the INI file and the INI text in memory, so
// that both follow the same rules.
namespace platform::base::ini_linha {

enum class Kind { Section, Key, Other };

struct Line {
    Kind kind = Kind::Other;
    QString name;   // section or key, trimmed
    QString value;  // trimmed
};

// "[name]" (the name up to the first "]"), "key=value" (the key before the first "="), or
// anything else (';' comments, blank and malformed lines).
Line Parse(const QString& text);

// Decimal, or hexadecimal after "0x" or "$" (up to 8 digits, wrapping into 32 bits); anything
// else, or out of range, gives nothing.
std::optional<int> ParseInteger(const QString& text);

}  // namespace platform::base::ini_linha
