#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "transport/mdfe/library/events/core/ret_evento_mdfe.h"
#include "transport/mdfe/library/model/core/proc_infra_sa.h"
#include "transport/shared/events/core/evento_transporte.h"

// The MDF-e queries: the situation of one manifest (consSitMDFe, answer retConsSitMDFe with the
// protocol, the infrastructure-system protocol and the events) and the manifests of an issuer
// still open (consMDFeNaoEnc, answer retConsMDFeNaoEnc). The readers never raise.

namespace transport::mdfe {

class TConsSitMDFe : public eventos::TPedidoSituacao {
public:
    QString chMDFe;  // written as stored

    QString GerarXML() const;
    QString ObterNomeArquivo() const { return eventos::NomeArquivoSituacao(chMDFe); }
};

class TConsMDFeNaoEnc : public eventos::TPedidoSituacao {
public:
    QString CNPJCPF;

    // The document's letters and digits: 14 give CNPJ, any other length CPF.
    QString GerarXML() const;
};

struct TRetEventoMDFeCollectionItem {
    TRetEventoMDFe RetEventoMDFe;
};
using TRetEventoMDFeCollection = TListaMDFe<TRetEventoMDFeCollectionItem>;

class TRetConsSitMDFe : public eventos::TCabecalhoSituacao {
public:
    explicit TRetConsSitMDFe(const QString& versao);

    // Reads the answer whatever its root's name (the synchronous reception's answer reads the
    // same). False for an empty or unreadable text or a refused value.
    bool LerXml();

    QString chMDFe;
    dfe::TProcDFe protMDFe;
    TRetEventoMDFeCollection procEventoMDFe;
    QString XMLprotMDFe;
    TProcInfraSA procInfraSA;
    QString XmlRetorno;
};

struct TRetInfMDFeCollectionItem {
    QString chMDFe, nProt;
};
using TRetInfMDFeCollection = TListaMDFe<TRetInfMDFeCollectionItem>;

class TRetConsMDFeNaoEnc : public eventos::TCabecalhoSituacao {
public:
    bool LerXml();

    TRetInfMDFeCollection InfMDFe;
    QString XmlRetorno;
};

}  // namespace transport::mdfe
