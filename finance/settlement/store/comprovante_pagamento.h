#pragma once

#include "finance/settlement/core/baixa_titulos.h"
#include "platform/db/memory_table.h"

namespace finance {

// The three tables of the payment receipt of a settlement: the company row (Empresa), the
// customer with the first of its phones and the punctuated CPF/CNPJ and state registration
// (calc_CNPJ, calc_InscEst), and one row per settled title and cheque of that customer (by kind,
// cheques "CHR" before titles "TIT", then due date) under the column names of the titles, with the
// settled interest, discount and total (calc_VlrJuros, calc_VlrDescontos, calc_VlrTotal).
void CarregarDadosComprovante(const TBaixaTitulos& Baixa, int Empresa,
                              platform::db::MemoryTable& DadosEmpresa,
                              platform::db::MemoryTable& Cliente, platform::db::MemoryTable& Itens);

// The items' query of the receipt for the codes (the titles', the cheques'; either may be
// empty but not both), the customer a parameter.
QString ConsultaItensComprovante(const QVector<std::int64_t>& Titulos,
                                 const QVector<std::int64_t>& Cheques);

}  // namespace finance
