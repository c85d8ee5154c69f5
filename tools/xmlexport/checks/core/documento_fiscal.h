#pragma once

#include <QString>
#include <QVariant>

namespace dfe::nfe {
class TFxNFe;
}

namespace tools::xmlexport {

// The identity of the NFC-e loaded in the component, checked in order: the key, one note, the
// key's parts against the note, the issuer, the environment, the protocol and the signature.
// The signature must be present ("XML sem assinatura") and verify with the fiscal core's
// verifier over the infNFe whose Id is "NFe" + the key, and a digVal of the protocol must be
// the signature's DigestValue ("XML sem assinatura valida"). False with the first failing
// reason; true with an empty reason.
bool ValidarDocumentoFiscal(dfe::nfe::TFxNFe& nfe, const QString& chave, const QString& cnpj,
                            QString& motivo, int ambiente);

// The coupon-style tax situation of the item (index from 0) of the loaded note: the rate form
// ("1800" for 18%), F, N, I, or empty when it is not compared.
QString SituacaoTributariaItem(dfe::nfe::TFxNFe& nfe, int indice);

// The XML value of a tax column of the coupon item table for the item (index from 0): money
// and rates as platform::base::Currency, codes as text; PIS_PBC and COFINS_PBC give 0; any
// other name a null value.
QVariant ValorTributarioItem(dfe::nfe::TFxNFe& nfe, int indice, const QString& coluna);

// The tax columns compared item by item, in their order.
extern const char* const kColunasTributarias[16];

}  // namespace tools::xmlexport
