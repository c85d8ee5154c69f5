// The CT-e reader's values, taxes and billing, and the normal content with the documents it
// carries and refers to.

#include "dfe/base/core/dfe_exception.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"

namespace transport::cte {

// ---- values, taxes and billing ----

void TCTeXmlReader::Ler_vPrest(const No* no) {
    if (!no)
        return;
    TVPrest& v = cte_->vPrest();
    v.vTPrest = Dec(no, "vTPrest");
    v.vTPrestLiq = Dec(no, "vTPrestLiq");
    v.vRec = Dec(no, "vRec");
    Ler_Comp(Filhos(no, "Comp"), v.Comp());
}

void TCTeXmlReader::Ler_Comp(const dfe::TFxXmlNodeArray& nos, TCompCollection& lista) {
    lista.Clear();
    for (const No* c : nos) {
        TCompCollectionItem& item = lista.New();
        item.xNome = Str(c, "xNome");
        item.vComp = Dec(c, "vComp");
    }
}

void TCTeXmlReader::Ler_imp(const No* no) {
    if (!no)
        return;
    TImp& imp = cte_->imp();
    imp.vTotTrib = Dec(no, "vTotTrib");
    imp.infAdFisco = Str(no, "infAdFisco");
    Ler_ICMS(Filho(no, "ICMS"));
    Ler_ICMSUFFim(Filho(no, "ICMSUFFim"));
    Ler_infTribFed(Filho(no, "infTribFed"));
    Ler_IBSCBS(FilhoExato(no, "IBSCBS"), imp.IBSCBS());
    imp.vTotDFe = Dbl(no, "vTotDFe");
}

// Each present situation fills its own object; the last one present decides SituTrib, which
// is set before the group's values so that it stands when one of them fails.
void TCTeXmlReader::Ler_ICMS(const No* no) {
    if (!no)
        return;
    using C = dfe::TCSTIcms;
    TICMS& icms = cte_->imp().ICMS();
    const auto cst = [&](const No* g) { return dfe::StrToCSTIcms(Str(g, "CST")); };
    if (const No* g = Filho(no, "ICMS00")) {
        icms.SituTrib = C::cst00;
        TCST00& s = icms.ICMS00();
        s.CST = cst(g);
        s.vBC = Dec(g, "vBC");
        s.pICMS = Dec(g, "pICMS");
        s.vICMS = Dec(g, "vICMS");
    }
    if (const No* g = Filho(no, "ICMS20")) {
        icms.SituTrib = C::cst20;
        TCST20& s = icms.ICMS20();
        s.CST = cst(g);
        s.pRedBC = Dec(g, "pRedBC");
        s.vBC = Dec(g, "vBC");
        s.pICMS = Dec(g, "pICMS");
        s.vICMS = Dec(g, "vICMS");
    }
    if (const No* g = Filho(no, "ICMS45")) {
        const C lido = cst(g);
        icms.ICMS45().CST = lido;
        if (lido == C::cst40 || lido == C::cst41 || lido == C::cst51)
            icms.SituTrib = lido;
    }
    if (const No* g = Filho(no, "ICMS60")) {
        icms.SituTrib = C::cst60;
        TCST60& s = icms.ICMS60();
        s.CST = cst(g);
        s.vBCSTRet = Dec(g, "vBCSTRet");
        s.vICMSSTRet = Dec(g, "vICMSSTRet");
        s.pICMSSTRet = Dec(g, "pICMSSTRet");
        s.vCred = Dec(g, "vCred");
    }
    if (const No* g = Filho(no, "ICMS90")) {
        icms.SituTrib = C::cst90;
        TCST90& s = icms.ICMS90();
        s.CST = cst(g);
        s.pRedBC = Dec(g, "pRedBC");
        s.vBC = Dec(g, "vBC");
        s.pICMS = Dec(g, "pICMS");
        s.vICMS = Dec(g, "vICMS");
        s.vCred = Dec(g, "vCred");
    }
    if (const No* g = Filho(no, "ICMSOutraUF")) {
        icms.SituTrib = C::cstICMSOutraUF;
        TICMSOutraUF& s = icms.ICMSOutraUF();
        s.CST = cst(g);
        s.pRedBCOutraUF = Dec(g, "pRedBCOutraUF");
        s.vBCOutraUF = Dec(g, "vBCOutraUF");
        s.pICMSOutraUF = Dec(g, "pICMSOutraUF");
        s.vICMSOutraUF = Dec(g, "vICMSOutraUF");
    }
    if (const No* g = Filho(no, "ICMSSN")) {
        icms.SituTrib = C::cstICMSSN;
        icms.ICMSSN().CST = cst(g);
        icms.ICMSSN().indSN = Int(g, "indSN");
    }
    if (const No* g = Filho(no, "gICMSPrevistoPagtoAntecip")) {
        icms.SituTrib = C::cstICMSPrevisto;
        icms.gICMSPrevistoPagtoAntecip().vICMSPrevisto = Dbl(g, "vICMSPrevisto");
    }
}

void TCTeXmlReader::Ler_ICMSUFFim(const No* no) {
    if (!no)
        return;
    TICMSUFFim& u = cte_->imp().ICMSUFFim();
    u.vBCUFFim = Dec(no, "vBCUFFim");
    u.pFCPUFFim = Dec(no, "pFCPUFFim");
    u.pICMSUFFim = Dec(no, "pICMSUFFim");
    u.pICMSInter = Dec(no, "pICMSInter");
    u.pICMSInterPart = Dec(no, "pICMSInterPart");
    u.vFCPUFFim = Dec(no, "vFCPUFFim");
    u.vICMSUFFim = Dec(no, "vICMSUFFim");
    u.vICMSUFIni = Dec(no, "vICMSUFIni");
}

void TCTeXmlReader::Ler_infTribFed(const No* no) {
    if (!no)
        return;
    TinfTribFed& f = cte_->imp().infTribFed();
    f.vPIS = Dec(no, "vPIS");
    f.vCOFINS = Dec(no, "vCOFINS");
    f.vIR = Dec(no, "vIR");
    f.vINSS = Dec(no, "vINSS");
    f.vCSLL = Dec(no, "vCSLL");
}

void TCTeXmlReader::Ler_total(const No* no) {
    if (!no)
        return;
    Ttotal& t = cte_->total();
    t.vTPrest = Dec(no, "vTPrest");
    t.vTPrestLiq = Dec(no, "vTPrestLiq");
    t.vTRec = Dec(no, "vTRec");
    Ler_IBSCBSTot(Filho(no, "IBSCBSTot"), t.IBSCBSTot());
    if (cte_->ide().tpCTe == TTipoCTe::tcCTeSimp)
        cte_->imp().vTotDFe = Dbl(no, "vTotDFe");
}

void TCTeXmlReader::Ler_cobr(const No* no, TCobr& cobr) {
    if (!no)
        return;
    if (const No* f = Filho(no, "fat")) {
        cobr.fat().nFat = Str(f, "nFat");
        cobr.fat().vOrig = Dec(f, "vOrig");
        cobr.fat().vDesc = Dec(f, "vDesc");
        cobr.fat().vLiq = Dec(f, "vLiq");
    }
    cobr.dup().Clear();
    for (const No* d : Filhos(no, "dup")) {
        TDupCollectionItem& item = cobr.dup().New();
        item.nDup = Str(d, "nDup");
        item.dVenc = Data(d, "dVenc");
        item.vDup = Dec(d, "vDup");
    }
}

// ---- normal content ----

void TCTeXmlReader::Ler_infCTeNorm(const No* no) {
    if (!no)
        return;
    TInfCTeNorm& n = cte_->infCTeNorm();
    n.refCTeCanc = Str(no, "refCTeCanc");
    if (const No* s = Filho(no, "infServico")) {
        n.infServico().xDescServ = Str(s, "xDescServ");
        if (const No* q = Filho(s, "infQ"))
            n.infServico().qCarga = Dec(q, "qCarga");
    }
    n.infDocRef().Clear();
    for (const No* r : Filhos(no, "infDocRef")) {
        TinfDocRefCollectionItem& item = n.infDocRef().New();
        item.nDoc = Str(r, "nDoc");
        item.serie = Str(r, "serie");
        item.subserie = Str(r, "subserie");
        item.dEmi = Data(r, "dEmi");
        item.vDoc = Dec(r, "vDoc");
        item.chBPe = Str(r, "chBPe");
    }
    Ler_infCarga(Filho(no, "infCarga"), n.infCarga());
    Ler_infDoc(Filho(no, "infDoc"));
    Ler_docAnt(Filho(no, "docAnt"));
    Ler_seg(no);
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
        n.infServVinc().infCTeMultimodal().Clear();
        for (const No* m : Filhos(v, "infCTeMultimodal"))
            n.infServVinc().infCTeMultimodal().New().chCTeMultimodal = Str(m, "chCTeMultimodal");
    }
}

