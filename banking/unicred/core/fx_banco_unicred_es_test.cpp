/*
 * Drives the Unicred ES layout through the bank object, in both directions. Remittances are
 * compared whole with reference files and then field by field, by record and column; returns are
 * read from fixtures, and altered copies or settings must be refused with a given message. The
 * tests share the boleto b of the fixture, so Preparar has to run before each case of a table to
 * undo what the case before it changed. LayoutRemessa must be set before titles are filled in or
 * records written, since both depend on it. The last test checks the code tables, including codes
 * that have no text of their own.
 */
#include "banking/unicred/core/fx_banco_unicred_es.h"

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

// Gives the raw bytes of a file, so that Trocar can overwrite a few columns of a good return and
// leave the rest as it was.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("unicred/core", nome);
}

// Holds the beneficiary and the titles for the tests below. The expected columns and reference
// files depend on these values, so changing one here means working out the expectations again.
class UnicredES : public testing::TesteDeLeiauteComPagador {
protected:
    UnicredES() { Preparar(); }

    // Puts back what the cases alter: the title list, the layout, the batch version and the
    // beneficiary's state, account and code. The layout is registered before SetTipoCobranca
    // selects it, and the batch version is set after that, because BancoClass must already be the
    // Unicred ES one.
    void Preparar() {
        RegistrarLayoutUnicredES();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LerNossoNumeroCompleto = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps the generation date and time in the headers constant; with the real
        // one the comparison with the reference files would fail on every run.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobUnicredES);
        // Some cases switch to 944, so the usual 44 has to be restored here.
        b.Banco().BancoClass().SetLayoutVersaoLote(44);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // Comes before the assignments below, so that agency, account and code end with the values
        // this layout's expectations use.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345678"));
        c.ContaDigito = QStringLiteral("9");
        c.CodigoCedente = QStringLiteral("12345");
        // Any state but SC keeps the document number left-aligned in segment P; the one case about
        // SC changes it for itself.
        c.UF = QStringLiteral("ES");
        c.ResponEmissao = tbCliEmite;
    }

    // Fills in two titles, or three with terceiro. LayoutRemessa must already be set, because the
    // fine of the second title depends on it.
    void Titulos(bool terceiro) {
        // The fullest title: daily interest with its date, a 2 % fine, protest after 10 days and a
        // guarantor with a CPF.
        TFxTitulo& t1 = Titulo("21", "1");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("SEU1001");
        t1.CodigoMoraJuros = cjValorDia;
        t1.ValorMoraJuros = 0.05;
        t1.DataMoraJuros = Dia(2025, 4, 11);
        t1.PercentualMulta = 2;
        t1.CodigoMulta = cmPercentual;
        t1.CodigoNegativacao = cnProtestarCorrido;
        t1.SetDataProtesto(Dia(2025, 4, 20));
        t1.DiasDeProtesto = 10;
        testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Osasco", "SP", "06029-900"});

        // 2 % of 100.99 is 2.0198: sent truncated, 2.01.
        TFxTitulo& t2 = Titulo("21", "2");
        // Currency counts in ten-thousandths, so 1009900 is 100.99.
        testing::TituloDeEmpresa(t2, Currency::FromRaw(1009900));
        t2.MultaValorFixo = false;
        // In CNAB 240 the second title has no fine and so goes without segment R. The reference
        // file then covers both shapes: with three titles the segments are P, Q, R, then P, Q,
        // then P, Q, R, eight detail records numbered without a gap.
        t2.PercentualMulta = b.LayoutRemessa == c400 ? 2 : 0;
        t2.CodigoMulta = cmValorFixo;
        t2.CodigoDesconto = cdValorFixo;
        t2.CaracTitulo = tcCaucionada;

        if (terceiro) {
            TFxTitulo& t3 = Titulo("21", "3");
            t3.NumeroDocumento = QStringLiteral("123456789012");
            // With this flag set, PercentualMulta holds an amount: 7.5 means 7.50 and not 7.5 %.
            t3.MultaValorFixo = true;
            t3.PercentualMulta = 7.5;
        }
    }
};

