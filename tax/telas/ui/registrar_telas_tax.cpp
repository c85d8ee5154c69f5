/*
 * Connects the windows of the fiscal registries to the names under which the main menu asks for
 * them. RegistrarTelasTax fills the command registry it receives, and it also adds the
 * correspondence editors to the separate registry of the settings centre. List windows are
 * registered by type and name, so the registry can hand back a factory that takes the owner and
 * the menu key. The PIS and COFINS table uses a factory of its own, because the menu key also
 * decides which tax the window shows.
 */
#include "tax/telas/ui/registrar_telas_tax.h"

#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/registro_comandos.h"
#include "tax/cfop/ui/frm_cfop.h"
#include "tax/classefiscal/ui/frm_classe_fiscal.h"
#include "tax/correspondencia/ui/frm_correspondencias.h"
#include "tax/ibpt/ui/frm_ibpt.h"
#include "tax/mensagemfiscal/ui/frm_mensagem.h"
#include "tax/rtc/ui/frm_rtc_catalogo.h"
#include "tax/rtc/ui/frm_rtc_regra.h"
#include "tax/tabelaipi/ui/frm_tabela_ipi.h"
#include "tax/tabelapiscofins/ui/frm_tabela_pis_cofins.h"
#include "tax/tipotributacao/ui/frm_tipo_tributacao.h"

namespace tax {

void RegistrarTelasTax(framework::TRegistroComandos& Comandos) {
    // The three correspondence dialogs: modal from the menu and pages of the settings centre.
    RegistrarComandosCorrespondencia(Comandos);
    RegistrarEditoresCorrespondencia(framework::RegistroEditoresConfiguracao());
    // The text is the lookup key, so it must match the class name exactly; a typing error here
    // still compiles and the lookup then finds no factory.
    Comandos.RegistrarTelaLista<TfrmCFOPManutencao>(QStringLiteral("TfrmCFOPManutencao"));
    Comandos.RegistrarTelaLista<TfrmClasseFiscalManutencaoAba>(
        QStringLiteral("TfrmClasseFiscalManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmTipoTributacaoManutencaoAba>(
        QStringLiteral("TfrmTipoTributacaoManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmTabelaIPIManutencaoAba>(
        QStringLiteral("TfrmTabelaIPIManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmIBPTManutencaoAba>(QStringLiteral("TfrmIBPTManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmRTCManutencaoCatalogo>(
        QStringLiteral("TfrmRTCManutencaoCatalogo"));
    Comandos.RegistrarTelaLista<TfrmRTCRegraManutencao>(QStringLiteral("TfrmRTCRegraManutencao"));
    Comandos.RegistrarTelaLista<TfrmMensagemManutencaoAba>(
        QStringLiteral("TfrmMensagemManutencaoAba"));
    // One window class for both taxes: the menu item that opens it names the tax.
    Comandos.RegistrarTelaLista(
        QStringLiteral("TfrmTabelaPisCofinsManutencaoAba"),
        [](QWidget* dono, const QString& chave) {
            // Just the COFINS key is tested, ignoring case, and any other key falls back to PIS:
            // "btnTabelaCOFINS" gives tpcCofins, "btnTabelaPIS" gives tpcPis.
            const TTributoPisCofins tributo =
                chave.compare(MenuTabelaPisCofins(TTributoPisCofins::tpcCofins),
                              Qt::CaseInsensitive) == 0
                    ? TTributoPisCofins::tpcCofins
                    : TTributoPisCofins::tpcPis;
            TfrmTabelaPisCofinsManutencaoAba::AbrirPeloMenu(dono, chave, tributo);
        });
}

}  // namespace tax
