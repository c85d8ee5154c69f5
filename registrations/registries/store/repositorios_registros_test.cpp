/*
 * Drives registry edits through the framework's save flows against a test database, then checks
 * the outcome, the message and the stored rows. The code-and-description registries share one
 * parameterised test built on Identificacao, professions call their flow directly, and the typed
 * registries go through SessaoRegistro. A typical round reads a row from the freshly loaded list,
 * passes it as the original of the save, and then looks at the data the flow handed back. Checks
 * and setup in SQL run on connections of their own, apart from the one the session holds.
 */
#include "framework/cadastro/store/comandos_cadastro.h"
#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "registrations/registries/core/identificacoes.h"
#include "registrations/registries/store/profissao_cadastro.h"
#include "registrations/registries/store/repositorios_classificacao.h"
#include "registrations/registries/store/repositorios_lugares.h"
#include "registrations/registries/testing/sessao_registro_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using namespace framework::mensagens_cadastro;
using framework::TConfiguracaoGravacaoFireDAC;
using framework::TIdentificacaoCadastro;
using platform::base::Currency;
using platform::db::Connection;
using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;

// Base fixture that owns the database. Googletest builds a new fixture object for each test, so
// rows, generated codes and counts left by one test do not reach the next through this object.
class RegistrosBancoTest : public ::testing::Test {
protected:
    void SetUp() override { banco = std::make_unique<testsupport::BancoTeste>(); }
    // Opens a connection for this one query, so a value found here has reached the database and is
    // not just held by the session under test.
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco->Params());
        return c.ExecScalar(sql, v);
    }
    // Writes behind the flow's back. Tests use it to store rows that the flow's own rules would
    // refuse, or that have to exist before a session reads its list.
    void Exec(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco->Params());
        c.ExecSQL(sql, v);
    }
    std::unique_ptr<testsupport::BancoTeste> banco;
};

// An identification registry: its repository and the framework's identification flow.
struct Identificacao {
    // The members are built in the order they are declared, not the order written here: the
    // repository needs the open connection and the flow needs the repository.
    Identificacao(const platform::db::ConnectionParams& p, const TConfiguracaoGravacaoFireDAC& d,
                  framework::TValidarIdentificacaoCadastro validar)
        : conexao(std::make_unique<Connection>(p)),
          repo(std::make_shared<framework::TRepositorioIdentificacaoCadastro>(*conexao, d)),
          fluxo(repo, framework::TPermissoesCadastroSimples::Todas(), std::move(validar)) {}
    // Reloads the list on every call, so the record returned is the current one and can serve as
    // the original of the next edit or delete. A code that is not found only records a failure;
    // the read still goes on with whatever row the list stands on.
    TIdentificacaoCadastro Ler(const QVariant& codigo) {
        repo->Carregar(lista);
        EXPECT_TRUE(lista.Locate({"CODIGO"}, {codigo}));
        return repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(lista));
    }
    // Runs one complete edit: start, save, close. The data comes in by value because the flow may
    // change it while saving, and the caller sees the changed copy in ultimo.
    R Salvar(A acao, const TIdentificacaoCadastro& original, TIdentificacaoCadastro dados) {
        msg.clear();
        // A refusal here leaves msg empty and ultimo as it was after the previous save, which
        // tells it apart from a refusal by Salvar that sets a message.
        if (!fluxo.Iniciar(acao, original))
            return R::ccRejeitada;
        const R r = fluxo.Salvar(dados, msg);
        // Copied after the save, so it carries the code as the flow settled it: a generated one,
        // or "76" where "0076" was typed.
        ultimo = dados;
        // Closes the edit whatever the result, so a refused save does not stay open when the next
        // Iniciar comes.
        fluxo.Cancelar();
        return r;
    }
    // Keep this order of declaration: destruction runs backwards, so the flow and the repository
    // go before the connection they were built on.
    std::unique_ptr<Connection> conexao;
    std::shared_ptr<framework::TRepositorioIdentificacaoCadastro> repo;
    framework::TFluxoIdentificacaoCadastro fluxo;
    platform::db::MemoryTable lista;
    TIdentificacaoCadastro ultimo;
    QString msg;
};

