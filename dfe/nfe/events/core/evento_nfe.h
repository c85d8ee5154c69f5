#pragma once

#include <QByteArray>
#include <QString>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/rtc/core/fx_object_list.h"
#include "dfe/rtc/core/rtc_documento.h"
#include "dfe/xml/core/signature.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// The NF-e event in memory: the event (TInfEvento) with its detail group of every event type
// (TDetEvento), the authority's result (TRetInfEvento) and the batch entry that ties them with
// the signature. Plain values: copying copies every list and group; lists own their entries.

namespace dfe::nfe {

using platform::base::Currency;
using platform::base::TDateTime;

// Raised by the event writer's file-name rule.
class EventoException : public EFxException {
public:
    using EFxException::EFxException;
};

template <typename T>
class TListaEvento : public TFxObjectList<T> {
public:
    T& Add() { return this->New(); }
};

struct TDestinatario {
    QString UF, CNPJCPF, idEstrangeiro, IE;
};

struct Tpgto {
    QString tpMeioPgto, CNPJReceb, CNPJBasePSP, idTransacao;
};

struct TgIBSgCBS_CredPres {
    double pCredPres = 0, vCredPres = 0;
};
struct TgControleEstoque {
    double qConsumo = 0;
    QString uConsumo;
};
struct TgControleEstoqueZFM {
    double qtde = 0;
    QString unidade;
};
struct TgControleEstoquePerecimento {
    double qPerecimento = 0;
    QString uPerecimento;
};
struct TgControleEstoqueImobilizacao {
    double qImobilizado = 0;
    QString uImobilizado;
};
struct TgControleEstoqueComb {
    double qComb = 0;
    QString uComb;
};
struct TgControleEstoquePerecimentoForn {
    double qPerecimento = 0;
    QString uPerecimento;
    double vCBS = 0, vIBS = 0;
};
struct TgControleEstoqueItemNaoFornecido {
    double qNaoFornecida = 0;
    QString uNaoFornecida;
};

struct TitemPedidoCollectionItem {
    int numItem = 0;
    Currency qtdeItem;
};
struct TdetPagCollectionItem {
    TIndicadorPagamento indPag = TIndicadorPagamento::ipVista;
    TTipoPagamento tPag = TTipoPagamento::fpDinheiro;
    QString xPag;
    Currency vPag;
    TDateTime dPag = 0;
    QString CNPJPag, UFPag, CNPJIF;
    TBandeiraCartao tBand = TBandeiraCartao::bcVisa;
    QString cAut, CNPJReceb, UFReceb;
};
struct TgCredPresCollectionItem {
    int nItem = 0;
    double vBCCredPres = 0;
    TcCredPres cCredPres = TcCredPres::cpNenhum;
    TgIBSgCBS_CredPres gIBSCredPres, gCBSCredPres;
};
struct TgConsumoCollectionItem {
    int nItem = 0;
    double vIBS = 0, vCBS = 0;
    TgControleEstoque gControleEstoque;
    TDFeReferenciado DFeReferenciado;
};
struct TgConsumoZFMCollectionItem {
    int nItem = 0;
    double vIBS = 0, vCBS = 0;
    TgControleEstoqueZFM gControleEstoque;
};
struct TgPerecimentoCollectionItem {
    int nItem = 0;
    double vIBS = 0, vCBS = 0;
    TgControleEstoquePerecimento gControleEstoque;
};
struct TgImobilizacaoCollectionItem {
    int nItem = 0;
    double vIBS = 0, vCBS = 0;
    TgControleEstoqueImobilizacao gControleEstoque;
};
struct TgConsumoCombCollectionItem {
    int nItem = 0;
    double vIBS = 0, vCBS = 0;
    TgControleEstoqueComb gControleEstoque;
};
struct TgCreditoCollectionItem {
    int nItem = 0;
    double vCredIBS = 0, vCredCBS = 0;
};
struct TgPerecimentoFornCollectionItem {
    int nItem = 0;
    double vIBS = 0, vCBS = 0;
    TgControleEstoquePerecimentoForn gControleEstoque;
};
struct TgItemNaoFornecidoCollectionItem {
    int nItem = 0;
    double vIBS = 0, vCBS = 0;
    TgControleEstoqueItemNaoFornecido gControleEstoque;
};
struct TRetchNFePendCollectionItem {
    QString ChavePend;
};

using TitemPedidoCollection = TListaEvento<TitemPedidoCollectionItem>;
using TdetPagCollection = TListaEvento<TdetPagCollectionItem>;
using TgCredPresCollection = TListaEvento<TgCredPresCollectionItem>;
using TgConsumoCollection = TListaEvento<TgConsumoCollectionItem>;
using TgConsumoZFMCollection = TListaEvento<TgConsumoZFMCollectionItem>;
using TgPerecimentoCollection = TListaEvento<TgPerecimentoCollectionItem>;
using TgPerecimentoFornCollection = TListaEvento<TgPerecimentoFornCollectionItem>;
using TgImobilizacaoCollection = TListaEvento<TgImobilizacaoCollectionItem>;
using TgConsumoCombCollection = TListaEvento<TgConsumoCombCollectionItem>;
using TgCreditoCollection = TListaEvento<TgCreditoCollectionItem>;
using TgItemNaoFornecidoCollection = TListaEvento<TgItemNaoFornecidoCollectionItem>;
using TRetchNFePendCollection = TListaEvento<TRetchNFePendCollectionItem>;
// The same list as the document's authorised downloaders.

// The legal text of the correction letter, stored when an empty text is assigned.
extern const QString kXCondUsoCCe;

class TDetEvento {
public:
    QString versao;
    QString descEvento;  // as read from a stored event; the writer writes the event's own
    QString xCorrecao;
    QString xCondUso() const { return xCondUso_; }
    // An empty text stores the correction letter's legal text instead.
    void SetxCondUso(const QString& value);
    QString nProt, xJust;
    int cOrgaoAutor = 0;
    TTipoAutor tpAutor = TTipoAutor::taEmpresaEmitente;
    QString verAplic;
    TDateTime dhEmi = 0;
    TTipoNFe tpNF = TTipoNFe::tnEntrada;
    QString IE;
    TDestinatario dest;
    Currency vNF, vICMS, vST;
    TitemPedidoCollection itemPedido;
    QString idPedidoCancelado, chNFeRef;
    TDateTime dhEntrega = 0;
    QString nDoc, xNome;
    double latGPS = 0, longGPS = 0;
    QString hashComprovante;
    TDateTime dhHashComprovante = 0;
    QString nProtEvento;
    TautXMLCollection autXML;
    TAutorizacao tpAutorizacao = TAutorizacao::taNaoPermite;
    TDateTime dhTentativaEntrega = 0;
    int nTentativa = 0;
    TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
    QString xJustMotivo, hashTentativaEntrega;
    TDateTime dhHashTentativaEntrega = 0;
    QString UF;
    TdetPagCollection detPag;
    QString tpEventoAut;
    TgCredPresCollection gCredPres;
    TgConsumoCollection gConsumo;
    TgPerecimentoCollection gPerecimento;
    TgImobilizacaoCollection gImobilizacao;
    TgConsumoCombCollection gConsumoComb;
    TgCreditoCollection gCredito;
    TIndAceitacao indAceitacao = TIndAceitacao::iaNaoAceite;
    const TgConsumoZFMCollection& gConsumoZFM() const { return gConsumoZFM_; }
    TgConsumoZFMCollection& gConsumoZFM() { return gConsumoZFM_; }
    const TgPerecimentoFornCollection& gPerecimentoForn() const { return gPerecimentoForn_; }
    TgPerecimentoFornCollection& gPerecimentoForn() { return gPerecimentoForn_; }
    const TgItemNaoFornecidoCollection& gItemNaoFornecido() const { return gItemNaoFornecido_; }
    TgItemNaoFornecidoCollection& gItemNaoFornecido() { return gItemNaoFornecido_; }
    TDateTime dPrevEntrega = 0;
    Tpgto pgto;

