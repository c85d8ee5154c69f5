#pragma once

#include "finance/settlement/core/baixa_titulos.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"

#include <QString>
#include <functional>
#include <memory>

namespace finance {

// Writes a settlement in one transaction (no waiting for locks): the items settled (each title
// re-read with lock, every update guarded by the open situation and touching exactly one row),
// one money movement for the amount paid (a cash-book entry, or a bank movement already
// reconciled), and the remainder title when asked. Payable titles store, apportioned over their
// values, their share of the interest and of an overpayment as interest "V" and their share of
// the discount and of an underpayment as discount "V": their settled totals add up to the
// amount paid. A receivable paid into an account records that account's bank. Any failure rolls
// everything back; a lost commit confirmation raises EBaixaIndeterminada.
class TRepositorioBaixaTitulosFireDAC : public IRepositorioBaixaTitulos {
public:
    explicit TRepositorioBaixaTitulosFireDAC(const QString& Definicao = {});
    void Liquidar(const TBaixaTitulos& Baixa) override;

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    QString FDefinicao;
};

std::unique_ptr<IRepositorioBaixaTitulos> CriarRepositorioBaixaTitulos();

// The natures of the settlement ("D" for a payment, else "C"; by expense group and description,
// or by description only) and every bank account in key order with its display text BANCO
// ("<nickname> - Ag. <branch> / Conta <number>").
void CarregarNaturezasContasBaixa(platform::db::MemoryTable& Naturezas,
                                  platform::db::MemoryTable& Contas, bool Pagamento,
                                  bool SomenteDescricao);

// The history of a remainder title: "RESTANTE REF. PAG: <paid> TOT: <due>" with two decimals.
QString HistoricoRestante(platform::base::Currency Pago, platform::base::Currency Total);
// The document of a remainder title: "RE", the milliseconds (three digits) and the date as
// yyyymmdd of the moment.
QString DocumentoRestante(const QDateTime& Momento);

}  // namespace finance
