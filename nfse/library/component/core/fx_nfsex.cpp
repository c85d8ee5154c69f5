/*
 * Drives the NFS-e services: each operation fills the request fields of its response object in
 * webService_, then calls the selected provider, which works on that same object. SetProvider must
 * have produced a provider first, otherwise the operations throw. Documents live in notasFiscais_,
 * which sending, printing, link building and the substitution checks read. Emitir and CancelarNFSe
 * can chain follow-up queries when the configuration and the provider's abilities allow them. The
 * remaining helpers derive a note's file identifier, an integrity hash and its public link, and
 * keep the printer link and the status event consistent.
 */
#include "nfse/library/component/core/fx_nfsex.h"

#include <QRegularExpression>
#include <QThread>

#include "dfe/util/core/dfe_util.h"
#include "nfse/library/component/core/danfse_base.h"
#include "nfse/library/component/core/gerenciador_provedores.h"
#include "nfse/library/component/core/ligacao_mutua.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "platform/base/text_encoding.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

namespace {

// Sets a status on entry and returns to idle on every way out.
class StatusAteOcioso {
public:
    StatusAteOcioso(TFxNFSeX& c, TStatusFxNFSe s) : c_(c) { c_.SetStatus(s); }
    // Runs during stack unwinding too, so an exception in printing or mailing cannot leave the
    // component in a busy status. It goes to idle, not to the status held before.
    ~StatusAteOcioso() { c_.SetStatus(TStatusFxNFSe::stNFSeIdle); }
    StatusAteOcioso(const StatusAteOcioso&) = delete;
    StatusAteOcioso& operator=(const StatusAteOcioso&) = delete;

private:
    TFxNFSeX& c_;
};

// An empty string passes, as there is no character to reject; GetNumID therefore tests for
// emptiness separately.
bool SoLetrasEDigitos(const QString& s) {
    for (const QChar c : s) {
        if (!(c.unicode() < 128 && c.isLetterOrNumber()))
            return false;
    }
    return true;
}

// Strips punctuation from a tax document while keeping letters: "12.abc.345/0001-90" becomes
// "12ABC345000190".
QString LetrasEDigitosMaiusculos(const QString& s) {
    QString r;
    for (const QChar c : s) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            r += c.toUpper();
    }
    return r;
}

}  // namespace

// The base class receives a factory so that the configuration it owns is the NFS-e one; the list
// is bound to this component for life, which is why ConfirmarNFSe can swap lists built on the same
// component.
TFxNFSeX::TFxNFSeX()
    : dfe::TFxDFe([](dfe::TFxDFe* self) -> std::unique_ptr<dfe::TConfiguracoes> {
          return std::make_unique<TConfiguracoesNFSe>(self);
      }),
      notasFiscais_(std::make_unique<TNotasFiscais>(*this)),
      webService_(std::make_unique<TWebServices>()) {}

TFxNFSeX::~TFxNFSeX() {
    // The list was built with a reference to this component, so it goes first, while the
    // responses, the provider and the base are still there.
    notasFiscais_.reset();
    webService_.reset();
    provider_.reset();
    if (danfse_)
        danfse_->fxNFSe_ = nullptr;
    danfse_ = nullptr;
}

void TFxNFSeX::SetConfiguracoes(std::unique_ptr<TConfiguracoesNFSe> value) {
    SubstituirConfiguracoes(std::move(value));
}

void TFxNFSeX::SetDANFSE(TFxNFSeXDANFSeClass* value) {
    // Mirrors the printer's SetFxNFSe, so the link can be made or broken from either side with the
    // same result.
    LigarMutuamente(this, danfse_, value, &TFxNFSeXDANFSeClass::FxNFSe,
                    &TFxNFSeXDANFSeClass::SetFxNFSe);
}

void TFxNFSeX::SetStatus(TStatusFxNFSe stNewStatus) {
    // Setting the status already held raises no event, so a listener sees real changes only.
    if (stNewStatus == status_)
        return;
    // The field is written before the event, so a handler that reads the status sees the new one.
    status_ = stNewStatus;
    if (OnStatusChange)
        OnStatusChange(*this);
}

// The services text is loaded when missing; its parse is the one the city lookup and the
// providers share (TabelaServicos), made again whenever the text changes, so the core's own
// copy of the table is not parsed here.
void TFxNFSeX::LerCidades() {
    dfe::TWebServicesConf& ws = Configuracoes().WebServices();
    if (ws.Params.isEmpty())
        ws.LerParams();
}

void TFxNFSeX::SetProvedor(TnfseProvedor aProvedor, TVersaoNFSe aVersao, bool aAPIPadrao) {
    TGeralConfNFSe& geral = Configuracoes().Geral();
    geral.Provedor = aProvedor;
    geral.SetVersao(aVersao);
    geral.SetAPIPropria(aAPIPadrao);
    // Runs last because the provider is created from this component, whose version and API choice
    // must already be in the settings. proNenhum creates no provider.
    if (aProvedor != TnfseProvedor::proNenhum)
        SetProvider();
}

