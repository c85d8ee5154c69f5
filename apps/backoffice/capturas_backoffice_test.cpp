// Pictures of the windows a shop fills on its first day, offscreen at 1366x768 on a database
// as dbinit makes it with its company: the outgoing note's item editor, the purchase entry's
// item editor and the NF-e page of the settings centre. Each one fits the screen (no sideways
// scrolling, no cut text or button); the pictures go to the folder BO_CAPTURAS names (by
// default capturas beside the test program).
#include "apps/backoffice/conferencia_telas_teste.h"
#include "apps/backoffice/programa_backoffice_teste.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/settings/core/editores_configuracao.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "purchasing/entries/ui/frm_nfentrada_cadastro.h"
#include "purchasing/entries/ui/frm_nfentrada_item_cadastro.h"
#include "purchasing/entries/ui/frm_nfentrada_manutencao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "testsupport/processo_filho.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

namespace {

using backoffice::teste::Conferir;
using backoffice::teste::ExecutarEmTela1366;

class CapturasBackoffice : public backoffice::teste::ProgramaBackofficeTest {
protected:
    void SetUp() override {
        ProgramaBackofficeTest::SetUp();
        banco_.Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
            "EMP_CNPJCPF, EMP_UF, EMP_REGIMETRIBUTARIO) values (1, 'PADARIA ESTRELA LTDA', "
            "'PADARIA ESTRELA', '11222333000181', 'SP', 'S')");
        banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
        banco_.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF, "
            "CLI_SITUACAO) values (1, 'MARIA DA SILVA', '52998224725', 'SP', 'L')");
        banco_.Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF, "
            "FOR_ENDUF) values (1, 'MOINHO PAULISTA LTDA', '11444777000161', 'SP')");
        master_ = banco_.InserirUsuario("CHEFE", "00", "M");
        CriarPrincipal();
        principal_->resize(1366, 768);
        principal_->show();
        QApplication::processEvents();
        pasta_ = qEnvironmentVariable("BO_CAPTURAS");
        if (pasta_.isEmpty())
            pasta_ = QCoreApplication::applicationDirPath() + QStringLiteral("/capturas");
        QDir().mkpath(pasta_);
    }

    template <class T>
    T* Abrir(const QString& botao) {
        principal_->ExecutarItemMenu(QStringLiteral("navi_") + botao);
        QApplication::processEvents();
        const QList<T*> abas = principal_->findChildren<T*>();
        EXPECT_EQ(abas.size(), 1) << qPrintable(botao);
        return abas.isEmpty() ? nullptr : abas.first();
    }

    // The main window pictured, and what is wrong with the window shown in it.
    void Capturar(QWidget* janela, const QString& nome) {
        ASSERT_NE(janela, nullptr) << qPrintable(nome);
        QApplication::processEvents();
        ASSERT_TRUE(janela->isVisible()) << qPrintable(nome);
        EXPECT_TRUE(principal_->grab().save(QDir(pasta_).filePath(nome + QStringLiteral(".png"))))
            << qPrintable(pasta_);
        const QStringList falhas = Conferir(janela, principal_->screen()->availableGeometry());
        EXPECT_TRUE(falhas.isEmpty()) << qPrintable(nome) << ":\n"
                                      << qPrintable(falhas.join(QLatin1Char('\n')));
    }

    QString pasta_;
};

TEST_F(CapturasBackoffice, TheItemEditorsAndTheNFeSettingsFitTheScreen) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        ExecutarEmTela1366();
        return;
    }
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(principal_->frameGeometry()))
        << principal_->frameGeometry().width() << "x" << principal_->frameGeometry().height();

    // A new outgoing note and its first item.
    auto* notas = Abrir<invoicing::TfrmNFSaidaManutencao>(QStringLiteral("btnMovNFSaida"));
    ASSERT_NE(notas, nullptr);
    notas->cad_Novo->trigger();
    QApplication::processEvents();
    auto* nota = dynamic_cast<invoicing::TfrmNFSaidaCadastro*>(notas->CadastroExibido());
    ASSERT_NE(nota, nullptr);
    const int cliente = nota->SeletorCliente->Combo->findData(1);
    ASSERT_GE(cliente, 0);
    nota->SeletorCliente->Combo->setCurrentIndex(cliente);
    nota->SeletorCliente->ComboAlterado();
    nota->NovoItemClick();
    QApplication::processEvents();
    framework::TfrmBasicaCadastroAba* itemNota = nota->EditorAtivo();
    ASSERT_NE(itemNota, nullptr);
    ASSERT_NE(itemNota, nota);
    Capturar(itemNota, QStringLiteral("nfsaida-item"));

    // A new purchase entry and its first item.
    auto* entradas = Abrir<purchasing::TfrmNFEntradaManutencao>(QStringLiteral("btnMovNFEntrada"));
    ASSERT_NE(entradas, nullptr);
    entradas->cad_Novo->trigger();
    QApplication::processEvents();
    auto* entrada = dynamic_cast<purchasing::TfrmNFEntradaCadastro*>(entradas->CadastroExibido());
    ASSERT_NE(entrada, nullptr);
    const int fornecedor = entrada->cbFornecedor->findData(1);
    ASSERT_GE(fornecedor, 0);
    entrada->cbFornecedor->setCurrentIndex(fornecedor);
    entrada->AdicionarItemClick();
    QApplication::processEvents();
    Capturar(entrada->EditorDetalhe(), QStringLiteral("nfentrada-item"));

    // The NF-e page of the settings centre.
    principal_->AbrirCentralConfiguracoes();
    QApplication::processEvents();
    const auto centrais = principal_->findChildren<framework::TfrmCentralConfiguracoes*>();
    ASSERT_EQ(centrais.size(), 1);
    centrais.first()->SelecionarSecao(framework::TfrmCentralConfiguracoes::pgNFe);
    QApplication::processEvents();
    ASSERT_NE(centrais.first()->Editor(framework::TEditor::edNFe), nullptr);
    Capturar(centrais.first(), QStringLiteral("nfe-configuracao"));
}

// The lists of outgoing notes and of service invoices as they open from the menu, every command
// of their bars a button in view with its whole caption (none behind a bar's extension).
TEST_F(CapturasBackoffice, TheNoteListsShowEveryCommandOfTheirBars) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        ExecutarEmTela1366();
        return;
    }
    // With the NF-e settings saved, so that the NF-e commands are on the bar.
    banco_.Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE) values "
        "(1, 'H')");
    auto* notas = Abrir<invoicing::TfrmNFSaidaManutencao>(QStringLiteral("btnMovNFSaida"));
    ASSERT_NE(notas, nullptr);
    ASSERT_TRUE(notas->UtilizaNFe());
    Capturar(notas, QStringLiteral("nfsaida-lista-1366x768"));
    EXPECT_TRUE(notas->btnNFEletronicaEnviar->isVisible());
    EXPECT_TRUE(notas->btnImprimirDuplicata->isVisible());
    Capturar(Abrir<nfse::TfrmNFSeManutencaoAba>(QStringLiteral("dxBarLargeButton5")),
             QStringLiteral("nfse-lista-1366x768"));
}

}  // namespace
