/*
 * Runs the Itaú layout through whole files and single fields: titles go in and the remittance is
 * compared with reference files or column slices, while sound and damaged return files are read
 * and the outcome checked. The tests share the fixture's boleto b, which Preparar brings to a
 * known beneficiary and an empty title list. Tests that loop over cases call Preparar again for
 * each one, so that a case does not inherit the titles or the Pix key of the one before. The code
 * tables and the naming of remittance files are checked by direct calls on the bank object.
 */
#include "banking/itau/core/fx_banco_itau.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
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

// Returns the file as raw bytes, which lets a test overwrite chosen columns with Trocar before
// reading it.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("itau/core", nome);
}

// GoogleTest builds a new fixture object for each test, but a loop inside a test keeps the same b,
// hence the separate Preparar. It does not touch LayoutRemessa, so a test or case that needs a
// given format sets it after the call.
class Itau : public testing::TesteDeLeiaute {
protected:
    Itau() { Preparar(); }

    void Preparar() {
        // The layout is registered before SetTipoCobranca selects it. Loops repeat this call, so
        // registering the layout again must do no harm.
        RegistrarLayoutItau();
        // Without this a title from the previous case would stay at the front of the file and the
        // record numbers the cases expect would point at it.
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        // A fixed clock keeps results that depend on the current date repeatable, such as the
        // reference files and the name cb100301.rem.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobItau);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // Branch, account and digit appear in the expected values: 0057, 12345 and 6 form the
        // stretch 0057123456 of the barcodes.
        c.SetAgencia(QStringLiteral("0057"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        // A Pix key adds a record to the CNAB 400 file, as the case that expects a record starting
        // with 3 shows, so one left over from an earlier case would shift the records.
        c.PIX.Chave.clear();
    }

    // Wallet 109 with interest, a percentage fine, protest in calendar days, messages, e-mail,
    // a person as guarantor and a txid; wallet 112 with a company payer, discount, rebate, a
    // fixed fine and a write-off.
    void TitulosDeReferencia() {
        TFxTitulo& t1 = Titulo("109", "12345678");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("SEU1001");
        t1.ValorMoraJuros = 0.05;
        t1.DataMoraJuros = Dia(2025, 4, 11);
        t1.PercentualMulta = 2;
        t1.DataMulta = Dia(2025, 4, 11);
        t1.CodigoNegativacao = cnProtestarCorrido;
        // The titles fall due on 10 April 2025, so 20 April agrees with the 10 days set next.
        t1.SetDataProtesto(Dia(2025, 4, 20));
        t1.DiasDeProtesto = 10;
        t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de R$ 0,05 ao dia")};
        testing::PagadorPessoaFisica(t1.Sacado, {"Osasco", "SP", "06029-900"});
        // Capitals are mixed on purpose of the comparison: the reference files fix how the address
        // is written, as they do for the txid below.
        t1.Sacado.Email = QStringLiteral("Jose.Ninguem@Exemplo.com.br");
        testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Osasco", "SP", "06029-900"});
        t1.QrCode.txId = QStringLiteral("TxIdAbc123");

        // The first title is complete before this one is added, so nothing relies on the reference
        // t1 staying valid while the list grows.
        TFxTitulo& t2 = Titulo("112", "1");
        testing::TituloDeEmpresa(t2, Currency::FromInt(12345));
        t2.EspecieDoc = QStringLiteral("NP");
        t2.DataMulta = Dia(2025, 4, 21);
        t2.DataBaixa = Dia(2025, 5, 20);
    }
};

TEST_F(Itau, NossoNumeroDigitoECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* campo;  // printed nosso número
        const char* livre;  // barcode positions 20-44
    };
    // 109 is not among the wallets without branch and account: 00571234510912345678 sums to
    // 80, digit 0. Nor is 112 (the Itaú manual's nosso-número DAC takes branch, account,
    // wallet and number for every wallet but its listed exceptions): 00571234511200000001 sums
    // to 40, digit 0. 126 is one of the exceptions: 12600000001 sums to 9, digit 1.
    const Caso casos[] = {
        {"109", "12345678", "109/12345678-0", "1091234567800057123456000"},
        {"112", "1", "112/00000001-0", "1120000000100057123456000"},
        {"126", "1", "126/00000001-1", "1260000000110057123456000"},
        {"109", "5", "109/00000005-7", "1090000000570057123456000"},
        {"175", "42", "175/00000042-1", "1750000004210057123456000"},
    };
    // The remaining digits follow the same rule as those worked out above. For 109 and number 5,
    // 00571234510900000005 sums to 43, so the digit is 7; for 175 and number 42,
    // 00571234517500000042 sums to 49, so it is 1.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        Preparar();
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.campo));
        const QString codigo = b.Banco().MontarCodigoBarras(t);
        // Stops the test on a wrong length, since the slices below would then compare shifted
        // fields.
        ASSERT_EQ(codigo.size(), 44);
        // Bank 341 followed by 9, the currency digit of the real. The slices count from zero, so
        // position 5, the check digit, is index 4 and is left out of the loop.
        EXPECT_EQ(codigo.left(4), QStringLiteral("3419"));
        // The due-date factor restarted at 1000 on 22 February 2025, and 10 April is 47 days
        // later.
        EXPECT_EQ(codigo.mid(5, 4), QStringLiteral("1047"));  // 10 April 2025
        // The amount in cents over ten digits: 150.00 is 15000.
        EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000015000"));
        EXPECT_EQ(codigo.mid(19), QString::fromUtf8(c.livre));
    }
    Preparar();
    // Comparing the whole code also covers the check digit at position 5, here 9, which the slices
    // in the loop pass over.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(Titulo("109", "12345678")),
              QStringLiteral("34199104700000150001091234567800057123456000"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(b.ListadeBoletos[0]),
              QStringLiteral("0057/12345-6"));
}

