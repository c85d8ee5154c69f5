/*
 * Checks the HSBC layout end to end: the nosso número and barcode it builds, the CNAB 400 file it
 * writes, the CNAB 400 and 240 return files it reads, and its code tables. The tests share a
 * fixture that registers the layout and fills in a beneficiary; a test then adds titles, changes
 * the fields it is about, and writes or reads through the fixture's boleto object. The
 * table-driven tests reset the fixture before every row, because titles, beneficiary data and
 * layout settings carry over between operations. Files kept under hsbc/core supply the reference
 * output and the return data, which some tests alter on purpose.
 */
#include "banking/hsbc/core/fx_banco_hsbc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/respostas_codigos_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// Returns the raw bytes, so a test can overwrite positions or remove lines before the data are
// parsed.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("hsbc/core", nome);
}

// GoogleTest builds a new Hsbc object for every TEST_F, so a test starts from what the
// constructor's Preparar() sets. Within a test, the loops call Preparar() again so that one row's
// changes do not reach the next.
class Hsbc : public testing::TesteDeLeiauteComPagador {
protected:
    Hsbc() { Preparar(); }

    // Resets the fields listed here and nothing else: a test that changes another setting, such as
    // DirArqRemessa, and then loops has to restore it itself. The title list is emptied, so titles
    // must be created again afterwards and references taken earlier must not be used.
    void Preparar() {
        // Comes before SetTipoCobranca(cobHSBC), which selects the layout registered here.
        // Preparar() runs many times in one process, so registering again has to be harmless.
        RegistrarLayoutHSBC();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock makes whatever is derived from the current date come out the same on every
        // run.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobHSBC);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // Set after BeneficiarioDeTeste() so that these values win over whatever it fills in.
        // Account 12345 with digit 67 and the beneficiary code 1234567 spell the same seven
        // digits, so an expected 1234567 does not by itself show its source; rows that change just
        // one of them do.
        c.SetAgencia(QStringLiteral("0123"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("67");
        c.CodigoCedente = QStringLiteral("1234567");
        c.Convenio = QStringLiteral("98765");
        c.ResponEmissao = tbCliEmite;
    }

    // Hides the base fixture's Titulo, hence the qualified call, without which this method would
    // call itself. It adds a species that has a code in the layout; a title with an unknown one,
    // such as "XX", is refused when the file is written.
    TFxTitulo& Titulo(const char* carteira, const char* nossoNumero) {
        TFxTitulo& t = TesteDeLeiauteComPagador::Titulo(carteira, nossoNumero);
        t.EspecieDoc = QStringLiteral("DP");
        return t;
    }

    // Gives access to members of the concrete class, such as CalcularDigitoVerificador. Being a
    // cast to a reference, it throws std::bad_cast instead of yielding null if another bank is
    // selected.
    TFxBancoHSBC& Hs() { return dynamic_cast<TFxBancoHSBC&>(b.Banco().BancoClass()); }
};

// Follows one number through its forms. For CSB, "123" is stored as 00123 and printed as 98765 +
// 00123 + digit 4: with the weights applied from the right, 9876500123 sums to 161, which leaves 7
// modulo 11, and 11 - 7 = 4. Wallets "1" and "2" must give the same results as "CSB" and "CNR".
TEST_F(Hsbc, NossoNumeroGrupoCnrECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* guardado;
        const char* impresso;
        const char* campoCedente;
        // The last 25 digits depend on the wallet. CSB: 98765001234, agency 0123, 1234567, then
        // 001. CNR: 1234567, the 13-digit number, 1005, then 2. The 1005 is day 100 of the year,
        // 10 April, followed by the last digit of 2025. A null pointer skips the barcode check for
        // that row.
        const char* codigoBarras;
    };
    // Worked by hand: CSB digit modulus 11 (weights 2 to 7) of covenant and number; CNR group
    // D1 (modulus 11 of the 13 digits), "4", D2 (modulus 11 of 00000000123455 4 + 1234567 +
    // 100425); barcodes with factor 1047 (10 April 2025) and Julian date 1005.
    const Caso casos[] = {
        {"CSB", "123", "00123", "98765001234", "0123-1234567",
         "39999104700000150009876500123401231234567001"},
        {"1", "123", "00123", "98765001234", "0123-1234567",
         "39999104700000150009876500123401231234567001"},
        {"CNR", "12345", "0000000012345", "0000000012345-540", "1234567",
         "39991104700000150001234567000000001234510052"},
        {"2", "12345", "0000000012345", "0000000012345-540", "1234567",
         "39991104700000150001234567000000001234510052"},
        // The sum of the check group at 16 digits, exact.
        {"CNR", "9999999999999", "9999999999999", "9999999999999-741", "1234567", nullptr},
    };
    // The last row stretches the D2 sum: the number followed by its first two group digits is
    // 999999999999974, and adding 1234567 and 100425 gives 1000000001334966, which has 16 digits
    // and must not be rounded.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.carteira) + " " + c.nossoNumero);
        Preparar();
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(t.NossoNumero(), QString::fromUtf8(c.guardado));
        EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
        EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QString::fromUtf8(c.campoCedente));
        if (c.codigoBarras != nullptr) {
            EXPECT_EQ(b.Banco().MontarCodigoBarras(t), QString::fromUtf8(c.codigoBarras));
        }
    }

    // The size follows each title's wallet, not the one an earlier title left.
    Preparar();
    // The wallets alternate on purpose: if the bank kept the 13 digits of the CNR title, the third
    // title would be padded to 0000000000008.
    EXPECT_EQ(Titulo("CSB", "7").NossoNumero(), QStringLiteral("00007"));
    EXPECT_EQ(Titulo("CNR", "123456789").NossoNumero(), QStringLiteral("0000123456789"));
    EXPECT_EQ(Titulo("1", "8").NossoNumero(), QStringLiteral("00008"));
    // Six digits do not fit the five of CSB, and the number is refused, not cut.
    EXPECT_THROW(Titulo("CSB", "123456"), EFxBoleto);

    // A beneficiary code that is not a number is refused naming the field.
    TFxTitulo& cnr = Titulo("CNR", "1");
    // The code is an addend of the CNR check sum, so it has to be numeric. It is changed after the
    // title exists, which leaves the calculation itself as the step that must throw.
    b.Cedente().CodigoCedente = QStringLiteral("12A45");
    try {
        Hs().CalcularDigitoVerificador(cnr);
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("código do cedente")));
    }

    // A wallet the barcode does not know lists the four that it does.
    TFxTitulo& outra = Titulo("CNR", "1");
    outra.SetCarteira(QStringLiteral("9"));
    try {
        // The beneficiary code is still "12A45" here, so the exact message also shows that the
        // wallet is refused before the code is.
        b.Banco().MontarCodigoBarras(outra);
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""));
    }
}

