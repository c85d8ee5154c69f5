#pragma once

#include <QString>
#include <QVector>

#include "analytics/analyses/core/execucao_analise.h"
#include "analytics/analyses/core/resultado_analise.h"
#include "platform/base/currency.h"

namespace analytics {

// One source document: its kind code, the note series (0 for every other kind) and its key.
struct TChaveDocumentoAnalise {
    QString Origem;
    qint32 Serie = 0;
    qint64 Codigo = 0;
    bool operator==(const TChaveDocumentoAnalise&) const = default;
};

// One page of the documents of a row's cut (200 at most).
struct TPaginaDetalheAnalise {
    TResultadoAnalise Dados;                 // the seven drill-down columns
    QVector<TChaveDocumentoAnalise> Chaves;  // one per row of Dados.Linhas
    qint32 Deslocamento = 0;                 // documents before this page
    qint32 TotalRegistros = 0;               // documents in the whole cut
};

// Origem, Série, Código na origem, Data de referência, Cliente / fornecedor / produto, Valor
// no recorte, Quantidade por produto.
QVector<TColunaResultadoAnalise> ColunasDetalheAnalise();

// The definition whose cut holds exactly the documents of one result row: an equality filter
// per grouping cell ("aaaa-mm-dd" for a date). The total row or a subtotal raises
// EArgumentoAnalise "O total não identifica uma linha para detalhar.".
TDefinicaoAnalise DefinicaoDetalheAnalise(const TDefinicaoAnalise& Definicao,
                                          const QVector<TColunaResultadoAnalise>& Colunas,
                                          const QVector<TCelulaResultadoAnalise>& Celulas);

class IConsultaDetalheAnalise {
public:
    virtual ~IConsultaDetalheAnalise() = default;
    virtual void Executar(const TDefinicaoAnalise& Definicao, const TPeriodoAnalise& Periodo,
                          TPaginaDetalheAnalise& Pagina, const TCancelamentoAnalise& Cancelado,
                          bool Custos, qint32 Deslocamento) = 0;
};

// The reading thread's entry: the checks of a run, a page offset not below 0 ("A posição da
// página não pode ser negativa."), then the query's page.
void ExecutarDetalheAnalise(IConsultaDetalheAnalise* Consulta, const TPermissoesAnalise& Permissoes,
                            const TDefinicaoAnalise& Definicao, TPaginaDetalheAnalise& Pagina,
                            const TCancelamentoAnalise& Cancelado, qint32 Deslocamento,
                            const TPeriodoAnalise& Perguntado);

}  // namespace analytics
