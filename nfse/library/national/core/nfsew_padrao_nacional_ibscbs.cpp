// The IBS/CBS group of the national DPS in the form of technical note 009: the operation's
// indicators, the property, movable goods, condominium charges and the classification. Without
// a note the base writes the older form.

#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/nfsew_padrao_nacional.h"
#include "nfse/library/xml/core/campos_escrita.h"

namespace nfse::library {

using dfe::TFxXmlNode;
using T = dfe::TFxTipoCampo;

using escrita::Data;
using escrita::Dec;
using escrita::Positivo;

// Builds the group front to back in the order of the note's layout: indicators, referenced
// invoices, government entity, property, goods, condominium charges and, in every case, valores at
// the end. The sixth argument of AddNode is the occurrence: 1 makes an element required, 0 drops
// it when there is no value. For indFinal and tpOper it comes from a field, so it can differ from
// one configuration to another.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLIBSCBSDPS(const TIBSCBSDPS& IBSCBS) {
    if (FpVersaoNT == TVersaoNTPadraoNacional::ntPNNenhuma)
        return TNFSeWClass::GerarXMLIBSCBSDPS(IBSCBS);
    auto no = CreateElement(TagIBSCBS);
    TFxXmlNode* g = no.get();
    Anexar(g, AddNode(T::tcStr, "#1", "indFinal", 1, 1, NrOcorrindFinal,
                      indFinalToStr(IBSCBS.indFinal)));
    Anexar(g, AddNode(T::tcStr, "#1", "cIndOp", 6, 6, 0, IBSCBS.cIndOp));
    Anexar(g, AddNode(T::tcStr, "#1", "tpOper", 1, 1, NrOcorrtpOper,
                      tpOperGovNFSeToStr(IBSCBS.tpOper)));
    if (!IBSCBS.gRefNFSe.IsEmpty())
        Anexar(g, GerarXMLgRefNFSe(IBSCBS.gRefNFSe));
    Anexar(g, AddNode(T::tcStr, "#1", "tpEnteGov", 1, 1, 0, dfe::tpEnteGovToStr(IBSCBS.tpEnteGov)));
    // These two entities are still written; the alert tells the caller about them without stopping
    // the run. A public consortium goes out as 5 with the alert text "Conteúdo inválido [5]".
    if (IBSCBS.tpEnteGov == dfe::TtpEnteGov::tcgConsorcioPublico ||
        IBSCBS.tpEnteGov == dfe::TtpEnteGov::tcgComiteGestorIBS)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("tpEnteGov"),
                        QStringLiteral("Conteúdo inválido [") +
                            dfe::tpEnteGovToStr(IBSCBS.tpEnteGov) + QLatin1Char(']'));
    const TDadosimovel& im = IBSCBS.imovel;
    // The city selects the form. With cMun above 0 the note's form is used; with no city, a cCIB
    // or a street gives the base's form, so cCIB 12345678 alone becomes an imovel holding just
    // that code.
    if (GerarImovel) {
        if (im.cMun > 0)
            Anexar(g, GerarXMLImovelNT(im));
        else if (!im.cCIB.isEmpty() || !im.ender.xLgr.isEmpty())
            Anexar(g, GerarXMLImovel(im));
    }
    for (int i = 0; i < IBSCBS.bensMoveis.Count(); ++i)
        Anexar(g, GerarXMLbensMoveis(IBSCBS.bensMoveis[i]));
    // The limit is tested after the loop and nothing is cut: 1001 goods give 1001 elements and a
    // single alert. The other list limits in this group work the same way.
    if (IBSCBS.bensMoveis.Count() > 1000)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("bensMoveis"),
                        escrita::MensagemMaximo(1000));
    if (!IBSCBS.condominios.gCobranca.IsEmpty())
        Anexar(g, GerarXMLcondominios(IBSCBS.condominios));
    Anexar(g, GerarXMLValoresIBSCBS(IBSCBS.valores));
    return no;
}

// The note's form of the property: the city, then the optional lease, then the units. It does not
// write the property's own cCIB or address; those belong to the units here.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLImovelNT(const TDadosimovel& imovel) {
    auto no = CreateElement(QStringLiteral("imovel"));
    Anexar(no.get(), AddNode(T::tcInt, "#1", "cMun", 7, 7, 1, imovel.cMun));
    // A positive share or a positive total opens the lease. Discounts or a due date alone do not.
    if (Positivo(imovel.gLocacao.pCopropriedade) || Positivo(imovel.gLocacao.vTotOper))
        Anexar(no.get(), GerarXMLgLocacao(imovel.gLocacao));
    for (int i = 0; i < imovel.gUnidImob.Count(); ++i)
        Anexar(no.get(), GerarXMLgUnidImob(imovel.gUnidImob[i]));
    if (imovel.gUnidImob.Count() > 99)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("gUnidImob"),
                        escrita::MensagemMaximo(99));
    return no;
}

