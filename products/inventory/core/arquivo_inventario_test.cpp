/*
 * Checks the inventory file byte by byte, and the refusals that must leave the disk alone. The
 * file tests build products with Produto, run GerarArquivo on a temporary folder that goes away
 * with its QTemporaryDir object, and read the result back with Ler. The last test covers the
 * mapping from situation text to tax type without touching a file.
 */
#include "products/inventory/core/arquivo_inventario.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace products {
namespace {

using platform::base::Currency;
using namespace mensagens_arquivo_inventario;

// The acquisition type is not a parameter and keeps its default; a test that needs another sets it
// afterwards. valor must be text that Currency::Parse accepts, because the result is dereferenced
// directly.
TProdutoInventario Produto(int codigo, const QString& descricao, const QString& unidade,
                           double quantidade, const QString& valor, const QString& situacao,
                           const QString& ncm) {
    TProdutoInventario p;
    p.Codigo = codigo;
    p.Descricao = descricao;
    p.Unidade = unidade;
    p.Quantidade = quantidade;
    p.VlrUnitario = *Currency::Parse(valor);
    p.Tipo = TipoItemDaSituacao(situacao);
    p.ClassFiscal = ncm;
    return p;
}

QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    // The marker text tells a file that cannot be opened from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
}

TEST(ArquivoInventarioTest, WritesTheFixedWidthLinesOfTheLayout) {
    QTemporaryDir pasta;
    TInventario inventario;
    const QString cinquenta = QStringLiteral("ABCDEFGHIJ").repeated(5);
    // The products sit on the edges of the layout: a description of 50 characters cut to 45, a tab
    // turned into a blank, 0,0005 losing its fourth decimal and becoming 0, and 99999.9999 and
    // 99999999,999 filling their 9 and 11 columns with nines.
    inventario.Produtos() = {
        Produto(123, cinquenta, "KG", 2.5, "10,1234", "F", "1006.30.21"),
        Produto(7, QStringLiteral("CAFÉ\tMOÍDO"), "U", 1, "0,0005", "", ""),
        Produto(99999, "X", "UN", 99999.9999, "99999999,999", "T", "12345678901"),
        Produto(8, "Y", "PCT", 0, "1", "I", "22.01"),
    };
    inventario.Produtos()[1].Aquisicao = TTipoAquisicao::tpaEnquadra90Ant;
    inventario.Produtos()[3].Aquisicao = TTipoAquisicao::tpaEnquadra90Dep;
    QVector<QPair<int, int>> progresso;
    inventario.SetOnProgresso([&](int total, int feito) { progresso.append({total, feito}); });
    const QString arquivo = pasta.filePath("INV2125.TXT");
    ASSERT_TRUE(inventario.GerarArquivo(arquivo));

    // Columns: code 5, description 45, unit 2, quantity 9, value 11, type 1, acquisition 1,
    // fiscal class 9.
    const QByteArray esperado =
        "00123"
        "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDE"
        "KG"
        "000025000"
        "00000010123"
        "8"
        "0"
        "10063021 "
        "\r\n"
        "00007"
        "CAF\xC9 MO\xCD"
        "DO                                   "
        "0U"
        "000010000"
        "00000000000"
        "9"
        "2"
        "         "
        "\r\n"
        "99999"
        "X                                            "
        "UN"
        "999999999"
        "99999999999"
        "4"
        "0"
        "123456789"
        "\r\n"
        "00008"
        "Y                                            "
        "PC"
        "000000000"
        "00000001000"
        "5"
        "1"
        "2201     "
        "\r\n";
    EXPECT_EQ(Ler(arquivo), esperado);
    // Splitting at LF leaves the CR on the line, and the final LF produces one empty last piece,
    // which is skipped.
    for (const QByteArray& linha : esperado.split('\n')) {
        if (!linha.isEmpty()) {
            EXPECT_EQ(linha.size(), 84);  // 83 and the CR
        }
    }
    EXPECT_EQ(progresso, (QVector<QPair<int, int>>{{4, 1}, {4, 2}, {4, 3}, {4, 4}}));
}

// Each case expects an exception with the exact message and the earlier content still in place.
TEST(ArquivoInventarioTest, RefusalsLeaveNoFileAndKeepTheOldOne) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("INV.TXT");
    const auto valido = Produto(1, "A", "UN", 1, "1", "T", "");
    struct Caso {
        const char* nome;
        QString arquivo;
        QVector<TProdutoInventario> produtos;
        QString mensagem;
    };
    // The code case puts a good product before the bad one, so a line already built must not reach
    // the disk either. The quantity messages show the scaled number: -5 becomes -50000, and 100000
    // becomes 1000000000, ten digits for nine columns. The negative value is reported unscaled, as
    // -2.
    const std::vector<Caso> casos = {
        {"no name", "  ", {valido}, kInformeNome},
        {"no products", arquivo, {}, kInformeProdutos},
        {"no folder", pasta.filePath("falta/INV.TXT"), {valido}, kDiretorioNaoExiste},
        {"a code of six digits",
         arquivo,
         {valido, Produto(123456, "B", "UN", 1, "1", "T", "")},
         kNaoCabe.arg(123456).arg(QStringLiteral("código"), QStringLiteral("123456"))},
        {"a negative quantity",
         arquivo,
         {Produto(5, "B", "UN", -5, "1", "T", "")},
         kNegativo.arg(5).arg(QStringLiteral("quantidade")).arg(-50000)},
        {"a quantity too large",
         arquivo,
         {Produto(5, "B", "UN", 100000, "1", "T", "")},
         kNaoCabe.arg(5).arg(QStringLiteral("quantidade"), QStringLiteral("1000000000"))},
        {"a negative value",
         arquivo,
         {Produto(5, "B", "UN", 1, "-2", "T", "")},
         kNegativo.arg(5).arg(QStringLiteral("valor unitário")).arg(-2)},
    };
    for (const Caso& c : casos) {
        {
            // The inner block closes the file before GerarArquivo runs, so the old content is on
            // disk by then.
            QFile antigo(arquivo);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("ANTIGO");
        }
        TInventario inventario;
        inventario.Produtos() = c.produtos;
        try {
            inventario.GerarArquivo(c.arquivo);
            // Reached when nothing was thrown.
            ADD_FAILURE() << c.nome;
        } catch (const EInventario& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem) << c.nome;
        }
        EXPECT_EQ(Ler(arquivo), QByteArray("ANTIGO")) << c.nome;
        // A missing folder is refused, not created.
        EXPECT_FALSE(QFile::exists(pasta.filePath("falta"))) << c.nome;
    }
}

TEST(ArquivoInventarioTest, TheTaxTypeComesFromTheFirstCharacterOfTheSituation) {
    struct Caso {
        QString situacao;
        TTipoItem tipo;
    };
    // "TX" shows that later characters are ignored, "t" that case matters.
    for (const Caso& c : {Caso{"T", TTipoItem::tpiTributado}, Caso{"TX", TTipoItem::tpiTributado},
                          Caso{"I", TTipoItem::tpiIsento}, Caso{"F", TTipoItem::tpiSubstituido},
                          Caso{"N", TTipoItem::tpiOutros}, Caso{"", TTipoItem::tpiOutros},
                          Caso{"t", TTipoItem::tpiOutros}})
        EXPECT_EQ(TipoItemDaSituacao(c.situacao), c.tipo) << c.situacao.toStdString();
}

}  // namespace
}  // namespace products
