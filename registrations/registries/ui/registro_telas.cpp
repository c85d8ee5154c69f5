/*
 * Ties the list tab classes of the auxiliary registries to the text keys under which the command
 * registry knows them. One function does all the work: it makes one registration call per tab on
 * the registry it is given and keeps nothing itself. The form headers included here supply the
 * classes named as template arguments.
 */
#include "registrations/registries/ui/registro_telas.h"

#include "framework/shell/ui/registro_comandos.h"
#include "registrations/registries/ui/frm_classificacao.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "registrations/registries/ui/frm_lugares.h"
#include "registrations/registries/ui/frm_pdv.h"
#include "registrations/registries/ui/frm_profissao.h"

namespace registrations {

// The key is a separate literal that the compiler does not compare with the template argument.
// Renaming a class therefore changes only the type, and the text must stay equal to what the menu
// map holds. A new tab needs its form header above and one more call here, with the class given
// twice, once as the type and once as the text.
void RegistrarTelasRegistros(framework::TRegistroComandos& c) {
    c.RegistrarTelaLista<TfrmMarcaManutencaoAba>(QStringLiteral("TfrmMarcaManutencaoAba"));
    c.RegistrarTelaLista<TfrmUnidadeManutencaoAba>(QStringLiteral("TfrmUnidadeManutencaoAba"));
    c.RegistrarTelaLista<TfrmDepartamentoManutencaoAba>(
        QStringLiteral("TfrmDepartamentoManutencaoAba"));
    c.RegistrarTelaLista<TfrmPaisManutencaoAba>(QStringLiteral("TfrmPaisManutencaoAba"));
    c.RegistrarTelaLista<TfrmTipoDocumentoManutencaoAba>(
        QStringLiteral("TfrmTipoDocumentoManutencaoAba"));
    c.RegistrarTelaLista<TfrmCarroCorManutencaoAba>(QStringLiteral("TfrmCarroCorManutencaoAba"));
    c.RegistrarTelaLista<TfrmCarroMarcaManutencaoAba>(
        QStringLiteral("TfrmCarroMarcaManutencaoAba"));
    c.RegistrarTelaLista<TfrmCombustivelManutencaoAba>(
        QStringLiteral("TfrmCombustivelManutencaoAba"));
    c.RegistrarTelaLista<TfrmMecanicoManutencaoAba>(QStringLiteral("TfrmMecanicoManutencaoAba"));
    c.RegistrarTelaLista<TfrmProfissaoManutencaoAba>(QStringLiteral("TfrmProfissaoManutencaoAba"));
    c.RegistrarTelaLista<TfrmUFManutencaoAba>(QStringLiteral("TfrmUFManutencaoAba"));
    c.RegistrarTelaLista<TfrmCidadeManutencaoAba>(QStringLiteral("TfrmCidadeManutencaoAba"));
    c.RegistrarTelaLista<TfrmNatLancamentoManutencaoAba>(
        QStringLiteral("TfrmNatLancamentoManutencaoAba"));
    c.RegistrarTelaLista<TfrmTipoMovimentoManutencaoAba>(
        QStringLiteral("TfrmTipoMovimentoManutencaoAba"));
    c.RegistrarTelaLista<TfrmSecaoManutencaoAba>(QStringLiteral("TfrmSecaoManutencaoAba"));
    c.RegistrarTelaLista<TfrmFinalizadoraManutencaoAba>(
        QStringLiteral("TfrmFinalizadoraManutencaoAba"));
    c.RegistrarTelaLista<TfrmParcelamentoManutencaoAba>(
        QStringLiteral("TfrmParcelamentoManutencaoAba"));
    c.RegistrarTelaLista<TfrmOperadorManutencaoAba>(QStringLiteral("TfrmOperadorManutencaoAba"));
    c.RegistrarTelaLista<TfrmGarcomManutencaoAba>(QStringLiteral("TfrmGarcomManutencaoAba"));
    c.RegistrarTelaLista<TfrmContaContabilManutencaoAba>(
        QStringLiteral("TfrmContaContabilManutencaoAba"));
}

}  // namespace registrations
