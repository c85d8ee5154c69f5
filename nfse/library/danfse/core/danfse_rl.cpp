/*
 * Turns loaded documents into a print job or PDFs. The print methods of the printer first run
 * Preparar, which refuses an unusable setup and returns a form factory. The form's static
 * functions then build one form per document through Criar, call the layout's own Preparar for the
 * pages and pass them to TDFeReportFortes. Printing gathers the documents into one job; PDF output
 * finishes each document before starting the next. Forms hold plain pointers to the printer and
 * the document, so both must outlive them.
 */
#include "nfse/library/danfse/core/danfse_rl.h"

#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/danfse/core/danfse_padrao_nacional.h"
#include "nfse/library/danfse/core/formatos_danfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "platform/base/date_time.h"

namespace nfse::library {

// ---- base form ----

TfrlXDANFSeRL::TfrlXDANFSeRL() {
    // Overrides the false of the member initializer, so that the first RLNFSeNeedData reports the
    // single record.
    FMoreData = true;
}

TfrlXDANFSeRL::~TfrlXDANFSeRL() = default;

bool TfrlXDANFSeRL::RLNFSeNeedData() {
    const bool mais = FMoreData;
    FMoreData = false;
    return mais;
}

void TfrlXDANFSeRL::QuebradeLinha(const QString&) {}

// Forms are built here so that the document, the printer and the scale are set before Preparar
// lays anything out.
std::unique_ptr<TfrlXDANFSeRL> TfrlXDANFSeRL::Criar(const Fabrica& fabrica,
                                                    TFxNFSeXDANFSeRL& danfse, TNFSe* nfse) {
    std::unique_ptr<TfrlXDANFSeRL> form = fabrica();
    form->fpNFSe = nfse;
    form->fpDANFSe = &danfse;
    form->fpEscala = dfe::TDFeReportFortes::FatorEscala(danfse);
    return form;
}

// For note 1234 the title is "NFSe - 1234" and the keywords end in, say, "Valor total: 1.234,56";
// danfse::Data and danfse::Numero give the date and amount their text.
void TfrlXDANFSeRL::InformacoesPDF(dfe::TRLPDFFilter& filtro, const TNFSe& nfse) {
    filtro.DocumentInfo.title = QStringLiteral("NFSe - ") + nfse.Numero;
    filtro.DocumentInfo.keywords =
        QStringLiteral("Número:") + nfse.Numero + QStringLiteral("; Data de emissão: ") +
        danfse::Data(nfse.DataEmissao) + QStringLiteral("; Tomador: ") + nfse.Tomador.RazaoSocial +
        QStringLiteral("; CNPJ: ") + nfse.Tomador.IdentificacaoTomador.CpfCnpj +
        QStringLiteral("; Valor total: ") + danfse::Numero(nfse.Servico.Valores.ValorServicos);
}

void TfrlXDANFSeRL::Imprimir(const Fabrica& fabrica, TFxNFSeXDANFSeRL& aDANFSe,
                             const std::vector<TNFSe*>& aNFSe) {
    // Also protects front() and back() below, which need at least one form.
    if (aNFSe.empty())
        return;
    // Keeps each form alive until the job is done, because the job uses the first form's report
    // and a pointer to the last form's filter.
    std::vector<std::unique_ptr<TfrlXDANFSeRL>> forms;
    std::vector<platform::report::PreparedReport> relatorios;
    relatorios.reserve(aNFSe.size());
    for (TNFSe* nfse : aNFSe) {
        forms.push_back(Criar(fabrica, aDANFSe, nfse));
        relatorios.push_back(forms.back()->Preparar());
    }
    dfe::TDFeReportFortes::ImprimirTrabalho(relatorios, forms.front()->RLNFSe,
                                            &forms.back()->RLPDFFilter1, aDANFSe,
                                            QStringLiteral("DANFSe"));
}

// The report and filter settings and the PDF information are applied before the form is laid out
// and written; the form is destroyed on return.
void TfrlXDANFSeRL::SalvarPDF(const Fabrica& fabrica, TFxNFSeXDANFSeRL& aDANFSe, TNFSe& aNFSe,
                              const QString& aFile) {
    std::unique_ptr<TfrlXDANFSeRL> form = Criar(fabrica, aDANFSe, &aNFSe);
    dfe::TDFeReportFortes::AjustarReport(form->RLNFSe, aDANFSe);
    dfe::TDFeReportFortes::AjustarFiltroPDF(form->RLPDFFilter1, aDANFSe, aFile);
    InformacoesPDF(form->RLPDFFilter1, aNFSe);
    const platform::report::PreparedReport paginas = form->Preparar();
    dfe::TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1);
}

void TfrlXDANFSeRL::SalvarPDF(const Fabrica& fabrica, TFxNFSeXDANFSeRL& aDANFSe, TNFSe& aNFSe,
                              QByteArray& aStream) {
    std::unique_ptr<TfrlXDANFSeRL> form = Criar(fabrica, aDANFSe, &aNFSe);
    dfe::TDFeReportFortes::AjustarReport(form->RLNFSe, aDANFSe);
    dfe::TDFeReportFortes::AjustarFiltroStream(form->RLPDFFilter1, aDANFSe);
    InformacoesPDF(form->RLPDFFilter1, aNFSe);
    const platform::report::PreparedReport paginas = form->Preparar();
    // The PDF is built apart and then appended, so what the stream already holds stays, and a
    // failure while writing adds nothing.
    QByteArray bytes;
    dfe::TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1, bytes);
    aStream.append(bytes);
}

