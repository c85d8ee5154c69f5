/*
 * Checks the Citibank layout through the shared boleto object: digits and barcode, CNAB 400 and
 * 240 remittances, the CNAB 400 return and the code tables. Whole files are compared with stored
 * reference files, while single rules are checked in tables of cases that change one title and
 * look at one position of one line. Preparar puts the shared state back to a known beneficiary and
 * an empty title list, so it runs before each case as well as before each test. Refused input is
 * checked by a piece of the error text that names the field.
 */
#include "banking/citibank/core/fx_banco_citibank.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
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

class CitiBank : public testing::TesteDeLeiauteComPagador {
protected:
    CitiBank() { Preparar(); }

    // Runs from the constructor and again inside the loops, since the boleto object b keeps its
    // titles and settings from one case to the next. Anything a case changes in b or in the
    // beneficiary has to be set back here, or it leaks into the following case.
    void Preparar() {
        // Must come before SetTipoCobranca below, which selects the layout registered for
        // cobCitiBank.
        RegistrarLayoutCitiBank();
        // A title left from the previous case would take the first lines of the next remittance,
        // and the checks by line number would then read the wrong title.
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        // Retorno400 switches this on, so it is set back before each case.
        b.LerNossoNumeroCompleto = false;
        b.LayoutRemessa = c400;
        // The headers carry the date and time of writing. Only a fixed clock lets them match the
        // stored reference files.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobCitiBank);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // Fills in the common test beneficiary first; the lines below then replace what this
        // layout needs to be different.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1230"));
        // Empty on purpose: the printed agency then has no digit, and
        // DigitoNossoNumeroECodigoDeBarras sets one to see the other form.
        c.AgenciaDigito.clear();
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.Convenio = QStringLiteral("1234567890");
        c.CodigoCedente = QStringLiteral("1234567890");
        c.Modalidade = QStringLiteral("1");
        c.Cidade = QStringLiteral("Osasco");
        // Segment P has a code for this kind of issue, "22". A kind it has no code for would make
        // each CNAB 240 case fail.
        c.ResponEmissao = tbCliEmite;
    }

    // The two titles of the golden files: a person's with messages, monthly interest, protest
    // and a company guarantor; a company's with a second discount, IOF and a write-off date.
    void TitulosDeReferencia() {
        TFxTitulo& t1 = Titulo("1", "1234");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        t1.CodigoMoraJuros = cjTaxaMensal;
        t1.ValorMoraJuros = 3;  // 3 % a month on 150.00: 0.15 a day
        // Ten days after the due date, so in CNAB 240 the protest goes out as code "1" with "10"
        // days.
        t1.SetDataProtesto(t1.Vencimento() + 10);
        t1.Mensagem =
            QStringList{QStringLiteral("Não receber após o vencimento"),
                        QStringLiteral("Juros de 3% ao mês"), QStringLiteral("Multa após 5 dias")};
        // The masked postal code has only seven digits, so writing it needs both the mask removed
        // and a zero added on the left.
        testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "6.400-000"});
        TFxTitulo& t2 = Titulo("1", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));
        t2.SeuNumero = QStringLiteral("1002");
        // Lower case on purpose: the remittance has to recognise it as "DMI" while the title keeps
        // the text as typed.
        t2.EspecieDoc = QStringLiteral("dmi");
        t2.CodigoMoraJuros = cjValorDia;
        t2.ValorMoraJuros = 0.5;
        // A single message, unlike the three of the first title, so the reference files cover both
        // a title with a message record of its own and one without.
        t2.Mensagem = QStringList{QStringLiteral("Não aceitar cheque")};
        t2.DataDesconto2 = Dia(2025, 4, 18);
        t2.ValorDesconto2 = Currency::FromInt(5);
        t2.ValorIOF = Currency::FromRaw(12300);
        // Later than the due date, so segment P writes "1" at position 224 instead of "2".
        t2.DataBaixa = t2.Vencimento() + 30;
    }

    TFxBancoCitiBank& Layout() { return static_cast<TFxBancoCitiBank&>(Banco()); }
};

