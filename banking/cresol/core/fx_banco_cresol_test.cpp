/*
 * Runs both Cresol layouts through the shared title component: nosso número and barcode, the CNAB
 * 400 and 240 remittances, the returns and the code tables. The fixture resets that component to
 * one known beneficiary, and tests call the same reset again before each case, because titles and
 * settings would otherwise carry over. Whole files are compared with reference files, while tables
 * of cases change one thing on a plain title and look at one field by line and position. Refusals
 * are recognised by a part of their message.
 */
#include "banking/cresol/core/fx_banco_cresol.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// The tests start on the SC/RS layout in CNAB 400. A test for Cresol's own number calls Preparar
// again with the other kind, and sets CNAB 240 itself.
class Cresol : public testing::TesteDeLeiauteComPagador {
protected:
    Cresol() { Preparar(cobBancoCresolSCRS); }

    // Puts the component back to the same state whatever the previous case did. It drops the
    // titles, so references to titles taken before the call must not be used afterwards.
    void Preparar(TFxTipoCobranca tipo) {
        // Both layouts are registered before SetTipoCobranca asks for one of them.
        RegistrarLayoutCresolSCRS();
        RegistrarLayoutCresol();
        b.ListadeBoletos.Clear();
        // Off by default, so that a return is compared with the beneficiary below and does not
        // replace it.
        b.LeCedenteRetorno = false;
        // The format goes back to CNAB 400 on every call, which is why the CNAB 240 tests set
        // LayoutRemessa after Preparar and not before.
        b.LayoutRemessa = c400;
        // The files carry the date on which they are made; a fixed clock keeps them equal to the
        // reference files on any day.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(tipo);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // The shared test beneficiary comes first; the lines after it replace its account data
        // with values that are easy to spot in a record.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        // Convênio and beneficiary code are equal here, so these tests do not tell which of the
        // two a field was taken from.
        c.Convenio = QStringLiteral("4455667");
        c.CodigoCedente = QStringLiteral("4455667");
        // With the beneficiary issuing the slips, a title without nosso número is refused. Cases
        // about the bank's own numbering change this.
        c.ResponEmissao = tbCliEmite;
    }

