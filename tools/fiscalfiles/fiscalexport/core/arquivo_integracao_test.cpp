/*
 * Tests a fixed-width fiscal export at three levels: the routines that format one field, the
 * layouts that join fields into a line, and whole runs that write a file from in-memory sources.
 * Row builders such as Reducao, Nota and Cte supply complete rows; a test alters the column it
 * studies through Definir, then hands the row to MontarLinha or to a source. Lines that belong to
 * a reduction or a note need its key built first, because MontarLinha takes that text as an
 * argument. The fixture owns the sources, runs Gerar and reads the result back, so the run tests
 * judge the written bytes along with the run's counters.
 */
#include "tools/fiscalfiles/fiscalexport/core/arquivo_integracao.h"
#include "tools/fiscalfiles/fiscalexport/core/formatacao_integracao.h"
#include "tools/fiscalfiles/fiscalexport/core/leiaute_integracao.h"

#include "platform/base/currency.h"
#include "platform/base/text_encoding.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tools::fiscalexport {
namespace {

using platform::base::Currency;

// Comparisons go through std::string because gtest prints it as readable text when a check fails.
// The conversion gives UTF-8, which the accented expected messages further down rely on.
std::string S(const QString& t) {
    return t.toStdString();
}
// Fills out the expected text of a column: a 20-letter name in a 50-wide field is followed by
// Brancos(30).
QString Brancos(int n) {
    return QString(n, QLatin1Char(' '));
}
QString Zeros(int n) {
    return QString(n, QLatin1Char('0'));
}

// --- field routines ------------------------------------------------------------------------

TEST(FormatacaoIntegracao, AmountsAreRoundedHalfAwayAndWrittenWithoutSeparator) {
    struct Caso {
        double valor;
        int largura, decimais;
        const char* esperado;
    };
    const Caso casos[] = {
        {1.2345, 15, 3, "000000000001235"},       // four decimals, then half away from zero
        {1234.565, 15, 2, "000000000123457"},     // the float 1234.56499.. taken to 4 places
        {-1.50, 15, 2, "00000000000-150"},        // the zeros stand in front of the sign
        {21474836.48, 15, 2, "000002147483648"},  // above 32 bits, exact
        {12.5, 4, 2, "1250"},
        {100, 5, 2, "10000"},
        {0, 5, 2, "00000"},
        {-0.005, 15, 2, "0000000000000-1"},  // half away from zero on the negative side
    };
    for (const Caso& c : casos) {
        // A value is rounded twice: FromDoubleBankers takes the double to four decimals, then
        // FormatarDecimalFixo takes that to the field's decimals. For 1234.565 the first step
        // gives 1234.5650 and the second 1234.57; rounding the stored double straight to two
        // places would give 1234.56.
        EXPECT_EQ(S(FormatarDecimalFixo(c.largura, c.decimais, QLatin1Char('0'),
                                        Currency::FromDoubleBankers(c.valor))),
                  c.esperado)
            << c.valor;
    }
    // The bar stands outside the width: a five-wide field becomes six characters, so a line in
    // separator mode is longer than its fixed length.
    EXPECT_EQ(S(FormatarDecimalFixo(5, 2, QLatin1Char('0'), Currency::FromDoubleBankers(7), true)),
              "|00700");
}

TEST(FormatacaoIntegracao, TextsAreCutOrFilledAndDatesWrittenByTheMask) {
    EXPECT_EQ(S(CompletarDireita(QStringLiteral("ABC"), 5, QLatin1Char(' '))), "ABC  ");
    // A text too long for its field loses its end without an error; the width wins over the
    // content.
    EXPECT_EQ(S(CompletarDireita(QStringLiteral("ABCDEF"), 4, QLatin1Char(' '))), "ABCD");
    EXPECT_EQ(S(CompletarDireita(QStringLiteral("ABC"), 5, QLatin1Char(' '), true)), "|ABC  ");
    EXPECT_EQ(S(CompletarEsquerda(QStringLiteral("12"), 5, QLatin1Char('0'))), "00012");
    // Filling on the left still cuts on the right: the first four characters stay and the last
    // digits are lost. This is why a long identifier in a key must be refused and not merely
    // fitted.
    EXPECT_EQ(S(CompletarEsquerda(QStringLiteral("123456"), 4, QLatin1Char('0'))), "1234");
    // A width of zero means no fitting at all, not an empty result.
    EXPECT_EQ(S(CompletarEsquerda(QStringLiteral("123"), 0, QLatin1Char('0'))), "123");
    EXPECT_EQ(S(FormatarInteiro(-15, 6, QLatin1Char('0'))), "000-15");
    EXPECT_EQ(S(FormatarInteiro(42, 6, QLatin1Char('0'), true)), "|000042");
    const QDate d(2026, 12, 28);
    EXPECT_EQ(S(FormatarData(QStringLiteral("DDMMYYYY"), d)), "28122026");
    // An empty mask, or one of blanks only as in the next check, falls back to year, month, day.
    EXPECT_EQ(S(FormatarData(QString(), d)), "20261228");
    EXPECT_EQ(S(FormatarData(QStringLiteral("  "), d)), "20261228");
    // An invalid date does not give blanks: it is written as the zero date, 30/12/1899, so the
    // field keeps its eight digits.
    EXPECT_EQ(S(FormatarData(QStringLiteral("DDMMYYYY"), QDate())), "30121899");
    EXPECT_EQ(S(FormatarData(QStringLiteral("DDMMYYYY"), d, true)), "|28122026");
}

// --- layouts -------------------------------------------------------------------------------

// Every fixed layout: fields follow one another from column 1 and the line has the length
// the file gives it.
TEST(LeiauteIntegracao, FieldsAreContiguousAndLinesHaveTheirLengths) {
    struct Caso {
        const TLeiauteIntegracao* leiaute;
        int tamanho;
    };
    const Caso casos[] = {
        {&LeiauteChaveReducao(), 43}, {&LeiauteChaveNota(false), 63}, {&LeiauteChaveNota(true), 63},
        {&LeiauteEMP(), 103},         {&LeiauteRZM(), 130},           {&LeiauteRZD(), 80},
        {&LeiauteRZI(), 337},         {&LeiauteNFM(false), 370},      {&LeiauteNFM(true), 370},
        {&LeiauteNFD(), 214},         {&LeiauteNFI(), 351},           {&LeiauteCAD(), 221},
        {&LeiautePRD(), 111},         {&LeiauteCTE(), 204},           {&LeiauteCTI(), 143},
        {&LeiauteFIM(), 133},
    };
    for (const Caso& c : casos) {
        // Tamanho is the sum a reader of the file depends on. For RZD it is 3 for the tag, 43 for
        // the key, 4 for the code and 15 for each of two amounts, which makes 80.
        EXPECT_EQ(c.leiaute->Tamanho(), c.tamanho) << S(c.leiaute->Tag);
        int coluna = 1;
        for (const TCampoIntegracao& campo : c.leiaute->Campos) {
            if (campo.Inicio != 0) {  // the PRD fields after its free-length one
                EXPECT_EQ(campo.Inicio, coluna) << S(c.leiaute->Tag) << " " << S(campo.Coluna);
            }
            // The width is added even for a field whose start is not checked, so the next start is
            // compared with the sum of all widths before it. A changed width therefore shows up at
            // the field right after it.
            coluna += campo.Largura;
        }
    }
}

// Rows with every column the stages read.
TLinhaMemoria Reducao(int id = 12) {
    // The discount, surcharge, cancellation, substitution, exempt, untaxed and ISS totals are
    // zero, so this row taken as it is yields no RZD line. A test that wants such lines sets the
    // totals itself or adds rate rows.
    return {{"RDZ_IDREDUCAO", id},
            {"RDZ_DTEMISSAO", QDate(2026, 12, 28)},
            {"RDZ_NUMSERIE", "BE091010100011234567"},
            {"RDZ_NUMSEQUENCIA", 1},
            {"RDZ_ESPECIE", "2D"},
            {"RDZ_MODELO", "2D"},
            {"RDZ_CONTREDUCAO", 345},
            {"RDZ_CONTREINICIO", 2},
            {"RDZ_COOINICIAL", 1001},
            {"RDZ_COOFINAL", 1050},
            {"RDZ_GTINICIAL", 150000.0},
            {"RDZ_GTFINAL", 152345.67},
            {"RDZ_VLRCONTABIL", 2345.67},
            {"RDZ_VLRVENDABRUTA", 2400.0},
            {"RDZ_VLRDESCONTOS", 0.0},
            {"RDZ_VLRACRESCIMO", 0.0},
            {"RDZ_VLRCANCELAMENTOS", 0.0},
            {"RDZ_VLRSUBSTITUICAO", 0.0},
            {"RDZ_VLRISENTAS", 0.0},
            {"RDZ_VLRNTRIBUTADAS", 0.0},
            {"RDZ_VLRISS", 0.0}};
}
TLinhaMemoria Aliquota(double taxa, double base, double imposto) {
    // One rate row of a reduction. The RZD code comes from the rate with two decimals and no
    // separator: 18 gives 1800 and 4.1 gives 0410.
    return {{"RDI_ALIQUOTA", taxa}, {"RDI_BASECALCULO", base}, {"RDI_IMPOSTO", imposto}};
}
// The tax columns of a coupon or note item (PIS/COFINS names after the prefix).
TLinhaMemoria Item(const char* pis, const char* cofins) {
    // Quantity 1.2345 has one decimal more than its field can hold, so a line built from this row
    // also exercises the rounding. The null CSOSN stands for an item that has only a CST.
    TLinhaMemoria l{{"ID_PRODUTO", 789},         {"QUANTIDADE", 1.2345},
                    {"VL_DESCONTO", 0.5},        {"CST", "00"},
                    {"CSOSN", QVariant()},       {"CFOP", 5102},
                    {"ICMS_VLBC", 10.0},         {"ICMS_PCALIQUOTA", 18.0},
                    {"ICMS_VLIMPOSTO", 1.8},     {"ICMSST_VLBC", 0.0},
                    {"ICMSST_PCALIQUOTA", 0.0},  {"ICMSST_VLIMPOSTO", 0.0},
                    {"IPI_VLBC", 0.0},           {"IPI_PCALIQUOTA", 0.0},
                    {"IPI_VLIMPOSTO", 0.0},      {"ISSQN_VLBC", 0.0},
                    {"ISSQN_PCALIQUOTA", 0.0},   {"ISSQN_VLIMPOSTO", 0.0},
                    {"MOVIMENTACAO_FISICA", "S"}};
    // Joins prefix and name so that the same four tax columns can be set under either naming:
    // PIS_SITUACAO for a coupon item, NF_PIS_SITUACAO for a note item.
    const auto def = [&](const char* prefixo, const char* nome, const QVariant& v) {
        l.Definir(QString::fromLatin1(prefixo) + QString::fromLatin1(nome), v);
    };
    def(pis, "SITUACAO", "01");
    def(pis, "ALIQUOTA", 1.65);
    def(pis, "BC", 10.0);
    def(pis, "VALOR", 0.17);
    def(cofins, "SITUACAO", "01");
    def(cofins, "ALIQUOTA", 7.6);
    def(cofins, "BC", 10.0);
    def(cofins, "VALOR", 0.76);
    return l;
}
TLinhaMemoria ItemCupom() {
    // A coupon item carries the number of its coupon and a calculated value; a note item has
    // VL_TOTAL in place of both. Swapping the two builders would leave a layout without columns it
    // reads, and a missing column is an error.
    return Item("PIS_", "COFINS_")
        .Definir(QStringLiteral("COO_CUPOM"), 1002)
        .Definir(QStringLiteral("VL_CALCULADO"), 12.34);
}
TLinhaMemoria ItemNota() {
    return Item("NF_PIS_", "NF_COFINS_").Definir(QStringLiteral("VL_TOTAL"), 12.34);
}
TLinhaMemoria Nota(bool saida, int id = 7, int numero = 1234) {
    // Entry and exit notes share their column names except for the prefix, so one table serves
    // both. The id column does not follow that pattern and is set on its own below.
    const QString p = saida ? QStringLiteral("NFS_") : QStringLiteral("NFE_");
    TLinhaMemoria l;
    l.Definir(saida ? QStringLiteral("NFS_IDNFSAIDA") : QStringLiteral("NFE_IDNFENTRADA"), id);
    const std::pair<const char*, QVariant> colunas[] = {
        {"DTEMISSAO", QDate(2026, 12, 1)},
        {"DTENTRADA", QDate(2026, 12, 2)},
        {"CNPJCPF", "12345678000195"},
        {"ENDUF", "SP"},
        {"NUMERO", numero},
        {"NUMEROFIM", numero},
        {"IDTIPODOCUMENTO", "55"},
        {"TPEMITENTE", "T"},
        {"CANCELADO", "N"},
        {"ESPECIE", "NFE"},
        {"SERIE", "0"},
        {"SUBSERIE", ""},
        {"APRAZO", "S"},
        {"MEEP", "N"},
        {"BENOPINTERESTADUAIS", 0},
        {"VLRFRETE", 0.0},
        {"VLRSEGURO", 0.0},
        {"VLRDESPESA", 0.0},
        {"VLRIPI", 0.0},
        {"VLRDESCONTO", 0.0},
        {"VLRBASEICMS", 100.0},
        {"VLRICMS", 18.0},
        {"VLRBASEICMSST", 0.0},
        {"VLRICMSST", 0.0},
        {"VLRPRODUTO", 100.0},
        {"VLRNOTAFISCAL", 100.0},
        {"CHAVENFE", "35261212345678000195550010000012341000012345"},
    };
    for (const auto& [nome, valor] : colunas) {
        l.Definir(p + QString::fromLatin1(nome), valor);
    }
    if (saida) {
        // This column is given to exit rows alone. The entry layout must manage without it and
        // writes N in that place.
        l.Definir(QStringLiteral("NFS_NFCUPOMFISCAL"), "S");
    }
    return l;
}
TLinhaMemoria DetalheNota() {
    return {{"NF_IDCFOP", 5102},       {"NF_TIPOTRIBUTACAO", "T"}, {"NF_ALIQUOTAICME", 18.0},
            {"NF_ALIQUOTAICMS", 18.0}, {"NF_VLRTOTAL", 100.0},     {"NF_VLRBASEREDUZIDA", 0.0},
            {"NF_VLRBASEICMS", 100.0}, {"NF_VLRICMS", 18.0},       {"NF_VLRBASEICMSST", 0.0},
            {"NF_VLRICMSST", 0.0},     {"NF_VLRDESCONTO", 0.0},    {"NF_VLRSEMAPROVCREDITO", 0.0},
            {"NF_VLRDIFERIMENTO", 0.0}};
}
TLinhaMemoria Pessoa() {
    return {{"RAZAOSOCIAL", "MERCADO BOA VISTA LTDA"},
            {"TIPO_PESSOA", "J"},
            {"CNPJ_CPF", "12345678000195"},
            {"INSCEST_RG", "110042490114"},
            {"ENDERECO", "RUA DAS FLORES"},
            {"END_NUMERO", "120"},
            {"END_BAIRRO", "CENTRO"},
            {"END_CIDADE", "SAO PAULO"},
            {"COD_CIDADE", 3550308},
            {"END_UF", "SP"},
            {"END_CEP", "01001000"}};
}
TLinhaMemoria Produto() {
    // The NCM keeps its dots here on purpose, so that the product line has something to strip:
    // 1006.30.21 must come out as the eight digits 10063021.
    return {{"ID_PRODUTO", 789},        {"DESCRICAO", "ARROZ TIPO 1 5KG"}, {"NCM", "1006.30.21"},
            {"UNIDADE", "UN"},          {"SITUACAO_TRIBUTARIA", "T18,00"}, {"PC_REDUCAO_BC", 0.0},
            {"PC_ALIQUOTA_ICMS", 18.0}, {"PC_ALIQUOTA_IPI", 0.0},          {"VL_BASE_ST", 0.0}};
}
TLinhaMemoria Cte(int id = 5) {
    // One row feeds two records: the CTE line and the CTI line are both built from it, each taking
    // the columns it needs.
    return {{"ID_CTE", id},
            {"ID_SERIE", "1"},
            {"DT_EMISSAO", QDate(2026, 12, 3)},
            {"ID_DESTINATARIO_TIPO", "J"},
            {"ID_DESTINATARIO_CNPJ", "12345678000195"},
            {"ID_CFOP", "5353"},
            {"ID_SITUACAO_TRIBUTARIA", "00"},
            {"VL_TOTAL_PRESTACAO", 350.0},
            {"VL_PERC_REDUCAO_BC", 0.0},
            {"VL_BC_ICMS", 350.0},
            {"VL_ALIQUOTA_ICMS", 12.0},
            {"VL_ICMS", 42.0},
            {"VL_CRED_ICMS_OUT_PRES", 0.0},
            {"AUT_CHAVE", "35261212345678000195570010000000051000000059"},
            {"AUT_PROTOCOLO", "135260000012345"},
            {"AUT_DATA", QDate(2026, 12, 3)}};
}
TLinhaMemoria Empresa() {
    return {{"EMP_RAZAOSOCIAL", "PADARIA ESTRELA LTDA"},
            {"EMP_CNPJCPF", "11222333000181"},
            {"EMP_INSCESTRG", "110042490114"}};
}

TLinhaMemoria ComConjuntos(TLinhaMemoria l, std::vector<TLinhaMemoria> detalhe,
                           std::vector<TLinhaMemoria> itens) {
    // The position decides the meaning. The first set becomes the detail lines (RZD rates of a
    // reduction, NFD of a note), the second the item lines (RZI or NFI). Exchanging them would
    // send rows to layouts that look for other columns.
    l.Conjuntos = {std::move(detalhe), std::move(itens)};
    return l;
}

// Golden lines written from the record tables.
TEST(LeiauteIntegracao, GoldenLinesOfTheFixedRecords) {
    // The key is built up by hand, not taken from MontarLinha, so that the check below tests it
    // independently. Its parts are 10, 8, 22 and 3 characters wide, 43 together.
    const QString chaveRdz =
        QStringLiteral("RDZ0000012") + "28122026" + "BE091010100011234567  " + "001";
    EXPECT_EQ(S(MontarLinha(LeiauteChaveReducao(), Reducao())), S(chaveRdz));
    EXPECT_EQ(
        S(MontarLinha(LeiauteRZM(), Reducao(), chaveRdz)),
        S(QStringLiteral("RZM") + chaveRdz + "2D" + "2D" + "0345" + "0002" + "001001" + "001050" +
          "000000015000000" + "000000015234567" + "000000000234567" + "000000000240000"));
    // An RZD line does not read the reduction's own row: it takes a small row with code, value and
    // tax, whichever total or rate these came from.
    const TLinhaMemoria rzd{{"CODIGO", "1800"}, {"VALOR", 100.0}, {"IMPOSTO", 18.0}};
    EXPECT_EQ(S(MontarLinha(LeiauteRZD(), rzd, chaveRdz)),
              S(QStringLiteral("RZD") + chaveRdz + "1800" + "000000000010000" + "000000000001800"));
    // The header needs the period as well as the company, so both dates are added to the company
    // row before the line is built.
    const TLinhaMemoria emp = Empresa()
                                  .Definir(QStringLiteral("DATA_INICIAL"), QDate(2026, 12, 1))
                                  .Definir(QStringLiteral("DATA_FINAL"), QDate(2026, 12, 31));
    EXPECT_EQ(S(MontarLinha(LeiauteEMP(), emp)),
              S(QStringLiteral("EMP") + "PADARIA ESTRELA LTDA" + Brancos(30) + "11222333000181 " +
                "110042490114   " + "01122026" + "31122026" + "0109"));
    EXPECT_EQ(
        S(MontarLinha(LeiauteCAD(), Pessoa())),
        S(QStringLiteral("CAD") + "MERCADO BOA VISTA LTDA" + Brancos(28) + "J" + "12345678000195 " +
          "110042490114   " + "RUA DAS FLORES" + Brancos(36) + "120       " + "CENTRO" +
          Brancos(24) + "SAO PAULO" + Brancos(21) + "3550308" + "SP" + "01001000"));
    // The NCM loses its dots; the tax situation is as long as the column.
    EXPECT_EQ(
        S(MontarLinha(LeiautePRD(), Produto())),
        S(QStringLiteral("PRD") + "00000000000789" + "ARROZ TIPO 1 5KG" + Brancos(34) + "10063021" +
          "UN    " + "T18,00" + "00000" + "01800" + "00000" + "000000000000000"));
    // The key field is 14 wide: the tag, the id filled to seven digits, then four blanks. The rate
    // sits in a 15-wide amount field here, so 12 % appears as 1200 after its zeros.
    EXPECT_EQ(S(MontarLinha(LeiauteCTE(), Cte())),
              S(QStringLiteral("CTE0000005    ") + "1  " + "03122026" + "J " + "12345678000195" +
                "5353" + "00" + "000000000035000" + Zeros(15) + "000000000035000" +
                "000000000001200" + "000000000004200" + Zeros(15) +
                "35261212345678000195570010000000051000000059" + "135260000012345" + "03122026"));
    EXPECT_EQ(S(MontarLinha(LeiauteCTI(), Cte())),
              S(QStringLiteral("CTI0000005    ") + "1  " + "00000000000001" + "000000000001000" +
                "000000000035000" + "000" + "5353" + Zeros(75)));
    // The row has no counts for EMP and FIM; the layout supplies a 1 for each. The total includes
    // them: 1 + 1 + 2 + 1 + 1 + 1 + 1 + 1 = 9.
    const TLinhaMemoria fim{{"TOTAL", 9}, {"RZM", 1}, {"RZD", 2}, {"RZI", 1},
                            {"NFM", 1},   {"NFD", 1}, {"NFI", 1}, {"CAD", 0},
                            {"PRD", 0},   {"CTE", 0}, {"CTI", 0}};
    EXPECT_EQ(S(MontarLinha(LeiauteFIM(), fim)),
              S(QStringLiteral("FIM0000000009EMP0000001RZM0000001RZD0000002RZI0000001"
                               "NFM0000001NFD0000001NFI0000001CAD0000000PRD0000000CTE0000000"
                               "CTI0000000FIM0000001")));
}

TEST(LeiauteIntegracao, NoteAndItemLinesPutEachColumnInItsField) {
    const QString chave = MontarLinha(LeiauteChaveNota(false), Nota(false));
    EXPECT_EQ(S(chave), S(QStringLiteral("NFE0000007") + "01122026" + "02122026" +
                          "12345678000195 " + "SP" + "000001234" + "000001234" + "55"));
    // LerCampos cuts a line back into its fields by the layout, so the indexes below are field
    // positions counted from zero: 0 is the tag and 1 the whole key.
    const QStringList nfm =
        LerCampos(LeiauteNFM(false), MontarLinha(LeiauteNFM(false), Nota(false), chave));
    EXPECT_EQ(S(nfm[5]), "   ");  // series "0" is blank
    EXPECT_EQ(S(nfm[21]), "N");   // entries: not a coupon
    EXPECT_EQ(S(nfm[27]), "35261212345678000195550010000012341000012345");
    const QStringList nfmSaida = LerCampos(
        LeiauteNFM(true),
        MontarLinha(LeiauteNFM(true), Nota(true), MontarLinha(LeiauteChaveNota(true), Nota(true))));
    EXPECT_EQ(S(nfmSaida[1].left(10)), "NFS0000007");
    EXPECT_EQ(S(nfmSaida[21]), "S");
    TLinhaMemoria serie = Nota(false);
    serie.Definir(QStringLiteral("NFE_SERIE"), "1");
    EXPECT_EQ(S(LerCampos(LeiauteNFM(false), MontarLinha(LeiauteNFM(false), serie, chave))[5]),
              "1  ");

    const QStringList nfi = LerCampos(LeiauteNFI(), MontarLinha(LeiauteNFI(), ItemNota(), chave));
    // A numeric code is filled with zeros to its 14 columns, while text fields are filled with
    // blanks on the right.
    EXPECT_EQ(S(nfi[2]), "00000000000789");
    EXPECT_EQ(S(nfi[3]), "000000000001235");  // 1.2345 as V 15,3
    EXPECT_EQ(S(nfi[5]), "000000000000050");
    EXPECT_EQ(S(nfi[6]), "000");   // CST "00" in three digits
    EXPECT_EQ(S(nfi[7]), "0000");  // a null CSOSN
    EXPECT_EQ(S(nfi[8]), "5102");
    EXPECT_EQ(S(nfi[10]), "01800");
    EXPECT_EQ(S(nfi[21]), "S");
    EXPECT_EQ(S(nfi[22]), "01");
    // Rates take five digits with two decimals: 1.65 becomes 00165, just as 18 becomes 01800 in
    // field 10.
    EXPECT_EQ(S(nfi[23]), "00165");
    EXPECT_EQ(S(nfi[29]), "000000000000076");
    const QStringList nfd =
        LerCampos(LeiauteNFD(), MontarLinha(LeiauteNFD(), DetalheNota(), chave));
    // The CFOP and, two fields on, the rate: here the rate has four digits, 1800, and not the five
    // it takes in the item line.
    EXPECT_EQ(S(nfd[2]), "5102");
    EXPECT_EQ(S(nfd[4]), "1800");

    // A null physical-movement column is a blank of its width: the line keeps its length.
    TLinhaMemoria semMovimento = ItemCupom();
    semMovimento.Definir(QStringLiteral("MOVIMENTACAO_FISICA"), QVariant());
    const QString rzi =
        MontarLinha(LeiauteRZI(), semMovimento, MontarLinha(LeiauteChaveReducao(), Reducao()));
    EXPECT_EQ(rzi.size(), 337);
    // Offset 262 is the column of the movement flag. Were a null written as nothing, the line
    // would be 336 long and every later field would sit one column early.
    EXPECT_EQ(S(rzi.mid(262, 1)), " ");
}

TEST(LeiauteIntegracao, SeparatorModePutsABarBeforeEveryFormattedField) {
    const QString chave = MontarLinha(LeiauteChaveReducao(), Reducao(), {}, true);
    EXPECT_EQ(S(chave), "|RDZ0000012|28122026|BE091010100011234567  |001");
    const QString rzm = MontarLinha(LeiauteRZM(), Reducao(), chave, true);
    // The tag is a literal and takes no bar; the one after it comes from the key, which was
    // already built with separators. If the key field added its own there would be two bars in a
    // row.
    EXPECT_TRUE(rzm.startsWith(QStringLiteral("RZM|RDZ0000012|28122026|"))) << S(rzm);
    EXPECT_TRUE(rzm.endsWith(QStringLiteral("|000000000240000"))) << S(rzm);
    // Here the tag is part of the formatted key field, so the line itself begins with a bar,
    // unlike RZM.
    EXPECT_TRUE(MontarLinha(LeiauteCTE(), Cte(), {}, true).startsWith(QStringLiteral("|CTE")));
    // The literal and free-length fields take none.
    EXPECT_TRUE(MontarLinha(LeiautePRD(), Produto(), {}, true)
                    .contains(QStringLiteral("|UN    T18,00|00000")));
}

TEST(LeiauteIntegracao, EachFieldIsWrittenAsItsFieldRoutineWritesIt) {
    // A line writes its fields in place; each must come out as the field routine gives it,
    // signs, longer values and the zero date included, with and without the separator.
    const struct {
        TTipoCampo tipo;
        int largura;
        int decimais;
        QVariant valor;
    } casos[] = {
        {TTipoCampo::N, 6, 0, 42},
        {TTipoCampo::N, 6, 0, -5},
        {TTipoCampo::N, 6, 0, 1234567},
        {TTipoCampo::N, 3, 0, QVariant()},
        {TTipoCampo::V, 8, 2, QVariant::fromValue(*Currency::Parse(QStringLiteral("1234.565")))},
        {TTipoCampo::V, 8, 2, QVariant::fromValue(*Currency::Parse(QStringLiteral("-0.005")))},
        {TTipoCampo::V, 6, 4, QVariant::fromValue(*Currency::Parse(QStringLiteral("9999.9999")))},
        {TTipoCampo::V, 15, 0, QVariant::fromValue(*Currency::Parse(QStringLiteral("0.5")))},
        {TTipoCampo::D, 8, 0, QDate(2026, 3, 1)},
        {TTipoCampo::D, 8, 0, QVariant()},
        {TTipoCampo::A, 5, 0, QStringLiteral("abc")},
        {TTipoCampo::A, 5, 0, QStringLiteral("abcdefgh")},
    };
    for (const auto& caso : casos) {
        for (const bool separador : {false, true}) {
            SCOPED_TRACE(S(caso.valor.toString()) + (separador ? " |" : ""));
            // A layout of one field lets the whole line be compared with the routine's result,
            // without a tag or neighbours. Starting at column 1 keeps it contiguous, as the real
            // layouts are.
            TCampoIntegracao c;
            c.Inicio = 1;
            c.Largura = caso.largura;
            c.Tipo = caso.tipo;
            c.Decimais = caso.decimais;
            c.Coluna = QStringLiteral("C");
            const TLeiauteIntegracao leiaute{QStringLiteral("TST"), {c}, {}};
            const TLinhaMemoria linha{{QStringLiteral("C"), caso.valor}};
            QString esperado;
            switch (caso.tipo) {
                case TTipoCampo::N:
                    // A null reads as zero through toLongLong, so the null case of width 3 expects
                    // 000 and not blanks.
                    esperado = FormatarInteiro(caso.valor.toLongLong(), caso.largura,
                                               QLatin1Char('0'), separador);
                    break;
                case TTipoCampo::V:
                    esperado = FormatarDecimalFixo(caso.largura, caso.decimais, QLatin1Char('0'),
                                                   caso.valor.value<Currency>(), separador);
                    break;
                case TTipoCampo::D:
                    // A null is turned into an invalid date first, which FormatarData writes as
                    // 30121899.
                    esperado = FormatarData(QStringLiteral("DDMMYYYY"),
                                            caso.valor.isNull() ? QDate() : caso.valor.toDate(),
                                            separador);
                    break;
                default:
                    esperado = CompletarDireita(caso.valor.toString(), caso.largura,
                                                QLatin1Char(' '), separador);
                    break;
            }
            EXPECT_EQ(S(MontarLinha(leiaute, linha, {}, separador)), S(esperado));
        }
    }
}

TEST(LeiauteIntegracao, AKeyLongerThanItsFieldIsRefusedAndAControlCharacterIsABlank) {
    // An eight-digit note id would be cut to its first seven digits and two notes would share
    // a key: refused.
    EXPECT_THROW(MontarLinha(LeiauteChaveNota(false), Nota(false, 12345678)), EErroCampoIntegracao);
    EXPECT_THROW(MontarLinha(LeiauteChaveReducao(), Reducao(12345678)), EErroCampoIntegracao);
    // The CT-e key field has room: written whole.
    EXPECT_TRUE(
        MontarLinha(LeiauteCTE(), Cte(12345678)).startsWith(QStringLiteral("CTE12345678 ")));
    TLinhaMemoria pessoa = Pessoa();
    // A line break inside a text would split one record in two when the file is read. Each control
    // character is replaced by one blank, so the field keeps its width and the line its 221
    // characters.
    pessoa.Definir(QStringLiteral("ENDERECO"), QStringLiteral("RUA A\r\nBLOCO 2"));
    const QString cad = MontarLinha(LeiauteCAD(), pessoa);
    EXPECT_EQ(cad.size(), 221);
    EXPECT_FALSE(cad.contains(QLatin1Char('\n')));
    // A physical-movement value of two characters would shift every later field.
    TLinhaMemoria item = ItemCupom();
    item.Definir(QStringLiteral("MOVIMENTACAO_FISICA"), QStringLiteral("SS"));
    // Other texts are cut to fit, but this field is written at its own length. With two characters
    // nothing would trim it, so the line is refused.
    EXPECT_THROW(MontarLinha(LeiauteRZI(), item, MontarLinha(LeiauteChaveReducao(), Reducao())),
                 EErroCampoIntegracao);
}

// --- stages and runs -----------------------------------------------------------------------

class ArquivoIntegracaoTest : public ::testing::Test {
protected:
    // The exporter keeps pointers to the sources, which is why it is declared after them: members
    // are built in order of declaration and destroyed in reverse, so the sources exist for as long
    // as it does.
    ArquivoIntegracaoTest()
        : empresa_({Empresa()}),
          arquivo_({&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {}
    // Runs and returns the file's lines (Windows-1252, CR LF).
    QStringList Gerar(TOpcoesIntegracao opcoes) {
        opcoes.Inicio = QDate(2026, 12, 1);
        opcoes.Fim = QDate(2026, 12, 31);
        arquivo_.Gerar(opcoes, Caminho());
        QFile f(Caminho());
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList linhas = platform::base::DecodeWindows1252(bytes).split(QStringLiteral("\r\n"));
        // The file ends with CR LF, so the split leaves an empty piece after the last line.
        // Without this step every line count would be one too high.
        linhas.removeLast();
        return linhas;
    }
    QString Caminho() const { return pasta_.filePath(QStringLiteral("MRL_20261231.TXT")); }
    static QStringList Tags(const QStringList& linhas) {
        // Takes the first three characters, so it suits files without separators; with them a CT-e
        // line would give |CT.
        QStringList tags;
        for (const QString& l : linhas) {
            tags << l.left(3);
        }
        return tags;
    }

    QTemporaryDir pasta_;
    TOrigemMemoria empresa_, reducoes_, entradas_, saidas_, pessoas_, produtos_, ctes_;
    TArquivoIntegracaoContabil arquivo_;
};

TEST_F(ArquivoIntegracaoTest, APeriodWithoutMovementHoldsTheHeaderAndTheTrailer) {
    TOpcoesIntegracao opcoes;
    opcoes.ECF = true;
    const QStringList linhas = Gerar(opcoes);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("EMPPADARIA ESTRELA LTDA")));
    // Offset 83 is the tag of 3, the name of 50 and two fields of 15.
    EXPECT_EQ(S(linhas[0].mid(83, 16)), "0112202631122026");  // the period
    EXPECT_EQ(S(linhas[1]),
              "FIM0000000002EMP0000001RZM0000000RZD0000000RZI0000000NFM0000000NFD0000000"
              "NFI0000000CAD0000000PRD0000000CTE0000000CTI0000000FIM0000001");
    // The run's period must reach the source, and the source must be closed again even though it
    // held no rows.
    EXPECT_EQ(reducoes_.Inicio, QDate(2026, 12, 1));
    EXPECT_EQ(reducoes_.Fim, QDate(2026, 12, 31));
    EXPECT_FALSE(reducoes_.Aberta);
    EXPECT_EQ(NomeArquivoIntegracaoPadrao(QDate(2024, 1, 31)), QStringLiteral("MRL_20240131.TXT"));
}

TEST_F(ArquivoIntegracaoTest, ReductionTotalsAboveZeroAndEveryRateRowBecomeRZDLines) {
    // One reduction with every total zero (a negative discount among them), no rate rows and
    // one item; one with totals and the rates 18 %, 7 %, 12.5 %, 100 % and 4.1 %.
    TLinhaMemoria zerada = Reducao(1);
    // A total has to be above zero to get a line, not merely different from it, so this negative
    // discount must leave no trace.
    zerada.Definir(QStringLiteral("RDZ_VLRDESCONTOS"), -5.0);
    TLinhaMemoria comTotais = Reducao(2);
    comTotais.Definir(QStringLiteral("RDZ_VLRDESCONTOS"), 1.0)
        .Definir(QStringLiteral("RDZ_VLRCANCELAMENTOS"), 2.0)
        .Definir(QStringLiteral("RDZ_VLRISS"), 0.00001)  // zero at four decimals
        .Definir(QStringLiteral("RDZ_VLRNTRIBUTADAS"), 3.0);
    // The first reduction expects RZM and RZI alone. The second expects eight RZD lines: three for
    // discount, cancellation and untaxed sales, as the ISS total rounds to zero, and five for the
    // rates.
    reducoes_.Linhas = {
        ComConjuntos(zerada, {}, {ItemCupom()}),
        ComConjuntos(comTotais,
                     {Aliquota(18, 100, 18), Aliquota(7, 10, 0.7), Aliquota(12.5, 8, 1),
                      Aliquota(100, 1, 1), Aliquota(4.1, 10, 0.41)},
                     {ItemCupom(), ItemCupom()}),
    };
    TOpcoesIntegracao opcoes;
    opcoes.ECF = true;
    const QStringList linhas = Gerar(opcoes);
    EXPECT_EQ(S(Tags(linhas).join(QLatin1Char(' '))),
              "EMP RZM RZI RZM RZD RZD RZD RZD RZD RZD RZD RZD RZI RZI FIM");
    QStringList codigos;
    for (const QString& l : linhas) {
        if (l.startsWith(QStringLiteral("RZD"))) {
            EXPECT_TRUE(l.mid(3, 10) == QStringLiteral("RDZ0000002"));
            // The code follows the tag of 3 and the key of 43, hence offset 46.
            codigos << l.mid(46, 4);
        }
    }
    EXPECT_EQ(S(codigos.join(QLatin1Char(','))), "DESC,CANC,N   ,1800,0700,1250,1000,0410");
    EXPECT_EQ(arquivo_.FRZMCount, 2);
    EXPECT_EQ(arquivo_.FRZDCount, 8);
    EXPECT_EQ(arquivo_.FRZICount, 3);
    // The trailer's first number is the number of lines of the file.
    EXPECT_EQ(linhas.last().mid(3, 10).toInt(), linhas.size());
    // The RZD count starts after FIM with its ten digits, EMP and RZM with seven each and the tag
    // RZD: 13 + 10 + 10 + 3 = 36.
    EXPECT_EQ(S(linhas.last().mid(36, 7)), "0000008");
}

TEST_F(ArquivoIntegracaoTest, NotesPeopleAndProductsComeInTheirOrder) {
    entradas_.Linhas = {ComConjuntos(Nota(false), {DetalheNota()}, {ItemNota(), ItemNota()})};
    saidas_.Linhas = {ComConjuntos(Nota(true), {DetalheNota(), DetalheNota()}, {ItemNota()})};
    pessoas_.Linhas = {Pessoa()};
    produtos_.Linhas = {Produto(), Produto()};
    ctes_.Linhas = {Cte(1), Cte(2)};
    TOpcoesIntegracao opcoes;
    opcoes.Entradas = opcoes.Saidas = opcoes.CTe = true;
    const QStringList linhas = Gerar(opcoes);
    // Each note is followed at once by its own details and items, entries before exits. CT-e
    // differ: all CTE lines come first and then all CTI lines, so the source is walked twice.
    EXPECT_EQ(S(Tags(linhas).join(QLatin1Char(' '))),
              "EMP NFM NFD NFI NFI NFM NFD NFD NFI CAD PRD PRD CTE CTE CTI CTI FIM");
    EXPECT_EQ(S(linhas[1].mid(3, 10)), "NFE0000007");
    EXPECT_EQ(S(linhas[5].mid(3, 10)), "NFS0000007");
    EXPECT_EQ(S(linhas[12].left(10)), "CTE0000001");
    EXPECT_EQ(S(linhas[14].left(10)), "CTI0000001");
    EXPECT_EQ(arquivo_.FNFMCount, 2);
    EXPECT_EQ(arquivo_.FNFDCount, 3);
    EXPECT_EQ(arquivo_.FNFICount, 3);
    EXPECT_EQ(linhas.last().mid(3, 10).toInt(), linhas.size());
    for (const QString& l : linhas) {
        // A product line has no fixed length, as its tax situation is written as long as it is.
        // The others must match one of the fixed lengths.
        if (!l.startsWith(QStringLiteral("PRD"))) {
            const int tamanhos[] = {103, 370, 214, 351, 221, 204, 143, 133};
            EXPECT_NE(std::find(std::begin(tamanhos), std::end(tamanhos), l.size()),
                      std::end(tamanhos))
                << S(l.left(3)) << " " << l.size();
        }
    }
}

TEST_F(ArquivoIntegracaoTest, OnlyCTeWritesThePeopleButNoProducts) {
    pessoas_.Linhas = {Pessoa()};
    produtos_.Linhas = {Produto()};
    ctes_.Linhas = {Cte(12345678)};
    TOpcoesIntegracao opcoes;
    opcoes.CTe = true;
    const QStringList linhas = Gerar(opcoes);
    EXPECT_EQ(S(Tags(linhas).join(QLatin1Char(' '))), "EMP CAD CTE CTI FIM");
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("CTE12345678")));  // eight digits, whole
    // Counting the openings proves more than the missing PRD line would: the product stage was not
    // started at all.
    EXPECT_EQ(produtos_.Aberturas, 0);
}

