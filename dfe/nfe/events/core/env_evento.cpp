/*
 * Builds the envEvento request for a batch of fiscal events and reads event files back into the
 * same list. Writing goes from GerarXml to Gerar_evento for each item and on to Gerar_detEvento,
 * whose switch picks the elements of the event type, with Cabeca and Gerar_EPEC as shared pieces.
 * Reading goes from LerXML, which settles the encoding, to LerXMLFromString, which checks the
 * shape of a signed text before it appends to Evento. Bad content found while writing becomes an
 * alert and does not stop the output, whereas a file that cannot be opened or named throws
 * EventoException.
 */
#include "dfe/nfe/events/core/env_evento.h"

#include <libxml/tree.h>
#include <cstring>

#include <QFile>
#include <QRegularExpression>

#include "dfe/base/core/validador_documento.h"
#include "dfe/nfe/events/core/ret_env_evento.h"
#include "dfe/nfe/xml/core/nfe_xml_comum.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"
#include "dfe/util/core/cabecalho_evento.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/forma_assinada.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

using T = TFxTipoCampo;
using E = TFxTipoEvento;

namespace {

// Wraps the amount as a Currency, without a detour through double.
QVariant Dec(Currency c) {
    return QVariant::fromValue(c);
}

// The four answers a recipient gives about a note. Gerar_evento asks this before shortening the
// author, because here the author is not the issuer named in the key.
bool Manifestacao(E t) {
    return t == E::teManifDestConfirmacao || t == E::teManifDestCiencia ||
           t == E::teManifDestDesconhecimento || t == E::teManifDestOperNaoRealizada;
}

// The types whose texts keep their accents.
bool MantemAcentos(E t) {
    // The last test is a range over the enum, so it depends on declaration order: a type declared
    // between the two bounds keeps its accents too.
    return t == E::teAtorInteressadoNFe || t == E::teCancConcFinanceira ||
           (t >= E::tePagIntegLibCredPresAdq && t <= E::teAtualizacaoDataPrevisaoEntrega);
}

// Goes out as xCondUso when the actor event carries taPermite, where the limit is 255 characters.
// It has accents, so teAtorInteressadoNFe has to stay in MantemAcentos.
const QString kCondUsoAtor = QStringLiteral(
    "O emitente ou destinatário da NF-e, declara que permite o transportador declarado no campo "
    "CNPJ/CPF deste evento a autorizar os transportadores subcontratados ou redespachados a "
    "terem acesso ao download da NF-e");

}  // namespace

TEventoNFe::TEventoNFe() {
    Init();
}

TEventoNFe::~TEventoNFe() = default;

std::unique_ptr<TFxXmlWriterOptions> TEventoNFe::CriarOpcoes() {
    return std::make_unique<TFxXmlWriterOptions>();
}

// Takes ownership of the child. A null child is skipped, so the result of a generator can be
// passed straight in without a test at each call.
void TEventoNFe::Anexar(TFxXmlNode* pai, TNo filho) {
    if (filho)
        pai->AppendChild(std::move(filho));
}

// Only records an alert; the surplus elements stay in the XML. The maximum itself is allowed: with
// 20 events nothing is recorded, with 21 there is an alert.
void TEventoNFe::Limite(int quantidade, int maximo, const char* tag) {
    if (quantidade > maximo)
        AdicionarAlerta(QStringLiteral("#1"), QString::fromLatin1(tag),
                        escrita::Ocorrencias(maximo));
}

QString TEventoNFe::UFDoOrgao(int codigo) {
    return platform::fxutil::UFDoCodigoIBGE(codigo, true);
}

// Writes the moment with the offset of the given state at that moment, so the state matters as
// much as the time. 2 March 2026 at 12:30 gives 2026-03-02T12:30:00, 19 characters, and an offset
// such as -03:00 makes the 25 that fields like dhEntrega ask for.
QString TEventoNFe::DataHoraOffset(TDateTime valor, const QString& uf) {
    const QDateTime dh = platform::base::TDateTimeToDateTime(valor);
    return dh.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           platform::fxutil::TimeZoneConf::Global().OffsetTexto(dh, uf);
}

// Returns true even when alerts were recorded, so the caller has to look at ListaDeAlertas to know
// whether the content is good.
bool TEventoNFe::GerarXml() {
    // Alerts and document are emptied first, so a second call does not add to the result of the
    // first.
    ListaDeAlertas().clear();
    TFxXmlDocument& doc = Document();
    doc.Clear();
    const QString ns = QString::fromLatin1(kNFeNamespace);
    TNo raiz = doc.CreateElement(QStringLiteral("envEvento"), ns);
    raiz->SetAttribute(QStringLiteral("versao"), Versao);
    // The pointer is taken before the root moves into the document; the node itself stays where it
    // is, so env remains usable below.
    TFxXmlNode* env = raiz.get();
    doc.SetRoot(std::move(raiz));
    Anexar(env, AddNode(T::tcInt64, "#1", "idLote", 1, 15, 1, QVariant::fromValue(idLote),
                        QStringLiteral("Numero do Lote")));
    for (int i = 0; i < Evento.Count(); ++i)
        Anexar(env, Gerar_evento(Evento.Items(i)));
    Limite(Evento.Count(), 20, "evento");
    XmlEnvio = QString::fromUtf8(doc.Xml());
    // Line breaks are removed from the finished text, including those inside field values, so
    // XmlEnvio is a single line.
    XmlEnvio.remove(QLatin1Char('\r'));
    XmlEnvio.remove(QLatin1Char('\n'));
    return true;
}