// One registry to put through the shared test, with the two points in which registries differ:
// whether the code is typed, and whether the description must be unique.
struct MembroIdentificacao {
    const char* nome;
    // A callable and not a finished definition, so the definition is built when the test body asks
    // for it and not while the parameters are being registered.
    std::function<TConfiguracaoGravacaoFireDAC()> definicao;
    framework::TValidarIdentificacaoCadastro validar;
    QString codigoDigitado;  // empty: generated
    // Chooses the expected result of the second insert, and with it the row count at the end.
    bool descricaoUnica;
};
// Googletest finds this by argument lookup and prints the registry's name in a failure; without it
// the parameter would show up as raw bytes.
void PrintTo(const MembroIdentificacao& c, std::ostream* os) {
    *os << c.nome;
}

// Adds the parameter to the database fixture; SetUp is inherited, so each registry gets a database
// of its own.
class IdentificacaoBancoTest : public RegistrosBancoTest,
                               public ::testing::WithParamInterface<MembroIdentificacao> {};

// Takes one registry through insert, edit, second insert and delete. The steps depend on each
// other: the edit to "SEGUNDO" creates the description that the second insert then repeats.
TEST_P(IdentificacaoBancoTest, CreatesEditsAndDeletesAndChecksDuplicates) {
    const auto& m = GetParam();
    const TConfiguracaoGravacaoFireDAC d = m.definicao();
    Identificacao s(banco->Params(), d, m.validar);
    // Counted first because a new database may already hold rows in this table; the final check is
    // relative to this number.
    const int antes = Scalar("select count(*) from " + d.Tabela).toInt();
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {m.codigoDigitado, "PRIMEIRO"}), R::ccConfirmada)
        << s.msg.toStdString();
    // Taken from the saved data and not from the parameter, since the code may have been
    // generated.
    const QString codigo = s.ultimo.Codigo;
    EXPECT_FALSE(codigo.isEmpty());

    // The key must be located with the column's own type: a numeric code goes in as an integer, a
    // text one such as "SC" stays text.
    const TIdentificacaoCadastro lido =
        s.Ler(d.CodigoNumerico() ? QVariant(codigo.toInt()) : QVariant(codigo));
    EXPECT_EQ(lido.Descricao, "PRIMEIRO");
    ASSERT_EQ(s.Salvar(A::csEditar, lido, {lido.Codigo, "SEGUNDO"}), R::ccConfirmada)
        << s.msg.toStdString();

    // A second row with the same description.
    const QString outroCodigo = m.codigoDigitado.isEmpty() ? QString() : QStringLiteral("2");
    // Where codes are typed, "2" differs from both "SC" and "1058", so the repeated description is
    // the only thing that can clash. Where they are generated, the code stays empty.
    const R dup = s.Salvar(A::csIncluir, {}, {outroCodigo, "SEGUNDO"});
    if (m.descricaoUnica) {
        EXPECT_EQ(dup, R::ccRejeitada);
        EXPECT_EQ(s.msg, kDescricaoJaCadastrada);
    } else {
        EXPECT_EQ(dup, R::ccConfirmada) << s.msg.toStdString();
    }

    // Read again because the row now says "SEGUNDO"; the record read before the edit no longer
    // matches what is stored.
    const TIdentificacaoCadastro excluir =
        s.Ler(d.CodigoNumerico() ? QVariant(codigo.toInt()) : QVariant(codigo));
    ASSERT_EQ(s.Salvar(A::csExcluir, excluir, excluir), R::ccConfirmada) << s.msg.toStdString();
    // With unique descriptions one row went in and one came out, so the count is back at antes.
    // Otherwise two went in and one came out: starting from 4, the table ends with 5.
    EXPECT_EQ(Scalar("select count(*) from " + d.Tabela).toInt(),
              antes + (m.descricaoUnica ? 0 : 1));
}

