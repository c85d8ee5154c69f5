/*
 * Checks the Sicoob bank layout: check digits and barcodes, remittance and return files in CNAB
 * 400 and CNAB 240, code tables and the name of the output file. The fixture sets up a fixed
 * beneficiary and a fixed clock; a test then adds titles, generates or reads a file, and compares
 * the outcome with a stored file, with a field at a given position or with the values now held by
 * the titles. Loops that build titles share one boleto object, so they call Preparar before each
 * case and set the format or version after it.
 */
#include "banking/sicoob/core/fx_banco_sicoob.h"

#include <gtest/gtest.h>

#include <QBuffer>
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

// The folder is fixed here, so a test names just the stored return file it wants to read.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("sicoob/core", nome);
}

using testing::Trocar;

// GoogleTest builds a new fixture for each TEST_F, so nothing passes from one test to the next.
// Inside one test, changes stay until Preparar runs again or the test undoes them.
class Sicoob : public testing::TesteDeLeiaute {
protected:
    Sicoob() { Preparar(); }

    // Brings the shared state back to a known start and may run many times in one test. It does
    // not touch LayoutRemessa, LerNossoNumeroCompleto or DirArqRemessa, so a test that changes one
    // of these has to set it again itself where a later case needs another value.
    void Preparar() {
        // This runs at each reset, so registering the same layout repeatedly has to be harmless.
        RegistrarLayoutSicoob();
        b.ListadeBoletos.Clear();
        // The beneficiary stays the one set below, which is what lets the return tests expect an
        // error for a file that belongs to somebody else.
        b.LeCedenteRetorno = false;
        // A fixed time keeps the dates in generated files constant; without it the comparison with
        // stored files would depend on the day of the run.
        b.Relogio = testing::RelogioFixo;
        // Going through another bank first makes the next call a real change of bank, even when an
        // earlier case left cobBancoob selected.
        b.Banco().SetTipoCobranca(cobBancoDoBrasil);
        b.Banco().SetTipoCobranca(cobBancoob);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("3069"));
        c.AgenciaDigito = QStringLiteral("1");
        c.SetConta(QStringLiteral("123456"));
        c.ContaDigito = QStringLiteral("7");
        // Other tests rely on these seven digits: the CNAB 400 header writes them as 001234567,
        // and the barcode of wallets 1 and 3 takes them unpadded.
        c.CodigoCedente = QStringLiteral("1234567");
        c.Modalidade = QStringLiteral("01");
        c.Convenio = QStringLiteral("445566");
        // Left blank so that the barcode of wallet 9 falls back to CodigoCedente; CodigoDeBarras
        // fills it in for the other case.
        c.CodigoTransmissao.clear();
        c.Operacao.clear();
        c.ResponEmissao = tbCliEmite;
    }

    // Wallet 1: interest by month, a percentage fine, protest in calendar days, two message
    // lines and a person as guarantor; then a company payer with discount, rebate, a fixed fine
    // and a payment limit.
    void TitulosDeReferencia() {
        TFxTitulo& t1 = Titulo("1", "1");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("SEU1001");
        t1.CodigoMoraJuros = cjTaxaMensal;
        t1.ValorMoraJuros = 2;
        // Interest and fine both start on the day after the due date, which is 10 April 2025; the
        // protest date below is ten days after it.
        t1.DataMoraJuros = Dia(2025, 4, 11);
        t1.PercentualMulta = 2;
        t1.DataMulta = Dia(2025, 4, 11);
        t1.CodigoNegativacao = cnProtestarCorrido;
        t1.SetDataProtesto(Dia(2025, 4, 20));
        t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de 2% ao mês")};
        testing::PagadorPessoaFisica(t1.Sacado, {"Osasco", "SP", "06029-900"});
        testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Osasco", "SP", "06029-900"});

        // The first title is complete before this call, so nothing here needs the reference t1
        // once the list has grown.
        TFxTitulo& t2 = Titulo("1", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        t2.EspecieDoc = QStringLiteral("NP");
        t2.TipoDesconto = tdValorFixoAteDataInformada;
        t2.DataLimitePagto = Dia(2025, 5, 20);
    }
};

