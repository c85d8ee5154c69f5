/*
 * Checks the slip side of the layout against fixed texts and confirms that each CNAB operation
 * ends in its own exception type. The fixture registers the layout, selects it and fills the
 * cedente; the tests then add titles with Titulo. Refusals are tested through the remittance
 * stream as well as by direct calls of the return readers.
 */
#include "banking/asaas/core/fx_banco_asaas.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

class Asaas : public testing::TesteDeLeiauteComPagador {
protected:
    Asaas() {
        // Registration has to come before SetTipoCobranca, which needs a layout for cobBancoAsaas.
        RegistrarLayoutAsaas();
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoAsaas);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("0001"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
    }
};

TEST_F(Asaas, CodigoDeBarrasETextos) {
    TFxTitulo& t = Titulo("1", "123");
    EXPECT_EQ(Banco().DefineCampoLivreCodigoBarras(t), QStringLiteral("1110000000000000000012301"));
    // Bank 461, currency 9, check digit 5, factor 1047 and value 0000015000 stand before the 25
    // digits checked just above.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("46195104700000150001110000000000000000012301"));
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("000000123"));
    // The account's zeros in front are dropped again.
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001 / 12345-6"));
    // No branch digit is asked for.
    EXPECT_NO_THROW(Banco().EhObrigatorioAgenciaDV());
    // Ten digits exceed the size of nine, so the title itself is refused; the odd wallet below is
    // stored and fails later, when the barcode needs its 25 digits.
    EXPECT_THROW(Titulo("1", "1234567890"), EFxBoleto);
    TFxTitulo& longa = Titulo("RG1", "1");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(longa), EFxBoleto);
}

TEST_F(Asaas, OperacoesCnabRecusadas) {
    Titulo("1", "123");
    b.Cedente().AgenciaDigito = QStringLiteral("1");
    struct Caso {
        TFxLayoutRemessa formato;
        const char* operacao;
    };
    const Caso casos[] = {{c400, "Remessa CNAB400"}, {c240, "Remessa CNAB240"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao);
        b.LayoutRemessa = c.formato;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        try {
            b.GerarRemessaStream(1, buffer);
            ADD_FAILURE() << "remittance written";
        } catch (const EFxBoletoAsaasException& e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("ESSE METODO TFxBancoAsaas %1 NÃO ESTÁ "
                                                   "IMPLEMENTADO NESSA CLASSE")
                                        .arg(QString::fromUtf8(c.operacao)));
        }
        // The refusal must come before anything is written, or a caller would be left with part of
        // a file.
        EXPECT_TRUE(buffer.data().isEmpty());
    }
    QStringList linhas{QString(400, QChar(' '))};
    EXPECT_THROW(Banco().LerRetorno400(linhas), EFxBoletoAsaasException);
    EXPECT_THROW(Banco().LerRetorno240(linhas), EFxBoletoAsaasException);
}

}  // namespace
}  // namespace banking
