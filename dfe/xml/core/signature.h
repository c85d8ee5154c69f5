#pragma once

#include <QString>

namespace dfe {

// The values of an enveloped XML signature block.
class TSignature {
public:
    QString URI;
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;
    // Whole attribute texts (leading blank, name, "=", quoted value) put into the start
    // tags of Signature and SignatureValue by GerarXML.
    QString IdSignature;
    QString IdSignatureValue;

    void Clear() { *this = TSignature(); }
    void Assign(const TSignature& source) { *this = source; }
    // The block as one text without blanks between elements.
    QString GerarXML() const;
};

// Identifiers of the algorithms written in the block.
inline constexpr const char* kNsXmlDSig = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr const char* kAlgC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr const char* kAlgRsaSha1 = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
inline constexpr const char* kAlgEnveloped =
    "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
inline constexpr const char* kAlgSha1 = "http://www.w3.org/2000/09/xmldsig#sha1";

}  // namespace dfe
