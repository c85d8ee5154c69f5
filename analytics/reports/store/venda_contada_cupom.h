#pragma once

#include <QString>

namespace analytics {

// A condition on a row of TBVENDA (named by its alias): true when the sale was turned into an
// outgoing note that refers to a fiscal coupon not cancelled with at least one item not
// cancelled, so that the sale is already counted through that coupon. The note is the sale's
// own (VEN_IDNFSAIDASERIE, VEN_IDNFSAIDA) or the one whose origin is the sale (NFS_IDORIGEM),
// made from a sale (NFS_MODULO_ORIGEM 'VENDA').
QString SQLVendaContadaPeloCupom(const QString& AliasVenda);

// A condition on a row of TBNFSAIDA (named by its alias): the note refers to a fiscal coupon
// not cancelled with at least one item not cancelled, by access key (TBNFSAIDA_NFEREFERENCIADA
// or the note's NFS_REF_CHAVE) or by an ECF and COO that name exactly one coupon
// (TBNFSAIDA_CUPOM or the note's NFS_REF_ECF and NFS_REF_COO).
QString SQLNotaRefereCupomValido(const QString& AliasNota);

// The aliases inside both conditions end in "_V1", so that the caller's own stay free and
// no text of the caller's (say "C.CUF_CANCELADO = 'N'") is found inside them.

}  // namespace analytics
