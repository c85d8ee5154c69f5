#pragma once

#include <QString>
#include <cstdint>

#include "banking/cnab/core/campos_cnab.h"
#include "platform/base/currency.h"
#include "platform/fxutil/texto.h"

// Short field builders shared by the bank layouts' record writers; the field name given
// is the one an error names when a value does not fit.
namespace banking::layout {

inline QString Brancos(int n) {
    return CampoBrancos(n);
}

inline QString Zeros(int n) {
    return CampoZeros(n);
}

// Letters and digits, upper case (CNPJ/CPF, the alphanumeric CNPJ included).
inline QString Documento(const QString& cnpjCpf) {
    return platform::fxutil::SomenteLetrasENumeros(cnpjCpf).toUpper();
}

inline QString Num(const QString& valor, int largura, const char* campo) {
    return CampoNumerico(valor, largura, campo);
}

inline QString Num(std::int64_t valor, int largura, const char* campo) {
    return CampoNumerico(valor, largura, campo);
}

inline QString Valor(platform::base::Currency valor, int largura, const char* campo) {
    return CampoValor(valor, largura, campo);
}

// A rate or amount × 100, rounded, zero-filled.
inline QString Escalado(double valor, int largura, const char* campo) {
    return CampoEscalado(valor, 2, largura, campo);
}

}  // namespace banking::layout
