#pragma once

#include <QString>

namespace nfse {

// The NFS-e emission data module of backoffice (component name "dmNFSeEmissaoFx"), created
// after the login, third of the three session modules and before the main window.
// Creating it has no effect; its components come with the NFS-e screens.
class TdmNFSeEmissaoFx {
public:
    static inline const QString kNomeComponente = QStringLiteral("dmNFSeEmissaoFx");
    TdmNFSeEmissaoFx();
    ~TdmNFSeEmissaoFx();
    TdmNFSeEmissaoFx(const TdmNFSeEmissaoFx&) = delete;
    TdmNFSeEmissaoFx& operator=(const TdmNFSeEmissaoFx&) = delete;
};

}  // namespace nfse
