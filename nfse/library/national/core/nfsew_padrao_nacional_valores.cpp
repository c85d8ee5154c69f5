// The valores group of the national DPS: service value, discounts, deductions (without the
// technical note) or base adjustments (under it) with their documents, and the taxes.

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/nfsew_padrao_nacional.h"
#include "nfse/library/xml/core/campos_escrita.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

using dfe::TFxXmlNode;
using T = dfe::TFxTipoCampo;

using escrita::Data;
using escrita::Dec;
using escrita::Positivo;

// Builds the group from top to bottom, as children are appended in the order of the calls. The
// service value and the taxes are appended on every run; discounts, deductions and adjustments
// need a value that calls for them.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLValores() {
    const TValores& v = NFSe->Servico.Valores;
    auto no = CreateElement(QStringLiteral("valores"));
    Anexar(no.get(), GerarXMLValoresServico());
    // One positive discount is enough to open the group; the other is then passed as an optional
    // field.
    if (Positivo(v.DescontoIncondicionado) || Positivo(v.DescontoCondicionado))
        Anexar(no.get(), GerarXMLDescontos());
    // The note version selects one of two groups that exclude each other, so deduction fields are
    // not looked at under a note. vAjusteBCIBSCBSComExt is compared with zero instead of tested
    // for being positive, so a negative amount also opens the group.
    if (FpVersaoNT != TVersaoNTPadraoNacional::ntPNNenhuma) {
        if (Positivo(v.pAjusteBCISSQN) || Positivo(v.vAjusteBCISSQN) || !v.docAjusteBC.IsEmpty() ||
            v.vAjusteBCIBSCBSComExt != Currency())
            Anexar(no.get(), GerarXMLAjusteBC());
    } else if (Positivo(v.AliquotaDeducoes) || Positivo(v.ValorDeducoes) ||
               !v.DocDeducao.IsEmpty()) {
        // Reached only when a rate, an amount or a document exists, which keeps vDedRed from being
        // written empty.
        Anexar(no.get(), GerarXMLDeducaoReducao());
    }
    Anexar(no.get(), GerarXMLTributacao());
    return no;
}

// vReceb is passed with occurrence 0 and vServ with 1, so the received amount is optional and the
// service value is required.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLValoresServico() {
    const TValores& v = NFSe->Servico.Valores;
    auto no = CreateElement(QStringLiteral("vServPrest"));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vReceb", 1, 15, 0, Dec(v.ValorRecebido)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vServ", 1, 15, 1, Dec(v.ValorServicos)));
    return no;
}

