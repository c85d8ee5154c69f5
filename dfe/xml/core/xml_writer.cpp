/*
 * Turns typed field values into XML elements and gathers an alert for each value that breaks its
 * limits. AddNode passes through AddNodeDe, which formats the value, checks its length, records
 * alerts and then builds the element through ElementoDoCampo; decimals are formatted by
 * FormatarDecimalXml, which picks an integer, buffer or text route. The CNPJ and CPF methods add
 * document checks on top of AddNode, and GerarSignature builds a signature tree from values
 * already computed. An alert does not stop the element from being made, so callers must look at
 * alertas_ as well as at the result. Options are created on first use by Init.
 */
#include "dfe/xml/core/xml_writer.h"

#include "dfe/xml/core/conteudo_campo.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "dfe/base/core/validador_documento.h"
#include "dfe/xml/core/xml_base.h"
#include "platform/base/currency.h"

namespace dfe {

namespace {

using platform::base::Currency;

// Adds one to a string of decimal digits.
QString Incrementar(QString digits) {
    // Carries from the right: "199" becomes "200". When all digits are nines the loop runs out and
    // a new leading digit is added, so "99" gives "100" and the text grows by one.
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
    }
    return QLatin1Char('1') + digits;
}

using campo::PadLeft;

// A field's id or tag as a text (for alerts and prefixed names), trimmed.
QString NomeCampo(const QString& nome) {
    return nome.trimmed();
}

QString NomeCampo(const char* nome) {
    return QString::fromUtf8(nome).trimmed();
}

}  // namespace

