/*
 * Joins the finance and bank-slip windows to the rest of the program at start-up. Screens are
 * registered under text keys for the menu, while windows that need one another receive functions
 * through hooks and a table of services, so the wiring is gathered here. The two helpers before
 * the registration serve those hooks: one builds a settlement tab for a single receivable title,
 * the other computes the amount a bank slip charges. The registration has to run before the
 * receivables window or the customer receipt asks for these services.
 */
#include "finance/telas/ui/registrar_telas_financeiro.h"

#include "banking/boletos/ui/boleto_individual.h"
#include "banking/boletos/ui/frm_boleto_emissao.h"
#include "banking/boletos/ui/frm_boleto_gerar_remessa.h"
#include "banking/boletos/ui/frm_boleto_retorno.h"
#include "finance/banks/ui/frm_banco_movimentos.h"
#include "finance/banks/ui/frm_bancos.h"
#include "finance/cards/ui/frm_cadastros_cartao.h"
#include "finance/cards/ui/frm_cartao_controle.h"
#include "finance/cash/ui/frm_caixa_fluxo.h"
#include "finance/cashbook/ui/frm_caixa_manutencao.h"
#include "finance/cheques/ui/frm_chq_recebido_manutencao.h"
#include "finance/cheques/ui/frm_relatorio_cheques_recebidos.h"
#include "finance/payables/ui/frm_conta_p_bordero.h"
#include "finance/payables/ui/frm_conta_p_manutencao.h"
#include "finance/pdv/ui/frm_caixa_pdv.h"
#include "finance/pdv/ui/frm_venda_pdv.h"
#include "finance/receivables/store/titulos_receber.h"
#include "finance/receivables/ui/baixa_titulo_receber.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "finance/reports/ui/frm_carta_cobranca.h"
#include "finance/reports/ui/frm_previa_bordero.h"
#include "finance/reports/ui/frm_previa_carne_duplicata.h"
#include "finance/reports/ui/frm_rel_caixa.h"
#include "finance/reports/ui/frm_rel_conferencia_lancamento.h"
#include "finance/reports/ui/frm_relacao_titulos_pagar.h"
#include "finance/reports/ui/frm_relacao_titulos_receber.h"
#include "finance/reports/ui/frm_relatorios_receber.h"
#include "finance/settlement/ui/frm_previa_comprovante_pagamento.h"
#include "finance/settlement/ui/frm_titulo_baixa.h"
#include "finance/telas/ui/financeiro_recebimento.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/shell/ui/registro_comandos.h"

