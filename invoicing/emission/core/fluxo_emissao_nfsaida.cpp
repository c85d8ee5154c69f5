/*
 * Runs the sending, consultation, re-sending and cancellation of an outgoing note as ordered calls
 * on a session and on the injected callbacks, and decides from the returned status what is
 * written. Enviar stores the signed document, transmits it and passes the answer to
 * TratarRetornoEnvio, or a failure to InterpretarFalhaTransmissao. Consultar is where a send
 * answered with 204, an XML recovered during a send and a re-sent lot end up. An authorisation
 * goes through ConfirmarAutorizacao whether a send or a consultation brought it. The flow object
 * holds nothing but its const callbacks, so no operation depends on state left by an earlier one.
 */
#include "invoicing/emission/core/fluxo_emissao_nfsaida.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/app_log.h"
#include "platform/base/erro.h"

namespace invoicing {

namespace {

using framework::EArgumentException;
using framework::EInvalidOpException;

// Prefers the QString message of the platform's own exceptions; what() of the others is read as
// UTF-8.
QString TextoErro(const std::exception& e) {
    if (const auto* p = dynamic_cast<const platform::base::EErro*>(&e))
        return p->Mensagem();
    return QString::fromUtf8(e.what());
}

// Pads the number to nine digits and the series to three: note 123 of series 1 gives "Número:
// 000000123    Série: 001".
QString LinhaNota(const TDocumentoFiscalNFSaida& d) {
    return QStringLiteral("Número: %1    Série: %2    Data: %3")
        .arg(d.Retorno.Nota.Numero, 9, 10, QLatin1Char('0'))
        .arg(d.Retorno.Nota.Serie, 3, 10, QLatin1Char('0'))
        .arg(d.DataEmissao.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace

TResultadoEnvioNFSaida InterpretarFalhaTransmissao(int status, const QString& motivo,
                                                   const QString& lote, bool gravouRejeicao) {
    // Starts as an error, and only a recorded 204 changes that state. A 204 with gravouRejeicao
    // false takes the first branch and stays eeErro, so Enviar runs no consultation for it.
    TResultadoEnvioNFSaida r;
    r.Estado = TEstadoEnvioNFSaida::eeErro;
    const bool rejeicao = StatusRejeicaoSefaz(status);
    // The recording is tested before the status: advice to correct and send anew is given only
    // when the rejection is stored, as otherwise the lot still counts as pending.
    if (!gravouRejeicao || (status != 204 && status != 539 && !rejeicao)) {
        r.Mensagem = QStringLiteral(
                         "O lote %1 aguarda confirmação. Use Consultar situação antes de repetir "
                         "a operação. %2")
                         .arg(lote, motivo);
    } else if (status == 204) {
        // Mensagem stays empty here, because the consultation that follows supplies what there is
        // to show.
        r.Estado = TEstadoEnvioNFSaida::eeConsultar;
    } else {
        r.Mensagem = QStringLiteral("%1 - %2").arg(status).arg(motivo);
        if (status == 539)
            r.Mensagem += QStringLiteral(
                "\r\nConfira a chave já cadastrada na SEFAZ antes de repetir a operação.");
        else
            r.Mensagem += QStringLiteral("\r\nCorrija os dados e inicie um novo envio.");
    }
    return r;
}

// An empty registrarFalha is replaced by the program's log, so DepoisDeGravado can call
// FRegistrarFalha without testing it.
TFluxoEmissaoNFSaida::TFluxoEmissaoNFSaida(TCriarSessaoEmissaoNFSaida criarSessao,
                                           TRegistroEmissaoNFSaida registro,
                                           TTransmitirCancelamentoNFSaida transmitirCancelamento,
                                           TRegistrarFalhaNFSaida registrarFalha)
    : FCriarSessao(std::move(criarSessao)),
      FRegistro(std::move(registro)),
      FTransmitirCancelamento(std::move(transmitirCancelamento)),
      FRegistrarFalha(registrarFalha ? std::move(registrarFalha)
                                     : TRegistrarFalhaNFSaida(framework::RegistrarLogErro)) {}

std::shared_ptr<IFluxoEmissaoNFSaida> CriarFluxoEmissaoNFSaida(
    TCriarSessaoEmissaoNFSaida criarSessao, TRegistroEmissaoNFSaida registro,
    TTransmitirCancelamentoNFSaida transmitirCancelamento, TRegistrarFalhaNFSaida registrarFalha) {
    return std::make_shared<TFluxoEmissaoNFSaida>(std::move(criarSessao), std::move(registro),
                                                  std::move(transmitirCancelamento),
                                                  std::move(registrarFalha));
}

void TFluxoEmissaoNFSaida::DepoisDeGravado(const QString& passo, const std::function<void()>& f) {
    // Without this catch, a failing secondary step inside Enviar would reach its outer catch and
    // turn a stored authorisation into eeErro. Only std::exception is held back.
    try {
        f();
    } catch (const std::exception& e) {
        FRegistrarFalha(QStringLiteral("%1: %2").arg(passo, TextoErro(e)));
    }
}

// Throws at the first condition that fails, so the user sees one problem at a time, in the order
// of the tests below.
void TFluxoEmissaoNFSaida::ValidarPreCondicoes(const TNotaEnvioNFSaida& dados) {
    FRegistro.Consultas.VerificarDisponibilidade(dados.Nota);
    TPreCondicoesEmissaoNFSaida p;
    FRegistro.Consultas.LerPreCondicoes(dados.Nota, p);
    if (p.CFOPInterestadualEmOperacaoInterna)
        throw EInvalidOpException(QStringLiteral(
            "Erro na digitação, não é permitido utilizar CFOP de operação interestadual para "
            "operação interna"));
    if (p.DestinatarioAusente)
        throw EInvalidOpException(QStringLiteral(
            "Erro na validação do endereço, favor verificar o cadastro do cliente."));
    if (!p.CampoEnderecoAusente.isEmpty())
        throw EInvalidOpException(QStringLiteral("Preencha o campo %1 no cadastro do destinatário.")
                                      .arg(p.CampoEnderecoAusente));
    if (!p.CFOPsNaoLiberados.isEmpty())
        throw EInvalidOpException(
            QStringLiteral("CFOP(S) encontrado(s) não liberado(s) para uso: %1")
                .arg(p.CFOPsNaoLiberados));
    // Stock concerns exits only. For an entry ("E") the && stops at the first test and
    // ExigeEstoque is not even asked.
    if (dados.Tipo == QLatin1String("S") && FRegistro.Consultas.ExigeEstoque())
        FRegistro.Consultas.ValidarEstoque(dados.Nota);
}

// Returns false with nothing written when the session finds no archived XML. On true the bytes
// have been handed to GuardarXMLRecuperado, but neither dados nor a copy of the XML held by the
// caller is refreshed.
bool TFluxoEmissaoNFSaida::RecuperarXMLAutorizado(const TNotaEnvioNFSaida& dados,
                                                  ISessaoEmissaoNFSaida& sessao) {
    QString documento, xml;
    FRegistro.Consultas.LerDocumentoEmitente(documento);
    FRegistro.Consultas.LerXML(dados.Nota, xml);
    const QByteArray bytes = sessao.LocalizarXMLAutorizado(dados, xml, documento);
    if (bytes.isEmpty())
        return false;
    FRegistro.Gravacao.GuardarXMLRecuperado(dados.Nota, dados.Chave.trimmed(), bytes);
    return true;
}

// Recovery on its own: it opens a session just for the search and does not consult the authority
// afterwards, as Enviar does.
bool TFluxoEmissaoNFSaida::RecuperarXML(const TNotaEnvioNFSaida& dados) {
    const std::shared_ptr<ISessaoEmissaoNFSaida> sessao = FCriarSessao();
    return RecuperarXMLAutorizado(dados, *sessao);
}

TResultadoEnvioNFSaida TFluxoEmissaoNFSaida::Enviar(const TNotaEnvioNFSaida& dados,
                                                    const QString& usuario, const QString& terminal,
                                                    const TGerarLoteNFSaida& gerarLote,
                                                    const TExibirProgressoNFSaida& exibirProgresso,
                                                    const std::function<void()>& atualizarLista) {
    // Stands outside the try on purpose of the contract: a failed precondition reaches the caller
    // as an exception, while a std::exception thrown later comes back as eeErro with its text in
    // Mensagem.
    ValidarPreCondicoes(dados);
    TResultadoEnvioNFSaida r;
    const auto mostrar = [&](const QString& t) {
        if (exibirProgresso)
            exibirProgresso(t);
    };
    const auto atualizar = [&] {
        if (atualizarLista)
            atualizarLista();
    };
    try {
        mostrar(QStringLiteral("Configurando nota fiscal eletrônica..."));
        const std::shared_ptr<ISessaoEmissaoNFSaida> sessao = FCriarSessao();
        // A note whose authorised XML is in the archive must not be transmitted again. It is
        // consulted instead, and the method returns before filling, signing or drawing a lot
        // number.
        if (RecuperarXMLAutorizado(dados, *sessao)) {
            r.Estado = TEstadoEnvioNFSaida::eeConsultar;
            QString xml;
            // Read again because the recovery has just stored a new XML; the consultation has to
            // work on that one.
            FRegistro.Consultas.LerXML(dados.Nota, xml);
            r.Consulta = Consultar(dados, xml, usuario, terminal, false);
            atualizar();
            mostrar(QString());
            return r;
        }
        mostrar(QStringLiteral("Preenchendo nota fiscal eletrônica..."));
        sessao->Preencher(dados);
        mostrar(QStringLiteral("Validando XML da nota eletrônica antes de enviar..."));
        r = sessao->AssinarEValidar();
        // A validation failure ends the send before gerarLote is called and before GravarRetorno,
        // so no lot is left pending for this attempt.
        if (r.Estado == TEstadoEnvioNFSaida::eeValidacao) {
            mostrar(QString());
            return r;
        }
        const QString lote = QString::number(gerarLote());
        // A copy taken before the transmission. The key and XML stored below are thus the same
        // ones consulted after a 204, whatever the session holds by then.
        const TAutorizacaoNFSaida preparado = sessao->DocumentoAtual().Retorno;

        // The lot, key, numeric code and signed XML are committed before a byte leaves, so
        // that a lost answer is resolved by a consultation.
        mostrar(QStringLiteral("Gravando nota no banco de dados antes do envio..."));
        // The empty motive, status 0, null dates and empty protocol stand for a lot with no answer
        // yet. RegistrarDenegacaoCompleta calls the same callback with the values of an answer.
        FRegistro.Gravacao.GravarRetorno(preparado.Nota, lote, QString(), 0,
                                         preparado.CodigoNumerico, preparado.XML, QDateTime(),
                                         QString(), preparado.Chave);
        atualizar();
        mostrar(QStringLiteral("Iniciando o envio da nota eletrônica..."));
        const TRespostaTransmissaoNFSaida resposta = sessao->Enviar(lote);
        if (resposta.Falhou) {
            // Has to come before the interpretation, which needs to know whether the rejection was
            // stored.
            const bool gravou = FRegistro.Lotes.RegistrarRejeicao(preparado.Nota, lote,
                                                                  resposta.Motivo, resposta.Status);
            if (gravou)
                atualizar();
            r = InterpretarFalhaTransmissao(resposta.Status, resposta.Motivo, lote, gravou);
        } else {
            mostrar(QStringLiteral("Processando retorno da nota fiscal..."));
            TDocumentoFiscalNFSaida documento = sessao->DocumentoAtual();
            // Sets the lot just sent on the copy, so that the authorisation, denial and event
            // records all carry it.
            documento.Retorno.Lote = lote;
            r = TratarRetornoEnvio(documento, usuario, terminal);
            // Runs for every answer TratarRetornoEnvio accepts, including a note that was not
            // authorised. If that method throws, the numbering is not updated here.
            DepoisDeGravado(
                QStringLiteral("Atualização da numeração da série %1").arg(dados.Nota.Serie),
                [&] { FRegistro.Lotes.AtualizarNumeracao(dados.Nota.Serie); });
            atualizar();
        }
        // At this point eeConsultar can only come from a recorded 204, since both branches above
        // have replaced the result of AssinarEValidar.
        if (r.Estado == TEstadoEnvioNFSaida::eeConsultar) {
            TNotaEnvioNFSaida copia = dados;
            // The caller's key may be empty, so the consultation gets the key that was signed and
            // stored.
            copia.Chave = preparado.Chave;
            r.Consulta = Consultar(copia, preparado.XML, usuario, terminal, false);
            atualizar();
        }
    } catch (const std::exception& e) {
        r.Estado = TEstadoEnvioNFSaida::eeErro;
        r.Mensagem = TextoErro(e);
    }
    mostrar(QString());
    return r;
}

// Returns eeConcluido for an authorised, denied or refused note alike; the caller tells them apart
// by which of the three texts is filled. Status 101 throws before anything is recorded.
TResultadoEnvioNFSaida TFluxoEmissaoNFSaida::TratarRetornoEnvio(
    const TDocumentoFiscalNFSaida& documento, const QString& usuario, const QString& terminal) {
    TResultadoEnvioNFSaida r;
    const QString linha = LinhaNota(documento);
    const int status = documento.Retorno.Status;
    bool gravado = false;
    if (StatusAutorizacaoNFe(status)) {
        ConfirmarAutorizacao(documento, usuario, terminal);
        r.Autorizadas += linha + QStringLiteral("\r\n");
        gravado = true;
    } else if (status == 101) {
        throw EInvalidOpException(QStringLiteral(
            "O retorno indica uma NF-e cancelada. Use Consultar situação para recuperar o "
            "protocolo de cancelamento."));
    } else if (StatusDenegacaoNFe(status)) {
        RegistrarDenegacaoCompleta(documento.Retorno);
        r.Denegadas += linha + QStringLiteral("    ") +
                       DescricaoDenegacao(status, documento.Retorno.Motivo) +
                       QStringLiteral("\r\n");
        gravado = true;
    } else {
        r.NaoAutorizadas +=
            linha + QStringLiteral("    ") + documento.Mensagem + QStringLiteral("\r\n");
    }
    // Once an authorisation or denial is stored, a failing event is only logged. For a refused
    // note nothing else has been stored here, so the failure is thrown and Enviar reports it.
    if (gravado)
        DepoisDeGravado(QStringLiteral("Evento de envio da nota %1, série %2")
                            .arg(documento.Retorno.Nota.Numero)
                            .arg(documento.Retorno.Nota.Serie),
                        [&] {
                            RegistrarEventoNota(documento.Retorno, QStringLiteral("ENV"),
                                                QStringLiteral("Envio de Nota Fiscal"));
                        });
    else
        RegistrarEventoNota(documento.Retorno, QStringLiteral("ENV"),
                            QStringLiteral("Envio de Nota Fiscal"));
    return r;
}

// The gate in front of GravarAutorizacao for both sends and consultations: the protocol must
// belong to the signed XML, the status must authorise and the closing data must be complete.
// Nothing is written when a test fails.
void TFluxoEmissaoNFSaida::ConfirmarAutorizacao(const TDocumentoFiscalNFSaida& documento,
                                                const QString& usuario, const QString& terminal) {
    if (!documento.ProtocoloCompativel)
        throw EInvalidOpException(
            QStringLiteral("O protocolo retornado não corresponde ao XML assinado da nota."));
    const TAutorizacaoNFSaida& a = documento.Retorno;
    // Consultar chooses its action by the status of the consultation, so the document's own status
    // is tested here too.
    if (!StatusAutorizacaoNFe(a.Status))
        throw EArgumentException(QStringLiteral("O retorno não autoriza o uso da nota."));
    // The key is measured untrimmed: 44 characters pass, 44 plus a trailing blank do not. A
    // protocol or XML made of blanks counts as empty.
    if (a.Nota.Numero <= 0 || a.Chave.size() != 44 || a.Protocolo.trimmed().isEmpty() ||
        !a.RecebidoEm.isValid() || a.XML.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral(
            "O retorno de autorização não contém os dados necessários ao fechamento."));
    FRegistro.Gravacao.GravarAutorizacao(a, usuario, terminal);
}

void TFluxoEmissaoNFSaida::RegistrarDenegacaoCompleta(const TAutorizacaoNFSaida& r) {
    // The answer is stored first; if that throws, the note is not registered as denied.
    FRegistro.Gravacao.GravarRetorno(r.Nota, r.Lote, r.Motivo, r.Status, r.CodigoNumerico, r.XML,
                                     r.RecebidoEm, r.Protocolo, r.Chave);
    FRegistro.Gravacao.RegistrarDenegacao(r.Nota);
}

void TFluxoEmissaoNFSaida::RegistrarEventoNota(const TAutorizacaoNFSaida& r, const QString& tipo,
                                               const QString& descricao) {
    // RecebidoEm serves as both the protocol date and the event date, and the sequence is fixed at
    // 1.
    FRegistro.Gravacao.RegistrarEvento(r.Nota, tipo, r.XML, QString(), r.Motivo, r.Status,
                                       r.Protocolo, r.RecebidoEm, r.Lote, r.RecebidoEm, 1,
                                       descricao);
}

// Opens its own session, writes what the chosen action calls for and, if a document came back,
// adds a "CONS" event. Errors are thrown to the caller. With the default action the row's outcome
// is left alone.
TResultadoConsultaNFSaida TFluxoEmissaoNFSaida::Consultar(const TNotaEnvioNFSaida& dados,
                                                          const QString& xml,
                                                          const QString& usuario,
                                                          const QString& terminal,
                                                          bool permitirReenvio) {
    const std::shared_ptr<ISessaoEmissaoNFSaida> sessao = FCriarSessao();
    const TConsultaFiscalNFSaida c = sessao->Consultar(dados, xml);
    TResultadoConsultaNFSaida r = c.Situacao;
    TAutorizacaoNFSaida retorno = c.Documento.Retorno;
    switch (AcaoRetornoConsultaNFSaida(r.Status, dados.Situacao, dados.Chave, c.JaTinhaProtocolo,
                                       permitirReenvio)) {
        case arcAutorizacao:
            if (!c.TemDocumento)
                throw EInvalidOpException(
                    QStringLiteral("A consulta não trouxe o XML com protocolo de autorização."));
            ConfirmarAutorizacao(c.Documento, usuario, terminal);
            break;
        case arcCancelamento:
            // With a protocol the cancellation is recorded, using the consulted XML when no
            // document came back. Without one, a note already in "C" needs nothing more, while one
            // in "A", for example, throws.
            if (!c.Cancelamento.Protocolo.isEmpty()) {
                FRegistro.Gravacao.RegistrarCancelamento(
                    dados.Nota, usuario, terminal, c.Cancelamento.Protocolo,
                    c.Cancelamento.RecebidoEm, c.TemDocumento ? c.Documento.Retorno.XML : xml,
                    std::nullopt, c.Cancelamento.Evento);
            } else if (dados.Situacao != QLatin1String("C")) {
                throw EInvalidOpException(QStringLiteral(
                    "A consulta retornou nota cancelada, mas não trouxe o protocolo do "
                    "cancelamento."));
            }
            break;
        case arcDenegacao:
            // The document may be absent and its fields at their defaults, so note, status and
            // motive are taken from the request and the consultation.
            retorno.Nota = dados.Nota;
            retorno.Status = r.Status;
            retorno.Motivo = c.TemDocumento ? DescricaoDenegacao(r.Status, r.Motivo) : r.Motivo;
            RegistrarDenegacaoCompleta(retorno);
            break;
        case arcLotePendente: {
            QString lote;
            // The lot found goes back in r.Lote, where the caller can take it for a later
            // Reenviar.
            FRegistro.Lotes.LerLotePendente(dados.Nota, r.Status, r.Chave, lote);
            r.Lote = lote;
            break;
        }
        default:
            break;
    }
    if (c.TemDocumento) {
        TAutorizacaoNFSaida evento = c.Documento.Retorno;
        // The event records the result of this consultation, not the status and motive carried by
        // the document.
        evento.Status = r.Status;
        evento.Motivo = r.Motivo;
        RegistrarEventoNota(evento, QStringLiteral("CONS"), QStringLiteral("Consulta Situação"));
    }
    return r;
}

TResultadoConsultaNFSaida TFluxoEmissaoNFSaida::Reenviar(const TIdentidadeNFSaida& nota,
                                                         const QString& chave, const QString& lote,
                                                         const QString& usuario,
                                                         const QString& terminal) {
    const std::shared_ptr<ISessaoEmissaoNFSaida> sessao = FCriarSessao();
    // Only note and key are known here. Situacao stays empty, so a cancellation without protocol
    // found by the final consultation throws.
    TNotaEnvioNFSaida dados;
    dados.Nota = nota;
    dados.Chave = chave;
    QString xmlEnviado;
    TRespostaTransmissaoNFSaida resposta;
    bool gravou = false;
    // The lambda captures locals by reference: it must run before this call returns and must not
    // be kept. It also brings out the XML for the consultation below.
    FRegistro.Lotes.ReenviarLotePendente(nota, chave, lote, resposta, gravou,
                                         [&](const QString& xml, TRespostaTransmissaoNFSaida& r) {
                                             // Identity and signature are checked before anything
                                             // is consulted or transmitted; an exception here
                                             // stops the re-send.
                                             sessao->ValidarIdentidadeEAssinatura(dados, xml);
                                             // Cleared so that a lot the authority already knows,
                                             // which is not sent, reads as not failed and goes on
                                             // to the consultation.
                                             r = TRespostaTransmissaoNFSaida();
                                             xmlEnviado = xml;
                                             // Only a lot the authority does not know goes again.
                                             if (sessao->ConsultarXMLCarregado() == 217)
                                                 r = sessao->Reenviar(xml, lote);
                                         });
    if (resposta.Falhou) {
        const TResultadoEnvioNFSaida i =
            InterpretarFalhaTransmissao(resposta.Status, resposta.Motivo, lote, gravou);
        // A recorded 204 falls through to Consultar; any other failure, or a 204 that could not be
        // recorded, throws the text of the interpretation.
        if (i.Estado != TEstadoEnvioNFSaida::eeConsultar)
            throw EInvalidOpException(i.Mensagem);
    }
    return Consultar(dados, xmlEnviado, usuario, terminal, false);
}

// Transmits first and records only after the authority has registered the cancellation. Failures
// are thrown, and the lot number is drawn before the transmission, so a failed attempt uses one
// up.
TCancelamentoConsultadoNFSaida TFluxoEmissaoNFSaida::Cancelar(
    const TSolicitacaoCancelamentoNFSaida& solicitacao, const QString& usuario,
    const QString& terminal, const TGerarLoteNFSaida& gerarLote,
    const std::function<void()>& antesDeGravar) {
    QString documento;
    FRegistro.Consultas.LerDocumentoEmitente(documento);
    const QDateTime dataEvento = QDateTime::currentDateTime();
    const std::int64_t lote = gerarLote();
    TRespostaCancelamentoNFSaida resposta;
    FTransmitirCancelamento(solicitacao, documento, lote, dataEvento, resposta);
    const TCancelamentoConsultadoNFSaida r = resposta.Retorno;
    // Tested before the status, which says nothing useful when the transmission itself failed.
    if (!resposta.Mensagem.isEmpty())
        throw EInvalidOpException(resposta.Mensagem);
    if (!StatusCancelamentoRegistrado(r.Evento.Status))
        throw EInvalidOpException(
            QStringLiteral("Ocorreu o seguinte erro ao cancelar a nota fiscal eletrônica:\r\n"
                           "Código:%1\r\nMotivo: %2")
                .arg(r.Evento.Status)
                .arg(r.Evento.Motivo));
    // Optional hook, reached only when the authority has accepted the cancellation and the
    // recording is about to start.
    if (antesDeGravar)
        antesDeGravar();
    try {
        FRegistro.Gravacao.RegistrarCancelamento(solicitacao.Nota, usuario, terminal, r.Protocolo,
                                                 r.RecebidoEm, resposta.XMLNota,
                                                 solicitacao.ValorEstorno, r.Evento);
    } catch (const std::exception& e) {
        // The text is wrapped to show that the recording failed, not the cancellation: by now the
        // authority has already registered it.
        throw EInvalidOpException(
            QStringLiteral("Ocorreram erros ao gravar o evento no banco de dados\r\n%1")
                .arg(TextoErro(e)));
    }
    return r;
}

}  // namespace invoicing
