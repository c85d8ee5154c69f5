#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "platform/report/report_dataset.h"

#include <QString>

namespace framework {

// The common frame of the report layouts on A4 (portrait, or landscape with 277 mm of
// printable width): a title with the company name, the address line, the print date
// ("dd/mm/yy") and time ("hh:mm") at the right, the report's fixed caption (when given) and
// the Titulo variable; a page footer with NomeArquivo and "Página n de m". The title is
// kAlturaTituloPadrao millimetres tall; without a caption the title moves up and the band is
// kAlturaTituloSemLegenda tall, unless ReservarLegenda keeps the caption's line empty.
platform::report::ReportDefinition RelatorioPadrao(const QString& Nome, const QString& Legenda,
                                                   bool Paisagem = false,
                                                   bool ReservarLegenda = false);
inline constexpr double kAlturaTituloPadrao = 26;
inline constexpr double kAlturaTituloSemLegenda = 21;

// "DBEmpresa" with one row (EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO).
platform::report::DatasetPtr DatasetEmpresa(const QString& Nome, const QString& Endereco,
                                            const QString& Numero, const QString& Complemento);

// The report with the two variables of the frame, kept as plain text.
TRelatorioPtr NovoRelatorio(platform::report::ReportDefinition Definicao, const QString& Titulo,
                            const QString& NomeArquivo);

}  // namespace framework