// Amounts go out with two decimals, so a share of 50 becomes 50.00. The two discounts and the
// original due date are optional and vanish when unset.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLgLocacao(const TgLocacao& g) {
    auto no = CreateElement(QStringLiteral("gLocacao"));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "pCopropriedade", 1, 6, 1, Dec(g.pCopropriedade)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vTotOper", 1, 15, 1, Dec(g.vTotOper)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vDescIncondTot", 1, 15, 0, Dec(g.vDescIncondTot)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vDescCondTot", 1, 15, 0, Dec(g.vDescCondTot)));
    Anexar(no.get(), AddNode(T::tcDat, "#1", "dVencOrig", 10, 10, 0, Data(g.dVencOrig)));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLgUnidImob(
    const TgUnidImobCollectionItem& u) {
    auto no = CreateElement(QStringLiteral("gUnidImob"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "inscImobFisc", 1, 30, 0, u.inscImobFisc));
    // A unit is located by its cCIB or by its address, not both, and the code wins. With no code
    // the address is written whatever it holds, so CEP, street and number should be filled in that
    // case.
    if (!u.cCIB.isEmpty())
        Anexar(no.get(), AddNode(T::tcStr, "#1", "cCIB", 8, 8, 1, u.cCIB));
    else
        Anexar(no.get(), GerarXMLEnderecoUnidImob(u.ender));
    for (int i = 0; i < u.gAjusteBCLocImoveis.Count(); ++i)
        Anexar(no.get(), GerarXMLgAjusteBCLocImoveis(u.gAjusteBCLocImoveis[i]));
    // Tested for one unit at a time, so this alert comes before the alert about the number of
    // units, which is raised after the last unit.
    if (u.gAjusteBCLocImoveis.Count() > 1000)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("gAjusteBCLocImoveis"),
                        escrita::MensagemMaximo(1000));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoUnidImob(const TenderImovel& e) {
    auto no = CreateElement(QStringLiteral("end"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "CEP", 8, 8, 1, e.CEP));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xLgr", 1, 255, 1, e.xLgr));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "nro", 1, 60, 1, e.nro));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xCpl", 1, 156, 0, e.xCpl));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xBairro", 1, 60, 0, e.xBairro));
    return no;
}

// The describing text is optional for every adjustment type; nothing here ties it to type 99, so a
// caller who needs the text with that type must fill it in.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLgAjusteBCLocImoveis(
    const TgAjusteBCLocImoveisCollectionItem& a) {
    auto no = CreateElement(QStringLiteral("gAjusteBCLocImoveis"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "tpAjusteBCLocImoveis", 2, 2, 1,
                             tpAjusteBCLocImoveisToStr(a.tpAjusteBCLocImoveis)));
    Anexar(no.get(),
           AddNode(T::tcStr, "#1", "xTpAjusteBCLocImoveis", 1, 150, 0, a.xTpAjusteBCLocImoveis));
    Anexar(no.get(),
           AddNode(T::tcDe2, "#1", "vAjusteBCLocImoveis", 1, 15, 1, Dec(a.vAjusteBCLocImoveis)));
    return no;
}

// Code, description and quantity are all required. The code has exactly 8 characters and the
// quantity at most 3 digits, that is up to 999.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLbensMoveis(
    const TbensMoveisCollectionItem& b) {
    auto no = CreateElement(QStringLiteral("bensMoveis"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cNCMBemMovel", 8, 8, 1, b.cNCMBemMovel));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xNCMBemMovel", 1, 150, 1, b.xNCMBemMovel));
    Anexar(no.get(), AddNode(T::tcInt, "#1", "qtdNCMBemMovel", 1, 3, 1, b.qtdNCMBemMovel));
    return no;
}

// Charges decide whether the group exists: with an empty list the result is null, even if
// discounts or a due date are filled. The discounts follow the last charge and apply to the group,
// not to a single charge.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLcondominios(const Tcondominios& c) {
    if (c.gCobranca.IsEmpty())
        return nullptr;
    auto no = CreateElement(QStringLiteral("condominios"));
    Anexar(no.get(), AddNode(T::tcDat, "#1", "dVencOrig", 10, 10, 1, Data(c.dVencOrig)));
    for (int i = 0; i < c.gCobranca.Count(); ++i)
        Anexar(no.get(), GerarXMLgCobranca(c.gCobranca[i]));
    if (c.gCobranca.Count() > 20)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("gCobranca"),
                        escrita::MensagemMaximo(20));
    for (int i = 0; i < c.gDesconto.Count(); ++i)
        Anexar(no.get(), GerarXMLgDesconto(c.gDesconto[i]));
    // Each list has its own limit, 20 charges and 10 discounts, and so can raise its own alert in
    // the same run.
    if (c.gDesconto.Count() > 10)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("gDesconto"),
                        escrita::MensagemMaximo(10));
    return no;
}