void TFxNFSeX::SetProvider() {
    // The old provider is destroyed before the new one is built, so two never exist at once for
    // this component. References obtained from ProviderObrigatorio earlier are dead from here on.
    provider_.reset();
    provider_ = TFxNFSeXProviderManager::GetProvider(*this);
    // Without a provider the settings below stay as they were, and later service calls fail in
    // ProviderObrigatorio.
    if (!provider_)
        return;
    TConfigGeral& cg = provider_->ConfigGeral();
    // This value travels from the settings to the provider; the three groups after it travel the
    // other way.
    cg.TabServicosExt = Configuracoes().Arquivos().TabServicosExt();
    TGeralConfNFSe& geral = Configuracoes().Geral();
    // Copies the provider's abilities into the general settings, so that code holding only the
    // configuration can consult them. They are copies: a later change in the provider does not
    // show until SetProvider runs again.
    geral.Autenticacao = static_cast<const TAutenticacao&>(cg.Autenticacao());
    geral.ServicosDisponibilizados =
        static_cast<const TServicosDispobilizados&>(cg.ServicosDisponibilizados());
    geral.Particularidades = static_cast<const TParticularidades&>(cg.Particularidades);
}

// The service methods call this before they touch the response or soon after, so a component
// without a provider fails with a clear message instead of a null access.
IFxNFSeXProvider& TFxNFSeX::ProviderObrigatorio() {
    if (!provider_)
        throw EFxNFSeException(QStringLiteral("Nenhum provedor selecionado"));
    return *provider_;
}

void TFxNFSeX::Aguardar(unsigned ms) {
    // A handler replaces the sleep altogether, so it has to do the waiting itself; without one the
    // calling thread is blocked.
    if (OnAguardar)
        OnAguardar(ms);
    else
        QThread::msleep(ms);
}

// Makes a reason fit on one line and removes its accents: "Erro\r\nVálido\nfim" becomes
// "Erro;Valido;fim". A text of blanks alone skips the replacement of line breaks.
QString TFxNFSeX::NormalizarMotivo(const QString& texto) {
    QString t = texto;
    if (!t.trimmed().isEmpty()) {
        // The pair must go before the single characters, or each Windows line end would give two
        // semicolons.
        t.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
        t.replace(QLatin1Char('\r'), QLatin1Char(';'));
        t.replace(QLatin1Char('\n'), QLatin1Char(';'));
    }
    return platform::fxutil::RemoverAcentos(t);
}

// ---- services ----

void TFxNFSeX::Emitir(const QString& aLote, TmodoEnvio aModoEnvio, bool aImprimir) {
    // Sending runs in up to four steps: send, poll the batch status, query the batch, print. Each
    // later step depends on the configuration, the provider's abilities and what the send
    // returned.
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeEmiteResponse& emite = webService_->Emite();
    emite.Clear();
    emite.NumeroLote = aLote;
    emite.ModoEnvio = aModoEnvio;
    p.Emite();
    // A send with errors ends here, so nothing is queried or printed for it.
    if (emite.Erros().Count() > 0)
        return;

    const TGeralConfNFSe& geral = Configuracoes().Geral();
    const dfe::TWebServicesConf& ws = Configuracoes().WebServices();
    // The follow-up is for sends whose result may come later: the asynchronous batch mode, or a
    // provider used through its own API. It also needs a protocol or a batch number, as there
    // would be nothing to ask for otherwise.
    if (geral.ConsultaLoteAposEnvio &&
        (emite.ModoEnvio == TmodoEnvio::meLoteAssincrono || geral.APIPropria()) &&
        (!emite.Protocolo.isEmpty() || !emite.NumeroLote.isEmpty())) {
        bool situacaoConsultada = false;
        if (p.ConfigGeral().ConsultaSitLote) {
            situacaoConsultada = true;
            TNFSeConsultaSituacaoResponse& sit = webService_->ConsultaSituacao();
            sit.Clear();
            // Taken from the send response after the call, so that a protocol filled in by the
            // provider is the one queried.
            sit.Protocolo = emite.Protocolo;
            sit.NumeroLote = emite.NumeroLote;
            Aguardar(ws.AguardarConsultaRet);
            // The pause between attempts is never shorter than one second, whatever is configured:
            // 200 becomes 1000, and 3000 stays 3000.
            const unsigned intervalo = std::max(ws.IntervaloTentativas(), 1000u);
            int tentativas = 0;
            // The query comes before the test, so it runs at least once even when Tentativas() is
            // zero. With 5 attempts and no final status there are five queries and four pauses
            // between them.
            for (;;) {
                p.ConsultaSituacao();
                ++tentativas;
                bool ok = false;
                int situacao = sit.Situacao.trimmed().toInt(&ok);
                // A status that is empty or not a number counts as 0 and so keeps the polling
                // going.
                if (!ok)
                    situacao = 0;
                // A status of 3 or more ends the polling early; running out of attempts ends it
                // too, and the batch query below still follows.
                if (situacao >= 3 || tentativas >= ws.Tentativas())
                    break;
                Aguardar(intervalo);
            }
        }
        if (p.ConfigGeral().ConsultaLote) {
            TNFSeConsultaLoteRpsResponse& lote = webService_->ConsultaLoteRps();
            lote.Clear();
            lote.Protocolo = emite.Protocolo;
            // The batch number goes along only for providers that ask for it; the others receive
            // just the protocol.
            lote.NumeroLote = p.ConfigMsgDados().UsarNumLoteConsLote ? emite.NumeroLote : QString();
            // The initial wait is made once: if the status polling has run, it has already been
            // spent.
            if (!situacaoConsultada)
                Aguardar(ws.AguardarConsultaRet);
            p.ConsultaLoteRps();
        }
    }

    if (danfse_) {
        // With a printer linked, the status passes through printing and back to idle even when
        // aImprimir is false, so listeners get both events either way.
        const StatusAteOcioso status(*this, TStatusFxNFSe::stNFSeImprimir);
        if (aImprimir) {
            for (int i = 0; i < notasFiscais_->Count(); ++i) {
                // Only notes marked as confirmed are printed; the others in the same batch are
                // skipped without an error.
                if (notasFiscais_->Items(i).Confirmada)
                    notasFiscais_->Items(i).Imprimir();
            }
        }
    }
}

