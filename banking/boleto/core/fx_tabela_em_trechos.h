#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

namespace banking {

// A bank's code table put together from runs of rows that other banks' tables hold too and
// rows of its own, in the bank's order: built once, then read as one table, so that its lookups
// (first row of a code, listing in order, unknown codes) answer as the table written whole.
// `Linha` is any row with a `codigo` (CodigoTexto, CodigoTipo, an occurrence row).

// The rows of `tabela` from the one of code `de` through the one of code `ate`. A code the table
// does not hold, or `ate` before `de`, is a fault in the composed table's definition.
template <typename Linha>
std::span<const Linha> Trecho(std::span<const Linha> tabela, int de, int ate) {
    const auto codigo = [](int c) { return [c](const Linha& l) { return l.codigo == c; }; };
    const auto inicio = std::find_if(tabela.begin(), tabela.end(), codigo(de));
    const auto fim = std::find_if(inicio, tabela.end(), codigo(ate));
    if (fim == tabela.end()) {
        throw std::logic_error("Trecho de tabela de codigos sem o codigo inicial ou final");
    }
    return tabela.subspan(static_cast<std::size_t>(inicio - tabela.begin()),
                          static_cast<std::size_t>(fim - inicio) + 1);
}

template <typename Linha, std::size_t N>
std::span<const Linha> Trecho(const Linha (&tabela)[N], int de, int ate) {
    return Trecho(std::span<const Linha>(tabela), de, ate);
}

// The rows of the parts, one after the other.
template <typename Linha>
std::vector<Linha> Juntar(std::initializer_list<std::span<const Linha>> partes) {
    std::vector<Linha> linhas;
    for (const std::span<const Linha>& parte : partes) {
        linhas.insert(linhas.end(), parte.begin(), parte.end());
    }
    return linhas;
}

}  // namespace banking
