#pragma once

namespace transport::cte {

// The official CT-e 4.00 (with IBS/CBS) schema's maximum for the text of an element (characters;
// the largest where the name has several), or 0 for an element without one.
int TamanhoMaximoCTe(const char* elemento);

// The largest text that schema admits anywhere outside the signature.
inline constexpr int kMaiorTextoCTe = 8000;

}  // namespace transport::cte
