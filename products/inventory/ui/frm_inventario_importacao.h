#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "products/inventory/store/localizador_coletor.h"

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform::ui {
class TEditorData;
}

namespace products {

// "Importação de Inventário": a new open count from the stock, from the point-of-sale count
// files ("PDV*.INV") or from the collector files ("*.TXT") of a folder. Collector codes that
// match no product wait in the pending panel until each is linked to a product; only then is
// the count written. An unconfirmed write blocks "Importar" until the window is closed.
class TfrmInventarioImportacao : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmInventarioImportacao(QWidget* parent = nullptr,
                                      const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmInventarioImportacao() override;

    // Runs "Importar": true when a count was created.
    bool Importar();
    void VincularProdutoClick();
    void ConsultarNovamenteClick();
    void CadastrarProdutoClick();
    // Shows the window again after the product register.
    void RetomarPendencias();

    bool Importado() const { return FImportado; }
    bool LendoArquivos() const { return FLendoArquivos; }
    bool AguardandoProduto() const { return FAguardandoProduto; }
    TControleImportacaoInventario& Controle() { return FControle; }

    QRadioButton* rbEstoque = nullptr;
    QRadioButton* rbPDV = nullptr;
    QRadioButton* rbColetor = nullptr;
    QLineEdit* edPasta = nullptr;
    QPushButton* btProcurar = nullptr;
    platform::ui::TEditorData* edData = nullptr;
    QLabel* lbProgresso = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QWidget* pnOrigem = nullptr;
    QWidget* pnPendencias = nullptr;
    QListWidget* lsPendencias = nullptr;
    QPushButton* btVincular = nullptr;
    QPushButton* btConsultar = nullptr;
    QPushButton* btCadastrar = nullptr;

    // The folder dialog and the pick list (tests answer them).
    std::function<QString()> EscolherPasta;
    std::function<bool(int&)> BuscarProduto;

signals:
    // The window closed; whether a count was created.
    void fechada(bool Importado);

protected:
    void btConfirmaClick() override;
    void btCancelaClick() override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void OrigemAlterada();
    void ExibirPendencias();
    void AtualizarPendencias();
    void ExibirResumo(bool Gravado);
    void Falhar(const QString& Texto, const QString& Codigo, const QString& Detalhes,
                const QString& Orientacao);

    TControleImportacaoInventario FControle;
    bool FLendoArquivos = false;
    bool FImportado = false;
    bool FAguardandoProduto = false;
    bool FAvisado = false;
};

inline const QString kTituloImportacaoInventario = QString::fromUtf8("Importação de inventário");

}  // namespace products
