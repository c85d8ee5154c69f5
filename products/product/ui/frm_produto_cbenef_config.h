#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "products/product/store/beneficio_fiscal.h"

#include <memory>

class QLabel;
class QTableWidget;

namespace products {

// "Benefício fiscal do produto": the product's fiscal benefit code for each ICMS CST.
class TfrmProdutoCBENEFConfig : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmProdutoCBENEFConfig(int Produto,
                            std::unique_ptr<IRepositorioBeneficioFiscalProduto> Repositorio,
                            QWidget* parent = nullptr);
    ~TfrmProdutoCBENEFConfig() override;

    // Shows the dialog for the product; true when it closed with OK.
    static bool ConfigurarCBENF(int AProduto, QWidget* Owner);

    // Loads the product's codes; false (error shown) when they cannot be read.
    bool Carregar();
    QTableWidget* gridCBENEF = nullptr;
    QLabel* lbStatus = nullptr;
    bool GravacaoIndeterminada() const { return FGravacaoIndeterminada; }

protected:
    void btConfirmaClick() override;

private:
    int FIdProduto = 0;
    std::unique_ptr<IRepositorioBeneficioFiscalProduto> FRepositorio;
    QVector<TBeneficioFiscalProduto> FOriginal;
    bool FGravacaoIndeterminada = false;
};

inline const QString kTituloCBenef =
    QStringLiteral("Configuração de Código de Beneficio para o Produto");

}  // namespace products
