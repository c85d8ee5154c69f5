/*
 * Fills in the MDF-e steps of the shared transport requests: the address, the message and the
 * reading of the answer. A reception fixes the layout version first, finds the address with it,
 * then compresses the signed manifest and hands the answer to the shared synchronous reader.
 * Receptions and receipt queries find their address through LocalizarEnvio, which takes the state
 * from the first manifest and insists on the configured environment. AnexarProtocoloMDFe is the
 * common end of both, joining a protocol to its manifest and saving the processed document.
 */
#include "transport/mdfe/library/core/mdfe_webservice.h"

#include <algorithm>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/compactacao.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/linhas_log.h"
#include "dfe/webservice/core/protocolo_documento.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/texto.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/manifestos.h"
#include "transport/shared/webservice/core/consulta_recibo_transporte_impl.h"
#include "transport/shared/webservice/core/recepcao_transporte_impl.h"
#include "transport/shared/webservice/core/webservice_transporte_impl.h"

// These instantiations stand here because the template bodies need the full component, settings
// and manifest list types, which the header only declares in advance.
template class transport::webservice::TWebServiceTransporte<
    transport::mdfe::TFamiliaWebServiceMDFe>;
template class transport::webservice::TEnvioWebServiceTransporte<
    transport::mdfe::TMDFeWebService, transport::mdfe::TFamiliaWebServiceMDFe>;
template class transport::webservice::TConsultaReciboTransporte<
    transport::mdfe::TMDFeWebService, transport::mdfe::TFamiliaReciboMDFe>;
template class transport::webservice::TRecepcaoTransporte<transport::mdfe::TMDFeWebService,
                                                          transport::mdfe::TFamiliaRecepcaoMDFe>;

namespace transport::mdfe {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The layout version of a call: the first manifest's (anything but 3.00 counts as 1.00), else
// the configured one.
TVersaoMDFe VersaoDaChamada(TManifestos& lista, const TConfiguracoesMDFe& c) {
    if (lista.Count() == 0)
        return c.Geral().VersaoDF;
    // The exact comparison works because 3.0 has an exact binary value. A version left at 0 gives
    // ve100, and manifests after the first are not looked at.
    return lista.Items(0).MDFe().infMDFe().versao == 3.0 ? TVersaoMDFe::ve300 : TVersaoMDFe::ve100;
}

// The environment of the first manifest must be the configured one.
void ConferirAmbiente(TManifestos& lista, const TConfiguracoesMDFe& c) {
    // An empty list passes, which lets a receipt be queried with no manifest loaded.
    if (lista.Count() > 0 && lista.Items(0).MDFe().Ide().tpAmb != c.WebServices().Ambiente)
        throw EFxMDFeException(
            QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                           "(Configuracoes.WebServices.Ambiente)"));
}

}  // namespace

QString DataHoraMDFe(const QDateTime& d) {
    return dfe::DataHoraLog(d);
}

QString ElementoMDFe(const QString& xml) {
    // "<MDFe" also begins "<MDFeProc": the name must end there.
    return webservice::ElementoDocumento(xml, QStringLiteral("MDFe"));
}

bool MontarProcessadoMDFe(TFxMDFe& fx, TManifesto& m, const QString& versaoServico,
                          const QString& xmlProtocolo) {
    // One mdfeProc holds one MDFe: a text already processed gives its inner MDFe.
    const QString documento =
        ElementoMDFe(m.XMLOriginal().isEmpty() ? m.XMLAssinado() : m.XMLOriginal());
    // Without an MDFe element there is nothing to join to the protocol, and false keeps
    // AnexarProtocoloMDFe from saving.
    if (documento.isEmpty())
        return false;
    return dfe::MontarProcessado(m, versaoServico, fx.GetNameSpaceURI(), QStringLiteral("mdfeProc"),
                                 QStringLiteral("MDFe"), documento, xmlProtocolo);
}

void SalvarProcessadoMDFe(TFxMDFe& fx, TManifesto& m) {
    dfe::SalvarProcessado(fx, m, fx.Configuracoes().Arquivos().SalvarApenasMDFeProcessados);
}

