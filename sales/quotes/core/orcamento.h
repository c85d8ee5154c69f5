#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace sales {

// One grade line of a quote item: the quantity quoted in one colour/size grade.
struct TGradeOrcamento {
    qint64 Codigo = 0;  // TB_PRODUTO_GRADE.ID_GRADE
    platform::base::Currency Quantidade;
};

// One item of a quote. Codigo is the item number within the quote; 0 for an item added since
// the quote was loaded (the repository numbers it on save).
struct TItemOrcamento {
    int Codigo = 0;
    int Produto = 0;
    platform::base::Currency Quantidade;
    platform::base::Currency Preco;
    platform::base::Currency Desconto;           // discount value of the whole item
    QString TipoDesconto = QStringLiteral("V");  // "V" value, else a percentage
    platform::base::Currency TaxaDesconto;       // as typed
    bool Cancelado = false;
    QList<TGradeOrcamento> Grades;

    // Quantity x price - discount, exact and rounded once to four decimals, ties to even.
    platform::base::Currency Total() const;
    // Quantity x price rounded to four decimals, ties to even.
    platform::base::Currency ValorBruto() const;
};

struct TParcelaOrcamento {
    platform::base::Currency Valor;
    QDate Vencimento;
};

// The plan the instalments are made from (one row of TBPARCELAMENTO).
struct TPlanoParcelamentoOrcamento {
    int Intervalo = 0;  // days
    int Parcelas = 0;
    platform::base::Currency Juros;  // percent
    bool PrimeiraAVista = false;
    bool DiferencaPrimeiraParcela = false;
};

// The draft of one quote. Codigo 0: not stored yet; Parcelamento 0: no plan.
struct TRascunhoOrcamento {
    int Codigo = 0;
    int Cliente = 0;
    int Vendedor = 0;
    int Parcelamento = 0;
    QDate Cadastro;
    QDate Validade;
    QString Placa;  // without blanks around it and without "-"
    QString Observacao;
    QString TipoDesconto = QStringLiteral("P");
    platform::base::Currency Desconto;
    QList<TItemOrcamento> Itens;
    QList<TParcelaOrcamento> Parcelas;

    // The sum of the totals of the items not cancelled.
    platform::base::Currency Total() const;
};

// The longest note the editor accepts.
inline constexpr int kLimiteObservacaoOrcamento = 250;

// A new quote of the seller: entered and valid today, discount "P" and 0.
TRascunhoOrcamento NovoOrcamento(int Vendedor, const QDate& Hoje);
// A new item: quantity 1, discount by value.
TItemOrcamento NovoItemOrcamento();
// The plate as stored: without blanks around it and without "-".
QString NormalizarPlacaOrcamento(const QString& Placa);

// Two decimals by ABNT NBR 5891 (a tie goes to the even last digit).
platform::base::Currency ArredondarValorOrcamento(platform::base::Currency Valor);

// Shares Desconto over the active items in proportion to their rounded gross values (each
// share Desconto x gross / base as one exact quotient to four decimals, then Arredondar); the
// first active item takes the difference, so the discounts add up to Desconto exactly.
// Cancelled items get 0. EArgumentException (nothing changed) for a negative discount or one
// not below the active base.
void DistribuirDescontoOrcamento(
    QList<TItemOrcamento>& Itens,
    const std::function<platform::base::Currency(platform::base::Currency)>& Arredondar,
    platform::base::Currency Desconto);

// The instalments of Total under the plan from Inicio: C = Total x (100 + Juros) / 100 exactly,
// each instalment C / Parcelas to cents (halves away from zero), the first (or the last) one
// taking the difference to C, rounded to four decimals. EArgumentException for a total of 0
// or less or a plan without instalments.
QList<TParcelaOrcamento> CalcularParcelasOrcamento(const TPlanoParcelamentoOrcamento& Plano,
                                                   const QDate& Inicio,
                                                   platform::base::Currency Total);

// The commit of a save failed: whether the quote was stored is unknown.
class EGravacaoOrcamentoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Stores Orcamento in one transaction; a stored quote must still be what Original (the quote
// as loaded) holds. Answers the quote number (the new one for a new quote).
class IRepositorioOrcamento {
public:
    virtual ~IRepositorioOrcamento() = default;
    virtual int Gravar(const TRascunhoOrcamento& Original, const TRascunhoOrcamento& Orcamento) = 0;
};

// The missing data, each name after CR LF; empty when complete.
QString ValidarOrcamento(const TRascunhoOrcamento& Orcamento);
// Validates (EArgumentException "Preencha os campos obrigatórios:" with the list, or
// "Valor total inválido para este orçamento.") and saves.
int GravarOrcamento(IRepositorioOrcamento& Repositorio, const TRascunhoOrcamento& Original,
                    const TRascunhoOrcamento& Orcamento);

namespace mensagens_orcamento {
inline const QString kDescontoNegativo = QString::fromUtf8("Desconto não pode ser negativo.");
inline const QString kDescontoInferior =
    QString::fromUtf8("O desconto precisa ser inferior ao valor dos itens ativos.");
inline const QString kSemItensValidos =
    QString::fromUtf8("Orçamento não contém itens com valor válido.");
inline const QString kPlanoSemParcela =
    QString::fromUtf8("O tipo de parcelamento precisa ter ao menos uma parcela.");
inline const QString kPreencha = QString::fromUtf8("Preencha os campos obrigatórios:");
inline const QString kTotalInvalido =
    QString::fromUtf8("Valor total inválido para este orçamento.");
}  // namespace mensagens_orcamento

}  // namespace sales
