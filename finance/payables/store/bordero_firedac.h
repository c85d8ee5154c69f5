#pragma once

#include "finance/payables/core/bordero.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"

#include <QDate>
#include <QString>
#include <memory>

namespace finance {

// Writes a payment batch in one transaction (no waiting for locks): an existing batch must
// still be open with the titles the edit started from (its row locked); a new one takes the
// highest code plus one while the company row is locked, so that two workstations never share
// a number. Titles removed are unlinked; titles added, in ascending order, are locked, must be
// open and in no batch, and are linked with their value, due date, document and supplier.
// Any failure rolls back; a lost commit confirmation raises EGravacaoBorderoIndeterminada.
class TRepositorioBordero : public IRepositorioBordero {
public:
    explicit TRepositorioBordero(const QString& Definicao = {});
    int Gravar(const TDadosBordero& Inicial, const TDadosBordero& Atual, int Usuario) override;

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    QString FDefinicao;
};

std::unique_ptr<IRepositorioBordero> CriarRepositorioBordero();

// Closes ("S", with the user and the moment) or reopens ("N", both cleared) a batch that is
// in the other state; EDatabaseError "O borderô foi alterado. ..." otherwise.
void AlterarFechamentoBordero(int Codigo, int Usuario, bool Fechar, const QString& Definicao = {});
// Deletes an open batch and its items; its titles are free again.
void ExcluirBordero(int Codigo, const QString& Definicao = {});

// The readers of the batch windows (each a memory table with the query's columns).
void CarregarBorderos(platform::db::MemoryTable& Tabela);
// The titles of a batch with their linked values (the title's current ones for an item
// without a snapshot); code 0 gives no rows.
void CarregarItensBordero(platform::db::MemoryTable& Tabela, int Codigo);
// Open titles (ENVIADO: how many batch items name each), optionally by a date column (0
// registration, 1 issue, 2 due date) between two dates inclusive and a supplier.
void CarregarTitulosDisponiveisBordero(platform::db::MemoryTable& Tabela, int TipoData,
                                       const QDate& Inicio, const QDate& Fim, int Fornecedor);
void CarregarFornecedoresBordero(platform::db::MemoryTable& Tabela);

}  // namespace finance
