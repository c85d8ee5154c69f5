/*
 * Turns the first entry of Evento into an eventoMDFe request and loads stored event texts back as
 * entries. GerarXml prepares the Id and the header, and the shared writer calls back into
 * Gerar_Grupo for the detail of the event's kind; the two payment kinds go on to Gerar_infPag.
 * Reading runs through a temporary TRetEventoMDFe whose data is copied into a new entry. Writing
 * and file naming look at entry 0 alone, so an event loaded behind another one does not affect
 * them.
 */
#include "transport/mdfe/library/events/core/env_evento_mdfe.h"

#include <QFile>
#include <QFileInfo>

#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/cabecalho_evento.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"
#include "transport/mdfe/library/events/core/ret_evento_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/shared/events/core/evento_transporte.h"
#include "transport/shared/xml/core/campos_escrita_transporte.h"

namespace transport::mdfe {

using dfe::TFxXmlNode;
using T = dfe::TFxTipoCampo;
using E = dfe::TFxTipoEvento;

namespace {

// The amount travels inside the QVariant as Currency, not as a double, so no rounding enters
// before the field is formatted.
QVariant Dec(Currency c) {
    return QVariant::fromValue(c);
}

}  // namespace

TEventoMDFe::TEventoMDFe() {
    Init();
}

TEventoMDFe::~TEventoMDFe() = default;

// The excess raises an alert and nothing is cut: 990 occurrences pass, 991 give the alert. The
// callers run it after their loops, when the elements are already in the tree.
void TEventoMDFe::Limite(int quantidade, const char* tag) {
    if (quantidade > 990)
        AdicionarAlerta(QStringLiteral("#1"), QString::fromLatin1(tag),
                        QStringLiteral("Número de ocorrências maior que o máximo permitido - "
                                       "Máximo 990"));
}

bool TEventoMDFe::GerarXml() {
    TInfEventoCollectionItem& item = Evento.Items(0);
    TInfEvento& ev = item.InfEvento;
    GerarRequisicao("eventoMDFe", kNameSpaceMDFe, item.signature, [&] {
        // The sequence is padded to two digits, so 1 ends the Id as "01" and 12 as "12". ev is a
        // reference, so the Id stays in the entry after the writing.
        ev.Id = QStringLiteral("ID") + ev.TipoEvento() + dfe::util::ExtrairChaveDoId(ev.chMDFe) +
                QStringLiteral("%1").arg(ev.nSeqEvento, 2, 10, QLatin1Char('0'));
        dfe::util::TCabecalhoEvento c;
        c.Id = ev.Id;
        c.cOrgao = ev.cOrgao();
        c.tpAmb = ev.tpAmb;
        // The issuer given in the entry has priority, stripped of its mask; the key is consulted
        // only when nothing is left of it.
        c.autor = dfe::SomenteAlfanumericos(ev.CNPJCPF);
        if (c.autor.isEmpty())
            c.autor = dfe::util::ExtrairCNPJCPFChaveAcesso(ev.chMDFe);
        // A CPF issuer's key carries the CPF behind three zeros.
        const int serie = dfe::util::ExtrairSerieChaveAcesso(ev.chMDFe);
        // For example "00012345678909" with series 920 becomes "12345678909". The length test
        // matters because a CPF given directly has 11 characters already and would lose its first
        // three digits.
        if (c.autor.size() == 14 && serie >= 910 && serie <= 969)
            c.autor = c.autor.mid(3);
        c.tagChave = "chMDFe";
        // The header takes the key as stored, while the Id above uses the one extracted from it.
        c.chave = ev.chMDFe;
        c.alertaChave = QStringLiteral("Chave de MDF-e inválida");
        // Version 3.00 needs the state to build the moment, and the state comes from c.cOrgao, so
        // that field must be set earlier. Other versions write the plain moment without an offset,
        // such as 2026-03-02T10:30:00.
        if (Versao == QLatin1String("3.00"))
            c.dhEvento = eventos::DataHoraUF(ev.dhEvento, eventos::UFDoOrgao(c.cOrgao));
        else
            c.dhEvento = platform::base::TDateTimeToDateTime(ev.dhEvento)
                             .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
                             .left(25);
        c.tpEvento = ev.TipoEvento();
        c.nSeqEvento = ev.nSeqEvento;
        return GerarInfEvento(c, [&](TFxXmlNode* det) { Gerar_Grupo(det, ev); });
    });
    // The result is true whatever alerts were raised, so a caller that wants to know whether the
    // data was accepted has to look at the alerts.
    return true;
}

void TEventoMDFe::Gerar_Grupo(TFxXmlNode* det, const TInfEvento& ev) {
    // The table gives the name of the group element. A kind without a row there leaves det with no
    // detail group at all.
    const TGrupoEventoMDFe* k = GrupoEventoMDFe(ev.tpEvento);
    if (!k)
        return;
    const TDetEvento& d = ev.detEvento;
    TNo grupo = CreateElement(QString::fromLatin1(k->grupo));
    // g only borrows the node; grupo owns it until the last line of the method hands it over to
    // det.
    TFxXmlNode* g = grupo.get();
    Anexar(g, AddNode(T::tcStr, "EP02", "descEvento", 4, 60, 1, ev.DescEvento()));
    // This is a lambda because the driver inclusion has no protocol number. The kinds that have
    // one call it first, which puts nProt right after descEvento.
    const auto nProt = [&] { Anexar(g, AddNode(T::tcStr, "EP03", "nProt", 15, 15, 1, d.nProt)); };
    switch (ev.tpEvento) {
        case E::teCancelamento:
            nProt();
            Anexar(g, AddNode(T::tcStr, "EP04", "xJust", 15, 255, 1, d.xJust));
            break;
        case E::teEncerramento:
            nProt();
            Anexar(g, AddNode(T::tcDat, "EP04", "dtEnc", 10, 10, 1, DataDoCampo(d.dtEnc)));
            Anexar(g, AddNode(T::tcInt, "EP05", "cUF", 2, 2, 1, d.cUF));
            Anexar(g, AddNode(T::tcInt, "EP06", "cMun", 7, 7, 1, d.cMun));
            // The tag is written only for "yes"; any other value is expressed by its absence.
            if (d.indEncPorTerceiro == dfe::TIndicador::tiSim)
                Anexar(g, AddNode(T::tcStr, "EP07", "indEncPorTerceiro", 1, 1, 1,
                                  QStringLiteral("1")));
            break;
        case E::teInclusaoCondutor: {
            // The driver's data sits in an element of its own, which is filled first and then
            // moved into the group.
            TNo cond = CreateElement(QStringLiteral("condutor"));
            Anexar(cond.get(), AddNode(T::tcStr, "EP04", "xNome", 1, 60, 1, d.xNome));
            Anexar(cond.get(), AddNode(T::tcStr, "EP05", "CPF", 11, 11, 1, d.CPF));
            g->AppendChild(std::move(cond));
            break;
        }
        case E::teInclusaoDFe:
            nProt();
            Anexar(g, AddNode(T::tcInt, "HP04", "cMunCarrega", 7, 7, 1, d.cMunCarrega));
            Anexar(g, AddNode(T::tcStr, "HP05", "xMunCarrega", 2, 60, 1, d.xMunCarrega));
            for (int i = 0; i < d.infDoc.Count(); ++i) {
                const TInfDocCollectionItem& doc = d.infDoc.Items(i);
                TNo n = CreateElement(QStringLiteral("infDoc"));
                Anexar(n.get(),
                       AddNode(T::tcInt, "HP07", "cMunDescarga", 7, 7, 1, doc.cMunDescarga));
                Anexar(n.get(),
                       AddNode(T::tcStr, "HP08", "xMunDescarga", 2, 60, 1, doc.xMunDescarga));
                Anexar(n.get(), AddNode(T::tcStr, "HP09", "chNFe", 44, 44, 1, doc.chNFe));
                g->AppendChild(std::move(n));
            }
            // The count is checked once, after all documents have been written, so a list of 991
            // goes out whole with a single alert.
            Limite(d.infDoc.Count(), "infDoc");
            break;
        case E::tePagamentoOperacao: {
            nProt();
            // The trips come before the payments in the group, so this block has to stay ahead of
            // Gerar_infPag.
            TNo v = CreateElement(QStringLiteral("infViagens"));
            Anexar(v.get(),
                   AddNode(T::tcInt, "EP04", "qtdViagens", 5, 5, 1, d.infViagens.qtdViagens));
            Anexar(v.get(),
                   AddNode(T::tcInt, "EP04", "nroViagem", 5, 5, 1, d.infViagens.nroViagem));
            g->AppendChild(std::move(v));
            Gerar_infPag(g, d.infPag);
            break;
        }
        case E::teConfirmaServMDFe:
            nProt();
            break;
        // It carries the same payment groups as tePagamentoOperacao but no trip data.
        case E::teAlteracaoPagtoServMDFe:
            nProt();
            Gerar_infPag(g, d.infPag);
            break;
        // A kind that is in the table but has no case here still gets its group, holding
        // descEvento alone.
        default:
            break;
    }
    det->AppendChild(std::move(grupo));
}

// Writes one infPag for each payment. The elements are appended in the order of the statements,
// and that order is part of the layout, so moving a block changes the XML.
void TEventoMDFe::Gerar_infPag(TFxXmlNode* g, const TinfPagCollection& pagamentos) {
    for (int i = 0; i < pagamentos.Count(); ++i) {
        const TinfPagCollectionItem& p = pagamentos.Items(i);
        TNo pag = CreateElement(QStringLiteral("infPag"));
        TFxXmlNode* n = pag.get();
        Anexar(n, AddNode(T::tcStr, "HP07", "xNome", 2, 60, 0, p.xNome,
                          QStringLiteral("Razão social ou Nome")));
        // A foreign identification excludes the CNPJ or CPF: with both filled, only idEstrangeiro
        // is written.
        if (!p.idEstrangeiro.isEmpty())
            Anexar(n, AddNode(T::tcStr, "HP07", "idEstrangeiro", 2, 20, 0, p.idEstrangeiro,
                              QStringLiteral("Identificação do Estrangeiro")));
        else
            Anexar(n, AddNodeCNPJCPF(QStringLiteral("EP11"), QStringLiteral("EP12"), p.CNPJCPF));
        // Each payment has its own components, and their limit is counted per payment, not over
        // the whole event.
        for (int c = 0; c < p.Comp().Count(); ++c) {
            const TCompCollectionItem& comp = p.Comp().Items(c);
            TNo cn = CreateElement(QStringLiteral("Comp"));
            Anexar(cn.get(), AddNode(T::tcStr, "HP07", "tpComp", 2, 2, 1, CompToStr(comp.tpComp),
                                     QStringLiteral("Tipo de Componente de Pagamento do Frete")));
            Anexar(cn.get(), AddNode(T::tcDe2, "HP08", "vComp", 1, 15, 1, Dec(comp.vComp),
                                     QStringLiteral("Valor do Componente de Pagamento do Frete")));
            Anexar(cn.get(), AddNode(T::tcStr, "HP09", "xComp", 2, 60, 0, comp.xComp,
                                     QStringLiteral("Descrição do Componente de Pagamento do Frete "
                                                    "(Outros)")));
            n->AppendChild(std::move(cn));
        }
        Limite(p.Comp().Count(), "Comp");
        Anexar(n, AddNode(T::tcDe2, "HP08", "vContrato", 1, 15, 1, Dec(p.vContrato),
                          QStringLiteral("Valor do Contrato")));
        Anexar(n, AddNode(T::tcStr, "HP09", "indPag", 1, 1, 1, IndPagToStr(p.indPag),
                          QStringLiteral("Indicador da forma de pagamento")));
        Anexar(n, AddNode(T::tcDe2, "HP08", "vAdiant", 1, 15, 0, Dec(p.vAdiant),
                          QStringLiteral("Valor do Adiantamento")));
        // As with indEncPorTerceiro, only "yes" produces the tag.
        if (p.indAntecipaAdiant == dfe::TIndicador::tiSim)
            Anexar(n, AddNode(T::tcStr, "HP08", "indAntecipaAdiant", 1, 1, 1, QStringLiteral("1")));
        // Instalments belong to payments on term. Any left in the list of a payment with another
        // indPag are skipped, and their number is not checked either.
        if (p.indPag == TIndPag::ipPrazo) {
            for (int k = 0; k < p.infPrazo().Count(); ++k) {
                const TInfPrazoCollectionItem& pr = p.infPrazo().Items(k);
                TNo pn = CreateElement(QStringLiteral("infPrazo"));
                // The number goes out as text because the field has a fixed width of three:
                // instalment 1 is written as "001".
                Anexar(pn.get(),
                       AddNode(T::tcStr, "HP07", "nParcela", 3, 3, 1,
                               QStringLiteral("%1").arg(pr.nParcela, 3, 10, QLatin1Char('0')),
                               QStringLiteral("Numero da Parcela")));
                Anexar(pn.get(),
                       AddNode(T::tcDat, "HP08", "dVenc", 10, 10, 1, DataDoCampo(pr.dVenc),
                               QStringLiteral("Data de vencimento")));
                Anexar(pn.get(), AddNode(T::tcDe2, "HP09", "vParcela", 1, 15, 1, Dec(pr.vParcela),
                                         QStringLiteral("Valor da Parcela")));
                n->AppendChild(std::move(pn));
            }
            Limite(p.infPrazo().Count(), "infPrazo");
        }
        Anexar(n, AddNode(T::tcStr, "HP08", "tpAntecip", 1, 1, 0, tpAntecipToStr(p.tpAntecip),
                          QStringLiteral("Tipo de Permissão de Antecipação das parcelas")));
        TNo banc = CreateElement(QStringLiteral("infBanc"));
        const TinfBanc& b = p.infBanc();
        // Only one way of payment is written: PIX first, then CNPJIPEF, then bank and branch. With
        // a PIX key and a bank both filled, the bank is left out. The last branch also serves when
        // everything is empty, so the missing data shows up on codBanco and codAgencia.
        if (!b.PIX.isEmpty()) {
            Anexar(banc.get(), AddNode(T::tcStr, "HP19", "PIX", 2, 60, 1, b.PIX));
        } else if (!b.CNPJIPEF.isEmpty()) {
            Anexar(banc.get(),
                   AddNode(T::tcStr, "HP19", "CNPJIPEF", 14, 14, 1, b.CNPJIPEF,
                           QStringLiteral("CNPJ da Instituição de pagamento Eletrônico do Frete")));
        } else {
            Anexar(banc.get(), AddNode(T::tcStr, "HP19", "codBanco", 3, 5, 1, b.codBanco,
                                       QStringLiteral("Código do Banco")));
            Anexar(banc.get(), AddNode(T::tcStr, "HP19", "codAgencia", 1, 10, 1, b.codAgencia,
                                       QStringLiteral("Código da Agência")));
        }
        // infBanc is attached for every payment, whichever branch filled it.
        n->AppendChild(std::move(banc));
        g->AppendChild(std::move(pag));
    }
    Limite(pagamentos.Count(), "infPag");
}

// The suffix follows the kind passed in, not the one stored in the entry; only the key comes from
// entry 0.
QString TEventoMDFe::ObterNomeArquivo(dfe::TFxTipoEvento tpEvento) const {
    const TGrupoEventoMDFe* k = GrupoEventoMDFe(tpEvento);
    if (!k)
        throw EventoException(QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
    // The key becomes a file name: only letters and digits may reach it.
    const QString chave = Evento.Items(0).InfEvento.chMDFe;
    // Comparing the key with its stripped copy finds any other character: "35-26" strips to
    // "3526", differs and raises. An empty key equals its copy, so it needs a test of its own.
    if (chave.isEmpty() || dfe::SomenteAlfanumericos(chave) != chave)
        throw EventoException(QStringLiteral("Chave de MDF-e inválida: ") + chave);
    return chave + QString::fromLatin1(k->sufixo);
}

bool TEventoMDFe::LerXMLFromString(const QString& aXML) {
    TRetEventoMDFe r;
    r.XmlRetorno = aXML;
    const bool lido = r.LerXml();
    // The reading error is copied before the result is tested; otherwise it would be lost with r
    // on the early return.
    ErroLeitura = r.ErroLeitura;
    if (!lido)
        return false;
    TInfEventoCollectionItem& item = Evento.New();
    // The text is kept as received, next to the fields read from it.
    item.XML = aXML;
    TInfEvento& ev = item.InfEvento;
    ev = r.InfEvento;
    ev.SetcOrgao(r.InfEvento.cOrgao());
    if (ev.detEvento.infPag.Count() > 0)
        for (int i = 0; i < ev.detEvento.infPag.Count(); ++i) {
            TinfPagCollectionItem& p = ev.detEvento.infPag.Items(i);
            // Drops instalments from payments that are not on term, the same condition under which
            // Gerar_infPag writes them, so the loaded entry holds what a new writing would print.
            if (p.indPag != TIndPag::ipPrazo)
                p.infPrazo().Clear();
        }
    // The event data was copied above, not moved, so r is still complete when its result and
    // signature are taken over here.
    item.AssumirResultadoEAssinatura(r);
    return true;
}

}  // namespace transport::mdfe