namespace {

// The money case in integers: a Currency holds four decimals, so up to four places are its
// units rounded half up at the first dropped digit, the rule the text path below applies.
QString FormatarCurrencyXml(qint64 raw, int casas, QChar decimalChar, bool suprimirDecimais,
                            bool* ehZero) {
    // Indexed by casas and by 4 - casas, so casas must lie in 0 to 4; FormatarDecimalXml checks
    // that before calling.
    static constexpr quint64 kPot[] = {1, 10, 100, 1000, 10000};
    const bool negativo = raw < 0;
    // The smallest qint64 has no positive counterpart, so one is added before negating and given
    // back once the value is unsigned.
    const quint64 a = negativo ? static_cast<quint64>(-(raw + 1)) + 1 : quint64(raw);
    // With raw 12350 (1.2350) and two places the divisor is 100, q is 123 and the remainder 50
    // reaches half, giving 124, that is 1.24. With four places the divisor is 1 and nothing is
    // rounded.
    const quint64 divisor = kPot[4 - casas];
    quint64 q = a / divisor;
    if (divisor > 1 && a % divisor >= divisor / 2)
        ++q;
    const quint64 escala = kPot[casas];
    const quint64 inteiro = q / escala;
    const quint64 fracao = q % escala;
    const bool zero = q == 0;
    if (ehZero)
        *ehZero = zero;
    // Filled from the end backwards, since digits come out lowest first. At most 19 digits, a
    // separator and a sign are needed, so 32 characters are enough.
    char buf[32];
    char* fim = buf + sizeof buf;
    char* p = fim;
    // The fraction is dropped only when all its kept digits are zero: 1.00 becomes "1" but 1.50
    // stays "1.50".
    if (casas > 0 && !(suprimirDecimais && fracao == 0)) {
        quint64 f = fracao;
        for (int i = 0; i < casas; ++i) {
            *--p = static_cast<char>('0' + f % 10);
            f /= 10;
        }
        *--p = '.';
    }
    quint64 i = inteiro;
    // Runs at least once so that a value below one still gets its "0" before the separator.
    do {
        *--p = static_cast<char>('0' + i % 10);
        i /= 10;
    } while (i);
    // The sign is decided after rounding: raw -4 with two places gives "0.00", not "-0.00".
    if (negativo && !zero)
        *--p = '-';
    QString text = QString::fromLatin1(p, fim - p);
    if (decimalChar != QLatin1Char('.') && casas > 0) {
        const qsizetype ponto = text.indexOf(QLatin1Char('.'));
        if (ponto >= 0)
            text[ponto] = decimalChar;
    }
    return text;
}

// The double case without text operations: the first 18 significant digits (printf's "%.17e",
// which std::to_chars gives exactly), rounded half up at the first dropped place. Answers
// false for magnitudes or places it does not hold in its buffer.
bool FormatarDoubleXml(double d, int casas, QChar decimalChar, bool suprimirDecimais,
                       QString& texto, bool* ehZero) {
    // Together with the limit on ponto below, this keeps num within bounds: at most 40 integer
    // digits, 40 decimals and the rounding digit, 81 characters, plus one for the shift.
    if (casas < 0 || casas > 40)
        return false;
    const bool negativo = std::signbit(d);
    char sci[40];
    const auto r =
        std::to_chars(sci, sci + sizeof sci, std::fabs(d), std::chars_format::scientific, 17);
    // Checks the layout the fixed offsets below rely on: one digit, the point at 1, 17 digits from
    // 2 to 18, 'e' at 19, the exponent's sign at 20 and its digits from 21.
    if (r.ec != std::errc() || r.ptr - sci < 22 || sci[1] != '.' || sci[19] != 'e')
        return false;
    char digitos[18];
    digitos[0] = sci[0];
    std::memcpy(digitos + 1, sci + 2, 17);
    int expoente = 0;
    for (const char* p = sci + 21; p < r.ptr; ++p)
        expoente = expoente * 10 + (*p - '0');
    if (sci[20] == '-')
        expoente = -expoente;
    // 123.45 has exponent 2 and so ponto 3; 0.05 has exponent -2 and so ponto -1, meaning one zero
    // stands between the decimal point and the first significant digit.
    const int ponto = expoente + 1;  // digits before the decimal point
    if (ponto > 40)
        return false;
    // The integer digits, then casas + 1 decimals (the last one only decides the rounding).
    char num[96];
    int n = 0;
    if (ponto <= 0) {
        num[n++] = '0';
    } else {
        for (int k = 0; k < ponto; ++k)
            num[n++] = k < 18 ? digitos[k] : '0';
    }
    int inteiros = n;
    // Position k counts from the first significant digit. A negative k is a zero after the decimal
    // point and a k of 18 or more lies past the known digits, so both give '0'.
    for (int j = 0; j <= casas; ++j) {
        const int k = ponto + j;
        num[n++] = k >= 0 && k < 18 ? digitos[k] : '0';
    }
    // Must be read before the memmove, which overwrites this digit. For 0.125 with two places num
    // is "0125"; the last digit is 5, so "012" becomes "013" and the text is 0.13.
    const bool arredondaCima = num[inteiros + casas] >= '5';
    char* inicio = num + 1;  // num[0] is kept for a carry
    // Shifts the kept digits one place right, which frees num[0] for a carry out of the first
    // digit. Source and target overlap, so memcpy would not do.
    std::memmove(inicio, num, static_cast<size_t>(inteiros + casas));
    int tamanho = inteiros + casas;
    if (arredondaCima) {
        int i = tamanho - 1;
        // 9.99 with one place keeps "99" and rounds up: both nines turn to zero, the '1' goes into
        // the freed place, and with inteiros now 2 the result is 10.0.
        for (; i >= 0 && inicio[i] == '9'; --i)
            inicio[i] = '0';
        if (i >= 0) {
            ++inicio[i];
        } else {
            *--inicio = '1';
            ++tamanho;
            ++inteiros;
        }
    }
    int zeros = 0;
    // Stops one digit short so that a zero integer part keeps its "0".
    while (zeros < inteiros - 1 && inicio[zeros] == '0')
        ++zeros;
    const char* inteiro = inicio + zeros;
    const int nInteiro = inteiros - zeros;
    const char* fracao = inicio + inteiros;
    const auto significativo = [](const char* p, int len) {
        for (int i = 0; i < len; ++i)
            if (p[i] >= '1' && p[i] <= '9')
                return true;
        return false;
    };
    const bool fracaoZero = !significativo(fracao, casas);
    // Zero is judged on the rounded digits, so 0.004 with two places counts as zero and also loses
    // any minus sign.
    const bool zero = fracaoZero && !significativo(inteiro, nInteiro);
    if (ehZero)
        *ehZero = zero;
    const bool comFracao = casas > 0 && !(suprimirDecimais && fracaoZero);
    const bool sinal = negativo && !zero;
    // The exact length is set first because the characters are then stored through a raw pointer;
    // this sum must match the writes below.
    texto.resize((sinal ? 1 : 0) + nInteiro + (comFracao ? 1 + casas : 0));
    QChar* out = texto.data();
    if (sinal)
        *out++ = QLatin1Char('-');
    for (int i = 0; i < nInteiro; ++i)
        *out++ = QLatin1Char(inteiro[i]);
    if (comFracao) {
        *out++ = decimalChar;
        for (int i = 0; i < casas; ++i)
            *out++ = QLatin1Char(fracao[i]);
    }
    return true;
}

}  // namespace

