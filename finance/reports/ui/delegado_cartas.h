#pragma once
// The letters' grids (the list and a customer's history) paint a cancelled letter in grey.

#include "finance/reports/ui/frm_carta_cobranca.h"
#include "platform/db/memory_table.h"
#include "platform/ui/grade_dados.h"

#include <QStyledItemDelegate>

namespace finance {

// Cancelled letters in grey (the style of a cancelled row).
class TDelegadoCartas : public QStyledItemDelegate {
public:
    TDelegadoCartas(platform::ui::TGradeDados& Grade, platform::db::MemoryTable& Tabela)
        : QStyledItemDelegate(&Grade), FGrade(Grade), FTabela(Tabela) {}

protected:
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override {
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        const auto* modelo = FGrade.Modelo();
        const int registro = modelo ? modelo->PosicaoTabela(Indice.row()) : -1;
        const QColor cor = CorCartaCobranca(FTabela, registro);
        if (cor.isValid())
            Opcao->palette.setColor(QPalette::Text, cor);
    }

private:
    platform::ui::TGradeDados& FGrade;
    platform::db::MemoryTable& FTabela;
};

}  // namespace finance
