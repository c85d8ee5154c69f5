/*
 * Connects the CIOT list form to a command name and the channel editor to a function that supplies
 * its repository interfaces.
 */
#include "transport/ciot/telas/ui/registro_telas_ciot.h"

#include "framework/shell/ui/registro_comandos.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/config/ui/frm_ciot_canais_cadastro.h"
#include "transport/ciot/telas/ui/frm_ciot_manutencao.h"

namespace transport {

void RegistrarTelasCIOT(framework::TRegistroComandos& comandos,
                        framework::TRegistroEditoresConfiguracao& editores) {
    comandos.RegistrarTelaLista<TfrmCIOTManutencao>(QStringLiteral("TfrmCIOTManutencao"));
    // The lambda composes the interfaces when it is called, not here at registration.
    RegistrarEditorCanaisCIOT(editores, [] {
        TInterfacesCanaisCIOT i;
        ComporRepositorioCanaisCIOT(i.Consulta, i.Gravacao);
        return i;
    });
}

}  // namespace transport
