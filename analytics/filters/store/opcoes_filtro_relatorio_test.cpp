/*
 * Checks both listing functions against a session database that the suite fills once with a few
 * rows of each filter kind. The seeded descriptions start with "ZZ " and the helpers keep only
 * rows with that prefix, so rows already in the tables do not disturb the comparisons. The rows go
 * in out of the expected order, so a missing sort shows up as a different list. Whole lists are
 * compared, which checks content and order together.
 */
#include "analytics/filters/store/opcoes_filtro_relatorio.h"

#include "framework/testing/banco_sessao_teste.h"

#include <gtest/gtest.h>

#include <QSet>

namespace analytics {
namespace {

using T = TTipoFiltroVendasProduto;

// The database is shared by the whole suite through a static member, so rows that a test adds stay
// there until the suite is torn down.
class OpcoesFiltroRelatorioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Numbers the logins "zz1" to "zz4", so that no two inserted users share one.
        int usuarios = 0;
        banco = std::make_unique<framework::teste::BancoSessao>();
        // Codes and descriptions run against each other: by code the order would be B, A, C, by
        // description it is A, B, C.
        for (const auto& [codigo, nome] :
             {std::pair{901, "ZZ DEP B"}, std::pair{902, "ZZ DEP A"}, std::pair{903, "ZZ DEP C"}})
            banco->Exec(
                "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values "
                "(:C, :D)",
                {codigo, QString::fromLatin1(nome)});
        // Department 902 has a section that must not appear under 901, and 903 has none, which
        // gives the empty case of a department that does exist.
        for (const auto& [departamento, codigo, nome] :
             {std::tuple{901, 1, "ZZ SEC B"}, std::tuple{901, 2, "ZZ SEC A"},
              std::tuple{902, 3, "ZZ SEC OUTRA"}})
            banco->Exec(
                "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) "
                "values (:D, "
                ":C, :N)",
                {departamento, codigo, QString::fromLatin1(nome)});
        for (const auto& [codigo, nome] :
             {std::pair{901, "ZZ MARCA B"}, std::pair{902, "ZZ MARCA A"}})
            banco->Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (:C, :D)",
                        {codigo, QString::fromLatin1(nome)});
        for (const auto& [codigo, nome] : {std::pair{901, "ZZ PIX"}, std::pair{902, "ZZ CHEQUE"}})
            banco->Exec(
                "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values (:C, :D)",
                {codigo, QString::fromLatin1(nome)});
        for (const auto& [codigo, nome] :
             {std::pair{901, "ZZ CLIENTE B"}, std::pair{902, "ZZ CLIENTE A"}})
            banco->Exec("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (:C, :D)",
                        {codigo, QString::fromLatin1(nome)});
        // Two products of one description (by code then), one inactive.
        for (const auto& [codigo, nome, ativo] :
             {std::tuple{90003, "ZZ PRODUTO A", "S"}, std::tuple{90001, "ZZ PRODUTO B", "S"},
              std::tuple{90002, "ZZ PRODUTO A", "S"}, std::tuple{90004, "ZZ PRODUTO C", "N"}})
            banco->Exec(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO) values (:C, "
                ":D, :A)",
                {codigo, QString::fromLatin1(nome), QString::fromLatin1(ativo)});
        // Sellers: active users that are not operators.
        for (const auto& [nome, tipo, ativo] :
             {std::tuple{"ZZ VENDEDOR B", "U", "S"}, std::tuple{"ZZ VENDEDOR A", "A", "S"},
              std::tuple{"ZZ OPERADOR", "O", "S"}, std::tuple{"ZZ INATIVO", "U", "N"}}) {
            const int usuario =
                banco->InserirUsuario(QStringLiteral("zz%1").arg(++usuarios), QStringLiteral("x"),
                                      QString::fromLatin1(tipo), QString::fromLatin1(ativo));
            // The insert call above is not given the name, so the code it returned is used to set
            // it here.
            banco->Exec("update TBUSUARIO set USU_NOME = :N where USU_IDUSUARIO = :U",
                        {QString::fromLatin1(nome), usuario});
        }
    }
    // Ends the database while the test program is still running instead of leaving it to static
    // destruction.
    static void TearDownTestSuite() { banco.reset(); }

    // The test's rows among the options, as "code name", in the order read.
    static QStringList Nossas(const QVector<TOpcaoFiltroVendasProduto>& opcoes) {
        QStringList r;
        for (const TOpcaoFiltroVendasProduto& o : opcoes)
            if (o.Descricao.startsWith(QLatin1String("ZZ ")))
                r << QStringLiteral("%1 %2").arg(o.Codigo).arg(o.Descricao);
        return r;
    }
    static QStringList Nomes(const QVector<TOpcaoFiltroVendasProduto>& opcoes) {
        QStringList r;
        // Cuts the code off at the first space, because the users' codes are not chosen by the
        // test: "7 ZZ VENDEDOR A" gives "ZZ VENDEDOR A".
        for (const QString& o : Nossas(opcoes))
            r << o.section(' ', 1);
        return r;
    }

    // Null before the suite's setup and after its teardown, so it can be used only in between.
    static inline std::unique_ptr<framework::teste::BancoSessao> banco;
};

