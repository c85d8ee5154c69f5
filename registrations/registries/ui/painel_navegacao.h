#pragma once

#include "platform/db/memory_table.h"
#include "platform/ui/grade_dados.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace framework {
class TfrmBasicaManutencao;
}

namespace registrations {

// The grid on the left of a list browsed by a parent record (cities by state, sections by
// department): it sits beside the list's grid, over its own memory table, and reports every
// change of the selected row unless a load is running.
class TPainelNavegacao : public QObject {
    Q_OBJECT
public:
    TPainelNavegacao(framework::TfrmBasicaManutencao& Janela, const QString& Titulo,
                     const QString& NomeGrade);

    platform::db::MemoryTable Tabela;
    platform::ui::TGradeDados* Grade = nullptr;

    // The CODIGO of the selected row; null when none.
    QVariant CodigoSelecionado() const;
    // Loads the rows through Carregar with the change reports off, then selects the row of
    // the code selected before (when it is still there).
    void Recarregar(const std::function<void(platform::db::MemoryTable&)>& Carregar);
    bool Carregando() const { return FCarregando; }
    // Selects the row of the code (a test or the user's click).
    bool Selecionar(const QVariant& Codigo);

signals:
    void selecaoAlterada();

private:
    bool FCarregando = false;
};

}  // namespace registrations
