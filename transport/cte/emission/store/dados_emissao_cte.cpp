/*
 * Builds the CT-e component, configures it and fills its document. The constructor ties the
 * component to its DACTE, mail account and handlers; Configurar then lays the stored parameters
 * over those defaults and ends with the certificate check. Criar loads one document from the
 * database and should follow Configurar, since both set the emission form. While the component
 * works, its status, transfer failures and log lines come back through the handlers. parametros_
 * holds what the last Configurar read, whereas the mail and preview configurations read their own
 * copy and leave it alone.
 */
#include "transport/cte/emission/store/dados_emissao_cte.h"

#include "dfe/security/core/certificado_empresa.h"
#include "transport/cte/emission/core/regras_emissao_cte.h"
#include "transport/cte/emission/store/preenchimento_cte.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/cte_consulta.h"
#include "transport/cte/library/core/cte_distribuicao.h"
#include "transport/cte/library/core/cte_env_evento.h"
#include "transport/cte/library/core/cte_inutilizacao.h"
#include "transport/cte/library/core/cte_recepcao.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"
#include "transport/shared/emission/core/configuracao_emissao_transporte.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/empresa/store/parametros_empresa.h"
#include "framework/common/core/basico.h"
#include "framework/common/store/empresa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/erro.h"
#include "platform/db/transaction_options.h"

#include <QDir>
#include <filesystem>

