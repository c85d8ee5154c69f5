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
    const QTime t = platform::base::TDateTimeToTime(data);
    QString r;
    r.reserve(formato.size());
    const QString f = formato.toLower();
    for (qsizetype i = 0; i < f.size();) {
        auto bate = [&](const char* p) {
            return f.mid(i, qsizetype(qstrlen(p))) == QLatin1String(p);
        };
        if (bate("yyyy")) {
            r += QString::number(d.year()).rightJustified(4, QChar('0'));
            i += 4;
        } else if (bate("yy")) {
            r += QString::number(d.year() % 100).rightJustified(2, QChar('0'));
            i += 2;
        } else if (bate("dd")) {
            r += QString::number(d.day()).rightJustified(2, QChar('0'));
            i += 2;
        } else if (bate("mm")) {
            r += QString::number(d.month()).rightJustified(2, QChar('0'));
            i += 2;
        } else if (bate("hh")) {
            r += QString::number(t.hour()).rightJustified(2, QChar('0'));
            i += 2;
        } else if (bate("nn")) {
            r += QString::number(t.minute()).rightJustified(2, QChar('0'));
            i += 2;
        } else if (bate("ss")) {
            r += QString::number(t.second()).rightJustified(2, QChar('0'));
            i += 2;
        } else {
            r += formato[i];
            ++i;
        }
    }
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
