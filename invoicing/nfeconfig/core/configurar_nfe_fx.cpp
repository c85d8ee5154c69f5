/*
 * Turns the company's parameters into settings on three linked objects: the NF-e component, its
 * DANFE and its mailer. Folders, file rules and general options are applied on every call, while
 * certificate, web service and most print settings depend on a configuration row being present.
 * The two text functions are separate and stateless, mapping a status number to the wait window's
 * message.
 */
#include "invoicing/nfeconfig/core/configurar_nfe_fx.h"

#include <QDir>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "platform/net/smtp_mailer.h"

namespace invoicing {

namespace {

// Lets callers give folders with or without the final slash: "/docs" and "/docs/" both become
// "/docs/". The subfolder names below are appended directly and depend on it.
QString ComBarra(const QString& pasta) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

}  // namespace

void ConfigurarNFeFx(dfe::nfe::TFxNFe& nfe, dfe::nfe::TFxNFeDANFeRL& danfe,
                     platform::net::SmtpMailer& email, const dfe::TParametrosNFeFx& p) {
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
    // Folders that already exist are left as they are. DOWNLOAD is set further down but not
    // created here.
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
    // Notes, number voidings and events share one root, and the separation options above split
    // them into subfolders.
    arq.PathNFe = arquivos;
    arq.PathInu = arquivos;
    arq.PathEvento = arquivos;
    // General saving goes to TMP, apart from the documents kept under ARQUIVOS.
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
    // An empty path here, and in the three checks that follow, leaves the component's current
    // value in place instead of clearing it.
    if (!p.arquivoCA.isEmpty())
        ws.SetArquivoCA(p.arquivoCA);
    TCertificadosConf& cert = cfg.Certificados();
    if (!p.pastaCertificados.isEmpty())
        cert.SetPastaCertificados(p.pastaCertificados);
    if (!p.moduloPKCS11.isEmpty())
        cert.SetModuloPKCS11(p.moduloPKCS11);
    if (!p.pastaConfianca.isEmpty())
        cert.SetPastaConfianca(p.pastaConfianca);

    // A missing row becomes an empty one, because the e-mail step after the block needs a value in
    // both cases.
    const TConfiguracaoNFe c = p.configuracao.value_or(TConfiguracaoNFe{});
    // Without a row nothing in this block runs, so a component configured earlier keeps its
    // previous certificate, environment and proxy.
    if (p.configuracao) {
        AplicarCertificado(c, cert);
        ws.SetTimeOut(p.timeOut);
        // Negative values are raised to zero before the conversion, since -1 as unsigned would
        // become 4294967295, an enormous wait.
        ws.AguardarConsultaRet = static_cast<unsigned>(std::max(0, p.aguardarConsultaRet));
        ws.SetIntervaloTentativas(static_cast<unsigned>(std::max(0, p.intervaloTentativas)));
        ws.SetTentativas(p.tentativas);
        ws.AjustaAguardaConsultaRet = p.ajustaAguardaConsultaRet;
        // Mode 1 takes tzPCN and mode 2 the manual zone; any other number falls back to the
        // system's zone.
        ws.TimeZoneModo = c.ModoFusoHorario == 1   ? TTimeZoneModoDeteccao::tzPCN
                          : c.ModoFusoHorario == 2 ? TTimeZoneModoDeteccao::tzManual
                                                   : TTimeZoneModoDeteccao::tzSistema;
        // The stored manual zone counts only in mode 2. With mode 1 and "-02:00" stored, the text
        // is cleared, so a leftover value has no effect.
        ws.TimeZoneStr = c.ModoFusoHorario == 2 ? c.FusoHorarioManual : QString();
        if (!c.UFDestino.isEmpty())
            ws.SetUF(c.UFDestino);
        // Only an exact "P" selects production. An empty or unknown value goes to homologation, so
        // a bad setting cannot issue real notes.
        ws.Ambiente = c.TipoAmbiente == QStringLiteral("P") ? TFxTipoAmbiente::taProducao
                                                            : TFxTipoAmbiente::taHomologacao;
        ws.SetProxyHost(c.ProxyHost);
        ws.SetProxyPort(c.ProxyPorta);
        ws.SetProxyUser(c.ProxyUsuario);
        ws.SetProxyPass(c.ProxySenha);
        // The DANFE of the system's notes.
        danfe.Etiqueta = false;
        danfe.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
        // A logo stored in the data wins over the logo file. Latin-1 maps each byte to one
        // character, so binary image content passes through unchanged.
        danfe.Logo = !p.logomarca.isEmpty() ? QString::fromLatin1(p.logomarca) : p.arquivoLogo;
        // Only "R" gives portrait; "P", an empty value and anything else give landscape.
        danfe.SetTipoDANFE(c.OrientacaoDANFE == QStringLiteral("R") ? TFxTipoImpressao::tiRetrato
                                                                    : TFxTipoImpressao::tiPaisagem);
        danfe.SetPathPDF(pdf);
        danfe.Sistema = p.sistema;
        danfe.ImprimeTributos = TpcnTributos::trbNormal;
    }
    // Margins, and the site and e-mail below, are applied even without a configuration row.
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
    // The position is the numeric value of the component's status, so the order must follow that
    // enumeration. Inserting a text in the middle would shift every later message.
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
    // There are 17 texts, so 16 is the last valid status; 17 or -1 gives an empty string instead
    // of reading outside the table.
    if (status < 0 || status >= static_cast<int>(std::size(textos)))
        return QString();
    return QString::fromUtf8(textos[status]);
}

QString TextoProgressoNFe(int status, dfe::TFxTipoAmbiente ambiente) {
    const QString texto = TextoStatusNFe(status);
    // Tested before the prefix is added, because the environment line alone would make the text
    // non-empty and the window would not close. Status 4 in production gives "Ambiente de
    // Produção\r\nConsultando NFe...".
    if (texto.isEmpty())
        return QString();
    const QString prefixo = ambiente == dfe::TFxTipoAmbiente::taProducao
                                ? QStringLiteral("Ambiente de Produção\r\n")
                                : QStringLiteral("Ambiente de Homologação\r\n");
    return prefixo + texto;
}

}  // namespace invoicing
