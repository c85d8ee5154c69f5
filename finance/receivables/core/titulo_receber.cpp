/*
 * Decides whether two receivable titles hold the same data by splitting the fields into four
 * groups, each with its own comparison, and joining the four results. The comparisons keep no
 * state and go field by field, with dates passing through one helper that settles how null moments
 * compare.
 */
#include "finance/receivables/core/titulo_receber.h"

namespace finance {

namespace {

// Null moments are equal to each other only; otherwise the same instant to the millisecond
// (the time of day counts).
bool MesmoMomento(const QDateTime& A, const QDateTime& B) {
    // At least one side is null here, so the two flags agree only when both are; a null against a
    // set date is a difference.
    if (A.isNull() || B.isNull())
        return A.isNull() == B.isNull();
    return A == B;
}

}  // namespace

bool TituloReceberDadosGeraisIguais(const TTituloReceber& A, const TTituloReceber& B) {
    return A.Codigo == B.Codigo && A.Situacao == B.Situacao && A.Cliente == B.Cliente &&
           A.Natureza == B.Natureza && A.TipoDocumento == B.TipoDocumento &&
           A.Documento == B.Documento && A.Historico == B.Historico;
}

bool TituloReceberDatasIguais(const TTituloReceber& A, const TTituloReceber& B) {
    return MesmoMomento(A.Emissao, B.Emissao) && MesmoMomento(A.Vencimento, B.Vencimento) &&
           MesmoMomento(A.Recebimento, B.Recebimento) && MesmoMomento(A.Quitacao, B.Quitacao);
}

bool TituloReceberValoresIguais(const TTituloReceber& A, const TTituloReceber& B) {
    // The discount deadline is compared here with the discount rule it belongs to, not among the
    // dates.
    return A.Valor == B.Valor && A.Restante == B.Restante && A.Amortizado == B.Amortizado &&
           A.TipoJuro == B.TipoJuro && A.TaxaJuro == B.TaxaJuro && A.Juro == B.Juro &&
           A.TipoDesconto == B.TipoDesconto && A.Desconto == B.Desconto &&
           MesmoMomento(A.VencimentoDesconto, B.VencimentoDesconto);
}

bool TituloReceberParcelaBancosIguais(const TTituloReceber& A, const TTituloReceber& B) {
    return A.Parcela == B.Parcela && A.Parcelas == B.Parcelas && A.BancoEmissao == B.BancoEmissao &&
           A.BancoPagamento == B.BancoPagamento;
}

bool TituloReceberSemAlteracaoFinanceira(const TTituloReceber& A, const TTituloReceber& B) {
    // The first group that differs ends the check. A field added to the title must join one of the
    // groups, or a change to it will go unnoticed.
    return TituloReceberDadosGeraisIguais(A, B) && TituloReceberDatasIguais(A, B) &&
           TituloReceberValoresIguais(A, B) && TituloReceberParcelaBancosIguais(A, B);
}

}  // namespace finance
