/*
 * Checks how collector text files and point-of-sale XML files become consolidated counts per
 * product. The first tests call the line splitter, the quantity rule and the text decoder
 * directly, ending with random bytes. The later ones write files into a temporary folder, run a
 * whole reading over it through one reader object, then compare counts, pending lines, rejection
 * texts, counters and the failure record. Product lookup is a fixed function, so no database takes
 * part. The expected Portuguese texts are compared literally, so a change of wording in the reader
 * has to be repeated here.
 */
#include "products/inventory/core/importacao_coletor.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

namespace products {
namespace {

// Creates or truncates the file and closes it when f leaves scope, so the bytes are on disk before
// a reading starts. The ASSERT needs a void function and leaves only this helper: after a failed
// open the test itself goes on.
void Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ImportacaoColetorTest, SplitsLinesAndReadsQuantitiesAsTheCollectorsWriteThem) {
    struct Caso {
        QString linha;
        QStringList campos;
    };
    // Blanks around a ";" collapse into that one separator, while a blank inside unquoted text
    // splits it: "12 34;5" gives three fields. A final ";" adds an empty field, but not when a
    // blank follows it, as "123;5; " shows.
    for (const Caso& c :
         {Caso{"7891234567890;5", {"7891234567890", "5"}}, Caso{"  123 ;  2,5  ", {"123", "2,5"}},
          Caso{"\"78 91\";\"3\"", {"78 91", "3"}}, Caso{"\"a\"\"b\";1", {"a\"b", "1"}},
          Caso{"12 34;5", {"12", "34", "5"}}, Caso{"123;5;", {"123", "5", ""}},
          Caso{"123;", {"123", ""}}, Caso{"123;5; ", {"123", "5"}}, Caso{"", {}}, Caso{"   ", {}}})
        EXPECT_EQ(DividirLinhaColetor(c.linha), c.campos) << c.linha.toStdString();

    struct Quantia {
        QString texto;
        double valor;
    };
    // The comma decides the meaning of the dot: "1.234,5" loses its dot and gives 1234.5, while
    // "1.2.3" has no comma, so both dots count as decimal marks, the conversion fails and the
    // result is 0.
    for (const Quantia& q :
         {Quantia{"2.5", 2.5}, Quantia{"2,5", 2.5}, Quantia{"1.234,5", 1234.5}, Quantia{" 7 ", 7},
          Quantia{"abc", 0}, Quantia{"", 0}, Quantia{"1.2.3", 0}, Quantia{"9998,999", 9998.999}})
        EXPECT_DOUBLE_EQ(LerQuantidadeColetor(q.texto), q.valor) << q.texto.toStdString();
}

TEST(ImportacaoColetorTest, ReadsTextInTheEncodingOfItsMarkWithAnyLineEnd) {
    EXPECT_EQ(LerLinhasTexto("A\r\nB\nC\rD"), (QStringList{"A", "B", "C", "D"}));
    // An empty line in the middle is kept, so line numbers in messages still match the file, but
    // the final line end opens no further line.
    EXPECT_EQ(LerLinhasTexto("A\r\n\r\nB\r\n"), (QStringList{"A", "", "B"}));
    // The literal is split after the mark because a hex escape takes every hex digit that follows,
    // and the "C" of "CAF" is one.
    EXPECT_EQ(LerLinhasTexto("\xEF\xBB\xBF"
                             "CAF\xC3\x89;1"),
              (QStringList{"CAFÉ;1"}));
    // Without a mark the single byte C9 is read as Windows-1252, where it is "É"; the case above
    // needs two bytes for the same letter.
    EXPECT_EQ(LerLinhasTexto("CAF\xC9;1"), (QStringList{"CAFÉ;1"}));
    // The explicit length of 8 keeps the embedded NULs, at which a plain char pointer would end.
    // The last split keeps "\0" and "1" apart, since together they would form one octal escape.
    EXPECT_EQ(LerLinhasTexto(QByteArray("\xFF\xFE"
                                        "A\0;\0"
                                        "1\0",
                                        8)),
              (QStringList{"A;1"}));
}

TEST(ImportacaoColetorTest, NulSeparatesLikeABlankAndUtf16WithoutAMarkIsRefused) {
    struct Caso {
        QString linha;
        QStringList campos;
    };
    // A default-constructed QChar is U+0000. Outside quotes it separates like a blank, so a line
    // of NULs has no fields; inside quotes it stays part of the field.
    const QChar nul;
    for (const Caso& c : {Caso{QString(nul), {}}, Caso{QString(5, nul), {}},
                          Caso{QStringLiteral("123") + nul + QStringLiteral(";5"), {"123", "5"}},
                          Caso{QStringLiteral("1") + nul + QStringLiteral("2;5"), {"1", "2", "5"}},
                          Caso{QStringLiteral("\"a") + nul + QStringLiteral("\";1"),
                               {QStringLiteral("a") + nul, "1"}}})
        EXPECT_EQ(DividirLinhaColetor(c.linha), c.campos) << c.linha.size();

    // "10;1" and "20;2" as a UTF-16 export writes them without a mark.
    const QString texto = QStringLiteral("10;1\r\n20;2\r\n");
    // utf16() exposes the units in the byte order of the host, so these bytes are little-endian
    // only on a little-endian machine. The 12 characters make 24 bytes, and swapping each pair
    // below gives the other order.
    const QByteArray le(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
    QByteArray be = le;
    for (qsizetype i = 0; i + 1 < be.size(); i += 2)
        std::swap(be[i], be[i + 1]);
    for (const QByteArray& b : {le, be}) {
        EXPECT_TRUE(PareceUtf16SemMarca(b));
        try {
            LerLinhasTexto(b);
            ADD_FAILURE() << "UTF-16 without a mark was read";
        } catch (const ELeituraInventario& e) {
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("UTF-16"))) << e.what();
        }
    }
    // The same bytes that were refused above are read once a mark states their order, so the
    // refusal depends on the missing mark and not on the content.
    EXPECT_EQ(LerLinhasTexto(QByteArray("\xFF\xFE") + le), (QStringList{"10;1", "20;2"}));
    EXPECT_EQ(LerLinhasTexto(QByteArray("\xFE\xFF") + be), (QStringList{"10;1", "20;2"}));
    // A lone NUL is too short to hold a 2-byte unit, so it is not taken for UTF-16 and is read as
    // a line of one NUL character.
    for (const QByteArray& b : {QByteArray(1, '\0'), QByteArray("10;1\r\n"), QByteArray()})
        EXPECT_FALSE(PareceUtf16SemMarca(b)) << b.size();
    EXPECT_EQ(LerLinhasTexto(QByteArray(1, '\0')), QStringList{QString(nul)});
}

