/*
 * Runs one CIOT attempt from preparation to its registered outcome, and holds the code tables,
 * JSON texts and message rules the attempt needs. ExecutarTentativaCIOT fills the attempt as it
 * goes, and the order matters: nothing is transmitted before the envelope is stored and the
 * reservation is made. The reply then passes through RegistrarResultadoCIOT, which lets
 * ConferirRetornoCIOT lower an unproven outcome before anything is written. Both change the reply
 * in place, so the caller sees the checked state and not the one the channel claimed.
 */
#include "transport/ciot/envio/core/envio_ciot.h"

#include <QDateTime>
#include <QJsonValue>

#include "platform/base/excecoes.h"
#include "platform/fxutil/json.h"

namespace transport {

namespace {

using platform::fxutil::TEscapeJSON;
using platform::fxutil::TFxJSONObject;

// 26 characters, which together with the 474 in ComporMensagemRetornoCIOT make 500. Changing this
// text means changing that number, and stored messages with the old text would no longer be split.
const QString kSeparadorAviso = QStringLiteral("\r\nAviso ao transportador\r\n");
// The trailing space is part of the match, so the bare sentence with nothing after it yields no
// notice.
const QString kPrefixoAvisoANTT = QStringLiteral("Declaração confirmada pela ANTT. ");

TDateTime Agora() {
    return platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
}

}  // namespace

const dfe::TTabelaCodigos& TabelaAcaoEnvioCIOT() {
    static const dfe::TTabelaCodigos tabela({
        {static_cast<int>(TAcaoEnvioCIOT::aeDeclarar), "DECLARAR", "RASCUNHO"},
        {static_cast<int>(TAcaoEnvioCIOT::aeCancelar), "CANCELAR", "CONFIRMADO"},
        {static_cast<int>(TAcaoEnvioCIOT::aeEncerrar), "ENCERRAR", "CONFIRMADO"},
    });
    return tabela;
}

const dfe::TTabelaCodigos& TabelaEstadoRetornoCIOT() {
    static const dfe::TTabelaCodigos tabela({
        {static_cast<int>(TEstadoRetornoCIOT::rcIncerto), "0", "A_CONFERIR"},
        {static_cast<int>(TEstadoRetornoCIOT::rcConfirmado), "1", "CONFIRMADO"},
        {static_cast<int>(TEstadoRetornoCIOT::rcRejeitado), "2", "REJEITADO"},
    });
    return tabela;
}

QString NomeAcaoEnvioCIOT(TAcaoEnvioCIOT acao) {
    return TabelaAcaoEnvioCIOT().Codigo(static_cast<int>(acao));
}

QString SituacaoExigidaCIOT(TAcaoEnvioCIOT acao) {
    return TabelaAcaoEnvioCIOT().Texto(static_cast<int>(acao));
}

QString SituacaoConfirmadaCIOT(TAcaoEnvioCIOT acao) {
    switch (acao) {
        case TAcaoEnvioCIOT::aeDeclarar:
            return kSituacaoConfirmadoCIOT;
        case TAcaoEnvioCIOT::aeCancelar:
            return kSituacaoCanceladoCIOT;
        case TAcaoEnvioCIOT::aeEncerrar:
            return kSituacaoEncerradoCIOT;
    }
    // Reached only by a value outside the enumeration; a new action without its own case would get
    // an empty situation here.
    return {};
}

QString EstadoEventoCIOT(TEstadoRetornoCIOT estado) {
    return TabelaEstadoRetornoCIOT().Texto(static_cast<int>(estado));
}

TDependenciasEnvioCIOT TDependenciasEnvioCIOT::Criar(
    std::shared_ptr<IRepositorioEnvioCIOT> repositorio, std::shared_ptr<ICanalCIOT> canal,
    std::shared_ptr<IEvidenciaCIOT> evidencia) {
    return {std::move(repositorio), std::move(canal), std::move(evidencia)};
}

void VerificarPermissaoEnvioCIOT(int usuario, bool podeEnviar) {
    if (!podeEnviar || usuario < 1) {
        throw platform::base::EArgumentException(
            QStringLiteral("Sem permissão para enviar ou conferir eventos de CIOT."));
    }
}

QString GerarEnvelopeCIOT(const TTentativaCIOT& t, const QString& dadosEnviados) {
    TFxJSONObject o(TEscapeJSON::Ascii);
    o.AddPair(QStringLiteral("canal"), t.Canal)
        .AddPair(QStringLiteral("ambiente"), t.Ambiente)
        .AddPair(QStringLiteral("conta"), t.Conta)
        .AddPair(QStringLiteral("gerador"), t.Gerador)
        .AddPair(QStringLiteral("referencia"), t.Referencia);
    // Only these two channels add members of their own; an ANTT envelope goes from referencia
    // straight to acao.
    if (t.Canal == kCanalEFrete) {
        o.AddPair(QStringLiteral("matriz"), t.Matriz)
            .AddPair(QStringLiteral("integrador"), t.Integrador);
    } else if (t.Canal == kCanalPamcard) {
        o.AddPair(QStringLiteral("matriz"), t.Matriz)
            .AddPair(QStringLiteral("unidade"), t.ComplementosPamcard.Unidade);
    }
    o.AddPair(QStringLiteral("acao"), NomeAcaoEnvioCIOT(t.Acao));
    // The weight is written for a closing even when it is zero, and left out for other actions
    // even when the attempt carries one.
    if (t.Acao == TAcaoEnvioCIOT::aeEncerrar)
        o.AddPair(QStringLiteral("pesoFinal"), t.PesoFinal.ToDouble());
    o.AddPair(QStringLiteral("dados"), dadosEnviados);
    return o.ToJSON();
}

QString GerarReciboCIOT(const TTentativaCIOT& t, const TRetornoCIOT& r) {
    TFxJSONObject o(TEscapeJSON::Ascii);
    o.AddPair(QStringLiteral("acao"), NomeAcaoEnvioCIOT(t.Acao))
        .AddPair(QStringLiteral("referencia"), t.Referencia)
        .AddPair(QStringLiteral("referenciaOperacao"), r.ReferenciaOperacao)
        .AddPair(QStringLiteral("estado"), static_cast<int>(r.Estado))
        .AddPair(QStringLiteral("codigo"), r.Codigo)
        .AddPair(QStringLiteral("mensagem"), r.Mensagem)
        .AddPair(QStringLiteral("avisoTransportador"), r.AvisoTransportador)
        .AddPair(QStringLiteral("ciot"), r.CIOT)
        .AddPair(QStringLiteral("verificador"), r.Verificador)
        .AddPair(QStringLiteral("protocolo"), r.Protocolo)
        .AddPair(QStringLiteral("data"), static_cast<double>(r.DataEvento))
        .AddPair(QStringLiteral("evidencia"), r.Evidencia);
    return o.ToJSON();
}

// The proof depends on the action. A cancellation or closing must return CIOT plus verifier equal
// to the attempt's reference, for example "123456789012" + "1234". A declaration is matched by the
// operation reference on e-Frete and Pamcard, and by the CIOT itself otherwise.
void ConferirRetornoCIOT(const TTentativaCIOT& t, TRetornoCIOT& r, bool consulta) {
    const bool evento = t.Acao != TAcaoEnvioCIOT::aeDeclarar;
    QString prova = r.CIOT;
    if (evento)
        prova = r.CIOT + r.Verificador;
    else if (t.Canal == kCanalEFrete || t.Canal == kCanalPamcard)
        prova = r.ReferenciaOperacao;
    // Pamcard may omit the verifier if it gives a protocol; a verifier that is present must still
    // have four digits.
    const bool verificadorOk = (t.Canal == kCanalPamcard && r.Verificador.isEmpty())
                                   ? !r.Protocolo.isEmpty()
                                   : CasaPadraoCIOT(r.Verificador, QStringLiteral("[0-9]{4}"));
    if (r.Estado == TEstadoRetornoCIOT::rcConfirmado) {
        if (prova != t.Referencia || !CasaPadraoCIOT(r.CIOT, QStringLiteral("[0-9]{12}")) ||
            !verificadorOk || r.Evidencia.isEmpty() ||
            (evento && (r.DataEvento <= 0 || r.Protocolo.isEmpty()))) {
            r.Estado = TEstadoRetornoCIOT::rcIncerto;
            r.Mensagem = QStringLiteral("A resposta não comprovou o CIOT da tentativa original.");
        }
    } else if (r.Estado == TEstadoRetornoCIOT::rcRejeitado) {
        // A rejection found by a query does not settle the attempt, and one without evidence
        // cannot be shown later. Both become uncertain but keep the channel's message.
        if (consulta || r.Evidencia.isEmpty())
            r.Estado = TEstadoRetornoCIOT::rcIncerto;
    }
}

void RegistrarResultadoCIOT(const TDependenciasEnvioCIOT& s, const TTentativaCIOT& t,
                            const QString& referenciaRecibo, bool consulta, TRetornoCIOT& r) {
    ConferirRetornoCIOT(t, r, consulta);
    try {
        QString referencia = referenciaRecibo;
        // A reference passed in means the evidence is already stored, so nothing is written again.
        // With neither reference nor evidence the outcome is registered with an empty reference.
        if (referencia.isEmpty() && !r.Evidencia.isEmpty()) {
            // Tested after the check above, so a confirmation that was lowered to uncertain keeps
            // its raw evidence instead of producing a receipt.
            if (consulta || r.Estado == TEstadoRetornoCIOT::rcIncerto)
                referencia = s.Evidencia->Guardar(r.Evidencia);
            else
                referencia = s.Evidencia->GuardarRecibo(t.RefDados, GerarReciboCIOT(t, r));
        }
        s.Repositorio->RegistrarRetorno(t, r, consulta, referencia);
    } catch (...) {
        throw EConferenciaCIOTPendente(QStringLiteral(
            "O resultado não pôde ser gravado. Use Consultar retorno antes de repetir."));
    }
}

TRetornoCIOT ExecutarTentativaCIOT(const TDependenciasEnvioCIOT& s,
                                   const std::function<bool()>& confirmar, TTentativaCIOT& t,
                                   const std::function<TDateTime()>& agora) {
    // Set before Preparar because the channel receives the attempt and may need its moment and
    // year.
    t.TentadoEm = agora ? agora() : Agora();
    t.Ano = platform::base::TDateTimeToDate(t.TentadoEm).year();

    const std::shared_ptr<ITransmissaoCIOT> transmissao = s.Canal->Preparar(t);
    // A null transmission gives empty data and is refused below, so the pointer is valid when
    // Transmitir is called.
    const QString dados = transmissao ? transmissao->DadosEnviados() : QString();
    if (dados.trimmed().isEmpty()) {
        throw platform::base::EArgumentException(
            QStringLiteral("O canal não gerou dados para a tentativa de CIOT."));
    }
    // An empty function means no question is asked. A refusal here leaves no envelope and no
    // reservation behind.
    if (confirmar && !confirmar())
        throw EEnvioCIOTNaoConfirmado(QStringLiteral("Rascunho salvo. Envio não confirmado."));

    // Stored first, since the reservation records this reference. If Reservar throws, the envelope
    // remains but nothing has been sent.
    t.RefDados = s.Evidencia->Guardar(GerarEnvelopeCIOT(t, dados));
    t.Evento = s.Repositorio->Reservar(t, t.RefDados);

    TRetornoCIOT retorno;
    try {
        retorno = transmissao->Transmitir();
    } catch (...) {
        // Sent once and never repeated: whatever happened there, only the result query can
        // tell now.
        retorno = TRetornoCIOT();
        retorno.Mensagem =
            QStringLiteral("Não foi possível confirmar a transmissão. Use Consultar retorno.");
    }
    RegistrarResultadoCIOT(s, t, QString(), false, retorno);
    return retorno;
}

QString ComporMensagemRetornoCIOT(const TRetornoCIOT& r) {
    if (r.Estado == TEstadoRetornoCIOT::rcConfirmado && !r.AvisoTransportador.isEmpty()) {
        // The clamp matters: QString::left returns the whole string for a negative count. A notice
        // of 480 would give -6, and the full message would be kept instead of none of it.
        const qsizetype resto = std::max<qsizetype>(0, 474 - r.AvisoTransportador.size());
        return r.Mensagem.left(resto) + kSeparadorAviso + r.AvisoTransportador;
    }
    return r.Mensagem.left(500);
}

QString ExtrairAvisoTransportadorCIOT(const QString& mensagem) {
    // The first separator wins, so a notice that contains the separator text itself comes back
    // whole.
    const qsizetype pos = mensagem.indexOf(kSeparadorAviso);
    if (pos >= 0)
        return mensagem.mid(pos + kSeparadorAviso.size());
    if (mensagem.startsWith(kPrefixoAvisoANTT))
        return mensagem.mid(kPrefixoAvisoANTT.size()).trimmed();
    return {};
}

QString LerTextoJSONCIOT(const QJsonObject& o, const QString& nome, const QString& padrao) {
    const QJsonValue v = o.value(nome);
    return v.isString() ? v.toString() : padrao;
}

int LerInteiroJSONCIOT(const QJsonObject& o, const QString& nome, int padrao) {
    // QJsonValue::toInt also gives the default for a number with a fraction, such as 2.5.
    return o.value(nome).toInt(padrao);
}

double LerNumeroJSONCIOT(const QJsonObject& o, const QString& nome, double padrao) {
    return o.value(nome).toDouble(padrao);
}

}  // namespace transport
