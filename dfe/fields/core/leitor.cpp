/*
 * Reads XML as plain text, by searching for tags instead of building a tree. CarregarArquivo or a
 * direct assignment fills Arquivo; rExtrai cuts a group out of the level above and leaves it in
 * Grupo; rCampo and rAtributo then read single values from Grupo. The calls go in that order,
 * since each successful rExtrai changes what the next reads see. GroupStore and GroupRestore keep
 * groups aside on a stack for code that must come back to one. An absent element reads like an
 * empty one, while malformed dates and times raise EFxException.
 */
#include "dfe/fields/core/leitor.h"

#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QTime>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/conteudo_campo.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_conversoes.h"

namespace dfe {

namespace {

using T = TFxTipoCampo;
// Levels 0 to 10. The constructor creates this many entries in nivel_ and rExtrai refuses numbers
// outside 1 to 10, so its indexing stays in range.
constexpr int kNiveis = 11;

// A date or time part: the platform's conversion error when it is not a number.
int Parte(const QString& texto, int de, int quantos) {
    const QString p = texto.mid(de, quantos);
    bool ok = false;
    const int v = p.toInt(&ok);
    // A text that ends too early gives a part shorter than asked, caught by the size test. A part
    // such as "-3" has the right size and would convert, hence the explicit refusal of signs.
    if (!ok || p.size() != quantos || p.startsWith(QLatin1Char('-')) ||
        p.startsWith(QLatin1Char('+')))
        throw EFxException(QStringLiteral("'%1' não é um valor inteiro válido").arg(p));
    return v;
}

// Seconds may be left out; when written they must be a number.
int Segundos(const QString& texto, int de) {
    return texto.mid(de, 2).isEmpty() ? 0 : Parte(texto, de, 2);
}

// Raises instead of returning an invalid QDateTime, because rCampo uses the invalid value for an
// empty element. Without a time the result is midnight.
QDateTime Data(int ano, int mes, int dia, int h = 0, int m = 0, int s = 0) {
    const QDate d(ano, mes, dia);
    const QTime t(h, m, s);
    if (!d.isValid() || !t.isValid())
        throw EFxException(QStringLiteral("Data ou hora inválida"));
    return QDateTime(d, t);
}

QTime Hora(int h, int m, int s) {
    const QTime t(h, m, s);
    if (!t.isValid())
        throw EFxException(QStringLiteral("Hora inválida"));
    return t;
}

QString SomenteDigitos(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    }
    return out;
}

QString JuntarLinhas(const QByteArray& bytes) {
    QStringList linhas = mensagens::DecodificarTexto(bytes).split(QLatin1Char('\n'));
    for (QString& l : linhas) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return linhas.join(QStringLiteral("\r\n"));
}

}  // namespace

QString DecodificarReferenciasXml(const QString& texto) {
    if (!texto.contains(QLatin1Char('&')))
        return texto;
    QString out;
    out.reserve(texto.size());
    // Replaced text is not scanned again, so "&amp;lt;" ends as "&lt;" and is not decoded twice.
    for (int i = 0; i < texto.size(); ++i) {
        if (texto[i] != QLatin1Char('&')) {
            out += texto[i];
            continue;
        }
        const int fim = texto.indexOf(QLatin1Char(';'), i + 1);
        const QString ref = fim > i ? texto.mid(i + 1, fim - i - 1) : QString();
        QString troca;
        if (ref == QLatin1String("amp"))
            troca = QStringLiteral("&");
        else if (ref == QLatin1String("lt"))
            troca = QStringLiteral("<");
        else if (ref == QLatin1String("gt"))
            troca = QStringLiteral(">");
        else if (ref == QLatin1String("quot"))
            troca = QStringLiteral("\"");
        else if (ref == QLatin1String("apos"))
            troca = QStringLiteral("'");
        else if (ref.size() > 1 && ref.size() <= 8 && ref[0] == QLatin1Char('#')) {
            bool ok = false;
            const bool hex = ref[1] == QLatin1Char('x') || ref[1] == QLatin1Char('X');
            const uint cp = hex ? ref.mid(2).toUInt(&ok, 16) : ref.mid(1).toUInt(&ok, 10);
            if (ok && cp > 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                const char32_t c = cp;
                troca = QString::fromUcs4(&c, 1);
            }
        }
        // Only the ampersand is copied and the scan goes on right after it. In "a & b &lt; c" the
        // first ampersand pairs with the semicolon of "&lt;" and matches nothing, yet the real
        // reference is still decoded later.
        if (troca.isEmpty()) {
            out += texto[i];
            continue;
        }
        out += troca;
        i = fim;
    }
    return out;
}

