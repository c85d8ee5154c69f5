#pragma once

#include "platform/ui/modelo_tabela_memoria.h"

#include <QTableView>
#include <QVector>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QHBoxLayout;
class QMenu;

namespace platform::ui {

// The list's table view: typing letters searches incrementally in the current column (the
// typed prefix is kept until another column is chosen, Backspace shortens it, Esc clears it).
// On a group row Enter, "+" and "-" open or close the group.
class TVisaoGrade : public QTableView {
    Q_OBJECT
public:
    explicit TVisaoGrade(QWidget* parent = nullptr);
    QString BuscaIncremental() const { return FBusca; }
    // Asked before Ctrl+End moves to the last row (batch loading completes the list first);
    // false keeps the key from acting.
    std::function<bool()> AntesDoFim;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
    QString FBusca;
    int FColunaBusca = -1;
    bool FBuscando = false;
};

// The grid of a list window: a filter row (one box per column; patterns with "*" and "?")
// above a read-only table of a memory table, an optional group-by panel above them and a
// footer with the columns' summaries below. The table's cursor follows the focused row.
class TGradeDados : public QWidget {
    Q_OBJECT
public:
    explicit TGradeDados(platform::db::MemoryTable& Tabela, QWidget* parent = nullptr);

    void DefinirColunas(const QVector<TColunaGrade>& Colunas);

    // The group-by panel (the columns grouped, each a button that removes it; the header's
    // context menu groups by a column). Hiding it keeps the grouping.
    void ExibirPainelAgrupamento(bool Exibir);
    bool PainelAgrupamentoVisivel() const;
    // Groups by the columns, in order (empty: none).
    void AgruparPor(const QVector<int>& Colunas);
    void ContrairGrupos();
    void ExpandirGrupos();
    QWidget* PainelAgrupamento() const { return FPainelAgrupamento; }

    // Sorts by the column (-1: the table's order), as a click on its header does (a second
    // click reverses it); a batch-loaded list is completed first (ExigirCompleto), and when
    // that fails nothing changes and the answer is false. The current row stays current.
    bool Ordenar(int Coluna, Qt::SortOrder Ordem = Qt::AscendingOrder);

    // The header's own actions, all on by default: sorting on a click, grouping from its
    // context menu, and the filter row above it. A grid that rules them out turns them off;
    // Ordenar and AgruparPor still act when called.
    void PermitirOrdenacao(bool Permitir);
    void PermitirAgrupamento(bool Permitir);
    void ExibirLinhaFiltro(bool Exibir);

    // Shows or hides a column (its filter box and footer go with it). The header's menu lists
    // every column under "Colunas" so the user shows those hidden by default.
    void ExibirColuna(int Coluna, bool Exibir);
    bool ColunaVisivel(int Coluna) const;
    // The menu the header's context menu opens for the column (built fresh each time).
    void PreencherMenuCabecalho(QMenu& Menu, int Coluna);

    // Several rows may be selected (Ctrl/Shift with the mouse and keys, MarcarTudo).
    void DefinirSelecaoMultipla(bool Multipla);
    bool SelecaoMultipla() const;
    void MarcarTudo();
    // Data rows selected (group rows do not count) and their table positions.
    int QuantidadeSelecionada() const;
    QVector<int> PosicoesSelecionadas() const;
    // Selects the data rows of these table positions as well (multiple selection only),
    // keeping the current row: a list that reloads its rows selects them again.
    void SelecionarPosicoes(const QVector<int>& Posicoes);

    // The footer's text of a column (its summary), empty without one.
    QString TextoRodape(int Coluna) const;
    QWidget* Rodape() const { return FRodape; }

    // Batch loading: PertoDoFim runs when the view scrolls to 15 rows or fewer before the end
    // of the rows it shows; ExigirCompleto runs before the rows are filtered in the filter row,
    // grouped or sorted, or the view goes to the last row with Ctrl+End; it answers false when the
    // complete list could not be loaded, and the action is then dropped. Empty functions turn
    // it off.
    void ConfigurarCarregamentoPorLotes(std::function<void()> PertoDoFim,
                                        std::function<bool()> ExigirCompleto);
    // Runs PertoDoFim when the view shows the end of its rows (the check of a scroll).
    void VerificarFimDaLista();
    // The first row the view shows and how many fit in it.
    int PrimeiraLinhaVisivel() const;
    int LinhasVisiveis() const;
    void DefinirPrimeiraLinhaVisivel(int Linha);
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
    // The count of selected data rows changed.
    void selecaoAlterada(int Quantidade);
    void agrupamentoAlterado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AjustarCaixas();
    void SincronizarCursor();
    void AtualizarRodape();
    void AtualizarPainelAgrupamento();
    void AtualizarGrupos();
    void MenuCabecalho(const QPoint& Ponto);
    bool PermitirCompleto();

    TModeloTabelaMemoria* FModelo = nullptr;
    TVisaoGrade* FVisao = nullptr;
    QWidget* FLinhaFiltro = nullptr;
    QHBoxLayout* FLayoutFiltro = nullptr;
    QVector<QLineEdit*> FCaixas;
    QWidget* FPainelAgrupamento = nullptr;
    QHBoxLayout* FLayoutAgrupamento = nullptr;
    QLabel* FDicaAgrupamento = nullptr;
    QVector<QWidget*> FBotoesAgrupamento;
    QWidget* FRodape = nullptr;
    QHBoxLayout* FLayoutRodape = nullptr;
    QVector<QLabel*> FRotulosRodape;
    std::function<void()> FPertoDoFim;
    std::function<bool()> FExigirCompleto;
    bool FVerificandoFim = false;
    bool FOrdenacaoPermitida = true;
    bool FAgrupamentoPermitido = true;
};

}  // namespace platform::ui
