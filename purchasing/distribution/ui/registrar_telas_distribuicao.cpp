#include "purchasing/distribution/ui/registrar_telas_distribuicao.h"

#include "framework/shell/ui/registro_comandos.h"
#include "purchasing/distribution/ui/frm_distribuicao_dfe_manutencao.h"

namespace purchasing {

void RegistrarTelasDistribuicao(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmDistribuicaoDFeManutencao>(
        QStringLiteral("TfrmDistribuicaoDFeManutencao"));
}

}  // namespace purchasing