// Builds one evento element: the common header, then verEvento and detEvento inside infEvento, and
// the signature beside it. It also changes the item, since the computed id is stored back in it.
TEventoNFe::TNo TEventoNFe::Gerar_evento(TInfEventoCollectionItem& item) {
    TInfEvento& ev = item.InfEvento;
    // The id is "ID", the type code, the key and the sequence in at least two digits. A
    // cancellation, type 110111, with a key of 44 and sequence 1 ends in 01 and has 2 + 6 + 44 + 2
    // = 54 characters.
    const QString chave = util::ExtrairChaveDoId(ev.chNFe);
    ev.id = QStringLiteral("ID") + ev.TipoEvento() + chave +
            QStringLiteral("%1").arg(ev.nSeqEvento, 2, 10, QLatin1Char('0'));
    // An author given with punctuation is reduced to its letters and digits. When nothing is left,
    // the issuer's document is taken from the key.
    QString autor = dfe::SomenteAlfanumericos(ev.CNPJ);
    if (autor.isEmpty())
        autor = util::ExtrairCNPJCPFChaveAcesso(ev.chNFe);
    // Series 910 to 969 belong to issuers identified by CPF, whose 11 digits sit in the 14 places
    // of the key behind three zeros. Dropping those three turns 00011122233344 into 11122233344.
    // An author that already has 11 digits is left as it is.
    const int serie = util::ExtrairSerieChaveAcesso(ev.chNFe);
    if (autor.size() == 14 && serie >= 910 && serie <= 969 && !Manifestacao(ev.tpEvento))
        autor = autor.mid(3);
    util::TCabecalhoEvento c;
    c.Id = ev.id;
    c.cOrgao = ev.cOrgao();
    c.tpAmb = ev.tpAmb;
    c.autor = autor;
    c.tagChave = "chNFe";
    c.chave = ev.chNFe;
    c.alertaChave = QStringLiteral("Chave de NF-e inválida");
    // The offset follows the state of the body that receives the event, not the time zone of the
    // machine.
    c.dhEvento = DataHoraOffset(ev.dhEvento, UFDoOrgao(ev.cOrgao()));
    c.tpEvento = ev.TipoEvento();
    c.nSeqEvento = ev.nSeqEvento;
    TNo inf = util::GerarInfEvento(*this, c);

    const QString ns = QString::fromLatin1(kNFeNamespace);
    TNo evento = CreateElement(QStringLiteral("evento"), ns);
    evento->SetAttribute(QStringLiteral("versao"), Versao);
    // Kept because inf is moved into evento below; children are added through it before that.
    TFxXmlNode* i = inf.get();
    // The version of the batch wins, and the event's own version serves only when the batch has
    // none.
    Anexar(i, AddNode(T::tcStr, "HP16", "verEvento", 1, 4, 1,
                      Versao.isEmpty() ? ev.versaoEvento : Versao));
    // Must come before Gerar_detEvento, which writes the texts this option affects.
    if (MantemAcentos(ev.tpEvento))
        Opcoes().RetirarAcentos = false;
    Anexar(i, Gerar_detEvento(ev));
    evento->AppendChild(std::move(inf));
    // An item without a signature URI is written unsigned. The signature follows infEvento as its
    // sibling, the same arrangement that reading expects of a signed event.
    if (!item.signature.URI.isEmpty())
        evento->AppendChild(GerarSignature(item.signature));
    return evento;
}

