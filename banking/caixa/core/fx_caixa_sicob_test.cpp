/*
 * Exercises the Caixa SICOB bank rules through a complete boleto object: number digits, barcode,
 * CNAB 240 and 400 remittances, returns, refusals and code tables. The tests start from one
 * beneficiary and a fixed clock, add titles, then write or read a file through the shared object.
 * Two tests compare whole remittances with stored references, while the case tables apply a small
 * change and look at one field or one error message. The CNAB layout is part of the shared object
 * and steers both files and code lookups, so it has to be right before those calls.
 */
#include "banking/caixa/core/fx_caixa_sicob.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;

// Names are relative to the caixa/core test data. The result is raw bytes, so Trocar can derive a
// damaged copy by position before the file is read.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("caixa/core", nome);
}

using testing::Trocar;

// The state shared by the tests is the boleto object b of the base fixture. GoogleTest builds a
// new fixture for each TEST_F, but the rows of a table inside one test share it, so what a row
// changes stays in place until Preparar or the test sets it again.
class CaixaSicob : public testing::TesteDeLeiaute {
protected:
    CaixaSicob() { Preparar(); }

    // Brings the bank, the beneficiary and the title list back to a known state. The constructor
    // runs it once, and the loops that write or read files run it again for each row.
    // LayoutRemessa is not reset here, so those loops set it themselves.
    void Preparar() {
        // Registration comes before cobCaixaSicob is selected below. It is repeated with every
        // Preparar, so it has to tolerate running more than once.
        RegistrarLayoutCaixaSicob();
        b.ListadeBoletos.Clear();
        // Dates taken from the clock end up in the files; without a fixed clock the stored
        // references would match on one day alone.
        b.Relogio = testing::RelogioFixo;
        // Going through another bank makes the next line a real change of type, even when the
        // previous row left Caixa selected.
        b.Banco().SetTipoCobranca(cobBancoDoBrasil);
        b.Banco().SetTipoCobranca(cobCaixaSicob);
        TFxCedente& c = b.Cedente();
        // The helper fills the general data first; the lines after it replace the parts that the
        // expected texts quote, such as branch 1234 and account 123-6.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito.clear();
        c.SetConta(QStringLiteral("123"));
        c.ContaDigito = QStringLiteral("6");
        // Eleven digits used in two ways: the printed code splits them into 870 and 00000123, and
        // the free field of the 15-digit form takes the last five, 00123.
        c.CodigoCedente = QStringLiteral("87000000123");
        c.Convenio = QStringLiteral("123456");
        c.TipoCarteira = tctSimples;
        c.ResponEmissao = tbCliEmite;
    }

    // Wallet "SR" of an ordinary agreement with interest (no date), a percentage fine,
    // protest, messages and a guarantor; wallet "CS" with discount, rebate, a fixed fine and a
    // write-off.
    void TitulosDeReferencia() {
        // The two whole-file remittance tests depend on these titles, so a changed value here also
        // changes what the stored .rem files must contain.
        TFxTitulo& t1 = Titulo("SR", "1");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("SEU1001");
        t1.ValorMoraJuros = 0.05;
        t1.PercentualMulta = 2;
        // Ten days after the due date, which is 10 April 2025 for the titles made by Titulo("SR",
        // "1").
        t1.SetDataProtesto(Dia(2025, 4, 20));
        t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de R$ 0,05 ao dia")};
        // The guarantor is stored inside the payer, so the helper that receives the whole Sacado
        // runs before the guarantor is filled.
        testing::PagadorPessoaFisica(t1.Sacado, {"Osasco", "SP", "06029-900"});
        testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Osasco", "SP", "06029-900"});

        TFxTitulo& t2 = Titulo("CS", "12345");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        t2.EspecieDoc = QStringLiteral("NP");
        t2.DataMulta = Dia(2025, 4, 21);
        t2.DataBaixa = Dia(2025, 5, 20);
    }

    // The reference cast throws std::bad_cast if another bank is selected, which stops the test
    // instead of calling the wrong class. It is looked up on each use because Preparar selects the
    // bank again.
    TFxCaixaEconomicaSICOB& Sicob() {
        return dynamic_cast<TFxCaixaEconomicaSICOB&>(b.Banco().BancoClass());
    }
};

