// The items of the NF-e reader: product with its specific groups, the item taxes, the returned
// tax, the item observations and the tax-reform references.

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/xml/core/nfe_xml_reader.h"
#include "dfe/xml/core/xml_base.h"

namespace dfe::nfe {

namespace {
using T = TFxTipoCampo;

// Adapts the converters that report success through a bool reference. The flag is dropped, so the
// returned enum goes into the model even when the converter did not recognise the code; a missing
// element arrives here as an empty text. Converters that take just the text, such as StrToCSTPis,
// are called directly instead.
template <typename E>
E Lista(E (*conversao)(bool&, const QString&), const QString& codigo) {
    bool ok = false;
    return conversao(ok, codigo);
}

}  // namespace

// Appends one item to nfe_->Det and fills it in place, so a fault raised halfway leaves the partly
// read item in the list. The model and the node must not be null, and infNFe.Versao must already
// be read, because Ler_prod branches on it. posicao serves just as the fallback item number.
void TNFeXmlReader::Ler_det(const TFxXmlNode* no, int posicao) {
    TDetCollectionItem& item = nfe_->Det.New();
    // The item keeps the number it was written with: the tax-reform events refer to it.
    bool ok = false;
    // toInt fails on an empty or non-numeric text, so with posicao 3 a missing nItem gives 3,
    // while " 7 " gives 7 after trimming. A number that converts is kept as it is, even 0 or one
    // that repeats another item's.
    const int nItem = Atributo(no, QStringLiteral("nItem")).trimmed().toInt(&ok);
    item.Prod.nItem = ok ? nItem : posicao;
    item.infAdProd = Texto(no, QStringLiteral("infAdProd"));
    if (const TFxXmlNode* p = Filho(no, QStringLiteral("prod")))
        Ler_prod(p, item.Prod);
    if (const TFxXmlNode* i = Filho(no, QStringLiteral("imposto")))
        Ler_imposto(i, item);
    // The returned percentage sits directly in impostoDevol, but the returned IPI value is one
    // level deeper, inside its IPI child. That IPI is unrelated to the one under imposto, and
    // without the group both fields keep the values of the new item.
    if (const TFxXmlNode* d = Filho(no, QStringLiteral("impostoDevol"))) {
        item.pDevol = Moeda(d, QStringLiteral("pDevol"));
        if (const TFxXmlNode* ipi = Filho(d, QStringLiteral("IPI")))
            item.vIPIDevol = Moeda(ipi, QStringLiteral("vIPIDevol"));
    }
    if (const TFxXmlNode* o = Filho(no, QStringLiteral("obsItem"))) {
        // Shared by obsCont and obsFisco. It accepts null because obsItem may carry just one of
        // the two, which leaves the other destination untouched. xCampo is an attribute and is
        // assigned when present, whereas xTexto is a child element and is always assigned, empty
        // when missing.
        const auto lerObs = [this](const TFxXmlNode* obs, TobsItem& destino) {
            if (!obs)
                return;
            if (const TFxXmlAttribute* campo = obs->Attributes().Item(QStringLiteral("xCampo")))
                destino.xCampo = ObterConteudoAtributo(campo);
            destino.xTexto = Texto(obs, QStringLiteral("xTexto"));
        };
        lerObs(Filho(o, QStringLiteral("obsCont")), item.obsCont);
        lerObs(Filho(o, QStringLiteral("obsFisco")), item.obsFisco);
    }
    item.vItem = Moeda(no, QStringLiteral("vItem"));
    // The element may repeat; each occurrence is passed to the inherited list reader with the same
    // destination list of this item.
    for (const TFxXmlNode* r : no->Childrens().FindAll(QStringLiteral("DFeReferenciado")))
        Ler_DFeReferenciadoLista(r, item.DFeReferenciado);
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("gPagAntecipado"))) {
        // The list is emptied only once the group is known to exist, then gets one entry for each
        // gRefNFe, even when its refNFe is missing and reads as empty.
        item.gPagAntecipado.gRefNFe.Clear();
        for (const TFxXmlNode* r : g->Childrens().FindAll(QStringLiteral("gRefNFe")))
            item.gPagAntecipado.gRefNFe.New().refNFe = Texto(r, QStringLiteral("refNFe"));
    }
}

