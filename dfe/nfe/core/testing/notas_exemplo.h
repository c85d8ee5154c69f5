/*
 * Fills a TNFe field by field with fixed values, so that tests can compare what is produced from
 * it with a stored result. Small helpers turn decimal text into Currency, build dates and fill the
 * IBS/CBS group of an item. Nothing is calculated here: taxes, item values and totals are literals
 * that agree with each other, so changing one amount means redoing those that depend on it. Both
 * fill functions add items through New(), so they expect a fresh TNFe; a second call on the same
 * object would add the items again while the totals stayed the same.
 */
#pragma once

// Two complete documents of layout 4.00 for the tests: a regular NF-e of two items under the
// normal regime (with the IBS/CBS groups, transport, billing and payment) and an NFC-e of a
// Simples Nacional issuer with its QR-code supplement. Both pass the official schema once signed.

#include <QDate>

#include "dfe/nfe/model/core/nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"

namespace dfe::nfe::testing {

using platform::base::DateToTDateTime;

inline Currency C(const char* texto) {
    // The text uses a decimal comma, as in "80,5". The result of Parse is dereferenced without a
    // check, so it has to be a valid number.
    return *Currency::Parse(QString::fromLatin1(texto));
}

inline TDateTime Dia(int a, int m, int d) {
    return DateToTDateTime(QDate(a, m, d));
}

// The rates are fixed at 0,1 and 0,9 percent, while the caller passes the amounts already rounded
// to cents. A base of 45 gives 0,045 and 0,405, passed as 0,05 and 0,41.
inline void IBSCBS(TIBSCBS& g, const char* base, const char* vIBSUF, const char* vCBS) {
    g.CST = TCSTIBSCBS::cst000;
    g.cClassTrib = QStringLiteral("000001");
    g.gIBSCBS.vBC = C(base);
    g.gIBSCBS.gIBSUF.pIBSUF = C("0,1");
    g.gIBSCBS.gIBSUF.vIBSUF = C(vIBSUF);
    // No municipal share is filled in, so the IBS total equals the state share.
    g.gIBSCBS.vIBS = C(vIBSUF);
    g.gIBSCBS.gCBS.pCBS = C("0,9");
    g.gIBSCBS.gCBS.vCBS = C(vCBS);
}

// The NF-e of the golden file: a regular sale of two items under the normal regime.
inline void PreencherNFe(TNFe& n) {
    n.infNFe.Versao = 4.0;
    TIde& ide = n.Ide;
    ide.cUF = 35;
    ide.cNF = 12345678;
    ide.natOp = "VENDA DE MERCADORIA";
    ide.modelo = 55;
    ide.serie = 1;
    ide.nNF = 10;
    // The fraction of a TDateTime is the time of day, so 0.5 means noon.
    ide.dEmi = Dia(2026, 3, 2) + 0.5;
    ide.tpNF = TTipoNFe::tnSaida;
    ide.idDest = TDestinoOperacao::doInterna;
    ide.cMunFG = 3550308;
    ide.tpImp = TFxTipoImpressao::tiRetrato;
    ide.tpEmis = TFxTipoEmissao::teNormal;
    ide.tpAmb = TFxTipoAmbiente::taHomologacao;
    ide.finNFe = TFinalidadeNFe::fnNormal;
    ide.indFinal = TConsumidorFinal::cfNao;
    ide.indPres = TPresencaComprador::pcPresencial;
    ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
    ide.procEmi = TFxProcessoEmissao::peAplicativoContribuinte;
    ide.verProc = "BO 1.0";

    TEmit& e = n.Emit;
    // The check digits of this CNPJ, of the recipient's CPF and of the EAN codes are valid; keep
    // them so when changing the numbers.
    e.CNPJCPF = "11222333000181";
    e.xNome = "EMPRESA TESTE LTDA";
    e.EnderEmit.xLgr = "RUA A";
    e.EnderEmit.nro = "100";
    e.EnderEmit.xBairro = "CENTRO";
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = "SAO PAULO";
    e.EnderEmit.UF = "SP";
    e.EnderEmit.CEP = 1001000;
    e.IE = "111111111119";
    e.CRT = TCRT::crtRegimeNormal;

    TDest& d = n.Dest;
    // The same field holds a CNPJ or a CPF; these eleven digits are a CPF.
    d.CNPJCPF = "12345678909";
    d.xNome = "CLIENTE";
    d.EnderDest.xLgr = "AV B";
    d.EnderDest.nro = "200";
    d.EnderDest.xBairro = "BAIRRO";
    d.EnderDest.cMun = 3550308;
    d.EnderDest.xMun = "SAO PAULO";
    d.EnderDest.UF = "SP";
    d.EnderDest.CEP = 1002000;
    d.indIEDest = TindIEDest::inNaoContribuinte;
    d.Email = "cliente@example.com";

    // Item 1 carries the full set of own taxes on a base of 100: ICMS 18, IPI 10, PIS 1,65 and
    // COFINS 7,6. It is finished before New() is called again, so nothing depends on this
    // reference outliving the next insertion.
    TDetCollectionItem& a = n.Det.New();
    a.Prod.nItem = 1;
    a.Prod.cProd = "A1";
    a.Prod.cEAN = "7891234567895";
    a.Prod.xProd = "CAMISETA";
    a.Prod.NCM = "61091000";
    a.Prod.CFOP = "5102";
    a.Prod.uCom = "UN";
    a.Prod.qCom = C("2");
    a.Prod.vUnCom = 50;
    a.Prod.vProd = C("100");
    a.Prod.cEANTrib = "7891234567895";
    a.Prod.uTrib = "UN";
    a.Prod.qTrib = C("2");
    a.Prod.vUnTrib = 50;
    a.Imposto.vTotTrib = C("10,5");
    TICMS& i1 = a.Imposto.ICMS;
    i1.CST = TCSTIcms::cst00;
    i1.modBC = TDeterminacaoBaseIcms::dbiValorOperacao;
    i1.vBC = C("100");
    i1.pICMS = C("18");
    i1.vICMS = C("18");
    a.Imposto.IPI.CST = TCstIpi::ipi50;
    a.Imposto.IPI.vBC = C("100");
    a.Imposto.IPI.pIPI = C("10");
    a.Imposto.IPI.vIPI = C("10");
    a.Imposto.PIS.CST = TCSTPis::pis01;
    a.Imposto.PIS.vBC = C("100");
    a.Imposto.PIS.pPIS = C("1,65");
    a.Imposto.PIS.vPIS = C("1,65");
    a.Imposto.COFINS.CST = TCSTCofins::cof01;
    a.Imposto.COFINS.vBC = C("100");
    a.Imposto.COFINS.pCOFINS = C("7,6");
    a.Imposto.COFINS.vCOFINS = C("7,6");
    IBSCBS(a.Imposto.IBSCBS, "100", "0,1", "0,9");
    a.infAdProd = "TAMANHO M";

    // Item 2 covers the other branches: no EAN, a discount, ICMS with tax substitution, and IPI,
    // PIS and COFINS situations that carry no amount.
    TDetCollectionItem& b = n.Det.New();
    b.Prod.nItem = 2;
    b.Prod.cProd = "B2";
    b.Prod.xProd = "BERMUDA";
    b.Prod.NCM = "62034200";
    b.Prod.CFOP = "5405";
    b.Prod.uCom = "PC";
    b.Prod.qCom = C("1");
    b.Prod.vUnCom = 80.5;
    b.Prod.vProd = C("80,5");
    b.Prod.uTrib = "PC";
    b.Prod.qTrib = C("1");
    b.Prod.vUnTrib = 80.5;
    b.Prod.vDesc = C("0,5");
    TICMS& i2 = b.Imposto.ICMS;
    i2.CST = TCSTIcms::cst10;
    i2.modBC = TDeterminacaoBaseIcms::dbiValorOperacao;
    // The base is the item value less its discount: 80,5 - 0,5 = 80, and 18 percent of it is 14,4.
    i2.vBC = C("80");
    i2.pICMS = C("18");
    i2.vICMS = C("14,4");
    i2.modBCST = TDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
    i2.pMVAST = C("40");
    // The substitution base adds the 40 percent margin: 80 x 1,4 = 112. The tax on it is 20,16,
    // and taking off the item's own ICMS of 14,4 leaves 5,76.
    i2.vBCST = C("112");
    i2.pICMSST = C("18");
    i2.vICMSST = C("5,76");
    b.Imposto.IPI.CST = TCstIpi::ipi53;
    b.Imposto.IPI.cEnq = "301";
    b.Imposto.PIS.CST = TCSTPis::pis07;
    b.Imposto.COFINS.CST = TCSTCofins::cof07;
    IBSCBS(b.Imposto.IBSCBS, "80", "0,08", "0,72");

    // The totals are the sums over both items: base 100 + 80 = 180 and ICMS 18 + 14,4 = 32,4. IPI,
    // PIS, COFINS and vTotTrib come from item 1 alone.
    TICMSTot& t = n.Total.ICMSTot;
    t.vBC = C("180");
    t.vICMS = C("32,4");
    t.vBCST = C("112");
    t.vST = C("5,76");
    t.vProd = C("180,5");
    t.vDesc = C("0,5");
    t.vIPI = C("10");
    t.vPIS = C("1,65");
    t.vCOFINS = C("7,6");
    // Products less discount plus substitution tax plus IPI: 180,5 - 0,5 + 5,76 + 10 = 195,76. The
    // invoice, its instalment and the payment below repeat this amount.
    t.vNF = C("195,76");
    t.vTotTrib = C("10,5");
    TIBSCBSTot& r = n.Total.IBSCBSTot;
    r.vBCIBSCBS = C("180");
    r.gIBS.gIBSUFTot.vIBSUF = C("0,18");
    r.gIBS.vIBS = C("0,18");
    r.gCBS.vCBS = C("1,62");
    // Adds IBS and CBS to vNF: 195,76 + 0,18 + 1,62 = 197,56.
    n.Total.vNFTot = 197.56;

    n.Transp.modFrete = TModalidadeFrete::mfContaEmitente;
    n.Transp.Transporta.CNPJCPF = "11222333000181";
    n.Transp.Transporta.xNome = "TRANSPORTES X LTDA";
    // The dots are deliberate input: the schema accepts digits only here, so they must be gone
    // from the XML. The NFC-e does the same with CEST and CFOP.
    n.Transp.Transporta.IE = "111.111.111.119";
    n.Transp.Transporta.xEnder = "RUA C 1";
    n.Transp.Transporta.xMun = "SAO PAULO";
    n.Transp.Transporta.UF = "SP";
    TVolCollectionItem& vol = n.Transp.Vol.New();
    vol.qVol = 2;
    vol.esp = "CAIXA";
    vol.pesoL = C("1,5");
    vol.pesoB = C("1,75");
    vol.Lacres.New().nLacre = "L001";

    n.Cobr.Fat.nFat = "10";
    n.Cobr.Fat.vOrig = C("195,76");
    n.Cobr.Fat.vLiq = C("195,76");
    TDupCollectionItem& dup = n.Cobr.Dup.New();
    dup.nDup = "001";
    // Thirty days after the issue date, in line with the deferred payment below.
    dup.dVenc = Dia(2026, 4, 1);
    dup.vDup = C("195,76");

    TpagCollectionItem& p = n.pag.New();
    p.indPag = TIndicadorPagamento::ipPrazo;
    p.tPag = TTipoPagamento::fpBoletoBancario;
    p.vPag = C("195,76");

    n.InfAdic.infCpl = "PEDIDO 123";
    TobsContCollectionItem& obs = n.InfAdic.obsCont.New();
    obs.xCampo = "Pedido";
    obs.xTexto = "123";

    n.infRespTec.CNPJ = "11222333000181";
    n.infRespTec.xContato = "FULANO DE TAL";
    n.infRespTec.email = "suporte@example.com";
    n.infRespTec.fone = "1133334444";
}

// The NFC-e of the golden file: a Simples Nacional issuer, no recipient, one item, two payments
// (cash, and a card with its group) with change, the QR-code supplement.
inline void PreencherNFCe(TNFe& n) {
    // Unlike the NF-e, this one does not set tpEmis, finNFe or procEmi, so they keep the values a
    // new TNFe has.
    n.infNFe.Versao = 4.0;
    TIde& ide = n.Ide;
    ide.cUF = 35;
    ide.cNF = 87654321;
    ide.natOp = "VENDA";
    ide.modelo = 65;
    ide.serie = 2;
    ide.nNF = 77;
    // 0.75 of a day is 18:00.
    ide.dEmi = Dia(2026, 3, 2) + 0.75;
    ide.tpNF = TTipoNFe::tnSaida;
    ide.idDest = TDestinoOperacao::doInterna;
    ide.cMunFG = 3550308;
    ide.tpImp = TFxTipoImpressao::tiNFCe;
    ide.tpAmb = TFxTipoAmbiente::taHomologacao;
    ide.indFinal = TConsumidorFinal::cfConsumidorFinal;
    ide.indPres = TPresencaComprador::pcPresencial;
    ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
    ide.verProc = "BO 1.0";
    n.Emit.CNPJCPF = "11222333000181";
    n.Emit.xNome = "LOJA TESTE ME";
    n.Emit.EnderEmit.xLgr = "RUA A";
    n.Emit.EnderEmit.nro = "100";
    n.Emit.EnderEmit.xBairro = "CENTRO";
    n.Emit.EnderEmit.cMun = 3550308;
    n.Emit.EnderEmit.xMun = "SAO PAULO";
    n.Emit.EnderEmit.UF = "SP";
    n.Emit.EnderEmit.CEP = 1001000;
    n.Emit.IE = "111111111119";
    n.Emit.CRT = TCRT::crtSimplesNacional;
    TDetCollectionItem& a = n.Det.New();
    a.Prod.nItem = 1;
    a.Prod.cProd = "7891234567895";
    a.Prod.cEAN = "7891234567895";
    a.Prod.xProd = "REFRIGERANTE 2L";
    a.Prod.NCM = "22021000";
    a.Prod.CEST = "03.007.00";
    a.Prod.indEscala = TIndEscala::ieRelevante;
    a.Prod.CFOP = "5.102";
    a.Prod.uCom = "UN";
    a.Prod.qCom = C("3");
    a.Prod.vUnCom = 15;
    a.Prod.vProd = C("45");
    a.Prod.cEANTrib = "7891234567895";
    a.Prod.uTrib = "UN";
    a.Prod.qTrib = C("3");
    a.Prod.vUnTrib = 15;
    a.Imposto.ICMS.CSOSN = TCSOSNIcms::csosn102;
    a.Imposto.IPI.CST = TCstIpi::ipi50;  // an NFC-e has no IPI
    // This amount enters no total: vNF below stays at 45, the product value.
    a.Imposto.IPI.vIPI = C("1");
    a.Imposto.PIS.CST = TCSTPis::pis49;
    a.Imposto.COFINS.CST = TCSTCofins::cof49;
    IBSCBS(a.Imposto.IBSCBS, "45", "0,05", "0,41");
    n.Total.ICMSTot.vProd = C("45");
    n.Total.ICMSTot.vNF = C("45");
    n.Total.IBSCBSTot.vBCIBSCBS = C("45");
    n.Total.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF = C("0,05");
    n.Total.IBSCBSTot.gIBS.vIBS = C("0,05");
    n.Total.IBSCBSTot.gCBS.vCBS = C("0,41");
    n.Transp.modFrete = TModalidadeFrete::mfSemFrete;
    TpagCollectionItem& dinheiro = n.pag.New();
    dinheiro.indPag = TIndicadorPagamento::ipVista;
    dinheiro.tPag = TTipoPagamento::fpDinheiro;
    dinheiro.vPag = C("20");
    TpagCollectionItem& cartao = n.pag.New();
    cartao.tPag = TTipoPagamento::fpCartaoCredito;
    cartao.vPag = C("30");
    cartao.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
    cartao.tBand = TBandeiraCartao::bcVisa;
    cartao.cAut = "123456";
    // The payments exceed the total by the change: 20 + 30 - 5 = 45, which is vNF.
    n.pag.vTroco = C("5");
    // The arguments repeat the state, CNPJ, model, codes and date set above as literals, so a
    // change there has to be made here too. The key goes into the QR code text and is not stored
    // elsewhere in n.
    const QString chave =
        util::GerarChaveAcesso(35, "11222333000181", 2, -1, 65, 87654321, 1, 77, QDate(2026, 3, 2));
    // After the key come the QR code version, the environment (2, matching taHomologacao), the
    // token identifier and a hash field. That last field is forty fixed letters, the length of a
    // SHA-1 digest in hex, which keeps the text the same on every run.
    n.infNFeSupl.qrCode = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + chave +
                          "|2|2|1|" + QString(40, QLatin1Char('a'));
    n.infNFeSupl.urlChave = "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta";
}

}  // namespace dfe::nfe::testing
