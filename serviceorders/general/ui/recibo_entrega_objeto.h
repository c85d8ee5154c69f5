#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "serviceorders/general/core/recibo_entrega_objeto.h"

#include <memory>

namespace serviceorders {

// The delivery receipt relRecibo (A4 portrait) over DBOSGeral (the customer, document and CEP
// masked), DBEmpresa and DBOSGeralObjetosRecibo.
class TdmRelatorioReciboEntregaObjeto {
public:
    static platform::report::ReportDefinition relRecibo();
    // NomeArquivo "Recibo de entrega de objeto".
    framework::TRelatorioPtr Carregar(const TDadosReciboEntregaObjeto& Dados);
};

// "Recibo de entrega de objeto": the preview tab of one delivered object, generated as it shows.
class TfrmPreviaReciboEntregaObjeto : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaReciboEntregaObjeto(QWidget* parent = nullptr);
    // Opens the tab for the session user under the right of "btnOrdemServicos".
    static TfrmPreviaReciboEntregaObjeto* Exibir(int OrdemServico, int Objeto);
    void Configurar(const TSelecaoReciboEntregaObjeto& Selecao) { FSelecao = Selecao; }
    void DefinirConsulta(std::shared_ptr<IConsultaReciboEntregaObjeto> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TSelecaoReciboEntregaObjeto FSelecao;
    std::shared_ptr<IConsultaReciboEntregaObjeto> FConsulta;
    TdmRelatorioReciboEntregaObjeto FRelatorio;
};

}  // namespace serviceorders
