#pragma once

#include "finance/banks/core/movimento_bancario.h"
#include "platform/db/query.h"

#include <QString>
#include <QVector>
#include <memory>

namespace finance {

// What the bank screens read for the statement: the accounts (for every account picker) and
// the statement of one account over a period.
class IConsultaExtratoBancario {
public:
    virtual ~IConsultaExtratoBancario() = default;
    virtual QVector<TContaExtratoBancario> ListarContas() = 0;
    virtual TDadosExtratoBancario Consultar(const TFiltroExtratoBancario& Filtro) = 0;
};

// Each call makes and frees its own connection on the named definition.
class TConsultaExtratoBancarioFireDAC : public IConsultaExtratoBancario {
public:
    explicit TConsultaExtratoBancarioFireDAC(const QString& Definicao);
    QVector<TContaExtratoBancario> ListarContas() override;
    TDadosExtratoBancario Consultar(const TFiltroExtratoBancario& Filtro) override;

private:
    QString FDefinicao;
};

// Checks the filter (EArgumentException, in order), consults and insists on rows
// (EInvalidOpException "Nenhum lançamento encontrado para os filtros informados.").
void ConsultarExtratoBancario(IConsultaExtratoBancario& Consulta,
                              const TFiltroExtratoBancario& Filtro, TDadosExtratoBancario& Dados);

// Opens PR_BANCO_EXTRATO for the filter's account and period.
void AbrirExtratoBancario(platform::db::Query& Consulta, const TFiltroExtratoBancario& Filtro);

}  // namespace finance
