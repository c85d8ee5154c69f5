#include "dfe/nfe/core/nfe_webservice.h"

#include <zlib.h>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/base/core/validador_documento.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_webservice_dfe.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString DataHora(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString NsAtributo() {
    return QStringLiteral("xmlns=\"") + QString::fromLatin1(kNameSpaceNFe) + QLatin1Char('"');
}

}  // namespace

// ---- frame ----

TNFeWebService::TNFeWebService(TFxNFe* owner) : TDFeWebService(owner), fxNFe_(owner) {
    FPConfiguracoes = &owner->Configuracoes();
    PLayout = TLayOut::LayNfeStatusServico;
}

TConfiguracoesNFe& TNFeWebService::ConfiguracoesNFe() const {
    return fxNFe_->Configuracoes();
}

void TNFeWebService::Clear() {
    TDFeWebService::Clear();
    PStatus = TStatusFxNFe::stIdle;
    if (fxNFe_)
        fxNFe_->SSL().UseCertificateHTTP = true;
}

TModeloDF TNFeWebService::ModeloDaChave(const QString& chave) const {
    if (!chave.trimmed().isEmpty()) {
        bool ok = false;
        const TModeloDF m = StrToModeloDF(ok, util::ExtrairModeloChaveAcesso(chave.trimmed()));
        if (ok)
            return m;
    }
    return ConfiguracoesNFe().Geral().ModeloDF();
}

void TNFeWebService::InicializarServico() {
    TDFeWebService::InicializarServico();
    OldSSLType = fxNFe_->SSL().SSLType;
    OldHeaderElement = FPHeaderElement;
    if (ConfiguracoesNFe().Geral().VersaoDF() > TVersaoDF::ve310)
        FPHeaderElement.clear();
    fxNFe_->SetStatus(PStatus);
}

void TNFeWebService::FinalizarServico() {
    fxNFe_->SSL().SSLType = OldSSLType;
    FPHeaderElement = OldHeaderElement;
    fxNFe_->SetStatus(TStatusFxNFe::stIdle);
}

