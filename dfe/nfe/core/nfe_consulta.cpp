/*
 * Asks the authority for the status of one access key and carries the answer into the matching
 * loaded note and into files. The key supplies the address and the request, so it must be set
 * first, and the address step must precede the message step because it settles the environment
 * that the message states. The answer is parsed into the public fields, where a cancellation takes
 * precedence over the authorisation protocol. A loaded note with that key then gets its nfeProc
 * rebuilt around its own signed text. Protocol and events are taken as received where possible,
 * since parsed and rewritten XML can differ in its bytes.
 */
#include "dfe/nfe/core/nfe_consulta.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_recepcao.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "dfe/webservice/core/linhas_log.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

namespace {

// The first such element as received, else the parsed node's text.
QString ElementoRecebido(const QString& texto, const QString& nome, const TFxXmlNode* no) {
    const QStringList r = util::ElementosComoRecebidos(texto, nome);
    // The parsed node is written out again only when the raw answer does not yield the element;
    // with neither source the result is empty.
    return !r.isEmpty() && !r.first().isEmpty() ? r.first() : (no ? no->OuterXml() : QString());
}

}  // namespace

// ---- protocol query ----

TNFeConsulta::TNFeConsulta(TFxNFe* owner, TNotasFiscais& notas)
    : TNFeWebService(owner), notas_(notas) {
    // A virtual call inside a constructor resolves to this class's version, so it is this Clear
    // that gives the fields their starting values.
    Clear();
}

// Resets what an answer fills in. The key is left alone, so it survives a Clear and the same query
// can be repeated.
void TNFeConsulta::Clear() {
    TNFeWebService::Clear();
    UsarServico(TServicoNFe::Consulta);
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
    // Environment and state come last and are not zeroed; DefinirURL sets both again for each
    // query.
    AmbienteConfigurado(TpAmb, cUF);
}

// Accepts a bare key or an Id that contains one, and stores only the extracted key. An invalid
// value raises before the assignment, so the previous key stays. A value equal to the stored one
// returns without validation, which includes an empty value while no key is set.
void TNFeConsulta::SetNFeChave(const QString& valor) {
    if (valor == chave_)
        return;
    const QString chave = util::ExtrairChaveDoId(valor);
    if (!util::ValidarChaveAcesso(chave))
        throw EFxNFeException(QStringLiteral("Chave \"") + valor + QStringLiteral("\" inválida."));
    chave_ = chave;
}

// The model and state come from the key, not from the configuration, so a note issued in another
// state is asked about there: a key with UF code 35 goes to SP. The environment is that of the
// first loaded note, whichever note the key belongs to, or the configured one when no note is
// loaded.
void TNFeConsulta::DefinirURL() {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    const TModeloDF modelo = ModeloDaChave(chave_);
    cUF = util::ExtrairUFChaveAcesso(chave_);
    TpAmb = notas_.Count() == 0 ? c.WebServices().Ambiente : notas_.Items(0).NFe().Ide.tpAmb;
    LerEndereco(ModeloDFToPrefixo(modelo), SecaoDaEmissao(platform::fxutil::UFDoCodigoIBGE(cUF)),
                TpAmb, VersaoDFToDbl(c.Geral().VersaoDF()));
}

