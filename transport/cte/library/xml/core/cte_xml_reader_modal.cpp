// The CT-e reader's modal groups, the items and modal of the simplified CT-e and the details of
// the GTV-e.

#include "dfe/base/core/dfe_exception.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"

namespace transport::cte {

void TCTeXmlReader::Ler_rodo(const No* no, TRodo& rodo) {
    if (!no)
        return;
    rodo.RNTRC = Str(no, "RNTRC");
    rodo.dPrev = Data(no, "dPrev");
    rodo.lota = Lista(StrToLotacao, Str(no, "lota"));
    rodo.CIOT = Str(no, "CIOT");
    rodo.occ().Clear();
    for (const No* o : Filhos(no, "occ")) {
        TOccCollectionItem& item = rodo.occ().New();
        item.serie = Str(o, "serie");
        item.nOcc = Int(o, "nOcc");
        item.dEmi = Data(o, "dEmi");
        if (const No* e = Filho(o, "emiOcc")) {
            item.emiOcc().CNPJ = Str(e, "CNPJ");
            item.emiOcc().cInt = Str(e, "cInt");
            item.emiOcc().IE = Str(e, "IE");
            item.emiOcc().UF = Str(e, "UF");
            item.emiOcc().fone = Str(e, "fone");
        }
    }
    rodo.valePed().Clear();
    for (const No* v : Filhos(no, "valePed")) {
        TValePedCollectionItem& item = rodo.valePed().New();
        item.CNPJForn = Str(v, "CNPJForn");
        item.nCompra = Str(v, "nCompra");
        item.CNPJPg = Str(v, "CNPJPg");
        item.vValePed = Dec(v, "vValePed");
    }
    rodo.veic().Clear();
    for (const No* v : Filhos(no, "veic")) {
        TVeicCollectionItem& item = rodo.veic().New();
        item.cInt = QString::number(Int(v, "cInt"));
        item.RENAVAM = Str(v, "RENAVAM");
        item.placa = Str(v, "placa");
        item.tara = Int(v, "tara");
        item.capKG = Int(v, "capKG");
        item.capM3 = Int(v, "capM3");
        item.tpProp = Lista(StrToTipoPropriedade, Str(v, "tpProp"));
        item.tpVeic = Lista(StrToTipoVeiculo, Str(v, "tpVeic"));
        item.tpRod = dfe::StrToTipoRodado(Str(v, "tpRod"));
        item.tpCar = dfe::StrToTipoCarroceria(Str(v, "tpCar"));
        item.UF = Str(v, "UF");
        if (const No* p = Filho(v, "prop")) {
            TProp& prop = item.Prop();
            prop.CNPJCPF = Parte(p);
            prop.RNTRC = Str(p, "RNTRC");
            prop.xNome = Str(p, "xNome");
            prop.IE = Str(p, "IE");
            prop.UF = Str(p, "UF");
            prop.tpProp = dfe::StrTotpProp(Str(p, "tpProp"));
        }
    }
    rodo.lacRodo().Clear();
    for (const No* l : Filhos(no, "lacRodo"))
        rodo.lacRodo().New().nLacre = Str(l, "nLacre");
    rodo.moto().Clear();
    for (const No* m : Filhos(no, "moto")) {
        TMotoCollectionItem& item = rodo.moto().New();
        item.xNome = Str(m, "xNome");
        item.CPF = Str(m, "CPF");
    }
}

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
        if (const No* p = Filho(v, "prop")) {
            TPropOS& prop = r.veic().prop();
            prop.CNPJCPF = Parte(p);
            prop.TAF = Str(p, "TAF");
            prop.NroRegEstadual = Str(p, "NroRegEstadual");
            prop.xNome = Str(p, "xNome");
            prop.IE = Str(p, "IE");
            prop.UF = Str(p, "UF");
            prop.tpProp = dfe::StrTotpProp(Str(p, "tpProp"));
        }
    }
    if (const No* f = Filho(no, "infFretamento")) {
        r.infFretamento().tpFretamento = Lista(StrTotpFretamento, Str(f, "tpFretamento"));
        r.infFretamento().dhViagem = DataHora(f, "dhViagem");
    }
}