TEST_F(Itau, Remessa400ConfereComArquivoDeReferencia) {
    b.Cedente().PIX.Chave = QStringLiteral("Chave.Pix@Exemplo.com");
    TitulosDeReferencia();
    TFxTitulo& t3 = Titulo("172", "3");
    t3.NumeroDocumento = QStringLiteral("1003");
    t3.SeuNumero = QStringLiteral("SEU1003");
    t3.Mensagem = QStringList{QStringLiteral("Linha um"), QStringLiteral("Linha dois"),
                              QStringLiteral("Linha três")};
    t3.LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
    testing::PagadorPessoaFisica(t3.Sacado, {"Osasco", "SP", "06029-900"});
    testing::DefinirAvalista(t3.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Osasco", "SP", "06029-900"});
    // Kept before the first writing. The first title asks for protest, so it is the one whose
    // instruction the writer could alter.
    const QString instrucao = b.ListadeBoletos[0].Instrucao1;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(7), "itau/core", "remessa400.rem"));
    // Writing leaves the titles as they were: the protest code goes only into the file.
    EXPECT_EQ(b.ListadeBoletos[0].Instrucao1, instrucao);
    // Two writings in a row must give the same bytes, which fails if the first leaves a counter or
    // a changed title behind.
    EXPECT_EQ(Remessa(7), Remessa(7));
}

TEST_F(Itau, Remessa240ConfereComArquivoDeReferencia) {
    b.LayoutRemessa = c240;
    TitulosDeReferencia();
    // Unlike the two reference titles, this one is given no fine, discount or guarantor here, so
    // the reference file also covers a simple title in the same batch.
    TFxTitulo& t3 = Titulo("109", "5");
    t3.NumeroDocumento = QStringLiteral("1005");
    testing::PagadorPessoaFisica(t3.Sacado, {"Osasco", "SP", "06029-900"});
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(7), "itau/core", "remessa240.rem"));
    EXPECT_EQ(Remessa(7), Remessa(7));
}