// Tries the integer route for a Currency with up to four places, then the buffer route for other
// values, and falls back to text digits for what those do not take. casas must not be negative, as
// the text route uses it as an index. ehZero may be null; otherwise it tells whether the rounded
// value is zero.
QString FormatarDecimalXml(const QVariant& valor, int casas, QChar decimalChar,
                           bool suprimirDecimais, bool* ehZero) {
    if (casas >= 0 && casas <= 4 && valor.metaType() == QMetaType::fromType<Currency>())
        return FormatarCurrencyXml(valor.value<Currency>().Raw(), casas, decimalChar,
                                   suprimirDecimais, ehZero);
    QString intPart, fracPart;
    bool negativo = false;
    if (valor.metaType() == QMetaType::fromType<Currency>()) {
        const qint64 raw = valor.value<Currency>().Raw();
        negativo = raw < 0;
        const quint64 a = negativo ? static_cast<quint64>(-(raw + 1)) + 1 : quint64(raw);
        intPart = QString::number(a / 10000);
        // Padded to four digits so that the zeros after the point survive: raw 50 gives "0050",
        // meaning 0.0050.
        fracPart = QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0'));
    } else {
        bool ok = false;
        double d = valor.toDouble(&ok);
        // A value that does not convert, an infinity or a NaN is written as zero, without any
        // signal to the caller.
        if (!ok || !std::isfinite(d))
            d = 0;
        QString texto;
        if (FormatarDoubleXml(d, casas, decimalChar, suprimirDecimais, texto, ehZero))
            return texto;
        negativo = std::signbit(d);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17e", std::fabs(d));  // 18 significant digits
        const QString s = QString::fromLatin1(buf);
        const int ePos = s.indexOf(QLatin1Char('e'));
        const QString digits = s.left(ePos).remove(QLatin1Char('.'));
        const int point = s.mid(ePos + 1).toInt() + 1;  // digits before the decimal point
        // Places the decimal point among the 18 digits: before them with zeros in between (0.05
        // has point -1, hence one zero), after them with zeros added, or inside them.
        if (point <= 0) {
            intPart = QStringLiteral("0");
            fracPart = QString(-point, QLatin1Char('0')) + digits;
        } else if (point >= digits.size()) {
            intPart = digits + QString(point - digits.size(), QLatin1Char('0'));
        } else {
            intPart = digits.left(point);
            fracPart = digits.mid(point);
        }
    }
    // One place more than asked for, so the digit that decides the rounding exists even when the
    // fraction is short or empty.
    fracPart = fracPart.leftJustified(casas + 1, QLatin1Char('0'));
    const bool arredondaCima = fracPart[casas] >= QLatin1Char('5');
    // Integer and fraction are joined so that a carry can cross the point. "9" and "99" become
    // "999", then "1000"; cutting two digits from the right gives "10" and "00" although the text
    // grew.
    QString kept = intPart + fracPart.left(casas);
    if (arredondaCima)
        kept = Incrementar(kept);
    intPart = kept.left(kept.size() - casas);
    fracPart = kept.right(casas);
    while (intPart.size() > 1 && intPart[0] == QLatin1Char('0'))
        intPart.remove(0, 1);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    // A plain scan: a pattern here would be compiled for every decimal field written.
    const auto temSignificativo = [](const QString& t) {
        for (const QChar c : t)
            if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
                return true;
        return false;
    };
    const bool zero = !temSignificativo(intPart) && !temSignificativo(fracPart);
    if (ehZero)
        *ehZero = zero;
    QString text = intPart;
    const bool inteiro = !temSignificativo(fracPart);
    if (casas > 0 && !(suprimirDecimais && inteiro))
        text += decimalChar + fracPart;
    if (negativo && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}

TFxXmlWriter::TFxXmlWriter() : document_(std::make_unique<TFxXmlDocument>()) {
    document_->SetSaveOptions(TSaveOption::xmlsoNoDecl | TSaveOption::xmlsoNoEmpty);
}

TFxXmlWriter::~TFxXmlWriter() = default;

// Asks CriarOpcoes first and uses the plain options if it gives null, so opcoes_ is set once this
// returns. Later calls keep the existing options, which makes it cheap to call before each use.
void TFxXmlWriter::Init() {
    if (!opcoes_)
        opcoes_ = CriarOpcoes();
    if (!opcoes_)
        opcoes_ = std::make_unique<TFxXmlWriterOptions>();
}

std::unique_ptr<TFxXmlNode> TFxXmlWriter::CreateElement(const QString& tag, const QString& ns,
                                                        const QString& prefix) {
    // The default prefix becomes part of the name itself, apart from the prefix argument, which is
    // passed on unchanged.
    const QString name = prefixoPadrao_.isEmpty() ? tag : prefixoPadrao_ + QLatin1Char(':') + tag;
    return document_->CreateElement(name, ns, prefix);
}

void TFxXmlWriter::AdicionarAlerta(const QString& id, const QString& tag, const QString& mensagem,
                                   const QString& descricao) {
    // A blank message records nothing, so callers may pass one without testing it.
    if (mensagem.trimmed().isEmpty())
        return;
    Init();
    QString line = opcoes_->FormatoAlerta;
    // Each replacement scans the whole line, including text put in by the steps before it, so
    // changing the order can change the result.
    line.replace(QLatin1String("%TAG%"), tag);
    line.replace(QLatin1String("%ID%"), id);
    line.replace(QLatin1String("%MSG%"), mensagem);
    line.replace(QLatin1String("%DESCRICAO%"), descricao.trimmed());
    alertas_.append(line);
}

// Shared body of both AddNode overloads; as a template it turns a char name into a QString only
// when an alert or the slower element route needs one. ocorrencia rules an empty value: 1 keeps
// the tag, 0 leaves it out, and a negative number skips the field before any check. A null result
// means there is no element to append.
template <typename Nome>
std::unique_ptr<TFxXmlNode> TFxXmlWriter::AddNodeDe(TFxTipoCampo tipo, const Nome& idIn,
                                                    const Nome& tagIn, int min, int max,
                                                    int ocorrencia, const QVariant& valor,
                                                    const QString& descricao, bool parseTexto,
                                                    const QString& atributoIn) {
    if (ocorrencia < 0)
        return nullptr;
    Init();
    const TFxXmlWriterOptions& op = *opcoes_;
    const QString atributo = atributoIn.trimmed();

    QString conteudo;
    bool vazio = false;
    using T = TFxTipoCampo;
    // This writer leaves tcDe1 unformatted (empty content), unlike the field generator.
    const int casas = tipo == T::tcDe1 ? -1 : campo::CasasDecimais(tipo);
    if (casas > 0) {
        bool zero = false;
        conteudo = FormatarDecimalXml(valor, casas, op.DecimalChar, op.SuprimirDecimais, &zero);
        // The limits count digits only, while the text also holds a separator. With two places and
        // a minimum of 3, 1.5 becomes "1.50", and its four characters meet the raised minimum of
        // 4. With SuprimirDecimais the separator may be absent, so the limits stay as given.
        if (!op.SuprimirDecimais) {
            ++min;
            ++max;
        }
        conteudo = PadLeft(conteudo, min);
        // A zero counts as empty only for an optional field; with ocorrencia 1 it is written out,
        // as in "0.00".
        vazio = zero && ocorrencia == 0;
    } else {
        campo::TConteudoCampo comum;
        if (campo::FormatarConteudoComum(tipo, valor, min, ocorrencia, comum)) {
            conteudo = comum.texto;
            vazio = comum.vazio;
            if (comum.invalido)
                AdicionarAlerta(NomeCampo(idIn), NomeCampo(tagIn),
                                QStringLiteral("Conteúdo inválido"), descricao);
        } else if (tipo == T::tcBool) {
            conteudo = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        }
        // tcDe1, tcDatHorCFe, tcDatUSA, tcBoolStr, tcDatBol: not formatted
    }

    QString mensagem;
    const int tamanho = static_cast<int>(conteudo.size());
    // Only the non-decimal branch can lead here, since a decimal is marked empty just when
    // ocorrencia is 0. The short-text alert below leaves out texts of fewer than two characters.
    if (ocorrencia == 1 && vazio && min > 0)
        mensagem = QStringLiteral("Nenhum valor informado");
    else if (tamanho < min && tamanho >= 2)
        mensagem = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (tamanho > max)
        mensagem = QStringLiteral("Tamanho maior que o máximo permitido");
    // Length alerts show the value as the caller gave it, not the formatted text.
    if (!mensagem.isEmpty() && mensagem != QLatin1String("Nenhum valor informado") && !vazio)
        mensagem += QStringLiteral(" [") + valor.toString() + QLatin1Char(']');
    if (!mensagem.isEmpty())
        AdicionarAlerta(NomeCampo(idIn), NomeCampo(tagIn), mensagem, descricao);

    // Placed after the checks so that a validation run still collects its alerts but builds
    // nothing.
    if (op.SomenteValidar)
        return nullptr;
    // The bare tag of a mandatory empty field is returned here, before the attribute is handled,
    // so it carries none.
    if (vazio)
        return ocorrencia == 1 ? ElementoDoCampo(tagIn) : nullptr;

    auto element = ElementoDoCampo(tagIn);
    element->SetContent(parseTexto ? TratarTextoNo(conteudo, op) : conteudo);
    if (!atributo.isEmpty()) {
        // Splits at the first '=', so "a=b=c" gives the name "a" and the value "b=c". Without an
        // '=' the whole text is the name and the value is empty.
        const int eq = atributo.indexOf(QLatin1Char('='));
        const QString name = (eq >= 0 ? atributo.left(eq) : atributo).trimmed();
        const QString value = eq >= 0 ? atributo.mid(eq + 1).trimmed() : QString();
        element->SetAttribute(name, value);
    }
    return element;
}

std::unique_ptr<TFxXmlNode> TFxXmlWriter::AddNode(TFxTipoCampo tipo, const QString& id,
                                                  const QString& tag, int min, int max,
                                                  int ocorrencia, const QVariant& valor,
                                                  const QString& descricao, bool parseTexto,
                                                  const QString& atributo) {
    return AddNodeDe(tipo, id, tag, min, max, ocorrencia, valor, descricao, parseTexto, atributo);
}

std::unique_ptr<TFxXmlNode> TFxXmlWriter::AddNode(TFxTipoCampo tipo, const char* id,
                                                  const char* tag, int min, int max, int ocorrencia,
                                                  const QVariant& valor, const QString& descricao,
                                                  bool parseTexto, const QString& atributo) {
    return AddNodeDe(tipo, id, tag, min, max, ocorrencia, valor, descricao, parseTexto, atributo);
}

std::unique_ptr<TFxXmlNode> TFxXmlWriter::ElementoDoCampo(const QString& tag) {
    return CreateElement(tag.trimmed());
}

std::unique_ptr<TFxXmlNode> TFxXmlWriter::ElementoDoCampo(const char* tag) {
    // A name without a prefix or surrounding spaces goes to libxml2 as it is.
    const size_t n = tag ? std::strlen(tag) : 0;
    // Bytes of 0x80 and above may belong to a non-ASCII space, so they take the route that trims.
    // The cast is needed because isspace is undefined for negative values.
    const auto simples = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x80 && !std::isspace(b);
    };
    // Looking at the two ends is enough, as trimming would not touch the middle. The test on n
    // comes first because tag may be null or empty.
    if (prefixoPadrao_.isEmpty() && n > 0 && simples(tag[0]) && simples(tag[n - 1]))
        return document_->CreateElementUtf8(tag);
    return CreateElement(NomeCampo(tag));
}

