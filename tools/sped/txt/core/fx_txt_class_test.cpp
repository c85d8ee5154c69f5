/*
 * Checks the line writer from single fields up to the bytes on disk. The field tests compare
 * tables of inputs with the exact field expected, covering masks, rounding, widths and empty
 * values. The file tests share a fixture that gives each test its own temporary directory, and
 * follow lines through Add, chunked writing, failure and Reset. The last group repeats one write
 * under two process locales and expects identical bytes.
 */
#include "tools/sped/txt/core/fx_txt_class.h"

#include <gtest/gtest.h>

#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/txt/core/formatacao_sped.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>

namespace tools::sped {
namespace {

using platform::base::Currency;
using platform::base::DateToTDateTime;

// A writer set up as the SPED component sets every block writer.
struct EscritorSped : TFxTXTClass {
    EscritorSped() {
        SetDelimitador(QStringLiteral("|"));
        SetTrimString(true);
        // This mask is why numbers in these tests show two decimals whatever Decimal says, unless
        // a case brings its own mask.
        SetCurMascara(QStringLiteral("#0.00"));
    }
};

// A file that cannot be opened gives a marker text, so a comparison can tell it from an empty
// file.
QByteArray LerArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// One call of the text LFill: its four arguments and the whole field expected, delimiter included.
struct CasoTexto {
    const char* valor;
    int size;
    bool nulo;
    char caracter;
    const char* esperado;
};

TEST(LFillTexto, PreencheCortaApara) {
    const CasoTexto casos[] = {
        {"ABCDEF", 4, false, '0', "|ABCD"}, {"", 0, true, '0', "|"},
        {"", 2, false, '0', "|00"},  // an empty text without Nulo is zero-filled
        {"  x  ", 0, false, '0', "|x"},     {"5", 3, false, '0', "|005"},
        {"abc", 3, false, '0', "|abc"},     {"ab", 4, false, ' ', "|  ab"},
        {"   ", 0, true, '0', "|"},  // Nulo looks at the value before trimming: not empty
    };
    EscritorSped w;
    for (const auto& c : casos) {
        EXPECT_EQ(w.LFill(QString::fromUtf8(c.valor), c.size, c.nulo, QChar(c.caracter)),
                  QString::fromUtf8(c.esperado))
            << c.valor << " size " << c.size;
    }
    // Without trimming, the outer blanks belong to the value and are kept.
    w.SetTrimString(false);
    EXPECT_EQ(w.LFill(QStringLiteral(" x ")), QStringLiteral("| x "));
}

TEST(LFillTexto, DelimitadorEQuebrasNuncaEntramNoCampo) {
    EscritorSped w;
    // The option is off, yet the delimiter below still disappears: LFill does not consult it.
    ASSERT_FALSE(w.ReplaceDelimitador());
    EXPECT_EQ(w.LFill(QStringLiteral("A|B")), QStringLiteral("|AB"));
    // CR and LF each become one blank, hence two blanks between the words; the tab becomes one.
    EXPECT_EQ(w.LFill(QStringLiteral("linha1\r\nlinha2\tfim")),
              QStringLiteral("|linha1  linha2 fim"));
    // Cleaning comes before padding: "ab c" has four characters, so two blanks fill the width of
    // 6.
    EXPECT_EQ(w.RFill(QStringLiteral("a|b\nc"), 6), QStringLiteral("|ab c  "));
}

// An empty mascara means that the writer's own mask applies.
struct CasoNumero {
    double valor;
    int size;
    int decimal;
    bool nulo;
    const char* mascara;
    const char* esperado;
};

// The "#" rows take the unmasked path, where Size and Decimal count: 12.5 with Size 6 gives
// "12,50", then "1250", then "001250". A negative amount that rounds to zero loses its sign, as
// -0.001 shows.
TEST(LFillNumero, MascaraPadraoEMascaraVazia) {
    const CasoNumero casos[] = {
        {0, 0, 2, true, "", "|"},
        {0, 0, 2, false, "", "|0,00"},
        {12.5, 0, 2, false, "", "|12,50"},
        {12.5, 0, 5, false, "", "|12,50"},   // the mask wins over Decimal
        {12.5, 10, 0, false, "", "|12,50"},  // and over Size
        {-3.456, 0, 2, false, "", "|-3,46"},
        {1.005, 0, 2, false, "", "|1,01"},  // 1,0050 as a four-decimal amount rounds up
        {2.675, 0, 2, false, "", "|2,68"},
        {-0.001, 0, 2, false, "", "|0,00"},
        {1234567.891, 0, 2, false, "", "|1234567,89"},
        {1234567.891, 0, 2, false, "#,##0.00", "|1.234.567,89"},
        {0.5, 0, 2, false, "#.00", "|,50"},
        {3.1, 0, 2, false, "0.###", "|3,1"},
        {7, 0, 2, false, "000", "|007"},
        {12.5, 0, 2, false, "#", "|1250"},
        {12.5, 6, 2, false, "#", "|001250"},
        {12.5, 6, 2, true, "#", "|001250"},
        {0, 3, 2, true, "#", "|"},
        {-1.5, 0, 1, false, "#", "|-15"},
        {2.5, 0, 0, false, "#", "|3"},
        {1.005, 0, 2, false, "#", "|101"},
    };
    EscritorSped w;
    for (const auto& c : casos) {
        EXPECT_EQ(
            w.LFill(c.valor, c.size, c.decimal, c.nulo, QChar('0'), QString::fromLatin1(c.mascara)),
            QString::fromLatin1(c.esperado))
            << c.valor << " mask " << c.mascara;
    }
    // Without a mask of its own, the writer's mask applies; "#" as the writer's mask too.
    w.SetCurMascara(QStringLiteral("#"));
    EXPECT_EQ(w.LFill(12.5, 0, 2), QStringLiteral("|1250"));
    // Raw amounts count ten-thousandths, so 125000 is 12.5. The mask given in the call wins over
    // the writer's "#".
    EXPECT_EQ(w.LFill(Currency::FromRaw(125000), 0, 2, false, QChar('0'), QStringLiteral("#0.00")),
              QStringLiteral("|12,50"));
}

// "#0.00" and its kin take a short path; a mask with a suffix takes the general one, which
// must give the same number.
TEST(LFillNumero, MascarasComunsComoAGeral) {
    // The values sit around rounding limits: raw 49, 50 and 51 are 0.0049, 0.0050 and 0.0051, on
    // both sides of the half for two decimals.
    std::vector<std::int64_t> brutos{
        0,   1,   4,    5,    49,    50,    51,    99,        149,
        150, 151, 5000, 9999, 10000, 12345, 99995, 123456789, 9223372036854775807LL / 10000};
    // Adds evenly spread amounts from raw 13 to 38961, so that ordinary digits are compared as
    // well as the limits.
    for (std::int64_t b = 1; b < 3000; b += 7) {
        brutos.push_back(b * 13);
    }
    for (const char* mascara : {"#0.0", "#0.00", "#0.000", "#0.0000", "#0.00000", "#0.000000"}) {
        const QString m = QString::fromLatin1(mascara);
        for (std::int64_t b : brutos) {
            for (std::int64_t sinal : {1, -1}) {
                Currency v = Currency::FromRaw(b * sinal);
                // The suffix is literal text, so adding "x" to the short path's result must give
                // exactly the general path's result.
                EXPECT_EQ(FormatarComMascara(v, m) + "x", FormatarComMascara(v, m + "x"))
                    << mascara << " " << b * sinal;
            }
        }
    }
    // An amount holds four decimals; a longer mask is filled up with zeros.
    EXPECT_EQ(FormatarComMascara(Currency::FromRaw(25000), "#0.00000"), "2,50000");
    EXPECT_EQ(FormatarComMascara(Currency::FromRaw(-16500), "#0.0000"), "-1,6500");
}

TEST(LFillInteiroEData, NuloCorteEZeros) {
    EscritorSped w;
    EXPECT_EQ(w.LFill(qint64(0), 0, true), QStringLiteral("|"));
    EXPECT_EQ(w.LFill(qint64(0)), QStringLiteral("|0"));
    EXPECT_EQ(w.LFill(12, 1), QStringLiteral("|1"));  // cut, not rounded
    EXPECT_EQ(w.LFill(7, 3), QStringLiteral("|007"));
    // Size 0 neither pads nor cuts, so the sign stays next to the digit.
    EXPECT_EQ(w.LFill(-7, 0), QStringLiteral("|-7"));
    EXPECT_EQ(w.LFill(qint64(3550308), 7), QStringLiteral("|3550308"));

    EXPECT_EQ(w.LFill(DataSped{0}), QStringLiteral("|"));
    // With Nulo off, value 0 is written as a real date, day zero of the date count: 30 December
    // 1899.
    EXPECT_EQ(w.LFill(DataSped{0}, QStringLiteral("ddmmyyyy"), false), QStringLiteral("|30121899"));
    TDateTime d = DateToTDateTime(QDate(2024, 3, 5));
    EXPECT_EQ(w.LFill(DataSped{d}), QStringLiteral("|05032024"));
    // The fraction is the time of day, here 18:00, and does not reach the field.
    EXPECT_EQ(w.LFill(DataSped{d + 0.75}), QStringLiteral("|05032024"));
    // Any mask other than "ddmmyyyy" goes through the text replacements instead of the direct
    // digits.
    EXPECT_EQ(w.LFill(DataSped{d}, QStringLiteral("yyyymmdd")), QStringLiteral("|20240305"));
}

// DFill uses no mask, so Decimal alone sets the number of decimals. Halves round away from zero
// (2.5 gives 3, -2.5 gives -3), a carry may lengthen the number (999.9999 gives 1000,000), and a
// negative Decimal counts as none.
TEST(DFillEValoresOpcionais, DecimaisExatos) {
    struct Caso {
        double valor;
        int decimal;
        bool nulo;
        const char* esperado;
    } casos[] = {
        {1.5, 6, false, "|1,500000"},
        {2.5, 0, false, "|3"},
        {2.5, 3, false, "|2,500"},
        {1234.5, 3, false, "|1234,500"},
        {-2.5, 0, false, "|-3"},
        {1.005, 2, false, "|1,01"},
        {0, 2, true, "|"},
        {0, 2, false, "|0,00"},
        {-0.004, 2, false, "|0,00"},
        {0.1, -1, false, "|0"},
        {999.9999, 3, false, "|1000,000"},
    };
    EscritorSped w;
    for (const auto& c : casos) {
        EXPECT_EQ(w.DFill(c.valor, c.decimal, c.nulo), QString::fromLatin1(c.esperado)) << c.valor;
    }
    // An optional that was never set and one set to null both give an empty field; a zero that is
    // set is written.
    EXPECT_EQ(w.VLFill(NumeroOpcional()), QStringLiteral("|"));
    EXPECT_EQ(w.VLFill(NumeroOpcional::Nulo()), QStringLiteral("|"));
    EXPECT_EQ(w.VLFill(NumeroOpcional(0.0)), QStringLiteral("|0,00"));
    EXPECT_EQ(w.VLFill(NumeroOpcional(18.0), 0, 2, QChar('0'), QStringLiteral("#")),
              QStringLiteral("|1800"));
    // Raw 10050 is 1.0050, exactly half a cent over 1.00, and rounds up.
    EXPECT_EQ(w.VLFill(NumeroOpcional(Currency::FromRaw(10050))), QStringLiteral("|1,01"));
    EXPECT_EQ(w.VDFill(NumeroOpcional()), QStringLiteral("|"));
    EXPECT_EQ(w.VDFill(NumeroOpcional::Nulo(), 3), QStringLiteral("|"));
    EXPECT_EQ(w.VDFill(NumeroOpcional(0.0), 3), QStringLiteral("|0,000"));
    // DFill makes no check of its own; the error comes out of the decimal formatting it calls.
    EXPECT_THROW(w.DFill(std::numeric_limits<double>::infinity()), EFxTXTClassErro);
}

TEST(RFill, PreencheADireitaEInterrogacao) {
    EscritorSped w;
    EXPECT_EQ(w.RFill(QStringLiteral("ab"), 4), QStringLiteral("|ab  "));
    EXPECT_EQ(w.RFill(QStringLiteral("abcdef"), 4), QStringLiteral("|abcd"));
    // The two padding marks and the blank inside the text all end up as "?".
    EXPECT_EQ(w.RFill(QStringLiteral("a b"), 5, QChar('?')), QStringLiteral("|a?b??"));
}

// The test framework builds a new fixture for each test, so each starts with an empty directory
// and a new writer; the directory is deleted with the fixture.
class EscritorComArquivo : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a usable directory.
        ASSERT_TRUE(dir.isValid());
        caminho = dir.filePath(QStringLiteral("sped.txt"));
        w.SetNomeArquivo(caminho);
    }
    QTemporaryDir dir;
    QString caminho;
    EscritorSped w;
};