TEST_F(OpcoesFiltroRelatorioTest, EachKindListsItsRowsInTheOrderOfItsQuery) {
    const QString d = framework::kDefinicaoConexao;
    const struct {
        T tipo;
        int departamento;
        QStringList esperados;
    } casos[] = {
        {T::fvpDepartamento, -1, {"902 ZZ DEP A", "901 ZZ DEP B", "903 ZZ DEP C"}},
        {T::fvpSecao, 901, {"2 ZZ SEC A", "1 ZZ SEC B"}},
        {T::fvpSecao, 903, {}},
        {T::fvpSecao, -1, {}},
        {T::fvpMarca, -1, {"902 ZZ MARCA A", "901 ZZ MARCA B"}},
        {T::fvpFinalizadora, -1, {"902 ZZ CHEQUE", "901 ZZ PIX"}},
        {T::fvpCliente, -1, {"902 ZZ CLIENTE A", "901 ZZ CLIENTE B"}},
        {T::fvpProduto, -1, {"90002 ZZ PRODUTO A", "90003 ZZ PRODUTO A", "90001 ZZ PRODUTO B"}},
    };
    // The kind and the department are printed with a failure, since the loop alone would not tell
    // which row of the table failed.
    for (const auto& c : casos)
        EXPECT_EQ(Nossas(ListarOpcoesFiltroVendasProduto(d, c.tipo, c.departamento)), c.esperados)
            << int(c.tipo) << ' ' << c.departamento;
    // A negative department gives no sections even where a department -1 would have some.
    banco->Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (-1, 'ZZ "
        "NEGATIVO')");
    banco->Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
        "(-1, 9, 'ZZ "
        "SEC NEGATIVA')");
    // The -1 case in the table ran before this section existed; only now does an empty answer show
    // that the negative department itself is refused.
    EXPECT_TRUE(ListarOpcoesFiltroVendasProduto(d, T::fvpSecao, -1).isEmpty());
    // Sellers: neither the operator nor the inactive user.
    EXPECT_EQ(Nomes(ListarOpcoesFiltroVendasProduto(d, T::fvpVendedor)),
              (QStringList{"ZZ VENDEDOR A", "ZZ VENDEDOR B"}));
    // The product list itself.
    QStringList produtos;
    for (const TProdutoFiltroRelatorio& p : ListarProdutosFiltroRelatorio(d))
        if (p.Descricao.startsWith(QLatin1String("ZZ ")))
            produtos << QString::number(p.Codigo);
    // 90002 comes before 90003 by code, as both have the same description; 90001 follows by
    // description, and the inactive 90004 is left out.
    EXPECT_EQ(produtos, (QStringList{"90002", "90003", "90001"}));
}

}  // namespace
}  // namespace analytics