// Chooses the tag by length once other characters are stripped: 1 to 11 characters make a CPF,
// none or more than 11 a CNPJ. The element is returned even when the document fails its check; the
// failure shows only as an alert.
std::unique_ptr<TFxXmlNode> TFxXmlWriter::AddNodeCNPJCPF(const QString& idCNPJ,
                                                         const QString& idCPF,
                                                         const QString& documento, bool obrigatorio,
                                                         bool preencherZeros) {
    QString doc = SomenteAlfanumericos(documento.trimmed());
    int n = static_cast<int>(doc.size());
    const int ocorrencia = obrigatorio ? 1 : 0;
    std::unique_ptr<TFxXmlNode> result;
    if (n == 0 || n > 11) {
        // Brings the text to 14 characters, padding 12 or 13 and cutting longer ones. An empty
        // document is filled only when mandatory. Updating n makes the checks below see the new
        // length, so a filled empty document is validated too.
        if (preencherZeros && n != 14 && (obrigatorio || n > 0)) {
            doc = PadLeft(doc, 14).left(14);
            n = 14;
        }
        result =
            AddNode(TFxTipoCampo::tcStr, idCNPJ, QStringLiteral("CNPJ"), 0, 14, ocorrencia, doc);
        if (n > 0 && !ValidarCNPJ(doc).isEmpty())
            AdicionarAlerta(idCNPJ, QStringLiteral("CNPJ"), QStringLiteral("Conteúdo inválido"),
                            QStringLiteral("CNPJ"));
    } else {
        if (preencherZeros && n != 11) {
            doc = PadLeft(doc, 11);
            n = 11;
        }
        result = AddNode(TFxTipoCampo::tcStr, idCPF, QStringLiteral("CPF"), 0, 11, ocorrencia, doc);
        if (!ValidarCPF(doc).isEmpty())
            AdicionarAlerta(idCPF, QStringLiteral("CPF"), QStringLiteral("Conteúdo inválido"),
                            QStringLiteral("CPF"));
    }
    // With preencherZeros n ends as 0, 11 or 14, so this concerns unpadded documents, such as one
    // of 9 characters. It can come on top of the alert from the document check.
    if (n != 0 && n != 11 && n != 14)
        AdicionarAlerta(idCNPJ + QLatin1Char('-') + idCPF, QStringLiteral("CNPJ-CPF"),
                        QStringLiteral("Conteúdo inválido"), QStringLiteral("CNPJ/CPF"));
    return result;
}