// The digit is modulus 11 with weights 2, 3, 4, 5 and so on from the right. For 1234 the sum is
// 4*2 + 3*3 + 2*4 + 1*5 = 30, the remainder is 8 and the digit is 11 - 8 = 3. For 6 the sum is 12
// and the remainder 1, which would give 10, so the digit becomes 0.
TEST_F(CitiBank, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* impresso;
    };
    const Caso casos[] = {
        {"1234", "00000001234-3"},  // sum 30, remainder 8
        {"2", "00000000002-7"},     // remainder 4
        {"35", "00000000035-3"},    // remainder 8
        {"10", "00000000010-8"},    // sum 3
        {"6", "00000000006-0"},     // sum 12, remainder 1
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        // Empties the title list, so the number under test belongs to the only title.
        Preparar();
        TFxTitulo& t = Titulo("1", c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    // After bank, currency and check digit, the expected barcode has the factor 1047 and the value
    // 0000015000 for 150.00. The free part follows as "3", wallet "001", "000012345" from the
    // account, the number "00000001234" and its digit "3", 44 digits in all.
    TFxTitulo& t = Titulo("1", "1234");
    // 745 9 DV factor value, then "3", wallet, account digits 2-10, number and digit.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("74591104700000150003001000012345000000012343"));
    // The agency is filled to five digits and the account to twelve. The agency's digit and its
    // dash appear only when a digit is set, as the next check shows.
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("01230/000001234567-8"));
    b.Cedente().AgenciaDigito = QStringLiteral("4");
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("01230-4/000001234567-8"));
}

TEST_F(CitiBank, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    const QString primeiro = b.Banco().CalcularNomeArquivoRemessa();
    // Asking for a name does not create the file, so the test creates it. Without it the second
    // call would have nothing to skip.
    QFile f(primeiro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString segundo = b.Banco().CalcularNomeArquivoRemessa();
    EXPECT_NE(segundo, primeiro);
    EXPECT_TRUE(segundo.startsWith(pasta.path()));
}

// The three messages of the first title and its guarantor bring in the optional records, so the
// reference file covers more than the plain detail lines.
TEST_F(CitiBank, Remessa400ConfereComArquivoDeReferencia) {
    TitulosDeReferencia();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "citibank/core", "remessa400.rem"));
    // Writing leaves the title's texts as typed.
    EXPECT_EQ(b.ListadeBoletos[0].Mensagem.at(1), QStringLiteral("Juros de 3% ao mês"));
    // Accents and case are changed on the way into the file, so these checks would fail if the
    // writer converted the title's own strings instead of copies.
    EXPECT_EQ(b.ListadeBoletos[1].EspecieDoc, QStringLiteral("dmi"));
}

TEST_F(CitiBank, Remessa240ConfereComArquivoDeReferencia) {
    // The fixture starts with CNAB 400, so the format is changed before anything is written.
    b.LayoutRemessa = c240;
    TitulosDeReferencia();
    // The same two titles are written twice and must give the same file. If the counters survived
    // the first run, the second would number its segments from 5 and its batch trailer would count
    // four titles and 10 records instead of two and 6.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "citibank/core", "remessa240.rem"));
    // The next file's batch trailer carries only its own titles.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "citibank/core", "remessa240.rem"));
}