// Agreement, wallet and collection type together choose the form of the number. The second and
// third rows differ in the type alone: both report a 15-character number, but tctEletronica prints
// all 15 digits while tctSimples prints the ten-digit form.
TEST_F(CaixaSicob, NossoNumeroDigitosECodigoDeBarras) {
    struct Caso {
        const char* convenio;
        const char* carteira;
        TFxTipoCarteira tipo;
        // Length of NossoNumero(), which may differ from the digits shown in campo: the second row
        // has 15 here and ten there.
        int tamanho;
        const char* campo;
        const char* livre;  // the barcode free field
    };
    // Caixa's remainder rule, weights 9 to 2 from the right and again from 9: 8200000001 is
    // 1*9 + 2*9 + 8*8 = 91, remainder 3. The 15-digit form puts the code's last 5 digits,
    // the branch and "87" before the last 14 digits of the number.
    const Caso casos[] = {
        {"123456", "SR", tctSimples, 10, "8200000001-3", "8200000001123487000000123"},
        {"870123", "SR", tctSimples, 15, "8200000001-3", "8200000001123487000000123"},
        {"870123", "SR", tctEletronica, 15, "800000000000001-0",
         "00123123487"
         "00000000000001"},
        {"870123", "CS", tctSimples, 10, "0000000001-9", "0000000001123487000000123"},
        {"123456", "CR", tctSimples, 10, "9000000001-4", "9000000001123487000000123"},
        {"123456", "DE", tctSimples, 10, "9000000001-4", "9000000001123487000000123"},
    };
    // The other digits follow the same rule. 9000000001 gives 1*9 + 9*8 = 81, remainder 4;
    // 0000000001 gives 9; 800000000000001 gives 1*9 + 8*3 = 33, remainder 0, because the weights
    // start again at 9 on the ninth digit from the right.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.convenio) + c.carteira);
        Preparar();
        b.Cedente().Convenio = QString::fromUtf8(c.convenio);
        b.Cedente().TipoCarteira = c.tipo;
        TFxTitulo& t = Titulo(c.carteira, "1");
        EXPECT_EQ(t.NossoNumero().size(), c.tamanho);
        EXPECT_EQ(Sicob().MontarCampoNossoNumero(t), QString::fromUtf8(c.campo));
        const QString codigo = b.Banco().MontarCodigoBarras(t);
        ASSERT_EQ(codigo.size(), 44);
        // Bank 104 followed by 9, the currency code for the real.
        EXPECT_EQ(codigo.left(4), QStringLiteral("1049"));
        // The free field is the last 25 of the 44 positions, hence index 19. With a ten-digit
        // number it joins 8200000001, branch 1234, 870 and 00000123: 10 + 4 + 3 + 8 = 25.
        EXPECT_EQ(codigo.mid(19), QString::fromUtf8(c.livre));
        // The fifth position holds the check digit of the other 43, so it is cut out before the
        // digit is calculated again.
        EXPECT_EQ(codigo.mid(4, 1), Sicob().CalcularDVCodigoBarras(codigo.left(4) + codigo.mid(5)));
    }
    // Eleven digits are one too many for the ten-digit form; the refusal comes when the number is
    // set, before any file is written.
    EXPECT_THROW(Titulo("CS", "12345678901"), EFxBoleto);
}

TEST_F(CaixaSicob, DigitosDoCedente) {
    TFxTitulo& t = Titulo("SR", "1");
    // The flag selects between two different digits. The one for true is the 3 that closes the
    // printed code below.
    EXPECT_EQ(Sicob().CalcularDVCedente(t, true), QStringLiteral("3"));
    EXPECT_EQ(Sicob().CalcularDVCedente(t, false), QStringLiteral("6"));
    EXPECT_EQ(Sicob().CalcularDVAgenciaCodigo(true), QStringLiteral("9"));
    EXPECT_EQ(Sicob().CalcularDVAgenciaCodigo(false), QStringLiteral("2"));
    EXPECT_EQ(Sicob().MontarCampoCodigoCedente(t), QStringLiteral("1234.870.00000123-3"));
    // Standard rule: remainders 0 ("0") and 1 ("6": 12) give 0; "1" is 2, remainder 2, digit 9.
    EXPECT_EQ(TFxCaixaEconomicaSICOB::Modulo11Padrao(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(TFxCaixaEconomicaSICOB::Modulo11Padrao(QStringLiteral("6")), QStringLiteral("0"));
    EXPECT_EQ(TFxCaixaEconomicaSICOB::Modulo11Padrao(QStringLiteral("1")), QStringLiteral("9"));
}

TEST_F(CaixaSicob, Remessa240ConfereComArquivoDeReferencia) {
    b.LayoutRemessa = c240;
    TitulosDeReferencia();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(9), "caixa/core", "sicob_remessa240.rem"));
    // Writing twice must give the same bytes, so counters and totals have to start over with each
    // file and writing must not alter the titles in a way that shows in the next one.
    EXPECT_EQ(Remessa(9), Remessa(9));
}

