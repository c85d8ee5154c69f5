#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace sales {

// The three layouts of the printed quote.
enum class TFormatoImpressaoOrcamento { foInteiro = 0, foMeiaFolha = 1, foBobina = 2 };
// The roll when Bobina, else the half page when MeiaFolha, else the full page.
TFormatoImpressaoOrcamento FormatoImpressaoConfigurado(bool MeiaFolha, bool Bobina);

struct TEmpresaImpressaoOrcamento {
    QString RazaoSocial, Endereco, Numero, Bairro, Cidade, UnidadeFederativa, Documento, Telefone;
};

// The quote as SP_ORCAMENTO shows it.
struct TCabecalhoImpressaoOrcamento {
    int Codigo = 0, CodigoCliente = 0, CodigoUsuario = 0, Cupom = 0;
    QString Bairro, Cidade, Endereco, Numero, UnidadeFederativa, Cliente, Documento, Observacao,
        Parcelamento, Usuario;
    QVariant Cadastro, Validade;  // null stays null
    platform::base::Currency Desconto;
};

struct TItemImpressaoOrcamento {
    int Codigo = 0, Produto = 0;
    QString Descricao;
    platform::base::Currency Quantidade, Desconto, ValorProduto, Total, Unitario;
};

struct TParcelaImpressaoOrcamento {
    QVariant Vencimento;
    platform::base::Currency Valor;
};

struct TDadosImpressaoOrcamento {
    TEmpresaImpressaoOrcamento Empresa;
    TCabecalhoImpressaoOrcamento Cabecalho;
    QList<TItemImpressaoOrcamento> Itens;
    QList<TParcelaImpressaoOrcamento> Parcelas;
};

class IConsultaImpressaoOrcamento {
public:
    virtual ~IConsultaImpressaoOrcamento() = default;
    // Fills the data; the header's code stays 0 when there is no such quote.
    virtual void Consultar(int Codigo, TDadosImpressaoOrcamento& Dados) = 0;
};

// SP_ORCAMENTO, the company row (an error "Empresa não encontrada para o cabeçalho do
// orçamento." without it), SP_ORCAMENTO_ITEM (the active items) and SP_ORCAMENTO_PARCELA, on a
// connection of its own.
class TConsultaImpressaoOrcamentoFireDAC : public IConsultaImpressaoOrcamento {
public:
    explicit TConsultaImpressaoOrcamentoFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(int Codigo, TDadosImpressaoOrcamento& Dados) override;

private:
    QString definicao_;
};

// EArgumentException "Selecione um orçamento gravado." for a number of 0 or less, "Orçamento
// não encontrado." when the quote is missing.
TDadosImpressaoOrcamento ConsultarImpressaoOrcamento(IConsultaImpressaoOrcamento& Consulta,
                                                     int Codigo);

inline const QString kMsgSelecioneOrcamentoGravado =
    QString::fromUtf8("Selecione um orçamento gravado.");
inline const QString kMsgOrcamentoNaoEncontrado = QString::fromUtf8("Orçamento não encontrado.");
inline const QString kMsgEmpresaOrcamento =
    QString::fromUtf8("Empresa não encontrada para o cabeçalho do orçamento.");

}  // namespace sales
