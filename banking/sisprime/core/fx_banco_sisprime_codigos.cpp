// Sisprime code tables: the return occurrences of the Bradesco form by format, the remittance
// movements, and the reason texts: Bradesco's shared table with Sisprime's own wordings.
#include <span>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_familia.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_formatos.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sisprime/core/fx_banco_sisprime.h"

namespace banking {

namespace {

// Sisprime's own wording of the reasons the shared Bradesco table words otherwise, and the
// reason it lists beyond it.
constexpr MotivoProprio kMotivosProprios[] = {
    {toRetornoRegistroConfirmado, 27, "27-Valor/taxa de juros mora inválido"},
    {toRetornoRegistroRecusado, 45, "Nome do pagador nao informado"},
    {toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no banco cedente"},
};

}  // namespace

TFxTipoOcorrencia TFxBancoSisprime::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoOcorrenciaBradesco(FxBoleto().LayoutRemessa, codOcorrencia);
}

QString TFxBancoSisprime::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoOcorrenciaBradesco(FxBoleto().LayoutRemessa, tipo);
}

QString TFxBancoSisprime::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return DescricaoOcorrenciaBradesco(FxBoleto().LayoutRemessa, tipo);
}

TFxTipoOcorrencia TFxBancoSisprime::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaBradesco()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoSisprime::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({CodigosRemessaBradesco400()}, tipo).value_or(1));
}

QString TFxBancoSisprime::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    return MotivoBradesco400(tipo, codMotivo, kMotivosProprios);
}

}  // namespace banking
