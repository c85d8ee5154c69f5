/*
 * Builds small SINTEGRA models in memory, has them written to a temporary folder and compares the
 * lines read back, character by character, with hand-built records. A shared fixture supplies a
 * valid company and period; a test adds its notes, coupons or products, generates the file, and
 * then looks at the order of the record types, the chosen columns and the collected findings.
 * Findings gather in one list through the error callback and stay there until it is cleared or the
 * fixture is set up again. The closing record 90 is recounted from the lines themselves, and two
 * tests call the record builders directly for limits that a whole file would reach with
 * difficulty.
 */
#include "platform/base/text_encoding.h"
#include "tools/fiscalfiles/sintegra/core/registro_sintegra.h"
#include "tools/fiscalfiles/sintegra/core/sintegra.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tools::sintegra {
namespace {

// Converts to UTF-8 text so that a failed comparison prints readable strings instead of the bytes
// of a QString.
std::string S(const QString& t) {
    return t.toStdString();
}
Currency C(double v) {
    return Currency::FromDoubleBankers(v);
}
// Blank padding of a text field. In the expected records the text and its padding must together
// fill the field, as in "CENTRO" plus B(9) for 15 columns.
QString B(int n) {
    return QString(n, QLatin1Char(' '));
}
// Zeros of empty numeric fields; one call may cover several neighbouring fields.
QString Z(int n) {
    return QString(n, QLatin1Char('0'));
}

// A generator of December 2026 for a valid São Paulo company, its findings collected.
class ArquivoSintegraTest : public ::testing::Test {
public:
    // Some tests call this again in mid-run to start from a fresh model. It replaces the generator
    // and empties the findings, but the folder stays, so the next file is written over the
    // previous one.
    void SetUp() override {
        erros_.clear();
        s_ = NovoSintegra();
        s_->SetDataInicial(QDate(2026, 12, 1));
        s_->SetDataFinal(QDate(2026, 12, 31));
        // A fixed clock later than the end of the period. The final date may not lie after the
        // current date, and the real clock would make the results depend on the day of the run.
        s_->DefinirRelogio([] { return QDate(2027, 1, 5); });
        // The callback writes into this fixture, which also owns the generator. Findings are
        // appended in the order they are raised, and the tests rely on that order.
        s_->SetOnErro([this](const QString& m) { erros_ << m; });
        TEmpresa& e = *s_->Empresa();
        e.SetRazaoSocial(QStringLiteral("PADARIA ESTRELA LTDA"));
        e.SetCNPJ(QStringLiteral("11.222.333/0001-81"));
        e.SetInscEstadual(QStringLiteral("110.042.490.114"));
        e.SetMunicipio(QStringLiteral("SAO PAULO"));
        e.SetUF(QStringLiteral("SP"));
        e.SetFax(QStringLiteral("1133334445"));
        e.SetEndereco(QStringLiteral("RUA DAS FLORES"));
        e.SetNumero(120);
        e.SetComplemento(QStringLiteral("LOJA 2"));
        e.SetBairro(QStringLiteral("CENTRO"));
        e.SetCEP(QStringLiteral("01001000"));
        e.SetResponsavel(QStringLiteral("ANA SOUZA"));
        e.SetFone(QStringLiteral("(11) 3333-4444"));
    }
    // The same path for the whole test, so a second generation replaces the first file.
    QString Caminho() const { return pasta_.filePath(QStringLiteral("SINTEGRA.TXT")); }
    // The file's records; each line is checked for its 126 characters and CR LF.
    QStringList Gerar() {
        EXPECT_TRUE(s_->GerarArquivo(Caminho()));
        QFile f(Caminho());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // The decoding comes first so that lengths and columns count characters. Splitting text
        // that ends in CR LF leaves an empty last piece, which is dropped below: two records would
        // otherwise give three entries.
        QStringList linhas = platform::base::DecodeWindows1252(bytes).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        for (const QString& l : linhas) {
            EXPECT_EQ(l.size(), 126) << S(l);
        }
        return linhas;
    }
    // The two-digit types in file order. Joined with blanks they show in one comparison which
    // records were written and in what sequence.
    static QStringList Tipos(const QStringList& linhas) {
        QStringList t;
        for (const QString& l : linhas) {
            t << l.left(2);
        }
        return t;
    }
    // Record 90 against the lines: each pair counts the lines of its type, "99" all of them.
    static void ConferirTotais(const QStringList& linhas) {
        QHash<QString, int> porTipo;
        for (const QString& l : linhas) {
            ++porTipo[l.left(2)];
        }
        QStringList pares;
        for (const QString& l : linhas) {
            if (l.startsWith(QStringLiteral("90"))) {
                // A pair is ten characters, a two-digit type and an eight-digit count, and nine of
                // them fit from index 30 up to 120. The first blank type ends the scan of a line.
                for (int p = 30; p + 10 <= 120 && l.mid(p, 2).trimmed().size() == 2; p += 10) {
                    pares << l.mid(p, 10);
                }
                EXPECT_EQ(l.mid(120, 6).trimmed().toInt(), porTipo.value(QStringLiteral("90")));
            }
        }
        // Stops the helper before last() is called on an empty list.
        ASSERT_FALSE(pares.isEmpty());
        EXPECT_EQ(S(pares.last().left(2)), "99");
        // The total includes the 90 lines themselves, as well as records 10 and 11, which have no
        // pair of their own.
        EXPECT_EQ(pares.last().mid(2).toInt(), linhas.size());
        for (const QString& par : pares.mid(0, pares.size() - 1)) {
            EXPECT_EQ(par.mid(2).toInt(), porTipo.value(par.left(2))) << S(par);
        }
    }
    // A third party's invoice of model 55 dated inside the period. It has no ICMS lines yet; tests
    // add these with Icms, since a regular note gets one record 50 for each of them.
    INF Nota(int numero, const char* uf = "SP") {
        const INF n = s_->NF()->New();
        n->SetCNPJ(QStringLiteral("12.345.678/0001-95"));
        n->SetInscEstadual(QStringLiteral("123456789012"));
        n->SetData(QDate(2026, 12, 10));
        n->SetUF(QString::fromLatin1(uf));
        n->SetModelo(55);
        n->SetSerie(QStringLiteral("1"));
        n->SetNumero(numero);
        n->SetTipoEmitente(tpeTerceiros);
        return n;
    }
    // Takes the whole total as the base and derives the tax from it: 100 at 18 gives 18.00, which
    // record 50 shows as 0000000001800.
    static void Icms(const INF& n, int cfop, double total, double aliquota) {
        const INFICMS l = n->NFICMS()->New();
        l->SetCFOP(static_cast<qint16>(cfop));
        l->SetValorTotal(C(total));
        l->SetBaseICMS(C(total));
        l->SetValorICMS(C(total * aliquota / 100));
        l->SetAliquota(C(aliquota));
    }