// The last argument turns nome into the suffix of the test's name, so each name must be unique and
// made of characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Membros, IdentificacaoBancoTest,
    ::testing::Values(
        MembroIdentificacao{"Marcas", framework::DefinicaoCadastroMarcas, framework::ValidarMarca,
                            "", false},
        MembroIdentificacao{"Unidades", DefinicaoUnidades, ValidarUnidade, "SC", false},
        MembroIdentificacao{"Departamentos",
                            [] {
                                // This registry publishes another kind of definition, so the
                                // lambda converts it to the write configuration that
                                // MembroIdentificacao expects. The entries without a lambda
                                // already return that type.
                                return framework::ConfiguracaoDaDefinicaoCadastro(
                                    DefinicaoCadastroDepartamentos());
                            },
                            ValidarDepartamento, "", true},
        MembroIdentificacao{
            "Paises",
            [] { return framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroPaises()); },
            ValidarPais, "1058", false},
        MembroIdentificacao{"TiposDocumento", DefinicaoTiposDocumento, ValidarDescricao50, "",
                            false},
        MembroIdentificacao{"CoresVeiculo",
                            [] {
                                return framework::ConfiguracaoDaDefinicaoCadastro(
                                    DefinicaoCadastroCoresVeiculo());
                            },
                            ValidarDescricao50, "", false},
        MembroIdentificacao{"MarcasVeiculo",
                            [] {
                                return framework::ConfiguracaoDaDefinicaoCadastro(
                                    DefinicaoCadastroMarcasVeiculo());
                            },
                            ValidarDescricao50, "", false},
        MembroIdentificacao{"Combustiveis",
                            [] {
                                return framework::ConfiguracaoDaDefinicaoCadastro(
                                    DefinicaoCadastroCombustiveis());
                            },
                            ValidarDescricao50, "", false},
        MembroIdentificacao{"Mecanicos", DefinicaoMecanicos, ValidarDescricao50, "", false}),
    [](const auto& i) { return std::string(i.param.nome); });

// The typed text is reduced to its number before it is stored, and the reduced form also comes
// back to the caller, so screen and table agree on "76".
TEST_F(RegistrosBancoTest, ACountryTypedWithLeadingZerosIsSavedAsItsNumber) {
    Identificacao s(banco->Params(),
                    framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroPaises()),
                    ValidarPais);
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"0076", "ARGENTINA"}), R::ccConfirmada)
        << s.msg.toStdString();
    EXPECT_EQ(s.ultimo.Codigo, "76");
    EXPECT_EQ(Scalar("select DESCRICAO from TB_PAIS where COD_BACEN = 76").toString(), "ARGENTINA");
}

TEST_F(RegistrosBancoTest, AnInternalDocumentTypeIsEditedButNotDeleted) {
    // Beside the common types a new database holds (1 to 4, none internal).
    EXPECT_EQ(Scalar("select count(*) from TB_TIPO_DOCUMENTO where INTERNO = 'N'").toInt(), 4);
    // Inserted by SQL because a type created through the flow gets INTERNO = 'N'. Code 9 also
    // leaves a gap above the four common types, which the last part of the test relies on.
    Exec(
        "insert into TB_TIPO_DOCUMENTO (ID_TIPO_DOCUMENTO, DESCRICAO, INTERNO) "
        "values (9, 'COBRANCA', 'S')");
    Identificacao s(banco->Params(), DefinicaoTiposDocumento(), ValidarDescricao50);
    const TIdentificacaoCadastro lido = s.Ler(9);
    EXPECT_EQ(s.Salvar(A::csExcluir, lido, lido), R::ccRejeitada);
    EXPECT_EQ(s.msg, kRegistroInterno);
    // The refused delete must leave the row usable: it is read again and edited under the same
    // code.
    ASSERT_EQ(s.Salvar(A::csEditar, s.Ler(9), {"9", "COBRANCA BANCARIA"}), R::ccConfirmada)
        << s.msg.toStdString();
    // A new type is never internal and takes the highest code plus one.
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"", "PIX"}), R::ccConfirmada) << s.msg.toStdString();
    // 9 + 1 = 10. Filling the first gap after the common types would have given 5.
    EXPECT_EQ(s.ultimo.Codigo, "10");
    EXPECT_EQ(
        Scalar("select INTERNO from TB_TIPO_DOCUMENTO where ID_TIPO_DOCUMENTO = 10").toString(),
        "N");
}