TEST_F(Sicoob, DigitoETamanhoDoNossoNumero) {
    struct Caso {
        const char* agencia;
        const char* codigo;
        const char* carteira;
        // Layout version. Under 81 the number is shown with a check digit; under 810 it has eight
        // digits and no check digit.
        int versao;
        const char* nossoNumero;
        // Length of the stored number after zero filling, without the hyphen and check digit that
        // campo may add.
        int tamanho;
        const char* campo;
    };
    // 3069 0000000006 0000001 under 3197...: sum 135, remainder 3, digit 8. 4321 0000123456
    // 0000042: sum 155, remainder 1, digit 0.
    const Caso casos[] = {
        {"3069", "6", "1", 81, "1", 7, "0000001-8"},
        {"4321", "123456", "1", 81, "42", 7, "0000042-0"},
        {"3069", "6", "2", 81, "1", 7, "0000001-8"},
        {"3069", "6", "9", 81, "1", 9, "000000001-8"},
        {"3069", "6", "6", 81, "1", 7, "0000001-8"},
        {"3069", "6", "1", 810, "1", 8, "00000001"},
    };
    // The weights 3, 1, 9, 7 repeat over the branch, ten digits of code and the number. For 3069,
    // code 6 and number 1 that is 126 + 6 + 3 = 135, and 11 - 3 gives 8. Wallet 9 shows nine
    // digits but keeps the 8, so its two extra zeros must not shift the weights: the final 1 would
    // then count 9 instead of 3, for a sum of 141, remainder 9 and digit 2.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.carteira + "/" + std::to_string(c.versao));
        Preparar();
        Banco().SetLayoutVersaoArquivo(c.versao);
        b.Cedente().SetAgencia(QString::fromUtf8(c.agencia));
        b.Cedente().CodigoCedente = QString::fromUtf8(c.codigo);
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(t.NossoNumero().size(), c.tamanho);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.campo));
    }
    // This uses what the last case left behind: version 810 and its single title. Moving another
    // case to the end of the table would change the result.
    EXPECT_EQ(Banco().CalcularDigitoVerificador(b.ListadeBoletos[0]), QString());
    Preparar();
    // The printed code is built from branch and account with the account digit; CodigoCedente and
    // the branch digit do not appear in it.
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(Titulo("1", "1")), QStringLiteral("3069/123456-7"));
}

TEST_F(Sicoob, CodigoDeBarras) {
    struct Caso {
        const char* carteira;
        int parcela;
        const char* transmissao;
        const char* livre;  // positions 20-44
    };
    const Caso casos[] = {
        // carteira, branch, modality, code (7), nosso número and digit (8), parcel (3).
        {"1", 0, "", "1306901123456700000011001"},
        {"3", 2, "", "3306901123456700000011002"},
        // carteira 9: code or transmission code (9), nosso número and digit (9), modality.
        {"9", 1, "", "9306900123456700000001101"},
        {"9", 1, "987654321", "9306998765432100000001101"},
    };
    // The first row splits into 1, 3069, 01, 1234567, 00000011 and 001. The digit comes from 126 +
    // 112 + 3 = 241, remainder 10, so 11 - 10 = 1, and parcel zero is written as 001. In the last
    // row the transmission code replaces the beneficiary code in the barcode, yet the digit stays
    // 1, because it is still worked out from CodigoCedente; 987654321 would give 6.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.livre);
        Preparar();
        b.Cedente().CodigoTransmissao = QString::fromUtf8(c.transmissao);
        TFxTitulo& t = Titulo(c.carteira, "1");
        t.Parcela = c.parcela;
        const QString codigo = b.Banco().MontarCodigoBarras(t);
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.left(4), QStringLiteral("7569"));
        // The amount is in cents, zero filled to ten digits: 150.00 becomes 0000015000.
        EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000015000"));
        EXPECT_EQ(codigo.mid(19), QString::fromUtf8(c.livre));
        // The check digit is the fifth character and covers the other 43, so it has to be cut out
        // before the calculation is repeated.
        EXPECT_EQ(codigo.mid(4, 1), Banco().CalcularDVCodigoBarras(codigo.left(4) + codigo.mid(5)));
    }
    // Wallet 2 does get a number with a digit in the test above, but it has no free field, so
    // building its barcode must throw.
    TFxTitulo& errada = Titulo("2", "1");
    try {
        b.Banco().MontarCodigoBarras(errada);
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\"."));
    }
}

