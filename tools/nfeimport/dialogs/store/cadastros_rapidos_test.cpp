// The quick registers' keys on a fresh embedded database: sections numbered per department,
// two connections registering brands at the same time never sharing a key, the required
// fields.
#include "tools/nfeimport/dialogs/store/cadastros_rapidos.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

#include <QSet>
#include <thread>

namespace tools::nfeimport {
namespace {

using purchasing::teste::BancoCompras;

// One database for the suite and a newly opened connection for each test; banco_ uses its own
// access to check what was committed.
class CadastrosRapidosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = new BancoCompras(QStringLiteral("CadastrosRapidos")); }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        conexao_ = std::make_unique<platform::db::Connection>(banco_->Params());
        conexao_->Open();
    }
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(nada)");
    }
    static BancoCompras* banco_;
    std::unique_ptr<platform::db::Connection> conexao_;
};
BancoCompras* CadastrosRapidosTest::banco_ = nullptr;

TEST_F(CadastrosRapidosTest, SectionsAreNumberedPerDepartment) {
    // The new database may already hold departments, so the expected keys are counted from the
    // highest one present.
    const int base =
        banco_->Inteiro("select coalesce(max(DEP_IDDEPARTAMENTO), 0) from TBDEPARTAMENTO");
    const int d1 = CadastrarDepartamento(*conexao_, QStringLiteral("ROUPAS"));
    const int d2 = CadastrarDepartamento(*conexao_, QStringLiteral("CALCADOS"));
    EXPECT_EQ(d1, base + 1);
    EXPECT_EQ(d2, base + 2);
    // Both departments get sections 1 and 2, which shows that the number alone does not identify a
    // section.
    EXPECT_EQ(CadastrarSecao(*conexao_, d1, QStringLiteral("CAMISAS")), 1);
    EXPECT_EQ(CadastrarSecao(*conexao_, d1, QStringLiteral("CALCAS")), 2);
    EXPECT_EQ(CadastrarSecao(*conexao_, d2, QStringLiteral("TENIS")), 1);
    EXPECT_EQ(CadastrarSecao(*conexao_, d2, QStringLiteral("SANDALIAS")), 2);
    EXPECT_EQ(banco_->Texto("select SEC_DESCRICAO from TBSECAO where SEC_IDDEPARTAMENTO = ? and "
                            "SEC_IDSECAO = 2",
                            {d2}),
              QStringLiteral("SANDALIAS"));

    const QString obrigatorio = QString::fromUtf8("O preenchimento do campo \"%1\" é obrigatório!");
    // Spaces alone count as blank, because the description is trimmed before the check.
    EXPECT_EQ(Erro([&] { CadastrarDepartamento(*conexao_, QStringLiteral("  ")); }),
              obrigatorio.arg(QString::fromUtf8("Descrição")));
    EXPECT_EQ(Erro([&] { CadastrarSecao(*conexao_, 0, QStringLiteral("X")); }),
              obrigatorio.arg(QStringLiteral("Departamento")));
    EXPECT_EQ(Erro([&] { CadastrarMarca(*conexao_, QString()); }),
              obrigatorio.arg(QString::fromUtf8("Descrição")));
}

// Two threads register 15 brands each at the same time, so that their reservations collide and the
// retry has to settle who takes the next key.
TEST_F(CadastrosRapidosTest, TwoConnectionsNeverTakeTheSameBrandKey) {
    constexpr int kPorConexao = 15;
    // One list per thread, so they can be filled without a lock; they are read after both threads
    // have been joined.
    QVector<int> a, b;
    std::string falha;
    const auto registrar = [&](QVector<int>& chaves, const char* nome) {
        // An exception leaving a thread's function would end the whole process, so it is kept as
        // text and reported after the joins.
        try {
            // Each thread opens its own connection, standing for a separate workstation.
            platform::db::Connection c(banco_->Params());
            c.Open();
            for (int i = 0; i < kPorConexao; ++i)
                chaves << CadastrarMarca(c, QStringLiteral("%1 %2").arg(nome).arg(i));
        } catch (const std::exception& e) {
            falha = e.what();
        }
    };
    std::thread t1([&] { registrar(a, "MARCA A"); });
    std::thread t2([&] { registrar(b, "MARCA B"); });
    t1.join();
    t2.join();
    ASSERT_TRUE(falha.empty()) << falha;
    // The set drops repeated keys: 30 distinct values out of 30 registrations mean that no key was
    // given twice.
    QSet<int> todas;
    for (int k : a + b)
        todas.insert(k);
    EXPECT_EQ(todas.size(), 2 * kPorConexao);
    // Counts the whole table, so it relies on no brand existing beforehand; the other test's
    // single attempt at a brand is refused before anything is written.
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBMARCA"), 2 * kPorConexao);
}

}  // namespace
}  // namespace tools::nfeimport
