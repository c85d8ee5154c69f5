/*
 * Checks the Banrisul layout from end to end: check digits and barcode, the remittance files in
 * CNAB 400 and 240, the reading of return files, the code tables and the name of the remittance
 * file. The tests share one fixture, whose Preparar puts the beneficiary and the title list into a
 * known state; tests then add titles, adjust them and write or read a file. Tests driven by a
 * table of cases call Preparar again for each case, because a case alters the shared beneficiary,
 * bank or title. Whole files are compared with stored references, while single fields and refusals
 * are checked by position or by message.
 */
#include "banking/banrisul/core/fx_banrisul.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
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
using testing::Trocar;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("banrisul/core", nome);
}

// Many expected strings are built from the values set here: branch 1102 and code 900015046
// reappear in the barcode, the formatted beneficiary code and the message for a return of another
// beneficiary. Changing one of them means changing those strings and the stored files.
class Banrisul : public testing::TesteDeLeiauteComPagador {
protected:
    // Runs before each test body, so a test calls Preparar itself only to start over halfway or
    // between cases.
    Banrisul() { Preparar(); }

    // Can be called repeatedly on the same object: it empties the title list and sets the
    // beneficiary again. Tests for CNAB 240 or for a given layout version make those settings
    // after this call.
    void Preparar() {
        RegistrarLayoutBanrisul();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        // A fixed clock keeps dates taken from it the same on each run; the comparison with stored
        // files and the expected file name depend on that.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBanrisul);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // The general test beneficiary comes first and the Banrisul values after it, so that the
        // values below are the ones that remain.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1102"));
        c.AgenciaDigito.clear();
        c.CodigoCedente = QStringLiteral("900015046");
        c.SetConta(QStringLiteral("0612345"));
        c.ContaDigito = QStringLiteral("8");
        c.ResponEmissao = tbCliEmite;
    }
};

// The expected pairs agree with a modulus 10 digit followed by a modulus 11 digit taken over the
// key and that first digit. For 00000001 the first sum is 1 x 2 = 2, giving 8; then 8 x 2 + 1 x 3
// = 19, remainder 8, giving 3, hence "83".
TEST_F(Banrisul, DigitosAsbace) {
    struct Caso {
        const char* chave;
        const char* digitos;
    };
    const Caso casos[] = {
        {"00000001", "83"},
        {"12345678", "25"},
        {"00000003", "45"},
        // Remainder 1 on the first try: the first digit goes up (6 to 7; 9 to 0).
        {"00000016", "78"},
        {"00000265", "06"},
    };
    // For 00000016 the first digit would be 6, and 6 x 2 + 6 x 3 + 1 x 4 = 34 leaves remainder 1.
    // With 7 the sum is 36, remainder 3, so the second digit is 8 and the pair "78".
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(TFxBanrisul::CalculaDigitosChaveASBACE(QString::fromUtf8(c.chave)),
                  QString::fromUtf8(c.digitos));
    }
    TFxTitulo& t = Titulo("1", "1");
    // Nosso número 1 is padded to eight digits and followed by the pair of the first case above.
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("00000001.83"));
    // The nine-digit beneficiary code is shown as its first seven digits and its last two.
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1102/9000150-46"));
}

// Takes the 44 characters apart by index: bank and currency at 0 to 3, the check digit at 4, due
// date factor and amount at 5 to 18, and the bank's own 25 characters from 19 on.
TEST_F(Banrisul, CodigoDeBarras) {
    TFxTitulo& t = Titulo("1", "1");
    const QString codigo = b.Banco().MontarCodigoBarras(t);
    ASSERT_EQ(codigo.size(), 44);
    // Product 2 (the beneficiary issues), "1", branch, code (7), nosso número, "40" and the
    // ASBACE digits of those 23.
    const QString prefixo = QStringLiteral("21110290001500000000140");
    EXPECT_EQ(codigo.mid(19), prefixo + TFxBanrisul::CalculaDigitosChaveASBACE(prefixo));
    EXPECT_EQ(codigo.left(4), QStringLiteral("0419"));
    // Factor 1047 is 10 April 2025, as the factor started again at 1000 on 22 February 2025 and
    // the due date is 47 days later. The other ten digits are the amount of 150.00 in cents.
    EXPECT_EQ(codigo.mid(5, 14), QStringLiteral("10470000015000"));
    // The check digit is calculated over the other 43 characters, so its own position is cut out
    // first.
    EXPECT_EQ(codigo.mid(4, 1), Banco().CalcularDVCodigoBarras(codigo.left(4) + codigo.mid(5)));

    // Layout 103 with a 13-character code keeps its characters 5 to 11.
    Banco().SetLayoutVersaoArquivo(103);
    b.Cedente().CodigoCedente = QStringLiteral("1102900015046");
    // Index 25 is the start of the code inside the bank's part: 19 plus one digit of product, the
    // "1" and four of branch. The 13-character code begins with the branch, which is why
    // characters 5 to 11 give the same 9000150 as before.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t).mid(25, 7), QStringLiteral("9000150"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1102900015046"));
}

