/*
 * Takes a manifest from preparation to a recorded protocol, and decides what a later situation
 * query or event answer leads to. AutorizarMDFe stores the key first and hands the remaining steps
 * to ConcluirAutorizacaoMDFe, which can also be run alone by a caller that has stored the key
 * already. When sending ends without a clear outcome, AvaliarConsultaMDFe turns the authority's
 * answer into an action but writes nothing itself. Storage and transmission are reached only
 * through the injected functions.
 */
#include "transport/mdfe/emission/core/autorizacao_mdfe.h"

#include "transport/mdfe/manifesto/core/textos_mdfe.h"

namespace transport {

namespace msg = mensagens_autorizacao_mdfe;

QString TextoExcecaoMDFe(const std::exception& e) {
    // EErro carries its text as a QString. Other exceptions offer only bytes, which are read as
    // UTF-8.
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e))
        return erro->Mensagem();
    return QString::fromUtf8(e.what());
}

TEnvioMDFeEmPassos::TEnvioMDFeEmPassos(TPrepararMDFe Preparar, TGravarChaveMDFe GravarChave,
                                       TTransmitirMDFe Transmitir, TRegistrarMDFe Registrar)
    : FPreparar(std::move(Preparar)),
      FGravarChave(std::move(GravarChave)),
      FTransmitir(std::move(Transmitir)),
      FRegistrar(std::move(Registrar)) {}

// The number and series are not passed on, so the injected function must already know which
// manifest to prepare.
TDocumentoAssinadoMDFe TEnvioMDFeEmPassos::Preparar(int, int) {
    return FPreparar();
}

void TEnvioMDFeEmPassos::GravarChave(int Numero, int Serie,
                                     const TDocumentoAssinadoMDFe& Documento) {
    FGravarChave(Numero, Serie, Documento.Chave, Documento.XML);
}

TRetornoAutorizacaoMDFe TEnvioMDFeEmPassos::Transmitir() {
    // Receives no document: the injected function has to keep what the preparation produced.
    return FTransmitir();
}

void TEnvioMDFeEmPassos::Registrar(int Numero, int Serie, const TRetornoMDFe& Retorno,
                                   const QString& Situacao, const QString& Chave) {
    FRegistrar(Numero, Serie, Retorno, Situacao, Chave);
}

TRetornoAutorizacaoMDFe AutorizarMDFe(int Numero, int Serie, IEnvioMDFe& Envio) {
    const TDocumentoAssinadoMDFe documento = Envio.Preparar(Numero, Serie);
    // Preparation stays outside this block so that its own exceptions keep their type and text.
    try {
        Envio.GravarChave(Numero, Serie, documento);
    } catch (const std::exception& e) {
        throw EAutorizacaoMDFe(msg::kEnvioNaoIniciado.arg(TextoExcecaoMDFe(e)));
    }
    return ConcluirAutorizacaoMDFe(
        Numero, Serie, documento.Chave, [&Envio] { return Envio.Transmitir(); },
        [&Envio](int n, int s, const TRetornoMDFe& r, const QString& situacao,
                 const QString& chave) { Envio.Registrar(n, s, r, situacao, chave); });
}

TRetornoAutorizacaoMDFe ConcluirAutorizacaoMDFe(int Numero, int Serie, const QString& Chave,
                                                const TTransmitirMDFe& Transmitir,
                                                const TRegistrarMDFe& Registrar) {
    TRetornoAutorizacaoMDFe r;
    // Whatever is thrown here counts as unknown, since the manifest may have reached the authority
    // before the failure.
    try {
        r = Transmitir();
    } catch (const std::exception& e) {
        throw EAutorizacaoIndeterminadaMDFe(msg::kConsulteAChave.arg(Chave, TextoExcecaoMDFe(e)));
    }
    const TRetornoMDFe& p = r.Protocolo;
    // Must come before the test for 100, or an answer without a status would be reported as a
    // refusal.
    if (p.Codigo == 0)
        throw EAutorizacaoIndeterminadaMDFe(msg::kSemSituacao.arg(Chave));
    if (p.Codigo != 100)
        throw EAutorizacaoMDFe(msg::kRetornoEnvio.arg(p.Codigo).arg(p.Motivo));
    // A protocol for a different key is not recorded, as it says nothing certain about the
    // manifest sent.
    if (r.Chave != Chave)
        throw EAutorizacaoIndeterminadaMDFe(msg::kChaveDifere.arg(Chave));
    // The authority has already authorised at this point, so the message carries the protocol and
    // the key for recovering the record.
    try {
        Registrar(Numero, Serie, p, QStringLiteral("E"), r.Chave);
    } catch (const std::exception& e) {
        throw EAutorizacaoIndeterminadaMDFe(
            msg::kAutorizouSemGravar.arg(p.Protocolo, Chave, TextoExcecaoMDFe(e)));
    }
    return r;
}

QString XMLConsultaMDFe(const QString& XMLAutorizado, const QString& XMLAssinado) {
    return XMLAutorizado.trimmed().isEmpty() ? XMLAssinado : XMLAutorizado;
}

QString TituloConsultaMDFe(const TResultadoConsultaMDFe& Resultado) {
    // Tested first because AvaliarConsultaMDFe leaves the situation empty for a cancellation,
    // which would otherwise fall through to the authorised caption.
    if (Resultado.Acao == TAcaoConsultaMDFe::acmGravarCancelamento)
        return QStringLiteral("MDF-e cancelado");
    if (Resultado.Situacao == QLatin1String("D"))
        return QStringLiteral("MDF-e denegado");
    if (Resultado.Situacao == QLatin1String("F"))
        return QStringLiteral("MDF-e encerrado");
    return QStringLiteral("MDF-e autorizado para uso");
}

