#pragma once

#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace finance {

// The money available now (PROC_CAIXA_FLUXO_DISPONIVEL): CONTA, TIPO and SALDO of the cash
// book and of every bank account; only the positive balances when asked.
void CarregarContasDisponiveis(platform::db::MemoryTable& Destino, bool SomentePositivos,
                               const QString& Definicao = {});

inline const QString kMsgFluxoSemInicio = QString::fromUtf8("Data inicial não informada.");
inline const QString kMsgFluxoSemFim = QString::fromUtf8("Data final não informada.");
inline const QString kMsgFluxoPeriodoInvertido =
    QString::fromUtf8("A data final deve ser maior ou igual à data inicial.");

// The window's checks of the period (platform::base::EErro with the texts above).
void ValidarPeriodoFluxoCaixa(const QDate& Inicio, const QDate& Fim);

// The window's flow: one row per due date of the period with what is open on it (received
// cheques, receivables and card receivables to receive; pending written cheques and payables
// to pay), the day's difference and the running balance from Abertura: DATA, DIA (the weekday
// in Brazilian Portuguese), VL_CHEQUE_RECEBER, VL_RECEBER, VL_CHEQUE_PAGAR, VL_PAGAR,
// VL_DIFERENCA, SaldoAcumulado.
void CarregarFluxoCaixa(platform::db::MemoryTable& Destino, const QDate& Inicio, const QDate& Fim,
                        platform::base::Currency Abertura, const QString& Definicao = {});

// The titles due on a day whatever their situation (the drill-down): receivables with the
// customer (CLI_RAZAOSOCIAL, REC_DTVENCIMENTO, REC_NUMDOCUMENTO, REC_VALOR) and payables with
// the supplier (FOR_RAZAOSOCIAL, PAG_DTVENCIMENTO, PAG_NUMDOCUMENTO, PAG_VALOR).
void CarregarDetalhesFluxo(platform::db::MemoryTable& Receber, platform::db::MemoryTable& Pagar,
                           const QDate& Dia);

// The weekday's name in Brazilian Portuguese ("segunda-feira"), whatever the machine's locale.
QString NomeDiaSemana(const QDate& Data);

// ---- The report ----

struct TDiaRelatorioFluxo {
    QDate Data;
    platform::base::Currency ChequesReceber, Receber, ChequesPagar, Pagar, Diferenca;
};

struct TSaldoAberturaFluxo {
    QString Descricao;
    platform::base::Currency Saldo;
};

struct TDadosRelatorioFluxo {
    QString Empresa, Endereco, Numero, Complemento;
    QVector<TDiaRelatorioFluxo> Dias;
};

class IConsultaRelatorioFluxo {
public:
    virtual ~IConsultaRelatorioFluxo() = default;
    virtual TDadosRelatorioFluxo Consultar(const QDate& Inicio, const QDate& Fim) = 0;
};

// The report's query on a connection of its own per call: open received cheques, receivables
// and payables, and the open bank debits (pending written cheques and debits) as cheques to
// pay; card receivables are not counted.
class TConsultaRelatorioFluxoFireDAC : public IConsultaRelatorioFluxo {
public:
    explicit TConsultaRelatorioFluxoFireDAC(const QString& Definicao = {});
    TDadosRelatorioFluxo Consultar(const QDate& Inicio, const QDate& Fim) override;

private:
    QString FDefinicao;
};

inline const QString kMsgFluxoPeriodoInvalido =
    QString::fromUtf8("Informe um período válido para o fluxo de caixa.");
inline const QString kMsgFluxoSemMovimento =
    QString::fromUtf8("Nenhum movimento encontrado no período informado.");

// EArgumentException for a missing start or a start after the end, EInvalidOpException when
// no day has an open item.
TDadosRelatorioFluxo ConsultarFluxoCaixa(IConsultaRelatorioFluxo& Consulta, const QDate& Inicio,
                                         const QDate& Fim);

}  // namespace finance
