/*
 * Adapts the emission module to the step interface that ExecutarEnvioCTe drives, so the order of
 * the steps is decided there and not here. The adapter borrows the module by reference and keeps
 * the model to pass along. Four steps go to the module, while an authorisation goes straight to
 * the table writer.
 */
#include "transport/cte/emission/store/composicao_envio_cte.h"

#include "transport/cte/tables/store/gravacao_emissao_cte.h"

namespace transport {

TEnvioCTeFireDAC::TEnvioCTeFireDAC(TdCTe& Modulo, cte::TModeloCTe Modelo)
    : FModulo(Modulo), FModelo(Modelo) {}

std::optional<TDocumentoAssinadoCTe> TEnvioCTeFireDAC::Preparar(int Numero, int Serie) {
    return FModulo.PrepararEnvio(Numero, Serie, FModelo);
}

void TEnvioCTeFireDAC::GravarChave(int Numero, int Serie, const TDocumentoAssinadoCTe& Documento) {
    FModulo.GravarChave(Numero, Serie, Documento.Chave, Documento.XML);
}

// Only the key is passed on, because the module sends the document it already holds.
TResultadoTransmissaoCTe TEnvioCTeFireDAC::Transmitir(const TDocumentoAssinadoCTe& Documento) {
    return FModulo.TransmitirCTe(Documento.Chave, FModelo);
}

void TEnvioCTeFireDAC::RegistrarRecusa(int Numero, int Serie, const TRetornoEmissaoCTe& Retorno) {
    FModulo.RegistrarRecusa(Numero, Serie, Retorno);
}

void TEnvioCTeFireDAC::RegistrarAutorizacao(int Numero, int Serie, const QString& Chave,
                                            const TResultadoTransmissaoCTe& Resultado) {
    GravarAutorizacaoCTe(Numero, Serie, Chave, Resultado.Retorno, Resultado.XML);
}

bool EnviarCTe(TdCTe& Modulo, int Numero, int Serie, cte::TModeloCTe Modelo) {
    TEnvioCTeFireDAC envio(Modulo, Modelo);
    return ExecutarEnvioCTe(Numero, Serie, envio);
}

}  // namespace transport
