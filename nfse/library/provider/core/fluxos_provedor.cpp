// The service flows of the provider base: prepare, sign, validate, send through a transport
// made for the call and read the reply, with the component's status, the stop at the first
// error and the handling of transport failures; and the signing hooks.

#include <QDate>
#include <QDateTime>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/dfe_util.h"
#include "nfse/library/component/core/erros_resposta.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/provider/core/fx_nfsex_provider.h"
#include "nfse/library/webservice/core/fx_nfsex_webservice.h"
#include "platform/base/erro.h"

namespace nfse::library {

using OperacaoTransporte = QString (TFxNFSeXWebservice::*)(const QString&, const QString&);

// Describes one send for Enviar: which method to create the transport for, which transport
// operation to call, and the options around that call. The three-argument constructor lets simple
// flows pass a braced list while the remaining options keep their defaults. A default-constructed
// Envio has a null operacao, so it must be filled, as Emite does through MetodoDoModo, before it
// reaches Enviar.
struct TFxNFSeXProvider::Envio {
    Envio() = default;
    Envio(TMetodo m, OperacaoTransporte o, const QString& p) : metodo(m), operacao(o), prefixo(p) {}
    TMetodo metodo = TMetodo::tmTodos;
    OperacaoTransporte operacao = nullptr;
    QString prefixo;
    // When false, Enviar does not call SetPrefixo at all and ignores prefixo. That differs from
    // passing an empty prefix, which would still be handed to the transport.
    bool definirPrefixo = true;
    // An empty path means SetPath is not called and the transport keeps the path it was created
    // with.
    QString path;
    bool ajustar = false;     // AjustarArquivoEnvio before sending
    bool copiarHtml = false;  // the transport's HTML reply into the response
    // Status shown while the transport is working. It replaces the status the flow set in Iniciar,
    // so a flow that wants to keep showing its own status has to put it here.
    TStatusFxNFSe statusEnvio = TStatusFxNFSe::stNFSeEnvioWebService;
};

namespace {

// Every way out of a flow ends with the component idle (an exception out of a hook too).
class OciosoAoSair {
public:
    // The guard must be a named local at the top of the flow. A temporary would be destroyed at
    // the end of its statement and set the component idle before any work was done.
    explicit OciosoAoSair(TFxNFSeX& c) : c_(c) {}
    ~OciosoAoSair() { c_.SetStatus(TStatusFxNFSe::stNFSeIdle); }
    OciosoAoSair(const OciosoAoSair&) = delete;
    OciosoAoSair& operator=(const OciosoAoSair&) = delete;

private:
    // Held by reference, so the component has to outlive the flow that created the guard.
    TFxNFSeX& c_;
};

// Resets the outcome of an earlier run but leaves the request fields alone, because the caller
// fills those in the same response object beforehand. Sucesso starts false, so a flow that returns
// early on an error needs no further assignment to report failure.
void Iniciar(TNFSeWebserviceResponse& r, TFxNFSeX& c, TStatusFxNFSe status) {
    r.Sucesso = false;
    r.Erros().Clear();
    r.Alertas().Clear();
    r.Resumos().Clear();
    c.SetStatus(status);
}

// Looks at Erros alone. Entries in Alertas do not stop a flow or turn Sucesso false.
bool TemErros(const TNFSeWebserviceResponse& r) {
    return r.Erros().Count() > 0;
}

// Copies what was exchanged from the transport into the response. It has to run while the
// transport is alive, since Enviar destroys it before the reply is read. The outgoing envelope is
// taken from EnvioMascarado, not from the ArquivoEnvio that was sent.
void CopiarRastro(TNFSeWebserviceResponse& r, const TFxNFSeXWebservice& t) {
    r.EnvelopeEnvio = t.EnvioMascarado();
    r.EnvelopeRetorno = t.Retorno();
    r.ReqUrl = t.URL();
    r.ReqMethod = t.Method();
    r.ReqHeaders = t.ReqHeaders();
}

// The method and transport operation of a send mode (meAutomatico: the unitary send).
void MetodoDoModo(TmodoEnvio modo, TMetodo& metodo, OperacaoTransporte& operacao) {
    switch (modo) {
        case TmodoEnvio::meLoteAssincrono:
            metodo = TMetodo::tmRecepcionar;
            operacao = &TFxNFSeXWebservice::Recepcionar;
            return;
        case TmodoEnvio::meLoteSincrono:
            metodo = TMetodo::tmRecepcionarSincrono;
            operacao = &TFxNFSeXWebservice::RecepcionarSincrono;
            return;
        case TmodoEnvio::meTeste:
            metodo = TMetodo::tmTeste;
            operacao = &TFxNFSeXWebservice::TesteEnvio;
            return;
        default:
            metodo = TMetodo::tmGerar;
            operacao = &TFxNFSeXWebservice::GerarNFSe;
            return;
    }
}

}  // namespace

// Common last stage of the flows that talk to the service. It creates a transport, calls the
// chosen operation, copies the reply and trace into R, and then runs tratarRetorno, but only if
// the call went through. An exception derived from std::exception during the transport stage
// becomes an X999 error in R. One thrown by AjustarArquivoEnvio or tratarRetorno is outside the
// try and reaches the caller. The callback runs before this method returns, so callers may capture
// R by reference.
void TFxNFSeXProvider::Enviar(TNFSeWebserviceResponse& R, const Envio& envio,
                              const std::function<void()>& tratarRetorno) {
    if (envio.ajustar)
        R.ArquivoEnvio = AjustarArquivoEnvio(R.ArquivoEnvio, envio.metodo);
    owner_->SetStatus(envio.statusEnvio);
    std::unique_ptr<TFxNFSeXWebservice> t;
    try {
        t = CriarServiceClient(envio.metodo);
        // A null transport is turned into an exception so that it follows the same path as a
        // connection failure and is reported as X999.
        if (!t)
            throw EFxNFSeException(QStringLiteral("Transporte não criado"));
        if (envio.definirPrefixo)
            t->SetPrefixo(envio.prefixo);
        if (!envio.path.isEmpty())
            t->SetPath(envio.path);
        // Calls the operation through the member pointer with the configured header and the
        // message as it stands after signing and adjustment. ArquivoRetorno is assigned only if
        // the call returns normally.
        R.ArquivoRetorno = ((*t).*(envio.operacao))(configMsgDados_.DadosCabecalho, R.ArquivoEnvio);
        R.Sucesso = true;
        CopiarRastro(R, *t);
        if (envio.copiarHtml)
            R.HtmlRetorno = t->HtmlRetorno();
    } catch (const std::exception& e) {
        // The transport may be missing here, when its creation failed or returned null. If it
        // exists, the trace is copied even on failure, so the caller can see which URL, headers
        // and envelope were involved.
        if (t)
            CopiarRastro(R, *t);
        AdicionarErro(R, "X999", QStringLiteral("Erro de Conexão: ") + MensagemDe(e));
        // Needed because Sucesso is already true if the exception came from copying the trace or
        // the HTML after the call. Without this line the reply would still be handled below.
        R.Sucesso = false;
    }
    // The transport is released before the reply is interpreted, so tratarRetorno can work only
    // from what has been copied into R.
    t.reset();
    if (R.Sucesso) {
        owner_->SetStatus(TStatusFxNFSe::stNFSeAguardaProcesso);
        tratarRetorno();
        // Up to here Sucesso meant that the transport call worked. Now it takes its final meaning:
        // the reply handler may have added errors reported by the service, and one is enough to
        // make it false.
        R.Sucesso = !TemErros(R);
    }
}

// ---- the sixteen operations ----

void TFxNFSeXProvider::GeraLote() {
    TNFSeEmiteResponse& R = Respostas().Gerar();
    const OciosoAoSair ocioso(*owner_);
    Iniciar(R, *owner_, TStatusFxNFSe::stNFSeRecepcao);
    // The resolved mode is written back into the response because later stages, AssinarEmitir
    // among them, read ModoEnvio from there.
    if (R.ModoEnvio == TmodoEnvio::meAutomatico)
        R.ModoEnvio = configGeral_.ModoEnvio;
    // The limit depends on the mode resolved just above. With NumMaxRpsGerar 1 and NumMaxRpsEnviar
    // 50, meUnitario gives 1 and the batch modes give 50.
    R.MaxRps = R.ModoEnvio == TmodoEnvio::meUnitario ? configGeral_.NumMaxRpsGerar
                                                     : configGeral_.NumMaxRpsEnviar;
    TMetodo metodo;
    OperacaoTransporte operacao;
    MetodoDoModo(R.ModoEnvio, metodo, operacao);
    PrepararEmitir(R);
    if (TemErros(R))
        return;
    AssinarEmitir(R);
    if (TemErros(R))
        return;
    ValidarSchema(R, metodo);
    if (TemErros(R))
        return;
    // NumeroLote 123 gives the file name 123-env-lot.xml.
    const QString nome = R.NumeroLote + QStringLiteral("-env-lot.xml");
    R.NomeArq = nome;
    // A failed write adds an error but does not return. NomeArq is still completed below, and the
    // last line turns the error into Sucesso false.
    if (!owner_->Gravar(nome, R.ArquivoEnvio, QString(), true))
        AdicionarErro(R, "X999", QStringLiteral("Erro ao gravar o lote: ") + nome);
    QString pasta = owner_->Configuracoes().Arquivos().PathSalvar();
    // Adds the separator only when PathSalvar lacks it, so that the folder and the name join with
    // a single slash.
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    R.NomeArq = pasta + nome;
    R.Sucesso = !TemErros(R);
}

// Sends RPS in the mode held by the response, or in the configured one when that is meAutomatico.
// The mode decides the RPS limit, the method validated, the transport operation and what gets
// signed, so it must be settled before PrepararEmitir runs.
void TFxNFSeXProvider::Emite() {
    TNFSeEmiteResponse& R = Respostas().Emite();
    const OciosoAoSair ocioso(*owner_);
    Iniciar(R, *owner_, TStatusFxNFSe::stNFSeRecepcao);
    if (R.ModoEnvio == TmodoEnvio::meAutomatico)
        R.ModoEnvio = configGeral_.ModoEnvio;
    R.MinRps = configGeral_.NumMinRpsEnviar;
    R.MaxRps = R.ModoEnvio == TmodoEnvio::meUnitario ? configGeral_.NumMaxRpsGerar
                                                     : configGeral_.NumMaxRpsEnviar;
    Envio envio;
    MetodoDoModo(R.ModoEnvio, envio.metodo, envio.operacao);
    envio.prefixo = R.NumeroLote;
    envio.ajustar = true;
    // The HTML reply is copied only for tmGerar, which MetodoDoModo picks for meUnitario and any
    // other mode outside the two batch modes and the test one.
    envio.copiarHtml = envio.metodo == TMetodo::tmGerar;
    PrepararEmitir(R);
    if (TemErros(R))
        return;
    AssinarEmitir(R);
    if (TemErros(R))
        return;
    ValidarSchema(R, envio.metodo);
    if (TemErros(R))
        return;
    Enviar(R, envio, [&] { TratarRetornoEmitir(R); });
}

// Opening stages shared by the simpler flows. It expands to plain statements in the calling
// method: its return leaves that method, and the guard it declares stays alive until the method
// ends, so it also covers the later Enviar. A reference named R must be in scope, and gancho is
// pasted onto Preparar and Assinar to form the hook names. Since metodoValidado is substituted as
// text, an argument such as R.Metodo is read after the prepare hook has run.
#define NFSE_FLUXO(Resposta, status, gancho, metodoValidado) \
    const OciosoAoSair ocioso(*owner_);                      \
    Iniciar(R, *owner_, status);                             \
    Preparar##gancho(R);                                     \
    if (TemErros(R))                                         \
        return;                                              \
    Assinar##gancho(R);                                      \
    if (TemErros(R))                                         \
        return;                                              \
    ValidarSchema(R, metodoValidado);                        \
    if (TemErros(R))                                         \
        return;

void TFxNFSeXProvider::ConsultaSituacao() {
    TNFSeConsultaSituacaoResponse& R = Respostas().ConsultaSituacao();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeConsultaSituacao, ConsultaSituacao,
               TMetodo::tmConsultarSituacao)
    Enviar(R, {TMetodo::tmConsultarSituacao, &TFxNFSeXWebservice::ConsultarSituacao, R.Protocolo},
           [&] { TratarRetornoConsultaSituacao(R); });
}

