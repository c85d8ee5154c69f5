#pragma once

#include <QString>

#include "banking/boletos/core/dados_relatorio_remessa.h"
#include "framework/startup/store/dtm_conn.h"

namespace banking {

// What the remittance check report reads.
class IConsultaRelatorioRemessa {
public:
    virtual ~IConsultaRelatorioRemessa() = default;
    virtual TDadosRelatorioRemessa Consultar(qint64 Codigo) = 0;
};

// The report's query on a connection of its own: the remittance, its titles in code order and
// the company row; an empty record (Codigo 0) for a number that does not exist.
class TConsultaRelatorioRemessaFireDAC : public IConsultaRelatorioRemessa {
public:
    explicit TConsultaRelatorioRemessaFireDAC(QString Definicao = framework::kDefinicaoConexao);
    TDadosRelatorioRemessa Consultar(qint64 Codigo) override;

private:
    QString FDefinicao;
};

}  // namespace banking