void TNFeWebService::DefinirURL() {
    FPVersaoServico.clear();
    FPURL.clear();
    FPServico.clear();
    FPSoapAction.clear();
    double versao = 0;
    fxNFe_->LerServicoDeParams(PLayout, versao, FPURL, FPServico, FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

QString TNFeWebService::GerarVersaoDadosSoap() {
    if (FPVersaoServico.isEmpty())
        FPVersaoServico = fxNFe_->LerVersaoDeParams(PLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

// ---- service status ----

TNFeStatusServico::TNFeStatusServico(TFxNFe* owner) : TNFeWebService(owner) {
    Clear();
}

void TNFeStatusServico::Clear() {
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stNFeStatusServico;
    PLayout = TLayOut::LayNfeStatusServico;
    FPArqEnv = QStringLiteral("ped-sta");
    FPArqResp = QStringLiteral("sta");
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    xObs.clear();
    cStat = 0;
    dhRecbto = QDateTime();
    TMed = 0;
    dhRetorno = QDateTime();
    if (FPConfiguracoes) {
        tpAmb = FPConfiguracoes->WebServices().Ambiente;
        cUF = FPConfiguracoes->WebServices().UFCodigo();
    }
}

void TNFeStatusServico::DefinirServicoEAction() {
    const TGeralConfNFe& g = ConfiguracoesNFe().Geral();
    const QString n = GerarNameSpaceWsdl();
    if (g.VersaoDF() < TVersaoDF::ve400) {
        if (ConfiguracoesNFe().WebServices().UFCodigo() == 29 && g.ModeloDF() == TModeloDF::moNFe &&
            g.VersaoDF() == TVersaoDF::ve310 && g.FormaEmissao == TFxTipoEmissao::teNormal) {
            FPServico = n + QStringLiteral("NfeStatusServico");
            FPSoapAction = FPServico + QStringLiteral("/NfeStatusServicoNF");
        } else {
            FPServico = n + QStringLiteral("NfeStatusServico2");
            FPSoapAction = FPServico;
        }
        return;
    }
    if (FPServico.isEmpty())
        FPServico = n + QStringLiteral("NFeStatusServico4");
    if (FPSoapAction.isEmpty())
        FPSoapAction = FPServico + QStringLiteral("/nfeStatusServicoNF");
}

void TNFeStatusServico::DefinirDadosMsg() {
    TConsStatServ cons(FPVersaoServico, NsAtributo(), QString(), true);
    cons.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    cons.cUF = ConfiguracoesNFe().WebServices().UFCodigo();
    FPDadosMsg = cons.GerarXML();
}

bool TNFeStatusServico::TratarResposta() {
    for (const char* elemento :
         {"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"}) {
        FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QString::fromLatin1(elemento));
        if (!FPRetWS.isEmpty())
            break;
    }
    VerificarSemResposta();
    TRetConsStatServ ret{QString()};
    ret.XmlRetorno = FPRetWS;
    if (!ret.LerXml())
        throw EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + FPRetWS);
    versao = ret.versao;
    tpAmb = ret.tpAmb;
    verAplic = ret.verAplic;
    cStat = ret.cStat;
    xMotivo = ret.xMotivo;
    cUF = ret.cUF;
    dhRecbto = ret.dhRecbto;
    // The shared server's clock answers an hour ahead outside daylight saving.
    if (!HostAjusteHorario.isEmpty() && FPURL.contains(HostAjusteHorario, Qt::CaseInsensitive) &&
        dhRecbto.isValid() && std::abs(dhRecbto.secsTo(QDateTime::currentDateTime())) > 50 * 60 &&
        !platform::fxutil::FusoHorarioUF(platform::fxutil::UFDoCodigoIBGE(cUF))
             .isDaylightTime(dhRecbto))
        dhRecbto = dhRecbto.addSecs(-3600);
    TMed = ret.tMed;
    dhRetorno = ret.dhRetorno;
    xObs = ret.xObs;
    FPMsg = xMotivo + kCRLF + xObs;
    if (ConfiguracoesNFe().WebServices().AjustaAguardaConsultaRet)
        ConfiguracoesNFe().WebServices().AguardarConsultaRet = static_cast<unsigned>(TMed) * 1000;
    return cStat == 107;
}

QString TNFeStatusServico::GerarMsgLog() {
    return QStringLiteral("Versão Layout: %1 ").arg(versao) + kCRLF +
           QStringLiteral("Ambiente: %1").arg(TipoAmbienteToStr(tpAmb)) + kCRLF +
           QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic) + kCRLF +
           QStringLiteral("Status Código: %1").arg(cStat) + kCRLF +
           QStringLiteral("Status Descrição: %1").arg(xMotivo) + kCRLF +
           QStringLiteral("UF: %1").arg(platform::fxutil::UFDoCodigoIBGE(cUF)) + kCRLF +
           QStringLiteral("Recebimento: %1").arg(DataHora(dhRecbto)) + kCRLF +
           QStringLiteral("Tempo Médio: %1").arg(TMed) + kCRLF +
           QStringLiteral("Retorno: %1").arg(DataHora(dhRetorno)) + kCRLF +
           QStringLiteral("Observação: %1").arg(xObs) + kCRLF;
}

QString TNFeStatusServico::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService Consulta Status serviço:") + kCRLF +
           QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

// ---- batch sending ----

namespace {

// The signed NFe element of a document's text (an nfeProc gives its inner NFe).
QString ElementoNFe(const QString& xml) {
    const int ini = xml.indexOf(QLatin1String("<NFe"));
    const int fim = xml.indexOf(QLatin1String("</NFe>"), ini);
    return ini < 0 || fim < 0 ? QString() : xml.mid(ini, fim + 6 - ini);
}

QByteArray Gzip(const QByteArray& dados) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray saida(static_cast<int>(deflateBound(&z, static_cast<uLong>(dados.size()))), 0);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = static_cast<uInt>(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(static_cast<int>(z.total_out));
    deflateEnd(&z);
    return saida;
}

QString PrimeiroConteudo(const QString& retorno, std::initializer_list<const char*> nomes) {
    for (const char* nome : nomes) {
        const QString c = ExtrairConteudoResposta(retorno, QString::fromLatin1(nome));
        if (!c.isEmpty())
            return c;
    }
    return QString();
}

// The first such element as received, else the parsed node's text.
QString ElementoRecebido(const QString& texto, const QString& nome, const TFxXmlNode* no) {
    const QStringList r = util::ElementosComoRecebidos(texto, nome);
    return !r.isEmpty() && !r.first().isEmpty() ? r.first() : (no ? no->OuterXml() : QString());
}

// The protocols of an answer take their texts as received when the answer holds one unprefixed
// text for each.
void ProtocolosRecebidos(const QString& texto, TProtDFeCollection& prots) {
    const QStringList r = util::ElementosComoRecebidos(texto, QStringLiteral("protNFe"));
    if (r.size() != prots.Count())
        return;
    for (int i = 0; i < prots.Count(); ++i)
        if (!r.at(i).isEmpty())
            prots.Items(i).XMLprotDFe = r.at(i);
}

// A file-name prefix from a number: digits only, else nothing.
QString SoDigitos(const QString& t) {
    for (const QChar c : t)
        if (!c.isDigit())
            return QString();
    return t;
}

}  // namespace

void AplicarProtocoloNFe(TFxNFe& nfe, NotaFiscal& nota, const TProtDFeCollectionItem& prot,
                         const QString& versaoServico) {
    TConfiguracoesNFe& c = nfe.Configuracoes();
    TNFe& n = nota.NFe();
    // Base64 is case-sensitive: the digests are compared exactly.
    if (c.Geral().ValidarDigest && !prot.digVal.isEmpty() && prot.digVal != n.signature.DigestValue)
        throw EFxNFeException(QStringLiteral("DigestValue do documento ") + nota.NumID() +
                              QStringLiteral(" não confere."));
    TProcDFe& p = n.procNFe;
    p.tpAmb = prot.tpAmb;
    p.verAplic = prot.verAplic;
    p.chDFe = prot.chDFe;
    p.dhRecbto = prot.dhRecbto;
    p.nProt = prot.nProt;
    p.digVal = prot.digVal;
    p.cStat = QString::number(prot.cStat);
    p.xMotivo = prot.xMotivo;
    p.cMsg = QString::number(prot.cMSg);
    p.xMsg = prot.xMsg;
    p.XML_prot = prot.XMLprotDFe;
    if (!CStatAutorizado(prot.cStat))
        return;
    TProcDFe proc(versaoServico, NsAtributo(), QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    proc.XML_DFe = nota.XMLAssinado();
    proc.XML_prot = prot.XMLprotDFe;
    nota.SetXMLOriginal(proc.GerarXML());
    if (!c.Arquivos().Salvar || (c.Arquivos().SalvarApenasNFeProcessadas && !nota.Processada()))
        return;
    const QString padrao = nota.CalcularNomeArquivoCompleto();
    if (!nota.NomeArq.isEmpty() && QFileInfo::exists(nota.NomeArq))
        nfe.Gravar(nota.NomeArq, nota.XMLOriginal());
    if (QFileInfo(nota.NomeArq).absoluteFilePath() != QFileInfo(padrao).absoluteFilePath())
        nota.GravarXML();
}

TNFeRecepcao::TNFeRecepcao(TFxNFe* owner, TNotasFiscais& notas)
    : TNFeWebService(owner), notas_(notas) {
    Clear();
}

void TNFeRecepcao::Clear() {
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stNFeRecepcao;
    PLayout = TLayOut::LayNfeRecepcao;
    FPArqEnv = QStringLiteral("env-lot");
    FPArqResp = QStringLiteral("rec");
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    recibo_.clear();
    Protocolo.clear();
    TMed = 0;
    cStat = 0;
    dhRecbto = QDateTime();
    if (FPConfiguracoes) {
        TpAmb = FPConfiguracoes->WebServices().Ambiente;
        cUF = FPConfiguracoes->WebServices().UFCodigo();
    }
}

void TNFeRecepcao::InicializarServico() {
    const int n = notas_.Count();
    QString erro;
    if (ConfiguracoesNFe().Geral().ModeloDF() == TModeloDF::moNFCe) {
        Sincrono = true;
        if (n > 1)
            erro = QStringLiteral(
                       "ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) "
                       "excedido. Quantidade atual: ") +
                   QString::number(n);
    } else if (n > 50) {
        erro = QStringLiteral(
                   "ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) "
                   "excedido. Quantidade atual: ") +
               QString::number(n);
    }
    if (!erro.isEmpty()) {
        // Reported, and the batch never goes out, handled or not.
        GerarException(erro);
        throw EFxNFeException(erro);
    }
    bool ok = false;
    VersaoDF = n > 0 ? DblToVersaoDF(ok, notas_.Items(0).NFe().infNFe.Versao)
                     : ConfiguracoesNFe().Geral().VersaoDF();
    TNFeWebService::InicializarServico();
    FPHeaderElement = VersaoDF < TVersaoDF::ve400 ? OldHeaderElement : QString();
}

void TNFeRecepcao::DefinirURL() {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    TModeloDF modelo = c.Geral().ModeloDF();
    int uf = c.WebServices().UFCodigo();
    bool semIE = false;
    if (notas_.Count() > 0) {
        const TNFe& n = notas_.Items(0).NFe();
        bool ok = false;
        modelo = StrToModeloDF(ok, QString::number(n.Ide.modelo));
        uf = n.Ide.cUF;
        semIE = n.Emit.IE.trimmed().isEmpty();
        if (n.Ide.tpAmb != c.WebServices().Ambiente)
            throw EFxNFeException(
                QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                               "(Configuracoes.WebServices.Ambiente)"));
    }
    TpAmb = c.WebServices().Ambiente;
    FPVersaoServico.clear();
    FPURL.clear();
    PLayout = TFxNFe::EhAutorizacao(VersaoDF, modelo, uf) ? TLayOut::LayNfeAutorizacao
                                                          : TLayOut::LayNfeRecepcao;
    QString secao;
    if (c.Geral().FormaEmissao == TFxTipoEmissao::teSVCAN)
        secao = QStringLiteral("SVC-AN");
    else if (c.Geral().FormaEmissao == TFxTipoEmissao::teSVCRS)
        secao = QStringLiteral("SVC-RS");
    else
        secao = platform::fxutil::UFDoCodigoIBGE(uf);
    if (semIE)
        secao = QStringLiteral("SVRS");
    double versao = VersaoDFToDbl(VersaoDF);
    NFe().TFxDFe::LerServicoDeParams(ModeloDFToPrefixo(modelo), secao, TpAmb,
                                     LayOutToServico(PLayout), versao, FPURL, FPServico,
                                     FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TNFeRecepcao::DefinirServicoEAction() {
    const QString n = GerarNameSpaceWsdl();
    const bool v4 = VersaoDF == TVersaoDF::ve400;
    if (PLayout == TLayOut::LayNfeRecepcao) {
        FPServico = n + QStringLiteral("NfeRecepcao2");
        FPSoapAction = FPServico;
    } else if (!v4) {
        FPServico = n + QStringLiteral("NfeAutorizacao");
        FPSoapAction = FPServico;
    } else {
        if (FPServico.isEmpty())
            FPServico = n + QStringLiteral("NFeAutorizacao4");
        if (FPSoapAction.isEmpty())
            FPSoapAction = FPServico + QStringLiteral("/nfeAutorizacaoLote");
    }
    if (Zipado) {
        FPSoapAction += v4 ? QStringLiteral("ZIP") : QStringLiteral("LoteZip");
        FPBodyElement = QStringLiteral("nfeDadosMsgZip");
    } else {
        FPBodyElement = QStringLiteral("nfeDadosMsg");
    }
}

void TNFeRecepcao::DefinirDadosMsg() {
    QString indSinc;
    if (PLayout == TLayOut::LayNfeAutorizacao ||
        ConfiguracoesNFe().Geral().ModeloDF() == TModeloDF::moNFCe || VersaoDF >= TVersaoDF::ve310)
        indSinc = QStringLiteral("<indSinc>") + (Sincrono ? QLatin1Char('1') : QLatin1Char('0')) +
                  QStringLiteral("</indSinc>");
    QString documentos;
    for (int i = 0; i < notas_.Count(); ++i)
        documentos += ElementoNFe(notas_.Items(i).XMLAssinado());
    QString msg = QStringLiteral("<enviNFe ") + NsAtributo() + QStringLiteral(" versao=\"") +
                  FPVersaoServico + QStringLiteral("\"><idLote>") + lote_ +
                  QStringLiteral("</idLote>") + indSinc + documentos + QStringLiteral("</enviNFe>");
    if (Zipado)
        msg = QString::fromLatin1(
            Gzip((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + msg).toUtf8())
                .toBase64());
    FPDadosMsg = msg;
    // The limit counts the bytes that go out; it stops the call, handled or not.
    const qsizetype bytes = msg.toUtf8().size();
    if (bytes > 512000) {
        const QString erro =
            QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ") +
            QString::number(bytes / 1024) + QStringLiteral(" Kbytes");
        FPDadosMsg.clear();
        throw EFxNFeException(erro);
    }
    recibo_.clear();
}

bool TNFeRecepcao::TratarResposta() {
    FPRetWS = PrimeiroConteudo(FPRetornoWS, {"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult",
                                             "nfeAutorizacaoLoteZipResult", "nfeResultMsg",
                                             "nfeResultMsgZip", "nfeRecepcaoLote2Result"});
    VerificarSemResposta();
    const bool assincrono =
        !Sincrono ||
        (ConfiguracoesNFe().Geral().ModeloDF() == TModeloDF::moNFe && VersaoDF < TVersaoDF::ve310);
    if (assincrono) {
        TretEnvDFe ret{QStringLiteral("NFe")};
        ret.XmlRetorno = FPRetWS;
        if (!ret.LerXml())
            throw EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + FPRetWS);
        versao = ret.versao;
        TpAmb = ret.tpAmb;
        verAplic = ret.verAplic;
        cStat = ret.cStat;
        xMotivo = ret.xMotivo;
        cUF = ret.cUF;
        dhRecbto = ret.infRec.dhRecbto;
        TMed = ret.infRec.tMed;
        FPMsg = xMotivo;
        recibo_ = ret.infRec.nRec;
        return cStat == 103;
    }
    TRetConsReciDFe ret{QStringLiteral("NFe")};
    ret.XmlRetorno = FPRetWS;
    if (FPRetWS.isEmpty() || !ret.LerXML())
        throw EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + FPRetWS);
    ProtocolosRecebidos(FPRetornoWS, ret.ProtDFe);
    versao = ret.versao;
    TpAmb = ret.tpAmb;
    verAplic = ret.verAplic;
    cUF = ret.cUF;
    recibo_ = ret.nRec;
    if (recibo_.isEmpty()) {
        // A synchronous request answered with a receipt carries it in infRec.
        TretEnvDFe env{QStringLiteral("NFe")};
        env.XmlRetorno = FPRetWS;
        if (env.LerXml())
            recibo_ = env.infRec.nRec;
    }
    const TProtDFeCollectionItem* prot = ret.ProtDFe.Count() > 0 ? &ret.ProtDFe.Items(0) : nullptr;
    cStat = prot && prot->cStat > 0 ? prot->cStat : ret.cStat;
    xMotivo = prot && !prot->xMotivo.isEmpty() ? prot->xMotivo : ret.xMotivo;
    FPMsg = xMotivo;
    if (prot)
        dhRecbto = prot->dhRecbto;
    FPArqResp = recibo_.isEmpty() ? QStringLiteral("pro-lot") : QStringLiteral("pro-rec");
    if (ret.cStat != 104 || !prot || !CStatAutorizado(prot->cStat))
        return false;
    Protocolo = prot->nProt;
    const QString chave = util::ExtrairChaveDoId(prot->chDFe);
    for (int i = 0; i < notas_.Count(); ++i)
        if (notas_.Items(i).NumID() == chave) {
            AplicarProtocoloNFe(NFe(), notas_.Items(i), *prot, FPVersaoServico);
            break;
        }
    return true;
}

QString TNFeRecepcao::GerarMsgLog() {
    return QStringLiteral("Versão Layout: %1 ").arg(versao) + kCRLF +
           QStringLiteral("Ambiente: %1 ").arg(TipoAmbienteToStr(TpAmb)) + kCRLF +
           QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic) + kCRLF +
           QStringLiteral("Status Código: %1 ").arg(cStat) + kCRLF +
           QStringLiteral("Status Descrição: %1 ").arg(xMotivo) + kCRLF +
           QStringLiteral("UF: %1 ").arg(platform::fxutil::UFDoCodigoIBGE(cUF)) + kCRLF +
           QStringLiteral("Recibo: %1 ").arg(Recibo()) + kCRLF +
           QStringLiteral("Recebimento: %1 ").arg(DataHora(dhRecbto)) + kCRLF +
           QStringLiteral("Tempo Médio: %1 ").arg(TMed) + kCRLF;
}

