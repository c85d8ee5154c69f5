#pragma once

#include "finance/receivables/core/titulo_receber.h"
#include "framework/common/core/basico.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace finance {

// "Today" of the title calculations: the system date unless a clock was set (tests set one;
// an empty function goes back to the system date).
void DefinirRelogioTitulos(std::function<QDate()> Relogio);
QDate HojeTitulos();

// A computed amount that money cannot hold.
class EOverflow : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgJurosExcedemLimite =
    QString::fromUtf8("O valor calculado dos juros excede o limite monetário suportado.");

// Compound interest of Valor over Periodos at Taxa percent per period, in extended precision,
// made money half to even; EOverflow when the result is not a finite amount money holds.
platform::base::Currency CalcularJurosCompostos(int Periodos, platform::base::Currency Valor,
                                                platform::base::Currency Taxa);

// Late interest on Saldo of a title due on Vencimento and paid on Pagamento (null: not paid,
// today counts): nothing unless the balance is positive and the due date is before today;
// at least one period (days, or months of 30.4375 days for "M"); "P" compound at ValorRegra
// percent per period, "V" ValorRegra once per period, any other type nothing.
platform::base::Currency CalcularJurosAtraso(const QString& TipoJuro, const QString& TaxaJuro,
                                             platform::base::Currency Saldo,
                                             platform::base::Currency ValorRegra,
                                             const QDateTime& Vencimento,
                                             const QDateTime& Pagamento);

// Punctuality discount on the full value: nothing unless the value is positive, the rule
// value not zero and the discount date set and not after the due date; "P" ValorRegra percent
// of the value, any other type the rule value itself (not capped). Whether the discount date
// has passed is the caller's decision.
platform::base::Currency CalcularDescontoPontualidade(const QString& TipoDesconto,
                                                      const QDateTime& DataDesconto,
                                                      const QDateTime& Vencimento,
                                                      platform::base::Currency Valor,
                                                      platform::base::Currency ValorRegra);

// The updated total of an open title: value less amortised and remaining parts, plus the late
// interest on the balance (to the settlement moment, else today), less the punctuality
// discount while its date is today or later.
platform::base::Currency CalcularValorAtualizadoTitulo(const TTituloReceber& Titulo,
                                                       platform::base::Currency& Juros,
                                                       platform::base::Currency& Descontos);

// The calculated columns of a receivable row (calc_VlrJuros, calc_VlrDescontos,
// calc_VlrTotal); empty (no value) for a title neither open nor settled.
struct TCamposCalculadosTitulo {
    std::optional<platform::base::Currency> Juros;
    std::optional<platform::base::Currency> Descontos;
    std::optional<platform::base::Currency> Total;
};
// "A": the updated total; "L": the amounts recorded at settlement; otherwise empty.
TCamposCalculadosTitulo CalcularCamposTituloReceber(const TTituloReceber& Titulo);

// A new title typed by hand: open, created at Momento, issued that day, due one calendar
// month later (clamped to the month's end), document type 1, instalment 1 of 1, the user's
// nature and interest and discount defaults.
TTituloReceber CriarTituloReceber(int Natureza,
                                  const framework::TConfiguracaoInicialTitulo& Configuracao,
                                  const QDateTime& Momento);

inline const QString kMsgSaldoInvalidoTitulo =
    QString::fromUtf8("Esta alteração resultará em saldo inválido para o título.");
inline const QString kMsgValorPositivoTitulo =
    QString::fromUtf8("Informe um valor positivo para o título.");
inline const QString kMsgVencimentoAntesEmissao =
    QString::fromUtf8("O vencimento deve ser igual ou posterior à emissão.");
inline const QString kMsgJanelaDesconto = QString::fromUtf8(
    "O vencimento do desconto deve ficar entre a emissão e o vencimento do título.");

// The rules of a receivable title; empty when it may be written, else the first failure
// (the required fields first, one "• " line each in the record's order).
QString ValidarTituloReceber(const TTituloReceber& Titulo);

}  // namespace finance