void TCTeXmlReader::Ler_infCarga(const No* no, TInfCarga& carga) {
    if (!no)
        return;
    carga.vCarga = Dec(no, "vCarga");
    carga.proPred = Str(no, "proPred");
    carga.xOutCat = Str(no, "xOutCat");
    carga.vCargaAverb = Dec(no, "vCargaAverb");
    carga.infQ().Clear();
    for (const No* q : Filhos(no, "infQ")) {
        TInfQCollectionItem& item = carga.infQ().New();
        // cUnid is the position in the unit list ("01" is the second unit).
        const int posicao = NumStr(q, "cUnid");
        if (posicao < 0 || posicao > static_cast<int>(dfe::TUnidMed::uMMBTU))
            item.cUnid = dfe::StrToUnidMed(Str(q, "cUnid"));
        else
            item.cUnid = static_cast<dfe::TUnidMed>(posicao);
        item.tpMed = Str(q, "tpMed");
        item.qCarga = Dec(q, "qCarga");
    }
}

void TCTeXmlReader::Ler_infUnidCarga(const No* no, TinfUnidCargaCollection& cargas) {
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
        Ler_infUnidCarga(t, item.infUnidCarga());
    }
    Ler_infUnidCarga(no, cargas);
}

void TCTeXmlReader::Ler_infDoc(const No* no) {
    if (!no)
        return;
    TInfDoc& d = cte_->infCTeNorm().infDoc();
    d.infNF().Clear();
    for (const No* f : Filhos(no, "infNF")) {
        TInfNFCollectionItem& item = d.infNF().New();
        item.nRoma = Str(f, "nRoma");
        item.nPed = Str(f, "nPed");
        item.modelo = StrToModeloNF(Str(f, "mod"));
        item.serie = Str(f, "serie");
        item.nDoc = Str(f, "nDoc");
        item.dEmi = Data(f, "dEmi");
        item.vBC = Dec(f, "vBC");
        item.vICMS = Dec(f, "vICMS");
        item.vBCST = Dec(f, "vBCST");
        item.vST = Dec(f, "vST");
        item.vProd = Dec(f, "vProd");
        item.vNF = Dec(f, "vNF");
        item.nCFOP = Int(f, "nCFOP");
        item.nPeso = Dec(f, "nPeso");
        item.PIN = Str(f, "PIN");
        item.dPrev = Data(f, "dPrev");
        Ler_Unidades(f, item.infUnidTransp(), item.infUnidCarga());
    }
    Ler_infNFe(no, d.infNFe());
    d.infOutros().Clear();
    for (const No* o : Filhos(no, "infOutros")) {
        TInfOutrosCollectionItem& item = d.infOutros().New();
        item.tpDoc = Lista(StrToTipoDocumento, Str(o, "tpDoc"));
        item.descOutros = Str(o, "descOutros");
        item.nDoc = Str(o, "nDoc");
        item.dEmi = Data(o, "dEmi");
        item.vDocFisc = Dec(o, "vDocFisc");
        item.dPrev = Data(o, "dPrev");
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
    emissores.Clear();
    for (const No* e : Filhos(no, "emiDocAnt")) {
        TEmiDocAntCollectionItem& emi = emissores.New();
        emi.CNPJCPF = Parte(e);
        emi.IE = Str(e, "IE");
        emi.UF = Str(e, "UF");
        emi.xNome = Str(e, "xNome");
        for (const No* i : Filhos(e, "idDocAnt")) {
            TIdDocAntCollectionItem& id = emi.idDocAnt().New();
            for (const No* p : Filhos(i, "idDocAntPap")) {
                TIdDocAntPapCollectionItem& pap = id.idDocAntPap().New();
                pap.tpDoc = Lista(StrToTipoDocumentoAnterior, Str(p, "tpDoc"));
                pap.serie = Str(p, "serie");
                pap.subser = Str(p, "subser");
                pap.nDoc = Str(p, "nDoc");
                pap.dEmi = Data(p, "dEmi");
            }
            for (const No* l : Filhos(i, "idDocAntEle"))
                id.idDocAntEle().New().chCTe = Str(l, "chCTe");
        }
    }
}

void TCTeXmlReader::Ler_seg(const No* norm) {
    for (const No* s : Filhos(norm, "seg")) {
        TSegCollectionItem& item = cte_->infCTeNorm().seg().New();
        item.respSeg = Lista(StrToRspSeg, Str(s, "respSeg"));
        item.xSeg = Str(s, "xSeg");
        item.nApol = Str(s, "nApol");
        item.nAver = Str(s, "nAver");
        item.vCarga = Dec(s, "vCarga");
    }
}

void TCTeXmlReader::Ler_veicNovos(const No* norm) {
    TVeicNovosCollection& lista = cte_->infCTeNorm().veicNovos();
    lista.Clear();
    for (const No* v : Filhos(norm, "veicNovos")) {
        TVeicNovosCollectionItem& item = lista.New();
        item.chassi = Str(v, "chassi");
        item.cCor = Str(v, "cCor");
        item.xCor = Str(v, "xCor");
        item.cMod = Str(v, "cMod");
        item.vUnit = Dec(v, "vUnit");
        item.vFrete = Dec(v, "vFrete");
    }
}

void TCTeXmlReader::Ler_infGTVe(const No* norm) {
    for (const No* g : Filhos(norm, "infGTVe")) {
        TinfGTVeCollectionItem& item = cte_->infCTeNorm().infGTVe().New();
        item.chCTe = Str(g, "chCTe");
        for (const No* c : Filhos(g, "Comp")) {
            TinfGTVeCompCollectionItem& comp = item.Comp().New();
            comp.tpComp = Lista(StrTotpComp, Str(c, "tpComp"));
            comp.vComp = Dec(c, "vComp");
            comp.xComp = Str(c, "xComp");
        }
    }
}

void TCTeXmlReader::Ler_infCteSub(const No* no, TInfCteSub& sub) {
    if (!no)
        return;
    sub.chCte = Str(no, "chCte");
    sub.refCteAnu = Str(no, "refCteAnu");
    const QString altera = Str(no, "indAlteraToma");
    if (!altera.isEmpty())
        sub.indAlteraToma = dfe::StrToIndicador(altera);
    if (const No* t = Filho(no, "tomaICMS")) {
        sub.tomaICMS().refNFe = Str(t, "refNFe");
        sub.tomaICMS().refCte = Str(t, "refCte");
        if (const No* r = Filho(t, "refNF")) {
            TRefNF& ref = sub.tomaICMS().refNF();
            ref.CNPJCPF = Parte(r);
            ref.modelo = Str(r, "mod");
            ref.serie = Int(r, "serie");
            ref.subserie = Int(r, "subserie");
            ref.nro = Int(r, "nro");
            ref.valor = Dec(r, "valor");
            ref.dEmi = Data(r, "dEmi");
        }
    }
    if (const No* t = Filho(no, "tomaNaoICMS"))
        sub.tomaNaoICMS().refCteAnu = Str(t, "refCteAnu");
}

// Up to layout 3.00 a CT-e complements one document; from 4.00 on, a list of them.
void TCTeXmlReader::Ler_infCteComp(const No* inf) {
    if (cte_->infCTe().versao <= 3) {
        if (const No* c = Filho(inf, "infCteComp"))
            cte_->infCteComp().chave = Str(c, "chCTe");
        return;
    }
    TInfCteCompCollection& lista = cte_->infCteComp10();
    lista.Clear();
    for (const No* c : Filhos(inf, "infCteComp"))
        lista.New().chCTe = Str(c, "chCTe");
}

void TCTeXmlReader::Ler_infCteAnu(const No* no) {
    if (!no)
        return;
    cte_->infCteAnu().chCTe = Str(no, "chCte");
    cte_->infCteAnu().dEmi = Data(no, "dEmi");
}

}  // namespace transport::cte
