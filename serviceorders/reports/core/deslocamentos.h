#pragma once

#include "platform/base/date_time.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace serviceorders {

using platform::base::TDateTime;

// The date a travel period applies to: the order's registration, its closing, or the delivery
// of any of its objects.
enum class TPeriodoDeslocamentos { pdCadastro = 0, pdFechamento = 1, pdEntrega = 2 };
// The first sort key: customer code, vehicle plate, technician code.
enum class TOrdenacaoDeslocamentos { odCliente = 0, odVeiculo = 1, odTecnico = 2 };

struct TFiltroDeslocamentos {
    TDateTime Inicio = 0, Fim = 0;  // both 0: no period
    TPeriodoDeslocamentos Periodo = TPeriodoDeslocamentos::pdCadastro;
    TOrdenacaoDeslocamentos Ordenacao = TOrdenacaoDeslocamentos::odCliente;
    int Cliente = 0;  // 0: all
    QString Placa;    // empty: all
    int Tecnico = 0;  // 0: all
};

// One customer, user or mechanic of a pick list.
struct TPessoaDeslocamento {
    int Codigo = 0;
    QString Nome;
    bool Tecnico = false;
};

struct TVeiculoDeslocamento {
    QString Placa, Descricao;
};

// One travel leg: Entrada is the leg's start; the readings stay null when the database has
// none.
struct TDeslocamentoRelatorio {
    int Cliente = 0;
    QString RazaoSocial, Placa, Tecnico;
    QVariant Entrada, Fim, KmInicial, KmFinal;
    qint64 Horas = 0;
    qint64 Distancia = 0;
};

struct TDadosDeslocamentos {
    QString Empresa, Endereco, Numero, Complemento;
    QList<TDeslocamentoRelatorio> Itens;
};

// The pick lists of the service-order reports and the travel legs of general orders.
class IConsultaDeslocamentos {
public:
    virtual ~IConsultaDeslocamentos() = default;
    virtual QList<TPessoaDeslocamento> ListarClientes() = 0;
    virtual QList<TPessoaDeslocamento> ListarTecnicos() = 0;
    virtual QList<TVeiculoDeslocamento> ListarVeiculos() = 0;
    virtual void Consultar(const TFiltroDeslocamentos& Filtro, TDadosDeslocamentos& Dados) = 0;
};

namespace mensagens_deslocamentos {
inline const QString kInformeDuasDatas = QString::fromUtf8("Informe as duas datas do período.");
inline const QString kDataFinalAnterior =
    QString::fromUtf8("A data final deve ser igual ou posterior à inicial.");
inline const QString kNenhumDeslocamento = QString::fromUtf8(
    "Nenhum deslocamento de ordem de serviço encontrado para os filtros informados.");
}  // namespace mensagens_deslocamentos

// Exactly one date given, or the end day before the start day, raises EArgumentException; no
// leg found raises EInvalidOpException.
void ExecutarConsulta(IConsultaDeslocamentos& Consulta, const TFiltroDeslocamentos& Filtro,
                      TDadosDeslocamentos& Dados);

}  // namespace serviceorders
