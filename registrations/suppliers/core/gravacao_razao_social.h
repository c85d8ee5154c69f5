#pragma once

#include "framework/common/core/campos_obrigatorios.h"

#include <QString>

namespace registrations {

// The save of a registration whose legal name is required (suppliers, carriers): "Razão
// social" missing is the result's message, else the result is the session's save.
template <class TResultado, class TGravacao>
void GravarComRazaoSocial(TGravacao& Gravacao, const QString& RazaoSocial, TResultado& Resultado) {
    Resultado = {};
    const QString falta =
        framework::MensagemCamposObrigatorios({framework::TCampoObrigatorio::Criar(
            QStringLiteral("Razão social"), !RazaoSocial.trimmed().isEmpty())});
    if (!falta.isEmpty()) {
        Resultado.Mensagem = falta;
        return;
    }
    Resultado = Gravacao.Gravar();
}

}  // namespace registrations
