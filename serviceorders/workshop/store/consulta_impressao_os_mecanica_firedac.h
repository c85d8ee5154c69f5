#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

namespace serviceorders {

enum class TFormatoImpressaoOrdemServico { foInteiro, foMeiaFolha };

// The head of a workshop order as VW_OSMECANICA gives it; the dates null when the database
// has none.
struct TCabecalhoImpressaoOrdemServico {
    int Codigo = 0;
    int CodigoCliente = 0;
    QString AnoFabricacao, AnoModelo, Bairro, Cor, Marca, Modelo, CEP, Chassi, Cidade, Documento,
        Combustivel, Complemento;
    QVariant Entrada, Entrega, Fechamento;
    QString Endereco, Numero, Observacao, Placa, Quilometragem, Cliente, Requisicao,
        UnidadeFederativa;
    platform::base::Currency Total, Mercadorias, MercadoriasTerceiros, Servicos, ServicosTerceiros;
};

// The company row 1 of TBEMPRESA.
struct TEmpresaImpressaoOrdemServico {
    QString RazaoSocial, Endereco, Numero, Cidade, UnidadeFederativa, Telefone, Complemento,
        NomeFantasia, Celular, CEP, Email;
    QByteArray Logomarca;
};

// One line of VW_OSITEM (all four sections).
struct TItemImpressaoOrdemServico {
    int Produto = 0;
    QString Descricao;
    platform::base::Currency Quantidade;
    QString Unidade;
    platform::base::Currency Total;
    platform::base::Currency Unitario;
};

struct TDadosImpressaoOrdemServico {
    TCabecalhoImpressaoOrdemServico Cabecalho;
    TEmpresaImpressaoOrdemServico Empresa;
    QVector<TItemImpressaoOrdemServico> Itens;
};

class IConsultaImpressaoOrdemServico {
public:
    virtual ~IConsultaImpressaoOrdemServico() = default;
    // The order's head, the company and the lines; an empty result (code 0) when the order
    // does not exist.
    virtual TDadosImpressaoOrdemServico Consultar(int Numero) = 0;
};

// On a connection of its own per call; "Empresa não encontrada para o cabeçalho da
// impressão." without the company row.
class TConsultaImpressaoOrdemServicoFireDAC : public IConsultaImpressaoOrdemServico {
public:
    explicit TConsultaImpressaoOrdemServicoFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    TDadosImpressaoOrdemServico Consultar(int Numero) override;

private:
    QString FDefinicao;
};

// The order to print: "Selecione um registro gravado para impressão." for a number of 0 or
// less, "Registro não encontrado para impressão." when the order is not found
// (framework::EArgumentException).
void ExecutarConsulta(IConsultaImpressaoOrdemServico& Consulta, int Numero,
                      TDadosImpressaoOrdemServico& Dados);

namespace mensagens_impressao_os_mecanica {
inline const QString kSelecione =
    QString::fromUtf8("Selecione um registro gravado para impressão.");
inline const QString kNaoEncontrado = QString::fromUtf8("Registro não encontrado para impressão.");
inline const QString kSemEmpresa =
    QString::fromUtf8("Empresa não encontrada para o cabeçalho da impressão.");
inline const QString kFormatoInvalido = QString::fromUtf8("Formato de relatório inválido.");
inline const QString kNaoPreparou =
    QString::fromUtf8("Não foi possível preparar a ordem de serviço.");
inline const QString kTituloImpressao = QString::fromUtf8("Impressão de ordem de serviço");
}  // namespace mensagens_impressao_os_mecanica

}  // namespace serviceorders
