#pragma once
// Readers of the special groups of an RPS: its base adjustment documents, its real-estate
// operation and its condominium, from the rows of the RPS and of its child tables. They read by
// index and move nothing; texts come as stored.

#include "nfse/rps/core/linha_rps.h"
#include "nfse/rps/core/rascunho_rps.h"

#include <vector>

namespace platform::db {
class Connection;
}

namespace nfse {

// One TB_RPS_DOC_AJUSTE row; an ORIGEM outside 0 to 3 reads as not informed.
TDocumentoAjusteNFSe LerDocumentoAjuste(const ILinhaRPS& ALinha);
// Every row, in their order (the queries order by ID_DOCUMENTO).
std::vector<TDocumentoAjusteNFSe> LerDocumentosAjuste(const ILinhasRPS& ALinhas);

// The operation of the TB_RPS row with its units (ordered by ID_UNIDADE) and their adjustments
// (ordered by ID_UNIDADE, ID_AJUSTE), merged in one forward pass; an adjustment left over (its
// unit missing, or out of order) raises platform::base::ERecusa "Informe a unidade imobiliaria de
// cada ajuste.".
TOperacaoImobiliariaNFSe LerOperacaoImobiliaria(const ILinhaRPS& ARPS, const ILinhasRPS& AUnidades,
                                                const ILinhasRPS& AAjustes);
// The same with the units and adjustments of the RPS read on the connection.
TOperacaoImobiliariaNFSe CarregarOperacaoImobiliaria(platform::db::Connection& AConexao,
                                                     const ILinhaRPS& ARPS);

// The rows of a charge (ID_COBRANCA), or all rows for charge 0.
std::vector<TParcelaCondominialDPS> LerParcelasCondominiais(const ILinhasRPS& ALinhas,
                                                            int ACobranca);
// The condominium of the TB_RPS row from its charges, details, discounts, units and unit
// adjustments.
TDadosCondominioDPS LerCondominio(const ILinhaRPS& ARPS, const ILinhasRPS& ACobrancas,
                                  const ILinhasRPS& ADetalhes, const ILinhasRPS& ADescontos,
                                  const ILinhasRPS& AUnidades, const ILinhasRPS& AAjustes);
// The same with the five child tables of the RPS read on the connection.
TDadosCondominioDPS CarregarCondominio(platform::db::Connection& AConexao, const ILinhaRPS& ARPS);

}  // namespace nfse
