/*
 * Ties two class-name strings to the supplier windows: the list through a callback that ignores
 * its text argument, the report through its type as a template argument.
 */
#include "registrations/suppliers/ui/registro_telas_fornecedores.h"

#include "framework/shell/ui/registro_comandos.h"
#include "registrations/suppliers/ui/frm_fornecedor_manutencao.h"
#include "registrations/suppliers/ui/frm_rel_fornecedor.h"

namespace registrations {

void RegistrarTelasFornecedores(framework::TRegistroComandos& c) {
    c.RegistrarTelaLista(
        QStringLiteral("TfrmFornecedorManutencao"),
        [](QWidget* dono, const QString&) { TfrmFornecedorManutencao::AbrirPeloMenu(dono); });
    c.RegistrarTelaRelatorio<TfrmRelFornecedor>(QStringLiteral("TfrmRelFornecedor"));
}

}  // namespace registrations
