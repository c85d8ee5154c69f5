/*
 * Checks the label template routines in two groups: the text ones (description breaking, row
 * count, tag replacement) against given inputs, and the file ones against templates written to
 * disk. The second group uses a fixture that owns a temporary folder: a test writes its files
 * there with Gravar, then lists or loads them. Names and contents that must be refused are
 * expected to raise EImpressoraErro.
 */
#include "tools/utilities/labels/core/modelo_etiqueta.h"

#include "tools/utilities/labels/core/erro_impressao.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tools::labels {
namespace {

using platform::base::Currency;

struct CasoQuebra {
    const char* descricao;
    int porLinha;
    const char* l1;
    const char* l2;
    const char* l3;
};

TEST(ModeloEtiqueta, QuebrarDescricao) {
    const CasoQuebra casos[] = {
        // Exactly 25 with fewer than 4 per row: whole on line 1.
        {"ACHOCOLATADO EM PO 400 GR", 3, "ACHOCOLATADO EM PO 400 GR", "", ""},
        // 26: broken at the last space before position 25.
        {"ACHOCOLATADO EM PO 400 GRS", 1, "ACHOCOLATADO EM PO 400", "GRS", ""},
        // A space exactly at position 25.
        {"ACHOCOLATADO EM PO 400GR KG", 3, "ACHOCOLATADO EM PO 400GR", "KG", ""},
        // 4 or more per row: 16.
        {"BISCOITO RECHEADO MORANGO", 4, "BISCOITO", "RECHEADO MORANGO", ""},
        {"BISCOITO RECHEADO", 5, "BISCOITO", "RECHEADO", ""},
        {"SABAO EM PO", 4, "SABAO EM PO", "", ""},
        // No space: lines 1 and 2 empty, the first W characters on line 3.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 3, "", "", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        {"ABCDEFGHIJKLMNOPQ", 4, "", "", "ABCDEFGHIJKLMNOP"},
        // Three lines; what follows the third is not printed.
        {"OLEO DE SOJA REFINADO TIPO UM GARRAFA PET NOVECENTOS ML SOYA", 1, "OLEO DE SOJA REFINADO",
         "TIPO UM GARRAFA PET", "NOVECENTOS ML SOYA"},
        {"CERVEJA PILSEN LATA 350ML PACK COM DOZE UNIDADES", 4, "CERVEJA PILSEN", "LATA 350ML PACK",
         "COM DOZE UNIDAD"},
    };
    for (const auto& c : casos) {
        const TLinhasDescricao r = QuebrarDescricao(QString::fromUtf8(c.descricao), c.porLinha);
        EXPECT_EQ(r.Linha1, QString::fromUtf8(c.l1)) << c.descricao;
        EXPECT_EQ(r.Linha2, QString::fromUtf8(c.l2)) << c.descricao;
        EXPECT_EQ(r.Linha3, QString::fromUtf8(c.l3)) << c.descricao;
    }
}

// The pairs around a multiple show the rounding: 6 labels at 3 per row take 2 rows, while 7 take
// 3, the last row holding a single label. Zero gives zero rows, not one.
TEST(ModeloEtiqueta, CalcularLinhas) {
    const struct {
        int quantidade, porLinha, linhas;
    } casos[] = {{1, 3, 1}, {4, 3, 2}, {3, 3, 1}, {6, 3, 2}, {7, 3, 3}, {0, 3, 0}, {5, 1, 5}};
    for (const auto& c : casos) {
        EXPECT_EQ(CalcularLinhas(c.quantidade, c.porLinha), c.linhas)
            << c.quantidade << "/" << c.porLinha;
    }
}

TEST(ModeloEtiqueta, Tags) {
    TDadosEtiqueta d;
    d.Empresa = QStringLiteral("MERCADO BOM");
    d.Cnpj = MascararCNPJ(QStringLiteral("12345678000195"));
    d.Codigo = 1234;
    // The description itself holds the text of a tag. At 3 labels per row it breaks into
    // "ACHOCOLATADO EM PO 400" and "GRS [VALOR]", and the result below keeps that [VALOR] as
    // typed: a value put in for one tag must not be replaced in turn.
    d.Descricao = QStringLiteral("ACHOCOLATADO EM PO 400 GRS [VALOR]");
    d.Unidade = QStringLiteral("UN");
    d.Valor = Currency::FromRaw(12345000);  // 1.234,50
    EXPECT_EQ(d.Cnpj, QStringLiteral("12.345.678/0001-95"));
    const QString modelo = QStringLiteral(
        "A[CODIGO_BARRA]|[CODIGO_BARRA]|[VALOR]|[valor]|[CNPJ]|[EMPRESA]\r\n"
        "[DESCRICAO1]/[DESCRICAO2]/[DESCRICAO3]/[UNIDADE]/[Unidade]\r\n");
    EXPECT_EQ(PreencherModeloEtiqueta(modelo, d, 3),
              QStringLiteral("A001234|001234|1.234,50|[valor]|12.345.678/0001-95|MERCADO BOM\r\n"
                             "ACHOCOLATADO EM PO 400/GRS [VALOR]//UN/[Unidade]\r\n"));
    // Raw amounts count ten-thousandths, so 54900 is 5,49, padded with four spaces to 8
    // characters. The next amount is longer than 8 and must come out whole.
    EXPECT_EQ(FormatarValorEtiqueta(Currency::FromRaw(54900)), QStringLiteral("    5,49"));
    EXPECT_EQ(FormatarValorEtiqueta(Currency::FromRaw(123456780000)),
              QStringLiteral("12.345.678,00"));
    // Six digits is a minimum, not a limit: a code of seven digits must be printed uncut.
    d.Codigo = 1234567;
    EXPECT_TRUE(PreencherModeloEtiqueta(QStringLiteral("[CODIGO_BARRA]"), d, 1) == "1234567");
}

// The folder is created and deleted with the fixture, so files of one test cannot show up in the
// listing of another.
class PastaModelos : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta_.isValid()); }
    // The file closes when f leaves scope, so its content is on disk before the caller reads it.
    // Opening for writing empties an existing file, which lets a test reuse a name.
    void Gravar(const QString& nome, const QByteArray& conteudo) {
        QFile f(pasta_.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // Sorted, because the order of the file system would make a comparison depend on the machine.
    // Skipping empty parts drops the piece after the last CR LF.
    QStringList Modelos(bool relatorio) {
        QStringList r = ListarModelosEtiqueta(pasta_.path(), relatorio)
                            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        r.sort();
        return r;
    }
    QTemporaryDir pasta_;
};

TEST_F(PastaModelos, ListaOsModelosDeCadaModo) {
    Gravar("GONDOLA.fr3", "<x/>");
    Gravar("PEQUENA.fr3", "<x/>");
    Gravar("ARGOX.txt", "3\r\n");
    Gravar("ZEBRA 3.txt", "1\r\n");
    // A name starting with a dot is still listed, while an extension in capitals, another
    // extension, a name with ".." and a folder ending in .txt are left out.
    Gravar(".oculta.txt", "1\r\n");
    Gravar("outro.TXT", "1\r\n");
    Gravar("leia.doc", "");
    Gravar("a..b.txt", "1\r\n");
    ASSERT_TRUE(QDir(pasta_.path()).mkdir("pasta.txt"));
    EXPECT_EQ(Modelos(true), (QStringList{"GONDOLA", "PEQUENA"}));
    EXPECT_EQ(Modelos(false), (QStringList{".oculta", "ARGOX", "ZEBRA 3"}));
    const QString lista = ListarModelosEtiqueta(pasta_.path(), true);
    EXPECT_TRUE(lista.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(CaminhoModeloEtiqueta(pasta_.path(), "ARGOX", false), pasta_.filePath("ARGOX.txt"));
    EXPECT_EQ(CaminhoModeloEtiqueta(pasta_.path(), "GONDOLA", true),
              pasta_.filePath("GONDOLA.fr3"));
    for (const char* nome : {"../fora", "a/b", "a\\b", "..", ""}) {
        EXPECT_THROW(CaminhoModeloEtiqueta(pasta_.path(), nome, false), EImpressoraErro) << nome;
    }
}

TEST_F(PastaModelos, CarregaOModeloEAQuantidadePorLinha) {
    // Windows-1252, UTF-8 and UTF-16 with their marks; CR LF, LF and a last line without end.
    Gravar("ANSI.txt", "3\r\nN\xC7\xC3O [EMPRESA]\r\nfim");
    // The mark stands in a literal of its own because a hex escape takes in the hex digits after
    // it and would swallow the 2.
    Gravar("UTF8.txt",
           "\xEF\xBB\xBF"
           "2\nN\xC3\x87\xC3\x83O\n");
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : QStringLiteral("4\r\nNÇÃO\r\n")) {
        // Low byte first, to match the FF FE mark.
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    }
    Gravar("UTF16.txt", utf16);
    EXPECT_EQ(CarregarModeloEtiqueta(pasta_.path(), "ANSI"),
              QString::fromUtf8("NÇÃO [EMPRESA]\r\nfim\r\n"));
    EXPECT_EQ(EtiquetasPorLinha(pasta_.path(), "ANSI"), 3);
    EXPECT_EQ(CarregarModeloEtiqueta(pasta_.path(), "UTF8"), QString::fromUtf8("NÇÃO\r\n"));
    EXPECT_EQ(EtiquetasPorLinha(pasta_.path(), "UTF8"), 2);
    EXPECT_EQ(CarregarModeloEtiqueta(pasta_.path(), "UTF16"), QString::fromUtf8("NÇÃO\r\n"));
    EXPECT_EQ(EtiquetasPorLinha(pasta_.path(), "UTF16"), 4);

    // A first line that is not a whole number of 1 or more.
    for (const char* primeira : {"x", "0", "-2", "2.5", ""}) {
        Gravar("RUIM.txt", QByteArray(primeira) + "\r\n^XA\r\n");
        try {
            EtiquetasPorLinha(pasta_.path(), "RUIM");
            ADD_FAILURE() << "accepted " << primeira;
        } catch (const EImpressoraErro& e) {
            EXPECT_EQ(e.Mensagem(), kMensagemPrimeiraLinhaModelo);
        }
    }
    EXPECT_THROW(CarregarModeloEtiqueta(pasta_.path(), "FALTA"), EImpressoraErro);
    // The first line is valid and the file passes 1 MiB by three bytes, so its size is what gets
    // it refused.
    Gravar("GRANDE.txt", "1\r\n" + QByteArray(1024 * 1024, 'x'));
    EXPECT_THROW(CarregarModeloEtiqueta(pasta_.path(), "GRANDE"), EImpressoraErro);
    EXPECT_THROW(EtiquetasPorLinha(pasta_.path(), "FALTA"), EImpressoraErro);
}

}  // namespace
}  // namespace tools::labels