namespace transport {

namespace {

// A folder below a base, joined by std::filesystem, with a trailing delimiter.
QString Pasta(const QString& base, const QString& nome) {
    // The result uses forward slashes on every platform, and lexically_normal folds "." and ".."
    // without touching the disk. "/docs" with "TMP" gives "/docs/TMP/". An absolute nome would
    // replace the base altogether.
    std::filesystem::path p = std::filesystem::path(base.toStdString()) / nome.toStdString();
    QString texto = QString::fromStdString(p.lexically_normal().generic_string());
    if (!texto.endsWith(QLatin1Char('/')))
        texto += QLatin1Char('/');
    return texto;
}

}  // namespace

TdCTe::TdCTe(QByteArray chaveSenhas)
    : chaveSenhas_(std::move(chaveSenhas)),
      FxCTeDACTeRL1_(std::make_unique<cte::TFxCTeDACTeRL>()),
      FxCTe_(std::make_unique<cte::TFxCTe>()) {
    // The links and the settings that hold until Configurar changes them.
    FxCTe_->MAIL = &DIZeVaviCTe_;
    // The component gets plain pointers to the mailer and the DACTE. Both are declared before
    // FxCTe_ in the class, so the component is destroyed first and never outlives them; keep that
    // order.
    FxCTe_->SetDACTE(FxCTeDACTeRL1_.get());
    // The handlers capture this, which stays valid because the module cannot be copied and owns
    // the component that holds them.
    FxCTe_->OnStatusChange = [this](cte::TFxCTe&) { FxCTeStatusChange(); };
    FxCTe_->OnGerarLog = [this](const QString& linha, bool& tratado) {
        FxCTeGerarLog(linha, tratado);
    };
    // A failed transfer of any of the component's requests reaches the module's handler.
    const dfe::TDFeOnTransmitError erroTransmissao =
        [this](int httpError, int internalError, const QString& url, const QString& dados,
               const QString& soapAction, bool& retentar, bool& tratado) {
            FxCTeTransmitError(httpError, internalError, url, dados, soapAction, retentar, tratado);
        };
    cte::TWebServices& ws = FxCTe_->WebServices();
    // The services are listed by hand. One added to the component has to be added here as well, or
    // its transfer failures will not reach FxCTeTransmitError.
    for (dfe::TDFeWebService* s : std::initializer_list<dfe::TDFeWebService*>{
             &ws.StatusServico(), &ws.Enviar(), &ws.Retorno(), &ws.Recibo(), &ws.Consulta(),
             &ws.Inutilizacao(), &ws.ConsultaCadastro(), &ws.EnvEvento(), &ws.DistribuicaoDFe(),
             &ws.EnvioWebService()})
        s->OnTransmitError = erroTransmissao;
    cte::TFxCTeDACTeRL& dacte = *FxCTeDACTeRL1_;
    dacte.MostraSetup = true;
    dacte.TipoDACTE = dfe::TFxTipoImpressao::tiSemGeracao;
    dacte.TamanhoPapel = cte::TTamanhoPapel::tpA4;
    dacte.ImprimirHoraSaida = false;
    dacte.Cancelada = false;
    dacte.ExibeResumoCanhoto = false;
    dacte.EPECEnviado = false;
    dacte.ImprimeDescPorc = false;
    platform::net::SmtpSettings smtp = DIZeVaviCTe_.settings();
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.port = 25;
    smtp.attempts = 3;
    DIZeVaviCTe_.setSettings(smtp);
    cte::TConfiguracoesCTe& cfg = FxCTe_->Configuracoes();
    cfg.Geral().FormatoAlerta =
        QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    cfg.WebServices().SetUF(QStringLiteral("SP"));
    cfg.WebServices().AguardarConsultaRet = 0;
    cfg.WebServices().QuebradeLinha = QStringLiteral("|");
    cfg.RespTec().IdCSRT = 0;
}

TdCTe::~TdCTe() = default;

// Reads the parameters on a connection of its own, inside a read-only transaction. The password
// key is looked up on the first call when none was given and then kept. An empty folder member
// falls back to the program's own folder, so an override must be set before this runs.
dfe::TParametrosNFeFx TdCTe::LerParametros() {
    if (chaveSenhas_.isEmpty())
        chaveSenhas_ = dfe::ChaveSenhasNFe();
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC();
    platform::db::TransactionOptions o;
    o.readOnly = true;
    conexao->StartTransaction(o);
    dfe::TParametrosNFeFx p = dfe::LerParametrosNFeFx(
        *conexao, chaveSenhas_,
        PastaPrograma.isEmpty() ? framework::PastaExecutavel() : PastaPrograma,
        PastaDocumentos.isEmpty() ? framework::PastaDocumentos() : PastaDocumentos);
    conexao->Commit();
    return p;
}

// Takes the parameters as an argument and not from parametros_, so that a preview can pass a fresh
// reading without changing what the module keeps.
void TdCTe::ConfigurarDACTe(const dfe::TParametrosNFeFx& p) {
    cte::TFxCTeDACTeRL& dacte = *FxCTeDACTeRL1_;
    const framework::TDFE_MARGEM margem =
        framework::DFE().GetMARGEM(framework::TTipo_DFE::TCTeMargem);
    dacte.MargemSuperior = margem.MARGEM_SUPERIOR.ToDouble();
    dacte.MargemInferior = margem.MARGEM_INFERIOR.ToDouble();
    dacte.MargemEsquerda = margem.MARGEM_ESQUERDA.ToDouble();
    dacte.MargemDireita = margem.MARGEM_DIREITA.ToDouble();
    // The product line with the support phone, then the program file's date.
    const framework::TConfigINIEnvioNFe& nfe = framework::ConfigINI().EnvioNFe();
    QString sistema = framework::kTituloAplicacao;
    // A blank phone drops the separator too. With "(11) 4000-0000" the line reads title, " - (11)
    // 4000-0000", " versão: " and the date; without it, title, " versão: " and the date.
    if (!nfe.FoneSuporte().trimmed().isEmpty())
        sistema += QStringLiteral(" - ") + nfe.FoneSuporte().trimmed();
    dacte.Sistema = sistema + QStringLiteral(" versão: ") + framework::DataExecutavel();
    dacte.Site = p.website;
    dacte.Email = p.emailEmpresa;
    dacte.PortalConsulta = framework::ConfigINI().EnvioCTe().PortalNacional().trimmed();
}

// The order matters when something fails: folders come first, then the DACTE and the component,
// and the certificate check last. An exception from that check leaves the earlier settings in
// place.
void TdCTe::Configurar(cte::TModeloCTe AModeloCTe) {
    // Kept in the member because the accountant's notice, raised during the certificate check,
    // needs the row and the company name.
    parametros_ = LerParametros();
    const dfe::TParametrosNFeFx& p = parametros_;
    // Folders: the shipped 4.00 schema package; PDF, ARQUIVOS and TMP below the documents
    // root, created when missing.
    const QString schemas = Pasta(p.pastaExecutavel, QStringLiteral("SCHEMAS/CTe-PL400-RTC"));
    const QString pdf = Pasta(p.pastaDocumentos, QStringLiteral("PDF"));
    const QString arquivos = Pasta(p.pastaDocumentos, QStringLiteral("ARQUIVOS"));
    const QString tmp = Pasta(p.pastaDocumentos, QStringLiteral("TMP"));
    // mkpath also succeeds for a folder that already exists, so repeated calls do no harm. A
    // failure stops here, before the component is changed.
    for (const QString& pasta : {pdf, arquivos, tmp})
        if (!QDir().mkpath(pasta))
            throw platform::base::EErro(
                QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta));

    ConfigurarDACTe(p);
    FxCTeDACTeRL1_->SetPathPDF(pdf);

