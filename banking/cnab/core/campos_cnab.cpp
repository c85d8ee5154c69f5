#include "banking/cnab/core/campos_cnab.h"

#include <cmath>

#include "banking/cnab/core/fx_boleto_erro.h"
#include "platform/fxutil/arredondamento.h"

namespace banking {

using platform::base::Currency;

QString LimparValorCampo(const QString& valor) {
    bool limpo = true;
    for (QChar c : valor) {
        if (c.unicode() < 32 || c.unicode() == 127) {
            limpo = false;
            break;
        }
    }
    if (limpo) {
        return valor;
    }
    QString r;
    r.reserve(valor.size());
    for (QChar c : valor) {
        if (c.unicode() >= 32 && c.unicode() != 127) {
            r.append(c);
        }
    }
    return r;
}

QString CampoTexto(const QString& valor, int largura, QChar preenchimento) {
    QString v = LimparValorCampo(valor);
    if (v.size() >= largura) {
        v.truncate(largura);
        return v;
    }
    return v.leftJustified(largura, preenchimento);
}

QString CampoNumerico(const QString& valor, int largura, const QString& campo,
                      QChar preenchimento) {
    QString v = LimparValorCampo(valor);
    if (v.size() > largura) {
        throw EFxBoleto(
            QStringLiteral("O campo %1 excede %2 posições: %3").arg(campo).arg(largura).arg(v));
    }
    return v.rightJustified(largura, preenchimento);
}

QString CampoNumerico(std::int64_t valor, int largura, const QString& campo) {
    if (valor < 0) {
        throw EFxBoleto(
            QStringLiteral("O campo %1 não aceita valor negativo: %2").arg(campo).arg(valor));
    }
    return CampoNumerico(QString::number(valor), largura, campo);
}

std::int64_t Centavos(Currency valor) {
    return valor.RoundHalfEven(2).Raw() / 100;
}

QString CampoValor(Currency valor, int largura, const QString& campo) {
    return CampoNumerico(Centavos(valor), largura, campo);
}

QString CampoEscalado(double valor, int casas, int largura, const QString& campo) {
    double escalado = valor * std::pow(10.0, casas);
    if (!std::isfinite(escalado) || std::fabs(escalado) > 9.0e17) {
        throw EFxBoleto(QStringLiteral("O campo %1 tem valor inválido").arg(campo));
    }
    return CampoNumerico(platform::fxutil::RoundDelphi(escalado), largura, campo);
}

QString FormatarDataCnab(platform::base::TDateTime data, const QString& formato) {
    // Day and time of the value itself: no time zone enters (and none is looked up).
    const QDate d = platform::base::TDateTimeToDate(data);
    const bool comHora = formato.contains(QLatin1Char('h'), Qt::CaseInsensitive) ||
                         formato.contains(QLatin1Char('n'), Qt::CaseInsensitive) ||
                         formato.contains(QLatin1Char('s'), Qt::CaseInsensitive);
    const QTime t = comHora ? platform::base::TDateTimeToTime(data) : QTime(0, 0);
    QString r(formato.size(), Qt::Uninitialized);
    QChar* saida = r.data();
    qsizetype k = 0;
    auto dois = [&](int n) {
        saida[k++] = QChar(static_cast<char16_t>('0' + n / 10 % 10));
        saida[k++] = QChar(static_cast<char16_t>('0' + n % 10));
    };
    auto minuscula = [&](qsizetype i) {
        const char16_t u = formato[i].unicode();
        return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 32) : u;
    };
    auto bate = [&](qsizetype i, char c, int n) {
        if (i + n > formato.size()) {
            return false;
        }
        for (int j = 0; j < n; ++j) {
            if (minuscula(i + j) != static_cast<char16_t>(c)) {
                return false;
            }
        }
        return true;
    };
    for (qsizetype i = 0; i < formato.size();) {
        if (bate(i, 'y', 4)) {
            dois(d.year() / 100);
            dois(d.year() % 100);
            i += 4;
        } else if (bate(i, 'y', 2)) {
            dois(d.year() % 100);
            i += 2;
        } else if (bate(i, 'd', 2)) {
            dois(d.day());
            i += 2;
        } else if (bate(i, 'm', 2)) {
            dois(d.month());
            i += 2;
        } else if (bate(i, 'h', 2)) {
            dois(t.hour());
            i += 2;
        } else if (bate(i, 'n', 2)) {
            dois(t.minute());
            i += 2;
        } else if (bate(i, 's', 2)) {
            dois(t.second());
            i += 2;
        } else {
            saida[k++] = formato[i];
            ++i;
        }
    }
    r.truncate(k);
    return r;
}

QString MaiusculasAscii(const QString& texto) {
    QString r = texto;
    for (QChar& c : r) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z') {
            c = QChar(c.unicode() - 32);
        }
    }
    return r;
}

void ConferirTamanhoRegistro(const QString& registro, int tamanho, const QString& registroNome) {
    if (registro.size() != tamanho) {
        throw EFxBoleto(QStringLiteral("O registro %1 tem %2 posições; o leiaute pede %3.")
                            .arg(registroNome)
                            .arg(registro.size())
                            .arg(tamanho));
    }
}

}  // namespace banking
