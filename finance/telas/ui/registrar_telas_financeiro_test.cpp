/*
 * Runs the program's real registration and then opens the bank-slip tabs through the services it
 * installed. The first test calls the services directly and checks the amounts charged on known
 * titles; the second goes through the actions of the receivables window and closes each tab again.
 * The services, the title clock, the message displayer and the session are shared by the whole
 * process, so each test clears the ones it set before it ends.
 */
#include "finance/telas/ui/registrar_telas_financeiro.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "banking/boletos/ui/frm_boleto_emissao.h"
#include "banking/boletos/ui/frm_boleto_gerar_remessa.h"
#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/memory_table.h"

namespace finance {
namespace {

using platform::base::Currency;

// The receivables window's bank-slip emission as the program registers it: the tab of the
// bank slips, charging the receivables' updated total of the day.
TEST(TelasFinanceiroBoletos, TheEmissionTabChargesTheUpdatedTotalOfTheDay) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    framework::teste::BancoSessao banco;
    const QDate hoje = QDate::currentDate();
    // The clock is fixed to the same day the titles are built from, so a run that passes midnight
    // still counts 3 days overdue.
    DefinirRelogioTitulos([hoje] { return hoje; });
    banco.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (7, "
        "'CLIENTE SETE', '11222333000181')");
    // 1: 100 overdue 3 days at 1 a day ("V"), 20 amortised; 2: 50 with a discount of 5 until
    // tomorrow; 3: a discount whose date passed.
    const auto titulo = [&](int codigo, const char* valor, const QDate& vencimento,
                            const char* juro, const char* desconto, const QDate& dataDesconto,
                            const char* amortizado) {
        // An invalid date is stored as null, meaning no discount date. The amounts are
        // dereferenced straight after parsing, so they must be valid literals. The issue date, 10
        // days back, lies before every due date used here.
        banco.Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, "
            "REC_DTCADASTRO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_TPJURO, "
            "REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, "
            "REC_DTVENCDESCONTO, REC_VALOR_AMORTIZADO, REC_VALOR_RESTANTE) values (?, 7, "
            "'A', ?, ?, ?, ?, 'V', 'D', ?, 'V', ?, ?, ?, 0)",
            {codigo, QDateTime(hoje, QTime(8, 0)), hoje.addDays(-10), vencimento,
             QVariant::fromValue(*Currency::Parse(QString::fromLatin1(valor))),
             QVariant::fromValue(*Currency::Parse(QString::fromLatin1(juro))),
             QVariant::fromValue(*Currency::Parse(QString::fromLatin1(desconto))),
             dataDesconto.isValid() ? QVariant(dataDesconto) : QVariant(),
             QVariant::fromValue(*Currency::Parse(QString::fromLatin1(amortizado)))});
    };
    titulo(1, "100", hoje.addDays(-3), "1", "0", QDate(), "20");
    titulo(2, "50", hoje.addDays(5), "0", "5", hoje.addDays(1), "0");
    titulo(3, "40", hoje.addDays(5), "0", "5", hoje.addDays(-1), "0");

