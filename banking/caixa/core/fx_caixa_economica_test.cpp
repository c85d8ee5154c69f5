/*
 * Exercises the Caixa layout from end to end: check digits, bar code, remittance files in CNAB 240
 * and 400, return files, code tables and file names. A fixture prepares one collection object with
 * a fixed clock and a known beneficiary, and the tests add titles to it, write or read a file, and
 * compare columns, whole files or the resulting titles. The table-driven tests share that object
 * between their cases, so each loop restores what an earlier case may have changed before it
 * applies its own. The damaged return files are made by overwriting columns of a good one.
 */
#include "banking/caixa/core/fx_caixa_economica.h"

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

// Returns raw bytes, so a test can overwrite columns with Trocar before the reader sees the file.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("caixa/core", nome);
}

using testing::Trocar;

// Base of the tests here. The list of titles, the beneficiary and the selected bank all live in b,
// so whatever a test sets there stays in force for its later calls.
class Caixa : public testing::TesteDeLeiaute {
protected:
    // The fixed clock keeps generated files identical from run to run, which the comparison with
    // stored files needs. The expected values below depend on these numbers: agency 01234 is
    // printed as 1234, and 123456 is the beneficiary code, not the account 12345 with its digit 6.
    Caixa() {
        RegistrarLayoutCaixa();
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobCaixaEconomica);
        TFxCedente& c = b.Cedente();
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("01234"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.CodigoCedente = QStringLiteral("123456");
    }

    // Adds a title to the list and returns a reference to it; the tests go on using that reference
    // after adding more titles. The due date of 10 April 2025 is the base for the day counts and
    // default dates expected below, and the value of 150 is the base for percentage fines.
    TFxTitulo& Titulo(const char* carteira, const char* nossoNumero, TFxCarteiraEnvio envio) {
        TFxTitulo* t = b.CriarTituloNaLista();
        t->SetCarteira(QString::fromUtf8(carteira));
        t->SetNossoNumero(QString::fromUtf8(nossoNumero));
        t->CarteiraEnvio = envio;
        t->DataDocumento = Dia(2025, 3, 10);
        t->SetVencimento(Dia(2025, 4, 10));
        t->SetValorDocumento(Currency::FromInt(150));
        return *t;
    }

    // The two titles of the golden files: wallet "RG" issued by the beneficiary with interest,
    // a percentage fine without its date, protest, messages and e-mail; wallet "SR" issued by
    // the bank with discount, rebate, a fixed fine, write-off and a company guarantor.
    void TitulosDeReferencia() {
        // Changing a value here changes both remittances, so the two stored files would have to
        // change with it. The return tests also take their nosso número keys from these titles.
        TFxTitulo& t1 = Titulo("RG", "1", tceCedente);
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("SEU1001");
        t1.CodigoMoraJuros = cjValorDia;
        t1.ValorMoraJuros = 0.05;
        t1.DataMoraJuros = Dia(2025, 4, 11);
        t1.PercentualMulta = 2;
        // Ten days after the due date.
        t1.SetDataProtesto(Dia(2025, 4, 20));
        t1.Mensagem =
            QStringList{QStringLiteral("Não receber após o vencimento"),
                        QStringLiteral("Juros de R$ 0,05 ao dia"), QStringLiteral("Multa de 2%")};
        testing::PagadorPessoaFisica(t1.Sacado, {"Osasco", "SP", "06029-900"});
        t1.Sacado.Email = QStringLiteral("Jose.Ninguem@Exemplo.com.br");

        TFxTitulo& t2 = Titulo("SR", "12345", tceBanco);
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        t2.EspecieDoc = QStringLiteral("NP");
        t2.TipoDesconto = tdValorFixoAteDataInformada;
        t2.DataMulta = Dia(2025, 4, 21);
        // Forty days after the due date.
        t2.DataBaixa = Dia(2025, 5, 20);
        testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
    }

    // Decoding as Latin-1 gives one character for each byte, so an index in a line is also its
    // column in the file.
    QStringList Linhas(int numero = 1) {
        return DividirLinhas(QString::fromLatin1(Remessa(numero)));
    }
};

