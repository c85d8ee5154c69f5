#pragma once

#include <QString>

#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"

// The texts the national DANFSe prints for the codes of a document.

namespace nfse::library {
class TNFSe;
}

namespace nfse::library::danfse {

// "EMITENTE DA NFS-E".
QString Emitente(TtpEmit t);
// "Simples Nacional na Data de Competência".
QString SimplesNacional(TOptanteSN o);
// "Regime de Apuração Tributária pelo SN": "-" unless the document opts as ME/EPP.
QString RegimeApuracao(const TNFSe& n);
// "Tipo de Tributação do ISSQN".
QString TributacaoISSQN(TtribISSQN t);
// "Regime Especial de Tributação".
QString RegimeEspecial(TnfseRegimeEspecialTributacao r);
// "Tipo de Imunidade do ISSQN".
QString Imunidade(TtpImunidade t);
// "Suspensão da Exigibilidade do ISSQN".
QString Suspensao(TtpSusp t);
// "Beneficio Municipal": by the authority's code, else the document's.
QString Beneficio(const TNFSe& n);
// "Retenção do ISSQN".
QString Retencao(TtpRetISSQN t);

}  // namespace nfse::library::danfse
