/*
 * Checks the field list of an NFC-e and the log lines that comparisons leave. The fixture points
 * the log at a temporary folder and starts a new run for each test. The tests build documents that
 * differ in chosen values, compare them, and read the log back by marker through LinhasDoLog.
 * Since the log of a test grows with each comparison, some checks look only at the last line.
 */
#include "tools/xmlexport/fiscalxml/core/diagnostico_xml.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;

// The texts of the log lines under the marker.
QStringList LinhasDoLog(const QString& marcador) {
    // The log is closed before its file is read. A later comparison in the same test can still
    // write, as SetentaDiferencasSessentaLinhas does after reading.
    FecharLog();
    QFile f(ArquivoLog());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList r;
    // The marker is matched with its brackets and the closing bracket of the part before it, so
    // the same word inside a message is not taken for a marker. What follows the key is the
    // message.
    const QString chave = QStringLiteral("] [") + marcador + QStringLiteral("] ");
    // Log lines end in CRLF; splitting at both characters keeps a stray CR out of the compared
    // texts.
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
        const qsizetype p = linha.indexOf(chave);
        if (p >= 0) {
            r << linha.mid(p + chave.size());
        }
    }
    return r;
}

// Gives each test its own log folder and a sample note with a valid key, which the tests copy and
// change.
class Diagnostico : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Set before the run is started, so that its log goes to the temporary folder.
        qputenv("MRL_EXPORTADOR_LOG", dir_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("diagnostico"));
        nota_.chave = t::ChaveNFCe();
    }
    void TearDown() override {
        // Closed before dir_ is destroyed, which deletes the folder; an open file could keep it
        // from being removed on Windows.
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    QTemporaryDir dir_;
    t::NFCeDiagnostico nota_;
};

// Compares the complete list, so order matters as well as content. Names that are read but absent
// here, such as ide/dhCont, item[1]/vDesc and pagamento[1]/xPag, show that empty values are left
// out.
TEST_F(Diagnostico, CamposDoXml) {
    nota_.pagamentos = {
        t::PagamentoNFCe{},
        t::PagamentoNFCe{QStringLiteral("99"), QStringLiteral("1.00"), QStringLiteral("Vale")}};
    const TCamposDiagnostico campos = CamposDiagnostico(t::XmlDiagnostico(nota_));
    // The expected cNF and cDV are cut from the key: 8 digits from index 35, and the last digit.
    const QString k = nota_.chave;
    const TCamposDiagnostico esperado = {
        {"Id", "NFe" + k},
        {"ide/nNF", "1"},
        {"ide/serie", "1"},
        {"ide/dhEmi", "2025-01-15T10:00:00-03:00"},
        {"ide/tpAmb", "1"},
        {"ide/tpEmis", "1"},
        {"ide/cNF", k.mid(35, 8)},
        {"ide/cDV", k.right(1)},
        {"total/vProd", "25.90"},
        {"total/vDesc", "0.00"},
        {"total/vOutro", "0.00"},
        {"total/vNF", "25.90"},
        {"protocolo/chNFe", k},
        {"protocolo/nProt", "135250000000001"},
        {"protocolo/cStat", "100"},
        {"COO", "001234"},
        {"CCF", "000045"},
        {"item[1]/cProd", "1"},
        {"item[1]/xProd", "ARROZ 5KG"},
        {"item[1]/qCom", "1.0000"},
        {"item[1]/vUnCom", "25.90"},
        {"item[1]/vProd", "25.90"},
        {"quantidade_itens", "1"},
        {"pagamento[1]/tPag", "01"},
        {"pagamento[1]/vPag", "30.00"},
        {"pagamento[2]/tPag", "99"},
        {"pagamento[2]/vPag", "1.00"},
        {"pagamento[2]/xPag", "Vale"},
        {"pagamento/vTroco", "4.10"},
    };
    EXPECT_EQ(campos, esperado);
}

// Two notes that differ in one text of the second payment must give one detail line with the
// payment's number, between one opening and one closing line.
TEST_F(Diagnostico, UmaDiferencaNoSegundoPagamento) {
    // Builds the whole note anew from the same base, so xPag is the only value that can differ.
    auto comXPag = [&](const char* xPag) {
        t::NFCeDiagnostico n = nota_;
        n.pagamentos = {t::PagamentoNFCe{},
                        t::PagamentoNFCe{QStringLiteral("99"), QStringLiteral("1.00"),
                                         QString::fromLatin1(xPag)}};
        return t::XmlDiagnostico(n);
    };
    CompararXMLDiagnostico(comXPag("Vale"), comXPag("Vale troca"), 5, 7);
    EXPECT_EQ(LinhasDoLog(QStringLiteral("DIFERENCA_XML")),
              QStringList({QStringLiteral(
                  "IDs 5 -> 7; campo pagamento[2]/xPag; origem=Vale; candidato=Vale troca")}));
    EXPECT_EQ(LinhasDoLog(QStringLiteral("COMPARACAO_XML")),
              QStringList(
                  {QStringLiteral("IDs 5 -> 7; comparacao de campos locais; autorizacao por chave "
                                  "nao comprova equivalencia das vendas."),
                   QStringLiteral("IDs 5 -> 7; campos divergentes=1; limite de detalhes=60; "
                                  "comparacao apenas diagnostica, sem liberar exclusao.")}));
    // An ordinary difference is not a failure, so nothing may stand under this marker.
    EXPECT_TRUE(LinhasDoLog(QStringLiteral("DIAGNOSTICO_FALHA")).isEmpty());
}