TEST_F(Sicoob, Remessa400ConfereComArquivoDeReferencia) {
    TitulosDeReferencia();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(11), "sicoob/core", "remessa400.rem"));
    // Two more runs with the same argument must agree, so generating a file may not leave changes
    // behind that alter the next one.
    EXPECT_EQ(Remessa(11), Remessa(11));
}

TEST_F(Sicoob, Remessa400CarteirasEVersao810ConferemComArquivosDeReferencia) {
    auto simples = [this](const char* carteira, const char* nossoNumero, const char* documento) {
        TFxTitulo& t = Titulo(carteira, nossoNumero);
        t.NumeroDocumento = QString::fromUtf8(documento);
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
    };
    // Carteira 3 (7 digits and the digit) and carteira 9 (9 digits and the digit).
    simples("3", "3", "1003");
    // Nine digits fill the whole width of this wallet, so no zero filling hides a cut or shifted
    // number.
    simples("9", "123456789", "1009");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(13), "sicoob/core", "remessa400_carteiras.rem"));
    // Version 810: 8 digits without a digit of their own.
    Preparar();
    // Preparar has just emptied the list, so the next file holds one title and not also the two
    // above. The version is set after it, so that selecting the bank again cannot undo the choice.
    Banco().SetLayoutVersaoArquivo(810);
    simples("1", "12345678", "1810");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(14), "sicoob/core", "remessa400_v810.rem"));
}

TEST_F(Sicoob, Remessa240ConfereComArquivoDeReferencia) {
    b.LayoutRemessa = c240;
    TitulosDeReferencia();
    // A company document under a person: the document decides the kind in segment Q.
    b.ListadeBoletos[0].Sacado.TipoPessoa = pJuridica;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(12), "sicoob/core", "remessa240.rem"));
    // The payer's kind and the interest code are written, not stored into the title.
    EXPECT_EQ(b.ListadeBoletos[0].Sacado.TipoPessoa, pJuridica);
    EXPECT_EQ(b.ListadeBoletos[0].CodigoMora(), QString());
    // Repeated after the check on the titles: a payer kind or interest code stored during the
    // first run would carry over into these.
    EXPECT_EQ(Remessa(12), Remessa(12));
}