TManifesto* AnexarProtocoloMDFe(TFxMDFe& fx, TManifestos& manifestos,
                                const dfe::TProtDFeCollectionItem& prot,
                                const QString& versaoServico) {
    // The shared routine does the matching and the digest check; the functions passed to it only
    // tell it where a manifest keeps its signature and protocol, which statuses count as processed
    // and how to build the document.
    return dfe::AnexarProtocolo<EFxMDFeException>(
        manifestos, prot, fx.Configuracoes().Geral().ValidarDigest,
        [](TManifesto& m) -> dfe::TSignature& { return m.MDFe().signature(); },
        [](TManifesto& m) -> dfe::TProcDFe& { return m.MDFe().procMDFe(); },
        &TFxMDFe::cStatProcessado,
        [&](TManifesto& m) {
            // Saving depends on the building, so a manifest whose text has no MDFe element gets no
            // processed file.
            if (MontarProcessadoMDFe(fx, m, versaoServico, prot.XMLprotDFe))
                SalvarProcessadoMDFe(fx, m);
        });
}

// ---- frame ----

double TFamiliaWebServiceMDFe::VersaoConfigurada(const TConfiguracoesMDFe& c) {
    return VersaoMDFeToDbl(c.Geral().VersaoDF);
}

// Turns the layout into its service name and calls the inherited five-argument overload. The using
// declaration in the class keeps that overload visible, since this one would otherwise hide it.
void TMDFeWebService::LocalizarEndereco(TLayOutMDFe layout, const QString& uf,
                                        dfe::TFxTipoAmbiente ambiente, double versao) {
    LocalizarEndereco(componente_->GetNomeModeloDFe(), uf, ambiente, LayOutToServico(layout),
                      versao);
}

// For a first manifest with cUF 35 the address is São Paulo's, even if another state is
// configured. When the environments differ, the check throws before PLayout and tpAmb are changed,
// though cUF is already written.
void TMDFeWebService::LocalizarEnvio(TManifestos& lista, TLayOutMDFe layout, TVersaoMDFe versao,
                                     int& cUF, dfe::TFxTipoAmbiente& tpAmb) {
    TConfiguracoesMDFe& c = ConfiguracoesMDFe();
    cUF = lista.Count() > 0 ? lista.Items(0).MDFe().Ide().cUF : c.WebServices().UFCodigo();
    ConferirAmbiente(lista, c);
    PLayout = layout;
    tpAmb = c.WebServices().Ambiente;
    LocalizarEndereco(PLayout, platform::fxutil::UFDoCodigoIBGE(cUF), tpAmb,
                      VersaoMDFeToDbl(versao));
}

// ---- service status ----

void TMDFeStatusServico::DefinirDadosMsg() {
    // Asks about the configured state and environment, whatever manifests are loaded. Both must be
    // set before GerarXML writes them.
    dfe::TConsStatServ cons(
        FPVersaoServico,
        QStringLiteral("xmlns=\"") + componente_->GetNameSpaceURI() + QLatin1Char('"'),
        QStringLiteral("MDFe"), false);
    cons.tpAmb = ConfiguracoesMDFe().WebServices().Ambiente;
    cons.cUF = ConfiguracoesMDFe().WebServices().UFCodigo();
    FPDadosMsg = cons.GerarXML();
}

// ---- reception ----

void TMDFeRecepcao::InicializarServico() {
    Sincrono = true;
    // Worked out again for each call and before the base step, so DefinirURL does not use the
    // version of an earlier manifest.
    versaoDF_ = VersaoDaChamada(lista_, ConfiguracoesMDFe());
    TMDFeWebService::InicializarServico();
}

void TMDFeRecepcao::DefinirURL() {
    // LocalizarEnvio also stores this layout in PLayout, replacing the LayMDFeRecepcao given by
    // the constructor.
    LocalizarEnvio(lista_, TLayOutMDFe::LayMDFeRecepcaoSinc, versaoDF_, cUF_, tpAmb_);
}

