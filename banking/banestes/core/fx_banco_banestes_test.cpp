/*
 * Exercises the Banestes bank class from end to end: check digits, key and barcode, remittances
 * and returns in both CNAB formats, and the code tables. The tests work on the fixture's boleto
 * `b`, which Preparar puts in a known state; tests that loop over cases call it again, because a
 * case may change the beneficiary. Remittances are compared with reference files, and returns are
 * read from sample files that some cases damage at a given line and position. Refusals are
 * recognised by a piece of their message, so a change of wording can fail a test too.
 */
#include "banking/banestes/core/fx_banco_banestes.h"

#include <gtest/gtest.h>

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
    return testing::ArquivoDeTeste("banestes/core", nome);
}

// Supplies the bank-specific half of the set-up; Titulo, Remessa and LerRetorno come from the base
// fixture.
class Banestes : public testing::TesteDeLeiauteComPagador {
protected:
    Banestes() { Preparar(); }

    // Can be called repeatedly within a test. It doesn't touch LayoutRemessa, so the CNAB 240
    // tests choose that format themselves.
    void Preparar() {
        // The layout is registered before SetTipoCobranca asks for it below.
        RegistrarLayoutBanestes();
        b.ListadeBoletos.Clear();
        // The beneficiary is kept as configured instead of being taken from the file, which is
        // what lets the "outra conta" and "outro cedente" cases disagree with it.
        b.LeCedenteRetorno = false;
        // A fixed clock keeps dates taken from the current time the same on each run, as a
        // comparison with a stored file requires.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBanestes);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // Comes before the agency and account so that the values set below stand; the expected
        // keys are built from that account.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("123"));
        c.SetConta(QStringLiteral("12345678901"));
        c.ContaDigito = QStringLiteral("5");
        c.Modalidade.clear();
        c.ResponEmissao = tbCliEmite;
    }

    // The cast is made on a reference, so a different class behind cobBanestes throws
    // std::bad_cast instead of giving a null pointer.
    TFxBancoBanestes& Banco() { return dynamic_cast<TFxBancoBanestes&>(b.Banco().BancoClass()); }
};

// The expected key has 25 digits: nosso número 12345678, account 12345678901, "4", bank 021 and
// the two check digits 31.
TEST_F(Banestes, DigitosChaveAsbaceECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* digitos;  // of the nosso número, modulus 11 with weights 2 to 13
        const char* chave;
    };
    // The digits can be followed by hand. For 00000002, 2x2 = 4 and 11-4 = 7; then 7x2 + 2x3 = 20,
    // which leaves 9, and 11-9 = 2, so "72". For 12345678 the second sum is 210, which leaves 1,
    // and the resulting 10 is written as 0.
    const Caso casos[] = {
        {"12345678", "90", "1234567812345678901402131"},
        {"00000002", "72", "0000000212345678901402155"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        Preparar();
        TFxTitulo& t = Titulo("11", c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(t), QString::fromUtf8(c.digitos));
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t),
                  QString::fromUtf8(c.nossoNumero) + QChar('-') + QString::fromUtf8(c.digitos));
        // Without a modality the key carries "4" at position 20.
        EXPECT_EQ(Banco().CalcularCampoASBACE(t), QString::fromUtf8(c.chave));
        const QString codigo = b.Banco().MontarCodigoBarras(t);
        ASSERT_EQ(codigo.size(), 44);
        // Bank 021 followed by the currency digit 9.
        EXPECT_EQ(codigo.left(4), QStringLiteral("0219"));
        // Due-date factor 1047 and the value in ten digits, 0000015000 for 150.00. The slice
        // starts at 5 to step over the check digit at index 4.
        EXPECT_EQ(codigo.mid(5, 14), QStringLiteral("10470000015000"));
        EXPECT_EQ(codigo.mid(19), QString::fromUtf8(c.chave));
        // The check digit is calculated over the other 43 digits, so it has to be cut out before
        // the comparison.
        EXPECT_EQ(codigo.mid(4, 1), Banco().CalcularDVCodigoBarras(codigo.left(4) + codigo.mid(5)));
    }
    // ASBACE takes no title. The expected text is the key of the loop's last case, 00000002, split
    // into groups of four.
    EXPECT_EQ(Banco().ASBACE(), QStringLiteral("0000 0002 1234 5678 9014 0215 5"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(b.ListadeBoletos[0]),
              QStringLiteral("123/12345678901"));

    // A key of other than 23 digits, or with a letter, is refused naming the field.
    b.Cedente().Modalidade = QStringLiteral("12");
    // The two-digit modality takes the place of the single "4", which makes the key 24 digits long
    // before its check digits.
    EXPECT_THROW(Banco().CalcularCampoASBACE(b.ListadeBoletos[0]), EFxBoleto);
    b.Cedente().Modalidade.clear();
    // The letter replaces a digit, so the length is still right and the refusal has to come from
    // the character itself.
    b.Cedente().SetConta(QStringLiteral("1234567890A"));
    try {
        b.Banco().MontarCodigoBarras(b.ListadeBoletos[0]);
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("chave ASBACE")));
    }
}

