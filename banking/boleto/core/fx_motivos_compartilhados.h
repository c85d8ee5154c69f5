#pragma once

#include <span>

#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// Reason tables that several banks publish in the same codes and words; a bank whose wording
// differs keeps its own table.
// A refused command in the CNAB 400 return: Banco da Amazônia and CrediSIS.
std::span<const CodigoTexto> MotivosComandoRecusado400();
// A title written off, in the CNAB 400 and in the CNAB 240 return (code 15 differs): Banco da
// Amazônia and CrediSIS.
SegmentosTexto MotivosBaixa400();
SegmentosTexto MotivosBaixa240();
// A change of the collection type in the CNAB 400 return: Banco da Amazônia and CrediSIS.
std::span<const CodigoTexto> MotivosTipoCobrancaAlterado400();
// A refused entry or instruction in the CNAB 240 return, the FEBRABAN reasons 01 to 99 in the
// wording of Ailos (and Cresol's for 96 to 99): Ailos, BTG Pactual, Cresol and Caixa list it,
// each with the codes it words otherwise ahead of the runs it keeps.
std::span<const CodigoTexto> MotivosRejeicao240();
// A debit of fees (codes 01 to 20): Banco da Amazônia, CrediSIS, Ailos, BTG Pactual and Cresol.
std::span<const CodigoTexto> MotivosTarifas();
// A settlement in the CNAB 240 return: Ailos and BTG Pactual.
std::span<const CodigoTexto> MotivosLiquidacao240();
// A settlement in the CNAB 400 return: Banco da Amazônia, CrediSIS and Banco do Brasil.
std::span<const CodigoTexto> MotivosLiquidacao400();
// A confirmed entry: Banco da Amazônia, CrediSIS, Banco do Brasil (CNAB 240) and the Banco do
// Brasil/SICOOB agreement.
std::span<const CodigoTexto> MotivosConfirmacaoEntrada();

}  // namespace banking