TEST_F(EscritorComArquivo, AddIgnoraLinhaVaziaEFechaODelimitador) {
    // With a chunk of one line, any accepted line would create the file at once, so its absence
    // below proves that both lines were refused.
    w.SetLinhasBuffer(1);
    EXPECT_EQ(w.Add(QString()), -1);
    EXPECT_EQ(w.Add(QStringLiteral("   \t ")), -1);
    EXPECT_FALSE(QFile::exists(caminho));  // nothing added, no chunk written
    // The lookup does not insert the code it is asked for, so the tally must still be empty on the
    // next line.
    EXPECT_EQ(w.LinhasDoRegistro(QString()), 0);
    EXPECT_TRUE(w.ContagemPorRegistro().isEmpty());

    // With 0 nothing is written automatically, so the lines stay in memory and their indexes can
    // be checked.
    w.SetLinhasBuffer(0);
    EXPECT_EQ(w.Add(QStringLiteral("|0000|a")), 0);
    EXPECT_EQ(w.Add(QStringLiteral("|0001|0"), false), 1);
    EXPECT_EQ(w.Conteudo(), (QStringList{"|0000|a|", "|0001|0"}));
}

TEST_F(EscritorComArquivo, BlocosDeMilLinhas) {
    w.SetLinhasBuffer(1000);
    for (int i = 1; i <= 999; ++i) {
        // The two fields join to "|C100|1", and Add supplies the closing delimiter.
        w.Add(w.LFill(QStringLiteral("C100")) + w.LFill(i));
    }
    EXPECT_FALSE(QFile::exists(caminho));  // the 999th line writes nothing
    EXPECT_EQ(w.Conteudo().size(), 999);
    w.Add(QStringLiteral("|C170|x"));
    EXPECT_TRUE(w.Conteudo().isEmpty());  // the 1000th writes the chunk
    QByteArray bytes = LerArquivo(caminho);
    EXPECT_EQ(bytes.count("\r\n"), 1000);
    EXPECT_TRUE(bytes.startsWith("|C100|1|\r\n"));
    EXPECT_TRUE(bytes.endsWith("|C100|999|\r\n|C170|x|\r\n"));
    w.Add(QStringLiteral("|C190|y"));
    // One line is far below the chunk size, so only this explicit call brings it to the file,
    // after the earlier chunk.
    w.WriteBuffer();
    EXPECT_TRUE(LerArquivo(caminho).endsWith("|C170|x|\r\n|C190|y|\r\n"));
    // The tally still covers lines that have left memory: 999 were written with the chunk.
    EXPECT_EQ(w.LinhasDoRegistro(QStringLiteral("C100")), 999);
    EXPECT_EQ(w.LinhasDoRegistro(QStringLiteral("C170")), 1);
    EXPECT_EQ(w.LinhasDoRegistro(QStringLiteral("C190")), 1);

    // A negative chunk size is stored as 0, which turns automatic writing off.
    w.SetLinhasBuffer(-5);
    EXPECT_EQ(w.LinhasBuffer(), 0);
}