void TFxNFSeX::GerarLote(const QString& aLote, int aqMaxRps, TmodoEnvio aModoEnvio) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    // Uses the Gerar() slot and not Emite(), though both share a type, so generating a batch
    // leaves the result of the last send intact.
    TNFSeEmiteResponse& r = webService_->Gerar();
    r.Clear();
    r.NumeroLote = aLote;
    r.MaxRps = aqMaxRps;
    r.ModoEnvio = aModoEnvio;
    p.GeraLote();
}

void TFxNFSeX::ConsultarSituacao(const QString& AProtocolo, const QString& ANumLote) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultaSituacaoResponse& r = webService_->ConsultaSituacao();
    r.Clear();
    r.Protocolo = AProtocolo;
    r.NumeroLote = ANumLote;
    p.ConsultaSituacao();
}

void TFxNFSeX::ConsultarLoteRps(const QString& AProtocolo, const QString& ANumLote) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultaLoteRpsResponse& r = webService_->ConsultaLoteRps();
    r.Clear();
    r.Protocolo = AProtocolo;
    r.NumeroLote = ANumLote;
    p.ConsultaLoteRps();
}

void TFxNFSeX::ConsultarDPSPorChave(const QString& aChave) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultaNFSeporRpsResponse& r = webService_->ConsultaNFSeporRps();
    r.Clear();
    // The key is stored in both fields, so a provider finds it whether it reads the number or the
    // Id.
    r.NumeroRps = aChave;
    r.idRps = aChave;
    p.ConsultaNFSeporRps();
}

void TFxNFSeX::ConsultarDPSPorNumero(const QString& aNumero, const QString& aSerie) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultaNFSeporRpsResponse& r = webService_->ConsultaNFSeporRps();
    r.Clear();
    r.NumeroRps = aNumero;
    r.SerieRps = aSerie;
    p.ConsultaNFSeporRps();
}

void TFxNFSeX::ConsultarNFSePorRps(const QString& ANumRPS, const QString& ASerie,
                                   const QString& ATipo, const QString& ACodVerificacao,
                                   const QString& ACNPJTomador, const QString& ANumLote) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultaNFSeporRpsResponse& r = webService_->ConsultaNFSeporRps();
    r.Clear();
    r.NumeroRps = ANumRPS;
    r.SerieRps = ASerie;
    r.TipoRps = ATipo;
    r.CodigoVerificacao = ACodVerificacao;
    r.CNPJCPFTomador = ACNPJTomador;
    r.NumeroLote = ANumLote;
    p.ConsultaNFSeporRps();
}

void TFxNFSeX::ConsultarLinkNFSe(const TInfConsultaLinkNFSe& AInfConsultaLinkNFSe) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultaLinkNFSeResponse& r = webService_->ConsultaLinkNFSe();
    r.Clear();
    // Assigned after Clear(), as the copy is what the provider reads.
    r.InfConsultaLinkNFSe() = AInfConsultaLinkNFSe;
    p.ConsultaLinkNFSe();
}

