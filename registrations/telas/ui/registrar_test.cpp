/*
 * Runs Registrar on a fresh registry and looks up screens by class name, so a dropped registration
 * or a changed key fails here. Only the presence of an entry is checked; the test itself opens no
 * window.
 */
#include "registrations/telas/ui/registrar.h"

#include "framework/shell/ui/registro_comandos.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

// The folder's one registration function offers every registrations screen the menu names.
TEST(RegistrarRegistrations, OffersTheCustomerGroupsAndTheAuxiliaryRegistries) {
    framework::TRegistroComandos comandos;
    Registrar(comandos);
    // EXPECT_TRUE lets the loop go on after a failure, and the streamed name tells which class was
    // missing.
    for (const char* classe :
         {"TfrmClienteGrupoManutencaoAba", "TfrmClienteManutencao", "TfrmMarcaManutencaoAba",
          "TfrmUFManutencaoAba", "TfrmCidadeManutencaoAba", "TfrmNatLancamentoManutencaoAba",
          "TfrmContratoManutencaoAba", "TfrmClienteObjetoManutencaoAba"}) {
        EXPECT_TRUE(static_cast<bool>(comandos.TelaLista(QString::fromLatin1(classe)))) << classe;
    }
    EXPECT_TRUE(static_cast<bool>(comandos.TelaLista(QStringLiteral("TfrmFornecedorManutencao"))));
    EXPECT_TRUE(
        static_cast<bool>(comandos.TelaLista(QStringLiteral("TfrmTransportadoraManutencao"))));
    // Reports and the single-window screen are looked up through accessors of their own, apart
    // from the list screens above.
    EXPECT_TRUE(static_cast<bool>(comandos.TelaRelatorio(QStringLiteral("TfrmRelFornecedor"))));
    EXPECT_TRUE(static_cast<bool>(comandos.JanelaUnica(QStringLiteral("TfrmClienteRecebimento"))));
    for (const char* relatorio : {"TfrmRelCliente", "TfrmRelClienteFicha"})
        EXPECT_TRUE(static_cast<bool>(comandos.TelaRelatorio(QString::fromLatin1(relatorio))))
            << relatorio;
}

}  // namespace
}  // namespace registrations
