/*
 * Makes the purchasing screens available by class name and lets the entries list open reports it
 * does not know at compile time. The name passed at registration is the key for the later lookup,
 * so both must be spelled alike.
 */
#include "purchasing/entries/ui/registrar_telas_compras.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/registro_comandos.h"
#include "purchasing/entries/ui/frm_nfentrada_manutencao.h"
#include "purchasing/entries/ui/frm_rel_nf_conferencia.h"

namespace purchasing {

void RegistrarTelasCompras(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmNFEntradaManutencao>(QStringLiteral("TfrmNFEntradaManutencao"));
    Comandos.RegistrarTelaRelatorio<TfrmRelNFConferencia>(QStringLiteral("TfrmRelNFConferencia"));
    // The entries list opens the reports of other areas through the program's screens; one
    // not registered yet says so.
    framework::TRegistroComandos* comandos = &Comandos;
    // The handler outlives this call and holds only a pointer, so Comandos must live as long as
    // reports can be opened.
    TfrmNFEntradaManutencao::DefinirAberturaRelatorio([comandos](QWidget* Dono,
                                                                 const QString& Classe,
                                                                 const QString& Menu) {
        // Looked up on each opening, so areas registered later are found too.
        if (const auto abrir = comandos->TelaRelatorio(Classe)) {
            abrir(Dono, Menu);
            return;
        }
        framework::TMensagemControl::ShowInformacao(
            Classe,
            QString::fromUtf8("A tela “%1” ainda não está disponível nesta versão.").arg(Classe));
    });
}

}  // namespace purchasing
