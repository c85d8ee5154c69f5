#pragma once

#include <QString>

#include "analytics/analyses/core/detalhe_analise.h"

namespace analytics {

// The common tables of a drill-down: the plan's cut followed by LinhasDetalhe (ORIGEM, SERIE,
// DOCUMENTO, DATA, PESSOA, VALOR, QUANTIDADE): one row per document of a sales cut (only the
// filtered items' value), per product of stock (the value only with Custos), per title.
QString SQLDetalheAnalise(const TDefinicaoAnalise& Definicao, bool Custos);
// The page statement over those tables of the dataset: the documents (DET_ORIGEM, DET_SERIE,
// DET_DOCUMENTO, DET_DATA, DET_PESSOA, DET_VALOR, DET_QUANTIDADE), 200 from the offset in
// document order, and the count (TOTAL_RECORTE) and value (VALOR_RECORTE) of the whole cut:
// a stock or financial page on each of its rows; a sales page is an execute block (its input
// list Entradas, from SQLEntradasBlocoAnalise) that looks up the customers' names of its own
// documents only and closes with one row of the cut's count and value without document.
QString SQLPaginaDetalheAnalise(const QString& Conjunto, const QString& Detalhe,
                                qint32 Deslocamento, const QString& Entradas);

// Reads one page of 200 documents of a cut and the count and value of the whole cut, in one
// read-only snapshot; the offset is a validated integer written into "first 200 skip".
class TConsultaDetalheAnaliseFireDAC : public IConsultaDetalheAnalise {
public:
    explicit TConsultaDetalheAnaliseFireDAC(const QString& Definicao) : FDefinicao(Definicao) {}
    void Executar(const TDefinicaoAnalise& Definicao, const TPeriodoAnalise& Periodo,
                  TPaginaDetalheAnalise& Pagina, const TCancelamentoAnalise& Cancelado, bool Custos,
                  qint32 Deslocamento) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
