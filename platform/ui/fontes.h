#pragma once

#include <QFont>
#include <QString>

namespace platform::ui {

// The installed family that stands for a Windows font family: Segoe UI, Tahoma, Arial,
// Verdana, MS Sans Serif -> "Liberation Sans" (metric-compatible with Arial); Courier New,
// Consolas, Lucida Console -> "Liberation Mono"; Times New Roman -> "Liberation Serif";
// any other family is kept when installed, else "DejaVu Sans".
QString FamiliaInstalada(const QString& familiaWindows);

// A font of that family with a height in pixels (the Windows designs give pixel heights).
QFont FontePixels(const QString& familiaWindows, int pixels, bool negrito = false);
// A font of that family with a height in points.
QFont FontePontos(const QString& familiaWindows, int pontos, bool negrito = false);

}  // namespace platform::ui
