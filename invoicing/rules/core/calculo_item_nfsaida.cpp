/*
 * Recomputes the taxes of a note line in place, each step reading row fields that earlier steps
 * have just written. IPI must come before the ICMS base, ICMS before PIS and COFINS, and the
 * IBS/CBS preview last, so it receives the finished row. Recalcular is the guarded entry for
 * change events, while AplicarCalculo does the work directly. The arithmetic is left to the free
 * line functions; this class decides which results apply and which fields are kept, cleared or
 * overwritten.
 */
#include "invoicing/rules/core/calculo_item_nfsaida.h"

#include <QScopeGuard>

#include "invoicing/rules/core/calculo_item.h"

namespace invoicing {

namespace {

double D(Currency c) {
    return c.ToDouble();
}

// Results already rounded to 2 decimals pass through here as well, but the interstate shares
// arrive unrounded and get their only rounding in this conversion.
Currency C(long double v) {
    return Currency::FromDoubleBankers(static_cast<double>(v));
}

// A situation code shown in a selector, as a number; `seNaoNumero` when it is none.
int CodigoSituacao(const QString& texto, int seNaoNumero) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // The fallback must not be a code the caller treats as taxed. IPI passes -1 because 0 (the
    // text "00") is taxed there; PIS and COFINS can pass 0 because 0 is not in their list.
    return ok ? n : seNaoNumero;
}

}  // namespace

TCalculoItemNFSaida::TCalculoItemNFSaida(TContextoCalculoItem contexto,
                                         TServicosCalculoItem servicos)
    : contexto_(std::move(contexto)), servicos_(std::move(servicos)) {
    // Step 10 calls this without testing it, so it must be set. Passing a fixed date makes the
    // year-dependent sharing repeatable.
    if (!servicos_.Hoje)
        servicos_.Hoje = [] { return QDate::currentDate(); };
}

void TCalculoItemNFSaida::Recalcular(TItemNFSaidaCalculo& item, bool forcarRTC) {
    if (calculando_)
        return;
    calculando_ = true;
    // Set up before the calculation starts, since a lookup may raise; a flag left true would turn
    // every later call into a no-op.
    const auto limpar = qScopeGuard([this] { calculando_ = false; });
    AplicarCalculo(item, forcarRTC);
}

