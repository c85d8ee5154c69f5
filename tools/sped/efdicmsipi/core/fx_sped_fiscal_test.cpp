/*
 * Tests the generator end to end: each case fills the blocks of a component, generates into a
 * temporary folder and examines the resulting bytes. The fixture supplies a minimal taxpayer and
 * period, optional data for block 0, and readers for the 9900 entries and the folder. Many cases
 * pass the file to a layout checker and compare the entries with an exact ordered list, so a
 * missing, extra or misplaced type fails. Others cover period limits, settings, events, writing
 * block C in parts, and failures that must leave an older file as it was.
 */
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/efdicmsipi/testing/blocos_ghk_teste.h"
#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/leiaute_efd.h"
#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped::efd {
namespace {

using platform::base::DateToTDateTime;
using tools::sped::testing::CamposDaLinha;
using tools::sped::testing::LeiauteSped;
using tools::sped::testing::LinhasDoArquivo;
using tools::sped::testing::VerificarArquivoSped;

TDateTime D(int a, int m, int d) {
    return DateToTDateTime(QDate(a, m, d));
}

const LeiauteSped& LeiauteEfd() {
    return tools::sped::testing::LeiauteEfdIcmsIpi();
}

// Returns a marker text when the file cannot be opened, so a missing file is distinguishable from
// an empty one in a failed comparison.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The test framework builds a new fixture for each test, so every test starts with its own empty
// folder.
class FxSpedFiscalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion, because no test here makes sense without the folder.
        ASSERT_TRUE(dir.isValid());
        arquivo = dir.filePath(QStringLiteral("SPEDFISCAL.txt"));
    }
    // The generation run's calls: the chosen file, the period and the taxpayer.
    void Prepara(TFxSPEDFiscal& fx, TDateTime ini, TDateTime fin) {
        // The folder is given twice, here and inside the full name on the next line.
        fx.SetPath(dir.path());
        fx.SetArquivo(arquivo);
        fx.SetDT_INI(ini);
        fx.SetDT_FIN(fin);
        TRegistro0000& r = *fx.Bloco_0().Registro0000New();
        // The layout version follows the start date, so a test chooses a version simply by
        // choosing its year.
        r.COD_VER = VersaoLeiauteDoPeriodo(ini);
        r.NOME = "EMPRESA";
        r.CNPJ = "11222333000181";
        r.UF = "SP";
        r.IE = "110042490114";
        r.COD_MUN = 3550308;
        // Not industrial, so no 0002 is expected unless a test changes it.
        r.IND_ATIV = atOutros;
    }
    // Fills block 0 with one record of a few common types. With 0000 and 0990 this makes 8 lines.
    // Item "1" is the product code that the records of block C refer to in later tests.
    void ComDadosBloco0(TFxSPEDFiscal& fx) {
        TBloco_0& b = fx.Bloco_0();
        b.Registro0001New()->IND_MOV = imComDados;
        b.Registro0005New()->CEP = "01310100";
        b.Registro0100New()->NOME = "CONTADOR";
        // The second call returns to the same accountant record: the file has a single 0100 line.
        b.Registro0100New()->COD_MUN = 3550308;
        TRegistro0150& p = *b.Registro0150New();
        p.COD_PART = "P1";
        p.NOME = "FORNECEDOR";
        p.COD_PAIS = "1058";
        p.COD_MUN = 3550308;
        p.ENDERECO = "RUA";
        b.Registro0190New()->UNID = "UN";
        b.Registro0200New()->COD_ITEM = "1";
    }
    // Turns the 9900 lines into "type=count" texts in file order, so "|9900|C001|1|" becomes
    // "C001=1". Tests cut a slice from this list and compare it, which checks presence, count and
    // order together.
    QStringList Entradas9900(const QByteArray& bytes) {
        QStringList e;
        for (const QString& l : LinhasDoArquivo(bytes)) {
            if (l.startsWith("|9900|")) {
                // Field 0 is the record type 9900 itself, field 1 the listed type and field 2 its
                // count.
                QStringList c = CamposDaLinha(l);
                e << c[1] + "=" + c[2];
            }
        }
        return e;
    }
    QStringList Pasta() const {
        // Hidden and system files are included so that a leftover temporary file cannot go
        // unnoticed.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QTemporaryDir dir;
    QString arquivo;
};

// Fixes the exact bytes of a file in which no block has data. The counts follow from the text:
// block 0 has 3 lines, eight blocks have 2 each, and there are 23 lines of 9900, so 9990 says 26
// and 9999 says 45.
TEST_F(FxSpedFiscalTest, ArquivoSemDadosDeReferencia) {
    TFxSPEDFiscal fx;
    Prepara(fx, D(2023, 1, 1), D(2023, 1, 31));
    fx.SaveFileTXT();
    const QByteArray esperado =
        "|0000|017|0|01012023|31012023|EMPRESA|11222333000181||SP|110042490114|3550308|||A|1|\r\n"
        "|0001|1|\r\n|0990|3|\r\n|B001|1|\r\n|B990|2|\r\n|C001|1|\r\n|C990|2|\r\n"
        "|D001|1|\r\n|D990|2|\r\n|E001|1|\r\n|E990|2|\r\n|G001|1|\r\n|G990|2|\r\n"
        "|H001|1|\r\n|H990|2|\r\n|K001|1|\r\n|K990|2|\r\n|1001|1|\r\n|1990|2|\r\n"
        "|9001|0|\r\n"
        "|9900|0000|1|\r\n|9900|0001|1|\r\n|9900|0990|1|\r\n|9900|B001|1|\r\n|9900|B990|1|\r\n"
        "|9900|C001|1|\r\n|9900|C990|1|\r\n|9900|D001|1|\r\n|9900|D990|1|\r\n"
        "|9900|E001|1|\r\n|9900|E990|1|\r\n|9900|G001|1|\r\n|9900|G990|1|\r\n"
        "|9900|H001|1|\r\n|9900|H990|1|\r\n|9900|K001|1|\r\n|9900|K990|1|\r\n"
        "|9900|1001|1|\r\n|9900|1990|1|\r\n|9900|9001|1|\r\n|9900|9900|23|\r\n"
        "|9900|9990|1|\r\n|9900|9999|1|\r\n|9990|26|\r\n|9999|45|\r\n";
    QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(bytes, esperado);
    EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
    // The temporary file must be gone and only the chosen name left.
    EXPECT_EQ(Pasta(), QStringList{"SPEDFISCAL.txt"});
    // After a successful run the text buffer is empty and the generation is closed, ready for
    // another.
    EXPECT_TRUE(fx.Conteudo().isEmpty());
    EXPECT_FALSE(fx.Inicializado());
}