TEST_F(CitiBank, CamposDaRemessa) {
    // Line and position count from 1, as in the layout. The expected text may span several
    // neighbouring fields, which also catches a field that starts one position off.
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // Some expected texts join fields. "3002" at 221 is protest code "3", "00" days and write-off
    // code "2", for a protest date equal to the due date; "1102" is code "1", 10 days and "2"
    // again.
    const Caso casos[] = {
        {"beneficiário CPF", c400,
         [](TFxBoleto& b, TFxTitulo&) {
             b.Cedente().SetTipoInscricao(pFisica);
             // The eleven digits of the CPF are filled with zeros to the fourteen of the field,
             // after the "1" for a person.
             b.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
         },
         2, 3, "100012345678909"},
        {"espécie dm", c400, [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); },
         2, 63, "02"},
        {"outra espécie", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("NP"); }, 2, 63, "99"},
        {"espécie dm em CNAB 240", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); }, 3, 107, "03"},
        {"juros isentos", c400, nada, 2, 161, "0000000000000"},
        {"juros de taxa diária", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoMoraJuros = cjTaxaDiaria;
             t.ValorMoraJuros = 0.2;  // 0.30 a day
         },
         2, 161, "0000000000030"},
        {"juros mensais em valor", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoMoraJuros = cjValorMensal;
             // 9.00 a month is divided by 30 days: 0.30 a day, the same amount as the daily rate
             // of the case above.
             t.ValorMoraJuros = 9;
         },
         2, 161, "0000000000030"},
        // A monthly rate goes per day also in CNAB 240: code 1 is an amount a day.
        {"taxa mensal em CNAB 240", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The value is changed to 100.00 to keep the numbers round: 3 % is 3.00 a month and
             // 0.10 a day. The expected text is the code "1", eight zeros for the date and the
             // amount in fifteen digits.
             t.SetValorDocumento(Currency::FromInt(100));
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 3;
         },
         3, 118,
         "1"
         "00000000"
         "000000000000010"},
        {"CEP com máscara", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900"},
        {"CEP com máscara em CNAB 240", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 4, 129,
         "06029900"},
        {"nome com acentos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"rua com acentos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Logradouro = QStringLiteral("Praça São Tomé"); },
         2, 275, "PRACA SAO TOME 10 "},
        {"textos com acentos em CNAB 240", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Logradouro = QStringLiteral("Praça São Tomé"); },
         4, 74, "PRACA SAO TOME, 10"},
        {"avalista CPF em CNAB 240", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The expected text begins with type "1", then the eleven digits of the CPF filled to
             // fifteen, then the name directly after them.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "1000052998224725CARLOS AVALISTA"},
        {"avalista sem documento: tipo 0 e a mensagem no detalhe", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // Only the name is set. The expected sixteen zeros are the type "0" followed by the
             // fifteen positions of the empty document, and the name is still written.
             t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Sem Documento");
         },
         4, 154, "0000000000000000SEM DOCUMENTO"},
        {"avalista sem documento em CNAB 400", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Sem Documento");
             // With a guarantor that has a name but no document, position 352 of the detail
             // carries the first message and not the guarantor.
             t.Mensagem = QStringList{QStringLiteral("Primeira linha")};
         },
         2, 352, "PRIMEIRA LINHA"},
        {"registro 7 mesmo sem documento do avalista", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Sem Documento");
             t.Sacado.SacadoAvalista.CEP = QStringLiteral("1234-5");
         },
         3, 1, "7"},
        {"banco emite: nosso número zerado na mensagem", c400,
         [](TFxBoleto& b, TFxTitulo& t) {
             b.Cedente().ResponEmissao = tbBancoEmite;
             t.Mensagem = QStringList{QStringLiteral("a"), QStringLiteral("b")};
         },
         3, 383, "000000000000"},
        {"banco emite em CNAB 240", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 3, 61, "11"},
        {"cliente emite em CNAB 240", c240, nada, 3, 61, "22"},
        {"protesto no vencimento", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento()); }, 3, 221, "3002"},
        {"protesto dez dias depois", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 10); }, 3, 221, "1102"},
        {"desconto com data: a data do desconto", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.ValorDesconto = Currency::FromInt(5);
             // Earlier than the due date, so the expected date can only come from this field. The
             // text is the code "1", the date as day, month and year, and 5.00 in fifteen digits.
             t.DataDesconto = Dia(2025, 4, 1);
         },
         3, 142, "101042025000000000000500"},
        {"desconto sem data: o vencimento", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.ValorDesconto = Currency::FromInt(5); }, 3, 142,
         "110042025"},
        {"baixa", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 3, 16,
         "02"},
        {"sustar protesto", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaSustarProtesto; }, 4,
         16, "11"},
        {"baixa em CNAB 400: sempre 01", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2, 109,
         "01"},
        {"desconto antes de 2000", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.DataDesconto = Dia(1999, 12, 31); }, 2, 174, "000000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Has to come before the format is chosen, because it sets the layout back to CNAB 400.
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("1", "1234");
        c.preparar(b, t);
        // The record length follows the format, since the position is counted within a line of 240
        // or 400 characters.
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), c.formato == c240 ? 240 : 400, c.pos,
                                            c.esperado));
    }
}

