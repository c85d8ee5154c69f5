// Barcode, digitable line, check digits and the small computed fields of remittance details.
#include <QDate>
#include <cmath>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"

namespace banking {

using platform::fxutil::CalcDigito;

// Template for the nosso número digit: a layout changes it through the three multiplier fields,
// MontarBaseDigitoNossoNumero or ObterDigitoCalculado, without rewriting the sequence.
QString TFxBancoClass::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // fpModulo is shared with the barcode and digitable line routines, which leave their own
    // settings in it. The standard calculation therefore has to be set first, and the layout's
    // multipliers after it. A multiplier field left at 0 keeps the standard value.
    fpModulo.CalculoPadrao();
    if (fpModuloMultiplicadorInicial > 0) {
        fpModulo.MultIni = fpModuloMultiplicadorInicial;
    }
    if (fpModuloMultiplicadorFinal > 0) {
        fpModulo.MultFim = fpModuloMultiplicadorFinal;
    }
    if (fpModuloMultiplicadorAtual > 0) {
        fpModulo.MultAtu = fpModuloMultiplicadorAtual;
    }
    fpModulo.Docto = MontarBaseDigitoNossoNumero(titulo);
    fpModulo.Calcular();
    return ObterDigitoCalculado();
}

// Wallet first, then number, joined as text without padding: "17" and "123" give "17123". Any
// zeros the digit depends on must already be in the title's fields.
QString TFxBancoClass::MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + titulo.NossoNumero();
}

// Reads the result of the last Calcular, so it is only meaningful right after one. A layout that
// writes some results differently overrides this.
QString TFxBancoClass::ObterDigitoCalculado() {
    return QString::number(fpModulo.DigitoFinal);
}

// The base has no free field to offer. A layout must return exactly 25 characters here, or
// MontarCodigoBarras throws.
QString TFxBancoClass::DefineCampoLivreCodigoBarras(const TFxTitulo&) {
    return {};
}

QString TFxBancoClass::CalcularDVCodigoBarras(const QString& codigoBarras) {
    fpModulo.CalculoPadrao();
    fpModulo.Docto = codigoBarras;
    fpModulo.Calcular();
    int d = fpModulo.DigitoFinal;
    // The barcode digit is never 0 nor two digits long: a result of 0, 10 or 11 is written as "1".
    return d >= 1 && d <= 9 ? QString::number(d) : QStringLiteral("1");
}

QString TFxBancoClass::MontarFatorVencimento(TDateTime vencimento) {
    if (vencimento == 0) {
        return QStringLiteral("0000");
    }
    // Days counted from 3 July 2000 (factor 1000); the factor restarts at 1000 every 9000 days.
    static const qint64 kBase = QDate(1899, 12, 30).daysTo(QDate(2000, 7, 3));
    // Truncation drops the time of day, so every hour of a date gives the same factor.
    qint64 d = static_cast<qint64>(std::trunc(vencimento)) - kBase;
    // 3 July 2000 gives d = 0 and factor 1000; d = 8999 gives 9999, and d = 9000 is back at 1000.
    qint64 fator = d % 9000 + 1000;
    // The remainder is negative for dates before the base: one day earlier still gives 999, but
    // 1500 days earlier gives -500, which is written as "0000".
    if (fator < 0) {
        fator = 0;
    }
    return QString::number(fator).rightJustified(4, QChar('0'));
}

QString TFxBancoClass::MontarCodigoBarras(const TFxTitulo& titulo) {
    QString fator = MontarFatorVencimento(titulo.Vencimento());
    QString valor = CampoValor(titulo.ValorDocumento(), 10, QStringLiteral("valor do documento"));
    QString campoLivre = DefineCampoLivreCodigoBarras(titulo);
    QString texto = CampoNumerico(fpNumero, 3, QStringLiteral("número do banco")) + QChar('9') +
                    fator + valor + campoLivre;
    // Bank 3, currency 1, factor 4, value 10 and free field 25 make 43; the check digit is the
    // 44th. The message adds 1 to count that digit, so an empty free field is reported as 19
    // positions.
    if (texto.size() != 43) {
        throw EFxBoleto(QStringLiteral("Código de barras do banco %1 com %2 posições; "
                                       "o campo livre deve ter 25.")
                            .arg(fpNome)
                            .arg(texto.size() + 1));
    }
    // The digit is computed over the 43 other characters and only then inserted as the fifth.
    QString digito = CalcularDVCodigoBarras(texto);
    return texto.left(4) + digito + texto.mid(4);
}

