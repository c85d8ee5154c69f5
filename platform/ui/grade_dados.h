#pragma once

#include "platform/ui/modelo_tabela_memoria.h"

#include <QTableView>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QHBoxLayout;

namespace platform::ui {

// The list's table view: typing letters searches incrementally in the current column (the
// typed prefix is kept until another column is chosen, Backspace shortens it, Esc clears it).
class TVisaoGrade : public QTableView {
    Q_OBJECT
public:
    explicit TVisaoGrade(QWidget* parent = nullptr);
    QString BuscaIncremental() const { return FBusca; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
    QString FBusca;
    int FColunaBusca = -1;
    bool FBuscando = false;
};

// The grid of a list window: a filter row (one box per column; patterns with "*" and "?")
// above a read-only table of a memory table. The table's cursor follows the focused row.
class TGradeDados : public QWidget {
    Q_OBJECT
public:
    explicit TGradeDados(platform::db::MemoryTable& Tabela, QWidget* parent = nullptr);

    void DefinirColunas(const QVector<TColunaGrade>& Colunas);
    // Shows the table's rows again (after a load or a change of the table's filter) and puts
    // the focus back on the table's current row.
    void Recarregar();
    TModeloTabelaMemoria* Modelo() const { return FModelo; }
    TVisaoGrade* Visao() const { return FVisao; }
    QLineEdit* CaixaFiltro(int Coluna) const { return FCaixas.value(Coluna); }

signals:
    // The focused row changed: its position in the table, -1 when none, and the count.
    void registroFocado(int Posicao, int Total);
    void duploClique();

private:
    void AjustarCaixas();
    void SincronizarCursor();

    TModeloTabelaMemoria* FModelo = nullptr;
    TVisaoGrade* FVisao = nullptr;
    QWidget* FLinhaFiltro = nullptr;
    QHBoxLayout* FLayoutFiltro = nullptr;
    QVector<QLineEdit*> FCaixas;
};

}  // namespace platform::ui
