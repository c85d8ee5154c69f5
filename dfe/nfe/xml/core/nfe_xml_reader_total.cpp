// The groups of the NF-e reader after the items: totals, transport, billing and payment, the
// intermediary, additional information, export, purchase, sugar cane and the technical contact.

#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/xml/core/nfe_xml_reader.h"
#include "dfe/xml/core/xml_base.h"
#include "platform/fxutil/conversao.h"
#include "platform/fxutil/texto.h"

namespace dfe::nfe {

namespace {
using T = TFxTipoCampo;

// Adapts the enum converters that report success through a bool. The flag is dropped here, so an
// empty or unknown code does not stop the reading at this point: the field simply takes whatever
// the converter returned. Converters that take only the text are called directly instead.
template <typename E>
E Lista(E (*conversao)(bool&, const QString&), const QString& codigo) {
    bool ok = false;
    return conversao(ok, codigo);
}

}  // namespace

// Fills nfe_->Total from the total element. Nothing is reset first: a null node, or a subgroup
// that is not in the XML, leaves the matching part of the model as it was, so start from a fresh
// model when old values must not survive.
void TNFeXmlReader::Ler_total(const TFxXmlNode* no) {
    if (!no)
        return;
    TTotal& t = nfe_->Total;
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("ICMSTot"))) {
        TICMSTot& i = t.ICMSTot;
        // The lambda binds the ICMSTot node, so each line below names just its tag. Tags are plain
        // ASCII, which is why fromLatin1 is enough.
        const auto m = [&](const char* tag) { return Moeda(g, QString::fromLatin1(tag)); };
        i.vBC = m("vBC");
        i.vICMS = m("vICMS");
        i.vICMSDeson = m("vICMSDeson");
        i.vFCPUFDest = m("vFCPUFDest");
        i.vICMSUFDest = m("vICMSUFDest");
        i.vICMSUFRemet = m("vICMSUFRemet");
        i.vFCP = m("vFCP");
        i.vBCST = m("vBCST");
        i.vST = m("vST");
        i.vFCPST = m("vFCPST");
        i.vFCPSTRet = m("vFCPSTRet");
        i.qBCMono = m("qBCMono");
        i.vICMSMono = m("vICMSMono");
        i.qBCMonoReten = m("qBCMonoReten");
        i.vICMSMonoReten = m("vICMSMonoReten");
        i.qBCMonoRet = m("qBCMonoRet");
        i.vICMSMonoRet = m("vICMSMonoRet");
        i.vProd = m("vProd");
        i.vFrete = m("vFrete");
        i.vSeg = m("vSeg");
        i.vDesc = m("vDesc");
        i.vII = m("vII");
        i.vIPI = m("vIPI");
        i.vIPIDevol = m("vIPIDevol");
        i.vPIS = m("vPIS");
        i.vCOFINS = m("vCOFINS");
        i.vOutro = m("vOutro");
        i.vNF = m("vNF");
        i.vTotTrib = m("vTotTrib");
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("ISSQNtot"))) {
        TISSQNtot& s = t.ISSQNtot;
        s.vServ = Moeda(g, QStringLiteral("vServ"));
        s.vBC = Moeda(g, QStringLiteral("vBC"));
        s.vISS = Moeda(g, QStringLiteral("vISS"));
        s.vPIS = Moeda(g, QStringLiteral("vPIS"));
        s.vCOFINS = Moeda(g, QStringLiteral("vCOFINS"));
        // These fields are read from layout 3.0 upwards. With Versao() at 2.0 the block is skipped
        // and they keep their former values; at 3.1 or 4.0 it runs.
        if (Versao() >= 3.0) {
            s.dCompet = Data(g, QStringLiteral("dCompet"));
            s.vDeducao = Moeda(g, QStringLiteral("vDeducao"));
            s.vOutro = Moeda(g, QStringLiteral("vOutro"));
            s.vDescIncond = Moeda(g, QStringLiteral("vDescIncond"));
            s.vDescCond = Moeda(g, QStringLiteral("vDescCond"));
            s.vISSRet = Moeda(g, QStringLiteral("vISSRet"));
            QString regime = Texto(g, QStringLiteral("cRegTrib"));
            // An absent cRegTrib is normal, since the writer leaves the tag out for RTISSNenhum.
            // The converter has no success flag to test, so the empty text is turned into code 0
            // before the call.
            if (regime.isEmpty())
                regime = QStringLiteral("0");
            s.cRegTrib = StrToRegTribISSQN(regime);
        }
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("retTrib"))) {
        TretTrib& r = t.retTrib;
        r.vRetPIS = Moeda(g, QStringLiteral("vRetPIS"));
        r.vRetCOFINS = Moeda(g, QStringLiteral("vRetCOFINS"));
        r.vRetCSLL = Moeda(g, QStringLiteral("vRetCSLL"));
        r.vBCIRRF = Moeda(g, QStringLiteral("vBCIRRF"));
        r.vIRRF = Moeda(g, QStringLiteral("vIRRF"));
        r.vBCRetPrev = Moeda(g, QStringLiteral("vBCRetPrev"));
        r.vRetPrev = Moeda(g, QStringLiteral("vRetPrev"));
    }
    // Filho may find nothing, and its result is handed on untested here, so both readers have to
    // accept a null node.
    Ler_ISTot(Filho(no, QStringLiteral("ISTot")), t.ISTot);
    Ler_IBSCBSTot(Filho(no, QStringLiteral("IBSCBSTot")), t.IBSCBSTot);
    // These two are direct children of total, not of ICMSTot, hence the lookup on no. They go
    // through Decimal rather than Moeda, matching the writer, which passes them to AddNode without
    // the Dec conversion it applies to Currency values.
    t.vProdLiqTot = Decimal(no, QStringLiteral("vProdLiqTot"));
    t.vNFTot = Decimal(no, QStringLiteral("vNFTot"));
}

