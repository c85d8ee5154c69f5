/*
 * Chooses a layout for a note, runs it and sends the result to the printer, a file or a stream. A
 * print operation of the component picks the layout kind, wraps the factory in a closure and hands
 * it to the base form, which creates the form, attaches note, component and scale, and calls
 * Preparar before any output. PDF runs set up the report and the filter ahead of that call. Events
 * and voidings go to forms of their own, and the paths of written files gather in ArquivoPDF.
 */
#include "dfe/nfe/danfe/core/danfe_rl.h"

#include <QIODevice>
#include <QRegularExpression>

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_etiqueta.h"
#include "dfe/nfe/danfe/core/danfe_evento.h"
#include "dfe/nfe/danfe/core/danfe_inutilizacao.h"
#include "dfe/nfe/danfe/core/danfe_paisagem.h"
#include "dfe/nfe/danfe/core/danfe_paisagem_rtc.h"
#include "dfe/nfe/danfe/core/danfe_relatorio.h"
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/danfe_retrato_rtc.h"
#include "dfe/nfe/danfe/core/danfe_simplificado.h"
#include "dfe/nfe/events/core/env_evento.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "platform/base/date_time.h"

namespace dfe::nfe {

QString FamiliaFonte(TNomeFonte nome) {
    switch (nome) {
        case TNomeFonte::nfTimesNewRoman:
            return QStringLiteral("Times New Roman");
        case TNomeFonte::nfCourierNew:
            return QStringLiteral("Courier New");
        case TNomeFonte::nfArial:
            return QStringLiteral("Arial");
    }
    // Reached only by a value outside the enumeration.
    return QStringLiteral("Arial");
}

double TamanhoFonte(TNomeFonte nome, double tamanhoDesenho) {
    return nome == TNomeFonte::nfCourierNew ? tamanhoDesenho - 1 : tamanhoDesenho;
}

QString NomeLeiauteForm(TLeiauteFormDANFE leiaute) {
    switch (leiaute) {
        case TLeiauteFormDANFE::Retrato:
            return QStringLiteral("TfrlDANFeRLRetrato");
        case TLeiauteFormDANFE::Paisagem:
            return QStringLiteral("TfrlDANFeRLPaisagem");
        case TLeiauteFormDANFE::Simplificado:
            return QStringLiteral("TfrlDANFeRLSimplificado");
        case TLeiauteFormDANFE::Etiqueta:
            return QStringLiteral("TfrlDANFeRLEtiqueta");
        case TLeiauteFormDANFE::RetratoRTC:
            return QStringLiteral("TfrlDANFeRLRetratoRTC");
        case TLeiauteFormDANFE::PaisagemRTC:
            return QStringLiteral("TfrlDANFeRLPaisagemRTC");
    }
    // A value outside the enumeration gives a null string, so the message CriarLeiautePadrao
    // raises then ends after its colon.
    return QString();
}

// ---- base form ----

TfrlDANFeRL::TfrlDANFeRL() {
    // A4 upright in millimetres, which holds until NovoLayout replaces the whole definition.
    RLNFe.Layout.page.width = 210;
    RLNFe.Layout.page.height = 297;
}

TfrlDANFeRL::~TfrlDANFeRL() = default;

// Assigning a fresh definition drops whatever an earlier layout left, the constructor's page size
// included, so the size is set again. It reads fpDANFe, which Criar sets after construction, so a
// layout's constructor must not call it. The returned reference points into RLNFe.Layout: bands
// added through it are the ones PrepararLayout prepares.
platform::report::ReportDefinition& TfrlDANFeRL::NovoLayout(double largura, double altura,
                                                            const QString& nome) {
    platform::report::ReportDefinition& r = RLNFe.Layout;
    r = platform::report::ReportDefinition{};
    r.page.width = largura;
    r.page.height = altura;
    TDFeReportFortes::AjustarMargem(r, *fpDANFe);
    RLNFe.Title = nome;
    r.name = nome;
    return r;
}

platform::report::PreparedReport TfrlDANFeRL::PrepararLayout(
    std::initializer_list<platform::report::DatasetPtr> datasets) {
    // Counted before the preparation, so the total is already there while the report is being
    // built. fpNFe must be set by then.
    fpQuantItens = fpNFe->Det.Count();
    return PrepararRelatorioDANFE(RLNFe.Layout, datasets);
}

// The factory takes no note or component, so both are attached here and a layout's constructor
// finds the pointers still null. The factory must return a form, as the result is used unchecked.
// Note and component are borrowed and must outlive the form.
std::unique_ptr<TfrlDANFeRL> TfrlDANFeRL::Criar(const Fabrica& fabrica, TFxNFeDANFeRL& danfe,
                                                TNFe* nfe) {
    std::unique_ptr<TfrlDANFeRL> form = fabrica();
    form->fpNFe = nfe;
    form->fpDANFe = &danfe;
    form->fpEscala = TDFeReportFortes::FatorEscala(danfe);
    return form;
}

// The number is formatted once and serves both title and keywords; note 1 of the tests gives the
// title "DANFE - Nota fiscal nº 000.000.001" and a total of 1.234,00. The issue moment is reduced
// to its date.
void TfrlDANFeRL::InformacoesPDF(TRLPDFFilter& filtro, const TFxNFeDANFEClass& danfe,
                                 const TNFe& nfe, const QString& inicioTitulo) {
    const QString numero = danfe.NumeroDocumentoImpresso(nfe.Ide.nNF);
    filtro.DocumentInfo.title = inicioTitulo + numero;
    filtro.DocumentInfo.keywords =
        QStringLiteral("Número:") + numero + QStringLiteral("; Data de emissão: ") +
        platform::base::TDateTimeToDate(nfe.Ide.dEmi).toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral("; Destinatário: ") + nfe.Dest.xNome + QStringLiteral("; CNPJ: ") +
        nfe.Dest.CNPJCPF + QStringLiteral("; Valor total: ") +
        FormatarMoedaDANFE(nfe.Total.ICMSTot.vNF);
}

void TfrlDANFeRL::Imprimir(const Fabrica& fabrica, TFxNFeDANFeRL& aDANFe,
                           const std::vector<TNFe*>& aNotas) {
    // Also protects front() and back() below, which need at least one form.
    if (aNotas.empty()) {
        return;
    }
    // The forms stay alive until the job is out, because the job takes its report settings from
    // the first form and its PDF filter from the last. Output starts after the loop, so a layout
    // that raises for one note keeps the entire job from printing.
    std::vector<std::unique_ptr<TfrlDANFeRL>> forms;
    std::vector<platform::report::PreparedReport> paginas;
    paginas.reserve(aNotas.size());
    for (TNFe* nfe : aNotas) {
        forms.push_back(Criar(fabrica, aDANFe, nfe));
        forms.back()->fpAuxDiferencaPDF = 0;
        paginas.push_back(forms.back()->Preparar());
    }
    TDFeReportFortes::ImprimirTrabalho(paginas, forms.front()->RLNFe, &forms.back()->RLPDFFilter1,
                                       aDANFe, QStringLiteral("DANFe"));
}

void TfrlDANFeRL::SalvarPDF(const Fabrica& fabrica, TFxNFeDANFeRL& aDANFe, TNFe& aNFe,
                            const QString& aFile) {
    std::unique_ptr<TfrlDANFeRL> form = Criar(fabrica, aDANFe, &aNFe);
    // The settings and the PDF difference go in before Preparar, since the layout reads
    // fpAuxDiferencaPDF while laying the note out. If Preparar raises, GravarPDF is not reached.
    TDFeReportFortes::AjustarReport(form->RLNFe, aDANFe);
    TDFeReportFortes::AjustarFiltroPDF(form->RLPDFFilter1, aDANFe, aFile);
    InformacoesPDF(form->RLPDFFilter1, aDANFe, aNFe, QStringLiteral("DANFE - Nota fiscal nº "));
    form->fpAuxDiferencaPDF = 10;
    const platform::report::PreparedReport paginas = form->Preparar();
    TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1);
}