// Calls the flow directly, with a single Iniciar for both saves: a save refused by validation
// leaves the edit open, so the corrected data can be sent again.
TEST_F(RegistrosBancoTest, AProfessionIsSavedThroughItsOwnFlow) {
    auto conexao = std::make_unique<Connection>(banco->Params());
    auto repo = std::make_shared<TRepositorioProfissao>(*conexao);
    TFluxoGravacaoProfissao fluxo(repo, framework::TPermissoesCadastroSimples::Todas());
    // 51 characters, one more than the limit, so that the boundary itself is what refuses it.
    TDadosProfissao d{"", QString(51, 'P')};
    QString msg;
    ASSERT_TRUE(fluxo.Iniciar(A::csIncluir, {}));
    EXPECT_EQ(fluxo.Salvar(d, msg), R::ccRejeitada);
    EXPECT_EQ(msg, QString::fromUtf8("A descrição deve ter até 50 caracteres."));
    d.Descricao = QStringLiteral("PEDREIRO");
    ASSERT_EQ(fluxo.Salvar(d, msg), R::ccConfirmada) << msg.toStdString();
    // The flow takes d by reference and writes the generated code into it, which is how the stored
    // row can be found here.
    EXPECT_EQ(Scalar("select PRO_DESCRICAO from TBPROFISSAO where PRO_IDPROFISSAO = ?",
                     {d.Codigo.toInt()})
                  .toString(),
              "PEDREIRO");
}

using SessaoTipoMovimento =
    teste::SessaoRegistro<TDadosTipoMovimento, TRepositorioTipoMovimentoTipado>;
using SessaoNatureza = teste::SessaoRegistro<TDadosNatLancamento, TRepositorioNatLancamentoTipado>;

TEST_F(RegistrosBancoTest, SeededMovementTypesAreInternalAndDescriptionsUnique) {
    SessaoTipoMovimento s(banco->Params(), PrepararTipoMovimento, IdentificarTipoMovimento);
    const TDadosTipoMovimento entrada = s.LerDaLista(1);
    EXPECT_EQ(entrada.Descricao, "Entrada");
    EXPECT_EQ(entrada.Observacao, "E");
    EXPECT_EQ(s.LerDaLista(2).Descricao, QString::fromUtf8("Saída"));
    // For movement types the internal mark blocks editing as well as deleting, unlike document
    // types, where an internal row can still be edited.
    EXPECT_EQ(s.Salvar(A::csEditar, entrada, {"1", "ENTRADAS", "E"}), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, kRegistroInterno);
    EXPECT_EQ(s.Salvar(A::csExcluir, entrada, entrada), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, kRegistroInterno);

    // The description belongs to seeded row 1, so the insert is refused before any code is used
    // up; the accepted insert after it still gets 94.
    EXPECT_EQ(s.Salvar(A::csIncluir, {}, {"", "Entrada", "A"}), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, kDescricaoJaCadastrada);
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"", "Acerto", "A"}), R::ccConfirmada)
        << s.mensagem.toStdString();
    // The next code follows the highest one: the internal types 90 to 93 ship with the
    // database.
    EXPECT_EQ(s.ultimo.Codigo, "94");
    EXPECT_EQ(
        Scalar("select TPM_SISTEMA from TBTIPOMOVIMENTO where TPM_IDTIPOMOVIMENTO = 94").toString(),
        "N");
    // An own row is edited and deleted; the edit may not take another row's description.
    const TDadosTipoMovimento acerto = s.LerDaLista(94);
    // "Saída" is the description of row 2. The uniqueness check therefore covers edits too, not
    // just inserts.
    EXPECT_EQ(s.Salvar(A::csEditar, acerto, {"94", QString::fromUtf8("Saída"), "A"}),
              R::ccRejeitada);
    EXPECT_EQ(s.mensagem, kDescricaoJaCadastrada);
    ASSERT_EQ(s.Salvar(A::csEditar, acerto, {"94", "Acerto de estoque", "A"}), R::ccConfirmada);
    // The edit changed the description, so the delete needs a fresh original; acerto still holds
    // "Acerto".
    const TDadosTipoMovimento lido = s.LerDaLista(94);
    ASSERT_EQ(s.Salvar(A::csExcluir, lido, lido), R::ccConfirmada) << s.mensagem.toStdString();
}

