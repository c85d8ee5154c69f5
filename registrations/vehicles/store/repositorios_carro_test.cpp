/*
 * Runs the model and vehicle repositories against a real test database, through sessions that join
 * each repository to its validation function. A save goes through the session, and the outcome is
 * then checked three ways: the confirmation returned, the message left in the session, and the
 * stored rows read back by plain SQL. The steps inside a test build on one another, so their order
 * matters.
 */
#include "registrations/vehicles/store/repositorios_carro.h"

#include "registrations/registries/testing/sessao_registro_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;
using SessaoModelo = teste::SessaoRegistro<TRegistroCarroModelo, TRepositorioCarroModeloRegistro>;
using SessaoCarro = teste::SessaoRegistro<TRegistroCarro, TRepositorioCarroRegistro>;

// Each test gets a new database holding two brands, FIAT as 1 and FORD as 2; the tests refer to
// them by these numbers.
class CarrosBancoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<testsupport::BancoTeste>();
        for (const auto& [codigo, nome] : {std::pair{1, "FIAT"}, std::pair{2, "FORD"}})
            Exec("insert into TB_CARROMARCA (ID_CARROMARCA, DESCRICAO) values (:C, :D)",
                 {codigo, QString::fromLatin1(nome)});
    }
    // Opens a connection of its own for each call, so it sees what the session has committed and
    // not what is still pending in its transaction.
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco->Params());
        return c.ExecScalar(sql, v);
    }
    void Exec(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco->Params());
        c.ExecSQL(sql, v);
    }
    // Uses the same rule and identification functions the core offers, so a refusal may come from
    // the rule or from the repository.
    SessaoModelo Modelos() {
        return SessaoModelo(banco->Params(), ValidarCarroModelo, IdentificarCarroModelo);
    }
    std::unique_ptr<testsupport::BancoTeste> banco;
};

// Covers ProximoCodigo, VerificarDescricaoUnica and the fixed brand in one run, with the models
// created first serving all later steps.
TEST_F(CarrosBancoTest, ModelsAreNumberedWithinTheirBrandAndNamedOnceAcrossBrands) {
    auto s = Modelos();
    // The first model of each brand is number 1; the next one of a brand follows its highest.
    const struct {
        // The expected number is given out by the repository; the record is saved with an empty
        // code.
        int marca;
        const char* nome;
        const char* numero;
    } novos[] = {{1, "UNO", "1"}, {2, "KA", "1"}, {1, "PALIO", "2"}};
    for (const auto& n : novos) {
        // Stops the test on failure, because PALIO gets number 2 only if UNO was stored before it.
        ASSERT_EQ(s.Salvar(A::csIncluir, {}, {{}, QString::fromLatin1(n.nome), n.marca}),
                  R::ccConfirmada)
            << n.nome << ": " << s.mensagem.toStdString();
        // Checks the number twice: in the record the session hands back and in the row itself.
        EXPECT_EQ(s.ultimo.Codigo, QString::fromLatin1(n.numero)) << n.nome;
        EXPECT_EQ(Scalar("select ID_CARROMODELO from TB_CARROMODELO where DESCRICAO = :D",
                         {QString::fromLatin1(n.nome)})
                      .toInt(),
                  QString::fromLatin1(n.numero).toInt())
            << n.nome;
    }

    // A name another brand's model uses is refused, on a new model and on an edit of a model
    // whose number another brand's model shares (FORD 1 against FIAT 1 and FIAT 2).
    EXPECT_EQ(s.Salvar(A::csIncluir, {}, {{}, "UNO", 2}), R::ccRejeitada);
    // The rule accepts this record, since it has a name and a brand; the refusal comes from the
    // search in the repository.
    EXPECT_EQ(s.mensagem, QString::fromUtf8("Descrição já cadastrada."));
    // The number comes first and the brand second: this is model 1 of FORD. The check of the name
    // below makes sure it is not FIAT's model 1.
    const TRegistroCarroModelo ka = s.LerDaLista(1, 2);
    ASSERT_EQ(ka.Descricao, "KA");
    // UNO is the telling case: it is FIAT 1 and shares its number with KA, so it would slip
    // through if the edited model were left out of the search by number alone.
    for (const char* nome : {"UNO", "PALIO"}) {
        TRegistroCarroModelo outro = ka;
        outro.Descricao = QString::fromLatin1(nome);
        EXPECT_EQ(s.Salvar(A::csEditar, ka, outro), R::ccRejeitada) << nome;
        EXPECT_EQ(s.mensagem, QString::fromUtf8("Descrição já cadastrada.")) << nome;
    }
    // The refused edits must have left the stored name as it was.
    EXPECT_EQ(Scalar("select DESCRICAO from TB_CARROMODELO where ID_CARROMARCA = 2 and "
                     "ID_CARROMODELO = 1")
                  .toString(),
              "KA");

    // The model keeps its own name on an edit, and may take a new one.
    TRegistroCarroModelo renomeado = ka;
    renomeado.Descricao = "KA SPORT";
    EXPECT_EQ(s.Salvar(A::csEditar, ka, ka), R::ccConfirmada) << s.mensagem.toStdString();
    // The original is still ka, because the save before it wrote the same values; from here on the
    // stored record is renomeado.
    EXPECT_EQ(s.Salvar(A::csEditar, ka, renomeado), R::ccConfirmada) << s.mensagem.toStdString();

    // The brand of an existing model stays.
    TRegistroCarroModelo movido = renomeado;
    // Starts from renomeado, the record as now stored, so that the brand is the only difference.
    movido.CodigoPai = 1;
    EXPECT_EQ(s.Salvar(A::csEditar, renomeado, movido), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, QString::fromUtf8("A marca do modelo não pode ser alterada."));
    // Still one model under FORD, so the refused move did not take the row to FIAT.
    EXPECT_EQ(Scalar("select count(*) from TB_CARROMODELO where ID_CARROMARCA = 2").toInt(), 1);
}

