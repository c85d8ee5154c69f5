/*
 * Answers questions about outgoing notes from its arguments alone and keeps no state between
 * calls. The lot check leaves to the tax module which statuses are final rejections. The CFOP
 * predicates feed both the stock rule and the classification, which ValidarEntregaFutura turns
 * into the first message that applies. The MEI checks stand apart and work on the CSOSN and CFOP
 * numbers only.
 */
#include "invoicing/rules/core/regras_nfsaida.h"

#include <algorithm>
#include <array>

#include "tax/rejeicaonfe/core/rejeicao_nfe.h"

namespace invoicing {

bool StatusRejeicaoSefaz(int status) {
    return tax::RejeicaoDefinitivaNFe(status);
}

bool LoteAguardaConferencia(const QString& lote, int status, bool possuiStatus) {
    // A lot of blanks alone counts as no lot, whatever the status says.
    if (lote.trimmed().isEmpty())
        return false;
    // Tested before the status is used, since the number in status means nothing without
    // possuiStatus.
    if (!possuiStatus)
        return true;
    return !StatusRejeicaoSefaz(status);
}

bool CFOPSimplesFaturamento(int cfop) {
    return cfop == 5922 || cfop == 6922;
}

bool CFOPRemessaEntregaFutura(int cfop) {
    return cfop == 5116 || cfop == 5117 || cfop == 6116 || cfop == 6117;
}

bool CFOPMovimentaEstoqueFechamento(int cfop, bool movimentaEstoque) {
    return movimentaEstoque && !CFOPSimplesFaturamento(cfop);
}

QString TipoLancamentoCaixaNFSaida(const QString& tipo, const QString& finalidade, bool estorno) {
    const bool devolucaoEntrada = tipo == QLatin1String("E") && finalidade == QLatin1String("D");
    // Equal flags give "C", different ones "D". An E/D note compares false with true and gives
    // "D"; its reversal compares true with true and gives "C".
    return estorno == devolucaoEntrada ? QStringLiteral("C") : QStringLiteral("D");
}

bool DevolucaoConsumidorMG(const QString& uf, const QString& tipo, const QString& finalidade,
                           int modeloReferencia) {
    return uf == QLatin1String("MG") && tipo == QLatin1String("E") &&
           finalidade == QLatin1String("D") && modeloReferencia == 65;
}

TClassificacaoCFOPsEntregaFutura ClassificarCFOPsEntregaFutura(const std::vector<int>& cfops) {
    TClassificacaoCFOPsEntregaFutura c;
    for (const int cfop : cfops) {
        if (CFOPSimplesFaturamento(cfop))
            c.SimplesFaturamento = true;
        else if (CFOPRemessaEntregaFutura(cfop))
            c.Remessa = true;
        else
            c.Outros = true;
    }
    return c;
}

QString ValidarEntregaFutura(const QString& tipo, const QString& finalidade,
                             const std::vector<int>& cfops, bool geraCobranca,
                             int quantidadeReferencias) {
    const TClassificacaoCFOPsEntregaFutura c = ClassificarCFOPsEntregaFutura(cfops);
    // An empty list, or one with other CFOPs only, leaves here, so the rules below never touch
    // ordinary notes.
    if (!c.SimplesFaturamento && !c.Remessa)
        return QString();
    if (tipo != QLatin1String("S") || finalidade != QLatin1String("N"))
        return QStringLiteral(
            "Faturamento e remessa de entrega futura exigem nota de saida com finalidade "
            "Normal.");
    // A future delivery CFOP is certain by now, so Outros alone proves a mix, such as 6922 with
    // 5102.
    if ((c.SimplesFaturamento && c.Remessa) || c.Outros)
        return QStringLiteral(
            "Separe os itens de simples faturamento e de remessa para entrega futura em notas "
            "proprias.");
    // Only the count is checked: zero and two references both fail.
    if (c.Remessa && quantidadeReferencias != 1)
        return QStringLiteral(
            "A remessa para entrega futura exige a referencia a uma NF-e de simples "
            "faturamento.");
    if (c.Remessa && geraCobranca)
        return QStringLiteral(
            "A remessa de entrega futura não gera nova cobrança. Desmarque Inserir no Caixa e "
            "Pagamento a prazo e remova parcelas e pagamentos.");
    return QString();
}

bool CSOSNPermitidoMEI(int csosn) {
    return csosn == 102 || csosn == 300 || csosn == 400 || csosn == 900;
}

bool CFOPPermitidoMEI(int csosn, int cfop) {
    // The size must match the list: with fewer values the rest would be zeros, and CFOP 0 would be
    // found.
    static constexpr std::array<int, 32> cfops900 = {
        1202, 1501, 1503, 1504, 1505, 1506, 1553, 1904, 2202, 2501, 2503,
        2504, 2505, 2506, 2553, 2904, 5202, 5501, 5502, 5504, 5505, 5551,
        5904, 5933, 6202, 6501, 6502, 6504, 6505, 6551, 6904, 6933};
    switch (csosn) {
        case 102:
            return cfop == 5102 || cfop == 6102;
        case 300:
        case 400:
            return true;
        case 900:
            return std::find(cfops900.begin(), cfops900.end(), cfop) != cfops900.end();
        // A CSOSN added to CSOSNPermitidoMEI needs a case here too, or all its CFOPs are refused.
        default:
            return false;
    }
}

}  // namespace invoicing
