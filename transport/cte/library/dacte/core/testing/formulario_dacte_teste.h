#pragma once

// The frame of the tests of one DACTE form: the form prepared on the test's CT-e with the
// component's settings, the decisions it took, and the DACTE of the CT-e printed to a PDF file
// in the test's folder.

#include <QFile>
#include <QString>
#include <memory>
#include <vector>

#include "transport/cte/library/model/core/cte.h"
#include "transport/testing/dacte_teste.h"

namespace transport::teste {

// A case of the blocks a form prints: its name, what it changes on the sample (an `Ajuste` of
// the test's own signature) and the blocks it must print and must not.
template <class Bloco, class Ajuste>
struct CasoBlocosDACTe {
    const char* nome;
    Ajuste ajuste;
    std::vector<Bloco> impressos, ausentes;
};

template <class Formulario>
class FormularioDACTeTeste : public DACTeTeste {
protected:
    PreparedReport Preparar() {
        form_ = std::make_unique<Formulario>();
        form_->fpCTe = &c_;
        form_->fpDACTe = &dacte_;
        return form_->Preparar();
    }
    const typename Formulario::Decisoes& Dec() const { return form_->Decidido(); }
    // The path of the PDF file written.
    QString PdfEm(const QString& nome) {
        const QString arquivo = dir_.path() + "/" + nome;
        QFile::remove(arquivo);
        dacte_.SetNomeDocumento(arquivo);
        dacte_.ImprimirDACTePDF(&c_);
        return arquivo;
    }

    cte::TCTe c_;
    std::unique_ptr<Formulario> form_;
};

}  // namespace transport::teste