TEST_F(CaixaSicob, Remessa400ConfereComArquivoDeReferencia) {
    // No layout is chosen in this test: it relies on the boleto object starting out with CNAB 400.
    TitulosDeReferencia();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(10), "caixa/core", "sicob_remessa400.rem"));
    // "07" is written for the title without protest; the title keeps its own instruction.
    EXPECT_EQ(b.ListadeBoletos[1].Instrucao1, QString());
}

// Each row writes a file with a single title and compares one stretch of one line, addressed by
// linha and pos, both counted from 1.
TEST_F(CaixaSicob, RemessaCasosDeCampo) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;  // CNAB 240: 3 is segment P, 4 Q, 5 R; CNAB 400: 2 is the detail
        int pos;
        // Text expected from pos onwards; it may span several neighbouring fields, such as a
        // fine's code, date and value.
        const char* esperado;
    };
    // For rows that check what the title gives without further changes.
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"240 sem multa", c240, nada, 5, 66, "000000000000000000000000"},
        {"240 multa percentual com data", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The fine in segment R is a one-digit code, an eight-digit date and 15 digits with
             // two decimals: 2, 15042025 and 000000000000250 for 2.5%. Without a fine all 24
             // positions are zero.
             t.PercentualMulta = 2.5;
             t.DataMulta = Dia(2025, 4, 15);
         },
         5, 66, "215042025000000000000250"},
        {"240 multa fixa sem data", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // With no fine date the record takes 11 April, the day after the due date. Code 1
             // marks a fixed amount, and 7.5 becomes 750 cents.
             t.MultaValorFixo = true;
             t.PercentualMulta = 7.5;
         },
         5, 66, "111042025000000000000750"},
        {"240 avalista CNPJ", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The expected text is type 2, the document filled to 15 digits, then the name with
             // no gap.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "2045298617000173FABRICA AVALISTA SAO LUIS LTDA"},
        {"240 sem avalista", c240, nada, 4, 154, "0000000000000000"},
        {"240 pagador sem tipo", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.TipoPessoa = pNenhum; }, 4, 18, "0"},
        {"240 CEP e nome", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.Sacado.CEP = QStringLiteral("06.029-900");
             // The record carries capitals without accents, so this name must come out as
             // CONCEICAO AVILA.
             t.Sacado.NomeSacado = QStringLiteral("Conceição Ávila");
         },
         4, 34, "CONCEICAO AVILA "},
        {"240 convênio 870 comum", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("870123"); }, 3, 47,
         "82000000013"},
        {"400 convênio de 6 posições", c400, nada, 2, 1, "1"},
        {"400 CEP com máscara", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900"},
        {"400 multa de 2% sobre 150,00", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 358, "0000000300"},
        {"400 multa fixa", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The 400 detail holds the fine as an amount: 2% of 150,00 becomes 300 cents in the
             // row above, while a fixed 7.5 goes in directly as 750.
             t.MultaValorFixo = true;
             t.PercentualMulta = 7.5;
         },
         2, 358, "0000000750"},
        {"400 protesto de 5 dias mantém a instrução do título", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The due date plus five days asks for protest, yet the instruction typed in the
             // title has to win.
             t.Instrucao1 = QStringLiteral("09");
             t.SetDataProtesto(Dia(2025, 4, 15));
         },
         2, 157, "09"},
        {"400 carteira CR do cedente", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("CR")); }, 2, 63,
         "90000000014"},
        {"400 carteira CR do banco", c400,
         [](TFxBoleto& b, TFxTitulo& t) {
             // When the bank issues the boleto the number goes out as ten zeros and a blank digit.
             // With the beneficiary issuing, the row above expects 9000000001 and its digit 4.
             t.SetCarteira(QStringLiteral("CR"));
             b.Cedente().ResponEmissao = tbBancoEmite;
         },
         2, 63, "0000000000 "},
        {"400 avalista", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 368, "FABRICA AVALISTA SAO L"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("SR", "1");
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        // The row's change comes last, so it overrides the title and payer set above. An agreement
        // changed here must show in the file even though the title already exists.
        c.preparar(b, t);
        // Latin-1 gives one character per byte, so string positions equal file columns. value()
        // yields an empty line when the file is too short, which fails the comparison instead of
        // reading out of range.
        const QString linha = DividirLinhas(QString::fromLatin1(Remessa(1))).value(c.linha - 1);
        EXPECT_TRUE(
            testing::CampoNaPosicao(linha, c.formato == c240 ? 240 : 400, c.pos, c.esperado));
    }
    // A 7-position agreement writes records of type "7".
    Preparar();
    // The layout is still the one left by the last row, c400, where the record type is the first
    // column. A c240 row placed last would change what is checked here.
    b.Cedente().Convenio = QStringLiteral("1234567");
    Titulo("SR", "1");
    EXPECT_EQ(DividirLinhas(QString::fromLatin1(Remessa(1))).value(1).left(1), QStringLiteral("7"));
}

