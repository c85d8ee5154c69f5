#pragma once

#include <QString>
#include <vector>

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/currency.h"

// The rules of a return note (finality "D"): the lines of the origin document with their
// remaining balance, the values of a chosen return line and the CFOP of a return line.
// Refusals raise EDevolucao (an argument error) with the system's message.
namespace invoicing {

using platform::base::Currency;

class EDevolucao : public framework::EArgumentException {
public:
    using EArgumentException::EArgumentException;
};

// One line of the origin document.
struct TItemOrigemDevolucao {
    int Numero = 0;
    int Produto = 0;
    int CFOP = 0;
    QString Descricao, Unidade, Classificacao;
    Currency Quantidade, JaDevolvida;
    double Unitario = 0;
    Currency Desconto, Frete, Seguro, Despesas;
};

// An origin line chosen for the note, with its share of the origin's values.
struct TItemSelecionadoDevolucao {
    TItemOrigemDevolucao Origem;
    Currency Quantidade, Desconto, Frete, Seguro, Despesas, TotalProdutos;
};

// Quantity less what was returned already, never below 0.
Currency SaldoItemOrigem(const TItemOrigemDevolucao& item);
bool QuantidadeDevolucaoValida(const TItemOrigemDevolucao& item, Currency quantidade);
// Places the quantity on the lines of the product and unit (unit trimmed, ignoring case; only
// the line `linhaOrigem` when it is 1 or more), each taking up to its balance in order; returns
// what could not be placed.
Currency ConsumirSaldoDevolucao(std::vector<TItemOrigemDevolucao>& itens, int produto,
                                const QString& unidade, int linhaOrigem, Currency quantidade);
// The chosen line with the origin's discount, freight, insurance and other costs in the
// proportion of the quantity; refused beyond the balance or at 0.
void SelecionarItemDevolucao(const TItemOrigemDevolucao& origem,
                             TItemSelecionadoDevolucao& selecionado, Currency quantidade);
Currency TotalItemSelecionado(const TItemSelecionadoDevolucao& item);

// The mapping column of TBCFOP / TB_IBPT for the direction (entry, exit or return) and the
// destination (same state "DE", another state "FE", abroad "EX").
QString ColunaCFOPOperacao(bool saida, const QString& ufEmitente, const QString& ufDestino,
                           bool devolucao);
// The trimmed text is an integer above 0.
bool CFOPTextoValido(const QString& texto);
// The last three digits of the default return CFOP of the origin CFOP; 0 when there is none.
int SufixoCFOPDevolucao(bool saida, int cfop);
// The return CFOP for the destination class (0 same state, 1 another state, 2 abroad): the
// configured one when it fits the direction and destination, else the default one.
int ResolverCFOPDevolucao(bool saida, int cfopOrigem, int cfopConfigurado, int classeDestino);

}  // namespace invoicing