void TfrlDANFeRL::SalvarPDF(const Fabrica& fabrica, TFxNFeDANFeRL& aDANFe, TNFe& aNFe,
                            QIODevice& aStream) {
    std::unique_ptr<TfrlDANFeRL> form = Criar(fabrica, aDANFe, &aNFe);
    TDFeReportFortes::AjustarReport(form->RLNFe, aDANFe);
    TDFeReportFortes::AjustarFiltroStream(form->RLPDFFilter1, aDANFe);
    InformacoesPDF(form->RLPDFFilter1, aDANFe, aNFe, QStringLiteral("DANFE - Nota fiscal nº "));
    form->fpAuxDiferencaPDF = 10;
    const platform::report::PreparedReport paginas = form->Preparar();
    // The PDF is built in memory and written in one go at the stream's current position. This
    // function does not empty the stream; the component does so before calling.
    QByteArray bytes;
    TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1, bytes);
    aStream.write(bytes);
}

// ---- component ----

TFxNFeDANFeRL::TFxNFeDANFeRL() : FabricaLeiaute(&TFxNFeDANFeRL::CriarLeiautePadrao) {}

TFxNFeDANFeRL::~TFxNFeDANFeRL() = default;

QDateTime TFxNFeDANFeRL::MomentoImpressao() const {
    // Without a set moment each call reads the clock again, so two calls within one print can
    // differ.
    return DataHoraImpressao.isValid() ? DataHoraImpressao : QDateTime::currentDateTime();
}

