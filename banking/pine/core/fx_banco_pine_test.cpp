/*
 * Checks both Pine layouts, direct and through Bradesco, from the digit and barcode of one title
 * up to whole remittance and return files. The fixture sets up a fixed beneficiary and clock, the
 * tests add titles to the shared object b, and the generated lines are compared with reference
 * files or with single fields by position. Table-driven cases start by calling Preparar again,
 * which empties the title list and restores the settings the previous case changed. Return tests
 * read one stored file, and the refusal cases overwrite one field of it at a time.
 */
#include "banking/pine/core/fx_banco_pine.h"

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

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("pine/core", nome);
}

// Base key of 44 digits for the test invoices. Nota replaces the three digits from index 31, the
// end of the invoice number inside the key.
const char kChave[] = "35250311222333000181550010000001231000001234";

// The raw unit of Currency is a ten-thousandth, so cents are multiplied by 100: 20050 becomes
// 2005000 raw, or 200.50. `trocar` must have three characters to keep the key at 44.
TFxDadosNFe Nota(const char* numero, qint64 centavos, TDateTime emissao, const char* trocar) {
    TFxDadosNFe n;
    n.NumNFe = QString::fromUtf8(numero);
    n.ValorNFe = Currency::FromRaw(centavos * 100);
    n.EmissaoNFe = emissao;
    n.ChaveNFe = QString::fromLatin1(kChave);
    n.ChaveNFe.replace(31, 3, QString::fromLatin1(trocar));
    return n;
}

class Pine : public testing::TesteDeLeiauteComPagador {
protected:
    // Tests start with the direct Pine layout; those for Bradesco call Preparar again with their
    // own type.
    Pine() { Preparar(cobBancoPine); }

    // Brings b to a known state and can run many times in one test. Whatever a case changes in the
    // beneficiary must be changed after this call, because the values below are set again here.
    void Preparar(TFxTipoCobranca tipo, TFxLayoutRemessa formato = c400) {
        // Both layouts are registered before SetTipoCobranca chooses one of them.
        RegistrarLayoutPine();
        RegistrarLayoutPineBradesco();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = formato;
        // With a fixed clock, the dates taken from the current time stay equal to those in the
        // reference files.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(tipo);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // These values come after BeneficiarioDeTeste so that they prevail over its defaults. The
        // company code 1234567 is also the one in the header of the return file.
        c.CodigoCedente = QStringLiteral("1234567");
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("123456"));
        c.ContaDigito = QStringLiteral("7");
        // Nine digits, of which the barcode carries the last seven, 7654321. They differ from the
        // company code 1234567, so swapping the two fields would show up in the test.
        c.Operacao = QStringLiteral("987654321");
        // With the client issuing, the detail carries the nosso número; the tests for bank issuing
        // change this afterwards.
        c.ResponEmissao = tbCliEmite;
    }

    // Wallet in the width of the chosen layout, three digits for Pine and two for Bradesco. It
    // reads the current type, so Preparar has to come first.
    const char* Carteira() const { return b.Banco().TipoCobranca() == cobBancoPine ? "112" : "09"; }

    // Instruction 94, three message lines, a guarantor person, a protest after 10 days, a 2 %
    // fine from the day after the due date and one invoice.
    TFxTitulo& PrimeiroTitulo() {
        TFxTitulo& t = Titulo(Carteira(), "45");
        t.NumeroDocumento = QStringLiteral("1001");
        t.SeuNumero = QStringLiteral("1001");
        t.ValorMoraJuros = 0.05;
        t.PercentualMulta = 2;
        t.DataMulta = Dia(2025, 4, 11);
        // Instruction 94 sends a message line to position 352 of the detail; CamposDaRemessa
        // checks this with a single line.
        t.Instrucao2 = QStringLiteral("94");
        t.SetDataProtesto(t.Vencimento() + 10);
        t.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                 QStringLiteral("Juros de R$ 0,05 ao dia"),
                                 QStringLiteral("Após 10 dias, protesto")};
        testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Osasco", "SP", "06029-900"});
        t.ListaDadosNFe.push_back(Nota("123", 10000, Dia(2025, 3, 10), "123"));
        return t;
    }

    // The company's title: six message lines, a guarantor company and four invoices.
    TFxTitulo& SegundoTitulo() {
        TFxTitulo& t = Titulo(Carteira(), "46");
        // 123450000 raw is 12,345.00.
        testing::TituloDeEmpresa(t, Currency::FromRaw(123450000));
        t.EspecieDoc = QStringLiteral("DS");
        t.Mensagem = QStringList{QStringLiteral("Linha um"),    QStringLiteral("Linha dois"),
                                 QStringLiteral("Linha três"),  QStringLiteral("Linha quatro"),
                                 QStringLiteral("Linha cinco"), QStringLiteral("Linha seis")};
        testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
        // Four invoices of 100.00, 200.50, 300.00 and 123.45; the last argument keeps the number
        // inside each key equal to the invoice number.
        t.ListaDadosNFe = {Nota("123", 10000, Dia(2025, 3, 10), "123"),
                           Nota("124", 20050, Dia(2025, 3, 11), "124"),
                           Nota("125", 30000, Dia(2025, 3, 12), "125"),
                           Nota("126", 12345, Dia(2025, 3, 13), "126")};
        return t;
    }
};