TEST_F(Itau, RemessaCasosDeCampo) {
    // Record and column count from 1. In CNAB 400 record 2 is the title's detail; in CNAB 240
    // records 3 and 4 are its segments P and Q. As an example, the write-off case sets 10 May, 30
    // days after the due date of 10 April, and expects 30 in columns 225 and 226 of segment P.
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        // Its length decides how many columns are compared, so trailing blanks in it are part of
        // the check.
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"400 sem avalista: documento do cedente", c400, nada, 2, 2, "0211222333000181"},
        {"400 avalista CNPJ", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The guarantor's number takes the place of the beneficiary's, and the two digits
             // before it change from 02 to 04.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 2, "0445298617000173"},
        {"400 instrução 94: mensagem no lugar do avalista", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The text loses its accents, goes to capitals and is cut to 30 columns, 352 to 381,
             // so "DE 2%" drops out. Ten blanks follow, and 00 stands in columns 392 and 393.
             t.Instrucao1 = QStringLiteral("94");
             t.Mensagem = QStringList{QStringLiteral("Após o vencimento cobrar multa de 2%")};
         },
         2, 352, "APOS O VENCIMENTO COBRAR MULTA          00 "},
        {"400 instrução 93: mensagem e data de mora", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The two message lines are joined by a space. The text and its padding take 34
             // columns, so the interest date, 11 April 2025, starts at column 386 as 110425.
             t.Instrucao2 = QStringLiteral("93");
             t.ValorMoraJuros = 1;
             t.DataMoraJuros = Dia(2025, 4, 11);
             t.Mensagem = QStringList{QStringLiteral("Texto"), QStringLiteral("seguinte")};
         },
         2, 352, "TEXTO SEGUINTE                    110425"},
        {"400 negativação: dias de negativação", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoNegativacao = cnNegativar;
             t.DataNegativacao = Dia(2025, 4, 20);
             t.DiasDeNegativacao = 10;
         },
         2, 157, "66"},
        {"400 CEP com máscara e nome acentuado", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The compared field is the name, which must come out in capitals with Ç, Ã and Á
             // replaced. The masked postcode set below is exercised by the writing itself.
             t.Sacado.NomeSacado = QStringLiteral("Conceição Ávila");
             t.Sacado.CEP = QStringLiteral("06.029-900");
         },
         2, 235, "CONCEICAO AVILA"},
        {"400 multa percentual", c400, [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 3,
         1, "22000000000000000000200"},
        {"400 chave PIX em caixa mista", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().PIX.Chave = QStringLiteral("Ab.Cd@Ef.com"); },
         3, 1, "3Ab.Cd@Ef.com "},
        {"400 espécie em minúsculas não é a do CNAB 400", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); }, 2, 148, "99"},
        {"240 espécie em minúsculas", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); }, 3, 107, "01"},
        {"240 CTR", c240, [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("CTR"); }, 3,
         107, "06"},
        {"240 CEP com máscara", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 4, 129,
         "06029900"},
        {"240 avalista CNPJ com máscara", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // In segment Q one digit for the kind of document comes first, then the CNPJ padded
             // to 15 digits: 2 and 045298617000173. CNAB 400 uses two digits and 14 instead.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "2045298617000173FABRICA AVALISTA SAO LUIS LTDA"},
        {"240 sem avalista", c240, nada, 4, 154, "0000000000000000"},
        {"240 baixa 30 dias depois", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.DataBaixa = Dia(2025, 5, 10); }, 3, 224,
         "1300000000000000 "},
        {"240 cancelar protesto é 10", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The same type is set in the next case for CNAB 400, where 10 already means not to
             // protest and the type goes out as 01.
             t.OcorrenciaOriginal.Tipo = toRemessaCancelarInstrucaoProtesto;
         },
         3, 16, "10"},
        {"400 cancelar protesto é 01", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // Pins the default of TipoOcorrenciaToCodRemessa: neither part of the CNAB 400 search
             // yields a code for this type.
             t.OcorrenciaOriginal.Tipo = toRemessaCancelarInstrucaoProtesto;
         },
         2, 109, "01"},
        {"400 não protestar é 10", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaNaoProtestar; }, 2,
         109, "10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which leaves the format of the previous case in place.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("109", "12345678");
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        // Runs after the common title and payer are filled in, so that the case's own values
        // prevail.
        c.preparar(b, t);
        const QString linha = Linha(c.linha);
        const QString esperado = QString::fromUtf8(c.esperado);
        // Columns count from 1 in the cases and from 0 in mid(), hence the subtraction.
        EXPECT_EQ(linha.mid(c.pos - 1, esperado.size()), esperado);
    }
}

TEST_F(Itau, RemessaSegmentoRSoComDescontoOuMultaEmEntrada) {
    b.LayoutRemessa = c240;
    TFxTitulo& baixa = Titulo("109", "1");
    testing::PagadorPessoaFisica(baixa.Sacado, {"Osasco", "SP", "06029-900"});
    // The fine would call for a segment R if this were an entry; the write-off movement set next
    // is what must keep it out.
    baixa.PercentualMulta = 2;
    baixa.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    TFxTitulo& seguinte = Titulo("109", "2");
    testing::PagadorPessoaFisica(seguinte.Sacado, {"Osasco", "SP", "06029-900"});
    const QStringList linhas = DividirLinhas(QString::fromLatin1(Remessa(1)));
    // Eight records: file header, batch header, segments P and Q for each of the two titles, batch
    // trailer and file trailer. A segment R for the write-off would make nine.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas[2].mid(13, 1), QStringLiteral("P"));
    EXPECT_EQ(linhas[3].mid(13, 1), QStringLiteral("Q"));
    // The next title's segment P is record 3 of the batch.
    EXPECT_EQ(linhas[4].mid(8, 6), QStringLiteral("00003P"));
    // The batch trailer counts six records, its own and the batch header included with the four
    // segments, and then two titles.
    EXPECT_EQ(linhas[6].mid(17, 12), QStringLiteral("000006000002"));
}

