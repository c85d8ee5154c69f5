/*
 * Turns the text of a CT-e event document into the fields of a TRetEventoCTe. LerXml hands the
 * text, the known root names and two callbacks to the shared LerFormaEvento: one callback fills
 * the signature and InfEvento from a request, the other collects the results of a reply. For a
 * request, LerInfEvento reads the header first and then passes LerGrupo to the detail reader.
 * LerGrupo serves the different event types in one pass, mostly through tables that pair a member
 * with its element name, so elements foreign to a type are simply not there. List items are
 * appended to what the object already holds.
 */
#include "transport/cte/library/events/core/ret_evento_cte.h"

#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/cte/library/conversions/core/servicos_cte.h"
#include "transport/shared/events/core/evento_transporte.h"
#include "transport/shared/events/core/leitor_campos_evento.h"
#include "transport/shared/xml/core/campos_lidos_transporte.h"

namespace transport::cte {

using dfe::TFxXmlNode;
using namespace dfe::mensagens;
using E = dfe::TFxTipoEvento;
using T = dfe::TFxTipoCampo;
using eventos::DataHoraDe;

namespace {

// Ties a member to the element it is read from; the optional third value sets the field type where
// the default does not fit, as for dates and decimals.
template <class G>
using Campo = transport::TCampoLido<G>;

// Fills one party, taking its CNPJ or its CPF into the same CNPJCPF member. A null node leaves p
// as it was, so callers pass the result of Filho without testing it.
void LerParte(const TFxXmlNode* no, TInfRemDest& p) {
    if (!no)
        return;
    p.CNPJCPF = LerCNPJouCPF(no);
    static constexpr Campo<TInfRemDest> kCampos[] = {
        {&TInfRemDest::IE, "IE"}, {&TInfRemDest::UF, "UF"}, {&TInfRemDest::xNome, "xNome"}};
    eventos::LerCamposEvento(no, p, kCampos);
}

using D = TDetEvento;
// Plain members only: codes such as toma, modal and tpMotivo need a conversion and are read one by
// one in LerGrupo.
constexpr Campo<D> kValores[] = {{&D::descEvento, "descEvento"}, {&D::nProt, "nProt"},
                                 {&D::xJust, "xJust"},           {&D::vICMS, "vICMS"},
                                 {&D::vICMSST, "vICMSST"},       {&D::vTPrest, "vTPrest"},
                                 {&D::vCarga, "vCarga"}};
// Knows the spelling xOBS only; LerGrupo tries xObs once this table has been read.
constexpr Campo<D> kPercurso[] = {{&D::UFIni, "UFIni"}, {&D::UFFim, "UFFim"}, {&D::xOBS, "xOBS"}};
// nDoc and xNome here belong to the event group itself, not to the elements of the same name under
// infGTV, rem or dest.
constexpr Campo<D> kEntrega[] = {{&D::dhEntrega, "dhEntrega", T::tcDatHor},
                                 {&D::nDoc, "nDoc"},
                                 {&D::xNome, "xNome"},
                                 {&D::latitude, "latitude", T::tcDe6},
                                 {&D::longitude, "longitude", T::tcDe6},
                                 {&D::hashEntrega, "hashEntrega"},
                                 {&D::dhHashEntrega, "dhHashEntrega", T::tcDatHor},
                                 {&D::nProtCE, "nProtCE"},
                                 {&D::dhTentativaEntrega, "dhTentativaEntrega", T::tcDatHor},
                                 {&D::nTentativa, "nTentativa"}};
constexpr Campo<D> kTentativa[] = {
    {&D::xJustMotivo, "xJustMotivo"},
    {&D::hashTentativaEntrega, "hashTentativaEntrega"},
    {&D::dhHashTentativaEntrega, "dhHashTentativaEntrega", T::tcDatHor},
    {&D::nProtIE, "nProtIE"}};
constexpr Campo<D> kPassagem[] = {{&D::cUFTransito, "cUFTransito"},
                                  {&D::cUnidFiscal, "cUnidFiscal"},
                                  {&D::xUnidFiscal, "xUnidFiscal"},
                                  {&D::dhPass, "dhPass", T::tcDatHor},
                                  {&D::CPFFunc, "CPFFunc"},
                                  {&D::xFunc, "xFunc"},
                                  {&D::tpTransm, "tpTransm"},
                                  {&D::tpSentido, "tpSentido"},
                                  {&D::placa, "placa"},
                                  {&D::SegCodBarras, "SegCodBarras"},
                                  {&D::chMDFe, "chMDFe"},
                                  {&D::nProtVincPgto, "nProtVincPgto"}};
// These two amounts stand in the event group, apart from the vCredPres inside gIBSCredPres and
// gCBSCredPres.
constexpr Campo<D> kApropriacao[] = {{&D::nProtApropCredPres, "nProtApropCredPres"},
                                     {&D::idEvento, "idEvento"},
                                     {&D::vCredPresIBS, "vCredPresIBS", T::tcDe2},
                                     {&D::vCredPresCBS, "vCredPresCBS", T::tcDe2}};
using C = TInfCorrecaoCollectionItem;
constexpr Campo<C> kCorrecao[] = {{&C::grupoAlterado, "grupoAlterado"},
                                  {&C::campoAlterado, "campoAlterado"},
                                  {&C::valorAlterado, "valorAlterado"},
                                  {&C::nroItemAlterado, "nroItemAlterado"}};
using G = TInfGTVCollectionItem;
// dEmi is a date without a time, such as 2026-03-09, hence tcDat and not tcDatHor. The infEspecie,
// rem and dest children are groups, so LerGrupo reads them for each item.
constexpr Campo<G> kGTV[] = {{&G::nDoc, "nDoc"},
                             {&G::id, "id"},
                             {&G::serie, "serie"},
                             {&G::subserie, "subserie"},
                             {&G::dEmi, "dEmi", T::tcDat},
                             {&G::nDV, "nDV"},
                             {&G::qCarga, "qCarga"},
                             {&G::placa, "placa"},
                             {&G::UF, "UF"},
                             {&G::RNTRC, "RNTRC"}};

// Reads the event group g into d; g must not be null, since its child list is used directly. A
// failure part way keeps the members already set.
void LerGrupo(const TFxXmlNode* g, TDetEvento& d) {
    eventos::LerCamposEvento(g, d, kValores);
    // A missing toma is accepted: a group holding just descEvento and xObs still reads.
    d.toma = CodigoOuPrimeiro(StrToTomador, Texto(g, "toma"));
    d.UF = Texto(g, "UF");
    d.CNPJCPF = LerCNPJouCPF(g);
    d.IE = Texto(g, "IE");
    // StrToModal fails on an empty text, so it is called only when the element exists; without the
    // test, types that carry no modal could not be read.
    if (Filho(g, "modal"))
        d.modal = dfe::StrToModal(Texto(g, "modal"));
    eventos::LerCamposEvento(g, d, kPercurso);
    // Has to follow the kPercurso table: xOBS wins, and xObs is used only when that left nothing.
    if (d.xOBS.isEmpty())
        d.xOBS = Texto(g, "xObs");
    eventos::LerCamposEvento(g, d, kEntrega);
    d.tpMotivo = CodigoOuPrimeiro(StrTotpMotivo, Texto(g, "tpMotivo"));
    eventos::LerCamposEvento(g, d, kTentativa);
    eventos::LerItensEvento(g->Childrens().FindAll(QStringLiteral("infCorrecao")), d.infCorrecao,
                            kCorrecao);
    // The nested searches start from v, not g, so that each infEspecie, rem and dest lands in the
    // item of its own infGTV.
    for (const TFxXmlNode* v : g->Childrens().FindAll(QStringLiteral("infGTV"))) {
        TInfGTVCollectionItem& i = d.infGTV.New();
        eventos::LerCamposEvento(v, i, kGTV);
        for (const TFxXmlNode* e : v->Childrens().FindAll(QStringLiteral("infEspecie"))) {
            TInfEspecieCollectionItem& es = i.infEspecie.New();
            es.tpEspecie = CodigoOuPrimeiro(StrToEspecie, Texto(e, "tpEspecie"));
            es.vEspecie = Moeda(e, "vEspecie");
        }
        LerParte(Filho(v, "rem"), i.rem);
        LerParte(Filho(v, "dest"), i.dest);
    }
    for (const TFxXmlNode* e : g->Childrens().FindAll(QStringLiteral("infEntrega")))
        d.infEntrega.New().chNFe = Texto(e, "chNFe");
    // Here modal is required once MDFe exists: without it the reading ends in false, with chMDFe
    // and the earlier fields kept.
    if (const TFxXmlNode* m = Filho(g, "MDFe")) {
        d.MDFe.chMDFe = Texto(m, "chMDFe");
        d.MDFe.modal = dfe::StrToModal(Texto(m, "modal"));
        d.MDFe.dhEmi = DataHoraDe(m, "dhEmi");
        d.MDFe.nProt = Texto(m, "nProt");
        d.MDFe.dhRecbto = DataHoraDe(m, "dhRecbto");
    }
    LerParte(Filho(g, "emit"), d.Emit);
    eventos::LerCamposEvento(g, d, kPassagem);
    if (const TFxXmlNode* p = Filho(g, "pgto")) {
        // The reading takes child elements; the request writes nPag and idTransacao as
        // attributes, which are read when there is no child of the name.
        d.pgto.nPag =
            Filho(p, "nPag") ? Inteiro(p, "nPag") : Atributo(p, QStringLiteral("nPag")).toInt();
        d.pgto.idTransacao = Filho(p, "idTransacao") ? Texto(p, "idTransacao")
                                                     : Atributo(p, QStringLiteral("idTransacao"));
        static constexpr Campo<Tpgto> kPgto[] = {{&Tpgto::tpMeioPgto, "tpMeioPgto"},
                                                 {&Tpgto::CNPJReceb, "CNPJReceb"},
                                                 {&Tpgto::CNPJBasePSP, "CNPJBasePSP"}};
        eventos::LerCamposEvento(p, d.pgto, kPgto);
    }
    static constexpr Campo<D> kBase[] = {{&D::vBCCredPres, "vBCCredPres", T::tcDe2}};
    eventos::LerCamposEvento(g, d, kBase);
    // Emptiness is tested before converting, so an absent code becomes cpNenhum while "01" becomes
    // cp01.
    const QString cCredPres = Texto(g, "cCredPres");
    d.cCredPres = cCredPres.isEmpty() ? dfe::TcCredPres::cpNenhum : dfe::StrTocCredPres(cCredPres);
    // Only the presence of the text counts; its wording is not kept.
    d.SetDecPag(!Texto(g, "xDecPag").isEmpty());
    using P = TgIBSgCBS_CredPres;
    static constexpr Campo<P> kCredito[] = {{&P::pCredPres, "pCredPres", T::tcDe4},
                                            {&P::vCredPres, "vCredPres", T::tcDe2}};
    // The two groups share one layout. Each pair carries the address of the member in d, so values
    // are written in place and an absent group leaves its member alone.
    for (const auto& [nome, c] :
         {std::pair{"gIBSCredPres", &d.gIBSCredPres}, std::pair{"gCBSCredPres", &d.gCBSCredPres}}) {
        if (const TFxXmlNode* n = Filho(g, nome))
            eventos::LerCamposEvento(n, *c, kCredito);
    }
    eventos::LerCamposEvento(g, d, kApropriacao);
}

void LerInfEvento(const TFxXmlNode* inf, TInfEvento& ev) {
    if (!inf)
        return;
    ev.Id = Atributo(inf, QStringLiteral("Id"));
    ev.tpAmb = eventos::AmbienteDe(inf);
    ev.SetcOrgao(Inteiro(inf, "cOrgao"));
    ev.CNPJ = LerCNPJouCPF(inf);
    // Comes before the detail because the group to look for depends on the event type: 110111
    // gives teCancelamento, while an unknown code such as 999999 gives teNaoMapeado and its group
    // is not read.
    eventos::LerChaveEvento(inf, ev, &TInfEvento::chCTe, "chCTe", StrToTpEventoCTe);
    eventos::LerDetalheEvento(
        inf, ev, [](E tipo) { return GrupoDoEvento(tipo, false); }, LerGrupo);
}

}  // namespace

bool TRetEventoCTe::LerXml() {
    const auto lerResultados = [this](const TFxXmlNode& no) {
        eventos::LerResultadosEvento(no, *this, "chCTe", &TRetInfEvento::chCTe, StrToTpEventoCTe);
    };
    // Used for the request, whether it is the root or sits inside procEventoCTe. The signature is
    // optional, so an unsigned request reads as well.
    const auto lerEvento = [this](const TFxXmlNode& evento) {
        if (const TFxXmlNode* sig = Filho(&evento, "Signature"))
            dfe::LerSignature(sig, signature);
        LerInfEvento(Filho(&evento, "infEvento"), InfEvento);
    };
    return eventos::LerFormaEvento(
        XmlRetorno,
        {"procEventoCTe", "eventoCTe", "retEventoCTe", "http://www.portalfiscal.inf.br/cte"},
        versao, lerEvento, lerResultados, &ErroLeitura);
}

}  // namespace transport::cte
