/*
 * Checks the vehicle rule on its own and then the plate search against a test database. The search
 * tests load the form directly to look at its rows, and also go through SelecionarPlaca with the
 * modal dialog answered by code. Message dialogs go to a test display that records them, so an
 * error can be inspected without anyone closing a window.
 */
#include "registrations/vehicles/ui/frm_carro_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection_definitions.h"
#include "registrations/vehicles/core/carro.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace registrations {
namespace {

// Needs no database. The cases sit on both sides of each limit, and one breaks the plate, year and
// chassis rules together to show which message comes out.
TEST(ValidarCarroTest, TheRuleInOrderFirstFailureWins) {
    const TDadosVeiculo ok{1, 1, 1, 1, 2020, 2021};
    // Takes the valid vehicle and changes only the years, so a failure can come from nothing else.
    const auto anos = [ok](int fabricacao, int modelo) {
        TDadosVeiculo v = ok;
        v.AnoFabricacao = fabricacao;
        v.AnoModelo = modelo;
        return v;
    };
    const struct {
        const char* caso;
        TDadosVeiculo v;
        QString placa;
        QString chassi;
        QString esperado;
    } casos[] = {
        {"valid, no chassis", ok, "ABC1D23", "", {}},
        {"1900 and 2050", anos(1900, 2050), "ABC1D23", "", {}},
        {"1899", anos(1899, 2020), "ABC1D23", "", "Informe o ano de fabricação entre 1900 e 2050."},
        {"2051 model", anos(2020, 2051), "ABC1D23", "",
         "Informe o ano do modelo entre 1900 e 2050."},
        {"eight", ok, "ABC-1234", "", {}},
        {"nine", ok, "ABCD-1234", "", "A placa deve ter até oito caracteres."},
        {"chassis 17", ok, "ABC1D23", "9BWZZZ377VT004251", {}},
        {"chassis 18", ok, "ABC1D23", "9BWZZZ377VT0042519", "O chassi deve ter até 17 caracteres."},
        {"nine, 1899 and chassis 18: the plate first", anos(1899, 2020), "ABCD-1234",
         "9BWZZZ377VT0042519", "A placa deve ter até oito caracteres."},
        {"everything missing",
         {},
         " ",
         "",
         "Preencha os campos obrigatórios:\r\n• Placa\r\n• Marca\r\n• Modelo\r\n• Cor\r\n"
         "• Combustível\r\n• Ano de fabricação\r\n• Ano do modelo"},
    };
    for (const auto& c : casos) {
        QString m;
        // The result and the message are checked against the same expectation: true must go with
        // an empty message, false with the text of the first failure.
        EXPECT_EQ(ValidarCarro(c.v, c.placa, c.chassi, kLimiteChassi, m), c.esperado.isEmpty())
            << c.caso;
        EXPECT_EQ(m, c.esperado) << c.caso << ": " << m.toStdString();
    }
    // Without a chassis the separator must not appear either.
    EXPECT_EQ(DescricaoCarro({"ABC1D23", "", {}, 0}), "ABC1D23");
    EXPECT_EQ(DescricaoCarro({"ABC1D23", "9BWZZZ377VT004251", {}, 0}),
              "ABC1D23 - 9BWZZZ377VT004251");
}

// The database is built once for the whole suite, which works because the tests only read it. The
// message display is replaced for each test, so recorded dialogs do not carry over.
class BuscaCarroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = std::make_unique<framework::teste::BancoSessao>();
        banco->Exec("insert into TB_CARROMARCA (ID_CARROMARCA, DESCRICAO) values (1, 'FIAT')");
        banco->Exec(
            "insert into TB_CARROMODELO (ID_CARROMARCA, ID_CARROMODELO, DESCRICAO) "
            "values (1, 1, 'UNO')");
        banco->Exec("insert into TB_CARROCOR (ID_CARROCOR, DESCRICAO) values (1, 'PRATA')");
        // Two vehicles alike in all but the plate: COM1234 gets a workshop order below and SEM1234
        // gets none.
        for (const char* placa : {"COM1234", "SEM1234"})
            banco->Exec(
                "insert into TB_CARRO (PLACA, ID_CARROMARCA, ID_CARROMODELO, "
                "ID_CARROCOR, ANO_FABRICACAO, ANO_MODELO) values (:P, 1, 1, 1, 2010, "
                "2011)",
                {placa});
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_DTCADASTRO) values (7, 'DONO DO CARRO', "
            "'52998224725', 'F', '9', 'MG', 'S', 'L', 'N', 'N', 'S', current_timestamp)");
        banco->Exec(
            "insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, ID_CLIENTE) "
            "values (1, 'A', 7)");
        // This row ties COM1234 to order 1 and through it to customer 7, which is what brings the
        // vehicle into the customer view.
        banco->Exec("insert into TB_OS_CARRO (ID_ORDEMSERVICO, PLACA) values (1, 'COM1234')");
    }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override {
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    // The display is global, so it is taken out again before the next test.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    static inline std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

// Loads the list with and without the vehicles that have no order, then goes through the dialog
// twice, once confirming and once cancelling.
TEST_F(BuscaCarroTest, TheVehiclesOfWorkshopOrdersAndOptionallyTheOthers) {
    for (const bool semOS : {false, true}) {
        SCOPED_TRACE(semOS);
        TfrmCarroBusca d;
        d.Carregar(framework::kDefinicaoConexao, semOS);
        // Two rows and not three: COM1234 must not come back a second time from the added part of
        // the query.
        ASSERT_EQ(d.Dados.RecordCount(), semOS ? 2 : 1);
        ASSERT_TRUE(d.Dados.Locate({"PLACA"}, {"COM1234"}));
        EXPECT_EQ(d.Dados.Value("ID_CLIENTE").toInt(), 7);
        EXPECT_EQ(d.Dados.Value("RAZAO_SOCIAL").toString(), "DONO DO CARRO");
        // Stored as bare digits in the set-up, so the punctuation comes from the formatting in
        // Carregar.
        EXPECT_EQ(d.Dados.Value("CNPJ_CPF").toString(), "529.982.247-25");
        EXPECT_EQ(d.Dados.Value("MARCA").toString(), "FIAT");
        EXPECT_EQ(d.Dados.Value("MODELO").toString(), "UNO");
        EXPECT_EQ(d.Dados.Value("COR").toString(), "PRATA");
        if (semOS) {
            ASSERT_TRUE(d.Dados.Locate({"PLACA"}, {"SEM1234"}));
            // The added part of the query gives a null customer, not 0, while the vehicle's own
            // columns are still filled.
            EXPECT_TRUE(d.Dados.Value("ID_CLIENTE").isNull());
            EXPECT_EQ(d.Dados.Value("ANO_MODELO").toInt(), 2011);
        }
    }
    // Starts with a value that is no plate, so the result cannot be mistaken for what was there
    // before.
    QString placa = "X";
    // Has to be set up before the call, because SelecionarPlaca blocks until the dialog is closed.
    testsupport::QuandoModal<TfrmCarroBusca>([](TfrmCarroBusca& d) {
        ASSERT_TRUE(d.Dados.Locate({"PLACA"}, {"SEM1234"}));
        d.DadosAlterados();
        d.btConfirma->click();
    });
    EXPECT_TRUE(
        TfrmCarroBusca::SelecionarPlaca(nullptr, framework::kDefinicaoConexao, placa, true));
    EXPECT_EQ(placa, "SEM1234");
    testsupport::QuandoModal<TfrmCarroBusca>([](TfrmCarroBusca& d) { d.btCancela->click(); });
    EXPECT_FALSE(
        TfrmCarroBusca::SelecionarPlaca(nullptr, framework::kDefinicaoConexao, placa, false));
    // The variable still held SEM1234 from the confirmed search, so this shows that cancelling
    // empties it.
    EXPECT_TRUE(placa.isEmpty());
}

// Points a connection definition at a database file that does not exist, so Carregar throws and
// SelecionarPlaca has to turn the error into a message. No modal answer is set up, as the search
// window must not open.
TEST_F(BuscaCarroTest, ALoadFailureShowsTheErrorAndAnswersNothing) {
    platform::db::ConnectionDefinitions::Global().Add("CarroInexistente",
                                                      {{"DriverID", "FB"},
                                                       {"Database", "/nao/existe/carros.fdb"},
                                                       {"User_Name", "SYSDBA"},
                                                       {"Password", "x"}});
    QString placa = "X";
    EXPECT_FALSE(TfrmCarroBusca::SelecionarPlaca(nullptr, "CarroInexistente", placa, true));
    EXPECT_TRUE(placa.isEmpty());
    // Exactly one dialog is expected; the assertion also guards the access to the first element
    // below.
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    // Only the fixed beginning is compared, since the rest is the text of the database error.
    EXPECT_TRUE(
        exibidor->Dialogos[0].Mensagem.startsWith("Não foi possível carregar os veículos: "))
        << exibidor->Dialogos[0].Mensagem.toStdString();
}

}  // namespace
}  // namespace registrations
