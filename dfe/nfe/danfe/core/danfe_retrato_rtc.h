#pragma once

#include <QImage>

#include "dfe/nfe/danfe/core/danfe_rl.h"

// The tax-reform DANFE on an A4 page in portrait orientation, the layout of the system's own
// notes: every field a bordered box with its title, each block under a grey strip, the
// issuer's regime, the IBS, CBS and IS totals with the FCP/DIFAL and monophasic groups, per
// item the bases, rates and values of the old and new taxes with dot leaders, and the note's
// QR code beside the additional data.

namespace dfe::nfe {

class TfrlDANFeRLRetratoRTC : public TfrlDANFeRL {
public:
    platform::report::PreparedReport Preparar() override;

    struct Decisoes {
        QString textoStatus, faixa, contingencia, homologacao;
        QString tituloProtocolo, valorProtocolo;
        double bandaFatura = 0;  // units
        double bandaPagamento = 0;
        bool fcpDifal = false, monoICMS = false, monoIBSCBS = false, issqn = false,
             transporte = false, qrCode = false;
        QImage qr;  // the QR symbol with its one-module quiet zone, one pixel per module
        QString dadosPrimeiraPagina, continuacao;
    };
    const Decisoes& Decidido() const { return decisoes_; }

    // "Rotulo" followed by the dots that bring the value to the end of a column of width
    // largura (units) in the font; the dot count by the Part's integer rule.
    static QString ComPontos(const QString& rotulo, const QString& valor,
                             const platform::report::TextStyle& fonte, double largura);

private:
    Decisoes decisoes_;
};

}  // namespace dfe::nfe
