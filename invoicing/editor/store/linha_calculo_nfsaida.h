#pragma once

#include "invoicing/rules/core/calculo_item_nfsaida.h"

namespace platform::db {
class MemoryTable;
}

// The item editor's row of the draft's lines as the tax calculation reads it, and the computed
// values written back into the same row (the situation codes of IPI, PIS and COFINS are the
// columns NFSI_IPI_SITUACAO, NFSI_PIS_SITUACAO and NFSI_COFINS_SITUACAO). A column the table
// lacks, or a null, reads as zero or empty; the row must be in edit or insert state to be
// written.
namespace invoicing {

TItemNFSaidaCalculo LerItemCalculoNFSaida(const platform::db::MemoryTable& itens);
void GravarItemCalculoNFSaida(platform::db::MemoryTable& itens, const TItemNFSaidaCalculo& item);

}  // namespace invoicing
