#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/utilities/labels/store/bd_etiqueta.h"
#include "tools/utilities/labels/ui/modelo_etiquetas.h"

#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class QStyledItemDelegate;
class QTableView;

namespace framework {
class TConfigINI;
}

namespace tools::labels {

// labelprint's main window: the label list with its buttons "Adicionar" (Insert), "Remover"
// (Delete), "Limpar" and "Imprimir" (Ctrl+P), the quantity typed in the grid and the total of
// labels below it.
class TfrmPrincipal : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmPrincipal(TBD& bd, framework::TConfigINI& config, QWidget* parent = nullptr);

    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnRemoverSelecionado = nullptr;
    QPushButton* btnRemoverTodos = nullptr;
    QPushButton* btnImprimir = nullptr;
    QTableView* gridDados = nullptr;
    QLabel* lblListaVazia = nullptr;
    QLabel* lblTotalEtiqueta = nullptr;
    TModeloEtiquetas* Modelo() const { return FModelo; }

    // The print dialog over the list; true when it ended with OK (a test replaces it).
    std::function<bool()> AbrirImpressao;

    void btnAdicionarClick();
    void btnRemoverSelecionadoClick();
    void btnRemoverTodosClick();
    void btnImprimirClick();
    // Posts a quantity being typed; false when it was refused.
    bool PostarEdicao();

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void LiberarBotoes();
    void AtualizarTotalEtiqueta();
    void QuantidadeRecusada(int linha, const QString& mensagem);
    void ProximaCelula();
    void PosicionarListaVazia();

    TBD& FBD;
    framework::TConfigINI& FConfig;
    TModeloEtiquetas* FModelo = nullptr;
    QStyledItemDelegate* FDelegado = nullptr;
    QPointer<QWidget> FEditor;
    bool FRecusada = false;
};

}  // namespace tools::labels
