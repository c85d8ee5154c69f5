/*
 * Checks one product's barcode at an item's save: it reads the pending GTIN, queries it and marks
 * the product only if the answer validated it, returning a text where the query or the database
 * failed.
 */
#include "invoicing/editor/store/gtin_item_nfsaida.h"

#include "invoicing/rules/store/consultas_item_nfsaida.h"
#include "platform/db/write_transaction.h"
#include "products/product/core/consulta_gtin.h"

namespace invoicing {

QString ValidarGTINItemNFSaida(int produto, const QString& cestItem,
                               products::IModuloGTIN* modulo) {
    if (!modulo || produto <= 0)
        return QString();
    QString gtin, ncm;
    try {
        if (!LerGTINPendente(produto, gtin, ncm))
            return QString();
        const products::TResultadoConsultaGTIN r =
            products::ConsultarGTINProduto(*modulo, gtin, ncm, cestItem, kTituloLogGTINItemNFSaida);
        // Returning here leaves the product unmarked, so its next save queries again.
        if (!r.Erro.isEmpty())
            return products::MensagemErroConsultaGTIN(r.Erro);
        if (r.Validou)
            MarcarGTINValidado(produto, gtin, ncm);
    } catch (const std::exception& e) {
        return products::MensagemErroConsultaGTIN(platform::db::ErrorText(e));
    }
    return QString();
}

}  // namespace invoicing
