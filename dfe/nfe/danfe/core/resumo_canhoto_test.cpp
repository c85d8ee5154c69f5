// The stub's summary line fits its box in every layout: a long recipient name is shortened,
// the total is printed whole with two decimals and the comma.

#include "dfe/nfe/danfe/core/resumo_canhoto.h"

#include <gtest/gtest.h>

#include <functional>

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/danfe_paisagem.h"
#include "dfe/nfe/danfe/core/danfe_paisagem_rtc.h"
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/danfe_retrato_rtc.h"
#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

using platform::report::PreparedItem;
using platform::report::PreparedReport;

// Adds to the shared fixture one check, run for each layout, and a note whose recipient name is
// too long for any of their boxes.
class ResumoDoCanhoto : public testing::DANFeTeste {
protected:
    // The summary of page 1 as prepared, checked against its box.
    void Conferir(const PreparedReport& r, const std::string& leiaute) {
        // The same checks run for five layouts, so the trace names the layout in a failure
        // message.
        SCOPED_TRACE(leiaute);
        const PreparedItem* item = Item(r, 0, "resumo");
        // The assertion leaves Conferir when the element is missing, since the lines below
        // dereference it.
        ASSERT_NE(item, nullptr);
        const QString texto = r.ItemText(*item);
        EXPECT_TRUE(texto.endsWith("  -  VALOR TOTAL: R$ 5.872,80")) << texto.toStdString();
        // Four letters must survive: ResumoCanhoto drops the name altogether when not even one
        // letter fits, and this line tells that case from a real shortening.
        EXPECT_TRUE(texto.contains("DEST. / REM.: WWWW")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("...")) << texto.toStdString();
        const int rot = item->element->rotation;
        const double comprimento =
            rot == 90 || rot == 270 ? item->rect.height() : item->rect.width();
        // The limit here is the full box, while ResumoCanhoto fits the text to 0.5 less, so the
        // painter's rounding has some slack.
        EXPECT_LE(platform::report::MeasureTextWidth(item->element->style, texto), comprimento)
            << texto.toStdString();
    }
    static void Preencher(TNFe& n) {
        // W is among the widest letters, so sixty of them force the search for a shorter name.
        n.Dest.xNome = QString(60, QLatin1Char('W'));
        n.Total.ICMSTot.vNF = Currency::FromDoubleBankers(5872.80);
    }
};

TEST_F(ResumoDoCanhoto, LongNameIsShortenedAndTheTotalPrintedWhole) {
    danfe_.ExibeResumoCanhoto = true;
    {
        TNFe n = testing::NotaAutorizada();
        Preencher(n);
        TfrlDANFeRLRetrato form;
        Conferir(Preparar(n, form), "retrato");
        danfe_.PosCanhotoLayout = TPosReciboLayout::prlBarra;
        TfrlDANFeRLRetrato barra;
        Conferir(Preparar(n, barra), "retrato com código de barras");
        // Puts the default stub position back, since danfe_ is shared by the blocks that follow.
        danfe_.PosCanhotoLayout = TPosReciboLayout::prlPadrao;
    }
    {
        TNFe n = testing::NotaAutorizada();
        Preencher(n);
        danfe_.SetTipoDANFE(TFxTipoImpressao::tiPaisagem);
        TfrlDANFeRLPaisagem form;
        Conferir(Preparar(n, form), "paisagem");
    }
    // Stays set for both remaining forms; only the print type changes between them.
    danfe_.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
    {
        TNFe n = testing::NotaRTC();
        Preencher(n);
        danfe_.SetTipoDANFE(TFxTipoImpressao::tiRetrato);
        TfrlDANFeRLRetratoRTC form;
        Conferir(Preparar(n, form), "retrato da reforma");
        danfe_.SetTipoDANFE(TFxTipoImpressao::tiPaisagem);
        TfrlDANFeRLPaisagemRTC paisagem;
        Conferir(Preparar(n, paisagem), "paisagem da reforma");
    }
}

// A short name is printed whole; the user's own text as it is.
TEST(ResumoCanhotoTexto, ShortNameWholeAndOwnTextAsItIs) {
    platform::report::testing::EnsureApplication();
    const auto e = platform::report::Element::Text(0, 0, 150, 4, QString());
    // The opening bracket is doubled and the closing one is left alone.
    EXPECT_EQ(ResumoCanhoto(e, {QString(), "02/03/2026", "JOSE [A]", "305,76"}).text.toStdString(),
              "EMISSÃO: 02/03/2026  -  DEST. / REM.: JOSE [[A]  -  VALOR TOTAL: R$ 305,76");
    // The user's text returns before the fitting and the bracket doubling, so the other three
    // fields have no effect.
    EXPECT_EQ(ResumoCanhoto(e, {"MEU TEXTO", "02/03/2026", "JOSE", "305,76"}).text, "MEU TEXTO");
}

}  // namespace
}  // namespace dfe::nfe
