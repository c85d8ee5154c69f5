#include "invoicing/editor/store/edicao_nfsaida_tabelas.h"

#include "invoicing/rules/store/campos_tabela.h"

namespace invoicing::edicao {

using platform::db::MemoryTable;

QString Texto(const MemoryTable& t, const char* campo) {
    return CampoTexto(t, QString::fromLatin1(campo)).trimmed();
}

void Postar(MemoryTable& t) {
    if (t.State() != MemoryTable::RowState::Browse)
        t.Post();
}

void ExcluirTodos(MemoryTable& t) {
    if (t.State() != MemoryTable::RowState::Browse)
        t.Cancel();
    while (t.First())
        t.Delete();
}

// The model digits of a key (positions 21 and 22); 0 when the key is too short.
int ModeloChave(const QString& chave) {
    return chave.size() >= 22 ? chave.mid(20, 2).toInt() : 0;
}

}  // namespace invoicing::edicao