// Takes at most one manifest and leaves its MDFe element, compressed and encoded, in FPDadosMsg.
// An empty list is not refused here and gives an empty text to compress.
void TMDFeRecepcao::DefinirDadosMsg() {
    const int n = lista_.Count();
    if (n > 1)
        Recusar(QStringLiteral("ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) "
                               "excedido. Quantidade atual: ") +
                QString::number(n));
    // The signed manifest's UTF-8 bytes as signed: any other conversion breaks the signature.
    const QString msg = n == 1 ? ElementoMDFe(lista_.Items(0).XMLAssinado()) : QString();
    // Keeps the readable XML, since FPDadosMsg will hold only the compressed form.
    msgUnZip_ = msg;
    const QString compactado = QString::fromLatin1(dfe::util::CompactarGZipBase64(msg.toUtf8()));
    // The limit is measured on the Base64 text, which is a third longer than the gzip bytes:
    // 2,097,152 characters carry at most 1,572,864 bytes.
    if (compactado.size() > kLimiteMensagem)
        Recusar(QStringLiteral("Tamanho do XML de Dados superior a 2048 Kbytes. Tamanho atual: ") +
                QString::number(compactado.size() / 1024) + QStringLiteral(" Kbytes"));
    FPDadosMsg = compactado;
    // Drops the receipt of an earlier sending, so it is not taken for this one's.
    recibo_.clear();
}

bool TMDFeRecepcao::TratarResposta() {
    FPRetWS = dfe::ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("mdfeRecepcaoLoteResult"));
    // The result element may carry either of two names. The second is tried only when the first
    // gives nothing but blanks, and the check for a missing answer must wait for both.
    if (FPRetWS.trimmed().isEmpty())
        FPRetWS = dfe::ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("mdfeRecepcaoResult"));
    VerificarSemResposta();
    QString texto = FPRetWS;
    // The reader expects the root of a situation query, so the root is renamed in its opening and
    // closing tags. This is done on a copy, and FPRetWS keeps the answer as received.
    if (texto.contains(QLatin1String("retMDFe"), Qt::CaseInsensitive))
        texto.replace(QStringLiteral("retMDFe"), QStringLiteral("retConsSitMDFe"),
                      Qt::CaseInsensitive);
    return LerRespostaSincrona(texto, true);
}

QString TMDFeRecepcao::GerarPrefixoArquivo() {
    return PrefixoSincrono();
}

QString TMDFeRecepcao::GerarMsgLog() {
    // The values come from the parsed answer itself, except the time of receipt, which belongs to
    // the protocol inside it.
    const TRetConsSitMDFe& r = *retornoSincrono_;
    return webservice::LinhasLogSincrona(r.versao, r.tpAmb, r.verAplic, QString::number(r.cStat),
                                         r.xMotivo, r.cUF, r.protMDFe.dhRecbto, "chMDFe", r.chMDFe);
}

// ---- receipt queries ----

int TFamiliaReciboMDFe::Numero(TManifesto& m) {
    return m.MDFe().Ide().nMDF;
}

dfe::TProcDFe& TFamiliaReciboMDFe::Processo(TManifesto& m) {
    return m.MDFe().procMDFe();
}

// The version is taken from the list at each query. With no manifest loaded, the version and the
// state both fall back to the settings.
void TMDFeConsultaReciboBase::DefinirURL() {
    LocalizarEnvio(lista_, TLayOutMDFe::LayMDFeRetRecepcao,
                   VersaoDaChamada(lista_, ConfiguracoesMDFe()), cUF_, tpAmb_);
}

// Clears the shared answer first and then the two fields only this class has; the constructor also
// starts from here.
void TMDFeRetRecepcao::Clear() {
    TRespostaReciboTransporte::Clear();
    Protocolo.clear();
    ChaveMDFe.clear();
}

bool TMDFeRetRecepcao::Executar() {
    // The waiting and repeating are done in the shared base, which receives this class's two
    // result fields.
    return ConsultarAteProcessar(ChaveMDFe, Protocolo);
}

}  // namespace transport::mdfe
