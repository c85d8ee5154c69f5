#include "tax/telas/ui/registrar_telas_tax.h"

#include "framework/shell/ui/registro_comandos.h"
#include "tax/cfop/ui/frm_cfop.h"

namespace tax {

void RegistrarTelasTax(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmCFOPManutencao"), [](QWidget* dono, const QString& chave) {
            framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmCFOPManutencao>(dono, chave);
        });
}

}  // namespace tax
