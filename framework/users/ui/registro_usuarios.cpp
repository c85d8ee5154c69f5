#include "framework/users/ui/registro_usuarios.h"

#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/users/ui/frm_usuario_cadastro.h"
#include "framework/users/ui/frm_usuario_manutencao.h"

namespace framework {

void RegistrarUsuarios(TRegistroComandos& Comandos, TServicosPrincipal& Servicos) {
    Comandos.RegistrarTelaLista<TfrmUsuarioManutencao>(QStringLiteral("TfrmUsuarioManutencao"));
    // The main window is still being built: the dialog stands on its own, centred.
    Servicos.CadastrarPrimeiroAdministrador = [] {
        return CadastrarPrimeiroAdministrador(nullptr);
    };
}

}  // namespace framework
