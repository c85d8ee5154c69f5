/*
 * Checks what is typed for a manifest's insurance, units, trailer and document keys, and supplies
 * the code and label lists for unit types and insurance responsibility. The functions keep no
 * state between calls apart from constant patterns and lists built on first use. Those that look
 * for a fault test the fields in a fixed order and answer with the first one found, so the user is
 * led to one field at a time. An empty result means nothing was found.
 */
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"

#include "dfe/util/core/dfe_util.h"

#include <QRegularExpression>

namespace transport {

// Blank text counts as missing. With the name filled but CNPJ and policy blank, the answer is
// CNPJ, because it is tested first.
TCampoSeguroMDFe FaltaParaAverbacao(bool TemResponsavel, const QString& Nome, const QString& CNPJ,
                                    const QString& Averbacao, const QString& Apolice) {
    if (!TemResponsavel)
        return TCampoSeguroMDFe::Responsavel;
    if (Nome.trimmed().isEmpty())
        return TCampoSeguroMDFe::Nome;
    if (CNPJ.trimmed().isEmpty())
        return TCampoSeguroMDFe::CNPJ;
    if (Averbacao.trimmed().isEmpty())
        return TCampoSeguroMDFe::Averbacao;
    if (Apolice.trimmed().isEmpty())
        return TCampoSeguroMDFe::Apolice;
    return TCampoSeguroMDFe::Nenhum;
}

// Asks for the same fields as FaltaParaAverbacao except the averbação itself.
bool SeguroCompleto(bool TemResponsavel, const QString& Nome, const QString& CNPJ,
                    const QString& Apolice) {
    return TemResponsavel && !Nome.trimmed().isEmpty() && !CNPJ.trimmed().isEmpty() &&
           !Apolice.trimmed().isEmpty();
}

// Keeps digits and unaccented letters, turning the letters into capitals, and drops all else:
// "12.abc.345/01de-35" becomes "12ABC34501DE35".
QString DocumentoSemMascara(const QString& Texto) {
    QString r;
    for (QChar c : Texto)
        if (c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            r.append(c);
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            r.append(c.toUpper());
    return r;
}

// Blank text and text that does not parse both give no value, so callers cannot tell them apart.
std::optional<platform::base::Currency> QuantidadeUnidade(const QString& Texto) {
    if (Texto.trimmed().isEmpty())
        return std::nullopt;
    return platform::base::Currency::Parse(Texto.trimmed());
}

// Type 0 is a real choice in both unit lists, so just a negative type means none was chosen. The
// quantity must parse, but its size is not checked.
bool UnidadeCompleta(int Tipo, const QString& Identificacao, const QString& Quantidade) {
    return Tipo >= 0 && !Identificacao.trimmed().isEmpty() &&
           QuantidadeUnidade(Quantidade).has_value();
}

TFaltaReboqueMDFe FaltaNoReboque(const QString& Placa, const QString& Tara,
                                 const QString& CapacidadeKG, int TipoCarroceria) {
    // As the trailer's row keeps it: capitals, without dash or blanks.
    static const QRegularExpression separadores(QStringLiteral("[^A-Z0-9]"));
    // Capitals must come before the removal, since the pattern would strip lower-case letters:
    // "abc-1234" becomes "ABC1234".
    const QString placa = Placa.trimmed().toUpper().remove(separadores);
    if (placa.isEmpty())
        return {TCampoReboqueMDFe::Placa, QStringLiteral("Informe a placa do reboque.")};
    // Accepts two or three letters with four digits, three or four letters with three digits, or
    // any seven letters and digits. "AB1234" passes by the first form and "ABC1D23" by the last.
    static const QRegularExpression formato(
        QStringLiteral("^([A-Z]{2,3}[0-9]{4}|[A-Z]{3,4}[0-9]{3}|[A-Z0-9]{7})$"));
    if (!formato.match(placa).hasMatch())
        return {TCampoReboqueMDFe::Placa,
                QString::fromUtf8("A placa do reboque \"%1\" não é válida: informe as 7 letras e "
                                  "números da placa, sem traço, como ABC1234 ou ABC1D23.")
                    .arg(placa)};
    // Whole kilograms, as the layout takes them (up to 999999).
    const auto quilos = [](const QString& texto) {
        // Comparing with the truncated value refuses fractions: 7500.5 truncates to 7500 and
        // fails. Zero and 999999 are both accepted.
        const auto v = platform::base::Currency::Parse(texto.trimmed());
        using platform::base::Currency;
        return v && *v == v->Truncate(0) && *v >= Currency() && *v <= Currency::FromInt(999999);
    };
    if (!quilos(Tara))
        return {TCampoReboqueMDFe::Tara,
                QString::fromUtf8("Informe a tara do reboque em KG (número inteiro).")};
    if (!quilos(CapacidadeKG))
        return {TCampoReboqueMDFe::CapacidadeKG,
                QString::fromUtf8("Informe a capacidade do reboque em KG (número inteiro).")};
    if (TipoCarroceria < 0)
        return {TCampoReboqueMDFe::TipoCarroceria,
                QString::fromUtf8("Informe o tipo de carroceria do reboque.")};
    return {};
}

// Answers an empty text for a good key, otherwise the message for the first check that fails. The
// checks run from the most specific to the general one, so the user reads the closest cause.
QString ConferirChaveDocumentoMDFe(const QString& Chave, bool NFe) {
    const QString chave = Chave.trimmed();
    const QString documento = NFe ? QStringLiteral("NF-e") : QStringLiteral("CT-e");
    const QString modelo = NFe ? QStringLiteral("55") : QStringLiteral("57");
    // The length comes first because the steps below take the first 43 characters, the model and
    // the last character by position.
    if (chave.size() != 44)
        return QString::fromUtf8("Informe a chave de acesso com 44 caracteres.");
    int digito = 0;
    // Stops here when no digit can be calculated from the first 43 characters or when the last one
    // is not a digit, as the comparison further down needs both.
    if (!dfe::util::CalcularDigitoChaveAcesso(chave.left(43), digito) || !chave.back().isDigit())
        return QString::fromUtf8("A chave de acesso %1 tem caracteres que uma chave não tem.")
            .arg(chave);
    // Characters 21 and 22 of the key hold the document model.
    const QString modeloChave = chave.mid(20, 2);
    if (modeloChave != modelo) {
        // Names the document kind for the models known here; any other model is shown by its
        // number alone.
        const QString deOutro = modeloChave == QLatin1String("57")   ? QStringLiteral(" (CT-e)")
                                : modeloChave == QLatin1String("55") ? QStringLiteral(" (NF-e)")
                                : modeloChave == QLatin1String("58") ? QStringLiteral(" (MDF-e)")
                                : modeloChave == QLatin1String("65") ? QStringLiteral(" (NFC-e)")
                                                                     : QString();
        return QString::fromUtf8(
                   "A chave de acesso %1 é de um documento modelo %2%3, não de uma %4 (modelo %5).")
            .arg(chave, modeloChave, deOutro, documento, modelo);
    }
    // Tested after the model, so a key of another document kind is reported as such even when its
    // check digit is wrong too.
    if (chave.back().digitValue() != digito)
        return QString::fromUtf8(
                   "A chave de acesso %1 não confere: o dígito verificador deveria ser %2. "
                   "Confira a chave digitada.")
            .arg(chave)
            .arg(digito);
    // Catches what the library's full validation still rejects once length, characters, model and
    // check digit have passed.
    if (!dfe::util::ValidarChaveAcesso(chave))
        return QString::fromUtf8(
                   "A chave de acesso %1 não é de uma %2 válida: confira a UF, o mês de emissão e "
                   "o CNPJ ou CPF do emitente que ela traz.")
            .arg(chave, documento);
    return {};
}

// The list is static, so the reference returned stays valid for the caller. The first of each pair
// is the code and the second the label.
const QList<QPair<int, QString>>& TiposUnidadeTransporteMDFe() {
    static const QList<QPair<int, QString>> tipos = {{0, QString::fromUtf8("Rodoviário tração")},
                                                     {1, QString::fromUtf8("Rodoviário reboque")},
                                                     {2, QStringLiteral("Navio")},
                                                     {3, QStringLiteral("Balsa")},
                                                     {4, QStringLiteral("Aeronave")},
                                                     {5, QString::fromUtf8("Vagão")},
                                                     {6, QStringLiteral("Outros")}};
    return tipos;
}

// These codes are separate from the transport ones: 3 is "Outros" here but "Balsa" there.
const QList<QPair<int, QString>>& TiposUnidadeCargaMDFe() {
    static const QList<QPair<int, QString>> tipos = {{0, QString::fromUtf8("Contêiner")},
                                                     {1, QStringLiteral("ULD")},
                                                     {2, QStringLiteral("Palete")},
                                                     {3, QStringLiteral("Outros")}};
    return tipos;
}

// The codes are those of TSeguroMDFe::Responsavel.
const QList<QPair<int, QString>>& ResponsaveisSeguroMDFe() {
    static const QList<QPair<int, QString>> tipos = {
        {0, QStringLiteral("Emitente do MDF-e")},
        {1, QString::fromUtf8("Contratante do serviço de transporte")}};
    return tipos;
}

}  // namespace transport
