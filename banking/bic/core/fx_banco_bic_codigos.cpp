// Code tables of the BICBANCO layout: return occurrences, remittance codes and the reason
// texts by occurrence kind.
#include "banking/bic/core/fx_banco_bic.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

TFxTipoOcorrencia TFxBancoBic::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({OcorrenciasRetornoBradesco400()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoBic::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({OcorrenciasRetornoBradesco400()}, tipo).value_or(1));
}

QString TFxBancoBic::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // A kind without a code of its own has no text.
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({OcorrenciasRetornoBradesco400()}, tipo);
    return codigo ? TextoDoCodigo({DescricoesOcorrenciaBradesco400()}, *codigo) : QString();
}

QString TFxBancoBic::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    // A code the kind's table lacks is written whole ("116 - Outros Motivos").
    return MotivoBradesco400(tipo, codMotivo);
}

QString TFxBancoBic::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                  const QString& codMotivo) {
    // The generic reader passes the code as read: a number goes to the table.
    const int codigo = CodigoNumerico(codMotivo, -1);
    return codigo >= 0 ? CodMotivoRejeicaoToDescricao(tipo, codigo) : QString();
}

TFxTipoOcorrencia TFxBancoBic::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaBradesco400()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoBic::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({MovimentosRemessaBradesco400()}, tipo).value_or(1));
}

}  // namespace banking
