/*
 * Sends a batch of fiscal events and reads the answer. Control passes from DefinirURL, which picks
 * layout, authority and environment from the batch's first event, to DefinirDadosMsg, which signs
 * and validates the message, and then to TratarResposta, which pairs results with events. The
 * order matters: TpAmb and PLayout set while routing shape the message, and the signed text left
 * in FPDadosMsg is cut up again when the processed events are assembled. The caller's event
 * collection is held by reference, so ids and results are written straight back into it.
 */
#include "dfe/nfe/core/nfe_env_evento.h"

#include <QDir>
#include <QRegularExpression>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/linhas_log.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

// ---- events ----

TNFeEnvEvento::TNFeEnvEvento(TFxNFe* owner, TEventoNFe& evento)
    : TNFeWebService(owner), evento_(evento), retorno_(std::make_unique<TRetEventoNFe>()) {
    // During construction a virtual call runs this class's own Clear, even if a derived class
    // overrides it.
    Clear();
}

// Leaves idLote and the referenced events alone, so a caller's batch number and events are not
// dropped by this body.
void TNFeEnvEvento::Clear() {
    TNFeWebService::Clear();
    UsarServico(TServicoNFe::Evento);
    cStat = 0;
    xMotivo.clear();
    // Without a configuration TpAmb keeps its previous value, which is taProducao on a new object.
    if (FPConfiguracoes)
        TpAmb = FPConfiguracoes->WebServices().Ambiente;
    // The old result object is destroyed here, so a reference taken earlier through
    // EventoRetorno() must not be used after Clear.
    retorno_ = std::make_unique<TRetEventoNFe>();
}

