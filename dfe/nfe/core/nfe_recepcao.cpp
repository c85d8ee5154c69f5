/*
 * Sends a batch of invoices as one enviNFe message and applies the protocol that comes back to the
 * notes. InicializarServico fixes the layout version from the notes, and the steps for address,
 * action and message all build on it. TratarResposta then either keeps a receipt, for asynchronous
 * sending, or hands the protocol to the free functions, which update the matching note in place
 * and save it. The notes belong to the caller, and the service holds only a reference, so they
 * must outlive it.
 */
#include "dfe/nfe/core/nfe_recepcao.h"

#include <zlib.h>
#include <QFileInfo>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/linhas_log.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

namespace {

// The signed NFe element of a document's text (an nfeProc gives its inner NFe).
QString ElementoNFe(const QString& xml) {
    // The search is case-sensitive, so the "<nfeProc" wrapper does not match "<NFe". The 6 below
    // is the length of "</NFe>"; text lacking either tag gives an empty string.
    const int ini = xml.indexOf(QLatin1String("<NFe"));
    const int fim = xml.indexOf(QLatin1String("</NFe>"), ini);
    return ini < 0 || fim < 0 ? QString() : xml.mid(ini, fim + 6 - ini);
}

QByteArray Gzip(const QByteArray& dados) {
    z_stream z{};
    // Adding 16 to the window size of 15 makes zlib write a gzip header and trailer instead of its
    // own format.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest possible output for this stream, so a single deflate call
    // with Z_FINISH has room to complete; the buffer is cut to the real size afterwards.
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
    p.LerProtocolo(prot);
    p.cMsg = QString::number(prot.cMSg);
    p.xMsg = prot.xMsg;
    p.XML_prot = prot.XMLprotDFe;
    // A protocol that does not authorise is still recorded in procNFe, but the note's text and its
    // files stay untouched.
    if (!CStatAutorizado(prot.cStat))
        return;
    TProcDFe proc(versaoServico, NsAtributoNFe(), QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    proc.XML_DFe = nota.XMLAssinado();
    proc.XML_prot = prot.XMLprotDFe;
    // Must come before the saving below, which writes XMLOriginal.
    nota.SetXMLOriginal(proc.GerarXML());
    if (!c.Arquivos().Salvar || (c.Arquivos().SalvarApenasNFeProcessadas && !nota.Processada()))
        return;
    GravarNotaProcessada(nfe, nota);
}

// May write two files. A note loaded from one folder whose standard name lies in another is
// updated where it was and also saved under the standard name; a note with no file name gets only
// the second. Absolute paths are compared, so a relative and a full spelling of one file do not
// count as two.
void GravarNotaProcessada(TFxNFe& nfe, NotaFiscal& nota) {
    const QString padrao = nota.CalcularNomeArquivoCompleto();
    if (!nota.NomeArq.isEmpty() && QFileInfo::exists(nota.NomeArq))
        nfe.Gravar(nota.NomeArq, nota.XMLOriginal());
    if (QFileInfo(nota.NomeArq).absoluteFilePath() != QFileInfo(padrao).absoluteFilePath())
        nota.GravarXML();
}

bool AplicarProtocoloNaNota(TFxNFe& nfe, TNotasFiscais& notas, const TProtDFeCollectionItem& prot,
                            const QString& versaoServico) {
    // The protocol's key is reduced to the bare key, the form NumID is compared in. A digest
    // mismatch in the note found passes on to the caller as an exception.
    const QString chave = util::ExtrairChaveDoId(prot.chDFe);
    for (int i = 0; i < notas.Count(); ++i)
        if (notas.Items(i).NumID() == chave) {
            AplicarProtocoloNFe(nfe, notas.Items(i), prot, versaoServico);
            return true;
        }
    return false;
}

TNFeRecepcao::TNFeRecepcao(TFxNFe* owner, TNotasFiscais& notas)
    : TNFeWebService(owner), notas_(notas) {
    Clear();
}

// Resets the answer's fields only. Batch number, Sincrono, Zipado and VersaoDF are request
// settings and are kept.
void TNFeRecepcao::Clear() {
    TNFeWebService::Clear();
    UsarServico(TServicoNFe::Recepcao);
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    recibo_.clear();
    Protocolo.clear();
    TMed = 0;
    cStat = 0;
    dhRecbto = QDateTime();
    AmbienteConfigurado(TpAmb, cUF);
}

void TNFeRecepcao::InicializarServico() {
    const int n = notas_.Count();
    QString erro;
    if (ConfiguracoesNFe().Geral().ModeloDF() == TModeloDF::moNFCe) {
        // NFC-e is sent synchronously whatever the caller chose, and one note at a time.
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
    // Taken from the notes, replacing any value set by the caller, before the later steps read it.
    VersaoDF = VersaoDoLote(notas_);
    TNFeWebService::InicializarServico();
    CabecalhoDaVersao(VersaoDF);
}

void TNFeRecepcao::DefinirURL() {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    TModeloDF modelo = TModeloDF::moNFe;
    int uf = 0;
    bool semIE = false;
    ConferirLote(notas_, modelo, uf, semIE);
    TpAmb = c.WebServices().Ambiente;
    // DefinirDadosMsg reads this layout again to decide whether indSinc is written.
    PLayout = TFxNFe::EhAutorizacao(VersaoDF, modelo, uf) ? TLayOut::LayNfeAutorizacao
                                                          : TLayOut::LayNfeRecepcao;
    const QString secao =
        semIE ? QStringLiteral("SVRS") : SecaoDaEmissao(platform::fxutil::UFDoCodigoIBGE(uf));
    LerEndereco(ModeloDFToPrefixo(modelo), secao, TpAmb, VersaoDFToDbl(VersaoDF));
}

void TNFeRecepcao::DefinirServicoEAction() {
    // Has to run first, because the compressed form only appends a suffix to the action it sets:
    // "ZIP" for version 4.00, "LoteZip" for the others.
    DefinirServicoDaTabela(VersaoDF);
    if (Zipado) {
        FPSoapAction +=
            VersaoDF == TVersaoDF::ve400 ? QStringLiteral("ZIP") : QStringLiteral("LoteZip");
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
    QString msg = QStringLiteral("<enviNFe ") + NsAtributoNFe() + QStringLiteral(" versao=\"") +
                  FPVersaoServico + QStringLiteral("\"><idLote>") + lote_ +
                  QStringLiteral("</idLote>") + indSinc + documentos + QStringLiteral("</enviNFe>");
    // The compressed text is a document of its own and so gets an XML declaration, which the plain
    // message, embedded in the envelope, does not. Base64 is plain ASCII, so fromLatin1 loses
    // nothing.
    if (Zipado)
        msg = QString::fromLatin1(
            Gzip((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + msg).toUtf8())
                .toBase64());
    FPDadosMsg = msg;
    // The limit counts the bytes that go out; it stops the call, handled or not.
    const qsizetype bytes = msg.toUtf8().size();
    // 512000 is 500 times 1024: a message of exactly that size passes and one byte more is
    // refused, with the division showing 500 in the text. For a compressed batch this is the size
    // after Base64.
    if (bytes > 512000) {
        const QString erro =
            QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ") +
            QString::number(bytes / 1024) + QStringLiteral(" Kbytes");
        FPDadosMsg.clear();
        throw EFxNFeException(erro);
    }
    // An old receipt would otherwise be preferred to the batch number in GerarPrefixoArquivo.
    recibo_.clear();
}

bool TNFeRecepcao::TratarResposta() {
    LerResultado();
    // NF-e below version 3.10 is read as asynchronous even with Sincrono set.
    const bool assincrono =
        !Sincrono ||
        (ConfiguracoesNFe().Geral().ModeloDF() == TModeloDF::moNFe && VersaoDF < TVersaoDF::ve310);
    if (assincrono) {
        TretEnvDFe ret{QStringLiteral("NFe")};
        ret.XmlRetorno = FPRetWS;
        RecusarSeInvalida(ret.LerXml());
        LerCabecalho(*this, ret);
        dhRecbto = ret.infRec.dhRecbto;
        TMed = ret.infRec.tMed;
        FPMsg = xMotivo;
        recibo_ = ret.infRec.nRec;
        // True here means only that the batch was received; no note has a protocol yet.
        return cStat == 103;
    }
    TRetConsReciDFe ret{QStringLiteral("NFe")};
    ret.XmlRetorno = FPRetWS;
    RecusarSeInvalida(!FPRetWS.isEmpty() && ret.LerXML());
    ProtocolosRecebidos(FPRetornoWS, ret.ProtDFe);
    LerCabecalho(*this, ret);
    recibo_ = ret.nRec;
    if (recibo_.isEmpty()) {
        // A synchronous request answered with a receipt carries it in infRec.
        TretEnvDFe env{QStringLiteral("NFe")};
        env.XmlRetorno = FPRetWS;
        if (env.LerXml())
            recibo_ = env.infRec.nRec;
    }
    const TProtDFeCollectionItem* prot = ret.ProtDFe.Count() > 0 ? &ret.ProtDFe.Items(0) : nullptr;
    // The note's own status replaces the batch's: a batch answered 104 whose protocol says 100
    // leaves cStat at 100. Without a protocol the batch status stands.
    cStat = prot && prot->cStat > 0 ? prot->cStat : ret.cStat;
    xMotivo = prot && !prot->xMotivo.isEmpty() ? prot->xMotivo : ret.xMotivo;
    FPMsg = xMotivo;
    if (prot)
        dhRecbto = prot->dhRecbto;
    FPArqResp = recibo_.isEmpty() ? QStringLiteral("pro-lot") : QStringLiteral("pro-rec");
    // Tests ret.cStat, since cStat may by now hold the protocol's status. Both the batch and the
    // note must have succeeded before the protocol is applied.
    if (ret.cStat != 104 || !prot || !CStatAutorizado(prot->cStat))
        return false;
    Protocolo = prot->nProt;
    AplicarProtocoloNaNota(NFe(), notas_, *prot, FPVersaoServico);
    return true;
}

QString TNFeRecepcao::GerarMsgLog() {
    return LinhasLog({
        {QStringLiteral("Versão Layout: %1 "), versao},
        {QStringLiteral("Ambiente: %1 "), TipoAmbienteToStr(TpAmb)},
        {QStringLiteral("Versão Aplicativo: %1 "), verAplic},
        {QStringLiteral("Status Código: %1 "), QString::number(cStat)},
        {QStringLiteral("Status Descrição: %1 "), xMotivo},
        {QStringLiteral("UF: %1 "), platform::fxutil::UFDoCodigoIBGE(cUF)},
        {QStringLiteral("Recibo: %1 "), Recibo()},
        {QStringLiteral("Recebimento: %1 "), DataHoraLog(dhRecbto)},
        {QStringLiteral("Tempo Médio: %1 "), QString::number(TMed)},
    });
}

QString TNFeRecepcao::GerarPrefixoArquivo() {
    // The receipt comes first, then the batch number, reduced to digits: with no receipt, a batch
    // "A12" gives "12". When no digit is left, the base class chooses the prefix.
    const QString p = SoDigitos(!Recibo().isEmpty() ? Recibo() : Lote());
    return p.isEmpty() ? TNFeWebService::GerarPrefixoArquivo() : p;
}

}  // namespace dfe::nfe
