#pragma once

#include "platform/db/memory_table.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace tools::xmlexport {

// One validated inutilização of NFC-e numbers.
struct TInfoInut {
    QString CNPJ;  // 14 characters
    QString Prot;
    QString Justificativa;
    QString XML;  // the whole procInutNFe as given
    int Modelo = 0;
    int Serie = 0;
    int Ano = 0;  // four digits
    int Inicial = 0;
    int Final = 0;
    QDateTime Data;  // dhRecbto, local time
};

// Checks that the text is a processed, homologated (102) inutilização of model 65 for the
// CNPJ in the environment whose request and reply agree; raises EExportadorXML with the
// reason otherwise.
TInfoInut ValidarInutilizacao(const QString& xml, const QString& cnpj, int ambiente);

// Validates and stores the text in the data folder Inutilizacoes as
// "<CNPJ>-<environment>-<year>-<series>-<first>-<last>.xml" through the atomic write; a stored
// file of the same range with another protocol is kept and the new one refused.
void GravarInutilizacao(const QString& xml, const QString& cnpj, int ambiente);

// The stored inutilizações of the CNPJ and environment (CNPJ, ANO, SERIE, NUM_INICIAL,
// NUM_FINAL, PROTOCOLO, DTHRRECBTO, JUSTIFICATIVA, XML), each validated again, ordered by
// SERIE and NUM_INICIAL and positioned on the first row.
std::unique_ptr<platform::db::MemoryTable> CarregarInutilizacoes(const QString& cnpj, int ambiente);

}  // namespace tools::xmlexport
