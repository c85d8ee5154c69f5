/*
 * Reads event XML into a TRetEventoNFe, whether it is a stored event, a request or the authority's
 * reply. LerXml hands XmlRetorno to LerResposta and branches on the root's name: an event goes
 * through LerEvento into InfEvento, results are appended to retEvento, and a signature directly
 * under the root goes into signature. LerEvento settles the event type first, because LerDetalhe
 * uses it to choose which item list a repeated group belongs to. EventoLido tells whether an event
 * was found. Lists are only added to here, so reading twice into one object would keep the earlier
 * entries.
 */
#include "dfe/nfe/events/core/ret_env_evento.h"

#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/base/date_time.h"

namespace dfe::nfe {

using namespace dfe::mensagens;

namespace {

using T = TFxTipoCampo;

// A missing or unreadable date gives 0, the same value the date fields start with, so callers see
// one "no date" value.
TDateTime DataHoraDe(const TFxXmlNode* no, const char* nome) {
    const QDateTime dh = DataHora(no, QString::fromLatin1(nome));
    return dh.isValid() ? platform::base::DateTimeToTDateTime(dh) : 0;
}

// Keeps the calendar day only: any time of day is dropped by d.date(). An invalid date gives 0, as
// in DataHoraDe.
TDateTime DataDe(const TFxXmlNode* no, const char* nome) {
    const TFxXmlNode* f = no ? Filho(no, QString::fromLatin1(nome)) : nullptr;
    const QDateTime d = ObterConteudoTag(f, T::tcDat).toDateTime();
    return d.isValid() ? platform::base::DateToTDateTime(d.date()) : 0;
}

// Accepts a null node and returns 0 for it. The item callbacks below depend on this, since their
// stock control node may be absent.
double Decimal(const TFxXmlNode* no, const char* nome) {
    const TFxXmlNode* f = no ? Filho(no, QString::fromLatin1(nome)) : nullptr;
    return f ? ObterConteudoTag(f, T::tcDe6).toDouble() : 0;
}

// Repeated groups match their names exactly and count their items from their nItem attribute,
// else from their position.
TFxXmlNodeArray Todos(const TFxXmlNode* no, const char* nome) {
    // The node is used without a null check, so callers must pass an existing element.
    return no->Childrens().FindAll(QString::fromLatin1(nome));
}

// With nItem="7" the result is 7 whatever the position; when the attribute does not parse as a
// number, the second group gets 2.
int NumeroItem(const TFxXmlNode* g, int posicao) {
    bool ok = false;
    const int n = Atributo(g, QStringLiteral("nItem")).toInt(&ok);
    return ok ? n : posicao;
}

// A code converted by its table only when the element has text.
template <typename E, typename F>
void Codigo(const TFxXmlNode* no, const char* nome, E& destino, F conversao) {
    // The destination is written only after a successful conversion, so an absent element or an
    // unknown code leaves the default from the structure in place.
    const QString t = Texto(no, nome);
    if (t.isEmpty())
        return;
    bool ok = false;
    const E v = conversao(ok, t);
    if (ok)
        destino = v;
}

// The item groups of the tax-reform events: item number, IBS and CBS values, then what each
// group adds (usually its stock control's quantity and unit).
template <typename Lista, typename F>
void LerItensIbsCbs(const TFxXmlNode* det, const char* grupo, Lista& lista, F resto) {
    // Counts from 1 through the pre-increment below and moves on for every group, numbered or not:
    // a first group with nItem="5" and a second without one give items 5 and 2.
    int pos = 0;
    for (const TFxXmlNode* g : Todos(det, grupo)) {
        // The list owns the new entry; i is a reference to it, so the fields are filled in place
        // and nothing has to be added afterwards.
        auto& i = lista.New();
        i.nItem = NumeroItem(g, ++pos);
        i.vIBS = Decimal(g, "vIBS");
        i.vCBS = Decimal(g, "vCBS");
        // The third argument is null when the group has no gControleEstoque. Callbacks must
        // therefore pass it only to helpers that take a null node and not dereference it.
        resto(i, g, Filho(g, QStringLiteral("gControleEstoque")));
    }
}

// Works in two steps. Elements with a single meaning are read by name whatever the type is; the
// switch then reads what depends on the type. The type is needed because names repeat: gConsumo
// fills gConsumoZFM for teImporALCZFM but gConsumo for teDestItemConsPessoal, and gPerecimento
// likewise has a supplier and a buyer list.
void LerDetalhe(const TFxXmlNode* det, TFxTipoEvento tipo, TDetEvento& d) {
    using E = TFxTipoEvento;
    d.versao = Atributo(det, QStringLiteral("versao"));
    d.descEvento = Texto(det, "descEvento");
    d.xCorrecao = Texto(det, "xCorrecao");
    d.nProt = Texto(det, "nProt");
    d.xJust = Texto(det, "xJust");
    d.verAplic = Texto(det, "verAplic");
    d.IE = Texto(det, "IE");
    d.nDoc = Texto(det, "nDoc");
    d.xNome = Texto(det, "xNome");
    d.hashComprovante = Texto(det, "hashComprovante");
    d.nProtEvento = Texto(det, "nProtEvento");
    d.idPedidoCancelado = Texto(det, "idPedidoCancelado");
    d.xJustMotivo = Texto(det, "xJustMotivo");
    d.hashTentativaEntrega = Texto(det, "hashTentativaEntrega");
    // Goes through the setter, so an event of any type read without this element ends up with the
    // correction letter's legal text and not with an empty one.
    d.SetxCondUso(Texto(det, "xCondUso"));
    d.cOrgaoAutor = Inteiro(det, "cOrgaoAutor");
    d.nTentativa = Inteiro(det, "nTentativa");
    Codigo(det, "tpAutor", d.tpAutor, StrToTipoAutor);
    if (const QString t = Texto(det, "tpNF"); !t.isEmpty()) {
        // A scratch value, so that a failed conversion cannot disturb d.tpNF.
        TTipoNFe v{};
        if (TryStrToTipoNFe(t, v))
            d.tpNF = v;
    }
    Codigo(det, "tpAutorizacao", d.tpAutorizacao, StrToAutorizacao);
    bool ok = false;
    d.tpMotivo = StrTotpMotivo(ok, Texto(det, "tpMotivo"));
    d.dhEmi = DataHoraDe(det, "dhEmi");
    d.dhEntrega = DataHoraDe(det, "dhEntrega");
    d.dhHashComprovante = DataHoraDe(det, "dhHashComprovante");
    d.dhTentativaEntrega = DataHoraDe(det, "dhTentativaEntrega");
    d.dhHashTentativaEntrega = DataHoraDe(det, "dhHashTentativaEntrega");
    d.latGPS = Decimal(det, "latGPS");
    d.longGPS = Decimal(det, "longGPS");
    if (const TFxXmlNode* dest = Filho(det, QStringLiteral("dest"))) {
        d.dest.UF = Texto(dest, "UF");
        d.dest.CNPJCPF = LerCNPJouCPF(dest);
        d.dest.idEstrangeiro = Texto(dest, "idEstrangeiro");
        d.dest.IE = Texto(dest, "IE");
        // The three totals sit inside dest in the XML but are stored on the detail itself, so they
        // are read only when dest exists.
        d.vNF = Moeda(dest, "vNF");
        d.vICMS = Moeda(dest, "vICMS");
        d.vST = Moeda(dest, "vST");
    }
    if (const TFxXmlNode* aut = Filho(det, QStringLiteral("autXML")))
        d.autXML.New().CNPJCPF = LerCNPJouCPF(aut);
    for (const TFxXmlNode* it : Todos(det, "itemPedido")) {
        TitemPedidoCollectionItem& i = d.itemPedido.New();
        // The official schema carries the item number as an attribute.
        bool ok = false;
        i.numItem = Atributo(it, QStringLiteral("numItem")).toInt(&ok);
        // Falls back to a child element of the same name when the attribute does not parse as a
        // number.
        if (!ok)
            i.numItem = Inteiro(it, "numItem");
        i.qtdeItem = Moeda(it, "qtdeItem");
    }
    for (const TFxXmlNode* p : Todos(det, "detPag")) {
        TdetPagCollectionItem& i = d.detPag.New();
        // This converter has no ok flag to report a failure, so the empty case is filtered out
        // beforehand and the ipVista default stays.
        if (const QString t = Texto(p, "indPag"); !t.isEmpty())
            i.indPag = StrToIndicadorPagamento(t);
        Codigo(p, "tPag", i.tPag, StrToTipoPagamento);
        i.xPag = Texto(p, "xPag");
        i.vPag = Moeda(p, "vPag");
        // A date without time, hence DataDe and not DataHoraDe.
        i.dPag = DataDe(p, "dPag");
        i.CNPJPag = Texto(p, "CNPJPag");
        i.UFPag = Texto(p, "UFPag");
        i.CNPJIF = Texto(p, "CNPJIF");
        Codigo(p, "tBand", i.tBand, StrToBandeiraCartao);
        i.cAut = Texto(p, "cAut");
        i.CNPJReceb = Texto(p, "CNPJReceb");
        i.UFReceb = Texto(p, "UFReceb");
    }

    // Used only by the cases that loop over their groups themselves; LerItensIbsCbs keeps its own
    // counter.
    int pos = 0;
    switch (tipo) {
        case E::teCancSubst:
            d.chNFeRef = Texto(det, "chNFeRef");
            break;
        case E::teCancGenerico:
            d.tpEventoAut = Texto(det, "tpEventoAut");
            d.nProtEvento = Texto(det, "nProtEvento");
            break;
        case E::teImporALCZFM:
            LerItensIbsCbs(det, "gConsumo", d.gConsumoZFM(),
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qtde = Decimal(e, "qtde");
                               i.gControleEstoque.unidade = Texto(e, "unidade");
                           });
            break;
        case E::tePerecPerdaRouboFurtoTranspContratFornec:
            LerItensIbsCbs(det, "gPerecimento", d.gPerecimentoForn(),
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qPerecimento = Decimal(e, "qPerecimento");
                               i.gControleEstoque.uPerecimento = Texto(e, "uPerecimento");
                               // These values belong to the stock control and are kept apart from
                               // the item's own vIBS and vCBS, which LerItensIbsCbs has already
                               // read from the group. Only this event type has both pairs.
                               i.gControleEstoque.vIBS = Decimal(e, "vIBS");
                               i.gControleEstoque.vCBS = Decimal(e, "vCBS");
                           });
            break;
        case E::teFornecNaoRealizPagAntec:
            LerItensIbsCbs(det, "gItemNaoFornecido", d.gItemNaoFornecido(),
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qNaoFornecida = Decimal(e, "qNaoFornecida");
                               i.gControleEstoque.uNaoFornecida = Texto(e, "uNaoFornecida");
                           });
            break;
        case E::teSolicApropCredPres: {
            // The official schema's gCredPres (base vBC, the code inside gIBS and gCBS) and the
            // older gCredPresOper layout.
            const auto credito = [](const TFxXmlNode* g, const char* nome, const char* antigo,
                                    TgIBSgCBS_CredPres& c, TcCredPres& codigo) {
                // Tries the newer element name first and the older one second. With neither
                // present the lambda returns early, leaving the percentage and value at 0 and the
                // code as it was.
                const TFxXmlNode* t = Filho(g, QString::fromLatin1(nome));
                if (!t)
                    t = Filho(g, QString::fromLatin1(antigo));
                if (!t)
                    return;
                c.pCredPres = Decimal(t, "pCredPres");
                c.vCredPres = Decimal(t, "vCredPres");
                TcCredPres v{};
                // The code is replaced only by one that converts, so an empty or unknown text here
                // cannot erase a code found earlier.
                if (const QString s = Texto(t, "cCredPres");
                    !s.isEmpty() && TryStrTocCredPres(s, v))
                    codigo = v;
            };
            // The choice of layout is made once for the whole event: the older groups are looked
            // for only when there is no gCredPres at all, so the two layouts never mix in one
            // list.
            TFxXmlNodeArray grupos = Todos(det, "gCredPres");
            if (grupos.empty())
                grupos = Todos(det, "gCredPresOper");
            for (const TFxXmlNode* g : grupos) {
                auto& i = d.gCredPres.New();
                i.nItem = NumeroItem(g, ++pos);
                // Decided by the presence of vBC, not by its value: a vBC of 0 is kept and
                // vBCCredPres is then ignored.
                i.vBCCredPres =
                    Filho(g, QStringLiteral("vBC")) ? Decimal(g, "vBC") : Decimal(g, "vBCCredPres");
                TcCredPres v{};
                if (const QString s = Texto(g, "cCredPres");
                    !s.isEmpty() && TryStrTocCredPres(s, v))
                    i.cCredPres = v;
                // The order sets the precedence of the single code kept per item: first the
                // group's own, then the one in gIBS, then the one in gCBS, each valid code
                // replacing the one before. If gIBS has a valid code and gCBS has none, the code
                // from gIBS stays.
                credito(g, "gIBS", "gIBSCredPres", i.gIBSCredPres, i.cCredPres);
                credito(g, "gCBS", "gCBSCredPres", i.gCBSCredPres, i.cCredPres);
            }
            break;
        }
        case E::teDestItemConsPessoal:
            LerItensIbsCbs(
                det, "gConsumo", d.gConsumo, [](auto& i, const TFxXmlNode* g, const TFxXmlNode* e) {
                    i.gControleEstoque.qConsumo = Decimal(e, "qConsumo");
                    i.gControleEstoque.uConsumo = Texto(e, "uConsumo");
                    // The referenced document is a child of the item group and not of its stock
                    // control, which is why the callbacks also receive g.
                    if (const TFxXmlNode* r = Filho(g, QStringLiteral("DFeReferenciado"))) {
                        // The official schema names the item nItemDFeRef.
                        i.DFeReferenciado.nItem = Filho(r, QStringLiteral("nItemDFeRef"))
                                                      ? Inteiro(r, "nItemDFeRef")
                                                      : Inteiro(r, "nItem");
                        i.DFeReferenciado.chaveAcesso = Texto(r, "chaveAcesso");
                    }
                });
            break;
        case E::tePerecPerdaRouboFurtoTranspContratAqu:
            LerItensIbsCbs(det, "gPerecimento", d.gPerecimento,
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qPerecimento = Decimal(e, "qPerecimento");
                               i.gControleEstoque.uPerecimento = Texto(e, "uPerecimento");
                           });
            break;
        case E::teAceiteDebitoApuracaoNotaCredito:
        case E::teManifPedTransfCredIBSSucessao:
        case E::teManifPedTransfCredCBSSucessao: {
            TIndAceitacao v{};
            // When the conversion fails, indAceitacao keeps its iaNaoAceite default, so a refusal
            // and an unreadable answer look the same afterwards.
            if (TryStrToIndAceitacao(Texto(det, "indAceitacao"), v))
                d.indAceitacao = v;
            break;
        }
        case E::teImobilizacaoItem:
            LerItensIbsCbs(det, "gImobilizacao", d.gImobilizacao,
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qImobilizado = Decimal(e, "qImobilizado");
                               i.gControleEstoque.uImobilizado = Texto(e, "uImobilizado");
                           });
            break;
        case E::teSolicApropCredCombustivel:
            LerItensIbsCbs(det, "gConsumoComb", d.gConsumoComb,
                           [](auto& i, const TFxXmlNode*, const TFxXmlNode* e) {
                               i.gControleEstoque.qComb = Decimal(e, "qComb");
                               i.gControleEstoque.uComb = Texto(e, "uComb");
                           });
            break;
        case E::teSolicApropCredBensServicos:
            // Has its own loop because the values are named vCredIBS and vCredCBS here and no
            // stock control is read, so LerItensIbsCbs does not fit.
            for (const TFxXmlNode* g : Todos(det, "gCredito")) {
                auto& i = d.gCredito.New();
                i.nItem = NumeroItem(g, ++pos);
                i.vCredIBS = Decimal(g, "vCredIBS");
                i.vCredCBS = Decimal(g, "vCredCBS");
            }
            break;
        case E::teAtualizacaoDataPrevisaoEntrega:
            d.dPrevEntrega = DataDe(det, "dPrevEntrega");
            break;
        case E::teVinculoPgto:
            if (const TFxXmlNode* g = Filho(det, QStringLiteral("gPgto"))) {
                d.pgto.tpMeioPgto = Texto(g, "tpMeioPgto");
                d.pgto.CNPJReceb = Texto(g, "CNPJReceb");
                d.pgto.CNPJBasePSP = Texto(g, "CNPJBasePSP");
                // An element without attributes leaves idTransacao empty.
                if (g->Attributes().Count() > 0)
                    d.pgto.idTransacao = Atributo(g, QStringLiteral("idTransacao"));
            }
            break;
        // The remaining types need nothing beyond the common elements read above.
        default:
            break;
    }
}

