#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace tools::xmlexport {

// The values of an NFC-e that tell two documents apart, as name=value pairs in the order
// found, empty values left out: Id, ide/..., total/..., protocolo/..., COO, CCF, item[n]/...,
// quantidade_itens, pagamento[n]/..., pagamento/vTroco. Values are the trimmed texts as
// written. Fails with "XML sem infNFe para diagnostico." without infNFe, and with the XML
// functions' errors for a malformed or ambiguous document.
using TCamposDiagnostico = QList<QPair<QString, QString>>;
TCamposDiagnostico CamposDiagnostico(const QString& xml);

// Logs the field-by-field comparison of two NFC-e (COMPARACAO_XML, at most 60 DIFERENCA_XML
// lines, the total of differing fields). Candidate id 0: an XML of a point-of-sale database.
// Never raises: a failure is logged under DIAGNOSTICO_FALHA.
void CompararXMLDiagnostico(const QString& origem, const QString& candidato, qint64 idOrigem,
                            qint64 idCandidato);

}  // namespace tools::xmlexport