// A single message has room in the detail itself, so the message record would only repeat it. The
// last check shows that the title keeps its accents and case.
TEST_F(CitiBank, UmaLinhaDeMensagemNaoGeraRegistro2) {
    TFxTitulo& t = Titulo("1", "1234");
    t.Mensagem = QStringList{QStringLiteral("Só uma linha")};
    const QByteArray remessa = Remessa(1);
    EXPECT_EQ(remessa.count("\r\n"), 3);  // header, detail, trailer
    EXPECT_EQ(t.Mensagem.at(0), QStringLiteral("Só uma linha"));
}

// Each case makes one field impossible to write and expects the whole remittance to be refused,
// not the value to be cut. The expected piece of text names the field or its positions, so a
// refusal for another reason does not pass.
TEST_F(CitiBank, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The protest case uses 100 days because 99 is the most that two digits hold. The case of
    // tbBancoReemite reaches the branch of segment P that has no code for that kind of issue.
    const Caso casos[] = {
        {"carteira de dois dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("12")); },
         "carteira (posição 108)"},
        {"número do documento longo", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.NumeroDocumento = QStringLiteral("12345678901"); },
         "número do documento (posições 111 a 120)"},
        {"seu número longo", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SeuNumero = QStringLiteral("1234567890123"); },
         "seu número (posições 65 a 76)"},
        {"protesto depois de 99 dias", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 100); },
         "dias de protesto"},
        {"banco reemite em CNAB 240", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoReemite; },
         "posições 61 e 62"},
        {"conta longa para a mensagem", c400,
         [](TFxBoleto& b, TFxTitulo& t) {
             b.Cedente().SetConta(QStringLiteral("123456789"));
             // Two messages bring in the message record; the case is about the account in that
             // record.
             t.Mensagem = QStringList{QStringLiteral("a"), QStringLiteral("b")};
         },
         "conta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("1", "1234");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    // The barcode needs ten account digits with the account digit.
    Preparar();
    // Without the account digit, and with an account that holds no digit at all, there is nothing
    // to build the ten digits from.
    b.Cedente().ContaDigito.clear();
    b.Cedente().SetConta(QStringLiteral("x"));
    TFxTitulo& t = Titulo("1", "1234");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
}

// The first title is already counted when the second one is refused, and the trailer that would
// clear the counters is never reached. The next remittance must still begin from zero.
TEST_F(CitiBank, TotalDoLoteRecomecaDepoisDeUmaFalha) {
    b.LayoutRemessa = c240;
    TFxTitulo& t1 = Titulo("1", "1234");
    TFxTitulo& t2 = Titulo("1", "2");
    // One day more than the two-digit field can hold.
    t2.SetDataProtesto(t2.Vencimento() + 100);
    EXPECT_TRUE(testing::RemessaRecusada(b, 1, "dias de protesto"));
    // A zero date means no protest, which makes the second title valid again.
    t2.SetDataProtesto(0);
    (void)t1;
    EXPECT_TRUE(testing::CampoNaPosicao(Linha(7), 240, 18, "00000600000200000000000030000"));
}