// Starts from the issuing state with the common event layout and lets later tests override both.
// Only event 0 is consulted, so the whole batch goes where its first event goes.
void TNFeEnvEvento::DefinirURL() {
    using E = TFxTipoEvento;
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    PLayout = TLayOut::LayNFeEvento;
    // Must come before Items(0) is read; an empty batch ends in an exception.
    if (evento_.Evento.Count() == 0)
        throw EFxNFeException(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    const TInfEvento& ev = evento_.Evento.Items(0).InfEvento;
    // Replaces the configured environment with the event's own. DefinirDadosMsg later writes this
    // same value into the batch, so address and content agree.
    TpAmb = ev.tpAmb;
    const QString chave = util::ExtrairChaveDoId(ev.chNFe);
    const TModeloDF modelo = ModeloDaChave(chave);
    // The first two digits of the access key are the IBGE state code: a key starting with 35 gives
    // SP, which SecaoDaEmissao then turns into the section to look up.
    QString uf = SecaoDaEmissao(platform::fxutil::UFDoCodigoIBGE(chave.left(2).toInt()));
    const E t = ev.tpEvento;
    // This case keeps the state's section. Otherwise teEPECNFe, which is not among the types
    // excluded below, would be redirected to AN.
    if (t == E::teEPECNFe && c.WebServices().UFCodigo() == 35 &&
        c.Geral().ModeloDF() == TModeloDF::moNFCe) {
        PLayout = TLayOut::LayNFCeEPEC;
    } else {
        // The listed types stay with the state and the rest get AN. That includes types the next
        // two tests claim, so those tests must come afterwards and set both PLayout and uf again.
        if (t != E::teCCe && t != E::teCancelamento && t != E::tePedProrrog1 &&
            t != E::tePedProrrog2 && t != E::teCanPedProrrog1 && t != E::teCanPedProrrog2 &&
            t != E::teCancSubst) {
            PLayout = TLayOut::LayNFeEventoAN;
            uf = QStringLiteral("AN");
        }
        // The range relies on the declaration order of TFxTipoEvento: an enumerator inserted
        // between its two ends is routed to SVRS as well.
        if (t == E::teInsucessoEntregaNFe || t == E::teCancInsucessoEntregaNFe ||
            (t >= E::teCancGenerico && t <= E::teAtualizacaoDataPrevisaoEntrega)) {
            PLayout = TLayOut::LayNFeEvento;
            uf = QStringLiteral("SVRS");
        }
        if (t == E::teConcFinanceira || t == E::teCancConcFinanceira) {
            PLayout = TLayOut::LayNFeEvento;
            // Outside model moNFe the state is taken from the key directly, without passing
            // through SecaoDaEmissao.
            uf = c.Geral().ModeloDF() == TModeloDF::moNFe
                     ? QStringLiteral("SVRS")
                     : platform::fxutil::UFDoCodigoIBGE(chave.left(2).toInt());
        }
    }
    LerEndereco(ModeloDFToPrefixo(modelo), uf, TpAmb, VersaoDFToDbl(c.Geral().VersaoDF()));
}

// Works on the generated text: cuts it into events, signs each, glues them back under the same
// header, then validates the whole and each detail. A failure throws, and ids reach the caller's
// events only after all checks pass.
void TNFeEnvEvento::DefinirDadosMsg() {
    // A fresh batch from the component's: the environment and authority set, the rest copied.
    TEventoNFe lote;
    EscreverLoteEventos(lote, evento_, idLote, TpAmb);
    const QString xml = lote.XmlEnvio;
    // Everything before the first event is kept as header, and the closing envEvento tag is
    // chopped off the rest, so the text must end exactly with that tag.
    const int primeiro = xml.indexOf(QLatin1String("<evento "));
    const QString cabecalho = xml.left(primeiro);
    QString corpo = xml.mid(primeiro);
    corpo.chop(QStringLiteral("</envEvento>").size());
    QString assinados;
    int pos = 0;
    while (true) {
        // The 9 added below is the length of the closing evento tag, so each slice is one complete
        // element and the next search starts right after it.
        const int fim = corpo.indexOf(QLatin1String("</evento>"), pos);
        if (fim < 0)
            break;
        const QString um = corpo.mid(pos, fim + 9 - pos);
        pos = fim + 9;
        try {
            QString a =
                NFe().SSL().Assinar(um, QStringLiteral("evento"), QStringLiteral("infEvento"));
            // An XML declaration is legal only at the start of a document, so it must go before
            // the signed pieces are joined.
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
        // The schema name comes from the event type: if TipoEvento() gives 110111, the base is
        // e110111. EPEC also appends the prefix of the model found in the key.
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
        // Finds the detail of event i by repeated search, each starting one past the last hit. For
        // i = 1, a first hit at 400 makes the second search begin at 401. This needs exactly one
        // detEvento per event, in batch order.
        int n = -1;
        for (int k = 0; k <= i; ++k)
            n = xml.indexOf(QLatin1String("<detEvento"), n + 1);
        const int fimDet = xml.indexOf(QLatin1String("</detEvento>"), n);
        const int iniConteudo = xml.indexOf(QLatin1Char('>'), n) + 1;
        // The detail is validated as a document of its own, so it gets a new opening tag carrying
        // the namespace it would otherwise inherit from the envelope.
        const QString det = QStringLiteral("<detEvento versao=\"") + FPVersaoServico +
                            QStringLiteral("\" ") + NsAtributoNFe() + QLatin1Char('>') +
                            xml.mid(iniConteudo, fimDet - iniConteudo) +
                            QStringLiteral("</detEvento>");
        if (!NFe().SSL().Validar(det, arquivo, erro))
            throw EFxNFeException(QStringLiteral("Falha na validação dos dados do Evento: ") +
                                  erro);
    }
    // The ids live in the local batch; TratarResposta needs them to find each event in the signed
    // text.
    for (int i = 0; i < lote.Evento.Count() && i < evento_.Evento.Count(); ++i)
        evento_.Evento.Items(i).InfEvento.id = lote.Evento.Items(i).InfEvento.id;
}

// Returns false unless the batch status is 128, with the batch status, reason and environment
// already stored. Individual events may still be refused when it returns true.
bool TNFeEnvEvento::TratarResposta() {
    evento_.idLote = idLote;
    LerResultado();
    retorno_->XmlRetorno = FPRetWS;
    RecusarSeInvalida(retorno_->LerXml());
    cStat = retorno_->cStat;
    xMotivo = retorno_->xMotivo;
    FPMsg = xMotivo;
    TpAmb = retorno_->tpAmb;
    if (cStat != 128)
        return false;
    const QString versao = NFe().LerVersaoDeParams(TLayOut::LayNFeEvento);
    // Stops two events with the same key from sharing a result: if neither result carries type or
    // sequence, the first event takes result 0 and the second result 1.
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
            // teNaoMapeado here, and sequence 0 below, count as not informed and match any event.
            if (ret.tpEvento != TFxTipoEvento::teNaoMapeado &&
                ret.tpEvento != item.InfEvento.tpEvento)
                continue;
            if (ret.nSeqEvento != 0 && ret.nSeqEvento != item.InfEvento.nSeqEvento)
                continue;
            achado = r;
        }
        // An event without a result is skipped and does not fail the batch.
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
        // The result fields are already copied, so a refused event still reports its status; only
        // these three statuses lead to a processed document.
        if (ret.cStat != 135 && ret.cStat != 136 && ret.cStat != 155)
            continue;
        // The processed event: this event's signed infEvento and Signature, and the result.
        const QString id = item.InfEvento.id;
        // The signed text is cut out rather than generated again, since the signature's digest
        // covers exactly that content. Both 12s are lengths of closing tags.
        const int ini = FPDadosMsg.indexOf(QStringLiteral("<infEvento Id=\"") + id);
        const int fimInf = FPDadosMsg.indexOf(QLatin1String("</infEvento>"), ini) + 12;
        const int iniSig = FPDadosMsg.indexOf(QLatin1String("<Signature"), fimInf);
        const int fimSig = FPDadosMsg.indexOf(QLatin1String("</Signature>"), iniSig) + 12;
        if (ini < 0 || iniSig < 0)
            continue;
        const QString proc =
            QStringLiteral("<procEventoNFe versao=\"") + versao + QStringLiteral("\" ") +
            NsAtributoNFe() + QStringLiteral("><evento versao=\"") + versao +
            QStringLiteral("\">") + FPDadosMsg.mid(ini, fimInf - ini) +
            FPDadosMsg.mid(iniSig, fimSig - iniSig) +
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
        // Until here ret.XML held the inner content of the result, which was embedded above; from
        // now on it holds the whole processed document.
        ret.XML = texto.toUtf8();
        item.RetInfEvento.XML = ret.XML;
    }
    return true;
}

// Reports the batch result; the receipt time comes from the first event result only, and a zero
// date is logged as empty text.
QString TNFeEnvEvento::GerarMsgLog() {
    QString s = LinhasLog({
        {QStringLiteral("Versão Layout: %1 "), retorno_->versao},
        {QStringLiteral("Ambiente: %1 "), TipoAmbienteToStr(retorno_->tpAmb)},
        {QStringLiteral("Versão Aplicativo: %1 "), retorno_->verAplic},
        {QStringLiteral("Status Código: %1 "), QString::number(retorno_->cStat)},
        {QStringLiteral("Status Descrição: %1 "), retorno_->xMotivo},
    });
    if (retorno_->retEvento.Count() > 0) {
        const TDateTime d = retorno_->retEvento.Items(0).dhRegEvento;
        s +=
            LinhasLog({{QStringLiteral("Recebimento: %1 "),
                        d == 0 ? QString() : DataHoraLog(platform::base::TDateTimeToDateTime(d))}});
    }
    return s;
}

QString TNFeEnvEvento::GerarPrefixoArquivo() {
    return QString::number(idLote);
}

}  // namespace dfe::nfe
