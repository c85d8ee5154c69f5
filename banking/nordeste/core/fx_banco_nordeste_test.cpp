/*
 * These tests drive the layout through the public boleto object: they set up a known beneficiary,
 * add titles, and compare what is printed, generated or read with fixed values. The remittance is
 * checked as a whole against a reference file, then column by column for the cases that file does
 * not hold. Returns start from one stored file, which is read as it is or with a few columns
 * altered. The boleto is shared state, so a test that tries several cases restores it by calling
 * Preparar before each one. The last tests hold the code tables still, by named answers and by a
 * digest.
 */
#include "banking/nordeste/core/fx_banco_nordeste.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/respostas_codigos_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("nordeste/core", nome);
}

class Nordeste : public testing::TesteDeLeiauteComPagador {
protected:
    Nordeste() { Preparar(); }

    // It may be called as often as needed. The titles are cleared, so a title reference obtained
    // earlier must not be used after it. The layout is registered before the bank type is chosen,
    // and the kind of person is set before the test beneficiary is filled in, since the document
    // is validated by that kind.
    void Preparar() {
        RegistrarLayoutNordeste();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // The header carries the current date; a fixed clock keeps the generated file equal to the
        // stored one on whatever day the test runs.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoDoNordeste);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        // A simple title issued by the client gives wallet 4 in column 108; the cases on that
        // column change these two settings.
        c.CaracTitulo = tcSimples;
        c.ResponEmissao = tbCliEmite;
    }
};

TEST_F(Nordeste, NossoNumeroCarteiraECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* impresso;  // digit: modulus 11, weights 2 to 8 over the 7 digits
    };
    // For 1234567 the weighted sum is 14 + 18 + 20 + 20 + 18 + 14 + 8 = 112. The remainder by 11
    // is 2, so the digit is 9. The first digit takes weight 8, which makes this case cover the
    // full run of weights.
    const Caso casos[] = {{"123", "0000123-6"}, {"0000002", "0000002-7"}, {"1234567", "1234567-9"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        Preparar();
        TFxTitulo& t = Titulo("01", c.nossoNumero);
        EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    TFxTitulo& t = Titulo("01", "123");
    // Read in pieces: 0049, general digit 4, factor 1047, amount 0000015000, branch 1234, account
    // 0012345, digit 6, nosso número 0000123, digit 6, operation 21 and 000.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("00494104700000150001234001234560000123621000"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234 / 0012345-6"));
    // Wallet 09 is in no group and has to come back unchanged.
    const struct {
        const char* carteira;
        const char* operacao;
    } carteiras[] = {{"01", "21"}, {"02", "41"}, {"04", "21"}, {"05", "41"},
                     {"06", "31"}, {"I", "51"},  {"09", "09"}};
    for (const auto& c : carteiras) {
        EXPECT_EQ(TFxBancoNordeste::CarteiraToTipoOperacao(QString::fromUtf8(c.carteira)),
                  QString::fromUtf8(c.operacao));
    }
    t.SetCarteira(QStringLiteral("05"));
    EXPECT_EQ(Banco().MontarCampoCarteira(t), QStringLiteral("41"));
}

// The two titles differ in payer, species, fine and instructions, so the reference file covers
// both a rate and a fixed fine. Comparing the complete file also guards the columns that no other
// test names.
TEST_F(Nordeste, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("01", "123");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("SEU1001");
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2.5;  // whole part: 02
    t1.DiasDeProtesto = 5;
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};

    TFxTitulo& t2 = Titulo("02", "2");
    testing::TituloDeEmpresa(t2, Currency::FromInt(200));
    t2.PercentualMulta = 10;  // fixed 10.00 on 200.00: 05
    t2.EspecieDoc = QStringLiteral("DS");
    t2.Instrucao1 = QStringLiteral("06");

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "nordeste/core", "remessa400.rem"));
}

TEST_F(Nordeste, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // Each case spoils one thing in a title that is otherwise valid, and the expected text names
    // the field. A refusal for some other reason therefore fails the test.
    const Caso casos[] = {
        {"dias de protesto acima de 99", [](TFxBoleto&, TFxTitulo& t) { t.DiasDeProtesto = 120; },
         "dias de protesto"},
        {"espécie sem código (RC)",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("RC"); },
         "espécie do título (posições 148 a 149)"},
        {"instrução de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao1 = QStringLiteral("123"); }, "instrução 1"},
        {"CEP de nove dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"remessa CNAB 240", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c240; },
         "CNAB 240 não está disponível para o banco Banco do Nordeste"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The CNAB 240 case changes the boleto itself and not the title, so the format has to be
        // restored here before the next case.
        Preparar();
        TFxTitulo& t = Titulo("01", "123");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    // A nosso número above 7 digits is refused by the title.
    Preparar();
    // This case stays out of the loop because the exception comes while the title is being
    // created, before a remittance exists.
    EXPECT_THROW(Titulo("01", "12345678"), EFxBoleto);
}

TEST_F(Nordeste, Remessa400CamposDoDetalhe) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    // The positions count from 1, as in the layout's field lists. The first case changes nothing
    // and shows the default for the instructions.
    const Caso casos[] = {
        {"sem instruções", [](TFxBoleto&, TFxTitulo&) {}, 157, "0000"},
        {"uma instrução", [](TFxBoleto&, TFxTitulo& t) { t.Instrucao2 = QStringLiteral("7"); }, 157,
         "0007"},
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             // The value is now an amount: 4.50 over the document of 150.00 is 3 %, written as 03.
             t.MultaValorFixo = true;
             t.PercentualMulta = 4.5;  // 3 % of 150.00
         },
         32, "03"},
        {"banco emite, vinculada",
         [](TFxBoleto& b, TFxTitulo&) {
             // The two settings work together: a linked title issued by the client would give 5
             // instead of 2.
             b.Cedente().ResponEmissao = tbBancoEmite;
             b.Cedente().CaracTitulo = tcVinculada;
         },
         108, "2"},
        {"outra característica",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().CaracTitulo = tcCaucionada; }, 108, "I"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 327,
         "06029900"},
        {"textos com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Conceição Ávila"); },
         235, "CONCEICAO AVILA"},
        {"pagador sem tipo", [](TFxBoleto&, TFxTitulo& t) { t.Sacado.TipoPessoa = pOutras; }, 219,
         "99"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("01", "123");
        c.preparar(b, t);
        // Record 2 is the detail, as the header is record 1.
        const QString linha = Linha(2);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
}

