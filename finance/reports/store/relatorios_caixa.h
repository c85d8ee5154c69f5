#pragma once

#include "finance/reports/store/relatorios_receber.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

namespace finance {

// ---- The cash reports: "Caixa" (movement) and "Caixa Contábil" ----

struct TPeriodoRelatorioCaixa {
    QDateTime Inicio, Fim;  // used as whole days
};

struct TFiltroRelatorioCaixa {
    TPeriodoRelatorioCaixa Periodo;
    bool IncluirPrevisao = false;  // the forecast view: open titles by their due dates
};

struct TMovimentoRelatorioCaixa {
    QString Natureza;
    QDateTime Emissao;
    QVariant Vencimento;  // a date, or null
    QString Origem;
    platform::base::Currency Valor;  // signed: credits positive, debits negative
    QString Historico;
};

struct TDadosRelatorioCaixa : TEmpresaRelatorio {
    platform::base::Currency SaldoAnterior;  // the balance before the period (accounting book)
    QVector<TMovimentoRelatorioCaixa> Movimentos;
};

class IConsultaRelatorioCaixa {
public:
    virtual ~IConsultaRelatorioCaixa() = default;
    virtual TDadosRelatorioCaixa ConsultarMovimentos(const TFiltroRelatorioCaixa& Filtro) = 0;
    virtual TDadosRelatorioCaixa ConsultarContabil(const TPeriodoRelatorioCaixa& Periodo) = 0;
};

// Reads on a connection of its own per call, on the named connection definition.
class TConsultaRelatorioCaixaFireDAC : public IConsultaRelatorioCaixa {
public:
    explicit TConsultaRelatorioCaixaFireDAC(const QString& Definicao = {});
    // The entries of the period (both days included) ordered by nature and date; from the
    // forecast view when asked.
    TDadosRelatorioCaixa ConsultarMovimentos(const TFiltroRelatorioCaixa& Filtro) override;
    // The entries of the period by date and, when there are any, the balance of every entry
    // before the period.
    TDadosRelatorioCaixa ConsultarContabil(const TPeriodoRelatorioCaixa& Periodo) override;

private:
    QString FDefinicao;
};

namespace mensagens_relatorio_caixa {
inline const QString kSemDataInicial = QStringLiteral("Informe a data inicial.");
inline const QString kSemDataFinal = QStringLiteral("Informe a data final.");
inline const QString kInicioAposFim =
    QString::fromUtf8("A data inicial deve ser menor ou igual à data final.");
inline const QString kSemMovimento = QString::fromUtf8("Não existe movimento para este período.");
inline const QString kAnoInvalido = QString::fromUtf8("Informe um ano válido.");
inline const QString kMesInvalido = QString::fromUtf8("Informe um mês válido.");
inline const QString kSemDataReferencia = QString::fromUtf8("Informe a data de referência.");
inline const QString kSemLancamentoDia =
    QString::fromUtf8("Nenhum lançamento encontrado para o dia informado.");
}  // namespace mensagens_relatorio_caixa

// EInvalidOpException "Não existe movimento para este período." without entries.
void ExigirMovimentosCaixa(const TDadosRelatorioCaixa& Dados);
// Both dates, the start not after the end, then the entries (EArgumentException with the reason).
void ConsultarRelatorioCaixa(IConsultaRelatorioCaixa& Consulta, const TFiltroRelatorioCaixa& Filtro,
                             TDadosRelatorioCaixa& Dados);
// The year (1 to 9999) before the month (1 to 12); the period is the whole month.
void ConsultarRelatorioCaixaContabil(IConsultaRelatorioCaixa& Consulta, int Ano, int Mes,
                                     TDadosRelatorioCaixa& Dados);

// ---- "Conferência de Caixa do PDV" ----

struct TMovimentoCaixaPDV {
    int Caixa = 0;
    QString Finalizadora;
    platform::base::Currency Valor;
    QString Observacao;
};

struct TResumoCaixaPDV {
    int Caixa = 0;
    QString Finalizadora;
    platform::base::Currency Valor;
};

struct TDadosRelatorioCaixaPDV : TEmpresaRelatorio {
    QVector<TMovimentoCaixaPDV> Movimentos;
    QVector<TResumoCaixaPDV> Resumo;
};

class IConsultaRelatorioCaixaPDV {
public:
    virtual ~IConsultaRelatorioCaixaPDV() = default;
    virtual TDadosRelatorioCaixaPDV Consultar(const QDateTime& DataReferencia) = 0;
};

// Every terminal's till movements of the day and, per terminal and payment method, the sum
// of all of them whatever their type.
class TConsultaRelatorioCaixaPDVFireDAC : public IConsultaRelatorioCaixaPDV {
public:
    explicit TConsultaRelatorioCaixaPDVFireDAC(const QString& Definicao = {});
    TDadosRelatorioCaixaPDV Consultar(const QDateTime& DataReferencia) override;

private:
    QString FDefinicao;
};

// The day, then the query; EInvalidOpException without any movement.
void ConsultarRelatorioCaixaPDV(IConsultaRelatorioCaixaPDV& Consulta,
                                TDadosRelatorioCaixaPDV& Dados, const QDateTime& Dia);

}  // namespace finance
