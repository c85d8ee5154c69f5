#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/xml_reader.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"

namespace platform::base {
class TMemIniFile;
}

// The base of every NFS-e document reader: the reading context the provider sets (target
// document, provider, environment, provider-parameter INI) and, after LerXml, the kind of
// document found. The input is Arquivo (XML text, or INI text or file name for LerIni).

namespace nfse::library {

class TNFSe;

class TNFSeRClass : public dfe::TFxXmlReader {
public:
    ~TNFSeRClass() override = default;

    // Reads an INI form of the document.
    virtual bool LerIni() = 0;

    TNFSe* NFSe = nullptr;  // not owned
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    TtpXML tpXML = TtpXML::txmlNFSe;
    dfe::TFxTipoAmbiente Ambiente = dfe::TFxTipoAmbiente::taProducao;
    const platform::base::TMemIniFile* IniParams = nullptr;  // not owned
};

}  // namespace nfse::library
