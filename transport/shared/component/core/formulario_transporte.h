#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "dfe/report/core/dfe_report_fortes.h"

// What the print layouts of the transport families (DACTE, DAMDFE and their sheets) share around
// a layout form: the form made for one document at the print component's scale, a job's forms
// prepared in order, and a form's PDF file with the document's title and keywords.

namespace transport::componente {

// The base of a layout form: one document laid out as one report (the family's own field) with
// its PDF filter, at the print scale.
class TFormularioTransporte {
public:
    virtual ~TFormularioTransporte() = default;
    TFormularioTransporte(const TFormularioTransporte&) = delete;
    TFormularioTransporte& operator=(const TFormularioTransporte&) = delete;

    dfe::TRLPDFFilter RLPDFFilter1;
    // The layout's scale: layout units scaled by the scaling rule (NovaEscala over 96 when
    // AlterarEscalaPadrao).
    double fpEscala = 1;

    // Lays the document out (the layout's own part).
    virtual platform::report::PreparedReport Preparar() = 0;

protected:
    TFormularioTransporte() = default;
};

// A form made by fabrica for a document and its print component, set in the form's fields
// campoDocumento and campoImpressao, at the component's print scale.
template <class Form, class Documento, class Impressao>
std::unique_ptr<Form> CriarFormulario(const std::function<std::unique_ptr<Form>()>& fabrica,
                                      Documento* Form::*campoDocumento, Documento* documento,
                                      Impressao* Form::*campoImpressao, Impressao& impressao) {
    std::unique_ptr<Form> form = fabrica();
    (*form).*campoDocumento = documento;
    (*form).*campoImpressao = &impressao;
    form->fpEscala = dfe::TDFeReportFortes::FatorEscala(impressao);
    return form;
}

// The forms of a print job, one a document (made by criar), and their pages, prepared in order.
template <class Form>
struct TTrabalhoImpressao {
    std::vector<std::unique_ptr<Form>> forms;
    std::vector<platform::report::PreparedReport> paginas;
};
template <class Form, class Documento, class Criar>
TTrabalhoImpressao<Form> PrepararTrabalho(const std::vector<Documento*>& documentos, Criar criar) {
    TTrabalhoImpressao<Form> trabalho;
    trabalho.paginas.reserve(documentos.size());
    for (Documento* documento : documentos) {
        trabalho.forms.push_back(criar(documento));
        trabalho.paginas.push_back(trabalho.forms.back()->Preparar());
    }
    return trabalho;
}

// A form's PDF file: its report and filter set by the print component, the document's title
// and keywords (Form::InformacoesPDF), the prepared pages written.
template <class Form, class Impressao, class Documento>
void GravarPDFDoFormulario(Form& form, dfe::TRLReport& relatorio, Impressao& impressao,
                           const QString& arquivo, const Documento& documento) {
    dfe::TDFeReportFortes::AjustarReport(relatorio, impressao);
    dfe::TDFeReportFortes::AjustarFiltroPDF(form.RLPDFFilter1, impressao, arquivo);
    Form::InformacoesPDF(form.RLPDFFilter1, documento);
    const platform::report::PreparedReport paginas = form.Preparar();
    dfe::TDFeReportFortes::GravarPDF({&paginas}, form.RLPDFFilter1);
}

}  // namespace transport::componente