// Both amounts are optional here because the caller has checked only that at least one of them is
// positive.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLDescontos() {
    const TValores& v = NFSe->Servico.Valores;
    auto no = CreateElement(QStringLiteral("vDescCondIncond"));
    Anexar(no.get(),
           AddNode(T::tcDe2, "#1", "vDescIncond", 1, 15, 0, Dec(v.DescontoIncondicionado)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vDescCond", 1, 15, 0, Dec(v.DescontoCondicionado)));
    return no;
}

// ---- deductions (no technical note) ----

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLDeducaoReducao() {
    // Writes just one of the three forms, in the order rate, amount, documents. With
    // AliquotaDeducoes 10 and ValorDeducoes 5 the group holds pDR 10 and nothing else, and a list
    // of documents is ignored as soon as either value is positive.
    const TValores& v = NFSe->Servico.Valores;
    auto no = CreateElement(QStringLiteral("vDedRed"));
    if (Positivo(v.AliquotaDeducoes))
        Anexar(no.get(), AddNode(T::tcDe2, "#1", "pDR", 1, 5, 1, Dec(v.AliquotaDeducoes)));
    else if (Positivo(v.ValorDeducoes))
        Anexar(no.get(), AddNode(T::tcDe2, "#1", "vDR", 1, 15, 1, Dec(v.ValorDeducoes)));
    else if (!v.DocDeducao.IsEmpty())
        Anexar(no.get(), GerarXMLDocumentosDedRed());
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLDocumentosDedRed() {
    const TDocDeducaoCollection& docs = NFSe->Servico.Valores.DocDeducao;
    auto no = CreateElement(QStringLiteral("documentos"));
    // Keeps the documents in the order of the collection and writes them without a cut-off.
    for (int i = 0; i < docs.Count(); ++i)
        Anexar(no.get(), GerarXMLdocDedRed(i));
    // Passing the limit only adds an alert: with 1001 documents all 1001 are in the XML, and one
    // alert names docDedRed.
    if (docs.Count() > 1000)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("docDedRed"),
                        escrita::MensagemMaximo(1000));
    return no;
}

// Writes one deduction document. The index must lie within the collection, as it does in the loop
// of GerarXMLDocumentosDedRed, and it is passed on so that the supplier is read from the same
// item.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLdocDedRed(int indice) {
    const TDocDeducaoCollectionItem& d = NFSe->Servico.Valores.DocDeducao[indice];
    auto no = CreateElement(QStringLiteral("docDedRed"));
    // A plain pointer for the calls below; ownership stays with no, which is returned at the end.
    TFxXmlNode* g = no.get();
    // A document is identified in one way only, and the first filled field wins: with both chNFSe
    // and chNFe present, only chNFSe is written. nDoc is the fallback, passed as optional because
    // nothing has checked that it is filled.
    if (!d.chNFSe.isEmpty())
        Anexar(g, AddNode(T::tcStr, "#1", "chNFSe", 50, 50, 1, d.chNFSe));
    else if (!d.chNFe.isEmpty())
        Anexar(g, AddNode(T::tcStr, "#1", "chNFe", 44, 44, 1, d.chNFe));
    else if (!d.NFSeMun.cMunNFSeMun.isEmpty())
        Anexar(g, GerarXMLNFSeMun(d.NFSeMun));
    else if (!d.NFNFS.nNFS.isEmpty())
        Anexar(g, GerarXMLNFNFS(d.NFNFS));
    else if (!d.nDocFisc.isEmpty())
        Anexar(g, AddNode(T::tcStr, "#1", "nDocFisc", 1, 255, 1, d.nDocFisc));
    else
        Anexar(g, AddNode(T::tcStr, "#1", "nDoc", 1, 255, 0, d.nDoc));
    // The code for the deduction type comes from the owning provider. Without an owner the text is
    // empty, and the required field is then passed without content.
    const QString tipo = Owner() ? Owner()->tpDedRedToStr(d.tpDedRed) : QString();
    Anexar(g, AddNode(T::tcStr, "#1", "tpDedRed", 1, 2, 1, tipo));
    Anexar(g, AddNode(T::tcStr, "#1", "xDescOutDed", 1, 150, 0, d.xDescOutDed));
    Anexar(g, AddNode(T::tcDat, "#1", "dtEmiDoc", 10, 10, 1, Data(d.dtEmiDoc)));
    Anexar(g, AddNode(T::tcDe2, "#1", "vDedutivelRedutivel", 1, 15, 1, Dec(d.vDedutivelRedutivel)));
    Anexar(g, AddNode(T::tcDe2, "#1", "vDeducaoReducao", 1, 15, 1, Dec(d.vDeducaoReducao)));
    // The name alone decides here, so a supplier with a document number but no name is not
    // written. The adjustment documents use a wider test.
    if (!d.fornec.RazaoSocial.isEmpty())
        Anexar(g, GerarXMLFornecedor(indice));
    return no;
}

// Chosen by GerarXMLdocDedRed when the city code is filled. The number and the verification code
// are then required too, although nothing has tested them.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLNFSeMun(const TNFSeMun& n) {
    auto no = CreateElement(QStringLiteral("NFSeMun"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cMunNFSeMun", 7, 7, 1, n.cMunNFSeMun));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "nNFSeMun", 15, 15, 1, n.nNFSeMun));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cVerifNFSeMun", 1, 9, 1, n.cVerifNFSeMun));
    return no;
}

