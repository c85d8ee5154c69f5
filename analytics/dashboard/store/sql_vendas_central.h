#pragma once

#include <QString>

namespace analytics {

// The sales base: "with" Itens (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, VENDEDOR, PRODUTO,
// QUANTIDADE, VALOR, DESCONTO), one row per item sold from :Inicio to :FimExclusivo (coupons
// "CP", sales "VD" not already counted through their coupon, independent sales notes "NF"),
// and Movimento, the items with the names of product, department, customer and seller that
// pass the filter's parameters. Callers append their select (or further tables after ",").
QString SQLItensVendasCentral();
// A sales base (the period's or the history's) whose Movimento keeps the item columns only
// (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, VENDEDOR, PRODUTO, QUANTIDADE, VALOR, DESCONTO)
// and lets through exactly the items the named Movimento does: a product's or customer's
// attribute is looked up only when its filter is set. Callers that need names join them after
// grouping, so that a period's items are not each joined to four tables.
QString SQLItensSemNomesCentral(const QString& Base);
// The same Movimento with every item of the base, without the filter's parameters, for a
// caller that narrows the items itself (the analysis centre): a year of items is not tested
// against nine neutral conditions a row.
QString SQLItensSemFiltrosCentral(const QString& Base);
// The base with Documentos: per ORIGEM, SERIE, DOCUMENTO the first EMISSAO, the customer,
// names and the sums of VALOR and DESCONTO.
QString SQLDocumentosVendasCentral();
// The same sources as the sales base for the cancelled documents: coupons and notes
// cancelled, sales in "C", every item of them whether cancelled or not. Made from the base by
// replacing its fixed texts; a base that holds one of them more or less often than expected
// raises std::logic_error, so that an edit of the base cannot change this page unseen.
QString SQLCancelamentosCentral();
// The returns: "with" Devolucoes (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, VENDEDOR,
// PRODUTO, QUANTIDADE, VALOR) of closed commercial returns "DV" and return notes "ND" not
// linked to one, and Movimento with the names, filtered as the sales.
QString SQLDevolucoesCentral();

// Replaces each occurrence of De by Para, raising std::logic_error unless the text holds De
// exactly Esperado times.
QString SubstituirContado(const QString& Texto, const QString& De, const QString& Para,
                          int Esperado);

}  // namespace analytics
