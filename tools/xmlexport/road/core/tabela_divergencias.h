#pragma once

#include <memory>

namespace platform::db {
class MemoryTable;
}

namespace tools::xmlexport {

// The rows of the divergence grid, open and empty: CUF_IDCPFISCAL, DFE_CHAVE (44), DFE_XML,
// DFE_NUMERO, DFE_SERIE, DFE_VALOR, XML_VALOR, DFE_PAGTO, XML_PAGTO, DFE_DESCONTO (money, shown
// ",#0.00") and ALTERADO (1), with the grid's captions.
std::unique_ptr<platform::db::MemoryTable> CriarTabelaDivergencias();

}  // namespace tools::xmlexport
