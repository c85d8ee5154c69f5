#pragma once

#include <QString>
#include <QVector>
#include <array>

#include "analytics/analyses/core/resultado_analise.h"

namespace analytics {

// One printed line of the preview: a result row (or the total) in one column block of six
// slots; every row is printed once per block with the same "Linha".
struct TLinhaBlocoRelatorioAnalise {
    qint32 Faixa = 0;  // the block, from 1
    QString Bloco;     // "Bloco de colunas b/k · use Linha para relacionar os blocos"
    QString Linha;     // the row number, or "Total"
    std::array<QString, 6> H;
    std::array<QString, 6> C;
};

// The column indices of each block: fewer than four grouping columns are repeated in every
// block beside up to 6 - |G| measures; otherwise blocks of six of all columns.
QVector<QVector<int>> BlocosColunasAnalise(const QVector<TColunaResultadoAnalise>& Colunas);

// The preview's lines, block by block, with the cell texts as the window shows them;
// EArgumentoAnalise "Execute a análise antes de abrir a prévia." without columns.
QVector<TLinhaBlocoRelatorioAnalise> LinhasRelatorioAnalise(const TResultadoAnalise& Dados);

}  // namespace analytics
