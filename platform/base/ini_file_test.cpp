/*
 * Runs TIniFile against real files in a temporary folder and compares both the values it returns
 * and the exact bytes it leaves behind. The fixture supplies the path, helpers that write and read
 * raw bytes without going through TIniFile, and the Brazilian formats that the date and number
 * tests rely on. Tables cover the integer and boolean readings, and single tests cover layout,
 * encodings and refused input. The last ones check permissions, links, system errors and, with
 * child processes, writers that compete for one file.
 */
#include "platform/base/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/format_settings.h"
#include "platform/base/text_encoding.h"

namespace platform::base {
namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("config.ini");
        // The formats belong to the whole process, so each test puts back what it found.
        saved_ = FormatSettings();
        FormatSettings() = TFormatSettings::Brazilian();
    }
    void TearDown() override { FormatSettings() = saved_; }

    // Stores the bytes as given, which lets a test set up encodings, line ends and broken lines
    // that TIniFile itself would not write. The file is closed on return, so the next read sees it
    // complete.
    void Put(const QByteArray& bytes) {
        QFile f(path_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray Bytes() const {
        QFile f(path_);
        // A missing file and an empty one both give an empty array; tests that care about the
        // difference ask QFile::exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QString path_;
    TFormatSettings saved_;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefaultAndCreatesNothing) {
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("CONFIG", "BancoServidor", "LOCALHOST"), "LOCALHOST");
    EXPECT_EQ(ini.ReadInteger("CONFIG", "BancoPorta", 3050), 3050);
    EXPECT_TRUE(ini.ReadBool("CONFIG", "X", true));
    EXPECT_EQ(ini.ReadDate("CONFIG", "D", QDate(2020, 1, 2)), QDate(2020, 1, 2));
    EXPECT_EQ(ini.ReadFloat("CONFIG", "F", 1.5), 1.5);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_FALSE(ini.SectionExists("CONFIG"));
    // Removing from a file that is not there must not bring it, or an empty version of it, into
    // being.
    ini.DeleteKey("CONFIG", "X");
    ini.EraseSection("CONFIG");
    EXPECT_FALSE(QFile::exists(path_));

    Put("[CONFIG]\nOutra=1\n");
    EXPECT_EQ(ini.ReadString("CONFIG", "BancoServidor", "LOCALHOST"), "LOCALHOST");
    // The key "Outra" exists, but in CONFIG; a key is looked for only in the section asked for.
    EXPECT_EQ(ini.ReadString("OUTRA", "Outra", "d"), "d");
    // An empty value is a value, not a missing key.
    Put("[CONFIG]\nBancoServidor=\n");
    EXPECT_EQ(ini.ReadString("CONFIG", "BancoServidor", "LOCALHOST"), "");
}

struct IntCase {
    const char* stored;
    // 77 is no valid result of any row, so it can only come from the default.
    int expected;  // with default 77
};

// Takes the fixture as its base and adds the parameter through WithParamInterface, because
// TestWithParam would bring in a second ::testing::Test base.
class IniIntegers : public IniFileTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IniIntegers, ReadsDecimalAndHexOrGivesTheDefault) {
    Put(QByteArray("[S]\nK=") + GetParam().stored + "\n");
    EXPECT_EQ(TIniFile(path_).ReadInteger("S", "K", 77), GetParam().expected) << GetParam().stored;
}

// The rows sit on the edges of 32 bits: 2147483647 is accepted and 2147483648 refused, while
// "0xFFFFFFFF" wraps to -1 and a ninth hexadecimal digit is refused. The lowest value is written
// as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Table, IniIntegers,
    ::testing::Values(IntCase{"12", 12}, IntCase{"  12  ", 12}, IntCase{"-5", -5}, IntCase{"+5", 5},
                      IntCase{"0x0BEA", 3050}, IntCase{"0X1f", 31}, IntCase{"0xFFFFFFFF", -1},
                      IntCase{"$10", 16}, IntCase{"2147483647", 2147483647},
                      IntCase{"-2147483648", -2147483647 - 1}, IntCase{"2147483648", 77},
                      IntCase{"0x100000000", 77}, IntCase{"0x", 77}, IntCase{"0xG1", 77},
                      IntCase{"abc", 77}, IntCase{"", 77}, IntCase{"1.5", 77}, IntCase{"12abc", 77},
                      IntCase{"1 2", 77}));

