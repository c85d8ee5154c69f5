/*
 * Fills the state and city combo boxes of address forms from in-memory tables, so that each named
 * entry carries in its item data the value to keep: the state's code or the city's name.
 */
#include "framework/company/ui/listas_endereco.h"

#include "framework/common/store/listas_cadastro.h"
#include "platform/db/memory_table.h"

#include <QComboBox>

namespace framework {

void PreencherListaUFs(QComboBox* lista) {
    platform::db::MemoryTable ufs;
    CarregarUFs(ufs);
    lista->clear();
    // Added to an empty box, this blank entry becomes the current one, so the list starts with no
    // state chosen.
    lista->addItem(QString(), QString());
    for (bool ok = ufs.First(); ok; ok = ufs.Next()) {
        const QString sigla = ufs.Value(QStringLiteral("UF_IDUF")).toString().trimmed();
        lista->addItem(sigla + QStringLiteral(" - ") +
                           ufs.Value(QStringLiteral("UF_DESCRICAO")).toString().trimmed(),
                       sigla);
    }
}

void PreencherListaCidades(QComboBox* lista, const QString& uf) {
    lista->clear();
    lista->addItem(QString());
    if (uf.isEmpty()) {
        return;
    }
    platform::db::MemoryTable cidades;
    CarregarCidadesDaUF(cidades, uf);
    for (bool ok = cidades.First(); ok; ok = cidades.Next()) {
        const QString nome = cidades.Value(QStringLiteral("CID_DESCRICAO")).toString().trimmed();
        lista->addItem(nome, nome);
    }
}

}  // namespace framework