TEST_F(Sicoob, RemessaCasosDeCampo) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        // Applied to a title that is already valid, so a row changes just the fields it is about.
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;  // CNAB 400: 1 header, 2 detail; CNAB 240: 3 P, 4 Q, 5 R, 6 S
        // Columns count from 1, as in the CNAB layouts, so the bank code of a CNAB 240 record
        // stands at position 1.
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // In the header row the branch 3069, its digit 1 and the code 001234567 take 14 columns and
    // six blanks follow. The name therefore starts at 27 + 20 = 47, and a field of the wrong width
    // would move it.
    const Caso casos[] = {
        {"400 cabeçalho: agência e código com zeros, nome à esquerda", c400, nada, 1, 27,
         "30691001234567      MERCEARIA SAO JOAO LTDA"},
        {"400 documento do cedente com zeros", c400,
         [](TFxBoleto& b, TFxTitulo&) {
             // An individual is written as kind 01, and the 11 digits of the CPF are filled to the
             // 14 columns that a CNPJ needs.
             b.Cedente().SetTipoInscricao(pFisica);
             b.Cedente().SetCNPJCPF(QStringLiteral("529.982.247-25"));
         },
         2, 2, "0100052998224725"},
        {"400 carteira 3", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("3")); }, 2, 63,
         "000000000011"},
        {"400 carteira 9", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The number and its digit 2 share a field of 12, giving 001234567892. Version 810
             // uses the same field without a digit, so 12345678 gets four zeros instead.
             t.SetCarteira(QStringLiteral("9"));
             t.SetNossoNumero(QStringLiteral("123456789"));
         },
         2, 63, "001234567892"},
        {"400 versão 810", c400,
         [](TFxBoleto& b, TFxTitulo& t) {
             b.Banco().BancoClass().SetLayoutVersaoArquivo(810);
             t.SetNossoNumero(QStringLiteral("12345678"));
         },
         2, 63, "000012345678"},
        {"400 multa fixa em percentual", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // CNAB 400 takes the fine as a percentage with four decimals, so a fixed amount is
             // converted: 3.00 on a title of 150.00 is 2%, written 020000.
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;
         },
         2, 167, "020000"},
        {"400 multa percentual", c400, [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2.5; }, 2,
         167, "025000"},
        {"400 parcela zero", c400, [](TFxBoleto&, TFxTitulo& t) { t.Parcela = 0; }, 2, 75, "01"},
        {"400 CEP com máscara", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 2, 327,
         "06029900"},
        {"400 três linhas de mensagem", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // There is room for two lines of 20 columns, 352 to 391. The third line is dropped,
             // and the 00 at 392 shows that it does not run into the next field.
             t.Mensagem = QStringList{QStringLiteral("AAAAAAAAAAAAAAAAAAAA"),
                                      QStringLiteral("BBBBBBBBBBBBBBBBBBBB"),
                                      QStringLiteral("CCCCCCCCCCCCCCCCCCCC")};
         },
         2, 352, "AAAAAAAAAAAAAAAAAAAABBBBBBBBBBBBBBBBBBBB00"},
        {"240 modalidade em branco", c240,
         [](TFxBoleto& b, TFxTitulo& t) {
             // Both defaults show in one field: parcel zero is written as 01 and the blank
             // modality as 02.
             b.Cedente().Modalidade.clear();
             t.Parcela = 0;
         },
         3, 48, "0102"},
        {"240 carteira 9", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("9")); }, 3, 58, "1"},
        {"240 não protestar com dias", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // With code 3 the days are written as 00, although the title holds 5; the next row
             // shows that code 1 keeps them as 05.
             t.CodigoNegativacao = cnNaoProtestar;
             t.DiasDeProtesto = 5;
         },
         3, 221, "300"},
        {"240 protesto em dias corridos", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoNegativacao = cnProtestarCorrido;
             t.DiasDeProtesto = 5;
         },
         3, 221, "105"},
        {"240 juros pelo valor ao dia", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The expected text is code 1, eight zeros because no interest date is set, and 0.50
             // as 15 digits with two decimals.
             t.CodigoMoraJuros = cjValorDia;
             t.ValorMoraJuros = 0.5;
         },
         3, 118, "100000000000000000000050"},
        {"240 avalista CNPJ", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // Kind 2 and the CNPJ filled to 15 digits take 16 columns, followed by the name.
             // Without a guarantor the same 16 columns are zeros.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "2045298617000173FABRICA AVALISTA SAO LUIS LTDA"},
        {"240 sem avalista", c240, nada, 4, 154, "0000000000000000"},
        {"240 CEP com máscara e nome acentuado", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.Sacado.CEP = QStringLiteral("06.029-900");
             t.Sacado.NomeSacado = QStringLiteral("Conceição Ávila");
         },
         4, 34, "CONCEICAO AVILA "},
        {"240 CEP", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 4, 129,
         "06029900"},
        {"240 multa percentual", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // Reads as code 2 for a percentage, the date 12042025 and 2.50 in 15 digits.
             t.PercentualMulta = 2.5;
             t.DataMulta = Dia(2025, 4, 12);
         },
         5, 66, "212042025000000000000250"},
        // Sicoob CNAB 240, segment R: a fine code of 1 or 2 asks for the date of the fine
        // (67-74); without one the fine runs from the day after the due date.
        {"240 multa fixa sem data", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // Unlike CNAB 400, this format keeps a fixed fine as an amount: code 1 and 7.50. The
             // missing date becomes 11042025, one day after the due date.
             t.MultaValorFixo = true;
             t.PercentualMulta = 7.5;
         },
         5, 66, "111042025000000000000750"},
        {"240 multa percentual sem data", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 5, 66,
         "211042025000000000000200"},
        {"240 sem multa", c240, nada, 5, 66, "000000000000000000000000"},
        {"240 mensagem de 90 posições", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The lines are joined without a separator and cut into fields of 40. The third
             // field, from position 99, is left with 90 - 80 = 10 letters B and 30 blanks; a
             // separator would change that count.
             t.Mensagem = QStringList{QString(45, QChar('A')), QString(45, QChar('B'))};
         },
         6, 99, "BBBBBBBBBB                              "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("1", "1");
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        // Runs after the common payer is filled in, so rows about the postcode, the name or the
        // guarantor can override it.
        c.preparar(b, t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(
            testing::CampoNaPosicao(linha, c.formato == c240 ? 240 : 400, c.pos, c.esperado));
    }
}