// Fills the product from the prod node. Single fields are assigned whether or not their element
// exists, so a missing one overwrites the field with its empty value; the nested groups veicProd,
// comb and identProd are entered just when present and otherwise leave their part of the model
// alone.
void TNFeXmlReader::Ler_prod(const TFxXmlNode* no, TProd& p) {
    // The version comes from the model, not from this node, so the header of the document has to
    // be read before its items.
    const double v = Versao();
    p.cProd = Texto(no, QStringLiteral("cProd"));
    p.cEAN = Texto(no, QStringLiteral("cEAN"));
    p.cBarra = Texto(no, QStringLiteral("cBarra"));
    p.xProd = Texto(no, QStringLiteral("xProd"));
    p.NCM = Texto(no, QStringLiteral("NCM"));
    p.CEST = Texto(no, QStringLiteral("CEST"));
    // These elements are looked at from layout 4.00 on. For a 3.10 document the test 3.1 >= 4.0
    // fails and the fields keep what the new item holds, rather than being set from an empty text.
    // CEST stays outside the test and is read for older layouts as well.
    if (v >= 4.0) {
        p.indEscala = Lista(StrToIndEscala, Texto(no, QStringLiteral("indEscala")));
        p.CNPJFab = Texto(no, QStringLiteral("CNPJFab"));
        p.cBenef = Texto(no, QStringLiteral("cBenef"));
        // One entry is appended for each gCred. Its children are searched by name under any
        // namespace prefix, unlike most fields of the product.
        for (const TFxXmlNode* g : no->Childrens().FindAll(QStringLiteral("gCred"))) {
            TCredPresumidoCollectionItem& c = p.CredPresumido.New();
            c.cCredPresumido = TextoAnyNs(g, QStringLiteral("cCredPresumido"));
            // FindAnyNs yields a node or null, and ObterConteudo turns it into a variant, so the
            // figure becomes a double here without passing through Moeda. The rate uses tcDe4 and
            // the amount below uses tcDe2.
            c.pCredPresumido =
                ObterConteudo(g->Childrens().FindAnyNs(QStringLiteral("pCredPresumido")), T::tcDe4)
                    .toDouble();
            c.vCredPresumido =
                ObterConteudo(g->Childrens().FindAnyNs(QStringLiteral("vCredPresumido")), T::tcDe2)
                    .toDouble();
        }
    }
    // This converter takes the bare text and runs for all layouts, so it also has to cope with the
    // empty text of a document that lacks the element.
    p.tpCredPresIBSZFM = StrToTpCredPresIBSZFM(Texto(no, QStringLiteral("tpCredPresIBSZFM")));
    p.EXTIPI = Texto(no, QStringLiteral("EXTIPI"));
    p.nDPI = Texto(no, QStringLiteral("nDPI"));
    // CFOP is read with the tcEsp field type, as CODIF is in Ler_comb, instead of through Texto.
    // Changing it to Texto would change how the content is treated.
    p.CFOP = ObterConteudo(Filho(no, QStringLiteral("CFOP")), T::tcEsp).toString();
    p.uCom = Texto(no, QStringLiteral("uCom"));
    p.qCom = Moeda(no, QStringLiteral("qCom"), T::tcDe4);
    // Unit prices go through Decimal, which returns a double and is asked for tcDe10, while
    // quantities and totals go through Moeda as Currency. Reading vUnCom, vUnComLiq or vUnTrib
    // with Moeda would push them through the narrower monetary type.
    p.vUnCom = Decimal(no, QStringLiteral("vUnCom"), T::tcDe10);
    // Amounts are taken as written. Nothing here checks that vProd equals qCom times vUnCom, so an
    // issuer's own rounding survives.
    p.vProd = Moeda(no, QStringLiteral("vProd"));
    p.vUnComLiq = Decimal(no, QStringLiteral("vUnComLiq"), T::tcDe10);
    p.vProdLiq = Moeda(no, QStringLiteral("vProdLiq"));
    p.cEANTrib = Texto(no, QStringLiteral("cEANTrib"));
    p.cBarraTrib = Texto(no, QStringLiteral("cBarraTrib"));
    p.uTrib = Texto(no, QStringLiteral("uTrib"));
    p.qTrib = Moeda(no, QStringLiteral("qTrib"), T::tcDe4);
    p.vUnTrib = Decimal(no, QStringLiteral("vUnTrib"), T::tcDe10);
    p.vFrete = Moeda(no, QStringLiteral("vFrete"));
    p.vSeg = Moeda(no, QStringLiteral("vSeg"));
    p.vDesc = Moeda(no, QStringLiteral("vDesc"));
    p.vOutro = Moeda(no, QStringLiteral("vOutro"));
    p.IndTot = Lista(StrToIndicadorTotal, Texto(no, QStringLiteral("indTot")));
    p.xPed = Texto(no, QStringLiteral("xPed"));
    p.nItemPed = Texto(no, QStringLiteral("nItemPed"));
    p.nRECOPI = Texto(no, QStringLiteral("nRECOPI"));
    p.nFCI = Texto(no, QStringLiteral("nFCI"));
    p.indBemMovelUsado = StrToindBemMovelUsado(Texto(no, QStringLiteral("indBemMovelUsado")));
    p.cAtivSN = StrTocAtivSN(Texto(no, QStringLiteral("cAtivSN")));
    // NVE is a repeated element holding plain text, so the text is taken from each node found;
    // Texto would look for a child of that node instead.
    for (const TFxXmlNode* n : no->Childrens().FindAll(QStringLiteral("NVE")))
        p.NVE.New().NVE = ObterConteudo(n, T::tcStr).toString();

    // Ler_DI only appends, so the list has to be emptied before the call. It receives the prod
    // node itself and finds the DI children on its own.
    p.DI.Clear();
    Ler_DI(no, p);
    p.detExport.Clear();
    for (const TFxXmlNode* d : no->Childrens().FindAll(QStringLiteral("detExport"))) {
        TdetExportCollectionItem& e = p.detExport.New();
        e.nDraw = Texto(d, QStringLiteral("nDraw"));
        // exportInd is optional inside detExport. Without it the entry is still kept with its
        // nDraw, and the indirect export fields stay as New() created them.
        if (const TFxXmlNode* ind = Filho(d, QStringLiteral("exportInd"))) {
            e.nRE = Texto(ind, QStringLiteral("nRE"));
            e.chNFe = Texto(ind, QStringLiteral("chNFe"));
            e.qExport = Moeda(ind, QStringLiteral("qExport"), T::tcDe4);
        }
    }
    p.rastro.Clear();
    // One entry for each batch. The entry is appended before its dates are read, and Data raises
    // on a text it cannot parse, so such a fault leaves a last entry with its number and quantity
    // but without the dates that follow.
    for (const TFxXmlNode* r : no->Childrens().FindAll(QStringLiteral("rastro"))) {
        TRastroCollectionItem& e = p.rastro.New();
        e.nLote = Texto(r, QStringLiteral("nLote"));
        e.qLote = Moeda(r, QStringLiteral("qLote"), T::tcDe3);
        e.dFab = Data(r, QStringLiteral("dFab"));
        e.dVal = Data(r, QStringLiteral("dVal"));
        e.cAgreg = Texto(r, QStringLiteral("cAgreg"));
    }
    if (const TFxXmlNode* veic = Filho(no, QStringLiteral("veicProd")))
        Ler_veicProd(veic, p.veicProd);
    p.med.Clear();
    // Layout 3.10 writes batch and dates inside med, while 4.00 keeps them in rastro and adds
    // cProdANVISA here. Both sets of tags are read without a version test, and the ones a layout
    // lacks come out empty or 0.
    for (const TFxXmlNode* m : no->Childrens().FindAll(QStringLiteral("med"))) {
        TMedCollectionItem& e = p.med.New();
        e.cProdANVISA = Texto(m, QStringLiteral("cProdANVISA"));
        e.xMotivoIsencao = Texto(m, QStringLiteral("xMotivoIsencao"));
        e.nLote = Texto(m, QStringLiteral("nLote"));
        e.qLote = Moeda(m, QStringLiteral("qLote"), T::tcDe3);
        e.dFab = Data(m, QStringLiteral("dFab"));
        e.dVal = Data(m, QStringLiteral("dVal"));
        e.vPMC = Moeda(m, QStringLiteral("vPMC"));
    }
    p.arma.Clear();
    for (const TFxXmlNode* a : no->Childrens().FindAll(QStringLiteral("arma"))) {
        TArmaCollectionItem& e = p.arma.New();
        // The code goes through Lista, so an unrecognised weapon type does not stop the reading of
        // the entry through its flag.
        e.tpArma = Lista(StrToTipoArma, Texto(a, QStringLiteral("tpArma")));
        e.nSerie = Texto(a, QStringLiteral("nSerie"));
        e.nCano = Texto(a, QStringLiteral("nCano"));
        e.descr = Texto(a, QStringLiteral("descr"));
    }
    if (const TFxXmlNode* c = Filho(no, QStringLiteral("comb")))
        Ler_comb(c, p.comb);
    if (const TFxXmlNode* i = Filho(no, QStringLiteral("identProd")))
        Ler_identProd(i, p.identProd);
}