// Returns false only when there is no infEvento, and then leaves ev untouched. A true result means
// the element was there, not that its fields had content.
bool LerEvento(const TFxXmlNode* inf, TInfEvento& ev) {
    if (!inf)
        return false;
    ev.id = Atributo(inf, QStringLiteral("Id"));
    // If this stores 0, TInfEvento::cOrgao answers with the first two digits of chNFe, which is
    // read a few steps further on.
    ev.SetcOrgao(Inteiro(inf, "cOrgao"));
    LerAmbiente(inf, ev.tpAmb);
    ev.CNPJ = LerCNPJouCPF(inf);
    ev.chNFe = Texto(inf, "chNFe");
    ev.dhEvento = DataHoraDe(inf, "dhEvento");
    bool ok = false;
    // Must come before LerDetalhe, which takes this type to select its branch; with the type still
    // at teNaoMapeado the item groups would be skipped.
    ev.tpEvento = StrToTpEventoNFe(ok, Texto(inf, "tpEvento"));
    ev.nSeqEvento = Inteiro(inf, "nSeqEvento");
    ev.versaoEvento = Texto(inf, "verEvento");
    // Without detEvento the detail keeps its defaults, and xCondUso then stays empty because its
    // setter is not called.
    if (const TFxXmlNode* det = Filho(inf, QStringLiteral("detEvento")))
        LerDetalhe(det, ev.tpEvento, ev.detEvento);
    return true;
}

}  // namespace