void TFxNFSeX::ConsultarNFSe() {
    // Sends whatever InfConsultaNFSe() holds at the time and clears nothing; the query methods
    // below prepare that block first and then end here.
    ProviderObrigatorio().ConsultaNFSe();
}

void TFxNFSeX::ConsultarNFSeGenerico(const TInfConsultaNFSe& aInfConsultaNFSe) {
    TNFSeConsultaNFSeResponse& r = webService_->ConsultaNFSe();
    r.Clear();
    r.InfConsultaNFSe() = aInfConsultaNFSe;
    ConsultarNFSe();
}

namespace {

// Starts a query from a cleared response and returns the response's own block by reference, so the
// filters the caller writes are the ones ConsultarNFSe sends. The return type is XML unless the
// caller changes it afterwards.
TInfConsultaNFSe& PrepararConsulta(TWebServices& ws, TtpConsulta tipo) {
    TNFSeConsultaNFSeResponse& r = ws.ConsultaNFSe();
    r.Clear();
    TInfConsultaNFSe& inf = r.InfConsultaNFSe();
    inf.tpConsulta = tipo;
    inf.tpRetorno = TtpRetorno::trXml;
    return inf;
}

// The page is set together with the period, so callers of this helper need not set Pagina
// themselves.
void Periodo(TInfConsultaNFSe& inf, TDateTime ini, TDateTime fim, TtpPeriodo tipo, int pagina) {
    inf.DataInicial = ini;
    inf.DataFinal = fim;
    inf.tpPeriodo = tipo;
    inf.Pagina = pagina;
}

}  // namespace

void TFxNFSeX::ConsultarNFSePorChave(const QString& aChave) {
    PrepararConsulta(*webService_, TtpConsulta::tcPorChave).ChaveNFSe = aChave;
    ConsultarNFSe();
}