TEST_F(Pine, DigitoNossoNumeroCodigoDeBarrasECampos) {
    // With weights 2 and 1 from the right and the digits of each product added, 12341120000000045
    // sums to 26, and 30 - 26 gives the digit 4.
    TFxTitulo& t = Titulo("112", "45");
    // Modulus 10 over branch 1234, wallet 112 and 0000000045.
    EXPECT_EQ(Banco().CalcularDigitoVerificador(t), QStringLiteral("4"));
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000045-4"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/1234567"));
    // The expected pieces skip index 4, the general check digit: 643 and currency 9 before it,
    // then the due-date factor 1047 and 0000015000 for 150.00.
    const QString barras = b.Banco().MontarCodigoBarras(t);
    ASSERT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.left(4), QStringLiteral("6439"));
    EXPECT_EQ(barras.mid(5, 14), QStringLiteral("10470000015000"));
    // The 25 free positions are branch 1234, wallet 112, operation 7654321, number 0000000045 and
    // its digit 4.
    EXPECT_EQ(barras.mid(19), QStringLiteral("1234112765432100000000454"));
    EXPECT_EQ(b.Banco().LocalPagamento(),
              QStringLiteral(
                  "Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL"));
    // A letter in the operation raises instead of being dropped, which would have produced a
    // valid-looking barcode for another contract.
    b.Cedente().Operacao = QStringLiteral("12A");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
}

TEST_F(Pine, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = PrimeiroTitulo();
    SegundoTitulo();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "pine/core", "remessa400.rem"));
    // Writing leaves the title as it was.
    EXPECT_EQ(t1.Mensagem.size(), 3);
    // The fine of this title is a percentage although CodigoMulta holds its default. The
    // remittance writes the right code without storing it in the title.
    EXPECT_EQ(t1.CodigoMulta, cmValorFixo);
    // A second run must give the same file, so generating must not use up messages or invoices.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "pine/core", "remessa400.rem"));
}

TEST_F(Pine, PineBradescoRemessaDeBoletosEmitidosPeloBanco) {
    Preparar(cobBancoPineBradesco);
    // Set after Preparar, which restores tbCliEmite. The detail then has zeros in place of the
    // Bradesco number and "7" as wallet code.
    b.Cedente().ResponEmissao = tbBancoEmite;
    PrimeiroTitulo();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "pine/core", "bradesco_remessa400.rem"));
}

TEST_F(Pine, PineBradescoDigitoECodigoDeBarras) {
    Preparar(cobBancoPineBradesco);
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    // 09 + 00000000002: sum 45, remainder 1 -> "P"; 09 + 00000000045: remainder 8 -> 3.
    for (const Caso& c : {Caso{"2", "P"}, Caso{"45", "3"}, Caso{"7", "0"}}) {
        SCOPED_TRACE(c.nossoNumero);
        // The three numbers reach the three outcomes of the digit. For 7 the sum is 7×2 + 9×7 =
        // 77, remainder 0, so the digit is 0.
        TFxTitulo& t = Titulo("09", c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(t), QString::fromLatin1(c.digito));
    }
    // The titles of the loop stay in the list, so Linha(2) at the end is the detail of its first
    // title, which also has number 2 and digit "P".
    TFxTitulo& t = Titulo("09", "2");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/123456-7"));
    const QString barras = b.Banco().MontarCodigoBarras(t);
    ASSERT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.left(4), QStringLiteral("2379"));
    // Branch 1234, wallet 09, number 00000000002, account 0123456 zero-filled to seven, and the
    // closing 0.
    EXPECT_EQ(barras.mid(19), QStringLiteral("1234090000000000201234560"));
    EXPECT_EQ(b.Banco().LocalPagamento(),
              QStringLiteral("Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"));
    // The digit "P" goes inside the number of the remittance too.
    EXPECT_TRUE(testing::CampoNaPosicao(Linha(2), 400, 63, "00000000000000000000002P   "));
}