// Takes the prod node, not a DI node, and appends one declaration with its additions for each DI
// child. It does not clear p.DI; Ler_prod does that before calling.
void TNFeXmlReader::Ler_DI(const TFxXmlNode* no, TProd& p) {
    for (const TFxXmlNode* d : no->Childrens().FindAll(QStringLiteral("DI"))) {
        TDICollectionItem& di = p.DI.New();
        di.nDi = Texto(d, QStringLiteral("nDI"));
        di.dDi = Data(d, QStringLiteral("dDI"));
        di.xLocDesemb = Texto(d, QStringLiteral("xLocDesemb"));
        di.UFDesemb = Texto(d, QStringLiteral("UFDesemb"));
        di.dDesemb = Data(d, QStringLiteral("dDesemb"));
        // The detour through Inteiro normalises the code before it is looked up: "01" becomes 1
        // and then "1". A missing element becomes 0, so the converter receives "0" and not an
        // empty text. tpIntermedio below follows the same path.
        di.tpViaTransp =
            Lista(StrToTipoViaTransp, QString::number(Inteiro(d, QStringLiteral("tpViaTransp"))));
        di.vAFRMM = Moeda(d, QStringLiteral("vAFRMM"));
        di.tpIntermedio =
            Lista(StrToTipoIntermedio, QString::number(Inteiro(d, QStringLiteral("tpIntermedio"))));
        // CNPJCPF receives the whole DI node rather than a tag, since the identification is not
        // tied to a single element name.
        di.CNPJ = CNPJCPF(d);
        di.UFTerceiro = Texto(d, QStringLiteral("UFTerceiro"));
        di.cExportador = Texto(d, QStringLiteral("cExportador"));
        di.adi.Clear();
        for (const TFxXmlNode* a : d->Childrens().FindAll(QStringLiteral("adi"))) {
            TAdiCollectionItem& e = di.adi.New();
            e.nAdicao = Inteiro(a, QStringLiteral("nAdicao"));
            // The element is called nSeqAdic although the field is nSeqAdi. The tag must keep the
            // layout's spelling or the sequence would read as 0.
            e.nSeqAdi = Inteiro(a, QStringLiteral("nSeqAdic"));
            e.cFabricante = Texto(a, QStringLiteral("cFabricante"));
            e.vDescDI = Moeda(a, QStringLiteral("vDescDI"));
            e.nDraw = Texto(a, QStringLiteral("nDraw"));
        }
    }
}