// Single groups (transporta, retTransp, veicTransp) are overwritten only when present, while the
// Reboque and Vol lists are rebuilt on each call that gets a node.
void TNFeXmlReader::Ler_transp(const TFxXmlNode* no) {
    if (!no)
        return;
    TTransp& t = nfe_->Transp;
    t.modFrete = Lista(StrToModalidadeFrete, Texto(no, QStringLiteral("modFrete")));
    t.vagao = Texto(no, QStringLiteral("vagao"));
    t.balsa = Texto(no, QStringLiteral("balsa"));
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("transporta"))) {
        t.Transporta.CNPJCPF = CNPJCPF(g);
        // Entities left in the extracted name are decoded, so a text still holding &amp; is stored
        // with a plain &. No other field in this method gets this step.
        t.Transporta.xNome =
            platform::fxutil::DecodificarEntidadesHtml(Texto(g, QStringLiteral("xNome")));
        t.Transporta.IE = Texto(g, QStringLiteral("IE"));
        t.Transporta.xEnder = Texto(g, QStringLiteral("xEnder"));
        t.Transporta.xMun = Texto(g, QStringLiteral("xMun"));
        t.Transporta.UF = Texto(g, QStringLiteral("UF"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("retTransp"))) {
        t.retTransp.vServ = Moeda(g, QStringLiteral("vServ"));
        t.retTransp.vBCRet = Moeda(g, QStringLiteral("vBCRet"));
        // The rate asks for tcDe4 explicitly, while the amounts around it rely on the default type
        // of Moeda.
        t.retTransp.pICMSRet = Moeda(g, QStringLiteral("pICMSRet"), T::tcDe4);
        t.retTransp.vICMSRet = Moeda(g, QStringLiteral("vICMSRet"));
        t.retTransp.CFOP = ObterConteudo(Filho(g, QStringLiteral("CFOP")), T::tcEsp).toString();
        t.retTransp.cMunFG = Inteiro(g, QStringLiteral("cMunFG"));
    }
    if (const TFxXmlNode* g = Filho(no, QStringLiteral("veicTransp"))) {
        t.veicTransp.placa = Texto(g, QStringLiteral("placa"));
        t.veicTransp.UF = Texto(g, QStringLiteral("UF"));
        t.veicTransp.RNTC = Texto(g, QStringLiteral("RNTC"));
    }
    // Cleared outside any test, so a second read into the same model does not append to the first,
    // and a document without reboque ends with an empty list.
    t.Reboque.Clear();
    for (const TFxXmlNode* g : no->Childrens().FindAll(QStringLiteral("reboque"))) {
        TReboqueCollectionItem& r = t.Reboque.New();
        r.placa = Texto(g, QStringLiteral("placa"));
        r.UF = Texto(g, QStringLiteral("UF"));
        r.RNTC = Texto(g, QStringLiteral("RNTC"));
    }
    t.Vol.Clear();
    // One item per vol element, in the order FindAll yields them. The reference from New() is used
    // only within its own pass, so the loop does not rely on it staying valid once the list grows.
    for (const TFxXmlNode* g : no->Childrens().FindAll(QStringLiteral("vol"))) {
        TVolCollectionItem& v = t.Vol.New();
        v.qVol = Inteiro(g, QStringLiteral("qVol"));
        v.esp = Texto(g, QStringLiteral("esp"));
        v.marca = Texto(g, QStringLiteral("marca"));
        v.nVol = Texto(g, QStringLiteral("nVol"));
        v.pesoL = Moeda(g, QStringLiteral("pesoL"), T::tcDe3);
        v.pesoB = Moeda(g, QStringLiteral("pesoB"), T::tcDe3);
        v.Lacres.Clear();
        // The search starts at g, the current vol, and not at no, which keeps the seals attached
        // to their own volume. Two lacres elements under one vol give that item two entries.
        for (const TFxXmlNode* l : g->Childrens().FindAll(QStringLiteral("lacres")))
            v.Lacres.New().nLacre = Texto(l, QStringLiteral("nLacre"));
    }
}