void TCTeXmlReader::Ler_aereo(const No* no, TAereo& aereo) {
    if (!no)
        return;
    aereo.nMinu = Int(no, "nMinu");
    aereo.nOCA = Str(no, "nOCA");
    aereo.dPrevAereo = Data(no, "dPrevAereo");
    aereo.xLAgEmi = Str(no, "xLAgEmi");
    aereo.IdT = Str(no, "IdT");
    if (const No* t = Filho(no, "tarifa")) {
        aereo.tarifa().CL = Str(t, "CL");
        aereo.tarifa().cTar = Str(t, "cTar");
        aereo.tarifa().vTar = Dec(t, "vTar");
    }
    if (const No* n = Filho(no, "natCarga")) {
        TNatCarga& c = aereo.natCarga();
        c.xDime = Str(n, "xDime");
        c.cIMP = Str(n, "cIMP");
        c.cinfManu().Clear();
        for (const No* m : n->Childrens().FindAll(QStringLiteral("cInfManu")))
            c.cinfManu().New().nInfManu =
                Lista(StrTopInfManu, ObterConteudo(m, dfe::TFxTipoCampo::tcStr).toString());
    }
    aereo.peri().Clear();
    for (const No* p : Filhos(no, "peri")) {
        TPeriCollectionItem& item = aereo.peri().New();
        item.nONU = Str(p, "nONU");
        item.qTotEmb = Str(p, "qTotEmb");
        if (const No* t = Filho(p, "infTotAP")) {
            item.qTotProd = Str(t, "qTotProd");
            item.uniAP = Lista(StrTopUniMed, Str(t, "uniAP"));
        }
    }
}

void TCTeXmlReader::Ler_aquav(const No* no, TAquav& aquav) {
    if (!no)
        return;
    aquav.vPrest = Dec(no, "vPrest");
    aquav.vAFRMM = Dec(no, "vAFRMM");
    aquav.nBooking = Str(no, "nBooking");
    aquav.nCtrl = Str(no, "nCtrl");
    aquav.xNavio = Str(no, "xNavio");
    aquav.nViag = Str(no, "nViag");
    aquav.direc = Lista(StrToDirecao, Str(no, "direc"));
    aquav.prtEmb = Str(no, "prtEmb");
    aquav.prtTrans = Str(no, "prtTrans");
    aquav.prtDest = Str(no, "prtDest");
    const QString tpNav = Str(no, "tpNav");
    if (!tpNav.isEmpty())
        aquav.tpNav = dfe::StrToTipoNavegacao(tpNav);
    aquav.irin = Str(no, "irin");
    aquav.balsa().Clear();
    for (const No* b : Filhos(no, "balsa"))
        aquav.balsa().New().xBalsa = Str(b, "xBalsa");
    aquav.detCont().Clear();
    for (const No* c : Filhos(no, "detCont")) {
        TdetContCollectionItem& cont = aquav.detCont().New();
        cont.nCont = Str(c, "nCont");
        cont.Lacre().Clear();
        for (const No* l : Filhos(c, "lacre"))
            cont.Lacre().New().nLacre = Str(l, "nLacre");
        if (const No* d = Filho(c, "infDoc")) {
            for (const No* f : Filhos(d, "infNF")) {
                TInfNFAquavCollectionItem& item = cont.infDoc().infNF().New();
                item.serie = Str(f, "serie");
                item.nDoc = Str(f, "nDoc");
                item.unidRat = Dbl(f, "unidRat");
            }
            for (const No* f : Filhos(d, "infNFe")) {
                TInfNFeAquavCollectionItem& item = cont.infDoc().infNFe().New();
                item.chave = Str(f, "chave");
                item.unidRat = Dbl(f, "unidRat");
            }
        }
    }
}