TEST_F(CaixaSicob, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        // A fragment of the message: enough to prove which field was refused without fixing the
        // full wording.
        const char* mensagem;
    };
    const Caso casos[] = {
        {"15 dígitos do convênio 870 em 240", c240,
         [](TFxBoleto& b, TFxTitulo&) {
             // A 15-digit number can be printed and put in a barcode, but the number field of the
             // remittance has no room for it. Writing must refuse it, since a shortened number
             // would identify another title.
             b.Cedente().Convenio = QStringLiteral("870123");
             b.Cedente().TipoCarteira = tctEletronica;
         },
         "nosso número (segmento P) não comporta"},
        {"15 dígitos do convênio 870 em 400", c400,
         [](TFxBoleto& b, TFxTitulo&) {
             b.Cedente().Convenio = QStringLiteral("870123");
             b.Cedente().TipoCarteira = tctEletronica;
         },
         "nosso número não comporta"},
        {"banco pré-emite", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoPreEmite; },
         "segmento P, posições 61 a 62"},
        {"protesto de 120 dias em 240", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 8, 8)); }, "dias de protesto"},
        {"protesto de 120 dias em 400", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 8, 8)); }, "dias de protesto"},
        {"código do cedente longo", c240,
         [](TFxBoleto& b, TFxTitulo&) {
             // Twelve digits, one more than the code used in Preparar.
             b.Cedente().CodigoCedente = QStringLiteral("123456789012");
         },
         "código do cedente"},
    };
    // In the protest rows 8 August is 120 days after the due date of 10 April; the three-digit
    // count is refused in both layouts.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("SR", "1");
        c.preparar(b, t);
        try {
            Remessa(1);
            // Without this line a missing refusal would pass unnoticed, because the catch block
            // would simply not run.
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
    }
}

TEST_F(CaixaSicob, Retorno240LiquidacaoERecusa) {
    b.LayoutRemessa = c240;
    TitulosDeReferencia();
    // The keys are taken before reading, because reading discards the titles in the list and
    // builds new ones from the file.
    const QString chave1 = Sicob().ChaveNossoNumero(b.ListadeBoletos[0]);
    const QString chave2 = Sicob().ChaveNossoNumero(b.ListadeBoletos[1]);
    LerRetorno(Fixture("sicob_retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 14));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(Sicob().ChaveNossoNumero(pago), chave1);
    // The 240 return brings the company's reference in NumeroDocumento, the 400 return in
    // SeuNumero. The fixed-width padding is trimmed before comparing.
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), QStringLiteral("SEU1001"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The 150 of the title plus 1 of interest, which the next line checks separately.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // Reason texts are not limited to refusals: for a paid title they tell where it was settled.
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("03-Liquidação no próprio Banco.")});
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(Sicob().ChaveNossoNumero(recusado), chave2);
    // The code stays as two-digit text, with its leading zero.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("08")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("08-Nosso número inválido.")});
    EXPECT_EQ(Sicob().TamanhoMaximoNossoNum(), 0);
}

