#pragma once

namespace transport::mdfe {

// The official MDF-e 3.00a schema's maximum for the text of an element (characters; the largest
// where the name has several), or 0 for an element without one.
int TamanhoMaximoMDFe(const char* elemento);

// The largest text that schema admits anywhere outside the signature.
inline constexpr int kMaiorTextoMDFe = 8000;

}  // namespace transport::mdfe