// Choosing portrait switches the EAN off for good: a later change to landscape does not bring it
// back, though ExibeEANInformado still tells what was asked for.
void TFxNFeDANFeRL::SetTipoDANFE(TFxTipoImpressao value) {
    TFxNFeDANFEClass::SetTipoDANFE(value);
    if (value == TFxTipoImpressao::tiRetrato) {
        exibeEAN_ = false;
    }
}

// The result depends on the print type at the time of the call, so the type has to be set first.
// Passing true under tiRetrato stores false in exibeEAN_ and true in exibeEANInformado_.
void TFxNFeDANFeRL::SetExibeEAN(bool value) {
    exibeEANInformado_ = value;
    exibeEAN_ = TipoDANFE() == TFxTipoImpressao::tiRetrato ? false : value;
}

// The order of the tests is the priority. Label mode takes a print out of the tax-reform family
// but loses to landscape and simplified: tiPaisagem with Etiqueta gives Paisagem, tiRetrato with
// Etiqueta gives Etiqueta. Types without a test of their own, such as tiNFCe, end in Retrato.
TLeiauteFormDANFE TFxNFeDANFeRL::EscolherLeiaute() const {
    const TFxTipoImpressao tipo = TipoDANFE();
    const bool reforma =
        LeiauteDANFE == TLeiauteDANFE::ldReformaTributaria &&
        (tipo == TFxTipoImpressao::tiSemGeracao || tipo == TFxTipoImpressao::tiRetrato ||
         tipo == TFxTipoImpressao::tiPaisagem) &&
        !Etiqueta;
    if (reforma) {
        return tipo == TFxTipoImpressao::tiPaisagem ? TLeiauteFormDANFE::PaisagemRTC
                                                    : TLeiauteFormDANFE::RetratoRTC;
    }
    if (tipo == TFxTipoImpressao::tiPaisagem) {
        return TLeiauteFormDANFE::Paisagem;
    }
    if (tipo == TFxTipoImpressao::tiSimplificado) {
        return TLeiauteFormDANFE::Simplificado;
    }
    if (Etiqueta) {
        return TLeiauteFormDANFE::Etiqueta;
    }
    return TLeiauteFormDANFE::Retrato;
}

