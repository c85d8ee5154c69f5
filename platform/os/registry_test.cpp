/*
 * Tests the registry from its public class down to the text on disk. The fixture points
 * BACKOFFICE_REGISTRY_DIR at a temporary folder, so each test starts with an empty registry and
 * the user's own is left alone. Several tests use two TRegistry objects, or several processes,
 * that share nothing but the file, which shows that writes reach the disk and reads do not come
 * from memory.
 */
#include "platform/os/registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::os::HKEY_CURRENT_USER;
using platform::os::ParseRegistry;
using platform::os::RegistryError;
using platform::os::RegistryFolder;
using platform::os::SerializeRegistry;
using platform::os::TRegistry;

// The leading '\' makes the path absolute, so it opens the same key whatever key is open at the
// time.
const QString kBase = QStringLiteral("\\SOFTWARE\\Morlan\\Davudezoz Ovodivire");

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing; TearDown relies on that difference to restore either state.
        previous_ = qgetenv("BACKOFFICE_REGISTRY_DIR");
        qputenv("BACKOFFICE_REGISTRY_DIR", dir_.path().toUtf8());
    }
    void TearDown() override {
        if (previous_.isNull()) {
            qunsetenv("BACKOFFICE_REGISTRY_DIR");
        } else {
            qputenv("BACKOFFICE_REGISTRY_DIR", previous_);
        }
    }
    QByteArray FileText() const {
        QFile file(dir_.path() + "/HKEY_CURRENT_USER.reg");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QByteArray previous_;
};

TEST_F(RegistryTest, KeepsValueTypesAsWindowsDoes) {
    TRegistry reg;
    reg.RootKey = HKEY_CURRENT_USER;
    ASSERT_TRUE(reg.OpenKey(kBase, true));
    reg.WriteString("UltimoUsuario", "ANA");
    // A negative number checks the way through the unsigned form: -3 is stored as dword:fffffffd.
    reg.WriteInteger("UltimaEmpresa", -3);
    reg.WriteString("Texto", "7");

    TRegistry other;
    ASSERT_TRUE(other.OpenKeyReadOnly(kBase));
    // The name is written in another case than the one stored, and must still be found.
    EXPECT_EQ(other.ReadString("ultimousuario"), "ANA");
    EXPECT_EQ(other.ReadInteger("UltimaEmpresa"), -3);
    EXPECT_EQ(other.ReadString("Ausente"), "");
    EXPECT_THROW(other.ReadInteger("Texto"), RegistryError);  // a string is not an integer
    EXPECT_THROW(other.ReadInteger("Ausente"), RegistryError);
    EXPECT_THROW(other.ReadString("UltimaEmpresa"), RegistryError);
    EXPECT_TRUE(other.ValueExists("ULTIMAEMPRESA"));
    EXPECT_FALSE(other.ValueExists("Ausente"));

    // Rewriting with another type replaces the type.
    reg.WriteInteger("Texto", 7);
    // The second object was opened before this rewrite and sees the new type without reopening.
    EXPECT_EQ(other.ReadInteger("Texto"), 7);
}

TEST_F(RegistryTest, OpensCreatesAndResolvesKeys) {
    TRegistry reg;
    // With canCreate false a missing key is neither created nor opened, as the next two checks
    // confirm.
    EXPECT_FALSE(reg.OpenKey("\\Control Panel\\International", false));
    EXPECT_FALSE(reg.KeyExists("\\Control Panel"));
    EXPECT_FALSE(reg.HasOpenKey());

    ASSERT_TRUE(reg.OpenKey(kBase, true));
    EXPECT_TRUE(reg.KeyExists("\\software\\MORLAN"));  // parents exist, names without case
    ASSERT_TRUE(reg.OpenKey("Pilotos\\Teste", true));  // relative to the open key
    EXPECT_EQ(reg.CurrentPath(), "SOFTWARE\\Morlan\\Davudezoz Ovodivire\\Pilotos\\Teste");
    reg.WriteString("UltimoUsuario", "PILOTO");
    reg.CloseKey();
    EXPECT_FALSE(reg.HasOpenKey());

    ASSERT_TRUE(reg.OpenKey(kBase, false));
    // Only the direct child is listed; "Teste" lies one level deeper.
    EXPECT_EQ(reg.GetKeyNames(), QStringList{"Pilotos"});
    // The value was written to Pilotos\Teste, and values are not looked up in keys below the open
    // one.
    EXPECT_FALSE(reg.ValueExists("UltimoUsuario"));
    // Differs from the stored path in case and by a trailing '\', and must reach the same key.
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Morlan\\Davudezoz Ovodivire\\pilotos\\teste\\", false));
    EXPECT_EQ(reg.ReadString("UltimoUsuario"), "PILOTO");

    // Deleting Pilotos takes Teste with it, although Teste is the key open at this moment.
    EXPECT_TRUE(reg.DeleteKey("\\SOFTWARE\\Morlan\\Davudezoz Ovodivire\\Pilotos"));
    EXPECT_FALSE(reg.KeyExists("\\SOFTWARE\\Morlan\\Davudezoz Ovodivire\\Pilotos\\Teste"));
    EXPECT_TRUE(reg.KeyExists(kBase));
    // The object still holds the path of the deleted key. Store finds no such key in the tree and
    // raises an error instead of creating it again.
    EXPECT_THROW(reg.WriteString("X", "y"), RegistryError);  // the open key was deleted
}

