#include "transport/cte/library/dacte/core/folhas_dacte.h"

#include <QIODevice>

#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/documentos_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {
namespace {

// Title and keywords of a sheet's PDF when a document is given.
void Informacoes(dfe::TRLPDFFilter& filtro, const TCTe* cte, const QString& inicioTitulo) {
    if (!cte) {
        return;
    }
    TfrmDACTeRL::InformacoesPDF(filtro, *cte);
    filtro.DocumentInfo.title = inicioTitulo + FormatarNumeroCTe(cte->ide().nCT);
}

template <class Form>
std::unique_ptr<Form> Criar(const std::function<std::unique_ptr<Form>()>& fabrica,
                            TFxCTeDACTeRL& dacte, TCTe* cte) {
    std::unique_ptr<Form> form = fabrica();
    form->fpDACTe = &dacte;
    form->fpCTe = cte;
    form->fpEscala = dfe::TDFeReportFortes::FatorEscala(dacte);
    return form;
}

void Saida(TFxCTeDACTeRL& d, const platform::report::PreparedReport& paginas,
           const dfe::TRLReport& report, const dfe::TRLPDFFilter& filtro, const QString& titulo) {
    dfe::TSaidaRelatorios& saida = dfe::TSaidaRelatorios::Atual();
    if (d.MostraPreview) {
        saida.Visualizar({&paginas}, titulo, &filtro);
    } else {
        saida.Imprimir({&paginas}, report, d);
    }
}

void MargensDoLeiaute(platform::report::PageSetup& page) {
    page.marginLeft = page.marginTop = page.marginRight = page.marginBottom = 7;
}

}  // namespace

TfrmCTeDAEventoRL::TfrmCTeDAEventoRL() : cdsDocumentos(NovoDatasetDocumentos()) {
    MargensDoLeiaute(RLCTeEvento.Layout.page);
}

TfrmCTeDAInutRL::TfrmCTeDAInutRL()
    : cdsItens(std::make_shared<platform::report::ReportDataset>(QStringLiteral("cdsItens"),
                                                                 QStringList{"CODIGO"})) {
    cdsItens->AppendRow({QStringLiteral("1")});
    MargensDoLeiaute(RLInutilizacao.Layout.page);
}

void TfrmCTeDAEventoRL::Imprimir(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                                 TInfEventoCollectionItem& aEvento, TCTe* aCTe) {
    auto form = Criar(fabrica, aDACTe, aCTe);
    form->fpEventoCTe = &aEvento;
    dfe::TDFeReportFortes::AjustarReport(form->RLCTeEvento, aDACTe);
    dfe::TDFeReportFortes::AjustarMargem(form->RLCTeEvento, aDACTe);
    const platform::report::PreparedReport paginas = form->Preparar();
    Saida(aDACTe, paginas, form->RLCTeEvento, form->RLPDFFilter1, QStringLiteral("Evento"));
}

void TfrmCTeDAEventoRL::SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                                  TInfEventoCollectionItem& aEvento, TCTe* aCTe,
                                  const QString& aFile) {
    auto form = Criar(fabrica, aDACTe, aCTe);
    form->fpEventoCTe = &aEvento;
    dfe::TDFeReportFortes::AjustarReport(form->RLCTeEvento, aDACTe);
    dfe::TDFeReportFortes::AjustarMargem(form->RLCTeEvento, aDACTe);
    dfe::TDFeReportFortes::AjustarFiltroPDF(form->RLPDFFilter1, aDACTe, aFile);
    Informacoes(form->RLPDFFilter1, aCTe, QStringLiteral("DACTE - Conhecimento nº "));
    const platform::report::PreparedReport paginas = form->Preparar();
    dfe::TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1);
}

void TfrmCTeDAEventoRL::SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                                  TInfEventoCollectionItem& aEvento, TCTe* aCTe,
                                  QIODevice& aStream) {
    auto form = Criar(fabrica, aDACTe, aCTe);
    form->fpEventoCTe = &aEvento;
    form->fpStream = true;
    dfe::TDFeReportFortes::AjustarReport(form->RLCTeEvento, aDACTe);
    dfe::TDFeReportFortes::AjustarFiltroStream(form->RLPDFFilter1, aDACTe);
    Informacoes(form->RLPDFFilter1, aCTe, QStringLiteral("Evento - Conhecimento nº "));
    const platform::report::PreparedReport paginas = form->Preparar();
    QByteArray bytes;
    dfe::TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1, bytes);
    if (aStream.write(bytes) != bytes.size()) {
        throw EFxCTeException(QStringLiteral("Erro ao gravar o PDF no fluxo: ") +
                              aStream.errorString());
    }
}

void TfrmCTeDAInutRL::Imprimir(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, dfe::TinutDFe& aInut,
                               TCTe* aCTe) {
    auto form = Criar(fabrica, aDACTe, aCTe);
    form->fpInutCTe = &aInut;
    dfe::TDFeReportFortes::AjustarReport(form->RLInutilizacao, aDACTe);
    dfe::TDFeReportFortes::AjustarMargem(form->RLInutilizacao, aDACTe);
    const platform::report::PreparedReport paginas = form->Preparar();
    Saida(aDACTe, paginas, form->RLInutilizacao, form->RLPDFFilter1,
          QStringLiteral("Inutilização"));
}

void TfrmCTeDAInutRL::SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, dfe::TinutDFe& aInut,
                                TCTe* aCTe, const QString& aFile) {
    auto form = Criar(fabrica, aDACTe, aCTe);
    form->fpInutCTe = &aInut;
    form->fpRetangulosPDF = true;
    dfe::TDFeReportFortes::AjustarReport(form->RLInutilizacao, aDACTe);
    dfe::TDFeReportFortes::AjustarMargem(form->RLInutilizacao, aDACTe);
    dfe::TDFeReportFortes::AjustarFiltroPDF(form->RLPDFFilter1, aDACTe, aFile);
    Informacoes(form->RLPDFFilter1, aCTe, QStringLiteral("Inutilização - Conhecimento nº "));
    const platform::report::PreparedReport paginas = form->Preparar();
    dfe::TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1);
}

}  // namespace transport::cte