void TFxNFSeXProvider::ConsultaLoteRps() {
    TNFSeConsultaLoteRpsResponse& R = Respostas().ConsultaLoteRps();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeConsulta, ConsultaLoteRps, TMetodo::tmConsultarLote)
    Enviar(R, {TMetodo::tmConsultarLote, &TFxNFSeXWebservice::ConsultarLote, R.Protocolo},
           [&] { TratarRetornoConsultaLoteRps(R); });
}

// The prefix joins number and series without a separator, so number 12 and series A1 give 12A1.
void TFxNFSeXProvider::ConsultaNFSeporRps() {
    TNFSeConsultaNFSeporRpsResponse& R = Respostas().ConsultaNFSeporRps();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeConsulta, ConsultaNFSeporRps, TMetodo::tmConsultarNFSePorRps)
    Enviar(R,
           {TMetodo::tmConsultarNFSePorRps, &TFxNFSeXWebservice::ConsultarNFSePorRps,
            R.NumeroRps + R.SerieRps},
           [&] { TratarRetornoConsultaNFSeporRps(R); });
}

// The transport operation follows R.Metodo, which is read after the prepare hook. The prefix
// identifies the query by its period if both dates are set, otherwise by its note numbers, and
// ends with the page.
void TFxNFSeXProvider::ConsultaNFSe() {
    TNFSeConsultaNFSeResponse& R = Respostas().ConsultaNFSe();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeConsulta, ConsultaNFSe, R.Metodo)
    TInfConsultaNFSe& inf = R.InfConsultaNFSe();
    QString prefixo;
    // A date of zero counts as not given, and both are needed. The period 1 to 31 January 2024 at
    // page 1 gives 2024010120240131 followed by 000001.
    if (inf.DataInicial > 0 && inf.DataFinal > 0) {
        prefixo =
            platform::base::TDateTimeToDate(inf.DataInicial).toString(QStringLiteral("yyyyMMdd")) +
            platform::base::TDateTimeToDate(inf.DataFinal).toString(QStringLiteral("yyyyMMdd"));
    } else {
        // Pads a note number to 15 digits, so 10 becomes 000000000000010. Text that is empty or
        // not a whole number becomes fifteen zeros instead of stopping the query.
        const auto numero = [](const QString& s) {
            bool ok = false;
            const qint64 n = s.trimmed().toLongLong(&ok);
            return QStringLiteral("%1").arg(ok ? n : 0, 15, 10, QLatin1Char('0'));
        };
        prefixo = numero(inf.NumeroIniNFSe) + numero(inf.NumeroFinNFSe);
    }
    // The page is padded to six digits. This is a minimum width, so a longer number is kept whole.
    prefixo += QStringLiteral("%1").arg(inf.Pagina, 6, 10, QLatin1Char('0'));
    Envio envio{R.Metodo, &TFxNFSeXWebservice::ConsultarNFSe, prefixo};
    envio.copiarHtml = true;
    // Starts from the ConsultarNFSe operation set above and replaces it for the specialised
    // methods. Because inf is a reference into R, the tpConsulta written here is what
    // TratarRetornoConsultaNFSe finds. A new query method needs a case here as well as in
    // ElementoDoMetodo and SchemaDoMetodo.
    switch (R.Metodo) {
        case TMetodo::tmConsultarNFSePorFaixa:
            inf.tpConsulta = TtpConsulta::tcPorFaixa;
            envio.operacao = &TFxNFSeXWebservice::ConsultarNFSePorFaixa;
            break;
        case TMetodo::tmConsultarNFSeServicoPrestado:
            inf.tpConsulta = TtpConsulta::tcServicoPrestado;
            envio.operacao = &TFxNFSeXWebservice::ConsultarNFSeServicoPrestado;
            break;
        case TMetodo::tmConsultarNFSeServicoTomado:
            inf.tpConsulta = TtpConsulta::tcServicoTomado;
            envio.operacao = &TFxNFSeXWebservice::ConsultarNFSeServicoTomado;
            break;
        case TMetodo::tmConsultarNFSePorChave:
            inf.tpConsulta = TtpConsulta::tcPorChave;
            envio.operacao = &TFxNFSeXWebservice::ConsultarNFSePorChave;
            break;
        default:
            inf.tpConsulta = TtpConsulta::tcPorNumero;
            break;
    }
    Enviar(R, envio, [&] { TratarRetornoConsultaNFSe(R); });
}