    // Created anew for each test and deleted with its contents when the fixture goes away.
    QTemporaryDir pasta_;
    ISintegra s_;
    QStringList erros_;
};

// Record 10 as the company of SetUp must produce it. The punctuation of the CNPJ and the
// registration is gone, and the widths add up to 126, with the fax starting at index 97.
const QString kReg10 = QStringLiteral("10") + "11222333000181" + "110042490114  " +
                       "PADARIA ESTRELA LTDA" + B(15) + "SAO PAULO" + B(21) + "SP" + "1133334445" +
                       "20261201" + "20261231" + "3" + "2" + "1";

// The smallest file has three lines: the two records of the informant and one record 90. The house
// number 120 becomes 00120, the telephone is reduced to its digits and filled to twelve, and the
// only pair is "99" with a count of 3.
TEST_F(ArquivoSintegraTest, AnEmptyModelWritesTheInformantAndTheTotals) {
    const QStringList linhas = Gerar();
    EXPECT_TRUE(erros_.isEmpty()) << S(erros_.join(QLatin1Char('\n')));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(S(linhas[0]), S(kReg10));
    EXPECT_EQ(S(linhas[1]),
              S(QStringLiteral("11") + "RUA DAS FLORES" + B(20) + "00120" + "LOJA 2" + B(16) +
                "CENTRO" + B(9) + "01001000" + "ANA SOUZA" + B(19) + "001133334444"));
    EXPECT_EQ(S(linhas[2]), S(QStringLiteral("90") + "11222333000181" + "110042490114  " +
                              "9900000003" + B(80) + B(5) + "1"));
    ConferirTotais(linhas);
}

// Index 36 starts the five digits of the number, followed by 22 characters of complement. The
// words "SEM NÚMERO" appear just when the complement is empty as well; a complement that was given
// is kept beside the zeros.
TEST_F(ArquivoSintegraTest, WithoutNumberTheComplementSaysSoAndTheNumberIsZeros) {
    s_->Empresa()->SetNumero(0);
    s_->Empresa()->SetComplemento(QString());
    EXPECT_EQ(S(Gerar()[1].mid(36, 27)), "00000SEM NÚMERO" + std::string(12, ' '));
    s_->Empresa()->SetComplemento(QStringLiteral("FUNDOS"));
    EXPECT_EQ(S(Gerar()[1].mid(36, 27)), "00000FUNDOS" + std::string(16, ' '));
}

TEST_F(ArquivoSintegraTest, PeriodAndCompanyFindingsAreReportedAndTheFileStillWritten) {
    struct Caso {
        std::function<void(ArquivoSintegraTest&)> preparar;
        std::vector<const char*> mensagens;
    };
    // Each case changes one setting of the valid model and lists the exact findings in order. A
    // wrong CEP or CNPJ is reported twice, once as "Geração" and once as "Empresa". An empty list
    // means the change must be accepted.
    const Caso casos[] = {
        {[](ArquivoSintegraTest& t) { t.s_->SetDataFinal(QDate(2026, 12, 30)); },
         {"Geração: Data final deve corresponder ao último dia do mês informado!"}},
        {[](ArquivoSintegraTest& t) { t.s_->DefinirRelogio([] { return QDate(2026, 12, 20); }); },
         {"Geração: Data Final \"31/12/2026\" não pode ser superior a Data Atual "
          "\"20/12/2026\"!"}},
        {[](ArquivoSintegraTest& t) { t.s_->Empresa()->SetFax(QStringLiteral("11333344455")); },
         {"Empresa: Fax digitado inválido!"}},
        {[](ArquivoSintegraTest& t) { t.s_->Empresa()->SetCEP(QStringLiteral("20000000")); },
         {"Geração: CEP Informado não é válido!", "Empresa: CEP \"20000000\" digitado inválido!"}},
        {[](ArquivoSintegraTest& t) { t.s_->Empresa()->SetCNPJ(QStringLiteral("11222333000182")); },
         {"Geração: CNPJ informado inválido",
          "Empresa: CPF/CNPJ \"11222333000182\" digitado inválido!"}},
        {[](ArquivoSintegraTest& t) {
             t.s_->SetDataInicial(QDate(2026, 10, 1));  // several whole months pass
         },
         {}},
    };
    for (const Caso& c : casos) {
        // A fresh model for each case; otherwise the changes and findings of the case before would
        // carry over.
        SetUp();
        c.preparar(*this);
        const QStringList linhas = Gerar();
        QStringList esperado;
        for (const char* m : c.mensagens) {
            esperado << QString::fromUtf8(m);
        }
        // Comparing the joined texts also catches an extra, missing or misplaced finding.
        EXPECT_EQ(S(erros_.join(QLatin1Char('\n'))), S(esperado.join(QLatin1Char('\n'))));
        EXPECT_EQ(linhas.size(), 3);
    }
    // An eleven-digit fax is written cut to its first ten digits.
    SetUp();
    s_->Empresa()->SetFax(QStringLiteral("11333344455"));
    EXPECT_EQ(S(Gerar()[0].mid(97, 10)), "1133334445");
}

// Three ICMS lines give three records 50, even though two share a CFOP, because their rates
// differ. The two items and the freight give three records 54, and with 10, 11 and 90 the file has
// nine lines.
TEST_F(ArquivoSintegraTest, ANoteWithThreeRatesTwoItemsAndFreight) {
    const INF n = Nota(1234);
    Icms(n, 5102, 100, 18);
    Icms(n, 5102, 50, 12);
    Icms(n, 5405, 10, 0);
    for (int i = 1; i <= 2; ++i) {
        const INFItem item = n->NFItem()->New();
        item->SetCFOP(5102);
        item->SetCST(QStringLiteral("000"));
        item->SetNumItem(static_cast<qint16>(i));
        item->SetCodProduto(QStringLiteral("789"));
        item->SetQuantidade(2.5);
        // The value of the whole item line, not of a unit: with a quantity of 2.5 the record still
        // shows 75.00.
        item->SetValorProduto(C(75));
        item->SetBaseICMS(C(75));
        item->SetAliquota(C(18));
    }
    n->SetFrete(C(15));
    const QStringList linhas = Gerar();
    EXPECT_TRUE(erros_.isEmpty()) << S(erros_.join(QLatin1Char('\n')));
    EXPECT_EQ(S(Tipos(linhas).join(QLatin1Char(' '))), "10 11 50 50 50 54 54 54 90");
    // The part common to the note's records 50: CNPJ, registration, date, state, model, series and
    // number. The three records differ in what follows it.
    const QString notaComum = QStringLiteral("12345678000195") + "123456789012  " + "20261210" +
                              "SP" + "55" + "1  " + "001234";
    EXPECT_EQ(S(linhas[2]), S(QStringLiteral("50") + notaComum + "5102" + "T" + "0000000010000" +
                              "0000000010000" + "0000000001800" + Z(13) + Z(13) + "1800" + "N"));
    // Record 54 identifies the note by a shorter prefix, without registration, date or state.
    const QString item = QStringLiteral("54") + "12345678000195" + "55" + "1  " + "001234";
    EXPECT_EQ(S(linhas[5]), S(item + "5102" + "000" + "001" + "789" + B(11) + "00000002500" +
                              "000000007500" + Z(12) + "000000007500" + Z(12) + Z(12) + "1800"));
    // The freight line: the first ICMS line's CFOP, item 991, the value in 75-86.
    EXPECT_EQ(S(linhas[7]),
              S(item + "5102" + B(3) + "991" + B(14) + Z(11) + Z(12) + "000000001500" + Z(40)));
    // Reads the same line back through its layout, which proves that field 11, counted from zero,
    // is the one holding the freight.
    const QStringList campos = LerRegistroSintegra(LeiauteRegistro54(), linhas[7]);
    EXPECT_EQ(S(campos[11]), "000000001500");
    ConferirTotais(linhas);
    // Three pairs read together: type 50 three times, type 54 three times and nine lines in total.
    EXPECT_EQ(S(linhas.last().mid(30, 30)), "500000000354000000039900000009");
}

// Note 77 has no ICMS line and still gets one record 50, because its number was made unusable.
// Note 78 has no registration and is written as "ISENTO" in the records 50, 51 and 53.
TEST_F(ArquivoSintegraTest, InutilisedAndUnregisteredNotesAndTheOtherInvoiceRecords) {
    const INF inutilizada = Nota(77);
    inutilizada->SetInscEstadual(QString());
    inutilizada->SetCNPJ(QString());
    inutilizada->SetSituacao(nfInutilizado);
    const INF isenta = Nota(78);
    isenta->SetInscEstadual(QString());
    Icms(isenta, 5102, 10, 18);
    const INFIPI ipi = isenta->NFIPI()->New();
    ipi->SetCFOP(5102);
    ipi->SetValor(C(10));
    ipi->SetValorIPI(C(1));
    const INFST st = isenta->NFST()->New();
    st->SetCFOP(5405);
    st->SetBaseCalcICMSST(C(12));
    st->SetICMSRetido(C(2.16));
    // The guide is entered with lower-case states and a number with leading zeros. Record 55 must
    // show the states in capitals and keep the zeros, so the number is handled as text.
    const IGNRE g = s_->GNRE()->New();
    g->SetDataPagamento(QDate(2026, 12, 9));
    g->SetVencimento(QDate(2026, 12, 9));
    g->SetUFContribuinte(QStringLiteral("sp"));
    g->SetUFFavorecido(QStringLiteral("rj"));
    g->SetBanco(1);
    g->SetAgencia(1234);
    g->SetNumeroGNRE(QStringLiteral("000123"));
    g->SetValor(C(2.16));
    g->SetMesRef(12);
    g->SetAnoRef(2026);
    g->SetNumConvenio(QStringLiteral("ICMS 81/93"));
    const QStringList linhas = Gerar();
    EXPECT_EQ(S(Tipos(linhas).join(QLatin1Char(' '))), "10 11 50 50 51 53 55 90");
    // The inutilised note: no number, date or document findings; 14 blanks, CFOP 1000, "4".
    EXPECT_EQ(S(linhas[2].mid(16, 14)), std::string(14, ' '));
    EXPECT_EQ(S(linhas[2].mid(51, 5)), "1000T");
    // Five amounts of 13 digits and a rate of four digits, 69 columns of zeros that end just
    // before the situation in the last column.
    EXPECT_EQ(S(linhas[2].mid(56, 69)), S(Z(65) + "0000"));
    EXPECT_EQ(S(linhas[2].right(1)), "4");
    EXPECT_EQ(S(linhas[3].mid(16, 14)), "ISENTO        ");
    // Record 51 has no model field: the series follows the state directly, while record 53 below
    // carries "55" between them.
    EXPECT_EQ(S(linhas[4]), S(QStringLiteral("51") + "12345678000195" + "ISENTO        " +
                              "20261210" + "SP" + "1  " + "000078" + "5102" + "0000000001000" +
                              "0000000000100" + Z(13) + Z(13) + B(20) + "N"));
    EXPECT_EQ(S(linhas[5]), S(QStringLiteral("53") + "12345678000195" + "ISENTO        " +
                              "20261210" + "SP" + "55" + "1  " + "000078" + "5405" + "T" +
                              "0000000001200" + "0000000000216" + Z(13) + "N" + B(30)));
    EXPECT_EQ(S(linhas[6]), S(QStringLiteral("55") + "11222333000181" + "110042490114  " +
                              "20261209" + "SP" + "RJ" + "001" + "1234" + "000123" + B(14) +
                              "0000000000216" + "20261209" + "12" + "2026" + "ICMS 81/93" + B(20)));
    EXPECT_TRUE(erros_.isEmpty()) << S(erros_.join(QLatin1Char('\n')));
    ConferirTotais(linhas);
}

// The informant is in SP and the note in RJ, so a CFOP starting with 5 contradicts the state. The
// findings follow the ICMS lines and then the item, and the records are written in spite of them.
TEST_F(ArquivoSintegraTest, NoteFindingsNameTheNoteAndOtherModelsAreSkipped) {
    const INF fora = Nota(5, "RJ");
    Icms(fora, 5102, 10, 18);  // a CFOP of 5 on a note of another state
    Icms(fora, 3102, 10, 18);  // imports: the state must be "EX"
    const INFItem item = fora->NFItem()->New();
    item->SetCFOP(5102);
    item->SetNumItem(901);
    const INF outroModelo = Nota(6);
    outroModelo->SetModelo(65);  // not an invoice of this group: no record, no finding
    outroModelo->SetUF(QStringLiteral("XX"));
    const QStringList linhas = Gerar();
    EXPECT_EQ(S(erros_.join(QLatin1Char('\n'))),
              "NF: Nota Fiscal 000005 de 10/12/2026, para CFOP's começados em \"1\" ou \"5\" a UF "
              "deve ser igual ao do Informante!\n"
              "NF: Nota Fiscal 000005 de 10/12/2026, para CFOP's começados em \"3\" ou \"7\" a UF "
              "deve ser \"EX\"!\n"
              "NFItem: Nota Fiscal 000005 de 10/12/2026, Número do Item inválido");
    EXPECT_EQ(S(Tipos(linhas).join(QLatin1Char(' '))), "10 11 50 50 54 90");
    EXPECT_EQ(S(linhas[4].mid(34, 3)), "901");  // written as given
}

// The entries are left almost empty on purpose of counting: the findings are not examined, just
// which types appear and how often. An empty guide is enough for a record 55 because the model
// also has a note.
TEST_F(ArquivoSintegraTest, TheTotalsCountEveryTypeWrittenNinePairsToALine) {
    const INF n = Nota(1);
    Icms(n, 5102, 10, 18);
    n->NFIPI()->New()->SetCFOP(5102);
    n->NFST()->New()->SetCFOP(5102);
    n->NFItem()->New()->SetCFOP(5102);
    n->NFItem()->First()->SetNumItem(1);
    s_->GNRE()->New();
    const QStringList linhas = Gerar();
    ConferirTotais(linhas);
    ASSERT_EQ(S(Tipos(linhas).join(QLatin1Char(' '))), "10 11 50 51 53 54 55 90");
    EXPECT_EQ(S(linhas.last().mid(30, 90).trimmed()),
              "50000000015100000001530000000154000000015500000001"
              "9900000008");
    EXPECT_EQ(S(linhas.last().right(6)), "     1");

    // Eight types fill positions 31-120 with the "99" pair; nine take two lines.
    QHash<QString, int> contagem{{"10", 1}, {"11", 1}, {"50", 3}, {"51", 1}, {"53", 1},
                                 {"54", 4}, {"55", 1}, {"60", 5}, {"61", 2}, {"70", 1}};
    QStringList oito = MontarRegistros90(*s_->Empresa(), contagem);
    ASSERT_EQ(oito.size(), 1);
    EXPECT_EQ(S(oito[0].mid(30, 90)),
              "500000000351000000015300000001540000000455000000016000000005610000000270000000"
              "01"
              "9900000021");
    EXPECT_EQ(S(oito[0].right(6)), "     1");
    // The ninth type takes the place of the "99" pair, which moves to a second line. The total
    // becomes 26 records plus two 90 lines, 28.
    contagem.insert(QStringLiteral("75"), 6);
    const QStringList nove = MontarRegistros90(*s_->Empresa(), contagem);
    ASSERT_EQ(nove.size(), 2);
    EXPECT_EQ(S(nove[0].mid(110, 10)), "7500000006");
    EXPECT_EQ(S(nove[1].mid(30, 90)), "9900000028" + std::string(80, ' '));
    // Both lines end with the number of 90 lines, not with their own position.
    EXPECT_EQ(S(nove[0].right(6)), "     2");
    EXPECT_EQ(S(nove[1].right(6)), "     2");
}

// Uses a made-up layout so that the amount field can be tested alone. Its 113 blanks and 13 digits
// make up the 126 characters that the builder demands.
TEST_F(ArquivoSintegraTest, AmountsTruncateAndNegativesKeepTheirSignInsideTheZeros) {
    const TLeiauteSintegra valor{
        QStringLiteral("XX"),
        {{1, 113, TTipoCampoSintegra::Brancos}, {114, 13, TTipoCampoSintegra::Valor, 2}}};
    // The amount is the second and last field, so the 13 characters on the right are exactly its
    // text.
    const auto campo = [&](Currency v) {
        return S(MontarRegistroSintegra(valor, {QVariant(), QVariant::fromValue(v)}).right(13));
    };
    // The third decimal is cut off: 0.009 becomes zero and 1.999 becomes 199, where rounding would
    // give 1 and 200.
    EXPECT_EQ(campo(C(0.009)), "0000000000000");
    EXPECT_EQ(campo(C(1.999)), "0000000000199");
    // The zeros fill the field in front of the sign, so the minus stands next to the digits
    // instead of in the first column.
    EXPECT_EQ(campo(C(-1.23)), "000000000-123");
    // A record of another length is refused before it is written.
    const TLeiauteSintegra curto{QStringLiteral("YY"), {{1, 10, TTipoCampoSintegra::Brancos}}};
    EXPECT_THROW(MontarRegistroSintegra(curto, {}), ESintegraException);
}

// Three ways to fail: a blank path, a missing folder and a model that stops the generation
// halfway. The older file must survive with its content unchanged.
TEST_F(ArquivoSintegraTest, AFolderThatCannotBeWrittenLeavesTheOlderFile) {
    EXPECT_THROW(s_->GerarArquivo(QStringLiteral("  ")), ESintegraException);
    {
        // The inner block closes the file, so its content is on disk and no open handle of the
        // test disturbs the later generation.
        QFile antigo(Caminho());
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("ANTERIOR\r\n");
    }
    // A folder that does not exist is a failure of the file system like a file held open.
    try {
        s_->GerarArquivo(pasta_.filePath(QStringLiteral("nao-existe/SINTEGRA.TXT")));
        ADD_FAILURE() << "the file was written into a missing folder";
    } catch (const ESintegraException& e) {
        EXPECT_EQ(S(e.Mensagem()),
                  "Não foi possível gravar o arquivo, ele já se encontra aberto por outro "
                  "aplicativo.");
    }
    // A situation outside its table ends the generation with its message; no new file.
    Nota(1)->SetSituacao(static_cast<TSituacao>(9));
    try {
        s_->GerarArquivo(Caminho());
        ADD_FAILURE();
    } catch (const ESintegraException& e) {
        EXPECT_EQ(S(e.Mensagem()), "Situação desconhecida.");
    }
    // The old bytes show that nothing was replaced, and the count of one file shows that the
    // failed attempt left no partial or temporary file beside it.
    QFile antigo(Caminho());
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), QByteArray("ANTERIOR\r\n"));
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files).size(), 1);
}

