#pragma once

#include <QRectF>

#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"

// The standard DANFE on an A4 page in portrait orientation: receipt stub, the header with the
// issuer, the identification and the key box (every page), the recipient, places, invoice,
// instalments, payments, taxes and carrier (page 1), the item grid over as many pages as it
// needs, the ISSQN block and the additional data (page 1) with the continuation of the
// complementary information.

namespace dfe::nfe {

class TProd;
class DesenhoDANFE;

class TfrlDANFeRLRetrato : public TfrlDANFeRL {
public:
    platform::report::PreparedReport Preparar() override;

    // What the preparation decided, for whoever checks the layout.
    struct Decisoes : DecisoesDANFE {
        double alturaTransporte = 0;
        int volumes = 0;
        QString tituloCodigo, tituloDescricao;
        QRectF logo, nome, endereco;  // the issuer arrangement (units; empty when hidden)
    };
    const Decisoes& Decidido() const { return decisoes_; }

    // The longest prefix of the text ending before a blank or line break that fits in the
    // height (units) at the width, in whole lines; the rest continues. A text without any such
    // break that does not fit goes whole to the continuation.
    static void DividirTexto(const QString& texto, const platform::report::TextStyle& fonte,
                             double largura, double altura, QString& cabe, QString& resto);

    // The additional data in the memo style of the DANFE's font: all of it in a box grown to
    // fit it (never below `alturaMinima`) when the DANFE expands it, else what fits that box,
    // the rest continuing.
    struct DadosAdicionais {
        platform::report::TextStyle memo;
        double altura = 0;
        QString primeira, continuacao;
    };
    static DadosAdicionais DividirDadosAdicionais(const TFxNFeDANFeRL& d, const TNFe& n,
                                                  double largura, double alturaMinima);

    // The unit, quantity and unit value of an item as the DANFE prints them: the taxable ones,
    // both when they differ and the DANFE asks for both, else the commercial ones.
    struct UnidadeItem {
        QString un, qt, vun;
    };
    static UnidadeItem UnidadeDoItem(const TFxNFeDANFeRL& d, const TProd& p);
    // The item's additional information when the DANFE prints it apart (its line-break
    // character made CR LF), else empty.
    static QString InfAdProdSeparada(const TFxNFeDANFeRL& d, const QString& infAdProd);

private:
    // The issuer in the arrangement its logo's settings choose, inside the issuer frame.
    void Emitente(platform::report::Band& cab, const DesenhoDANFE& g, const TRLImage& logo,
                  bool temLogo);

    Decisoes decisoes_;
};

}  // namespace dfe::nfe
