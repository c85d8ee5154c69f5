/*
 * Checks the Unicred SC layout from the slip to the return file. Every test starts from the same
 * beneficiary, set up by the fixture, and adds titles through its helpers. Remittances are
 * compared whole with a reference file and then field by field, with one changed input per case,
 * while invalid input must be refused with a message that names the field. The table-driven tests
 * set the fixture up again for each case, because a case may change the beneficiary or the chosen
 * file format.
 */
#include "banking/unicred/core/fx_banco_unicred_sc.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

class UnicredSC : public testing::TesteDeLeiauteComPagador {
protected:
    UnicredSC() { Preparar(); }

    // Can be called repeatedly within a test: it empties the title list and puts back the settings
    // that the cases change. Registration comes before SetTipoCobranca, which needs the layout in
    // place.
    void Preparar() {
        RegistrarLayoutUnicredSC();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps the dates taken from it equal to those in the reference file.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobUnicredSC);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("12345");
        // With the client issuing the slip, the title's own number goes into the detail; the
        // "banco emite" case changes this and expects zeros.
        c.ResponEmissao = tbCliEmite;
    }
};

TEST_F(UnicredSC, NossoNumeroECodigoDeBarras) {
    // In "0900000000001" the final 1 has weight 2 and the 9 has weight 7, so the sum is 2 + 63 =
    // 65. The remainder by 11 is 10, and 11 - 10 gives the digit 1.
    TFxTitulo& t = Titulo("109", "1");
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000001"));
    // Modulus 11 (weights 2 to 7) over "09" and the 11 digits.
    EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000001-1"));
    // Reads as bank 237, currency 9, check digit 9, due-date factor 1047, amount 0000015000
    // (150.00) and then the 25 digits of the free field.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("23799104700000150001234090000000000112345670"));
    EXPECT_EQ(b.Banco().Numero(), 237);
    // Twelve digits do not fit the 11 of the nosso número.
    EXPECT_THROW(Titulo("109", "123456789012"), EFxBoleto);
}

TEST_F(UnicredSC, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("109", "1");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("SEU1001");
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2;
    t1.SetDataProtesto(Dia(2025, 4, 20));
    // The trailing blank makes three characters, which pass because the table search trims them.
    t1.EspecieDoc = QStringLiteral("DM ");
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                              QStringLiteral("Juros de R$ 0,05 ao dia")};

    TFxTitulo& t2 = Titulo("109", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(1234500));  // fixed 24.69 is 20 %
    t2.EspecieDoc = QStringLiteral("NP");

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "unicred/core", "sc_remessa400.rem"));
    // Writing the fine as a percentage must not turn the title's own fixed fine into one.
    EXPECT_TRUE(t2.MultaValorFixo);
}

TEST_F(UnicredSC, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"remessa CNAB 240", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c240; },
         "nosso número do segmento P (posições 38 a 48)"},
        {"dígito da conta de dois caracteres",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ContaDigito = QStringLiteral("12"); },
         "dígito da conta (posição 37)"},
        {"espécie fora da tabela com três caracteres",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XYZ"); },
         "espécie do título (posições 148 a 149)"},
        {"CEP de nove dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this, the CNAB 240 choice of the first case would remain and the later cases
        // would be refused for the wrong reason. It also has to precede Titulo, because it clears
        // the list that holds the titles.
        Preparar();
        TFxTitulo& t = Titulo("109", "1");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(UnicredSC, CamposDoDetalhe) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    // An expected text may span neighbouring fields: "20200" is the fine indicator at 66 and the
    // rate at 67 to 70, and the twelve zeros at 71 are the nosso número and its digit.
    const Caso casos[] = {
        {"sem multa", [](TFxBoleto&, TFxTitulo&) {}, 66, "00000"},
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 66, "20200"},
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;  // 2 % of 150.00
         },
         66, "20200"},
        {"banco emite", [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; },
         71, "000000000000"},
        {"sem data de desconto", [](TFxBoleto&, TFxTitulo&) {}, 174, "000000"},
        {"sem mensagens", [](TFxBoleto&, TFxTitulo&) {}, 315, "            "},
        {"espécie fora da tabela com dois caracteres",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XY"); }, 148, "XY"},
        {"espécie REC", [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("REC"); }, 148,
         "05"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 327,
         "06029900"},
        {"textos com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Cidade = QStringLiteral("São José"); }, 355,
         "SAO JOSE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("109", "1");
        c.preparar(b, t);
        const QString linha = Linha(2);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
}

TEST_F(UnicredSC, RetornoPeloBradesco) {
    const QByteArray r400 = testing::ArquivoDeTeste("unicred/core", "sc_retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(b.ListadeBoletos[0].ValorRecebido, Currency::FromInt(151));
    // Positions 77 to 79 of the header hold the bank number. Changing them leaves the name at 80
    // intact, so it is the number that causes the refusal.
    EXPECT_TRUE(testing::RetornoRecusado(b, Trocar(r400, 1, 77, "091"), "banco diferente"));
}

}  // namespace
}  // namespace banking