// Takes the parent of cobr and pag rather than one group, because the shape of the payment data
// depends on the version and pag may occur several times. The parent must not be null: it is
// dereferenced at once.
void TNFeXmlReader::Ler_cobrEPagamento(const TFxXmlNode* inf) {
    if (const TFxXmlNode* cobr = inf->Childrens().FindAnyNs(QStringLiteral("cobr"))) {
        if (const TFxXmlNode* fat = cobr->Childrens().FindAnyNs(QStringLiteral("fat"))) {
            nfe_->Cobr.Fat.nFat = Texto(fat, QStringLiteral("nFat"));
            nfe_->Cobr.Fat.vOrig = Moeda(fat, QStringLiteral("vOrig"));
            nfe_->Cobr.Fat.vDesc = Moeda(fat, QStringLiteral("vDesc"));
            nfe_->Cobr.Fat.vLiq = Moeda(fat, QStringLiteral("vLiq"));
        }
        // The clearing belongs to the cobr branch: without a cobr element the list of instalments
        // is left untouched.
        nfe_->Cobr.Dup.Clear();
        for (const TFxXmlNode* d : cobr->Childrens().FindAll(QStringLiteral("dup"))) {
            TDupCollectionItem& dup = nfe_->Cobr.Dup.New();
            dup.nDup = Texto(d, QStringLiteral("nDup"));
            dup.dVenc = Data(d, QStringLiteral("dVenc"));
            dup.vDup = Moeda(d, QStringLiteral("vDup"));
        }
    }
    const double v = Versao();
    if (v >= 4.0) {
        // From 4.0 on, a single pag element wraps the change (vTroco) and one detPag per payment,
        // so a pag with two detPag gives two items. Clearing comes before the lookup, so a missing
        // pag leaves no payments behind.
        nfe_->pag.Clear();
        if (const TFxXmlNode* pag = inf->Childrens().FindAnyNs(QStringLiteral("pag"))) {
            nfe_->pag.vTroco = Moeda(pag, QStringLiteral("vTroco"));
            for (const TFxXmlNode* d : pag->Childrens().FindAllAnyNs(QStringLiteral("detPag")))
                Ler_detPag(d);
        }
    } else if (v >= 3.0) {
        // In the 3.x layouts each pag element is itself one payment, so two pag elements give two
        // items and there is no vTroco to read. Below 3.0 neither branch runs and nfe_->pag stays
        // as it was.
        nfe_->pag.Clear();
        for (const TFxXmlNode* d : inf->Childrens().FindAllAnyNs(QStringLiteral("pag")))
            Ler_detPag(d);
    }
}

