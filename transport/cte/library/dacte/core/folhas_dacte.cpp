/*
 * Takes a CT-e event sheet or an inutilização sheet from the creation of its form to its output.
 * The static methods create the form through the caller's factory, attach the event or request,
 * and let shared templates apply the component's settings, call the layout's Preparar and send the
 * pages to preview, printer or PDF file. Writing an event to a stream has its own sequence,
 * because it leaves the margins alone. Settings and document information go into the form before
 * Preparar, so the layout can read them while it draws.
 */
#include "transport/cte/library/dacte/core/folhas_dacte.h"

#include <QIODevice>

#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/dacte/core/documentos_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/model/core/cte.h"
#include "transport/shared/component/core/formulario_transporte.h"

namespace transport::cte {
namespace {

// Title and keywords of a sheet's PDF when a document is given.
void Informacoes(dfe::TRLPDFFilter& filtro, const TCTe* cte, const QString& inicioTitulo) {
    // Without a CT-e the filter is left as it was, so the PDF gets no title from here.
    if (!cte) {
        return;
    }
    TfrmDACTeRL::InformacoesPDF(filtro, *cte);
    // Set after InformacoesPDF so that this title is the one that stays. For number 3 and the
    // inutilização prefix it becomes "Inutilização - Conhecimento nº 000.000.003".
    filtro.DocumentInfo.title = inicioTitulo + FormatarNumeroCTe(cte->ide().nCT);
}

template <class Form>
std::unique_ptr<Form> Criar(const std::function<std::unique_ptr<Form>()>& fabrica,
                            TFxCTeDACTeRL& dacte, TCTe* cte) {
    // Passing the two members by pointer lets one template serve both base forms, which share the
    // names fpCTe and fpDACTe but no common base. The event or request is not set here; the caller
    // must do that before Preparar.
    return componente::CriarFormulario(fabrica, &Form::fpCTe, cte, &Form::fpDACTe, dacte);
}

void Saida(TFxCTeDACTeRL& d, const platform::report::PreparedReport& paginas,
           const dfe::TRLReport& report, const dfe::TRLPDFFilter& filtro, const QString& titulo) {
    dfe::TSaidaRelatorios& saida = dfe::TSaidaRelatorios::Atual();
    // The preview receives the PDF filter and the caption, while the print job receives the report
    // and the component's settings.
    if (d.MostraPreview) {
        saida.Visualizar({&paginas}, titulo, &filtro);
    } else {
        saida.Imprimir({&paginas}, report, d);
    }
}

void MargensDoLeiaute(platform::report::PageSetup& page) {
    page.marginLeft = page.marginTop = page.marginRight = page.marginBottom = 7;
}

// A sheet laid out with the frame's settings and margins and printed (its preview captioned
// titulo).
template <class Form>
void ImprimirFolha(Form& form, dfe::TRLReport& relatorio, TFxCTeDACTeRL& d, const QString& titulo) {
    // Both adjustments come before Preparar because the layout keeps the margins it finds; made
    // later, they would miss the pages already laid out.
    dfe::TDFeReportFortes::AjustarReport(relatorio, d);
    dfe::TDFeReportFortes::AjustarMargem(relatorio, d);
    const platform::report::PreparedReport paginas = form.Preparar();
    Saida(d, paginas, relatorio, form.RLPDFFilter1, titulo);
}

// A sheet's PDF file, its title begun by inicioTitulo when the sheet has a document.
template <class Form>
void GravarFolhaPDF(Form& form, dfe::TRLReport& relatorio, TFxCTeDACTeRL& d, const QString& arquivo,
                    const QString& inicioTitulo) {
    dfe::TDFeReportFortes::AjustarReport(relatorio, d);
    dfe::TDFeReportFortes::AjustarMargem(relatorio, d);
    dfe::TDFeReportFortes::AjustarFiltroPDF(form.RLPDFFilter1, d, arquivo);
    // Runs after the filter has been adjusted and before the pages are prepared, so the layout
    // already sees the final title.
    Informacoes(form.RLPDFFilter1, form.fpCTe, inicioTitulo);
    const platform::report::PreparedReport paginas = form.Preparar();
    dfe::TDFeReportFortes::GravarPDF({&paginas}, form.RLPDFFilter1);
}

}  // namespace

void DesenharRodapeFolha(platform::report::Band& rodape, const TDesenhoDACTe& g, double largura,
                         const TRodapeFolha& medidas, const QDateTime& momento,
                         const QString& sistema) {
    // The band height is converted with g.U here, whereas the positions below go to g in the
    // design's own measure.
    rodape.height = g.U(medidas.altura);
    rodape.Add(g.Linha(0, medidas.linha, largura, medidas.linha)
                   .Named(QString::fromLatin1(medidas.nomeLinha)));
    // The two texts split the width in half: with a largura of 700, the print time takes 0 to 350
    // and the system text 350 to 700, aligned to the right edge.
    rodape.Add(
        g.Texto(0, medidas.topoTextos, largura / 2, medidas.alturaTextos,
                QStringLiteral("DATA E HORA DA IMPRESSÃO: ") + FormatarDataHoraDACTe(momento),
                TDesenhoDACTe::Fonte(7))
            .Named(QStringLiteral("horaImpressao")));
    rodape.Add(g.Texto(largura / 2, medidas.topoTextos, largura / 2, medidas.alturaTextos, sistema,
                       TDesenhoDACTe::Fonte(7, false, platform::report::HAlign::Right))
                   .Named(QStringLiteral("sistema")));
}

void GravarPDFNoFluxo(const platform::report::PreparedReport& paginas, dfe::TRLPDFFilter& filtro,
                      QIODevice& stream) {
    QByteArray bytes;
    // The whole PDF is built in memory first, so an error while generating it leaves the stream
    // untouched.
    dfe::TDFeReportFortes::GravarPDF({&paginas}, filtro, bytes);
    // write returns the number of bytes taken, or -1 on error, and both differ from the size. If
    // 400 of 1000 bytes are taken this throws, and those 400 stay in the stream.
    if (stream.write(bytes) != bytes.size()) {
        throw EFxCTeException(QStringLiteral("Erro ao gravar o PDF no fluxo: ") +
                              stream.errorString());
    }
}

TfrmCTeDAEventoRL::TfrmCTeDAEventoRL() : cdsDocumentos(NovoDatasetDocumentos()) {
    // The starting margin of 7 mm; Imprimir and the file form of SalvarPDF replace it with the
    // component's, the stream form does not.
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
    // Must be set before ImprimirFolha, which calls Preparar. The form only borrows the event and
    // is destroyed when this method returns.
    form->fpEventoCTe = &aEvento;
    ImprimirFolha(*form, form->RLCTeEvento, aDACTe, QStringLiteral("Evento"));
}

void TfrmCTeDAEventoRL::SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                                  TInfEventoCollectionItem& aEvento, TCTe* aCTe,
                                  const QString& aFile) {
    auto form = Criar(fabrica, aDACTe, aCTe);
    form->fpEventoCTe = &aEvento;
    GravarFolhaPDF(*form, form->RLCTeEvento, aDACTe, aFile,
                   QStringLiteral("DACTE - Conhecimento nº "));
}

