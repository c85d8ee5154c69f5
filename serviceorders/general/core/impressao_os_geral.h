#pragma once

#include "platform/base/currency.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace serviceorders {

using platform::base::Currency;

// The print formats of a general order; the ordinal is the index in the format dialog.
enum class TFormatoImpressaoOSGeral { foGeralInteira = 0, foGeralMeia = 1, foGeralAgrupada = 2 };

struct TCabecalhoImpressaoOSGeral {
    int Codigo = 0;
    int CodigoCliente = 0;
    QString Cliente, Documento, Endereco, Numero, Bairro, Cidade, CEP;
    QString Pagamento;  // "A Prazo", "A Vista" or empty
    QString Situacao;   // "Aberto", "Entregue", "Fechado", "Cancelado" or empty
    QString Observacao, Tecnico;
    QVariant Entrada, Entrega;  // date-time or null
    QString TelefoneResidencial, TelefoneCelular, TelefoneComercial;
    Currency TotalProdutos, TotalServicos;
};

struct TEmpresaImpressaoOSGeral {
    QString RazaoSocial, NomeFantasia, Endereco, Numero, Complemento, Bairro, Cidade,
        UnidadeFederativa, Telefone;
    QByteArray Logomarca;
};

struct TItemImpressaoOSGeral {
    QString Tipo;  // "800" product, "801" service
    int Produto = 0;
    QString Descricao;
    Currency Quantidade, Unitario, Total, Desconto;
    QString Responsavel;
};

struct TObjetoImpressaoOSGeral {
    QString Descricao, Modelo, Serie, Problema;
    QVariant Entrega, Garantia, Revisao;
};

struct TDadosImpressaoOSGeral {
    TCabecalhoImpressaoOSGeral Cabecalho;
    TEmpresaImpressaoOSGeral Empresa;
    QList<TItemImpressaoOSGeral> Produtos;
    QList<TItemImpressaoOSGeral> Servicos;
    QList<TObjetoImpressaoOSGeral> Objetos;
};

// Reads one order for printing; an order that does not exist leaves Dados empty.
class IConsultaImpressaoOSGeral {
public:
    virtual ~IConsultaImpressaoOSGeral() = default;
    virtual void Consultar(int Codigo, TDadosImpressaoOSGeral& Dados) = 0;
};

namespace mensagens_impressao_os_geral {
inline const QString kSelecioneRegistro =
    QString::fromUtf8("Selecione um registro gravado para impressão.");
inline const QString kNaoEncontrado = QString::fromUtf8("Registro não encontrado para impressão.");
inline const QString kFormatoInvalido = QString::fromUtf8("Formato de relatório inválido.");
inline const QString kNaoPreparou =
    QString::fromUtf8("Não foi possível preparar a ordem de serviço.");
inline const QString kTituloImpressao = QString::fromUtf8("Impressão de ordem de serviço");
}  // namespace mensagens_impressao_os_geral

// A code of 0 or less, or an order not found (the head's code differs), raises
// EArgumentException; otherwise Dados holds the order.
void ExecutarConsulta(IConsultaImpressaoOSGeral& Consulta, int Codigo,
                      TDadosImpressaoOSGeral& Dados);

// The masks of the service-order prints. A CPF or CNPJ by the count of its digits and letters
// (more than 11: "99.999.999/9999-99", else "999.999.999-99"); a phone by its digits (10:
// "(0xx99) 9999.9999", 11: "(0xx99) 99999.9999", or Prefixo false: "(99) 9999.9999" and
// "(99) 99999.9999"); a CEP of 8 digits "99999-999". Characters short of the mask stop it; a
// phone of another length prints its digits.
QString FormatarDocumentoOSGeral(const QString& Documento);
QString FormatarTelefoneOSGeral(const QString& Telefone, bool Prefixo = true);
QString FormatarCEPOSGeral(const QString& CEP);

}  // namespace serviceorders
