/*
 * Exercises the Safra bank from end to end: check digit and barcode, remittance files in the 400
 * and 240 layouts, return files, and the code tables. A fixture puts the beneficiary, layout and
 * clock into a known state, and the tests then add titles, write or read a file and compare the
 * outcome with stored files or with single fields. The larger tests run tables of cases, each
 * altering one detail of a valid setup. The state is shared by the cases of a test, so each case
 * has to prepare it again before it starts.
 */
#include "banking/safra/core/fx_banco_safra.h"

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

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("safra/core", nome);
}

// Offers the valid starting point that the tests vary: a beneficiary with agency 1234-5 and
// account 12345678-9, and two ready-made titles. The expected strings and the stored files contain
// these numbers, so changing one here breaks them in many places.
class Safra : public testing::TesteDeLeiauteComPagador {
protected:
    // Tests start in the 400 layout, and those for 240 call Preparar again with c240.
    Safra() { Preparar(c400); }

    // Runs many times within one test, once for each case, so it must undo whatever a case may
    // have changed: the titles, the layout, the LeCedenteRetorno flag and the beneficiary. A new
    // case that alters something not set here would leak into the cases after it.
    void Preparar(TFxLayoutRemessa formato) {
        RegistrarLayoutSafra();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = formato;
        // With a fixed clock, whatever is dated by it comes out the same on every run, which the
        // comparison with stored files needs.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoSafra);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // Comes before the agency and account lines so that those have the last word over anything
        // the helper fills in.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345678"));
        c.ContaDigito = QStringLiteral("9");
        // One case of Retorno400 sets this to "54321" to provoke a refusal, and reading with
        // LeCedenteRetorno fills it from the file. It has to be empty again before the next read.
        c.CodigoCedente.clear();
        c.TipoCarteira = tctRegistrada;
        c.CaracTitulo = tcSimples;
    }

    // The first title of the golden files: 150.00 due on 10 April 2025, interest of 0.05 a
    // day from the 11th, a fine of 2 % and two message lines.
    TFxTitulo& PrimeiroTitulo() {
        TFxTitulo& t = Titulo("1", "123456789");
        t.NumeroDocumento = QStringLiteral("1001");
        t.SeuNumero = QStringLiteral("1001");
        t.ValorMoraJuros = 0.05;
        t.DataMoraJuros = Dia(2025, 4, 11);
        t.PercentualMulta = 2;
        t.DataMulta = Dia(2025, 4, 11);
        t.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                 QStringLiteral("Juros de R$ 0,05 ao dia")};
        return t;
    }

    // The company's title: 12,345.00 due on 20 April, a discount, a rebate and a fixed fine,
    // written off 30 days after the due date.
    TFxTitulo& SegundoTitulo() {
        TFxTitulo& t = Titulo("1", "2");
        // The raw value counts ten-thousandths, so 123450000 is 12,345.00.
        testing::TituloDeEmpresa(t, Currency::FromRaw(123450000));
        t.SeuNumero = QStringLiteral("1002");
        t.TipoDesconto = tdValorFixoAteDataInformada;
        // Derived from the due date, so it must come after the helper above: 20 April plus 30 days
        // is 20 May.
        t.DataBaixa = t.Vencimento() + 30;
        return t;
    }
};

// The three numbers reach the three outcomes of the modulo 11 digit. With weights 2 to 9 from the
// right, then 2 again, 123456789 adds up to 202, which leaves 4, and 11 - 4 gives 7. For 000000006
// the sum is 12 and leaves 1, where 11 - 1 would need two digits, and the digit is 0. For
// 000000014 the sum is 4 x 2 + 1 x 3 = 11, which leaves 0, and the digit is 1.
TEST_F(Safra, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    const Caso casos[] = {
        {"123456789", "7"},  // weighted sum 202, remainder 4
        {"000000006", "0"},  // remainder 1
        {"000000014", "1"},  // remainder 0
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        Preparar(c400);
        TFxTitulo& t = Titulo("1", c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(t), QString::fromUtf8(c.digito));
    }
    Preparar(c400);
    TFxTitulo& t = Titulo("1", "123456789");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("123456789"));
    // The agency is padded to five digits and goes without its own check digit, while the account
    // carries its digit: 12345678 and 9 make 123456789.
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234 / 123456789"));
    // Reads as 422 for the bank, 9 for the currency, 9 as check digit, 1047 for the due date,
    // 0000015000 for 150.00, then 7, the agency 01234, the account with digit, the title's number
    // and a final 2. The due date factor restarted at 1000 on 22 February 2025, and 10 April is 47
    // days later. The check digit comes from the other 43 digits: their weighted sum is 772, which
    // leaves 2, and 11 - 2 is 9.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("42299104700000150007012341234567891234567892"));
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 9);
}

