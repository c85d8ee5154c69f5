/*
 * Checks the condominium data of an RPS and reports the first problem as a message, with an empty
 * text for success. ValidarCondominioDPS goes through the municipality, units, due date and list
 * sizes, then passes the charges and the discounts to one helper each. The helpers check every
 * entry before comparing sums with the RPS values. Sums are compared exactly, with no tolerance.
 */
#include "nfse/rps/core/condominio_nfse.h"

#include "nfse/rps/core/operacao_imobiliaria.h"
#include "platform/base/erro.h"
#include "platform/fxutil/texto.h"

#include <QMap>
#include <QStringList>

namespace nfse {
namespace {

// The length matters as well as the digits: "36" and "0036" are both refused although their number
// is in range.
bool TresDigitos(const QString& tipo) {
    return tipo.size() == 3 && platform::fxutil::ApenasDigitos(tipo);
}

QString ValidarCobrancas(const TDadosCondominioDPS& c, Currency valorServicos) {
    static const QStringList tipos = {"01", "02", "03", "04", "05", "99"};
    Currency total;
    for (const TCobrancaCondominialDPS& cobranca : c.Cobrancas) {
        // Trimmed once here, because the list lookup and the comparison with "99" need the bare
        // code.
        const QString tipo = cobranca.Parcela.Tipo.trimmed();
        // Only type "99" takes a description; under the other types a filled one is refused too.
        if (!tipos.contains(tipo) ||
            !DescricaoParcelaValida(cobranca.Parcela, tipo == QLatin1String("99")) ||
            cobranca.Parcela.Valor <= Currency())
            return QStringLiteral("Confira o tipo, a descricao e o valor da cobranca condominial.");
        if (cobranca.Detalhes.size() > 20)
            return QStringLiteral("Informe ate 20 detalhes por cobranca condominial.");
        // Starts from zero for each charge, since details are matched against their own charge.
        Currency detalhes;
        for (const TParcelaCondominialDPS& detalhe : cobranca.Detalhes) {
            // The detail type goes in untrimmed because the called function trims it.
            if (!DetalheCondominialPermitido(tipo, detalhe.Tipo) ||
                !DescricaoParcelaValida(detalhe, detalhe.Tipo.trimmed() == QLatin1String("999")) ||
                detalhe.Valor <= Currency())
                return QStringLiteral(
                    "Confira o tipo, a descricao e o valor do detalhe da cobranca condominial.");
            detalhes += detalhe.Valor;
        }
        // Details are optional: without them there is no sum to match.
        if (!cobranca.Detalhes.empty() && detalhes != cobranca.Parcela.Valor)
            return QStringLiteral(
                "A soma dos detalhes deve corresponder ao valor da cobranca condominial.");
        // Only the charge's own value is added; its details are a breakdown of it and would count
        // twice.
        total += cobranca.Parcela.Valor;
    }
    if (total != valorServicos)
        return QStringLiteral(
            "A soma das cobrancas condominiais deve corresponder ao valor da operacao.");
    return {};
}

// Adds up the discounts by type: "1" must equal the unconditioned discount and "2" the conditioned
// one.
QString ValidarDescontos(const TDadosCondominioDPS& c, Currency condicionado,
                         Currency incondicionado) {
    Currency tipo1;
    Currency tipo2;
    for (const TParcelaCondominialDPS& desconto : c.Descontos) {
        // A description is required for both types, and this is checked before the type.
        if (!DescricaoParcelaValida(desconto, true) || desconto.Valor <= Currency())
            return QStringLiteral("Informe a descricao e o valor do desconto condominial.");
        const QString tipo = desconto.Tipo.trimmed();
        if (tipo == QLatin1String("1"))
            tipo1 += desconto.Valor;
        else if (tipo == QLatin1String("2"))
            tipo2 += desconto.Valor;
        else
            return QStringLiteral("Informe o tipo do desconto condominial.");
    }
    // With no discounts both sums are zero, so the list may be empty only when the RPS has none
    // either.
    if (tipo1 != incondicionado || tipo2 != condicionado)
        return QStringLiteral(
            "Os descontos condominiais devem corresponder aos descontos da operacao.");
    return {};
}

}  // namespace

bool DetalheCondominialPermitido(const QString& ATipoCobranca, const QString& ATipoDetalhe) {
    static const QMap<QString, QStringList> permitidos = {
        {"01", {"001", "002", "003", "004", "005", "006", "018", "035", "036"}},
        {"02", {"007", "008", "009", "010", "011", "012", "013", "014", "017", "018",
                "019", "023", "025", "026", "027", "029", "031", "032", "033", "034"}},
        {"03", {"018", "028"}},
        {"04", {"015", "016", "020", "021", "022", "024"}},
        {"05", {"018", "030"}},
    };
    const QString cobranca = ATipoCobranca.trimmed();
    const QString detalhe = ATipoDetalhe.trimmed();
    // Comes before any look at the charge type, so even an unknown one gets true here;
    // ValidarCobrancas checks the charge type itself.
    if (detalhe == QLatin1String("999"))
        return true;
    // "99" has no row in the table: it accepts the whole range "001" to "036".
    if (cobranca == QLatin1String("99")) {
        if (!TresDigitos(detalhe))
            return false;
        const int numero = detalhe.toInt();
        return numero >= 1 && numero <= 36;
    }
    // An unknown charge type yields an empty list, hence false.
    return permitidos.value(cobranca).contains(detalhe);
}

bool DescricaoParcelaValida(const TParcelaCondominialDPS& AParcela, bool AExigeDescricao) {
    const QString descricao = AParcela.Descricao.trimmed();
    // The inequality accepts filled when required and empty when not. Outer spaces do not count
    // towards the 150.
    return descricao.size() <= 150 && descricao.isEmpty() != AExigeDescricao;
}

QString ValidarCondominioDPS(const TDadosCondominioDPS& ACondominio, Currency ADescontoCondicionado,
                             Currency ADescontoIncondicionado, Currency AValorServicos) {
    const TDadosCondominioDPS& c = ACondominio;
    // Accepts only numbers of seven digits, so an unset 0 is refused.
    if (c.MunicipioImovel < 1000000 || c.MunicipioImovel > 9999999)
        return QStringLiteral("Informe o municipio do imovel do condominio.");
    if (c.Unidades.empty() || c.Unidades.size() > 99)
        return QStringLiteral("Informe de 1 a 99 unidades imobiliarias do condominio.");
    for (const TUnidadeImobiliariaNFSe& unidade : c.Unidades) {
        if (!unidade.Ajustes.empty())
            return QStringLiteral("A unidade condominial nao admite ajustes de locacao.");
        // ValidarUnidadeImobiliaria reports by exception; its text becomes the returned message,
        // like the other faults.
        try {
            ValidarUnidadeImobiliaria(unidade);
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
    }
    if (c.Vencimento <= 0)
        return QStringLiteral("Informe o vencimento original das cobrancas condominiais.");
    if (c.Cobrancas.empty() || c.Cobrancas.size() > 20)
        return QStringLiteral("Informe de 1 a 20 cobrancas condominiais.");
    // Tested before the charges are examined, so too many discounts are reported ahead of a bad
    // charge.
    if (c.Descontos.size() > 10)
        return QStringLiteral("Informe ate 10 descontos condominiais.");
    const QString cobrancas = ValidarCobrancas(c, AValorServicos);
    if (!cobrancas.isEmpty())
        return cobrancas;
    // Conditioned first, then unconditioned, as ValidarDescontos expects; both are Currency, so a
    // swap would compile.
    return ValidarDescontos(c, ADescontoCondicionado, ADescontoIncondicionado);
}

}  // namespace nfse