// The three titles take different paths through the record: one with interest, fine, protest and a
// message, one for a company with a write-off date, and one without a document date but with an
// instruction given by hand.
TEST_F(Banrisul, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("1", "1");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("SEU1001");
    t1.ValorMoraJuros = 0.05;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.PercentualMulta = 2;
    // Ten days after the due date of 10 April, so the count fits the two digits that
    // RemessaEntradaInvalida exceeds.
    t1.SetDataProtesto(Dia(2025, 4, 20));
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};

    TFxTitulo& t2 = Titulo("1", "12345678");
    testing::TituloDeEmpresa(t2, Currency::FromInt(12345));  // the fine is 0.2 % of it
    t2.CaracTitulo = tcVinculada;
    t2.DataBaixa = Dia(2025, 5, 20);

    TFxTitulo& t3 = Titulo("1", "3");
    t3.NumeroDocumento = QStringLiteral("1003");
    t3.DataDocumento = 0;
    t3.Instrucao1 = QStringLiteral("05");

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "banrisul/core", "remessa400.rem"));
    // Writing leaves the titles as they were.
    EXPECT_EQ(t3.Instrucao1, QStringLiteral("05"));
    // This title has a protest date and interest but no codes for them. Anything the writer works
    // out from those must not be stored back, or a second file from the same titles could differ.
    EXPECT_TRUE(t1.Instrucao2.isEmpty());
    EXPECT_TRUE(t1.CodigoMora().isEmpty());
    // The running total starts again with every file.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "banrisul/core", "remessa400.rem"));
}