TEST_F(Nordeste, Retorno400LiquidacaoERejeicao) {
    LerRetorno(Fixture("retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000123"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The amount received is the 150 of the document plus the 1.00 of interest checked below.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // The credit date's digits in 296-301 are not rejection flags.
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // Reasons 1, 17 and 42 are flags in columns 280, 296 and 321. Column 296 is also where a
    // settlement's credit date begins, so reason 17 shows that those columns are skipped for
    // settlements and still read for a rejection.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("01"), QStringLiteral("17"), QStringLiteral("42")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("01-Falta valor do IOC."),
                           QStringLiteral("17-Falta Valor do Título."),
                           QStringLiteral("42-Título Inexistente.")}));
    EXPECT_EQ(recusado.DataCredito, 0);
    // Without LeCedenteRetorno the beneficiary stays as it was.
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Mercearia São João Ltda"));

    // With it, the file's beneficiary replaces it (kind 02: a company).
    Preparar();
    // The flag has to be set after Preparar, which turns it off.
    b.LeCedenteRetorno = true;
    // Starting from the wrong kind proves that the reading changes it. It also tests the order,
    // since the company's CNPJ has to be validated under the new kind.
    b.Cedente().SetTipoInscricao(pFisica);
    LerRetorno(Fixture("retorno400.ret"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    EXPECT_EQ(b.Cedente().TipoInscricao(), pJuridica);
    EXPECT_EQ(b.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
}

TEST_F(Nordeste, RetornoRecusadoSemNadaGuardar) {
    const QByteArray r400 = Fixture("retorno400.ret");
    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    // The cases that alter the file need no change in the boleto; the two on the beneficiary do
    // the opposite and keep the file intact.
    auto nada = [](TFxBoleto&) {};
    // Two sources of refusal are covered: a file that belongs to another bank, document or
    // account, and a settlement with an unreadable character. For the latter the message has to
    // give the line and the columns, so the user can find the damage.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), nada, "banco diferente"},
        {"outro cedente", r400,
         [](TFxBoleto& b) { b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); },
         "não corresponde aos dados do Cedente"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("54321")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000001X1000"), nada,
         "Linha 2, posições 254 a 266"},
        {"data de crédito danificada", Trocar(r400, 2, 296, "1404X5"), nada,
         "Linha 2, posições 296 a 301"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Nordeste, TabelasDeCodigos) {
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(51), toRetornoRegistroRecusado);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(3), toRetornoOutrasOcorrencias);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoAlteracaoUsoCedente),
              QStringLiteral("04-Alteraçao"));
    // Codes without a row pass through the general kind, which must have a text too; a blank
    // description would leave the user with no explanation.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // A kind outside the table has no text, never "02-Entrada Confirmada".
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
    // The code falls back on 02 where the description stays empty; the two answers differ on
    // purpose in these checks, so neither should be derived from the other.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoChequeDevolvido), QStringLiteral("02"));
    EXPECT_EQ(TFxBancoNordeste::MotivoRejeicaoColuna(356),
              QStringLiteral("77-Dias vencidos superior ao prazo de devolução."));
    // Column 281 stands for reason 2, which has no wording, and 357 is the first column past the
    // range.
    EXPECT_EQ(TFxBancoNordeste::MotivoRejeicaoColuna(281), QStringLiteral("02 - Motivo 02"));
    EXPECT_EQ(TFxBancoNordeste::MotivoRejeicaoColuna(357), QString());
    // The same method answers by kind: reason 45 is looked up for a refused entry and reason 48
    // for an irregular postal code.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 45),
              QStringLiteral("Nome cedente nao informado"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoEntradaRejeitaCEPIrregular, 48),
              QStringLiteral("48-CEP invalido"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(31), toRemessaOutrasOcorrencias);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaProtestar), QStringLiteral("09"));
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(Nordeste, RespostasDasTabelasDeCodigos) {
    const std::string digesto = testing::DigestoDasRespostasDeCodigos(b, c400);
    // A digest tells that some answer changed but not which one; the named checks in
    // TabelasDeCodigos help to find it. Replace the value once the changed answer is known and
    // wanted for this bank.
    EXPECT_EQ(digesto, "2e49297cf21b3fe822facb45bdd35a203e4b263e3d0b35b709388cbe0e3e7f18");
    // The tables answer alike in both formats.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240), digesto);
}

}  // namespace
}  // namespace banking
