#include "tools/xmlexport/road/core/estado_execucao.h"

#include "tools/xmlexport/base/core/tabela_pagamentos.h"

namespace tools::xmlexport {

TEstadoExecucao::TEstadoExecucao() : Pagamentos(CriarTabelaPagamentos()) {}

void TEstadoExecucao::EsvaziarPagamentos() {
    Pagamentos = CriarTabelaPagamentos();
}

}  // namespace tools::xmlexport
