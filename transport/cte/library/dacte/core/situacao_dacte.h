#pragma once

#include <QString>

// What the DACTE prints about the document's standing: the protocol box of the header (or the
// contingency data in its place), the observations memo and the status watermark over it, and
// the issuer's and tax authority's notes. Shared by the A4 and A5 layouts.

namespace transport::cte {

class TCTe;
class TFxCTeDACTeRL;

struct TSituacaoDACTe {
    // Protocol box.
    bool linhasConsulta = true;  // the two national-portal lines
    QString tituloProtocolo = QStringLiteral("N. PROTOCOLO");
    QString valorProtocolo;
    QString chaveContingencia;  // the contingency barcode's key; empty: no barcode
    // Observations: the memo's lines joined by line feeds.
    QString observacoes;
    // The watermark over the observations; empty: hidden.
    QString marcaDagua;
    // Issuer's and tax authority's notes.
    QString usoEmissor;
    QString reservadoFisco;
};

// Status 150 (authorised late) counts as 100.
int StatusDACTe(const TCTe& cte);
// The line "Autorizadora, ou em " with the portal address (none when empty).
QString LinhaPortalConsulta(const QString& portal);

TSituacaoDACTe LerSituacaoDACTe(const TFxCTeDACTeRL& dacte, const TCTe& cte);
// The A5 rules: no portal lines and no contingency barcode, the EPEC registration in the
// protocol box, ObsCont in the observations, ObsFisco alone for the tax authority.
TSituacaoDACTe LerSituacaoDACTeA5(const TFxCTeDACTeRL& dacte, const TCTe& cte);

// "&lt;BR&gt;" (any case) and then the line-break character as line feeds.
QString QuebrarLinhasDACTe(QString texto, const QString& caractereQuebra);

}  // namespace transport::cte
