#pragma once

#include "finance/pdv/store/vendas_pdv.h"
#include "framework/forms/ui/frm_basica_manutencao.h"

#include <memory>

class QAction;
class QComboBox;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui

namespace finance {

// "Caixa PDV": one terminal's till movements of one day with the sum of its entries per
// payment method; "Imprimir" opens the till check of that day.
class TfrmCaixaPDVManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCaixaPDVManutencao(QWidget* parent = nullptr);
    ~TfrmCaixaPDVManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmCaixaPDVManutencao* AbrirPeloMenu(QWidget* AOwner);

    platform::db::MemoryTable& Movimentos = Lista;
    platform::db::MemoryTable Resumo;
    platform::ui::TGradeDados* gridResumo = nullptr;
    platform::ui::TEditorData* edDataReferencia = nullptr;
    QComboBox* cbCaixa = nullptr;
    QAction* men_Imprimir = nullptr;

    QDate Data() const { return FData; }
    int IndiceCaixa() const { return FIndiceCaixa; }
    // The terminal of the list position (-1 when none) and the day.
    void CarregarCaixaPDV(int Indice, const QDate& Dia);
    void AtualizarClick();
    void DadosAlterados();
    void men_ImprimirClick();

    void NovoClick() {}
    void EditarClick() {}
    void ExcluirClick() {}
    void AtualizarAcoes() { DadosAlterados(); }

protected:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    void LimparFiltrosClick() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow&) const override { return true; }

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    QDate FData;
    int FIndiceCaixa = -1;
    bool FPodeImprimir = false;
};

}  // namespace finance
