#include "apps/backoffice/programa_backoffice.h"

#include "analytics/dashboard/core/consultar_central.h"
#include "analytics/telas/ui/registrar_telas_analytics.h"
#include "banking/abcbrasil/core/fx_banco_abcbrasil.h"
#include "banking/ailos/core/fx_banco_ailos.h"
#include "banking/alfa/core/fx_banco_alfa.h"
#include "banking/amazonia/core/fx_banco_amazonia.h"
#include "banking/asaas/core/fx_banco_asaas.h"
#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/bancobrasil/core/fx_banco_pensebank.h"
#include "banking/banese/core/fx_banco_banese.h"
#include "banking/banestes/core/fx_banco_banestes.h"
#include "banking/banrisul/core/fx_banrisul.h"
#include "banking/bic/core/fx_banco_bic.h"
#include "banking/bocombbm/core/fx_banco_bocom_bbm.h"
#include "banking/boleto_dm/ui/boleto_dm.h"
#include "banking/boletos/ui/registro_telas_boleto.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/bradescosicoob/core/fx_banco_bradesco_sicoob.h"
#include "banking/brasilsicoob/core/fx_banco_brasil_sicoob.h"
#include "banking/brb/core/fx_banco_brb.h"
#include "banking/bs2/core/fx_banco_bs2.h"
#include "banking/btgpactual/core/fx_banco_btg_pactual.h"
#include "banking/c6/core/fx_banco_c6.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/caixa/core/fx_caixa_sicob.h"
#include "banking/citibank/core/fx_banco_citibank.h"
#include "banking/cora/core/fx_banco_cora.h"
#include "banking/correspondentesbradesco/core/fx_correspondentes_bradesco.h"
#include "banking/credisan/core/fx_banco_credisan.h"
#include "banking/credisis/core/fx_banco_credisis.h"
#include "banking/cresol/core/fx_banco_cresol.h"
#include "banking/daycoval/core/fx_banco_daycoval.h"
#include "banking/fibra/core/fx_banco_fibra.h"
#include "banking/hsbc/core/fx_banco_hsbc.h"
#include "banking/industrialbrasil/core/fx_banco_industrial_brasil.h"
#include "banking/inter/core/fx_banco_inter.h"
#include "banking/itau/core/fx_banco_itau.h"
#include "banking/leiautes/core/leiautes_bancos.h"
#include "banking/mercantil/core/fx_banco_mercantil.h"
#include "banking/moneyplus/core/fx_banco_moneyplus.h"
#include "banking/nordeste/core/fx_banco_nordeste.h"
#include "banking/original/core/fx_banco_original.h"
#include "banking/pefisa/core/fx_banco_pefisa.h"
#include "banking/pine/core/fx_banco_pine.h"
#include "banking/rendimento/core/fx_banco_rendimento.h"
#include "banking/safra/core/fx_banco_safra.h"
#include "banking/santander/core/fx_banco_santander.h"
#include "banking/sicoob/core/fx_banco_sicoob.h"
#include "banking/sicredi/core/fx_banco_sicredi.h"
#include "banking/sisprime/core/fx_banco_sisprime.h"
#include "banking/sofisa/core/fx_banco_sofisa.h"
#include "banking/sofisa/core/fx_banco_sofisa_itau.h"
#include "banking/sofisa/core/fx_banco_sofisa_santander.h"
#include "banking/sulcredi/core/fx_banco_sulcredi.h"
#include "banking/unicred/core/fx_banco_unicred_es.h"
#include "banking/unicred/core/fx_banco_unicred_rs.h"
#include "banking/unicred/core/fx_banco_unicred_sc.h"
#include "banking/uniprime/core/fx_banco_uniprime.h"
#include "banking/vortx/core/fx_banco_vortx.h"
#include "banking/votorantim/core/fx_banco_votorantim.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/report/ui/saida_relatorios_qt.h"
#include "finance/receivables/store/linha_titulo_receber.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/telas/ui/registrar_telas_financeiro.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/app/ui/programa_principal.h"
#include "framework/app/ui/servicos_shell.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "invoicing/nfe_dm/store/nf_eletronica.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "invoicing/nfeconfig/ui/registro_telas_nfe.h"
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"
#include "invoicing/telas/ui/registro_telas_nfsaida.h"
#include "invoicing/telas/ui/visualizar_danfe_recebida.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/nfse_dm/store/nfse_emissao_fx.h"
#include "nfse/telas/ui/registro_telas_nfse.h"
#include "platform/ui/aplicacao.h"
#include "products/butcher/ui/frm_rotina_acougue.h"
#include "products/gs1/ui/frm_etiquetas_gs1.h"
#include "products/inventory/ui/frm_inventario.h"
#include "products/product/core/consulta_gtin.h"
#include "products/product/ui/registro_telas_produtos.h"
#include "products/production/ui/frm_producao.h"
#include "products/promotions/ui/frm_promocao.h"
#include "products/reports/ui/frm_rel_produtos.h"
#include "purchasing/distribution/core/sessao_nfe_dfe.h"
#include "purchasing/distribution/ui/frm_distribuicao_dfe_manutencao.h"
#include "purchasing/distribution/ui/registrar_telas_distribuicao.h"
#include "purchasing/entries/ui/frm_nfentrada_manutencao.h"
#include "purchasing/entries/ui/registrar_telas_compras.h"
#include "purchasing/quotations/ui/registrar_telas_cotacao.h"
#include "registrations/customers/ui/frm_cliente_recebimento.h"
#include "registrations/telas/ui/registrar.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/telas/ui/registrar_telas_vendas.h"
#include "serviceorders/telas/ui/registrar_telas_ordem_servico.h"
#include "tax/telas/ui/registrar_telas_tax.h"
#include "transport/ciot/telas/ui/registro_telas_ciot.h"
#include "transport/cte/library/conversions/core/servicos_cte.h"
#include "transport/cte/telas/ui/frm_cte_manutencao.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/telas/ui/registro_telas_mdfe.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <memory>