void TFxNFSeXProvider::ConsultaLinkNFSe() {
    TNFSeConsultaLinkNFSeResponse& R = Respostas().ConsultaLinkNFSe();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeConsulta, ConsultaLinkNFSe, R.Metodo)
    Envio envio{R.Metodo, &TFxNFSeXWebservice::ConsultarLinkNFSe, R.Protocolo};
    // Keeps the query status during the transport call instead of the general sending status that
    // Envio uses by default.
    envio.statusEnvio = TStatusFxNFSe::stNFSeConsulta;
    Enviar(R, envio, [&] { TratarRetornoConsultaLinkNFSe(R); });
}

void TFxNFSeXProvider::CancelaNFSe() {
    TNFSeCancelaNFSeResponse& R = Respostas().CancelaNFSe();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeCancelamento, CancelaNFSe, TMetodo::tmCancelarNFSe)
    const TInfCancelamento& inf = R.InfCancelamento();
    // The prefix is the note number, or the access key when the cancellation was requested without
    // a number.
    Enviar(R,
           {TMetodo::tmCancelarNFSe, &TFxNFSeXWebservice::Cancelar,
            inf.NumeroNFSe.isEmpty() ? inf.ChaveNFSe : inf.NumeroNFSe},
           [&] { TratarRetornoCancelaNFSe(R); });
}