    cte::TConfiguracoesCTe& cfg = FxCTe_->Configuracoes();
    cte::TArquivosConfCTe& arq = cfg.Arquivos();
    ArquivosPorEmissorEMes(arq, tmp, schemas);
    arq.PathCTe = arquivos;
    arq.PathInu = arquivos;
    arq.PathEvento = arquivos;

    cte::TGeralConfCTe& geral = cfg.Geral();
    geral.SetModeloDF(AModeloCTe);
    geral.ExibirErroSchema = true;
    geral.FormatoAlerta = QStringLiteral("[ %TAGNIVEL%%TAG% ]   %DESCRICAO% - %MSG%");
    geral.SetVersaoDF(cte::TVersaoCTe::ve400);
    dfe::TWebServicesConf& ws = cfg.WebServices();
    ws.Salvar = p.wsSalvarArquivos;
    // Where the certificate of the serial is looked for, and the trust of the servers.
    dfe::TCertificadosConf& cert = cfg.Certificados();
    LocaisDoCertificado(cert, p.pastaCertificados, p.moduloPKCS11, p.pastaConfianca);
    // Without an authority file the setting keeps its present value.
    if (!p.arquivoCA.isEmpty())
        ws.SetArquivoCA(p.arquivoCA);

    // Without a row this block is skipped, and its settings keep the constructor's values or those
    // of an earlier Configurar on the same module.
    if (p.configuracao) {
        const dfe::TConfiguracaoNFe& c = *p.configuracao;
        BibliotecasDaEmissao(geral, ws);
        dfe::AplicarCertificado(c, cert);
        geral.FormaEmissao = dfe::TFxTipoEmissao::teNormal;
        ws.SetTimeOut(p.timeOut);
        // The lower bound must be applied before the cast: -1 turned straight into unsigned would
        // be a wait of 4294967295.
        ws.AguardarConsultaRet = static_cast<unsigned>(std::max(0, p.aguardarConsultaRet));
        ws.SetIntervaloTentativas(static_cast<unsigned>(std::max(0, p.intervaloTentativas)));
        ws.SetTentativas(p.tentativas);
        ws.AjustaAguardaConsultaRet = p.ajustaAguardaConsultaRet;
        // 1 selects tzPCN, 2 the manual zone, and any other number the system's zone.
        ws.TimeZoneModo = c.ModoFusoHorario == 1   ? dfe::TTimeZoneModoDeteccao::tzPCN
                          : c.ModoFusoHorario == 2 ? dfe::TTimeZoneModoDeteccao::tzManual
                                                   : dfe::TTimeZoneModoDeteccao::tzSistema;
        // Emptied outside the manual mode, so that a zone text from an earlier configuration does
        // not remain.
        ws.TimeZoneStr = c.ModoFusoHorario == 2 ? c.FusoHorarioManual : QString();
        // A blank state keeps the current one, which is SP on a new module.
        if (!c.UFDestino.trimmed().isEmpty())
            ws.SetUF(c.UFDestino.trimmed());
        ws.Visualizar = false;
        // Only an exact "P" selects production. An empty or unknown value falls to homologation.
        ws.Ambiente = c.TipoAmbiente == QStringLiteral("P") ? dfe::TFxTipoAmbiente::taProducao
                                                            : dfe::TFxTipoAmbiente::taHomologacao;
        ws.SetProxyHost(c.ProxyHost);
        ws.SetProxyPort(c.ProxyPorta);
        ws.SetProxyUser(c.ProxyUsuario);
        ws.SetProxyPass(c.ProxySenha);
        // The image stored with the company wins over the file. Latin-1 maps each byte to one
        // character, so the binary content passes through the string unchanged; otherwise Logo
        // receives the parameter naming the file.
        FxCTeDACTeRL1_->Logo =
            !p.logomarca.isEmpty() ? QString::fromLatin1(p.logomarca) : p.arquivoLogo;
        FxCTeDACTeRL1_->TamanhoPapel = c.OrientacaoDANFE == QStringLiteral("R")
                                           ? cte::TTamanhoPapel::tpA4
                                           : cte::TTamanhoPapel::tpA5;
    }
    VerificarValidadeCertificado();
}