// Chosen when nNFS is filled and the identifications before it in the chain are empty. Model and
// series are required along with the number.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLNFNFS(const TNFNFS& n) {
    auto no = CreateElement(QStringLiteral("NFNFS"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "nNFS", 7, 7, 1, n.nNFS));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "modNFS", 15, 15, 1, n.modNFS));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "serieNFS", 1, 15, 1, n.serieNFS));
    return no;
}

// Shared by the deduction and the adjustment documents. The two differ only in ocorrenciaNome, 1
// where the name is required and 0 where it may be missing.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarFornecedor(const TInfoPessoa& f,
                                                                   int ocorrenciaNome) {
    auto no = CreateElement(QStringLiteral("fornec"));
    // Adds the identification straight into the group instead of returning a node, so it has to
    // come before the fields that follow it in the XML.
    GerarIdentificacao(no.get(), f.Identificacao);
    Anexar(no.get(), AddNode(T::tcStr, "#1", "CAEPF", 1, 14, 0, f.Identificacao.CAEPF));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "IM", 1, 15, 0, f.Identificacao.InscricaoMunicipal));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xNome", 1, 300, ocorrenciaNome, f.RazaoSocial));
    const TEndereco& e = f.Endereco;
    // The address needs a city or a country code; a street on its own does not open it.
    if (!e.CodigoMunicipio.isEmpty() || e.CodigoPais != 0) {
        auto end = CreateElement(QStringLiteral("end"));
        // A city code wins over a country code: with city 3550308 and country 1058 both filled,
        // the national form is written.
        Anexar(end.get(),
               e.CodigoMunicipio.isEmpty() ? GerarEnderecoExterior(e) : GerarEnderecoNacional(e));
        // Must follow the location, because the street fields stand after endNac or endExt inside
        // the same element.
        GerarLogradouro(end.get(), e);
        // Hands the finished address over to the supplier group; end must not be used after this.
        Anexar(no.get(), std::move(end));
    }
    Anexar(no.get(), AddNode(T::tcStr, "#1", "fone", 6, 20, 0,
                             platform::fxutil::SomenteNumeros(f.Contato.Telefone)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "email", 1, 80, 0, f.Contato.Email));
    return no;
}

// The name is required because GerarXMLdocDedRed calls this only when it is filled.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLFornecedor(int indice) {
    return GerarFornecedor(NFSe->Servico.Valores.DocDeducao[indice].fornec, 1);
}

// ---- base adjustments (technical note 009) ----

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLAjusteBC() {
    // Unlike vDedRed, this group can hold several parts at once: an amount or a rate, then the
    // documents, then the foreign trade adjustment.
    const TValores& v = NFSe->Servico.Valores;
    auto no = CreateElement(QStringLiteral("vAjusteBC"));
    // Here the amount comes before the rate, the reverse of the deductions. With vAjusteBCISSQN 50
    // and pAjusteBCISSQN 10, only the 50 is written.
    if (Positivo(v.vAjusteBCISSQN))
        Anexar(no.get(),
               AddNode(T::tcDe2, "#1", "vAjusteBCISSQN", 1, 15, 1, Dec(v.vAjusteBCISSQN)));
    else if (Positivo(v.pAjusteBCISSQN))
        Anexar(no.get(), AddNode(T::tcDe2, "#1", "pAjusteBCISSQN", 3, 5, 1, Dec(v.pAjusteBCISSQN)));
    // A separate test and not a further else, so documents are written next to an amount or a
    // rate.
    if (!v.docAjusteBC.IsEmpty())
        Anexar(no.get(), GerarXMLDocumentosAjusteBC());
    // Any amount other than zero is written, negative ones included; the width of 16 is one more
    // than that of the other amounts here.
    if (v.vAjusteBCIBSCBSComExt != Currency())
        Anexar(no.get(), AddNode(T::tcDe2, "#1", "vAjusteBCIBSCBSComExt", 1, 16, 1,
                                 Dec(v.vAjusteBCIBSCBSComExt)));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLDocumentosAjusteBC() {
    const TdocAjusteBCCollection& docs = NFSe->Servico.Valores.docAjusteBC;
    auto no = CreateElement(QStringLiteral("documentos"));
    for (int i = 0; i < docs.Count(); ++i)
        Anexar(no.get(), GerarXMLdocAjusteBC(i));
    // As with the deductions, the limit leads to an alert and not to a shorter list.
    if (docs.Count() > 1000)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("docAjusteBC"),
                        escrita::MensagemMaximo(1000));
    return no;
}

