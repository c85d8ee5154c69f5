#pragma once

#include "tools/xmlexport/export/store/exportacao_periodo.h"

namespace tools::xmlexport {

class TfrmPrincipal;

// The export run's side of the main window: its file dialog and buttons, the PDF summaries
// printed from their templates and the message boxes of the program's message service.
class TInterfaceExportacaoJanela : public IInterfaceExportacao {
public:
    explicit TInterfaceExportacaoJanela(TfrmPrincipal& janela) : janela_(janela) {}

    QString EscolherArquivoBackup(const QString& nomePadrao) override;
    void GerarResumosPDF(const TTabelasRelatorio& tabelas, const TEmpresaRelatorio& empresa,
                         const QString& pasta) override;
    void HabilitarBotoes(bool habilitados) override;
    void MostrarErro(const QString& titulo, const QString& mensagem) override;
    void MostrarInformacao(const QString& titulo, const QString& mensagem) override;

private:
    TfrmPrincipal& janela_;
};

}  // namespace tools::xmlexport
