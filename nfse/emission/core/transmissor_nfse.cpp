/*
 * Drives the Fx component through the NFS-e work of the emission: sending, a test send,
 * cancelling, asking about a cancellation, preview and status. Each operation calls the component,
 * then reads the answer the component's web service keeps and copies it into a plain result struct
 * with formatted messages. Transmitir works on the note already loaded in the component, while the
 * calls that take an XML or run the test send clear that shared list first, so they discard
 * whatever was loaded. A returned NFS-e passes through ConferirNFSeRetornada before its number and
 * XML are handed on.
 */
#include "nfse/emission/core/transmissor_nfse.h"

#include <QDateTime>
#include <QRegularExpression>
#include <utility>

#include "nfse/library/component/core/danfse_base.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/component/core/requisicoes_nfse.h"
#include "nfse/library/national/core/nfser_padrao_nacional.h"
#include "platform/base/excecoes.h"

namespace nfse {

using library::TFxNFSeX;

namespace {

const char* const kSemComponente = "O componente Fx NFSe nao foi informado.";

// Turns the optional pointer into a reference, throwing on null, so the callers below can use the
// component without further checks.
TFxNFSeX& Exigir(TFxNFSeX* AFx) {
    if (!AFx)
        throw platform::base::EArgumentNilException(QString::fromUtf8(kSemComponente));
    return *AFx;
}

// Empty when the answer has no errors; Transmitir relies on that to know whether the "Erro(s):"
// title is still to be written.
QString Erros(const library::TNFSeWebserviceResponse& r) {
    return FormatarMensagensNFSe(r.Erros(), QStringLiteral("Erro(s):"));
}

QString Alertas(const library::TNFSeWebserviceResponse& r) {
    return FormatarMensagensNFSe(r.Alertas(), QStringLiteral("Alerta(s):"));
}

// The transport failed or its answer did not read: the layer reports that as its connection
// error, with no answer of the service behind it.
bool SemResposta(const library::TNFSeWebserviceResponse& r) {
    // Both the code and the start of the description must match, so an X999 with another text is
    // not taken for a lost connection. One such entry among several is enough.
    for (int i = 0; i < r.Erros().Count(); ++i)
        if (r.Erros().Items(i).Codigo.trimmed() == QLatin1String("X999") &&
            r.Erros().Items(i).Descricao.startsWith(QString::fromUtf8("Erro de Conexão")))
            return true;
    return false;
}

// The service answered that it holds no event of the kind asked for the note: no errors at all,
// or its single "event not found" error.
bool EventoNaoEncontrado(const library::TNFSeWebserviceResponse& r) {
    if (r.Erros().Count() == 0)
        return true;
    return r.Erros().Count() == 1 && r.Erros().Items(0).Codigo.trimmed() == QLatin1String("E2222");
}

// The service's rejections after which the same DPS can never be authorised.
bool RejeicaoFinal(const library::TNFSeEmiteResponse& r) {
    // A success, a link in the answer, or anything but exactly one error keeps the rejection from
    // being final: with two errors, even a listed code does not settle the fate of the DPS.
    if (r.Sucesso || !r.Link.trimmed().isEmpty() || r.Erros().Count() != 1)
        return false;
    const QString codigo = r.Erros().Items(0).Codigo.trimmed();
    for (const char* c : {"E0310", "E0451", "E0455", "E0655"})
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

// Captures the Id attribute of the first infDPS tag, or gives an empty string when there is none.
// The whitespace required before Id keeps an attribute whose name merely ends in Id from matching.
// For example, <infDPS a="1" Id="DPS35"> gives DPS35.
QString IdDoInfDPS(const QString& xml) {
    static const QRegularExpression id(QStringLiteral("<infDPS[^>]*\\sId=\"([^\"]*)\""));
    return id.match(xml).captured(1);
}

// The returned NFS-e counts as the authorisation of the DPS sent only as the fiscal core's
// external check says; empty when it does, else the check that failed. The provider files the
// NFS-e under the DPS it holds; one it could not read or file is named by its alerts.
QString ConferirNFSeRetornada(library::TNotaFiscal& nota, const library::TNFSeEmiteResponse& r) {
    // The answer keeps the NFS-e it read even when it filed it under no DPS of the list (else
    // the reply as it came).
    const QString recebida = nota.XmlNfse().isEmpty() ? r.XmlRetorno() : nota.XmlNfse();
    const QString enviado = IdDoInfDPS(nota.XmlRps);
    if (recebida.contains(QLatin1String("<infNFSe"))) {
        const QString recebido = IdDoInfDPS(recebida);
        // An empty sent identifier is refused on its own, since two missing identifiers would
        // otherwise compare equal and pass as the same DPS.
        if (enviado.isEmpty() || enviado != recebido)
            return QStringLiteral("A NFS-e retornada traz outra DPS (%1) que a enviada (%2).")
                .arg(recebido, enviado);
    }
    // Tested after the DPS comparison, so an answer that carries another DPS is reported as such
    // and not as a missing XML. Here the note received no NFS-e, and the alerts are appended as
    // the likely reasons.
    if (nota.XmlNfse().isEmpty()) {
        QString motivo = QStringLiteral("O servico nao devolveu o XML da NFS-e.");
        for (int i = 0; i < r.Alertas().Count(); ++i)
            motivo += QStringLiteral("\r\n  ") + r.Alertas().Items(i).Descricao.trimmed();
        return motivo;
    }
    if (!nota.VerificarAssinaturaExterna())
        return nota.ErroValidacao;
    return QString();
}

}  // namespace

// Writes the title and then a four-line block per item: code, message, correction and a dashed
// rule. An empty list gives an empty string without the title, so callers can test the text to
// know whether there was anything to report.
QString FormatarMensagensNFSe(const library::TNFSeEventoCollection& ALista,
                              const QString& ATitulo) {
    if (ALista.Count() == 0)
        return QString();
    QString texto = ATitulo + QStringLiteral("\r\n");
    for (int i = 0; i < ALista.Count(); ++i) {
        const library::TNFSeEventoCollectionItem& e = ALista.Items(i);
        texto += QStringLiteral("  Codigo: %1\r\n  Mensagem: %2\r\n  Correcao: %3\r\n  ---------")
                     .arg(e.Codigo, e.Descricao, e.Correcao.trimmed()) +
                 QStringLiteral("\r\n");
    }
    // Drops the line break after the last rule; text appended later, as in Transmitir, must bring
    // its own.
    return texto.trimmed();
}

// Throws on a null component before the object exists. Only the pointer is kept, so the component
// must outlive the transmitter.
TFxNFSeTransmissor::TFxNFSeTransmissor(TFxNFSeX* AFx) : FFx(&Exigir(AFx)) {}

// Sends the loaded DPS and copies the answer before looking at the note, so that a failure while
// reading the note still leaves the protocol, date and messages in the result.
TResultadoEmissaoNFSe TFxNFSeTransmissor::Transmitir(std::int32_t) {
    TResultadoEmissaoNFSe resultado;
    FFx->Emitir(QString(), library::TmodoEnvio::meUnitario, false);
    const library::TNFSeEmiteResponse& r = FFx->WebService().Emite();
    resultado.Sucesso = r.Sucesso;
    resultado.DataAutorizacao = r.Data;
    resultado.QuantidadeErros = r.Erros().Count();
    resultado.MensagensErros = Erros(r);
    resultado.MensagensAlertas = Alertas(r);
    resultado.Protocolo = r.Protocolo;
    resultado.RejeicaoDefinitiva = RejeicaoFinal(r);
    // Without a confirmed authorisation there is no NFS-e to read, and the result goes back with
    // the service's messages.
    if (!AutorizacaoConfirmada(resultado))
        return resultado;
    try {
        // From here on the service has reported an authorisation. A failure to read the note is
        // therefore thrown as EAutorizacaoNFSeNaoGravada carrying the result, so the caller does
        // not lose the fact that the service authorised it.
        if (FFx->NotasFiscais().Count() == 0)
            throw platform::base::EErro(
                QStringLiteral("O componente nao devolveu a NFS-e autorizada."));
        library::TNotaFiscal& nota = FFx->NotasFiscais().Items(0);
        // What the service returned is an authorisation only when its signatures hold.
        const QString falha = ConferirNFSeRetornada(nota, r);
        if (!falha.isEmpty()) {
            // The refusal comes from the local check and not from the service, so the DPS is not
            // marked as definitively rejected. With no earlier errors the count goes from 0 to 1
            // and the text starts with its own title.
            resultado.Sucesso = false;
            resultado.RejeicaoDefinitiva = false;
            resultado.QuantidadeErros += 1;
            resultado.MensagensErros =
                (resultado.MensagensErros.isEmpty() ? QStringLiteral("Erro(s):")
                                                    : resultado.MensagensErros) +
                QStringLiteral("\r\n  A NFS-e retornada nao foi aceita como autorizacao: ") +
                falha.trimmed();
            return resultado;
        }
        bool ok = false;
        // Text that is not a number, or that does not fit an int, leaves the number at 0 instead
        // of failing the emission.
        const int numero = nota.NFSe().infNFSe.nNFSe.trimmed().toInt(&ok);
        resultado.NumeroNFSe = ok ? numero : 0;
        resultado.VersaoAplicativo = nota.NFSe().infNFSe.verAplic;
        resultado.XMLNFSe = nota.XmlNfse();
    } catch (const EAutorizacaoNFSeNaoGravada&) {
        // Must come before the general handler, which would otherwise wrap the exception a second
        // time.
        throw;
    } catch (const std::exception& e) {
        throw EAutorizacaoNFSeNaoGravada(
            resultado, QStringLiteral("  O autorizador informou sucesso, mas os dados da NFS-e "
                                      "retornada\r\n  pelo Fx nao puderam ser lidos:\r\n\r\n  %1")
                           .arg(QString::fromUtf8(e.what())));
    }
    return resultado;
}

// Checks the service by a send in test mode with the list emptied first, so no loaded note takes
// part.
TResultadoVerificacaoNFSe TFxNFSeTransmissor::VerificarStatus(TFxNFSeX* AFx) {
    TFxNFSeX& fx = Exigir(AFx);
    fx.NotasFiscais().Clear();
    fx.Emitir(QStringLiteral("1"), library::TmodoEnvio::meTeste, false);
    const library::TNFSeEmiteResponse& r = fx.WebService().Emite();
    TResultadoVerificacaoNFSe v;
    v.Sucesso = r.Sucesso;
    v.Erros = Erros(r);
    v.Alertas = Alertas(r);
    return v;
}

namespace {

// Replaces the component's loaded notes with the one in the XML and takes the key from the
// identifier of the first. If nothing was loaded, an empty identifier is what gets passed on.
QString ChaveDoXml(TFxNFSeX& fx, const QString& AXML) {
    fx.NotasFiscais().Clear();
    fx.NotasFiscais().LoadFromString(AXML, true);
    const QString id =
        fx.NotasFiscais().Count() > 0 ? fx.NotasFiscais().Items(0).NFSe().infNFSe.ID : QString();
    return library::TNFSeR_PadraoNacional::ExtrairIdentificador(id);
}

// What an event answer says of a cancellation: success, date, protocol, its XML and messages.
TResultadoCancelamentoNFSe CancelamentoDaResposta(const library::TNFSeWebserviceResponse& r) {
    TResultadoCancelamentoNFSe c;
    // Cancellation answers are judged by SucessoCanc, not by the Sucesso that Transmitir and
    // VerificarStatus read.
    c.Sucesso = r.SucessoCanc;
    c.Data = r.Data;
    c.Protocolo = r.Protocolo;
    c.XMLRetorno = r.XmlRetorno();
    c.Erros = Erros(r);
    c.Alertas = Alertas(r);
    return c;
}

}  // namespace

TResultadoCancelamentoNFSe TFxNFSeTransmissor::Cancelar(TFxNFSeX* AFx, const QString& AXML,
                                                        const QString& AVersaoAplicativo,
                                                        std::int32_t AMotivo,
                                                        const QString& AJustificativa) {
    TFxNFSeX& fx = Exigir(AFx);
    const QString chave = ChaveDoXml(fx, AXML);
    library::TInfEvento evento;
    library::TpedRegEvento& p = evento.pedRegEvento();
    // The event goes to the environment the component is configured for, whatever the XML says.
    p.tpAmb = fx.Configuracoes().WebServices().AmbienteCodigo();
    p.verAplic = AVersaoAplicativo;
    p.dhEvento = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
    p.chNFSe = chave;
    // Fixed, so every cancellation request for a note carries the same sequence number.
    p.nPedRegEvento = 1;
    p.tpEvento = library::TtpEvento::teCancelamento;
    // The layout's reasons are 1, 2 and 9: a duplicate goes as "other".
    p.cMotivo = AMotivo == 3 ? 9 : AMotivo;
    p.xMotivo = AJustificativa.trimmed();
    fx.EnviarEvento(evento);
    const library::TNFSeEnviarEventoResponse& r = fx.WebService().EnviarEvento();
    TResultadoCancelamentoNFSe c = CancelamentoDaResposta(r);
    // Separates a request whose outcome is unknown from one the service refused; after the former,
    // ConsultarCancelamento can tell whether the event was registered.
    c.SemResposta = !c.Sucesso && SemResposta(r);
    return c;
}

TResultadoCancelamentoNFSe TFxNFSeTransmissor::ConsultarCancelamento(TFxNFSeX* AFx,
                                                                     const QString& AXML) {
    TFxNFSeX& fx = Exigir(AFx);
    const QString chave = ChaveDoXml(fx, AXML);
    fx.ConsultarEvento(chave, library::TtpEvento::teCancelamento);
    const library::TNFSeConsultarEventoResponse& r = fx.WebService().ConsultarEvento();
    TResultadoCancelamentoNFSe c = CancelamentoDaResposta(r);
    // Set only without success, so a registered cancellation is never reported as missing; other
    // errors leave both flags false.
    c.NaoRegistrado = !c.Sucesso && EventoNaoEncontrado(r);
    return c;
}

void TFxNFSeTransmissor::Visualizar(TFxNFSeX* AFx, const QString& AXML, bool ACancelada) {
    TFxNFSeX& fx = Exigir(AFx);
    fx.NotasFiscais().Clear();
    fx.NotasFiscais().LoadFromString(AXML, true);
    // The report is optional: without one the settings are skipped. They have to be in place
    // before Imprimir runs.
    if (library::TFxNFSeXDANFSeClass* d = fx.DANFSE()) {
        d->MostraPreview = true;
        d->Cancelada = ACancelada;
    }
    fx.NotasFiscais().Imprimir();
}

// Unlike the other operations, accepts a null component and does nothing.
void TFxNFSeTransmissor::Limpar(TFxNFSeX* AFx) {
    if (AFx)
        AFx->NotasFiscais().Clear();
}

TStatusComponenteNFSe TFxNFSeTransmissor::EstadoAtual(TFxNFSeX* AFx) {
    TFxNFSeX& fx = Exigir(AFx);
    TStatusComponenteNFSe s;
    // Anything other than production is shown as homologation.
    s.Ambiente = fx.Configuracoes().WebServices().Ambiente == dfe::TFxTipoAmbiente::taProducao
                     ? QStringLiteral("Ambiente de Producao")
                     : QStringLiteral("Ambiente de Homologacao");
    s.CodigoStatus = static_cast<std::int32_t>(fx.Status());
    using S = library::TStatusFxNFSe;
    // The text of each busy state the component names; any other is processing.
    static const std::pair<S, const char*> kMensagens[] = {
        {S::stNFSeRecepcao, "Enviando dados da NFSe..."},
        {S::stNFSeConsulta, "Consultando NFSe..."},
        {S::stNFSeCancelamento, "Enviando cancelamento de NFSe..."},
        {S::stNFSeEmail, "Enviando NFSe por e-mail..."},
    };
    // An idle component returns with no message; the texts below are for busy states.
    s.EmEspera = fx.Status() == S::stNFSeIdle;
    if (s.EmEspera)
        return s;
    for (const auto& [estado, mensagem] : kMensagens)
        if (fx.Status() == estado) {
            s.Mensagem = QString::fromUtf8(mensagem);
            return s;
        }
    // The code is put in the text to identify the state: an unlisted one with code 42 gives "[42]
    // Processando NFSe, aguarde...".
    s.Mensagem = QStringLiteral("[%1] Processando NFSe, aguarde...").arg(s.CodigoStatus);
    return s;
}

// Tells whether the component's current provider is set up for version 009.1.02 in the configured
// environment; without a provider the answer is no.
bool SuportaNT009v102(TFxNFSeX* AFx, const QString& AEnderecoProducaoV2) {
    TFxNFSeX& fx = Exigir(AFx);
    const auto provedor = fx.Provider();
    if (!provedor)
        return false;
    const library::TConfigWebServices& w = provedor->ConfigWebServices();
    const QLatin1String versao("009.1.02");
    // Outside production the version alone decides, and the address given is not consulted.
    if (fx.Configuracoes().WebServices().Ambiente != dfe::TFxTipoAmbiente::taProducao)
        return w.Homologacao().VersaoNT.trimmed() == versao;
    const QString endereco = AEnderecoProducaoV2.trimmed();
    // In production the version must match and the emission address must equal the one given,
    // ignoring case and outer spaces. A blank address gives false, even if the provider's own is
    // blank too.
    return w.Producao().VersaoNT.trimmed() == versao && !endereco.isEmpty() &&
           w.Producao().GerarNFSe.trimmed().compare(endereco, Qt::CaseInsensitive) == 0;
}

}  // namespace nfse
