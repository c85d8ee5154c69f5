#pragma once
// The lists of documents with their totals: the documents' rows without the per-row sum of
// their items, and the totals from one grouped read of the items of the same documents.

#include "platform/db/memory_table.h"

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

// Reads the documents and, when there are any, their totals in one read-only snapshot
// transaction of a connection of the definition: the totals only of the key range the rows
// span (from the first row's key to the last's), each put into its row's total column by key;
// a document without a total keeps the zero. Where the rows fill most of their key range the
// items of the whole range are grouped (the items' key index alone), otherwise those of the
// filtered documents (through the documents' filters).
void LerListaComTotais(platform::db::MemoryTable& Tabela, const TLeituraListaTotais& Leitura,
                       const QString& Definicao);

}  // namespace sales
