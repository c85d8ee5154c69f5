// The IBS/CBS groups of a DPS and of an NFS-e, and the linked payments, on the writer base.

#include "dfe/codes/core/conversao.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/campos_escrita.h"
#include "nfse/library/xml/core/nfse_wclass.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

using dfe::TFxTipoCampo;
using dfe::TFxXmlNode;
using platform::base::Currency;
using T = dfe::TFxTipoCampo;

using escrita::Data;
using escrita::Dec;
using escrita::Positivo;

// Children go in by the order of the calls, and that becomes the element order of the document, so
// a new group has to be inserted at its place in the layout. The occurrence switch passed to
// AddNode tells whether an empty text still yields an element: with 1 an empty cIndOp becomes an
// empty element plus an alert, with 0 it would be dropped.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLIBSCBSDPS(const TIBSCBSDPS& IBSCBS) {
    auto no = CreateElement(TagIBSCBS);
    // Written when no technical note version is set; with FpVersaoNT at ntPN009v101 the group
    // starts at indFinal instead.
    if (FpVersaoNT == TVersaoNTPadraoNacional::ntPNNenhuma)
        Anexar(no.get(), AddNode(T::tcStr, "#1", "finNFSe", 1, 1, NrOcorrfinNFSe,
                                 finNFSeToStr(IBSCBS.finNFSe)));
    // An occurrence of 0 drops just an empty text, so a default group still carries indFinal with
    // 1 although NrOcorrindFinal is 0.
    Anexar(no.get(), AddNode(T::tcStr, "#1", "indFinal", 1, 1, NrOcorrindFinal,
                             indFinalToStr(IBSCBS.indFinal)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cIndOp", 6, 6, NrOcorrcIndOp, IBSCBS.cIndOp));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "tpOper", 1, 1, NrOcorrtpOper,
                             tpOperGovNFSeToStr(IBSCBS.tpOper)));
    if (!IBSCBS.gRefNFSe.IsEmpty())
        Anexar(no.get(), GerarXMLgRefNFSe(IBSCBS.gRefNFSe));
    // The occurrence is fixed at 0 rather than taken from a switch: a value that converts to no
    // text leaves no element, while tcgUniao gives 1.
    Anexar(no.get(),
           AddNode(T::tcStr, "#1", "tpEnteGov", 1, 1, 0, dfe::tpEnteGovToStr(IBSCBS.tpEnteGov)));
    Anexar(no.get(),
           AddNode(T::tcStr, "#1", "indDest", 1, 1, NrOcorrindDest, indDestToStr(IBSCBS.indDest)));
    // The name decides, not the document number: a recipient with a CNPJ but an empty xNome is
    // left out.
    if (!IBSCBS.dest.xNome.isEmpty() && GerarDest)
        Anexar(no.get(), GerarXMLDestinatario(IBSCBS.dest));
    // This condition differs from the one inside GerarXMLImovel, and both must hold. A street
    // without cCIB, CEP or cEndPost passes here but comes back as null, which Anexar skips; a CEP
    // without cCIB or street stops here.
    if ((!IBSCBS.imovel.cCIB.isEmpty() || !IBSCBS.imovel.ender.xLgr.isEmpty()) && GerarImovel)
        Anexar(no.get(), GerarXMLImovel(IBSCBS.imovel));
    Anexar(no.get(), GerarXMLValoresIBSCBS(IBSCBS.valores));
    return no;
}

// A list that is too long is reported, not cut: with 100 keys the BB02 alert is added once, before
// the loop, and the element still receives 100 children.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLgRefNFSe(const TgRefNFSeCollection& gRefNFSe) {
    if (gRefNFSe.IsEmpty())
        return nullptr;
    if (gRefNFSe.Count() > 99)
        AdicionarAlerta(QStringLiteral("BB02"), QStringLiteral("gRefNFSe"),
                        escrita::MensagemMaximo(99), QStringLiteral("Chave da NFS-e referenciada"));
    auto no = Document().CreateElement(QStringLiteral("gRefNFSe"));
    for (int i = 0; i < gRefNFSe.Count(); ++i)
        Anexar(no.get(), AddNode(T::tcStr, "#1", "refNFSe", 50, 50, 1, gRefNFSe[i].refNFSe,
                                 QStringLiteral("Chave da NFS-e referenciada")));
    return no;
}

