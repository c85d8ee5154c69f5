/*
 * Fills the tax-reform groups from the XML tree of a document. A Ler_ method takes the node of one
 * group and the structure or list to fill, reads the simple tags through Texto, Valor and Inteiro,
 * and passes nodes found by Filho on to the sub-groups. A null node stands for an absent group:
 * except in Ler_pgto, the method returns at once and leaves its target as it was, so a fresh group
 * stays Vazio. Figures are copied as written and never recomputed or checked against each other. A
 * period that is not a valid month stops the reading with EFxException.
 */
#include "dfe/rtc/core/rtc_xml_reader.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/xml_base.h"
#include "platform/base/date_time.h"

namespace dfe {

namespace {
using T = TFxTipoCampo;
}

// Null is passed along: a null parent gives a null child, so the result can go straight into a
// Ler_ method or ObterConteudo without a test in between. The node is borrowed from the tree and
// is not deleted here.
const TFxXmlNode* TDFeRTCXmlReader::Filho(const TFxXmlNode* no, const QString& nome) const {
    return no ? no->Childrens().Find(nome) : nullptr;
}

// An absent tag is not handled here: ObterConteudo then gets a null node, and its result is turned
// into text like that of a present one.
QString TDFeRTCXmlReader::Texto(const TFxXmlNode* no, const QString& tag) const {
    return ObterConteudo(Filho(no, tag), T::tcStr).toString();
}

// The content passes through a double before it becomes a Currency, and the conversion brings it
// back to four decimals: a double close to 0.1 is stored as exactly 0.1000. Rates and quantities
// are read as tcDe4 and most amounts as tcDe2, so choose the type by the decimals the tag may
// carry.
Currency TDFeRTCXmlReader::Valor(const TFxXmlNode* no, const QString& tag,
                                 TFxTipoCampo tipo) const {
    return Currency::FromDoubleBankers(ObterConteudo(Filho(no, tag), tipo).toDouble());
}

int TDFeRTCXmlReader::Inteiro(const TFxXmlNode* no, const QString& tag) const {
    return ObterConteudo(Filho(no, tag), T::tcInt).toInt();
}

// Turns a year and month into the first day of that month by adding a day: "2026-01" becomes
// "2026-01-01". The text must hold the month alone, since a full date such as "2026-01-15" becomes
// "2026-01-15-01" and is refused.
TDateTime TDFeRTCXmlReader::Periodo(const QString& texto) const {
    const QDate d = QDate::fromString(texto + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    // Empty text fails as well, because it becomes "-01". A caller for which the period is
    // optional must therefore test the text before calling.
    if (!d.isValid())
        throw EFxException(QStringLiteral("'%1-01' não é uma data válida").arg(texto));
    return platform::base::DateToTDateTime(d);
}

void TDFeRTCXmlReader::Ler_IBSCBS(const TFxXmlNode* no, TIBSCBS& g) const {
    if (!no)
        return;
    // The converters for CST and indDoacao are called even when the tag is absent, so what a
    // missing code means is decided in them and not here.
    g.CST = StrToCSTIBSCBS(Texto(no, "CST"));
    g.cClassTrib = Texto(no, "cClassTrib");
    g.indDoacao = StrToIndicadorEx(Texto(no, "indDoacao"));
    // Each call fills a different member, so the order does not affect the values. It does matter
    // when one throws: a bad period in gAjusteCompet leaves the groups above it filled and the
    // ones after it untouched.
    Ler_gIBSCBS(Filho(no, "gIBSCBS"), g.gIBSCBS);
    Ler_gTribSN(Filho(no, "gTribSN"), g.gTribSN);
    Ler_gIBSCBSMono(Filho(no, "gIBSCBSMono"), g.gIBSCBSMono);
    Ler_gTransfCred(Filho(no, "gTransfCred"), g.gTransfCred);
    Ler_gAjusteCompet(Filho(no, "gAjusteCompet"), g.gAjusteCompet);
    Ler_gEstornoCred(Filho(no, "gEstornoCred"), g.gEstornoCred);
    Ler_gCredPresOper(Filho(no, "gCredPresOper"), g.gCredPresOper);
    Ler_gCredPresIBSZFM(Filho(no, "gCredPresIBSZFM"), g.gCredPresIBSZFM);
}

void TDFeRTCXmlReader::Ler_gIBSCBS(const TFxXmlNode* no, TgIBSCBS& g) const {
    if (!no)
        return;
    // These four belong to the property-operation model but are read for any document that has the
    // group. Their tags sit directly under gIBSCBS, with no sub-group to test for.
    g.vOperacIndiv = Valor(no, "vOperacIndiv", T::tcDe2);
    g.vTornaIndiv = Valor(no, "vTornaIndiv", T::tcDe2);
    g.vRedAjusteIndiv = Valor(no, "vRedAjusteIndiv", T::tcDe2);
    g.vRedSocialIndiv = Valor(no, "vRedSocialIndiv", T::tcDe2);
    g.vBC = Valor(no, "vBC", T::tcDe2);
    // Read from its own tag rather than added up from gIBSUF and gIBSMun, so a document whose
    // parts do not match its total keeps the mismatch.
    g.vIBS = Valor(no, "vIBS", T::tcDe2);
    Ler_gIBSUF(Filho(no, "gIBSUF"), g.gIBSUF);
    Ler_gIBSMun(Filho(no, "gIBSMun"), g.gIBSMun);
    Ler_gCBS(Filho(no, "gCBS"), g.gCBS);
    Ler_gTribRegular(Filho(no, "gTribRegular"), g.gTribRegular);
    Ler_gTribCompraGov(Filho(no, "gTribCompraGov"), g.gTribCompraGov);
    Ler_gRedBC(Filho(no, "gRedBC"), g.gRedBC);
}

void TDFeRTCXmlReader::Ler_gRedBC(const TFxXmlNode* no, TgRedBC& g) const {
    if (!no)
        return;
    g.vRedBCIBS = Valor(no, "vRedBCIBS", T::tcDe2);
    g.vRedBCCBS = Valor(no, "vRedBCCBS", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gTribSN(const TFxXmlNode* no, TTribSN& g) const {
    if (!no)
        return;
    // The two halves are independent: a document with only gCBSSN leaves gIBSSN at its defaults,
    // and the other way round.
    if (const TFxXmlNode* s = Filho(no, "gIBSSN")) {
        g.gIBSSN.pIBSSN = Valor(s, "pIBSSN", T::tcDe4);
        g.gIBSSN.vIBSSN = Valor(s, "vIBSSN", T::tcDe2);
    }
    if (const TFxXmlNode* s = Filho(no, "gCBSSN")) {
        g.gCBSSN.pCBSSN = Valor(s, "pCBSSN", T::tcDe4);
        g.gCBSSN.vCBSSN = Valor(s, "vCBSSN", T::tcDe2);
    }
}

void TDFeRTCXmlReader::Ler_gIBSUF(const TFxXmlNode* no, TgIBSUFValores& g) const {
    if (!no)
        return;
    g.pIBSUF = Valor(no, "pIBSUF", T::tcDe4);
    // gDif, gDevTrib and gRed appear with the same names under gIBSUF, gIBSMun and gCBS. Each is
    // looked up below its own parent node, which keeps the three sets apart while one method per
    // sub-group serves them all.
    Ler_gDif(Filho(no, "gDif"), g.gDif);
    Ler_gDevTrib(Filho(no, "gDevTrib"), g.gDevTrib);
    Ler_gRed(Filho(no, "gRed"), g.gRed);
    g.vIBSUF = Valor(no, "vIBSUF", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gIBSMun(const TFxXmlNode* no, TgIBSMunValores& g) const {
    if (!no)
        return;
    g.pIBSMun = Valor(no, "pIBSMun", T::tcDe4);
    Ler_gDif(Filho(no, "gDif"), g.gDif);
    Ler_gDevTrib(Filho(no, "gDevTrib"), g.gDevTrib);
    Ler_gRed(Filho(no, "gRed"), g.gRed);
    g.vIBSMun = Valor(no, "vIBSMun", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gCBS(const TFxXmlNode* no, TgCBSValores& g) const {
    if (!no)
        return;
    g.pCBS = Valor(no, "pCBS", T::tcDe4);
    g.indTransicao408 = StrToIndicadorEx(Texto(no, "indTransicao408"));
    Ler_gDif(Filho(no, "gDif"), g.gDif);
    Ler_gDevTrib(Filho(no, "gDevTrib"), g.gDevTrib);
    Ler_gRed(Filho(no, "gRed"), g.gRed);
    Ler_gALCZFMCBS(Filho(no, "gALCZFMCBS"), g.gALCZFMCBS);
    g.vCBS = Valor(no, "vCBS", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gDif(const TFxXmlNode* no, TgDif& g) const {
    if (!no)
        return;
    g.pDif = Valor(no, "pDif", T::tcDe4);
    g.vDif = Valor(no, "vDif", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gDevTrib(const TFxXmlNode* no, TgDevTrib& g) const {
    if (!no)
        return;
    g.pDevTrib = Valor(no, "pDevTrib", T::tcDe4);
    g.vDevTrib = Valor(no, "vDevTrib", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gRed(const TFxXmlNode* no, TgRed& g) const {
    if (!no)
        return;
    g.pRedAliq = Valor(no, "pRedAliq", T::tcDe4);
    // The effective rate is taken from the document and not worked out from the rate and pRedAliq,
    // so changing one field later does not update the other.
    g.pAliqEfet = Valor(no, "pAliqEfet", T::tcDe4);
}

void TDFeRTCXmlReader::Ler_gALCZFMCBS(const TFxXmlNode* no, TgALCZFMCBS& g) const {
    if (!no)
        return;
    // The converter is skipped for empty text, so an absent code leaves the field as it was, which
    // is tpALCZFMCBSnOpInd in a fresh group.
    const QString tp = Texto(no, "tpALCZFMCBS");
    if (!tp.isEmpty())
        g.tpALCZFMCBS = StrTotpALCZFMCBS(tp);
    g.nProcSuframa = Texto(no, "nProcSuframa");
    g.pAliqEfetRegCBS = Valor(no, "pAliqEfetRegCBS", T::tcDe4);
    g.vTribRegCBS = Valor(no, "vTribRegCBS", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gTribRegular(const TFxXmlNode* no, TgTribRegular& g) const {
    if (!no)
        return;
    // CSTReg shares its converter with the CST of the item, but it is stored apart: it describes
    // the taxation that would apply, not the one that does.
    g.CSTReg = StrToCSTIBSCBS(Texto(no, "CSTReg"));
    g.cClassTribReg = Texto(no, "cClassTribReg");
    g.pAliqEfetRegIBSUF = Valor(no, "pAliqEfetRegIBSUF", T::tcDe4);
    g.vTribRegIBSUF = Valor(no, "vTribRegIBSUF", T::tcDe2);
    g.pAliqEfetRegIBSMun = Valor(no, "pAliqEfetRegIBSMun", T::tcDe4);
    g.vTribRegIBSMun = Valor(no, "vTribRegIBSMun", T::tcDe2);
    g.pAliqEfetRegCBS = Valor(no, "pAliqEfetRegCBS", T::tcDe4);
    g.vTribRegCBS = Valor(no, "vTribRegCBS", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gTribCompraGov(const TFxXmlNode* no, TgTribCompraGov& g) const {
    if (!no)
        return;
    g.pAliqIBSUF = Valor(no, "pAliqIBSUF", T::tcDe4);
    g.vTribIBSUF = Valor(no, "vTribIBSUF", T::tcDe2);
    g.pAliqIBSMun = Valor(no, "pAliqIBSMun", T::tcDe4);
    g.vTribIBSMun = Valor(no, "vTribIBSMun", T::tcDe2);
    g.pAliqCBS = Valor(no, "pAliqCBS", T::tcDe4);
    g.vTribCBS = Valor(no, "vTribCBS", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gEstornoCred(const TFxXmlNode* no, TgEstornoCred& g) const {
    if (!no)
        return;
    g.vIBSEstCred = Valor(no, "vIBSEstCred", T::tcDe2);
    g.vCBSEstCred = Valor(no, "vCBSEstCred", T::tcDe2);
    // Unlike the periods, this date is tolerant: missing or unreadable content gives an invalid
    // QDateTime, which is stored as 0 without an exception. The value 0 is also the untouched
    // state, so Vazio does not see such a date as content.
    const QDateTime d = ObterConteudo(Filho(no, "dPerda"), T::tcDat).toDateTime();
    g.dPerda = d.isValid() ? platform::base::DateToTDateTime(d.date()) : 0;
}

void TDFeRTCXmlReader::Ler_gCredPresOper(const TFxXmlNode* no, TgCredPresOper& g) const {
    if (!no)
        return;
    g.vBCCredPres = Valor(no, "vBCCredPres", T::tcDe2);
    g.cCredPres = StrTocCredPres(Texto(no, "cCredPres"));
    g.xDecPag = Texto(no, "xDecPag");
    // The IBS and the CBS credit have the same three tags, so one method reads both; the parent
    // tag alone decides which member is filled.
    Ler_gIBSCBSCredPres(Filho(no, "gIBSCredPres"), g.gIBSCredPres);
    Ler_gIBSCBSCredPres(Filho(no, "gCBSCredPres"), g.gCBSCredPres);
}

void TDFeRTCXmlReader::Ler_gIBSCBSCredPres(const TFxXmlNode* no, TgIBSCBSCredPres& g) const {
    if (!no)
        return;
    g.pCredPres = Valor(no, "pCredPres", T::tcDe4);
    g.vCredPres = Valor(no, "vCredPres", T::tcDe2);
    g.vCredPresCondSus = Valor(no, "vCredPresCondSus", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gCredPresIBSZFM(const TFxXmlNode* no, TCredPresIBSZFM& g) const {
    if (!no)
        return;
    // The period is required here: with the tag missing, Periodo gets empty text and throws, and
    // the fields below are not read.
    g.competApur = Periodo(Texto(no, "competApur"));
    g.tpCredPresIBSZFM = StrToTpCredPresIBSZFM(Texto(no, "tpCredPresIBSZFM"));
    g.vCredPresIBSZFM = Valor(no, "vCredPresIBSZFM", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gTransfCred(const TFxXmlNode* no, TgTransfCred& g) const {
    if (!no)
        return;
    // The period is optional in this group, so it is converted only when there is text. An absent
    // one leaves competApur as it was, 0 in a fresh group, while a malformed one still throws.
    const QString periodo = Texto(no, "competApur");
    if (!periodo.isEmpty())
        g.competApur = Periodo(periodo);
    g.vIBS = Valor(no, "vIBS", T::tcDe2);
    g.vCBS = Valor(no, "vCBS", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gAjusteCompet(const TFxXmlNode* no, TgAjusteCompet& g) const {
    if (!no)
        return;
    // Required, as in gCredPresIBSZFM: a group without a valid period throws before its amounts
    // are read.
    g.competApur = Periodo(Texto(no, "competApur"));
    g.vIBS = Valor(no, "vIBS", T::tcDe2);
    g.vCBS = Valor(no, "vCBS", T::tcDe2);
}

// Accepts two layouts and stores both in the same structure. The first four calls read the one
// that nests separate IBS and CBS groups by kind of tax; the blocks after them read the one that
// puts both taxes together directly under gIBSCBSMono. The combined blocks run last, so if a
// document had both forms, their values would replace the nested ad rem ones.
void TDFeRTCXmlReader::Ler_gIBSCBSMono(const TFxXmlNode* no, TgIBSCBSMono& g) const {
    if (!no)
        return;
    Ler_gIBSMonoAdRem(Filho(no, "gIBSMonoAdRem"), g.gIBSMonoAdRem);
    Ler_gIBSMonoAdValorem(Filho(no, "gIBSMonoAdValorem"), g.gIBSMonoAdValorem);
    Ler_gCBSMonoAdRem(Filho(no, "gCBSMonoAdRem"), g.gCBSMonoAdRem);
    Ler_gCBSMonoAdValorem(Filho(no, "gCBSMonoAdValorem"), g.gCBSMonoAdValorem);
    // The layout in force: IBS and CBS together in each group, under gIBSCBSMono itself.
    if (const TFxXmlNode* p = Filho(no, "gMonoPadrao")) {
        // One quantity serves both taxes in this layout, so it is copied to the IBS and the CBS
        // side. With a qBCMono of 100, both ad rem groups hold 100, and code that reads either
        // side finds its own base.
        g.gIBSMonoAdRem.gMonoPadrao.qBCMono = g.gCBSMonoAdRem.gMonoPadrao.qBCMono =
            Valor(p, "qBCMono", T::tcDe4);
        g.gIBSMonoAdRem.gMonoPadrao.adRemIBS = Valor(p, "adRemIBS", T::tcDe4);
        g.gCBSMonoAdRem.gMonoPadrao.adRemCBS = Valor(p, "adRemCBS", T::tcDe4);
        g.gIBSMonoAdRem.gMonoPadrao.vIBSMono = Valor(p, "vIBSMono", T::tcDe2);
        g.gCBSMonoAdRem.gMonoPadrao.vCBSMono = Valor(p, "vCBSMono", T::tcDe2);
    }
    if (const TFxXmlNode* p = Filho(no, "gMonoReten")) {
        // The withheld quantity is shared in the same way and goes to both sides, while rates and
        // amounts stay separate for each tax.
        g.gIBSMonoAdRem.gMonoReten.qBCMonoReten = g.gCBSMonoAdRem.gMonoReten.qBCMonoReten =
            Valor(p, "qBCMonoReten", T::tcDe4);
        g.gIBSMonoAdRem.gMonoReten.adRemIBSReten = Valor(p, "adRemIBSReten", T::tcDe4);
        g.gIBSMonoAdRem.gMonoReten.vIBSMonoReten = Valor(p, "vIBSMonoReten", T::tcDe2);
        g.gCBSMonoAdRem.gMonoReten.adRemCBSReten = Valor(p, "adRemCBSReten", T::tcDe4);
        g.gCBSMonoAdRem.gMonoReten.vCBSMonoReten = Valor(p, "vCBSMonoReten", T::tcDe2);
    }
    if (const TFxXmlNode* p = Filho(no, "gMonoRet")) {
        // This quantity is kept on the IBS side only, because TgMonoRetCBS has no field for it.
        // Code that needs the base of the CBS retained earlier must take it from here.
        g.gIBSMonoAdRem.gMonoRet.qBCMonoRet = Valor(p, "qBCMonoRet", T::tcDe4);
        g.gIBSMonoAdRem.gMonoRet.adRemIBSRet = Valor(p, "adRemIBSRet", T::tcDe4);
        g.gIBSMonoAdRem.gMonoRet.vIBSMonoRet = Valor(p, "vIBSMonoRet", T::tcDe2);
        g.gCBSMonoAdRem.gMonoRet.adRemCBSRet = Valor(p, "adRemCBSRet", T::tcDe4);
        g.gCBSMonoAdRem.gMonoRet.vCBSMonoRet = Valor(p, "vCBSMonoRet", T::tcDe2);
    }
    // The deferral has a member of its own beside the ad rem and ad valorem groups, since its node
    // carries the IBS and CBS figures together.
    if (const TFxXmlNode* p = Filho(no, "gMonoDif")) {
        g.gMonoDif.pDifIBS = Valor(p, "pDifIBS", T::tcDe4);
        g.gMonoDif.vIBSMonoDif = Valor(p, "vIBSMonoDif", T::tcDe2);
        g.gMonoDif.pDifCBS = Valor(p, "pDifCBS", T::tcDe4);
        g.gMonoDif.vCBSMonoDif = Valor(p, "vCBSMonoDif", T::tcDe2);
    }
    // The item totals are direct children of gIBSCBSMono in either layout, so they are read
    // whichever blocks were found above.
    g.vTotIBSMonoItem = Valor(no, "vTotIBSMonoItem", T::tcDe2);
    g.vTotCBSMonoItem = Valor(no, "vTotCBSMonoItem", T::tcDe2);
}

// Reads the nested layout only. Each sub-group is tested separately, so an item may carry any mix
// of them, and those not found keep their earlier values.
void TDFeRTCXmlReader::Ler_gIBSMonoAdRem(const TFxXmlNode* no, TgIBSMonoAdRem& g) const {
    if (!no)
        return;
    if (const TFxXmlNode* p = Filho(no, "gMonoPadrao")) {
        g.gMonoPadrao.qBCMono = Valor(p, "qBCMono", T::tcDe4);
        g.gMonoPadrao.adRemIBS = Valor(p, "adRemIBS", T::tcDe4);
        g.gMonoPadrao.vIBSMono = Valor(p, "vIBSMono", T::tcDe2);
    }
    if (const TFxXmlNode* p = Filho(no, "gMonoReten")) {
        g.gMonoReten.qBCMonoReten = Valor(p, "qBCMonoReten", T::tcDe4);
        g.gMonoReten.adRemIBSReten = Valor(p, "adRemIBSReten", T::tcDe4);
        g.gMonoReten.vIBSMonoReten = Valor(p, "vIBSMonoReten", T::tcDe2);
    }
    // Only the amount is read from this nested group; the quantity and the ad rem rate of
    // TgMonoRetIBS are filled from the combined layout in Ler_gIBSCBSMono.
    if (const TFxXmlNode* p = Filho(no, "gMonoRet"))
        g.gMonoRet.vIBSMonoRet = Valor(p, "vIBSMonoRet", T::tcDe4);
    if (const TFxXmlNode* p = Filho(no, "gpBioDiferenca")) {
        g.gpBioDiferenca.qBCBioComb = Valor(p, "qBCBioComb", T::tcDe4);
        g.gpBioDiferenca.vIBSDiferenca = Valor(p, "vIBSDiferenca", T::tcDe2);
    }
}

void TDFeRTCXmlReader::Ler_gIBSMonoAdValorem(const TFxXmlNode* no, TgIBSMonoAdValorem& g) const {
    if (!no)
        return;
    if (const TFxXmlNode* p = Filho(no, "gMonoPadrao")) {
        g.gMonoPadrao.vBCMono = Valor(p, "vBCMono", T::tcDe4);
        // By value, the IBS has separate state and municipal rates and amounts, unlike the CBS,
        // which has a single rate. vIBSMono comes from its own tag and is not the sum of the two
        // amounts computed here.
        g.gMonoPadrao.pAliqMonoUF = Valor(p, "pAliqMonoUF", T::tcDe4);
        g.gMonoPadrao.vIBSMonoUF = Valor(p, "vIBSMonoUF", T::tcDe4);
        g.gMonoPadrao.pAliqMonoMun = Valor(p, "pAliqMonoMun", T::tcDe4);
        g.gMonoPadrao.vIBSMonoMun = Valor(p, "vIBSMonoMun", T::tcDe4);
        g.gMonoPadrao.vIBSMono = Valor(p, "vIBSMono", T::tcDe2);
    }
    if (const TFxXmlNode* p = Filho(no, "gMonoReten")) {
        g.gMonoReten.vBCMonoReten = Valor(p, "vBCMonoReten", T::tcDe2);
        g.gMonoReten.pAliqMonoReten = Valor(p, "pAliqMonoReten", T::tcDe4);
        g.gMonoReten.vIBSMonoReten = Valor(p, "vIBSMonoReten", T::tcDe2);
    }
    if (const TFxXmlNode* p = Filho(no, "gMonoRet"))
        g.gMonoRet.vIBSMonoRet = Valor(p, "vIBSMonoRet", T::tcDe4);
}

// Mirrors Ler_gIBSMonoAdRem with the CBS tags. The quantities are read again from the CBS nodes,
// because in the nested layout each tax carries its own.
void TDFeRTCXmlReader::Ler_gCBSMonoAdRem(const TFxXmlNode* no, TgCBSMonoAdRem& g) const {
    if (!no)
        return;
    if (const TFxXmlNode* p = Filho(no, "gMonoPadrao")) {
        g.gMonoPadrao.qBCMono = Valor(p, "qBCMono", T::tcDe4);
        g.gMonoPadrao.adRemCBS = Valor(p, "adRemCBS", T::tcDe4);
        g.gMonoPadrao.vCBSMono = Valor(p, "vCBSMono", T::tcDe2);
    }
    if (const TFxXmlNode* p = Filho(no, "gMonoReten")) {
        g.gMonoReten.qBCMonoReten = Valor(p, "qBCMonoReten", T::tcDe4);
        g.gMonoReten.adRemCBSReten = Valor(p, "adRemCBSReten", T::tcDe4);
        g.gMonoReten.vCBSMonoReten = Valor(p, "vCBSMonoReten", T::tcDe2);
    }
    if (const TFxXmlNode* p = Filho(no, "gMonoRet"))
        g.gMonoRet.vCBSMonoRet = Valor(p, "vCBSMonoRet", T::tcDe4);
    if (const TFxXmlNode* p = Filho(no, "gpBioDiferenca")) {
        g.gpBioDiferenca.qBCBioComb = Valor(p, "qBCBioComb", T::tcDe4);
        g.gpBioDiferenca.vCBSDiferenca = Valor(p, "vCBSDiferenca", T::tcDe2);
    }
}

void TDFeRTCXmlReader::Ler_gCBSMonoAdValorem(const TFxXmlNode* no, TgCBSMonoAdValorem& g) const {
    if (!no)
        return;
    // The base here is a value (vBCMono), not the quantity qBCMono of the ad rem group; the
    // sub-group tag gMonoPadrao is the same in both, and the parent node tells them apart.
    if (const TFxXmlNode* p = Filho(no, "gMonoPadrao")) {
        g.gMonoPadrao.vBCMono = Valor(p, "vBCMono", T::tcDe4);
        g.gMonoPadrao.pAliqMonoCBS = Valor(p, "pAliqMonoCBS", T::tcDe4);
        g.gMonoPadrao.vCBSMono = Valor(p, "vCBSMono", T::tcDe2);
    }
    if (const TFxXmlNode* p = Filho(no, "gMonoReten")) {
        g.gMonoReten.vBCMonoReten = Valor(p, "vBCMonoReten", T::tcDe2);
        g.gMonoReten.pAliqMonoReten = Valor(p, "pAliqMonoReten", T::tcDe4);
        g.gMonoReten.vCBSMonoReten = Valor(p, "vCBSMonoReten", T::tcDe2);
    }
    if (const TFxXmlNode* p = Filho(no, "gMonoRet"))
        g.gMonoRet.vCBSMonoRet = Valor(p, "vCBSMonoRet", T::tcDe4);
}

void TDFeRTCXmlReader::Ler_ISel(const TFxXmlNode* no, TgIS& g) const {
    if (!no)
        return;
    g.CSTIS = Texto(no, "CSTIS");
    g.cClassTribIS = Texto(no, "cClassTribIS");
    g.vBCIS = Valor(no, "vBCIS", T::tcDe2);
    g.pIS = Valor(no, "pIS", T::tcDe4);
    // Two tag names lead to the same field. The presence of pISEspec decides, not its content: if
    // both tags exist, pISEspec wins and adRemIS is ignored, even when pISEspec is empty.
    g.adRemIS =
        Filho(no, "pISEspec") ? Valor(no, "pISEspec", T::tcDe4) : Valor(no, "adRemIS", T::tcDe4);
    g.uTrib = Texto(no, "uTrib");
    g.qTrib = Valor(no, "qTrib", T::tcDe4);
    g.vIS = Valor(no, "vIS", T::tcDe2);
}

// Reads the sub-groups inline instead of through the item methods, because the shapes differ: in a
// total, vDif and vDevTrib sit directly under gIBSUF, gIBSMun and gCBS, while in an item they are
// inside gDif and gDevTrib.
void TDFeRTCXmlReader::Ler_IBSCBSTot(const TFxXmlNode* no, TIBSCBSTot& g) const {
    if (!no)
        return;
    g.vBCIBSCBS = Valor(no, "vBCIBSCBS", T::tcDe2);
    if (const TFxXmlNode* i = Filho(no, "gIBS")) {
        // The state and municipal parts are searched below gIBS, not below the total itself, so
        // without gIBS neither is read.
        if (const TFxXmlNode* uf = Filho(i, "gIBSUF")) {
            g.gIBS.gIBSUFTot.vDif = Valor(uf, "vDif", T::tcDe2);
            g.gIBS.gIBSUFTot.vDevTrib = Valor(uf, "vDevTrib", T::tcDe2);
            g.gIBS.gIBSUFTot.vIBSUF = Valor(uf, "vIBSUF", T::tcDe2);
        }
        if (const TFxXmlNode* mun = Filho(i, "gIBSMun")) {
            g.gIBS.gIBSMunTot.vDif = Valor(mun, "vDif", T::tcDe2);
            g.gIBS.gIBSMunTot.vDevTrib = Valor(mun, "vDevTrib", T::tcDe2);
            g.gIBS.gIBSMunTot.vIBSMun = Valor(mun, "vIBSMun", T::tcDe2);
        }
        // As in an item, the IBS total is the written figure and is not derived from the state and
        // municipal parts just read.
        g.gIBS.vIBS = Valor(i, "vIBS", T::tcDe2);
        g.gIBS.vCredPres = Valor(i, "vCredPres", T::tcDe2);
        g.gIBS.vCredPresCondSus = Valor(i, "vCredPresCondSus", T::tcDe2);
    }
    if (const TFxXmlNode* c = Filho(no, "gCBS")) {
        g.gCBS.vDif = Valor(c, "vDif", T::tcDe2);
        g.gCBS.vDevTrib = Valor(c, "vDevTrib", T::tcDe2);
        g.gCBS.vCBS = Valor(c, "vCBS", T::tcDe2);
        g.gCBS.vCredPres = Valor(c, "vCredPres", T::tcDe2);
        g.gCBS.vCredPresCondSus = Valor(c, "vCredPresCondSus", T::tcDe2);
    }
    // The totals hold the two amounts side by side, without the gIBSSN and gCBSSN nodes and the
    // rates that Ler_gTribSN reads in an item.
    if (const TFxXmlNode* sn = Filho(no, "gTribSN")) {
        g.gTribSN.vIBSSN = Valor(sn, "vIBSSN", T::tcDe2);
        g.gTribSN.vCBSSN = Valor(sn, "vCBSSN", T::tcDe2);
    }
    if (const TFxXmlNode* m = Filho(no, "gMono")) {
        g.gMono.vIBSMono = Valor(m, "vIBSMono", T::tcDe2);
        g.gMono.vCBSMono = Valor(m, "vCBSMono", T::tcDe2);
        g.gMono.vIBSMonoReten = Valor(m, "vIBSMonoReten", T::tcDe2);
        g.gMono.vCBSMonoReten = Valor(m, "vCBSMonoReten", T::tcDe2);
        g.gMono.vIBSMonoRet = Valor(m, "vIBSMonoRet", T::tcDe2);
        g.gMono.vCBSMonoRet = Valor(m, "vCBSMonoRet", T::tcDe2);
    }
    if (const TFxXmlNode* e = Filho(no, "gEstornoCred")) {
        g.gEstornoCred.vIBSEstCred = Valor(e, "vIBSEstCred", T::tcDe2);
        g.gEstornoCred.vCBSEstCred = Valor(e, "vCBSEstCred", T::tcDe2);
    }
}

void TDFeRTCXmlReader::Ler_ISTot(const TFxXmlNode* no, TISTot& g) const {
    if (!no)
        return;
    g.vIS = Valor(no, "vIS", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gIBSCBSSemProcJur(const TFxXmlNode* no, TgIBSCBSSemProcJud& g) const {
    if (!no)
        return;
    // This form is flat: the state and municipal amounts are plain tags beside the base, with no
    // rates or sub-groups to go through.
    g.vBC = Valor(no, "vBC", T::tcDe2);
    g.vIBSUF = Valor(no, "vIBSUF", T::tcDe2);
    g.vIBSMun = Valor(no, "vIBSMun", T::tcDe2);
    g.vCBS = Valor(no, "vCBS", T::tcDe2);
}

void TDFeRTCXmlReader::Ler_gCompraGov(const TFxXmlNode* no, TgCompraGov& g) const {
    if (!no)
        return;
    g.tpEnteGov = StrTotpEnteGov(Texto(no, "tpEnteGov"));
    g.pRedutor = Valor(no, "pRedutor", T::tcDe4);
    g.tpOperGov = StrTotpOperGov(Texto(no, "tpOperGov"));
    // Emptying the list first makes it match this document alone, so reading twice into the same
    // group does not double the references. It is reached only when the node exists; an absent
    // group keeps its old list.
    g.refDFeAnt.Clear();
    // The tag repeats once per referenced document, so all matches are walked and each adds one
    // item. The key is the content of the tag itself, not of a child.
    for (const TFxXmlNode* r : no->Childrens().FindAll("refDFeAnt"))
        g.refDFeAnt.New().refDFeChave = ObterConteudo(r, T::tcStr).toString();
}

void TDFeRTCXmlReader::Ler_gCompraGovReduzido(const TFxXmlNode* no, TgCompraGovReduzido& g) const {
    if (!no)
        return;
    g.tpEnteGov = StrTotpEnteGov(Texto(no, "tpEnteGov"));
    g.pRedutor = Valor(no, "pRedutor", T::tcDe4);
    g.tpOperGov = StrTotpOperGov(Texto(no, "tpOperGov"));
    // Follows the same clear-and-refill steps as Ler_gCompraGov. Mind the names: the tag is
    // refDFeAnt, the list is refDFe, and refDFeAnt is the text field of each item.
    g.refDFe.Clear();
    for (const TFxXmlNode* r : no->Childrens().FindAll("refDFeAnt"))
        g.refDFe.New().refDFeAnt = ObterConteudo(r, T::tcStr).toString();
}

void TDFeRTCXmlReader::Ler_gPagAntecipadoIde(const TFxXmlNode* no, TgPagAntecipado& g) const {
    if (!no)
        return;
    // Items are added after those the list already holds, so start from an empty group if the
    // result should reflect this node alone.
    for (const TFxXmlNode* r : no->Childrens().FindAll("chDFePagAnt"))
        g.refNFe.New().refDFEChave = ObterConteudo(r, T::tcStr).toString();
}

void TDFeRTCXmlReader::Ler_gPagAntecipadoProd(const TFxXmlNode* no, TgPagAntecipadoProd& g) const {
    if (!no)
        return;
    // Both tags are looked up with FindAnyNs rather than through Texto and Inteiro, which use
    // Find; moving them to the helpers would change how they are matched.
    g.chDFePagAnt = ObterConteudo(no->Childrens().FindAnyNs("chDFePagAnt"), T::tcStr).toString();
    g.nItemPagAnt = ObterConteudo(no->Childrens().FindAnyNs("nItemPagAnt"), T::tcInt).toInt();
}

// Appends one payment to the list. The node must not be null, since its attributes are read
// without a test; Ler_pgtoVinc meets this by passing nodes that FindAll returned.
void TDFeRTCXmlReader::Ler_pgto(const TFxXmlNode* no, TpgtoCollection& lista) const {
    TpgtoCollectionItem& p = lista.New();
    bool ok = false;
    // The payment number and the transaction id are attributes of the node, while the other fields
    // are child tags. Text that is not a whole number, or does not fit an int, gives 0, the same
    // value as in an untouched item.
    const int nPag = ObterConteudoAtributo(no->Attributes().Item("nPag")).toInt(&ok);
    p.nPag = ok ? nPag : 0;
    p.idTransacao = ObterConteudoAtributo(no->Attributes().Item("idTransacao"));
    p.tpMeioPgto = Texto(no, "tpMeioPgto");
    p.CNPJReceb = Texto(no, "CNPJReceb");
    p.CNPJBasePSP = Texto(no, "CNPJBasePSP");
}

void TDFeRTCXmlReader::Ler_pgtoVinc(const TFxXmlNode* no, TpgtoVinc& g) const {
    if (!no)
        return;
    // Payments are accepted under two tag names, with gPgto tried only when there is no pgto at
    // all. The two are not merged: one pgto beside two gPgto yields a single payment.
    TFxXmlNodeArray itens = no->Childrens().FindAll("pgto");
    if (itens.empty())
        itens = no->Childrens().FindAll("gPgto");
    for (const TFxXmlNode* p : itens)
        Ler_pgto(p, g.pgto);
}

void TDFeRTCXmlReader::Ler_DFeReferenciadoLista(const TFxXmlNode* no,
                                                TDFeReferenciadoCollection& lista) const {
    if (!no)
        return;
    // Each call adds one item and keeps the earlier ones, so a caller with several nodes calls
    // once per node. The item is added before its tags are read, so a node with no known tags
    // still leaves an entry.
    auto& item = lista.New();
    item.chaveAcesso = Texto(no, "chaveAcesso");
    item.nItem = Inteiro(no, "nItem");
    item.indRefPerda = StrToindRefPerda(Texto(no, "indRefPerda"));
}

void TDFeRTCXmlReader::Ler_DFeReferenciado(const TFxXmlNode* no, TDFeReferenciado& g) const {
    if (!no)
        return;
    // The single-reference form overwrites its target instead of adding to a list, and it has no
    // indRefPerda.
    g.chaveAcesso = Texto(no, "chaveAcesso");
    g.nItem = Inteiro(no, "nItem");
}

}  // namespace dfe
