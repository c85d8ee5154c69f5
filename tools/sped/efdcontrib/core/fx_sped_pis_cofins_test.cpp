/*
 * Runs the component end to end in a temporary folder and checks the bytes it leaves there. A test
 * describes the period and the taxpayer with Prepara, adds records to the blocks, writes the file
 * with SaveFileTXT or step by step, and then reads it back through Ler. The result is judged in
 * two ways: Faltas passes it to a general layout checker, while Codigos and Linha pick out record
 * codes and single lines for comparison with counts worked out by hand. The remaining tests cover
 * refused input, reported warnings, and what a failed or cancelled generation leaves in the
 * folder.
 */
#include "tools/sped/efdcontrib/core/fx_sped_pis_cofins.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/testing/bloco_teste.h"
#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/leiaute_efd.h"
#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped::efdcontrib {
namespace {

using teste::D;
using teste::L;

using platform::base::DateToTDateTime;
using tools::sped::testing::CamposDaLinha;
using tools::sped::testing::LinhasDoArquivo;
using tools::sped::testing::VerificarArquivoSped;

// The file is opened without the text flag, so the CR LF line ends reach the comparisons as they
// were written. A file that cannot be opened yields a marker text, which no test can mistake for
// an empty file.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// Returns the checker's complaints, so an empty list means the file passed. Comparing the list
// itself with an empty QStringList makes a failing test print what was wrong.
QStringList Faltas(const QByteArray& bytes) {
    return VerificarArquivoSped(bytes, tools::sped::testing::LeiauteEfdContribuicoes());
}

// The record codes of a file's lines, in order.
QStringList Codigos(const QByteArray& bytes) {
    QStringList c;
    for (const QString& l : LinhasDoArquivo(bytes)) {
        // Field 0 is the record code, 0990 for the line |0990|9|. On a line without fields
        // value(0) gives an empty string instead of failing.
        c << CamposDaLinha(l).value(0);
    }
    return c;
}

// Returns the first line with the code and an empty string when there is none, so it suits records
// that occur once, such as 0990 or 9999. For 9900, which repeats, the tests look for the full text
// in the list of lines.
QString Linha(const QByteArray& bytes, const QString& codigo) {
    for (const QString& l : LinhasDoArquivo(bytes)) {
        if (CamposDaLinha(l).value(0) == codigo) {
            return l;
        }
    }
    return QString();
}

// GoogleTest builds a new fixture for each test, so the folder and the collected messages start
// empty every time and the folder goes away with the fixture.
class FxSpedPisCofinsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
        // that could not be created.
        ASSERT_TRUE(dir.isValid());
        arquivo = dir.filePath(QStringLiteral("EFDCONTRIB.txt"));
    }
    // The generation run's calls: the chosen file, the period and the taxpayer.
    void Prepara(TFxSPEDPisCofins& fx, TDateTime ini, TDateTime fin) {
        // The clock is fixed so that the check against today gives the same result on any day. The
        // periods used here end before 28/12/2026, except the one in InitialChecksReport, which
        // ends two days after it on purpose.
        fx.SetRelogio([] { return QDate(2026, 12, 28); });
        // The callback holds a pointer to the fixture. That is sound because each component is a
        // local of a test body and ends before the fixture does.
        fx.SetOnError([this](const QString& m) { erros << m; });
        // The full path goes in here; SetArquivo splits it into folder and name, as
        // PathAndFileName checks.
        fx.SetArquivo(arquivo);
        fx.SetDT_INI(ini);
        fx.SetDT_FIN(fin);
        TRegistro0000& r = *fx.Bloco_0().Registro0000New();
        r.COD_VER = vlVersao310;
        r.NOME = "EMPRESA";
        r.CNPJ = "11222333000181";
        r.UF = "SP";
        r.COD_MUN = 3550308;
        r.IND_ATIV = indAtivComercio;
    }
    // Adds one record of each of seven types. With 0000 from Prepara and the closing 0990 the
    // block has the nine lines that OnlyBlock0In2024 counts.
    void ComDadosBloco0(TFxSPEDPisCofins& fx) {
        TBloco_0& b = fx.Bloco_0();
        b.Registro0001New()->IND_MOV = imComDados;
        TRegistro0100& c = *b.Registro0100New();
        c.NOME = "CONTADOR";
        c.CPF = "12345678909";
        c.CRC = "1SP123456";
        c.COD_MUN = 3550308;
        b.Registro0110New()->COD_INC_TRIB = codEscrOpIncCumulativo;
        // In the layout 0150, 0190 and 0200 are children of 0140, so the establishment is added
        // before them.
        TRegistro0140& e = *b.Registro0140New();
        e.NOME = "EMPRESA";
        e.CNPJ = "11222333000181";
        e.UF = "SP";
        e.COD_MUN = 3550308;
        TRegistro0150& p = *b.Registro0150New();
        p.COD_PART = "P1";
        p.NOME = "CLIENTE";
        p.COD_PAIS = "01058";
        p.COD_MUN = 3550308;
        b.Registro0190New()->UNID = "UN";
        b.Registro0200New()->COD_ITEM = "1";
    }

    QTemporaryDir dir;
    QString arquivo;
    QStringList erros;
};

