/*
 * Hands two registries one way of building the NF-e settings window, so the menu command and the
 * settings centre open the same form. Both callbacks go through a factory that turns a
 * construction failure into a message and a null pointer, and each of them has to cope with that
 * null.
 */
#include "invoicing/nfeconfig/ui/registro_telas_nfe.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/registro_comandos.h"
#include "invoicing/nfeconfig/ui/frm_nfeletronica_config.h"

namespace invoicing {

namespace {

// The window on the program's connection; a failure to open it (no database, no
// installation key) is shown and nothing opens.
std::unique_ptr<TfrmNFEletronicaConfig> CriarJanela(QWidget* dono) {
    try {
        return std::make_unique<TfrmNFEletronicaConfig>(dono);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(QString::fromUtf8(e.what()));
        return nullptr;
    }
}

}  // namespace

void RegistrarTelasNFe(framework::TRegistroComandos& comandos,
                       framework::TRegistroEditoresConfiguracao& editores) {
    comandos.RegistrarJanelaUnica(QStringLiteral("TfrmNFEletronicaConfig"),
                                  [](QWidget* dono, const QString&) {
                                      // A null means the reason was already shown, so nothing is
                                      // added here.
                                      if (auto janela = CriarJanela(dono))
                                          janela->exec();
                                  });
    // The return type is spelled out so the derived pointer converts to the QWidget pointer, null
    // included.
    editores.Registrar(framework::TEditor::edNFe,
                       [](QWidget* dono) -> std::unique_ptr<QWidget> { return CriarJanela(dono); });
}

}  // namespace invoicing
