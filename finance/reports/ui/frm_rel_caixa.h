#pragma once

#include "finance/reports/store/relatorios_caixa.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace platform::ui {
class TEditorData;
}

namespace finance {

inline const QString kMenuRelCaixa = QStringLiteral("btnRelCaixa");
inline const QString kMenuRelCaixaContabil = QStringLiteral("btnRelCaixaContabil");
inline const QString kMenuRelCaixaPDV = QStringLiteral("btnRelCaixaPDV");
inline const QString kMenuCaixaPDV = QStringLiteral("btnFinCaixaPDV");

// The cash reports' layouts: "relCaixa" (the entries grouped by nature, DBEmpresa and
// DBCaixa) and "relCaixaContabil" (the book of a month day by day over DBCaixa, whose rows
// carry the running balance and the day's totals computed here, and DBSaldoAnterior).
class TdmRelatoriosCaixa {
public:
    enum class TModelo { relCaixa, relCaixaContabil };
    static platform::report::ReportDefinition Caixa();
    static platform::report::ReportDefinition CaixaContabil();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioCaixa& Dados, TModelo Modelo,
                                      const QString& Titulo, const QString& Nome) const;
};

// "relCaixaPDV": per terminal its movements and, below them, its summary by payment method
// with "Total :" (DBEmpresa, DBCaixaPDV, DBCaixaPDVResumo linked by CXP_ECF).
class TdmRelatoriosCaixaPDV {
public:
    static platform::report::ReportDefinition CaixaPDV();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioCaixaPDV& Dados,
                                      const QDateTime& DataReferencia) const;
};

// "Caixa" (menu btnRelCaixa): the cash entries of a period by nature, with the forecast when
// "Previsão" is ticked.
class TfrmRelCaixa : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelCaixa(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaRelatorioCaixa> Consulta);

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QCheckBox* ckPrevisao = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaRelatorioCaixa> FConsulta;
    TdmRelatoriosCaixa FRelatorio;
};

// "Caixa Contábil" (menu btnRelCaixaContabil): the cash book of one month.
class TfrmRelCaixaContabil : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelCaixaContabil(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaRelatorioCaixa> Consulta);

    QComboBox* cbxMes = nullptr;
    QSpinBox* edtAno = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaRelatorioCaixa> FConsulta;
    TdmRelatoriosCaixa FRelatorio;
};

// "Conferência de Caixa do PDV" (menu btnRelCaixaPDV, and the print of the till window with
// its day fixed).
class TfrmRelCaixaPDV : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelCaixaPDV(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaRelatorioCaixaPDV> Consulta);
    // From the menu: a tab whose day may be changed is offered again.
    static TfrmRelCaixaPDV* AbrirPeloMenu(QWidget* AOwner);
    // From the till window: the tab of that day with its date fixed, reused when open.
    static TfrmRelCaixaPDV* AbrirDoCaixa(QWidget* AOwner, const QDate& Dia);

    platform::ui::TEditorData* edDataReferencia = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaRelatorioCaixaPDV> FConsulta;
    TdmRelatoriosCaixaPDV FRelatorio;
};

}  // namespace finance