// Asks the service for the note of a key and compares two things with the caller's copy: the key
// inside the returned infNFSe and the signature digest. It returns true only if both agree and the
// query reported no error; otherwise erro holds the reason. The ConsultaNFSe response is
// overwritten on the way.
bool TFxNFSeX::ConfirmarNFSe(const QString& aChave, const QString& aResumo, QString& erro) {
    erro.clear();
    // Copied first: the arguments may live in a document of the list being checked.
    const QString chave = aChave.trimmed();
    const QString resumo = aResumo.trimmed();
    // Both values are needed for the comparison, so a note lacking either is refused without
    // contacting the service.
    if (chave.isEmpty() || resumo.isEmpty()) {
        erro = QStringLiteral("A NFS-e não traz a chave e a assinatura que a SEFIN confirmaria.");
        return false;
    }
    auto propria = std::make_unique<TNotasFiscais>(*this);
    // The query runs against an empty temporary list, so documents loaded by it do not mix with
    // the caller's.
    std::swap(notasFiscais_, propria);
    QString falha;
    // The exception is held as text and not passed on, because the caller's list has to be swapped
    // back first.
    try {
        ConsultarNFSePorChave(chave);
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    // From here the component has its own list again, and the temporary one is destroyed on
    // return. Nothing below may throw away the response, which is still read.
    std::swap(notasFiscais_, propria);
    // The NFS-e as the service sent it: its infNFSe of that key, signed over the same digest.
    const TNFSeConsultaNFSeResponse& r = webService_->ConsultaNFSe();
    // Accepts an optional namespace prefix and either quote style, and captures the digits after
    // "NFS": Id="NFS123" gives "123". The key passed in must therefore come without that prefix.
    static const QRegularExpression id(
        QStringLiteral("<(?:\\w+:)?infNFSe\\b[^>]*\\bId\\s*=\\s*[\"']NFS([0-9]+)[\"']"));
    const QRegularExpressionMatch m = id.match(r.XmlRetorno());
    if (falha.isEmpty() && r.Erros().Count() == 0 && m.hasMatch() && m.captured(1) == chave &&
        ResumoAssinaturaNFSe(r.XmlRetorno()) == resumo)
        return true;
    // The loop stops after one item, since falha is no longer empty then: the message carries the
    // first error only, as "code - description". An exception text, when there is one, takes
    // precedence over it.
    for (int i = 0; falha.isEmpty() && i < r.Erros().Count(); ++i)
        falha += r.Erros().Items(i).Codigo + QStringLiteral(" - ") + r.Erros().Items(i).Descricao;
    erro = QStringLiteral("A SEFIN não confirmou a NFS-e da chave %1: %2")
               .arg(chave,
                    falha.isEmpty() ? QStringLiteral("a consulta retornou outra NFS-e") : falha);
    return false;
}

void TFxNFSeX::ConsultarNFSePorNumero(const QString& aNumero, int aPagina) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcPorNumero);
    // One number is sent as a range of one, with the same start and end.
    inf.NumeroIniNFSe = aNumero;
    inf.NumeroFinNFSe = aNumero;
    inf.Pagina = aPagina;
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSePorFaixa(const QString& aNumeroInicial, const QString& aNumeroFinal,
                                     int aPagina) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcPorFaixa);
    inf.NumeroIniNFSe = aNumeroInicial;
    inf.NumeroFinNFSe = aNumeroFinal;
    inf.Pagina = aPagina;
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSePorPeriodo(TDateTime aDataInicial, TDateTime aDataFinal, int aPagina,
                                       const QString& aNumeroLote, TtpPeriodo aTipoPeriodo) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcPorPeriodo);
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    inf.NumeroLote = aNumeroLote;
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSeServicoPrestadoPorNumero(const QString& aNumero, int aPagina,
                                                     TDateTime aDataInicial, TDateTime aDataFinal,
                                                     TtpPeriodo aTipoPeriodo) {
    // Numbers given for services provided use this query type and not tcPorNumero, so the period
    // and its type can narrow the search too.
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcServicoPrestado);
    inf.NumeroIniNFSe = aNumero;
    inf.NumeroFinNFSe = aNumero;
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSeServicoPrestadoPorPeriodo(TDateTime aDataInicial, TDateTime aDataFinal,
                                                      int aPagina, TtpPeriodo aTipoPeriodo) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcServicoPrestado);
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSeServicoPrestadoPorTomador(const QString& aCNPJ, const QString& aInscMun,
                                                      int aPagina, TDateTime aDataInicial,
                                                      TDateTime aDataFinal,
                                                      TtpPeriodo aTipoPeriodo) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcServicoPrestado);
    // Taker, intermediary and provider each have their own pair of document and municipal
    // registration fields; the methods differ mainly in which pair they fill.
    inf.CNPJTomador = aCNPJ;
    inf.IMTomador = aInscMun;
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSeServicoPrestadoPorIntermediario(const QString& aCNPJ,
                                                            const QString& aInscMun, int aPagina,
                                                            TDateTime aDataInicial,
                                                            TDateTime aDataFinal,
                                                            TtpPeriodo aTipoPeriodo) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcServicoPrestado);
    inf.CNPJInter = aCNPJ;
    inf.IMInter = aInscMun;
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSeServicoTomadoPorNumero(const QString& aNumero, int aPagina,
                                                   TDateTime aDataInicial, TDateTime aDataFinal,
                                                   TtpPeriodo aTipoPeriodo) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcServicoTomado);
    inf.NumeroIniNFSe = aNumero;
    inf.NumeroFinNFSe = aNumero;
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSeServicoTomadoPorPeriodo(TDateTime aDataInicial, TDateTime aDataFinal,
                                                    int aPagina, TtpPeriodo aTipoPeriodo) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcServicoTomado);
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSeServicoTomadoPorPrestador(const QString& aCNPJ, const QString& aInscMun,
                                                      int aPagina, TDateTime aDataInicial,
                                                      TDateTime aDataFinal,
                                                      TtpPeriodo aTipoPeriodo) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcServicoTomado);
    inf.CNPJPrestador = aCNPJ;
    inf.IMPrestador = aInscMun;
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSeServicoTomadoPorTomador(const QString& aCNPJ, const QString& aInscMun,
                                                    int aPagina, TDateTime aDataInicial,
                                                    TDateTime aDataFinal, TtpPeriodo aTipoPeriodo) {
    // Same taker fields as in the query for services provided; tcServicoTomado is what tells the
    // two apart.
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcServicoTomado);
    inf.CNPJTomador = aCNPJ;
    inf.IMTomador = aInscMun;
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    ConsultarNFSe();
}

void TFxNFSeX::ConsultarNFSeServicoTomadoPorIntermediario(const QString& aCNPJ,
                                                          const QString& aInscMun, int aPagina,
                                                          TDateTime aDataInicial,
                                                          TDateTime aDataFinal,
                                                          TtpPeriodo aTipoPeriodo) {
    TInfConsultaNFSe& inf = PrepararConsulta(*webService_, TtpConsulta::tcServicoTomado);
    inf.CNPJInter = aCNPJ;
    inf.IMInter = aInscMun;
    Periodo(inf, aDataInicial, aDataFinal, aTipoPeriodo, aPagina);
    ConsultarNFSe();
}

