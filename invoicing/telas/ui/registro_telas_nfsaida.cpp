/*
 * Registers the outgoing-note list with the command registry and gives the list's services a
 * report opener that looks screens up in that same registry. Opening the list from the menu then
 * attaches an emission flow to the window.
 */
#include "invoicing/telas/ui/registro_telas_nfsaida.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/janelas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "invoicing/emission/store/composicao_emissao_nfsaida.h"
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"

#include <QPointer>

namespace invoicing {

void RegistrarTelasNFSaida(framework::TRegistroComandos& comandos) {
    // The list's reports open the neighbours' report tabs registered with the menu; one not
    // built yet says so.
    framework::TRegistroComandos* registro = &comandos;
    // The lambda keeps a raw pointer to the registry, so the registry must outlive these services.
    // The lookup runs at call time, so a report screen registered after this point is still found.
    TfrmNFSaidaManutencao::Servicos().Relatorio = [registro](const QString& classe,
                                                             const QString& menu,
                                                             const QString& legenda) {
        if (const auto abrir = registro->TelaRelatorio(classe)) {
            abrir(framework::JanelaPrincipal(), menu);
            return;
        }
        framework::TMensagemControl::ShowInformacao(
            legenda,
            QString::fromUtf8("A tela “%1” ainda não está disponível nesta versão.").arg(legenda));
    };
    comandos.RegistrarTelaLista(
        QStringLiteral("TfrmNFSaidaManutencao"), [](QWidget* dono, const QString& chave) {
            TfrmNFSaidaManutencao* lista =
                framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmNFSaidaManutencao>(dono, chave);
            if (!lista)
                return;
            // The flow can outlive the window: once the window is destroyed the guarded pointer is
            // null and late progress texts are dropped.
            QPointer<TfrmNFSaidaManutencao> janela(lista);
            lista->DefinirFluxoEmissao(ComporEmissaoNFSaida([janela](const QString& texto) {
                if (janela)
                    janela->AtualizarProgressoFiscal(texto);
            }));
        });
}

}  // namespace invoicing