// Random bytes, biased towards the characters the reader acts on: the reader always returns,
// and what it returns is bounded by what it read.
TEST(ImportacaoColetorTest, RandomBytesAreReadInBoundedTimeAndMemory) {
    // The fixed seed repeats the same inputs on every run with a given standard library, so a
    // reported round number can be reproduced.
    std::mt19937 gerador(130);
    const char especiais[] = {'\0', ';', '"',    ' ',    '\r',   '\n',   '\t',   '1',   '.',
                              ',',  'A', '\xFF', '\xFE', '\xEF', '\xBB', '\xBF', '\x85'};
    std::uniform_int_distribution<int> tamanho(0, 300), byte(0, 255),
        escolha(0, int(sizeof especiais) - 1), moeda(0, 1);
    int recusados = 0;
    for (int rodada = 0; rodada < 3000; ++rodada) {
        QByteArray bytes;
        const int n = tamanho(gerador);
        for (int i = 0; i < n; ++i) {
            bytes.append(moeda(gerador) ? especiais[escolha(gerador)] : char(byte(gerador)));
            // A NUL after every byte gives most units one zero byte on the same side, which is the
            // pattern the reader refuses; these rounds are what feeds the refusal count checked at
            // the end.
            if (rodada % 10 == 0)  // every tenth text as UTF-16 would write it
                bytes.append('\0');
        }
        QStringList linhas;
        try {
            linhas = LerLinhasTexto(bytes);
        } catch (const ELeituraInventario&) {
            ++recusados;
            continue;
        }
        // n bytes hold at most n line ends, hence at most n + 1 lines. The NULs added in every
        // tenth round are not in n, as they end no line.
        ASSERT_LE(linhas.size(), n + 1) << rodada;
        for (const QString& l : linhas) {
            const QStringList campos = DividirLinhaColetor(l);
            // A line of only ";" is the worst case: ";;" has two characters and gives three empty
            // fields. The sum below shows that splitting never invents characters.
            ASSERT_LE(campos.size(), l.size() + 1) << rodada;
            qsizetype total = 0;
            for (const QString& c : campos)
                total += c.size();
            ASSERT_LE(total, l.size()) << rodada;
        }
    }
    EXPECT_GT(recusados, 0);
}