TEST_F(Itau, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        // Names the field at fault, so a refusal for some other reason does not pass as the
        // expected one.
        const char* mensagem;
    };
    const Caso casos[] = {
        {"dias de protesto de três dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // From 10 April to 1 August 2025 there are 113 days (20 + 31 + 30 + 31 + 1), so date
             // and count agree and the refusal comes from the three digits alone.
             t.CodigoNegativacao = cnProtestarCorrido;
             t.SetDataProtesto(Dia(2025, 8, 1));
             t.DiasDeProtesto = 113;
         },
         "prazo de protesto"},
        {"dias de protesto de três dígitos (240)", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The same title as in the case above; in CNAB 240 the refusal is worded differently.
             t.CodigoNegativacao = cnProtestarCorrido;
             t.SetDataProtesto(Dia(2025, 8, 1));
             t.DiasDeProtesto = 113;
         },
         "dias de protesto"},
        {"dígito da conta de dois caracteres", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ContaDigito = QStringLiteral("12"); },
         "dígito da conta"},
        {"CEP de nove dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"instrução não numérica", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao1 = QStringLiteral("AB"); }, "instrução 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("109", "12345678");
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    Preparar();
    // The limit of eight digits is enforced when the title is given its number, before any file is
    // written.
    EXPECT_THROW(Titulo("109", "123456789"), EFxBoleto);
}

TEST_F(Itau, Retorno400LiquidacaoRecusaEPix) {
    LerRetorno(Fixture("retorno400.ret"));
    // Stops here on a wrong count, as the checks below index the list directly.
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 14));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU1001"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The amount received is the title's 150 plus the 1 of interest checked next.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataBaixa, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.Liquidacao.Banco, 237);
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("B1"));
    // The wording comes from the row B1 of the settlement channels, so this follows the code from
    // the file to its text.
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao,
              QStringLiteral("OUTROS BANCOS – PELO CÓDIGO DE BARRAS"));
    EXPECT_TRUE(pago.QrCode.emv.startsWith(QStringLiteral("00020101021226860014br.gov.bcb.pix")));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());

    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The reasons are stored as two-digit texts in the order of the file, and the descriptions
    // below must keep the same order.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("03"), QStringLiteral("14"), QStringLiteral("92")}));
    EXPECT_EQ(
        recusado.DescricaoMotivoRejeicaoComando,
        (QStringList{QStringLiteral("AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA "
                                    "PELO CEP OU CEP INVÁLIDO"),
                     QStringLiteral("NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO "
                                    "DO BANCO OU FORA DA FAIXA"),
                     QStringLiteral("DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO")}));
    EXPECT_TRUE(recusado.QrCode.emv.isEmpty());
    // The payer's allegation has a four-digit code, so 1999 has to be read whole and not as the
    // pairs 19 and 99. It is not in the list for this kind and gets the substitute text.
    const TFxTitulo& alegacao = b.ListadeBoletos[2];
    EXPECT_EQ(alegacao.OcorrenciaOriginal.Tipo, toRetornoAlegacaoDoSacado);
    EXPECT_EQ(alegacao.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("1999 - Outros Motivos")});
    // The beneficiary takes the file's data also without LeCedenteRetorno.
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    EXPECT_EQ(b.Cedente().TipoInscricao(), pJuridica);
    EXPECT_EQ(b.Cedente().AgenciaDigito, QStringLiteral("0"));
    // Reading the file must leave the limit on the bank number at eight digits.
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 8);
}

TEST_F(Itau, Retorno240LiquidacaoERecusa) {
    b.LayoutRemessa = c240;
    LerRetorno(Fixture("retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(pago.NumeroDocumento.trimmed(), QStringLiteral("1001"));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU1001"));
    // The amounts and dates match those of the CNAB 400 return, so both readers are held to the
    // same result for a like title.
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("03"), QStringLiteral("14"), QStringLiteral("92")}));
    // value(2) gives an empty string if the list is too short, so a missing description fails the
    // comparison instead of ending the program.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(2),
              QStringLiteral("DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"));
}

