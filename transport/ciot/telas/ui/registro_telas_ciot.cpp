#include "transport/ciot/telas/ui/registro_telas_ciot.h"

#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/configuracao/ui/frm_ciot_canais_cadastro.h"

namespace transport {

void RegistrarTelasCIOT(framework::TRegistroEditoresConfiguracao& editores) {
    RegistrarEditorCanaisCIOT(editores, [] {
        TInterfacesCanaisCIOT i;
        ComporRepositorioCanaisCIOT(i.Consulta, i.Gravacao);
        return i;
    });
}

}  // namespace transport