    // The titles of the golden files: a person's with a percentage fine, interest, a discount
    // and five message lines; a company's with a fixed fine; a plain one with one message line.
    void TitulosDeReferencia() {
        TFxTitulo& t1 = Titulo("09", "1234");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        // A fine is a percentage unless MultaValorFixo is set, so this is 2 % and not an amount of
        // 2.00.
        t1.PercentualMulta = 2;
        t1.DataMulta = Dia(2025, 4, 11);
        t1.CodigoMoraJuros = cjValorDia;
        t1.ValorMoraJuros = 0.05;
        t1.DataMoraJuros = Dia(2025, 4, 11);
        t1.TipoDesconto = tdValorFixoAteDataInformada;
        t1.ValorDesconto = Currency::FromInt(3);
        t1.DataDesconto = Dia(2025, 4, 5);
        // One line more than the four a message record takes; the last line says itself that it
        // does not go.
        t1.Mensagem = QStringList{
            QStringLiteral("Não receber após o vencimento"),
            QStringLiteral("Juros de R$ 0,05 ao dia"), QStringLiteral("Multa de 2%"),
            QStringLiteral("Protestar após 5 dias"), QStringLiteral("Quinta linha não vai")};
        TFxTitulo& t2 = Titulo("09", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed fine of 24.69
        t2.SeuNumero = QStringLiteral("1002");
        // The number is the same as in the title before and only the wallet differs, so the check
        // digits differ too: 8 for wallet 19 and P for wallet 09.
        TFxTitulo& t3 = Titulo("19", "2");
        t3.NumeroDocumento = QStringLiteral("1003");
        // A single line is enough to call for a message record.
        t3.Mensagem = QStringList{QStringLiteral("Única linha")};
    }
};

TEST_F(Cresol, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* impresso;
    };
    // With weights 2 to 7 from the right, number 2 in wallet 09 sums 2*2 + 9*7 = 67, remainder 1,
    // printed as P. Number 1 gives 65, remainder 10, digit 1. Number 7 gives 77, remainder 0,
    // digit 0. Together the rows cover the two special remainders and the plain subtraction from
    // 11.
    const Caso casos[] = {
        {"19", "2", "19/00000000002-8"},  // the bank's example
        {"09", "1", "09/00000000001-1"},
        {"09", "2", "09/00000000002-P"},  // remainder 1
        {"09", "7", "09/00000000007-0"},  // remainder 0
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        Preparar(cobBancoCresolSCRS);
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar(cobBancoCresolSCRS);
    // The expected barcode splits into 237, 9, check digit 3, factor 1047, value 0000015000 for
    // 150.00, branch 1234, wallet 09, number 00000001234, account 1234567 and 0, 44 digits in all.
    // Factor 1047 is 10 April 2025, counting from 1000 on 22 February 2025.
    TFxTitulo& t = Titulo("09", "1234");
    // 237 9 DV factor value, then branch, wallet, number, account and "0".
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("23793104700000150001234090000000123412345670"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567-8"));
    // The wallet is spoiled last, since afterwards the title has no valid digit, printed number or
    // barcode.
    t.SetCarteira(QStringLiteral("X9"));
    EXPECT_THROW(Banco().CalcularDigitoVerificador(t), EFxBoleto);

    // Cresol under its own number: 133 in the barcode, the number printed without the wallet.
    Preparar(cobBancoCresol);
    // The digit is still worked out over the wallet, hence P as in the table above, although the
    // wallet itself is not printed.
    TFxTitulo& c = Titulo("09", "2");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(c), QStringLiteral("00000000002-P"));
    EXPECT_TRUE(b.Banco().MontarCodigoBarras(c).startsWith(QStringLiteral("1339")));
    EXPECT_EQ(Banco().Nome(), QStringLiteral("Cresol"));
}

TEST_F(Cresol, Remessa400ConfereComArquivoDeReferencia) {
    TitulosDeReferencia();
    // The comparison covers the whole file, so a changed filler or record number shows up as well
    // as a changed field.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "cresol/core", "remessa400.rem"));
    // Under Cresol's own number the same file carries 133 and its name.
    Preparar(cobBancoCresol);
    // Preparar emptied the list, so the same titles are entered again for the second layout.
    TitulosDeReferencia();
    const QString header = Linha(1);
    // The field checked runs from 77 to 94: three digits of bank number and the name filled with
    // blanks to 15 characters.
    EXPECT_TRUE(testing::CampoNaPosicao(header, 400, 77, "133CRESOL         "));
}

TEST_F(Cresol, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        // Positions count from 1, as in the layout's own field lists.
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // At 66 a flag of 2 stands before the rate in four digits with two decimals, so 2.5 % reads
    // "2" and "0250". Without a fine, flag and rate are all zeros.
    const Caso casos[] = {
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2.5; }, 2, 66,
         "20250"},
        // A fixed amount goes as its share of the document: 5.00 on 200.00 is 2.50 %.
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             // The value is raised to 200 so that the share comes out even: 5 / 200 = 2.50 %, the
             // same field as in the case before.
             t.SetValorDocumento(Currency::FromInt(200));
             t.MultaValorFixo = true;
             t.PercentualMulta = 5;
         },
         2, 66, "20250"},
        {"sem multa", nada, 2, 66, "00000"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900"},
        {"nome e rua com acentos",
         [](TFxBoleto&, TFxTitulo& t) {
             // Text goes out in capitals and without accents. The name fills 40 columns, so the
             // street starts at 275 whatever the length of the name.
             t.Sacado.NomeSacado = QStringLiteral("João Ávila");
             t.Sacado.Logradouro = QStringLiteral("Praça São Tomé");
         },
         2, 235, "JOAO AVILA                              PRACA SAO TOME 10 CENTRO OSASCO SP"},
        {"banco emite sem nosso número",
         [](TFxBoleto& b, TFxTitulo& t) {
             // Twelve zeros are expected: eleven for the number at 71 to 81 and one for its digit
             // at 82. With the beneficiary issuing, the same empty number is refused, as
             // RemessaEntradaInvalida shows.
             b.Cedente().ResponEmissao = tbBancoEmite;
             t.SetNossoNumero(QString());
         },
         2, 71, "000000000000"},
        {"sem data de desconto", nada, 2, 174, "000000"},
        {"espécie de duas letras fora da tabela",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XY"); }, 2, 148, "XY"},
        {"espécie da tabela",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DAM"); }, 2, 148, "28"},
        {"nome longo do cedente: alinhado à esquerda e cortado",
         [](TFxBoleto& b, TFxTitulo&) {
             // The name has 30 columns and is cut after "MOLHADOS B", so 237 still begins at 77. A
             // name running over would move every later field.
             b.Cedente().Nome = QStringLiteral("Comércio de Secos e Molhados Bom Preço Ltda");
         },
         1, 47, "COMERCIO DE SECOS E MOLHADOS B237"},
        {"nome curto do cedente", nada, 1, 47, "MERCEARIA SAO JOAO LTDA       237"},
        {"mensagem de uma linha vai no registro 2",
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Só uma")}; }, 3, 1,
         "2SO UMA  "},
        {"baixa", [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2,
         109, "02"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh beneficiary and one title, so a change such as
        // tbBancoEmite does not reach the next case.
        Preparar(cobBancoCresolSCRS);
        TFxTitulo& t = Titulo("09", "1234");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
    // Without a message a title writes its detail alone: n titles make n + 2 lines.
    Preparar(cobBancoCresolSCRS);
    // Two titles without messages make header, two details and trailer. The expected 4 line ends
    // also prove that the last line is closed.
    Titulo("09", "1");
    Titulo("09", "2");
    EXPECT_EQ(Remessa(1).count("\r\n"), 4);
}

TEST_F(Cresol, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxTipoCobranca tipo;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        // Only part of the message is compared, mostly the field's name and positions, so the user
        // can be shown what to correct.
        const char* mensagem;
    };
    // Each case spoils one field of a title that is otherwise accepted, so the refusal can come
    // from that field alone. The last one asks for protest after 120 days, which does not fit the
    // two digits that segment P has for the days.
    const Caso casos[] = {
        {"espécie de três letras fora da tabela", cobBancoCresolSCRS, c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie do documento (posições 148 e 149)"},
        {"cedente emite sem nosso número", cobBancoCresolSCRS, c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetNossoNumero(QString()); },
         "nosso número (posições 71 a 81)"},
        {"código da empresa longo", cobBancoCresolSCRS, c400,
         [](TFxBoleto& b, TFxTitulo&) {
             // These are 21 digits for a field of 20. Cutting one would name another company.
             b.Cedente().Convenio = QStringLiteral("123456789012345678901");
         },
         "código da empresa"},
        {"código da empresa com letras", cobBancoCresolSCRS, c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("44A5667"); },
         "código da empresa"},
        {"carteira com letras", cobBancoCresolSCRS, c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("X9")); }, "carteira"},
        {"CNAB 240 do convênio SC/RS", cobBancoCresolSCRS, c240, [](TFxBoleto&, TFxTitulo&) {},
         "A remessa CNAB 240 não está disponível para o banco Cresol SC/RS"},
        {"banco pré-emite", cobBancoCresol, c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoPreEmite; },
         "identificação da emissão do boleto (segmento P, posição 61)"},
        {"juros sem tipo", cobBancoCresol, c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // A value of interest with a kind that says there is none contradicts itself, and is
             // refused instead of being left out in silence.
             t.ValorMoraJuros = 1;
             t.CodigoMoraJuros = cjIsento;
         },
         "Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !"},
        {"dias de protesto longos", cobBancoCresol, c240,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.tipo);
        // Set after Preparar, which puts the format back to CNAB 400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("09", "1234");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Cresol, Retorno400) {
    // One file serves the whole test: it is read as it stands, then read for its beneficiary, and
    // then damaged one field at a time.
    const QByteArray r400 = testing::ArquivoDeTeste("cresol/core", "retorno400.ret");
    LerRetorno(r400);
    // An assertion that stops the test, as the titles are reached by index below.
    ASSERT_EQ(b.ListadeBoletos.Count(), 4);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 15);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000001234"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // 151 received on 150 is the document plus the 1.00 of interest checked next.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // Five "00" reasons of a settlement: one, with the settlement's text.
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00-Ocorrência aceita, liquidação normal")});
    // The three reasons take the three ways of the lookup: "A1" is in the text table, "08" in the
    // shared numeric table and "X7" in neither.
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("A1"), QStringLiteral("08"), QStringLiteral("X7")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("A1-Rejeição da alteração do número controle do "
                                          "participante"),
                           QStringLiteral("08-Nosso Número Inválido"),
                           QStringLiteral("X7 - Outros Motivos")}));
    // A detail without reasons still gets one text, so the list is not empty.
    const TFxTitulo& vencimento = b.ListadeBoletos[2];
    EXPECT_EQ(vencimento.OcorrenciaOriginal.Tipo, toRetornoVencimentoAlterado);
    EXPECT_EQ(vencimento.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Sem Motivo")});
    // The text "A - Aceito" is the return reader's own; CodMotivoRejeicaoToDescricao would give
    // "A-Aceito" for the same letter. The two are therefore checked apart, the other in
    // TabelasDeCodigos.
    const TFxTitulo& protesto = b.ListadeBoletos[3];
    EXPECT_EQ(protesto.OcorrenciaOriginal.Tipo, toRetornoRecebimentoInstrucaoProtestar);
    EXPECT_EQ(protesto.MotivoRejeicaoComando, QStringList{QStringLiteral("A")});
    EXPECT_EQ(protesto.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});

    // With LeCedenteRetorno the beneficiary comes from the file.
    Preparar(cobBancoCresolSCRS);
    b.LeCedenteRetorno = true;
    // Name and convênio are made wrong on purpose. With LeCedenteRetorno off this convênio would
    // be refused as another company's; with it on, the file's data replace them.
    b.Cedente().Nome = QStringLiteral("outro");
    b.Cedente().Convenio = QStringLiteral("1");
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    EXPECT_EQ(b.Cedente().Conta(), QStringLiteral("1234567"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar writes over the file at a line and position, so each case has one wrong field. 133 is
    // refused because this layout stands as 237. Letters in an amount, a number or an occurrence
    // code must stop the reading with line and positions, and not count as zero.
    const Caso casos[] = {
        {"número da Cresol no cabeçalho", Trocar(r400, 1, 77, "133"),
         "não é um arquivo de retorno do Bradesco"},
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outra empresa", Trocar(r400, 1, 27, "00000000000009999999"),
         "Código da Empresa do arquivo inválido"},
        {"outra conta", Trocar(r400, 2, 30, "7654321"), "não correspondem"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
        {"nosso número não numérico", Trocar(r400, 3, 71, "00000A00002"),
         "Linha 3, posições 71 a 81"},
        {"ocorrência não numérica", Trocar(r400, 4, 109, "1X"), "Linha 4, posições 109 a 110"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new reset for each case, so nothing read from one damaged file can help or hinder the
        // next.
        Preparar(cobBancoCresolSCRS);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Cresol, Remessa240ConfereComArquivoDeReferencia) {
    Preparar(cobBancoCresol);
    // Preparar leaves CNAB 400 in place, so the format is chosen here, before the file is made.
    b.LayoutRemessa = c240;
    TitulosDeReferencia();
    // Only the first title gets a protest term, five days after it falls due, so the file holds
    // titles with and without one.
    b.ListadeBoletos[0].SetDataProtesto(b.ListadeBoletos[0].Vencimento() + 5);
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "cresol/core", "remessa240.rem"));
    // The next file counts its own records and titles.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "cresol/core", "remessa240.rem"));
    // The header names the confederation; the layout keeps its name; the title its data.
    EXPECT_EQ(Banco().Nome(), QStringLiteral("Cresol"));
    // Making the file fills in codes for its records; the title itself must come out unchanged, or
    // a second file could differ from the first.
    EXPECT_EQ(b.ListadeBoletos[0].CodigoMora(), QString());
    EXPECT_EQ(b.ListadeBoletos[1].Sacado.TipoPessoa, pJuridica);
}

TEST_F(Cresol, CamposDaRemessa240) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // A P digit takes the twelfth place after the eleven digits, and an unset number gives twelve
    // zeros. The payer's type follows the document: eleven digits give type 1 although the title
    // says company. Protest is a code and two digits of days: "300" for none and "105" for five
    // days.
    const Caso casos[] = {
        {"nosso número com dígito P", [](TFxBoleto&, TFxTitulo& t) { t.SetNossoNumero("2"); }, 3,
         46, "00000000002P"},
        {"nosso número zerado", [](TFxBoleto&, TFxTitulo& t) { t.SetNossoNumero("0"); }, 3, 46,
         "000000000000"},
        {"pagador de CPF com tipo jurídico",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.TipoPessoa = pJuridica; }, 4, 18,
         "1000012345678909"},
        {"protesto sem dias", [](TFxBoleto&, TFxTitulo& t) { t.DiasDeProtesto = 0; }, 3, 221,
         "300"},
        {"protesto em 5 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 5); }, 3, 221, "105"},
        {"juros ao dia",
         [](TFxBoleto&, TFxTitulo& t) {
             // The field is code 1, the date 11042025 and the value in fifteen digits with two
             // decimals, so 0.50 ends in 050.
             t.CodigoMoraJuros = cjValorDia;
             t.ValorMoraJuros = 0.5;
             t.DataMoraJuros = Dia(2025, 4, 11);
         },
         3, 118, "111042025000000000000050"},
        {"juros mensais",
         [](TFxBoleto&, TFxTitulo& t) {
             // A monthly rate has code 2, and 2 % is written with two decimals as 200. No date is
             // given, so the eight places after the code are zeros.
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 2;
         },
         3, 118, "200000000000000000000200"},
        {"sem juros", nada, 3, 118, "000000000"},
        {"multa percentual",
         [](TFxBoleto&, TFxTitulo& t) {
             // The same form as the interest field, in segment R: code 2 for a percentage, the
             // date, and 2.00 in fifteen digits.
             t.PercentualMulta = 2;
             t.DataMulta = Dia(2025, 4, 11);
         },
         5, 66, "211042025000000000000200"},
        {"multa fixa: código 1 e o valor",
         [](TFxBoleto&, TFxTitulo& t) {
             // Here the amount itself is sent, 24.69 as 2469, where CNAB 400 turns a fixed fine
             // into a percentage.
             t.MultaValorFixo = true;
             t.PercentualMulta = 24.69;
         },
         5, 66, "111042025000000000002469"},
        {"segundo desconto sem multa",
         [](TFxBoleto&, TFxTitulo& t) {
             t.TipoDesconto2 = tdValorFixoAteDataInformada;
             t.DataDesconto2 = Dia(2025, 4, 8);
             t.ValorDesconto2 = Currency::FromInt(2);
         },
         5, 18, "108042025000000000000200"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 4, 129,
         "06029900"},
        {"endereço com acentos",
         [](TFxBoleto&, TFxTitulo& t) {
             // Street, number and complement are joined into one field, in capitals and without
             // accents.
             t.Sacado.Logradouro = QStringLiteral("Praça São Tomé");
             t.Sacado.Complemento = QStringLiteral("fundos");
         },
         4, 74, "PRACA SAO TOME 10 FUNDOS"},
        {"cabeçalho com o nome da confederação", nada, 1, 103, "CRESOL CONFEDERACAO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(cobBancoCresol);
        // Has to follow Preparar in every round, or the case would be written in CNAB 400 and
        // measured against 240 columns.
        b.LayoutRemessa = c240;
        TFxTitulo& t = Titulo("09", "1234");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 240, c.pos, c.esperado));
    }
    // Without a further discount or fine a title writes P and Q: n titles make 2n + 4 records,
    // and the batch trailer counts them and the titles with their total.
    Preparar(cobBancoCresol);
    b.LayoutRemessa = c240;
    // The 8 records are file header, batch header, P and Q for each of the two titles, batch
    // trailer and file trailer. The trailer's field then reads 000006 records, from batch header
    // to batch trailer, 000002 titles, and 300.00 in 17 digits for two titles of 150.00.
    Titulo("09", "1");
    Titulo("09", "2");
    EXPECT_EQ(Remessa(1).count("\r\n"), 8);
    EXPECT_TRUE(testing::CampoNaPosicao(Linha(7), 240, 18, "00000600000200000000000030000"));
}

