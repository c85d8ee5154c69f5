/*
 * Exercises the Sisprime layout from the printed nosso número to the reading of a return. The
 * fixture sets up a known beneficiary, and the table-driven remittance and return tests set it up
 * again for each row, so no change leaks into the next one. Remittances are compared whole with a
 * reference file and then field by field at fixed positions; returns are read from one sample file
 * and from copies damaged in one place. The code tables are checked by samples, row by row against
 * the shared Bradesco table, and by a digest over their answers.
 */
#include "banking/sisprime/core/fx_banco_sisprime.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/respostas_codigos_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// Starts out prepared for cobBancoSisprime, so a test can create titles at once. A test that needs
// another collection type or a fresh state calls Preparar again.
class Sisprime : public testing::TesteDeLeiauteComPagador {
protected:
    Sisprime() { Preparar(cobBancoSisprime); }

    // Brings the boleto object back to a known state. It also resets the layout to CNAB 400 and
    // turns LeCedenteRetorno off, so a test that wants other values must set them after this call.
    void Preparar(TFxTipoCobranca tipo) {
        // Registered before SetTipoCobranca below, so that the layout is in place when the type is
        // chosen. Calling it again on each preparation does no harm to the tests.
        RegistrarLayoutSisprime();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps the generated file the same from day to day, which the comparison
        // with a stored file needs.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(tipo);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // Comes before the assignments below, which put Sisprime's own branch, account and codes
        // over the general test data.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("4455667");
        c.Convenio = QStringLiteral("4455667");
        // The client issues the boletos by default, so titles send their own number; the row for
        // issue by the bank changes this.
        c.ResponEmissao = tbCliEmite;
    }
};

TEST_F(Sisprime, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* impresso;
    };
    // The digits agree with weights 2 to 7 repeated from the right over wallet and number. "09"
    // with 1 sums 9×7 + 1×2 = 65, remainder 10, digit 1. With 2 the sum is 67, remainder 1; with 7
    // it is 77, remainder 0. "19" with 2 adds 1×2 for the first wallet digit: 69, remainder 3,
    // digit 8.
    const Caso casos[] = {
        {"09", "1", "09/00000000001-1"},
        {"09", "2", "09/00000000002-P"},  // remainder 1
        {"09", "7", "09/00000000007-0"},  // remainder 0
        {"19", "2", "19/00000000002-8"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        Preparar(cobBancoSisprime);
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    // Uniprime Norte do Paraná is the same layout.
    Preparar(cobUniprimeNortePR);
    // The barcode expected below splits into 084, 9, check digit 2, factor 1047, value 0000015000
    // (150.00), branch 1234, wallet 09, number 00000001234, account 1234567 and 0: 44 digits in
    // all.
    TFxTitulo& t = Titulo("09", "1234");
    EXPECT_EQ(Banco().Numero(), 84);
    // 084 9 DV factor value, then branch, wallet, number, account and "0".
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("08492104700000150001234090000000123412345670"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567-8"));
    // The name stays SISPRIME although this title was prepared for cobUniprimeNortePR.
    EXPECT_EQ(Banco().GetLocalPagamento(),
              QStringLiteral("Pagar preferencialmente nas agencias do SISPRIME"));
}

// Compares a whole file, so that a shift in any column shows up. The first title carries a
// percentage fine, interest, a discount, protest and messages; the second has a company as payer,
// a fixed fine and negativation.
TEST_F(Sisprime, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("09", "1234");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.PercentualMulta = 2;
    t1.ValorMoraJuros = 0.05;
    t1.ValorDesconto = Currency::FromInt(3);
    t1.DataDesconto = Dia(2025, 4, 5);
    // Ten calendar days after the due date, which gives the instruction "0110".
    t1.SetDataProtesto(t1.Vencimento() + 10);
    // Five lines are given on purpose: the text of the last one says that it is not sent.
    t1.Mensagem =
        QStringList{QStringLiteral("Não receber após o vencimento"),
                    QStringLiteral("Juros de R$ 0,05 ao dia"), QStringLiteral("Multa de 2%"),
                    QStringLiteral("Protestar em 10 dias"), QStringLiteral("Quinta linha não vai")};
    TFxTitulo& t2 = Titulo("09", "2");
    // The raw amount has four decimals, so this is 12345.00, and a fine of 24.69 is 0.20 % of it.
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed fine of 24.69
    t2.SeuNumero = QStringLiteral("1002");
    t2.EspecieDoc = QStringLiteral(" DS ");
    // The day count selects code 7 when no protest is set, and the date on the next line supplies
    // the 30 days. Both are needed.
    t2.DiasDeNegativacao = 30;
    t2.DataNegativacao = t2.Vencimento() + 30;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "sisprime/core", "remessa400.rem"));
}