TEST_F(Itau, Retorno400DoCedenteQuandoPedido) {
    b.LeCedenteRetorno = true;
    // This branch differs from the one in the file. With LeCedenteRetorno on, the file's data
    // replaces it; with it off, a differing branch makes the reading fail, as
    // RetornoRecusadoSemNadaGuardar shows.
    b.Cedente().SetAgencia(QStringLiteral("9999"));
    LerRetorno(Fixture("retorno400.ret"));
    EXPECT_EQ(b.Cedente().Agencia(), QStringLiteral("0057"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    EXPECT_EQ(b.Cedente().TipoInscricao(), pJuridica);
}

TEST_F(Itau, RetornoRecusadoSemNadaGuardar) {
    const QByteArray r400 = Fixture("retorno400.ret");
    struct Caso {
        const char* nome;
        // Trocar takes record, column and replacement, and the new text covers as many columns as
        // it is long: "310225" fills columns 296 to 301 with 31 February, a date that does not
        // exist.
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), nada, "banco diferente"},
        {"outra agência", r400,
         [](TFxBoleto& b) { b.Cedente().SetAgencia(QStringLiteral("1111")); }, "Agencia"},
        {"outro cedente", r400,
         [](TFxBoleto& b) { b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); },
         "CNPJ"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000001X1000"), nada,
         "Linha 2, posições 254 a 266"},
        {"data danificada numa liquidação", Trocar(r400, 2, 296, "310225"), nada,
         "Linha 2, posições 296 a 301"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        // Gives the list some content before the reading, so that a refused file has something it
        // must leave alone.
        Titulo("109", "1");
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // A refusal must not leave the limit on the bank number altered for later titles.
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 8);
    }
}

TEST_F(Itau, TabelasDeCodigos) {
    // The format changes halfway through on the same bank object, so the test also shows that the
    // tables are chosen at each call.
    b.LayoutRemessa = c240;
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(94), toRetornoConfirmaRecebimentoInstrucaoNaoNegativar);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar),
              QStringLiteral("94-Confirma Recebimento de Instrução de não Negativar"));
    // Code 7 has a reading in CNAB 400 alone; the same type gets its description back further
    // down, once the format changes.
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(7), toRetornoOutrasOcorrencias);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), QString());
    b.LayoutRemessa = c400;
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(94), toRetornoOutrasOcorrencias);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar),
              QString());
    // In CNAB 400 code 74 is read as one type and written for another. The type read here has
    // neither code nor description, so it does not borrow the wording of the express negative
    // record.
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(74), toRetornoConfRecPedidoNegativacao);
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoConfRecPedidoNegativacao), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoConfRecPedidoNegativacao), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoInstrucaoNegativacaoExpressaRejeitada),
              QStringLiteral("74"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente),
              QStringLiteral("07-Liquidação Parcial – Cobrança Inteligente"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado),
              QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(
        Banco().TipoOcorrenciaToDescricao(toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente),
        QStringLiteral("24-Instrução de Protesto Rejeitada / Sustada / Pendente"));
    // A remittance type has no place in the return tables, so its description is empty.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRemessaBaixar), QString());

    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5),
              QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1999),
              QStringLiteral("1999 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, 27),
              Banco().CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, 26));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoEntradaRejeitadaCarne, 14),
              Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 14));
    // The code is listed for this kind but has no wording, which gives a different text from a
    // code that is not listed at all.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 4),
              QStringLiteral("04 - Motivo 04"));

    EXPECT_EQ(TFxBancoItau::CodigoLiquidacao_Descricao(QStringLiteral(" b1 ")),
              QStringLiteral("OUTROS BANCOS – PELO CÓDIGO DE BARRAS"));
    EXPECT_EQ(TFxBancoItau::CodigoLiquidacao_Descricao(QStringLiteral("ZZ")), QString());
}

TEST_F(Itau, NomeDoArquivoDeRemessaPulaOsExistentes) {
    // The folder starts empty and is removed with its contents when the object goes out of scope.
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100301.rem"));
    QFile f(pasta.filePath(QStringLiteral("cb100301.rem")));
    // Opening for writing creates the file, empty. Its presence is enough to move the sequence
    // from 01 to 02.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100302.rem"));
}

}  // namespace
}  // namespace banking
