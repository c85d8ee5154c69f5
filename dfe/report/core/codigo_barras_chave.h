#pragma once

#include <QString>

#include "platform/report/report_definition.h"

// The access key's Code 128 as every auxiliary fiscal print (DANFE, DACTE) draws it.

namespace dfe {

// Light modules kept clear on each side of the key's barcode, so that a reader finds where
// the symbol starts and ends.
inline constexpr int kZonaSilenciosaChave = 10;

// The key's Code 128 in the rectangle (report units), drawn inside it with the quiet zone on
// each side; `texto` is printed as it is (no field references).
platform::report::Element CodigoBarrasChave(double x, double y, double w, double h,
                                            const QString& texto);

}  // namespace dfe