bool PodeOferecerReenvioMDFe(int Codigo, const QString& Situacao, const QString& ChaveGravada,
                             const QString& XMLAutorizado, const QString& XMLAssinado,
                             const QString& ChaveResposta) {
    // All conditions must hold: the authority does not know the key, the local record is still at
    // "A", the stored key has 44 characters and equals the one in the answer, and there is signed
    // but no authorised XML. XML made only of spaces counts as absent.
    return Codigo == 217 && Situacao.trimmed() == QLatin1String("A") && ChaveGravada.size() == 44 &&
           ChaveGravada == ChaveResposta && !XMLAssinado.trimmed().isEmpty() &&
           XMLAutorizado.trimmed().isEmpty();
}

TResultadoConsultaMDFe AvaliarConsultaMDFe(const TRespostaConsultaMDFe& Resposta,
                                           const QString& Situacao, const QString& ChaveGravada,
                                           const QString& XMLAssinado,
                                           const QString& XMLAutorizado) {
    TResultadoConsultaMDFe r;
    r.Chave = Resposta.Chave;
    r.Retorno = Resposta.Retorno;
    const int codigo = Resposta.Retorno.Codigo;
    switch (codigo) {
        case 100:
        case 132:
            // Throwing here means no action is returned, so the caller has nothing to record
            // without a protocol for the queried key.
            if (Resposta.ProtocoloAutorizacao.Protocolo.trimmed().isEmpty() ||
                Resposta.ChaveProtocolo != Resposta.Chave)
                throw platform::base::EErro(msg::kSemProtocolo);
            r.Acao = TAcaoConsultaMDFe::acmGravarProtocolo;
            r.Situacao = codigo == 100 ? QStringLiteral("E") : QStringLiteral("F");
            // Replaces the overall answer with the authorisation protocol. A closed manifest is
            // thus recorded as "F" with the protocol that authorised it.
            r.Retorno = Resposta.ProtocoloAutorizacao;
            break;
        case 101:
            // The situation stays empty and the whole query answer is kept as the return.
            r.Acao = TAcaoConsultaMDFe::acmGravarCancelamento;
            break;
        case 110:
        case 301:
        case 302:
            r.Acao = TAcaoConsultaMDFe::acmGravarProtocolo;
            r.Situacao = QStringLiteral("D");
            // Key and protocol come from the document as loaded, not from the authorisation
            // protocol, and the authority's reason gives way to a fixed text.
            r.Chave = Resposta.ChaveDocumento;
            r.Retorno = Resposta.ProtocoloDocumento;
            r.Retorno.Motivo =
                codigo == 110   ? QString::fromUtf8("110 - MDF-e denegado")
                : codigo == 301 ? QString::fromUtf8("301 - Irregularidade fiscal do emitente")
                                : QString::fromUtf8("302 - Irregularidade fiscal do destinatário");
            break;
        case 217:
            r.Acao = PodeOferecerReenvioMDFe(codigo, Situacao, ChaveGravada, XMLAutorizado,
                                             XMLAssinado, Resposta.Chave)
                         ? TAcaoConsultaMDFe::acmOferecerReenvio
                         : TAcaoConsultaMDFe::acmSemAlteracao;
            break;
        default:
            // An unexpected code leaves the local record as it is.
            r.Acao = TAcaoConsultaMDFe::acmSemAlteracao;
    }
    return r;
}

TRetornoEventoMDFe ExecutarEventoMDFe(const TPedidoEventoMDFe& Pedido,
                                      const TEnviarEventoMDFe& Enviar,
                                      const TGravarEventoMDFe& Gravar) {
    // Exceptions from sending go on unchanged, and nothing has been recorded by then.
    TRetornoEventoMDFe r = Enviar(Pedido);
    if (r.Status != 135)
        throw EEventoFiscalMDFe(msg::kEventoRejeitado.arg(r.Status).arg(r.Motivo));
    // Copied before recording so that the stored event carries the justification too.
    r.Observacao = Pedido.Justificativa;
    try {
        Gravar(Pedido.Numero, Pedido.Serie, Pedido.Tipo, r);
    } catch (const std::exception& e) {
        throw EEventoAceitoSemGravacaoMDFe(
            msg::kEventoAceitoSemGravar.arg(r.Protocolo, TextoExcecaoMDFe(e)));
    }
    return r;
}

QString ConferirPedidoEncerramentoMDFe(const TPedidoEventoMDFe& Pedido) {
    if (Pedido.Chave.trimmed().isEmpty())
        return msg::kChaveInvalida;
    // Spaces around the protocol are ignored, but the rest must be exactly 15 characters: 14 or 16
    // are refused.
    if (Pedido.Protocolo.trimmed().size() != 15)
        return msg::kProtocoloInvalido;
    if (Pedido.XML.trimmed().isEmpty())
        return msg::kXMLNaoInformado;
    return QString();
}

QString ConferirPedidoCancelamentoMDFe(const TPedidoEventoMDFe& Pedido) {
    if (Pedido.Justificativa.trimmed().isEmpty())
        return msg::kInformeJustificativa;
    const QString outro = ConferirPedidoEncerramentoMDFe(Pedido);
    if (!outro.isEmpty())
        return outro;
    // The length comes last, so a missing key, protocol or XML is reported before a short
    // justification.
    if (Pedido.Justificativa.size() < 15)
        return msg::kJustificativaCurta;
    return QString();
}

}  // namespace transport