// Products: barcode "789" and code 10 are product 10; barcode "DUPLA" belongs to two products
// (the map answers 0); code 20 exists.
int Localizar(const QString& c) {
    if (c == "789" || c == "10")
        return 10;
    if (c == "20")
        return 20;
    // The unknown "NOVO" and the ambiguous "DUPLA" both end here, so the reader cannot tell them
    // apart and makes both pending.
    return 0;
}

class PastaColetor : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with an empty folder and a
    // reader without counts; the folder is deleted when the fixture is destroyed.
    QTemporaryDir pasta;
    TImportacaoColetor leitura{Localizar};
};

TEST_F(PastaColetor, SumsOneProductAcrossFilesAndSortsLinesIntoPreparedPendingAndRejected) {
    Gravar(pasta.filePath("a.txt"),
           "\xEF\xBB\xBF"
           "789;2.5\r\n10;1,5\r\nNOVO;5\r\n10;0\r\n"
           "10;9999\r\n10;-1\r\n10;9998,999\r\nNOVO;abc\r\nsem;campo;a\r\n");
    Gravar(pasta.filePath("B.TXT"), "20;1.234,5\n789;1\n\"DUPLA\";3\n");
    // Neither of these may be read: the extension does not match, and the folder has a matching
    // name but is no file. Reading the first would add 100 to product 10.
    Gravar(pasta.filePath("ignorado.csv"), "10;100\r\n");
    ASSERT_TRUE(QDir(pasta.path()).mkdir("SUB.TXT"));
    ASSERT_TRUE(leitura.LerArquivosInventario(true, pasta.path()));

    const QVector<TContagemInventario> c = leitura.Contagens();
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].Produto, 10);
    // Product 10 collects lines from both files, by barcode "789" and by its own code: 2.5 + 1.5 +
    // 9998.999 from a.txt and 1 from B.TXT.
    EXPECT_DOUBLE_EQ(c[0].Quantidade, 2.5 + 1.5 + 9998.999 + 1);
    EXPECT_EQ(c[1].Produto, 20);
    EXPECT_DOUBLE_EQ(c[1].Quantidade, 1234.5);
    const TResumoImportacaoInventario& r = leitura.Resumo();
    // The twelve lines split into 5 prepared, 2 pending and 5 rejected. Quantities 0, -1 and 9999
    // are refused while 9998.999 passes.
    EXPECT_EQ(r.FPreparadas, 5);
    EXPECT_EQ(r.FPendentes, 2);
    EXPECT_EQ(r.FRejeitadas, 5);
    ASSERT_EQ(leitura.Pendencias().size(), 2);
    EXPECT_EQ(leitura.Pendencias()[0].Referencia, QStringLiteral("NOVO"));
    EXPECT_EQ(leitura.Pendencias()[0].Linha, 3);
    EXPECT_EQ(leitura.LinhasPendencias(), (QStringList{"a.txt, linha 3 | NOVO | Quantidade: 5",
                                                       "B.TXT, linha 3 | DUPLA | Quantidade: 3"}));
    const QStringList& rej = leitura.Rejeitadas();
    EXPECT_TRUE(rej.contains(QStringLiteral("Quantidade inválida: a.txt, linha 4, 10;0")));
    EXPECT_TRUE(rej.contains(QStringLiteral("Quantidade inválida: a.txt, linha 5, 10;9999")));
    EXPECT_TRUE(rej.contains(QStringLiteral("Quantidade inválida: a.txt, linha 6, 10;-1")));
    EXPECT_TRUE(rej.contains(QStringLiteral("Linha inválida: a.txt, linha 8, NOVO;abc")));
    EXPECT_TRUE(
        rej.contains(QStringLiteral("LINHA INVÁLIDA            - Arquivo:                     "
                                    "a.txt Linha:     9 Conteúdo: sem;campo;a ")));

    // Resolving a pending line adds its quantity to the product and moves its count.
    leitura.ResolverPendencia(5, 20);
    leitura.ResolverPendencia(0, 0);
    EXPECT_EQ(leitura.Pendencias().size(), 2);
    // Index 1 goes first because removing a line shifts those behind it. Its 3 units raise product
    // 20 from 1234.5 to 1237.5; the 5 of "NOVO" then create a count for product 30.
    leitura.ResolverPendencia(1, 20);
    EXPECT_DOUBLE_EQ(leitura.Contagens()[1].Quantidade, 1237.5);
    leitura.ResolverPendencia(0, 30);
    EXPECT_EQ(leitura.Contagens().size(), 3);
    EXPECT_EQ(leitura.LinhasPendencias(),
              QStringList{"Pendências resolvidas. Clique em Importar para gravar."});
    EXPECT_EQ(leitura.Resumo().FPreparadas, 7);
    EXPECT_EQ(leitura.Resumo().FPendentes, 0);
    // Resolving moves lines from pending to prepared, so the total stays 12. While nothing is
    // written, the 7 prepared lines count as warnings.
    EXPECT_EQ(leitura.Resumo().Total(), 12);
    EXPECT_EQ(leitura.Resumo().Avisos(false), 7);
    EXPECT_TRUE(leitura.TextoResumo(true).contains("A gravação do inventário foi confirmada."));
}

