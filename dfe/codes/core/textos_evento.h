#pragma once

#include <QString>
#include <span>

#include "dfe/codes/core/conversao.h"

// The texts a document library gives its event types: the description an event request
// carries in descEvento and the text shown for the type. Each library keeps a table of its
// own texts; a type not in it takes the text the transport documents share, where there is one.

namespace dfe {

struct TTextoEvento {
    TFxTipoEvento tipo;
    const char* descEvento;
    const char* descricao;
};

// A row of a table of event texts, and one whose two texts are the same.
#define DFE_TEXTO_EVENTO(tipo, desc, descricao)     \
    ::dfe::TTextoEvento {                           \
        ::dfe::TFxTipoEvento::tipo, desc, descricao \
    }
#define DFE_MESMO_TEXTO_EVENTO(tipo, texto) DFE_TEXTO_EVENTO(tipo, texto, texto)

// The descEvento of the type in the table or the shared texts; empty for a type in neither.
QString DescEventoDe(std::span<const TTextoEvento> tabela, TFxTipoEvento tipo);
// The display text of the type in the table or the shared texts; "Não Definido" for a type
// in neither.
QString DescricaoTipoEventoDe(std::span<const TTextoEvento> tabela, TFxTipoEvento tipo);

}  // namespace dfe