QString TFxBancoClass::MontarLinhaDigitavel(const QString& codigoBarras, const TFxTitulo&) {
    if (codigoBarras.size() != 44) {
        throw EFxBoleto(QStringLiteral("Código de barras inválido: %1").arg(codigoBarras));
    }
    // All four settings are assigned because the previous calculation may have left others. They
    // stay in fpModulo afterwards, which is why the other digit routines start with CalculoPadrao.
    fpModulo.FormulaDigito = CalcDigito::Formula::Modulo10;
    fpModulo.MultIni = 1;
    fpModulo.MultFim = 2;
    fpModulo.MultAtu = 2;
    auto digito = [this](const QString& campo) {
        fpModulo.Docto = campo;
        fpModulo.Calcular();
        return QString::number(fpModulo.DigitoFinal);
    };
    // The free field starts at index 19 of the barcode and is split 5, 10 and 10 over the three
    // groups. The first group, bank, currency and five free digits, has 9 digits; with 001900000
    // it becomes 00190.00009.
    QString campo1 = codigoBarras.left(3) + QChar('9') + codigoBarras.mid(19, 5);
    QString campo2 = codigoBarras.mid(24, 10);
    QString campo3 = codigoBarras.mid(34, 10);
    QString g1 = campo1.left(5) + QChar('.') + campo1.mid(5, 4) + digito(campo1);
    QString g2 = campo2.left(5) + QChar('.') + campo2.mid(5, 5) + digito(campo2);
    QString g3 = campo3.left(5) + QChar('.') + campo3.mid(5, 5) + digito(campo3);
    // The last two groups carry no digit of their own: the barcode's check digit at index 4, then
    // factor and value, the 14 characters from index 5.
    return g1 + QChar(' ') + g2 + QChar(' ') + g3 + QChar(' ') + codigoBarras.mid(4, 1) +
           QChar(' ') + codigoBarras.mid(5, 14);
}

TFxNossoNumeroRemessa TFxBancoClass::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    TFxNossoNumeroRemessa r;
    // When the bank issues the slip, the title's own number is ignored and zeros go out, as many
    // as the holder gives for the wallet and number.
    if (Cedente().ResponEmissao == tbBancoEmite) {
        int n = fpAOwner->CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(),
                                                       QString());
        r.NossoNumero = QString(n, QChar('0'));
        r.Digito = QStringLiteral("0");
        return r;
    }
    r.NossoNumero = titulo.NossoNumero();
    // An empty number gets "0" directly; calculating would give a digit of the wallet alone.
    r.Digito = r.NossoNumero.isEmpty() ? QStringLiteral("0") : CalcularDigitoVerificador(titulo);
    return r;
}

// Returns two pairs of digits: an instruction and a number of days, or both instructions. The
// first case that applies wins, so a protest date after the due date prevails over the write-off
// date.
QString TFxBancoClass::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    auto dois = [](const QString& v, const char* campo) {
        return CampoNumerico(v.trimmed(), 2, QString::fromUtf8(campo));
    };
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        QString primeiro = dois(titulo.Instrucao1, "instrução 1");
        // A protest needs an instruction, so "00" becomes "06": a protest 5 days after the due
        // date gives "0605".
        if (primeiro == QLatin1String("00")) {
            primeiro = QStringLiteral("06");
        }
        return primeiro + CampoNumerico(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                                        QStringLiteral("dias de protesto"));
    }
    if (TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo) == QLatin1String("31")) {
        return QStringLiteral("9999");
    }
    if (titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento()) {
        return dois(titulo.Instrucao2, "instrução 2") +
               CampoNumerico(DiasEntre(titulo.Vencimento(), titulo.DataBaixa), 2,
                             QStringLiteral("dias para baixa"));
    }
    return dois(titulo.Instrucao1, "instrução 1") + dois(titulo.Instrucao2, "instrução 2");
}

QString TFxBancoClass::DefineEspecieDoc(const TFxTitulo& titulo) {
    static const char* const k240[][2] = {
        {"CH", "01"},  {"DM", "02"}, {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"},
        {"DR", "06"},  {"LC", "07"}, {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"},
        {"NCR", "11"}, {"NP", "12"}, {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},
        {"NS", "16"},  {"RC", "17"}, {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},
        {"ME", "21"},  {"PC", "22"}, {"NF", "23"},  {"DD", "24"},  {"CPR", "25"}};
    static const char* const k400[][2] = {{"DM", "01"},  {"NP", "02"}, {"NS", "03"}, {"CS", "04"},
                                          {"REC", "05"}, {"LC", "10"}, {"ND", "11"}, {"DS", "12"},
                                          {"BDP", "32"}, {"OU", "99"}};
    // The same kind has a different code in each layout: "DM" is "02" in CNAB 240 and "01" in CNAB
    // 400.
    const QString especie = titulo.EspecieDoc;
    if (FxBoleto().LayoutRemessa == c240) {
        for (const auto& par : k240) {
            if (especie.compare(QLatin1String(par[0]), Qt::CaseInsensitive) == 0) {
                return QLatin1String(par[1]);
            }
        }
        return QStringLiteral("99");
    }
    for (const auto& par : k400) {
        if (especie.compare(QLatin1String(par[0]), Qt::CaseInsensitive) == 0) {
            return QLatin1String(par[1]);
        }
    }
    // Unlike CNAB 240, where an unknown kind becomes "99", the text is returned unchanged, so a
    // title that already holds a code keeps it.
    return especie;
}

}  // namespace banking
