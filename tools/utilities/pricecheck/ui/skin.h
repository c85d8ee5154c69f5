#pragma once

#include <QString>

namespace tools::pricecheck {

// The skin file beside the program: "skin.skinres".
QString ArquivoSkin();

// Applies the skin of the name (or "Azul" when the file has no such skin) to the whole
// application when `usarSkins`, else removes any skin. ESkinCarregamento when the file or
// the skin cannot be read; the look is then left as it was.
void CarregarSkin(const QString& arquivo, const QString& nome, bool usarSkins);

}  // namespace tools::pricecheck