// ---- printer ----

TFxNFSeXDANFSeRL::TFxNFSeXDANFSeRL()
    : FabricaLeiautePadraoNacional([] { return std::make_unique<TfrlXDANFSeRLPadraoNacional>(); }) {
}

TFxNFSeXDANFSeRL::~TFxNFSeXDANFSeRL() = default;

// Any one of three settings is enough: the provider, TipoDANFSE or the component's configured
// layout. The last is read only when a component is linked. Provedor must be current, which is why
// Preparar copies it first.
bool TFxNFSeXDANFSeRL::UsaLeiautePadraoNacional() const {
    if (Provedor == TnfseProvedor::proPadraoNacional || TipoDANFSE == TTipoDANFSE::tpPadraoNacional)
        return true;
    return FxNFSe() && FxNFSe()->Configuracoes().Geral().Layout() == TLayout::loPadraoNacional;
}

TfrlXDANFSeRL::Fabrica TFxNFSeXDANFSeRL::Preparar() {
    TFxNFSeX* componente = FxNFSe();
    // Checked before anything else, even when the caller passes its own document: the component's
    // list must hold at least one.
    if (!componente || componente->NotasFiscais().Count() == 0)
        throw EFxNFSeException(QStringLiteral("Nenhuma NFS-e carregada para imprimir."));
    SetDadosPrestador();
    Provedor = componente->Configuracoes().Geral().Provedor;
    if (!UsaLeiautePadraoNacional())
        throw EFxNFSeException(
            QStringLiteral("Leiaute de DANFSe disponível somente para o Padrão Nacional."));
    TfrlXDANFSeRL::Fabrica fabrica = FabricaLeiautePadraoNacional;
    const auto provedor = componente->Provider();
    const QString quebra = provedor ? provedor->ConfigGeral().QuebradeLinha : QString();
    fabrica()->QuebradeLinha(quebra);
    return fabrica;
}

// Needs a linked component, since the number comes from its GetNumID; the callers here have passed
// through Preparar, which refuses a missing one.
QString TFxNFSeXDANFSeRL::NomeArquivoPDFNFSe(const TNFSe& aNFSe) const {
    return NomeArquivoPDF(FxNFSe()->GetNumID(&aNFSe) + QStringLiteral("-nfse.pdf"));
}

// Null means the whole list, which goes out as one job in list order.
void TFxNFSeXDANFSeRL::ImprimirDANFSe(TNFSe* aNFSe) {
    const TfrlXDANFSeRL::Fabrica fabrica = Preparar();
    std::vector<TNFSe*> documentos;
    if (aNFSe) {
        SetDadosTomador(*aNFSe);
        documentos.push_back(aNFSe);
    } else {
        TNotasFiscais& notas = FxNFSe()->NotasFiscais();
        for (int i = 0; i < notas.Count(); ++i)
            documentos.push_back(&notas.Items(i).NFSe());
    }
    TfrlXDANFSeRL::Imprimir(fabrica, *this, documentos);
}

// ArquivoPDF is reassigned for each document, so after a list it names the last file written.
void TFxNFSeXDANFSeRL::ImprimirDANFSePDF(TNFSe* aNFSe) {
    const TfrlXDANFSeRL::Fabrica fabrica = Preparar();
    if (aNFSe) {
        SetDadosTomador(*aNFSe);
        ArquivoPDF = NomeArquivoPDFNFSe(*aNFSe);
        TfrlXDANFSeRL::SalvarPDF(fabrica, *this, *aNFSe, ArquivoPDF);
        return;
    }
    TNotasFiscais& notas = FxNFSe()->NotasFiscais();
    for (int i = 0; i < notas.Count(); ++i) {
        SetDadosTomador(i);
        TNFSe& nfse = notas.Items(i).NFSe();
        ArquivoPDF = NomeArquivoPDFNFSe(nfse);
        TfrlXDANFSeRL::SalvarPDF(fabrica, *this, nfse, ArquivoPDF);
    }
}

// With a list, the documents are appended one after another in list order, each as a complete PDF.
void TFxNFSeXDANFSeRL::ImprimirDANFSePDF(QByteArray& aStream, TNFSe* aNFSe) {
    const TfrlXDANFSeRL::Fabrica fabrica = Preparar();
    if (aNFSe) {
        SetDadosTomador(*aNFSe);
        TfrlXDANFSeRL::SalvarPDF(fabrica, *this, *aNFSe, aStream);
        return;
    }
    TNotasFiscais& notas = FxNFSe()->NotasFiscais();
    for (int i = 0; i < notas.Count(); ++i) {
        SetDadosTomador(i);
        TfrlXDANFSeRL::SalvarPDF(fabrica, *this, notas.Items(i).NFSe(), aStream);
    }
}

}  // namespace nfse::library
