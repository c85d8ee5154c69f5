#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/fx_object_list.h"
#include "dfe/xml/core/signature.h"

// The messages the NF-e, CT-e and MDF-e families share: service status, registry query, batch
// answer, receipt query and answer, number-range voiding and the processed-document wrapper.
// The family passes its names: the layout version, the whole namespace attribute (for example
// xmlns="http://www.portalfiscal.inf.br/nfe"), the group suffix (NFe, CTe, MDFe) and, for
// voiding, the names of the number elements. Requests are written as text; every value put
// into them is escaped. Answers are read by local name; a missing element reads as empty or 0.
// LerXml returns False for an empty answer and when reading fails.

namespace dfe {

inline constexpr const char* kNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";

class TConsStatServ {
public:
    TConsStatServ(const QString& versao, const QString& nameSpace, const QString& tagGrupoMsg,
                  bool gerarcUF);
    // Raises EFxDFeException when cUF is left out of an NF-e request (its layout requires it).
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    int cUF = 0;
    QString GerarXML() const;
    QString ObterNomeArquivo() const;

private:
    QString FVersao, FNameSpace, FtagGrupoMsg;
    bool FGerarcUF;
};

class TRetConsStatServ {
public:
    explicit TRetConsStatServ(const QString& tagGrupoMsg) : FtagGrupoMsg(tagGrupoMsg) {}
    bool LerXml();

    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int tMed = 0;
    QDateTime dhRetorno;
    QString xObs;
    QString XmlRetorno;

private:
    QString FtagGrupoMsg;
};

class TConsCad {
public:
    QString UF, IE, CNPJ, CPF, Versao;
    QString GerarXML() const;
};

struct TInfCadCollectionItem {
    QString IE, CNPJ, CPF, UF;
    int cSit = 0, indCredNFe = 0, indCredCTe = 0;
    QString xNome, xFant, xRegApur;
    int CNAE = 0;
    QDateTime dIniAtiv, dUltSit, dBaixa;
    QString IEUnica, IEAtual, xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, Cep;
};
class TInfCadCollection : public TFxObjectList<TInfCadCollectionItem> {};

class TRetConsCad {
public:
    bool LerXML();
    QString versao, verAplic;
    int cStat = 0;
    QString xMotivo, UF, IE, CNPJ, CPF;
    QDateTime dhCons;
    int cUF = 0;
    TInfCadCollection InfCad;
    QString XmlRetorno;
};

struct TInfRec {
    QString nRec;
    QDateTime dhRecbto;
    int tMed = 0;
};

class TretEnvDFe {
public:
    explicit TretEnvDFe(const QString& tagGrupoMsg = QString()) : FtagGrupoMsg(tagGrupoMsg) {}
    bool LerXml();
    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    TInfRec infRec;
    QString XmlRetorno;

private:
    QString FtagGrupoMsg;
};

class TConsReciDFe {
public:
    TConsReciDFe(const QString& versao, const QString& nameSpace, const QString& tagGrupoMsg);
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString nRec;
    QString GerarXML() const;
    QString ObterNomeArquivo() const;

private:
    QString FVersao, FNameSpace, FtagGrupoMsg;
};

struct TProtDFeCollectionItem {
    QString Id;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic, chDFe;
    QDateTime dhRecbto;
    QString nProt, digVal;
    int cStat = 0;
    QString xMotivo, XMLprotDFe;
    int cMSg = 0;
    QString xMsg;
};
class TProtDFeCollection : public TFxObjectList<TProtDFeCollectionItem> {};

class TRetConsReciDFe {
public:
    explicit TRetConsReciDFe(const QString& tagGrupoMsg) : FtagGrupoMsg(tagGrupoMsg) {}
    // True also for an empty answer.
    bool LerXML();
    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic, nRec;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0;
    QString xMsg;
    TProtDFeCollection ProtDFe;
    QString XmlRetorno;

private:
    QString FtagGrupoMsg;
};

class TRetInutDFe {
public:
    TRetInutDFe(const QString& tagGrupoMsg, const QString& tagNumIni, const QString& tagNumFin)
        : FtagGrupoMsg(tagGrupoMsg), FtagNumIni(tagNumIni), FtagNumFin(tagNumFin) {}
    bool LerXml();
    QString versao, Id;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo, xJust;
    int cUF = 0, ano = 0;
    QString CNPJ;
    int Modelo = 0, Serie = 0, nNumIni = 0, nNumFin = 0;
    QDateTime dhRecbto;
    QString nProt;
    QString XmlRetorno;

private:
    QString FtagGrupoMsg, FtagNumIni, FtagNumFin;
};

// Why a voiding justification is refused (empty or shorter than 15 characters once trimmed),
// `documento` naming the document as the text does ("da Nota Fiscal Eletronica"); empty when it
// is accepted.
QString RecusaJustificativaInutilizacao(const QString& justificativa, const QString& documento);

class TinutDFe {
public:
    TinutDFe(const QString& nameSpace, const QString& tagGrupoMsg, const QString& tagNumIni,
             const QString& tagNumFin);
    // Writes the request and sets ID (and ano becomes two digits). Raises EFxDFeException for
    // a document other than a 14-character CNPJ: the layout has no place for a CPF.
    QString GerarXML();
    QString ObterNomeArquivo() const;
    bool LerXML(const QString& caminhoArquivo);
    // False for a text that cannot be read, or a signed request in any shape but the layout's
    // (the reason in ErroLeitura).
    bool LerXMLFromString(const QString& xml);
    QString ErroLeitura;

    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    int cUF = 0;
    int ano = 0;
    QString CNPJ;  // CNPJ, or CPF
    int modelo = 0, serie = 0, nNumIni = 0, nNumFin = 0;
    QString xJust;
    QString ID;
    QString Versao;
    TRetInutDFe RetInutDFe;
    TSignature signature;
    QString XML;

private:
    QString FpNameSpace, FptagGrupoMsg, FptagNumIni, FptagNumFin;
};

// Processed-document builder: the authorised document joined with its protocol under the
// family's wrapper element (e.g. nfeProc/NFe). The protocol comes from XML_prot, or is built
// from a receipt answer file, a situation answer file or the properties (with the UTC offset
// of the issuing state at the receipt date). Every value it writes is escaped.
class TProcDFe {
public:
    TProcDFe(const QString& versao, const QString& nameSpace, const QString& tagGrupo,
             const QString& tagDFe);
    void Assign(const TProcDFe& source);
    // The processed document, or empty. Raises EFxException "Arquivo não encontrado" for a
    // missing document or answer file and "Numero da chave da DFe:Nenhum valor informado"
    // for a document without a key.
    QString GerarXML();
    // The result of an authority's protocol: tpAmb, verAplic, chDFe, dhRecbto, nProt, digVal,
    // cStat and xMotivo.
    void LerProtocolo(const TProtDFeCollectionItem& prot);
    // Whether the protocol read stands for the document of this key and signature digest, as
    // the authority's answer names both. A protocol without a number claims nothing and passes.
    bool PertenceAoDocumento(const QString& chave, const QString& digestAssinatura) const;

    QString PathDFe, PathRetConsReciDFe, PathRetConsSitDFe;
    QString Id;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic, chDFe;
    QDateTime dhRecbto;  // clock time of the issuing state
    QString nProt, digVal, cStat, xMotivo, cMsg, xMsg;
    QString XML_DFe, XML_prot;

private:
    QString ProtocoloDasPropriedades() const;
    QString ProtocoloDoRecibo(const QString& texto);
    QString ProtocoloDaSituacao(const QString& texto);

    QString FpVersao, FpNameSpace, FptagGrupo, FptagDFe;
};

// The text of the ID from its first pair of consecutive digits on.
QString DesdePrimeirosDigitos(const QString& id);

// Before a receipt is asked again: clears what the authority's protocol wrote into the
// processed document of every document of the list whose ID holds a protocol's key.
// procDoc(i) is the processed document of the list's i-th document, idDoc(i) its ID.
void LimparProtocolosDaLista(const TProtDFeCollection& prots, int quantos,
                             const std::function<QString(int)>& idDoc,
                             const std::function<TProcDFe&(int)>& procDoc);

}  // namespace dfe
