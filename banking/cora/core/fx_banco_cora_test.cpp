/*
 * Checks the Cora layout through the slip object `b`: first the barcode and printed texts, then
 * the refusal of remittances and returns. The fixture registers the layout, selects it and fills
 * in a company beneficiary, and each test adds its titles on top of that. The refusals are driven
 * both through the public remittance call, with a buffer that must stay empty, and directly on the
 * layout.
 */
#include "banking/cora/core/fx_banco_cora.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

// The constructor registers the layout before SetTipoCobranca asks for it; the other order would
// select a type with no layout in place.
class Cora : public testing::TesteDeLeiauteComPagador {
protected:
    Cora() {
        RegistrarLayoutCora();
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoCora);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        c.Nome = QStringLiteral("Mercearia São João Ltda");
        c.SetCNPJCPF(QStringLiteral("12.345.678/0001-95"));
        c.SetAgencia(QStringLiteral("0001"));
        c.AgenciaDigito = QStringLiteral("1");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
    }
};

TEST_F(Cora, CodigoDeBarrasETextos) {
    TFxTitulo& t = Titulo("1", "42");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("123456780000000042"));
    // Reads as 4039, check digit 5, factor 1047, amount 0000015000, then the free field: five
    // zeros, 12345678, 0000000042 and wallet 01.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("40395104700000150000000012345678000000004201"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001"));
    // A CPF gives its first 8 digits.
    b.Cedente().SetTipoInscricao(pFisica);
    // Its first eight digits are those of the CNPJ above, so the expected text does not change.
    b.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("123456780000000042"));
    // A wallet that would make the barcode other than 44 digits is refused.
    TFxTitulo& longa = Titulo("RG1", "42");
    // RG1 brings letters and a third character, which makes the free field 26 long instead of 25.
    EXPECT_THROW(b.Banco().MontarCodigoBarras(longa), EFxBoleto);
}

TEST_F(Cora, OperacoesCnabRecusadas) {
    Titulo("1", "42");
    struct Caso {
        TFxLayoutRemessa formato;
        const char* operacao;
    };
    const Caso casos[] = {{c400, "Remessa 400"}, {c240, "Remessa 240"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao);
        b.LayoutRemessa = c.formato;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Only the Cora exception is caught, so an error of another kind fails the test instead of
        // passing as a refusal.
        try {
            b.GerarRemessaStream(1, buffer);
            ADD_FAILURE() << "remittance written";
        } catch (const EFxBoletoCoraException& e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("ESSE METODO TFxBancoCora %1 NÃO ESTÁ "
                                                   "IMPLEMENTADO NESSA CLASSE")
                                        .arg(QString::fromUtf8(c.operacao)));
        }
        // Nothing reaches the file.
        EXPECT_TRUE(buffer.data().isEmpty());
    }
    // The line has the full 400 columns, so its length gives no reason for the refusal.
    QStringList linhas{QString(400, QChar(' '))};
    try {
        Banco().LerRetorno400(linhas);
        ADD_FAILURE() << "return read";
    } catch (const EFxBoletoCoraException& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Retorno 400")));
    }
    EXPECT_THROW(Banco().LerRetorno240(linhas), EFxBoletoCoraException);
}

}  // namespace
}  // namespace banking
