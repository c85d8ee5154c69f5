/*
 * Pins the exact text of the exported file names and of the errors raised when a part is refused.
 * Valid input is compared with the complete name, and invalid input goes through Erro, which turns
 * the exception into its message so that both kinds of case are plain string comparisons. The
 * tables of bad keys, CNPJs and names each vary one thing at a time, such as length, letter case
 * or a path character. No file is created: CaminhoNaPasta is tested only on the text it returns.
 */
#include "tools/xmlexport/export/core/nomes_arquivo.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/fiscalxml/core/inutilizacao.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using namespace tools::xmlexport;

// A key of the access-key shape (state 35, March 2025, issuer CNPJ, model 65).
const QString kChave = QStringLiteral("35250312345678000195650010000001231000001230");

// Gives the message of the EExportadorXML thrown by the call. When nothing is thrown it gives a
// text that matches no expected message, so the comparison fails readably; an exception of another
// type passes through and fails the test.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const EExportadorXML& e) {
        return e.Mensagem();
    }
    return QStringLiteral("(sem erro)");
}

// One row of numbers with the part of the name expected before the key.
struct CasoNFCe {
    qint64 ecf, numero, serie;
    const char* prefixo;
};

TEST(NomesArquivoExportacao, NFCePreenchidoAoMenosNaLarguraDoLayout) {
    // The rows cover numbers shorter than the width, numbers longer than it, which must keep every
    // digit (1234567 in a width of 6), and zero, which is valid and becomes all padding.
    const CasoNFCe casos[] = {
        {7, 123, 1, "ECF007_NFCE000123_SERIE01_"},
        {7, 1234567, 1, "ECF007_NFCE1234567_SERIE01_"},
        {1234, 1, 123, "ECF1234_NFCE000001_SERIE123_"},
        {0, 0, 0, "ECF000_NFCE000000_SERIE00_"},
    };
    for (const CasoNFCe& c : casos) {
        const QString prefixo = QString::fromLatin1(c.prefixo);
        EXPECT_EQ(NomeArquivoNFCe(c.ecf, c.numero, c.serie, kChave),
                  prefixo + kChave + QStringLiteral("-procNFCe.xml"))
            << c.prefixo;
        // The cancelled name must be the sold name with only the mark in front, so the same row
        // serves both builders.
        EXPECT_EQ(
            NomeArquivoNFCeCancelada(c.ecf, c.numero, c.serie, kChave),
            QStringLiteral("#CANCELADA#_") + prefixo + kChave + QStringLiteral("-procNFCe.xml"));
    }
    // One negative ECF and one negative series, each with the other numbers valid. The message
    // carries the key, not the offending number.
    EXPECT_EQ(Erro([] { NomeArquivoNFCe(-1, 1, 1, kChave); }),
              QStringLiteral("Numeracao invalida para nome de arquivo: ") + kChave);
    EXPECT_EQ(Erro([] { NomeArquivoNFCe(1, 1, -2, kChave); }),
              QStringLiteral("Numeracao invalida para nome de arquivo: ") + kChave);
}

TEST(NomesArquivoExportacao, NomesPorChaveNoLayout) {
    EXPECT_EQ(NomeArquivoNFe(kChave), kChave + QStringLiteral("-procNFe.xml"));
    EXPECT_EQ(NomeArquivoCancelamentoNFe(kChave),
              kChave + QStringLiteral("-procNFe-Cancelamento.xml"));
    EXPECT_EQ(NomeArquivoNFCeDenegada(kChave), kChave + QStringLiteral("-procNFCe.xml"));
    EXPECT_EQ(NomeArquivoEventoNFCe(kChave, 1), kChave + QStringLiteral("-evento-1.xml"));
    EXPECT_EQ(NomeArquivoEventoNFCe(kChave, 12), kChave + QStringLiteral("-evento-12.xml"));
    // The order starts at 1, so 0 is the nearest refused value.
    EXPECT_EQ(Erro([] { NomeArquivoEventoNFCe(kChave, 0); }),
              QStringLiteral("Numeracao invalida para nome de arquivo: ") + kChave);
}

