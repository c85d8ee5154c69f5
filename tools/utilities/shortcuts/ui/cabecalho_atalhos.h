#pragma once

class QFrame;
class QLabel;

namespace tools::shortcuts {

// The windows' blue header band with "Configurar botão de atalho" in white.
void PintarCabecalho(QFrame* banda, QLabel* texto);

}  // namespace tools::shortcuts
