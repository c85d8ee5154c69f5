#pragma once

#include <QString>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/fx_object_list.h"
#include "dfe/xml/core/signature.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/cte/library/conversions/core/servicos_cte.h"
#include "transport/shared/events/core/detalhe_evento_transporte.h"
#include "transport/shared/events/core/evento_transporte.h"

// The CT-e event in memory: the event (TInfEvento) with one detail class that carries the
// fields of every event type (TDetEvento), the authority's result (TRetInfEvento) and the batch
// entry that ties them with the signature. Plain values: copying copies every list and group.

namespace transport::cte {

using platform::base::Currency;
using platform::base::TDateTime;

// Raised by the batch's file rules.
class EventoException : public dfe::EFxException {
public:
    using dfe::EFxException::EFxException;
};

template <typename T>
using TListaEventoCTe = dfe::TFxObjectList<T>;

struct TInfCorrecaoCollectionItem {
    QString grupoAlterado, campoAlterado, valorAlterado;
    int nroItemAlterado = 0;
};

struct TInfEspecieCollectionItem {
    TEspecie tpEspecie = TEspecie::teNumerario;
    Currency vEspecie;
};

struct TInfRemDest {
    QString CNPJCPF, IE, UF, xNome;
};

struct TInfGTVCollectionItem {
    QString nDoc, id, serie, subserie;
    TDateTime dEmi = 0;
    int nDV = 0;
    Currency qCarga;
    TListaEventoCTe<TInfEspecieCollectionItem> infEspecie;
    TInfRemDest rem, dest;
    QString placa, UF, RNTRC;
};

struct TInfEntregaCollectionItem {
    QString chNFe;
};

struct TMDFe {
    QString chMDFe;
    dfe::TModal modal = dfe::TModal::mdRodoviario;
    TDateTime dhEmi = 0;
    QString nProt;
    TDateTime dhRecbto = 0;
};

struct Tpgto {
    QString tpMeioPgto, CNPJReceb, CNPJBasePSP;
    int nPag = 0;
    QString idTransacao;
};

struct TgIBSgCBS_CredPres {
    double pCredPres = 0, vCredPres = 0;
};

using TInfCorrecaoCollection = TListaEventoCTe<TInfCorrecaoCollectionItem>;
using TInfGTVCollection = TListaEventoCTe<TInfGTVCollectionItem>;
using TInfEspecieCollection = TListaEventoCTe<TInfEspecieCollectionItem>;
using TInfEntregaCollection = TListaEventoCTe<TInfEntregaCollectionItem>;

// The condition of use of the correction letter and the declaration of the presumed-credit
// appropriation (572 characters each; the declaration's two dashes are en dashes).
extern const QString kXCondUsoCTe;
extern const QString kXDecPagCTe;

class TDetEvento {
public:
    QString descEvento;  // as read back; the writer writes the event's own description
    QString nProt, xJust, xOBS;
    Currency vICMS, vICMSST, vTPrest, vCarga;
    TTomador toma = TTomador::tmRemetente;
    QString UF, CNPJCPF, IE;
    dfe::TModal modal = dfe::TModal::mdRodoviario;
    QString UFIni, UFFim;
    TTipoCTe tpCTe = TTipoCTe::tcNormal;
    TDateTime dhEmi = 0;
    QString xRegistro, nDoc;
    TInfCorrecaoCollection infCorrecao;
    // Any assignment keeps the fixed condition of use.
    QString xCondUso() const { return kXCondUsoCTe; }
    void SetxCondUso(const QString&) {}
    TDateTime dhEntrega = 0;
    QString xNome;
    double latitude = 0, longitude = 0;
    QString hashEntrega;
    TDateTime dhHashEntrega = 0;
    TInfGTVCollection infGTV;
    TInfEntregaCollection infEntrega;
    QString nProtCE;
    TDateTime dhTentativaEntrega = 0;
    int nTentativa = 0;
    TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
    QString xJustMotivo, hashTentativaEntrega;
    TDateTime dhHashTentativaEntrega = 0;
    QString nProtIE;
    TMDFe MDFe;
    TInfRemDest Emit;  // emit (the name is a Qt keyword)
    int cUFTransito = 0, cUnidFiscal = 0;
    QString xUnidFiscal;
    TDateTime dhPass = 0;
    QString CPFFunc, xFunc, tpTransm, tpSentido, placa, chMDFe, SegCodBarras;
    Tpgto pgto;
    QString nProtVincPgto;
    double vBCCredPres = 0;
    dfe::TcCredPres cCredPres = dfe::TcCredPres::cpNenhum;
    TgIBSgCBS_CredPres gIBSCredPres, gCBSCredPres;
    bool DecPag() const { return decPag_; }
    // True stores the fixed declaration in xDecPag, false an empty text.
    void SetDecPag(bool value) { decPag_ = value; }
    QString xDecPag() const { return decPag_ ? kXDecPagCTe : QString(); }
    QString nProtApropCredPres, idEvento;
    double vCredPresIBS = 0, vCredPresCBS = 0;

private:
    bool decPag_ = false;
};

class TInfEvento : public eventos::TIdentificacaoEvento {
public:
    // The stored code; 0 reads as the first two digits of the key (0 when they are no number).
    int cOrgao() const;
    QString CNPJ, chCTe;
    TDetEvento detEvento;

    // The plain-ASCII description written into descEvento; empty for a type without one.
    QString DescEvento() const;
    // The six-digit code of tpEvento; empty when it has none.
    QString TipoEvento() const;
    // The display text of a type.
    static QString DescricaoTipoEvento(dfe::TFxTipoEvento tipoEvento);
};

class TRetInfEvento : public eventos::TResultadoEvento {
public:
    QString chCTe;
};

class TInfEventoCollectionItem : public eventos::TEntradaEvento<TInfEvento, TRetInfEvento> {};

using TInfEventoCollection = TListaEventoCTe<TInfEventoCollectionItem>;

// The row of an event type in the table of the detail groups (the group's element, the schema
// of the request's detail, whether the request writer writes it); null for a type without one.
const eventos::TDetalheEvento<TSchemaCTe>* DetalheDoEventoCTe(dfe::TFxTipoEvento tipo);

// The detail group's element of an event type, null for a type without one; with soEscritos,
// only the groups the request writer writes (the reader also reads the groups the authority
// writes).
const char* GrupoDoEvento(dfe::TFxTipoEvento tipo, bool soEscritos);

}  // namespace transport::cte
