#pragma once

#include "tools/xmlexport/road/core/passos_roteiro.h"

#include <QString>
#include <memory>

namespace dfe::nfe {
class TFxNFe;
}

namespace tools::xmlexport {

class TTransacaoCorrecao;

// The row's XML (UTF-8 bytes) loaded into a new component; nullptr when it is empty, too large
// or does not load.
std::unique_ptr<dfe::nfe::TFxNFe> CarregarXMLCupom(const QByteArray& xml);

// The loaded XML is the authorised NFC-e of the key: one note of that key (model 65, number and
// series of the key), of the company, a protocol of the key with a number and status 100 or
// 150, and a signature that verifies over the note's own infNFe (the protocol's digVal, when
// present, its digest).
bool XMLAutorizadoDaChave(dfe::nfe::TFxNFe& nfe, const QString& chave, const QString& cnpj,
                          int ambiente);

// The second consistency pass: the period's NFC-e keys held by several rows, each group
// resolved on its own; returns the pending groups.
int CorrigirDuplicidades(TContextoRoteiro& contexto);

// Resolves the group of the key: keeps the row whose XML is the authorised document,
// normalises it from SEFAZ's answer and deletes the equivalent copies nothing else refers
// to, all audited. With no transaction it uses one of its own (committed at the end); with the
// caller's it neither commits nor rolls back. Raises EExportadorXML with the reason of a
// refusal, after which nothing of the group has changed.
void ResolverDuplicidade(TContextoRoteiro& contexto, const QString& chave, qint64& idMantido,
                         TTransacaoCorrecao* transacao, int& removidos);

}  // namespace tools::xmlexport