TEST_F(RegistrosBancoTest, TheSeededNatureIsEditedButNotDeletedAndNaturesMayShareANames) {
    SessaoNatureza s(banco->Params(), PrepararNatLancamento, IdentificarNatLancamento);
    const TDadosNatLancamento padrao = s.LerDaLista(1);
    EXPECT_EQ(padrao.Observacao, "C");
    EXPECT_EQ(padrao.Classificacao, "R");
    ASSERT_EQ(s.Salvar(A::csEditar, padrao, {"1", "NATUREZA PADRAO", "C", "R"}), R::ccConfirmada)
        << s.mensagem.toStdString();
    // Each argument reloads the list and the order in which they run is unspecified. Both ask for
    // row 1, so the result is the same either way.
    EXPECT_EQ(s.Salvar(A::csExcluir, s.LerDaLista(1), s.LerDaLista(1)), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, kRegistroInterno);

    // Repeats the description just given to row 1 and is accepted: natures have no uniqueness rule
    // on it.
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"", "NATUREZA PADRAO", "D", "V"}), R::ccConfirmada)
        << s.mensagem.toStdString();
    EXPECT_EQ(s.ultimo.Codigo, "2");
    // Joins three columns to check them at once: "D" from Observacao, "V" from Classificacao, and
    // "N" because a nature created by the user is not internal.
    EXPECT_EQ(Scalar("select NTL_TIPO || NTL_TIPO_DESPESA || NTL_SISTEMA from TBNATLANCAMENTO "
                     "where NTL_IDNATLANCAMENTO = 2")
                  .toString(),
              "DVN");
    // The classification has to suit the type: "C" with "R" and "D" with "V" were accepted above,
    // "C" with "F" is not.
    EXPECT_EQ(s.Salvar(A::csIncluir, {}, {"", "RECEITA", "C", "F"}), R::ccRejeitada);
    const TDadosNatLancamento nova = s.LerDaLista(2);
    ASSERT_EQ(s.Salvar(A::csExcluir, nova, nova), R::ccConfirmada) << s.mensagem.toStdString();
}

using SessaoUF = teste::SessaoRegistro<TRegistroUF, TRepositorioUFRegistro>;

