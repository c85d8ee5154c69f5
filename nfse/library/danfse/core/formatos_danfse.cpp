/*
 * Turns amounts, dates, names, addresses and document numbers into the text printed on the DANFSe.
 * Amounts share one path: Numero formats with the Brazilian settings, and the currency and
 * percentage forms add their sign or put a dash in its place. Long texts share Cortar, and the
 * masks for postal code, CPF/CNPJ and telephone come from the platform helpers.
 */
#include "nfse/library/danfse/core/formatos_danfse.h"

#include "platform/base/format_settings.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/texto.h"
#include "platform/report/display_format.h"

namespace nfse::library::danfse {
namespace {

// The limit counts the characters kept, not the result: 66 characters with a limit of 65 come back
// as 68, dots included.
QString Cortar(const QString& texto, qsizetype limite) {
    return texto.size() > limite ? texto.left(limite) + QStringLiteral("...") : texto;
}

}  // namespace

QString Numero(Currency valor) {
    return platform::report::FormatFloat(QStringLiteral(",0.00"), valor,
                                         platform::base::TFormatSettings::Brazilian());
}

QString Moeda(Currency valor) {
    return valor > Currency() ? MoedaSempre(valor) : QStringLiteral("-");
}

QString MoedaSempre(Currency valor) {
    return QStringLiteral("R$ ") + Numero(valor);
}

QString Percentual(Currency valor) {
    return valor > Currency() ? Numero(valor) + QLatin1Char('%') : QStringLiteral("-");
}

QString Data(TDateTime valor) {
    if (valor == 0)
        return QString();
    return platform::base::TDateTimeToDate(valor).toString(QStringLiteral("dd/MM/yyyy"));
}

QString DataHora(TDateTime valor) {
    if (valor == 0)
        return QString();
    return platform::base::TDateTimeToDateTime(valor).toString(
        QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString Nome(const QString& nome) {
    return Cortar(nome, 65);
}

QString Endereco(const QString& endereco, const QString& numero, const QString& complemento,
                 const QString& bairro) {
    QString t = endereco + QStringLiteral(", ") + numero + QStringLiteral(", ");
    if (!complemento.isEmpty())
        t += complemento + QStringLiteral(", ");
    return Cortar(t + bairro, 77);
}

QString CEP(const QString& cep) {
    QString d = platform::fxutil::SomenteNumeros(cep);
    if (d.isEmpty())
        return QString();
    // The five-digit case must come first: 80010 is taken as a prefix and becomes 80010000, while
    // the left padding would make it 00080010. Seven digits such as 1001000 become 01001000.
    if (d.size() == 5)
        d += QStringLiteral("000");
    else if (d.size() < 8)
        d = d.rightJustified(8, QLatin1Char('0'));
    return platform::fxutil::FormatarCEP(d, false);
}

QString Documento(const QString& documento) {
    return platform::fxutil::FormatarCPFouCNPJ(documento);
}

QString Fone(const QString& fone) {
    return platform::fxutil::FormatarFone(fone);
}

}  // namespace nfse::library::danfse
