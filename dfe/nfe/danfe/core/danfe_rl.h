#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "dfe/nfe/danfe/core/nfe_danfe_class.h"
#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/report_dataset.h"

class QIODevice;

// The DANFE print component on the report engine and the base form of its layouts: the
// component chooses the layout of a note, and the base form prints a set of notes as one job
// (each numbering its own pages) or writes one note as PDF, with the settings of the frame.

namespace dfe::nfe {

enum class TNomeFonte { nfTimesNewRoman, nfCourierNew, nfArial };

// Font settings of the layouts.
struct TFonte {
    TNomeFonte Nome = TNomeFonte::nfTimesNewRoman;
    bool Negrito = false;
    int TamanhoFonteRazaoSocial = 8;
    int TamanhoFonteEndereco = 0;
    int TamanhoFonteInformacoesComplementares = 8;
    int TamanhoFonteDemaisCampos = 8;
};
// The family of a font setting ("Times New Roman", "Courier New", "Arial"; the report engine
// resolves them to their metric-compatible faces) and the point size it prints a designed size
// with (Courier one point smaller).
QString FamiliaFonte(TNomeFonte nome);
double TamanhoFonte(TNomeFonte nome, double tamanhoDesenho);

// The layouts the component chooses from.
enum class TLeiauteFormDANFE { Retrato, Paisagem, Simplificado, Etiqueta, RetratoRTC, PaisagemRTC };
QString NomeLeiauteForm(TLeiauteFormDANFE leiaute);

class TFxNFeDANFeRL;
class TInfEventoCollectionItem;

// The base form of the DANFE layouts: one note laid out as one report with its PDF filter.
class TfrlDANFeRL {
public:
    TfrlDANFeRL();
    virtual ~TfrlDANFeRL();
    TfrlDANFeRL(const TfrlDANFeRL&) = delete;
    TfrlDANFeRL& operator=(const TfrlDANFeRL&) = delete;

    TRLReport RLNFe;
    TRLPDFFilter RLPDFFilter1;
    TNFe* fpNFe = nullptr;             // not owned
    TFxNFeDANFeRL* fpDANFe = nullptr;  // not owned
    QColor fpCorDestaqueProdutos = QColor(0xE5, 0xE5, 0xE5);
    int fpAuxDiferencaPDF = 0;  // 10 when written as PDF
    int fpLinhasUtilizadas = 0;
    int fpQuantItens = 0;
    int fpItemAtual = 0;
    double fpEscala = 1;  // layout units scaled by the scaling rule

    // Lays the note out (the layout's own part).
    virtual platform::report::PreparedReport Preparar() = 0;

    using Fabrica = std::function<std::unique_ptr<TfrlDANFeRL>()>;
    // Prints the notes as one job (preview captioned "DANFe" when MostraPreview is on).
    static void Imprimir(const Fabrica& fabrica, TFxNFeDANFeRL& aDANFe,
                         const std::vector<TNFe*>& aNotas);
    static void SalvarPDF(const Fabrica& fabrica, TFxNFeDANFeRL& aDANFe, TNFe& aNFe,
                          const QString& aFile);
    static void SalvarPDF(const Fabrica& fabrica, TFxNFeDANFeRL& aDANFe, TNFe& aNFe,
                          QIODevice& aStream);

    // Title and keywords of a note's PDF; the title starts with the given text.
    static void InformacoesPDF(TRLPDFFilter& filtro, const TFxNFeDANFEClass& danfe, const TNFe& nfe,
                               const QString& inicioTitulo);

protected:
    // Millimetres of layout units under the scaling rule.
    double U(double unidades) const { return Mm(unidades * fpEscala); }
    // The layout afresh: a page of that size (mm) with the component's margins, the layout and
    // the report named `nome`.
    platform::report::ReportDefinition& NovoLayout(double largura, double altura,
                                                   const QString& nome);
    // The layout prepared over its datasets, the note's items counted.
    platform::report::PreparedReport PrepararLayout(
        std::initializer_list<platform::report::DatasetPtr> datasets);

private:
    static std::unique_ptr<TfrlDANFeRL> Criar(const Fabrica& fabrica, TFxNFeDANFeRL& danfe,
                                              TNFe* nfe);
};

// The DANFE component: the layout options, and the print operations that choose a layout and
// run it through the frame.
class TFxNFeDANFeRL : public TFxNFeDANFEClass {
public:
    TFxNFeDANFeRL();
    ~TFxNFeDANFeRL() override;