// A fresh temporary folder makes the first name predictable, since files left by an earlier run
// would push the sequence on. The final 01 moves to 02 only once a file of that name exists.
TEST_F(Safra, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100301.rem"));
    // Opening for writing creates the empty file, and its presence on disk is what the second call
    // reacts to.
    QFile f(pasta.filePath("cb100301.rem"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100302.rem"));
}

// Compares a whole file of two titles with the stored one, then writes a second file to see that
// no total is carried over from the first.
TEST_F(Safra, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = PrimeiroTitulo();
    t1.Instrucao2 = QStringLiteral("16");  // the fine in place of the rebate
    TFxTitulo& t2 = SegundoTitulo();
    t2.EspecieDoc = QStringLiteral("NP");
    t2.Instrucao1 = QStringLiteral("06");
    t2.Instrucao3 = QStringLiteral("05");
    testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "06400-000"});
    // Remittance 1000 goes as "000" in the three-digit fields.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1000), "safra/core", "remessa400.rem"));

    // A second file on the same layout object counts only its own titles.
    b.ListadeBoletos.Clear();
    // The new file holds a header, this one title and a trailer, so index 2 is the trailer.
    PrimeiroTitulo();
    const QStringList linhas = QString::fromLatin1(Remessa(2)).split(QStringLiteral("\r\n"));
    // The field is made of 00000001 for one title, 000000000015000 for 150.00 and 002 for the
    // remittance number. Had the titles of the first file been counted as well, both the count and
    // the amount would be higher. value(2) gives an empty string when there are too few lines, so
    // the check fails without an invalid access.
    EXPECT_TRUE(testing::CampoNaPosicao(linhas.value(2), 400, 369, "00000001000000000015000002"));
}

// The first title brings a protest and a guarantor, the second a write-off instead of a
// registration, so one file covers different movements.
TEST_F(Safra, Remessa240ConfereComArquivoDeReferencia) {
    Preparar(c240);
    TFxTitulo& t1 = PrimeiroTitulo();
    t1.DiasDeProtesto = 5;
    t1.SetDataProtesto(t1.Vencimento() + 5);
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});
    TFxTitulo& t2 = SegundoTitulo();
    t2.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    t2.EspecieDoc = QStringLiteral("12");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(7), "safra/core", "remessa240.rem"));
    // Writing keeps the title's own instruction.
    EXPECT_EQ(t1.Instrucao1, QString());
    // The first title asks for protest by its days alone. The writer may work out a protest code
    // for the file but must not store it in Instrucao1, or the second write below would start from
    // other data than the first.
    EXPECT_EQ(t2.Instrucao1, QString());

    // Counters start afresh with every file.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(7), "safra/core", "remessa240.rem"));
}