TEST_F(Cresol, Retorno240) {
    Preparar(cobBancoCresol);
    // The format must be set before the file is read, because the occurrence tables are chosen by
    // it.
    b.LayoutRemessa = c240;
    const QByteArray r240 = testing::ArquivoDeTeste("cresol/core", "retorno240.ret");
    LerRetorno(r240);
    // The segment U before the first T completes no title.
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000001234"));
    EXPECT_EQ(pago.CaracTitulo, tcSimples);
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // The second title has the empty side of the fields: no due date, a refusal and two reasons,
    // one numeric and one of text, both found through the SC/RS tables that this layout inherits.
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.Vencimento(), TDateTime(0));  // "00000000": no date
    EXPECT_EQ(recusado.CaracTitulo, tcDescontada);
    // The reasons take the texts of the bank's table.
    EXPECT_EQ(
        recusado.DescricaoMotivoRejeicaoComando,
        (QStringList{QStringLiteral("08-Nosso Número Inválido"), QStringLiteral("A4-Sacado DDA")}));

    // With LeCedenteRetorno the beneficiary is the file's.
    Preparar(cobBancoCresol);
    b.LayoutRemessa = c240;
    b.LeCedenteRetorno = true;
    // A value the file cannot contain, so the convênio checked below can only have come from the
    // file.
    b.Cedente().Convenio = QStringLiteral("outro");
    LerRetorno(r240);
    EXPECT_EQ(b.Cedente().Convenio, QStringLiteral("4455667"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // As in the CNAB 400 test, each case damages one field. The errors name the line in the file
    // and the positions, even for a field of one character: "58 a 58".
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outro CNPJ", Trocar(r240, 1, 19, "11444777000161"), "do arquivo não corresponde"},
        {"valor danificado numa liquidação", Trocar(r240, 5, 78, "0000000000X5100"),
         "Linha 5, posições 78 a 92"},
        {"característica não numérica", Trocar(r240, 6, 58, "X"), "Linha 6, posições 58 a 58"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(cobBancoCresol);
        b.LayoutRemessa = c240;
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

// Covers the lookups in both directions and both formats, and then the reason texts. The code
// pairs are chosen where the formats disagree or where a fallback answers.
TEST_F(Cresol, TabelasDeCodigos) {
    struct Caso {
        TFxLayoutRemessa formato;
        int codigo;
        TFxTipoOcorrencia tipo;
        const char* descricao;
    };
    // Code 15 appears twice, with a different kind for each format. Code 77 is in no CNAB 400 row
    // and gives the general kind, whose text has no number in front.
    const Caso casos[] = {
        {c400, 15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
        {c240, 15, toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
        {c400, 20, toRetornoRecebimentoInstrucaoSustarProtesto,
         "20-Confirmação Recebimento Instrução Sustação de Protesto"},
        {c240, 46, toRetornoRecebimentoInstrucaoSustarProtesto,
         "46-Instrução para Cancelar Protesto Confirmada"},
        {c400, 6, toRetornoLiquidado, "06-Liquidação Normal"},
        {c400, 77, toRetornoOutrasOcorrencias, "Outras Ocorrências"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // No new reset is needed: the tables depend only on this format, which is read again at
        // each lookup.
        b.LayoutRemessa = c.formato;
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(c.codigo), c.tipo);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    b.LayoutRemessa = c240;
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("46"));
    b.LayoutRemessa = c400;
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("20"));
    // Every kind a reader produces has a text; a kind the tables lack has none.
    for (TFxLayoutRemessa formato : {c400, c240}) {
        b.LayoutRemessa = formato;
        // Occurrence codes have two digits in the files, so 0 to 99 is all a reader can meet.
        // Unknown codes count too, since the general kind must have a text.
        for (int codigo = 0; codigo < 100; ++codigo) {
            SCOPED_TRACE(codigo);
            EXPECT_FALSE(
                Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
        }
    }
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    // 69 is the last row of the last run. 1 has no row and gives the registration by default.
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(69), toRemessaCancelarRateioCredito);
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);

    struct Motivo {
        TFxTipoOcorrencia tipo;
        const char* codigo;
        const char* texto;
    };
    // The rows go through every kind of lookup: own numeric table, shared table, text table and
    // single texts. "00" has no row among the fees and takes the fallback, and
    // toRetornoDebitoEmConta has no case at all.
    const Motivo motivos[] = {
        {toRetornoBaixaRejeitada, "77",
         "70-Transferencia para desconto nao permitido para a carteira"},
        {toRetornoDebitoTarifas, "00", "00 - Outros Motivos"},
        {toRetornoDebitoTarifas, "13", "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
        {toRetornoEntradaEmCartorio, "G7",
         "G7-Título aceito: valor por extenso diferente do valor numérico"},
        {toRetornoOcorrenciasDoSacado, "116", "116-Sacado aceita/reconhece o faturamento"},
        // An unknown code is kept whole in the fallback.
        {toRetornoOcorrenciasDoSacado, "117", "117 - Outros Motivos"},
        {toRetornoEntradaNegativacaoRejeitada, "S1",
         "S1 – Rejeitado pela empresa de negativação parceira."},
        {toRetornoEntradaNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
        {toRetornoRecebimentoInstrucaoProtestar, "D", "D-Desprezado"},
        {toRetornoDebitoEmConta, "01", "01 - Motivos não identificados"},
    };
    for (const Motivo& m : motivos) {
        SCOPED_TRACE(m.texto);
        EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(m.tipo, QString::fromUtf8(m.codigo)),
                  QString::fromUtf8(m.texto));
    }
}

// The reasons it shares with other banks, row for row: the fees, and the write-offs at the
// branch and the cancelled automatic debits as Bradesco words them.
TEST_F(Cresol, MotivosCompartilhados) {
    // Each row of the shared table is looked up through the bank, so a Cresol row put in front of
    // it or a changed fallback would show here.
    testing::ConfereMotivos(Banco(), toRetornoDebitoTarifas, MotivosTarifas());
    testing::ConfereMotivos(Banco(), toRetornoBaixadoInstAgencia,
                            MotivosBradesco400(toRetornoBaixadoInstAgencia));
    testing::ConfereMotivos(Banco(), toRetornoDesagendamentoDebitoAutomatico,
                            MotivosBradesco400(toRetornoDesagendamentoDebitoAutomatico));
}

}  // namespace
}  // namespace banking
