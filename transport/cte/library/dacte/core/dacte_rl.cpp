/*
 * Turns loaded CT-e documents, their events and a number-voiding request into print jobs, PDF
 * files or PDF streams. The component gathers the documents, fixes a layout and hands a form
 * factory to the base form's static Imprimir or SalvarPDF, which link a form to its document and
 * to the component and let it prepare its report. In that preparation NovoLayout has to come
 * first, because it empties the definition, and Paginar last, because it scales and lays out the
 * blocks present by then. The file operations leave the names they wrote in ArquivoPDF.
 */
#include "transport/cte/library/dacte/core/dacte_rl.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QRegularExpression>

#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/dacte/core/dacte_retrato.h"
#include "transport/cte/library/dacte/core/dacte_retrato_a5.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/dacte/core/documentos_dacte.h"
#include "transport/cte/library/dacte/core/evento_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/dacte/core/inutilizacao_dacte.h"
#include "transport/cte/library/dacte/core/tomador_dacte.h"
#include "transport/cte/library/events/core/env_evento_cte.h"
#include "transport/cte/library/model/core/cte.h"
#include "transport/shared/component/core/formulario_transporte.h"

namespace transport::cte {

// The switch has no default, so a compiler that checks enum coverage can point at a new layout not
// handled here. A value outside the enum falls through to a null string.
QString NomeLeiauteDACTe(TLeiauteDACTe leiaute) {
    switch (leiaute) {
        case TLeiauteDACTe::Retrato:
            return QStringLiteral("TfrmDACTeRLRetrato");
        case TLeiauteDACTe::RetratoA5:
            return QStringLiteral("TfrmDACTeRLRetratoA5");
    }
    return QString();
}

// ---- base form ----

TfrmDACTeRL::TfrmDACTeRL() : cdsDocumentos(NovoDatasetDocumentos()) {
    // A4 in millimetres. These values hold only until NovoLayout replaces the whole definition,
    // page setup included.
    RLCTe.Layout.page.width = 210;
    RLCTe.Layout.page.height = 297;
    RLCTe.Layout.page.marginLeft = RLCTe.Layout.page.marginTop = RLCTe.Layout.page.marginRight =
        RLCTe.Layout.page.marginBottom = 7;
}

TfrmDACTeRL::~TfrmDACTeRL() = default;

QString TfrmDACTeRL::NomeTomador(const TCTe& cte) {
    if (!cte.ide().toma4().xNome.isEmpty()) {
        return cte.ide().toma4().xNome;
    }
    // The generic parameter lets one lambda read xNome from parties of different types; the
    // address handed along is not needed for a name.
    return TomadorToma03DACTe(
        cte, [](const auto& t, const TEndereco&) { return t.xNome; }, QString());
}

QString TfrmDACTeRL::ResumoCanhoto() const {
    // A form not yet linked to both its document and the component yields a null string, since
    // both pointers are dereferenced below.
    if (!fpCTe || !fpDACTe) {
        return QString();
    }
    const TCTe& c = *fpCTe;
    return QStringLiteral("EMIT: ") + c.Emit().xNome + QStringLiteral(" - ") +
           QStringLiteral("EMISSÃO: ") + FormatarDataDACTe(c.ide().dhEmi) +
           QStringLiteral("  -  TOMADOR: ") + NomeTomador(c) +
           QStringLiteral(" - VALOR A RECEBER: R$ ") +
           fpDACTe->FormatarValorUnitario(c.vPrest().vRec.ToDouble());
}

platform::report::ReportDefinition& TfrmDACTeRL::NovoLayout(double altura, const QString& titulo,
                                                            bool margensDoFluxo) {
    platform::report::ReportDefinition& r = RLCTe.Layout;
    // Assigning a fresh definition drops the blocks of an earlier preparation, so preparing the
    // same form twice does not print them twice. Anything put into the layout before this call is
    // lost.
    r = platform::report::ReportDefinition{};
    r.page.width = 210;
    r.page.height = altura;
    // Both conditions are needed: a layout that passes false gets the component's margins even
    // when it is written to a stream. The other branch dereferences fpDACTe, so the form must be
    // linked by then.
    if (margensDoFluxo && fpStream) {
        r.page.marginLeft = r.page.marginTop = r.page.marginRight = r.page.marginBottom = 7;
    } else {
        dfe::TDFeReportFortes::AjustarMargem(r, *fpDACTe);
    }
    RLCTe.Title = titulo;
    r.name = titulo;
    // The reference is to RLCTe.Layout itself, so bands added through it are the ones Paginar lays
    // out.
    return r;
}

platform::report::ReportData TfrmDACTeRL::DadosDoRelatorio() const {
    // The row's value carries no data. What counts is that there is exactly one row, because a
    // data band prints once per row and each body block must appear once.
    auto linha = std::make_shared<platform::report::ReportDataset>(QStringLiteral("DACTE"),
                                                                   QStringList{"N"});
    linha->AppendRow({1});
    platform::report::ReportData dados;
    dados.Add(linha);
    dados.Add(cdsDocumentos);
    return dados;
}

void TfrmDACTeRL::AnexarMestre(platform::report::Band banda, bool novaPagina) {
    platform::report::DataBand db;
    // Has to equal the dataset name given in DadosDoRelatorio, or the block finds no row to print
    // on.
    db.dataset = QStringLiteral("DACTE");
    db.detail = std::move(banda);
    // Set after the move, so the argument overrides any startNewPage the caller had already put in
    // the band.
    db.detail.startNewPage = novaPagina;
    RLCTe.Layout.masters.push_back(std::move(db));
}

void TfrmDACTeRL::AdicionarMarcaDaguaImagem(platform::report::Band& partes,
                                            const TDesenhoDACTe& g) const {
    const QString marca = fpDACTe->MarcadAgua.trimmed();
    // A blank setting, a missing path or a folder means no watermark; printing goes on without an
    // error.
    if (marca.isEmpty() || !QFileInfo(marca).isFile())
        return;
    const QImage imagem(marca);
    // The file exists but does not decode as a picture; this too just leaves the watermark out.
    if (imagem.isNull())
        return;
    // Starting at 150 units with a width of kLarguraDACTe - 300 leaves 150 units free on either
    // side. In the same way, 4 units on top and a height reduced by 8 leave 4 below. The band's
    // height must therefore be final before this call.
    platform::report::Element img = platform::report::Element::Picture(
        g.U(150), g.U(4), g.U(kLarguraDACTe - 300), partes.height - g.U(8), imagem);
    // Goes in front of the existing elements so that it is drawn first and the text of the block
    // lies over it.
    partes.elements.insert(partes.elements.begin(), img.Named(QStringLiteral("marcaDaguaImagem")));
}

platform::report::PreparedReport TfrmDACTeRL::Paginar(platform::report::ReportData& dados,
                                                      const QString& variavelFolhas) {
    platform::report::ReportDefinition& r = RLCTe.Layout;
    // Scaling comes before the first run, so that the pages are counted with the heights that are
    // really printed.
    EscalarDACTe(r, fpEscala);
    // The placeholder has two digits like the usual final value, so swapping in the count does not
    // change the space the text takes.
    if (!variavelFolhas.isEmpty())
        dados.variables.insert(variavelFolhas, QStringLiteral("00"));
    platform::report::PreparedReport paginas = platform::report::PrepareReport(r, dados);
    if (!variavelFolhas.isEmpty()) {
        // Two is a minimum width: 3 pages give "03", 12 give "12" and 100 would give "100".
        dados.variables.insert(
            variavelFolhas, QStringLiteral("%1").arg(paginas.PageCount(), 2, 10, QLatin1Char('0')));
        // The total is known only after a complete layout, so the same definition is laid out
        // again with the variable now holding it.
        paginas = platform::report::PrepareReport(r, dados);
    }
    fpTotalPages = paginas.PageCount();
    return paginas;
}

std::unique_ptr<TfrmDACTeRL> TfrmDACTeRL::Criar(const Fabrica& fabrica, TFxCTeDACTeRL& dacte,
                                                TCTe* cte) {
    // The member pointers tell the shared helper which fields receive the document and the
    // component. Both must be set before the form prepares its report.
    return componente::CriarFormulario(fabrica, &TfrmDACTeRL::fpCTe, cte, &TfrmDACTeRL::fpDACTe,
                                       dacte);
}

void TfrmDACTeRL::InformacoesPDF(dfe::TRLPDFFilter& filtro, const TCTe& cte) {
    // The same formatted number serves title and keywords; nCT 1 becomes "000.000.001".
    const QString numero = FormatarNumeroCTe(cte.ide().nCT);
    filtro.DocumentInfo.title = QStringLiteral("DACTE - Conhecimento nº ") + numero;
    filtro.DocumentInfo.keywords =
        QStringLiteral("Número:") + numero + QStringLiteral("; Data de emissão: ") +
        FormatarDataDACTe(cte.ide().dhEmi) + QStringLiteral("; Destinatário: ") + cte.dest().xNome +
        QStringLiteral("; CNPJ: ") + cte.dest().CNPJCPF;
}

void TfrmDACTeRL::Imprimir(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                           const std::vector<TCTe*>& aCTes) {
    // Must stay ahead of the code below, which takes the first and the last form of the list.
    if (aCTes.empty()) {
        return;
    }
    // Both results are kept to the end of the method: the job points into paginas, and the report
    // and filter handed to the output belong to the forms.
    const auto [forms, paginas] = componente::PrepararTrabalho<TfrmDACTeRL>(
        aCTes, [&](TCTe* cte) { return Criar(fabrica, aDACTe, cte); });
    std::vector<const platform::report::PreparedReport*> job;
    for (const auto& p : paginas) {
        job.push_back(&p);
    }
    dfe::TDFeReportFortes::AjustarReport(forms.front()->RLCTe, aDACTe);
    dfe::TSaidaRelatorios& saida = dfe::TSaidaRelatorios::Atual();
    // The preview saves through the last form's filter, whereas direct printing takes its settings
    // from the first form's report. With documents 1, 2 and 3 that is the filter of 3 and the
    // report of 1.
    if (aDACTe.MostraPreview) {
        saida.Visualizar(job, QStringLiteral("DACTe"), &forms.back()->RLPDFFilter1);
    } else {
        saida.Imprimir(job, forms.front()->RLCTe, aDACTe);
    }
}

void TfrmDACTeRL::SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, TCTe& aCTe,
                            const QString& aFile) {
    std::unique_ptr<TfrmDACTeRL> form = Criar(fabrica, aDACTe, &aCTe);
    componente::GravarPDFDoFormulario(*form, form->RLCTe, aDACTe, aFile, aCTe);
}

