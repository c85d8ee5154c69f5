#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace sales {

// The three layouts of the printed order.
enum class TFormatoImpressaoPedido { foInteiro = 0, foMeiaFolha = 1, foBobina = 2 };

// The order's header as VW_PEDIDO shows it.
struct TCabecalhoImpressaoPedido {
    int Codigo = 0;
    int CodigoCliente = 0;
    int CodigoUsuario = 0;
    int Cupom = 0;
    QVariant Cadastro;  // date-time or null
    QString Cliente, Documento, Endereco, Numero, Bairro, Cidade, UnidadeFederativa, CEP, Telefone,
        Usuario, Observacao;
};

// The company row (EMP_IDEMPRESA = 1).
struct TEmpresaImpressaoPedido {
    QString RazaoSocial, Endereco, Numero, Bairro, Cidade, UnidadeFederativa, Documento, Telefone,
        Complemento, NomeFantasia;
};

// One item not cancelled.
struct TItemImpressaoPedido {
    int Produto = 0;
    QString Descricao;
    platform::base::Currency Quantidade, Desconto, ValorProduto, Total, Unitario;
};

struct TDadosImpressaoPedido {
    TCabecalhoImpressaoPedido Cabecalho;
    TEmpresaImpressaoPedido Empresa;
    QList<TItemImpressaoPedido> Itens;
};

class IConsultaImpressaoPedido {
public:
    virtual ~IConsultaImpressaoPedido() = default;
    // Fills the data of the order; the header's code stays 0 when there is no such order.
    virtual void Consultar(int Codigo, TDadosImpressaoPedido& Dados) = 0;
};

// VW_PEDIDO, the company row (DbError "Empresa não encontrada para o cabeçalho da
// impressão." without it) and the items not cancelled of VW_PEDIDOITEM, on a connection of
// its own.
class TConsultaImpressaoPedidoFireDAC : public IConsultaImpressaoPedido {
public:
    explicit TConsultaImpressaoPedidoFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(int Codigo, TDadosImpressaoPedido& Dados) override;

private:
    QString definicao_;
};

// Every printing path: EArgumentException "Selecione um registro gravado para impressão." for
// a number of 0 or less, "Registro não encontrado para impressão." when the order is missing.
TDadosImpressaoPedido ConsultarImpressaoPedido(IConsultaImpressaoPedido& Consulta, int Codigo);

inline const QString kMsgSelecioneRegistroImpressao =
    QString::fromUtf8("Selecione um registro gravado para impressão.");
inline const QString kMsgRegistroNaoEncontradoImpressao =
    QString::fromUtf8("Registro não encontrado para impressão.");
inline const QString kMsgEmpresaImpressao =
    QString::fromUtf8("Empresa não encontrada para o cabeçalho da impressão.");

}  // namespace sales
