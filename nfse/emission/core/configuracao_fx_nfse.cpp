/*
 * Applies one set of parameters to the NFS-e component and its printer. The folders are derived
 * first, then certificate, files, general and web-service settings are written straight into the
 * component's configuration; the cities are loaded and the city code set after that. Homologation
 * is checked only then, so when it raises, the component already holds the new settings while the
 * printer is still untouched. The printer's folder and texts come last.
 */
#include "nfse/emission/core/configuracao_fx_nfse.h"

#include <QDir>
#include <QFileInfo>

#include "dfe/empresa/core/configuracao_empresa.h"
#include "nfse/emission/core/transmissor_nfse.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/danfse/core/danfse_rl.h"
#include "platform/base/erro.h"
#include "platform/base/excecoes.h"

namespace nfse {

namespace {

// Lets the paths below be joined by plain concatenation: "/opt/app" and "/opt/app/" both give
// "/opt/app/".
QString ComBarra(const QString& pasta) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

}  // namespace

void ConfigurarFxNFSe(library::TFxNFSeX* AFx, library::TFxNFSeXDANFSeRL* ADANFSe,
                      const TParametrosConfiguracaoNFSe& p) {
    // Checked before the component is dereferenced; the printer, in contrast, may be null.
    if (!AFx)
        throw platform::base::EArgumentNilException(
            QStringLiteral("O componente Fx NFSe nao foi informado."));
    library::TFxNFSeX& fx = *AFx;
    library::TConfiguracoesNFSe& cfg = fx.Configuracoes();
    // The separators are converted first because ComBarra looks only for "/"; on Windows, C:\App
    // becomes C:/App/.
    const QString programa = ComBarra(QDir::fromNativeSeparators(p.DiretorioAplicacao));
    const QString documentos = programa + QStringLiteral("DOCUMENTOS/NFSE");
    const QString salvar = documentos + QStringLiteral("/TMP");
    const QString schemas = programa + QStringLiteral("SCHEMAS/NFSe/");

    // The certificate, found by its serial number in the A1 folder or on the token.
    dfe::TCertificadosConf& cert = cfg.Certificados();
    // An empty parameter skips its setter here and for the two settings below, so the component
    // keeps the value it has.
    if (!p.PastaCertificados.isEmpty())
        cert.SetPastaCertificados(p.PastaCertificados);
    if (!p.ModuloPKCS11.isEmpty())
        cert.SetModuloPKCS11(p.ModuloPKCS11);
    if (!p.PastaConfianca.isEmpty())
        cert.SetPastaConfianca(p.PastaConfianca);
    // Called after the sources are set, so the certificate configuration it receives already
    // carries them.
    dfe::AplicarCertificado(p.NumeroSerieCertificado, p.SenhaCertificado, cert);

    // Files.
    library::TArquivosConfNFSe& arq = cfg.Arquivos();
    arq.AdicionarLiteral = true;
    arq.EmissaoPathNFSe = true;
    arq.SetSepararPorMes(true);
    arq.SepararPorCNPJ = true;
    arq.PathNFSe = documentos;
    arq.PathRPS = documentos;
    arq.PathCan = documentos + QStringLiteral("/CAN");
    arq.PathGer = documentos + QStringLiteral("/GER");
    // The same folder is handed to the printer as its PDF path further down.
    arq.SetPathSalvar(salvar);
    arq.Salvar = true;
    arq.SetPathSchemas(schemas);

    // General: the national provider and layout, the issuer, no web-service credentials (the
    // national service authenticates by the certificate).
    library::TGeralConfNFSe& geral = cfg.Geral();
    geral.Provedor = library::TnfseProvedor::proPadraoNacional;
    geral.LayoutNFSe = library::TLayoutNFSe::lnfsPadraoNacionalv101;
    geral.Emitente.CNPJ = p.CNPJPrestador;
    geral.Emitente.InscMun = p.InscricaoMunicipal;
    geral.Emitente.RazSocial = p.RazaoSocialPrestador;
    // Cleared explicitly, so a component configured before does not keep old credentials.
    geral.Emitente.WSUser.clear();
    geral.Emitente.WSSenha.clear();
    geral.Emitente.WSFraseSecr.clear();
    geral.Emitente.WSChaveAcesso.clear();
    geral.Emitente.WSChaveAutoriz.clear();
    // The store back-end finds the certificate by its serial number; the HTTP layer is the
    // fiscal core's.
    geral.SetSSLCryptLib(dfe::TSSLCryptLib::cryWinCrypt);
    geral.SetSSLHttpLib(dfe::TSSLHttpLib::httpOpenSSL);
    geral.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    geral.Salvar = true;
    // The text may mix separators and punctuation; the list keeps the CNPJs as digits.
    geral.TitularesAutoridade = library::ListaDeCNPJs(p.TitularesAutoridade);

    // Web services. "Any TLS version" is offered as TLS 1.2 or newer by the transport.
    dfe::TWebServicesConf& ws = cfg.WebServices();
    ws.Visualizar = true;
    ws.SetProxyHost(p.ProxyHost);
    ws.SetProxyPort(p.ProxyPorta);
    ws.SetProxyUser(p.ProxyUsuario);
    ws.SetProxyPass(p.ProxySenha);
    ws.Salvar = true;
    ws.SetIntervaloTentativas(1000);
    ws.AguardarConsultaRet = 15000;
    ws.AjustaAguardaConsultaRet = true;
    ws.SetTentativas(15);
    ws.SetTimeOut(200000);
    ws.SetTimeOutPorThread(false);
    ws.SetSSLType(dfe::TSSLType::LT_all);
    if (!p.ArquivoCA.isEmpty())
        ws.SetArquivoCA(p.ArquivoCA);
    ws.Ambiente =
        p.Producao ? dfe::TFxTipoAmbiente::taProducao : dfe::TFxTipoAmbiente::taHomologacao;

    // The city's parameters (and with them the national provider).
    fx.LerCidades();
    // Comes after LerCidades, so the city table is already loaded when the code is set.
    geral.SetCodigoMunicipio(p.CodigoMunicipioPrestador);

    // Homologation runs only under technical note 009 v1.02 with its schemas.
    if (!p.Producao) {
        // Support for the note is checked before the files, so its message wins when both are
        // lacking.
        if (!SuportaNT009v102(&fx, p.EnderecoProducaoV2))
            throw platform::base::EErro(QStringLiteral(
                "A homologacao da NFS-e Nacional exige Fx com suporte a NT 009 v1.02."));
        const QString pasta = schemas + QStringLiteral("PadraoNacional/1.02/Homologacao/");
        // Both files are required, the one for the DPS and the one for event requests; only their
        // existence is checked, not their content.
        if (!QFileInfo::exists(pasta + QStringLiteral("DPS_v1.02.xsd")) ||
            !QFileInfo::exists(pasta + QStringLiteral("pedRegEvento_v1.02.xsd")))
            throw platform::base::EErro(QStringLiteral(
                "Instale os schemas oficiais da NFS-e Nacional v1.02 para homologacao."));
    }

    // The printer.
    if (ADANFSe)
        ADANFSe->SetPathPDF(salvar);
    // This is the printer linked to the component, which need not be the one passed in: the
    // argument receives the PDF folder, the linked one the logos and texts.
    if (library::TFxNFSeXDANFSeClass* d = fx.DANFSE()) {
        // A path without a file gives an empty logo, which also replaces one set earlier.
        d->LogoNFSe = !p.LogoPrefeitura.isEmpty() && QFileInfo::exists(p.LogoPrefeitura)
                          ? p.LogoPrefeitura
                          : QString();
        // Unlike the city-hall logo, an empty value here leaves the present logo in place.
        if (!p.LogoPrestador.isEmpty())
            d->Prestador.Logo = p.LogoPrestador;
        d->Prefeitura = QStringLiteral("Prefeitura Municipal de ") + p.CidadePrestador;
        d->TipoDANFSE = library::TTipoDANFSE::tpPadraoNacional;
        // Gives, for example, "Sistema de Gestao (11) 3333-4444 versao: 1.2.3".
        d->Sistema = p.DescricaoSistema + QLatin1Char(' ') + p.TelefoneSistema +
                     QStringLiteral(" versao: ") + p.VersaoAplicativo;
    }
}

}  // namespace nfse