// Compares the whole written file with a stored one, using two titles that differ in wallet form,
// species, instructions and the way the fine is given. A deliberate change to the record format
// needs a new reference file.
TEST_F(Hsbc, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("CSB", "123");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("SEU1001");
    t1.ValorMoraJuros = 0.05;
    t1.DataMoraJuros = Dia(2025, 4, 15);
    t1.PercentualMulta = 2;  // 3.00 on 150.00, as an amount: instruction 22
    t1.Instrucao1 = QStringLiteral("22");
    t1.SetDataProtesto(Dia(2025, 4, 20));
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});

    TFxTitulo& t2 = Titulo("1", "2");
    // Raw Currency units are ten-thousandths, so 1234500 is 123.45 and 24.69 / 123.45 = 20 %.
    testing::TituloDeEmpresa(t2, Currency::FromRaw(1234500));  // the fine 24.69 is 20 %
    t2.EspecieDoc = QStringLiteral("DM");
    t2.Instrucao1 = QStringLiteral("15");
    t2.DataMoraJuros = Dia(2025, 4, 21);

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "hsbc/core", "remessa400.rem"));
    // Writing leaves the titles as they were.
    EXPECT_EQ(t2.Instrucao1, QStringLiteral("15"));
    // If the converted 20 were stored back in the title, a second file written from it would start
    // from a different fine.
    EXPECT_DOUBLE_EQ(t2.PercentualMulta, 24.69);
}

