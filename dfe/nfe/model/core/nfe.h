/*
 * Holds one fiscal document as nested value groups, with TNFe as the root that owns them. Callers
 * fill the groups and no value flows from one to another: after a change in an item or in a field
 * of the access key, the totals and the ID stay as they were until someone stores new ones. The
 * groups use defaulted comparisons, which cover the base and each member, so a newly declared
 * field is compared without further work. A new int, double or enum field needs an initializer,
 * since a default-created group would otherwise hold an indeterminate value there.
 */
#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/model/core/nfe_item.h"
#include "dfe/nfe/model/core/nfe_lista.h"
#include "dfe/rtc/core/rtc_classes.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/xml/core/signature.h"

// The NF-e / NFC-e in memory, group by group as layout 4.00 arranges it (with the IBS/CBS
// groups and the branches the older layouts still need). Passive: it checks and computes
// nothing. Every group and list exists from the document's creation; entries are made by the
// lists' New or Add; Assign (or copying) is a deep copy.

namespace dfe::nfe {

struct TinfNFe : TGrupoNFe<TinfNFe> {
    // Three letters and 44 digits make 47 characters, so code that needs the bare key has to drop
    // the first three.
    QString ID;         // "NFe" and the access key; written back by the writer
    // Kept as a number: 3.10 is stored as 3.1, and the second decimal has to come from the
    // formatting.
    double Versao = 0;  // layout version 2.00, 3.00, 3.10 or 4.00
    bool operator==(const TinfNFe&) const = default;
};

// Paper note of model 1/1A.
struct TRefNF : TGrupoNFe<TRefNF> {
    int cUF = 0;
    QString AAMM, CNPJ;
    // An int cannot keep a leading zero: model 01 is held as 1, and the zero must be put back when
    // text is made from it.
    int modelo = 0, serie = 0, nNF = 0;
    bool operator==(const TRefNF&) const = default;
};
// Fiscal-printer coupon.
struct TRefECF : TGrupoNFe<TRefECF> {
    TECFModRef modelo = TECFModRef::ECFModRefVazio;
    QString nECF, nCOO;
    bool operator==(const TRefECF&) const = default;
};
// Rural producer's note.
struct TRefNFP : TGrupoNFe<TRefNFP> {
    int cUF = 0;
    // Here modelo is text, unlike the int in TRefNF, so "04" keeps its zero and an unset model is
    // an empty string rather than 0.
    QString AAMM, CNPJCPF, IE, modelo;
    int serie = 0, nNF = 0;
    bool operator==(const TRefNFP&) const = default;
};
struct TNFrefCollectionItem : TGrupoNFe<TNFrefCollectionItem> {
    // The possible forms of reference stand side by side, and the type does not limit an entry to
    // one of them. Whoever fills the entry picks the form and leaves the others at their initial
    // values.
    QString refNFe, refNFeSig, refCTe;
    TRefNF RefNF;
    TRefECF RefECF;
    TRefNFP RefNFP;
    bool operator==(const TNFrefCollectionItem&) const = default;
};
using TNFrefCollection = TListaNFe<TNFrefCollectionItem>;

// Identification (ide).
struct TIde : TGrupoNFe<TIde> {
    int cUF = 0;
    int cNF = 0;  // numeric code of the key; written back by the writer
    QString natOp;
    // Independent of the indPag in each payment, which starts at ipNenhum; setting one does not
    // change the other.
    TIndicadorPagamento indPag = TIndicadorPagamento::ipVista;
    int modelo = 0, serie = 0, nNF = 0;
    // Here too 0 means not informed. dSaiEnt and hSaiEnt are separate values, so clearing one
    // leaves the other set.
    TDateTime dEmi = 0, dSaiEnt = 0, hSaiEnt = 0;
    // A fresh document starts as an incoming operation; an outgoing note has to set this
    // explicitly.
    TTipoNFe tpNF = TTipoNFe::tnEntrada;
    TDestinoOperacao idDest = TDestinoOperacao::doInterna;
    int cMunFG = 0;
    TNFrefCollection NFref;
    TFxTipoImpressao tpImp = TFxTipoImpressao::tiSemGeracao;
    TFxTipoEmissao tpEmis = TFxTipoEmissao::teNormal;
    int cDV = 0;  // check digit of the key; written back by the writer
    // Production is the starting value, so a document meant for testing must change it before it
    // is used.
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    TFinalidadeNFe finNFe = TFinalidadeNFe::fnNormal;
    TConsumidorFinal indFinal = TConsumidorFinal::cfNao;
    TPresencaComprador indPres = TPresencaComprador::pcNao;
    TindIntermed indIntermed = TindIntermed::iiSemOperacao;
    TFxProcessoEmissao procEmi = TFxProcessoEmissao::peAplicativoContribuinte;
    QString verProc;
    TDateTime dhCont = 0;
    QString xJust;
    int cMunFGIBS = 0;
    // Debit and credit types start at a "none" value, so an untouched field can be told from a
    // chosen one; tpNF and finNFe start at real choices and give no such sign.
    TtpNFDebito tpNFDebito = TtpNFDebito::tdNenhum;
    TtpNFCredito tpNFCredito = TtpNFCredito::tcNenhum;
    TgCompraGov gCompraGov;
    TgPagAntecipado gPagAntecipado;
    TDateTime dPrevEntrega = 0;
    QString cIndOp;
    bool operator==(const TIde&) const = default;
};

// The issuer's and the recipient's address: the country is Brazil until told otherwise.
#define NFE_CAMPOS_ENDERECO                   \
    QString xLgr, nro, xCpl, xBairro;         \
    int cMun = 0;                             \
    QString xMun, UF;                         \
    int CEP = 0;                              \
    int cPais = 1058;                         \
    QString xPais = QStringLiteral("BRASIL"); \
    QString fone;

// The macro places the fields directly in the struct, so both addresses have the same members and
// yet stay distinct types. cPais and xPais are preset together but not linked: for a foreign
// address both must be replaced, or 1058 would remain beside another country's name.
struct TenderEmit : TGrupoNFe<TenderEmit> {
    NFE_CAMPOS_ENDERECO
    bool operator==(const TenderEmit&) const = default;
};
struct TEnderDest : TGrupoNFe<TEnderDest> {
    NFE_CAMPOS_ENDERECO
    bool operator==(const TEnderDest&) const = default;
};

struct TgIdentificacaoAdicional : TGrupoNFe<TgIdentificacaoAdicional> {
    QString CPFAdicional, CNPJAdicional;
    bool operator==(const TgIdentificacaoAdicional&) const = default;
};
struct TgContranotaPR : TGrupoNFe<TgContranotaPR> {
    TcIndOpCN cIndOpCN = TcIndOpCN::iocnNenhum;
    bool operator==(const TgContranotaPR&) const = default;
};

// Issuer (emit).
struct TEmit : TGrupoNFe<TEmit> {
    // One string serves both registrations, with no flag beside it: 14 characters make a CNPJ and
    // 11 a CPF, so the length has to tell them apart.
    QString CNPJCPF, xNome, xFant;
    TenderEmit EnderEmit;
    QString IE, IEST, IM, CNAE;
    // The preset is a real regime, so an issuer under another one must set it; the value alone
    // does not show whether anyone chose it.
    TCRT CRT = TCRT::crtRegimeNormal;
    QString ISUFEmit;
    TtpRegimeIBSCBS tpRegimeIBSCBS = TtpRegimeIBSCBS::trNenhum;
    TgIdentificacaoAdicional gIdentificacaoAdicional;
    TgContranotaPR gContranotaPR;
    bool operator==(const TEmit&) const = default;
};

// Tax office issuing a stand-alone note (avulsa).
struct TAvulsa : TGrupoNFe<TAvulsa> {
    QString CNPJ, xOrgao, matr, xAgente, fone, UF, nDAR;
    TDateTime dEmi = 0;
    Currency vDAR;
    QString repEmi;
    TDateTime dPag = 0;
    bool operator==(const TAvulsa&) const = default;
};

// Recipient (dest).
struct TDest : TGrupoNFe<TDest> {
    // CNPJCPF and idEstrangeiro are independent strings: setting one does not clear the other, so
    // switching a recipient from one to the other takes two assignments.
    QString CNPJCPF, idEstrangeiro, xNome;
    TEnderDest EnderDest;
    TindIEDest indIEDest = TindIEDest::inContribuinte;
    QString IE, ISUF, IM, Email, cCIBObra;
    TgIdentificacaoAdicional gIdentificacaoAdicional;
    bool operator==(const TDest&) const = default;
};

// Pick-up and delivery places; unlike the addresses above, no country is preset.
#define NFE_CAMPOS_LOCAL                              \
    QString CNPJCPF, xNome, xLgr, nro, xCpl, xBairro; \
    int cMun = 0;                                     \
    QString xMun, UF;                                 \
    int CEP = 0;                                      \
    int cPais = 0;                                    \
    QString xPais, fone, Email, IE;

// With cPais at 0 and xPais empty, an untouched place holds no preset content. The issuer's and
// recipient's addresses differ: their country is filled from the start, so it cannot serve as a
// test for an informed address.
struct TRetirada : TGrupoNFe<TRetirada> {
    NFE_CAMPOS_LOCAL
    bool operator==(const TRetirada&) const = default;
};
struct TEntrega : TGrupoNFe<TEntrega> {
    NFE_CAMPOS_LOCAL
    bool operator==(const TEntrega&) const = default;
};

struct TautXMLCollectionItem : TGrupoNFe<TautXMLCollectionItem> {
    QString CNPJCPF;
    bool operator==(const TautXMLCollectionItem&) const = default;
};
using TautXMLCollection = TListaNFe<TautXMLCollectionItem>;

struct TICMSTot : TGrupoNFe<TICMSTot> {
    // vNF is stored like the other sums, not derived from them: with vProd 100.00, vFrete 10.00
    // and vDesc 5.00, and the rest at zero, the caller has to store 105.00.
    Currency vBC, vICMS, vICMSDeson, vFCPUFDest, vICMSUFDest, vICMSUFRemet, vFCP, vBCST, vST,
        vFCPST, vFCPSTRet, vProd, vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vPIS, vCOFINS, vOutro,
        vNF, vTotTrib, vICMSMono, vICMSMonoReten, vICMSMonoRet, qBCMono, qBCMonoReten, qBCMonoRet;
    bool operator==(const TICMSTot&) const = default;
};

struct TISSQNtot : TGrupoNFe<TISSQNtot> {
    Currency vServ, vBC, vISS, vPIS, vCOFINS;
    TDateTime dCompet = 0;
    Currency vDeducao, vOutro, vDescIncond, vDescCond, vISSRet;
    // A real regime is preset, so this field cannot show whether the group was informed; the
    // amounts have to tell.
    TRegTribISSQN cRegTrib = TRegTribISSQN::RTISSMicroempresaMunicipal;
    bool operator==(const TISSQNtot&) const = default;
};

struct TretTrib : TGrupoNFe<TretTrib> {
    Currency vRetPIS, vRetCOFINS, vRetCSLL, vBCIRRF, vIRRF, vBCRetPrev, vRetPrev;
    bool operator==(const TretTrib&) const = default;
};

// Totals (total); whoever fills the document sets them, nothing adds the items up.
struct TTotal : TGrupoNFe<TTotal> {
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
    TISTot ISTot;
    TIBSCBSTot IBSCBSTot;
    // Double, unlike the Currency sums in ICMSTot, and compared exactly by ==: a value reached as
    // 0.1 + 0.2 differs from 0.3, so two documents that print alike can still be unequal.
    double vNFTot = 0;
    double vProdLiqTot = 0;
    bool operator==(const TTotal&) const = default;
};

struct TTransporta : TGrupoNFe<TTransporta> {
    QString CNPJCPF, xNome, IE, xEnder, xMun, UF;
    bool operator==(const TTransporta&) const = default;
};
struct TretTransp : TGrupoNFe<TretTransp> {
    Currency vServ, vBCRet, pICMSRet, vICMSRet;
    QString CFOP;
    int cMunFG = 0;
    bool operator==(const TretTransp&) const = default;
};
struct TveicTransp : TGrupoNFe<TveicTransp> {
    QString placa, UF, RNTC;
    bool operator==(const TveicTransp&) const = default;
};
struct TReboqueCollectionItem : TGrupoNFe<TReboqueCollectionItem> {
    // The fields match those of TveicTransp, but the separate type keeps a trailer from being
    // assigned to the towing vehicle, or the reverse, by mistake.
    QString placa, UF, RNTC;
    bool operator==(const TReboqueCollectionItem&) const = default;
};
using TReboqueCollection = TListaNFe<TReboqueCollectionItem>;
struct TLacresCollectionItem : TGrupoNFe<TLacresCollectionItem> {
    QString nLacre;
    bool operator==(const TLacresCollectionItem&) const = default;
};
using TLacresCollection = TListaNFe<TLacresCollectionItem>;
struct TVolCollectionItem : TGrupoNFe<TVolCollectionItem> {
    int qVol = 0;
    QString esp, marca, nVol;
    Currency pesoL, pesoB;  // kilograms
    // The seals belong to their volume by value, so they are copied, compared and destroyed
    // together with it.
    TLacresCollection Lacres;
    bool operator==(const TVolCollectionItem&) const = default;
};
using TVolCollection = TListaNFe<TVolCollectionItem>;

// Transport (transp).
struct TTransp : TGrupoNFe<TTransp> {
    // Freight on the issuer's account is the starting value; a sale without transport has to
    // choose another modality.
    TModalidadeFrete modFrete = TModalidadeFrete::mfContaEmitente;
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TReboqueCollection Reboque;
    QString vagao, balsa;
    bool operator==(const TTransp&) const = default;
};

struct TFat : TGrupoNFe<TFat> {
    QString nFat;
    // The three amounts are not linked: vOrig 100.00 less vDesc 10.00 gives a vLiq of 90.00 that
    // the caller must store. Nor is vLiq compared with the instalments in Dup, so three of 30.00
    // match it only if the caller sees to it.
    Currency vOrig, vDesc, vLiq;
    bool operator==(const TFat&) const = default;
};
struct TDupCollectionItem : TGrupoNFe<TDupCollectionItem> {
    QString nDup;
    TDateTime dVenc = 0;
    Currency vDup;
    bool operator==(const TDupCollectionItem&) const = default;
};
using TDupCollection = TListaNFe<TDupCollectionItem>;
// Billing (cobr).
struct TCobr : TGrupoNFe<TCobr> {
    TFat Fat;
    TDupCollection Dup;
    bool operator==(const TCobr&) const = default;
};

// One payment (detPag); no payment indicator and no card brand until set.
struct TpagCollectionItem : TGrupoNFe<TpagCollectionItem> {
    // Cash is a real means of payment, so an entry that was just created already reads as a cash
    // payment until this is changed.
    TTipoPagamento tPag = TTipoPagamento::fpDinheiro;
    QString xPag;
    Currency vPag;
    TtpIntegra tpIntegra = TtpIntegra::tiNaoInformado;  // no card group
    QString CNPJ;
    TBandeiraCartao tBand = TBandeiraCartao::bcNenhum;
    QString cAut;
    TIndicadorPagamento indPag = TIndicadorPagamento::ipNenhum;
    TDateTime dPag = 0;
    QString CNPJPag, UFPag, CNPJReceb, idTermPag;
    bool operator==(const TpagCollectionItem&) const = default;
};
// The payments and the change given; Assign copies the change as well.
class TpagCollection : public TListaNFe<TpagCollectionItem> {
public:
    // Change belongs to the payments as a whole, so it sits on the list and not on an entry. Code
    // that handles this object as a plain TListaNFe does not reach it: the Assign below hides the
    // one of the list, and a call through a reference to the base leaves vTroco as it was.
    Currency vTroco;
    void Assign(const TpagCollection& source) {
        vTroco = source.vTroco;
        // The base has to be named here; a bare Assign(source) would pick this same method and
        // recurse without end.
        TListaNFe<TpagCollectionItem>::Assign(source);
    }
    // Covers the base list and vTroco, so equal payments with different change make the
    // collections unequal.
    bool operator==(const TpagCollection&) const = default;
};

struct TinfIntermed : TGrupoNFe<TinfIntermed> {
    QString CNPJ;          // the intermediary's CNPJ
    QString idCadIntTran;  // the seller's identification at the intermediary
    bool operator==(const TinfIntermed&) const = default;
};

struct TobsContCollectionItem : TGrupoNFe<TobsContCollectionItem> {
    // Same shape as the entries of obsFisco, but a distinct type, so an entry of one list cannot
    // be added to the other by accident.
    QString xCampo, xTexto;
    bool operator==(const TobsContCollectionItem&) const = default;
};
using TobsContCollection = TListaNFe<TobsContCollectionItem>;
struct TobsFiscoCollectionItem : TGrupoNFe<TobsFiscoCollectionItem> {
    QString xCampo, xTexto;
    bool operator==(const TobsFiscoCollectionItem&) const = default;
};
using TobsFiscoCollection = TListaNFe<TobsFiscoCollectionItem>;
struct TprocRefCollectionItem : TGrupoNFe<TprocRefCollectionItem> {
    QString nProc;
    TIndicadorProcesso indProc = TIndicadorProcesso::ipSEFAZ;
    TtpAto tpAto = TtpAto::taNenhum;
    bool operator==(const TprocRefCollectionItem&) const = default;
};
using TprocRefCollection = TListaNFe<TprocRefCollectionItem>;

// Additional information (infAdic).
struct TInfAdic : TGrupoNFe<TInfAdic> {
    QString infAdFisco, infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
    bool operator==(const TInfAdic&) const = default;
};

struct TExporta : TGrupoNFe<TExporta> {
    // The two sets of fields are not converted into each other. The caller fills the set that fits
    // infNFe.Versao; a document moved to a newer layout needs the second set filled anew.
    QString UFembarq, xLocEmbarq;                    // layouts before 3.10
    QString UFSaidaPais, xLocExporta, xLocDespacho;  // from 3.10
    bool operator==(const TExporta&) const = default;
};
struct TCompra : TGrupoNFe<TCompra> {
    QString xNEmp, xPed, xCont;
    bool operator==(const TCompra&) const = default;
};

struct TForDiaCollectionItem : TGrupoNFe<TForDiaCollectionItem> {
    // 0 means that no day was set. The type itself checks neither the range of days nor whether
    // two entries name the same day.
    int dia = 0;
    Currency qtde;
    bool operator==(const TForDiaCollectionItem&) const = default;
};
using TForDiaCollection = TListaNFe<TForDiaCollectionItem>;
struct TDeducCollectionItem : TGrupoNFe<TDeducCollectionItem> {
    QString xDed;
    Currency vDed;
    bool operator==(const TDeducCollectionItem&) const = default;
};
using TDeducCollection = TListaNFe<TDeducCollectionItem>;
// Sugar-cane supply (cana).
struct Tcana : TGrupoNFe<Tcana> {
    QString safra, ref;
    TForDiaCollection fordia;
    double qTotMes = 0, qTotAnt = 0, qTotGer = 0;
    TDeducCollection deduc;
    // vLiqFor is stored, not computed: vFor 1000.00 with vTotDed 150.00 calls for 850.00. vTotDed
    // in turn does not follow the entries of deduc.
    Currency vFor, vTotDed, vLiqFor;
    bool operator==(const Tcana&) const = default;
};

// NFC-e supplement: the QR-code text and the consultation address.
struct TinfNFeSupl : TGrupoNFe<TinfNFeSupl> {
    QString qrCode, urlChave;
    bool operator==(const TinfNFeSupl&) const = default;
};

// Technical contact of the issuing software; idCSRT and hashCSRT hold what a read document
// carries.
struct TinfRespTec : TGrupoNFe<TinfRespTec> {
    QString CNPJ, xContato, email, fone;
    // As a number it loses leading zeros, so 01 is held as 1 and any padding has to be added on
    // output.
    int idCSRT = 0;
    QString hashCSRT;
    bool operator==(const TinfRespTec&) const = default;
};

struct TdefensivoCollectionItem : TGrupoNFe<TdefensivoCollectionItem> {
    QString nReceituario, CPFRespTec;
    bool operator==(const TdefensivoCollectionItem&) const = default;
};
using TdefensivoCollection = TListaNFe<TdefensivoCollectionItem>;
struct TguiaTransito : TGrupoNFe<TguiaTransito> {
    QString UFGuia;
    TtpGuia tpGuia = TtpGuia::tpgNenhum;
    QString serieGuia, nGuia;
    bool operator==(const TguiaTransito&) const = default;
};
// Agricultural group.
struct Tagropecuario : TGrupoNFe<Tagropecuario> {
    TdefensivoCollection defensivo;
    TguiaTransito guiaTransito;
    bool operator==(const Tagropecuario&) const = default;
};

struct TinfPAA : TGrupoNFe<TinfPAA> {
    // This SignatureValue is separate from the one in the document's signature group. The strings
    // are held as given, and nothing here decodes or verifies them.
    QString CNPJPAA, SignatureValue, Modulus, Exponent;
    bool operator==(const TinfPAA&) const = default;
};

// The document.
class TNFe {
public:
    TNFe() = default;
    // Because the copy operations are declared, the compiler adds no move operations: std::move on
    // a document still copies its groups and lists.
    TNFe(const TNFe&) = default;
    TNFe& operator=(const TNFe&) = default;

    // Makes this document a deep copy of the source, which stays unchanged.
    void Assign(const TNFe& source) {
        // Skips copying the whole document onto itself when source and target are the same object.
        if (&source != this)
            *this = source;
    }
    // Field by field, the signature and the protocol included.
    bool operator==(const TNFe& other) const;

    TinfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TautXMLCollection autXML;
    TDetCollection Det;
    TTotal Total;
    TCobr Cobr;
    TpagCollection pag;
    TTransp Transp;
    TinfIntermed infIntermed;
    TpgtoVinc pgtoVinc;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    Tcana cana;
    TinfNFeSupl infNFeSupl;
    TSignature signature;
    // TProcDFe is built here from four strings; passing empty ones lets a TNFe be created without
    // arguments.
    TProcDFe procNFe{QString(), QString(), QString(), QString()};
    TinfRespTec infRespTec;
    Tagropecuario agropecuario;
    TinfPAA infPAA;
};

}  // namespace dfe::nfe
