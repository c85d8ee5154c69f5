/*
 * Builds the button group placed beside a catalogue field and words its hints for that catalogue.
 * The buttons are only created and described here; what a click does is left to the caller.
 */
#include "registrations/vehicles/ui/acoes_catalogo.h"

#include "framework/forms/ui/fra_seletor_cadastro.h"

#include <QToolButton>

namespace registrations {

framework::TfraAcoesSeletor* NovasAcoesCatalogo(QWidget* Pai, const QString& Nome,
                                                const QString& Catalogo) {
    auto* a = new framework::TfraAcoesSeletor(Pai);
    a->setObjectName(Nome);
    // Puts the catalogue's name in place of %1 in both texts, so "marca" gives the tooltip "Buscar
    // marca". The short text becomes the tooltip and the long one the status tip.
    const auto dica = [&Catalogo](QToolButton* b, const char* curta, const char* longa) {
        b->setToolTip(QString::fromUtf8(curta).arg(Catalogo));
        b->setStatusTip(QString::fromUtf8(longa).arg(Catalogo));
    };
    dica(a->btBuscar, "Buscar %1", "Abre a pesquisa de %1 para preencher este campo.");
    dica(a->btEditar, "Editar %1", "Abre a ficha de %1 vinculada a este campo.");
    dica(a->btAdicionar, "Adicionar %1", "Abre um novo cadastro de %1 para este campo.");
    return a;
}

}  // namespace registrations
