#pragma once

// The value a small table of (code, value) rows gives a code: a reply code's branch or text,
// a component step's text. A row is a std::pair or a struct of two members, the code first.

#include <cstddef>

namespace transport {

// The value of the first row holding `Codigo`; `Padrao` when none does.
template <class TLinha, std::size_t N, class TCodigo, class V>
V ValorDoCodigo(const TLinha (&Tabela)[N], const TCodigo& Codigo, V Padrao) {
    for (const auto& [codigo, valor] : Tabela)
        if (codigo == Codigo)
            return valor;
    return Padrao;
}

}  // namespace transport
