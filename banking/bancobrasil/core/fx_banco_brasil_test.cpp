/*
 * Exercises the bank's layout in both directions: titles built in memory are checked as remittance
 * text, nosso número and bar code, and return files are read back into titles. The fixture and its
 * helpers all work on one boleto, b. Preparar has to run before a title is created, because the
 * convênio decides how the nosso número is sized. Complete files are compared with golden ones,
 * while single fields are found by position in a line of a newly written remittance. Loops over
 * cases share b, so those that write or read files first clear the titles or prepare b again.
 */
#include "banking/bancobrasil/core/fx_banco_brasil.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;

// Gives the undecoded bytes of a file in this bank's test folder, so the return tests can
// overwrite characters by position before reading them.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("bancobrasil/core", nome);
}

// The framework builds a new object for each test, so every test starts with a 6-digit convênio
// and none inherits titles from another. The agency 1234-5 and the account 12345-6 set here are
// part of the expected values further down, such as the bar code's free field; changing them means
// changing those too.
class BancoBrasil : public testing::TesteDeLeiaute {
protected:
    BancoBrasil() { Preparar(QStringLiteral("123456")); }

    // Can be called again on the same b, and the loops below do so to switch convênio. It has no
    // step that clears the title list, so a loop that needs exactly one title in the file clears
    // the list itself.
    void Preparar(const QString& convenio) {
        RegistrarLayoutBancoBrasil();
        // A fixed clock keeps the dates taken from the current time equal on every run; without it
        // the golden files would stop matching the next day.
        b.Relogio = testing::RelogioFixo;
        // Selects the bank by its collection type, which is why the layout is registered first.
        b.Banco().SetTipoCobranca(cobBancoDoBrasil);
        TFxCedente& c = b.Cedente();
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Convenio = convenio;
        c.Modalidade = QStringLiteral("019");
    }

    // The two titles of the short-form golden file (convênio of 6 digits).
    void TitulosConvenio6() {
        b.Cedente().CaracTitulo = tcVinculada;
        TFxTitulo& t1 = Titulo("17", "12");
        t1.SeuNumero = QStringLiteral("SEU1001");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.ValorMoraJuros = 0.05;
        t1.PercentualMulta = 2;
        t1.DataMulta = Dia(2025, 4, 11);
        // Counted from the due date of 10 April 2025 this is a protest after ten days, and the
        // fine above starts on the day after the due date.
        t1.SetDataProtesto(Dia(2025, 4, 20));
        testing::PagadorPessoaFisica(t1.Sacado, {"Osasco", "SP", "06029-900"});
        t1.Sacado.Email = QStringLiteral("Jose.Ninguem@Exemplo.com.br");

        TFxTitulo& t2 = Titulo("17", "345");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        t2.EspecieDoc = QStringLiteral("NP");
        t2.ValorMoraJuros = 1.5;
        t2.DataMulta = Dia(2025, 4, 21);
        t2.DataLimitePagto = Dia(2025, 5, 20);
        // Instruction 88 is the negative-listing case, and the two fields that follow complete it
        // with the listing body and a wait of 30 days. The body's code has two digits here;
        // Remessa400EntradaInvalida shows that three are refused.
        t2.Instrucao1 = QStringLiteral("88");
        t2.OrgaoNegativador = QStringLiteral("10");
        t2.DiasDeNegativacao = 30;
        testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
    }

    // The title of the long-form golden file (convênio of 7 digits).
    void TituloConvenio7() {
        // With the convênio 1234567 the sequence 5 is filled to ten digits, which makes the
        // complete number 12345670000000005.
        TFxTitulo& t = Titulo("17", "5");
        t.SeuNumero = QStringLiteral("SEU2001");
        t.NumeroDocumento = QStringLiteral("2001");
        t.SetValorDocumento(Currency::FromRaw(999000));
        t.TipoDiasProtesto = diUteis;
        t.SetDataProtesto(Dia(2025, 4, 16));  // four business days after Thursday 10 April
        t.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
        testing::PagadorPessoaFisica(t.Sacado, {"São Paulo", "SP", "01001-000"});
        testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                 {"São Paulo", "SP", "01001-000"});
    }

    // Writes the whole remittance again on each call and returns one line, counted from 1. A
    // number past the end gives an empty string instead of failing here, so the field check that
    // follows is what reports it. Latin-1 decoding turns each byte into one character, which keeps
    // string positions equal to the byte positions of the layout.
    QString Linha(int numero) {
        return DividirLinhas(QString::fromLatin1(Remessa(17))).value(numero - 1);
    }
};

TEST_F(BancoBrasil, Remessa400ConvenioDeSeisDigitosConfereComArquivoDeReferencia) {
    TitulosConvenio6();
    // Comparing the complete file catches a single shifted character in any record; the tests of
    // separate fields below then help to tell which rule has changed.
    EXPECT_TRUE(
        testing::ConfereComArquivo(Remessa(17), "bancobrasil/core", "remessa400_convenio6.rem"));
    // Writing leaves the title as it was, and the same remittance twice is the same file.
    EXPECT_EQ(b.ListadeBoletos[1].Instrucao1, QStringLiteral("88"));
    EXPECT_EQ(b.ListadeBoletos[0].Instrucao1, QString());
    EXPECT_EQ(Remessa(17), Remessa(17));
}

