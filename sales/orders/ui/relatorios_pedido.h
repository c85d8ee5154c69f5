#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/documents/ui/blocos_documento_venda.h"
#include "sales/orders/store/consulta_impressao_pedido_firedac.h"

namespace sales {

// The printed order in its three layouts (RelatorioInteiro A4, RelatorioMeia A5,
// RelatorioBobina a 75.5 mm roll) over the datasets DBEmpresa, DBPedido (with the sums of the
// items and the customer's document label and text) and DBPedidoItem.
class TdmRelatoriosPedido {
public:
    static platform::report::ReportDefinition RelatorioInteiro() { return Folha(false); }
    static platform::report::ReportDefinition RelatorioMeia() { return Folha(true); }
    static platform::report::ReportDefinition RelatorioBobina();
    // Fills the datasets and answers the layout of the format, NomeArquivo "Pedido %d";
    // EArgumentOutOfRangeException "Formato de relatório inválido." for any other value.
    framework::TRelatorioPtr Carregar(const TDadosImpressaoPedido& Dados,
                                      TFormatoImpressaoPedido Formato);

private:
    // The A4 and half-page layouts differ only in the page and the postcode line.
    static platform::report::ReportDefinition Folha(bool Meia);
};

// The label and the text of the customer's CPF or CNPJ: 11 characters "CPF :" with the CPF
// mask, 14 "CNPJ :" with the CNPJ mask, anything else "CPF :" and the value as stored.
QString RotuloDocumentoPedido(const QString& Documento);
inline QString TextoDocumentoPedido(const QString& Documento) {
    return blocos_documento::DocumentoFormatado(Documento);
}

inline const QString kMsgFormatoInvalido = QString::fromUtf8("Formato de relatório inválido.");

}  // namespace sales
