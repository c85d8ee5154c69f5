#pragma once

#include "transport/cte/library/core/fx_cte.h"

#include <QString>
#include <functional>
#include <memory>

namespace transport {

// The emission module of the CT-e: owns the configured CT-e component and fills its one
// document from the CT-e tables. Each caller keeps a module of its own.
class TdCTe {
public:
    TdCTe();
    ~TdCTe();
    TdCTe(const TdCTe&) = delete;
    TdCTe& operator=(const TdCTe&) = delete;

    cte::TFxCTe& FxCTe() { return *FxCTe_; }
    // Progress texts for the wait window; unset unless a caller sets it.
    std::function<void(const QString&)> AoProgresso;

    // Replaces the component's document list with the CT-e of the number and series, filled
    // from the database; its emission form becomes the component's.
    void Criar(int aNumero, int aSerie);

    // The component's handlers: the status as a progress text (with the environment) and the
    // component's log lines into the application log.
    void FxCTeStatusChange();
    void FxCTeGerarLog(const QString& ALogLine, bool& Tratado);

private:
    std::unique_ptr<cte::TFxCTe> FxCTe_;
};

}  // namespace transport
