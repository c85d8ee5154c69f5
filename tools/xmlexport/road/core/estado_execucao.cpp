/*
 * Creates the run's two in-memory tables and empties them on request, one by swapping in a new
 * object and the other in place.
 */
#include "tools/xmlexport/road/core/estado_execucao.h"

#include "tools/xmlexport/base/core/tabela_pagamentos.h"
#include "tools/xmlexport/road/core/tabela_divergencias.h"

namespace tools::xmlexport {

TEstadoExecucao::TEstadoExecucao()
    : Pagamentos(CriarTabelaPagamentos()), Divergencias(CriarTabelaDivergencias()) {}

void TEstadoExecucao::EsvaziarPagamentos() {
    // Frees the old table, so no pointer or reference taken from Pagamentos may be used after this
    // call.
    Pagamentos = CriarTabelaPagamentos();
}

void TEstadoExecucao::EsvaziarDivergencias() {
    Divergencias->Close();
    Divergencias->Open();
}

}  // namespace tools::xmlexport