TEST_F(EscritorComArquivo, WriteBufferSemLinhas) {
    w.WriteBuffer();  // a missing file is created empty
    ASSERT_TRUE(QFile::exists(caminho));
    EXPECT_EQ(LerArquivo(caminho), QByteArray());
    {
        // The inner scope closes this handle, and so flushes its bytes, before the writer appends
        // to the same file.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("|0000|x|\r\n");
    }
    w.WriteBuffer();  // an existing file stays as it is
    EXPECT_EQ(LerArquivo(caminho), QByteArray("|0000|x|\r\n"));

    // With LinhasBuffer 0 the lines stay for the caller.
    w.Add(QStringLiteral("|0001|1"));
    w.WriteBuffer();
    EXPECT_EQ(LerArquivo(caminho), QByteArray("|0000|x|\r\n|0001|1|\r\n"));
    EXPECT_EQ(w.Conteudo().size(), 1);

    w.Reset();
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_TRUE(w.Conteudo().isEmpty());
}

TEST_F(EscritorComArquivo, SemNomeDeArquivo) {
    // The fixture's writer already has a file name, so this test needs one without.
    EscritorSped sem;
    sem.Add(QStringLiteral("|0000|x"));
    try {
        sem.WriteBuffer();
        // Reached only when no error was raised, which fails the test.
        FAIL();
    } catch (const EFxTXTClassErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("\"NomeArquivo\" não especificado"));
    }
    // The name is checked before anything else, so the failed call leaves the line in place.
    EXPECT_EQ(sem.Conteudo().size(), 1);
    EXPECT_THROW(sem.SaveToFile(), EFxTXTClassErro);
    try {
        sem.LoadFromFile();
        FAIL();
    } catch (const EFxTXTClassErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("\"Nome do Arquivo\" não especificado"));
    }
    sem.Reset();  // no name: nothing to delete
    EXPECT_TRUE(sem.Conteudo().isEmpty());
}

