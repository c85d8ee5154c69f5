#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace finance {

// ---- Shared by the title list reports (payables and receivables) ----

// One option of a report filter.
struct TOpcaoRelacaoTitulos {
    int Codigo = 0;
    QString Descricao;
};

// The options of a filter, each query's first column the code and its trimmed second the
// description: 0 the debit natures, 1 the credit natures, 2 the banks, 3 the states, 4 the
// cities of the state, 5 the company's state. std::invalid_argument for another kind.
QVector<TOpcaoRelacaoTitulos> ListarOpcoesRelacaoTitulos(const QString& Definicao, int Tipo,
                                                         const QString& Estado = {});
// The customer of a typed code or CPF/CNPJ (the code first); false when none.
bool LocalizarClienteRelacaoTitulos(const QString& Definicao, const QString& Texto, int& Codigo,
                                    QString& Nome);

// Late interest of a report line: nothing for a value not above zero, a reference date not
// after the due date or a zero rate; the periods run from the due date to the settlement
// moment (the reference date when empty), whole days or months of 30.4375 days for "M", at
// least one; "P" compound at Taxa percent, "V" Taxa once per period, another type nothing.
platform::base::Currency CalcularJurosRelacaoTitulos(
    const QString& TipoJuro, const QString& Periodicidade, const QDate& Referencia,
    const QDateTime& Quitacao, const QDate& Vencimento, platform::base::Currency Taxa,
    platform::base::Currency Valor);
// Discount of a report line: nothing for a value not above zero, no discount date or one after
// the due date; "P" the percent of the value, another type the discount itself. The discount
// date is not compared with the reference date.
platform::base::Currency CalcularDescontoRelacaoTitulos(const QString& TipoDesconto,
                                                        const QDate& Vencimento,
                                                        const QDate& Limite,
                                                        platform::base::Currency Desconto,
                                                        platform::base::Currency Valor);

// ---- "Relação de títulos a pagar" ----

enum class TFormatoRelacaoTitulosPagar { fpSintetico, fpAnalitico, fpPorFornecedor };
enum class TSituacaoRelacaoTitulosPagar { spTodas, spAbertas, spLiquidadas, spVencidas };
enum class TDataRelacaoTitulosPagar { dpCadastro, dpEmissao, dpVencimento, dpPagamento };
enum class TOrdemRelacaoTitulosPagar { opCodigo, opEmissao, opVencimento, opFornecedor };

struct TFiltrosRelacaoTitulosPagar {
    TFormatoRelacaoTitulosPagar Formato = TFormatoRelacaoTitulosPagar::fpSintetico;
    TSituacaoRelacaoTitulosPagar Situacao = TSituacaoRelacaoTitulosPagar::spTodas;
    TDataRelacaoTitulosPagar TipoData = TDataRelacaoTitulosPagar::dpCadastro;
    TOrdemRelacaoTitulosPagar Ordem = TOrdemRelacaoTitulosPagar::opEmissao;
    QDate Inicio, Fim;  // invalid: none
    int Fornecedor = 0, Natureza = 0, BancoEmissao = 0;
    QString TipoDocumento;  // the document type's description; empty: any
};

// What a line's amounts are computed from.
struct TCondicoesFinanceirasTitulosPagar {
    QString Situacao, TipoJuro, PeriodicidadeJuro, TipoDesconto;
    platform::base::Currency JurosInformados, DescontoInformado;
    QDate ValidadeDesconto;
};

struct TLinhaRelacaoTitulosPagar {
    qint64 Codigo = 0;
    int Fornecedor = 0;
    QString NomeFornecedor;
    QDate Emissao, Vencimento, Pagamento;
    QDateTime Quitacao;
    int BancoEmissao = 0, BancoPagamento = 0;
    QString Historico, Natureza, Documento, TipoDocumento;
    int Parcela = 0, TotalParcelas = 0;
    platform::base::Currency ValorOriginal, Juros, Desconto, ValorTotal;
};

struct TDadosRelacaoTitulosPagar {
    QString Empresa, Endereco, Numero, Complemento;
    QVector<TLinhaRelacaoTitulosPagar> Titulos;
};

// A line's interest, discount and total as of Hoje: open titles by the rules, settled ones as
// stored, any other situation (cancelled) nothing.
void CalcularValoresRelacaoTitulosPagar(TLinhaRelacaoTitulosPagar& Linha,
                                        const TCondicoesFinanceirasTitulosPagar& Condicoes,
                                        const QDate& Hoje);

// The statement of the list over VWCONTAP and its named values (every value a parameter).
struct TConsultaSQLRelacao {
    QString SQL;
    QVector<QPair<QString, QVariant>> Parametros;
};
TConsultaSQLRelacao MontarConsultaRelacaoTitulosPagar(const TFiltrosRelacaoTitulosPagar& Filtros,
                                                      const QDate& Hoje);

