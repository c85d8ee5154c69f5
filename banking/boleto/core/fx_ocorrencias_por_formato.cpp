/*
 * Answers from the tables the struct holds, searched by code when a return is read and by kind
 * when a code is written or a text looked up; a miss ends in a fixed default or an empty text, not
 * an error.
 */
#include "banking/boleto/core/fx_ocorrencias_por_formato.h"

namespace banking {

TFxTipoOcorrencia OcorrenciasDoFormato::TipoLido(int codigo) const {
    return TipoDoCodigo<TFxTipoOcorrencia>(leitura, codigo).value_or(toRetornoOutrasOcorrencias);
}

QString OcorrenciasDoFormato::CodigoEscrito(TFxTipoOcorrencia tipo) const {
    const std::optional<int> codigo = CodigoDoTipo<TFxTipoOcorrencia>(escrita, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QStringLiteral("02");
}

QString OcorrenciasDoFormato::TextoDoTipo(TFxTipoOcorrencia tipo) const {
    std::optional<int> codigo = CodigoDoTipo<TFxTipoOcorrencia>(escrita, tipo);
    if (!codigo) {
        codigo = CodigoDoTipo<TFxTipoOcorrencia>(leitura, tipo);
    }
    return codigo ? TextoDoCodigo(textos, *codigo) : QString();
}

}  // namespace banking
