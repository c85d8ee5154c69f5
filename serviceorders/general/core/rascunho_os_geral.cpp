/*
 * Creates a blank general order and compares two orders for exact equality. RascunhosOSGeralIguais
 * compares the head fields first and then the seven lists, handing ListasIguais the comparer of
 * each row type. The comparers build tuples of references with std::tie, so no field is copied and
 * comparison stops at the first difference. A field added to a record must also go into both
 * tuples of its comparer, at the same position; otherwise a change to it goes unnoticed.
 */
#include "serviceorders/general/core/rascunho_os_geral.h"

#include <tuple>

namespace serviceorders {

namespace {

// Rows are paired by position, so the same rows in another order make the lists differ: [1, 2] is
// not equal to [2, 1].
template <class T, class Igual>
bool ListasIguais(const QList<T>& A, const QList<T>& B, Igual igual) {
    // The equal length is what allows B to be indexed with A's range below.
    if (A.size() != B.size())
        return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        if (!igual(A[i], B[i]))
            return false;
    }
    return true;
}

}  // namespace

TRascunhoOSGeral NovoRascunhoOSGeral(TDateTime Momento) {
    TRascunhoOSGeral r;
    r.Situacao = kSituacaoAberta;
    r.APrazo = QStringLiteral("N");
    r.Cadastro = Momento;
    r.Entrada = Momento;
    return r;
}

// Total and Desconto count too, so a line whose stored total differs is unequal even when
// quantity, price and discount rate agree.
bool ProdutosOSGeralIguais(const TProdutoOSGeral& A, const TProdutoOSGeral& B) {
    return std::tie(A.Codigo, A.Unidade, A.Usuario, A.Quantidade, A.ValorUnitario, A.Total,
                    A.TipoDesconto, A.TaxaDesconto, A.Desconto) ==
           std::tie(B.Codigo, B.Unidade, B.Usuario, B.Quantidade, B.ValorUnitario, B.Total,
                    B.TipoDesconto, B.TaxaDesconto, B.Desconto);
}

bool ServicosOSGeralIguais(const TServicoOSGeral& A, const TServicoOSGeral& B) {
    return std::tie(A.Codigo, A.Unidade, A.Usuario, A.Quantidade, A.ValorUnitario, A.Total) ==
           std::tie(B.Codigo, B.Unidade, B.Usuario, B.Quantidade, B.ValorUnitario, B.Total);
}

bool ObjetosOSGeralIguais(const TObjetoOSGeral& A, const TObjetoOSGeral& B) {
    return std::tie(A.Codigo, A.UsuarioEntrega, A.Problema, A.Observacao, A.ObservacaoEntrega,
                    A.Garantia, A.Revisao, A.Entrega, A.Entrada, A.PrevisaoEntrega) ==
           std::tie(B.Codigo, B.UsuarioEntrega, B.Problema, B.Observacao, B.ObservacaoEntrega,
                    B.Garantia, B.Revisao, B.Entrega, B.Entrada, B.PrevisaoEntrega);
}

// Titulo is part of the comparison, so linking an installment to its receivable is enough to make
// it differ.
bool DuplicatasOSGeralIguais(const TDuplicataOSGeral& A, const TDuplicataOSGeral& B) {
    return std::tie(A.Codigo, A.Condicao, A.Usuario, A.Numero, A.AVista, A.Situacao, A.Agrupa,
                    A.Vencimento, A.Liquidacao, A.Valor, A.BaseComissao, A.Titulo) ==
           std::tie(B.Codigo, B.Condicao, B.Usuario, B.Numero, B.AVista, B.Situacao, B.Agrupa,
                    B.Vencimento, B.Liquidacao, B.Valor, B.BaseComissao, B.Titulo);
}

// Emissao and Hora are separate members, and a change of either one counts.
bool CartoesOSGeralIguais(const TCartaoOSGeral& A, const TCartaoOSGeral& B) {
    return std::tie(A.Codigo, A.Cartao, A.Emissao, A.Hora, A.Vencimento, A.NSU, A.Autorizacao,
                    A.Valor, A.BaseComissao, A.Controle) ==
           std::tie(B.Codigo, B.Cartao, B.Emissao, B.Hora, B.Vencimento, B.NSU, B.Autorizacao,
                    B.Valor, B.BaseComissao, B.Controle);
}

// Recebimento counts here as Titulo does for the billing installments.
bool ChequesOSGeralIguais(const TChequeOSGeral& A, const TChequeOSGeral& B) {
    return std::tie(A.Codigo, A.Banco, A.Agencia, A.Conta, A.Numero, A.Vencimento, A.Valor,
                    A.Observacao, A.Recebimento) == std::tie(B.Codigo, B.Banco, B.Agencia, B.Conta,
                                                             B.Numero, B.Vencimento, B.Valor,
                                                             B.Observacao, B.Recebimento);
}

// KmFim goes from 0 to a reading when a leg is closed, which makes it differ.
bool DeslocamentosOSGeralIguais(const TDeslocamentoOSGeral& A, const TDeslocamentoOSGeral& B) {
    return std::tie(A.Inicio, A.Fim, A.KmInicio, A.KmFim, A.Placa) ==
           std::tie(B.Inicio, B.Fim, B.KmInicio, B.KmFim, B.Placa);
}

// The && chain leaves the lists unread once the head differs, and the later lists once an earlier
// one does.
bool RascunhosOSGeralIguais(const TRascunhoOSGeral& A, const TRascunhoOSGeral& B) {
    return std::tie(A.Codigo, A.Cliente, A.Atendente, A.Tecnico, A.Condicao, A.Situacao, A.APrazo,
                    A.Observacao, A.Cadastro, A.Entrada, A.Fechamento, A.Entrega, A.Cancelamento,
                    A.UsuarioCancelamento) ==
               std::tie(B.Codigo, B.Cliente, B.Atendente, B.Tecnico, B.Condicao, B.Situacao,
                        B.APrazo, B.Observacao, B.Cadastro, B.Entrada, B.Fechamento, B.Entrega,
                        B.Cancelamento, B.UsuarioCancelamento) &&
           ListasIguais(A.Produtos, B.Produtos, ProdutosOSGeralIguais) &&
           ListasIguais(A.Servicos, B.Servicos, ServicosOSGeralIguais) &&
           ListasIguais(A.Objetos, B.Objetos, ObjetosOSGeralIguais) &&
           ListasIguais(A.Duplicatas, B.Duplicatas, DuplicatasOSGeralIguais) &&
           ListasIguais(A.Cartoes, B.Cartoes, CartoesOSGeralIguais) &&
           ListasIguais(A.Cheques, B.Cheques, ChequesOSGeralIguais) &&
           ListasIguais(A.Deslocamentos, B.Deslocamentos, DeslocamentosOSGeralIguais);
}

}  // namespace serviceorders
