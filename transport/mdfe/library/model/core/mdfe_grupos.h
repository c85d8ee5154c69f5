#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe_grupo.h"
#include "transport/shared/documento/core/documento_transporte_logradouro.h"

// The groups every manifest has besides the modal and the documents: identification, issuer,
// insurance, predominant product, totals, authorised downloaders, additional information,
// responsible technician and the supplementary data.

namespace transport::mdfe {

using dfe::TFxProcessoEmissao;
using dfe::TFxTipoAmbiente;
using dfe::TFxTipoEmissao;
using dfe::TUnidMed;

struct TinfMDFe {
    QString Id;  // "MDFe" followed by the access key
    double versao = 0;
};

struct TinfMunCarregaCollectionItem {
    int cMunCarrega = 0;
    QString xMunCarrega;
};
using TinfMunCarregaCollection = TListaMDFe<TinfMunCarregaCollectionItem>;

struct TinfPercursoCollectionItem {
    QString UFPer;
};
using TinfPercursoCollection = TListaMDFe<TinfPercursoCollectionItem>;

class TIde {
public:
    int cUF = 0;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    TTpEmitenteMDFe tpEmit = TTpEmitenteMDFe::teTransportadora;
    TTransportadorMDFe tpTransp = TTransportadorMDFe::ttNenhum;
    QString modelo;  // tag mod
    int serie = 0;
    int nMDF = 0;
    int cMDF = 0;
    int cDV = 0;
    TModalMDFe modal = TModalMDFe::moRodoviario;
    TDateTime dhEmi = 0;
    TFxTipoEmissao tpEmis = TFxTipoEmissao::teNormal;
    TFxProcessoEmissao procEmi = TFxProcessoEmissao::peAplicativoContribuinte;
    QString verProc, UFIni, UFFim;
    DFE_GRUPO(TinfMunCarregaCollection, infMunCarrega)
    DFE_GRUPO(TinfPercursoCollection, infPercurso)
    TDateTime dhIniViagem = 0;
    TIndicador indCanalVerde = TIndicador::tiNao;
    TIndicador indCarregaPosterior = TIndicador::tiNao;
};

struct TenderEmit : documento::TLogradouroTransporte {
    QString fone, email;
};

class Temit {
public:
    QString CNPJCPF, IE, xNome, xFant;
    DFE_GRUPO(TenderEmit, enderEmit)
};

struct TAverCollectionItem {
    QString nAver;
};
using TAverCollection = TListaMDFe<TAverCollectionItem>;

// An insurance entry: the responsible party (infResp), the insurer (infSeg), the policy and
// its endorsements.
class TSegCollectionItem {
public:
    TRspSegMDFe respSeg = TRspSegMDFe::rsEmitente;
    QString CNPJCPF, xSeg, CNPJ, nApol;
    DFE_GRUPO(TAverCollection, aver)
};
using TSegCollection = TListaMDFe<TSegCollectionItem>;

// A place of the infLotacao group.
struct TinfLocal {
    int CEP = 0;
    double latitude = 0;
    double longitude = 0;
};

class TprodPred {
public:
    TCarga tpCarga = TCarga::tcGranelSolido;
    QString xProd, cEAN, NCM;
    DFE_GRUPO(TinfLocal, infLocalCarrega)
    DFE_GRUPO(TinfLocal, infLocalDescarrega)
};

struct Ttot {
    int qCTe = 0;
    int qCT = 0;
    int qNFe = 0;
    int qNF = 0;
    int qMDFe = 0;
    Currency vCarga;
    TUnidMed cUnid = TUnidMed::uM3;
    Currency qCarga;
};

struct TautXMLCollectionItem {
    QString CNPJCPF;
};
using TautXMLCollection = TListaMDFe<TautXMLCollectionItem>;

struct TinfAdic {
    QString infAdFisco, infCpl;
};

struct TinfRespTec {
    QString CNPJ, xContato, email, fone;
    int idCSRT = 0;
    QString hashCSRT;
};

struct TinfMDFeSupl {
    QString qrCodMDFe;  // without CDATA markers
};

}  // namespace transport::mdfe