TEST_F(PastaColetor, AFolderWithoutFilesOrWithOnlySubFoldersReadsNothing) {
    EXPECT_FALSE(leitura.LerArquivosInventario(true, "  "));
    EXPECT_EQ(leitura.Falha().Detalhes, TImportacaoColetor::MensagemSemPasta());
    EXPECT_FALSE(leitura.LerArquivosInventario(true, pasta.path()));
    EXPECT_EQ(leitura.Falha().Detalhes, TImportacaoColetor::MensagemNenhumArquivo());
    ASSERT_TRUE(QDir(pasta.path()).mkdir("PASTA.TXT"));
    // The matching sub-folder is enough to avoid the "no file" failure, but it is skipped, so the
    // reading succeeds with no counts and no lines.
    EXPECT_TRUE(leitura.LerArquivosInventario(true, pasta.path()));
    EXPECT_TRUE(leitura.Contagens().isEmpty());
    EXPECT_EQ(leitura.Resumo().Total(), 0);
}

// Builds a minimal packet with the field list in the metadata and one ROW per entry. Each field is
// declared "i4", even the one that carries 2.5, and row text is inserted unescaped, so callers
// must pass valid XML attributes.
QByteArray ArquivoPDV(const QStringList& campos, const QStringList& linhas) {
    QByteArray x =
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
        "<METADATA><FIELDS>";
    for (const QString& c : campos)
        x += "<FIELD attrname=\"" + c.toUtf8() + "\" fieldtype=\"i4\"/>";
    x += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const QString& l : linhas)
        x += "<ROW " + l.toUtf8() + "/>";
    return x + "</ROWDATA></DATAPACKET>";
}

TEST_F(PastaColetor, PointOfSaleFilesAreReadByFieldNameAndOtherFormsFailNamingTheFile) {
    const QStringList campos = {"PROD_CODIGO", "PROD_QUANTIDADE", "PROD_LOTE", "PROD_OPERADOR",
                                "PROD_DATA"};
    Gravar(pasta.filePath("PDV01.INV"),
           ArquivoPDV(campos, {"PROD_CODIGO=\"10\" PROD_QUANTIDADE=\"2.5\" PROD_LOTE=\"1\" "
                               "PROD_OPERADOR=\"3\" PROD_DATA=\"20251231\"",
                               "PROD_CODIGO=\"0\" PROD_QUANTIDADE=\"4\" PROD_LOTE=\"1\" "
                               "PROD_OPERADOR=\"3\" PROD_DATA=\"20251231\""}));
    Gravar(pasta.filePath("pdv02.inv"),
           ArquivoPDV(campos, {"PROD_CODIGO=\"10\" PROD_QUANTIDADE=\"1\" PROD_LOTE=\"1\" "
                               "PROD_OPERADOR=\"3\" PROD_DATA=\"20251231\""}));
    // The name lacks the "PDV" prefix. Its content is not XML, so picking it up would make the
    // whole reading fail.
    Gravar(pasta.filePath("OUTRO.INV"), "nada");
    ASSERT_TRUE(leitura.LerArquivosInventario(false, pasta.path()));
    ASSERT_EQ(leitura.Contagens().size(), 1);
    EXPECT_DOUBLE_EQ(leitura.Contagens()[0].Quantidade, 3.5);
    EXPECT_EQ(leitura.Resumo().FPreparadas, 2);
    EXPECT_EQ(leitura.Resumo().FRejeitadas, 1);
    EXPECT_EQ(leitura.Rejeitadas(),
              QStringList{"Registro inválido: PDV01.INV, linha 2, produto 0, quantidade 4"});

    struct Caso {
        const char* nome;
        QByteArray conteudo;
    };
    // The first case has no rows at all, so a missing field must be noticed from the metadata
    // alone. The binary case passes its length because the bytes contain NULs.
    for (const Caso& c :
         {Caso{"no PROD_OPERADOR",
               ArquivoPDV({"PROD_CODIGO", "PROD_QUANTIDADE", "PROD_LOTE", "PROD_DATA"}, {})},
          Caso{"binary form", QByteArray("\x96\x19\xE0\xBD\x01\x00\x00\x00", 8)},
          Caso{"an entity", "<!DOCTYPE x [<!ENTITY e \"x\">]><DATAPACKET/>"}}) {
        // A folder of its own per case leaves one candidate file, so the failure can only name
        // that one.
        QTemporaryDir outra;
        const QString caminho = outra.filePath("PDV09.INV");
        Gravar(caminho, c.conteudo);
        EXPECT_FALSE(leitura.LerArquivosInventario(false, outra.path())) << c.nome;
        EXPECT_EQ(leitura.Falha().Codigo, QStringLiteral("INVENTARIO.LER")) << c.nome;
        EXPECT_TRUE(leitura.Falha().Detalhes.startsWith(
            QStringLiteral("Falha ao ler os arquivos do inventário.\r\nArquivo: ") +
            QFileInfo(caminho).absoluteFilePath()))
            << c.nome << leitura.Falha().Detalhes.toStdString();
    }
}

