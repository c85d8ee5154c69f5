#pragma once

#include "analytics/commission/core/dados_comissoes.h"

namespace analytics {

inline const QString kMsgSelecioneTerceiro = QStringLiteral("Selecione um terceiro.");
inline const QString kMsgSemComissoes =
    QString::fromUtf8("Nenhuma comissão encontrada para o período informado.");

class IConsultaComissoes {
public:
    virtual ~IConsultaComissoes() = default;
    // The outside agents (Terceiros) or the other active people who may earn commission.
    virtual void ListarOperadores(bool Terceiros, QVector<TOperadorComissao>& Lista) = 0;
    virtual void Consultar(const TFiltroComissoes& Filtro, TDadosComissoes& Dados) = 0;
};

// "Informe as datas inicial e final.", "A data final deve ser igual ou posterior à
// inicial." and, in the outside-agent form without an agent, "Selecione um terceiro."
// (framework::ERelatorio, no query); then the query, and "Nenhuma comissão encontrada para o
// período informado." when it finds nothing.
void ExecutarConsulta(IConsultaComissoes& Consulta, const TFiltroComissoes& Filtro,
                      TDadosComissoes& Dados);

}  // namespace analytics