// Does not use the common macro because a signed cancellation request has to be produced between
// Iniciar and the prepare hook. That request is built first, stored in R.PedCanc, and then the
// substitution itself goes through prepare, sign, validate and send.
void TFxNFSeXProvider::SubstituiNFSe() {
    TNFSeSubstituiNFSeResponse& R = Respostas().SubstituiNFSe();
    const OciosoAoSair ocioso(*owner_);
    Iniciar(R, *owner_, TStatusFxNFSe::stNFSeSubstituicao);
    {
        // A local response carries the cancellation through its own hooks, leaving the component's
        // CancelaNFSe response untouched. Nothing is sent from it; only its XML or its errors are
        // used.
        TNFSeCancelaNFSeResponse C;
        CopiarDadosSubstituicao(R.InfCancelamento(), C.InfCancelamento());
        PrepararCancelaNFSe(C);
        if (!TemErros(C))
            AssinarCancelaNFSe(C);
        if (TemErros(C)) {
            // The flow stops here, and since C is about to be destroyed its errors are copied to
            // R, where the caller looks. Only the code and description are carried over.
            for (int i = 0; i < C.Erros().Count(); ++i) {
                TNFSeEventoCollectionItem& e = R.Erros().New();
                e.Codigo = C.Erros().Items(i).Codigo;
                e.Descricao = C.Erros().Items(i).Descricao;
            }
            return;
        }
        // Must happen before PrepararSubstituiNFSe, so that the cancellation is available to that
        // hook, and after signing, so that the extracted part comes from the signed text.
        R.PedCanc = SepararDados(C.ArquivoEnvio, QStringLiteral("CancelarNfseEnvio"), false, true);
    }
    PrepararSubstituiNFSe(R);
    if (TemErros(R))
        return;
    AssinarSubstituiNFSe(R);
    if (TemErros(R))
        return;
    ValidarSchema(R, TMetodo::tmSubstituirNFSe);
    if (TemErros(R))
        return;
    Enviar(R,
           {TMetodo::tmSubstituirNFSe, &TFxNFSeXWebservice::SubstituirNFSe,
            R.InfCancelamento().NumeroNFSe},
           [&] { TratarRetornoSubstituiNFSe(R); });
}