TEST_F(PastaColetor, NulLinesAreRejectedNamingFileAndLineAndOddFilesFailNamingTheFile) {
    Gravar(pasta.filePath("a.txt"), QByteArray(1, '\0'));
    Gravar(pasta.filePath("b.txt"), QByteArray("10;1\r\n\0\0;2\r\n20;3\0\r\n", 19));
    ASSERT_TRUE(leitura.LerArquivosInventario(true, pasta.path()));
    ASSERT_EQ(leitura.Contagens().size(), 1);
    EXPECT_DOUBLE_EQ(leitura.Contagens()[0].Quantidade, 1);
    EXPECT_EQ(leitura.Resumo().FRejeitadas, 3);
    EXPECT_EQ(leitura.Rejeitadas(), (QStringList{"Linha com caractere nulo: a.txt, linha 1",
                                                 "Linha com caractere nulo: b.txt, linha 2",
                                                 "Linha com caractere nulo: b.txt, linha 3"}));

    const QString texto = QStringLiteral("10;1\r\n");
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        const char* mensagem;
    };
    // The two limit cases lie one past their constants: 200001 line ends, far below the size
    // limit, and 16 MB plus one byte. The expected texts spell out both limits, so changing a
    // constant means changing them too.
    for (const Caso& c :
         {Caso{"UTF-16 without a mark",
               QByteArray(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2),
               "UTF-16 sem marca"},
          Caso{"too many lines", QByteArray(kLinhasMaximasArquivoColetor + 1, '\n'),
               "mais de 200000 linhas"},
          Caso{"too large", QByteArray(kTamanhoMaximoArquivoColetor + 1, '1'), "mais de 16 MB"}}) {
        QTemporaryDir outra;
        const QString caminho = outra.filePath("COLETOR.TXT");
        Gravar(caminho, c.conteudo);
        EXPECT_FALSE(leitura.LerArquivosInventario(true, outra.path())) << c.nome;
        EXPECT_EQ(leitura.Falha().Codigo, QStringLiteral("INVENTARIO.LER")) << c.nome;
        const QString& d = leitura.Falha().Detalhes;
        EXPECT_TRUE(d.contains(QStringLiteral("Arquivo: ") + QFileInfo(caminho).absoluteFilePath()))
            << c.nome << d.toStdString();
        EXPECT_TRUE(d.contains(QString::fromUtf8(c.mensagem))) << c.nome << d.toStdString();
    }
}

TEST_F(PastaColetor, CancellingWhileConsolidatingStopsTheReading) {
    Gravar(pasta.filePath("a.TXT"), "10;1\r\n20;2\r\n");
    int passos = 0;
    // Only the consolidation step answers false, so the files are read first. The step name must
    // match the reader's text exactly; otherwise nothing would cancel and the reading would
    // succeed.
    leitura.DefinirEtapa([&](const QString& etapa, const QString&, int, int) {
        ++passos;
        return etapa != QStringLiteral("Consolidando contagens");
    });
    EXPECT_FALSE(leitura.LerArquivosInventario(true, pasta.path()));
    EXPECT_TRUE(leitura.Cancelada());
    // A cancelled reading also returns false, and the empty code is what separates it from a
    // failed one.
    EXPECT_TRUE(leitura.Falha().Codigo.isEmpty());
    EXPECT_GT(passos, 0);
}

}  // namespace
}  // namespace products
