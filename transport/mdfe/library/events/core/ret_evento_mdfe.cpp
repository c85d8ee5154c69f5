/*
 * Reads MDF-e event texts into event and result structures, and builds the processed event from a
 * signed request and its answer. LerXml gives the shared reader two callbacks, one for the request
 * part and one for the results. The request part runs from LerInfEvento to the group of the
 * event's kind, then to LerGrupo and LerPagamento, where small tables pair members with element
 * names. The building functions work on text alone and share no state with the reader.
 */
#include "transport/mdfe/library/events/core/ret_evento_mdfe.h"

#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/fxutil/texto.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/shared/events/core/evento_transporte.h"
#include "transport/shared/events/core/leitor_campos_evento.h"
#include "transport/shared/xml/core/campos_lidos_transporte.h"

namespace transport::mdfe {

using dfe::TFxXmlNode;
using namespace dfe::mensagens;
using E = dfe::TFxTipoEvento;
using eventos::DataDe;
using eventos::DataHoraDe;

namespace {

// Null for a kind without a row, such as teEncerramentoFisco, whose detail then keeps its
// defaults.
const char* GrupoDe(E tipo) {
    const TGrupoEventoMDFe* g = GrupoEventoMDFe(tipo);
    return g ? g->grupo : nullptr;
}

template <class G>
using Campo = transport::TCampoLido<G>;

void LerPagamento(const TFxXmlNode* no, TinfPagCollectionItem& p) {
    using I = TinfPagCollectionItem;
    static constexpr Campo<I> kParte[] = {{&I::xNome, "xNome"},
                                          {&I::idEstrangeiro, "idEstrangeiro"}};
    eventos::LerCamposEvento(no, p, kParte);
    p.CNPJCPF = dfe::ObterCNPJCPF(no);
    p.vContrato = Moeda(no, "vContrato");
    p.indPag = CodigoOuPrimeiro(StrToIndPag, Texto(no, "indPag"));
    p.vAdiant = Moeda(no, "vAdiant");
    // Converted only when the element exists, so a missing one leaves the member's default and no
    // empty text goes to the conversion.
    if (Filho(no, "indAntecipaAdiant"))
        p.indAntecipaAdiant = dfe::StrToIndicador(Texto(no, "indAntecipaAdiant"));
    p.tpAntecip = CodigoOuPrimeiro(StrTotpAntecip, Texto(no, "tpAntecip"));
    for (const TFxXmlNode* c : no->Childrens().FindAllAnyNs(QStringLiteral("Comp"))) {
        TCompCollectionItem& comp = p.Comp().New();
        comp.tpComp = CodigoOuPrimeiro(StrToComp, Texto(c, "tpComp"));
        comp.vComp = Moeda(c, "vComp");
        comp.xComp = Texto(c, "xComp");
    }
    using K = TInfPrazoCollectionItem;
    static constexpr Campo<K> kPrazo[] = {{&K::nParcela, "nParcela"},
                                          {&K::dVenc, "dVenc", dfe::TFxTipoCampo::tcDat},
                                          {&K::vParcela, "vParcela"}};
    // Depends on indPag having been read above. Installments present in a payment that is not
    // ipPrazo are ignored, which mirrors the writer leaving them out.
    if (p.indPag == TIndPag::ipPrazo)
        eventos::LerItensEvento(no->Childrens().FindAllAnyNs(QStringLiteral("infPrazo")),
                                p.infPrazo(), kPrazo);
    static constexpr Campo<TinfBanc> kBanco[] = {{&TinfBanc::PIX, "PIX"},
                                                 {&TinfBanc::CNPJIPEF, "CNPJIPEF"},
                                                 {&TinfBanc::codBanco, "codBanco"},
                                                 {&TinfBanc::codAgencia, "codAgencia"}};
    if (const TFxXmlNode* b = Filho(no, "infBanc"))
        eventos::LerCamposEvento(b, p.infBanc(), kBanco);
}

// Serves every kind without looking at the type: it tries the fields of all the groups, and the
// elements present decide which lists and sub-structures get filled.
void LerGrupo(const TFxXmlNode* g, TDetEvento& d) {
    using D = TDetEvento;
    // Wider than its name: it also covers xJust of the cancellation and the descEvento and nProt
    // that other groups have.
    static constexpr Campo<D> kEncerramento[] = {{&D::descEvento, "descEvento"},
                                                 {&D::nProt, "nProt"},
                                                 {&D::dtEnc, "dtEnc", dfe::TFxTipoCampo::tcDat},
                                                 {&D::cUF, "cUF"},
                                                 {&D::cMun, "cMun"},
                                                 {&D::xJust, "xJust"}};
    static constexpr Campo<D> kCondutor[] = {{&D::xNome, "xNome"}, {&D::CPF, "CPF"}};
    static constexpr Campo<D> kCarrega[] = {{&D::cMunCarrega, "cMunCarrega"},
                                            {&D::xMunCarrega, "xMunCarrega"}};
    static constexpr Campo<TInfViagens> kViagens[] = {{&TInfViagens::qtdViagens, "qtdViagens"},
                                                      {&TInfViagens::nroViagem, "nroViagem"}};
    using I = TInfDocCollectionItem;
    static constexpr Campo<I> kDoc[] = {{&I::cMunDescarga, "cMunDescarga"},
                                        {&I::xMunDescarga, "xMunDescarga"},
                                        {&I::chNFe, "chNFe"}};
    eventos::LerCamposEvento(g, d, kEncerramento);
    // The driver's name and CPF sit one level deeper than the other fields, so they are read from
    // condutor and not from the group.
    if (const TFxXmlNode* c = Filho(g, "condutor"))
        eventos::LerCamposEvento(c, d, kCondutor);
    // Only the text 1 sets the flag; a missing element or another text leaves it as it was.
    if (Texto(g, "indEncPorTerceiro") == QLatin1String("1"))
        d.indEncPorTerceiro = dfe::TIndicador::tiSim;
    eventos::LerCamposEvento(g, d, kCarrega);
    if (const TFxXmlNode* v = Filho(g, "infViagens"))
        eventos::LerCamposEvento(v, d.infViagens, kViagens);
    eventos::LerItensEvento(g->Childrens().FindAllAnyNs(QStringLiteral("infDoc")), d.infDoc, kDoc);
    for (const TFxXmlNode* p : g->Childrens().FindAllAnyNs(QStringLiteral("infPag")))
        LerPagamento(p, d.infPag.New());
}

void LerInfEvento(const TFxXmlNode* inf, TInfEvento& ev) {
    // An event element without infEvento leaves ev untouched.
    if (!inf)
        return;
    ev.Id = Atributo(inf, QStringLiteral("Id"));
    // A stored 0 makes cOrgao() fall back on the digits of the key.
    ev.SetcOrgao(Inteiro(inf, "cOrgao"));
    ev.tpAmb = eventos::AmbienteDe(inf);
    ev.CNPJCPF = dfe::ObterCNPJCPF(inf);
    eventos::LerChaveEvento(inf, ev, &TInfEvento::chMDFe, "chMDFe", StrToTpEventoMDFe);
    ev.versaoEvento = Texto(inf, "verEvento");
    // Follows the reading of the key and type, since GrupoDe needs the kind to name the group
    // element.
    eventos::LerDetalheEvento(inf, ev, GrupoDe, LerGrupo);
}

}  // namespace

bool TRetEventoMDFe::LerXml() {
    const auto lerResultados = [this](const TFxXmlNode& no) {
        eventos::LerResultadosEvento(no, *this, "chMDFe", &TRetInfEvento::chMDFe,
                                     StrToTpEventoMDFe);
    };
    const auto lerEvento = [this](const TFxXmlNode& evento) {
        LerInfEvento(Filho(&evento, "infEvento"), InfEvento);
        // The signature is optional here: an unsigned request is read too.
        if (const TFxXmlNode* sig = Filho(&evento, "Signature"))
            dfe::LerSignature(sig, signature);
    };
    return eventos::LerFormaEvento(
        XmlRetorno,
        {"procEventoMDFe", "eventoMDFe", "retEventoMDFe", "http://www.portalfiscal.inf.br/mdfe"},
        versao, lerEvento, lerResultados, &ErroLeitura);
}

QString MontarProcEventoMDFe(const QString& versao, const QString& eventoAssinado,
                             const QString& infEventoResposta) {
    dfe::TFxXmlDocument doc;
    doc.LoadFromXml(eventoAssinado);
    const TFxXmlNode* raiz = doc.Root();
    const TFxXmlNode* inf = raiz ? Filho(raiz, "infEvento") : nullptr;
    const TFxXmlNode* sig = raiz ? Filho(raiz, "Signature") : nullptr;
    // Checked before any text is built, so the function returns a complete document or raises.
    if (!inf || !sig)
        throw dfe::EFxException(QStringLiteral("Evento assinado sem infEvento ou Signature"));
    QString conteudoAssinatura;
    // Only the children are copied; the Signature element around them is written again below with
    // its own namespace.
    for (int i = 0; i < sig->Childrens().Count(); ++i)
        conteudoAssinatura += sig->Childrens()[i]->OuterXml();
    // Escaped because it goes into attributes. infEventoResposta is inserted as it comes and must
    // already be well-formed markup.
    const QString v = Escapar(versao);
    // The request's infEvento goes in unedited because the signature covers it. eventoMDFe
    // declares no namespace of its own and takes the MDF-e one from procEventoMDFe.
    QString xml = "<procEventoMDFe versao=\"" + v + "\" xmlns=\"" +
                  QString::fromLatin1(kNameSpaceMDFe) + "\"><eventoMDFe versao=\"" + v + "\">" +
                  inf->OuterXml() + "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">" +
                  conteudoAssinatura + "</Signature></eventoMDFe><retEventoMDFe versao=\"" + v +
                  "\">" + infEventoResposta + "</retEventoMDFe></procEventoMDFe>";
    // Runs over the finished text, so breaks inside the answer and the signature values go as
    // well.
    xml.remove(QLatin1Char('\r'));
    xml.remove(QLatin1Char('\n'));
    return xml;
}

QString NomeArquivoProcEventoMDFe(const QString& idEvento) {
    // ID110112 + key + 01 loses just its two letters.
    return platform::fxutil::SomenteNumeros(idEvento) + QStringLiteral("-procEventoMDFe.xml");
}

}  // namespace transport::mdfe