TEST_F(Caixa, DigitosDoModulo11) {
    struct Caso {
        const char* digitos;
        const char* digito;
    };
    // Weights 9 down to 2 from the right. 14000000000000001: 1*9 + 4*2 + 1*9 = 26, remainder
    // 4. 123456: 154, remainder 0. 50000000: 5*2 = 10, a remainder of 10 gives "0". 1: 9.
    const Caso casos[] = {{"14000000000000001", "4"},
                          {"24000000000012345", "9"},
                          {"123456", "0"},
                          {"50000000", "0"},
                          {"1", "9"}};
    // The second case, worked the same way: 5*9 + 4*8 + 3*7 + 2*6 + 1*5 = 115, plus 4*2 and 2*9
    // for the modality, makes 141, remainder 9. The remainder itself is the digit; it is not
    // subtracted from 11.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitos);
        EXPECT_EQ(TFxCaixaEconomica::Modulo11(QString::fromLatin1(c.digitos)),
                  QString::fromLatin1(c.digito));
    }
}

TEST_F(Caixa, NossoNumeroCodigoDoCedenteECodigoDeBarras) {
    TFxTitulo& t = Titulo("RG", "1", tceCedente);
    // This is the bank class that b.Banco() works through: the layout version set on it further
    // down changes the bar code that b.Banco() builds.
    TFxBancoClass& banco = Banco();
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), QStringLiteral("14000000000000001-4"));
    EXPECT_EQ(banco.MontarCampoCodigoCedente(t), QStringLiteral("1234/123456-0"));
    const QString codigo = b.Banco().MontarCodigoBarras(t);
    // An assertion that stops the test, since the slices below mean nothing if the length is
    // wrong.
    ASSERT_EQ(codigo.size(), 44);
    EXPECT_EQ(codigo.left(4), QStringLiteral("1049"));
    // The free field: code 123456 and its digit 0, then the nosso número in pieces, 000, 000 and
    // 000000001, with the modality digits 1 and 4 placed after the first and second piece. The
    // last 3 is a check digit: the 24 digits before it, weighted 9 down to 2 from the right, add
    // up to 157, remainder 3.
    EXPECT_EQ(codigo.mid(19), QStringLiteral("1234560000100040000000013"));
    // The general check digit sits at index 4 and is calculated over the other 43 digits, so it
    // has to be cut out before the calculation is repeated.
    EXPECT_EQ(codigo.mid(4, 1), banco.CalcularDVCodigoBarras(codigo.left(4) + codigo.mid(5)));

    // Issued by the bank, wallet SR has modality 21. The weighted sum is 115 for the number plus
    // 1*2 and 2*9, 135 in all, so the digit is 3.
    TFxTitulo& semRegistro = Titulo("SR", "12345", tceBanco);
    EXPECT_EQ(banco.MontarCampoNossoNumero(semRegistro),
              QStringLiteral("21000000000012345-") +
                  TFxCaixaEconomica::Modulo11(QStringLiteral("21000000000012345")));
    // An empty number is the modality, 15 zeros and its digit.
    TFxTitulo& vazio = Titulo("RG", "", tceCedente);
    EXPECT_EQ(banco.MontarCampoNossoNumero(vazio), QStringLiteral("14000000000000000-6"));
    // Version 7: the 7-digit code, without its digit, opens the free field.
    banco.SetLayoutVersaoArquivo(7);
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t).mid(19, 7), QStringLiteral("0123456"));
}

TEST_F(Caixa, Remessa240ConfereComArquivoDeReferencia) {
    b.LayoutRemessa = c240;
    TitulosDeReferencia();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(7), "caixa/core", "remessa240.rem"));
    // The counters start again at every file: the same remittance twice is the same file.
    EXPECT_EQ(Remessa(7), Remessa(7));
    // The title has its interest kind in CodigoMoraJuros. The code derived from it for the file
    // must not be stored back in the title, or a later file would start from different data.
    EXPECT_EQ(b.ListadeBoletos[0].CodigoMora(), QString());
}

TEST_F(Caixa, Remessa400ConfereComArquivoDeReferencia) {
    // The layout is not set here, so this test runs with the one the fixture starts with, and the
    // stored file is in the 400-column format.
    TitulosDeReferencia();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(8), "caixa/core", "remessa400.rem"));
    // Writing leaves the instructions of the title as they were.
    EXPECT_EQ(b.ListadeBoletos[0].Instrucao1, QString());
    EXPECT_EQ(b.ListadeBoletos[1].Instrucao2, QString());
    EXPECT_EQ(Remessa(8), Remessa(8));
}

