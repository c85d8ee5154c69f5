#pragma once
// The check of a stored RPS before it becomes a DPS: usable service lines, valid national and
// NBS codes, ISSQN data that fits the kind of operation, complete leased goods for the lease
// code, and stored ISS totals that still agree with a fresh calculation.

#include "nfse/rps/core/rascunho_rps.h"

#include <QString>
#include <vector>

namespace nfse {

// One service line as the check reads it.
struct TItemValidacaoServicoNFSe {
    int NumeroItem = 0;     // ID_RPS_ITENS
    int CodigoProduto = 0;  // ID_PRODUTO
    QString DescricaoProduto;
    bool ProdutoValido = false;  // the product row exists
    Currency ValorServico;       // VALOR_SERVICO (null read as 0)
    TBemMovelLocadoNFSe BemLocado;
};

// The stored results of the ISS calculation.
struct TTotaisGravadosNFSe {
    Currency BaseCalculo;     // VLR_BSCALCULO
    Currency ValorLiquido;    // VLR_LIQUIDO
    Currency ValorISS;        // VLR_ISS
    Currency ValorISSRetido;  // RETISSQN_VLIMPOSTO
};

struct TDadosValidacaoItensNFSe {
    int NumeroRPS = 0;  // ID_RPS
    QString CodigoTributacaoNacional;
    QString CodigoNBS;
    bool CodigoNacionalValido = false;             // the code exists in TB_NFSE_CTRIBNAC
    bool CodigoNBSValido = false;                  // the code exists in TB_NFSE_NBS
    bool UsaLeiaute102 = false;                    // the configured DPS layout is 1.02
    std::vector<TItemValidacaoServicoNFSe> Itens;  // in ID_RPS_ITENS order
    TEntradaCalculoNFSe Calculo;  // the stored inputs; ValorServicos is recomputed from the lines
    TTotaisGravadosNFSe TotaisGravados;
};

// Returns normally or raises ERecusa with one message (the calculation's own
// errors pass through); the first failure ends it.
void ValidarItensNFSe(const TDadosValidacaoItensNFSe& ADados);

// The leased good is complete: an NCM of 8 digits other than "00000000", a description of 1 to
// 150 characters and a quantity of 1 to 999 (texts trimmed).
bool BemLocadoValido(const TBemMovelLocadoNFSe& ABem);

}  // namespace nfse
