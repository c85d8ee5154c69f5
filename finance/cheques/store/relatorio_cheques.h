#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace finance {

enum class TSituacaoRelatorioCheques { srcTodas, srcAbertas, srcLiquidadas, srcVencidas };
enum class TDataRelatorioCheques { drcCadastro, drcEmissao, drcVencimento };
enum class TOrdemRelatorioCheques { orcCodigo, orcEmissao, orcVencimento, orcFornecedor };

// The filter of "Cheques Recebidos".
struct TFiltroRelatorioCheques {
    QDate Inicio;  // invalid: none
    QDate Fim;     // invalid: none
    QDate Hoje;
    int Cliente = -1;  // -1: any customer
    bool Analitico = false;
    TSituacaoRelatorioCheques Situacao = TSituacaoRelatorioCheques::srcTodas;
    TDataRelatorioCheques TipoData = TDataRelatorioCheques::drcCadastro;
    TOrdemRelatorioCheques Ordem = TOrdemRelatorioCheques::orcEmissao;
};

struct TClienteRelatorioCheques {
    int Codigo = 0;
    QString Nome;
};

// One printed cheque.
struct TItemRelatorioCheques {
    QString Agencia;
    qint64 Codigo = 0;
    int CodigoNatureza = 0;
    QString Natureza;
    QString Conta;
    QVariant Banco;
    QVariant CodigoCliente;
    QString Cliente;
    QString Numero;
    QVariant Emissao, Vencimento, Valor;
};

struct TDadosRelatorioCheques {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemRelatorioCheques> Itens;
};

inline const QString kMsgClienteNaoCadastradoCheques = QString::fromUtf8("Cliente não cadastrado.");
inline const QString kMsgSemRegistrosCheques =
    QString::fromUtf8("Não foram encontrados registros para os filtros informados.");

class IConsultaRelatorioCheques {
public:
    virtual ~IConsultaRelatorioCheques() = default;
    // A customer by code or by CPF/CNPJ typed with or without its punctuation; a code wins.
    // EArgumentException "Cliente não cadastrado." when none.
    virtual TClienteRelatorioCheques LocalizarCliente(const QString& Chave) = 0;
    virtual TDadosRelatorioCheques Consultar(const TFiltroRelatorioCheques& Filtro) = 0;
};

// Each call on a connection of its own.
class TConsultaRelatorioChequesFireDAC : public IConsultaRelatorioCheques {
public:
    explicit TConsultaRelatorioChequesFireDAC(const QString& Definicao = {});
    TClienteRelatorioCheques LocalizarCliente(const QString& Chave) override;
    TDadosRelatorioCheques Consultar(const TFiltroRelatorioCheques& Filtro) override;

private:
    QString FDefinicao;
};

// The filter's checks (EArgumentException: a start after the end; "Todas" without a customer
// or a complete period), then the query (EInvalidOpException when nothing is found).
TDadosRelatorioCheques ObterDadosRelatorioCheques(IConsultaRelatorioCheques& Consulta,
                                                  const TFiltroRelatorioCheques& Filtro);

}  // namespace finance