class IConsultaRelacaoTitulosPagar {
public:
    virtual ~IConsultaRelacaoTitulosPagar() = default;
    virtual TDadosRelacaoTitulosPagar Consultar(const TFiltrosRelacaoTitulosPagar& Filtros) = 0;
    // The document types the titles bear, distinct and ordered.
    virtual QStringList ListarTiposDocumento() = 0;
    // The supplier of a typed code or CPF/CNPJ; false when none.
    virtual bool LocalizarFornecedor(const QString& Texto, int& Codigo, QString& Nome) = 0;
};

// Each call on a connection of its own (the program's definition by default).
class TConsultaRelacaoTitulosPagarFireDAC : public IConsultaRelacaoTitulosPagar {
public:
    explicit TConsultaRelacaoTitulosPagarFireDAC(const QString& Definicao = {});
    TDadosRelacaoTitulosPagar Consultar(const TFiltrosRelacaoTitulosPagar& Filtros) override;
    QStringList ListarTiposDocumento() override;
    bool LocalizarFornecedor(const QString& Texto, int& Codigo, QString& Nome) override;
    const QString& Definicao() const { return FDefinicao; }

private:
    QString FDefinicao;
};

inline const QString kMsgFornecedorNaoCadastrado = QString::fromUtf8("Fornecedor não cadastrado.");
inline const QString kMsgInformeDatasPeriodoPagar =
    QString::fromUtf8("Informe as datas inicial e final do período.");
inline const QString kMsgDataInicialAnteriorPagar =
    QString::fromUtf8("A data inicial deve ser anterior ou igual à final.");
inline const QString kMsgInformeUmFiltroPagar =
    QString::fromUtf8("Informe ao menos um filtro para consultar os títulos.");
inline const QString kMsgNenhumTituloPagar =
    QString::fromUtf8("Nenhum título encontrado para os filtros informados.");

// The checks of the filters (EArgumentException), then the query; EInvalidOpException
// "Nenhum título encontrado para os filtros informados." without lines. "Por Fornecedor"
// orders by supplier.
TDadosRelacaoTitulosPagar ConsultarRelacaoTitulosPagar(IConsultaRelacaoTitulosPagar& Consulta,
                                                       TFiltrosRelacaoTitulosPagar Filtros);

// ---- "Estornos de Contas a Pagar" ----

struct TPeriodoEstornosPagar {
    QDate Inicio, Fim;
    int TipoData = 0;  // "Cadastro", "Emissão", "Vencimento", "Pagamento", "Estorno"
    int Ordem = 1;     // "Código", "Emissão", "Vencimento", "Estorno", "Fornecedor"
};

struct TItemEstornosPagar {
    qint64 Codigo = 0;
    int CodigoFornecedor = 0;
    QString Fornecedor;
    QDate Emissao, Vencimento;
    QDateTime EstornadoEm;
    platform::base::Currency Valor;
    QString TipoDocumento, Documento, Natureza, Parcelas, Historico, Operador;
};

struct TDadosEstornosPagar {
    QString Empresa, Endereco, Numero, Complemento;
    QVector<TItemEstornosPagar> Itens;
};

class IConsultaEstornosPagar {
public:
    virtual ~IConsultaEstornosPagar() = default;
    virtual TDadosEstornosPagar Consultar(const TPeriodoEstornosPagar& Periodo) = 0;
};

class TConsultaEstornosPagarFireDAC : public IConsultaEstornosPagar {
public:
    explicit TConsultaEstornosPagarFireDAC(const QString& Definicao = {});
    TDadosEstornosPagar Consultar(const TPeriodoEstornosPagar& Periodo) override;

private:
    QString FDefinicao;
};

inline const QString kMsgInformeDuasDatasEstornos =
    QString::fromUtf8("Informe as duas datas para filtrar por período.");
inline const QString kMsgSelecioneReferenciaOrdem =
    QString::fromUtf8("Selecione a data de referência e a ordenação.");
inline const QString kMsgEmpresaNaoEncontrada =
    QString::fromUtf8("Empresa não encontrada para o cabeçalho do relatório.");
inline const QString kMsgNenhumEstornoPagar =
    QString::fromUtf8("Nenhum estorno de contas a pagar encontrado no período informado.");

// The checks of the period (EArgumentException), then the query; EInvalidOpException without
// reversals.
TDadosEstornosPagar ConsultarEstornosPagar(IConsultaEstornosPagar& Consulta,
                                           const TPeriodoEstornosPagar& Periodo);

}  // namespace finance
