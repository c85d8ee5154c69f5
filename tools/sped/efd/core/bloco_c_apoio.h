#pragma once

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/core/efd_tipos.h"

// What the writers of block C share across their files (documents, items, fiscal printers and
// electronic coupons).
namespace tools::sped::efd::apoio_bloco_c {

// The parent of a New: the last record of a level, or the defined error naming the record
// and its parent.
template <class P>
P& Pai(P* pai, const char* filho, const char* nomePai) {
    if (!pai) {
        throw SemPai(filho, nomePai);
    }
    return *pai;
}

}  // namespace tools::sped::efd::apoio_bloco_c