// The stored return has three titles: one paid, one refused and one with an occurrence the table
// lacks. The file is read as it is, then with the full number, and then with one field damaged at
// a time.
TEST_F(CitiBank, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("citibank/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 9);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000001234"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // Address, TXID and EMV text come from the lines of type "4" that belong to the title.
    EXPECT_EQ(pago.QrCode.url,
              QStringLiteral("pix.citibank.com.br/qr/v2/cobv/9d36b84fc70b478fb95c12729b90ca25"));
    EXPECT_EQ(pago.QrCode.txId, QStringLiteral("CITI0000000000000000000000000001"));
    EXPECT_FALSE(pago.QrCode.emv.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando.value(0), QStringLiteral("14"));
    EXPECT_EQ(recusado.MotivoRejeicaoComando.value(1), QStringLiteral("16"));
    // The layout has no texts for the refusal reasons: the codes 14 and 16 are kept and the
    // description stays empty.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(0), QString());
    // A PIX line without its TXID leaves the title's PIX data untouched.
    EXPECT_TRUE(recusado.QrCode.url.isEmpty());
    const TFxTitulo& outra = b.ListadeBoletos[2];
    EXPECT_EQ(outra.OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);
    // An occurrence outside the table still needs a text to show, which is the fixed one for other
    // occurrences.
    EXPECT_FALSE(Banco().TipoOcorrenciaToDescricao(outra.OcorrenciaOriginal.Tipo).isEmpty());

    // On request the number is read with its digit; the size goes back afterwards.
    Preparar();
    b.LerNossoNumeroCompleto = true;
    LerRetorno(r400);
    // Twelve digits: the eleven of 00000001234 followed by the digit 3, the same digit the first
    // test expects for 1234.
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("000000012343"));
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 11);

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each case overwrites part of one line of the valid file, by line and position counted from
    // 1. In the last one a letter replaces the first digit of 151.00 in the amount received, and
    // the error must give the line and the positions of that field.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outro cedente", Trocar(r400, 1, 27, "00000000009999999999"),
         "Código da Empresa do arquivo inválido"},
        {"outra conta", Trocar(r400, 2, 30, "000007654321"),
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Switched on so that the refusal happens while the longer number size is in use.
        b.LerNossoNumeroCompleto = true;
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // The size must also go back to 11 when reading ends in an error, or the next title typed
        // in would be accepted with twelve digits.
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 11);
    }
}

// Goes from the code to the kind and from the kind back to code and text. The two directions
// differ where codes share a kind: 18 comes back as "10" and 95 as "31".
TEST_F(CitiBank, TabelasDeCodigos) {
    struct Caso {
        int codigo;
        TFxTipoOcorrencia tipo;
        const char* volta;
        const char* descricao;
    };
    const Caso casos[] = {
        {2, toRetornoRegistroConfirmado, "02", "02 - Entrada Confirmada"},
        {18, toRetornoBaixadoPorDevolucao, "10", "10 - Baixa / Devolucao"},
        {95, toRetornoConfEntradaNegativacao, "31", "31 - Titulo Negativado na Serasa"},
        {53, toRetornoCustasProtesto, "53", "53 - Custa de Protesto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(c.codigo), c.tipo);
        EXPECT_EQ(Banco().TipoOcorrenciaToCod(c.tipo), QString::fromUtf8(c.volta));
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    // Every code read has a text; a kind the bank does not use has none.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        // Covers each two-digit code, in the table or not. It fails when a kind is added to
        // kOcorrencias without a text for its first code.
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // This kind has no row in kOcorrencias, so both lookups give an empty string and do not fail.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoDebitoEmConta), QString());
    // The remittance code of this function is "01" even for a protest command. Segment P and Q
    // take theirs from Movimento240, where the same command gives "09".
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaProtestar), QStringLiteral("01"));
}

}  // namespace
}  // namespace banking