TEST_F(Pine, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        TFxTipoCobranca tipo;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // The 16 characters from position 90 are the fine code, 13 digits of value and 2 of days. A
    // fine of 2 % has four decimals: 2, 0000000020000 and 00.
    const Caso casos[] = {
        {"sem multa", cobBancoPine, nada, 2, 90, "0000000000000000"},
        {"multa de 2 % com CodigoMulta no padrão", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 90, "2000000002000000"},
        {"multa fixa de 2,50", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) {
             // With MultaValorFixo the same property is an amount: code 1, 0000000000250 for 2.50,
             // and 05 because 15 April is five days after the due date.
             t.PercentualMulta = 2.5;
             t.MultaValorFixo = true;
             t.DataMulta = Dia(2025, 4, 15);
         },
         2, 90, "1000000000025005"},
        {"sem seu número vai o documento", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) { t.NumeroDocumento = QStringLiteral("77"); }, 2, 111,
         "77        "},
        {"data de desconto sem valor", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) { t.DataDesconto = Dia(2025, 4, 1); }, 2, 174, "000000"},
        {"emitido pelo banco", cobBancoPine,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 2, 63,
         "00000000000                "},
        {"emitido pelo banco, carteira", cobBancoPine,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 2, 108, "101"},
        {"CEP com máscara e sem o zero", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 2, 327,
         "06029900"},
        {"nome com acentos", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"avalista só com espaços", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.SacadoAvalista.NomeAvalista = "   "; }, 3, 1, "9"},
        {"uma linha de mensagem sem a 94", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Só uma")}; }, 3, 1,
         "20SO UMA "},
        {"uma linha de mensagem com a 94", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) {
             // With instruction 94 a single message line goes inside the detail; without it, the
             // case above finds the line in a record "2".
             t.Instrucao1 = QStringLiteral("94");
             t.Mensagem = QStringList{QStringLiteral("Só uma")};
         },
         2, 352, "SO UMA    "},
        {"uma linha de mensagem com a 94, sem registro 2", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) {
             t.Instrucao1 = QStringLiteral("94");
             t.Mensagem = QStringList{QStringLiteral("Só uma")};
         },
         3, 1, "9"},
        {"avalista do Pine", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "6029-900"});
         },
         3, 122, "0100052998224725RUA B 5"},
        {"CEP do avalista com máscara", cobBancoPine,
         [](TFxBoleto&, TFxTitulo& t) {
             // The mask is removed and the seven digits left are zero-filled to eight, so the city
             // still starts at position 198.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "6029-900"});
         },
         3, 190, "06029900OSASCO"},
        {"avalista pelo Bradesco sem registro 5", cobBancoPineBradesco,
         [](TFxBoleto&, TFxTitulo& t) {
             // The same guarantor through the correspondent: fCorrespondente suppresses record "5"
             // and the trailer follows the detail.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         3, 1, "9"},
        {"pelo Bradesco, banco na 140", cobBancoPineBradesco, nada, 2, 140, "23700000"},
        {"pelo Bradesco emitido pelo cliente", cobBancoPineBradesco, nada, 2, 63,
         "00000000000000000000002P   "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order matters: Preparar clears the list and settings, Titulo adds one title, and the
        // case then changes the beneficiary or the title before Linha is checked.
        Preparar(c.tipo);
        TFxTitulo& t = Titulo(Carteira(), c.tipo == cobBancoPine ? "45" : "2");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
}

TEST_F(Pine, RemessaEntradaInvalida) {
    // `mensagem` is a fragment expected in the error, enough to show that the refusal names the
    // right field and not another one.
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"espécie sem código e de três letras", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "posições 148 a 149"},
        {"instrução não numérica", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao1 = QStringLiteral("A1"); },
         "primeira instrução"},
        {"protesto depois de 99 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"multa depois de 99 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The days field has two digits, so 100 days is the first value that does not fit.
             // The percentage is set too, so that there is a fine to be dated.
             t.PercentualMulta = 2;
             t.DataMulta = t.Vencimento() + 100;
         },
         "dias da multa"},
        {"carteira não numérica", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("1A")); }, "carteira"},
        {"CEP de nove dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"remessa CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {}, "banco Pine"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(cobBancoPine, c.formato);
        TFxTitulo& t = Titulo("112", "45");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    // Kept out of the loop, which uses a Pine wallet and type. The error names Bradesco because
    // the derived constructor replaces the bank name.
    Preparar(cobBancoPineBradesco, c240);
    Titulo("09", "2");
    EXPECT_TRUE(testing::RemessaRecusada(b, 1, "banco Bradesco"));
}