TEST_F(EscritorComArquivo, ArquivoQueNaoPodeSerAberto) {
    // Opening a file does not create missing directories, so each attempt to write here fails.
    w.SetNomeArquivo(dir.filePath(QStringLiteral("nao/existe/sped.txt")));
    w.SetLinhasBuffer(2);
    w.Add(QStringLiteral("|0000|a"));
    // The second line fills the chunk, so the error of the write comes out of Add itself.
    EXPECT_THROW(w.Add(QStringLiteral("|0001|0")), EFxTXTClassErro);
    EXPECT_EQ(w.Conteudo().size(), 2);  // the lines not written stay
}

TEST(Check, MensagemAoTratadorSemInterromper) {
    EscritorSped w;
    // Without a handler a failed check is dropped silently: it neither throws nor stops the
    // caller.
    w.Check(false, QStringLiteral("sem tratador"));  // nothing happens
    QStringList recebidas;
    w.SetOnError([&](const QString& m) { recebidas << m; });
    w.Check(true, QStringLiteral("nunca"));
    // Extra arguments select the template overload, which fills in the message before passing it
    // on.
    w.Check(false, QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!"),
            QStringLiteral("123"));
    // An integer argument is turned into text for "%d", and "%%" leaves a single percent sign.
    w.Check(false, QStringLiteral("%s tem %d linhas, 100%%"), QStringLiteral("C100"),
            QStringList{"a", "b", "c"}.size());
    EXPECT_EQ(recebidas, (QStringList{"(0-0000) ENTIDADE: O CNPJ \"123\" digitado é inválido!",
                                      "C100 tem 3 linhas, 100%"}));
}