// Each case changes one thing in a plain RG title and looks at one stretch of one line, so a
// failure names the field at fault.
TEST_F(Caixa, RemessaCasosDeCampo) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        // Lines and columns are counted from 1, as in the layout manuals; the loop subtracts 1 to
        // index the list.
        int linha;  // CNAB 240: 3 is segment P, 4 Q, 5 R, 6 S; CNAB 400: 2 is the detail
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // The CNAB 240 fine is a code, a date of 8 digits and a value of 15: 2.5% becomes 2, 15042025
    // and 250. A fixed fine has code 1, and without a date it starts the day after the due date,
    // 11042025. Without a fine all 24 columns are zeros.
    const Caso casos[] = {
        {"240 sem multa", c240, nada, 5, 66, "000000000000000000000000"},
        {"240 multa percentual com data", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.PercentualMulta = 2.5;
             t.DataMulta = Dia(2025, 4, 15);
         },
         5, 66, "215042025000000000000250"},
        {"240 multa fixa sem data", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 7.5;
         },
         5, 66, "111042025000000000000750"},
        {"240 avalista CPF", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "1000052998224725CARLOS AVALISTA"},
        {"240 sem avalista", c240, nada, 4, 154, "0000000000000000     "},
        {"240 nome acentuado e CEP com máscara", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // Names are written in capitals without accents, as the expected text shows; the next
             // case checks that the mask is dropped from the same postal code.
             t.Sacado.NomeSacado = QStringLiteral("Conceição Ávila");
             t.Sacado.CEP = QStringLiteral("06.029-900");
         },
         4, 34, "CONCEICAO AVILA "},
        {"240 CEP com máscara", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 4, 129,
         "06029900"},
        {"240 documento com máscara", c240, nada, 4, 18, "1000012345678909"},
        {"240 banco reemite", c240,
         [](TFxBoleto& b, TFxTitulo& t) {
             // Both settings are needed for the 4 in column 61: the title has to be issued by the
             // bank, and the beneficiary's setting then tells a reissue from an ordinary issue.
             b.Cedente().ResponEmissao = tbBancoReemite;
             t.CarteiraEnvio = tceBanco;
         },
         3, 61, "41"},
        // The issue code follows the title, as the modality of its nosso número does (SIGCB
        // CNAB 240, segment P 61 issue and 62 delivery; CNAB 400, detail 28 and 29).
        {"240 título emitido pelo banco", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.CarteiraEnvio = tceBanco; }, 3, 41,
         "1100000000000000111211"},
        {"240 título enviado pelo banco por e-mail", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.CarteiraEnvio = tceBancoEmail; }, 3, 61, "11"},
        {"240 título sem registro emitido pelo banco", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // Modality 21 where RG gives 11: the first digit follows the wallet and the second
             // follows who issues the title.
             t.SetCarteira(QStringLiteral("SR"));
             t.CarteiraEnvio = tceBanco;
         },
         3, 41, "2100000000000000111211"},
        {"240 título do cedente com o banco emitindo", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 3, 41,
         "1400000000000000111220"},
        {"400 título emitido pelo banco", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.CarteiraEnvio = tceBanco; }, 2, 28, "11"},
        {"400 título sem registro emitido pelo banco", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.SetCarteira(QStringLiteral("SR"));
             t.CarteiraEnvio = tceBanco;
         },
         2, 28, "11"},
        {"400 título do cedente com o banco emitindo", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 2, 28, "20"},
        {"400 título do cedente", c400, nada, 2, 28, "20"},
        {"240 baixa", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 3, 16,
         "02"},
        {"240 uma mensagem: S em branco", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Linha 1")}; }, 6,
         14, "S 013                                        "},
        {"240 código de 7 dígitos", c240,
         [](TFxBoleto& b, TFxTitulo&) {
             // The code itself is still 123456 here; with these versions its field in segment P is
             // seven columns wide, hence the leading zero.
             b.Banco().BancoClass().SetLayoutVersaoArquivo(107);
             b.Banco().BancoClass().SetLayoutVersaoLote(67);
         },
         3, 24, "0123456"},
        {"400 sem multa", c400, nada, 2, 352, "0000000000000000"},
        {"400 multa percentual com data", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // CNAB 400 has no percentage in this field, so the fine is turned into money: 2% of
             // 150.00 is 3.00, written as 300 after the six-digit date 150425. The CNAB 240 cases
             // above keep the percentage.
             t.PercentualMulta = 2;
             t.DataMulta = Dia(2025, 4, 15);
         },
         2, 352, "1504250000000300"},
        {"400 multa fixa sem data", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 7.5;
         },
         2, 352, "1104250000000750"},
        {"400 carteira RG emitida pelo banco", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.CarteiraEnvio = tceBanco; }, 2, 57, "11000000000000000"},
        {"400 desconto antes de 2000", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.ValorDesconto = Currency::FromInt(1);
             // The first day of 2000 already falls on the early side of the limit: 777777 is
             // written in place of 010100.
             t.DataDesconto = Dia(2000, 1, 1);
         },
         2, 174, "777777"},
        {"400 juros sem código: pela espécie de juros", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // No interest code is given in the title, so the 3 in column 77 has to come from this
             // kind of interest.
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 1;
         },
         2, 77, "3000000"},
        {"400 e-mail com CPF", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Email = QStringLiteral("Ana@X.com"); }, 3, 1,
         "30200012345678909"},
        {"400 endereço acentuado", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Logradouro = QStringLiteral("Praça Sé"); }, 2, 275,
         "PRACA SE, 10 "},
        {"400 código de 7 dígitos", c400,
         [](TFxBoleto& b, TFxTitulo&) {
             b.Banco().BancoClass().SetLayoutVersaoArquivo(7);
             b.Cedente().CodigoCedente = QStringLiteral("1234567");
         },
         2, 18, "0001234567"},
        {"400 cabeçalho da versão 7", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Banco().BancoClass().SetLayoutVersaoArquivo(7); }, 1, 101,
         "007"},
        {"400 devolução sem protesto", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.DataBaixa = Dia(2025, 4, 15); }, 2, 392, "05"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.ListadeBoletos.Clear();
        // Going to another bank and back keeps the layout versions set by one case (107, 67 or 7)
        // from reaching the next one, whose columns would then be laid out differently.
        b.Banco().SetTipoCobranca(cobBancoDoBrasil);
        b.Banco().SetTipoCobranca(cobCaixaEconomica);
        b.Cedente().ResponEmissao = tbCliEmite;
        b.Cedente().CodigoCedente = QStringLiteral("123456");
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("RG", "1", tceCedente);
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        // Runs after the defaults are in place, so a case can override any of them, including the
        // payer.
        c.preparar(b, t);
        const QStringList linhas = Linhas();
        // value() gives an empty string when the file has fewer lines than expected, so a missing
        // record shows up as a failed case instead of an index out of range.
        const QString linha = linhas.value(c.linha - 1);
        EXPECT_TRUE(
            testing::CampoNaPosicao(linha, c.formato == c240 ? 240 : 400, c.pos, c.esperado));
    }
}