void TFxNFSeXProvider::GerarToken() {
    TNFSeGerarTokenResponse& R = Respostas().GerarToken();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeGerarToken, GerarToken, TMetodo::tmGerarToken)
    Envio envio{TMetodo::tmGerarToken, &TFxNFSeXWebservice::GerarToken, QString()};
    // The token request has no identifying number in this flow, so the transport's own prefix is
    // left as it is.
    envio.definirPrefixo = false;
    Enviar(R, envio, [&] { TratarRetornoGerarToken(R); });
}

void TFxNFSeXProvider::EnviarEvento() {
    TNFSeEnviarEventoResponse& R = Respostas().EnviarEvento();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeGerarToken, EnviarEvento, TMetodo::tmEnviarEvento)
    const TEmitenteConfNFSe& emitente = owner_->Configuracoes().Geral().Emitente;
    Envio envio{TMetodo::tmEnviarEvento, &TFxNFSeXWebservice::EnviarEvento,
                R.InfEvento().pedRegEvento().ID};
    // The destination folder comes from the file settings, using the issuer's CNPJ and state
    // registration. A null QDateTime is passed, so no event date is supplied for choosing the
    // path.
    envio.path = owner_->Configuracoes().Arquivos().GetPathEvento(
        QDateTime(), emitente.CNPJ, emitente.DadosEmitente.InscricaoEstadual);
    envio.ajustar = true;
    Enviar(R, envio, [&] { TratarRetornoEnviarEvento(R); });
}

void TFxNFSeXProvider::ConsultarEvento() {
    TNFSeConsultarEventoResponse& R = Respostas().ConsultarEvento();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeConsultarEvento, ConsultarEvento, TMetodo::tmConsultarEvento)
    Enviar(R, {TMetodo::tmConsultarEvento, &TFxNFSeXWebservice::ConsultarEvento, R.ChaveNFSe},
           [&] { TratarRetornoConsultarEvento(R); });
}

void TFxNFSeXProvider::ConsultarDFe() {
    TNFSeConsultarDFeResponse& R = Respostas().ConsultarDFe();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeConsultarDFe, ConsultarDFe, TMetodo::tmConsultarDFe)
    Enviar(R, {TMetodo::tmConsultarDFe, &TFxNFSeXWebservice::ConsultarDFe, R.ChaveNFSe},
           [&] { TratarRetornoConsultarDFe(R); });
}

// The prefix is the municipality code, a hyphen and the parameter name, so code 1234567 gives
// 1234567- followed by the text from ParamMunicToStr.
void TFxNFSeXProvider::ConsultarParam() {
    TNFSeConsultarParamResponse& R = Respostas().ConsultarParam();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeConsultarParam, ConsultarParam, TMetodo::tmConsultarParam)
    Enviar(
        R,
        {TMetodo::tmConsultarParam, &TFxNFSeXWebservice::ConsultarParam,
         QString::number(R.CodigoMunicipio) + QLatin1Char('-') + ParamMunicToStr(R.tpParamMunic)},
        [&] { TratarRetornoConsultarParam(R); });
}

void TFxNFSeXProvider::ConsultarSeqRps() {
    TNFSeConsultarSeqRpsResponse& R = Respostas().ConsultarSeqRps();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSeConsultarSeqRps, ConsultarSeqRps, TMetodo::tmConsultarSeqRps)
    Envio envio{TMetodo::tmConsultarSeqRps, &TFxNFSeXWebservice::ConsultarSeqRps, QString()};
    // There is no protocol, number or key to name this query by, so SetPrefixo is skipped, as in
    // GerarToken and ObterDANFSE.
    envio.definirPrefixo = false;
    Enviar(R, envio, [&] { TratarRetornoConsultarSeqRps(R); });
}

void TFxNFSeXProvider::ObterDANFSE() {
    TNFSeObterDANFSEResponse& R = Respostas().ObterDANFSE();
    NFSE_FLUXO(R, TStatusFxNFSe::stNFSEObterDANFSE, ObterDANFSE, TMetodo::tmObterDANFSE)
    Envio envio{TMetodo::tmObterDANFSE, &TFxNFSeXWebservice::ObterDANFSE, QString()};
    envio.definirPrefixo = false;
    Enviar(R, envio, [&] { TratarRetornoObterDANFSE(R); });
}

#undef NFSE_FLUXO

// ---- schema, namespace and batch helpers ----

