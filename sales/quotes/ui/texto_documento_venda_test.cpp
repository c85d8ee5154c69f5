// The printed order and quote show the customer's document through one routine: the same text
// for every kind of document.
#include "sales/orders/ui/relatorios_pedido.h"
#include "sales/quotes/ui/relatorios_orcamento.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

TEST(TextoDocumentoVendaTest, TheOrderAndTheQuoteFormatTheCustomersDocumentAlike) {
    for (const char* d : {"12345678901", "12345678000195", "123", "", "1234567890123"})
        EXPECT_EQ(TextoDocumentoPedido(d), TextoDocumentoOrcamento(d)) << d;
    EXPECT_EQ(TextoDocumentoPedido("12345678000195"), "12.345.678/0001-95");
    EXPECT_EQ(TextoDocumentoOrcamento("12345678901"), "123.456.789-01");
}

}  // namespace
}  // namespace sales
