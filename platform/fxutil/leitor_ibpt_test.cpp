/*
 * Tests the reader of the approximate-tax CSV through its two entry points, LerTabelaIBPT for
 * bytes in memory and LerArquivoIBPT for a file on disk. Accepted input is compared field by field
 * with the returned table; refused input goes through Erro, which turns the exception into its
 * text so that the exact wording can be compared. Most inputs are built by joining kCabecalho with
 * data rows, and a broken header is the same constant with names removed. Because messages are
 * compared literally, a change of wording in the reader has to be made here too.
 */
#include "platform/fxutil/leitor_ibpt.h"

#include "platform/fxutil/windows1252.h"

#include <gtest/gtest.h>

#include "bo_caminhos.h"

namespace platform::fxutil {
namespace {

using platform::base::Currency;

const QByteArray kCabecalho =
    "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
    "vigenciainicio;vigenciafim;chave;versao;fonte\r\n";

// Gives the text of the ErroLeituraIBPT raised for the content, or an empty text when the content
// is accepted. An exception of another type is not caught and fails the calling test. The text is
// decoded as UTF-8 because the messages carry accents.
QString Erro(const QByteArray& conteudo) {
    try {
        LerTabelaIBPT(conteudo);
    } catch (const ErroLeituraIBPT& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

TEST(LeitorIBPTTest, ReadsThePublishedColumnsByNameInEitherEncoding) {
    const QString descricao = QString::fromUtf8("Cervejas de malte, ação");
    // The rows mix the forms the reader has to accept: decimal comma and decimal point, whole
    // numbers, a quoted description containing the separator, an empty exception and codes of 8, 7
    // and 4 digits. The extra CR LF at the end makes a blank line, which must not become a fourth
    // item.
    const QByteArray linhas =
        "22030000;;0;" + ParaWindows1252(descricao) +
        ";13,45;15,20;18,00;0,00;01/01/2026;30/06/2026;A1B2C3;26.1.A;IBPT/empresometro.com.br\r\n"
        "0101210;01;0;\"Cavalos; reprodutores\";4.2;6.1;0;0;01/01/2026;30/06/2026;A1B2C3;26.1.A;"
        "IBPT\r\n"
        "0107;;1;Servico;1;1;0;2,5;01/01/2026;30/06/2026;A1B2C3;26.1.A;IBPT\r\n\r\n";
    const TTabelaIBPT t = LerTabelaIBPT(kCabecalho + linhas);
    ASSERT_EQ(t.Itens.size(), 3);
    EXPECT_EQ(t.VigenciaInicio, QDate(2026, 1, 1));
    EXPECT_EQ(t.VigenciaFim, QDate(2026, 6, 30));
    EXPECT_EQ(t.Versao, "26.1.A");
    EXPECT_EQ(t.Chave, "A1B2C3");
    EXPECT_EQ(t.Itens[0].Descricao, descricao);
    // Raw values count ten-thousandths, so 13,45 is 13.45 x 10000 = 134500.
    EXPECT_EQ(t.Itens[0].NacionalFederal, Currency::FromRaw(134500));
    EXPECT_EQ(t.Itens[0].Estadual, Currency::FromInt(18));
    EXPECT_EQ(t.Itens[1].Codigo, "0101210");
    EXPECT_EQ(t.Itens[1].Excecao, "01");
    EXPECT_EQ(t.Itens[1].Descricao, "Cavalos; reprodutores");
    // The row has 6.1 with a point, which must be read as a decimal mark and not as a thousands
    // separator: 61000 raw.
    EXPECT_EQ(t.Itens[1].ImportadosFederal, Currency::FromRaw(61000));
    EXPECT_EQ(t.Itens[2].Tipo, 1);
    EXPECT_EQ(t.Itens[2].Municipal, Currency::FromRaw(25000));

    // The same file in UTF-8 with a byte-order mark, columns in another order and case.
    const QByteArray utf8 =
        "\xEF\xBB\xBF"
        "CODIGO;Descricao;EX;Tipo;NacionalFederal;ImportadosFederal;Estadual;Municipal;"
        "VigenciaInicio;VigenciaFim;Chave;Versao;Fonte\n"
        "22030000;" +
        descricao.toUtf8() + ";;0;13,45;15,20;18,00;0,00;01/01/2026;30/06/2026;K;V;F\n";
    // EX now comes after Descricao and lines end in LF alone. A reader that went by position would
    // put the description into the exception, and one that ignored the mark would garble the
    // accents.
    const TTabelaIBPT u = LerTabelaIBPT(utf8);
    ASSERT_EQ(u.Itens.size(), 1);
    EXPECT_EQ(u.Itens[0].Descricao, descricao);
    EXPECT_EQ(u.Itens[0].Codigo, "22030000");
}

// The table of SP as the IBPT publishes it (Windows-1252, CR LF, quoted descriptions).
TEST(LeitorIBPTTest, ReadsThePublishedTableAsItIsShipped) {
    const TTabelaIBPT t =
        LerArquivoIBPT(bo_caminhos::FXUTIL_TESTDATA() + QStringLiteral("/TabelaIBPTaxSP.csv"));
    // The counts by type below add up to this total: 10774 + 860 + 198 = 11832.
    ASSERT_EQ(t.Itens.size(), 11832);
    EXPECT_EQ(t.VigenciaInicio, QDate(2019, 11, 1));
    EXPECT_EQ(t.VigenciaFim, QDate(2020, 1, 31));
    EXPECT_EQ(t.Chave, "0C3829");
    EXPECT_EQ(t.Versao, "19.2.B");
    EXPECT_EQ(t.Fonte, "IBPT/empresometro.com.br");
    // Counts the items by Tipo, which serves as the index: 0 NCM, 1 NBS, 2 LC116, the values of
    // TTipoItemIBPT.
    int tipos[3] = {0, 0, 0};
    for (const TItemIBPT& i : t.Itens)
        ++tipos[i.Tipo];
    EXPECT_EQ(tipos[0], 10774);
    EXPECT_EQ(tipos[1], 860);
    EXPECT_EQ(tipos[2], 198);
    const TItemIBPT& primeiro = t.Itens.first();
    EXPECT_EQ(primeiro.Codigo, "00000000");
    EXPECT_EQ(primeiro.Descricao, "PRODUTO NAO ESPECIFICADO NA LISTA DE NCM");
    EXPECT_EQ(primeiro.NacionalFederal, Currency::FromRaw(134500));
    EXPECT_EQ(primeiro.ImportadosFederal, Currency::FromRaw(154500));
    // Positions count data rows from 0 without the header, as the first item above shows.
    const TItemIBPT& chope = t.Itens.at(1339);
    EXPECT_EQ(chope.Codigo, "22030000");
    EXPECT_EQ(chope.Excecao, "01");
    EXPECT_EQ(chope.Descricao, "Chope");
    EXPECT_EQ(chope.Estadual, Currency::FromInt(22));
    EXPECT_EQ(t.Itens.at(7).Descricao,
              QString::fromUtf8("Outros bovinos para reprodução, prenhe ou com cria ao pe"));
    // The ellipsis is byte 0x85 in Windows-1252 but a control character in Latin-1, so this row
    // tells the two decodings apart, which the accented letters of the previous check cannot do.
    EXPECT_EQ(t.Itens.at(161).Descricao, QString::fromUtf8("Atuns azuis (thunnus thinnus (…)"));
    const TItemIBPT& ultimo = t.Itens.last();
    EXPECT_EQ(ultimo.Codigo, "4001");
    EXPECT_EQ(ultimo.Tipo, 2);
    EXPECT_EQ(ultimo.Municipal, Currency::FromRaw(40700));
}

TEST(LeitorIBPTTest, AHeaderWithoutThePublishedColumnsIsRefusedNamingEveryMissingOne) {
    const QByteArray linha = "22030000;;0;X;1;1;1;1;01/01/2026;30/06/2026;K;V;F\r\n";
    QByteArray semDuas = kCabecalho;
    // Each name goes together with one separator, so that no empty column name stays behind. The
    // data row keeps its 13 fields, yet the expected error is about the header.
    semDuas.replace("importadosfederal;", "").replace(";chave", "");
    EXPECT_EQ(Erro(semDuas + linha),
              QString::fromUtf8(
                  "As colunas \"importadosfederal\", \"chave\" não constam no arquivo IBPT."));
    // An older header spelling of the same table.
    EXPECT_EQ(Erro("ncm;ex;tipo;descricao;aliqnac;aliqimp;estadual;municipal;vigenciainicio;"
                   "vigenciafim;chave;versao;fonte\r\n" +
                   linha),
              QString::fromUtf8("As colunas \"codigo\", \"nacionalfederal\", "
                                "\"importadosfederal\" não constam no arquivo IBPT."));
}

TEST(LeitorIBPTTest, AMissingColumnOrAMalformedLineIsNamedAndNothingIsRead) {
    QByteArray semFonte = kCabecalho;
    semFonte.replace(";fonte", "");
    // With a single column missing, the message takes the singular form. The row is one field
    // short as well, matching its header.
    EXPECT_EQ(Erro(semFonte + "22030000;;0;X;1;1;1;1;01/01/2026;30/06/2026;K;V\r\n"),
              QString::fromUtf8("A coluna \"fonte\" não consta no arquivo IBPT."));
    // Every row here has one defect, and the expected text names the line, the kind of value and,
    // for dates and percentages, the column.
    const struct {
        QByteArray linha;
        const char* esperado;
    } casos[] = {
        {"22030000;;0;X;1;1;1;1;2026-01-01;30/06/2026;K;V;F",
         "Linha 3 do arquivo IBPT inválida: data \"2026-01-01\" em vigenciainicio."},
        {"22030000;;0;X;abc;1;1;1;01/01/2026;30/06/2026;K;V;F",
         "Linha 3 do arquivo IBPT inválida: percentual \"abc\" em nacionalfederal."},
        {"22030000;;0;X;1;1;1", "Linha 3 do arquivo IBPT inválida: faltam colunas."},
        {"2203.00.00;;0;X;1;1;1;1;01/01/2026;30/06/2026;K;V;F",
         "Linha 3 do arquivo IBPT inválida: código \"2203.00.00\"."},
        {"22030000;;N;X;1;1;1;1;01/01/2026;30/06/2026;K;V;F",
         "Linha 3 do arquivo IBPT inválida: tipo \"N\"."},
        {"22030000;;0;\"X;1;1;1;1;01/01/2026;30/06/2026;K;V;F",
         "Linha 3 do arquivo IBPT inválida: aspas não fechadas."},
    };
    const QByteArray boa = "01012100;;0;X;1;1;1;1;01/01/2026;30/06/2026;K;V;F\r\n";
    for (const auto& c : casos)
        EXPECT_EQ(Erro(kCabecalho + boa + c.linha + "\r\n" + boa), QString::fromUtf8(c.esperado));
    // One byte above the limit, 33,554,433 bytes, must be refused; the wording is left open.
    EXPECT_FALSE(Erro(QByteArray(kTamanhoMaximoIBPT + 1, 'x')).isEmpty());
    // Empty content has a message of its own instead of a list of missing columns.
    EXPECT_EQ(Erro(""), QString::fromUtf8("O arquivo IBPT está vazio."));
}

}  // namespace
}  // namespace platform::fxutil
