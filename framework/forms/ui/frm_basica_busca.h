#pragma once

#include "framework/forms/ui/frm_basica_seletor.h"
#include "platform/db/memory_table.h"

class QLabel;

namespace platform::ui {
class TGradeDados;
}

namespace framework {

inline const QString kTextoGradeVazia = QStringLiteral("Nenhum registro para mostrar");

// The base of the modal search dialogs: a result grid (filter row, incremental search) over
// the memory table Dados; "Confirmar" (and a double click on a row) is available only while
// a record is selected.
class TfrmBasicaBusca : public TfrmBasicaSeletor {
    Q_OBJECT
public:
    explicit TfrmBasicaBusca(QWidget* parent = nullptr);

    QLabel* imgIconeBusca = nullptr;  // hidden; descendants show an icon
    platform::db::MemoryTable Dados;
    platform::ui::TGradeDados* gridDados = nullptr;
    QLabel* lbGradeVazia = nullptr;  // "Nenhum registro para mostrar" over an empty grid

    // True when the table is active and on a record, and the grid has a focused data row.
    bool TemRegistroSelecionado() const;
    // Shows the table's rows again after a load and recomputes "Confirmar".
    void DadosAlterados();

protected:
    // Confirms only with a record selected.
    void btConfirmaClick() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AtualizarConfirma();
};

}  // namespace framework