// Each case spoils one value of an otherwise valid title and expects the refusal to name that
// field, so that a value too long for its field is reported and not cut.
TEST_F(Banrisul, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        // Receives both objects because some cases spoil the beneficiary and others the title.
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"dias de protesto de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 8, 1)); },
         "dias para protesto ou baixa"},
        {"código do cedente longo demais",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().CodigoCedente = QStringLiteral("9000150461"); },
         "agência e código do cedente"},
        {"instrução de três posições",
         [](TFxBoleto&, TFxTitulo& t) {
             // The protest is ten days away and thus valid, which leaves the three-character
             // instruction as the one thing to refuse.
             t.SetDataProtesto(Dia(2025, 4, 20));
             t.Instrucao1 = QStringLiteral("123");
         },
         "instrução 1"},
        {"CEP de nove dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this the beneficiary code spoiled by an earlier case would still be there, and a
        // later case could be refused for the wrong reason.
        Preparar();
        TFxTitulo& t = Titulo("1", "1");
        // Runs after the title is added, since the case changes that title. The protest date of 1
        // August in the first case is 113 days after 10 April, hence three digits.
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

// The same scheme for CNAB 240, where some refusals depend on the layout version; the agreement
// with letters is tried both with version 103 and without setting it.
TEST_F(Banrisul, Remessa240EntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"código de baixa fora de 0, 1 e 2",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao2 = QStringLiteral("5"); },
         "Código de Baixa/Devolução informado incorretamente!"},
        {"juros acima de 99,99 %",
         [](TFxBoleto& b, TFxTitulo& t) {
             // These lambdas capture nothing, so they reach the bank class through their own
             // parameter and not through the fixture's Banco().
             b.Banco().BancoClass().SetLayoutVersaoArquivo(103);
             t.SetCodigoMora(QStringLiteral("2"));
             // Just above the limit of 99.99 named in the message, with interest code 2, under
             // which the value is a monthly percentage.
             t.ValorMoraJuros = 100;
             t.DataMoraJuros = Dia(2025, 4, 11);
         },
         "Percentual ValorMoraJuros não pode ser maior que 99,99% !"},
        {"dias de protesto de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 8, 1)); }, "dias de protesto"},
        {"dígito da conta de dois caracteres",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ContaDigito = QStringLiteral("81"); },
         "dígito da conta"},
        // The agreement is a number in both headers; letters are not dropped from one of them.
        {"convênio com letras",
         [](TFxBoleto& b, TFxTitulo&) {
             b.Banco().BancoClass().SetLayoutVersaoArquivo(103);
             b.Cedente().Convenio = QStringLiteral("12345abc");
         },
         "O Convênio da configuração do boleto deve ter só números para o Banrisul: 12345abc"},
        {"convênio com letras no leiaute 040",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("A12345"); },
         "O Convênio da configuração do boleto deve ter só números"},
        {"chave PIX sem o tipo",
         [](TFxBoleto& b, TFxTitulo&) {
             b.Banco().BancoClass().SetLayoutVersaoArquivo(103);
             b.Cedente().Convenio = QStringLiteral("12345");
             // Only the key is set. The agreement above is valid, so the missing key type is what
             // the refusal has to report.
             b.Cedente().PIX.Chave = QStringLiteral("pix@mercearia.com.br");
         },
         "O tipo da chave PIX do cedente não foi informado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Has to follow Preparar and precede the writing, as it selects the 240 records.
        b.LayoutRemessa = c240;
        TFxTitulo& t = Titulo("1", "1");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

// FEBRABAN CNAB 240 (layout 040 and Banrisul's 103), segment P: fields 27.3P (interest code:
// 1 per day, 2 monthly, 3 exempt; there is no 0), 24.3P and 25.3P (write-off code and days,
// both numeric); segment Y-04 carries the key type at 81 and the key at 82-158.
TEST_F(Banrisul, Remessa240CasosDeCampo) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;  // of the file: 1 file header, 2 batch header, 3 segment P, 5 Y-04
        // Counted from 1. At 118 the 24 characters are the interest code, an eight-digit date and
        // fifteen digits of value; at 224 they are the write-off code and three digits of days.
        int pos;
        const char* esperado;
    };
    auto v103 = [](TFxBoleto& b) { b.Banco().BancoClass().SetLayoutVersaoArquivo(103); };
    // Builds the preparation step for a key type and a key. The returned lambda is stored in the
    // case table and runs after this call has ended, so it copies v103, the type and the pointer;
    // the pointer stays valid because the keys are string literals.
    auto pix = [v103](TFxPIXTipoChave tipo, const char* chave) {
        return [v103, tipo, chave](TFxBoleto& b, TFxTitulo&) {
            v103(b);
            b.Cedente().PIX.TipoChavePIX = tipo;
            b.Cedente().PIX.Chave = QString::fromUtf8(chave);
        };
    };
    // The write-off days are counted from the due date: 20 May is 40 days after 10 April, hence
    // "1040", while 1 April lies before it and gives "2000", as does no date at all. The agreement
    // "123.456-7" loses its separators and is padded to 13 digits in both headers. The blank at
    // the end of the PIX keys shows that nothing follows the key, and the e-mail case that
    // capitals are kept.
    const Caso casos[] = {
        {"sem juros no leiaute 040", [](TFxBoleto&, TFxTitulo&) {}, 3, 118,
         "300000000000000000000000"},
        {"sem juros no leiaute 103", [v103](TFxBoleto& b, TFxTitulo&) { v103(b); }, 3, 118,
         "300000000000000000000000"},
        {"juros ao dia no leiaute 040",
         [](TFxBoleto&, TFxTitulo& t) {
             // An interest of 0.05 is written in cents, so the field ends in 5 after code 1 and
             // the date 11042025.
             t.ValorMoraJuros = 0.05;
             t.DataMoraJuros = Dia(2025, 4, 11);
         },
         3, 118, "111042025000000000000005"},
        {"sem baixa", [](TFxBoleto&, TFxTitulo&) {}, 3, 224, "2000"},
        {"sem baixa no leiaute 103", [v103](TFxBoleto& b, TFxTitulo&) { v103(b); }, 3, 224, "2000"},
        {"baixa 40 dias após o vencimento",
         [](TFxBoleto&, TFxTitulo& t) { t.DataBaixa = Dia(2025, 5, 20); }, 3, 224, "1040"},
        {"data de baixa antes do vencimento",
         [](TFxBoleto&, TFxTitulo& t) { t.DataBaixa = Dia(2025, 4, 1); }, 3, 224, "2000"},
        {"código de baixa informado",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao2 = QStringLiteral("0"); }, 3, 224, "0000"},
        {"convênio com separadores no header de arquivo",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("123.456-7"); }, 1,
         33, "0000001234567"},
        {"convênio com separadores no header de lote",
         [v103](TFxBoleto& b, TFxTitulo&) {
             v103(b);
             b.Cedente().Convenio = QStringLiteral("123.456-7");
         },
         2, 34, "0000001234567"},
        {"chave PIX e-mail", pix(tchEmail, "Pix@Mercearia.com.br"), 5, 81,
         "4Pix@Mercearia.com.br                                                         "},
        {"chave PIX CNPJ", pix(tchCNPJ, "11222333000181"), 5, 81, "211222333000181 "},
        {"chave PIX CPF", pix(tchCPF, "12345678909"), 5, 81, "112345678909 "},
        {"chave PIX celular", pix(tchCelular, "+5551999990000"), 5, 81, "3+5551999990000 "},
        {"chave PIX aleatória", pix(tchAleatoria, "123e4567-e89b-12d3-a456-426614174000"), 5, 81,
         "5123e4567-e89b-12d3-a456-426614174000 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set before the case's own step, so that a case can still raise the version to 103.
        Banco().SetLayoutVersaoArquivo(40);
        b.LayoutRemessa = c240;
        b.Cedente().Convenio = QStringLiteral("123456789");
        TFxTitulo& t = Titulo("1", "1");
        c.preparar(b, t);
        // Latin-1 gives one character for each byte, so the positions in the string are those of
        // the record.
        const QStringList linhas = DividirLinhas(QString::fromLatin1(Remessa(1)));
        // Line numbers in the cases start at 1. If the file has fewer lines, value() gives an
        // empty string and the check fails with the case's name instead of reading past the list.
        EXPECT_TRUE(testing::CampoNaPosicao(linhas.value(c.linha - 1), 240, c.pos, c.esperado));
    }
}

