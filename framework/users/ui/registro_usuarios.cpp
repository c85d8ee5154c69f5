#include "framework/users/ui/registro_usuarios.h"

#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/users/ui/frm_usuario_cadastro.h"
#include "framework/users/ui/frm_usuario_manutencao.h"

namespace framework {

void RegistrarUsuarios(TRegistroComandos& Comandos, TServicosPrincipal& Servicos) {
    // The registry lives as long as the main window and its tabs; the windows get the main
    // window's menu from it, handed in when the main window is built.
    TRegistroComandos* comandos = &Comandos;
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmUsuarioManutencao"), [comandos](QWidget* owner, const QString& chave) {
            if (auto* lista =
                    TfrmBasicaManutencao::AbrirPeloMenu<TfrmUsuarioManutencao>(owner, chave)) {
                lista->DefinirMapaMenu(comandos->MapaMenu());
            }
        });
    // The main window is still being built: the dialog stands on its own, centred.
    Servicos.CadastrarPrimeiroAdministrador = [comandos] {
        return CadastrarPrimeiroAdministrador(nullptr, comandos->MapaMenu());
    };
}

}  // namespace framework
