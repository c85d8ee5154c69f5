/*
 * Splits the values of an origin document over the part being returned and picks the CFOP for that
 * return. Earlier returns are first charged to the origin lines by ConsumirSaldoDevolucao, which
 * raises JaDevolvida; SelecionarItemDevolucao then checks a quantity against the balance left and
 * computes the shares. That order matters, since a selection made first would see a balance that
 * is too high. The CFOP functions hold no state and work from codes and states alone.
 */
#include "invoicing/rules/core/devolucao.h"

#include <cmath>

namespace invoicing {

namespace {

// Two decimals, halves away from zero.
Currency DuasCasas(long double valor) {
    // Rounds to whole cents, then times 100 gives raw units of 0.0001: 0.005 becomes 1 cent, raw
    // 100.
    return Currency::FromRaw(static_cast<std::int64_t>(std::llround(valor * 100.0L)) * 100);
}

long double Valor(Currency c) {
    return static_cast<long double>(c.Raw()) / Currency::kScale;
}

}  // namespace

Currency SaldoItemOrigem(const TItemOrigemDevolucao& item) {
    const Currency saldo = item.Quantidade - item.JaDevolvida;
    return saldo < Currency() ? Currency() : saldo;
}

bool QuantidadeDevolucaoValida(const TItemOrigemDevolucao& item, Currency quantidade) {
    // The balance is never negative, so a line returned in full refuses every quantity.
    return quantidade > Currency() && quantidade <= SaldoItemOrigem(item);
}

Currency ConsumirSaldoDevolucao(std::vector<TItemOrigemDevolucao>& itens, int produto,
                                const QString& unidade, int linhaOrigem, Currency quantidade) {
    Currency resta = quantidade;
    const QString u = unidade.trimmed();
    for (TItemOrigemDevolucao& item : itens) {
        if (resta <= Currency())
            break;
        // A linhaOrigem of 0 or less lets any line of the product and unit take part.
        if ((linhaOrigem >= 1 && item.Numero != linhaOrigem) || item.Produto != produto ||
            item.Unidade.trimmed().compare(u, Qt::CaseInsensitive) != 0)
            continue;
        const Currency saldo = SaldoItemOrigem(item);
        // A spent line has a balance of 0 and takes nothing, so the rest passes to the next: 12
        // over balances of 10 and 5 takes 10 and 2.
        const Currency parte = resta < saldo ? resta : saldo;
        item.JaDevolvida += parte;
        resta -= parte;
    }
    return resta;
}

void SelecionarItemDevolucao(const TItemOrigemDevolucao& origem,
                             TItemSelecionadoDevolucao& selecionado, Currency quantidade) {
    // Checked before anything is written, so a refusal leaves selecionado as it was.
    if (!QuantidadeDevolucaoValida(origem, quantidade))
        throw EDevolucao(QStringLiteral("O item %1 tem saldo de %2. Informe uma quantidade maior "
                                        "que zero e dentro desse saldo.")
                             .arg(origem.Numero)
                             .arg(SaldoItemOrigem(origem).ToString(2)));
    selecionado = TItemSelecionadoDevolucao();
    selecionado.Origem = origem;
    selecionado.Quantidade = quantidade;
    const long double r = Valor(quantidade) / Valor(origem.Quantidade);
    selecionado.Desconto = DuasCasas(r * Valor(origem.Desconto));
    selecionado.Frete = DuasCasas(r * Valor(origem.Frete));
    selecionado.Seguro = DuasCasas(r * Valor(origem.Seguro));
    selecionado.Despesas = DuasCasas(r * Valor(origem.Despesas));
    // Subtracts the discount already rounded, so the stored fields agree to the cent: 1 × 10.00 −
    // 0.33 = 9.67.
    selecionado.TotalProdutos =
        DuasCasas(Valor(quantidade) * origem.Unitario - Valor(selecionado.Desconto));
}

Currency TotalItemSelecionado(const TItemSelecionadoDevolucao& item) {
    // The discount is left out because TotalProdutos is already net of it.
    return item.TotalProdutos + item.Frete + item.Seguro + item.Despesas;
}

QString ColunaCFOPOperacao(bool saida, const QString& ufEmitente, const QString& ufDestino,
                           bool devolucao) {
    static const char* const colunas[] = {"CFOP_ENT_DE", "CFOP_ENT_FE", "CFOP_ENT_EX",
                                          "CFOP_SAI_DE", "CFOP_SAI_FE", "CFOP_SAI_EX",
                                          "CFOP_DEV_DE", "CFOP_DEV_FE", "CFOP_DEV_EX"};
    const QString destino = ufDestino.trimmed();
    int classe = 1;
    // Tested before "EX", so equal states give class 0 whatever their text.
    if (ufEmitente.trimmed().compare(destino, Qt::CaseInsensitive) == 0)
        classe = 0;
    else if (destino.compare(QLatin1String("EX"), Qt::CaseInsensitive) == 0)
        classe = 2;
    // A return takes its own row whatever saida says: a return to "EX" is 2 * 3 + 2 = 8,
    // CFOP_DEV_EX.
    const int linha = devolucao ? 2 : (saida ? 1 : 0);
    return QString::fromLatin1(colunas[linha * 3 + classe]);
}

bool CFOPTextoValido(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok && v > 0;
}

int SufixoCFOPDevolucao(bool saida, int cfop) {
    if (!saida) {
        switch (cfop) {
            case 5101:
            case 6101:
                return 201;
            case 5102:
            case 6102:
                return 202;
            case 5401:
            case 6401:
                return 410;
            case 5405:
            case 6404:
                return 411;
            default:
                return 0;
        }
    }
    // A return that leaves comes from an entry of group 1 or 2; other origins have no default.
    if (cfop < 1000 || cfop > 2999)
        return 0;
    switch (cfop % 1000) {
        case 101:
            return 201;
        case 102:
            return 202;
        case 401:
            return 410;
        case 403:
            return 411;
        default:
            return 0;
    }
}

int ResolverCFOPDevolucao(bool saida, int cfopOrigem, int cfopConfigurado, int classeDestino) {
    if (classeDestino >= 3 || classeDestino < 0)
        throw EDevolucao(QStringLiteral("Destino da devolucao invalido."));
    // Entries get 1, 2 or 3 and exits 5, 6 or 7, by destination class.
    const int digito = classeDestino + (saida ? 5 : 1);
    if (cfopConfigurado == 0) {
        if (classeDestino == 2)
            return 0;
        const int sufixo = SufixoCFOPDevolucao(saida, cfopOrigem);
        return sufixo == 0 ? 0 : digito * 1000 + sufixo;
    }
    // A configured code that does not fit is refused, not replaced by the default: 5202 for a
    // same-state entry starts with 5 where 1 is needed.
    if (cfopConfigurado >= 1000 && cfopConfigurado <= 7999 && cfopConfigurado / 1000 == digito)
        return cfopConfigurado;
    throw EDevolucao(QStringLiteral(
        "O de/para de CFOP da devolucao e incompativel com entrada/saida ou destino."));
}

}  // namespace invoicing
