/*
 * Registers the bank-slip configuration dialog in two places, as a menu command and as a settings
 * editor, each with a function that creates the dialog on demand.
 */
#include "banking/boletos/ui/registro_telas_boleto.h"

#include "banking/boletos/ui/frm_boleto_config.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/registro_comandos.h"

namespace banking {

void RegistrarTelasBoleto(framework::TRegistroComandos& comandos,
                          framework::TRegistroEditoresConfiguracao& editores) {
    comandos.RegistrarJanelaUnica(QStringLiteral("TfrmBoletoConfig"),
                                  [](QWidget* dono, const QString&) {
                                      // Here the dialog lives on the stack and exec blocks until
                                      // it closes; the editor below is instead handed over to its
                                      // caller.
                                      TfrmBoletoConfig janela(dono);
                                      janela.exec();
                                  });
    editores.Registrar(framework::TEditor::edBoleto, [](QWidget* dono) -> std::unique_ptr<QWidget> {
        return std::make_unique<TfrmBoletoConfig>(dono);
    });
}

}  // namespace banking
