/*
 * Turns amounts, numbers and text into the characters and bytes of a SPED line. Numbers are
 * handled as strings of decimal digits, with rounding, padding and grouping done on the text. Text
 * passes two barriers: LimparTextoCampo cleans a single value, and CodificarLinhaSped encodes a
 * line, replacing what ISO 8859-1 lacks. Both first test for the common case that needs no change.
 */
#include "tools/sped/txt/core/formatacao_sped.h"

#include <QStringView>
#include <charconv>
#include <cmath>
#include <string>

#include "tools/sped/txt/core/fx_txt_erro.h"

namespace tools::sped {
namespace {

// Rounds the decimal digits "inteiro.fracao" (no sign) to `decimais` places, half away from
// zero, and returns them with `decimais` digits after the point (no point when 0).
std::string ArredondarDigitos(std::string inteiro, std::string fracao, int decimais) {
    // The first dropped digit alone decides. For 1.005 at two places it is the 5, so "100" becomes
    // "101" and the result is 1.01.
    bool sobe = static_cast<int>(fracao.size()) > decimais && fracao[decimais] >= '5';
    fracao.resize(decimais, '0');
    std::string digitos = inteiro + fracao;
    if (sobe) {
        int i = static_cast<int>(digitos.size()) - 1;
        while (i >= 0 && digitos[i] == '9') {
            digitos[i] = '0';
            --i;
        }
        if (i < 0) {
            // All digits were nines: 9.996 at two places goes from "999" to "000" and then "1000".
            // The point is placed by counting from the end, so this gives 10.00.
            digitos.insert(digitos.begin(), '1');
        } else {
            ++digitos[i];
        }
    }
    std::string parteInteira = digitos.substr(0, digitos.size() - decimais);
    if (parteInteira.empty()) {
        parteInteira = "0";
    }
    if (decimais == 0) {
        return parteInteira;
    }
    return parteInteira + "." + digitos.substr(digitos.size() - decimais);
}

bool SoZeros(const std::string& s) {
    for (char c : s) {
        if (c >= '1' && c <= '9') {
            return false;
        }
    }
    return true;
}

QString LookAlike(char32_t c) {
    switch (c) {
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x201B:
        case 0x2032:
            return QStringLiteral("'");
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x201F:
        case 0x2033:
            return QStringLiteral("\"");
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
        case 0x2015:
        case 0x2212:
            return QStringLiteral("-");
        case 0x2026:
            return QStringLiteral("...");
        default:
            return QStringLiteral("?");
    }
}

}  // namespace

QString FormatarDecimais(double valor, int decimais) {
    if (!std::isfinite(valor)) {
        throw EFxTXTClassErro(QStringLiteral("Valor numérico inválido."));
    }
    if (decimais < 0) {
        decimais = 0;
    }
    // The shortest fixed form of a finite double stays under 350 characters, even for the largest
    // and smallest values.
    char buf[512];
    // With no precision given, this writes the fewest digits that read back as the same double,
    // whatever the locale. Thus 1.005 arrives as "1.005" and rounds to 1,01, although the binary
    // value lies slightly below it.
    auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
    if (erro != std::errc()) {
        throw EFxTXTClassErro(QStringLiteral("Valor numérico inválido."));
    }
    std::string texto(buf, fim);
    bool negativo = !texto.empty() && texto[0] == '-';
    if (negativo) {
        texto.erase(0, 1);
    }
    auto ponto = texto.find('.');
    std::string inteiro = ponto == std::string::npos ? texto : texto.substr(0, ponto);
    std::string fracao = ponto == std::string::npos ? std::string() : texto.substr(ponto + 1);
    std::string r = ArredondarDigitos(inteiro, fracao, decimais);
    // -0.004 at two places leaves only zeros and is written "0,00", without a sign.
    if (negativo && SoZeros(r)) {
        negativo = false;
    }
    QString resultado = QString::fromStdString(r);
    resultado.replace(QChar('.'), QChar(','));
    return negativo ? QStringLiteral("-") + resultado : resultado;
}

QString FormatarComMascara(platform::base::Currency valor, const QString& mascara) {
    // The masks the writers use on almost every value, "#0.00" and the like ("#0." and only
    // zeros after it): the amount with that many decimals, an amount having four at most.
    if (mascara.size() > 3 && mascara.startsWith(QLatin1String("#0."))) {
        qsizetype casas = mascara.size() - 3;
        bool soZeros = true;
        for (qsizetype i = 3; i < mascara.size() && soZeros; ++i) {
            soZeros = mascara[i] == QChar('0');
        }
        if (soZeros) {
            // Places past the fourth are filled with zeros: "#0.000000" takes four decimals from
            // the amount and two from the loop.
            QString texto = valor.ToString(casas > 4 ? 4 : static_cast<int>(casas), QChar(','));
            for (qsizetype i = 4; i < casas; ++i) {
                texto += QChar('0');
            }
            return texto;
        }
    }
    // The mask's number section runs from the first to the last of "0#.,"; what lies around it
    // is written as it stands.
    qsizetype ini = -1, fim = -1;
    // In "R$ #,##0.00" the prefix is "R$ " and the section "#,##0.00", so 1234.5 gives "R$
    // 1.234,50".
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        QChar c = mascara[i];
        if (c == '0' || c == '#' || c == '.' || c == ',') {
            if (ini < 0) {
                ini = i;
            }
            fim = i;
        }
    }
    if (ini < 0) {
        // A mask with no placeholder is returned as it is, and the amount is not written.
        return mascara;
    }
    QString prefixo = mascara.left(ini);
    QString sufixo = mascara.mid(fim + 1);
    QString numero = mascara.mid(ini, fim - ini + 1);
    bool agrupar = false;
    int zerosInteiros = 0, decMin = 0, decMax = 0;
    qsizetype pontoDecimal = numero.indexOf('.');
    for (qsizetype i = 0; i < numero.size(); ++i) {
        QChar c = numero[i];
        bool naFracao = pontoDecimal >= 0 && i > pontoDecimal;
        if (c == ',') {
            if (!naFracao) {
                agrupar = true;
            }
        } else if (c == '0') {
            if (naFracao) {
                ++decMin;
                decMax = decMin > decMax ? decMin : decMax;
            } else {
                ++zerosInteiros;
            }
        } else if (c == '#' && naFracao) {
            ++decMax;
        }
    }
    if (pontoDecimal >= 0) {
        // Decimals count up to the last placeholder after the point.
        int n = 0;
        // The position of the last "0" sets the minimum, since the places before it must be
        // written as well: "#0" after the point gives decMin 2 and decMax 2.
        for (qsizetype i = pontoDecimal + 1; i < numero.size(); ++i) {
            if (numero[i] == '0' || numero[i] == '#') {
                ++n;
                if (numero[i] == '0') {
                    decMin = n;
                }
            }
        }
        decMax = n;
    }