std::unique_ptr<TfrlDANFeRL> TFxNFeDANFeRL::CriarLeiautePadrao(TLeiauteFormDANFE leiaute) {
    if (leiaute == TLeiauteFormDANFE::Retrato) {
        return std::make_unique<TfrlDANFeRLRetrato>();
    }
    if (leiaute == TLeiauteFormDANFE::Paisagem) {
        return std::make_unique<TfrlDANFeRLPaisagem>();
    }
    if (leiaute == TLeiauteFormDANFE::RetratoRTC) {
        return std::make_unique<TfrlDANFeRLRetratoRTC>();
    }
    if (leiaute == TLeiauteFormDANFE::PaisagemRTC) {
        return std::make_unique<TfrlDANFeRLPaisagemRTC>();
    }
    if (leiaute == TLeiauteFormDANFE::Simplificado) {
        return std::make_unique<TfrlDANFeRLSimplificado>();
    }
    if (leiaute == TLeiauteFormDANFE::Etiqueta) {
        return std::make_unique<TfrlDANFeRLEtiqueta>();
    }
    // The tests above cover the whole enumeration, so this is for a value outside it. A new layout
    // kind needs a branch here and a name in NomeLeiauteForm.
    throw EFxNFeException(QStringLiteral("Leiaute de DANFE não disponível: ") +
                          NomeLeiauteForm(leiaute));
}

std::unique_ptr<TfrlDANFeRL> TFxNFeDANFeRL::NovoLeiaute() const {
    return FabricaLeiaute(EscolherLeiaute());
}

// Callers get a reference and need no null check of their own.
TFxNFe& TFxNFeDANFeRL::ComponenteExigido() const {
    if (!FxNFe()) {
        throw EFxNFeException(QStringLiteral("Componente NF-e não associado."));
    }
    return *FxNFe();
}

// A given note needs no linked component. Otherwise the pointers lead into the component's
// collection, so it must not change while they are in use. A linked component without notes gives
// an empty list and no exception.
std::vector<TNFe*> TFxNFeDANFeRL::NotasParaImprimir(TNFe* nfe) const {
    if (nfe) {
        return {nfe};
    }
    TNotasFiscais& notas = ComponenteExigido().NotasFiscais();
    std::vector<TNFe*> out;
    for (int i = 0; i < notas.Count(); ++i) {
        out.push_back(&notas.Items(i).NFe());
    }
    return out;
}

QString TFxNFeDANFeRL::NomeBasePDFNota(const TNFe& nfe) {
    const QString chave = util::ExtrairChaveDoId(nfe.infNFe.ID);
    // The key becomes part of a file path, so its shape is checked before the name is built.
    // "NFe12/../x" raises, with the Id as received in the message.
    if (!ChaveAcessoBemFormada(chave)) {
        throw EFxNFeException(QStringLiteral("ID Inválido. Impossível gerar o PDF: ") +
                              nfe.infNFe.ID);
    }
    return chave + QStringLiteral("-nfe.pdf");
}

// "ID1101113526" with "-procEventoNFe.pdf" gives "1101113526-procEventoNFe.pdf". The prefix is
// dropped only in capitals, and an Id that is empty or just "ID" fails because the pattern wants
// at least one character. The pattern is static, so it is built once and shared by later calls.
QString TFxNFeDANFeRL::NomeBasePDFDocumento(const QString& id, const QString& sufixo) {
    QString nome = id.trimmed();
    if (nome.startsWith(QStringLiteral("ID"))) {
        nome = nome.mid(2);
    }
    static const QRegularExpression forma(QStringLiteral("^[0-9A-Z]+$"));
    if (!forma.match(nome).hasMatch()) {
        throw EFxNFeException(QStringLiteral("ID Inválido. Impossível gerar o PDF: ") + id);
    }
    return nome + sufixo;
}