// Data that does not fit its field, or has no code in the layout, must stop the remittance with a
// message that names the field, not be cut short or replaced in silence.
TEST_F(Caixa, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The limits behind the cases: from 10 April to 8 August is 120 days, too long for a two-digit
    // count; 1234567 is a digit too many without the seven-digit layout version; lower-case "rg"
    // is not taken for "RG".
    const Caso casos[] = {
        {"carteira em minúsculas 240", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("rg")); },
         "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""},
        {"carteira em minúsculas 400", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("rg")); },
         "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""},
        {"protesto de 120 dias 240", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 8, 8)); }, "dias de protesto"},
        {"protesto de 120 dias 400", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 8, 8)); },
         "dias de protesto ou devolução"},
        {"código do cedente longo", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().CodigoCedente = QStringLiteral("1234567"); },
         "código do cedente"},
        {"banco pré-emite 240", c240,
         [](TFxBoleto& b, TFxTitulo& t) {
             b.Cedente().ResponEmissao = tbBancoPreEmite;
             t.CarteiraEnvio = tceBanco;
         },
         "emissão e entrega do boleto (segmento P, posições 61 a 62)"},
        {"banco reemite 400", c400,
         [](TFxBoleto& b, TFxTitulo& t) {
             b.Cedente().ResponEmissao = tbBancoReemite;
             t.CarteiraEnvio = tceBanco;
         },
         "emissão e entrega do boleto (posições 28 a 29)"},
        {"valor longo", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetValorDocumento(Currency::FromInt(200000000000LL)); },
         "valor do título"},
        {"CEP longo", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.ListadeBoletos.Clear();
        // No case in this table changes the layout version, so the bank does not need to be
        // selected again as in the previous test.
        b.Cedente().CodigoCedente = QStringLiteral("123456");
        b.Cedente().ResponEmissao = tbCliEmite;
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("RG", "1", tceCedente);
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        c.preparar(b, t);
        try {
            Remessa(1);
            // Reached only when no exception was thrown; without it a remittance wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
    }
    // 12 starts like the RG modalities 11 and 14 but is still refused, so the wallet is not
    // decided by the first digit alone.
    EXPECT_THROW(TFxCaixaEconomica::CarteiraDaModalidade(12), EFxBoleto);
    EXPECT_EQ(TFxCaixaEconomica::CarteiraDaModalidade(24), QStringLiteral("SR"));
}

