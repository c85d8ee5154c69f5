// The CIOT channel configurations from backoffice's settings centre, offscreen at 1366x768 on a
// database as dbinit makes it: the section "CIOT" opens over the composed repository, a new
// channel is typed and "Salvar tudo" stores it.
#include "apps/backoffice/jornada_backoffice.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/settings/core/editores_configuracao.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "transport/ciot/configuracao/ui/frm_ciot_canais_cadastro.h"

#include <QGuiApplication>
#include <QScreen>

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

}  // namespace