TEST_F(ArquivoIntegracaoTest, AFailingRowStopsTheRunNamingItAndLeavesTheOlderFile) {
    {
        // The inner block closes the file before the run, so its content is on disk and no open
        // handle gets in the way of the export.
        QFile antigo(Caminho());
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("ARQUIVO ANTERIOR\r\n");
    }
    TLinhaMemoria quebrada = Nota(true, 8, 4321);
    // Taking the column away makes the second row fail after the first was written, so the run
    // already has output that must not reach the target path.
    quebrada.Colunas.remove(QStringLiteral("NFS_VLRFRETE"));
    saidas_.Linhas = {ComConjuntos(Nota(true), {}, {}), quebrada};
    pessoas_.Linhas = {Pessoa()};
    TOpcoesIntegracao opcoes;
    opcoes.Inicio = QDate(2026, 12, 1);
    opcoes.Fim = QDate(2026, 12, 31);
    opcoes.Saidas = true;
    try {
        // Gerar is called directly because the fixture's helper would go on to read a finished
        // file. The period must therefore be set here.
        arquivo_.Gerar(opcoes, Caminho());
        FAIL() << "the run ended without the row's error";
    } catch (const EDatabaseError& e) {
        // The message gives the stage, the row's date and its number in nine digits, then the
        // original error. A user can find the row from it, so 4321, the second note, must be named
        // and not the first.
        EXPECT_EQ(S(e.Mensagem()),
                  "Ocorreu um erro:\rNota Fiscal Saída data: 01/12/2026 número: 000004321\r\r"
                  "Campo 'NFS_VLRFRETE' não encontrado.");
    }
    EXPECT_EQ(arquivo_.FErros, 1);
    EXPECT_FALSE(saidas_.Aberta);
    EXPECT_EQ(pessoas_.Aberturas, 0);  // no later stage ran
    QFile antigo(Caminho());
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), QByteArray("ARQUIVO ANTERIOR\r\n"));
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files).size(), 1);  // no temporary left

    // An eight-digit note id stops its stage with the stage's text.
    saidas_.Linhas = {ComConjuntos(Nota(true, 12345678, 99), {}, {})};
    try {
        arquivo_.Gerar(opcoes, Caminho());
        FAIL() << "the eight-digit id was written";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            QStringLiteral("Ocorreu um erro:\rNota Fiscal Saída data: 01/12/2026 número: "
                           "000000099\r\rO identificador NFS12345678")))
            << S(e.Mensagem());
    }
    // An error while a source opens passes unchanged.
    struct OrigemQueFalha : TOrigemMemoria {
        // Throws before any row is read, so there is no record to name and the error must keep its
        // own type and text.
        void Abrir(const QDate&, const QDate&) override {
            throw platform::base::EErro(QStringLiteral("conexão perdida"));
        }
    } falha;
    // Two sources are enough: the run ends while the second, the reductions, is being opened.
    TArquivoIntegracaoContabil comFalha({&empresa_, &falha});
    opcoes.Saidas = false;
    opcoes.ECF = true;
    try {
        comFalha.Gerar(opcoes, Caminho());
        // The wrapped type is tried first, so an error dressed up as a row error cannot slip
        // through as the plain one.
        FAIL();
    } catch (const EDatabaseError&) {
        FAIL() << "an opening error is not a row error";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(S(e.Mensagem()), "conexão perdida");
    }
    // The counter is for rows that fail, so an opening error leaves it at zero.
    EXPECT_EQ(comFalha.FErros, 0);
}

TEST_F(ArquivoIntegracaoTest, SeparatorModeAndProgressFollowEveryRow) {
    reducoes_.Linhas = {ComConjuntos(Reducao(), {}, {})};
    ctes_.Linhas = {Cte(), Cte(6)};
    QList<std::pair<int, int>> progresso;
    arquivo_.AoProgredir = [&](int p, int t) { progresso.append({p, t}); };
    TOpcoesIntegracao opcoes;
    opcoes.ECF = opcoes.CTe = true;
    opcoes.Separadores = true;
    const QStringList linhas = Gerar(opcoes);
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("RZM|RDZ0000012|"))) << S(linhas[1]);
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("|CTE0000005")));
    // Seven lines: EMP, RZM, two CTE, two CTI and FIM. In the trailer the tags are literals
    // without a bar and each number has one before it.
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("FIM|0000000007EMP|0000001")));
    // One reduction; then the CT-e walked twice, the bar back at zero in between.
    const QList<std::pair<int, int>> esperado{{0, 1}, {1, 1}, {0, 2}, {1, 2},
                                              {2, 2}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(progresso, esperado);
}

}  // namespace
}  // namespace tools::fiscalexport