TLeitor::TLeitor() {
    for (int i = 0; i < kNiveis; ++i)
        nivel_.append(QString());
}

bool TLeitor::CarregarArquivo(const QString& caminhoArquivo) {
    QFile f(caminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Arquivo = JuntarLinhas(f.readAll());
    return true;
}

bool TLeitor::CarregarArquivo(QIODevice& stream) {
    if (!stream.isReadable())
        return false;
    Arquivo = mensagens::DecodificarTexto(stream.readAll());
    return true;
}

QString TLeitor::rExtrai(int nivel, const QString& tagInicio, const QString& tagFimIn, int item) {
    if (nivel < 1 || nivel >= kNiveis)
        return QString();
    const QString tagFim = tagFimIn.isEmpty() ? tagInicio : tagFimIn;
    // Refreshed on each call, because Arquivo is a public field that callers may assign directly.
    nivel_[0] = Arquivo;
    QString texto = nivel_[nivel - 1];
    const QString fechamento = QStringLiteral("</") + tagFim + QLatin1Char('>');
    // Items are counted by end tags: for item 3 the text through the second end tag is dropped.
    // With nested elements of one name the inner end tag therefore counts first.
    for (int i = 1; i < item; ++i) {
        const int p = texto.indexOf(fechamento);
        texto = p < 0 ? QString() : texto.mid(p + fechamento.size());
    }
    int p = texto.indexOf(fechamento);
    int tamanho = static_cast<int>(fechamento.size());
    if (p < 0) {
        const QString alternativa = QStringLiteral("</") + tagFim + QLatin1Char(':');
        p = texto.indexOf(alternativa);
        tamanho = static_cast<int>(alternativa.size());
    }
    texto = p < 0 ? QString() : texto.left(p + tamanho);

    // The start tag is looked for only in front of the end tag found above: first bare, then with
    // attributes, then as a namespace prefix. These searches respect case, unlike those of rCampo.
    int inicio = texto.indexOf(QLatin1Char('<') + tagInicio + QLatin1Char('>'));
    if (inicio < 0)
        inicio = texto.indexOf(QLatin1Char('<') + tagInicio + QLatin1Char(' '));
    if (inicio < 0)
        inicio = texto.indexOf(QLatin1Char('<') + tagInicio + QLatin1Char(':'));
    // nivel_[nivel] keeps its former text here, so a caller must check the result before
    // extracting a deeper level, which would search that old text.
    if (inicio < 0) {
        Grupo.clear();
        return QString();
    }
    const QString resultado = texto.mid(inicio).trimmed();
    nivel_[nivel] = resultado;
    Grupo = resultado;
    return resultado;
}

QVariant TLeitor::rCampo(TFxTipoCampo tipo, const QString& tagIn, const QString& tagParada) {
    // Searched without regard to case on the text itself, so that positions stay those of
    // Grupo (upper-casing may change the length of a text).
    constexpr auto cs = Qt::CaseInsensitive;
    const QString& g = Grupo;
    const QString tag = tagIn.trimmed().toUpper();
    const QString abertura = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString fechamento = QStringLiteral("</") + tag + QLatin1Char('>');

    const int inicio = g.indexOf(abertura, 0, cs);
    int parada;
    // With a stop tag the element must begin before it; when the group lacks the stop tag, parada
    // falls back to inicio and limits nothing. Without one, parada is the first end tag, which
    // must not lie before the start tag.
    if (!tagParada.isEmpty()) {
        parada = g.indexOf(QLatin1Char('<') + tagParada.trimmed() + QLatin1Char('>'), 0, cs);
        if (parada < 0)
            parada = inicio;
    } else {
        parada = g.indexOf(fechamento, 0, cs);
    }

    QString valor;
    const int fim = g.indexOf(fechamento, qMax(0, inicio), cs);
    // If only the recipient has a CPF, reading CPF with the stop tag "dest" finds it after parada,
    // so valor stays empty.
    if (parada >= inicio && fim >= 0) {
        int de;
        if (inicio >= 0) {
            de = inicio + static_cast<int>(abertura.size());
        } else {
            // A start tag with attributes: the content follows its closing ">".
            const int comAtributos =
                g.lastIndexOf(QLatin1Char('<') + tag + QLatin1Char(' '), fim, cs);
            // Searching backwards from the end tag picks the nearest start tag. With none, -1
            // fails the range test below and valor stays empty.
            de = comAtributos < 0 ? -1 : g.indexOf(QLatin1Char('>'), comAtributos) + 1;
        }
        if (de > 0 && de <= fim)
            valor = g.mid(de, fim - de).trimmed();
    }

    switch (tipo) {
        case T::tcStr:
            return DecodificarReferenciasXml(valor);
        case T::tcEsp:
            return valor;
        // The sign is lost with the separators: "-1.234" reads as 1234. No digits, or a number too
        // large for int such as 99999999999, gives 0.
        case T::tcInt: {
            bool ok = false;
            const int v = SomenteDigitos(valor).toInt(&ok);
            return ok ? v : 0;
        }
        case T::tcInt64: {
            bool ok = false;
            const qint64 v = SomenteDigitos(valor).toLongLong(&ok);
            return ok ? v : qint64(0);
        }
        case T::tcDat:
            if (valor.isEmpty())
                return QDateTime();
            return Data(Parte(valor, 0, 4), Parte(valor, 5, 2), Parte(valor, 8, 2));
        // A slash selects day/month/year. Both layouts fill ten characters, so the time starts at
        // position 11 in either. An offset is not applied: "2024-03-05T10:20:30-03:00" gives
        // 10:20:30.
        case T::tcDatHor: {
            if (valor.isEmpty())
                return QDateTime();
            const bool brasil = valor.contains(QLatin1Char('/'));
            const int ano = brasil ? Parte(valor, 6, 4) : Parte(valor, 0, 4);
            const int mes = brasil ? Parte(valor, 3, 2) : Parte(valor, 5, 2);
            const int dia = brasil ? Parte(valor, 0, 2) : Parte(valor, 8, 2);
            if (valor.size() <= 10)
                return Data(ano, mes, dia);
            return Data(ano, mes, dia, Parte(valor, 11, 2), Parte(valor, 14, 2),
                        Segundos(valor, 17));
        }
        // Empty gives midnight, a valid time, while the date kinds give an invalid QDateTime.
        case T::tcHor:
            if (valor.isEmpty())
                return QTime(0, 0);
            return Hora(Parte(valor, 0, 2), Parte(valor, 3, 2), Segundos(valor, 6));
        case T::tcDatCFe:
            if (valor.isEmpty())
                return QDateTime();
            return Data(Parte(valor, 0, 4), Parte(valor, 4, 2), Parte(valor, 6, 2));
        case T::tcHorCFe:
            if (valor.isEmpty())
                return QTime(0, 0);
            return Hora(Parte(valor, 0, 2), Parte(valor, 2, 2), Parte(valor, 4, 2));
        case T::tcDatVcto:
            if (valor.isEmpty())
                return QDateTime();
            return Data(Parte(valor, 6, 4), Parte(valor, 3, 2), Parte(valor, 0, 2));
        case T::tcDatHorCFe:
            if (valor.isEmpty())
                return QDateTime();
            return Data(Parte(valor, 0, 4), Parte(valor, 4, 2), Parte(valor, 6, 2),
                        Parte(valor, 8, 2), Parte(valor, 10, 2), Parte(valor, 12, 2));
        case T::tcDatBol:
            if (valor.isEmpty())
                return QDateTime();
            return Data(Parte(valor, 4, 4), Parte(valor, 2, 2), Parte(valor, 0, 2));
        default:
            break;
    }
    // A negative count means that the kind is not a decimal one either, so it raises, even for an
    // empty element.
    const int casas = campo::CasasDecimais(tipo);
    if (casas < 0)
        throw EFxException(QStringLiteral("Tag <") + tag +
                           QStringLiteral("> com conteúdo inválido. ") + valor);
    if (valor.isEmpty())
        return 0.0;
    // The decimals are implied: with two places "12345" gives 123.45 and "25" gives 0.25. Text
    // with a separator is not a whole number and gives 0.
    if (FloatIsIntString) {
        bool ok = false;
        const qint64 raw = valor.toLongLong(&ok);
        if (!ok)
            return 0.0;
        double v = static_cast<double>(raw);
        for (int i = 0; i < casas; ++i)
            v /= 10.0;
        return v;
    }
    return StringDecimalToDouble(valor).value_or(0.0);
}

QString TLeitor::rCampoCNPJCPF(const QString& tagParada) {
    const QString cnpj = rCampo(T::tcStr, QStringLiteral("CNPJ"), tagParada).toString();
    if (!cnpj.trimmed().isEmpty())
        return cnpj;
    return rCampo(T::tcStr, QStringLiteral("CPF"), tagParada).toString();
}

QString TLeitor::rAtributo(const QString& atributo, const QString& tag) const {
    if (atributo.isEmpty())
        return QString();
    QString procura = atributo.endsWith(QLatin1Char('=')) ? atributo : atributo + QLatin1Char('=');
    int pos = Grupo.indexOf(procura);
    if (pos < 0 && !atributo.endsWith(QLatin1Char('='))) {
        procura = atributo + QLatin1Char(' ');
        pos = Grupo.indexOf(procura);
    }
    if (pos < 0)
        return QString();
    if (!tag.isEmpty()) {
        const int posTag = Grupo.indexOf(tag);
        if (posTag >= 0 && posTag < pos)
            pos = Grupo.indexOf(procura, posTag);
    }
    const int depois = pos + static_cast<int>(procura.size());
    const int aspas = Grupo.indexOf(QLatin1Char('"'), depois);
    const int apostrofo = Grupo.indexOf(QLatin1Char('\''), depois);
    int abre = aspas;
    // Whichever quote comes first opens the value and the same one must close it, so the other
    // kind may appear inside.
    if (abre < 0 || (apostrofo >= 0 && apostrofo < abre))
        abre = apostrofo;
    if (abre < 0)
        return QString();
    const int fecha = Grupo.indexOf(Grupo[abre], abre + 1);
    if (fecha < 0)
        return QString();
    return DecodificarReferenciasXml(Grupo.mid(abre + 1, fecha - abre - 1));
}

int TLeitor::PosLast(const QString& subStr, const QString& s) {
    if (subStr.isEmpty())
        return 0;
    return static_cast<int>(s.lastIndexOf(subStr)) + 1;
}

void TLeitor::GroupStore() {
    group_.append(Grupo);
}

// Sets only Grupo. The levels stay as they are, so a following rExtrai still searches the level
// above, not the restored group.
void TLeitor::GroupRestore(bool removeLast) {
    if (group_.isEmpty()) {
        Grupo = Arquivo;
        return;
    }
    Grupo = group_.last();
    if (removeLast)
        group_.removeLast();
}

}  // namespace dfe
