// The payable title's tab and its flows offscreen on a real database: defaults and field
// rules, the duplicate question only on a changed number or supplier, the read-only settled
// title, the deletion and a lost confirmation that leaves only "Consultar".
#include "finance/payables/ui/frm_conta_p_cadastro.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/payables/store/titulos_pagar.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace finance {
namespace {

using platform::base::Currency;

// The parse result is dereferenced without a check, so only well-formed number literals may be
// passed.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// The fixture drives the controller against a plain maintenance window instead of the real
// payables list. Reload requests are only recorded, so tests can check which code the controller
// asked for.
class ContaPAbaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        const int usuario = banco->InserirUsuario("COMPRAS", "x", "U");
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        // Two suppliers are needed to use the same document number once without and once with a
        // conflict.
        for (int f : {8, 9})
            banco->Exec(
                "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (?, ?)",
                {f, QStringLiteral("FORNECEDOR %1").arg(f)});
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (40, 'MERCADORIAS', 'D', 'V')");
        // Fixed defaults make the expected values independent of the session user's parameters.
        // The function returning 40 matches the nature inserted just above.
        TControleTituloPagar::DefinirPadroes(
            [] {
                return framework::TConfiguracaoInicialTitulo::Criar("P", "M", "V", "COMPRA", M("2"),
                                                                    M("0"));
            },
            [] { return 40; });
        controle = std::make_unique<TControleTituloPagar>(
            lista, framework::TPermissoesCadastroSimples::Todas(),
            [this](qint64 c) { recarregado.append(c); });
    }
    void TearDown() override {
        if (!banco)
            return;
        // The controller goes first, together with any open flow. The defaults and the repository
        // factory are static and would otherwise carry over into the next test, the factory with
        // references to destroyed locals.
        controle.reset();
        TControleTituloPagar::DefinirPadroes({}, {});
        TControleTituloPagar::DefinirRepositorio({});
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    QString UltimoDialogo() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }
    // A new title typed through the tab.
    qint64 Lancar(int fornecedor, const char* documento) {
        controle->Novo();
        TfrmContaPCadastro* aba = controle->Aba();
        EXPECT_NE(aba, nullptr);
        if (!aba)
            return 0;
        // The supplier is written straight into the draft, which avoids opening the search window.
        // The other values go through their editors.
        aba->Rascunho.SetValue("PAG_IDFORNECEDOR", fornecedor);
        aba->PAG_NUMDOCUMENTO->setText(QString::fromLatin1(documento));
        aba->PAG_VALOR->DefinirValor(M("300"));
        aba->PAG_IDTIPODOCUMENTO->setCurrentIndex(1);
        controle->Salvar();
        EXPECT_EQ(controle->Aba(), nullptr) << UltimoDialogo().toStdString();
        // A successful save asks for a reload on the new title, so the last recorded code is the
        // one just created. Zero means that no reload took place.
        return recarregado.isEmpty() ? 0 : recarregado.last();
    }

    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    // Declared before the controller, which keeps a reference to it, so the window is destroyed
    // after the controller.
    framework::TfrmBasicaManutencao lista;
    std::unique_ptr<TControleTituloPagar> controle;
    QList<qint64> recarregado;
};

