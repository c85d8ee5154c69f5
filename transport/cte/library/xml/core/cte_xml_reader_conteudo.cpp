// The CT-e reader's values, taxes and billing, and the normal content with the documents it
// carries and refers to.

#include "dfe/base/core/dfe_exception.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"

namespace transport::cte {

namespace {
using T = dfe::TFxTipoCampo;
// Pairs a member of G with the tag it is read from and, where needed, the kind of reading. Without
// a kind the member's type picks the LerValor overload: text, whole number, Currency or decimal.
// Dates go through the same overload as decimals, so their entries must say T::tcDat, or the text
// would be taken as a plain number.
template <class G>
using Campo = transport::TCampoLido<G>;

// LerGrupo works through the whole table, so a present ICMSUFFim rewrites all eight members, and
// one whose element is missing ends as 0 instead of keeping its old value.
constexpr Campo<TICMSUFFim> kUFFim[] = {{&TICMSUFFim::vBCUFFim, "vBCUFFim"},
                                        {&TICMSUFFim::pFCPUFFim, "pFCPUFFim"},
                                        {&TICMSUFFim::pICMSUFFim, "pICMSUFFim"},
                                        {&TICMSUFFim::pICMSInter, "pICMSInter"},
                                        {&TICMSUFFim::pICMSInterPart, "pICMSInterPart"},
                                        {&TICMSUFFim::vFCPUFFim, "vFCPUFFim"},
                                        {&TICMSUFFim::vICMSUFFim, "vICMSUFFim"},
                                        {&TICMSUFFim::vICMSUFIni, "vICMSUFIni"}};
constexpr Campo<TinfTribFed> kTribFed[] = {{&TinfTribFed::vPIS, "vPIS"},
                                           {&TinfTribFed::vCOFINS, "vCOFINS"},
                                           {&TinfTribFed::vIR, "vIR"},
                                           {&TinfTribFed::vINSS, "vINSS"},
                                           {&TinfTribFed::vCSLL, "vCSLL"}};
}  // namespace

// ---- values, taxes and billing ----

void TCTeXmlReader::Ler_vPrest(const No* no) {
    // An absent vPrest leaves the values and the components alone, while a present one rewrites
    // them all. A vPrest holding only vTPrest 10 turns an earlier vRec of 5 into 0 and empties the
    // component list.
    if (!no)
        return;
    TVPrest& v = cte_->vPrest();
    static constexpr Campo<TVPrest> kCampos[] = {{&TVPrest::vTPrest, "vTPrest"},
                                                 {&TVPrest::vTPrestLiq, "vTPrestLiq"},
                                                 {&TVPrest::vRec, "vRec"}};
    LerCampos(no, v, kCampos);
    Ler_Comp(no, v.Comp());
}

void TCTeXmlReader::Ler_Comp(const No* pai, TCompCollection& lista) {
    using I = TCompCollectionItem;
    static constexpr Campo<I> kCampos[] = {{&I::xNome, "xNome"}, {&I::vComp, "vComp"}};
    // LerItens adds one item per Comp element, so the list has to be emptied first or a second
    // reading would repeat the components.
    lista.Clear();
    LerItens(pai, "Comp", lista, kCampos);
}

void TCTeXmlReader::Ler_imp(const No* no) {
    if (!no)
        return;
    TImp& imp = cte_->imp();
    static constexpr Campo<TImp> kCampos[] = {{&TImp::vTotTrib, "vTotTrib"},
                                              {&TImp::infAdFisco, "infAdFisco"}};
    LerCampos(no, imp, kCampos);
    // The subgroups decide for themselves whether they change. With SituTrib at cst60 and vTotTrib
    // at 9, an imp holding only infAdFisco keeps cst60 but sets vTotTrib to 0.
    Ler_ICMS(Filho(no, "ICMS"));
    LerGrupo(Filho(no, "ICMSUFFim"), imp.ICMSUFFim(), kUFFim);
    LerGrupo(Filho(no, "infTribFed"), imp.infTribFed(), kTribFed);
    // Looked up by its exact qualified name, unlike the neighbouring groups: an IBSCBS written
    // with a namespace prefix is not found here.
    Ler_IBSCBS(FilhoExato(no, "IBSCBS"), imp.IBSCBS());
    // Unguarded, so an imp without vTotDFe sets it to 0. Ler_total writes the same member for a
    // tcCTeSimp document, so imp has to be read before total for the value from total to stand.
    imp.vTotDFe = Dbl(no, "vTotDFe");
}

// Each present situation fills its own object; the last one present decides SituTrib, which
// is set before the group's values so that it stands when one of them fails.
void TCTeXmlReader::Ler_ICMS(const No* no) {
    if (!no)
        return;
    using C = dfe::TCSTIcms;
    TICMS& icms = cte_->imp().ICMS();
    // An absent CST reads as cstVazio, but a code outside the list, such as 99, raises and ends
    // the reading.
    const auto cst = [&](const No* g) { return dfe::StrToCSTIcms(Str(g, "CST")); };
    // A situation's group: it decides SituTrib, then its CST and its values are read.
    const auto situacao = [&](const char* tag, C situ, auto& s, const auto& campos) {
        if (const No* g = Filho(no, tag)) {
            icms.SituTrib = situ;
            s.CST = cst(g);
            // Runs after the CST was converted, so a group with an invalid CST leaves its values
            // as they were.
            LerCampos(g, s, campos);
        }
    };
    static constexpr Campo<TCST00> k00[] = {
        {&TCST00::vBC, "vBC"}, {&TCST00::pICMS, "pICMS"}, {&TCST00::vICMS, "vICMS"}};
    static constexpr Campo<TCST20> k20[] = {{&TCST20::pRedBC, "pRedBC"},
                                            {&TCST20::vBC, "vBC"},
                                            {&TCST20::pICMS, "pICMS"},
                                            {&TCST20::vICMS, "vICMS"}};
    static constexpr Campo<TCST60> k60[] = {{&TCST60::vBCSTRet, "vBCSTRet"},
                                            {&TCST60::vICMSSTRet, "vICMSSTRet"},
                                            {&TCST60::pICMSSTRet, "pICMSSTRet"},
                                            {&TCST60::vCred, "vCred"}};
    static constexpr Campo<TCST90> k90[] = {{&TCST90::pRedBC, "pRedBC"},
                                            {&TCST90::vBC, "vBC"},
                                            {&TCST90::pICMS, "pICMS"},
                                            {&TCST90::vICMS, "vICMS"},
                                            {&TCST90::vCred, "vCred"}};
    using O = TICMSOutraUF;
    static constexpr Campo<O> kOutraUF[] = {{&O::pRedBCOutraUF, "pRedBCOutraUF"},
                                            {&O::vBCOutraUF, "vBCOutraUF"},
                                            {&O::pICMSOutraUF, "pICMSOutraUF"},
                                            {&O::vICMSOutraUF, "vICMSOutraUF"}};
    // ICMSSN carries no values of its own, only the indicator; its CST is still read by situacao
    // like that of the other groups.
    static constexpr Campo<TICMSSN> kSN[] = {{&TICMSSN::indSN, "indSN"}};
    // The order of these calls is a rule, since a later group overrides SituTrib. A text with both
    // ICMS00 and ICMS90 fills both objects and ends with cst90.
    situacao("ICMS00", C::cst00, icms.ICMS00(), k00);
    situacao("ICMS20", C::cst20, icms.ICMS20(), k20);
    // One element serves several situations here, so SituTrib comes from the CST that was read and
    // not from the tag. That is why this group does not go through situacao.
    if (const No* g = Filho(no, "ICMS45")) {
        // Converted before anything is stored: an invalid code raises with both ICMS45 and
        // SituTrib untouched, the reverse of what situacao does.
        const C lido = cst(g);
        icms.ICMS45().CST = lido;
        // Only 40, 41 and 51 decide the situation. A CST of 45 is stored in ICMS45, and SituTrib
        // keeps what an earlier group or the model gave it, for example cst20.
        if (lido == C::cst40 || lido == C::cst41 || lido == C::cst51)
            icms.SituTrib = lido;
    }
    situacao("ICMS60", C::cst60, icms.ICMS60(), k60);
    situacao("ICMS90", C::cst90, icms.ICMS90(), k90);
    situacao("ICMSOutraUF", C::cstICMSOutraUF, icms.ICMSOutraUF(), kOutraUF);
    situacao("ICMSSN", C::cstICMSSN, icms.ICMSSN(), kSN);
    // Being last, this group decides SituTrib whenever it is present, whichever situation was read
    // above. It has no CST, so only its value is stored.
    if (const No* g = Filho(no, "gICMSPrevistoPagtoAntecip")) {
        icms.SituTrib = C::cstICMSPrevisto;
        icms.gICMSPrevistoPagtoAntecip().vICMSPrevisto = Dbl(g, "vICMSPrevisto");
    }
}

void TCTeXmlReader::Ler_total(const No* no) {
    if (!no)
        return;
    Ttotal& t = cte_->total();
    static constexpr Campo<Ttotal> kCampos[] = {{&Ttotal::vTPrest, "vTPrest"},
                                                {&Ttotal::vTPrestLiq, "vTPrestLiq"},
                                                {&Ttotal::vTRec, "vTRec"}};
    LerCampos(no, t, kCampos);
    Ler_IBSCBSTot(Filho(no, "IBSCBSTot"), t.IBSCBSTot());
    // Relies on ide having been read already. For tcCTeSimp the grand total is in total, so with
    // 10.00 in imp and 20.00 here the model ends with 20.00; for other types the value from imp
    // stays. Without the element in total, a tcCTeSimp document ends with 0.
    if (cte_->ide().tpCTe == TTipoCTe::tcCTeSimp)
        cte_->imp().vTotDFe = Dbl(no, "vTotDFe");
}

void TCTeXmlReader::Ler_cobr(const No* no, TCobr& cobr) {
    if (!no)
        return;
    using F = TFat;
    static constexpr Campo<F> kFat[] = {
        {&F::nFat, "nFat"}, {&F::vOrig, "vOrig"}, {&F::vDesc, "vDesc"}, {&F::vLiq, "vLiq"}};
    using D = TDupCollectionItem;
    static constexpr Campo<D> kDup[] = {
        {&D::nDup, "nDup"}, {&D::dVenc, "dVenc", T::tcDat}, {&D::vDup, "vDup"}};
    // The invoice and its instalments follow different rules: without fat the earlier invoice data
    // stays, while the instalments below are replaced whenever cobr is present.
    if (const No* f = Filho(no, "fat"))
        LerCampos(f, cobr.fat(), kFat);
    cobr.dup().Clear();
    LerItens(no, "dup", cobr.dup(), kDup);
}

// ---- normal content ----

void TCTeXmlReader::Ler_infCTeNorm(const No* no) {
    if (!no)
        return;
    TInfCTeNorm& n = cte_->infCTeNorm();
    // Overwritten with an empty text when the element is absent, since infCTeNorm itself is
    // present.
    n.refCTeCanc = Str(no, "refCTeCanc");
    if (const No* s = Filho(no, "infServico")) {
        n.infServico().xDescServ = Str(s, "xDescServ");
        // The quantity sits one level deeper, in infQ. Only the first infQ is taken, and without
        // one qCarga keeps its value.
        if (const No* q = Filho(s, "infQ"))
            n.infServico().qCarga = Dec(q, "qCarga");
    }
    using R = TinfDocRefCollectionItem;
    static constexpr Campo<R> kDocRef[] = {{&R::nDoc, "nDoc"},         {&R::serie, "serie"},
                                           {&R::subserie, "subserie"}, {&R::dEmi, "dEmi", T::tcDat},
                                           {&R::vDoc, "vDoc"},         {&R::chBPe, "chBPe"}};
    // Part of the contrast with seg and infGTVe below: this list is emptied, so reading the same
    // text twice still gives each document once.
    n.infDocRef().Clear();
    LerItens(no, "infDocRef", n.infDocRef(), kDocRef);
    Ler_infCarga(Filho(no, "infCarga"), n.infCarga());
    Ler_infDoc(Filho(no, "infDoc"));
    Ler_docAnt(Filho(no, "docAnt"));
    // Takes infCTeNorm itself because the seg elements repeat directly under it, with no enclosing
    // group. The same holds for veicNovos and infGTVe.
    Ler_seg(no);
    // Each modal is read independently and ignores a null node, so the modals missing from the
    // text keep what the model held.
    if (const No* m = Filho(no, "infModal")) {
        Ler_rodo(Filho(m, "rodo"), n.rodo());
        Ler_rodoOS(Filho(m, "rodoOS"));
        Ler_aereo(Filho(m, "aereo"), n.aereo());
        Ler_aquav(Filho(m, "aquav"), n.aquav());
        Ler_ferrov(Filho(m, "ferrov"));
        Ler_duto(Filho(m, "duto"));
        Ler_multimodal(Filho(m, "multimodal"));
    }
    Ler_veicNovos(no);
    Ler_cobr(Filho(no, "cobr"), n.cobr());
    Ler_infGTVe(no);
    Ler_infCteSub(Filho(no, "infCteSub"), n.infCteSub());
    if (const No* g = Filho(no, "infGlobalizado"))
        n.infGlobalizado().xObs = Str(g, "xObs");
    if (const No* v = Filho(no, "infServVinc")) {
        // Emptied only when infServVinc is present; without that group the earlier keys stay.
        n.infServVinc().infCTeMultimodal().Clear();
        for (const No* m : Filhos(v, "infCTeMultimodal"))
            n.infServVinc().infCTeMultimodal().New().chCTeMultimodal = Str(m, "chCTeMultimodal");
    }
}

void TCTeXmlReader::Ler_infCarga(const No* no, TInfCarga& carga) {
    if (!no)
        return;
    static constexpr Campo<TInfCarga> kCampos[] = {{&TInfCarga::vCarga, "vCarga"},
                                                   {&TInfCarga::proPred, "proPred"},
                                                   {&TInfCarga::xOutCat, "xOutCat"},
                                                   {&TInfCarga::vCargaAverb, "vCargaAverb"}};
    LerCampos(no, carga, kCampos);
    // A present infCarga replaces all the quantities, even when it has no infQ at all.
    carga.infQ().Clear();
    for (const No* q : Filhos(no, "infQ")) {
        TInfQCollectionItem& item = carga.infQ().New();
        // cUnid is the position in the unit list ("01" is the second unit).
        const int posicao = NumStr(q, "cUnid");
        // The cast is made only for 0 up to uMMBTU, so "01" gives 1 and becomes uKG. A number
        // outside that range goes to StrToUnidMed as text, which keeps an out-of-range value from
        // being cast. Text that is no number, such as "KG", has already raised in NumStr.
        if (posicao < 0 || posicao > static_cast<int>(dfe::TUnidMed::uMMBTU))
            item.cUnid = dfe::StrToUnidMed(Str(q, "cUnid"));
        else
            item.cUnid = static_cast<dfe::TUnidMed>(posicao);
        item.tpMed = Str(q, "tpMed");
        item.qCarga = Dec(q, "qCarga");
    }
}

void TCTeXmlReader::Ler_infUnidCarga(const No* no, TinfUnidCargaCollection& cargas) {
    // Appends without emptying. Its callers in Ler_Unidades pass lists of items just created,
    // which start empty, and a caller with an older list would have to clear it first.
    for (const No* c : Filhos(no, "infUnidCarga")) {
        TinfUnidCargaCollectionItem& item = cargas.New();
        item.tpUnidCarga = dfe::StrToUnidCarga(Str(c, "tpUnidCarga"));
        item.idUnidCarga = Str(c, "idUnidCarga");
        item.qtdRat = Dbl(c, "qtdRat");
        for (const No* l : Filhos(c, "lacUnidCarga"))
            item.lacUnidCarga().New().nLacre = Str(l, "nLacre");
    }
}

void TCTeXmlReader::Ler_Unidades(const No* no, TinfUnidTranspCollection& transportes,
                                 TinfUnidCargaCollection& cargas) {
    for (const No* t : Filhos(no, "infUnidTransp")) {
        TinfUnidTranspCollectionItem& item = transportes.New();
        item.tpUnidTransp = dfe::StrToUnidTransp(Str(t, "tpUnidTransp"));
        item.idUnidTransp = Str(t, "idUnidTransp");
        item.qtdRat = Dbl(t, "qtdRat");
        for (const No* l : Filhos(t, "lacUnidTransp"))
            item.lacUnidTransp().New().nLacre = Str(l, "nLacre");
        // These are the cargo units nested in this transport unit, kept in its own list.
        Ler_infUnidCarga(t, item.infUnidCarga());
    }
    // The units directly under the document go to the document's list. Only children are matched,
    // so a unit nested in infUnidTransp is not counted here again.
    Ler_infUnidCarga(no, cargas);
}

void TCTeXmlReader::Ler_infDoc(const No* no) {
    if (!no)
        return;
    TInfDoc& d = cte_->infCTeNorm().infDoc();
    // From here on a present infDoc replaces all four lists, and an empty infDoc element leaves
    // them all empty. Each list is cleared just before it is read, so an error in one leaves the
    // later lists with their old items.
    d.infNF().Clear();
    using F = TInfNFCollectionItem;
    // Split from kNF because mod is read between the two tables. If mod is invalid, for example
    // 55, the item stays in the list with nRoma and nPed filled and nothing after them.
    static constexpr Campo<F> kNFAntes[] = {{&F::nRoma, "nRoma"}, {&F::nPed, "nPed"}};
    static constexpr Campo<F> kNF[] = {{&F::serie, "serie"},
                                       {&F::nDoc, "nDoc"},
                                       {&F::dEmi, "dEmi", T::tcDat},
                                       {&F::vBC, "vBC"},
                                       {&F::vICMS, "vICMS"},
                                       {&F::vBCST, "vBCST"},
                                       {&F::vST, "vST"},
                                       {&F::vProd, "vProd"},
                                       {&F::vNF, "vNF"},
                                       {&F::nCFOP, "nCFOP"},
                                       {&F::nPeso, "nPeso"},
                                       {&F::PIN, "PIN"},
                                       {&F::dPrev, "dPrev", T::tcDat}};
    for (const No* f : Filhos(no, "infNF")) {
        TInfNFCollectionItem& item = d.infNF().New();
        LerCampos(f, item, kNFAntes);
        item.modelo = StrToModeloNF(Str(f, "mod"));
        LerCampos(f, item, kNF);
        Ler_Unidades(f, item.infUnidTransp(), item.infUnidCarga());
    }
    Ler_infNFe(no, d.infNFe());
    using O = TInfOutrosCollectionItem;
    static constexpr Campo<O> kOutros[] = {{&O::descOutros, "descOutros"},
                                           {&O::nDoc, "nDoc"},
                                           {&O::dEmi, "dEmi", T::tcDat},
                                           {&O::vDocFisc, "vDocFisc"},
                                           {&O::dPrev, "dPrev", T::tcDat}};
    d.infOutros().Clear();
    for (const No* o : Filhos(no, "infOutros")) {
        TInfOutrosCollectionItem& item = d.infOutros().New();
        // Goes through CodigoOuPrimeiro, the lookup with a fallback, whereas the mod of an infNF
        // is converted strictly and raises.
        item.tpDoc = CodigoOuPrimeiro(StrToTipoDocumento, Str(o, "tpDoc"));
        LerCampos(o, item, kOutros);
        Ler_Unidades(o, item.infUnidTransp(), item.infUnidCarga());
    }
    d.infDCe().Clear();
    for (const No* c : Filhos(no, "infDCe"))
        d.infDCe().New().chave = Str(c, "chave");
}

void TCTeXmlReader::Ler_infNFe(const No* pai, TInfNFeCollection& lista) {
    lista.Clear();
    for (const No* n : Filhos(pai, "infNFe")) {
        TInfNFeCollectionItem& item = lista.New();
        item.chave = Str(n, "chave");
        // Two tags can carry the key, and chave wins. With chave A and chNFe B the result is A;
        // chNFe is used only where chave is absent or empty.
        if (item.chave.isEmpty())
            item.chave = Str(n, "chNFe");
        item.PIN = Str(n, "PIN");
        item.dPrev = Data(n, "dPrev");
        Ler_Unidades(n, item.infUnidTransp(), item.infUnidCarga());
    }
}

void TCTeXmlReader::Ler_docAnt(const No* no) {
    if (!no)
        return;
    TEmiDocAntCollection& emissores = cte_->infCTeNorm().docAnt().emiDocAnt();
    // Clearing the issuers drops everything nested in them, so the inner lists below always belong
    // to new items and need no clearing.
    emissores.Clear();
    for (const No* e : Filhos(no, "emiDocAnt")) {
        TEmiDocAntCollectionItem& emi = emissores.New();
        emi.CNPJCPF = Parte(e);
        using M = TEmiDocAntCollectionItem;
        static constexpr Campo<M> kEmi[] = {{&M::IE, "IE"}, {&M::UF, "UF"}, {&M::xNome, "xNome"}};
        LerCampos(e, emi, kEmi);
        for (const No* i : Filhos(e, "idDocAnt")) {
            // Paper and electronic documents of one idDocAnt share this item, each kind in its own
            // list, so both may be filled at once.
            TIdDocAntCollectionItem& id = emi.idDocAnt().New();
            using P = TIdDocAntPapCollectionItem;
            static constexpr Campo<P> kPap[] = {{&P::serie, "serie"},
                                                {&P::subser, "subser"},
                                                {&P::nDoc, "nDoc"},
                                                {&P::dEmi, "dEmi", T::tcDat}};
            for (const No* p : Filhos(i, "idDocAntPap")) {
                TIdDocAntPapCollectionItem& pap = id.idDocAntPap().New();
                pap.tpDoc = CodigoOuPrimeiro(StrToTipoDocumentoAnterior, Str(p, "tpDoc"));
                LerCampos(p, pap, kPap);
            }
            for (const No* l : Filhos(i, "idDocAntEle"))
                id.idDocAntEle().New().chCTe = Str(l, "chCTe");
        }
    }
}

void TCTeXmlReader::Ler_seg(const No* norm) {
    // The list is not emptied, so insurances add to those already in the model, and reading one
    // text twice gives each of them twice. Start from a new model where that is not wanted.
    for (const No* s : Filhos(norm, "seg")) {
        TSegCollectionItem& item = cte_->infCTeNorm().seg().New();
        item.respSeg = CodigoOuPrimeiro(StrToRspSeg, Str(s, "respSeg"));
        using I = TSegCollectionItem;
        static constexpr Campo<I> kCampos[] = {
            {&I::xSeg, "xSeg"}, {&I::nApol, "nApol"}, {&I::nAver, "nAver"}, {&I::vCarga, "vCarga"}};
        LerCampos(s, item, kCampos);
    }
}

void TCTeXmlReader::Ler_veicNovos(const No* norm) {
    using I = TVeicNovosCollectionItem;
    static constexpr Campo<I> kCampos[] = {{&I::chassi, "chassi"}, {&I::cCor, "cCor"},
                                           {&I::xCor, "xCor"},     {&I::cMod, "cMod"},
                                           {&I::vUnit, "vUnit"},   {&I::vFrete, "vFrete"}};
    TVeicNovosCollection& lista = cte_->infCTeNorm().veicNovos();
    // Emptied whenever infCTeNorm is read, even if it has no veicNovos element.
    lista.Clear();
    LerItens(norm, "veicNovos", lista, kCampos);
}

void TCTeXmlReader::Ler_infGTVe(const No* norm) {
    // Appends like Ler_seg. The components go into the item just created, so a second reading
    // repeats the GTV-e but leaves one set of components in each.
    for (const No* g : Filhos(norm, "infGTVe")) {
        TinfGTVeCollectionItem& item = cte_->infCTeNorm().infGTVe().New();
        item.chCTe = Str(g, "chCTe");
        for (const No* c : Filhos(g, "Comp")) {
            TinfGTVeCompCollectionItem& comp = item.Comp().New();
            comp.tpComp = CodigoOuPrimeiro(StrTotpComp, Str(c, "tpComp"));
            comp.vComp = Dec(c, "vComp");
            comp.xComp = Str(c, "xComp");
        }
    }
}

void TCTeXmlReader::Ler_infCteSub(const No* no, TInfCteSub& sub) {
    if (!no)
        return;
    // The tag here is chCte and not the chCTe used by the other groups; XML names are
    // case-sensitive, so the spelling matters.
    sub.chCte = Str(no, "chCte");
    sub.refCteAnu = Str(no, "refCteAnu");
    const QString altera = Str(no, "indAlteraToma");
    // Converted only when there is text, so that an absent indicator keeps the value in the model
    // instead of being converted from an empty string.
    if (!altera.isEmpty())
        sub.indAlteraToma = dfe::StrToIndicador(altera);
    if (const No* t = Filho(no, "tomaICMS")) {
        sub.tomaICMS().refNFe = Str(t, "refNFe");
        sub.tomaICMS().refCte = Str(t, "refCte");
        if (const No* r = Filho(t, "refNF")) {
            TRefNF& ref = sub.tomaICMS().refNF();
            ref.CNPJCPF = Parte(r);
            // The member modelo is filled from the tag mod, the one entry whose two names differ.
            static constexpr Campo<TRefNF> kCampos[] = {
                {&TRefNF::modelo, "mod"},        {&TRefNF::serie, "serie"},
                {&TRefNF::subserie, "subserie"}, {&TRefNF::nro, "nro"},
                {&TRefNF::valor, "valor"},       {&TRefNF::dEmi, "dEmi", T::tcDat}};
            LerCampos(r, ref, kCampos);
        }
    }
    // This refCteAnu is stored apart from the one read directly under infCteSub above, so neither
    // overwrites the other.
    if (const No* t = Filho(no, "tomaNaoICMS"))
        sub.tomaNaoICMS().refCteAnu = Str(t, "refCteAnu");
}

// Up to layout 3.00 a CT-e complements one document; from 4.00 on, a list of them.
void TCTeXmlReader::Ler_infCteComp(const No* inf) {
    // The version must already be in the model, as it picks the member to fill. With 3.00 the
    // first infCteComp goes to infCteComp and the list is left alone; with 4.00 every one goes to
    // infCteComp10.
    if (cte_->infCTe().versao <= 3) {
        if (const No* c = Filho(inf, "infCteComp"))
            cte_->infCteComp().chave = Str(c, "chCTe");
        return;
    }
    TInfCteCompCollection& lista = cte_->infCteComp10();
    // Emptied even when the document complements nothing, so keys from an earlier reading do not
    // survive.
    lista.Clear();
    for (const No* c : Filhos(inf, "infCteComp"))
        lista.New().chCTe = Str(c, "chCTe");
}

}  // namespace transport::cte
