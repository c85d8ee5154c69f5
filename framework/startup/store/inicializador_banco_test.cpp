/*
 * Runs the creation against real database files in a temporary folder and reads the result back
 * over a fresh connection. The tests cover a database with the account, one without it, and input
 * refused before a file appears. Those that create a database end by dropping it, after their own
 * connection has gone out of scope.
 */
#include "framework/startup/store/inicializador_banco.h"

#include "framework/startup/core/embaralhar_senha.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

namespace framework {
namespace {

// Passed explicitly so that the tests do not depend on a key set on the machine; it has to pass
// ChaveSenhasValida.
const QString kChave = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789-çabcdefghijklmnop");

class InicializadorBancoTest : public ::testing::Test {
protected:
    platform::db::ConnectionParams Params(const QString& nome) const {
        platform::db::ConnectionParams p;
        p.database = pasta_.filePath(nome);
        p.user = "SYSDBA";
        return p;
    }
    static void Remover(const platform::db::ConnectionParams& p) {
        // A closed connection may live on in the pool and block the drop.
        platform::db::ClearConnectionPool();
        platform::db::DropDatabase(p);
    }
    QTemporaryDir pasta_;
};

TEST_F(InicializadorBancoTest, CreatesTheBuiltInAccountWithTheScrambledPassword) {
    const auto p = Params("kovral.fdb");
    CriarBancoInicial(p, "405918", kChave);
    {
        platform::db::Connection c(p);
        platform::db::Query q(c);
        // The count in the same row shows that the seed scripts add no user of their own.
        q.Open(
            "select USU_APELIDO, USU_TIPO, USU_ATIVO, USU_SENHA, "
            "(select count(*) from TBUSUARIO) from TBUSUARIO");
        EXPECT_EQ(q.Fields(0).AsString(), "KOVRAL");
        EXPECT_EQ(q.Fields(1).AsString(), "M");
        EXPECT_EQ(q.Fields(2).AsString(), "S");
        EXPECT_NE(q.Fields(3).AsString(), "405918");
        // Unscrambling with the same key must give back the typed digits, which proves which key
        // was used.
        EXPECT_EQ(EmbaralharSenha(kDesembaralhar, q.Fields(3).AsString(), kChave), "405918");
        EXPECT_EQ(q.Fields(4).AsInteger(), 1);
        q.Close();
        EXPECT_EQ(c.ExecScalar("select VERSAO_BANCO from TBCONTROLE").toInt(), 2521);
        // Ready for the first product: the units every shop uses.
        EXPECT_EQ(c.ExecScalar("select list(UNI_IDUNIDADE, ' ') from (select UNI_IDUNIDADE from "
                               "TBUNIDADE order by UNI_IDUNIDADE)")
                      .toString(),
                  "CX KG LT M2 M3 MT PC UN");
    }
    Remover(p);
}

TEST_F(InicializadorBancoTest, WithoutAPasswordNoAccountIsCreated) {
    const auto p = Params("vazio.fdb");
    // Works without a key too, since an empty password skips the key lookup.
    CriarBancoInicial(p);
    {
        platform::db::Connection c(p);
        EXPECT_EQ(c.ExecScalar("select count(*) from TBUSUARIO").toInt(), 0);
    }
    Remover(p);
}

// A password that the login could never take, or a malformed key, creates nothing.
TEST_F(InicializadorBancoTest, RefusesAnUntypeablePasswordOrABadKeyBeforeCreating) {
    const auto p = Params("recusado.fdb");
    // Letters could be typed at login but never in the password dialog, which takes digits.
    for (const char* senha : {"1234567", "k0vr4l", "12345a", "12 345", "１２３"}) {
        // "1234567" fails on length alone; the others fit within six characters and fail on a
        // letter, a space or full-width digits.
        EXPECT_THROW(CriarBancoInicial(p, senha, kChave), EInicializacaoBanco) << senha;
    }
    // The password is acceptable here, so only the short key can cause the refusal.
    EXPECT_THROW(CriarBancoInicial(p, "123", "curta"), EInicializacaoBanco);
    EXPECT_FALSE(QFileInfo::exists(p.database));
}

}  // namespace
}  // namespace framework