// The file bytes do not depend on the process locale.
class CodificacaoPorLocale : public ::testing::TestWithParam<const char*> {
protected:
    // Sets both the Qt default locale and the C library's, since number formatting could depend on
    // either.
    void SetUp() override {
        anterior = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        std::setlocale(LC_ALL, GetParam()[0] == 'C' ? "C" : "pt_BR.UTF-8");
    }
    // Both settings are process-wide, so they are put back for the tests that follow.
    void TearDown() override {
        QLocale::setDefault(anterior);
        std::setlocale(LC_ALL, "C");
    }
    QLocale anterior;
};

TEST_P(CodificacaoPorLocale, BytesDoArquivo) {
    QTemporaryDir dir;
    EscritorSped w;
    w.SetNomeArquivo(dir.filePath(QStringLiteral("sped.txt")));
    // Mixes characters that Latin-1 holds with typographic ones that have a plain replacement and
    // others that have none.
    QString texto = QStringLiteral(
        "Ma|ria\r\nJos\u00e9\tA\u00e7\u00e3o \u201caspas\u201d "
        "\u2018x\u2019 1\u20132 \u20ac \U0001F600 \u0101 fim\u2026");
    // The bare 0 is the Size of the number, so the writer's mask gives "1234,50"; DFill then
    // writes three decimals, "0,250".
    w.Add(w.LFill(QStringLiteral("0150")) + w.LFill(texto) + w.LFill(1234.5, 0) + w.DFill(0.25, 3));
    w.WriteBuffer();
    // Accented letters take one byte each, the ellipsis becomes three dots, and a character
    // without a counterpart becomes one "?", even the emoji that takes two QString units.
    QByteArray esperado =
        "|0150|Maria  Jos\xE9 A\xE7\xE3o \"aspas\" 'x' 1-2 ? ? ? fim...|"
        "1234,50|0,250|\r\n";
    EXPECT_EQ(LerArquivo(w.NomeArquivo()), esperado);
    EXPECT_EQ(w.LinhasDoRegistro(QStringLiteral("0150")), 1);

    // A line given whole (an event's line) cannot break the file either.
    TFxTXTClass cru;
    cru.SetNomeArquivo(dir.filePath(QStringLiteral("cru.txt")));
    cru.Add(QStringLiteral("|X|a\r\nb\tc\u0096|"), false);
    cru.WriteBuffer();
    EXPECT_EQ(LerArquivo(cru.NomeArquivo()), QByteArray("|X|a  b c?|\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Locales, CodificacaoPorLocale, ::testing::Values("C", "pt_BR"));

}  // namespace
}  // namespace tools::sped