TEST_F(BancoBrasil, Remessa400ConvenioDeQuatroDigitosConfereComArquivoDeReferencia) {
    // The titles of the 6-digit file: only the convênio (zero-filled to 6 in the header and
    // the detail) and the nosso número (convênio of 4 and a sequence of 7) change.
    Preparar(QStringLiteral("1234"));
    TitulosConvenio6();
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("0000012"));
    EXPECT_TRUE(
        testing::ConfereComArquivo(Remessa(17), "bancobrasil/core", "remessa400_convenio4.rem"));
}

TEST_F(BancoBrasil, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    // The name is built from this date as cb, day, month and a two-digit sequence: 7 October gives
    // cb0710, and the first free sequence in an empty folder is 01.
    b.Relogio = [] { return QDateTime(QDate(2025, 10, 7), QTime(9, 0)); };
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071001.rem"));
    for (int i = 1; i <= 2; ++i) {
        // Creates cb071001.rem and cb071002.rem as empty files. Their existence alone takes the
        // names, so the next one calculated has to be 03.
        QFile f(pasta.filePath(QStringLiteral("cb0710%1.rem").arg(i, 2, 10, QChar('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb071003.rem"));
    // A name of the user's is kept; the folder still comes from the configuration.
    b.NomeArqRemessa = QStringLiteral("fixo.rem");
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("fixo.rem"));
}

TEST_F(BancoBrasil, Remessa400ConvenioDeSeteDigitosConfereComArquivoDeReferencia) {
    // Replaces the constructor's 6-digit convênio while the list is still empty, so the title
    // added next is numbered under the 7-digit rule.
    Preparar(QStringLiteral("1234567"));
    TituloConvenio7();
    EXPECT_TRUE(
        testing::ConfereComArquivo(Remessa(18), "bancobrasil/core", "remessa400_convenio7.rem"));
}

// The number a title keeps and the number the bank prints differ: the first is only the sequence,
// filled with zeros to a size set by convênio and carteira, and the second usually puts the
// convênio in front.
TEST_F(BancoBrasil, NossoNumeroPorTamanhoDoConvenioEDigito) {
    struct Caso {
        const char* convenio;
        const char* carteira;
        const char* nossoNumero;
        int tamanho;
        const char* composto;
        const char* campo;
    };
    // A convênio of 5 digits is treated as one of 6 with a zero in front, so 12345 and sequence 7
    // give 012345 and 00007. Carteira 11 keeps 11 digits in the title, yet composes the same
    // 12345600012 as carteira 17. Carteira 16 with an 11-digit number uses the free 17-digit form:
    // zeros fill it and the convênio is left out.
    const Caso casos[] = {
        {"1234", "17", "5", 7, "12340000005", "12340000005-"},
        {"123456", "17", "12", 5, "12345600012", "12345600012-2"},
        {"123456", "11", "12", 11, "12345600012", "12345600012-2"},
        {"12345", "17", "7", 5, "01234500007", "01234500007-"},
        {"1234567", "17", "5", 10, "12345670000000005", "12345670000000005"},
        {"123456", "16", "12345678901", 17, "00000012345678901", "00000012345678901"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.convenio);
        b.ListadeBoletos.Clear();
        Preparar(QString::fromUtf8(c.convenio));
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        // A cast to a reference throws if the selected bank is of another class, so a wrong
        // registration fails the test at once. It is taken again in each round, after Preparar has
        // selected the bank anew.
        auto& bb = dynamic_cast<TFxBancoBrasil&>(b.Banco().BancoClass());
        EXPECT_EQ(t.NossoNumero().size(), c.tamanho);
        EXPECT_EQ(bb.ComporNossoNumero(t), QString::fromUtf8(c.composto));
        // Only the start is compared. The rows that end in a hyphen therefore check that a digit
        // is announced after the number, but leave its value to the next test.
        EXPECT_TRUE(bb.MontarCampoNossoNumero(t).startsWith(QString::fromUtf8(c.campo)));
    }
}

TEST_F(BancoBrasil, DigitoDoNossoNumeroPeloRestoDaDivisao) {
    // Modulus 11 with weights 9 to 2 from the right; the remainder is the digit, 10 is "X".
    auto& bb = dynamic_cast<TFxBancoBrasil&>(b.Banco().BancoClass());
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    // 123456 followed by 00005: 45+24+15+8+27+16+7 = 142, remainder 10; by 00013: 132, 0.
    const Caso casos[] = {{"12", "2"}, {"345", "8"}, {"5", "X"}, {"13", "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        // Titles pile up in the list from one round to the next, which does no harm here because
        // the digit is calculated from the title passed in and no file is written.
        TFxTitulo& t = Titulo("17", c.nossoNumero);
        EXPECT_EQ(bb.CalcularDigitoVerificador(t), QString::fromUtf8(c.digito));
    }
}

// The free field, the last 25 of the 44 digits, has three shapes, and both the convênio's length
// and the carteira with its number's length choose among them. One case stands for each shape.
TEST_F(BancoBrasil, CodigoDeBarrasNasTresFormas) {
    struct Caso {
        const char* convenio;
        const char* carteira;
        const char* nossoNumero;
        const char* codigo;
    };
    // Due 10/04/2025, 150,00. Free fields: 6-digit convênio NC(11)+agency(4)+account(8)+carteira;
    // 7-digit "000000"+NC(17)+carteira; carteira 16/18 with 17 digits: convênio(6)+NC(17)+"21".
    const Caso casos[] = {
        {"123456", "17", "12", "1234560001212340001234517"},
        {"1234567", "17", "5", "0000001234567000000000517"},
        {"123456", "18", "12345678901", "1234560000001234567890121"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.convenio);
        b.ListadeBoletos.Clear();
        Preparar(QString::fromUtf8(c.convenio));
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        const QString codigo = b.Banco().MontarCodigoBarras(t);
        // The length is asserted first because the checks below cut the code by position and would
        // say little about a string of another size.
        ASSERT_EQ(codigo.size(), 44);
        // 001 is the bank and 9 the currency, the real.
        EXPECT_EQ(codigo.left(4), QStringLiteral("0019"));
        EXPECT_EQ(codigo.mid(19), QString::fromUtf8(c.codigo));
        // The amount fills ten digits in cents, so 150,00 becomes 0000015000. It follows the four
        // digits of the due date factor.
        EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000015000"));
        // The check digit (position 5) is the base's modulus 11 over the other 43 digits.
        EXPECT_EQ(codigo.mid(4, 1),
                  b.Banco().BancoClass().CalcularDVCodigoBarras(codigo.left(4) + codigo.mid(5)));
    }
}

// CalcularInstrucoes400 turns the protest settings into two values: four digits that hold a pair
// of two-digit instructions, and a separate field of days that is two blanks when it has nothing
// to say.
TEST_F(BancoBrasil, InstrucoesEDiasDeProtesto) {
    auto& bb = dynamic_cast<TFxBancoBrasil&>(b.Banco().BancoClass());
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        const char* instrucao;
        const char* dias;
    };
    // Calendar days and business days take different routes. Ten calendar days, from 10 to 20
    // April, give instruction 06 in the second pair with 10 in the days field. Four business days
    // (11, 14, 15 and 16 April) put the count itself in the first pair and leave the days blank.
    const Caso casos[] = {
        {"10 dias corridos", [](TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 4, 20)); }, "0006",
         "10"},
        {"4 dias úteis",
         [](TFxTitulo& t) {
             t.TipoDiasProtesto = diUteis;
             t.SetDataProtesto(Dia(2025, 4, 16));
         },
         "0400", "  "},
        {"sem protesto", [](TFxTitulo&) {}, "0000", "  "},
        {"prazo na instrução",
         [](TFxTitulo& t) {
             // With 06 and 10 given by the caller, the term already travels in the instruction:
             // the result is 0010, and the ten days of the protest date are not repeated in the
             // days field.
             t.Instrucao1 = QStringLiteral("06");
             t.Instrucao2 = QStringLiteral("10");
             t.SetDataProtesto(Dia(2025, 4, 20));
         },
         "0010", "  "},
        {"negativação",
         [](TFxTitulo& t) {
             // Instruction 88 stays in the first pair while the second becomes 00. The days come
             // from DiasDeProtesto and are returned as the single character 7, not filled to two.
             t.Instrucao1 = QStringLiteral("88");
             t.Instrucao2 = QStringLiteral("06");
             t.DiasDeProtesto = 7;
         },
         "8800", "7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFxTitulo& t = Titulo("17", "1");
        c.preparar(t);
        const auto r = bb.CalcularInstrucoes400(t, QStringLiteral("01"));
        EXPECT_EQ(r.instrucao, QString::fromUtf8(c.instrucao));
        EXPECT_EQ(r.diasProtesto, QString::fromUtf8(c.dias));
    }
}

// Each case changes one thing in an otherwise ordinary title and looks at one field. The line is
// counted in the file: 1 is the header, 2 the title's detail record and 3 the record with its
// fine.
TEST_F(BancoBrasil, Remessa400CasosDeCampo) {
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    // A discount date before 2000 is written as 777777 in place of a date. The guarantor's field
    // fills 40 positions: the name in 26, then CPF and its 11 digits. The fine record reads 5, 99,
    // kind 2, the date 110425 and 2.5 as 250 hundredths in 12 digits; without a fine the kind is 9
    // and the rest zeros.
    const Caso casos[] = {
        {"desconto antes de 2000",
         [](TFxTitulo& t) {
             t.ValorDesconto = Currency::FromInt(1);
             t.DataDesconto = Dia(1999, 12, 31);
         },
         2, 174, "777777"},
        {"avalista CPF",
         [](TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 352, "CARLOS AVALISTA           CPF52998224725"},
        {"CEP com máscara", [](TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 2,
         327, "06029900"},
        {"nome acentuado",
         [](TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Conceição Ávila"); }, 2, 235,
         "CONCEICAO AVILA "},
        {"multa percentual",
         [](TFxTitulo& t) {
             t.PercentualMulta = 2.5;
             t.DataMulta = Dia(2025, 4, 11);
         },
         3, 1, "5992110425000000000250"},
        {"sem multa", [](TFxTitulo&) {}, 3, 1, "5999000000000000000000"},
        {"baixa", [](TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2, 109, "02"},
        {"carteira 11 numerada pelo banco",
         [](TFxTitulo& t) { t.SetCarteira(QStringLiteral("11")); }, 2, 63, "00000000000 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.ListadeBoletos.Clear();
        TFxTitulo& t = Titulo("17", "12");
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        // The case runs after the common payer data is filled in, so what it sets is not
        // overwritten.
        c.preparar(t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
}

// Positions 352-391 hold what the indicator (82 short form, 88 long form) announces: "A" and
// the guarantor, or a blank and the first message line (BB CNAB 400 layouts for convênios of
// 6 and 7 digits, detail record, "Indicativo de Mensagem ou Sacador/Avalista"). The address
// joins only the parts given.
TEST_F(BancoBrasil, Remessa400AvalistaOuMensagemEEnderecoDoSacado) {
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        const char* indicador;
        const char* observacao;
        const char* endereco;
    };
    // Two lines are given so that the test can show that only the first reaches the detail record.
    auto mensagem = [](TFxTitulo& t) {
        t.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                 QStringLiteral("Segunda linha")};
    };
    auto avalista = [](TFxTitulo& t) {
        testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Osasco", "SP", "06029-900"});
    };
    // A guarantor wins over a message when both are given. With a CNPJ the name has less room than
    // with a CPF, because 22 positions, CNPJ and 14 digits must also add up to 40. In the address,
    // a complement is trimmed and a number made only of blanks counts as absent, so no empty item
    // is left between commas.
    const Caso casos[] = {
        {"avalista e mensagem",
         [&](TFxTitulo& t) {
             mensagem(t);
             avalista(t);
         },
         "A", "CARLOS AVALISTA           CPF52998224725", "RUA A, 10"},
        {"avalista CNPJ",
         [](TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         "A", "FABRICA AVALISTA SAO  CNPJ45298617000173", "RUA A, 10"},
        {"só a mensagem", mensagem, " ", "NAO RECEBER APOS O VENCIMENTO", "RUA A, 10"},
        {"nem avalista nem mensagem", [](TFxTitulo&) {}, " ", "", "RUA A, 10"},
        {"endereço com complemento",
         [](TFxTitulo& t) { t.Sacado.Complemento = QStringLiteral(" sala 3 "); }, " ", "",
         "RUA A, 10, SALA 3"},
        {"endereço sem número",
         [](TFxTitulo& t) {
             t.Sacado.Numero = QStringLiteral(" ");
             t.Sacado.Complemento = QStringLiteral("fundos");
         },
         " ", "", "RUA A, FUNDOS"},
        {"só o logradouro", [](TFxTitulo& t) { t.Sacado.Numero.clear(); }, " ", "", "RUA A"},
    };
    struct Forma {
        const char* convenio;
        int indicador;
    };
    // Every case runs under both forms, since the indicator moves from 82 to 88 with the 7-digit
    // convênio while the text at 352 and the address at 275 stay where they are.
    for (const Forma forma : {Forma{"123456", 82}, Forma{"1234567", 88}}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(forma.convenio) + ": " + c.nome);
            b.ListadeBoletos.Clear();
            Preparar(QString::fromLatin1(forma.convenio));
            TFxTitulo& t = Titulo("17", "12");
            testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
            c.preparar(t);
            const QString linha = Linha(2);
            EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, forma.indicador, c.indicador));
            // The expected text is filled to 40 characters so that the blanks after it are checked
            // too; an empty text thus demands a field that is entirely blank. The temporary that
            // owns the characters lives until the end of the whole expression, which keeps the
            // pointer valid during the call.
            EXPECT_TRUE(testing::CampoNaPosicao(
                linha, 400, 352,
                QString::fromUtf8(c.observacao).leftJustified(40).toUtf8().constData()));
            EXPECT_TRUE(testing::CampoNaPosicao(
                linha, 400, 275,
                QString::fromUtf8(c.endereco).leftJustified(40).toUtf8().constData()));
        }
    }
}

// Data that does not fit its field must raise EFxBoleto instead of being cut to size, because a
// shortened account or amount would still look valid in the file.
TEST_F(BancoBrasil, Remessa400EntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // Each case goes just past a limit where it can: a ninth digit in the account, a ninth in the
    // CEP, a third in the listing body. The amount of 200 billion needs 14 digits when written in
    // cents.
    const Caso casos[] = {
        {"instruções iguais",
         [](TFxBoleto&, TFxTitulo& t) {
             t.Instrucao1 = QStringLiteral("07");
             t.Instrucao2 = QStringLiteral("07");
         },
         "A Instrução1 não pode ser igual a Instrução2."},
        {"documento longo",
         [](TFxBoleto&, TFxTitulo& t) { t.SetValorDocumento(Currency::FromInt(200000000000LL)); },
         "valor do título"},
        {"conta com mais de 8 dígitos",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().SetConta(QStringLiteral("123456789")); },
         "conta"},
        {"CEP longo", [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"órgão negativador longo",
         [](TFxBoleto&, TFxTitulo& t) {
             t.Instrucao1 = QStringLiteral("88");
             t.OrgaoNegativador = QStringLiteral("123");
         },
         "órgão negativador"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.ListadeBoletos.Clear();
        // Restores the beneficiary in each round, or the 9-digit account of one case would make
        // the following cases fail for the wrong reason.
        Preparar(QStringLiteral("123456"));
        TFxTitulo& t = Titulo("17", "12");
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        c.preparar(b, t);
        try {
            Remessa(1);
            // Records a failure without leaving the loop, so the other cases still run. Only a
            // fragment of the message is compared below, enough to show that the intended field
            // was refused.
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
    }
}

TEST_F(BancoBrasil, ConvenioECarteiraObrigatorios) {
    b.Cedente().Convenio.clear();
    TFxTitulo* t = b.CriarTituloNaLista();
    t->SetCarteira(QStringLiteral("17"));
    try {
        // The exception comes from setting the number, not from writing the file: without a
        // convênio its size cannot be decided. The carteira was set just before, so it is not the
        // cause.
        t->SetNossoNumero(QStringLiteral("1"));
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(
            e.Mensagem(),
            QStringLiteral("Banco do Brasil requer que o Convênio do Cedente seja informado."));
    }
    b.Cedente().Convenio = QStringLiteral("123456");
    // The opposite case has a convênio but no carteira and is refused too. Code that creates
    // titles therefore sets the carteira before the nosso número.
    TFxTitulo* semCarteira = b.CriarTituloNaLista();
    EXPECT_THROW(semCarteira->SetNossoNumero(QStringLiteral("1")), EFxBoleto);
}

// Reads a return with one paid and one refused title and checks where each field lands. The
// convênio of the fixture has 6 digits, so both numbers come back with 5, as 00012 and 00345.
TEST_F(BancoBrasil, Retorno400LiquidacaoERecusa) {
    LerRetorno(Fixture("retorno400.ret"));
    // Stops the test when the count is wrong, since the references below index the list directly.
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00012"));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU1001"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The amount received is the 150 of the title plus the 1 of late interest checked on the next
    // line.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("6"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando.value(0), QStringLiteral("01-Liquidação normal"));

    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoComandoRecusado);
    EXPECT_EQ(recusado.NossoNumero(), QStringLiteral("00345"));
    EXPECT_EQ(recusado.MotivoRejeicaoComando.value(0), QStringLiteral("63"));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("63-DV do nosso número inválido"));
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
}

// A return that cannot be accepted must leave no titles behind, whether the header belongs to
// someone else or a field further down is damaged.
TEST_F(BancoBrasil, Retorno400RecusadoSemNadaGuardar) {
    const QByteArray original = Fixture("retorno400.ret");
    struct Caso {
        const char* nome;
        std::function<QByteArray()> arquivo;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    // Overwrites part of one line, with line and position counted from 1 as in the error messages.
    // The replacement takes exactly the length of the value, so every later field keeps its
    // position and only the chosen one is damaged. The original is captured by copy and stays
    // intact for the next case.
    auto trocar = [original](int linha, int pos, const char* valor) {
        QList<QByteArray> linhas = original.split('\n');
        linhas[linha - 1].replace(pos - 1, static_cast<int>(qstrlen(valor)), valor);
        return linhas.join('\n');
    };
    // The first three cases fail on identity: bank, account, convênio. The last two fail on
    // content, with a letter inside an amount and a date of day 32, month 13, and their messages
    // name the line and the full range of the field: 13 characters from 254 end at 266.
    const Caso casos[] = {
        {"outro banco", [&] { return trocar(1, 77, "237"); }, [](TFxBoleto&) {},
         "banco diferente do Cedente"},
        {"outro cedente", [&] { return original; },
         [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("99999")); }, "Conta"},
        // The convênio, which sizes the titles' numbers, is named before the account.
        {"outro convênio e outra conta", [&] { return original; },
         [](TFxBoleto& b) {
             b.Cedente().Convenio = QStringLiteral("654321");
             b.Cedente().SetConta(QStringLiteral("99999"));
         },
         "Convênio: 123456 do arquivo não corresponde ao convênio 654321 do Cedente!"},
        {"valor danificado", [&] { return trocar(2, 254, "00000X0015100"); }, [](TFxBoleto&) {},
         "Linha 2, posições 254 a 266"},
        {"data danificada", [&] { return trocar(2, 111, "321325"); }, [](TFxBoleto&) {},
         "Linha 2, posições 111 a 116"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(QStringLiteral("123456"));
        c.preparar(b);
        // A title is in the list before the reading, so the count of zero below shows more than
        // that nothing was added: this one is gone as well.
        Titulo("17", "1");
        try {
            LerRetorno(c.arquivo());
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
        EXPECT_EQ(b.ListadeBoletos.Count(), 0);
    }
}

// The same numbers mean different things in the two layouts, and LayoutRemessa chooses the table
// at the moment of each call. Code 23 shows it: one kind under c400 and another under c240, from
// the same bank object.
TEST_F(BancoBrasil, CodigosDeOcorrenciaEMotivos) {
    b.LayoutRemessa = c400;
    TFxBancoClass& banco = b.Banco().BancoClass();
    // Code 46 is shared: reading it gives the kind for a cheque awaiting clearance, while the kind
    // for a title paid by cheque is also written as 46. Converting a kind to its code and back may
    // therefore give another kind.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(46), toRetornoChequePendenteCompensacao);
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoTituloPagoEmCheque), QStringLiteral("46"));
    EXPECT_EQ(banco.CodOcorrenciaToTipo(23), toRetornoEncaminhadoACartorio);
    EXPECT_EQ(banco.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    // A kind without a code of its own has no text (never the text of code 02).
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
    // Every kind the reader gives has a text.
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro),
              QStringLiteral("17-Liquidação após baixa ou título não registrado"));
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoChequePendenteCompensacao),
              QStringLiteral("46-Título pago com cheque, aguardando compensação"));
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 23),
              QStringLiteral("23-Faixa nosso número excedida"));
    // A reason missing from the table has two outcomes, depending on the kind: a confirmed entry
    // gets the number with a general text, while a settlement gets an empty string. The CNAB 240
    // checks below show the same split with reasons 50 and 20.
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 7),
              QStringLiteral("07 - Outros Motivos"));
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 6), QString());

    b.LayoutRemessa = c240;
    EXPECT_EQ(banco.CodOcorrenciaToTipo(23), toRetornoEntradaEmCartorio);
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("06 – Liquidação"));
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 1),
              QStringLiteral("01-Por saldo"));
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 14),
              QStringLiteral("14-Protestado"));
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 20), QString());
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 16),
              QStringLiteral("16-Por alteração do código do cedente"));
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 50),
              QStringLiteral("50 - Outros Motivos"));
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(40), toRemessaAlterarModalidade);
    // Code 99 comes back as a plain registration, unlike 40, which has a kind of its own.
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(99), toRemessaRegistrar);
}