    // The list setters copy the given lists.
    void SetitemPedido(const TitemPedidoCollection& v) { itemPedido = v; }
    void SetautXML(const TautXMLCollection& v) { autXML = v; }
    void SetdetPag(const TdetPagCollection& v) { detPag = v; }

private:
    QString xCondUso_;
    TgConsumoZFMCollection gConsumoZFM_;
    TgPerecimentoFornCollection gPerecimentoForn_;
    TgItemNaoFornecidoCollection gItemNaoFornecido_;
};

class TInfEvento {
public:
    QString id;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString CNPJ;
    // The stored code; 0 reads as the key's state (0 when the key starts otherwise).
    int cOrgao() const;
    void SetcOrgao(int value) { cOrgao_ = value; }
    QString chNFe;
    TDateTime dhEvento = 0;
    TFxTipoEvento tpEvento = TFxTipoEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString versaoEvento;
    TDetEvento detEvento;

    // The description the writer puts into descEvento.
    QString DescEvento() const;
    // The six-digit code of tpEvento; empty when it has none.
    QString TipoEvento() const;
    // The printed name of an event type (the event's own type plays no part).
    static QString DescricaoTipoEvento(TFxTipoEvento tipoEvento);

private:
    int cOrgao_ = 0;
};

class TRetInfEvento {
public:
    QString Id, NomeArquivo;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0, cStat = 0;
    QString xMotivo, chNFe;
    TFxTipoEvento tpEvento = TFxTipoEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest, emailDest;
    int cOrgaoAutor = 0;
    TDateTime dhRegEvento = 0;
    QString nProt;
    TRetchNFePendCollection chNFePend;
    QByteArray XML;
};

class TInfEventoCollectionItem {
public:
    TInfEvento InfEvento;
    TSignature signature;
    TRetInfEvento RetInfEvento;
    QString XML;  // the text the entry was read from
};

using TInfEventoCollection = TListaEvento<TInfEventoCollectionItem>;

// The description of an event type as the writer puts it into descEvento; empty for the types
// without one.
QString DescricaoEventoNFe(TFxTipoEvento tipo);

}  // namespace dfe::nfe