void TFxNFSeX::CancelarNFSe(TInfCancelamento& aInfCancelamento) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeCancelaNFSeResponse& r = webService_->CancelaNFSe();
    r.Clear();
    if (aInfCancelamento.CodMunicipio == 0)
        aInfCancelamento.CodMunicipio = Configuracoes().Geral().CodigoMunicipio();
    TInfCancelamento& inf = r.InfCancelamento();
    inf = aInfCancelamento;
    // Must follow the whole-block assignment, which would otherwise bring back the raw text.
    inf.MotCancelamento = NormalizarMotivo(aInfCancelamento.MotCancelamento);
    if (!inf.ChaveNFSe.isEmpty() && inf.NumeroNFSe.isEmpty())
        inf.NumeroNFSe = inf.ChaveNFSe.mid(21, 9);
    p.CancelaNFSe();

    // The follow-up needs both the setting and a provider able to query notes.
    if (Configuracoes().Geral().ConsultaAposCancelar && p.ConfigGeral().ConsultaNFSe) {
        // Read from the response and not from the argument, so a number derived from the key above
        // is used here too.
        const QString numero = r.InfCancelamento().NumeroNFSe;
        const QString lote = r.InfCancelamento().NumeroLote;
        TNFSeConsultaNFSeResponse& c = webService_->ConsultaNFSe();
        c.Clear();
        TInfConsultaNFSe& q = c.InfConsultaNFSe();
        q.tpConsulta =
            p.ConfigGeral().ConsultaPorFaixa ? TtpConsulta::tcPorFaixa : TtpConsulta::tcPorNumero;
        q.NumeroIniNFSe = numero;
        q.NumeroFinNFSe = numero;
        q.NumeroLote = lote;
        q.Pagina = 1;
        p.ConsultaNFSe();
    }
}

namespace {

// The three checks of a substitution; a handled failure goes on with the next one.
void ChecarSubstituicao(TFxNFSeX& c, const QString& numero, const QString& codigo) {
    if (numero.isEmpty())
        c.GerarException(QStringLiteral("ERRO: Numero da NFS-e não informada"));
    if (codigo.isEmpty())
        c.GerarException(QStringLiteral("ERRO: Código de Cancelamento não informado"));
    // Counted here because a substitution needs the new document already in the list.
    if (c.NotasFiscais().Count() <= 0)
        c.GerarException(QStringLiteral("ERRO: Nenhum RPS adicionado ao Lote"));
}

}  // namespace

void TFxNFSeX::SubstituirNFSe(const QString& ANumNFSe, const QString& ASerieNFSe,
                              const QString& ACodCancelamento, const QString& AMotCancelamento,
                              const QString& ANumLote, const QString& ACodVerificacao,
                              const QString& ANumNFSeSub) {
    // The checks come before the provider is required, so missing data is reported first even when
    // no provider is selected.
    ChecarSubstituicao(*this, ANumNFSe, ACodCancelamento);
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeSubstituiNFSeResponse& r = webService_->SubstituiNFSe();
    r.Clear();
    TInfCancelamento& inf = r.InfCancelamento();
    inf.NumeroNFSe = ANumNFSe;
    inf.SerieNFSe = ASerieNFSe;
    inf.CodCancelamento = ACodCancelamento;
    inf.MotCancelamento = NormalizarMotivo(AMotCancelamento);
    inf.NumeroLote = ANumLote;
    inf.CodVerificacao = ACodVerificacao;
    inf.NumeroNFSeSubst = ANumNFSeSub;
    // This overload has no municipality argument and so always uses the configured one; the other
    // overload does so only when the field is 0.
    inf.CodMunicipio = Configuracoes().Geral().CodigoMunicipio();
    p.SubstituiNFSe();
}

void TFxNFSeX::SubstituirNFSe(TInfCancelamento& aInfCancelamento) {
    ChecarSubstituicao(*this, aInfCancelamento.NumeroNFSe, aInfCancelamento.CodCancelamento);
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeSubstituiNFSeResponse& r = webService_->SubstituiNFSe();
    r.Clear();
    if (aInfCancelamento.CodMunicipio == 0)
        aInfCancelamento.CodMunicipio = Configuracoes().Geral().CodigoMunicipio();
    TInfCancelamento& inf = r.InfCancelamento();
    CopiarDadosSubstituicao(aInfCancelamento, inf);
    // Replaces the reason after the copy, so the provider receives the one-line, unaccented text
    // while the caller's object keeps its own.
    inf.MotCancelamento = NormalizarMotivo(aInfCancelamento.MotCancelamento);
    p.SubstituiNFSe();
}

void TFxNFSeX::GerarToken() {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    webService_->GerarToken().Clear();
    p.GerarToken();
}

void TFxNFSeX::EnviarEvento(const TInfEvento& aInfEvento) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeEnviarEventoResponse& r = webService_->EnviarEvento();
    r.Clear();
    const TpedRegEvento& o = aInfEvento.pedRegEvento();
    TpedRegEvento& d = r.InfEvento().pedRegEvento();
    // Every field of the request but its Id, which stays the response's own.
    const QString id = d.ID;
    d = o;
    d.ID = id;
    // Read from the caller's request, then stored over the raw reason the assignment brought in.
    d.xMotivo = NormalizarMotivo(o.xMotivo);
    p.EnviarEvento();
}

