#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/consignments/store/consulta_comprovante_condicional_firedac.h"

namespace sales {

// The consignment receipts: Folha (A4), Bobina (a 75 mm roll) and Promissoria (the A4 sheet
// ending with a promissory note for the total), over the datasets DBEmpresa, DBCondicional
// (the header with the document's label and text and the sums of the kept items) and
// DBCondicionalItem (the kept items).
class TdmRelatoriosComprovanteCondicional {
public:
    static platform::report::ReportDefinition Folha();
    static platform::report::ReportDefinition Bobina();
    static platform::report::ReportDefinition Promissoria();
    // Fills the datasets and answers the layout of the format (Promissoria with the variable
    // ValorExtenso, the total in words); EArgumentOutOfRangeException "Formato de relatório
    // inválido." for any other value.
    framework::TRelatorioPtr Carregar(const TDadosComprovanteCondicional& Dados,
                                      TFormatoComprovanteCondicional Formato);
};

// Reads the consignment on the program's connection and loads the format.
framework::TRelatorioPtr CarregarComprovanteCondicional(
    TdmRelatoriosComprovanteCondicional& Relatorios, int Codigo,
    TFormatoComprovanteCondicional Formato,
    const QString& Definicao = framework::kDefinicaoConexao);

// "CNPJ :" for a document of 14 characters, else "CPF :"; the document punctuated when it has
// 11 or 14 characters, else as stored.
QString RotuloDocumentoCondicional(const QString& Documento);
QString DocumentoFormatadoCondicional(const QString& Documento);
// The amount in words with the currency words "Real", "Reais", "Centavo", "Centavos".
QString ValorExtensoCondicional(platform::base::Currency Valor);

}  // namespace sales
