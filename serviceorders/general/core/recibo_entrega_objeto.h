#pragma once

#include "platform/base/date_time.h"

#include <QString>

namespace serviceorders {

using platform::base::TDateTime;

struct TSelecaoReciboEntregaObjeto {
    int OrdemServico = 0;
    int Objeto = 0;
};

// One delivered object of a general order with its customer and the company (dates 0 when
// null, texts empty when null).
struct TDadosReciboEntregaObjeto {
    bool Encontrado = false;
    TDateTime Entrega = 0, Garantia = 0, Revisao = 0;
    QString Descricao, Modelo, Serie, Observacao, Responsavel;
    int ClienteCodigo = 0;
    QString ClienteNome, ClienteDocumento, ClienteEndereco, ClienteBairro, ClienteCidade,
        ClienteCEP;
    QString EmpresaNome, EmpresaEndereco, EmpresaNumero, EmpresaComplemento;
};

class IConsultaReciboEntregaObjeto {
public:
    virtual ~IConsultaReciboEntregaObjeto() = default;
    virtual void Consultar(const TSelecaoReciboEntregaObjeto& Selecao,
                           TDadosReciboEntregaObjeto& Dados) = 0;
};

namespace mensagens_recibo_objeto {
inline const QString kSelecioneObjeto =
    QString::fromUtf8("Selecione um objeto de uma ordem de serviço gravada.");
inline const QString kNaoEncontrado =
    QString::fromUtf8("O objeto não foi encontrado na ordem de serviço.");
inline const QString kNaoEntregue = QString::fromUtf8("Este objeto ainda não foi entregue.");
}  // namespace mensagens_recibo_objeto

// A code below 1 raises EArgumentException; an object not found or without a saved delivery
// raises EInvalidOpException.
void ExecutarConsulta(IConsultaReciboEntregaObjeto& Consulta,
                      const TSelecaoReciboEntregaObjeto& Selecao, TDadosReciboEntregaObjeto& Dados);

}  // namespace serviceorders
