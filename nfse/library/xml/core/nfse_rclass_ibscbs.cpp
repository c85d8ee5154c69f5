// The IBS/CBS groups the reader base takes from a DPS and from an NFS-e, and the linked
// payments of a municipal layout. Groups and elements by local name among the direct children.

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/nfse_rclass.h"
#include "platform/base/date_time.h"

namespace nfse::library {

using dfe::TFxTipoCampo;
using dfe::TFxXmlNode;
using platform::base::Currency;

using dfe::mensagens::Filho;

// The leaf readers below share one path: Filho finds the direct child and ObterConteudo converts
// it. An absent child yields an empty value, so assigning the result overwrites what the member
// held.
QString TNFSeRClass::Texto(const TFxXmlNode* pai, const char* nome) const {
    return ObterConteudo(Filho(pai, nome), TFxTipoCampo::tcStr).toString();
}

int TNFSeRClass::Inteiro(const TFxXmlNode* pai, const char* nome) const {
    return ObterConteudo(Filho(pai, nome), TFxTipoCampo::tcInt).toInt();
}

Currency TNFSeRClass::Decimal(const TFxXmlNode* pai, const char* nome) const {
    // The value passes through a double, and the banker's conversion settles the rounding on the
    // way into Currency.
    return Currency::FromDoubleBankers(
        ObterConteudo(Filho(pai, nome), TFxTipoCampo::tcDe2).toDouble());
}

platform::base::TDateTime TNFSeRClass::Data(const TFxXmlNode* pai, const char* nome) const {
    const QDateTime d = ObterConteudo(Filho(pai, nome), TFxTipoCampo::tcDat).toDateTime();
    // A missing or unreadable date becomes 0, the same zero date that the writers' Data helper
    // treats as empty.
    return d.isValid() ? platform::base::DateTimeToTDateTime(d) : 0;
}

// ---- DPS ----

void TNFSeRClass::LerXmlIBSCBSDPS(const TFxXmlNode* ANode, TIBSCBSDPS& B) {
    // Entry point of the DPS group. It reads its own elements and passes the nested groups to
    // virtual methods, so a derived reader can replace one level without copying the rest.
    if (!ANode)
        return;
    // finNFSe is read only while no technical-note version is set. FpVersaoNT starts as
    // ntPNNenhuma, so a reader that depends on the version must call DefinirVersaoNT before
    // reaching this point.
    if (FpVersaoNT == TVersaoNTPadraoNacional::ntPNNenhuma) {
        const QString fin = Texto(ANode, "finNFSe");
        if (!fin.isEmpty())
            B.finNFSe = StrTofinNFSe(fin);
    }
    const QString indFinal = Texto(ANode, "indFinal");
    // An absent indFinal is stored as ifNao, overwriting the member, whereas an absent finNFSe or
    // indDest leaves its member as it was.
    B.indFinal = indFinal.isEmpty() ? TindFinal::ifNao : StrToindFinal(indFinal);
    B.cIndOp = Texto(ANode, "cIndOp");
    B.tpOper = StrTotpOperGovNFSe(Texto(ANode, "tpOper"));
    if (const TFxXmlNode* ref = ANode->Childrens().Find(QStringLiteral("gRefNFSe")))
        for (const TFxXmlNode* r : ref->Childrens().FindAll(QStringLiteral("refNFSe")))
            LerXmlgRefNFSe(r);
    B.tpEnteGov = dfe::StrTotpEnteGov(Texto(ANode, "tpEnteGov"));
    const QString indDest = Texto(ANode, "indDest");
    if (!indDest.isEmpty())
        B.indDest = StrToindDest(indDest);
    // Filho gives null for a missing group and the called methods return at once on null, so these
    // calls need no test of their own.
    LerXmlDestinatario(Filho(ANode, "dest"), B.dest);
    LerXmlImovel(Filho(ANode, "imovel"), B.imovel);
    LerXmlValoresIBSCBS(Filho(ANode, "valores"), B.valores);
}

// There is no target parameter: the reference is appended to NFSe->IBSCBS, so NFSe must be set
// before reading or the reference is dropped. Calling it again for the same node adds a second
// entry.
void TNFSeRClass::LerXmlgRefNFSe(const TFxXmlNode* ANode) {
    if (!ANode || !NFSe)
        return;
    NFSe->IBSCBS.gRefNFSe.New().refNFSe = ANode->Content();
}

void TNFSeRClass::LerXmlDestinatario(const TFxXmlNode* ANode, TDadosdaPessoa& D) {
    if (!ANode)
        return;
    D.CNPJCPF = ObterCNPJCPF(ANode);
    D.NIF = Texto(ANode, "NIF");
    // The flag is required by the conversion but not read afterwards; cNaoNIF takes whatever the
    // conversion returns, also for an absent element.
    bool ok = false;
    D.cNaoNIF = StrToNaoNIF(ok, Texto(ANode, "cNaoNIF"));
    D.xNome = Texto(ANode, "xNome");
    LerXmlEnderecoDestinatario(Filho(ANode, "end"), D.ender);
    D.fone = Texto(ANode, "fone");
    D.email = Texto(ANode, "email");
}

void TNFSeRClass::LerXmlEnderecoDestinatario(const TFxXmlNode* ANode, Tender& E) {
    if (!ANode)
        return;
    // The national and foreign parts are tested separately, not as alternatives, and a missing one
    // leaves its members untouched. The street elements after them belong to the address node
    // itself and are read in both cases.
    if (const TFxXmlNode* nac = Filho(ANode, "endNac")) {
        E.endNac.cMun = Inteiro(nac, "cMun");
        E.endNac.CEP = Texto(nac, "CEP");
    }
    if (const TFxXmlNode* ext = Filho(ANode, "endExt")) {
        E.endExt.cPais = SiglaISOToCodigoPais(Texto(ext, "cPais"));
        E.endExt.cEndPost = Texto(ext, "cEndPost");
        E.endExt.xCidade = Texto(ext, "xCidade");
        E.endExt.xEstProvReg = Texto(ext, "xEstProvReg");
    }
    E.xLgr = Texto(ANode, "xLgr");
    E.nro = Texto(ANode, "nro");
    E.xCpl = Texto(ANode, "xCpl");
    E.xBairro = Texto(ANode, "xBairro");
    QString uf, nome;
    // The lookup needs cMun, so it has to follow the endNac block. It runs even when endNac is
    // absent, using the code the member already holds.
    ObterNomeMunicipioUF(E.endNac.cMun, uf, nome);
    E.DescricaoMunicipio = nome;
    // A state that is already filled wins over the looked-up one. When it is empty, UF and
    // endNac.UF are set together so that they agree; the municipality name, by contrast, is
    // replaced on each call.
    if (E.UF.isEmpty()) {
        E.UF = uf;
        E.endNac.UF = uf;
    }
}

void TNFSeRClass::LerXmlImovel(const TFxXmlNode* ANode, TDadosimovel& I) {
    if (!ANode)
        return;
    I.inscImobFisc = Texto(ANode, "inscImobFisc");
    I.cCIB = Texto(ANode, "cCIB");
    LerXmlEnderecoImovel(Filho(ANode, "end"), I.ender);
}

// Unlike the recipient's address, CEP is read straight from the address node here, and no
// municipality lookup takes place.
void TNFSeRClass::LerXmlEnderecoImovel(const TFxXmlNode* ANode, TenderImovel& A) {
    if (!ANode)
        return;
    A.CEP = Texto(ANode, "CEP");
    if (const TFxXmlNode* ext = Filho(ANode, "endExt")) {
        A.endExt.cEndPost = Texto(ext, "cEndPost");
        A.endExt.xCidade = Texto(ext, "xCidade");
        A.endExt.xEstProvReg = Texto(ext, "xEstProvReg");
    }
    A.xLgr = Texto(ANode, "xLgr");
    A.nro = Texto(ANode, "nro");
    A.xCpl = Texto(ANode, "xCpl");
    A.xBairro = Texto(ANode, "xBairro");
}

// Only routes the two subgroups: the reimbursed documents and the taxation, each guarded by its
// own method.
void TNFSeRClass::LerXmlValoresIBSCBS(const TFxXmlNode* ANode, Tvalorestrib& V) {
    if (!ANode)
        return;
    LerXmlgReeRepRes(Filho(ANode, "gReeRepRes"), V.gReeRepRes);
    LerXmlTribIBSCBS(Filho(ANode, "trib"), V.trib);
}

void TNFSeRClass::LerXmlgReeRepRes(const TFxXmlNode* ANode, TgReeRepRes& G) {
    if (!ANode)
        return;
    // One item is appended per documentos element, and the list is not cleared first, so reading
    // the same group twice doubles it.
    for (const TFxXmlNode* d : ANode->Childrens().FindAllAnyNs(QStringLiteral("documentos"))) {
        TdocumentosCollectionItem& R = G.documentos.New();
        // R refers to the item inside the list, so the methods fill it in place. The document
        // kinds are tried in turn without a choice between them; those absent from the XML leave
        // their part of the new item as created.
        LerXmldFeNacional(Filho(d, "dFeNacional"), R.dFeNacional);
        LerXmldocFiscalOutro(Filho(d, "docFiscalOutro"), R.docFiscalOutro);
        LerXmldocOutro(Filho(d, "docOutro"), R.docOutro);
        LerXmlfornec(Filho(d, "fornec"), R.fornec);
        R.dtEmiDoc = Data(d, "dtEmiDoc");
        R.dtCompDoc = Data(d, "dtCompDoc");
        const QString tp = Texto(d, "tpReeRepRes");
        // An absent type is stored as trrr01 without calling the conversion; other text goes
        // through StrTotpReeRepRes.
        R.tpReeRepRes = tp.isEmpty() ? TtpReeRepRes::trrr01 : StrTotpReeRepRes(tp);
        R.xTpReeRepRes = Texto(d, "xTpReeRepRes");
        R.vlrReeRepRes = Decimal(d, "vlrReeRepRes");
    }
}

void TNFSeRClass::LerXmldFeNacional(const TFxXmlNode* ANode, TdFeNacional& D) {
    if (!ANode)
        return;
    D.tipoChaveDFe = StrTotipoChaveDFe(Texto(ANode, "tipoChaveDFe"));
    // The element is spelled with a capital T while the member is not; the lookup depends on the
    // element's spelling.
    D.xtipoChaveDFe = Texto(ANode, "xTipoChaveDFe");
    D.ChaveDFe = Texto(ANode, "chaveDFe");
}

void TNFSeRClass::LerXmldocFiscalOutro(const TFxXmlNode* ANode, TdocFiscalOutro& D) {
    if (!ANode)
        return;
    D.cMunDocFiscal = Inteiro(ANode, "cMunDocFiscal");
    D.nDocFiscal = Texto(ANode, "nDocFiscal");
    D.xDocFiscal = Texto(ANode, "xDocFiscal");
}

void TNFSeRClass::LerXmldocOutro(const TFxXmlNode* ANode, TdocOutro& D) {
    if (!ANode)
        return;
    D.nDoc = Texto(ANode, "nDoc");
    D.xDoc = Texto(ANode, "xDoc");
}

void TNFSeRClass::LerXmlfornec(const TFxXmlNode* ANode, Tfornec& F) {
    if (!ANode)
        return;
    F.CNPJCPF = ObterCNPJCPF(ANode);
    F.NIF = Texto(ANode, "NIF");
    bool ok = false;
    F.cNaoNIF = StrToNaoNIF(ok, Texto(ANode, "cNaoNIF"));
    F.xNome = Texto(ANode, "xNome");
}

// The trib node is only a wrapper here: its single group read is gIBSCBS, which carries the codes
// and the nested regular-taxation and deferral groups.
void TNFSeRClass::LerXmlTribIBSCBS(const TFxXmlNode* ANode, Ttrib& T) {
    if (!ANode)
        return;
    LerXmlgIBSCBS(Filho(ANode, "gIBSCBS"), T.gIBSCBS);
}

void TNFSeRClass::LerXmlgIBSCBS(const TFxXmlNode* ANode, TgIBSCBS& C) {
    if (!ANode)
        return;
    // These conversions also receive an empty text when the element is missing, so the stored
    // value is then the one they return for empty input.
    C.CST = dfe::StrToCSTIBSCBS(Texto(ANode, "CST"));
    C.cClassTrib = Texto(ANode, "cClassTrib");
    C.cCredPres = dfe::StrTocCredPres(Texto(ANode, "cCredPres"));
    LerXmlgTribRegular(Filho(ANode, "gTribRegular"), C.gTribRegular);
    LerXmlgDif(Filho(ANode, "gDif"), C.gDif);
}

void TNFSeRClass::LerXmlgTribRegular(const TFxXmlNode* ANode, TgTribRegular& G) {
    if (!ANode)
        return;
    G.CSTReg = dfe::StrToCSTIBSCBS(Texto(ANode, "CSTReg"));
    G.cClassTribReg = Texto(ANode, "cClassTribReg");
}

void TNFSeRClass::LerXmlgDif(const TFxXmlNode* ANode, TgDif& G) {
    if (!ANode)
        return;
    // Once gDif exists, a percentage missing from it is set to 0; without gDif the three members
    // keep their values.
    G.pDifUF = Decimal(ANode, "pDifUF");
    G.pDifMun = Decimal(ANode, "pDifMun");
    G.pDifCBS = Decimal(ANode, "pDifCBS");
}

// ---- NFS-e ----

void TNFSeRClass::LerXmlIBSCBSNFSe(const TFxXmlNode* ANode, TIBSCBSNfse& N) {
    // Entry point of the NFS-e group. Unlike the DPS reading, it walks its subgroups inline, so a
    // derived reader has no virtual step to override here.
    if (!ANode)
        return;
    N.cLocalidadeIncid = Inteiro(ANode, "cLocalidadeIncid");
    N.xLocalidadeIncid = Texto(ANode, "xLocalidadeIncid");
    QString uf, nome;
    // Only the state is taken from the lookup; the looked-up name is discarded because
    // xLocalidadeIncid comes from the XML.
    ObterNomeMunicipioUF(N.cLocalidadeIncid, uf, nome);
    N.UFLocalidadeIncid = uf;
    N.pRedutor = Decimal(ANode, "pRedutor");

    if (const TFxXmlNode* v = Filho(ANode, "valores")) {
        TvaloresIBSCBS& x = N.valores;
        x.vBC = Decimal(v, "vBC");
        x.vCalcReeRepRes = Decimal(v, "vCalcReeRepRes");
        x.vCalcAjusteBCIBSCBS = Decimal(v, "vCalcAjusteBCIBSCBS");
        x.vCalcAjusteBCLocImoveis = Decimal(v, "vCalcAjusteBCLocImoveis");
        // Must come after both amounts are read. With vCalcReeRepRes absent and
        // vCalcAjusteBCIBSCBS at 150.00, both members end at 150.00. An explicit zero is treated
        // like an absent element, while a non-zero amount is kept.
        if (x.vCalcReeRepRes == Currency())
            x.vCalcReeRepRes = x.vCalcAjusteBCIBSCBS;
        // The state, municipal and federal rates are independent: a missing subgroup leaves its
        // own rates as they were and does not stop the others.
        if (const TFxXmlNode* g = Filho(v, "uf")) {
            x.uf.pIBSUF = Decimal(g, "pIBSUF");
            x.uf.pRedAliqUF = Decimal(g, "pRedAliqUF");
            x.uf.pAliqEfetUF = Decimal(g, "pAliqEfetUF");
        }
        if (const TFxXmlNode* g = Filho(v, "mun")) {
            x.mun.pIBSMun = Decimal(g, "pIBSMun");
            x.mun.pRedAliqMun = Decimal(g, "pRedAliqMun");
            x.mun.pAliqEfetMun = Decimal(g, "pAliqEfetMun");
        }
        if (const TFxXmlNode* g = Filho(v, "fed")) {
            x.fed.pCBS = Decimal(g, "pCBS");
            x.fed.pRedAliqCBS = Decimal(g, "pRedAliqCBS");
            x.fed.pAliqEfetCBS = Decimal(g, "pAliqEfetCBS");
        }
    }

    const TFxXmlNode* t = Filho(ANode, "totCIBS");
    // The totals are the last part, which is why the method can leave here. A reading that does
    // not depend on totCIBS has to be placed above this line.
    if (!t)
        return;
    TtotCIBS& y = N.totCIBS;
    y.vTotNF = Decimal(t, "vTotNF");
    if (const TFxXmlNode* g = Filho(t, "gTribRegular")) {
        y.gTribRegular.pAliqEfeRegIBSUF = Decimal(g, "pAliqEfeRegIBSUF");
        y.gTribRegular.vTribRegIBSUF = Decimal(g, "vTribRegIBSUF");
        y.gTribRegular.pAliqEfeRegIBSMun = Decimal(g, "pAliqEfeRegIBSMun");
        y.gTribRegular.vTribRegIBSMun = Decimal(g, "vTribRegIBSMun");
        y.gTribRegular.pAliqEfeRegCBS = Decimal(g, "pAliqEfeRegCBS");
        y.gTribRegular.vTribRegCBS = Decimal(g, "vTribRegCBS");
    }
    if (const TFxXmlNode* g = Filho(t, "gTribCompraGov")) {
        y.gTribCompraGov.pIBSUF = Decimal(g, "pIBSUF");
        y.gTribCompraGov.vIBSUF = Decimal(g, "vIBSUF");
        y.gTribCompraGov.pIBSMun = Decimal(g, "pIBSMun");
        y.gTribCompraGov.vIBSMun = Decimal(g, "vIBSMun");
        y.gTribCompraGov.pCBS = Decimal(g, "pCBS");
        y.gTribCompraGov.vCBS = Decimal(g, "vCBS");
    }
    if (const TFxXmlNode* g = Filho(t, "gIBS")) {
        y.gIBS.vIBSTot = Decimal(g, "vIBSTot");
        // The IBS subgroups are looked up under gIBS, not under the totals node, so they are
        // reached only when gIBS exists.
        if (const TFxXmlNode* c = Filho(g, "gIBSCredPres")) {
            y.gIBS.gIBSCredPres.pCredPresIBS = Decimal(c, "pCredPresIBS");
            y.gIBS.gIBSCredPres.vCredPresIBS = Decimal(c, "vCredPresIBS");
        }
        if (const TFxXmlNode* c = Filho(g, "gIBSUFTot")) {
            y.gIBS.gIBSUFTot.vDifUF = Decimal(c, "vDifUF");
            y.gIBS.gIBSUFTot.vIBSUF = Decimal(c, "vIBSUF");
        }
        if (const TFxXmlNode* c = Filho(g, "gIBSMunTot")) {
            y.gIBS.gIBSMunTot.vDifMun = Decimal(c, "vDifMun");
            y.gIBS.gIBSMunTot.vIBSMun = Decimal(c, "vIBSMun");
        }
    }
    if (const TFxXmlNode* g = Filho(t, "gCBS")) {
        if (const TFxXmlNode* c = Filho(g, "gCBSCredPres")) {
            y.gCBS.gCBSCredPres.pCredPresCBS = Decimal(c, "pCredPresCBS");
            y.gCBS.gCBSCredPres.vCredPresCBS = Decimal(c, "vCredPresCBS");
        }
        // The CBS deferral and amount sit directly in gCBS, whereas their IBS counterparts are
        // inside the state and municipal subgroups.
        y.gCBS.vDifCBS = Decimal(g, "vDifCBS");
        y.gCBS.vCBS = Decimal(g, "vCBS");
    }
}

void TNFSeRClass::LerXmlgPgtoVinc(const TFxXmlNode* ANode, TgPgtoVinc& G) {
    if (!ANode)
        return;
    for (const TFxXmlNode* p : ANode->Childrens().FindAll(QStringLiteral("pgto"))) {
        const QString nPag =
            dfe::ObterConteudoAtributo(p->Attributes().Item(QStringLiteral("nPag")));
        bool ok = false;
        const int n = nPag.toInt(&ok);
        // The number is checked before the item is created, so a bad nPag such as "3a", or an
        // empty one, adds no half-filled entry. Payments read earlier in the loop stay in the list
        // when the exception leaves the method.
        if (!ok)
            throw dfe::EFxException(QStringLiteral("'%1' is not a valid integer value").arg(nPag));
        TpgtoCollectionItem& item = G.pgto.New();
        item.nPag = n;
        item.idTransacao =
            dfe::ObterConteudoAtributo(p->Attributes().Item(QStringLiteral("idTransacao")));
        // Searches through Childrens().Find, not through the Filho lookup behind Texto, so
        // replacing it with Texto could change which elements match.
        const auto qualificado = [p](const char* nome) {
            return dfe::ObterConteudoTag(p->Childrens().Find(QString::fromUtf8(nome)),
                                         TFxTipoCampo::tcStr)
                .toString();
        };
        item.tpMeioPgto = qualificado("tpMeioPgto");
        item.CNPJReceb = qualificado("CNPJReceb");
        item.CNPJBasePSP = qualificado("CNPJBasePSP");
    }
}

}  // namespace nfse::library
