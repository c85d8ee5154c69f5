#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "platform/db/memory_table.h"
#include "products/inventory/store/consultas_inventario.h"

#include <functional>
#include <memory>

class QRadioButton;

namespace platform::ui {
class TGradeDados;
}

namespace products {

// "Exportar produtos para carga de leitores": every product with each of its barcodes (its
// code when it has none), stock and unit cost, by description, written as ";"-separated
// text (the default) or as a spreadsheet for the hand-held collectors.
class TFrmInventarioExportarCargaLeitores : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TFrmInventarioExportarCargaLeitores(
        QWidget* parent = nullptr, std::unique_ptr<IConsultaCargaLeitores> Consulta = {});
    ~TFrmInventarioExportarCargaLeitores() override;

    // Opens the window modally.
    static void ShowProdutos(QWidget* Dono);
    // Reads the products into the grid (an error is shown and the grid stays empty).
    void Carregar();
    // Writes the chosen file; false when nothing was written.
    bool Salvar();

    platform::db::MemoryTable Produtos;
    platform::ui::TGradeDados* gridProdutos = nullptr;
    QRadioButton* rbCSV = nullptr;
    QRadioButton* rbExcel = nullptr;

    // The save dialog (tests answer it): title, filter, proposed name; empty when cancelled.
    std::function<QString(const QString&, const QString&, const QString&)> EscolherArquivo;

protected:
    void btConfirmaClick() override;
    void showEvent(QShowEvent* Evento) override;

private:
    std::unique_ptr<IConsultaCargaLeitores> FConsulta;
    bool FCarregado = false;
};

inline const QString kTituloCargaLeitores =
    QStringLiteral("Exportar produtos para carga de leitores");

}  // namespace products
