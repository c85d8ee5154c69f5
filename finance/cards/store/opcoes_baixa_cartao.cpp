/*
 * Builds the choices of the card liquidation: the natures are walked once into a filtered list,
 * then the saved positions are checked against the finished lists.
 */
#include "finance/cards/store/opcoes_baixa_cartao.h"

#include "finance/settlement/store/baixa_titulos_firedac.h"

namespace finance {

void PrepararNaturezasContas(TNaturezasContasCartao& d, int PosicaoNatureza, int PosicaoConta) {
    CarregarNaturezasContasBaixa(d.Naturezas, d.Contas, false, true);
    d.Itens.clear();
    for (bool ha = d.Naturezas.First(); ha && !d.Naturezas.Eof(); ha = d.Naturezas.Next()) {
        const int codigo = d.Naturezas.Value(QStringLiteral("NTL_IDNATLANCAMENTO")).toInt();
        const QString descricao =
            d.Naturezas.Value(QStringLiteral("NTL_DESCRICAO")).toString().trimmed();
        if (codigo > 0 && !descricao.isEmpty())
            d.Itens.append({codigo, descricao});
    }
    d.Naturezas.First();
    // The position counts within Itens, not Naturezas, so Itens must be complete: with 3 items, 2
    // is kept and 3 gives -1.
    d.Natureza = PosicaoNatureza >= 0 && PosicaoNatureza < d.Itens.size() ? PosicaoNatureza : -1;
    d.Conta = PosicaoConta >= 0 && PosicaoConta < d.Contas.RecordCount() ? PosicaoConta : -1;
}

}  // namespace finance