namespace {

// Finds the message element configured for a method and returns a reference into the
// configuration, without copying. Methods not listed, tmTeste among them, set achado to false and
// get XmlRps just to have something to return, so the caller must test achado before using the
// result.
const TDocElement& ElementoDoMetodo(const TConfigMsgDados& m, TMetodo metodo, bool& achado) {
    achado = true;
    switch (metodo) {
        case TMetodo::tmRecepcionar:
            return m.LoteRps;
        case TMetodo::tmRecepcionarSincrono:
            return m.LoteRpsSincrono;
        case TMetodo::tmGerar:
            return m.GerarNFSe;
        case TMetodo::tmConsultarSituacao:
            return m.ConsultarSituacao;
        case TMetodo::tmConsultarLote:
            return m.ConsultarLote;
        case TMetodo::tmConsultarNFSePorRps:
            return m.ConsultarNFSeRps;
        case TMetodo::tmConsultarNFSe:
            return m.ConsultarNFSe;
        case TMetodo::tmConsultarNFSePorFaixa:
            return m.ConsultarNFSePorFaixa;
        case TMetodo::tmConsultarNFSeServicoPrestado:
            return m.ConsultarNFSeServicoPrestado;
        case TMetodo::tmConsultarNFSeServicoTomado:
            return m.ConsultarNFSeServicoTomado;
        case TMetodo::tmCancelarNFSe:
            return m.CancelarNFSe;
        case TMetodo::tmSubstituirNFSe:
            return m.SubstituirNFSe;
        case TMetodo::tmAbrirSessao:
            return m.AbrirSessao;
        case TMetodo::tmFecharSessao:
            return m.FecharSessao;
        case TMetodo::tmGerarToken:
            return m.GerarToken;
        case TMetodo::tmEnviarEvento:
            return m.EnviarEvento;
        case TMetodo::tmConsultarEvento:
            return m.ConsultarEvento;
        case TMetodo::tmConsultarDFe:
            return m.ConsultarDFe;
        case TMetodo::tmConsultarParam:
            return m.ConsultarParam;
        case TMetodo::tmConsultarSeqRps:
            return m.ConsultarSeqRps;
        case TMetodo::tmConsultarLinkNFSe:
            return m.ConsultarLinkNFSe;
        case TMetodo::tmConsultarNFSePorChave:
            return m.ConsultarNFSePorChave;
        case TMetodo::tmObterDANFSE:
            return m.ObterDANFSE;
        default:
            achado = false;
            return m.XmlRps;
    }
}

// Companion of ElementoDoMetodo for schema file names. The fallback differs: a method without a
// case, such as tmTeste, gets the Teste schema, with no sign to the caller that it was not listed.
const QString& SchemaDoMetodo(const TConfigSchemas& s, TMetodo metodo) {
    switch (metodo) {
        case TMetodo::tmRecepcionar:
            return s.Recepcionar;
        case TMetodo::tmConsultarSituacao:
            return s.ConsultarSituacao;
        case TMetodo::tmConsultarLote:
            return s.ConsultarLote;
        case TMetodo::tmConsultarNFSePorRps:
            return s.ConsultarNFSeRps;
        case TMetodo::tmConsultarNFSe:
            return s.ConsultarNFSe;
        case TMetodo::tmConsultarNFSePorFaixa:
            return s.ConsultarNFSePorFaixa;
        case TMetodo::tmConsultarNFSeServicoPrestado:
            return s.ConsultarNFSeServicoPrestado;
        case TMetodo::tmConsultarNFSeServicoTomado:
            return s.ConsultarNFSeServicoTomado;
        case TMetodo::tmCancelarNFSe:
            return s.CancelarNFSe;
        case TMetodo::tmGerar:
            return s.GerarNFSe;
        case TMetodo::tmRecepcionarSincrono:
            return s.RecepcionarSincrono;
        case TMetodo::tmSubstituirNFSe:
            return s.SubstituirNFSe;
        case TMetodo::tmAbrirSessao:
            return s.AbrirSessao;
        case TMetodo::tmFecharSessao:
            return s.FecharSessao;
        case TMetodo::tmGerarToken:
            return s.GerarToken;
        case TMetodo::tmEnviarEvento:
            return s.EnviarEvento;
        case TMetodo::tmConsultarEvento:
            return s.ConsultarEvento;
        case TMetodo::tmConsultarDFe:
            return s.ConsultarDFe;
        case TMetodo::tmConsultarParam:
            return s.ConsultarParam;
        case TMetodo::tmConsultarSeqRps:
            return s.ConsultarSeqRps;
        case TMetodo::tmConsultarLinkNFSe:
            return s.ConsultarLinkNFSe;
        case TMetodo::tmConsultarNFSePorChave:
            return s.ConsultarNFSePorChave;
        case TMetodo::tmObterDANFSE:
            return s.ObterDANFSE;
        default:
            return s.Teste;
    }
}

}  // namespace

// Writes to the component's shared SSL object, so the value stays until the next call. Methods
// without an element of their own, such as tmTeste, use the provider's default namespace.
void TFxNFSeXProvider::SetNameSpaceURI(TMetodo aMetodo) {
    bool achado = false;
    const TDocElement& e = ElementoDoMetodo(configMsgDados_, aMetodo, achado);
    owner_->SSL().NameSpaceURI = achado ? e.xmlns : defaultNameSpaceURI_;
}

// Reports problems as errors in Response, which the flows test right after the call. With Validar
// off it returns at once, so neither the namespace is set nor the schema name examined.
void TFxNFSeXProvider::ValidarSchema(TNFSeWebserviceResponse& Response, TMetodo aMetodo) {
    if (!configSchemas_.Validar)
        return;
    SetNameSpaceURI(aMetodo);
    const QString schema = SchemaDoMetodo(configSchemas_, aMetodo);
    // Three asterisks in place of a schema name mark a service the provider does not offer. The
    // X001 error stops the flow before the transport is created.
    if (schema == QLatin1String("***")) {
        AdicionarErro(Response, "X001", QStringLiteral("Serviço não implementado pelo Provedor."));
        return;
    }
    QString caminho;
    // With MontarPathSchema the folder comes from GetSchemaPath and gets a slash if it lacks one.
    // In the other branch the name is appended directly, so PathSchemas has to bring its own
    // separator.
    if (owner_->Configuracoes().Geral().MontarPathSchema) {
        caminho = GetSchemaPath();
        if (!caminho.endsWith(QLatin1Char('/')))
            caminho += QLatin1Char('/');
        caminho += schema;
    } else {
        caminho = owner_->Configuracoes().Arquivos().PathSchemas() + schema;
    }
    QString erro;
    owner_->SSL().Validar(Response.ArquivoEnvio, caminho, erro);
    // The verdict is taken from the text left in erro: empty means the XML was accepted.
    if (!erro.isEmpty())
        AdicionarErro(Response, "X800", QStringLiteral("Erro de Validação: ") + erro);
}

