#pragma once

namespace nfse::library {

// The national NFS-e 1.01 schema's maximum for the text of an element (characters; the largest
// where the name has several), or 0 for an element without one.
int TamanhoMaximoNFSe(const char* elemento);

// The largest text that schema admits anywhere outside the signature.
inline constexpr int kMaiorTextoNFSe = 2000;

}  // namespace nfse::library