// Appends one payment to nfe_->pag and never clears it, so the caller must clear the list before
// its loop. The node may be a detPag (4.0) or a whole pag (3.x), as the child tags are looked up
// the same way in both.
void TNFeXmlReader::Ler_detPag(const TFxXmlNode* no) {
    TpagCollectionItem& p = nfe_->pag.New();
    p.indPag = StrToIndicadorPagamento(Texto(no, QStringLiteral("indPag")));
    p.tPag = Lista(StrToTipoPagamento, Texto(no, QStringLiteral("tPag")));
    p.xPag = Texto(no, QStringLiteral("xPag"));
    p.vPag = Moeda(no, QStringLiteral("vPag"));
    p.dPag = Data(no, QStringLiteral("dPag"));
    p.CNPJPag = Texto(no, QStringLiteral("CNPJPag"));
    p.UFPag = Texto(no, QStringLiteral("UFPag"));
    // Card data is optional. Without this element the card fields keep what New() gave the item.
    if (const TFxXmlNode* c = Filho(no, QStringLiteral("card"))) {
        p.tpIntegra = StrTotpIntegra(Texto(c, QStringLiteral("tpIntegra")));
        p.CNPJ = Texto(c, QStringLiteral("CNPJ"));
        p.tBand = Lista(StrToBandeiraCartao, Texto(c, QStringLiteral("tBand")));
        p.cAut = Texto(c, QStringLiteral("cAut"));
        p.CNPJReceb = Texto(c, QStringLiteral("CNPJReceb"));
        p.idTermPag = Texto(c, QStringLiteral("idTermPag"));
    }
}

void TNFeXmlReader::Ler_infIntermed(const TFxXmlNode* no) {
    if (!no)
        return;
    nfe_->infIntermed.CNPJ = Texto(no, QStringLiteral("CNPJ"));
    nfe_->infIntermed.idCadIntTran = Texto(no, QStringLiteral("idCadIntTran"));
}

// The two free texts are replaced and the three lists rebuilt; a null node changes nothing.
void TNFeXmlReader::Ler_infAdic(const TFxXmlNode* no) {
    if (!no)
        return;
    TInfAdic& a = nfe_->InfAdic;
    a.infAdFisco = Texto(no, QStringLiteral("infAdFisco"));
    a.infCpl = Texto(no, QStringLiteral("infCpl"));
    // Both observation lists have the same XML shape, so one body serves them. The auto& parameter
    // lets it take either collection, and the reference is essential: a copy would be filled and
    // then lost.
    const auto lerObs = [&](const QString& tag, auto& lista) {
        lista.Clear();
        for (const TFxXmlNode* o : no->Childrens().FindAll(tag)) {
            auto& e = lista.New();
            // xCampo is an attribute of the observation while xTexto is a child element, so they
            // need different lookups. A missing attribute leaves xCampo as New() set it.
            if (const TFxXmlAttribute* campo = o->Attributes().Item(QStringLiteral("xCampo")))
                e.xCampo = ObterConteudoAtributo(campo);
            e.xTexto = Texto(o, QStringLiteral("xTexto"));
        }
    };
    lerObs(QStringLiteral("obsCont"), a.obsCont);
    lerObs(QStringLiteral("obsFisco"), a.obsFisco);
    a.procRef.Clear();
    for (const TFxXmlNode* p : no->Childrens().FindAll(QStringLiteral("procRef"))) {
        TprocRefCollectionItem& e = a.procRef.New();
        e.nProc = Texto(p, QStringLiteral("nProc"));
        e.indProc = Lista(StrToIndicadorProcesso, Texto(p, QStringLiteral("indProc")));
        e.tpAto = Lista(StrTotpAto, Texto(p, QStringLiteral("tpAto")));
    }
}

