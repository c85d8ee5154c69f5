#pragma once

#include <QString>

#include "tools/sped/txt/core/fx_txt_class.h"

// How the EFD ICMS/IPI block writers call their line events.
namespace tools::sped::efd {

using tools::sped::TWriteRegistroEvent;

// A before or after event: called with an empty text; what the handler leaves there becomes
// one line of its own, counted nowhere.
inline void AddLinhaDeEvento(TFxTXTClass& escritor, const TWriteRegistroEvent& evento) {
    if (evento) {
        QString linha;
        evento(linha);
        if (!linha.isEmpty()) {
            escritor.Add(linha);
        }
    }
}

// A record's line, first handed to its line event, which may change it. The caller counts
// the line whatever the handler made of it.
inline void AddLinhaDoRegistro(TFxTXTClass& escritor, QString linha,
                               const TWriteRegistroEvent& evento) {
    if (evento) {
        evento(linha);
    }
    escritor.Add(linha);
}

}  // namespace tools::sped::efd