// Seven bad keys are crossed with the six builders that take a key. The second and third keys have
// the full 44 characters, so only their "/" or ".." can refuse them. The next two are one
// character short and one too long. The sixth has the right length but a lower-case "a" in place
// of each 3, and the last is a null string.
TEST(NomesArquivoExportacao, ChaveSemFormatoDeChaveDeAcessoParaAExportacao) {
    // What the point-of-sale program may have written into DFE_CHAVE: nothing of it may
    // become a path.
    const QString chaves[] = {
        QStringLiteral("../../../../tmp/x"),
        QStringLiteral("3525031234567800019565001000000123100000123/"),
        QStringLiteral("35250312345678000195650010000001231000001..0"),
        QStringLiteral("3525031234567800019565001000000123100000123"),
        QStringLiteral("352503123456780001956500100000012310000012300"),
        QStringLiteral("35250312345678000195650010000001231000001230")
            .toLower()
            .replace(QLatin1Char('3'), QLatin1Char('a')),
        QString(),
    };
    // The lambdas fix the numeric arguments at the valid value 1, so the key is the only possible
    // cause of an error.
    const std::function<QString(const QString&)> nomes[] = {
        [](const QString& c) { return NomeArquivoNFe(c); },
        [](const QString& c) { return NomeArquivoCancelamentoNFe(c); },
        [](const QString& c) { return NomeArquivoNFCe(1, 1, 1, c); },
        [](const QString& c) { return NomeArquivoNFCeCancelada(1, 1, 1, c); },
        [](const QString& c) { return NomeArquivoNFCeDenegada(c); },
        [](const QString& c) { return NomeArquivoEventoNFCe(c, 1); },
    };
    for (const QString& chave : chaves) {
        for (const auto& nome : nomes) {
            EXPECT_EQ(Erro([&] { nome(chave); }),
                      QStringLiteral("Chave invalida para nome de arquivo: ") + chave)
                << chave.toStdString();
        }
    }
    // The issuer part of a key may hold the letters of an alphanumeric CNPJ.
    const QString alfanumerica = QStringLiteral("352503AB12CD34EF5695650010000001231000001230");
    // The letters lie in positions 7 to 20, after the state and the year and month.
    EXPECT_EQ(NomeArquivoNFe(alfanumerica), alfanumerica + QStringLiteral("-procNFe.xml"));
}

TEST(NomesArquivoExportacao, InutilizacaoPelasPartesValidadas) {
    TInfoInut inut;
    inut.CNPJ = QStringLiteral("12345678000195");
    inut.Ano = 25;
    inut.Serie = 1;
    inut.Inicial = 10;
    inut.Final = 15;
    EXPECT_EQ(NomeArquivoInutilizacao(inut),
              QStringLiteral("12345678000195-25-1-10-15-procInutNFe.xml"));
    // Year 2025 is kept as given, just as 25 was above: the builder neither shortens nor expands
    // it. A range of a single number repeats it as first and last.
    EXPECT_EQ(NomeArquivoInutilizacao(QStringLiteral("12ABC678000195"), 2025, 3, 1, 1),
              QStringLiteral("12ABC678000195-2025-3-1-1-procInutNFe.xml"));
    // The first value has 14 characters and fails on "." and "/". The second is one short, the
    // third ends in a lower-case letter, and the last is null.
    const QString cnpjs[] = {QStringLiteral("../45678000195"), QStringLiteral("1234567800019"),
                             QStringLiteral("1234567800019a"), QString()};
    for (const QString& cnpj : cnpjs) {
        EXPECT_EQ(Erro([&] { NomeArquivoInutilizacao(cnpj, 25, 1, 1, 2); }),
                  QStringLiteral("Inutilizacao invalida para nome de arquivo: ") + cnpj);
    }
    EXPECT_EQ(Erro([] { NomeArquivoInutilizacao(QStringLiteral("12345678000195"), 25, 1, -1, 2); }),
              QStringLiteral("Inutilizacao invalida para nome de arquivo: 12345678000195"));
}

TEST(NomesArquivoExportacao, NomePadraoDoArquivoDeBackup) {
    EXPECT_EQ(NomeArquivoBackupPadrao(QStringLiteral("12345678000195"), QDate(2025, 3, 1),
                                      QDate(2025, 3, 31)),
              QStringLiteral("12345678000195_XML_20250301_20250331"));
    // A period crossing the year end shows that each date carries its own year.
    EXPECT_EQ(NomeArquivoBackupPadrao(QStringLiteral("12345678000195"), QDate(2024, 12, 15),
                                      QDate(2025, 1, 2)),
              QStringLiteral("12345678000195_XML_20241215_20250102"));
}

TEST(NomesArquivoExportacao, CaminhoNaPastaNuncaSaiDaPasta) {
    EXPECT_EQ(CaminhoNaPasta(QStringLiteral("/tmp/MRL_DIR_x"), QStringLiteral("NFS")),
              QStringLiteral("/tmp/MRL_DIR_x/NFS"));
    // The folder already ends in "/", and the result must not hold a second one.
    EXPECT_EQ(CaminhoNaPasta(QStringLiteral("/tmp/MRL_DIR_x/"), NomeArquivoNFe(kChave)),
              QStringLiteral("/tmp/MRL_DIR_x/") + kChave + QStringLiteral("-procNFe.xml"));
    // "a/b.xml" would stay below the folder but is refused too, because a name must be a single
    // component. The NUL is added as a QChar since QString keeps its own length and can hold it in
    // the middle.
    const QString nomes[] = {QString(),
                             QStringLiteral("."),
                             QStringLiteral(".."),
                             QStringLiteral("../x.xml"),
                             QStringLiteral("a/b.xml"),
                             QStringLiteral("a\\b.xml"),
                             QStringLiteral("/etc/passwd"),
                             QStringLiteral("a") + QChar(0) + QStringLiteral("b")};
    for (const QString& nome : nomes) {
        EXPECT_EQ(Erro([&] { CaminhoNaPasta(QStringLiteral("/tmp/MRL_DIR_x"), nome); }),
                  QStringLiteral("Nome de arquivo invalido para exportacao: ") + nome);
    }
}

}  // namespace
