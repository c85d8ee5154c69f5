#pragma once

// The last message a window test's recording display showed, as the user read it.

#include "framework/testing/exibidor_teste.h"

#include <QString>

namespace transport::teste {

// The text of the last message (a structured one's description); empty when none was shown.
inline QString TextoUltimaMensagem(const framework::TExibidorTeste& Exibidor) {
    if (Exibidor.Dialogos.isEmpty())
        return {};
    const auto& d = Exibidor.Dialogos.last();
    return d.Estruturada ? d.Estruturada->Descricao : d.Mensagem;
}

// The title of the last message (a structured one's title); empty when none was shown.
inline QString TituloUltimaMensagem(const framework::TExibidorTeste& Exibidor) {
    if (Exibidor.Dialogos.isEmpty())
        return {};
    const auto& d = Exibidor.Dialogos.last();
    return d.Estruturada ? d.Estruturada->Titulo : d.Titulo;
}

}  // namespace transport::teste