TEST_F(RegistrosBancoTest, StatesAreOnlyEditedAndTheirRatesChecked) {
    // Set by SQL because the flow would refuse an FCP of 2.5. The test needs a row that already
    // breaks the limit.
    Exec("update TBUF set UF_ICME = 12, UF_ICMS = 18, UF_FCP = 2.5 where UF_IDUF = 'RJ'");
    Exec("update TBUF set UF_ICME = 0, UF_ICMS = 18, UF_FCP = 0 where UF_IDUF = 'SP'");
    SessaoUF s(banco->Params(), PrepararUF, IdentificarUF);

    TRegistroUF rj = s.LerDaLista("RJ");
    EXPECT_EQ(rj.UnidadeFederativa.CodigoIBGE, 33);
    // Currency keeps four decimals in an integer, so 2.5 is 25000 raw units.
    EXPECT_EQ(rj.UnidadeFederativa.FCP, Currency::FromRaw(25000));
    // Nothing was changed, yet the save is refused: the limit applies to the data being saved,
    // wherever the value came from.
    EXPECT_EQ(s.Salvar(A::csEditar, rj, rj), R::ccRejeitada) << "a stored FCP above 2%";
    EXPECT_EQ(s.mensagem,
              QString::fromUtf8("Informe um percentual válido para o FCP, limitado a 2%."));
    TRegistroUF rjNovo = rj;
    // Both limits include their end value: exactly 2 for the FCP and exactly 100 for the internal
    // rate are accepted.
    rjNovo.UnidadeFederativa.FCP = Currency::FromInt(2);
    rjNovo.UnidadeFederativa.ICMSInterno = Currency::FromInt(100);
    ASSERT_EQ(s.Salvar(A::csEditar, rj, rjNovo), R::ccConfirmada) << s.mensagem.toStdString();
    EXPECT_EQ(Scalar("select UF_FCP from TBUF where UF_IDUF = 'RJ'").value<Currency>(),
              Currency::FromInt(2));

    // A stored zero is kept; typing zero over a rate is refused; 0.01 is the smallest.
    TRegistroUF sp = s.LerDaLista("SP");
    // ICME and FCP are zero in this row. Since the original holds the same zeros, the save goes
    // through.
    ASSERT_EQ(s.Salvar(A::csEditar, sp, sp), R::ccConfirmada) << s.mensagem.toStdString();
    TRegistroUF zero = s.LerDaLista("SP");
    // Zero replaces a stored 18 here, which is what makes it invalid; the same zero would pass if
    // it were already stored.
    zero.UnidadeFederativa.ICMSInterno = Currency{};
    EXPECT_EQ(s.Salvar(A::csEditar, s.LerDaLista("SP"), zero), R::ccRejeitada);
    TRegistroUF minimo = s.LerDaLista("SP");
    // 100 raw units are 0.01. The stored rate was zero, so this also shows that a zero can be
    // replaced by a real rate.
    minimo.UnidadeFederativa.ICMSInterestadual = Currency::FromRaw(100);
    ASSERT_EQ(s.Salvar(A::csEditar, s.LerDaLista("SP"), minimo), R::ccConfirmada);
    EXPECT_EQ(Scalar("select UF_ICME from TBUF where UF_IDUF = 'SP'").value<Currency>(),
              Currency::FromRaw(100));

    // Neither insert nor delete; letters and IBGE code stay.
    EXPECT_EQ(s.Salvar(A::csIncluir, {}, {"XX", "NOVA", {}}), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, QString::fromUtf8("O cadastro de UF permite somente alterações."));
    const TRegistroUF paraExcluir = s.LerDaLista("SP");
    EXPECT_EQ(s.Salvar(A::csExcluir, paraExcluir, paraExcluir), R::ccRejeitada);
    TRegistroUF outroIbge = s.LerDaLista("SP");
    // SP has code 35. The refusal is checked twice, by the result here and by the stored code at
    // the end.
    outroIbge.UnidadeFederativa.CodigoIBGE = 99;
    EXPECT_EQ(s.Salvar(A::csEditar, s.LerDaLista("SP"), outroIbge), R::ccRejeitada);
    EXPECT_EQ(Scalar("select count(*) from TBUF").toInt(), 27);
    EXPECT_EQ(Scalar("select UF_CODIBGE from TBUF where UF_IDUF = 'SP'").toInt(), 35);
}

using SessaoCidade = teste::SessaoRegistro<TRegistroCidade, TRepositorioCidadeRegistro>;

