#include "transport/mdfe/library/core/damdfe_class.h"

#include <stdexcept>

#include "platform/base/date_time.h"
#include "transport/mdfe/library/core/fx_mdfe.h"

namespace transport::mdfe {

namespace {

[[noreturn]] void NaoImplementado(const char* nome) {
    throw std::runtime_error(nome);
}

}  // namespace

TFxMDFeDAMDFeClass::~TFxMDFeDAMDFeClass() {
    if (fxMDFe_)
        fxMDFe_->Notification(this);
}

void TFxMDFeDAMDFeClass::SetFxMDFe(dfe::TFxDFe* value) {
    componente::VincularComponente(this, fxMDFe_, value, "DAMDFe deve ser do tipo TFxMDFe",
                                   &TFxMDFe::DAMDFE, &TFxMDFe::SetDAMDFE);
}

void TFxMDFeDAMDFeClass::Notification(TFxMDFe* removido) {
    if (removido && fxMDFe_ == removido)
        fxMDFe_ = nullptr;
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
void TFxMDFeDAMDFeClass::ImprimirEVENTO(TMDFe*) {
    NaoImplementado("ImprimirEVENTO");
}
void TFxMDFeDAMDFeClass::ImprimirEVENTOPDF(TMDFe*) {
    NaoImplementado("ImprimirEVENTOPDF");
}
void TFxMDFeDAMDFeClass::ImprimirEVENTOPDF(QIODevice&, TMDFe*) {
    NaoImplementado("ImprimirEVENTOPDF");
}

QString TFxMDFeDAMDFeClass::CaractereQuebraDeLinha() const {
    return fxMDFe_ ? fxMDFe_->Configuracoes().WebServices().QuebradeLinha : QStringLiteral("|");
}

QString TFxMDFeDAMDFeClass::GetSeparadorPathPDF(const QString& aInitialPath) const {
    if (!fxMDFe_ || fxMDFe_->Manifestos().Count() == 0)
        return aInitialPath;
    const TMDFe& m = fxMDFe_->Manifestos().Items(0).MDFe();
    auto& arquivos = fxMDFe_->Configuracoes().Arquivos();
    const QDateTime data = arquivos.EmissaoPathMDFe
                               ? platform::base::TDateTimeToDateTime(m.Ide().dhEmi)
                               : QDateTime::currentDateTime();
    return arquivos.GetPath(aInitialPath, QStringLiteral("MDFe"), m.Emit().CNPJCPF, m.Emit().IE,
                            data);
}

}  // namespace transport::mdfe
