#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "products/promotions/core/impressao_promocao.h"

#include <memory>

namespace products {

// The A4 list of one promotion: the company's name and address, the promotion with its
// validity and one line per product with the promotional and the normal price.
class TdmImpressaoPromocao {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosImpressaoPromocao& Dados) const;
};

// "Promoção": the print preview of one saved promotion, without filters.
class TfrmPreviaImpressaoPromocao : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaImpressaoPromocao(QWidget* parent = nullptr);
    ~TfrmPreviaImpressaoPromocao() override;
    // Opens (or shows again) the preview of the promotion under the rights of "btnCadPromocao".
    static TfrmPreviaImpressaoPromocao* Exibir(int Codigo, QWidget* Dono = nullptr);
    void Definir(int Codigo) { FCodigo = Codigo; }
    int Codigo() const { return FCodigo; }
    // Where the promotion is read (the program's connection by default).
    void DefinirConsulta(std::unique_ptr<IConsultaImpressaoPromocao> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    std::unique_ptr<IConsultaImpressaoPromocao> FConsulta;
    TdmImpressaoPromocao FRelatorio;
};

}  // namespace products