// Each row changes one thing in an ordinary CSB title and looks at one stretch of the detail line,
// so a failure names the field at fault instead of a difference somewhere in a whole file.
TEST_F(Hsbc, Remessa400CamposDoDetalhe) {
    struct Caso {
        const char* nome;
        // Receives the boleto object as well as the title because some rows change the
        // beneficiary. The lambdas capture nothing, so the fixture's b reaches them through this
        // parameter.
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    // Position 206 starts a 13-digit field with two uses. For a fine it is a 10-digit value and 3
    // digits of days after the due date of 10 April: 7.50 from 12 April gives 0000000750 and 002.
    // For an abatement, all 13 digits are the amount: 12.34 gives 0000000001234.
    const Caso casos[] = {
        {"cedente pessoa física",
         [](TFxBoleto& b, TFxTitulo&) {
             // The person type and the document change together: the field is 01 for a CPF or 02
             // for a CNPJ, then the number without its mask, padded to 14 digits.
             b.Cedente().SetTipoInscricao(pFisica);
             b.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
         },
         2, "0100012345678909"},
        {"cedente pessoa jurídica", [](TFxBoleto&, TFxTitulo&) {}, 2, "0211222333000181"},
        {"multa em valor fixo, instrução 22",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 7.5;
             t.Instrucao1 = QStringLiteral("22");
             t.DataMoraJuros = Dia(2025, 4, 12);
         },
         206, "0000000750002"},
        {"multa percentual, instrução 24",
         [](TFxBoleto&, TFxTitulo& t) {
             // A percentage with instruction 24 is sent as an amount: 2 % of 150.00 is 3.00, or
             // 0000000300. No start date is set, so the days are 000.
             t.PercentualMulta = 2;
             t.Instrucao1 = QStringLiteral("24");
         },
         206, "0000000300000"},
        {"multa em valor fixo, instrução 73 (percentual)",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;  // 2 % of 150.00
             // This instruction takes a rate, so the fixed 3.00 is turned into 2 %, written
             // 0000000200, and 13 April gives 003 days.
             t.Instrucao1 = QStringLiteral("73");
             t.DataMoraJuros = Dia(2025, 4, 13);
         },
         206, "0000000200003"},
        {"abatimento concedido",
         [](TFxBoleto&, TFxTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
             t.ValorAbatimento = Currency::FromRaw(123400);
             // The fine and its instruction are set as well, to show that the abatement takes the
             // field from them.
             t.PercentualMulta = 2;
             t.Instrucao1 = QStringLiteral("22");
         },
         206, "0000000001234"},
        {"desconto antes de 2000",
         [](TFxBoleto&, TFxTitulo& t) {
             // A date before 2000 is written as six zeros, while the discount of 1.00 still
             // follows in its 13 digits.
             t.DataDesconto = Dia(1999, 12, 31);
             t.ValorDesconto = Currency::FromInt(1);
         },
         174, "0000000000000000100"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 327,
         "06029900"},
        {"textos com acentos",
         [](TFxBoleto&, TFxTitulo& t) {
             t.Sacado.NomeSacado = QStringLiteral("João Ação Ltda");
             t.Sacado.Cidade = QStringLiteral("São Paulo");
         },
         235, "JOAO ACAO LTDA"},
        {"baixa", [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; },
         109, "02"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("CSB", "123");
        c.preparar(b, t);
        const QString linha = Linha(2);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
}

// Each row spoils one input of an otherwise valid title and expects the writing to be refused with
// a message that points to the field, instead of producing a record with a cut or empty value.
TEST_F(Hsbc, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"carteira CNR em CNAB 400",
         [](TFxBoleto&, TFxTitulo& t) {
             // The wallet is set before the number because it decides the size: here the number
             // grows to 13 digits, while positions 63 to 73 hold 11.
             t.SetCarteira(QStringLiteral("CNR"));
             t.SetNossoNumero(QStringLiteral("12345"));
         },
         "nosso número (posições 63 a 73)"},
        {"remessa CNAB 240", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c240; },
         "CNAB 240 não está disponível para o banco HSBC"},
        {"espécie sem código",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); },
         "espécie do título (posições 148 a 149)"},
        {"instrução de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao2 = QStringLiteral("123"); }, "instrução 2"},
        {"protesto em mais de 99 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 8, 1)); }, "dias de protesto"},
        {"CEP de nove dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("CSB", "123");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }

    // No wallet yet: the nosso número cannot be sized.
    Preparar();
    // Created directly in the list and not through Titulo(), which would set a wallet first.
    TFxTitulo* t = b.CriarTituloNaLista();
    try {
        t->SetNossoNumero(QStringLiteral("1"));
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Banco HSBC requer que a carteira seja informada "
                                               "antes do Nosso Número."));
    }
}

