/*
 * Maps each block of the DACTE layout to the name of its report band. The names sit in a static
 * table read by the enum's numeric value, so the table and TBlocoDACTe must be kept in the same
 * order.
 */
#include "transport/cte/library/dacte/core/leiaute_dacte.h"

#include <cstddef>
#include <iterator>

namespace transport::cte {

// Expects a declared enumerator, as the index is not checked at run time. The order is the enum's
// and not that of the numbers inside the names: "rlb_18_Recibo" stands before "rlb_17_Sistema".
QString NomeBlocoDACTe(TBlocoDACTe bloco) {
    static const char* const nomes[] = {"rlb_DivisaoRecibo",
                                        "rlb_01_ReciboBarra",
                                        "rlb_01_Recibo",
                                        "rlb_01_Recibo_Aereo",
                                        "rlb_02_Cabecalho",
                                        "rlb_03_DadosDACTe",
                                        "rlb_03_DadosDACTe_OS",
                                        "rlb_03_DadosRedespachoExpedidor",
                                        "rlb_04_DadosNotaFiscal",
                                        "rlb_05_Complemento",
                                        "rlb_06_ProdutosPerigosos",
                                        "rlb_CTeOS_PrestacaoServico",
                                        "rlb_06_ValorPrestacao",
                                        "rlb_07_HeaderItens",
                                        "rlb_08_Itens",
                                        "rlb_Cte_Anulado_Substituido",
                                        "rlb_Fluxo_Carga",
                                        "rlb_09_Obs",
                                        "rlb_06_VeiculosNovos",
                                        "rlb_Dados_Seguradora",
                                        "rlb_10_ModRodFracionado",
                                        "rlb_11_ModRodLot104",
                                        "rlb_12_ModAereo",
                                        "rlb_13_ModAquaviario",
                                        "rlb_14_ModFerroviario",
                                        "rlb_15_ModDutoviario",
                                        "rlb_16_DadosExcEmitente",
                                        "rlb_18_Recibo",
                                        "rlb_17_Sistema"};
    // Stops the build when a block is added without its name: with 29 names, Sistema has to be 28.
    // It relies on Sistema staying the last enumerator, and it compares only the count, so two
    // swapped names would still compile.
    static_assert(std::size(nomes) == static_cast<std::size_t>(TBlocoDACTe::Sistema) + 1);
    return QString::fromLatin1(nomes[static_cast<int>(bloco)]);
}

}  // namespace transport::cte