struct BoolCase {
    const char* stored;
    bool def;
    bool expected;
};

// Combined in the same way as IniIntegers.
class IniBooleans : public IniFileTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(IniBooleans, AnyNonZeroIntegerIsTrueOtherwiseTheDefault) {
    Put(QByteArray("[S]\nK=") + GetParam().stored + "\n");
    EXPECT_EQ(TIniFile(path_).ReadBool("S", "K", GetParam().def), GetParam().expected)
        << GetParam().stored;
}

// "yes" stands there with both defaults, which shows that the default is returned and not a fixed
// answer. "0x0" has the default true, so its false can only come from the stored number.
INSTANTIATE_TEST_SUITE_P(Table, IniBooleans,
                         ::testing::Values(BoolCase{"1", false, true}, BoolCase{"0", true, false},
                                           BoolCase{"2", false, true}, BoolCase{"-1", false, true},
                                           BoolCase{"0x0", true, false},
                                           BoolCase{"yes", false, false},
                                           BoolCase{"yes", true, true},
                                           BoolCase{"true", false, false},
                                           BoolCase{"", true, true}));

TEST_F(IniFileTest, WritesBooleansAndIntegersAsTheWindowsProgramsDo) {
    TIniFile ini(path_);
    ini.WriteBool("S", "Sim", true);
    ini.WriteBool("S", "Nao", false);
    ini.WriteInteger("S", "N", -42);
    // The first write creates both the file and the section; the later ones add their keys below
    // it, in the order of the calls.
    EXPECT_EQ(Bytes(), "[S]\nSim=1\nNao=0\nN=-42\n");
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndAWriteReplacesTheExistingLine) {
    Put("[Config]\nbancoservidor=A\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("CONFIG", "BancoServidor", "x"), "A");
    ini.WriteString("CONFIG", "BANCOSERVIDOR", "B");
    // Only the value changes: the section and the key stay as the file spelt them, not as the
    // caller did.
    EXPECT_EQ(Bytes(), "[Config]\nbancoservidor=B\n");
    EXPECT_TRUE(ini.ValueExists("config", "BancoServidor"));
    EXPECT_TRUE(ini.SectionExists("CONFIG"));
}

TEST_F(IniFileTest, BlanksAroundKeysAndValuesAreTrimmedOnReadOnly) {
    Put("[S]\n  Chave  =   valor com espaços   \nIgual=a=b\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("S", "Chave", ""), QString::fromUtf8("valor com espaços"));
    // Only the first '=' separates; later ones belong to the value.
    EXPECT_EQ(ini.ReadString("S", "Igual", ""), "a=b");
    ini.WriteString("S", "Novo", " com margem ");
    // The blanks do reach the file; it is the reading that trims them, so a margin does not
    // survive a round trip.
    EXPECT_TRUE(Bytes().contains("Novo= com margem \n"));
    EXPECT_EQ(ini.ReadString("S", "Novo", ""), "com margem");
}

TEST_F(IniFileTest, CorruptLinesAreToleratedAndSurviveWrites) {
    // Holds one of each kind of odd line: a pair before the first section, text without '=', a
    // pair without a key, a comment that contains '=', and a header without its closing bracket.
    const QByteArray original =
        "solto=antes da seção\n"
        "lixo sem igual\n"
        "[CONFIG]\n"
        "BancoServidor=SRV\n"
        "=sem chave\n"
        "; comentário=1\n"
        "[quebrada\n"
        "texto perdido ]]]\n"
        "BancoPorta=3051\n"
        "\n"
        "[OUTRA]\n"
        "X=1\n";
    Put(original);
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("CONFIG", "BancoServidor", ""), "SRV");
    EXPECT_EQ(ini.ReadInteger("CONFIG", "BancoPorta", 0), 3051);  // "[quebrada" is no section
    EXPECT_FALSE(ini.ValueExists("CONFIG", "; comentário"));
    EXPECT_EQ(ini.ReadSection("CONFIG"), QStringList({"BancoServidor", "BancoPorta"}));
    EXPECT_EQ(ini.ReadSections(), QStringList({"CONFIG", "OUTRA"}));

    // One write adds a key and the next replaces one, so the odd lines have to survive both ways
    // of changing the list.
    ini.WriteString("CONFIG", "BancoCaminho", "DADOS.FDB");
    ini.WriteString("CONFIG", "BancoServidor", "NOVO");
    const QString text = QString::fromUtf8(Bytes());
    for (const char* kept : {"solto=antes da seção", "lixo sem igual", "=sem chave",
                             "; comentário=1", "[quebrada", "texto perdido ]]]", "X=1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(kept))) << kept;
    }
    // The new key joins its section before the blank line that closes it.
    EXPECT_TRUE(text.contains("BancoPorta=3051\nBancoCaminho=DADOS.FDB\n\n[OUTRA]"));
    EXPECT_TRUE(text.contains("BancoServidor=NOVO\n"));
}

TEST_F(IniFileTest, TheFirstOfRepeatedSectionsOrKeysWins) {
    Put("[S]\nK=1\nK=2\n[s]\nK=3\nL=4\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("S", "K", ""), "1");
    // L stands only in the second block, "[s]", which is never searched because the first one ends
    // the search.
    EXPECT_EQ(ini.ReadString("S", "L", "none"), "none");
    EXPECT_EQ(ini.ReadSections(), QStringList({"S"}));
    ini.WriteString("S", "K", "9");
    // The second K and the second block remain untouched by the write.
    EXPECT_EQ(Bytes(), "[S]\nK=9\nK=2\n[s]\nK=3\nL=4\n");
    ini.EraseSection("S");  // every block of the name
    EXPECT_EQ(Bytes(), "");
}

TEST_F(IniFileTest, SectionListingAndRemoval) {
    TIniFile ini(path_);
    ini.WriteString("A", "K1", "1");
    ini.WriteString("B", "K2", "2");
    ini.WriteString("A", "K3", "3");
    // K3 is written after section B exists, so it has to be inserted: the lines are "[A]", "K1=1",
    // "", "[B]", and it goes in at index 2, above the blank line.
    EXPECT_EQ(Bytes(), "[A]\nK1=1\nK3=3\n\n[B]\nK2=2\n");
    EXPECT_EQ(ini.ReadSection("a"), QStringList({"K1", "K3"}));
    ini.DeleteKey("A", "k1");
    EXPECT_FALSE(ini.ValueExists("A", "K1"));
    EXPECT_TRUE(ini.ValueExists("A", "K3"));
    ini.DeleteKey("A", "K3");
    EXPECT_FALSE(ini.SectionExists("A"));  // an empty section counts as absent
    ini.EraseSection("B");
    // A still has its header and is therefore listed, although SectionExists has just answered
    // false for it.
    EXPECT_EQ(ini.ReadSections(), QStringList({"A"}));
}

TEST_F(IniFileTest, NewFilesAreUtf8AndNonAsciiTextRoundTrips) {
    TIniFile ini(path_);
    // Mixes accented letters, the euro sign and Chinese characters, which no single Windows code
    // page for Western text holds.
    const QString value = QString::fromUtf8("Impressora Açougue € 中文");
    ini.WriteString("IMPRESSORAS", "Caixa", value);
    EXPECT_TRUE(IsValidUtf8(Bytes()));
    EXPECT_TRUE(Bytes().contains(value.toUtf8()));
    // A second object reads the value, so it must come from the file.
    EXPECT_EQ(TIniFile(path_).ReadString("IMPRESSORAS", "Caixa", ""), value);
}

TEST_F(IniFileTest, Windows1252FilesAreReadAndKeptInTheirEncoding) {
    // The byte E7 followed by "o" is not valid UTF-8, which is what makes the file count as
    // Windows-1252.
    Put("[IMPRESSORAS]\r\nCaixa=Impressora A\xE7ougue\r\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("IMPRESSORAS", "Caixa", ""), QString::fromUtf8("Impressora Açougue"));
    ini.WriteString("IMPRESSORAS", "Copa", QString::fromUtf8("Cozinha Pré €"));
    // The added text is in the same code page, é as E9 and € as 80, and its line ends in CRLF like
    // the others.
    EXPECT_EQ(Bytes(),
              "[IMPRESSORAS]\r\nCaixa=Impressora A\xE7ougue\r\nCopa=Cozinha Pr\xE9 \x80\r\n");

    // A character the code page lacks turns the file into UTF-8 instead of being lost.
    ini.WriteString("IMPRESSORAS", "GS1", QString::fromUtf8("中文"));
    EXPECT_TRUE(IsValidUtf8(Bytes()));
    // The older value must have been converted along with the rest, not copied as a raw byte.
    EXPECT_EQ(ini.ReadString("IMPRESSORAS", "Caixa", ""), QString::fromUtf8("Impressora Açougue"));
    EXPECT_EQ(ini.ReadString("IMPRESSORAS", "GS1", ""), QString::fromUtf8("中文"));
}

TEST_F(IniFileTest, ByteOrderMarksAreHonouredAndKept) {
    Put("\xEF\xBB\xBF[S]\nK=ç\n");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("S", "K", ""), QString::fromUtf8("ç"));
    ini.WriteString("S", "L", "x");
    // The mark appears once, at the start; it must be neither lost nor doubled by the rewrite.
    EXPECT_EQ(Bytes(), "\xEF\xBB\xBF[S]\nK=ç\nL=x\n");

    // The length is given because UTF-16 text is full of zero bytes, and the first of them would
    // otherwise end the string.
    Put(QByteArray("\xFF\xFE[\0S\0]\0\r\0\n\0K\0=\0\xE7\0\r\0\n\0", 20));
    EXPECT_EQ(ini.ReadString("S", "K", ""), QString::fromUtf8("ç"));
    ini.WriteString("S", "L", "x");
    EXPECT_TRUE(Bytes().startsWith("\xFF\xFE"));
    EXPECT_EQ(ini.ReadString("S", "L", ""), "x");
    EXPECT_EQ(ini.ReadString("S", "K", ""), QString::fromUtf8("ç"));
}

TEST_F(IniFileTest, DatesAndFloatsUseTheProgramsFormats) {
    TIniFile ini(path_);
    ini.WriteDate("S", "D", QDate(2024, 3, 5));
    ini.WriteFloat("S", "F", 1234.5);
    EXPECT_EQ(Bytes(), "[S]\nD=05/03/2024\nF=1234,5\n");
    EXPECT_EQ(ini.ReadDate("S", "D", QDate()), QDate(2024, 3, 5));
    EXPECT_EQ(ini.ReadFloat("S", "F", 0), 1234.5);

    const QDate def(2000, 1, 1);
    // Each text is tried as a date and as a number. "31/02/2024" has the right form but names no
    // real day.
    for (const char* bad : {"", "31/02/2024", "2024-03-05", "ontem"}) {
        Put(QByteArray("[S]\nD=") + bad + "\nF=" + bad + "\n");
        EXPECT_EQ(ini.ReadDate("S", "D", def), def) << bad;
        EXPECT_EQ(ini.ReadFloat("S", "F", -1), -1) << bad;
    }
    Put("[S]\nF=1234.5\n");
    EXPECT_EQ(ini.ReadFloat("S", "F", -1), -1);  // not the decimal separator in force

    // The key stays with an empty value, so ReadString gives "" rather than "x", while ReadDate
    // falls back to its default.
    ini.WriteDate("S", "D", QDate());  // no date
    EXPECT_EQ(ini.ReadString("S", "D", "x"), "");
    EXPECT_EQ(ini.ReadDate("S", "D", def), def);
}

TEST_F(IniFileTest, ValuesAndNamesThatWouldBreakTheFileAreRefused) {
    Put("[S]\nK=1\n");
    TIniFile ini(path_);
    // Stored as it is, this value would open a section of its own and set a key in it.
    EXPECT_THROW(ini.WriteString("S", "K", "1\n[CONFIG]\nBancoServidor=outro"), IniFileError);
    EXPECT_THROW(ini.WriteString("S", "K", "a\rb"), IniFileError);
    EXPECT_THROW(ini.WriteString("S", "a=b", "1"), IniFileError);
    EXPECT_THROW(ini.WriteString("S", "", "1"), IniFileError);
    EXPECT_THROW(ini.WriteString("S", ";K", "1"), IniFileError);
    EXPECT_THROW(ini.WriteString("S]x", "K", "1"), IniFileError);
    EXPECT_THROW(ini.WriteString("", "K", "1"), IniFileError);
    // The names and the value are checked before the file is opened for change, so the refused
    // writes leave it byte for byte as it was.
    EXPECT_EQ(Bytes(), "[S]\nK=1\n");
}

TEST_F(IniFileTest, ARewriteKeepsTheFilesPermissions) {
    Put("[S]\nK=1\n");
    // The rewrite puts a new file in place of the old one, so the mode survives only if it is
    // carried over on purpose.
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0640), 0);
    TIniFile(path_).WriteString("S", "K", "2");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &st), 0);
    // The mask leaves out the file type, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Bytes(), "[S]\nK=2\n");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
              QStringList({"config.ini", "config.ini.lock"}));
}

