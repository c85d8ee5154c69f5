/*
 * Asks SEFAZ for the situation of one NFC-e key and keeps the validated answer for the rest of the
 * run. ConsultarSEFAZ first has PrepararConsultaSEFAZ read the configuration row and build the
 * component, then checks the key, looks in the cached answers and only then sends a request;
 * ConfirmarProtocoloSEFAZ judges a protocol by that same answer. Environment, UF, the prepared
 * flag and the answers live in the TEstadoExecucao shared with the caller, so resetting the flag
 * there forces a new set-up and emptying the answers forces new requests.
 */
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_webservice.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/os/program_info.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/core/opcoes_processamento.h"

#include <QDir>
#include <QFileInfo>

namespace tools::xmlexport {

namespace {

const QString kTabelaConfiguracao = QStringLiteral("TB_NFELETRONICA_CFG");

// Paths are built by plain concatenation, so a folder given with or without its final separator
// has to end in exactly one slash: both "/app" and "/app/" give "/app/".
QString ComBarra(const QString& pasta) {
    const QString p = QDir::fromNativeSeparators(pasta);
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

}  // namespace

// ChaveSenhas is left empty here, which makes PrepararConsultaSEFAZ take the key from
// dfe::ChaveSenhasNFe(). The name config.ini is appended to the folder directly, so the folder
// must come with its trailing separator.
TAcessoSEFAZ AcessoSEFAZDoPrograma(const QString& arquivoConfig) {
    TAcessoSEFAZ a;
    a.PastaPrograma = platform::os::ProgramFolder();
    const QString config =
        arquivoConfig.isEmpty() ? a.PastaPrograma + QStringLiteral("config.ini") : arquivoConfig;
    const QString secao = QStringLiteral("WEBSERVICE");
    a.PastaCertificados = LerConfigIniDe(config, secao, QStringLiteral("PastaCertificados"));
    a.ModuloPKCS11 = LerConfigIniDe(config, secao, QStringLiteral("ModuloPKCS11"));
    a.ArquivoCA = LerConfigIniDe(config, secao, QStringLiteral("ArquivoCA"));
    return a;
}

// Connection, state and log are kept as references and must outlive this object. No component
// exists yet: FxNFe() dereferences nfe_, so it may be called only after a successful
// PrepararConsultaSEFAZ.
TConsultaSEFAZ::TConsultaSEFAZ(platform::db::Connection& conexao, TEstadoExecucao& estado,
                               TLogTela& log, TAcessoSEFAZ acesso)
    : conexao_(conexao), estado_(estado), log_(log), acesso_(std::move(acesso)) {}

// Defined here because the header only forward-declares TFxNFe, and the unique_ptr needs the
// complete type to delete it.
TConsultaSEFAZ::~TConsultaSEFAZ() = default;

void TConsultaSEFAZ::PrepararConsultaSEFAZ() {
    // The flag belongs to the shared state and the component to this object, so both are tested: a
    // new object given an already prepared state still has to build its own component.
    if (estado_.ConsultaPreparada && nfe_) {
        return;
    }
    ExigirCampos(conexao_, kTabelaConfiguracao,
                 {QStringLiteral("CERTIFICADO_NUMERO"), QStringLiteral("CERTIFICADO_SENHA"),
                  QStringLiteral("WS_TIPO_AMBIENTE"), QStringLiteral("WS_UF_DESTINO")});
    // Exactly one row is acceptable, so counting stops at two: a table with five rows ends with
    // linhas = 2, enough to tell it from one. The inner block destroys this query before
    // LerConfiguracaoNFe works on the same connection.
    int linhas = 0;
    {
        platform::db::Query q(conexao_);
        q.SetTimeoutMs(30000);
        q.Open(
            QStringLiteral("SELECT CERTIFICADO_NUMERO, CERTIFICADO_SENHA, WS_TIPO_AMBIENTE, "
                           "WS_UF_DESTINO FROM TB_NFELETRONICA_CFG"));
        while (!q.Eof() && linhas < 2) {
            ++linhas;
            q.Next();
        }
    }
    const QByteArray chave =
        acesso_.ChaveSenhas.isEmpty() ? dfe::ChaveSenhasNFe() : acesso_.ChaveSenhas;
    // The settings are read only when the count is one; no row, several rows and a reader that
    // returns nothing all end in the same message.
    const auto configuracao = linhas == 1 ? dfe::LerConfiguracaoNFe(conexao_, chave) : std::nullopt;
    if (!configuracao) {
        throw EExportadorXML(
            QStringLiteral("Configuracao de NF-e ausente ou ambigua em TB_NFELETRONICA_CFG."));
    }
    if (configuracao->CertificadoNumero.trimmed().isEmpty()) {
        throw EExportadorXML(QStringLiteral("Certificado digital nao configurado no retaguarda."));
    }
    // The letter is compared exactly after trimming, so "h" is refused rather than taken for "H".
    // The state holds 0 for production and 1 for homologation, one less than the tpAmb shown in
    // the logs.
    const QString ambiente = configuracao->TipoAmbiente.trimmed();
    if (ambiente == QLatin1String("P")) {
        estado_.AmbienteConsulta = 0;
    } else if (ambiente == QLatin1String("H")) {
        estado_.AmbienteConsulta = 1;
    } else {
        throw EExportadorXML(
            QStringLiteral("Ambiente do retaguarda invalido; consulta e exclusoes bloqueadas."));
    }
    // Unlike the environment letter, the UF is accepted in lower case: " sp" becomes "SP".
    const QString uf = configuracao->UFDestino.trimmed().toUpper();
    if (!platform::fxutil::UFValida(uf)) {
        throw EExportadorXML(QStringLiteral("UF do retaguarda invalida."));
    }
    // Must be stored before ConfigurarComponente, which reads both the UF and the environment from
    // the state.
    estado_.UFConsulta = uf;
    ConfigurarComponente(configuracao->CertificadoNumero.trimmed(), configuracao->CertificadoSenha);
    const QString schemas = nfe_->Configuracoes().Arquivos().PathSchemas();
    // The values are read back from the component where it exposes them. A missing schema folder
    // does not stop the preparation here; it is only recorded as pasta_schemas_existe. The
    // environment is written as tpAmb, so state 1 appears as ambiente=2.
    RegistrarLog(QStringLiteral("SEFAZ_CONFIGURACAO"),
                 QStringLiteral("Modelo=65; versao=%1; emissao=normal; SSL=WinCrypt; "
                                "assinatura=LibXml2; TLS=1.2; ambiente=%2; UF=%3; timeout_ms=%4; "
                                "schemas=%5; pasta_schemas_existe=%6; validar_digest=False")
                     .arg(dfe::nfe::VersaoDFToStr(nfe_->Configuracoes().Geral().VersaoDF()))
                     .arg(estado_.AmbienteConsulta + 1)
                     .arg(estado_.UFConsulta)
                     .arg(nfe_->Configuracoes().WebServices().TimeOut())
                     .arg(schemas, TextoLogico(QFileInfo(schemas).isDir())));
    // Set last, so a failure in any step above does not mark the run as prepared and the next
    // query goes through the whole set-up again.
    estado_.ConsultaPreparada = true;
}

// The component is built in a local and replaces nfe_ only at the end, so an exception halfway
// leaves the previous one in place. A successful call destroys the old component, and references
// taken from FxNFe() before it are then no longer valid.
void TConsultaSEFAZ::ConfigurarComponente(const QString& numeroSerie, const QString& senha) {
    using namespace dfe;
    using namespace dfe::nfe;
    auto nfe = std::make_unique<TFxNFe>();
    TConfiguracoesNFe& cfg = nfe->Configuracoes();
    TGeralConfNFe& geral = cfg.Geral();
    geral.SetVersaoDF(TVersaoDF::ve400);
    geral.FormaEmissao = TFxTipoEmissao::teNormal;
    // The certificate is found by its serial number in the A1 folder or on the token.
    geral.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
    geral.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    geral.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    geral.SetModeloDF(TModeloDF::moNFCe);
    geral.ValidarDigest = false;
    geral.AtualizarXMLCancelado = false;
    // Saving is switched off here, in the file settings and in the web service settings;
    // ConsultarSEFAZ hands the reply to RegistrarRetornoSefaz itself.
    geral.Salvar = false;
    TArquivosConfNFe& arquivos = cfg.Arquivos();
    const QString programa = ComBarra(acesso_.PastaPrograma);
    arquivos.SetPathSchemas(programa + QStringLiteral("SCHEMAS/NFe/4.00/"));
    arquivos.SetIniServicos(programa + QStringLiteral("FxNFeServicos.ini"));
    arquivos.Salvar = false;
    TWebServicesConf& ws = cfg.WebServices();
    ws.SetSSLType(TSSLType::LT_TLSv1_2);
    ws.SetArquivoCA(acesso_.ArquivoCA);
    ws.Visualizar = false;
    ws.Salvar = false;
    ws.SetUF(estado_.UFConsulta);
    ws.Ambiente = estado_.AmbienteConsulta == 1 ? TFxTipoAmbiente::taHomologacao
                                                : TFxTipoAmbiente::taProducao;
    TCertificadosConf& cert = cfg.Certificados();
    // PFX file and data are emptied and the certificate folder and token module filled in before
    // AplicarCertificado gets the serial number and password on the same settings object.
    cert.SetArquivoPFX(QString());
    cert.SetDadosPFX(QByteArray());
    cert.SetPastaCertificados(acesso_.PastaCertificados);
    cert.SetModuloPKCS11(acesso_.ModuloPKCS11);
    dfe::AplicarCertificado(numeroSerie, senha, cert);
    nfe_ = std::move(nfe);
}

// Preparation comes first because the key is checked against the UF it stores. A refused key and a
// cached answer both leave before the component is touched, so neither costs a request.
const TConfirmacaoFiscal& TConsultaSEFAZ::ConsultarSEFAZ(const QString& chave) {
    PrepararConsultaSEFAZ();
    // The first two digits are the IBGE code of the state: 35 gives SP and 31 gives MG. A shorter
    // text gets an empty UF and is refused below.
    const QString uf =
        chave.size() >= 2 ? platform::fxutil::UFDoCodigoIBGE(chave.left(2).toInt()) : QString();
    // Counting from zero, the issuer's CNPJ takes positions 6 to 19 of the key and the model
    // positions 20 and 21. estado_.CNPJ must therefore be the bare 14 characters, without
    // punctuation.
    if (!ChaveValida(chave) || chave.mid(6, 14) != estado_.CNPJ ||
        chave.mid(20, 2) != QLatin1String("65") || uf.isEmpty() || uf != estado_.UFConsulta) {
        throw EExportadorXML(
            QStringLiteral("Chave incompativel com emitente, modelo ou UF do retaguarda: ") +
            chave);
    }
    if (const auto i = estado_.Confirmacoes.find(chave); i != estado_.Confirmacoes.end()) {
        return *i->second;
    }
    using namespace dfe;
    TWebServicesConf& ws = nfe_->Configuracoes().WebServices();
    // Environment and UF are written again before each request, so the component asks under the
    // same values that the log line and the validation below take from the state.
    ws.Ambiente = estado_.AmbienteConsulta == 1 ? TFxTipoAmbiente::taHomologacao
                                                : TFxTipoAmbiente::taProducao;
    ws.SetUF(estado_.UFConsulta);
    nfe_->NotasFiscais().Clear();
    dfe::nfe::TNFeConsulta& consulta = nfe_->WebServices().Consulta();
    // The previous key's reply must be gone before the request: the handler below uses RetornoWS()
    // to decide whether this request got an answer, and a leftover would be recorded under the
    // wrong key.
    consulta.Clear();
    log_.InformarProgresso(
        QStringLiteral("Consultando pendencias na SEFAZ; aguardando retorno..."));
    const int tpAmb = estado_.AmbienteConsulta + 1;
    RegistrarLog(QStringLiteral("SEFAZ_CONSULTA"), QStringLiteral("Chave %1; ambiente %2; UF %3")
                                                       .arg(chave)
                                                       .arg(tpAmb)
                                                       .arg(estado_.UFConsulta));
    try {
        nfe_->Consultar(chave, true);
    } catch (const std::exception& e) {
        RegistrarLog(QStringLiteral("SEFAZ_ERRO"), QStringLiteral("Chave ") + chave +
                                                       QStringLiteral("; ") + NomeClasseErro(e) +
                                                       QStringLiteral(": ") + MensagemDe(e));
        // A request can fail after a reply has arrived, and that reply is recorded too. The
        // original exception then goes on with its own type, and nothing is cached.
        if (!consulta.RetornoWS().isEmpty()) {
            RegistrarRetornoSefaz(chave, consulta.RetornoWS(), estado_.AmbienteConsulta);
        }
        throw;
    }
    RegistrarLog(QStringLiteral("SEFAZ_SERVICO"),
                 QStringLiteral("URL=%1; versao_servico=%2; servico=%3; SOAPAction=%4")
                     .arg(consulta.URL(), consulta.VersaoServico(), consulta.Servico(),
                          consulta.SoapAction()));
    const QString retorno = consulta.RetornoWS();
    // Recorded before validation, so a reply that ValidarRetornoConsulta refuses is still kept for
    // diagnosis.
    RegistrarRetornoSefaz(chave, retorno, estado_.AmbienteConsulta);
    std::unique_ptr<TConfirmacaoFiscal> confirmacao =
        ValidarRetornoConsulta(retorno, chave, estado_.AmbienteConsulta);
    log_.AdicionarLog(QStringLiteral("Consulta %1 (ambiente %2): %3 - %4")
                          .arg(chave)
                          .arg(tpAmb)
                          .arg(confirmacao->Status)
                          .arg(confirmacao->Motivo));
    // Reached only by a validated answer, so a key whose reply was refused is asked again at the
    // next call. The map holds pointers, which keeps the returned reference valid while other keys
    // are added.
    auto& guardada = estado_.Confirmacoes[chave];
    guardada = std::move(confirmacao);
    return *guardada;
}

// False means that SEFAZ answered but the answer does not match; a fault in the query arrives as
// an exception from ConsultarSEFAZ.
bool TConsultaSEFAZ::ConfirmarProtocoloSEFAZ(const QString& chave, const QString& protocolo) {
    const TConfirmacaoFiscal& resposta = ConsultarSEFAZ(chave);
    // The protocol is compared as exact text: status 100 under 135250000000100 does not confirm an
    // XML carrying 135250000000999.
    const bool confirmado = (resposta.Status == 100 || resposta.Status == 150) &&
                            resposta.Protocolo == protocolo &&
                            resposta.Ambiente == estado_.AmbienteConsulta;
    RegistrarLog(QStringLiteral("PDV_CONFIRMACAO_SEFAZ"),
                 QStringLiteral("Chave ") + chave + QStringLiteral("; protocolo XML ") + protocolo +
                     QStringLiteral("; protocolo SEFAZ ") + resposta.Protocolo +
                     QStringLiteral("; confirmado=") + TextoLogico(confirmado));
    return confirmado;
}

void TConsultaSEFAZ::GuardarEventos(const QString& chave, const QString& xmlEvento) {
    if (xmlEvento.isEmpty()) {
        return;
    }
    // The environment is part of where the event is filed: one stored under 1 is not found when
    // reading under 0. The state must hold the intended environment before this call.
    GravarEventoXML(chave, xmlEvento, estado_.AmbienteConsulta);
}

}  // namespace tools::xmlexport