void TCTeXmlReader::Ler_ferrov(const No* no) {
    if (!no)
        return;
    TFerrov& f = cte_->infCTeNorm().ferrov();
    f.tpTraf = Lista(StrToTipoTrafego, Str(no, "tpTraf"));
    f.fluxo = Str(no, "fluxo");
    f.idTrem = Str(no, "idTrem");
    f.vFrete = Dec(no, "vFrete");
    const No* t = Filho(no, "trafMut");
    if (!t)
        return;
    f.trafMut().respFat = Lista(StrToTrafegoMutuo, Str(t, "respFat"));
    f.trafMut().ferrEmi = Lista(StrToTrafegoMutuo, Str(t, "ferrEmi"));
    f.trafMut().vFrete = Dec(t, "vFrete");
    f.trafMut().chCTeFerroOrigem = Str(t, "chCTeFerroOrigem");
    f.ferroEnv().Clear();
    for (const No* e : Filhos(t, "ferroEnv")) {
        TFerroEnvCollectionItem& item = f.ferroEnv().New();
        item.CNPJ = Str(e, "CNPJ");
        item.cInt = Str(e, "cInt");
        item.IE = Str(e, "IE");
        item.xNome = Str(e, "xNome");
        if (const No* d = Filho(e, "enderFerro")) {
            TEnderFerro& end = item.enderFerro();
            end.xLgr = Str(d, "xLgr");
            end.nro = Str(d, "nro");
            end.xCpl = Str(d, "xCpl");
            end.xBairro = Str(d, "xBairro");
            end.cMun = Int(d, "cMun");
            end.xMun = Str(d, "xMun");
            end.CEP = Int(d, "CEP");
            end.UF = Str(d, "UF");
        }
    }
}

void TCTeXmlReader::Ler_duto(const No* no) {
    if (!no)
        return;
    TDuto& d = cte_->infCTeNorm().duto();
    d.vTar = Dec(no, "vTar");
    d.dIni = Data(no, "dIni");
    d.dFim = Data(no, "dFim");
    d.dRefPgto = Data(no, "dRefPgto");
    d.classDuto = StrToclassDuto(Str(no, "classDuto"));
    d.tpContratacao = StrTotpContratacao(Str(no, "tpContratacao"));
    d.codPontoEntrada = Str(no, "codPontoEntrada");
    d.codPontoSaida = Str(no, "codPontoSaida");
    d.nContrato = Str(no, "nContrato");
}

void TCTeXmlReader::Ler_multimodal(const No* no) {
    if (!no)
        return;
    TMultimodal& m = cte_->infCTeNorm().multimodal();
    m.COTM = Str(no, "COTM");
    m.indNegociavel = Lista(StrToindNegociavel, Str(no, "indNegociavel"));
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
    lista.Clear();
    for (const No* d : Filhos(inf, "det")) {
        TdetCollectionItem& item = lista.New();
        item.cMunIni = Int(d, "cMunIni");
        item.xMunIni = Str(d, "xMunIni");
        item.cMunFim = Int(d, "cMunFim");
        item.xMunFim = Str(d, "xMunFim");
        item.vPrest = Dec(d, "vPrest");
        item.vPrestLiq = Dec(d, "vPrestLiq");
        item.vRec = Dec(d, "vRec");
        Ler_Comp(Filhos(d, "Comp"), item.Comp());
        Ler_IBSCBS(Filho(d, "IBSCBS"), item.IBSCBS());
        Ler_infNFe(d, item.infNFe());
        Ler_infDocAnt(d, item.infdocAnt());
    }
}

void TCTeXmlReader::Ler_infDocAnt(const No* pai, TinfDocAntCollection& lista) {
    lista.Clear();
    for (const No* a : Filhos(pai, "infDocAnt")) {
        TinfDocAntCollectionItem& item = lista.New();
        item.chCTe = Str(a, "chCTe");
        item.tpPrest = Lista(StrTotpPrest, Str(a, "tpPrest"));
        item.infNFeTranspParcial().Clear();
        for (const No* p : Filhos(a, "infNFeTranspParcial"))
            item.infNFeTranspParcial().New().chNFe = Str(p, "chNFe");
    }
}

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
    for (const No* e : Filhos(no, "infEspecie")) {
        TinfEspecieCollectionItem& item = d.infEspecie().New();
        item.tpEspecie = Lista(StrToEspecie, Str(e, "tpEspecie"));
        item.vEspecie = Dbl(e, "vEspecie");
        item.tpNumerario = Lista(StrTotpNumerario, Str(e, "tpNumerario"));
        item.xMoedaEstr = Str(e, "xMoedaEstr");
    }
    d.infVeiculo().Clear();
    for (const No* v : Filhos(no, "infVeiculo")) {
        TinfVeiculoCollectionItem& item = d.infVeiculo().New();
        item.placa = Str(v, "placa");
        item.UF = Str(v, "UF");
        item.RNTRC = Str(v, "RNTRC");
    }
}

}  // namespace transport::cte