// One reduction goes through the whole group 60: a master line, four analytic lines, a daily
// total, an item and a monthly summary. No product is registered, so the same finding appears
// three times, once for each of the last three groups.
TEST_F(ArquivoSintegraTest, TheFiscalPrinterGroup) {
    const ICFReducao z = s_->CFReducao()->New();
    z->SetDataEmissao(QDate(2026, 12, 28));
    z->SetNumSerieEquip(QStringLiteral("BE091010100011234567"));
    z->SetNumSequencial(1);
    z->SetModDocFiscal(modECF);
    z->SetCOOInicial(1001);
    z->SetCOOFinal(1050);
    z->SetContReducaoZ(345);
    z->SetContReinicioOper(2);
    z->SetValorST(C(10));
    z->SetValorCancelamentos(C(2.5));
    z->SetValorDescontos(C(-1));  // negative: no line, no finding
    z->CFICMS()->New()->SetSitTributaria(C(17));
    z->CFICMS()->Last()->SetValorAcumulado(C(100));
    z->CFICMS()->New()->SetSitTributaria(C(7));
    z->CFICMS()->Last()->SetValorAcumulado(C(20));
    z->SetVendaBruta(C(131.51));  // 0.01 above the analytic totals
    z->SetGTFinal(C(5000));
    const ICFResumoDia r = z->CFResumoDia()->New();
    r->SetCodProduto(QStringLiteral("789"));
    r->SetQuantAcumulada(3);
    r->SetValorAcumulado(C(30));
    r->SetBaseCalcICMS(C(30));
    r->SetSitTributaria(QStringLiteral("1700"));
    // The tax amount is left unset for the daily total, the item and the month; the record builder
    // reads what the entries give for it.
    const ICFItem i = z->CFItem()->New();
    i->SetCOOCupom(1002);
    i->SetNumItem(1);
    i->SetCodProduto(QStringLiteral("789"));
    i->SetQuantidade(1);
    i->SetValorUnitario(C(10));
    i->SetBaseICMS(C(10));
    i->SetSitTributaria(QStringLiteral("1700"));
    const ICFResumoMes m = s_->CFResumoMes()->New();
    m->SetMes(12);
    m->SetANo(2026);
    m->SetCodProduto(QStringLiteral("789"));
    m->SetQuantidade(1.2345);
    m->SetValorAcumProduto(C(30));
    m->SetSitTributaria(QStringLiteral("F"));
    const QStringList linhas = Gerar();
    QStringList subtipos, totalizadores;
    for (const QString& l : linhas) {
        // Records 60 are told apart by their third character, so they keep three; the others keep
        // two.
        subtipos << (l.startsWith(QStringLiteral("60")) ? l.left(3) : l.left(2));
        if (l.startsWith(QStringLiteral("60A"))) {
            totalizadores << l.mid(31, 4);
        }
    }
    EXPECT_EQ(S(subtipos.join(QLatin1Char(' '))), "10 11 60M 60A 60A 60A 60A 60D 60I 60R 90");
    // The special totals come first, in the order of their table, and the rates after them in the
    // order they were added. The column is four wide, so "F" is followed by three blanks.
    EXPECT_EQ(S(totalizadores.join(QLatin1Char(','))), "F   ,CANC,1700,0700");
    EXPECT_EQ(S(erros_.join(QLatin1Char('\n'))),
              "CFICMS: ECF: 001 Emissão: 28/12/2026 - A soma dos analíticos difere do valor "
              "informado no registro mestre!\n"
              "Produto: Nenhum Produto foi assinalado!\n"
              "Produto: Nenhum Produto foi assinalado!\n"
              "Produto: Nenhum Produto foi assinalado!");
    EXPECT_EQ(S(linhas[2]), S(QStringLiteral("60M") + "20261228" + "BE091010100011234567" + "001" +
                              "2D" + "001001" + "001050" + "000345" + "002" + "0000000000013151" +
                              "0000000000500000" + B(37)));
    EXPECT_EQ(S(linhas[5]), S(QStringLiteral("60A") + "20261228" + "BE091010100011234567" + "1700" +
                              "000000010000" + B(79)));
    // The line from the product code on. The last amount, 5.10, is 17 per cent of the base of 30.
    EXPECT_EQ(S(linhas[7].mid(31)),
              S(QStringLiteral("789") + B(11) + "0000000003000" + "0000000000003000" +
                "0000000000003000" + "1700" + "0000000000510" + B(19)));
    // Month, year and product code, then the quantity 1.2345 cut to three decimals.
    EXPECT_EQ(S(linhas[9].mid(3, 33)), "122026789           0000000001234");
    ConferirTotais(linhas);
    // Eight lines of type 60, whatever their third character, and eleven lines in the file.
    EXPECT_EQ(S(linhas.last().mid(30, 20)), "60000000089900000011");
}

