#pragma once

#include "platform/base/date_time.h"
#include "serviceorders/reports/core/relatorios_os.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace serviceorders {

// What the commission is taken over, sent as "T", "P" or "S".
enum class TIncidenciaComissaoOS { icTudo = 0, icProdutos = 1, icServicos = 2 };

struct TFiltroComissaoOS {
    TDateTime Inicio = 0, Fim = 0;
    int Tecnico = 0;  // 0: all
    TIncidenciaComissaoOS Incidencia = TIncidenciaComissaoOS::icTudo;
    bool TotalPorTecnico = false;
};

// One commissioned line (per item) or one person (per person: Nome, Base and Comissao only).
struct TItemComissaoOS {
    QString Nome;
    QVariant Ordem, Fechamento;
    QString Cliente, Objeto, Produto;
    QVariant Base, Comissao;
};

struct TDadosComissaoOS {
    TEmpresaRelatorioOS Empresa;
    QList<TItemComissaoOS> Itens;
};

class IConsultaComissaoOS {
public:
    virtual ~IConsultaComissaoOS() = default;
    virtual void Consultar(const TFiltroComissaoOS& Filtro, TDadosComissaoOS& Dados) = 0;
};

namespace mensagens_comissao_os {
inline const QString kPeriodo = QString::fromUtf8("Informe o período da comissão.");
inline const QString kNenhuma = QString::fromUtf8(
    "Nenhuma comissão de ordem de serviço encontrada para os filtros informados.");
}  // namespace mensagens_comissao_os

QString CodigoIncidenciaComissaoOS(TIncidenciaComissaoOS Incidencia);
// "Período de %s a %s." and " Sobre produtos." or " Sobre serviços.".
QString TituloComissaoOS(const QString& Inicio, const QString& Fim,
                         TIncidenciaComissaoOS Incidencia);

// Both dates required and in order (EArgumentException); no row raises EInvalidOpException.
void ExecutarConsulta(IConsultaComissaoOS& Consulta, const TFiltroComissaoOS& Filtro,
                      TDadosComissaoOS& Dados);

}  // namespace serviceorders
