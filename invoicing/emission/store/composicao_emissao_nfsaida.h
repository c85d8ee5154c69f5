#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/emission/core/fluxo_emissao_nfsaida.h"

// The composition root of the outgoing NF-e emission: the flow's database steps bound to their
// routines, the session factory and the cancellation transmitter (which first refuses to cancel
// a billing with an open or emitted future-delivery remittance).
namespace invoicing {

TRegistroEmissaoNFSaida RegistroEmissaoNFSaida(
    const QString& definicao = framework::kDefinicaoConexao);

std::shared_ptr<IFluxoEmissaoNFSaida> ComporEmissaoNFSaida(
    TCriarSessaoEmissaoNFSaida criarSessao, TTransmitirCancelamentoNFSaida transmitirCancelamento,
    const QString& definicao = framework::kDefinicaoConexao);

// The program's composition: each operation's session over a new NF-e data module configured
// from the settings (its filler reads the stored note), each cancellation over a new configured
// NF-e component; `aoProgresso` receives the wait window's texts.
TCriarSessaoEmissaoNFSaida CriarSessaoFiscal(
    std::function<void(const QString&)> aoProgresso,
    const QString& definicao = framework::kDefinicaoConexao);
std::shared_ptr<IFluxoEmissaoNFSaida> ComporEmissaoNFSaida(
    std::function<void(const QString&)> aoProgresso,
    const QString& definicao = framework::kDefinicaoConexao);

}  // namespace invoicing