TEST_F(RegistrosBancoTest, CitiesKeepTheirNumberStateAndOptionalCountry) {
    SessaoCidade s(banco->Params(), PrepararCidade, IdentificarCidade);
    // Clears the way for the insert below in case the city already comes with the database;
    // deleting nothing is no error.
    Exec("delete from TBCIDADE where CID_CODIBGE = 3509502");
    // Two conversions happen on the way to the table: "03509502" loses its leading zero, and
    // country 0 is stored as NULL.
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"03509502", "CAMPINAS", 0, "SP"}), R::ccConfirmada)
        << s.mensagem.toStdString();
    EXPECT_EQ(s.ultimo.Codigo, "3509502");
    EXPECT_TRUE(Scalar("select CID_PAIS from TBCIDADE where CID_CODIBGE = 3509502").isNull());
    TRegistroCidade lida = s.LerDaLista(3509502);
    EXPECT_EQ(lida.CodigoPais, 0);
    EXPECT_EQ(lida.SiglaUF, "SP");
    // LerDaLista leaves the list on the row it found, so list columns that are not part of the
    // record can be read straight after it.
    EXPECT_EQ(s.lista.Value("PAIS_NOME"), QVariant()) << "no country, no name";

    // One case for each way to fail: eight digits, zero, a negative number, and text that is not a
    // number.
    for (const char* ruim : {"10000000", "0", "-1", "abc"}) {
        EXPECT_EQ(s.Salvar(A::csIncluir, {}, {ruim, "X", 0, "SP"}), R::ccRejeitada) << ruim;
    }
    Exec("insert into TB_PAIS (COD_BACEN, DESCRICAO) values (1058, 'BRASIL')");
    TRegistroCidade comPais = lida;
    comPais.CodigoPais = 1058;
    ASSERT_EQ(s.Salvar(A::csEditar, lida, comPais), R::ccConfirmada) << s.mensagem.toStdString();
    EXPECT_EQ(s.LerDaLista(3509502).CodigoPais, 1058);
    EXPECT_EQ(s.lista.Value("PAIS_NOME").toString(), "BRASIL");
    // Points the city at a country code for which this test stores no row, bypassing the flow.
    Exec("update TBCIDADE set CID_PAIS = 9999 where CID_CODIBGE = 3509502");
    // Called for its side effect: it reloads the list and places it on the city again. Without it
    // PAIS_NOME would still read "BRASIL".
    s.LerDaLista(3509502);
    EXPECT_EQ(s.lista.Value("PAIS_NOME").toString(), "9999") << "an unknown country shows its code";
}

using SessaoSecao = teste::SessaoRegistro<TRegistroSecao, TRepositorioSecaoRegistro>;

TEST_F(RegistrosBancoTest, SectionsKeepTheirDepartmentAndFollowMigratedNumbers) {
    // "update or insert" lets the setup work whether or not the department is already there.
    Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, "
        "'MERCEARIA')");
    Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (2, "
        "'FRIOS')");
    // Numbered per department, as the migration writes them.
    for (int dep : {1, 2})
        for (int sec = 1; sec <= 3; ++sec)
            Exec(
                "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) "
                "values (?, ?, 'GERAL')",
                {dep, sec});
    // Six sections exist by now, numbers 1 to 3 in each of two departments, so a section number
    // alone does not identify a row.
    SessaoSecao s(banco->Params(), PrepararSecao, IdentificarSecao);
    // Department 0 stands for none chosen, and a section cannot be saved without one.
    EXPECT_EQ(s.Salvar(A::csIncluir, {}, {"", "SEM DEPARTAMENTO", "", 0}), R::ccRejeitada);
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"", "GERAL", "Mensagem da NF", 2}), R::ccConfirmada)
        << s.mensagem.toStdString();
    EXPECT_EQ(s.ultimo.Codigo, "4") << "a new section is numbered above every migrated one";

    // A migrated section of department 2 is edited by its own key; its department is fixed.
    const TRegistroSecao migrada = s.LerDaLista(1, 2);
    EXPECT_EQ(migrada.Descricao, "GERAL");
    ASSERT_EQ(s.Salvar(A::csEditar, migrada, {"1", "QUEIJOS", "", 2}), R::ccConfirmada)
        << s.mensagem.toStdString();
    // Section 1 of department 1 must be untouched; an update keyed on the section number alone
    // would have renamed it too.
    EXPECT_EQ(Scalar("select SEC_DESCRICAO from TBSECAO where SEC_IDDEPARTAMENTO = 1 and "
                     "SEC_IDSECAO = 1")
                  .toString(),
              "GERAL");
    EXPECT_EQ(s.Salvar(A::csEditar, s.LerDaLista(1, 2), {"1", "QUEIJOS", "", 1}), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, QString::fromUtf8("O departamento da seção não pode ser alterado."));
    const TRegistroSecao nova = s.LerDaLista(4, 2);
    EXPECT_EQ(nova.Observacao, "Mensagem da NF");
    ASSERT_EQ(s.Salvar(A::csExcluir, nova, nova), R::ccConfirmada) << s.mensagem.toStdString();
    // Six migrated sections, plus the new one, minus the same one deleted.
    EXPECT_EQ(Scalar("select count(*) from TBSECAO").toInt(), 6);
}

}  // namespace
}  // namespace registrations
