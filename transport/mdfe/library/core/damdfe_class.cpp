#include "transport/mdfe/library/core/damdfe_class.h"

#include "transport/mdfe/library/core/fx_mdfe.h"

namespace transport::mdfe {

TFxMDFeDAMDFeClass::~TFxMDFeDAMDFeClass() {
    if (fx_)
        fx_->Notification(this);
}

void TFxMDFeDAMDFeClass::SetFxMDFe(dfe::TFxDFe* value) {
    componente::VincularComponente(this, fx_, value, "DAMDFe deve ser do tipo TFxMDFe",
                                   &TFxMDFe::DAMDFE, &TFxMDFe::SetDAMDFE);
}

void TFxMDFeDAMDFeClass::ImprimirDAMDFe(TMDFe*) {
    NaoImplementado("ImprimirDAMDFe");
}
void TFxMDFeDAMDFeClass::ImprimirDAMDFePDF(TMDFe*) {
    NaoImplementado("ImprimirDAMDFePDF");
}
void TFxMDFeDAMDFeClass::ImprimirDAMDFePDF(QIODevice&, TMDFe*) {
    NaoImplementado("ImprimirDAMDFePDF");
}

QString TFxMDFeDAMDFeClass::GetSeparadorPathPDF(const QString& aInitialPath) const {
    if (!fx_ || fx_->Manifestos().Count() == 0)
        return aInitialPath;
    const TMDFe& m = fx_->Manifestos().Items(0).MDFe();
    auto& arquivos = fx_->Configuracoes().Arquivos();
    return PastaDoDocumento(arquivos, aInitialPath, QStringLiteral("MDFe"), m.Emit().CNPJCPF,
                            m.Emit().IE, arquivos.EmissaoPathMDFe, m.Ide().dhEmi);
}

}  // namespace transport::mdfe
