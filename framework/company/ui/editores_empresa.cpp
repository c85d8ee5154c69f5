#include "framework/company/ui/editores_empresa.h"

#include "framework/company/ui/frm_contador_cadastro.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/settings/ui/registro_editores_configuracao.h"

namespace framework {

void RegistrarEditoresEmpresa(TRegistroEditoresConfiguracao& registro) {
    // The centre runs PrepararNaCentral after creating the editor; the company is read there.
    registro.Registrar(TEditor::edEmpresa, [](QWidget* dono) -> std::unique_ptr<QWidget> {
        return std::make_unique<TfrmEmpresaCadastro>(dono);
    });
    registro.Registrar(TEditor::edContador, [](QWidget* dono) -> std::unique_ptr<QWidget> {
        return std::make_unique<TfrmContadorCadastro>(dono);
    });
}

}  // namespace framework