// Shows that the free name is found by looking at the directory: asking for a name does not create
// the file, and the final 01 moves to 02 once a file of that name exists.
TEST_F(Hsbc, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100301.rem"));
    QFile f(pasta.filePath("cb100301.rem"));
    // Opening for writing creates the empty file on disk; without it the second call would return
    // the first name again.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100302.rem"));
}

// Reads a CSB return file with four titles, each with its own occurrence, and checks how the
// reasons are decoded for it. The second part reads the same file again with LeCedenteRetorno on.
TEST_F(Hsbc, Retorno400CsbLiquidacaoEMotivos) {
    Titulo("CSB", "123");
    // Taken before the reading, from the title as it was sent. The sent number is 00123 and the
    // returned one 98765001234, with covenant and digit around it, so comparing keys is what lets
    // the two be matched.
    const QString chave = Banco().ChaveNossoNumero(b.ListadeBoletos[0]);
    LerRetorno(Fixture("retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 4);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("98765001234"));
    EXPECT_EQ(Banco().ChaveNossoNumero(pago), chave);
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU1001"));
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), QStringLiteral("1001"));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    // Raw 25000 is 2.50. The expense is kept apart: the amount received stays 151.00, which is
    // 150.00 plus 1.00 of interest.
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00-Titulo pago com dinheiro")});

    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The reason field is split into codes of two digits, one list entry each, and the
    // descriptions keep the same order.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("48")}));
    EXPECT_EQ(
        recusado.DescricaoMotivoRejeicaoComando,
        (QStringList{QStringLiteral("Nosso número inválido"), QStringLiteral("CEP Inválido")}));

    const TFxTitulo& protesto = b.ListadeBoletos[2];
    // For this occurrence the reason is a single letter, not a pair of digits.
    EXPECT_EQ(protesto.MotivoRejeicaoComando, QStringList{QStringLiteral("A")});
    EXPECT_EQ(protesto.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});

    const TFxTitulo& alterado = b.ListadeBoletos[3];
    EXPECT_EQ(alterado.OcorrenciaOriginal.Tipo, toRetornoVencimentoAlterado);
    // The text depends on the occurrence as well as the code: "00" means paid in cash for the
    // settled title above and no reason here.
    EXPECT_EQ(alterado.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(alterado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Sem Motivo")});

    // Without LeCedenteRetorno the beneficiary is checked, never overwritten.
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Mercearia São João Ltda"));
    EXPECT_EQ(b.Cedente().ContaDigito, QStringLiteral("67"));

    // With it, the file's data replace the beneficiary's.
    Preparar();
    b.LeCedenteRetorno = true;
    // A name that differs from the file's, so that the replacement can be seen.
    b.Cedente().Nome = QStringLiteral("Outro");
    LerRetorno(Fixture("retorno400.ret"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    EXPECT_EQ(b.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
}

// The CNR file carries the number in its stored 13-digit form, without the printed check group,
// and the key must still equal that of the title sent.
TEST_F(Hsbc, Retorno400Cnr) {
    Titulo("CNR", "12345");
    const QString chave = Banco().ChaveNossoNumero(b.ListadeBoletos[0]);
    LerRetorno(Fixture("retorno400_cnr.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 1);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000012345"));
    EXPECT_EQ(Banco().ChaveNossoNumero(pago), chave);
    // The two trailing spaces are part of the expected value: the six-character field is kept as
    // read, unlike in the 240 format, where the same number comes back as "1001".
    EXPECT_EQ(pago.SeuNumero, QStringLiteral("1001  "));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(b.DataCreditoLanc, 0);
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    // The CNR header has no credit date; a CSB title read later takes 5 digits again.
    EXPECT_EQ(Titulo("CSB", "9").NossoNumero(), QStringLiteral("00009"));
}

// In this format a title is spread over two records, a T segment and the U segment after it, which
// supplies the amounts paid and the dates. Both must end up in one title.
TEST_F(Hsbc, Retorno240) {
    // The same seven digits as in the shared setup, split as six plus one instead of five plus
    // two.
    b.Cedente().ContaDigito = QStringLiteral("7");
    b.Cedente().SetConta(QStringLiteral("123456"));
    LerRetorno(Fixture("retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000012345"));
    EXPECT_EQ(pago.SeuNumero, QStringLiteral("1001"));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    // Raw 1485000 is 148.50, which is 2.50 less than the 151.00 paid; here the two amounts are
    // kept in separate fields.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromRaw(1485000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // A zero bank number is read as HSBC's own, the 399 that also starts its barcodes.
    EXPECT_EQ(pago.Liquidacao.Banco, 399);  // "000" in the file
    EXPECT_EQ(pago.Liquidacao.Agencia, QStringLiteral("01234"));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00-Titulo pago com dinheiro")});
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("48")}));
    EXPECT_EQ(recusado.DataCredito, 0);

    // A U segment before any T segment is ignored.
    Preparar();
    b.Cedente().ContaDigito = QStringLiteral("7");
    b.Cedente().SetConta(QStringLiteral("123456"));
    const QByteArray r240 = Fixture("retorno240.ret");
    QList<QByteArray> linhas = r240.split('\n');
    // Indexes count from zero: 0 and 1 are headers, 2 and 3 the T and U of the first title. After
    // the swap and the removal, that U stands at 2, directly before the second title's T.
    linhas.swapItemsAt(2, 3);
    linhas.removeAt(3);  // the first T is gone, its U stands before the second title
    LerRetorno(linhas.join('\n'));
    ASSERT_EQ(b.ListadeBoletos.Count(), 1);
    EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The 151.00 of the orphaned U must not land on the title that follows it.
    EXPECT_EQ(b.ListadeBoletos[0].ValorPago, Currency());
}

// Each row makes one thing disagree, either in the file's bytes or in the beneficiary, and the
// reading must be refused with the boleto object left unchanged. Damaged positions are reported
// with line and range, both counted from one.
TEST_F(Hsbc, RetornoRecusadoSemNadaGuardar) {
    const QByteArray r400 = Fixture("retorno400.ret");
    const QByteArray r240 = Fixture("retorno240.ret");
    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        // In the messages for the 400 format, Informado is the beneficiary's value and Esperado
        // the file's, with its leading zeros where the field has them.
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // The account split that the accepted reading in Retorno240 uses, so that the change made by
    // the row is the one mismatch.
    auto conta240 = [](TFxBoleto& b) {
        b.Cedente().ContaDigito = QStringLiteral("7");
        b.Cedente().SetConta(QStringLiteral("123456"));
    };
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), nada, "banco diferente"},
        {"outro CNPJ", r400,
         [](TFxBoleto& b) { b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); },
         "CNPJ\\CPF do arquivo inválido"},
        {"outro código de cedente", r400,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("7654321"); },
         "Cedente do arquivo inválido\r\rInformado = 7654321\rEsperado = 00001234567"},
        {"outra agência", r400,
         [](TFxBoleto& b) { b.Cedente().SetAgencia(QStringLiteral("0999")); },
         "Agencia do arquivo inválido"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("54321")); },
         "Conta do arquivo inválido\r\rInformado = 54321\rEsperado = 12345"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000001X1000"), nada,
         "Linha 2, posições 254 a 266"},
        {"ocorrência não numérica", Trocar(r400, 3, 109, "0X"), nada,
         "Linha 3, posições 109 a 110"},
        {"motivo não numérico", Trocar(r400, 3, 321, "4A"), nada, "Linha 3, posições 321 a 322"},
        {"240 de outro CNPJ", r240,
         [conta240](TFxBoleto& b) {
             conta240(b);
             b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
         },
         "do arquivo não corresponde aos dados do Cedente"},
        {"240 com data danificada numa liquidação", Trocar(r240, 4, 146, "1404X025"), conta240,
         "Linha 4, posições 146 a 153"},
        // Another agency or beneficiary code names both, the code in the account's place.
        {"240 de outra agência", r240,
         [conta240](TFxBoleto& b) {
             conta240(b);
             b.Cedente().SetAgencia(QStringLiteral("0999"));
         },
         "Agencia: 00123 \\ Conta: 0000001234567 do arquivo não correspondem aos dados do "
         "Cedente (Agencia: 0999 \\ Conta: 1234567)!"},
        {"240 de outro código de cedente", r240,
         [conta240](TFxBoleto& b) {
             conta240(b);
             b.Cedente().CodigoCedente = QStringLiteral("7654321");
         },
         "Agencia: 00123 \\ Conta: 0000001234567 do arquivo não correspondem aos dados do "
         "Cedente (Agencia: 0123 \\ Conta: 7654321)!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
    // After a refused CSB reading, titles take their wallet's size again.
    EXPECT_EQ(Titulo("CSB", "9").NossoNumero(), QStringLiteral("00009"));
}

