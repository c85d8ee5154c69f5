#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/fx_object_list.h"
#include "platform/base/currency.h"

// Messages of the national DF-e distribution service: the request (by NSU, last NSU or
// access key), the answer with its docZip documents (Base64 of GZip, zlib, ZIP or raw deflate,
// decoded with a size cap) and the NFC-e key-list and download request. File names built from
// received keys and event ids are checked before use: a name that is not what the layout
// allows (44-character key, 52-character event id, digits and the capital letters of an
// alphanumeric CNPJ) gives no file name, so nothing is saved for that document.

namespace dfe {

class TFxDFe;

class TDistDFeInt {
public:
    TDistDFeInt(const QString& versao, const QString& nameSpace, const QString& tagGrupoMsg,
                const QString& tagconsChDFe, const QString& tagchDFe, bool gerarcUFAutor);
    // Writes the request; also normalises CNPJCPF.
    QString GerarXML();
    QString ObterNomeArquivo() const;

    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    int cUFAutor = 0;
    QString CNPJCPF, ultNSU, NSU, Chave;

private:
    QString FpVersao, FpNameSpace, FptagGrupoMsg, FptagconsChDFe, FptagchDFe;
    bool FpGerarcUFAutor;
};

struct TresDFe {
    QString chDFe, CNPJCPF, xNome, IE;
    QDateTime dhEmi;
    TTipoNFe tpNF = TTipoNFe::tnEntrada;
    platform::base::Currency vNF;
    QString digVal;
    QDateTime dhRecbto;
    QString nProt;
    TSituacaoDFe cSitDFe = TSituacaoDFe::snAutorizado;
};

struct TresEvento {
    int cOrgao = 0;
    QString CNPJCPF, chDFe;
    QDateTime dhEvento;
    TFxTipoEvento tpEvento = TFxTipoEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString xEvento;
    QDateTime dhRecbto;
    QString nProt;
};

struct TDetEventoCTe {
    QString chCTe;
    TModal modal = TModal::mdRodoviario;
    QDateTime dhEmi;
    QString nProt;
    QDateTime dhRecbto;
};

struct TDetEventoEmit {
    QString CNPJ, IE, xNome;
};

struct TitensAverbadosCollectionItem {
    QDateTime dhEmbarque, dhAverbacao;
    QString nDue;
    int nItem = 0, nItemDue = 0;
    double qItem = 0;
    int motAlteracao = 0;
};
class TitensAverbadosCollection : public TFxObjectList<TitensAverbadosCollectionItem> {};

struct TprocEvento_DetEvento {
    QString Versao, DescEvento, nProt, xJust, xCorrecao;
    int tpAutor = 0;
    QString verAplic;
    TDetEventoCTe CTe;
    TDetEventoEmit Emit;  // the "emit" group ("emit" is a Qt keyword)
    TitensAverbadosCollection itensAverbados;
};

struct TprocEvento_RetInfEvento {
    QString Id;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo, chDFe;
    TFxTipoEvento tpEvento = TFxTipoEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest, emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
};

struct TprocEvento {
    QString Id;
    int cOrgao = 0;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString CNPJ, chDFe;
    QDateTime dhEvento;
    TFxTipoEvento tpEvento = TFxTipoEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento;
    TprocEvento_DetEvento DetEvento;
    TprocEvento_RetInfEvento RetInfEvento;
};

struct TdocZipCollectionItem {
    QString NSU;
    TSchemaDFe schema = TSchemaDFe::schresNFe;
    QString InfZip;  // Base64 as received
    TresDFe resDFe;
    TresEvento resEvento;
    TprocEvento procEvento;
    QString XML;      // the decoded document
    QString NomeArq;  // folder + "/" + file name; empty when it is not to be saved
    // Why the document was refused (its XML then empty), naming its NSU; empty when it was read.
    QString Recusa;
};
class TdocZipCollection : public TFxObjectList<TdocZipCollectionItem> {};

class TRetDistDFeInt {
public:
    // owner gives the file settings (may be null: no folders, nothing saved).
    TRetDistDFeInt(TFxDFe* owner, const QString& tpDFe);
    // False for an empty answer; a failure to parse the answer raises. A document refused on
    // its own (invalid Base64, past the per-document cap, invalid UTF-8) stays in docZip with
    // its NSU and Recusa, and the answer's ultNSU stands, so that the next query asks past it.
    bool LerXml();
    bool LerXMLFromFile(const QString& caminhoArquivo, const QString& tpDFe);
    void CarregarArquivo(const QString& caminhoArquivo);
    QString GerarPathDistribuicao(const TdocZipCollectionItem& item);
    QString GerarNomeArquivo(const TdocZipCollectionItem& item) const;

    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime dhResp;
    QString ultNSU, maxNSU;
    TdocZipCollection docZip;
    QByteArray XML;
    QString XmlRetorno;
    // Cap on the size of one decompressed document, and on all the documents of one answer.
    qint64 LimiteDescompactacao = 16LL * 1024 * 1024;
    qint64 LimiteDescompactacaoTotal = 64LL * 1024 * 1024;
    // Set when the answer was cut before the document that passed the total: ultNSU is then
    // the last NSU read, the rest comes with the next query.
    QString Interrompida;

private:
    void LerDocumentoDecodificado(const QString& docDecod, TdocZipCollectionItem& item);
    TFxDFe* FOwner;
    QString FptpDFe;
};

class TObterDFe {
public:
    TObterDFe(const QString& versao, const QString& nameSpace, const QString& tagListaChaves,
              const QString& tagDownloadXml, const QString& tagChave);
    QString GerarXML() const;

    TFxObterTipo Tipo = TFxObterTipo::aotNenhum;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QDateTime DataHoraInicial, DataHoraFinal;
    QString Chave;

private:
    QString FpVersao, FpNameSpace, FptagListaChaves, FptagDownloadXml, FptagChave;
};

// Puts the NF-e default namespace on the first tag when it has none.
QString IncluirNamespaceNFe(const QString& xml);
// The next element of that name from posicao (1-based) through its end tag; posicao moves
// past it. Empty (posicao unchanged) when there is none. Nested same-name elements are not
// balanced.
QString ExtrairProximoGrupo(const QString& texto, const QString& nome, int& posicao);

// True for a 44-character access key: positions 7-20 digits or A-Z, the others digits.
bool ChaveAcessoBemFormada(const QString& chave);

}  // namespace dfe