TEST_F(Sisprime, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    // For rows that check what an unchanged title sends.
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"protesto em dias corridos",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 10); }, 2, 157, "0110"},
        {"protesto em dias úteis",
         [](TFxBoleto&, TFxTitulo& t) {
             // Eight calendar days with one weekend inside leave 6 weekdays, hence code 02 and
             // days 06.
             t.TipoDiasProtesto = diUteis;
             t.SetDataProtesto(t.Vencimento() + 8);  // Thursday to the next Friday
         },
         2, 157, "0206"},
        {"protesto em 5 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 5); }, 2, 157, "0105"},
        {"protesto em 55 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 55); }, 2, 157, "0155"},
        {"sem protesto nem negativação", nada, 2, 157, "0300"},
        {"instrução 99", [](TFxBoleto&, TFxTitulo& t) { t.Instrucao1 = QStringLiteral("99"); }, 2,
         157, "9900"},
        {"instrução sem código",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao1 = QStringLiteral("05"); }, 2, 157, "0000"},
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2.5; }, 2, 66,
         "20250"},
        // A fixed amount goes as its share of the document: 5.00 on 200.00 is 2.50 %.
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             // In the expected text the leading 2 is followed by the percentage in hundredths,
             // 0250 for 2.50 %, so the fixed and the percentage fine must give the same five
             // characters.
             t.SetValorDocumento(Currency::FromInt(200));
             t.MultaValorFixo = true;
             t.PercentualMulta = 5;
         },
         2, 66, "20250"},
        {"sem multa", nada, 2, 66, "00000"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900CENTRO"},
        {"nome e rua com acentos",
         [](TFxBoleto&, TFxTitulo& t) {
             // Accents are removed and letters raised to capitals. The name is padded to 40
             // positions, so the street starts at 275; reading across the border checks both
             // fields at once.
             t.Sacado.NomeSacado = QStringLiteral("João Ávila");
             t.Sacado.Logradouro = QStringLiteral("Praça São Tomé");
         },
         2, 235, "JOAO AVILA                              PRACA SAO TOME 10 "},
        {"banco emite sem nosso número",
         [](TFxBoleto& b, TFxTitulo& t) {
             // Eleven zeros for the number and one for its digit make the twelve expected from
             // position 71.
             b.Cedente().ResponEmissao = tbBancoEmite;
             t.SetNossoNumero(QString());
         },
         2, 71, "000000000000"},
        {"desconto antes de 2000",
         [](TFxBoleto&, TFxTitulo& t) { t.DataDesconto = Dia(1999, 12, 31); }, 2, 174, "000000"},
        {"espécie com espaços",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral(" DM "); }, 2, 148, "01"},
        {"espécie em minúsculas",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); }, 2, 148, "DM"},
        {"envio por e-mail", [](TFxBoleto&, TFxTitulo& t) { t.CarteiraEnvio = tceBancoEmail; }, 2,
         93, "1"},
        {"mensagem de uma linha",
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Só uma")}; }, 3, 1,
         "2SO UMA  "},
        {"baixa", [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2,
         109, "02"},
        {"cancelar protesto",
         [](TFxBoleto&, TFxTitulo& t) {
             t.OcorrenciaOriginal.Tipo = toRemessaCancelarInstrucaoProtesto;
         },
         2, 109, "19"},
        {"cabeçalho", nada, 1, 27, "00000000000004455667MERCEARIA SAO JOAO LTDA       084SISPRIME"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Prepared again for each row, since rows change the beneficiary as well as the title.
        Preparar(cobBancoSisprime);
        TFxTitulo& t = Titulo("09", "1234");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
    // Without a message a title writes its detail alone: n titles make n + 2 lines.
    Preparar(cobBancoSisprime);
    // Header, two details and trailer make four lines, each ended by CR LF, the last one included.
    Titulo("09", "1");
    Titulo("09", "2");
    EXPECT_EQ(Remessa(1).count("\r\n"), 4);
}

// Each row spoils one value of a title that would otherwise be accepted. The message needs only to
// contain the given part, enough to show that the refusal came from the intended check.
TEST_F(Sisprime, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // Shared by the protest and the negativation rows. The 4 and 56 days used there lie just
    // outside the limits, while CamposDaRemessa400 shows that 5 and 55 are accepted.
    const char* dias =
        "O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias";
    const Caso casos[] = {
        {"protesto em 4 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 4); }, dias},
        {"protesto em 56 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 56); }, dias},
        {"negativação em 60 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The day count only selects code 7; the refusal comes from the 60 days between the
             // two dates.
             t.DiasDeNegativacao = 60;
             t.DataNegativacao = t.Vencimento() + 60;
         },
         dias},
        {"espécie de três letras fora da tabela", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie do documento (posições 148 e 149)"},
        {"código da empresa longo", c400,
         [](TFxBoleto& b, TFxTitulo&) {
             // Twenty-one digits, one more than the field holds.
             b.Cedente().CodigoCedente = QStringLiteral("123456789012345678901");
         },
         "código da empresa"},
        {"carteira com letras", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("X9")); }, "carteira"},
        {"CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {},
         "A remessa CNAB 240 não está disponível para o banco SISPRIME"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(cobBancoSisprime);
        // Set after Preparar, which puts the layout back to CNAB 400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("09", "1234");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

// Reads one sample return with four titles, then the same file under other settings, and finally
// copies with one field replaced, each of which must be refused.
TEST_F(Sisprime, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("sisprime/core", "retorno400.ret");
    // LeCedenteRetorno is off here, so the company code, branch and account in the file have to
    // match the prepared beneficiary.
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 4);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 15);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000001234"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("09"));
    // The figures fit together: a document of 150.00 and 1.00 of interest give the 151.00
    // received. The raw 25000 of the charge below is 2.50, with four decimals.
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // Occurrence 06 with reasons 00, 15: both, with the settlement's texts.
    EXPECT_EQ(pago.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("00"), QStringLiteral("15")}));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("00-Titulo pago com dinheiro"),
                           QStringLiteral("15-Titulo pago com cheque")}));
    // Reason 99 gets the general text "99 - Outros Motivos", with spaces around the dash, unlike
    // the table's own "00-" style.
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // A blank reason reads as "00": it adds nothing after the first.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("99")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Nosso numero invalido"),
                           QStringLiteral("99 - Outros Motivos")}));
    // A "00" in first place is a reason of its own and keeps its text; it is only after the first
    // that it adds nothing.
    const TFxTitulo& confirmado = b.ListadeBoletos[2];
    EXPECT_EQ(confirmado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00-Ocorrencia aceita")});
    // The answer to a protest instruction is a letter rather than a numeric reason: the text
    // explains "D", while the list of codes holds a single blank.
    const TFxTitulo& protesto = b.ListadeBoletos[3];
    EXPECT_EQ(protesto.MotivoRejeicaoComando, QStringList{QStringLiteral(" ")});
    EXPECT_EQ(protesto.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("D - Desprezado")});

    // With LeCedenteRetorno the beneficiary comes from the file, its name from the header.
    Preparar(cobBancoSisprime);
    b.LeCedenteRetorno = true;
    // Name and code are made wrong on purpose, so the values checked below can only have come from
    // the file.
    b.Cedente().Nome = QStringLiteral("outro");
    b.Cedente().CodigoCedente = QStringLiteral("1");
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    // Kept with the zeros of the 20-position field, not in the short form "4455667" that Preparar
    // sets.
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("00000000000004455667"));
    EXPECT_EQ(b.Cedente().ContaDigito, QStringLiteral("8"));
    // A header and a trailer: no titles.
    Preparar(cobBancoSisprime);
    // A record is 400 characters plus CR LF, so 402 bytes from each end are the header and the
    // trailer.
    LerRetorno(r400.left(402) + r400.right(402));
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar puts the text over the given line and position, keeping the record length when the
    // reading positions must not move. The damaged amount fills 254 to 266, 13 characters with an
    // X among the digits; its message must name line and positions.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outra empresa", Trocar(r400, 1, 27, "00000000000009999999"),
         "Código da Empresa do arquivo inválido"},
        {"outra conta", Trocar(r400, 2, 30, "7654321"), "não correspondem"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
        {"motivo não numérico", Trocar(r400, 3, 321, "X9"), "Linha 3, posições 321 a 322"},
        {"ocorrência não numérica", Trocar(r400, 4, 109, "0X"), "Linha 4, posições 109 a 110"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(cobBancoSisprime);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Sisprime, TabelasDeCodigos) {
    struct Caso {
        TFxLayoutRemessa formato;
        int codigo;
        TFxTipoOcorrencia tipo;
        const char* descricao;
    };
    // Code 15 appears under both layouts because its meaning depends on the format. Under CNAB
    // 240, code 20 leads to a text that starts with "46-": the text is looked up by type, not by
    // the code received. Code 77 has no entry of its own and becomes the general occurrence.
    const Caso casos[] = {
        {c400, 15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
        {c240, 15, toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
        {c240, 20, toRetornoRecebimentoInstrucaoSustarProtesto,
         "46-Instrução para Cancelar Protesto Confirmada"},
        {c400, 73, toRetornoConfirmacaoRecebPedidoNegativacao,
         "73-Confirmação Recebimento Pedido de Negativação"},
        {c400, 77, toRetornoOutrasOcorrencias, "Outras Ocorrências"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        b.LayoutRemessa = c.formato;
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(c.codigo), c.tipo);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    for (TFxLayoutRemessa formato : {c400, c240}) {
        b.LayoutRemessa = formato;
        // No two-digit code may leave the user without a text, whether or not the tables list it.
        for (int codigo = 0; codigo < 100; ++codigo) {
            SCOPED_TRACE(codigo);
            EXPECT_FALSE(
                Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
        }
    }
    // The loop above ends on CNAB 240, and the texts below are those of CNAB 400.
    b.LayoutRemessa = c400;
    // A type with no text in this format gives an empty string; the loop above shows that no code
    // from 0 to 99 leads to such a type.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(22), toRemessaTransfCessaoCreditoIDProd10);
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 110),
              QStringLiteral("110-Tarifa reg/pagto Bradesco Expresso"));
    // The text starts with "70-" although the code is 77: the answer is the stored text as it
    // stands, with no number built from the code.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoOcorrenciasDoSacado, 116),
              QStringLiteral("116-Sacado aceita/reconhece o faturamento"));
    // This occurrence falls back to the general text, with the code padded to two digits.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoVencimentoAlterado, 3),
              QStringLiteral("03 - Outros Motivos"));
}

// Sisprime reads Bradesco's reason tables: every row gives the shared text but for its own
// wordings, so a change to the shared table for another bank shows up here.
TEST_F(Sisprime, MotivosSaoOsDoBradescoComOsTextosProprios) {
    // The expected wordings are written out again here rather than taken from the layout's table,
    // so that a change there fails the test.
    struct Proprio {
        TFxTipoOcorrencia tipo;
        int codigo;
        const char* texto;
    };
    const Proprio proprios[] = {
        {toRetornoRegistroConfirmado, 27, "27-Valor/taxa de juros mora inválido"},
        {toRetornoRegistroRecusado, 45, "Nome do pagador nao informado"},
        {toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no banco cedente"},
    };
    const TFxTipoOcorrencia tipos[] = {
        toRetornoAlteracaoOutrosDadosRejeitada,
        toRetornoBaixadoInstAgencia,
        toRetornoBaixadoViaArquivo,
        toRetornoBaixaRejeitada,
        toRetornoComandoRecusado,
        toRetornoDebitoTarifas,
        toRetornoDesagendamentoDebitoAutomatico,
        toRetornoEntradaRejeitaCEPIrregular,
        toRetornoLiquidado,
        toRetornoLiquidadoAposBaixaOuNaoRegistro,
        toRetornoLiquidadoEmCartorio,
        toRetornoOcorrenciasDoSacado,
        toRetornoRegistroConfirmado,
        toRetornoRegistroRecusado,
    };
    for (TFxTipoOcorrencia tipo : tipos) {
        const std::span<const CodigoTexto> tabela = MotivosBradesco400(tipo);
        // An empty table would let the inner loop pass without checking anything.
        ASSERT_FALSE(tabela.empty()) << tipo;
        for (const CodigoTexto& linha : tabela) {
            // This row and the next are worded by Sisprime and checked in the last loop. Reason 27
            // of a confirmed registration needs no skip, being an addition to the shared table.
            if (tipo == toRetornoRegistroRecusado && linha.codigo == 45) {
                continue;
            }
            if (tipo == toRetornoDebitoTarifas && linha.codigo == 13) {
                continue;
            }
            SCOPED_TRACE(linha.texto);
            EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(tipo, linha.codigo),
                      QString::fromUtf8(linha.texto));
        }
    }
    for (const Proprio& p : proprios) {
        SCOPED_TRACE(p.texto);
        EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(p.tipo, p.codigo),
                  QString::fromUtf8(p.texto));
    }
    // The addition stops at 27: the next code still gives the general text.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 28),
              QStringLiteral("28 - Outros Motivos"));
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(Sisprime, RespostasDasTabelasDeCodigos) {
    // A digest shows that some answer changed but not which one; the two tests before it help to
    // find the row. After an intended change to a table the value has to be renewed, for each
    // format affected.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c400),
              "10c81cadda26899ba17fc884e2add9a8dbbc09fa69ccf4db8cf082c9c34b551e");
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240),
              "2876525c97bbadd488101f169669a7375780f7ed1420532031f2aed54fcb0b49");
}

}  // namespace
}  // namespace banking
