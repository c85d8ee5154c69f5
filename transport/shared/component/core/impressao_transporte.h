#pragma once

#include <QString>
#include <stdexcept>

#include "dfe/report/core/fx_dfe_report.h"
#include "platform/base/date_time.h"
#include "transport/shared/component/core/documento_transporte.h"

class QIODevice;

// What the print components of the transport families (DACTE, DAMDFE) share at their base: the
// link to the family's component Fx (both ways, never owning; Fx reaches it as a friend), the
// event print operations of a Documento, which raise their own names until a layout gives them
// bodies, the line-break text and the dated folder of a document's PDF.

namespace transport::componente {

template <class Fx, class Documento>
class TImpressaoTransporte : public dfe::TFxDFeReport {
public:
    virtual void ImprimirEVENTO(Documento* = nullptr) { NaoImplementado("ImprimirEVENTO"); }
    virtual void ImprimirEVENTOPDF(Documento* = nullptr) { NaoImplementado("ImprimirEVENTOPDF"); }
    virtual void ImprimirEVENTOPDF(QIODevice&, Documento* = nullptr) {
        NaoImplementado("ImprimirEVENTOPDF");
    }

    // Called by the linked component that goes away.
    void Notification(Fx* removido) {
        if (removido && fx_ == removido)
            fx_ = nullptr;
    }

    // "|", or the linked component's line-break text.
    QString CaractereQuebraDeLinha() const {
        return fx_ ? fx_->Configuracoes().WebServices().QuebradeLinha : QStringLiteral("|");
    }

protected:
    TImpressaoTransporte() = default;
    ~TImpressaoTransporte() override = default;

    [[noreturn]] static void NaoImplementado(const char* nome) { throw std::runtime_error(nome); }

    // The folder of a document's PDF under inicial by the component's file settings, dated by
    // the emission (porEmissao) or by today.
    template <class Arquivos>
    static QString PastaDoDocumento(Arquivos& arquivos, const QString& inicial,
                                    const QString& literal, const QString& cnpjCpf,
                                    const QString& ie, bool porEmissao,
                                    platform::base::TDateTime emissao) {
        return arquivos.GetPath(inicial, literal, cnpjCpf, ie, DataDaPasta(porEmissao, emissao));
    }

    Fx* fx_ = nullptr;

private:
    friend Fx;
};

}  // namespace transport::componente
