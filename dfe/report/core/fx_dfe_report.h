#pragma once

#include <QString>
#include <memory>

namespace dfe {

enum class TDetFormato { tdetInteger, tdetMascara };

// Number formats of the fiscal prints: digit counts (clamped) or masks used as they are.
class TCasasDecimais {
public:
    TDetFormato Formato = TDetFormato::tdetInteger;
    int qCom() const { return qCom_; }
    void SetqCom(int v);  // 0..4
    int vUnCom() const { return vUnCom_; }
    void SetvUnCom(int v);  // 0..10
    int Aliquota() const { return aliquota_; }
    void SetAliquota(int v);  // 0..4
    QString MaskqCom = QStringLiteral(",0.00");
    QString MaskvUnCom = QStringLiteral(",0.00");
    QString MaskAliquota = QStringLiteral(",0.00");

private:
    int qCom_ = 2;
    int vUnCom_ = 2;
    int aliquota_ = 2;
};

// Place and size of an enlarged logo (report units); all four below 1 keep the layout's box.
struct TExpandeLogoMarcaConfig {
    int Altura = 0;
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    bool Dimensionar = false;  // keep the picture's proportions
    bool Esticar = true;       // stretch the picture to the box
};

// The settings every auxiliary fiscal print reads (DANFE, events, voidings, and later DACTE,
// DAMDFE, DANFSe): PDF folder and name, printer, copies, dialogs, margins, logo, footer texts,
// number formats and scaling. Folders use "/" and end with it.
class TFxDFeReport {
public:
    TFxDFeReport();
    virtual ~TFxDFeReport();
    TFxDFeReport(const TFxDFeReport&) = delete;
    TFxDFeReport& operator=(const TFxDFeReport&) = delete;

    QString Impressora;
    const QString& NomeDocumento() const { return nomeDocumento_; }
    void SetNomeDocumento(const QString& value);
    int NumCopias() const { return numCopias_; }
    void SetNumCopias(int value);  // a negative value is ignored
    bool MostraPreview = true;
    bool MostraSetup = false;
    bool MostraStatus = true;
    // The folder as stored, trimmed; empty reads as the program folder's pdf/, and with
    // UsaSeparadorPathPDF the separated folder below it.
    QString PathPDF() const;
    void SetPathPDF(const QString& value);
    // The PDF written by the last PDF operation (several joined by CR LF); set by the prints.
    QString ArquivoPDF;
    bool UsaSeparadorPathPDF = false;
    QString Logo;
    QString Sistema;
    QString Usuario;
    QString Site;
    QString Email;
    double MargemInferior = 8;
    double MargemSuperior = 8;
    double MargemEsquerda = 6;
    double MargemDireita = 5.1;
    bool ExpandeLogoMarca = false;
    TExpandeLogoMarcaConfig& ExpandeLogoMarcaConfig() { return *expandeLogo_; }
    const TExpandeLogoMarcaConfig& ExpandeLogoMarcaConfig() const { return *expandeLogo_; }
    TCasasDecimais& CasasDecimais() { return *casasDecimais_; }
    const TCasasDecimais& CasasDecimais() const { return *casasDecimais_; }
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    bool FrenteVerso = false;

    bool FormularioContinuo = false;
    int IndexImpressaoIndividual = 0;

    // The full PDF name of a base name: PathPDF, or NomeDocumento (and its folder) when set; a
    // name without an extension gets ".pdf".
    QString NomeArquivoPDF(const QString& nomeBase) const;
    // The folder for PDF files when UsaSeparadorPathPDF is on (the base keeps it).
    virtual QString GetSeparadorPathPDF(const QString& aInitialPath) const;
    virtual QString FormatarQuantidade(double dValor, bool dForcarDecimais = true) const;
    virtual QString FormatarValorUnitario(double dValor) const;
    virtual QString FormatarAliquota(double dValor) const;

    // The credit line a fresh component prints.
    static QString SistemaPadrao();

protected:
    // Appends a file name to ArquivoPDF, CR LF between names.
    void AcrescentarArquivoPDF(const QString& value);

private:
    QString nomeDocumento_;
    int numCopias_ = 1;
    QString pathPDF_;
    std::unique_ptr<TExpandeLogoMarcaConfig> expandeLogo_;
    std::unique_ptr<TCasasDecimais> casasDecimais_;
};

// The mask of n decimals: "0" below 1, else ",0." and n zeros.
QString MascaraCasasDecimais(int n);
// A value by a numeric mask, always with "," decimals and "." thousands (empty: ",0.00").
QString FormatarPorMascara(const QString& mascara, double valor);

}  // namespace dfe