// The two titles of the CNAB 240 golden file (convênio of 7 digits); the second goes by e-mail.
void TitulosCnab240(TFxBoleto& b) {
    // Sets the carteira before the nosso número, the order the number's sizing requires. The title
    // is already in the list when its reference is returned.
    auto novo = [&b](const char* nn, const char* doc) -> TFxTitulo& {
        TFxTitulo* t = b.CriarTituloNaLista();
        t->SetCarteira(QStringLiteral("17"));
        t->SetNossoNumero(QString::fromUtf8(nn));
        t->NumeroDocumento = QString::fromUtf8(doc);
        t->DataDocumento = Dia(2025, 3, 10);
        return *t;
    };
    TFxTitulo& t1 = novo("5", "2001");
    t1.SeuNumero = QStringLiteral("SEU2001");
    t1.SetVencimento(Dia(2025, 4, 10));
    t1.SetValorDocumento(Currency::FromInt(150));
    t1.ValorMoraJuros = 0.05;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.TipoDesconto = tdValorFixoAteDataInformada;
    t1.ValorDesconto = Currency::FromInt(3);
    t1.DataDesconto = Dia(2025, 4, 5);
    t1.PercentualMulta = 2;
    t1.DataMulta = Dia(2025, 4, 11);
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
    testing::PagadorPessoaFisica(t1.Sacado, {"Osasco", "SP", "06029-900"});

    TFxTitulo& t2 = novo("6", "2002");
    t2.CarteiraEnvio = tceBancoEmail;
    t2.CaracTitulo = tcDescontada;
    t2.SetVencimento(Dia(2025, 4, 20));
    t2.SetValorDocumento(Currency::FromRaw(12345000));
    t2.EspecieDoc = QStringLiteral("NP");
    t2.Aceite = atSim;
    t2.TipoDesconto = tdValorFixoAteDataInformada;
    t2.ValorDesconto = Currency::FromInt(10);
    t2.DataDesconto = Dia(2025, 4, 5);
    t2.ValorDesconto2 = Currency::FromInt(5);
    t2.DataDesconto2 = Dia(2025, 4, 15);
    t2.ValorAbatimento = Currency::FromInt(5);
    // With this flag the fine below is an amount, 24.69, although the field is named for a
    // percentage. The first title uses the same field for a true 2 percent.
    t2.MultaValorFixo = true;
    t2.PercentualMulta = 24.69;
    t2.DataMulta = Dia(2025, 4, 21);
    t2.CodigoNegativacao = cnProtestarCorrido;
    t2.DiasDeProtesto = 10;
    // Thirty days after this title's due date of 20 April.
    t2.DataLimitePagto = Dia(2025, 5, 20);
    testing::PagadorPessoaJuridica(t2.Sacado, {"Barueri", "SP", "06400-000"});
    t2.Sacado.Complemento = QStringLiteral("sala 3");
    t2.Sacado.Email = QStringLiteral("Ana@Exemplo.com.br");
    testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Barueri", "SP", "06400-000"});
}