TEST_F(Safra, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"400 sem multa: o abatimento", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.ValorAbatimento = Currency::FromInt(5); }, 2, 206,
         "0000000000500"},
        {"400 multa percentual sem instrução 16: o abatimento", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 206, "0000000000000"},
        {"400 multa fixa com instrução 16: percentual do documento", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // Instruction 16 is what turns the field at 206 from the rebate into the fine, as the
             // case before this one shows with zeros. The fixed fine is converted to a percentage:
             // 4.50 on 150.00 is 3 %, so the field holds 110425 for the date, 0300 for 3.00 and
             // three zeros.
             t.Instrucao1 = QStringLiteral("16");
             t.MultaValorFixo = true;
             t.PercentualMulta = 4.5;  // 3 % of 150.00
             t.DataMulta = Dia(2025, 4, 11);
         },
         2, 206, "1104250300000"},
        {"400 CEP com máscara", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900"},
        {"400 textos com acentos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"400 espécie recibo", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("RC"); }, 2, 148, "05"},
        {"400 beneficiário pessoa física", c400,
         [](TFxBoleto& b, TFxTitulo&) {
             b.Cedente().SetTipoInscricao(pFisica);
             b.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
         },
         2, 2, "0100012345678909"},
        {"400 pagador CNPJ", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             testing::PagadorPessoaJuridica(t.Sacado, {"Osasco", "SP", "06029-900"});
         },
         2, 219, "0211444777000161"},
        {"400 baixa", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2, 109,
         "02"},
        {"240 sem multa", c240, nada, 5, 66, "000000000000000000000000"},
        {"240 multa fixa", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // In the 240 layout a fixed fine stays an amount: code 1, the date 11042025 and 300
             // for 3.00, with no percentage worked out from the document's value.
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;
             t.DataMulta = Dia(2025, 4, 11);
         },
         5, 66, "111042025000000000000300"},
        {"240 juros com código 2", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The field is the code 2, eight zeros for the date and 1.50 as 150 in fifteen
             // digits. The next case leaves the code out and expects 1 as soon as there is an
             // amount.
             t.SetCodigoMora(QStringLiteral("2"));
             t.ValorMoraJuros = 1.5;
         },
         3, 118, "200000000000000000000150"},
        {"240 juros vazio com valor: código 1", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.ValorMoraJuros = 1.5; }, 3, 118, "1"},
        {"240 avalista CNPJ", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "2045298617000173FABRICA AVALISTA SAO LUIS LTDA"},
        {"240 sem avalista", c240, nada, 4, 154, "0000000000000000"},
        {"240 pagador sem documento", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.Sacado.TipoPessoa = pNenhum;
             t.Sacado.CNPJCPF.clear();
         },
         4, 18, "0000000000000000"},
        {"240 CEP com máscara", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 4, 129,
         "06029900"},
        {"240 cobrança vinculada", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().CaracTitulo = tcVinculada; }, 3, 61, "5"},
        {"240 espécie cheque", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("CH"); }, 3, 107, "97"},
        {"240 protesto em dias úteis", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.TipoDiasProtesto = diUteis;
             // From Thursday 10 April to Thursday 24 April there are ten weekdays, and "210" is
             // code 2 followed by 10 days. The span contains the holidays of 18 and 21 April,
             // which are counted as working days, so only weekends are skipped.
             t.SetDataProtesto(t.Vencimento() + 14);  // ten working days
         },
         3, 221, "210"},
        {"240 código de protesto do título", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // A code already on the title takes precedence over a derived one, giving "910": the
             // 9 from here and the 10 days.
             t.Instrucao1 = QStringLiteral("9");
             t.DiasDeProtesto = 10;
             t.SetDataProtesto(t.Vencimento() + 10);
         },
         3, 221, "910"},
        {"240 alteração de vencimento: só o segmento P", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaAlterarVencimento; },
         4, 18, "000003"},
        {"240 nome da empresa com acento", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Nome = QStringLiteral("Pão & Cia"); }, 1, 73,
         "PAO & CIA "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Has to precede Titulo, because it clears the list of titles and resets the beneficiary
        // that the previous case may have altered. The case's own changes come after both, and the
        // file is written last.
        Preparar(c.formato);
        TFxTitulo& t = Titulo("1", "1");
        c.preparar(b, t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(
            testing::CampoNaPosicao(linha, c.formato == c240 ? 240 : 400, c.pos, c.esperado));
    }
}

// Each case must be refused with a message about the field at fault. Several go just past what a
// field can hold: 1000 days in three digits, instruction 100 or 120 days of protest in two, and a
// fine of 100 % where 99.99 is the highest.
TEST_F(Safra, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"400 espécie fora da tabela", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "Espécie de documento informada incorretamente!"},
        {"240 espécie fora da tabela", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); },
         "Espécie de documento informada incorretamente!"},
        {"240 desconto sem código", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.TipoDesconto = tdValorAntecipacaoDiaUtil; },
         "código do desconto"},
        {"240 cobrança sem código", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().CaracTitulo = tcVendor; },
         "código da carteira"},
        {"400 dias de baixa acima de 999", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.DataBaixa = t.Vencimento() + 1000; }, "dias para baixa"},
        {"400 terceira instrução de três dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao3 = QStringLiteral("100"); },
         "terceira instrução"},
        {"400 multa acima de 99,99 %", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // Without instruction 16 the fine is not written in the 400 layout, and its limit
             // would never come into play.
             t.Instrucao2 = QStringLiteral("16");
             t.PercentualMulta = 100;
         },
         "percentual de multa"},
        {"240 dias de protesto acima de 99", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.DiasDeProtesto = 120;
             t.SetDataProtesto(t.Vencimento() + 120);
         },
         "dias de protesto"},
        {"400 dígito da conta de duas posições", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ContaDigito = QStringLiteral("12"); },
         "dígito da conta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.formato);
        TFxTitulo& t = Titulo("1", "1");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

