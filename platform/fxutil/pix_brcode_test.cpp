/*
 * Checks the checksum, the field writer and whole PIX payloads. The CRC is first pinned to known
 * values, because the dynamic payload test computes its expected ending with the same function and
 * so proves the layout, not the polynomial. The static payload is compared with a complete literal
 * instead.
 */
#include "platform/fxutil/pix_brcode.h"

#include <gtest/gtest.h>

using namespace platform::fxutil;
using platform::base::Currency;

namespace {

// Formats the checksum as Gerar does: four hex digits, zero-padded, upper case.
QString Crc(const QString& semCrc) {
    return QStringLiteral("%1")
        .arg(Crc16CcittFalse(semCrc.toLatin1()), 4, 16, QChar('0'))
        .toUpper();
}

TEST(Crc16, ValorDeConferencia) {
    // 0x29B1 is the customary check value of this CRC variant for the digits 1 to 9; empty input
    // leaves the initial register untouched.
    EXPECT_EQ(Crc16CcittFalse("123456789"), 0x29B1);
    EXPECT_EQ(Crc16CcittFalse(""), 0xFFFF);
}

TEST(Crc16, ExemploPublicadoDoBancoCentral) {
    // The static example of the Central Bank's BR Code manual, with its published CRC.
    const QString payload =
        "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802"
        "BR5913Fulano de Tal6008BRASILIA62070503***6304";
    EXPECT_EQ(Crc(payload), QString("1D3D"));
}

TEST(CampoEMV, TamanhoComDoisDigitos) {
    EXPECT_EQ(CampoEMV("59", "ABC"), QString("5903ABC"));
    EXPECT_THROW(CampoEMV("5", "ABC"), ErroPix);
    EXPECT_THROW(CampoEMV("59", QString(100, QChar('x'))), ErroPix);
}

TEST(PixBrCode, DinamicoComLocation) {
    PixBrCode pix;
    pix.location = "https://pix.exemplo.com.br/qr/v2/9d36b84fc70b478fb95c12729b90ca25";
    pix.nomeRecebedor = "Padaria São João da Esquina Ltda";
    pix.cidade = "São José dos Campos";
    pix.valor = Currency::FromRaw(1234500);  // 123,45
    pix.pagamentoUnico = true;
    QString p = pix.Gerar();
    const QString url = "pix.exemplo.com.br/qr/v2/9d36b84fc70b478fb95c12729b90ca25";
    // The address without its scheme has 57 characters, so the account is 18 + 4 + 57 = 79 long
    // and field 26 starts with "2679".
    QString conta = "0014br.gov.bcb.pix25" + QString::number(url.size()) + url;
    QString esperadoSemCrc =
        "000201"
        "010212"
        "26" +
        QString::number(conta.size()) + conta +
        "52040000"
        "5303986"
        "5406123.45"
        "5802BR"
        "5925Padaria Sao Joao da Esqui"
        "6015Sao Jose dos Ca"
        "62070503***"
        "6304";
    EXPECT_EQ(p, esperadoSemCrc + Crc(esperadoSemCrc));
    EXPECT_FALSE(p.contains("https://"));
    // The CRC is over everything up to and including "6304".
    EXPECT_EQ(p.right(4), Crc(p.left(p.size() - 4)));
}

TEST(PixBrCode, EstaticoComChaveSemValor) {
    PixBrCode pix;
    pix.chave = "123e4567-e12b-12d1-a456-426655440000";
    pix.nomeRecebedor = "Fulano de Tal";
    pix.cidade = "BRASILIA";
    // No amount and no single-use flag were set, so fields 54 and 01 are absent. The transaction
    // id keeps its default.
    EXPECT_EQ(pix.Gerar(),
              QString("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000"
                      "053039865802BR5913Fulano de Tal6008BRASILIA62070503***63041D3D"));
}

TEST(PixBrCode, DadosObrigatorios) {
    PixBrCode pix;
    pix.nomeRecebedor = "X";
    pix.cidade = "Y";
    EXPECT_THROW(pix.Gerar(), ErroPix);  // no location and no key
    pix.location = "pix.exemplo.com/abc";
    // Blanks alone count as a missing city, since the text is trimmed before the check.
    pix.cidade = "   ";
    EXPECT_THROW(pix.Gerar(), ErroPix);
    pix.cidade = "Y";
    // The smallest negative amount, -0.0001, would round to zero at two decimals; it is refused
    // because the sign is tested before rounding.
    pix.valor = Currency::FromRaw(-1);
    EXPECT_THROW(pix.Gerar(), ErroPix);
}

}  // namespace