// Moves the period to March 2024, still before the fixed clock of the fixture. The note covers the
// numbers 1 to 40 in one line, and its tax of 72.00 comes from the base of 400 at 18 per cent
// without being set.
TEST_F(ArquivoSintegraTest, ConsumerNotesAndTheirMonthlySummaries) {
    s_->SetDataInicial(QDate(2024, 3, 1));
    s_->SetDataFinal(QDate(2024, 3, 31));
    const INFC n = s_->NFC()->New();
    n->SetDataEmissao(QDate(2024, 3, 5));
    n->SetModeloDoc(2);
    n->SetSerie(QStringLiteral("d"));
    n->SetNumInicial(1);
    n->SetNumFinal(40);
    n->SetValorTotal(C(400));
    n->SetBaseICMS(C(400));
    n->SetAliquota(C(18));
    const INFCResumoMes marco = s_->NFCResumoMes()->New();
    marco->SetMes(3);
    marco->SetAno(2024);
    marco->SetCodProduto(QStringLiteral("789"));
    marco->SetQuantidade(1.2345);
    marco->SetValorBrutoProduto(C(10));
    marco->SetBaseCalcICMS(C(10));
    marco->SetAliquota(C(18));
    // Receives the values of the March entry and then differs just in its year, so both of its
    // findings come from that change.
    const INFCResumoMes antigo = s_->NFCResumoMes()->New();
    *antigo = *marco;
    antigo->SetAno(2002);
    const QStringList linhas = Gerar();
    EXPECT_EQ(S(Tipos(linhas).join(QLatin1Char(' '))), "10 11 61 61 61 90");
    EXPECT_EQ(S(linhas[2]), S(QStringLiteral("61") + B(28) + "20240305" + "02" + "D  " + "  " +
                              "000001" + "000040" + "0000000040000" + "0000000040000" +
                              "000000007200" + Z(13) + Z(13) + "1800" + " "));
    EXPECT_EQ(S(linhas[3]),
              S(QStringLiteral("61R") + "03" + "2024" + "789" + B(11) + "0000000001234" +
                "0000000000001000" + "0000000000001000" + "1800" + B(54)));
    EXPECT_EQ(S(erros_.join(QLatin1Char('\n'))),
              "NFCResumoMes: Mês/Ano \"03/2002\" fora do período informado \"01/03/2024 à "
              "31/03/2024\"!\nNFCResumoMes: Ano Informado inválido!");
    ConferirTotais(linhas);
    // A month that forms no date ends the generation with its message.
    antigo->SetMes(13);
    // An exception and not another finding, because a period check is impossible without a date.
    EXPECT_THROW(s_->GerarArquivo(Caminho()), ESintegraException);
}

