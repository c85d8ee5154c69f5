#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "transport/cte/library/events/core/ret_evento_cte.h"

// The situation query of one CT-e: the request consSitCTe and the reply retConsSitCTe with the
// authorisation protocol, the cancellation and every processed event the authority holds.

namespace transport::cte {

class TConsSitCTe {
public:
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    QString chCTe;  // written as given
    QString Versao;

    QString GerarXML() const;
    // The characters of the key (any prefix dropped) + "-ped-sit.xml".
    QString ObterNomeArquivo() const;
};

class TRetCancCTe {
public:
    QString versao;
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString chCTe;
    QDateTime dhRecbto;
    QString nProt;
};

struct TRetEventoCTeCollectionItem {
    TRetEventoCTe RetEventoCTe;
};

using TRetEventoCTeCollection = TListaEventoCTe<TRetEventoCTeCollectionItem>;

class TRetConsSitCTe {
public:
    explicit TRetConsSitCTe(const QString& versao);

    // False for an empty text, a text without root or one that cannot be read. Overwrites
    // only what the answer holds; the events and retCancCTe.cStat are reset on every call.
    bool LerXml();

    QString versao;
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chCTe;
    dfe::TProcDFe protCTe;
    TRetCancCTe retCancCTe;
    QString nRec;
    QString XMLprotCTe;  // the protCTe element as received
    TRetEventoCTeCollection procEventoCTe;
    QString XmlRetorno;
};

}  // namespace transport::cte
