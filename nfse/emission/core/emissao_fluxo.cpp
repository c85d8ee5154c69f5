/*
 * Runs one send as reserve, transmit, then record or release, and decides from the result which of
 * the last two applies. A confirmed authorisation that cannot be recorded leaves as
 * EAutorizacaoNFSeNaoGravada with the result inside. An outcome that is neither confirmed nor
 * finally rejected is returned with the reservation kept.
 */
#include "nfse/emission/core/emissao_fluxo.h"

#include "platform/base/excecoes.h"

namespace nfse {
namespace {

// The message of a caught failure: the system's own text, else what the library said.
QString TextoDaFalha(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e))
        return erro->Mensagem();
    return QString::fromUtf8(e.what());
}

}  // namespace

bool AutorizacaoConfirmada(const TResultadoEmissaoNFSe& resultado) {
    return resultado.Sucesso && resultado.DataAutorizacao > 0 && resultado.QuantidadeErros == 0;
}

TResultadoEmissaoNFSe ExecutarEmissaoNFSe(
    std::int32_t ARPS, const std::shared_ptr<ITransmissorNFSe>& ATransmissor,
    const std::shared_ptr<IRepositorioAutorizacaoNFSe>& ARepositorio) {
    if (!ATransmissor)
        throw platform::base::EArgumentNilException(
            QStringLiteral("O transmissor de NFS-e nao foi informado."));
    if (!ARepositorio)
        throw platform::base::EArgumentNilException(
            QStringLiteral("O repositorio de autorizacao nao foi informado."));

    // If this throws, nothing is transmitted; if Transmitir throws, no release runs, so the
    // reservation stays.
    ARepositorio->ReservarEnvio(ARPS);
    const TResultadoEmissaoNFSe resultado = ATransmissor->Transmitir(ARPS);

    if (AutorizacaoConfirmada(resultado)) {
        // AutorizacaoConfirmada ignores the number, so a confirmed result with number 0 gets here
        // and is reported, not recorded.
        if (resultado.NumeroNFSe <= 0)
            throw EAutorizacaoNFSeNaoGravada(
                resultado, QStringLiteral("O autorizador informou sucesso, mas o numero da NFS-e "
                                          "retornado pelo Fx e invalido."));
        try {
            ARepositorio->GravarAutorizacao(ARPS, resultado);
        } catch (const std::exception& e) {
            throw EAutorizacaoNFSeNaoGravada(
                resultado,
                QStringLiteral("A NFS-e foi autorizada, mas nao foi possivel gravar o retorno: ") +
                    TextoDaFalha(e));
        }
    } else if (resultado.RejeicaoDefinitiva) {
        // Reached only when the result is no authorisation, so one that also carries the final
        // flag is recorded instead.
        ARepositorio->LiberarEnvioRejeitado(ARPS);
    }
    return resultado;
}

}  // namespace nfse
