/*
 * Checks the Banco Original layout through the slip component: the fields it prints, the CNAB 400
 * remittance it writes, the return it reads and its code tables. A fixture brings the component to
 * one known state, and the table-driven tests repeat that reset before each case applies its
 * change, so cases do not affect one another. Whole remittances are compared with a stored
 * reference, single fields by position, and bad input by the refusal message. Return errors are
 * made by overwriting one field of a good file in memory, so each failure points to one rule.
 */
#include "banking/original/core/fx_banco_original.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_cip400.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

class Original : public testing::TesteDeLeiauteComPagador {
protected:
    Original() { Preparar(); }

    // Called by the constructor and again inside the tests' loops, so it must undo whatever a case
    // may change: titles, remittance format, LeCedenteRetorno and the beneficiary. A new setting
    // altered by a test needs its reset here. The layout is registered first because
    // SetTipoCobranca then selects it.
    void Preparar() {
        RegistrarLayoutOriginal();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps the dates written in the remittance equal to those in the reference
        // file.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoOriginal);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("123456");
        c.Operacao = QStringLiteral("7654321");
        c.ResponEmissao = tbCliEmite;
    }
};

// The digit covers branch, wallet and number: with weights 2 and 1 from the right, 1234, 109 and
// 0000012345 add up to 40, hence digit 0. The leading 12345 in the printed field is branch 1234
// with its digit 5, not the title's number.
TEST_F(Original, DigitoNossoNumeroECodigoDeBarras) {
    TFxTitulo& t = Titulo("109", "12345");
    // Weighted sum a multiple of 10: digit 0.
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("12345/109/0000012345-0"));
    // Reads as bank 212, currency 9, check digit 1, due-date factor 1047, amount 0000015000, then
    // the free field: branch 1234, wallet 109, operation 7654321, number 0000012345 and its digit
    // 0.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("21291104700000150001234109765432100000123450"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("12345/123456"));
    // The operation is zero-filled to its 7 positions; a longer one is refused.
    b.Cedente().Operacao = QStringLiteral("654321");
    // Index 26 is zero-based: 19 characters up to the amount, 4 of branch and 3 of wallet come
    // before the operation.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t).mid(26, 7), QStringLiteral("0654321"));
    b.Cedente().Operacao = QStringLiteral("87654321");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
    // Back to a valid operation, or the next refusal could come from its length instead of the
    // missing number.
    b.Cedente().Operacao = QStringLiteral("7654321");
    // A number of zero counts as not informed. The exception is caught by hand so that its exact
    // text can be compared; ADD_FAILURE runs when nothing is thrown.
    TFxTitulo& sem = Titulo("109", "0");
    try {
        b.Banco().MontarCodigoBarras(sem);
        ADD_FAILURE() << "a slip without nosso número";
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Banco ORIGINAL:: Nosso Número não Informado"));
    }
}

// The two titles take different paths through the detail: the first has a percentage fine, a
// protest date and informative lines, which add a record "2"; the second has a company as payer, a
// fixed fine and a species in lower case.
TEST_F(Original, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("109", "12345");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.PercentualMulta = 2;
    t1.ValorMoraJuros = 0.05;
    // With the day count left at 0, the days to protest come from the distance between the two
    // dates.
    t1.SetDataProtesto(t1.Vencimento() + 5);
    t1.DiasDeProtesto = 0;
    t1.Informativo = QStringList{QStringLiteral("Não receber após o vencimento"),
                                 QStringLiteral("Juros de R$ 0,05 ao dia")};
    TFxTitulo& t2 = Titulo("109", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed fine of 24.69
    t2.SeuNumero = QStringLiteral("1002");
    t2.EspecieDoc = QStringLiteral("dm");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "original/core", "remessa400.rem"));
}

