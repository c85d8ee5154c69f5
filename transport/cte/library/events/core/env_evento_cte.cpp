/*
 * Writes the request of a CT-e event and turns stored event texts back into batch entries. Writing
 * runs from GerarXml, which settles the layout version first, through Gerar_infEvento, which
 * builds the identifier and the header, to Gerar_Grupo, which finds the event type in a table and
 * runs the writer of its detail group. VersaoDF is shared state on that path: the width of the
 * sequence number and parts of the EPEC group depend on it. LerXMLFromString goes the other way,
 * reading into a temporary object and copying chosen members into a new entry.
 */
#include "transport/cte/library/events/core/env_evento_cte.h"

#include <QFile>
#include <QFileInfo>

#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/cabecalho_evento.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/texto.h"
#include "transport/cte/library/events/core/ret_evento_cte.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/shared/events/core/evento_transporte.h"

namespace transport::cte {

using dfe::TFxXmlNode;
using T = dfe::TFxTipoCampo;
using E = dfe::TFxTipoEvento;

using dfe::SomenteAlfanumericos;
using eventos::DataHoraUF;

namespace {

QVariant Dec(Currency c) {
    // fromValue keeps the Currency type inside the variant, so the amount does not pass through a
    // double on its way to AddNode.
    return QVariant::fromValue(c);
}

// A text field of a detail group.
struct TCampoTexto {
    // The identifier goes with the tag to AddNode; the alerts raised in this file use the same "#"
    // numbering.
    const char* id;
    const char* tag;
    // The length limits, then the occurrence: 1 for a required field, 0 for an optional one.
    int min, max, ocorrencia;
    // A pointer to member rather than a value, so that a constant table can say which field to
    // read and the event is only supplied later, as d.*c.valor.
    QString TDetEvento::*valor;
};

// The protocol of the event's document, the first field of most groups.
constexpr TCampoTexto kNProt = {"#21", "nProt", 15, 15, 1, &TDetEvento::nProt};

// Copies the members named from one object to another of its kind.
template <class T, class... Membro>
void CopiarMembros(T& destino, const T& origem, Membro... membros) {
    ((destino.*membros = origem.*membros), ...);
}

}  // namespace

TEventoCTe::TEventoCTe() {
    Init();
}

TEventoCTe::~TEventoCTe() = default;

// Only reports: the callers have already written every occurrence when they call it. With a
// maximum of 990, a count of 990 passes silently and 991 adds one alert.
void TEventoCTe::Limite(int quantidade, int maximo, const char* tag) {
    if (quantidade > maximo)
        AdicionarAlerta(QStringLiteral("#1"), QString::fromLatin1(tag),
                        QStringLiteral("Número de ocorrências maior que o máximo permitido - "
                                       "Máximo %1")
                            .arg(maximo));
}

bool TEventoCTe::GerarXml() {
    bool ok = false;
    // Has to precede the writing, because Gerar_infEvento and Gerar_EPEC choose their format by
    // VersaoDF; a value left from an earlier call would give the wrong width or tag.
    VersaoDF = StrToVersaoCTe(ok, Versao);
    TInfEventoCollectionItem& item = Evento.Items(0);
    // The callback receives the entry by reference, and Gerar_infEvento stores the new identifier
    // in it.
    GerarRequisicao("eventoCTe", kCTeNamespace, item.signature,
                    [&] { return Gerar_infEvento(item.InfEvento); });
    return true;
}

TEventoCTe::TNo TEventoCTe::Gerar_infEvento(TInfEvento& ev) {
    // Sequence number 1 becomes "001" in layout 4.00 and "01" in the others.
    const int casas = VersaoDF == TVersaoCTe::ve400 ? 3 : 2;
    // For a correction letter in 4.00 this gives ID110110, the key and 001: with a 44-character
    // key, 55 characters, or 54 with two digits. The width pads but never cuts, so a number too
    // large for it makes the identifier longer.
    ev.Id = QStringLiteral("ID") + ev.TipoEvento() + dfe::util::ExtrairChaveDoId(ev.chCTe) +
            QStringLiteral("%1").arg(ev.nSeqEvento, casas, 10, QLatin1Char('0'));
    dfe::util::TCabecalhoEvento c;
    c.Id = ev.Id;
    c.cOrgao = ev.cOrgao();
    c.tpAmb = ev.tpAmb;
    // Punctuation is dropped, so 11.222.333/0001-81 and 11222333000181 give the same author.
    // Testing for empty after the cleaning also catches a field with nothing but punctuation, and
    // then the author comes from the document's key.
    c.autor = SomenteAlfanumericos(ev.CNPJ);
    if (c.autor.isEmpty())
        c.autor = dfe::util::ExtrairCNPJCPFChaveAcesso(ev.chCTe);
    c.tagChave = "chCTe";
    c.chave = ev.chCTe;
    c.alertaChave = QStringLiteral("Chave de CT-e inválida");
    // The header's time uses the state of the receiving authority, whereas the detail groups pass
    // the UF of the detail to the same function.
    c.dhEvento = DataHoraUF(ev.dhEvento, eventos::UFDoOrgao(c.cOrgao));
    c.tpEvento = ev.TipoEvento();
    c.nSeqEvento = ev.nSeqEvento;
    // The header is complete at this point; the callback then adds the type's group to the detail
    // element it is given.
    return GerarInfEvento(c, [&](TFxXmlNode* det) { Gerar_Grupo(det, ev); });
}

void TEventoCTe::Gerar_Grupo(TFxXmlNode* det, const TInfEvento& ev) {
    // A type without a group name leaves the detail element without a group and raises no alert
    // here.
    const char* nome = GrupoDoEvento(ev.tpEvento, true);
    if (!nome)
        return;
    const TDetEvento& d = ev.detEvento;
    TNo grupo = CreateElement(QString::fromLatin1(nome));
    // The raw pointer serves the writers while the smart pointer keeps ownership; the node is
    // moved into the detail element only once it is filled.
    TFxXmlNode* g = grupo.get();
    const auto str = [&](const char* id, const char* tag, int min, int max, int occ,
                         const QString& v) {
        Anexar(g, AddNode(T::tcStr, id, tag, min, max, occ, v));
    };
    // The two credit events have their own limits for the description, 1 to 30 and 1 to 44
    // characters; the other types share 4 to 60.
    if (ev.tpEvento == E::teSolicApropCredPres)
        str("#20", "descEvento", 1, 30, 1, ev.DescEvento());
    else if (ev.tpEvento == E::teSolicEstornoApropCredPres)
        str("#20", "descEvento", 1, 44, 1, ev.DescEvento());
    else
        str("#20", "descEvento", 4, 60, 1, ev.DescEvento());

    // Each type's group after descEvento: its text fields, then what its own writer adds.
    using G = TEventoCTe;
    using D = TDetEvento;
    // Static, so it is built on the first call and must hold nothing that belongs to one event. A
    // type that has a group name but no row here gets a group with descEvento alone.
    static const struct {
        E tipo;
        // Entries not listed are zero-initialised, which is where the null tag comes from. The tag
        // and the member need not share a name: nProtEvPrestDes is filled from nProt. A type with
        // more than three text fields needs a larger array.
        TCampoTexto campos[3];  // a null tag ends them
        // Null when the text fields are the whole group.
        void (G::*gerar)(TFxXmlNode*, const TDetEvento&);
    } kGrupos[] = {
        {E::teCCe, {}, &G::Gerar_CCe},
        {E::teCancelamento, {kNProt, {"#22", "xJust", 15, 255, 1, &D::xJust}}, nullptr},
        {E::teEPEC, {}, &G::Gerar_EPEC},
        {E::teMultiModal,
         {{"#30", "xRegistro", 15, 1000, 1, &D::xRegistro}, {"#31", "nDoc", 1, 43, 0, &D::nDoc}},
         nullptr},
        {E::tePrestDesacordo, {}, &G::Gerar_PrestDesacordo},
        {E::teCancPrestDesacordo, {{"#34", "nProtEvPrestDes", 1, 15, 1, &D::nProt}}, nullptr},
        {E::teGTV, {}, &G::Gerar_GTV},
        {E::teComprEntrega, {kNProt}, &G::Gerar_Entrega},
        {E::teCancComprEntrega, {kNProt, {"#35", "nProtCE", 15, 15, 1, &D::nProtCE}}, nullptr},
        {E::teInsucessoEntregaCTe, {kNProt}, &G::Gerar_Insucesso},
        {E::teCancInsucessoEntregaCTe,
         {kNProt, {"#36", "nProtIE", 15, 15, 1, &D::nProtIE}},
         nullptr},
        {E::teVinculoPgto, {kNProt}, &G::Gerar_pgto},
        {E::teCancVinculoPgto,
         {kNProt, {"#40", "nProtVincPgto", 15, 15, 1, &D::nProtVincPgto}},
         nullptr},
        {E::teSolicApropCredPres, {}, &G::Gerar_CredPres},
        {E::teSolicEstornoApropCredPres,
         {{"#41", "nProt", 1, 15, 1, &D::nProt},
          {"#42", "nProtApropCredPres", 1, 15, 1, &D::nProtApropCredPres},
          {"#43", "idEvento", 1, 53, 1, &D::idEvento}},
         &G::Gerar_EstornoCredPres},
    };
    // The order of the rows has no effect, but the order of the fields inside a row is the order
    // of the elements written.
    for (const auto& k : kGrupos) {
        if (k.tipo != ev.tpEvento)
            continue;
        for (const TCampoTexto& c : k.campos)
            if (c.tag)
                str(c.id, c.tag, c.min, c.max, c.ocorrencia, d.*c.valor);
        if (k.gerar)
            (this->*k.gerar)(g, d);
    }
    det->AppendChild(std::move(grupo));
}

// One infCorrecao per correction, followed by the conditions of use, which belong to the group and
// not to a correction, so they appear once, even with an empty list.
void TEventoCTe::Gerar_CCe(TFxXmlNode* g, const TDetEvento& d) {
    for (int k = 0; k < d.infCorrecao.Count(); ++k) {
        const TInfCorrecaoCollectionItem& c = d.infCorrecao.Items(k);
        TNo n = CreateElement(QStringLiteral("infCorrecao"));
        Anexar(n.get(), AddNode(T::tcStr, "#50", "grupoAlterado", 1, 20, 1, c.grupoAlterado));
        Anexar(n.get(), AddNode(T::tcStr, "#51", "campoAlterado", 1, 20, 1, c.campoAlterado));
        Anexar(n.get(), AddNode(T::tcStr, "#52", "valorAlterado", 1, 500, 1, c.valorAlterado));
        Anexar(n.get(), AddNode(T::tcInt, "#53", "nroItemAlterado", 2, 2, 0, c.nroItemAlterado));
        g->AppendChild(std::move(n));
    }
    Limite(d.infCorrecao.Count(), 990, "infCorrecao");
    Anexar(g, AddNode(T::tcStr, "#54", "xCondUso", 1, 5000, 1, d.xCondUso()));
}

// The value is written before it is checked, so an unknown state still reaches the XML along with
// its alert. UF, UFIni and UFFim share the number #60; the tag in the alert tells them apart.
void TEventoCTe::Gerar_UF(TFxXmlNode* g, const char* tag, const QString& uf) {
    Anexar(g, AddNode(T::tcStr, "#60", tag, 2, 2, 1, uf));
    if (!dfe::util::ValidarUF(uf))
        AdicionarAlerta(QStringLiteral("#60"), QString::fromLatin1(tag),
                        QStringLiteral("Conteúdo inválido"));
}

void TEventoCTe::Gerar_IE(TFxXmlNode* g, const QString& ie, const QString& uf) {
    // No registration means neither an element nor an alert.
    if (ie.isEmpty())
        return;
    // The word ISENTO must survive the cleaning, which keeps digits only and would empty it. Any
    // other value loses its punctuation: 110.042.490-114 becomes 110042490114.
    const QString valor =
        ie.trimmed() == QLatin1String("ISENTO") ? ie : platform::fxutil::SomenteNumeros(ie);
    Anexar(g, AddNode(T::tcStr, "#61", "IE", 0, 14, 0, valor));
    // The check receives the registration as it was given, not the cleaned text, together with the
    // state whose rules apply.
    if (!dfe::util::ValidarIE(ie, uf))
        AdicionarAlerta(QStringLiteral("#61"), QStringLiteral("IE"),
                        QStringLiteral("Conteúdo inválido"));
}

void TEventoCTe::Gerar_EPEC(TFxXmlNode* g, const TDetEvento& d) {
    Anexar(g, AddNode(T::tcStr, "#62", "xJust", 15, 255, 1, d.xJust));
    Anexar(g, AddNode(T::tcDe2, "#63", "vICMS", 1, 15, 1, Dec(d.vICMS)));
    Anexar(g, AddNode(T::tcDe2, "#64", "vICMSST", 1, 15, 1, Dec(d.vICMSST)));
    Anexar(g, AddNode(T::tcDe2, "#65", "vTPrest", 1, 15, 1, Dec(d.vTPrest)));
    Anexar(g, AddNode(T::tcDe2, "#66", "vCarga", 1, 15, 1, Dec(d.vCarga)));
    // Layout 2.00 names the taker's group toma04, the others toma4; the content is the same.
    TNo t = CreateElement(VersaoDF == TVersaoCTe::ve200 ? QStringLiteral("toma04")
                                                        : QStringLiteral("toma4"));
    TFxXmlNode* n = t.get();
    Anexar(n, AddNode(T::tcStr, "#67", "toma", 1, 1, 1, TomadorToStr(d.toma)));
    Gerar_UF(n, "UF", d.UF);
    Anexar(n, AddNodeCNPJCPF(QStringLiteral("#68"), QStringLiteral("#69"), d.CNPJCPF, true, true));
    Gerar_IE(n, d.IE, d.UF);
    g->AppendChild(std::move(t));
    Anexar(g, AddNode(T::tcStr, "#70", "modal", 2, 2, 1, dfe::ModalToStr(d.modal)));
    Gerar_UF(g, "UFIni", d.UFIni);
    Gerar_UF(g, "UFFim", d.UFFim);
    // Layout 2.00 ends the group at UFFim. In the others tpCTe is fixed at 0, and the issue time
    // is written with the taker's state. LerXMLFromString does not copy dhEmi, so an entry read
    // back has to be given one before it is written again.
    if (VersaoDF != TVersaoCTe::ve200) {
        Anexar(g, AddNode(T::tcStr, "#71", "tpCTe", 1, 1, 1, QStringLiteral("0")));
        Anexar(g, AddNode(T::tcStr, "#72", "dhEmi", 25, 25, 1, DataHoraUF(d.dhEmi, d.UF)));
    }
}

// Serves both the sender and the recipient; the caller creates the element that names the role.
// The registration is checked against the party's own state and may be left out, so UF can follow
// directly after the document number.
void TEventoCTe::Gerar_Parte(TFxXmlNode* g, const TInfRemDest& p) {
    Anexar(g, AddNodeCNPJCPF(QStringLiteral("#80"), QStringLiteral("#81"), p.CNPJCPF, true, true));
    Gerar_IE(g, p.IE, p.UF);
    Anexar(g, AddNode(T::tcStr, "#82", "UF", 2, 2, 1, p.UF));
    Anexar(g, AddNode(T::tcStr, "#83", "xNome", 2, 60, 1, p.xNome));
}

void TEventoCTe::Gerar_GTV(TFxXmlNode* g, const TDetEvento& d) {
    for (int k = 0; k < d.infGTV.Count(); ++k) {
        const TInfGTVCollectionItem& v = d.infGTV.Items(k);
        TNo item = CreateElement(QStringLiteral("infGTV"));
        TFxXmlNode* n = item.get();
        Anexar(n, AddNode(T::tcStr, "#84", "nDoc", 20, 20, 1, v.nDoc));
        Anexar(n, AddNode(T::tcStr, "#85", "id", 20, 20, 1, v.id));
        Anexar(n, AddNode(T::tcStr, "#86", "serie", 3, 3, 0, v.serie));
        Anexar(n, AddNode(T::tcStr, "#87", "subserie", 3, 3, 0, v.subserie));
        // The stored date is a TDateTime number, converted here because the writer takes a Qt
        // date.
        Anexar(n, AddNode(T::tcDat, "#88", "dEmi", 10, 10, 1,
                          platform::base::TDateTimeToDateTime(v.dEmi)));
        Anexar(n, AddNode(T::tcInt, "#89", "nDV", 1, 1, 1, v.nDV));
        Anexar(n, AddNode(T::tcDe4, "#90", "qCarga", 1, 15, 1, Dec(v.qCarga)));
        // The kinds of value come before the two parties, and their number has no limit check
        // here, unlike the infGTV list itself.
        for (int e = 0; e < v.infEspecie.Count(); ++e) {
            const TInfEspecieCollectionItem& es = v.infEspecie.Items(e);
            TNo ne = CreateElement(QStringLiteral("infEspecie"));
            Anexar(ne.get(),
                   AddNode(T::tcStr, "#91", "tpEspecie", 1, 1, 1, EspecieToStr(es.tpEspecie)));
            Anexar(ne.get(), AddNode(T::tcDe2, "#92", "vEspecie", 1, 15, 0, Dec(es.vEspecie)));
            n->AppendChild(std::move(ne));
        }
        // The party is filled through the raw pointer and only then moved; after the move the
        // local pointer is null and must not be used.
        TNo rem = CreateElement(QStringLiteral("rem"));
        Gerar_Parte(rem.get(), v.rem);
        n->AppendChild(std::move(rem));
        TNo dest = CreateElement(QStringLiteral("dest"));
        Gerar_Parte(dest.get(), v.dest);
        n->AppendChild(std::move(dest));
        Anexar(n, AddNode(T::tcStr, "#93", "placa", 7, 7, 0, v.placa));
        Anexar(n, AddNode(T::tcStr, "#94", "UF", 2, 2, 0, v.UF));
        Anexar(n, AddNode(T::tcStr, "#95", "RNTRC", 6, 8, 0, v.RNTRC));
        g->AppendChild(std::move(item));
    }
    Limite(d.infGTV.Count(), 990, "infGTV");
}

// The delivery and the failed delivery write the same list; the caller's identifier, #107 or #118,
// shows which of the two a message about a key belongs to.
void TEventoCTe::Gerar_infEntrega(TFxXmlNode* g, const TDetEvento& d, const char* idChave) {
    for (int k = 0; k < d.infEntrega.Count(); ++k) {
        TNo n = CreateElement(QStringLiteral("infEntrega"));
        Anexar(n.get(),
               AddNode(T::tcStr, idChave, "chNFe", 44, 44, 1, d.infEntrega.Items(k).chNFe));
        g->AppendChild(std::move(n));
    }
    Limite(d.infEntrega.Count(), 2000, "infEntrega");
}

void TEventoCTe::Gerar_Entrega(TFxXmlNode* g, const TDetEvento& d) {
    // The state is not written in this group but is still needed for the times. The 25 characters
    // are a full date-time with its offset: 2026-03-10T10:00:00-03:00 is 19 + 6.
    Anexar(g, AddNode(T::tcStr, "#100", "dhEntrega", 25, 25, 1, DataHoraUF(d.dhEntrega, d.UF)));
    Anexar(g, AddNode(T::tcStr, "#101", "nDoc", 2, 20, 1, d.nDoc));
    Anexar(g, AddNode(T::tcStr, "#102", "xNome", 2, 60, 1, d.xNome));
    // The limits differ by one because a longitude can need a third digit before the point:
    // -90.000000 has 10 characters and -180.000000 has 11.
    Anexar(g, AddNode(T::tcDe6, "#103", "latitude", 1, 10, 0, d.latitude));
    Anexar(g, AddNode(T::tcDe6, "#104", "longitude", 1, 11, 0, d.longitude));
    Anexar(g, AddNode(T::tcStr, "#105", "hashEntrega", 28, 28, 1, d.hashEntrega));
    Anexar(g, AddNode(T::tcStr, "#106", "dhHashEntrega", 25, 25, 1,
                      DataHoraUF(d.dhHashEntrega, d.UF)));
    Gerar_infEntrega(g, d, "#107");
}

void TEventoCTe::Gerar_Insucesso(TFxXmlNode* g, const TDetEvento& d) {
    Anexar(g, AddNode(T::tcStr, "#110", "dhTentativaEntrega", 25, 25, 1,
                      DataHoraUF(d.dhTentativaEntrega, d.UF)));
    Anexar(g, AddNode(T::tcInt, "#111", "nTentativa", 3, 3, 0, d.nTentativa));
    Anexar(g, AddNode(T::tcStr, "#112", "tpMotivo", 1, 1, 1, tpMotivoToStr(d.tpMotivo)));
    // The free text goes out only with the reason tmOutro; with another reason it is ignored even
    // when filled.
    if (d.tpMotivo == TtpMotivo::tmOutro)
        Anexar(g, AddNode(T::tcStr, "#113", "xJustMotivo", 25, 250, 0, d.xJustMotivo));
    Anexar(g, AddNode(T::tcDe6, "#114", "latitude", 1, 10, 0, d.latitude));
    Anexar(g, AddNode(T::tcDe6, "#115", "longitude", 1, 11, 0, d.longitude));
    Anexar(g, AddNode(T::tcStr, "#116", "hashTentativaEntrega", 28, 28, 0, d.hashTentativaEntrega));
    // Optional in the layout, whose date-times start in 2000: a missing moment writes nothing.
    if (d.dhHashTentativaEntrega != 0)
        Anexar(g, AddNode(T::tcStr, "#117", "dhHashTentativaEntrega", 25, 25, 0,
                          DataHoraUF(d.dhHashTentativaEntrega, d.UF)));
    Gerar_infEntrega(g, d, "#118");
}

void TEventoCTe::Gerar_CredPres(TFxXmlNode* g, const TDetEvento& d) {
    Anexar(g, AddNode(T::tcDe2, "#120", "vBCCredPres", 1, 15, 1, d.vBCCredPres));
    Anexar(g, AddNode(T::tcStr, "#121", "cCredPres", 2, 2, 1, dfe::cCredPresToStr(d.cCredPres)));
    // The IBS and CBS groups have the same shape, so one loop writes both, IBS first. The pairs
    // hold pointers into the event, not copies.
    for (const auto& [tag, c] :
         {std::pair{"gIBSCredPres", &d.gIBSCredPres}, std::pair{"gCBSCredPres", &d.gCBSCredPres}}) {
        // Both numbers are needed: a percentage with a zero value, or a value with a zero
        // percentage, drops the whole group without an alert.
        if (c->pCredPres == 0 || c->vCredPres == 0)
            continue;
        TNo n = CreateElement(QString::fromLatin1(tag));
        Anexar(n.get(), AddNode(T::tcDe4, "#122", "pCredPres", 1, 7, 1, c->pCredPres));
        Anexar(n.get(), AddNode(T::tcDe2, "#123", "vCredPres", 1, 15, 1, c->vCredPres));
        g->AppendChild(std::move(n));
    }
    if (d.DecPag())
        // The declaration goes as it is: the accent removal would take its en dashes.
        Anexar(g, AddNode(T::tcStr, "#124", "xDecPag", 0, 700, 0, d.xDecPag(), QString(), false));
}

// Runs after the three text fields of the table row, so the numbers #44 and #45 continue from its
// #43.
void TEventoCTe::Gerar_EstornoCredPres(TFxXmlNode* g, const TDetEvento& d) {
    Anexar(g, AddNode(T::tcDe2, "#44", "vCredPresIBS", 1, 15, 1, d.vCredPresIBS));
    Anexar(g, AddNode(T::tcDe2, "#45", "vCredPresCBS", 1, 15, 1, d.vCredPresCBS));
}

void TEventoCTe::Gerar_PrestDesacordo(TFxXmlNode* g, const TDetEvento& d) {
    // The indicator is a constant, not a field of the event; only the remark varies.
    Anexar(g, AddNode(T::tcStr, "#32", "indDesacordoOper", 1, 1, 1, QStringLiteral("1")));
    Anexar(g, AddNode(T::tcStr, "#33", "xObs", 15, 255, 1, d.xOBS));
}

void TEventoCTe::Gerar_pgto(TFxXmlNode* g, const TDetEvento& d) {
    TNo p = CreateElement(QStringLiteral("pgto"));
    // These two are attributes, set directly on the element and not through AddNode, so no length
    // limit is given for them.
    p->SetAttribute(QStringLiteral("nPag"), QString::number(d.pgto.nPag));
    p->SetAttribute(QStringLiteral("idTransacao"), d.pgto.idTransacao);
    Anexar(p.get(), AddNode(T::tcStr, "#37", "tpMeioPgto", 2, 2, 1, d.pgto.tpMeioPgto));
    Anexar(p.get(), AddNode(T::tcStr, "#38", "CNPJReceb", 14, 14, 1,
                            SomenteAlfanumericos(d.pgto.CNPJReceb)));
    // Eight characters are the base of a CNPJ, the part before the branch: 11222333 in
    // 11.222.333/0001-81. The cleaning comes before the length limit, since 11.222.333 would count
    // as 10.
    Anexar(p.get(), AddNode(T::tcStr, "#39", "CNPJBasePSP", 8, 8, 1,
                            SomenteAlfanumericos(d.pgto.CNPJBasePSP)));
    g->AppendChild(std::move(p));
}

QString TEventoCTe::ObterNomeArquivo(dfe::TFxTipoEvento tpEvento) const {
    const QString lote = QString::number(idLote);
    // Entry 0 is read only inside this function, so the names built from the batch number work
    // even with no entries: batch 7 gives 7-cce.xml.
    const auto daChave = [&](const char* sufixo) {
        // The key becomes a file name: only letters and digits may reach it.
        const QString chave = Evento.Items(0).InfEvento.chCTe;
        // A key with other characters is refused, not cleaned, so the name cannot silently refer
        // to another key. An empty one is tested separately because it equals its cleaned form.
        if (chave.isEmpty() || SomenteAlfanumericos(chave) != chave)
            throw EventoException(QStringLiteral("Chave de CT-e inválida: ") + chave);
        return chave + QString::fromLatin1(sufixo);
    };
    switch (tpEvento) {
        case E::teCCe:
            return lote + QStringLiteral("-cce.xml");
        case E::teCancelamento:
        case E::teCancSubst:
            return lote + QStringLiteral("-can-eve.xml");
        case E::teManifDestConfirmacao:
        case E::teManifDestCiencia:
        case E::teManifDestDesconhecimento:
        case E::teManifDestOperNaoRealizada:
            return lote + QStringLiteral("-man-des.xml");
        case E::teEPEC:
            return daChave("-ped-epec.xml");
        case E::tePedProrrog1:
        case E::tePedProrrog2:
            return daChave("-ped-prorr.xml");
        case E::teCanPedProrrog1:
        case E::teCanPedProrrog2:
            return daChave("-can-prorr.xml");
        case E::teComprEntregaCTe:
            return daChave("-comp-entr.xml");
        case E::teCancComprEntregaCTe:
            return daChave("-can-entr.xml");
        default:
            throw EventoException(
                QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    }
}

bool TEventoCTe::LerXMLFromString(const QString& aXML) {
    // Reading into a local object keeps the batch untouched until the text is known to have an
    // accepted shape.
    TRetEventoCTe r;
    QString texto = aXML;
    // The byte-order mark, as a character or as its three bytes read as Latin-1.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    else if (texto.startsWith(QString::fromLatin1("\xEF\xBB\xBF")))
        texto.remove(0, 3);
    r.XmlRetorno = texto;
    const bool ok = r.LerXml();
    // A signed event in another shape than the layout's is not read at all.
    ErroLeitura = r.ErroLeitura;
    // This return comes before the new entry is created, so such a text adds nothing to the batch.
    // A reading that fails without setting ErroLeitura does go on and appends an entry, with false
    // as the result.
    if (!ErroLeitura.isEmpty())
        return false;

    TInfEventoCollectionItem& item = Evento.New();
    // The entry keeps the text exactly as received, including a byte-order mark; only the working
    // copy loses it.
    item.XML = aXML;
    TInfEvento& ev = item.InfEvento;
    const TInfEvento& lido = r.InfEvento;
    using I = TInfEvento;
    // The members are copied by name, so a field added to TInfEvento is lost on reading until it
    // is listed here; the same holds for the detail list below.
    CopiarMembros(ev, lido, &I::Id, &I::tpAmb, &I::CNPJ, &I::chCTe, &I::dhEvento, &I::tpEvento,
                  &I::nSeqEvento, &I::versaoEvento);
    // cOrgao is reached through a getter and a setter, so it cannot be named as a member in the
    // list above; xCondUso and DecPag are handled apart for the same reason.
    ev.SetcOrgao(lido.cOrgao());

    // What the batch keeps of the detail read: not the EPEC's tpCTe and dhEmi, the multimodal
    // registry, nor the passage and issuer groups the authority writes.
    TDetEvento& d = ev.detEvento;
    const TDetEvento& l = lido.detEvento;
    using D = TDetEvento;
    CopiarMembros(d, l, &D::descEvento, &D::nProt, &D::xJust, &D::vICMS, &D::vICMSST, &D::vTPrest,
                  &D::vCarga, &D::toma, &D::UF, &D::CNPJCPF, &D::IE, &D::modal, &D::UFIni,
                  &D::UFFim, &D::xOBS, &D::dhEntrega, &D::nDoc, &D::xNome, &D::latitude,
                  &D::longitude, &D::hashEntrega, &D::dhHashEntrega, &D::nProtCE, &D::nProtIE,
                  &D::dhTentativaEntrega, &D::nTentativa, &D::tpMotivo, &D::xJustMotivo,
                  &D::hashTentativaEntrega, &D::dhHashTentativaEntrega, &D::pgto, &D::nProtVincPgto,
                  &D::vBCCredPres, &D::cCredPres, &D::gIBSCredPres, &D::gCBSCredPres,
                  &D::nProtApropCredPres, &D::idEvento, &D::vCredPresIBS, &D::vCredPresCBS,
                  &D::infCorrecao, &D::infGTV, &D::infEntrega);
    d.SetxCondUso(l.xCondUso());
    d.SetDecPag(l.DecPag());
    // Has to follow the copying of the detail, which brings pgto over whole and would put the
    // punctuation back.
    d.pgto.CNPJReceb = SomenteAlfanumericos(l.pgto.CNPJReceb);
    d.pgto.CNPJBasePSP = SomenteAlfanumericos(l.pgto.CNPJBasePSP);

    // The temporary reader is destroyed on return, so the answer and the signature it holds have
    // to be taken over here.
    item.AssumirResultadoEAssinatura(r);
    return ok;
}

}  // namespace transport::cte