TEST_F(Pine, Retorno400) {
    const QByteArray r400 = Fixture("retorno400.ret");
    // The stored file has three details: a settled title, a refused entry and a rejected
    // instruction.
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000045"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("112"));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.CaracTitulo, tcSimples);
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.CaracTitulo, tcDireta);
    EXPECT_EQ(recusado.EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(recusado.ValorAbatimento, Currency::FromInt(5));
    EXPECT_EQ(recusado.ValorDesconto, Currency::FromInt(10));
    // A detail without a credit date leaves the field at zero.
    EXPECT_EQ(recusado.DataCredito, TDateTime(0));
    // Of "00", "05", blanks, "00" and "00" only "05" is a reason.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("05")});
    EXPECT_EQ(
        recusado.DescricaoMotivoRejeicaoComando,
        QStringList{QStringLiteral("05-Data de Vencimento inválida ou fora do prazo mínimo s")});
    const TFxTitulo& instrucao = b.ListadeBoletos[2];
    EXPECT_EQ(instrucao.OcorrenciaOriginal.Tipo, toRetornoInstrucaoRejeitada);
    EXPECT_EQ(instrucao.EspecieDoc, QStringLiteral("OU"));
    EXPECT_EQ(instrucao.CaracTitulo, tcVinculada);
    // Reason 26 is looked up in the table of rejected instructions, and its trailing space belongs
    // to the expected text.
    EXPECT_EQ(instrucao.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("26-Espécie de documento inválida ")});

    // Taking the beneficiary from the file.
    b.Cedente().CodigoCedente.clear();
    // The company code was cleared first, so finding it again below proves that it came from the
    // file.
    b.LeCedenteRetorno = true;
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("1234567"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    EXPECT_EQ(b.Cedente().TipoInscricao(), pJuridica);
}

TEST_F(Pine, PineBradescoRetornoComNossoNumeroDoCorrespondente) {
    Preparar(cobBancoPineBradesco);
    LerRetorno(Fixture("retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    // The same file as in Retorno400, now with the number in 11 digits instead of 10, plus
    // Bradesco's own number from positions 95-105.
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("00000000045"));
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumeroCorrespondente, QStringLiteral("12345678901"));
    EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoLiquidado);
}

TEST_F(Pine, RetornoInvalido) {
    const QByteArray r400 = Fixture("retorno400.ret");
    struct Caso {
        const char* nome;
        TFxTipoCobranca tipo;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar takes line, position and new text, all in the numbering of the layout. Through
    // Bradesco a file marked 237 is refused, since the return files carry Pine's 643.
    const Caso casos[] = {
        {"outro banco", cobBancoPine, Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"pelo Bradesco, arquivo do Bradesco", cobBancoPineBradesco, Trocar(r400, 1, 77, "237"),
         "não é um arquivo de retorno do Banco Pine"},
        {"outra empresa", cobBancoPine, Trocar(r400, 1, 27, "7654321 "),
         "Código da Empresa do arquivo inválido 7654321 c:1234567"},
        {"outro CNPJ", cobBancoPine, Trocar(r400, 2, 4, "11444777000161"),
         "não corresponde aos dados do Cedente"},
        {"valor danificado numa liquidação", cobBancoPine, Trocar(r400, 2, 254, "00000000X5000"),
         "Linha 2, posições 254 a 266"},
        {"data de crédito danificada numa liquidação", cobBancoPine, Trocar(r400, 2, 386, "1404X5"),
         "Linha 2, posições"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Preparar leaves LeCedenteRetorno off, so a company code or CNPJ that differs from the
        // beneficiary is refused rather than taken from the file.
        Preparar(c.tipo);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Pine, TabelasDeCodigos) {
    // Goes through the whole two-digit range, so codes without a row are checked too: they must
    // still have a text.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        const TFxTipoOcorrencia tipo = Banco().CodOcorrenciaToTipo(codigo);
        EXPECT_FALSE(Banco().TipoOcorrenciaToDescricao(tipo).isEmpty());
        // Two exceptions to the round trip: a code outside the table has no code to return to, and
        // 1 comes back as 02, checked after the loop.
        if (tipo != toRetornoOutrasOcorrencias && codigo != 1) {
            EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo).toInt(), codigo);
        }
    }
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(Banco().CodOcorrenciaToTipo(1)), QStringLiteral("02"));
    // A kind the table lacks has no text, never the text of "02".
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoPorConta), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoTarifaInstrucao),
              QStringLiteral("Tarifa Sobre Instruções – Mês anterior"));
    // Code 7 is missing from the table of rejected write-offs; the next check uses a kind that has
    // no reason table at all.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 7),
              QStringLiteral("07 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5),
              QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaAlterarValorTitulo),
              QStringLiteral("47"));
    // An entry has no row in the movement table and gets 01 from the fallback.
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaRegistrar), QStringLiteral("01"));
}

}  // namespace
}  // namespace banking
