#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "purchasing/entries/store/conferencia_nf.h"

#include <memory>

class QRadioButton;
class QSpinBox;

namespace platform::ui {
class TEditorData;
}

namespace purchasing {

// "relAnalitico" (landscape, every amount column) and "relSintetico" (portrait), each over
// DBEmpresa and DBNFConferencia, with the sums for the period.
class TdmRelatorioConferenciaNF {
public:
    static platform::report::ReportDefinition Analitico();
    static platform::report::ReportDefinition Sintetico();
    framework::TRelatorioPtr Carregar(const TDadosConferenciaNF& Dados, const QString& Titulo,
                                      bool Analitico) const;
};

// "Conferência de Notas Fiscais" (menus btnRelNotasFiscais, btnMovNFEntrada, btnMovNFSaida):
// the notes of a period per note and CFOP, entries, exits or both.
class TfrmRelNFConferencia : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelNFConferencia(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaConferenciaNF> Consulta);

    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;
    QSpinBox* edDocumentoInicial = nullptr;
    QSpinBox* edDocumentoFinal = nullptr;
    QRadioButton* rbAnalitico = nullptr;
    QRadioButton* rbSintetico = nullptr;
    QRadioButton* rbEntradas = nullptr;
    QRadioButton* rbSaidas = nullptr;
    QRadioButton* rbEntradasSaidas = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaConferenciaNF> FConsulta;
    TdmRelatorioConferenciaNF FRelatorios;
};

}  // namespace purchasing