namespace backoffice {
namespace {

// The failure report of an error before the message loop (the message service serves the
// loop only): standard error, the application log and, on a desktop, a plain box.
void RelatarFalhaInicial(const QString& texto) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(texto));
    try {
        framework::RegistrarLogErro(texto);
    } catch (...) {
    }
    const QString plataforma = QGuiApplication::platformName();
    if (plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal")) {
        QMessageBox::critical(nullptr, framework::kTituloAplicacao, texto);
    }
}

// The main window with the framework's screens and the registrations built so far; every
// other menu command says its screen is not available yet.
std::unique_ptr<framework::TfrmPrincipalAbas> CriarJanelaPrincipal(
    std::function<void()> configurarNFe) {
    framework::TServicosPrincipal servicos;
    auto comandos = std::make_shared<framework::TRegistroComandos>();
    MontarTelas(servicos, *comandos);
    servicos.ConfigurarNFe = std::move(configurarNFe);
    return std::make_unique<framework::TfrmPrincipal_new>(std::move(servicos), std::move(comandos));
}

}  // namespace

namespace {

// The outgoing invoices' NF-e session as the DF-e window uses it.
class TSessaoNFeDistribuicao : public purchasing::ISessaoNFeDFe {
public:
    explicit TSessaoNFeDistribuicao(std::unique_ptr<invoicing::TSessaoNFeFx> Sessao)
        : FSessao(std::move(Sessao)) {}
    dfe::nfe::TFxNFe& NFe() override { return FSessao->FxNFe; }
    void DefinirProgresso(std::function<void(const QString&)> AoProgresso) override {
        FSessao->AoProgresso = std::move(AoProgresso);
    }
    bool VisualizarDANFE(const QString& XML) override {
        FSessao->FxNFeDANFeRL1.Logo.clear();
        FSessao->FxNFeDANFeRL1.MostraPreview = true;
        dfe::nfe::TNotasFiscais& notas = FSessao->FxNFe.NotasFiscais();
        notas.Clear();
        if (!notas.LoadFromString(XML))
            return false;
        notas.Imprimir();
        return true;
    }

private:
    std::unique_ptr<invoicing::TSessaoNFeFx> FSessao;
};

}  // namespace

