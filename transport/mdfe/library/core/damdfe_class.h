#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "transport/shared/component/core/impressao_transporte.h"

class QIODevice;

// The base of every DAMDFE print component: its settings, the link to the MDF-e component (both
// ways, never owning) and the six print operations a layout gives its bodies (those of the
// events shared with the other families); here each raises its own name.

namespace dfe {
class TFxDFe;
}

namespace transport::mdfe {

class TFxMDFe;
class TMDFe;

// The extra data a DAMDFE prints.
enum class TDadosExtrasMDFe : unsigned char { deValorTotal = 1, deRelacaoDFe = 2 };

class TFxMDFeDAMDFeClass : public componente::TImpressaoTransporte<TFxMDFe, TMDFe> {
public:
    TFxMDFeDAMDFeClass() = default;
    // Going away unlinks it from the component that links it.
    ~TFxMDFeDAMDFeClass() override;

    TFxMDFe* FxMDFe() const { return fx_; }
    // Links both ways (the old component loses its link); a component of another kind raises
    // "DAMDFe deve ser do tipo TFxMDFe".
    void SetFxMDFe(dfe::TFxDFe* value);

    bool ImprimeHoraSaida = false;
    QString ImprimeHoraSaida_Hora;
    dfe::TFxTipoImpressao TipoDAMDFe = dfe::TFxTipoImpressao::tiSemGeracao;
    QString Protocolo;
    bool Cancelada = false;
    bool Encerrado = false;
    // Bits of TDadosExtrasMDFe; both by default.
    unsigned ImprimeDadosExtras = 3;
    bool ExibirMunicipioDescarregamento = false;

    bool TemDadoExtra(TDadosExtrasMDFe d) const {
        return (ImprimeDadosExtras & static_cast<unsigned>(d)) != 0;
    }

    // A null manifest means every manifest of the linked component's list.
    virtual void ImprimirDAMDFe(TMDFe* mdfe = nullptr);
    virtual void ImprimirDAMDFePDF(TMDFe* mdfe = nullptr);
    virtual void ImprimirDAMDFePDF(QIODevice& stream, TMDFe* mdfe = nullptr);

    // With a linked component holding manifests: the dated folder of the first one, by the
    // component's file settings.
    QString GetSeparadorPathPDF(const QString& aInitialPath) const override;
};

}  // namespace transport::mdfe