TEST_F(BancoBrasil, Remessa240ConfereComArquivoDeReferencia) {
    Preparar(QStringLiteral("1234567"));
    // Chooses the CNAB 240 writer; the titles themselves do not depend on this setting.
    b.LayoutRemessa = c240;
    TitulosCnab240(b);
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(19), "bancobrasil/core", "remessa240.rem"));
    // The species code and the interest code are written, not stored into the title; the
    // counters start again, so a second writing is the same file.
    EXPECT_EQ(b.ListadeBoletos[0].EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(b.ListadeBoletos[0].CodigoMora(), QString());
    EXPECT_EQ(Remessa(19), Remessa(19));
}

TEST_F(BancoBrasil, Remessa240CasosDeCampo) {
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        int linha;  // of the file: 3 is segment P, 4 Q, 5 R
        int pos;
        const char* esperado;
    };
    // Several expected values join neighbouring fields. At 221 the protest code and two digits of
    // days form 300 and 845. At 224 the write-off code and three digits of days form 1030, for 10
    // April to 10 May. Fine and interest read as code, date with a four-digit year and 15 digits
    // of value, so 2.5 ends in 250. The guarantor's CNPJ is filled to 15 digits after its type 2.
    const Caso casos[] = {
        {"espécie sem código", [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); }, 3, 107,
         "99"},
        {"carteira 17 descontada", [](TFxTitulo& t) { t.CaracTitulo = tcDescontada; }, 3, 58, "4"},
        {"carteira 18 descontada",
         [](TFxTitulo& t) {
             // The same discounted title gives 4 under carteira 17 and 7 under 18, so the code at
             // 58 depends on both settings together.
             t.SetCarteira(QStringLiteral("18"));
             t.CaracTitulo = tcDescontada;
         },
         3, 58, "7"},
        {"protesto sem dias",
         [](TFxTitulo& t) {
             t.CodigoNegativacao = cnProtestarCorrido;
             t.DiasDeProtesto = 0;
         },
         3, 221, "300"},
        {"negativação",
         [](TFxTitulo& t) {
             t.CodigoNegativacao = cnNegativar;
             t.DiasDeNegativacao = 45;
         },
         3, 221, "845"},
        {"avalista CNPJ",
         [](TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "2045298617000173FABRICA AVALISTA SAO LUIS LTDA"},
        {"CEP com máscara", [](TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 4,
         129, "06029900"},
        {"nome acentuado",
         [](TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Conceição Ávila"); }, 4, 34,
         "CONCEICAO AVILA "},
        {"multa percentual",
         [](TFxTitulo& t) {
             t.PercentualMulta = 2.5;
             t.DataMulta = Dia(2025, 4, 11);
         },
         5, 66, "211042025000000000000250"},
        {"juros com código da taxa",
         [](TFxTitulo& t) {
             t.SetCodigoMora(QStringLiteral("2"));
             t.ValorMoraJuros = 1;
             t.DataMoraJuros = Dia(2025, 4, 11);
         },
         3, 118, "211042025000000000000100"},
        // FEBRABAN CNAB 240, segment P fields 24.3P and 25.3P: the days for the write-off
        // go with code 1 (write off); none, with the zeros of no days.
        {"baixa 30 dias após o vencimento", [](TFxTitulo& t) { t.DataBaixa = Dia(2025, 5, 10); }, 3,
         224, "1030"},
        {"limite de pagamento 45 dias após o vencimento",
         [](TFxTitulo& t) { t.DataLimitePagto = Dia(2025, 5, 25); }, 3, 224, "1045"},
        {"sem baixa", [](TFxTitulo&) {}, 3, 224, "0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        b.ListadeBoletos.Clear();
        Preparar(QStringLiteral("1234567"));
        // The layout is chosen before Linha writes the file, since a CNAB 400 line would have
        // other positions and another length.
        b.LayoutRemessa = c240;
        TFxTitulo& t = Titulo("17", "12");
        testing::PagadorPessoaFisica(t.Sacado, {"Osasco", "SP", "06029-900"});
        c.preparar(t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 240, c.pos, c.esperado));
    }
}

// The version set on the bank is not always the number written: 50 goes out as 030 in the file
// header and 020 in the batch header, while 84 goes out as 084 and 043. Only the older one carries
// the CSP000 mark.
TEST_F(BancoBrasil, Remessa240VersaoDoLeiaute) {
    struct Caso {
        int versao;
        const char* arquivo;
        const char* lote;
        const char* csp;
    };
    const Caso casos[] = {{50, "030", "020", "CSP000"}, {84, "084", "043", "      "}};
    for (const Caso& c : casos) {
        b.ListadeBoletos.Clear();
        Preparar(QStringLiteral("1234567"));
        b.LayoutRemessa = c240;
        b.Banco().BancoClass().SetLayoutVersaoArquivo(c.versao);
        Titulo("17", "1");
        // These offsets count from zero, so 163 is position 164 of the layout, 222 is 223 and, in
        // the batch header, 13 is 14.
        EXPECT_EQ(Linha(1).mid(163, 3), QString::fromUtf8(c.arquivo));
        EXPECT_EQ(Linha(1).mid(222, 6), QString::fromUtf8(c.csp));
        EXPECT_EQ(Linha(2).mid(13, 3), QString::fromUtf8(c.lote));
    }
}

TEST_F(BancoBrasil, Retorno240LiquidacaoERecusa) {
    Preparar(QStringLiteral("1234567"));
    b.LayoutRemessa = c240;
    TitulosCnab240(b);
    // The key is taken as a separate string before the reading, which fills the list with the
    // titles of the return. Comparing it afterwards shows that a number read from the file
    // identifies the same title as the one that was sent.
    const QString chave = b.Banco().BancoClass().ChaveNossoNumero(b.ListadeBoletos[0]);
    LerRetorno(Fixture("retorno240.ret"));
    // The segment U before the first T has no title and is skipped.
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(b.Banco().BancoClass().ChaveNossoNumero(pago), chave);
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("SEU2001"));

    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // One occurrence can bring several reasons, and codes and descriptions are kept in two lists
    // with matching indexes.
    ASSERT_EQ(recusado.MotivoRejeicaoComando.size(), 2);
    EXPECT_EQ(recusado.MotivoRejeicaoComando[0], QStringLiteral("A3"));
    // The code A3 contains a letter, while the table is searched by number: its text is the one
    // stored under 103.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando[0],
              b.Banco().BancoClass().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 103));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando[1],
              QStringLiteral("08-Nosso numero invalido"));
    EXPECT_EQ(b.NumeroArquivo, 19);
    // The reading size is given back.
    EXPECT_EQ(b.Banco().BancoClass().TamanhoMaximoNossoNum(), 0);
}