void TNFeXmlReader::Ler_exporta(const TFxXmlNode* no) {
    if (!no)
        return;
    TExporta& e = nfe_->exporta;
    // The member is spelled UFembarq but the tag UFEmbarq. XML names are case-sensitive, so the
    // string must keep the capital E whatever the member is called.
    e.UFembarq = Texto(no, QStringLiteral("UFEmbarq"));
    e.xLocEmbarq = Texto(no, QStringLiteral("xLocEmbarq"));
    e.UFSaidaPais = Texto(no, QStringLiteral("UFSaidaPais"));
    e.xLocExporta = Texto(no, QStringLiteral("xLocExporta"));
    e.xLocDespacho = Texto(no, QStringLiteral("xLocDespacho"));
}

void TNFeXmlReader::Ler_compra(const TFxXmlNode* no) {
    if (!no)
        return;
    nfe_->compra.xNEmp = Texto(no, QStringLiteral("xNEmp"));
    nfe_->compra.xPed = Texto(no, QStringLiteral("xPed"));
    nfe_->compra.xCont = Texto(no, QStringLiteral("xCont"));
}

void TNFeXmlReader::Ler_cana(const TFxXmlNode* no) {
    if (!no)
        return;
    Tcana& c = nfe_->cana;
    c.safra = Texto(no, QStringLiteral("safra"));
    c.ref = Texto(no, QStringLiteral("ref"));
    // The quantities ask for tcDe10 through Decimal, unlike the money values below, which use
    // Moeda with its default type.
    c.qTotMes = Decimal(no, QStringLiteral("qTotMes"), T::tcDe10);
    c.qTotAnt = Decimal(no, QStringLiteral("qTotAnt"), T::tcDe10);
    c.qTotGer = Decimal(no, QStringLiteral("qTotGer"), T::tcDe10);
    c.vFor = Moeda(no, QStringLiteral("vFor"));
    c.vTotDed = Moeda(no, QStringLiteral("vTotDed"));
    c.vLiqFor = Moeda(no, QStringLiteral("vLiqFor"));
    c.fordia.Clear();
    for (const TFxXmlNode* f : no->Childrens().FindAll(QStringLiteral("forDia"))) {
        TForDiaCollectionItem& e = c.fordia.New();
        // A missing day reads as 0, like any absent integer; a day that is no integer raises.
        if (const TFxXmlAttribute* dia = f->Attributes().Item(QStringLiteral("dia"))) {
            // Trimming also cleans the text quoted in the error message.
            const QString texto = ObterConteudoAtributo(dia).trimmed();
            bool ok = false;
            // toInt accepts only a whole integer: "5" gives 5, while "5.0", "abc" or a present but
            // empty attribute sets ok to false.
            e.dia = texto.toInt(&ok);
            // The exception leaves the method midway: the totals above, the earlier days and the
            // item just added are already in the model, so a caller that catches it holds a partly
            // read document.
            if (!ok)
                throw platform::fxutil::ErroConversao(
                    QStringLiteral("'%1' não é um valor inteiro válido").arg(texto).toStdString());
        }
        e.qtde = Moeda(f, QStringLiteral("qtde"), T::tcDe10);
    }
    c.deduc.Clear();
    for (const TFxXmlNode* d : no->Childrens().FindAll(QStringLiteral("deduc"))) {
        TDeducCollectionItem& e = c.deduc.New();
        e.xDed = Texto(d, QStringLiteral("xDed"));
        e.vDed = Moeda(d, QStringLiteral("vDed"));
    }
}

// A null node leaves the contact untouched. idCSRT is the one field read as an integer, so when
// absent it becomes 0 rather than an empty text.
void TNFeXmlReader::Ler_infRespTec(const TFxXmlNode* no) {
    if (!no)
        return;
    TinfRespTec& r = nfe_->infRespTec;
    r.CNPJ = Texto(no, QStringLiteral("CNPJ"));
    r.xContato = Texto(no, QStringLiteral("xContato"));
    r.email = Texto(no, QStringLiteral("email"));
    r.fone = Texto(no, QStringLiteral("fone"));
    r.idCSRT = Inteiro(no, QStringLiteral("idCSRT"));
    r.hashCSRT = Texto(no, QStringLiteral("hashCSRT"));
}

}  // namespace dfe::nfe
