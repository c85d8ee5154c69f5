#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/report_dataset.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_engine.h"
#include "transport/cte/library/core/dacte_class.h"
#include "transport/cte/library/dacte/core/folhas_dacte.h"
#include "transport/shared/component/core/formulario_transporte.h"

class QIODevice;

// The DACTE print component on the report engine and the base form of its layouts: the
// component chooses the layout by the paper size, and the base form prints a set of documents
// as one job (each numbering its own pages) or writes one document as PDF, with the settings of
// the frame.

namespace transport::cte {

class TCTe;
class TDesenhoDACTe;
class TFxCTeDACTeRL;

// The layouts the component chooses from.
enum class TLeiauteDACTe { Retrato, RetratoA5 };
QString NomeLeiauteDACTe(TLeiauteDACTe leiaute);

// The base form of the DACTE layouts: one document laid out as one report with its PDF filter
// and the transported-documents dataset (two documents a row).
class TfrmDACTeRL : public componente::TFormularioTransporte {
public:
    TfrmDACTeRL();
    ~TfrmDACTeRL() override;

    dfe::TRLReport RLCTe;
    TCTe* fpCTe = nullptr;             // not owned
    TFxCTeDACTeRL* fpDACTe = nullptr;  // not owned
    int fpTotalPages = 0;
    // Written to a stream: the layout keeps its own margins of 7 mm.
    bool fpStream = false;
    std::shared_ptr<platform::report::ReportDataset> cdsDocumentos;

    // "EMIT: ... - EMISSÃO: ... -  TOMADOR: ... - VALOR A RECEBER: R$ ...".
    QString ResumoCanhoto() const;
    // The name of the taker: toma4 when it has one, else the party toma03 designates.
    static QString NomeTomador(const TCTe& cte);

    using Fabrica = std::function<std::unique_ptr<TfrmDACTeRL>()>;
    // Prints the documents as one job (preview captioned "DACTe" when MostraPreview is on).
    static void Imprimir(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                         const std::vector<TCTe*>& aCTes);
    static void SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, TCTe& aCTe,
                          const QString& aFile);
    static void SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, TCTe& aCTe,
                          QIODevice& aStream);

    // Title "DACTE - Conhecimento nº 000.000.000" and the keywords of a document's PDF.
    static void InformacoesPDF(dfe::TRLPDFFilter& filtro, const TCTe& cte);

protected:
    // Millimetres of layout units under the scaling rule.
    double U(double unidades) const { return dfe::Mm(unidades * fpEscala); }

    // The steps the layouts' preparation shares.
    // The layout emptied for a page 210 mm wide and altura high, with the frame's margins (7 mm
    // each when written to a stream and margensDoFluxo), named and captioned titulo.
    platform::report::ReportDefinition& NovoLayout(double altura, const QString& titulo,
                                                   bool margensDoFluxo);
    // The one-row dataset "DACTE" the body blocks print on, and the documents dataset.
    platform::report::ReportData DadosDoRelatorio() const;
    // A body block printed once on the "DACTE" row; on a new page when novaPagina.
    void AnexarMestre(platform::report::Band banda, bool novaPagina);
    // The watermark picture (MarcadAgua, when it names a picture file) behind the parties block.
    void AdicionarMarcaDaguaImagem(platform::report::Band& partes, const TDesenhoDACTe& g) const;
    // The layout scaled and laid out; with variavelFolhas, a first run counts the pages that the
    // variable then shows with two digits. The page count is kept in fpTotalPages.
    platform::report::PreparedReport Paginar(platform::report::ReportData& dados,
                                             const QString& variavelFolhas = QString());

private:
    static std::unique_ptr<TfrmDACTeRL> Criar(const Fabrica& fabrica, TFxCTeDACTeRL& dacte,
                                              TCTe* cte);
};

// The DACTE component: the layout choice and the print operations of the CT-e family.
class TFxCTeDACTeRL : public TFxCTeDACTEClass {
public:
    TFxCTeDACTeRL();
    ~TFxCTeDACTeRL() override;

    // A watermark picture (file) shown behind the parties block.
    QString MarcadAgua;
    bool PrintDialog = true;
    // Printed in the header instead of the document's protocol when not empty.
    QString ProtocoloCTe;
    // The national CT-e portal named by the protocol box's consultation line.
    QString PortalConsulta;
    // The moment the footer shows; invalid: the current time.
    QDateTime DataHoraImpressao;
    QDateTime MomentoImpressao() const;

    // tpA5 the A5 layout, tpA4 and tpA4_2vias the A4 one.
    TLeiauteDACTe EscolherLeiaute() const;
    // Creates a layout form; the default knows the layouts built so far.
    std::function<std::unique_ptr<TfrmDACTeRL>(TLeiauteDACTe)> FabricaLeiaute;
    static std::unique_ptr<TfrmDACTeRL> CriarLeiautePadrao(TLeiauteDACTe leiaute);
    // The event and inutilização sheets; the defaults know the sheets built so far.
    std::function<std::unique_ptr<TfrmCTeDAEventoRL>()> FabricaEvento;
    std::function<std::unique_ptr<TfrmCTeDAInutRL>()> FabricaInutilizacao;

    void ImprimirDACTe(TCTe* cte = nullptr) override;
    void ImprimirDACTePDF(TCTe* cte = nullptr) override;
    // Always the A4 layout; the stream holds the last document's PDF.
    void ImprimirDACTePDF(QIODevice& stream, TCTe* cte = nullptr) override;
    // Refuses a missing stream with "AStream precisa estar definido".
    void ImprimirDACTePDF(QIODevice* stream, TCTe* cte = nullptr);
    // One sheet per event of the component's batch, each with the loaded document of its key
    // (or, with no document loaded, with the given one).
    void ImprimirEVENTO(TCTe* cte = nullptr) override;
    // One PDF file per event; ArquivoPDF ends holding their names, CR LF between them.
    void ImprimirEVENTOPDF(TCTe* cte = nullptr) override;
    // Into the stream, not emptied: with a document the first event of its key (else the
    // batch's first, without the document); without one every event with the loaded document
    // of its key, or, with no document loaded, the batch's first event alone.
    void ImprimirEVENTOPDF(QIODevice& stream, TCTe* cte = nullptr) override;
    void ImprimirINUTILIZACAO(TCTe* cte = nullptr) override;
    void ImprimirINUTILIZACAOPDF(TCTe* cte = nullptr) override;

    // A PDF base name from an event's or request's Id: its key digits + suffix; an Id whose
    // key holds anything but digits and capitals (a path) is refused.
    static QString NomeBasePDFId(const QString& id, const QString& sufixo);

    // The base name of a document's PDF ("<key>-cte.pdf"); a key of another shape is refused.
    static QString NomeBasePDFCTe(const TCTe& cte);

private:
    // The given document, or every document of the linked component (none without one).
    std::vector<TCTe*> CTesParaImprimir(TCTe* cte) const;
    // Each event of the batch with its document by the rule of ImprimirEVENTO.
    std::vector<std::pair<TInfEventoCollectionItem*, TCTe*>> EventosComDocumentos(TCTe* cte) const;
};

}  // namespace transport::cte