void TFxNFeDANFeRL::ImprimirDANFE(TNFe* nfe) {
    const std::vector<TNFe*> notas = NotasParaImprimir(nfe);
    if (notas.empty()) {
        return;
    }
    // Layout kind and factory are fixed before the first note, so one job keeps to them even if
    // the component's options change while it runs.
    TLeiauteFormDANFE leiaute = EscolherLeiaute();
    auto fabrica = FabricaLeiaute;
    TfrlDANFeRL::Imprimir([&] { return fabrica(leiaute); }, *this, notas);
}

void TFxNFeDANFeRL::ImprimirDANFEPDF(TNFe* nfe) {
    ArquivoPDF.clear();
    const TLeiauteFormDANFE leiaute = EscolherLeiaute();
    auto fabrica = FabricaLeiaute;
    // The name is worked out first, so an unusable Id raises before a layout is created. The path
    // is recorded after the save, so ArquivoPDF lists finished files: a failure at the second of
    // three notes leaves the first path there.
    const auto escrever = [&](TNFe& nota) {
        const QString arquivo = NomeArquivoPDF(NomeBasePDFNota(nota));
        TfrlDANFeRL::SalvarPDF([&] { return fabrica(leiaute); }, *this, nota, arquivo);
        AcrescentarArquivoPDF(arquivo);
    };
    if (nfe) {
        escrever(*nfe);
        return;
    }
    const std::vector<TNFe*> notas = NotasParaImprimir(nullptr);
    // The index follows the note being written and goes back to 0 on both ways out, so a failed
    // run leaves no stale position. A single given note does not touch it.
    try {
        for (size_t i = 0; i < notas.size(); ++i) {
            IndexImpressaoIndividual = static_cast<int>(i);
            escrever(*notas[i]);
        }
    } catch (...) {
        IndexImpressaoIndividual = 0;
        throw;
    }
    IndexImpressaoIndividual = 0;
}

void TFxNFeDANFeRL::ImprimirDANFEPDF(QIODevice& stream, TNFe* nfe) {
    const TLeiauteFormDANFE leiaute = EscolherLeiaute();
    auto fabrica = FabricaLeiaute;
    for (TNFe* nota : NotasParaImprimir(nfe)) {
        // Emptied for each note, so the stream ends up holding the last one. With no notes it is
        // left as it was.
        EsvaziarStream(stream);
        TfrlDANFeRL::SalvarPDF([&] { return fabrica(leiaute); }, *this, *nota, stream);
    }
}

// A given note is paired with each event without comparing keys. Otherwise the first loaded note
// with the event's key is taken, and null stands for no match. Both sides pass through
// ExtrairChaveDoId, so keys are compared and not raw Ids. The component is required even when a
// note is given, as the events come from it, and the pointers last only as long as its collections
// stay unchanged.
std::vector<std::pair<TInfEventoCollectionItem*, TNFe*>> TFxNFeDANFeRL::EventosComNotas(
    TNFe* nfe) const {
    TFxNFe& componente = ComponenteExigido();
    TInfEventoCollection& eventos = componente.EventoNFe().Evento;
    TNotasFiscais& notas = componente.NotasFiscais();
    std::vector<std::pair<TInfEventoCollectionItem*, TNFe*>> out;
    for (int i = 0; i < eventos.Count(); ++i) {
        TInfEventoCollectionItem* evento = &eventos.Items(i);
        TNFe* par = nfe;
        if (!nfe && notas.Count() > 0) {
            const QString chave = util::ExtrairChaveDoId(evento->InfEvento.chNFe);
            for (int n = 0; n < notas.Count() && !par; ++n) {
                if (util::ExtrairChaveDoId(notas.Items(n).NFe().infNFe.ID) == chave) {
                    par = &notas.Items(n).NFe();
                }
            }
        }
        out.emplace_back(evento, par);
    }
    return out;
}