// Descriptive figures such as pot, cilin and the weights stay as text, so leading zeros and the
// written format survive, while years and table codes become integers and read as 0 when missing.
// Some tags differ from their fields in case, as tpOp and tpOP or cilin and Cilin do; the tag has
// to follow the XML.
void TNFeXmlReader::Ler_veicProd(const TFxXmlNode* no, TveicProd& v) {
    v.tpOP = Lista(StrToTipoOperacao, Texto(no, QStringLiteral("tpOp")));
    v.chassi = Texto(no, QStringLiteral("chassi"));
    v.cCor = Texto(no, QStringLiteral("cCor"));
    v.xCor = Texto(no, QStringLiteral("xCor"));
    v.pot = Texto(no, QStringLiteral("pot"));
    v.Cilin = Texto(no, QStringLiteral("cilin"));
    v.pesoL = Texto(no, QStringLiteral("pesoL"));
    v.pesoB = Texto(no, QStringLiteral("pesoB"));
    v.nSerie = Texto(no, QStringLiteral("nSerie"));
    v.tpComb = Texto(no, QStringLiteral("tpComb"));
    v.nMotor = Texto(no, QStringLiteral("nMotor"));
    v.CMT = Texto(no, QStringLiteral("CMT"));
    v.dist = Texto(no, QStringLiteral("dist"));
    v.anoMod = Inteiro(no, QStringLiteral("anoMod"));
    v.anoFab = Inteiro(no, QStringLiteral("anoFab"));
    v.tpPint = Texto(no, QStringLiteral("tpPint"));
    v.tpVeic = Inteiro(no, QStringLiteral("tpVeic"));
    v.espVeic = Inteiro(no, QStringLiteral("espVeic"));
    v.VIN = Texto(no, QStringLiteral("VIN"));
    v.condVeic = Lista(StrToCondicaoVeiculo, Texto(no, QStringLiteral("condVeic")));
    v.cMod = Texto(no, QStringLiteral("cMod"));
    v.cCorDENATRAN = Texto(no, QStringLiteral("cCorDENATRAN"));
    v.lota = Inteiro(no, QStringLiteral("lota"));
    v.tpRest = Inteiro(no, QStringLiteral("tpRest"));
}

