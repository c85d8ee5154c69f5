// The blocks the printed quote, order and consignment share: the customer's document text and
// the layout chosen by format.
#include "sales/documents/ui/blocos_documento_venda.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

// Besides the two punctuated lengths, texts of 0, 3 and 13 characters must come back unchanged; 13
// is one short of a CNPJ.
TEST(BlocosDocumentoVendaTest, TheCustomersDocumentWithItsPunctuation) {
    struct Caso {
        const char* documento;
        const char* texto;
    };
    for (const Caso& c :
         {Caso{"12345678901", "123.456.789-01"}, Caso{"12345678000195", "12.345.678/0001-95"},
          Caso{"123", "123"}, Caso{"", ""}, Caso{"1234567890123", "1234567890123"}}) {
        EXPECT_EQ(blocos_documento::DocumentoFormatado(c.documento), c.texto) << c.documento;
    }
}

TEST(BlocosDocumentoVendaTest, TheLayoutOfTheFormatOrTheInvalidFormatMessage) {
    // Returns a function that builds the layout, as the table expects. It keeps only the pointer,
    // which is fine for string literals because they live as long as the program.
    const auto layout = [](const char* nome) {
        return [nome] {
            platform::report::ReportDefinition r;
            r.name = QString::fromLatin1(nome);
            return r;
        };
    };
    // Format 2 is the second entry, so the search has to go past the first one.
    const auto relatorio = blocos_documento::NovoRelatorio(2, {{1, layout("A")}, {2, layout("B")}});
    EXPECT_EQ(relatorio->Definicao.name, "B");
    try {
        blocos_documento::NovoRelatorio(3, {{1, layout("A")}});
        // Reached only if the unknown format 3 does not throw.
        ADD_FAILURE();
    } catch (const framework::EArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Formato de relatório inválido."));
    }
}

}  // namespace
}  // namespace sales