// Writes one adjustment document. Type, amounts and dates come first and the identification after
// them, the reverse of docDedRed, so the two methods cannot share their order of calls.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLdocAjusteBC(int indice) {
    const TdocAjusteBCCollectionItem& d = NFSe->Servico.Valores.docAjusteBC[indice];
    auto no = CreateElement(QStringLiteral("docAjusteBC"));
    TFxXmlNode* g = no.get();
    Anexar(g, AddNode(T::tcStr, "#1", "tpAjusteBC", 1, 3, 1, tpAjusteBCToStr(d.tpAjusteBC)));
    Anexar(g, AddNode(T::tcStr, "#1", "xTpAjusteBC", 1, 150, 0, d.xTpAjusteBC));
    Anexar(g, AddNode(T::tcDe2, "#1", "vTotDoc", 1, 15, 1, Dec(d.vTotDoc)));
    Anexar(g, AddNode(T::tcDe2, "#1", "vAjusteAplic", 1, 15, 1, Dec(d.vAjusteAplic)));
    // Both dates are optional here, while docDedRed requires its issue date.
    Anexar(g, AddNode(T::tcDat, "#1", "dtEmiDoc", 10, 10, 0, Data(d.dtEmiDoc)));
    Anexar(g, AddNode(T::tcDat, "#1", "dtCompDoc", 10, 10, 0, Data(d.dtCompDoc)));
    // One identification is written, tested in the order national key, other fiscal document,
    // other document. The last has no test of its own and is used whenever the first two are
    // empty.
    if (!d.dFeNacional.ChaveDFe.isEmpty())
        Anexar(g, GerarXMLdFeNacional(d.dFeNacional));
    else if (!d.docFiscalOutro.nDocFiscal.isEmpty())
        Anexar(g, GerarXMLdocFiscalOutro(d.docFiscalOutro));
    else
        Anexar(g, GerarXMLdocOutro(d.docOutro));
    // A tax number, a foreign NIF or a name is enough to write the supplier; an address or a
    // contact alone is not.
    if (!d.fornec.Identificacao.CpfCnpj.isEmpty() || !d.fornec.Identificacao.Nif.isEmpty() ||
        !d.fornec.RazaoSocial.isEmpty())
        Anexar(g, GerarXMLFornecedorAjusteBC(indice));
    return no;
}

// The name is optional because a CPF, CNPJ or NIF can open the group without one.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLFornecedorAjusteBC(int indice) {
    return GerarFornecedor(NFSe->Servico.Valores.docAjusteBC[indice].fornec, 0);
}

// ---- taxes ----

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLTributacao() {
    auto no = CreateElement(QStringLiteral("trib"));
    Anexar(no.get(), GerarXMLTributacaoMunicipal());
    // An MEI note has no federal group at all, even if retentions are filled in. For the others
    // the call may still return null when there is nothing to write, so Anexar has to accept a
    // null node.
    if (NFSe->OptanteSN != TOptanteSN::osnOptanteMEI)
        Anexar(no.get(), GerarXMLTributacaoFederal());
    Anexar(no.get(), GerarXMLTotalTributos());
    return no;
}