// Checks both sides of the dates at which blocks come into use: G from 01/2011, K from 01/2016, B
// from 01/2019 and record 0002 from 01/2020. The line and its 9900 entry are tested together for
// B, G and 0002, so neither can appear alone.
TEST_F(FxSpedFiscalTest, BlocosPorPeriodo) {
    struct Caso {
        int ano, mes;
        bool b, g, k, zero2;
    } casos[] = {
        {2010, 12, false, false, false, false}, {2011, 1, false, true, false, false},
        {2015, 6, false, true, false, false},   {2016, 1, false, true, true, false},
        {2018, 12, false, true, true, false},   {2019, 1, true, true, true, false},
        {2020, 1, true, true, true, true},
    };
    for (const auto& c : casos) {
        TFxSPEDFiscal fx;
        QDate ini(c.ano, c.mes, 1);
        // Going one month on and one day back gives the last day of the month, whatever its
        // length.
        Prepara(fx, DateToTDateTime(ini), DateToTDateTime(ini.addMonths(1).addDays(-1)));
        // Set in every case, so that the date alone decides whether 0002 is written.
        fx.Bloco_0().Registro0000().IND_ATIV = atIndustrial;
        fx.Bloco_0().Registro0002New()->CLAS_ESTAB_IND = "00";
        fx.SaveFileTXT();
        // All cases use the same path, so each run replaces the file of the previous one before it
        // is read.
        QByteArray bytes = Ler(arquivo);
        SCOPED_TRACE(ini.toString("MM/yyyy").toStdString());
        EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
        QStringList e = Entradas9900(bytes);
        EXPECT_EQ(bytes.contains("|B001|1|\r\n|B990|2|"), c.b);
        EXPECT_EQ(e.contains("B001=1"), c.b);
        EXPECT_EQ(bytes.contains("|G001|1|\r\n|G990|2|"), c.g);
        EXPECT_EQ(e.contains("G990=1"), c.g);
        EXPECT_EQ(bytes.contains("|K001|1|\r\n|K990|2|"), c.k);
        EXPECT_EQ(bytes.contains("|0002|00|"), c.zero2);
        EXPECT_EQ(e.contains("0002=1"), c.zero2);
    }
}

// Marks block E as having data but adds no records. Both entries must then appear with 0, although
// only E001 and E990 are in the file.
TEST_F(FxSpedFiscalTest, BlocoEComDadosListaE100EE110) {
    TFxSPEDFiscal fx;
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    fx.Bloco_E().RegistroE001New()->IND_MOV = imComDados;
    fx.SaveFileTXT();
    QByteArray bytes = Ler(arquivo);
    QStringList e = Entradas9900(bytes);
    int i = static_cast<int>(e.indexOf("E001=1"));
    ASSERT_GE(i, 0);
    // Four entries are compared, so an extra type between E001 and E990 would show up.
    EXPECT_EQ(e.mid(i, 4), (QStringList{"E001=1", "E100=0", "E110=0", "E990=1"}));
    EXPECT_TRUE(bytes.contains("|E001|0|\r\n|E990|2|"));
    EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
}