// Compares whole files, which also covers the order of segments and the record numbering that the
// field cases do not look at.
TEST_F(Banrisul, Remessa240ConfereComArquivosDeReferencia) {
    b.LayoutRemessa = c240;
    b.Cedente().Convenio = QStringLiteral("123456789");
    // Layout 040: a title with interest, protest and a percentage fine (segment R), and one with
    // discount, rebate and a write-off; records numbered as written: P 1, Q 2, R 3, P 4, Q 5.
    TFxTitulo& t1 = Titulo("1", "1");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("SEU1001");
    t1.DataProcessamento = Dia(2025, 3, 10);
    t1.ValorMoraJuros = 0.05;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.PercentualMulta = 2;
    t1.DataMulta = Dia(2025, 4, 11);
    t1.SetDataProtesto(Dia(2025, 4, 20));
    TFxTitulo& t2 = Titulo("1", "12345678");
    t2.NumeroDocumento = QStringLiteral("1002");
    t2.DataProcessamento = Dia(2025, 3, 10);
    t2.SetVencimento(Dia(2025, 4, 20));
    t2.SetValorDocumento(Currency::FromInt(12345));
    t2.EspecieDoc = QStringLiteral("NP");
    t2.Aceite = atSim;
    t2.ValorDesconto = Currency::FromInt(10);
    t2.DataDesconto = Dia(2025, 4, 15);
    t2.ValorAbatimento = Currency::FromInt(5);
    // Thirty days after this title's own due date, which was moved to 20 April above.
    t2.DataBaixa = Dia(2025, 5, 20);
    testing::PagadorPessoaJuridica(t2.Sacado, {"Barueri", "SP", "06400-000"});
    t2.Sacado.Complemento = QStringLiteral("sala 3");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "banrisul/core", "remessa240.rem"));
    // The write-off code is worked out from the date while writing; the title itself must stay
    // without one.
    EXPECT_TRUE(t2.Instrucao2.isEmpty());

    // Layout 103: PIX (distribution "P" and segment Y-04), a fixed fine, no protest ("300") and
    // the invoice segment Y-52.
    Preparar();
    // Preparar has just emptied the list, so the second file holds only the title added below; t1
    // and t2 are not used past that point.
    b.LayoutRemessa = c240;
    Banco().SetLayoutVersaoArquivo(103);
    Banco().SetLayoutVersaoLote(60);
    b.Cedente().Convenio = QStringLiteral("12345");
    b.Cedente().PIX.TipoChavePIX = tchEmail;
    b.Cedente().PIX.Chave = QStringLiteral("pix@mercearia.com.br");
    TFxTitulo& t3 = Titulo("1", "3");
    t3.NumeroDocumento = QStringLiteral("1003");
    t3.DataProcessamento = Dia(2025, 3, 10);
    t3.SetCodigoMora(QStringLiteral("1"));
    t3.ValorMoraJuros = 0.10;
    t3.DataMoraJuros = Dia(2025, 4, 11);
    // Makes the 5 below a fixed fine and not a percentage.
    t3.MultaValorFixo = true;
    t3.PercentualMulta = 5;
    t3.DataMulta = Dia(2025, 4, 11);
    TFxDadosNFe nota;
    nota.NumNFe = QStringLiteral("123");
    nota.ValorNFe = Currency::FromInt(150);
    nota.EmissaoNFe = Dia(2025, 3, 10);
    nota.ChaveNFe = QStringLiteral("35250311222333000181550010000001231000001230");
    t3.ListaDadosNFe.push_back(nota);
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "banrisul/core", "remessa240_v103.rem"));
}