TEST_F(UnicredES, NossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* impresso;  // modulus 11, weights 2 to 9, over the number alone
    };
    // The rightmost digit has weight 2. Number 1 gives 1 x 2 = 2 and 11 - 2 = 9; number 2 gives 4,
    // so 7; number 3 gives 6, so 5. The wallet 21 takes no part, unlike in the RS layout.
    const Caso casos[] = {{"1", "0000000001-9"}, {"2", "0000000002-7"}, {"3", "0000000003-5"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        Preparar();
        EXPECT_EQ(b.Banco().MontarCampoNossoNumero(Titulo("21", c.nossoNumero)),
                  QString::fromUtf8(c.impresso));
    }
    Preparar();
    // The expected code reads 136 (bank), 9 (currency), 4 (check digit), 1047 (due-date factor)
    // and 0000015000 (150.00). The free field follows: agency 1234, account with digit 0123456789,
    // number 0000000001 and its digit 9. That makes 44 digits.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(Titulo("21", "1")),
              QStringLiteral("13694104700000150001234012345678900000000019"));
}

TEST_F(UnicredES, Remessa400ConfereComArquivoDeReferencia) {
    Titulos(false);
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "unicred/core", "es_remessa400.rem"));
    // The fine code is worked out where it is written: the title keeps its own.
    EXPECT_EQ(b.ListadeBoletos[1].CodigoMulta, cmValorFixo);
    // The first title is changed after the comparison with the reference file, and Linha then
    // works from the changed title.
    TFxTitulo& fixa = b.ListadeBoletos[0];
    fixa.CodigoMulta = cmPercentual;
    fixa.MultaValorFixo = true;
    fixa.PercentualMulta = 12.34;
    EXPECT_EQ(Linha(2).mid(93, 11), QStringLiteral("10000001234"));
    EXPECT_EQ(fixa.CodigoMulta, cmPercentual);
}

TEST_F(UnicredES, Remessa240ConfereComArquivoDeReferencia) {
    // Set before Titulos, which gives the second title a zero fine only when the layout is not
    // CNAB 400.
    b.LayoutRemessa = c240;
    Titulos(true);
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "unicred/core", "es_remessa240.rem"));
    // Writing the same titles again must give the same file. This fails if the record counters are
    // not restarted by the header or if the first pass leaves a change in a title or in the
    // beneficiary.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "unicred/core", "es_remessa240.rem"));
}

TEST_F(UnicredES, CamposDasRemessas) {
    // The function changes one title or the boleto; linha is the record within the file and pos
    // the column, both counted from 1 as in the bank's layouts.
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    const Caso casos[] = {
        {"sem multa", c400, [](TFxBoleto&, TFxTitulo&) {}, 2, 94, "30000000000"},
        {"juros isentos com valor", c400, [](TFxBoleto&, TFxTitulo& t) { t.ValorMoraJuros = 0.5; },
         2, 105, "5"},
        {"juros ao dia", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The same amount as in the case before, now with a code: "1" is sent where the title
             // without a code gave "5".
             t.ValorMoraJuros = 0.5;
             t.CodigoMoraJuros = cjValorDia;
         },
         2, 105, "1"},
        {"abatimento só na concessão", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.ValorAbatimento = Currency::FromInt(5); }, 2, 206,
         "0000000000000"},
        {"concessão de abatimento", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The rebate is written only with the instruction that grants it, here 5.00 as
             // 0000000000500. The case before has the same rebate under the ordinary instruction
             // and expects zeros.
             t.ValorAbatimento = Currency::FromInt(5);
             t.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
         },
         2, 206, "0000000000500"},
        {"protesto sem dias", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // CNAB 400 turns a protest without days into "300", no protest. CNAB 240 refuses the
             // same title, as RemessaEntradaInvalida shows.
             t.CodigoNegativacao = cnProtestarCorrido;
             t.SetDataProtesto(Dia(2025, 4, 20));
             t.DiasDeProtesto = 0;
         },
         2, 158, "300"},
        {"espécie CC caucionada", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The species CC outweighs the pledge: the title is marked as pledged and still goes
             // as "N".
             t.EspecieDoc = QStringLiteral("CC");
             t.CaracTitulo = tcCaucionada;
         },
         2, 107, "N"},
        {"CEP com máscara", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 2, 327,
         "06029900"},
        {"textos com acentos", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Bairro = QStringLiteral("Jardim Itália"); }, 4,
         114, "JARDIM ITALIA"},
        {"documento de beneficiário de SC", c240,
         [](TFxBoleto& b, TFxTitulo& t) {
             // The number is cut to its first 10 characters, 1234567890, and moved right behind
             // five blanks to fill 15 columns. The next case sends the same 12 characters outside
             // SC, where they go whole and left-aligned.
             b.Cedente().UF = QStringLiteral("SC");
             t.NumeroDocumento = QStringLiteral("123456789012");
         },
         3, 63, "     1234567890"},
        {"documento fora de SC", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.NumeroDocumento = QStringLiteral("123456789012"); }, 3,
         63, "123456789012   "},
        {"não protestar ignora os dias", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.DiasDeProtesto = 9; }, 3, 221, "300"},
        {"juros isentos em 240", c240, [](TFxBoleto&, TFxTitulo& t) { t.ValorMoraJuros = 0.5; }, 3,
         118, "5000000000000000000000000"},
        {"multa sem data: dia seguinte", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The 24 expected characters join three fields: code 2, the date 11042025, which is
             // the day after the due date, and 2.00 in 15 digits.
             t.PercentualMulta = 2;
             t.CodigoMulta = cmPercentual;
         },
         5, 66, "211042025000000000000200"},
        {"multa com data", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.PercentualMulta = 2;
             t.CodigoMulta = cmPercentual;
             // A date on the title takes the place of the day after the due date. The nine
             // characters cover only code and date, since the amount is checked in the case above.
             t.DataMulta = Dia(2025, 4, 18);
         },
         5, 66, "218042025"},
        {"versão 944", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Banco().BancoClass().SetLayoutVersaoLote(944); }, 1, 103,
         "UNICRED                       "},
        {"versão 944 no lote", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Banco().BancoClass().SetLayoutVersaoLote(944); }, 2, 14,
         "044"},
        {"versão 944 no CNAB 400", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Banco().BancoClass().SetLayoutVersaoLote(944); }, 1, 80,
         "UNICRED        "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order matters: everything is reset, then the format is chosen, then the title is
        // created, and only then does the case change it, so that its values are the last ones
        // set.
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("21", "1");
        c.preparar(b, t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(
            testing::CampoNaPosicao(linha, c.formato == c240 ? 240 : 400, c.pos, c.esperado));
    }
    // The last case left the batch version at 944, so this also shows that the short name goes
    // only into the headers and does not change the name of the bank.
    EXPECT_EQ(Banco().Nome(), QStringLiteral("UNICRED DO BRASIL"));
}

