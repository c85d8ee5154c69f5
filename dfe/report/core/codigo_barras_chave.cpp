/*
 * Builds a Code 128 element through the report engine; LiteralText wraps the key so that none of
 * its characters is read as a field reference.
 */
#include "dfe/report/core/codigo_barras_chave.h"

#include "platform/report/report_engine.h"

namespace dfe {

platform::report::Element CodigoBarrasChave(double x, double y, double w, double h,
                                            const QString& texto) {
    return platform::report::Element::Barcode(x, y, w, h, platform::report::BarcodeType::Code128,
                                              platform::report::LiteralText(texto))
        .QuietZone(kZonaSilenciosaChave);
}

}  // namespace dfe