// Spot checks on single entries, which give a readable failure where the digest in the next test
// can say no more than that something changed.
TEST_F(Hsbc, TabelasDeCodigos) {
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(16), toRetornoLiquidado);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(77), toRetornoOutrasOcorrencias);
    // The mapping is not one to one: code 16 reads as toRetornoLiquidado, whose own description
    // carries 06, while toRetornoTituloPagoEmCheque is the kind that maps back to 16.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoTituloPagoEmCheque), QStringLiteral("16"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("06-Liquidação normal"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoAlterarDados),
              QStringLiteral("22-Titulo com Pagamento Cancelado"));
    // Every kind the readers produce has a text; a kind outside the table has none.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixadoViaArquivo, 10),
              QStringLiteral("10=Baixa comandada pelo cliente"));
    // A reason without an entry gets a general text with the code padded to two digits, so 1
    // appears as 01.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixadoViaArquivo, 11),
              QStringLiteral("11 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 1),
              QStringLiteral("01 - Outros Motivos"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(19), toRemessaCancelarInstrucaoProtesto);
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaOutrasOcorrencias), QStringLiteral("31"));
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(Hsbc, RespostasDasTabelasDeCodigos) {
    // One altered answer changes the whole digest. After an intended change to a table, replace
    // the expected value, once the difference is known to come from that change alone.
    const std::string digesto = testing::DigestoDasRespostasDeCodigos(b, c400);
    EXPECT_EQ(digesto, "386deb62764dafc2044426c49a0a838b71db39d672df2e83c813b67d8d457d72");
    // The tables answer alike in both formats.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240), digesto);
}

}  // namespace
}  // namespace banking