// Each case is valid but for one value, and the message must name that value. All run in CNAB 240,
// where missing days are an error.
TEST_F(UnicredES, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"protesto sem dias",
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoNegativacao = cnProtestarUteis;
             t.DiasDeProtesto = 0;
         },
         "Informar a propriedade DiasDeProtesto !"},
        {"negativação sem dias",
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoNegativacao = cnNegativar;
             t.DiasDeNegativacao = 0;
         },
         "Informar a propriedade DiasDeNegativacao !"},
        {"dias de protesto de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoNegativacao = cnProtestarCorrido;
             // 120 does not fit the two digits of the field. It has to be refused, because a
             // shortened number would order the protest on another day.
             t.DiasDeProtesto = 120;
         },
         "dias de protesto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c240;
        TFxTitulo& t = Titulo("21", "1");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(UnicredES, Retorno400ComComplementosEOrigem) {
    Titulo("21", "1");
    // The key is taken while the list still holds the title entered here; after the reading, index
    // 0 is the first title of the file.
    const QString chave = Banco().ChaveNossoNumero(b.ListadeBoletos[0]);
    LerRetorno(Fixture("es_retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 7);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The return gives the number with 17 digits and the title entered above has 10. Both must
    // yield the same key, or a returned title could not be matched with the one that was sent.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000000000001"));
    EXPECT_EQ(Banco().ChaveNossoNumero(pago), chave);
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    // 1485000 is 148.50 and 25000 below is 2.50: the 151.00 paid less the charge gives the amount
    // received.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromRaw(1485000));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU1001"));
    // The complement is split into codes of two characters. Repeated "00" codes are kept and
    // letter codes stay text, so the list of descriptions below matches this one index by index.
    EXPECT_EQ(pago.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("01"),
                           QStringLiteral("A5")}));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("00 - Sem Complemento a informar"),
                           QStringLiteral("00 - Sem Complemento a informar"),
                           QStringLiteral("01 - Código do Banco Inválido"),
                           QStringLiteral("A5 - Título Liquidado")}));
    // The origin instruction 02 makes the title a remittance kind, whatever 109-110 hold.
    const TFxTitulo& baixa = b.ListadeBoletos[1];
    EXPECT_EQ(baixa.OcorrenciaOriginal.Tipo, toRemessaBaixar);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(baixa.OcorrenciaOriginal.Tipo),
              QStringLiteral("02-Pedido de Baixa"));
    // Reading ends: new titles take 10 digits again.
    EXPECT_THROW(Titulo("21", "12345678901"), EFxBoleto);

    const QByteArray r400 = Fixture("es_retorno400.ret");
    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // Either the file is altered or the beneficiary is, never both, so each message can come only
    // from the check it names. Trocar takes the line and the first column to overwrite, both
    // counted from 1.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "091"), nada, "banco diferente"},
        {"outro cedente", r400,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("54321"); },
         "Código da Empresa do arquivo inválido"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("1")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000001X1000"), nada,
         "Linha 2, posições 254 a 266"},
        {"data danificada numa liquidação", Trocar(r400, 2, 111, "11X425"), nada,
         "Linha 2, posições 111 a 116"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // Reading works with longer numbers than the remittance does. After a refusal the width
        // must be back at 10 digits, as it is after a successful reading.
        EXPECT_EQ(Titulo("21", "1").NossoNumero(), QStringLiteral("0000000001"));
    }
}