TEST_F(RegistryTest, RefusesWritesWithoutAWritableKey) {
    TRegistry reg;
    EXPECT_THROW(reg.WriteString("UltimoUsuario", "ANA"), RegistryError);
    ASSERT_TRUE(reg.OpenKey(kBase, true));
    // Opening the same key read-only replaces the writable state left by the line before.
    ASSERT_TRUE(reg.OpenKeyReadOnly(kBase));
    EXPECT_THROW(reg.WriteInteger("UltimaEmpresa", 1), RegistryError);
    EXPECT_FALSE(reg.ValueExists("UltimaEmpresa"));
}

TEST_F(RegistryTest, StoresATextFileThatRoundTripsAnyText) {
    // Combines what the file format must escape (backslash, quote, line break) with letters
    // outside ASCII.
    const QString odd = QStringLiteral("C:\\Programas\\\"Morlan\"\nSegunda linha çãé");
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kBase, true));
        reg.WriteString("DiretorioInstalacao", odd);
        reg.WriteInteger("UltimaEmpresa", 10);
        reg.WriteString("", "padrão");
    }
    // Each parent gets its own header even without values, values follow in the order they were
    // written, and the unnamed one appears as @. The number 10 becomes 0000000a.
    EXPECT_EQ(QString::fromUtf8(FileText()),
              QStringLiteral("BACKOFFICE REGISTRY 1\n\n[SOFTWARE]\n\n[SOFTWARE\\Morlan]\n\n"
                             "[SOFTWARE\\Morlan\\Davudezoz Ovodivire]\n"
                             "\"DiretorioInstalacao\"=\"C:\\\\Programas\\\\\\\"Morlan\\\"\\n"
                             "Segunda linha çãé\"\n"
                             "\"UltimaEmpresa\"=dword:0000000a\n"
                             "@=\"padrão\"\n"));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kBase));
    EXPECT_EQ(reg.ReadString("DiretorioInstalacao"), odd);
    EXPECT_EQ(reg.ReadString(""), QStringLiteral("padrão"));
    EXPECT_EQ(reg.GetValueNames(), (QStringList{"DiretorioInstalacao", "UltimaEmpresa", ""}));
}

TEST(RegistryText, SkipsLinesThatDoNotRead) {
    // Four lines must be skipped: after the name "semfim=" comes a 2 where '=' is needed, zz is
    // not hexadecimal, 100000000 has nine digits instead of eight, and lixo has no quoted name.
    // That leaves "ok" and "n".
    const auto tree = ParseRegistry(
        "BACKOFFICE REGISTRY 1\n[A\\B]\n\"ok\"=\"1\"\n\"semfim=\"2\n\"hex\"=dword:zz\n"
        "\"grande\"=dword:100000000\nlixo\n\"n\"=dword:00000002\n");
    ASSERT_NE(tree.Find("a\\b"), nullptr);
    // The text has no header for A; it exists because reading [A\B] creates missing parents.
    ASSERT_NE(tree.Find("A"), nullptr);
    const auto& values = tree.Find("A\\B")->values;
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0].text, "1");
    EXPECT_EQ(values[1].number, 2u);
    EXPECT_EQ(ParseRegistry(SerializeRegistry(tree)).Find("A\\B")->values.size(), 2);
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kWriters = 3;
    constexpr int kValues = 60;
    {
        // The key is created before the fork, so each child can open it with canCreate false and
        // the test measures value writes alone.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kBase, true));
    }
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit, so it does not run the fixture's cleanup, which would
        // delete the folder its siblings are still using. Status 2 means the key did not open, 1
        // that a write failed.
        if (pid == 0) {
            TRegistry reg;
            int failures = 0;
            if (!reg.OpenKey(kBase, false)) {
                ::_exit(2);
            }
            for (int i = 0; i < kValues; ++i) {
                try {
                    // Writer and index make each name unique, from w0_0 to w2_59, so no write
                    // replaces another.
                    reg.WriteInteger(QStringLiteral("w%1_%2").arg(w).arg(i), i);
                } catch (const RegistryError&) {
                    ++failures;
                }
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kBase));
    // 3 writers with 60 values each give 180 names; a process writing back an outdated tree would
    // make the count smaller.
    EXPECT_EQ(reg.GetValueNames().size(), kWriters * kValues);
    EXPECT_EQ(reg.ReadInteger("w2_59"), 59);
}

// Runs without the fixture, so it saves and restores both variables itself.
TEST(RegistryFolderTest, FollowsTheOverrideThenTheConfigFolder) {
    const QByteArray saved = qgetenv("BACKOFFICE_REGISTRY_DIR");
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    // The trailing '/' checks that the override is normalized before use.
    qputenv("BACKOFFICE_REGISTRY_DIR", "/tmp/reg-x/");
    EXPECT_EQ(RegistryFolder(), "/tmp/reg-x");
    qunsetenv("BACKOFFICE_REGISTRY_DIR");
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(RegistryFolder(), "/tmp/cfg/backoffice/registry");
    saved.isNull() ? qunsetenv("BACKOFFICE_REGISTRY_DIR")
                   : qputenv("BACKOFFICE_REGISTRY_DIR", saved);
    savedXdg.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", savedXdg);
}

}  // namespace
