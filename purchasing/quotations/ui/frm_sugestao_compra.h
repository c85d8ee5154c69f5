#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "purchasing/quotations/core/sugestao_compra.h"
#include "purchasing/quotations/ui/relatorios_cotacao.h"

#include <memory>

class QCheckBox;
class QSpinBox;

namespace purchasing {

// "Sugestão de compra" (TfrmSugestaoCompra, menu btnRelSugestaoCompra): the products the
// database suggests buying for 1 to 12 months of analysis, optionally with their last three
// purchases and sales.
class TfrmSugestaoCompra : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmSugestaoCompra(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaSugestaoCompra> Consulta);

    QSpinBox* edMeses = nullptr;
    QCheckBox* ckCompras = nullptr;
    QCheckBox* ckVendas = nullptr;

    // The filter as the editors hold it.
    TFiltroSugestaoCompra Filtro() const;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaSugestaoCompra> FConsulta;
    TdmRelatorioSugestaoCompra FRelatorio;
};

inline const QString kMenuSugestaoCompra = QStringLiteral("btnRelSugestaoCompra");

}  // namespace purchasing