// A month of 2024 with block 0 alone: every other block as its opening record "1" and its
// closing record 2, no block I, a 9900 entry for every record type and 9999 the line count.
TEST_F(FxSpedPisCofinsTest, OnlyBlock0In2024) {
    TFxSPEDPisCofins fx;
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    ComDadosBloco0(fx);
    fx.SaveFileTXT();
    const QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(Faltas(bytes), QStringList());
    QStringList esperado{"0000", "0001", "0100", "0110", "0140", "0150", "0190", "0200",
                         "0990", "A001", "A990", "C001", "C990", "D001", "D990", "F001",
                         "F990", "M001", "M990", "P001", "P990", "1001", "1990", "9001"};
    // One 9900 per record type: nine of block 0, two of each of seven blocks, four of block 9.
    for (int i = 0; i < 9 + 14 + 4; ++i) {
        esperado << "9900";
    }
    // The sum behind 9999: 24 lines up to 9001, 27 lines of 9900, then 9990 and 9999 themselves,
    // 53 in all.
    esperado << "9990"
             << "9999";
    EXPECT_EQ(Codigos(bytes), esperado);
    EXPECT_EQ(Linha(bytes, "A001"), "|A001|1|");
    EXPECT_EQ(Linha(bytes, "M990"), "|M990|2|");
    // A closing record counts itself: eight records from 0000 to 0200 and the 0990 line make 9. In
    // the same way an empty block closes with 2.
    EXPECT_EQ(Linha(bytes, "0990"), "|0990|9|");
    EXPECT_EQ(Linha(bytes, "9999"), "|9999|53|");
    // Also pins the end of the file: the last line has its CR LF and nothing follows it.
    EXPECT_TRUE(bytes.endsWith("|9999|53|\r\n"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    // The component is empty again, ready for the next file.
    EXPECT_FALSE(fx.Inicializado());
    EXPECT_EQ(fx.Bloco_0().Registro0001().Registro0140.Count(), 0);
    EXPECT_EQ(fx.Bloco_A().Abertura().IND_MOV, imSemDados);
}

// Block 9 lists the entries of the blocks before it, its own four, the 9900 line counting
// every 9900 line, and 9990 the lines of block 9.
TEST_F(FxSpedPisCofinsTest, Block9CountsItself) {
    TFxSPEDPisCofins fx;
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    ComDadosBloco0(fx);
    fx.SaveFileTXT();
    const QByteArray bytes = Ler(arquivo);
    int linhas9900 = 0;
    int anteriores = 0;
    for (const QString& l : LinhasDoArquivo(bytes)) {
        const QStringList c = CamposDaLinha(l);
        if (c.value(0) == "9900") {
            ++linhas9900;
            // Field 1 of a 9900 line is the record type it counts. Those beginning with 9 are the
            // entries for 9001, 9900, 9990 and 9999, so the rest belong to the earlier blocks.
            if (!c.value(1).startsWith('9')) {
                ++anteriores;
            }
        }
    }
    EXPECT_EQ(linhas9900, anteriores + 4);
    EXPECT_EQ(Linha(bytes, "9990"), QStringLiteral("|9990|%1|").arg(anteriores + 7));
    EXPECT_TRUE(LinhasDoArquivo(bytes).contains(QStringLiteral("|9900|9900|%1|").arg(linhas9900)));
    EXPECT_EQ(Linha(bytes, "9001"), "|9001|0|");
}

// Block I: only from 2014 and only with data; 9999 leaves it out before 2014.
TEST_F(FxSpedPisCofinsTest, BlockIByPeriod) {
    struct Caso {
        TDateTime ini, fin;
        bool comBlocoI;
    };
    for (const Caso& c : {Caso{D(2013, 12, 1), D(2013, 12, 31), false},
                          Caso{D(2014, 1, 1), D(2014, 1, 31), true}}) {
        TFxSPEDPisCofins fx;
        Prepara(fx, c.ini, c.fin);
        fx.Bloco_0().Registro0000New()->COD_VER = vlVersao202;
        fx.Bloco_I().Abertura().IND_MOV = imComDados;
        fx.SaveFileTXT();
        const QByteArray bytes = Ler(arquivo);
        EXPECT_EQ(Faltas(bytes), QStringList());
        EXPECT_EQ(Codigos(bytes).contains("I001"), c.comBlocoI);
        // 9999 counts itself too, so it must equal the number of lines in the file. A block left
        // out but still counted would break this.
        EXPECT_EQ(Linha(bytes, "9999"),
                  QStringLiteral("|9999|%1|").arg(LinhasDoArquivo(bytes).size()));
    }
}

// From 2025 block P and 0145 leave the layout: neither lines nor 9900 entries; and P001 with
// data but no 0145 keeps block P out as well. The blocks before P are there all the same.
TEST_F(FxSpedPisCofinsTest, BlockPLeftOut) {
    struct Caso {
        TDateTime ini, fin;
        TFxIndMov p001;
        bool com0145;
        bool comBlocoP;
    };
    // The four cases in order: a 2025 period drops the block even with a 0145; P001 with data but
    // no 0145 drops it; with both it is written in full; P001 without data needs no 0145 and gives
    // just the opening and closing records.
    for (const Caso& c : {Caso{D(2025, 1, 1), D(2025, 1, 31), imSemDados, true, false},
                          Caso{D(2024, 6, 1), D(2024, 6, 30), imComDados, false, false},
                          Caso{D(2024, 6, 1), D(2024, 6, 30), imComDados, true, true},
                          Caso{D(2024, 6, 1), D(2024, 6, 30), imSemDados, false, true}}) {
        TFxSPEDPisCofins fx;
        Prepara(fx, c.ini, c.fin);
        ComDadosBloco0(fx);
        if (c.com0145) {
            fx.Bloco_0().Registro0145New()->COD_INC_TRIB = "1";
        }
        fx.Bloco_P().Abertura().IND_MOV = c.p001;
        // P010 is added only when P001 announces data, so that the opening record and the contents
        // agree.
        if (c.p001 == imComDados) {
            fx.Bloco_P().RegistroP010New()->CNPJ = "11222333000181";
        }
        fx.SaveFileTXT();
        const QByteArray bytes = Ler(arquivo);
        EXPECT_EQ(Faltas(bytes), QStringList());
        const QStringList codigos = Codigos(bytes);
        EXPECT_EQ(codigos.contains("P001"), c.comBlocoP);
        EXPECT_EQ(codigos.contains("P010"), c.comBlocoP && c.p001 == imComDados);
        // The unfinished prefix matches the 9900 entry of any block P record, so one search shows
        // that the totals leave the block out together with its lines.
        EXPECT_EQ(bytes.contains("|9900|P"), c.comBlocoP);
        EXPECT_TRUE(codigos.contains("M001"));
        EXPECT_TRUE(codigos.contains("1001"));
        // The first case does add a 0145, yet it must not appear: its period starts in 2025.
        EXPECT_EQ(codigos.contains("0145"), c.com0145 && c.ini < D(2025, 1, 1));
    }
}

TEST_F(FxSpedPisCofinsTest, MisuseIsRefused) {
    TFxSPEDPisCofins fx;
    try {
        fx.WriteBloco_0();
        // Without this line the test would pass when no exception is raised, because the checks
        // sit in the catch block.
        ADD_FAILURE();
    } catch (const EFxSPEDPisCofinsException& e) {
        EXPECT_EQ(e.Mensagem(), "Métodos \"IniciaGeracao\" não foi executado");
    }
    struct Caso {
        TDateTime ini, fin;
        QString pasta, nome;
        const char* mensagem;
    };
    // Each row spoils one setting and leaves the others valid, so the message shows which check
    // fired. A zero TDateTime stands for a date not given, and a name made of one blank counts as
    // no name.
    const Caso casos[] = {
        {0, D(2024, 1, 31), dir.path(), "a.txt",
         "Informe a data inicial das informações contidas no arquivo!"},
        {D(2024, 1, 1), 0, dir.path(), "a.txt",
         "Informe a data final das informações contidas no arquivo!"},
        {D(2024, 1, 1), D(2024, 1, 31), "", "a.txt", "Caminho ou nome do arquivo não informado!"},
        {D(2024, 1, 1), D(2024, 1, 31), dir.path(), " ",
         "Caminho ou nome do arquivo não informado!"},
    };
    for (const Caso& c : casos) {
        TFxSPEDPisCofins g;
        g.SetDT_INI(c.ini);
        g.SetDT_FIN(c.fin);
        g.SetPath(c.pasta);
        g.SetArquivo(c.nome);
        try {
            g.IniciaGeracao();
            ADD_FAILURE() << c.mensagem;
        } catch (const EFxSPEDPisCofinsException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
        }
        // A refused start must not leave a generation open, otherwise a later IniciaGeracao would
        // do nothing instead of checking again.
        EXPECT_FALSE(g.Inicializado());
    }
}

TEST_F(FxSpedPisCofinsTest, PathAndFileName) {
    TFxSPEDPisCofins fx;
    // The folder is trimmed and gets a closing separator. A bare file name then leaves it alone,
    // while a name with a folder replaces it. An empty folder stays empty and gets no separator,
    // as the last check shows.
    fx.SetPath(QStringLiteral("  /tmp/saida  "));
    EXPECT_EQ(fx.Path(), QStringLiteral("/tmp/saida") + QDir::separator());
    fx.SetArquivo(QStringLiteral("ARQ.txt"));
    EXPECT_EQ(fx.Arquivo(), "ARQ.txt");
    EXPECT_EQ(fx.Path(), QStringLiteral("/tmp/saida") + QDir::separator());
    fx.SetArquivo(dir.filePath("OUTRO.txt"));
    EXPECT_EQ(fx.Arquivo(), "OUTRO.txt");
    EXPECT_EQ(fx.Path(), dir.path() + QDir::separator());
    fx.SetPath(QString());
    EXPECT_EQ(fx.Path(), QString());
}

// The initial checks only report; today comes from the component's clock.
TEST_F(FxSpedPisCofinsTest, InitialChecksReport) {
    TFxSPEDPisCofins fx;
    Prepara(fx, D(2026, 12, 2), D(2026, 12, 30));
    fx.SetDT_FIN(D(2026, 12, 30));
    fx.IniciaGeracao();
    // All three checks fire in one start, in this order: day 2 is not the first of the month, the
    // 30th lies after the clock's 28th, and December ends on the 31st. None of them raises an
    // exception.
    EXPECT_EQ(erros,
              QStringList({"CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do "
                           "mês informado!",
                           "CHECAGEM INICIAL: A data final \"30/12/2026\" não pode ser superior a "
                           "data atual \"28/12/2026\"!",
                           "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês "
                           "informado!"}));
    erros.clear();
    // IniciaGeracao does nothing while a generation is open, so without this call the second
    // period would not be checked.
    fx.CancelaGeracao();
    // Here both days are proper month limits, 1 February and 31 January, and only their order is
    // wrong, so exactly one message is expected.
    fx.SetDT_INI(D(2024, 2, 1));
    fx.SetDT_FIN(D(2024, 1, 31));
    fx.IniciaGeracao();
    EXPECT_EQ(erros, QStringList({"CHECAGEM INICIAL: A data final deve se maior que a data "
                                  "inicial!"}));
    fx.CancelaGeracao();
}

// A failing generation leaves no file under the chosen name and an older one as it was.
TEST_F(FxSpedPisCofinsTest, FailureKeepsTheOlderFile) {
    {
        // The inner scope closes the file before the component starts, so its contents are on disk
        // by the time they are compared.
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("ANTIGO\r\n");
    }
    TFxSPEDPisCofins fx;
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    // The cast gives a version number the writer is expected to refuse, which makes the failure
    // happen during SaveFileTXT and not while the records are filled.
    fx.Bloco_0().Registro0000New()->COD_VER = static_cast<TFxVersaoLeiauteSPEDContribuicoes>(9);
    EXPECT_THROW(fx.SaveFileTXT(), EFxSPEDPisCofinsException);
    EXPECT_EQ(Ler(arquivo), "ANTIGO\r\n");
    // Just the older file may be in the folder, which proves that the temporary output was removed
    // as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"EFDCONTRIB.txt"}));
    EXPECT_FALSE(fx.Inicializado());
    // The same component then writes a whole new file over the older one.
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    fx.SaveFileTXT();
    EXPECT_EQ(Faltas(Ler(arquivo)), QStringList());
}

// A generation abandoned half-way and cancelled leaves nothing behind: the next run writes only
// its own records, with fresh counts.
TEST_F(FxSpedPisCofinsTest, CancelledGenerationStartsAfresh) {
    TFxSPEDPisCofins fx;
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    ComDadosBloco0(fx);
    fx.IniciaGeracao();
    fx.WriteBloco_0();
    fx.CancelaGeracao();
    // Although block 0 had been written, nothing exists yet under the chosen name, and the listing
    // below shows that the temporary file is gone too.
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());

    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    fx.SaveFileTXT();
    const QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(Faltas(bytes), QStringList());
    // The first run had a participant and the second adds none, so a 0150 here could only be left
    // over from the cancelled generation.
    EXPECT_FALSE(Codigos(bytes).contains("0150"));
    EXPECT_EQ(Codigos(bytes).count("0000"), 1);
    // A new 0001 has data: the block is 0000, 0001, 0110 and 0990.
    EXPECT_EQ(Linha(bytes, "0990"), "|0990|4|");
}

// Block C written in parts: each pass sends the notes added since the previous one to the
// file, the block stays open, and the file equals the one written in a single pass.
TEST_F(FxSpedPisCofinsTest, BlockCWrittenInParts) {
    // Adds a note with one item. The C170 hangs under the C100 created just before it, so the two
    // calls must stay in this order.
    const auto nota = [](TBloco_C& c, const char* numero) {
        TRegistroC100& n = *c.RegistroC100New();
        n.IND_OPER = tpSaidaPrestacao;
        n.COD_MOD = "55";
        n.NUM_DOC = numero;
        n.VL_DOC = Currency::FromInt(10);
        c.RegistroC170New()->CFOP = "5102";
    };
    QByteArray umaVez;
    {
        TFxSPEDPisCofins fx;
        Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
        fx.Bloco_C().Abertura().IND_MOV = imComDados;
        fx.Bloco_C().RegistroC010New()->CNPJ = "11222333000181";
        nota(fx.Bloco_C(), "1");
        nota(fx.Bloco_C(), "2");
        fx.SaveFileTXT();
        // The bytes of the single pass are the reference for the file written in parts below.
        umaVez = Ler(arquivo);
    }
    TFxSPEDPisCofins fx;
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    fx.Bloco_C().Abertura().IND_MOV = imComDados;
    fx.IniciaGeracao();
    fx.Bloco_C().RegistroC010New()->CNPJ = "11222333000181";
    nota(fx.Bloco_C(), "1");
    // Writing block C brings out the blocks before it, which is why block A counts as written two
    // lines below while C does not.
    fx.WriteBloco_C(false);
    EXPECT_FALSE(fx.Bloco_C().Gravado());
    EXPECT_TRUE(fx.Bloco_A().Gravado());
    // The written notes are dropped from memory but their C010 stays, because the next note has to
    // hang under the same establishment.
    EXPECT_TRUE(fx.Bloco_C().RegistroC010()[0]->RegistroC100.Vazia());
    nota(fx.Bloco_C(), "2");
    fx.WriteBloco_C(false);
    // No note is waiting at this point: SaveFileTXT closes block C and writes the blocks that
    // remain.
    fx.SaveFileTXT();
    const QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(Faltas(bytes), QStringList());
    EXPECT_EQ(bytes, umaVez);
    const QStringList codigos = Codigos(bytes);
    EXPECT_EQ(codigos.count("C001"), 1);
    EXPECT_EQ(codigos.count("C100"), 2);
    EXPECT_LT(codigos.indexOf("A990"), codigos.indexOf("C001"));
    EXPECT_LT(codigos.indexOf("C990"), codigos.indexOf("D001"));
    // C001, C010, two C100, two C170 and C990 make 7. The count has to add up across the passes,
    // not start again with each one.
    EXPECT_EQ(Linha(bytes, "C990"), "|C990|7|");
    EXPECT_TRUE(LinhasDoArquivo(bytes).contains("|9900|C170|2|"));
}

// Every block with data goes in the layout's order, and the file passes the checker.
TEST_F(FxSpedPisCofinsTest, EveryBlockWithData) {
    TFxSPEDPisCofins fx;
    Prepara(fx, D(2024, 3, 1), D(2024, 3, 31));
    // The blocks are filled here in the order A, I, M, D, F, 1, so the order checked at the end
    // comes from the writer and not from the test.
    TBloco_A& a = fx.Bloco_A();
    a.Abertura().IND_MOV = imComDados;
    a.RegistroA010New()->CNPJ = "11222333000181";
    a.RegistroA100New()->NUM_DOC = "1";
    a.RegistroA170New()->NUM_ITEM = 1;
    TBloco_I& i = fx.Bloco_I();
    i.Abertura().IND_MOV = imComDados;
    i.RegistroI010New()->CNPJ = "11222333000181";
    i.RegistroI100New();
    i.RegistroI200New();
    TBloco_M& m = fx.Bloco_M();
    m.Abertura().IND_MOV = imComDados;
    m.RegistroM100New()->COD_CRED = "101";
    m.RegistroM110New();
    // M210 and M610 are added without their parents M200 and M600. The block count and the 9900
    // entry checked below expect both parents in the file all the same.
    m.RegistroM210New();
    m.RegistroM610New();
    TBloco_D& d = fx.Bloco_D();
    d.Abertura().IND_MOV = imComDados;
    d.RegistroD010New()->CNPJ = "11222333000181";
    d.RegistroD100New()->COD_MOD = "57";
    d.RegistroD101New();
    TBloco_F& f = fx.Bloco_F();
    f.Abertura().IND_MOV = imComDados;
    f.RegistroF010New()->CNPJ = "11222333000181";
    f.RegistroF200New();
    f.RegistroF500New();
    f.RegistroF509New()->NUM_PROC = "1";
    TBloco_1& um = fx.Bloco_1();
    um.Abertura().IND_MOV = imComDados;
    um.Registro1100New();
    // The test adds no 1102, yet one is expected in the totals below, written along with this
    // 1101.
    um.Registro1101New()->CST_PIS = 56;
    fx.SaveFileTXT();
    const QByteArray bytes = Ler(arquivo);
    EXPECT_EQ(Faltas(bytes), QStringList());
    const QStringList c = Codigos(bytes);
    EXPECT_LT(c.indexOf("0990"), c.indexOf("A001"));
    EXPECT_LT(c.indexOf("A990"), c.indexOf("C001"));
    EXPECT_LT(c.indexOf("F990"), c.indexOf("I001"));
    EXPECT_LT(c.indexOf("I990"), c.indexOf("M001"));
    // A001, A010, A100, A170 and A990.
    EXPECT_EQ(Linha(bytes, "A990"), "|A990|5|");
    EXPECT_TRUE(LinhasDoArquivo(bytes).contains("|9900|I200|1|"));
    // M001, M100, M110, M200, M210, M600, M610 and M990 make 8; without the two parents it would
    // be 6.
    EXPECT_EQ(Linha(bytes, "M990"), "|M990|8|");
    EXPECT_TRUE(LinhasDoArquivo(bytes).contains("|9900|M600|1|"));
    EXPECT_TRUE(LinhasDoArquivo(bytes).contains("|9900|F509|1|"));
    EXPECT_TRUE(LinhasDoArquivo(bytes).contains("|9900|1102|1|"));
    EXPECT_LT(c.indexOf("C990"), c.indexOf("D001"));
    EXPECT_LT(c.indexOf("D990"), c.indexOf("F001"));
    EXPECT_LT(c.indexOf("P990"), c.indexOf("1001"));
}

// Unlike the EFD ICMS/IPI component, which shares these settings, empty values are kept and
// handed to every block.
TEST_F(FxSpedPisCofinsTest, EmptySettingsAreKept) {
    TFxSPEDPisCofins fx;
    EXPECT_NO_THROW(fx.SetPath(QString()));
    EXPECT_NO_THROW(fx.SetDelimitador(QString()));
    EXPECT_NO_THROW(fx.SetCurMascara(QString()));
    EXPECT_EQ(fx.Path(), QString());
    EXPECT_EQ(fx.Delimitador(), QString());
    EXPECT_EQ(fx.CurMascara(), QString());
    // Blocks F and 9 stand for the rest here: one is an ordinary data block, the other is the
    // shared block 9 class.
    EXPECT_EQ(fx.Bloco_F().Delimitador(), QString());
    EXPECT_EQ(fx.Bloco_9().CurMascara(), QString());
}

}  // namespace
}  // namespace tools::sped::efdcontrib
