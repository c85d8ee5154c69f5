#pragma once

#include "analytics/filters/store/opcoes_filtro_relatorio.h"

#include <QComboBox>

namespace analytics::relatorios {

// A filter's pick list (code as item data, description shown): nothing chosen gives -1, and
// Esc clears the choice.
class TCaixaOpcoes : public QComboBox {
    Q_OBJECT
public:
    explicit TCaixaOpcoes(QWidget* parent = nullptr);

    // Replaces the options (with TodosVendedores, first a line -1 "Todos os vendedores"),
    // leaving nothing chosen, without signalling a change.
    void Preencher(const QVector<TOpcaoFiltroVendasProduto>& Opcoes, bool TodosVendedores = false);
    // The chosen option's code, -1 when none.
    int Codigo() const;
    // Chooses the option of the code (none when absent).
    void Escolher(int Codigo);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace analytics::relatorios
