/*
 * Writes folders, fixed settings and the status query's settings into one TFxNFe, each through its
 * own function. The folder paths are all derived from the program folder as plain text, and only
 * ConfigurarPastasNFe touches the disk. The fixed settings must be applied before those of the
 * settings row: in the other order, "MG" would replace the row's state. The two also share the
 * certificate settings, one giving the places to look in and the other the serial number and
 * password.
 */
#include "tools/nfeimport/note/core/configuracao_nfe_importacao.h"

#include "dfe/empresa/core/configuracao_empresa.h"
#include "dfe/nfe/core/fx_nfe.h"

#include <QDir>

namespace tools::nfeimport {

namespace {

// Lets the callers join names by plain concatenation: "/prog" becomes "/prog/" and "/prog/" stays
// as it is. An empty path becomes "/", the root.
QString ComBarra(const QString& pasta) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

}  // namespace

TPastasNFeImportacao PastasNFeImportacao(const QString& pastaPrograma) {
    // Separators are converted first because ComBarra knows only "/". On Windows "C:\prog\"
    // becomes "C:/prog/" and gets no second separator.
    const QString programa = ComBarra(QDir::fromNativeSeparators(pastaPrograma));
    TPastasNFeImportacao p;
    p.Documentos = programa + QStringLiteral("DOCUMENTOS/");
    p.Arquivos = p.Documentos + QStringLiteral("ARQUIVOS/");
    p.Tmp = p.Documentos + QStringLiteral("TMP/");
    p.Pdf = p.Documentos + QStringLiteral("PDF/");
    p.Schemas = programa + QStringLiteral("SCHEMAS/NFe/4.00/");
    return p;
}

TPastasNFeImportacao ConfigurarPastasNFe(dfe::nfe::TFxNFe& nfe, const QString& pastaPrograma) {
    const TPastasNFeImportacao p = PastasNFeImportacao(pastaPrograma);
    // DOCUMENTOS is created on the way, as the parent of these three. The result of mkpath is
    // ignored, so the paths below are set even when a folder could not be made.
    for (const QString& pasta : {p.Arquivos, p.Tmp, p.Pdf})
        QDir().mkpath(pasta);
    dfe::nfe::TArquivosConfNFe& arq = nfe.Configuracoes().Arquivos();
    arq.AdicionarLiteral = true;
    arq.EmissaoPathNFe = true;
    arq.SetSepararPorMes(true);
    arq.SepararPorCNPJ = true;
    arq.SepararPorModelo = true;
    arq.Salvar = true;
    arq.SalvarEvento = true;
    arq.PathNFe = p.Arquivos;
    arq.PathInu = p.Arquivos;
    arq.PathEvento = p.Arquivos;
    arq.SetPathSalvar(p.Tmp);
    arq.SetPathSchemas(p.Schemas);
    return p;
}

void ConfigurarFixasNFe(dfe::nfe::TFxNFe& nfe, const TAcessoWebServiceImportacao& acesso) {
    using namespace dfe;
    using namespace dfe::nfe;
    TConfiguracoesNFe& cfg = nfe.Configuracoes();
    TGeralConfNFe& geral = cfg.Geral();
    geral.SetModeloDF(TModeloDF::moNFe);
    geral.SetVersaoDF(TVersaoDF::ve400);
    geral.FormaEmissao = TFxTipoEmissao::teNormal;
    geral.AtualizarXMLCancelado = false;
    // OpenSSL finds the certificate by its serial number in the A1 folder or on the token.
    geral.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
    geral.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    geral.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    geral.FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    geral.ValidarDigest = false;
    TWebServicesConf& ws = cfg.WebServices();
    ws.SetSSLType(TSSLType::LT_TLSv1_2);
    ws.QuebradeLinha = QStringLiteral("|");
    ws.SetUF(QStringLiteral("MG"));
    ws.SetArquivoCA(acesso.ArquivoCA);
    TCertificadosConf& cert = cfg.Certificados();
    cert.SetPastaCertificados(acesso.PastaCertificados);
    cert.SetModuloPKCS11(acesso.ModuloPKCS11);
    cert.SetPastaConfianca(acesso.PastaConfianca);
}

void ConfigurarWebServicesNFe(dfe::nfe::TFxNFe& nfe, const TOpcoesConsultaNotaImportada& opcoes) {
    using namespace dfe;
    using namespace dfe::nfe;
    TConfiguracoesNFe& cfg = nfe.Configuracoes();
    TCertificadosConf& cert = cfg.Certificados();
    AplicarCertificado(opcoes.CertificadoNumeroSerie, opcoes.CertificadoSenha, cert);
    TGeralConfNFe& geral = cfg.Geral();
    geral.FormaEmissao = TFxTipoEmissao::teNormal;
    geral.Salvar = true;
    TWebServicesConf& ws = cfg.WebServices();
    // " sp " becomes "SP". A blank state becomes an empty string, and the state set earlier is
    // then expected to remain.
    ws.SetUF(opcoes.UF.trimmed().toUpper());
    ws.Visualizar = false;
    ws.Ambiente = TFxTipoAmbiente::taProducao;
    ws.SetTimeOut(15000);
    ws.AguardarConsultaRet = 5000;
    ws.SetIntervaloTentativas(3000);
    ws.SetTentativas(10);
    ws.AjustaAguardaConsultaRet = true;
    ws.SetProxyHost(opcoes.ProxyHost);
    ws.SetProxyPort(opcoes.ProxyPorta);
    ws.SetProxyUser(opcoes.ProxyUsuario);
    ws.SetProxyPass(opcoes.ProxySenha);
}

}  // namespace tools::nfeimport
