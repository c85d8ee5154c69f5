#pragma once

#include "analytics/dashboard/core/consultar_central.h"

#include <QString>

namespace analytics {

// The dashboard's reads on the database: each section's reader, then the section and, except
// for summary-only reads of the sales and products, the selectors of the page.
class TConsultaCentralFireDAC : public IConsultaCentral {
public:
    explicit TConsultaCentralFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    void VisaoGeral(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) override;
    void Vendas(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) override;
    void Produtos(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) override;
    void Clientes(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) override;
    void Financeiro(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
