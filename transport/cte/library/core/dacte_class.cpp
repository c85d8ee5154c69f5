/*
 * Links a DACTE print component to its CT-e component and picks the folder for its PDFs. The print
 * operations here do nothing but raise their own names, so a print layout must override those it
 * offers.
 */
#include "transport/cte/library/core/dacte_class.h"

#include "transport/cte/library/core/fx_cte.h"

namespace transport::cte {

TFxCTeDACTEClass::~TFxCTeDACTEClass() {
    // The component holds a plain pointer to this object, which would dangle without this notice.
    if (fx_)
        fx_->Notification(this);
}

void TFxCTeDACTEClass::SetFxCTE(dfe::TFxDFe* value) {
    componente::VincularComponente(this, fx_, value, "DACTE deve ser do tipo TFxCTE",
                                   &TFxCTe::DACTE, &TFxCTe::SetDACTE);
}

void TFxCTeDACTEClass::ImprimirDACTe(TCTe*) {
    NaoImplementado("ImprimirDACTE");
}
void TFxCTeDACTEClass::ImprimirDACTePDF(TCTe*) {
    NaoImplementado("ImprimirDACTEPDF");
}
void TFxCTeDACTEClass::ImprimirDACTePDF(QIODevice&, TCTe*) {
    NaoImplementado("ImprimirDACTEPDF");
}
void TFxCTeDACTEClass::ImprimirINUTILIZACAO(TCTe*) {
    NaoImplementado("ImprimirINUTILIZACAO");
}
void TFxCTeDACTEClass::ImprimirINUTILIZACAOPDF(TCTe*) {
    NaoImplementado("ImprimirINUTILIZACAOPDF");
}

QString TFxCTeDACTEClass::GetSeparadorPathPDF(const QString& aInitialPath) const {
    // Without a link or a document there is nothing to derive a folder from, so the path comes
    // back unchanged.
    if (!fx_ || fx_->Conhecimentos().Count() == 0)
        return aInitialPath;
    const TCTe& cte = fx_->Conhecimentos().Items(0).CTe();
    auto& arquivos = fx_->Configuracoes().Arquivos();
    QString literal;
    if (arquivos.AdicionarLiteral) {
        // A document whose model is still 0 takes the name of the configured model.
        switch (cte.ide().modelo) {
            case 0:
                literal = fx_->GetNomeModeloDFe();
                break;
            case 57:
                literal = QStringLiteral("CTe");
                break;
            case 67:
                literal = QStringLiteral("CTeOS");
                break;
            default:
                break;
        }
    }
    return PastaDoDocumento(arquivos, aInitialPath, literal, cte.Emit().CNPJ, cte.Emit().IE,
                            arquivos.EmissaoPathCTe, cte.ide().dhEmi);
}

}  // namespace transport::cte