// Relies on TpAmb as DefinirURL left it. The key is inserted without escaping, which holds because
// SetNFeChave stores only keys that passed validation.
void TNFeConsulta::DefinirDadosMsg() {
    FPDadosMsg = QStringLiteral("<consSitNFe ") + NsAtributoNFe() + QStringLiteral(" versao=\"") +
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

// Fills the fields whatever the status is, but returns true only for a processed or cancelled one.
// Protocolo and DhRecbto have three possible sources, from strongest to weakest: the last
// cancellation event, the retCancNFe group and the authorisation protocol.
bool TNFeConsulta::TratarResposta() {
    using namespace dfe::mensagens;
    LerResultado();
    bool achouProtocolo = false;
    // The result is not used to decide anything; the status tested near the end settles the
    // outcome.
    const bool lido = LerResposta(FPRetWS, [&](const TFxXmlNode& raiz) {
        versao = Atributo(&raiz, QStringLiteral("versao"));
        LerAmbiente(&raiz, TpAmb);
        verAplic = Texto(&raiz, QStringLiteral("verAplic"));
        cUF = Inteiro(&raiz, QStringLiteral("cUF"));
        cStat = Inteiro(&raiz, QStringLiteral("cStat"));
        XMotivo = Texto(&raiz, QStringLiteral("xMotivo"));
        // The protocol group is read only under these answer statuses. With another status,
        // protNFe and XMLprotNFe keep what they held, even if the answer contains the group.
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
                // Without a positive status the group supplies neither number nor date, and the
                // authorisation protocol can still fill them further down.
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
            // The event joins the list before it is parsed and the result of LerXml is not
            // checked, so its text is kept even when it cannot be read.
            TRetEventoNFe& ev = procEventoNFe.New();
            const QString texto = pe->OuterXml();
            ev.XmlRetorno = texto;
            ev.XML = texto.toUtf8();
            ev.LerXml();
        }
    });
    (void)lido;
    // Starting value only: a cancellation event or the authorisation protocol may replace it
    // below.
    FPMsg = XMotivo;
    // Cancellation events: the last one wins.
    for (int i = 0; i < procEventoNFe.Count(); ++i) {
        // The order is that of the answer, with no comparison of dates: given two cancellations,
        // the second one's number, date and reason remain. Other event types are passed over, so
        // they never displace the protocol.
        const TRetEventoNFe& ev = procEventoNFe.Items(i);
        for (int r = 0; r < ev.retEvento.Count(); ++r) {
            const TRetInfEvento& ret = ev.retEvento.Items(r);
            if (ret.tpEvento != TFxTipoEvento::teCancelamento &&
                ret.tpEvento != TFxTipoEvento::teCancSubst)
                continue;
            Protocolo = ret.nProt;
            // Zero stands for a missing date and becomes a null QDateTime instead of being
            // converted as if it were a real day.
            DhRecbto = ret.dhRegEvento == 0 ? QDateTime()
                                            : platform::base::TDateTimeToDateTime(ret.dhRegEvento);
            FPMsg = ret.xMotivo;
            achouProtocolo = true;
        }
    }
    // Used only when no cancellation was found; otherwise the authorisation's number would
    // overwrite the cancellation's.
    if (!achouProtocolo && !protNFe.nProt.isEmpty()) {
        Protocolo = protNFe.nProt;
        DhRecbto = protNFe.dhRecbto;
        FPMsg = protNFe.xMotivo;
    }
    // Nothing is written to a note or a file past this point for other statuses, although the
    // fields above keep the answer for the caller.
    if (!TFxNFe::CstatProcessado(cStat) && !TFxNFe::CstatCancelada(cStat))
        return false;
    // With notes loaded, only the first one whose key matches is updated, and the result is true
    // even if none matches. Events are then saved through AtualizarNota alone; the direct saving
    // below serves a query made with no note loaded.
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

// Returns everything from the first event to the end of the answer as one string, so several
// events come back joined. The version is taken from the first event and stands for the whole run.
// When neither source holds events, the result is empty and versaoEventos is left as it was.
QString TNFeConsulta::TextoEventos(QString& versaoEventos) const {
    // The events as received; the parsed text when the answer's bytes do not hold them.
    for (const QString* fonte : {&FPRetornoWS, &FPRetWS}) {
        const int ini = fonte->indexOf(QLatin1String("<procEventoNFe"));
        const int fim = fonte->indexOf(QLatin1String("</retConsSitNFe"), ini);
        if (ini < 0 || fim < 0)
            continue;
        const QString eventos = fonte->mid(ini, fim - ini);
        const int v = eventos.indexOf(QLatin1String("versao="));
        // Adding 8 skips the seven characters of "versao=" and the opening quote. The character
        // before that position is the quote itself, and the search for the same one ends the
        // value, so both quote styles work. In <procEventoNFe versao='1.00'> v is 15, the value
        // starts at 23 and four characters are taken.
        const int aspa = v < 0 ? -1 : v + 8;
        versaoEventos = aspa < 0
                            ? QString()
                            : eventos.mid(aspa, eventos.indexOf(eventos.at(aspa - 1), aspa) - aspa);
        return eventos;
    }
    return QString();
}

// Splits the joined events and saves each as a document of its own. The string is taken by value
// because the loop cuts events off its front until no complete one is left.
void TNFeConsulta::SalvarEventos(QString eventos, const QString& versaoEventos) {
    using namespace dfe::mensagens;
    TArquivosConfNFe& a = ConfiguracoesNFe().Arquivos();
    // Matches 52 characters: six digits, the 44 of the key, which are captured, and two digits.
    static const QRegularExpression formaId(QStringLiteral("^[0-9]{6}(.{44})[0-9]{2}$"));
    while (true) {
        const int ini = eventos.indexOf(QLatin1String("<procEventoNFe"));
        const int fim = eventos.indexOf(QLatin1String("</procEventoNFe>"), ini);
        if (ini < 0 || fim < 0)
            break;
        // The 16 is the length of "</procEventoNFe>". Removing the same span from the front is
        // what moves the loop forward, even when the event is skipped afterwards.
        const QString um = eventos.mid(ini, fim + 16 - ini);
        eventos.remove(0, fim + 16);
        const int abre = um.indexOf(QLatin1Char('>'));
        // The opening tag is written anew, because an event cut out of the answer may have
        // inherited its namespace from the enclosing element. Its own attributes are dropped and
        // its content stays as it was. With a one-character body, abre 28 and a total size of 46,
        // the length is 46 - 16 - 28 - 1 = 1.
        const QString texto = QStringLiteral("<procEventoNFe versao=\"") + versaoEventos +
                              QStringLiteral("\" ") + NsAtributoNFe() + QLatin1Char('>') +
                              um.mid(abre + 1, um.size() - 16 - abre - 1) +
                              QStringLiteral("</procEventoNFe>");
        TRetEventoNFe ev;
        ev.XmlRetorno = texto;
        // An event that cannot be read is left out, and the loop goes on with the next one.
        if (!ev.LerXml())
            continue;
        // Named by the event Id's digits only when they have its shape, else the time stamp.
        QString nome = util::ExtrairChaveDoId(ev.InfEvento.id);
        const QRegularExpressionMatch m = formaId.match(nome);
        // The Id comes from the answer and becomes part of a file name, so a value of another
        // shape is replaced, not used.
        if (!m.hasMatch() || !ChaveAcessoBemFormada(m.captured(1)))
            nome = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        const QString pasta =
            a.GetPathEvento(ev.InfEvento.tpEvento, ev.InfEvento.CNPJ, QString(),
                            ev.InfEvento.dhEvento == 0
                                ? QDateTime()
                                : platform::base::TDateTimeToDateTime(ev.InfEvento.dhEvento));
        // Tested again here because AtualizarNota calls this method after looking only at
        // ExtrairEventos.
        if (a.SalvarEvento)
            NFe().Gravar(nome + QStringLiteral("-procEventoNFe.xml"), texto, pasta);
    }
}

// Brings the answer into one loaded note: first the status, then the protocol fields, then the
// nfeProc text, and last the files. Each stage can end the method, so a note may receive a new
// status while its XML stays the same.
void TNFeConsulta::AtualizarNota(NotaFiscal& nota) {
    TConfiguracoesNFe& c = ConfiguracoesNFe();
    const bool cancelada = TFxNFe::CstatCancelada(cStat);
    const bool atualizarCancelado = c.Geral().AtualizarXMLCancelado;
    // A received protocol normally triggers the update, and a cancelled note is held back unless
    // AtualizarXMLCancelado is set. The last test lifts that again when the inner protocol was
    // processed: with answer 101 around such a protocol, the value goes true, false, true, and the
    // nfeProc is built with the authorisation.
    bool atualizar = !XMLprotNFe.isEmpty();
    if (cancelada && !atualizarCancelado)
        atualizar = false;
    if (!atualizar && TFxNFe::CstatProcessado(protNFe.cStat))
        atualizar = true;
    // The digest check comes before any assignment, so a mismatch raises with the note unchanged.
    // It is skipped when either side has no digest.
    TNFe& n = nota.NFe();
    // Base64 is case-sensitive: compared exactly.
    if (c.Geral().ValidarDigest && !protNFe.digVal.isEmpty() &&
        !n.signature.DigestValue.isEmpty() && protNFe.digVal != n.signature.DigestValue)
        throw EFxNFeException(QStringLiteral("DigestValue do documento ") + nota.NumID() +
                              QStringLiteral(" não confere."));
    TProcDFe& p = n.procNFe;
    // Set even when nothing else is updated, so the note always reflects the status of the answer.
    p.cStat = QString::number(cStat);
    if (!atualizar)
        return;
    QString protocolo;
    if (cancelada && atualizarCancelado) {
        // Here the note takes the cancellation's number, date and reason, while the digest still
        // comes from the authorisation. These fields must be filled before GerarXml, which writes
        // the group from them.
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
        // The 10 is the length of "</protNFe>". If the writer produced no such group, the protocol
        // text is empty.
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
    TProcDFe proc(FPVersaoServico, NsAtributoNFe(), QStringLiteral("nfeProc"),
                  QStringLiteral("NFe"));
    // The signed text is used as it stands, because generating the note again could change bytes
    // covered by the signature.
    proc.XML_DFe = nota.XMLAssinado().isEmpty() ? nota.XMLOriginal() : nota.XMLAssinado();
    proc.XML_prot = protocolo;
    const QString texto = proc.GerarXML();
    // Without a composed document the note keeps its previous text, and no file is written.
    if (texto.isEmpty())
        return;
    nota.SetXMLOriginal(texto);

    // The note with its events in one file, when the answer carries events.
    QString versaoEventos;
    const QString eventos = TextoEventos(versaoEventos);
    // Emptied first so that an answer without events does not leave the combined text of an
    // earlier query.
    RetNFeDFe.clear();
    if (!eventos.isEmpty()) {
        const int ini = texto.indexOf(QLatin1String("<nfeProc"));
        // The search starts at the nfeProc tag because the XML declaration before it also ends in
        // '>'. Only the content between the nfeProc tags is reused, under a procNFe element that
        // carries the version of the answer.
        const int abre = texto.indexOf(QLatin1Char('>'), ini);
        const int fim = texto.lastIndexOf(QLatin1String("</nfeProc>"));
        if (ini >= 0 && fim > abre)
            RetNFeDFe = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe "
                            "versao=\"") +
                        versao + QStringLiteral("\">") + texto.mid(abre + 1, fim - abre - 1) +
                        QStringLiteral("</procNFe>") + eventos + QStringLiteral("</NFeDFe>");
    }
    // With saving off, the note in memory is already updated, but neither it nor its events reach
    // the disk.
    if (!c.Arquivos().Salvar)
        return;
    TArquivosConfNFe& a = c.Arquivos();
    // The folder follows the issue date when so configured and the note has one; otherwise it
    // follows today's date.
    const QString pasta = a.GetPathNFe(a.EmissaoPathNFe && n.Ide.dEmi != 0
                                           ? platform::base::TDateTimeToDateTime(n.Ide.dEmi)
                                           : QDateTime::currentDateTime(),
                                       n.Emit.CNPJCPF, n.Emit.IE, n.Ide.modelo);
    if (!RetNFeDFe.isEmpty())
        NFe().Gravar(chave_ + QStringLiteral("-NFeDFe.xml"), RetNFeDFe, pasta);
    GravarNotaProcessada(NFe(), nota);
    if (ExtrairEventos && !eventos.isEmpty())
        SalvarEventos(eventos, versaoEventos);
}

// Receipt date and protocol are the ones chosen in TratarResposta, so for a cancelled note they
// can belong to the cancellation while the digest is the authorisation's.
QString TNFeConsulta::GerarMsgLog() {
    return LinhasLog({
        {QStringLiteral("Versão Layout: %1 "), versao},
        {QStringLiteral("Identificador: %1 "), chave_},
        {QStringLiteral("Ambiente: %1 "), TipoAmbienteToStr(TpAmb)},
        {QStringLiteral("Versão Aplicativo: %1 "), verAplic},
        {QStringLiteral("Status Código: %1 "), QString::number(cStat)},
        {QStringLiteral("Status Descrição: %1 "), XMotivo},
        {QStringLiteral("UF: %1 "), platform::fxutil::UFDoCodigoIBGE(cUF)},
        {QStringLiteral("Chave Acesso: %1 "), chave_},
        {QStringLiteral("Recebimento: %1 "), DataHoraLog(DhRecbto)},
        {QStringLiteral("Protocolo: %1 "), Protocolo},
        {QStringLiteral("Digest Value: %1 "), protNFe.digVal},
    });
}

}  // namespace dfe::nfe