void TfrmDACTeRL::SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, TCTe& aCTe,
                            QIODevice& aStream) {
    std::unique_ptr<TfrmDACTeRL> form = Criar(fabrica, aDACTe, &aCTe);
    // Must be set before Preparar, because NovoLayout reads it to choose the margins.
    form->fpStream = true;
    dfe::TDFeReportFortes::AjustarReport(form->RLCTe, aDACTe);
    dfe::TDFeReportFortes::AjustarFiltroStream(form->RLPDFFilter1, aDACTe);
    // The title and keywords have to be in the filter before the PDF is written in the next step.
    InformacoesPDF(form->RLPDFFilter1, aCTe);
    GravarPDFNoFluxo(form->Preparar(), form->RLPDFFilter1, aStream);
}

// ---- component ----

TFxCTeDACTeRL::TFxCTeDACTeRL()
    : FabricaLeiaute(&TFxCTeDACTeRL::CriarLeiautePadrao),
      FabricaEvento([] { return std::make_unique<TfrmCTeDAEventoRLRetrato>(); }),
      FabricaInutilizacao([] { return std::make_unique<TfrmCTeDAInutRLRetrato>(); }) {}

TFxCTeDACTeRL::~TFxCTeDACTeRL() = default;

QDateTime TFxCTeDACTeRL::MomentoImpressao() const {
    // Without a fixed moment the clock is read on every call, so a caller that needs one
    // consistent time should keep the result.
    return DataHoraImpressao.isValid() ? DataHoraImpressao : QDateTime::currentDateTime();
}