// Reads the fuel group with its optional subgroups. For the blend percentage, the choice between
// the two tags rests on presence and not on value: a pMixGN of 0 wins even if a non-zero qMixGN is
// also there.
void TNFeXmlReader::Ler_comb(const TFxXmlNode* no, TComb& c) {
    c.cProdANP = Inteiro(no, QStringLiteral("cProdANP"));
    // The writer names the blend pMixGN (the 3.10 layout's name); qMixGN is accepted as well.
    c.pMixGN = Filho(no, QStringLiteral("pMixGN")) ? Moeda(no, QStringLiteral("pMixGN"), T::tcDe4)
                                                   : Moeda(no, QStringLiteral("qMixGN"), T::tcDe4);
    c.descANP = Texto(no, QStringLiteral("descANP"));
    c.pGLP = Moeda(no, QStringLiteral("pGLP"), T::tcDe4);
    c.pGNn = Moeda(no, QStringLiteral("pGNn"), T::tcDe4);
    c.pGNi = Moeda(no, QStringLiteral("pGNi"), T::tcDe4);
    c.vPart = Moeda(no, QStringLiteral("vPart"));
    c.CODIF = ObterConteudo(Filho(no, QStringLiteral("CODIF")), T::tcEsp).toString();
    c.qTemp = Moeda(no, QStringLiteral("qTemp"), T::tcDe4);
    c.UFcons = Texto(no, QStringLiteral("UFCons"));
    // This value may be replaced: when an ICMSCons group exists, the block at the end of the
    // method assigns the same field again from the group's own tag, with an empty text if the
    // group lacks it. Moving this line below that block would reverse which one prevails.
    c.ICMSCons.UFcons = Texto(no, QStringLiteral("UFcons"));
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("CIDE"))) {
        c.CIDE.qBCProd = Moeda(g, QStringLiteral("qBCProd"), T::tcDe4);
        c.CIDE.vAliqProd = Moeda(g, QStringLiteral("vAliqProd"), T::tcDe4);
        c.CIDE.vCIDE = Moeda(g, QStringLiteral("vCIDE"));
    }
    // The pump readings use tcDe3, while the nozzle, pump and tank numbers are integers, so one
    // that is missing cannot be told from a written 0.
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("encerrante"))) {
        c.encerrante.nBico = Inteiro(g, QStringLiteral("nBico"));
        c.encerrante.nBomba = Inteiro(g, QStringLiteral("nBomba"));
        c.encerrante.nTanque = Inteiro(g, QStringLiteral("nTanque"));
        c.encerrante.vEncIni = Moeda(g, QStringLiteral("vEncIni"), T::tcDe3);
        c.encerrante.vEncFin = Moeda(g, QStringLiteral("vEncFin"), T::tcDe3);
    }
    c.pBio = Moeda(no, QStringLiteral("pBio"), T::tcDe4);
    // origComb may repeat, one entry for each origin of the fuel. The shares in pOrig are stored
    // as written; their sum is not checked.
    for (const TFxXmlNode* o : no->Childrens().FindAll(QStringLiteral("origComb"))) {
        TorigCombCollectionItem& e = c.origComb.New();
        e.indImport = Lista(StrToindImport, Texto(o, QStringLiteral("indImport")));
        e.cUFOrig = Inteiro(o, QStringLiteral("cUFOrig"));
        e.pOrig = Moeda(o, QStringLiteral("pOrig"), T::tcDe4);
    }
    // The next three groups hold fuel-specific ICMS amounts kept inside comb. They are separate
    // from the item's ICMS, which Ler_ICMS fills from imposto.
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("ICMSComb"))) {
        c.ICMS.vBCICMS = Moeda(g, QStringLiteral("vBCICMS"));
        c.ICMS.vICMS = Moeda(g, QStringLiteral("vICMS"));
        c.ICMS.vBCICMSST = Moeda(g, QStringLiteral("vBCICMSST"));
        c.ICMS.vICMSST = Moeda(g, QStringLiteral("vICMSST"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("ICMSInter"))) {
        c.ICMSInter.vBCICMSSTDest = Moeda(g, QStringLiteral("vBCICMSSTDest"));
        c.ICMSInter.vICMSSTDest = Moeda(g, QStringLiteral("vICMSSTDest"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("ICMSCons"))) {
        c.ICMSCons.vBCICMSSTCons = Moeda(g, QStringLiteral("vBCICMSSTCons"));
        c.ICMSCons.vICMSSTCons = Moeda(g, QStringLiteral("vICMSSTCons"));
        c.ICMSCons.UFcons = Texto(g, QStringLiteral("UFCons"));
    }
}

void TNFeXmlReader::Ler_identProd(const TFxXmlNode* no, TidentProd& i) {
    i.tpIdentProd = StrTotpIdentProd(Texto(no, QStringLiteral("tpIdentProd")));
    i.cIdentProdLista.Clear();
    // cIdentProd is a repeated plain text element, accepted under any prefix. Its text comes from
    // the node itself, and the list was emptied just above so that it mirrors the XML.
    for (const TFxXmlNode* c : no->Childrens().FindAllAnyNs(QStringLiteral("cIdentProd")))
        i.cIdentProdLista.New().cIdentProd = ObterConteudo(c, T::tcStr).toString();
    i.indAutomotor = StrToIndicadorEx(Texto(no, QStringLiteral("indAutomotor")));
}

// ---- taxes ----

void TNFeXmlReader::Ler_imposto(const TFxXmlNode* no, TDetCollectionItem& item) {
    // All tax groups are siblings under imposto and are looked up independently, so their order in
    // the XML does not matter. A group that is absent leaves its part of the model as the new item
    // had it.
    TImposto& imp = item.Imposto;
    imp.vTotTrib = Moeda(no, QStringLiteral("vTotTrib"));
    if (const TFxXmlNode* icms = Filho(no, QStringLiteral("ICMS")))
        Ler_ICMS(icms, imp.ICMS);
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("ICMSUFDest"))) {
        TICMSUFDest& d = imp.ICMSUFDest;
        d.vBCUFDest = Moeda(g, QStringLiteral("vBCUFDest"));
        d.vBCFCPUFDest = Moeda(g, QStringLiteral("vBCFCPUFDest"));
        d.pFCPUFDest = Moeda(g, QStringLiteral("pFCPUFDest"), T::tcDe4);
        d.pICMSUFDest = Moeda(g, QStringLiteral("pICMSUFDest"), T::tcDe4);
        // This rate takes Moeda's default type, tcDe2, unlike the other rates of the group. The
        // layout admits just 4.00, 7.00 and 12.00 for it, so two decimals are enough.
        d.pICMSInter = Moeda(g, QStringLiteral("pICMSInter"));
        d.pICMSInterPart = Moeda(g, QStringLiteral("pICMSInterPart"), T::tcDe4);
        d.vFCPUFDest = Moeda(g, QStringLiteral("vFCPUFDest"));
        d.vICMSUFDest = Moeda(g, QStringLiteral("vICMSUFDest"));
        d.vICMSUFRemet = Moeda(g, QStringLiteral("vICMSUFRemet"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("IPI")))
        Ler_IPI(g, imp.IPI);
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("II"))) {
        imp.II.vBc = Moeda(g, QStringLiteral("vBC"));
        imp.II.vDespAdu = Moeda(g, QStringLiteral("vDespAdu"));
        imp.II.vII = Moeda(g, QStringLiteral("vII"));
        imp.II.vIOF = Moeda(g, QStringLiteral("vIOF"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("PIS")))
        Ler_PIS(g, imp.PIS);
    // The tax may be given as a percentage of vBC or as an amount per unit on qBCProd. Both pairs
    // are read without choosing between them, and the pair the issuer did not use comes out as 0.
    // COFINSST below works alike.
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("PISST"))) {
        imp.PISST.vBc = Moeda(g, QStringLiteral("vBC"));
        imp.PISST.pPis = Moeda(g, QStringLiteral("pPIS"), T::tcDe4);
        imp.PISST.qBCProd = Moeda(g, QStringLiteral("qBCProd"), T::tcDe4);
        imp.PISST.vAliqProd = Moeda(g, QStringLiteral("vAliqProd"), T::tcDe4);
        imp.PISST.vPIS = Moeda(g, QStringLiteral("vPIS"));
        imp.PISST.indSomaPISST = Lista(StrToIndSomaPISST, Texto(g, QStringLiteral("indSomaPISST")));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("COFINS")))
        Ler_COFINS(g, imp.COFINS);
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("COFINSST"))) {
        imp.COFINSST.vBC = Moeda(g, QStringLiteral("vBC"));
        imp.COFINSST.pCOFINS = Moeda(g, QStringLiteral("pCOFINS"), T::tcDe4);
        imp.COFINSST.qBCProd = Moeda(g, QStringLiteral("qBCProd"), T::tcDe4);
        imp.COFINSST.vAliqProd = Moeda(g, QStringLiteral("vAliqProd"), T::tcDe4);
        imp.COFINSST.vCOFINS = Moeda(g, QStringLiteral("vCOFINS"));
        imp.COFINSST.indSomaCOFINSST =
            Lista(StrToIndSomaCOFINSST, Texto(g, QStringLiteral("indSomaCOFINSST")));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("ISSQN")))
        Ler_ISSQN(g, imp.ISSQN);
    // Unlike the groups above, these two are called without a presence test. The inherited readers
    // therefore receive null when the item has no IS or IBSCBS, and a replacement for either must
    // accept that.
    Ler_ISel(Filho(no, QStringLiteral("IS")), imp.ISel);
    Ler_IBSCBS(Filho(no, QStringLiteral("IBSCBS")), imp.IBSCBS);
}

