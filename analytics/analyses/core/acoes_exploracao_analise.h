#pragma once

#include <QString>
#include <QVector>

#include "analytics/analyses/core/definicao_analise.h"

namespace analytics {

// What the exploration window is showing, as far as its actions depend on it.
struct TSituacaoExploracaoAnalise {
    bool Lendo = false;  // a read runs
    TPermissoesAnalise Permissoes;
    QString Conjunto;         // the configured view's dataset ("PAINEL" for a panel)
    bool VisaoSalva = false;  // the configured view has an identifier
    bool TemRepositorio = false;
    bool ResultadoComColunas = false;  // the result shown
    bool ResultadoComMedidas = false;
    bool ResultadoComLinhas = false;
    bool TemParametros = false;  // parameter records
    bool PeriodoVisivel = false;
    bool PainelConfigurado = false;  // a panel was configured before (for "Voltar ao painel")
    bool AbaDetalhe = false;         // "Documentos do recorte" is active
    bool DocumentoFocado = false;
    bool OrigemPermitida = false;  // the focused document passes its source check
    qint32 Deslocamento = 0;       // of the drill-down page shown
    qint32 LinhasPagina = 0;
    qint32 TotalRegistros = 0;
    QVector<QString> ConjuntosBlocos;  // the dataset of each panel block ("" when it failed)
};

struct TAcoesExploracaoAnalise {
    bool Atualizar = false, Cancelar = false, Filtros = false;
    bool Excel = false, CSV = false, Previa = false;
    bool MenuLayout = false, RestaurarLayout = false, SalvarLayout = false;
    bool MedidaGrafico = false, Detalhar = false, Origem = false;
    bool Anterior = false, Proxima = false;
    bool Voltar = false, VoltarVisivel = false;
    bool Datas = false, Parametros = false;
    QVector<bool> Ampliar;  // per panel block
    // "short|long" hints of the three output actions.
    QString DicaExcel, DicaCSV, DicaPrevia;
};

// The enabled state (and the visibility of "Voltar ao painel") of each action in that situation.
TAcoesExploracaoAnalise AcoesExploracaoAnalise(const TSituacaoExploracaoAnalise& S);

}  // namespace analytics
