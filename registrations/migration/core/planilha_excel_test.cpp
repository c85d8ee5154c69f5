/*
 * Checks the workbook writer and reader from two sides. What SalvarPlanilhaXlsx writes is opened
 * with libzip and libxml2 directly, so a mistake shared by writer and reader cannot cancel itself
 * out, and is then read back with LerPlanilhaXlsx. The reader is also fed packages built by hand:
 * a map from entry name to XML text is adjusted by a test, zipped to disk and loaded, and the
 * resulting grid or the error message is compared. Grid indexes are zero-based while row numbers
 * in the XML start at 1, so index 2 is row 3. The tests share no files, as the fixture gives each
 * one its own temporary directory.
 */
#include "registrations/migration/core/planilha_excel.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>

namespace registrations {
namespace {

// Serves both directions: Filhos accepts only elements in this namespace, and the hand-made parts
// declare it.
const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// ---- the test's own view of a package, independent of the reader under test ----

std::map<std::string, std::string> AbrirPacote(const QString& arquivo) {
    // Maps entry name to inflated content. A package that cannot be opened gives an empty map,
    // which is why a caller should assert that a part exists before using operator[], which would
    // insert an empty one.
    std::map<std::string, std::string> partes;
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return partes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string dados(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        partes[st.name] = dados;
    }
    // Closes the archive without writing anything back, which suits a read-only view.
    zip_discard(z);
    return partes;
}

// Writes the map as a ZIP archive. The ASSERT macros here return from this helper only, so the
// calling test goes on, with the failure recorded.
void GravarPacote(const QString& arquivo, const std::map<std::string, std::string>& partes) {
    // Tests reuse one path for several packages. Starting from nothing keeps entries of the
    // previous package from surviving into the next, for example a workbook part that a case has
    // deliberately left out.
    QFile::remove(arquivo);
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr);
    for (const auto& [nome, dados] : partes) {
        // With the last argument 0 libzip neither copies nor frees the buffer. It is read only in
        // zip_close, so the map must stay alive and unchanged until then.
        zip_source_t* s = zip_source_buffer(z, dados.data(), dados.size(), 0);
        ASSERT_GE(zip_file_add(z, nome.c_str(), s, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// Owns the parsed tree and frees it in the destructor: node pointers taken from it are valid only
// while this object lives, and it is passed by reference. Text that does not parse leaves doc
// null, in which case Raiz returns null too.
struct Xml {
    xmlDocPtr doc;
    explicit Xml(const std::string& texto)
        : doc(xmlReadMemory(texto.data(), static_cast<int>(texto.size()), nullptr, nullptr,
                            XML_PARSE_NONET)) {}
    ~Xml() { xmlFreeDoc(doc); }
    xmlNodePtr Raiz() const { return xmlDocGetRootElement(doc); }
};

// Direct children only, matched by local name and namespace, so a prefix in the document makes no
// difference. A null parent gives an empty vector, which lets lookups be nested without a check at
// each level.
std::vector<xmlNodePtr> Filhos(xmlNodePtr pai, const char* nome) {
    std::vector<xmlNodePtr> r;
    for (xmlNodePtr n = pai ? pai->children : nullptr; n; n = n->next) {
        if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST nome) && n->ns &&
            xmlStrEqual(n->ns->href, BAD_CAST kMain))
            r.push_back(n);
    }
    return r;
}

// Zero-based position among the children of that name, not among all children. Null when out of
// range, and null may be passed on as the next parent.
xmlNodePtr Filho(xmlNodePtr pai, const char* nome, size_t i = 0) {
    const auto f = Filhos(pai, nome);
    return i < f.size() ? f[i] : nullptr;
}

// A missing element and a missing attribute give different texts, so a failed comparison shows
// which of the two was absent.
std::string Attr(xmlNodePtr n, const char* nome, const char* ns = nullptr) {
    if (!n)
        return "<no element>";
    xmlChar* v =
        ns ? xmlGetNsProp(n, BAD_CAST nome, BAD_CAST ns) : xmlGetNoNsProp(n, BAD_CAST nome);
    if (!v)
        return "";
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// Joins the text of all descendants, so a cell yields its string however deeply the text element
// is nested. A null node gives an empty string.
std::string Texto(xmlNodePtr n) {
    xmlChar* v = xmlNodeGetContent(n);
    std::string s(v ? reinterpret_cast<const char*>(v) : "");
    xmlFree(v);
    return s;
}

// What a cell style resolves to in styles.xml.
struct Estilo {
    // Attribute texts as written in the part, hence the comparisons with "10" or "49" rather than
    // with numbers.
    std::string numFmt, fonte, tamanho, padrao, cor;
    bool negrito = false;
};

// Follows the indirection of styles.xml: the s attribute of a cell is a position in cellXfs, and
// that entry's fontId and fillId are positions in fonts and fills. A missing entry makes
// std::stoul throw on the "<no element>" text, which fails the test instead of yielding a
// half-filled result.
Estilo Resolver(const Xml& estilos, int s) {
    Estilo e;
    xmlNodePtr xf = Filho(Filho(estilos.Raiz(), "cellXfs"), "xf", static_cast<size_t>(s));
    e.numFmt = Attr(xf, "numFmtId");
    xmlNodePtr font = Filho(Filho(estilos.Raiz(), "fonts"), "font", std::stoul(Attr(xf, "fontId")));
    e.fonte = Attr(Filho(font, "name"), "val");
    e.tamanho = Attr(Filho(font, "sz"), "val");
    // The presence of the element is what counts here; its val attribute is not looked at.
    e.negrito = Filho(font, "b") != nullptr;
    xmlNodePtr fill = Filho(Filho(estilos.Raiz(), "fills"), "fill", std::stoul(Attr(xf, "fillId")));
    e.padrao = Attr(Filho(fill, "patternFill"), "patternType");
    e.cor = Attr(Filho(Filho(fill, "patternFill"), "fgColor"), "rgb");
    return e;
}

// The three leading rows of a template: instructions, version and column names. There are no data
// rows, and the first two rows have just two cells, so the writer has to pad them to the full
// width.
TPlanilhaMigracao GradeClientes() {
    TPlanilhaMigracao p;
    p.AdicionarLinha({"INSTRUCOES", InstrucoesModeloMigracao(TMigracaoTipo::mtClientes)});
    p.AdicionarLinha({"VERSAO_MODELO", "2"});
    p.AdicionarLinha(ColunasModeloMigracao(TMigracaoTipo::mtClientes).split(';'));
    return p;
}

// GoogleTest builds a new fixture object for each test, and QTemporaryDir deletes its directory
// when destroyed, so files never pass from one test to another.
class PlanilhaExcel : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Caminho(const char* nome) const { return dir.filePath(QString::fromUtf8(nome)); }
};

TEST_F(PlanilhaExcel, ModeloDeClientesVistoPorOutroLeitor) {
    const QString arquivo = Caminho("Clientes.xlsx");
    const TPlanilhaMigracao grade = GradeClientes();
    SalvarPlanilhaXlsx(arquivo, "Clientes", &grade, 20);
    auto partes = AbrirPacote(arquivo);
    ASSERT_TRUE(partes.count("xl/workbook.xml"));

    Xml livro(partes["xl/workbook.xml"]);
    const auto folhas = Filhos(Filho(livro.Raiz(), "sheets"), "sheet");
    ASSERT_EQ(folhas.size(), 1u);
    EXPECT_EQ(Attr(folhas[0], "name"), "Clientes");

    Xml estilos(partes["xl/styles.xml"]);
    Xml folha(partes["xl/worksheets/sheet1.xml"]);
    ASSERT_NE(folha.Raiz(), nullptr);
    const auto linhas = Filhos(Filho(folha.Raiz(), "sheetData"), "row");
    // 3 grid rows plus the 200 empty ones. The loop below expects these extra rows to hold 20
    // styled cells as well, not to be bare row elements.
    ASSERT_EQ(linhas.size(), 203u);
    for (size_t k = 0; k < linhas.size(); ++k) {
        EXPECT_EQ(Attr(linhas[k], "r"), std::to_string(k + 1));
        const auto celulas = Filhos(linhas[k], "c");
        ASSERT_EQ(celulas.size(), 20u) << "row " << k + 1;
        for (size_t n = 0; n < celulas.size(); ++n) {
            // The reference is column letters plus row number: k = 2 and n = 3 give D3.
            EXPECT_EQ(Attr(celulas[n], "r"),
                      LetrasColuna(static_cast<int>(n) + 1).toStdString() + std::to_string(k + 1));
            const Estilo e = Resolver(estilos, std::stoi(Attr(celulas[n], "s")));
            // 49 is the built-in number format for text, which keeps Excel from turning codes with
            // leading zeros into numbers.
            EXPECT_EQ(e.numFmt, "49");
            EXPECT_EQ(e.fonte, "Calibri");
            EXPECT_EQ(e.tamanho, "10");
            // Only index 2, the header in row 3, may be bold; the equality also fails if another
            // row is.
            EXPECT_EQ(e.negrito, k == 2) << "row " << k + 1;
            if (k == 2) {
                EXPECT_EQ(e.padrao, "solid");
                // Alpha first, then red, green and blue: FF is opaque.
                EXPECT_EQ(e.cor, "FFD9EAF7");
            }
        }
    }
    // The header's texts are there in order.
    EXPECT_EQ(Texto(Filho(linhas[2], "c", 4)), "CPF_CNPJ");
    // One col element may cover a range of columns, so the test adds up the ranges instead of
    // counting elements: a single one with min 1 and max 20 gives 20 - 1 + 1 = 20.
    const auto cols = Filhos(Filho(folha.Raiz(), "cols"), "col");
    ASSERT_FALSE(cols.empty());
    int cobertas = 0;
    for (xmlNodePtr c : cols) {
        EXPECT_EQ(std::stod(Attr(c, "width")), 20.0);
        cobertas += std::stoi(Attr(c, "max")) - std::stoi(Attr(c, "min")) + 1;
    }
    EXPECT_EQ(cobertas, 20);
    // Three rows stay above the split, so the scrolling area starts at A4.
    xmlNodePtr pane = Filho(Filho(Filho(folha.Raiz(), "sheetViews"), "sheetView"), "pane");
    EXPECT_EQ(Attr(pane, "topLeftCell"), "A4");
    EXPECT_EQ(Attr(pane, "ySplit"), "3");
    EXPECT_EQ(Attr(pane, "state"), "frozen");
    // From the header in row 3 to the last extra row; T is the 20th column.
    EXPECT_EQ(Attr(Filho(folha.Raiz(), "autoFilter"), "ref"), "A3:T203");

    // Read back through the reader: cell for cell, the empty extra rows included.
    const auto lida = LerPlanilhaXlsx(arquivo);
    ASSERT_EQ(lida->GetQuantidade(), 203);
    for (int k = 0; k < 203; ++k) {
        ASSERT_EQ(lida->GetLinha(k).size(), 20) << k;
        for (int n = 0; n < 20; ++n) {
            // Null from index 3 on, where the grid has ended. Those cells, and the ones beyond the
            // end of a short row, are expected to be empty.
            const QStringList* original = k < grade.GetQuantidade() ? &grade.GetLinha(k) : nullptr;
            const QString esperado = original && n < original->size() ? original->at(n) : QString();
            EXPECT_EQ(lida->GetLinha(k).at(n), esperado) << k << "," << n;
        }
    }
    // Index 3 is row 4, the one right after the header.
    EXPECT_EQ(lida->PrimeiraLinhaDados(), 3);
}

// First a round trip of awkward texts, then a series of failing saves over the same file, which
// must leave its bytes and its directory as they were.
TEST_F(PlanilhaExcel, TextosVoltamIntactosECaracterDeControleNaoTocaOArquivo) {
    const QString arquivo = Caminho("dados.xlsx");
    TPlanilhaMigracao grade;
    // Texts that XML or the workbook format could alter: a parser turns a raw CR LF into LF,
    // markup characters need escaping, outer spaces need to be preserved, and _x begins the
    // format's own escape for characters.
    const QStringList textos = {"a\tb",
                                "linha\nnova",
                                "cr\r\nlf",
                                "R&D <1>",
                                "\"aspas\" e 'apostrofo'",
                                "  espacos  ",
                                "_x",
                                QString::fromUtf8("ção")};
    grade.AdicionarLinha(textos);
    SalvarPlanilhaXlsx(arquivo, "R&D <1>", &grade, static_cast<int>(textos.size()));
    Xml livro(AbrirPacote(arquivo)["xl/workbook.xml"]);
    EXPECT_EQ(Attr(Filho(Filho(livro.Raiz(), "sheets"), "sheet"), "name"), "R&D <1>");
    const auto lida = LerPlanilhaXlsx(arquivo);
    EXPECT_EQ(lida->GetLinha(0), textos);
    // One grid row still gives 203 rows, as three did: the 200 extra rows come after row 3 even
    // when the grid ends earlier.
    EXPECT_EQ(lida->GetQuantidade(), 203);

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Reference copy for the comparison made after the failing saves.
    const QByteArray antes = f.readAll();
    f.close();
    TPlanilhaMigracao ruim;
    ruim.AdicionarLinha({"ok", QStringLiteral("x\u0001y")});
    try {
        SalvarPlanilhaXlsx(arquivo, "Clientes", &ruim, 2);
        FAIL() << "no error";
    } catch (const EPlanilhaMigracao& e) {
        EXPECT_EQ(e.Mensagem(),
                  "A planilha contem caractere de controle nao permitido pelo Excel.");
    }
    // The sheet name is checked for control characters too, not just the cells; this grid was
    // saved without error above.
    EXPECT_THROW(SalvarPlanilhaXlsx(arquivo, QStringLiteral("a\u001Fb"), &grade, 1),
                 EPlanilhaMigracao);
    // A text over the 32,767 characters of a cell is the library's error, reported as such.
    TPlanilhaMigracao longa;
    // One character over the limit.
    longa.AdicionarLinha({QString(32768, 'x')});
    EXPECT_THROW(SalvarPlanilhaXlsx(arquivo, "Clientes", &longa, 1), EPlanilhaMigracao);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();
    // The temporary file is written beside the target, so it would show up here; Hidden includes
    // names that start with a dot. The one file left is the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "a temporary file was left behind";

    // Wrong arguments raise standard exceptions, unlike the content errors above.
    EXPECT_THROW(SalvarPlanilhaXlsx(arquivo, "X", nullptr, 1), std::invalid_argument);
    EXPECT_THROW(SalvarPlanilhaXlsx(arquivo, "X", &grade, 0), std::out_of_range);
}

// ---- hand-made workbooks ----

std::string Folha(const std::string& dados, const std::string& raiz = "worksheet",
                  const std::string& prefixo = "") {
    // Without a prefix the namespace is the default one; with "x" the result is <x:worksheet
    // xmlns:x="...">, and the caller must prefix the inner elements itself.
    const std::string p = prefixo.empty() ? "" : prefixo + ":";
    const std::string ns = prefixo.empty() ? "xmlns" : "xmlns:" + prefixo;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + raiz + " " + ns + "=\"" + kMain +
           "\">" + dados + "</" + p + raiz + ">";
}

// The smallest package the reader accepts, with no content types part. Target text and entry name
// are separate parameters so that a test can make them differ in form or not match at all.
std::map<std::string, std::string> Pacote(const std::string& sheetData,
                                          const std::string& alvo = "worksheets/sheet1.xml",
                                          const std::string& parte = "xl/worksheets/sheet1.xml") {
    std::map<std::string, std::string> p;
    p["xl/workbook.xml"] = std::string("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" + kRel +
                           "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId7\"/></sheets>"
                           "</workbook>";
    // The sheet uses rId7, the second relationship, so a reader that simply took the first one
    // would end up at styles.xml.
    p["xl/_rels/workbook.xml.rels"] =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"x\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId7\" Type=\"x\" Target=\"" +
        alvo + "\"/></Relationships>";
    p[parte] = Folha(sheetData);
    return p;
}

TEST_F(PlanilhaExcel, LeitorDeOutrasFormas) {
    const QString arquivo = Caminho("outro.xlsx");
    // Mixes gaps, a lower-case reference, rows with a missing or unreadable number and the various
    // cell types. Row 1 has only A1 and D1, so B1 and C1 must come back as empty fillers. The row
    // without a number follows row 2 and becomes row 3.
    auto p = Pacote(
        "<sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"D1\" t=\"s\"><v>1</v></c></row>"
        "<row r=\"2\"><c r=\"a2\" t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r></is></c>"
        "<c r=\"B2\" t=\"b\"><v>1</v></c><c r=\"C2\" t=\"B\"><v>0</v></c>"
        "<c r=\"D2\"><v>1234.5</v></c><c r=\"E2\" t=\"n\"><v>7</v></c>"
        "<c r=\"F2\" t=\"str\"><f>A1</f><v>calc</v></c><c r=\"G2\" t=\"s\"/></row>"
        "<row><c r=\"B3\"><v> 5 </v></c></row>"
        "<row r=\"x\"/>"
        "<row r=\"7\"><c r=\"A7\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> a </t></is></c>"
        "</row></sheetData>");
    // Entry 1 is split into formatted runs, which the reader must join: "ri" and "co " give "rico
    // ", trailing space included.
    p["xl/sharedStrings.xml"] =
        std::string("<sst xmlns=\"") + kMain +
        "\"><si><t>um</t></si><si><r><rPr><b/></rPr><t>ri</t></r><r><t xml:space=\"preserve\">"
        "co </t></r></si></sst>";
    GravarPacote(arquivo, p);
    const auto g = LerPlanilhaXlsx(arquivo);
    // The highest row number decides the size; rows 4 to 6 are present but empty.
    ASSERT_EQ(g->GetQuantidade(), 7);
    EXPECT_EQ(g->GetLinha(0), QStringList({"um", "", "", "rico "}));
    // Booleans become S and N whatever the case of the type letter, a formula gives its stored
    // result "calc", and a shared-text cell without a value gives an empty string instead of an
    // error.
    EXPECT_EQ(g->GetLinha(1), QStringList({"inline", "S", "N", "1234.5", "7", "calc", ""}));
    // Arguments are row and column, zero-based: D2 has no type and E2 has type n, and both count
    // as numeric. F2 holds a formula's text, so it does not.
    EXPECT_TRUE(g->CelulaNumerica(1, 3));
    EXPECT_TRUE(g->CelulaNumerica(1, 4));
    EXPECT_FALSE(g->CelulaNumerica(1, 5));
    EXPECT_FALSE(g->CelulaNumerica(0, 0));
    EXPECT_EQ(g->GetLinha(2), QStringList({"", " 5 "}));
    EXPECT_TRUE(g->GetLinha(3).isEmpty());
    EXPECT_TRUE(g->GetLinha(4).isEmpty());
    EXPECT_TRUE(g->GetLinha(5).isEmpty());
    EXPECT_EQ(g->GetLinha(6), QStringList({" a "}));

    // Prefixed elements and a differently cased sheetData are found by local name.
    GravarPacote(arquivo, {{"xl/workbook.xml", Pacote("")["xl/workbook.xml"]},
                           {"xl/_rels/workbook.xml.rels", Pacote("")["xl/_rels/workbook.xml.rels"]},
                           {"xl/worksheets/sheet1.xml",
                            Folha("<x:SheetData><x:row r=\"2\"><x:c r=\"B2\" t=\"inlineStr\"><x:is>"
                                  "<x:t>p</x:t></x:is></x:c></x:row></x:SheetData>",
                                  "worksheet", "x")}});
    const auto pre = LerPlanilhaXlsx(arquivo);
    // The part holds only row 2, so an empty row 1 is put before it, just as column A is filled
    // before B2.
    ASSERT_EQ(pre->GetQuantidade(), 2);
    EXPECT_EQ(pre->GetLinha(1), QStringList({"", "p"}));
}

TEST_F(PlanilhaExcel, FormasDoAlvoDaRelacao) {
    const QString arquivo = Caminho("alvo.xlsx");
    const std::string dados = "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>";
    // Relationship target, then the entry it must lead to. Relative targets start from xl/, a
    // leading slash starts from the package root, backslashes count as separators, and "." or
    // empty segments are dropped: worksheets, ".", "" and sheet3.xml become
    // xl/worksheets/sheet3.xml.
    const std::pair<const char*, const char*> casos[] = {
        {"/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        {"worksheets/sheet2.xml", "xl/worksheets/sheet2.xml"},
        {"../xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        {"worksheets\\.\\\\sheet3.xml", "xl/worksheets/sheet3.xml"},
    };
    for (const auto& [alvo, parte] : casos) {
        GravarPacote(arquivo, Pacote(dados, alvo, parte));
        EXPECT_EQ(LerPlanilhaXlsx(arquivo)->GetLinha(0), QStringList({"1"})) << alvo;
    }
}

// The nome only labels a failure; the message is compared in full, so rewording an error in the
// reader means changing it here too.
struct CasoErro {
    const char* nome;
    std::map<std::string, std::string> pacote;
    QString mensagem;
};

// The cases start from a valid package and spoil one thing, so the message can be traced to that
// change.
TEST_F(PlanilhaExcel, ErrosDoLeitor) {
    const std::string ok = "<sheetData/>";
    auto semLivro = Pacote(ok);
    semLivro.erase("xl/workbook.xml");
    auto semRels = Pacote(ok);
    semRels.erase("xl/_rels/workbook.xml.rels");
    auto semFolhas = Pacote(ok);
    semFolhas["xl/workbook.xml"] =
        std::string("<workbook xmlns=\"") + kMain + "\"><sheets/></workbook>";
    // The relationship is called rId7 and the sheet asks for RID7: identifiers are matched with
    // their case.
    auto idOutro = Pacote(ok);
    idOutro["xl/workbook.xml"] = std::string("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" +
                                 kRel + "\"><sheets><sheet r:id=\"RID7\"/></sheets></workbook>";
    auto semSheetData = Pacote(ok);
    semSheetData["xl/worksheets/sheet1.xml"] = Folha("<dimension ref=\"A1\"/>");
    // The table has a single entry, so 0 is the only valid index and "1" is the first one past the
    // end.
    auto shared = [](const std::string& v) {
        auto p =
            Pacote("<sheetData><row><c r=\"A1\" t=\"s\"><v>" + v + "</v></c></row></sheetData>");
        p["xl/sharedStrings.xml"] =
            std::string("<sst xmlns=\"") + kMain + "\"><si><t>a</t></si></sst>";
        return p;
    };
    // The entity is tiny and harmless in size; the declaration alone is enough for refusal.
    auto dtd = Pacote(ok);
    dtd["xl/workbook.xml"] =
        "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaa\">]>"
        "<workbook>&a;</workbook>";
    // The row is never closed, which makes the part malformed XML.
    auto quebrado = Pacote(ok);
    quebrado["xl/worksheets/sheet1.xml"] = Folha("<sheetData><row></sheetData>");

    // Several cases sit right on a limit. A row without a number after row 1000000 would be
    // 1000001, and fails just like the explicit one. XFE is column 16385, one past the last, XFD.
    // A cell without r is reported with an empty reference, and a missing sheet with its target as
    // written, not as resolved.
    const CasoErro casos[] = {
        {"sem workbook", semLivro, "O arquivo Excel nao contem xl/workbook.xml."},
        {"sem rels", semRels, "O arquivo Excel nao contem xl/_rels/workbook.xml.rels."},
        {"sem planilhas", semFolhas, "O arquivo Excel nao possui planilhas."},
        {"alvo ausente", Pacote(ok, "worksheets/nada.xml", "xl/worksheets/sheet1.xml"),
         "A planilha Excel referenciada (worksheets/nada.xml) nao foi encontrada."},
        {"id com outra caixa", idOutro,
         "Nao foi possivel localizar a primeira planilha do arquivo Excel."},
        {"sem sheetData", semSheetData, "A primeira planilha do arquivo Excel esta vazia."},
        {"linha 0", Pacote("<sheetData><row r=\"0\"/></sheetData>"),
         "A planilha Excel possui numero de linha invalido."},
        {"linha 1000001", Pacote("<sheetData><row r=\"1000001\"/></sheetData>"),
         "A planilha Excel possui numero de linha invalido."},
        {"linha seguinte a 1000000", Pacote("<sheetData><row r=\"1000000\"/><row/></sheetData>"),
         "A planilha Excel possui numero de linha invalido."},
        {"coluna XFE", Pacote("<sheetData><row><c r=\"XFE1\"/></row></sheetData>"),
         "Referencia de celula Excel invalida: XFE1."},
        {"celula sem r", Pacote("<sheetData><row><c><v>1</v></c></row></sheetData>"),
         "Referencia de celula Excel invalida: ."},
        {"celula sem letras", Pacote("<sheetData><row><c r=\"12\"/></row></sheetData>"),
         "Referencia de celula Excel invalida: 12."},
        {"texto no fim da tabela", shared("1"),
         "O arquivo Excel possui referencia de texto invalida (1)."},
        {"texto negativo", shared("-1"),
         "O arquivo Excel possui referencia de texto invalida (-1)."},
        {"texto nao inteiro", shared("a"),
         "O arquivo Excel possui referencia de texto invalida (a)."},
        {"DOCTYPE", dtd,
         "O arquivo Excel possui XML recusado em xl/workbook.xml: DOCTYPE e declaracoes de "
         "entidade nao sao aceitos."},
    };
    const QString arquivo = Caminho("erro.xlsx");
    for (const CasoErro& c : casos) {
        GravarPacote(arquivo, c.pacote);
        try {
            LerPlanilhaXlsx(arquivo);
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const EPlanilhaMigracao& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem) << c.nome;
        }
    }
    // The ZIP and XML layers' own failures.
    GravarPacote(arquivo, quebrado);
    // Only the start is compared, because the rest of the message comes from the XML layer.
    try {
        LerPlanilhaXlsx(arquivo);
        ADD_FAILURE() << "malformed XML read";
    } catch (const EPlanilhaMigracao& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(
            "O arquivo Excel possui XML invalido em xl/worksheets/sheet1.xml: "))
            << e.Mensagem().toStdString();
    }
    // Replaces the package with plain CSV text, so the file has the right extension but is not a
    // ZIP archive.
    QFile texto(arquivo);
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    texto.write("CODIGO;NOME\n1;A\n");
    texto.close();
    EXPECT_THROW(LerPlanilhaXlsx(arquivo), EPlanilhaMigracao);
    EXPECT_THROW(LerPlanilhaXlsx(Caminho("nao-existe.xlsx")), EPlanilhaMigracao);
}

TEST_F(PlanilhaExcel, LimitesDeTamanhoECelulas) {
    const QString arquivo = Caminho("grande.xlsx");
    // A part that inflates beyond the cap (highly compressible, as a zip bomb would be).
    std::string linhas = "<sheetData>";
    for (int i = 1; i <= 2000; ++i)
        linhas += "<row r=\"" + std::to_string(i) + "\"><c r=\"A" + std::to_string(i) +
                  "\"><v>0</v></c></row>";
    linhas += "</sheetData>";
    GravarPacote(arquivo, Pacote(linhas));
    TLimitesLeituraXlsx limites;
    // The 2000 rows take about 87 KB of XML, well over 16,384 bytes, while the workbook and
    // relationship parts stay far below, so the sheet is the part reported.
    limites.BytesParte = 16 * 1024;
    try {
        LerPlanilhaXlsx(arquivo, limites);
        ADD_FAILURE() << "no error";
    } catch (const EPlanilhaMigracao& e) {
        EXPECT_EQ(e.Mensagem(),
                  "A parte xl/worksheets/sheet1.xml do arquivo Excel excede o limite de 16.384 "
                  "bytes.");
    }
    // The same file loads under the default limits, so the error came from the cap and not from
    // the content.
    EXPECT_EQ(LerPlanilhaXlsx(arquivo)->GetQuantidade(), 2000);

    // One cell far to the right makes the row that wide: the cell cap counts the fillers.
    GravarPacote(arquivo, Pacote("<sheetData><row><c r=\"XFD1\"><v>1</v></c></row></sheetData>"));
    TLimitesLeituraXlsx celulas;
    // XFD is column 24 * 676 + 6 * 26 + 4 = 16384, so a single stored cell makes a row of 16384
    // cells, over this cap but well within the default of 5,000,000.
    celulas.Celulas = 10000;
    try {
        LerPlanilhaXlsx(arquivo, celulas);
        ADD_FAILURE() << "no error";
    } catch (const EPlanilhaMigracao& e) {
        EXPECT_EQ(e.Mensagem(), "A planilha Excel excede o limite de 10.000 celulas.");
    }
    const auto larga = LerPlanilhaXlsx(arquivo);
    EXPECT_EQ(larga->GetLinha(0).size(), 16384);
    EXPECT_EQ(larga->GetLinha(0).last(), "1");
}

}  // namespace
}  // namespace registrations