TEST_F(Caixa, Retorno240LiquidacaoRecusaEModalidade) {
    b.LayoutRemessa = c240;
    TitulosDeReferencia();
    // Taken before reading, because the reader replaces the list and the title it comes from is
    // gone afterwards.
    const QString chave = Banco().ChaveNossoNumero(b.ListadeBoletos[0]);
    LerRetorno(Fixture("retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 14));

    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(Banco().ChaveNossoNumero(pago), chave);
    EXPECT_EQ(pago.Carteira(), QStringLiteral("RG"));
    EXPECT_EQ(pago.SeuNumero, QStringLiteral("SEU1001"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    // The 150 of the title plus the 1 of interest checked next.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("03"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("Agências CAIXA"));
    EXPECT_EQ(pago.Liquidacao.FormaPagto, QStringLiteral("Cheque"));
    EXPECT_EQ(pago.Liquidacao.Banco, 104);
    EXPECT_EQ(pago.Sacado.TipoPessoa, pFisica);

    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.Carteira(), QStringLiteral("SR"));
    EXPECT_EQ(recusado.Liquidacao.Banco, 104);
    ASSERT_EQ(recusado.MotivoRejeicaoComando.size(), 2);
    // The reason is stored without its leading zero, while its description keeps both digits.
    EXPECT_EQ(recusado.MotivoRejeicaoComando[0], QStringLiteral("8"));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando[0],
              QStringLiteral("08-Nosso Número Inválido"));
    // Segment W adds its reason as read.
    EXPECT_EQ(recusado.MotivoRejeicaoComando[1], QStringLiteral("48"));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando[1], QStringLiteral("48-CEP Inválido"));

    const TFxTitulo& semModalidade = b.ListadeBoletos[2];
    EXPECT_EQ(semModalidade.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    // A return title without a modality is accepted and its wallet left empty; an unknown modality
    // such as 12 makes the whole file be refused, as a later test checks.
    EXPECT_EQ(semModalidade.Carteira(), QString());
    EXPECT_TRUE(semModalidade.MotivoRejeicaoComando.isEmpty());
}

TEST_F(Caixa, Retorno240FormasDePagamentoEContaDaVersao47) {
    b.LayoutRemessa = c240;
    const QByteArray original = Fixture("retorno240.ret");
    LerRetorno(Trocar(original, 3, 216, "00"));
    EXPECT_EQ(b.ListadeBoletos[0].Liquidacao.FormaPagto, QString());
    LerRetorno(Trocar(original, 3, 216, "01"));
    EXPECT_EQ(b.ListadeBoletos[0].Liquidacao.FormaPagto, QStringLiteral("Dinheiro"));

    // Version 047: the account is 59-64 and its digit 65, together the beneficiary code.
    b.Cedente().CodigoCedente = QStringLiteral("1234567");
    // Lets the header fill in the beneficiary, so the account 12345-6 set by the fixture gives way
    // to 123456 with digit 7.
    b.LeCedenteRetorno = true;
    LerRetorno(Trocar(Trocar(original, 1, 164, "047"), 1, 59, "1234567"));
    // Compares the last six digits only, so zeros filled in on the left do not matter.
    EXPECT_EQ(b.Cedente().Conta().right(6), QStringLiteral("123456"));
    EXPECT_EQ(b.Cedente().ContaDigito, QStringLiteral("7"));
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("1234567"));
}

TEST_F(Caixa, Retorno400LiquidacaoERecusa) {
    TitulosDeReferencia();
    const QString chave = Banco().ChaveNossoNumero(b.ListadeBoletos[1]);
    LerRetorno(Fixture("retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.Carteira(), QStringLiteral("RG"));
    // The number comes back with its 15 digits and without the modality, which has already been
    // turned into the wallet.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000000000001"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));

    // A detail starting with "7" is read like one starting with "1".
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(Banco().ChaveNossoNumero(recusado), chave);
    EXPECT_EQ(recusado.Carteira(), QStringLiteral("SR"));
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("25")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("Dígito do Nosso Número não confere")});
    // Reading must leave this limit at 15, since the same bank object goes on to serve later
    // titles; the next test checks it after failed readings too.
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 15);
}

