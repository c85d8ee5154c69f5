#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"

#include <QDate>
#include <memory>

namespace platform::db {
class Connection;
}
namespace platform::ui {
class TEditorData;
}

namespace analytics {

inline const QString kMenuIndicadoresVenda = QStringLiteral("btnIndicadoresDesempenho");

// "Indicadores de Venda": per seller the sales indicators of a period (value, sales, pieces,
// pieces and value per attendance, average value per day, sales per hour) with the grid's
// totals in the footer; "Atualizar" runs the period applied last again.
class TfrmIndicadoresVendasManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmIndicadoresVendasManutencao(QWidget* parent = nullptr);
    ~TfrmIndicadoresVendasManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    // Checks and runs the period (end, then start) and keeps it as the applied one.
    void ConsultarPeriodo(const QDate& Fim, const QDate& Inicio);
    void Atualizar();
    QDate Inicio() const { return FInicio; }
    QDate Fim() const { return FFim; }

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;

    // The commands the base sends to the tab: only the refresh acts.
    void NovoClick() {}
    void EditarClick() {}
    void ExcluirClick() {}
    void AtualizarClick() { Atualizar(); }
    void AtualizarAcoes() {}

protected:
    void LimparFiltrosClick() override;
    // The sellers' rows are the period's already.
    bool RegistroNoPeriodo(const platform::db::MemoryRow&) const override { return true; }
    void showEvent(QShowEvent* evento) override;

private:
    QString TextoRodape(int Coluna, const QString& Texto) const;

    std::unique_ptr<platform::db::Connection> FConexao;
    QDate FInicio;
    QDate FFim;
};

}  // namespace analytics
