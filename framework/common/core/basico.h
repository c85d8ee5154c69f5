#pragma once

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QChar>
#include <QString>
#include <QVariant>

namespace framework {

// Numbers. ArredondarDecimais rounds the decimal text of x (18 significant digits, as the
// float formatter sees it) to n decimals with halves away from zero.
double ArredondarDecimais(int n, double x);
// 0 when x is not greater than 0, otherwise ArredondarDecimais.
double ArredondarValorPositivo(int n, double x);
double ArredondarPositivo(int n, double x);
// The digits after the decimal separator in the program's text form of x.
int ContarCasasDecimais(double x);
// Cuts x to n decimals when its text form has more; otherwise x unchanged.
double TruncarCasasDecimais(int n, double x);
// The digits (and '-') of the text read as a number whose last Decimais digits are the
// decimals: "12345" with 2 gives 123.45, "5" gives 0.05; 0 when it does not read.
double DigitosParaValor(const QString& Texto, int Decimais);
// Roman numerals; 0 or less gives an empty text.
QString NumeroRomano(int n);

// A cost item of the price formation.
struct TItemValorPercentual {
    double Valor = 0;
    bool Percentual = false;
};
// Valor, or Base × Valor / 100 when the item is a percentage greater than 0.
double ValorPercentualOuFixo(const TItemValorPercentual& Item, double Base);
// Min ≤ V ≤ Max; false when the values do not compare.
bool VariantEntre(const QVariant& V, const QVariant& Min, const QVariant& Max);

// Texts and values (field, editor and query values). Conversions never raise: a value that
// does not read gives 0 or the default.
QString CompletarEsquerda(const QString& Texto, int n, QChar Preenchimento);
QString ValorParaTexto(const QVariant& V);
platform::base::TDateTime ValorParaData(const QVariant& V);
qint64 ValorParaInt64(const QVariant& V);  // dots removed first, halves to even
int ValorParaInteiro(const QVariant& V);
QString VariantParaTexto(const QVariant& V);
QString VariantParaTextoPadrao(const QVariant& V, const QString& Padrao);
qint64 VariantParaInt64(const QVariant& V);
int VariantParaInteiro(const QVariant& V);
int VariantParaInteiroPadrao(const QVariant& V, int Padrao);
double VariantParaDecimal(const QVariant& V);

// Documents and phones of the registers. ExtrairDigitos keeps the decimal digits only;
// FormatarDocumentoCadastro punctuates a CPF (11), CNPJ (14) or 15-digit document, other
// lengths fill fourteen places; FormatarTelefone places the digits in "(0xx**) ****.****",
// eleven (a mobile's nine after the area code) in "(0xx**) *****.****".
QString ExtrairDigitos(const QString& Texto);
QString FormatarDocumentoCadastro(const QString& Documento);
QString FormatarTelefone(const QString& Telefone);

// Typed keys: the key to keep, or QChar() (#0) to discard.
QChar FiltrarTeclaNumerica(QChar Key);  // Backspace, Enter, Esc and digits pass
QChar MaiusculaTecla(QChar Key);        // letters, accented ones too, to upper case

// The program's folders and local files (folders with a trailing '/').
QString PastaExecutavel();
QString PastaDocumentos();
QString PastaArquivosProgramas();  // the environment variable ProgramFiles
QString ArquivoConfigBalanca();
// The first existing logomarca.png, .jpg, .jpeg, .bmp of the program's folder; empty when
// none.
QString ArquivoLogomarca(const QString& pasta = {});

// The whole day of Fim minus 29: a default list period of 30 days ending on Fim.
platform::base::TDateTime InicioPeriodoPadrao(platform::base::TDateTime Fim);
// The index of the n-th section icon in the shared interface image list.
inline int IndiceImagemInterface(int n) {
    return n + 59;
}

// The interest and discount defaults of a new receivable or payable title.
struct TConfiguracaoInicialTitulo {
    QString TipoJuro;
    QString TaxaJuro;
    QString TipoDesconto;
    QString Historico;
    platform::base::Currency Juro;
    platform::base::Currency Desconto;
    static TConfiguracaoInicialTitulo Criar(const QString& TipoJuro, const QString& TaxaJuro,
                                            const QString& TipoDesconto, const QString& Historico,
                                            platform::base::Currency Juro,
                                            platform::base::Currency Desconto) {
        return {TipoJuro, TaxaJuro, TipoDesconto, Historico, Juro, Desconto};
    }
};

}  // namespace framework
