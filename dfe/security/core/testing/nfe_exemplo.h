/*
 * Builds an invoice as a single line of XML text from constants, with no shared state. The access
 * key comes first, since both the Id and the check digit are taken from it. The item lines and
 * their sum are then prepared and placed together in one outer template.
 */
#pragma once

// An NF-e 4.00 (unsigned) that the official schema accepts once signed: one issuer, n lines,
// totals, transport and payment. For the signature, schema and benchmark tests.

#include <QDate>
#include <QString>

#include "dfe/util/core/dfe_util.h"

namespace dfe::testing {

// The state, CNPJ, model, numeric code and date given here reappear as literals in NFeExemplo, so
// a change on one side must be made on the other.
inline QString ChaveExemplo() {
    return util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 55, 12345678, 1, 1,
                                  QDate(2025, 1, 15));
}

// infCpl is inserted as raw markup, so the caller must pass text already escaped for XML.
inline QString NFeExemplo(int itens = 1, const QString& infCpl = QStringLiteral("TESTE")) {
    const QString chave = ChaveExemplo();
    QString det;
    // A single arg(i) fills every %1, so item 2 gets nItem 2, cProd 2 and "PRODUTO 2". With itens
    // at 0 the loop adds no det.
    for (int i = 1; i <= itens; ++i)
        det += QStringLiteral(
                   "<det nItem=\"%1\"><prod><cProd>%1</cProd><cEAN>SEM GTIN</cEAN>"
                   "<xProd>PRODUTO %1 &amp; CIA</xProd><NCM>61091000</NCM><CFOP>5102</CFOP>"
                   "<uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>10.00</vUnCom><vProd>10.00</vProd>"
                   "<cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib>"
                   "<vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMSSN102>"
                   "<orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS><PIS><PISNT><CST>07</CST>"
                   "</PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto>"
                   "</det>")
                   .arg(i);
    // Each line is worth 10.00, so 3 items give "30.00"; changing vProd above means changing this
    // factor too.
    const QString total = QString::number(itens * 10) + QStringLiteral(".00");
    // The multi-argument arg replaces all markers in one pass, so a "%1" inside infCpl stays as
    // text. %4 keeps vProd, vNF and vPag equal. The root carries just its default namespace and
    // infNFe is its first child, a shape from which UriDaArvore can read the Id.
    return QStringLiteral(
               "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
               "Id=\"NFe%1\"><ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA"
               "</natOp><mod>55</mod><serie>1</serie><nNF>1</nNF><dhEmi>2025-01-15T10:00:00-03:00"
               "</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp>"
               "<tpEmis>1</tpEmis><cDV>%2</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>1"
               "</indFinal><indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc></ide>"
               "<emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA TESTE LTDA</xNome><enderEmit>"
               "<xLgr>RUA A</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
               "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais><xPais>"
               "BRASIL</xPais></enderEmit><IE>111111111119</IE><CRT>1</CRT></emit>%3<total>"
               "<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>"
               "0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00"
               "</vFCPSTRet><vProd>%4</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00"
               "</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00"
               "</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>%4</vNF></ICMSTot>"
               "</total><transp><modFrete>9</modFrete></transp><pag><detPag><tPag>01</tPag>"
               "<vPag>%4</vPag></detPag></pag><infAdic><infCpl>%5</infCpl></infAdic></infNFe>"
               "</NFe>")
        .arg(chave, chave.right(1), det, total, infCpl);
}

}  // namespace dfe::testing
