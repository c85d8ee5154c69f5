#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// The boxes of a prepared DACTE page checked as a table: each box by name with its text as
// expected; `texto` reads a box's text (the fixture's Texto of a page).

namespace transport::teste {

using CaixasEsperadas = std::initializer_list<std::pair<const char*, const char*>>;

template <class Texto>
void ConferirCaixas(Texto texto, CaixasEsperadas caixas) {
    for (const auto& [nome, esperado] : caixas)
        EXPECT_EQ(texto(nome), esperado) << nome;
}

}  // namespace transport::teste
