#pragma once

#include "finance/reports/store/relacao_titulos_pagar.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace finance {

// ---- "Relação de títulos a receber" and its reversals ----

enum class TFormatoRelacaoTitulosReceber { frSintetico, frAnalitico, frPorCliente };
enum class TSituacaoRelacaoTitulosReceber { srTodas, srAbertas, srLiquidadas, srVencidas };
enum class TDataRelacaoTitulosReceber { drCadastro, drEmissao, drVencimento, drRecebimento };
enum class TOrdemRelacaoTitulosReceber { orCodigo, orEmissao, orVencimento, orCliente };

struct TFiltrosRelacaoTitulosReceber {
    TFormatoRelacaoTitulosReceber Formato = TFormatoRelacaoTitulosReceber::frSintetico;
    TSituacaoRelacaoTitulosReceber Situacao = TSituacaoRelacaoTitulosReceber::srTodas;
    TDataRelacaoTitulosReceber TipoData = TDataRelacaoTitulosReceber::drCadastro;
    QDate Inicio, Fim;  // invalid: none
    TOrdemRelacaoTitulosReceber Ordem = TOrdemRelacaoTitulosReceber::orEmissao;
    int Cliente = 0, Natureza = 0, BancoEmissao = 0;
    QString Cidade;
    bool IncluirTelefones = false;
    bool SomenteEstornos = false;
};

struct TTelefoneRelacaoTitulosReceber {
    QString Tipo, Numero;
};

struct TLinhaRelacaoTitulosReceber {
    qint64 Codigo = 0;
    int Cliente = 0;
    QString NomeCliente;
    QDate Emissao, Vencimento, Recebimento;
    QDateTime Quitacao, Estorno;
    QString Natureza, Historico, Documento, TipoDocumento;
    int Parcela = 0, TotalParcelas = 0, BancoEmissao = 0, BancoPagamento = 0;
    platform::base::Currency ValorOriginal, ValorRestante, Juros, Desconto, ValorTotal;
    QVector<TTelefoneRelacaoTitulosReceber> Telefones;
};

struct TDadosRelacaoTitulosReceber {
    QString Empresa, Endereco, Numero, Complemento;
    QVector<TLinhaRelacaoTitulosReceber> Titulos;
};

struct TCondicoesFinanceirasRelacaoTitulos {
    QString Situacao, TipoJuro, PeriodicidadeJuro, TipoDesconto;
    platform::base::Currency JurosInformados, DescontoInformado, Amortizado;
    QDate ValidadeDesconto;
};

// A line's amounts as of Referencia: settled as recorded; open with the late interest on the
// balance (value less amortised, to the settlement moment or the reference date) and the
// punctuality discount while the reference date is not after its date; cancelled nothing.
// Total = value - amortised - remaining + interest - discount.
void CalcularValoresRelacaoTitulosReceber(TLinhaRelacaoTitulosReceber& Linha,
                                          const TCondicoesFinanceirasRelacaoTitulos& Condicoes,
                                          const QDate& Referencia);

TConsultaSQLRelacao MontarConsultaRelacaoTitulosReceber(
    const TFiltrosRelacaoTitulosReceber& Filtros, const QDate& Hoje);

class IConsultaRelacaoTitulosReceber {
public:
    virtual ~IConsultaRelacaoTitulosReceber() = default;
    virtual TDadosRelacaoTitulosReceber Consultar(const TFiltrosRelacaoTitulosReceber& Filtros) = 0;
};

// Each call on a connection of its own; each customer's phones read once per call.
class TConsultaRelacaoTitulosReceberFireDAC : public IConsultaRelacaoTitulosReceber {
public:
    explicit TConsultaRelacaoTitulosReceberFireDAC(const QString& Definicao = {});
    TDadosRelacaoTitulosReceber Consultar(const TFiltrosRelacaoTitulosReceber& Filtros) override;
    // The phone queries of the last call (one per customer).
    int ConsultasTelefone() const { return FConsultasTelefone; }

private:
    QString FDefinicao;
    int FConsultasTelefone = 0;
};

// The checks and normalisation of the filters ("Por Cliente" ordered by customer without
// nature, bank, city or phones), then the query; an empty result is not an error here.
TDadosRelacaoTitulosReceber ConsultarRelacaoTitulosReceber(IConsultaRelacaoTitulosReceber& Consulta,
                                                           TFiltrosRelacaoTitulosReceber Filtros);

// ---- Totals received per day ----

struct TTotalRecebidoPorDia {
    QDate DataRecebimento;
    bool TemDataRecebimento = false;
    platform::base::Currency Valor;
};

struct TDadosTotaisRecebidosPorDia {
    QString Empresa, Endereco, Numero, Complemento;
    QVector<TTotalRecebidoPorDia> Dias;
};

class IConsultaTotaisRecebidosPorDia {
public:
    virtual ~IConsultaTotaisRecebidosPorDia() = default;
    virtual TDadosTotaisRecebidosPorDia Consultar(const QDate& Inicio, const QDate& Fim) = 0;
};

class TConsultaTotaisRecebidosPorDiaFireDAC : public IConsultaTotaisRecebidosPorDia {
public:
    explicit TConsultaTotaisRecebidosPorDiaFireDAC(const QString& Definicao = {});
    TDadosTotaisRecebidosPorDia Consultar(const QDate& Inicio, const QDate& Fim) override;

private:
    QString FDefinicao;
};

inline const QString kMsgNenhumaContaLiquidada =
    QString::fromUtf8("Nenhuma conta liquidada no período informado.");
inline const QString kMsgNenhumEstornoReceber =
    QString::fromUtf8("Nenhum estorno de contas a receber encontrado para os filtros informados.");

// Both dates ("Informe as datas inicial e final."), in order, then the query.
TDadosTotaisRecebidosPorDia ConsultarTotaisRecebidosPorDia(IConsultaTotaisRecebidosPorDia& Consulta,
                                                           const QDate& Inicio, const QDate& Fim);

}  // namespace finance
