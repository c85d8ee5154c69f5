// The national reader's DPS service (place, codes, foreign trade, lease, work, event, road,
// complementary information), values (deductions and base adjustments with their documents,
// municipal and federal taxes, approximate totals) and what this layout adds to the IBS/CBS
// groups of the reader base.

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/nfser_padrao_nacional.h"

namespace nfse::library {

using dfe::TFxXmlNode;
using dfe::mensagens::Filho;
using platform::base::Currency;

namespace {

// A null parent gives an empty array, so loops such as Filhos(Filho(g, "documentos"), "docDedRed")
// run zero times when the enclosing group is absent, with no test at the call.
dfe::TFxXmlNodeArray Filhos(const TFxXmlNode* pai, const char* nome) {
    return pai ? pai->Childrens().FindAllAnyNs(QString::fromUtf8(nome)) : dfe::TFxXmlNodeArray();
}

}  // namespace

// Fills Servico, and for works ConstrucaoCivil, group by group. A group that is absent leaves its
// fields as they were, so nothing from an earlier reading into the same document is cleared here.
// The shared ok is not looked at in this method: whatever a conversion returns is stored, which is
// how a rodagem of "7" ends up as trSimples.
void TNFSeR_PadraoNacional::LerXmlServico(const TFxXmlNode* ANode) {
    if (!ANode)
        return;
    TDadosServico& S = NFSe->Servico;
    bool ok = false;
    if (const TFxXmlNode* loc = Filho(ANode, "locPrest")) {
        S.CodigoMunicipio = Texto(loc, "cLocPrestacao");
        // The layout carries the ISO acronym while the model keeps a numeric country code: "BR"
        // becomes 1058, and an unknown acronym such as "ZZ" becomes 0.
        S.CodigoPais = SiglaISOToCodigoPais(Texto(loc, "cPaisPrestacao"));
        QString uf, nome;
        // The text has the municipality's code alone, so name and state come from the lookup. For
        // a code the table does not know both stay empty and the line below yields just "/".
        ObterNomeMunicipioUF(CodigoMunicipio(S.CodigoMunicipio), uf, nome);
        S.MunicipioPrestacaoServico = nome + QLatin1Char('/') + uf;
    }
    if (const TFxXmlNode* c = Filho(ANode, "cServ")) {
        S.ItemListaServico = Texto(c, "cTribNac");
        // The description the authority returned in the note wins over the local table. The note's
        // own fields must therefore be read before this method runs; for a bare DPS xTribNac is
        // empty and the table is used.
        S.xItemListaServico = NFSe->infNFSe.xTribNac.isEmpty()
                                  ? ItemListaServicoDescricao(S.ItemListaServico)
                                  : NFSe->infNFSe.xTribNac;
        S.CodigoTributacaoMunicipio = Texto(c, "cTribMun");
        // Turns the configured line break into a real one: with the two characters \n configured,
        // "Linha 1\nLinha 2" is stored with a carriage return and line feed between the lines.
        S.Discriminacao = TrocarQuebra(Texto(c, "xDescServ"));
        S.CodigoNBS = Texto(c, "cNBS");
        S.CodigoInterContr = Texto(c, "cIntContrib");
    }
    if (const TFxXmlNode* ce = Filho(ANode, "comExt")) {
        TComExterior& C = S.comExt;
        C.mdPrestacao = StrTomdPrestacao(ok, Texto(ce, "mdPrestacao"));
        C.vincPrest = StrTovincPrest(ok, Texto(ce, "vincPrest"));
        C.tpMoeda = Inteiro(ce, "tpMoeda");
        C.vServMoeda = Decimal(ce, "vServMoeda");
        C.mecAFComexP = StrTomecAFComexP(ok, Texto(ce, "mecAFComexP"));
        C.mecAFComexT = StrTomecAFComexT(ok, Texto(ce, "mecAFComexT"));
        C.movTempBens = StrToMovTempBens(ok, Texto(ce, "movTempBens"));
        C.nDI = Texto(ce, "nDI");
        C.nRE = Texto(ce, "nRE");
        C.mdic = Inteiro(ce, "mdic");
        C.nFatura = Texto(ce, "nFatura");
        C.vFatura = Decimal(ce, "vFatura");
        C.nDUIMP = Texto(ce, "nDUIMP");
        C.nDUE = Texto(ce, "nDUE");
        C.nContCambio = Texto(ce, "nContCambio");
    }
    if (const TFxXmlNode* l = Filho(ANode, "lsadppu")) {
        S.Locacao.categ = StrTocateg(ok, Texto(l, "categ"));
        S.Locacao.objeto = StrToobjeto(ok, Texto(l, "objeto"));
        S.Locacao.extensao = Texto(l, "extensao");
        S.Locacao.nPostes = Inteiro(l, "nPostes");
    }
    // The work belongs to the document and not to the service, so these values go to
    // ConstrucaoCivil, whose address is filled from the same node.
    if (const TFxXmlNode* o = Filho(ANode, "obra")) {
        NFSe->ConstrucaoCivil.CodigoObra = Texto(o, "cObra");
        NFSe->ConstrucaoCivil.inscImobFisc = Texto(o, "inscImobFisc");
        LerXmlEnderecoObra(o);
    }
    if (const TFxXmlNode* ev = Filho(ANode, "atvEvento")) {
        S.Evento.xNome = Texto(ev, "xNome");
        S.Evento.dtIni = Data(ev, "dtIni");
        S.Evento.dtFim = Data(ev, "dtFim");
        S.Evento.cMun = Inteiro(ev, "cMun");
        S.Evento.idAtvEvt = Texto(ev, "idAtvEvt");
        LerXmlEnderecoEvento(ev);
    }
    if (const TFxXmlNode* r = Filho(ANode, "explRod")) {
        TExplRod& R = S.ExplRod;
        R.categVeic = StrTocategVeic(ok, Texto(r, "categVeic"));
        R.nEixos = Inteiro(r, "nEixos");
        R.rodagem = StrTorodagem(ok, Texto(r, "rodagem"));
        R.sentido = Texto(r, "sentido");
        R.placa = Texto(r, "placa");
        R.codAcessoPed = Texto(r, "codAcessoPed");
        R.codContrato = Texto(r, "codContrato");
    }
    if (const TFxXmlNode* ic = Filho(ANode, "infoCompl")) {
        TinfoCompl& I = S.infoCompl;
        I.idDocTec = Texto(ic, "idDocTec");
        I.docRef = Texto(ic, "docRef");
        I.xPed = Texto(ic, "xPed");
        // Each xItemPed is appended as a new item in document order. The node itself is the value,
        // hence ObterConteudo on it rather than Texto, which looks up a named child.
        for (const TFxXmlNode* it : Filhos(Filho(ic, "gItemPed"), "xItemPed"))
            I.gItemPed.New().xItemPed = ObterConteudo(it, dfe::TFxTipoCampo::tcStr).toString();
        I.xInfComp = TrocarQuebra(Texto(ic, "xInfComp"));
        // Appended, not assigned, so that text already gathered from other groups survives. The
        // break comes first in every case: "Obs" on an empty field gives a carriage return, a line
        // feed and then "Obs".
        NFSe->OutrasInformacoes += QStringLiteral("\r\n") + I.xInfComp;
    }
}

// The address of a work or an event: the CEP, the foreign part, the street.
void TNFSeR_PadraoNacional::LerXmlEnderecoLocal(const TFxXmlNode* ANode, TEndereco& E) {
    // Takes the parent of "end", not the "end" node itself. Without an address the target keeps
    // its previous content.
    const TFxXmlNode* end = Filho(ANode, "end");
    if (!end)
        return;
    E.CEP = Texto(end, "CEP");
    if (const TFxXmlNode* ext = Filho(end, "endExt")) {
        // Must come after the national CEP is read, because the foreign postal code replaces it:
        // with CEP "1" and cEndPost "10001" the address ends with "10001". City and state are set
        // in this branch alone, as the national form here carries neither.
        E.CEP = Texto(ext, "cEndPost");
        E.xMunicipio = Texto(ext, "xCidade");
        E.UF = Texto(ext, "xEstProvReg");
    }
    // The street fields sit directly under "end" in both forms, so they are read whether or not
    // endExt was there.
    E.Endereco = Texto(end, "xLgr");
    E.Numero = Texto(end, "nro");
    E.Complemento = Texto(end, "xCpl");
    E.Bairro = Texto(end, "xBairro");
}

// Binds the shared address reader to the work's address; the issuer's address is a separate field
// and is not touched.
void TNFSeR_PadraoNacional::LerXmlEnderecoObra(const TFxXmlNode* ANode) {
    LerXmlEnderecoLocal(ANode, NFSe->ConstrucaoCivil.Endereco);
}

// The same reader bound to the event's address inside the service.
void TNFSeR_PadraoNacional::LerXmlEnderecoEvento(const TFxXmlNode* ANode) {
    LerXmlEnderecoLocal(ANode, NFSe->Servico.Evento.Endereco);
}

// Reads the DPS values into Servico.Valores. It leans on infNFSe.valores, both here and in
// LerXmlTributos, so the note's own totals have to be in place first; for a DPS alone there are
// none to borrow from.
void TNFSeR_PadraoNacional::LerXmlValores(const TFxXmlNode* ANode) {
    if (!ANode)
        return;
    TValores& V = NFSe->Servico.Valores;
    const Currency zero;
    // Fallback for the deduction total: the amount the note calculated is used when the DPS gave
    // none. With ValorDeducoes at zero and vCalcDR at 30 the result is 30; with vDR at 5 it stays
    // 5. It runs only when one of the two groups below is present.
    auto deducoesDaNota = [&] {
        if (V.ValorDeducoes == zero && NFSe->infNFSe.valores.vCalcDR > zero)
            V.ValorDeducoes = NFSe->infNFSe.valores.vCalcDR;
    };
    if (const TFxXmlNode* g = Filho(ANode, "vServPrest")) {
        V.ValorRecebido = Decimal(g, "vReceb");
        V.ValorServicos = Decimal(g, "vServ");
    }
    if (const TFxXmlNode* g = Filho(ANode, "vDescCondIncond")) {
        V.DescontoIncondicionado = Decimal(g, "vDescIncond");
        V.DescontoCondicionado = Decimal(g, "vDescCond");
    }
    if (const TFxXmlNode* g = Filho(ANode, "vDedRed")) {
        V.AliquotaDeducoes = Decimal(g, "pDR");
        V.ValorDeducoes = Decimal(g, "vDR");
        // Has to follow the assignment of vDR, which would otherwise overwrite the fallback.
        deducoesDaNota();
        for (const TFxXmlNode* d : Filhos(Filho(g, "documentos"), "docDedRed"))
            LerXmlDocDeducao(d);
    }
    if (const TFxXmlNode* g = Filho(ANode, "vAjusteBC")) {
        V.pAjusteBCISSQN = Decimal(g, "pAjusteBCISSQN");
        V.vAjusteBCISSQN = Decimal(g, "vAjusteBCISSQN");
        V.vAjusteBCIBSCBSComExt = Decimal(g, "vAjusteBCIBSCBSComExt");
        // Covers a DPS that brings vAjusteBC without vDedRed. If the deduction group already
        // produced an amount, the test for zero leaves it alone.
        deducoesDaNota();
        for (const TFxXmlNode* d : Filhos(Filho(g, "documentos"), "docAjusteBC"))
            LerXmlDocAjusteBC(d);
    }
    // A missing "trib" is passed on as null, and LerXmlTributos returns at once, leaving the tax
    // fields untouched.
    LerXmlTributos(Filho(ANode, "trib"));
}

// Appends one deduction document per call, so the collection keeps the order of the text and a
// second reading into the same document adds to it. The ways of identifying a document are all
// tried; the ones the text does not use do not stop the reading.
void TNFSeR_PadraoNacional::LerXmlDocDeducao(const TFxXmlNode* d) {
    bool ok = false;
    TDocDeducaoCollectionItem& D = NFSe->Servico.Valores.DocDeducao.New();
    D.chNFSe = Texto(d, "chNFSe");
    D.chNFe = Texto(d, "chNFe");
    if (const TFxXmlNode* m = Filho(d, "NFSeMun")) {
        D.NFSeMun.cMunNFSeMun = Texto(m, "cMunNFSeMun");
        D.NFSeMun.nNFSeMun = Texto(m, "nNFSeMun");
        D.NFSeMun.cVerifNFSeMun = Texto(m, "cVerifNFSeMun");
    }
    if (const TFxXmlNode* n = Filho(d, "NFNFS")) {
        D.NFNFS.nNFS = Texto(n, "nNFS");
        D.NFNFS.modNFS = Texto(n, "modNFS");
        D.NFNFS.serieNFS = Texto(n, "serieNFS");
    }
    D.nDocFisc = Texto(d, "nDocFisc");
    D.nDoc = Texto(d, "nDoc");
    // This conversion belongs to the provider, unlike the free functions used elsewhere, so a
    // reader without an owner leaves tpDedRed at its initial value.
    if (Owner())
        D.tpDedRed = Owner()->StrTotpDedRed(ok, Texto(d, "tpDedRed"));
    D.xDescOutDed = Texto(d, "xDescOutDed");
    D.dtEmiDoc = Data(d, "dtEmiDoc");
    D.vDedutivelRedutivel = Decimal(d, "vDedutivelRedutivel");
    D.vDeducaoReducao = Decimal(d, "vDeducaoReducao");
    // The supplier is read by the common party reader, which writes straight into the four parts
    // of the new item.
    if (const TFxXmlNode* f = Filho(d, "fornec"))
        LerXmlParte(f, D.fornec.Identificacao, D.fornec.RazaoSocial, D.fornec.Endereco,
                    D.fornec.Contato);
}

void TNFSeR_PadraoNacional::LerXmlDocAjusteBC(const TFxXmlNode* d) {
    TdocAjusteBCCollectionItem& A = NFSe->Servico.Valores.docAjusteBC.New();
    // There is no ok flag here: an absent or unknown code raises an exception and ends the whole
    // reading. The item has already been appended by then, so a document whose reading failed may
    // hold a partly filled entry.
    A.tpAjusteBC = StrTotpAjusteBC(Texto(d, "tpAjusteBC"));
    A.xTpAjusteBC = Texto(d, "xTpAjusteBC");
    A.vTotDoc = Decimal(d, "vTotDoc");
    A.vAjusteAplic = Decimal(d, "vAjusteAplic");
    A.dtEmiDoc = Data(d, "dtEmiDoc");
    A.dtCompDoc = Data(d, "dtCompDoc");
    // The three forms of document reference are handed over without a test, so an alternative that
    // is absent reaches its reader as null.
    LerXmldFeNacional(Filho(d, "dFeNacional"), A.dFeNacional);
    LerXmldocFiscalOutro(Filho(d, "docFiscalOutro"), A.docFiscalOutro);
    LerXmldocOutro(Filho(d, "docOutro"), A.docOutro);
    if (const TFxXmlNode* f = Filho(d, "fornec"))
        LerXmlParte(f, A.fornec.Identificacao, A.fornec.RazaoSocial, A.fornec.Endereco,
                    A.fornec.Contato);
}

// Reads municipal, federal and approximate taxes, and copies the retained amounts to the flat
// fields of Valores, so the same figure lives in two places and both must be kept in step.
void TNFSeR_PadraoNacional::LerXmlTributos(const TFxXmlNode* ANode) {
    if (!ANode)
        return;
    TValores& V = NFSe->Servico.Valores;
    bool ok = false;
    if (const TFxXmlNode* m = Filho(ANode, "tribMun")) {
        TtribMun& T = V.tribMun;
        T.tribISSQN = StrTotribISSQN(ok, Texto(m, "tribISSQN"));
        T.cPaisResult = SiglaISOToCodigoPais(Texto(m, "cPaisResult"));
        if (const TFxXmlNode* bm = Filho(m, "BM")) {
            T.nBM = Texto(bm, "nBM");
            T.vRedBCBM = Decimal(bm, "vRedBCBM");
            T.pRedBCBM = Decimal(bm, "pRedBCBM");
        }
        if (const TFxXmlNode* s = Filho(m, "exigSusp")) {
            T.tpSusp = StrTotpSusp(ok, Texto(s, "tpSusp"));
            T.nProcesso = Texto(s, "nProcesso");
        }
        T.tpImunidade = StrTotpImunidade(ok, Texto(m, "tpImunidade"));
        T.tpRetISSQN = StrTotpRetISSQN(ok, Texto(m, "tpRetISSQN"));
        // ok is shared by the conversions and overwritten by each, so this test must stay directly
        // after StrTotpRetISSQN. A missing or unknown code then counts as not retained.
        if (!ok)
            T.tpRetISSQN = TtpRetISSQN::trNaoRetido;
        T.pAliq = Decimal(m, "pAliq");
        if (T.tpRetISSQN != TtpRetISSQN::trNaoRetido) {
            V.IssRetido = TnfseSituacaoTributaria::stRetencao;
            // The DPS tells whether the ISS is retained but not how much; the amount is the note's
            // ISS. With vISSQN 10.00 and tpRetISSQN 2 the result is 10, with tpRetISSQN 1 it is 0.
            V.ValorIssRetido = NFSe->infNFSe.valores.ValorIss;
        } else {
            V.IssRetido = TnfseSituacaoTributaria::stNormal;
            // Set explicitly, so that an amount left by an earlier reading into the same document
            // does not remain beside stNormal.
            V.ValorIssRetido = Currency();
        }
    }
    if (const TFxXmlNode* f = Filho(ANode, "tribFed")) {
        TtribFed& T = V.tribFed;
        if (const TFxXmlNode* pc = Filho(f, "piscofins")) {
            T.CST = StrToCST(ok, Texto(pc, "CST"));
            T.vBCPisCofins = Decimal(pc, "vBCPisCofins");
            T.pAliqPis = Decimal(pc, "pAliqPis");
            T.pAliqCofins = Decimal(pc, "pAliqCofins");
            T.vPis = Decimal(pc, "vPis");
            T.vCofins = Decimal(pc, "vCofins");
            T.tpRetPisCofins = StrTotpRetPisCofins(ok, Texto(pc, "tpRetPisCofins"));
            // The flat PIS and COFINS fields follow the piscofins group and keep their values when
            // it is absent, while the three below follow tribFed as a whole.
            V.ValorPis = T.vPis;
            V.ValorCofins = T.vCofins;
        }
        T.vRetCP = Decimal(f, "vRetCP");
        T.vRetIRRF = Decimal(f, "vRetIRRF");
        T.vRetCSLL = Decimal(f, "vRetCSLL");
        V.ValorInss = T.vRetCP;
        V.ValorIr = T.vRetIRRF;
        V.ValorCsll = T.vRetCSLL;
    }
    if (const TFxXmlNode* t = Filho(ANode, "totTrib")) {
        TtotTrib& T = V.totTrib;
        if (const TFxXmlNode* v = Filho(t, "vTotTrib")) {
            T.vTotTribFed = Decimal(v, "vTotTribFed");
            T.vTotTribEst = Decimal(v, "vTotTribEst");
            T.vTotTribMun = Decimal(v, "vTotTribMun");
        }
        if (const TFxXmlNode* p = Filho(t, "pTotTrib")) {
            T.pTotTribFed = Decimal(p, "pTotTribFed");
            T.pTotTribEst = Decimal(p, "pTotTribEst");
            T.pTotTribMun = Decimal(p, "pTotTribMun");
        }
        const QString ind = Texto(t, "indTotTrib");
        // An absent indicator is read as "1", which gives indSim, as in a totTrib holding just
        // pTotTribSN; an explicit "0" gives indNao.
        T.indTotTrib = StrToindTotTrib(ok, ind.isEmpty() ? QStringLiteral("1") : ind);
        T.pTotTribSN = Decimal(t, "pTotTribSN");
    }
}

// The base reads the common groups first and this adds movable goods and condominium charges. The
// call comes before the null test, so the base also sees a null node.
void TNFSeR_PadraoNacional::LerXmlIBSCBSDPS(const TFxXmlNode* ANode, TIBSCBSDPS& B) {
    TNFSeRClass::LerXmlIBSCBSDPS(ANode, B);
    if (!ANode)
        return;
    for (const TFxXmlNode* bm : Filhos(ANode, "bensMoveis")) {
        TbensMoveisCollectionItem& I = B.bensMoveis.New();
        I.cNCMBemMovel = Texto(bm, "cNCMBemMovel");
        I.xNCMBemMovel = Texto(bm, "xNCMBemMovel");
        I.qtdNCMBemMovel = Inteiro(bm, "qtdNCMBemMovel");
    }
    if (const TFxXmlNode* c = Filho(ANode, "condominios")) {
        B.condominios.dVencOrig = Data(c, "dVencOrig");
        for (const TFxXmlNode* g : Filhos(c, "gCobranca")) {
            TgCobrancaCollectionItem& I = B.condominios.gCobranca.New();
            I.tpCobranca = Texto(g, "tpCobranca");
            I.xTpCobranca = Texto(g, "xTpCobranca");
            I.vCobranca = Decimal(g, "vCobranca");
            // Details are added to the charge created just above, so each stays under its own
            // gCobranca instead of in one flat list.
            for (const TFxXmlNode* d : Filhos(g, "gDetCobranca")) {
                TgDetCobrancaCollectionItem& J = I.gDetCobranca.New();
                J.tpDetCobranca = Texto(d, "tpDetCobranca");
                J.xTpDetCobranca = Texto(d, "xTpDetCobranca");
                J.vDetCobranca = Decimal(d, "vDetCobranca");
            }
        }
        for (const TFxXmlNode* g : Filhos(c, "gDesconto")) {
            TgDescontoCollectionItem& I = B.condominios.gDesconto.New();
            I.tpDesconto = Texto(g, "tpDesconto");
            I.vDesconto = Decimal(g, "vDesconto");
            I.xTpDesconto = Texto(g, "xTpDesconto");
        }
    }
}

void TNFSeR_PadraoNacional::LerXmlImovel(const TFxXmlNode* ANode, TDadosimovel& I) {
    if (!ANode)
        return;
    // Any one of these three children marks this layout's form of the property; without them the
    // base reads its own form. The two are exclusive: once a marker is found, an inscImobFisc
    // directly under the property is ignored and only those of the units are read.
    if (!Filho(ANode, "cMun") && !Filho(ANode, "gLocacao") && !Filho(ANode, "gUnidImob")) {
        TNFSeRClass::LerXmlImovel(ANode, I);
        return;
    }
    I.cMun = Inteiro(ANode, "cMun");
    if (const TFxXmlNode* l = Filho(ANode, "gLocacao")) {
        I.gLocacao.pCopropriedade = Decimal(l, "pCopropriedade");
        I.gLocacao.vTotOper = Decimal(l, "vTotOper");
        I.gLocacao.vDescIncondTot = Decimal(l, "vDescIncondTot");
        I.gLocacao.vDescCondTot = Decimal(l, "vDescCondTot");
        I.gLocacao.dVencOrig = Data(l, "dVencOrig");
    }
    for (const TFxXmlNode* u : Filhos(ANode, "gUnidImob")) {
        TgUnidImobCollectionItem& U = I.gUnidImob.New();
        U.inscImobFisc = Texto(u, "inscImobFisc");
        U.cCIB = Texto(u, "cCIB");
        LerXmlEnderecoImovel(Filho(u, "end"), U.ender);
        for (const TFxXmlNode* a : Filhos(u, "gAjusteBCLocImoveis")) {
            TgAjusteBCLocImoveisCollectionItem& A = U.gAjusteBCLocImoveis.New();
            A.tpAjusteBCLocImoveis = StrTotpAjusteBCLocImoveis(Texto(a, "tpAjusteBCLocImoveis"));
            A.xTpAjusteBCLocImoveis = Texto(a, "xTpAjusteBCLocImoveis");
            A.vAjusteBCLocImoveis = Decimal(a, "vAjusteBCLocImoveis");
        }
    }
}

// The base reading comes first and a CST placed directly under the node then overrides it: with
// 000 inside gIBSCBS and 200 beside it, 200 remains. Without a direct CST the base's values stand.
// An unknown code such as 999 raises an exception.
void TNFSeR_PadraoNacional::LerXmlTribIBSCBS(const TFxXmlNode* ANode, Ttrib& T) {
    TNFSeRClass::LerXmlTribIBSCBS(ANode, T);
    if (!ANode || !ANode->Childrens().FindAnyNs(QStringLiteral("CST")))
        return;
    T.gIBSCBS.CST = dfe::StrToCSTIBSCBS(Texto(ANode, "CST"));
    T.gIBSCBS.cClassTrib = Texto(ANode, "cClassTrib");
}

}  // namespace nfse::library