// A refused file must leave nothing behind, wherever the problem lies: in the header, in the
// middle of a title, or after another title has already been read.
TEST_F(Caixa, RetornoRecusadoSemNadaGuardar) {
    const QByteArray r240 = Fixture("retorno240.ret");
    const QByteArray r400 = Fixture("retorno400.ret");
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        QByteArray arquivo;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // In the damaged cases Trocar overwrites columns from a given line and position, both counted
    // from 1, and the message must point at the same place: an X in the 15 digits from column 78
    // is reported as 78 to 92, and day 32 as 138 to 145.
    const Caso casos[] = {
        {"240 outro banco", c240, Trocar(r240, 1, 1, "237"), nada, "banco diferente do Cedente"},
        {"240 outro convênio", c240, r240,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("654321"); },
         "Convênio: 123456 do arquivo não corresponde ao convênio 654321 do Cedente!"},
        {"240 outra agência", c240, Trocar(r240, 1, 53, "04321"), nada,
         "Agencia: 04321 \\ Conta: 123456 do arquivo não correspondem"},
        // The agency is named first, with the code in the account's place.
        {"240 outra agência e outro convênio", c240, Trocar(r240, 1, 53, "04321"),
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("654321"); },
         "Agencia: 04321 \\ Conta: 123456 do arquivo não correspondem aos dados do Cedente "
         "(Agencia: 01234 \\ Conta: 654321)!"},
        // Caixa's header always carries agency and code: zeros there are another beneficiary's.
        {"240 agência zerada", c240, Trocar(r240, 1, 53, "00000"), nada,
         "Agencia: 00000 \\ Conta: 123456 do arquivo não correspondem"},
        {"240 convênio zerado", c240, Trocar(r240, 1, 59, "000000"), nada,
         "Convênio: 000000 do arquivo não corresponde ao convênio 123456 do Cedente!"},
        {"240 outro CNPJ", c240, Trocar(r240, 2, 20, "99999999000191"), nada, "CNPJ"},
        {"240 valor pago danificado", c240, Trocar(r240, 4, 78, "0000000000X5100"), nada,
         "Linha 4, posições 78 a 92"},
        {"240 data de liquidação danificada", c240, Trocar(r240, 4, 138, "32042025"), nada,
         "Linha 4, posições 138 a 145"},
        {"240 motivo do segmento W não numérico", c240, Trocar(r240, 7, 29, "4A"), nada,
         "Linha 7, posições 29 a 30"},
        {"240 modalidade desconhecida", c240, Trocar(r240, 5, 40, "12"), nada,
         "Código de Modalidade Inválido"},
        {"400 outro banco", c400, Trocar(r400, 1, 77, "237"), nada, "banco diferente do Cedente"},
        {"400 outro convênio", c400, Trocar(r400, 1, 31, "654321"), nada,
         "Convênio: 654321 do arquivo não corresponde ao convênio 123456 do Cedente!"},
        {"400 valor recebido danificado", c400, Trocar(r400, 2, 254, "00000000151X0"), nada,
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.ListadeBoletos.Clear();
        b.Cedente().CodigoCedente = QStringLiteral("123456");
        c.preparar(b);
        b.LayoutRemessa = c.formato;
        // Puts a title in the list beforehand, so the count of zero below also shows that the old
        // content does not survive a refused reading.
        Titulo("RG", "1", tceCedente);
        try {
            LerRetorno(c.arquivo);
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
        EXPECT_EQ(b.ListadeBoletos.Count(), 0);
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 15);
    }
}

