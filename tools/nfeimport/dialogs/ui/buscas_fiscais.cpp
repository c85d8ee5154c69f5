#include "tools/nfeimport/dialogs/ui/buscas_fiscais.h"

#include "tax/seletores/ui/frm_seletores_fiscais.h"

namespace tools::nfeimport {

void BuscarCest(const QString& definicao, const TProcBusca& callback, QWidget* owner) {
    QString cest;
    if (tax::TfrmCESTBusca::Selecionar(owner, definicao, cest) && callback)
        callback(cest);
}

}  // namespace tools::nfeimport
