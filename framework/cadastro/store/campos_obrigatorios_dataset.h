#pragma once

#include "platform/db/errors.h"
#include "platform/db/memory_table.h"

namespace framework {

// The failure of the required-fields check of a dataset; names the first field with a problem
// so that the window can put the focus on its control.
class ECamposObrigatorios : public platform::db::DbError {
public:
    ECamposObrigatorios(const QString& mensagem, const QString& primeiroCampo)
        : DbError(mensagem), primeiro_(primeiroCampo) {}
    QString PrimeiroCampo() const { return primeiro_; }

private:
    QString primeiro_;
};

// Checks the required fields of the current row (Modo 0, 1 or 2; see the field's Tag: 1
// exempts a number, 2 allows zero) and raises ECamposObrigatorios with "Preencha ou corrija os
// campos obrigatórios:\r\n" and one "\r\n• <label> — <problem>" line per field. Nothing happens
// for an inactive table.
void ValidarCamposObrigatoriosDataset(const platform::db::MemoryTable& Dataset, int Modo);

}  // namespace framework
