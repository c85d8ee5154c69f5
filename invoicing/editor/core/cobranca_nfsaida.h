#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/base/currency.h"
#include "platform/base/erro.h"

// The billing rules of the outgoing-note editor, apart from its screen: the duplicates of an
// instalment plan, the card instalments, the payments by form and the share of a coupon's
// discount among its items. The generators raise ECobrancaNFSaida with the editor's message.
namespace invoicing {

using platform::base::Currency;

class ECobrancaNFSaida : public platform::base::EErro {
public:
    using EErro::EErro;
};

// An instalment plan (TBPARCELAMENTO) as the duplicates read it.
struct TParcelamentoNFSaida {
    int Quantidade = 0;
    int Intervalo = 0;
    QString PrimeiraAVista;     // "S": the first falls on the emission date
    QString Diferenca1Parcela;  // "S": the rounding rest goes to the first, else to the last
};

struct TDuplicataGerada {
    QString NumeroDocumento;
    QDate Vencimento;
    Currency Valor;
};

// The duplicates of `base` (the note total less cards and cheques) by the plan: equal values
// rounded to the cent (ABNT NBR 5891), numbered "NF%9.9d/%2.2d" from the note number (0 for a
// new note), the first on the emission date or one interval after it, each next one interval
// later; with `ignorarDomingo` a Sunday moves to the Monday. A plan of no instalment raises
// "Informe o tipo de parcelamento.".
std::vector<TDuplicataGerada> GerarDuplicatasNFSaida(int numeroNota, Currency base,
                                                     const TParcelamentoNFSaida& plano,
                                                     const QDate& emissao, bool ignorarDomingo);

struct TParcelaCartaoGerada {
    int Parcela = 0;
    QDate Vencimento;
    Currency Valor;
    QString NSU, Autorizacao;
    int Cartao = 0;
};

// The card instalments of `base` (the note total less duplicates and cheques): equal values
// rounded to the cent with the rest on the last, the first one interval after the emission
// date, a Sunday always moved to the Monday. Refuses, in this order, instalments or interval
// of 0 or less, an empty NSU or authorisation and no brand.
std::vector<TParcelaCartaoGerada> GerarParcelasCartaoNFSaida(Currency base, int parcelas,
                                                             int intervalo, const QDate& emissao,
                                                             const QString& nsu,
                                                             const QString& autorizacao,
                                                             int cartao);

struct TPagamentoNFSaida {
    int FormaPagamento = 0;
    Currency Valor;
};

// Adds `valor` of a form of payment: to its row when the form is already there, else as a new
// row. Refused when nothing is left to pay or the value exceeds what is left.
void AdicionarPagamentoNFSaida(std::vector<TPagamentoNFSaida>& pagamentos, int forma,
                               Currency valor, Currency totalNota);
Currency SomarPagamentosNFSaida(const std::vector<TPagamentoNFSaida>& pagamentos);

// One item of a coupon carried into the note.
struct TItemCupomRateio {
    double Quantidade = 0, Unitario = 0;
    Currency Desconto;  // the item's own discount
};

struct TLinhaCupomRateada {
    Currency Desconto;  // the item's discount plus its share of the coupon's
    Currency Total;     // quantity × unit price less that discount
};

// The lines of a coupon: each item's share of the coupon discount `desconto` (the coupon's
// products `produtos`, the items' own discounts `descontoItens`) in proportion to its gross
// value, truncated to the cent, the last item taking what makes the shares add up to the
// discount. No share when the items' discounts already reach it or the products are 0.
std::vector<TLinhaCupomRateada> RatearDescontoCupom(const std::vector<TItemCupomRateio>& itens,
                                                    Currency produtos, Currency desconto,
                                                    Currency descontoItens);

}  // namespace invoicing
