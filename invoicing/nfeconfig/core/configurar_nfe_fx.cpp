#include "invoicing/nfeconfig/core/configurar_nfe_fx.h"

#include <QDir>
#include <QRegularExpression>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "framework/startup/core/app_log.h"
#include "platform/net/smtp_mailer.h"

namespace invoicing {

namespace {

QString ComBarra(const QString& pasta) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

}  // namespace

void ConfigurarEmailNFe(platform::net::SmtpMailer& email, const TConfiguracaoNFe& c,
                        const QString& razaoSocial) {
    platform::net::SmtpSettings s = email.settings();
    s.host = c.SMTPServidor;
    bool ok = false;
    const int porta = c.SMTPPorta.trimmed().toInt(&ok);
    s.port = ok && porta > 0 ? porta : 25;
    s.user = c.SMTPUsuario;
    s.password = c.SMTPSenha;
    // "S": implicit TLS; anything else: STARTTLS required. The server's certificate is always
    // verified.
    s.ssl = c.SMTPSenhaSegura == QStringLiteral("S");
    s.tls = !s.ssl;
    s.attempts = 3;
    email.setSettings(s);
    email.Clear();
    email.message().isHtml = false;
    email.message().from = {c.Email, razaoSocial};
}

void ConfigurarNFeFx(dfe::nfe::TFxNFe& nfe, dfe::nfe::TFxNFeDANFeRL& danfe,
                     platform::net::SmtpMailer& email, const TParametrosNFeFx& p) {
    using namespace dfe;
    using namespace dfe::nfe;
    // Folders.
    const QString exe = ComBarra(p.pastaExecutavel);
    const QString docs = ComBarra(p.pastaDocumentos);
    const QString schemas = exe + QStringLiteral("SCHEMAS/NFe/4.00/");
    const QString pdf = docs + QStringLiteral("PDF/");
    const QString arquivos = docs + QStringLiteral("ARQUIVOS/");
    const QString tmp = docs + QStringLiteral("TMP/");
    const QString download = docs + QStringLiteral("DOWNLOAD/");
    for (const QString& pasta : {pdf, arquivos, tmp})
        QDir().mkpath(pasta);

    // The links and the fixed settings of the component.
    danfe.SetFxNFe(&nfe);
    nfe.MAIL = &email;
    TConfiguracoesNFe& cfg = nfe.Configuracoes();
    // Files: by emission date, month, CNPJ and model, below ARQUIVOS.
    TArquivosConfNFe& arq = cfg.Arquivos();
    arq.AdicionarLiteral = false;
    arq.EmissaoPathNFe = true;
    arq.SetSepararPorMes(true);
    arq.SepararPorCNPJ = true;
    arq.SepararPorModelo = true;
    arq.Salvar = true;
    arq.SalvarEvento = true;
    arq.PathNFe = arquivos;
    arq.PathInu = arquivos;
    arq.PathEvento = arquivos;
    arq.SetPathSalvar(tmp);
    arq.SetPathSchemas(schemas);
    arq.DownloadDFe.PathDownload = download;
    arq.DownloadDFe.SepararPorNome = false;
    // General.
    TGeralConfNFe& geral = cfg.Geral();
    geral.Salvar = true;
    geral.SetModeloDF(TModeloDF::moNFe);
    geral.SetVersaoDF(TVersaoDF::ve400);
    geral.FormaEmissao = TFxTipoEmissao::teNormal;
    // The store back-end: OpenSSL crypto that finds the certificate by its serial number in the
    // A1 folder or on the PKCS#11 token.
    geral.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
    geral.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    geral.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    geral.ValidarDigest = false;
    geral.VersaoQRCode = TVersaoQrCode::veqr000;
    geral.ForcarGerarTagRejeicao938 =
        p.forcarTags ? TForcarGeracaoTag::fgtSempre : TForcarGeracaoTag::fgtNunca;
    geral.ExibirErroSchema = false;
    geral.FormatoAlerta = QStringLiteral("[ %TAGNIVEL%%TAG% ]   %DESCRICAO% - %MSG%");
    cfg.RespTec().IdCSRT = 0;
    TWebServicesConf& ws = cfg.WebServices();
    ws.SetSSLType(TSSLType::LT_TLSv1_2);
    ws.QuebradeLinha = QStringLiteral("|");
    ws.Salvar = p.wsSalvarArquivos;
    ws.Visualizar = false;
    if (!p.arquivoCA.isEmpty())
        ws.SetArquivoCA(p.arquivoCA);
    TCertificadosConf& cert = cfg.Certificados();
    if (!p.pastaCertificados.isEmpty())
        cert.SetPastaCertificados(p.pastaCertificados);
    if (!p.moduloPKCS11.isEmpty())
        cert.SetModuloPKCS11(p.moduloPKCS11);
    if (!p.pastaConfianca.isEmpty())
        cert.SetPastaConfianca(p.pastaConfianca);

    const TConfiguracaoNFe c = p.configuracao.value_or(TConfiguracaoNFe{});
    if (p.configuracao) {
        cert.SetNumeroSerie(c.CertificadoNumero);
        cert.SetSenha(c.CertificadoSenha.toLatin1());
        ws.SetTimeOut(p.timeOut);
        ws.AguardarConsultaRet = static_cast<unsigned>(std::max(0, p.aguardarConsultaRet));
        ws.SetIntervaloTentativas(static_cast<unsigned>(std::max(0, p.intervaloTentativas)));
        ws.SetTentativas(p.tentativas);
        ws.AjustaAguardaConsultaRet = p.ajustaAguardaConsultaRet;
        ws.TimeZoneModo = c.ModoFusoHorario == 1   ? TTimeZoneModoDeteccao::tzPCN
                          : c.ModoFusoHorario == 2 ? TTimeZoneModoDeteccao::tzManual
                                                   : TTimeZoneModoDeteccao::tzSistema;
        ws.TimeZoneStr = c.ModoFusoHorario == 2 ? c.FusoHorarioManual : QString();
        if (!c.UFDestino.isEmpty())
            ws.SetUF(c.UFDestino);
        ws.Ambiente = c.TipoAmbiente == QStringLiteral("P") ? TFxTipoAmbiente::taProducao
                                                            : TFxTipoAmbiente::taHomologacao;
        ws.SetProxyHost(c.ProxyHost);
        ws.SetProxyPort(c.ProxyPorta);
        ws.SetProxyUser(c.ProxyUsuario);
        ws.SetProxyPass(c.ProxySenha);
        // The DANFE of the system's notes.
        danfe.Etiqueta = false;
        danfe.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
        danfe.Logo = !p.logomarca.isEmpty() ? QString::fromLatin1(p.logomarca) : p.arquivoLogo;
        danfe.SetTipoDANFE(c.OrientacaoDANFE == QStringLiteral("R") ? TFxTipoImpressao::tiRetrato
                                                                    : TFxTipoImpressao::tiPaisagem);
        danfe.SetPathPDF(pdf);
        danfe.Sistema = p.sistema;
        danfe.ImprimeTributos = TpcnTributos::trbNormal;
    }
    danfe.MargemSuperior = p.margemSuperior;
    danfe.MargemInferior = p.margemInferior;
    danfe.MargemEsquerda = p.margemEsquerda;
    danfe.MargemDireita = p.margemDireita;
    // The e-mail account (empty values without a configuration row).
    ConfigurarEmailNFe(email, c, p.razaoSocial);
    danfe.Site = p.website;
    danfe.Email = p.emailEmpresa;
}

QString TextoStatusNFe(int status) {
    static const char* const textos[] = {"",
                                         "Verificando Status do servico...",
                                         "Enviando dados da NFe...",
                                         "Recebendo dados da NFe...",
                                         "Consultando NFe...",
                                         "Enviando cancelamento de NFe...",
                                         "Enviando pedido de inutilização...",
                                         "Consultando recibo de lote...",
                                         "Consultando cadastro...",
                                         "Enviando nota eletrônica por e-mail...",
                                         "Enviando carta de correção eletrônica...",
                                         "Enviando evento...",
                                         "Consultada Notas Fiscais destinadas...",
                                         "Efetuando download de Notas Fiscais...",
                                         "Processando administração de token (CSC)...",
                                         "Processsando pedido...",
                                         "Enviando dados para webservice..."};
    if (status < 0 || status >= static_cast<int>(std::size(textos)))
        return QString();
    return QString::fromUtf8(textos[status]);
}

QString TextoProgressoNFe(int status, dfe::TFxTipoAmbiente ambiente) {
    const QString texto = TextoStatusNFe(status);
    if (texto.isEmpty())
        return QString();
    const QString prefixo = ambiente == dfe::TFxTipoAmbiente::taProducao
                                ? QStringLiteral("Ambiente de Produção\r\n")
                                : QStringLiteral("Ambiente de Homologação\r\n");
    return prefixo + texto;
}

QString TextoErroTransmissaoNFe(int httpError) {
    if (httpError != 12175)
        return QString();
    return QStringLiteral(
        "Sistema Operacional não suporta o protocolo TLS 1.2 exigido pela SEFAZ ou as "
        "configurações de conexão TLS não estão configuradas corretamente para NFC-e. \r\nPor "
        "favor verifique ou entre em contato com nosso suporte técnico.");
}

bool VerificarValidadeCertificado(const QDateTime& vencimento, const QDateTime& agora,
                                  const TAvisosCertificado& avisos) {
    const QString titulo = QStringLiteral("Certificado digital");
    if (agora > vencimento) {
        if (avisos.avisar)
            avisos.avisar(titulo,
                          QStringLiteral(
                              "A data de vencimento \"%1\" do certificado digital configurado "
                              "expirou.<br>Providencie um novo certificado digital, enquanto isso "
                              "não será possível efetuar o envio de notas eletrônicas utilizando o "
                              "certificado vencido.")
                              .arg(vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
        return false;
    }
    // Whole days between the expiry and now.
    const int dias = static_cast<int>(agora.msecsTo(vencimento) / (24LL * 60 * 60 * 1000));
    if (dias < 30) {
        if (avisos.avisar)
            avisos.avisar(titulo, QStringLiteral(
                                      "<b>Atenção</b><br>Faltam %1 dia(s) para o vencimento do "
                                      "certificado digital, providencie um novo certificado antes "
                                      "do vencimento ou não poderá mais efetuar a emissão de notas "
                                      "eletrônicas.")
                                      .arg(dias));
        if (avisos.avisarContador)
            avisos.avisarContador(dias);
    }
    return true;
}

bool AvisarContadorVencimento(platform::net::SmtpMailer& email, const TConfiguracaoNFe& c,
                              const QString& razaoSocial, const QString& emailContador, int dias) {
    if (dias != 15 && dias != 10 && dias != 5)
        return false;
    if (emailContador.trimmed().isEmpty() || c.SMTPServidor.trimmed().isEmpty())
        return false;
    try {
        ConfigurarEmailNFe(email, c, razaoSocial);
        email.AddAddress(emailContador.trimmed().toLower());
        email.AddReplyTo(c.Email);
        email.message().subject =
            QStringLiteral("Vencimento do certificado digital: ") + razaoSocial;
        const QString corpo =
            QStringList{QStringLiteral("**** AVISO DE VENCIMENTO DO CERTIFICADO DIGITAL ****"),
                        QString(),
                        QStringLiteral("Este é um aviso automático de vencimento do certificado "
                                       "digital da empresa:"),
                        QStringLiteral("Razão Social: ") + razaoSocial,
                        QStringLiteral("Vencimento em: %1 dia(s)").arg(dias),
                        QString(),
                        QStringLiteral("Por favor providencie a renovação do certificado o quanto "
                                       "antes para evitar problemas na emissão dos documentos "
                                       "fiscais.")}
                .join(QStringLiteral("\r\n"));
        email.message().body = corpo;
        email.message().altBody =
            QString(corpo).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        email.Send();
        return true;
    } catch (const std::exception& e) {
        framework::RegistrarLogDepuracao(
            QStringLiteral("Erro ao avisar o contador sobre a validade do certificado: ") +
            QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace invoicing
