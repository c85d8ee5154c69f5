#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace platform::ui {
class TEditorData;
}

namespace framework {

class TfrmBasicaManutencao;

// What the customer-and-period filter holds: the customer's code (0: any) and the period
// (invalid dates: not typed).
struct TFiltroClientePeriodo {
    int Cliente = 0;
    QDate Inicio;
    QDate Fim;
};

// How a list's customer-and-period filter differs from another's.
struct TOpcoesFiltroClientePeriodo {
    // The panel's object name.
    QString Nome;
    // The caption before the start date (the end date follows "até").
    QString RotuloPeriodo;
    // The hint and the accessible name of the customer search button (empty: none).
    QString DicaProcuraCliente;
    QString NomeProcuraCliente;
    // The customer box takes the focus once the search put a customer in it.
    bool FocarClienteAposProcura = false;
    // Creates the customer box as a child of the panel (a plain combo box when empty); the
    // list fills it in the code boxes' convention.
    std::function<QComboBox*(QWidget* Pai)> CriarCliente;
    // The customer search: the chosen code, 0 when cancelled.
    std::function<int()> ProcurarCliente;
};

// The filter panel of the lists that filter by customer and period: "Cliente" with its
// look-up box and the "..." search button on the first row, the period caption with the two
// date boxes joined by "até" on the second. It goes first in the list's floating filter panel,
// whose generic field filter it hides; the list keeps the panel's buttons, its rules and what
// it applies.
class TfraFiltroClientePeriodo : public QWidget {
    Q_OBJECT
public:
    TfraFiltroClientePeriodo(TfrmBasicaManutencao& Lista, TOpcoesFiltroClientePeriodo Opcoes);

    QComboBox* cbxCliente = nullptr;
    QPushButton* btProcuraCliente = nullptr;
    QLabel* lbPeriodo = nullptr;
    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;

    // Puts the values into the editors: no customer below 1, an invalid date clears its box.
    void Exibir(const TFiltroClientePeriodo& Valores);
    // Clears the three editors.
    void Limpar();
    // The editors' values (customer 0 when none is chosen).
    TFiltroClientePeriodo Valores() const;
    // Runs the customer search and puts the chosen customer into the box; a failure reaches
    // the message service.
    void btProcuraClienteClick();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TOpcoesFiltroClientePeriodo FOpcoes;
    QList<QWidget*> FFiltroGenerico;
};

}  // namespace framework