TEST_F(Original, CamposDaRemessa400) {
    // One field check: preparar changes the component or the title, and esperado is the text that
    // must then start at the 1-based position pos of the detail.
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // The fine block at 90 starts with code 2 for a percentage and 1 for an amount, and is zero
    // throughout without a fine. At 108 the issuer changes just the first character, D or 1.
    // Species are matched by case, so "dm" falls to 99, and a masked CEP is reduced to digits and
    // zero-filled to eight.
    const Caso casos[] = {
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 90,
         "2000000000020001"},
        // A fixed fine goes as an amount under code "1".
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             // With this flag set, PercentualMulta holds money: 5 means 5.00, not 5%.
             t.MultaValorFixo = true;
             t.PercentualMulta = 5;
         },
         90, "1000000000050001"},
        {"sem multa", nada, 90, "0000000000000000"},
        {"protesto pela data",
         [](TFxBoleto&, TFxTitulo& t) {
             // Five days after the due date gives "05" at 392, and the 0 after it belongs to the
             // next position.
             t.SetDataProtesto(t.Vencimento() + 5);
             t.DiasDeProtesto = 0;
         },
         392, "050"},
        {"sem protesto: instrução 10", nada, 157, "1000"},
        {"cedente emite", nada, 108, "D01"},
        {"banco emite", [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; },
         108, "101"},
        {"espécie em minúsculas",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); }, 148, "99"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 327,
         "06029900"},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 235,
         "JOAO AVILA "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("109", "12345");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(2), 400, c.pos, c.esperado));
    }
    // Without informative lines a title writes its detail alone.
    Preparar();
    Titulo("109", "1");
    // Three line ends: header, detail and trailer. An informative record would make them four.
    EXPECT_EQ(Remessa(1).count("\r\n"), 3);
}

TEST_F(Original, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // 120 days do not fit the two digits at 392; a write-off is refused because the remittance
    // takes entries alone; the operation has the same limit of 7 digits as in the barcode.
    const Caso casos[] = {
        {"protesto em 120 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"baixa", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; },
         "não aceita a ocorrência de remessa"},
        {"operação longa", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Operacao = QStringLiteral("87654321"); },
         "operação"},
        {"CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {},
         "A remessa CNAB 240 não está disponível para o banco Original"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which puts the format back to CNAB 400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("109", "12345");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Original, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("original/core", "retorno400.ret");
    // A name unlike the one in the file, so that an overwrite would show.
    b.Cedente().Nome = QStringLiteral("Nome configurado");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    // Without LeCedenteRetorno the beneficiary stays as configured.
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Nome configurado"));
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000012345"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.CaracTitulo, tcSimples);
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    const TFxTitulo& baixa = b.ListadeBoletos[1];
    EXPECT_EQ(baixa.OcorrenciaOriginal.Tipo, toRetornoBaixaRejeitada);
    // Codes and descriptions run in parallel. "AA" is not in the reason table for this occurrence,
    // so it keeps its code and gets the generic text.
    EXPECT_EQ(baixa.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("06"), QStringLiteral("AA")}));
    EXPECT_EQ(baixa.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("06 - Solicitação de baixa para título não registrado "
                                          "no sistema"),
                           QStringLiteral("AA - Outros motivos")}));
    const TFxTitulo& protesto = b.ListadeBoletos[2];
    EXPECT_EQ(protesto.OcorrenciaOriginal.Tipo, toRetornoRecebimentoInstrucaoProtestar);

    // With LeCedenteRetorno the beneficiary comes from the file.
    Preparar();
    // Must follow Preparar, which turns the option off and also empties the list of the first
    // reading.
    b.LeCedenteRetorno = true;
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outra empresa", Trocar(r400, 2, 18, "090999997654321"),
         "Código da Empresa do arquivo inválido"},
        {"outro CNPJ", Trocar(r400, 2, 4, "11444777000161"), "do arquivo não corresponde"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
        {"característica não numérica", Trocar(r400, 3, 108, "X"), "Linha 3, posições 108 a 108"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

// The shared occurrence table but for the bank's text of 20.
TEST_F(Original, OcorrenciasDaTabelaCompartilhada) {
    // Walks the shared table in both directions, code to type and type to text, so a row added
    // there is checked here too.
    for (const OcorrenciaCip400& o : OcorrenciasCip400()) {
        SCOPED_TRACE(o.codigo);
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(o.codigo), o.tipo);
        const QString texto = o.codigo == 20 ? QStringLiteral("20 - Motivo 20") : o.texto;
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(o.tipo), texto);
    }
}

TEST_F(Original, TabelasDeCodigos) {
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
    // Code 11 has no type of its own and falls to the generic one, whose text carries no number.
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(11), toRetornoOutrasOcorrencias);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias),
              QStringLiteral("Outras ocorrências"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado),
              QStringLiteral("02–Entrada Confirmada"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    // Covers each two-digit code: whatever type a code leads to must have a text, so no title read
    // from a return shows a blank occurrence.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("25")),
              QStringLiteral("25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"));
    // An unlisted reason keeps its code before the generic text, while an occurrence without a
    // reason table, such as the settlement below, gives an empty string.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("23")),
              QStringLiteral("23 - Outros motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("AB")),
              QStringLiteral("AB - Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"));
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, QStringLiteral("JT")),
        QStringLiteral("JT - Título possui Agenda de Protesto/Devolução"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("01")),
              QString());
}

}  // namespace
}  // namespace banking