void TFxNFSeX::ConsultarEvento(const QString& aChave) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultarEventoResponse& r = webService_->ConsultarEvento();
    r.Clear();
    r.ChaveNFSe = aChave;
    // With only a key, no event type is chosen and the sequence is 0; the next overload sets the
    // type but still leaves the sequence at 0.
    r.tpEvento = TtpEvento::teNenhum;
    r.nSeqEvento = 0;
    p.ConsultarEvento();
}

void TFxNFSeX::ConsultarEvento(const QString& aChave, TtpEvento atpEvento) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultarEventoResponse& r = webService_->ConsultarEvento();
    r.Clear();
    r.ChaveNFSe = aChave;
    r.tpEvento = atpEvento;
    r.nSeqEvento = 0;
    p.ConsultarEvento();
}

void TFxNFSeX::ConsultarEvento(const QString& aChave, TtpEvento atpEvento, int aNumSeq) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultarEventoResponse& r = webService_->ConsultarEvento();
    r.Clear();
    r.ChaveNFSe = aChave;
    r.tpEvento = atpEvento;
    // Here a sequence is always sent: 3 stays 3, while 0 or a negative number becomes 1.
    r.nSeqEvento = aNumSeq > 0 ? aNumSeq : 1;
    p.ConsultarEvento();
}

void TFxNFSeX::ConsultarDFe(const QString& aCNPJ, int aNSU) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    // An empty CNPJ is accepted, otherwise it must have exactly 14 characters. Punctuation counts,
    // so "12.345.678/0001-90" with its 18 is refused. The test precedes Clear(), so a refusal
    // leaves the last response as it was.
    if (!aCNPJ.isEmpty() && aCNPJ.size() != 14)
        throw EFxNFSeException(QStringLiteral("Cnpj inválido"));
    TNFSeConsultarDFeResponse& r = webService_->ConsultarDFe();
    r.Clear();
    r.NSU = aNSU;
    r.Cnpj = aCNPJ;
    p.ConsultarDFe();
}

void TFxNFSeX::ConsultarDFe(int aNSU) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultarDFeResponse& r = webService_->ConsultarDFe();
    r.Clear();
    r.NSU = aNSU;
    r.ChaveNFSe.clear();
    p.ConsultarDFe();
}

void TFxNFSeX::ConsultarDFe(const QString& aChave) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultarDFeResponse& r = webService_->ConsultarDFe();
    r.Clear();
    // A query by key carries -1 as NSU, which sets it apart from one that starts at NSU 0.
    r.NSU = -1;
    r.ChaveNFSe = aChave;
    p.ConsultarDFe();
}

void TFxNFSeX::ConsultarParametros(TParamMunic ATipoParamMunic, const QString& ACodigoServico,
                                   TDateTime ACompetencia, const QString& ANumeroBeneficio,
                                   int ACodigoMunicipio) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeConsultarParamResponse& r = webService_->ConsultarParam();
    r.Clear();
    r.tpParamMunic = ATipoParamMunic;
    r.CodigoMunicipio =
        ACodigoMunicipio != 0 ? ACodigoMunicipio : Configuracoes().Geral().CodigoMunicipio();
    r.CodigoServico = ACodigoServico;
    r.Competencia = ACompetencia;
    r.NumeroBeneficio = ANumeroBeneficio;
    p.ConsultarParam();
}

void TFxNFSeX::ConsultarSeqRps() {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    webService_->ConsultarSeqRps().Clear();
    p.ConsultarSeqRps();
}

void TFxNFSeX::ObterDANFSE(const QString& aChave) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TNFSeObterDANFSEResponse& r = webService_->ObterDANFSE();
    r.Clear();
    r.ChaveNFSe = aChave;
    p.ObterDANFSE();
}

// ---- helpers ----