// Follows one unsaved title through its defaults, the date rules, a refused save and the
// cancellation. The table must still be empty at the end.
TEST_F(ContaPAbaTest, ANewTitleWithItsDefaultsAndFieldRules) {
    controle->Novo();
    TfrmContaPCadastro* aba = controle->Aba();
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->lbDescTela->text(), QString::fromUtf8("Lançamento de Conta a Pagar"));
    EXPECT_EQ(aba->PAG_IDNATLANCAMENTO->CodigoInteiro(), 40);
    EXPECT_EQ(aba->PAG_HISTORICO->text(), "COMPRA");
    EXPECT_EQ(aba->PAG_VLRJURO->property("formato").toString(), ",#0.00%");
    const QDate hoje = QDate::currentDate();
    // Without any input, the due date is one month after today's issue date.
    EXPECT_EQ(aba->PAG_DTVENCIMENTO->Data(), hoje.addMonths(1));
    // The emission moves the due date even when one was typed.
    aba->PAG_DTVENCIMENTO->DefinirData(hoje.addDays(3));
    // One month after 31 January 2027 would be 31 February, so the result is the last day of that
    // month, the 28th. It replaces the date typed just before.
    aba->PAG_DTEMISSAO->DefinirData(QDate(2027, 1, 31));
    EXPECT_EQ(aba->PAG_DTVENCIMENTO->Data(), QDate(2027, 2, 28));
    EXPECT_EQ(aba->ValidarDataDesconto(QDate(2027, 1, 31)), QString()) << "the issue day";
    // The due date is now 28 February, so 1 March is one day past the period allowed for the
    // discount.
    EXPECT_EQ(aba->ValidarDataDesconto(QDate(2027, 3, 1)), kMsgVencimentoDescontoForaJanela);
    // 1 January lies before the issue date of 31 January.
    EXPECT_EQ(aba->ValidarData(QDate(2027, 1, 1)), kMsgVencimentoMenorEmissao);
    // A discount date after the due date never reaches the draft and is refused on leaving.
    const int dialogos = exibidor->Dialogos.size();
    aba->PAG_DTVENCDESCONTO->DefinirData(QDate(2027, 3, 1));
    // Setting the date by code does not imitate leaving the field, so the signal is emitted by
    // hand.
    emit aba->PAG_DTVENCDESCONTO->editingFinished();
    // Exactly one new dialog is expected. The refused date must then be gone from both the editor
    // and the draft.
    ASSERT_EQ(exibidor->Dialogos.size(), dialogos + 1);
    EXPECT_TRUE(UltimoDialogo().contains(kMsgVencimentoDescontoForaJanela));
    EXPECT_TRUE(aba->PAG_DTVENCDESCONTO->Vazio());
    EXPECT_FALSE(aba->LerRascunho().VencimentoDesconto.isValid());
    // 10 February lies between issue and due date, so it reaches the draft without the field being
    // left.
    aba->PAG_DTVENCDESCONTO->DefinirData(QDate(2027, 2, 10));
    EXPECT_EQ(aba->LerRascunho().VencimentoDesconto.date(), QDate(2027, 2, 10));

    // Missing supplier: the validation dialog, the tab stays.
    aba->PAG_NUMDOCUMENTO->setText("NF 1");
    aba->PAG_VALOR->DefinirValor(M("10"));
    // Validation stops the save before anything is written, and the same tab object must still be
    // open.
    controle->Salvar();
    EXPECT_TRUE(UltimoDialogo().contains(QString::fromUtf8("• Fornecedor")))
        << UltimoDialogo().toStdString();
    ASSERT_EQ(controle->Aba(), aba);
    controle->Cancelar();
    EXPECT_EQ(controle->Aba(), nullptr);
    EXPECT_EQ(banco->Scalar("select count(*) from TBCONTAP").toInt(), 0);
}

// Two titles share the number "NF 10" under different suppliers. The second is edited and deleted,
// while the first is turned into a settled one.
TEST_F(ContaPAbaTest, EditDuplicateQuestionSettledAndDelete) {
    const qint64 primeiro = Lancar(8, "NF 10");
    ASSERT_GT(primeiro, 0);
    const qint64 segundo = Lancar(9, "NF 10");
    ASSERT_GT(segundo, 0) << "another supplier: no question";
    // The default repository records the full name of the session user, not the login "COMPRAS".
    EXPECT_EQ(banco
                  ->Scalar("select PAG_USUARIO_CADASTRO from TBCONTAP where PAG_IDPAGAR = ?",
                           {qlonglong(primeiro)})
                  .toString(),
              "NOME COMPRAS");

    // Unchanged number and supplier: saved without the question.
    controle->Editar(1, segundo);
    ASSERT_NE(controle->Aba(), nullptr);
    controle->Aba()->PAG_HISTORICO->setText("REVISTO");
    // The recorder keeps earlier dialogs, so the absence of a question is checked by comparing
    // counts.
    const int antes = exibidor->Dialogos.size();
    controle->Salvar();
    EXPECT_EQ(controle->Aba(), nullptr) << UltimoDialogo().toStdString();
    EXPECT_EQ(exibidor->Dialogos.size(), antes);

    // Only the supplier changed to the first one's: asked; "No" keeps the tab.
    controle->Editar(1, segundo);
    // Supplier 8 already has "NF 10". Changing only the supplier is enough to trigger the check,
    // although the number stayed the same.
    controle->Aba()->Rascunho.SetValue("PAG_IDFORNECEDOR", 8);
    exibidor->ResponderDialogo(framework::mrNo);
    controle->Salvar();
    EXPECT_EQ(UltimoDialogo(),
              QString::fromUtf8("O documento já está cadastrado para este fornecedor. Deseja "
                                "continuar?"));
    EXPECT_NE(controle->Aba(), nullptr);
    controle->Cancelar();

    // Several rows selected: refused.
    controle->Editar(2, segundo);
    EXPECT_EQ(UltimoDialogo(), QString::fromUtf8("Selecione apenas um título."));
    EXPECT_EQ(controle->Aba(), nullptr);

    // A settled title: read-only, not deleted.
    banco->Exec("update TBCONTAP set PAG_SITUACAO = 'L' where PAG_IDPAGAR = ?",
                {qlonglong(primeiro)});
    // A settled title still opens for viewing, with the data page and the confirm button disabled.
    controle->Editar(1, primeiro);
    ASSERT_NE(controle->Aba(), nullptr);
    EXPECT_FALSE(controle->Aba()->tbsDados->isEnabled());
    EXPECT_FALSE(controle->Aba()->btConfirma->isEnabled());
    controle->Cancelar();
    // The situation "L" ends the call before the confirmation, so no answer is queued and both
    // rows remain.
    controle->Excluir(1, primeiro, "L");
    EXPECT_EQ(banco->Scalar("select count(*) from TBCONTAP").toInt(), 2);

    // Deleted on "Yes": no row stays.
    exibidor->ResponderDialogo(framework::mrYes);
    controle->Excluir(1, segundo, "A");
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Excluir");
    EXPECT_EQ(
        banco->Scalar("select count(*) from TBCONTAP where PAG_IDPAGAR = ?", {qlonglong(segundo)})
            .toInt(),
        0);
    // After a confirmed deletion the controller passes zero, since there is no title left to
    // return to.
    EXPECT_EQ(recarregado.last(), 0);
}