// Writes the ISSQN data. Taxation, retention type and rate are passed on every run, and the parts
// between them depend on the case.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLTributacaoMunicipal() {
    const TtribMun& t = NFSe->Servico.Valores.tribMun;
    auto no = CreateElement(QStringLiteral("tribMun"));
    TFxXmlNode* g = no.get();
    Anexar(g, AddNode(T::tcStr, "#1", "tribISSQN", 1, 1, 1, tribISSQNToStr(t.tribISSQN)));
    // A country code of zero means that no country was given, so it is not converted.
    if (t.cPaisResult > 0)
        Anexar(g, AddNode(T::tcStr, "#1", "cPaisResult", 2, 2, 0,
                          CodigoPaisToSiglaISO(t.cPaisResult)));
    // The kind of immunity is passed only when the taxation is immunity; a value left in the field
    // otherwise is ignored.
    if (t.tribISSQN == TtribISSQN::tiImunidade)
        Anexar(g, AddNode(T::tcStr, "#1", "tpImunidade", 1, 1, 0, tpImunidadeToStr(t.tpImunidade)));
    // The process number opens the suspension group, not tpSusp: a type without a number writes
    // nothing.
    if (!t.nProcesso.isEmpty())
        Anexar(g, GerarXMLExigibilidadeSuspensa());
    // In the same way the benefit number decides, and a reduction without it is not written.
    if (!t.nBM.isEmpty())
        Anexar(g, GerarXMLBeneficioMunicipal());
    Anexar(g, AddNode(T::tcStr, "#1", "tpRetISSQN", 2, 2, 1, tpRetISSQNToStr(t.tpRetISSQN)));
    Anexar(g, AddNode(T::tcDe2, "#1", "pAliq", 1, 3, 0, Dec(t.pAliq)));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLExigibilidadeSuspensa() {
    const TtribMun& t = NFSe->Servico.Valores.tribMun;
    auto no = CreateElement(QStringLiteral("exigSusp"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "tpSusp", 1, 1, 1, tpSuspToStr(t.tpSusp)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "nProcesso", 30, 30, 1, t.nProcesso));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLBeneficioMunicipal() {
    const TtribMun& t = NFSe->Servico.Valores.tribMun;
    auto no = CreateElement(QStringLiteral("BM"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "nBM", 14, 14, 1, t.nBM));
    // The amount wins over the rate: with vRedBCBM 100 and pRedBCBM 20 only vRedBCBM is written.
    // When neither is positive, the rate is passed as an optional field, so the number can stand
    // alone.
    if (Positivo(t.vRedBCBM))
        Anexar(no.get(), AddNode(T::tcDe2, "#1", "vRedBCBM", 1, 15, 1, Dec(t.vRedBCBM)));
    else
        Anexar(no.get(), AddNode(T::tcDe2, "#1", "pRedBCBM", 1, 5, 0, Dec(t.pRedBCBM)));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLTributacaoFederal() {
    const TtribFed& f = NFSe->Servico.Valores.tribFed;
    // Returns null when there is neither a positive retention nor a CST, which avoids an empty
    // tribFed. PIS and COFINS amounts without a CST do not count.
    if (!Positivo(f.vRetCP) && !Positivo(f.vRetIRRF) && !Positivo(f.vRetCSLL) &&
        f.CST == TCST::cstVazio)
        return nullptr;
    auto no = CreateElement(QStringLiteral("tribFed"));
    // A retention alone can open tribFed, so the CST is tested again before piscofins is built;
    // that group starts with a required CST.
    if (f.CST != TCST::cstVazio)
        Anexar(no.get(), GerarXMLPisCofins());
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vRetCP", 1, 15, 0, Dec(f.vRetCP)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vRetIRRF", 1, 15, 0, Dec(f.vRetIRRF)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vRetCSLL", 1, 15, 0, Dec(f.vRetCSLL)));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLPisCofins() {
    const TtribFed& f = NFSe->Servico.Valores.tribFed;
    auto no = CreateElement(QStringLiteral("piscofins"));
    TFxXmlNode* g = no.get();
    Anexar(g, AddNode(T::tcStr, "#1", "CST", 2, 2, 1, CSTToStr(f.CST)));
    // For CST 00, 08 and 09 the base, rates and amounts are left out even if filled. For the rest
    // the base and both rates are required, and the two amounts are optional.
    if (f.CST != TCST::cst00 && f.CST != TCST::cst08 && f.CST != TCST::cst09) {
        Anexar(g, AddNode(T::tcDe2, "#1", "vBCPisCofins", 1, 15, 1, Dec(f.vBCPisCofins)));
        Anexar(g, AddNode(T::tcDe2, "#1", "pAliqPis", 1, 5, 1, Dec(f.pAliqPis)));
        Anexar(g, AddNode(T::tcDe2, "#1", "pAliqCofins", 1, 5, 1, Dec(f.pAliqCofins)));
        Anexar(g, AddNode(T::tcDe2, "#1", "vPis", 1, 15, 0, Dec(f.vPis)));
        Anexar(g, AddNode(T::tcDe2, "#1", "vCofins", 1, 15, 0, Dec(f.vCofins)));
    }
    // Stands outside the test above, so the retention type is passed for CST 00, 08 and 09 as
    // well.
    Anexar(g, AddNode(T::tcStr, "#1", "tpRetPisCofins", 1, 1, 0,
                      tpRetPisCofinsToStr(f.tpRetPisCofins)));
    return no;
}

// Writes one form of the approximate total of taxes, chosen by the issuer's Simples Nacional
// status and then by the values that are filled.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLTotalTributos() {
    const TtotTrib& t = NFSe->Servico.Valores.totTrib;
    auto no = CreateElement(QStringLiteral("totTrib"));
    // One positive rate is enough to choose rates for all three levels: with pTotTribMun 2 and the
    // others zero, pTotTrib is written and the vTotTrib amounts are ignored. With no positive rate
    // the amounts are used, even when they are all zero.
    const auto escolha = [&]() {
        if (Positivo(t.pTotTribFed) || Positivo(t.pTotTribEst) || Positivo(t.pTotTribMun))
            return GerarXMLpTotTrib();
        return GerarXMLvTotTrib();
    };
    switch (NFSe->OptanteSN) {
        case TOptanteSN::osnOptanteMEI:
            // For an MEI the totals are written only when the indicator says so; otherwise the
            // indicator itself takes their place.
            if (t.indTotTrib == TindTotTrib::indSim)
                Anexar(no.get(), escolha());
            else
                Anexar(no.get(), AddNode(T::tcStr, "#1", "indTotTrib", 1, 1, 1,
                                         indTotTribToStr(t.indTotTrib)));
            break;
        case TOptanteSN::osnOptanteMEEPP:
            // The single Simples rate has priority for ME/EPP; without it the note falls back to
            // the general choice.
            if (Positivo(t.pTotTribSN))
                Anexar(no.get(), AddNode(T::tcDe2, "#1", "pTotTribSN", 1, 5, 1, Dec(t.pTotTribSN)));
            else
                Anexar(no.get(), escolha());
            break;
        // Any other status takes the general choice, and neither pTotTribSN nor indTotTrib is
        // read.
        default:
            Anexar(no.get(), escolha());
            break;
    }
    return no;
}

// The three amounts are required, so a level without tax is passed as zero and not left out. This
// is also the result when the note has no totals at all.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLvTotTrib() {
    const TtotTrib& t = NFSe->Servico.Valores.totTrib;
    auto no = CreateElement(QStringLiteral("vTotTrib"));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vTotTribFed", 1, 15, 1, Dec(t.vTotTribFed)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vTotTribEst", 1, 15, 1, Dec(t.vTotTribEst)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "vTotTribMun", 1, 15, 1, Dec(t.vTotTribMun)));
    return no;
}

// Used once at least one rate is positive; the other levels are still passed as required fields,
// with zero if need be.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLpTotTrib() {
    const TtotTrib& t = NFSe->Servico.Valores.totTrib;
    auto no = CreateElement(QStringLiteral("pTotTrib"));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "pTotTribFed", 1, 5, 1, Dec(t.pTotTribFed)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "pTotTribEst", 1, 5, 1, Dec(t.pTotTribEst)));
    Anexar(no.get(), AddNode(T::tcDe2, "#1", "pTotTribMun", 1, 5, 1, Dec(t.pTotTribMun)));
    return no;
}

}  // namespace nfse::library
