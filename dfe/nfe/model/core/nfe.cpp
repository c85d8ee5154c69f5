/*
 * Compares two documents member by member and stops at the first difference; the signature and the
 * protocol go through tuples of references, the other members through their own ==.
 */
#include "dfe/nfe/model/core/nfe.h"

#include <tuple>

namespace dfe::nfe {

namespace {

// The tuple refers to the fields of s and copies nothing, so it must not outlive s. A field left
// out here is ignored by the comparison.
auto Campos(const TSignature& s) {
    return std::tie(s.URI, s.DigestValue, s.SignatureValue, s.X509Certificate, s.IdSignature,
                    s.IdSignatureValue);
}

auto Campos(const TProcDFe& p) {
    return std::tie(p.PathDFe, p.PathRetConsReciDFe, p.PathRetConsSitDFe, p.Id, p.tpAmb, p.verAplic,
                    p.chDFe, p.dhRecbto, p.nProt, p.digVal, p.cStat, p.xMotivo, p.cMsg, p.xMsg,
                    p.XML_DFe, p.XML_prot);
}

}  // namespace

// A member added to TNFe has to join this chain by hand, or documents differing only there would
// compare equal.
bool TNFe::operator==(const TNFe& o) const {
    return infNFe == o.infNFe && Ide == o.Ide && Emit == o.Emit && Avulsa == o.Avulsa &&
           Dest == o.Dest && Retirada == o.Retirada && Entrega == o.Entrega && autXML == o.autXML &&
           Det == o.Det && Total == o.Total && Cobr == o.Cobr && pag == o.pag &&
           Transp == o.Transp && infIntermed == o.infIntermed && pgtoVinc == o.pgtoVinc &&
           InfAdic == o.InfAdic && exporta == o.exporta && compra == o.compra && cana == o.cana &&
           infNFeSupl == o.infNFeSupl && Campos(signature) == Campos(o.signature) &&
           Campos(procNFe) == Campos(o.procNFe) && infRespTec == o.infRespTec &&
           agropecuario == o.agropecuario && infPAA == o.infPAA;
}

}  // namespace dfe::nfe
