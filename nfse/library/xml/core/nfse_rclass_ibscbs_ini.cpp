// The IBS/CBS sections of an INI form that the reader base takes into the DPS group and the
// NFS-e group. A numbered family is read while its next section exists (unless said otherwise)
// and stops after the largest number its width holds.

#include "dfe/codes/core/conversao.h"
#include "nfse/library/model/core/leitura_ini.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/nfse_rclass.h"

namespace nfse::library {

using platform::base::TMemIniFile;

namespace {

// Copies INI sections key by key into the model groups, with two separate ways in. LerIniIBSCBSDPS
// takes the main DPS section and then hands each nested group to its own reader, ending with
// LerIniValoresIBSCBS, which splits into referenced documents and taxes. LerIniIBSCBSNFSe fills
// the NFS-e group by itself. The readers write straight into the structures they receive and clear
// nothing first, so a skipped section leaves earlier values and list items are added to those
// already there. Code conversions may throw, and whatever was stored before that point remains.
const QString kIBSCBSDPS = QStringLiteral("IBSCBSDPS");

}  // namespace

void TNFSeRClass::LerIniIBSCBSDPS(const TMemIniFile& AINIRec, TIBSCBSDPS& B) {
    const TLeituraIni L(AINIRec);
    const QString& s = kIBSCBSDPS;
    // This section is the gate for the whole DPS group: without it even a complete Destinatario or
    // gIBSCBS section is ignored and B stays as it was.
    if (!L.Existe(s))
        return;
    // finNFSe is taken from the INI only when no national technical note is selected. With one
    // selected, the value already in B is kept, even if the key is present.
    if (FpVersaoNT == TVersaoNTPadraoNacional::ntPNNenhuma)
        B.finNFSe = StrTofinNFSe(L.Texto(s, "finNFSe", QStringLiteral("0")));
    // The default text stands in for an absent key only; a key that is present but empty reaches
    // the converter as empty text. A missing indFinal becomes "1", which is ifSim.
    B.indFinal = StrToindFinal(L.Texto(s, "indFinal", QStringLiteral("1")));
    B.cIndOp = L.Texto(s, "cIndOp");
    // No default is given here or for tpEnteGov, so an absent key arrives as empty text, which
    // both converters turn into their "Nenhum" value instead of failing.
    B.tpOper = StrTotpOperGovNFSe(L.Texto(s, "tpOper"));
    B.tpEnteGov = dfe::StrTotpEnteGov(L.Texto(s, "tpEnteGov"));
    B.indDest = StrToindDest(L.Texto(s, "indDest", QStringLiteral("0")));
    B.OperExterior = dfe::StrToIndicador(L.Texto(s, "OperExterior", QStringLiteral("0")));
    B.OperUF = L.Texto(s, "OperUF");
    B.OperxCidade = L.Texto(s, "OperxCidade");
    B.ConsumoPessoal = dfe::StrToIndicador(L.Texto(s, "ConsumoPessoal", QStringLiteral("0")));
    B.IndOpeOne = dfe::StrToIndicador(L.Texto(s, "IndOpeOne", QStringLiteral("0")));
    B.IdLocalIncidencia =
        StrToIdLocalIncidencia(L.Texto(s, "IdLocalIncidencia", QStringLiteral("0")));

    // The nested readers run only after the main fields are stored. This order decides what
    // survives a conversion failure: a bad document code, for example, leaves references,
    // recipient, property, goods and condominium data in place.
    LerInigRefNFSe(AINIRec, B.gRefNFSe);
    LerIniDestinatario(AINIRec, B.dest);
    LerIniImovel(AINIRec, B.imovel);
    LerInibensMoveis(AINIRec, B.bensMoveis);
    LerIniCondominios(AINIRec, B.condominios);
    LerIniValoresIBSCBS(AINIRec, B.valores);
}

void TNFSeRClass::LerInigRefNFSe(const TMemIniFile& AINIRec, TgRefNFSeCollection& Lista) {
    const TLeituraIni L(AINIRec);
    // "FIM" is the default for refNFSe, so one comparison covers an absent section, a section
    // without the key and a literal FIM in the form. An empty value differs from it and is
    // therefore kept as an item, which a test for emptiness could not achieve.
    const QString fim = QStringLiteral("FIM");
    // With a width of 2 the numbers run from 01 to 99, so gRefNFSe100 is not looked up.
    for (int i = 1; i <= MaiorNumero(2); ++i) {
        const QString valor =
            L.Texto(SecaoNumerada(QStringLiteral("gRefNFSe"), i, 2), "refNFSe", fim);
        if (valor == fim)
            break;
        Lista.New().refNFSe = valor;
    }
}

void TNFSeRClass::LerIniDestinatario(const TMemIniFile& AINIRec, TDadosdaPessoa& D) {
    const TLeituraIni L(AINIRec);
    const QString s = QStringLiteral("Destinatario");
    if (!L.Existe(s))
        return;
    D.CNPJCPF = L.Texto(s, "CNPJCPF");
    D.NIF = L.Texto(s, "NIF");
    bool ok = false;
    // An absent key is read as "0" here, unlike in LerIniDocumentos, where it stays empty and
    // gives tnnNenhum. The ok argument is required by the call, and its result is not consulted.
    D.cNaoNIF = StrToNaoNIF(ok, L.Texto(s, "cNaoNIF", QStringLiteral("0")));
    D.xNome = L.Texto(s, "RazaoSocial");
    // The national and the foreign parts of the address are both filled from the same section; no
    // choice between them is made here.
    D.ender.endNac.cMun = L.Inteiro(s, "CodigoMunicipio");
    D.ender.endNac.CEP = L.Texto(s, "CEP");
    D.ender.endExt.cPais = L.Inteiro(s, "CodigoPais");
    D.ender.endExt.xCidade = L.Texto(s, "xMunicipio");
    D.ender.UF = L.Texto(s, "UF");
    D.ender.xLgr = L.Texto(s, "Logradouro");
    D.ender.nro = L.Texto(s, "Numero");
    D.ender.xCpl = L.Texto(s, "Complemento");
    D.ender.xBairro = L.Texto(s, "Bairro");
    D.fone = L.Texto(s, "Telefone");
    D.email = L.Texto(s, "Email");
    D.IE = L.Texto(s, "InscricaoEstadual");
    D.IM = L.Texto(s, "InscricaoMunicipal");
    D.xPais = L.Texto(s, "xPais");
    D.TipoServico = L.Texto(s, "TipoServico");
}

void TNFSeRClass::LerIniImovel(const TMemIniFile& AINIRec, TDadosimovel& I) {
    const TLeituraIni L(AINIRec);
    const QString s = QStringLiteral("Imovel");
    // Returning here also skips gLocacao, the gUnidImob family and its adjustments, so those
    // sections count only when Imovel itself is present.
    if (!L.Existe(s))
        return;
    I.inscImobFisc = L.Texto(s, "inscImobFisc");
    I.cCIB = L.Texto(s, "cCIB");
    I.ender.CEP = L.Texto(s, "CEP");
    I.ender.xLgr = L.Texto(s, "Logradouro");
    I.ender.nro = L.Texto(s, "Numero");
    I.ender.xCpl = L.Texto(s, "Complemento");
    I.ender.xBairro = L.Texto(s, "Bairro");
    bool ok = false;
    // The code is read as text and converted here: surrounding blanks are dropped, and text that
    // is not wholly a number gives 0. So " 3550308 " becomes 3550308, while "35x" becomes 0, not
    // 35.
    const int cMun = L.Texto(s, "CodigoMunicipio").trimmed().toInt(&ok);
    I.ender.CodigoMunicipio = ok ? cMun : 0;
    I.ender.endExt.cEndPost = L.Texto(s, "cEndPost");
    I.ender.endExt.xCidade = L.Texto(s, "xCidade");
    I.ender.endExt.xEstProvReg = L.Texto(s, "xEstProvReg");
    I.ender.endExt.cPais = L.Inteiro(s, "cPais");
    // This is a separate key from CodigoMunicipio above, and the two are stored independently.
    I.cMun = L.Inteiro(s, "cMun");

    const QString loc = QStringLiteral("gLocacao");
    if (L.Existe(loc)) {
        I.gLocacao.pCopropriedade = L.Decimal(loc, "pCopropriedade");
        I.gLocacao.vTotOper = L.Decimal(loc, "vTotOper");
        I.gLocacao.vDescIncondTot = L.Decimal(loc, "vDescIncondTot");
        I.gLocacao.vDescCondTot = L.Decimal(loc, "vDescCondTot");
        I.gLocacao.dVencOrig = L.Data(loc, "dVencOrig");
    }

    for (int i = 1; i <= MaiorNumero(2); ++i) {
        const QString u = SecaoNumerada(QStringLiteral("gUnidImob"), i, 2);
        if (!L.Existe(u))
            break;
        // The reference stays in use while the adjustments are appended. That works because they
        // go into the unit's own list; gUnidImob does not grow again until the next pass.
        TgUnidImobCollectionItem& U = I.gUnidImob.New();
        U.inscImobFisc = L.Texto(u, "inscImobFisc");
        U.cCIB = L.Texto(u, "cCIB");
        U.ender.CEP = L.Texto(u, "CEP");
        U.ender.xLgr = L.Texto(u, "Logradouro");
        U.ender.nro = L.Texto(u, "Numero");
        U.ender.xCpl = L.Texto(u, "Complemento");
        U.ender.xBairro = L.Texto(u, "Bairro");
        // The unit number becomes part of the adjustment's section name, followed by three digits
        // of its own: the second adjustment of unit 1 is in gAjusteBCLocImoveis01002.
        const QString prefixo = SecaoNumerada(QStringLiteral("gAjusteBCLocImoveis"), i, 2);
        // Numbering restarts at 001 for each unit. Adjustments of a unit whose own section is
        // missing are not reached, because the outer loop has already ended.
        for (int j = 1; j <= MaiorNumero(3); ++j) {
            const QString a = SecaoNumerada(prefixo, j, 3);
            if (!L.Existe(a))
                break;
            TgAjusteBCLocImoveisCollectionItem& A = U.gAjusteBCLocImoveis.New();
            // An unknown code such as "05" throws. The item was appended just before, so it
            // remains in the list without its values.
            A.tpAjusteBCLocImoveis = StrTotpAjusteBCLocImoveis(L.Texto(a, "tpAjusteBCLocImoveis"));
            A.xTpAjusteBCLocImoveis = L.Texto(a, "xTpAjusteBCLocImoveis");
            A.vAjusteBCLocImoveis = L.Decimal(a, "vAjusteBCLocImoveis");
        }
    }
}

void TNFSeRClass::LerInibensMoveis(const TMemIniFile& AINIRec, TbensMoveisCollection& Lista) {
    const TLeituraIni L(AINIRec);
    for (int i = 1; i <= MaiorNumero(3); ++i) {
        const QString s = SecaoNumerada(QStringLiteral("bensMoveis"), i, 3);
        if (!L.Existe(s))
            break;
        TbensMoveisCollectionItem& b = Lista.New();
        b.cNCMBemMovel = L.Texto(s, "cNCMBemMovel");
        b.xNCMBemMovel = L.Texto(s, "xNCMBemMovel");
        // A quantity that is not a number, such as "x", is stored as 0 and the item is kept.
        b.qtdNCMBemMovel = L.Inteiro(s, "qtdNCMBemMovel");
    }
}

void TNFSeRClass::LerIniCondominios(const TMemIniFile& AINIRec, Tcondominios& C) {
    const TLeituraIni L(AINIRec);
    const QString s = QStringLiteral("condominios");
    // The section guards only the due date. There is no early return, because charges and
    // discounts are accepted even when condominios is absent; dVencOrig then keeps its previous
    // value.
    if (L.Existe(s))
        C.dVencOrig = L.Data(s, "dVencOrig");
    for (int i = 1; i <= MaiorNumero(2); ++i) {
        const QString c = SecaoNumerada(QStringLiteral("gCobranca"), i, 2);
        if (!L.Existe(c))
            break;
        TgCobrancaCollectionItem& K = C.gCobranca.New();
        // The charge, detail and discount types are stored as plain text, so no code is refused
        // here.
        K.tpCobranca = L.Texto(c, "tpCobranca");
        K.xTpCobranca = L.Texto(c, "xTpCobranca");
        K.vCobranca = L.Decimal(c, "vCobranca");
        // Both numbers have two digits: detail 2 of charge 1 is in gDetCobranca0102.
        const QString prefixo = SecaoNumerada(QStringLiteral("gDetCobranca"), i, 2);
        for (int j = 1; j <= MaiorNumero(2); ++j) {
            const QString d = SecaoNumerada(prefixo, j, 2);
            if (!L.Existe(d))
                break;
            TgDetCobrancaCollectionItem& D = K.gDetCobranca.New();
            D.tpDetCobranca = L.Texto(d, "tpDetCobranca");
            D.xTpDetCobranca = L.Texto(d, "xTpDetCobranca");
            D.vDetCobranca = L.Decimal(d, "vDetCobranca");
        }
    }
    // Discounts are numbered on their own and do not depend on any charge having been found.
    for (int i = 1; i <= MaiorNumero(2); ++i) {
        const QString d = SecaoNumerada(QStringLiteral("gDesconto"), i, 2);
        if (!L.Existe(d))
            break;
        TgDescontoCollectionItem& D = C.gDesconto.New();
        D.tpDesconto = L.Texto(d, "tpDesconto");
        D.vDesconto = L.Decimal(d, "vDesconto");
        D.xTpDesconto = L.Texto(d, "xTpDesconto");
    }
}

void TNFSeRClass::LerIniValoresIBSCBS(const TMemIniFile& AINIRec, Tvalorestrib& V) {
    // Documents come before taxes, so a failing document code prevents gIBSCBS from being read.
    // Called directly, this method does not look for IBSCBSDPS.
    LerIniDocumentos(AINIRec, V.gReeRepRes);
    LerIniTribIBSCBS(AINIRec, V.trib);
}

// Fills the three ways of identifying a document from one section, without choosing among them;
// keys that are absent leave their form empty or zero. The caller supplies tipoPadrao, the text
// converted when tipoChaveDFe is missing.
void TNFSeRClass::LerIniDocumentoReferido(const TLeituraIni& L, const QString& secao,
                                          const QString& tipoPadrao, TdFeNacional& dfe,
                                          TdocFiscalOutro& fiscal, TdocOutro& outro) {
    dfe.tipoChaveDFe = StrTotipoChaveDFe(L.Texto(secao, "tipoChaveDFe", tipoPadrao));
    dfe.xtipoChaveDFe = L.Texto(secao, "xTipoChaveDFe");
    dfe.ChaveDFe = L.Texto(secao, "chaveDFe");
    fiscal.cMunDocFiscal = L.Inteiro(secao, "cMunDocFiscal");
    fiscal.nDocFiscal = L.Texto(secao, "nDocFiscal");
    fiscal.xDocFiscal = L.Texto(secao, "xDocFiscal");
    outro.nDoc = L.Texto(secao, "nDoc");
    outro.xDoc = L.Texto(secao, "xDoc");
}

void TNFSeRClass::LerIniDocumentos(const TMemIniFile& AINIRec, TgReeRepRes& G) {
    const TLeituraIni L(AINIRec);
    for (int i = 1; i <= MaiorNumero(4); ++i) {
        const QString s = SecaoNumerada(QStringLiteral("Documentos"), i, 4);
        // The end of this family is decided by content, not by the section's existence. One of
        // these four keys must have text: a section holding just nDoc=D2 is an item, while one
        // holding only vlrReeRepRes ends the reading, as an absent section does.
        const QString chave = L.Texto(s, "chaveDFe");
        const QString nDocFiscal = L.Texto(s, "nDocFiscal");
        const QString nDoc = L.Texto(s, "nDoc");
        const QString xNome = L.Texto(s, "xNome");
        if (chave.isEmpty() && nDocFiscal.isEmpty() && nDoc.isEmpty() && xNome.isEmpty())
            break;
        TdocumentosCollectionItem& R = G.documentos.New();
        // The empty default makes tipoChaveDFe mandatory in practice: if the key is missing, the
        // conversion of the empty text throws.
        LerIniDocumentoReferido(L, s, QString(), R.dFeNacional, R.docFiscalOutro, R.docOutro);
        R.fornec.CNPJCPF = L.Texto(s, "CNPJCPF");
        R.fornec.NIF = L.Texto(s, "NIF");
        bool ok = false;
        R.fornec.cNaoNIF = StrToNaoNIF(ok, L.Texto(s, "cNaoNIF"));
        R.fornec.xNome = xNome;
        R.dtEmiDoc = L.Data(s, "dtEmiDoc");
        R.dtCompDoc = L.Data(s, "dtCompDoc");
        // tpReeRepRes has no default either, and an empty value throws. The key type is converted
        // earlier, so when both are missing the error names the key type.
        R.tpReeRepRes = StrTotpReeRepRes(L.Texto(s, "tpReeRepRes"));
        R.xTpReeRepRes = L.Texto(s, "xTpReeRepRes");
        R.vlrReeRepRes = L.Decimal(s, "vlrReeRepRes");
    }
}

void TNFSeRClass::LerIniTribIBSCBS(const TMemIniFile& AINIRec, Ttrib& T) {
    const TLeituraIni L(AINIRec);
    const QString s = QStringLiteral("gIBSCBS");
    // gTribRegular and gDif belong to this group and are ignored without it.
    if (!L.Existe(s))
        return;
    TgIBSCBS& C = T.gIBSCBS;
    // The conversion is strict: a CST such as 999 throws before any other field of the group is
    // set.
    C.CST = dfe::StrToCSTIBSCBS(L.Texto(s, "CST"));
    C.cClassTrib = L.Texto(s, "cClassTrib");
    C.cCredPres = dfe::StrTocCredPres(L.Texto(s, "cCredPres"));
    const QString reg = QStringLiteral("gTribRegular");
    if (L.Existe(reg)) {
        C.gTribRegular.CSTReg = dfe::StrToCSTIBSCBS(L.Texto(reg, "CSTReg"));
        C.gTribRegular.cClassTribReg = L.Texto(reg, "cClassTribReg");
    }
    const QString dif = QStringLiteral("gDif");
    if (L.Existe(dif)) {
        C.gDif.pDifUF = L.Decimal(dif, "pDifUF");
        C.gDif.pDifMun = L.Decimal(dif, "pDifMun");
        C.gDif.pDifCBS = L.Decimal(dif, "pDifCBS");
    }
}

void TNFSeRClass::LerIniIBSCBSNFSe(const TMemIniFile& AINIRec, TIBSCBSNfse& N) {
    const TLeituraIni L(AINIRec);
    const QString s = QStringLiteral("IBSCBSNFSE");
    // Section names are matched without regard to case, so [ibscbsnfse] passes this guard. When it
    // is absent, the value and total sections are skipped too.
    if (!L.Existe(s))
        return;
    N.cLocalidadeIncid = L.Inteiro(s, "cLocalidadeIncid");
    N.xLocalidadeIncid = L.Texto(s, "xLocalidadeIncid");
    N.pRedutor = L.Decimal(s, "pRedutor");

    const QString v = QStringLiteral("IBSCBSValoresNFSE");
    // Optional, and without a return, since the totals further down do not depend on it.
    if (L.Existe(v)) {
        TvaloresIBSCBS& x = N.valores;
        x.vBC = L.Decimal(v, "vBC");
        x.vCalcReeRepRes = L.Decimal(v, "vCalcReeRepRes");
        x.vCalcAjusteBCIBSCBS = L.Decimal(v, "vCalcAjusteBCIBSCBS");
        x.vCalcAjusteBCLocImoveis = L.Decimal(v, "vCalcAjusteBCLocImoveis");
        // One flat section feeds three nested groups; the ending of each key, UF, Mun or CBS,
        // tells which one.
        x.uf.pIBSUF = L.Decimal(v, "pIBSUF");
        x.uf.pRedAliqUF = L.Decimal(v, "pRedAliqUF");
        x.uf.pAliqEfetUF = L.Decimal(v, "pAliqEfetUF");
        x.mun.pIBSMun = L.Decimal(v, "pIBSMun");
        x.mun.pRedAliqMun = L.Decimal(v, "pRedAliqMun");
        x.mun.pAliqEfetMun = L.Decimal(v, "pAliqEfetMun");
        x.fed.pCBS = L.Decimal(v, "pCBS");
        x.fed.pRedAliqCBS = L.Decimal(v, "pRedAliqCBS");
        x.fed.pAliqEfetCBS = L.Decimal(v, "pAliqEfetCBS");
    }

    const QString t = QStringLiteral("TotCIBS");
    // The four groups below hang from the totals, so a TotgCBS section without TotCIBS is not
    // read.
    if (!L.Existe(t))
        return;
    TtotCIBS& y = N.totCIBS;
    y.vTotNF = L.Decimal(t, "vTotNF");
    // The section name differs from the gTribRegular used for the DPS group, so one INI can carry
    // both without mixing their keys.
    const QString reg = QStringLiteral("gTribRegularNFSe");
    if (L.Existe(reg)) {
        y.gTribRegular.pAliqEfeRegIBSUF = L.Decimal(reg, "pAliqEfeRegIBSUF");
        y.gTribRegular.vTribRegIBSUF = L.Decimal(reg, "vTribRegIBSUF");
        y.gTribRegular.pAliqEfeRegIBSMun = L.Decimal(reg, "pAliqEfeRegIBSMun");
        y.gTribRegular.vTribRegIBSMun = L.Decimal(reg, "vTribRegIBSMun");
        y.gTribRegular.pAliqEfeRegCBS = L.Decimal(reg, "pAliqEfeRegCBS");
        y.gTribRegular.vTribRegCBS = L.Decimal(reg, "vTribRegCBS");
    }
    const QString gov = QStringLiteral("gTribCompraGov");
    if (L.Existe(gov)) {
        // Keys such as pIBSUF and vIBSUF also occur in other sections. The section variable is
        // what keeps them apart, so it must match the target group on every line.
        y.gTribCompraGov.pIBSUF = L.Decimal(gov, "pIBSUF");
        y.gTribCompraGov.vIBSUF = L.Decimal(gov, "vIBSUF");
        y.gTribCompraGov.pIBSMun = L.Decimal(gov, "pIBSMun");
        y.gTribCompraGov.vIBSMun = L.Decimal(gov, "vIBSMun");
        y.gTribCompraGov.pCBS = L.Decimal(gov, "pCBS");
        y.gTribCompraGov.vCBS = L.Decimal(gov, "vCBS");
    }
    // The section is flat while the model is nested: total, presumed credit, state and municipal
    // amounts all come from TotgIBS.
    const QString ibs = QStringLiteral("TotgIBS");
    if (L.Existe(ibs)) {
        y.gIBS.vIBSTot = L.Decimal(ibs, "vIBSTot");
        y.gIBS.gIBSCredPres.pCredPresIBS = L.Decimal(ibs, "pCredPresIBS");
        y.gIBS.gIBSCredPres.vCredPresIBS = L.Decimal(ibs, "vCredPresIBS");
        y.gIBS.gIBSUFTot.vDifUF = L.Decimal(ibs, "vDifUF");
        y.gIBS.gIBSUFTot.vIBSUF = L.Decimal(ibs, "vIBSUF");
        y.gIBS.gIBSMunTot.vDifMun = L.Decimal(ibs, "vDifMun");
        y.gIBS.gIBSMunTot.vIBSMun = L.Decimal(ibs, "vIBSMun");
    }
    const QString cbs = QStringLiteral("TotgCBS");
    if (L.Existe(cbs)) {
        y.gCBS.vDifCBS = L.Decimal(cbs, "vDifCBS");
        y.gCBS.vCBS = L.Decimal(cbs, "vCBS");
        y.gCBS.gCBSCredPres.pCredPresCBS = L.Decimal(cbs, "pCredPresCBS");
        y.gCBS.gCBSCredPres.vCredPresCBS = L.Decimal(cbs, "vCredPresCBS");
    }
}

}  // namespace nfse::library