TEST_F(Sicoob, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        // A fragment is enough: the test looks for it inside the message, so the rest of the
        // wording may change.
        const char* mensagem;
    };
    // These values would not fit or have no code in the file, so generation has to stop instead of
    // cutting them. A beneficiary code of ten digits, for example, exceeds the nine columns that
    // hold 001234567 in the CNAB 400 header.
    const Caso casos[] = {
        {"carteira vazia", c400, [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QString()); },
         "Carteira Inválida."},
        {"espécie sem código", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie do título"},
        {"protesto de 100 dias", c400, [](TFxBoleto&, TFxTitulo& t) { t.DiasDeProtesto = 100; },
         "dias de protesto"},
        {"protesto de 100 dias em 240", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoNegativacao = cnProtestarCorrido;
             // The days have two columns, as 105 for five days shows, so 99 is the largest value
             // that fits.
             t.DiasDeProtesto = 100;
         },
         "dias de protesto"},
        {"banco pré-emite", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoPreEmite; },
         "segmento P, posição 61"},
        {"operação longa", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Operacao = QStringLiteral("12345678901"); },
         "operação"},
        {"código do cedente longo", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().CodigoCedente = QStringLiteral("1234567890"); },
         "código do cedente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("1", "1");
        // This stands outside the try, so the setters have to accept the bad value; the error must
        // come from generating the file.
        c.preparar(b, t);
        try {
            Remessa(1);
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
    }
}

TEST_F(Sicoob, Retorno400LiquidacaoERecusa) {
    TitulosDeReferencia();
    // Taken before reading, because the reader replaces the titles in the list.
    const QString chave = Banco().ChaveNossoNumero(b.ListadeBoletos[0]);
    LerRetorno(Fixture("retorno400.ret"));
    // Two titles were already in the list, so a count of 2 and not 4 shows that the file's titles
    // replace them.
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 4, 11));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000001"));
    // A returned title must give the same key as the one sent; otherwise a caller could not match
    // the two.
    EXPECT_EQ(Banco().ChaveNossoNumero(pago), chave);
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The amount received is the 150 of the title plus 1 of interest, which the next check reads
    // separately.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    // The credit date of the title is separate from DataCreditoLanc, which belongs to the file and
    // is three days earlier here.
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(b.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(b.ListadeBoletos[1].NossoNumero(), QStringLiteral("0000002"));
    EXPECT_EQ(Banco().LayoutVersaoArquivo(), 81);
}

