#pragma once

// The core's reading of event codes per document kind, as a family's registration of its
// conversions leaves it: each code of a kind read as its type, the flag telling whether the
// kind's converter knew the code.

#include <gtest/gtest.h>

#include <initializer_list>

#include "dfe/codes/core/conversao.h"

namespace transport::teste {

struct LeituraEventoNucleo {
    const char* codigo;
    const char* tipoDocumento;
    dfe::TFxTipoEvento tipo;
    bool ok;
};

inline void ConferirLeiturasDoNucleo(std::initializer_list<LeituraEventoNucleo> leituras) {
    for (const LeituraEventoNucleo& l : leituras) {
        bool ok = !l.ok;
        EXPECT_EQ(dfe::StrToTpEventoDFe(ok, l.codigo, l.tipoDocumento), l.tipo) << l.codigo;
        EXPECT_EQ(ok, l.ok) << l.codigo;
    }
}

}  // namespace transport::teste
