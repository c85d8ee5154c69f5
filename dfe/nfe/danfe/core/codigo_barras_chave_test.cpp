// The access key's barcode as a reader sees it: page 1 of each DANFE layout printed to PDF,
// rasterised at 300 dpi and read back by zbarimg.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/util/core/dfe_util.h"

namespace dfe::nfe::testing {
namespace {

namespace rt = platform::report::testing;

// The Code 128 texts zbarimg reads on page 1 of a PDF rasterised at 300 dpi.
QStringList Code128Lidos(const QString& pdf, const QString& pasta) {
    const QString base = pasta + "/pagina";
    rt::RunTool("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, base});
    if (!QFile::exists(base + ".png")) {
        ADD_FAILURE() << "pdftoppm did not rasterise " << pdf;
        return {};
    }
    // zbarimg answers 4 when it finds no symbol, which RunTool reads as empty.
    const QString lido =
        rt::RunTool("zbarimg", {"-q", "--raw", "-Sdisable", "-Scode128.enable", base + ".png"});
    QFile::remove(base + ".png");
    return lido.split('\n', Qt::SkipEmptyParts);
}

struct CasoLeiaute {
    const char* nome;
    TLeiauteDANFE leiaute;
    TFxTipoImpressao tipo;
    bool etiqueta;
    TLeiauteFormDANFE esperado;
    TPosReciboLayout canhoto = TPosReciboLayout::prlPadrao;
};

class CodigoBarrasChave : public DANFeTeste {};

TEST_F(CodigoBarrasChave, ReaderDecodesTheKeyOnPageOneOfEveryLayout) {
    const CasoLeiaute casos[] = {
        {"portrait", TLeiauteDANFE::ldPadrao, TFxTipoImpressao::tiRetrato, false,
         TLeiauteFormDANFE::Retrato},
        {"landscape", TLeiauteDANFE::ldPadrao, TFxTipoImpressao::tiPaisagem, false,
         TLeiauteFormDANFE::Paisagem},
        {"portrait with the barcode stub", TLeiauteDANFE::ldPadrao, TFxTipoImpressao::tiRetrato,
         false, TLeiauteFormDANFE::Retrato, TPosReciboLayout::prlBarra},
        {"tax-reform portrait", TLeiauteDANFE::ldReformaTributaria, TFxTipoImpressao::tiRetrato,
         false, TLeiauteFormDANFE::RetratoRTC},
        {"tax-reform landscape", TLeiauteDANFE::ldReformaTributaria, TFxTipoImpressao::tiPaisagem,
         false, TLeiauteFormDANFE::PaisagemRTC},
        {"simplified", TLeiauteDANFE::ldPadrao, TFxTipoImpressao::tiSimplificado, false,
         TLeiauteFormDANFE::Simplificado},
        {"label", TLeiauteDANFE::ldPadrao, TFxTipoImpressao::tiRetrato, true,
         TLeiauteFormDANFE::Etiqueta},
    };
    for (const CasoLeiaute& c : casos) {
        SCOPED_TRACE(c.nome);
        TNFe n = c.leiaute == TLeiauteDANFE::ldReformaTributaria ? NotaRTC() : NotaAutorizada();
        const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
        ASSERT_EQ(chave.size(), 44);
        danfe_.LeiauteDANFE = c.leiaute;
        danfe_.SetTipoDANFE(c.tipo);
        danfe_.Etiqueta = c.etiqueta;
        danfe_.PosCanhotoLayout = c.canhoto;
        ASSERT_EQ(danfe_.EscolherLeiaute(), c.esperado);
        // Every Code 128 on the page keeps its quiet zone (a lenient reader may decode a
        // symbol without one, a till's scanner does not).
        const auto form = TFxNFeDANFeRL::CriarLeiautePadrao(c.esperado);
        const PreparedReport r = Preparar(n, *form);
        int barras = 0;
        for (const PreparedItem& i : r.Page(0).items) {
            if (i.element->kind == platform::report::ElementKind::Barcode &&
                i.element->barcodeType == platform::report::BarcodeType::Code128) {
                ++barras;
                EXPECT_GE(i.element->quietZone, kZonaSilenciosaChave) << i.element->name;
            }
        }
        EXPECT_GE(barras, c.canhoto == TPosReciboLayout::prlBarra ? 2 : 1);
        danfe_.ImprimirDANFEPDF(&n);
        const QStringList lidos = Code128Lidos(danfe_.ArquivoPDF, dir_.path());
        EXPECT_TRUE(lidos.contains(chave)) << lidos.join(" | ");
    }
}

}  // namespace
}  // namespace dfe::nfe::testing
