#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace banking {

class TFxBoleto;
class TFxTitulo;

enum TFxBolLayOut : int {
    lPadrao,
    lCarne,
    lFatura,
    lPadraoEntrega,
    lReciboTopo,
    lPadraoEntrega2,
    lFaturaDetal,
    lTermica80mm,
    lPadraoPIX,
    lPrestaServicos,
    lCarneA5
};

enum TFxBoletoFCFiltro : int { fiNenhum, fiPDF, fiHTML, fiJPG };

// The base of the component that prints the slips of a bank-slip component: the print
// settings, the link to one component, the bank logo, the output file name, the report title
// and the checks before printing. A subclass does the printing itself.
class TFxBoletoFCClass {
public:
    TFxBoletoFCClass();
    virtual ~TFxBoletoFCClass();
    TFxBoletoFCClass(const TFxBoletoFCClass&) = delete;
    TFxBoletoFCClass& operator=(const TFxBoletoFCClass&) = delete;

    // Linked both ways: the component's FxBoletoFC becomes this object; the link is dropped
    // when either side goes away.
    TFxBoleto* FxBoleto() const { return fxBoleto_; }
    void SetFxBoleto(TFxBoleto* valor);

    // Supplies the bank logo (the picture's bytes) instead of the logo file when assigned.
    std::function<void(QByteArray& PictureLogo, int NumeroBanco)> OnObterLogo;

    TFxBolLayOut LayOut = lPadrao;
    bool MostrarPreview = true;
    bool MostrarSetup = true;
    bool MostrarProgresso = true;
    int NumCopias = 1;  // 0 leaves the printer's setting alone
    TFxBoletoFCFiltro Filtro = fiNenhum;
    QString SoftwareHouse;
    QString PrinterName;
    bool CalcularNomeArquivoPDFIndividual = true;
    QString PdfSenha;
    // Kept as settings: the slip is laid out in millimetres, so they change nothing on paper.
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    QString TituloPreview;
    double MargemSuperior = 0;  // millimetres
    double MargemInferior = 0;
    double MargemEsquerda = 0;
    double MargemDireita = 0;
    int IndiceImprimirIndividual = -1;  // -1 prints every title

    // Stored trimmed and without trailing "\" or "/".
    const QString& DirLogo() const { return dirLogo_; }
    void SetDirLogo(const QString& valor);

    // The output file: the stored name's folder (or the program's) and file name (or
    // "boleto"), worked out on first use and then reused until a new name is set.
    QString NomeArquivo() const;
    void SetNomeArquivo(const QString& valor);

    // The folder of the program (logos and output name default to it); tests set their own.
    std::function<QString()> PastaPrograma;

    // Raises "Componente não está associado a FxBoleto" without a component and "Lista de
    // Boletos está vazia" when it has no title. Subclasses call it first.
    virtual void Imprimir();

    // The logo of the bank: OnObterLogo when assigned, else the logo file when it exists;
    // otherwise the picture is left as it is.
    void CarregaLogo(QByteArray& PictureLogo, int NumeroBanco) const;
    // The logo file of a bank: DirLogo (default: the program's folder + "Logos") and the bank
    // number in three digits, ".png" when that file exists, else ".bmp".
    QString ArquivoLogo(int NumeroBanco) const;
    // "Boleto - " + bank name + " Ag:" + branch-digit + " Conta:" + account-digit.
    QString TituloRelatorio() const;
    // The layout's "S"/"N" of the title's acceptance.
    QString AceiteTexto(const TFxTitulo& titulo) const;

protected:
    QString Pasta() const;

private:
    TFxBoleto* fxBoleto_ = nullptr;
    QString dirLogo_;
    QString nomeArquivo_;
    mutable QString nomeArquivoCalculado_;
};

}  // namespace banking
