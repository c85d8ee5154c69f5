/*
 * Covers the exporter's small helpers: rounding with a tolerance around ties, document masks,
 * digit filtering, the temporary folder, and finding or deleting files by mask. Rounding and masks
 * run as tables of input and expected result. The mask tests use a fixture with a real folder
 * containing a subfolder, a link and names in mixed case, and check what is left in it after each
 * deletion.
 */
#include "tools/xmlexport/base/core/utilitarios.h"

#include "tools/xmlexport/base/core/erro_exportador.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;

// One row: the value, the decimals to keep and the result expected with the tolerance of 0.00001.
struct CasoAbnt {
    double valor;
    int casas;
    double esperado;
};

class ArredondamentoAbnt : public ::testing::TestWithParam<CasoAbnt> {};

TEST_P(ArredondamentoAbnt, ComTolerancia) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(ArredondarABNT(c.valor, c.casas, 0.00001), c.esperado) << c.valor;
}

INSTANTIATE_TEST_SUITE_P(Tabela, ArredondamentoAbnt,
                         ::testing::Values(
                             // The ABNT column of the platform's rounding table.
                             CasoAbnt{0.125, 2, 0.12}, CasoAbnt{0.375, 2, 0.38},
                             CasoAbnt{2.675, 2, 2.68}, CasoAbnt{1.015, 2, 1.02},
                             CasoAbnt{2.665, 2, 2.66}, CasoAbnt{1.2251, 2, 1.23},
                             CasoAbnt{1.2249, 2, 1.22}, CasoAbnt{-0.125, 2, -0.12},
                             CasoAbnt{9.995, 2, 10.0}, CasoAbnt{2.5, 0, 2.0}, CasoAbnt{3.5, 0, 4.0},
                             CasoAbnt{0.1 + 0.2, 2, 0.3}, CasoAbnt{123456789.125, 2, 123456789.12},
                             // Within the tolerance of a tie: the tie, kept digit even.
                             CasoAbnt{1.2249999997, 2, 1.22}, CasoAbnt{1.2450000004, 2, 1.24},
                             CasoAbnt{1.22502, 2, 1.23}));

// With tolerance 0 the value is not drawn to the tie 1.225, so the small excess sends it up to
// 1.23 instead of the even 1.22.
TEST(ArredondamentoAbntSemTolerancia, ValorPertoDoEmpateSobe) {
    EXPECT_DOUBLE_EQ(ArredondarABNT(1.2250000004, 2, 0), 1.23);
}

struct CasoMascara {
    const char* texto;
    const char* esperado;
};

// The mask follows from the count of characters kept, not from the punctuation given. Ten
// characters match no mask and are padded to 14; nineteen are cut to 14. Lower-case letters are
// dropped, so "12abc34500" keeps seven digits and gets seven blanks.
TEST(MascararCpfCnpj, PorQuantidadeDeCaracteres) {
    const CasoMascara casos[] = {
        {"12.345.678/0001-95", "12.345.678/0001-95"},
        {"12345678000195", "12.345.678/0001-95"},
        {"123.456.789-09", "123.456.789-09"},
        {"12345678909", "123.456.789-09"},
        {"123456789012345", "123.456.789/0123-45"},
        {"1234567890", "1234567890    "},
        {"", "              "},
        {"12.ABC.345/01DE-35", "12.ABC.345/01DE-35"},
        {"12abc34500", "1234500       "},
        {"1234567890123456789", "12345678901234"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(MascararCpfCnpj(QString::fromLatin1(c.texto)), QString::fromLatin1(c.esperado))
            << c.texto;
    }
}

TEST(UtilitariosTexto, SomenteNumerosEPastaTemporaria) {
    // The last character is a digit three of another script; just "0" to "9" count, so it is left
    // out.
    EXPECT_EQ(SomenteNumeros(QStringLiteral("35-AB.12/x9٣")), QStringLiteral("35129"));
    EXPECT_EQ(SomenteNumeros(QString()), QString());
    const QString tmp = PastaTemporaria();
    EXPECT_TRUE(tmp.endsWith(QLatin1Char('/')));
    EXPECT_LE(tmp.size(), 256);
    EXPECT_TRUE(QDir(tmp).exists());
}

class MascaraArquivos : public ::testing::Test {
protected:
    // The set covers the cases that matter to a mask: an upper-case extension, a name without a
    // dot, a name containing "..", a subfolder, and a link whose target lies outside the folder.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        pasta_ = dir_.filePath(QStringLiteral("tmp"));
        fora_ = dir_.filePath(QStringLiteral("fora.xml"));
        ASSERT_TRUE(QDir().mkpath(pasta_ + QStringLiteral("/sub")));
        for (const QString& nome :
             {QStringLiteral("a.xml"), QStringLiteral("B.XML"), QStringLiteral("c.pdf"),
              QStringLiteral("semponto"), QStringLiteral("x..xml")}) {
            Criar(QDir(pasta_).filePath(nome));
        }
        Criar(fora_);
        ASSERT_TRUE(QFile::link(fora_, QDir(pasta_).filePath(QStringLiteral("link.xml"))));
    }
    // A failed assertion here leaves this helper only; the caller continues with the failure
    // recorded.
    static void Criar(const QString& caminho) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Hidden and system entries are included so that nothing left over goes unseen, and sorting by
    // name gives the comparisons a fixed order.
    QStringList Restantes() const {
        return QDir(pasta_).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
    }
    QTemporaryDir dir_;
    QString pasta_;
    QString fora_;
};

TEST_F(MascaraArquivos, ExisteEApaga) {
    EXPECT_TRUE(ExisteArquivoMascara(pasta_ + QStringLiteral("/*.xml")));
    EXPECT_TRUE(ExisteArquivoMascara(pasta_ + QStringLiteral("/s?b")));  // a folder counts
    EXPECT_FALSE(ExisteArquivoMascara(pasta_ + QStringLiteral("/*.txt")));
    EXPECT_FALSE(ExisteArquivoMascara(pasta_ + QStringLiteral("/x*")));  // name with ".."
    // A folder that does not exist means no match, not an error.
    EXPECT_FALSE(ExisteArquivoMascara(dir_.filePath(QStringLiteral("nao_ha/*.*"))));

    // Case is ignored, so B.XML goes together with a.xml and link.xml. No folder matches this
    // mask, so asking for errors raises none.
    ApagarArquivosMascara(pasta_ + QStringLiteral("/*.xml"), true);
    EXPECT_EQ(Restantes(), QStringList({QStringLiteral("c.pdf"), QStringLiteral("semponto"),
                                        QStringLiteral("sub"), QStringLiteral("x..xml")}));
    // The link went, its target outside the folder did not.
    EXPECT_TRUE(QFile::exists(fora_));

    // "*.*" takes names without a dot too; the folder cannot be deleted as a file.
    ApagarArquivosMascara(pasta_ + QStringLiteral("/*.*"), false);
    EXPECT_EQ(Restantes(), QStringList({QStringLiteral("sub"), QStringLiteral("x..xml")}));
    try {
        // The subfolder is the one entry left that the mask reaches, as "x..xml" is skipped, so
        // the message must name it.
        ApagarArquivosMascara(pasta_ + QStringLiteral("/*.*"), true);
        FAIL() << "a folder was taken as deleted";
    } catch (const EExportadorXML& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Erro ao apagar: ") + pasta_ + QStringLiteral("/sub"));
    }
}

}  // namespace
