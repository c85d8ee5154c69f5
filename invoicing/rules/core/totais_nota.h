#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "invoicing/rules/core/calculo_item_nfsaida.h"

// The totals of the outgoing note being edited: the product lines and the service lines
// added up, with the IBS/CBS of every line, the IRRF withheld on services and the note total.
namespace invoicing {

// The fields of a product line the totals read.
struct TItemNFSaidaTotais {
    Currency NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, NFSI_VLRDESCONTO;
    Currency NFSI_FRETE, NFSI_SEGURO, NFSI_DESPESAS;
    Currency NFSI_VLRBASEICMS, NFSI_VLRICMS, NFSI_ST_VLRBASEICMS, NFSI_ST_VLRICMS;
    Currency NFSI_IPI_VLRIMPOSTO, NFSI_IPI_VDEVOL, NFSI_PIS_VLRIMPOSTO, NFSI_COFINS_VLRIMPOSTO;
    Currency NFSI_SN_VLRCREDITO, NFSI_II_VLIMPOSTO, NFSI_VICMSDESON;
    Currency NFSI_V_FCP_UF_DEST, NFSI_V_ICMS_UF_DEST, NFSI_V_ICMS_UF_REMET;
    Currency NFSI_PESOLIQUIDO, NFSI_PESOBRUTO;
};

// The fields of a service line the totals read.
struct TServicoNFSaidaTotais {
    Currency NFSS_VLTOTAL, NFSS_ISSQN_VLBC, NFSS_ISSQN_VLIMPOSTO, NFSS_PIS_VLIMPOSTO;
    Currency NFSS_COFINS_VLIMPOSTO;
};

struct TTotaisFichaNFSaida {
    double ServicosTotal = 0;
    double BaseICMS = 0, ValorICMS = 0;
    double ValorProdutos = 0, TotalItens = 0, Desconto = 0;
    double Frete = 0, Seguro = 0, Despesas = 0;
    double BaseST = 0, ValorST = 0;
    double ValorIPI = 0, ValorIPIDevolvido = 0, ValorPIS = 0, ValorCOFINS = 0;
    double ServicosBaseISS = 0, ServicosISS = 0, ServicosPIS = 0, ServicosCOFINS = 0;
    double CreditoSN = 0, ValorII = 0, ICMSDesonerado = 0;
    double ValorFCP = 0, ICMSUFDestino = 0, ICMSUFRemetente = 0;
    double PesoLiquido = 0, PesoBruto = 0;
    Currency BaseIBSCBS, IBSUF, IBSMun, CBS;  // exact sums of the lines' amounts
    double ValorIRRF = 0, ValorNota = 0;
    bool NFeConfigurada = false;
};

struct TEntradaTotalNota {
    double ServicosTotal = 0, ServicosBaseISS = 0, TotalItens = 0;
    double Frete = 0, Seguro = 0, Despesas = 0;
    double ValorST = 0, ValorIPI = 0, ValorIPIDevolvido = 0, ICMSDesonerado = 0;
    bool DeduzDesonerado = false;  // the company's EMP_INDDEDUZDESON = "S"
    double AliquotaIRRF = 0;       // %
};

struct TTotaisNotaCalculados {
    double ValorIRRF = 0;
    double ValorNota = 0;
};

// IRRF = rate % of the services' ISS base; the note total = services − IRRF + items + freight +
// insurance + other costs + ST + IPI + returned IPI, less the desonerated ICMS when the company
// deducts it. Neither is rounded.
TTotaisNotaCalculados CalcularTotalNota(const TEntradaTotalNota& e);

// The company's flags the totals read and the IBS/CBS of each line (by its position).
struct TParametrosTotaisNota {
    bool DeduzDesonerado = false;
    bool NFeConfigurada = false;
    double AliquotaIRRF = 0;
    std::function<TValoresRTCItem(std::size_t item)> PreviaItem;
    std::function<TValoresRTCItem(std::size_t servico)> RTCServico;
};

// Each product line's amounts are rounded to the cent (Arredondar) before they are summed;
// service amounts are summed as stored.
TTotaisFichaNFSaida SomarTotaisFichaNFSaida(const std::vector<TItemNFSaidaTotais>& itens,
                                            const std::vector<TServicoNFSaidaTotais>& servicos,
                                            const TParametrosTotaisNota& parametros);

}  // namespace invoicing