    // The amount rounded to decMax decimals (an amount has four at most).
    int casas = decMax > 4 ? 4 : decMax;
    QString base = valor.ToString(casas, QChar('.'));
    bool negativo = base.startsWith('-');
    if (negativo) {
        base.remove(0, 1);
    }
    QString inteiro = base.section('.', 0, 0);
    QString fracao = base.section('.', 1, 1);
    while (fracao.size() < decMax) {
        fracao += '0';
    }
    // Optional places lose their trailing zeros: with "0.00##", 2.5 has the fraction "5000", cut
    // to "50".
    while (fracao.size() > decMin && fracao.endsWith('0')) {
        fracao.chop(1);
    }
    // A lone zero is not significant, so only the zeros of the mask bring it back: 0.5 gives
    // "0,50" with "0.00" but ",50" with "#.00".
    if (inteiro == QLatin1String("0")) {
        inteiro.clear();
    }
    while (inteiro.size() < zerosInteiros) {
        inteiro.prepend('0');
    }
    if (agrupar && inteiro.size() > 3) {
        // Working from right to left keeps the positions still to come valid: 1234567 becomes
        // 1234.567, then 1.234.567.
        for (qsizetype pos = inteiro.size() - 3; pos > 0; pos -= 3) {
            inteiro.insert(pos, '.');
        }
    }
    QString corpo = inteiro;
    if (!fracao.isEmpty()) {
        corpo += ',' + fracao;
    }
    // Decided on the rounded text, so that a negative amount that rounds to zero loses its sign.
    bool zero = true;
    for (QChar c : corpo) {
        if (c.isDigit() && c != '0') {
            zero = false;
        }
    }
    // Zero under a mask such as "#" would leave nothing; one digit is still written.
    if (corpo.isEmpty()) {
        corpo = QStringLiteral("0");
    }
    return prefixo + ((negativo && !zero) ? QStringLiteral("-") : QString()) + corpo + sufixo;
}

