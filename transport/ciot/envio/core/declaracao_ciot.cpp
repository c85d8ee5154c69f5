/*
 * Builds CIOT attempts from stored operations, sends them through the operator's channel and
 * settles those still reserved. Declarations and events load the operation at an expected
 * revision, complete a TTentativaCIOT for its channel and hand it to ExecutarTentativaCIOT.
 * Querying and ending start instead from the pending attempt and, wherever the operator is asked,
 * first compare it with the envelope stored when it was made. A local receipt is tried before the
 * operator's query or the user's own answer, and an outcome is registered through
 * RegistrarResultadoCIOT or, when the user vouches for it, RegistrarConferencia.
 */
#include "transport/ciot/envio/core/declaracao_ciot.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/base/excecoes.h"
#include "transport/ciot/envio/core/evidencia_ciot.h"

namespace transport {

namespace {

using platform::base::EArgumentException;

// Sets `ok` only for text that parses and has an object at its root: "{}" passes, while "[]" and
// empty text fail. A failure also returns an empty object, so callers must test `ok` and not the
// object.
QJsonObject ObjetoJSON(const QString& texto, bool& ok) {
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    ok = erro.error == QJsonParseError::NoError && doc.isObject();
    return ok ? doc.object() : QJsonObject();
}

// An empty reference gives empty text without touching the store. ObjetoJSON then rejects that
// text, so a reference never filled in ends in the same refusal as an unreadable document.
QString LerEvidencia(IEvidenciaCIOT& evidencia, const QString& referencia) {
    return referencia.isEmpty() ? QString() : evidencia.Ler(referencia);
}

// Loads a new attempt of the action on the stored operation at the reviewed revision.
TTentativaCIOT CarregarTentativaCIOT(IRepositorioEnvioCIOT& repositorio, int revisao, int usuario,
                                     TAcaoEnvioCIOT acao, bool podeEnviar, std::int64_t operacao) {
    VerificarPermissaoEnvioCIOT(usuario, podeEnviar);
    TTentativaCIOT t = repositorio.Carregar(operacao);
    // Both tests guard against acting on something the user did not see: if revision 3 was
    // reviewed and 4 is stored, the action is refused even when the situation still fits.
    if (t.Operacao.Situacao != SituacaoExigidaCIOT(acao) || t.Operacao.Revisao != revisao) {
        throw EArgumentException(QStringLiteral(
            "A operação mudou após a conferência. Atualize a manutenção e revise novamente."));
    }
    t.Acao = acao;
    t.Usuario = usuario;
    return t;
}

void PrepararDeclaracaoEFrete(TTentativaCIOT& t, const TComplementosEFreteCIOT& complementos) {
    if (t.Canal != kCanalEFrete || t.Ambiente != u"H") {
        throw EArgumentException(
            QStringLiteral("A declaração eFrete exige uma configuração ativa em homologação."));
    }
    // The whole copy comes first because the lines below overwrite its reference, matriz and
    // integrador; the configuration's values must win over those sent by the screen.
    t.ComplementosEFrete = complementos;
    // A new client reference for every attempt: 30 hexadecimal digits of a new GUID.
    const QString guid = NovaReferenciaEvidenciaCIOT().remove(u'-');
    // Skips the first character and takes the next 30, positions 1 to 30 of the text left once the
    // hyphens are gone.
    t.Referencia = guid.mid(1, 30);
    t.ComplementosEFrete.Referencia = t.Referencia;
    t.ComplementosEFrete.Matriz = t.Matriz;
    t.ComplementosEFrete.Integrador = t.Integrador;
}

void PrepararDeclaracaoPamcard(TTentativaCIOT& t, const TComplementosPamcardCIOT& complementos) {
    if (t.Canal != kCanalPamcard || t.Ambiente != u"H") {
        throw EArgumentException(
            QStringLiteral("A declaração Pamcard exige uma configuração ativa em homologação."));
    }
    if (t.Operacao.Modalidade == kModalidadeTACAgregadoCIOT) {
        throw EArgumentException(QStringLiteral(
            "A declaração de TAC agregado ainda depende do registro das viagens do contrato."));
    }
    t.ComplementosPamcard = complementos;
    // Here the reference comes from the user's data, not from a new GUID. The trimmed text is
    // written back below so that the attempt and its complements carry the same one.
    t.Referencia = complementos.Referencia.trimmed();
    t.ComplementosPamcard.Referencia = t.Referencia;
    t.ComplementosPamcard.Matriz = t.Matriz;
    const QString gerador = NormalizarDocumentoCIOT(t.Gerador);
    // The declarant may be the matriz or the unit, compared after normalization. The empty test
    // comes first because a blank declarant would otherwise match a blank unit.
    if (gerador.isEmpty() || (gerador != NormalizarDocumentoCIOT(t.Matriz) &&
                              gerador != NormalizarDocumentoCIOT(complementos.Unidade))) {
        throw EArgumentException(QStringLiteral(
            "O documento da empresa declarante deve corresponder à matriz ou à unidade Pamcard."));
    }
}

// Reads back the Pamcard trip of the confirmed declaration, which an event must name.
void ConferirContratoPamcardDeclarado(IEvidenciaCIOT& evidencia, TTentativaCIOT& t) {
    // Two stored documents are needed: the data sent with the declaration and the answer to it.
    // The first proves that the scope is the same, the second supplies the trip and the protocol.
    bool okDados = false, okRetorno = false;
    const QJsonObject dados = ObjetoJSON(LerEvidencia(evidencia, t.RefDadosDeclaracao), okDados);
    const QJsonObject retorno =
        ObjetoJSON(LerEvidencia(evidencia, t.RefRetornoDeclaracao), okRetorno);
    // A blank declaration reference is refused outright, so that two blanks cannot count as a
    // match. The refusal is EConferenciaCIOTPendente because the doubt is about stored evidence,
    // not about what the user typed.
    if (!okDados || !okRetorno || LerTextoJSONCIOT(dados, "canal") != kCanalPamcard ||
        LerTextoJSONCIOT(dados, "ambiente") != t.Ambiente ||
        LerTextoJSONCIOT(dados, "conta") != t.Conta ||
        LerTextoJSONCIOT(dados, "matriz") != t.Matriz || t.ReferenciaDeclaracao.isEmpty() ||
        LerTextoJSONCIOT(dados, "referencia") != t.ReferenciaDeclaracao ||
        LerTextoJSONCIOT(dados, "gerador") != t.Gerador) {
        throw EConferenciaCIOTPendente(
            QStringLiteral("A declaração Pamcard original não corresponde à configuração atual."));
    }
    // The answer may carry the proof as JSON text inside its "evidencia" field; when that field is
    // filled, the inner object replaces the outer one. `okProva` starts true because the outer
    // answer has already been parsed.
    QJsonObject prova = retorno;
    bool okProva = true;
    const QString local = LerTextoJSONCIOT(retorno, "evidencia");
    if (!local.isEmpty())
        prova = ObjetoJSON(local, okProva);
    if (!okProva || LerTextoJSONCIOT(prova, "referencia") != t.ReferenciaDeclaracao ||
        LerTextoJSONCIOT(prova, "ciot") != t.CIOT) {
        throw EConferenciaCIOTPendente(
            QStringLiteral("A evidência original não identifica o contrato Pamcard deste CIOT."));
    }
    // These fields change before the last check, so after an exception the attempt is partly
    // filled and must be dropped, as the callers here do with their local copy.
    t.IdViagemPamcard = LerTextoJSONCIOT(prova, "idViagem");
    t.ProtocoloDeclaracao = LerTextoJSONCIOT(prova, "protocolo");
    t.ComplementosPamcard.Unidade = LerTextoJSONCIOT(dados, "unidade");
    if (t.IdViagemPamcard.isEmpty() || t.ProtocoloDeclaracao.isEmpty()) {
        throw EConferenciaCIOTPendente(QStringLiteral(
            "O contrato Pamcard original está sem identificação da viagem ou protocolo."));
    }
}

// The reserved attempt with what its query needs, its envelope checked against the current
// configuration.
TTentativaCIOT PrepararConsultaCIOT(const TDependenciasEnvioCIOT& s, std::int64_t operacao,
                                    int usuario, bool podeEnviar) {
    VerificarPermissaoEnvioCIOT(usuario, podeEnviar);
    TTentativaCIOT t = s.Repositorio->BuscarPendente(operacao);
    t.Usuario = usuario;
    bool ok = false;
    const QJsonObject envelope = ObjetoJSON(LerEvidencia(*s.Evidencia, t.RefDados), ok);
    // An envelope without "acao" counts as a declaration. It therefore matches a pending
    // declaration, but is refused for a pending cancellation or closing.
    if (!ok || LerTextoJSONCIOT(envelope, "canal") != t.Canal ||
        LerTextoJSONCIOT(envelope, "ambiente") != t.Ambiente ||
        LerTextoJSONCIOT(envelope, "conta") != t.Conta ||
        LerTextoJSONCIOT(envelope, "gerador") != t.Gerador ||
        LerTextoJSONCIOT(envelope, "acao", QStringLiteral("DECLARAR")) !=
            NomeAcaoEnvioCIOT(t.Acao) ||
        LerTextoJSONCIOT(envelope, "referencia") != t.Referencia) {
        throw EConferenciaCIOTPendente(
            QStringLiteral("O escopo original da tentativa diverge da configuração atual."));
    }
    if (t.Canal == kCanalEFrete) {
        if (LerTextoJSONCIOT(envelope, "matriz") != t.Matriz ||
            LerTextoJSONCIOT(envelope, "integrador") != t.Integrador) {
            throw EConferenciaCIOTPendente(
                QStringLiteral("A matriz ou o integrador diverge da tentativa eFrete reservada."));
        }
    } else if (t.Canal == kCanalPamcard) {
        if (LerTextoJSONCIOT(envelope, "matriz") != t.Matriz) {
            throw EConferenciaCIOTPendente(
                QStringLiteral("A matriz diverge da tentativa Pamcard reservada."));
        }
        // The unit is restored, not compared, so that the query goes out with the unit of the
        // original sending.
        t.ComplementosPamcard.Unidade = LerTextoJSONCIOT(envelope, "unidade");
    }
    if (t.Acao == TAcaoEnvioCIOT::aeEncerrar) {
        // The weight is taken from the envelope because the caller of a query does not supply it;
        // 0.0 is the fallback.
        t.PesoFinal = Currency::FromDoubleBankers(LerNumeroJSONCIOT(envelope, "pesoFinal", 0.0));
    }
    // Pamcard events also need the trip and protocol of the earlier declaration, while a
    // declaration has none to look up. This call overwrites the unit set above with the one in the
    // declaration's data, so it must stay last.
    if (t.Canal == kCanalPamcard && t.Acao != TAcaoEnvioCIOT::aeDeclarar)
        ConferirContratoPamcardDeclarado(*s.Evidencia, t);
    return t;
}

const QString kOperadoraSemResposta =
    QStringLiteral("A operadora não respondeu à consulta. A tentativa continua reservada.");
const QString kEncerramentoCancelado =
    QStringLiteral("Conferência não concluída. A tentativa continua reservada.");

// Builds the outcome of a check made by the user. Codes and protocol stay unset, as no operator
// answer supplied them; a state other than rcConfirmado gets the "sem registro" text.
TRetornoCIOT Conferencia(TEstadoRetornoCIOT estado) {
    TRetornoCIOT r;
    r.Estado = estado;
    r.Mensagem =
        estado == TEstadoRetornoCIOT::rcConfirmado
            ? QStringLiteral("Evento registrado, conferido pelo usuário no portal da operadora.")
            : QStringLiteral(
                  "Tentativa encerrada sem registro na operadora, conferida pelo usuário.");
    return r;
}

// Estado keeps the default of TRetornoCIOT; just the message is set.
TRetornoCIOT Incerto(const QString& mensagem) {
    TRetornoCIOT r;
    r.Mensagem = mensagem;
    return r;
}

// The attempt's local receipt, when there is one, registered as its outcome.
bool RegistrarReciboLocalCIOT(const TDependenciasEnvioCIOT& s, const TTentativaCIOT& t,
                              TRetornoCIOT& r) {
    QString recibo;
    // False means that there is no receipt. One that does not match the attempt throws instead, so
    // callers never go on to a query past a contradictory receipt.
    if (!LerReciboLocalCIOT(*s.Evidencia, t, r, recibo))
        return false;
    // The receipt's own reference goes along as the evidence. The flag is false here and true
    // where a query's answer is registered.
    RegistrarResultadoCIOT(s, t, recibo, false, r);
    return true;
}

}  // namespace

bool LerReciboLocalCIOT(IEvidenciaCIOT& evidencia, const TTentativaCIOT& t, TRetornoCIOT& r,
                        QString& referenciaRecibo) {
    // Both outputs are cleared before the first return, so a false result never leaves values of
    // an earlier call behind.
    r = TRetornoCIOT();
    referenciaRecibo.clear();
    if (t.RefDados.isEmpty())
        return false;
    // Receipts are found by the reference of the attempt's data, which is why an attempt without
    // that reference cannot have one.
    const QString texto = evidencia.LerRecibo(t.RefDados, referenciaRecibo);
    if (texto.isEmpty())
        return false;
    bool ok = false;
    const QJsonObject o = ObjetoJSON(texto, ok);
    // Unlike the envelope check, "acao" has no default here: a receipt that does not name its
    // action is refused.
    if (!ok || LerTextoJSONCIOT(o, "acao") != NomeAcaoEnvioCIOT(t.Acao) ||
        LerTextoJSONCIOT(o, "referencia") != t.Referencia) {
        throw EConferenciaCIOTPendente(
            QStringLiteral("O recibo local não corresponde à tentativa reservada."));
    }
    // A missing state reads as 0 and is refused like any number other than 1 or 2. This keeps the
    // cast below from producing a state that the receipt does not prove.
    const int estado = LerInteiroJSONCIOT(o, "estado", 0);
    if (estado != 1 && estado != 2) {
        throw EConferenciaCIOTPendente(
            QStringLiteral("O recibo local não comprova o resultado do evento."));
    }
    r.Estado = static_cast<TEstadoRetornoCIOT>(estado);
    r.ReferenciaOperacao = LerTextoJSONCIOT(o, "referenciaOperacao");
    r.Codigo = LerTextoJSONCIOT(o, "codigo");
    r.Mensagem = LerTextoJSONCIOT(o, "mensagem");
    r.AvisoTransportador = LerTextoJSONCIOT(o, "avisoTransportador");
    r.CIOT = LerTextoJSONCIOT(o, "ciot");
    r.Verificador = LerTextoJSONCIOT(o, "verificador");
    r.Protocolo = LerTextoJSONCIOT(o, "protocolo");
    r.DataEvento = LerNumeroJSONCIOT(o, "data", 0.0);
    r.Evidencia = LerTextoJSONCIOT(o, "evidencia");
    // When a confirmed declaration's receipt has no separate notice, it is sought inside the
    // message. The message is replaced by the short text only if a notice was found; otherwise the
    // original stays. The stored receipt is not rewritten.
    if (r.AvisoTransportador.isEmpty() && t.Acao == TAcaoEnvioCIOT::aeDeclarar &&
        r.Estado == TEstadoRetornoCIOT::rcConfirmado) {
        r.AvisoTransportador = ExtrairAvisoTransportadorCIOT(r.Mensagem);
        if (!r.AvisoTransportador.isEmpty())
            r.Mensagem = QStringLiteral("Declaração confirmada pela ANTT.");
    }
    return true;
}

TRetornoCIOT GravarEDeclararCIOT(IGravacaoRascunhoCIOT& gravacao, const TDependenciasEnvioCIOT& s,
                                 const TRascunhoCIOT& rascunho,
                                 const TPermissaoDeclaracaoCIOT& permissao,
                                 const TDadosDeclaracaoCIOT& dados,
                                 const TConfirmarEnvioCIOT& confirmar,
                                 TRascunhoCIOTGravado& gravado,
                                 const std::function<TDateTime()>& agora) {
    // Cleared before the permission check, so that a refusal does not leave the id of an earlier
    // save with the caller.
    gravado = TRascunhoCIOTGravado();
    // The right to send is checked before saving: a user who may save but not send is refused here
    // without a draft being written.
    VerificarPermissaoEnvioCIOT(permissao.Usuario, permissao.PodeEnviar);
    gravado = GravarRascunhoCIOT(gravacao, rascunho, permissao.Usuario, permissao.PodeGravar);

    // The attempt is read back from the repository by the id and revision just saved, not built
    // from `rascunho`. A change made by someone else between the save and this load fails the
    // revision check.
    TTentativaCIOT t =
        CarregarTentativaCIOT(*s.Repositorio, gravado.Revisao, permissao.Usuario,
                              TAcaoEnvioCIOT::aeDeclarar, permissao.PodeEnviar, gravado.Id);
    // The complements were filled in for the channel on the screen; with another channel now
    // configured, the branches below would pick a set that the user never reviewed.
    if (t.Canal != dados.CanalExibido) {
        throw EArgumentException(QStringLiteral(
            "O canal da operação mudou. Atualize os canais e confira os dados da declaração."));
    }
    // The two Preparar functions repeat this test for their own channels; the ANTT branch relies
    // on this one.
    if (t.Ambiente != u"H") {
        throw EArgumentException(
            QStringLiteral("A declaração exige uma configuração ativa em homologação."));
    }
    QString nomeCanal;
    bool pagamentoConferido = false;
    if (t.Canal == kCanalEFrete) {
        PrepararDeclaracaoEFrete(t, dados.EFrete);
        nomeCanal = QStringLiteral("a eFrete");
        pagamentoConferido = dados.PagamentoEFreteConferido;
    } else if (t.Canal == kCanalPamcard) {
        PrepararDeclaracaoPamcard(t, dados.Pamcard);
        nomeCanal = QStringLiteral("a Pamcard");
        pagamentoConferido = dados.PagamentoPamcardConferido;
    } else if (t.Canal == kCanalANTT) {
        t.Complementos = dados.ANTT;
        t.Referencia = dados.ANTT.Identificador.trimmed();
        nomeCanal = QStringLiteral("a ANTT");
        pagamentoConferido = dados.ANTT.ConfirmouPagamento;
    } else {
        throw EArgumentException(
            QStringLiteral("O canal selecionado não está disponível para declaração."));
    }
    return ExecutarTentativaCIOT(
        s,
        [&] {
            // Runs inside the callback, so the payment is checked when ExecutarTentativaCIOT asks
            // for confirmation, and before the user sees the question.
            if (!pagamentoConferido) {
                throw EArgumentException(
                    QStringLiteral("Confirme os dados do pagamento antes de declarar."));
            }
            // Without a callback the answer is no, so a caller that forgets it cannot declare by
            // accident.
            return confirmar ? confirmar(nomeCanal) : false;
        },
        t, agora);
}

TRetornoCIOT EnviarEventoCIOT(const TDependenciasEnvioCIOT& s, int revisao,
                              const TPermissaoEventoCIOT& permissao, std::int64_t operacao,
                              TAcaoEnvioCIOT acao, const QString& motivo, Currency pesoFinal,
                              const std::function<TDateTime()>& agora) {
    if (acao == TAcaoEnvioCIOT::aeDeclarar)
        throw EArgumentException(QStringLiteral("Use a declaração para emitir um CIOT."));
    TTentativaCIOT t = CarregarTentativaCIOT(*s.Repositorio, revisao, permissao.Usuario, acao,
                                             permissao.PodeEnviar, operacao);
    if (!CasaPadraoCIOT(t.CIOT, QStringLiteral("^[0-9]{12}$")))
        throw EArgumentException(QStringLiteral("O evento exige um CIOT confirmado."));
    // Pamcard events are exempt because they are identified by the trip and protocol read back
    // below.
    if (t.Canal != kCanalPamcard && !CasaPadraoCIOT(t.Verificador, QStringLiteral("^[0-9]{4}$")))
        throw EArgumentException(QStringLiteral("O evento exige o verificador da ANTT."));
    // The limit applies to the trimmed text and counts UTF-16 units. A cancellation needs between
    // 1 and 500; a closing accepts an empty reason.
    const QString razao = motivo.trimmed();
    if (acao == TAcaoEnvioCIOT::aeCancelar && (razao.isEmpty() || razao.size() > 500)) {
        throw EArgumentException(
            QStringLiteral("Informe o motivo de cancelamento com até 500 caracteres."));
    }
    if (acao == TAcaoEnvioCIOT::aeEncerrar && ExigePesoFinalCIOT(t.Canal, t.Operacao.Modalidade)) {
        static const Currency kMaximo = *Currency::Parse(QStringLiteral("99999999,99"));
        // The rounding test rejects a third decimal instead of dropping it: 1234,567 rounds to
        // 1234,57, differs and is refused, while 1234,50 passes. Zero, negatives and 100000000
        // fail the range tests.
        if (pesoFinal <= Currency() || pesoFinal > kMaximo ||
            pesoFinal.RoundHalfEven(2) != pesoFinal) {
            throw EArgumentException(QStringLiteral(
                "Informe o peso final em kg, maior que zero e com até duas casas decimais."));
        }
    }
    // Twelve digits of CIOT plus four of verifier, as in 123456789012 and 3456 giving
    // 1234567890123456. A cancellation and a closing of one CIOT share this reference, so the
    // receipt and envelope checks compare the action as well.
    t.Referencia = t.CIOT + t.Verificador;
    t.Motivo = razao;
    t.PesoFinal = pesoFinal;
    // Done before execution so that a Pamcard event without a proven trip is refused while nothing
    // has been handed over for sending.
    if (t.Canal == kCanalPamcard)
        ConferirContratoPamcardDeclarado(*s.Evidencia, t);
    return ExecutarTentativaCIOT(s, {}, t, agora);
}

TRetornoCIOT ConsultarRetornoCIOT(const TDependenciasEnvioCIOT& s, std::int64_t operacao,
                                  int usuario, bool podeEnviar) {
    const TTentativaCIOT t = PrepararConsultaCIOT(s, operacao, usuario, podeEnviar);
    TRetornoCIOT r;
    // A receipt settles the attempt without asking the operator.
    if (RegistrarReciboLocalCIOT(s, t, r))
        return r;
    // A failed query says nothing about the original sending, so any exception becomes an
    // uncertain result and goes through the same registration below instead of reaching the
    // screen.
    try {
        r = s.Canal->Consultar(t);
    } catch (...) {
        r = Incerto(QStringLiteral(
            "A consulta foi inconclusiva. A tentativa original continua reservada."));
    }
    RegistrarResultadoCIOT(s, t, QString(), true, r);
    return r;
}

TRetornoCIOT EncerrarTentativaCIOT(const TDependenciasEnvioCIOT& s, std::int64_t operacao,
                                   int usuario, bool podeEnviar,
                                   const TDecidirEncerramentoCIOT& decidir) {
    VerificarPermissaoEnvioCIOT(usuario, podeEnviar);
    TTentativaCIOT t = s.Repositorio->BuscarPendente(operacao);
    t.Usuario = usuario;
    TRetornoCIOT r;
    // A missing callback counts as deCancelar, so nothing is released or confirmed without an
    // explicit answer.
    const auto decisao = [&](TPerguntaEncerramentoCIOT pergunta, const QString& mensagem) {
        return decidir ? decidir(pergunta, t, mensagem) : TDecisaoEncerramentoCIOT::deCancelar;
    };

    // Cancellations and closings of ANTT and e-Frete: no query covers them, so the local
    // receipt or the user's check of the operator's portal.
    if (t.Acao != TAcaoEnvioCIOT::aeDeclarar && t.Canal != kCanalPamcard) {
        if (RegistrarReciboLocalCIOT(s, t, r))
            return r;
        switch (decisao(TPerguntaEncerramentoCIOT::pePortal, QString())) {
            case TDecisaoEncerramentoCIOT::deRegistrado:
                r = Conferencia(TEstadoRetornoCIOT::rcConfirmado);
                break;
            case TDecisaoEncerramentoCIOT::deNaoRegistrado:
                r = Conferencia(TEstadoRetornoCIOT::rcRejeitado);
                break;
            // Returns before the registration below, leaving the reservation untouched.
            case TDecisaoEncerramentoCIOT::deCancelar:
                return Incerto(kEncerramentoCancelado);
        }
        s.Repositorio->RegistrarConferencia(t, r);
        return r;
    }

    // Declarations and Pamcard events: the operator's own query decides; only an answer that
    // proves nothing lets the user release the attempt.
    t = PrepararConsultaCIOT(s, operacao, usuario, podeEnviar);
    if (RegistrarReciboLocalCIOT(s, t, r))
        return r;
    // Unlike ConsultarRetornoCIOT, a failure here throws: without an answer from the operator, the
    // user must not even be asked about releasing the attempt.
    try {
        r = s.Canal->Consultar(t);
    } catch (...) {
        throw EConferenciaCIOTPendente(kOperadoraSemResposta);
    }
    // The check works on a copy, so `r` keeps the operator's answer as received, both for the
    // registration and for the message shown with the question.
    TRetornoCIOT conferido = r;
    ConferirRetornoCIOT(t, conferido, true);
    if (conferido.Estado == TEstadoRetornoCIOT::rcConfirmado) {
        RegistrarResultadoCIOT(s, t, QString(), true, r);
        return r;
    }
    // An answer without the operator's code (a gateway page, an unreadable reply) does not say
    // that nothing was found.
    if ((t.Canal == kCanalPamcard || t.Canal == kCanalANTT) && r.Codigo.trimmed().isEmpty())
        throw EConferenciaCIOTPendente(kOperadoraSemResposta);
    // Only deNaoRegistrado releases. deRegistrado is treated like a cancellation here, because the
    // user's word cannot confirm what the operator's query did not.
    if (decisao(TPerguntaEncerramentoCIOT::peLiberar, r.Mensagem) !=
        TDecisaoEncerramentoCIOT::deNaoRegistrado) {
        return Incerto(kEncerramentoCancelado);
    }
    // Replaces the query's answer with a fresh rejected outcome, so none of its fields are
    // recorded as if they proved the release.
    r = Conferencia(TEstadoRetornoCIOT::rcRejeitado);
    s.Repositorio->RegistrarConferencia(t, r);
    return r;
}

// Other modalities, TAC agregado among them, are not declarable, which also turns off the cancel
// and close actions that depend on this test.
bool ModalidadeDeclaravelCIOT(const QString& modalidade) {
    return modalidade == kModalidadeLotacaoCIOT || modalidade == kModalidadeFracionadaCIOT;
}

bool ANTTEmHomologacaoCIOT(const QString& canal, const QString& ambiente) {
    return canal == kCanalANTT && ambiente == u"H";
}

bool AcaoANTTDisponivel(TAcaoEnvioCIOT acao, const QString& canal, const QString& ambiente,
                        bool tentativaPendente, const QString& credencial, const QString& situacao,
                        const QString& modalidade) {
    // The situation required depends on the action, so one operation can allow closing and not
    // declaring. A credential made of blanks counts as missing.
    return ANTTEmHomologacaoCIOT(canal, ambiente) && ModalidadeDeclaravelCIOT(modalidade) &&
           !tentativaPendente && !credencial.trimmed().isEmpty() &&
           situacao == SituacaoExigidaCIOT(acao);
}

bool AcaoCIOTDisponivel(TAcaoEnvioCIOT acao, const QString& canal, const QString& ambiente,
                        bool tentativaPendente, const QString& credencial, const QString& situacao,
                        const QString& modalidade) {
    if (canal == kCanalANTT) {
        return AcaoANTTDisponivel(acao, canal, ambiente, tentativaPendente, credencial, situacao,
                                  modalidade);
    }
    // eFrete and Pamcard follow the same conditions as ANTT; an unknown channel enables nothing.
    return (canal == kCanalEFrete || canal == kCanalPamcard) && ambiente == u"H" &&
           ModalidadeDeclaravelCIOT(modalidade) && !tentativaPendente &&
           !credencial.trimmed().isEmpty() && situacao == SituacaoExigidaCIOT(acao);
}

// Lotação needs the weight on any channel, fracionada just on eFrete and Pamcard. An ANTT
// fracionada closing thus gives false, and EnviarEventoCIOT then passes the weight on without
// checking its range.
bool ExigePesoFinalCIOT(const QString& canal, const QString& modalidade) {
    if (modalidade == kModalidadeLotacaoCIOT)
        return true;
    return modalidade == kModalidadeFracionadaCIOT &&
           (canal == kCanalEFrete || canal == kCanalPamcard);
}

}  // namespace transport
