#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/documents/ui/blocos_documento_venda.h"
#include "sales/quotes/store/consulta_impressao_orcamento_firedac.h"

namespace sales {

// The printed quote in its three layouts (RelatorioInteiro A4, RelatorioMeia 210 x 148 mm,
// RelatorioBobina a 75 mm roll) over the datasets DBEmpresa, qryOrcamento (with the document's
// label and text and the sums of the items), qryOrcamentoItem and qryOrcamentoParcela; the
// instalments on a page of their own after the items.
class TdmRelatoriosOrcamento {
public:
    static platform::report::ReportDefinition RelatorioInteiro();
    static platform::report::ReportDefinition RelatorioMeia();
    static platform::report::ReportDefinition RelatorioBobina();
    // Fills the datasets and answers the layout of the format, NomeArquivo "Orçamento %d";
    // EArgumentOutOfRangeException "Formato de relatório inválido." for any other value.
    framework::TRelatorioPtr Carregar(const TDadosImpressaoOrcamento& Dados,
                                      TFormatoImpressaoOrcamento Formato);
};

// The label of the customer's document: 11 characters "CPF :", 14 "CNPJ :", any other length
// "DOCUMENTO :" on the full page and "CPF :" on the other two; the text masked for 11 and 14.
QString RotuloDocumentoOrcamento(const QString& Documento, TFormatoImpressaoOrcamento Formato);
inline QString TextoDocumentoOrcamento(const QString& Documento) {
    return blocos_documento::DocumentoFormatado(Documento);
}

}  // namespace sales