// Two titles cover different ground: t1 has interest, a fine, a protest date, a message and a
// guarantor, while t2 belongs to a company and has a larger value.
TEST_F(Banestes, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("1", "12345678");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("SEU1001");
    t1.CodigoMoraJuros = cjValorDia;
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2;
    t1.SetDataProtesto(Dia(2025, 4, 15));
    t1.Instrucao1 = QStringLiteral("07");
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});

    TFxTitulo& t2 = Titulo("1", "00000002");
    testing::TituloDeEmpresa(t2, Currency::FromInt(12345));  // the fine is 0.2 % of it
    // One character, against the two of t1, so both widths of the instruction field are compared
    // with the file.
    t2.Instrucao1 = QStringLiteral("3");

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "banestes/core", "remessa400.rem"));
}

// Each case spoils one thing in an otherwise valid title, so the expected piece of message points
// to that one cause.
TEST_F(Banestes, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The values are one step beyond what fits: a protest date more than 99 days after an April
    // due date, three characters in a two-position instruction, nine digits in an eight-digit CEP.
    const Caso casos[] = {
        {"banco pré-emite",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoPreEmite; },
         "posições 143 a 149"},
        {"dias de protesto de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 8, 1)); }, "dias de protesto"},
        {"instrução de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao2 = QStringLiteral("123"); }, "instrução 2"},
        {"CEP de nove dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Needed for each case: the first one sets tbBancoPreEmite on the shared beneficiary, and
        // without the reset the later cases would be refused for that instead.
        Preparar();
        TFxTitulo& t = Titulo("1", "12345678");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Banestes, Remessa240ConfereComArquivoDeReferencia) {
    b.LayoutRemessa = c240;
    // Simple (wallet 11), discounted (01) and pledged (13) titles in one batch.
    TFxTitulo& t1 = Titulo("11", "12345678");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("SEU1001");
    t1.SetCodigoMora(QStringLiteral("1"));
    t1.ValorMoraJuros = 0.05;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.PercentualMulta = 2;
    t1.DataMulta = Dia(2025, 4, 11);
    // An explicit protest kind with 10 days, in contrast with t3, where the kind is cnNenhum and
    // only the days are given.
    t1.CodigoNegativacao = cnProtestarCorrido;
    t1.DiasDeProtesto = 10;
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                              QStringLiteral("Juros de R$ 0,05 ao dia")};
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});

    TFxTitulo& t2 = Titulo("01", "00000002");
    testing::TituloDeEmpresa(t2, Currency::FromInt(12345));  // the fine is 0.2 % of it
    t2.EspecieDoc = QStringLiteral("NP");
    t2.TipoDesconto = tdValorFixoAteDataInformada;
    t2.DataMulta = Dia(2025, 4, 21);
    // This title carries a write-off date and no protest days.
    t2.DataBaixa = Dia(2025, 5, 20);

    // No protest kind of its own: the days decide (calendar days, "1").
    TFxTitulo& t3 = Titulo("13", "3");
    t3.NumeroDocumento = QStringLiteral("1003");
    t3.CodigoNegativacao = cnNenhum;
    t3.DiasDeProtesto = 5;

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "banestes/core", "remessa240.rem"));
    // The repeat is deliberate. A total or sequence number left over from the first run, or a
    // title altered by it, would make the second file differ.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "banestes/core", "remessa240.rem"));
}

