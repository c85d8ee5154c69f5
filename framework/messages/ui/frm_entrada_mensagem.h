#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "framework/messages/core/entrada_mensagem.h"
#include "framework/messages/ui/frm_mensagem.h"

namespace framework {

// Asks for one value (text, number, money, percentage, date, justification or a choice)
// and closes with 1 only when the value is valid; errors show under the input.
class TfrmEntradaMensagemVCL : public TfrmMensagemVCL {
    Q_OBJECT
public:
    explicit TfrmEntradaMensagemVCL(QWidget* popupParent = nullptr);

    void Configurar(const TEntradaMensagem& configuracao, const QRect& area,
                    const QString& contexto);
    void AplicarTema(const TTemaMensagem& tema) override;
    QString Valor() const;
    int Indice() const;
    void btnConfirmarClick();

    QLineEdit* edtValor;
    QPlainTextEdit* memoValor;
    QComboBox* cbOpcoes;
    QLabel* lblErro;

protected:
    int PosicionarConteudo(int topo, int largura) override;
    bool ProcessarTecla(QKeyEvent* evento) override;

private:
    TEntradaMensagem FEntrada;
};

// Shows a long text in a fixed-pitch viewer with "Fechar", "Imprimir" and "Copiar para
// suporte".
class TfrmRelatorioMensagemVCL : public TfrmMensagemVCL {
    Q_OBJECT
public:
    explicit TfrmRelatorioMensagemVCL(QWidget* popupParent = nullptr);

    void ConfigurarRelatorio(const QString& texto);
    void ImprimirRelatorio();
    void CopiarRelatorioClick();

    // Printing of the viewer's text (title = document name); replaceable for tests.
    using TImpressao =
        std::function<void(QWidget* dono, const QString& titulo, const QString& texto)>;
    static void DefinirImpressao(TImpressao impressao);

    QPlainTextEdit* memTexto;

protected:
    void AjustarLayout() override;
    bool ProcessarTecla(QKeyEvent* evento) override;

private:
    bool FRelatorioConfigurado = false;
};

}  // namespace framework
