/*
 * Maps a manifest's emitter type to its document kind and that kind to its table, and decides from
 * the trimmed situation and key whether the data may change.
 */
#include "transport/mdfe/manifesto/core/manifesto_mdfe.h"

namespace transport {

QString TabelaDocumentoMDFe(TTipoDocumentoMDFe Tipo) {
    return Tipo == TTipoDocumentoMDFe::mdCTe ? QStringLiteral("TBMDFE_CTE")
                                             : QStringLiteral("TBMDFE_NFE");
}

TTipoDocumentoMDFe TipoDocumentoDoEmitente(int TipoEmitente) {
    return TipoEmitente == 0 ? TTipoDocumentoMDFe::mdCTe : TTipoDocumentoMDFe::mdNFe;
}

bool MDFeAlteravel(const QString& Situacao, const QString& Chave) {
    return Situacao.trimmed() == kSituacaoAbertoMDFe && Chave.trimmed().isEmpty();
}

}  // namespace transport
