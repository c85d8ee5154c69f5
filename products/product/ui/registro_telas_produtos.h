#pragma once

namespace framework {
class TRegistroComandos;
}

namespace products {

// The product screens of the main menu.
void RegistrarTelasProdutos(framework::TRegistroComandos& Comandos);

}  // namespace products