namespace finance {

// A single title needs no list: its number as text fills FRegistros and the quantity is 1. The
// fields are set before Exibir, which works from them, and a tab that fails on the way is deleted
// before the exception goes on.
TBaixaEmbutida CriarBaixaReceber(QWidget* Dono, const TBaixaTituloReceber& Baixa) {
    auto* aba = new TfrmTituloBaixa(Dono);
    try {
        aba->FTipo = QStringLiteral("RECEBER");
        aba->FRegistros = QString::number(Baixa.Titulo);
        aba->FQtdeRegistros = 1;
        aba->FIdCLiente = Baixa.Cliente;
        aba->FIDNatLancamento = Baixa.Natureza;
        aba->FDataVencimento = Baixa.Vencimento;
        aba->FValorPrincipal = Baixa.Principal;
        aba->FValorJuros = Baixa.Juros;
        aba->FValorDescontos = Baixa.Descontos;
        aba->FValorTotal = Baixa.Total;
        aba->FImprComprovante = true;
        aba->FMenuComprovante = QStringLiteral("btnFinReceber");
        // Copied so that the tab does not depend on the lifetime of Baixa; an empty callback is
        // accepted and skipped.
        const std::function<void()> aoConfirmar = Baixa.AoConfirmar;
        aba->FAoConfirmar = [aoConfirmar](TfrmTituloBaixa*) {
            if (aoConfirmar)
                aoConfirmar();
        };
        aba->Exibir();
    } catch (...) {
        delete aba;
        throw;
    }
    // The confirmation holds the bare pointer to the tab, so it may be called only while the tab
    // exists.
    return {aba, [aba] { aba->Confirmar(); }};
}

// The calculation also reports interest and discounts, which are dropped here because the slip
// needs only the total. A title of 100 with 20 amortised and 3 of interest gives 83.
platform::base::Currency ValorAtualizadoBoleto(const platform::db::Query& Titulo) {
    platform::base::Currency juros;
    platform::base::Currency descontos;
    return CalcularValorAtualizadoTitulo(LerTituloReceber(Titulo), juros, descontos);
}

// The text key and the template class are two separate arguments: renaming a class does not change
// its key, and a key that differs from the one in the menu map leaves that entry without its
// screen.
void RegistrarTelasFinanceiro(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmBancoManutencaoAba>(QStringLiteral("TfrmBancoManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmBancoContaManutencaoAba>(
        QStringLiteral("TfrmBancoContaManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmBancoContaMovManutencao>(
        QStringLiteral("TfrmBancoContaMovManutencao"));
    Comandos.RegistrarTelaLista<TfrmCartaoManutencaoAba>(QStringLiteral("TfrmCartaoManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmCartaoTerminalManutencaoAba>(
        QStringLiteral("TfrmCartaoTerminalManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmCartaoFinanceiraManutencaoAba>(
        QStringLiteral("TfrmCartaoFinanceiraManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmContaRManutencao>(QStringLiteral("TfrmContaRManutencao"));
    Comandos.RegistrarTelaLista<TfrmCaixaManutencao>(QStringLiteral("TfrmCaixaManutencao"));
    Comandos.RegistrarTelaLista<TfrmVendaPDVManutencao>(QStringLiteral("TfrmVendaPDVManutencao"));
    Comandos.RegistrarTelaLista<TfrmCaixaPDVManutencao>(QStringLiteral("TfrmCaixaPDVManutencao"));
    Comandos.RegistrarTelaRelatorio<TfrmRelCaixa>(QStringLiteral("TfrmRelCaixa"));
    Comandos.RegistrarTelaRelatorio<TfrmRelCaixaContabil>(QStringLiteral("TfrmRelCaixaContabil"));
    // This report opens through its own AbrirPeloMenu, so it is registered with a function instead
    // of the class alone; the second argument is not used.
    Comandos.RegistrarTelaRelatorio(
        QStringLiteral("TfrmRelCaixaPDV"),
        [](QWidget* Dono, const QString&) { TfrmRelCaixaPDV::AbrirPeloMenu(Dono); });
    Comandos.RegistrarTelaLista<TfrmChqRecebidoManutencao>(
        QStringLiteral("TfrmChqRecebidoManutencao"));
    // The card control is the shell's special command: the main window hands it the card and
    // terminal registries.
    Comandos.Registrar(kMenuControleCartao, [] {
        // The main window is looked up inside the functions, when the command runs, so it need not
        // exist yet at registration. The two last functions open the card and terminal lists from
        // within the control.
        TfrmCartaoControleManutencao::AbrirComNavegacao(
            framework::JanelaPrincipal(), kMenuControleCartao,
            [] { TfrmCartaoManutencaoAba::AbrirPeloMenu(framework::JanelaPrincipal()); },
            [] { TfrmCartaoTerminalManutencaoAba::AbrirPeloMenu(framework::JanelaPrincipal()); });
    });
    // The cash flow is a special command: the open-tab question and the tab limit, no right.
    Comandos.Registrar(kMenuFluxoCaixa,
                       [] { TfrmCaixaFluxo::AbrirPeloMenu(framework::JanelaPrincipal()); });
    Comandos.RegistrarTelaRelatorio<TfrmRelatorioChequesRecebidos>(
        QStringLiteral("TfrmRelatorioChequesRecebidos"));
    Comandos.RegistrarTelaLista<TFrmCartaCobrancaManutencao>(
        QStringLiteral("TFrmCartaCobrancaManutencao"));
    Comandos.RegistrarTelaLista<TfrmContaPManutencao>(QStringLiteral("TfrmContaPManutencao"));
    Comandos.RegistrarTelaLista<TfrmContaPBorderoManutencao>(
        QStringLiteral("TfrmContaPBorderoManutencao"));
    Comandos.RegistrarTelaRelatorio<TfrmRelacaoTitulosPagar>(
        QStringLiteral("TfrmRelacaoTitulosPagar"));
    Comandos.RegistrarTelaRelatorio<TfrmRelContaPagarEstornos>(
        QStringLiteral("TfrmRelContaPagarEstornos"));
    Comandos.RegistrarTelaRelatorio<TfrmRelConferenciaLancamento>(
        QStringLiteral("TfrmRelConferenciaLancamento"));
    Comandos.RegistrarTelaRelatorio<TfrmRelacaoTitulosReceber>(
        QStringLiteral("TfrmRelacaoTitulosReceber"));
    Comandos.RegistrarTelaRelatorio<TfrmRelContaReceberEstornos>(
        QStringLiteral("TfrmRelContaReceberEstornos"));
    Comandos.RegistrarTelaRelatorio<TfrmRelContaReceberPagamentos>(
        QStringLiteral("TfrmRelContaReceberPagamentos"));
    Comandos.RegistrarTelaRelatorio<TfrmRelContaReceberTarifaComp>(
        QStringLiteral("TfrmRelContaReceberTarifaComp"));
    // The borderô window calls its print preview through this hook, which joins the payables side
    // to the reports.
    TfrmContaPBorderoManutencao::DefinirPrevia(
        [](int Codigo) { TfrmPreviaBordero::Exibir(Codigo); });
    // The settlement of the receivables list's title, with its receipt under the list's rights.
    RegistrarBaixaTituloReceber(&CriarBaixaReceber);
    // The hook belongs to the class and not to one window, so settlements opened by
    // CriarBaixaReceber and by TFinanceiroRecebimento both print through it.
    TfrmTituloBaixa::DefinirComprovante([](const TBaixaTitulos& Baixa, const QString& Menu) {
        TfrmPreviaComprovantePagamento::Exibir(Baixa, Menu);
    });
    // What the receivables window reaches above itself: the bank slips and the prints.
    TServicosContasReceber servicosReceber;
    // Functions whose signature already fits are assigned directly; the lambdas below adapt the
    // others or build the tab.
    servicosReceber.EmitirBoletoIndividual = &banking::EmitirBoletoIndividual;
    servicosReceber.EmissaoBoletos = [](QWidget* Dono) -> framework::TfrmBasicaCadastroAba* {
        // The emission receives the calculation as a function, so the slip charges the same
        // updated total as the receivables, including amortisation, interest and a discount still
        // in force.
        return new banking::TfrmBoletoEmissao(&ValorAtualizadoBoleto, Dono);
    };
    servicosReceber.RemessaBoletos = [](QWidget* Dono) -> framework::TfrmBasicaCadastroAba* {
        return new banking::TfrmBoletoGerarRemessa(Dono);
    };
    servicosReceber.RetornoBoletos = &banking::CriarBoletoRetorno;
    servicosReceber.ImprimirCarneDuplicata = [](const QVector<qint64>& Titulos, bool Duplicata) {
        TfrmPreviaCarneDuplicata::Exibir(Titulos, Duplicata);
    };
    // The owner is ignored because this report opens in the main window, for the user in session
    // and under the menu name of the receivables.
    servicosReceber.RelacaoBoletosEmitidos = [](QWidget*) {
        framework::TfrmBasicaRelatorioAba::AbrirPeloMenu<TfrmBoletoRelatorio>(
            framework::JanelaPrincipal(), framework::UsuarioSessao(), kMenuContasReceber);
    };
    // The table is handed over whole once it is filled; after the move servicosReceber must not be
    // used again.
    RegistrarServicosContasReceber(std::move(servicosReceber));
    // The receivable title the customer receipt opens for correction.
    registrations::RegistrarFinanceiroRecebimento(std::make_shared<TFinanceiroRecebimento>());
}

}  // namespace finance