// One form of identification is written, the first that applies: CNPJCPF, then NIF, then cNaoNIF,
// which needs no test because an enumerated value is there in any case. xNome has occurrence 1, so
// an empty name still leaves its element.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLDestinatario(const TDadosdaPessoa& dest) {
    auto no = CreateElement(QStringLiteral("dest"));
    // AddNodeCNPJCPF chooses the tag and drops the punctuation: 123.456.789-09 comes out as CPF
    // with 12345678909.
    if (!dest.CNPJCPF.isEmpty())
        Anexar(no.get(), AddNodeCNPJCPF(QStringLiteral("#1"), QStringLiteral("#1"), dest.CNPJCPF,
                                        true, true));
    else if (!dest.NIF.isEmpty())
        Anexar(no.get(), AddNode(T::tcStr, "#1", "NIF", 1, 40, 1, dest.NIF));
    else
        Anexar(no.get(), AddNode(T::tcStr, "#1", "cNaoNIF", 1, 1, 1, NaoNIFToStr(dest.cNaoNIF)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xNome", 1, 300, 1, dest.xNome));
    // Null when neither a city nor a country is set; Anexar then adds nothing and the recipient
    // has no end element.
    Anexar(no.get(), GerarXMLEnderecoNacional(dest.ender));
    Anexar(no.get(),
           AddNode(T::tcStr, "#1", "fone", 6, 20, 0, platform::fxutil::SomenteNumeros(dest.fone)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "email", 1, 80, 0, dest.email));
    return no;
}

// The city code wins over the country: endExt is used when cMun is 0, so a foreign address needs
// cMun cleared. With both codes at 0 the result is null even if the street is filled.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLEnderecoNacional(const Tender& ender) {
    if (ender.endNac.cMun == 0 && ender.endExt.cPais == 0)
        return nullptr;
    auto no = CreateElement(QStringLiteral("end"));
    if (ender.endNac.cMun != 0) {
        // City and CEP go together: without a CEP the endNac element is left out, cMun included,
        // and end holds the street lines alone.
        if (!ender.endNac.CEP.isEmpty()) {
            auto nac = CreateElement(QStringLiteral("endNac"));
            Anexar(nac.get(), AddNode(T::tcInt, "#1", "cMun", 7, 7, 1, ender.endNac.cMun));
            Anexar(nac.get(), AddNode(T::tcStr, "#1", "CEP", 8, 8, 1, ender.endNac.CEP));
            Anexar(no.get(), std::move(nac));
        }
    } else {
        Anexar(no.get(), GerarXMLEnderecoExterior(ender.endExt));
    }
    AnexarLogradouro(no.get(), ender.xLgr, ender.nro, ender.xCpl, ender.xBairro);
    return no;
}

// The numeric country code becomes a two-letter ISO code, for example 1058 becomes BR. cPais goes
// in before the three fields shared with the property address.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLEnderecoExterior(const TendExt& endExt) {
    auto no = CreateElement(QStringLiteral("endExt"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cPais", 2, 2, 1, CodigoPaisToSiglaISO(endExt.cPais)));
    AnexarCidadeExterior(no.get(), endExt.cEndPost, endExt.xCidade, endExt.xEstProvReg);
    return no;
}

// Shared by the recipient and the property address, which call it after their postal part. The
// complement has occurrence 0 and disappears when empty; the other three have 1 and leave an empty
// element.
void TNFSeWClass::AnexarLogradouro(TFxXmlNode* end, const QString& xLgr, const QString& nro,
                                   const QString& xCpl, const QString& xBairro) {
    Anexar(end, AddNode(T::tcStr, "#1", "xLgr", 1, 255, 1, xLgr));
    Anexar(end, AddNode(T::tcStr, "#1", "nro", 1, 60, 1, nro));
    Anexar(end, AddNode(T::tcStr, "#1", "xCpl", 1, 156, 0, xCpl));
    Anexar(end, AddNode(T::tcStr, "#1", "xBairro", 1, 60, 1, xBairro));
}

// Adds no country, because the property address has none; GerarXMLEnderecoExterior appends cPais
// before calling it.
void TNFSeWClass::AnexarCidadeExterior(TFxXmlNode* endExt, const QString& cEndPost,
                                       const QString& xCidade, const QString& xEstProvReg) {
    Anexar(endExt, AddNode(T::tcStr, "#1", "cEndPost", 1, 11, 1, cEndPost));
    Anexar(endExt, AddNode(T::tcStr, "#1", "xCidade", 1, 60, 1, xCidade));
    Anexar(endExt, AddNode(T::tcStr, "#1", "xEstProvReg", 1, 60, 1, xEstProvReg));
}

// Something must locate the property: cCIB, a CEP or a foreign post code. With inscImobFisc alone
// the result is null.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLImovel(const TDadosimovel& imovel) {
    if (imovel.cCIB.isEmpty() && imovel.ender.CEP.isEmpty() &&
        imovel.ender.endExt.cEndPost.isEmpty())
        return nullptr;
    auto no = CreateElement(QStringLiteral("imovel"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "inscImobFisc", 1, 30, 0, imovel.inscImobFisc));
    // cCIB and the address exclude each other; with both filled the address is ignored. When cCIB
    // is empty, the check above has already ensured a CEP or a cEndPost for the address.
    if (!imovel.cCIB.isEmpty())
        Anexar(no.get(), AddNode(T::tcStr, "#1", "cCIB", 1, 8, 1, imovel.cCIB));
    else
        Anexar(no.get(), GerarXMLEnderecoImovel(imovel.ender));
    return no;
}