// The ICMS node wraps one group whose name depends on the tax situation. Instead of one reader for
// each group, a single pass reads the union of their tags, and those foreign to the group come out
// as 0 or empty. Afterwards the group's name may refine the CST. A new tag therefore needs one
// line here, not one in each group.
void TNFeXmlReader::Ler_ICMS(const TFxXmlNode* no, TICMS& icms) {
    // A group whose name is not listed is skipped, so a new layout group must be added here. Were
    // several groups present, the one later in this list would overwrite all the fields of the
    // earlier one, since each pass assigns the same members.
    static const char* const kGrupos[] = {"ICMS00",    "ICMS02",
                                          "ICMS10",    "ICMS15",
                                          "ICMS20",    "ICMS30",
                                          "ICMS40",    "ICMS51",
                                          "ICMS53",    "ICMS60",
                                          "ICMS61",    "ICMS70",
                                          "ICMS90",    "ICMSSN101",
                                          "ICMSSN102", "ICMSSN201",
                                          "ICMSSN202", "ICMSSN500",
                                          "ICMSSN900", "ICMSPart",
                                          "ICMSST",    "ICMSPrevistoPagtoAntecip"};
    for (const char* nome : kGrupos) {
        const TFxXmlNode* g = Filho(no, QString::fromLatin1(nome));
        if (!g)
            continue;
        // Short forms bound to the current group g. Rates and quantities pass tcDe4 explicitly,
        // and amounts rely on the default tcDe2.
        const auto m = [&](const char* tag, T tipo = T::tcDe2) {
            return Moeda(g, QString::fromLatin1(tag), tipo);
        };
        const auto t = [&](const char* tag) { return Texto(g, QString::fromLatin1(tag)); };
        icms.orig = StrToOrigemMercadoria(t("orig"));
        // Both codes are read for each group although a group carries just one of them. ICMSSN102
        // has a CSOSN and no CST, so CST gets the value of the empty text; for ICMS00 it is the
        // other way round. Consumers have to know the regime before trusting either.
        icms.CST = StrToCSTIcms(t("CST"));
        icms.CSOSN = StrToCSOSNIcms(t("CSOSN"));
        icms.modBC = Lista(StrToDeterminacaoBaseIcms, t("modBC"));
        icms.pRedBC = m("pRedBC", T::tcDe4);
        icms.vBC = m("vBC");
        icms.pICMS = m("pICMS", T::tcDe4);
        icms.vICMSOp = m("vICMSOp");
        icms.pDif = m("pDif", T::tcDe4);
        icms.vICMSDif = m("vICMSDif");
        icms.vICMS = m("vICMS");
        icms.vBCFCP = m("vBCFCP");
        icms.pFCP = m("pFCP", T::tcDe4);
        icms.vFCP = m("vFCP");
        icms.modBCST = Lista(StrToDeterminacaoBaseIcmsST, t("modBCST"));
        icms.pMVAST = m("pMVAST", T::tcDe4);
        icms.pRedBCST = m("pRedBCST", T::tcDe4);
        icms.vBCST = m("vBCST");
        icms.pICMSST = m("pICMSST", T::tcDe4);
        icms.vICMSST = m("vICMSST");
        icms.vBCFCPST = m("vBCFCPST");
        icms.pFCPST = m("pFCPST", T::tcDe4);
        icms.vFCPST = m("vFCPST");
        icms.UFST = t("UFST");
        icms.pBCOp = m("pBCOp", T::tcDe4);
        icms.vBCSTRet = m("vBCSTRet");
        icms.vICMSSTRet = m("vICMSSTRet");
        icms.vICMSDeson = m("vICMSDeson");
        icms.vBCFCPSTRet = m("vBCFCPSTRet");
        icms.pFCPSTRet = m("pFCPSTRet", T::tcDe4);
        icms.vFCPSTRet = m("vFCPSTRet");
        icms.pST = m("pST", T::tcDe4);
        icms.motDesICMS = Lista(StrToMotivoDesoneracaoICMS, t("motDesICMS"));
        icms.pCredSN = m("pCredSN", T::tcDe4);
        icms.vCredICMSSN = m("vCredICMSSN");
        icms.vBCSTDest = m("vBCSTDest");
        icms.vICMSSTDest = m("vICMSSTDest");
        icms.pRedBCEfet = m("pRedBCEfet", T::tcDe4);
        icms.vBCEfet = m("vBCEfet");
        icms.pICMSEfet = m("pICMSEfet", T::tcDe4);
        icms.vICMSEfet = m("vICMSEfet");
        icms.vICMSSubstituto = m("vICMSSubstituto");
        icms.vICMSSTDeson = m("vICMSSTDeson");
        // The relief reason for the substitution tax uses the same code table as motDesICMS, hence
        // the same converter.
        icms.motDesICMSST = Lista(StrToMotivoDesoneracaoICMS, t("motDesICMSST"));
        icms.pFCPDif = m("pFCPDif", T::tcDe4);
        icms.vFCPDif = m("vFCPDif");
        icms.vFCPEfet = m("vFCPEfet");
        icms.adRemICMS = m("adRemICMS", T::tcDe4);
        icms.vICMSMono = m("vICMSMono");
        icms.adRemICMSReten = m("adRemICMSReten", T::tcDe4);
        icms.vICMSMonoReten = m("vICMSMonoReten");
        icms.vICMSMonoDif = m("vICMSMonoDif");
        icms.adRemICMSRet = m("adRemICMSRet", T::tcDe4);
        icms.vICMSMonoRet = m("vICMSMonoRet");
        icms.qBCMono = m("qBCMono", T::tcDe4);
        icms.qBCMonoReten = m("qBCMonoReten", T::tcDe4);
        // The reason is meaningful just with a reduction, so its code is converted only when the
        // percentage is non-zero. With pRedAdRem missing or 0, motRedAdRem keeps its previous
        // value, and the percentage must be read first.
        icms.pRedAdRem = m("pRedAdRem");
        if (icms.pRedAdRem != Currency())
            icms.motRedAdRem = Lista(StrTomotRedAdRem, t("motRedAdRem"));
        icms.qBCMonoRet = m("qBCMonoRet", T::tcDe4);
        icms.vICMSMonoOp = m("vICMSMonoOp");
        icms.qBCMonoDif = m("qBCMonoDif", T::tcDe4);
        icms.adRemICMSDif = m("adRemICMSDif", T::tcDe4);
        // Three outcomes are kept apart: "1" is yes, "0" is no, and a missing element or other
        // text is tieNenhum. Folding the last into no would lose the difference between an answer
        // of 0 and no answer. The comparison is exact, so "01" also gives tieNenhum.
        const QString deduz = t("indDeduzDeson");
        icms.indDeduzDeson = deduz == QLatin1String("1")   ? TIndicadorEx::tieSim
                             : deduz == QLatin1String("0") ? TIndicadorEx::tieNao
                                                           : TIndicadorEx::tieNenhum;
        icms.cBenefRBC = t("cBenefRBC");
        icms.vICMSPrevisto = m("vICMSPrevisto");
    }
    // The group's name refines the situation read from its CST.
    const auto tem = [&](const char* nome) {
        return no->Childrens().FindAnyNs(QString::fromLatin1(nome)) != nullptr;
    };
    // This must follow the loop, which assigns CST from the XML. ICMSPart shares codes 10 and 90
    // with the ordinary groups, so the group's name is what separates them: CST 10 in ICMSPart
    // becomes cstPart10, in ICMS10 it stays cst10. Other codes are left unchanged.
    if (tem("ICMSPart")) {
        if (icms.CST == TCSTIcms::cst10)
            icms.CST = TCSTIcms::cstPart10;
        else if (icms.CST == TCSTIcms::cst90)
            icms.CST = TCSTIcms::cstPart90;
    } else if (tem("ICMSPrevistoPagtoAntecip")) {
        // Here the group alone decides: the value is set whatever the loop read from the CST tag.
        icms.CST = TCSTIcms::cstICMSPrevisto;
    } else if (tem("ICMSST")) {
        // ICMSST reuses codes 41 and 60 of ICMS40 and ICMS60, so 60 becomes cstRep60 here but
        // stays cst60 in an ICMS60 group.
        if (icms.CST == TCSTIcms::cst41)
            icms.CST = TCSTIcms::cstRep41;
        else if (icms.CST == TCSTIcms::cst60)
            icms.CST = TCSTIcms::cstRep60;
    }
}

