#include "transport/mdfe/emission/store/composicao_envio_mdfe.h"

#include "framework/messages/core/progresso_fiscal.h"
#include "transport/mdfe/emission/store/retornos_mdfe.h"
#include "transport/mdfe/library/core/manifestos.h"

namespace transport {

TEnvioMDFeFireDAC::TEnvioMDFeFireDAC(TdMDFe& Modulo, QString Definicao)
    : FModulo(Modulo), FDefinicao(std::move(Definicao)) {}

TDocumentoAssinadoMDFe TEnvioMDFeFireDAC::Preparar(int Numero, int Serie) {
    return FModulo.PrepararAutorizacao(Numero, Serie);
}

void TEnvioMDFeFireDAC::GravarChave(int Numero, int Serie,
                                    const TDocumentoAssinadoMDFe& Documento) {
    GravarChaveMDFe(Numero, Serie, Documento.Chave, Documento.XML, FDefinicao);
}

TRetornoAutorizacaoMDFe TEnvioMDFeFireDAC::Transmitir() {
    return FModulo.TransmitirAutorizacao();
}

void TEnvioMDFeFireDAC::Registrar(int Numero, int Serie, const TRetornoMDFe& Retorno,
                                  const QString& Situacao, const QString& Chave) {
    RegistrarProtocoloMDFe(Numero, Serie, Chave, Situacao, Retorno, FDefinicao);
}

TRetornoAutorizacaoMDFe EnviarMDFe(TdMDFe& Modulo, int Numero, int Serie,
                                   const QString& Definicao) {
    TEnvioMDFeFireDAC envio(Modulo, Definicao);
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
    damdfe.MostraPreview = true;
    damdfe.Cancelada = false;
    damdfe.Encerrado = false;
    damdfe.Protocolo.clear();
    Modulo.FxMDFe().Manifestos().Imprimir();
}

}  // namespace transport
