// A service company's first NFS-e day through backoffice's own windows, offscreen at 1366x768,
// on a database as dbinit makes it: the company typed into its window at the first start, the
// master's session, and what the program's connection finds of the service invoices (the RPS
// tables, empty, and the national service and NBS codes the lookups offer).
#include "apps/backoffice/jornada_backoffice.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "nfse/edicao/ui/frm_nfse_cadastro_aba.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "platform/db/connection.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QTableWidget>
#include <QToolButton>

#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace backoffice::teste {
namespace {

class JornadaNFSe : public JornadaBackoffice {
protected:
    // The master's session on a database whose company is a service provider of São Paulo.
    void EntrarComoPrestador() {
        ASSERT_EQ(Valor("select count(*) from TBEMPRESA").toInt(), 0)
            << "a database as dbinit makes";
        NaJanelaModal<framework::TfrmEmpresaCadastro>([](framework::TfrmEmpresaCadastro& f) {
            Digitar(Campo(f, "EMP_RAZAOSOCIAL"), "ESTUDIO LUZ SERVICOS DIGITAIS LTDA");
            Digitar(Campo(f, "EMP_NOMEFANTASIA"), "ESTUDIO LUZ");
            Digitar(Campo(f, "EMP_CNPJCPF"), "11222333000181");
            Digitar(Campo(f, "EMP_INSCESTRG"), "ISENTO");
            Digitar(Campo(f, "EMP_INSCMUNICIPAL"), "12345678");
            Digitar(Campo(f, "EMP_FONE"), "1133334444");
            Digitar(Campo(f, "EMP_ENDERECO"), "AVENIDA PAULISTA");
            Digitar(Campo(f, "EMP_NUMERO"), "1000");
            Digitar(Campo(f, "EMP_BAIRRO"), "BELA VISTA");
            Escolher(Campo<QComboBox>(f, "EMP_UF"), "SP");
            Escolher(Campo<QComboBox>(f, "EMP_CIDADE"), QString::fromUtf8("São Paulo"));
            Digitar(Campo(f, "EMP_CEP"), "01310100");
            Digitar(Campo(f, "EMP_RESPONSAVEL"), "BRUNO LIMA");
            Campo<QSpinBox>(f, "EMP_MDFE_SERIE")->setValue(1);
            Campo<QRadioButton>(f, "EMP_REGIMETRIBUTARIO_S")->click();
            f.btConfirma->click();
        });
        Entrar();
        ASSERT_EQ(Valor("select count(*) from TBEMPRESA").toInt(), 1) << qPrintable(Mensagens());
        janelas_->Dialogos.clear();
    }
};

TEST_F(JornadaNFSe, TheServiceInvoicesFromTheProgramsWindows) {
    EntrarComoPrestador();
    if (HasFatalFailure())
        return;

    // The program's own connection (the definition every NFS-e screen opens its connections
    // on) finds the RPS tables and the codes of the national NFS-e.
    auto conexao = framework::CriarConexaoFireDAC();
    EXPECT_EQ(conexao->ExecScalar("select count(*) from TB_RPS").toInt(), 0);
    for (const char* tabela :
         {"TB_RPS_ITENS", "TB_RPS_DOC_AJUSTE", "TB_RPS_IMOVEL", "TB_RPS_IMOVEL_AJUSTE",
          "TB_RPS_COND_COBRANCA", "TB_RPS_COND_DETALHE", "TB_RPS_COND_DESCONTO",
          "TB_RPS_AUTIMP_ITENS"})
        EXPECT_EQ(
            conexao
                ->ExecScalar(
                    QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(tabela)))
                .toInt(),
            0)
            << tabela;
    EXPECT_GT(conexao->GenId(QStringLiteral("GEN_TB_RPS_ID")), 0);
    EXPECT_EQ(conexao->ExecScalar("select count(*) from TB_NFSE_CTRIBNAC").toInt(), 335);
    EXPECT_EQ(conexao
                  ->ExecScalar("select DESCRICAO from TB_NFSE_CTRIBNAC where CODIGO = :C",
                               {QStringLiteral("010101")})
                  .toString(),
              QString::fromUtf8("Análise e desenvolvimento de sistemas."));
    EXPECT_EQ(conexao
                  ->ExecScalar("select count(*) from TB_NFSE_CTRIBNAC where CODIGO = :C",
                               {QStringLiteral("990101")})
                  .toInt(),
              1);
    EXPECT_EQ(conexao
                  ->ExecScalar("select DESCRICAO from TB_NFSE_NBS where CODIGO = :C",
                               {QStringLiteral("110021000")})
                  .toString(),
              QString::fromUtf8("Locação de imóveis residenciais"));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());

    // "Emissão de Nota Eletrônica de Serviço" opens the NFS-e list with its commands in view.
    auto* lista = AbrirMenu<nfse::TfrmNFSeManutencaoAba>(QStringLiteral("dxBarLargeButton5"));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(
        lista->windowTitle().startsWith(QString::fromUtf8("Manutenção de Nota Fiscal de Serviço")))
        << qPrintable(lista->windowTitle());
    EXPECT_EQ(lista->Lista.RecordCount(), 0);
    EXPECT_TRUE(lista->btnFechamento->isEnabled());
    EXPECT_FALSE(lista->btnEnviarNFSe->isEnabled());
    // Each command is on the bar, or, where the bar is narrower than its commands, behind the
    // bar's extension button, which is then in view.
    const QRect barra = lista->BarraFerramenta->rect();
    auto* extensao =
        lista->BarraFerramenta->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    for (QAction* a : {lista->cad_Clonar, lista->btnEnviarNFSe, lista->btnRecuperarAutorizacao,
                       lista->btnCancelarNFSe, lista->btnVisualizarNFSe, lista->btnSalvarXML,
                       lista->btnEnviarEmail, lista->btnFechamento}) {
        QWidget* botao = lista->BarraFerramenta->widgetForAction(a);
        ASSERT_NE(botao, nullptr) << qPrintable(a->text());
        if (botao->isVisible())
            EXPECT_TRUE(barra.contains(botao->geometry())) << qPrintable(a->text());
        else
            EXPECT_TRUE(extensao && extensao->isVisible() && barra.contains(extensao->geometry()))
                << qPrintable(a->text());
    }
    EXPECT_LE(lista->window()->width(), 1366);

    // An RPS typed in through the edit tab with the keys: the customer, the national code and
    // the NBS from their lists, one service line, F12.
    banco_.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDERECO, "
        "CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCEP, CLI_ENDCIDADE, CLI_ENDUF, CLI_SITUACAO) values "
        "(7, 'AGENCIA AZUL LTDA', '11444777000161', 'RUA AUGUSTA', '50', 'CONSOLACAO', "
        "'01305000', 'SAO PAULO', 'SP', 'L')");
    banco_.Exec(
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
        "PROD_TIPOITEM) values (70, 'DESENVOLVIMENTO DE SISTEMA', 1500, '09')");
    ASSERT_TRUE(lista->cad_Novo->isEnabled());
    lista->cad_Novo->trigger();
    QApplication::processEvents();
    nfse::TfrmNFSeCadastroAba* rps = lista->Editor();
    ASSERT_NE(rps, nullptr) << qPrintable(Mensagens());
    EXPECT_TRUE(rps->isVisible());
    EXPECT_EQ(rps->focusWidget(), rps->Editor(QStringLiteral("DTHR_EMISSAO")));
    const QRect salvar(rps->btConfirma->mapTo(principal_.get(), QPoint(0, 0)),
                       rps->btConfirma->size());
    EXPECT_TRUE(principal_->rect().contains(salvar));
    Digitar(qobject_cast<QLineEdit*>(rps->Editor(QStringLiteral("DTHR_COMPETENCIA"))), "01082025");
    Escolher(rps->fraCliente->Combo, 7);
    rps->MostrarPagina(QString::fromUtf8("&2 Serviços"));
    Escolher(qobject_cast<QComboBox*>(rps->Editor(QStringLiteral("NFSE_COD_TRIB_NACIONAL"))),
             QStringLiteral("010101"));
    Escolher(qobject_cast<QComboBox*>(rps->Editor(QStringLiteral("NFSE_COD_NBS"))),
             QStringLiteral("115022000"));
    QTest::mouseClick(rps->btIncluirServico, Qt::LeftButton);
    auto* servico = qobject_cast<QComboBox*>(
        rps->Grade(nfse::TConjuntoRPS::Itens)->cellWidget(rps->LinhaEmDigitacao(), 1));
    ASSERT_NE(servico, nullptr);
    Escolher(servico, 70);
    QTest::keyClick(rps, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lista->Editor(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select count(*) from TB_RPS").toInt(), 1);
    EXPECT_EQ(Valor("select ID_CLIENTE || '|' || VLR_LIQUIDO || '|' || NFSE_COD_TRIB_NACIONAL "
                    "from TB_RPS")
                  .toString(),
              QStringLiteral("7|1500.0000|010101"));
    ASSERT_EQ(lista->Lista.RecordCount(), 1);
    EXPECT_TRUE(lista->btnEnviarNFSe->isEnabled());
    FecharAba(lista);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());
}

}  // namespace
}  // namespace backoffice::teste
