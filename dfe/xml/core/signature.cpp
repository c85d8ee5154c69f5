/*
 * Writes the signature block from values the caller has already computed; nothing is digested or
 * signed here.
 */
#include "dfe/xml/core/signature.h"

namespace dfe {

namespace {
QString E(const QString& s) {
    return s.toHtmlEscaped();
}
QString A(const char* s) {
    return QString::fromLatin1(s);
}
}  // namespace

QString TSignature::GerarXML() const {
    // IdSignature and IdSignatureValue go in unescaped because they are whole attributes, so each
    // needs its leading blank. Canonicalization keeps blanks between elements, so adding any
    // inside SignedInfo would change the bytes the signature covers.
    return QStringLiteral("<Signature xmlns=\"") + A(kNsXmlDSig) + "\"" + IdSignature + ">" +
           "<SignedInfo><CanonicalizationMethod Algorithm=\"" + A(kAlgC14N) + "\"/>" +
           "<SignatureMethod Algorithm=\"" + A(kAlgRsaSha1) + "\"/>" + "<Reference URI=\"" +
           E(URI) + "\"><Transforms><Transform Algorithm=\"" + A(kAlgEnveloped) + "\"/>" +
           "<Transform Algorithm=\"" + A(kAlgC14N) + "\"/></Transforms>" +
           "<DigestMethod Algorithm=\"" + A(kAlgSha1) + "\"/><DigestValue>" + E(DigestValue) +
           "</DigestValue></Reference></SignedInfo><SignatureValue" + IdSignatureValue + ">" +
           E(SignatureValue) + "</SignatureValue><KeyInfo><X509Data><X509Certificate>" +
           E(X509Certificate) + "</X509Certificate></X509Data></KeyInfo></Signature>";
}

}  // namespace dfe
