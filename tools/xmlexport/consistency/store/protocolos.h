#pragma once

#include "tools/xmlexport/road/core/passos_roteiro.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace dfe::nfe {
class TFxNFe;
}

namespace tools::xmlexport {

// One row of the protocol pass, as read.
struct TLinhaProtocolo {
    qint64 Id = 0;
    QDateTime Emissao;
    int Ecf = 0;
    QVariant Numero, Serie;
    QVariant ChaveLida;  // DFE_CHAVE as stored (null kept)
    QString Chave;       // trimmed
    QVariant XmlLido;    // DFE_XML bytes as stored (null kept)
};

// The element's text replaced (any namespace prefix, any attributes); raises "Nao foi possivel
// localizar unicamente o campo <name> no XML." unless it occurs exactly once.
QString SubstituirCampoXML(const QString& xml, const QString& nome, const QString& valor);

// The candidate key may stand for the row: a valid key of the company's model 65 not tried
// yet for the row, of the same note (first 34 characters) as the row's key, or, when the row's
// key is not valid, as the XML's key.
bool ChaveAlternativaAceita(const QString& candidata, const QString& chaveLinha,
                            const QString& chaveXml, const QStringList& tentadas,
                            const QString& cnpj);

// The first pass of the road: the period's NFC-e without a protocol in their XML are listed,
// or, with the SEFAZ option, reconciled with SEFAZ one by one; returns the pendencies.
int VerificarProtocolos(TContextoRoteiro& contexto);

// Reconciles one row: true when it was deleted after a confirmed 217 (`excluido`) or its XML
// was completed with SEFAZ's protocol; false when it still counts as without protocol. Raises
// with the reason of a refusal, after which the row is as it was.
bool ReconciliarNFCe(TContextoRoteiro& contexto, const TLinhaProtocolo& linha, bool& excluido);

// Deletes the row, its items and payments after SEFAZ's confirmed 217, audited.
void ExcluirNFCeSEFAZ217(TContextoRoteiro& contexto, const TLinhaProtocolo& linha);

// The loaded note's XML rewritten to the authorised key of the same note: every occurrence of
// the old key, then nNF, serie, cNF, cDV and tpEmis; reloaded into the component and returned.
QString CorrigirChaveNoXML(TContextoRoteiro& contexto, dfe::nfe::TFxNFe& nfe,
                           const QString& chaveAutorizada);

}  // namespace tools::xmlexport
