#pragma once

#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QWidget>

#include "analytics/analyses/core/dinamica_analise.h"
#include "analytics/analyses/core/layout_pessoal_analise.h"

namespace analytics {

// The pivot table of a result: the fields sit in four areas (filter, rows, columns, data),
// moved by dragging between the area lists or by MoverCampo; the table shows one row per
// combination of the row fields, one column per combination of the column fields and measure,
// the row and column totals and the grand total. Every value comes from TDinamicaAnalise (the
// database's subtotal of exactly that combination); the widget adds nothing up, and a
// combination the database did not return reads "Sem base".
class TPivotAnalise : public QWidget {
    Q_OBJECT
public:
    explicit TPivotAnalise(QWidget* parent = nullptr);

    // Grupos: the grouping fields of the executed view; Linhas: how many of them are its rows.
    void Carregar(const TResultadoAnalise& Resultado, int Grupos, int Linhas);
    void Limpar();

    // Moves field (result column) Campo into Area at position Ordem; a measure only into the
    // data area and a group field never there (false, nothing moved).
    bool MoverCampo(int Campo, TAreaLayoutAnalise Area, int Ordem);
    TAreaLayoutAnalise AreaDoCampo(int Campo) const;
    // The fields of an area in their order.
    QVector<int> CamposDaArea(TAreaLayoutAnalise Area) const;
    // A hidden field keeps its area and place but leaves the table (its level is then looked
    // up among the subtotals without it).
    bool CampoVisivel(int Campo) const;
    void DefinirCampoVisivel(int Campo, bool Visivel);
    // The header menu's order: to the beginning or end of its area, one place left or right.
    enum class TMovimentoCampo { Inicio, Fim, Esquerda, Direita };
    bool OrdenarCampo(int Campo, TMovimentoCampo Movimento);
    // The header menu of a field: "Ocultar", "Ordem" and "Mostrar lista de campos".
    QMenu* MenuCampo(int Campo);
    // The field list: every field of the result, checked while visible.
    void MostrarListaCampos();
    QDialog* ListaCampos = nullptr;
    QListWidget* ListaCamposItens = nullptr;

    // The subtotals and labels of the result loaded (the chart takes its labels from them).
    const TDinamicaAnalise& Dinamica() const { return FDinamica; }

    QListWidget* AreaFiltro = nullptr;
    QListWidget* AreaLinhas = nullptr;
    QListWidget* AreaColunas = nullptr;
    QListWidget* AreaDados = nullptr;
    QTableWidget* Tabela = nullptr;

public slots:
    // Draws the table from the fields' current areas.
    void Atualizar();

private:
    QListWidget* Lista(TAreaLayoutAnalise Area) const;
    QListWidgetItem* Item(int Campo, QListWidget** Area = nullptr) const;
    QVector<int> CamposVisiveis(TAreaLayoutAnalise Area) const;
    void PreencherListaCampos();

    TResultadoAnalise FResultado;
    TDinamicaAnalise FDinamica;
    int FGrupos = 0;
    QMenu* FMenu = nullptr;
};

}  // namespace analytics