void MontarTelas(framework::TServicosPrincipal& servicos, framework::TRegistroComandos& comandos) {
    framework::MontarServicosShell(servicos, comandos);
    // The management centre's menu item (and its saved tab) needs one section it may consult.
    servicos.PermissaoCentralGerencial = [] {
        const framework::TUsuario& usuario = framework::UsuarioSessao();
        return !analytics::PermissoesCentralGerencial([&usuario](const QString& menu) {
                    return usuario.Permissao(menu);
                }).Consultar.isEmpty();
    };
    registrations::Registrar(comandos);
    tax::RegistrarTelasTax(comandos);
    products::RegistrarTelasProdutos(comandos);
    products::RegistrarTelasEtiquetasGS1(comandos);
    products::RegistrarTelasInventario(comandos);
    products::RegistrarTelasPromocoes(comandos);
    products::RegistrarTelasProducao(comandos);
    products::RegistrarTelasRotinaAcougue(comandos);
    products::RegistrarTelasRelatoriosProduto(comandos);
    finance::RegistrarTelasFinanceiro(comandos);
    analytics::RegistrarTelasAnalytics(comandos);
    servicos.PermissaoCentralAnalises = &analytics::PermissaoCentralAnalises;
    sales::RegistrarTelasVendas(comandos);
    serviceorders::RegistrarTelasOrdemServico(comandos);
    purchasing::RegistrarTelasCompras(comandos);
    purchasing::RegistrarTelasDistribuicao(comandos);
    purchasing::TfrmDistribuicaoDFeManutencao::DefinirVisualizacaoDanfe(
        [](QWidget* dono, const QByteArray& xml) {
            invoicing::VisualizarDANFERecebida(dono, xml);
        });
    // The DF-e distribution and the manifestation talk to the authority through the NF-e
    // session of the outgoing invoices, configured for each operation.
    purchasing::DefinirFabricaSessaoNFeDFe([]() -> std::unique_ptr<purchasing::ISessaoNFeDFe> {
        return std::make_unique<TSessaoNFeDistribuicao>(
            invoicing::TSessaoNFeFx::CriarConfigurada());
    });
    purchasing::RegistrarTelasCotacao(comandos);
    invoicing::RegistrarTelasNFe(comandos, framework::RegistroEditoresConfiguracao());
    banking::RegistrarTelasBoleto(comandos, framework::RegistroEditoresConfiguracao());
    transport::RegistrarTelasCIOT(comandos, framework::RegistroEditoresConfiguracao());
    transport::RegistrarTelasMDFe(comandos);
    invoicing::RegistrarTelasNFSaida(comandos);
    nfse::RegistrarTelasNFSe(comandos);
    transport::RegistrarTelasCTe(comandos);
    // The title screens list the customers through the outgoing invoices' list.
    finance::DefinirListaClientesTitulos(&invoicing::CarregarListaClientes);
    // So do the sales orders (every customer, whatever the situation).
    sales::DefinirListaClientesPedido(
        [](platform::db::MemoryTable& t) { invoicing::CarregarListaClientes(t, false); });
    // The purchase entries show a supplier's DANFE through the NF-e session.
    purchasing::TfrmNFEntradaManutencao::DefinirVisualizacaoDanfe(
        [](QWidget* dono, const QByteArray& xml) {
            invoicing::VisualizarDANFERecebida(dono, xml);
        });
}

TModulosSessao::TModulosSessao() = default;

TModulosSessao::~TModulosSessao() {
    Liberar();
}

void TModulosSessao::CriarNFe() {
    FNFe = std::make_unique<invoicing::TNFEletronica>();
    // The product screens query GTINs through the session's NF-e module.
    products::DefinirModuloGTIN(&FNFe->ModuloGTIN());
    // The outgoing-note list re-reads its settings and checks its certificate.
    invoicing::DefinirModuloNFeSessao(FNFe.get());
}