// Here CEP sits directly under end, with no endNac and no city code, and it wins over the foreign
// part. The null check covers calls that do not come through GerarXMLImovel.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLEnderecoImovel(const TenderImovel& ender) {
    if (ender.CEP.isEmpty() && ender.endExt.cEndPost.isEmpty())
        return nullptr;
    auto no = CreateElement(QStringLiteral("end"));
    if (!ender.CEP.isEmpty())
        Anexar(no.get(), AddNode(T::tcStr, "#1", "CEP", 8, 8, 1, ender.CEP));
    else
        Anexar(no.get(), GerarXMLEnderecoExteriorImovel(ender.endExt));
    AnexarLogradouro(no.get(), ender.xLgr, ender.nro, ender.xCpl, ender.xBairro);
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLEnderecoExteriorImovel(const TendExt& endExt) {
    auto no = CreateElement(QStringLiteral("endExt"));
    AnexarCidadeExterior(no.get(), endExt.cEndPost, endExt.xCidade, endExt.xEstProvReg);
    return no;
}

// gReeRepRes comes before trib and needs at least one document and GerargReeRepRes on; trib is
// appended in either case. The argument decides whether the group appears, but GerarXMLgReeRepRes
// reads the documents from NFSe, so valores is expected to be the one inside NFSe->IBSCBS.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLValoresIBSCBS(const Tvalorestrib& valores) {
    auto no = CreateElement(QStringLiteral("valores"));
    if (!valores.gReeRepRes.documentos.IsEmpty() && GerargReeRepRes) {
        auto g = CreateElement(QStringLiteral("gReeRepRes"));
        for (auto& d : GerarXMLgReeRepRes())
            Anexar(g.get(), std::move(d));
        Anexar(no.get(), std::move(g));
    }
    Anexar(no.get(), GerarXMLTrib(valores.trib));
    return no;
}

// Returns the documentos elements without their gReeRepRes parent, which the caller creates.
// Without an NFSe the list is empty.
std::vector<std::unique_ptr<TFxXmlNode>> TNFSeWClass::GerarXMLgReeRepRes() {
    std::vector<std::unique_ptr<TFxXmlNode>> r;
    if (!NFSe)
        return r;
    const TdocumentosCollection& docs = NFSe->IBSCBS.valores.gReeRepRes.documentos;
    for (int i = 0; i < docs.Count(); ++i) {
        const TdocumentosCollectionItem& d = docs[i];
        auto no = CreateElement(QStringLiteral("documentos"));
        // One kind of document per item, the first one filled in this order: a key, a municipality
        // code above 0, a document number. An item with both a key and a document number is
        // written as dFeNacional alone.
        if (!d.dFeNacional.ChaveDFe.isEmpty())
            Anexar(no.get(), GerarXMLdFeNacional(d.dFeNacional));
        else if (d.docFiscalOutro.cMunDocFiscal > 0)
            Anexar(no.get(), GerarXMLdocFiscalOutro(d.docFiscalOutro));
        else if (!d.docOutro.nDoc.isEmpty())
            Anexar(no.get(), GerarXMLdocOutro(d.docOutro));
        // The supplier depends on its name; a CNPJCPF without xNome is not written.
        if (!d.fornec.xNome.isEmpty())
            Anexar(no.get(), GerarXMLfornec(d.fornec));
        // The dates are day counts that come out as ISO text, for example 46000 as 2025-12-09.
        Anexar(no.get(), AddNode(T::tcDat, "#1", "dtEmiDoc", 10, 10, 1, Data(d.dtEmiDoc)));
        Anexar(no.get(), AddNode(T::tcDat, "#1", "dtCompDoc", 10, 10, 1, Data(d.dtCompDoc)));
        Anexar(no.get(),
               AddNode(T::tcStr, "#1", "tpReeRepRes", 2, 2, 1, tpReeRepResToStr(d.tpReeRepRes)));
        Anexar(no.get(), AddNode(T::tcStr, "#1", "xTpReeRepRes", 0, 150, 0, d.xTpReeRepRes));
        Anexar(no.get(), AddNode(T::tcDe2, "#1", "vlrReeRepRes", 1, 15, 1, Dec(d.vlrReeRepRes)));
        r.push_back(std::move(no));
    }
    // One alert for the whole list, and nothing is cut: 1001 documents give 1001 elements and a
    // single alert.
    if (docs.Count() > 1000)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("documentos"),
                        escrita::MensagemMaximo(1000));
    return r;
}

