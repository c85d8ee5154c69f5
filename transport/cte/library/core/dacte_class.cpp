#include "transport/cte/library/core/dacte_class.h"

#include <stdexcept>

#include "platform/base/date_time.h"
#include "transport/cte/library/core/fx_cte.h"

namespace transport::cte {

namespace {

[[noreturn]] void NaoImplementado(const char* nome) {
    throw std::runtime_error(nome);
}

}  // namespace

TFxCTeDACTEClass::~TFxCTeDACTEClass() {
    if (fxCTe_)
        fxCTe_->Notification(this);
}

void TFxCTeDACTEClass::SetFxCTE(dfe::TFxDFe* value) {
    componente::VincularComponente(this, fxCTe_, value, "DACTE deve ser do tipo TFxCTE",
                                   &TFxCTe::DACTE, &TFxCTe::SetDACTE);
}

void TFxCTeDACTEClass::Notification(TFxCTe* removido) {
    if (removido && fxCTe_)
        fxCTe_ = nullptr;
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
void TFxCTeDACTEClass::ImprimirEVENTO(TCTe*) {
    NaoImplementado("ImprimirEVENTO");
}
void TFxCTeDACTEClass::ImprimirEVENTOPDF(TCTe*) {
    NaoImplementado("ImprimirEVENTOPDF");
}
void TFxCTeDACTEClass::ImprimirEVENTOPDF(QIODevice&, TCTe*) {
    NaoImplementado("ImprimirEVENTOPDF");
}
void TFxCTeDACTEClass::ImprimirINUTILIZACAO(TCTe*) {
    NaoImplementado("ImprimirINUTILIZACAO");
}
void TFxCTeDACTEClass::ImprimirINUTILIZACAOPDF(TCTe*) {
    NaoImplementado("ImprimirINUTILIZACAOPDF");
}

QString TFxCTeDACTEClass::CaractereQuebraDeLinha() const {
    return fxCTe_ ? fxCTe_->Configuracoes().WebServices().QuebradeLinha : QStringLiteral("|");
}

QString TFxCTeDACTEClass::GetSeparadorPathPDF(const QString& aInitialPath) const {
    if (!fxCTe_ || fxCTe_->Conhecimentos().Count() == 0)
        return aInitialPath;
    const TCTe& cte = fxCTe_->Conhecimentos().Items(0).CTe();
    auto& arquivos = fxCTe_->Configuracoes().Arquivos();
    const QDateTime data = arquivos.EmissaoPathCTe
                               ? platform::base::TDateTimeToDateTime(cte.ide().dhEmi)
                               : QDateTime::currentDateTime();
    QString literal;
    if (arquivos.AdicionarLiteral) {
        switch (cte.ide().modelo) {
            case 0:
                literal = fxCTe_->GetNomeModeloDFe();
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
    return arquivos.GetPath(aInitialPath, literal, cte.Emit().CNPJ, cte.Emit().IE, data);
}

}  // namespace transport::cte
