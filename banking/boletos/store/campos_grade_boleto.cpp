/*
 * Turns a constant list of column descriptions into fields of an in-memory table, in list order,
 * reading names as Latin-1 but captions as UTF-8, so accented text belongs in the caption.
 */
#include "banking/boletos/store/campos_grade_boleto.h"

#include "platform/db/memory_table.h"

namespace banking {

void AdicionarCamposGradeBoleto(platform::db::MemoryTable& Tabela,
                                std::span<const TCampoGradeBoleto> Campos) {
    for (const TCampoGradeBoleto& c : Campos) {
        platform::db::MemoryField f;
        f.name = QLatin1String(c.Nome);
        f.type = c.Tipo;
        f.size = c.Tamanho;
        f.displayName = QString::fromUtf8(c.Rotulo);
        if (c.Tipo == platform::db::FieldType::Numeric) {
            f.displayFormat = QStringLiteral(",#0.00");
        }
        Tabela.AddField(f);
    }
}

}  // namespace banking
