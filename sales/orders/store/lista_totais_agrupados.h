#pragma once
// The lists of documents with their totals: the documents' rows without the per-row sum of
// their items, and the totals from one grouped read of the items of the same documents.

#include "platform/db/memory_table.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace sales {

struct TLeituraListaTotais {
    QString Documentos;       // the rows in key order, the total column a zero placeholder
    QString Totais;           // (key, total) of the filtered documents' items grouped by key,
                              // with "%1" for the key range
    QString TotaisItens;      // the same of every item of the key range, without the filters
    QString Chave;            // the key column of the documents and of Totais
    QString ChaveItens;       // the key column of TotaisItens
    QString ColunaTotal;      // the rows' total column
    QVariantList Valores;     // the parameters of the filters, the same in Documentos and Totais
    QVariantList ValoresFim;  // the documents' parameters after the filters (the key marker)
};

// The filters of the period (whole days from Inicio's to Fim's, when both are set) and of the
// customer (above zero) on the document columns DT_CADASTRO and ID_CLIENTE of the alias, each
// an "and" line of Filtros with its values added to Leitura.Valores.
void FiltrarPeriodoECliente(QString& Filtros, TLeituraListaTotais& Leitura, const QString& Alias,
                            const QDateTime& Inicio, const QDateTime& Fim, int Cliente);

// Completes the reads of one batch over the same filters: the documents "<Selecao> where 1 = 1"
// and the filters, past the key Marco (above zero) in key order, at most Limite rows (above
// zero); the filtered totals "<SelecaoTotais>" (which ends in its own condition), the filters
// and the key range, grouped by the key (Leitura.Chave).
void MontarLeituraLote(TLeituraListaTotais& Leitura, const QString& Selecao,
                       const QString& SelecaoTotais, const QString& Filtros, int Limite, int Marco);

// After a batch read: Marco moves to the key (ColunaChave) of the batch's last row, the cursor
// goes to the first; true when the batch is full, so more rows may follow.
bool FecharLote(platform::db::MemoryTable& Lote, const QString& ColunaChave, int Limite,
                int& Marco);

// Reads the documents and, when there are any, their totals in one read-only snapshot
// transaction of a connection of the definition: the totals only of the key range the rows
// span (from the first row's key to the last's), each put into its row's total column by key;
// a document without a total keeps the zero. Where the rows fill most of their key range the
// items of the whole range are grouped (the items' key index alone), otherwise those of the
// filtered documents (through the documents' filters).
void LerListaComTotais(platform::db::MemoryTable& Tabela, const TLeituraListaTotais& Leitura,
                       const QString& Definicao);

}  // namespace sales
