/*
 * Registers two quotation screens in the registry passed in, one as a list and one as a report;
 * the names are literal texts, independent of the class identifiers.
 */
#include "purchasing/quotations/ui/registrar_telas_cotacao.h"

#include "framework/shell/ui/registro_comandos.h"
#include "purchasing/quotations/ui/frm_cotacao_manutencao.h"
#include "purchasing/quotations/ui/frm_sugestao_compra.h"

namespace purchasing {

void RegistrarTelasCotacao(framework::TRegistroComandos& Comandos) {
    Comandos.RegistrarTelaLista<TfrmCotacaoManutencao>(QStringLiteral("TfrmCotacaoManutencao"));
    Comandos.RegistrarTelaRelatorio<TfrmSugestaoCompra>(QStringLiteral("TfrmSugestaoCompra"));
}

}  // namespace purchasing
