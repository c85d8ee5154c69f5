#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/quotes/store/consulta_impressao_orcamento_firedac.h"
#include "sales/quotes/ui/relatorios_orcamento.h"

#include <memory>

class QComboBox;

namespace sales {

// The print tab "Orçamento %d" of one stored quote: the filter "Formato" ("Folha inteira",
// "Meia folha", "Bobina", first the one of the [ORCAMENTO] keys of config.ini); generating reads
// the quote, lays it out and then remembers the format in those keys.
class TfrmOrcamentoImprimir : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmOrcamentoImprimir(QWidget* parent = nullptr);
    // Opens the tab for the logged-in user under the menu item "btnMovOrcamento".
    static TfrmOrcamentoImprimir* Exibir(int Codigo);
    void Configurar(int Codigo);
    void DefinirConsulta(std::shared_ptr<IConsultaImpressaoOrcamento> Consulta);
    int Codigo() const { return FCodigo; }
    TFormatoImpressaoOrcamento FormatoSelecionado() const;

    QComboBox* cbFormato = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    std::shared_ptr<IConsultaImpressaoOrcamento> FConsulta;
    TdmRelatoriosOrcamento FRelatorios;
};

}  // namespace sales
