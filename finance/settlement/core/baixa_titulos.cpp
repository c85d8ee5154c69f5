/*
 * Checks a settlement request before it reaches the repository, turns a comma-separated selection
 * of title codes into a list and back, and splits an amount over titles to the cent. A request
 * passes through the selection check, the field checks and the difference check in that order, and
 * the first failure throws, so Liquidar runs only when all pass. The functions keep no state of
 * their own; the split's running sum belongs to its caller.
 */
#include "finance/settlement/core/baixa_titulos.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <QSet>
#include <QStringList>

namespace finance {

using platform::base::Currency;

// Collects every invalid field instead of stopping at the first. The order of the checks matters,
// because ValidarSolicitacaoBaixa reports only the first entry.
QVector<TCampoInvalidoBaixa> ValidarDadosBaixa(const TBaixaTitulos& b) {
    using C = TCampoInvalidoBaixa;
    QVector<C> r;
    const Currency zero;
    if (b.Receber && b.ValorTotal <= zero)
        r.append(C::cibTotal);
    if (b.Receber && b.Diferenca > zero)
        r.append(C::cibExcesso);
    if (b.Valor <= zero)
        r.append(C::cibValor);
    if (!b.DataPagamento.isValid())
        r.append(C::cibData);
    if (b.Natureza < 1)
        r.append(C::cibNatureza);
    if (b.Historico.trimmed().isEmpty())
        r.append(C::cibHistorico);
    if (b.ContaObrigatoria && b.ContaBanco < 1)
        r.append(C::cibConta);
    return r;
}

QString MensagemCampoInvalidoBaixa(TCampoInvalidoBaixa c) {
    switch (c) {
        case TCampoInvalidoBaixa::cibTotal:
            return QString::fromUtf8("O valor total é inválido.");
        case TCampoInvalidoBaixa::cibExcesso:
            return QString::fromUtf8(
                "O valor informado para recebimento é maior que o valor total.");
        case TCampoInvalidoBaixa::cibValor:
            return QString::fromUtf8("Informe o valor pago.");
        case TCampoInvalidoBaixa::cibData:
            return QString::fromUtf8("Informe a data de pagamento.");
        case TCampoInvalidoBaixa::cibNatureza:
            return QString::fromUtf8("Informe a natureza do lançamento.");
        case TCampoInvalidoBaixa::cibHistorico:
            return QString::fromUtf8("Informe o histórico.");
        case TCampoInvalidoBaixa::cibConta:
            return QString::fromUtf8("Selecione a conta de banco.");
    }
    return {};
}

// Blank text gives an empty list, but an empty piece fails to parse, so "1,,2" throws, as do zero,
// negative and repeated codes; " 5, 8 " gives 5 and 8.
QVector<std::int64_t> LerSelecaoTitulos(const QString& Texto) {
    QVector<std::int64_t> codigos;
    const QString texto = Texto.trimmed();
    if (texto.isEmpty())
        return codigos;
    QSet<std::int64_t> vistos;
    for (const QString& pedaco : texto.split(QLatin1Char(','))) {
        bool ok = false;
        const qlonglong codigo = pedaco.trimmed().toLongLong(&ok);
        if (!ok || codigo <= 0 || vistos.contains(codigo))
            throw framework::EArgumentException(kMsgSelecaoInvalida);
        vistos.insert(codigo);
        codigos.append(codigo);
    }
    return codigos;
}

QString JuntarCodigos(const QVector<std::int64_t>& Codigos) {
    QStringList partes;
    for (std::int64_t c : Codigos)
        partes.append(QString::number(c));
    return partes.join(QLatin1Char(','));
}

// Acumulado must start at zero for each Montante and be passed on from title to title, with Ultimo
// set on the final call, which takes whatever rounding left. Splitting 100.00 over three titles of
// 1.00 (Total 3.00) gives 33.33, 33.33 and 33.34.
Currency RatearValor(Currency& Acumulado, bool Ultimo, Currency Total, Currency ValorTitulo,
                     Currency Montante) {
    if (Montante <= Currency())
        return {};
    Currency parte;
    if (Ultimo) {
        parte = Montante - Acumulado;
    } else if (Total.Raw() != 0) {
        // Montante x Valor / Total in ten-thousandths, to cents: exactly, half to even.
        const __int128 numerador = static_cast<__int128>(Montante.Raw()) * ValorTitulo.Raw();
        const __int128 divisor = static_cast<__int128>(Total.Raw()) * 100;
        const bool negativo = (numerador < 0) != (divisor < 0);
        // Rounding works on magnitudes and the sign returns at the end, so 2.5 cents becomes 2,
        // 3.5 becomes 4 and -2.5 becomes -2.
        const __int128 n = numerador < 0 ? -numerador : numerador;
        const __int128 d = divisor < 0 ? -divisor : divisor;
        __int128 centavos = n / d;
        const __int128 resto = n % d;
        if (2 * resto > d || (2 * resto == d && (centavos % 2) != 0))
            ++centavos;
        parte =
            Currency::FromRaw(static_cast<std::int64_t>((negativo ? -centavos : centavos) * 100));
    }
    Acumulado = Acumulado + parte;
    return parte;
}

void ValidarSolicitacaoBaixa(IRepositorioBaixaTitulos& Repositorio, const TBaixaTitulos& b) {
    // Cheques alone are enough; titles may be empty then.
    if (b.Titulos.isEmpty() && b.Cheques.isEmpty())
        throw framework::EArgumentException(kMsgSelecioneTitulosBaixa);
    const QVector<TCampoInvalidoBaixa> invalidos = ValidarDadosBaixa(b);
    if (!invalidos.isEmpty())
        throw framework::EArgumentException(MensagemCampoInvalidoBaixa(invalidos.first()));
    if (b.LancarDiferenca && (b.Cliente < 1 || !b.VencimentoDiferenca.isValid()))
        throw framework::EArgumentException(kMsgClienteVencimentoDiferenca);
    Repositorio.Liquidar(b);
}

}  // namespace finance
