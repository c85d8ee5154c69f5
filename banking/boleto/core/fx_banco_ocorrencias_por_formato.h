#pragma once

#include <QString>

#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_ocorrencias_por_formato.h"

namespace banking {

// Whether the collection of `banco` writes and reads CNAB 240.
bool LayoutRemessa240(const TFxBancoClass& banco);

// A bank layout whose occurrence codes and texts are those of the format's table: reads,
// writes and describes a kind through the table the layout gives for the collection's format.
template <class Base>
class TFxBancoOcorrenciasPorFormato : public Base {
public:
    using Base::Base;

    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override {
        return OcorrenciasDoLayout(LayoutRemessa240(*this)).TipoLido(codOcorrencia);
    }
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override {
        return OcorrenciasDoLayout(LayoutRemessa240(*this)).CodigoEscrito(tipo);
    }
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override {
        return OcorrenciasDoLayout(LayoutRemessa240(*this)).TextoDoTipo(tipo);
    }

protected:
    // The occurrence tables of the CNAB 240 (`c240`) or CNAB 400 format.
    virtual const OcorrenciasDoFormato& OcorrenciasDoLayout(bool c240) const = 0;
};

}  // namespace banking
