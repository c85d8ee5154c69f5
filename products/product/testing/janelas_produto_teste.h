/*
 * State is split by lifetime: the database is static and serves the whole suite, while the message
 * display, the window and the temporary folder are new for each test. A test inserts products, may
 * log a user in with Entrar, opens the window with Abrir and only then can use Selecionar, which
 * needs that window. Mensagens afterwards gives the texts of the dialogs shown. Rows stay from one
 * test to the next, so a test cannot count on an empty product table.
 */
#pragma once
// Fixture of the product window tests: one database for the suite behind the program's
// connection definition, with the company row, the tax settings products point to, brands,
// departments and sections; scripted messages and a session user (test support).

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "products/product/store/sessao_produto.h"
#include "products/product/ui/frm_produto_cadastro_aba.h"
#include "products/product/ui/frm_produto_manutencao.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace products::teste {

// A session whose commit goes through and whose answer is lost.
class TSessaoProdutoSemResposta : public TSessaoProdutoFireDAC {
public:
    using TSessaoProdutoFireDAC::TSessaoProdutoFireDAC;

protected:
    // The order is the point: the data is stored before the caller sees an error. Throwing ahead
    // of Commit would imitate an ordinary failed save instead.
    void ConfirmarTransacao(platform::db::WriteTransaction& t) override {
        t.Commit();
        throw platform::db::DbError(QString::fromUtf8("conexão perdida"));
    }
};

class JanelasProdutoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = std::make_unique<framework::teste::BancoSessao>();
        banco->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, "
            "EMP_REGIMETRIBUTARIO, EMP_ALIQPIS, EMP_ALIQCOFINS, EMP_ALIQSIMPLES, EMP_CUSTOFIXO, "
            "EMP_PERMPRODDESCREPETIDA) values (1, 'EMPRESA TESTE', 'N', 1.65, 7.6, 6, 20, 'N') "
            "matching (EMP_IDEMPRESA)");
        // These plain inserts rely on running once per database; done in SetUp, the second test
        // would insert ID 1 again.
        banco->Exec("insert into TB_CONFIG_PIS (ID, DESCRICAO, CST) values (1, 'PIS', '01')");
        banco->Exec("insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST) values (1, 'COFINS', '01')");
        banco->Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, 'ACME')");
        banco->Exec(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, "
            "'GERAL')");
        banco->Exec(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (2, "
            "'OUTRO')");
        // The sections refer to the departments written just above. Only the pairs (1, 1) and (2,
        // 2) are seeded here, so section 2 does not go with department 1.
        banco->Exec(
            "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
            "(1, 1, "
            "'GERAL')");
        banco->Exec(
            "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
            "(2, 2, "
            "'OUTRA')");
    }
    // A static pointer would otherwise keep the database until the process exits.
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override {
        // Fixes the time zone so that local times do not depend on the machine running the tests.
        qputenv("TZ", "America/Sao_Paulo");
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // The display is shared with the fixture, which is how Mensagens can read what was shown.
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override {
        // The window goes first, while the session user and the message display it may still use
        // are in place.
        janela.reset();
        // This hook and the next are static, so what one test installed would carry over to the
        // following one; empty values drop it.
        TfrmProdutoManutencao::DefinirFabricaSessao({});
        DefinirSeletoresFichaProduto({});
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }

    static int Produto(const QString& descricao, const QString& ativo = QStringLiteral("S")) {
        const int codigo =
            banco->Scalar("select gen_id(GEN_PRODNORMAL_ID, 1) from RDB$DATABASE").toInt();
        // Department, section, brand and both tax settings are all 1, the rows seeded in
        // SetUpTestSuite.
        banco->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO, "
            "PROD_IDDEPARTAMENTO, PROD_IDSECAO, PROD_IDMARCA, PROD_CODNCM, PROD_VLRCOMPRA, "
            "PROD_VLRUNITARIO, PROD_CFG_PIS, PROD_CFG_COFINS) values (:C, :D, :A, 1, 1, 1, "
            "'10.06.30.2.1', 10, 20, 1, 1)",
            {codigo, descricao, ativo});
        return codigo;
    }
    static void Estoque(int produto, const QString& quantidade) {
        // Adds a row on each call instead of setting a total: 3 and then 2 leaves two rows.
        banco->Exec(
            "insert into TBESTOQUE (EST_IDESTOQUE, EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
            "EST_QUANTIDADE, EST_TIPO) values (next value for GEN_TBESTOQUE_ID, :P, 1, "
            "current_date, :Q, 'E')",
            {produto, quantidade});
    }
    static QVariant Coluna(int produto, const QString& coluna) {
        return banco->Scalar(
            QStringLiteral("select %1 from TBPRODUTO where PROD_IDPRODUTO = :C").arg(coluna),
            {produto});
    }
    TfrmProdutoManutencao& Abrir(
        framework::TPermissoesCadastroSimples p = framework::TPermissoesCadastroSimples::Todas()) {
        // The new window is created before reset destroys the former one, so a second call in the
        // same test briefly has both alive.
        janela.reset(
            framework::TfrmBasicaManutencao::AbrirJanela<TfrmProdutoManutencao>(nullptr, p, true));
        // The unique_ptr owns the window; if closing it also deleted it, the later reset would
        // delete it twice.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        return *janela;
    }
    // The list positioned on the product.
    void Selecionar(int codigo) {
        // ASSERT_TRUE leaves only this helper, not the test: with a missing code the failure is
        // recorded, the actions are not refreshed and the caller goes on.
        ASSERT_TRUE(janela->Lista.Locate({"PROD_IDPRODUTO"}, {codigo})) << codigo;
        janela->AtualizarAcoes();
    }
    // Logs a user in with the rights on the product list ("S"/"N": active, insert, edit,
    // delete).
    void Entrar(const QString& apelido, const QString& a, const QString& i, const QString& e,
                const QString& x) {
        const int usuario = banco->InserirUsuario(apelido, "x", "U");
        // The rights are stored, and the layout file is pointed at the temporary folder, before
        // IniciarUsuarioSessao runs, so both are in place when the session starts.
        banco->Direito(usuario, "btnCadProduto", a, i, e, x, "N");
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
    }
    QStringList Mensagens() const {
        QStringList r;
        // A structured dialog contributes its Descricao, a plain one its message text.
        for (const auto& d : exibidor->Dialogos)
            r << (d.Estruturada ? d.Estruturada->Descricao : d.Mensagem);
        return r;
    }

    static inline std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<TfrmProdutoManutencao> janela;
    // Deleted with its contents when the fixture object goes, which is after TearDown has ended
    // the session.
    QTemporaryDir pasta;
};

}  // namespace products::teste
