/*
 * Checks, against a test database, that repositories built on the shared code-and-description
 * mapping carry the common fields both ways. One template does the work for each register: it
 * fills a record, maps it to the common fields, then maps a second set of values back into a copy.
 * The single test calls it with one repository and record type after another, and the flag says
 * whether the value takes part.
 */
#include "registrations/registries/store/repositorio_codigo_descricao.h"
#include "registrations/registries/store/profissao_cadastro.h"
#include "registrations/registries/store/repositorios_lugares.h"
#include "registrations/registries/store/repositorios_pdv.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using platform::base::Currency;

// The registers whose common fields are mapped by the shared repository base: each one sends
// its code and description (and the value where it has one) to the common fields and takes
// them back, leaving its other fields alone.
class RepositorioCodigoDescricaoTest : public ::testing::Test {
protected:
    // The database is created once before the suite's first test and deleted after its last; each
    // call of the helper opens its own connection object on it.
    static void SetUpTestSuite() { banco = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    static testsupport::BancoTeste* banco;

    // The repository type must be named by the caller, while the record type is deduced from the
    // argument.
    template <class TRepositorio, class TRegistro>
    void ConfereIdaEVolta(TRegistro Registro, bool ComValor) {
        platform::db::Connection c(banco->Params());
        TRepositorio repositorio(c);
        Registro.Codigo = QStringLiteral("12");
        Registro.Descricao = QStringLiteral("NOME DO REGISTRO");
        const framework::TCamposCadastro campos = repositorio.CamposDe(Registro);
        EXPECT_EQ(campos.Codigo, QStringLiteral("12"));
        EXPECT_EQ(campos.Descricao, QStringLiteral("NOME DO REGISTRO"));
        // These two must stay at their defaults, which shows that the mapping fills no common
        // field beyond its own.
        EXPECT_TRUE(campos.Observacao.isEmpty());
        EXPECT_EQ(campos.CodigoPai, 0);
        framework::TCamposCadastro outros;
        outros.Codigo = QStringLiteral("34");
        outros.Descricao = QStringLiteral("OUTRO NOME");
        // Differs from the 50 and 30 the test starts with, so a value that was not taken back
        // would show.
        outros.Valor = Currency::FromInt(7);
        TRegistro lido = Registro;
        repositorio.RegistroDe(lido, outros);
        EXPECT_EQ(lido.Codigo, QStringLiteral("34"));
        EXPECT_EQ(lido.Descricao, QStringLiteral("OUTRO NOME"));
        EXPECT_TRUE(repositorio.Iguais(lido, lido));
        // Compiled only for records that have a Valor member; for the others the flag has no
        // effect.
        if constexpr (requires { Registro.Valor; }) {
            // Expects equality exactly when the flag is true: 50 sent must arrive as 50, and 7
            // must come back.
            EXPECT_EQ(ComValor, campos.Valor == Registro.Valor);
            EXPECT_EQ(ComValor, lido.Valor == Currency::FromInt(7));
        }
    }
};

testsupport::BancoTeste* RepositorioCodigoDescricaoTest::banco = nullptr;

TEST_F(RepositorioCodigoDescricaoTest, EachRegisterMapsItsCommonFields) {
    // A value other than the default is needed here, because an unmapped default would compare
    // equal to another default and prove nothing.
    TRegistroFinalizadora finalizadora;
    finalizadora.Valor = Currency::FromInt(50);
    ConfereIdaEVolta<TRepositorioFinalizadoraRegistro>(finalizadora, true);
    TRegistroParcelamento parcelamento;
    parcelamento.Valor = Currency::FromInt(30);
    ConfereIdaEVolta<TRepositorioParcelamentoRegistro>(parcelamento, true);
    ConfereIdaEVolta<TRepositorioOperadorRegistro>(TRegistroOperador{}, false);
    ConfereIdaEVolta<TRepositorioGarcomRegistro>(TRegistroGarcom{}, false);
    ConfereIdaEVolta<TRepositorioContaContabilRegistro>(TRegistroContaContabil{}, false);
    ConfereIdaEVolta<TRepositorioUFRegistro>(TRegistroUF{}, false);
    ConfereIdaEVolta<TRepositorioCidadeRegistro>(TRegistroCidade{}, false);
    ConfereIdaEVolta<TRepositorioProfissao>(TDadosProfissao{}, false);
}

}  // namespace
}  // namespace registrations
