/*
 * Passes what an export run asks of its screen on to the main window, the PDF summaries and the
 * message service. It keeps only a reference to the window, which must outlive it.
 */
#include "tools/xmlexport/ui/ui/interface_exportacao_janela.h"

#include "framework/messages/core/mensagem.h"
#include "framework/messages/core/mensagem_control.h"
#include "tools/xmlexport/export/ui/resumos_exportacao.h"
#include "tools/xmlexport/ui/ui/frm_principal.h"

namespace tools::xmlexport {

QString TInterfaceExportacaoJanela::EscolherArquivoBackup(const QString& nomePadrao) {
    // Calling an empty std::function throws, so a window without a dialog set answers as a
    // cancelled one does, with an empty name.
    return janela_.EscolherArquivoBackup ? janela_.EscolherArquivoBackup(nomePadrao) : QString();
}

void TInterfaceExportacaoJanela::GerarResumosPDF(const TTabelasRelatorio& tabelas,
                                                 const TEmpresaRelatorio& empresa,
                                                 const QString& pasta) {
    // The qualified name reaches the free function; unqualified, it would find this method and
    // call itself without end.
    tools::xmlexport::GerarResumosPDF(tabelas, empresa, pasta);
}

void TInterfaceExportacaoJanela::HabilitarBotoes(bool habilitados) {
    janela_.HabilitarBotoes(habilitados);
}

void TInterfaceExportacaoJanela::MostrarErro(const QString& titulo, const QString& mensagem) {
    framework::TMensagemControl::ShowMensagem(
        framework::TMensagem::Criar(framework::TTipoMensagem::tmErro, titulo, mensagem));
}

void TInterfaceExportacaoJanela::MostrarInformacao(const QString& titulo, const QString& mensagem) {
    framework::TMensagemControl::ShowInformacao(titulo, mensagem);
}

}  // namespace tools::xmlexport
