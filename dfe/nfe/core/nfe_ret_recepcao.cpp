/*
 * Fetches the outcome of a batch of invoices that the tax authority has accepted under a receipt
 * number. A shared base builds the request from the batch's version, model and state and reads the
 * answer into its fields. One derived query asks again until processing ends and then writes the
 * protocols into the documents; the other leaves the documents alone. Recibo must be set before a
 * run. Undoing an earlier result depends on the old answer still being held, because that answer
 * says which documents to empty.
 */
#include "dfe/nfe/core/nfe_ret_recepcao.h"

#include <algorithm>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_recepcao.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/linhas_log.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

namespace {
const QString kCRLF = QStringLiteral("\r\n");
}  // namespace

// ---- receipt query ----

TNFeConsultaReciboBase::TNFeConsultaReciboBase(TFxNFe* owner, TNotasFiscais& notas)
    : TNFeWebService(owner), notas_(notas), retorno_(std::make_unique<TRetConsReciDFe>("NFe")) {}

// Replacing retorno_ destroys the object NFeRetorno() refers to, so a reference taken from it must
// not be kept across a Clear.
void TNFeConsultaReciboBase::LimparResposta() {
    verAplic.clear();
    xMotivo.clear();
    versao.clear();
    xMsg.clear();
    cStat = 0;
    cMsg = 0;
    AmbienteConfigurado(TpAmb, cUF);
    retorno_ = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeConsultaReciboBase::InicializarServico() {
    VersaoDF = VersaoDoLote(notas_);
    TNFeWebService::InicializarServico();
    CabecalhoDaVersao(VersaoDF);
}

void TNFeConsultaReciboBase::DefinirURL() {
    TModeloDF modelo = TModeloDF::moNFe;
    int uf = 0;
    bool semIE = false;
    ConferirLote(notas_, modelo, uf, semIE);
    TpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    // Version, model and state together decide between the two layouts, so ConferirLote has to run
    // before this choice.
    PLayout = TFxNFe::EhAutorizacao(VersaoDF, modelo, uf) ? TLayOut::LayNfeRetAutorizacao
                                                          : TLayOut::LayNfeRetRecepcao;
    LerEndereco(ModeloDFToPrefixo(modelo), SecaoDaEmissao(platform::fxutil::UFDoCodigoIBGE(uf)),
                TpAmb, VersaoDFToDbl(VersaoDF));
}

void TNFeConsultaReciboBase::DefinirServicoEAction() {
    DefinirServicoDaTabela(VersaoDF);
}

void TNFeConsultaReciboBase::DefinirDadosMsg() {
    TConsReciDFe cons(FPVersaoServico, NsAtributoNFe(), QStringLiteral("NFe"));
    cons.tpAmb = TpAmb;
    cons.nRec = Recibo;
    FPDadosMsg = cons.GerarXML();
}

// The parser is fed from FPRetWS after LerResultado, and the fields are copied only once
// RecusarSeInvalida has let the parse result pass. FPMsg comes last because it repeats the xMotivo
// just read.
void TNFeConsultaReciboBase::LerRetorno() {
    LerResultado();
    retorno_->XmlRetorno = FPRetWS;
    RecusarSeInvalida(retorno_->LerXML());
    ProtocolosRecebidos(FPRetornoWS, retorno_->ProtDFe);
    LerCabecalho(*this, *retorno_);
    cMsg = retorno_->cMsg;
    xMsg = retorno_->xMsg;
    FPMsg = xMotivo;
}

QString TNFeConsultaReciboBase::LinhasLog(bool comMensagem) const {
    QString s = dfe::LinhasLog({
        {QStringLiteral("Versão Layout: %1 "), versao},
        {QStringLiteral("Ambiente: %1 "), TipoAmbienteToStr(TpAmb)},
        {QStringLiteral("Versão Aplicativo: %1 "), verAplic},
        {QStringLiteral("Recibo: %1 "), Recibo},
        {QStringLiteral("Status Código: %1 "), QString::number(cStat)},
        {QStringLiteral("Status Descrição: %1 "), xMotivo},
        {QStringLiteral("UF: %1 "), platform::fxutil::UFDoCodigoIBGE(cUF)},
    });
    if (comMensagem)
        s += dfe::LinhasLog({{QStringLiteral("cMsg: %1 "), QString::number(cMsg)},
                             {QStringLiteral("xMsg: %1 "), xMsg}});
    return s;
}

TNFeRetRecepcao::TNFeRetRecepcao(TFxNFe* owner, TNotasFiscais& notas)
    : TNFeConsultaReciboBase(owner, notas) {
    Clear();
}

void TNFeRetRecepcao::Clear() {
    TNFeWebService::Clear();
    UsarServico(TServicoNFe::RetRecepcao);
    // The protocols the previous answer put into the documents are taken back out.
    if (retorno_) {
        // Must run before LimparResposta below, which drops the protocol list this loop reads.
        // There is no break after a match, so several documents with the same key are all emptied.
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
    // True means "still in processing" here, not success: Executar takes it as the signal to wait
    // and ask again.
    return cStat == 105;
}

void TNFeRetRecepcao::FinalizarServico() {
    NFe().SSL().SSLType = OldSSLType;
    FPHeaderElement = OldHeaderElement;
}

QString TNFeRetRecepcao::GerarPrefixoArquivo() {
    // The receipt's digits name the files, so " 3510-123 " gives 3510123; a receipt without digits
    // falls back to the base class's prefix.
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
    // A configured interval below 1000 is raised to 1000, so a setting of 0 cannot turn the
    // polling into a tight loop.
    const unsigned intervalo = std::max(ws.IntervaloTentativas(), 1000u);
    bool interrompido = false;
    try {
        // The waits go through the component so that a caller may show and cancel them.
        interrompido = !nfe.AguardarConsultaRecibo(ws.AguardarConsultaRet);
        int esperas = 0;
        bool processando = !interrompido && TDFeWebService::Executar();
        // Only repeats count as waits: with Tentativas at 3 there is one first query and up to
        // three more. The loop also ends as soon as an answer is no longer 105.
        while (!interrompido && processando && esperas < ws.Tentativas()) {
            ++esperas;
            interrompido = !nfe.AguardarConsultaRecibo(intervalo);
            if (!interrompido)
                processando = TDFeWebService::Executar();
        }
    } catch (...) {
        // The status is reset on this path too, otherwise an exception would leave the component
        // showing a running query.
        nfe.SetStatus(TStatusFxNFe::stIdle);
        throw;
    }
    nfe.SetStatus(TStatusFxNFe::stIdle);
    if (interrompido) {
        // An interrupted wait is reported as 105, since the batch's result is still unknown, and a
        // later run with the same receipt can fetch it.
        cStat = 105;
        FPMsg = QStringLiteral("Consulta do recibo interrompida pelo usuário.");
        return false;
    }
    // Protocols are applied only for a processed batch; a batch still at 105 after the last wait
    // gives false and leaves the documents as they are.
    return cStat == 104 && AplicarProtocolos();
}

bool TNFeRetRecepcao::AplicarProtocolos() {
    const TProtDFeCollection& prots = retorno_->ProtDFe;
    if (prots.Count() > 0) {
        FPMsg = prots.Items(0).xMotivo;
        xMotivo = FPMsg;
    }
    // Each protocol serves the first document of its key.
    for (int p = 0; p < prots.Count(); ++p)
        AplicarProtocoloNaNota(NFe(), notas_, prots.Items(p), FPVersaoServico);
    bool algum = false, todos = true;
    QString lista;
    for (int i = 0; i < notas_.Count(); ++i) {
        NotaFiscal& n = notas_.Items(i);
        // One confirmed document is enough for a true result, while one unconfirmed document is
        // enough to replace FPMsg with the list. An empty batch gives false and no list.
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
        // The first protocol stands for the whole batch in these fields. This overwrites the batch
        // status, 104, with the document's own status, so Executar has to test for 104 before
        // calling here.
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
    UsarServico(TServicoNFe::RetRecepcao);
    PStatus = TStatusFxNFe::stNFeRecibo;
    LimparResposta();
}

bool TNFeRecibo::TratarResposta() {
    LerRetorno();
    // Unlike the polling query, true here means the batch is finished, so a 105 comes back as
    // false and asking again is up to the caller.
    return cStat == 104;
}

QString TNFeRecibo::GerarMsgLog() {
    return LinhasLog(false);
}

}  // namespace dfe::nfe