// The summary has a month but no year. Reaching it would throw, since year 0 forms no date, so a
// normal file also proves that the summaries were not visited.
TEST_F(ArquivoSintegraTest, MonthlySummariesWithoutReductionsAreNotWritten) {
    s_->CFResumoMes()->New()->SetMes(12);
    s_->GNRE()->New();  // guides without notes: no record 55 either
    const QStringList linhas = Gerar();
    EXPECT_EQ(S(Tipos(linhas).join(QLatin1Char(' '))), "10 11 90");
}

// Two ICMS lines of the first document and one of the second give three records 70. Record 71 is
// written just for the one that names the CNPJ of its cargo note.
TEST_F(ArquivoSintegraTest, TransportDocumentsAndTheirCargoNotes) {
    const INF cte = Nota(321);
    cte->SetModelo(57);
    cte->SetSubSerie(QString());
    Icms(cte, 5353, 350, 12);
    Icms(cte, 5353, 50, 12);
    cte->SetModFrete(mdfFOB);
    cte->SetCargaNFCNPJ(QStringLiteral("11.222.333/0001-81"));
    cte->SetCargaNFData(QDate(2026, 12, 9));
    cte->SetCargaNFUF(QStringLiteral("sp"));
    cte->SetCargaNFModelo(55);
    cte->SetCargaNFSerie(QStringLiteral("1"));
    cte->SetCargaNFNumero(4567);
    cte->SetCargaNFVlrTotal(C(1000));
    const INF semCarga = Nota(322);
    semCarga->SetModelo(57);
    semCarga->SetUF(QString());  // no UF: record 70 does not report it
    Icms(semCarga, 5353, 10, 12);
    const QStringList linhas = Gerar();
    EXPECT_EQ(S(Tipos(linhas).join(QLatin1Char(' '))), "10 11 70 70 70 71 90");
    EXPECT_TRUE(erros_.isEmpty()) << S(erros_.join(QLatin1Char('\n')));
    // Widths differ inside this record: the total has 13 digits and the base and tax 14. The
    // series takes one column, and mdfFOB is written as "2".
    EXPECT_EQ(S(linhas[2]),
              S(QStringLiteral("70") + "12345678000195" + "123456789012  " + "20261210" + "SP" +
                "57" + "1" + "  " + "000321" + "5353" + "0000000035000" + "00000000035000" +
                "00000000004200" + Z(14) + Z(14) + "2" + "N"));
    // The first half repeats the transport document, the second describes the cargo note, whose
    // state was entered in lower case and comes out in capitals.
    EXPECT_EQ(S(linhas[5]),
              S(QStringLiteral("71") + "12345678000195" + "123456789012  " + "20261210" + "SP" +
                "57" + "1" + "  " + "000321" + "SP" + "11222333000181" + B(14) + "20261209" + "55" +
                "1  " + "004567" + "00000000100000" + B(12)));
    ConferirTotais(linhas);
    // With a cargo note, the missing UF is reported by record 71.
    semCarga->SetCargaNFCNPJ(QStringLiteral("11222333000181"));
    semCarga->SetCargaNFData(QDate(2026, 12, 9));
    semCarga->SetCargaNFUF(QStringLiteral("SP"));
    // The findings outlive a generation, so they are emptied to leave just those of the second
    // run.
    erros_.clear();
    Gerar();
    EXPECT_EQ(S(erros_.join(QLatin1Char('\n'))),
              "CT 71: UF \"\" inválida no conhecimento \"000322\"");
}