TEST_F(Sicoob, Retorno240LiquidacaoERecusa) {
    b.LayoutRemessa = c240;
    TitulosDeReferencia();
    const QString chave = Banco().ChaveNossoNumero(b.ListadeBoletos[1]);
    LerRetorno(Fixture("retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 14));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000001"));
    EXPECT_EQ(pago.SeuNumero, QStringLiteral("SEU1001"));
    // For a paid title the settlement code also appears as the single entry in the list of
    // reasons, with its text in the parallel list.
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("03"));
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{QStringLiteral("03")});
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("Liquidação no Guichê de Caixa em Dinheiro")});
    EXPECT_EQ(pago.Sacado.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(Banco().ChaveNossoNumero(recusado), chave);
    EXPECT_EQ(recusado.Sacado.TipoPessoa, pJuridica);
    // The extra parentheses keep the preprocessor from taking the commas in the braces as macro
    // arguments. The order 08, 48, 10 matters, since the descriptions are looked up by the same
    // index.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("48"), QStringLiteral("10")}));
    // value() gives an empty string for a missing index, so a list that is too short fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("Nosso Número Inválido"));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(2),
              QStringLiteral("Carteira Inválida"));
}

TEST_F(Sicoob, RetornoRecusadoSemNadaGuardar) {
    const QByteArray r240 = Fixture("retorno240.ret");
    const QByteArray r400 = Fixture("retorno400.ret");
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        QByteArray arquivo;
        const char* mensagem;
    };
    // Each row changes one field of a valid file, given by line, first column and new text, so the
    // error can be traced to that field. In the CNAB 240 account row the configured value is
    // CodigoCedente filled to 13 digits, not the account 123456.
    const Caso casos[] = {
        {"400 outro banco", c400, Trocar(r400, 1, 77, "237"), "banco diferente do Cedente"},
        {"400 outro código", c400, Trocar(r400, 1, 32, "009999999"),
         "Convênio: 009999999 do arquivo não corresponde ao convênio 1234567 do Cedente!"},
        {"400 outro documento", c400, Trocar(r400, 2, 4, "99999999000191"), "CNPJ"},
        {"400 outra conta", c400, Trocar(r400, 2, 23, "00999999"), "Conta"},
        {"400 valor recebido danificado", c400, Trocar(r400, 2, 254, "00000000151X0"),
         "Linha 2, posições 254 a 266"},
        {"240 outro banco", c240, Trocar(r240, 1, 1, "237"), "banco diferente do Cedente"},
        {"240 outro documento", c240, Trocar(r240, 2, 20, "99999999000191"),
         "CNPJ\\CPF do arquivo inválido"},
        {"240 outra agência", c240, Trocar(r240, 1, 54, "9999"),
         "Agencia do arquivo 09999 inválida, config 3069"},
        {"240 outra conta", c240, Trocar(r240, 1, 59, "000000999999"),
         "Conta do arquivo 000000999999 inválida, config 0000001234567"},
        {"240 valor pago danificado", c240, Trocar(r240, 4, 78, "0000000000X5100"),
         "Linha 4, posições 78 a 92"},
        {"240 motivo do segmento W não numérico", c240, Trocar(r240, 7, 29, "1A"),
         "Linha 7, posições 29 a 30"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        // A title is put in first so that the count of zero below proves the list was emptied, not
        // that it was empty all along.
        Titulo("1", "1");
        try {
            LerRetorno(c.arquivo);
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
        EXPECT_EQ(b.ListadeBoletos.Count(), 0);
        // Checked after the error as well, since a failed reading must not leave another layout
        // version behind for the next file.
        EXPECT_EQ(Banco().LayoutVersaoArquivo(), 81);
    }
    // A number too long for the wallet under version 810 stops the reading; the version is
    // given back.
    Preparar();
    // Preparar does not reset this switch, so it is turned off again by hand at the end.
    b.LerNossoNumeroCompleto = true;
    try {
        // Changes just the two columns of the wallet in the detail line; the number itself stays
        // as it is in the stored file.
        LerRetorno(Trocar(r400, 2, 107, "06"));
        ADD_FAILURE() << "sem erro";
    } catch (const EFxBoleto&) {
    }
    EXPECT_EQ(Banco().LayoutVersaoArquivo(), 81);
    b.LerNossoNumeroCompleto = false;
}

TEST_F(Sicoob, CodigosDeOcorrenciaEMotivos) {
    TFxBancoClass& banco = Banco();
    // Reading and writing are not inverse here: code 21 is read as this kind, but the kind is
    // written as 19.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(21), toRetornoRecebimentoInstrucaoProtestar);
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoProtestar),
              QStringLiteral("19"));
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoProtestar),
              QStringLiteral("19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"));
    // Code 20 read is the stop of a protest: its own code and text, not the debit's.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("20"));
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral(
                  "20-CONFIRMAÇÃO RECEBIMENTO INSTRUÇÃO DE SUSTAÇÃO/CANCELAMENTO DE PROTESTO"));
    // Two kinds share code 20, so the text has to be chosen by kind; a lookup by number alone
    // would mix them up.
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoDebitoEmConta),
              QStringLiteral("20-DÉBITO EM CONTA"));
    // A kind may have a code and still no text, as this one and the transfer for discount show.
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoBaixaTransferenciaParaDesconto),
              QStringLiteral("07"));
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoBaixaTransferenciaParaDesconto), QString());
    EXPECT_EQ(banco.CodOcorrenciaToTipo(77), toRetornoOutrasOcorrencias);
    // Every kind the readers give has a text.
    for (int codigo = 0; codigo <= 99; ++codigo) {
        const TFxTipoOcorrencia tipo = banco.CodOcorrenciaToTipo(codigo);
        // Unknown codes such as 77 fall into this kind, whose text is empty, so they are left out
        // of the check.
        if (tipo != toRetornoOutrasOcorrencias) {
            EXPECT_FALSE(banco.TipoOcorrenciaToDescricao(tipo).isEmpty()) << codigo;
        }
    }
    struct Caso {
        TFxTipoOcorrencia tipo;
        int codigo;
        const char* texto;
    };
    // The same number means different things by kind: 37 has one text for a refusal and another
    // for a payment, and 20 is known for fees but not for a simple write-off. Unknown numbers also
    // differ: a refusal gives "90 - Outros Motivos", a rejected instruction "103 - Motivo 103",
    // and a protested title an empty text.
    const Caso casos[] = {
        {toRetornoRegistroRecusado, 0, "Outros Motivos"},
        {toRetornoRegistroRecusado, 37, "ódigo para Protesto Inválido"},
        {toRetornoRegistroRecusado, 90, "90 - Outros Motivos"},
        {toRetornoInstrucaoRejeitada, 205, "Valor Mínimo/Percentual Inválido"},
        {toRetornoInstrucaoRejeitada, 103, "103 - Motivo 103"},
        {toRetornoRegistroConfirmado, 1999, "1999 - Outros Motivos"},
        {toRetornoLiquidado, 37, "Liquidado por meio de Central de Atendimento (Telefone)"},
        {toRetornoBaixaSimples, 20, "20 - Outros Motivos"},
        {toRetornoDebitoTarifas, 20,
         "Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
        {toRetornoProtestado, 5, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(c.tipo, c.codigo), QString::fromUtf8(c.texto));
    }
    // The two formats have separate movement tables, called on the class itself because they need
    // no bank object.
    EXPECT_EQ(TFxBancoSicoob::CodigoMovimento240(toRemessaNegativacaoSemProtesto),
              QStringLiteral("45"));
    EXPECT_EQ(TFxBancoSicoob::CodigoMovimento400(toRemessaBaixaporPagtoDiretoCedente),
              QStringLiteral("34"));
}

TEST_F(Sicoob, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    // Day 7 and month 10 differ, so the name shows their order: cb, then 07, 10 and the sequence
    // 01.
    b.Relogio = [] { return QDateTime(QDate(2025, 10, 7), QTime(9, 0)); };
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071001.rem"));
    QFile f(pasta.filePath("cb071001.rem"));
    // Opening for writing creates the file. It stays empty, as its presence alone must move the
    // sequence from 01 to 02.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071002.rem"));
}

}  // namespace
}  // namespace banking
