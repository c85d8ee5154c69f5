#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// The status of a note as the standard DANFE layouts print it: the text over the key box, the
// protocol row, the cancelled or denied banner, the contingency banner and entry line, the
// homologation text, the contingency key and whether the consultation lines show.

namespace dfe::nfe {

class TFxNFeDANFeRL;
class TNFe;

struct SituacaoDANFE {
    QString textoStatus;      // empty when hidden
    QString tituloProtocolo;  // empty when hidden
    QString valorProtocolo;
    QString faixa;         // "NF-e CANCELADA" / "NF-e DENEGADA" or empty
    QString contingencia;  // contingency banner text or empty
    QString entradaContingencia;
    QString homologacao;        // text of the additional-data band or empty
    QString chaveContingencia;  // second barcode or empty
    bool linhasConsulta = false;
};

SituacaoDANFE LerSituacaoDANFE(const TFxNFeDANFeRL& d, const TNFe& n);

// What the portrait and landscape preparations both decide, for whoever checks the layout: the
// note's status, the stub's dividing line, the instalment and payment frames and bands, the
// tax row's dividers, the discount column and value widths of the item grid, the additional
// data on page 1 and in the continuation, and whether the ISSQN block shows.
struct DecisoesDANFE : SituacaoDANFE {
    double linhaCanhoto = 0;
    double alturaFatura = 0, bandaFatura = 0;
    double alturaPagamento = 0, bandaPagamento = 0;
    std::vector<double> divisoresImposto;  // first row, left to right
    bool descontoVisivel = true;
    double larguraQuantidade = 0, larguraUnitario = 0, larguraTotal = 0;
    QString dadosPrimeiraPagina, continuacao;
    bool issqn = false;
};

// The authority's status codes of a cancelled and of a denied note.
bool CStatCancelado(int cStat);
bool CStatDenegado(int cStat);

// The invoice block of the full layouts: its payment caption and whether it shows (layout 4.00
// and "OUTROS" only with an invoice number).
struct FaturaDANFE {
    QString pagamento;
    bool visivel = false;
};
// The simplified layout captions layout 4.00's invoice "Fatura".
FaturaDANFE LerFaturaDANFE(const TFxNFeDANFeRL& d, const TNFe& n,
                           const QString& rotuloFatura = QStringLiteral("DADOS DA FATURA"));

// "dd/mm/yyyy" of a date, empty when zero; "dd/mm/yyyy hh:nn:ss" of a moment.
QString DataDANFE(double data);
QString DataHoraDANFE(const QDateTime& momento);

}  // namespace dfe::nfe
