#pragma once

#include <QString>
#include <QVector>

#include <optional>

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/definicao_analise.h"

namespace analytics {

struct TColunaResultadoAnalise {
    QString Codigo;  // field code or calculated-measure code
    QString Nome;
    TTipoCampoAnalise Tipo = TTipoCampoAnalise::tcTexto;
    bool Medida = false;
    bool operator==(const TColunaResultadoAnalise&) const = default;
};

struct TCelulaResultadoAnalise {
    QString Texto;  // a group's label; "Sem base" for a measure without value
    QString Chave;  // a group's key as text; empty for measures
    long double Numero = 0;
    bool Nulo = false;  // group not part of the row, null key, or measure without value
    bool operator==(const TCelulaResultadoAnalise&) const = default;
};

struct TLinhaResultadoAnalise {
    QVector<TCelulaResultadoAnalise> Celulas;  // one per column
    bool operator==(const TLinhaResultadoAnalise&) const = default;
};

struct TSubtotalResultadoAnalise {
    qint32 Mascara = 0;  // bit i: grouping position i is part of the row
    TLinhaResultadoAnalise Linha;
};

struct TResultadoAnalise {
    QString Empresa;
    QString Contexto;
    TDateTime ConsultadoEm = 0;
    TDateTime Referencia = 0;  // the day the run started
    TPeriodoAnalise Periodo;
    QVector<TColunaResultadoAnalise> Colunas;  // groups (rows, then columns), then measures
    QVector<TLinhaResultadoAnalise> Linhas;    // ordered and cut to Limite
    TLinhaResultadoAnalise Total;              // the whole cut
    QVector<TSubtotalResultadoAnalise> Subtotais;
    qint32 GruposAntesDoRanking = 0;
    bool LimitadoPorRanking = false;
};

// The text shown for a measure without value.
QString SemBaseAnalise();

// The columns of a run: the grouping fields of the rows and columns, then the measures; a
// calculated measure is a decimal or, marked so, a percentage.
QVector<TColunaResultadoAnalise> MontarColunasAnalise(const TDefinicaoAnalise& Definicao);

// Row order by the cell of column Indice: a null cell last in both directions; numbers or
// texts without case, inverted when descending; ties by the group keys 0..Grupos-1 by
// character code, ascending. Negative when A comes first.
int CompararLinhasAnalise(const TLinhaResultadoAnalise& A, const TLinhaResultadoAnalise& B,
                          int Indice, bool Numerica, bool Decrescente, int Grupos);

// The display text of a cell with the Brazilian separators, whatever the process locale.
QString FormatarCelulaAnalise(const TColunaResultadoAnalise& Coluna,
                              const TCelulaResultadoAnalise& Celula);

// The footer under column Tag of a table showing R: under a measure the total of the whole cut
// (computed by the database before the ranking, never a sum of the rows shown), under a first
// column that is no measure "Total do recorte", elsewhere nothing. The value is empty where the
// total has no value or the column is no measure.
std::optional<long double> ValorRodapeAnalise(const TResultadoAnalise& R, int Tag);
QString TextoRodapeAnalise(const TResultadoAnalise& R, int Tag);

}  // namespace analytics
