// Every screen of the fiscal registries opened from the menu as the main window does it: with
// the session user's right the list opens with its caption, without it nothing opens.
#include "tax/telas/ui/registrar_telas_tax.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace tax {
namespace {

// One menu entry to try: classe is both the key in the command registry and the expected class of
// the tab, without its namespace; menu is the key for the user's right and for the factory; titulo
// is the start of the caption.
struct TelaMenu {
    const char* classe;
    const char* menu;
    const char* titulo;
};

class TelasTaxTest : public ::testing::TestWithParam<TelaMenu> {
protected:
    // The message display is replaced before any window opens, so a message raised on the way goes
    // to the test object and not to a dialog that would wait for a click.
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        RegistrarTelasTax(comandos);
    }
    // Runs before the fixture's members are destroyed, so the session ends while its database
    // still exists and the message control lets go of the test display.
    void TearDown() override {
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // The session user has to be created before its layout file can be set, and the layout path is
    // set before the user is started. The file lies in the test database's folder, which keeps the
    // layouts of a real installation out of the test.
    void Entrar(int usuario) {
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(banco->Pasta() + QStringLiteral("/layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
    }
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    framework::TRegistroComandos comandos;
};

TEST_P(TelasTaxTest, OpensFromTheMenuOnlyWithTheRight) {
    const TelaMenu& t = GetParam();
    const auto fabrica = comandos.TelaLista(QString::fromLatin1(t.classe));
    ASSERT_TRUE(fabrica) << t.classe;
    const int com = banco->InserirUsuario("FISCAL", "00");
    banco->Direito(com, QString::fromLatin1(t.menu), "S", "S", "S", "N", "N");
    const int sem = banco->InserirUsuario("VENDAS", "00");

    {
        // The user without the right goes first, in a scope of its own: the window and the session
        // are both gone before the second user enters, so the single tab expected below can only
        // come from that second entry.
        Entrar(sem);
        framework::TfrmPrincipalAbas principal;
        fabrica(&principal, QString::fromLatin1(t.menu));
        EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 0) << "no right, no tab";
        framework::EncerrarUsuarioSessao();
    }
    Entrar(com);
    framework::TfrmPrincipalAbas principal;
    fabrica(&principal, QString::fromLatin1(t.menu));
    ASSERT_EQ(principal.QuantidadeAbasTrabalho(), 1);
    QWidget* aba = principal.Abas().value(0);
    ASSERT_NE(aba, nullptr);
    // Qt's className() includes the namespace, hence the "tax::" prefix; the check proves that the
    // key opened its own window and not another one that is also registered.
    EXPECT_EQ(aba->metaObject()->className(), QStringLiteral("tax::") + t.classe);
    // The tab adds its number to the caption.
    EXPECT_TRUE(aba->windowTitle().startsWith(QString::fromUtf8(t.titulo)))
        << aba->windowTitle().toStdString();
}

// The PIS and COFINS rows share one window class and differ in menu key and caption, which
// exercises the choice of tax in the registration. Test names come from the menu key because the
// class name occurs twice and GoogleTest needs unique names.
INSTANTIATE_TEST_SUITE_P(
    Telas, TelasTaxTest,
    ::testing::Values(
        TelaMenu{"TfrmCFOPManutencao", "btnCadCFOP", "Manutenção de CFOP"},
        TelaMenu{"TfrmTipoTributacaoManutencaoAba", "btnCadTipoTributacao", "Tipo de Tributação"},
        TelaMenu{"TfrmTabelaIPIManutencaoAba", "btnTabelaIPI", "Tabelas de IPI"},
        TelaMenu{"TfrmTabelaPisCofinsManutencaoAba", "btnTabelaPIS", "Tabelas de PIS"},
        TelaMenu{"TfrmTabelaPisCofinsManutencaoAba", "btnTabelaCOFINS", "Tabelas de COFINS"},
        TelaMenu{"TfrmMensagemManutencaoAba", "btnCadMensagemNF", "Mensagens Fiscais"},
        TelaMenu{"TfrmIBPTManutencaoAba", "btnTabelaValorAproximadoImpostos", "Tabela IBPT"},
        TelaMenu{"TfrmClasseFiscalManutencaoAba", "btnCadClasseFiscal", "Classes Fiscais"},
        TelaMenu{"TfrmRTCManutencaoCatalogo", "btnCadCatalogoRTC",
                 "Classificações Tributárias (cClassTrib)"},
        TelaMenu{"TfrmRTCRegraManutencao", "btnCadRegrasRTC", "Regras da Reforma Tributária"}),
    [](const auto& info) { return std::string(info.param.menu); });

}  // namespace
}  // namespace tax
