#pragma once

#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// Return occurrence tables that two banks publish alike.
// The CNAB 240 occurrence texts of Banco da Amazônia and CrediSIS, which BTG Pactual gives
// too beside texts of its own.
std::span<const CodigoTexto> TextosRetorno240AmazoniaCrediSIS();
// The kinds of the FEBRABAN CNAB 240 movement codes 02 to 65 as BTG Pactual reads them all.
SegmentosTipo<TFxTipoOcorrencia> TiposRetorno240Febraban();
// Its codes 09 to 23 (write-offs, rebates, a new due date, protest instructions), which CrediSIS
// reads alike.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno240BaixasEInstrucoes();
// The kinds of the codes proper to each format, ahead of the group both formats share, in the
// Bradesco and Uniprime returns.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoBradesco240();
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoBradesco400();
// The kinds of the return codes of Caixa's SICOB layout in each format, which Caixa's
// registered collection reads in runs too (and Ailos codes 23 to 28 of CNAB 240).
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno240Caixa();
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno400Caixa();
// The first FEBRABAN CNAB 240 remittance movements (codes 02 to 11) as Caixa and Ailos write
// them; Caixa's SICOB layout writes them up to 09.
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessa240Febraban();
// Santander's return codes: those proper to CNAB 240 and those both formats share. ABC Brasil
// reads runs of them alike.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno240Santander();
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoSantander();
// Banestes' return codes (the same in both formats); Banese reads them all in CNAB 240 and all
// but 29 and 33 to 35 in CNAB 400.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoBanestes();
// The occurrence texts of Ailos' CNAB 240 return and of Banestes' return, of which ABC Brasil
// gives runs as they stand.
std::span<const CodigoTexto> TextosRetorno240Ailos();
std::span<const CodigoTexto> TextosRetornoBanestes();

// Banco do Brasil's CNAB 400 return and remittance codes, which the layouts derived from it
// (Banco da Amazônia, CrediSIS, the Banco do Brasil/SICOOB agreement, Ailos) give alike or in
// runs: each lists the runs it has (`Trecho`) beside its own rows.
// The occurrence texts of the CNAB 400 return.
std::span<const CodigoTexto> TextosRetorno400BancoDoBrasil();
// The code each kind of the CNAB 400 return is written as (Banco do Brasil's whole table).
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno400BancoDoBrasil();
// The kinds of the codes proper to the CNAB 240 return (Banco do Brasil's whole table).
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno240BancoDoBrasil();
// Codes 10 to 15 of the CNAB 400 return (a write-off asked for, titles outstanding, rebates, a
// new due date, a settlement at the notary's) as CrediSIS and Banco do Brasil/SICOOB read them.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno400BaixaEAbatimento();
// The CNAB 400 remittance movements read back (Banco do Brasil's whole table).
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessa400BancoDoBrasil();

}  // namespace banking
