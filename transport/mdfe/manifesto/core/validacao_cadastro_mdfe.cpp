/*
 * Checks typed manifest data and answers with texts for the user, where an empty answer means
 * nothing is wrong. The checks hold no state and touch neither window nor database, so they can
 * run in any order and as often as needed. The CIOT check goes from presence to shape to check
 * digits, passing a CNPJ on to ValidarCNPJGeradorCIOT and leaving the check digits to the
 * platform's validators.
 */
#include "transport/mdfe/manifesto/core/validacao_cadastro_mdfe.h"

#include "platform/fxutil/cpf_cnpj.h"

namespace transport {

QStringList PendenciasGravacaoMDFe(const TFaltasGravacaoMDFe& f) {
    // A true flag means the item is missing. The order of these rows is the order of the answer,
    // so a new flag needs its row in the right place.
    const std::pair<bool, const char*> itens[] = {
        {f.LocalCarregamento, "Informe o local de carregamento."},
        {f.LocalDescarregamento, "Informe o local de descarregamento."},
        {f.UFDescarregamento, "Informe a UF de descarregamento."},
        {f.TipoCarroceria, "Informe o tipo de carroceria do veículo."},
        {f.Placa, "Informe a placa do veículo."},
        {f.Tara, "Informe a tara do veículo."},
        {f.UFVeiculo, "Informe a UF do veículo."},
        {f.TipoRodado, "Informe o tipo de rodado do veículo."},
        {f.Condutor, "Informe o condutor."},
    };
    QStringList pendencias;
    for (const auto& [falta, texto] : itens)
        if (falta)
            pendencias << QString::fromUtf8(texto);
    return pendencias;
}

QString PendenciasValePedagio(const QString& CNPJFornecedor, const QString& NumeroComprovante,
                              platform::base::Currency Valor) {
    QString r;
    if (CNPJFornecedor.trimmed().isEmpty())
        r += QStringLiteral("\r\nCNPJ do fornecedor");
    if (NumeroComprovante.trimmed().isEmpty())
        r += QString::fromUtf8("\r\nNúmero do comprovante");
    // A default Currency is zero, so a zero amount counts as not given; a negative one passes
    // here.
    if (Valor == platform::base::Currency())
        r += QStringLiteral("\r\nValor");
    return r.trimmed();
}

bool TemDigitosMDFe(const QString& Texto, int Tamanho) {
    if (Texto.size() != Tamanho)
        return false;
    // Compares with '0' to '9' because QChar::isDigit would also accept the digits of other
    // scripts.
    for (QChar c : Texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString ValidarCIOTInformado(const QString& Codigo, const QString& Documento, bool DocumentoCPF) {
    if (Codigo.isEmpty() && Documento.isEmpty())
        return QString::fromUtf8("Informe o código CIOT e o CPF ou CNPJ de quem o gerou.");
    if (Codigo.isEmpty())
        return QString::fromUtf8("Informe o código CIOT.");
    if (Documento.isEmpty())
        return QString::fromUtf8("Informe o CPF ou CNPJ de quem gerou o CIOT.");
    if (!TemDigitosMDFe(Codigo, 12))
        return QString::fromUtf8("Informe o código CIOT com 12 dígitos.");
    if (DocumentoCPF) {
        if (!TemDigitosMDFe(Documento, 11))
            return QString::fromUtf8("Informe o CPF de quem gerou o CIOT com 11 dígitos.");
        // The shape holds: the check digits too.
        return platform::fxutil::ValidarCPF(Documento);
    }
    return ValidarCNPJGeradorCIOT(Documento);
}

QString ValidarCNPJGeradorCIOT(const QString& Documento) {
    // The last two positions are tested first, so "12abc34500019x" gets this text and not the one
    // about letters.
    if (Documento.size() != 14 || !TemDigitosMDFe(Documento.right(2), 2))
        return QString::fromUtf8(
            "Informe o CNPJ de quem gerou o CIOT com 14 posições e dois dígitos verificadores.");
    // Lower-case letters are refused, not converted; the caller must pass capitals.
    for (QChar c : Documento.left(12))
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return QString::fromUtf8(
                "Informe apenas letras e números no CNPJ de quem gerou o CIOT.");
    return platform::fxutil::ValidarCNPJ(Documento);
}

QString NormalizarPlacaMDFe(const QString& Placa) {
    // Spaces inside the plate stay: "abc 1234" becomes "ABC 1234", which differs from "ABC1234".
    return Placa.trimmed().remove(QLatin1Char('-')).toUpper();
}

}  // namespace transport
