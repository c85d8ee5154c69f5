#pragma once

// The common ground of the print-component tests of the transport documents (DACTE, DAMDFE):
// the link between a component and its print component, the base operations that raise their
// own names, and the stand-in PDF a recording print component writes.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "dfe/dfe/core/fx_dfe.h"

namespace transport::teste {

// The link both ways and without ownership: linking twice changes nothing, the settings' line
// break reaches the print component, linking it to another component unlinks the first, a
// component of another kind is refused with `recusa`, and freeing either side leaves the other
// without a link.
template <class Fx, class Impressao, class Vincular, class ImpressaoDe, class VincularFx,
          class FxDe>
void ConferirVinculoImpressao(Vincular vincular, ImpressaoDe impressaoDe, VincularFx vincularFx,
                              FxDe fxDe, const char* recusa) {
    Fx a, b;
    auto impressao = std::make_unique<Impressao>();
    EXPECT_EQ(impressao->CaractereQuebraDeLinha(), "|");
    (a.*vincular)(impressao.get());
    EXPECT_EQ(((*impressao).*fxDe)(), &a);
    (a.*vincular)(impressao.get());  // the same one: nothing changes
    EXPECT_EQ((a.*impressaoDe)(), impressao.get());
    a.Configuracoes().WebServices().QuebradeLinha = ";";
    EXPECT_EQ(impressao->CaractereQuebraDeLinha(), ";");
    // Linking to another component unlinks the first.
    ((*impressao).*vincularFx)(&b);
    EXPECT_EQ((a.*impressaoDe)(), nullptr);
    EXPECT_EQ((b.*impressaoDe)(), impressao.get());
    (b.*vincular)(nullptr);
    EXPECT_EQ(((*impressao).*fxDe)(), nullptr);
    // A component of another kind is refused.
    dfe::TFxDFe outro;
    try {
        ((*impressao).*vincularFx)(&outro);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), recusa);
    }
    // Freeing the print component leaves the component without one, and the reverse.
    (a.*vincular)(impressao.get());
    impressao.reset();
    EXPECT_EQ((a.*impressaoDe)(), nullptr);
    Impressao segundo;
    {
        Fx efemero;
        (efemero.*vincular)(&segundo);
        EXPECT_EQ((segundo.*fxDe)(), &efemero);
    }
    EXPECT_EQ((segundo.*fxDe)(), nullptr);
}

// Each operation raises its own name.
inline void ConferirOperacoesRecusadas(
    const std::vector<std::pair<std::function<void()>, const char*>>& casos) {
    for (const auto& [chamar, nome] : casos) {
        try {
            chamar();
            ADD_FAILURE() << nome;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), nome);
        }
    }
}

// The stand-in PDF of a recording print component.
inline void GravarPDFFalso(const QString& arquivo) {
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly))
        f.write("%PDF-1.4\n");
}

}  // namespace transport::teste
