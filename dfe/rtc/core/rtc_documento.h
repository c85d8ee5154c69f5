#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/fx_object_list.h"
#include "dfe/rtc/core/rtc_grupo.h"

// Document-level tax-reform groups (government purchases, advance payments, linked payments)
// and the lists of referenced documents they hold. Writing a list property through its
// setter copies the given list's items, as Assign does; a null list, or the group's own
// list, leaves it unchanged.

namespace dfe {

struct TDFErefCollectionItem : TRtcGrupo<TDFErefCollectionItem> {
    QString refDFeChave;
    bool operator==(const TDFErefCollectionItem&) const = default;
};
class TDFErefCollection : public TFxObjectList<TDFErefCollectionItem> {};

struct TrefDFeAntCollectionItem : TRtcGrupo<TrefDFeAntCollectionItem> {
    QString refDFeAnt;
    bool operator==(const TrefDFeAntCollectionItem&) const = default;
};
class TrefDFeAntCollection : public TFxObjectList<TrefDFeAntCollectionItem> {};

struct TrefDFePagAntCollectionItem : TRtcGrupo<TrefDFePagAntCollectionItem> {
    QString refDFEChave;
    bool operator==(const TrefDFePagAntCollectionItem&) const = default;
};
class TrefDFePagAntCollection : public TFxObjectList<TrefDFePagAntCollectionItem> {};

struct TgRefNFeCollectionItem : TRtcGrupo<TgRefNFeCollectionItem> {
    QString refNFe;
    bool operator==(const TgRefNFeCollectionItem&) const = default;
};
class TgRefNFeCollection : public TFxObjectList<TgRefNFeCollectionItem> {};

struct TDFeReferenciadoCollectionItem : TRtcGrupo<TDFeReferenciadoCollectionItem> {
    QString chaveAcesso;  // 44 characters
    int nItem = 0;
    TindRefPerda indRefPerda = TindRefPerda::irpNenhum;
    bool operator==(const TDFeReferenciadoCollectionItem&) const = default;
};
class TDFeReferenciadoCollection : public TFxObjectList<TDFeReferenciadoCollectionItem> {};

struct TpgtoCollectionItem : TRtcGrupo<TpgtoCollectionItem> {
    QString tpMeioPgto;   // means of payment, 2 characters
    QString CNPJReceb;    // receiver's tax number
    QString CNPJBasePSP;  // base number of the payment institution, 8 characters
    int nPag = 0;
    QString idTransacao;
    bool operator==(const TpgtoCollectionItem&) const = default;
};
class TpgtoCollection : public TFxObjectList<TpgtoCollectionItem> {};

// gCompraGov: government purchase
struct TgCompraGov : TRtcGrupo<TgCompraGov> {
    TtpEnteGov tpEnteGov = TtpEnteGov::tcgNenhum;  // kind of government entity
    Currency pRedutor;                             // rate reduction of government purchases
    TtpOperGov tpOperGov = TtpOperGov::togNenhum;
    TDFErefCollection refDFeAnt;  // access keys of earlier documents
    void SetrefDFeAnt(const TDFErefCollection* lista) {
        if (lista)
            refDFeAnt.Assign(*lista);
    }
    bool operator==(const TgCompraGov&) const = default;
};

// gCompraGov of the transport document
struct TgCompraGovReduzido : TRtcGrupo<TgCompraGovReduzido> {
    TtpEnteGov tpEnteGov = TtpEnteGov::tcgNenhum;
    Currency pRedutor;
    TtpOperGov tpOperGov = TtpOperGov::togNenhum;
    TrefDFeAntCollection refDFe;
    void SetrefDFe(const TrefDFeAntCollection* lista) {
        if (lista)
            refDFe.Assign(*lista);
    }
    bool operator==(const TgCompraGovReduzido&) const = default;
};

// gPagAntecipado: the documents whose payment was made in advance
struct TgPagAntecipado : TRtcGrupo<TgPagAntecipado> {
    TrefDFePagAntCollection refNFe;
    bool operator==(const TgPagAntecipado&) const = default;
};

// Advance payments of an NF-e item.
struct TgPagAntecipadoNFe : TRtcGrupo<TgPagAntecipadoNFe> {
    TgRefNFeCollection gRefNFe;
    void SetgRefNFe(const TgRefNFeCollection* lista) {
        if (lista)
            gRefNFe.Assign(*lista);
    }
    bool operator==(const TgPagAntecipadoNFe&) const = default;
};

// gPagAntecipado of an item
struct TgPagAntecipadoProd : TRtcGrupo<TgPagAntecipadoProd> {
    QString chDFePagAnt;  // access key, 44 characters
    int nItemPagAnt = 0;  // item of that document
    bool operator==(const TgPagAntecipadoProd&) const = default;
};

// DFeReferenciado
struct TDFeReferenciado : TRtcGrupo<TDFeReferenciado> {
    QString chaveAcesso;  // 44 characters
    int nItem = 0;
    bool operator==(const TDFeReferenciado&) const = default;
};

// Payments linked to the document.
struct TpgtoVinc : TRtcGrupo<TpgtoVinc> {
    TpgtoCollection pgto;
    void Setpgto(const TpgtoCollection* lista) {
        if (lista)
            pgto.Assign(*lista);
    }
    bool operator==(const TpgtoVinc&) const = default;
};

}  // namespace dfe
