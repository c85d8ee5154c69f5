#pragma once

#include "dfe/codes/core/conversao.h"
#include "dfe/codes/core/tabela_codigos.h"
#include "platform/base/date_time.h"
#include "platform/base/erro.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"

#include <QString>

// What the issuing of a manifest passes between its steps: the signed document, the authority's
// answer, the refusals, the code lists of the edit screen and the progress texts.

namespace transport {

// The key (44 digits) and the signed MDF-e.
struct TDocumentoAssinadoMDFe {
    QString Chave;
    QString XML;
};

struct TRetornoMDFe {
    QString Protocolo;
    platform::base::TDateTime DataRecebimento = 0;
    int Codigo = 0;  // cStat
    QString Motivo;
    QString XML;
};

struct TRetornoAutorizacaoMDFe {
    QString Chave;
    TRetornoMDFe Protocolo;
};

// A manifest not sent, or refused.
class EAutorizacaoMDFe : public platform::base::EErro {
public:
    using EErro::EErro;
};
// The authority may have authorised the manifest: query before anything else.
class EAutorizacaoIndeterminadaMDFe : public EAutorizacaoMDFe {
public:
    using EAutorizacaoMDFe::EAutorizacaoMDFe;
};

// The code lists the edit screen picks from (the value stored is the ID): the cargo types, whose
// ID is the position in the cargo-type enumeration, and the payment components.
const dfe::TTabelaCodigos& TiposCargaMDFe();
const dfe::TTabelaCodigos& TiposComponenteMDFe();

// The progress text of a status of the component: the environment line, CR LF and the status
// line, or empty when the status has no text.
QString TextoStatusMDFe(mdfe::TStatusFxMDFe Status);
QString TextoProgressoMDFe(mdfe::TStatusFxMDFe Status, dfe::TFxTipoAmbiente Ambiente);

}  // namespace transport
