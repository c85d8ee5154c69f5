// The CT-e reader's modal groups, the items and modal of the simplified CT-e and the details of
// the GTV-e.

#include "dfe/base/core/dfe_exception.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"

namespace transport::cte {

namespace {
using T = dfe::TFxTipoCampo;
}  // namespace

// Fills the object the caller passes instead of reaching through cte_, as Ler_infModal does with
// the TRodo inside infModal. A null node returns before anything is touched, so a caller can hand
// over the result of a child lookup unchecked, and an absent group leaves the earlier values and
// lists as they were.
void TCTeXmlReader::Ler_rodo(const No* no, TRodo& rodo) {
    if (!no)
        return;
    rodo.RNTRC = Str(no, "RNTRC");
    rodo.dPrev = Data(no, "dPrev");
    rodo.lota = CodigoOuPrimeiro(StrToLotacao, Str(no, "lota"));
    rodo.CIOT = Str(no, "CIOT");
    using O = TOccCollectionItem;
    // Each entry pairs a member pointer with the tag that feeds it. An entry without a third
    // argument takes Campo's default type, so here dEmi alone asks for a date conversion.
    static constexpr Campo<O> kOcc[] = {
        {&O::serie, "serie"}, {&O::nOcc, "nOcc"}, {&O::dEmi, "dEmi", T::tcDat}};
    using E = TEmiOCC;
    static constexpr Campo<E> kEmiOcc[] = {
        {&E::CNPJ, "CNPJ"}, {&E::cInt, "cInt"}, {&E::IE, "IE"}, {&E::UF, "UF"}, {&E::fone, "fone"}};
    // Emptied before the loop because New appends: reading a document with two occ nodes twice
    // into the same object must leave two items, not four. The other lists of this method follow
    // the same rule.
    rodo.occ().Clear();
    for (const No* o : Filhos(no, "occ")) {
        TOccCollectionItem& item = rodo.occ().New();
        LerCampos(o, item, kOcc);
        // The issuer is optional. Without emiOcc the new item simply keeps the state New gave it.
        if (const No* e = Filho(o, "emiOcc"))
            LerCampos(e, item.emiOcc(), kEmiOcc);
    }
    using V = TValePedCollectionItem;
    static constexpr Campo<V> kValePed[] = {{&V::CNPJForn, "CNPJForn"},
                                            {&V::nCompra, "nCompra"},
                                            {&V::CNPJPg, "CNPJPg"},
                                            {&V::vValePed, "vValePed"}};
    rodo.valePed().Clear();
    // LerItens serves the lists whose items are a flat row of fields. Lists with nested groups or
    // converted codes, such as occ and veic, are looped by hand.
    LerItens(no, "valePed", rodo.valePed(), kValePed);
    using C = TVeicCollectionItem;
    static constexpr Campo<C> kVeic[] = {{&C::RENAVAM, "RENAVAM"},
                                         {&C::placa, "placa"},
                                         {&C::tara, "tara"},
                                         {&C::capKG, "capKG"},
                                         {&C::capM3, "capM3"}};
    rodo.veic().Clear();
    for (const No* v : Filhos(no, "veic")) {
        TVeicCollectionItem& item = rodo.veic().New();
        // The code passes through an integer before it is stored as text, so the stored form has
        // no leading zeros: the number 7 is written as "7".
        item.cInt = QString::number(Int(v, "cInt"));
        LerCampos(v, item, kVeic);
        item.tpProp = CodigoOuPrimeiro(StrToTipoPropriedade, Str(v, "tpProp"));
        item.tpVeic = CodigoOuPrimeiro(StrToTipoVeiculo, Str(v, "tpVeic"));
        item.tpRod = dfe::StrToTipoRodado(Str(v, "tpRod"));
        item.tpCar = dfe::StrToTipoCarroceria(Str(v, "tpCar"));
        item.UF = Str(v, "UF");
        // The owner goes through the same shared reader that Ler_rodoOS uses, so a change there
        // affects both road groups.
        if (const No* p = Filho(v, "prop"))
            transport::LerProprietarioTransporte(p, item.Prop(), Ler());
    }
    rodo.lacRodo().Clear();
    // One item is added per lacRodo node, even when its nLacre is empty, so the item count follows
    // the nodes and not the filled numbers.
    for (const No* l : Filhos(no, "lacRodo"))
        rodo.lacRodo().New().nLacre = Str(l, "nLacre");
    using M = TMotoCollectionItem;
    static constexpr Campo<M> kMoto[] = {{&M::xNome, "xNome"}, {&M::CPF, "CPF"}};
    rodo.moto().Clear();
    LerItens(no, "moto", rodo.moto(), kMoto);
}

// Unlike Ler_rodo, this writes straight into the document's infCTeNorm. It holds a single vehicle,
// so the fields are assigned in place and there is no list to empty.
void TCTeXmlReader::Ler_rodoOS(const No* no) {
    if (!no)
        return;
    TRodoOS& r = cte_->infCTeNorm().rodoOS();
    r.TAF = Str(no, "TAF");
    r.NroRegEstadual = Str(no, "NroRegEstadual");
    if (const No* v = Filho(no, "veic")) {
        r.veic().placa = Str(v, "placa");
        r.veic().RENAVAM = Str(v, "RENAVAM");
        r.veic().UF = Str(v, "UF");
        if (const No* p = Filho(v, "prop"))
            transport::LerProprietarioTransporte(p, r.veic().prop(), Ler());
    }
    if (const No* f = Filho(no, "infFretamento")) {
        r.infFretamento().tpFretamento =
            CodigoOuPrimeiro(StrTotpFretamento, Str(f, "tpFretamento"));
        r.infFretamento().dhViagem = DataHora(f, "dhViagem");
    }
}

void TCTeXmlReader::Ler_aereo(const No* no, TAereo& aereo) {
    if (!no)
        return;
    static constexpr Campo<TAereo> kCampos[] = {{&TAereo::nMinu, "nMinu"},
                                                {&TAereo::nOCA, "nOCA"},
                                                {&TAereo::dPrevAereo, "dPrevAereo", T::tcDat},
                                                {&TAereo::xLAgEmi, "xLAgEmi"},
                                                {&TAereo::IdT, "IdT"}};
    static constexpr Campo<TTarifa> kTarifa[] = {
        {&TTarifa::CL, "CL"}, {&TTarifa::cTar, "cTar"}, {&TTarifa::vTar, "vTar"}};
    LerCampos(no, aereo, kCampos);
    if (const No* t = Filho(no, "tarifa"))
        LerCampos(t, aereo.tarifa(), kTarifa);
    if (const No* n = Filho(no, "natCarga")) {
        TNatCarga& c = aereo.natCarga();
        c.xDime = Str(n, "xDime");
        c.cIMP = Str(n, "cIMP");
        // This list is emptied only when natCarga is present, while peri below is emptied on any
        // call with a node.
        c.cinfManu().Clear();
        // cInfManu is a repeated leaf: the code is the node's own content, not that of a child, so
        // it is read with ObterConteudo instead of Str. Three such nodes give three items.
        for (const No* m : n->Childrens().FindAll(QStringLiteral("cInfManu")))
            c.cinfManu().New().nInfManu = CodigoOuPrimeiro(
                StrTopInfManu, ObterConteudo(m, dfe::TFxTipoCampo::tcStr).toString());
    }
    aereo.peri().Clear();
    for (const No* p : Filhos(no, "peri")) {
        TPeriCollectionItem& item = aereo.peri().New();
        item.nONU = Str(p, "nONU");
        item.qTotEmb = Str(p, "qTotEmb");
        // The quantity and its unit sit one level deeper in the XML but are stored flat:
        // peri/infTotAP/qTotProd ends in item.qTotProd. Without infTotAP both keep the new item's
        // values.
        if (const No* t = Filho(p, "infTotAP")) {
            item.qTotProd = Str(t, "qTotProd");
            item.uniAP = CodigoOuPrimeiro(StrTopUniMed, Str(t, "uniAP"));
        }
    }
}

void TCTeXmlReader::Ler_aquav(const No* no, TAquav& aquav) {
    if (!no)
        return;
    using A = TAquav;
    static constexpr Campo<A> kCampos[] = {{&A::vPrest, "vPrest"},     {&A::vAFRMM, "vAFRMM"},
                                           {&A::nBooking, "nBooking"}, {&A::nCtrl, "nCtrl"},
                                           {&A::xNavio, "xNavio"},     {&A::nViag, "nViag"}};
    static constexpr Campo<A> kPortos[] = {
        {&A::prtEmb, "prtEmb"}, {&A::prtTrans, "prtTrans"}, {&A::prtDest, "prtDest"}};
    LerCampos(no, aquav, kCampos);
    aquav.direc = CodigoOuPrimeiro(StrToDirecao, Str(no, "direc"));
    LerCampos(no, aquav, kPortos);
    const QString tpNav = Str(no, "tpNav");
    // An absent or empty tpNav keeps the value already in aquav, so the converter is not called
    // with an empty text.
    if (!tpNav.isEmpty())
        aquav.tpNav = dfe::StrToTipoNavegacao(tpNav);
    aquav.irin = Str(no, "irin");
    aquav.balsa().Clear();
    for (const No* b : Filhos(no, "balsa"))
        aquav.balsa().New().xBalsa = Str(b, "xBalsa");
    using F = TInfNFAquavCollectionItem;
    static constexpr Campo<F> kNF[] = {
        {&F::serie, "serie"}, {&F::nDoc, "nDoc"}, {&F::unidRat, "unidRat", T::tcDe4}};
    using E = TInfNFeAquavCollectionItem;
    static constexpr Campo<E> kNFe[] = {{&E::chave, "chave"}, {&E::unidRat, "unidRat", T::tcDe4}};
    aquav.detCont().Clear();
    // Builds two levels: each container gets its own seals and its own document lists. The inner
    // lookups start from c, not from the group node, so that seals and documents stay with their
    // container.
    for (const No* c : Filhos(no, "detCont")) {
        TdetContCollectionItem& cont = aquav.detCont().New();
        cont.nCont = Str(c, "nCont");
        cont.Lacre().Clear();
        for (const No* l : Filhos(c, "lacre"))
            cont.Lacre().New().nLacre = Str(l, "nLacre");
        // The notes hang from the infDoc wrapper, so both lists are read from d. A container
        // without the wrapper gets no documents.
        if (const No* d = Filho(c, "infDoc")) {
            LerItens(d, "infNF", cont.infDoc().infNF(), kNF);
            LerItens(d, "infNFe", cont.infDoc().infNFe(), kNFe);
        }
    }
}

void TCTeXmlReader::Ler_ferrov(const No* no) {
    if (!no)
        return;
    TFerrov& f = cte_->infCTeNorm().ferrov();
    f.tpTraf = CodigoOuPrimeiro(StrToTipoTrafego, Str(no, "tpTraf"));
    // vFrete exists both here and inside trafMut. A separate table per struct, each read from its
    // own node, keeps the two freight values apart.
    static constexpr Campo<TFerrov> kCampos[] = {
        {&TFerrov::fluxo, "fluxo"}, {&TFerrov::idTrem, "idTrem"}, {&TFerrov::vFrete, "vFrete"}};
    LerCampos(no, f, kCampos);
    const No* t = Filho(no, "trafMut");
    // Without trafMut the method ends here and ferroEnv is not touched. Anything new that belongs
    // to the railway group itself must be read above this point.
    if (!t)
        return;
    f.trafMut().respFat = CodigoOuPrimeiro(StrToTrafegoMutuo, Str(t, "respFat"));
    f.trafMut().ferrEmi = CodigoOuPrimeiro(StrToTrafegoMutuo, Str(t, "ferrEmi"));
    static constexpr Campo<TTrafMut> kTrafMut[] = {
        {&TTrafMut::vFrete, "vFrete"}, {&TTrafMut::chCTeFerroOrigem, "chCTeFerroOrigem"}};
    LerCampos(t, f.trafMut(), kTrafMut);
    using E = TFerroEnvCollectionItem;
    static constexpr Campo<E> kEnv[] = {
        {&E::CNPJ, "CNPJ"}, {&E::cInt, "cInt"}, {&E::IE, "IE"}, {&E::xNome, "xNome"}};
    f.ferroEnv().Clear();
    // The railways are nested under trafMut in the XML, hence the search from t, but the items are
    // stored in ferrov itself and not in its trafMut.
    for (const No* e : Filhos(t, "ferroEnv")) {
        TFerroEnvCollectionItem& item = f.ferroEnv().New();
        LerCampos(e, item, kEnv);
        if (const No* d = Filho(e, "enderFerro"))
            transport::LerEnderecoTransporte(d, item.enderFerro(), Ler());
    }
}

void TCTeXmlReader::Ler_duto(const No* no) {
    if (!no)
        return;
    TDuto& d = cte_->infCTeNorm().duto();
    static constexpr Campo<TDuto> kDatas[] = {{&TDuto::vTar, "vTar"},
                                              {&TDuto::dIni, "dIni", T::tcDat},
                                              {&TDuto::dFim, "dFim", T::tcDat},
                                              {&TDuto::dRefPgto, "dRefPgto", T::tcDat}};
    static constexpr Campo<TDuto> kPontos[] = {{&TDuto::codPontoEntrada, "codPontoEntrada"},
                                               {&TDuto::codPontoSaida, "codPontoSaida"},
                                               {&TDuto::nContrato, "nContrato"}};
    LerCampos(no, d, kDatas);
    // These two codes go directly to their converters, without CodigoOuPrimeiro, so the converters
    // alone decide what an absent or unknown code becomes.
    d.classDuto = StrToclassDuto(Str(no, "classDuto"));
    d.tpContratacao = StrTotpContratacao(Str(no, "tpContratacao"));
    LerCampos(no, d, kPontos);
}

void TCTeXmlReader::Ler_multimodal(const No* no) {
    if (!no)
        return;
    TMultimodal& m = cte_->infCTeNorm().multimodal();
    m.COTM = Str(no, "COTM");
    m.indNegociavel = CodigoOuPrimeiro(StrToindNegociavel, Str(no, "indNegociavel"));
    // The insurance data is flattened: seg/nApol and seg/infSeg/xSeg both end as plain fields of
    // the multimodal object. If either level is missing, the fields below it keep their values.
    if (const No* s = Filho(no, "seg")) {
        m.nApol = Str(s, "nApol");
        m.nAver = Str(s, "nAver");
        if (const No* i = Filho(s, "infSeg")) {
            m.xSeg = Str(i, "xSeg");
            m.CNPJ = Str(i, "CNPJ");
        }
    }
}

// ---- simplified CT-e ----

void TCTeXmlReader::Ler_det(const No* inf) {
    TdetCollection& lista = cte_->det();
    // Emptied before the search, so a document without det nodes ends with an empty list rather
    // than the items of an earlier read.
    lista.Clear();
    using D = TdetCollectionItem;
    static constexpr Campo<D> kCampos[] = {{&D::cMunIni, "cMunIni"}, {&D::xMunIni, "xMunIni"},
                                           {&D::cMunFim, "cMunFim"}, {&D::xMunFim, "xMunFim"},
                                           {&D::vPrest, "vPrest"},   {&D::vPrestLiq, "vPrestLiq"},
                                           {&D::vRec, "vRec"}};
    for (const No* d : Filhos(inf, "det")) {
        TdetCollectionItem& item = lista.New();
        LerCampos(d, item, kCampos);
        // The readers below receive this det's node, not inf, so that components, taxes, notes and
        // previous documents are attached to the item they belong to. Ler_IBSCBS takes the group
        // node itself, while the others take the parent.
        Ler_Comp(d, item.Comp());
        Ler_IBSCBS(Filho(d, "IBSCBS"), item.IBSCBS());
        Ler_infNFe(d, item.infNFe());
        Ler_infDocAnt(d, item.infdocAnt());
    }
}

void TCTeXmlReader::Ler_infDocAnt(const No* pai, TinfDocAntCollection& lista) {
    // The list belongs to one det item, so clearing it does not affect the previous documents of
    // the other items.
    lista.Clear();
    for (const No* a : Filhos(pai, "infDocAnt")) {
        TinfDocAntCollectionItem& item = lista.New();
        item.chCTe = Str(a, "chCTe");
        item.tpPrest = CodigoOuPrimeiro(StrTotpPrest, Str(a, "tpPrest"));
        item.infNFeTranspParcial().Clear();
        // Partially carried notes form a list of keys inside each previous document: one with two
        // infNFeTranspParcial nodes gets two chNFe entries.
        for (const No* p : Filhos(a, "infNFeTranspParcial"))
            item.infNFeTranspParcial().New().chNFe = Str(p, "chNFe");
    }
}

// Tries the three modal groups without checking which one is there. Each reader ignores a null
// node, so a document with only rodo fills m.rodo() and leaves the other two untouched.
void TCTeXmlReader::Ler_infModal(const No* no) {
    if (!no)
        return;
    TinfModal& m = cte_->infModal();
    Ler_rodo(Filho(no, "rodo"), m.rodo());
    Ler_aereo(Filho(no, "aereo"), m.aereo());
    Ler_aquav(Filho(no, "aquav"), m.aquav());
}

// ---- GTV-e ----

void TCTeXmlReader::Ler_detGTV(const No* no) {
    if (!no)
        return;
    TdetGTV& d = cte_->detGTV();
    d.qCarga = Dbl(no, "qCarga");
    d.infEspecie().Clear();
    // Each node becomes one item holding its kind, value, cash type and foreign currency name, and
    // both codes are converted separately. The list was emptied just above, so the order of the
    // items is that of the nodes returned.
    for (const No* e : Filhos(no, "infEspecie")) {
        TinfEspecieCollectionItem& item = d.infEspecie().New();
        item.tpEspecie = CodigoOuPrimeiro(StrToEspecie, Str(e, "tpEspecie"));
        item.vEspecie = Dbl(e, "vEspecie");
        item.tpNumerario = CodigoOuPrimeiro(StrTotpNumerario, Str(e, "tpNumerario"));
        item.xMoedaEstr = Str(e, "xMoedaEstr");
    }
    using V = TinfVeiculoCollectionItem;
    static constexpr Campo<V> kVeiculo[] = {
        {&V::placa, "placa"}, {&V::UF, "UF"}, {&V::RNTRC, "RNTRC"}};
    d.infVeiculo().Clear();
    // Vehicles have three flat fields and no converted codes, so the table and LerItens are
    // enough, unlike the loop above.
    LerItens(no, "infVeiculo", d.infVeiculo(), kVeiculo);
}

}  // namespace transport::cte
