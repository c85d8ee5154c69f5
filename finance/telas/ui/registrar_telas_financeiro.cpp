#include "finance/telas/ui/registrar_telas_financeiro.h"

#include "finance/banks/ui/frm_banco_movimentos.h"
#include "finance/banks/ui/frm_bancos.h"
#include "framework/shell/ui/registro_comandos.h"

namespace finance {

void RegistrarTelasFinanceiro(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmBancoManutencaoAba>(QStringLiteral("TfrmBancoManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmBancoContaManutencaoAba>(
        QStringLiteral("TfrmBancoContaManutencaoAba"));
    Comandos.RegistrarTelaLista<TfrmBancoContaMovManutencao>(
        QStringLiteral("TfrmBancoContaMovManutencao"));
}

}  // namespace finance
