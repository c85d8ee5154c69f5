/*
 * Asks the authority to void a range of invoice numbers and keeps its answer. The caller fills in
 * the issuer, series, year, range and justification, and the base class drives the overridden
 * steps. DefinirURL has to come before DefinirDadosMsg, which writes the service version into the
 * request, and TratarResposta joins the signed request left in FPDadosMsg with the answer. The ID
 * kept while building the request later names the file.
 */
#include "dfe/nfe/core/nfe_inutilizacao.h"

#include <QDir>
#include <QRegularExpression>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/linhas_log.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

// ---- number voiding ----

TNFeInutilizacao::TNFeInutilizacao(TFxNFe* owner) : TNFeWebService(owner) {
    Clear();
}

// Resets what an answer fills in and reloads environment and state from the configuration. The
// issuer, model, series, year, range and justification are left as the caller set them.
void TNFeInutilizacao::Clear() {
    TNFeWebService::Clear();
    UsarServico(TServicoNFe::Inutilizacao);
    verAplic.clear();
    xMotivo.clear();
    versao.clear();
    Protocolo.clear();
    XML_ProcInutNFe.clear();
    cStat = 0;
    dhRecbto = QDateTime();
    AmbienteConfigurado(TpAmb, cUF);
}

void TNFeInutilizacao::SetJustificativa(const QString& valor) {
    const QString erro =
        RecusaJustificativaInutilizacao(valor, QStringLiteral("da Nota Fiscal Eletronica"));
    if (!erro.isEmpty()) {
        GerarException(erro);
        // GerarException may return when the application handles the error, so the throw is what
        // stops the call. The earlier justification then stays in place.
        throw EFxNFeException(erro);
    }
    justificativa_ = valor.trimmed();
}

void TNFeInutilizacao::DefinirURL() {
    // Emptied first, so that a refused model leaves no address or version from an earlier call.
    FPVersaoServico.clear();
    FPURL.clear();
    bool ok = false;
    const TModeloDF modelo = StrToModeloDF(ok, QString::number(Modelo));
    if (!ok)
        throw EFxNFeException(QStringLiteral("Modelo Inválido: ") + QString::number(Modelo));
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    LerEndereco(ModeloDFToPrefixo(modelo), c.WebServices().UF(), c.WebServices().Ambiente,
                VersaoDFToDbl(c.Geral().VersaoDF()));
}

void TNFeInutilizacao::DefinirDadosMsg() {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    TinutDFe inut(NsAtributoNFe(), QStringLiteral("NFe"), QStringLiteral("nNFIni"),
                  QStringLiteral("nNFFin"));
    inut.tpAmb = c.WebServices().Ambiente;
    inut.cUF = c.WebServices().UFCodigo();
    inut.ano = Ano;
    inut.CNPJ = CNPJ;
    inut.modelo = Modelo;
    inut.serie = Serie;
    inut.nNumIni = NumeroInicial;
    inut.nNumFin = NumeroFinal;
    inut.xJust = justificativa_;
    inut.Versao = FPVersaoServico;
    const QString xml = inut.GerarXML();
    AssinarXML(xml, QStringLiteral("inutNFe"), QStringLiteral("infInut"), QString(), QString(),
               QString(), QStringLiteral("Falha ao assinar Inutilização Nota Fiscal Eletrônica "));
    // The signed text is later placed inside ProcInutNFe, and XML allows a declaration only at the
    // very start of a document. The declaration lies outside the signed infInut, so removing it
    // does not disturb the signature.
    FPDadosMsg.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
    ID = inut.ID;
}

QString TNFeInutilizacao::GerarPrefixoArquivo() {
    return util::ExtrairChaveDoId(ID).trimmed();
}

bool TNFeInutilizacao::TratarResposta() {
    LerResultado();
    TRetInutDFe ret(QStringLiteral("NFe"), QStringLiteral("nNFIni"), QStringLiteral("nNFFin"));
    ret.XmlRetorno = FPRetWS;
    RecusarSeInvalida(ret.LerXml());
    // Has to precede the lines below, which use the cStat and xMotivo it fills.
    LerCabecalho(*this, ret);
    dhRecbto = ret.dhRecbto;
    Protocolo = ret.nProt;
    FPMsg = xMotivo;
    // Both statuses give a processed document, but only 102 makes the method return true; with 563
    // the caller gets false and can still find XML_ProcInutNFe filled.
    if (cStat == 102 || cStat == 563) {
        XML_ProcInutNFe =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe ") +
            QStringLiteral("versao=\"") + FPVersaoServico + QStringLiteral("\" ") +
            NsAtributoNFe() + QLatin1Char('>') + FPDadosMsg + FPRetWS +
            QStringLiteral("</ProcInutNFe>");
        TArquivosConfNFe& a = ConfiguracoesNFe().Arquivos();
        bool ok = false;
        const QString pasta =
            a.GetPathInu(a.SepararPorCNPJ ? CNPJ : QString(), QString(),
                         ModeloDFToPrefixo(StrToModeloDF(ok, QString::number(Modelo))));
        // The name is the Id's digits; an Id of another shape gives no file.
        const QString prefixo = GerarPrefixoArquivo();
        if (!prefixo.isEmpty() && SoDigitos(prefixo) == prefixo) {
            // The name is set even when saving is off; only the writing depends on Salvar.
            NomeArquivo = QDir(pasta).filePath(prefixo + QStringLiteral("-procInutNFe.xml"));
            if (ConfiguracoesNFe().Geral().Salvar)
                NFe().Gravar(NomeArquivo, XML_ProcInutNFe);
        }
    }
    return cStat == 102;
}

QString TNFeInutilizacao::GerarMsgLog() {
    return LinhasLog({
        {QStringLiteral("Versão Layout: %1 "), versao},
        {QStringLiteral("Ambiente: %1 "), TipoAmbienteToStr(TpAmb)},
        {QStringLiteral("Versão Aplicativo: %1 "), verAplic},
        {QStringLiteral("Status Código: %1 "), QString::number(cStat)},
        {QStringLiteral("Status Descrição: %1 "), xMotivo},
        {QStringLiteral("UF: %1 "), platform::fxutil::UFDoCodigoIBGE(cUF)},
        {QStringLiteral("Recebimento: %1 "), DataHoraLog(dhRecbto)},
    });
}

}  // namespace dfe::nfe