// Covers both limits: the number of detail lines and the length of a logged value.
TEST_F(Diagnostico, SetentaDiferencasSessentaLinhas) {
    t::NFCeDiagnostico a = nota_;
    t::NFCeDiagnostico b = nota_;
    a.itens.clear();
    b.itens.clear();
    for (int i = 1; i <= 14; ++i) {
        // Each pair of items differs in cProd, xProd, qCom, vUnCom and vProd. The item count is 14
        // on both sides and adds no difference.
        a.itens.append({QString::number(i), QStringLiteral("ITEM %1").arg(i),
                        QStringLiteral("1.0000"), QStringLiteral("1.00"), QStringLiteral("1.00")});
        b.itens.append({QString::number(100 + i), QStringLiteral("OUTRO %1").arg(i),
                        QStringLiteral("2.0000"), QStringLiteral("2.00"), QStringLiteral("4.00")});
    }
    // 14 items with 5 differing values each: 70 fields; a value longer than 180 is cut.
    a.infCpl = QStringLiteral("COO: 1 CCF: 2");
    b.infCpl = QStringLiteral("COO: 1 CCF: 2");
    // Candidate id 0 selects the heading for a candidate from a point-of-sale database.
    CompararXMLDiagnostico(t::XmlDiagnostico(a), t::XmlDiagnostico(b), 5, 0);
    const QStringList detalhes = LinhasDoLog(QStringLiteral("DIFERENCA_XML"));
    EXPECT_EQ(detalhes.size(), 60);
    // Names are sorted as text, so item[10] leads and the first logged values are those of the
    // tenth item, 10 and 110. The names that sort earlier, such as COO and ide/nNF, are equal on
    // both sides.
    EXPECT_TRUE(detalhes[0].startsWith(
        QStringLiteral("ID retaguarda 5 -> XML candidato do PDV; campo item[10]/cProd; origem=10; "
                       "candidato=110")))
        << detalhes[0].toStdString();
    const QStringList comparacao = LinhasDoLog(QStringLiteral("COMPARACAO_XML"));
    // One opening and one closing line, however many differences there are; the closing line is at
    // index 1.
    ASSERT_EQ(comparacao.size(), 2);
    EXPECT_EQ(comparacao[1], QStringLiteral("ID retaguarda 5 -> XML candidato do PDV; campos "
                                            "divergentes=70; limite de detalhes=60; comparacao "
                                            "apenas diagnostica, sem liberar exclusao."));

    t::NFCeDiagnostico longo = nota_;
    // 300 characters, of which the log line must show the first 180.
    longo.itens[0].xProd = QString(300, QLatin1Char('L'));
    CompararXMLDiagnostico(t::XmlDiagnostico(nota_), t::XmlDiagnostico(longo), 1, 2);
    // The file still holds the 60 lines of the comparison above, so only the last one belongs to
    // this pair.
    EXPECT_EQ(LinhasDoLog(QStringLiteral("DIFERENCA_XML")).last(),
              QStringLiteral("IDs 1 -> 2; campo item[1]/xProd; origem=ARROZ 5KG; candidato=") +
                  QString(180, QLatin1Char('L')));
}

// Covers two kinds of unreadable candidate: well-formed XML without infNFe, and XML that does not
// parse.
TEST_F(Diagnostico, CandidatoSemInfNFeRegistraFalhaESegue) {
    const QString semInf = QStringLiteral("<NFe xmlns=\"%1\"><outro/></NFe>").arg(t::kNS);
    EXPECT_NO_THROW(CompararXMLDiagnostico(t::XmlDiagnostico(nota_), semInf, 5, 7));
    EXPECT_NO_THROW(CompararXMLDiagnostico(t::XmlDiagnostico(nota_), QStringLiteral("<a>"), 5, 0));
    const QStringList falhas = LinhasDoLog(QStringLiteral("DIAGNOSTICO_FALHA"));
    ASSERT_EQ(falhas.size(), 2);
    EXPECT_EQ(falhas[0], QStringLiteral("IDs 5 -> 7; XML sem infNFe para diagnostico."));
    // Only the heading is checked here, since the rest of the message comes from the XML reader.
    EXPECT_TRUE(falhas[1].startsWith(QStringLiteral("ID retaguarda 5 -> XML candidato do PDV; ")));
    // Both comparisons fail before the fields are compared, so no difference may be logged.
    EXPECT_TRUE(LinhasDoLog(QStringLiteral("DIFERENCA_XML")).isEmpty());
    // Read directly, the same text does raise; it is the comparison that turns the error into a
    // log line.
    EXPECT_THROW(CamposDiagnostico(semInf), EExportadorXML);
}