// Head A (HP ids), B (P ids) and C (P with HP for the author).
void TEventoNFe::Cabeca(TFxXmlNode* det, const TInfEvento& ev, char forma, bool tpAutorFixo) {
    // The three forms write the same four elements in the same order and differ only in the field
    // ids handed to AddNode. With tpAutorFixo the author type is written as 1 whatever the event
    // holds.
    const TDetEvento& d = ev.detEvento;
    const bool a = forma == 'A', b = forma == 'B';
    Anexar(det, AddNode(T::tcStr, a ? "HP19" : "P19", "descEvento", 4, 60, 1, ev.DescEvento()));
    Anexar(det, AddNode(T::tcInt, b ? "P20" : "HP20", "cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor));
    Anexar(det, AddNode(T::tcStr, b ? "P21" : "HP21", "tpAutor", 1, 1, 1,
                        tpAutorFixo ? QStringLiteral("1") : TipoAutorToStr(d.tpAutor)));
    Anexar(det, AddNode(T::tcStr, a ? "HP22" : "P22", "verAplic", 1, 20, 1, d.verAplic));
}

// Writes the advance-issue summary of a note. The model decides the shape: for 55 the recipient is
// required and the totals go inside dest, for other models dest is optional and the totals are
// children of detEvento.
void TEventoNFe::Gerar_EPEC(TFxXmlNode* det, const TInfEvento& ev) {
    const TDetEvento& d = ev.detEvento;
    // The key opens with state (2), year and month (4) and issuer (14), so the two model digits
    // start at index 20: 55 for an NF-e, 65 for an NFC-e.
    const QString modelo = util::ExtrairChaveDoId(ev.chNFe).mid(20, 2);
    const QString uf = UFDoOrgao(d.cOrgaoAutor);
    Anexar(det, AddNode(T::tcStr, "HP23", "dhEmi", 1, 50, 1, DataHoraOffset(d.dhEmi, uf)));
    Anexar(det, AddNode(T::tcStr, "HP24", "tpNF", 1, 1, 1, TipoNFeToStr(d.tpNF)));
    Anexar(det, AddNode(T::tcStr, "HP25", "IE", 2, 14, 1, d.IE));
    const bool completo = modelo == QLatin1String("55");
    // Outside model 55 the recipient is written only when it has a state and some document; a
    // state alone, or a document alone, is left out.
    const bool temDest =
        completo ||
        (!d.dest.UF.isEmpty() && (!d.dest.CNPJCPF.isEmpty() || !d.dest.idEstrangeiro.isEmpty()));
    if (temDest) {
        TNo dest = CreateElement(QStringLiteral("dest"));
        TFxXmlNode* g = dest.get();
        Anexar(g, AddNode(T::tcStr, "HP27", "UF", 2, 2, 1, d.dest.UF));
        const QString doc = dfe::SomenteAlfanumericos(d.dest.CNPJCPF);
        // The foreign branch comes first, so a foreign id or the state EX wins even when a CNPJ or
        // CPF is filled in as well.
        if (!d.dest.idEstrangeiro.isEmpty() || d.dest.UF == QLatin1String("EX")) {
            // A recipient in EX gets here with no foreign id too, and its CNPJCPF is then not
            // written.
            Anexar(g, AddNode(T::tcStr, "HP30", "idEstrangeiro", 5, 20, 1, d.dest.idEstrangeiro));
        } else if (doc.size() == 14) {
            Anexar(g,
                   AddNode(T::tcStr, "HP28", "CNPJ", 14, 14, 1, doc, QStringLiteral("CNPJ(MF)")));
            // The validator answers with a message, empty when the number is good. A bad number
            // stays in the XML and gains an alert.
            if (!ValidarCNPJ(doc).isEmpty())
                AdicionarAlerta(QStringLiteral("HP28"), QStringLiteral("CNPJ"),
                                QStringLiteral("Conteúdo inválido"), QStringLiteral("CNPJ(MF)"));
        } else {
            // Whatever is not 14 characters long is treated as a CPF, an empty document included,
            // so the check below reports it under that name.
            Anexar(g, AddNode(T::tcStr, "HP29", "CPF", 11, 11, 1, doc, QStringLiteral("CPF")));
            if (!ValidarCPF(doc).isEmpty())
                AdicionarAlerta(QStringLiteral("HP29"), QStringLiteral("CPF"),
                                QStringLiteral("Conteúdo inválido"), QStringLiteral("CPF"));
        }
        // Model 55 alone carries the recipient's IE and vST; the other models get just vNF and
        // vICMS, further down.
        if (completo) {
            Anexar(g, AddNode(T::tcStr, "HP31", "IE", 2, 14, 0, d.dest.IE));
            Anexar(g, AddNode(T::tcDe2, "HP32", "vNF", 1, 15, 1, Dec(d.vNF),
                              QStringLiteral("Valor Total do DF-e")));
            Anexar(g, AddNode(T::tcDe2, "HP33", "vICMS", 1, 15, 1, Dec(d.vICMS),
                              QStringLiteral("Valor do ICMS")));
            Anexar(g, AddNode(T::tcDe2, "HP34", "vST", 1, 15, 1, Dec(d.vST),
                              QStringLiteral("Valor TOTAL Icms substituição Tributária")));
        }
        det->AppendChild(std::move(dest));
    }
    // Written even when dest was left out, so the totals do not depend on there being a recipient.
    if (!completo) {
        Anexar(det, AddNode(T::tcDe2, "HP32", "vNF", 1, 15, 1, Dec(d.vNF),
                            QStringLiteral("Valor Total do DF-e")));
        Anexar(det, AddNode(T::tcDe2, "HP33", "vICMS", 1, 15, 1, Dec(d.vICMS),
                            QStringLiteral("Valor do ICMS")));
    }
}

// Returns the detEvento of the event's type, or null for a type the switch does not know. Elements
// come out in the order of the calls, and the schema fixes that order, so calls within a case
// cannot be rearranged freely. The small lambdas below add to det or to a group and hold the
// limits shared by many cases.
TEventoNFe::TNo TEventoNFe::Gerar_detEvento(const TInfEvento& ev) {
    const TDetEvento& d = ev.detEvento;
    TNo detNo = CreateElement(QStringLiteral("detEvento"));
    detNo->SetAttribute(QStringLiteral("versao"), Versao);
    TFxXmlNode* det = detNo.get();
    const auto desc = [&](const char* id) {
        Anexar(det, AddNode(T::tcStr, id, "descEvento", 4, 60, 1, ev.DescEvento()));
    };
    // After the tag come the minimum and maximum length and the occurrence. xJust shows the use of
    // the last: 1 where the schema demands a justification, 0 where it may be absent.
    const auto str = [&](const char* id, const char* tag, int min, int max, int occ,
                         const QString& v, const QString& descricao = QString()) {
        Anexar(det, AddNode(T::tcStr, id, tag, min, max, occ, v, descricao));
    };
    // Between 15 and 17 characters are accepted, and the same range is used for nProtEvento.
    const auto nProt = [&](const char* id) { str(id, "nProt", 15, 17, 1, d.nProt); };
    const auto xJust = [&](const char* id, int occ) { str(id, "xJust", 15, 255, occ, d.xJust); };
    const auto nProtEvento = [&](const char* id) {
        str(id, "nProtEvento", 15, 17, 1, d.nProtEvento);
    };
    const auto cOrgaoAutor = [&](const char* id) {
        Anexar(det, AddNode(T::tcInt, id, "cOrgaoAutor", 1, 2, 1, d.cOrgaoAutor));
    };
    const auto verAplic = [&](const char* id) { str(id, "verAplic", 1, 20, 1, d.verAplic); };
    // One repeated IBS/CBS item group: nItem attribute, vIBS and vCBS, a stock group.
    const auto grupo = [&](const QString& tag, int nItem) {
        TNo g = CreateElement(tag);
        g->SetAttribute(QStringLiteral("nItem"), QString::number(nItem));
        return g;
    };
    // For amounts inside a group, written with two decimals; quantities go through estoque, which
    // uses four.
    const auto valor = [&](TFxXmlNode* g, const char* id, const char* tag, double v) {
        Anexar(g, AddNode(T::tcDe2, id, tag, 1, 15, 1, v));
    };
    // The group is moved into g, yet its address is returned so that a case can add more children
    // to it. Only the supplier's loss event does so. The maximum length of the quantity is a
    // parameter because qNaoFornecida allows 14 and the others 15.
    const auto estoque = [&](TFxXmlNode* g, const char* idQ, const char* tagQ, int maxQ, double q,
                             const char* idU, const char* tagU, const QString& u) {
        TNo e = CreateElement(QStringLiteral("gControleEstoque"));
        Anexar(e.get(), AddNode(T::tcDe4, idQ, tagQ, 1, maxQ, 1, q));
        Anexar(e.get(), AddNode(T::tcStr, idU, tagU, 1, 6, 1, u));
        TFxXmlNode* r = e.get();
        g->AppendChild(std::move(e));
        return r;
    };

    // Each case writes the body of its type after the head. Lists are written in full and counted
    // against their limit afterwards.
    switch (ev.tpEvento) {
        case E::teCCe:
            desc("HP19");
            str("HP20", "xCorrecao", 15, 1000, 1, d.xCorrecao);
            // The conditions of use come from the event data and are required along with the
            // correction itself.
            str("HP20a", "xCondUso", 1, 5000, 1, d.xCondUso());
            break;
        case E::teCancelamento:
            desc("HP19");
            nProt("HP20");
            xJust("HP21", 1);
            break;
        // Confirmation and awareness carry nothing beyond the description.
        case E::teManifDestConfirmacao:
        case E::teManifDestCiencia:
            desc("HP19");
            break;
        case E::teManifDestDesconhecimento:
            desc("HP19");
            // Optional here, while the refusal below requires the same field.
            xJust("HP20", 0);
            break;
        case E::teManifDestOperNaoRealizada:
            desc("HP19");
            xJust("HP20", 1);
            break;
        case E::teEPECNFe:
            Cabeca(det, ev, 'A', true);
            Gerar_EPEC(det, ev);
            break;
        case E::tePedProrrog1:
        case E::tePedProrrog2:
            desc("HP19");
            nProt("HP20");
            // Items keep the order of the list, and each is tied to the note by its numItem
            // attribute, not by its position.
            for (int k = 0; k < d.itemPedido.Count(); ++k) {
                const TitemPedidoCollectionItem& it = d.itemPedido.Items(k);
                TNo g = CreateElement(QStringLiteral("itemPedido"));
                g->SetAttribute(QStringLiteral("numItem"), QString::number(it.numItem));
                Anexar(g.get(), AddNode(T::tcDe2, "HP22", "qtdeItem", 1, 15, 1, Dec(it.qtdeItem)));
                det->AppendChild(std::move(g));
            }
            Limite(d.itemPedido.Count(), 990, "itemPedido");
            break;
        case E::teCanPedProrrog1:
        case E::teCanPedProrrog2:
            desc("HP19");
            // Exactly 54 characters, the length of the id Gerar_evento builds, since the cancelled
            // request is named by its event id.
            str("HP20", "idPedidoCancelado", 54, 54, 1, d.idPedidoCancelado);
            nProt("HP21");
            break;
        case E::teCancSubst:
            Cabeca(det, ev, 'A', true);
            nProt("HP23");
            xJust("HP24", 1);
            // Two checks apply to the replacing note's key: the length here, and its validity as
            // an access key in the line after. A key of 44 characters can still fail the second.
            str("HP25", "chNFeRef", 44, 44, 1, d.chNFeRef, QStringLiteral("Chave do DFe"));
            if (!util::ValidarChaveAcesso(d.chNFeRef))
                AdicionarAlerta(QStringLiteral("HP31"), QStringLiteral("chNFeRef"),
                                QStringLiteral("Chave de NF-e Refenciada inválida"));
            break;
        case E::teComprEntregaNFe: {
            Cabeca(det, ev, 'A', true);
            // Both moments of this event take their offset from the author body's state; the
            // failed-delivery event uses its own UF field for that.
            const QString uf = UFDoOrgao(d.cOrgaoAutor);
            str("HP23", "dhEntrega", 25, 25, 1, DataHoraOffset(d.dhEntrega, uf),
                QStringLiteral("Data de emissão"));
            str("HP24", "nDoc", 2, 20, 1, d.nDoc);
            str("HP25", "xNome", 2, 60, 1, d.xNome);
            // The lengths follow from six decimals: a latitude reaches -90.000000, 10 characters,
            // and a longitude -180.000000, 11.
            Anexar(det, AddNode(T::tcDe6, "HP26", "latGPS", 1, 10, 0, d.latGPS));
            Anexar(det, AddNode(T::tcDe6, "HP27", "longGPS", 1, 11, 0, d.longGPS));
            str("HP28", "hashComprovante", 28, 28, 1, d.hashComprovante);
            str("HP29", "dhHashComprovante", 25, 25, 1, DataHoraOffset(d.dhHashComprovante, uf),
                QStringLiteral("Data de emissão"));
            break;
        }
        case E::teCancComprEntregaNFe:
            Cabeca(det, ev, 'A', true);
            nProtEvento("HP23");
            break;
        case E::teAtorInteressadoNFe:
            // The author type comes from the event here, as the issuer is not the only one who may
            // send it.
            Cabeca(det, ev, 'A', false);
            // One autXML is the limit, yet all of them are written; a second one appears in the
            // XML and raises the alert.
            for (int k = 0; k < d.autXML.Count(); ++k) {
                TNo g = CreateElement(QStringLiteral("autXML"));
                Anexar(g.get(), AddNodeCNPJCPF(QStringLiteral("HP24"), QStringLiteral("HP25"),
                                               d.autXML.Items(k).CNPJCPF, true, true));
                det->AppendChild(std::move(g));
            }
            Limite(d.autXML.Count(), 1, "autXML");
            // Not informed writes neither element. A permission needs the conditions text after
            // it, whereas any other informed value stands alone.
            if (d.tpAutorizacao != TAutorizacao::taNaoInformar)
                str("HP27", "tpAutorizacao", 1, 1, 0, AutorizacaoToStr(d.tpAutorizacao));
            if (d.tpAutorizacao == TAutorizacao::taPermite)
                str("HP28", "xCondUso", 1, 255, 1, kCondUsoAtor);
            break;
        case E::teInsucessoEntregaNFe:
            desc("HP19");
            cOrgaoAutor("P20");
            verAplic("P21");
            str("P30", "dhTentativaEntrega", 1, 50, 1, DataHoraOffset(d.dhTentativaEntrega, d.UF));
            Anexar(det, AddNode(T::tcInt, "P31", "nTentativa", 3, 3, 0, d.nTentativa));
            str("P32", "tpMotivo", 1, 1, 1, tpMotivoToStr(d.tpMotivo));
            // The free text belongs to the reason "other" alone; with another reason a filled
            // xJustMotivo is ignored.
            if (d.tpMotivo == TtpMotivo::tmOutro)
                str("P33", "xJustMotivo", 25, 250, 0, d.xJustMotivo);
            Anexar(det, AddNode(T::tcDe6, "P34", "latGPS", 1, 10, 0, d.latGPS));
            Anexar(det, AddNode(T::tcDe6, "P35", "longGPS", 1, 11, 0, d.longGPS));
            // The schema takes the Base64 of a 20-byte SHA-1 digest: 28 characters.
            str("P36", "hashTentativaEntrega", 28, 28, 1, d.hashTentativaEntrega);
            // A missing moment writes no element (never a 1899 date).
            if (d.dhHashTentativaEntrega != 0)
                str("P37", "dhHashTentativaEntrega", 25, 25, 0,
                    DataHoraOffset(d.dhHashTentativaEntrega, d.UF));
            break;
        case E::teCancInsucessoEntregaNFe:
            desc("HP19");
            cOrgaoAutor("P20");
            verAplic("P21");
            nProtEvento("HP23");
            break;
        case E::teConcFinanceira:
            desc("P19");
            verAplic("P20");
            // One group per payment, with two optional blocks, for the payer's and the receiver's
            // establishments.
            for (int k = 0; k < d.detPag.Count(); ++k) {
                const TdetPagCollectionItem& p = d.detPag.Items(k);
                TNo g = CreateElement(QStringLiteral("detPag"));
                TFxXmlNode* n = g.get();
                Anexar(n, AddNode(T::tcStr, "P22", "indPag", 1, 1, 0,
                                  IndicadorPagamentoToStr(p.indPag),
                                  QStringLiteral("Indicador da forma de pagamento")));
                Anexar(n, AddNode(T::tcStr, "P23", "tPag", 2, 2, 1, TipoPagamentoToStr(p.tPag),
                                  QStringLiteral("Forma de Pagamento")));
                Anexar(n, AddNode(T::tcStr, "P24", "xPag", 2, 60, 0, p.xPag,
                                  QStringLiteral("Descrição da forma de Pagamento")));
                Anexar(n, AddNode(T::tcDe2, "P25", "vPag", 1, 15, 1, Dec(p.vPag),
                                  QStringLiteral("Valor do Pagamento")));
                Anexar(n, AddNode(T::tcDat, "P26", "dPag", 10, 10, 1, escrita::Data(p.dPag),
                                  QStringLiteral("Data de pagamento do Documento de Arrecadação")));
                // Either field opens the block, and then both are required: a CNPJ without its
                // state is sent on to the checks instead of being dropped. Institution, card brand
                // and authorisation are written only inside this block, so they are lost when both
                // fields are empty.
                if (!p.CNPJPag.isEmpty() || !p.UFPag.isEmpty()) {
                    Anexar(n, AddNode(T::tcStr, "P28", "CNPJPag", 14, 14, 1, p.CNPJPag,
                                      QStringLiteral("CNPJ Transacional do Pagamento")));
                    Anexar(n, AddNode(T::tcStr, "P29", "UFPag", 2, 2, 1, p.UFPag,
                                      QStringLiteral("UF do CNPJ do estabelecimento onde o "
                                                     "pagamento foi processado/transacionado/"
                                                     "recebido")));
                    Anexar(n, AddNode(T::tcStr, "P30", "CNPJIF", 14, 14, 0, p.CNPJIF,
                                      QStringLiteral("CNPJ da instituição financeira, de "
                                                     "pagamento, adquirente ou subadquirente.")));
                    Anexar(n,
                           AddNode(T::tcStr, "P31", "tBand", 2, 2, 0, BandeiraCartaoToStr(p.tBand),
                                   QStringLiteral("Bandeira da Operadora de Cartão")));
                    Anexar(n, AddNode(T::tcStr, "P32", "cAut", 1, 128, 0, p.cAut,
                                      QStringLiteral("Número da Autorização")));
                }
                // Works as the block above, independently of it: a payment may have one, both or
                // neither.
                if (!p.CNPJReceb.isEmpty() || !p.UFReceb.isEmpty()) {
                    Anexar(n, AddNode(T::tcStr, "P28", "CNPJReceb", 14, 14, 1, p.CNPJReceb,
                                      QStringLiteral("CNPJ do beneficiário do pagamento")));
                    Anexar(n, AddNode(T::tcStr, "P29", "UFReceb", 2, 2, 1, p.UFReceb,
                                      QStringLiteral("UF do CNPJ do estabelecimento beneficiário "
                                                     "do pagamento.")));
                }
                det->AppendChild(std::move(g));
            }
            Limite(d.detPag.Count(), 100, "detPag");
            break;
        case E::teCancConcFinanceira:
            desc("P19");
            verAplic("P22");
            nProtEvento("P23");
            break;
        case E::teCancGenerico:
            desc("HP19");
            cOrgaoAutor("HP20");
            // The official schema of this event has the author type before verAplic.
            str("HP21", "tpAutor", 1, 1, 1, TipoAutorToStr(d.tpAutor));
            verAplic("P21");
            str("HP22", "tpEventoAut", 6, 6, 1, d.tpEventoAut);
            nProtEvento("HP23");
            break;
        // The settlement indicator has a single value, so it is a constant and not read from the
        // event.
        case E::tePagIntegLibCredPresAdq:
            Cabeca(det, ev, 'C', false);
            str("P23", "indQuitacao", 1, 1, 1, QStringLiteral("1"));
            break;
        case E::teImporALCZFM:
            Cabeca(det, ev, 'B', false);
            // Shares the tag gConsumo with the personal-consumption event but reads another list,
            // and its stock fields are qtde and unidade instead of qConsumo and uConsumo.
            for (int k = 0; k < d.gConsumoZFM().Count(); ++k) {
                const auto& it = d.gConsumoZFM().Items(k);
                TNo g = grupo(QStringLiteral("gConsumo"), it.nItem);
                valor(g.get(), "P25", "vIBS", it.vIBS);
                valor(g.get(), "P26", "vCBS", it.vCBS);
                estoque(g.get(), "P28", "qtde", 15, it.gControleEstoque.qtde, "P29", "unidade",
                        it.gControleEstoque.unidade);
                det->AppendChild(std::move(g));
            }
            Limite(d.gConsumoZFM().Count(), 990, "gConsumo");
            break;
        case E::tePerecPerdaRouboFurtoTranspContratFornec:
            Cabeca(det, ev, 'B', false);
            for (int k = 0; k < d.gPerecimentoForn().Count(); ++k) {
                const auto& it = d.gPerecimentoForn().Items(k);
                TNo g = grupo(QStringLiteral("gPerecimento"), it.nItem);
                valor(g.get(), "P25", "vIBS", it.vIBS);
                valor(g.get(), "P26", "vCBS", it.vCBS);
                // The stock group of the supplier's loss has its own vIBS and vCBS besides those
                // of the item. The returned pointer puts the second pair inside the group.
                TFxXmlNode* e =
                    estoque(g.get(), "P28", "qPerecimento", 15, it.gControleEstoque.qPerecimento,
                            "P29", "uPerecimento", it.gControleEstoque.uPerecimento);
                valor(e, "P31", "vIBS", it.gControleEstoque.vIBS);
                valor(e, "P32", "vCBS", it.gControleEstoque.vCBS);
                det->AppendChild(std::move(g));
            }
            Limite(d.gPerecimentoForn().Count(), 990, "gPerecimento");
            break;
        case E::teFornecNaoRealizPagAntec:
            Cabeca(det, ev, 'B', false);
            for (int k = 0; k < d.gItemNaoFornecido().Count(); ++k) {
                // Each item not supplied gives its two taxes first and then the quantity that was
                // not delivered.
                const auto& it = d.gItemNaoFornecido().Items(k);
                TNo g = grupo(QStringLiteral("gItemNaoFornecido"), it.nItem);
                valor(g.get(), "P24", "vIBS", it.vIBS);
                valor(g.get(), "P25", "vCBS", it.vCBS);
                estoque(g.get(), "P28", "qNaoFornecida", 14, it.gControleEstoque.qNaoFornecida,
                        "P29", "uNaoFornecida", it.gControleEstoque.uNaoFornecida);
                det->AppendChild(std::move(g));
            }
            Limite(d.gItemNaoFornecido().Count(), 990, "gItemNaoFornecido");
            break;
        case E::teSolicApropCredPres:
            Cabeca(det, ev, 'C', false);
            for (int k = 0; k < d.gCredPres.Count(); ++k) {
                const auto& it = d.gCredPres.Items(k);
                // The official schema names the group gCredPres, its base vBC, and puts the
                // credit code inside each tax's group (gIBS, gCBS).
                TNo g = grupo(QStringLiteral("gCredPres"), it.nItem);
                valor(g.get(), "HP22", "vBC", it.vBCCredPres);
                // Both taxes have the same inner layout, so one loop writes gIBS and then gCBS.
                // The pairs hold pointers into the item, which outlives the loop. The credit code
                // belongs to the item and is repeated in each group, while rate and amount are the
                // tax's own.
                for (const auto& [tag, gg] :
                     {std::pair{"gIBS", &it.gIBSCredPres}, std::pair{"gCBS", &it.gCBSCredPres}}) {
                    TNo c = CreateElement(QString::fromLatin1(tag));
                    Anexar(c.get(), AddNode(T::tcStr, "P25a", "cCredPres", 1, 2, 1,
                                            cCredPresToStr(it.cCredPres)));
                    Anexar(c.get(), AddNode(T::tcDe2, "HP28", "pCredPres", 1, 7, 1, gg->pCredPres));
                    valor(c.get(), "HP29", "vCredPres", gg->vCredPres);
                    g->AppendChild(std::move(c));
                }
                det->AppendChild(std::move(g));
            }
            Limite(d.gCredPres.Count(), 990, "gCredPres");
            break;
        case E::teDestItemConsPessoal:
            Cabeca(det, ev, 'C', false);
            for (int k = 0; k < d.gConsumo.Count(); ++k) {
                const auto& it = d.gConsumo.Items(k);
                TNo g = grupo(QStringLiteral("gConsumo"), it.nItem);
                valor(g.get(), "HP25", "vIBS", it.vIBS);
                valor(g.get(), "HP26", "vCBS", it.vCBS);
                estoque(g.get(), "HP28", "qConsumo", 15, it.gControleEstoque.qConsumo, "HP29",
                        "uConsumo", it.gControleEstoque.uConsumo);
                // The official schema names the referenced item nItemDFeRef.
                if (!it.DFeReferenciado.chaveAcesso.trimmed().isEmpty()) {
                    // The reference is written as a whole or not at all; a key made only of blanks
                    // counts as missing, and the item number is then left out with it.
                    TNo r = CreateElement(QStringLiteral("DFeReferenciado"));
                    Anexar(r.get(), AddNode(T::tcStr, "HP31", "chaveAcesso", 1, 44, 1,
                                            it.DFeReferenciado.chaveAcesso));
                    Anexar(r.get(), AddNode(T::tcInt, "HP32", "nItemDFeRef", 1, 3, 1,
                                            it.DFeReferenciado.nItem));
                    g->AppendChild(std::move(r));
                }
                det->AppendChild(std::move(g));
            }
            Limite(d.gConsumo.Count(), 990, "gConsumo");
            break;
        // The buyer's version of the loss event: the same group tag as the supplier's, but head C
        // and no taxes inside the stock group.
        case E::tePerecPerdaRouboFurtoTranspContratAqu:
            Cabeca(det, ev, 'C', false);
            for (int k = 0; k < d.gPerecimento.Count(); ++k) {
                const auto& it = d.gPerecimento.Items(k);
                TNo g = grupo(QStringLiteral("gPerecimento"), it.nItem);
                valor(g.get(), "HP25", "vIBS", it.vIBS);
                valor(g.get(), "HP26", "vCBS", it.vCBS);
                estoque(g.get(), "HP28", "qPerecimento", 15, it.gControleEstoque.qPerecimento,
                        "HP29", "uPerecimento", it.gControleEstoque.uPerecimento);
                det->AppendChild(std::move(g));
            }
            Limite(d.gPerecimento.Count(), 990, "gPerecimento");
            break;
        case E::teAceiteDebitoApuracaoNotaCredito:
            Cabeca(det, ev, 'C', false);
            str("P23", "indAceitacao", 1, 1, 1, IndAceitacaoToStr(d.indAceitacao));
            break;
        // Same pattern as the buyer's loss, with the quantity turned into fixed assets.
        case E::teImobilizacaoItem:
            Cabeca(det, ev, 'C', false);
            for (int k = 0; k < d.gImobilizacao.Count(); ++k) {
                const auto& it = d.gImobilizacao.Items(k);
                TNo g = grupo(QStringLiteral("gImobilizacao"), it.nItem);
                valor(g.get(), "HP25", "vIBS", it.vIBS);
                valor(g.get(), "HP26", "vCBS", it.vCBS);
                estoque(g.get(), "HP28", "qImobilizado", 15, it.gControleEstoque.qImobilizado,
                        "HP29", "uImobilizado", it.gControleEstoque.uImobilizado);
                det->AppendChild(std::move(g));
            }
            Limite(d.gImobilizacao.Count(), 990, "gImobilizacao");
            break;
        // Again the item pattern, under the tags of fuel: gConsumoComb, qComb and uComb.
        case E::teSolicApropCredCombustivel:
            Cabeca(det, ev, 'C', false);
            for (int k = 0; k < d.gConsumoComb.Count(); ++k) {
                const auto& it = d.gConsumoComb.Items(k);
                TNo g = grupo(QStringLiteral("gConsumoComb"), it.nItem);
                valor(g.get(), "HP25", "vIBS", it.vIBS);
                valor(g.get(), "HP26", "vCBS", it.vCBS);
                estoque(g.get(), "HP28", "qComb", 15, it.gControleEstoque.qComb, "HP29", "uComb",
                        it.gControleEstoque.uComb);
                det->AppendChild(std::move(g));
            }
            Limite(d.gConsumoComb.Count(), 990, "gConsumoComb");
            break;
        // The one item list here without a stock group: just the two credits of each item.
        case E::teSolicApropCredBensServicos:
            Cabeca(det, ev, 'C', false);
            for (int k = 0; k < d.gCredito.Count(); ++k) {
                const auto& it = d.gCredito.Items(k);
                TNo g = grupo(QStringLiteral("gCredito"), it.nItem);
                valor(g.get(), "HP25", "vCredIBS", it.vCredIBS);
                valor(g.get(), "HP26", "vCredCBS", it.vCredCBS);
                det->AppendChild(std::move(g));
            }
            Limite(d.gCredito.Count(), 990, "gCredito");
            break;
        // The IBS and CBS transfers share one body; the type code in the header tells them apart.
        // The answer is written as in the debit acceptance above, but under head B.
        case E::teManifPedTransfCredIBSSucessao:
        case E::teManifPedTransfCredCBSSucessao:
            Cabeca(det, ev, 'B', false);
            str("P23", "indAceitacao", 1, 1, 1, IndAceitacaoToStr(d.indAceitacao));
            break;
        case E::teAtualizacaoDataPrevisaoEntrega:
            Cabeca(det, ev, 'B', false);
            // A plain date of 10 characters with no time or offset, unlike the moments of the
            // other events.
            Anexar(det, AddNode(T::tcDat, "P23", "dPrevEntrega", 10, 10, 1,
                                escrita::Data(d.dPrevEntrega)));
            break;
        // The braces keep the local group out of the later labels, which a switch may not jump to
        // past its initialisation.
        case E::teVinculoPgto: {
            Cabeca(det, ev, 'C', false);
            nProt("HP23");
            TNo g = CreateElement(QStringLiteral("gPgto"));
            g->SetAttribute(QStringLiteral("idTransacao"), d.pgto.idTransacao);
            Anexar(g.get(), AddNode(T::tcStr, "#44", "tpMeioPgto", 2, 2, 1, d.pgto.tpMeioPgto,
                                    QStringLiteral("Meio de pagamento utilizado")));
            // Punctuation is removed before the length is judged, so a CNPJ typed with its dots,
            // slash and dash still has 14 characters.
            Anexar(g.get(), AddNode(T::tcStr, "#44", "CNPJReceb", 14, 14, 1,
                                    dfe::SomenteAlfanumericos(d.pgto.CNPJReceb),
                                    QStringLiteral("CNPJ do beneficiário do pagamento")));
            // The base is the first 8 characters of a CNPJ: 12.345.678 becomes 12345678 and fits.
            Anexar(g.get(), AddNode(T::tcStr, "#44", "CNPJBasePSP", 8, 8, 1,
                                    dfe::SomenteAlfanumericos(d.pgto.CNPJBasePSP),
                                    QStringLiteral("CNPJ base da instituição financeira")));
            det->AppendChild(std::move(g));
            break;
        }
        // An unknown type gives no body; Anexar skips the null, and the evento goes out with its
        // header alone.
        default:
            return nullptr;
    }
    return detNo;
}

namespace {

// A signed event (alone, processed, in a request, or the processed event of the combined file)
// is read only in the layout's shape: the one infEvento beside its signature. Unsigned texts
// and answers pass; an unreadable text is left to the reader.
bool FormaDoEventoConfere(const QByteArray& bytes, QString& erro) {
    // Receives the parse message and is dropped: the reader that runs next judges an unreadable
    // text, and erro is kept for a wrong shape.
    QString falha;
    xmlDocPtr doc = ParseXmlSeguro(bytes, falha);
    if (!doc)
        return true;
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    // Compares the local name, so a namespace prefix makes no difference. A null node matches
    // nothing, which lets a missing root pass through.
    const auto nome = [](xmlNodePtr n, const char* s) {
        return n && std::strcmp(reinterpret_cast<const char*>(n->name), s) == 0;
    };
    // Finds the first direct child element of that name, not deeper ones. It accepts a null
    // parent, so look-ups can be chained.
    const auto filho = [&](xmlNodePtr n, const char* s) -> xmlNodePtr {
        for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && nome(c, s))
                return c;
        return nullptr;
    };
    // The combined file holds the processed event under its root, sometimes with a second
    // procEventoNFe inside the first; the innermost of the two is the one checked. If there is
    // none, raiz is null and the text passes.
    if (nome(raiz, "NFeDFe")) {
        raiz = filho(raiz, "procEventoNFe");
        if (xmlNodePtr dentro = filho(raiz, "procEventoNFe"))
            raiz = dentro;
    }
    bool ok = true;
    // All three must hold for the check to run: a root, one of the event names and a signature.
    // Anything else keeps ok as true.
    if (raiz && (nome(raiz, "evento") || nome(raiz, "procEventoNFe") || nome(raiz, "envEvento")) &&
        TemAssinatura(raiz)) {
        TLocalAssinado local;
        // Only the verdict and erro are used; the located node is not needed after this.
        ok = LocalizarAssinado(raiz, *FormaAssinada(QStringLiteral("infEvento"), QString()), local,
                               erro);
    }
    // From the parse to here nothing returns early, so the document is freed once on both
    // outcomes. A return added in between has to free it too.
    xmlFreeDoc(doc);
    return ok;
}

}  // namespace

// Appends one item to Evento and leaves the list untouched on failure, because the item is created
// only after the checks. ErroLeitura is filled when the shape is wrong; other failures just return
// false.
bool TEventoNFe::LerXMLFromString(const QString& aXML) {
    ErroLeitura.clear();
    TRetEventoNFe r;
    // The text is characters already: a declaration naming another encoding must not make
    // the parser decode it again.
    static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    // The declaration is removed from a copy; the item keeps the text as received in its XML
    // field.
    r.XmlRetorno = QString(aXML).remove(declaracao);
    if (!FormaDoEventoConfere(r.XmlRetorno.toUtf8(), ErroLeitura))
        return false;
    // A text that parses is not enough: it must have yielded an event or at least one answer.
    if (!r.LerXml() || (!r.EventoLido && r.retEvento.Count() == 0))
        return false;
    // Earlier items are kept, so loading several files in turn gathers them into one batch.
    TInfEventoCollectionItem& item = Evento.New();
    item.XML = aXML;
    item.InfEvento = r.InfEvento;
    // A missing code reads as the key's state.
    item.InfEvento.SetcOrgao(r.InfEvento.cOrgao());
    item.InfEvento.detEvento.versao.clear();
    item.signature = r.signature;
    // Only the first answer is attached to the event. The file name and the pending keys are
    // cleared in this copy and stay in the reader's own.
    if (r.retEvento.Count() > 0) {
        item.RetInfEvento = r.retEvento.Items(0);
        item.RetInfEvento.NomeArquivo.clear();
        item.RetInfEvento.chNFePend.Clear();
    }
    return true;
}

// A file that cannot be opened throws, while one that opens but does not read as an event returns
// false; callers have to handle both.
bool TEventoNFe::LerXML(const QString& caminhoArquivo) {
    QFile f(caminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EventoException(QStringLiteral("Arquivo: %1 não encontrado.").arg(caminhoArquivo));
    const QByteArray bytes = f.readAll();
    QString texto;
    // A byte order mark settles the encoding as UTF-8, whatever the declaration says. Its three
    // bytes are cut so that they do not precede the XML.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        texto = QString::fromUtf8(bytes.mid(3));
    } else {
        // The declaration is sought in the first 100 bytes, in lower case, and only up to its
        // closing mark, so an encoding name later in the document has no effect. A declaration
        // with encoding="ISO-8859-1" gives Latin-1; no declaration, or one that is not closed
        // within those bytes, gives UTF-8.
        const QByteArray inicio = bytes.left(100).toLower();
        const int fim = inicio.indexOf("?>");
        const QByteArray decl = inicio.startsWith("<?xml") && fim > 0 ? inicio.left(fim) : "";
        texto = decl.contains("iso-8859-1") || decl.contains("latin1") || decl.contains("latin-1")
                    ? QString::fromLatin1(bytes)
                    : QString::fromUtf8(bytes);
    }
    return LerXMLFromString(texto);
}

// Names the file by batch number for corrections, cancellations and recipient answers, and by
// access key for the other types it knows. Batch 7 of corrections gives 7-cce.xml.
QString TEventoNFe::ObterNomeArquivo(TFxTipoEvento tpEvento) const {
    const QString lote = QString::number(idLote);
    // Uses the first event alone, whatever the batch holds, and throws when there is none, so the
    // events have to be added before the name is asked for.
    const auto daChave = [&](const char* sufixo) {
        if (Evento.Count() == 0)
            throw EventoException(
                QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
        // The key becomes a file name: only letters and digits may reach it.
        const QString chave = Evento.Items(0).InfEvento.chNFe;
        // A slash, dot or blank disappears in the filtered text, which then differs from the key
        // and is refused. An empty key would pass that comparison, hence its own test.
        if (chave.isEmpty() || dfe::SomenteAlfanumericos(chave) != chave.toUpper())
            throw EventoException(QStringLiteral("Chave de NF-e inválida: ") + chave);
        return chave + QString::fromLatin1(sufixo);
    };
    switch (tpEvento) {
        case E::teCCe:
            return lote + QStringLiteral("-cce.xml");
        case E::teCancelamento:
        // Cancellation by substitution shares the suffix of the plain one, so the two cannot be
        // told apart by file name.
        case E::teCancSubst:
            return lote + QStringLiteral("-can-eve.xml");
        case E::teManifDestConfirmacao:
        case E::teManifDestCiencia:
        case E::teManifDestDesconhecimento:
        case E::teManifDestOperNaoRealizada:
            return lote + QStringLiteral("-man-des.xml");
        case E::teEPECNFe:
            return daChave("-ped-epec.xml");
        case E::tePedProrrog1:
        case E::tePedProrrog2:
            return daChave("-ped-prorr.xml");
        case E::teCanPedProrrog1:
        case E::teCanPedProrrog2:
            return daChave("-can-prorr.xml");
        case E::teComprEntregaNFe:
            return daChave("-comp-entr.xml");
        case E::teCancComprEntregaNFe:
            return daChave("-can-entr.xml");
        case E::teAtorInteressadoNFe:
            return daChave("-ator-inter.xml");
        // Throws instead of returning an empty name, which a caller could take for a valid path.
        default:
            throw EventoException(
                QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    }
}

}  // namespace dfe::nfe
