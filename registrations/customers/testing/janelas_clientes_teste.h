/*
 * Lets tests drive the customer windows against a real database without showing dialogs or opening
 * contacts. SetUp installs a scripted message display and a contact opener that records its
 * targets, and TearDown removes these global hooks again. A test usually inserts rows with
 * Cliente, opens the window with Abrir, picks a row with Selecionar and then inspects Mensagens,
 * contatos or Coluna.
 */
#pragma once
// Fixture of the customer window tests: one database for the suite behind the program's
// connection definition, scripted messages and captured contact targets (test support).

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/store/persistencia_ficha_cliente.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace registrations::teste {

using framework::TPermissoesCadastroSimples;

// A card whose commit goes through and whose answer is lost.
class TPersistenciaSemResposta : public TPersistenciaFichaCliente {
public:
    using TPersistenciaFichaCliente::TPersistenciaFichaCliente;

protected:
    void ConfirmarTransacao(platform::db::WriteTransaction& t) override {
        t.Commit();
        // Thrown after the commit, so the caller sees a failure while the rows are already stored.
        throw platform::db::DbError(QStringLiteral("conexão perdida"));
    }
};

class JanelasClientesTest : public ::testing::Test {
protected:
    // One database for the suite: every test writes customers of its own.
    static void SetUpTestSuite() { banco = std::make_unique<framework::teste::BancoSessao>(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override {
        qputenv("TZ", "America/Sao_Paulo");
        // The database outlives each test, so company rows left by an earlier one are cleared
        // here.
        banco->Exec("delete from TBEMPRESA");
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The opener captures this fixture, which googletest destroys after each test, so TearDown
        // must clear it.
        TfrmClienteCadastro::DefinirAbridorContato(
            [this](const QString& alvo) { contatos << alvo; });
    }
    void TearDown() override {
        // The window goes first, while the hooks it may use are still installed.
        janela.reset();
        TfrmClienteManutencao::DefinirFabricaPersistencia({});
        TfrmClienteCadastro::DefinirAbridorContato({});
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    static int Cliente(const QString& nome, const QString& documento = {}) {
        const int codigo =
            banco->Scalar("select gen_id(GEN_TBCLIENTE_ID, 1) from RDB$DATABASE").toInt();
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO, CLI_DTCADASTRO) values (:C, :N, :D, 'F', "
            "'9', 'MG', 'S', 'L', 'N', 'N', 'S', current_timestamp)",
            {codigo, nome, documento.isEmpty() ? QVariant() : QVariant(documento)});
        return codigo;
    }
    static QVariant Coluna(int cliente, const QString& coluna) {
        return banco->Scalar(
            QStringLiteral("select %1 from TBCLIENTE where CLI_IDCLIENTE = :C").arg(coluna),
            {cliente});
    }
    TfrmClienteManutencao& Abrir(
        TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        janela.reset(
            framework::TfrmBasicaManutencao::AbrirJanela<TfrmClienteManutencao>(nullptr, p, true));
        // The unique_ptr owns the window; deletion on close would make it free the same object
        // twice.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        return *janela;
    }
    // Needs a window from Abrir. A failed ASSERT leaves only this helper, and the calling test
    // carries on.
    void Selecionar(int codigo) {
        ASSERT_TRUE(janela->Lista.Locate({"CLI_IDCLIENTE"}, {codigo}));
        janela->gridDados->Recarregar();
        janela->AtualizarAcoes();
        ASSERT_EQ(janela->CodigoSelecionado(), codigo);
    }
    QStringList Mensagens() const {
        QStringList r;
        for (const auto& d : exibidor->Dialogos)
            r << d.Mensagem;
        return r;
    }
    // Selecting all first makes the typed text replace the old one. Empty text sends no keys, so
    // the old content stays.
    static void Digitar(QWidget* w, const QString& texto) {
        auto* e = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, texto);
    }

    static inline std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<TfrmClienteManutencao> janela;
    QStringList contatos;
};

}  // namespace registrations::teste
