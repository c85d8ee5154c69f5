#pragma once

#include "dfe/rtc/core/rtc_documento.h"
#include "dfe/rtc/core/rtc_item.h"
#include "dfe/rtc/core/rtc_totais.h"
#include "dfe/xml/core/xml_reader.h"

namespace dfe {

// Fills the tax-reform groups from the elements the writer produces (and other issuers
// produce in the same layout). Every tag of a group is read whatever the model; a missing
// leaf reads as empty, 0 or the zero date, a missing sub-group leaves its object as it was.
// Unknown enumeration codes raise EFxException; an assessment period that is not YYYY-MM
// raises too (except in gTransfCred, which skips an empty one).
class TDFeRTCXmlReader : public TFxXmlReader {
public:
    void Ler_IBSCBS(const TFxXmlNode* no, TIBSCBS& g) const;
    void Ler_IBSCBSTot(const TFxXmlNode* no, TIBSCBSTot& g) const;
    void Ler_ISel(const TFxXmlNode* no, TgIS& g) const;
    void Ler_ISTot(const TFxXmlNode* no, TISTot& g) const;
    void Ler_gCompraGov(const TFxXmlNode* no, TgCompraGov& g) const;
    void Ler_gCompraGovReduzido(const TFxXmlNode* no, TgCompraGovReduzido& g) const;
    void Ler_gPagAntecipadoIde(const TFxXmlNode* no, TgPagAntecipado& g) const;
    void Ler_pgtoVinc(const TFxXmlNode* no, TpgtoVinc& g) const;
    void Ler_DFeReferenciadoLista(const TFxXmlNode* no, TDFeReferenciadoCollection& lista) const;
    void Ler_gPagAntecipadoProd(const TFxXmlNode* no, TgPagAntecipadoProd& g) const;
    void Ler_DFeReferenciado(const TFxXmlNode* no, TDFeReferenciado& g) const;
    void Ler_gIBSCBSSemProcJur(const TFxXmlNode* no, TgIBSCBSSemProcJud& g) const;

protected:
    void Ler_gIBSCBS(const TFxXmlNode* no, TgIBSCBS& g) const;
    void Ler_gRedBC(const TFxXmlNode* no, TgRedBC& g) const;
    void Ler_gTribSN(const TFxXmlNode* no, TTribSN& g) const;
    void Ler_gIBSUF(const TFxXmlNode* no, TgIBSUFValores& g) const;
    void Ler_gIBSMun(const TFxXmlNode* no, TgIBSMunValores& g) const;
    void Ler_gCBS(const TFxXmlNode* no, TgCBSValores& g) const;
    void Ler_gDif(const TFxXmlNode* no, TgDif& g) const;
    void Ler_gDevTrib(const TFxXmlNode* no, TgDevTrib& g) const;
    void Ler_gRed(const TFxXmlNode* no, TgRed& g) const;
    void Ler_gALCZFMCBS(const TFxXmlNode* no, TgALCZFMCBS& g) const;
    void Ler_gTribRegular(const TFxXmlNode* no, TgTribRegular& g) const;
    void Ler_gTribCompraGov(const TFxXmlNode* no, TgTribCompraGov& g) const;
    void Ler_gEstornoCred(const TFxXmlNode* no, TgEstornoCred& g) const;
    void Ler_gCredPresOper(const TFxXmlNode* no, TgCredPresOper& g) const;
    void Ler_gIBSCBSCredPres(const TFxXmlNode* no, TgIBSCBSCredPres& g) const;
    void Ler_gCredPresIBSZFM(const TFxXmlNode* no, TCredPresIBSZFM& g) const;
    void Ler_gTransfCred(const TFxXmlNode* no, TgTransfCred& g) const;
    void Ler_gAjusteCompet(const TFxXmlNode* no, TgAjusteCompet& g) const;
    void Ler_gIBSCBSMono(const TFxXmlNode* no, TgIBSCBSMono& g) const;
    void Ler_gIBSMonoAdRem(const TFxXmlNode* no, TgIBSMonoAdRem& g) const;
    void Ler_gIBSMonoAdValorem(const TFxXmlNode* no, TgIBSMonoAdValorem& g) const;
    void Ler_gCBSMonoAdRem(const TFxXmlNode* no, TgCBSMonoAdRem& g) const;
    void Ler_gCBSMonoAdValorem(const TFxXmlNode* no, TgCBSMonoAdValorem& g) const;
    void Ler_pgto(const TFxXmlNode* no, TpgtoCollection& lista) const;

    const TFxXmlNode* Filho(const TFxXmlNode* no, const QString& nome) const;
    QString Texto(const TFxXmlNode* no, const QString& tag) const;
    Currency Valor(const TFxXmlNode* no, const QString& tag, TFxTipoCampo tipo) const;
    int Inteiro(const TFxXmlNode* no, const QString& tag) const;
    // "YYYY-MM" read as the first day of that month; raises when it is not a period.
    TDateTime Periodo(const QString& texto) const;
};

}  // namespace dfe