    framework::TRegistroComandos comandos;
    // Fills the services; before this call the checks on EmissaoBoletos and RemessaBoletos below
    // would find nothing to call.
    RegistrarTelasFinanceiro(comandos);
    ASSERT_TRUE(ServicosContasReceber().EmissaoBoletos);
    // Created without a parent, so the unique_ptr is the sole owner.
    std::unique_ptr<framework::TfrmBasicaCadastroAba> aba(
        ServicosContasReceber().EmissaoBoletos(nullptr));
    auto* emissao = dynamic_cast<banking::TfrmBoletoEmissao*>(aba.get());
    ASSERT_NE(emissao, nullptr);
    emissao->btProcuraClick();
    platform::db::MemoryTable& t = emissao->DBTitulos();
    ASSERT_EQ(t.RecordCount(), 3);
    // Locate makes the title's row the current one and Value then reads from that row, so the
    // order matters.
    const auto valor = [&](int codigo) {
        EXPECT_TRUE(t.Locate({QStringLiteral("REC_IDRECEBER")}, {codigo}));
        return t.Value(QStringLiteral("REC_VALOR")).value<Currency>();
    };
    EXPECT_EQ(valor(1), Currency::FromInt(83));  // 100 - 20 + 3 days of 1
    // Due in 5 days and discounted until tomorrow: 50 - 5 = 45.
    EXPECT_EQ(valor(2), Currency::FromInt(45));  // the discount while its date holds
    // The discount of 5 ended yesterday and the title is not overdue, so the full 40 is charged.
    EXPECT_EQ(valor(3), Currency::FromInt(40));
    // Destroys the tab together with the table that t refers to; neither emissao nor t may be used
    // from here on.
    aba.reset();
    // The remittance tab, on the same receivables.
    ASSERT_TRUE(ServicosContasReceber().RemessaBoletos);
    std::unique_ptr<framework::TfrmBasicaCadastroAba> remessa(
        ServicosContasReceber().RemessaBoletos(nullptr));
    auto* gerar = dynamic_cast<banking::TfrmBoletoGerarRemessa*>(remessa.get());
    ASSERT_NE(gerar, nullptr);
    gerar->btProcuraClick();
    // All three titles are still there, since the emission tab only searched and issued nothing.
    EXPECT_EQ(gerar->Repositorio().Disponiveis().RecordCount(), 3);
    remessa.reset();
    // Both settings outlive the test, so they are emptied for whatever runs next.
    RegistrarServicosContasReceber({});
    DefinirRelogioTitulos({});
}

// The receivables window's "Emitir por Seleção" and "Emissão/Remessa" open the bank-slip
// tabs as the program registers them, closed again by "Fechar".
TEST(TelasFinanceiroBoletos, TheReceivablesWindowOpensTheEmissionAndRemittanceTabs) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    framework::teste::BancoSessao banco;
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    // The key is in place before the user is created and the session started, and is removed at
    // the end.
    qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
    QTemporaryDir pasta;
    const int usuario = banco.InserirUsuario("RECEBEDOR", "x", "U");
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    framework::IniciarUsuarioSessao(usuario);
    framework::TRegistroComandos comandos;
    RegistrarTelasFinanceiro(comandos);
    {
        // The inner block destroys the window before the services and the session it works with
        // are taken away.
        std::unique_ptr<TfrmContaRManutencao> janela(
            TfrmContaRManutencao::AbrirJanela<TfrmContaRManutencao>(
                nullptr, framework::TPermissoesCadastroSimples::Todas(), true));
        // The unique_ptr owns the window; deletion on close would free it a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1366, 768);
        janela->show();
        // Lets the pending show and layout events run before an action is triggered.
        QCoreApplication::processEvents();
        janela->cad_EmitirBoletoSelecao->trigger();
        // Opening the tab must not raise a message. If one appears its text is printed; value(0)
        // gives an empty dialog instead of failing on an empty list.
        EXPECT_TRUE(exibidor->Dialogos.isEmpty())
            << exibidor->Dialogos.value(0).Mensagem.toStdString();
        auto* emissao = dynamic_cast<banking::TfrmBoletoEmissao*>(janela->OperacaoExibida());
        ASSERT_NE(emissao, nullptr);
        EXPECT_TRUE(emissao->isVisible());
        emissao->btCancela->click();
        EXPECT_EQ(janela->OperacaoExibida(), nullptr);
        // Events queued by the closing run before the next tab opens in the same place.
        QCoreApplication::processEvents();

        // The same path for the remittance; the dialog list must still be empty, so closing the
        // first tab raised no message either.
        janela->cad_GerarRemessa->trigger();
        EXPECT_TRUE(exibidor->Dialogos.isEmpty())
            << exibidor->Dialogos.value(0).Mensagem.toStdString();
        auto* remessa = dynamic_cast<banking::TfrmBoletoGerarRemessa*>(janela->OperacaoExibida());
        ASSERT_NE(remessa, nullptr);
        EXPECT_TRUE(remessa->isVisible());
        remessa->btCancela->click();
        EXPECT_EQ(janela->OperacaoExibida(), nullptr);
        QCoreApplication::processEvents();
    }
    RegistrarServicosContasReceber({});
    try {
        // A failure to end the session is swallowed so that the displayer and the key variable are
        // still reset.
        framework::EncerrarUsuarioSessao();
    } catch (...) {
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
    qunsetenv("BACKOFFICE_CHAVE_SENHAS");
}

}  // namespace
}  // namespace finance