    QString NomeClasse() const override { return QStringLiteral("TFxNFeDANFeRL"); }

    QString MarcadAgua;
    int LarguraCodProd = 54;
    TFonte Fonte;
    bool ExibeEAN() const { return exibeEAN_; }
    virtual void SetExibeEAN(bool value);
    bool ExibeEANInformado() const { return exibeEANInformado_; }
    int AltLinhaComun = 30;
    int EspacoEntreProdutos = 7;
    bool AlternaCoresProdutos = false;
    QColor CorDestaqueProdutos = QColor(Qt::white);
    int TamanhoLogoHeight = 0;
    int TamanhoLogoWidth = 0;
    int RecuoEndereco = 0;
    int RecuoEmpresa = 0;
    int RecuoLogo = 0;
    bool ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = false;
    // The portal named by the consultation lines of the layouts.
    QString PortalConsulta = QStringLiteral("www.nfe.fazenda.gov.br/portal");
    // The moment the prints show as their print date; invalid: the current time.
    QDateTime DataHoraImpressao;
    QDateTime MomentoImpressao() const;

    void SetTipoDANFE(TFxTipoImpressao value) override;

    // The layout of a print by the options (tax-reform family, print type, label mode).
    TLeiauteFormDANFE EscolherLeiaute() const;
    // Creates a layout form; the default knows the layouts of the printing area.
    std::function<std::unique_ptr<TfrlDANFeRL>(TLeiauteFormDANFE)> FabricaLeiaute;
    static std::unique_ptr<TfrlDANFeRL> CriarLeiautePadrao(TLeiauteFormDANFE leiaute);

    void ImprimirDANFE(TNFe* nfe = nullptr) override;
    void ImprimirDANFEPDF(TNFe* nfe = nullptr) override;
    void ImprimirDANFEPDF(QIODevice& stream, TNFe* nfe = nullptr) override;
    void ImprimirEVENTO(TNFe* nfe = nullptr) override;
    void ImprimirEVENTOPDF(TNFe* nfe = nullptr) override;
    void ImprimirEVENTOPDF(QIODevice& stream, TNFe* nfe = nullptr) override;
    void ImprimirINUTILIZACAO(TNFe* nfe = nullptr) override;
    void ImprimirINUTILIZACAOPDF(TNFe* nfe = nullptr) override;
    void ImprimirINUTILIZACAOPDF(QIODevice& stream, TNFe* nfe = nullptr) override;

    // The base name of a note's PDF ("<key>-nfe.pdf"); a key of another shape is refused.
    static QString NomeBasePDFNota(const TNFe& nfe);
    // The base name from the Id of an event or voiding ("<digits>" + suffix); an Id with
    // anything but digits and capital letters after its "ID" is refused.
    static QString NomeBasePDFDocumento(const QString& id, const QString& sufixo);

private:
    // The events of the linked component, each with the given note, or (none given) with the
    // first loaded note of its key.
    std::vector<std::pair<TInfEventoCollectionItem*, TNFe*>> EventosComNotas(TNFe* nfe) const;
    // The given note, or every note of the linked component; none and no component raise.
    std::vector<TNFe*> NotasParaImprimir(TNFe* nfe) const;
    TFxNFe& ComponenteExigido() const;
    std::unique_ptr<TfrlDANFeRL> NovoLeiaute() const;

    bool exibeEAN_ = false;
    bool exibeEANInformado_ = false;
};

}  // namespace dfe::nfe