TEST_F(CaixaSicob, Retorno400LiquidacaoEBaixa) {
    TitulosDeReferencia();
    const QString chave1 = Sicob().ChaveNossoNumero(b.ListadeBoletos[0]);
    LerRetorno(Fixture("sicob_retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(Sicob().ChaveNossoNumero(pago), chave1);
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU1001"));
    // The title was created with wallet SR; after reading it has the code found in the file.
    EXPECT_EQ(pago.Carteira(), QStringLiteral("14"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    // Occurrence 02 with reason 03: the settlement channel group.
    const TFxTitulo& baixado = b.ListadeBoletos[1];
    EXPECT_EQ(baixado.OcorrenciaOriginal.Tipo, toRetornoBaixado);
    EXPECT_EQ(baixado.MotivoRejeicaoComando, QStringList{QStringLiteral("03")});
    EXPECT_EQ(baixado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("03-Liquidação no próprio Banco.")});
    // Zero is the empty date: this write-off brings no credit.
    EXPECT_EQ(baixado.DataCredito, 0);
    // The beneficiary keeps its own data unless asked to take the file's.
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("87000000123"));
    EXPECT_EQ(Sicob().TamanhoMaximoNossoNum(), 0);
}

TEST_F(CaixaSicob, RetornoRecusadoSemNadaGuardar) {
    const QByteArray r240 = Fixture("sicob_retorno240.ret");
    const QByteArray r400 = Fixture("sicob_retorno400.ret");
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        QByteArray arquivo;
        const char* mensagem;
    };
    // Trocar takes the line and column counted from 1 and the new text. Each replacement is as
    // wide as its field, for example 15 characters for columns 78 to 92, so the following columns
    // stay in place and the error can name the exact positions.
    const Caso casos[] = {
        {"240 outro banco", c240, Trocar(r240, 1, 1, "237"), "banco diferente do Cedente"},
        {"240 outra conta", c240, Trocar(r240, 1, 63, "00000999"), "Conta"},
        {"240 outro CNPJ", c240, Trocar(r240, 2, 20, "99999999000191"), "CNPJ"},
        {"240 valor recebido danificado", c240, Trocar(r240, 4, 78, "0000000000X5100"),
         "Linha 4, posições 78 a 92"},
        {"400 outro banco", c400, Trocar(r400, 1, 77, "237"), "banco diferente do Cedente"},
        {"400 outra agência", c400, Trocar(r400, 1, 27, "9999"), "Agencia"},
        {"400 valor danificado", c400, Trocar(r400, 2, 254, "00000000151X0"),
         "Linha 2, posições 254 a 266"},
        {"400 motivo não numérico", c400, Trocar(r400, 3, 87, "A3"), "Linha 3, posições 87 a 88"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        // A title is put in the list first, so the count of zero below proves that the list was
        // emptied and not just left without additions.
        Titulo("SR", "1");
        try {
            LerRetorno(c.arquivo);
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
        EXPECT_EQ(b.ListadeBoletos.Count(), 0);
        EXPECT_EQ(Sicob().TamanhoMaximoNossoNum(), 0);
    }
}

TEST_F(CaixaSicob, CodigosDeOcorrenciaEMotivos) {
    // The lookups go through the base class, as code that works with any bank would make them.
    TFxBancoClass& banco = Sicob();
    b.LayoutRemessa = c240;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(36), toRetornoConfirmacaoEmailSMS);
    // A code without a meaning gives the neutral type instead of an error.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(1), toTipoOcorrenciaNenhum);
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaDispensarJuros), QStringLiteral("31"));
    b.LayoutRemessa = c400;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(24), toRetornoBaixadoFrancoPagamento);
    // The same command has another code in each layout: 31 in CNAB 240 and 11 here.
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaDispensarJuros), QStringLiteral("11"));
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaCancelarDesconto), QStringLiteral("32"));
    struct Caso {
        TFxTipoOcorrencia tipo;
        int codigo;
        const char* texto;
    };
    // A reason code has meaning only together with its occurrence. Code 3 gives a generic text for
    // a refused entry, but the settlement text for the write-off in the 400 return test. Some
    // codes, such as 17 and 12 here, give an empty text. The layout is still c400 for these rows.
    const Caso casos[] = {
        {toRetornoRegistroRecusado, 81,
         "81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
        {toRetornoInstrucaoRejeitada, 77, "77-Código da remessa inválido"},
        {toRetornoRegistroRecusado, 3, "03 - Motivo 03"},
        {toRetornoRegistroRecusado, 17, ""},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 10, "10-Comandada Cliente Arquivo."},
        {toRetornoDebitoTarifas, 11, "11-Custas de Edital"},
        {toRetornoDebitoTarifas, 12, ""},
        {toRetornoEncaminhadoACartorio, 2, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(c.tipo, c.codigo), QString::fromUtf8(c.texto));
    }
}

}  // namespace
}  // namespace banking
