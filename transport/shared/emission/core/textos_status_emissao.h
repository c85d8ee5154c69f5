#pragma once

// The wait window's text of each step of an emission component (the CT-e's, the MDF-e's): the
// family's table of steps and texts, and its lookup.

#include <QString>

#include <cstddef>

#include "transport/shared/emission/core/valor_do_codigo.h"

namespace transport {

template <class TStatus>
struct TTextoStatusEmissao {
    TStatus status;
    const char* texto;  // UTF-8
};

// The text of `Status` in `Textos`; empty for a step it does not list.
template <class TStatus, std::size_t N>
QString TextoStatusEmissao(const TTextoStatusEmissao<TStatus> (&Textos)[N], TStatus Status) {
    const char* texto = ValorDoCodigo(Textos, Status, static_cast<const char*>(nullptr));
    return texto ? QString::fromUtf8(texto) : QString();
}

}  // namespace transport