void TfrmCTeDAEventoRL::SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                                  TInfEventoCollectionItem& aEvento, TCTe* aCTe,
                                  QIODevice& aStream) {
    auto form = Criar(fabrica, aDACTe, aCTe);
    form->fpEventoCTe = &aEvento;
    form->fpStream = true;
    // AjustarMargem is left out on purpose of the stream rule: the 7 mm set by the constructor
    // remain, and fpStream tells the layout so.
    dfe::TDFeReportFortes::AjustarReport(form->RLCTeEvento, aDACTe);
    dfe::TDFeReportFortes::AjustarFiltroStream(form->RLPDFFilter1, aDACTe);
    Informacoes(form->RLPDFFilter1, aCTe, QStringLiteral("Evento - Conhecimento nº "));
    // Preparar finishes before GravarPDFNoFluxo starts, so a failing layout writes nothing to the
    // stream. Bytes are added at the stream's current position, which lets a caller write several
    // events in a row.
    GravarPDFNoFluxo(form->Preparar(), form->RLPDFFilter1, aStream);
}

void TfrmCTeDAInutRL::Imprimir(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, dfe::TinutDFe& aInut,
                               TCTe* aCTe) {
    auto form = Criar(fabrica, aDACTe, aCTe);
    form->fpInutCTe = &aInut;
    ImprimirFolha(*form, form->RLInutilizacao, aDACTe, QStringLiteral("Inutilização"));
}

void TfrmCTeDAInutRL::SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, dfe::TinutDFe& aInut,
                                TCTe* aCTe, const QString& aFile) {
    auto form = Criar(fabrica, aDACTe, aCTe);
    form->fpInutCTe = &aInut;
    // Set only on the PDF path and before Preparar runs; a printed sheet keeps the default false.
    form->fpRetangulosPDF = true;
    GravarFolhaPDF(*form, form->RLInutilizacao, aDACTe, aFile,
                   QStringLiteral("Inutilização - Conhecimento nº "));
}

}  // namespace transport::cte
