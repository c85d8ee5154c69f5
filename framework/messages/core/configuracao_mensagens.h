#pragma once

#include <QString>

#include "framework/messages/core/historico_mensagens.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace framework {

// The program's set-up of the message service.
// Start-up: redaction, support header, progress interval 50 ms, history of 200 entries and
// the logging of every history entry.
void InicializarMensagens();
// Theme from the main window's colours: the dark theme when the background is dark.
void ConfigurarTemaMensagens(TColor corFundo, TColor corTexto, const QString& fonte);
// After each login: notifications closed, history and preferences emptied, operator set.
void IniciarSessaoMensagens(const QString& operador);
// At exit: no history, no logging, no redaction, no theme, no operator.
void FinalizarMensagens();

// "Zidedurev: %s; MensagensVCL: %s; Rotina: %s" with the program version, the library
// version and the active screen ("Inicialização" without one).
QString CabecalhoDiagnostico();
// Writes "Mensagem tipo %d, resposta %d: %s" to the application log.
void RegistrarRespostaNoLog(const TRegistroMensagem& registro);

}  // namespace framework