void TCalculoItemNFSaida::AplicarCalculo(TItemNFSaidaCalculo& it, bool forcarRTC) {
    const TArredondar r = FuncaoArredondar();
    const TContextoCalculoItem& cx = contexto_;
    if (cx.EmEdicao) {
        // 1. Hidden tabs clear their values.
        if (!cx.PartilhaVisivel) {
            // Clearing the sharing percentage also makes step 10 skip, so the zeros written here
            // stay.
            it.NFSI_V_BC_UF_DEST = it.NFSI_P_ICMS_UF_DEST = it.NFSI_V_ICMS_UF_DEST = Currency();
            it.NFSI_P_ICMS_INTER_PART = it.NFSI_P_ICMS_INTER = it.NFSI_V_ICMS_UF_REMET = Currency();
            it.NFSI_P_FCP_UF_DEST = it.NFSI_V_FCP_UF_DEST = Currency();
        }
        if (!cx.IIVisivel) {
            it.NFSI_II_VLBASECALCULO = it.NFSI_II_VLDESPESAS = Currency();
            it.NFSI_II_VLIMPOSTO = it.NFSI_II_VLIOF = Currency();
        }
        if (!cx.IPIDevolvidoVisivel)
            it.NFSI_IPI_PDEVOL = it.NFSI_IPI_VDEVOL = Currency();

        // 2. Bases; a total not positive ends the run.
        const double t = r(2, D(it.NFSI_VLRTOTAL));
        // Returns before any computed field is written, so these keep their earlier values.
        if (t <= 0)
            return;
        const TBasesItem bases = CalcularBasesItem(
            {D(it.NFSI_VLRTOTAL), D(it.NFSI_FRETE), D(it.NFSI_SEGURO), D(it.NFSI_DESPESAS),
             D(it.NFSI_BASEICMS), D(it.NFSI_IPI_BASE), D(it.NFSI_PIS_BASE), D(it.NFSI_COFINS_BASE)},
            r);
        // A running value: step 5 may add the IPI, and the own ICMS, ST, sharing and CIDE steps
        // then use the result.
        double baseICMS = bases.BaseICMS;

        // 3. Simples Nacional credit.
        if (cx.SimplesNacional && !cx.MEI && it.NFSI_SN_ALIQCREDITO > Currency())
            it.NFSI_SN_VLRCREDITO = C(PercentualDe(r, t, D(it.NFSI_SN_ALIQCREDITO)));
        else
            it.NFSI_SN_VLRCREDITO = Currency();

        // 4. IPI (a rate of 0 leaves the IPI fields as they are).
        if (it.NFSI_IPI_ALIQUOTA > Currency()) {
            const int cst = CodigoSituacao(it.IPI_CST, -1);
            if ((cst == 0 || cst == 49 || cst == 50 || cst == 99) && !cx.SimplesNacional) {
                it.NFSI_IPI_VLRBASE = C(bases.BaseIPI);
                it.NFSI_IPI_VLRIMPOSTO = C(PercentualDe(r, bases.BaseIPI, D(it.NFSI_IPI_ALIQUOTA)));
            } else {
                // A positive rate under another code, or under Simples Nacional, clears both
                // fields, so no stale IPI reaches the ICMS and ST bases below.
                it.NFSI_IPI_VLRBASE = it.NFSI_IPI_VLRIMPOSTO = Currency();
            }
        }

        // 5. IPI in the ICMS base.
        const bool cfopSomaIPI =
            servicos_.CFOPTributaIPI ? servicos_.CFOPTributaIPI(it.NFSI_IDCFOP) : false;
        if (cfopSomaIPI && cx.ContribuinteICMS)
            baseICMS = r(2, D(it.NFSI_IPI_VLRIMPOSTO) + baseICMS);

        // 6. Own ICMS; Simples Nacional with CSOSN 900 and a base % of 0 keep what was typed.
        if (it.NFSI_BASEICMS > Currency() && !cx.SimplesNacional) {
            it.NFSI_VLRBASEICMS = C(baseICMS);
            it.NFSI_VLRICMS = C(PercentualDe(r, baseICMS, D(it.NFSI_VLRALIQUOTA)));
        } else if (cx.SimplesNacional && it.NFSI_SN_CSOSN != QLatin1String("900")) {
            it.NFSI_VLRBASEICMS = it.NFSI_VLRICMS = Currency();
        }

        // 7. Desoneration, on the full value whatever the ICMS base %.
        if (cx.SimplesNacional || !cx.CalcularICMSDesonerado)
            it.NFSI_VICMSDESON = Currency();
        else
            it.NFSI_VICMSDESON = C(CalcularICMSDesonerado(
                r, t, D(it.NFSI_FRETE), D(it.NFSI_SEGURO), D(it.NFSI_DESPESAS),
                D(it.NFSI_VLRALIQUOTA), D(it.NFSI_VLRICMS)));

        // 8. PIS, then COFINS.
        const auto pisCofins = [&](Currency& campoBase, Currency& campoValor, const QString& cst,
                                   double base, Currency aliquota) {
            // A selector without a number becomes 0, which counts as not taxed and clears the
            // values when the rate is positive.
            const int codigo = CodigoSituacao(cst, 0);
            const bool tributado = codigo == 1 || codigo == 2 || codigo == 50 || codigo == 99;
            // As with IPI, a rate of 0 leaves both fields untouched.
            if (aliquota <= Currency())
                return;
            if (tributado) {
                campoBase = C(base);
                // Uses the ICMS that step 6 left in the row, hence the order. A base of 100.00
                // less 18.00 of ICMS is 82.00, and at 1.65 % the tax is 1.35.
                if (cx.AbateICMSDaBCPisCofins)
                    campoBase = campoBase - it.NFSI_VLRICMS;
                campoValor = C(PercentualDe(r, D(campoBase), D(aliquota)));
            } else {
                campoBase = campoValor = Currency();
            }
        };
        pisCofins(it.NFSI_PIS_VLRBASE, it.NFSI_PIS_VLRIMPOSTO, it.PIS_CST, bases.BasePIS,
                  it.NFSI_PIS_ALIQUOTA);
        pisCofins(it.NFSI_COFINS_VLRBASE, it.NFSI_COFINS_VLRIMPOSTO, it.COFINS_CST,
                  bases.BaseCOFINS, it.NFSI_COFINS_ALIQUOTA);

        // 9. ICMS substitution, always written.
        TEntradaICMSST e;
        e.Total = t;
        e.BaseICMS = baseICMS;
        e.Frete = D(it.NFSI_FRETE);
        e.Seguro = D(it.NFSI_SEGURO);
        e.Despesas = D(it.NFSI_DESPESAS);
        // Taken from the row after step 4, so it is the recomputed IPI, or the kept one when the
        // IPI rate is 0.
        e.ValorIPI = D(it.NFSI_IPI_VLRIMPOSTO);
        e.AliquotaICMS = D(it.NFSI_VLRALIQUOTA);
        e.PercentualBaseST = D(it.NFSI_ST_BASECALC);
        e.AliquotaST = D(it.NFSI_ST_ALIQUOTA);
        e.PercentualMVA = D(it.NFSI_ST_PCMVA);
        e.PercentualAdicionado = D(it.NFSI_ST_PCADICIONADO);
        e.Contribuinte = cx.ContribuinteICMS;
        e.CFOPSomaIPI = cfopSomaIPI;
        // The own ICMS is derived again from base and rate instead of read from NFSI_VLRICMS.
        // Under Simples Nacional it is therefore still deducted from the ST, although step 6 may
        // have zeroed that field.
        e.CalculaICMSProprio = it.NFSI_BASEICMS > Currency();
        const TResultadoICMSST st = CalcularICMSST(e, r);
        // A line without substitution gets zeros here, which removes amounts left from an earlier
        // run.
        it.NFSI_ST_VLRBASEICMS = C(st.BaseST);
        it.NFSI_ST_VLRICMS = C(st.ValorST);

        // 10. Interstate sharing; a CST 60 sale to a non-contributor shares on the item total.
        const bool venda60 = it.NFSI_IDCSTB == QLatin1String("60") && !cx.ContribuinteICMS;
        if (it.NFSI_P_ICMS_INTER_PART > Currency() && (venda60 || baseICMS > 0)) {
            // The fallback to the line total is reached only by the CST 60 case, since the
            // condition above otherwise demands a positive base.
            it.NFSI_V_BC_UF_DEST = baseICMS > 0 ? C(baseICMS) : it.NFSI_VLRTOTAL;
            TResultadoPartilhaICMS partilha;
            CalcularPartilhaICMS(servicos_.Hoje().year(), r, partilha, D(it.NFSI_V_BC_UF_DEST),
                                 D(it.NFSI_P_ICMS_UF_DEST), D(it.NFSI_P_ICMS_INTER),
                                 D(it.NFSI_P_ICMS_INTER_PART), D(it.NFSI_P_FCP_UF_DEST));
            // Without both rates the two shares keep what the row held, while the fund below is
            // overwritten either way, with 0 when its rate is 0.
            if (partilha.Calculada) {
                it.NFSI_V_ICMS_UF_DEST = C(partilha.ValorUFDestino);
                it.NFSI_V_ICMS_UF_REMET = C(partilha.ValorUFRemetente);
            }
            it.NFSI_V_FCP_UF_DEST = C(partilha.ValorFCP);
        }

        // 11. CIDE.
        if (it.NFSI_COMB_CIDE_ALIQUOTA > Currency()) {
            // A positive base already in the row is kept; only an empty one is filled from the
            // ICMS base, including any IPI added in step 5.
            if (it.NFSI_COMB_CIDE_BC <= Currency())
                it.NFSI_COMB_CIDE_BC = C(baseICMS);
            it.NFSI_COMB_CIDE_IMPOSTO =
                C(PercentualDe(r, D(it.NFSI_COMB_CIDE_BC), D(it.NFSI_COMB_CIDE_ALIQUOTA)));
        }

        // 12. IBS/CBS preview.
        if ((forcarRTC || !it.CCLASSTRIB.trimmed().isEmpty()) && servicos_.CalcularPreviaRTCItem) {
            // The service gets the row with the steps above applied. Of its result only the base
            // and the three amounts are stored, not the rates.
            const TValoresRTCItem rtc = servicos_.CalcularPreviaRTCItem(it, cx.DataEmissao);
            it.VL_BC_IBSCBS = rtc.Base;
            it.VL_IBSUF = rtc.VlIbsUf;
            it.VL_IBSMUN = rtc.VlIbsMun;
            it.VL_CBS = rtc.VlCbs;
        }
    }
    // Outside the edit check, so the refresh also runs for a row that is not being edited.
    if (servicos_.AtualizarResultadoMono)
        servicos_.AtualizarResultadoMono();
}

}  // namespace invoicing
