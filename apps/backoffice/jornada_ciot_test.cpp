// The CIOT channel configurations from backoffice's settings centre, offscreen at 1366x768 on a
// database as dbinit makes it: the section "CIOT" opens over the composed repository, a new
// channel is typed and "Salvar tudo" stores it.
#include "apps/backoffice/jornada_backoffice.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/settings/core/editores_configuracao.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "platform/ui/combo_colunas.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/configuracao/ui/frm_ciot_canais_cadastro.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

namespace {

using backoffice::teste::JornadaBackoffice;

class JornadaCIOT : public JornadaBackoffice {};

TEST_F(JornadaCIOT, ChannelConfigurationsInTheSettingsCentre) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_UF) values (1, 'TRANSPORTES ESTRELA LTDA', 'ESTRELA', '12345678000195', 'SP')");
    banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    Entrar();
    principal_->AbrirCentralConfiguracoes();
    QApplication::processEvents();
    const auto centrais = principal_->findChildren<framework::TfrmCentralConfiguracoes*>();
    ASSERT_EQ(centrais.size(), 1) << qPrintable(Mensagens());
    framework::TfrmCentralConfiguracoes* central = centrais.first();
    central->SelecionarSecao(framework::TfrmCentralConfiguracoes::pgCIOT);
    QApplication::processEvents();
    auto* canais = dynamic_cast<transport::TfrmCIOTCanaisCadastro*>(
        central->Editor(framework::TEditor::edCIOT));
    ASSERT_NE(canais, nullptr) << qPrintable(Mensagens());
    ASSERT_TRUE(canais->NovoCanal->isVisible());
    EXPECT_EQ(canais->NovoCanal->text(), "Novo canal");
    canais->NovoCanal->click();
    QApplication::processEvents();
    backoffice::teste::Digitar(canais->edEscopo, "Conta ANTT homologacao");
    backoffice::teste::SalvarTudo(*central);
    EXPECT_EQ(Valor("select CANAL || '/' || ESCOPO_CONTA || '/' || AMBIENTE || '/' || ATIVA || "
                    "'/' || ID_EMPRESA from TBCIOT_CONFIG")
                  .toString(),
              "ANTT/Conta ANTT homologacao/H/N/1")
        << qPrintable(Mensagens());
    FecharAba(central);
}

// A draft prepared from a stored road manifest, shown in the CIOT operation tab inside the main
// window over the composition root's services, and saved.
TEST_F(JornadaCIOT, OperationDraftFromARoadManifest) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_UF) values (1, 'TRANSPORTES ESTRELA LTDA', 'ESTRELA', '12345678000195', 'SP')");
    banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    banco_.Exec(
        "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, ATIVA) "
        "values (1, 1, 'ANTT', 'H', 'Conta ANTT', 'S')");
    banco_.Exec(
        "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, DATAHORA_INICIO_VIAGEM, "
        "ID_MODALIDADE, ID_SITUACAO, VEICULO_PLACA, PRODPRED_XPROD, PRODPRED_NCM, "
        "TOTF_COD_UNIDADE, TOTF_PES_BRUTO) values (10, 1, '2027-01-01 08:00', "
        "'2027-01-02 06:30', 0, 'A', 'ABC1D23', 'SOJA', '12019000', 1, 2.5)");
    Entrar();
    transport::TDependenciasCIOT servicos;
    transport::ComporCIOT(servicos);
    const transport::TRascunhoCIOT rascunho = servicos.Operacoes->PrepararDoMDFe(10, 1);
    auto* aba = new transport::TfrmCIOTCadastro;
    aba->AbrirOperacao(rascunho, servicos, master_, true, true);
    aba->ConfigurarAcoes([aba] { aba->PersistirRascunho(); }, {});
    principal_->AdicionarAba(aba);
    QApplication::processEvents();
    ASSERT_TRUE(aba->isVisible());
    EXPECT_EQ(aba->lbDescTela->text(), QString::fromUtf8("Operação de transporte (CIOT)"));
    EXPECT_EQ(aba->OrigemDosDados->text(),
              QString::fromUtf8("MDF-e 10 / série 1. Confira os dados sugeridos."));
    EXPECT_EQ(aba->edConfiguracao->currentText(), "ANTT / H / Conta ANTT");
    EXPECT_GT(aba->Municipios.RecordCount(), 5000) << "the municipalities of dbinit";
    QStringList paginas;
    for (int i = 0; i < aba->pgCIOT->count(); ++i) {
        if (aba->pgCIOT->isTabVisible(i))
            paginas.append(aba->pgCIOT->tabText(i));
    }
    EXPECT_EQ(paginas,
              QStringList({QString::fromUtf8("Identificação"), "Rota e carga", "Frete e pagamento",
                           "Motoristas e documentos", "Implementos"}));
    const QRect janela(principal_->mapToGlobal(QPoint(0, 0)), principal_->size());
    for (int i = 0; i < aba->pgCIOT->count(); ++i) {
        if (!aba->pgCIOT->isTabVisible(i))
            continue;
        aba->pgCIOT->setCurrentIndex(i);
        QApplication::processEvents();
        for (QPushButton* b : aba->pgCIOT->widget(i)->findChildren<QPushButton*>()) {
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(janela.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
        }
    }
    for (QPushButton* b : {aba->btConfirma, aba->btCancela}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(janela.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
    }
    aba->pgCIOT->setCurrentIndex(0);
    aba->edModalidade->setFocus();
    QTest::keyClick(aba->edModalidade, Qt::Key_Down);
    QTest::keyClick(aba, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_GT(aba->Operacao(), 0) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select CAST(ID_CONFIG as varchar(10)) || '/' || MODALIDADE || '/' || "
                    "SITUACAO || '/' || MDFE_ORIGEM from TBCIOT_OPERACAO")
                  .toString(),
              "1/LOTACAO/RASCUNHO/10")
        << qPrintable(Mensagens());
    FecharAba(aba);
}

}  // namespace
