#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace sales {

// The three receipts of a consignment: an A4 sheet, a receipt-printer roll, an A4 sheet ending
// with a promissory note for the total.
enum class TFormatoComprovanteCondicional { fcFolha = 0, fcBobina = 1, fcPromissoria = 2 };
// The roll when ticked, else the promissory note when ticked, else the sheet.
TFormatoComprovanteCondicional FormatoComprovanteCondicional(bool Bobina, bool Promissoria);

struct TEmpresaComprovanteCondicional {
    QString Nome, Documento, Endereco, Numero, Bairro, Cidade, UnidadeFederativa, Telefone;
};

// The consignment as VW_CONDICIONAL shows it, with the quantities returned and kept.
struct TCabecalhoComprovanteCondicional {
    int Codigo = 0, CodigoCliente = 0, CodigoUsuario = 0;
    QString Cliente, DocumentoCliente, Endereco, Numero, Bairro, Cidade, UnidadeFederativa,
        Telefone, Usuario, Observacoes;
    QDateTime Cadastro, Fechamento, Validade;  // invalid when null
    platform::base::Currency QuantidadeDevolvida, QuantidadeEfetivada, ValorTotal;
};

struct TItemComprovanteCondicional {
    int Codigo = 0, Produto = 0;
    QString Descricao;
    platform::base::Currency Quantidade, Unitario, ValorProduto, Desconto, Total;
};

struct TDadosComprovanteCondicional {
    TEmpresaComprovanteCondicional Empresa;
    TCabecalhoComprovanteCondicional Cabecalho;
    QList<TItemComprovanteCondicional> Itens;  // the kept items only
};

class IConsultaComprovanteCondicional {
public:
    virtual ~IConsultaComprovanteCondicional() = default;
    // Fills the data; the header's code stays 0 when there is no such consignment.
    virtual void Consultar(int Codigo, TDadosComprovanteCondicional& Dados) = 0;
};

// VW_CONDICIONAL with the returned and kept quantities of VW_CONDICIONAL_ITEM, the kept items
// by number, and the company row (empty fields without it), on a connection of its own.
class TConsultaComprovanteCondicionalFireDAC : public IConsultaComprovanteCondicional {
public:
    explicit TConsultaComprovanteCondicionalFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(int Codigo, TDadosComprovanteCondicional& Dados) override;

private:
    QString definicao_;
};

// EArgumentException "Selecione um condicional para imprimir." for a number below 1;
// EInvalidOpException "Condicional não encontrado para impressão." when it is missing.
TDadosComprovanteCondicional ConsultarComprovanteCondicional(
    IConsultaComprovanteCondicional& Consulta, int Codigo);

inline const QString kMsgSelecioneCondicional =
    QString::fromUtf8("Selecione um condicional para imprimir.");
inline const QString kMsgCondicionalNaoEncontrado =
    QString::fromUtf8("Condicional não encontrado para impressão.");

}  // namespace sales