QString TNFeRecepcao::GerarPrefixoArquivo() {
    const QString p = SoDigitos(!Recibo().isEmpty() ? Recibo() : Lote());
    return p.isEmpty() ? TNFeWebService::GerarPrefixoArquivo() : p;
}

// ---- receipt query ----

TNFeConsultaReciboBase::TNFeConsultaReciboBase(TFxNFe* owner, TNotasFiscais& notas)
    : TNFeWebService(owner), notas_(notas), retorno_(std::make_unique<TRetConsReciDFe>("NFe")) {}

void TNFeConsultaReciboBase::LimparResposta() {
    FPArqEnv = QStringLiteral("ped-rec");
    FPArqResp = QStringLiteral("pro-rec");
    verAplic.clear();
    xMotivo.clear();
    versao.clear();
    xMsg.clear();
    cStat = 0;
    cMsg = 0;
    if (FPConfiguracoes) {
        TpAmb = FPConfiguracoes->WebServices().Ambiente;
        cUF = FPConfiguracoes->WebServices().UFCodigo();
    }
    retorno_ = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeConsultaReciboBase::InicializarServico() {
    bool ok = false;
    VersaoDF = notas_.Count() > 0 ? DblToVersaoDF(ok, notas_.Items(0).NFe().infNFe.Versao)
                                  : ConfiguracoesNFe().Geral().VersaoDF();
    TNFeWebService::InicializarServico();
    FPHeaderElement = VersaoDF < TVersaoDF::ve400 ? OldHeaderElement : QString();
}

void TNFeConsultaReciboBase::DefinirURL() {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    TModeloDF modelo = c.Geral().ModeloDF();
    int uf = c.WebServices().UFCodigo();
    if (notas_.Count() > 0) {
        const TNFe& n = notas_.Items(0).NFe();
        bool ok = false;
        modelo = StrToModeloDF(ok, QString::number(n.Ide.modelo));
        uf = n.Ide.cUF;
        if (n.Ide.tpAmb != c.WebServices().Ambiente)
            throw EFxNFeException(
                QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                               "(Configuracoes.WebServices.Ambiente)"));
    }
    TpAmb = c.WebServices().Ambiente;
    PLayout = TFxNFe::EhAutorizacao(VersaoDF, modelo, uf) ? TLayOut::LayNfeRetAutorizacao
                                                          : TLayOut::LayNfeRetRecepcao;
    QString secao = platform::fxutil::UFDoCodigoIBGE(uf);
    if (c.Geral().FormaEmissao == TFxTipoEmissao::teSVCAN)
        secao = QStringLiteral("SVC-AN");
    else if (c.Geral().FormaEmissao == TFxTipoEmissao::teSVCRS)
        secao = QStringLiteral("SVC-RS");
    double versao = VersaoDFToDbl(VersaoDF);
    FPURL.clear();
    NFe().TFxDFe::LerServicoDeParams(ModeloDFToPrefixo(modelo), secao, TpAmb,
                                     LayOutToServico(PLayout), versao, FPURL, FPServico,
                                     FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TNFeConsultaReciboBase::DefinirServicoEAction() {
    const QString n = GerarNameSpaceWsdl();
    if (PLayout == TLayOut::LayNfeRetRecepcao) {
        FPServico = n + QStringLiteral("NfeRetRecepcao2");
        FPSoapAction = FPServico;
    } else if (VersaoDF < TVersaoDF::ve400) {
        FPServico = n + QStringLiteral("NfeRetAutorizacao");
        FPSoapAction = FPServico;
    } else {
        if (FPServico.isEmpty())
            FPServico = n + QStringLiteral("NFeRetAutorizacao4");
        if (FPSoapAction.isEmpty())
            FPSoapAction = FPServico + QStringLiteral("/nfeRetAutorizacaoLote");
    }
}

void TNFeConsultaReciboBase::DefinirDadosMsg() {
    TConsReciDFe cons(FPVersaoServico, NsAtributo(), QStringLiteral("NFe"));
    cons.tpAmb = TpAmb;
    cons.nRec = Recibo;
    FPDadosMsg = cons.GerarXML();
}

void TNFeConsultaReciboBase::LerRetorno() {
    FPRetWS =
        PrimeiroConteudo(FPRetornoWS, {"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult",
                                       "nfeResultMsg", "nfeRetRecepcao2Result"});
    VerificarSemResposta();
    retorno_->XmlRetorno = FPRetWS;
    if (!retorno_->LerXML())
        throw EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + FPRetWS);
    ProtocolosRecebidos(FPRetornoWS, retorno_->ProtDFe);
    versao = retorno_->versao;
    TpAmb = retorno_->tpAmb;
    verAplic = retorno_->verAplic;
    cStat = retorno_->cStat;
    cUF = retorno_->cUF;
    xMotivo = retorno_->xMotivo;
    cMsg = retorno_->cMsg;
    xMsg = retorno_->xMsg;
    FPMsg = xMotivo;
}

QString TNFeConsultaReciboBase::LinhasLog(bool comMensagem) const {
    QString s = QStringLiteral("Versão Layout: %1 ").arg(versao) + kCRLF +
                QStringLiteral("Ambiente: %1 ").arg(TipoAmbienteToStr(TpAmb)) + kCRLF +
                QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic) + kCRLF +
                QStringLiteral("Recibo: %1 ").arg(Recibo) + kCRLF +
                QStringLiteral("Status Código: %1 ").arg(cStat) + kCRLF +
                QStringLiteral("Status Descrição: %1 ").arg(xMotivo) + kCRLF +
                QStringLiteral("UF: %1 ").arg(platform::fxutil::UFDoCodigoIBGE(cUF)) + kCRLF;
    if (comMensagem)
        s += QStringLiteral("cMsg: %1 ").arg(cMsg) + kCRLF + QStringLiteral("xMsg: %1 ").arg(xMsg) +
             kCRLF;
    return s;
}