void TModulosSessao::CriarBoleto() {
    FBoleto = std::make_unique<banking::TBoleto>();
    // The bank-slip screens work through the session's bank-slip module.
    banking::DefinirModuloBoletoSessao(FBoleto.get());
}

void TModulosSessao::CriarNFSe() {
    FNFSe = std::make_unique<nfse::TdmNFSeEmissaoFx>();
    // The transport's messages go to the message service, its log lines to the log.
    FNFSe->FxNFSe1().OnExibirMensagem = [](const QString& mensagem) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("NFS-e"), mensagem);
    };
    FNFSe->OnGerarLog = [](nfse::TdmNFSeEmissaoFx&, const QString& linha, bool& tratado) {
        framework::RegistrarLogInfo(linha);
        tratado = true;
    };
    nfse::DefinirModuloNFSeSessao(FNFSe.get());
}

void TModulosSessao::Criar() {
    CriarNFe();
    CriarBoleto();
    CriarNFSe();
}

void TModulosSessao::Liberar() {
    if (FNFSe)
        nfse::DefinirModuloNFSeSessao(nullptr);
    FNFSe.reset();
    if (FBoleto)
        banking::DefinirModuloBoletoSessao(nullptr);
    FBoleto.reset();
    if (FNFe) {
        products::DefinirModuloGTIN(nullptr);
        invoicing::DefinirModuloNFeSessao(nullptr);
    }
    FNFe.reset();
}

void RegistrarAoIniciar() {
    // The fiscal prints (DANFE, events, voidings) print and preview through Qt.
    dfe::InstalarSaidaRelatoriosQt();
    // The NF-e's event codes, before any distribution answer or event is read: without them
    // every event type reads as unmapped.
    dfe::nfe::RegistrarConversoesNFe();
    transport::cte::RegistrarConversoesCTe();
    transport::mdfe::RegistrarConversoesMDFe();
    // The bank layouts this build carries; the other collection types refuse their
    // operations naming the bank.
    banking::RegistrarLeiautesDosBancos();
    // The national NFS-e provider, without which the NFS-e component has none to select.
    nfse::library::RegistrarProvedoresNFSe();
    // The customer receipt shows the interest and discount of the finance calculation.
    registrations::TfrmClienteRecebimento::DefinirCalculoRecebiveis(
        [](platform::db::MemoryTable& Linha) { finance::CalcularCamposTituloReceber(Linha); });
}

int ExecutarBackoffice(int argc, char** argv,
                       const std::function<void(framework::TProgramaPrincipal&)>& Preparar) {
    framework::TAplicacaoMensagens app(argc, argv);
    platform::ui::PrepararAplicacao(app);
    framework::InstalarJanelasMensagens();
    RegistrarAoIniciar();

    TModulosSessao modulos;
    framework::TProgramaPrincipal programa;
    programa.CriarModulosSessao = {
        [&] { modulos.CriarNFe(); },
        [&] { modulos.CriarBoleto(); },
        [&] { modulos.CriarNFSe(); },
    };
    programa.LiberarModulosSessao = [&] { modulos.Liberar(); };
    // The session's NF-e module is configured once the main window passed its start-up
    // checks; a failure is logged and the module keeps its defaults.
    programa.CriarPrincipal = [&modulos] {
        return CriarJanelaPrincipal([&modulos] {
            invoicing::TNFEletronica* nfe = modulos.NFe();
            if (!nfe)
                return;
            try {
                nfe->ConfigurarNFe();
            } catch (const std::exception& e) {
                framework::RegistrarLogErro(QStringLiteral("Não foi possível configurar a NF-e: ") +
                                            QString::fromUtf8(e.what()));
            }
        });
    };
    if (Preparar) {
        Preparar(programa);
    }
    try {
        framework::ExecutarProgramaPrincipal(app, programa);
        return 0;
    } catch (const std::exception& e) {
        RelatarFalhaInicial(QString::fromUtf8(e.what()));
    } catch (...) {
        RelatarFalhaInicial(QStringLiteral("Erro desconhecido na inicialização do programa."));
    }
    return 1;
}

}  // namespace backoffice
