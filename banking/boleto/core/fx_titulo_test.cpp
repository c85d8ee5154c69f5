/*
 * Checks the title's write rules, its initial values and its PIX code, plus the branch and
 * CNPJ/CPF rules of the beneficiary, against a test bank layout. Each test starts from a fresh
 * component holding one new title. Where a setter refuses a value, the test checks the exception
 * and then that the earlier value is still stored.
 */
#include "banking/boleto/core/fx_titulo.h"

#include <gtest/gtest.h>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/leiaute_teste.h"

namespace banking {
namespace {

using teste::Dia;

class Titulo : public ::testing::Test {
protected:
    Titulo() {
        // The bank is chosen first because the title's constructor copies the layout's payment
        // place.
        boleto.Banco().SetTipoCobranca(cobBancoInter);  // wallet 3, branch 4, account 7
        t = boleto.CriarTituloNaLista();
    }
    // Declared before the component, so it is built first and destroyed last.
    teste::LeiauteTesteRegistrado leiaute;
    TFxBoleto boleto;
    TFxTitulo* t = nullptr;
};

TEST_F(Titulo, NossoNumeroSoDigitosAteOMaximo) {
    t->SetNossoNumero(QStringLiteral("12-34"));
    EXPECT_EQ(t->NossoNumero(), QStringLiteral("0000001234"));
    EXPECT_THROW(
        {
            try {
                t->SetNossoNumero(QStringLiteral("12345678901"));
            } catch (const EFxBoleto& e) {
                EXPECT_EQ(e.Mensagem(), QStringLiteral("Tamanho Máximo do Nosso Número é: 10"));
                // Rethrown so that EXPECT_THROW still sees the exception after its message is
                // checked.
                throw;
            }
        },
        EFxBoleto);
    EXPECT_EQ(t->NossoNumero(), QStringLiteral("0000001234"));
}

// The text written and the text expected back, shared by the wallet and branch cases.
struct CasoAjuste {
    const char* entrada;
    const char* guardado;
};

class Carteira : public Titulo, public ::testing::WithParamInterface<CasoAjuste> {};
TEST_P(Carteira, NumeroPreenchidoAoTamanhoDoBanco) {
    t->SetCarteira(QLatin1String(GetParam().entrada));
    EXPECT_EQ(t->Carteira(), QLatin1String(GetParam().guardado));
}
// The wallet size is 3. "0" is not padded because the wallet asks for a positive number, and a
// number that is too long keeps its first digits.
INSTANTIATE_TEST_SUITE_P(Valores, Carteira,
                         ::testing::Values(CasoAjuste{"9", "009"}, CasoAjuste{"SR", "SR"},
                                           CasoAjuste{"0", "0"}, CasoAjuste{"12345", "123"}));

class Agencia : public Titulo, public ::testing::WithParamInterface<CasoAjuste> {};
TEST_P(Agencia, NumeroPreenchidoAoTamanhoDoBanco) {
    boleto.Cedente().SetAgencia(QLatin1String(GetParam().entrada));
    EXPECT_EQ(boleto.Cedente().Agencia(), QLatin1String(GetParam().guardado));
}
// The branch size is 4; a value with a hyphen is kept as written.
INSTANTIATE_TEST_SUITE_P(Valores, Agencia,
                         ::testing::Values(CasoAjuste{"12345", "1234"}, CasoAjuste{"12", "0012"},
                                           CasoAjuste{"0001-2", "0001-2"}));

TEST_F(Titulo, ValorDocumentoArredondaPelaAbnt) {
    t->SetValorDocumento(Currency::FromRaw(101250));
    EXPECT_EQ(t->ValorDocumento(), Currency::FromRaw(101200));
    t->SetValorDocumento(Currency::FromRaw(103750));
    EXPECT_EQ(t->ValorDocumento(), Currency::FromRaw(103800));
    t->SetValorDocumento(Currency::FromRaw(101251));
    EXPECT_EQ(t->ValorDocumento(), Currency::FromRaw(101300));
}

TEST_F(Titulo, CodigoMoraSoOsAceitosPeloBanco) {
    t->SetCodigoMora(QStringLiteral("2"));
    EXPECT_EQ(t->CodigoMora(), QStringLiteral("2"));
    EXPECT_THROW(t->SetCodigoMora(QStringLiteral("5")), EFxBoleto);
    // Refused because it differs from the stored "2"; on a title that still has no code, the
    // setter returns before its check.
    EXPECT_THROW(t->SetCodigoMora(QString()), EFxBoleto);
    EXPECT_EQ(t->CodigoMora(), QStringLiteral("2"));
}

TEST_F(Titulo, CodigoGeracaoSoOsAceitosPeloBanco) {
    EXPECT_EQ(t->CodigoGeracao(), QStringLiteral("2"));
    t->SetCodigoGeracao(QStringLiteral("7"));
    EXPECT_EQ(t->CodigoGeracao(), QStringLiteral("7"));
    try {
        t->SetCodigoGeracao(QStringLiteral("A"));
        ADD_FAILURE();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Código de Geração informado não é permitido para este banco!"));
    }
    EXPECT_THROW(t->SetCodigoGeracao(QString()), EFxBoleto);
    EXPECT_THROW(t->SetCodigoGeracao(QStringLiteral("75")), EFxBoleto);
    EXPECT_EQ(t->CodigoGeracao(), QStringLiteral("7"));
}

struct CasoProtesto {
    TFxTipoDiasIntrucao tipo;
    int dia;  // of March 2025
};

class Protesto : public Titulo, public ::testing::WithParamInterface<CasoProtesto> {};
TEST_P(Protesto, DiasDepoisDoVencimentoDaoAData) {
    t->TipoDiasProtesto = GetParam().tipo;
    t->DiasDeProtesto = 3;
    // Kind and count must already be set, since this call builds the date from them: 3 working
    // days end on Wednesday the 12th, 3 calendar days on Monday the 10th.
    t->SetVencimento(Dia(2025, 3, 7));  // a Friday
    EXPECT_EQ(t->DataProtesto(), Dia(2025, 3, GetParam().dia));
    // With a date, the count follows the date instead.
    t->SetVencimento(Dia(2025, 3, 6));
    // Both kinds give 4: the working days are the 7th, 10th, 11th and 12th, and the calendar count
    // is 10 - 6.
    EXPECT_EQ(t->DiasDeProtesto, GetParam().tipo == diUteis ? 4 : GetParam().dia - 6);
}
INSTANTIATE_TEST_SUITE_P(Tipos, Protesto,
                         ::testing::Values(CasoProtesto{diUteis, 12},
                                           CasoProtesto{diCorridos, 10}));

TEST_F(Titulo, DataProtestoEmDiasUteisVaiParaSegundaEZeroLimpa) {
    t->SetVencimento(Dia(2025, 3, 3));
    t->TipoDiasProtesto = diUteis;
    t->SetDataProtesto(Dia(2025, 3, 8));  // Saturday
    EXPECT_EQ(t->DataProtesto(), Dia(2025, 3, 10));
    // From Monday the 3rd, the days counted are the 4th to the 7th and then the 10th, to which the
    // Saturday was moved.
    EXPECT_EQ(t->DiasDeProtesto, 5);
    t->TipoDiasProtesto = diCorridos;
    // The count of 5 must go too, or the date would be rebuilt from it as the 8th.
    t->SetDataProtesto(0);
    EXPECT_EQ(t->DataProtesto(), 0);
    EXPECT_EQ(t->DiasDeProtesto, 0);
}

TEST_F(Titulo, CnpjCpfValidadoEFormatado) {
    TFxCedente& c = boleto.Cedente();
    c.SetCNPJCPF(QStringLiteral("11222333000181"));
    EXPECT_EQ(c.CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    c.SetTipoInscricao(pFisica);
    c.SetCNPJCPF(QStringLiteral("529.982.247-25"));
    EXPECT_EQ(c.CNPJCPF(), QStringLiteral("529.982.247-25"));
    // Only the last check digit differs from the number accepted above.
    EXPECT_THROW(c.SetCNPJCPF(QStringLiteral("529.982.247-26")), EFxBoleto);
    EXPECT_EQ(c.CNPJCPF(), QStringLiteral("529.982.247-25"));
    c.SetCNPJCPF(QString());
    EXPECT_TRUE(c.CNPJCPF().isEmpty());
}

TEST_F(Titulo, ValoresIniciais) {
    EXPECT_EQ(t->EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(t->CarteiraEnvio, tceCedente);
    EXPECT_EQ(t->OcorrenciaOriginal.Tipo, toRemessaRegistrar);
    EXPECT_EQ(t->LocalPagamento,
              QStringLiteral("Pagar preferencialmente nas agencias do BANCO TESTE"));
    // Read once, when a title is created, so a new title is needed to see the change.
    boleto.Cedente().ResponEmissao = tbBancoEmite;
    EXPECT_EQ(boleto.CriarTituloNaLista()->CarteiraEnvio, tceBanco);
}

TEST_F(Titulo, PixDinamicoExigeUrlETxid) {
    boleto.Cedente().Nome = QStringLiteral("Mercearia");
    boleto.Cedente().Cidade = QStringLiteral("Curitiba");
    boleto.Cedente().CEP = QStringLiteral("80000");
    EXPECT_THROW(t->QrCode.PIXQRCodeDinamico(QString(), QStringLiteral("tx"), *t), EFxBoleto);
    t->QrCode.PIXQRCodeDinamico(QStringLiteral("pix.exemplo.com/v2/abc"), QStringLiteral("tx1"),
                                *t);
    EXPECT_EQ(t->QrCode.txId, QStringLiteral("tx1"));
    EXPECT_TRUE(t->QrCode.emv.contains(QStringLiteral("pix.exemplo.com/v2/abc")));
    // A field is its id, a two-digit length and the value: 61, 08, then the postal code padded on
    // the left to 00080000.
    EXPECT_TRUE(t->QrCode.emv.contains(QStringLiteral("610800080000")));

    // Without a postal code the optional field 61 is left out, never written as zeros.
    boleto.Cedente().CEP.clear();
    t->QrCode.PIXQRCodeDinamico(QStringLiteral("pix.exemplo.com/v2/abc"), QStringLiteral("tx1"),
                                *t);
    // A builder failure would leave the code empty and let the next check pass without proving
    // anything.
    EXPECT_FALSE(t->QrCode.emv.isEmpty());
    EXPECT_FALSE(t->QrCode.emv.contains(QStringLiteral("6108")));
    // City field 60 is followed directly by field 62, so nothing stands between them.
    EXPECT_TRUE(t->QrCode.emv.contains(QStringLiteral("6008Curitiba62")));
}

}  // namespace
}  // namespace banking