TNFeRetRecepcao::TNFeRetRecepcao(TFxNFe* owner, TNotasFiscais& notas)
    : TNFeConsultaReciboBase(owner, notas) {
    Clear();
}

void TNFeRetRecepcao::Clear() {
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stNFeRetRecepcao;
    PLayout = TLayOut::LayNfeRetRecepcao;
    // The protocols the previous answer put into the documents are taken back out.
    if (retorno_) {
        for (int p = 0; p < retorno_->ProtDFe.Count(); ++p) {
            const QString chave = util::ExtrairChaveDoId(retorno_->ProtDFe.Items(p).chDFe);
            for (int i = 0; i < notas_.Count(); ++i) {
                if (notas_.Items(i).NumID() != chave)
                    continue;
                TProcDFe& pr = notas_.Items(i).NFe().procNFe;
                pr.verAplic.clear();
                pr.chDFe.clear();
                pr.dhRecbto = QDateTime();
                pr.nProt.clear();
                pr.digVal.clear();
                pr.cStat.clear();
                pr.xMotivo.clear();
                pr.cMsg.clear();
                pr.xMsg.clear();
            }
        }
    }
    LimparResposta();
}

bool TNFeRetRecepcao::TratarResposta() {
    LerRetorno();
    return cStat == 105;
}

void TNFeRetRecepcao::FinalizarServico() {
    NFe().SSL().SSLType = OldSSLType;
    FPHeaderElement = OldHeaderElement;
}

QString TNFeRetRecepcao::GerarPrefixoArquivo() {
    const QString p = SoDigitos(Recibo.trimmed());
    return p.isEmpty() ? TNFeWebService::GerarPrefixoArquivo() : p;
}

QString TNFeRetRecepcao::GerarMsgLog() {
    return LinhasLog(true);
}

bool TNFeRetRecepcao::Executar() {
    TFxNFe& nfe = NFe();
    nfe.SetStatus(TStatusFxNFe::stNFeRetRecepcao);
    const TWebServicesConf& ws = ConfiguracoesNFe().WebServices();
    const unsigned intervalo = std::max(ws.IntervaloTentativas(), 1000u);
    bool interrompido = false;
    try {
        // The waits go through the component so that a caller may show and cancel them.
        interrompido = !nfe.AguardarConsultaRecibo(ws.AguardarConsultaRet);
        int esperas = 0;
        bool processando = !interrompido && TDFeWebService::Executar();
        while (!interrompido && processando && esperas < ws.Tentativas()) {
            ++esperas;
            interrompido = !nfe.AguardarConsultaRecibo(intervalo);
            if (!interrompido)
                processando = TDFeWebService::Executar();
        }
    } catch (...) {
        nfe.SetStatus(TStatusFxNFe::stIdle);
        throw;
    }
    nfe.SetStatus(TStatusFxNFe::stIdle);
    if (interrompido) {
        cStat = 105;
        FPMsg = QStringLiteral("Consulta do recibo interrompida pelo usuário.");
        return false;
    }
    return cStat == 104 && AplicarProtocolos();
}

bool TNFeRetRecepcao::AplicarProtocolos() {
    const TProtDFeCollection& prots = retorno_->ProtDFe;
    if (prots.Count() > 0) {
        FPMsg = prots.Items(0).xMotivo;
        xMotivo = FPMsg;
    }
    // Each protocol serves the first document of its key.
    for (int p = 0; p < prots.Count(); ++p) {
        const QString chave = util::ExtrairChaveDoId(prots.Items(p).chDFe);
        for (int i = 0; i < notas_.Count(); ++i)
            if (notas_.Items(i).NumID() == chave) {
                AplicarProtocoloNFe(NFe(), notas_.Items(i), prots.Items(p), FPVersaoServico);
                break;
            }
    }
    bool algum = false, todos = true;
    QString lista;
    for (int i = 0; i < notas_.Count(); ++i) {
        NotaFiscal& n = notas_.Items(i);
        if (n.Confirmada()) {
            algum = true;
        } else {
            todos = false;
            lista += QString::number(n.NFe().Ide.nNF) + QStringLiteral("->") +
                     QString::number(n.cStat()) + QLatin1Char('-') + n.Msg() + kCRLF;
        }
    }
    if (!todos)
        FPMsg = QStringLiteral("Nota(s) não confirmadas:") + kCRLF + lista;
    if (prots.Count() > 0) {
        ChaveNFe = prots.Items(0).chDFe;
        Protocolo = prots.Items(0).nProt;
        cStat = prots.Items(0).cStat;
    }
    return algum;
}

// ---- stand-alone receipt query ----

TNFeRecibo::TNFeRecibo(TFxNFe* owner, TNotasFiscais& notas) : TNFeConsultaReciboBase(owner, notas) {
    Clear();
}

void TNFeRecibo::Clear() {
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stNFeRecibo;
    PLayout = TLayOut::LayNfeRetRecepcao;
    LimparResposta();
}

bool TNFeRecibo::TratarResposta() {
    LerRetorno();
    return cStat == 104;
}

QString TNFeRecibo::GerarMsgLog() {
    return LinhasLog(false);
}

// ---- events ----

TNFeEnvEvento::TNFeEnvEvento(TFxNFe* owner, TEventoNFe& evento)
    : TNFeWebService(owner), evento_(evento), retorno_(std::make_unique<TRetEventoNFe>()) {
    Clear();
}

void TNFeEnvEvento::Clear() {
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stNFeEvento;
    PLayout = TLayOut::LayNFeEvento;
    FPArqEnv = QStringLiteral("ped-eve");
    FPArqResp = QStringLiteral("eve");
    cStat = 0;
    xMotivo.clear();
    if (FPConfiguracoes)
        TpAmb = FPConfiguracoes->WebServices().Ambiente;
    retorno_ = std::make_unique<TRetEventoNFe>();
}