// Covers records 74 to 77, including cases where the writer changes what was given: identification
// blanked for own stock, a description cut to its width and amounts truncated.
TEST_F(ArquivoSintegraTest, InventoryProductsAndTelecommunicationNotes) {
    const IInventario proprio = s_->Inventario()->New();
    proprio->SetTipoPosse(tpo1);
    proprio->SetCNPJ(QStringLiteral("11222333000181"));
    proprio->SetInscEstadual(QStringLiteral("110042490114"));
    proprio->SetUF(QStringLiteral("SP"));
    proprio->SetDataInventario(QDate(2026, 12, 31));
    proprio->SetCodProduto(QStringLiteral("789"));
    proprio->SetQuantidade(2.5);
    proprio->SetValorTotal(C(25));
    // Takes the values of the first entry before the generation, which later clears the
    // registration of that first entry.
    const IInventario terceiro = s_->Inventario()->New();
    *terceiro = *proprio;
    terceiro->SetTipoPosse(tpo2);
    terceiro->SetCNPJ(QString());
    const IProduto p = s_->Produto()->New();
    p->SetCodProduto(QStringLiteral("789"));
    p->SetCodNCM(QStringLiteral("10063021"));
    // Seven characters longer than the field, so the record must show 53 of the 60.
    p->SetDescricao(QString(60, QLatin1Char('A')));
    p->SetUnidade(QStringLiteral("UN"));
    p->SetAliquotaICMS(C(18));
    p->SetValidadeInicial(QDate(2026, 12, 1));
    p->SetValidadeFinal(QDate(2027, 1, 31));  // beyond the period
    // Makes the IPI rate compulsory for products. The product has none, which causes the last of
    // the three findings.
    s_->Empresa()->SetContribuinteIPI(true);
    const INFTelecomunicacao t = s_->NFTelecomunicao()->New();
    t->SetCnpj(QStringLiteral("12345678000195"));
    t->SetModelo(QStringLiteral("22"));
    t->SetSerie(QStringLiteral("U"));
    t->SetNumero(12);
    t->SetCfop(5307);
    t->SetTipoReceita(recPropria);
    t->SetDtEmissaoRecebimento(QDate(2026, 12, 5));
    t->SetUf(QStringLiteral("SP"));
    // Given as a double with three decimals; records 76 and 77 both cut it to 10.00.
    t->SetVlrTotal(10.005);
    t->SetAliquotaICMS(25);
    const INFTelecomunicacaoItem item = t->Itens()->New();
    item->SetNumItem(1);
    item->SetCodigoServico(QStringLiteral("0101"));
    item->SetQuantidade(1);
    item->SetVlrServico(10.005);
    item->SetAliquotaICMS(25);
    item->SetNumTerminal(1234);
    const QStringList linhas = Gerar();
    EXPECT_EQ(S(Tipos(linhas).join(QLatin1Char(' '))), "10 11 74 74 75 76 77 90");
    // Possession type 1 is written with a CNPJ of zeros and a blank registration although both
    // were filled in, and this raises no finding. Type 2 with an empty CNPJ also gets zeros, but
    // is reported.
    EXPECT_EQ(S(linhas[2].mid(50, 31)), S(QStringLiteral("1") + Z(14) + B(14) + "SP"));
    EXPECT_EQ(S(linhas[3].mid(50, 15)), S(QStringLiteral("2") + Z(14)));
    EXPECT_EQ(S(proprio->InscEstadual()), "");  // the model keeps what the writer set
    EXPECT_EQ(S(linhas[4]),
              S(QStringLiteral("75") + "20261201" + "20270131" + "789" + B(11) + "10063021" +
                QString(53, QLatin1Char('A')) + "UN    " + "00000" + "1800" + "00000" + Z(13)));
    EXPECT_EQ(S(linhas[5].mid(61, 13)), "0000000001000");
    EXPECT_EQ(S(linhas[6].mid(64, 12)), "000000001000");
    EXPECT_EQ(S(linhas[6].right(10)), "0000001234");
    EXPECT_EQ(S(erros_.join(QLatin1Char('\n'))),
              "Inventario: CNPJ \"\" digitado inválido!\n"
              "Produto 789: Data \"31/01/2027\" não corresponde ao período informado "
              "\"01/12/2026 à 31/12/2026\"!\n"
              "Produto 789: Alíquota do IPI e obrigatória para empresas Contribuintes do IPI ");
    ConferirTotais(linhas);
}

