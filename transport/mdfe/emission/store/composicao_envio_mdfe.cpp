/*
 * Binds the steps of a manifest's sending to the issuing module and to the functions that record
 * on the connection. A first send gives AutorizarMDFe four callables to drive: prepare, store the
 * key, transmit and record the protocol. A re-send hands its retransmission to ReenviarMDFeFireDAC
 * as a callable instead.
 */
#include "transport/mdfe/emission/store/composicao_envio_mdfe.h"

#include "framework/messages/core/progresso_fiscal.h"
#include "transport/mdfe/emission/store/retornos_mdfe.h"
#include "transport/mdfe/library/core/manifestos.h"

namespace transport {

TRetornoAutorizacaoMDFe EnviarMDFe(TdMDFe& Modulo, int Numero, int Serie,
                                   const QString& Definicao) {
    TEnvioMDFeEmPassos envio([&] { return Modulo.PrepararAutorizacao(Numero, Serie); },
                             [&](int n, int s, const QString& chave, const QString& xml) {
                                 GravarChaveMDFe(n, s, chave, xml, Definicao);
                             },
                             [&] { return Modulo.TransmitirAutorizacao(); },
                             [&](int n, int s, const TRetornoMDFe& retorno, const QString& situacao,
                                 const QString& chave) {
                                 RegistrarProtocoloMDFe(n, s, chave, situacao, retorno, Definicao);
                             });
    // The callable given to the progress wrapper returns nothing, so the outcome leaves it through
    // r.
    TRetornoAutorizacaoMDFe r;
    framework::ExecutarComProgressoFiscal(Modulo.AoProgresso,
                                          [&] { r = AutorizarMDFe(Numero, Serie, envio); });
    return r;
}

TRetornoAutorizacaoMDFe ReenviarMDFe(int Numero, int Serie, const QString& Chave,
                                     const QString& XML, const QString& Definicao) {
    return ReenviarMDFeFireDAC(
        Numero, Serie, Chave, XML, [Chave, XML] { return RetransmitirMDFeAssinado(Chave, XML); },
        Definicao);
}

void MostrarDAMDFeAutorizado(TdMDFe& Modulo) {
    auto& damdfe = Modulo.FxMDFeDAMDFeRL();
    // The DAMDFE belongs to the module and keeps its marks between prints, so each one is set
    // again before Imprimir prints the component's current list.
    damdfe.MostraPreview = true;
    damdfe.Cancelada = false;
    damdfe.Encerrado = false;
    damdfe.Protocolo.clear();
    Modulo.FxMDFe().Manifestos().Imprimir();
}

}  // namespace transport