// Default hook, which leaves the message unchanged. Enviar calls it only for flows that set
// ajustar, after signing and schema validation, so a change made at this point is covered by
// neither.
QString TFxNFSeXProvider::AjustarArquivoEnvio(const QString& aXml, TMetodo) {
    return aXml;
}

// Replaces everything up to the first closing angle bracket with a bare Rps tag, dropping its
// attributes. With PrefixoTS ts, a start tag ts:Rps carrying a namespace becomes plain ts:Rps. The
// unprefixed form is used if the text already contains a bare Rps tag or no prefix is configured.
// Without any bracket, indexOf gives -1 and the whole text is kept after the new tag.
QString TFxNFSeXProvider::PrepararRpsParaLote(const QString& aXml) {
    const qsizetype a = aXml.indexOf(QLatin1Char('>'));
    const QString resto = aXml.mid(a + 1);
    if (aXml.contains(QLatin1String("<Rps>")) || configMsgDados_.PrefixoTS.isEmpty())
        return QStringLiteral("<Rps>") + resto;
    return QLatin1Char('<') + configMsgDados_.PrefixoTS + QStringLiteral(":Rps>") + resto;
}

// ---- signing ----

QString TFxNFSeXProvider::DefinirIDSignature(const QString& aXml, const QString& aElemento,
                                             const QString& aIdAttr) {
    // Without a configured value the signature gets no Id attribute, and the empty result tells
    // the signer so.
    if (configAssinar_.IdSignatureValue.isEmpty())
        return QString();
    const QString atributo = aIdAttr.isEmpty() ? QStringLiteral("Id") : aIdAttr;
    // The leading space lets the text be placed directly after a tag name. With IdSignatureValue
    // Ass_ and an extracted URI of L1, the attribute value is Ass_L1.
    return QStringLiteral(" Id=\"") + configAssinar_.IdSignatureValue +
           dfe::util::ExtrairURI(aXml, aElemento, atributo) + QLatin1Char('"');
}

// Signs ArquivoEnvio in place. A failure, including one while building the signature Id, becomes
// an X801 error, and the message keeps its unsigned text because the assignment happens only after
// signing returns. Callers do not get an exception; the flows notice through TemErros.
void TFxNFSeXProvider::Assinar(TNFSeWebserviceResponse& Response, const QString& docElement,
                               const QString& infElement, const QString& elementoId) {
    const QString idAttr =
        configAssinar_.IncluirURI ? configGeral_.Identificador : QStringLiteral("ID");
    try {
        const QString sig = DefinirIDSignature(Response.ArquivoEnvio, elementoId, idAttr);
        Response.ArquivoEnvio = owner_->SSL().Assinar(Response.ArquivoEnvio, docElement, infElement,
                                                      QString(), QString(), QString(), idAttr, sig);
    } catch (const std::exception& e) {
        AdicionarErro(Response, "X801", QStringLiteral("Erro ao Assinar: ") + MensagemDe(e));
    }
}

// Shared by the signing hooks other than AssinarEmitir. The document element receives the
// configured prefix, so Prefixo ns turns Pedido into ns:Pedido, while the signed element is passed
// as configured and the Id lookup uses the unprefixed name.
void TFxNFSeXProvider::AssinarMensagem(TNFSeWebserviceResponse& Response, bool assinar,
                                       const TDocElement& elemento) {
    if (!assinar)
        return;
    const QString p =
        configMsgDados_.Prefixo.isEmpty() ? QString() : configMsgDados_.Prefixo + QLatin1Char(':');
    Assinar(Response, p + elemento.DocElemento, elemento.InfElemento, elemento.DocElemento);
}

