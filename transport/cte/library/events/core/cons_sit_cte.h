#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "transport/cte/library/events/core/ret_evento_cte.h"
#include "transport/shared/events/core/evento_transporte.h"

// The situation query of one CT-e: the request consSitCTe and the reply retConsSitCTe with the
// authorisation protocol, the cancellation and every processed event the authority holds.

namespace transport::cte {

class TConsSitCTe : public eventos::TPedidoSituacao {
public:
    QString chCTe;  // written as given

    QString GerarXML() const;
    QString ObterNomeArquivo() const { return eventos::NomeArquivoSituacao(chCTe); }
};

class TRetCancCTe : public eventos::TCabecalhoSituacao {
public:
    QString chCTe;
    QDateTime dhRecbto;
    QString nProt;
};

struct TRetEventoCTeCollectionItem {
    TRetEventoCTe RetEventoCTe;
};

using TRetEventoCTeCollection = TListaEventoCTe<TRetEventoCTeCollectionItem>;

class TRetConsSitCTe : public eventos::TCabecalhoSituacao {
public:
    explicit TRetConsSitCTe(const QString& versao);

    // False for an empty text, a text without root or one that cannot be read. Overwrites
    // only what the answer holds; the events and retCancCTe.cStat are reset on every call.
    bool LerXml();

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
