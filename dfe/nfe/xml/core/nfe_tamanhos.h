#pragma once

namespace dfe::nfe {

// The official NF-e 4.00 schema's maximum for the text of an element (characters; the largest
// where the name has several), or 0 for an element without one.
int TamanhoMaximoNFe(const char* elemento);

// The largest text the NF-e schema admits anywhere outside the signature (infCpl).
inline constexpr int kMaiorTextoNFe = 5000;

}  // namespace dfe::nfe
