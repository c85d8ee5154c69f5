/*
 * Registers the opener of the outgoing-note list under its menu key: the window is opened first,
 * then given an emission flow whose progress texts come back to it.
 */
#include "invoicing/screens/ui/registro_telas_nfsaida.h"

#include "framework/shell/ui/registro_comandos.h"
#include "invoicing/emission/store/composicao_emissao_nfsaida.h"
#include "invoicing/screens/ui/frm_nfsaida_manutencao.h"

#include <QPointer>

namespace invoicing {

void RegistrarTelasNFSaida(framework::TRegistroComandos& comandos) {
    comandos.RegistrarTelaLista(
        QStringLiteral("TfrmNFSaidaManutencao"), [](QWidget* dono, const QString& chave) {
            TfrmNFSaidaManutencao* lista =
                framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmNFSaidaManutencao>(dono, chave);
            if (!lista)
                return;
            // QPointer turns null once the window is destroyed, so a progress text arriving later
            // is dropped.
            QPointer<TfrmNFSaidaManutencao> janela(lista);
            lista->DefinirFluxoEmissao(ComporEmissaoNFSaida([janela](const QString& texto) {
                if (janela)
                    janela->AtualizarProgressoFiscal(texto);
            }));
        });
}

}  // namespace invoicing