// Reads one paid title with PIX data and one in transit, then reads the same file again with a
// damaged settlement value.
TEST_F(Banrisul, Retorno240LiquidacaoPixEEmTransito) {
    b.LayoutRemessa = c240;
    b.Cedente().Convenio = QStringLiteral("123456789");
    b.Cedente().Cidade = QStringLiteral("Osasco");
    LerRetorno(Fixture("retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 14));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000001"));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU1001"));
    // The 151 received are the document value of 150 plus the 1 of interest checked next.
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.Sacado.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(pago.QrCode.txId, QStringLiteral("TxIdBanrisul123"));
    EXPECT_FALSE(pago.QrCode.emv.isEmpty());
    const TFxTitulo& transito = b.ListadeBoletos[1];
    EXPECT_EQ(transito.OcorrenciaOriginal.Tipo, toRetornoEmTransito);
    // The reasons come out as separate two-character texts, the form that the text overload of
    // CodMotivoRejeicaoToDescricao takes.
    EXPECT_EQ(transito.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("01"), QStringLiteral("08")}));
    EXPECT_EQ(transito.SeuNumero, QStringLiteral("1002"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Mercearia São João Ltda"));
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 8);

    // A damaged settlement keeps the reading's message with the line and positions.
    const QByteArray danificado = Trocar(Fixture("retorno240.ret"), 4, 78, "00000000000X5100");
    // Empties the two titles read above; otherwise the count of 0 at the end would say nothing
    // about the failed reading.
    Preparar();
    b.LayoutRemessa = c240;
    try {
        LerRetorno(danificado);
        // Without this a reading that throws nothing would skip the message checks unnoticed.
        ADD_FAILURE() << "sem erro";
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            QStringLiteral("Não foi possível realizar a leitura do arquivo de retorno")));
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Linha 4, posições 78 a 92")))
            << e.Mensagem().toStdString();
    }
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);
}