// The charge type is plain text taken as it stands, so a leading zero must already be there: "01",
// not "1". Its own details come last, with a limit of 20 per charge.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLgCobranca(
    const TgCobrancaCollectionItem& c) {
    auto no = CreateElement(QStringLiteral("gCobranca"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "tpCobranca", 2, 2, 1, c.tpCobranca));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xTpCobranca", 1, 150, 0, c.xTpCobranca));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vCobranca", 1, 15, 1, Dec(c.vCobranca)));
    for (int i = 0; i < c.gDetCobranca.Count(); ++i)
        Anexar(no.get(), GerarXMLgDetCobranca(c.gDetCobranca[i]));
    if (c.gDetCobranca.Count() > 20)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("gDetCobranca"),
                        escrita::MensagemMaximo(20));
    return no;
}

// The detail type has 3 characters, one more than the charge type above it; "001" is a complete
// code.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLgDetCobranca(
    const TgDetCobrancaCollectionItem& d) {
    auto no = CreateElement(QStringLiteral("gDetCobranca"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "tpDetCobranca", 3, 3, 1, d.tpDetCobranca));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xTpDetCobranca", 1, 150, 0, d.xTpDetCobranca));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vDetCobranca", 1, 15, 1, Dec(d.vDetCobranca)));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLgDesconto(
    const TgDescontoCollectionItem& d) {
    auto no = CreateElement(QStringLiteral("gDesconto"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "tpDesconto", 1, 1, 1, d.tpDesconto));
    // The two nodes are wrapped in lambdas so that each is created at the moment it is appended,
    // in the order chosen below. They capture by reference and are used before the method returns.
    const auto valor = [&] {
        return AddNode(T::tcDe2, "#1", "vDesconto", 1, 15, 1, Dec(d.vDesconto));
    };
    const auto texto = [&] {
        return AddNode(T::tcStr, "#1", "xTpDesconto", 1, 150, 1, d.xTpDesconto);
    };
    // The layouts differ in sequence alone: 009.1.02 puts the text before the amount, 009.1.01 the
    // amount before the text. Swapping the two would break the element order of that version.
    if (FpVersaoNT == TVersaoNTPadraoNacional::ntPN009v102) {
        Anexar(no.get(), texto());
        Anexar(no.get(), valor());
    } else {
        Anexar(no.get(), valor());
        Anexar(no.get(), texto());
    }
    return no;
}

// Writes the CST and the class code, then settles gIBSCBS in one of three ways: filled when there
// is a credit, a regular taxation or a deferral; empty for the CSTs listed in the switch; absent
// for the rest. CST 000 with nothing else gives an empty element, and CST 410 gives none.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLValoresIBSCBS(
    const Tvalorestrib& valores) {
    if (FpVersaoNT == TVersaoNTPadraoNacional::ntPNNenhuma)
        return TNFSeWClass::GerarXMLValoresIBSCBS(valores);
    const TgIBSCBS& g = valores.trib.gIBSCBS;
    auto no = CreateElement(QStringLiteral("valores"));
    auto trib = CreateElement(QStringLiteral("trib"));
    Anexar(trib.get(), AddNode(T::tcStr, "#1", "CST", 3, 3, 1, dfe::CSTIBSCBSToStr(g.CST)));
    Anexar(trib.get(), AddNode(T::tcStr, "#1", "cClassTrib", 6, 6, 1, g.cClassTrib));
    // One positive deferral percentage out of the three is enough to take this path.
    if (g.cCredPres != TcCredPres::cpNenhum || g.gTribRegular.CSTReg != TCSTIBSCBS::cstNenhum ||
        Positivo(g.gDif.pDifUF) || Positivo(g.gDif.pDifMun) || Positivo(g.gDif.pDifCBS)) {
        Anexar(trib.get(), GerarXMLgIBSCBS(g));
    } else {
        using C = TCSTIBSCBS;
        switch (g.CST) {
            case C::cst000:
            case C::cst010:
            case C::cst011:
            case C::cst200:
            case C::cst221:
            case C::cst515:
            case C::cst550:
                Anexar(trib.get(), CreateElement(QStringLiteral("gIBSCBS")));
                break;
            default:
                break;
        }
    }
    // trib is moved into its parent once it is complete; the pointer is empty from here on, so new
    // children must be appended above this line.
    Anexar(no.get(), std::move(trib));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLgIBSCBS(const TgIBSCBS& g) {
    // The note is tested here as well, because this public override can be called without passing
    // through the method above. Under a note the CST and the class code are siblings of this
    // element, not its children, so they are not written here.
    if (FpVersaoNT == TVersaoNTPadraoNacional::ntPNNenhuma)
        return TNFSeWClass::GerarXMLgIBSCBS(g);
    auto no = CreateElement(QStringLiteral("gIBSCBS"));
    AnexarCreditoRegularDiferimento(no.get(), g);
    return no;
}

}  // namespace nfse::library