namespace {

// Includes 0x7F and the range 0x80-0x9F, which CodificarLinhaSped would otherwise write as a blank
// and as "?".
bool CaractereDeControle(ushort u) {
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F);
}

}  // namespace

QString LimparTextoCampo(const QString& valor, const QString& delimitador) {
    // Most values hold neither: they are returned as they are, without a copy.
    bool limpo = delimitador.isEmpty() || !valor.contains(delimitador);
    for (qsizetype i = 0; limpo && i < valor.size(); ++i) {
        limpo = !CaractereDeControle(valor[i].unicode());
    }
    if (limpo) {
        return valor;
    }
    QString texto = valor;
    if (!delimitador.isEmpty()) {
        // The delimiter goes first: if it is itself a control character, such as a tab, it
        // disappears instead of turning into a blank.
        texto.remove(delimitador);
    }
    for (QChar& c : texto) {
        ushort u = c.unicode();
        if (CaractereDeControle(u)) {
            c = QChar(' ');
        }
    }
    return texto;
}

// A text of blanks only gives an empty string. The non-breaking space, code 160, is kept.
QString AparaSped(const QString& texto) {
    qsizetype ini = 0, fim = texto.size();
    while (ini < fim && texto[ini].unicode() <= 32) {
        ++ini;
    }
    while (fim > ini && texto[fim - 1].unicode() <= 32) {
        --fim;
    }
    return texto.mid(ini, fim - ini);
}

QByteArray CodificarLinhaSped(const QString& linha) {
    // A line of plain ISO 8859-1 characters only (almost every line) is its Latin-1 bytes.
    bool latin1 = true;
    for (qsizetype i = 0; latin1 && i < linha.size(); ++i) {
        const ushort u = linha[i].unicode();
        // The same ranges that the loop below copies unchanged; both must agree, or a line would
        // be encoded differently depending on its other characters.
        latin1 = (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF);
    }
    if (latin1) {
        return linha.toLatin1();
    }
    QByteArray bytes;
    bytes.reserve(linha.size());
    // Whole code points are needed here: a character stored as a surrogate pair becomes one "?"
    // and not two.
    const QList<uint> pontos = linha.toUcs4();
    for (uint c : pontos) {
        if (c < 0x20 || c == 0x7F) {
            bytes.append(' ');  // a control character would break the line
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes.append(static_cast<char>(c));
        } else {
            bytes.append(LookAlike(c).toLatin1());
        }
    }
    return bytes;
}

// A single pass over the format: "%s de %d%%" with "5" and "10" gives "5 de 10%". Inserted
// arguments are not scanned again, so a "%" inside one stays as it is.
QString FormatarMensagem(const QString& formato, const QStringList& argumentos) {
    QString resultado;
    qsizetype proximo = 0;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        QChar c = formato[i];
        if (c == '%' && i + 1 < formato.size()) {
            QChar d = formato[i + 1];
            if (d == '%') {
                resultado += '%';
                ++i;
                continue;
            }
            if (d == 's' || d == 'd') {
                // A placeholder with no argument left writes nothing, and arguments left over are
                // ignored.
                if (proximo < argumentos.size()) {
                    resultado += argumentos[proximo];
                }
                ++proximo;
                ++i;
                continue;
            }
        }
        // A "%" at the end or before any other letter is copied as ordinary text.
        resultado += c;
    }
    return resultado;
}

}  // namespace tools::sped