// Blocks B and E with one record of every type: the file passes the checker and block 9
// lists what each block wrote; outside "DF" block B keeps only B001 and B990.
TEST_F(FxSpedFiscalTest, BlocosBEEComRegistrosPassamNoVerificador) {
    // The same records are filled for both states, so the difference in block B comes from the
    // state in 0000 alone.
    for (const char* uf : {"DF", "SP"}) {
        SCOPED_TRACE(uf);
        TFxSPEDFiscal fx;
        Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
        // Set after Prepara, which puts "SP" in this field.
        fx.Bloco_0().Registro0000().UF = uf;
        DocumentosB(fx.Bloco_B());
        ApuracaoB(fx.Bloco_B());
        ArvoreE(fx.Bloco_E());
        fx.SaveFileTXT();
        QByteArray bytes = Ler(arquivo);
        EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
        QStringList e = Entradas9900(bytes);
        QStringList b{"B001=1"};
        if (QLatin1String(uf) == QLatin1String("DF")) {
            b << "B020=1"
              << "B025=2"
              << "B030=1"
              << "B035=1"
              << "B350=1"
              << "B420=1"
              << "B440=1"
              << "B460=1"
              << "B470=1"
              << "B500=1"
              << "B510=1";
        }
        b << "B990=1";
        int i = static_cast<int>(e.indexOf("B001=1"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(e.mid(i, b.size()), b);
        // For "DF" there are 10 types written once and B025 written twice, which is 12 lines, plus
        // B001 and B990. For "SP" only those last two remain.
        EXPECT_TRUE(LinhasDoArquivo(bytes).contains(
            QLatin1String(uf) == QLatin1String("DF") ? "|B990|14|" : "|B990|2|"));
        QStringList esperadasE{"E001=1"};
        for (const char* codigo :
             {"E100", "E110", "E111", "E112", "E113", "E115", "E116", "E200",
              "E210", "E220", "E230", "E240", "E250", "E300", "E310", "E311",
              "E312", "E313", "E316", "E500", "E510", "E520", "E530", "E531"}) {
            // The sample tree holds two E510 records and one of each other type.
            esperadasE << QString::fromLatin1(codigo) +
                              (QLatin1String(codigo) == QLatin1String("E510") ? "=2" : "=1");
        }
        esperadasE << "E990=1";
        i = static_cast<int>(e.indexOf("E001=1"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(e.mid(i, esperadasE.size()), esperadasE);
        // 24 types with E510 counted twice give 25 lines, plus E001 and E990.
        EXPECT_TRUE(LinhasDoArquivo(bytes).contains("|E990|27|"));
    }
}

// Block D with one record of every transport and passenger transport type, and a void
// document, before and from 2018: the file passes the checker and block 9 lists every type
// in record order.
TEST_F(FxSpedFiscalTest, BlocoDPassaNoVerificador) {
    // The first period ends in December 2017 and the second lies well after the change of 2018, so
    // both layouts of the block are exercised.
    for (TDateTime ini : {D(2017, 12, 1), D(2024, 3, 1)}) {
        SCOPED_TRACE(DataCurta(ini).toStdString());
        TFxSPEDFiscal fx;
        // Day 31 can be fixed because December and March both have 31 days.
        Prepara(fx, ini,
                D(platform::base::TDateTimeToDate(ini).year(),
                  platform::base::TDateTimeToDate(ini).month(), 31));
        TransportesD(fx.Bloco_D());
        TBloco_D& d = fx.Bloco_D();
        // A second D100 with the status of a voided number, which has to pass the checker beside
        // the regular one.
        TRegistroD100& inutilizado = *d.RegistroD100New();
        inutilizado.COD_MOD = "57";
        inutilizado.COD_SIT = sdDoctoNumInutilizada;
        inutilizado.CHV_CTE = "K";
        d.RegistroD190New()->CFOP = "1353";
        fx.SaveFileTXT();
        QByteArray bytes = Ler(arquivo);
        EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
        QStringList esperadas{"D001=1"};
        for (const char* codigo :
             {"D100", "D101", "D110", "D120", "D130", "D140", "D150", "D160", "D161", "D162",
              "D170", "D180", "D190", "D195", "D197", "D300", "D301", "D310", "D350", "D355",
              "D360", "D365", "D370", "D390", "D400", "D410", "D411", "D420"}) {
            // The voided document and the extra D190 bring these two types to 2.
            const bool dois = QLatin1String(codigo) == QLatin1String("D100") ||
                              QLatin1String(codigo) == QLatin1String("D190");
            esperadas << QString::fromLatin1(codigo) + (dois ? "=2" : "=1");
        }
        esperadas << "D990=1";
        QStringList e = Entradas9900(bytes);
        int i = static_cast<int>(e.indexOf("D001=1"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(e.mid(i, esperadas.size()), esperadas);
        // 28 types, two of them written twice, give 30 lines, plus D001 and D990.
        EXPECT_TRUE(LinhasDoArquivo(bytes).contains("|D990|32|"));
    }
}

// The utility bills of block C and the communication documents of block D, one record of
// every type, in layout versions 117 and 118: the file passes the checker and block 9 lists
// every type in record order.
TEST_F(FxSpedFiscalTest, ContasEComunicacaoPassamNoVerificador) {
    // Each group starts from its opening record and ends with the closing one, so the slice covers
    // the block's whole section of the list.
    const std::pair<QString, QStringList> grupos[] = {
        {"C001",
         {"C500", "C510", "C590", "C591", "C595", "C597", "C600", "C601", "C610", "C690", "C700",
          "C790", "C791", "C990"}},
        {"D001",
         {"D500", "D510", "D530", "D590", "D600", "D610", "D690", "D695", "D696", "D697", "D700",
          "D730", "D731", "D735", "D737", "D750", "D760", "D761", "D990"}}};
    for (int ano : {2024, 2025}) {
        SCOPED_TRACE(ano);
        TFxSPEDFiscal fx;
        Prepara(fx, D(ano, 3, 1), D(ano, 3, 31));
        // Profile B is required by the D600 record in the sample data; the next test shows that
        // profile A rejects it.
        fx.Bloco_0().Registro0000().IND_PERFIL = pfPerfilB;
        ContasC(fx.Bloco_C());
        ComunicacaoD(fx.Bloco_D());
        fx.SaveFileTXT();
        QByteArray bytes = Ler(arquivo);
        EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
        QStringList e = Entradas9900(bytes);
        // The expected texts are built from the codes, each with a count of 1.
        for (const auto& [abertura, codigos] : grupos) {
            QStringList esperadas{abertura + "=1"};
            for (const QString& c : codigos) {
                esperadas << c + "=1";
            }
            int i = static_cast<int>(e.indexOf(abertura + "=1"));
            ASSERT_GE(i, 0);
            EXPECT_EQ(e.mid(i, esperadas.size()), esperadas);
        }
    }
}

// In profile A a D600 ends the generation: the exception reaches the caller and no file is
// left in the folder.
TEST_F(FxSpedFiscalTest, D600NoPerfilANaoDeixaArquivo) {
    // Prepara leaves the profile at its default, which is written as "A" in 0000, so the same
    // sample data as above now fails.
    TFxSPEDFiscal fx;
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    ComunicacaoD(fx.Bloco_D());
    EXPECT_THROW(fx.SaveFileTXT(), EFxSPEDFiscalException);
    // The blocks before D had already been written when the error came, yet nothing may remain,
    // not even a hidden file.
    EXPECT_EQ(Pasta(), QStringList());
    EXPECT_FALSE(fx.Inicializado());
}

// Blocks G and H with data in versions 112 and 117: the file passes the checker and block 9
// lists every type written.
TEST_F(FxSpedFiscalTest, BlocosGEHPassamNoVerificador) {
    // Two years stand for two layout versions, and the expected list is the same for both.
    for (int ano : {2019, 2024}) {
        SCOPED_TRACE(ano);
        TFxSPEDFiscal fx;
        Prepara(fx, D(ano, 3, 1), D(ano, 3, 31));
        ComDadosBloco0(fx);
        fx.Bloco_0().Registro0200New()->COD_ITEM = "I1";
        CiapG(fx.Bloco_G());
        // The inventory is dated on the last day of the period, as its reason of an end-of-period
        // count calls for.
        InventarioH(fx.Bloco_H(), D(ano, 3, 31), miFinalPeriodo);
        fx.SaveFileTXT();
        QByteArray bytes = Ler(arquivo);
        EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
        QStringList e = Entradas9900(bytes);
        // Block H follows G directly in the file, so one slice of 14 entries checks both blocks
        // and the border between them.
        const QStringList esperadas{"G001=1", "G110=1", "G125=1", "G126=1", "G130=1",
                                    "G140=2", "G990=1", "H001=1", "H005=1", "H010=1",
                                    "H011=1", "H020=1", "H030=1", "H990=1"};
        int i = static_cast<int>(e.indexOf("G001=1"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(e.mid(i, esperadas.size()), esperadas);
    }
}

// Block K with data in versions 115, 116 and 117 (the reduced layout of K010): the file passes
// the checker, block 9 lists K010 from version 116 and every type written.
TEST_F(FxSpedFiscalTest, BlocoKPassaNoVerificador) {
    // The last field is the number of types between K001 and K990, without K010. The 20 are all
    // the types in the generator's list for block K; the reduced layout of 2024 leaves 11.
    struct Caso {
        int ano;
        bool k010;
        int registros;
    } casos[] = {{2022, false, 20}, {2023, true, 20}, {2024, true, 11}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        TFxSPEDFiscal fx;
        Prepara(fx, D(c.ano, 3, 1), D(c.ano, 3, 31));
        TBloco_K& k = fx.Bloco_K();
        ProducaoK(k);
        // The tree of ProducaoK is dated March 2024: move its dates to the period.
        TRegistroK100& p = *k.RegistroK001().RegistroK100[0];
        // The period of K100 has to match the one given to the component.
        p.DT_INI = D(c.ano, 3, 1);
        p.DT_FIN = D(c.ano, 3, 31);
        // The stock record is dated on the last day of the period.
        p.RegistroK200[0]->DT_EST = p.DT_FIN;
        // Loops over pointers to the date fields, so that all of them can be set to the tenth of
        // the month in one place.
        for (auto* r : {&p.RegistroK210[0]->DT_INI_OS, &p.RegistroK210[0]->DT_FIN_OS,
                        &p.RegistroK220[0]->DT_MOV, &p.RegistroK230[0]->DT_INI_OP,
                        &p.RegistroK230[0]->DT_FIN_OP,
                        &p.RegistroK230[0]->RegistroK235[0]->DT_SAIDA, &p.RegistroK250[0]->DT_PROD,
                        &p.RegistroK260[0]->DT_SAIDA, &p.RegistroK290[0]->DT_INI_OP,
                        &p.RegistroK290[0]->DT_FIN_OP, &p.RegistroK300[0]->DT_PROD}) {
            *r = D(c.ano, 3, 10);
        }
        // Must come after the loop, which has just set this field to the tenth. The order now
        // starts on the first day and ends on the tenth.
        p.RegistroK230[0]->DT_INI_OP = D(c.ano, 3, 1);
        // A correction refers to an earlier stock, hence a date in the month before the period.
        p.RegistroK280[0]->DT_EST = D(c.ano, 2, 28);
        fx.SaveFileTXT();
        QByteArray bytes = Ler(arquivo);
        EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
        QStringList e = Entradas9900(bytes);
        int i = static_cast<int>(e.indexOf("K001=1"));
        ASSERT_GE(i, 0);
        int j = static_cast<int>(e.indexOf("K990=1"));
        // Taking the difference of the two positions less 1 counts the entries in between: 20 for
        // 2022, 21 for 2023 and 12 for 2024.
        EXPECT_EQ(j - i - 1, c.registros + (c.k010 ? 1 : 0));
        EXPECT_EQ(e.contains("K010=1"), c.k010);
    }
}

// Block 1 in "PE" with the generator's usual content and one record of every other type:
// the file passes the checker and block 9 lists every type in record order.
TEST_F(FxSpedFiscalTest, Bloco1DePernambucoPassaNoVerificador) {
    TFxSPEDFiscal fx;
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    // The state decides which records are accepted, and the sample tree is filled for "PE".
    fx.Bloco_0().Registro0000().UF = "PE";
    // The usual content goes in first and the tree adds the remaining types; together they give
    // each type exactly once.
    ConteudoUsual1(fx.Bloco_1());
    Arvore1(fx.Bloco_1());
    fx.SaveFileTXT();
    QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
    QStringList e = Entradas9900(bytes);
    QStringList esperadas{"1001=1"};
    for (const char* codigo :
         {"1010", "1100", "1105", "1110", "1200", "1210", "1250", "1255", "1300",
          "1310", "1320", "1350", "1360", "1370", "1390", "1391", "1400", "1500",
          "1510", "1600", "1601", "1700", "1710", "1800", "1900", "1910", "1920",
          "1921", "1922", "1923", "1925", "1926", "1960", "1970", "1975", "1980"}) {
        esperadas << QString::fromLatin1(codigo) + "=1";
    }
    esperadas << "1990=1";
    int i = static_cast<int>(e.indexOf("1001=1"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(e.mid(i, esperadas.size()), esperadas);
    // 36 types with one line each, plus 1001 and 1990.
    EXPECT_TRUE(LinhasDoArquivo(bytes).contains("|1990|38|"));
}

TEST_F(FxSpedFiscalTest, Bloco0De2010ListaOsRegistrosQueEscreve) {
    // Block 0 in 07/2010, the first month in which it writes the asset and account records, so
    // their entries must appear too.
    TFxSPEDFiscal fx;
    Prepara(fx, D(2010, 7, 1), D(2010, 7, 31));
    ComDadosBloco0(fx);
    TBloco_0& b = fx.Bloco_0();
    b.Registro0300New()->COD_IND_BEM = "BEM";
    b.Registro0305New()->COD_CCUS = "CC";
    b.Registro0305New()->FUNC = "USO";
    TRegistro0500& cta = *b.Registro0500New();
    cta.COD_NAT_CC = "01";
    cta.IND_CTA = "A";
    b.Registro0600New()->COD_CCUS = "CC";
    fx.SaveFileTXT();
    QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
    QStringList e = Entradas9900(bytes);
    // The slice goes one entry beyond 0990. It must be C001, because block B does not exist for
    // this period.
    EXPECT_EQ(e.mid(0, 13),
              (QStringList{"0000=1", "0001=1", "0005=1", "0100=1", "0150=1", "0190=1", "0200=1",
                           "0300=1", "0305=1", "0500=1", "0600=1", "0990=1", "C001=1"}));
}

// Fills three trees of block C and checks that the entries come in record order, including the
// types whose tallies are listed after a related type. The order of creation matters: a child
// record is added under the parent created before it.
TEST_F(FxSpedFiscalTest, RegistrosDoBlocoCNaOrdemDoArquivo) {
    TFxSPEDFiscal fx;
    Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
    ComDadosBloco0(fx);
    TBloco_C& c = fx.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    // The consumer-note, fiscal-printer and electronic-coupon trees, one record of each.
    c.RegistroC300New()->COD_MOD = "02";
    c.RegistroC310New()->NUM_DOC_CANC = "7";
    c.RegistroC320New()->CFOP = "5102";
    c.RegistroC321New()->COD_ITEM = "1";
    c.RegistroC330New()->UNID = "UN";
    c.RegistroC350New()->NUM_DOC = "1";
    c.RegistroC370New()->COD_ITEM = "1";
    c.RegistroC380New()->UNID = "UN";
    c.RegistroC390New()->CFOP = "5102";
    c.RegistroC400New()->ECF_FAB = "FAB1";
    c.RegistroC405New()->CRZ = 1;
    c.RegistroC420New()->COD_TOT_PAR = "T18,00";
    c.RegistroC425New()->COD_ITEM = "1";
    c.RegistroC430New()->UNID = "UN";
    c.RegistroC460New()->NUM_DOC = "1";
    c.registroC470New()->COD_ITEM = "1";
    c.registroC480New()->UNID = "UN";
    c.RegistroC490New()->CFOP = "5102";
    c.RegistroC800New()->COD_SIT = sdRegular;
    c.RegistroC810New()->COD_ITEM = "1";
    c.RegistroC860New()->NR_SAT = "1";
    // The C870 is added through the list of the last C860. No C815 or C880 is created here, yet
    // both are expected below, since one is written per C810 and one per C870.
    c.RegistroC001().RegistroC860.Ultimo()->RegistroC870.New()->COD_ITEM = "1";
    fx.SaveFileTXT();
    QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
    QStringList e = Entradas9900(bytes);
    int i = static_cast<int>(e.indexOf("C001=1"));
    ASSERT_GE(i, 0);
    QStringList esperadas{"C001=1"};
    // Types of block C that were not filled, such as C100, must be absent, as a type without lines
    // gets no entry.
    for (const char* codigo : {"C300", "C310", "C320", "C321", "C330", "C350", "C370", "C380",
                               "C390", "C400", "C405", "C420", "C425", "C430", "C460", "C470",
                               "C480", "C490", "C800", "C810", "C815", "C860", "C870", "C880"}) {
        esperadas << QString::fromLatin1(codigo) + "=1";
    }
    esperadas << "C990=1";
    EXPECT_EQ(e.mid(i, esperadas.size()), esperadas);
}

// Covers calls made twice, out of order or alone. The inner scopes destroy each component before
// the next one starts on the same path.
TEST_F(FxSpedFiscalTest, ChamadasRepetidasEIsoladas) {
    {
        // IniciaGeracao twice: the second call changes nothing, the lines written stay.
        TFxSPEDFiscal fx;
        Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
        fx.IniciaGeracao();
        fx.WriteBloco_0();
        fx.IniciaGeracao();
        fx.WriteBloco_0();  // already written: nothing
        // Continues the open generation: block 0 is already written and is passed over, and the
        // other blocks follow.
        fx.SaveFileTXT();
        QByteArray bytes = Ler(arquivo);
        // A second 0000 line would mean that the repeated calls had written block 0 again.
        EXPECT_EQ(LinhasDoArquivo(bytes).filter(QRegularExpression("^\\|0000\\|")).size(), 1);
        EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
    }
    {
        // WriteBloco_9 alone writes every block in order and completes the file.
        TFxSPEDFiscal fx;
        Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
        fx.IniciaGeracao();
        fx.WriteBloco_9();
        QByteArray bytes = Ler(arquivo);
        EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
        // The generation is still open after block 9, so these calls raise nothing, and the
        // written flags keep them from changing the completed file.
        fx.WriteBloco_0();
        fx.WriteBloco_9();
        EXPECT_EQ(Ler(arquivo), bytes);
        fx.CancelaGeracao();
        EXPECT_EQ(Ler(arquivo), bytes);  // a completed file stays
    }
    {
        // SaveFileTXT without IniciaGeracao opens the generation itself.
        TFxSPEDFiscal fx;
        Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
        ComDadosBloco0(fx);
        fx.SaveFileTXT();
        EXPECT_EQ(VerificarArquivoSped(Ler(arquivo), LeiauteEfd()), QStringList());
    }
    // Three components wrote to the same name in turn, and no temporary file may be left by any of
    // them.
    EXPECT_EQ(Pasta(), QStringList{"SPEDFISCAL.txt"});
}

// Walks through the required settings one at a time, each step supplying what the previous message
// asked for. The order of the assertions is therefore the order of the checks: start date, end
// date, then file name.
TEST_F(FxSpedFiscalTest, ErrosAntesDoArquivo) {
    // Returns the message of the exception, or a marker when nothing was raised. Exceptions of
    // another type are not caught and fail the test.
    auto mensagem = [](auto chamada) {
        try {
            chamada();
        } catch (const EFxSPEDFiscalException& e) {
            return e.Mensagem();
        }
        return QStringLiteral("<nada>");
    };
    TFxSPEDFiscal fx;
    EXPECT_EQ(mensagem([&] { fx.WriteBloco_0(); }), "Métodos \"IniciaGeracao\" não foi executado");
    EXPECT_EQ(mensagem([&] { fx.WriteBloco_9(); }), "Métodos \"IniciaGeracao\" não foi executado");
    EXPECT_EQ(mensagem([&] { fx.IniciaGeracao(); }),
              "Informe a data inicial das informações contidas no arquivo!");
    fx.SetDT_INI(D(2024, 1, 1));
    EXPECT_EQ(mensagem([&] { fx.IniciaGeracao(); }),
              "Informe a data final das informações contidas no arquivo!");
    fx.SetDT_FIN(D(2024, 1, 31));
    EXPECT_EQ(mensagem([&] { fx.IniciaGeracao(); }), "Caminho ou nome do arquivo não informado!");
    // A name made only of spaces counts as missing.
    fx.SetArquivo("   ");
    EXPECT_EQ(mensagem([&] { fx.IniciaGeracao(); }), "Caminho ou nome do arquivo não informado!");
    // An empty value is refused by the setter itself, not later when the file is generated.
    EXPECT_EQ(mensagem([&] { fx.SetPath(""); }), "Campo não pode ser vazio!");
    EXPECT_EQ(mensagem([&] { fx.SetDelimitador(""); }), "Campo não pode ser vazio!");
    EXPECT_EQ(mensagem([&] { fx.SetCurMascara(""); }),
              "Campo não pode ser vazio! Para deixar sem mascara digite #");
    // A refused value leaves the earlier setting in place, here the defaults.
    EXPECT_EQ(fx.Delimitador(), "|");
    EXPECT_EQ(fx.Bloco_C().CurMascara(), "#0.00");
    EXPECT_TRUE(Pasta().isEmpty());
    EXPECT_FALSE(fx.Inicializado());

    // A folder that does not exist stops the generation before any line.
    fx.SetArquivo(dir.filePath("nao/existe/SPED.txt"));
    // The failure comes from the output file, so the exception type differs from the one used for
    // missing settings.
    EXPECT_THROW(fx.IniciaGeracao(), tools::sped::EFxTXTClassErro);
    EXPECT_FALSE(fx.Inicializado());
    // The failed start left the generation closed, so writing a block is refused as if
    // IniciaGeracao had never been called.
    EXPECT_THROW(fx.WriteBloco_0(), EFxSPEDFiscalException);
    EXPECT_TRUE(Pasta().isEmpty());
}

// Checks the component's own handling of path and name, then that each setting reaches all ten
// blocks.
TEST_F(FxSpedFiscalTest, ConfiguracoesChegamAosBlocos) {
    TFxSPEDFiscal fx;
    EXPECT_EQ(fx.LinhasBuffer(), 1000);
    fx.SetPath("/var/sped");
    // A trailing separator is added when missing, and the next call shows that outer spaces are
    // trimmed and a present separator is not doubled.
    EXPECT_EQ(fx.Path(), QStringLiteral("/var/sped/"));
    fx.SetPath("  /var/sped/  ");
    EXPECT_EQ(fx.Path(), QStringLiteral("/var/sped/"));
    fx.SetArquivo("/home/loja/efd/janeiro.txt");
    // A name with a folder is split, and its folder replaces the path set before. A bare name,
    // tested next, keeps the current path.
    EXPECT_EQ(fx.Arquivo(), QStringLiteral("janeiro.txt"));
    EXPECT_EQ(fx.Path(), QStringLiteral("/home/loja/efd/"));
    fx.SetArquivo("fevereiro.txt");
    EXPECT_EQ(fx.Path(), QStringLiteral("/home/loja/efd/"));

    fx.SetDelimitador(";");
    fx.SetCurMascara("#");
    fx.SetTrimString(false);
    fx.SetReplaceDelimitador(true);
    QStringList erros;
    // The handler is set once on the component, and the failing check in the loop below shows that
    // each block calls it.
    fx.SetOnError([&](const QString& m) { erros << m; });
    fx.SetDT_INI(D(2024, 3, 1));
    fx.SetDT_FIN(D(2024, 3, 31));
    for (TFxSPED* b : std::initializer_list<TFxSPED*>{
             &fx.Bloco_0(), &fx.Bloco_1(), &fx.Bloco_9(), &fx.Bloco_B(), &fx.Bloco_C(),
             &fx.Bloco_D(), &fx.Bloco_E(), &fx.Bloco_G(), &fx.Bloco_H(), &fx.Bloco_K()}) {
        EXPECT_EQ(b->Delimitador(), ";");
        EXPECT_EQ(b->CurMascara(), "#");
        EXPECT_FALSE(b->TrimString());
        EXPECT_TRUE(b->ReplaceDelimitador());
        EXPECT_EQ(b->DT_INI(), D(2024, 3, 1));
        EXPECT_EQ(b->DT_FIN(), D(2024, 3, 31));
        b->Check(false, "x");
    }
    // One message for each of the ten blocks, so a block without the handler would lower the
    // count.
    EXPECT_EQ(erros.size(), 10);
    // The period set on the component is copied into the 0000 record as well.
    EXPECT_EQ(fx.Bloco_0().Registro0000().DT_INI, D(2024, 3, 1));
    EXPECT_EQ(fx.Bloco_0().Registro0000().DT_FIN, D(2024, 3, 31));
    // Block G stands here for the blocks that are linked to block 0 in the constructor.
    EXPECT_EQ(fx.Bloco_G().Bloco_0(), &fx.Bloco_0());
    EXPECT_EQ(fx.EventsBloco_0().Name(), "EventsBloco_0");
    EXPECT_EQ(fx.EventsBloco_B().Name(), "EventsBloco_B");
    EXPECT_EQ(fx.EventsBloco_D().Owner(), &fx);
    EXPECT_EQ(fx.EventsBloco_E().Name(), "EventsBloco_E");
}

// Each faulty case breaks a single rule so that one message is expected. In the third, 1 April and
// 31 March are a valid first and last day, and only their order is wrong. The last case has 29
// February of a leap year and must give none.
TEST_F(FxSpedFiscalTest, ChecagensIniciaisPeloOnError) {
    struct Caso {
        TDateTime ini, fin;
        QStringList mensagens;
    } casos[] = {
        {D(2024, 3, 2),
         D(2024, 3, 31),
         {"CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!"}},
        {D(2024, 3, 1),
         D(2024, 3, 30),
         {"CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"}},
        {D(2024, 4, 1),
         D(2024, 3, 31),
         {"CHECAGEM INICIAL: A data final deve se maior que a data inicial!"}},
        {D(2024, 2, 1), D(2024, 2, 29), {}},
    };
    for (const auto& c : casos) {
        TFxSPEDFiscal fx;
        QStringList recebidas;
        fx.SetOnError([&](const QString& m) {
            // Other messages may arrive through the same handler, so only those of the initial
            // checks are kept.
            if (m.startsWith("CHECAGEM")) {
                recebidas << m;
            }
        });
        Prepara(fx, c.ini, c.fin);
        fx.SaveFileTXT();  // the checks do not stop the file
        EXPECT_EQ(recebidas, c.mensagens);
        EXPECT_TRUE(QFile::exists(arquivo));
    }
}

// Makes a handler fail in the middle of block 0, after part of the text has gone to disk, and then
// uses the same component again.
TEST_F(FxSpedFiscalTest, FalhaNoMeioDeUmBlocoPreservaOArquivoAntigo) {
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo\r\n");
    }
    TFxSPEDFiscal fx;
    // A small chunk size forces several writes to the temporary file before the failure.
    fx.SetLinhasBuffer(5);
    Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
    ComDadosBloco0(fx);
    // Together with item "1" from ComDadosBloco0 this gives 30 items, so the failure at the 20th
    // comes well inside the block.
    for (int i = 2; i <= 30; ++i) {
        fx.Bloco_0().Registro0200New()->COD_ITEM = QString::number(i);
    }
    int linhas = 0;
    fx.EventsBloco_0().OnWriteRegistro0200 = [&](QString&) {
        if (++linhas == 20) {  // several chunks are already in the temporary file
            throw std::runtime_error("falha de leitura");
        }
    };
    // The caller receives the handler's own exception type, not one of the component's.
    EXPECT_THROW(fx.SaveFileTXT(), std::runtime_error);
    EXPECT_EQ(Ler(arquivo), QByteArray("antigo\r\n"));
    EXPECT_EQ(Pasta(), QStringList{"SPEDFISCAL.txt"});
    EXPECT_FALSE(fx.Inicializado());
    // The cleanup has to empty both the records and their tally, or the next file would contain or
    // count old items.
    EXPECT_EQ(fx.Bloco_0().Registro0001().Registro0200.Count(), 0);
    EXPECT_EQ(fx.Bloco_0().Registro0200Count, 0);

    // The next generation starts clean.
    fx.EventsBloco_0().OnWriteRegistro0200 = nullptr;
    EXPECT_FALSE(fx.Bloco_0().OnWriteRegistro0200);
    // The failed run emptied the records, so the taxpayer and the data have to be filled again.
    Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
    ComDadosBloco0(fx);
    fx.SaveFileTXT();
    QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
    // One item only: none of the 30 from the failed run may return.
    EXPECT_EQ(LinhasDoArquivo(bytes).filter(QRegularExpression("^\\|0200\\|")).size(), 1);
    EXPECT_EQ(Pasta(), QStringList{"SPEDFISCAL.txt"});
}

TEST_F(FxSpedFiscalTest, CancelarOuDestruirNoMeioNaoDeixaArquivo) {
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo\r\n");
    }
    {
        TFxSPEDFiscal fx;
        Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
        fx.IniciaGeracao();
        // Writes blocks 0, B, C and D on the way, so there is real unfinished output to discard.
        fx.WriteBloco_E();
        fx.CancelaGeracao();
        EXPECT_EQ(Ler(arquivo), QByteArray("antigo\r\n"));
        EXPECT_EQ(Pasta(), QStringList{"SPEDFISCAL.txt"});
        EXPECT_FALSE(fx.Inicializado());

        // The period and file name survive the cancel, so a new generation can be opened without
        // setting them again.
        fx.IniciaGeracao();
        // Leaves block C open and lets the scope end. The destruction of the component has to
        // remove the temporary file, as no cancel is called.
        fx.WriteBloco_C(false);
    }
    EXPECT_EQ(Ler(arquivo), QByteArray("antigo\r\n"));
    EXPECT_EQ(Pasta(), QStringList{"SPEDFISCAL.txt"});
}

// Event handlers can add lines of their own. These go into the file but not into the record
// tallies or the line totals.
TEST_F(FxSpedFiscalTest, LinhasDeEventosFicamForaDasContagens) {
    TFxSPEDFiscal fx;
    Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
    ComDadosBloco0(fx);
    // Given without the final delimiter, which is added when the line is written.
    fx.EventsBloco_0().OnBeforeWriteRegistro0200 = [](QString& l) { l = "|0200|EXTRA"; };
    fx.EventsBloco_E().OnAfterWriteRegistroE990 = [](QString& l) { l = "|E990|EXTRA"; };
    EXPECT_TRUE(fx.Bloco_E().OnAfterWriteRegistroE990);
    fx.SaveFileTXT();
    QStringList linhas = LinhasDoArquivo(Ler(arquivo));
    EXPECT_TRUE(linhas.contains("|0200|EXTRA|"));
    EXPECT_TRUE(linhas.contains("|E990|EXTRA|"));
    EXPECT_TRUE(linhas.contains("|0990|8|"));  // 0000 0001 0005 0100 0150 0190 0200 0990
    // E001 and E990 only; the extra line behind E990 is not counted.
    EXPECT_TRUE(linhas.contains("|E990|2|"));
    EXPECT_TRUE(linhas.contains("|9900|0200|1|"));
    // The total in 9999 is 2 below the real number of lines, one for each line added by the
    // handlers.
    EXPECT_EQ(linhas.last(), QStringLiteral("|9999|%1|").arg(linhas.size() - 2));

    // Clearing through the event object clears the block's event.
    fx.EventsBloco_0().OnBeforeWriteRegistro0200 = nullptr;
    EXPECT_FALSE(fx.Bloco_0().OnBeforeWriteRegistro0200);
    EXPECT_FALSE(fx.EventsBloco_0().OnBeforeWriteRegistro0200);
}

// Runs two months on one component, the first with data and the second without, to show that
// nothing is carried over.
TEST_F(FxSpedFiscalTest, SegundaGeracaoComecaLimpa) {
    TFxSPEDFiscal fx;
    Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
    ComDadosBloco0(fx);
    fx.Bloco_E().RegistroE001New()->IND_MOV = imComDados;
    fx.SaveFileTXT();
    EXPECT_EQ(fx.Bloco_0().Registro0001().Registro0150.Count(), 0);
    EXPECT_EQ(fx.Bloco_0().Registro0150Count, 0);
    // The cleanup also returns the opening records to "no data", so the next period must state its
    // own movement.
    EXPECT_EQ(fx.Bloco_0().Registro0001().IND_MOV, imSemDados);
    EXPECT_EQ(fx.Bloco_E().RegistroE001().IND_MOV, imSemDados);
    EXPECT_EQ(fx.Bloco_9().Registro9900().Count(), 0);

    Prepara(fx, D(2024, 2, 1), D(2024, 2, 29));
    fx.SaveFileTXT();
    QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
    EXPECT_TRUE(bytes.contains("|0001|1|"));
    // 45 is the total of a file without data in which all blocks exist, the same as in the
    // reference test.
    EXPECT_TRUE(bytes.endsWith("|9999|45|\r\n"));
}

// A month of goods documents: every record type of the C100 group once or more.
void DocumentosDoMes(TBloco_C& c, int de, int ate) {
    // The range excludes its end, so consecutive calls such as 0 to 2 and 2 to 5 continue the
    // numbering without a gap or a repeat.
    for (int i = de; i < ate; ++i) {
        TRegistroC100& n = *c.RegistroC100New();
        // An odd index makes an exit document and an even one an entry document.
        n.IND_OPER = i % 2 ? tpSaidaPrestacao : tpEntradaAquisicao;
        n.COD_PART = "P1";
        // Every third index, starting at 0, gives model "65": documents 1 and 4 among the first
        // six.
        n.COD_MOD = i % 3 ? "55" : "65";
        n.NUM_DOC = QString::number(i + 1);
        // The prefix has 25 digits and the number is padded to 19, which gives a key of 44 digits,
        // different for each document.
        n.CHV_NFE = QStringLiteral("3524011122233300018155001%1").arg(i + 1, 19, 10, QChar('0'));
        n.DT_DOC = D(2024, 1, 10);
        n.VL_DOC = platform::base::Currency::FromInt(100 + i);
        c.RegistroC101New();
        c.RegistroC105New()->UF = "SP";
        c.RegistroC110New()->COD_INF = "1";
        c.RegistroC111New()->NUM_PROC = "P";
        c.RegistroC112New()->UF = "SP";
        c.RegistroC113New()->NUM_DOC = "9";
        c.RegistroC114New()->NUM_DOC = "8";
        c.RegistroC115New()->CNPJ_COL = "11222333000181";
        c.RegistroC116New()->NR_SAT = "1";
        // An entry document has one extra child here and an exit document three, hence the 32 and
        // 34 lines counted below.
        if (i % 2 == 0) {
            c.RegistroC120New()->NUM_DOC__IMP = "DI";
        } else {
            c.RegistroC130New();
            c.RegistroC160New();
            c.RegistroC165New();
        }
        c.RegistroC140New()->QTD_PARC = 1;
        c.RegistroC141New()->NUM_PARC = "1";
        TRegistroC170& item = *c.RegistroC170New();
        item.NUM_ITEM = "1";
        item.COD_ITEM = "1";
        item.QTD = 1.5;
        c.RegistroC171New()->QTDE = 1;
        c.RegistroC172New();
        c.RegistroC173New()->LOTE_MED = "L";
        c.RegistroC174New();
        c.RegistroC175New();
        c.RegistroC176New()->COD_MOT_RES = 1;
        c.RegistroC177New()->COD_INF_ITEM = "I";  // not written outside "PE"
        c.RegistroC178New();
        c.RegistroC179New();
        c.RegistroC180New();
        c.RegistroC181New();
        c.RegistroC185New()->NUM_ITEM = "1";
        c.RegistroC186New()->NUM_ITEM = "1";
        // Two totals per document, each with its own C191, so both types are counted twice per
        // document.
        for (const char* cfop : {"5102", "5405"}) {
            c.RegistroC190New()->CFOP = cfop;
            c.RegistroC191New();
        }
        c.RegistroC195New()->COD_OBS = "O1";
        c.RegistroC197New()->COD_AJ = "SP10090718";
    }
}

// Writing block C in several passes must give the same bytes and counts as writing it at once.
TEST_F(FxSpedFiscalTest, BlocoCEmPassadasIgualAUmaSo) {
    struct Resultado {
        QByteArray bytes;
        QList<int> contadores;
    };
    // Each value in cortes is the end of a partial pass, and the rest up to document 5 goes into
    // the closing pass. With {1, 2, 4} the passes hold 1, 1, 2 and 1 documents.
    auto gerar = [&](QList<int> cortes) {
        TFxSPEDFiscal fx;
        Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
        ComDadosBloco0(fx);
        // Seven lines per chunk do not divide a document of 32 or 34 lines evenly, so chunks end
        // inside documents.
        fx.SetLinhasBuffer(7);
        TBloco_C& c = fx.Bloco_C();
        c.RegistroC001New()->IND_MOV = imComDados;
        fx.IniciaGeracao();
        int de = 0;
        for (int ate : cortes) {
            DocumentosDoMes(c, de, ate);
            fx.WriteBloco_C(false);
            // A partial pass empties the written records, so the next pass neither repeats them
            // nor keeps them in memory.
            EXPECT_EQ(c.RegistroC001().RegistroC100.Count(), 0);
            de = ate;
        }
        DocumentosDoMes(c, de, 5);
        fx.WriteBloco_C(true);
        Resultado r;
        // Read before SaveFileTXT, which empties the blocks and their counters.
        for (const char* codigo : {"C100", "C110", "C111", "C120", "C141", "C190", "C191", "C197",
                                   "C170", "C176", "C177", "C181"}) {
            r.contadores << c.Contagem(codigo);
        }
        r.contadores << c.RegistroC990().QTD_LIN_C;
        // Block C is already closed and is passed over; this writes the remaining blocks and
        // completes the file.
        fx.SaveFileTXT();
        r.bytes = Ler(arquivo);
        return r;
    };
    // The reference, without partial passes. Of five documents, three are entries, so C120 is 3;
    // C190 and C191 are 10 with two per document; C177 is 0 because the state is not "PE".
    Resultado umaSo = gerar({});
    EXPECT_EQ(VerificarArquivoSped(umaSo.bytes, LeiauteEfd()), QStringList());
    // 32 lines per entry document, 34 per exit document, C001 and C990.
    EXPECT_EQ(umaSo.contadores,
              (QList<int>{5, 5, 5, 3, 5, 10, 10, 5, 5, 5, 0, 5, 3 * 32 + 2 * 34 + 2}));
    // One cut and three cuts must both match the reference.
    for (const QList<int>& cortes : {QList<int>{2}, QList<int>{1, 2, 4}}) {
        Resultado passadas = gerar(cortes);
        EXPECT_EQ(passadas.bytes, umaSo.bytes);
        EXPECT_EQ(passadas.contadores, umaSo.contadores);
    }
    QStringList e = Entradas9900(umaSo.bytes);
    EXPECT_EQ(e.mid(e.indexOf("C001=1"), 5),
              (QStringList{"C001=1", "C100=5", "C101=5", "C105=5", "C110=5"}));
}

// Shows that the check hook and the write events set on the event objects take effect in the file,
// and that each listed event is forwarded to the block.
TEST_F(FxSpedFiscalTest, EventosEVerificacaoDoBlocoC) {
    TFxSPEDFiscal fx;
    Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
    TBloco_C& c = fx.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    DocumentosDoMes(c, 0, 6);
    // The model "65" documents (numbers 1 and 4) are left out, and block 9 agrees.
    fx.ChecksBloco_C().OnCheckRegistroC100 = [](TRegistroC100& r, bool& abortar) {
        abortar = r.COD_MOD == "65";
    };
    EXPECT_TRUE(c.OnCheckRegistroC100);
    // The handler changes the finished line in place, and the changed text is what the file
    // receives.
    fx.EventsBloco_C().OnWriteRegistroC120 = [](QString& l) { l.replace("|DI|", "|DI-X|"); };
    EXPECT_TRUE(c.OnWriteRegistroC120);
    fx.SaveFileTXT();
    QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(VerificarArquivoSped(bytes, LeiauteEfd()), QStringList());
    QStringList linhas = LinhasDoArquivo(bytes);
    QStringList numeros;
    for (const QString& l : linhas.filter(QRegularExpression("^\\|C100\\|"))) {
        // Field 7 of a C100 line is the document number, counting the record type as field 0.
        numeros << CamposDaLinha(l).value(7);
    }
    EXPECT_EQ(numeros, (QStringList{"2", "3", "5", "6"}));
    // Documents 1, 3 and 5 are entries with a C120, but document 1 was rejected together with its
    // children, so two lines remain.
    EXPECT_EQ(linhas.filter("|C120|0|"), (QStringList{"|C120|0|DI-X||||", "|C120|0|DI-X||||"}));
    EXPECT_TRUE(linhas.contains("|9900|C100|4|"));

    fx.ChecksBloco_C().OnCheckRegistroC100 = nullptr;
    EXPECT_FALSE(c.OnCheckRegistroC100);
    // Every event of the object reaches the block writer.
    int chamadas = 0;
    // The counter is captured by reference, so all copies of the handler add to the same number.
    auto conta = [&chamadas](QString&) { ++chamadas; };
    for (EventoRepassado* e :
         {&fx.EventsBloco_C().OnBeforeWriteRegistroC170, &fx.EventsBloco_C().OnWriteRegistroC170,
          &fx.EventsBloco_C().OnAfterWriteRegistroC170, &fx.EventsBloco_C().OnWriteRegistroC460,
          &fx.EventsBloco_C().OnBeforeWriteRegistroC465,
          &fx.EventsBloco_C().OnAfterWriteRegistroC465,
          &fx.EventsBloco_C().OnBeforeWriteRegistroC470,
          &fx.EventsBloco_C().OnAfterWriteRegistroC470,
          &fx.EventsBloco_C().OnBeforeWriteRegistroC510, &fx.EventsBloco_C().OnWriteRegistroC510,
          &fx.EventsBloco_C().OnAfterWriteRegistroC510}) {
        *e = conta;
    }
    // Calls the handlers through the block, not through the event object. An event tied to the
    // wrong member would leave another one empty or unset.
    for (TWriteRegistroEvent* e :
         {&c.OnBeforeWriteRegistroC170, &c.OnWriteRegistroC170, &c.OnAfterWriteRegistroC170,
          &c.OnWriteRegistroC460, &c.OnBeforeWriteRegistroC465, &c.OnAfterWriteRegistroC465,
          &c.OnBeforeWriteRegistroC470, &c.OnAfterWriteRegistroC470, &c.OnBeforeWriteRegistroC510,
          &c.OnWriteRegistroC510, &c.OnAfterWriteRegistroC510}) {
        QString l;
        (*e)(l);
    }
    // One call for each of the 11 handlers in the lists above.
    EXPECT_EQ(chamadas, 11);
}

// The same guarantee as for block 0, now with the failure inside the nested records of block C.
TEST_F(FxSpedFiscalTest, ExcecaoDeTratadorEncerraAGeracao) {
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo\r\n");
    }
    TFxSPEDFiscal fx;
    Prepara(fx, D(2024, 1, 1), D(2024, 1, 31));
    // With two lines per chunk, output has already gone to the temporary file before the failure.
    fx.SetLinhasBuffer(2);
    TBloco_C& c = fx.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    DocumentosDoMes(c, 0, 3);
    // The handler carries its own counter. There is one C111 per document, so it fails in the
    // second of the three documents.
    fx.EventsBloco_C().OnWriteRegistroC111 = [n = 0](QString&) mutable {
        if (++n == 2) {
            throw std::runtime_error("tratador falhou");
        }
    };
    EXPECT_THROW(fx.SaveFileTXT(), std::runtime_error);
    EXPECT_FALSE(fx.Inicializado());
    EXPECT_EQ(Ler(arquivo), QByteArray("antigo\r\n"));
    EXPECT_EQ(Pasta(), QStringList{"SPEDFISCAL.txt"});
    // Both the records and the tally must be empty, although the first document had been written
    // and counted in full.
    EXPECT_EQ(c.RegistroC001().RegistroC100.Count(), 0);
    EXPECT_EQ(c.RegistroC100Count, 0);
}

}  // namespace
}  // namespace tools::sped::efd
