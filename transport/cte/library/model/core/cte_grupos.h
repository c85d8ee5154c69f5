#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/rtc_documento.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/cte/library/model/core/cte_grupo.h"
#include "transport/shared/documento/core/documento_transporte_logradouro.h"

// The groups of the CT-e at the document's root: identification, complement, parties, service
// value, authorised downloaders, technical responsible, QR code and the complemented and
// annulled documents.

namespace transport::cte {

using dfe::TFxProcessoEmissao;
using dfe::TFxTipoAmbiente;
using dfe::TFxTipoEmissao;
using dfe::TFxTipoImpressao;
using dfe::TIndicador;
using dfe::TindIEDest;
using dfe::TtpPagAnt;
using dfe::TtpRegimeIBSCBS;

// Identification of the document element (infCte).
struct TInfCTe {
    QString Id;  // "CTe" followed by the 44-digit access key
    double versao = 0;
};

// Address of a party.
struct TEndereco : documento::TLogradouroTransporte {
    int cPais = 0;
    QString xPais;
};

// Address of the issuer, and the origin and destination of a GTV-e.
struct TEnderEmit : documento::TLogradouroTransporte {
    QString fone;
};

// The taker chosen among sender, dispatcher, receiver and recipient.
struct TToma03 {
    TTomador Toma = TTomador::tmRemetente;
};

// A taker that is none of the four parties.
class TToma4 {
public:
    TTomador toma = TTomador::tmRemetente;
    QString CNPJCPF, IE, xNome, xFant, fone;
    DFE_GRUPO(TEndereco, enderToma)
    QString email;
};

struct TinfPercursoCollectionItem {
    QString UFPer;
};
using TinfPercursoCollection = TListaCTe<TinfPercursoCollectionItem>;

// The CT-e to which a fine or interest refers.
struct TgMultaJuros {
    QString chCTeRef;
    void Assign(const TgMultaJuros& source) { chCTeRef = source.chCTeRef; }
};

// Identification (ide).
class TIde {
public:
    int cUF = 0;
    int cCT = 0;
    int CFOP = 0;
    QString natOp;
    TFormaPagamento forPag = TFormaPagamento::fpPago;
    int modelo = 0;
    int serie = 0;
    int nCT = 0;
    TDateTime dhEmi = 0;
    TFxTipoImpressao tpImp = TFxTipoImpressao::tiSemGeracao;
    TFxTipoEmissao tpEmis = TFxTipoEmissao::teNormal;
    int cDV = 0;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    TTipoCTe tpCTe = TTipoCTe::tcNormal;
    TFxProcessoEmissao procEmi = TFxProcessoEmissao::peAplicativoContribuinte;
    QString verProc;
    TIndicador indGlobalizado = TIndicador::tiNao;
    QString refCTe;
    int cMunEnv = 0;
    QString xMunEnv, UFEnv;
    TModal modal = TModal::mdRodoviario;
    TTipoServico tpServ = TTipoServico::tsNormal;
    int cMunIni = 0;
    QString xMunIni, UFIni;
    int cMunFim = 0;
    QString xMunFim, UFFim;
    TRetira retira = TRetira::rtSim;
    QString xDetRetira;
    TindIEDest indIEToma = TindIEDest::inContribuinte;
    TDateTime dhSaidaOrig = 0;
    TDateTime dhChegadaDest = 0;
    DFE_GRUPO(TToma03, toma03)
    DFE_GRUPO(TToma4, toma4)
    DFE_GRUPO(TinfPercursoCollection, infPercurso)
    TDateTime dhCont = 0;
    QString xJust;
    DFE_GRUPO(dfe::TgCompraGovReduzido, gCompraGov)
    TtpPagAnt tpPagAnt = TtpPagAnt::tpaNenhum;
    DFE_GRUPO(dfe::TgPagAntecipado, gPagAntecipado)
    DFE_GRUPO(TgMultaJuros, gMultaJuros)
};

struct TPassCollectionItem {
    QString xPass;
};
using TPassCollection = TListaCTe<TPassCollectionItem>;

// Flow of the cargo.
class TFluxo {
public:
    QString xOrig;
    DFE_GRUPO(TPassCollection, pass)
    QString xDest;
    QString xRota;
};

struct TSemData {
    TTipoDataPeriodo tpPer = TTipoDataPeriodo::tdSemData;
};
struct TComData {
    TTipoDataPeriodo tpPer = TTipoDataPeriodo::tdSemData;
    TDateTime dProg = 0;
};
struct TNoPeriodo {
    TTipoDataPeriodo tpPer = TTipoDataPeriodo::tdSemData;
    TDateTime dIni = 0;
    TDateTime dFim = 0;
};
struct TSemHora {
    TTipoHorarioIntervalo tpHor = TTipoHorarioIntervalo::thSemHorario;
};
struct TComHora {
    TTipoHorarioIntervalo tpHor = TTipoHorarioIntervalo::thSemHorario;
    TDateTime hProg = 0;
};
struct TNoInter {
    TTipoHorarioIntervalo tpHor = TTipoHorarioIntervalo::thSemHorario;
    TDateTime hIni = 0;
    TDateTime hFim = 0;
};

// Delivery schedule: TipoData picks one of semData, comData and noPeriodo, TipoHora one of
// semHora, comHora and noInter.
class TEntrega {
public:
    TTipoDataPeriodo TipoData = TTipoDataPeriodo::tdSemData;
    TTipoHorarioIntervalo TipoHora = TTipoHorarioIntervalo::thSemHorario;
    DFE_GRUPO(TSemData, semData)
    DFE_GRUPO(TComData, comData)
    DFE_GRUPO(TNoPeriodo, noPeriodo)
    DFE_GRUPO(TSemHora, semHora)
    DFE_GRUPO(TComHora, comHora)
    DFE_GRUPO(TNoInter, noInter)
};

// Free observations (ObsCont for the taxpayer, ObsFisco for the tax authority).
struct TObsContCollectionItem {
    QString xCampo, xTexto;
};
using TObsContCollection = TListaCTe<TObsContCollectionItem>;

// Complementary data (compl).
class TCompl {
public:
    QString xCaracAd, xCaracSer, xEmi;
    DFE_GRUPO(TFluxo, fluxo)
    DFE_GRUPO(TEntrega, Entrega)
    QString origCalc, destCalc, xObs;
    DFE_GRUPO(TObsContCollection, ObsCont)
    DFE_GRUPO(TObsContCollection, ObsFisco)
};

// Issuer (emit).
class TEmit {
public:
    QString CNPJ, IE, IEST, xNome, xFant;
    DFE_GRUPO(TEnderEmit, enderEmit)
    TCRT CRT = TCRT::crtNenhum;
    QString ISUFEmit;
    TtpRegimeIBSCBS tpRegimeIBSCBS = TtpRegimeIBSCBS::trNenhum;
};

// Taker as a party of its own (CT-e OS and simplified CT-e).
class TToma {
public:
    QString CNPJCPF, IE, xNome, xFant, fone;
    DFE_GRUPO(TEndereco, enderToma)
    QString email;
    TTomador Toma = TTomador::tmRemetente;
    TindIEDest indIEToma = TindIEDest::inContribuinte;
    QString ISUF;
};

// A place of pick-up or of delivery.
struct TLocColeta {
    QString CNPJCPF, xNome, xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
};
struct TLocEnt {
    QString CNPJCPF, xNome, xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF;
};

// Sender (rem).
class TRem {
public:
    QString CNPJCPF, IE, xNome, xFant, fone;
    DFE_GRUPO(TEndereco, enderReme)
    QString email;
    DFE_GRUPO(TLocColeta, locColeta)
};

// Dispatcher (exped).
class TExped {
public:
    QString CNPJCPF, IE, xNome, fone;
    DFE_GRUPO(TEndereco, enderExped)
    QString email;
};

// Receiver (receb).
class TReceb {
public:
    QString CNPJCPF, IE, xNome, fone;
    DFE_GRUPO(TEndereco, enderReceb)
    QString email;
};

// Recipient (dest).
class TDest {
public:
    QString CNPJCPF, IE, xNome, fone, ISUF;
    DFE_GRUPO(TEndereco, enderDest)
    QString email;
    DFE_GRUPO(TLocEnt, locEnt)
};

// A component of a service value (also of a simplified-CT-e entry).
struct TCompCollectionItem {
    QString xNome;
    Currency vComp;
};
using TCompCollection = TListaCTe<TCompCollectionItem>;

// Value of the service (vPrest).
class TVPrest {
public:
    Currency vTPrest;
    Currency vTPrestLiq;
    Currency vRec;
    DFE_GRUPO(TCompCollection, Comp)
};

struct TautXMLCollectionItem {
    QString CNPJCPF;
};
using TautXMLCollection = TListaCTe<TautXMLCollectionItem>;

// Technical responsible of the issuing software.
struct TinfRespTec {
    QString CNPJ, xContato, email, fone;
    int idCSRT = 0;
    QString hashCSRT;
};

// Supplementary information: the QR-code text.
struct TinfCTeSupl {
    QString qrCodCTe;
};

// Complemented CT-e (one reference, and the list of layout 4.00).
struct TInfCteComp {
    QString chave;
};
struct TInfCteCompCollectionItem {
    QString chCTe;
};
using TInfCteCompCollection = TListaCTe<TInfCteCompCollectionItem>;

// Annulled CT-e.
struct TInfCteAnu {
    QString chCTe;
    TDateTime dEmi = 0;
};

}  // namespace transport::cte
