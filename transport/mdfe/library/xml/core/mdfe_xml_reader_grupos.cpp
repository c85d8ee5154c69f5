// The MDF-e reader's groups after the modal: the documents carried by unloading municipality,
// insurance, predominant product, totals, seals, authorised parties, additional information,
// the technician and the supplement.

#include "dfe/base/core/dfe_exception.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_reader.h"
#include "transport/shared/xml/core/leitura_transporte.h"

namespace transport::mdfe {

using T = dfe::TFxTipoCampo;

// Takes the infDoc element and hands each infMunDescarga child, with a new list entry, to
// Ler_infMunDescarga. With no infDoc it returns before the Clear, so the municipalities already in
// the model stay. With one, the old list goes first, and reading twice into the same model does
// not double the entries.
void TMDFeXmlReader::Ler_infDoc(const TFxXmlNode* no) {
    if (!no)
        return;
    TinfMunDescargaCollection& lista = mdfe_->infDoc().infMunDescarga();
    lista.Clear();
    // The entry joins the list before it is read, so a conversion error inside a municipality
    // leaves that entry in the model, filled up to the failing field.
    for (const TFxXmlNode* m : no->Childrens().FindAll(QStringLiteral("infMunDescarga")))
        Ler_infMunDescarga(m, lista.New());
}

// Reads one municipality and the five kinds of document unloaded there. Each kind is one call of
// documentos with its tag, its list, its field table and a last step for what a table cannot
// express. A new kind needs only a table and a call.
void TMDFeXmlReader::Ler_infMunDescarga(const TFxXmlNode* no, TinfMunDescargaCollectionItem& m) {
    m.cMunDescarga = Inteiro(no, "cMunDescarga");
    m.xMunDescarga = Texto(no, "xMunDescarga");
    // Each document of a kind: the fields of its table, then what follows them.
    const auto documentos = [&](const char* tag, auto& lista, const auto& campos, auto depois) {
        // Matching children come in document order and each adds one entry. A tag that does not
        // occur adds none, so the list stays as it was.
        for (const TFxXmlNode* d : no->Childrens().FindAll(QString::fromLatin1(tag))) {
            auto& documento = lista.New();
            LerCampos(d, documento, campos);
            depois(d, documento);
        }
    };
    // Paper documents (infCT and infNF) have only transport units after their fields, so they pass
    // this step directly; carga reuses it for the documents identified by a key.
    const auto unidades = [&](const TFxXmlNode* d, auto& documento) {
        Ler_infUnidTransp(d, documento.infUnidTransp());
    };
    // What a document carried holds after its key (a manifest carried has no second bar code).
    const auto carga = [&](const TFxXmlNode* d, auto& documento) {
        // The test works at compile time because documento is a deduced type: for an entry without
        // a SegCodBarra member the assignment is discarded instead of failing to compile.
        if constexpr (requires { documento.SegCodBarra; })
            documento.SegCodBarra = Texto(d, "SegCodBarra");
        documento.indReentrega = Texto(d, "indReentrega");
        unidades(d, documento);
        Ler_peri(d, documento.peri());
    };
    using P = TinfEntregaParcial;
    // Partial quantities keep four decimal places. Without the explicit type these entries would
    // be read with the two places that are the default for a value.
    static constexpr Campo<P> kParcial[] = {{&P::qtdTotal, "qtdTotal", T::tcDe4},
                                            {&P::qtdParcial, "qtdParcial", T::tcDe4}};
    static constexpr Campo<TinfCTeCollectionItem> kCTe[] = {
        {&TinfCTeCollectionItem::chCTe, "chCTe"}};
    // A CT-e has more than the common load, so its step calls carga first and then adds the
    // partial delivery and the partially carried NF-e keys. Without infEntregaParcial that group
    // is not touched.
    documentos("infCTe", m.infCTe(), kCTe, [&](const TFxXmlNode* d, TinfCTeCollectionItem& c) {
        carga(d, c);
        if (const TFxXmlNode* p = Filho(d, "infEntregaParcial"))
            LerCampos(p, c.infEntregaParcial(), kParcial);
        c.indPrestacaoParcial = dfe::StrToIndicadorEx(Texto(d, "indPrestacaoParcial"));
        for (const TFxXmlNode* n : d->Childrens().FindAll(QStringLiteral("infNFePrestParcial")))
            c.infNFePrestParcial().New().chNFe = Texto(n, "chNFe");
    });
    using C = TinfCTCollectionItem;
    static constexpr Campo<C> kCT[] = {{&C::nCT, "nCT"},
                                       {&C::serie, "serie"},
                                       {&C::subser, "subser"},
                                       {&C::dEmi, "dEmi", T::tcDat},
                                       {&C::vCarga, "vCarga"}};
    // No type is given for vCarga in this table, so it takes the default of two decimal places,
    // while dEmi names tcDat to keep the date alone.
    documentos("infCT", m.infCT(), kCT, unidades);
    static constexpr Campo<TinfNFeCollectionItem> kNFe[] = {
        {&TinfNFeCollectionItem::chNFe, "chNFe"}};
    documentos("infNFe", m.infNFe(), kNFe, carga);
    // A number is required: an empty or non-numeric one is a conversion error.
    using F = TinfNFCollectionItem;
    static constexpr Campo<F> kNF[] = {{&F::CNPJ, "CNPJ"},
                                       {&F::UF, "UF"},
                                       {&F::nNF, "nNF", T::tcNumStr},
                                       {&F::serie, "serie"},
                                       {&F::dEmi, "dEmi", T::tcDat},
                                       {&F::vNF, "vNF"},
                                       {&F::PIN, "PIN"}};
    documentos("infNF", m.infNF(), kNF, unidades);
    static constexpr Campo<TinfMDFeTranspCollectionItem> kMDFe[] = {
        {&TinfMDFeTranspCollectionItem::chMDFe, "chMDFe"}};
    documentos("infMDFeTransp", m.infMDFeTransp(), kMDFe, carga);
}

// Appends to lista without clearing it. The callers here pass the list of a document just created,
// so another caller with a filled list would have to clear it first.
void TMDFeXmlReader::Ler_infUnidTransp(const TFxXmlNode* no, TinfUnidTranspCTeCollection& lista) {
    for (const TFxXmlNode* u : no->Childrens().FindAll(QStringLiteral("infUnidTransp"))) {
        TinfUnidTranspCollectionItem& item = lista.New();
        // This table and StrToUnidCarga below are called directly, without the CodigoOuPrimeiro
        // wrapper that Ler_seg puts around its code.
        item.tpUnidTransp = dfe::StrToUnidTransp(Texto(u, "tpUnidTransp"));
        item.idUnidTransp = Texto(u, "idUnidTransp");
        for (const TFxXmlNode* l : u->Childrens().FindAll(QStringLiteral("lacUnidTransp")))
            item.lacUnidTransp().New().nLacre = Texto(l, "nLacre");
        // Cargo units nest inside their transport unit, and seals exist at both levels under
        // different tags. The inner search therefore runs on c and the outer on u; swapping the
        // nodes would find no seals.
        for (const TFxXmlNode* c : u->Childrens().FindAll(QStringLiteral("infUnidCarga"))) {
            TinfUnidCargaCollectionItem& carga = item.infUnidCarga().New();
            carga.tpUnidCarga = dfe::StrToUnidCarga(Texto(c, "tpUnidCarga"));
            carga.idUnidCarga = Texto(c, "idUnidCarga");
            for (const TFxXmlNode* l : c->Childrens().FindAll(QStringLiteral("lacUnidCarga")))
                carga.lacUnidCarga().New().nLacre = Texto(l, "nLacre");
            // Both apportioned quantities, here and on the transport unit, are read with three
            // decimal places, unlike the four used for the partial delivery and for the total
            // qCarga.
            carga.qtdRat = Valor(c, "qtdRat", T::tcDe3);
        }
        item.qtdRat = Valor(u, "qtdRat", T::tcDe3);
    }
}

// The six texts are assigned by position, so their order must match the member order of the list's
// item. As they are all texts, a swapped pair would still compile and put values in the wrong
// fields. Like the units, the entries are appended without a Clear.
void TMDFeXmlReader::Ler_peri(const TFxXmlNode* no, TPeriCTeCollection& lista) {
    for (const TFxXmlNode* p : no->Childrens().FindAll(QStringLiteral("peri")))
        lista.New() = {Texto(p, "nONU"),  Texto(p, "xNomeAE"),  Texto(p, "xClaRisco"),
                       Texto(p, "grEmb"), Texto(p, "qTotProd"), Texto(p, "qVolTipo")};
}

// Adds one insurance entry per call and relies on Ler_fechamento having cleared the list. The
// responsible party and the insurer sit in separate optional children; when one is missing, its
// fields keep the values of a new entry.
void TMDFeXmlReader::Ler_seg(const TFxXmlNode* no) {
    TSegCollectionItem& s = mdfe_->seg().New();
    if (const TFxXmlNode* r = Filho(no, "infResp")) {
        s.respSeg = CodigoOuPrimeiro(StrToRspSeg, Texto(r, "respSeg"));
        s.CNPJCPF = CNPJCPF(r);
    }
    if (const TFxXmlNode* i = Filho(no, "infSeg")) {
        s.xSeg = Texto(i, "xSeg");
        s.CNPJ = Texto(i, "CNPJ");
    }
    s.nApol = Texto(no, "nApol");
    // Each endorsement as written, untrimmed.
    for (const TFxXmlNode* a : no->Childrens().FindAll(QStringLiteral("nAver")))
        s.aver().New().nAver = a->Content();
}

void TMDFeXmlReader::Ler_prodPred(const TFxXmlNode* no) {
    if (!no)
        return;
    // Reached only when prodPred exists; an absent group leaves the product already in the model
    // unchanged.
    TprodPred& p = mdfe_->prodPred();
    p.tpCarga = CodigoOuPrimeiro(StrToCarga, Texto(no, "tpCarga"));
    static constexpr Campo<TprodPred> kProduto[] = {
        {&TprodPred::xProd, "xProd"}, {&TprodPred::cEAN, "cEAN"}, {&TprodPred::NCM, "NCM"}};
    LerCampos(no, p, kProduto);
    // The loading and unloading places live under infLotacao, so without it there is nothing left
    // to read and both places keep what they had.
    const TFxXmlNode* lotacao = Filho(no, "infLotacao");
    if (!lotacao)
        return;
    // Coordinates keep six decimal places, so a latitude written as -25.428954 is read with its
    // full fraction.
    static constexpr Campo<TinfLocal> kLocal[] = {{&TinfLocal::CEP, "CEP"},
                                                  {&TinfLocal::latitude, "latitude", T::tcDe6},
                                                  {&TinfLocal::longitude, "longitude", T::tcDe6}};
    const auto local = [&](const char* tag, TinfLocal& l) {
        if (const TFxXmlNode* n = Filho(lotacao, tag))
            LerCampos(n, l, kLocal);
    };
    local("infLocalCarrega", p.infLocalCarrega());
    local("infLocalDescarrega", p.infLocalDescarrega());
}

// Fills the totals, or leaves them unchanged when tot is absent. The unit is a code and no
// LerValor overload takes one, so it goes through its own table after the field table. qCarga asks
// for four decimal places, while vCarga uses the default two.
void TMDFeXmlReader::Ler_tot(const TFxXmlNode* no) {
    if (!no)
        return;
    Ttot& t = mdfe_->tot();
    static constexpr Campo<Ttot> kCampos[] = {{&Ttot::qCTe, "qCTe"},   {&Ttot::qCT, "qCT"},
                                              {&Ttot::qNFe, "qNFe"},   {&Ttot::qNF, "qNF"},
                                              {&Ttot::qMDFe, "qMDFe"}, {&Ttot::vCarga, "vCarga"}};
    LerCampos(no, t, kCampos);
    t.cUnid = dfe::StrToUnidMed(Texto(no, "cUnid"));
    t.qCarga = Valor(no, "qCarga", T::tcDe4);
}

// Reads the groups that close infMDFe; inf is dereferenced at once and must not be null. Repeated
// groups are cleared before they are filled, but the single ones (prodPred, tot, infAdic,
// infRespTec) are not, so in a model used before they keep old values when the document lacks
// them.
void TMDFeXmlReader::Ler_fechamento(const TFxXmlNode* inf) {
    // The repeated groups of infMDFe start empty: a document without them leaves no entry.
    mdfe_->seg().Clear();
    for (const TFxXmlNode* s : inf->Childrens().FindAll(QStringLiteral("seg")))
        Ler_seg(s);
    Ler_prodPred(Filho(inf, "prodPred"));
    Ler_tot(Filho(inf, "tot"));
    mdfe_->lacres().Clear();
    for (const TFxXmlNode* l : inf->Childrens().FindAll(QStringLiteral("lacres")))
        mdfe_->lacres().New().nLacre = Texto(l, "nLacre");
    mdfe_->autXML().Clear();
    // An authorised party is identified by CNPJ or CPF, and both end up in the one field through
    // CNPJCPF.
    for (const TFxXmlNode* a : inf->Childrens().FindAll(QStringLiteral("autXML")))
        mdfe_->autXML().New().CNPJCPF = CNPJCPF(a);
    static constexpr Campo<TinfAdic> kAdic[] = {{&TinfAdic::infAdFisco, "infAdFisco"},
                                                {&TinfAdic::infCpl, "infCpl"}};
    if (const TFxXmlNode* a = Filho(inf, "infAdic"))
        LerCampos(a, mdfe_->infAdic(), kAdic);
    // The shared reader knows nothing of this class: it gets the destination and two functions
    // bound to the node r, one for texts and one for whole numbers.
    if (const TFxXmlNode* r = Filho(inf, "infRespTec"))
        LerRespTecTransporte(
            mdfe_->infRespTec(), [&](const char* tag) { return Texto(r, tag); },
            [&](const char* tag) { return Inteiro(r, tag); });
}

// Takes the supplement, which sits beside infMDFe under MDFe and not inside it. The address may be
// wrapped in CDATA marks, which are stripped so that the model holds the bare text.
void TMDFeXmlReader::Ler_infMDFeSupl(const TFxXmlNode* no) {
    if (!no)
        return;
    mdfe_->infMDFeSupl().qrCodMDFe = SemMarcasCDATA(Texto(no, "qrCodMDFe"));
}

}  // namespace transport::mdfe
