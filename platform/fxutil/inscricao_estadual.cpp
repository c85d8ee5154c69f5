/*
 * Validates and masks state registrations through one static table that maps a state's
 * abbreviation to a check function and its display masks. Both the validator and the formatter
 * trim the state, look it up and reduce the typed text to bare characters through the same helper,
 * so they agree on what is ignored. The validator then hands those characters to the state's
 * function and turns its result into a message, while the formatter picks a mask by their count.
 * An empty message means success, which is what the boolean form tests.
 */
#include "platform/fxutil/inscricao_estadual.h"

#include <QHash>

#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/ie_regras.h"
#include "platform/fxutil/texto.h"

namespace platform::fxutil {

namespace {

struct RegraUF {
    // Receives the text after Digitos, so it sees no mask characters, though for SP a leading "P"
    // may still be there.
    ie::Regra regra;
    // Masks by number of digits: "*" takes the next digit.
    QHash<int, QString> mascaras;
};

const QHash<QString, RegraUF>& Regras() {
    // Built on the first call and unchanged afterwards, so the iterators taken by the callers stay
    // valid.
    static const QHash<QString, RegraUF> t = {
        {"AC", {ie::AC, {{13, "**.***.***/***-**"}}}},
        {"AL", {ie::AL, {{9, "*********"}}}},
        {"AP", {ie::AP, {{9, "*********"}}}},
        {"AM", {ie::AM, {{9, "**.***.***-*"}}}},
        {"BA", {ie::BA, {{8, "******-**"}, {9, "*******-**"}}}},
        {"CE", {ie::CE, {{9, "********-*"}}}},
        {"DF", {ie::DF, {{13, "***********-**"}}}},
        {"ES", {ie::ES, {{9, "***.***.**-*"}}}},
        {"GO", {ie::GO, {{9, "**.***.***-*"}}}},
        {"MA", {ie::MA, {{9, "*********"}}}},
        {"MT", {ie::MT, {{11, "**********-*"}}}},
        {"MS", {ie::MS, {{9, "*********"}}}},
        {"MG", {ie::MG, {{13, "***.***.***/****"}}}},
        {"PA", {ie::PA, {{9, "**-******-*"}}}},
        {"PB", {ie::PB, {{9, "********-*"}}}},
        {"PR", {ie::PR, {{10, "********-**"}}}},
        {"PE", {ie::PE, {{9, "*******-**"}, {14, "**.*.***.*******-*"}}}},
        {"PI", {ie::PI, {{9, "*********"}}}},
        {"RJ", {ie::RJ, {{8, "**.***.**-*"}}}},
        {"RN", {ie::RN, {{9, "**.***.***-*"}, {10, "**.*.***.***-*"}}}},
        {"RS", {ie::RS, {{10, "***/*******"}}}},
        {"RO", {ie::RO, {{9, "***.*****-*"}, {14, "*************-*"}}}},
        {"RR", {ie::RR, {{9, "********-*"}}}},
        {"SC", {ie::SC, {{9, "***.***.***"}}}},
        {"SP", {ie::SP, {{12, "***.***.***.***"}, {13, "*-********.*/***"}}}},
        {"SE", {ie::SE, {{9, "********-*"}}}},
        {"TO", {ie::TO, {{9, "**.***.***-*"}, {11, "**.**.******-*"}}}},
    };
    return t;
}

bool EhIsento(const QString& ie) {
    return ie.trimmed().compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0;
}

// The digits of the registration; SP's rural producer keeps its leading "P". Empty when the
// text holds anything other than digits and mask characters.
QString Digitos(const QString& ie, const QString& uf) {
    QString t = ie.trimmed().toUpper();
    QString d;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QChar c = t[i];
        // isDigit() also accepts decimal digits of other scripts; the limit of 128 leaves just "0"
        // to "9".
        if (c.isDigit() && c.unicode() < 128) {
            d.append(c);
        } else if (c == QChar('P') && uf == QLatin1String("SP") && d.isEmpty()) {
            // The empty test ties the "P" to the first position: "P0110" passes, "01P10" is
            // refused.
            d.append(c);
        } else if (!QStringLiteral(".-/ ").contains(c)) {
            return {};
        }
    }
    return d;
}

}  // namespace

QString ValidarIE(const QString& ie, const QString& uf) {
    if (ie.trimmed().isEmpty()) {
        return QStringLiteral("Inscrição estadual não informada.");
    }
    QString sigla = uf.trimmed();
    auto it = Regras().constFind(sigla);
    if (it == Regras().cend()) {
        return QStringLiteral("UF inválida: \"%1\".").arg(sigla);
    }
    // Tested after the state lookup, so "ISENTO" with an unknown state is still an error.
    if (EhIsento(ie)) {
        return {};
    }
    QString d = Digitos(ie, sigla);
    // A lone "P" for SP is not empty but has no digit, so it is refused here too.
    if (d.isEmpty() || d == QLatin1String("P")) {
        return QStringLiteral("Inscrição estadual deve conter somente números.");
    }
    switch (it->regra(d)) {
        case ie::Resultado::Valida:
            return {};
        case ie::Resultado::Tamanho:
            return QStringLiteral("Quantidade de dígitos inválida para %1.").arg(sigla);
        case ie::Resultado::Prefixo:
            return QStringLiteral("Início da inscrição inválido para %1.").arg(sigla);
        case ie::Resultado::Digito:
            // Leaves the switch for the check digit message below it.
            break;
    }
    return QStringLiteral("Dígito verificador inválido.");
}

bool IEValida(const QString& ie, const QString& uf) {
    return ValidarIE(ie, uf).isEmpty();
}

QString FormatarIE(const QString& ie, const QString& uf) {
    auto it = Regras().constFind(uf.trimmed());
    if (EhIsento(ie) || it == Regras().cend()) {
        return ie;
    }
    QString d = Digitos(ie, uf.trimmed());
    // The "P" of SP counts as a character: "P011004243002" has 13 and takes the rural producer's
    // mask. Check digits are not verified here.
    auto mascara = it->mascaras.constFind(static_cast<int>(d.size()));
    if (d.isEmpty() || mascara == it->mascaras.cend()) {
        return ie;
    }
    return AplicarMascara(*mascara, d);
}

}  // namespace platform::fxutil