// The return value is whatever LerResposta reports for the text. Whether an event was found shows
// only in EventoLido, since a document with an unexpected root passes through the callback without
// filling InfEvento or retEvento.
bool TRetEventoNFe::LerXml() {
    // Reads the batch-level answer and then one entry for each result. It takes any node holding
    // retEvento as direct children, so it serves both the service's reply and a processed event.
    const auto lerResposta = [this](const TFxXmlNode& raiz) {
        versao = Atributo(&raiz, QStringLiteral("versao"));
        // toLongLong gives 0 for an empty or non-numeric text.
        idLote = Texto(&raiz, "idLote").toLongLong();
        LerAmbiente(&raiz, tpAmb);
        verAplic = Texto(&raiz, "verAplic");
        cOrgao = Inteiro(&raiz, "cOrgao");
        cStat = Inteiro(&raiz, "cStat");
        xMotivo = Texto(&raiz, "xMotivo");
        for (const TFxXmlNode* ret : raiz.Childrens().FindAllAnyNs(QStringLiteral("retEvento"))) {
            const TFxXmlNode* inf = Filho(ret, QStringLiteral("infEvento"));
            // A retEvento without infEvento is skipped before New is called, so it leaves no blank
            // entry and the list can be shorter than the number of elements.
            if (!inf)
                continue;
            TRetInfEvento& r = retEvento.New();
            // Keeps the infEvento element alone, without the retEvento around it, as UTF-8 bytes.
            r.XML = inf->OuterXml().toUtf8();
            r.Id = Atributo(inf, QStringLiteral("Id"));
            LerAmbiente(inf, r.tpAmb);
            r.verAplic = Texto(inf, "verAplic");
            r.cOrgao = Inteiro(inf, "cOrgao");
            r.cStat = Inteiro(inf, "cStat");
            r.xMotivo = Texto(inf, "xMotivo");
            r.chNFe = Texto(inf, "chNFe");
            bool ok = false;
            r.tpEvento = StrToTpEventoNFe(ok, Texto(inf, "tpEvento"));
            r.xEvento = Texto(inf, "xEvento");
            r.nSeqEvento = Inteiro(inf, "nSeqEvento");
            r.CNPJDest = Texto(inf, "CNPJDest");
            // CNPJDest holds either kind of taxpayer number; the CPF is looked up only when no
            // CNPJ was given.
            if (r.CNPJDest.isEmpty())
                r.CNPJDest = Texto(inf, "CPFDest");
            r.emailDest = Texto(inf, "emailDest");
            r.cOrgaoAutor = Inteiro(inf, "cOrgaoAutor");
            r.dhRegEvento = DataHoraDe(inf, "dhRegEvento");
            r.nProt = Texto(inf, "nProt");
            for (const TFxXmlNode* p : inf->Childrens().FindAll(QStringLiteral("chNFePend")))
                r.chNFePend.New().ChavePend = p->Content();
        }
    };
    // The event of a processed event or a request, with its signature.
    const auto lerProcessado = [&](const TFxXmlNode& no) {
        versao = Atributo(&no, QStringLiteral("versao"));
        const TFxXmlNode* evento = Filho(&no, QStringLiteral("evento"));
        // The signature inside evento is not the root's: it stays unread.
        if (evento && LerEvento(Filho(evento, QStringLiteral("infEvento")), InfEvento))
            EventoLido = true;
        // The result lies beside evento under the same parent, so the parent is passed and its
        // retEvento children are picked up.
        lerResposta(no);
        versao = Atributo(&no, QStringLiteral("versao"));
    };
    return LerResposta(XmlRetorno, [&](const TFxXmlNode& raiz) {
        const QString nome = raiz.LocalName();
        if (nome == QLatin1String("procEventoNFe") || nome == QLatin1String("envEvento")) {
            lerProcessado(raiz);
        } else if (nome == QLatin1String("NFeDFe")) {
            // The combined file of the protocol query: its first processed event (or the one
            // nested inside it).
            const TFxXmlNode* pe = Filho(&raiz, QStringLiteral("procEventoNFe"));
            if (pe)
                if (const TFxXmlNode* dentro = Filho(pe, QStringLiteral("procEventoNFe")))
                    pe = dentro;
            // A combined file without any processed event is not treated as an error here: the
            // fields and EventoLido stay as they were.
            if (pe)
                lerProcessado(*pe);
        } else if (nome == QLatin1String("retEnvEvento")) {
            // A reply carries results and no event of its own, so InfEvento and EventoLido are not
            // touched.
            lerResposta(raiz);
        } else if (nome == QLatin1String("evento")) {
            versao = Atributo(&raiz, QStringLiteral("versao"));
            // A lone event has no result, so lerResposta is not called and retEvento gains
            // nothing. Unlike the processed case, the flag is assigned either way and becomes
            // false when infEvento is missing.
            EventoLido = LerEvento(Filho(&raiz, QStringLiteral("infEvento")), InfEvento);
        }
        // Runs after every branch, whatever the root's name. Only a direct child of the root
        // counts: for an evento root that is the event's own signature, while for a wrapper such
        // as procEventoNFe the one nested in evento is not picked up.
        if (const TFxXmlNode* sig = raiz.Childrens().Find(QStringLiteral("Signature")))
            LerSignature(sig, signature);
    });
}

}  // namespace dfe::nfe