TEST_F(UnicredES, Retorno240ComCanalDeLiquidacao) {
    b.LayoutRemessa = c240;
    LerRetorno(Fixture("es_retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // Segment T yields 19 digits here, against 17 in CNAB 400; the padding depends on the width of
    // the field that is read.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000000000000001"));
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), QStringLiteral("1001"));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("1001"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    // The channel code is kept as text, and its description repeats the code before the name.
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("333"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("333 Pix"));
    EXPECT_EQ(pago.ValorOutrasDespesas, Currency());
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    const TFxTitulo& rejeitado = b.ListadeBoletos[1];
    EXPECT_EQ(rejeitado.OcorrenciaOriginal.Tipo, toRetornoInstrucaoRejeitada);
    EXPECT_EQ(rejeitado.MotivoRejeicaoComando, QStringList{QStringLiteral("08")});
    EXPECT_EQ(rejeitado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("08 - Nosso Número Inválido")});
    // The number width is back at 10 digits once the reading has ended.
    EXPECT_EQ(Titulo("21", "1").NossoNumero(), QStringLiteral("0000000001"));

    const QByteArray r240 = Fixture("es_retorno240.ret");
    EXPECT_TRUE(testing::RetornoRecusado(b, Trocar(r240, 4, 78, "00000000000X5100"),
                                         "Linha 4, posições 78 a 92"));
    // The file is intact this time and only the beneficiary's CNPJ differs, so the refusal comes
    // from the comparison with the beneficiary.
    b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_TRUE(testing::RetornoRecusado(b, r240, "não corresponde aos dados do Cedente"));
}

TEST_F(UnicredES, TabelasDeCodigos) {
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
    // Each code from 0 to 99 must lead to a type that has a text, in the return table and in the
    // remittance table alike, so a code the tables do not list still shows something to the user.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
        EXPECT_FALSE(Banco()
                         .TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipoRemessa(codigo))
                         .isEmpty());
    }
    // Leading zeros do not matter for a numeric code: "001" finds the text of 01. A letter code
    // such as "E10" is looked up as it stands.
    EXPECT_EQ(TFxBancoUnicredES::CodComplementoMovimento(QStringLiteral("001")),
              QStringLiteral("01 - Código do Banco Inválido"));
    EXPECT_EQ(TFxBancoUnicredES::CodComplementoMovimento(QStringLiteral("E10")),
              QStringLiteral("E10 – Instrução \"09 – Protestar\", usada erroneamente para título a "
                             "vencer ou ainda dentro do período de Carência de \"1 dia\" do "
                             "vencimento, referente a liquidação por Compensação"));
    EXPECT_EQ(TFxBancoUnicredES::CodComplementoMovimento(QStringLiteral("02")),
              QStringLiteral("02 - Motivo 02"));
    EXPECT_EQ(TFxBancoUnicredES::CodigoLiquidacaoDescricao(162), QStringLiteral("162 ATM"));
    EXPECT_EQ(TFxBancoUnicredES::CodigoLiquidacaoDescricao(999), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 26),
              QStringLiteral("26 – Protesto automático"));
    // A reason without an entry gives one fixed text, unlike a complement code, which repeats its
    // number in the fallback.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 77),
              QStringLiteral("XX – Evento Não Mapeado"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaSustarProtestoBaixarTitulo),
              QStringLiteral("25"));
    // The remittance codes depend on the layout in use. The type that was 25 in CNAB 400 becomes
    // 01 here, and 25 belongs to another instruction, so a code means nothing without its layout.
    b.LayoutRemessa = c240;
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaSustarProtestoBaixarTitulo),
              QStringLiteral("01"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa),
              QStringLiteral("25"));
}

}  // namespace
}  // namespace banking
