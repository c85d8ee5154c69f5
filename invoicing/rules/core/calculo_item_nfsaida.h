#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "platform/base/currency.h"

// The tax calculation of one product line of an outgoing note, run on the line's row while the
// user edits it: it reads the row's amounts, rates and situation codes and writes the computed
// values back into the same row.
namespace invoicing {

using platform::base::Currency;

// The fields of the item row the calculation reads and writes (the draft's item columns).
struct TItemNFSaidaCalculo {
    Currency NFSI_VLRTOTAL, NFSI_FRETE, NFSI_SEGURO, NFSI_DESPESAS;
    Currency NFSI_BASEICMS, NFSI_VLRALIQUOTA, NFSI_VLRBASEICMS, NFSI_VLRICMS;
    Currency NFSI_SN_ALIQCREDITO, NFSI_SN_VLRCREDITO;
    QString NFSI_SN_CSOSN, NFSI_IDCSTB, NFSI_IDCFOP;
    // The situation codes shown in the IPI, PIS and COFINS selectors.
    QString IPI_CST, PIS_CST, COFINS_CST;
    Currency NFSI_IPI_BASE, NFSI_IPI_ALIQUOTA, NFSI_IPI_VLRBASE, NFSI_IPI_VLRIMPOSTO;
    Currency NFSI_IPI_PDEVOL, NFSI_IPI_VDEVOL;
    Currency NFSI_PIS_BASE, NFSI_PIS_ALIQUOTA, NFSI_PIS_VLRBASE, NFSI_PIS_VLRIMPOSTO;
    Currency NFSI_COFINS_BASE, NFSI_COFINS_ALIQUOTA, NFSI_COFINS_VLRBASE, NFSI_COFINS_VLRIMPOSTO;
    Currency NFSI_VICMSDESON;
    Currency NFSI_ST_BASECALC, NFSI_ST_ALIQUOTA, NFSI_ST_PCMVA, NFSI_ST_PCADICIONADO;
    Currency NFSI_ST_VLRBASEICMS, NFSI_ST_VLRICMS;
    Currency NFSI_V_BC_UF_DEST, NFSI_P_ICMS_UF_DEST, NFSI_P_ICMS_INTER, NFSI_P_ICMS_INTER_PART;
    Currency NFSI_P_FCP_UF_DEST, NFSI_V_ICMS_UF_DEST, NFSI_V_ICMS_UF_REMET, NFSI_V_FCP_UF_DEST;
    Currency NFSI_II_VLBASECALCULO, NFSI_II_VLDESPESAS, NFSI_II_VLIMPOSTO, NFSI_II_VLIOF;
    Currency NFSI_COMB_CIDE_BC, NFSI_COMB_CIDE_ALIQUOTA, NFSI_COMB_CIDE_IMPOSTO;
    QString CCLASSTRIB;
    Currency VL_BC_IBSCBS, VL_IBSUF, VL_IBSMUN, VL_CBS;
};

// The IBS/CBS of a line's preview: base, amounts and rates (VL_BC_IBSCBS, VL_IBSUF, VL_IBSMUN,
// VL_CBS, ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS).
struct TValoresRTCItem {
    Currency Base, VlIbsUf, VlIbsMun, VlCbs, AliqIbsUf, AliqIbsMun, AliqCbs;
};

// What the calculation reads besides the row: the header's emission date, the company's and
// the recipient's flags, which tax tabs the editor shows and whether the row is being edited.
struct TContextoCalculoItem {
    QDate DataEmissao;                    // NFS_DTEMISSAO
    bool SimplesNacional = false;         // company regime "S" or "M"
    bool MEI = false;                     // regime "M"
    bool ContribuinteICMS = false;        // recipient's CLI_INDIE = "1"
    bool AbateICMSDaBCPisCofins = false;  // EMP_ABATE_PIS_COFINS_BASEICMS = "S"
    bool CalcularICMSDesonerado = false;  // EMP_CALCULAR_ICMS_DESONERADO = "S"
    bool PartilhaVisivel = false;         // tab "Partilha ICMS"
    bool IIVisivel = false;               // tab "II"
    bool IPIDevolvidoVisivel = false;     // tab "IPI Devolvido"
    bool EmEdicao = true;                 // the row is being edited or inserted
};

// The lookups the calculation calls: whether the CFOP adds the IPI to the ICMS base (raises for
// a CFOP not registered), the line's IBS/CBS preview, the refresh of the monophasic LPG result
// (empty when the editor has none) and today's date (the computer's clock by default).
struct TServicosCalculoItem {
    std::function<bool(const QString& cfop)> CFOPTributaIPI;
    std::function<TValoresRTCItem(const TItemNFSaidaCalculo& item, const QDate& emissao)>
        CalcularPreviaRTCItem;
    std::function<void()> AtualizarResultadoMono;
    std::function<QDate()> Hoje;
};

class TCalculoItemNFSaida {
public:
    TCalculoItemNFSaida(TContextoCalculoItem contexto, TServicosCalculoItem servicos);

    TContextoCalculoItem& Contexto() { return contexto_; }

    // Runs AplicarCalculo unless a run is already under way (a field written by the
    // calculation fires a change that would start another); the guard is cleared also when the
    // calculation raises.
    void Recalcular(TItemNFSaidaCalculo& item, bool forcarRTC);
    // The calculation, in its order: hidden tabs cleared, bases, Simples Nacional credit, IPI,
    // IPI in the ICMS base, own ICMS, desoneration, PIS and COFINS, ST, interstate sharing, CIDE
    // and the IBS/CBS preview (when forced or the line has a tax classification); a line total
    // not positive ends it after the tabs. Then the monophasic result is refreshed.
    void AplicarCalculo(TItemNFSaidaCalculo& item, bool forcarRTC);

private:
    TContextoCalculoItem contexto_;
    TServicosCalculoItem servicos_;
    bool calculando_ = false;
};

}  // namespace invoicing
