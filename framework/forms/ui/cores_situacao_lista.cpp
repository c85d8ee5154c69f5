/*
 * Gives the grid's model a callback that picks a row's colour from its situation letter.
 */
#include "framework/forms/ui/cores_situacao_lista.h"

#include "platform/db/memory_table.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

namespace framework {

void ColorirPorSituacao(platform::ui::TGradeDados& Grade, const platform::db::MemoryTable& Tabela,
                        const QString& Campo, std::span<const TCorSituacao> Cores) {
    Grade.Modelo()->DefinirCorRegistro([&Tabela, Campo, Cores](int Posicao) {
        // Looked up on each call, so the field may appear or vanish after the set-up.
        const int campo = Tabela.FieldIndex(Campo);
        if (campo < 0)
            return QColor();
        const QString s = Tabela.ValueAt(Posicao, campo).toString().trimmed();
        // Without the length test a blank situation would match the first entry, since every
        // string contains the empty one.
        for (const TCorSituacao& c : Cores)
            if (s.size() == 1 && QLatin1String(c.Situacoes).contains(s))
                return c.Cor;
        return QColor();
    });
}

}  // namespace framework