TEST_F(IniFileTest, AWriteThroughASymbolicLinkChangesTheTarget) {
    Put("[S]\nK=1\n");
    const QString link = dir_.filePath("link.ini");
    ASSERT_TRUE(QFile::link(path_, link));
    TIniFile(link).WriteString("S", "K", "2");
    // A rename over the link's own path would have turned the link into a plain file and left the
    // target with the old value.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Bytes(), "[S]\nK=2\n");
}

TEST_F(IniFileTest, AWriteWhereTheFileCannotBeCreatedRaisesTheSystemsError) {
    TIniFile ini(dir_.filePath("nao-existe/config.ini"));
    try {
        ini.WriteString("S", "K", "1");
        FAIL() << "no exception";
    } catch (const IniFileError& e) {
        EXPECT_TRUE(e.Mensagem().contains("No such file or directory")) << e.what();
        // The message names the INI file itself; a failure to get the lock is reported under that
        // path too.
        EXPECT_TRUE(e.Mensagem().contains("nao-existe/config.ini")) << e.what();
    }
}

TEST_F(IniFileTest, AWriteInAReadOnlyFolderRaisesTheSystemsError) {
    Put("[S]\nK=1\n");
    const QByteArray folder = QFile::encodeName(dir_.path());
    // Without write permission on the folder no file can be created or renamed in it, whatever the
    // mode of the INI file.
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0644), 0);
    // The write runs in a child process; under root the child gives up its rights first,
    // since root ignores the folder's mode.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group goes first, since after setuid() the process may no longer change it. The
        // child leaves through _exit(), so that it neither runs on into the other tests nor
        // deletes the temporary folder that the parent still uses.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        try {
            TIniFile(path_).WriteString("S", "K", "2");
        } catch (const IniFileError& e) {
            ::_exit(e.Mensagem().contains("Permission denied") ? 0 : 3);
        }
        ::_exit(4);  // no exception
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::chmod(folder.constData(), 0755);
    // Judged only after the folder has its rights back; an assertion that ended the test earlier
    // would leave a folder that the clean-up could not empty.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: rights not dropped, 3: other error, 4: no error";
    EXPECT_EQ(Bytes(), "[S]\nK=1\n");
}