void TNFeEnvEvento::DefinirURL() {
    using E = TFxTipoEvento;
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    PLayout = TLayOut::LayNFeEvento;
    if (evento_.Evento.Count() == 0)
        throw EFxNFeException(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    const TInfEvento& ev = evento_.Evento.Items(0).InfEvento;
    TpAmb = ev.tpAmb;
    const QString chave = util::ExtrairChaveDoId(ev.chNFe);
    const TModeloDF modelo = ModeloDaChave(chave);
    QString uf;
    if (c.Geral().FormaEmissao == TFxTipoEmissao::teSVCAN)
        uf = QStringLiteral("SVC-AN");
    else if (c.Geral().FormaEmissao == TFxTipoEmissao::teSVCRS)
        uf = QStringLiteral("SVC-RS");
    else
        uf = platform::fxutil::UFDoCodigoIBGE(chave.left(2).toInt());
    const E t = ev.tpEvento;
    if (t == E::teEPECNFe && c.WebServices().UFCodigo() == 35 &&
        c.Geral().ModeloDF() == TModeloDF::moNFCe) {
        PLayout = TLayOut::LayNFCeEPEC;
    } else {
        if (t != E::teCCe && t != E::teCancelamento && t != E::tePedProrrog1 &&
            t != E::tePedProrrog2 && t != E::teCanPedProrrog1 && t != E::teCanPedProrrog2 &&
            t != E::teCancSubst) {
            PLayout = TLayOut::LayNFeEventoAN;
            uf = QStringLiteral("AN");
        }
        if (t == E::teInsucessoEntregaNFe || t == E::teCancInsucessoEntregaNFe ||
            (t >= E::teCancGenerico && t <= E::teAtualizacaoDataPrevisaoEntrega)) {
            PLayout = TLayOut::LayNFeEvento;
            uf = QStringLiteral("SVRS");
        }
        if (t == E::teConcFinanceira || t == E::teCancConcFinanceira) {
            PLayout = TLayOut::LayNFeEvento;
            uf = c.Geral().ModeloDF() == TModeloDF::moNFe
                     ? QStringLiteral("SVRS")
                     : platform::fxutil::UFDoCodigoIBGE(chave.left(2).toInt());
        }
    }
    double versao = VersaoDFToDbl(c.Geral().VersaoDF());
    FPURL.clear();
    NFe().TFxDFe::LerServicoDeParams(ModeloDFToPrefixo(modelo), uf, TpAmb, LayOutToServico(PLayout),
                                     versao, FPURL, FPServico, FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TNFeEnvEvento::DefinirServicoEAction() {
    if (ConfiguracoesNFe().Geral().VersaoDF() < TVersaoDF::ve400) {
        FPServico = GerarNameSpaceWsdl() + QStringLiteral("RecepcaoEvento");
        FPSoapAction = FPServico;
        return;
    }
    if (FPServico.isEmpty())
        FPServico = GerarNameSpaceWsdl() + QStringLiteral("NFeRecepcaoEvento4");
    if (FPSoapAction.isEmpty())
        FPSoapAction = FPServico + QStringLiteral("/nfeRecepcaoEvento");
}

void TNFeEnvEvento::DefinirDadosMsg() {
    // A fresh batch from the component's: the environment and authority set, the rest copied.
    TEventoNFe lote;
    lote.idLote = idLote;
    lote.Evento = evento_.Evento;
    for (int i = 0; i < lote.Evento.Count(); ++i) {
        TInfEvento& ev = lote.Evento.Items(i).InfEvento;
        ev.tpAmb = TpAmb;
        ev.SetcOrgao(ev.cOrgao());
        lote.Evento.Items(i).signature.Clear();
    }
    lote.Versao = FPVersaoServico;
    AjustarOpcoes(lote.Opcoes());
    lote.GerarXml();
    const QString xml = lote.XmlEnvio;
    const int primeiro = xml.indexOf(QLatin1String("<evento "));
    const QString cabecalho = xml.left(primeiro);
    QString corpo = xml.mid(primeiro);
    corpo.chop(QStringLiteral("</envEvento>").size());
    QString assinados;
    int pos = 0;
    while (true) {
        const int fim = corpo.indexOf(QLatin1String("</evento>"), pos);
        if (fim < 0)
            break;
        const QString um = corpo.mid(pos, fim + 9 - pos);
        pos = fim + 9;
        try {
            QString a =
                NFe().SSL().Assinar(um, QStringLiteral("evento"), QStringLiteral("infEvento"));
            a.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
            assinados += a;
        } catch (const std::exception& e) {
            throw EFxNFeException(QStringLiteral("Falha ao assinar o Envio de Evento ") +
                                  QString::fromUtf8(e.what()));
        }
    }
    FPDadosMsg = cabecalho + assinados + QStringLiteral("</envEvento>");
    FPMsg.clear();
    QString erro;
    const QString esquema = NFe().GerarNomeArqSchema(PLayout, FPVersaoServico.toDouble());
    if (!NFe().SSL().Validar(FPDadosMsg, esquema, erro))
        throw EFxNFeException(QStringLiteral("Falha na validação da Mensagem do Evento: ") + erro);
    // Every detail against its own type's schema.
    for (int i = 0; i < lote.Evento.Count(); ++i) {
        const TInfEvento& ev = lote.Evento.Items(i).InfEvento;
        const QString base =
            QStringLiteral("e") + ev.TipoEvento() +
            (ev.tpEvento == TFxTipoEvento::teEPECNFe
                 ? ModeloDFToPrefixo(ModeloDaChave(util::ExtrairChaveDoId(ev.chNFe)))
                 : QString());
        double v = FPVersaoServico.toDouble();
        QString arquivo;
        NFe().LocalizarSchema(base, v, arquivo);
        if (arquivo.isEmpty())
            throw EFxNFeException(QStringLiteral("Falha na validação dos dados do Evento: ") +
                                  QStringLiteral("Arquivo de Schema não encontrado: ") + base +
                                  QStringLiteral("_v") + FPVersaoServico + QStringLiteral(".xsd"));
        int n = -1;
        for (int k = 0; k <= i; ++k)
            n = xml.indexOf(QLatin1String("<detEvento"), n + 1);
        const int fimDet = xml.indexOf(QLatin1String("</detEvento>"), n);
        const int iniConteudo = xml.indexOf(QLatin1Char('>'), n) + 1;
        const QString det = QStringLiteral("<detEvento versao=\"") + FPVersaoServico +
                            QStringLiteral("\" ") + NsAtributo() + QLatin1Char('>') +
                            xml.mid(iniConteudo, fimDet - iniConteudo) +
                            QStringLiteral("</detEvento>");
        if (!NFe().SSL().Validar(det, arquivo, erro))
            throw EFxNFeException(QStringLiteral("Falha na validação dos dados do Evento: ") +
                                  erro);
    }
    for (int i = 0; i < lote.Evento.Count() && i < evento_.Evento.Count(); ++i)
        evento_.Evento.Items(i).InfEvento.id = lote.Evento.Items(i).InfEvento.id;
}

bool TNFeEnvEvento::TratarResposta() {
    evento_.idLote = idLote;
    FPRetWS = PrimeiroConteudo(FPRetornoWS, {"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult",
                                             "nfeResultMsg"})
                  .trimmed();
    VerificarSemResposta();
    retorno_->XmlRetorno = FPRetWS;
    if (!retorno_->LerXml())
        throw EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + FPRetWS);
    cStat = retorno_->cStat;
    xMotivo = retorno_->xMotivo;
    FPMsg = xMotivo;
    TpAmb = retorno_->tpAmb;
    if (cStat != 128)
        return false;
    const QString versao = NFe().LerVersaoDeParams(TLayOut::LayNFeEvento);
    std::vector<bool> usado(static_cast<size_t>(retorno_->retEvento.Count()), false);
    for (int i = 0; i < evento_.Evento.Count(); ++i) {
        TInfEventoCollectionItem& item = evento_.Evento.Items(i);
        const QString chave = util::ExtrairChaveDoId(item.InfEvento.chNFe);
        // Key, and type and sequence where the result carries them; each result serves one
        // event.
        int achado = -1;
        for (int r = 0; r < retorno_->retEvento.Count() && achado < 0; ++r) {
            const TRetInfEvento& ret = retorno_->retEvento.Items(r);
            if (usado[static_cast<size_t>(r)] || util::ExtrairChaveDoId(ret.chNFe) != chave)
                continue;
            if (ret.tpEvento != TFxTipoEvento::teNaoMapeado &&
                ret.tpEvento != item.InfEvento.tpEvento)
                continue;
            if (ret.nSeqEvento != 0 && ret.nSeqEvento != item.InfEvento.nSeqEvento)
                continue;
            achado = r;
        }
        if (achado < 0)
            continue;
        usado[static_cast<size_t>(achado)] = true;
        TRetInfEvento& ret = retorno_->retEvento.Items(achado);
        item.RetInfEvento.tpAmb = ret.tpAmb;
        item.RetInfEvento.nProt = ret.nProt;
        item.RetInfEvento.dhRegEvento = ret.dhRegEvento;
        item.RetInfEvento.cStat = ret.cStat;
        item.RetInfEvento.xMotivo = ret.xMotivo;
        item.RetInfEvento.chNFe = ret.chNFe;
        item.RetInfEvento.tpEvento = ret.tpEvento;
        item.RetInfEvento.nSeqEvento = ret.nSeqEvento;
        if (ret.cStat != 135 && ret.cStat != 136 && ret.cStat != 155)
            continue;
        // The processed event: this event's signed infEvento and Signature, and the result.
        const QString id = item.InfEvento.id;
        const int ini = FPDadosMsg.indexOf(QStringLiteral("<infEvento Id=\"") + id);
        const int fimInf = FPDadosMsg.indexOf(QLatin1String("</infEvento>"), ini) + 12;
        const int iniSig = FPDadosMsg.indexOf(QLatin1String("<Signature"), fimInf);
        const int fimSig = FPDadosMsg.indexOf(QLatin1String("</Signature>"), iniSig) + 12;
        if (ini < 0 || iniSig < 0)
            continue;
        const QString proc =
            QStringLiteral("<procEventoNFe versao=\"") + versao + QStringLiteral("\" ") +
            NsAtributo() + QStringLiteral("><evento versao=\"") + versao + QStringLiteral("\">") +
            FPDadosMsg.mid(ini, fimInf - ini) + FPDadosMsg.mid(iniSig, fimSig - iniSig) +
            QStringLiteral("</evento><retEvento versao=\"") + versao + QStringLiteral("\">") +
            QString::fromUtf8(ret.XML) + QStringLiteral("</retEvento></procEventoNFe>");
        const QString texto = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + proc;
        if (ConfiguracoesNFe().Arquivos().SalvarEvento) {
            const QString pasta = ConfiguracoesNFe().Arquivos().GetPathEvento(
                evento_.Evento.Items(0).InfEvento.tpEvento, item.InfEvento.CNPJ,
                item.InfEvento.detEvento.IE);
            const QString nome = QDir(pasta).filePath(util::ExtrairChaveDoId(id) +
                                                      QStringLiteral("-procEventoNFe.xml"));
            NFe().Gravar(nome, texto);
            ret.NomeArquivo = nome;
            item.RetInfEvento.NomeArquivo = nome;
        }
        ret.XML = texto.toUtf8();
        item.RetInfEvento.XML = ret.XML;
    }
    return true;
}

QString TNFeEnvEvento::GerarMsgLog() {
    QString s = QStringLiteral(
                    "Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 "
                    "\r\nStatus Código: %4 \r\nStatus Descrição: %5 \r\n")
                    .arg(retorno_->versao, TipoAmbienteToStr(retorno_->tpAmb), retorno_->verAplic,
                         QString::number(retorno_->cStat), retorno_->xMotivo);
    if (retorno_->retEvento.Count() > 0) {
        const TDateTime d = retorno_->retEvento.Items(0).dhRegEvento;
        s += QStringLiteral("Recebimento: %1 \r\n")
                 .arg(d == 0 ? QString() : DataHora(platform::base::TDateTimeToDateTime(d)));
    }
    return s;
}

QString TNFeEnvEvento::GerarPrefixoArquivo() {
    return QString::number(idLote);
}

// ---- protocol query ----

TNFeConsulta::TNFeConsulta(TFxNFe* owner, TNotasFiscais& notas)
    : TNFeWebService(owner), notas_(notas) {
    Clear();
}

void TNFeConsulta::Clear() {
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stNFeConsulta;
    PLayout = TLayOut::LayNfeConsulta;
    FPArqEnv = QStringLiteral("ped-sit");
    FPArqResp = QStringLiteral("sit");
    verAplic.clear();
    XMotivo.clear();
    Protocolo.clear();
    versao.clear();
    cStat = 0;
    DhRecbto = QDateTime();
    protNFe = TProtDFeCollectionItem();
    XMLprotNFe.clear();
    retCancNFe = TRetCancNFe();
    procEventoNFe.Clear();
    RetNFeDFe.clear();
    if (FPConfiguracoes) {
        TpAmb = FPConfiguracoes->WebServices().Ambiente;
        cUF = FPConfiguracoes->WebServices().UFCodigo();
    }
}

void TNFeConsulta::SetNFeChave(const QString& valor) {
    if (valor == chave_)
        return;
    const QString chave = util::ExtrairChaveDoId(valor);
    if (!util::ValidarChaveAcesso(chave))
        throw EFxNFeException(QStringLiteral("Chave \"") + valor + QStringLiteral("\" inválida."));
    chave_ = chave;
}

void TNFeConsulta::DefinirURL() {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    FPVersaoServico.clear();
    FPURL.clear();
    const TModeloDF modelo = ModeloDaChave(chave_);
    cUF = util::ExtrairUFChaveAcesso(chave_);
    TpAmb = notas_.Count() == 0 ? c.WebServices().Ambiente : notas_.Items(0).NFe().Ide.tpAmb;
    QString uf = platform::fxutil::UFDoCodigoIBGE(cUF);
    if (c.Geral().FormaEmissao == TFxTipoEmissao::teSVCAN)
        uf = QStringLiteral("SVC-AN");
    else if (c.Geral().FormaEmissao == TFxTipoEmissao::teSVCRS)
        uf = QStringLiteral("SVC-RS");
    double versao = VersaoDFToDbl(c.Geral().VersaoDF());
    NFe().TFxDFe::LerServicoDeParams(ModeloDFToPrefixo(modelo), uf, TpAmb, LayOutToServico(PLayout),
                                     versao, FPURL, FPServico, FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TNFeConsulta::DefinirServicoEAction() {
    const TGeralConfNFe& g = ConfiguracoesNFe().Geral();
    const QString n = GerarNameSpaceWsdl();
    if (g.VersaoDF() < TVersaoDF::ve400) {
        FPServico = ConfiguracoesNFe().WebServices().UFCodigo() == 29 &&
                            g.ModeloDF() == TModeloDF::moNFe && g.VersaoDF() == TVersaoDF::ve310 &&
                            g.FormaEmissao == TFxTipoEmissao::teNormal
                        ? n + QStringLiteral("NfeConsulta")
                        : n + QStringLiteral("NfeConsulta2");
        FPSoapAction = FPServico;
        return;
    }
    if (FPServico.isEmpty())
        FPServico = n + QStringLiteral("NFeConsultaProtocolo4");
    if (FPSoapAction.isEmpty())
        FPSoapAction = FPServico + QStringLiteral("/nfeConsultaNF");
}

void TNFeConsulta::DefinirDadosMsg() {
    FPDadosMsg = QStringLiteral("<consSitNFe ") + NsAtributo() + QStringLiteral(" versao=\"") +
                 FPVersaoServico + QStringLiteral("\"><tpAmb>") + TipoAmbienteToStr(TpAmb) +
                 QStringLiteral("</tpAmb><xServ>CONSULTAR</xServ><chNFe>") + chave_ +
                 QStringLiteral("</chNFe></consSitNFe>");
}

QString TNFeConsulta::GerarUFSoap() {
    return QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
}

QString TNFeConsulta::GerarPrefixoArquivo() {
    return chave_.trimmed();
}

bool TNFeConsulta::TratarResposta() {
    using namespace dfe::mensagens;
    FPRetWS = PrimeiroConteudo(FPRetornoWS,
                               {"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"})
                  .trimmed();
    VerificarSemResposta();
    bool achouProtocolo = false;
    const bool lido = LerResposta(FPRetWS, [&](const TFxXmlNode& raiz) {
        versao = Atributo(&raiz, QStringLiteral("versao"));
        LerAmbiente(&raiz, TpAmb);
        verAplic = Texto(&raiz, QStringLiteral("verAplic"));
        cUF = Inteiro(&raiz, QStringLiteral("cUF"));
        cStat = Inteiro(&raiz, QStringLiteral("cStat"));
        XMotivo = Texto(&raiz, QStringLiteral("xMotivo"));
        static const QList<int> comProtocolo = {100, 101, 104, 120, 150, 151, 155};
        const TFxXmlNode* prot = Filho(&raiz, QStringLiteral("protNFe"));
        if (prot && comProtocolo.contains(cStat)) {
            // The protocol's bytes as received.
            XMLprotNFe = ElementoRecebido(FPRetornoWS, QStringLiteral("protNFe"), prot);
            if (const TFxXmlNode* inf = Filho(prot, QStringLiteral("infProt"))) {
                LerAmbiente(inf, protNFe.tpAmb);
                protNFe.verAplic = Texto(inf, QStringLiteral("verAplic"));
                protNFe.chDFe = Texto(inf, QStringLiteral("chNFe"));
                protNFe.dhRecbto = dfe::mensagens::DataHora(inf, QStringLiteral("dhRecbto"));
                protNFe.nProt = Texto(inf, QStringLiteral("nProt"));
                protNFe.digVal = Texto(inf, QStringLiteral("digVal"));
                protNFe.cStat = Inteiro(inf, QStringLiteral("cStat"));
                protNFe.xMotivo = Texto(inf, QStringLiteral("xMotivo"));
                protNFe.cMSg = Inteiro(inf, QStringLiteral("cMsg"));
                protNFe.xMsg = Texto(inf, QStringLiteral("xMsg"));
                protNFe.XMLprotDFe = XMLprotNFe;
            }
        }
        const TFxXmlNode* canc = Filho(&raiz, QStringLiteral("retCancNFe"));
        if (canc && (cStat == 101 || cStat == 151 || cStat == 155)) {
            if (const TFxXmlNode* inf = Filho(canc, QStringLiteral("infCanc"))) {
                retCancNFe.versao = Atributo(canc, QStringLiteral("versao"));
                LerAmbiente(inf, retCancNFe.tpAmb);
                retCancNFe.verAplic = Texto(inf, QStringLiteral("verAplic"));
                retCancNFe.cStat = Inteiro(inf, QStringLiteral("cStat"));
                retCancNFe.xMotivo = Texto(inf, QStringLiteral("xMotivo"));
                retCancNFe.cUF = Inteiro(inf, QStringLiteral("cUF"));
                retCancNFe.chNFE = Texto(inf, QStringLiteral("chNFe"));
                retCancNFe.dhRecbto = dfe::mensagens::DataHora(inf, QStringLiteral("dhRecbto"));
                retCancNFe.nProt = Texto(inf, QStringLiteral("nProt"));
                if (retCancNFe.cStat > 0) {
                    Protocolo = retCancNFe.nProt;
                    DhRecbto = retCancNFe.dhRecbto;
                    achouProtocolo = true;
                }
            }
        }
        // The events of the note, each read whole.
        for (const TFxXmlNode* pe :
             raiz.Childrens().FindAllAnyNs(QStringLiteral("procEventoNFe"))) {
            TRetEventoNFe& ev = procEventoNFe.New();
            const QString texto = pe->OuterXml();
            ev.XmlRetorno = texto;
            ev.XML = texto.toUtf8();
            ev.LerXml();
        }
    });
    (void)lido;
    FPMsg = XMotivo;
    // Cancellation events: the last one wins.
    for (int i = 0; i < procEventoNFe.Count(); ++i) {
        const TRetEventoNFe& ev = procEventoNFe.Items(i);
        for (int r = 0; r < ev.retEvento.Count(); ++r) {
            const TRetInfEvento& ret = ev.retEvento.Items(r);
            if (ret.tpEvento != TFxTipoEvento::teCancelamento &&
                ret.tpEvento != TFxTipoEvento::teCancSubst)
                continue;
            Protocolo = ret.nProt;
            DhRecbto = ret.dhRegEvento == 0 ? QDateTime()
                                            : platform::base::TDateTimeToDateTime(ret.dhRegEvento);
            FPMsg = ret.xMotivo;
            achouProtocolo = true;
        }
    }
    if (!achouProtocolo && !protNFe.nProt.isEmpty()) {
        Protocolo = protNFe.nProt;
        DhRecbto = protNFe.dhRecbto;
        FPMsg = protNFe.xMotivo;
    }
    if (!TFxNFe::CstatProcessado(cStat) && !TFxNFe::CstatCancelada(cStat))
        return false;
    if (notas_.Count() > 0) {
        for (int i = 0; i < notas_.Count(); ++i)
            if (notas_.Items(i).NumID() == chave_) {
                AtualizarNota(notas_.Items(i));
                break;
            }
        return true;
    }
    TArquivosConfNFe& a = ConfiguracoesNFe().Arquivos();
    if (ExtrairEventos && a.SalvarEvento) {
        QString versaoEventos;
        const QString eventos = TextoEventos(versaoEventos);
        if (!eventos.isEmpty())
            SalvarEventos(eventos, versaoEventos);
    }
    return true;
}

QString TNFeConsulta::TextoEventos(QString& versaoEventos) const {
    // The events as received; the parsed text when the answer's bytes do not hold them.
    for (const QString* fonte : {&FPRetornoWS, &FPRetWS}) {
        const int ini = fonte->indexOf(QLatin1String("<procEventoNFe"));
        const int fim = fonte->indexOf(QLatin1String("</retConsSitNFe"), ini);
        if (ini < 0 || fim < 0)
            continue;
        const QString eventos = fonte->mid(ini, fim - ini);
        const int v = eventos.indexOf(QLatin1String("versao="));
        const int aspa = v < 0 ? -1 : v + 8;
        versaoEventos = aspa < 0
                            ? QString()
                            : eventos.mid(aspa, eventos.indexOf(eventos.at(aspa - 1), aspa) - aspa);
        return eventos;
    }
    return QString();
}

void TNFeConsulta::SalvarEventos(QString eventos, const QString& versaoEventos) {
    using namespace dfe::mensagens;
    TArquivosConfNFe& a = ConfiguracoesNFe().Arquivos();
    static const QRegularExpression formaId(QStringLiteral("^[0-9]{6}(.{44})[0-9]{2}$"));
    while (true) {
        const int ini = eventos.indexOf(QLatin1String("<procEventoNFe"));
        const int fim = eventos.indexOf(QLatin1String("</procEventoNFe>"), ini);
        if (ini < 0 || fim < 0)
            break;
        const QString um = eventos.mid(ini, fim + 16 - ini);
        eventos.remove(0, fim + 16);
        const int abre = um.indexOf(QLatin1Char('>'));
        const QString texto = QStringLiteral("<procEventoNFe versao=\"") + versaoEventos +
                              QStringLiteral("\" ") + NsAtributo() + QLatin1Char('>') +
                              um.mid(abre + 1, um.size() - 16 - abre - 1) +
                              QStringLiteral("</procEventoNFe>");
        TRetEventoNFe ev;
        ev.XmlRetorno = texto;
        if (!ev.LerXml())
            continue;
        // Named by the event Id's digits only when they have its shape, else the time stamp.
        QString nome = util::ExtrairChaveDoId(ev.InfEvento.id);
        const QRegularExpressionMatch m = formaId.match(nome);
        if (!m.hasMatch() || !ChaveAcessoBemFormada(m.captured(1)))
            nome = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        const QString pasta =
            a.GetPathEvento(ev.InfEvento.tpEvento, ev.InfEvento.CNPJ, QString(),
                            ev.InfEvento.dhEvento == 0
                                ? QDateTime()
                                : platform::base::TDateTimeToDateTime(ev.InfEvento.dhEvento));
        if (a.SalvarEvento)
            NFe().Gravar(nome + QStringLiteral("-procEventoNFe.xml"), texto, pasta);
    }
}

void TNFeConsulta::AtualizarNota(NotaFiscal& nota) {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    const bool cancelada = TFxNFe::CstatCancelada(cStat);
    const bool atualizarCancelado = c.Geral().AtualizarXMLCancelado;
    bool atualizar = !XMLprotNFe.isEmpty();
    if (cancelada && !atualizarCancelado)
        atualizar = false;
    if (!atualizar && TFxNFe::CstatProcessado(protNFe.cStat))
        atualizar = true;
    TNFe& n = nota.NFe();
    // Base64 is case-sensitive: compared exactly.
    if (c.Geral().ValidarDigest && !protNFe.digVal.isEmpty() &&
        !n.signature.DigestValue.isEmpty() && protNFe.digVal != n.signature.DigestValue)
        throw EFxNFeException(QStringLiteral("DigestValue do documento ") + nota.NumID() +
                              QStringLiteral(" não confere."));
    TProcDFe& p = n.procNFe;
    p.cStat = QString::number(cStat);
    if (!atualizar)
        return;
    QString protocolo;
    if (cancelada && atualizarCancelado) {
        p.tpAmb = TpAmb;
        p.verAplic = verAplic;
        p.chDFe = chave_;
        p.xMotivo = XMotivo;
        p.dhRecbto = DhRecbto;
        p.nProt = Protocolo;
        p.digVal = protNFe.digVal;
        // The protocol group as the writer makes it; the signed note's bytes are kept.
        nota.NFeW().GerarXml();
        const QString gerado = QString::fromUtf8(nota.NFeW().Document().Xml());
        const int ini = gerado.indexOf(QLatin1String("<protNFe"));
        const int fim = gerado.indexOf(QLatin1String("</protNFe>"), ini);
        protocolo = ini >= 0 && fim > ini ? gerado.mid(ini, fim + 10 - ini) : QString();
    } else {
        p.tpAmb = protNFe.tpAmb;
        p.verAplic = protNFe.verAplic;
        p.chDFe = protNFe.chDFe;
        p.dhRecbto = protNFe.dhRecbto;
        p.nProt = protNFe.nProt;
        p.digVal = protNFe.digVal;
        p.cMsg = QString::number(protNFe.cMSg);
        p.xMsg = protNFe.xMsg;
        // A cancelled note keeps the answer's status and reason, so it never reads confirmed.
        if (cancelada) {
            p.xMotivo = XMotivo;
        } else {
            p.cStat = QString::number(protNFe.cStat);
            p.xMotivo = protNFe.xMotivo;
        }
        protocolo = XMLprotNFe;
    }
    p.XML_prot = protocolo;
    TProcDFe proc(FPVersaoServico, NsAtributo(), QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    proc.XML_DFe = nota.XMLAssinado().isEmpty() ? nota.XMLOriginal() : nota.XMLAssinado();
    proc.XML_prot = protocolo;
    const QString texto = proc.GerarXML();
    if (texto.isEmpty())
        return;
    nota.SetXMLOriginal(texto);

    // The note with its events in one file, when the answer carries events.
    QString versaoEventos;
    const QString eventos = TextoEventos(versaoEventos);
    RetNFeDFe.clear();
    if (!eventos.isEmpty()) {
        const int ini = texto.indexOf(QLatin1String("<nfeProc"));
        const int abre = texto.indexOf(QLatin1Char('>'), ini);
        const int fim = texto.lastIndexOf(QLatin1String("</nfeProc>"));
        if (ini >= 0 && fim > abre)
            RetNFeDFe = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe "
                            "versao=\"") +
                        versao + QStringLiteral("\">") + texto.mid(abre + 1, fim - abre - 1) +
                        QStringLiteral("</procNFe>") + eventos + QStringLiteral("</NFeDFe>");
    }
    if (!c.Arquivos().Salvar)
        return;
    TArquivosConfNFe& a = c.Arquivos();
    const QString pasta = a.GetPathNFe(a.EmissaoPathNFe && n.Ide.dEmi != 0
                                           ? platform::base::TDateTimeToDateTime(n.Ide.dEmi)
                                           : QDateTime::currentDateTime(),
                                       n.Emit.CNPJCPF, n.Emit.IE, n.Ide.modelo);
    if (!RetNFeDFe.isEmpty())
        NFe().Gravar(chave_ + QStringLiteral("-NFeDFe.xml"), RetNFeDFe, pasta);
    const QString padrao = nota.CalcularNomeArquivoCompleto();
    if (!nota.NomeArq.isEmpty() && QFileInfo::exists(nota.NomeArq))
        NFe().Gravar(nota.NomeArq, nota.XMLOriginal());
    if (QFileInfo(nota.NomeArq).absoluteFilePath() != QFileInfo(padrao).absoluteFilePath())
        nota.GravarXML();
    if (ExtrairEventos && !eventos.isEmpty())
        SalvarEventos(eventos, versaoEventos);
}

QString TNFeConsulta::GerarMsgLog() {
    return QStringLiteral(
               "Versão Layout: %1 \r\nIdentificador: %2 \r\nAmbiente: %3 \r\nVersão "
               "Aplicativo: %4 \r\nStatus Código: %5 \r\nStatus Descrição: %6 \r\nUF: "
               "%7 \r\nChave Acesso: %8 \r\nRecebimento: %9 \r\n")
               .arg(versao, chave_, TipoAmbienteToStr(TpAmb), verAplic, QString::number(cStat),
                    XMotivo, platform::fxutil::UFDoCodigoIBGE(cUF), chave_, DataHora(DhRecbto)) +
           QStringLiteral("Protocolo: %1 \r\nDigest Value: %2 \r\n").arg(Protocolo, protNFe.digVal);
}

// ---- number voiding ----

TNFeInutilizacao::TNFeInutilizacao(TFxNFe* owner) : TNFeWebService(owner) {
    Clear();
}

void TNFeInutilizacao::Clear() {
    TNFeWebService::Clear();
    PStatus = TStatusFxNFe::stNFeInutilizacao;
    PLayout = TLayOut::LayNfeInutilizacao;
    FPArqEnv = QStringLiteral("ped-inu");
    FPArqResp = QStringLiteral("inu");
    verAplic.clear();
    xMotivo.clear();
    versao.clear();
    Protocolo.clear();
    XML_ProcInutNFe.clear();
    cStat = 0;
    dhRecbto = QDateTime();
    if (FPConfiguracoes) {
        TpAmb = FPConfiguracoes->WebServices().Ambiente;
        cUF = FPConfiguracoes->WebServices().UFCodigo();
    }
}

void TNFeInutilizacao::SetJustificativa(const QString& valor) {
    const QString t = valor.trimmed();
    QString erro;
    if (t.isEmpty())
        erro = QStringLiteral(
            "Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica");
    else if (t.size() < 15)
        erro = QStringLiteral(
            "A Justificativa para Inutilização de numeração da Nota Fiscal "
            "Eletronica deve ter no minimo 15 caracteres");
    if (!erro.isEmpty()) {
        GerarException(erro);
        throw EFxNFeException(erro);
    }
    justificativa_ = t;
}

void TNFeInutilizacao::DefinirURL() {
    FPVersaoServico.clear();
    FPURL.clear();
    bool ok = false;
    const TModeloDF modelo = StrToModeloDF(ok, QString::number(Modelo));
    if (!ok)
        throw EFxNFeException(QStringLiteral("Modelo Inválido: ") + QString::number(Modelo));
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    double versao = VersaoDFToDbl(c.Geral().VersaoDF());
    NFe().TFxDFe::LerServicoDeParams(ModeloDFToPrefixo(modelo), c.WebServices().UF(),
                                     c.WebServices().Ambiente, LayOutToServico(PLayout), versao,
                                     FPURL, FPServico, FPSoapAction);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

void TNFeInutilizacao::DefinirServicoEAction() {
    const TGeralConfNFe& g = ConfiguracoesNFe().Geral();
    const QString n = GerarNameSpaceWsdl();
    if (g.VersaoDF() == TVersaoDF::ve400) {
        if (FPServico.isEmpty())
            FPServico = n + QStringLiteral("NFeInutilizacao4");
        if (FPSoapAction.isEmpty())
            FPSoapAction = FPServico + QStringLiteral("/nfeInutilizacaoNF");
    } else if (ConfiguracoesNFe().WebServices().UFCodigo() == 29 &&
               g.ModeloDF() == TModeloDF::moNFe && g.VersaoDF() == TVersaoDF::ve310 &&
               g.FormaEmissao == TFxTipoEmissao::teNormal) {
        if (FPServico.isEmpty())
            FPServico = n + QStringLiteral("NfeInutilizacao");
        FPSoapAction = FPServico + QStringLiteral("/NfeInutilizacao");
    } else {
        FPServico = n + QStringLiteral("NfeInutilizacao2");
        FPSoapAction = FPServico;
    }
}

void TNFeInutilizacao::DefinirDadosMsg() {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    TinutDFe inut(NsAtributo(), QStringLiteral("NFe"), QStringLiteral("nNFIni"),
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
    FPDadosMsg.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
    ID = inut.ID;
}

QString TNFeInutilizacao::GerarPrefixoArquivo() {
    return util::ExtrairChaveDoId(ID).trimmed();
}

bool TNFeInutilizacao::TratarResposta() {
    FPRetWS = PrimeiroConteudo(FPRetornoWS, {"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult",
                                             "nfeResultMsg"})
                  .trimmed();
    VerificarSemResposta();
    TRetInutDFe ret(QStringLiteral("NFe"), QStringLiteral("nNFIni"), QStringLiteral("nNFFin"));
    ret.XmlRetorno = FPRetWS;
    if (!ret.LerXml())
        throw EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + FPRetWS);
    versao = ret.versao;
    TpAmb = ret.tpAmb;
    verAplic = ret.verAplic;
    cStat = ret.cStat;
    xMotivo = ret.xMotivo;
    cUF = ret.cUF;
    dhRecbto = ret.dhRecbto;
    Protocolo = ret.nProt;
    FPMsg = xMotivo;
    if (cStat == 102 || cStat == 563) {
        XML_ProcInutNFe =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe ") +
            QStringLiteral("versao=\"") + FPVersaoServico + QStringLiteral("\" ") + NsAtributo() +
            QLatin1Char('>') + FPDadosMsg + FPRetWS + QStringLiteral("</ProcInutNFe>");
        TArquivosConfNFe& a = ConfiguracoesNFe().Arquivos();
        bool ok = false;
        const QString pasta =
            a.GetPathInu(a.SepararPorCNPJ ? CNPJ : QString(), QString(),
                         ModeloDFToPrefixo(StrToModeloDF(ok, QString::number(Modelo))));
        // The name is the Id's digits; an Id of another shape gives no file.
        const QString prefixo = GerarPrefixoArquivo();
        if (!prefixo.isEmpty() && SoDigitos(prefixo) == prefixo) {
            NomeArquivo = QDir(pasta).filePath(prefixo + QStringLiteral("-procInutNFe.xml"));
            if (ConfiguracoesNFe().Geral().Salvar)
                NFe().Gravar(NomeArquivo, XML_ProcInutNFe);
        }
    }
    return cStat == 102;
}

QString TNFeInutilizacao::GerarMsgLog() {
    return QStringLiteral(
               "Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\n"
               "Status Código: %4 \r\nStatus Descrição: %5 \r\nUF: %6 \r\n"
               "Recebimento: %7 \r\n")
        .arg(versao, TipoAmbienteToStr(TpAmb), verAplic, QString::number(cStat), xMotivo,
             platform::fxutil::UFDoCodigoIBGE(cUF), DataHora(dhRecbto));
}

// ---- the set ----

TWebServices::TWebServices(TFxNFe* owner)
    : owner_(owner),
      statusServico_(std::make_unique<TNFeStatusServico>(owner)),
      enviar_(std::make_unique<TNFeRecepcao>(owner, owner->NotasFiscais())),
      retorno_(std::make_unique<TNFeRetRecepcao>(owner, owner->NotasFiscais())),
      recibo_(std::make_unique<TNFeRecibo>(owner, owner->NotasFiscais())),
      envEvento_(std::make_unique<TNFeEnvEvento>(owner, owner->EventoNFe())),
      consulta_(std::make_unique<TNFeConsulta>(owner, owner->NotasFiscais())),
      inutilizacao_(std::make_unique<TNFeInutilizacao>(owner)),
      consultaCadastro_(std::make_unique<TNFeConsultaCadastro>(owner)),
      distribuicaoDFe_(std::make_unique<TDistribuicaoDFe>(owner)),
      obterDFe_(std::make_unique<TNFeObterDFe>(owner)),
      administrarCSC_(std::make_unique<TAdministrarCSCNFCe>(owner)),
      envioWebService_(std::make_unique<TNFeEnvioWebService>(owner)) {}

void TWebServices::Inutiliza(const QString& cnpj, const QString& aJustificativa, int ano,
                             int modelo, int serie, int numeroInicial, int numeroFinal) {
    QString digitos;
    for (const QChar ch : cnpj)
        if (ch.isDigit() || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')))
            digitos += ch;
    if (!util::ValidarCNPJouCPF(digitos))
        throw EFxNFeException(QStringLiteral("CNPJ: ") + digitos + QStringLiteral(", inválido."));
    TNFeInutilizacao& i = *inutilizacao_;
    i.CNPJ = digitos;
    i.Modelo = modelo;
    i.Serie = serie;
    i.Ano = ano;
    i.NumeroInicial = numeroInicial;
    i.NumeroFinal = numeroFinal;
    i.SetJustificativa(aJustificativa);
    if (!i.Executar())
        owner_->GerarException(i.Msg());
}

bool TWebServices::Envia(const QString& aLote, bool aSincrono, bool aZipado) {
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(aLote);
    enviar_->Sincrono = aSincrono;
    enviar_->Zipado = aZipado;
    if (!enviar_->Executar())
        owner_->GerarException(enviar_->Msg());
    if (enviar_->Sincrono && (enviar_->Recibo().isEmpty() || enviar_->cStat != 103))
        return true;
    retorno_->Recibo = enviar_->Recibo();
    if (!retorno_->Executar())
        owner_->GerarException(retorno_->Msg());
    return true;
}

TWebServices::~TWebServices() = default;

}  // namespace dfe::nfe