TLeiauteDACTe TFxCTeDACTeRL::EscolherLeiaute() const {
    return TamanhoPapel == TTamanhoPapel::tpA5 ? TLeiauteDACTe::RetratoA5 : TLeiauteDACTe::Retrato;
}

std::unique_ptr<TfrmDACTeRL> TFxCTeDACTeRL::CriarLeiautePadrao(TLeiauteDACTe leiaute) {
    switch (leiaute) {
        case TLeiauteDACTe::Retrato:
            return std::make_unique<TfrmDACTeRLRetrato>();
        case TLeiauteDACTe::RetratoA5:
            return std::make_unique<TfrmDACTeRLRetratoA5>();
    }
    // Reached only with a value outside the enum. NomeLeiauteDACTe returns a null string for it,
    // so the message then ends after the colon.
    throw EFxCTeException(QStringLiteral("Leiaute de DACTE não disponível: ") +
                          NomeLeiauteDACTe(leiaute));
}

std::vector<TCTe*> TFxCTeDACTeRL::CTesParaImprimir(TCTe* cte) const {
    if (cte) {
        return {cte};
    }
    std::vector<TCTe*> out;
    if (!FxCTE()) {
        return out;
    }
    TConhecimentos& lista = FxCTE()->Conhecimentos();
    for (int i = 0; i < lista.Count(); ++i) {
        // Points at the document inside the component's list, so the list must not change while
        // the result is in use.
        out.push_back(&lista.Items(i).CTe());
    }
    return out;
}

