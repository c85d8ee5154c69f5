/*
 * Fills the shell's command registry with the analytics screens, so the main menu can open each
 * one by a string key. Reports, single windows and lists are registered by class, while the
 * managerial centre and the analysis centre get a lambda that reads the session or the main window
 * only when it runs. Registration therefore opens nothing and needs no logged-in user.
 * PermissaoCentralAnalises() answers separately, from the session's rights, whether the analysis
 * centre may be opened.
 */
#include "analytics/telas/ui/registrar_telas_analytics.h"

#include "analytics/analyses/ui/frm_central_analises_manutencao.h"
#include "analytics/analyses/ui/frm_central_analises_origem.h"
#include "analytics/commission/ui/frm_rel_comissao_geral.h"
#include "analytics/commission/ui/frm_rel_comissao_prazo.h"
#include "analytics/dashboard/ui/frm_central_gerencial.h"
#include "analytics/performance/ui/frm_desempenho_produto.h"
#include "analytics/performance/ui/frm_desempenho_venda.h"
#include "analytics/performance/ui/frm_indicadores_vendas.h"
#include "analytics/reports/ui/frm_rel_apuracao_vendas.h"
#include "analytics/reports/ui/frm_rel_formas_pagamento.h"
#include "analytics/reports/ui/frm_rel_produto_vendas.h"
#include "analytics/reports/ui/frm_rel_resumo_venda.h"
#include "analytics/reports/ui/frm_rel_venda_estornos.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "framework/shell/ui/registro_comandos.h"

namespace analytics {

void RegistrarTelasAnalytics(framework::TRegistroComandos& Comandos) {
    // The key is a plain string that nothing ties to the template argument at compile time. A
    // misspelt key still builds and only shows when the registry is asked for the name, so class
    // and string must change together.
    Comandos.RegistrarTelaRelatorio<TfrmRelResumoVenda>(QStringLiteral("TfrmRelResumoVenda"));
    Comandos.RegistrarTelaRelatorio<TfrmRelVendaEstornos>(QStringLiteral("TfrmRelVendaEstornos"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoVendas>(QStringLiteral("TfrmRelProdutoVendas"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutosComprasVendas>(
        QStringLiteral("TfrmRelProdutosComprasVendas"));
    Comandos.RegistrarTelaRelatorio<TfrmRelResumoVendaFormaPagamento>(
        QStringLiteral("TfrmRelResumoVendaFormaPagamento"));
    Comandos.RegistrarTelaRelatorio<TFrmRelFormaRecebimentoCupom>(
        QStringLiteral("TFrmRelFormaRecebimentoCupom"));
    Comandos.RegistrarTelaRelatorio<TfrmRelVendaCartao>(QStringLiteral("TfrmRelVendaCartao"));
    Comandos.RegistrarTelaRelatorio<TfrmRelProdutoVendasMargemVendedor>(
        QStringLiteral("TfrmRelProdutoVendasMargemVendedor"));
    Comandos.RegistrarTelaRelatorio<TfrmRelApuracaoVendas>(QStringLiteral("TfrmRelApuracaoVendas"));
    Comandos.RegistrarTelaRelatorio<TfrmApuracupom>(QStringLiteral("TfrmApuracupom"));
    Comandos.RegistrarTelaRelatorio<TfrmRelApuracaoICMS>(QStringLiteral("TfrmRelApuracaoICMS"));
    Comandos.RegistrarTelaRelatorio<TfrmRelApuracaoPisCofins>(
        QStringLiteral("TfrmRelApuracaoPisCofins"));
    Comandos.RegistrarTelaRelatorio<TfrmRelComissaoGeral>(QStringLiteral("TfrmRelComissaoGeral"));
    Comandos.RegistrarTelaRelatorio<TfrmRelComissaoPrazo>(QStringLiteral("TfrmRelComissaoPrazo"));
    // These two are looked up through JanelaUnica(), not TelaRelatorio(): a second call for an
    // open window activates its tab instead of adding one.
    Comandos.RegistrarJanelaUnica<TfrmDesempenhoProduto>(QStringLiteral("TfrmDesempenhoProduto"));
    Comandos.RegistrarJanelaUnica<TfrmDesempenhoVenda>(QStringLiteral("TfrmDesempenhoVenda"));
    Comandos.RegistrarTelaLista<TfrmIndicadoresVendasManutencao>(
        QStringLiteral("TfrmIndicadoresVendasManutencao"));
    // A special command of the menu: the window reads the session user's sections itself.
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmCentralGerencial"), [](QWidget* Dono, const QString&) {
            // UsuarioSessao() is called at each opening, so a login made after registration is the
            // one used.
            TfrmCentralGerencial::AbrirPeloMenu(Dono, framework::UsuarioSessao());
        });
    // The analysis centre is a special command: its own rights, the open-tab choice and the
    // connection of the session.
    Comandos.Registrar(QStringLiteral("btnCentralAnalises"), [] {
        // This kind of command receives no owner, so the main window is fetched at the moment of
        // the click.
        TfrmCentralAnalisesManutencao::AbrirPeloMenu(framework::JanelaPrincipal());
    });
}

bool PermissaoCentralAnalises() {
    // The centre's own right is not enough: a user who also lacks every dataset right gets false
    // here.
    return VisaoAnalisePermitida(PermissoesUsuarioSessaoAnalise(), QStringLiteral("PAINEL"));
}

}  // namespace analytics