void TFxNFeDANFeRL::ImprimirEVENTO(TNFe* nfe) {
    for (const auto& [evento, nota] : EventosComNotas(nfe)) {
        TfrlDANFeEventoRL::Imprimir(*this, *evento, nota);
    }
}

void TFxNFeDANFeRL::ImprimirEVENTOPDF(TNFe* nfe) {
    ArquivoPDF.clear();
    for (const auto& [evento, nota] : EventosComNotas(nfe)) {
        // An event Id that is refused stops the run here; files of earlier events stay on disk and
        // in ArquivoPDF.
        const QString arquivo = NomeArquivoPDF(
            NomeBasePDFDocumento(evento->InfEvento.id, QStringLiteral("-procEventoNFe.pdf")));
        TfrlDANFeEventoRL::SalvarPDF(*this, *evento, arquivo, nota);
        AcrescentarArquivoPDF(arquivo);
    }
}

void TFxNFeDANFeRL::ImprimirEVENTOPDF(QIODevice& stream, TNFe* nfe) {
    TFxNFe& componente = ComponenteExigido();
    TInfEventoCollection& eventos = componente.EventoNFe().Evento;
    // With a given note, or with no notes loaded, exactly one event is written. Having no events
    // returns before the stream is emptied, so its old content survives.
    if (nfe || componente.NotasFiscais().Count() == 0) {
        if (eventos.Count() == 0) {
            return;
        }
        // The first event of the note's key with the note, else the first event alone.
        TInfEventoCollectionItem* escolhido = nullptr;
        if (nfe) {
            const QString chave = util::ExtrairChaveDoId(nfe->infNFe.ID);
            for (int i = 0; i < eventos.Count() && !escolhido; ++i) {
                if (util::ExtrairChaveDoId(eventos.Items(i).InfEvento.chNFe) == chave) {
                    escolhido = &eventos.Items(i);
                }
            }
        }
        EsvaziarStream(stream);
        if (escolhido) {
            TfrlDANFeEventoRL::SalvarPDF(*this, *escolhido, stream, nfe);
        } else {
            TfrlDANFeEventoRL::SalvarPDF(*this, eventos.Items(0), stream, nullptr);
        }
        return;
    }
    // Notes are loaded and none was given: the events are written in turn over one another, so the
    // last one remains.
    for (const auto& [evento, nota] : EventosComNotas(nullptr)) {
        EsvaziarStream(stream);
        TfrlDANFeEventoRL::SalvarPDF(*this, *evento, stream, nota);
    }
}

void TFxNFeDANFeRL::ImprimirINUTILIZACAO(TNFe* nfe) {
    TfrmNFeDAInutRL::Imprimir(*this, ComponenteExigido().InutNFe(), nfe);
}

void TFxNFeDANFeRL::ImprimirINUTILIZACAOPDF(TNFe* nfe) {
    // A missing component or a refused Id raises before ArquivoPDF changes. Afterwards the path is
    // assigned, not appended, as there is one document, and it is already set if SalvarPDF raises.
    TinutDFe& inut = ComponenteExigido().InutNFe();
    const QString arquivo =
        NomeArquivoPDF(NomeBasePDFDocumento(inut.ID, QStringLiteral("-procInutNFe.pdf")));
    ArquivoPDF = arquivo;
    TfrmNFeDAInutRL::SalvarPDF(*this, inut, arquivo, nfe);
}

void TFxNFeDANFeRL::ImprimirINUTILIZACAOPDF(QIODevice& stream, TNFe* nfe) {
    // Fetched before the stream is emptied, so a missing component leaves the stream's content
    // alone.
    TinutDFe& inut = ComponenteExigido().InutNFe();
    EsvaziarStream(stream);
    TfrmNFeDAInutRL::SalvarPDF(*this, inut, stream, nfe);
}

}  // namespace dfe::nfe
