#pragma once

#include <QString>
#include <QVariant>

#include "dfe/codes/core/conversao.h"
#include "dfe/fields/core/gerador.h"
#include "platform/base/date_time.h"
#include "transport/ciot/library/xml/core/ciot_valor_guardado.h"

// What the e-Frete writer's units share: occurrences, texts, the prefix guard and the value
// conversions.

namespace transport::ciot::efrete {

// The field types, under the one name all the writer's units use.
using T = dfe::TFxTipoCampo;

constexpr int kSeInformado = 0;
constexpr int kSempre = 1;

inline QString L(const char* s) {
    return QString::fromUtf8(s);
}

// Sets a prefix and gives back the one it found when it goes out of scope.
class TPrefixoGuardado : TValorGuardado<QString> {
public:
    TPrefixoGuardado(dfe::TGerador& gerador, const char* prefixo)
        : TValorGuardado(gerador.Prefixo) {
        gerador.Prefixo = L(prefixo);
    }
};

inline QVariant DataHora(platform::base::TDateTime valor) {
    return platform::base::TDateTimeToDateTime(valor);
}

inline QString Booleano(bool valor) {
    return valor ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace transport::ciot::efrete