// Reads the stored file once as it is, then damages one field at a time or changes the beneficiary
// to see each refusal, and finally reads it with LeCedenteRetorno on.
TEST_F(Safra, Retorno400) {
    const QByteArray r400 = Fixture("retorno400.ret");
    LerRetorno(r400);
    // An assertion and not an expectation, because the indexing below needs the three titles to be
    // there.
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("123456789"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    // 25000 ten-thousandths are 2.50.
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // Reason 115 needs all three digits, and being above 12 it has the spaced hyphen.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral(
                  "115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)")});
    EXPECT_EQ(b.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);

    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), nada, "banco diferente"},
        {"outra empresa", Trocar(r400, 1, 27, "01234123456780"), nada,
         "Código da Empresa do arquivo inválido"},
        {"código do cedente diferente", r400,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("54321"); },
         "Código da Empresa do arquivo inválido"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("1")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"), nada,
         "Linha 2, posições 254 a 266"},
        {"data de crédito danificada numa liquidação", Trocar(r400, 2, 296, "140A25"), nada,
         "Linha 2, posições 296 a 301"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c400);
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }

    // With LeCedenteRetorno the file's beneficiary is taken.
    Preparar(c400);
    // Account "1" makes the read fail in the case "outra conta" above. With this flag the file's
    // data replaces the beneficiary's instead of being compared with it: 01234, 12345678 and 9
    // together make the code 01234123456789.
    b.LeCedenteRetorno = true;
    b.Cedente().SetConta(QStringLiteral("1"));
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("01234123456789"));
    EXPECT_EQ(b.Cedente().Conta(), QStringLiteral("12345678"));
    EXPECT_EQ(b.Cedente().ContaDigito, QStringLiteral("9"));
}

TEST_F(Safra, Retorno240) {
    Preparar(c240);
    b.Cedente().Convenio = QStringLiteral("12345");
    const QByteArray r240 = Fixture("retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 9);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("123456789"));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    // 1485000 ten-thousandths are 148.50, the 151.00 paid less the charge of 2.50.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromRaw(1485000));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // The PIX segment Y after the liquidation is not read.
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("29")}));
    // The two reasons fall on either side of the limit of 12, so both forms of the separator are
    // covered. They arrive as two digits, "08" and "29", and are described with three.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("008-VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO"),
                           QStringLiteral("029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO")}));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outro cedente", Trocar(r240, 1, 19, "11444777000161"),
         "do arquivo não corresponde aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r240, 4, 78, "0000000000X5100"),
         "Linha 4, posições 78 a 92"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c240);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

// Covers the fallbacks as well as the listed codes, since much of the tables' behavior lies in
// what happens to a code or kind without a row.
TEST_F(Safra, TabelasDeCodigos) {
    // Reason 100 falls in the gap between 99 and 115.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 100),
              QStringLiteral("100 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1),
              QStringLiteral("001-MOEDA INVÁLIDA"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 1), QString());
    // Goes through all two-digit codes so that a code added to the occurrences without its text is
    // noticed. Those without a row pass too, as they become the catch-all kind, which has a fixed
    // text.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // A kind outside the table is coded "02" but has no text of its own.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoDebitoEmConta), QStringLiteral("02"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("06-LIQUIDAÇÃO NORMAL"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(16), toRemessaCobrarJurosMora);
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(99), toRemessaRegistrar);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaNaoProtestar), QStringLiteral("10"));
    // Changing the layout is enough, with no new setup, because the method reads it at each call.
    // The same "10" that meant no protest in the 400 layout now belongs to granting a discount.
    b.LayoutRemessa = c240;
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaNaoProtestar), QStringLiteral("98"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("10"));
}

}  // namespace
}  // namespace banking