// Loads the certificate first, because its end date is read from the SSL object afterwards. The
// shared check decides when to warn and when to write to the accountant; this method only supplies
// the two actions and the clock.
void TdCTe::VerificarValidadeCertificado() {
    dfe::TDFeSSL& ssl = FxCTe_->SSL();
    dfe::CarregarCertificadoDaEmpresa(ssl);
    dfe::TAvisosCertificado avisos;
    avisos.avisar = [](const QString& titulo, const QString& texto) {
        framework::TMensagemControl::ShowAviso(titulo, texto);
    };
    avisos.avisarContador = [this](int dias) {
        // Configurar reaches this check without a row too, so an empty configuration stands in for
        // the missing one.
        dfe::AvisarContadorVencimentoCertificado(
            DIZeVaviCTe_, parametros_.configuracao.value_or(dfe::TConfiguracaoNFe{}),
            parametros_.razaoSocial, framework::kDefinicaoConexao, dias);
    };
    const QDateTime agora = Agora ? Agora() : QDateTime::currentDateTime();
    dfe::VerificarValidadeCertificado(ssl.CertDataVenc(), agora, avisos);
}

// Reads the row again, so it works without Configurar and picks up changes made since. Without a
// row the account ends up with empty values.
void TdCTe::ConfigurarEmail() {
    const dfe::TParametrosNFeFx p = LerParametros();
    dfe::ConfigurarEmailNFe(DIZeVaviCTe_, p.configuracao.value_or(dfe::TConfiguracaoNFe{}),
                            p.razaoSocial);
}

// Leaves the certificate check out, so a preview works on a machine that has no certificate. The
// model and version are set because Configurar, which normally does it, is not called.
void TdCTe::ConfigurarPreviaDACTe(cte::TModeloCTe Modelo) {
    ConfigurarDACTe(LerParametros());
    FxCTe_->Configuracoes().Geral().SetModeloDF(Modelo);
    FxCTe_->Configuracoes().Geral().SetVersaoDF(cte::TVersaoCTe::ve400);
}

// Clearing the list first keeps the component at one document, and references to an earlier one
// must not be used afterwards. The new entry is already in the list while it is filled, so an
// exception from the filling leaves it there incomplete.
void TdCTe::Criar(int aNumero, int aSerie) {
    cte::TConhecimentos& lista = FxCTe_->Conhecimentos();
    lista.Clear();
    cte::TCTe& documento = lista.Add().CTe();
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC();
    PreencherCTeDoBanco(*conexao, documento, aNumero, aSerie, QDate::currentDate());
    // Replaces the teNormal that Configurar sets. Calling Configurar after this, with a row
    // present, would lose the document's own emission form.
    FxCTe_->Configuracoes().Geral().FormaEmissao = documento.ide().tpEmis;
}

void TdCTe::FxCTeStatusChange() {
    const QString prefixo =
        FxCTe_->Configuracoes().WebServices().Ambiente == dfe::TFxTipoAmbiente::taProducao
            ? QStringLiteral("Ambiente de Produção: \r\n")
            : QStringLiteral("Ambiente de Homologação: \r\n");
    const QString texto = TextoStatusCTe(FxCTe_->Status());
    // A status without text is passed on as an empty string, which closes the wait window, and is
    // not logged.
    if (texto.isEmpty()) {
        if (AoProgresso)
            AoProgresso(QString());
        return;
    }
    framework::RegistrarLogInfo(
        QStringLiteral("TdCTe.FxCTeStatusChange: %1 - %2").arg(prefixo, texto));
    if (AoProgresso)
        AoProgresso(prefixo + QStringLiteral("   - ") + texto);
}

// Logs first and raises afterwards, so the failure is on record even when the exception ends the
// transfer. Retentar is left as the caller set it.
void TdCTe::FxCTeTransmitError(int HttpError, int InternalError, const QString& URL,
                               const QString& /*DadosEnviados*/, const QString& /*SoapAction*/,
                               bool& /*Retentar*/, bool& Tratado) {
    // The data sent is not logged: it may carry the signed document.
    framework::RegistrarLogErro(
        QStringLiteral("FxNFe1TransmitError: Ocorreu erro durante a transmissão dp CT-e, "
                       "HttpError: %1, InternalErro: %2, URL: %3")
            .arg(HttpError)
            .arg(InternalError)
            .arg(URL));
    Tratado = false;
    // The text is empty for codes without a message of their own: 500 returns to the component,
    // while 12175 raises the TLS text.
    const QString tls = dfe::TextoErroTransmissaoNFe(HttpError);
    if (!tls.isEmpty())
        throw platform::base::EErro(tls);
}

void TdCTe::FxCTeGerarLog(const QString& ALogLine, bool& Tratado) {
    framework::RegistrarLogInfo(ALogLine);
    Tratado = false;
}

// Reports unreadable XML through the result alone, whether the loader returns false or throws a
// standard exception. The list is emptied beforehand, so the documents it held are lost even when
// the load fails.
bool CarregarXMLCTe(cte::TConhecimentos& Lista, const QString& XML) {
    Lista.Clear();
    try {
        return Lista.LoadFromString(XML);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace transport
