/*
 * Rebuilds a combo from a CFOP list, which moves its current item, so a caller that listens to the
 * combo should block its signals meanwhile. Without a CFOP_IDCFOP column the index is negative and
 * only the blank item is added.
 */
#include "transport/cte/editor/ui/combo_cfop_cte.h"

#include <QComboBox>

namespace transport {

void PreencherComboCFOPCTe(
    QComboBox& Combo, const platform::db::MemoryTable& CFOPs,
    const std::function<QString(const QString& Codigo, const QString& Descricao)>& Texto) {
    Combo.clear();
    Combo.addItem(QString(), QVariant());
    const int codigo = CFOPs.FieldIndex(QStringLiteral("CFOP_IDCFOP"));
    const int descricao = CFOPs.FieldIndex(QStringLiteral("CFOP_DESCRESUMIDA"));
    for (int r = 0; codigo >= 0 && r < CFOPs.RecordCount(); ++r) {
        const QVariant c = CFOPs.ValueAt(r, codigo);
        Combo.addItem(Texto(c.toString(),
                            descricao >= 0 ? CFOPs.ValueAt(r, descricao).toString() : QString()),
                      c);
    }
}

}  // namespace transport
