#pragma once

#include <functional>
#include <memory>

#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/report_dataset.h"

class QIODevice;

// The base forms of the CT-e event sheet and of the inutilização sheet: one event (or the
// request) laid out as one report with its PDF filter, printed as its own job or written as
// PDF with the settings of the frame. The runner sets the page margins of the report's layout
// before Preparar (7 mm on every side until then, and for an event written to a stream); the
// layouts give Preparar and keep those margins.

namespace dfe {
class TinutDFe;
}

namespace transport::cte {

class TCTe;
class TDesenhoDACTe;
class TFxCTeDACTeRL;
class TInfEventoCollectionItem;

// Where a sheet's footer draws: the band's height, the rule's top and name, and the top and
// height of the two texts (the print time on the left half, the system text on the right one).
struct TRodapeFolha {
    double altura;
    double linha;
    const char* nomeLinha;
    double topoTextos;
    double alturaTextos;
};
void DesenharRodapeFolha(platform::report::Band& rodape, const TDesenhoDACTe& g, double largura,
                         const TRodapeFolha& medidas, const QDateTime& momento,
                         const QString& sistema);

// The PDF of prepared pages written to a stream; a short write raises "Erro ao gravar o PDF no
// fluxo: " with the stream's error.
void GravarPDFNoFluxo(const platform::report::PreparedReport& paginas, dfe::TRLPDFFilter& filtro,
                      QIODevice& stream);

class TfrmCTeDAEventoRL {
public:
    TfrmCTeDAEventoRL();
    virtual ~TfrmCTeDAEventoRL() = default;

    dfe::TRLReport RLCTeEvento;
    dfe::TRLPDFFilter RLPDFFilter1;
    TInfEventoCollectionItem* fpEventoCTe = nullptr;  // not owned
    TCTe* fpCTe = nullptr;                            // optional, not owned
    TFxCTeDACTeRL* fpDACTe = nullptr;                 // not owned
    double fpEscala = 1;
    bool fpStream = false;  // written to a stream: the layout keeps its own margins
    // The design's two-column documents dataset; nothing fills it.
    std::shared_ptr<platform::report::ReportDataset> cdsDocumentos;

    virtual platform::report::PreparedReport Preparar() = 0;

    using Fabrica = std::function<std::unique_ptr<TfrmCTeDAEventoRL>()>;
    static void Imprimir(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                         TInfEventoCollectionItem& aEvento, TCTe* aCTe);
    static void SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                          TInfEventoCollectionItem& aEvento, TCTe* aCTe, const QString& aFile);
    static void SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe,
                          TInfEventoCollectionItem& aEvento, TCTe* aCTe, QIODevice& aStream);
};

class TfrmCTeDAInutRL {
public:
    TfrmCTeDAInutRL();
    virtual ~TfrmCTeDAInutRL() = default;

    dfe::TRLReport RLInutilizacao;
    dfe::TRLPDFFilter RLPDFFilter1;
    dfe::TinutDFe* fpInutCTe = nullptr;  // not owned
    TCTe* fpCTe = nullptr;               // optional, not owned
    TFxCTeDACTeRL* fpDACTe = nullptr;    // not owned
    double fpEscala = 1;
    // Written as PDF: every rectangle of the layout is drawn with a pen of 1.
    bool fpRetangulosPDF = false;
    // One row ("1") under the voiding block, so that the sheet prints exactly once.
    std::shared_ptr<platform::report::ReportDataset> cdsItens;

    virtual platform::report::PreparedReport Preparar() = 0;

    using Fabrica = std::function<std::unique_ptr<TfrmCTeDAInutRL>()>;
    static void Imprimir(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, dfe::TinutDFe& aInut,
                         TCTe* aCTe);
    static void SalvarPDF(const Fabrica& fabrica, TFxCTeDACTeRL& aDACTe, dfe::TinutDFe& aInut,
                          TCTe* aCTe, const QString& aFile);
};

}  // namespace transport::cte