QString TFxCTeDACTeRL::NomeBasePDFCTe(const TCTe& cte) {
    const QString chave = dfe::util::ExtrairChaveDoId(cte.infCTe().Id);
    // The key becomes part of a file name, so an Id such as "CTe../../fora" must be refused before
    // it can form a path.
    if (!dfe::ChaveAcessoBemFormada(chave)) {
        throw EFxCTeException(QStringLiteral("ID Inválido. Impossível gerar o PDF: ") +
                              cte.infCTe().Id);
    }
    return chave + QStringLiteral("-cte.pdf");
}

void TFxCTeDACTeRL::ImprimirDACTe(TCTe* cte) {
    const std::vector<TCTe*> ctes = CTesParaImprimir(cte);
    if (ctes.empty()) {
        return;
    }
    const TLeiauteDACTe leiaute = EscolherLeiaute();
    // Factory and layout are fixed before the job starts, so every document of it gets the same
    // ones even if the component's settings change meanwhile.
    auto fabrica = FabricaLeiaute;
    TfrmDACTeRL::Imprimir([&] { return fabrica(leiaute); }, *this, ctes);
}

void TFxCTeDACTeRL::ImprimirDACTePDF(TCTe* cte) {
    // Cleared first, so that a refused Id or an empty list does not leave the name of an earlier
    // run behind.
    ArquivoPDF.clear();
    const TLeiauteDACTe leiaute = EscolherLeiaute();
    auto fabrica = FabricaLeiaute;
    // The name is built before any form is created, so a malformed Id throws without starting a
    // report.
    const auto escrever = [&](TCTe& documento) {
        const QString arquivo = NomeArquivoPDF(NomeBasePDFCTe(documento));
        TfrmDACTeRL::SalvarPDF([&] { return fabrica(leiaute); }, *this, documento, arquivo);
        return arquivo;
    };
    // A given document reports its name through ArquivoPDF alone; NomeArqPDF is set only when the
    // list is walked.
    if (cte) {
        ArquivoPDF = escrever(*cte);
        return;
    }
    if (!FxCTE()) {
        return;
    }
    TConhecimentos& lista = FxCTE()->Conhecimentos();
    for (int i = 0; i < lista.Count(); ++i) {
        Conhecimento& item = lista.Items(i);
        // An exception stops the loop but keeps what was done. If the third of three documents has
        // a malformed Id, two files exist and ArquivoPDF names the second.
        item.NomeArqPDF = escrever(item.CTe());
        ArquivoPDF = item.NomeArqPDF;
    }
}

void TFxCTeDACTeRL::ImprimirDACTePDF(QIODevice& stream, TCTe* cte) {
    auto fabrica = FabricaLeiaute;
    for (TCTe* documento : CTesParaImprimir(cte)) {
        // Emptied before each document, so with two documents only the second remains. With none
        // to print, the stream is left untouched.
        dfe::EsvaziarStream(stream);
        TfrmDACTeRL::SalvarPDF([&] { return fabrica(TLeiauteDACTe::Retrato); }, *this, *documento,
                               stream);
    }
}

void TFxCTeDACTeRL::ImprimirDACTePDF(QIODevice* stream, TCTe* cte) {
    if (!stream) {
        throw EFxCTeException(QStringLiteral("AStream precisa estar definido"));
    }
    ImprimirDACTePDF(*stream, cte);
}

QString TFxCTeDACTeRL::NomeBasePDFId(const QString& id, const QString& sufixo) {
    const QString chave = dfe::util::ExtrairChaveDoId(id.trimmed());
    static const QRegularExpression forma(QStringLiteral("^[0-9A-Z]+$"));
    // The pattern needs at least one character, so an Id with nothing left after the extraction is
    // refused as well.
    if (!forma.match(chave).hasMatch()) {
        throw EFxCTeException(QStringLiteral("ID Inválido. Impossível gerar o PDF: ") + id);
    }
    return chave + sufixo;
}