QString TFxNFSeX::GetNumID(const TNFSe* ANFSe) {
    // Works out the identifier a note is saved under. It first builds a fallback from number and
    // series or from the long name, then prefers the Id of the note or of its DPS where that
    // applies, and refuses a result that is empty or has other than ASCII letters and digits.
    if (!ANFSe)
        throw EFxNFSeException(
            QStringLiteral("Não foi informado o objeto TNFSe para gerar a chave!"));
    // Number and series are chosen together, so an issued number is never joined with the series
    // of the RPS, nor the reverse.
    const bool temNumero = !ANFSe->Numero.isEmpty();
    const QString numero = temNumero ? ANFSe->Numero : ANFSe->IdentificacaoRps.Numero;
    const QString serie = temNumero ? ANFSe->SeriePrestacao : ANFSe->IdentificacaoRps.Serie;
    const QString cnpj = ANFSe->Prestador.IdentificacaoPrestador.CpfCnpj;

    QString reserva;
    if (Configuracoes().Arquivos().NomeLongoNFSe) {
        bool ok = false;
        qint64 n = numero.trimmed().toLongLong(&ok);
        // A number that is not purely numeric enters the long name as 0.
        if (!ok)
            n = 0;
        reserva = GerarNomeNFSe(Configuracoes().WebServices().UFCodigo(), ANFSe->DataEmissao,
                                LetrasEDigitosMaiusculos(cnpj), 56, n);
    } else {
        // Plain joining without a separator: number "45" and series "A1" give "45A1".
        reserva = numero + serie;
    }

    const TGeralConfNFSe& geral = Configuracoes().Geral();
    QString id = reserva;
    // Any one of the three is enough to prefer the Id: the national standard, the provider's own
    // API, or a note that already has its national number.
    if (geral.Provedor == TnfseProvedor::proPadraoNacional || geral.APIPropria() ||
        !ANFSe->infNFSe.nNFSe.isEmpty()) {
        id = dfe::util::ExtrairChaveDoId(ANFSe->infNFSe.ID);
        if (id.isEmpty()) {
            // A DPS not yet authorised: the digits of the Id the writer gave it.
            id = platform::fxutil::SomenteNumeros(ANFSe->InfID.ID);
        }
        if (id.isEmpty())
            id = reserva;
    }
    // An empty one would name every such note "-nfse.xml", each saving over the last.
    if (id.isEmpty() || !SoLetrasEDigitos(id))
        throw EFxNFSeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    return id;
}

// Hashes the visible ASCII characters of the XML followed by the access key, and returns the
// SHA-512 as 128 lower-case hex digits.
QString TFxNFSeX::GerarIntegridade(const QString& AXML) {
    QString texto;
    texto.reserve(AXML.size());
    for (const QChar c : AXML) {
        // Drops spaces, line breaks and every non-ASCII character, so indentation does not change
        // the hash: "<a>é 1</a>" counts as "<a>1</a>".
        if (c.unicode() >= 33 && c.unicode() <= 126)
            texto += c;
    }
    // Added after the filter, so the key enters the hash complete, with any character the filter
    // would have dropped.
    texto += Configuracoes().Geral().Emitente.WSChaveAcesso;
    const QByteArray bytes = platform::base::EncodeWindows1252(texto);
    return QString::fromLatin1(
               SSL().CalcHash(bytes, dfe::TSSLDgst::dgstSHA512, dfe::TSSLHashOutput::outHexa))
        .toLower();
}

QString TFxNFSeX::LinkNFSe(const QString& ANumNFSe, const QString& ACodVerificacao,
                           const QString& AChaveAcesso, const QString& AValorServico,
                           const QString& AID) {
    IFxNFSeXProvider& p = ProviderObrigatorio();
    TLinkNFSeParam param;
    // Turns the environment code into a zero-based number: code "1" gives 0 and "2" gives 1.
    param.Ambiente = TipoAmbienteToStr(Configuracoes().WebServices().Ambiente).toInt() - 1;
    // Both addresses are handed over, and Ambiente tells the receiver which environment is meant.
    param.ProLinkURL = p.ConfigWebServices().Producao().LinkURL;
    param.HomLinkURL = p.ConfigWebServices().Homologacao().LinkURL;
    param.NumNFSe = ANumNFSe;
    param.CodVerificacao = ACodVerificacao;
    param.ChaveAcesso = AChaveAcesso;
    param.ValorServico = AValorServico;
    param.ID = AID;
    const TGeralConfNFSe& geral = Configuracoes().Geral();
    param.CNPJ = geral.Emitente.CNPJ;
    param.InscMun = geral.Emitente.InscMun;
    param.xMunicipio = geral.xMunicipio();
    // The link is built by a note: the first of the list if there is one, so that its own data can
    // take part, else an empty note that has only these parameters to work with.
    if (notasFiscais_->Count() > 0)
        return notasFiscais_->Items(0).NFSe().LinkNFSe(&param);
    const TNFSe vazia;
    return vazia.LinkNFSe(&param);
}

void TFxNFSeX::EnviarEmail(const QString& sPara, const QString& sAssunto,
                           const QStringList& sMensagem, const QStringList& sCC,
                           const QStringList& anexos, const QByteArray* streamNFSe,
                           const QString& nomeArq, const QStringList& sReplyTo,
                           const QStringList& sBCC) {
    const StatusAteOcioso status(*this, TStatusFxNFSe::stNFSeEmail);
    // The qualified name calls the base version, which does the sending; a plain call would come
    // back to this method without end.
    dfe::TFxDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, anexos, streamNFSe, nomeArq, sReplyTo,
                             sBCC);
}

}  // namespace nfse::library
