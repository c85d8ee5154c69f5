#pragma once
// The IBS/CBS recipient of an RPS when it is not the taker (NFSE_IND_DEST "1"): its check,
// with messages that point the user to the recipient section of the edit tab, and the
// recipient group of the DPS.

#include "nfse/library/model/core/nfse_ibscbs.h"
#include "nfse/rps/core/rascunho_rps.h"

#include <QString>

namespace nfse {

// True for "1" (another person), false for "0"; the trimmed text goes through the library's
// exact conversion, whose error ("Valor string inválido para TindDest: ...") any other text
// raises, the empty one included.
bool DestinatarioDiferenteDoTomador(const QString& AIndicador);
// The message of the first gap (the texts as read, trimmed by the reader); empty when valid.
QString ValidarDestinatarioRTC(const TDadosDestinatarioRTC& ADestinatario);
// The recipient group of the DPS: the document as its letters and digits in upper case, the
// name, contact and address, country "BRASIL".
void PreencherDestinatarioDPS(const TDadosDestinatarioRTC& ADestinatario,
                              nfse::library::TDadosdaPessoa& ADest);

// The letters and digits of a CPF/CNPJ in upper case (the alphanumeric CNPJ keeps its letters).
QString DocumentoSemPontuacao(const QString& ADocumento);

}  // namespace nfse