std::vector<std::pair<TInfEventoCollectionItem*, TCTe*>> TFxCTeDACTeRL::EventosComDocumentos(
    TCTe* cte) const {
    std::vector<std::pair<TInfEventoCollectionItem*, TCTe*>> out;
    if (!FxCTE()) {
        return out;
    }
    TInfEventoCollection& eventos = FxCTE()->EventoCTe().Evento;
    TConhecimentos& lista = FxCTE()->Conhecimentos();
    for (int i = 0; i < eventos.Count(); ++i) {
        TInfEventoCollectionItem* evento = &eventos.Items(i);
        // The given document counts only when nothing is loaded. Otherwise the search starts from
        // null and cte is ignored, even for an event that matches no loaded document.
        TCTe* par = lista.Count() == 0 ? cte : nullptr;
        const QString chave = dfe::util::ExtrairChaveDoId(evento->InfEvento.chCTe);
        // Stops at the first match, so of two loaded documents with the same key the earlier one
        // is used.
        for (int n = 0; n < lista.Count() && !par; ++n) {
            if (dfe::util::ExtrairChaveDoId(lista.Items(n).CTe().infCTe().Id) == chave) {
                par = &lista.Items(n).CTe();
            }
        }
        // An event without a match is kept with a null document, so it still gets its sheet.
        out.emplace_back(evento, par);
    }
    return out;
}

void TFxCTeDACTeRL::ImprimirEVENTO(TCTe* cte) {
    for (const auto& [evento, documento] : EventosComDocumentos(cte)) {
        TfrmCTeDAEventoRL::Imprimir(FabricaEvento, *this, *evento, documento);
    }
}

void TFxCTeDACTeRL::ImprimirEVENTOPDF(TCTe* cte) {
    ArquivoPDF.clear();
    for (const auto& [evento, documento] : EventosComDocumentos(cte)) {
        // Named after the event's Id and not the document's key, so several events of one document
        // get separate files.
        const QString arquivo = NomeArquivoPDF(
            NomeBasePDFId(evento->InfEvento.Id, QStringLiteral("-procEventoCTe.pdf")));
        TfrmCTeDAEventoRL::SalvarPDF(FabricaEvento, *this, *evento, documento, arquivo);
        AcrescentarArquivoPDF(arquivo);
    }
}

void TFxCTeDACTeRL::ImprimirEVENTOPDF(QIODevice& stream, TCTe* cte) {
    if (!FxCTE()) {
        return;
    }
    TInfEventoCollection& eventos = FxCTE()->EventoCTe().Evento;
    if (eventos.Count() == 0) {
        return;
    }
    // Picks the single-event case. A given document is matched by key; with neither a given nor a
    // loaded document, the search is skipped and the batch's first event is taken.
    if (cte || FxCTE()->Conhecimentos().Count() == 0) {
        // The first event of the document's key with it, else the batch's first alone.
        TInfEventoCollectionItem* escolhido = nullptr;
        if (cte) {
            const QString chave = dfe::util::ExtrairChaveDoId(cte->infCTe().Id);
            for (int i = 0; i < eventos.Count() && !escolhido; ++i) {
                if (dfe::util::ExtrairChaveDoId(eventos.Items(i).InfEvento.chCTe) == chave) {
                    escolhido = &eventos.Items(i);
                }
            }
        }
        if (escolhido) {
            TfrmCTeDAEventoRL::SalvarPDF(FabricaEvento, *this, *escolhido, cte, stream);
        } else {
            TfrmCTeDAEventoRL::SalvarPDF(FabricaEvento, *this, eventos.Items(0), nullptr, stream);
        }
        return;
    }
    // Reached only without a given document and with at least one loaded, so the fallback argument
    // of EventosComDocumentos would not be used anyway.
    for (const auto& [evento, documento] : EventosComDocumentos(nullptr)) {
        TfrmCTeDAEventoRL::SalvarPDF(FabricaEvento, *this, *evento, documento, stream);
    }
}

void TFxCTeDACTeRL::ImprimirINUTILIZACAO(TCTe* cte) {
    if (!FxCTE()) {
        return;
    }
    TfrmCTeDAInutRL::Imprimir(FabricaInutilizacao, *this, FxCTE()->InutCTe(), cte);
}

void TFxCTeDACTeRL::ImprimirINUTILIZACAOPDF(TCTe* cte) {
    ArquivoPDF.clear();
    if (!FxCTE()) {
        return;
    }
    dfe::TinutDFe& inut = FxCTE()->InutCTe();
    const QString arquivo =
        NomeArquivoPDF(NomeBasePDFId(inut.ID, QStringLiteral("-procInutCTe.pdf")));
    TfrmCTeDAInutRL::SalvarPDF(FabricaInutilizacao, *this, inut, cte, arquivo);
    // Set only after the file was written, so an exception on the way leaves ArquivoPDF empty.
    ArquivoPDF = arquivo;
}

}  // namespace transport::cte