TEST_F(Banrisul, Retorno400LiquidacaoERecusa) {
    LerRetorno(Fixture("retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // Ten characters, the eight digits plus the pair "83" of DigitosAsbace, while the CNAB 240
    // return gives eight. It is longer than the layout's size of 8, which is why that size is
    // checked again at the end.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000183"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // Three reasons from one record, kept in file order; the description list runs parallel to it,
    // so index 1 is the text for "08".
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("01"), QStringLiteral("08"), QStringLiteral("37")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(1),
              QStringLiteral("08-Nosso Número inválido"));
    // The beneficiary stays as configured, and the layout's nosso-número size comes back.
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Mercearia São João Ltda"));
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 8);
}

// Covers both kinds of refusal: a file that belongs to another bank, branch or beneficiary, and a
// settlement whose amount or date cannot be read.
TEST_F(Banrisul, RetornoRecusadoSemNadaGuardar) {
    const QByteArray r400 = Fixture("retorno400.ret");
    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    // For the cases where the file is altered and the configuration stays as it is.
    auto nada = [](TFxBoleto&) {};
    // The beneficiary and branch cases use the intact file and change the configuration by one
    // digit. The damaged amount fills the 13 positions from 254 to 266, and "310225" has six valid
    // digits but names 31 February, so checking for digits alone would let it through.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), nada, "banco diferente"},
        {"outro cedente", r400,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("900015047"); },
         "Agência\\Conta do arquivo inválido (arquivo: 1102 \\ 900015046; Cedente: 1102 \\ "
         "900015047)"},
        {"outra agência", r400,
         [](TFxBoleto& b) { b.Cedente().SetAgencia(QStringLiteral("1103")); },
         "Agência\\Conta do arquivo inválido (arquivo: 1102 \\ 900015046; Cedente: 1103 \\ "
         "900015046)"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000001X1000"), nada,
         "Linha 2, posições 254 a 266"},
        {"data danificada numa liquidação", Trocar(r400, 2, 296, "310225"), nada,
         "Linha 2, posições 296 a 301"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        // Puts a title in the list beforehand, so the refused reading starts from a list that is
        // not empty.
        Titulo("1", "1");
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // The size of the nosso número has to be back at 8 after a refusal too, not only after a
        // complete reading.
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 8);
    }
}

// Changes the layout halfway on the same object, which works because the table is chosen on each
// call and not when the bank is set up.
TEST_F(Banrisul, TabelasDeCodigos) {
    b.LayoutRemessa = c400;
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(4), toRetornoBaixaLiquidadoEdital);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado),
              QStringLiteral("02–Confirmação de entrada"));
    // The in-transit type has code 999, for which the 400 texts have no row.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoEmTransito),
              QStringLiteral("Outras ocorrências"));
    b.LayoutRemessa = c240;
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(4), toRetornoTransferenciaCarteira);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(999), toRetornoEmTransito);
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoEmTransito), QStringLiteral("999"));
    // The code differs from the 7 under which this type is read in CNAB 240.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoLiquidadoParcialmente), QStringLiteral("02"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoEmTransito),
              QStringLiteral("AB – Cobrança a Creditar (em trânsito)*"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoTarifas),
              QStringLiteral("28–Débito de Tarifas/Custo"));

    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixado, QStringLiteral("AA")),
              QStringLiteral("Baixa por pagamento"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixado, QStringLiteral("09")),
              QStringLiteral("Comandado Banco"));
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, QStringLiteral("A4")),
        QStringLiteral("Sacado DDA"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("04")),
              QStringLiteral("Compensação Eletrônica"));
    // Reason 2 is listed for rejections without a wording; the next check uses 77, which is listed
    // for titles in portfolio but not for settlements, and so gets the other text.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("02")),
              QStringLiteral("02 - Motivo 02"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("77")),
              QStringLiteral("77 - Outros Motivos"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaAlterarNumeroDiasProtesto),
              QStringLiteral("16"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(10), toRemessaSustarProtesto);
}

// The sequence number at the end of the name goes from 01 to 02 once a file with the first name
// exists, so an earlier remittance is not overwritten.
TEST_F(Banrisul, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100301.rem"));
    QFile f(pasta.filePath(QStringLiteral("cb100301.rem")));
    // Opening for writing creates the file, and its presence is enough; nothing is written to it.
    // Being declared after the folder, the file is closed before the folder is removed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100302.rem"));
}

}  // namespace
}  // namespace banking
