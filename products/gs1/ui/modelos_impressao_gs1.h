#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "products/gs1/core/etiqueta_gs1.h"

namespace products {

// The six GS1 label layouts over one row of "DBEtiquetaGS1" (the print data, the weights, the
// count, the dates and the SISB registration): SIF and SISB on 150 x 100 mm, Personalizada and
// CiaBrasileira on 107 x 90 mm, Rastreabilidade (with its GS1 DataMatrix) and Carrefour on
// 100 x 230 mm, the bar codes in GS1-128.
class TdmModelosImpressaoGS1 {
public:
    static platform::report::ReportDefinition SIF();
    static platform::report::ReportDefinition SISB();
    static platform::report::ReportDefinition Personalizada();
    static platform::report::ReportDefinition CiaBrasileira();
    // Gs1 switches the DataMatrix to element strings in parentheses.
    static platform::report::ReportDefinition Rastreabilidade(bool Gs1);
    static platform::report::ReportDefinition Carrefour();

    // The report of the model with the label's data (as DadosParaModeloGS1 gives them);
    // EArgumentOutOfRangeException "Modelo de etiqueta GS1 inválido." for another value.
    framework::TRelatorioPtr Carregar(const TDadosImpressaoGS1& Dados, TModeloImpressaoGS1 Modelo);
    // The same with the printer to print on (the trimmed name; empty asks when printing).
    framework::TRelatorioPtr CarregarParaImpressora(const TDadosImpressaoGS1& Dados,
                                                    TModeloImpressaoGS1 Modelo,
                                                    const QString& Impressora);
    QString Impressora() const { return FImpressora; }

private:
    QString FImpressora;
};

inline const QString kMsgModeloGS1Invalido = QString::fromUtf8("Modelo de etiqueta GS1 inválido.");

}  // namespace products
