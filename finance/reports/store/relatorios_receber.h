#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

namespace finance {

// The company header every receivables report prints.
struct TEmpresaRelatorio {
    QString RazaoSocial, Endereco, Numero, Complemento;
};

// ---- "Relação de Boletos Emitidos" ----

struct TFiltroBoletosEmitidos {
    int Cliente = 0;  // 0: every customer
    bool UsarPeriodo = true;
    QDate Inicio, Fim;
};

struct TClienteBoleto {
    int Codigo = 0;
    QString Descricao, Endereco, Documento;
};

struct TItemBoletosEmitidos {
    qint64 NumeroTitulo = 0;
    QString Cliente;
    QVariant EmissaoBoleto, Vencimento;
    QString Operador;
    QVariant Valor;
};

struct TDadosBoletosEmitidos : TEmpresaRelatorio {
    QVector<TItemBoletosEmitidos> Itens;
};

class IConsultaBoletosEmitidos {
public:
    virtual ~IConsultaBoletosEmitidos() = default;
    virtual QVector<TClienteBoleto> ListarClientes() = 0;
    virtual TDadosBoletosEmitidos Consultar(const TFiltroBoletosEmitidos& Filtro) = 0;
};

class TConsultaBoletosEmitidosFireDAC : public IConsultaBoletosEmitidos {
public:
    explicit TConsultaBoletosEmitidosFireDAC(const QString& Definicao = {});
    QVector<TClienteBoleto> ListarClientes() override;
    TDadosBoletosEmitidos Consultar(const TFiltroBoletosEmitidos& Filtro) override;

private:
    QString FDefinicao;
};

inline const QString kMsgNenhumBoletoEmitido =
    QString::fromUtf8("Nenhum boleto emitido encontrado para os filtros informados.");

// With the period: both dates, the start not after the end; then the query; EErro
// "Nenhum boleto emitido encontrado para os filtros informados." without items.
TDadosBoletosEmitidos ConsultarBoletosEmitidos(IConsultaBoletosEmitidos& Consulta,
                                               const TFiltroBoletosEmitidos& Filtro);

// ---- "Tarifas de Títulos" ----

struct TItemTarifasTitulos {
    QVariant Codigo;  // the paying bank's code (null when none)
    QString Banco;
    qint64 Quantidade = 0;
    platform::base::Currency Recebido, Despesas, TarifaMedia;
};

struct TDadosTarifasTitulos : TEmpresaRelatorio {
    QVector<TItemTarifasTitulos> Itens;
};

class IConsultaTarifasTitulos {
public:
    virtual ~IConsultaTarifasTitulos() = default;
    virtual TDadosTarifasTitulos Consultar(const QDate& Inicio, const QDate& Fim) = 0;
};

class TConsultaTarifasTitulosFireDAC : public IConsultaTarifasTitulos {
public:
    explicit TConsultaTarifasTitulosFireDAC(const QString& Definicao = {});
    TDadosTarifasTitulos Consultar(const QDate& Inicio, const QDate& Fim) override;

private:
    QString FDefinicao;
};

inline const QString kMsgSemMovimentoPeriodo =
    QString::fromUtf8("Não existe movimento para este período.");

// Both dates, the start not after the end; EErro "Não existe movimento para este
// período." without items.
TDadosTarifasTitulos ConsultarTarifasTitulos(IConsultaTarifasTitulos& Consulta, const QDate& Inicio,
                                             const QDate& Fim);

// ---- "Liquidações e Amortizações" ----

struct TFiltrosRelatorioPagamentosReceber {
    QDate Inicio, Fim;
    int Cliente = 0;  // 0: every customer
    bool AgruparPorDia = false;
};

struct TLinhaRelatorioPagamentosReceber {
    QDateTime Emissao;  // the day alone in the per-day form
    int Cliente = 0;
    QString NomeCliente, Operador, Tipo, Historico;
    platform::base::Currency Valor;
};

struct TDadosRelatorioPagamentosReceber : TEmpresaRelatorio {
    QVector<TLinhaRelatorioPagamentosReceber> Pagamentos;
};

class IConsultaRelatorioPagamentosReceber {
public:
    virtual ~IConsultaRelatorioPagamentosReceber() = default;
    virtual TDadosRelatorioPagamentosReceber Consultar(
        const TFiltrosRelatorioPagamentosReceber& Filtros) = 0;
    // The first day with payments; invalid when there is none.
    virtual QDate PrimeiraEmissao() = 0;
};

class TConsultaRelatorioPagamentosReceberFireDAC : public IConsultaRelatorioPagamentosReceber {
public:
    explicit TConsultaRelatorioPagamentosReceberFireDAC(const QString& Definicao = {});
    TDadosRelatorioPagamentosReceber Consultar(
        const TFiltrosRelatorioPagamentosReceber& Filtros) override;
    QDate PrimeiraEmissao() override;
    const QString& Definicao() const { return FDefinicao; }

private:
    QString FDefinicao;
};

inline const QString kMsgInformeDatasInicialFinal =
    QString::fromUtf8("Informe as datas inicial e final.");
inline const QString kMsgNenhumPagamento =
    QString::fromUtf8("Nenhum pagamento encontrado para os filtros informados.");
inline const QString kMsgClienteNaoCadastrado = QString::fromUtf8("Cliente não cadastrado.");

// Both dates (EArgumentException "Informe as datas inicial e final."), the start not after the
// end ("A data inicial deve ser anterior ou igual à final."); per day the customer is dropped;
// EInvalidOpException "Nenhum pagamento encontrado para os filtros informados." without lines.
TDadosRelatorioPagamentosReceber ConsultarPagamentosReceber(
    IConsultaRelatorioPagamentosReceber& Consulta, TFiltrosRelatorioPagamentosReceber Filtros);

}  // namespace finance
