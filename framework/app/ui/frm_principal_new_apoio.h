#pragma once

// Names the main window's translation units share.

#include <QString>
#include <Qt>

namespace framework::apoio_principal {

// Roles of the navigation tree's nodes.
inline constexpr int kPapelNome = Qt::UserRole;       // group or item name
inline constexpr int kPapelGrupo = Qt::UserRole + 1;  // the link's group (items only)
inline constexpr int kPapelItem = Qt::UserRole + 2;   // true for item nodes

inline const QString kNaviOperador = QStringLiteral("navi_btnCadPDVOperador");

}  // namespace framework::apoio_principal
