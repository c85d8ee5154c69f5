/*
 * Checks the printed forms of postal codes, phones and taxpayer documents against one table of
 * cases. A text tag on each row chooses the formatter, and a single loop compares the result with
 * the expected text. The integer overload of the postal-code formatter is checked apart, after the
 * loop.
 */
#include "dfe/report/core/formatos_impressao.h"

#include <gtest/gtest.h>

#include "dfe/nfe/core/danfe_report.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

TEST(FormatosDANFE, PostalCodePhoneAndDocument) {
    struct Caso {
        const char* tipo;
        QString valor, esperado;
    };
    // Postal codes show both paddings: 123 is filled to 00123 and takes 000 as its suffix, while
    // 123456 is filled to eight digits, 00123456, before the hyphen goes in.
    const Caso casos[] = {
        {"cep", "1310100", "01310-100"},
        {"cep", "01310-100", "01310-100"},
        {"cep", "123", "00123-000"},
        {"cep", "12345", "12345-000"},
        {"cep", "123456", "00123-456"},
        {"cep", "", ""},
        {"fone", "", ""},
        {"fone", "0000", ""},
        {"fone", "987654321", "98765-4321"},
        {"fone", "(11) 3333-4444", "(11)3333-4444"},
        {"fone", "011 3333-4444", "(11)3333-4444"},
        {"fone", "0800 123 4567", "0800-123-4567"},
        {"fone", "11987654321", "(11)98765-4321"},
        {"fone", "551133334444", "+55(11)3333-4444"},
        {"fone", "5511987654321", "+55(11)98765-4321"},
        {"fone", "55011987654321", "+55(11)98765-4321"},  // zeros after the country code
        {"fone", "3333444", "0333-3444"},
        {"doc", "12345678909", "123.456.789-09"},
        {"doc", "12345678000190", "12.345.678/0001-90"},
        {"doc", "1234567", "1234567"},
        {"doc", "123.456.789-09", "123.456.789-09"},
        {"doc", "12ABC34501DE35", "12.ABC.345/01DE-35"},
        {"doc", "12-34", "12-34"},
    };
    for (const Caso& c : casos) {
        const QString tipo = c.tipo;
        // A tag other than cep or fone falls through to the document formatter.
        const QString obtido = tipo == "cep"    ? FormatarCEPImpresso(c.valor)
                               : tipo == "fone" ? FormatarFoneImpresso(c.valor)
                                                : FormatarCNPJouCPFDANFE(c.valor);
        EXPECT_EQ(obtido, c.esperado) << c.tipo << " " << c.valor;
    }
    EXPECT_EQ(FormatarCEPImpresso(1310100), "01310-100");
}

}  // namespace
}  // namespace dfe::nfe
