/*
 * Opens the tax folder's CEST, NCM and service type pickers and hands the choice back, through a
 * callback for the first and as the return value for the others.
 */
#include "tools/nfeimport/dialogs/ui/buscas_fiscais.h"

#include "tax/seletores/ui/frm_seletores_fiscais.h"

namespace tools::nfeimport {

void BuscarCest(const QString& definicao, const TProcBusca& callback, QWidget* owner) {
    QString cest;
    if (tax::TfrmCESTBusca::Selecionar(owner, definicao, cest) && callback)
        callback(cest);
}

QString BuscarNCM(const QString& definicao, QWidget* owner) {
    tax::TfrmNCMBusca janela(owner, definicao);
    // An accepted dialog with a null value gives the same empty text as a cancelled one.
    if (janela.exec() == QDialog::Accepted && !janela.Retorno().isNull())
        return janela.Retorno().toString();
    return {};
}

QVariant BuscarTipoServico(const QString& definicao, QWidget* owner) {
    tax::TfrmTipoServicoBusca janela(owner, definicao);
    janela.UsarCoresPorTipo();
    if (janela.exec() == QDialog::Accepted)
        return janela.Retorno();
    return {};
}

}  // namespace tools::nfeimport