std::unique_ptr<TFxXmlNode> TFxXmlWriter::AddNodeCNPJ(const QString& id, const QString& cnpj,
                                                      int codigoPais, bool obrigatorio) {
    // For any code but 1058 the cnpj and obrigatorio arguments are ignored and an empty CNPJ is
    // requested; a minimum of 0 keeps the missing-value alert away.
    if (codigoPais != 1058)
        return AddNode(TFxTipoCampo::tcStr, id, QStringLiteral("CNPJ"), 0, 0, 1, QString());
    const QString doc = SomenteAlfanumericos(cnpj.trimmed());
    auto result = AddNode(TFxTipoCampo::tcStr, id, QStringLiteral("CNPJ"), 14, 14,
                          obrigatorio ? 1 : 0, doc, QStringLiteral("CNPJ(MF)"));
    if (!ValidarCNPJ(doc).isEmpty())
        AdicionarAlerta(id, QStringLiteral("CNPJ"), QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("CNPJ(MF)"));
    return result;
}

// Decides from the rule and the three signature values whether the signature group is written. The
// two conditional rules are not opposites: with only DigestValue filled, the signature is neither
// complete nor empty, and both answer false.
bool EscreverAssinatura(TFxTagAssinatura regra, const TSignature& s) {
    const bool vazia =
        s.DigestValue.isEmpty() && s.SignatureValue.isEmpty() && s.X509Certificate.isEmpty();
    const bool completa =
        !s.DigestValue.isEmpty() && !s.SignatureValue.isEmpty() && !s.X509Certificate.isEmpty();
    switch (regra) {
        case TFxTagAssinatura::taSempre:
            return true;
        case TFxTagAssinatura::taSomenteSeAssinada:
            return completa;
        case TFxTagAssinatura::taSomenteParaNaoAssinada:
            return vazia;
        case TFxTagAssinatura::taNunca:
            break;
    }
    return false;
}