TEST_F(Banestes, Retorno240LiquidacaoERecusa) {
    b.LayoutRemessa = c240;
    LerRetorno(Fixture("retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    // Raw amounts have four decimal places, so 1485000 is 148.50, which is 2.50 less than the 151
    // paid.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromRaw(1485000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.Sacado.CNPJCPF, QStringLiteral("12345678909"));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The list must hold exactly these two entries, so blank reason positions must not add any,
    // and the leading zeros are kept.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("48")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("NOSSO NUMERO INVALIDO"));
    EXPECT_EQ(recusado.EspecieDoc, QStringLiteral("NP"));

    const QByteArray r240 = Fixture("retorno240.ret");
    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    // Used by the cases whose fault lies in the file and not in the beneficiary.
    auto nada = [](TFxBoleto&) {};
    // Trocar overwrites the text at a line and position, both counted from 1, so the expected
    // message can name the same place.
    const Caso casos[] = {
        {"outra conta", r240, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("1")); },
         "Conta do arquivo inválida."},
        {"outro cedente", r240,
         [](TFxBoleto& b) { b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); },
         "CNPJ\\CPF do arquivo inválido."},
        {"lote que não é de retorno", Trocar(r240, 2, 9, "R"), nada,
         "não é um arquivo de retorno."},
        {"valor danificado numa liquidação", Trocar(r240, 4, 78, "00000000000X5100"), nada,
         "Linha 4, posições 78 a 92"},
        // The beneficiary is compared once the file is read: the damage is named first.
        {"outra conta e valor danificado", Trocar(r240, 4, 78, "00000000000X5100"),
         [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("1")); },
         "Linha 4, posições 78 a 92"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set before the case's own change, and again for each case, so that the reading does not
        // depend on what came earlier.
        b.LayoutRemessa = c240;
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Banestes, Retorno400LiquidacaoERecusa) {
    LerRetorno(Fixture("retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromRaw(1485000));  // paid less the tariff
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 11));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    // On a settlement the reason goes to CodigoLiquidacao and the rejection list stays empty; the
    // refused title below shows the opposite use.
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("01"));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("48")}));
    EXPECT_EQ(
        recusado.DescricaoMotivoRejeicaoComando,
        (QStringList{QStringLiteral("NOSSO NUMERO INVALIDO"), QStringLiteral("CEP INVÁLIDO")}));
    // The configured account survives the reading because LeCedenteRetorno is off.
    EXPECT_EQ(b.Cedente().Conta(), QStringLiteral("12345678901"));
}

TEST_F(Banestes, RetornoRecusadoSemNadaGuardar) {
    const QByteArray r400 = Fixture("retorno400.ret");
    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // Besides the foreign bank and beneficiary, one case differs in the account's check digit
    // alone, and the last puts a letter inside the 13 positions from 254 to 266.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), nada, "banco diferente"},
        {"outro cedente", r400,
         [](TFxBoleto& b) { b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); },
         "CNPJ\\CPF do arquivo inválido"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().ContaDigito = QStringLiteral("6"); },
         "Agencia\\Conta do arquivo inválido"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000001X1000"), nada,
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        // One title is already in the list when the reading is refused, so the case doesn't start
        // from an empty list.
        Titulo("1", "1");
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Banestes, TabelasDeCodigos) {
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(98), toRetornoProtestado);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoProtestado),
              QStringLiteral("98-Instrução de Protesto Processada"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoTarifas),
              QStringLiteral("28-Débito de Tarifas/Custas"));
    // A kind without a code has no text, never the text of code 02.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
    // Asked before the switch to c240 below; the same kind then changes from "12" to "07".
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("12"));
    b.LayoutRemessa = c240;
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("07"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 86),
              QStringLiteral("SEU NÚMERO INVÁLIDO"));
    // 19 is listed without wording and 90 is not listed, so these two checks keep the two fallback
    // texts apart.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 19),
              QStringLiteral("19 - Motivo 19"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 90),
              QStringLiteral("90 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixado, 15),
              QStringLiteral("TITULO EXCLUIDO"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 99),
              QStringLiteral("OUTROS MOTIVOS"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoChequeDevolvido, 1), QString());
}

}  // namespace
}  // namespace banking