// The same code can mean different things in the two formats, and the bank class follows the
// current LayoutRemessa: 99 is no occurrence in CNAB 240 but a refused registration in CNAB 400,
// and changing the title's value is sent as 47 in one and 13 in the other.
TEST_F(Caixa, CodigosDeOcorrenciaEMotivos) {
    TFxBancoClass& banco = Banco();
    b.LayoutRemessa = c240;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(46), toRetornoLiquidadoOnLine);
    EXPECT_EQ(banco.CodOcorrenciaToTipo(99), toTipoOcorrenciaNenhum);
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaAlterarValorTitulo), QStringLiteral("47"));
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaRegistrar), QStringLiteral("01"));
    struct Caso {
        TFxTipoOcorrencia tipo;
        int codigo;
        const char* texto;
    };
    // Table texts start with the code and a bare hyphen. Codes without a text get one of two
    // fallbacks, "65 - Motivo 65" or "00 - Outros Motivos", and an occurrence without reasons
    // gives an empty string.
    const Caso casos240[] = {
        {toRetornoRegistroRecusado, 81, "81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
        {toRetornoInstrucaoRejeitada, 99, "99-Código de DDD inválido"},
        {toRetornoRegistroConfirmado, 65, "65 - Motivo 65"},
        {toRetornoRegistroRecusado, 0, "00 - Outros Motivos"},
        {toRetornoLiquidado, 14, "14-Protestado"},
        {toRetornoBaixado, 15, "15 - Outros Motivos"},
        {toRetornoDebitoTarifas, 17,
         "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
        {toRetornoDebitoTarifas, 18, "18 - Motivo 18"},
        {toRetornoDebitoTarifas, 22, "22 - Outros Motivos"},
        {toRetornoEncaminhadoACartorio, 1, ""},
    };
    for (const Caso& c : casos240) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(c.tipo, c.codigo), QString::fromUtf8(c.texto));
    }
    EXPECT_EQ(TFxCaixaEconomica::CodigoLiquidacao_Descricao(6), QStringLiteral("Internet Banking"));
    EXPECT_EQ(TFxCaixaEconomica::CodigoLiquidacao_Descricao(15), QString());

    b.LayoutRemessa = c400;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(banco.CodOcorrenciaToTipo(21), toRetornoLiquidado);
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaAlterarValorTitulo), QStringLiteral("13"));
    // Here the refusal texts come without their number, while those for payments and fees keep it.
    // A missing text is not uniform either: refusal 30 gives "30 - Motivo 30", but refusal 72
    // gives an empty string.
    const Caso casos400[] = {
        {toRetornoRegistroRecusado, 53, "“USO DA EMPRESA” obrigatório"},
        {toRetornoRegistroRecusado, 57, "Identificacao inválida da empresa na CAIXA"},
        {toRetornoRegistroRecusado, 30, "30 - Motivo 30"},
        {toRetornoRegistroRecusado, 72, ""},
        {toRetornoLiquidado, 7, "07-Correspondente CAIXAqui"},
        {toRetornoLiquidado, 5, "05 - Outros Motivos"},
        {toRetornoTarifaDeManutencaoDeTitulosVencidos, 12,
         "12-Alteração da opção de Devolução para Protesto"},
        {toRetornoTarifaDeManutencaoDeTitulosVencidos, 13, ""},
    };
    for (const Caso& c : casos400) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(c.tipo, c.codigo), QString::fromUtf8(c.texto));
    }
}

TEST_F(Caixa, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    // 7 October gives 0710, day before month, followed by a two-digit sequence that starts at 01
    // in an empty folder.
    b.Relogio = [] { return QDateTime(QDate(2025, 10, 7), QTime(9, 0)); };
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071001.rem"));
    // Empty files are enough, as only their names count: with 01 and 02 taken, the next free name
    // is 03.
    for (int i = 1; i <= 2; ++i) {
        QFile f(pasta.filePath(QStringLiteral("cb0710%1.rem").arg(i, 2, 10, QChar('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071003.rem"));
}

}  // namespace
}  // namespace banking
