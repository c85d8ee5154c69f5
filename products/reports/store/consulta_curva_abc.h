#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/reports/core/curva_abc.h"

#include <QDate>
#include <QString>

namespace platform::db {
class Query;
}

namespace products {

// The common sales base of products, "with VendasProduto (" up to its closing parenthesis,
// over the half-open period :Inicio to :FimExclusivo: the coupon items and the items of
// finished sales not cancelled, leaving out a sale whose note refers to a counted coupon.
// Callers may append further common tables after it.
QString SQLVendasProduto();

// Sets the ranking (an execute block with the positional inputs Inicio, FimExclusivo and
// PorValor) on the query and opens it.
void PrepararConsultaCurvaABC(platform::db::Query& Consulta, bool PorValor, const QDate& Inicio,
                              const QDate& Fim);

// The ranking with the company header, on a connection of its own for every call.
class TConsultaCurvaABCFireDAC : public IConsultaCurvaABC {
public:
    explicit TConsultaCurvaABCFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosCurvaABC Consultar(const TFiltroCurvaABC& Filtro) override;

private:
    QString FDefinicao;
};

}  // namespace products