// Two conditions must hold before anything is signed: the provider offers the send mode, and
// signing is switched on for that kind of message. If either fails it returns without an error,
// and the flow goes on to validation with the message unsigned.
void TFxNFSeXProvider::AssinarEmitir(TNFSeEmiteResponse& Response) {
    const TFxNFSeXServicosDispobilizados& s = configGeral_.ServicosDisponibilizados();
    const TmodoEnvio modo = Response.ModoEnvio;
    if ((modo == TmodoEnvio::meTeste && !s.TestarEnvio) ||
        (modo == TmodoEnvio::meLoteSincrono && !s.EnviarLoteSincrono) ||
        (modo == TmodoEnvio::meLoteAssincrono && !s.EnviarLoteAssincrono) ||
        (modo == TmodoEnvio::meUnitario && !s.EnviarUnitario))
        return;
    // One flag covers both batch modes and the test mode; the unitary send has a flag of its own.
    const bool lote = modo == TmodoEnvio::meLoteAssincrono || modo == TmodoEnvio::meLoteSincrono ||
                      modo == TmodoEnvio::meTeste;
    if (!(lote ? configAssinar_.LoteRps : configAssinar_.LoteGerarNFSe))
        return;
    const TConfigMsgDados& m = configMsgDados_;
    const QString p = m.Prefixo.isEmpty() ? QString() : m.Prefixo + QLatin1Char(':');
    const QString pt = m.PrefixoTS.isEmpty() ? QString() : m.PrefixoTS + QLatin1Char(':');
    // The branches differ in how the signed element is named: bare for the asynchronous and test
    // modes, with the message prefix for the synchronous batch, and with the type prefix from
    // PrefixoTS for the unitary send. Merging them would change which element name the signer
    // receives.
    if (modo == TmodoEnvio::meLoteAssincrono || modo == TmodoEnvio::meTeste)
        Assinar(Response, p + m.LoteRps.DocElemento, m.LoteRps.InfElemento, m.LoteRps.DocElemento);
    else if (modo == TmodoEnvio::meLoteSincrono)
        Assinar(Response, p + m.LoteRpsSincrono.DocElemento, p + m.LoteRpsSincrono.InfElemento,
                m.LoteRpsSincrono.DocElemento);
    else
        Assinar(Response, p + m.GerarNFSe.DocElemento, pt + m.GerarNFSe.InfElemento,
                m.GerarNFSe.DocElemento);
}

// Defines one signing hook that pairs a switch in the signing settings with an element in the
// message settings. The generated names have to match those NFSE_FLUXO pastes together, so Nome
// follows the flow, for example ConsultaSituacao, while the settings use ConsultarSituacao.
#define NFSE_ASSINAR(Nome, Resposta, flag, elemento)                              \
    void TFxNFSeXProvider::Assinar##Nome(Resposta& Response) {                    \
        AssinarMensagem(Response, configAssinar_.flag, configMsgDados_.elemento); \
    }

NFSE_ASSINAR(ConsultaSituacao, TNFSeConsultaSituacaoResponse, ConsultarSituacao, ConsultarSituacao)
NFSE_ASSINAR(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse, ConsultarLote, ConsultarLote)
NFSE_ASSINAR(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse, ConsultarNFSeRps,
             ConsultarNFSeRps)
NFSE_ASSINAR(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse, ConsultarLinkNFSe, ConsultarLinkNFSe)
NFSE_ASSINAR(CancelaNFSe, TNFSeCancelaNFSeResponse, CancelarNFSe, CancelarNFSe)
NFSE_ASSINAR(SubstituiNFSe, TNFSeSubstituiNFSeResponse, SubstituirNFSe, SubstituirNFSe)
NFSE_ASSINAR(GerarToken, TNFSeGerarTokenResponse, GerarToken, GerarToken)
NFSE_ASSINAR(EnviarEvento, TNFSeEnviarEventoResponse, EnviarEvento, EnviarEvento)
NFSE_ASSINAR(ConsultarEvento, TNFSeConsultarEventoResponse, ConsultarEvento, ConsultarEvento)
NFSE_ASSINAR(ConsultarDFe, TNFSeConsultarDFeResponse, ConsultarDFe, ConsultarDFe)
NFSE_ASSINAR(ConsultarParam, TNFSeConsultarParamResponse, ConsultarParam, ConsultarParam)
NFSE_ASSINAR(ConsultarSeqRps, TNFSeConsultarSeqRpsResponse, ConsultarSeqRps, ConsultarSeqRps)
NFSE_ASSINAR(ObterDANFSE, TNFSeObterDANFSEResponse, ObterDANFSE, ObterDANFSE)

#undef NFSE_ASSINAR

void TFxNFSeXProvider::AssinarConsultaNFSe(TNFSeConsultaNFSeResponse& Response) {
    // Written by hand because the switch and element depend on the kind of query. It runs inside
    // the common stages, before ConsultaNFSe sets tpConsulta from R.Metodo, so it sees the value
    // present after the prepare hook. Range and period queries share the same settings, and kinds
    // without a case, such as tcPorChave, use the general ConsultarNFSe ones.
    switch (Response.InfConsultaNFSe().tpConsulta) {
        case TtpConsulta::tcPorFaixa:
        case TtpConsulta::tcPorPeriodo:
            AssinarMensagem(Response, configAssinar_.ConsultarNFSePorFaixa,
                            configMsgDados_.ConsultarNFSePorFaixa);
            return;
        case TtpConsulta::tcServicoPrestado:
            AssinarMensagem(Response, configAssinar_.ConsultarNFSeServicoPrestado,
                            configMsgDados_.ConsultarNFSeServicoPrestado);
            return;
        case TtpConsulta::tcServicoTomado:
            AssinarMensagem(Response, configAssinar_.ConsultarNFSeServicoTomado,
                            configMsgDados_.ConsultarNFSeServicoTomado);
            return;
        default:
            AssinarMensagem(Response, configAssinar_.ConsultarNFSe, configMsgDados_.ConsultarNFSe);
            return;
    }
}

}  // namespace nfse::library
