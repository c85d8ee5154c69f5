#pragma once

#include <QString>

#include "platform/base/ini_file.h"

// Readers of settings that leave the current value when the key is missing; an ordinal
// outside the type also keeps the current value.
namespace dfe::ini {

inline void LerStr(const platform::base::TIniFile& ini, const QString& s, const QString& k,
                   QString& v) {
    if (ini.ValueExists(s, k))
        v = ini.ReadString(s, k, v);
}

inline void LerBool(const platform::base::TIniFile& ini, const QString& s, const QString& k,
                    bool& v) {
    if (ini.ValueExists(s, k))
        v = ini.ReadBool(s, k, v);
}

template <typename E>
void LerEnum(const platform::base::TIniFile& ini, const QString& s, const QString& k, E& v,
             int membros) {
    if (!ini.ValueExists(s, k))
        return;
    const int n = ini.ReadInteger(s, k, static_cast<int>(v));
    if (n >= 0 && n < membros)
        v = static_cast<E>(n);
}

}  // namespace dfe::ini