// Has at least one entry of every kind, mostly unfilled, because the order of the groups is what
// matters. Findings are expected and not examined.
TEST_F(ArquivoSintegraTest, AModelWithEveryRecordKindWritesTheGroupsInTheFilesOrder) {
    Icms(Nota(1), 5102, 10, 18);
    const INF cte = Nota(2);
    cte->SetModelo(57);
    Icms(cte, 5353, 10, 12);
    cte->SetCargaNFCNPJ(QStringLiteral("11222333000181"));
    s_->GNRE()->New();
    const ICFReducao z = s_->CFReducao()->New();
    z->CFICMS()->New();
    z->CFResumoDia()->New();
    z->CFItem()->New();
    // The two monthly summaries need a real month and year even here; without them no date can be
    // formed and the generation would end with an exception.
    const ICFResumoMes m = s_->CFResumoMes()->New();
    m->SetMes(12);
    m->SetANo(2026);
    s_->NFC()->New();
    const INFCResumoMes nm = s_->NFCResumoMes()->New();
    nm->SetMes(12);
    nm->SetAno(2026);
    s_->Inventario()->New();
    s_->Produto()->New();
    s_->NFTelecomunicao()->New()->Itens()->New();
    const QStringList linhas = Gerar();
    QStringList tipos;
    for (const QString& l : linhas) {
        // The third character separates the kinds of 60 and 61R. Other types keep two characters,
        // since their third already belongs to the next field.
        tipos << (l.startsWith(QStringLiteral("60")) || l.startsWith(QStringLiteral("61R"))
                      ? l.left(3).trimmed()
                      : l.left(2));
    }
    // Ten types have a pair, from 50 to 77, and the total is the eleventh. Nine fit in a line,
    // hence the two records 90 at the end.
    EXPECT_EQ(S(tipos.join(QLatin1Char(' '))),
              "10 11 50 55 60M 60A 60D 60I 60R 61 61R 70 71 74 75 76 77 90 90");
    ConferirTotais(linhas);
}

}  // namespace
}  // namespace tools::sintegra
