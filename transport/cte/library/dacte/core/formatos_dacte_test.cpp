/*
 * Checks the formatters against literal expected texts while the default locale is English. One
 * table holds pairs of obtained and expected text, covering padding, masks, input of other lengths
 * and zero values. The default locale is state shared by the whole process, so the test saves it
 * first and puts it back at the end.
 */
#include "transport/cte/library/dacte/core/formatos_dacte.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "platform/report/testing/test_app.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::cte {
namespace {

TEST(FormatosDACTe, BrazilianWhateverTheLocale) {
    // A default-constructed QLocale copies the current default, so it must be taken before
    // setDefault.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Caso {
        QString obtido, esperado;
    };
    // The formatters run while this table is being built, which is why it comes after the locale
    // change; the loop below only compares finished strings.
    const Caso casos[] = {
        {FormatarNumeroCTe(123), "000.000.123"},
        {FormatarNumeroCTe(987654321), "987.654.321"},
        {FormatarNumeroCTe(0), "000.000.000"},
        {FormatarCNPJCPFDACTe("12345678909"), "123.456.789-09"},
        {FormatarCNPJCPFDACTe("11.222.333/0001-81"), "11.222.333/0001-81"},
        {FormatarCNPJCPFDACTe("12abc34500ZZ81"), "12.abc.345/00ZZ-81"},
        {FormatarCNPJCPFDACTe("123-45"), "123-45"},
        {FormatarCNPJDACTe("1222333000181"), "01.222.333/0001-81"},
        {FormatarCPFDACTe("1234567890"), "012.345.678-90"},
        {FormatarCEPDACTe(3001000), "03001-000"},
        {FormatarCEPDACTe(12345), "12345-000"},
        {FormatarCEPDACTe(123), "00123-000"},
        {FormatarFoneDACTe("(11) 3333-4444"), "(11)3333-4444"},
        {FormatarFoneDACTe("08001234567"), "0800-123-4567"},
        {FormatarFoneDACTe("0"), ""},
        {FormatarFoneDACTe("33334444"), "3333-4444"},
        {FormatarFoneDACTe("5511987654321"), "+55(11)98765-4321"},
        {FormatarDataHoraDACTe(teste::Momento(2026, 3, 2, 9, 5, 7)), "02/03/2026 09:05:07"},
        {FormatarDataDACTe(teste::Momento(2026, 3, 2, 9, 5, 7)), "02/03/2026"},
        {FormatarDataDACTe(0), ""},
        {FormatarValorDACTe("#,##0.00", teste::V("1234567,891")), "1.234.567,89"},
        {FormatarValorDACTe(",0.0000", teste::V("1,5")), "1,5000"},
        {FormatarValorDACTe("###,###,##0.00", 0.0), "0,00"},
    };
    for (const Caso& c : casos) {
        // EXPECT lets the loop go on after a mismatch, so the locale is still restored.
        EXPECT_EQ(c.obtido, c.esperado);
    }
    QLocale::setDefault(antes);
}

}  // namespace
}  // namespace transport::cte
