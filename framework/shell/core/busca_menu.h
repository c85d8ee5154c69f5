#pragma once

#include "framework/shell/core/mapa_menu.h"

#include <QList>
#include <QString>

namespace framework {

// The menu search of the main window's header.

// Trimmed, lower case, "áàâãäéèêëíìîïóòôõöúùûüç" replaced by "aaaaaeeeeiiiiooooouuuuc".
QString NormalizarBusca(const QString& texto);

// A line of the result list and the link it opens.
struct TLinhaBuscaMenu {
    QString Texto;  // "Cadastros > Pessoas e locais > Clientes"
    TLinkMenu Link;
};

// The path of a link: the shown, non-blank captions of the group and its ancestors, each
// followed by " > ", then the item caption.
QString TextoLinkMenu(const TMapaMenu& mapa, const TLinkMenu& link);

// Every link of every visible group whose item is visible and enabled, whose normalised
// path holds the normalised text; group order, then link order. Empty text: no lines.
QList<TLinhaBuscaMenu> BuscarMenu(const TMapaMenu& mapa, const QString& texto);

inline const QString kNenhumMenuEncontrado = QStringLiteral("Nenhum menu encontrado");

}  // namespace framework