void TNFeXmlReader::Ler_IPI(const TFxXmlNode* no, TIPI& ipi) {
    ipi.clEnq = Texto(no, QStringLiteral("clEnq"));
    ipi.CNPJProd = Texto(no, QStringLiteral("CNPJProd"));
    ipi.cSelo = Texto(no, QStringLiteral("cSelo"));
    ipi.qSelo = Inteiro(no, QStringLiteral("qSelo"));
    ipi.cEnq = Texto(no, QStringLiteral("cEnq"));
    ipi.CST = nfe_->Ide.tpNF == TTipoNFe::tnEntrada ? TCstIpi::ipi53 : TCstIpi::ipi03;
    // IPITrib carries the taxed form, by percentage or by unit, and IPINT just a code. Either one
    // replaces the CST assigned before, even when its own CST is missing and the empty text is
    // converted. IPINT is read last and prevails if both are present.
    if (const TFxXmlNode* t = Filho(no, QStringLiteral("IPITrib"))) {
        ipi.CST = Lista(StrToCstIpi, Texto(t, QStringLiteral("CST")));
        ipi.vBC = Moeda(t, QStringLiteral("vBC"));
        ipi.qUnid = Moeda(t, QStringLiteral("qUnid"), T::tcDe4);
        ipi.vUnid = Moeda(t, QStringLiteral("vUnid"), T::tcDe4);
        ipi.pIPI = Moeda(t, QStringLiteral("pIPI"), T::tcDe4);
        ipi.vIPI = Moeda(t, QStringLiteral("vIPI"));
    }
    if (const TFxXmlNode* nt = Filho(no, QStringLiteral("IPINT")))
        ipi.CST = Lista(StrToCstIpi, Texto(nt, QStringLiteral("CST")));
}