// Builds the tree from the top down: AppendChild takes over each new element and returns a plain
// pointer, valid while sig keeps the tree alive. Digest, signature and certificate are copied in
// as given, and their elements are created even when the values are empty. The XML signature
// schema fixes the order of the children, so the appends must not be rearranged.
std::unique_ptr<TFxXmlNode> TFxXmlWriter::GerarSignature(const TSignature& signature) {
    auto sig = CreateElement(QStringLiteral("Signature"), QString::fromLatin1(kNsXmlDSig));
    TFxXmlNode* signedInfo = sig->AppendChild(CreateElement(QStringLiteral("SignedInfo")));
    const auto metodo = [&](TFxXmlNode* parent, const QString& name, const char* alg) {
        TFxXmlNode* n = parent->AppendChild(CreateElement(name));
        n->SetAttribute(QStringLiteral("Algorithm"), QString::fromLatin1(alg));
        return n;
    };
    metodo(signedInfo, QStringLiteral("CanonicalizationMethod"), kAlgC14N);
    metodo(signedInfo, QStringLiteral("SignatureMethod"), kAlgRsaSha1);
    TFxXmlNode* reference = signedInfo->AppendChild(CreateElement(QStringLiteral("Reference")));
    reference->SetAttribute(QStringLiteral("URI"), signature.URI);
    TFxXmlNode* transforms = reference->AppendChild(CreateElement(QStringLiteral("Transforms")));
    // Transforms apply in document order: the signature is taken out of the content first, and
    // what remains is then canonicalized for the digest.
    metodo(transforms, QStringLiteral("Transform"), kAlgEnveloped);
    metodo(transforms, QStringLiteral("Transform"), kAlgC14N);
    metodo(reference, QStringLiteral("DigestMethod"), kAlgSha1);
    reference->AppendChild(CreateElement(QStringLiteral("DigestValue")))
        ->SetContent(signature.DigestValue);
    sig->AppendChild(CreateElement(QStringLiteral("SignatureValue")))
        ->SetContent(signature.SignatureValue);
    sig->AppendChild(CreateElement(QStringLiteral("KeyInfo")))
        ->AppendChild(CreateElement(QStringLiteral("X509Data")))
        ->AppendChild(CreateElement(QStringLiteral("X509Certificate")))
        ->SetContent(signature.X509Certificate);
    return sig;
}

}  // namespace dfe
