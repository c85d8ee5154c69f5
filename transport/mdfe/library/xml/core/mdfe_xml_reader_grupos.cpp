// The MDF-e reader's groups after the modal: the documents carried by unloading municipality,
// insurance, predominant product, totals, seals, authorised parties, additional information,
// the technician and the supplement.

#include "dfe/base/core/dfe_exception.h"
#include "platform/fxutil/conversao.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_reader.h"
#include "transport/shared/xml/core/leitura_transporte.h"

namespace transport::mdfe {

using T = dfe::TFxTipoCampo;

void TMDFeXmlReader::Ler_infDoc(const TFxXmlNode* no) {
    if (!no)
        return;
    TinfMunDescargaCollection& lista = mdfe_->infDoc().infMunDescarga();
    lista.Clear();
    for (const TFxXmlNode* m : no->Childrens().FindAll(QStringLiteral("infMunDescarga")))
        Ler_infMunDescarga(m, lista.New());
}

void TMDFeXmlReader::Ler_infMunDescarga(const TFxXmlNode* no, TinfMunDescargaCollectionItem& m) {
    m.cMunDescarga = Inteiro(no, "cMunDescarga");
    m.xMunDescarga = Texto(no, "xMunDescarga");
    // What a document carried holds after its key (a manifest carried has no second bar code).
    const auto carga = [&](const TFxXmlNode* d, auto& documento) {
        if constexpr (requires { documento.SegCodBarra; })
            documento.SegCodBarra = Texto(d, "SegCodBarra");
        documento.indReentrega = Texto(d, "indReentrega");
        Ler_infUnidTransp(d, documento.infUnidTransp());
        Ler_peri(d, documento.peri());
    };
    for (const TFxXmlNode* d : no->Childrens().FindAll(QStringLiteral("infCTe"))) {
        TinfCTeCollectionItem& c = m.infCTe().New();
        c.chCTe = Texto(d, "chCTe");
        carga(d, c);
        if (const TFxXmlNode* p = Filho(d, "infEntregaParcial")) {
            c.infEntregaParcial().qtdTotal = Valor(p, "qtdTotal", T::tcDe4);
            c.infEntregaParcial().qtdParcial = Valor(p, "qtdParcial", T::tcDe4);
        }
        c.indPrestacaoParcial = dfe::StrToIndicadorEx(Texto(d, "indPrestacaoParcial"));
        for (const TFxXmlNode* n : d->Childrens().FindAll(QStringLiteral("infNFePrestParcial")))
            c.infNFePrestParcial().New().chNFe = Texto(n, "chNFe");
    }
    for (const TFxXmlNode* d : no->Childrens().FindAll(QStringLiteral("infCT"))) {
        TinfCTCollectionItem& c = m.infCT().New();
        c.nCT = Texto(d, "nCT");
        c.serie = Inteiro(d, "serie");
        c.subser = Inteiro(d, "subser");
        c.dEmi = Data(d, "dEmi", T::tcDat);
        c.vCarga = Valor(d, "vCarga", T::tcDe2);
        Ler_infUnidTransp(d, c.infUnidTransp());
    }
    for (const TFxXmlNode* d : no->Childrens().FindAll(QStringLiteral("infNFe"))) {
        TinfNFeCollectionItem& n = m.infNFe().New();
        n.chNFe = Texto(d, "chNFe");
        carga(d, n);
    }
    for (const TFxXmlNode* d : no->Childrens().FindAll(QStringLiteral("infNF"))) {
        TinfNFCollectionItem& n = m.infNF().New();
        n.CNPJ = Texto(d, "CNPJ");
        n.UF = Texto(d, "UF");
        // A number is required: an empty or non-numeric one is a conversion error.
        const QString numero = Texto(d, "nNF");
        bool ok = false;
        n.nNF = numero.toInt(&ok);
        if (!ok)
            throw platform::fxutil::ErroConversao(
                QStringLiteral("'%1' não é um valor inteiro válido").arg(numero).toStdString());
        n.serie = Inteiro(d, "serie");
        n.dEmi = Data(d, "dEmi", T::tcDat);
        n.vNF = Valor(d, "vNF", T::tcDe2);
        n.PIN = Inteiro(d, "PIN");
        Ler_infUnidTransp(d, n.infUnidTransp());
    }
    for (const TFxXmlNode* d : no->Childrens().FindAll(QStringLiteral("infMDFeTransp"))) {
        TinfMDFeTranspCollectionItem& t = m.infMDFeTransp().New();
        t.chMDFe = Texto(d, "chMDFe");
        carga(d, t);
    }
}

void TMDFeXmlReader::Ler_infUnidTransp(const TFxXmlNode* no, TinfUnidTranspCTeCollection& lista) {
    for (const TFxXmlNode* u : no->Childrens().FindAll(QStringLiteral("infUnidTransp"))) {
        TinfUnidTranspCollectionItem& item = lista.New();
        item.tpUnidTransp = dfe::StrToUnidTransp(Texto(u, "tpUnidTransp"));
        item.idUnidTransp = Texto(u, "idUnidTransp");
        for (const TFxXmlNode* l : u->Childrens().FindAll(QStringLiteral("lacUnidTransp")))
            item.lacUnidTransp().New().nLacre = Texto(l, "nLacre");
        for (const TFxXmlNode* c : u->Childrens().FindAll(QStringLiteral("infUnidCarga"))) {
            TinfUnidCargaCollectionItem& carga = item.infUnidCarga().New();
            carga.tpUnidCarga = dfe::StrToUnidCarga(Texto(c, "tpUnidCarga"));
            carga.idUnidCarga = Texto(c, "idUnidCarga");
            for (const TFxXmlNode* l : c->Childrens().FindAll(QStringLiteral("lacUnidCarga")))
                carga.lacUnidCarga().New().nLacre = Texto(l, "nLacre");
            carga.qtdRat = Valor(c, "qtdRat", T::tcDe3);
        }
        item.qtdRat = Valor(u, "qtdRat", T::tcDe3);
    }
}

void TMDFeXmlReader::Ler_peri(const TFxXmlNode* no, TPeriCTeCollection& lista) {
    for (const TFxXmlNode* p : no->Childrens().FindAll(QStringLiteral("peri")))
        lista.New() = {Texto(p, "nONU"),  Texto(p, "xNomeAE"),  Texto(p, "xClaRisco"),
                       Texto(p, "grEmb"), Texto(p, "qTotProd"), Texto(p, "qVolTipo")};
}

void TMDFeXmlReader::Ler_seg(const TFxXmlNode* no) {
    TSegCollectionItem& s = mdfe_->seg().New();
    if (const TFxXmlNode* r = Filho(no, "infResp")) {
        s.respSeg = Tabela(StrToRspSeg, Texto(r, "respSeg"));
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
    TprodPred& p = mdfe_->prodPred();
    p.tpCarga = Tabela(StrToCarga, Texto(no, "tpCarga"));
    p.xProd = Texto(no, "xProd");
    p.cEAN = Texto(no, "cEAN");
    p.NCM = Texto(no, "NCM");
    const TFxXmlNode* lotacao = Filho(no, "infLotacao");
    if (!lotacao)
        return;
    const auto local = [&](const char* tag, TinfLocal& l) {
        if (const TFxXmlNode* n = Filho(lotacao, tag)) {
            l.CEP = Inteiro(n, "CEP");
            l.latitude = Decimal(n, "latitude");
            l.longitude = Decimal(n, "longitude");
        }
    };
    local("infLocalCarrega", p.infLocalCarrega());
    local("infLocalDescarrega", p.infLocalDescarrega());
}

void TMDFeXmlReader::Ler_tot(const TFxXmlNode* no) {
    if (!no)
        return;
    Ttot& t = mdfe_->tot();
    t.qCTe = Inteiro(no, "qCTe");
    t.qCT = Inteiro(no, "qCT");
    t.qNFe = Inteiro(no, "qNFe");
    t.qNF = Inteiro(no, "qNF");
    t.qMDFe = Inteiro(no, "qMDFe");
    t.vCarga = Valor(no, "vCarga", T::tcDe2);
    t.cUnid = dfe::StrToUnidMed(Texto(no, "cUnid"));
    t.qCarga = Valor(no, "qCarga", T::tcDe4);
}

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
    for (const TFxXmlNode* a : inf->Childrens().FindAll(QStringLiteral("autXML")))
        mdfe_->autXML().New().CNPJCPF = CNPJCPF(a);
    if (const TFxXmlNode* a = Filho(inf, "infAdic")) {
        mdfe_->infAdic().infAdFisco = Texto(a, "infAdFisco");
        mdfe_->infAdic().infCpl = Texto(a, "infCpl");
    }
    if (const TFxXmlNode* r = Filho(inf, "infRespTec"))
        LerRespTecTransporte(
            mdfe_->infRespTec(), [&](const char* tag) { return Texto(r, tag); },
            [&](const char* tag) { return Inteiro(r, tag); });
}

void TMDFeXmlReader::Ler_infMDFeSupl(const TFxXmlNode* no) {
    if (!no)
        return;
    mdfe_->infMDFeSupl().qrCodMDFe = SemMarcasCDATA(Texto(no, "qrCodMDFe"));
}

}  // namespace transport::mdfe