// The key may have 1 to 50 characters here, while refNFSe asks for exactly 50; this leaves room
// for the 44-digit key of an NF-e.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLdFeNacional(const TdFeNacional& d) {
    auto no = CreateElement(QStringLiteral("dFeNacional"));
    Anexar(no.get(),
           AddNode(T::tcStr, "#1", "tipoChaveDFe", 1, 1, 1, tipoChaveDFeToStr(d.tipoChaveDFe)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xTipoChaveDFe", 1, 255, 0, d.xtipoChaveDFe));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "chaveDFe", 1, 50, 1, d.ChaveDFe));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLdocFiscalOutro(const TdocFiscalOutro& d) {
    auto no = CreateElement(QStringLiteral("docFiscalOutro"));
    Anexar(no.get(), AddNode(T::tcInt, "#1", "cMunDocFiscal", 7, 7, 1, d.cMunDocFiscal));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "nDocFiscal", 1, 255, 1, d.nDocFiscal));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xDocFiscal", 1, 255, 1, d.xDocFiscal));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLdocOutro(const TdocOutro& d) {
    auto no = CreateElement(QStringLiteral("docOutro"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "nDoc", 1, 255, 1, d.nDoc));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xDoc", 1, 255, 1, d.xDoc));
    return no;
}

// Follows the identification order of GerarXMLDestinatario, but the name limit is 150 instead of
// 300 and there is no address, phone or e-mail.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLfornec(const Tfornec& fornec) {
    auto no = CreateElement(QStringLiteral("fornec"));
    if (!fornec.CNPJCPF.isEmpty())
        Anexar(no.get(), AddNodeCNPJCPF(QStringLiteral("#1"), QStringLiteral("#1"), fornec.CNPJCPF,
                                        true, true));
    else if (!fornec.NIF.isEmpty())
        Anexar(no.get(), AddNode(T::tcStr, "#1", "NIF", 1, 40, 1, fornec.NIF));
    else
        Anexar(no.get(), AddNode(T::tcStr, "#1", "cNaoNIF", 1, 1, 1, NaoNIFToStr(fornec.cNaoNIF)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xNome", 1, 150, 1, fornec.xNome));
    return no;
}

// Goes through the virtual GerarXMLgIBSCBS, so a layout that overrides it changes the content of
// trib without touching this method.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLTrib(const Ttrib& trib) {
    auto no = CreateElement(QStringLiteral("trib"));
    Anexar(no.get(), GerarXMLgIBSCBS(trib.gIBSCBS));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLgIBSCBS(const TgIBSCBS& g) {
    auto no = CreateElement(QStringLiteral("gIBSCBS"));
    Anexar(no.get(), AddNode(T::tcStr, QStringLiteral("#1"), TagCST, 3, 3, NrOcorrCST,
                             dfe::CSTIBSCBSToStr(g.CST)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cClassTrib", 6, 6, 1, g.cClassTrib));
    AnexarCreditoRegularDiferimento(no.get(), g);
    return no;
}

// Appends after whatever the element already holds, so the caller must have added CST and
// cClassTrib first.
void TNFSeWClass::AnexarCreditoRegularDiferimento(TFxXmlNode* no, const TgIBSCBS& g) {
    Anexar(no, AddNode(T::tcStr, "#1", "cCredPres", 2, 2, NrOcorrcCredPres,
                       dfe::cCredPresToStr(g.cCredPres)));
    // Both codes must be filled; a CSTReg of cst000 with an empty cClassTribReg drops the group
    // without an alert.
    if (g.gTribRegular.CSTReg != TCSTIBSCBS::cstNenhum && !g.gTribRegular.cClassTribReg.isEmpty() &&
        GerarTribRegular)
        Anexar(no, GerarXMLgTribRegular(g.gTribRegular));
    // One positive percentage is enough, even 0.01, and GerarXMLgDif then writes the three of
    // them: a pDifMun of 1 alone gives 0.00, 1.00 and 0.00.
    if ((Positivo(g.gDif.pDifUF) || Positivo(g.gDif.pDifMun) || Positivo(g.gDif.pDifCBS)) &&
        GerargDif)
        Anexar(no, GerarXMLgDif(g.gDif));
}

std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLgTribRegular(const TgTribRegular& g) {
    auto no = CreateElement(QStringLiteral("gTribRegular"));
    Anexar(no.get(), AddNode(T::tcStr, QStringLiteral("#1"), TagCSTReg, 3, 3, NrOcorrCSTReg,
                             dfe::CSTIBSCBSToStr(g.CSTReg)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cClassTribReg", 6, 6, 1, g.cClassTribReg));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLgDif(const TgDif& g) {
    auto no = CreateElement(QStringLiteral("gDif"));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "pDifUF", 1, 15, 1, Dec(g.pDifUF)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "pDifMun", 1, 15, 1, Dec(g.pDifMun)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "pDifCBS", 1, 15, 1, Dec(g.pDifCBS)));
    return no;
}

// ---- municipal layouts ----

std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLgPgtoVinc(const TgPgtoVinc& pgtoVinc) {
    // No payments means no element at all, rather than an empty gPgtoVinc.
    if (pgtoVinc.pgto.IsEmpty())
        return nullptr;
    auto no = CreateElement(QStringLiteral("gPgtoVinc"));
    for (int i = 0; i < pgtoVinc.pgto.Count(); ++i) {
        const TpgtoCollectionItem& p = pgtoVinc.pgto[i];
        auto pg = CreateElement(QStringLiteral("pgto"));
        pg->SetAttribute(QStringLiteral("nPag"), QString::number(p.nPag));
        pg->SetAttribute(QStringLiteral("idTransacao"), p.idTransacao);
        Anexar(pg.get(), AddNode(T::tcStr, "#44", "tpMeioPgto", 2, 2, 1, p.tpMeioPgto,
                                 QStringLiteral("Meio de pagamento utilizado")));
        // Letters are kept along with the digits and raised to upper case, so an alphanumeric CNPJ
        // survives; 12.345.678/0001-95 becomes 12345678000195, the 14 characters the field asks
        // for.
        Anexar(pg.get(), AddNode(T::tcStr, "#44", "CNPJReceb", 14, 14, 1,
                                 platform::fxutil::SomenteLetrasENumeros(p.CNPJReceb).toUpper(),
                                 QStringLiteral("CNPJ do recebedor do pagamento")));
        Anexar(pg.get(), AddNode(T::tcStr, "#44", "CNPJBasePSP", 8, 8, 1, p.CNPJBasePSP,
                                 QStringLiteral("CNPJ base da instituição financeira")));
        Anexar(no.get(), std::move(pg));
    }
    // As with the referenced keys, the excess is reported once and kept: 100 payments give 100
    // pgto elements and one alert.
    if (pgtoVinc.pgto.Count() > 99)
        AdicionarAlerta(QStringLiteral("#42"), QStringLiteral("pgto"), escrita::MensagemMaximo(99));
    return no;
}

// The tag is the fixed IBSCBS, independent of TagIBSCBS. Values are written as they stand in the
// model, with no calculation or cross-check. Amounts and rates with occurrence 1 show zero as
// 0.00, while pRedutor and the three pRedAliq fields have 0 and vanish at zero.
std::unique_ptr<TFxXmlNode> TNFSeWClass::GerarXMLIBSCBSNFSe(const TIBSCBSNfse& IBSCBS) {
    auto no = CreateElement(QStringLiteral("IBSCBS"));
    Anexar(no.get(), AddNode(T::tcInt, "#1", "cLocalidadeIncid", 7, 7, 1, IBSCBS.cLocalidadeIncid));
    Anexar(no.get(),
           AddNode(T::tcStr, "#1", "xLocalidadeIncid", 1, 15, 1, IBSCBS.xLocalidadeIncid));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "pRedutor", 1, 15, 0, Dec(IBSCBS.pRedutor)));

    const TvaloresIBSCBS& v = IBSCBS.valores;
    auto valores = CreateElement(QStringLiteral("valores"));
    Anexar(valores.get(), AddNode(T::tcDe2, "#1", "vBC", 1, 15, 1, Dec(v.vBC)));
    auto uf = CreateElement(QStringLiteral("uf"));
    Anexar(uf.get(), AddNode(T::tcDe2, "#1", "pIBSUF", 1, 7, 1, Dec(v.uf.pIBSUF)));
    Anexar(uf.get(), AddNode(T::tcDe2, "#1", "pRedAliqUF", 1, 7, 0, Dec(v.uf.pRedAliqUF)));
    Anexar(uf.get(), AddNode(T::tcDe2, "#1", "pAliqEfetUF", 1, 7, 1, Dec(v.uf.pAliqEfetUF)));
    // Anexar takes over the node and leaves uf null, so its children have to be in place before
    // this line; the same holds for the other nested groups below.
    Anexar(valores.get(), std::move(uf));
    auto mun = CreateElement(QStringLiteral("mun"));
    Anexar(mun.get(), AddNode(T::tcDe2, "#1", "pIBSMun", 1, 7, 1, Dec(v.mun.pIBSMun)));
    Anexar(mun.get(), AddNode(T::tcDe2, "#1", "pRedAliqMun", 1, 7, 0, Dec(v.mun.pRedAliqMun)));
    Anexar(mun.get(), AddNode(T::tcDe2, "#1", "pAliqEfetMun", 1, 7, 1, Dec(v.mun.pAliqEfetMun)));
    Anexar(valores.get(), std::move(mun));
    auto fed = CreateElement(QStringLiteral("fed"));
    Anexar(fed.get(), AddNode(T::tcDe2, "#1", "pCBS", 1, 7, 1, Dec(v.fed.pCBS)));
    Anexar(fed.get(), AddNode(T::tcDe2, "#1", "pRedAliqCBS", 1, 7, 0, Dec(v.fed.pRedAliqCBS)));
    Anexar(fed.get(), AddNode(T::tcDe2, "#1", "pAliqEfetCBS", 1, 7, 1, Dec(v.fed.pAliqEfetCBS)));
    Anexar(valores.get(), std::move(fed));
    Anexar(no.get(), std::move(valores));

    // The totals nest one level deeper for IBS, which has its own total followed by a state and a
    // municipal subgroup, than for CBS, which has a single amount.
    const TtotCIBS& t = IBSCBS.totCIBS;
    auto tot = CreateElement(QStringLiteral("totCIBS"));
    Anexar(tot.get(), AddNode(T::tcDe2, "#1", "vTotNF", 1, 15, 1, Dec(t.vTotNF)));
    auto gIBS = CreateElement(QStringLiteral("gIBS"));
    Anexar(gIBS.get(), AddNode(T::tcDe2, "#1", "vIBSTot", 1, 15, 1, Dec(t.gIBS.vIBSTot)));
    auto gUF = CreateElement(QStringLiteral("gIBSUFTot"));
    Anexar(gUF.get(), AddNode(T::tcDe2, "#1", "vIBSUF", 1, 15, 1, Dec(t.gIBS.gIBSUFTot.vIBSUF)));
    Anexar(gIBS.get(), std::move(gUF));
    auto gMun = CreateElement(QStringLiteral("gIBSMunTot"));
    Anexar(gMun.get(),
           AddNode(T::tcDe2, "#1", "vIBSMun", 1, 15, 1, Dec(t.gIBS.gIBSMunTot.vIBSMun)));
    Anexar(gIBS.get(), std::move(gMun));
    Anexar(tot.get(), std::move(gIBS));
    auto gCBS = CreateElement(QStringLiteral("gCBS"));
    Anexar(gCBS.get(), AddNode(T::tcDe2, "#1", "vCBS", 1, 15, 1, Dec(t.gCBS.vCBS)));
    Anexar(tot.get(), std::move(gCBS));
    Anexar(no.get(), std::move(tot));
    return no;
}

}  // namespace nfse::library
