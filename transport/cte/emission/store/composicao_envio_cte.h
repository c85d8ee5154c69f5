#pragma once

#include "transport/cte/emission/core/envio_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"

// The composition of a CT-e's sending: the steps of ExecutarEnvioCTe on the emission module
// (fill, sign, transmit) and the CT-e tables (key, authorisation, refusal). The list window only
// calls EnviarCTe and shows its outcome.

namespace transport {

class TEnvioCTeFireDAC : public IEnvioCTe {
public:
    TEnvioCTeFireDAC(TdCTe& Modulo, cte::TModeloCTe Modelo);
    std::optional<TDocumentoAssinadoCTe> Preparar(int Numero, int Serie) override;
    void GravarChave(int Numero, int Serie, const TDocumentoAssinadoCTe& Documento) override;
    TResultadoTransmissaoCTe Transmitir(const TDocumentoAssinadoCTe& Documento) override;
    void RegistrarRecusa(int Numero, int Serie, const TRetornoEmissaoCTe& Retorno) override;
    void RegistrarAutorizacao(int Numero, int Serie, const QString& Chave,
                              const TResultadoTransmissaoCTe& Resultado) override;

private:
    TdCTe& FModulo;
    cte::TModeloCTe FModelo;
};

// Sends the stored CT-e of the model through the module; false when the schemas refused it
// (shown through the module's AoErroValidacao, nothing written).
bool EnviarCTe(TdCTe& Modulo, int Numero, int Serie, cte::TModeloCTe Modelo);

}  // namespace transport
