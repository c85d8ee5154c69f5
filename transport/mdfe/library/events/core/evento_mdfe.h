#pragma once

#include <QString>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/signature.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe_grupo.h"
#include "transport/mdfe/library/model/core/mdfe_modal.h"
#include "transport/shared/events/core/evento_transporte.h"

// The MDF-e event in memory: the event (TInfEvento) with the detail fields of every MDF-e event
// kind (TDetEvento), the authority's result (TRetInfEvento) and the entry of a request that
// ties them with the signature. Plain values: copying copies every list.

namespace transport::mdfe {

// Raised by the event writer's file-name rule.
class EventoException : public dfe::EFxException {
public:
    using dfe::EFxException::EFxException;
};

// The group element, its schema and the file-name suffix of an event kind the MDF-e writes and
// reads.
struct TGrupoEventoMDFe {
    dfe::TFxTipoEvento tipo;
    TSchemaMDFe esquema;
    const char* grupo;
    const char* sufixo;
};
// The kind's row; null for a kind the MDF-e does not know.
const TGrupoEventoMDFe* GrupoEventoMDFe(dfe::TFxTipoEvento tipo);
// The row of the kind whose group a schema validates; null for a schema of no event kind.
const TGrupoEventoMDFe* GrupoEventoMDFe(TSchemaMDFe esquema);

struct TInfDocCollectionItem {
    int cMunDescarga = 0;
    QString xMunDescarga, chNFe;
};
using TInfDocCollection = TListaMDFe<TInfDocCollectionItem>;

struct TInfViagens {
    int qtdViagens = 0, nroViagem = 0;
};

class TDetEvento {
public:
    QString descEvento;  // as read back; the writer writes the event type's own
    QString nProt;
    TDateTime dtEnc = 0;  // date only
    int cUF = 0, cMun = 0;
    QString xJust, xNome, CPF;
    int cMunCarrega = 0;
    QString xMunCarrega;
    TInfDocCollection infDoc;
    TInfViagens infViagens;
    TinfPagCollection infPag;
    dfe::TIndicador indEncPorTerceiro = dfe::TIndicador::tiNao;
};

class TInfEvento : public eventos::TIdentificacaoEvento {
public:
    QString CNPJCPF;
    // The stored code; 0 reads as the first two digits of the key (0 when they are no number).
    int cOrgao() const;
    QString chMDFe;
    TDetEvento detEvento;

    // The six-digit code of tpEvento; empty when it has none.
    QString TipoEvento() const;
    // The description written into descEvento; empty for a type without one.
    QString DescEvento() const;
    // The display text of a type.
    static QString DescricaoTipoEvento(dfe::TFxTipoEvento tipo);
};

class TRetInfEvento : public eventos::TResultadoEvento {
public:
    QString chMDFe;
};

class TInfEventoCollectionItem : public eventos::TEntradaEvento<TInfEvento, TRetInfEvento> {};
using TInfEventoCollection = TListaMDFe<TInfEventoCollectionItem>;

}  // namespace transport::mdfe