// Two processes write different keys of one file at the same time; every key survives.
TEST_F(IniFileTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kKeys = 60;
    // The pipe is a starting gate: no byte is ever written to it. A child waits in read() until
    // the last writing end is closed, which then returns 0 to both at once.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        // Processes and not threads, because it is the lock file and the fresh read under it that
        // are tested, as between two programs.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(gate[1]);
            char b;
            // Each child has closed its own copy of the writing end before this; otherwise it
            // would wait for itself and never be released.
            [[maybe_unused]] ssize_t r = ::read(gate[0], &b, 1);  // released together
            int status = 0;
            try {
                TIniFile ini(path_);
                for (int i = 0; i < kKeys; ++i) {
                    // The names differ by child, "P0_0" and "P1_0", so a lost key can only mean
                    // that one process wrote back an outdated copy of the file.
                    ini.WriteInteger("S", QString("P%1_%2").arg(c).arg(i), i);
                }
            } catch (...) {
                // An exception must not leave the child's branch; it becomes an exit status that
                // the parent can check.
                status = 1;
            }
            ::_exit(status);
        }
        children[c] = pid;
    }
    ::close(gate[0]);
    ::close(gate[1]);  // opens the gate for both children
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TIniFile ini(path_);
    // 60 keys from each of two children, 120 in all; the count would also show a key that was
    // written twice.
    EXPECT_EQ(ini.ReadSection("S").size(), 2 * kKeys);
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < kKeys; ++i) {
            EXPECT_EQ(ini.ReadInteger("S", QString("P%1_%2").arg(c).arg(i), -1), i);
        }
    }
}

}  // namespace
}  // namespace platform::base