TEST_F(BancoBrasil, Retorno240RecusadoSemNadaGuardar) {
    const QByteArray original = Fixture("retorno240.ret");
    // Works as in the CNAB 400 test: the value replaces as many characters as it has, so the line
    // keeps its length.
    auto trocar = [original](int linha, int pos, const char* valor) {
        QList<QByteArray> linhas = original.split('\n');
        linhas[linha - 1].replace(pos - 1, static_cast<int>(qstrlen(valor)), valor);
        return linhas.join('\n');
    };
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        const char* mensagem;
    };
    // The first case changes the 14 digits of the beneficiary's CNPJ in the file header. The
    // second puts a letter in a 15-character amount, and the message must give its exact range, 93
    // to 107.
    const Caso casos[] = {
        {"outro cedente", trocar(1, 19, "99999999000191"), "CNPJ"},
        {"valor pago danificado", trocar(5, 93, "00000000001X100"), "Linha 5, posições 93 a 107"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(QStringLiteral("1234567"));
        b.LayoutRemessa = c240;
        try {
            LerRetorno(c.arquivo);
            ADD_FAILURE() << "sem erro";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem)))
                << e.Mensagem().toStdString();
        }
        EXPECT_EQ(b.ListadeBoletos.Count(), 0);
        // The size used while reading has to return to zero even when the reading ends in an
        // exception; otherwise it would still apply to numbers handled afterwards.
        EXPECT_EQ(b.Banco().BancoClass().TamanhoMaximoNossoNum(), 0);
    }
}

// The reasons it shares with Banco da Amazonia, CrediSIS and others, row for row: a confirmed
// entry in CNAB 240, a settlement in CNAB 400.
TEST_F(BancoBrasil, MotivosCompartilhados) {
    // The layout is set before each comparison because it decides which table of reasons the bank
    // consults.
    b.LayoutRemessa = c240;
    testing::ConfereMotivos(Banco(), toRetornoRegistroConfirmado, MotivosConfirmacaoEntrada());
    b.LayoutRemessa = c400;
    testing::ConfereMotivos(Banco(), toRetornoLiquidado, MotivosLiquidacao400());
}

}  // namespace
}  // namespace banking