// The real repository with only its commit step changed, so everything up to the commit runs
// normally through the relay.
class RepositorioComRelay : public TRepositorioTitulosPagar {
public:
    RepositorioComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TRepositorioTitulosPagar("COMPRAS", definicao), relay_(relay) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        // The relay is armed immediately before the commit. Arming it sooner could cut an earlier
        // exchange, which would not leave the outcome of the commit in doubt.
        relay_.Armar();
        TRepositorioTitulosPagar::Confirmar(t);
    }

private:
    // Held by reference, so the relay must live longer than any repository made with it.
    testsupport::RelayTcp& relay_;
};

// Checks that a commit whose answer is lost neither closes the tab nor allows a second write.
TEST_F(ContaPAbaTest, ALostConfirmationLeavesOnlyConsultar) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFinanceiro servidor(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(servidor.Params()));
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams via = servidor.Params();
    // Only the port differs from the server's parameters, so the repository reaches the same
    // database through the relay.
    via.port = relay.Porta();
    teste::RegistrarDefinicao("PagarAbaRelay", via);
    TControleTituloPagar::DefinirRepositorio(
        [&] { return std::make_shared<RepositorioComRelay>("PagarAbaRelay", relay); });
    controle->Novo();
    TfrmContaPCadastro* aba = controle->Aba();
    ASSERT_NE(aba, nullptr);
    aba->Rascunho.SetValue("PAG_IDFORNECEDOR", 8);
    aba->PAG_NUMDOCUMENTO->setText("NF 77");
    aba->PAG_VALOR->DefinirValor(M("5"));
    controle->Salvar();
    // Makes sure the link was really cut. Without that, the checks below would not be testing a
    // lost confirmation.
    EXPECT_TRUE(relay.Cortou());
    ASSERT_EQ(controle->Aba(), aba);
    EXPECT_EQ(aba->btConfirma->text(), "Consultar");
    EXPECT_FALSE(aba->pnCorpo->isEnabled());
    EXPECT_TRUE(aba->lblMensagem->text().startsWith(
        QString::fromUtf8("Confirme o título na lista antes de repetir. ")));
    // The flow is still pending, so Cancelar returns without closing anything.
    controle->Cancelar();
    EXPECT_EQ(controle->Aba(), aba) << "cancel is inert";
    // This second call takes the consulting path: it writes nothing, ends the flow, closes the tab
    // and requests a reload.
    controle->Salvar();
    EXPECT_EQ(controle->Aba(), nullptr) << "Consultar closes the tab";
    EXPECT_FALSE(recarregado.isEmpty());
}

}  // namespace
}  // namespace finance
