#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/report/core/fx_dfe_report.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"

class QIODevice;

// The base of every DACTE print component: its settings, the link to the CT-e component (both
// ways, never owning) and the eight print operations the print layouts give their bodies; here
// each raises its own name.

namespace dfe {
class TFxDFe;
}

namespace transport::cte {

class TFxCTe;
class TCTe;

class TFxCTeDACTEClass : public dfe::TFxDFeReport {
public:
    TFxCTeDACTEClass() = default;
    // Going away unlinks it from the component that links it.
    ~TFxCTeDACTEClass() override;

    TFxCTe* FxCTE() const { return fxCTe_; }
    // Links both ways (the old component loses its link); a component of another kind raises
    // "DACTE deve ser do tipo TFxCTE".
    void SetFxCTE(dfe::TFxDFe* value);
    // Called by a CT-e component that goes away.
    void Notification(TFxCTe* removido);

    bool ImprimirHoraSaida = false;
    QString ImprimirHoraSaida_Hora;
    dfe::TFxTipoImpressao TipoDACTE = dfe::TFxTipoImpressao::tiSemGeracao;
    TTamanhoPapel TamanhoPapel = TTamanhoPapel::tpA4;
    QString Protocolo;
    bool Cancelada = false;
    bool ExibeResumoCanhoto = false;
    bool EPECEnviado = false;
    dfe::TPosRecibo PosCanhoto = dfe::TPosRecibo::prCabecalho;
    dfe::TPosReciboLayout PosCanhotoLayout = dfe::TPosReciboLayout::prlPadrao;
    bool ImprimeDescPorc = false;

    // A null document means every document of the linked component's list.
    virtual void ImprimirDACTe(TCTe* cte = nullptr);
    virtual void ImprimirDACTePDF(TCTe* cte = nullptr);
    virtual void ImprimirDACTePDF(QIODevice& stream, TCTe* cte = nullptr);
    virtual void ImprimirEVENTO(TCTe* cte = nullptr);
    virtual void ImprimirEVENTOPDF(TCTe* cte = nullptr);
    virtual void ImprimirEVENTOPDF(QIODevice& stream, TCTe* cte = nullptr);
    virtual void ImprimirINUTILIZACAO(TCTe* cte = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(TCTe* cte = nullptr);

    // "|", or the linked component's line-break text.
    QString CaractereQuebraDeLinha() const;
    // With a linked component holding documents: the dated folder of the first one, by the
    // component's file settings.
    QString GetSeparadorPathPDF(const QString& aInitialPath) const override;

private:
    friend class TFxCTe;
    TFxCTe* fxCTe_ = nullptr;
};

}  // namespace transport::cte
