/*
 * Adds up the product lines, then the service lines, and hands the finished sums to
 * CalcularTotalNota, which must therefore run last. IBS and CBS come from optional callbacks and
 * are summed as Currency; the other sums are doubles. Nothing is kept between calls.
 */
#include "invoicing/rules/core/totais_nota.h"

#include "invoicing/rules/core/calculo_item.h"

namespace invoicing {

TTotaisNotaCalculados CalcularTotalNota(const TEntradaTotalNota& e) {
    TTotaisNotaCalculados t;
    // The rate is a percentage: 1.5 on a base of 200 withholds 3, and a note without services
    // withholds 0.
    t.ValorIRRF = e.AliquotaIRRF / 100 * e.ServicosBaseISS;
    // The cast on the first operand carries the whole chain in long double, so the result is
    // narrowed to double just once, at the end.
    long double nota = static_cast<long double>(e.ServicosTotal) - t.ValorIRRF + e.TotalItens +
                       e.Frete + e.Seguro + e.Despesas + e.ValorST + e.ValorIPI +
                       e.ValorIPIDevolvido;
    // A negative amount is ignored, as subtracting it would raise the total.
    if (e.DeduzDesonerado && e.ICMSDesonerado > 0)
        nota -= e.ICMSDesonerado;
    t.ValorNota = static_cast<double>(nota);
    return t;
}

TTotaisFichaNFSaida SomarTotaisFichaNFSaida(const std::vector<TItemNFSaidaTotais>& itens,
                                            const std::vector<TServicoNFSaidaTotais>& servicos,
                                            const TParametrosTotaisNota& parametros) {
    const TArredondar r = FuncaoArredondar();
    TTotaisFichaNFSaida t;
    // Product amounts pass through here; the IBS/CBS sums do not, so they keep their fractions of
    // a cent.
    const auto somar = [&r](double& soma, Currency valor) { soma += r(2, valor.ToDouble()); };
    const auto somarRTC = [&t](const TValoresRTCItem& v) {
        t.BaseIBSCBS += v.Base;
        t.IBSUF += v.VlIbsUf;
        t.IBSMun += v.VlIbsMun;
        t.CBS += v.VlCbs;
    };
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const TItemNFSaidaTotais& it = itens[i];
        // Calling an empty std::function throws, so the test is needed; without a callback the
        // lines add nothing to IBS/CBS.
        if (parametros.PreviaItem)
            somarRTC(parametros.PreviaItem(i));
        // Value and weights come back already rounded with r, so they are added directly. For
        // quantity 2.5 at 3.333 the value is 8.33, from 8.3325.
        const TValoresItemQuantidade q = CalcularValoresItemQuantidade(
            r, it.NFSI_QUANTIDADE.ToDouble(), it.NFSI_VLRUNITARIO.ToDouble(),
            it.NFSI_VLRTOTAL.ToDouble(), it.NFSI_PESOLIQUIDO.ToDouble(),
            it.NFSI_PESOBRUTO.ToDouble());
        t.ValorProdutos += q.Valor;
        t.PesoLiquido += q.Segundo;
        t.PesoBruto += q.Terceiro;
        somar(t.BaseICMS, it.NFSI_VLRBASEICMS);
        somar(t.ValorICMS, it.NFSI_VLRICMS);
        // This stored line total enters the note total; ValorProdutos, worked out from the
        // quantity, does not.
        somar(t.TotalItens, it.NFSI_VLRTOTAL);
        somar(t.Desconto, it.NFSI_VLRDESCONTO);
        somar(t.Frete, it.NFSI_FRETE);
        somar(t.Seguro, it.NFSI_SEGURO);
        somar(t.Despesas, it.NFSI_DESPESAS);
        somar(t.BaseST, it.NFSI_ST_VLRBASEICMS);
        somar(t.ValorST, it.NFSI_ST_VLRICMS);
        somar(t.ValorIPI, it.NFSI_IPI_VLRIMPOSTO);
        somar(t.ValorIPIDevolvido, it.NFSI_IPI_VDEVOL);
        somar(t.ValorPIS, it.NFSI_PIS_VLRIMPOSTO);
        somar(t.ValorCOFINS, it.NFSI_COFINS_VLRIMPOSTO);
        somar(t.CreditoSN, it.NFSI_SN_VLRCREDITO);
        somar(t.ValorII, it.NFSI_II_VLIMPOSTO);
        somar(t.ICMSDesonerado, it.NFSI_VICMSDESON);
        somar(t.ValorFCP, it.NFSI_V_FCP_UF_DEST);
        somar(t.ICMSUFDestino, it.NFSI_V_ICMS_UF_DEST);
        somar(t.ICMSUFRemetente, it.NFSI_V_ICMS_UF_REMET);
    }
    for (std::size_t i = 0; i < servicos.size(); ++i) {
        const TServicoNFSaidaTotais& s = servicos[i];
        t.ServicosTotal += s.NFSS_VLTOTAL.ToDouble();
        t.ServicosBaseISS += s.NFSS_ISSQN_VLBC.ToDouble();
        t.ServicosISS += s.NFSS_ISSQN_VLIMPOSTO.ToDouble();
        t.ServicosPIS += s.NFSS_PIS_VLIMPOSTO.ToDouble();
        t.ServicosCOFINS += s.NFSS_COFINS_VLIMPOSTO.ToDouble();
        // The index restarts at 0 for services; it does not continue from the products.
        if (parametros.RTCServico)
            somarRTC(parametros.RTCServico(i));
    }
    // Only the parts of the note total are copied; Desconto, ValorICMS and the service taxes are
    // reported in t but do not change ValorNota.
    TEntradaTotalNota e;
    e.ServicosTotal = t.ServicosTotal;
    e.ServicosBaseISS = t.ServicosBaseISS;
    e.TotalItens = t.TotalItens;
    e.Frete = t.Frete;
    e.Seguro = t.Seguro;
    e.Despesas = t.Despesas;
    e.ValorST = t.ValorST;
    e.ValorIPI = t.ValorIPI;
    e.ValorIPIDevolvido = t.ValorIPIDevolvido;
    e.ICMSDesonerado = t.ICMSDesonerado;
    e.DeduzDesonerado = parametros.DeduzDesonerado;
    e.AliquotaIRRF = parametros.AliquotaIRRF;
    const TTotaisNotaCalculados total = CalcularTotalNota(e);
    t.ValorIRRF = total.ValorIRRF;
    t.ValorNota = total.ValorNota;
    t.NFeConfigurada = parametros.NFeConfigurada;
    return t;
}

}  // namespace invoicing
