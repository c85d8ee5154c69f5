#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// A bank's code table put together from runs of rows that other banks' tables hold too and
// rows of its own, in the bank's order: built once, then read as one table, so that its lookups
// (first row of a code, listing in order, unknown codes) answer as the table written whole.
// `Linha` is any row with a `codigo` (CodigoTexto, CodigoTipo, an occurrence row).

// The rows of the parts, one after the other. The parts are runs taken with `Trecho`: an empty
// one (a code the shared table does not hold, or the last before the first) is a fault in the
// composed table's definition.
template <typename Linha>
std::vector<Linha> JuntarTrechos(std::initializer_list<std::span<const Linha>> partes) {
    std::vector<Linha> linhas;
    for (const std::span<const Linha>& parte : partes) {
        if (parte.empty()) {
            throw std::logic_error("Trecho de tabela de codigos sem o codigo inicial ou final");
        }
        linhas.insert(linhas.end(), parte.begin(), parte.end());
    }
    return linhas;
}

}  // namespace banking