// Calls the rule directly, without a session, so uniqueness and numbering play no part. The
// deletion case has no name and no brand, both of which would be refused under another action, and
// the empty case shows that missing fields are gathered into one message.
TEST_F(CarrosBancoTest, TheModelRuleTable) {
    const TRegistroCarroModelo original{"3", "UNO", 1};
    const struct {
        const char* caso;
        A acao;
        TRegistroCarroModelo dados;
        QString esperado;
    } casos[] = {
        {"valid new", A::csIncluir, {"", "UNO", 1}, {}},
        {"deletion: no rule", A::csExcluir, {"3", "", 0}, {}},
        {"nothing",
         A::csIncluir,
         {"", "", 0},
         QString::fromUtf8(
             "Preencha os campos obrigatórios:\r\n• Descrição\r\n• Marca do veículo")},
        {"name of 51",
         A::csIncluir,
         {"", QString(51, 'A'), 1},
         QString::fromUtf8("A descrição deve ter até 50 caracteres.")},
        {"another brand",
         A::csEditar,
         {"3", "UNO", 2},
         QString::fromUtf8("A marca do modelo não pode ser alterada.")},
    };
    for (const auto& c : casos) {
        // The rule takes the record by non-const reference and the table is const, so each case is
        // copied first.
        TRegistroCarroModelo d = c.dados;
        EXPECT_EQ(ValidarCarroModelo(c.acao, original, d), c.esperado) << c.caso;
    }
}

// Follows one plate through insert, list, edit, a refused edit and a refused repeat, and checks
// that the choices survive each write.
TEST_F(CarrosBancoTest, AVehicleIsWrittenWithItsChoicesAndReadBack) {
    Exec(
        "insert into TB_CARROMODELO (ID_CARROMARCA, ID_CARROMODELO, DESCRICAO) values (1, 1, "
        "'UNO')");
    Exec("insert into TB_CARROCOR (ID_CARROCOR, DESCRICAO) values (3, 'PRATA')");
    Exec("insert into TB_COMBUSTIVEL (ID_COMBUSTIVEL, DESCRICAO) values (4, 'FLEX')");
    SessaoCarro s(banco->Params(), PrepararCarro, IdentificarCarro);
    // The choices are brand 1, model 1, colour 3, fuel 4 and the years 2019 and 2020. Colour, fuel
    // and years all differ, so values swapped between their columns would show up on reading.
    const TRegistroCarro novo{"ABC1D23", "", {1, 1, 3, 4, 2019, 2020}, 0};
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, novo), R::ccConfirmada) << s.mensagem.toStdString();
    TRegistroCarro lido = s.LerDaLista("ABC1D23");
    EXPECT_EQ(lido.Veiculo.Combustivel, 4);
    EXPECT_EQ(lido.Veiculo.AnoModelo, 2020);
    // These names are not part of the record; they come from the subqueries that ColunasAdicionais
    // adds for the list.
    EXPECT_EQ(s.lista.Value("MARCA_NOME").toString(), "FIAT");
    EXPECT_EQ(s.lista.Value("MODELO_NOME").toString(), "UNO");
    EXPECT_EQ(s.lista.Value("COR_NOME").toString(), "PRATA");

    // An edit writes the chassis and the years; the rule refuses a year out of range.
    TRegistroCarro editado = lido;
    editado.Descricao = "9BWZZZ377VT004251";
    editado.Veiculo.AnoFabricacao = 2018;
    ASSERT_EQ(s.Salvar(A::csEditar, lido, editado), R::ccConfirmada) << s.mensagem.toStdString();
    // Joins three columns into one text to check them at once: the new chassis, the new year, and
    // colour 3, which the edit did not touch and must have kept.
    EXPECT_EQ(Scalar("select CHASSI || '/' || ANO_FABRICACAO || '/' || ID_CARROCOR from TB_CARRO "
                     "where PLACA = 'ABC1D23'")
                  .toString(),
              "9BWZZZ377VT004251/2018/3");
    TRegistroCarro velho = editado;
    // One year below the lowest accepted, so the rule refuses before anything is written.
    velho.Veiculo.AnoFabricacao = 1899;
    EXPECT_EQ(s.Salvar(A::csEditar, editado, velho), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, QString::fromUtf8("Informe o ano de fabricação entre 1900 e 2050."));

    // The same plate twice is the database's refusal, nothing written.
    EXPECT_EQ(s.Salvar(A::csIncluir, {}, novo), R::ccRejeitada);
    EXPECT_EQ(Scalar("select count(*) from TB_CARRO").toInt(), 1);
}

}  // namespace
}  // namespace registrations