// A search compares the same texts again and again, in either order and with the same text on
// both sides: each comparison logs what its own two texts hold, failures included.
TEST_F(Diagnostico, ComparacoesRepetidasDosMesmosTextos) {
    t::NFCeDiagnostico outra = nota_;
    outra.itens[0].xProd = QStringLiteral("FEIJAO 1KG");
    const QString a = t::XmlDiagnostico(nota_);
    const QString b = t::XmlDiagnostico(outra);
    const QString semInf = QStringLiteral("<NFe xmlns=\"%1\"><outro/></NFe>").arg(t::kNS);
    struct Caso {
        QString origem, candidato;
        qint64 id;
    };
    // Three distinct texts fit in the list of four, so later cases are answered from kept entries.
    // Cases 1, 2 and 4 swap the sides, 3 and 8 use one text twice, 5 to 7 put the broken text on
    // either side, and 8 follows the failures to show that good entries are still intact.
    const Caso casos[] = {{a, b, 1},      {b, a, 2},      {a, a, 3},      {a, b, 4},
                          {semInf, a, 5}, {a, semInf, 6}, {semInf, a, 7}, {b, b, 8}};
    for (const Caso& c : casos) {
        CompararXMLDiagnostico(c.origem, c.candidato, c.id, 9);
    }
    // Cases 1 and 4 must log the same values, and case 2 the same pair reversed: a kept entry
    // belongs to a text, not to a side.
    EXPECT_EQ(LinhasDoLog(QStringLiteral("DIFERENCA_XML")),
              QStringList({QStringLiteral("IDs 1 -> 9; campo item[1]/xProd; origem=ARROZ 5KG; "
                                          "candidato=FEIJAO 1KG"),
                           QStringLiteral("IDs 2 -> 9; campo item[1]/xProd; origem=FEIJAO 1KG; "
                                          "candidato=ARROZ 5KG"),
                           QStringLiteral("IDs 4 -> 9; campo item[1]/xProd; origem=ARROZ 5KG; "
                                          "candidato=FEIJAO 1KG")}));
    QStringList totais;
    for (const QString& l : LinhasDoLog(QStringLiteral("COMPARACAO_XML"))) {
        if (l.contains(QStringLiteral("divergentes="))) {
            // Keeps the first two parts of the line, the heading and the count, and drops the
            // fixed closing words.
            totais << l.section(QLatin1Char(';'), 0, 1);
        }
    }
    // Cases 5 to 7 are absent because a failed comparison writes no total.
    EXPECT_EQ(totais,
              QStringList({"IDs 1 -> 9; campos divergentes=1", "IDs 2 -> 9; campos divergentes=1",
                           "IDs 3 -> 9; campos divergentes=0", "IDs 4 -> 9; campos divergentes=1",
                           "IDs 8 -> 9; campos divergentes=0"}));
    // The broken text gives the same message when read the first time and when taken from the
    // list.
    EXPECT_EQ(LinhasDoLog(QStringLiteral("DIAGNOSTICO_FALHA")),
              QStringList({"IDs 5 -> 9; XML sem infNFe para diagnostico.",
                           "IDs 6 -> 9; XML sem infNFe para diagnostico.",
                           "IDs 7 -> 9; XML sem infNFe para diagnostico."}));
}

// A text too long to keep is read again for each comparison, with the same result.
TEST_F(Diagnostico, TextoLongoComparadoDeNovo) {
    t::NFCeDiagnostico longa = nota_;
    // Over the limit of 1,048,576 characters, so the text is not kept. The space before COO gives
    // the word boundary that the search needs; there is no CCF at all.
    longa.infCpl = QString(1100000, QLatin1Char('x')) + QStringLiteral(" COO: 77");
    const QString a = t::XmlDiagnostico(longa);
    const QString b = t::XmlDiagnostico(nota_);
    CompararXMLDiagnostico(a, b, 1, 2);
    CompararXMLDiagnostico(a, b, 3, 4);
    // The same long text on both sides is parsed twice and must still agree with itself.
    CompararXMLDiagnostico(a, a, 5, 6);
    // CCF comes before COO in the sorted names. Its empty origin shows how a field missing on one
    // side is logged.
    EXPECT_EQ(LinhasDoLog(QStringLiteral("DIFERENCA_XML")),
              QStringList({"IDs 1 -> 2; campo CCF; origem=; candidato=000045",
                           "IDs 1 -> 2; campo COO; origem=77; candidato=001234",
                           "IDs 3 -> 4; campo CCF; origem=; candidato=000045",
                           "IDs 3 -> 4; campo COO; origem=77; candidato=001234"}));
    EXPECT_TRUE(LinhasDoLog(QStringLiteral("COMPARACAO_XML"))
                    .last()
                    .startsWith(QStringLiteral("IDs 5 -> 6; campos divergentes=0;")));
}

}  // namespace
