#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/shared/component/core/impressao_transporte.h"

class QIODevice;

// The base of every DACTE print component: its settings, the link to the CT-e component (both
// ways, never owning) and the eight print operations the print layouts give their bodies (those
// of the events shared with the other families); here each raises its own name.

namespace dfe {
class TFxDFe;
}

namespace transport::cte {

class TFxCTe;
class TCTe;

class TFxCTeDACTEClass : public componente::TImpressaoTransporte<TFxCTe, TCTe> {
public:
    TFxCTeDACTEClass() = default;
    // Going away unlinks it from the component that links it.
    ~TFxCTeDACTEClass() override;

    TFxCTe* FxCTE() const { return fx_; }
    // Links both ways (the old component loses its link); a component of another kind raises
    // "DACTE deve ser do tipo TFxCTE".
    void SetFxCTE(dfe::TFxDFe* value);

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
    virtual void ImprimirINUTILIZACAO(TCTe* cte = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(TCTe* cte = nullptr);

    // With a linked component holding documents: the dated folder of the first one, by the
    // component's file settings.
    QString GetSeparadorPathPDF(const QString& aInitialPath) const override;
};

}  // namespace transport::cte
