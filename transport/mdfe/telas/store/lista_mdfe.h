#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace transport {

// The list of manifests: the columns the list tab shows and reads, with SITUACAO as the text of
// ID_SITUACAO. A number above 0 lists that number in every series (the period ignored);
// otherwise the manifests issued from Inicio (inclusive) to Fim (exclusive). Highest number
// first.
void CarregarListaMDFe(platform::db::MemoryTable& Lista, int Numero, const QDateTime& Inicio,
                       const QDateTime& Fim,
                       const QString& Definicao = framework::kDefinicaoConexao);

// What decides the document and unit commands of a manifest: its unloading places, the CT-e
// and NF-e of its current (first) place and the transport units of the current (first) CT-e
// and NF-e of that place.
struct TDetalhesListaMDFe {
    int Descarregamentos = 0;
    int CTeLocal = 0;
    int NFeLocal = 0;
    int UnidadesCTe = 0;
    int UnidadesNFe = 0;
};
TDetalhesListaMDFe LerDetalhesListaMDFe(int Numero, int Serie,
                                        const QString& Definicao = framework::kDefinicaoConexao);

// The authorised XML of each row of the list at Posicoes written into Pasta under its key's file
// name, a line end after it; the numbers (ID_MDFE) of the rows without one are returned. A file
// not written raises platform::base::EErro "Não foi possível gravar o arquivo <caminho>.".
QStringList SalvarXMLsListaMDFe(const platform::db::MemoryTable& Lista,
                                const QVector<int>& Posicoes, const QString& Pasta);

}  // namespace transport