// The layout offers four alternative groups: PISAliq by percentage, PISQtde by unit, PISNT with
// just the code, and PISOutr with either form. The tests are independent, so a later group would
// overwrite an earlier one. vPIS is stored as written: a vBC of 1000.00 at 1.65 is not recomputed
// to 16.50.
void TNFeXmlReader::Ler_PIS(const TFxXmlNode* no, TPIS& pis) {
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("PISAliq"))) {
        pis.CST = StrToCSTPis(Texto(g, QStringLiteral("CST")));
        pis.vBC = Moeda(g, QStringLiteral("vBC"));
        pis.pPIS = Moeda(g, QStringLiteral("pPIS"), T::tcDe4);
        pis.vPIS = Moeda(g, QStringLiteral("vPIS"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("PISQtde"))) {
        pis.CST = StrToCSTPis(Texto(g, QStringLiteral("CST")));
        pis.qBCProd = Moeda(g, QStringLiteral("qBCProd"), T::tcDe4);
        pis.vAliqProd = Moeda(g, QStringLiteral("vAliqProd"), T::tcDe4);
        pis.vPIS = Moeda(g, QStringLiteral("vPIS"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("PISNT")))
        pis.CST = StrToCSTPis(Texto(g, QStringLiteral("CST")));
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("PISOutr"))) {
        pis.CST = StrToCSTPis(Texto(g, QStringLiteral("CST")));
        pis.vBC = Moeda(g, QStringLiteral("vBC"));
        pis.pPIS = Moeda(g, QStringLiteral("pPIS"), T::tcDe4);
        pis.qBCProd = Moeda(g, QStringLiteral("qBCProd"), T::tcDe4);
        pis.vAliqProd = Moeda(g, QStringLiteral("vAliqProd"), T::tcDe4);
        pis.vPIS = Moeda(g, QStringLiteral("vPIS"));
    }
}

// Mirrors Ler_PIS group by group with the COFINS tags and its own code table, so a layout change
// to one usually concerns the other.
void TNFeXmlReader::Ler_COFINS(const TFxXmlNode* no, TCOFINS& cofins) {
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("COFINSAliq"))) {
        cofins.CST = StrToCSTCofins(Texto(g, QStringLiteral("CST")));
        cofins.vBC = Moeda(g, QStringLiteral("vBC"));
        cofins.pCOFINS = Moeda(g, QStringLiteral("pCOFINS"), T::tcDe4);
        cofins.vCOFINS = Moeda(g, QStringLiteral("vCOFINS"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("COFINSQtde"))) {
        cofins.CST = StrToCSTCofins(Texto(g, QStringLiteral("CST")));
        cofins.qBCProd = Moeda(g, QStringLiteral("qBCProd"), T::tcDe4);
        cofins.vAliqProd = Moeda(g, QStringLiteral("vAliqProd"), T::tcDe4);
        cofins.vCOFINS = Moeda(g, QStringLiteral("vCOFINS"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("COFINSNT")))
        cofins.CST = StrToCSTCofins(Texto(g, QStringLiteral("CST")));
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("COFINSOutr"))) {
        cofins.CST = StrToCSTCofins(Texto(g, QStringLiteral("CST")));
        cofins.vBC = Moeda(g, QStringLiteral("vBC"));
        cofins.pCOFINS = Moeda(g, QStringLiteral("pCOFINS"), T::tcDe4);
        cofins.qBCProd = Moeda(g, QStringLiteral("qBCProd"), T::tcDe4);
        cofins.vAliqProd = Moeda(g, QStringLiteral("vAliqProd"), T::tcDe4);
        cofins.vCOFINS = Moeda(g, QStringLiteral("vCOFINS"));
    }
}

// Reads the service tax without testing the version: cSitTrib belongs to layout 2.00 and indISS to
// the later ones, so the one a document lacks is converted from an empty text through Lista.
void TNFeXmlReader::Ler_ISSQN(const TFxXmlNode* no, TISSQN& s) {
    s.vBC = Moeda(no, QStringLiteral("vBC"));
    s.vAliq = Moeda(no, QStringLiteral("vAliq"), T::tcDe4);
    s.vISSQN = Moeda(no, QStringLiteral("vISSQN"));
    // Municipality and country codes are integers here, so a missing cMunFG, cMun or cPais reads
    // as 0.
    s.cMunFG = Inteiro(no, QStringLiteral("cMunFG"));
    s.cListServ = Texto(no, QStringLiteral("cListServ"));
    s.cSitTrib = Lista(StrToISSQNcSitTrib, Texto(no, QStringLiteral("cSitTrib")));
    s.vDeducao = Moeda(no, QStringLiteral("vDeducao"));
    s.vOutro = Moeda(no, QStringLiteral("vOutro"));
    s.vDescIncond = Moeda(no, QStringLiteral("vDescIncond"));
    s.vDescCond = Moeda(no, QStringLiteral("vDescCond"));
    s.vISSRet = Moeda(no, QStringLiteral("vISSRet"));
    s.indISS = Lista(StrToindISS, Texto(no, QStringLiteral("indISS")));
    s.cServico = Texto(no, QStringLiteral("cServico"));
    s.cMun = Inteiro(no, QStringLiteral("cMun"));
    s.cPais = Inteiro(no, QStringLiteral("cPais"));
    s.nProcesso = Texto(no, QStringLiteral("nProcesso"));
    // The 2.00 layout has no incentive indicator: the item keeps its value. A present code
    // outside the table still raises.
    if (Filho(no, QStringLiteral("indIncentivo")))
        s.indIncentivo = StrToindIncentivo(Texto(no, QStringLiteral("indIncentivo")));
}

}  // namespace dfe::nfe
