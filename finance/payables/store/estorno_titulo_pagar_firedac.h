#pragma once

#include "finance/payables/core/estorno_titulo_pagar.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <memory>

namespace finance {

// Where the settlement of the title took its money from, judged on the caller's query: the cash
// book when it paid from no account; otherwise the "CONTAP" cash debits of the title with its
// value registered on the settlement day against the account's bank debits of that day that
// name the title. Unknown when a reversal happened on or after the settlement day, or when a
// cut document may hide the title and none names it.
TOrigemBaixa ConfirmarOrigemBaixaPagar(platform::db::Query& Consulta,
                                       const TEstornoTituloPagar& Estorno, int ContaPagamento,
                                       const QDateTime& UltimoEstorno);

// Reopens the title (guarded by its settled situation, settlement moment and settled total) and
// credits its settled total back to the cash book or the account of the settlement, in one
// transaction; a lost commit confirmation raises EEstornoIndeterminado.
class TEstornoTituloPagarFireDAC : public IEstornoTituloPagar {
public:
    explicit TEstornoTituloPagarFireDAC(const QString& Definicao = {});
    void Estornar(const TEstornoTituloPagar& Estorno) override;

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    QString FDefinicao;
};

std::unique_ptr<IEstornoTituloPagar> CriarEstornoTituloPagar();
// Every nature by description.
void CarregarNaturezasEstorno(platform::db::MemoryTable& Naturezas);

}  // namespace finance
